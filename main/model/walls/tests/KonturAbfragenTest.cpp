// What a traced contour answers of a 5 x 4 m room built by the intersector: counts, centre,
// extents, room-book area, point arrays, the top closure of its walls, and its lines and slab
// for the exports; and what a wall hands to the storey's 3D export.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ClipObjekt.h"
#include "Kontur.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Testgeschoss.h"

namespace konturabfragen_test {

struct KonturAbfragen : ::testing::Test {
    tTestgeschoss t{3};
    tkvKontur* innen = nullptr;
    tkvKontur* aussen = nullptr;

    void SetUp() override {
        if (!WandVerschneider()) {
            GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        }
        ASSERT_TRUE(t.Rechteck(5, 4));
        for (int32_t i = 0; i < t.liste->dieKonturen.Count; ++i) {
            tkvKontur* k = t.liste->Kontur(i);
            (k->istAussen() ? aussen : innen) = k;
        }
        ASSERT_NE(innen, nullptr);
        ASSERT_NE(aussen, nullptr);
    }
};

TEST_F(KonturAbfragen, CountsCentreAndExtents) {
    // Inner contour: one segment per wall; the outer contour counts no walls.
    EXPECT_EQ(innen->GetNumberOfWalls(), 4);
    EXPECT_EQ(aussen->GetNumberOfWalls(), 0);
    EXPECT_EQ(innen->derVirtuellStatus, 2);
    EXPECT_EQ(innen->AnzahlSegmente(false), 4);

    tV2 m;
    innen->Schwerpunkt(false, m);
    EXPECT_NEAR(m.x, 2.5, 1e-4);
    EXPECT_NEAR(m.y, 2.0, 1e-4);
    aussen->Schwerpunkt(true, m);
    EXPECT_NEAR(m.x, 2.5, 1e-4);
    EXPECT_NEAR(m.y, 2.0, 1e-4);

    tV3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    innen->GetMinMax(lo, hi, 0.5f, 2.0f);
    EXPECT_NEAR(lo.x, 0.12, 1e-4);
    EXPECT_NEAR(hi.y, 3.88, 1e-4);
    EXPECT_FLOAT_EQ(lo.z, 0.5f);
    EXPECT_FLOAT_EQ(hi.z, 2.0f);
    // Along axes turned by 90 degrees the extents swap.
    tV2 a, b;
    aussen->GetMinMaxSystem(a, b, {1, 0}, {0, 1});
    EXPECT_NEAR(a.x, -0.12, 1e-4);
    EXPECT_NEAR(b.x, 4.12, 1e-4);
    EXPECT_NEAR(b.y, 5.12, 1e-4);

    // The rectangle test alone: inclusive on its border, the point far inside the wall too.
    EXPECT_TRUE(aussen->PunktInnerhalbEx({-0.12f, 0}));
    EXPECT_FALSE(aussen->PunktInnerhalbEx({-0.13f, 0}));
}

TEST_F(KonturAbfragen, AreasAndNumbers) {
    EXPECT_NEAR(innen->RBFlaeche(), 4.76 * 3.76, 1e-3);
    EXPECT_TRUE(innen->RBZerlegungVersucht);
    EXPECT_NEAR(innen->RBFlaeche(), innen->GetFlaeche(), 1e-3);
    // Only an outline of the flat carries a number: its place among the flat's holes, plus one.
    EXPECT_EQ(innen->dieKonturnummer(), 0);
    EXPECT_EQ(aussen->dieKonturnummer() & 0xFF, 1);
    // Bays: equal or out-of-range indices never qualify.
    EXPECT_FALSE(innen->ErkerOK(1, 1));
    EXPECT_FALSE(innen->ErkerOK(0, 4));
    EXPECT_TRUE(innen->ErkerOK(0, 2));
}

TEST_F(KonturAbfragen, PointArraysAndMaterialNumbers) {
    const std::vector<tV2> p = innen->AllocV2Array();
    ASSERT_EQ(p.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(V2Abstand(p[static_cast<size_t>(i)], innen->Segment(i)->gp(0)), 0, 1e-6);
    // Without mitred segments the left-hand array with ids is the left-hand array.
    std::vector<int32_t> ids;
    const std::vector<tV2> links = innen->AllocV2ArrayLinksEX2(ids);
    const std::vector<tV2> erwartet = innen->V2ArrayLinks();
    ASSERT_EQ(links.size(), erwartet.size());
    for (size_t i = 0; i < links.size(); ++i) EXPECT_NEAR(V2Abstand(links[i], erwartet[i]), 0, 1e-6);
    EXPECT_EQ(ids[0], innen->Segment(3)->EID.id);

    tKonturEckpunkt ecken[8];
    int32_t n = 0;
    innen->EckenEintragen(n, ecken, 1.5f, true);
    innen->EckenEintragen(n, ecken, 2.5f, false);
    ASSERT_EQ(n, 8);
    EXPECT_FLOAT_EQ(ecken[4].x, innen->Segment(3)->gp(0).x);
    EXPECT_FLOAT_EQ(ecken[4].z, 2.5f);

    int32_t zaehler = 5;
    innen->Durchzaehlen(zaehler);
    EXPECT_EQ(zaehler, 9);
    EXPECT_EQ(innen->Segment(2)->derMaterialIndex, 7);
    EXPECT_EQ(innen->Segment(2)->derIndex2(nullptr), 7);
}

// The ceiling and floor hole outlines of the contour walls along the contour, each wall once;
// a wall without contour polygons gives none.
TEST_F(KonturAbfragen, HoleOutlinesOfContourWalls) {
    tkvSegment* s = innen->Segment(0);
    tkvUrmauer* m = s->dieMauer();
    m->dasDeckenloch = {{0, 0}, {1, 0}, {1, 1}};
    m->dasBodenloch = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    std::vector<std::vector<tV2>> loecher = {{{9, 9}}};
    innen->HoleDeckeLoecher(loecher, false);   // not asked for the ceiling: left alone
    EXPECT_EQ(loecher.size(), 1u);
    innen->HoleDeckeLoecher(loecher, true);
    EXPECT_TRUE(loecher.empty());
    s->hatKonturPoly = true;
    innen->HoleDeckeLoecher(loecher, true);
    ASSERT_EQ(loecher.size(), 1u);
    EXPECT_EQ(loecher[0].size(), 3u);
    innen->HoleBodenLoecher(loecher, false);
    ASSERT_EQ(loecher.size(), 1u);
    EXPECT_EQ(loecher[0].size(), 4u);
}

// The top closure follows the wall tops: one point per segment end at equal heights; a step of
// more than 0.01 at a corner adds a point 0.01 into the following segment.
TEST_F(KonturAbfragen, TopClosureFollowsClippedTops) {
    // The flag goes to the adder's reversal as its keep flag: true keeps the chain order.
    tkvRoomWallAdder gleich(4, 16);
    innen->Deckenabschluss(gleich, true, 2.5f);
    ASSERT_EQ(gleich.AnzahlPunkte(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(gleich.Punkt(i).z, 2.5f);

    tkvSegment* s = innen->Segment(1);
    s->dieClipDaten = new tClipObjekt;
    s->dieClipDaten->Art = 2;
    s->dieClipDaten->Start = s->gp(0);
    s->dieClipDaten->Ende = s->gp(1);
    s->dieClipDaten->Lambdas = {0, 0.5f, 1};
    s->dieClipDaten->Hoehen = {2.0f, 1.5f, 2.0f};
    tkvRoomWallAdder stufe(4, 16);
    innen->Deckenabschluss(stufe, true, 2.5f);
    // Segment 1 steps down to 2.0 at its start (extra point), runs through its profile's middle
    // point, and segment 2 steps back up to 2.5 (extra point).
    ASSERT_EQ(stufe.AnzahlPunkte(), 7);
    EXPECT_FLOAT_EQ(stufe.Punkt(1).z, 2.0f);
    EXPECT_NEAR(V2Abstand({stufe.Punkt(1).x, stufe.Punkt(1).y}, s->gp(0)), 0.01, 1e-4);
    EXPECT_FLOAT_EQ(stufe.Punkt(2).z, 1.5f);
}

// Export sinks: each records what it got; zero answers end the export.
struct tMitschrift {
    int32_t Linien = 0, Polylinien = 0, PolyPunkte = 0;
    int32_t AntwortNach = 1000;   // answers 0 from this call on
    float Basis = 0, Dicke = 0;
    int32_t Platten = 0;
};
int32_t Linie2D(void* k, float, float, float, float, int32_t, int32_t) {
    auto* m = static_cast<tMitschrift*>(k);
    return ++m->Linien < m->AntwortNach;
}
int32_t Polylinie2D(void* k, const tV2*, int32_t n, int32_t, int32_t) {
    auto* m = static_cast<tMitschrift*>(k);
    ++m->Polylinien;
    m->PolyPunkte += n;
    return 1;
}
int32_t Linie3D(void* k, const tV3&, const tV3&, int32_t, int32_t) {
    auto* m = static_cast<tMitschrift*>(k);
    return ++m->Linien < m->AntwortNach;
}
int32_t Platte(void* k, int32_t, const tV2*, float basis, float dicke, bool) {
    auto* m = static_cast<tMitschrift*>(k);
    m->Basis = basis;
    m->Dicke = dicke;
    ++m->Platten;
    return 1;
}

TEST_F(KonturAbfragen, LinesAndSlabsForExport) {
    tMitschrift m;
    tKonturLinienExport e;
    e.Kontext = &m;
    e.Linie2D = &Linie2D;
    EXPECT_TRUE(innen->Exportiere2DLinien(e));
    EXPECT_EQ(m.Linien, 4);
    e.Polylinie2D = &Polylinie2D;
    EXPECT_TRUE(innen->Exportiere2DLinien(e));
    EXPECT_EQ(m.Polylinien, 1);
    EXPECT_EQ(m.PolyPunkte, 4);

    // 3D without a polyline entry: two rings of four lines and four uprights.
    tMitschrift d;
    tKonturLinienExport e3;
    e3.Kontext = &d;
    e3.Linie3D = &Linie3D;
    EXPECT_TRUE(innen->Exportiere3DLinien(e3));
    EXPECT_EQ(d.Linien, 12);
    tMitschrift abbruch;
    abbruch.AntwortNach = 3;
    e3.Kontext = &abbruch;
    EXPECT_FALSE(innen->Exportiere3DLinien(e3));
    EXPECT_EQ(abbruch.Linien, 3);

    // The test storey has no slab thicknesses: the ceiling slab lies at 2.5 with thickness 0.
    tMitschrift p;
    EXPECT_TRUE(innen->Exportiere3DVolumen(&Platte, &p, true));
    EXPECT_EQ(p.Platten, 1);
    EXPECT_FLOAT_EQ(p.Basis, 2.5f);
    EXPECT_FLOAT_EQ(p.Dicke, 0.0f);
}

struct tVolumenMitschrift {
    int32_t Aufrufe = 0;
    tMauerVolumen v;
};
int32_t Volumen(void* k, const tMauerVolumen& v) {
    auto* m = static_cast<tVolumenMitschrift*>(k);
    ++m->Aufrufe;
    m->v = v;
    return 1;
}

// A wall hands its body to the storey's 3D export; a wall whose faces hold no segment exports
// nothing and succeeds.
TEST_F(KonturAbfragen, WallExportsItsVolume) {
    tkvUrmauer* m = t.liste->Mauer(0);
    tVolumenMitschrift v;
    EXPECT_TRUE(m->Exportiere3DVolumen(nullptr, nullptr, &Volumen, &v));
    ASSERT_EQ(v.Aufrufe, 1);
    EXPECT_FLOAT_EQ(v.v.Dicke, 0.24f);
    EXPECT_FLOAT_EQ(v.v.Hoehe, 2.5f);
    EXPECT_FLOAT_EQ(v.v.Niveaus[1], 0.0f);
    EXPECT_FLOAT_EQ(v.v.Niveaus[2], 2.5f);
    EXPECT_EQ(v.v.Wandtyp, 1);
    EXPECT_EQ(v.v.Oeffnungen, 0);
    // The long faces hold segments; the end faces are hidden in the rectangle's corners.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.v.Flaechen[i], i % 2 == 0 ? 1 : 0) << i;
        EXPECT_NEAR(V2Abstand(v.v.Ecken[i], PunktVon(m->dieEcken[i])), 0, 1e-6);
    }
    m->WurdeUeberdeckt();
    tVolumenMitschrift leer;
    EXPECT_TRUE(m->Exportiere3DVolumen(nullptr, nullptr, &Volumen, &leer));
    EXPECT_EQ(leer.Aufrufe, 0);
}

}  // namespace konturabfragen_test
