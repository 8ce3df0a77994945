#include <gtest/gtest.h>

#include <cmath>

#include "PlaneGeometry.h"

namespace {

TEST(PlaneGeometry, DistancesAndFootPoints) {
    EXPECT_DOUBLE_EQ(PunktGeradenAbstand(0, 0, 1, 0, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(PunktGeradenAbstand(0, 0, 1, 0, 0, -1), -1.0);
    EXPECT_DOUBLE_EQ(PunktGeradenAbstand(0, 0, 0, 0, 3, 4), 5.0);
    double fx, fy, d;
    long on;
    LotFusspunkt(2, 1, 0, 0, 1, 0, 1e-12, fx, fy, d, on);
    EXPECT_DOUBLE_EQ(fx, 2.0);
    EXPECT_DOUBLE_EQ(fy, 0.0);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(on, 0);
    LotFusspunkt(2, 1, 5, 5, 5, 5, 1e-12, fx, fy, d, on);
    EXPECT_EQ(fx, 5.0);
    EXPECT_EQ(d, 0.0);
}

TEST(PlaneGeometry, ShiftAndLineCrossing) {
    double a[4];
    ASSERT_TRUE(StreckeRechtsVerschieben(0, 0, 10, 0, 2, 1e-6, a[0], a[1], a[2], a[3]));
    EXPECT_DOUBLE_EQ(a[1], -2.0);
    EXPECT_DOUBLE_EQ(a[3], -2.0);
    EXPECT_FALSE(StreckeRechtsVerschieben(0, 0, 0, 1e-7, 2, 1e-6, a[0], a[1], a[2], a[3]));
    double x, y;
    ASSERT_TRUE(GeradenSchnitt(3, -1, 3, 5, 0, 2, 10, 2, x, y, 1e-6));
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_FALSE(GeradenSchnitt(0, 0, 1, 0, 0, 1, 1, 1, x, y, 1e-6));
    ASSERT_TRUE(GeradenSchnitt(0, 0, 2, 2, 0, 2, 2, 0, x, y, 1e-6));
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
}

TEST(PlaneGeometry, SegmentClassification) {
    struct Case { double b[4]; long kind; } cases[] = {
        {{5, -5, 5, 5}, 1}, {{5, 0, 5, 5}, 0}, {{2, 0, 20, 0}, 2}, {{2, 1, 20, 1}, -1}, {{15, -5, 15, 5}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StreckenSchnittTyp(0, 0, 10, 0, c.b[0], c.b[1], c.b[2], c.b[3], 0.001), c.kind) << c.b[0];
    }
    EXPECT_TRUE(StreckenUeberlagert(0, 0, 10, 0, 5, 0, 20, 0, 0.001));
    EXPECT_FALSE(StreckenUeberlagert(0, 0, 10, 0, 11, 0, 20, 0, 0.001));
}

TEST(PlaneGeometry, CornersAndOrientation) {
    double x[] = {0, 5, 10, 10, 0}, y[] = {0, 0, 0, 10, 10};
    long keep[5] = {9, 9, 9, 9, 9};
    EckenMarkieren(x, y, keep, 5, 0.001);
    EXPECT_EQ(std::vector<long>(keep, keep + 5), (std::vector<long>{1, 0, 1, 1, 1}));
    long n = 5;
    EckenLoeschen(x, y, n, 0.001);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(x[1], 10);

    double cx[] = {0, 0, 1, 1}, cy[] = {0, 1, 1, 0};
    EXPECT_TRUE(IsUmlaufNegativ(cx, cy, 4));
    EXPECT_TRUE(UmlaufsinnArrays(0, cx, cy, 4));
    EXPECT_FALSE(IsUmlaufNegativ(cx, cy, 4));
    EXPECT_EQ(cx[0], 0);
    EXPECT_EQ(cy[0], 0);
    EXPECT_EQ(cx[1], 1);
    EXPECT_FALSE(UmlaufsinnArrays(0, cx, cy, 4));
}

TEST(PlaneGeometry, Transforms) {
    double m[12];
    MatrixAusWinkeln(0, 0, 0, 1, 2, 3, m);
    double p[3] = {0, 0, 0}, q[3];
    MatrixPunkt(p, m, q);
    EXPECT_EQ(q[0], 1);
    EXPECT_EQ(q[1], 2);
    EXPECT_EQ(q[2], 3);
    // A quarter turn about z, then a move: x goes to the rotated place, then shifts.
    double rz[12], t[12], c[12];
    MatrixDrehungZ(0, 1, rz);
    MatrixTranslation(10, 0, 0, t);
    MatrixVerketten(rz, t, c);
    double e[3] = {1, 0, 0};
    MatrixPunkt(e, c, q);
    EXPECT_NEAR(q[0], 10, 1e-12);
    EXPECT_NEAR(q[1], -1, 1e-12);
    double v[3] = {3, 0, 4};
    ASSERT_TRUE(VektorNormieren(v));
    EXPECT_DOUBLE_EQ(v[2], 0.8);
    double zero[3] = {0, 1e-7, 0};
    EXPECT_FALSE(VektorNormieren(zero));
    double a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, k[3];
    VektorKreuzprodukt(a, b, k);
    EXPECT_EQ(k[2], 1);
}

}  // namespace
