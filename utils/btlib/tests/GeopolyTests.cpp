// Plan polygons and axes: inside tests, offsets of convex and concave outlines, areas, axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ReportLog.h"
#include "geopoly.h"

namespace {

// A polygon that frees itself.
struct Poly {
    GEOM2_Polygon p{};
    explicit Poly(const std::vector<std::pair<double, double>>& pts) {
        GEOM2_PolygonAnlegen(static_cast<int>(pts.size()), &p);
        for (size_t i = 0; i < pts.size(); ++i) {
            p.points[i].x = pts[i].first;
            p.points[i].y = pts[i].second;
        }
    }
    Poly() { GEOM2_PolygonInitialisieren(&p); }
    ~Poly() { GEOM2_PolygonFreigeben(&p); }
};

double Area(const GEOM2_Polygon& p) {
    double s = 0;
    for (int i = 0; i < p.count; ++i) {
        const int j = (i + 1) % p.count;
        s += p.points[i].x * p.points[j].y - p.points[j].x * p.points[i].y;
    }
    return s / 2;
}

bool HasPoint(const GEOM2_Polygon& p, double x, double y) {
    for (int i = 0; i < p.count; ++i)
        if (std::fabs(p.points[i].x - x) < 1e-9 && std::fabs(p.points[i].y - y) < 1e-9) return true;
    return false;
}

}  // namespace

TEST(Geopoly, InsideOnBoundaryAndCorners) {
    Poly sq({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const double t = 1e-6;
    EXPECT_EQ(GEOM2_PunktInnerhalb(0.5, 0.5, &sq.p, t), 1);
    EXPECT_EQ(GEOM2_PunktInnerhalb(1, 0.5, &sq.p, t), 0);  // on an edge
    EXPECT_EQ(GEOM2_PunktInnerhalb(0.5, 0, &sq.p, t), 0);
    EXPECT_EQ(GEOM2_PunktInnerhalb(1, 1, &sq.p, t), 0);  // a corner
    EXPECT_EQ(GEOM2_PunktInnerhalbOderAufRand(1, 1, &sq.p, t), 1);
    EXPECT_EQ(GEOM2_PunktEchtInnerhalb(0.5, 0.5, &sq.p, t), 1);
    EXPECT_EQ(GEOM2_PunktEchtInnerhalb(1, 0.5, &sq.p, t), 0);
    EXPECT_EQ(GEOM2_PunktAufRand(0.5, 1, &sq.p, t), 1);
    EXPECT_EQ(GEOM2_PunktInnerhalb(2, 0.5, &sq.p, t), 0);
    Poly two({{0, 0}, {1, 0}});
    EXPECT_EQ(GEOM2_PunktInnerhalb(0.5, 0, &two.p, t), 0);
}

TEST(Geopoly, VertexLevelWithPointCountsOnce) {
    Poly diamond({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    // x below the top vertex: the two edges meeting there are counted once
    EXPECT_EQ(GEOM2_PunktInnerhalb(0, -0.5, &diamond.p, 1e-6), 1);
    EXPECT_EQ(GEOM2_PunktInnerhalb(0, 0.5, &diamond.p, 1e-6), 1);
    EXPECT_EQ(GEOM2_PunktInnerhalb(0, -2, &diamond.p, 1e-6), 0);
}

TEST(Geopoly, OverlapAndEdgeCrossing) {
    Poly a({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Poly b({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    Poly inner({{2, 2}, {3, 2}, {3, 3}, {2, 3}});
    Poly farAway({{20, 20}, {30, 20}, {30, 30}});
    EXPECT_EQ(GEOM2_KantenSchneidenSich(&a.p, &b.p, 1e-6), 1);
    EXPECT_EQ(GEOM2_KantenSchneidenSich(&a.p, &inner.p, 1e-6), 0);
    EXPECT_EQ(GEOM2_PolygoneUeberlappen(&a.p, &inner.p, 1e-6), 1);
    EXPECT_EQ(GEOM2_PolygoneUeberlappen(&inner.p, &a.p, 1e-6), 1);
    EXPECT_EQ(GEOM2_PolygoneUeberlappen(&a.p, &farAway.p, 1e-6), 0);
}

TEST(Geopoly, ExtentRectangleAndAreaText) {
    Poly r({{0, 0}, {300, 0}, {300, 400}, {0, 400}});
    double w, h;
    ASSERT_EQ(GEOM2_PolygonAusdehnung(&r.p, &w, &h), 1);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(GEOM2_IstAchsenparallelesRechteck(&r.p), 1);
    char text[32];
    EXPECT_NEAR(GEOM2_PolygonFlaecheText(&r.p, 0.01, 32, text), 12, 1e-12);
    EXPECT_STREQ(text, "3.00x4.00");
    Poly tri({{0, 0}, {300, 0}, {0, 400}});
    EXPECT_EQ(GEOM2_IstAchsenparallelesRechteck(&tri.p), 0);
    EXPECT_NEAR(GEOM2_PolygonFlaecheText(&tri.p, 0.01, 32, text), 6, 1e-12);
    EXPECT_STREQ(text, "6.00(..)");
    char small[8] = "keep";
    EXPECT_NEAR(GEOM2_PolygonFlaecheText(&tri.p, 0, 8, small), 60000, 1e-6);  // scale 0 counts as 1
    EXPECT_STREQ(small, "keep");
    EXPECT_EQ(GEOM2_PolygonAusdehnung(nullptr, &w, &h), 0);
}

TEST(Geopoly, OffsetSquareGrowsAndShrinks) {
    Poly sq({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    Poly out;
    int error = -1;
    GEOM2_PolygonParallelVerschieben(&sq.p, &out.p, 10, &error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(out.p.count, 4);
    EXPECT_TRUE(HasPoint(out.p, -10, -10));
    EXPECT_TRUE(HasPoint(out.p, 110, 110));
    GEOM2_PolygonParallelVerschieben(&sq.p, &out.p, -10, &error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(out.p.count, 4);
    EXPECT_TRUE(HasPoint(out.p, 10, 10));
    EXPECT_TRUE(HasPoint(out.p, 90, 90));
}

TEST(Geopoly, OffsetConcaveOutlineRemovesTheLoop) {
    // A U-shaped outline, counter-clockwise, with a slot 4 wide and 14 deep.
    Poly u({{0, 0}, {20, 0}, {20, 20}, {12, 20}, {12, 6}, {8, 6}, {8, 20}, {0, 20}});
    Poly out;
    int error = -1;
    // Shrinking by 1 keeps the slot: an 8-point outline of the right area.
    GEOM2_PolygonParallelVerschieben(&u.p, &out.p, -1, &error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(out.p.count, 8);
    EXPECT_NEAR(Area(out.p), 18 * 18 - 6 * 14, 1e-9);

    // Growing by 10 closes the slot: its offset walls turn inside out and overlap the top
    // edges. The loop goes; what remains is the grown square.
    GEOM2_PolygonParallelVerschieben(&u.p, &out.p, 10, &error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(out.p.count, 4);
    EXPECT_NEAR(Area(out.p), 40 * 40, 1e-9);
}

TEST(Geopoly, PerEdgeOffsetCarriesEdgeValues) {
    Poly sq({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (int i = 0; i < 4; ++i) {
        sq.p.points[i].offset = i + 1;
        sq.p.points[i].spare = 10 * i;
    }
    const double d[4] = {10, 0, 0, 0};  // only the bottom edge moves out
    Poly out;
    int error = -1;
    GEOM2_PolygonKantenVerschieben(&sq.p, d, &out.p, &error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(out.p.count, 4);
    EXPECT_TRUE(HasPoint(out.p, 0, -10));
    EXPECT_TRUE(HasPoint(out.p, 100, -10));
    EXPECT_TRUE(HasPoint(out.p, 100, 100));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.p.points[i].spare, 10 * (out.p.points[i].offset - 1));
}

TEST(Geopoly, AxisFromPointsAndCrossing) {
    GEOM2_Achse a{}, b{};
    const double p[2] = {0, 0}, q[2] = {10, 10}, r[2] = {0, 10}, s[2] = {10, 0};
    ASSERT_EQ(GEOM2_AchseAusZweiPunkten(p, q, &a), 1);
    EXPECT_NEAR(a.direction, 45, 1e-12);
    EXPECT_NEAR(a.length, std::sqrt(200.0), 1e-12);
    ASSERT_EQ(GEOM2_AchseAusZweiPunkten(r, s, &b), 1);
    double x[2];
    ASSERT_EQ(GEOM2_SchnittpunktZweierAchsen(&a, &b, x), 1);
    EXPECT_NEAR(x[0], 5, 1e-9);
    EXPECT_NEAR(x[1], 5, 1e-9);
    const double on[2] = {5, 5}, off[2] = {5, 6};
    EXPECT_EQ(GEOM2_IstPunktAufAchse(on, &a, 1e-6), 1);
    EXPECT_EQ(GEOM2_IstPunktAufAchse(off, &a, 1e-6), 0);
    EXPECT_EQ(GEOM2_AchseAusZweiPunkten(p, p, &a), 0);
}

TEST(Geopoly, SingleAxisAcrossPolygonWithMitredEnds) {
    // A parallelogram whose left and right edges lean by 45 degrees.
    Poly par({{0, 0}, {100, 0}, {110, 10}, {10, 10}});
    GEOM2_Achse axis{};
    ASSERT_EQ(GEOM2_SetzeAchseImPolygon(0, 5, 0, &par.p, 2, &axis), 1);
    EXPECT_NEAR(axis.x, 5, 1e-9);
    EXPECT_NEAR(axis.y, 5, 1e-9);
    EXPECT_NEAR(axis.length, 100, 1e-9);
    EXPECT_NEAR(axis.direction, 0, 1e-9);
    // cut lines run at 45 degrees; the cut angle is 90 + 0 - 45 or its opposite orientation
    EXPECT_NEAR(std::fmod(axis.cutStart + 360, 180), 45, 1e-6);
    EXPECT_NEAR(std::fmod(axis.cutEnd + 360, 180), 45, 1e-6);
    GEOM2_Achse miss{};
    EXPECT_EQ(GEOM2_SetzeAchseImPolygon(0, 50, 0, &par.p, 2, &miss), 0);
    EXPECT_EQ(miss.length, 0);
    ASSERT_EQ(GEOM2_SetzeAchseImPolygonEinfach(50, 5, 180, &par.p, 2, &axis), 1);
    EXPECT_NEAR(axis.direction, 180, 1e-9);
    EXPECT_NEAR(axis.x, 105, 1e-9);
}

TEST(Geopoly, AxesAcrossOutlineWithOpening) {
    Poly outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    Poly opening({{40, 10}, {60, 10}, {60, 40}, {40, 40}});
    GEOM2_Polygon* polys[2] = {&outline.p, &opening.p};
    int count = 0;
    GEOM2_Achse* axes = static_cast<GEOM2_Achse*>(std::malloc(sizeof(GEOM2_Achse)));
    GEOM2_SetzeAchsenImPolygonMitOeffnungen(-10, 25, 0, 2, polys, 4, 1, &count, &axes);
    ASSERT_EQ(count, 2);
    EXPECT_NEAR(axes[0].x, 0, 1e-9);
    EXPECT_NEAR(axes[0].length, 40, 1e-9);
    EXPECT_NEAR(axes[0].direction, 0, 1e-9);
    EXPECT_NEAR(axes[1].x, 60, 1e-9);
    EXPECT_NEAR(axes[1].length, 40, 1e-9);
    EXPECT_NEAR(axes[1].direction, 0, 1e-9);
    for (int i = 0; i < 2; ++i) {  // every end meets an edge square to the axis
        EXPECT_NEAR(std::fmod(axes[i].cutStart + 360, 180), 0, 1e-9);
        EXPECT_NEAR(std::fmod(axes[i].cutEnd + 360, 180), 0, 1e-9);
    }
    // a ray that misses adds nothing
    GEOM2_SetzeAchsenImPolygonMitOeffnungen(-10, 80, 0, 2, polys, 2, 2, &count, &axes);
    EXPECT_EQ(count, 2);
    std::free(axes);

    NewReports();
    GEOM2_Achse* none = nullptr;
    GEOM2_SetzeAchsenImPolygonMitOeffnungen(-10, 25, 0, 2, polys, 4, 0, &count, &none);
    EXPECT_NE(NewReports().find("keine Achsen!"), std::string::npos);
    EXPECT_EQ(count, 2);
}
