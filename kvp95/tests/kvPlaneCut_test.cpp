// Sections: a plane through a cube, through walls around a hole and across a single face.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvClipTestUtil.h"
#include "kvTestObjects.h"
#include "kvplanecut.h"

namespace kvplanecuttest {
// A vertical wall quad between two plan points, 0 to 1 high.
std::vector<float> Wall(float x0, float y0, float x1, float y1) {
    return {x0, y0, 0, x1, y1, 0, x1, y1, 1, x0, y0, 1};
}

struct Cut {
    int32_t polys = -1, lines = -1;
    kvcutpoltyp* r = nullptr;
    ~Cut() { FreeGotIntersectionPols(&r); }
};
}  // namespace kvplanecuttest

TEST(kvPlaneCut, ThroughACube) {
    using namespace kvplanecuttest;
    kvobjtyp* cube = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, Identity(), &i), 1);
    const float up[3] = {0, 0, 1};
    Cut miss;
    ASSERT_EQ(GetIObjIntersectionPols(up, 5, i, &miss.polys, &miss.lines, &miss.r), 1);
    EXPECT_EQ(miss.polys, 0);
    EXPECT_EQ(miss.lines, 0);
    EXPECT_EQ(miss.r, nullptr);
    // Halfway up: one closed square; the points on the faces' diagonals are thinned away.
    Cut c;
    ASSERT_EQ(GetIObjIntersectionPols(up, 0.5f, i, &c.polys, &c.lines, &c.r), 1);
    ASSERT_EQ(c.polys, 1);
    EXPECT_EQ(c.lines, 0);
    ASSERT_EQ(c.r[0].count, 1);
    ASSERT_EQ(c.r[0].counts[0], 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(c.r[0].conturs[0][k].z, 0.5f, 1e-5);
        EXPECT_EQ(c.r[0].conturs[0][k].flag, 0);
    }
    // Along a face's edge plane the triangles touching it give no segments.
    Cut edge;
    ASSERT_EQ(GetIObjIntersectionPols(up, 1, i, &edge.polys, &edge.lines, &edge.r), 1);
    EXPECT_EQ(edge.polys, 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&cube);
}

TEST(kvPlaneCut, WallsAroundAHoleAndASingleFace) {
    using namespace kvplanecuttest;
    std::vector<kvcliptest::Poly> walls;
    const float outer[5][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    const float inner[5][2] = {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        walls.emplace_back(std::vector<std::vector<float>>{Wall(outer[k][0], outer[k][1], outer[k + 1][0], outer[k + 1][1])}, 3);
        walls.emplace_back(std::vector<std::vector<float>>{Wall(inner[k][0], inner[k][1], inner[k + 1][0], inner[k + 1][1])}, 3);
    }
    std::vector<kvpolholtyp> recs;
    for (const auto& w : walls) recs.push_back(w.rec);
    std::vector<int32_t> flags(recs.size(), 1);
    const float up[3] = {0, 0, 1};
    Cut c;
    ASSERT_EQ(GetPolHolIntersectionPols(up, 0.5f, static_cast<int32_t>(recs.size()), recs.data(), flags.data(),
                                        &c.polys, &c.lines, &c.r), 1);
    ASSERT_EQ(c.polys, 1);
    EXPECT_EQ(c.lines, 0);
    ASSERT_EQ(c.r[0].count, 2);  // the outer loop and the hole's
    EXPECT_EQ(c.r[0].counts[0], 4);
    EXPECT_EQ(c.r[0].counts[1], 4);
    EXPECT_NEAR(std::fabs(kvcliptest::Area(&c.r[0].conturs[0][0].x, 4, 4)), 16, 1e-3);
    EXPECT_NEAR(std::fabs(kvcliptest::Area(&c.r[0].conturs[1][0].x, 4, 4)), 4, 1e-3);
    EXPECT_EQ(c.r[0].conturs[0][0].flag, 1);
    // One face cut across: an open polyline, counted among the polygons and the lines.
    Cut one;
    ASSERT_EQ(GetPolHolIntersectionPols(up, 0.5f, 1, recs.data(), flags.data(), &one.polys, &one.lines, &one.r), 1);
    EXPECT_EQ(one.polys, 1);
    EXPECT_EQ(one.lines, 1);
    ASSERT_EQ(one.r[0].counts[0], 2);
    kvcutpoltyp* none = nullptr;
    EXPECT_EQ(FreeGotIntersectionPols(&none), 1);
}
