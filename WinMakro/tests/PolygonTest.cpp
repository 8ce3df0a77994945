#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Polygon.h"
#include "PolygonSupport.h"

namespace {

const CPolygon kSquareCcw = MakePoly({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

TEST(Polygon, CountFollowsEveryWayOfAddingPoints) {
    CPolygon p;
    p.AddPunkt(1, 2);
    p.AddPunkt(1, 2, 3);
    p.AddPunkt(1, 2, 3, 4, 5);
    p.AddPunkt(POLY_KOORDINATE{7, 8, 9});
    p.AddPunkt(CPolygonPunkt(1, 1));
    EXPECT_EQ(p.m_lAnzahl, 5);
    EXPECT_EQ(p.GetFlag(2), 5);
    EXPECT_EQ(p.GetZ(3), 9);
    EXPECT_EQ(p.GetFlag(5), -1);
    EXPECT_EQ(p.GetX(-1), 0.0);
    double x = 9, y = 9;
    EXPECT_FALSE(p.GetPunkt(5, x, y));
    EXPECT_EQ(x, 0.0);
    POLY_KOORDINATE c;
    EXPECT_THROW(p.ToXYZ(5, c), std::out_of_range);
    EXPECT_TRUE(PolygonAnzahlSetzen(2, p));
    EXPECT_EQ(p.m_lAnzahl, 2);
    EXPECT_EQ(p.m_lMarke, 1);
    PolygonZuruecksetzen(p);
    EXPECT_EQ(p.m_lAnzahl, 0);
    EXPECT_EQ(p.m_lMarke, 0);
}

TEST(Polygon, MeasuresAndOrientation) {
    CPolygon cw = MakePoly({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_TRUE(kSquareCcw.IsDrehsinnPositiv());
    EXPECT_FALSE(cw.IsDrehsinnPositiv());
    EXPECT_EQ(kSquareCcw.GetFlaechenInhalt(), 1.0);
    EXPECT_EQ(cw.GetFlaechenInhalt(), 1.0);
    cw.UmlaufsinnDrehen(true);
    EXPECT_EQ(PointsOf(cw), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    CPolygon closed = MakePoly({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    closed.UmlaufsinnDrehen();
    EXPECT_EQ(PointsOf(closed), (std::vector<std::pair<double, double>>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}));

    CPolygon one = MakePoly({{2, 3}});
    XY min, max;
    EXPECT_FALSE(one.GetBox(min, max));
    EXPECT_EQ(min.x, 2);
    EXPECT_EQ(max.y, 3);
    double w = 5, h = 5;
    EXPECT_FALSE(one.GetSize(w, h));
    EXPECT_EQ(w, 0.0);
    EXPECT_FALSE(one.SkaliereXY(10, 10));
    EXPECT_EQ(one.GetX(0), 2);
}

TEST(Polygon, IndicesEdgesAndSearch) {
    CPolygon p = MakePoly({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    CPolygon a = p, b = p, c = p;
    a.IndizesUmsetzen(1);
    b.IndizesUmsetzen(-1);
    c.IndizesUmsetzen(5);
    EXPECT_EQ(a.GetX(0), 1);
    EXPECT_EQ(a.GetX(3), 0);
    EXPECT_EQ(b.GetX(0), 3);
    EXPECT_EQ(b.GetX(1), 0);
    EXPECT_EQ(PointsOf(c), PointsOf(p));

    CPolygon e = MakePoly({{0, 0}, {10, 0}, {10, 5}});
    XY s, t;
    EXPECT_FALSE(e.GetKante(0, s, t, 5));
    EXPECT_EQ(t.x, 10);
    ASSERT_TRUE(e.GetKante(0, s, t, 4));
    EXPECT_DOUBLE_EQ(s.x, 4);
    EXPECT_DOUBLE_EQ(t.x, 6);
    EXPECT_DOUBLE_EQ(e.GetKantenWinkel(1), std::atan2(1.0, 0.0));
    EXPECT_DOUBLE_EQ(e.GetLaengeXY(2), std::hypot(10, 5));

    CPolygon f = MakePoly({{0, 0}, {1, 0}, {0.5, 0}});
    EXPECT_EQ(f.lFindePunkt(XY{0.6, 0}, 0.5), 2);
    EXPECT_EQ(f.lFindePunkt(XY{5, 5}, 0.5), -1);
}

TEST(Polygon, PointInside) {
    EXPECT_FALSE(kSquareCcw.IsPunktInnerhalb(0, 0.5, 0, 1e-6));
    EXPECT_TRUE(kSquareCcw.IsPunktInnerhalb(1, 0.5, 0, 1e-6));
    EXPECT_TRUE(kSquareCcw.IsPunktInnerhalb(0, 0.5, 0.5, 1e-6));
    EXPECT_FALSE(kSquareCcw.IsPunktInnerhalb(0, 1.5, 0.5, 1e-6));
    // The upward ray through the top vertex of a diamond meets that vertex once.
    CPolygon diamond = MakePoly({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    EXPECT_TRUE(diamond.IsPunktInnerhalb(0, 0, -0.5, 1e-6));
    EXPECT_FALSE(diamond.IsPunktInnerhalb(0, 0, -1.5, 1e-6));
    CPolygon shape = MakePoly({{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}});
    EXPECT_FALSE(shape.IsPunktInnerhalb(0, 2, 3, 1e-6));
    EXPECT_TRUE(shape.IsPunktInnerhalb(0, 1, 2.5, 1e-6));
}

TEST(Polygon, Transforms) {
    CPolygon p = MakePoly({{1, 0}});
    CPolygon q = p;
    p.TransRot(0, 0, 90.0);
    EXPECT_EQ(p.GetX(0), 0.0);
    EXPECT_EQ(p.GetY(0), 1.0);
    q.RotTrans(90.0, 0, 0);
    EXPECT_NE(q.GetX(0), 0.0);
    EXPECT_NEAR(q.GetX(0), 0.0, 1e-15);

    CPolygon r = MakePoly({{2, 1}, {4, 1}, {4, 5}});
    ASSERT_TRUE(r.SkaliereXY(1, 2));
    EXPECT_EQ(PointsOf(r), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {1, 2}}));
    r.Spiegeln(1);
    EXPECT_EQ(r.GetX(0), 1);
    r.Spiegeln(2);
    EXPECT_EQ(r.GetY(0), 2);
}

TEST(Polygon, RemovesShortEdgesOnlyWhenAnInnerEdgeIsShort) {
    CPolygon p = MakePoly({{0, 0}, {10, 0}, {10, 0.001}, {10, 10}});
    p.NullkantenLoeschen(0.01);
    EXPECT_EQ(PointsOf(p), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0.001}, {10, 10}}));
    CPolygon q = MakePoly({{0, 0}, {10, 0}, {10, 10}, {0.001, 0}});
    q.NullkantenLoeschen(0.01);
    EXPECT_EQ(q.m_lAnzahl, 4);
}

TEST(PolygonOffset, RectangleGrowsOrShrinksByOrientation) {
    CPolygon ccw = MakePoly({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    CPolygon out;
    long err = 9;
    OffsetPolyMitAbstand(ccw, out, 1, err);
    EXPECT_EQ(err, 0);
    XY min, max;
    out.GetBox(min, max);
    EXPECT_NEAR(min.x, -1, 1e-9);
    EXPECT_NEAR(max.y, 6, 1e-9);
    CPolygon cw = ccw;
    cw.UmlaufsinnDrehen();
    OffsetPolyMitAbstand(cw, out, 1, err);
    out.GetBox(min, max);
    EXPECT_NEAR(min.x, 1, 1e-9);
    EXPECT_NEAR(max.y, 4, 1e-9);
    CPolygon tiny = MakePoly({{0, 0}, {1, 0}});
    CPolygon keep = out;
    OffsetPolyMitAbstand(tiny, out, 1, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(PointsOf(out), PointsOf(keep));
}

TEST(PolygonOffset, ZeroDistancesCopyButUniformZeroDropsCollinearPoints) {
    CPolygon p = MakePoly({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}});
    double zeros[5] = {0, 1e-7, 0, 0, 0};
    CPolygon out;
    ASSERT_TRUE(p.GetOffsetPolyMitVariablenAbstaenden(zeros, out, true));
    EXPECT_EQ(out.m_lAnzahl, 5);
    long err = 1;
    OffsetPolyMitAbstand(p, out, 0, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(out.m_lAnzahl, 4);
    // Different distances on two collinear edges: their moved lines are parallel, the point goes.
    double d[5] = {1, 2, 1, 1, 1};
    ASSERT_TRUE(p.GetOffsetPolyMitVariablenAbstaenden(d, out, false));
    EXPECT_EQ(out.m_lAnzahl, 4);
    CPolygon empty;
    EXPECT_FALSE(empty.GetOffsetPolyMitVariablenAbstaenden(d, out, true));
}

TEST(PolygonOffset, InsetLargerThanShortLegIsRepairedWithoutLoop) {
    // An L: inset by 3 where the short leg is only 2 wide.
    CPolygon l = MakePoly({{0, 0}, {20, 0}, {20, 2}, {2, 2}, {2, 20}, {0, 20}});
    for (long i = 0; i < l.m_lAnzahl; ++i) l.SetFlag(i, 100 + i);
    CPolygon out;
    long err = 1;
    OffsetPolyMitAbstand(l, out, -0.5, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(out.m_lAnzahl, 6);
    EXPECT_NEAR(out.GetFlaechenInhalt(), 19 * 1 + 18 * 1, 1e-9);
    out.Delete();
    OffsetPolyMitAbstand(l, out, -3, err);
    // Whatever remains must not cross itself.
    for (long i = 0; i < out.m_lAnzahl; ++i) {
        for (long k = i + 2; k < out.m_lAnzahl; ++k) {
            if (i == 0 && k == out.m_lAnzahl - 1) continue;
            CPolygon a, b;
            XY p1, p2, q1, q2;
            out.GetKante(i, p1, p2);
            out.GetKante(k, q1, q2);
            a.AddPunkt(p1.x, p1.y);
            a.AddPunkt(p2.x, p2.y);
            b.AddPunkt(q1.x, q1.y);
            b.AddPunkt(q2.x, q2.y);
            EXPECT_FALSE(PolygonKantenSchneidenSich(a, b, 1e-9)) << i << " " << k;
        }
    }
}

TEST(PolygonRepair, DropsDuplicatesCollinearPointsAndSpikes) {
    CPolygon dup = MakePoly({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (long i = 0; i < 5; ++i) {
        dup.SetAbst(i, i * 0.5);
        dup.SetFlag(i, i);
    }
    ASSERT_TRUE(dup.EckenSanieren(1e-6));
    ASSERT_EQ(dup.m_lAnzahl, 4);
    EXPECT_EQ(dup.GetFlag(1), 1);
    EXPECT_EQ(dup.GetFlag(2), 3);
    EXPECT_EQ(dup.GetAbst(3), 2.0);

    CPolygon collinear = MakePoly({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_TRUE(collinear.EckenSanieren(1e-6));
    EXPECT_EQ(collinear.m_lAnzahl, 4);

    CPolygon spike = MakePoly({{0, 0}, {10, 0}, {15, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_TRUE(spike.EckenSanieren(1e-6));
    EXPECT_EQ(PointsOf(spike), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    for (long i = 0; i < spike.m_lAnzahl; ++i) EXPECT_EQ(spike.GetZ(i), 0.0);

    CPolygon two = MakePoly({{0, 0}, {1, 0}});
    EXPECT_FALSE(two.EckenSanieren(1e-6));
    EXPECT_EQ(two.m_lAnzahl, 0);
    CPolygon one = MakePoly({{0, 0}});
    EXPECT_FALSE(one.EckenSanieren(1e-6));
    EXPECT_EQ(one.m_lAnzahl, 1);
}

TEST(PolygonRepair, LongestEdgeStartKeepsNumbering) {
    CPolygon p = MakePoly({{0, 0}, {1, 0}, {1, 1}, {-10, 1}});
    CPolygon q = p;
    ASSERT_TRUE(q.EckenSanieren(1e-6, true));
    EXPECT_EQ(PointsOf(q), PointsOf(p));
    CPolygon r = p;
    ASSERT_TRUE(r.EckenSanieren(1e-6, 1.5));
    EXPECT_EQ(r.GetX(0), 1);
    EXPECT_EQ(r.GetY(0), 1);
}

TEST(PolygonRepair, DegenerateInputTerminates) {
    // Points on one line, all equal, zero area: the repair ends and never grows the polygon.
    std::vector<CPolygon> inputs = {MakePoly({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), MakePoly({{1, 1}, {1, 1}, {1, 1}, {1, 1}}),
                                    MakePoly({{0, 0}, {10, 0}, {0, 0}, {10, 0}, {5, 0}, {5, 5}, {5, 0}})};
    for (CPolygon p : inputs) {
        long before = p.m_lAnzahl;
        p.EckenSanieren(1e-6);
        EXPECT_LE(p.m_lAnzahl, before);
        CPolygon out;
        long err;
        OffsetPolyMitAbstand(p, out, 1, err);
        EXPECT_LE(out.m_lAnzahl, before);
    }
}

TEST(PolygonAxes, JointAnglesOfASquare) {
    CPolygon p = kSquareCcw;
    p.SetFlags(0.1, 0);
    for (long i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.dGetAnschlussWinkelAmAnfang(i), -45, 1e-9);
        EXPECT_NEAR(p.dGetAnschlussWinkelAmEnde(i), -45, 1e-9);
    }
    p.SetFlags(0, 0);
    for (long i = 0; i < 4; ++i) EXPECT_NEAR(p.dGetAnschlussWinkelAmAnfang(i), 0, 1e-9);
    CPolygon straight = MakePoly({{0, 0}, {5, 0}, {10, 0}, {10, 10}});
    straight.SetFlags(1, 0);
    EXPECT_EQ(straight.dGetAnschlussWinkelAmAnfang(1), 0.0);
    EXPECT_NEAR(kSquareCcw.dGetAnschlussWinkelAmAnfang(0, XY{-1, -1}), -45, 1e-9);
}

TEST(PolygonAxes, SegmentClipping) {
    CPolygon sq = MakePoly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    XY a{5, 5}, b{15, 5};
    ASSERT_TRUE(sq.ClippKante(a, b));
    EXPECT_NEAR(a.x, 5, 1e-9);
    EXPECT_NEAR(b.x, 10, 1e-9);
    XY c{2, 2}, d{8, 8};
    EXPECT_FALSE(sq.ClippKante(c, d));
    EXPECT_EQ(d.x, 8);

    std::vector<XY> hits;
    EXPECT_TRUE(sq.GetSchnittpunkte(XY{-5, 5}, XY{15, 5}, hits));
    EXPECT_EQ(hits.size(), 2u);
    sq.GetSchnittpunkte(XY{-5, 5}, XY{15, 5}, hits);
    EXPECT_EQ(hits.size(), 4u);
    EXPECT_TRUE(sq.GetSchnittpunkte(XY{50, 50}, XY{60, 60}, hits));
}

TEST(PolygonAxes, MemberAxisClipping) {
    CPolygon sq = MakePoly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    GEOM2_Achse outside{20, 20, 5, 0, 0, 0};
    ASSERT_TRUE(sq.ClippKante(outside, 1));
    EXPECT_EQ(outside.dLaenge, 0);
    GEOM2_Achse narrow{-5, 5, 20, 0, 0, 0};
    EXPECT_FALSE(sq.ClippKante(narrow, 0));

    // A glazing bar across the field at 45 degrees: cut between the two crossings, both ends mitred.
    GEOM2_Achse diag;
    ASSERT_TRUE(AchseAnPolygonKappen(0, 2, 45, sq, 1, diag));
    EXPECT_NEAR(diag.dX, 0, 1e-9);
    EXPECT_NEAR(diag.dY, 2, 1e-9);
    EXPECT_NEAR(diag.dLaenge, 8 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(diag.dWinkel, 45, 1e-9);
    EXPECT_NEAR(std::fabs(diag.dWinkelAnfang), 45, 1e-9);
    EXPECT_NEAR(std::fabs(diag.dWinkelEnde), 45, 1e-9);

    GEOM2_Achse bar{-5, 5, 20, 0, 0, 0};
    ASSERT_TRUE(sq.ClippKante(bar, 2));
    EXPECT_NEAR(bar.dX, 0, 1e-9);
    EXPECT_NEAR(bar.dLaenge, 10, 1e-9);
    EXPECT_NEAR(bar.dWinkelAnfang, 0, 1e-9);
}

TEST(Polygon, TouchingAndCrossing) {
    CPolygon a = MakePoly({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    CPolygon b = MakePoly({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    CPolygon c = MakePoly({{5, 5}, {6, 5}, {6, 6}});
    CPolygon inner = MakePoly({{0.5, 0.5}, {1, 0.5}, {1, 1}});
    EXPECT_TRUE(PolygonKantenSchneidenSich(a, b, 1e-6));
    EXPECT_FALSE(PolygonKantenSchneidenSich(a, inner, 1e-6));
    EXPECT_TRUE(PolygoneBeruehrenSich(a, inner, 1e-6));
    EXPECT_FALSE(PolygoneBeruehrenSich(a, c, 1e-6));
}

}  // namespace
