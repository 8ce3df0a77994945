// Plan polygons cut by tessellation: what is left of one polygon after another is cut out.
#include <gtest/gtest.h>

#include <cmath>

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

// Corners on a straight run of either polygon do not keep the cut from closing; they are dropped
// from the result, which keeps the notch's corners and the outline's real ones.
TEST(DachPolygone, CutAcrossStraightRunCorners) {
    dachtest::MeldungenInsLog();
    struct Fall {
        const char* name;
        DachPolygon a, b;
        size_t ecken;
        double flaeche;
    };
    const DachPolygon kerbe = {{40, 80, 0, 0}, {60, 80, 0, 0}, {60, 100, 0, 0}, {40, 100, 0, 0}};
    const Fall faelle[] = {
        {"spare corner on the bottom of the outline",
         {{0, 0, 0, 0}, {50, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {0, 100, 0, 0}}, kerbe, 8, 10000 - 400},
        {"spare corner on the cut edge of the outline",
         {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {70, 100, 0, 0}, {0, 100, 0, 0}}, kerbe, 8, 10000 - 400},
        {"spare corner of the outline inside the cut",
         {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {50, 100, 0, 0}, {0, 100, 0, 0}}, kerbe, 8, 10000 - 400},
        {"spare corner of the outline on the cut's corner",
         {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {60, 100, 0, 0}, {0, 100, 0, 0}}, kerbe, 8, 10000 - 400},
        {"spare corner of the outline first",
         {{50, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}}, kerbe, 8, 10000 - 400},
        {"spare corners on both",
         {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 50, 0, 0}, {100, 100, 0, 0}, {0, 100, 0, 0}},
         {{40, 80, 0, 0}, {50, 80, 0, 0}, {60, 80, 0, 0}, {60, 100, 0, 0}, {40, 100, 0, 0}}, 8, 10000 - 400},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DachPolygon c;
        ASSERT_EQ(PolygonMinusPolygon(f.a, f.b, &c, 1e-6), 1);
        EXPECT_EQ(c.size(), f.ecken);
        double doppelt = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            const DachPolyPunkt& p = c[i];
            const DachPolyPunkt& q = c[(i + 1) % c.size()];
            doppelt += p.x * q.y - q.x * p.y;
        }
        EXPECT_NEAR(std::fabs(doppelt) / 2, f.flaeche, 1e-3);
    }
}

TEST(DachPolygone, SegmentInPolygon) {
    const DachPolygon quadrat = {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 100, 0, 0}, {0, 100, 0, 0}};
    struct Fall {
        const char* name;
        DachPolyPunkt a, b;
        bool drin;
    };
    const Fall faelle[] = {
        {"inside", {10, 10, 0, 0}, {20, 20, 0, 0}, true},
        {"one end inside", {50, 50, 0, 0}, {150, 50, 0, 0}, true},
        {"cutting a corner, both ends and the middle outside", {-10, 95, 0, 0}, {200, 130, 0, 0}, true},
        {"on an edge", {100, 20, 0, 0}, {100, 80, 0, 0}, true},
        {"beside", {150, 0, 0, 0}, {150, 100, 0, 0}, false},
        {"pointing at a corner from outside", {150, 150, 0, 0}, {120, 120, 0, 0}, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(StreckeImPolygon(f.a, f.b, quadrat), f.drin) << f.name;
}
