// The stair handle: creation of every kind, refits, copies, the storey-above flag and the
// stored block with and without variable railing sides, including damaged blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppenTestSupport.h"
#include "Treppe32Handle.h"
#include "TreppeSeiten.h"
#include "TreppenWindung.h"
#include "VarGel.h"

namespace treppenhandletest {

using treppe32::Treppe32;

using treppentest::Stair;

std::vector<uint8_t> Block(Treppen32Handle h, bool erweitert = true) {
    int32_t n = 0;
    EXPECT_EQ(erweitert ? Treppen32FromHandleEx(h, nullptr, &n) : Treppen32FromHandle(h, nullptr, &n), 1);
    std::vector<uint8_t> b(size_t(n), 0xCD);
    int32_t m = 0;
    EXPECT_EQ(erweitert ? Treppen32FromHandleEx(h, b.data(), &m) : Treppen32FromHandle(h, b.data(), &m), 1);
    EXPECT_EQ(m, n);
    return b;
}

// Live handles of both kinds, to show that nothing stays behind.
size_t Lebend() { return treppe32::LiveTreppen().Count() + vargel::LiveGelaender().Count(); }

// A settings file with the railing's texture names, so that sides get their texture buffer.
struct Einstellungen {
    ausbtest::ScratchFile datei{".ini"};
    Einstellungen() {
        datei.Write("[FreiesGelaender]\r\nTexPfosten=>HOLZ\\EICHE.BMP\r\n"
                    "[Gerade Treppe  (Massiv)]\r\nMassivBelagDicke=6\r\n"
                    "TexPropsStufenMassiv=1 0.5 0.5 0.5 2 2 0 0 0 0 0 0 0\r\n");
    }
    const char* Pfad() const { return datei.Path().c_str(); }
};

// Both sides of the stair carry a variable railing with texture names and point properties.
void ZweiVariableSeiten(Treppe32& t, const char* ini) {
    t.daten.seite1.gelaenderArt = t.daten.seite2.gelaenderArt = treppe32::kVarGelArt;
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(treppe32::SeiteErzeugen(t, s, true, ini));
        treppe32::TreppeVarGelData& seite = *t.seite[s];
        ASSERT_EQ(TreppeVarGelDataPolyPropsNew(&seite.props, 3 + s, nullptr, 0), 1);
        seite.SetzePropAnzahl(3 + s);
        const float dz = 0.25f * float(s + 1);
        TreppeVarGelDataPolyPropSetVals(seite.props, 3 + s, 1, nullptr, nullptr, &dz, nullptr);
    }
}

TEST(TreppenHandle, EveryKindGetsItsTypeMaterialTexturesAndRailings) {
    ausbtest::MessageLog log;
    struct Fall {
        int kind, typ, material, texProps, railing1, railing2;
    } const faelle[] = {
        {0, 1, 2, 3, 2, 2},  {1, 1, 4, 4, 2, 2},  {2, 2, 2, 3, 2, 2},  {3, 2, 4, 4, 2, 2},
        {4, 3, 2, 3, 2, 2},  {5, 3, 4, 4, 2, 2},  {6, 4, 2, 3, 2, 2},  {7, 4, 4, 4, 2, 2},
        {8, 7, 2, 3, 2, 2},  {9, 7, 4, 4, 2, 2},  {10, 5, 2, 3, 2, 2}, {11, 5, 4, 4, 2, 2},
        {12, 6, 4, 4, 2, 2}, {13, 8, 4, 4, 0, 0}, {14, 9, 2, 3, 2, 2}, {15, 9, 4, 4, 2, 2},
        {16, 10, 4, 7, 0, 4}, {17, 10, 4, 7, 0, 4}, {18, 11, 2, 0, 2, 2}};
    const size_t vorher = Lebend();
    for (const Fall& f : faelle) {
        Stair s(f.kind);
        ASSERT_NE(s.h, nullptr);
        const Treppen32Daten& t = s.h->daten;
        EXPECT_EQ(t.typ, f.typ) << f.kind;
        EXPECT_EQ(t.bauart, f.material) << f.kind;
        EXPECT_EQ(t.texPropAnzahl, f.texProps) << f.kind;
        EXPECT_EQ(s.h->texProps.size(), size_t(f.texProps));
        EXPECT_EQ(t.seite1.gelaenderArt, f.railing1) << f.kind;
        EXPECT_EQ(t.seite2.gelaenderArt, f.railing2) << f.kind;
        EXPECT_EQ(t.seite1.stabForm, f.kind == 13 ? 0 : 1) << f.kind;
        EXPECT_FLOAT_EQ(t.version, 4.03f);
        EXPECT_EQ(t.flags & 2u, 2u);
        if (f.kind != 16 && f.kind != 17) {
            EXPECT_DOUBLE_EQ(t.bereichBreite, f.kind == 4 || f.kind == 5 ? t.bereichBreite : 300);
            EXPECT_DOUBLE_EQ(t.bereichLaenge, 300) << f.kind;
        }
        if (f.texProps > 0) {
            EXPECT_FLOAT_EQ(s.h->texProps[0].xRepeat, 0.5f);
            EXPECT_FLOAT_EQ(s.h->texProps[1].xRepeat, 1.0f);
            EXPECT_FLOAT_EQ(s.h->texProps[0].red, 1.0f);
        }
        EXPECT_EQ(s.h->seite[0], nullptr);
        EXPECT_EQ(s.h->seite[1], nullptr);
    }
    EXPECT_EQ(Lebend(), vorher);
    Treppen32Handle h = reinterpret_cast<Treppen32Handle>(0x1234);
    EXPECT_EQ(Treppen32CreateHandle(19, &h, 0, 0, 0), 0);
    EXPECT_EQ(h, reinterpret_cast<Treppen32Handle>(0x1234));
}

TEST(TreppenHandle, StandardFileGivesThicknessAndTextureProperties) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    Stair s(1, ini.Pfad());
    EXPECT_DOUBLE_EQ(s.h->daten.gerade.stufenDicke, 6);
    EXPECT_FLOAT_EQ(s.h->texProps[1].xRepeat, 2.0f);
    EXPECT_EQ(s.h->texProps[1].textured, 1);
    EXPECT_FLOAT_EQ(s.h->texProps[0].xRepeat, 0.5f);  // no key: the default stays
}

TEST(TreppenHandle, RefitBuildsANewRecordAndChangesOnlyTheTemplatesStoreyHeight) {
    ausbtest::MessageLog log;
    Stair vorlage(0);
    vorlage.h->daten.version = 4.0f;  // an old template keeps its version in the copy
    vorlage.h->daten.niveauAntritt = 20;
    Treppen32Daten vorher = vorlage.h->daten;
    Treppen32Handle h = vorlage.h;
    ASSERT_EQ(Treppen32CreateHandle(-1, &h, 1.2f, 4.5f, 3.0f), 1);
    Stair neu(h);
    ASSERT_NE(h, vorlage.h);
    EXPECT_NEAR(vorlage.h->daten.geschossHoehe, 300, 1e-9);
    vorher.geschossHoehe = vorlage.h->daten.geschossHoehe;
    const uint8_t* a = reinterpret_cast<const uint8_t*>(&vorher);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&vorlage.h->daten);
    for (size_t i = 0; i < sizeof vorher; ++i) ASSERT_EQ(a[i], b[i]) << "byte " << i;
    EXPECT_FLOAT_EQ(neu.h->daten.version, 4.0f);
    EXPECT_NEAR(neu.h->daten.bereichBreite, 120, 1e-9);
    EXPECT_NEAR(neu.h->daten.bereichLaenge, 450, 1e-9);
    EXPECT_EQ(neu.h->texProps.size(), 3u);
    EXPECT_NEAR(treppe::TreppeHoehe(&neu.h->daten, false), 280, 1e-9);
}

TEST(TreppenHandle, StoreyAboveFlagTakesOnlyTheLowByte) {
    Stair s(0);
    char shown = 7;
    for (int32_t wert : {1, 0x100, 0x180, 0}) {
        TreppeSetSichtbarkeit(s.h, wert);
        EXPECT_EQ(TreppeGetSichtbarkeit(s.h, &shown), 1);
        EXPECT_EQ(shown, (wert & 0xFF) ? 1 : 0) << wert;
    }
}

TEST(TreppenHandle, PlanSymbolKindInTheFlagWord) {
    Stair s(0);
    s.h->daten.flags = 0x80 | 0x40;
    EXPECT_EQ(TreppeSurro2D_GetTyp(s.h), 1000);
    EXPECT_EQ(TreppeGet_ImGSOberhalbSichtbar(s.h), 1);
    struct Fall {
        int art;
        int zurueck;
    } const faelle[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {1000, 0}, {7, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(TreppeSurro2D_SetTyp(f.art, s.h), 1);
        EXPECT_EQ(TreppeSurro2D_GetTyp(s.h), f.zurueck) << f.art;
        EXPECT_EQ(s.h->daten.flags & 0xC0u, 0xC0u);  // bit 0x40 and the storey-above flag stay
    }
    s.h->daten.flags = 0x08 | 0x20;
    EXPECT_EQ(TreppeSurro2D_GetTyp(s.h), 1);  // the lowest bit wins
    EXPECT_EQ(TreppeGet_ImGSOberhalbSichtbar(s.h), 0);
    TreppeSurro2D leer{};
    EXPECT_EQ(TreppeSurro2D_HeapFree(&leer), 1);
    EXPECT_EQ(TreppeSurro2D_HeapFree(nullptr), 0);
}

TEST(TreppenHandle, CopiesAreDeepAndLeaveNothingBehind) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    const size_t vorher = Lebend();
    {
        Stair s(1);
        ZweiVariableSeiten(*s.h, ini.Pfad());
        Treppen32Handle kopie = nullptr;
        ASSERT_EQ(Treppen32CopyHandle(s.h, &kopie), 1);
        Stair k(kopie);
        ASSERT_NE(k.h->seite[0], nullptr);
        EXPECT_NE(k.h->seite[0]->gelaender, s.h->seite[0]->gelaender);
        EXPECT_EQ(Block(k.h), Block(s.h));

        Stair ziel(13);
        Treppen32Handle z = ziel.h;
        ASSERT_EQ(Treppen32CopyHandleDirect(s.h, &z), 1);
        EXPECT_EQ(z, ziel.h);
        EXPECT_EQ(Block(ziel.h), Block(s.h));
        // The target's sides go when the source has none of kind 19 any more.
        Stair gerade(0);
        ASSERT_EQ(Treppen32CopyHandleDirect(gerade.h, &z), 1);
        EXPECT_EQ(ziel.h->seite[0], nullptr);
        EXPECT_EQ(ziel.h->seite[1], nullptr);
        EXPECT_EQ(Treppen32CopyHandleDirect(nullptr, &z), 0);
    }
    EXPECT_EQ(Lebend(), vorher);
}

TEST(TreppenBlock, PlainRecordIsTheRecordAndItsTextureProperties) {
    for (int kind : {0, 1, 13, 16, 18}) {
        Stair s(kind);
        const std::vector<uint8_t> b = Block(s.h);
        EXPECT_EQ(b.size(), 1152u + 52u * s.h->texProps.size()) << kind;
        EXPECT_EQ(std::memcmp(b.data() + 16, reinterpret_cast<uint8_t*>(&s.h->daten) + 16, 128), 0);
        for (int slot : {148, 152, 156}) EXPECT_EQ(ovausb::GetI32(b.data() + slot), 0) << slot;
        Treppen32Handle h = nullptr;
        ASSERT_EQ(Treppen32MakeHandle(&h, b.data()), 1);
        Stair zurueck(h);
        EXPECT_EQ(Block(zurueck.h), b) << kind;
    }
}

TEST(TreppenBlock, VariableRailingsOnBothSidesReadBackByteForByte) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    const size_t vorher = Lebend();
    {
        Stair s(1);
        ZweiVariableSeiten(*s.h, ini.Pfad());
        const std::vector<uint8_t> b = Block(s.h);
        const int32_t gel = 2432 + 0;  // a default railing without the default file
        const int32_t tex = GetTexBufferBytes(s.h->seite[0]->texBuffer);
        EXPECT_EQ(b.size(), size_t(1152 + 4 * 52 + 2 * (112 + gel + tex) + (3 + 4) * 32));
        EXPECT_NE(ovausb::GetI32(b.data() + 152), 0);  // marks that side 1's part follows
        const uint8_t* kopf = b.data() + 1152 + 4 * 52;
        EXPECT_EQ(ovausb::GetI32(kopf), gel);
        EXPECT_EQ(ovausb::GetI32(kopf + 8), tex);
        EXPECT_EQ(ovausb::GetI32(kopf + 96), 3);
        for (int slot : {4, 12, 100, 104, 108}) EXPECT_EQ(ovausb::GetI32(kopf + slot), 0);

        for (int version : {2, 3}) {
            Treppen32Handle h = nullptr;
            ASSERT_EQ(Treppen32MakeHandleEX(&h, b.data(), version), 1);
            Stair zurueck(h);
            EXPECT_EQ(Block(zurueck.h), b);
            EXPECT_EQ(Block(zurueck.h, false), Block(s.h, false));
            float dz = 0;
            TreppeVarGelDataPolyPropGetVals(zurueck.h->seite[1]->props, 4, 1, nullptr, nullptr, &dz,
                                            nullptr);
            EXPECT_FLOAT_EQ(dz, 0.5f);
        }
    }
    EXPECT_EQ(Lebend(), vorher);
}

TEST(TreppenBlock, SideOfKind19WithoutItsRecordReadsBackWithoutOne) {
    Stair s(0);
    s.h->daten.seite2.gelaenderArt = treppe32::kVarGelArt;
    const std::vector<uint8_t> b = Block(s.h);
    EXPECT_EQ(b.size(), 1152u + 3 * 52u);
    Treppen32Handle h = nullptr;
    ASSERT_EQ(Treppen32MakeHandleLen(&h, b.data(), int32_t(b.size()), 3), 1);
    Stair zurueck(h);
    EXPECT_EQ(zurueck.h->daten.seite2.gelaenderArt, treppe32::kVarGelArt);
    EXPECT_EQ(zurueck.h->seite[1], nullptr);
    EXPECT_EQ(Block(zurueck.h), b);
}

TEST(TreppenBlock, OldRecordsGetTheNewRailingDefaultsCurrentOnesKeepTheirs) {
    Stair s(0);
    s.h->daten.seite1.stabAbstand = 99;
    for (float version : {4.0f, 4.03f}) {
        s.h->daten.version = version;
        s.h->daten.mitAuslenkung = 7;
        uint8_t* seite = reinterpret_cast<uint8_t*>(&s.h->daten.seite2);
        ovausb::PutI32(seite + 52, 3);
        std::vector<uint8_t> b = Block(s.h);
        Treppen32Handle h = nullptr;
        ASSERT_EQ(Treppen32MakeHandle(&h, b.data()), 1);
        Stair zurueck(h);
        const uint8_t* z = reinterpret_cast<const uint8_t*>(&zurueck.h->daten.seite2);
        EXPECT_FLOAT_EQ(zurueck.h->daten.version, 4.03f);
        EXPECT_EQ(zurueck.h->daten.mitAuslenkung, version < 4.029f ? 1 : 7);
        EXPECT_EQ(ovausb::GetI32(z + 52), version < 4.029f ? 8 : 3);
        EXPECT_DOUBLE_EQ(zurueck.h->daten.seite1.stabAbstand, 99);
    }
}

TEST(TreppenBlock, DamagedBlocksWithTheirLengthMakeNothing) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    Stair s(1);
    ZweiVariableSeiten(*s.h, ini.Pfad());
    const std::vector<uint8_t> b = Block(s.h);
    const size_t seite1 = 1152 + 4 * 52;
    const size_t gel = size_t(ovausb::GetI32(b.data() + seite1));
    const size_t vorher = Lebend();
    struct Fall {
        const char* was;
        size_t laenge;
    } const faelle[] = {{"record", 1151},
                        {"texture properties", 1152 + 3 * 52},
                        {"side head", seite1 + 100},
                        {"railing block", seite1 + 112 + gel - 1},
                        {"texture buffer", seite1 + 112 + gel + 3},
                        {"point properties", b.size() - 1}};
    for (const Fall& f : faelle) {
        Treppen32Handle h = reinterpret_cast<Treppen32Handle>(0x1);
        EXPECT_EQ(Treppen32MakeHandleLen(&h, b.data(), int32_t(f.laenge), 3), 0) << f.was;
        EXPECT_EQ(h, nullptr) << f.was;
        EXPECT_EQ(Lebend(), vorher) << f.was;
    }
    // A texture count that reaches past the block, and a negative side size.
    std::vector<uint8_t> kaputt = b;
    ovausb::PutI32(kaputt.data() + 144, 1000000);
    Treppen32Handle h = nullptr;
    EXPECT_EQ(Treppen32MakeHandleLen(&h, kaputt.data(), int32_t(kaputt.size()), 3), 0);
    kaputt = b;
    ovausb::PutI32(kaputt.data() + seite1 + 8, -5);
    EXPECT_EQ(Treppen32MakeHandleLen(&h, kaputt.data(), int32_t(kaputt.size()), 3), 0);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(Lebend(), vorher);
    EXPECT_NE(log.Text().find("beschaedigt"), std::string::npos);
    EXPECT_NE(log.Text().find("zu kurz"), std::string::npos);
}

TEST(TreppenSeiten, PathAdjustmentByPointProperties) {
    const std::vector<Punkt3> pfad = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}};
    struct Fall {
        const char* was;
        int index;
        float dz, shift;
        uint32_t flags;
        Punkt3 erwartet;
    } const faelle[] = {
        {"first point shifted towards the second", 0, 0, 0.5f, 0, {0.5, 0, 0}},
        {"last point shifted back", 4, 0, 0.5f, 0, {3.5, 0, 1}},
        {"middle point shifted back along the previous segment", 1, 0, -0.2f, 0, {0.8, 0, 0}},
        {"middle point forward keeps its height", 1, 0, 0.5f, 2, {1.0 + 0.5 / std::sqrt(2.0), 0, 0}},
        {"offset in z", 2, 0.3f, 0, 0, {2, 0, 1.3}},
    };
    for (const Fall& f : faelle) {
        TreppeVarGelPolyProp props[5] = {};
        props[f.index].dz = f.dz;
        props[f.index].verschiebung = f.shift;
        props[f.index].flags = f.flags;
        std::vector<Punkt3> aus;
        ASSERT_TRUE(treppe32::PfadAnpassen(pfad, props, 5, aus));
        ASSERT_EQ(aus.size(), 5u);
        EXPECT_NEAR(aus[size_t(f.index)].x, f.erwartet.x, 1e-6) << f.was;
        EXPECT_NEAR(aus[size_t(f.index)].z, f.erwartet.z, 1e-6) << f.was;
    }
    // Only the points that have a property are adjusted.
    TreppeVarGelPolyProp drei[3] = {};
    for (TreppeVarGelPolyProp& p : drei) p.dy = 1;
    std::vector<Punkt3> aus;
    ASSERT_TRUE(treppe32::PfadAnpassen(pfad, drei, 3, aus));
    EXPECT_NEAR(aus[2].y, 1, 1e-9);
    EXPECT_EQ(aus[3].y, 0);
    EXPECT_FALSE(treppe32::PfadAnpassen({{0, 0, 0}}, drei, 3, aus));
}

TEST(TreppenSeiten, PointPropertySettersAndMovedTest) {
    TreppeVarGelPolyProp* props = nullptr;
    EXPECT_EQ(TreppeVarGelDataPolyPropsNew(&props, 2, nullptr, 0), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropSetFlag(props, 2, 1, 3), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropHasFlag(props, 2, 1, 3), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropDelFlag(props, 2, 1, 1), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropHasFlag(props, 2, 1, 3), 0);
    EXPECT_EQ(TreppeVarGelDataPolyPropSetFlag(props, 2, 2, 1), 0);
    EXPECT_EQ(TreppeVarGelDataPolyPropSetFlag(props, 2, -1, 1), 0);
    for (auto [wert, bewegt] : {std::pair{0.000004f, 0}, std::pair{0.00002f, 1}}) {
        TreppeVarGelDataPolyPropSetVals(props, 2, 0, &wert, nullptr, nullptr, nullptr);
        EXPECT_EQ(TreppeVarGelDataPolyPropIsMoved(props, 2, 0), bewegt) << wert;
    }
    // A larger array keeps the old entries; a count of 0 frees it and reports failure.
    EXPECT_EQ(TreppeVarGelDataPolyPropsNew(&props, 4, props, 2), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropHasFlag(props, 4, 1, 2), 1);
    EXPECT_EQ(TreppeVarGelDataPolyPropsNew(&props, 0, nullptr, 0), 0);
    EXPECT_EQ(props, nullptr);
}

TEST(TreppenSeiten, SideSetterReachOnlyVariableRailings) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    Stair s(1);
    ZweiVariableSeiten(*s.h, ini.Pfad());
    matTyp m{};
    m.diffuse[0] = 0.25f;
    EXPECT_EQ(TreppeVarGelSetMaterial(s.h, -2, 5, &m), 1);
    EXPECT_EQ(TreppeVarGelSetMaterial(s.h, -2, 6, &m), 0);
    EXPECT_EQ(TreppeVarGelSetMaterial(s.h, -3, 0, &m), 0);
    matTyp zurueck{};
    ASSERT_EQ(VarGelGetMaterial(s.h->seite[1]->gelaender, 5, &zurueck), 1);
    EXPECT_FLOAT_EQ(zurueck.diffuse[0], 0.25f);
    EXPECT_STREQ(GetTexBufferAt(1, s.h->seite[0]->texBuffer), ">HOLZ\\EICHE.BMP");
    EXPECT_EQ(TreppeVarGelSetTexture(s.h, -1, 1, ">STEIN\\GRANIT.BMP"), 1);
    EXPECT_STREQ(GetTexBufferAt(1, s.h->seite[0]->texBuffer), ">STEIN\\GRANIT.BMP");
    s.h->daten.seite1.gelaenderArt = 2;
    EXPECT_EQ(TreppeVarGelSetTexture(s.h, -1, 1, "x.bmp"), 0);
}

TEST(TreppenSeiten, ASideCreatedIntoAFullSlotFreesTheOldOne) {
    ausbtest::MessageLog log;
    Einstellungen ini;
    const size_t vorher = Lebend();
    const size_t gelaender = vargel::LiveGelaender().Count();
    {
        Stair s(0);
        ASSERT_TRUE(treppe32::SeiteErzeugen(*s.h, 0, true, ini.Pfad()));
        ASSERT_TRUE(treppe32::SeiteErzeugen(*s.h, 0, true, ini.Pfad()));
        EXPECT_NE(log.Text().find("WAS SOLL DAT DENN"), std::string::npos);
        EXPECT_EQ(vargel::LiveGelaender().Count(), gelaender + 1);
    }
    EXPECT_EQ(Lebend(), vorher);
}

}  // namespace treppenhandletest
