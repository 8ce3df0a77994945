// Walls seen from straight above: only their closed tops can show them, so every wall's axis
// shows the masonry while the room between them and the ground round them stay background; the
// light tops stand out clearly from the ground seen behind them. A new view's first camera shows
// the whole storey.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "PerspektivRahmen.h"
#include "Verschneider.h"

namespace wanddeckeltest {

using perspektivrahmen::PerspektivFixture;

// Brightness 0..255 of a 0x00RRGGBB colour (the eye's weights).
int Helligkeit(uint32_t f) {
  const int r = static_cast<int>(f >> 16 & 0xFF), g = static_cast<int>(f >> 8 & 0xFF), b = static_cast<int>(f & 0xFF);
  return (299 * r + 587 * g + 114 * b) / 1000;
}

TEST_F(PerspektivFixture, WallsSeenFromStraightAboveShowTheirTops) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(Waende({{0, 0}, {8, 0}, {8, 6}, {0, 6}}));
  ViewWeltDaten d = perspektivrahmen::Blick();
  d.Fern = 200;
  // The eye over the room's middle, looking down (a hair off the vertical keeps "up" defined).
  d.Auge[0] = 4, d.Auge[1] = 3, d.Auge[2] = 25;
  d.Ziel[0] = 4, d.Ziel[1] = 3.001f, d.Ziel[2] = 24;
  RECT c;
  const std::unique_ptr<viewtest::DIBBild> gerendert = Rendern(d, c);
  ASSERT_TRUE(gerendert);
  const viewtest::DIBBild& bild = *gerendert;
  const float oben = geschoss->dasNiveau(4);
  auto farbe = [&](float x, float y, float z) { return perspektivrahmen::FarbeBei(M(), bild, c, {x, y, z}); };
  auto grund = [&](float x, float y, float z) { return perspektivrahmen::HintergrundBei(M(), bild, c, {x, y, z}); };
  struct tStelle {
    float x, y;
  };
  // Along every wall's axis, corners included.
  for (const tStelle& p : {tStelle{4, 0}, tStelle{8, 3}, tStelle{4, 6}, tStelle{0, 3}, tStelle{1, 0}, tStelle{8, 5},
                           tStelle{0, 0}, tStelle{8, 6}})
    EXPECT_GE(Helligkeit(farbe(p.x, p.y, oben)) - Helligkeit(grund(p.x, p.y, oben)), 60)
        << "the top over the wall at " << p.x << ", " << p.y << " hardly stands out from the ground";
  for (const tStelle& p : {tStelle{4, 3}, tStelle{1, 1}, tStelle{7, 5}, tStelle{-1, 3}, tStelle{9, 3}})
    EXPECT_EQ(farbe(p.x, p.y, oben), grund(p.x, p.y, oben)) << "something covers " << p.x << ", " << p.y;
}

TEST_F(PerspektivFixture, LookingLevelShowsTheSkyAboveAndTheGroundBelowTheHorizon) {
  RECT c;
  const std::unique_ptr<viewtest::DIBBild> bild = Rendern(perspektivrahmen::Blick(), c);
  ASSERT_TRUE(bild);
  const uint32_t oben = bild->Farbe(c.right / 2, 2), unten = bild->Farbe(c.right / 2, c.bottom - 3);
  // The sky is blue over the eye's horizon; the ground below it is darker and not blue.
  EXPECT_GT(oben & 0xFF, oben >> 16 & 0xFF);
  EXPECT_LE(unten & 0xFF, unten >> 8 & 0xFF);
  EXPECT_GT(Helligkeit(oben), Helligkeit(unten) + 40);
}

TEST_F(PerspektivFixture, ANewViewSetsUpAFirstCameraThatShowsTheWholeStoreyOnce) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  // Sized before there was anything to show, the view still waits for its first camera.
  ASSERT_FALSE(view->KameraEingerichtet);
  ASSERT_TRUE(Waende({{0, 0}, {12, 0}, {12, 9}, {0, 9}}));
  ASSERT_TRUE(M()->GroesseundPositionAnpassen(false));
  EXPECT_TRUE(view->KameraEingerichtet);
  RECT c;
  GetClientRect(view->Multifenster()->WindowHandle, &c);
  const float oben = geschoss->dasNiveau(4);
  for (const tV2& e : {tV2{0, 0}, tV2{12, 0}, tV2{12, 9}, tV2{0, 9}})
    for (float z : {0.0f, oben}) {
      tV3 s;
      M()->dieWelt->WeltNachBildschirm({e.x, e.y, z}, s);
      EXPECT_TRUE(s.x >= 0 && s.x < c.right && s.y >= 0 && s.y < c.bottom) << e.x << " " << e.y << " " << z;
    }
  // From then on the view keeps the camera it has, however the scene grows.
  const tV3 auge{M()->dieWelt->Welt.eye.x, M()->dieWelt->Welt.eye.y, M()->dieWelt->Welt.eye.z};
  ASSERT_TRUE(Waende({{0, 0}, {40, 0}, {40, 30}, {0, 30}}));
  M()->GroesseundPositionAnpassen(false);
  EXPECT_EQ(M()->dieWelt->Welt.eye.x, auge.x);
  EXPECT_EQ(M()->dieWelt->Welt.eye.z, auge.z);
}

}  // namespace wanddeckeltest
