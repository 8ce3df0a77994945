// Scroll axes over the large world, framing, zoom limits, the depth range of vertical views,
// camera steps, falling and moving as far as possible.
#include <gtest/gtest.h>

#include "MBManager.h"
#include "Planbereich.h"

#include <cmath>
#include <vector>

namespace {

TEST(Scrollachse, EightHundredPixelsOverTwoThousand) {
  tScrollAchse a;
  ScrollachseFuellen(a, 1000.0f, 2000.0f, 800, 1.0f, false);
  EXPECT_EQ(a.Gesamt, 2064);
  EXPECT_EQ(a.Spanne, 1264);
  EXPECT_EQ(a.Schritt, 16);
  EXPECT_EQ(a.Bereich, 79);
  EXPECT_EQ(a.Seiteneinheiten, 50);
  // The position is on the unit grid; its pixels plus the remainder give the exact offset back.
  EXPECT_EQ(a.Position, std::lround((1000.0 + 32 - 400) / 16));
  EXPECT_NEAR(ScrollpositionInPixel(a, a.Position, false) + a.Rest, 1000.0f, 1e-3);
}

TEST(Scrollachse, VerticalPositionZeroIsTheTop) {
  tScrollAchse v;
  const float hoehe = 2000.0f;
  // The view's lower edge at the very top of the large world (less one window).
  ScrollachseFuellen(v, hoehe - 800 + 32 - 0, hoehe, 800, 1.0f, true);
  EXPECT_EQ(v.Position, v.Bereich - std::lround((hoehe - 800 + 64 - 400) / 16.0));
  tScrollAchse oben;
  ScrollachseFuellen(oben, hoehe, hoehe, 800, 1.0f, true);
  tScrollAchse unten;
  ScrollachseFuellen(unten, 0, hoehe, 800, 1.0f, true);
  EXPECT_LT(oben.Position, unten.Position);
}

TEST(Scrollachse, PanCodes) {
  struct Fall { int32_t code; bool horizontal; int32_t schritt; };
  const Fall faelle[] = {{1, false, -1}, {2, true, -1}, {3, false, 1}, {4, true, 1}, {5, false, -1}, {6, true, -1},
                         {7, false, 1},  {8, true, 1},  {13, false, -1}, {14, false, 1}, {9, false, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    tScrollAchse h, v;
    h.Bereich = v.Bereich = 10;
    h.Position = v.Position = 5;
    bool horizontal = !f.horizontal;
    int32_t neu = 0, alt = 0;
    EXPECT_EQ(ScrollschrittFuerCode(h, v, f.code, true, horizontal, neu, alt), f.schritt != 0);
    EXPECT_EQ(horizontal, f.horizontal);
    EXPECT_EQ(alt, 5);
    EXPECT_EQ(neu, 5 + f.schritt);
    EXPECT_EQ((f.horizontal ? h : v).Position, neu);
  }
  tScrollAchse h, v;
  v.Bereich = 10;
  bool horizontal;
  int32_t neu, alt;
  EXPECT_FALSE(ScrollschrittFuerCode(h, v, 13, true, horizontal, neu, alt));  // limited at 0
  EXPECT_EQ(v.Position, 0);
  EXPECT_TRUE(ScrollschrittFuerCode(h, v, 13, false, horizontal, neu, alt));
  EXPECT_EQ(v.Position, -1);
  EXPECT_FALSE(ScrollschrittFuerCode(h, v, 0, false, horizontal, neu, alt));
}

TEST(AllesZeigen, SmallObjectFramedWithFivePercentInTheWindowsProportions) {
  tV2 mitte;
  float b, h;
  const tBereichF grosseWelt{-40, -40, 80, 80};
  AllesZeigenRahmen({1, 2, 0}, {3, 3, 1}, false, grosseWelt, 4.0f, 3.0f, mitte, b, h);
  EXPECT_FLOAT_EQ(mitte.x, 2.0f);
  EXPECT_FLOAT_EQ(mitte.y, 2.5f);
  // Box 2 x 1 grown to 2.2 x 1.1; it is wider than the 4 : 3 window: its width stays.
  EXPECT_FLOAT_EQ(b, 2.2f);
  EXPECT_FLOAT_EQ(h, 3.0f * 2.2f / 4.0f);
  AllesZeigenRahmen({0, 0, 0}, {1, 1, 0}, false, grosseWelt, 4.0f, 3.0f, mitte, b, h);
  EXPECT_FLOAT_EQ(b, 4.0f * 1.1f / 3.0f);
  EXPECT_FLOAT_EQ(h, 1.1f);
}

TEST(AllesZeigen, LayoutDisplayWidensSymmetricallyBeyondTheLargeWorld) {
  tV2 mitte;
  float b, h;
  AllesZeigenRahmen({-10, -1, 0}, {60, 1, 0}, true, {-40, -40, 80, 80}, 1.0f, 1.0f, mitte, b, h);
  EXPECT_FLOAT_EQ(mitte.x, 0.0f);  // the overshoot is taken to both sides
  EXPECT_GT(b, 80.0f);
}

TEST(Tiefenbereich, EmptyModelSeenFromAbove) {
  const tTiefenbereich t = TiefenbereichBerechnen(nullptr, nullptr, true, 3.0f);
  EXPECT_FLOAT_EQ(t.Auge, 10.0f);
  EXPECT_FLOAT_EQ(t.Ziel, 2.0f);
  EXPECT_FLOAT_EQ(t.Distanz, 8.0f);
  EXPECT_FLOAT_EQ(t.Nah, 4.5f);
  EXPECT_FLOAT_EQ(t.Fern, 11.5f);
  const tTiefenbereich u = TiefenbereichBerechnen(nullptr, nullptr, false, 3.0f);
  EXPECT_FLOAT_EQ(u.Auge, -5.0f);
  EXPECT_FLOAT_EQ(u.Nah, 3.5f);  // the near side is the bottom
}

TEST(Tiefenbereich, ABoxRaisesTheTop) {
  const tV3 mi{0, 0, 0}, ma{1, 1, 8};
  const tTiefenbereich t = TiefenbereichBerechnen(&mi, &ma, true, 3.0f);
  EXPECT_FLOAT_EQ(t.Auge, 14.0f);  // top 12, + 2
  EXPECT_FLOAT_EQ(t.Ziel, 5.5f);   // (12 + -1) / 2
}

TEST(Kamerasschritte, TiltStopsAtEightyNineDegrees) {
  tV3 ziel{0, 0, 0}, auge{10, 0, 0};
  bool gedreht, geneigt;
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(BetrachterDrehenSchritt(ziel, auge, 1, 0.1f, gedreht, geneigt));
  EXPECT_TRUE(geneigt);
  EXPECT_NEAR(std::asin(auge.z / 10.0f), 1.553343f, 1e-4);
  EXPECT_GT(auge.x, 0.0f);
}

TEST(Kamerasschritte, EyeAboutTargetOrTargetAboutEye) {
  bool gedreht, geneigt;
  tV3 ziel{0, 0, 0}, auge{10, 0, 0};
  ASSERT_TRUE(BetrachterDrehenSchritt(ziel, auge, 4, 0.5f, gedreht, geneigt));
  EXPECT_FLOAT_EQ(ziel.x, 0.0f);  // direction 4: the eye moves, the target stays
  EXPECT_NEAR(std::atan2(auge.y, auge.x), 0.5f, 1e-5);
  EXPECT_FALSE(geneigt);
  tV3 z2{0, 0, 0}, a2{10, 0, 0};
  ASSERT_TRUE(BetrachterDrehenSchritt(z2, a2, 36, 0.5f, gedreht, geneigt));
  EXPECT_FLOAT_EQ(a2.x, 10.0f);  // direction 36: the target turns about the eye
  EXPECT_NEAR(std::hypot(z2.x - 10, z2.y), 10.0f, 1e-4);
  EXPECT_FALSE(BetrachterDrehenSchritt(z2, a2, 5, 0.5f, gedreht, geneigt));
  EXPECT_FALSE(gedreht);
}

TEST(Kamerasschritte, StepForwardKeepsTheHeightAndTheOffset) {
  tV3 ziel{0, 0, 1}, auge{0, -10, 3};
  ASSERT_TRUE(BetrachterSchrittVorZurueck(ziel, auge, 14, 1.0f));
  EXPECT_NEAR(ziel.y, -0.2f, 1e-6);  // towards the eye's side: the line from target to eye
  EXPECT_FLOAT_EQ(ziel.z, 1.0f);
  EXPECT_NEAR(auge.y - ziel.y, -10.0f, 1e-5);
  EXPECT_FALSE(BetrachterSchrittVorZurueck(ziel, auge, 12, 1.0f));
}

TEST(Kamerasschritte, WalkCursorKinds) {
  for (int c = 255; c <= 266; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(WalkcursorDreht(c), c >= 261 && c <= 264);
    EXPECT_EQ(WalkcursorGeht(c), (c >= 257 && c <= 260) || c == 263 || c == 264);
  }
}

TEST(Tastenschritt, LengthGrowsWithTheTimeHeld) {
  EXPECT_EQ(TastenschrittPixel(0, 9000), 1);
  EXPECT_EQ(TastenschrittPixel(1, 9000), 1);
  EXPECT_EQ(TastenschrittPixel(2, 1000), 1);
  EXPECT_EQ(TastenschrittPixel(2, 3000), 5);
  EXPECT_EQ(TastenschrittPixel(2, 6000), 10);
}

// ---- falling ------------------------------------------------------------------------------------

TEST(Fallen, StepByHeight) {
  EXPECT_FLOAT_EQ(FallSchritt(0.1f), -0.025f);
  EXPECT_FLOAT_EQ(FallSchritt(4.0f), -0.2f);
  EXPECT_FLOAT_EQ(FallSchritt(0.01f), -0.005f);
}

TEST(Fallen, FreeFallTravelsTheWholeDistance) {
  float z = 1.0f;
  const float gefallen = Fallen(1.0f, FallSchritt(0.4f), [&z](float dz) { z += dz; }, [] { return false; });
  EXPECT_NEAR(gefallen, 1.0f, 1e-5);
  EXPECT_NEAR(z, 0.0f, 1e-5);
}

TEST(Fallen, AnObstacleHalvesTheStepUntilItRestsClose) {
  float z = 1.0f;
  const float hindernis = 0.4337f;
  Fallen(5.0f, -0.2f, [&z](float dz) { z += dz; }, [&z, hindernis] { return z < hindernis; });
  EXPECT_GE(z, hindernis);
  EXPECT_LE(z - hindernis, 0.00125f);
}

TEST(SoweitWieMoeglich, BisectsToTheLastFreeTestedPoint) {
  tV3 pos{0, 0, 0};
  std::vector<float> getestet;
  int32_t tests = 0;
  const tV3 ende = SoweitWieMoeglichSuchen(
      {1, 0, 0}, {0, 0, 0}, 6, 0.01f, [&pos](const tV3& d) { pos.x += d.x; },
      [&pos, &getestet] {
        getestet.push_back(pos.x);
        return pos.x > 0.6f;
      },
      &tests);
  EXPECT_EQ(tests, 7);
  const std::vector<float> erwartet{0.5f, 0.75f, 0.625f, 0.5625f, 0.59375f, 0.609375f, 0.6015625f};
  ASSERT_EQ(getestet.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) EXPECT_FLOAT_EQ(getestet[i], erwartet[i]);
  EXPECT_FLOAT_EQ(ende.x, 0.59375f);
  EXPECT_FLOAT_EQ(pos.x, 0.59375f);  // the bodies stand where the answer says
}

TEST(SoweitWieMoeglich, EveryTestCollidingEndsAtTheStart) {
  tV3 pos{2, 0, 0};
  const tV3 ende = SoweitWieMoeglichSuchen({3, 0, 0}, {2, 0, 0}, 6, 0.01f, [&pos](const tV3& d) { pos.x += d.x; },
                                           [] { return true; });
  EXPECT_NEAR(ende.x, 2.0f, 1e-6);
  EXPECT_NEAR(pos.x, 2.0f, 1e-6);
}

}  // namespace
