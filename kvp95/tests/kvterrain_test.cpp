// Terrain heights: known heights at the points, planes reproduced, continuity, independence.
#include "kvterrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

float HeightAt(kvterraintyp* t, float x, float y) {
    float p[3] = {x, y, -99};
    EXPECT_EQ(kvGetTerrainHeight(t, p), 1);
    return p[2];
}

// A small surveyed plot: irregular points with irregular heights.
const std::vector<float> kPlot = {
    0, 0, 1.0f,    10, 0, 2.5f,   10, 10, 0.5f,  0, 10, 3.0f,  4, 3, 5.0f,
    7, 6, 1.5f,    2, 8, 2.0f,    5, 5, 4.0f,    8, 2, 0.0f,   3, 6, 3.5f,
};

TEST(KvTerrain, NeedsMoreThanThreePoints) {
    const float three[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    kvterraintyp* t = nullptr;
    EXPECT_EQ(kvDefineTerrain(3, three, &t), 0);
    ASSERT_NE(t, nullptr);  // the record stays for the caller to free
    EXPECT_EQ(HeightAt(t, 0.5f, 0.5f), 0);  // not built: height 0, success
    kvFreeTerrain(&t);
    EXPECT_EQ(t, nullptr);
    const float four[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    EXPECT_EQ(kvDefineTerrain(4, four, &t), 1);
    for (float x : {0.1f, 0.5f, 0.9f})
        for (float y : {0.2f, 0.5f, 0.7f}) EXPECT_EQ(HeightAt(t, x, y), 0);
    kvFreeTerrain(&t);
    EXPECT_EQ(kvFreeTerrain(&t), 1);
}

TEST(KvTerrain, ReproducesHeightsAtThePoints) {
    kvterraintyp* t = nullptr;
    ASSERT_EQ(kvDefineTerrain(static_cast<int32_t>(kPlot.size() / 3), kPlot.data(), &t), 1);
    for (size_t i = 0; i < kPlot.size(); i += 3) {
        SCOPED_TRACE(i / 3);
        EXPECT_NEAR(HeightAt(t, kPlot[i], kPlot[i + 1]), kPlot[i + 2], 1e-3);
    }
    kvFreeTerrain(&t);
}

TEST(KvTerrain, ContinuousBetweenThePoints) {
    kvterraintyp* t = nullptr;
    ASSERT_EQ(kvDefineTerrain(static_cast<int32_t>(kPlot.size() / 3), kPlot.data(), &t), 1);
    // Walk lines across the plot in small steps: neighbouring heights differ little, and
    // every height lies within the range of the data.
    const float step = 0.01f;
    for (float y : {1.3f, 5.0f, 7.77f}) {
        float prev = HeightAt(t, 0.5f, y);
        for (float x = 0.5f + step; x < 9.5f; x += step) {
            const float h = HeightAt(t, x, y);
            EXPECT_LT(std::fabs(h - prev), 0.1f) << "at x " << x << " y " << y;
            EXPECT_GE(h, -0.01f);
            EXPECT_LE(h, 5.01f);
            prev = h;
        }
    }
    // Same data and query, same height.
    kvterraintyp* again = nullptr;
    ASSERT_EQ(kvDefineTerrain(static_cast<int32_t>(kPlot.size() / 3), kPlot.data(), &again), 1);
    EXPECT_EQ(HeightAt(t, 3.3f, 4.4f), HeightAt(again, 3.3f, 4.4f));
    kvFreeTerrain(&again);
    kvFreeTerrain(&t);
}

TEST(KvTerrain, PlanesAreReproducedInsideAndOutside) {
    std::vector<float> pts;
    for (float x : {0.0f, 3.0f, 7.0f, 10.0f})
        for (float y : {0.0f, 4.0f, 10.0f}) {
            pts.insert(pts.end(), {x, y, 2 + 0.5f * x - 0.25f * y});
        }
    pts.insert(pts.end(), {5.5f, 6.5f, 2 + 0.5f * 5.5f - 0.25f * 6.5f});
    kvterraintyp* t = nullptr;
    ASSERT_EQ(kvDefineTerrain(static_cast<int32_t>(pts.size() / 3), pts.data(), &t), 1);
    for (float x : {1.0f, 4.5f, 6.2f, 9.9f, -5.0f, 20.0f})
        for (float y : {0.5f, 5.0f, 9.0f, -3.0f, 15.0f}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_NEAR(HeightAt(t, x, y), 2 + 0.5f * x - 0.25f * y, 2e-3);
        }
    kvFreeTerrain(&t);
}

TEST(KvTerrain, TwoTerrainsAnswerIndependently) {
    const float flat[12] = {0, 0, 1, 10, 0, 1, 0, 10, 1, 10, 10, 1};
    const float high[12] = {0, 0, 7, 10, 0, 7, 0, 10, 7, 10, 10, 7};
    kvterraintyp *a = nullptr, *b = nullptr;
    ASSERT_EQ(kvDefineTerrain(4, flat, &a), 1);
    ASSERT_EQ(kvDefineTerrain(4, high, &b), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(HeightAt(a, 5, 5), 1, 1e-4);
        EXPECT_NEAR(HeightAt(b, 5, 5), 7, 1e-4);
    }
    kvFreeTerrain(&a);
    EXPECT_NEAR(HeightAt(b, 2, 3), 7, 1e-4);
    kvFreeTerrain(&b);
}

}  // namespace
