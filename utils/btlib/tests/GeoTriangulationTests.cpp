// Ear-clipping triangulation of 2D contours: exact cover, orientation, termination.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>

#include "GeoKontur2D.h"

namespace {

CGeoKontur2D KGeoTriangulation(std::initializer_list<std::pair<double, double>> pts) {
    CGeoKontur2D k(true);
    for (const auto& p : pts) k.PunktAnhaengen(CGeoPunkt2D(p.first, p.second));
    return k;
}

double Area2(const CGeoKontur2D& k) {
    double s = 0;
    for (int i = 0; i < k.Anzahl(); ++i) {
        const CGeoPunkt2D &a = k.points[i], &b = k.points[(i + 1) % k.Anzahl()];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

// The triangles cover the contour exactly: every one counter-clockwise, areas add up, and
// sample points inside the contour lie in exactly one triangle (or on a shared edge).
void ExpectExactCover(const CGeoKontur2D& contour, const std::vector<CGeoDreieck2D>& tris) {
    ASSERT_EQ(tris.size(), static_cast<size_t>(contour.Anzahl() - 2));
    double sum = 0;
    for (const CGeoDreieck2D& t : tris) {
        EXPECT_EQ(t.DreieckUmlauf(), 1);
        sum += t.DreieckFlaeche2();
    }
    EXPECT_NEAR(sum, Area2(contour), 1e-9);
    std::mt19937 rng(12345);
    CGeoPunkt2D mn, mx;
    contour.Umrechteck(mn, mx);
    std::uniform_real_distribution<double> ux(mn.x, mx.x), uy(mn.y, mx.y);
    for (int s = 0; s < 300; ++s) {
        const CGeoPunkt2D p(ux(rng), uy(rng));
        if (!contour.PunktInnerhalb(p, 0)) continue;
        int hits = 0;
        for (const CGeoDreieck2D& t : tris) hits += t.DreieckEnthaelt(p) ? 1 : 0;
        EXPECT_LE(hits, 1) << p.x << "," << p.y;
    }
}

}  // namespace

TEST(GeoDreieck2D, ContainsAndArea) {
    const CGeoDreieck2D t(CGeoPunkt2D(0, 0), CGeoPunkt2D(2, 0), CGeoPunkt2D(0, 2));
    EXPECT_EQ(t.DreieckFlaeche2(), 4);
    EXPECT_EQ(t.DreieckUmlauf(), 1);
    EXPECT_TRUE(t.DreieckEnthaelt(CGeoPunkt2D(0.5, 0.5)));
    EXPECT_FALSE(t.DreieckEnthaelt(CGeoPunkt2D(1, 0)));  // midpoint of an edge
    EXPECT_FALSE(t.DreieckEnthaelt(CGeoPunkt2D(0, 0)));
    EXPECT_TRUE(CGeoPunkt2D(0.5, 0.5).LiegtInDreieck(t));
    const CGeoDreieck2D flat(CGeoPunkt2D(0, 0), CGeoPunkt2D(1, 0), CGeoPunkt2D(2, 0));
    EXPECT_TRUE(flat.DreieckEnthaelt(CGeoPunkt2D(7, 0)));  // degenerate: its whole line
    EXPECT_TRUE(t == CGeoDreieck2D(CGeoPunkt2D(0, 0), CGeoPunkt2D(2, 0), CGeoPunkt2D(0, 2.000001)));
    EXPECT_TRUE(t != flat);
}

TEST(GeoTriangulation, SquareGivesTwoTrianglesAndKeepsThreePoints) {
    CGeoKontur2D k = KGeoTriangulation({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    std::vector<CGeoDreieck2D> tris = {CGeoDreieck2D()};
    k.InDreieckeZerlegen(tris);
    ASSERT_EQ(tris.size(), 2u);
    EXPECT_TRUE(tris[0] == CGeoDreieck2D(CGeoPunkt2D(0, 1), CGeoPunkt2D(0, 0), CGeoPunkt2D(1, 0)));
    EXPECT_TRUE(tris[1] == CGeoDreieck2D(CGeoPunkt2D(0, 1), CGeoPunkt2D(1, 0), CGeoPunkt2D(1, 1)));
    EXPECT_EQ(k.Anzahl(), 3);
}

TEST(GeoTriangulation, TriangleIsItsOwnTriangulation) {
    CGeoKontur2D k = KGeoTriangulation({{0, 0}, {4, 0}, {0, 3}});
    std::vector<CGeoDreieck2D> tris;
    k.InDreieckeZerlegen(tris);
    ASSERT_EQ(tris.size(), 1u);
    EXPECT_TRUE(tris[0] == CGeoDreieck2D(CGeoPunkt2D(0, 0), CGeoPunkt2D(4, 0), CGeoPunkt2D(0, 3)));
}

TEST(GeoTriangulation, ConcaveContoursAreCoveredExactly) {
    const CGeoKontur2D shapes[] = {
        KGeoTriangulation({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}),                                 // L
        KGeoTriangulation({{0, 0}, {20, 0}, {20, 20}, {12, 20}, {12, 6}, {8, 6}, {8, 20}, {0, 20}}),         // U
        KGeoTriangulation({{0, 0}, {10, 0}, {10, 10}, {6, 2}, {5, 10}, {4, 2}, {0, 10}}),                    // comb
        KGeoTriangulation({{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 9}, {10, 9}, {10, 10}, {0, 10}}),           // C with a point inside an ear
    };
    for (const CGeoKontur2D& shape : shapes) {
        SCOPED_TRACE(shape.Anzahl());
        CGeoKontur2D work = shape;
        std::vector<CGeoDreieck2D> tris;
        work.InDreieckeZerlegen(tris);
        ExpectExactCover(shape, tris);
    }
}

TEST(GeoTriangulation, SplitsAlongADiagonalWhenAPointBlocksTheEar) {
    // The ear at (0,0) contains (1, 0.5): the contour is split from (0,0) to that point.
    CGeoKontur2D k = KGeoTriangulation({{0, 0}, {4, 0}, {1, 0.5}, {4, 1}, {0, 1}});
    const CGeoKontur2D original = k;
    std::vector<CGeoDreieck2D> tris;
    k.InDreieckeZerlegen(tris);
    ExpectExactCover(original, tris);
}

TEST(GeoTriangulation, DegenerateInputTerminates) {
    const CGeoKontur2D bad[] = {
        KGeoTriangulation({{0, 0}, {0, 1}, {1, 1}, {1, 0}}),          // clockwise
        KGeoTriangulation({{0, 0}, {1, 0}, {2, 0}, {3, 0}}),          // collinear
        KGeoTriangulation({{0, 0}, {2, 2}, {2, 0}, {0, 2}}),          // self-intersecting bow tie
        KGeoTriangulation({{0, 0}, {1, 0}}),                          // too short
        KGeoTriangulation({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}),  // one point repeated
    };
    for (const CGeoKontur2D& b : bad) {
        CGeoKontur2D work = b;
        std::vector<CGeoDreieck2D> tris;
        work.InDreieckeZerlegen(tris);
        EXPECT_LE(tris.size(), static_cast<size_t>(std::max(0, b.Anzahl() - 2)));
    }
}
