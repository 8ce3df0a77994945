// Plan polygons cut by tessellation: what is left of one polygon after another is cut out.
#include <gtest/gtest.h>

#include "DachTestHilfen.h"

TEST(DachPolygone, CutLeavesOnlyRealCorners) {
    dachtest::MeldungenInsLog();
    // A square with a notch cut into its top edge whose bottom has a spare corner.
    const DachPolygon a = {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {0, 100, 0, 0}};
    const DachPolygon b = {{40, 80, 0, 0}, {50, 80, 0, 0}, {60, 80, 0, 0}, {60, 100, 0, 0}, {40, 100, 0, 0}};
    DachPolygon c;
    ASSERT_EQ(PolygonMinusPolygon(a, b, &c, 1e-6), 1);
    EXPECT_EQ(c.size(), 8u);
    for (const DachPolyPunkt& p : c) EXPECT_FALSE(p.x == 50 && p.y == 80);
    // A polygon that does not reach into the other gives nothing.
    const DachPolygon weit = {{200, 200, 0, 0}, {300, 200, 0, 0}, {300, 300, 0, 0}};
    EXPECT_EQ(PolygonMinusPolygon(a, weit, &c, 1e-6), 0);
}
