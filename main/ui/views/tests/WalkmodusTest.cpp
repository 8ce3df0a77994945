// Walking: the cursor zones, speeds with the key modifiers, and collisions with walls.
#include <gtest/gtest.h>

#include "Walkmodus.h"

#include <cmath>

namespace walktest {

TEST(WalkCursor, ZonesOfTheWindow) {
  struct Fall {
    int x, y;
    uint16_t cursor;
  };
  // 400 x 400: columns split at 150 and 250, rows at 200 and 300.
  const Fall faelle[] = {{200, 250, 256}, {200, 100, 257}, {200, 350, 258}, {50, 350, 259},  {350, 350, 260},
                         {50, 250, 261},  {350, 250, 262}, {50, 100, 263},  {350, 100, 264}};
  for (const Fall& f : faelle) {
    uint16_t c = 0;
    float vor = 1, dreh = 1;
    EXPECT_TRUE(BerechneWalkCursor(f.x, f.y, 400, 400, c, vor, dreh));
    EXPECT_EQ(c, f.cursor) << f.x << "," << f.y;
  }
  uint16_t c = 0;
  float vor = 1, dreh = 1;
  EXPECT_TRUE(BerechneWalkCursor(200, 250, 400, 400, c, vor, dreh));
  EXPECT_EQ(vor, 0);
  EXPECT_EQ(dreh, 0);
  // At the top edge the forward value is the square of 1; left of the middle the turn is positive.
  EXPECT_TRUE(BerechneWalkCursor(0, 0, 400, 400, c, vor, dreh));
  EXPECT_FLOAT_EQ(vor, 1);
  EXPECT_FLOAT_EQ(dreh, 1);
  EXPECT_FALSE(BerechneWalkCursor(-1, 10, 400, 400, c, vor, dreh));
  EXPECT_EQ(c, 256);
}

TEST(WalkSchritt, StandingStillDoesNotMove) {
  tWalkparameter w;
  w.Cursor = 256;
  tV3 auge{1, 2, 1.7f}, ziel{};
  WalkSchritt(w, auge, ziel, 5, 0.5f, false, false);
  EXPECT_FLOAT_EQ(auge.x, 1);
  EXPECT_FLOAT_EQ(auge.y, 2);
  EXPECT_NEAR(ziel.x, 6, 1e-5);   // the target lies the distance ahead along the azimuth 0
}

TEST(WalkSchritt, AltAndShiftWalkSixteenTimesAndTurnFourTimesFaster) {
  // One step of 0.1 s with half the stick: the eye's way forward, or the turn.
  struct Ergebnis {
    float weg, azimut;
  };
  auto schritt = [](uint16_t cursor, bool alt, bool shift) {
    tWalkparameter w;
    w.Cursor = cursor;
    w.Vor = w.Dreh = 0.5f;
    tV3 auge{}, ziel{};
    WalkSchritt(w, auge, ziel, 5, 0.1f, alt, shift);
    return Ergebnis{auge.x, w.Azimut};
  };
  EXPECT_NEAR(schritt(257, true, true).weg, 16 * schritt(257, false, false).weg, 1e-5);
  EXPECT_NEAR(schritt(257, false, false).weg, WalkRate(2.0f, 0.2f, 0.5f) * 0.1f, 1e-6);
  EXPECT_NEAR(schritt(261, true, true).azimut, 4 * schritt(261, false, false).azimut, 1e-6);
  // A long pause counts as one second at most.
  tWalkparameter w;
  w.Cursor = 257;
  w.Vor = 1;
  tV3 auge{}, ziel{};
  WalkSchritt(w, auge, ziel, 5, 7.0f, false, false);
  EXPECT_NEAR(auge.x, 2.0f, 1e-5);
}

TEST(WalkSchritt, TheInputDevicesAxesMoveTurnAndShowTheirCursor) {
  struct Fall {
    float achsen[6];
    uint16_t cursor;
    tV3 auge;   // after 0.1 s from the origin looking along +x
  };
  const float v = WalkRate(2.0f, 0.2f, 1) * 0.1f, hoch = WalkRate(1.0f, 0.1f, 1) * 0.1f;
  const Fall faelle[] = {
      {{0, 0, -1, 0, 0, 0}, 257, {v, 0, 0}},      // pushed forward
      {{0, 0, 1, 0, 0, 0}, 258, {-v, 0, 0}},      // pulled back
      {{-1, 0, 0, 0, 0, 0}, 259, {0, v, 0}},      // to the left
      {{1, 0, 0, 0, 0, 0}, 260, {0, -v, 0}},      // to the right
      {{0, 0.5f, 0, 0, 0, 0}, 0xFFFF, {0, 0, hoch}},
      {{0, 0, 0, 0, 1, 0}, 261, {0, 0, 0}},       // turning only
      {{0, 0, -1, 0, -1, 0}, 264, {}},            // turning and moving
      {{0, 0, 0, 0, 0, 0}, 0xFFFF, {0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    tWalkparameter w;
    tV3 auge{}, ziel{};
    const tRaummausSchritt s = WalkSchrittRaummaus(w, auge, ziel, 5, f.achsen, 0.1f, false, false);
    EXPECT_EQ(w.Cursor, f.cursor) << f.cursor;
    if (f.cursor == 264) continue;
    EXPECT_NEAR(auge.x, f.auge.x, 1e-5) << f.cursor;
    EXPECT_NEAR(auge.y, f.auge.y, 1e-5) << f.cursor;
    EXPECT_NEAR(auge.z, f.auge.z, 1e-5) << f.cursor;
    EXPECT_EQ(s.Gedreht, f.achsen[4] != 0);
    EXPECT_EQ(s.Geneigt, f.achsen[1] != 0);
  }
  // Turning by the full axis for 0.1 s: 2 x 30 degrees per second; a long pause counts 0.4 s.
  tWalkparameter w;
  tV3 auge{}, ziel{};
  const float drehen[6] = {0, 0, 0, 0, 1, 0};
  WalkSchrittRaummaus(w, auge, ziel, 5, drehen, 0.1f, false, false);
  EXPECT_NEAR(w.Azimut, 2 * 0.1f * 0.5235988f, 1e-6);
  WalkSchrittRaummaus(w, auge, ziel, 5, drehen, 3.0f, false, false);
  EXPECT_NEAR(w.Azimut, 2 * 0.5f * 0.5235988f, 1e-6);
  EXPECT_NEAR(ziel.x, 5 * std::cos(w.Azimut), 1e-5);
}

// A wall along x = 2 from y = -5 to 5 with a door from y = -0.5 to 0.5 of height 2.
std::vector<tWalkWand> Waende(float tuerhoehe) {
  tWalkWand w;
  w.a = {2, -5};
  w.b = {2, 5};
  w.Oeffnungen.push_back({4.5f, 5.5f, 0, tuerhoehe});
  return {w};
}

TEST(WalkKollision, StopsShortOfTheWallAndSlides) {
  tV2 k;
  // Straight at the wall away from the door: stops 0.025 before it.
  ASSERT_TRUE(WalkKollision({1.5f, 3}, {2.5f, 3}, 1.6f, Waende(2), k));
  EXPECT_NEAR(2.5f + k.x, 2 - 0.025f, 1e-5);
  EXPECT_NEAR(k.y, 0, 1e-5);
  // At an angle the eye is pulled back along its path to 0.025 before the wall, then slides
  // along the wall by a third of the way it lost, at most 0.25.
  ASSERT_TRUE(WalkKollision({1.5f, 2}, {2.5f, 4}, 1.6f, Waende(2), k));
  const float g = (0.5f * std::sqrt(5.0f) - 0.025f) / std::sqrt(5.0f);
  EXPECT_NEAR(2.5f + k.x, 1.5f + g, 1e-5);
  EXPECT_NEAR(4 + k.y, 2 + 2 * g + 0.25f, 1e-5);
  // Not reaching the wall: no collision.
  EXPECT_FALSE(WalkKollision({1.0f, 3}, {1.9f, 3}, 1.6f, Waende(2), k));
  EXPECT_FALSE(WalkKollision({1.0f, 3}, {1.0f, 3}, 1.6f, Waende(2), k));
}

TEST(WalkKollision, PassesADoorTallerThanTheEye) {
  tV2 k;
  EXPECT_FALSE(WalkKollision({1.5f, 0}, {2.5f, 0}, 1.6f, Waende(2.0f), k));
  // The door is lower than the eye: the wall stops it.
  EXPECT_TRUE(WalkKollision({1.5f, 0}, {2.5f, 0}, 1.6f, Waende(1.4f), k));
}

TEST(WalkCursor, TheJoystickTurnsAndWalksOutsideItsDeadZone) {
  struct Fall { float x, y; bool k1, k2; uint16_t cursor; float vor, dreh; };
  const Fall faelle[] = {
      {0.5f, 0.5f, false, false, 256, 0, 0},              // the middle
      {0.54f, 0.46f, false, false, 256, 0, 0},            // inside the dead zone
      {0.5f, 0.1f, false, false, 257, 1.8f * 1.8f * 0.16f, 0},   // pushed: forward
      {0.9f, 0.5f, false, false, 262, 0, -(2.5f * 2.5f * 0.16f)},  // right: turns right
      {0.1f, 0.9f, false, false, 263, -(1.8f * 1.8f * 0.16f), 2.5f * 2.5f * 0.16f},
      {0.5f, 0.5f, true, false, 257, 0, 0},               // a button held: standing, not stopped
      {0.1f, 0.1f, false, true, 261, 0, 2.5f * 2.5f * 0.16f},
  };
  for (const Fall& f : faelle) {
    uint16_t cursor = 0;
    float vor = 9, dreh = 9;
    EXPECT_EQ(BerechneWalkCursorJoystick(f.x, f.y, f.k1, f.k2, cursor, vor, dreh), f.cursor != 256) << f.x << "," << f.y;
    EXPECT_EQ(cursor, f.cursor) << f.x << "," << f.y;
    EXPECT_NEAR(vor, f.vor, 1e-5) << f.x << "," << f.y;
    EXPECT_NEAR(dreh, f.dreh, 1e-5) << f.x << "," << f.y;
  }
}

TEST(WalkSchritt, TheJoystickButtonsLiftTiltOrShowAll) {
  struct Fall {
    const char* was;
    float y;
    bool k1, k2;
    tJoystickKnopf ergebnis;
    float augeZ, elevation;
  };
  // The eye at height 1.6 looks level along +x at distance 2; half a second per step.
  const Fall faelle[] = {
      {"both buttons: show all", 0.3f, true, true, tJoystickKnopf::AllesZeigen, 1.6f, 0},
      {"button 1 lifts eye and target", 0.25f, true, false, tJoystickKnopf::Gehoben, 1.85f, 0},
      {"button 1 in the dead zone", 0.04f, true, false, tJoystickKnopf::Keiner, 1.6f, 0},
      {"button 2 tilts at 30 degrees a second", -0.5f, false, true, tJoystickKnopf::Geneigt, 1.6f, -0.1308997f},
      {"no button", 0.4f, false, false, tJoystickKnopf::Keiner, 1.6f, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    tWalkparameter w;
    w.Cursor = 257;
    tV3 auge{0, 0, 1.6f}, ziel{2, 0, 1.6f};
    EXPECT_EQ(WalkJoystickKnoepfe(w, auge, ziel, 2, 0.5f, f.y, f.k1, f.k2), f.ergebnis);
    EXPECT_EQ(w.Cursor, f.ergebnis == tJoystickKnopf::AllesZeigen ? 256 : 257);
    EXPECT_NEAR(auge.z, f.augeZ, 1e-5f);
    EXPECT_NEAR(w.Elevation, f.elevation, 1e-5f);
    // The target stays at the view distance in the direction of view.
    EXPECT_NEAR(ziel.x - auge.x, 2 * std::cos(f.elevation), 1e-4f);
    EXPECT_NEAR(ziel.z - auge.z, 2 * std::sin(f.elevation), 1e-4f);
  }
  // Tilting stops just short of looking straight up.
  tWalkparameter w;
  w.Elevation = 1.5f;
  tV3 auge{0, 0, 1.6f}, ziel{};
  WalkJoystickKnoepfe(w, auge, ziel, 2, 1, 0.5f, false, true);
  EXPECT_FLOAT_EQ(w.Elevation, kWalkMaxElevation);
}

// A slope rising 0.1 per metre from x 0 to 10; no terrain elsewhere.
bool Hang(const tV2& p, float& hoehe) {
  if (p.x < 0 || p.x > 10) return false;
  hoehe = 0.1f * p.x;
  return true;
}

TEST(WalkSchritt, TheEyeKeepsItsHeightAboveTheTerrain) {
  const tTerrainHoehe alt = TerrainHoeheSetzen(&Hang);
  float abstand = 0;
  tV3 auge{2, 0, 1.7f}, ziel{4, 0, 1.7f};
  EXPECT_FALSE(TerrainNachfuehren(false, abstand, auge, ziel, false)) << "following switched off";
  // The first step notes 1.5 above the terrain, later ones keep it.
  ASSERT_TRUE(TerrainNachfuehren(false, abstand, auge, ziel, true));
  EXPECT_FLOAT_EQ(abstand, 1.5f);
  EXPECT_FLOAT_EQ(auge.z, 1.7f);
  auge.x = 5, ziel.x = 7;
  ASSERT_TRUE(TerrainNachfuehren(true, abstand, auge, ziel, true));
  EXPECT_FLOAT_EQ(auge.z, 2.0f);
  EXPECT_FLOAT_EQ(ziel.z, 2.0f);
  // Beside the terrain following ends and the eye stays.
  auge.x = 20;
  EXPECT_FALSE(TerrainNachfuehren(true, abstand, auge, ziel, true));
  EXPECT_FLOAT_EQ(auge.z, 2.0f);
  TerrainHoeheSetzen(nullptr);
  auge.x = 5;
  EXPECT_FALSE(TerrainNachfuehren(true, abstand, auge, ziel, true)) << "no terrain installed";
  TerrainHoeheSetzen(alt);
}

}  // namespace walktest

TEST(WalkGeraeusch, TheStepsCursorIsHeardACollisionHasItsOwnSoundNoCursorStopsIt) {
  struct Fall {
    uint16_t cursor;
    bool kollidiert;
    int32_t art;
  };
  for (const Fall& f : {Fall{0xFFFF, false, -1}, Fall{0xFFFF, true, -1}, Fall{256, false, 256}, Fall{261, false, 261},
                        Fall{261, true, kGeraeuschKollision}}) {
    tWalkparameter w;
    w.Cursor = f.cursor;
    w.Kollidiert = f.kollidiert;
    EXPECT_EQ(WalkGeraeuschArt(w), f.art) << f.cursor << " " << f.kollidiert;
  }
  EXPECT_EQ(kGeraeuschKollision, 265);
}
