// The perspective view: the mouse's depth with the right button, zoom limits, the lift and the
// rendering of the raised storey into the view's buffers.
#include <gtest/gtest.h>
#include <windows.h>

#include "Kameras.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "OTPuffer.h"
#include "Parallelansichten.h"
#include "Perspektive.h"
#include "GlobaleMBDaten.h"
#include "Projekt.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "PerspektivRahmen.h"
#include "ViewTestRahmen.h"
#include "Wandsaetze.h"
#include "kvworld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace perspektivtest {

using perspektivrahmen::PerspektivFixture;

TEST_F(PerspektivFixture, QuarterScreenUpWithTheRightButtonMovesTheDepthBy16384) {
  M()->MNWInit(0, true);
  M()->MausTiefe = -8000;
  M()->Zustand |= kMBRechtsFaengt;
  M()->RechtsPunkt = {100, 150};
  const LONG viertel = static_cast<LONG>(std::lround(M()->Bildschirmhoehe / 4));
  tV3 w;
  M()->Maus2DNach3D({100, 150 - viertel}, w);
  EXPECT_NEAR(M()->MausTiefe, -8000 + 16384, 70);
  // Clamped at the far end.
  M()->Maus2DNach3D({100, 150 - 4 * viertel}, w);
  EXPECT_FLOAT_EQ(M()->MausTiefe, 32767);
  M()->Zustand &= static_cast<uint16_t>(~kMBRechtsFaengt);
}

TEST_F(PerspektivFixture, ZoomLimitsBringTheDistanceExactlyToTheBound) {
  Welt().dist = 0.6f;
  float f = 0.5f;
  ASSERT_TRUE(M()->ZoomfaktorPruefen(f));
  EXPECT_FLOAT_EQ(f, 0.5f / 0.6f);
  EXPECT_FLOAT_EQ(f * 0.6f, 0.5f);
  // Inside the band the factor stays; outside with a distance at the bound nothing zooms.
  Welt().dist = 10;
  f = 0.5f;
  ASSERT_TRUE(M()->ZoomfaktorPruefen(f));
  EXPECT_FLOAT_EQ(f, 0.5f);
  Welt().dist = 0.5f;
  f = 0.5f;
  EXPECT_FALSE(M()->ZoomfaktorPruefen(f));
  // Zooming back into the band is allowed from outside it.
  f = 2;
  EXPECT_TRUE(M()->ZoomfaktorPruefen(f));
}

TEST_F(PerspektivFixture, LiftMovesByTheStoreyHeightInTwentySteps) {
  geschoss->derGRec.dieGeschosshoehe = 2.75f;
  const float auge = Welt().eye.z, ziel = Welt().lookAt.z;
  static std::vector<std::string> klaenge;
  klaenge.clear();
  GehGeraeusche() = {[](uint8_t e, int32_t a) { klaenge.push_back(std::to_string(e) + ":" + std::to_string(a)); },
                     [] { klaenge.push_back("stop"); }};
  M()->Aufzug(true, true);
  GehGeraeusche() = {};
  EXPECT_EQ(klaenge, (std::vector<std::string>{"3:1", "stop"})) << "the lift is heard going up while it runs";
  EXPECT_EQ(M()->Aufzugschritte, 20);
  EXPECT_NEAR(Welt().eye.z - auge, 2.75f, 1e-4);
  EXPECT_NEAR(Welt().lookAt.z - ziel, 2.75f, 1e-4);
  EXPECT_NEAR(2.75f / 20, 0.1375f, 1e-6);
  // Above every storey the program's storey height is the step.
  M()->Aufzug(false, false);
  EXPECT_EQ(M()->Aufzugschritte, 1);
  EXPECT_NEAR(Welt().eye.z, auge + 2.75f - ViewEingabe().StandardGeschosshoehe, 1e-4);
}

TEST_F(PerspektivFixture, RendersIntoTheViewsBuffersOnlyWhenShown) {
  const int32_t vorher = M()->Renderzaehler;
  ShowWindow(view->WindowHandle, SW_HIDE);
  M()->WeltAktualisieren();
  EXPECT_EQ(M()->Renderzaehler, vorher);
  ShowWindow(view->WindowHandle, SW_SHOW);
  M()->WeltAktualisieren();
  EXPECT_EQ(M()->Renderzaehler, vorher + 1);
  ASSERT_NE(view->dieGlobalenMBDaten->derOTPuffer, nullptr);
  const tOTPufferProps& p = view->dieGlobalenMBDaten->derOTPuffer->Props();
  RECT c;
  GetClientRect(view->Multifenster()->WindowHandle, &c);
  EXPECT_EQ(p.Breite, c.right);
  EXPECT_EQ(p.Hoehe, c.bottom);
}

TEST_F(PerspektivFixture, TheRaisedWallsOfTheStoreyShowInThePicture) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(Waende({{-2, -1}, {2, -1}, {2, 2}, {-2, 2}}));
  std::vector<kviobjtyp*> szene = M()->Szene();
  EXPECT_FALSE(szene.empty()) << "the storey's walls are part of the scene";
  M()->WeltAktualisieren();
  RECT c;
  GetClientRect(view->Multifenster()->WindowHandle, &c);
  viewtest::DIBBild bild(c.right, c.bottom);
  M()->BufferZeigen(bild.dc, 0);
  // The walls stand in the middle of the picture; sky and ground, alike along each row, are
  // everywhere else.
  int wand = 0;
  for (LONG y = c.bottom / 3; y < 2 * c.bottom / 3; ++y)
    for (LONG x = c.right / 3; x < 2 * c.right / 3; ++x) wand += bild.Farbe(x, y) != bild.Farbe(2, y);
  EXPECT_GT(wand, c.right * c.bottom / 30);
}

// A house of 8 x 6 m seen from the south-west and above: the two outer faces towards the eye
// and the two inner faces seen over the near walls each show at their own place, each shaded
// by its own direction.
TEST_F(PerspektivFixture, EachVisibleWallFaceOfAHouseShowsWhereItStands) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(Waende({{0, 0}, {8, 0}, {8, 6}, {0, 6}}));
  ViewWeltDaten d;
  d.Welt[0] = -0.5f, d.Welt[1] = -0.4f, d.Welt[2] = 1, d.Welt[3] = 0.8f;
  d.Distanz = 1, d.Nah = 0.5f, d.Fern = 200;
  d.Auge[0] = -4, d.Auge[1] = -12, d.Auge[2] = 7;
  d.Ziel[0] = -3.6f, d.Ziel[1] = -11.2f, d.Ziel[2] = 6.55f;
  RECT c;
  const std::unique_ptr<viewtest::DIBBild> gerendert = Rendern(d, c);
  ASSERT_TRUE(gerendert);
  const viewtest::DIBBild& bild = *gerendert;
  const uint32_t himmel = bild.Farbe(1, 1);
  auto farbe = [&](const tV3& p) { return perspektivrahmen::FarbeBei(M(), bild, c, p); };
  struct Flaeche {
    const char* name;
    tV3 mitte;
  };
  const Flaeche flaechen[] = {{"south outside", {4, -0.12f, 1.3f}},
                              {"west outside", {-0.12f, 3, 1.3f}},
                              {"north inside", {4, 5.88f, 1.3f}},
                              {"east inside", {7.88f, 4.5f, 2}}};
  uint32_t gesehen[4];
  for (int i = 0; i < 4; ++i) {
    gesehen[i] = farbe(flaechen[i].mitte);
    EXPECT_NE(gesehen[i], himmel) << flaechen[i].name << " face missing";
  }
  EXPECT_NE(gesehen[0], gesehen[1]) << "faces of two directions are shaded alike";
  EXPECT_EQ(gesehen[0], gesehen[2]) << "faces of one direction are shaded alike";
  EXPECT_EQ(gesehen[1], gesehen[3]);
  auto grund = [&](const tV3& p) { return perspektivrahmen::HintergrundBei(M(), bild, c, p); };
  EXPECT_EQ(farbe({4, 3, 5}), grund({4, 3, 5})) << "nothing stands above the house";
  EXPECT_EQ(farbe({-3, 3, 0}), grund({-3, 3, 0})) << "nothing stands west of the house";
}

TEST_F(PerspektivFixture, LiftKeysInAParallelViewChangeTheStorey) {
  tkvEinGeschoss* oben = GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  ASSERT_NE(oben, nullptr);
  tGlobaleMBDaten* daten = view->dieGlobalenMBDaten;
  daten->WechsleGeschoss(geschoss);
  tkv3DParallelMBManager parallel(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0);
  const float auge = Welt().eye.z;
  parallel.Aufzug(true, false);
  EXPECT_EQ(daten->Sicht.aktG, oben);
  EXPECT_FLOAT_EQ(Welt().eye.z, auge);
  parallel.Aufzug(false, false);
  EXPECT_EQ(daten->Sicht.aktG, geschoss);
  // Below the lowest storey there is nothing to change to.
  parallel.Aufzug(false, false);
  EXPECT_EQ(daten->Sicht.aktG, geschoss);
}

// Walls round a square on each of two storeys: a view from above shows the current storey and
// those below it, a view from below the current one and those above; the perspective shows both.
TEST_F(PerspektivFixture, ParallelViewsShowTheStoreysOnTheirSideOfTheCurrentOne) {
  ASSERT_TRUE(Waende({{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
  std::vector<kviobjtyp*> unten;
  geschoss->dieMauerliste->Instanzen3D(unten);
  ASSERT_FALSE(unten.empty());
  tkvEinGeschoss* oben = GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  ASSERT_NE(oben, nullptr);
  std::swap(geschoss, oben);
  ASSERT_TRUE(Waende({{0, 0}, {5, 0}, {5, 3}, {0, 3}}));
  std::swap(geschoss, oben);
  std::vector<kviobjtyp*> obere;
  oben->dieMauerliste->Instanzen3D(obere);
  tGlobaleMBDaten* daten = view->dieGlobalenMBDaten;
  daten->SetzeGeschossanzeige(1);
  tkv3DParallelMBManager vonOben(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0);
  tkv3DVonUntenMBManager vonUnten(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0);
  auto zeigt = [](tkvMBManager& m, const std::vector<kviobjtyp*>& teile) {
    const std::vector<kviobjtyp*> szene = m.Szene();
    return std::all_of(teile.begin(), teile.end(),
                       [&](kviobjtyp* i) { return std::find(szene.begin(), szene.end(), i) != szene.end(); });
  };
  auto keins = [](tkvMBManager& m, const std::vector<kviobjtyp*>& teile) {
    const std::vector<kviobjtyp*> szene = m.Szene();
    return std::none_of(teile.begin(), teile.end(),
                        [&](kviobjtyp* i) { return std::find(szene.begin(), szene.end(), i) != szene.end(); });
  };
  struct Fall {
    tkvEinGeschoss* aktuell;
    bool vonObenUnten, vonObenOben, vonUntenUnten, vonUntenOben;
  };
  const Fall faelle[] = {{geschoss, true, false, true, true}, {oben, true, true, false, true}};
  for (const Fall& f : faelle) {
    daten->WechsleGeschoss(f.aktuell);
    EXPECT_TRUE(zeigt(*M(), unten) && zeigt(*M(), obere)) << "the perspective shows every shown storey";
    EXPECT_EQ(zeigt(vonOben, unten), f.vonObenUnten);
    EXPECT_EQ(f.vonObenOben ? zeigt(vonOben, obere) : keins(vonOben, obere), true);
    EXPECT_EQ(f.vonUntenUnten ? zeigt(vonUnten, unten) : keins(vonUnten, unten), true);
    EXPECT_EQ(zeigt(vonUnten, obere), f.vonUntenOben);
  }
}

// The arrow keys move a parallel view sideways along its scroll bars; the eye never turns.
TEST_F(PerspektivFixture, AParallelViewPansAndZoomsLikeAPlan) {
  tkv3DParallelMBManager parallel(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0);
  kvworldtyp& w = Welt();
  w.eye = {2, 1, 20};
  w.lookAt = {2, 1, 0};
  M()->dieWelt->SetzeZentriertenWeltbereich(10, 7.5f);
  parallel.Fenster = view->Multifenster();
  bool geneigt = true, gedreht = true;
  const float x0 = w.lookAt.x, y0 = w.lookAt.y, auge0 = w.eye.x;
  EXPECT_FALSE(parallel.PANBerechnen(4, geneigt, gedreht)) << "handled: nothing left for the caller";
  EXPECT_FALSE(geneigt || gedreht);
  EXPECT_GT(w.lookAt.x, x0) << "a step to the right";
  EXPECT_FLOAT_EQ(w.eye.x - auge0, w.lookAt.x - x0) << "the eye moved along, it did not turn";
  EXPECT_FLOAT_EQ(w.lookAt.y, y0);
  const float breite = std::fabs(M()->dieWelt->Weltbereich.breite);
  parallel.ZoomIt({170, 140}, 0.5f);
  const float gezoomt = std::fabs(M()->dieWelt->Weltbereich.breite);
  EXPECT_TRUE(gezoomt > breite * 0.4f && gezoomt < breite * 0.6f) << "the world area halves: " << gezoomt;
  EXPECT_FLOAT_EQ(w.lookAt.x, w.eye.x) << "still straight down";
  parallel.Fenster = nullptr;
}

TEST_F(PerspektivFixture, LooksThroughACameraAndFollowsItUntilMovedAwayOrTheCameraGoes) {
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  Kameradaten k;
  k.Auge = {1, -8, 1.6f};
  k.Ziel = {1, -4, 1.6f};
  k.Distanz = 4, k.Nah = 0.3f, k.Fern = 200, k.TanHalb = 0.5f;
  auto* kamera = new tKonstKamera(liste, 1, k, "Tor");
  liste->Insert(kamera);
  EXPECT_FALSE(M()->KameraviewStartEX(false, nullptr));
  EXPECT_FALSE(M()->KameraviewStartEX(true, kamera)) << "recording needs the storyboard";
  ASSERT_TRUE(M()->KameraviewStartEX(false, kamera));
  EXPECT_EQ(M()->dieAngehangeneKamera, kamera);
  ASSERT_EQ(kamera->dieVerbundenenManager.size(), 1u);
  EXPECT_FLOAT_EQ(Welt().eye.y, -8);
  EXPECT_NEAR((Welt().umax - Welt().umin) / 2 / Welt().dist, 0.5f, 1e-5);
  std::string titel = "3D";
  M()->FensterTitelErgaenzen(titel);
  EXPECT_EQ(titel, "3D | Tor");
  // The camera edited in the plan takes the view along; the view stays attached.
  k.Auge.x = 2, k.Ziel.x = 2;
  ASSERT_TRUE(kamera->NeuesViewingMitUNDO(k));
  EXPECT_FLOAT_EQ(Welt().eye.x, 2);
  M()->KameraUeberpruefen();
  EXPECT_EQ(M()->dieAngehangeneKamera, kamera);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_FLOAT_EQ(kamera->dasLokaleViewing.Auge.x, 1);
  EXPECT_FLOAT_EQ(Welt().eye.x, 1);
  // Zooming moves the view away from the camera: it lets go.
  M()->ZoomIt({170, 140}, 0.5f);
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  EXPECT_TRUE(kamera->dieVerbundenenManager.empty());
  // A deleted camera lets go of its views.
  ASSERT_TRUE(M()->KameraviewStartEX(false, kamera));
  liste->Delete(kamera);
  delete kamera;
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  EXPECT_EQ(view->dieGlobalenMBDaten->dieKamera, nullptr);
}

TEST_F(PerspektivFixture, AFixedViewKeepsToItsRecord) {
  Kameradaten k;
  k.Auge = {3, -6, 2};
  k.Ziel = {3, -2, 2};
  k.Distanz = 4, k.TanHalb = 0.7f;
  const tV3 punkt{3, 0, 0};
  M()->FixeViewSetzen(&k, &punkt);
  EXPECT_TRUE(M()->FixeView && M()->FixerPunktGesetzt);
  EXPECT_FLOAT_EQ(Welt().eye.x, 3);
  EXPECT_FLOAT_EQ(Welt().lookAt.y, -2);
  M()->FixeViewSetzen(nullptr, nullptr);
  EXPECT_FALSE(M()->FixeView || M()->FixerPunktGesetzt);
}

}  // namespace perspektivtest
