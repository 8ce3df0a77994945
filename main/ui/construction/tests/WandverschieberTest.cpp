// Dragging walls by their faces: the whole wall follows the cursor at its reference point, an
// end face changes the length; each drag is one undo step.
#include "Mauerverschieber.h"
#include "Meldungsprotokoll.h"
#include "Raum.h"
#include "Raumdaten.h"
#include "PlanTestRahmen.h"
#include "Segment.h"
#include "Verschneider.h"
#include "Wand.h"
#include "Wandloch.h"

namespace wandverschieber_test {

struct WandziehenFixture : plantest::PlanFixture {
  tkvUrmauer* wand = nullptr;
  void SetUp() override {
    PlanFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    wand = g->Wand(0, 1, 5, 1);
    ASSERT_TRUE(g->liste->AddOneWall(wand));
    Selektieren();
  }
  int32_t Schritte() const { return DieUndoschritte() ? DieUndoschritte()->Position : 0; }
  // Presses at a on the face, starts the wall mover (ctrl: the wall decides how), moves to b and
  // releases there.
  void FlaecheZiehen(int seite, const tV2& a, const tV2& b, bool ctrl) {
    Bewegen(a);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(a));
    ASSERT_GT(wand->dieWandseiten[seite]->dieSegmente.Count, 0);
    M()->dasGepickteElement = wand->dieWandseiten[seite]->Segment(0);
    M()->StarteKONSTVerschieben(M()->derLinksPunkt, M()->LinksUnten, ctrl);
    ASSERT_NE(M()->Zustand & kMBVerschieben, 0);
    Bewegen(b, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(b));
  }
};

TEST(Mauerbezugspunkt, TabelleDerNeunPunkte) {
  struct Fall {
    uint8_t index;
    float a, b;
  };
  const Fall faelle[] = {{0, 0, 0}, {1, -1, -1}, {2, 0, -1}, {4, 1, 0}, {6, 0, 1}, {8, -1, 0}, {9, 0, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    float a = 5, b = 5;
    MauerBezugspunktAB(f.index, a, b);
    EXPECT_EQ(a, f.a);
    EXPECT_EQ(b, f.b);
  }
}

// Pressed on the middle of the right face, the wall keeps that point under the cursor.
TEST_F(WandziehenFixture, FreieWandFolgtAmBezugspunkt) {
  EXPECT_EQ(NaechsterMauerBezugspunkt(*wand, {2.5f, 0.9f}), 2);
  EXPECT_EQ(NaechsterMauerBezugspunkt(*wand, {5.1f, 1.0f}), 4);
  const int32_t vorher = Schritte();
  const tV2 seite0 = PunktVon(wand->dieWandseiten[0]->Segment(0)->dieStartecke);
  const float rechts = seite0.y < 1 ? 0.88f : 1.12f;   // the face the press is on
  FlaecheZiehen(0, {2.5f, rechts + 0.01f}, {2.5f, 4.0f}, false);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  EXPECT_EQ(Schritte(), vorher + 1);
  const float achse = 4.0f + (1.0f - rechts);
  EXPECT_NEAR(wand->derAnfangspunkt.x, 0, 1e-4);
  EXPECT_NEAR(wand->derAnfangspunkt.y, achse, 1e-4);
  EXPECT_NEAR(wand->derEndpunkt.x, 5, 1e-4);
  EXPECT_NEAR(wand->derEndpunkt.y, achse, 1e-4);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(wand->derAnfangspunkt.y, 1, 1e-4);
  EXPECT_NEAR(wand->derEndpunkt.y, 1, 1e-4);
}

// Stepping the reference point during the drag moves the wall at the next move, even when the
// cursor stands still: from the right face's middle (2) to its end (3).
TEST_F(WandziehenFixture, BezugspunktWechselBeimZiehen) {
  Bewegen({2.5f, 0.9f});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos({2.5f, 0.9f}));
  M()->dasGepickteElement = wand->dieWandseiten[0]->Segment(0);
  M()->StarteKONSTVerschieben(M()->derLinksPunkt, M()->LinksUnten, false);
  ASSERT_NE(M()->derVerschieber, nullptr);
  const tV2 ziel{2.5f, 4.0f};
  Bewegen(ziel, MK_LBUTTON);
  auto* v = dynamic_cast<tkvFreieMauerVerschieber*>(M()->derVerschieber);
  ASSERT_NE(v, nullptr);
  const float mitteX = v->derNeueAnfang.x;
  v->ToggleRefPoint(2);
  Bewegen(ziel, MK_LBUTTON);
  EXPECT_NEAR(v->derNeueAnfang.x, mitteX - 2.5f, 1e-4) << "the axis end now sits at the cursor";
  SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(ziel));
  EXPECT_NEAR(wand->derEndpunkt.x, ziel.x, 1e-3);
}

// With Ctrl the end face of a free wall lengthens it along its own direction with the left
// button alone.
TEST_F(WandziehenFixture, FreiesEndeAendertNurDieLaenge) {
  const int32_t vorher = Schritte();
  FlaecheZiehen(1, {5.0f, 1.0f}, {7.0f, 1.6f}, true);
  EXPECT_EQ(Schritte(), vorher + 1);
  EXPECT_NEAR(wand->derAnfangspunkt.x, 0, 1e-4);
  EXPECT_NEAR(wand->derEndpunkt.x, 7, 1e-3);
  EXPECT_NEAR(wand->derEndpunkt.y, 1, 1e-4);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(wand->derEndpunkt.x, 5, 1e-4);
}

// A drag released outside the window changes nothing.
TEST_F(WandziehenFixture, AusserhalbLosgelassenBleibtDieWand) {
  const int32_t vorher = Schritte();
  Bewegen({2.5f, 0.9f});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos({2.5f, 0.9f}));
  ASSERT_GT(wand->dieWandseiten[0]->dieSegmente.Count, 0);
  M()->dasGepickteElement = wand->dieWandseiten[0]->Segment(0);
  M()->StarteKONSTVerschieben(M()->derLinksPunkt, M()->LinksUnten, false);
  Bewegen({2.5f, 4}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_EQ(Schritte(), vorher);
  EXPECT_NEAR(wand->derAnfangspunkt.y, 1, 1e-4);
}


// A wall with a hole at x = 2, with the rooms' services (the openings follow rebuilds).
struct WandMitLochFixture : WandziehenFixture {
  tRaumDienste vorher;
  tovpWandloch* loch = nullptr;
  void SetUp() override {
    vorher = RaumDienste();
    RaeumeAnmelden();
    WandziehenFixture::SetUp();
    if (IsSkipped()) return;
    tWandlochDaten daten;
    daten.Breite = 0.9f;
    loch = WandlochEinfuegen(*g->liste, {2, 1}, daten);
    ASSERT_NE(loch, nullptr);
    ASSERT_NEAR(loch->dasLambda, 2, 1e-4);
  }
  void TearDown() override {
    WandziehenFixture::TearDown();
    RaumDiensteSetzen(vorher);
  }
  // Where the hole stands along x.
  float LochX() const { return loch->dieMauer->derAnfangspunkt.x + loch->dasLambda; }
};

// Shortening the wall at its axis start keeps the hole where it stands; undo puts the start
// and the hole's position along the wall back.
TEST_F(WandMitLochFixture, OeffnungenBleibenWennDerAnfangWandert) {
  const int32_t vorher = Schritte();
  FlaecheZiehen(3, {0.0f, 1.0f}, {1.0f, 1.0f}, true);
  EXPECT_EQ(Schritte(), vorher + 1);
  EXPECT_NEAR(wand->derAnfangspunkt.x, 1, 1e-3);
  EXPECT_NEAR(loch->dasLambda, 1, 1e-3);
  EXPECT_NEAR(LochX(), 2, 1e-3);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(wand->derAnfangspunkt.x, 0, 1e-4);
  EXPECT_NEAR(loch->dasLambda, 2, 1e-4);
  // The far end moving leaves the positions as they are.
  FlaecheZiehen(1, {5.0f, 1.0f}, {6.0f, 1.0f}, true);
  EXPECT_NEAR(wand->derEndpunkt.x, 6, 1e-3);
  EXPECT_NEAR(loch->dasLambda, 2, 1e-4);
}

// A wall holding an opening that runs through several walls asks first: no leaves the wall.
TEST_F(WandMitLochFixture, MehrwandfensterFragtVorher) {
  loch->ueberMehrereWaende = true;
  ASSERT_TRUE(MauerHatMehrwandfenster(*wand));
  struct Fall {
    int32_t antwort;
    float ende;
  };
  for (const Fall& f : {Fall{IDNO, 5}, Fall{ID_Ja, 6}}) {
    SCOPED_TRACE(f.antwort);
    tMeldungsprotokoll protokoll(nullptr, f.antwort);
    protokoll.Einschalten();
    const int32_t vorher = Schritte();
    FlaecheZiehen(1, {5.0f, 1.0f}, {6.0f, 1.0f}, true);
    protokoll.Ausschalten();
    EXPECT_NEAR(wand->derEndpunkt.x, f.ende, 1e-3);
    EXPECT_EQ(Schritte(), vorher + (f.antwort == ID_Ja ? 1 : 0));
    ASSERT_FALSE(protokoll.Zeilen().empty());
    EXPECT_NE(protokoll.Zeilen().front().find("mehreren W"), std::string::npos);
  }
  loch->ueberMehrereWaende = false;
  EXPECT_FALSE(MauerHatMehrwandfenster(*wand));
}

}  // namespace wandverschieber_test
