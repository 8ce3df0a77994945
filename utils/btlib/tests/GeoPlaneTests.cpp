// Plan-geometry helpers: crossings, distances, orientation, thinning, offsets and loop removal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geo.h"

TEST(GeoPlane, LineCrossings) {
    double x, y;
    // vertical with horizontal: x of the vertical, y of the horizontal
    ASSERT_EQ(SchnittpunktZweierGeraden(3, -5, 3, 5, -10, 7, 10, 7, &x, &y, 1e-6), 1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(SchnittpunktZweierGeraden(0, 0, 0, 1, 5, 0, 5, 1, &x, &y, 1e-6), 0);  // two verticals
    EXPECT_EQ(SchnittpunktZweierGeraden(0, 0, 1, 0, 0, 1, 1, 1, &x, &y, 1e-6), 0);  // two horizontals
    ASSERT_EQ(SchnittpunktZweierGeraden(0, 0, 2, 2, 0, 2, 2, 0, &x, &y, 1e-6), 1);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
}

TEST(GeoPlane, DistancesAndOnSegment) {
    EXPECT_DOUBLE_EQ(AbstandPunktGerade(0, 0, 10, 0, 5, 2), 2);    // left is positive
    EXPECT_DOUBLE_EQ(AbstandPunktGerade(0, 0, 10, 0, 5, -2), -2);
    EXPECT_DOUBLE_EQ(AbstandPunktGerade(1, 1, 1, 1, 4, 5), 5);     // coincident line points
    EXPECT_DOUBLE_EQ(AbstandPunktGerade(1, 1, 1, 1, -2, -3), 5);
    EXPECT_EQ(IstPunktAufStrecke(10.0005, 0, 0, 0, 10, 0, 0.001), 1);
    EXPECT_EQ(IstPunktAufStrecke(10.002, 0, 0, 0, 10, 0, 0.001), 0);
    EXPECT_EQ(IstPunktAufStrecke(5, 0.0005, 0, 0, 10, 0, -0.001), 1);  // tolerance by magnitude
    double fx, fy, d;
    int within;
    LotpunktAufStrecke(5, 5, 0, 0, 10, 0, 1e-6, &fx, &fy, &d, &within);
    EXPECT_EQ(fx, 5);
    EXPECT_EQ(fy, 0);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(within, 1);
    LotpunktAufStrecke(5, 5, 2, 3, 2, 3, 1e-6, &fx, &fy, &d, &within);
    EXPECT_EQ(fx, 2);
    EXPECT_EQ(fy, 3);
    EXPECT_EQ(within, 0);
    EXPECT_EQ(d, 0);
}

TEST(GeoPlane, SmallHelpers) {
    double x1, y1, x2, y2;
    ASSERT_EQ(StreckeParallelVerschieben(0, 0, 10, 0, 2, 1e-6, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(y1, -2);  // to the right of the direction
    EXPECT_EQ(y2, -2);
    EXPECT_EQ(StreckeParallelVerschieben(0, 0, 0, 0, 2, 0, &x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(StreckeParallelVerschieben(0, 0, 1, 0, 2, 5, &x1, &y1, &x2, &y2), 0);
    EXPECT_NEAR(WinkelAusKomponenten(-1, 0), 1.5 * kGeoPi, 1e-15);
    EXPECT_EQ(WinkelAusKomponenten(0, 1), 0);
    EXPECT_EQ(PunkteVerschieden(0, 0, 5e-7, 0), 0);
    EXPECT_EQ(PunkteVerschieden(0, 0, 2e-6, 0), 1);
    double xy[2] = {1, 0};
    PunkteDrehen(xy, 1, 90);
    EXPECT_EQ(xy[0], 0);
    EXPECT_EQ(xy[1], 1);
    const double p[2] = {0, 0}, q[2] = {3, 4};
    EXPECT_EQ(AbstandZweierPunkte(p, q), 5);
    EXPECT_DOUBLE_EQ(RichtungZweierPunkte(p, q), std::atan2(4, 3));
}

TEST(GeoPlane, OrientationAndReversal) {
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};  // counter-clockwise
    EXPECT_EQ(PolygonIstImUhrzeigersinn(x, y, 4), 0);
    EXPECT_EQ(PolygonUmlaufsinnSetzen(0, x, y, 4), 0);
    EXPECT_EQ(PolygonUmlaufsinnSetzen(1, x, y, 4), 1);  // reverse mode reverses anyway
    const double ex[4] = {0, 0, 1, 1}, ey[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    EXPECT_EQ(PolygonIstImUhrzeigersinn(x, y, 4), 1);
    EXPECT_EQ(PolygonUmlaufsinnSetzen(0, x, y, 4), 1);  // clockwise gets turned
    EXPECT_EQ(PolygonIstImUhrzeigersinn(x, y, 4), 0);
    // a closing duplicate stays last
    double cx[5] = {0, 0, 1, 1, 0}, cy[5] = {0, 1, 1, 0, 0};
    EXPECT_EQ(PolygonUmlaufsinnSetzen(0, cx, cy, 5), 1);
    const double rx[5] = {0, 1, 1, 0, 0}, ry[5] = {0, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cx[i], rx[i]);
        EXPECT_EQ(cy[i], ry[i]);
    }
}

TEST(GeoPlane, ThinningDropsMidpointAndClosingDuplicate) {
    double x[6] = {0, 1, 2, 2, 0, 0}, y[6] = {0, 0, 0, 2, 2, 0};
    int n = 6;
    PolygonPunkteAusduennen(x, y, &n, 1e-6);
    ASSERT_EQ(n, 4);
    const double ex[4] = {0, 2, 2, 0}, ey[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    double mx[6] = {0, 1, 2, 2, 0, 0}, my[6] = {0, 0, 0, 2, 2, 0};
    int flags[6];
    PolygonPunkteMarkieren(mx, my, flags, 6, 1e-6);
    const int ef[6] = {1, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(flags[i], ef[i]) << i;
    EXPECT_EQ(mx[1], 1);  // marking moves nothing
}

TEST(GeoPlane, SegmentPositions) {
    EXPECT_EQ(StreckenLageBestimmen(0, 0, 10, 0, 5, -5, 5, 5, 1e-6), 1);
    EXPECT_EQ(StreckenLageBestimmen(0, 0, 10, 0, 10, 0, 10, 5, 1e-6), 0);  // common end point
    EXPECT_EQ(StreckenLageBestimmen(0, 0, 10, 0, 5, 0, 15, 0, 1e-6), 2);
    EXPECT_EQ(StreckenLageBestimmen(0, 0, 10, 0, 5, 1, 15, 1, 1e-6), -1);
    EXPECT_EQ(StreckenLageBestimmen(0, 0, 10, 0, 20, -5, 20, 5, 1e-6), 0);
}

namespace {

std::vector<int> Kept(const int* flags, int n) {
    std::vector<int> kept;
    for (int i = 0; i < n; ++i)
        if (flags[i] == 1) kept.push_back(i);
    return kept;
}

}  // namespace

TEST(GeoPlane, LoopRemovalOnConcaveOffset) {
    // The outline of a U shrunk too far: its two inner corners cross and leave a loop
    // (points 2..5 turn the wrong way). The loop's points are dropped and the crossing joins.
    double x[8] = {0, 10, 10, 4, 4, 6, 6, 0};
    double y[8] = {0, 0, 10, 10, -2, -2, 10, 10};
    int flags[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    int error = -1;
    PolygonSchleifenEntfernen(x, y, flags, 8, 1e-6, &error);
    EXPECT_EQ(error, 0);
    const std::vector<int> kept = Kept(flags, 8);
    // segment 0 (0,0)-(10,0) is crossed by segment 3 (4,10)-(4,-2) at (4,0)
    ASSERT_GE(kept.size(), 3u);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[3], 1);
    EXPECT_DOUBLE_EQ(x[3], 4);
    EXPECT_DOUBLE_EQ(y[3], 0);
}

TEST(GeoPlane, LoopRemovalLeavesSimplePolygonAndShortPolylines) {
    double x[5] = {0, 10, 10, 5, 0}, y[5] = {0, 0, 10, 15, 10};
    int flags[5] = {1, 0, 0, 0, 0};
    int error = -1;
    PolygonSchleifenEntfernen(x, y, flags, 5, 1e-6, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Kept(flags, 5).size(), 5u);

    double px[3] = {0, 10, 10}, py[3] = {0, 0, 10};
    int pflags[3] = {7, 7, 7};
    PolylinieSchleifenEntfernen(px, py, pflags, 3, 1e-6, &error);
    EXPECT_EQ(error, 0);
    for (int f : pflags) EXPECT_EQ(f, 7);  // fewer than four points: nothing changes
    EXPECT_EQ(px[2], 10);
}

TEST(GeoPlane, LoopRemovalOfPolylineKeepsItsEnds) {
    // An offset polyline whose middle leg turned inside out: legs 0 and 2 cross.
    double x[5] = {0, 10, 8, 8, 8}, y[5] = {0, 0, 2, -5, -10};
    int flags[5] = {1, 1, 1, 1, 1};
    int error = -1;
    PolylinieSchleifenEntfernen(x, y, flags, 5, 1e-6, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 1);
    EXPECT_DOUBLE_EQ(x[2], 8);  // point 2 moved to the crossing (8, 0)
    EXPECT_DOUBLE_EQ(y[2], 0);
    EXPECT_EQ(flags[4], 1);
}

TEST(GeoPlane, OffsetPolylineLengthensAndFollowsSlope) {
    const double pts[6] = {0, 0, 0, 100, 0, 50};
    double out[6];
    ASSERT_EQ(geo_offset_polyline_3d(5, 1, 10, 20, 2, pts, out), 1);
    EXPECT_NEAR(out[0], -10, 1e-12);
    EXPECT_NEAR(out[1], -5, 1e-12);
    EXPECT_NEAR(out[2], 1 - 5, 1e-12);  // z follows the slope backwards
    EXPECT_NEAR(out[3], 120, 1e-12);
    EXPECT_NEAR(out[4], -5, 1e-12);
    EXPECT_NEAR(out[5], 51 + 10, 1e-12);
    EXPECT_NEAR(std::hypot(out[3] - out[0], out[4] - out[1]), 130, 1e-12);
}

TEST(GeoPlane, OffsetPolylineJointsAndFailures) {
    const double pts[9] = {0, 0, 0, 10, 0, 0, 10, 10, 0};  // left turn; offset right is outside
    double out[9];
    ASSERT_EQ(geo_offset_polyline_3d(1, 0, 0, 0, 3, pts, out), 1);
    EXPECT_NEAR(out[0], 0, 1e-12);
    EXPECT_NEAR(out[1], -1, 1e-12);
    EXPECT_NEAR(out[3], 11, 1e-12);
    EXPECT_NEAR(out[4], -1, 1e-12);
    EXPECT_NEAR(out[6], 11, 1e-12);
    EXPECT_NEAR(out[7], 10, 1e-12);
    EXPECT_EQ(geo_offset_polyline_3d(1, 0, 0, 0, 1, pts, out), 0);
    EXPECT_EQ(geo_offset_polyline_3d(1, 0, 0, 0, 3, nullptr, out), 0);
    const double straight[9] = {0, 0, 0, 10, 0, 0, 20, 0, 0};
    ASSERT_EQ(geo_offset_polyline_3d(2, 0, 0, 0, 3, straight, out), 1);
    EXPECT_NEAR(out[3], 10, 1e-12);  // parallel joint: the end of the first offset segment
    EXPECT_NEAR(out[4], -2, 1e-12);
    double moved[3];
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 10};
    geo_move_along_line(a, b, 5, moved);
    EXPECT_NEAR(moved[0], 3, 1e-12);
    EXPECT_NEAR(moved[2], 10, 1e-12);
    geo_move_along_line(a, a, 5, moved);  // no direction: stays
    EXPECT_EQ(moved[0], 0);
}
