// Roof records and general settings records: round trips, older versions, damaged input.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <cstring>
#include <vector>

#include "DachTestHilfen.h"
#include "DachTexte.h"

namespace {
std::vector<uint8_t> Satz(DACH_Struktur* d) {
    int32_t n = 0;
    EXPECT_EQ(Zozo32FromHandle(d, nullptr, &n), 1);
    std::vector<uint8_t> b(static_cast<size_t>(n));
    int32_t m = n;
    EXPECT_EQ(Zozo32FromHandle(d, b.data(), &m), 1);
    EXPECT_EQ(m, n);
    return b;
}

DACH_Struktur* Lesen(const std::vector<uint8_t>& b) {
    DACH_Struktur* d = nullptr;
    Zozo32MakeHandle(&d, b.data(), static_cast<int32_t>(b.size()));
    return d;
}

void Balken(DACH_Balken* b, int32_t typ, int32_t n, int32_t m, const char* daten) {
    *b = DACH_Balken{};
    b->typ = typ;
    b->breite = 8;
    b->hoehe = 16;
    b->anfang[0] = 1.5f;
    b->n = n;
    b->m = m;
    float* felder[4] = {};
    for (int k = 0; k < 4; ++k) {
        int32_t p = k < 2 ? n : m;
        felder[k] = new float[3 * p];
        for (int32_t i = 0; i < 3 * p; ++i) felder[k][i] = static_cast<float>(k * 100 + i);
    }
    b->umrissA1 = felder[0], b->umrissA2 = felder[1], b->umrissB1 = felder[2], b->umrissB2 = felder[3];
    b->datenLaenge = static_cast<int32_t>(std::strlen(daten));
    b->daten = new uint8_t[b->datenLaenge];
    std::memcpy(b->daten, daten, b->datenLaenge);
}

// A computed mansard hip roof with stored beams, extra beams, kind-13 skins and texture records.
DACH_Struktur* VollesDach() {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    for (int i = 0; i < 4; ++i) dachtest::Seite(d, i, {{0, 45}, {100, 30}});
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    d->art = kDachSolid;
    d->gen.balkenGespeichert = 1;
    int err = 0;
    Balken(pDachBalkenZeiger(0, d, &err), 62, 2, 3, "Sparren");
    d->balkenAnzahl = 1;
    Balken(pDachBalkenZeiger(1, d, &err), 62, 1, 0, "frame");
    d->balkenAnzahl = 2;
    DACH_Balken* z = pDachZusatzBalkenZeiger(0, d, &err);
    *z = DACH_Balken{};
    z->typ = 31;
    z->breite = 12;
    d->zusatzBalkenAnzahl = 1;
    d->gen.texProps[2].xRepeat = 3.5f;
    return d;
}

TEST(DachSatz, WriteReadWriteGivesEqualBytes) {
    DACH_Struktur* a = VollesDach();
    std::vector<uint8_t> b1 = Satz(a);
    DACH_Struktur* b = Lesen(b1);
    ASSERT_NE(b, nullptr);
    std::vector<uint8_t> b2 = Satz(b);
    DACH_Struktur* c = Lesen(b2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Satz(c), b2);
    // What the first record carried arrived: breaks, beams with outlines and data, skins, textures.
    ASSERT_EQ(b->konturAnzahl, 4);
    EXPECT_EQ(b->kontur[2].knickAnzahl, 2);
    EXPECT_DOUBLE_EQ(b->kontur[2].knicke[1].neigung, 30);
    ASSERT_EQ(b->balkenAnzahl, 2);
    EXPECT_EQ(b->balken[0].m, 3);
    EXPECT_FLOAT_EQ(b->balken[0].umrissB2[8], 308);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b->balken[1].daten), b->balken[1].datenLaenge), "frame");
    EXPECT_EQ(b->zusatzBalkenAnzahl, 1);
    EXPECT_EQ(b->aussen->flaechenAnzahl, a->aussen->flaechenAnzahl);
    EXPECT_EQ(b->innen->kantenAnzahl, a->innen->kantenAnzahl);
    EXPECT_FLOAT_EQ(b->gen.texProps[2].xRepeat, 3.5f);
    EXPECT_EQ(b->neuBerechnen, 1);
    EXPECT_EQ(b->traufAnzahl, 0);
    for (DACH_Struktur* d : {a, b, c}) dachtest::Freigeben(d);
}

TEST(DachSatz, EqualRoofsAtDifferentAddressesWriteEqualBytes) {
    DACH_Struktur* a = VollesDach();
    std::vector<uint8_t> b1 = Satz(a);
    DACH_Struktur* b = Lesen(b1);
    DACH_Struktur* c = Lesen(b1);
    ASSERT_TRUE(b && c);
    ASSERT_NE(b, c);
    EXPECT_EQ(Satz(b), Satz(c));
    // Pointer slots are 0 in the record: the contour pointer at 12 + 1132.
    int32_t slot;
    std::memcpy(&slot, b1.data() + 12 + 1132, 4);
    EXPECT_EQ(slot, 0);
    for (DACH_Struktur* d : {a, b, c}) dachtest::Freigeben(d);
}

// A roof as the program holds it: made, maybe computed and edited, stored, read back and stored
// again. The record is the same whatever the roof went through since its last definition
// change (computation, a current eave picked in a dialog, a copy).
TEST(DachSatz, RecordDoesNotDependOnComputationState) {
    const std::vector<float> haus = {0, 0, 10, 0, 10, 6, 0, 6};
    DACH_Struktur* frisch = nullptr;
    ASSERT_EQ(Zozo32CreateHandle(4, haus.data(), &frisch), 1);
    const std::vector<uint8_t> original = Satz(frisch);
    DACH_Struktur* gelesen = Lesen(original);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(Satz(gelesen), original);
    // Computed (as for the 3D roof), with another current eave, and a copy of it.
    ASSERT_EQ(BerechneDasDachNeu(frisch, 0), 1);
    frisch->aktuelleTraufe = 2;
    EXPECT_EQ(Satz(frisch), original);
    DACH_Struktur* kopie = nullptr;
    ASSERT_EQ(Zozo32CopyHandle(frisch, &kopie), 1);
    EXPECT_EQ(Satz(kopie), original);
    ASSERT_EQ(BerechneDasDachNeu(gelesen, 0), 1);
    EXPECT_EQ(Satz(gelesen), original);
    for (DACH_Struktur* d : {frisch, gelesen, kopie}) dachtest::Freigeben(d);
}

TEST(DachSatz, OlderTagsLoadWithTheirFixUps) {
    DACH_Struktur* a = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    std::vector<uint8_t> b = Satz(a);
    dachtest::Freigeben(a);
    struct Fall {
        const char* tag;
        bool schalterAus;
    };
    for (Fall f : {Fall{"Dach-V00.99", true}, Fall{"Dach-V01.00", true}, Fall{"Dach-V04.00", false}, Fall{"Dach-V05.03", false}}) {
        SCOPED_TRACE(f.tag);
        std::vector<uint8_t> alt = b;
        std::memcpy(alt.data(), f.tag, 12);
        // Older records carry no extra beams: their count is ignored.
        int32_t zusatz = 5;
        std::memcpy(alt.data() + 12 + 1164, &zusatz, 4);
        DACH_Struktur* d = Lesen(alt);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->zusatzBalkenAnzahl, 0);
        EXPECT_DOUBLE_EQ(d->gen.wert120, 0.25);
        EXPECT_EQ(d->gen.mitSparren, f.schalterAus ? 0 : 1);
        if (f.schalterAus) {
            EXPECT_DOUBLE_EQ(d->gen.hoeheOKKehlbalken, d->gen.mittelpfetten1);
        }
        dachtest::Freigeben(d);
    }
}

TEST(DachSatz, DamagedRecordsAreRefusedAndLeakNothing) {
    DACH_Struktur* a = VollesDach();
    const std::vector<uint8_t> gut = Satz(a);
    auto haut = [](const DachHaut* h) {
        return 4 + 36 + 12 + 112 * h->flaechenAnzahl + 36 * h->kantenAnzahl + 24 * h->punkteAnzahl;
    };
    const size_t haeute = haut(a->aussen) + haut(a->innen);
    dachtest::Freigeben(a);
    const size_t lebend = DachAnzahlLebend();
    auto mit = [&](size_t pos, int32_t wert) {
        std::vector<uint8_t> b = gut;
        std::memcpy(b.data() + pos, &wert, 4);
        return b;
    };
    const size_t kontur = 12 + 1216;
    const size_t balken = kontur + 4 * 56 + 4 * 2 * 152 + 132 + haeute;  // behind the skins
    struct Fall {
        const char* name;
        std::vector<uint8_t> satz;
    };
    std::vector<uint8_t> fremd = gut;
    std::memcpy(fremd.data(), "Dach-V03.00", 12);
    std::vector<uint8_t> laenger = gut;
    laenger.push_back(0);
    const Fall faelle[] = {
        {"unknown tag", fremd},
        {"size larger than read", laenger},
        {"no contour side", mit(12 + 1128, 0)},
        {"contour count past the end", mit(12 + 1128, 1 << 28)},
        {"side without break", mit(kontur + 16, 0)},
        {"break count past the end", mit(kontur + 16, 1 << 27)},
        {"extra beams past the end", mit(12 + 1164, 1 << 26)},
        {"wrong beam record size", mit(balken, 131)},
        {"beam count past the end", mit(balken + 8, 1 << 25)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DACH_Struktur* d = reinterpret_cast<DACH_Struktur*>(1);
        EXPECT_EQ(Zozo32MakeHandle(&d, f.satz.data(), static_cast<int32_t>(f.satz.size())), 0);
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(DachAnzahlLebend(), lebend);
    }
    for (size_t n = 0; n < gut.size(); n += (n < 1300 ? 1 : 97)) {
        DACH_Struktur* d = nullptr;
        ASSERT_EQ(Zozo32MakeHandle(&d, gut.data(), static_cast<int32_t>(n)), 0) << n;
        ASSERT_EQ(d, nullptr);
    }
    EXPECT_EQ(DachAnzahlLebend(), lebend);
}

std::vector<uint8_t> Generelles() {
    int32_t n = 0;
    EXPECT_EQ(Zozo32GroesseGenerelles(&n), 1);
    std::vector<uint8_t> b(static_cast<size_t>(n));
    EXPECT_EQ(Zozo32SchreibeGenerelles(b.data(), n), 1);
    return b;
}

TEST(DachGenerelles, WriteReadWriteGivesEqualBytes) {
    dachtest::MeldungenInsLog();
    char* namen[4] = {const_cast<char*>("Ziegel"), const_cast<char*>("Putz"), const_cast<char*>(""),
                      const_cast<char*>("Holz")};
    ASSERT_EQ(Zozo32SetTexture(namen, 4), 1);
    DACH_Generelles g;
    ASSERT_EQ(Zozo32InitGenerelles(&g), 1);
    ASSERT_EQ(Zozo32HoleGenerelles(&g), 1);
    g.neigung = 41;
    g.texProps[1].rotation = 0.5f;
    ASSERT_EQ(Zozo32SetzeGenerelles(&g), 1);
    std::vector<uint8_t> b1 = Generelles();
    ASSERT_EQ(Zozo32LiesGenerelles(b1.data(), static_cast<int32_t>(b1.size())), 1);
    EXPECT_EQ(Generelles(), b1);
    DACH_Generelles h;
    Zozo32InitGenerelles(&h);
    Zozo32HoleGenerelles(&h);
    EXPECT_DOUBLE_EQ(h.neigung, 41);
    EXPECT_FLOAT_EQ(h.texProps[1].rotation, 0.5f);
    char* gelesen[4];
    int32_t anzahl;
    Zozo32GetTexture(gelesen, &anzahl);
    EXPECT_STREQ(gelesen[3], "Holz");
    Zozo32CleanUpGenerelles(&g);
    Zozo32CleanUpGenerelles(&h);
    Zozo32InvalidiereGenerelles();
}

TEST(DachGenerelles, TextureNamesComeFromTheSettingsFileUntilSet) {
    dachtest::MeldungenInsLog();
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    const std::string ini = std::string(tmp) + "ovdach_texturen.ini";
    {
        std::ofstream f(ini);
        f << "[Dach]\nEindeckung=ziegel.bmp\nInnenraum=holz.bmp\nRechteckbalken=balken.bmp\n";
    }
    char* leer[4] = {const_cast<char*>(""), const_cast<char*>(""), const_cast<char*>(""), const_cast<char*>("")};
    ASSERT_EQ(Zozo32SetTexture(leer, 4), 1);
    DachTexteFuerTests(ini, {});
    char* namen[4];
    int32_t anzahl = 0;
    ASSERT_EQ(Zozo32GetTexture(namen, &anzahl), 1);
    EXPECT_EQ(anzahl, 4);
    const char* erwartet[4] = {"ziegel.bmp", "holz.bmp", "", "balken.bmp"};  // a missing key gives ""
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(namen[k], erwartet[k]);
    // Once read they are kept, whatever the file says later.
    {
        std::ofstream f(ini);
        f << "[Dach]\nEindeckung=schiefer.bmp\n";
    }
    ASSERT_EQ(Zozo32GetTexture(namen, &anzahl), 1);
    EXPECT_STREQ(namen[0], "ziegel.bmp");
    // Without a settings file: four empty names.
    ASSERT_EQ(Zozo32SetTexture(leer, 4), 1);
    DachTexteFuerTests("", {});
    ASSERT_EQ(Zozo32GetTexture(namen, &anzahl), 1);
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(namen[k], "");
    std::remove(ini.c_str());
}

TEST(DachGenerelles, OldestTagHasNoNamesAndSwitchesOff) {
    dachtest::MeldungenInsLog();
    std::vector<uint8_t> b = Generelles();
    std::vector<uint8_t> alt(b.begin(), b.begin() + 732);
    std::memcpy(alt.data(), "Dach-V00.99", 12);
    double null = 0;
    std::memcpy(alt.data() + 12 + 280, &null, 8);  // Kehlbalkendicke
    ASSERT_EQ(Zozo32LiesGenerelles(alt.data(), static_cast<int32_t>(alt.size())), 1);
    DACH_Generelles g;
    Zozo32InitGenerelles(&g);
    Zozo32HoleGenerelles(&g);
    EXPECT_EQ(g.mitSparren, 0);
    EXPECT_EQ(g.mitKehlbalken, 0);
    EXPECT_DOUBLE_EQ(g.kehlbalkendicke, 20);  // the construction defaults came back
    Zozo32CleanUpGenerelles(&g);
    // A V02.00 record keeps its values: a stored 0 becomes the fix-up 18, not the default 20.
    std::memcpy(alt.data(), "Dach-V02.00", 12);
    ASSERT_EQ(Zozo32LiesGenerelles(alt.data(), static_cast<int32_t>(alt.size())), 1);
    Zozo32InitGenerelles(&g);
    Zozo32HoleGenerelles(&g);
    EXPECT_DOUBLE_EQ(g.kehlbalkendicke, 18);
    Zozo32CleanUpGenerelles(&g);
    Zozo32InvalidiereGenerelles();
}

TEST(DachGenerelles, DamagedRecordsLeaveTheSettingsUnchanged) {
    dachtest::MeldungenInsLog();
    Zozo32InvalidiereGenerelles();
    const std::vector<uint8_t> vorher = Generelles();
    std::vector<uint8_t> fremd = vorher;
    std::memcpy(fremd.data(), "Dach-V05.00", 12);
    std::vector<uint8_t> name = vorher;
    int32_t riesig = 1 << 30;
    std::memcpy(name.data() + 732, &riesig, 4);
    std::vector<uint8_t> tex = vorher;
    std::memcpy(tex.data() + 12 + 384, &riesig, 4);
    std::vector<uint8_t> laenger = vorher;
    laenger.push_back(1);
    for (const auto& b : {fremd, name, tex, laenger, std::vector<uint8_t>(vorher.begin(), vorher.begin() + 700)}) {
        EXPECT_EQ(Zozo32LiesGenerelles(b.data(), static_cast<int32_t>(b.size())), 0);
        EXPECT_EQ(Generelles(), vorher);
    }
}
}  // namespace
