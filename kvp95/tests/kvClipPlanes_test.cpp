// Clipping helpers: the segment step of both registers, cutting a segment by the view volume
// and the additional planes, rays against the planes, and faces against the planes.
#include <gtest/gtest.h>

#include "kvTestObjects.h"
#include "kvlinedraw.h"

namespace kvclipplanestest {
void Set(kvclipsegtyp* r, std::initializer_list<float> p0, std::initializer_list<float> p1) {
    std::copy(p0.begin(), p0.end(), r->p0);
    std::copy(p1.begin(), p1.end(), r->p1);
}
}  // namespace kvclipplanestest

TEST(kvClipPlanes, SegmentStepsOfBothRegisters) {
    using namespace kvclipplanestest;
    struct Case {
        float a, b;
        int result;
        float p0x, p1x;  // x of the ends afterwards, segment from x 0 to x 4
    };
    const Case cases[] = {
        {0, 0, 0, 0, 4},     // nothing kept, nothing moved
        {1, -1, 1, 0, 2},    // P1 to the midpoint
        {-1, 3, 1, 1, 4},    // P0 a quarter along
        {2, 2, 1, 0, 4},     // wholly kept
    };
    for (auto step : {kvClipSegStep, kvWireClipSegStep}) {
        kvclipsegtyp* r = step == kvClipSegStep ? kvClipSegRegister() : kvWireClipSegRegister();
        for (const Case& c : cases) {
            Set(r, {0, 0, 0, 1}, {4, 2, 0, 1});
            EXPECT_EQ(step(c.a, c.b), c.result);
            EXPECT_FLOAT_EQ(r->p0[0], c.p0x);
            EXPECT_FLOAT_EQ(r->p1[0], c.p1x);
        }
    }
    // A segment leaving the view volume through x = w stops there; one beyond y < 0 is gone.
    kvclipsegtyp* r = kvClipSegRegister();
    Set(r, {0.5f, 0.5f, 0.5f, 1}, {1.5f, 0.5f, 0.5f, 1});
    ASSERT_EQ(kvClipSegToPlanes(r, kvClipSegStep, 0), 1);
    EXPECT_FLOAT_EQ(r->p1[0], 1);
    Set(r, {0.5f, -0.5f, 0.5f, 1}, {0.7f, -0.1f, 0.5f, 1});
    EXPECT_EQ(kvClipSegToPlanes(r, kvClipSegStep, 0), 0);
}

TEST(kvClipPlanes, RaysAndFacesAgainstTheAdditionalPlanes) {
    // A normal of length 2 is normalised; d is kept: z >= 1 is kept.
    const vct3 n = {0, 0, 2};
    void* plane = nullptr;
    ASSERT_EQ(DefineAdditionalClippingPlane(&n, 1, &plane), 1);
    float t = -1;
    int leaving = -1;
    const vct3 o = {0, 0, 5}, down = {0, 0, -1}, up = {0, 0, 1}, along = {1, 0, 0};
    ASSERT_EQ(kvRayToClipPlanes(&o, &down, &t, &leaving), 1);
    EXPECT_FLOAT_EQ(t, 4);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(kvRayToClipPlanes(&o, &up, &t, &leaving), 0);  // the plane lies behind
    EXPECT_EQ(t, 0);
    EXPECT_EQ(kvRayToClipPlanes(&o, &along, &t, nullptr), 0);  // parallel
    const vct3 below = {0, 0, -3};
    ASSERT_EQ(kvRayToClipPlanes(&below, &up, &t, &leaving), 1);
    EXPECT_EQ(leaving, 0);

    // Faces of an instance under an identity projection: against the plane only.
    kvobjtyp* obj = MakeRawObj({{{0.2f, 0.2f, 0.2f}}, {{0.8f, 0.2f, 0.2f}}, {{0.5f, 0.8f, 0.2f}},
                                {{0.2f, 0.2f, 0.5f}}, {{0.8f, 0.2f, 0.5f}}, {{0.5f, 0.8f, 0.9f}}},
                               {Tri(0, 1, 2), Tri(3, 4, 5)});
    kviobjtyp inst{};
    inst.obj = obj;
    for (int i = 0; i < 4; ++i) inst.mcToNpc[i][i] = 1;
    kvmat44 id{};
    for (int i = 0; i < 4; ++i) id[i][i] = 1;
    kvPlanesToNPC(id);
    // Plane z >= 1 scaled into NPC by the identity: both faces lie below it, wholly outside.
    uint32_t crossed = 0;
    EXPECT_EQ(kvClassifyFace(&obj->areas[0], &inst, 0x10000, &crossed), 1);
    // Without the plane's bit in the object's word only the view volume counts: inside.
    EXPECT_EQ(kvClassifyFace(&obj->areas[0], &inst, 0, &crossed), 0);
    EXPECT_EQ(crossed, 0u);
    EXPECT_FLOAT_EQ(kvClipFaceNPC()[2][1], 0.8f);
    ASSERT_EQ(DeleteAdditionalClippingPlane(&plane), 1);
    // A plane at z >= 0.6 cuts the second face: crossing.
    const vct3 z = {0, 0, 1};
    ASSERT_EQ(DefineAdditionalClippingPlane(&z, 0.6f, &plane), 1);
    kvPlanesToNPC(id);
    EXPECT_EQ(kvClassifyFace(&obj->areas[1], &inst, 0x10000, &crossed), 2);
    EXPECT_EQ(crossed, 0x10000u);
    // A face reaching past x = w crosses the view volume.
    obj->pnts[4].p.x = 1.5f;
    EXPECT_EQ(kvClassifyFace(&obj->areas[1], &inst, 0, &crossed), 2);
    EXPECT_EQ(crossed, 0x100u);
    ASSERT_EQ(DeleteAdditionalClippingPlane(&plane), 1);
    kvDelObj(&obj);
}
