// Rings of points: area and orientation, relations, thinning, offsets, notches, height clipping
// and the rotated rectangle record, against hand-computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Polygonhilfen.h"

namespace polygonhilfen_test {

constexpr float kPi = 3.14159265358979f;
const std::vector<tV2> kL = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};   // area 4 + 2 = 6
const std::vector<tV2> kRechteck = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};

int32_t Last(const std::vector<tV2>& r) { return static_cast<int32_t>(r.size()) - 1; }

TEST(Polygonhilfen, AreaAndOrientationOfAnL) {
    EXPECT_FLOAT_EQ(V2PolygonFlaeche(kL.data(), Last(kL)), 6);
    EXPECT_TRUE(V2PolygonLinksrum(kL.data(), Last(kL)));
    std::vector<tV2> r = kL;
    V2PolygonUmdrehen(r.data(), Last(r));
    EXPECT_FLOAT_EQ(V2PolygonFlaeche(r.data(), Last(r)), -6);
    EXPECT_FALSE(V2PolygonLinksrum(r.data(), Last(r)));
    EXPECT_DOUBLE_EQ(V2PolygonFlaecheBetrag(r.data(), Last(r)), 6);
    // Two points: no area, counter-clockwise.
    EXPECT_EQ(V2PolygonFlaeche(kL.data(), 1), 0);
    EXPECT_TRUE(V2PolygonLinksrum(kL.data(), 1));
    const tV3 drei[4] = {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
    float a = 0;
    tV2 s;
    V3PolygonSchwerpunkt(drei, 4, a, s);
    EXPECT_FLOAT_EQ(a, 4);
    EXPECT_FLOAT_EQ(s.x, 1);
    EXPECT_FLOAT_EQ(s.y, 1);
}

TEST(Polygonhilfen, RelationsOfRings) {
    EXPECT_TRUE(V2PunktImPolygon({0.5f, 2}, kL.data(), Last(kL)));
    EXPECT_FALSE(V2PunktImPolygon({2, 2}, kL.data(), Last(kL)));   // in the notch of the L
    EXPECT_TRUE(V2PunktAufRand({2, 0}, kL.data(), Last(kL)));
    EXPECT_EQ(V2KanteMitPunkt({0, 1.5f}, kL.data(), Last(kL)), 0);   // the closing edge first
    EXPECT_EQ(V2KanteMitPunkt({2, 0}, kL.data(), Last(kL)), 1);
    const std::vector<tV2> innen = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f}};
    const std::vector<tV2> weit = {{10, 10}, {11, 10}, {11, 11}};
    const std::vector<tV2> kreuz = {{2, -1}, {3, -1}, {3, 5}};
    EXPECT_EQ(V2PolygonLage(innen.data(), 2, kL.data(), Last(kL)), 1);
    EXPECT_EQ(V2PolygonLage(kL.data(), Last(kL), innen.data(), 2), 2);
    EXPECT_EQ(V2PolygonLage(kL.data(), Last(kL), weit.data(), 2), 0);
    EXPECT_EQ(V2PolygonLage(kL.data(), Last(kL), kreuz.data(), 2), 3);
    EXPECT_TRUE(V2PolygoneDisjunkt(kL.data(), Last(kL), weit.data(), 2));
    EXPECT_TRUE(V2PolygonInnerhalb(innen.data(), 2, kL.data(), Last(kL)));
    // A triangle never crosses itself; a bow tie does.
    EXPECT_FALSE(V2PolygonUeberschneidetSich(innen.data(), 2));
    const std::vector<tV2> schleife = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_TRUE(V2PolygonUeberschneidetSich(schleife.data(), 3));
    EXPECT_FALSE(V2PolygonUeberschneidetSich(kL.data(), Last(kL)));
    std::vector<tV2> gedreht = {kL[2], kL[3], kL[4], kL[5], kL[0], kL[1]};
    EXPECT_TRUE(V2PolygoneGleichVerschoben(kL.data(), Last(kL), gedreht.data(), Last(gedreht), 0.001f));
    gedreht[3].x += 0.01f;
    EXPECT_FALSE(V2PolygoneGleichVerschoben(kL.data(), Last(kL), gedreht.data(), Last(gedreht), 0.001f));
}

TEST(Polygonhilfen, ThinningKeepsTheRing) {
    std::vector<tV2> gerade = {{0, 0}, {1, 0}, {2, 0}};
    int32_t n = 0;
    EXPECT_TRUE(V2PunkteAusduennen(gerade.data(), 2, n, 0.001f, 0.001f));
    EXPECT_EQ(n, 2);
    // A square with a midpoint on each side thins to its four corners.
    std::vector<tV2> q = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    std::vector<uint8_t> marken(8, 1);
    EXPECT_TRUE(V2PunkteAusduennenMitMarken(q.data(), 7, n, 0.001f, 0.001f, marken.data()));
    ASSERT_EQ(n, 4);
    EXPECT_DOUBLE_EQ(V2PolygonFlaecheBetrag(q.data(), 3), 4);
    // Values travel with their points.
    std::vector<tV2> w = {{0, 0}, {1, 0}, {2, 0}, {2, 2}};
    float hoehen[4] = {10, 11, 12, 13};
    uint8_t kennungen[4] = {0, 1, 2, 3};
    EXPECT_TRUE(V2PunkteAusduennenMitWerten(w.data(), 3, hoehen, kennungen, n, 0.001f, 0.001f));
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hoehen[1], 12);
    EXPECT_EQ(kennungen[2], 3);
    EXPECT_TRUE(V2PunktUeberfluessig({0, 0}, {1, 0.0001f}, {2, 0}, 0.01f, 0.001f));
    EXPECT_FALSE(V2PunktUeberfluessig({0, 0}, {1, 1}, {2, 0}, 0.01f, 0.001f));
    int32_t kette[5] = {0, 1, 2, 3, 4};
    const tV2 kp[5] = {{0, 0}, {1, 0.0001f}, {2, 0}, {2, 1}, {3, 1}};
    int32_t last = 4;
    EXPECT_TRUE(V2IndexketteAusduennen(kp, kette, last, 0.001f, 0.01f));
    EXPECT_EQ(last, 3);
    EXPECT_EQ(kette[1], 2);
}

TEST(Polygonhilfen, OffsetsOfARectangle) {
    struct Fall {
        const char* name;
        float d;
        bool mitGehrung;   // V2PolygonParallel (left positive) or V2PolygonVersetzenNach (right positive)
        double flaeche;
    };
    for (const Fall& f : {Fall{"mitred outward", -0.1f, true, 13.44}, Fall{"mitred inward", 0.1f, true, 10.64},
                          Fall{"exact outward", 0.1f, false, 13.44}, Fall{"exact inward", -0.1f, false, 10.64}}) {
        std::vector<tV2> z(4);
        if (f.mitGehrung)
            ASSERT_TRUE(V2PolygonParallel(kRechteck.data(), 3, z.data(), f.d, 3));
        else
            V2PolygonVersetzenNach(kRechteck.data(), 3, z.data(), f.d);
        EXPECT_NEAR(V2PolygonFlaecheBetrag(z.data(), 3), f.flaeche, 1e-5) << f.name;
    }
    std::vector<tV2> z(4);
    ASSERT_TRUE(V2PolygonParallel(kRechteck.data(), 3, z.data(), 0.00005f, 3));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(V2Gleich(z[i], kRechteck[i]));
    EXPECT_FALSE(V2PolygonParallel(kRechteck.data(), 3, z.data(), 0.1f, 2));
    const float weiten[4] = {0.1f, 0.2f, 0.1f, 0.2f};   // right of each edge: outward
    V2PolygonVersetzenJeKante(kRechteck.data(), 3, z.data(), weiten);
    EXPECT_NEAR(V2PolygonFlaecheBetrag(z.data(), 3), 4.4 * 3.2, 1e-4);
    std::vector<tV2> ort = kRechteck;
    ASSERT_TRUE(V2PolygonParallelAnOrt(ort.data(), 3, -0.1f));
    EXPECT_NEAR(V2PolygonFlaecheBetrag(ort.data(), 3), 13.44, 1e-5);
    tV2 r;
    V2GehrungsVersatz({0, 1}, {0, -1}, r, 5);
    EXPECT_TRUE(V2Gleich(r, {0, 1}));
    V2EckeVersetzen({0, 0}, {4, 0}, {4, 3}, 0.1f, r);
    EXPECT_NEAR(r.x, 3.9f, 1e-6f);
    EXPECT_NEAR(r.y, 0.1f, 1e-6f);
    // Plain offset: along the bisector, so the corners of a rectangle move by d / sqrt 2 per axis.
    std::vector<tV2> v = kRechteck;
    V2PolygonVersetzen(v.data(), 3, 1);
    EXPECT_GT(V2PolygonFlaecheBetrag(v.data(), 3), 12);
}

TEST(Polygonhilfen, LargestSafeOffset) {
    tMaxVersatz m;
    V2PolygonMaxVersatz(kRechteck.data(), 3, 0, m);
    // Inward (positive, left of the edges) the 3 m side vanishes at 1.5.
    ASSERT_TRUE(m.MitPositiv);
    EXPECT_NEAR(m.Positiv, 1.5f, 1e-4f);
    EXPECT_FALSE(m.MitNegativ);
    V2PolygonMaxVersatz(kRechteck.data(), 2, 0, m);
    EXPECT_FALSE(m.MitPositiv);
}

TEST(Polygonhilfen, NotchRemoval) {
    const std::vector<tV2> ring = {{0, 0}, {4, 0}, {4, 2}, {6, 2}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
    tV2* neu = nullptr;
    int32_t n = 0;
    ASSERT_TRUE(V2PolygonNischenEntfernen(ring.data(), 7, neu, nullptr, n, false, 10));
    ASSERT_EQ(n, 6);
    const tV2 erwartet[6] = {{0, 10}, {0, 0}, {4, 0}, {6, 0}, {10, 0}, {10, 10}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(V2Gleich(neu[i], erwartet[i])) << i;
    delete[] neu;
    EXPECT_FALSE(V2PolygonNischenEntfernen(ring.data(), 7, neu, nullptr, n, false, 3));
    EXPECT_EQ(neu, nullptr);
    // The permission is asked with the indices of the run's ends.
    struct Frager {
        int32_t s = -1, e = -1;
        static bool Frage(void* o, int32_t s, int32_t e) {
            static_cast<Frager*>(o)->s = s;
            static_cast<Frager*>(o)->e = e;
            return false;
        }
    } frager;
    const tNischenErlaubnis erlaubnis{&Frager::Frage, &frager};
    EXPECT_FALSE(V2PolygonNischenEntfernen(ring.data(), 7, neu, &erlaubnis, n, false, 10));
    EXPECT_EQ(frager.s, 1);
    EXPECT_EQ(frager.e, 4);
    // An L: the edges beside its reflex corner are not in line.
    EXPECT_FALSE(V2PolygonNischenEntfernen(kL.data(), Last(kL), neu, nullptr, n, false, 100));
    EXPECT_EQ(neu, nullptr);
}

TEST(Polygonhilfen, ConvexThinningAndSnapping) {
    std::vector<tV2> l = kL;
    tV2* neu = nullptr;
    int32_t n = 0;
    EXPECT_TRUE(V2PolygonKonvexAusduennen(l.data(), Last(l), neu, n));
    EXPECT_EQ(n, 5);   // the reflex corner (1, 1) went
    for (int i = 0; i < n; ++i) EXPECT_FALSE(V2Gleich(neu[i], {1, 1}));
    delete[] neu;
    std::vector<tV2> a = kRechteck;
    a[0] = {0.004f, 0};
    a[2] = {4.3f, 3};
    V2PolygonAnpassen(a.data(), 3, kRechteck.data(), 3, 0.5f, 0.01f);
    EXPECT_TRUE(V2Gleich(a[0], {0, 0}));
    EXPECT_TRUE(V2Gleich(a[2], {4.3f, 3}));   // beyond the tolerance: stays
}

TEST(Polygonhilfen, HeightClippingAndPlanes) {
    const tV3 wand[4] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
    tV3* neu = nullptr;
    int32_t n = 0;
    EXPECT_FALSE(V3PolygonHoehenClippen(wand, 3, neu, n, 5, 6));
    EXPECT_EQ(neu, nullptr);
    ASSERT_TRUE(V3PolygonHoehenClippen(wand, 3, neu, n, -1, 4));
    EXPECT_EQ(n, 4);
    delete[] neu;
    const tV3 giebel[3] = {{0, 0, 0}, {4, 0, 0}, {2, 0, 4}};
    ASSERT_TRUE(V3PolygonHoehenClippen(giebel, 2, neu, n, -1, 2));
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) EXPECT_LE(neu[i].z, 2.0001f);
    delete[] neu;
    tV3 u, v, nn;
    V3PolygonEbene(wand, 3, u, v, nn);
    EXPECT_NEAR(std::fabs(nn.y), 1, 1e-6f);
    const tV3 boden[3] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    V3PolygonEbene(boden, 2, u, v, nn);
    EXPECT_NEAR(nn.z, 1, 1e-6f);
}

TEST(Polygonhilfen, RotatedRectangleRecord) {
    tRechteckProps p;
    p.Breite = 0.5f;
    p.Tiefe = 2;
    p.Oben = 2;
    p.Unten = 3;
    p.Schalter[1] = true;
    const uint8_t maske[3] = {0, 1, 0};
    EXPECT_TRUE(PropsPruefen(p, maske));
    EXPECT_EQ(p.Breite, 1);
    EXPECT_EQ(p.Oben, 2.5f);
    EXPECT_EQ(p.Unten, 2.5f);
    EXPECT_FALSE(p.Schalter[1]);
    EXPECT_FALSE(PropsPruefen(p, maske));
    p.Mitte = {10, 0};
    p.Winkel = kPi / 2;
    tV2 e[4];
    EckenAusProps(p, e);
    EXPECT_NEAR(e[0].x, 11, 1e-5f);    // (-0.5, -1) turned by 90 degrees is (1, -0.5)
    EXPECT_NEAR(e[0].y, -0.5f, 1e-5f);
    tRechteckProps q;
    PropsAusEcken(q, kRechteck.data(), 3);
    EXPECT_TRUE(q.EckenGueltig);
    EXPECT_EQ(q.Breite, 4);
    EXPECT_EQ(q.Tiefe, 3);
    EXPECT_TRUE(V2Gleich(q.Mitte, {2, 1.5f}));
    EXPECT_FALSE(PropsGleich(p, q));
    EXPECT_TRUE(PropsGleich(q, q));
}

}  // namespace polygonhilfen_test
