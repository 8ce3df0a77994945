// The ruler of the construction plan: its parts under a press, its turns kept in (-pi, pi], its
// tabs, its way back into view, and its movers driven by window messages.
#include <cmath>

#include "Arbeitsmodi.h"
#include "Lineal.h"
#include "LinealVerschieber.h"
#include "PlanTestRahmen.h"

namespace lineal_test {

constexpr float kPi = 3.14159265358979f;
float Grad(float rad) { return rad * 180 / kPi; }

TEST(Lineal, RasterschrittNachMassstab) {
  struct Fall {
    float w, schritt;
  };
  // Two metres under 3 pixels: only the 10-metre level; 50 pixels per metre: 0.1 m.
  for (const Fall& f : {Fall{1.0f, 10}, Fall{0.5f, 2}, Fall{0.2f, 1}, Fall{0.05f, 0.5f}, Fall{0.02f, 0.1f},
                        Fall{0.001f, 0.01f}}) {
    SCOPED_TRACE(f.w);
    EXPECT_FLOAT_EQ(LinealRasterschritt(f.w), f.schritt);
  }
}

// A horizontal ruler at (2, 4) in the plan test view (50 pixels per metre): the scale band lies
// from y 4 down to 3.7, the body from 3.7 to 3.4.
struct LinealFixture : plantest::PlanFixture {
  tkvLineal* l = nullptr;
  uint32_t alteSchalter2 = 0;
  void SetUp() override {
    PlanFixture::SetUp();
    alteSchalter2 = AnzeigeSchalter;
    AnzeigeSchalter |= kAnzeigeLineal;
    Selektieren();
    M()->MassstabNeuBerechnen();
    l = M()->_dasLineal_;
    ASSERT_NE(l, nullptr);
    l->SichtbarMachen(true, false);
    l->dieDaten.Ursprung = {2, 4};
    l->NeuerWinkel(true, false, 0);
    l->BestimmeNeuePosition();
    ASSERT_TRUE(l->dieSkala.BandSichtbar);
  }
  void TearDown() override {
    AnzeigeSchalter = alteSchalter2;
    PlanFixture::TearDown();
  }
  int32_t Schritte() const { return DieUndoschritte() ? DieUndoschritte()->Position : 0; }
};

TEST_F(LinealFixture, TeileUnterDemDruck) {
  l->TABanPos(true, false, false, 1.5f);
  struct Fall {
    tV2 p;
    bool shift, ctrl;
    uint8_t teil;
    float wert;
  };
  const Fall faelle[] = {
      {{2, 3.9f}, false, false, kLinealNullpunkt, 0},  {{3, 3.9f}, false, false, kLinealSkala, 1},
      {{3.5f, 3.9f}, false, false, kLinealTab, 1.5f},  {{3, 3.5f}, false, false, kLinealRumpf, 0},
      {{3, 3.5f}, true, false, kLinealRumpfFrei, 0},   {{3, 3.5f}, false, true, kLinealDrehen, 0},
      {{2, 3.5f}, false, false, kLinealRumpfFrei, 0},  {{100, 3.9f}, false, false, kLinealDrehen, 98},
      {{3, 5}, false, false, kLinealNichts, 0},        {{3, 3.2f}, false, false, kLinealNichts, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y << " shift " << f.shift << " ctrl " << f.ctrl);
    float wert = -1;
    EXPECT_EQ(l->Picken(f.p, wert, f.ctrl, f.shift), f.teil);
    if (f.teil == kLinealSkala || f.teil == kLinealTab || f.wert != 0) {
      EXPECT_NEAR(wert, f.wert, 1e-3);
    }
  }
  // Hidden, nothing is hit.
  l->SichtbarMachen(false, false);
  float wert = 0;
  EXPECT_EQ(l->Picken({3, 3.5f}, wert, false, false), kLinealNichts);
}

// Turns stay in (-pi, pi]; near 0 a turn becomes exactly horizontal, a typed small angle stays.
TEST_F(LinealFixture, DrehenBleibtImBereich) {
  l->NeuerWinkel(false, false, 135 * kPi / 180);
  const int32_t vorher = Schritte();
  l->cmLineal90GradPlusMinus();
  EXPECT_NEAR(Grad(l->dieDaten.Winkel), -135, 1e-3);
  EXPECT_EQ(Schritte(), vorher + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(Grad(l->dieDaten.Winkel), 135, 1e-3);
  l->LinealDrehenAuf(0.5f * kPi / 180);
  EXPECT_EQ(l->dieDaten.Winkel, 0);
  EXPECT_TRUE(l->dieDaten.Waagerecht);
  l->NeuerWinkel(false, false, 0.3f * kPi / 180);
  EXPECT_NEAR(Grad(l->dieDaten.Winkel), 0.3f, 1e-4);
  EXPECT_FALSE(l->dieDaten.Waagerecht);
}

TEST_F(LinealFixture, TabsEinmalUndGerundet) {
  l->TABanPos(true, false, false, 1.23f);
  l->TABanPos(true, false, false, 1.21f);
  ASSERT_EQ(l->dieSkala.dieTabulatoren.size(), 1u);
  EXPECT_NEAR(l->dieSkala.dieTabulatoren[0], 1.2f, 1e-5);
  l->TABanPos(false, false, false, l->dieSkala.dieTabulatoren[0]);
  EXPECT_TRUE(l->dieSkala.dieTabulatoren.empty());
  // Asked first: a cancelled question sets no tab, a confirmed one the answered position.
  LinealTabFrageSetzen([](float& p) {
    p = 2.5f;
    return true;
  });
  l->TABanPos(true, false, true, 1.0f);
  LinealTabFrageSetzen([](float&) { return false; });
  l->TABanPos(true, false, true, 3.0f);
  LinealTabFrageSetzen(nullptr);
  ASSERT_EQ(l->dieSkala.dieTabulatoren.size(), 1u);
  EXPECT_FLOAT_EQ(l->dieSkala.dieTabulatoren[0], 2.5f);
}

// Out of view it comes back horizontal 58 pixels above the bottom; with the option off it stays.
TEST_F(LinealFixture, KommtInsBildZurueck) {
  l->dieDaten.SichtbarHalten = false;
  l->dieDaten.Ursprung = {2, -50};
  l->NeuerWinkel(false, false, 0.4f);
  EXPECT_FLOAT_EQ(l->dieDaten.Ursprung.y, -50);
  EXPECT_FALSE(l->dieSkala.ImFenster);
  l->dieDaten.SichtbarHalten = true;
  l->BestimmeNeuePosition();
  EXPECT_EQ(l->dieDaten.Winkel, 0);
  EXPECT_TRUE(l->dieDaten.Waagerecht);
  EXPECT_TRUE(l->dieSkala.ImFenster);
  const RECT r = M()->Clientrechteck();
  EXPECT_NEAR(static_cast<float>(l->ptUrsprung().y), static_cast<float>(r.bottom - 58), 1.5f);
}

// The origin, the tabs and the edge's crossing with a wall face are snap points while shown.
TEST_F(LinealFixture, FangpunkteDesLineals) {
  l->dieDaten.StandardTabAn = false;
  l->TABanPos(true, false, false, 0.7f);
  tV2 q;
  FangpunkteVergessen();
  FangpunktSuchen(M(), {2.73f, 4.02f}, q, M()->InverserMassstab());
  EXPECT_NEAR(q.x, 2.7f, 1e-4);
  EXPECT_NEAR(q.y, 4, 1e-4);
  FangpunkteVergessen();
  FangpunktSuchen(M(), {6.03f, 3.98f}, q, M()->InverserMassstab());   // a periodic tab at 4 m
  EXPECT_NEAR(q.x, 6, 1e-4);
  AnzeigeSchalter &= ~kAnzeigeLineal;
  FangpunkteVergessen();
  FangpunktSuchen(M(), {2.73f, 4.02f}, q, M()->InverserMassstab());
  EXPECT_NEAR(q.x, 2.73f, 1e-4);
}

// Dragged by its body it moves across its edge only, its edge onto the cursor's line; released
// outside the window it stays.
TEST_F(LinealFixture, RumpfParallelVerschieben) {
  const int32_t vorher = Schritte();
  Ziehen({3, 3.5f}, {4.3f, 2.5f});
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  EXPECT_NEAR(l->dieDaten.Ursprung.x, 2, 1e-4);
  EXPECT_NEAR(l->dieDaten.Ursprung.y, 2.5f, 0.03f);
  EXPECT_EQ(Schritte(), vorher + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(l->dieDaten.Ursprung.y, 4, 1e-4);
  Bewegen({3, 3.5f});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos({3, 3.5f}));
  Bewegen({3, 2.5f}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_NEAR(l->dieDaten.Ursprung.y, 4, 1e-4);
}

// The zero point moves along the edge in steps of the finest level on screen (0.1 m here).
TEST_F(LinealFixture, NullpunktInRasterschritten) {
  Ziehen({2, 3.9f}, {5.37f, 3.9f});
  EXPECT_NEAR(l->dieDaten.Ursprung.x, 5.4f, 1e-3);
  EXPECT_NEAR(l->dieDaten.Ursprung.y, 4, 1e-4);
}

// A tab dragged within the band lands rounded; dragged out of it, it is gone.
TEST_F(LinealFixture, TabZiehen) {
  l->TABanPos(true, false, false, 1.0f);
  Ziehen({3, 3.9f}, {3.52f, 3.85f});
  ASSERT_EQ(l->dieSkala.dieTabulatoren.size(), 1u);
  EXPECT_NEAR(l->dieSkala.dieTabulatoren[0], 1.5f, 1e-4);
  Ziehen({3.5f, 3.9f}, {3.5f, 6});
  EXPECT_TRUE(l->dieSkala.dieTabulatoren.empty());
}

// Turned from its positive half the ruler points at the cursor; from its negative half that
// half stays under the cursor.
TEST_F(LinealFixture, DrehenZumCursor) {
  struct Fall {
    tV2 druck;
    float grad;
  };
  for (const Fall& f : {Fall{{3, 3.5f}, 30}, Fall{{1, 3.5f}, -150}}) {
    SCOPED_TRACE(f.grad);
    l->NeuerWinkel(true, false, 0);
    const tV2 ziel{2 + 3 * std::cos(30 * kPi / 180), 4 + 3 * std::sin(30 * kPi / 180)};
    Bewegen(f.druck);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(f.druck));
    ASSERT_TRUE(M()->LinealIstGepickt());
    M()->derLinealTeil = kLinealDrehen;   // as the body pressed with Ctrl
    Bewegen({(f.druck.x + ziel.x) / 2, (f.druck.y + ziel.y) / 2}, MK_LBUTTON);
    Bewegen(ziel, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(ziel));
    EXPECT_NEAR(Grad(l->dieDaten.Winkel), f.grad, 0.8f);
    EXPECT_FALSE(l->dieDaten.Waagerecht);
  }
}

// Drawing the ruler into a DIB section leaves ink on the body and none far from it.
TEST_F(LinealFixture, ZeichnetSkalaUndKanten) {
  const RECT r = M()->Clientrechteck();
  plantest::tTestDIB bild(r);
  ASSERT_NE(bild.pixel, nullptr);
  l->MaleInDC(bild.dc);
  const std::vector<uint32_t> px = bild.Bild();
  auto tinte = [&](int y0, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min<int>(r.bottom, y1); ++y)
      for (int x = 0; x < r.right; ++x) n += (px[static_cast<size_t>(y * r.right + x)] & 0xFFFFFF) != 0xFFFFFF;
    return n;
  };
  const int kante = l->ptUrsprung().y;
  EXPECT_GT(tinte(kante - 1, kante + 31), r.right);   // edge, scale, tabs, body lines
  EXPECT_EQ(tinte(0, kante - 20), 0);
  EXPECT_EQ(tinte(kante + 40, r.bottom), 0);
}

}  // namespace lineal_test
