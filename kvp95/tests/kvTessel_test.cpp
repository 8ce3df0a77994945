// The tessellator: outlines with holes, repeated points, crossing holes, winding, stars.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "kvtessel.h"

namespace {

using Pts = std::vector<kvtesselpnttyp>;

Pts SquareTessel(float x0, float y0, float x1, float y1, uint32_t tag0, bool ccw = true) {
    Pts p{{x0, y0, 0, tag0}, {x1, y0, 0, tag0 + 1}, {x1, y1, 0, tag0 + 2}, {x0, y1, 0, tag0 + 3}};
    if (!ccw) std::swap(p[1], p[3]);
    return p;
}

struct Tess {
    int result = -1;
    std::vector<kvtesseloutpnt2typ> pts;
    std::vector<kvtesseltrityp> tris;

    double Area(const std::vector<Pts>& contours) const {
        // Positions of output points: input points by tag, crossing points by their edge.
        auto at = [&](const kvtesseloutpnt2typ& p, double* x, double* y) {
            auto find = [&](uint32_t tag, double* px, double* py) {
                for (const Pts& c : contours)
                    for (const kvtesselpnttyp& q : c)
                        if (q.tag == tag) {
                            *px = q.x;
                            *py = q.y;
                            return;
                        }
            };
            if (p.tag) {
                find(p.tag, x, y);
                return;
            }
            double ax = 0, ay = 0, bx = 0, by = 0;
            find(p.tagA, &ax, &ay);
            find(p.tagB, &bx, &by);
            *x = ax + (bx - ax) * p.t;
            *y = ay + (by - ay) * p.t;
        };
        double sum = 0;
        for (const kvtesseltrityp& t : tris) {
            double x[3], y[3];
            for (int j = 0; j < 3; ++j) at(pts[t.p[j]], &x[j], &y[j]);
            sum += ((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) / 2;
        }
        return sum;
    }
};

Tess Tessellate(const std::vector<Pts>& contours, bool axes = true) {
    const vct3 ax{1, 0, 0}, ay{0, 1, 0};
    Tess t;
    if (!BeginPolygon(static_cast<uint32_t>(contours[0].size()), axes ? &ax : nullptr,
                      axes ? &ay : nullptr, contours[0].data())) {
        t.result = -2;
        return t;
    }
    for (size_t h = 1; h < contours.size(); ++h)
        EXPECT_EQ(AddHolePolygon(static_cast<uint32_t>(contours[h].size()), contours[h].data()), 1);
    uint32_t np = 0, nt = 0;
    kvtesseloutpnt2typ* p = nullptr;
    kvtesseltrityp* tr = nullptr;
    t.result = EndPolygon2(&np, &p, &nt, &tr);
    t.pts.assign(p, p + np);
    t.tris.assign(tr, tr + nt);
    EXPECT_EQ(DeallocateTesselPntsAndTris2(&p, &tr), 1);
    EXPECT_EQ(p, nullptr);
    return t;
}

TEST(kvTessel, SquareWithSquareHole) {
    const std::vector<Pts> in{SquareTessel(0, 0, 4, 4, 1), SquareTessel(1, 1, 3, 3, 11, false)};
    const Tess t = Tessellate(in);
    ASSERT_EQ(t.result, 1);
    EXPECT_EQ(t.tris.size(), 8u);
    ASSERT_EQ(t.pts.size(), 8u);
    const uint32_t tags[8] = {1, 2, 3, 4, 11, 14, 13, 12};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.pts[i].tag, tags[i]);
        EXPECT_EQ(t.pts[i].contour, i < 4 ? 0u : 1u);
    }
    EXPECT_NEAR(t.Area(in), 12, 1e-9);
    // Every outline and hole edge is a border edge exactly once, no inner edge is.
    std::multiset<std::pair<uint32_t, uint32_t>> border;
    for (const kvtesseltrityp& tr : t.tris)
        for (int j = 0; j < 3; ++j)
            if (tr.border[j]) border.insert({t.pts[tr.p[j]].tag, t.pts[tr.p[(j + 1) % 3]].tag});
    EXPECT_EQ(border.size(), 8u);
    for (auto e : {std::make_pair(1u, 2u), {2u, 3u}, {3u, 4u}, {4u, 1u}, {11u, 14u}, {14u, 13u},
                   {13u, 12u}, {12u, 11u}})
        EXPECT_EQ(border.count(e), 1u) << e.first << "-" << e.second;
}

TEST(kvTessel, RepeatedPointsAreOneVertex) {
    Pts p = SquareTessel(0, 0, 2, 1, 1);
    p.push_back({0, 0.0004f, 0, 9});     // closing point next to the first
    p.insert(p.begin() + 2, {2.0003f, 0, 0, 8});
    const Tess t = Tessellate({p});
    ASSERT_EQ(t.result, 1);
    EXPECT_EQ(t.pts.size(), 4u);
    EXPECT_EQ(t.tris.size(), 2u);
    for (const kvtesseloutpnt2typ& q : t.pts) {
        EXPECT_NE(q.tag, 9u);
        EXPECT_NE(q.tag, 8u);
    }
}

TEST(kvTessel, OverlappingHolesAddCrossingPoints) {
    const std::vector<Pts> in{SquareTessel(0, 0, 10, 10, 1), SquareTessel(2, 2, 5, 5, 11, false),
                              SquareTessel(4, 3, 7, 4, 21, false)};
    const Tess t = Tessellate(in);
    ASSERT_EQ(t.result, 1);
    int crossings = 0;
    for (const kvtesseloutpnt2typ& q : t.pts) {
        if (q.tag) continue;
        ++crossings;
        EXPECT_GT(q.t, 0);
        EXPECT_LT(q.t, 1);
        EXPECT_GE(q.tagA, 11u);
        EXPECT_LE(q.tagB, 14u);
        EXPECT_EQ(q.contour, 2u);
    }
    EXPECT_EQ(crossings, 2);
    // The outline minus the union of both holes: 100 - 9 - 3 + 1.
    EXPECT_NEAR(t.Area(in), 89, 1e-4);
}

TEST(kvTessel, TrianglesFollowTheOutlinesWinding) {
    for (bool ccw : {true, false}) {
        const std::vector<Pts> in{SquareTessel(0, 0, 3, 2, 1, ccw)};
        const Tess t = Tessellate(in);
        ASSERT_EQ(t.result, 1);
        EXPECT_NEAR(t.Area(in), ccw ? 6 : -6, 1e-9);
    }
    // Without axes the plane comes from the points; a tilted L-shape still sums to its area.
    const std::vector<Pts> tilted{{{0, 0, 0, 1}, {2, 0, 2, 2}, {2, 1, 2, 3}, {1, 1, 1, 4},
                                   {1, 2, 1, 5}, {0, 2, 0, 6}}};
    const Tess t = Tessellate(tilted, false);
    ASSERT_EQ(t.result, 1);
    EXPECT_EQ(t.tris.size(), 4u);
}

TEST(kvTessel, DegenerateInput) {
    const Pts line{{0, 0, 0, 1}, {1, 1, 0, 2}, {2, 2, 0, 3}};
    EXPECT_EQ(Tessellate({line}, false).result, -2);   // no plane from collinear points
    EXPECT_EQ(Tessellate({line}, true).result, 0);      // no triangle
    const vct3 ax{1, 0, 0}, ay{0, 1, 0};
    ASSERT_EQ(BeginPolygon(0, &ax, &ay, nullptr), 1);
    uint32_t np = 7, nt = 7;
    kvtesseloutpnttyp* p = nullptr;
    kvtesseltrityp* tr = nullptr;
    EXPECT_EQ(EndPolygon(&np, &p, &nt, &tr), 1);
    EXPECT_EQ(np, 0u);
    EXPECT_EQ(nt, 0u);
    EXPECT_EQ(EndPolygon(&np, &p, &nt, &tr), 0);   // nothing open any more
    EXPECT_EQ(AddHolePolygon(3, line.data()), 0);
}

TEST(kvTessel, SharpFourPointedStarLosesItsCentre) {
    // Tips at distance 4, inner points at distance 0.3: tips are sharper than 10 degrees.
    Pts star;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 0.7853981633974483, r = (i % 2) ? 0.3 : 4;
        star.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), 0,
                        static_cast<uint32_t>(i + 1)});
    }
    const Tess t = Tessellate({star});
    ASSERT_EQ(t.result, 1);
    for (const kvtesseltrityp& tr : t.tris) {
        int inner = 0;
        for (int j = 0; j < 3; ++j) inner += t.pts[tr.p[j]].tag % 2 == 0;
        EXPECT_LT(inner, 3);
    }
    // Only the four tips remain: each tip triangle is (tip, inner, inner).
    EXPECT_EQ(t.tris.size(), 4u);
}

TEST(kvTessel, InputArrays) {
    kvtesselpnttyp* p = nullptr;
    ASSERT_EQ(AllocateTesselPol(5, &p), 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[4].tag, 0u);
    EXPECT_EQ(DeallocateTesselPol(&p), 1);
    EXPECT_EQ(p, nullptr);
}

}  // namespace
