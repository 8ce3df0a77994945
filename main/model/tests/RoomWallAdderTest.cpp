// The collector of room faces: contours and points as the engine's room builder takes them.
#include <gtest/gtest.h>

#include "RoomWallAdder.h"

namespace roomwalladder_test {

// The collector: repeated points and a closing point equal to the first are dropped, trailing
// contours too small to hold area are not handed over, and a reveal depth gets its extra reach.
TEST(RoomWallAdder, CollectsContoursAsTheEngineTakesThem) {
    tkvRoomWallAdder a(1, 2);
    a.EinfacheWand({0, 0}, {2, 0}, 0, 1, 0, 0, 1, 1);
    a.PunktHinzufuegen({0, 0, 0, 0, 0});   // repeats the first point: closing drops it
    a.StarteNeueKontur(-1, 5, kvRoomConNoFirstSide, 0.2f);
    a.PunktHinzufuegen({1, 0, 0.5f, 0, 0});
    a.PunktHinzufuegen({1, 0, 0.5f, 0, 0});
    a.StarteNeueKontur(-1, 0, 0, -0.2f);
    a.KonturAbschliessen();
    ASSERT_EQ(a.AnzahlKonturen(), 3);
    EXPECT_EQ(a.Kontur(0).pntCnt, 4);
    EXPECT_EQ(a.Kontur(1).pntCnt, 1);
    EXPECT_EQ(a.Kontur(1).openingValue, 5);
    EXPECT_EQ(a.Kontur(1).flags, kvRoomConNoFirstSide);
    EXPECT_NEAR(a.Kontur(1).depth, 0.203f, 1e-6);
    EXPECT_NEAR(a.Kontur(2).depth, -0.203f, 1e-6);
    EXPECT_EQ(a.AnzahlPunkte(), 5);
    // The rectangle's texture runs along the plan line and down from the top.
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 2);
    EXPECT_FLOAT_EQ(a.Punkt(0).v, 1);
    EXPECT_FLOAT_EQ(a.Punkt(3).v, 0);
    // No room is open: the hand-over fails and the collector is empty again.
    EXPECT_FALSE(a.AddRealRoomWall(0, {1, 0}, false, 0, 1));
    EXPECT_EQ(a.AnzahlKonturen(), 1);
    EXPECT_EQ(a.AnzahlPunkte(), 0);
}

}  // namespace roomwalladder_test
