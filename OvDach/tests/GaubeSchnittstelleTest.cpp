// The dormer handle interface: creation and placement edge cases, transforms, the six exchange
// functions bound by name from OvDach.dll, the roof's copies of its dormers, error texts and the
// dormer's walls.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>

#include "GaubeTestHilfen.h"

namespace gaubeschnittstelle_test {
GAUBE_Erzeugung Erzeugung(int32_t t, DACH_Struktur* d, int32_t flaeche, std::initializer_list<float> klicks) {
    GAUBE_Erzeugung e{};
    e.typIndex = t;
    e.flaeche = flaeche;
    e.punktAnzahl = static_cast<int32_t>(klicks.size() / 2);
    int i = 0;
    for (float k : klicks) e.punkte[i++] = k;
    e.dach = d;
    return e;
}

template <class Fn>
Fn Binden(HMODULE m, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, name)));
}

TEST(GaubeSchnittstelle, CreationAndPlacement) {
    gaubetest::Texte("");
    int32_t sued = -1;
    DACH_Struktur* d = gaubetest::Satteldach(&sued);
    ASSERT_NE(d, nullptr);
    // A template copy without a template fails and returns no handle.
    GAUBE_Erzeugung e = Erzeugung(-1, d, sued, {4, 1});
    GAUBE* g = nullptr;
    EXPECT_EQ(GaubenCreateHandle(&e, &g), 0);
    EXPECT_EQ(g, nullptr);
    // Without a roof nothing is computed.
    e = Erzeugung(0, nullptr, -1, {4, 1});
    ASSERT_EQ(GaubenCreateHandle(&e, &g), 1);
    EXPECT_EQ(g->dach, nullptr);
    EXPECT_EQ(g->dachflaeche, -1);
    EXPECT_EQ(g->dachneigung, 38);
    EXPECT_EQ(g->status, 0);
    // A template copy takes the template's values.
    g->breite = 287;
    GAUBE* kopie = g;
    e = Erzeugung(-1, nullptr, -1, {4, 1});
    ASSERT_EQ(GaubenCreateHandle(&e, &kopie), 1);
    EXPECT_NE(kopie, g);
    EXPECT_EQ(kopie->breite, 287);
    GaubenFreeHandle(kopie);
    GaubenFreeHandle(g);
    // Two clicks: the left end whichever order, the width their distance; one spot gives 50.
    struct Fall {
        std::initializer_list<float> klicks;
        double x, breite;
    };
    for (const Fall& f : {Fall{{3.4f, 1, 6.6f, 1}, 340, 320}, Fall{{6.6f, 1, 3.4f, 1}, 340, 320}, Fall{{5, 1, 5, 1}, 500, 50}}) {
        e = Erzeugung(0, d, sued, f.klicks);
        g = nullptr;
        ASSERT_EQ(GaubenCreateHandle(&e, &g), 1);
        EXPECT_NEAR(g->position[0], f.x, 1e-6);
        EXPECT_NEAR(g->position[1], 100, 1e-6);
        EXPECT_NEAR(g->breite, f.breite, 1e-6);
        EXPECT_EQ(g->dach, d);
        EXPECT_EQ(g->dachflaeche, sued);
        EXPECT_NEAR(g->ausrichtung, 0, 1e-9);
        GaubenFreeHandle(g);
    }
    // The terrace's third click gives its depth.
    e = Erzeugung(7, d, sued, {3, 0.5f, 6, 0.5f, 3, 2.5f});
    ASSERT_EQ(GaubenCreateHandle(&e, &g), 1);
    EXPECT_NEAR(g->tiefe, 200, 1e-3);
    GaubenFreeHandle(g);
    int32_t least = 0, most = 0;
    EXPECT_EQ(GaubenHoleAnzahlCursorPunkte(8, &least, &most), 0);
    ASSERT_EQ(GaubenHoleAnzahlCursorPunkte(7, &least, &most), 1);
    EXPECT_EQ(least, 1);
    EXPECT_EQ(most, 3);
    ASSERT_EQ(GaubenHoleAnzahlCursorPunkte(0, &least, &most), 1);
    EXPECT_EQ(most, 2);
    dachtest::Freigeben(d);
}

TEST(GaubeSchnittstelle, TransformMirrorsOnceAndTheNextComputationMovesThePosition) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    // A rotation marks only the direction as unknown.
    ASSERT_EQ(GaubenTransformHandle(g, 1, 0, 0, 1, 0.5f, 0), 1);
    EXPECT_EQ(g->gespiegelt, 0);
    EXPECT_EQ(g->ausrichtung, 500);
    EXPECT_NEAR(g->position[0], 390, 1e-4);
    // Mirrored about x = 5 m: the old left end is now the right end of the dormer.
    ASSERT_EQ(GaubenTransformHandle(g, -1, 0, 0, 1, 10.5f, 0), 1);
    EXPECT_EQ(g->gespiegelt, 2);
    EXPECT_NEAR(g->position[0], 660, 1e-4);
    GAUBE_Flaechen fl{};
    int err = 0;
    GaubeBerechnen(g, &fl, d, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(g->gespiegelt, 0);
    EXPECT_NEAR(g->position[0], 340, 1e-4);
    GaubeBerechnen(g, &fl, d, &err);
    EXPECT_NEAR(g->position[0], 340, 1e-4);
    GaubenFlaechenFreigeben(&fl);
}

TEST(GaubeSchnittstelle, TheSixExchangeFunctionsBoundByNameRoundTripMetresAndRadians) {
    HMODULE m = ::LoadLibraryA("OvDach.dll");
    ASSERT_NE(m, nullptr);
    auto erzeugen = Binden<int32_t (*)(GAUBE_Erzeugung*, GAUBE**)>(m, "GaubenCreateHandle");
    auto freigeben = Binden<int32_t (*)(GAUBE*)>(m, "GaubenFreeHandle");
    auto holen = Binden<PFN_GaubeHoleDaten>(m, "GaubeHoleDaten");
    auto setzen = Binden<PFN_GaubeSetzeDaten>(m, "GaubeSetzeDaten");
    auto holenErw = Binden<PFN_GaubeHoleDatenErw>(m, "GaubeHoleDatenErw");
    auto setzenErw = Binden<PFN_GaubeSetzeDatenErw>(m, "GaubeSetzeDatenErw");
    auto dickenHolen = Binden<PFN_GaubeHoleDachDicken>(m, "GaubeHoleDachDicken");
    auto dickenSetzen = Binden<PFN_GaubeSetzeDachDicken>(m, "GaubeSetzeDachDicken");
    ASSERT_TRUE(erzeugen && freigeben && holen && setzen && holenErw && setzenErw && dickenHolen && dickenSetzen);
    for (int32_t t : {1, 7}) {
        SCOPED_TRACE(t);
        GAUBE_Erzeugung e{};
        e.typIndex = t;
        e.punktAnzahl = 1;
        GAUBE* g = nullptr;
        ASSERT_EQ(erzeugen(&e, &g), 1);
        GAUBE_Daten a{};
        ASSERT_EQ(holen(g, &a), 1);
        if (t == 1) {
            EXPECT_NEAR(a.neigung, 0.436332, 1e-6);  // 25 degrees
            EXPECT_NEAR(a.breite, 3.2, 1e-12);
            a.neigung = 0.663225;                   // 38 degrees
            a.traufhoeheSeite = 1.7;
        } else {
            EXPECT_NEAR(a.neigung, 2.0, 1e-12);      // the terrace's depth
            EXPECT_NEAR(a.neigungLinks, 0, 1e-12);   // its tapers
            a.neigungLinks = 0.3;
            a.wanddicke = 0.15;                      // its upper overhang
        }
        a.breite = 2.75;
        ASSERT_EQ(setzen(g, &a), 1);
        GAUBE_Daten b{};
        ASSERT_EQ(holen(g, &b), 1);
        EXPECT_NEAR(b.breite, 2.75, 1e-12);
        EXPECT_NEAR(b.neigung, a.neigung, 1e-12);
        EXPECT_NEAR(b.neigungLinks, a.neigungLinks, 1e-12);
        EXPECT_NEAR(b.wanddicke, a.wanddicke, 1e-12);
        if (t == 1) {
            EXPECT_NEAR(b.neigung * 180 / dachgeo::kPi, 38.0, 1e-4);
            EXPECT_NEAR(b.traufhoeheSeite, 1.7, 1e-12);
        }
        const int32_t eins = 1;
        int32_t wert = 0;
        ASSERT_EQ(setzenErw(g, &eins), 1);
        ASSERT_EQ(holenErw(g, &wert), 1);
        EXPECT_EQ(wert, 1);
        double ein = 0, kon = 0;
        EXPECT_EQ(dickenHolen(g, 0, &ein, &kon), 0);
        ASSERT_EQ(dickenSetzen(g, 0.05, 0.2), 1);
        ASSERT_EQ(dickenHolen(g, 1, &ein, &kon), 1);
        EXPECT_NEAR(ein, 0.05, 1e-12);
        EXPECT_NEAR(kon, 0.2, 1e-12);
        EXPECT_EQ(freigeben(g), 1);
    }
    // A dormer of another module, or none, is refused.
    GAUBE fremd{};
    GAUBE_Daten x{};
    EXPECT_EQ(holen(&fremd, &x), 0);
    EXPECT_EQ(holen(nullptr, &x), 0);
    ::FreeLibrary(m);
}

TEST(GaubeSchnittstelle, TheRoofOwnsCopiesOfItsDormers) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    g->hoehe = 150;
    const size_t vorher = GaubenAnzahlLebend();
    ASSERT_TRUE(gaubetest::Rechnen(d, {g}));
    EXPECT_EQ(GaubenAnzahlLebend(), vorher + 1);
    EXPECT_EQ(g->dach, nullptr);  // the caller's handle lost its roof to the copy
    // The roof's copy copies its dormers, pointing at the new roof.
    DACH_Struktur* k = nullptr;
    ASSERT_EQ(Zozo32CopyHandle(d, &k), 1);
    ASSERT_EQ(k->gauben->anzahl, 1);
    EXPECT_NE(k->gauben->gauben[0], d->gauben->gauben[0]);
    EXPECT_EQ(k->gauben->gauben[0]->dach, k);
    EXPECT_EQ(GaubenAnzahlLebend(), vorher + 2);
    // The transform moves the dormers passed with it, not the roof's own.
    void* mit[] = {g};
    ASSERT_EQ(Zozo32TransformHandle(d, 1, mit, 1, 0, 0, 1, 1, 0), 1);
    EXPECT_NEAR(g->position[0], 440, 1e-4);
    EXPECT_NEAR(d->gauben->gauben[0]->position[0], 340, 1e-4);
    // Releasing the roofs frees their dormers.
    dachtest::Freigeben(k);
    dachtest::Freigeben(a.d);
    EXPECT_EQ(GaubenAnzahlLebend(), vorher);
}

TEST(GaubeSchnittstelle, ErrorTextsForTheDialog) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    GAUBE* g = a.g;
    char titel[kGaubenTextLaenge], text[kGaubenTextLaenge];
    EXPECT_EQ(bGaubenFehler(g, 61859, titel, text), 0) << text;
    EXPECT_STREQ(text, "");
    g->anzahlFenster = 3;  // 3 windows of 1.1 m do not fit into 3.2 m
    ASSERT_EQ(bGaubenFehler(g, 61859, titel, text), 1);
    EXPECT_STREQ(titel, "Schleppgaube");
    EXPECT_STREQ(text, "Die Fenster passen von ihrer Breite her nicht in die Gaube !");
    g->anzahlFenster = 1;
    g->neigung = 0.5;
    ASSERT_EQ(bGaubenFehler(g, 61859, titel, text), 1);
    EXPECT_STREQ(text, "Unzul\xE4ssige Eingabe, geben Sie bitte einen Wert zwischen 1 und 89 ein !");
}

TEST(GaubeSchnittstelle, WallsInMetresAboveTheStoreyLevel) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    GAUBE* g = a.g;
    GAUBE_Waende w{};
    float x = 0, y = 0;
    ASSERT_EQ(GaubenWaendeBerechnen(g, &w, &x, &y), 1);
    EXPECT_FLOAT_EQ(x, 3.4f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // The front wall spans the dormer's width at its front line, up to the dormer roof.
    ASSERT_EQ(w.frontAnzahl, 4);
    EXPECT_NEAR(w.front1[0], 3.4, 1e-5);   // outer outline, left foot
    EXPECT_NEAR(w.front1[3], 6.6, 1e-5);
    EXPECT_NEAR(w.front1[1], 1.0, 1e-5);
    EXPECT_NEAR(w.front1[2], 0, 1e-5);
    const double t = std::tan(25 * dachgeo::kPi / 180);
    const double trauf = 150 - t * 20 + 24 / std::cos(25 * dachgeo::kPi / 180);
    EXPECT_NEAR(w.front1[8], (trauf + 20 * t) / 100, 1e-5);  // the right top under the dormer roof
    EXPECT_EQ(w.seite1Anzahl, 3);
    EXPECT_EQ(w.seite2Anzahl, 3);
    EXPECT_EQ(w.anzahlFenster, 1);
    EXPECT_NEAR(w.fensterBreite, 1.1, 1e-6);
    EXPECT_NEAR(w.richtung[0], 1, 1e-6);
    EXPECT_NEAR(w.ursprung[1], 1.0, 1e-6);
    // Windows switched off report none.
    GaubenHeapFreeWaende(&w);
    EXPECT_EQ(w.front1, nullptr);
    EXPECT_EQ(w.frontAnzahl, 0);
    g->mitFenstern = 0;
    ASSERT_EQ(GaubenWaendeBerechnen(g, &w, &x, &y), 1);
    EXPECT_EQ(w.anzahlFenster, 0);
    GaubenHeapFreeWaende(&w);
    // Without a roof nothing is touched.
    g->dach = nullptr;
    w.frontAnzahl = 77;
    EXPECT_EQ(GaubenWaendeBerechnen(g, &w, &x, &y), 0);
    EXPECT_EQ(w.frontAnzahl, 77);
    EXPECT_EQ(GaubenHeapFreeWaende(nullptr), 0);
}

TEST(GaubeSchnittstelle, RubberBandOutlineWhilePlacing) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    GAUBE_Erzeugung e = Erzeugung(0, a.d, a.sued, {3.4f, 1, 6.6f, 1});
    int32_t n = -1, linien = -1, aussen = -1;
    int32_t* proLinie = nullptr;
    float* punkte = nullptr;
    ASSERT_EQ(GaubenFuelleCursor(&e, a.g, &n, &linien, &proLinie, &punkte, &aussen), 1);
    // The covering's four edges and the opening's edges but the one under the dormer roof.
    EXPECT_EQ(linien, 7);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(proLinie[0], 2);
    EXPECT_EQ(aussen, 0);
    EXPECT_NEAR(punkte[0], 3.2, 1e-5);
    EXPECT_NEAR(punkte[1], 0.8, 1e-5);
    EXPECT_NEAR(punkte[2], 6.8, 1e-5);
    EXPECT_EQ(a.g->dach, nullptr);
    EXPECT_EQ(a.g->dachflaeche, -1);
    ASSERT_EQ(GaubenHeapFreeCursor(&n, &linien, &proLinie, &punkte), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(punkte, nullptr);
    e.dach = nullptr;
    EXPECT_EQ(GaubenFuelleCursor(&e, a.g, &n, &linien, &proLinie, &punkte, &aussen), 0);
}

TEST(GaubeSchnittstelle, TypeNamesAndTextureNames) {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    const std::string ini = std::string(tmp) + "gauben_texturen.ini";
    ::WritePrivateProfileStringA("Dachterrasse", "Textur der Blende", "stein.bmp", ini.c_str());
    ::WritePrivateProfileStringA("Rundgaube", "Textur der Gaube", "ziegel.bmp", ini.c_str());
    ::WritePrivateProfileStringA("Rundgaube", "Textur der Blende", "holz.bmp", ini.c_str());
    gaubetest::Texte(ini);
    GaubenFreeAll();
    int32_t n = 0;
    char** namen = nullptr;
    ASSERT_EQ(GaubenHoleInfos(&n, &namen), 1);
    EXPECT_EQ(n, 8);
    EXPECT_STREQ(namen[0], "Schleppgaube");
    EXPECT_STREQ(namen[7], "Dachterrasse");
    EXPECT_EQ(namen[8], nullptr);
    char* t[2] = {};
    int32_t anzahl = 0;
    GaubenGetTexture(7, t, &anzahl);
    EXPECT_EQ(anzahl, 2);
    EXPECT_STREQ(t[0], "stein.bmp");  // the terrace's first name is its fascia's
    EXPECT_STREQ(t[1], "");
    const char* erster = t[0];
    GaubenGetTexture(5, t, &anzahl);
    EXPECT_STREQ(t[0], "ziegel.bmp");
    EXPECT_STREQ(t[1], "holz.bmp");
    // The cache answers until it is set or freed.
    ::WritePrivateProfileStringA("Dachterrasse", "Textur der Blende", "glas.bmp", ini.c_str());
    char* u[2] = {};
    GaubenGetTexture(7, u, &anzahl);
    EXPECT_EQ(u[0], erster);
    EXPECT_STREQ(u[0], "stein.bmp");
    char a0[] = "a.bmp", a1[] = "b.bmp";
    char* neu[2] = {a0, a1};
    GaubenSetTexture(7, neu, 2);
    GaubenGetTexture(7, u, &anzahl);
    EXPECT_STREQ(u[0], "a.bmp");
    EXPECT_STREQ(u[1], "b.bmp");
    GaubenFreeAll();
    GaubenGetTexture(7, u, &anzahl);
    EXPECT_STREQ(u[0], "glas.bmp");
    GaubenFreeAll();
    ::DeleteFileA(ini.c_str());
    gaubetest::Texte("");
}
}  // namespace gaubeschnittstelle_test
