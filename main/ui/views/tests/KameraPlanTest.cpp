// Cameras in the plan: what lies under the mouse, the drags of each part, the drawing, the
// cameras menu, and a perspective view looking through a camera.
#include <gtest/gtest.h>
#include <windows.h>

#include "GlobaleMBDaten.h"
#include "KameraPlan.h"
#include "Kameras.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Perspektive.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "ViewTestRahmen.h"
#include "kvworld.h"

#include <cmath>

namespace kameraplantest {

// Eye at the origin looking along +x at a target 4 away, 90 degrees wide, all at eye height.
Kameradaten Kamera() {
  Kameradaten k;
  k.Auge = {0, 0, 1.6f};
  k.Ziel = {4, 0, 1.6f};
  k.Distanz = 4, k.Nah = 0.5f, k.Fern = 100, k.TanHalb = 1;
  k.Fenster[0] = k.Fenster[1] = -4, k.Fenster[2] = k.Fenster[3] = 8;
  return k;
}

TEST(KameraBereich, CodesOfTheFrustumAndTheWidget) {
  const Kameradaten k = Kamera();
  tKameraEcken e;
  BerechneEcken(k, e);
  // The view plane's middles lie at (4, +-4): left is +y when looking along +x.
  EXPECT_NEAR(e.Ebene[1].Links.x, 4, 1e-5);
  EXPECT_NEAR(e.Ebene[1].Links.y, 4, 1e-5);
  EXPECT_NEAR(e.Ebene[1].Rechts.y, -4, 1e-5);
  tKameraHoehen h;
  h.zMin = 0, h.zMax = 3;
  const float r = 0.01f;   // one pixel: handles reach 0.05, lines (one pixel of tolerance) 0.01
  struct Fall {
    tV2 p;
    int frustum;
  };
  const Fall faelle[] = {{{0.02f, 0.01f}, 2}, {{4.03f, 0}, 3},  {{4, 4.04f}, 4}, {{4, -4.04f}, 5},
                         {{4.005f, 2}, 6},    {{2, 2.005f}, 4}, {{2, -2.005f}, 5}, {{3, 0.5f}, 1},
                         {{0.15f, 0}, 1},     {{-3, 0}, 0},      {{6, 0}, 0}};
  for (const Fall& f : faelle)
    EXPECT_EQ(KameraBereich(k, e, h, f.p, r, 1).Frustum, f.frustum) << f.p.x << ", " << f.p.y;
  // One pixel is 0.01: the widget's middle lies 1 ahead of the eye, its arm 0.6 along the level
  // view, its slider from 0.6 below the middle (height 0) to 0.6 above it (height 3).
  tKameraWidget w;
  KameraWidgetAnlegen(k, r, h, w);
  EXPECT_NEAR(w.Mitte.x, 1, 1e-5);
  EXPECT_NEAR(w.ArmEnde.x, 1.6f, 1e-5);
  EXPECT_NEAR(w.ArmEnde.y, 0, 1e-5);
  EXPECT_NEAR(w.HoeheZuY(0), -0.6f, 1e-5);
  EXPECT_NEAR(w.HoeheZuY(3), 0.6f, 1e-5);
  EXPECT_NEAR(w.YZuHoehe(w.HoeheZuY(1.6f)), 1.6f, 1e-5);
  EXPECT_EQ(KameraBereich(k, e, h, w.ArmEnde, r, 1).Symbol, 3);
  EXPECT_EQ(KameraBereich(k, e, h, {w.Knopf[0].x + 0.03f, w.Knopf[0].y}, r, 1).Symbol, 4);
  EXPECT_EQ(KameraBereich(k, e, h, {w.Mitte.x + 0.3f, w.Mitte.y - 0.5f}, r, 1).Symbol, 1);
  EXPECT_EQ(KameraBereich(k, e, h, {w.Mitte.x, w.Mitte.y + 2}, r, 1).Symbol, 0);
}

TEST(KameraZiehen, EdgesGiveTheViewAngle) {
  struct Fall {
    bool rechts;
    tV2 p;
    float halbwinkel;
  };
  const float p4 = 0.78539816f;
  const Fall faelle[] = {
      {false, {2, 2}, p4},             // 45 degrees to the left
      {true, {2, -2}, p4},             // and to the right
      {false, {-1, 1}, 1.3089969f},    // behind the eye on its own side: the widest, 150 degrees
      {false, {-1, -2}, 0.005f},       // behind on the other side: the smallest
      {true, {1, 100}, 0.005f},        // the right edge dragged far left
      {false, {1, 100}, 1.3089969f},   // the left edge to nearly 90 degrees is held at 75
  };
  for (const Fall& f : faelle) {
    Kameradaten k = Kamera();
    KameraKanteVerschieben(k, f.rechts, f.p);
    EXPECT_NEAR(std::atan(k.TanHalb), f.halbwinkel, 1e-5) << f.p.x << ", " << f.p.y;
  }
}

TEST(KameraZiehen, EyeTargetAndViewPlane) {
  // Without keys the eye turns about the target at its plan distance.
  Kameradaten k = Kamera();
  ASSERT_TRUE(KameraEndeVerschieben(k, true, {4, 10}, false, false));
  EXPECT_NEAR(k.Auge.x, 4, 1e-4);
  EXPECT_NEAR(k.Auge.y, 4, 1e-4);
  EXPECT_FLOAT_EQ(k.Ziel.x, 4);
  // With Ctrl it follows the mouse, not closer to the target than 0.5.
  k = Kamera();
  ASSERT_TRUE(KameraEndeVerschieben(k, true, {3.9f, 0}, true, false));
  EXPECT_NEAR(k.Auge.x, 3.5f, 1e-4);
  EXPECT_NEAR(k.Distanz, 0.5f, 1e-4);
  // With Shift the target slides along its line to the mouse's distance.
  k = Kamera();
  ASSERT_TRUE(KameraEndeVerschieben(k, false, {0, 6}, false, true));
  EXPECT_NEAR(k.Ziel.x, 6, 1e-4);
  EXPECT_NEAR(k.Ziel.y, 0, 1e-4);
  // The view plane towards the eye stops at 0.5; with Ctrl the window keeps its width there.
  k = Kamera();
  ASSERT_TRUE(KameraEbeneVerschieben(k, {-2, 3}, false));
  EXPECT_NEAR(k.Ziel.x, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(k.TanHalb, 1);
  k = Kamera();
  const float breite = 2 * k.Distanz * k.TanHalb;
  ASSERT_TRUE(KameraEbeneVerschieben(k, {8, 0}, true));
  EXPECT_NEAR(k.Ziel.x, 8, 1e-4);
  EXPECT_NEAR(2 * k.Distanz * k.TanHalb, breite, 1e-4);
  // A scale the distance limits would distort by more than 5 % is refused.
  k = Kamera();
  float f = 400;
  EXPECT_FALSE(KameraDistanzenSkalieren(k, f));
  EXPECT_FLOAT_EQ(k.Distanz, 4);
}

TEST(KameraZiehen, TiltHeightAndTheWholeCamera) {
  Kameradaten k = Kamera();
  tKameraHoehen h;
  h.zMin = 0, h.zMax = 3;
  tKameraWidget w;
  KameraWidgetAnlegen(k, 0.01f, h, w);
  // The arm straight below the middle: looking down, 0.005 rad from the vertical.
  KameraNeigen(k, w.Mitte, {w.Mitte.x, w.Mitte.y - 1});
  const float d = 4;
  EXPECT_NEAR(k.Ziel.z, 1.6f - std::cos(0.005f) * d, 1e-4);
  EXPECT_NEAR(k.Ziel.x, std::sin(0.005f) * d, 1e-4);
  // The slider raises eye and target together.
  k = Kamera();
  KameraHoeheSchieben(k, w, w.HoeheZuY(2.5f));
  EXPECT_NEAR(k.Auge.z, 2.5f, 1e-4);
  EXPECT_NEAR(k.Ziel.z, 2.5f, 1e-4);
  // The whole camera moves with the mouse from where it was at the start.
  const Kameradaten start = Kamera();
  KameraInnenVerschieben(start, {1, -2}, k);
  EXPECT_FLOAT_EQ(k.Auge.x, 1);
  EXPECT_FLOAT_EQ(k.Ziel.y, -2);
}

struct KameraImPlan : ::testing::Test {
  tGlobaleKamerasImpl liste;
  uint32_t alteSchalter = 0;
  void SetUp() override {
    alteSchalter = AnzeigeSchalter;
    ProjektArbeitsmodus = 0;
  }
  void TearDown() override {
    liste.FreeAll();
    AnzeigeSchalter = alteSchalter;
  }
};

TEST_F(KameraImPlan, DrawnAndHitOnlyWithTheCamerasSwitch) {
  auto* k = new tKonstKamera(&liste, 1, Kamera(), "Terrasse");
  liste.Insert(k);
  // 20 pixels per metre, the eye at pixel (40, 100).
  const tPlanAbbildung abb{20, -20, 40, 100};
  viewtest::DIBBild bild(200, 200);
  auto dunkle = [&] {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) n += bild.Farbe(x, y) != 0xFFFFFF;
    return n;
  };
  for (bool an : {false, true}) {
    AnzeigeSchalter = an ? (alteSchalter | kSchalterKameras) : (alteSchalter & ~kSchalterKameras);
    PatBlt(bild.dc, 0, 0, 200, 200, WHITENESS);
    liste.MaleInDC(bild.dc, abb, nullptr, 0.25f);
    EXPECT_EQ(dunkle() > 0, an);
    EXPECT_EQ(k->istInnerhalb2(nullptr, {0.02f, 0}, 0.01f * ModellPickToleranz()), an);
  }
  // The line of sight runs from the eye to the target along the pixel row of the eye.
  EXPECT_NE(bild.Farbe(80, 100), 0xFFFFFFu);
  EXPECT_EQ(k->FrustumTreffer, 2);
  EXPECT_EQ(k->TrefferCursor(), 832);
}

TEST_F(KameraImPlan, MenuListsTheCamerasAndIsGreyWithoutAny) {
  HMENU menu = CreateMenu(), ansicht = CreatePopupMenu(), kameras = CreatePopupMenu();
  AppendMenuA(kameras, MF_STRING, 9999, "(keine)");
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  mi.wID = kKameraMenue;
  mi.hSubMenu = kameras;
  mi.dwTypeData = const_cast<char*>("Kameras");
  InsertMenuItemA(ansicht, 0, TRUE, &mi);
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(ansicht), "Ansicht");
  liste.InMenueEintragen(menu);
  EXPECT_EQ(GetMenuItemCount(kameras), 0);
  EXPECT_TRUE(GetMenuState(ansicht, 0, MF_BYPOSITION) & MF_GRAYED);
  liste.Insert(new tKonstKamera(&liste, 1, Kamera(), "Terrasse"));
  liste.Insert(new tKonstKamera(&liste, 2, Kamera(), "Flur"));
  liste.InMenueEintragen(menu);
  ASSERT_EQ(GetMenuItemCount(kameras), 2);
  char text[64] = {};
  GetMenuStringA(kameras, kKameraBefehle + 2, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Flur");
  EXPECT_FALSE(GetMenuState(ansicht, 0, MF_BYPOSITION) & MF_GRAYED);
  // Again: the items are replaced, not added.
  liste.InMenueEintragen(menu);
  EXPECT_EQ(GetMenuItemCount(kameras), 2);
  EXPECT_EQ(liste.WMCommand(kKameraBefehle + 1, nullptr), liste.Kamera(0));
  EXPECT_EQ(liste.WMCommand(kKameraBefehle + 3, nullptr), nullptr);
  DestroyMenu(menu);
}

}  // namespace kameraplantest
