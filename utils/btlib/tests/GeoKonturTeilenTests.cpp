// Splitting 3D contours by a plane (through the polygon clipper).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

namespace {

CGeoKontur3D K3GeoKonturTeilen(std::initializer_list<std::array<double, 3>> pts, bool closed = true) {
    CGeoKontur3D k(closed);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt3D(p[0], p[1], p[2]));
    return k;
}

CGeoEbene PlaneGeoKonturTeilen(CGeoPunkt3D a, CGeoPunkt3D b, CGeoPunkt3D c) {
    CGeoEbene e;
    e.AusDreiPunkten(a, b, c);
    return e;
}

CGeoEbene PlaneXGeoKonturTeilen(double x0) { return PlaneGeoKonturTeilen({x0, 0, 0}, {x0, 1, 0}, {x0, 0, 1}); }

}  // namespace

TEST(GeoKonturOperationen, SplitByAPlaneLiftsPiecesOntoTheContourPlane) {
    // A square on the sloped plane z = x / 10, split by the vertical plane x = 5.
    CGeoKontur3D k = K3GeoKonturTeilen({{0, 0, 0}, {10, 0, 1}, {10, 10, 1}, {0, 10, 0}});
    std::vector<CGeoKontur3D> weitere(3);
    ASSERT_TRUE(k.AnEbeneTeilen(PlaneXGeoKonturTeilen(5), 1, weitere));
    EXPECT_TRUE(weitere.empty());
    CGeoPunkt3D mn, mx;
    ASSERT_TRUE(k.Umquader(mn, mx));
    EXPECT_NEAR(mn.x, 0, 1e-9);
    EXPECT_NEAR(mx.x, 5, 1e-9);  // the lower side (flag 1) is kept
    EXPECT_NEAR(mx.y - mn.y, 10, 1e-9);
    for (const CGeoPunkt3D& p : k.points) EXPECT_NEAR(p.z, p.x / 10, 1e-9);

    CGeoKontur3D other = K3GeoKonturTeilen({{0, 0, 0}, {10, 0, 1}, {10, 10, 1}, {0, 10, 0}});
    ASSERT_TRUE(other.AnEbeneTeilen(PlaneXGeoKonturTeilen(5), 0, weitere));
    ASSERT_TRUE(other.Umquader(mn, mx));
    EXPECT_NEAR(mn.x, 5, 1e-9);
    EXPECT_NEAR(mx.x, 10, 1e-9);

    CGeoKontur3D away = K3GeoKonturTeilen({{0, 0, 0}, {10, 0, 1}, {10, 10, 1}, {0, 10, 0}});
    EXPECT_TRUE(away.AnEbeneTeilen(PlaneXGeoKonturTeilen(50), 1, weitere));  // all on the kept side
    EXPECT_EQ(away.Anzahl(), 4);
    CGeoKontur3D upright = K3GeoKonturTeilen({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    EXPECT_FALSE(upright.AnEbeneTeilen(PlaneXGeoKonturTeilen(5), 1, weitere));  // its own plane is vertical
}

namespace {

double PlanArea(const CGeoKontur3D& k) {
    double s = 0;
    for (int i = 0; i < k.Anzahl(); ++i) {
        const CGeoPunkt3D &a = k.points[i], &b = k.points[(i + 1) % k.Anzahl()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

}  // namespace

TEST(GeoKonturOperationen, SplitOfAUGivesTwoPieces) {
    // A flat U with its arms up, listed from the top of its left arm. The plane y = 10 crosses
    // the left side first and the right side second; the strip to the right of that crossing
    // line (the base) is cut away and the two arms remain, the second as a further contour.
    CGeoKontur3D u = K3GeoKonturTeilen({{8, 20, 0}, {0, 20, 0}, {0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {12, 20, 0}, {12, 6, 0},
                         {8, 6, 0}});
    const CGeoEbene y10 = PlaneGeoKonturTeilen({0, 10, 0}, {0, 10, 1}, {1, 10, 0});
    std::vector<CGeoKontur3D> weitere;
    ASSERT_TRUE(u.AnEbeneTeilen(y10, 1, weitere));
    ASSERT_EQ(weitere.size(), 1u);
    EXPECT_TRUE(weitere[0].closed);
    EXPECT_NEAR(PlanArea(u), 80, 1e-6);
    EXPECT_NEAR(PlanArea(weitere[0]), 80, 1e-6);
    CGeoPunkt3D mn, mx;
    for (const CGeoKontur3D* piece : {&u, &weitere[0]}) {
        ASSERT_TRUE(piece->Umquader(mn, mx));
        EXPECT_NEAR(mn.y, 10, 1e-9);
        EXPECT_NEAR(mx.y, 20, 1e-9);
    }
}
