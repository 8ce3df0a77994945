// Polygon elements of roofs and the roof's engine object.
#include <gtest/gtest.h>

#include <cmath>

#include "DachElemente.h"
#include "DachTestHilfen.h"
#include "OvVisu.h"
#include "kvgenobj.h"

namespace {
TEST(DachElemente, CoveringAndUnderlayByCoveringThickness) {
    struct Fall {
        double eindeckung;
        int elemente;  // per face: covering and underlay, or none
        double dicke21, versatz21;
    };
    for (Fall f : {Fall{5, 2, 3, 2}, Fall{2, 2, 2, 0.2}, Fall{0, 0, 0, 0}}) {
        SCOPED_TRACE(f.eindeckung);
        DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
        d->gen.eindeckungsdicke = f.eindeckung;
        ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
        DachPolyListen l;
        int err = 0;
        DachElementeAufbauen(d, &l, &err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(static_cast<int>(l.elemente.size()), 4 * f.elemente);
        for (const DachPolyElement& e : l.elemente) {
            ASSERT_TRUE(e.typ == 21 || e.typ == 34);
            ASSERT_GE(e.koorAnzahl, 3);
            // Both rings of the slab in world coordinates: vertical offset and thickness.
            const DachPolyKoor& k = l.koor[e.ersteKoor];
            double unten[3], oben[3];
            for (int c = 0; c < 3; ++c) {
                unten[c] = k.unten[0] * e.matrix[c] + k.unten[1] * e.matrix[3 + c] + k.unten[2] * e.matrix[6 + c] + e.matrix[9 + c];
                oben[c] = k.oben[0] * e.matrix[c] + k.oben[1] * e.matrix[3 + c] + k.oben[2] * e.matrix[6 + c] + e.matrix[9 + c];
            }
            double fx, fy;
            const DACH_Punkt& p = d->aussen->punkte[d->aussen->kanten[d->aussen->flaechen[e.flaeche].ersteKante].start];
            fx = p.x, fy = p.y;
            EXPECT_NEAR(unten[0], fx, 1e-6);
            EXPECT_NEAR(unten[1], fy, 1e-6);
            EXPECT_NEAR(unten[2] - p.z, e.typ == 21 ? f.versatz21 : 0.0, 1e-6);
            EXPECT_NEAR(oben[2] - unten[2], e.typ == 21 ? f.dicke21 : f.versatz21, 1e-6);
        }
        dachtest::Freigeben(d);
    }
}

TEST(DachObjekt, ARoofWindowIsAHoleRing) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    DachPolyListen l;
    int err = 0;
    DachElementeAufbauen(d, &l, &err);
    ASSERT_EQ(err, 0);
    // A window of 1 x 1 m in the first face's plane (z = y on the face over side 0), and one
    // whose rings have two points only.
    float a[16] = {4, 1, 1, 0, 5, 1, 1, 0, 5, 2, 2, 0, 4, 2, 2, 0};
    float b[16];
    for (int i = 0; i < 16; ++i) b[i] = a[i] + ((i % 4 == 2) ? 0.05f : 0.0f);
    DACH_Dachfenster fenster[2];
    fenster[0].eindeckung = 0;
    fenster[0].ringe[0] = {4, a};
    fenster[0].ringe[1] = {4, b};
    fenster[1].eindeckung = 1;
    fenster[1].ringe[0] = {2, a};
    fenster[1].ringe[1] = {2, b};
    std::vector<SLAP_EXT_TYP> slabs;
    matTyp tabelle[8];
    ASSERT_TRUE(DachSlabsErzeugen(&l, d, 2, fenster, &slabs, tabelle));
    ASSERT_EQ(slabs.size(), l.elemente.size());
    int loecher = 0;
    for (size_t i = 0; i < slabs.size(); ++i) {
        const DachPolyElement& e = l.elemente[i];
        if (e.typ == 22) continue;
        const uint32_t soll = (e.gruppe == 0 || e.gruppe == 1) ? 1u : 0u;
        ASSERT_EQ(slabs[i].holeCount, soll) << e.typ << " " << e.gruppe;
        if (!soll) continue;
        ++loecher;
        EXPECT_EQ(slabs[i].holes[0].count, e.gruppe == 0 ? 4u : 0u);
        if (e.gruppe == 0) {
            EXPECT_FLOAT_EQ(slabs[i].holes[0].pnts[2].top[0], 5.0f);
        }
    }
    EXPECT_EQ(loecher, 4);  // covering and underlay of two faces
    DachSlabsFreigeben(&slabs);
    dachtest::Freigeben(d);
}

TEST(DachObjekt, ARoofBecomesOneEngineObject) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 6, 6, 6, 10, 0, 10}, 45);
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    int32_t flags = -1;
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 0, nullptr, 0, 0, &flags, nullptr), 1);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(flags, 0);
    EXPECT_GT(obj->subObjCnt, 0u);
    EXPECT_NEAR(info.bmax[2], 3.0, 0.1);
    EXPECT_NEAR(info.bmin[0], 0.0, 0.01);
    EXPECT_NEAR(info.bmax[0], 10.0, 0.1);
    kvDelObj(&obj);
    // Transparent covering: the flags say so and material 0 is see-through.
    d->gen.transparent = 1;
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 0, nullptr, 0, 0, &flags, nullptr), 1);
    EXPECT_EQ(flags & 1, 1);
    kvDelObj(&obj);
    int32_t n = 0;
    matTyp* m = nullptr;
    ASSERT_EQ(DachGetUsedMaterial(d, &n, &m), 1);
    EXPECT_EQ(n, 8);
    EXPECT_FLOAT_EQ(m[0].alpha, 0.4f);
    dachtest::Freigeben(d);
}
}  // namespace
