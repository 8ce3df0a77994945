// Boolean operations on 2D contours through the polygon clipper, with holes.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "GeoKonturBool.h"

namespace {

CGeoKontur2D KGeoKonturBool(std::initializer_list<std::pair<double, double>> pts) {
    CGeoKontur2D k(true);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt2D(p.first, p.second, 9, 9));
    return k;
}

CGeoKontur2D Rect(double x0, double y0, double x1, double y1) { return KGeoKonturBool({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

double SignedArea(const CGeoKontur2D& k) {
    double s = 0;
    for (int i = 0; i < k.Anzahl(); ++i) {
        const CGeoPunkt2D &a = k.points[i], &b = k.points[(i + 1) % k.Anzahl()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Outer contours run counter-clockwise and holes clockwise: the signed areas add up to the area.
double NetArea(const std::vector<CGeoKontur2D>& result) {
    double a = 0;
    for (const CGeoKontur2D& k : result) {
        EXPECT_TRUE(k.closed);
        EXPECT_GE(k.Anzahl(), 3);
        for (const CGeoPunkt2D& p : k.points) {
            EXPECT_EQ(p.tag, 0);
            EXPECT_EQ(p.value, 0);
        }
        a += SignedArea(k);
    }
    return a;
}

}  // namespace

TEST(GeoKonturBool, UnknownOperationEmptiesTheResult) {
    std::vector<CGeoKontur2D> result = {Rect(0, 0, 1, 1)};
    EXPECT_FALSE(KonturenVerknuepfen(4, Rect(0, 0, 2, 2), Rect(1, 1, 3, 3), result));
    EXPECT_TRUE(result.empty());
}

TEST(GeoKonturBool, DifferenceWithInnerSquareGivesOuterAndHole) {
    std::vector<CGeoKontur2D> result;
    ASSERT_TRUE(KonturenVerknuepfen(0, Rect(0, 0, 10, 10), Rect(3, 3, 6, 6), result));
    ASSERT_EQ(result.size(), 2u);
    int outer = 0, holes = 0;
    for (const CGeoKontur2D& k : result) (k.Umlaufsinn() == 1 ? outer : holes) += 1;
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(holes, 1);
    EXPECT_NEAR(NetArea(result), 100 - 9, 1e-9);
}

TEST(GeoKonturBool, DifferenceWithFarContourReturnsTheFirstCounterClockwise) {
    std::vector<CGeoKontur2D> result;
    const CGeoKontur2D clockwise = KGeoKonturBool({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ASSERT_TRUE(KonturenVerknuepfen(0, clockwise, Rect(50, 50, 60, 60), result));
    ASSERT_EQ(result.size(), 1u);
    const CGeoKontur2D& k = result[0];
    ASSERT_EQ(k.Anzahl(), 4);
    const double expected[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k.points[i].x, expected[i][0]);
        EXPECT_EQ(k.points[i].y, expected[i][1]);
    }
    EXPECT_EQ(k.Umlaufsinn(), 1);
}

TEST(GeoKonturBool, IntersectionWithEmptyListIsEmpty) {
    std::vector<CGeoKontur2D> result;
    EXPECT_FALSE(KonturMitKonturlisteVerknuepfen(1, Rect(0, 0, 1, 1), {}, result));
    EXPECT_TRUE(result.empty());
}

TEST(GeoKonturBool, OperationsOnContoursWithHolesGiveTheRightAreas) {
    // Subject: a 10 x 10 square with a 4 x 4 hole (area 84). Clip: the square 5..15 x 0..10,
    // which covers half of the hole. Subject and clip overlap in 50 - 8 = 42.
    const std::vector<CGeoKontur2D> subject = {Rect(0, 0, 10, 10), Rect(3, 3, 7, 7)};
    const std::vector<CGeoKontur2D> clip = {Rect(5, 0, 15, 10)};
    struct Case {
        int op;
        double area;
    };
    const Case cases[] = {{0, 84 - 42}, {1, 42}, {2, 84 + 100 - 2 * 42}, {3, 84 + 100 - 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::vector<CGeoKontur2D> result;
        ASSERT_TRUE(KonturlistenVerknuepfen(c.op, subject, clip, result));
        EXPECT_NEAR(NetArea(result), c.area, 1e-9);
    }
}

TEST(GeoKonturBool, ContourMinusListOfHolesAndSecondOrderHoles) {
    std::vector<CGeoKontur2D> result;
    // two openings cut from a wall face
    ASSERT_TRUE(KonturMitKonturlisteVerknuepfen(0, Rect(0, 0, 100, 50), {Rect(10, 10, 30, 40), Rect(60, 10, 90, 40)},
                                                result));
    EXPECT_EQ(result.size(), 3u);
    EXPECT_NEAR(NetArea(result), 5000 - 600 - 900, 1e-9);
    // union of a frame and the island inside its hole: the island stays a separate outer contour
    ASSERT_TRUE(KonturlistenVerknuepfen(3, {Rect(0, 0, 10, 10), Rect(2, 2, 8, 8)}, {Rect(4, 4, 6, 6)}, result));
    EXPECT_EQ(result.size(), 3u);
    EXPECT_NEAR(NetArea(result), 100 - 36 + 4, 1e-9);
}
