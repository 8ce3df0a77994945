#include <gtest/gtest.h>

#include <cmath>

#include "MStrecke.h"
#include "MZusatzMasz.h"
#include "PolygonSupport.h"

namespace {

TEST(Strecke, ZeroLengthSegment) {
    CMStrecke s(3, 3, 3, 3);
    EXPECT_EQ(s.GetLaenge(), 0);
    EXPECT_EQ(s.GetWinkelZ(), 500.0);
    EXPECT_FALSE(s.ParallelVerschieben(1));
    s.SetLaengeP1_P2(5);
    EXPECT_EQ(s.x2, 3);
    XY p{9, 9}, foot;
    s.GetPunktAufStrecke(1, p);
    EXPECT_EQ(p.x, 0);
    bool inside = true;
    EXPECT_FALSE(s.GetLot(XY{1, 1}, foot, inside));
    std::vector<CMStrecke> out;
    EXPECT_FALSE(ClippKanteAnPolys(s, {MakeRect(0, 0, 10, 10)}, out, false));
    EXPECT_TRUE(out.empty());
}

TEST(Strecke, DirectionsInZeroToTwoPi) {
    const double twoPi = 2 * std::acos(-1.0);
    EXPECT_NEAR(CMStrecke(0, 0, 1, -1e-7).GetWinkelZ(), -1e-7, 1e-12);
    EXPECT_NEAR(CMStrecke(0, 0, 1, -1e-5).GetWinkelZ(), twoPi - 1e-5, 1e-9);
    EXPECT_EQ(CMStrecke(0, 0, 1, 0).GetWinkelZ(), 0.0);
    EXPECT_EQ(CXY(1, 1).GetAngle(CXY(1, 1)), 500.0);
    EXPECT_NEAR(CXY(0, 0).GetAngle(CXY(0, -1)), twoPi * 0.75, 1e-12);
}

TEST(Strecke, CrossingsAndOverlaps) {
    XY s;
    EXPECT_FALSE(CMStrecke(0, 0, 10, 0).IsCross(CMStrecke(10, 0, 10, 10), s));
    ASSERT_TRUE(CMStrecke(0, 0, 10, 10).IsCross(CMStrecke(0, 10, 10, 0), s));
    EXPECT_NEAR(s.x, 5, 1e-9);
    EXPECT_FALSE(CMStrecke(0, 0, 1, 0).IsCross(CMStrecke(5, -1, 5, 1)));
    EXPECT_TRUE(CMStrecke(0, 0, 10, 0).IsUeberlagerung(CMStrecke(10, 0, 20, 0)));
    EXPECT_FALSE(CMStrecke(0, 0, 10, 0).IsUeberlagerung(CMStrecke(0, 0.002, 10, 0.002)));
}

TEST(Strecke, GeometryHelpers) {
    CMStrecke s(0, 0, 10, 0);
    XY foot;
    bool inside = false;
    ASSERT_TRUE(s.GetLot(XY{4, 3}, foot, inside));
    EXPECT_EQ(foot.x, 4);
    EXPECT_TRUE(inside);
    EXPECT_EQ(s.GetLotAbstand(XY{12, 3}, inside), 3);
    EXPECT_FALSE(inside);
    ASSERT_TRUE(s.ParallelVerschieben(2));
    EXPECT_EQ(s.y1, -2);
    s.SetLaengeP1_P2(4);
    EXPECT_EQ(s.x2, 4);
    s.SpiegelMitteY();
    EXPECT_EQ(s.x1, 4);
    EXPECT_EQ(s.x2, 0);
    XY p;
    CMStrecke(0, 0, 0, 2).GetPunktAufStrecke(-1, p);
    EXPECT_EQ(p.y, -1);
}

TEST(Strecke, ClippingAgainstAPolygon) {
    CPolygon sq = MakeRect(0, 0, 10, 10);
    CMStrecke outside(20, 20, 30, 21);  // its line misses the square
    EXPECT_TRUE(outside.Clipp(sq));
    EXPECT_EQ(outside.x1, 20);

    CMStrecke half(5, 5, 15, 5), both(2, 2, 8, 8), across(-5, 5, 15, 5);
    ClippKante(sq, half);
    EXPECT_NEAR(half.x1, 10, 1e-9);
    EXPECT_EQ(half.x2, 15);
    ClippKante(sq, both);
    EXPECT_EQ(both.x1, 2);
    ClippKante(sq, across);
    EXPECT_EQ(across.x1, -5);
}

TEST(Strecke, HiddenPiecesAreCutOut) {
    CMStrecke line(-10, 5, 30, 5);
    line.SetFarbe(3);
    line.SetPrio(2);
    std::vector<CPolygon> polys = {MakeRect(0, 0, 10, 10)};
    std::vector<CMStrecke> out;
    ASSERT_TRUE(ClippKanteAnPolys(line, polys, out, false));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0].x2, 0, 1e-9);
    EXPECT_NEAR(out[1].x1, 10, 1e-9);
    EXPECT_EQ(out[1].GetFarbe(), 3);
    EXPECT_EQ(out[1].GetPrio(), 0);
    // Levels 0..2 do not hide a line of priority 2.
    polys[0].m_lMarke = 2;
    out.clear();
    EXPECT_FALSE(ClippKanteAnPolys(line, polys, out, true));
    // A polygon crossed in four points is not used for cutting, only for the midpoint test.
    CPolygon u = MakePoly({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
    out.clear();
    EXPECT_FALSE(ClippKanteAnPolys(line, {u}, out, false));
}

TEST(ZusatzMasz, FixedLengthIndexAndCopies) {
    CMZusatzMasz m;
    EXPECT_EQ(m.GetFixedLengthIndex(5), 0);
    m.m_FixedLengths = {10, -20};
    EXPECT_EQ(m.GetFixedLengthIndex(20.0005), 1);
    EXPECT_EQ(m.GetFixedLengthIndex(33), 0);
    CMKnoten a(0, 0), b(2, 0), c(4, 0);
    b.SetEckpu(1.5, 0);
    m.SetHorizontal(a, b, c);
    EXPECT_TRUE(m.IsZentrisch());
    EXPECT_TRUE(m.IsHorizonal());
    CMZusatzMasz copy(m);
    m.m_FixedLengths.push_back(5);
    m.SetVertikal(a, b);
    EXPECT_EQ(copy.m_FixedLengths.size(), 2u);
    EXPECT_FALSE(copy.m_Knoten2.IsAufAchse());
    EXPECT_EQ(copy.m_Knoten3.J(), 4);
    EXPECT_TRUE(m.IsEinseitig());
    EXPECT_TRUE(m.IsVertikal());
    EXPECT_EQ(m.m_Knoten3.J(), 4);
}

}  // namespace
