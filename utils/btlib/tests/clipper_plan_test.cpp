// The clipper on a small wall plan: the union of all walls against a rasterised estimate, and
// walls minus door openings within it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "clipper.h"
#include "clipper_test_support.h"

using cliptest::FlaggedArea;
using cliptest::InsideEvenOdd;
using cliptest::Ring;
using cliptest::Rings;

namespace {

// A rotated rectangle around (cx, cy), as the benchmark's plan generator lays walls.
Ring RectClipperplan(double cx, double cy, double length, double width, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), hl = length / 2, hw = width / 2;
    const double corners[4][2] = {{-hl, -hw}, {hl, -hw}, {hl, hw}, {-hl, hw}};
    Ring r;
    for (const auto& p : corners) r.push_back({cx + p[0] * c - p[1] * s, cy + p[0] * s + p[1] * c});
    return r;
}

// Walls of an n x n grid of 4 m rooms, 240 mm thick, every fourth turned by 0.002 rad; every
// other wall gets a 900 mm opening off its middle.
void MakePlan(int n, Rings& walls, Rings& openings) {
    const double room = 4000, thick = 240, door = 900;
    struct Wall { double cx, cy, angle; };
    std::vector<Wall> list;
    for (int row = 0; row <= n; ++row)
        for (int col = 0; col < n; ++col) list.push_back({col * room + room / 2, row * room, 0.0});
    for (int col = 0; col <= n; ++col)
        for (int row = 0; row < n; ++row) list.push_back({col * room, row * room + room / 2, std::numbers::pi / 2});
    for (size_t k = 0; k < list.size(); ++k) {
        const double a = list[k].angle + (k % 4 == 3 ? 0.002 : 0.0);
        walls.push_back(RectClipperplan(list[k].cx, list[k].cy, room + thick, thick, a));
        if (k % 2 == 0) {
            const double off = (k % 3 == 0 ? -1 : 1) * 700.0;
            openings.push_back(RectClipperplan(list[k].cx + off * std::cos(a), list[k].cy + off * std::sin(a), door, thick + 40, a));
        }
    }
}

// Union of many rings by pairwise merging, so every pass handles each vertex once.
GeoClipPolygon UnionAll(const Rings& rings) {
    std::vector<GeoClipPolygon> level;
    for (const Ring& r : rings) {
        GeoClipPolygon p{0, nullptr, nullptr};
        GeoVertexList l{static_cast<int32_t>(r.size()), const_cast<GeoClipVertex*>(r.data())};
        geo_add_contour(&p, &l, 0);
        level.push_back(p);
    }
    while (level.size() > 1) {
        std::vector<GeoClipPolygon> next;
        for (size_t i = 0; i + 1 < level.size(); i += 2) {
            geo_clip_polygons(GEO_UNION, &level[i], &level[i + 1], &level[i]);
            geo_free_clip_polygon(&level[i + 1]);
            next.push_back(level[i]);
        }
        if (level.size() % 2) next.push_back(level.back());
        level.swap(next);
    }
    return level.empty() ? GeoClipPolygon{0, nullptr, nullptr} : level[0];
}

bool InsideAny(const Rings& rings, double x, double y) {
    for (const Ring& r : rings) {
        bool in = false;
        for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
            if ((r[i].y > y) != (r[j].y > y) && x < r[i].x + (y - r[i].y) * (r[j].x - r[i].x) / (r[j].y - r[i].y)) in = !in;
        }
        if (in) return true;
    }
    return false;
}

}  // namespace

TEST(ClipPlan, UnionOfWallsMatchesARasterAndOpeningsOnlyRemoveArea) {
    Rings walls, openings;
    MakePlan(3, walls, openings);
    GeoClipPolygon unionOfWalls = UnionAll(walls);
    GeoClipPolygon unionOfOpenings = UnionAll(openings);
    GeoClipPolygon rest;
    geo_clip_polygons(GEO_DIFFERENCE, &unionOfWalls, &unionOfOpenings, &rest);

    const double step = 20;  // mm
    double rasterWalls = 0, rasterRest = 0;
    int wrongWalls = 0, wrongRest = 0, samples = 0;
    for (double y = -300 + step * 0.37; y < 12300; y += step) {
        for (double x = -300 + step * 0.61; x < 12300; x += step) {
            const bool wall = InsideAny(walls, x, y);
            const bool open = InsideAny(openings, x, y);
            rasterWalls += wall;
            rasterRest += wall && !open;
            wrongWalls += wall != InsideEvenOdd(unionOfWalls, x, y);
            wrongRest += (wall && !open) != InsideEvenOdd(rest, x, y);
            ++samples;
        }
    }
    rasterWalls *= step * step;
    rasterRest *= step * step;
    const double areaWalls = FlaggedArea(unionOfWalls), areaRest = FlaggedArea(rest);
    EXPECT_NEAR(areaWalls, rasterWalls, rasterWalls * 0.005);
    EXPECT_NEAR(areaRest, rasterRest, rasterRest * 0.005);
    EXPECT_LT(areaRest, areaWalls);
    // Unturned, the walls would cover 4 strips of 12240 x 240 mm each way, less the 16 crossings
    // counted twice; the turned walls add only slivers.
    const double straightArea = 2 * 4 * 12240.0 * 240 - 16 * 240.0 * 240;
    EXPECT_NEAR(areaWalls, straightArea, straightArea * 2e-4);
    // Each opening lies wholly on its wall, away from the crossings, and cuts it through.
    EXPECT_EQ(openings.size(), 12u);
    EXPECT_NEAR(areaRest, areaWalls - 12 * 900.0 * 240, 1.0);
    EXPECT_LE(wrongWalls, samples / 10000);
    EXPECT_LE(wrongRest, samples / 10000);
    // The rooms are holes of the wall outline.
    int holes = 0;
    for (int32_t c = 0; c < unionOfWalls.num_contours; ++c) holes += unionOfWalls.hole[c] != 0;
    EXPECT_EQ(holes, 9);
    EXPECT_EQ(unionOfWalls.num_contours, 10);

    geo_free_clip_polygon(&unionOfWalls);
    geo_free_clip_polygon(&unionOfOpenings);
    geo_free_clip_polygon(&rest);
}
