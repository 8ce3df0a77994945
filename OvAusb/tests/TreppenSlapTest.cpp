// A stair's render slaps, its railing paths, its ceiling opening and its 3D contour, and the
// engine clipping a wall against a stair of the library it binds by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppenTestSupport.h"
#include "OvVisu.h"
#include "Treppe32Handle.h"
#include "kvclip.h"

namespace treppenslaptest {

using treppentest::Stair;

// What the slap callback received.
struct Empfang {
    int slaps = 0;
    std::map<uint32_t, int> materialien;
    int ohnePunkte = 0;
};
Empfang g_empfang;

void Zaehlen(int32_t kontext, const SLAP_TYP* s) {
    EXPECT_EQ(kontext, 77);
    ++g_empfang.slaps;
    ++g_empfang.materialien[s->topMaterial];
    EXPECT_EQ(s->topMaterial, s->bottomMaterial);
    if (s->count == 0 || !s->pnts) ++g_empfang.ohnePunkte;
}

struct MitRueckruf {
    MitRueckruf() {
        g_empfang = Empfang{};
        Treppen32SetSlapCallback(77, Zaehlen);
    }
    ~MitRueckruf() { Treppen32SetSlapCallback(0, nullptr); }
};

TEST(TreppenSlaps, EveryStairTypeGivesItsSlapsToTheCallbackAndNoObject) {
    ausbtest::MessageLog log;
    // Kinds of the internal types 1 to 9 and 11, timber and solid where both exist.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18}) {
        Stair s(kind);
        MitRueckruf rueckruf;
        kvobjtyp* objekt = nullptr;
        kv_slap_info_typ info{};
        ASSERT_EQ(Treppen32Erzeugen(s.h, &objekt, &info), 1) << kind << log.Text();
        EXPECT_EQ(objekt, nullptr);
        EXPECT_GT(g_empfang.slaps, 5) << kind;
        EXPECT_EQ(g_empfang.ohnePunkte, 0);
        for (const auto& [material, n] : g_empfang.materialien) EXPECT_LT(material, 7u) << kind;
        // Treads of a timber stair are its material 1; the solid ones carry coverings (3).
        EXPECT_GT(g_empfang.materialien[1] + g_empfang.materialien[3], 0) << kind;
    }
}

TEST(TreppenSlaps, WithoutCallbackTheEngineBuildsOneObject) {
    ausbtest::MessageLog log;
    for (int kind : {0, 3, 12}) {
        Stair s(kind);
        kvobjtyp* objekt = nullptr;
        kv_slap_info_typ info{};
        ASSERT_EQ(Treppen32Erzeugen(s.h, &objekt, &info), 1) << kind;
        ASSERT_NE(objekt, nullptr);
        EXPECT_GT(info.faceCount, 0);
        EXPECT_GT(info.bmax[2], info.bmin[2]);
        kvDelObj(&objekt);
    }
    int32_t n = 0;
    const matTyp* tabelle = nullptr;
    ASSERT_EQ(TreppenGetUsedMaterial(&n, &tabelle), 1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(tabelle[6].texIndex, 6);
    EXPECT_FLOAT_EQ(tabelle[0].ks, 0.2f);
}

TEST(TreppenSlaps, PartEmittersSplitTheStairAndNeedAStartedGeneration) {
    ausbtest::MessageLog log;
    EXPECT_EQ(TreppenErzeugenStufen(), 0);
    Stair s(0);
    int ganz = 0;
    {
        MitRueckruf rueckruf;
        kvobjtyp* objekt = nullptr;
        ASSERT_EQ(Treppen32Erzeugen(s.h, &objekt, nullptr), 1);
        ganz = g_empfang.slaps;
    }
    MitRueckruf rueckruf;
    ASSERT_EQ(TreppenErzeugenStart(s.h), 1);
    ASSERT_EQ(TreppenErzeugenStufen(), 1);
    const int stufen = g_empfang.slaps;
    ASSERT_EQ(TreppenErzeugenWangen(), 1);
    const int wangen = g_empfang.slaps - stufen;
    ASSERT_EQ(TreppenErzeugenGelaender(), 1);
    EXPECT_EQ(TreppenErzeugenEnde(), 1);
    EXPECT_GT(stufen, 10);  // the treads of a 16-riser stair
    EXPECT_GE(wangen, 2);   // at least one stringer a side
    EXPECT_LE(g_empfang.slaps, ganz);
    EXPECT_EQ(TreppenErzeugenWangen(), 0);
}

TEST(TreppenSlaps, VariableSideTakesItsPathAndDropsItsRailingSlaps) {
    ausbtest::MessageLog log;
    ausbtest::ScratchFile ini(".ini");
    ini.Write("[FreiesGelaender]\r\n");
    Stair s(0);  // the timber stair's path follows its stringers
    int mitGelaender = 0;
    {
        MitRueckruf rueckruf;
        ASSERT_EQ(Treppen32Erzeugen(s.h, nullptr, nullptr), 1);
        mitGelaender = g_empfang.slaps;
    }
    s.h->daten.seite1.gelaenderArt = treppe32::kVarGelArt;
    ASSERT_TRUE(treppe32::SeiteErzeugen(*s.h, 0, true, ini.Path().c_str()));
    ASSERT_EQ(TreppeVarGelDataPolyPropsNew(&s.h->seite[0]->props, 2, nullptr, 0), 1);
    s.h->seite[0]->SetzePropAnzahl(2);
    TreppeVarGelDataPolyPropSetFlag(s.h->seite[0]->props, 2, 0, 1);
    MitRueckruf rueckruf;
    ASSERT_EQ(Treppen32Erzeugen(s.h, nullptr, nullptr), 1);
    EXPECT_LT(g_empfang.slaps, mitGelaender);
    const VarGelPfad* pfad = s.h->seite[0]->pfad;
    ASSERT_NE(pfad, nullptr);
    ASSERT_GE(pfad->anzahl, 2);
    // The path climbs with the stair; the point left out is missing from the built path.
    EXPECT_GT(pfad->punkte[pfad->anzahl - 1].z, pfad->punkte[0].z + 2.0f);
    ASSERT_NE(s.h->seite[0]->pfadAngepasst, nullptr);
    EXPECT_EQ(s.h->seite[0]->pfadAngepasst->anzahl, pfad->anzahl - 1);
}

// What the caller's hand-over entry received of a stair's variable railings.
struct Uebergabe {
    std::vector<int32_t> seiten;
    std::vector<int32_t> anzahlen;
    float oben = -1e9f;
};
Uebergabe g_uebergabe;

int Uebernehmen(int32_t kontext, int32_t seite, int32_t* anzahl, void*** objekte, int32_t* null) {
    EXPECT_EQ(kontext, 77);
    EXPECT_EQ(*null, 0);
    g_uebergabe.seiten.push_back(seite);
    g_uebergabe.anzahlen.push_back(*anzahl);
    auto* e = reinterpret_cast<VarGelObjektEintrag*>(*objekte);
    for (int32_t i = 0; i < *anzahl; ++i) g_uebergabe.oben = std::max(g_uebergabe.oben, e[i].info.box[5]);
    VarGelFreeObjEx(anzahl, reinterpret_cast<VarGelObjektEintrag**>(objekte));  // the objects are the caller's
    return 1;
}

TEST(TreppenSlaps, VariableSidesHandTheirRailingsToTheCaller) {
    ausbtest::MessageLog log;
    ausbtest::ScratchFile ini(".ini");
    ini.Write("[FreiesGelaender]\r\n");
    Stair s(0);
    s.h->daten.seite1.gelaenderArt = treppe32::kVarGelArt;
    ASSERT_TRUE(treppe32::SeiteErzeugen(*s.h, 0, true, ini.Path().c_str()));
    TreppenRueckrufe tabelle{};
    tabelle.GelaenderUebergeben = Uebernehmen;
    struct Fall {
        const char* was;
        int32_t kontext;
        const TreppenRueckrufe* rueckrufe;
        std::vector<int32_t> seiten;
    } faelle[] = {
        {"side 1 handed over", 77, &tabelle, {-1}},
        {"no context: nothing handed over", 0, &tabelle, {}},
        {"no table: nothing handed over", 77, nullptr, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        g_uebergabe = Uebergabe{};
        kvobjtyp* o = nullptr;
        kv_slap_info_typ info{};
        ASSERT_EQ(TreppenErzeugenMitPObjs(s.h, f.kontext, f.rueckrufe, &o, &info), 1);
        ASSERT_NE(o, nullptr);
        kvDelObj(&o);
        EXPECT_EQ(g_uebergabe.seiten, f.seiten);
        if (f.seiten.empty()) continue;
        EXPECT_GE(g_uebergabe.anzahlen[0], 1);
        EXPECT_GT(g_uebergabe.oben, 2.0f);  // the railing climbs with the stair
    }
    // A side whose texture list does not hold six names builds no railing.
    const char* fuenf[5] = {"a", "b", "c", "d", "e"};
    FreeTexBuffer(&s.h->seite[0]->texBuffer);
    CreateTexBuffer(5, fuenf, &s.h->seite[0]->texBuffer);
    ASSERT_NE(s.h->seite[0]->texBuffer, nullptr);
    g_uebergabe = Uebergabe{};
    kvobjtyp* o = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(TreppenErzeugenMitPObjs(s.h, 77, &tabelle, &o, &info), 1);
    kvDelObj(&o);
    EXPECT_TRUE(g_uebergabe.seiten.empty());
}

TEST(TreppenKontur, StraightTimberStairGivesHalfWidthBandsAlongItsStringers) {
    ausbtest::MessageLog log;
    Stair s(0);
    Treppen32Kontur3D k{};
    ASSERT_EQ(TreppenHole3DKonturEx(s.h, &k), 1);
    ASSERT_GE(k.anzahl, 2);
    const double halb = s.h->daten.laufbreite * 0.01 / 2;
    for (int32_t i = 0; i < k.anzahl; ++i) {
        ASSERT_EQ(k.anzahlen[i], 4);
        const float* p = k.polygone[i];
        // Two of the four edges cross the run level, half the run width long.
        int quer = 0;
        for (int j = 0; j < 4; ++j) {
            const float* a = p + 3 * j;
            const float* b = p + 3 * ((j + 1) % 4);
            if (std::fabs(a[2] - b[2]) < 1e-6f && std::fabs(std::hypot(b[0] - a[0], b[1] - a[1]) - halb) < 1e-4)
                ++quer;
        }
        EXPECT_EQ(quer, 2) << i;
    }
    EXPECT_EQ(TreppenGib3DKonturFreiEx(&k), 1);
    EXPECT_EQ(k.anzahl, 0);
    EXPECT_EQ(k.polygone, nullptr);
}

TEST(TreppenKontur, SolidStairsGiveTheUndersidesOfTheirSteps) {
    ausbtest::MessageLog log;
    for (int kind : {1, 13}) {
        Stair s(kind);
        Treppen32Kontur3D k{};
        ASSERT_EQ(TreppenHole3DKonturEx(s.h, &k), 1);
        EXPECT_GT(k.anzahl, 0) << kind;
        for (int32_t i = 0; i < k.anzahl; ++i) EXPECT_GE(k.anzahlen[i], 3);
        TreppenGib3DKonturFreiEx(&k);
    }
    EXPECT_EQ(TreppenHole3DKonturEx(nullptr, nullptr), 0);
}

TEST(TreppenKontur, CeilingOpeningInMetres) {
    ausbtest::MessageLog log;
    Stair s(1);
    Treppen32Oeffnung o{};
    ASSERT_EQ(Treppen32HoleOeffnung(s.h, &o), 1);
    ASSERT_GE(o.anzahl, 3);
    float maxX = 0, maxY = 0;
    for (int32_t i = 0; i < o.anzahl; ++i) {
        maxX = std::max(maxX, o.punkte[i].x);
        maxY = std::max(maxY, o.punkte[i].y);
    }
    EXPECT_LT(maxX, 10.0f);  // metres, not centimetres
    EXPECT_LT(maxY, 10.0f);
    EXPECT_EQ(Treppen32GibOeffnungFrei(&o), 1);
    EXPECT_EQ(o.punkte, nullptr);
    Treppen32Oeffnung leer{};
    EXPECT_EQ(Treppen32GibOeffnungFrei(&leer), 1);
}

TEST(TreppenKontur, TheEngineBindsTheLibraryByNameAndClipsAWall) {
    HMODULE dll = ::LoadLibraryA("OvAusb.dll");
    ASSERT_NE(dll, nullptr);
    using Erzeugen = int (*)(int32_t, Treppen32Handle*, float, float, float);
    using Freigeben = int (*)(Treppen32Handle);
    auto erzeugen = reinterpret_cast<Erzeugen>(
        reinterpret_cast<void (*)()>(::GetProcAddress(dll, "Treppen32CreateHandle")));
    auto freigeben = reinterpret_cast<Freigeben>(
        reinterpret_cast<void (*)()>(::GetProcAddress(dll, "Treppen32FreeHandle")));
    ASSERT_NE(erzeugen, nullptr);
    Treppen32Handle h = nullptr;
    ASSERT_EQ(erzeugen(1, &h, 0, 0, 0), 1);
    void* treppen[] = {h, nullptr};
    // A wall along the stair's first step edge, three metres high.
    const std::vector<float> wand = {-0.5f, -0.1f, 4, -0.1f, 4, 0.1f, -0.5f, 0.1f};
    float* zeiger[] = {const_cast<float*>(wand.data())};
    int32_t anzahl[] = {4};
    const kvpolholtyp umriss{1, zeiger, anzahl};
    int32_t s1 = 0, n1 = 0, s2 = 0, n2 = 0, n4 = 0;
    kvpolholtyp *r1 = nullptr, *r2 = nullptr;
    kvlamhtyp* profile = nullptr;
    const int ok = kvGetStairClippings(treppen, nullptr, 0, 3, &umriss, &s1, &n1, &r1, &s2, &n2,
                                       &r2, &n4, &profile);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(s2, 2);  // the stair reaches into the wall: its region is computed
    kvFreePolHols2D(n1, &r1);
    kvFreePolHols2D(n2, &r2);
    kvFreeLamHArrays(&profile, n4);
    freigeben(h);
}

}  // namespace treppenslaptest
