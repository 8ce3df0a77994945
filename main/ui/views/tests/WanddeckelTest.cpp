// Walls seen from straight above: only their closed tops can show them, so every wall's axis
// shows the masonry while the room between them and the ground round them stay background.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "PerspektivRahmen.h"
#include "Verschneider.h"

namespace wanddeckeltest {

using perspektivrahmen::PerspektivFixture;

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
  const uint32_t himmel = bild.Farbe(1, 1);
  const float oben = geschoss->dasNiveau(4);
  auto farbe = [&](float x, float y, float z) { return perspektivrahmen::FarbeBei(M(), bild, c, {x, y, z}); };
  struct tStelle {
    float x, y;
  };
  // Along every wall's axis, corners included.
  for (const tStelle& p : {tStelle{4, 0}, tStelle{8, 3}, tStelle{4, 6}, tStelle{0, 3}, tStelle{1, 0}, tStelle{8, 5},
                           tStelle{0, 0}, tStelle{8, 6}})
    EXPECT_NE(farbe(p.x, p.y, oben), himmel) << "no top over the wall at " << p.x << ", " << p.y;
  for (const tStelle& p : {tStelle{4, 3}, tStelle{1, 1}, tStelle{7, 5}, tStelle{-1, 3}, tStelle{9, 3}})
    EXPECT_EQ(farbe(p.x, p.y, oben), himmel) << "something covers " << p.x << ", " << p.y;
}

}  // namespace wanddeckeltest
