// The L-shaped winding stair, the U-shaped stair with landing, the ramp, the exchange with the
// stair dialogs and the stair standards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusbIntern.h"
#include "TreppenTestSupport.h"
#include "TreppenWindung.h"

namespace treppenformentest {

using namespace treppe;
using treppentest::Geometrie;
using treppentest::Leer;

Treppen32Daten LWendel(int bauart) {
    Treppen32Daten t = Leer(4, bauart);
    LWendelVorgaben(&t, bauart == 2 ? 6 : 7);
    t.lWendel.hoehe = 280;
    t.lWendel.schenkel1 = 330;
    t.lWendel.schenkel2 = 180;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    t.rahmenLaenge = 330;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(LWendeltreppe, TimberAndSolid) {
    for (int bauart : {2, 4}) {
        Treppen32Daten t = LWendel(bauart);
        ASSERT_GE(t.lWendel.anzSteigungen, 3);
        const int N = int(t.lWendel.anzSteigungen) - 1;
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << bauart;
        EXPECT_EQ(g.Anzahl(bauart == 2 ? 19 : 20), N);
        EXPECT_GT(g.Anzahl(160), 0);
        EXPECT_DOUBLE_EQ(t.niveauAustritt, 280);
    }
    ausbtest::MessageLog log;
    Treppen32Daten t = LWendel(2);
    t.lWendel.anzSteigungen = 2;
    Geometrie g(t);
    EXPECT_EQ(g.fehler, 1);
    EXPECT_NE(log.Text().find("zu wenig Stufen !"), std::string::npos);
}

TEST(LWendeltreppe, OptimalRiseDerivesTheExitLeg) {
    Treppen32Daten t = LWendel(2);
    const double antritt = t.lWendel.schenkel1;
    int fehler = 1;
    TreppeOptimaleSteigung(&t, &fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(t.lWendel.anzSteigungen, 16);
    EXPECT_NEAR(t.lWendel.auftritt, 28, 1e-9);
    EXPECT_NEAR(t.lWendel.lauflinienLaenge, 420, 1e-9);
    EXPECT_EQ(t.lWendel.schenkel1, antritt);
    EXPECT_NEAR(LWendelAuftrittAusLauflinie(&t), 28, 1e-9);
}

TEST(LWendeltreppe, ShortLegsAreLengthened) {
    ausbtest::MessageLog log;
    Treppen32Daten t = LWendel(2);
    t.lWendel.schenkel2 = 20;
    Geometrie g(t);
    ASSERT_EQ(g.fehler, 0);
    const TreppeLWendel& w = t.lWendel;
    EXPECT_NEAR(w.schenkel2, w.lauflinienAbstand + w.laufbreiteAussen + 12, 1e-9);
}

Treppen32Daten UPodest(int bauart) {
    Treppen32Daten t = Leer(3, bauart);
    UPodestStandard(&t, bauart == 2 ? 4 : 5);
    t.uPodest.hoehe = 280;
    t.uPodest.lauflaenge1 = t.uPodest.lauflaenge2 = 196;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    t.rahmenLaenge = 300;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    return t;
}

TEST(UPodesttreppe, BothConstructions) {
    for (int bauart : {2, 4}) {
        Treppen32Daten t = UPodest(bauart);
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << bauart;
        EXPECT_NEAR(t.uPodest.steigung, 17.5, 1e-9);
        EXPECT_GE(g.Anzahl(bauart == 2 ? 12 : 14), 1);
        double xmin = 1e300;
        for (int i = 0; i < g.anz - 5; ++i) xmin = std::min(xmin, g.Bereich(i, 0).first);
        EXPECT_NEAR(xmin, 300, 1e-6);
    }
    Treppen32Daten t = UPodest(1);
    Geometrie g(t);
    EXPECT_EQ(g.fehler, 0);
    EXPECT_EQ(g.anz, 5);
}

TEST(Rampe, SlabCoveringAndStrips) {
    Treppen32Daten t = Leer(8, 4);
    RampeVorgaben(&t);
    t.laufbreiteLicht = 300;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    {
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0);
        EXPECT_EQ(g.Anzahl(123), 1);
        EXPECT_EQ(g.Anzahl(124), 1);
        EXPECT_EQ(g.Anzahl(125), 1);
        EXPECT_EQ(g.Anzahl(126), 1);
        // The strips stand 320 above a ramp of 260: not parallel, so full strips.
        for (int i = 0; i < g.anz; ++i) {
            if (g.e[i].type != 125) continue;
            EXPECT_EQ(g.e[i].vertexCount, 4);
        }
    }
    t.rampe.randHoehe1 = 100;  // lower than the ramp: a wedge
    t.rampe.wangenDicke = 0.1;
    {
        Geometrie g(t);
        ASSERT_EQ(g.fehler, 0);
        EXPECT_EQ(g.Anzahl(123), 0);
        EXPECT_EQ(g.Anzahl(124), 0);
        for (int i = 0; i < g.anz; ++i) {
            if (g.e[i].type != 125) continue;
            EXPECT_EQ(g.e[i].vertexCount, 3);
        }
    }
    t.rampe.laenge = 0;
    Geometrie g(t);
    EXPECT_EQ(g.fehler, 0);
    EXPECT_EQ(g.anz, 5);
}

float Slot(const std::vector<uint8_t>& info, int off) { return ovausb::GetF32(info.data() + off); }

TEST(TreppenEval, UWindingBothWays) {
    Treppen32Daten t = Leer(5, 2);
    UWendelStandard(&t, 10);
    t.uWendel.hoehe = 280;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    std::vector<uint8_t> info(516, 0xCC);
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 1), 1);
    EXPECT_EQ(ovausb::GetI32(info.data()), 10);
    EXPECT_FLOAT_EQ(Slot(info, 60), 250);
    EXPECT_FLOAT_EQ(Slot(info, 56), 240);
    EXPECT_FLOAT_EQ(Slot(info, 64), 250);
    EXPECT_EQ(ovausb::GetI32(info.data() + 116), int(t.uWendel.anzSteigungen));

    // Only the going changed: the third leg follows from the walking line.
    const double austritt = t.uWendel.laengeAustritt;
    ovausb::PutF32(info.data() + 36, Slot(info, 36) + 1);
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 0), 1);
    EXPECT_GT(t.uWendel.laengeAustritt, austritt + 1);

    // Only the third leg changed: the going follows.
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 1), 1);
    const double auftritt = t.uWendel.auftritt;
    ovausb::PutF32(info.data() + 64, Slot(info, 64) + 20);
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 0), 1);
    EXPECT_GT(t.uWendel.auftritt, auftritt);

    Treppen32Daten fremd = Leer(12, 2);
    EXPECT_EQ(TreppenEvalAbgleich(&fremd, info.data(), 1), 0);
}

TEST(TreppenEval, StraightRiserCountDividesTheRunAnew) {
    Treppen32Daten t = Leer(1, 2);
    GeradeVorgaben(&t, 0);
    t.gerade.hoehe = 280;
    t.gerade.lauflaenge = 420;
    int fehler = 0;
    TreppeSteigungsmasze(&t, &fehler);
    std::vector<uint8_t> info(516, 0);
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 1), 1);
    ovausb::PutI32(info.data() + 116, 15);
    ovausb::PutF32(info.data() + 36, Slot(info, 36) + 0.05f);  // below the change threshold
    ASSERT_EQ(TreppenEvalAbgleich(&t, info.data(), 0), 1);
    EXPECT_EQ(t.gerade.anzSteigungen, 15);
    EXPECT_NEAR(t.gerade.lauflaenge, 420, 1e-9);
    EXPECT_NEAR(t.gerade.auftritt, 30, 1e-5);
    EXPECT_DOUBLE_EQ(RundeAuf1e5(1.234567f), 1.23457);
}

TEST(TreppenStandard, ReadFromTheSettingsFile) {
    ausbtest::ScratchFile ini(".ini");
    ini.Write("[Gerade Treppe  (Holz)]\r\nHolzStufenDicke=5.5\r\nHolzStufenUeberstand=3\r\n"
              "2D-Darstellung=133\r\n[Spindeltreppe]\r\nMassivBelagDicke=3\r\n");
    Treppen32Daten t = Leer(1, 2);
    t.gerade.stufenDicke = 4;
    t.flags = 2;
    TreppenStandardLesenAus(ini.Path().c_str(), 0, &t);
    EXPECT_EQ(t.gerade.stufenDicke, 5.5);
    EXPECT_EQ(t.gerade.ueberstand, 3);
    EXPECT_EQ(t.flags, 133u);

    Treppen32Daten s = Leer(6, 4);
    s.spindel.belagDicke = 2;
    s.spindel.ueberstand = 4;
    s.flags = 7;
    TreppenStandardLesenAus(ini.Path().c_str(), 12, &s);
    EXPECT_EQ(s.spindel.belagDicke, 3);
    EXPECT_EQ(s.spindel.ueberstand, 4);  // missing key: unchanged
    EXPECT_EQ(s.flags, 0u);              // cleared when the file opens

    Treppen32Daten ohne = Leer(1, 2);
    ohne.flags = 9;
    TreppenStandardLesenAus("C:\\nirgends\\fehlt.ini", 0, &ohne);
    EXPECT_EQ(ohne.flags, 9u);
}

}  // namespace treppenformentest
