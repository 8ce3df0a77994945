// Spline smoothing: the interpolating cubic spline and the clamped B-spline.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

namespace {

CGeoKontur2D KGeoSpline(std::initializer_list<std::pair<double, double>> pts, bool closed = false) {
    CGeoKontur2D k(closed);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt2D(p.first, p.second));
    return k;
}

bool OnGrid(double v) { return std::fabs(v - GeoRunden(v)) < 1e-12; }

}  // namespace

TEST(GeoSpline2D, PassesThroughEveryPointOnTheGrid) {
    const CGeoKontur2D k = KGeoSpline({{0, 0}, {10, 5}, {20, 0}, {30, 8}});
    CGeoKontur2D out;
    k.Glaetten(0, out);
    // every control point appears, interior ones twice in succession (end of one span, start of the next)
    for (int i = 0; i < k.Anzahl(); ++i) EXPECT_TRUE(out.HatPunkt(k.points[i])) << i;
    EXPECT_TRUE(out.points.front().IstGleich(k.points.front()));
    EXPECT_TRUE(out.points.back().IstGleich(k.points.back()));
    int doubled = 0;
    for (int i = 0; i + 1 < out.Anzahl(); ++i)
        if (out.points[i].IstGleich(out.points[i + 1])) {
            ++doubled;
            EXPECT_TRUE(k.HatPunkt(out.points[i]));
        }
    EXPECT_EQ(doubled, 2);
    // sample counts: 2 * max(|trunc dx|, |trunc dy|) + 1 per span
    EXPECT_EQ(out.Anzahl(), 21 + 21 + 21);
    for (const CGeoPunkt2D& p : out.points) {
        EXPECT_TRUE(OnGrid(p.x) && OnGrid(p.y));
        EXPECT_EQ(p.tag, 0);
    }
}

TEST(GeoSpline2D, CollinearPointsStayOnTheirLine) {
    const CGeoKontur2D k = KGeoSpline({{0, 0}, {3, 3}, {10, 10}});
    CGeoKontur2D out;
    k.Glaetten(0, out);
    ASSERT_GT(out.Anzahl(), 3);
    for (const CGeoPunkt2D& p : out.points) EXPECT_NEAR(p.x, p.y, 2e-5);
}

TEST(GeoSpline2D, SpacingThinsSamplesKeepingTheEnds) {
    const CGeoKontur2D k = KGeoSpline({{0, 0}, {50, 20}, {100, 0}});
    CGeoKontur2D out;
    k.Glaetten(10, out);
    ASSERT_GE(out.Anzahl(), 3);
    EXPECT_TRUE(out.points.front().IstGleich(k.points.front()));
    EXPECT_TRUE(out.points.back().IstGleich(k.points.back()));
    for (int i = 1; i + 1 < out.Anzahl(); ++i) EXPECT_GE(out.points[i].Abstand(out.points[i - 1]), 10 - 1e-9);
}

TEST(GeoSpline2D, ShortAndClosedContours) {
    const CGeoKontur2D two = KGeoSpline({{0, 0}, {5, 5}});
    CGeoKontur2D out = KGeoSpline({{9, 9}});
    two.Glaetten(0, out);
    ASSERT_EQ(out.Anzahl(), 2);
    EXPECT_EQ(out.points[1].x, 5);
    const CGeoKontur2D ring = KGeoSpline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    ring.Glaetten(0, out);
    EXPECT_TRUE(out.points.back().IstGleich(ring.points.front()));  // the ring is closed explicitly
    CGeoKontur2D none;
    CGeoKontur2D().Glaetten(0, none);
    EXPECT_EQ(none.Anzahl(), 0);
}

TEST(GeoSpline2D, GlaettenBisExtendsToTheEndPoint) {
    const CGeoKontur2D k = KGeoSpline({{0, 0}, {10, 5}});
    CGeoKontur2D out;
    k.GlaettenBis(0, out, 20.0f, 0.0f);
    ASSERT_GT(out.Anzahl(), 3);
    EXPECT_TRUE(out.points.back().IstGleich(CGeoPunkt2D(20, 0)));
    EXPECT_TRUE(out.HatPunkt(CGeoPunkt2D(10, 5)));
    k.GlaettenBis(0, out, 10.000001f, 5.0f);  // already there: nothing
    EXPECT_EQ(out.Anzahl(), 0);
}

TEST(GeoBSpline, KnotsBasisAndEnds) {
    int t[8];
    EXPECT_EQ(BSplineKnoten(t, 4, 3), 8);
    const int expected[8] = {0, 0, 0, 1, 2, 3, 3, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t[i], expected[i]);
    // the basis functions sum to 1 inside the range
    for (double u : {0.0, 0.5, 1.25, 2.9}) {
        double sum = 0;
        for (int i = 0; i <= 4; ++i) sum += BSplineBasis(i, 3, t, u);
        EXPECT_NEAR(sum, 1, 1e-12) << u;
    }
    const CGeoPunkt3D c[5] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}, {0, 20, 4}};
    CGeoPunkt3D p[7];
    BSplineAbtasten(c, 4, t, 3, p, 7);
    EXPECT_TRUE(p[0].IstGleich(c[0]));
    EXPECT_TRUE(p[6].IstGleich(c[4]));
    EXPECT_EQ(p[3].tag, 0);
}

TEST(GeoBSpline, SmoothingA3DContour) {
    CGeoKontur3D k(false);
    k.PunktAnhaengen(CGeoPunkt3D(0, 0, 0));
    k.PunktAnhaengen(CGeoPunkt3D(10, 0, 0));
    k.PunktAnhaengen(CGeoPunkt3D(10, 10, 0));
    CGeoKontur3D out(true);
    k.Glaetten(1, out);
    EXPECT_EQ(out.Anzahl(), 20);
    EXPECT_TRUE(out.closed);  // the flag stays
    EXPECT_TRUE(out.points.front().IstGleich(k.points.front()));
    EXPECT_TRUE(out.points.back().IstGleich(k.points.back()));
    CGeoKontur3D two(false);
    two.PunktAnhaengen(CGeoPunkt3D(0, 0, 0));
    two.PunktAnhaengen(CGeoPunkt3D(1, 0, 0));
    two.Glaetten(1, out);
    EXPECT_EQ(out.Anzahl(), 0);
}
