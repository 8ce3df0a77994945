// Roof windows: on which surface a window's holes fit and their outlines through the roof.
#include <gtest/gtest.h>

#include <vector>

#include "kvFakeRoofs.h"
#include "kvroofclip.h"

namespace kvroofwintest {
// A flat roof at 3 over -5..5 (covering 0.3, thickness 0.2), its inside surface at 2.8.
struct FlatRoof {
    kvfakeroofs::FakeRoof roof;
    FlatRoof() {
        roof.Surface(-5, -5, 5, 5, 3, 0);
        roof.InsideSurface(-5, -5, 5, 5, 2.8f, 0);
    }
};

struct Window {
    std::vector<float> pts{-0.5f, -0.5f, 0, 0, 0.5f, -0.5f, 0, 0, 0.5f, 0.5f, 0, 0, -0.5f, 0.5f, 0, 0};
    kvwinholetyp hole{4, pts.data()};
    kvwinanglestyp angles{0, 1.5707963f, 0, 1.5707963f, 1.5707963f, 1.5707963f};
};

struct WinTest {
    kvwinholetesttyp r{};
    ~WinTest() { kvFreeGotWinHoles(1, r.lists); }
    int Run(kvfakeroofs::FakeRoof& roof, const Window& w, float x, float y) {
        void* roofs[] = {&roof, nullptr};
        const float at[2] = {x, y};
        return kvTestWinHoleRoof(roofs, 1, &w.hole, &w.angles, at, &r);
    }
};
}  // namespace kvroofwintest

TEST(kvRoofWindow, StraightRevealsShiftTheOutlineAlongTheNormal) {
    using namespace kvroofwintest;
    kvfakeroofs::UseFakeRoofs fake;
    FlatRoof f;
    f.roof.Seal();
    Window w;
    WinTest t;
    ASSERT_EQ(t.Run(f.roof, w, 1, 2), 1);
    ASSERT_EQ(t.r.found, 1);
    EXPECT_FLOAT_EQ(t.r.height, 3);
    EXPECT_FLOAT_EQ(t.r.cover, 0.3f);
    EXPECT_FLOAT_EQ(t.r.depth, 0.5f);
    const float z[4] = {3.3f, 3, 3 - 0.198f, 2.8f};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(t.r.lists[k], nullptr);
        ASSERT_EQ(t.r.lists[k][0].count, 4u);
        const float* p = t.r.lists[k][0].points;
        EXPECT_NEAR(p[0], 0.5f, 1e-5) << "list " << k;  // (-0.5, -0.5) from the window position
        EXPECT_NEAR(p[1], 1.5f, 1e-5) << "list " << k;
        EXPECT_NEAR(p[2], z[k], 1e-5) << "list " << k;
        EXPECT_EQ(p[3], 0);
    }
}

TEST(kvRoofWindow, RevealsWidenTheDeeperOutlines) {
    using namespace kvroofwintest;
    kvfakeroofs::UseFakeRoofs fake;
    FlatRoof f;
    f.roof.Seal();
    Window w;
    w.angles.upper = 0.7853982f;  // 45 degrees: the upper side moves out by the depth
    WinTest t;
    ASSERT_EQ(t.Run(f.roof, w, 0, 0), 1);
    ASSERT_EQ(t.r.found, 1);
    EXPECT_NEAR(t.r.lists[0][0].points[4 * 2 + 1], 0.5f, 1e-5);        // above the covering: as given
    EXPECT_NEAR(t.r.lists[1][0].points[4 * 2 + 1], 0.5f + 0.3f, 1e-5);  // depth of the covering
    EXPECT_NEAR(t.r.lists[3][0].points[4 * 2 + 1], 0.5f + 0.5f, 1e-5);  // down to the inside surface
    EXPECT_NEAR(t.r.lists[3][0].points[1], -0.5f, 1e-5);                // the lower side stays
}

TEST(kvRoofWindow, WhereNoWindowFits) {
    using namespace kvroofwintest;
    kvfakeroofs::UseFakeRoofs fake;
    Window w;
    // Outside every surface: the test runs, nothing found, no lists.
    {
        FlatRoof f;
        f.roof.Seal();
        WinTest t;
        ASSERT_EQ(t.Run(f.roof, w, 20, 0), 1);
        EXPECT_EQ(t.r.found, 0);
        for (auto* l : t.r.lists) EXPECT_EQ(l, nullptr);
    }
    // Over an existing opening of the surface.
    {
        FlatRoof f;
        f.roof.Opening(0.8f, -0.2f, 1.6f, 0.2f, 0, 2);
        f.roof.Seal();
        WinTest t;
        ASSERT_EQ(t.Run(f.roof, w, 1, 0), 1);
        EXPECT_EQ(t.r.found, 0);
        ASSERT_EQ(t.Run(f.roof, w, -2, 0), 1);
        EXPECT_EQ(t.r.found, 1);
    }
    // A vertical surface first: passed over, the next one holds the window.
    {
        kvfakeroofs::FakeRoof roof;
        roof.Surface(-5, -5, 5, 5, 3, 0);
        roof.surfs[0].normal[0] = 1;
        roof.surfs[0].normal[2] = 0;
        roof.Surface(-5, -5, 5, 5, 3, 0);
        roof.InsideSurface(-5, -5, 5, 5, 2.8f, 0);
        roof.Seal();
        WinTest t;
        ASSERT_EQ(t.Run(roof, w, 0, 0), 1);
        EXPECT_EQ(t.r.found, 1);
        EXPECT_EQ(t.r.outsideIndex, 1);
    }
    // No holes or no roofs: refused.
    FlatRoof f;
    f.roof.Seal();
    void* none[] = {nullptr};
    void* roofs[] = {&f.roof, nullptr};
    const float at[2] = {0, 0};
    kvwinholetesttyp r{};
    EXPECT_EQ(kvTestWinHoleRoof(none, 1, &w.hole, &w.angles, at, &r), 0);
    EXPECT_EQ(kvTestWinHoleRoof(roofs, 0, &w.hole, &w.angles, at, &r), 0);
}
