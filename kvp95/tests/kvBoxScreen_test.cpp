// Boxes under the drawing's matrices: planes that cut them, boxes that meet, and screen
// rectangles, also of a box reaching behind the eye.
#include <gtest/gtest.h>

#include "kvTestObjects.h"
#include "kvcollide.h"
#include "kvdraw.h"

namespace kvboxscreentest {

TEST(BoxHelpers, PlanesAndOverlaps) {
    const float plane[4] = {0, 0, 1, -1};  // keeps z >= 1
    const struct { float box[6]; int crosses; } cases[] = {
        {{0, 0, 0, 1, 1, 0.5f}, 0},  // wholly below
        {{0, 0, 0, 1, 1, 1}, 1},     // corners on the plane count as its positive side
        {{0, 0, 2, 1, 1, 3}, 0},     // wholly above
    };
    for (const auto& c : cases) EXPECT_EQ(kvBoxCrossesPlane(c.box, Identity(), plane), c.crosses);
    const float a[6] = {0, 0, 0, 1, 1, 1}, touching[6] = {1, 0, 0, 2, 1, 1}, apart[6] = {1.1f, 0, 0, 2, 1, 1};
    EXPECT_EQ(kvBoxesOverlap(a, touching), 1);
    EXPECT_EQ(kvBoxesOverlap(a, apart), 0);
    float c[8][4];
    kvBoxCornersToClip(a, Identity(), c);
    EXPECT_FLOAT_EQ(c[3][0], 1);  // x and y at their maximum, z at its minimum
    EXPECT_FLOAT_EQ(c[3][1], 1);
    EXPECT_FLOAT_EQ(c[3][2], 0);
    EXPECT_FLOAT_EQ(c[4][2], 1);
}

TEST(BoxHelpers, ScreenRectangleOfABoxPartlyBehindTheEye) {
    kvworldtyp w = TestCamera(false);
    ASSERT_EQ(kvSetWorld(&w), 1);
    // In front: both forms agree on a rectangle around the centre of the 200 x 100 view.
    const float front[6] = {-0.5f, -1, -0.5f, 0.5f, 1, 0.5f};
    recttyp plain{}, clipped{};
    ASSERT_EQ(kvBoxScreenRect(front, w.wcToNpc, &w, &plain), 1);
    ASSERT_EQ(kvBoxScreenRectClipped(front, w.wcToNpc, &w, &clipped), 1);
    EXPECT_EQ(plain.x, clipped.x);
    EXPECT_EQ(plain.w, clipped.w);
    EXPECT_GT(plain.w, 0);
    EXPECT_LT(plain.w, 200);
    // From behind the eye to beyond it: the part in front of the eye fills the view.
    const float through[6] = {-0.5f, -12, -0.5f, 0.5f, 0, 0.5f};
    ASSERT_EQ(kvBoxScreenRectClipped(through, w.wcToNpc, &w, &clipped), 1);
    EXPECT_EQ(clipped.x, 0);
    EXPECT_EQ(clipped.y, 0);
    EXPECT_EQ(clipped.w, 200);
    EXPECT_EQ(clipped.h, 100);
    // Wholly behind the eye: nothing.
    const float behind[6] = {-0.5f, -14, -0.5f, 0.5f, -12, 0.5f};
    ASSERT_EQ(kvBoxScreenRectClipped(behind, w.wcToNpc, &w, &clipped), 1);
    EXPECT_EQ(clipped.w, 0);
    EXPECT_EQ(clipped.h, 0);
}

}  // namespace kvboxscreentest
