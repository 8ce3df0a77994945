// Moving the perspective view's camera: the viewer buttons, dragging the view with the middle
// button, the stored viewpoints and the world-axes mapping of the mouse; and the key steps of
// moving the selection.
#include <gtest/gtest.h>
#include <windows.h>

#include "Betrachterstandpunkte.h"
#include "GanzeWelt.h"
#include "PerspektivRahmen.h"
#include "kvworld.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace betrachtertest {

using perspektivrahmen::PerspektivFixture;

TEST(Tastenschritte, TheStepGrowsWithTheTimeTheKeyIsHeld) {
  struct Fall { int32_t schritte, ms, pixel; };
  const Fall faelle[] = {{0, 9000, 1}, {1, 9000, 1}, {2, 1000, 1}, {2, 1500, 1},
                         {2, 3000, 5}, {5, 6000, 10}, {3, 5000, 10}, {3, 2000, 2}};
  for (const Fall& f : faelle)
    EXPECT_EQ(TastenSchrittweite(f.schritte, f.ms), f.pixel) << f.schritte << " steps, " << f.ms << " ms";
  struct Richtung { int32_t code; POINT d; };
  const Richtung richtungen[] = {{1, {0, -3}}, {33, {0, -3}}, {6, {-3, 0}}, {35, {0, 3}},  {8, {3, 0}},
                                 {9, {-3, -3}}, {10, {3, -3}}, {11, {-3, 3}}, {12, {3, 3}}};
  for (const Richtung& r : richtungen) {
    POINT d;
    ASSERT_TRUE(TastenSchritt(r.code, 3, d)) << r.code;
    EXPECT_EQ(d.x, r.d.x) << r.code;
    EXPECT_EQ(d.y, r.d.y) << r.code;
  }
  POINT d;
  EXPECT_FALSE(TastenSchritt(13, 3, d));
  EXPECT_FALSE(TastenSchritt(0, 3, d));
}

TEST_F(PerspektivFixture, TheViewerButtonTurnsTheEyeInFramesAndEndsWithAFullPicture) {
  const tV3 ziel{Welt().lookAt.x, Welt().lookAt.y, Welt().lookAt.z};
  const float abstand = std::hypot(Welt().eye.x - ziel.x, Welt().eye.y - ziel.y);
  const int32_t vorher = M()->Renderzaehler;
  M()->StartePAN(4);
  EXPECT_TRUE(M()->Zustand & kMBPAN);
  M()->PAN(4);
  const int32_t frames = M()->Renderzaehler - vorher;
  EXPECT_EQ(frames, 2);
  M()->BeendePAN(4);
  EXPECT_FALSE(M()->Zustand & kMBPAN);
  EXPECT_EQ(M()->Renderzaehler - vorher, 3);
  // Two steps of 4.5 degrees about the target, at the same distance.
  const float winkel = std::atan2(Welt().eye.y - ziel.y, Welt().eye.x - ziel.x);
  EXPECT_NEAR(winkel, -std::acos(-1.0f) / 2 + 2 * 0.07853982f, 1e-4);
  EXPECT_NEAR(std::hypot(Welt().eye.x - ziel.x, Welt().eye.y - ziel.y), abstand, 1e-4);
  EXPECT_NEAR(Welt().lookAt.x, ziel.x, 1e-4);
  // A code that is no step draws nothing.
  bool a, b;
  EXPECT_FALSE(M()->PANBerechnen(0, a, b));
}

TEST_F(PerspektivFixture, DraggingWithTheMiddleButtonKeepsTheGrabbedPointUnderTheCursor) {
  M()->MNWInit(0, true);
  M()->ZMausGueltig = true;
  M()->SetzeZMaus();
  tV3 gegriffen;
  M()->Maus2DNach3D({100, 100}, gegriffen);
  auto nachricht = [](UINT art, int x, int y, WPARAM tasten) {
    TMessage m{};
    m.Message = art;
    m.WParam = tasten;
    m.LParam = MAKELPARAM(x, y);
    return m;
  };
  TMessage unten = nachricht(WM_MBUTTONDOWN, 100, 100, MK_MBUTTON);
  M()->WMMButtonDown(unten);
  TMessage zug = nachricht(WM_MOUSEMOVE, 140, 120, MK_MBUTTON);
  M()->WMMouseMove(zug);
  EXPECT_EQ(ViewEingabe().Mausmodus, 10);
  tV3 jetzt;
  M()->Maus2DNach3D({140, 120}, jetzt);
  EXPECT_NEAR(jetzt.x, gegriffen.x, 1e-3);
  EXPECT_NEAR(jetzt.y, gegriffen.y, 1e-3);
  EXPECT_NEAR(jetzt.z, gegriffen.z, 1e-3);
  TMessage oben = nachricht(WM_MBUTTONUP, 140, 120, 0);
  const int32_t vorher = M()->Renderzaehler;
  M()->WMMButtonUp(oben);
  EXPECT_EQ(ViewEingabe().Mausmodus, 0);
  EXPECT_FALSE(M()->Zustand & kMBPAN);
  EXPECT_GT(M()->Renderzaehler, vorher);
}

// The main window's list, holding its viewpoints as they come.
struct Liste : tBSPDropDownListBox {
  std::vector<kvworldtyp> eintraege;
  int32_t auswahl = -1;
  int32_t GetCurSel() override { return auswahl; }
  void SetCurSel(int32_t i) override { auswahl = i; }
  int32_t WeltIndex(const kvworldtyp& w, const tBereichF&) override {
    for (size_t i = 0; i < eintraege.size(); ++i)
      if (std::fabs(eintraege[i].eye.x - w.eye.x) < 5e-4f && std::fabs(eintraege[i].eye.y - w.eye.y) < 5e-4f &&
          std::fabs(eintraege[i].lookAt.x - w.lookAt.x) < 5e-4f && std::fabs(eintraege[i].lookAt.y - w.lookAt.y) < 5e-4f)
        return static_cast<int32_t>(i);
    return -1;
  }
  bool AblegenUnter(const kvworldtyp& w, const tBereichF&) override {
    eintraege.push_back(w);
    return true;
  }
  bool HoleAktBSP(kvworldtyp& w, tBereichF&) override {
    if (auswahl < 0) return false;
    w = eintraege[static_cast<size_t>(auswahl)];
    return true;
  }
  void JetztFuellen(int32_t i) override { auswahl = i; }
};

TEST_F(PerspektivFixture, AStoredViewpointShowsTheSamePartOfTheModelAfterTheOriginMoved) {
  Liste liste;
  SetzeBSPComboBox(&liste);
  BSPUrsprung() = {2, 1, 0};
  const kvworldtyp vorher = Welt();
  ASSERT_TRUE(M()->BetrachterSpeichern());
  ASSERT_EQ(liste.eintraege.size(), 1u);
  EXPECT_FLOAT_EQ(liste.eintraege[0].eye.x, vorher.eye.x - 2);
  // The view is on the stored viewpoint: the list shows it; turned away it shows none.
  M()->BSPUeberpruefen();
  EXPECT_EQ(liste.auswahl, 0);
  bool a, b;
  ASSERT_TRUE(M()->PANBerechnen(2, a, b));
  EXPECT_EQ(liste.auswahl, -1);
  // The origin moves by (3, -1): choosing the viewpoint shows the model from the moved place.
  BSPUrsprung() = {5, 0, 0};
  liste.auswahl = 0;
  M()->BSPCBSelChanged();
  EXPECT_NEAR(Welt().eye.x, vorher.eye.x + 3, 1e-4);
  EXPECT_NEAR(Welt().eye.y, vorher.eye.y - 1, 1e-4);
  EXPECT_NEAR(Welt().lookAt.x, vorher.lookAt.x + 3, 1e-4);
  EXPECT_EQ(liste.auswahl, 0);
  // Without a list nothing is stored.
  SetzeBSPComboBox(nullptr);
  BSPUrsprung() = {};
  EXPECT_FALSE(M()->BetrachterSpeichern());
}

TEST_F(PerspektivFixture, TheWorldAxesMappingKeepsThePointOnItsHeight) {
  // Looking down onto the floor at 45 degrees from 5 m away.
  Welt().eye = {0, -5, 5};
  Welt().lookAt = {0, 0, 0};
  Welt().dist = std::sqrt(50.0f);
  M()->dieWelt->ChangeWorld();
  M()->MNWInit(4, true);
  M()->Init2DNach3D({0, 0, 0.5f});
  EXPECT_TRUE(M()->LamBandNutzbar);
  EXPECT_GE(M()->LamUnten, 0.0f);
  EXPECT_LE(M()->LamOben, 1.0f);
  const POINT punkte[] = {{160, 120}, {40, 200}, {300, 30}, {160, 239}};
  for (const POINT& p : punkte) {
    tV3 w;
    M()->Maus2DNach3D(p, w);
    EXPECT_NEAR(w.z, 0.5f, 1e-3) << p.x << "," << p.y;
    // And back into the window where it came from.
    float x, y;
    M()->bpWeltnachFenster(w, x, y);
    EXPECT_NEAR(x, static_cast<float>(p.x), 1.0f) << p.x << "," << p.y;
    EXPECT_NEAR(y, static_cast<float>(p.y), 1.5f) << p.x << "," << p.y;
  }
  // A plane far above the eye crosses no part of the window: the mapping gives the mode back.
  M()->Init2DNach3D({0, 0, 80});
  EXPECT_FALSE(M()->MNWAn);
}

}  // namespace betrachtertest
