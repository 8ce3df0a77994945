// Points, segments and outlines; moving edges and offsetting outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoKlassen.h"

namespace geoklassentest {

CPoly2D Poly(std::vector<CPnt2D> p, int closed) {
    CPoly2D poly;
    for (const CPnt2D& q : p) poly.Add(q);
    poly.closed = closed;
    return poly;
}

CPoly2D Quadrat(int closed = 1) { return Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, closed); }

void ErwartePunkte(const CPoly2D& p, std::vector<CPnt2D> soll) {
    ASSERT_EQ(p.Count(), int(soll.size()));
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(p.points[i].x, soll[i].x, 1e-9) << i;
        EXPECT_NEAR(p.points[i].y, soll[i].y, 1e-9) << i;
    }
}

TEST(GeoKlassen, InsideAndBorder) {
    for (int closed : {0, 1}) {
        const CPoly2D q = Quadrat(closed);
        EXPECT_EQ(q.IsInside({5, 5}), 1);
        EXPECT_EQ(q.IsInside({0.0000005, 5}), 0);
        EXPECT_EQ(q.IsInside({10, 5}), 0);
        EXPECT_EQ(q.IsInside({10, 10}), 0);
        EXPECT_EQ(q.PointInsideOrOn({10, 5}, 1), 1);
    }
    EXPECT_EQ(Poly({{0, 5}, {5, 10}, {10, 5}}, 1).IsInside({5, 0}), 0);
    EXPECT_EQ(Poly({{0, 5}, {5, 10}, {10, 5}}, 1).IsInside({5, 7}), 1);
    // The open polyline has no closing edge to be on.
    EXPECT_EQ(Quadrat(0).IsOnBorder({0, 5}), 0);
    EXPECT_EQ(Quadrat(1).IsOnBorder({0, 5}), 1);
}

TEST(GeoKlassen, LineCrossingsAndClipping) {
    CPnt2D x;
    EXPECT_EQ(CLine2D({0, 0}, {0, 5}).Intersect(CLine2D({3, 0}, {3, 5}), x), 0);
    ASSERT_EQ(CLine2D({2, -1}, {2, 5}).Intersect(CLine2D({0, 3}, {9, 3}), x), 1);
    EXPECT_EQ(x, CPnt2D(2, 3));
    EXPECT_EQ(CLine2D({0, 0}, {10, 1}).Intersect(CLine2D({0, 1}, {10, 2.0005}), x), 0);
    double m = 7;
    EXPECT_EQ(CLine2D({10, 0}, {0, 5}).Slope(m), 0);
    EXPECT_EQ(m, 7);

    const CPoly2D q = Quadrat();
    CLine2D l({-5, 5}, {15, 5});
    EXPECT_EQ(q.ClipLine(l), 1);
    EXPECT_EQ(l.p1, CPnt2D(0, 5));
    EXPECT_EQ(l.p2, CPnt2D(10, 5));
    CLine2D daneben({-5, 20}, {15, 20});
    EXPECT_EQ(q.ClipLine(daneben), 0);
    EXPECT_EQ(daneben.p1, CPnt2D(-5, 20));
}

TEST(GeoKlassen, OrientationBoxesAndProjection) {
    CPoly2D uhr = Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1);
    EXPECT_EQ(uhr.IsClockwise(), 1);
    ASSERT_EQ(uhr.SetOrientation(1), 1);
    ErwartePunkte(uhr, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(uhr.IsCounterClockwise(), 1);

    CPoly2D leer;
    CPnt2D a, b, c(3, 3);
    leer.GetBoundingBox(a, b);
    EXPECT_EQ(a.x, 1e30);
    EXPECT_EQ(b.y, -1e30);
    leer.GetCenter(c);
    EXPECT_EQ(c, CPnt2D(0, 0));

    CPoly3D p;
    p.Add(0, 0, 1), p.Add(3, 4, 2), p.Add(6, 0, 3);
    CPoly2D ab;
    ASSERT_EQ(p.Project(1, ab), 1);
    ErwartePunkte(ab, {{0, 1}, {5, 2}, {6, 3}});
    EXPECT_EQ(p.TurnAngle(1, 0, 0), 0);  // last edge of an open polyline
    p.closed = 1;
    EXPECT_NEAR(p.TurnAngle(2, 0, 0), std::atan2(4.0, 3.0) * 180 / 3.14159265358979323846 - 180, 1e-9);

    CPnt2D r;
    r.SetRounded(1.23456789f, 0);
    EXPECT_DOUBLE_EQ(r.x, 1.23457);
}

TEST(PolyVersatz, MovingEdges) {
    CPoly2D q = Quadrat();
    ASSERT_EQ(q.MoveEdge(0, 1), 1);
    ErwartePunkte(q, {{0, -1}, {10, -1}, {10, 10}, {0, 10}});

    CPoly2D offen = Poly({{0, 0}, {10, 0}, {10, 10}}, 0);
    ASSERT_EQ(offen.MoveEdge(0, 1), 1);
    ErwartePunkte(offen, {{0, 0}, {10, -1}, {10, 10}});
    CPoly2D letzte = Poly({{0, 0}, {10, 0}, {10, 10}}, 0);
    ASSERT_EQ(letzte.MoveEdge(1, 1), 1);
    ErwartePunkte(letzte, {{0, 0}, {11, 0}, {10, 10}});

    CPoly2D kollinear = Poly({{0, 0}, {10, 0}, {20, 0}}, 0);
    EXPECT_EQ(kollinear.MoveEdge(1, 2), 0);
    CPoly2D null = Poly({{0, 0}, {10, 0}, {20, 0}}, 0);
    ASSERT_EQ(null.MoveEdge(1, 0), 1);
    ErwartePunkte(null, {{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(Quadrat().MoveEdge(4, 1), 0);
}

TEST(PolyVersatz, OffsettingOutlines) {
    CPoly2D q = Quadrat();
    ASSERT_EQ(q.Offset(1), 1);
    ErwartePunkte(q, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    CPoly2D innen = Quadrat();
    ASSERT_EQ(innen.Offset(-1), 1);
    ErwartePunkte(innen, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});

    CPoly2D gerade = Poly({{0, 0}, {5, 0}, {10, 0}}, 0);
    ASSERT_EQ(gerade.Offset(2), 1);
    ErwartePunkte(gerade, {{0, -2}, {5, -2}, {10, -2}});
    EXPECT_EQ(Poly({{0, 0}, {10, 0}, {0, 0}}, 0).Offset(1), 0);

    CPoly3D r;
    r.closed = 1;
    r.Add(0, 0, 1), r.Add(10, 0, 2), r.Add(10, 5, 3), r.Add(0, 5, 4);
    ASSERT_EQ(r.OffsetXY(0, 0), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.points[size_t(i)].z, i + 1, 1e-12);
    }
    EXPECT_NEAR(r.points[2].x, 10, 1e-9);
    ASSERT_EQ(r.OffsetXY(1, 0.5), 1);
    EXPECT_NEAR(r.points[0].x, -1, 1e-9);
    EXPECT_NEAR(r.points[0].z, 1.5, 1e-12);
}

TEST(PolyVersatz, ExtendingAndSubdividing) {
    CPoly3D p;
    p.Add(0, 0, 0), p.Add(10, 0, 0);
    ASSERT_EQ(p.ExtendEnds(1, 2), 1);
    EXPECT_NEAR(p.points[0].x, -1, 1e-12);
    EXPECT_NEAR(p.points[1].x, 12, 1e-12);
    CPoly3D zu = p;
    zu.closed = 1;
    EXPECT_EQ(zu.ExtendEnds(1, 1), 0);

    struct Fall {
        double max;
        int punkte;
    } faelle[] = {{4, 4}, {10, 3}, {11, 2}, {1e-9, 2}};
    for (const Fall& f : faelle) {
        CPoly3D k;
        k.Add(0, 0, 0), k.Add(10, 0, 0);
        k.Subdivide(f.max);
        EXPECT_EQ(k.Count(), f.punkte) << f.max;
        if (f.punkte == 4) {
            EXPECT_NEAR(k.points[1].x, 10.0 / 3, 1e-12);
        }
    }
}

}  // namespace geoklassentest
