// Dragging supports and chimneys in the plan: the element's reference point lands on the cursor,
// a wall face turns it to the wall's direction, and each applied drag is one undo step.
#include <cmath>

#include "Gebautesverschieber.h"
#include "Mauerverschieber.h"
#include "PlanTestRahmen.h"
#include "Schornstein.h"
#include "Stuetze.h"
#include "Verschneider.h"

namespace gebautesverschieber_test {

using plantest::PlanFixture;

struct GebautesverschieberFixture : PlanFixture {
  void SetUp() override {
    PlanFixture::SetUp();
    GebautesAnmelden();
    Leeren();
    StuetzenStandardsLaden();
    KaminStandardsLaden();
    AktuellerStuetzentypSetzen(1);   // 0.24 square
    AktuellerKamintypSetzen(1);      // 0.50 x 0.36
    Selektieren();
  }
  void TearDown() override {
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(false);
    Leeren();
    MauerBezugspunkt = 1;
    PlanFixture::TearDown();
  }
  static void Leeren() {
    UndoschritteFreigeben();
    AlleStuetzen().FreeAll();
    AlleSchornsteine().FreeAll();
  }
  // A support or a chimney at p turned by winkel, with no undo step left over.
  tovGebautes* Neu(bool kamin, const tV2& p, float winkel) {
    tovGebautes* e = kamin ? static_cast<tovGebautes*>(AlleSchornsteine().NeuerSchornstein(&g->geschoss, p, winkel))
                           : static_cast<tovGebautes*>(AlleStuetzen().NeueStuetze(&g->geschoss, p, winkel));
    UndoschritteFreigeben();
    return e;
  }
  void Anfassen(const tV2& a) {
    Bewegen(a);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(a));
    Bewegen({a.x + 0.6f, a.y + 0.6f}, MK_LBUTTON);
    ASSERT_NE(M()->Zustand & kMBVerschieben, 0) << "no drag started";
  }
  tovGebautesVerschieber* Mover() const { return dynamic_cast<tovGebautesVerschieber*>(M()->derVerschieber); }
};

void ErwartePunkt(const tV2& ist, const tV2& soll) {
  EXPECT_NEAR(ist.x, soll.x, 1e-4f);
  EXPECT_NEAR(ist.y, soll.y, 1e-4f);
}

TEST_F(GebautesverschieberFixture, DerBezugspunktLandetAufDemCursorEinUndoschritt) {
  struct Fall {
    const char* name;
    bool kamin;
    uint8_t bezug;   // the program-wide reference point stepped to during the drag
    tV2 ziel;
    tV2 ort;         // where the element's position ends up
  };
  // The chimney is 0.50 along its direction and 0.36 across; reference 1 is its corner (-, -),
  // reference 4 the middle of its end (+, 0).
  const Fall faelle[] = {
      {"support by its centre", false, 0, {5, 4}, {5, 4}},
      {"chimney by its centre", true, 0, {5, 4}, {5, 4}},
      {"chimney by its first corner", true, 1, {5, 4}, {5.25f, 4.18f}},
      {"chimney by its end's middle", true, 4, {5, 4}, {4.75f, 4}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Leeren();
    tovGebautes* e = Neu(f.kamin, {2, 2}, 0);
    ASSERT_NE(e, nullptr);
    Anfassen({2, 2});
    ASSERT_NE(Mover(), nullptr);
    EXPECT_EQ(MauerBezugspunkt, 0) << "a drag starts at the centre";
    // The toggle command steps the index and tells the mover; the feedback follows at once.
    MauerBezugspunkt = f.bezug;
    M()->derVerschieber->ToggleRefPoint(1);
    Bewegen(f.ziel, MK_LBUTTON);
    Bewegen(f.ziel, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(f.ziel));
    EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
    ErwartePunkt(e->derOrt, f.ort);
    EXPECT_FLOAT_EQ(e->derWinkel(), 0);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwartePunkt(e->derOrt, {2, 2});
  }
}

TEST_F(GebautesverschieberFixture, AufEinerWandflaecheFolgtDieStuetzeDerWand) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  // A wall at 30 degrees; its left face lies 0.12 off the axis.
  const float w = 0.5235988f;
  const tV2 r{std::cos(w), std::sin(w)}, n{-r.y, r.x};
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(1, 3, 1 + 6 * r.x, 3 + 6 * r.y)));
  const tV2 aufFlaeche{1 + 3 * r.x + 0.12f * n.x, 3 + 3 * r.y + 0.12f * n.y};
  tovGebautes* e = Neu(false, {6, 0.5f}, 0);
  ASSERT_NE(e, nullptr);
  // Over the face the feedback lies along the wall; off it again the support has its own angle.
  Anfassen({6, 0.5f});
  Bewegen(aufFlaeche, MK_LBUTTON);
  ASSERT_NE(Mover(), nullptr);
  EXPECT_NEAR(std::fabs(Mover()->dieAktuelleRichtung.x * r.y - Mover()->dieAktuelleRichtung.y * r.x), 0, 1e-4f);
  Bewegen({7, 1.5f}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, Pos({7, 1.5f}));
  ErwartePunkt(e->derOrt, {7, 1.5f});
  EXPECT_FLOAT_EQ(e->derWinkel(), 0);
  // Dropped on the face it stays turned to the wall.
  Anfassen({7, 1.5f});
  Bewegen(aufFlaeche, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(aufFlaeche));
  EXPECT_NEAR(std::sin(e->derWinkel() - w), 0, 1e-3f);
  EXPECT_NEAR(V2Abstand(e->derOrt, aufFlaeche), 0, 0.03f);
}

TEST_F(GebautesverschieberFixture, AusserhalbLosgelassenBleibtAlles) {
  tovGebautes* e = Neu(true, {2, 2}, 0.5f);
  ASSERT_NE(e, nullptr);
  Anfassen({2, 2});
  Bewegen({5, 4}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  ErwartePunkt(e->derOrt, {2, 2});
  EXPECT_FLOAT_EQ(e->derWinkel(), 0.5f);
  EXPECT_EQ(DieUndoschritte()->Count, 0);
}

}  // namespace gebautesverschieber_test
