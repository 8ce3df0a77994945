#include <gtest/gtest.h>

#include "MAchsen.h"

namespace {

CMAchsen Grid(std::initializer_list<double> verti, std::initializer_list<double> hori) {
    CMAchsen a;
    for (double d : verti) a.AddVerti(d);
    for (double d : hori) a.AddHori(d);
    return a;
}

TEST(Achsen, PositionsDistancesAndClampedPoints) {
    CMAchsen a = Grid({0, 100, 50}, {0, 50});
    EXPECT_EQ(a.dGetPosVerti(2), 150);
    EXPECT_EQ(a.dGetGridSizeX(), 150);
    EXPECT_EQ(a.dGetAchsAbstX(2), 50);
    EXPECT_EQ(a.dGetAchsAbstX(0), 0);
    EXPECT_EQ(a.dGetPosVerti(7), 0);
    XY p;
    a.GetPunkt(7, 0, p);
    EXPECT_EQ(p.x, 150);
    a.GetPunkt(-1, 1, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 50);
    EXPECT_EQ(a.dGetEffVersch(true, 0, 2, 200), 50);
    CMAchsen empty;
    empty.GetPunkt(3, 3, p);
    EXPECT_EQ(p.x, 0);
}

TEST(Achsen, NearestCrossing) {
    CMAchsen a = Grid({0, 100}, {0, 50});
    CMKnoten k(5, 5);
    k.SetEckpu(3, 4);
    ASSERT_TRUE(a.GetKnoten(XY{101, 49}, k, 2));
    EXPECT_EQ(k.J(), 1);
    EXPECT_EQ(k.K(), 1);
    EXPECT_TRUE(k.IsAufAchse());
    EXPECT_EQ(k.X(), 3);  // the offset is left alone
    EXPECT_FALSE(a.GetKnoten(XY{101, 49}, k, 0.5));
    EXPECT_EQ(k.J(), 0);
}

TEST(Achsen, FixedFlags) {
    CMAchsen a = Grid({0, 10}, {0});
    a.SetAchseVerti(1, true);
    a.SetAchseVerti(9, true);
    EXPECT_TRUE(a.IsVertiFest(1));
    EXPECT_FALSE(a.IsVertiFest(9));
    a.AlleVerschiebungenZulassen(false);
    EXPECT_TRUE(a.IsHoriFest(0));
    a.AlleVerschiebungenZulassen(true);
    EXPECT_FALSE(a.IsVertiFest(1));
}

TEST(Achsen, DefinitionTextRoundTrip) {
    CMAchsen a = Grid({20, 100, 50}, {0, 40, 60});
    CIniFile ini;
    a.SaveToIniFile(ini);
    std::vector<std::string> lines;
    for (const CString& l : ini.m_lines) lines.push_back(l.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"[Achsen]", "Y1=40", "Y2=60", "X1=100", "X2=50"}));
    CMAchsen b;
    b.ReadFromIniFile(ini);
    EXPECT_EQ(b.dGetPosVerti(0), 0);
    EXPECT_EQ(b.dGetPosVerti(2), 150);  // shifted by the first distance, which is not stored
    EXPECT_EQ(b.iGetCntHori(), 3);

    CMAchsen single = Grid({0}, {0});
    CIniFile none;
    single.SaveToIniFile(none);
    EXPECT_TRUE(none.m_lines.empty());
    CMAchsen c;
    c.ReadFromIniFile(none);
    EXPECT_EQ(c.iGetCntVerti(), 1);
    EXPECT_EQ(c.iGetCntHori(), 1);

    CIniFile gap;
    for (const char* l : {"[Achsen]", "Y1=1", "Y2=2", "Y3=3", "Y5=5"}) gap.m_lines.push_back(l);
    CMAchsen d;
    d.ReadFromIniFile(gap);
    EXPECT_EQ(d.iGetCntHori(), 4);
}

TEST(Achsen, EdgeOnEdge) {
    // Tested at 0.1 and 0.9 units from the start, not at fractions of the length.
    EXPECT_FALSE(KanteLiegtAufKante(XY{0, 0}, XY{10, 0}, XY{5, 0}, XY{20, 0}));
    EXPECT_TRUE(KanteLiegtAufKante(XY{0, 0}, XY{10, 0}, XY{0.5, 0}, XY{20, 0}));
    EXPECT_TRUE(KanteLiegtAufKante(XY{0, 0}, XY{1, 0}, XY{-5, 0}, XY{0.5, 0}));
    EXPECT_FALSE(KanteLiegtAufKante(XY{0, 0}, XY{10, 0}, XY{0, 1}, XY{10, 1}));
    EXPECT_FALSE(KanteLiegtAufKante(XY{0, 0}, XY{0, 0}, XY{0, 0}, XY{1, 0}));
}

}  // namespace
