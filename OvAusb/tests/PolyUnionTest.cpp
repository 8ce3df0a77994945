// The polygon region union: areas, orientation, holes and the edge tags the stair band needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PolyUnion.h"

namespace polyuniontest {

using orbi::PolyRegion;
using orbi::VEC2;

// An input region held by the test: contours of points with per-point edge tags.
struct Eingabe {
    Eingabe(std::vector<std::vector<VEC2>> k, std::vector<std::vector<int32_t>> t = {})
        : konturen(std::move(k)), tags(std::move(t)) {}
    std::vector<std::vector<VEC2>> konturen;
    std::vector<std::vector<int32_t>> tags;  // empty: no tags
};

struct Gehalten {
    std::vector<VEC2> punkte;
    std::vector<uint32_t> groessen;
    std::vector<int32_t> tags;
};

std::vector<VEC2> Rechteck(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

double Flaeche(const VEC2* p, uint32_t n) {
    double s = 0;
    for (uint32_t i = 0; i < n; ++i) s += double(p[i].x) * p[(i + 1) % n].y - double(p[(i + 1) % n].x) * p[i].y;
    return s / 2;
}

struct Ergebnis {
    PolyRegion* r = nullptr;
    uint32_t n = 0;
    ~Ergebnis() { orbi::FreePolyRegions(&r, n); }
};

void Vereinige(const std::vector<Eingabe>& in, float tol, Ergebnis& out) {
    std::vector<Gehalten> halt(in.size());
    std::vector<PolyRegion> regionen(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        for (size_t k = 0; k < in[i].konturen.size(); ++k) {
            const auto& c = in[i].konturen[k];
            halt[i].punkte.insert(halt[i].punkte.end(), c.begin(), c.end());
            halt[i].groessen.push_back(uint32_t(c.size()));
            if (!in[i].tags.empty())
                halt[i].tags.insert(halt[i].tags.end(), in[i].tags[k].begin(), in[i].tags[k].end());
        }
        regionen[i].points = halt[i].punkte.data();
        regionen[i].contourCount = uint32_t(halt[i].groessen.size());
        regionen[i].contourSizes = halt[i].groessen.data();
        regionen[i].edgeTags = halt[i].tags.empty() ? nullptr : halt[i].tags.data();
        regionen[i].regionTag = int32_t(10 + i);
    }
    EXPECT_EQ(orbi::PolyRegionsUnion(regionen.data(), uint32_t(regionen.size()), tol, &out.r, &out.n), 0);
}

TEST(PolyUnion, TableOfUnions) {
    struct Fall {
        const char* name;
        std::vector<Eingabe> in;
        float tol;
        // per result region: the signed area of each contour
        std::vector<std::vector<double>> flaechen;
        int punkteErste;  // point count of the first region's outer contour, -1: not checked
    };
    std::vector<VEC2> loch = Rechteck(1, 1, 3, 3);
    std::reverse(loch.begin(), loch.end());
    const Fall faelle[] = {
        {"overlapping squares", {{{Rechteck(0, 0, 2, 2)}}, {{Rechteck(1, 1, 3, 3)}}}, 0.001f, {{7}}, 8},
        {"shared whole edge", {{{Rechteck(0, 0, 1, 1)}}, {{Rechteck(1, 0, 2, 1)}}}, 0.001f, {{2}}, 6},
        {"shared half edge", {{{Rechteck(0, 0, 2, 2)}}, {{Rechteck(2, 1, 3, 3)}}}, 0.001f, {{6}}, 8},
        {"corner touch", {{{Rechteck(0, 0, 1, 1)}}, {{Rechteck(1, 1, 2, 2)}}}, 0.001f, {{1}, {1}}, 4},
        {"corner on an edge",
         {{{Rechteck(0, 0, 2, 2)}}, {{{{2, 1}, {3, 0}, {4, 1}, {3, 2}}}}}, 0.001f, {{4}, {2}}, 5},
        {"square in square", {{{Rechteck(0, 0, 4, 4)}}, {{Rechteck(1, 1, 2, 2)}}}, 0.001f, {{16}}, 4},
        {"ring", {{{Rechteck(0, 0, 4, 4), loch}}}, 0.001f, {{16, -4}}, 4},
        {"a hole filled", {{{Rechteck(0, 0, 4, 4), loch}}, {{Rechteck(0.5f, 0.5f, 3.5f, 3.5f)}}}, 0.001f, {{16}}, 4},
        {"points within tol merged", {{{{{0, 0}, {1, 0}, {1, 1}, {0.0004f, 1}, {0, 1}}}}}, 0.001f, {{1}}, 4},
        {"sliver dropped", {{{Rechteck(0, 0, 1, 1)}}, {{{{3, 0}, {4, 0}, {3.5f, 0.0000001f}}}}}, 0.001f, {{1}}, 4},
        {"negative tolerance scales", {{{Rechteck(0, 0, 400, 100)}}, {{{{0, 0}, {400, 0}, {400, 100}, {0.3f, 100}, {0, 100}}}}}, -0.001f, {{40000}}, 4},
        {"empty width", {{{{{1, 0}, {1, 1}, {1, 2}}}}}, 0.001f, {}, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ergebnis e;
        Vereinige(f.in, f.tol, e);
        ASSERT_EQ(e.n, f.flaechen.size());
        uint32_t start = 0;
        for (uint32_t r = 0; r < e.n; ++r) {
            ASSERT_EQ(e.r[r].contourCount, f.flaechen[r].size());
            start = 0;
            for (uint32_t c = 0; c < e.r[r].contourCount; ++c) {
                EXPECT_NEAR(Flaeche(e.r[r].points + start, e.r[r].contourSizes[c]), f.flaechen[r][c], 1e-3);
                start += e.r[r].contourSizes[c];
            }
        }
        if (f.punkteErste >= 0) {
            EXPECT_EQ(e.r[0].contourSizes[0], uint32_t(f.punkteErste));
        }
    }
}

// Each point carries the tag of the input edge that leaves it.
TEST(PolyUnion, PointsKeepTheTagsOfTheEdgesLeavingThem) {
    Ergebnis e;
    Vereinige({{{Rechteck(0, 0, 2, 2)}, {{10, 11, 12, 13}}}, {{Rechteck(1, 1, 3, 3)}, {{20, 21, 22, 23}}}}, 0.001f, e);
    ASSERT_EQ(e.n, 1u);
    EXPECT_EQ(e.r[0].regionTag, 10);
    const uint32_t n = e.r[0].contourSizes[0];
    for (uint32_t i = 0; i < n; ++i) {
        const VEC2 p = e.r[0].points[i], q = e.r[0].points[(i + 1) % n];
        const VEC2 m{(p.x + q.x) / 2, (p.y + q.y) / 2};
        // the midpoints of the eight outline edges and the input edges they lie on
        const struct { float x, y; int32_t tag; } kanten[] = {
            {1, 0, 10}, {2, 0.5f, 11}, {2.5f, 1, 20}, {3, 2, 21},
            {2, 3, 22}, {1, 2.5f, 23}, {0.5f, 2, 12}, {0, 1, 13}};
        int32_t erwartet = -1;
        for (const auto& k : kanten)
            if (k.x == m.x && k.y == m.y) erwartet = k.tag;
        SCOPED_TRACE(std::to_string(m.x) + "," + std::to_string(m.y));
        EXPECT_EQ(e.r[0].edgeTags[i], erwartet);
    }
}

// Three overlapping pieces of a straight band: the start line (tag 2) and the end line (tag 3)
// come out whole on the united outline.
TEST(PolyUnion, BandPiecesKeepStartAndEndTags) {
    Ergebnis e;
    Vereinige({{{Rechteck(0, 0, 1.2f, 1)}, {{0, 1, 0, 2}}},
               {{Rechteck(1, 0, 2.2f, 1)}, {{0, 1, 0, 1}}},
               {{Rechteck(2, 0, 3, 1)}, {{0, 3, 0, 1}}}},
              -0.001f, e);
    ASSERT_EQ(e.n, 1u);
    ASSERT_EQ(e.r[0].contourCount, 1u);
    const uint32_t n = e.r[0].contourSizes[0];
    EXPECT_NEAR(Flaeche(e.r[0].points, n), 3.0, 1e-4);
    int start = 0, ende = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const VEC2 p = e.r[0].points[i], q = e.r[0].points[(i + 1) % n];
        if (e.r[0].edgeTags[i] == 2) {
            ++start;
            EXPECT_FLOAT_EQ(p.x, 0);
            EXPECT_FLOAT_EQ(q.x, 0);
            EXPECT_FLOAT_EQ(p.y, 1);
        }
        if (e.r[0].edgeTags[i] == 3) {
            ++ende;
            EXPECT_FLOAT_EQ(p.x, 3);
            EXPECT_FLOAT_EQ(q.x, 3);
            EXPECT_FLOAT_EQ(p.y, 0);
        }
    }
    EXPECT_EQ(start, 1);
    EXPECT_EQ(ende, 1);
}

TEST(PolyUnion, FreeingChecksItsArguments) {
    PolyRegion* nichts = nullptr;
    EXPECT_EQ(orbi::FreePolyRegions(nullptr, 0), 0);
    EXPECT_EQ(orbi::FreePolyRegions(&nichts, 0), orbi::kPolyUnionFehler);
    EXPECT_EQ(orbi::FreePolyRegions(nullptr, 2), orbi::kPolyUnionFehler);
    EXPECT_EQ(orbi::ClearPolyRegion(nullptr), 0);
    Ergebnis e;
    Vereinige({}, 0.001f, e);
    EXPECT_EQ(e.r, nullptr);
    EXPECT_EQ(e.n, 0u);
}

}  // namespace polyuniontest
