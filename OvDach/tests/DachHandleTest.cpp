// The roof handle interface: creating, copying, transforming and editing roofs, standards from
// a settings file, the eave contour, debug files, and the small helpers of the interface.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "DachTestHilfen.h"
#include "DachTexte.h"

namespace {
std::string TempOrdner(const char* name) {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    std::string o = std::string(tmp) + name;
    ::CreateDirectoryA(o.c_str(), nullptr);
    return o;
}

TEST(DachHandle, ClosedAndClockwiseInputGiveTheSameSides) {
    dachtest::MeldungenInsLog();
    const float ccw[] = {0, 0, 4, 0, 4, 3, 0, 3, 0, 0};
    const float cw[] = {0, 0, 0, 3, 4, 3, 4, 0};
    DACH_Struktur *a = nullptr, *b = nullptr;
    ASSERT_EQ(Zozo32CreateHandle(5, ccw, &a), 1);
    ASSERT_EQ(Zozo32CreateHandle(4, cw, &b), 1);
    ASSERT_EQ(a->konturAnzahl, 4);
    ASSERT_EQ(b->konturAnzahl, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(a->kontur[i].p1[0], b->kontur[i].p1[0]);
        EXPECT_DOUBLE_EQ(a->kontur[i].p1[1], b->kontur[i].p1[1]);
    }
    EXPECT_EQ(a->art, kDachFrei);
    EXPECT_DOUBLE_EQ(a->kontur[0].ueberstand, a->gen.ueberstand);
    dachtest::Freigeben(a);
    dachtest::Freigeben(b);
    DACH_Struktur* c = nullptr;
    EXPECT_EQ(Zozo32CreateHandle(0, ccw, &c), 0);
    EXPECT_EQ(Zozo32CreateHandle(3, nullptr, &c), 0);
    EXPECT_EQ(c, nullptr);
}

TEST(DachHandle, ForeignHandlesAreRefused) {
    dachtest::MeldungenInsLog();
    DACH_Struktur fremd{};
    DACH_Struktur* p = &fremd;
    EXPECT_EQ(Zozo32FreeHandle(&p), 0);
    EXPECT_EQ(BerechneDasDachNeu(&fremd, 0), 0);
    DACH_Struktur* kopie = nullptr;
    EXPECT_EQ(Zozo32CopyHandle(&fremd, &kopie), 0);
    int32_t n = 0;
    EXPECT_EQ(Zozo32FromHandle(&fremd, nullptr, &n), 0);
    EXPECT_EQ(Zozo32MoveHandle(nullptr, 1, 1), 0);
}

TEST(DachHandle, CopyTransformAndFreeLeakNothing) {
    const size_t vorher = DachAnzahlLebend();
    DACH_Struktur* a = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(a, 1, {{0, 90}});
    a->kontur[1].ueberstand = 33;
    ASSERT_EQ(BerechneDasDachNeu(a, 0), 1);
    DACH_Struktur* b = nullptr;
    ASSERT_EQ(Zozo32CopyHandle(a, &b), 1);
    EXPECT_EQ(b->neuBerechnen, 1);
    EXPECT_EQ(b->aussen->flaechenAnzahl, 0);
    EXPECT_NE(b->kontur[1].knicke, a->kontur[1].knicke);
    // Mirroring in x: the gable and its overhang stay with the same geometric side.
    ASSERT_EQ(Zozo32TransformHandle(b, 0, nullptr, -1, 0, 0, 1, 0, 0), 1);
    int gefunden = 0;
    for (int32_t i = 0; i < b->konturAnzahl; ++i) {
        const double* p = b->kontur[i].p1;
        const double* q = b->kontur[(i + 1) % b->konturAnzahl].p1;
        if (std::fabs(p[0] + 1000) < 1e-6 && std::fabs(q[0] + 1000) < 1e-6) {
            EXPECT_DOUBLE_EQ(b->kontur[i].knicke[0].neigung, 90);
            EXPECT_DOUBLE_EQ(b->kontur[i].ueberstand, 33);
            ++gefunden;
        }
    }
    EXPECT_EQ(gefunden, 1);
    double flaeche = 0;
    for (int32_t i = 0; i < b->konturAnzahl; ++i) {
        const double* p = b->kontur[i].p1;
        const double* q = b->kontur[(i + 1) % b->konturAnzahl].p1;
        flaeche += p[0] * q[1] - q[0] * p[1];
    }
    EXPECT_GT(flaeche, 0);
    ASSERT_EQ(Zozo32MoveHandle(b, 1, 2), 1);
    EXPECT_DOUBLE_EQ(b->kontur[0].p1[1], 200);
    dachtest::Freigeben(a);
    dachtest::Freigeben(b);
    EXPECT_EQ(DachAnzahlLebend(), vorher);
}

TEST(DachHandle, ContourEdits) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    const float zwei[] = {0, 0, 5, 5};
    EXPECT_EQ(Zozo32SetKontur(2, zwei, d), 0);
    EXPECT_EQ(d->konturAnzahl, 4);
    // Points that collapse into no contour leave the old contour in place.
    const float gleich[] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Zozo32SetKontur(3, gleich, d), 0);
    ASSERT_EQ(d->konturAnzahl, 4);
    EXPECT_DOUBLE_EQ(d->kontur[1].p1[0], 1000);
    const float drei[] = {0, 0, 8, 0, 0, 8};
    EXPECT_EQ(Zozo32SetKontur(3, drei, d), 1);
    EXPECT_EQ(d->konturAnzahl, 3);
    EXPECT_EQ(Zozo32KonturpunktVerschieben(8, 0, 9, 0, 0.5f, d), 1);
    EXPECT_DOUBLE_EQ(d->kontur[1].p1[0], 900);
    EXPECT_EQ(Zozo32KonturpunktVerschieben(5, 5, 9, 9, 0.5f, d), 0);
    EXPECT_EQ(Zozo32KonturpunktEinfuegen(4, 0, 0, 0, d), 1);
    ASSERT_EQ(d->konturAnzahl, 4);
    EXPECT_DOUBLE_EQ(d->kontur[1].p1[0], 400);
    EXPECT_EQ(d->kontur[1].knickAnzahl, d->kontur[0].knickAnzahl);
    EXPECT_NE(d->kontur[1].knicke, d->kontur[0].knicke);
    dachtest::Freigeben(d);
}

TEST(DachHandle, FormTypes) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 6, 6, 6, 10, 0, 10}, 45);
    ASSERT_EQ(Zozo32SetFormTyp(1, d), 1);  // gable roof
    EXPECT_EQ(d->art, kDachSattel);
    ASSERT_EQ(d->konturAnzahl, 4);
    EXPECT_DOUBLE_EQ(d->kontur[1].knicke[0].neigung, 90);
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].neigung, 45);
    // The same kind again changes nothing.
    d->kontur[2].p1[0] = 1234;
    EXPECT_EQ(Zozo32SetFormTyp(1, d), 0);
    EXPECT_DOUBLE_EQ(d->kontur[2].p1[0], 1234);
    EXPECT_EQ(Zozo32SetFormTyp(9, d), 0);
    dachtest::Freigeben(d);
    // A new roof made a mansard hip roof: every side two planes, the upper ones at Neigung2.
    d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(Zozo32SetFormTyp(5, d), 1);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(d->kontur[i].knickAnzahl, 2);
        EXPECT_DOUBLE_EQ(d->kontur[i].knicke[1].neigung, 30);
    }
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    EXPECT_EQ(dachtest::Auswerten(d).flaechen, 8);
    dachtest::Freigeben(d);
}

TEST(DachStandards, ComeFromTheSettingsFile) {
    dachtest::MeldungenInsLog();
    std::string ini = TempOrdner("ovdach_std") + "\\orvan.ini";
    {
        std::ofstream f(ini);
        f << "[Dach]\nNeigung=33\nUeberstand=0\nmit Rechteckbalken=1\nmit Firststeinen=0\n"
             "[Gesimskasten]\nGesimskastentyp=1\n[Sparrenkoepfe]\nSparrenkopftyp=0\n"
             "[Walmdach]\nNeigung1=40\nUeberstand1=0\nDrempelhoehe1=100\n";
    }
    // The path comes with forward slashes: the settings path is split at either separator.
    std::string vorwaerts = ini;
    for (char& c : vorwaerts)
        if (c == '\\') c = '/';
    DachTexteFuerTests(vorwaerts, {});
    Zozo32InvalidiereGenerelles();
    DACH_Struktur* d = nullptr;
    const float p[] = {0, 0, 10, 0, 10, 6, 0, 6};
    ASSERT_EQ(Zozo32CreateHandle(4, p, &d), 1);
    EXPECT_DOUBLE_EQ(d->gen.neigung, 33);
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].neigung, 33);
    EXPECT_EQ(d->gen.firstAbschluss, 0);  // "mit Firststeinen" wins over "mit Rechteckbalken"
    EXPECT_EQ(d->gen.gesimskastentyp, 201);
    EXPECT_EQ(d->gen.sparrenkopftyp, 0);
    ASSERT_EQ(Zozo32SetFormTyp(2, d), 1);  // hip roof
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].neigung, 40);
    EXPECT_DOUBLE_EQ(d->kontur[0].ueberstand, 0.01);  // an overhang of 0 is stored as 0.01
    // One eave height on all four sides, from side 0's values and Drempelhoehe1.
    for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(d->kontur[i].knicke[0].hoehe, d->kontur[0].knicke[0].hoehe);
    dachtest::Freigeben(d);
    DachTexteFuerTests("", {});
    Zozo32InvalidiereGenerelles();
}

TEST(DachTraufen, DirectionsAreStraightened) {
    struct Fall {
        const char* name;
        double abweichung;  // degrees
        double erwartet;    // direction of side 1 afterwards
    };
    for (Fall f : {Fall{"0.05 degree", 0.05, 90.0}, Fall{"0.12 degree", 0.12, 90.2}}) {
        SCOPED_TRACE(f.name);
        const double w = f.abweichung * 3.14159265358979 / 180;
        double x[4] = {0, 1000, 1000 + 600 * std::sin(-w), 0};
        double y[4] = {0, 0, 600 * std::cos(w), 600};
        KonturRichtungenAngleichen(x, y, 4, 0.2, 0.05);
        EXPECT_NEAR(std::atan2(y[2] - y[1], x[2] - x[1]) * 180 / 3.14159265358979, f.erwartet, 1e-9);
    }
    struct Versatz {
        double d;
        bool eineLinie;
    };
    for (Versatz v : {Versatz{0.04, true}, Versatz{0.06, false}}) {
        double x[6] = {0, 500, 500, 1000, 1000, 0};
        double y[6] = {0, 0, v.d, v.d, 600, 600};
        KonturRichtungenAngleichen(x, y, 6, 0.2, 0.05);
        EXPECT_EQ(std::fabs(y[3]) < 1e-9, v.eineLinie) << v.d;
    }
}

TEST(DachTraufen, EaveContourCases) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    for (int i = 0; i < 4; ++i) d->kontur[i].ueberstand = 50;
    int err = 0;
    DachkonturenBerechnen(1, d, &err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(d->traufAnzahl, 4);
    EXPECT_DOUBLE_EQ(d->traufen[0].p2[0], -50);
    EXPECT_DOUBLE_EQ(d->traufen[0].p2[1], -50);
    // Horizontal cut at 300: breaks at 0 and 400 keep the first and gain one at 300.
    dachtest::Seite(d, 0, {{0, 45}, {400, 30}});
    d->gen.horizontalBegrenzen = 1;
    d->gen.schnitthoehe = 300;
    DachkonturenBerechnen(1, d, &err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(d->traufen[0].knickAnzahl, 2);
    EXPECT_DOUBLE_EQ(d->traufen[0].knicke[1].hoehe, 300);
    dachtest::Freigeben(d);
    // A side under its neighbours' overhangs is dropped and the plan corners follow the eaves.
    DACH_Struktur* k = dachtest::Dach({0, 0, 10, 0, 10, 6, 6.1f, 6, 6, 6.1f, 6, 10, 0, 10}, 45);
    for (int32_t i = 0; i < k->konturAnzahl; ++i) k->kontur[i].ueberstand = 50;
    DachkonturenBerechnen(1, k, &err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(k->traufAnzahl, k->konturAnzahl);
    dachtest::Freigeben(k);
    DACH_Struktur* z = dachtest::Dach({0, 0, 10, 0, 10, 6}, 45);
    z->konturAnzahl = 2;
    DachkonturenBerechnen(1, z, &err);
    EXPECT_EQ(err, 1);
    z->konturAnzahl = 3;
    dachtest::Freigeben(z);
}

TEST(DachDebug, FilesOnlyInTheFolderTheCallerSets) {
    dachtest::MeldungenInsLog();
    ASSERT_EQ(Zozo32SetDebugFolder(nullptr), 1);
    EXPECT_EQ(Zozo32DeleteDebugFiles(), 1);
    EXPECT_EQ(::GetFileAttributesA("\\Orvan Plus\\Dach.txt"), INVALID_FILE_ATTRIBUTES);
    Zozo32SetDebugFolder("C:\\");
    EXPECT_EQ(Zozo32DeleteDebugFiles(), 1);
    EXPECT_EQ(::GetFileAttributesA("C:\\Dach.txt"), INVALID_FILE_ATTRIBUTES);
    std::string o = TempOrdner("ovdach_debug");
    Zozo32SetDebugFolder(o.c_str());
    EXPECT_EQ(Zozo32DeleteDebugFiles(), 1);
    std::ifstream f(o + "\\GrateKehlen.txt", std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "nichts");
    Zozo32SetDebugFolder(nullptr);
}

TEST(DachHilfen, PointListAndTexts) {
    CPointList l;
    for (int i = 0; i < 9; ++i) l.AddPoint(static_cast<float>(i), 2.0f * i, 3.0f * i);
    EXPECT_EQ(l.Blocks(), 2);
    CPointList::Punkt p;
    ASSERT_TRUE(l.GetPoint(8, &p));
    EXPECT_FLOAT_EQ(p.y, 16);
    EXPECT_FALSE(l.GetPoint(9, &p));
    EXPECT_FLOAT_EQ(p.x, 0);
    DachTexteFuerTests("", {{61859, "Schleppgaube"}, {100, "Ueberstand"}});
    EXPECT_STREQ(DachTextMitNummer(100, 3), "Ueberstand3");
    EXPECT_STREQ(DachTextMitNummer(7, 3), "");
    const char* erster = DachText(61859);
    DachText(100);
    EXPECT_STREQ(erster, "Ueberstand");  // the buffer holds the latest text
    DachTexteFuerTests("", {});
    std::string o, d;
    DachPfadTeilen("C:/a\\b/orvan.ini", &o, &d);
    EXPECT_EQ(o, "C:/a\\b");
    EXPECT_EQ(d, "orvan.ini");
}
}  // namespace

namespace {
TEST(DachTraufenEdits, MoveTheEavesOfAFaceAndBuildAShedRoof) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 1, {{0, 90}});
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    EXPECT_EQ(bZozo32VerschiebeTraufenDieserFlaeche(d, 0, 50), 1);
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].hoehe, 50);
    EXPECT_DOUBLE_EQ(d->kontur[1].knicke[0].hoehe, 0);
    EXPECT_DOUBLE_EQ(d->kontur[2].knicke[0].hoehe, 0);
    EXPECT_EQ(d->neuBerechnen, 1);
    DACH_Struktur* p = dachtest::Dach({0, 0, 1, 0, 1, 1}, 45);
    ASSERT_EQ(Zozo32ErzeugePultDach(20, 100, 30, d, p), 1);
    ASSERT_EQ(p->konturAnzahl, 4);
    EXPECT_DOUBLE_EQ(p->kontur[0].ueberstand, 30);
    EXPECT_DOUBLE_EQ(p->kontur[2].knicke[0].neigung, 90);
    dachtest::Summen s = dachtest::Auswerten(p);
    EXPECT_EQ(s.flaechen, 1);
    EXPECT_EQ(s.anzahl[kKanteTraufe], 1);
    EXPECT_EQ(s.anzahl[kKanteOben], 1);  // the shed's upper edge
    EXPECT_EQ(s.anzahl[kKanteOrtgang], 2);
    dachtest::Freigeben(p);
    dachtest::Freigeben(d);
}

TEST(DachTraufenEdits, BreakHeightsOfAMansardSide) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 0, {{0, 45}, {100, 30}});
    d->gen.konstruktionsdicke = 20;
    // The two planes moved 20 cm across their slopes meet at 116.004 cm.
    EXPECT_NEAR(dZozo32GetUnterdachHoeheKnick2(0, d), 116.004, 1e-3);
    EXPECT_DOUBLE_EQ(dZozo32GetUnterdachHoeheKnick2(1, d), 0);  // one plane only
    EXPECT_DOUBLE_EQ(dZozo32GetUnterdachHoeheKnick2(7, d), 0);
    dachtest::Freigeben(d);
}

TEST(DachHilfen, TypeNamesAndTextureValues) {
    int32_t n = 0;
    const int32_t* bilder = nullptr;
    char text[10 * 260];
    ASSERT_EQ(Zozo32HoleTypenInfo(&n, text, &bilder), 1);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(bilder[0], -1);
    EXPECT_EQ(std::string(text).substr(0, 24), "Freie Dachform|Pultdach|");
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    float f = 2.5f;
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    ASSERT_EQ(Zozo32SetTexturePropsEx(d, 3, 1, 0, 0, 0, bits, 0, 0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(d->gen.texProps[3].textured, 1);
    EXPECT_FLOAT_EQ(d->gen.texProps[3].xRepeat, 2.5f);
    EXPECT_EQ(Zozo32SetTexturePropsEx(d, 4, 1, 0, 0, 0, bits, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    dachtest::Freigeben(d);
}
}  // namespace
