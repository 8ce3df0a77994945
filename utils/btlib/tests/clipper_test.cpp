// Tests of the polygon clipper's records and its four operations on contours.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "clipper.h"
#include "clipper_test_support.h"

using cliptest::ClipPolygon;
using cliptest::Expected;
using cliptest::FlaggedArea;
using cliptest::ForSamples;
using cliptest::InsideEvenOdd;
using cliptest::Ring;
using cliptest::Rings;
using cliptest::VertexSet;

namespace {

Ring BoxClipper(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

using Points = std::vector<std::pair<double, double>>;

struct CaseClipper {
    const char* name;
    GeoClipOp op;
    Rings subject;
    Rings clip;
    double area;
    int contours;  // -1: not checked
    int holes;     // -1: not checked
    Points vertices;  // empty: not checked
};

// Checks one result against the expectations of its case and against point sampling.
void CheckCase(const CaseClipper& c, const GeoClipPolygon& subject, const GeoClipPolygon& clip, const GeoClipPolygon& r) {
    EXPECT_NEAR(FlaggedArea(r), c.area, 1e-9);
    if (c.contours >= 0) {
        EXPECT_EQ(r.num_contours, c.contours);
    }
    if (c.holes >= 0) {
        int holes = 0;
        for (int32_t i = 0; i < r.num_contours; ++i) holes += r.hole[i] != 0;
        EXPECT_EQ(holes, c.holes);
    }
    if (!c.vertices.empty()) {
        EXPECT_EQ(VertexSet(r), c.vertices);
    }
    for (int32_t i = 0; i < r.num_contours; ++i) EXPECT_GE(r.contour[i].num_vertices, 3);
    if (r.num_contours == 0) {
        EXPECT_EQ(r.hole, nullptr);
        EXPECT_EQ(r.contour, nullptr);
    }
    int wrong = 0;
    ForSamples(-1, -1, 5, 5, 90, [&](double x, double y) {
        wrong += Expected(c.op, InsideEvenOdd(subject, x, y), InsideEvenOdd(clip, x, y)) != InsideEvenOdd(r, x, y);
    });
    EXPECT_EQ(wrong, 0);
}

}  // namespace

TEST(ClipRecords, AddContourToEmptyPolygonCopiesVerticesAndFlag) {
    GeoClipPolygon p{0, nullptr, nullptr};
    Ring ring = BoxClipper(0, 0, 1, 1);
    GeoVertexList list{4, ring.data()};
    geo_add_contour(&p, &list, 1);
    ring[0].x = 99;  // the polygon holds its own copy
    ASSERT_EQ(p.num_contours, 1);
    EXPECT_EQ(p.hole[0], 1);
    ASSERT_EQ(p.contour[0].num_vertices, 4);
    EXPECT_EQ(p.contour[0].vertex[0].x, 0);
    EXPECT_EQ(p.contour[0].vertex[2].y, 1);

    GeoClipVertex* first = p.contour[0].vertex;
    geo_add_contour(&p, &list, 0);
    ASSERT_EQ(p.num_contours, 2);
    EXPECT_EQ(p.contour[0].vertex, first);  // earlier vertex arrays are taken over
    EXPECT_EQ(p.hole[1], 0);
    EXPECT_EQ(p.contour[1].vertex[0].x, 99);

    geo_free_clip_polygon(&p);
    EXPECT_EQ(p.num_contours, 0);
    EXPECT_EQ(p.hole, nullptr);
    EXPECT_EQ(p.contour, nullptr);
    geo_free_clip_polygon(&p);  // the empty polygon stays empty
    EXPECT_EQ(p.num_contours, 0);
}

TEST(ClipPolygons, UnitSquareWithEmptyClipComesBackReversedFromItsChain) {
    ClipPolygon s({BoxClipper(0, 0, 1, 1)}), empty;
    GeoClipPolygon r;
    geo_clip_polygons(GEO_DIFFERENCE, &s.p, &empty.p, &r);
    ASSERT_EQ(r.num_contours, 1);
    EXPECT_EQ(r.hole[0], 0);
    ASSERT_EQ(r.contour[0].num_vertices, 4);
    const GeoClipVertex want[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.contour[0].vertex[i].x, want[i].x) << i;
        EXPECT_EQ(r.contour[0].vertex[i].y, want[i].y) << i;
    }
    geo_free_clip_polygon(&r);
}

TEST(ClipPolygons, TableOfCases) {
    const Ring bowtie = {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}};
    const Ring uShape = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const Ring collinear = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const Ring spike = {{0, 0}, {2, 0}, {2, 2}, {2, 3}, {2, 2}, {0, 2}};
    const CaseClipper cases[] = {
        {"square minus inner square", GEO_DIFFERENCE, {BoxClipper(0, 0, 4, 4)}, {BoxClipper(1, 1, 3, 3)}, 12, 2, 1,
         {{0, 0}, {0, 4}, {1, 1}, {1, 3}, {3, 1}, {3, 3}, {4, 0}, {4, 4}}},
        {"overlap difference", GEO_DIFFERENCE, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(1, 1, 3, 3)}, 3, 1, 0,
         {{0, 0}, {0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}},
        {"overlap intersection", GEO_INTERSECTION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(1, 1, 3, 3)}, 1, 1, 0,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"overlap xor", GEO_XOR, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(1, 1, 3, 3)}, 6, -1, -1, {}},
        {"overlap union", GEO_UNION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(1, 1, 3, 3)}, 7, 1, 0,
         {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {3, 1}, {3, 3}}},
        {"shared edge union", GEO_UNION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(2, 0, 4, 2)}, 8, 1, 0,
         {{0, 0}, {0, 2}, {4, 0}, {4, 2}}},
        {"shared edge difference", GEO_DIFFERENCE, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(2, 0, 4, 2)}, 4, 1, 0,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"shared edge intersection is empty", GEO_INTERSECTION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(2, 0, 4, 2)}, 0, 0, 0, {}},
        {"shared edge inside one polygon", GEO_UNION, {BoxClipper(0, 0, 1, 1), BoxClipper(1, 0, 2, 1)}, {}, 2, 1, 0,
         {{0, 0}, {0, 1}, {2, 0}, {2, 1}}},
        {"corner touch union", GEO_UNION, {BoxClipper(0, 0, 1, 1)}, {BoxClipper(1, 1, 2, 2)}, 2, -1, 0, {}},
        {"coincident difference", GEO_DIFFERENCE, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(0, 0, 2, 2)}, 0, 0, 0, {}},
        {"coincident intersection", GEO_INTERSECTION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(0, 0, 2, 2)}, 4, 1, 0,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"coincident xor", GEO_XOR, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(0, 0, 2, 2)}, 0, 0, 0, {}},
        {"coincident union", GEO_UNION, {BoxClipper(0, 0, 2, 2)}, {BoxClipper(0, 0, 2, 2)}, 4, 1, 0,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"touching itself at a vertex", GEO_DIFFERENCE, {bowtie}, {}, 2, -1, -1,
         {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}},
        {"touching itself, waist cut away", GEO_DIFFERENCE, {bowtie}, {BoxClipper(0, 0.5, 2, 1.5)}, 1.5, 2, 0, {}},
        {"collinear vertices", GEO_INTERSECTION, {collinear}, {BoxClipper(1, -1, 3, 1)}, 1, 1, 0,
         {{1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {"collinear overlapping edges union", GEO_UNION, {BoxClipper(0, 0, 3, 1)}, {BoxClipper(1, 0, 4, 1)}, 4, 1, 0,
         {{0, 0}, {0, 1}, {4, 0}, {4, 1}}},
        {"collinear overlapping edges difference", GEO_DIFFERENCE, {BoxClipper(0, 0, 3, 1)}, {BoxClipper(1, 0, 4, 1)}, 1, 1, 0,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"inner contour is a hole by even-odd", GEO_DIFFERENCE, {BoxClipper(0, 0, 4, 4), BoxClipper(1, 1, 3, 3)}, {}, 12, 2, 1, {}},
        {"overlapping contours of one polygon", GEO_UNION, {BoxClipper(0, 0, 2, 2), BoxClipper(1, 1, 3, 3)}, {}, 6, -1, -1, {}},
        // The bar's corners on the outline stay as collinear vertices.
        {"hole closed by union", GEO_UNION, {uShape}, {BoxClipper(0, 2, 3, 3)}, 8, 2, 1,
         {{0, 0}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 0}, {3, 2}, {3, 3}}},
        {"vertex inside a horizontal run", GEO_DIFFERENCE, {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}}, {}, 4, 1, 0,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"contour running back along itself", GEO_DIFFERENCE, {spike}, {}, 4, 1, 0,
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"contour with zero vertices", GEO_INTERSECTION, {BoxClipper(0, 0, 2, 2), {}}, {{}, BoxClipper(1, 1, 3, 3)}, 1, 1, 0,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"only an empty contour as clip, union", GEO_UNION, {BoxClipper(0, 0, 2, 2)}, {{}}, 4, 1, 0, {}},
        {"empty clip, intersection", GEO_INTERSECTION, {BoxClipper(0, 0, 2, 2)}, {}, 0, 0, 0, {}},
        {"empty clip, xor", GEO_XOR, {BoxClipper(0, 0, 2, 2)}, {}, 4, 1, 0, {}},
        {"empty subject, difference", GEO_DIFFERENCE, {}, {BoxClipper(0, 0, 2, 2)}, 0, 0, 0, {}},
        {"empty subject, union", GEO_UNION, {}, {BoxClipper(0, 0, 2, 2)}, 4, 1, 0, {}},
        {"disjoint intersection", GEO_INTERSECTION, {BoxClipper(0, 0, 1, 1)}, {BoxClipper(2, 2, 3, 3)}, 0, 0, 0, {}},
        {"degenerate contours only", GEO_UNION, {{{0, 0}, {1, 1}}}, {{{2, 2}, {3, 2}, {4, 2}}}, 0, 0, 0, {}},
    };
    for (const CaseClipper& c : cases) {
        SCOPED_TRACE(c.name);
        ClipPolygon s(c.subject), k(c.clip);
        GeoClipPolygon r;
        geo_clip_polygons(c.op, &s.p, &k.p, &r);
        CheckCase(c, s.p, k.p, r);
        geo_free_clip_polygon(&r);
    }
}

TEST(ClipPolygons, RandomPolygonsAgreeWithPointSampling) {
    std::mt19937 rng(20261216);
    for (int iter = 0; iter < 240; ++iter) {
        const bool onGrid = iter % 2 == 1;  // integer vertices: shared edges, touching vertices
        std::uniform_real_distribution<double> coord(0, 4);
        auto point = [&]() -> GeoClipVertex {
            if (onGrid) return {double(rng() % 5), double(rng() % 5)};
            return {coord(rng), coord(rng)};
        };
        Rings a(1 + rng() % 2), b(1 + rng() % 2);
        for (Ring& r : a) for (int n = 3 + rng() % 7; n > 0; --n) r.push_back(point());
        for (Ring& r : b) for (int n = 3 + rng() % 7; n > 0; --n) r.push_back(point());
        ClipPolygon s(a), k(b);
        for (GeoClipOp op : {GEO_DIFFERENCE, GEO_INTERSECTION, GEO_XOR, GEO_UNION}) {
            SCOPED_TRACE(testing::Message() << "iteration " << iter << " op " << op);
            GeoClipPolygon r;
            geo_clip_polygons(op, &s.p, &k.p, &r);
            int wrong = 0, inside = 0;
            const int n = 80;
            ForSamples(0, 0, 4, 4, n, [&](double x, double y) {
                const bool want = Expected(op, InsideEvenOdd(s.p, x, y), InsideEvenOdd(k.p, x, y));
                wrong += want != InsideEvenOdd(r, x, y);
                inside += want;
            });
            EXPECT_LE(wrong, 2);
            // The hole flags must give the sampled area (within the sampling error).
            EXPECT_NEAR(FlaggedArea(r), inside * 16.0 / (n * n), 0.35);
            geo_free_clip_polygon(&r);
        }
    }
}

TEST(ClipPolygons, ResultMayBeTheSubjectOrTheClipRecord) {
    ClipPolygon s({BoxClipper(0, 0, 4, 4)}), k({BoxClipper(1, 1, 3, 3)});
    geo_clip_polygons(GEO_DIFFERENCE, &s.p, &k.p, &s.p);
    EXPECT_NEAR(FlaggedArea(s.p), 12, 1e-12);
    EXPECT_EQ(s.p.num_contours, 2);

    ClipPolygon a({BoxClipper(0, 0, 2, 2)}), b({BoxClipper(1, 1, 3, 3)});
    geo_clip_polygons(GEO_UNION, &a.p, &b.p, &b.p);
    EXPECT_NEAR(FlaggedArea(b.p), 7, 1e-12);

    ClipPolygon c({BoxClipper(0, 0, 2, 2)}), empty;
    geo_clip_polygons(GEO_INTERSECTION, &c.p, &empty.p, &c.p);  // trivially empty, input released
    EXPECT_EQ(c.p.num_contours, 0);
    EXPECT_EQ(c.p.contour, nullptr);
}

TEST(ClipPolygons, FarClipContourIsNotUsedAndInputsStayAsTheyWere) {
    ClipPolygon s({BoxClipper(0, 0, 2, 2)}), k({BoxClipper(10, 10, 11, 11), BoxClipper(1, 1, 3, 3)});
    GeoClipPolygon r;
    geo_clip_polygons(GEO_DIFFERENCE, &s.p, &k.p, &r);
    EXPECT_NEAR(FlaggedArea(r), 3, 1e-12);
    for (const auto& [x, y] : VertexSet(r)) EXPECT_LT(x, 10);
    EXPECT_EQ(k.p.contour[0].num_vertices, 4);
    EXPECT_EQ(k.p.contour[1].num_vertices, 4);
    EXPECT_EQ(s.p.contour[0].num_vertices, 4);
    EXPECT_EQ(k.p.contour[0].vertex[0].x, 10);
    geo_free_clip_polygon(&r);
}

TEST(ClipPolygons, UnknownOperationGivesAnEmptyResult) {
    ClipPolygon s({BoxClipper(0, 0, 2, 2)}), k({BoxClipper(1, 1, 3, 3)});
    GeoClipPolygon r;
    geo_clip_polygons(static_cast<GeoClipOp>(4), &s.p, &k.p, &r);
    EXPECT_EQ(r.num_contours, 0);
    EXPECT_EQ(r.contour, nullptr);
}

TEST(ClipPolygons, NewestContourComesFirst) {
    // Two separate squares: the upper one starts later in the sweep, so it is listed first.
    ClipPolygon s({BoxClipper(0, 0, 1, 1), BoxClipper(0, 5, 1, 6)}), empty;
    GeoClipPolygon r;
    geo_clip_polygons(GEO_UNION, &s.p, &empty.p, &r);
    ASSERT_EQ(r.num_contours, 2);
    EXPECT_EQ(r.contour[0].vertex[0].y, 5);
    EXPECT_EQ(r.contour[1].vertex[0].y, 0);
    geo_free_clip_polygon(&r);
}

TEST(ClipRecords, ContourAddedToAClipResultKeepsTheResultsContours) {
    // A result holds its arrays differently from a polygon built contour by contour; appending
    // to it and freeing it must work all the same.
    ClipPolygon s({Box(0, 0, 1, 1), Box(0, 5, 2, 6)}), empty;
    GeoClipPolygon r;
    geo_clip_polygons(GEO_UNION, &s.p, &empty.p, &r);
    ASSERT_EQ(r.num_contours, 2);
    const double before = FlaggedArea(r);
    Ring ring = Box(10, 10, 13, 11);
    GeoVertexList list{4, ring.data()};
    geo_add_contour(&r, &list, 1);
    ASSERT_EQ(r.num_contours, 3);
    EXPECT_EQ(r.hole[0], 0);
    EXPECT_EQ(r.hole[2], 1);
    EXPECT_EQ(r.contour[0].vertex[0].y, 5);
    EXPECT_EQ(r.contour[1].vertex[0].y, 0);
    EXPECT_NEAR(FlaggedArea(r), before - 3, 1e-12);

    // The appended polygon is a clipper input like any other.
    GeoClipPolygon u;
    geo_clip_polygons(GEO_UNION, &r, &empty.p, &u);
    EXPECT_NEAR(FlaggedArea(u), 6, 1e-12);
    geo_free_clip_polygon(&r);
    EXPECT_EQ(r.num_contours, 0);
    EXPECT_EQ(r.contour, nullptr);
    geo_free_clip_polygon(&u);
}
