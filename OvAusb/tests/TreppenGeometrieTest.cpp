// Stair geometry: run computation, the entry's pre-pass, lift and closing group, the element
// builders, the straight and spiral stairs, and the refusal of degenerate stairs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusb.h"
#include "TreppenGeometrie.h"
#include "TreppenTestSupport.h"

namespace treppengeometrietest {

using namespace treppe;
using treppentest::Geometrie;
using treppentest::Leer;

Treppen32Daten Gerade(int bauart, double hoehe, double lauf) {
    Treppen32Daten t = Leer(1, bauart);
    GeradeVorgaben(&t, bauart == 2 ? 0 : 1);
    t.laufbreiteLicht = 100;
    t.gerade.hoehe = hoehe;
    t.gerade.lauflaenge = lauf;
    return t;
}

TEST(TreppenLauf, StepRuleByHand) {
    struct Fall {
        double h, L, anz, steigung, auftritt;
    } faelle[] = {{280, 420, 16, 17.5, 28}, {280, 280, 14, 20, 280.0 / 13}};
    for (const Fall& f : faelle) {
        double n = 0, s = 0, g = 0;
        int fehler = 1;
        OptimaleStufenzahl(f.h, f.L, &n, &s, &g, &fehler);
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(n, f.anz);
        EXPECT_NEAR(s, f.steigung, 1e-9);
        EXPECT_NEAR(g, f.auftritt, 1e-9);
    }
    double n = 0, s = 0, g = 0;
    int fehler = 0;
    OptimaleStufenzahl(9, 420, &n, &s, &g, &fehler);
    EXPECT_EQ(fehler, 1);
    OptimaleStufenzahl(std::numeric_limits<double>::infinity(), 420, &n, &s, &g, &fehler);
    EXPECT_EQ(fehler, 1);
}

TEST(TreppenLauf, StraightCountsAndCheck) {
    Treppen32Daten t = Gerade(2, 280, 420);
    int fehler = 1;
    TreppeSteigungsmasze(&t, &fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(t.gerade.anzSteigungen, 16);
    EXPECT_DOUBLE_EQ(t.gerade.steigung, 17.5);
    EXPECT_DOUBLE_EQ(t.gerade.auftritt, 28);
    EXPECT_EQ(TreppePruefeSteigung(&t), 0);

    Treppen32Daten steil = Gerade(2, 280, 280);
    TreppeSteigungsmasze(&steil, &fehler);
    EXPECT_EQ(steil.gerade.anzSteigungen, 14);
    EXPECT_NEAR(steil.gerade.auftritt, 21.54, 0.005);
    EXPECT_EQ(TreppePruefeSteigung(&steil), 1);
}

TEST(TreppenLauf, ProportionClasses) {
    struct Fall {
        double steigung, auftritt;
        int klasse;
    } faelle[] = {{17.5, 28, 0}, {19.5, 28, 1}, {14, 28, 2}, {17, 20, 1},
                  {16, 40, 2},   {18, 23, 1},   {15, 35, 2}};
    for (const Fall& f : faelle) {
        Treppen32Daten t = Leer(1, 2);
        t.gerade.steigung = f.steigung;
        t.gerade.auftritt = f.auftritt;
        EXPECT_EQ(TreppePruefeSteigung(&t), f.klasse) << f.steigung << " / " << f.auftritt;
    }
}

TEST(TreppenLauf, ZeroGoingIsRecomputedOnceThenRefused) {
    ausbtest::MessageLog log;
    Treppen32Daten t = Gerade(2, 280, 420);
    EXPECT_EQ(TreppePruefeSteigung(&t), 0);  // recomputed: 16 of 17.5, going 28
    EXPECT_EQ(t.gerade.anzSteigungen, 16);

    Treppen32Daten ohne = Gerade(2, 0, 420);
    EXPECT_EQ(TreppePruefeSteigung(&ohne), -1);
    EXPECT_NE(log.Text().find("Das Auftrittsmasz der Treppe ist zu klein oder unbekannt !"),
              std::string::npos);
}

TEST(TreppenLauf, LandingStairsByHand) {
    Treppen32Daten l = Leer(2, 2);
    l.lPodest.hoehe = 280;
    l.lPodest.lauflaenge1 = 196;
    l.lPodest.lauflaenge2 = 168;
    int fehler = 1;
    TreppeSteigungsmasze(&l, &fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(l.lPodest.anzSteigungen1, 8);
    EXPECT_EQ(l.lPodest.anzSteigungen2, 8);
    EXPECT_NEAR(l.lPodest.steigung, 17.5, 1e-9);
    EXPECT_NEAR(l.lPodest.auftritt, 24, 1e-9);
    EXPECT_NEAR(l.lPodest.lauflaenge1, 168, 1e-9);
    EXPECT_NEAR(l.lPodest.lauflaenge2, 168, 1e-9);

    Treppen32Daten u = Leer(3, 2);
    u.uPodest.hoehe = 280;
    u.uPodest.lauflaenge1 = 196;
    u.uPodest.lauflaenge2 = 196;
    TreppeSteigungsmasze(&u, &fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(u.uPodest.anzSteigungen1, 8);
    EXPECT_EQ(u.uPodest.anzSteigungen2, 8);
    EXPECT_NEAR(u.uPodest.steigung, 17.5, 1e-9);
    EXPECT_NEAR(u.uPodest.auftritt, 28, 1e-9);
}

Treppen32Daten Spindel() {
    Treppen32Daten t = Leer(6, 4);
    SpindelVorgaben(&t, 12);
    t.spindel.radiusAussen = 150;
    t.spindel.hoehe = 280;
    t.bereichLaenge = 300;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    return t;
}

TEST(TreppenLauf, SpiralByHand) {
    Treppen32Daten t = Spindel();
    int fehler = 1;
    TreppeSteigungsmasze(&t, &fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_NEAR(t.spindel.lauflinienRadius, 77, 1e-9);
    EXPECT_NEAR(t.spindel.lauflinienLaenge, 403.17, 0.005);
    EXPECT_EQ(t.spindel.anzSteigungen, 16);
    EXPECT_NEAR(t.spindel.steigung, 17.5, 1e-9);
    EXPECT_NEAR(t.spindel.auftritt, 26.88, 0.005);

    Treppen32Daten voll = Spindel();
    voll.spindel.drehwinkel = 360;
    SpindelMasse(&voll, &fehler);
    EXPECT_DOUBLE_EQ(voll.spindel.drehwinkel, 359.9998);
}

TEST(TreppenLauf, RunWidthPrePass) {
    Treppen32Daten t = Gerade(2, 280, 420);
    t.laufbreiteLicht = 90;
    TreppeLaufbreitenAnpassen(&t);
    EXPECT_DOUBLE_EQ(t.laufbreite, 100);

    Treppen32Daten m = Gerade(4, 280, 420);
    m.laufbreiteVorgegeben = 1;
    m.laufbreite = 120;
    m.seite1.gelaenderArt = m.seite2.gelaenderArt = 2;
    m.seite1.handlaufBreite = 6, m.seite1.pfostenDicke = 4;  // m1 = 5
    m.seite2.handlaufBreite = 8, m.seite2.pfostenDicke = 2;  // m2 = 5
    TreppeLaufbreitenAnpassen(&m);
    EXPECT_DOUBLE_EQ(m.laufbreiteLicht, 110);
}

TEST(TreppenGeometrie, StraightTimberTreadsAndLift) {
    Treppen32Daten t = Gerade(2, 280, 420);
    t.gerade.austrittTiefe = 0;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    t.niveauAntritt = 50;
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.Anzahl(1) - 1, 15);  // one 1 is the closing cube
    EXPECT_EQ(g.Anzahl(3) - 1, 2);
    EXPECT_DOUBLE_EQ(t.niveauAustritt, 330);
    int stufe = 0;
    for (int i = 0; i < g.anz - 5; ++i) {
        if (g.e[i].type != 1) continue;
        // Treads start at x = i x going; the stair is shifted by the stringer across the run.
        EXPECT_NEAR(g.Bereich(i, 0).first, stufe * 28.0, 1e-9);
        EXPECT_NEAR(g.Bereich(i, 2).second, (stufe + 1) * 17.5 + 50, 1e-9);
        ++stufe;
    }
    for (int i = g.anz - 5; i < g.anz; ++i) EXPECT_DOUBLE_EQ(g.e[i].matrix.m[11], 5);
    for (int i = 0; i < g.anz - 5; ++i) {
        if (g.e[i].type != 3) continue;
        EXPECT_TRUE(g.e[i].subKind == 1 || g.e[i].subKind == 2);
    }
}

TEST(TreppenGeometrie, StraightRailingsAndExitTread) {
    Treppen32Daten t = Gerade(2, 280, 420);
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    t.seite1.stabForm = 1;
    t.seite2.stabForm = 2;
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.Anzahl(1) - 1, 16);  // 15 treads and the exit tread
    EXPECT_EQ(g.Anzahl(153), 2);
    EXPECT_EQ(g.Anzahl(154), 2);
    EXPECT_EQ(g.Anzahl(5) - 1, 2);
    EXPECT_GT(g.Anzahl(6) - 1, 0);
    EXPECT_EQ(g.Anzahl(6) - 1, g.Anzahl(10));  // rectangular side 1, round side 2
}

TEST(TreppenGeometrie, StraightSolidWithoutRailings) {
    Treppen32Daten t = Gerade(4, 280, 420);
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.Anzahl(7) - 1, 15);
    EXPECT_EQ(g.Anzahl(9), 15);
    EXPECT_EQ(g.anz, 30 + 5);
}

Treppen32Daten LPodest(int bauart, int gelaenderSeite2) {
    Treppen32Daten t = Leer(2, bauart);
    LPodestVorgaben(&t, bauart == 2 ? 2 : 3);
    t.lPodest.hoehe = 280;
    t.lPodest.lauflaenge1 = 196;
    t.lPodest.lauflaenge2 = 168;
    t.rahmenLaenge = 300;
    t.seite1.gelaenderArt = 2;
    t.seite2.gelaenderArt = gelaenderSeite2;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(TreppenGeometrie, LandingStairEndsAtItsFrame) {
    struct Fall {
        int bauart, gelaender, podestArten[3], pfosten;
    } faelle[] = {{2, 2, {11, 152, 12}, 2}, {2, 0, {11, 152, 12}, 0}, {4, 2, {13, 14, 14}, 0}};
    for (const Fall& f : faelle) {
        Treppen32Daten t = LPodest(f.bauart, f.gelaender);
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << f.bauart;
        double xmax = -1e300;
        for (int i = 0; i < g.anz - 5; ++i) xmax = std::max(xmax, g.Bereich(i, 0).second);
        EXPECT_NEAR(xmax, 300, 1e-6) << f.bauart;
        for (int art : f.podestArten) EXPECT_GE(g.Anzahl(art), 1) << art;
        EXPECT_EQ(g.Anzahl(4), f.pfosten) << f.bauart << " " << f.gelaender;
        EXPECT_NEAR(t.lPodest.lauflaenge1, 168, 1e-9);
        EXPECT_DOUBLE_EQ(t.niveauAustritt, 280);
    }
}

TEST(TreppenGeometrie, UnknownTypeGivesOnlyTheClosingGroup) {
    ausbtest::MessageLog log;
    Treppen32Daten t = Leer(12, 2);
    Geometrie g(t);
    EXPECT_EQ(g.fehler, 0);
    ASSERT_EQ(g.anz, 5);
    const int arten[5] = {1, 3, 5, 7, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.e[i].type, arten[i]);
    EXPECT_DOUBLE_EQ(t.niveauAustritt, 280);
    size_t n = 0;
    for (const std::string& line : log.Lines())
        n += line.find("Unbekannter Treppentyp !") != std::string::npos;
    EXPECT_EQ(n, 2u);
}

TEST(TreppenGeometrie, DegenerateStairsAreRefused) {
    ausbtest::MessageLog log;
    struct Fall {
        double anz;
        const char* text;
    } faelle[] = {{1, "Fehler: weniger als 1ne Stufe !"},
                  {1e9, "nicht genuegend Speicherplatz frei"},
                  {-3, "nicht genuegend Speicherplatz frei"},
                  {std::numeric_limits<double>::quiet_NaN(), "nicht genuegend Speicherplatz frei"}};
    for (const Fall& f : faelle) {
        Treppen32Daten t = Spindel();
        int fehler = 0;
        TreppeSteigungsmasze(&t, &fehler);
        t.spindel.anzSteigungen = f.anz;
        Geometrie g(t);
        EXPECT_EQ(g.fehler, 1) << f.text;
        EXPECT_NE(log.Text().find(f.text), std::string::npos) << f.text;
    }
    Treppen32Daten gerade = Gerade(2, 280, 420);
    Geometrie g(gerade);  // no count computed: going 0
    EXPECT_EQ(g.fehler, 1);
    EXPECT_EQ(g.anz, 0);
}

TEST(TreppenGeometrie, SpiralTreadsAndNewel) {
    ausbtest::MessageLog log;
    Treppen32Daten t = Spindel();
    t.seite2.gelaenderArt = 0;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.Anzahl(118), 1);
    EXPECT_EQ(g.Anzahl(119), 1);
    EXPECT_EQ(g.Anzahl(121), 15);
    EXPECT_EQ(g.Anzahl(122), 15);
    EXPECT_EQ(g.Anzahl(120), 15);
    // Centred in the 300 x 300 area: the newel stands at (150, 150).
    for (int i = 0; i < g.anz; ++i) {
        if (g.e[i].type != 118) continue;
        const auto x = g.Bereich(i, 0), y = g.Bereich(i, 1);
        EXPECT_NEAR((x.first + x.second) / 2, 150, 1e-6);
        EXPECT_NEAR((y.first + y.second) / 2, 150, 1e-6);
    }
}

TEST(TreppenGeometrie, SpiralRailingFollowsTheOuterArc) {
    Treppen32Daten t = Spindel();
    t.seite2.stabForm = 1;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_GT(g.Anzahl(162), 0);  // the handrail chords
    EXPECT_EQ(g.Anzahl(153), 1);
    EXPECT_EQ(g.Anzahl(154), 1);
    EXPECT_GT(g.Anzahl(6) - 1, 10);
    // Railing line 147 from the axis; every handrail chord stays within it and above the floor.
    for (int i = 0; i < g.anz - 5; ++i) {
        if (g.e[i].type != 162) continue;
        EXPECT_EQ(g.e[i].subKind, 2);
        const auto z = g.Bereich(i, 2);
        EXPECT_GT(z.first, 17.5);
        EXPECT_LT(z.second, 280 + 90 + 5);
        for (int j = 0; j < g.e[i].vertexCount; ++j) {
            double w[3];
            geo_transform_point(g.k[g.e[i].firstKoor + j].top, &g.e[i].matrix, w);
            EXPECT_NEAR(std::hypot(w[0] - 150, w[1] - 150), 147, 4) << i;
        }
    }
}

TEST(TreppenBau, StringerCornersAndHeights) {
    struct Fall {
        double h, l;
        int ecken;
    } faelle[] = {{40, 4, 6}, {40, 0, 5}, {-30, 0, 4}};
    for (const Fall& f : faelle) {
        int anz = 0, anzKoor = 0, fehler = 0;
        PolyEle* e = nullptr;
        PolyKoor* k = nullptr;
        const Listen l{&anz, &e, &anzKoor, &k};
        PolyEle* w = TreppeWange(15, 28, 4, 17.5, 17.5, 5, 4, 4, 4, f.h, f.l, l, &fehler);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->vertexCount, f.ecken) << f.h << " " << f.l;
        TreppenEnde(&anz, &e, &anzKoor, &k);
    }
    EXPECT_EQ(TreppeWangenhoehe(0, 17.5, 5, 4, 4), 0);
    EXPECT_NEAR(TreppeWangenhoehe(28, 0, 5, 4, 4), 14, 1e-12);

    int anz = 0, anzKoor = 0, fehler = 0;
    PolyEle* e = nullptr;
    PolyKoor* k = nullptr;
    const Listen l{&anz, &e, &anzKoor, &k};
    TreppeQuader(-4, 0, 100, 30, 1, l, &fehler);
    ASSERT_EQ(fehler, 0);
    EXPECT_EQ(k[0].top[2], -4);
    EXPECT_EQ(k[0].bottom[2], 0);
    EXPECT_EQ(TreppeKeil(0, 4, 4, 0, 0, 5, l, &fehler), nullptr);
    EXPECT_EQ(fehler, 0);
    TreppenEnde(&anz, &e, &anzKoor, &k);
    EXPECT_EQ(anz, 0);
    EXPECT_EQ(e, nullptr);
}

}  // namespace treppengeometrietest
