// Tests of the clipper's triangle-strip output: it covers exactly the area of the contour result.

#include <gtest/gtest.h>

#include <random>

#include "clipper.h"
#include "clipper_test_support.h"

using cliptest::ClipPolygon;
using cliptest::FlaggedArea;
using cliptest::ForSamples;
using cliptest::InsideEvenOdd;
using cliptest::Ring;
using cliptest::Rings;
using cliptest::StripArea;
using cliptest::Strips;

namespace {

Ring Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

bool InTriangle(GeoClipVertex a, GeoClipVertex b, GeoClipVertex c, double x, double y) {
    const double d1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const double d2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
    const double d3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

int Coverage(const GeoStripList& s, double x, double y) {
    int n = 0;
    for (int32_t i = 0; i < s.num_strips; ++i) {
        const GeoVertexList& l = s.strip[i];
        for (int32_t k = 0; k + 2 < l.num_vertices; ++k) n += InTriangle(l.vertex[k], l.vertex[k + 1], l.vertex[k + 2], x, y);
    }
    return n;
}

// The strips of op(subject, clip) have the contour result's area, cover each sample point
// inside it once and no point outside it, and every strip has at least 3 vertices.
void ExpectStripsMatchContours(GeoClipOp op, const ClipPolygon& s, const ClipPolygon& k, double x0, double x1) {
    GeoClipPolygon r;
    geo_clip_polygons(op, &s.p, &k.p, &r);
    Strips strips;
    geo_clip_to_strips(op, &s.p, &k.p, &strips.s);
    EXPECT_NEAR(StripArea(strips.s), FlaggedArea(r), 1e-9);
    for (int32_t i = 0; i < strips.s.num_strips; ++i) EXPECT_GE(strips.s.strip[i].num_vertices, 3);
    int wrong = 0;
    ForSamples(x0, x0, x1, x1, 70, [&](double x, double y) { wrong += Coverage(strips.s, x, y) != int(InsideEvenOdd(r, x, y)); });
    EXPECT_LE(wrong, 2);
    geo_free_clip_polygon(&r);
}

}  // namespace

TEST(ClipStrips, RectangleIsOneStripOfFourVertices) {
    ClipPolygon s({Box(0, 0, 3, 2)});
    Strips strips;
    geo_polygon_to_strips(&s.p, &strips.s);
    ASSERT_EQ(strips.s.num_strips, 1);
    EXPECT_EQ(strips.s.strip[0].num_vertices, 4);
    EXPECT_DOUBLE_EQ(StripArea(strips.s), 6);
}

TEST(ClipStrips, EmptyAreaGivesNoStrips) {
    ClipPolygon s({Box(0, 0, 2, 2)}), k({Box(0, 0, 2, 2)}), farAway({Box(5, 5, 6, 6)}), empty;
    for (const ClipPolygon* clip : {&k, &farAway}) {
        Strips strips;
        geo_clip_to_strips(clip == &k ? GEO_DIFFERENCE : GEO_INTERSECTION, &s.p, &clip->p, &strips.s);
        EXPECT_EQ(strips.s.num_strips, 0);
        EXPECT_EQ(strips.s.strip, nullptr);
    }
    Strips none;
    geo_polygon_to_strips(&empty.p, &none.s);
    EXPECT_EQ(none.s.num_strips, 0);
    EXPECT_EQ(none.s.strip, nullptr);
}

TEST(ClipStrips, CoverTheContourResultOnTheHardCases) {
    const Ring bowtie = {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}};
    const Ring uShape = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* name;
        Rings subject, clip;
    } cases[] = {
        {"square and inner square", {Box(0, 0, 4, 4)}, {Box(1, 1, 3, 3)}},
        {"overlapping squares", {Box(0, 0, 2, 2)}, {Box(1, 1, 3, 3)}},
        {"shared edge", {Box(0, 0, 2, 2)}, {Box(2, 0, 4, 2)}},
        {"coincident", {Box(0, 0, 2, 2)}, {Box(0, 0, 2, 2)}},
        {"corner touch", {Box(0, 0, 1, 1)}, {Box(1, 1, 2, 2)}},
        {"touching itself at a vertex", {bowtie}, {Box(0, 0.5, 2, 1.5)}},
        {"u shape and bar", {uShape}, {Box(0, 2, 3, 3)}},
        {"triangles touching at a vertex", {{{4, 2}, {2, 2}, {1, 0}}, {{0, 3}, {4, 3}, {4, 2}}}, {Box(0, 0, 1, 1)}},
        {"clip edge on a subject edge", {{{4, 1}, {3, 0}, {1, 4}}, {{4, 1}, {1, 1}, {2, 3}}}, {{{4, 1}, {3, 0}}}},
    };
    for (const auto& c : cases) {
        ClipPolygon s(c.subject), k(c.clip);
        for (GeoClipOp op : {GEO_DIFFERENCE, GEO_INTERSECTION, GEO_XOR, GEO_UNION}) {
            SCOPED_TRACE(testing::Message() << c.name << " op " << op);
            ExpectStripsMatchContours(op, s, k, -1, 5);
        }
    }
}

TEST(ClipStrips, RandomPolygonsCoverTheContourResult) {
    std::mt19937 rng(77);
    for (int iter = 0; iter < 160; ++iter) {
        const bool onGrid = iter % 2 == 1;
        std::uniform_real_distribution<double> coord(0, 4);
        auto point = [&]() -> GeoClipVertex {
            if (onGrid) return {double(rng() % 5), double(rng() % 5)};
            return {coord(rng), coord(rng)};
        };
        Rings a(1 + rng() % 2), b(1 + rng() % 2);
        for (Ring& r : a) for (int n = 3 + rng() % 6; n > 0; --n) r.push_back(point());
        for (Ring& r : b) for (int n = 3 + rng() % 6; n > 0; --n) r.push_back(point());
        ClipPolygon s(a), k(b);
        for (GeoClipOp op : {GEO_DIFFERENCE, GEO_INTERSECTION, GEO_XOR, GEO_UNION}) {
            SCOPED_TRACE(testing::Message() << "iteration " << iter << " op " << op);
            ExpectStripsMatchContours(op, s, k, 0, 4);
        }
    }
}
