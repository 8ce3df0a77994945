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
        d->gen.mitDachrinnen = 0;
        d->gen.firstAbschluss = 0;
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
    // Gutters hang outside the eaves, rolls sit on the ridges.
    EXPECT_GT(info.bmax[2], 3.0f);
    EXPECT_LT(info.bmax[2], 3.3f);
    EXPECT_LT(info.bmin[0], 0.0f);
    EXPECT_GT(info.bmin[0], -0.2f);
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

namespace {
struct Empfang {
    int slabs = 0;
    int loecher = 0;
    int32_t argument = 0;
};
Empfang g_empfang;

void Empfangen(int32_t argument, SLAP_EXT_TYP* s) {
    ++g_empfang.slabs;
    g_empfang.loecher += static_cast<int>(s->holeCount);
    g_empfang.argument = argument;
}

TEST(DachObjekt, SlabsStepByStepGoToTheCallback) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    // Before the start there is nothing to hand out.
    EXPECT_EQ(DachMitOeffnungenErzeugenEindeckung(d, 0, nullptr), 0);
    ASSERT_EQ(DachSetSlapCallback(7, Empfangen), 1);
    int32_t ersetzt = -1, flags = -1;
    ASSERT_EQ(DachMitOeffnungenErzeugenStart(d, 0, nullptr, 0, nullptr, &ersetzt, 0, 0, &flags), 1);
    EXPECT_EQ(ersetzt, 0);
    g_empfang = Empfang{};
    float a[16] = {4, 1, 1, 0, 5, 1, 1, 0, 5, 2, 2, 0, 4, 2, 2, 0};
    DACH_Dachfenster fenster;
    fenster.eindeckung = 0;
    fenster.ringe[0] = {4, a};
    fenster.ringe[1] = {4, a};
    ASSERT_EQ(DachMitOeffnungenErzeugenEindeckung(d, 1, &fenster), 1);
    EXPECT_EQ(g_empfang.slabs, 13);   // covering and underlay of four faces, five ridge and hip rolls
    EXPECT_EQ(g_empfang.loecher, 2);  // the window in the first covering and the first underlay
    EXPECT_EQ(g_empfang.argument, 7);
    g_empfang = Empfang{};
    ASSERT_EQ(DachMitOeffnungenErzeugenRinne(d, 0, nullptr), 1);
    EXPECT_EQ(g_empfang.slabs, 4);  // the gutters of the four eaves, mitred: no end caps
    EXPECT_EQ(DachMitOeffnungenErzeugenEnde(d, 0, 0, nullptr), 1);
    EXPECT_EQ(DachMitOeffnungenErzeugenRinne(d, 0, nullptr), 0);
    DachSetSlapCallback(0, nullptr);
    dachtest::Freigeben(d);
}
}  // namespace

namespace {
TEST(DachElemente, GuttersAndRolls) {
    struct Fall {
        const char* name;
        bool giebel;
        int rollen, rinnen, kappen;
    };
    for (Fall f : {Fall{"hip", false, 5, 4, 0}, Fall{"gable", true, 1, 2, 4}}) {
        SCOPED_TRACE(f.name);
        DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
        if (f.giebel) {
            dachtest::Seite(d, 1, {{0, 90}});
            dachtest::Seite(d, 3, {{0, 90}});
        }
        ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
        DachPolyListen l;
        int err = 0;
        DachElementeAufbauen(d, &l, &err);
        ASSERT_EQ(err, 0);
        int n25 = 0, n23 = 0, n27 = 0;
        for (const DachPolyElement& e : l.elemente) {
            n25 += e.typ == 25, n23 += e.typ == 23, n27 += e.typ == 27;
            if (e.typ == 23) {
                // A gutter hangs 4 cm below the eave plus the covering, r + 1 outside it.
                EXPECT_NEAR(e.matrix[11], -4 + d->gen.eindeckungsdicke, 1e-9);
            }
        }
        EXPECT_EQ(n25, f.rollen);
        EXPECT_EQ(n23, f.rinnen);
        EXPECT_EQ(n27, f.kappen);
        dachtest::Freigeben(d);
    }
}
}  // namespace

namespace {
// Construction timbers take the shifts 0, 0.9, 0.25, 0.75, 0.5 in turn on their caps' u, and the
// elements after one keep its shift.
TEST(DachObjekt, TimberSlabsShiftTheirTexturesInTurn) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    auto slabs = [&](std::initializer_list<int32_t> codes) {
        DachPolyListen l;
        for (int32_t code : codes) {
            DachPolyElement e;
            e.typ = code;
            e.ersteKoor = static_cast<int32_t>(l.koor.size());
            e.koorAnzahl = 3;
            const double p[3][2] = {{0, 0}, {100, 0}, {0, 50}};
            for (const auto& q : p) {
                DachPolyKoor k;
                k.unten[0] = k.oben[0] = q[0], k.unten[1] = k.oben[1] = q[1], k.oben[2] = 10;
                l.koor.push_back(k);
            }
            l.elemente.push_back(e);
        }
        std::vector<SLAP_EXT_TYP> s;
        matTyp tabelle[8];
        EXPECT_TRUE(DachSlabsErzeugen(&l, d, 0, nullptr, &s, tabelle));
        std::vector<float> u;
        for (const SLAP_EXT_TYP& t : s) u.push_back(t.slap.pnts[1].uvTop[0]);
        DachSlabsFreigeben(&s);
        return u;
    };
    const std::vector<float> holz = slabs({62, 62, 62, 62, 62, 62, 56});
    const float ohne56 = slabs({56})[0];
    ASSERT_EQ(holz.size(), 7u);
    const float soll[6] = {0.0f, 0.9f, 0.25f, 0.75f, 0.5f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(holz[i] - holz[0], soll[i], 1e-6) << i;
    EXPECT_NEAR(holz[6] - ohne56, 0.0f, 1e-6);  // after the sixth timber (shift 0 again)
    const std::vector<float> zwei = slabs({62, 62, 56});
    EXPECT_NEAR(zwei[2] - ohne56, 0.9f, 1e-6);
    dachtest::Freigeben(d);
}
}  // namespace

namespace {
// One element of each code over the same triangle, made into slabs of the roof.
std::vector<SLAP_EXT_TYP> EinzelSlabs(DACH_Struktur* d, std::initializer_list<int32_t> codes, DachPolyListen* l,
                                      const int32_t* worte = nullptr) {
    for (int32_t code : codes) {
        DachPolyElement e;
        e.typ = code;
        e.ersteKoor = static_cast<int32_t>(l->koor.size());
        e.koorAnzahl = 4;
        const double p[4][2] = {{0, 0}, {100, 50}, {100, 100}, {0, 100}};
        for (int i = 0; i < 4; ++i) {
            DachPolyKoor k;
            k.unten[0] = k.oben[0] = p[i][0], k.unten[1] = k.oben[1] = p[i][1], k.oben[2] = 10;
            if (worte) k.flag1 = worte[i];
            l->koor.push_back(k);
        }
        l->elemente.push_back(e);
    }
    std::vector<SLAP_EXT_TYP> s;
    matTyp tabelle[8];
    EXPECT_TRUE(DachSlabsErzeugen(l, d, 0, nullptr, &s, tabelle));
    return s;
}

// The roof's texture-property records place the textures of the slabs by their material: the
// covering's record the covering (not the ridge rolls), the interior's the lining.
TEST(DachObjekt, TexturePropertiesPlaceTheSlabsTextures) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    d->gen.texProps[0] = tDlgTextureProps{};
    d->gen.texProps[0].xRepeat = 2, d->gen.texProps[0].yRepeat = 4;
    d->gen.texProps[1] = tDlgTextureProps{};
    d->gen.texProps[1].xRepeat = 5, d->gen.texProps[1].yRepeat = 1;
    DachPolyListen l;
    std::vector<SLAP_EXT_TYP> s = EinzelSlabs(d, {21, 22, 23, 25}, &l);
    ASSERT_EQ(s.size(), 4u);
    struct Soll {
        float u, v;
    };
    // Point (100, 50): covering 1 m / 2 and 0.5 m / 4; lining 1 m / 5; gutter and roll by their factors.
    const Soll soll[4] = {{0.5f, 0.125f}, {0.2f, 0.5f}, {1.0f, 0.5f}, {-3.0f, 1.0f}};
    for (size_t i = 0; i < 4; ++i) {
        const SLAP_PNT_TYP& p = s[i].slap.pnts[1];
        EXPECT_NEAR(p.uvTop[0], soll[i].u, 1e-5) << l.elemente[i].typ;
        EXPECT_NEAR(p.uvTop[1], soll[i].v, 1e-5) << l.elemente[i].typ;
    }
    DachSlabsFreigeben(&s);
    dachtest::Freigeben(d);
}

// A curved dormer face (57) is smooth except at the two ends of its front curve.
TEST(DachObjekt, CurvedFacesAreSmoothBetweenTheirCurveEnds) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    const int32_t worte[4] = {1, 0, 1, 0};
    DachPolyListen l;
    std::vector<SLAP_EXT_TYP> s = EinzelSlabs(d, {57, 21}, &l, worte);
    ASSERT_EQ(s.size(), 2u);
    const uint32_t soll57[4] = {3, 2, 3, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[0].slap.pnts[i].flags, soll57[i]) << i;
        EXPECT_EQ(s[1].slap.pnts[i].flags, 3u) << i;
    }
    DachSlabsFreigeben(&s);
    dachtest::Freigeben(d);
}
}  // namespace
