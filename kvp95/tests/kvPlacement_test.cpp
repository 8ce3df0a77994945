// Placing instances: matrices, times, animated sub-objects, world boxes and screen extents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "kvTestObjects.h"
#include "kvanim.h"
#include "kvroom.h"
#include "kvworld.h"

namespace {
kvworldtyp KnownCamera() { return TestCamera(false); }

// A cube whose one animation moves it from x = 1 at time 0 to x = 10 at time 1.
kvobjtyp* AnimatedCube() {
    kvobjtyp* obj = MakeUsableCube();
    kvmat44 keys[2];
    GetTransMat(1, 0, 0, keys[0]);
    GetTransMat(10, 0, 0, keys[1]);
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvNewSimpleAnimWithKeys(&a, 2, keys, nullptr, 1), 1);
    obj->anims = static_cast<kvsimpleanimtyp*>(std::calloc(1, sizeof(kvsimpleanimtyp)));
    std::memcpy(obj->anims, a, sizeof *a);  // the object's array now owns the key phrases
    std::free(a);
    obj->animCnt = 1;
    obj->animNos = static_cast<uint32_t*>(std::calloc(obj->subObjCnt, sizeof(uint32_t)));
    return obj;
}
}  // namespace

TEST(kvPlacement, EmptyInstanceTakesNoMatrix) {
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &i), 1);
    kvmat44 m;
    GetTransMat(1, 2, 3, m);
    EXPECT_EQ(kvGeneralSetPosAndTimeOfIObj(i, m, 5), 1);
    EXPECT_EQ(i->pos[3][0], 0);
    EXPECT_TRUE(i->flags & kIObjMoved);
    EXPECT_EQ(kvGeneralSetPosAndTimeOfIObj(nullptr, m, 5), 0);
    EXPECT_EQ(kvGeneralSetTimeOfIObj(nullptr, 1), 0);
    EXPECT_EQ(kvGeneralSetTimeOfIObj(i, 1), 1);
    vct3 lo{1, 1, 1}, hi{1, 1, 1};
    EXPECT_EQ(kvGetIObjBBox(i, &lo, &hi), 1);
    EXPECT_EQ(lo.x, 0);
    EXPECT_EQ(hi.z, 0);
    kvDelIObj(&i, nullptr);
}

TEST(kvPlacement, PlacementMovesWorldBoxLampsAndSnapObject) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {}, 1);
    obj->lamps[0] = {{1, 1, 1}, {0.5f, 0.5f, 1}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 1, Identity(), &i), 1);
    kvmat44 m;
    GetTransMat(5, 0, 0, m);
    Rotate(3, 90, m);  // turn about z, then move
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, m, 2), 1);
    EXPECT_FLOAT_EQ(i->time, 2);
    EXPECT_NEAR(i->wbox[0], 4, 1e-5);
    EXPECT_NEAR(i->wbox[3], 5, 1e-5);
    EXPECT_NEAR(i->wbox[1], 0, 1e-5);
    EXPECT_NEAR(i->wbox[4], 1, 1e-5);
    EXPECT_NEAR(i->lamps[0]->pos.x, 4.5f, 1e-5);
    EXPECT_NEAR(i->lamps[0]->pos.z, 1, 1e-5);
    ASSERT_NE(i->snapObj, nullptr);
    EXPECT_EQ(i->snapObj->owner, i);
    EXPECT_NEAR(i->snapObj->box[0], 4, 1e-5);
    EXPECT_EQ(i->snapObj->areaCnt, 6u);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, BoxReusesCachedWorldPointsUntilMoved) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    kvmat44 m;
    GetTransMat(1, 0, 0, m);
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    vct3 lo, hi;
    ASSERT_EQ(kvGetIObjBBox(i, &lo, &hi), 1);
    EXPECT_FLOAT_EQ(lo.x, 1);
    EXPECT_FLOAT_EQ(hi.x, 2);
    EXPECT_EQ(obj->pntCacheOwner, i);
    EXPECT_FALSE(i->flags & kIObjMoved);
    // A stale cache value shows that the second call reads the cache.
    obj->pnts[0].wc.x = -7;
    kvGetIObjBBox(i, &lo, &hi);
    EXPECT_FLOAT_EQ(lo.x, -7);
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, m, 0), 1);
    kvGetIObjBBox(i, &lo, &hi);
    EXPECT_FLOAT_EQ(lo.x, 1);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, LineObjectOnlyObjectYieldsTheLineBox) {
    kvlineobjtyp* lo = nullptr;
    const matTyp mat = TestMat(1, 1, 1);
    ASSERT_EQ(kvBeginLineObj(0, nullptr, 1, &mat, 0, &lo), 1);
    const kvlinepnttyp line[2] = {{{0, 0, 0}, {}}, {{2, 3, 4}, {}}};
    ASSERT_EQ(kvLineObjAddPolyLine(lo, 2, line, 0, 0, 0), 1);
    kvlineobjtyp* done = nullptr;
    ASSERT_EQ(kvEndLineObj(&lo, &done), 1);
    kvobjtyp* obj = nullptr;
    ASSERT_EQ(kvMakeObjFromLineObj(done, &obj, 1, nullptr), 1);
    kviobjtyp* i = nullptr;
    kvmat44 m;
    GetTransMat(10, 0, 0, m);
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    vct3 bmin, bmax;
    ASSERT_EQ(kvGetIObjBBox(i, &bmin, &bmax), 1);
    EXPECT_FLOAT_EQ(bmin.x, 10);
    EXPECT_FLOAT_EQ(bmax.x, 12);
    EXPECT_FLOAT_EQ(bmax.z, 4);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, ScreenExtentForAKnownCamera) {
    kvworldtyp w = KnownCamera();
    ASSERT_EQ(kvSetWorld(&w), 1);
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    kvmat44 m;
    GetTransMat(-0.5f, -0.5f, -0.5f, m);
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    kvdrawtyp req{};
    req.iobj = i;
    req.world = &w;
    ASSERT_EQ(kvGetIObjUseRec(&req), 1);
    // The near face (distance 9.5) spans device x 46.95 .. 152.05 and y 23.26 .. 75.74.
    EXPECT_EQ(req.rect.x, 46);
    EXPECT_EQ(req.rect.y, 23);
    EXPECT_EQ(req.rect.w, 153 - 46);
    EXPECT_EQ(req.rect.h, 76 - 23);
    // The model-to-NPC matrix is the position matrix times the world's.
    kvmat44 expect;
    MulMat44(m, w.wcToNpc, expect);
    EXPECT_FLOAT_EQ(i->mcToNpc[3][0], expect[3][0]);
    req.world = nullptr;
    EXPECT_EQ(kvGetIObjUseRec(&req), 0);

    // A box reaching behind the eye is clipped at the front plane, not mirrored.
    GetTransMat(-0.5f, -12, -0.5f, m);
    Scale(1, 12, 1, m);
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, m, 0), 1);
    req.world = &w;
    ASSERT_EQ(kvGetIObjUseRec(&req), 1);
    EXPECT_GT(req.rect.w, 0);
    EXPECT_LE(req.rect.x, 46);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, RoomPlacementNeedsRoomMembership) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {}, 1);
    obj->lamps[0] = {{1, 1, 1}, {0, 0, 1}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* general = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 1, Identity(), &general), 1);
    EXPECT_EQ(kvSetPosOfIObj(general, 1, 2, Identity()), 0);
    kviobjtyp* member = nullptr;
    ASSERT_EQ(kvMakeIObj(obj, 0, nullptr, 3, 3, 1, 0, Identity(), &member), 1);
    ASSERT_NE(member->lamps[0]->roomNos, nullptr);
    EXPECT_EQ(member->lamps[0]->roomNos[0], 3);
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(kvSetPosOfIObj(member, 4, 5, Identity()), 1);
    EXPECT_TRUE(kvLightsChanged());
    int32_t r1, r2;
    ASSERT_EQ(kvGetIObjRoomNos(member, &r1, &r2), 1);
    EXPECT_EQ(r1, 4);
    EXPECT_EQ(r2, 5);
    EXPECT_EQ(member->lamps[0]->roomNos[0], 4);
    EXPECT_EQ(member->lamps[0]->roomNos[1], 5);
    const float p1[4] = {0, -1, 0, 0}, p2[4] = {0, 1, 0, 0};
    EXPECT_EQ(kvExtSetPosOfIObj(member, 4, 5, p1, p2, Identity()), 1);
    EXPECT_TRUE(member->roomInfo->flags & 0x4);
    EXPECT_FLOAT_EQ(member->roomInfo->plane2[1], 1);
    EXPECT_EQ(kvSetPosAndTimeOfIObj(member, 4, 5, Identity(), 3), 1);
    EXPECT_FALSE(member->roomInfo->flags & 0x4);
    EXPECT_FLOAT_EQ(member->time, 3);
    kvDelIObj(&general, nullptr);
    kvDelIObj(&member, nullptr);
    EXPECT_EQ(kvFirstLs(), nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, AnimatedInstanceFollowsTimeAndReversedAssignment) {
    kvobjtyp* obj = AnimatedCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    ASSERT_NE(i->animStates, nullptr);
    EXPECT_EQ(i->animStates[0].sanim, &obj->anims[0]);
    EXPECT_NEAR(i->wbox[0], 1, 1e-4);  // placed at time 0
    ASSERT_EQ(kvGeneralSetTimeOfIObj(i, 1), 1);
    EXPECT_NEAR(i->wbox[0], 10, 1e-3);
    EXPECT_NEAR(i->animStates[0].m[3][0], 10, 1e-3);
    vct3 lo, hi;
    kvGetIObjBBox(i, &lo, &hi);
    EXPECT_NEAR(lo.x, 10, 1e-3);
    kvmat44 big;
    ASSERT_EQ(kvGetBiggestSubObAnimTraf(i, big), 1);
    EXPECT_NEAR(big[3][0], 10, 1e-3);

    kvsubanimtyp assign{};
    assign.start = 0;
    assign.end = 1;
    assign.flags = 0x2;
    assign.pre = assign.aft = 0;
    i->animAssign = &assign;
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, Identity(), 0), 1);
    EXPECT_FLOAT_EQ(i->time, 0);
    EXPECT_FLOAT_EQ(i->animTime, 1);
    EXPECT_NEAR(i->wbox[0], 10, 1e-3);
    i->animAssign = nullptr;
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvPlacement, BiggestSubObjectOfAStillInstanceIsTheIdentity) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    kvmat44 m;
    GetTransMat(3, 3, 3, m);
    ASSERT_EQ(kvGetBiggestSubObAnimTraf(i, m), 1);
    EXPECT_EQ(m[3][0], 0);
    EXPECT_EQ(m[0][0], 1);
    EXPECT_EQ(m[3][3], 1);
    EXPECT_EQ(kvGetBiggestSubObAnimTraf(nullptr, m), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}
