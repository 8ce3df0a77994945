// Where an opening goes in a wall of a traced 5 x 4 m rectangle: its position along the axis,
// the segments of the two long faces it fits into (fully, or partly with retries half the
// width to either side), and the side flag that tells which face looks outwards.
#include <gtest/gtest.h>

#include "Segment.h"
#include "Testgeschoss.h"
#include "Urmauer.h"
#include "Wand.h"

namespace oeffnungsplatz_test {

struct Oeffnungsplatz : ::testing::Test {
    tTestgeschoss t{3};
    void SetUp() override {
        if (!WandVerschneider()) {
            GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        }
    }
    // The walls drawn counter-clockwise: face 0 (right of the axis) looks outwards.
    tkvUrmauer* Suedwand() {
        EXPECT_TRUE(t.Rechteck(5, 4));
        return t.liste->Mauer(0);
    }
};

TEST_F(Oeffnungsplatz, FullAndPartialFits) {
    tkvUrmauer* m = Suedwand();
    // Face 2 (inside) spans the axis from 0.12 to 4.88, face 0 (outside) from -0.12 to 5.12.
    struct tFall {
        float x, breite;
        bool seg0, seg2;
    };
    const tFall voll[] = {
        {2.5f, 1.0f, true, true},
        {0.5f, 1.0f, true, false},    // reaches past the inner face's end
        {4.7f, 0.6f, true, false},
        {-0.5f, 0.2f, false, false},  // beyond both faces
    };
    for (const tFall& f : voll) {
        SCOPED_TRACE(f.x);
        tkvSegment *s0 = nullptr, *s2 = nullptr;
        float position = 0;
        uint8_t seite = 9;
        m->BerechneFOTParameter({f.x, 0}, s2, f.breite, s0, position, seite);
        EXPECT_FLOAT_EQ(position, f.x);
        EXPECT_EQ(s0 != nullptr, f.seg0);
        EXPECT_EQ(s2 != nullptr, f.seg2);
        EXPECT_EQ(seite, 1);
        if (s0) {
            EXPECT_EQ(s0->dieWand->dieSeite, 0);
        }
        if (s2) {
            EXPECT_EQ(s2->dieWand->dieSeite, 2);
        }
    }
    // A window 1.2 wide searches with 0.15; at -0.3 neither face takes it, half the width further
    // on (0.3) both do. The position stays the clicked one.
    tkvSegment *s0 = nullptr, *s2 = nullptr;
    float position = 0;
    uint8_t seite = 9;
    m->BerechneFOTParameterEX({-0.3f, 0}, s2, 1.2f, 1.2f / 8, s0, position, seite);
    EXPECT_NE(s0, nullptr);
    EXPECT_NE(s2, nullptr);
    EXPECT_FLOAT_EQ(position, -0.3f);
    // Partly at 0.5 where the full width does not fit.
    m->BerechneFOTParameterEX({0.5f, 0}, s2, 1.0f, 1.0f / 8, s0, position, seite);
    EXPECT_NE(s2, nullptr);
    // Face 0 at the middle of the axis, face 2 at the point.
    float mitte = 0;
    m->BerechneFOTParameterEX2({1, 0}, 0.1f, s2, s0, position, mitte, seite);
    EXPECT_FLOAT_EQ(position, 1.0f);
    EXPECT_FLOAT_EQ(mitte, 2.5f);
    EXPECT_NE(s0, nullptr);
    EXPECT_NE(s2, nullptr);
    // A click outside the wall's quadrilateral fits nowhere.
    EXPECT_TRUE(m->kannFTWLEinfuegenOhneAndere({2.5f, 0}, 1.0f));
    EXPECT_FALSE(m->kannFTWLEinfuegenOhneAndere({2.5f, 0.5f}, 1.0f));
}

// Walls drawn clockwise have face 2 on the outside: the side flag turns 0.
TEST_F(Oeffnungsplatz, SideFlagFollowsTheOuterFace) {
    const float p[5][2] = {{0, 0}, {0, 4}, {5, 4}, {5, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.liste->AddOneWall(t.Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1])));
    tkvUrmauer* m = t.liste->Mauer(3);   // (5, 0) -> (0, 0)
    tkvSegment *s0 = nullptr, *s2 = nullptr;
    float position = 0;
    uint8_t seite = 9;
    m->BerechneFOTParameter({2.5f, 0}, s2, 1.0f, s0, position, seite);
    ASSERT_NE(s0, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_FLOAT_EQ(position, 2.5f);
    EXPECT_EQ(seite, 0);
}

}  // namespace oeffnungsplatz_test
