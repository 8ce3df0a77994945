// Vectors, matrices, angles, rectangles and segments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Strecken.h"
#include "Vektoren.h"

namespace {
constexpr float kPiVektoren = 3.14159265358979f;
void ErwarteV2(const tV2& v, float x, float y, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}
}  // namespace

TEST(Vektoren, NormalisingAndAngles) {
    tV2 v{0, 0};
    EXPECT_FALSE(V2Normieren(v));
    ErwarteV2(v, 1, 0, 0);
    tV3 w{0, 0, 0};
    EXPECT_FALSE(V3Normieren(w));
    EXPECT_TRUE(V3Gleich(w, {0, 0, 0}));

    struct Fall { tV2 v; float winkel; };
    for (const Fall& f : {Fall{{0, 1}, kPiVektoren / 2}, Fall{{-1, 0}, kPiVektoren}, Fall{{-1, -1e-20f}, kPiVektoren}, Fall{{0, 0}, 0},
                          Fall{{-1, -1}, -3 * kPiVektoren / 4}, Fall{{1, 1}, kPiVektoren / 4}})
        EXPECT_NEAR(V2Winkel(f.v), f.winkel, 1e-6f);
    EXPECT_EQ(WinkelNormieren(-2 * kPiVektoren), 0);
    EXPECT_NEAR(WinkelNormieren(7), 7 - 2 * kPiVektoren, 1e-5f);
    EXPECT_NEAR(WinkelNormierenPi(kPiVektoren), -kPiVektoren, 1e-5f);
    EXPECT_NEAR(V2Knickwinkel({1, 0}, {0, 0}, {-1, -0.001f}), kPiVektoren - 0.001f, 1e-4f);
    EXPECT_NEAR(V2WinkelRechts({0, 0}, {1, 0}, {1, 1}), 3 * kPiVektoren / 2, 1e-5f);
    tV2 s;
    const tV2 drei[3] = {{0, 0}, {3, 0}, {0, 3}};
    V2Schwerpunkt(drei, 2, s);
    ErwarteV2(s, 1, 1);
}

TEST(Vektoren, SphericalAndAxisRotation) {
    tV3 k;
    V3NachKugelkoordinaten({0, 0, -2}, k);
    EXPECT_NEAR(k.x, 2, 1e-6f);
    EXPECT_NEAR(k.z, -kPiVektoren / 2, 1e-6f);
    tV3 v;
    V3AusKugelkoordinatenWerte(v, 2, kPiVektoren / 2, 0);
    EXPECT_NEAR(v.y, 2, 1e-6f);
    // Clockwise seen from the axis tip: x about +z by 90 degrees gives -y.
    tV3 r;
    V3DreheUmAchse(r, AchseX, AchseZ, kPiVektoren / 2);
    EXPECT_NEAR(r.y, -1, 1e-6f);
    V3DreheUmAchse(r, {1, 2, 3}, {0, 0, 0}, 1);
    EXPECT_TRUE(V3Gleich(r, {1, 2, 3}));
    tV3 u, w;
    EXPECT_TRUE(V3Senkrechte(u, w, {0, 0, 5}));
    EXPECT_NEAR(V3Skalarprodukt(u, {0, 0, 1}), 0, 1e-6f);
    EXPECT_NEAR(V3Skalarprodukt(u, w), 0, 1e-6f);
    EXPECT_NEAR(V3Laenge(w), 1, 1e-6f);
    Nordwinkel = kPiVektoren / 2;
    StandardLichtrichtung(r);
    EXPECT_NEAR(r.x, -2, 1e-5f);
    EXPECT_NEAR(r.y, 1, 1e-5f);
    EXPECT_EQ(r.z, -3);
    Nordwinkel = 0;
    tV3 kehr{0, 2, -4};
    V3Kehrwert(kehr);
    EXPECT_EQ(kehr.x, Unendlich);
    EXPECT_EQ(kehr.z, -0.25f);
}

TEST(Matrizen, MarkerProductsAndInverse) {
    tMatrix44 m;
    MatrixSkalierungDrehungZVerschiebung({2, 2, 1}, {5, 6, 7}, m, kPiVektoren / 2);
    tMatrix44 r;
    MatrixMultipliziere(r, MatrixKeine, m);
    EXPECT_EQ(0, std::memcmp(&r, &m, sizeof m));
    MatrixMultipliziere(r, MatrixKeine, MatrixKeine);
    EXPECT_EQ(r.m[3][3], 0);
    EXPECT_TRUE(MatrixIstEinheit(MatrixKeine));

    tV2 p;
    V2MitMatrix({3, 4}, MatrixKeine, p);
    ErwarteV2(p, 3, 4, 0);
    V2MitMatrix({1, 0}, m, p);
    ErwarteV2(p, 5, 8);

    tMatrix44 inv, produkt;
    ASSERT_TRUE(MatrixInvertieren(inv, m));
    MatrixProdukt(m, inv, produkt);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(produkt.m[i][j], i == j ? 1 : 0, 1e-5f);
    tMatrix44 singulaer;
    MatrixSkalierung(singulaer, {1, 0, 1});
    EXPECT_FALSE(MatrixInvertieren(inv, singulaer));
    EXPECT_EQ(0, std::memcmp(&inv, &MatrixKeine, sizeof inv));

    tTransformation t{2, 3, 1, 0.5f, 1, 2, 0};
    tMatrix44 a, b;
    MatrizenAusTransformation(t, a, b);
    MatrixProdukt(a, b, produkt);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(produkt.m[i][j], i == j ? 1 : 0, 1e-5f);
    tTransformation z;
    EXPECT_TRUE(TransformationAusMatrix(a, z));
    EXPECT_NEAR(z.skalierungX, 2, 1e-5f);
    EXPECT_NEAR(z.skalierungY, 3, 1e-5f);
    EXPECT_NEAR(z.winkel, 0.5f, 1e-5f);
    EXPECT_NEAR(z.verschiebungY, 2, 1e-6f);
    tTransformation kaputt{NAN, 0, 2, NAN, NAN, 1, 2};
    TransformationBereinigen(kaputt);
    EXPECT_EQ(kaputt.skalierungX, 1);
    EXPECT_EQ(kaputt.skalierungY, 1);
    EXPECT_EQ(kaputt.winkel, 0);

    tMatrix44 rz;
    MatrixDrehung(rz, 2, kPiVektoren / 2);
    tV3 v;
    V3Transformiert({1, 0, 0}, rz, v);
    EXPECT_NEAR(v.y, 1, 1e-6f);   // counter-clockwise about +z
    tMatrix44 ra;
    MatrixDrehungUmAchse(ra, AchseZ, kPiVektoren / 2);
    V3Transformiert({1, 0, 0}, ra, v);
    EXPECT_NEAR(v.y, -1, 1e-6f);  // the axis rotation turns the other way
}

TEST(Rechtecke, Operations) {
    tRechteckS a{0, 0, 2, 2}, b{3, 3, 4, 4}, leer{1, 1, 0, 0}, r;
    RechteckSchnitt(a, b, r);
    EXPECT_FALSE(RechteckGueltig(r));
    RechteckSchnitt(a, leer, r);
    EXPECT_EQ(0, std::memcmp(&r, &leer, sizeof r));
    RechteckErweitern(leer, a);
    EXPECT_EQ(0, std::memcmp(&leer, &a, sizeof a));
    RechteckErweitern(a, b);
    EXPECT_EQ(a.x2, 4);
    EXPECT_TRUE(RechteckeDisjunkt({0, 0, 1, 1}, b));
    tMatrix33 m{{{2, 0, 0}, {0, 2, 0}, {1, 1, 1}}};
    RechteckMitMatrix33({0, 0, 1, 1}, m, r);
    EXPECT_EQ(r.x1, 1);
    EXPECT_EQ(r.y2, 3);
}

TEST(Strecken, SidesDistancesAndIntersections) {
    const tV2 c1{0, 0}, c2{1, 0}, c3{1, 1}, c4{0, 1};
    EXPECT_TRUE(V2ImViereck({0.5f, 0.5f}, c1, c2, c3, c4));
    EXPECT_FALSE(V2ImViereck({0.5f, 0.5f}, c1, c4, c3, c2));   // clockwise corners
    EXPECT_TRUE(V2ImViereckMitRand({0.5f, 0}, c1, c2, c3, c4));
    const tV2 poly[4] = {c1, c2, c3, c4};
    EXPECT_TRUE(V2ImKonvexenPolygon({0.2f, 0.9f}, poly, 3));
    EXPECT_FALSE(V2ImKonvexenPolygon({1.2f, 0.9f}, poly, 3));

    float d = -1;
    EXPECT_TRUE(V2AbstandZurStreckeExakt({0.5f, 2}, c1, c2, d));
    EXPECT_FLOAT_EQ(d, 2);
    EXPECT_FALSE(V2AbstandZurStreckeExakt({1.5f, 2}, c1, c2, d));
    EXPECT_TRUE(V2AbstandZurStrecke({1.5f, 2}, c1, c2, d, 0.6f));
    EXPECT_FALSE(V2AbstandZurStrecke({0, 0}, c1, c1, d, 1));
    tV2 fuss;
    EXPECT_TRUE(V2AbstandZurStreckeMitLot({0.25f, -1}, c1, c2, fuss, d));
    ErwarteV2(fuss, 0.25f, 0);
    EXPECT_TRUE(V2AufStrecke(c1, {0.5f, 0.00005f}, c2));
    EXPECT_FALSE(V2AufStreckeOhneEnden(c1, {0.0005f, 0}, c2));
    EXPECT_TRUE(V2AufStreckeMitEnden(c1, {1.0005f, 0}, c2));

    float s, t;
    EXPECT_FALSE(GeradenSchnittParameter(c1, c2, c4, c3, s, t));
    EXPECT_TRUE(GeradenSchnittParameter(c1, c3, c2, c4, s, t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    tV2 p;
    EXPECT_TRUE(GeradenSchnittpunktGenau({2, -1}, {2, 5}, {0, 0}, {4, 2}, p));
    ErwarteV2(p, 2, 1);
    EXPECT_TRUE(GeradenSchnittpunktGenau({0, 0}, {4, 2}, {0, 3}, {1, 2}, p));
    ErwarteV2(p, 2, 1);
    EXPECT_FALSE(GeradenSchnittpunkt({0, 0}, {0.0005f, 5}, {1, 0}, {1.0002f, 3}, p));
    EXPECT_TRUE(StreckenSchneiden(c1, c3, c2, c4, p));
    EXPECT_FALSE(StreckenSchneiden(c1, {0.2f, 0.2f}, c2, c4, p));
    tGerade g;
    EXPECT_TRUE(GeradeInNormalformOrientiert(g, {1, 0}, {0, 0}));
    ErwarteV2(g.n, 0, 1);
    V2AufGeradeProjiziert(g, {3, 4}, p);
    ErwarteV2(p, 3, 0);
}

TEST(Strecken, Clipping) {
    tV2 a{-1, 0.5f}, b{2, 0.5f};
    EXPECT_TRUE(StreckeAnRechteckClippen(a, b, 0, 1, 0, 0, 1, 1));
    ErwarteV2(a, 0, 0.5f);
    ErwarteV2(b, 1, 0.5f);
    tV2 c{2, 2}, e{3, 3};
    EXPECT_FALSE(StreckeAnRechteckClippen(c, e, 0, 1, 0, 0, 1, 1));
    ErwarteV2(c, 2, 2, 0);
    ErwarteV2(e, 3, 3, 0);
    tV2 f{0.2f, 0.5f}, h{0.4f, 0.5f};   // a wider range clips the line through them
    EXPECT_TRUE(StreckeAnRechteckClippen(f, h, -100, 100, 0, 0, 1, 1));
    ErwarteV2(f, 0, 0.5f);
    ErwarteV2(h, 1, 0.5f);
}
