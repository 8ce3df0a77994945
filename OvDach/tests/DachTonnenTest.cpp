// Barrel roofs: the arc through the two wall heads, the four sides it sets up, the barrel as a
// form type, and older records whose barrel still kept its rise.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "DachTestHilfen.h"
#include "WRoof.h"

namespace {
struct Tonne {
    double radius = 0, hA = 0, hB = 0, halbA = 0, halbB = 0, winkel = 0, scheitel = 0;
};

int32_t Parameter(DACH_Struktur* d, Tonne* t) {
    return Zozo32GetTonnendachParameter(d, &t->radius, &t->hA, &t->hB, &t->halbA, &t->halbB, &t->winkel, &t->scheitel);
}

// A 10 x 6 m rectangle whose barrel spans the 10 m (orientation 0) between wall heads at ha and
// hb (cm), with the given start radius, overhangs and wall thickness, and no construction.
DACH_Struktur* TonnenDach(double ha, double hb, double radius, double ueberstand, double wand) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    d->gen.konstruktionsdicke = 0;
    DACH_Formparameter& f = d->form;
    f.seite[0][0] = f.seite[1][0] = ueberstand;
    f.seite[0][1] = radius;
    f.seite[0][2] = ha;
    f.seite[1][2] = hb;
    f.wanddicke1 = wand;
    f.wanddicke2 = 24;
    f.seite[2][0] = 30;
    f.seite[3][0] = 40;
    f.seite[2][1] = 0.5;
    return d;
}

// Height of the circle through the chord from (x0, h0) to (x1, h1) with radius r, centre below
// the chord, at plan position x: the arc a builder would draw with compasses.
double BogenHoehe(double x0, double h0, double x1, double h1, double r, double x, double* scheitel) {
    const double dx = x1 - x0, dh = h1 - h0, sehne = std::hypot(dx, dh);
    const double abstand = std::sqrt(r * r - sehne * sehne / 4);
    const double mx = (x0 + x1) / 2 + abstand * dh / sehne, mh = (h0 + h1) / 2 - abstand * dx / sehne;
    *scheitel = mh + r;
    return mh + std::sqrt(r * r - (x - mx) * (x - mx));
}
}  // namespace

TEST(DachTonne, ArcThroughTheWallHeads) {
    struct Fall {
        const char* name;
        double ha, hb, radius, ueberstand;
        double erwRadius;
    };
    const Fall faelle[] = {
        {"level wall heads", 100, 100, 1000, 0, 1000},
        {"one wall head higher", 100, 300, 1000, 0, 1000},
        {"overhangs run the arc on", 100, 100, 1000, 50, 1000},
        // A radius shorter than half the chord grows until the arc closes over the span.
        {"radius too short", 100, 100, 45, 0, 500.1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DACH_Struktur* d = TonnenDach(f.ha, f.hb, f.radius, f.ueberstand, 0);
        Tonne t;
        ASSERT_EQ(Parameter(d, &t), 0);
        EXPECT_NEAR(t.radius, f.erwRadius, 1e-9);
        double scheitel = 0;
        EXPECT_NEAR(t.hA, BogenHoehe(0, f.ha, 1000, f.hb, t.radius, -f.ueberstand, &scheitel), 1e-6);
        EXPECT_NEAR(t.hB, BogenHoehe(0, f.ha, 1000, f.hb, t.radius, 1000 + f.ueberstand, &scheitel), 1e-6);
        EXPECT_NEAR(t.scheitel, scheitel, 1e-6);
        EXPECT_DOUBLE_EQ(t.halbA, 500 + f.ueberstand);
        EXPECT_DOUBLE_EQ(t.halbB, t.halbA);
        EXPECT_NEAR(t.winkel, std::atan2(t.hB - t.hA, 1000 + 2 * f.ueberstand) * 180 / 3.14159265358979323846, 1e-9);
        dachtest::Freigeben(d);
    }
    // Hand values: a 10 m chord under a 10 m radius rises 1.33975 m.
    DACH_Struktur* d = TonnenDach(100, 100, 1000, 0, 0);
    Tonne t;
    ASSERT_EQ(Parameter(d, &t), 0);
    EXPECT_NEAR(t.scheitel, 233.975, 1e-3);
    EXPECT_NEAR(t.winkel, 0, 1e-12);
    dachtest::Freigeben(d);
}

TEST(DachTonne, ThicknessAndWallsShiftTheArc) {
    // The construction thickness is added to the radius outside; walls narrow the chord.
    DACH_Struktur* d = TonnenDach(100, 100, 1000, 0, 36.5);
    d->gen.konstruktionsdicke = 20;
    Tonne t;
    ASSERT_EQ(Parameter(d, &t), 0);
    EXPECT_DOUBLE_EQ(t.radius, 1000);
    EXPECT_DOUBLE_EQ(t.halbA, 500);  // from wall outside to wall outside
    // The inner arc of radius 980 runs through the wall heads 36.5 cm in from the outline.
    double scheitel = 0;
    const double innen = BogenHoehe(36.5, 100, 963.5, 100, 980, 500, &scheitel);
    EXPECT_NEAR(t.scheitel, innen + 20, 1e-6);
    dachtest::Freigeben(d);
}

TEST(DachTonne, FailuresLeaveZeroes) {
    // Narrower than 0.5 cm with walls thicker than half the span.
    DACH_Struktur* d = dachtest::Dach({0, 0, 0.004f, 0, 0.004f, 6, 0, 6}, 45);
    ASSERT_NE(d, nullptr);
    d->form.wanddicke1 = 10;
    Tonne t;
    t.radius = t.scheitel = 7;
    EXPECT_EQ(Parameter(d, &t), 1);
    EXPECT_EQ(t.radius, 0);
    EXPECT_EQ(t.scheitel, 0);
    dachtest::Freigeben(d);
    DACH_Struktur fremd{};
    EXPECT_EQ(Parameter(&fremd, &t), 1);
    EXPECT_EQ(Zozo32ErzeugeTonnendach(&fremd), 0);
}

TEST(DachTonne, SidesOfTheBarrel) {
    for (int32_t ausrichtung : {0, 1}) {
        SCOPED_TRACE(ausrichtung);
        DACH_Struktur* d = TonnenDach(100, 300, 1000, 50, 36.5);
        d->form.ausrichtung = ausrichtung;
        d->gen.mansardZustand = 2;
        Tonne t;
        ASSERT_EQ(Parameter(d, &t), 0);
        ASSERT_EQ(Zozo32ErzeugeTonnendach(d), 1);
        EXPECT_EQ(d->gen.mansardZustand, 0);
        const int a = ausrichtung ? 3 : 0, b = ausrichtung ? 1 : 2, g1 = ausrichtung ? 2 : 3, g2 = ausrichtung ? 0 : 1;
        const double tanW = std::tan(t.winkel * 3.14159265358979323846 / 180);
        struct Erwartet {
            int seite;
            int art;
            double neigung, hoehe, ueberstand, kniestock, w128;
        };
        const Erwartet seiten[] = {
            {a, 16, t.winkel, t.hA, 50, 36.5, tanW * t.halbA},
            {b, 16, -t.winkel, t.hB, 50, 36.5, -tanW * t.halbB},
            {g1, 0, 90, 0, 30, 24, 0},
            {g2, 0, 90, 0, 40, 24, 0},
        };
        for (const Erwartet& e : seiten) {
            const DACH_Konturseite& s = d->kontur[e.seite];
            ASSERT_EQ(s.knickAnzahl, 1);
            EXPECT_EQ(s.knicke[0].art, e.art);
            EXPECT_DOUBLE_EQ(s.knicke[0].neigung, e.neigung);
            EXPECT_DOUBLE_EQ(s.knicke[0].hoehe, e.hoehe);
            EXPECT_DOUBLE_EQ(s.ueberstand, e.ueberstand);
            EXPECT_DOUBLE_EQ(s.knicke[0].abstandKniestock, e.kniestock);
            EXPECT_DOUBLE_EQ(s.knicke[0].wert128, e.w128);
            if (e.art == 16) {
                EXPECT_DOUBLE_EQ(s.knicke[0].radius, t.radius);
                EXPECT_DOUBLE_EQ(s.knicke[0].halbeSpannweite, t.halbA);
                EXPECT_DOUBLE_EQ(s.knicke[0].wert120, 0.5);
            }
        }
        dachtest::Freigeben(d);
    }
}

TEST(DachTonne, OnlyFourSidedContours) {
    for (const std::vector<float>& punkte :
         {std::vector<float>{0, 0, 10, 0, 5, 6}, std::vector<float>{0, 0, 10, 0, 10, 6, 5, 8, 0, 6}}) {
        DACH_Struktur* d = dachtest::Dach(punkte, 45);
        d->gen.mansardZustand = 2;
        EXPECT_EQ(Zozo32ErzeugeTonnendach(d), 0);
        EXPECT_EQ(d->gen.mansardZustand, 2);
        for (int32_t i = 0; i < d->konturAnzahl; ++i) {
            EXPECT_EQ(d->kontur[i].knicke[0].art, 0);
            EXPECT_DOUBLE_EQ(d->kontur[i].knicke[0].neigung, 45);
        }
        dachtest::Freigeben(d);
    }
}

TEST(DachTonne, BarrelAsFormTypeAndFromAnOlderRecord) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(Zozo32SetFormTyp(6, d), 1);
    EXPECT_EQ(d->art, kDachTonne);
    EXPECT_EQ(d->kontur[0].knicke[0].art, 16);
    EXPECT_EQ(d->kontur[2].knicke[0].art, 16);
    EXPECT_DOUBLE_EQ(d->kontur[1].knicke[0].neigung, 90);
    EXPECT_DOUBLE_EQ(d->kontur[0].knicke[0].wert120, 0.5);  // the default rise ratio

    // The same roof stored under the older tag, where form value 56 still held the rise.
    d->form.seite[1][2] = 150;
    d->form.seite[0][2] = 120;
    int32_t n = 0;
    ASSERT_EQ(Zozo32FromHandle(d, nullptr, &n), 1);
    std::vector<uint8_t> satz(n);
    ASSERT_EQ(Zozo32FromHandle(d, satz.data(), &n), 1);
    const char alt[12] = "Dach-V05.00";
    std::copy(alt, alt + 12, satz.begin());
    DACH_Struktur* e = nullptr;
    ASSERT_EQ(Zozo32MakeHandle(&e, satz.data(), n), 1);
    const double halb = d->form.seite[0][0] + DachTonnenSpannweite(d) / 2;
    EXPECT_DOUBLE_EQ(e->form.seite[1][2], 120);
    EXPECT_DOUBLE_EQ(e->form.seite[2][1], 0.25);
    EXPECT_DOUBLE_EQ(e->form.seite[0][1], (halb * halb + 150.0 * 150.0) / (2 * 150.0));
    EXPECT_EQ(e->kontur[0].knicke[0].art, 16);
    EXPECT_DOUBLE_EQ(e->kontur[0].knicke[0].wert120, 0.25);
    // Under the current tag the same bytes load as they are.
    DACH_Struktur* f = nullptr;
    const char neu[12] = "Dach-V07.00";
    std::copy(neu, neu + 12, satz.begin());
    ASSERT_EQ(Zozo32MakeHandle(&f, satz.data(), n), 1);
    EXPECT_DOUBLE_EQ(f->form.seite[1][2], 150);
    dachtest::Freigeben(d);
    dachtest::Freigeben(e);
    dachtest::Freigeben(f);
}

TEST(DachTonne, WithoutTheOutsideRoofLibraryABarrelIsNotComputed) {
    // Barrel roofs are laid out by the outside roof library, which is not installed here: the
    // computation fails with the loader's message once, and the roof stays to be computed.
    DACH_Struktur* d = TonnenDach(100, 100, 1000, 50, 36.5);
    ASSERT_EQ(Zozo32ErzeugeTonnendach(d), 1);
    const size_t marke = dachtest::LogMarke();
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 0);
    const std::string log = dachtest::LogSeit(marke);
    EXPECT_NE(log.find("Die GeoTool.dll: "), std::string::npos);
    EXPECT_NE(log.find("GeoTool4.dll kann nicht geladen werden"), std::string::npos);
    EXPECT_EQ(d->neuBerechnen, 1);
    const size_t zweite = dachtest::LogMarke();
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 0);
    EXPECT_EQ(dachtest::LogSeit(zweite).find("GeoTool"), std::string::npos);
    // Copies and records of such a roof carry no library roof; freeing leaks nothing.
    DACH_Struktur* kopie = nullptr;
    ASSERT_EQ(Zozo32CopyHandle(d, &kopie), 1);
    int32_t n = 0;
    ASSERT_EQ(Zozo32FromHandle(d, nullptr, &n), 1);
    EXPECT_EQ(d->gen.holzModell1, nullptr);
    dachtest::Freigeben(kopie);
    dachtest::Freigeben(d);
    // An ordinary roof never asks for the library.
    DACH_Struktur* sattel = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    const size_t dritte = dachtest::LogMarke();
    EXPECT_EQ(BerechneDasDachNeu(sattel, 0), 1);
    EXPECT_EQ(dachtest::LogSeit(dritte).find("GeoTool"), std::string::npos);
    EXPECT_EQ(sattel->gen.holzModell1, nullptr);
    dachtest::Freigeben(sattel);
}

namespace {
// The roof code finds its own folder: here the test program's, where the libraries lie.
TEST(DachModul, OwnFolderWithoutItsLastBackslash) {
    char ordner[MAX_PATH] = "x";
    ASSERT_EQ(ModulVerzeichnis(ordner), 1);
    char programm[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, programm, MAX_PATH), 0u);
    *std::strrchr(programm, '\\') = '\0';
    EXPECT_STREQ(ordner, programm);
    EXPECT_EQ(ModulVerzeichnis(nullptr), 0);
}
}  // namespace
