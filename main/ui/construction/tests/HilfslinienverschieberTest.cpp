// Dragging a helper line: it is picked in the plan, moves parallel to itself through the release
// point as one undo step, and its crossings are looked for again.
#include <cmath>

#include "Hilfslinien.h"
#include "Hilfslinienverschieber.h"
#include "NVPlanteile.h"
#include "PlanTestRahmen.h"
#include "Planansicht.h"

namespace hilfslinienverschieber_test {

using plantest::PlanFixture;

tkvSelektierbares* g_gemeldet = nullptr;

struct HilfslinienverschieberFixture : PlanFixture {
  void SetUp() override {
    PlanFixture::SetUp();
    AnzeigeSchalter |= kSchalterHilfslinien;
    Selektieren();
    g_gemeldet = nullptr;
    HilfslinieVerschobenMeldenSetzen([](tkvSelektierbares* e) { g_gemeldet = e; });
  }
  void TearDown() override {
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(false);
    HilfslinieVerschobenMeldenSetzen(nullptr);
    UndoschritteFreigeben();
    AlleHilfslinien().FreeAll();
    PlanFixture::TearDown();
  }
  void Ziehen(const tV2& von, const tV2& nach) {
    Bewegen(von);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(von));
    Bewegen({von.x + 0.3f, von.y + 0.5f}, MK_LBUTTON);
    ASSERT_NE(dynamic_cast<tkvHilfslinienVerschieber*>(M()->derVerschieber), nullptr) << "no helper line drag";
    Bewegen(nach, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(nach));
  }
};

// The distance of p from the endless line through the helper line.
float Abstand(const tkvHilfslinie& l, const tV2& p) {
  return std::fabs(l.dieNormale.x * p.x + l.dieNormale.y * p.y - l.derAbstand);
}

TEST_F(HilfslinienverschieberFixture, DieLinieGehtParallelDurchDenLoslasspunkt) {
  for (bool strecke : {true, false}) {
    SCOPED_TRACE(strecke ? "segment" : "endless line");
    UndoschritteFreigeben();
    AlleHilfslinien().FreeAll();
    tkvHilfslinie* l = AlleHilfslinien().NeueHilfsLinie({1, 1}, {6, 2}, false, &g->geschoss, derHilfslinienStift(), strecke);
    ASSERT_NE(l, nullptr);
    const tV2 n = l->dieNormale, ziel{4.5f, 5};
    Ziehen({3.5f, 1.5f}, ziel);
    EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
    EXPECT_NEAR(Abstand(*l, ziel), 0, 1e-4f);
    EXPECT_NEAR(l->dieNormale.x, n.x, 1e-5f);
    EXPECT_NEAR(l->dieNormale.y, n.y, 1e-5f);
    EXPECT_NEAR(l->dieLaenge, std::hypot(5.0f, 1.0f), 1e-4f);
    EXPECT_EQ(g_gemeldet, l);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(l->P1.x, 1, 1e-5f);
    EXPECT_NEAR(l->P1.y, 1, 1e-5f);
  }
}

TEST_F(HilfslinienverschieberFixture, AusserhalbLosgelassenBleibtDieLinie) {
  tkvHilfslinie* l = AlleHilfslinien().NeueHilfsLinie({1, 1}, {6, 2}, false, &g->geschoss, derHilfslinienStift(), true);
  ASSERT_NE(l, nullptr);
  Bewegen({3.5f, 1.5f});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos({3.5f, 1.5f}));
  Bewegen({3.8f, 2}, MK_LBUTTON);
  ASSERT_NE(M()->derVerschieber, nullptr);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_NEAR(l->P1.x, 1, 1e-5f);
  EXPECT_NEAR(l->P1.y, 1, 1e-5f);
  EXPECT_EQ(g_gemeldet, nullptr);
  EXPECT_EQ(DieUndoschritte()->Count, 0);
}

}  // namespace hilfslinienverschieber_test
