// The dormer in 3D and in plan: its polygon elements, one engine object with its seven
// materials, the roof's object with its dormers, and its plan symbol.
#include <gtest/gtest.h>

#include <cmath>

#include "DachElemente.h"
#include "GaubeTestHilfen.h"
#include "OvAusb.h"
#include "kvobj.h"
#include "OvVisu.h"

namespace gaubeobjekt_test {
double Laenge(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(GaubeObjekt, CoveringSlabsTakeTheirOffsetAndThicknessFromTheCovering) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    struct Fall {
        double deckung, versatz, dicke;
    };
    for (const Fall& f : {Fall{2.5, 0.2, 2.5}, Fall{2.51, 2.0, 0.51}, Fall{8, 2.0, 6}}) {
        SCOPED_TRACE(f.deckung);
        g->eindeckungsdicke = f.deckung;
        DachPolyListen l;
        int err = 0;
        GaubenPolyElementeErzeugen(g, d, &l, &err);
        ASSERT_EQ(err, 0);
        int deckungen = 0;
        for (const DachPolyElement& e : l.elemente) {
            if (e.typ != 21) continue;
            ++deckungen;
            const DachPolyKoor& k = l.koor[e.ersteKoor];
            EXPECT_NEAR(Laenge(k.unten, k.oben), f.dicke, 1e-9);
        }
        EXPECT_EQ(deckungen, 1);
    }
}

TEST(GaubeObjekt, OneEngineObjectOfTheDormersMaterials) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    SlapMatListe liste{};
    GaubenGetMaterials(1, &liste);
    ASSERT_EQ(liste.anzahl, 7);
    matTyp mat[7];
    int32_t benutzt[7] = {9, 9, 9, 9, 9, 9, 9};
    liste.materialien = mat;
    liste.flags = benutzt;
    GaubenGetMaterials(0, &liste);
    EXPECT_FLOAT_EQ(mat[4].alpha, 0.35f);
    EXPECT_EQ(benutzt[0], 0);
    // A registered list of seven is used and its used flags say which materials the slabs took.
    ASSERT_EQ(Slap32MatGaubenSetMaterials(&liste), 1);
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(GaubenErzeugen(g, d, &obj, &info, 0), 1);
    ASSERT_NE(obj, nullptr);
    EXPECT_GT(obj->subObjCnt, 0u);
    EXPECT_EQ(benutzt[0], 1);  // the covering
    EXPECT_EQ(benutzt[3], 0);  // walls come with the main program's walls
    EXPECT_GT(info.bmax[2], 2.4f);
    kvDelObj(&obj);
    // Transparent covering: the first object keeps the material it had, the next takes the glass.
    g->eindeckungTransparent = 1;
    ASSERT_EQ(GaubenErzeugen(g, d, &obj, &info, 0), 1);
    EXPECT_FLOAT_EQ(obj->mats[0].alpha, 0.0f);
    kvDelObj(&obj);
    ASSERT_EQ(GaubenErzeugen(g, d, &obj, &info, 0), 1);
    EXPECT_FLOAT_EQ(obj->mats[0].alpha, 0.4f);
    kvDelObj(&obj);
    g->eindeckungTransparent = 0;
    ASSERT_EQ(GaubenErzeugen(g, d, &obj, &info, 0), 1);
    kvDelObj(&obj);
    EXPECT_EQ(GaubenErzeugen(nullptr, d, &obj, &info, 0), 0);
}

TEST(GaubeObjekt, TheRoofsObjectIncludesItsDormers) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    kvobjtyp* ohne = nullptr;
    kv_slap_info_typ info{};
    int32_t flags = 0;
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &ohne, &info, 0, nullptr, 0, nullptr, 0, 0, &flags, nullptr), 1);
    const int32_t flaechenOhne = info.faceCount;
    kvDelObj(&ohne);
    void* gauben[] = {g};
    kvobjtyp* mit = nullptr;
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &mit, &info, 0, nullptr, 1, gauben, 0, 0, &flags, nullptr), 1);
    EXPECT_GT(info.faceCount, flaechenOhne);
    EXPECT_EQ(g->dach, d);  // the caller's dormer holds the roof's fitted values again
    EXPECT_EQ(g->listenIndex, 0);
    kvDelObj(&mit);
    DachPolyListen l;
    int err = 0;
    DachGaubenPolyElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    int unterseiten = 0;
    for (const DachPolyElement& e : l.elemente) unterseiten += e.typ == 34;
    EXPECT_EQ(unterseiten, 1);
}

TEST(GaubeObjekt, PlanSymbolDrawsTheOutline) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    int32_t stift = 5;
    DACH_Surro2D s{};
    s.umrissStifte = &stift;
    DACH_Surro2DPolygone extra{};
    ASSERT_EQ(GaubeSurro2D_ErzeugenEx2(g, d, &s, &extra), 1);
    ASSERT_EQ(s.linienAnzahl, 4);  // the covering's outline
    EXPECT_EQ(s.linienPunkte, 8);
    EXPECT_EQ(s.stiftProLinie[0], 5);
    EXPECT_NEAR(s.punkte[0], 3.2, 1e-5);  // front eave with its overhangs, 0.2 m before the front
    EXPECT_NEAR(s.punkte[1], 0.8, 1e-5);
    EXPECT_NEAR(s.punkte[2], 6.8, 1e-5);
    EXPECT_EQ(extra.anzahl, 1);  // the lining under the dormer roof
    EXPECT_EQ(extra.anzahlen[0], 4);
    DachSurro2D_HeapFreeEx(&s, &extra);
    EXPECT_EQ(s.punkte, nullptr);
    EXPECT_EQ(extra.anzahl, 0);
}
TEST(GaubeObjekt, ExtendedPlanSymbolFillsTheDormerFaces) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    // The roof takes the dormer, so that its faces stand in the roof's outer skin.
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    int32_t flags = 0;
    void* gauben[] = {g};
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 1, gauben, 0, 0, &flags, nullptr), 1);
    kvDelObj(&obj);
    int32_t dormerFlaechen = 0;
    for (int32_t f = 0; f < d->aussen->flaechenAnzahl; ++f)
        dormerFlaechen += d->aussen->flaechen[f].art == 6 && d->aussen->flaechen[f].gaube == g->listenIndex;
    ASSERT_GT(dormerFlaechen, 0);
    uint8_t ansicht[128] = {};
    int32_t stift = 5;
    DACH_Surro2D s{};
    s.umrissStifte = &stift;
    s.ansicht = ansicht;
    ASSERT_EQ(GaubeSurro2D_ErzeugenEx2(g, d, &s, nullptr), 1);
    // Uncut, every dormer face is one filled outline, its edges the lines; no holes.
    EXPECT_EQ(s.aPolygone, dormerFlaechen);
    EXPECT_EQ(s.linienAnzahl, s.aPunkte);
    EXPECT_EQ(s.bPolygone, 0);
    EXPECT_EQ(DachSurro2DEx_HeapFree(&s, nullptr), 1);
}

}  // namespace gaubeobjekt_test

// A dormer shown alone: on a shed roof of its own (its roof face with the dormer's openings as
// holes, at the construction layer and in the covering) or on its roof, with its walls; the
// dormer keeps its place and face. Steep shed, trapezoid and bat dormers get an 80 degree roof.
TEST(GaubeObjekt, ADormerShownAloneStandsInItsRoofFace) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    GAUBE* g = a.g;
    const double x = g->position[0], y = g->position[1];
    const int32_t flaeche = g->dachflaeche;
    for (DACH_Struktur* dach : {static_cast<DACH_Struktur*>(nullptr), a.d}) {
        SCOPED_TRACE(dach ? "on its roof" : "alone");
        DachPolyListen l;
        int err = 0;
        GaubeEinzelnErzeugen(g, dach, &l, &err);
        ASSERT_EQ(err, 0);
        int flaechen = 0, loecher = 0, waende = 0;
        for (const DachPolyElement& e : l.elemente) {
            if (e.typ == 54) ++flaechen, loecher += static_cast<int>(e.loecher.size());
            waende += e.typ == 37;
        }
        EXPECT_EQ(flaechen, 2);  // construction layer and covering
        EXPECT_GE(loecher, 1);
        EXPECT_GT(waende, 0);
        EXPECT_EQ(g->ohneWandanpassung, 0);
        EXPECT_EQ(g->position[0], x);
        EXPECT_EQ(g->position[1], y);
        EXPECT_EQ(g->dachflaeche, flaeche);
    }
    // Through the dormer's solid with the switch set.
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(GaubenErzeugen(g, nullptr, &obj, &info, 1), 1);
    ASSERT_NE(obj, nullptr);
    kvDelObj(&obj);
    g->neigung = 65;
    DachPolyListen l;
    int err = 0;
    GaubeEinzelnErzeugen(g, nullptr, &l, &err);
    EXPECT_EQ(g->neigung, 60);
}
