// 2D contours: container, measures, edits, inside and crossing tests, hulls, clipping, offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>

#include "GeoEbene.h"
#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

namespace {

CGeoKontur2D K(std::initializer_list<std::pair<double, double>> pts, bool closed = true) {
    CGeoKontur2D k(closed);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt2D(p.first, p.second));
    return k;
}

void ExpectPoints(const CGeoKontur2D& k, std::initializer_list<std::pair<double, double>> pts, double tol = 1e-9) {
    ASSERT_EQ(k.Anzahl(), static_cast<int>(pts.size()));
    int i = 0;
    for (const auto& p : pts) {
        EXPECT_NEAR(k.points[i].x, p.first, tol) << "point " << i;
        EXPECT_NEAR(k.points[i].y, p.second, tol) << "point " << i;
        ++i;
    }
}

bool ThrowsIndexOutOfRange(const std::function<void()>& f) {
    try {
        f();
    } catch (const char* text) {
        return std::strcmp(text, "Index out of Range!") == 0;
    }
    return false;
}

const CGeoKontur2D kSquare10 = K({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

}  // namespace

TEST(GeoKontur2D, IndexErrorsThrowThePlainString) {
    CGeoKontur2D k = K({{0, 0}, {1, 0}});
    EXPECT_TRUE(ThrowsIndexOutOfRange([&] { k.Punkt(2); }));
    EXPECT_TRUE(ThrowsIndexOutOfRange([&] { k.Punkt(-1); }));
    EXPECT_TRUE(ThrowsIndexOutOfRange([&] { k.PunktEinfuegen(2, CGeoPunkt2D()); }));
    EXPECT_EQ(k.PunktEinfuegen(1, CGeoPunkt2D(5, 5)), 3);
    EXPECT_EQ(k.Punkt(1).x, 5);
    k.PunktVoranstellen(CGeoPunkt2D(-1, -1));
    EXPECT_EQ(k.Punkt(0).x, -1);
}

TEST(GeoKontur2D, OrientationAndReversal) {
    EXPECT_EQ(K({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Umlaufsinn(), 1);
    EXPECT_EQ(K({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Umlaufsinn(), -1);
    EXPECT_EQ(K({{0, 0}, {1, 0}, {2, 0}}).Umlaufsinn(), -1);
    EXPECT_EQ(K({{0, 0}, {1, 0}}).Umlaufsinn(), 0);
    CGeoKontur2D cw = K({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_TRUE(cw.UmlaufsinnSetzen(1));
    ExpectPoints(cw, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    CGeoKontur2D five = K({{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}});
    five.UmlaufsinnSetzen(1);
    ExpectPoints(five, {{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}});
}

TEST(GeoKontur2D, LengthsEdgesAndBoxes) {
    CGeoKontur2D k = K({{0, 0}, {3, 0}, {3, 4}}, false);
    EXPECT_EQ(k.Laenge(), 7);
    EXPECT_EQ(k.AnzahlKanten(), 2);
    k.closed = true;
    EXPECT_EQ(k.Laenge(), 12);
    EXPECT_EQ(k.AnzahlKanten(), 3);
    CGeoStrecke2D s;
    ASSERT_TRUE(k.Kante(-1, s));
    EXPECT_EQ(s.a.x, 3);
    EXPECT_EQ(s.a.y, 4);
    EXPECT_EQ(s.b.x, 0);
    ASSERT_TRUE(k.Kante(3, s));
    EXPECT_EQ(s.a.x, 0);
    EXPECT_EQ(s.b.x, 3);
    EXPECT_FALSE(K({{1, 1}}).Kante(0, s));
    EXPECT_EQ(s.a.x, 0);
    CGeoPunkt2D mn, mx, m;
    ASSERT_TRUE(k.Umrechteck(mn, mx));
    EXPECT_EQ(mx.y, 4);
    ASSERT_TRUE(k.Mittelpunkt(m));
    EXPECT_EQ(m.x, 1.5);
    CGeoKontur2D box;
    ASSERT_TRUE(k.UmrechteckAlsKontur(box));
    ExpectPoints(box, {{0, 0}, {3, 0}, {3, 4}, {0, 4}});
    EXPECT_FALSE(K({{0, 0}, {1, 1}}).UmrechteckAlsKontur(box));
    EXPECT_EQ(box.Anzahl(), 0);
    CGeoPunkt2D c;
    ASSERT_TRUE(kSquare10.Schwerpunkt(c));
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 5);
    ASSERT_TRUE(K({{0, 0}, {6, 0}, {0, 6}}).Schwerpunkt(c));
    EXPECT_DOUBLE_EQ(c.x, 2);
}

TEST(GeoKontur2D, TidyingAndEndExtension) {
    CGeoKontur2D k = K({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}});
    EXPECT_TRUE(k.Bereinigen());
    ExpectPoints(k, {{0, 0}, {1, 0}, {1, 1}});
    CGeoKontur2D line = K({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(line.Bereinigen());
    CGeoKontur2D open = K({{0, 0}, {2, 0}}, false);
    open.points[0].tag = 5;
    ASSERT_TRUE(open.EndenVerlaengern(1, 1));
    ExpectPoints(open, {{-1, 0}, {3, 0}});
    EXPECT_EQ(open.points[0].tag, 0);
    CGeoKontur2D closedCopy = kSquare10;
    EXPECT_FALSE(closedCopy.EndenVerlaengern(1, 1));
}

TEST(GeoKontur2D, TransformsLiftAndSubdivide) {
    CGeoKontur2D k = K({{1, 0}, {2, 0}, {2, 1}});
    k.points[0].tag = 4;
    k.Drehen(90);
    EXPECT_NEAR(k.points[0].x, 0, 1e-12);
    EXPECT_NEAR(k.points[0].y, 1, 1e-12);
    EXPECT_EQ(k.points[0].tag, 4);
    k.Verschieben(1, 1);
    EXPECT_NEAR(k.points[0].x, 1, 1e-12);

    CGeoEbene e;
    e.AusDreiPunkten(CGeoPunkt3D(0, 0, 0), CGeoPunkt3D(1, 0, 1), CGeoPunkt3D(0, 1, 0));  // z = x
    CGeoKontur3D k3(false);
    EXPECT_EQ(K({{2, 0}, {3, 5}}).AufEbeneHeben(e, k3), 2);
    EXPECT_NEAR(k3.points[1].z, 3, 1e-12);

    CGeoKontur2D parts;
    K({{0, 0}, {10, 0}, {10, 3}}, false).KantenUnterteilen(0, 4, parts);
    ExpectPoints(parts, {{0, 0}, {5, 0}, {10, 0}});  // 10/4 -> 2 parts, 3/4 -> 1 part, no end point
    K({{0, 0}, {10, 0}}, false).KantenUnterteilen(1, 4, parts);
    EXPECT_EQ(parts.Anzahl(), 0);
}

TEST(GeoKontur2D, InsideTests) {
    struct Case {
        double x, y;
        bool roh0, roh1;
    };
    const Case cases[] = {{5, 5, true, true}, {10, 5, false, false}, {0, 5, false, true}, {15, 5, false, false},
                          {5, 0, false, true}, {5, 10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(kSquare10.PunktInnerhalb(CGeoPunkt2D(c.x, c.y), 0), c.roh0);
        EXPECT_EQ(kSquare10.PunktInnerhalb(CGeoPunkt2D(c.x, c.y), 1), c.roh1);
    }
    const CGeoKontur2D diamond = K({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    EXPECT_TRUE(diamond.PunktInnerhalb(CGeoPunkt2D(0.5, 0), 1));  // level with two vertices
    EXPECT_FALSE(diamond.PunktInnerhalb(CGeoPunkt2D(-2, 0), 1));
    EXPECT_FALSE(CGeoKontur2D().PunktInnerhalb(CGeoPunkt2D(), 1));
    EXPECT_TRUE(kSquare10.KonturInnerhalb(K({{1, 1}, {2, 1}, {2, 2}})));
    EXPECT_FALSE(kSquare10.KonturInnerhalb(K({{1, 1}, {12, 1}, {2, 2}})));
    EXPECT_TRUE(kSquare10.StreckeInnerhalb(CGeoStrecke2D(CGeoPunkt2D(1, 1), CGeoPunkt2D(9, 9)), 0));
    EXPECT_TRUE(kSquare10.StreckeUeberschneidet(CGeoStrecke2D(CGeoPunkt2D(-1, 5), CGeoPunkt2D(11, 5))));
    EXPECT_FALSE(kSquare10.StreckeUeberschneidet(CGeoStrecke2D(CGeoPunkt2D(-1, 15), CGeoPunkt2D(11, 15))));
}

TEST(GeoKontur2D, OverlapAndConvexity) {
    const CGeoKontur2D a = K({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), b = K({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_TRUE(a.Ueberschneidet(b));  // corner contact counts by the orientation rule
    EXPECT_FALSE(a.Ueberschneidet(K({{5, 5}, {6, 5}, {6, 6}})));
    EXPECT_FALSE(K({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}).IstKonvex());
    EXPECT_TRUE(K({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}).IstKonvex());
    EXPECT_TRUE(kSquare10.HatPunkt(CGeoPunkt2D(10.000001, 10)));
}

TEST(GeoKontur2D, ConvexHulls) {
    const CGeoKontur2D k = K({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}});
    CGeoKontur2D hull;
    k.KonvexeHuelle(hull);
    EXPECT_FALSE(hull.closed);
    ExpectPoints(hull, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    CGeoKontur2D wrap;
    k.HuelleEinwickeln(wrap, k.points);
    ExpectPoints(wrap, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // a concave polygon: the notch point goes
    const CGeoKontur2D notch = K({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
    notch.KonvexeHuelle(hull);
    EXPECT_EQ(hull.Anzahl(), 4);
    EXPECT_FALSE(hull.HatPunkt(CGeoPunkt2D(2, 1)));
    EXPECT_EQ(hull.Umlaufsinn(), 1);
}

TEST(GeoKontur2D, ClippingSegments) {
    const CGeoKontur2D sq = K({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    const std::vector<CGeoStrecke2D> seg = {CGeoStrecke2D(CGeoPunkt2D(-1, 1), CGeoPunkt2D(3, 1))};
    std::vector<CGeoStrecke2D> out;
    sq.StreckenKappen(seg, out, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].a.x, 0, 1e-12);
    EXPECT_NEAR(out[0].b.x, 2, 1e-12);
    sq.StreckenKappen(seg, out, 0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].a.x, -1);
    EXPECT_NEAR(out[0].b.x, 0, 1e-12);
    EXPECT_EQ(out[1].a.x, 3);
    EXPECT_NEAR(out[1].b.x, 2, 1e-12);

    const CGeoKontur2D big = K({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const std::vector<CGeoKontur2D> holes = {K({{4, 4}, {6, 4}, {6, 6}, {4, 6}})};
    big.StreckenKappenMitLoechern({CGeoStrecke2D(CGeoPunkt2D(-1, 5), CGeoPunkt2D(11, 5))}, out, holes);
    ASSERT_EQ(out.size(), 2u);
    double total = 0;
    for (const CGeoStrecke2D& s : out) total += s.Laenge();
    EXPECT_NEAR(total, 8, 1e-9);

    std::vector<CGeoPunkt2D> pts = {CGeoPunkt2D(5, 0), CGeoPunkt2D(1, 0, 3), CGeoPunkt2D(5, 0), CGeoPunkt2D(3, 0)};
    CGeoKontur2D::PunkteEntlangSortieren(CGeoPunkt2D(0, 0), pts);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].x, 1);
    EXPECT_EQ(pts[0].tag, 0);
    EXPECT_EQ(pts[2].x, 5);
}

TEST(GeoKontur2D, OffsetsOfWholeContoursAndSingleEdges) {
    CGeoKontur2D sq = K({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    ASSERT_TRUE(sq.Versetzen(1));
    ExpectPoints(sq, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}});

    CGeoKontur2D l = K({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});  // concave L
    ASSERT_TRUE(l.Versetzen(-0.5));
    ExpectPoints(l, {{0.5, 0.5}, {3.5, 0.5}, {3.5, 1.5}, {1.5, 1.5}, {1.5, 3.5}, {0.5, 3.5}});

    CGeoKontur2D same = K({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_FALSE(same.VersetzenEinzeln({1, 1, 1}));
    EXPECT_FALSE(same.VersetzenEinzeln({1, 1, 1, 1, 1}));
    ExpectPoints(same, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});

    CGeoKontur2D open = K({{0, 0}, {10, 0}, {10, 10}}, false);
    ASSERT_TRUE(open.VersetzenEinzeln({1, 2}));
    ExpectPoints(open, {{0, -1}, {12, -1}, {12, 10}});

    CGeoKontur2D edge = K({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    ASSERT_TRUE(edge.KanteVersetzen(0, 1));
    ExpectPoints(edge, {{0, -1}, {2, -1}, {2, 2}, {0, 2}});
    EXPECT_FALSE(edge.KanteVersetzen(4, 1));
    CGeoKontur2D two = K({{0, 0}, {5, 0}}, false);
    ASSERT_TRUE(two.KanteVersetzen(0, -2));
    ExpectPoints(two, {{0, 2}, {5, 2}});
    EXPECT_FALSE(two.KanteVersetzen(1, 1));
}
