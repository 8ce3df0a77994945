// Snap objects made automatically for objects and carried into world coordinates per instance.
#include <gtest/gtest.h>

#include "kvTestObjects.h"

TEST(kvSnapObj, ObjectGetsABoxSnapObjectOnDemand) {
    kvobjtyp* obj = MakeUsableCube(2);
    kvsnapobjtyp* s = nullptr;
    ASSERT_EQ(kvSnapGetObjSnapObj(obj, &s), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, obj->snapObj);
    EXPECT_TRUE(obj->flags & 0x2);
    EXPECT_EQ(s->areaCnt, 6u);
    EXPECT_EQ(s->pntCnt, 0u);
    EXPECT_FLOAT_EQ(s->box[3], 2);
    EXPECT_FLOAT_EQ(s->ref.x, 1);
    // Every side faces out of the box.
    for (uint32_t i = 0; i < 6; ++i) {
        const kvsnapareatyp& a = s->areas[i];
        EXPECT_EQ(a.flags, 511u);
        const vct3 n = kv::Cross(kv::Sub(a.p[1], a.p[0]), kv::Sub(a.p[2], a.p[0]));
        EXPECT_GT(kv::Dot(n, kv::Sub(a.p[0], s->ref)), 0) << i;
    }
    EXPECT_EQ(kvSnapGetObjSnapObj(nullptr, &s), 0);
    kvDelObj(&obj);
}

TEST(kvSnapObj, GeometrySnappingObjectsHoldOnlyTheirCentre) {
    kvobjtyp* obj = MakeUsableCube(2);
    obj->flags |= 0x1;
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, Identity(), 0), 1);
    ASSERT_NE(obj->snapObj, nullptr);
    EXPECT_EQ(obj->snapObj->areaCnt, 0u);
    EXPECT_FALSE(obj->flags & 0x2);  // placement does not mark it made automatically
    EXPECT_FLOAT_EQ(obj->snapObj->ref.y, 1);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvSnapObj, MirroredPlacementKeepsAreasFacingOut) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    kvmat44 m;
    GetScalMat(-1, 1, 1, m);
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    ASSERT_EQ(kvGeneralSetPosAndTimeOfIObj(i, m, 0), 1);
    kvsnapobjtyp* s = nullptr;
    ASSERT_EQ(kvSnapGetIObjSnapObj(i, &s), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->owner, i);
    EXPECT_FLOAT_EQ(s->box[0], -1);
    EXPECT_FLOAT_EQ(s->box[3], 0);
    for (uint32_t k = 0; k < s->areaCnt; ++k) {
        const kvsnapareatyp& a = s->areas[k];
        const vct3 n = kv::Cross(kv::Sub(a.p[1], a.p[0]), kv::Sub(a.p[2], a.p[0]));
        EXPECT_GT(kv::Dot(n, kv::Sub(a.p[0], s->ref)), 0) << k;
    }
    kvsnapobjtyp* copy = nullptr;
    ASSERT_EQ(kvSnapCopySnapObj(&copy, s), 1);
    EXPECT_NE(copy->areas, s->areas);
    EXPECT_FLOAT_EQ(copy->areas[2].p[1].z, s->areas[2].p[1].z);
    EXPECT_EQ(kvSnapFreeGotSnapObj(&copy), 1);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(kvSnapFreeGotSnapObj(&copy), 1);
    EXPECT_EQ(kvSnapFreeGotSnapObj(nullptr), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvSnapObj, BoxOfRecordsIsZeroWithoutRecords) {
    kvsnapobjtyp s{};
    s.box[0] = 5;
    kvSnapObjBox(&s);
    for (float b : s.box) EXPECT_EQ(b, 0);
    const float box[6] = {0, 0, 0, 1, 2, 3};
    kvmat44 m;
    GetTransMat(10, 0, 0, m);
    kvsnapobjtyp* made = nullptr;
    ASSERT_EQ(kvSnapBBoxToSnapObj(box, m, &made), 1);
    EXPECT_FLOAT_EQ(made->box[0], 10);
    EXPECT_FLOAT_EQ(made->box[4], 2);
    EXPECT_FLOAT_EQ(made->ref.x, 10.5f);
    kvSnapFreeGotSnapObj(&made);
}
