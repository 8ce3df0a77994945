// Polygon triangulation: coverage of the outline, degenerate input and the result's lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "OvUtilGfx.h"

namespace {

using Pt = OvUtil_TriPoint;

double Cross(const Pt& a, const Pt& b, const Pt& c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

double PolygonArea(const std::vector<Pt>& ring) {
    double a = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Pt& p = ring[i];
        const Pt& q = ring[(i + 1) % ring.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::fabs(a) / 2;
}

double SegmentDistance(const Pt& p, const Pt& a, const Pt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Inside by the even-odd rule, or within tolerance of the boundary.
bool InsideOrOn(const Pt& p, const std::vector<Pt>& ring, double tol = 1e-4) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        if (SegmentDistance(p, ring[j], ring[i]) < tol) return true;
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            inside = !inside;
    }
    return inside;
}

std::vector<OvUtil_Triangle> Triangulate(const std::vector<Pt>& outline, const std::vector<Pt>& extras) {
    std::vector<Pt> all = outline;
    all.insert(all.end(), extras.begin(), extras.end());
    OvUtil_Triangle* tri = nullptr;
    uint32_t count = 12345;
    EXPECT_EQ(Triangulieren(int32_t(all.size()), int32_t(outline.size()), all.data(), &tri, &count), 1);
    EXPECT_NE(tri, nullptr);
    std::vector<OvUtil_Triangle> out(tri, tri + count);
    EXPECT_EQ(FreeTriangs(&tri), 1);
    EXPECT_EQ(tri, nullptr);
    return out;
}

// What the terrain keeps: triangles whose centre lies inside the outline.
std::vector<OvUtil_Triangle> KeepInside(const std::vector<OvUtil_Triangle>& tris,
                                        const std::vector<Pt>& outline) {
    std::vector<OvUtil_Triangle> kept;
    for (const auto& t : tris) {
        const Pt c{(t.p[0].x + t.p[1].x + t.p[2].x) / 3, (t.p[0].y + t.p[1].y + t.p[2].y) / 3};
        if (InsideOrOn(c, outline, 0)) kept.push_back(t);
    }
    return kept;
}

// The triangles lie inside the outline, are counter-clockwise, add up to its area and cover
// sample points inside it exactly once.
void ExpectCovers(const std::vector<OvUtil_Triangle>& tris, const std::vector<Pt>& outline) {
    double sum = 0;
    for (const auto& t : tris) {
        const double a = Cross(t.p[0], t.p[1], t.p[2]) / 2;
        EXPECT_GE(a, -1e-6);
        sum += a;
        for (const Pt& p : t.p) EXPECT_TRUE(InsideOrOn(p, outline)) << p.x << "," << p.y;
    }
    const double area = PolygonArea(outline);
    EXPECT_NEAR(sum, area, 1e-4 * std::max(1.0, area));

    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Pt& p : outline) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    for (int i = 0; i < 23; ++i) {
        for (int j = 0; j < 23; ++j) {
            // Irrational offsets keep samples off the triangle edges.
            const Pt s{float(minX + (maxX - minX) * (i + 0.5 + 0.0137 * std::sqrt(2.0)) / 23),
                       float(minY + (maxY - minY) * (j + 0.5 + 0.0113 * std::sqrt(3.0)) / 23)};
            if (!InsideOrOn(s, outline, 0) || InsideOrOn(s, outline, 1e-3) != InsideOrOn(s, outline, 0))
                continue;
            bool boundary = false;
            for (size_t k = 0; k < outline.size(); ++k)
                boundary |= SegmentDistance(s, outline[k], outline[(k + 1) % outline.size()]) < 1e-3;
            if (boundary) continue;
            int hits = 0;
            for (const auto& t : tris)
                if (Cross(t.p[0], t.p[1], s) > 0 && Cross(t.p[1], t.p[2], s) > 0 &&
                    Cross(t.p[2], t.p[0], s) > 0)
                    ++hits;
            EXPECT_EQ(hits, 1) << "sample " << s.x << "," << s.y;
        }
    }
}

TEST(Triangulieren, SquareGivesTwoCounterClockwiseTriangles) {
    const std::vector<Pt> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto tris = Triangulate(square, {});
    ASSERT_EQ(tris.size(), 2u);
    for (const auto& t : tris) EXPECT_GT(Cross(t.p[0], t.p[1], t.p[2]), 0);
    ExpectCovers(tris, square);
}

TEST(Triangulieren, CoversOutlinesOnDegenerateInput) {
    struct Case { const char* name; std::vector<Pt> outline; std::vector<Pt> extras; };
    std::vector<Pt> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back({float(i), float(j)});
    std::vector<Pt> dodecagon;
    for (int k = 0; k < 12; ++k)
        dodecagon.push_back({float(50 * std::cos(k * 3.14159265358979323846 / 6)), float(50 * std::sin(k * 3.14159265358979323846 / 6))});
    const Case cases[] = {
        {"collinear outline corners", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {1.5f, 2}, {0, 2}}, {}},
        {"duplicate outline corners", {{0, 0}, {0, 0}, {4, 0}, {4, 3}, {4, 3}, {0, 3}}, {}},
        {"extra points duplicated and on edges",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {{2, 2}, {2, 2}, {2.000001f, 2}, {2, 0}, {4, 1}, {1, 1}, {3, 3}, {0, 4}}},
        {"collinear extra points on the diagonal", {{0, 0}, {5, 0}, {5, 5}, {0, 5}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"grid of collinear rows", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, grid},
        {"corners not on the extent", dodecagon, {{0, 0}, {10, 5}, {-20, -7}}},
        {"far from the origin", {{1e5f, 2e5f}, {1e5f + 64, 2e5f}, {1e5f + 64, 2e5f + 32}, {1e5f, 2e5f + 32}},
         {{1e5f + 16, 2e5f + 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCovers(KeepInside(Triangulate(c.outline, c.extras), c.outline), c.outline);
    }
}

TEST(Triangulieren, ConcaveOutlinesCoveredAfterTheCallersFilter) {
    const std::vector<Pt> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto tris = Triangulate(ell, {{0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 1.5f}});
    const auto kept = KeepInside(tris, ell);
    EXPECT_LT(kept.size(), tris.size()) << "the notch is triangulated too";
    ExpectCovers(kept, ell);

    // A star and a comb, with points close to their outlines and on them.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Pt> star, starPoints;
    for (int k = 0; k < 24; ++k) {
        const double r = (k % 2 ? 40 : 100), t = k * 3.14159265358979323846 / 12;
        star.push_back({float(r * std::cos(t)), float(r * std::sin(t))});
    }
    for (int i = 0; i < 400; ++i) {
        const Pt p{100 * u(rng), 100 * u(rng)};
        if (InsideOrOn(p, star, 0)) starPoints.push_back(p);
    }
    for (size_t k = 0; k < star.size(); k += 3) {  // on the outline and just inside it
        const Pt& a = star[k];
        const Pt& b = star[(k + 1) % star.size()];
        starPoints.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        starPoints.push_back({0.99f * (a.x + b.x) / 2, 0.99f * (a.y + b.y) / 2});
    }
    ExpectCovers(KeepInside(Triangulate(star, starPoints), star), star);

    std::vector<Pt> comb{{0, 0}, {90, 0}, {90, 60}};
    for (int t = 8; t >= 0; --t) {
        comb.push_back({float(10 * t + 8), 60});
        comb.push_back({float(10 * t + 8), 10});
        comb.push_back({float(10 * t + 2), 10});
        comb.push_back({float(10 * t + 2), 60});
    }
    comb.push_back({0, 60});
    std::vector<Pt> combPoints;
    for (int t = 0; t < 9; ++t)
        for (int y = 12; y < 60; y += 7) combPoints.push_back({float(10 * t + 5), float(y)});
    ExpectCovers(KeepInside(Triangulate(comb, combPoints), comb), comb);
}

TEST(Triangulieren, CloseDuplicateIsInsertedOnce) {
    const std::vector<Pt> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const auto once = Triangulate(square, {{1, 1}});
    const auto twice = Triangulate(square, {{1, 1}, {1.000005f, 0.999995f}});
    EXPECT_EQ(once.size(), twice.size());
    for (const auto& t : twice)
        for (const Pt& p : t.p) EXPECT_FALSE(p.x == 1.000005f && p.y == 0.999995f);
}

TEST(Triangulieren, PointOnAnEdgeSplitsIt) {
    const std::vector<Pt> tri{{0, 0}, {4, 0}, {0, 4}};
    const auto tris = KeepInside(Triangulate(tri, {{2, 1e-7f}}), tri);
    auto isCorner = [](const Pt& p, float x, float y) { return p.x == x && p.y == y; };
    for (const auto& t : tris) {
        bool left = false, right = false;
        for (const Pt& p : t.p) {
            left |= isCorner(p, 0, 0);
            right |= isCorner(p, 4, 0);
        }
        EXPECT_FALSE(left && right) << "the sliver over the split edge";
    }
    ExpectCovers(tris, tri);
}

TEST(Triangulieren, DegenerateCountsAndExtentsReturn) {
    const std::vector<Pt> pts{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case { const char* name; int32_t total; int32_t outline; std::vector<Pt> points; };
    const Case cases[] = {
        {"total below outline", 3, 4, pts},
        {"fewer than three", 2, 2, pts},
        {"zero width", 3, 3, {{1, 0}, {1, 5}, {1, 9}}},
        {"zero height", 4, 3, {{0, 2}, {5, 2}, {9, 2}, {4, 4}}},
        {"all one point", 4, 4, {{3, 3}, {3, 3}, {3, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OvUtil_Triangle* tri = nullptr;
        uint32_t count = 99;
        EXPECT_EQ(Triangulieren(c.total, c.outline, c.points.data(), &tri, &count), 1);
        EXPECT_EQ(count, 0u);
        FreeTriangs(&tri);
    }
    OvUtil_Triangle* none = nullptr;
    EXPECT_EQ(FreeTriangs(&none), 1);
}

TEST(Triangulieren, OddInputTerminates) {
    // A flat diagonal outline and extra points far outside the bounding triangle.
    const auto flat = Triangulate({{0, 0}, {1, 1}, {2, 2}}, {});
    double sum = 0;
    for (const auto& t : flat) sum += Cross(t.p[0], t.p[1], t.p[2]);
    EXPECT_NEAR(sum, 0, 1e-5);
    Triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{100, 100}, {-50, 3}, {0.5f, 0.5f}, {1e9f, -1e9f}});
}

TEST(Triangulieren, ManyRandomPointsStayFastAndCovered) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> u(0.0f, 1000.0f);
    const std::vector<Pt> outline{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    std::vector<Pt> extras(5000);
    for (Pt& p : extras) p = {u(rng), u(rng)};
    const auto start = std::chrono::steady_clock::now();
    const auto tris = Triangulate(outline, extras);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_GT(tris.size(), 9000u);
    ExpectCovers(KeepInside(tris, outline), outline);

    // A long outline (a wavy ring of 3000 corners) with points close to it.
    std::vector<Pt> ring, inner;
    for (int k = 0; k < 3000; ++k) {
        const double t = k * 2 * 3.14159265358979323846 / 3000;
        const double r = 500 + 20 * std::sin(37 * t);
        ring.push_back({float(r * std::cos(t)), float(r * std::sin(t))});
        if (k % 2 == 0) inner.push_back({float((r - 3) * std::cos(t)), float((r - 3) * std::sin(t))});
    }
    const auto ringStart = std::chrono::steady_clock::now();
    const auto ringAll = Triangulate(ring, inner);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - ringStart).count(), 2.0);
    const auto ringTris = KeepInside(ringAll, ring);
    ExpectCovers(ringTris, ring);
}

}  // namespace
