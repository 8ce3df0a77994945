// Dragging outline elements in the plan: a press near a corner drags that corner alone, a press
// elsewhere moves the whole element so that its nearest reference point (centre or corner) sits
// on the cursor; each applied drag is one undo step, and an outline that is no polygon any more
// is refused and changes nothing.
#include <string>

#include "Meldungsprotokoll.h"
#include "PlanTestRahmen.h"
#include "Planzeichnen.h"
#include "Polygonelement.h"
#include "Polygonverschieber.h"
#include "Speicherabbild.h"

namespace polygonverschieber_test {

using plantest::PlanFixture;

constexpr int32_t kDeckenplattenArt = 14;
constexpr int32_t kGelaenderArt = 48;

class tTestUmriss : public tkvINEGSmitPolygon {
 public:
  tTestUmriss(tSimples2DPolygon* p, int32_t art, tkvEinGeschoss* g) : tkvINEGSmitPolygon(p, art, 0, g, nullptr, 0), Art(art) {}
  int32_t TypeInfoID() override { return Art; }
  int32_t UndoResID() override { return 0; }
  bool AllgemeinLoeschenIntern(bool&) override { return false; }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t Art;
};

// The one outline element the plan offers to picking while a test runs.
tkvSelektierbares* g_element = nullptr;
void Picken(tkvEinGeschoss*, const tElementBesucher& besucher) {
  if (g_element) besucher(g_element);
}

struct PolygonverschieberFixture : PlanFixture {
  std::unique_ptr<tTestUmriss> e;
  tMeldungsprotokoll protokoll;

  void SetUp() override {
    PlanFixture::SetUp();
    PlanPickSchichtAnmelden(&Picken);
    Selektieren();
    protokoll.Einschalten();
  }
  void TearDown() override {
    protokoll.Ausschalten();
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(false);
    UndoschritteFreigeben();
    g_element = nullptr;
    e.reset();
    PlanFixture::TearDown();
  }
  // Each case starts with a fresh element and no undo steps (steps hold the element before it).
  void Umriss(std::vector<tV2> punkte, int32_t art = kDeckenplattenArt) {
    UndoschritteFreigeben();
    e = std::make_unique<tTestUmriss>(
        tSimples2DPolygon::CreateAusPunkten(punkte.data(), static_cast<int32_t>(punkte.size()) - 1, 0, PS_SOLID), art,
        &g->geschoss);
    g_element = e.get();
  }
  std::vector<tV2> Punkte() const {
    return {e->dasPolygon->PunkteFeld, e->dasPolygon->PunkteFeld + e->dasPolygon->Anzahl};
  }
  // Presses at a, moves past the pick tolerance to start the drag, then moves to b.
  void Anfassen(const tV2& a, const tV2& b) {
    Bewegen(a);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(a));
    Bewegen({a.x + 0.5f, a.y + 0.5f}, MK_LBUTTON);
    ASSERT_NE(M()->Zustand & kMBVerschieben, 0) << "no drag started";
    Bewegen(b, MK_LBUTTON);
  }
  void Loslassen(const tV2& b) { SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(b)); }
  bool Gemeldet(const char* text) const {
    for (const std::string& z : protokoll.Zeilen())
      if (z.find(text) != std::string::npos) return true;
    return false;
  }
};

const std::vector<tV2> kRechteck{{1, 1}, {4, 1}, {4, 3}, {1, 3}};

void ErwartePunkte(const std::vector<tV2>& ist, const std::vector<tV2>& soll) {
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t i = 0; i < ist.size(); ++i) {
    EXPECT_NEAR(ist[i].x, soll[i].x, 1e-4f) << "point " << i;
    EXPECT_NEAR(ist[i].y, soll[i].y, 1e-4f) << "point " << i;
  }
}

std::vector<tV2> Verschoben(const std::vector<tV2>& p, const tV2& d) {
  std::vector<tV2> r;
  for (const tV2& q : p) r.push_back({q.x + d.x, q.y + d.y});
  return r;
}

TEST_F(PolygonverschieberFixture, DasGanzeElementFolgtSeinemNaechstenBezugspunkt) {
  struct Fall {
    const char* name;
    tV2 druck, ziel;
    tV2 versatz;   // where the reference point nearest to the press lands: on the drop point
  };
  const Fall faelle[] = {
      {"near the centre (2.5, 2)", {2.4f, 2.0f}, {5.4f, 4.0f}, {2.9f, 2.0f}},
      {"nearer corner 0 than the centre", {1.3f, 1.2f}, {6.0f, 5.0f}, {5.0f, 4.0f}},
      {"nearer corner 2 than the centre", {3.6f, 2.8f}, {7.0f, 6.0f}, {3.0f, 3.0f}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umriss(kRechteck);
    const int32_t schritte = DieUndoschritte()->Count;
    Anfassen(f.druck, f.ziel);
    EXPECT_TRUE(e->tmpDeaktiviert) << "the element hides while its copy is dragged";
    ASSERT_NE(dynamic_cast<tkvINEGSmitPVerschieber*>(M()->derVerschieber), nullptr);
    Loslassen(f.ziel);
    EXPECT_FALSE(e->tmpDeaktiviert);
    ErwartePunkte(Punkte(), Verschoben(kRechteck, f.versatz));
    EXPECT_EQ(DieUndoschritte()->Count, schritte + 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwartePunkte(Punkte(), kRechteck);
    EXPECT_TRUE(protokoll.Zeilen().empty());
  }
}

TEST_F(PolygonverschieberFixture, DerBezugspunktWechseltReihum) {
  Umriss(kRechteck);
  Anfassen({2.4f, 2.0f}, {3.0f, 2.6f});
  auto* v = dynamic_cast<tkvINEGSmitPVerschieber*>(M()->derVerschieber);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->derBezugspunkt, -1);
  // Forwards from the centre through the corners and back; backwards the other way; other
  // commands change nothing.
  const struct {
    int32_t befehl, danach;
  } schritte[] = {{2, 0}, {1, 1}, {2, 2}, {2, 3}, {1, -1}, {0, 3}, {0, 2}, {7, 2}, {0, 1}, {0, 0}, {0, -1}, {2, 0}};
  for (const auto& s : schritte) {
    v->ToggleRefPoint(s.befehl);
    EXPECT_EQ(v->derBezugspunkt, s.danach) << "after command " << s.befehl;
  }
  // Corner 0 is the reference now: the next move puts it on the cursor.
  Bewegen({6.0f, 5.0f}, MK_LBUTTON);
  Loslassen({6.0f, 5.0f});
  ErwartePunkte(Punkte(), Verschoben(kRechteck, {5.0f, 4.0f}));
}

TEST_F(PolygonverschieberFixture, EineEckeAllein) {
  struct Fall {
    const char* name;
    std::vector<tV2> umriss;
    int32_t art;
    tV2 ecke, ziel;
    std::vector<tV2> ergebnis;
    const char* meldung;   // nil: applied as one undo step
  };
  const Fall faelle[] = {
      {"a corner moved", kRechteck, kDeckenplattenArt, {4, 3}, {5, 3.6f}, {{1, 1}, {4, 1}, {5, 3.6f}, {1, 3}}, nullptr},
      {"a triangle's corner on its neighbour", {{1, 1}, {4, 1}, {1, 3}}, kDeckenplattenArt, {1, 3}, {1, 1},
       {{1, 1}, {4, 1}, {1, 3}}, "mindestens drei Punkte"},
      {"a corner across the opposite side", kRechteck, kDeckenplattenArt, {4, 3}, {2, 0.2f}, kRechteck,
       "nicht überschneiden"},
      // The dropped corner lies on the line between its neighbours: it goes, a triangle stays.
      {"a corner onto its neighbours' line", kRechteck, kDeckenplattenArt, {4, 3}, {2.5f, 2}, {{1, 1}, {4, 1}, {1, 3}},
       nullptr},
      // A railing is an open line: no clean-up, no check.
      {"a railing's corner on its neighbour", kRechteck, kGelaenderArt, {4, 3}, {4, 1},
       {{1, 1}, {4, 1}, {4, 1}, {1, 3}}, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umriss(f.umriss, f.art);
    protokoll.Leeren();
    const int32_t schritte = DieUndoschritte()->Count;
    Anfassen(f.ecke, f.ziel);
    ASSERT_NE(dynamic_cast<tkvINEGSmitPEckenVerschieber*>(M()->derVerschieber), nullptr);
    Loslassen(f.ziel);
    EXPECT_FALSE(e->tmpDeaktiviert);
    ErwartePunkte(Punkte(), f.ergebnis);
    if (f.meldung) {
      EXPECT_TRUE(Gemeldet(f.meldung));
      EXPECT_EQ(DieUndoschritte()->Count, schritte);
    } else {
      EXPECT_TRUE(protokoll.Zeilen().empty());
      ASSERT_EQ(DieUndoschritte()->Count, schritte + 1);
      ASSERT_TRUE(UndoAusfuehren(1));
      ErwartePunkte(Punkte(), f.umriss);
    }
  }
}

TEST_F(PolygonverschieberFixture, AusserhalbLosgelassenOderAbgebrochenBleibtAlles) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "released outside the window");
    Umriss(kRechteck);
    const int32_t schritte = DieUndoschritte()->Count;
    Anfassen({2.4f, 2.0f}, {6, 5});
    if (escape) M()->Escape();
    else SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
    EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
    EXPECT_FALSE(e->tmpDeaktiviert);
    ErwartePunkte(Punkte(), kRechteck);
    EXPECT_EQ(DieUndoschritte()->Count, schritte);
  }
}

}  // namespace polygonverschieber_test
