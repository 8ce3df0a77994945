// Points, vectors and segments of the polygon module.
#include <gtest/gtest.h>

#include <cmath>

#include "GeoPunkt.h"

TEST(GeoPunkt, EqualityWithinTheModuleTolerance) {
    EXPECT_EQ(kGeoPunktEps, 1e-5);
    EXPECT_EQ(kGeoQuadratEps, 1e-10);
    EXPECT_TRUE(CGeoPunkt2D(0, 0).IstGleich(CGeoPunkt2D(0.000009, 0)));
    EXPECT_TRUE(CGeoPunkt2D(0, 0).IstUngleich(CGeoPunkt2D(0.00002, 0)));
    EXPECT_TRUE(CGeoPunkt3D(1, 2, 3).IstGleich(CGeoPunkt3D(1, 2, 3.000009)));
    EXPECT_FALSE(CGeoPunkt3D(1, 2, 3).IstGleich(CGeoPunkt3D(1, 2, 3.00002)));
}

TEST(GeoPunkt, ArithmeticDropsTagAndValue) {
    const CGeoPunkt2D a(1, 2, 7, 8.5), b(3, 4, 9, 1);
    const CGeoPunkt2D s = a + b;
    EXPECT_EQ(s.x, 4);
    EXPECT_EQ(s.tag, 0);
    EXPECT_EQ(s.value, 0);
    CGeoPunkt3D p;
    p.AusPunkt2D(a);
    EXPECT_EQ(p.tag, 7);
    EXPECT_EQ(p.z, 0);
    CGeoPunkt2D back;
    back.AusPunkt3D(CGeoPunkt3D(1, 2, 3, 5, 6));
    EXPECT_EQ(back.tag, 5);
    EXPECT_EQ(back.value, 6);
}

TEST(GeoPunkt, LengthSettingAndRotation) {
    CGeoPunkt2D v(3, 4);
    EXPECT_TRUE(v.LaengeSetzen(5));
    EXPECT_EQ(v.x, 3);
    EXPECT_TRUE(v.LaengeSetzen(-10));
    EXPECT_DOUBLE_EQ(v.x, -6);
    EXPECT_DOUBLE_EQ(v.y, -8);
    CGeoPunkt2D zero;
    EXPECT_FALSE(zero.LaengeSetzen(5));
    CGeoPunkt2D r(2, 1);
    r.Drehen(CGeoPunkt2D(1, 1), 90);
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_NEAR(r.y, 2, 1e-12);
    r.DrehenUmNullpunkt(kGeoPolyPi, true);
    EXPECT_NEAR(r.x, -1, 1e-12);
    CGeoPunkt2D g;
    g.AusFloatGerundet(1.234567f, -0.000004f);
    EXPECT_NEAR(g.x, 1.23457, 1e-12);
    EXPECT_EQ(g.y, 0.0);
}

TEST(GeoPunkt, ProjectionAndSides) {
    const CGeoStrecke2D s(CGeoPunkt2D(0, 0), CGeoPunkt2D(10, 0));
    CGeoPunkt2D p(4, 3, 9, 9);
    const CGeoPunkt2D f = p.FusspunktAufGerade(s);
    EXPECT_EQ(f.x, 4);
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.tag, 0);
    p.AufGeradeProjizieren(s);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.tag, 9);
    EXPECT_TRUE(CGeoPunkt2D(5, 1).LiegtLinksVon(s.a, s.b));
    EXPECT_FALSE(CGeoPunkt2D(5, -1).LiegtLinksVon(s.a, s.b));
    EXPECT_TRUE(CGeoPunkt2D(5, 0).LiegtAufStrecke(s));
    const CGeoPunkt3D u(1, 0, 0), w(0, 1, 0);
    const CGeoPunkt3D c = u.Kreuzprodukt(w);
    EXPECT_EQ(c.z, 1);
    CGeoVektor3D z;
    z.Normieren();
    EXPECT_EQ(z.x, 0);
}

TEST(GeoStrecke2D, Measures) {
    const CGeoStrecke2D down(CGeoPunkt2D(0, 0), CGeoPunkt2D(0, -1));
    EXPECT_DOUBLE_EQ(down.Richtungswinkel2Pi(), 1.5 * kGeoPolyPi);
    const CGeoStrecke2D left(CGeoPunkt2D(0, 0), CGeoPunkt2D(-1, 0));
    EXPECT_DOUBLE_EQ(left.Richtungswinkel2Pi(), kGeoPolyPi);
    EXPECT_DOUBLE_EQ(left.Richtungswinkel(), 180);
    EXPECT_DOUBLE_EQ(CGeoStrecke2D(CGeoPunkt2D(0, 0), CGeoPunkt2D(-2, 1)).Steigung(), -0.5);
    EXPECT_EQ(CGeoStrecke2D(CGeoPunkt2D(0, 0), CGeoPunkt2D(0, 3)).Steigung(), 1e32);
    EXPECT_EQ(CGeoStrecke2D().Steigung(), 0);
    const CGeoStrecke2D s(CGeoPunkt2D(0, 0), CGeoPunkt2D(10, 0));
    EXPECT_DOUBLE_EQ(s.Parameter(CGeoPunkt2D(10, 0)), 0);  // 0 at B, 1 at A
    EXPECT_DOUBLE_EQ(s.Parameter(CGeoPunkt2D(0, 0)), 1);
    EXPECT_DOUBLE_EQ(s.AbstandVonGerade(CGeoPunkt2D(3, 2)), 2);
    CGeoPunkt2D fuss;
    double d;
    EXPECT_TRUE(s.Lotpunkt(CGeoPunkt2D(10.00005, 1), fuss, d));
    EXPECT_FALSE(s.Lotpunkt(CGeoPunkt2D(12, 1), fuss, d));
    CGeoPunkt2D r;
    CGeoStrecke2D().Richtungsvektor(r);
    EXPECT_EQ(r.x, 1);
}

TEST(GeoStrecke2D, ParallelsPointsAndExtension) {
    CGeoStrecke2D s(CGeoPunkt2D(0, 0, 3, 3), CGeoPunkt2D(10, 0));
    CGeoStrecke2D par;
    ASSERT_TRUE(s.Parallele(1, par));
    EXPECT_EQ(par.a.y, -1);
    EXPECT_EQ(par.b.x, 10);
    EXPECT_EQ(par.b.y, -1);
    CGeoPunkt2D p;
    ASSERT_TRUE(s.PunktBeiAnteil(0.25, p));
    EXPECT_DOUBLE_EQ(p.x, 2.5);
    ASSERT_TRUE(s.PunktInAbstand(0, p));
    EXPECT_EQ(p.tag, 3);  // a copy of the start
    ASSERT_TRUE(s.Verlaengern(1, 2));
    EXPECT_EQ(s.a.x, -1);
    EXPECT_EQ(s.b.x, 12);
    EXPECT_EQ(s.a.tag, 0);
    EXPECT_FALSE(CGeoStrecke2D().Parallele(1, par));
}

TEST(GeoStrecke2D, Crossings) {
    const CGeoStrecke2D s(CGeoPunkt2D(0, 0), CGeoPunkt2D(2, 0));
    CGeoPunkt2D x;
    EXPECT_EQ(s.SchnittpunktMitLage(CGeoStrecke2D(CGeoPunkt2D(1, -1), CGeoPunkt2D(1, 1)), x), 2);
    EXPECT_NEAR(x.x, 1, 1e-12);
    EXPECT_NEAR(x.y, 0, 1e-12);
    EXPECT_EQ(s.SchnittpunktMitLage(CGeoStrecke2D(CGeoPunkt2D(3, -1), CGeoPunkt2D(3, 1)), x), 4);
    EXPECT_EQ(s.SchnittpunktMitLage(CGeoStrecke2D(CGeoPunkt2D(1, 1), CGeoPunkt2D(1, 2)), x), 3);
    EXPECT_EQ(s.SchnittpunktMitLage(CGeoStrecke2D(CGeoPunkt2D(3, 1), CGeoPunkt2D(3, 2)), x), 1);
    EXPECT_EQ(s.SchnittpunktMitLage(CGeoStrecke2D(CGeoPunkt2D(0, 1), CGeoPunkt2D(2, 1)), x), 0);

    EXPECT_TRUE(s.Schnittpunkt(CGeoStrecke2D(CGeoPunkt2D(1, -1), CGeoPunkt2D(1, 1)), x, 3));
    EXPECT_FALSE(s.Schnittpunkt(CGeoStrecke2D(CGeoPunkt2D(3, -1), CGeoPunkt2D(3, 1)), x, 1));
    EXPECT_TRUE(s.Schnittpunkt(CGeoStrecke2D(CGeoPunkt2D(3, -1), CGeoPunkt2D(3, 1)), x, 2));
    EXPECT_TRUE(s.Schnittpunkt(CGeoStrecke2D(CGeoPunkt2D(3, 5), CGeoPunkt2D(3, 6)), x, 0));
    EXPECT_NEAR(x.x, 3, 1e-12);

    ASSERT_TRUE(CGeoStrecke2D(CGeoPunkt2D(5, -3), CGeoPunkt2D(5, 3)).SchnittpunktDerGeraden(s, x));
    EXPECT_EQ(x.x, 5);
    EXPECT_EQ(x.y, 0);
    EXPECT_FALSE(s.SchnittpunktDerGeraden(CGeoStrecke2D(CGeoPunkt2D(0, 1), CGeoPunkt2D(2, 1)), x));

    EXPECT_FALSE(s.KreuztStrecke(CGeoStrecke2D(CGeoPunkt2D(2, 0), CGeoPunkt2D(3, 3))));  // shared end
    EXPECT_TRUE(s.KreuztStrecke(CGeoStrecke2D(CGeoPunkt2D(1, -1), CGeoPunkt2D(1, 1))));
    EXPECT_FALSE(s.KreuztStrecke(CGeoStrecke2D(CGeoPunkt2D(1, 0), CGeoPunkt2D(3, 0))));  // collinear
}

TEST(GeoStrecke3D, PlanParallelSlopeAndPoints) {
    CGeoStrecke3D s(CGeoPunkt3D(0, 0, 0), CGeoPunkt3D(3, 4, 10));
    CGeoStrecke3D par;
    ASSERT_TRUE(s.ParalleleImGrundriss(5, par));
    EXPECT_DOUBLE_EQ(par.a.x, 4);
    EXPECT_DOUBLE_EQ(par.a.y, -3);
    EXPECT_EQ(par.b.z, 10);
    EXPECT_DOUBLE_EQ(s.Gefaelle(), 2);
    EXPECT_EQ(CGeoStrecke3D(CGeoPunkt3D(1, 1, 0), CGeoPunkt3D(1, 1, 5)).Gefaelle(), 1e32);
    CGeoPunkt3D p;
    ASSERT_TRUE(s.PunktBeiAnteil(0.5, p));
    EXPECT_DOUBLE_EQ(p.z, 5);
    CGeoStrecke3D e(CGeoPunkt3D(0, 0, 0), CGeoPunkt3D(0, 0, 10));
    e.Verlaengern(1, 2);
    EXPECT_EQ(e.a.z, -1);
    EXPECT_EQ(e.b.z, 12);
}
