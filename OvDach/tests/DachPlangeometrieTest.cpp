// The plan geometry of the extended symbols: faces minus cut-outs, cuts at a height, hatching
// along the fall line, and the extended roof symbol built from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "DachTestHilfen.h"
#include "RoofGeo.h"

namespace {
CGeoKontur3D Flaeche(const std::vector<std::array<double, 3>>& p) {
    CGeoKontur3D k(true);
    for (const auto& q : p) k.PunktAnhaengen(CGeoPunkt3D(q[0], q[1], q[2]));
    return k;
}

double Flaeche2D(const CGeoKontur2D& k) {
    double a = 0;
    for (int i = 0; i < k.Anzahl(); ++i) {
        const CGeoPunkt2D& p = k.Punkt(i);
        const CGeoPunkt2D& q = k.Punkt((i + 1) % k.Anzahl());
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// A face 2 m wide (x) and 1.5 m deep (y) rising along y: its fall line runs along y.
CGeoKontur3D Rechteck() { return Flaeche({{0, 0, 0}, {2, 0, 0}, {2, 1.5, 1.5}, {0, 1.5, 1.5}}); }
}  // namespace

TEST(DachPlangeometrie, OpeningsBecomeHolesOfTheirFace) {
    CRoofGeo geo;
    geo.Faces.push_back(Rechteck());
    geo.CutOuts.push_back(Flaeche({{0.8, 0.5, 0.5}, {1.2, 0.5, 0.5}, {1.2, 1.0, 1.0}, {0.8, 1.0, 1.0}}));
    // A second face lying wholly inside a cut-out is drawn whole.
    geo.Faces.push_back(Flaeche({{10, 10, 0}, {11, 10, 0}, {11, 11, 1}, {10, 11, 1}}));
    geo.CutOuts.push_back(Flaeche({{9, 9, 0}, {12, 9, 0}, {12, 12, 0}, {9, 12, 0}}));
    std::vector<CGeoKontur2D> sichtbar, loecher;
    std::vector<uint32_t> besitzer;
    std::vector<CGeoStrecke2D> schraffur;
    geo.BuildOutlines(sichtbar, loecher, besitzer, &schraffur, 0.9);
    ASSERT_EQ(sichtbar.size(), 2u);
    ASSERT_EQ(loecher.size(), 1u);
    EXPECT_EQ(besitzer[0], 0u);
    EXPECT_NEAR(Flaeche2D(sichtbar[0]), 3.0, 1e-9);
    EXPECT_NEAR(std::fabs(Flaeche2D(loecher[0])), 0.2, 1e-9);
    EXPECT_NEAR(Flaeche2D(sichtbar[1]), 1.0, 1e-9);
    // Hatch of the first face: diagonal 2.5, spacing 0.9: lines at the centre and 0.9 either side
    // along the fall line (the ones 1.8 out miss the face); the hole breaks the centre line.
    int ersteFlaeche = 0;
    for (const CGeoStrecke2D& s : schraffur) {
        if (s.a.x > 5) continue;
        ++ersteFlaeche;
        EXPECT_NEAR(s.a.x, s.b.x, 1e-9);  // along y, the fall line
    }
    EXPECT_EQ(ersteFlaeche, 4);
}

TEST(DachPlangeometrie, CutAtAHeight) {
    CRoofGeo geo;
    // A U-shaped face falling towards +y: below 2 m only its two prongs remain.
    geo.Faces.push_back(Flaeche({{0, 0, 3}, {3, 0, 3}, {3, 3, 0}, {2, 3, 0}, {2, 1, 2}, {1, 1, 2}, {1, 3, 0}, {0, 3, 0}}));
    geo.Faces.push_back(Rechteck());
    geo.Faces.push_back(Flaeche({{20, 0, 5}, {21, 0, 5}, {21, 1, 6}, {20, 1, 6}}));  // wholly above
    geo.CutAtHeight(2, false, 0);
    ASSERT_EQ(geo.Faces.size(), 3u);
    std::vector<CGeoKontur2D> sichtbar, loecher;
    std::vector<uint32_t> besitzer;
    geo.BuildOutlines(sichtbar, loecher, besitzer, nullptr, 0);
    ASSERT_EQ(sichtbar.size(), 3u);
    // The first prong in place of the face, the rectangle next, the other prong last.
    EXPECT_NEAR(Flaeche2D(sichtbar[0]), 2.0, 1e-9);
    EXPECT_NEAR(Flaeche2D(sichtbar[1]), 3.0, 1e-9);
    EXPECT_NEAR(Flaeche2D(sichtbar[2]), 2.0, 1e-9);
    // With a thickness the cut moves up by |t / cos slope|: 0.5 m under a 45-degree face.
    CRoofGeo dick;
    dick.Faces.push_back(Rechteck());
    dick.CutAtHeight(0.5, true, 0.5 / std::sqrt(2.0));
    sichtbar.clear();
    dick.BuildOutlines(sichtbar, loecher, besitzer, nullptr, 0);
    ASSERT_EQ(sichtbar.size(), 1u);
    EXPECT_NEAR(Flaeche2D(sichtbar[0]), 2.0, 1e-9);
}

TEST(DachPlangeometrie, ExtendedRoofSymbol) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    uint8_t ansicht[128] = {};
    int32_t stifte[1] = {7};
    DACH_Surro2D s{};
    s.umrissStifte = stifte;
    s.ansicht = ansicht;
    ASSERT_EQ(DachSurro2DEx_Erzeugen(d, &s), 1);
    // Uncut: the four faces of the hip roof as filled outlines, their edges as lines.
    EXPECT_EQ(s.aPolygone, 4);
    EXPECT_EQ(s.aPunkte, 14);
    EXPECT_EQ(s.bPolygone, 0);
    EXPECT_EQ(s.linienAnzahl, 14);
    EXPECT_EQ(s.stiftProLinie[0], 7);
    double summe = 0;
    for (int i = 0, j = 0; i < s.aPolygone; j += s.aPunkteProPolygon[i++]) {
        CGeoKontur2D k(true);
        for (int p = 0; p < s.aPunkteProPolygon[i]; ++p) k.PunktAnhaengen(CGeoPunkt2D(s.aPunkteXY[2 * (j + p)], s.aPunkteXY[2 * (j + p) + 1]));
        summe += Flaeche2D(k);
    }
    EXPECT_NEAR(summe, 60.0, 1e-4);
    EXPECT_EQ(DachSurro2DEx_HeapFree(&s, nullptr), 1);
    EXPECT_EQ(s.aPunkteXY, nullptr);
    // Cut at 1.5 m: the underside (construction 20 cm) reaches it 1.5 + 0.2·√2 m up, and the
    // plan keeps the ring within that distance of the outline.
    ansicht[44] = 8;
    const float schnitt = 1.5f;
    std::memcpy(ansicht + 111, &schnitt, sizeof schnitt);
    ASSERT_EQ(DachSurro2DEx_Erzeugen(d, &s), 1);
    summe = 0;
    for (int i = 0, j = 0; i < s.aPolygone; j += s.aPunkteProPolygon[i++]) {
        CGeoKontur2D k(true);
        for (int p = 0; p < s.aPunkteProPolygon[i]; ++p) k.PunktAnhaengen(CGeoPunkt2D(s.aPunkteXY[2 * (j + p)], s.aPunkteXY[2 * (j + p) + 1]));
        summe += Flaeche2D(k);
    }
    const double h = 1.5 + 0.2 * std::sqrt(2.0);
    EXPECT_NEAR(summe, 60.0 - (10 - 2 * h) * (6 - 2 * h), 1e-3);
    EXPECT_EQ(DachSurro2DEx_HeapFree(&s, nullptr), 1);
    EXPECT_EQ(DachSurro2DEx_HeapFree(nullptr, nullptr), 0);
    // Without view settings the plain symbol.
    s = DACH_Surro2D{};
    s.umriss = 1;
    s.umrissStifte = stifte;
    EXPECT_EQ(DachSurro2DEx_Erzeugen(d, &s), 1);
    EXPECT_EQ(s.aPolygone, 0);
    EXPECT_GT(s.linienAnzahl, 0);
    DachSurro2D_HeapFree(&s);
    dachtest::Freigeben(d);
}
