// Lights the application adds, changes and reads back through the light-source exports.
#include <gtest/gtest.h>

#include "kvTestObjects.h"
#include "kvcore.h"

namespace {
constexpr float kEps = 1e-6f;

void ExpectVec(const vct3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, kEps);
    EXPECT_NEAR(v.y, y, kEps);
    EXPECT_NEAR(v.z, z, kEps);
}
}  // namespace

TEST(LightSources, AddedDirectionalLightKeepsTheNormalisedDirectionAndDefaults) {
    const vct3 dir{0, 0, -2}, col{0.5f, 0.25f, 1};
    lstyp* ls = nullptr;
    ASSERT_EQ(kvAddLs(0, &dir, &col, 1, &ls), 1);
    ASSERT_NE(ls, nullptr);
    EXPECT_EQ(ls->on, 1);
    EXPECT_EQ(ls->creatorValue, 4);  // light-map samples
    EXPECT_FLOAT_EQ(ls->softRadius, 0.05f);
    EXPECT_EQ(ls->softFlag, 1);
    EXPECT_EQ(ls->owner, nullptr);
    ExpectVec(ls->pos, 0, 0, 1);  // stored towards the light

    int kind = -1, shadow = -1;
    vct3 got{}, gotCol{};
    ASSERT_EQ(kvGetLs(ls, &kind, &got, &gotCol, &shadow), 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(shadow, 1);
    ExpectVec(got, 0, 0, -1);
    ExpectVec(gotCol, 0.5f, 0.25f, 1);
    EXPECT_EQ(kvDeleteLs(&ls), 1);
    EXPECT_EQ(ls, nullptr);
}

TEST(LightSources, ChangeKeepsTheKindAndNegatesOnlyDirections) {
    const vct3 pos{1, 2, 3}, dir{3, 0, 0}, col{1, 1, 1}, red{1, 0, 0};
    lstyp* point = nullptr;
    lstyp* sun = nullptr;
    ASSERT_EQ(kvAddLs(1, &pos, &col, 0, &point), 1);
    ASSERT_EQ(kvAddLs(0, &dir, &col, 0, &sun), 1);

    const vct3 moved{4, 5, 6}, turned{0, -2, 0};
    EXPECT_EQ(kvChangeLs(point, &moved, &red, 1), 1);
    EXPECT_EQ(kvChangeLs(sun, &turned, &red, 1), 1);
    EXPECT_EQ(point->positional, 1);
    ExpectVec(point->pos, 4, 5, 6);
    EXPECT_EQ(sun->positional, 0);
    ExpectVec(sun->pos, 0, 1, 0);
    EXPECT_EQ(sun->castsShadow, 1);
    EXPECT_FLOAT_EQ(sun->colour[1], 0.0f);
    EXPECT_EQ(kvChangeLs(nullptr, &moved, &red, 1), 0);
    lstyp unlisted{};
    EXPECT_EQ(kvChangeLs(&unlisted, &moved, &red, 1), 0);
    EXPECT_EQ(unlisted.castsShadow, 0);
    ExpectVec(unlisted.pos, 0, 0, 0);

    EXPECT_EQ(kvDeleteLs(&point), 1);
    EXPECT_EQ(kvDeleteLs(&sun), 1);
}

TEST(LightSources, ReadingADeletedLightFailsAndLeavesTheOutputs) {
    const vct3 dir{1, 0, 0}, col{1, 1, 1};
    lstyp* ls = nullptr;
    ASSERT_EQ(kvAddLs(0, &dir, &col, 0, &ls), 1);
    lstyp* stale = ls;
    ASSERT_EQ(kvDeleteLs(&ls), 1);
    int kind = 7;
    vct3 got{9, 9, 9};
    EXPECT_EQ(kvGetLs(stale, &kind, &got, nullptr, nullptr), 0);
    EXPECT_EQ(kvGetLs(nullptr, &kind, &got, nullptr, nullptr), 0);
    EXPECT_EQ(kind, 7);
    ExpectVec(got, 9, 9, 9);
}

TEST(LightSources, ExtendedFormsStoreSamplesRadiusAndSoftSwitch) {
    const vct3 pos{0, 0, 2}, col{1, 1, 1};
    lstyp* a = nullptr;
    lstyp* b = nullptr;
    ASSERT_EQ(kvAddLsExt(1, &pos, &col, 1, 9, -0.2f, &a), 1);
    EXPECT_EQ(a->creatorValue, 9);
    EXPECT_FLOAT_EQ(a->softRadius, 0.0f);
    EXPECT_EQ(a->softFlag, 1);
    ASSERT_EQ(kvAddLsExt2(1, &pos, &col, 1, 2, 0.3f, 0, &b), 1);
    EXPECT_FLOAT_EQ(b->softRadius, 0.3f);
    EXPECT_EQ(b->softFlag, 0);
    EXPECT_EQ(kvDeleteLs(&a), 1);
    EXPECT_EQ(kvDeleteLs(&b), 1);
}

TEST(LightSources, LightMapAndShadowInfoThroughLiveHandlesOnly) {
    const vct3 pos{0, 0, 2}, col{1, 1, 1};
    lstyp* ls = nullptr;
    ASSERT_EQ(kvAddLs(1, &pos, &col, 1, &ls), 1);
    EXPECT_EQ(kvChangeLsLightMapInfo(ls, 7, -1.0f), 1);
    EXPECT_EQ(kvChangeLsShadowInfo(ls, 0), 1);
    int samples = 0, soft = 1;
    float radius = 1;
    EXPECT_EQ(kvGetLsLightMapInfo(ls, &samples, &radius), 1);
    EXPECT_EQ(kvGetLsShadowInfo(ls, &soft), 1);
    EXPECT_EQ(samples, 7);
    EXPECT_EQ(radius, 0.0f);
    EXPECT_EQ(soft, 0);
    // A stale handle changes nothing and reads nothing.
    lstyp* stale = ls;
    ASSERT_EQ(kvDeleteLs(&ls), 1);
    EXPECT_EQ(kvChangeLsLightMapInfo(stale, 3, 1), 0);
    EXPECT_EQ(kvChangeLsShadowInfo(stale, 1), 0);
    EXPECT_EQ(kvGetLsLightMapInfo(stale, &samples, &radius), 0);
    EXPECT_EQ(kvGetLsShadowInfo(nullptr, &soft), 0);
    EXPECT_EQ(samples, 7);
}

TEST(LightSources, LampLightsOfAnInstanceAndItsShadowing) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {TestMat(1, 0, 0)}, 2);
    obj->lamps[0] = {{1, 1, 0.5f}, {0.5f, 0.5f, 2}};
    obj->lamps[1] = {{1, 1, 0.5f}, {0.5f, 0.5f, 1}};
    kviobjtyp* io = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 1, Identity(), &io), 1);
    const vct3 red{1, 0, 0};
    // Falloff is held to 0 .. 1 with the attenuation derived from it, on every lamp light.
    for (auto [given, stored] : {std::pair{3.0f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}}) {
        EXPECT_EQ(kvSetLsPropOfIObjExt2(&red, io, given, 0, 6, -0.5f, 0), 1);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(io->lamps[k]->rangeX, stored);
            const float a = 1.8f * stored + 0.1f;
            EXPECT_NEAR(io->lamps[k]->k * a + io->lamps[k]->c, 1.0f, 1e-5f);
        }
    }
    vct3 col{};
    float falloff = -1, radius = -1;
    int shadow = -1, samples = -1, soft = -1;
    ASSERT_EQ(kvGetLsPropOfIObjExt2(&col, io, &falloff, &shadow, &samples, &radius, &soft), 1);
    EXPECT_EQ(col.x, 1.0f);
    EXPECT_EQ(col.y, 0.0f);
    EXPECT_EQ(falloff, 0.5f);
    EXPECT_EQ(shadow, 0);
    EXPECT_EQ(samples, 6);
    EXPECT_EQ(radius, 0.0f);
    EXPECT_EQ(soft, 0);
    EXPECT_EQ(kvSetLsPropOfIObj(&red, io, 0.2f, 1), 1);
    EXPECT_EQ(kvGetLsPropOfIObj(&col, io, &falloff, &shadow), 1);
    EXPECT_EQ(shadow, 1);
    // An object without lamps: setting succeeds and changes nothing, reading fails.
    kvobjtyp* bare = MakeRawObj(CubePoints(), CubeTriangles());
    kviobjtyp* plain = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(bare, 0, nullptr, 0, Identity(), &plain), 1);
    EXPECT_EQ(kvSetLsPropOfIObj(&red, plain, 0.2f, 1), 1);
    EXPECT_EQ(kvGetLsPropOfIObj(&col, plain, &falloff, &shadow), 0);
    int casts = -1;
    EXPECT_EQ(kvGetIObjShadowing(plain, &casts), 1);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(kvSetIObjShadowing(plain, 0), 1);
    EXPECT_TRUE(plain->flags & kIObjNoShadow);
    EXPECT_EQ(kvGetIObjShadowing(plain, &casts), 1);
    EXPECT_EQ(casts, 0);
    EXPECT_EQ(kvSetIObjShadowing(nullptr, 0), 0);
    EXPECT_EQ(kvGetIObjShadowing(nullptr, &casts), 0);
    kvDelIObj(&plain, nullptr);
    kvDelIObj(&io, nullptr);
    kvDelObj(&obj);
    kvDelObj(&bare);
}
