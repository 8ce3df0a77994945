// Winding stairs: edge curves, winder distribution and the U-shaped winding stair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusb.h"
#include "TreppenTestSupport.h"
#include "TreppenWindung.h"

namespace treppenwindungtest {

using namespace treppe;
using treppentest::Geometrie;

TEST(Randkurven, StationsPointsAndCrossings) {
    Randkurve k{};
    KurveGerade(k, 0, 0, 90, 100, 0);
    KurveBogen(k, 0, 100, 90, 20, 90, 3);
    double x, y, r;
    KurvenEnde(k, &x, &y, &r);
    EXPECT_NEAR(x, -20, 1e-9);
    EXPECT_NEAR(y, 120, 1e-9);
    EXPECT_NEAR(r, 180, 1e-9);
    EXPECT_EQ(KurvenPunkt(k, k.laenge, &x, &y), 1);
    EXPECT_EQ(KurvenPunkt(k, k.laenge + 1e-3, &x, &y), 0);
    // A line across the arc is found on the arc before any line element, at its station.
    int index;
    double s;
    GeradeKurveSchnitt(1, k, -20, 100, 0, 120, &index, &s, &x, &y);
    ASSERT_EQ(index, 1);
    EXPECT_NEAR(std::hypot(x + 20, y - 100), 20, 0.05);
    // The arc is tested in chords: the hit lies on the chord, close to 45 degrees along.
    EXPECT_NEAR(s, 100 + 20 * 3.14159265358979323846 / 4, 0.01);
    EXPECT_EQ(ElementMitteStation(11, k), -1);
    const double polylinie[3][2] = {{1e30, 1e30}, {0, 0}, {10, 5}};
    EXPECT_NEAR(PolylinieHoeheBei(4, 3, polylinie), 2, 1e-12);
}

// The U stair's curves for a run of 100 in a 250 x 240 area, 15 treads.
struct U {
    Randkurve wl{}, il{};
    std::vector<StufenTeilung> twl = std::vector<StufenTeilung>(17), til = std::vector<StufenTeilung>(17);
    U() {
        UWendelLauflinie(100, 50, 250, 240, 250, 0, wl);
        UWendelLauflinie(100, 5, 250, 240, 250, 0, il);
        wl.steigung = il.steigung = 17.5;
        StufenGleichVerteilen(15, &wl, &il, nullptr, twl.data(), til.data(), nullptr);
        for (int i = 0; i < 15; ++i) til[size_t(i)] = twl[size_t(i)];
    }
};

TEST(Verziehung, WindersAroundOneCorner) {
    U u;
    int fehler = 0;
    const int b = 5;
    ASSERT_TRUE(VerziehungBerechnen(15, 3, b, 0, 7, 0, u.wl, u.il, u.twl.data(), u.til.data(), &fehler));
    EXPECT_EQ(fehler, 0);
    for (int i = 1; i < 15; ++i) EXPECT_GT(u.til[size_t(i)].station, u.til[size_t(i - 1)].station) << i;
    // The inner goings shrink toward the corner tread and grow again after it.
    EXPECT_LT(u.til[size_t(b)].auftritt, u.til[size_t(b - 2)].auftritt);
    EXPECT_LT(u.til[size_t(b)].auftritt, u.til[size_t(b + 2)].auftritt);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(u.til[size_t(i)].fest, 1) << i;
}

TEST(Verziehung, NoWindersOrNothingLeft) {
    ausbtest::MessageLog log;
    U u;
    int fehler = 0;
    const std::vector<StufenTeilung> vorher = u.til;
    ASSERT_TRUE(VerziehungBerechnen(15, 0, 4, 0, 14, 0, u.wl, u.il, u.twl.data(), u.til.data(), &fehler));
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(u.til[size_t(i)].station, vorher[size_t(i)].station, 1e-9);
    for (auto& t : u.til) t.fest = 1;
    EXPECT_FALSE(VerziehungBerechnen(15, 2, 4, 4, 4, 0, u.wl, u.il, u.twl.data(), u.til.data(), &fehler));
    EXPECT_EQ(fehler, 1);
    EXPECT_NE(log.Text().find("Keine Verziehung moeglich"), std::string::npos);
    fehler = 0;
    EXPECT_FALSE(VerziehungBerechnen(15, 2, 9, 10, 14, 0, u.wl, u.il, u.twl.data(), u.til.data(), &fehler));
    EXPECT_NE(log.Text().find("fehler"), std::string::npos);
}

Treppen32Daten UWendel(int bauart) {
    Treppen32Daten t = treppentest::Leer(5, bauart);
    UWendelStandard(&t, bauart == 2 ? 10 : 11);
    t.uWendel.hoehe = 280;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    t.rahmenLaenge = 250;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(UWendeltreppe, TimberAndSolid) {
    for (int bauart : {2, 4}) {
        Treppen32Daten t = UWendel(bauart);
        ASSERT_GE(t.uWendel.anzSteigungen, 3);
        const int N = int(t.uWendel.anzSteigungen) - 1;
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << bauart;
        if (bauart == 2) {
            EXPECT_EQ(g.Anzahl(19), N);
            EXPECT_GT(g.Anzahl(18), 0);
            EXPECT_GT(g.Anzahl(15), 0);  // the stringer joints of side 1
        } else {
            EXPECT_EQ(g.Anzahl(20), N);
            EXPECT_GE(g.Anzahl(17), 2 * N);
        }
        EXPECT_GT(g.Anzahl(160), 0);
        EXPECT_GT(g.Anzahl(162), 0);  // the bent handrail at the corners of side 1
        EXPECT_DOUBLE_EQ(t.niveauAustritt, 280);
    }
}

TEST(UWendeltreppe, TooFewRisersAndShortLegs) {
    ausbtest::MessageLog log;
    Treppen32Daten t = UWendel(2);
    t.uWendel.anzSteigungen = 2;
    Geometrie g(t);
    EXPECT_EQ(g.fehler, 1);
    EXPECT_NE(log.Text().find("zu wenig Stufen !"), std::string::npos);

    Treppen32Daten kurz = UWendel(2);
    kurz.uWendel.laengeAntritt = 50;
    Geometrie h(kurz);
    EXPECT_EQ(h.fehler, 0);
    EXPECT_NEAR(kurz.uWendel.laengeAntritt, kurz.uWendel.laufbreiteAussen + 20, 1e-9);
    EXPECT_NE(log.Text().find("Die Länge am Antritt wird auf das Mindestmaß verlängert"),
              std::string::npos);
}

}  // namespace treppenwindungtest
