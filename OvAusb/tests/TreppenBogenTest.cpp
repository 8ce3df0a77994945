// The straight stair with slanted ends and the curved stair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppenTestSupport.h"
#include "TreppenWindung.h"

namespace treppenbogentest {

using namespace treppe;
using treppentest::Geometrie;
using treppentest::Leer;

Treppen32Daten Schraeg(int bauart, double antritt, double austritt) {
    Treppen32Daten t = Leer(1, bauart);
    GeradeVorgaben(&t, bauart == 2 ? 0 : 1);
    t.laufbreiteLicht = 100;
    t.gerade.hoehe = 280;
    t.gerade.lauflaenge = t.gerade.gesamtLaenge = 420;
    t.gerade.winkelAntritt = antritt;
    t.gerade.winkelAustritt = austritt;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(GeradeVerzogen, SlantedEndsUseTheWindingBuilders) {
    for (int bauart : {2, 4}) {
        Treppen32Daten t = Schraeg(bauart, 10, 0);
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << bauart;
        EXPECT_EQ(g.Anzahl(bauart == 2 ? 19 : 20), 15);
        EXPECT_EQ(g.Anzahl(1), 1);  // only the closing cube: no square treads
    }
    Treppen32Daten fast = Schraeg(2, 0, 0.00005);
    Geometrie g(fast);
    ASSERT_EQ(g.fehler, 0);
    EXPECT_EQ(g.Anzahl(1) - 1, 16);  // the square stair with its exit tread
}

TEST(GeradeVerzogen, CurvesBetweenSlantedLines) {
    Treppen32Daten t = Schraeg(2, 45, 0);
    t.laufbreiteVorgegeben = 1;
    t.laufbreite = 100;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 0;
    t.gerade.wangenDicke = 0;
    Randkurve aussen{}, lauf{}, innen{};
    std::vector<StufenTeilung> a(20), b(20);
    int fehler = 0;
    ASSERT_TRUE(GeradeVerzogenKurven(&t, aussen, lauf, innen, a.data(), b.data(), &fehler));
    EXPECT_NEAR(lauf.elemente[0].y, 0, 1e-9);
    EXPECT_NEAR(innen.elemente[0].y, -50, 1e-9);
    EXPECT_NEAR(aussen.elemente[0].y, 50, 1e-9);

    ausbtest::MessageLog log;
    Treppen32Daten eine = Schraeg(2, 10, 0);
    eine.gerade.anzSteigungen = 1;
    Geometrie g(eine);
    EXPECT_EQ(g.fehler, 1);
    EXPECT_NE(log.Text().find("zu wenig Stufen !"), std::string::npos);
}

Treppen32Daten Bogen(int bauart) {
    Treppen32Daten t = Leer(7, bauart);
    BogenVorgaben(&t, bauart == 2 ? 8 : 9);
    t.bogen.hoehe = 280;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(Bogentreppe, WalkingLineByHand) {
    Treppen32Daten t = Bogen(2);
    EXPECT_NEAR(t.bogen.laufbreiteAussen, 112, 1e-9);
    EXPECT_NEAR(t.bogen.lauflinienRadius, 244, 1e-9);
    EXPECT_NEAR(t.bogen.lauflinienLaenge, 383.27, 0.005);

    Treppen32Daten eng = Leer(7, 2);
    BogenVorgaben(&eng, 8);
    eng.laufbreiteLicht = 98;
    eng.bogen.radiusAussen = 50;
    eng.bogen.drehwinkel = 360;
    int fehler = 0;
    BogenPruefen(&eng, &fehler);
    EXPECT_NEAR(eng.bogen.lauflinienRadius, 65, 1e-9);
    EXPECT_NEAR(eng.bogen.radiusAussen, 120, 1e-9);
    EXPECT_DOUBLE_EQ(eng.bogen.drehwinkel, 359.9998);
}

TEST(Bogentreppe, TimberAndSolid) {
    for (int bauart : {2, 4}) {
        Treppen32Daten t = Bogen(bauart);
        const int n = int(t.bogen.anzSteigungen) - 1;
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << bauart;
        if (bauart == 2) {
            EXPECT_EQ(g.Anzahl(19), n);
            EXPECT_GT(g.Anzahl(15), 2);
        } else {
            EXPECT_EQ(g.Anzahl(20), n);
            EXPECT_GE(g.Anzahl(17), n);
        }
        EXPECT_GT(g.Anzahl(162), 0);
    }
    ausbtest::MessageLog log;
    Treppen32Daten eine = Bogen(2);
    eine.bogen.anzSteigungen = 1;
    Geometrie g(eine);
    EXPECT_EQ(g.fehler, 1);
    EXPECT_NE(log.Text().find("Fehler: weniger als 1ne Stufe !"), std::string::npos);
}

}  // namespace treppenbogentest

namespace treppenkenngotttest {

TEST(Kenngott, CatalogueFilePaths) {
    char ziel[256] = "unveraendert";
    treppe::KenngottDateiPfadAus("C:\\Orvan\\OvDlg.ini", "z2v251r6", ziel, sizeof ziel);
    EXPECT_STREQ(ziel, "C:\\Orvan\\Standard\\Kenngott\\z2v251r6.ini");
    for (const char* name : {"..\\..\\Windows\\win", "a/b", "C:boot", "x..y", ""}) {
        std::strcpy(ziel, "alt");
        treppe::KenngottDateiPfadAus("C:\\Orvan\\OvDlg.ini", name, ziel, sizeof ziel);
        EXPECT_STREQ(ziel, "") << name;
    }
    std::strcpy(ziel, "alt");
    treppe::KenngottDateiPfadAus("C:\\Orvan\\OvDlg.ini", "z2v251r6", ziel, 30);
    EXPECT_STREQ(ziel, "");
    std::strcpy(ziel, "alt");
    treppe::KenngottDateiPfadAus(nullptr, "z2v251r6", ziel, sizeof ziel);
    EXPECT_STREQ(ziel, "alt");
}

TEST(Kenngott, DefaultsFromTheSettingsFile) {
    ausbtest::ScratchFile ini(".ini");
    ini.Write("[KENNGOTT - Treppen]\r\nBezeichnung=ein_sehr_langer_modellname\r\nHandlauf=6\r\n");
    Treppen32Daten t = treppentest::Leer(10, 4);
    ASSERT_EQ(treppe::KenngottVorgabenAus(ini.Path().c_str(), &t, 17, 1), 1);
    EXPECT_STREQ(t.kenngott.modellName, "ein_sehr_langer");
    EXPECT_EQ(t.seite2.gelaenderArt, 6);
    EXPECT_EQ(t.kenngott.exklusiv, 1);
    EXPECT_STREQ(t.kenngott.pfostenName, "pfo_9");
    Treppen32Daten ohne = treppentest::Leer(10, 4);
    EXPECT_EQ(treppe::KenngottVorgabenAus("C:\\nirgends\\fehlt.ini", &ohne, 16, 1), 0);
    EXPECT_EQ(ohne.kenngott.exklusiv, 0);
    EXPECT_STREQ(ohne.kenngott.modellName, "z2v251r6");
}

}  // namespace treppenkenngotttest
