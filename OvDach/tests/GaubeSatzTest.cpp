// The dormer record and its standards: round trips byte for byte, refused records, standards
// written and read back per type.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "DachTexte.h"
#include "GaubeTestHilfen.h"

namespace gaubesatz_test {
std::vector<uint8_t> Satz(GAUBE* g) {
    int32_t n = 0;
    if (!GaubenFromHandle(g, nullptr, &n)) return {};
    std::vector<uint8_t> b(static_cast<size_t>(n), 0xCD);
    int32_t m = 0;
    if (!GaubenFromHandle(g, b.data(), &m) || m != n) return {};
    return b;
}

GAUBE* Neu(int32_t typIndex) {
    GAUBE_Erzeugung e{};
    e.typIndex = typIndex;
    e.punktAnzahl = 1;
    GAUBE* g = nullptr;
    return GaubenCreateHandle(&e, &g) ? g : nullptr;
}

std::string IniDatei(const char* name) {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    std::string p = std::string(tmp) + name;
    std::ofstream(p.c_str(), std::ios::trunc).flush();  // the program's settings file exists
    return p;
}

TEST(GaubeSatz, RoundTripsByteForByte) {
    gaubetest::Texte("");
    GAUBE* g = Neu(0);
    ASSERT_NE(g, nullptr);
    g->frei0F0[3] = 0x5A;  // reserved bytes travel unchanged
    g->position[0] = 123.25;
    std::vector<uint8_t> a = Satz(g);
    ASSERT_EQ(a.size(), 1046u);
    EXPECT_EQ(std::memcmp(a.data(), "GAUBEN-V01.00\0", 14), 0);
    int32_t typ, anzahl;
    std::memcpy(&typ, a.data() + 14, 4);
    std::memcpy(&anzahl, a.data() + 14 + 0x368, 4);
    EXPECT_EQ(typ, 1);
    EXPECT_EQ(anzahl, 2);
    double breite;
    std::memcpy(&breite, a.data() + 14 + 0x128, 8);
    EXPECT_EQ(breite, 320.0);
    GAUBE* b = nullptr;
    ASSERT_EQ(GaubenMakeHandle(&b, a.data(), static_cast<int32_t>(a.size()), nullptr), 1);
    EXPECT_EQ(Satz(b), a);
    EXPECT_EQ(b->frei0F0[3], 0x5A);
    // A copy at another address linked to another roof gives the same bytes.
    GAUBE* c = nullptr;
    ASSERT_EQ(GaubenCopyHandle(g, &c), 1);
    int32_t sued;
    DACH_Struktur* d = gaubetest::Satteldach(&sued);
    c->dach = d;
    EXPECT_EQ(Satz(c), a);
    for (GAUBE* x : {g, b, c}) GaubenFreeHandle(x);
    dachtest::Freigeben(d);
}

TEST(GaubeSatz, DamagedRecordsAreRefusedWithoutAHandle) {
    gaubetest::Texte("");
    GAUBE* g = Neu(1);
    ASSERT_NE(g, nullptr);
    const std::vector<uint8_t> gut = Satz(g);
    ASSERT_EQ(gut.size(), 1046u);
    auto i32 = [](std::vector<uint8_t>& b, int off, int32_t w) { std::memcpy(b.data() + 14 + off, &w, 4); };
    struct Fall {
        const char* name;
        void (*aendern)(std::vector<uint8_t>&);
    };
    static decltype(i32)* setzen = nullptr;
    setzen = &i32;
    const Fall faelle[] = {
        {"another tag", [](std::vector<uint8_t>& b) { b[8] = '2'; }},
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"three records announced in 1046 bytes", [](std::vector<uint8_t>& b) { (*setzen)(b, 0x368, 3); }},
        {"name without its end", [](std::vector<uint8_t>& b) { std::memset(b.data() + 14 + 0x10, 'A', 128); }},
        {"type 9", [](std::vector<uint8_t>& b) { (*setzen)(b, 0, 9); }},
        {"face index -2", [](std::vector<uint8_t>& b) { (*setzen)(b, 0x2EC, -2); }},
        {"a million windows", [](std::vector<uint8_t>& b) { (*setzen)(b, 0x1E4, 1000000); }},
        {"a width that is no number",
         [](std::vector<uint8_t>& b) {
             const double n = std::numeric_limits<double>::quiet_NaN();
             std::memcpy(b.data() + 14 + 0x128, &n, 8);
         }},
    };
    const size_t lebend = GaubenAnzahlLebend();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b = gut;
        f.aendern(b);
        GAUBE* h = nullptr;
        EXPECT_EQ(GaubenMakeHandle(&h, b.data(), static_cast<int32_t>(b.size()), nullptr), 0);
        EXPECT_EQ(h, nullptr);
        EXPECT_EQ(GaubenAnzahlLebend(), lebend);
    }
    // 942 bytes whose block announces records: a dormer without records.
    std::vector<uint8_t> kurz(gut.begin(), gut.begin() + 942);
    GAUBE* h = nullptr;
    ASSERT_EQ(GaubenMakeHandle(&h, kurz.data(), 942, nullptr), 1);
    EXPECT_EQ(h->anzahlTexProps, 0);
    EXPECT_EQ(h->texProps, nullptr);
    EXPECT_EQ(Satz(h).size(), 942u);
    // A good record for a roof this library did not make: refused as well.
    GAUBE* fremd = nullptr;
    EXPECT_EQ(GaubenMakeHandle(&fremd, gut.data(), static_cast<int32_t>(gut.size()),
                               reinterpret_cast<DACH_Struktur*>(&kurz)),
              0);
    EXPECT_EQ(fremd, nullptr);
    EXPECT_EQ(GaubenAnzahlLebend(), lebend + 1);
    int32_t n = -1;
    EXPECT_EQ(GaubenFromHandle(nullptr, nullptr, &n), 0);
    EXPECT_EQ(n, 0);
    GaubenFreeHandle(h);
    GaubenFreeHandle(g);
}

TEST(GaubeSatz, StandardsWrittenAndReadBackPerType) {
    const std::string ini = IniDatei("gauben_standard.ini");
    gaubetest::Texte(ini);
    for (int32_t t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        GAUBE* g = Neu(t);
        ASSERT_NE(g, nullptr);
        g->breite = 271 + t;
        g->abstand = 12.5;
        g->ueberstandLinks = 33;
        g->ueberstandRechts = 44;
        g->detailsVomDach = 0;
        g->mitTraufunterbrechung = 1;
        g->anzahlFenster = 3;
        g->texProps[1].xRepeat = 2.5f;
        ASSERT_EQ(GaubenSchreibeStandard(g, nullptr, 2, 3.1234567f), 1);
        GAUBE* n = Neu(t);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->breite, 271 + t);
        EXPECT_EQ(n->abstand, 12.5);
        EXPECT_EQ(n->detailsVomDach, 0);
        EXPECT_EQ(n->mitTraufunterbrechung, 1);
        EXPECT_EQ(n->traufUeberstandLinks, 10);
        EXPECT_FLOAT_EQ(n->texProps[1].xRepeat, 2.5f);
        if (t != 7) {
            EXPECT_EQ(n->anzahlFenster, 3);
        }
        const bool eineSeite = t == 1 || t == 4 || t == 5;  // one front-view overhang for both sides
        if (eineSeite) {
            EXPECT_EQ(n->ueberstandLinks, 33);
            EXPECT_EQ(n->ueberstandRechts, 33);
        }
        if (t == 0 || t == 7) {
            EXPECT_EQ(n->ueberstandLinks, 33);
            EXPECT_EQ(n->ueberstandRechts, 44);
        }
        GaubenFreeHandle(g);
        GaubenFreeHandle(n);
    }
    // The triangular dormer's ridge height is written rounded to five decimals.
    char wert[64] = "";
    ::GetPrivateProfileStringA("Dreiecksgaube", "Firsth\xF6he (Ansicht)", "", wert, sizeof wert, ini.c_str());
    EXPECT_NEAR(std::atof(wert), 3.12346, 1e-9);
    char name[64] = "x";
    ::GetPrivateProfileStringA("Schleppgaube", "Textur der Gaube", "", name, sizeof name, ini.c_str());
    EXPECT_STREQ(name, "");
    ::DeleteFileA(ini.c_str());
    gaubetest::Texte("");
}

TEST(GaubeSatz, ASectionWithoutTheDetailsKeyIsIgnoredButItsTexturesAreRead) {
    const std::string ini = IniDatei("gauben_hand.ini");
    {
        std::ofstream f(ini);
        f << "[Schleppgaube]\nBreite (Ansicht)=500\nTexPropsEindeck=1 0.5 0.5 0.5 3 3 0 0 0 0 0 0 0\n";
    }
    gaubetest::Texte(ini);
    GAUBE* g = Neu(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->breite, 320);
    EXPECT_FLOAT_EQ(g->texProps[0].xRepeat, 3.0f);
    EXPECT_EQ(g->traufUeberstandLinks, 10);
    GaubenFreeHandle(g);
    ::DeleteFileA(ini.c_str());
    gaubetest::Texte("");
    // Without a settings file the defaults stand, the eave overhangs at 0.
    GAUBE* h = Neu(0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->traufUeberstandLinks, 0);
    GaubenFreeHandle(h);
}
}  // namespace gaubesatz_test
