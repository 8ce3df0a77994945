// 3D contours, 4x4 matrices, planes and the contour operations (cut, split, extend, tidy).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

namespace {

CGeoKontur3D K3(std::initializer_list<std::array<double, 3>> pts, bool closed = true) {
    CGeoKontur3D k(closed);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt3D(p[0], p[1], p[2]));
    return k;
}

void ExpectPointsGeoKontur3D(const CGeoKontur3D& k, std::initializer_list<std::array<double, 3>> pts) {
    ASSERT_EQ(k.Anzahl(), static_cast<int>(pts.size()));
    int i = 0;
    for (const auto& p : pts) {
        EXPECT_NEAR(k.points[i].x, p[0], 1e-9) << i;
        EXPECT_NEAR(k.points[i].y, p[1], 1e-9) << i;
        EXPECT_NEAR(k.points[i].z, p[2], 1e-9) << i;
        ++i;
    }
}

CGeoEbene Plane(CGeoPunkt3D a, CGeoPunkt3D b, CGeoPunkt3D c) {
    CGeoEbene e;
    e.AusDreiPunkten(a, b, c);
    return e;
}

// The vertical plane x = x0 with normal (1, 0, 0).
CGeoEbene PlaneX(double x0) { return Plane({x0, 0, 0}, {x0, 1, 0}, {x0, 0, 1}); }

const CGeoKontur3D kSquare = K3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});

}  // namespace

TEST(GeoKontur3D, ContainerAndMeasures) {
    CGeoKontur3D k = K3({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 12}}, false);
    EXPECT_EQ(k.Laenge(), 19);
    k.closed = true;
    EXPECT_EQ(k.Laenge(), 32);
    CGeoKontur3D tri = K3({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    CGeoStrecke3D s;
    ASSERT_TRUE(tri.Kante(3, s));
    EXPECT_EQ(s.a.x, 0);
    EXPECT_EQ(s.b.x, 1);
    try {
        tri.Punkt(3);
        ADD_FAILURE() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Index out of Range!");
    }
    CGeoPunkt3D mn, mx;
    EXPECT_FALSE(CGeoKontur3D().Umquader(mn, mx));
    ASSERT_TRUE(k.Umquader(mn, mx));
    EXPECT_EQ(mx.z, 12);
    CGeoKontur3D dup = kSquare;
    dup.PunktAnhaengen(CGeoPunkt3D(0, 0, 0));
    EXPECT_TRUE(dup.HatDoppeltePunkte());
    EXPECT_FALSE(kSquare.HatDoppeltePunkte());
    EXPECT_TRUE(kSquare.IstKonvex());
}

TEST(GeoKontur3D, TransformWithRowAndColumnTranslations) {
    CGeoMatrix44 m;
    m.Verschiebung(1.0, 2.0, 3.0);
    CGeoKontur3D k = kSquare;
    k.Transformieren(m);  // offsets in the fourth row: nothing moves
    ExpectPointsGeoKontur3D(k, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    m.Einheit();
    m.m[0][3] = 1;
    m.m[1][3] = 2;
    m.m[2][3] = 3;
    k.Transformieren(m);
    EXPECT_EQ(k.points[1].x, 11);
    EXPECT_EQ(k.points[1].z, 3);
}

TEST(GeoMatrix44, BuildersAndProducts) {
    CGeoMatrix44 m;
    m.Verschiebung(1.0, 2.0, 3.0);
    CGeoVektor4 out;
    MatrixMalVektor(m, CGeoVektor4{{0, 0, 0, 1}}, out);  // the offsets are not in column 3
    EXPECT_EQ(out.v[0], 0);
    EXPECT_EQ(out.v[3], 1);
    MatrixMalVektor(m, CGeoVektor4{{1, 1, 1, 1}}, out);  // only the fourth component sees them
    EXPECT_EQ(out.v[0], 1);
    EXPECT_EQ(out.v[2], 1);
    EXPECT_EQ(out.v[3], 7);
    m.DrehungZ(90.0);
    MatrixMalVektor(m, Homogen(CGeoPunkt3D(1, 0, 0)), out);
    EXPECT_NEAR(out.v[0], 0, 1e-12);
    EXPECT_NEAR(out.v[1], 1, 1e-12);
    EXPECT_EQ(out.v[3], 1);
    CGeoMatrix44 a, b, r;
    a.Skalierung(2.0f, 3.0f, 4.0f);
    b.DrehungX(0.5f, true);
    Matrix44Produkt(a, b, r);
    EXPECT_NEAR(r.m[1][1], 3 * std::cos(0.5), 1e-12);
    Matrix44Produkt(r, a, r);  // into an operand
    EXPECT_NEAR(r.m[0][0], 4, 1e-12);
    float f[16];
    MatrixNachFloat(a, f);
    EXPECT_EQ(f[5], 3.0f);
    CGeoMatrix44 rounded;
    rounded.Verschiebung(0.1234567f, 0.0f, 0.0f);
    EXPECT_NEAR(rounded.m[3][0], 0.12346, 1e-12);
    rounded.DrehungY(90.0);
    EXPECT_NEAR(rounded.m[0][2], -1, 1e-12);
}

TEST(GeoMatrix44, TextureMapping) {
    tDlgTextureProps props{};
    props.xRepeat = 0;
    props.yRepeat = 2;
    props.shiftU = 1;
    props.shiftV = 4;
    CGeoMatrix44 m;
    m.TexturAbbildung(props);
    EXPECT_EQ(props.xRepeat, 1.0f);  // the zero scale is replaced in the record itself
    float u = 3, v = 6;
    m.TexturKoordinaten(u, v, false, false);
    EXPECT_FLOAT_EQ(u, 2);
    EXPECT_FLOAT_EQ(v, 1);
    CGeoMatrix44 id;
    id.Einheit();
    u = 2;
    v = 3;
    id.TexturKoordinaten(u, v, true, true);
    EXPECT_FLOAT_EQ(u, -2);
    EXPECT_FLOAT_EQ(v, -3);
}

TEST(GeoEbene, HeightsDistancesAndVerticality) {
    const CGeoEbene flat = Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(flat.normale.z, 1);
    EXPECT_EQ(flat.HoeheBei(5, 7), 0);
    EXPECT_FALSE(flat.IstSenkrecht(0));
    const CGeoEbene wall = Plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(wall.HoeheBei(3, 4), 0);
    EXPECT_TRUE(wall.IstSenkrecht(0));
    const CGeoEbene none = Plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(none.HoeheBei(1, 1), 0);
    EXPECT_EQ(none.Abstand(CGeoPunkt3D(5, 5, 9)), 0);
    CGeoPunkt3D p;
    EXPECT_FALSE(none.SchnittMitStrecke(CGeoStrecke3D({0, 0, -1}, {0, 0, 1}), p));
    double ny = 7, nx = 7, r = 7;
    none.Neigungen(&ny, &nx, &r);
    EXPECT_EQ(ny, 7);
    EXPECT_EQ(r, 7);

    double nd, t;
    ASSERT_TRUE(flat.SchnittMitStrecke(CGeoStrecke3D({0, 0, -1}, {0, 0, 1}), p, nd, t));
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(t, 0.5);
    EXPECT_FALSE(flat.SchnittMitStrecke(CGeoStrecke3D({0, 0, 1}, {5, 0, 1}), p));  // parallel
    EXPECT_DOUBLE_EQ(flat.Abstand(CGeoPunkt3D(1, 1, -3)), -3);
    EXPECT_TRUE(flat.EnthaeltPunkt(CGeoPunkt3D(4, 4, 0.000001)));

    const CGeoEbene ramp = Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 1});  // rises by 1 per y
    EXPECT_NEAR(ramp.HoeheBei(3, 2), 2, 1e-12);
    ramp.Neigungen(&ny, &nx, &r);
    EXPECT_NEAR(ny, 45, 1e-9);
    EXPECT_NEAR(nx, 0, 1e-9);
    EXPECT_NEAR(ramp.WinkelZuAchsenebene(0), 45, 1e-9);
    EXPECT_EQ(ramp.WinkelZuAchsenebene(3), 0);
    CGeoPunkt3D q(0, 0, 0, 5, 5);
    ramp.PunktAuf(1, 4, q);
    EXPECT_NEAR(q.z, 4, 1e-12);
    EXPECT_EQ(q.tag, 5);
}

TEST(GeoKonturOperationen, CutByAPlaneKeepsOneSide) {
    CGeoKontur3D k = kSquare;
    ASSERT_TRUE(k.AnEbeneAbschneiden(PlaneX(5), 1));
    ExpectPointsGeoKontur3D(k, {{0, 0, 0}, {5, 0, 0}, {5, 10, 0}, {0, 10, 0}});
    CGeoKontur3D right = kSquare;
    ASSERT_TRUE(right.AnEbeneAbschneiden(PlaneX(5), 0));
    ExpectPointsGeoKontur3D(right, {{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}});
    CGeoKontur3D missRight = kSquare;
    EXPECT_TRUE(missRight.AnEbeneAbschneiden(PlaneX(20), 1));
    ExpectPointsGeoKontur3D(missRight, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    CGeoKontur3D missLeft = kSquare;
    EXPECT_FALSE(missLeft.AnEbeneAbschneiden(PlaneX(-5), 1));
    EXPECT_EQ(missLeft.Anzahl(), 4);
}

TEST(GeoKonturOperationen, CutOfAConcaveOutline) {
    // An L lying at z = 0; the cut at x = 5 keeps its left part (an L of width 5).
    CGeoKontur3D l = K3({{0, 0, 0}, {20, 0, 0}, {20, 5, 0}, {5, 5, 0}, {5, 20, 0}, {0, 20, 0}});
    ASSERT_TRUE(l.AnEbeneAbschneiden(PlaneX(3), 1));
    ExpectPointsGeoKontur3D(l, {{0, 0, 0}, {3, 0, 0}, {3, 20, 0}, {0, 20, 0}});
}

TEST(GeoKonturOperationen, ExtendTidyBoxAndEdges) {
    CGeoKontur3D open = K3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    ASSERT_TRUE(open.EndenVerlaengern(1, 2));
    EXPECT_NEAR(open.points[0].x, -1, 1e-12);
    EXPECT_NEAR(open.points[2].y, 12, 1e-12);
    CGeoKontur3D closed = kSquare;
    EXPECT_FALSE(closed.EndenVerlaengern(1, 2));

    CGeoKontur3D dup = K3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(dup.DoppeltenPunktEntfernen());
    ExpectPointsGeoKontur3D(dup, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_FALSE(dup.DoppeltenPunktEntfernen());

    const CGeoKontur3D sloped = K3({{0, 0, 5}, {4, 0, 6}, {4, 2, 9}});
    CGeoKontur3D box(false);
    ASSERT_TRUE(sloped.UmrechteckAlsKontur(box));
    ExpectPointsGeoKontur3D(box, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    EXPECT_FALSE(box.closed);
    CGeoPunkt3D c;
    ASSERT_TRUE(sloped.Mittelpunkt(c));
    EXPECT_EQ(c.z, 7);
    CGeoStrecke2D e;
    ASSERT_TRUE(sloped.Kante2D(2, e));
    EXPECT_EQ(e.a.x, 4);
    EXPECT_EQ(e.b.x, 0);
    CGeoEbene plane;
    ASSERT_TRUE(sloped.EbeneBestimmen(plane));
    EXPECT_TRUE(plane.EnthaeltPunkt(CGeoPunkt3D(4, 2, 9)));

    CGeoKontur2D k2(true);
    k2.PunktAnhaengen(CGeoPunkt2D(1, 2, 7, 7));
    CGeoKontur3D from2;
    from2.AusKontur2D(k2);
    EXPECT_TRUE(from2.closed);
    EXPECT_EQ(from2.points[0].tag, 0);
    CGeoKontur2D back;
    back.AusKontur3D(sloped);
    EXPECT_EQ(back.Anzahl(), 3);
    EXPECT_TRUE(back.closed);
}
