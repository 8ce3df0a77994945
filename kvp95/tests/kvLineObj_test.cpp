// Line objects: building, attaching to objects, sharing and their materials.
#include <gtest/gtest.h>

#include "kvTestObjects.h"

namespace {
const kvlinepnttyp kLine[3] = {{{0, 0, 0}, {}}, {{1, 2, 3}, {}}, {{-1, 5, 0}, {}}};

kvlineobjtyp* Build(uint32_t texCnt = 0, kvtextyp** texs = nullptr, uint32_t matCnt = 1,
                    const matTyp* mats = nullptr) {
    static const matTyp white = TestMat(1, 1, 1);
    kvlineobjtyp* lo = nullptr;
    EXPECT_EQ(kvBeginLineObj(texCnt, texs, matCnt, mats ? mats : &white, 7, &lo), 1);
    EXPECT_EQ(lo->mode, 1u);
    EXPECT_EQ(kvLineObjAddPolyLine(lo, 3, kLine, 1, 0, 0), 1);
    kvlineobjtyp* out = nullptr;
    EXPECT_EQ(kvEndLineObj(&lo, &out), 1);
    EXPECT_EQ(lo, nullptr);
    return out;
}
}  // namespace

TEST(kvLineObj, BuildingCountsSizeAndBox) {
    kvlineobjtyp* lo = nullptr;
    const matTyp mat = TestMat(1, 0, 0);
    ASSERT_EQ(kvBeginLineObjExt(0, nullptr, 1, &mat, 3, &lo), 1);
    EXPECT_EQ(lo->mode, 3u);
    EXPECT_EQ(lo->size, 324u + 4);
    EXPECT_EQ(kvLineObjAddPolyLine(lo, 1, kLine, 0, 0, 0), 1);  // one point: ignored
    EXPECT_EQ(lo->polyCnt, 0u);
    kvlineobjtyp* out = nullptr;
    ASSERT_EQ(kvEndLineObj(&lo, &out), 1);
    EXPECT_FLOAT_EQ(out->bmin.x, 1e20f);
    EXPECT_FLOAT_EQ(out->bmax.z, -1e20f);
    lo = out;
    ASSERT_EQ(kvLineObjAddPolyLine(lo, 3, kLine, 1, 5, 0), 1);
    EXPECT_EQ(lo->polys[0].matIndex, 0u);  // out of range becomes 0
    EXPECT_EQ(lo->size, 324u + 4 + 3 * 28 + 20);
    ASSERT_EQ(kvEndLineObj(&lo, &out), 1);
    EXPECT_FLOAT_EQ(out->bmin.x, -1);
    EXPECT_FLOAT_EQ(out->bmax.y, 5);
    EXPECT_EQ(kvLineObjAddPolyLine(nullptr, 3, kLine, 0, 0, 0), 0);
    EXPECT_EQ(kvEndLineObj(nullptr, &out), 0);
    uint32_t uses = 9;
    EXPECT_EQ(kvDelLineObj(&out, &uses), 1);
    EXPECT_EQ(uses, 0u);
    EXPECT_EQ(out, nullptr);
}

TEST(kvLineObj, TexturedMaterialsNeedTheirSlots) {
    matTyp tex = TestMat(1, 1, 1);
    tex.Bits = kMatTextured;
    tex.texIndex = 1;
    kvtextyp t{{0.5f, 0.5f, 0.5f}, 0};
    kvtextyp* texs[1] = {&t};
    kvlineobjtyp* lo = nullptr;
    EXPECT_EQ(kvBeginLineObj(1, texs, 1, &tex, 0, &lo), 0);
    EXPECT_EQ(lo, nullptr);
    EXPECT_EQ(kvBeginLineObj(1, nullptr, 0, nullptr, 0, &lo), 0);
    EXPECT_EQ(kvBeginLineObj(0, nullptr, 1, nullptr, 0, &lo), 0);
    tex.texIndex = 0;
    ASSERT_EQ(kvBeginLineObj(1, texs, 1, &tex, 0, &lo), 1);
    EXPECT_FLOAT_EQ(lo->pmats[0].texFactor[0], 0.5f);
    EXPECT_EQ(kvLineObjAddPolyLine(lo, 3, kLine, 0, 0, 7), 1);
    EXPECT_EQ(lo->polys[0].texIndex, 0u);  // taken from the material

    matTyp bad = tex;
    bad.texIndex = 1;  // equal to the texture count
    EXPECT_EQ(kvSetLineObjMat(&bad, lo, 0, nullptr), 0);
    matTyp red = TestMat(1, 0, 0);
    matTyp old{};
    ASSERT_EQ(kvSetLineObjMat(&red, lo, 0, &old), 1);
    EXPECT_EQ(old.Bits, kMatTextured);
    EXPECT_FLOAT_EQ(lo->pmats[0].diffuse[1], 0);
    EXPECT_EQ(kvSetLineObjMat(&red, lo, 1, nullptr), 0);

    kvtextyp t2{{0.1f, 0.2f, 0.3f}, 0};
    EXPECT_EQ(kvReplaceTexOfLineObjByIndex(1, &t2, lo), 0);
    ASSERT_EQ(kvReplaceTexOfLineObjByIndex(0, &t2, lo), 1);
    EXPECT_EQ(lo->texs[0], &t2);
    EXPECT_EQ(kvSetTexsOfLineObj(lo, nullptr), 0);
    ASSERT_EQ(kvSetTexsOfLineObj(lo, texs), 1);
    EXPECT_EQ(lo->texs[0], &t);
    kvlineobjtyp* out = nullptr;
    kvEndLineObj(&lo, &out);
    uint32_t uses = 9;
    kvDelLineObj(&out, &uses);
}

TEST(kvLineObj, ObjectFromLineObjectHasNoFacesAndCopiesMaterials) {
    kvlineobjtyp* lo = Build();
    kvobjtyp* obj = nullptr;
    kvobjinfotyp info{};
    ASSERT_EQ(kvMakeObjFromLineObj(lo, &obj, 1, &info), 1);
    EXPECT_EQ(obj->areaCnt, 0u);
    EXPECT_EQ(obj->matCnt, 1u);
    EXPECT_EQ(lo->useCnt, 1u);
    EXPECT_EQ(kvLastObj(), obj);
    EXPECT_EQ(info.size, lo->size);
    EXPECT_FLOAT_EQ(info.bmax.z, 3);
    EXPECT_EQ(info.flags, 0u);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    ASSERT_NE(i->pmats, nullptr);
    EXPECT_NE(i->pmats, lo->pmats);
    EXPECT_FLOAT_EQ(i->pmats[0].diffuse[0], 1);
    ASSERT_EQ(kvEnableIObjLineObjDrawing(i, 0, 1), 1);
    EXPECT_TRUE(i->flags & kIObjNoFaces);
    EXPECT_FALSE(i->flags & kIObjNoLineObjs);
    kvEnableIObjLineObjDrawing(i, 1, 0);
    EXPECT_FALSE(i->flags & kIObjNoFaces);
    EXPECT_TRUE(i->flags & kIObjNoLineObjs);
    EXPECT_EQ(kvEnableIObjLineObjDrawing(nullptr, 1, 1), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);  // the owned line object goes with its only object
}

TEST(kvLineObj, SharedOwnedLineObjectLivesUntilItsLastObject) {
    kvlineobjtyp* lo = Build();
    kvobjtyp* a = MakeUsableCube();
    kvobjtyp* b = MakeUsableCube();
    ASSERT_EQ(kvConnectLineObjToObj(lo, a, 1, 1), 1);
    ASSERT_EQ(kvConnectLineObjToObj(lo, b, 0, 1), 1);
    EXPECT_EQ(lo->useCnt, 2u);
    uint32_t uses = 0;
    EXPECT_EQ(kvDelLineObj(&lo, &uses), 1);
    EXPECT_EQ(uses, 2u);
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(kvDelObj(&a), 1);
    EXPECT_EQ(lo->useCnt, 1u);
    EXPECT_EQ(kvDisConnectLineObjFromObj(lo, a ? a : b), 1);  // the last: deleted with it
    EXPECT_EQ(b->lineObjs, nullptr);
    kvDelObj(&b);
}

TEST(kvLineObj, AttachingChecksCountsAndDetachingUnknownFails) {
    kvlineobjtyp* lo = Build();
    kvobjtyp* two = MakeRawObj(CubePoints(), CubeTriangles(), {}, {TestMat(1, 0, 0), TestMat(0, 1, 0)});
    EXPECT_EQ(kvConnectLineObjToObj(lo, two, 1, 0), 0);  // material counts differ
    ASSERT_EQ(kvConnectLineObjToObj(lo, two, 0, 0), 1);
    kvobjtyp* other = MakeUsableCube();
    EXPECT_EQ(kvDisConnectLineObjFromObj(lo, other), 0);
    EXPECT_EQ(kvDisConnectLineObjFromObj(lo, two), 1);
    EXPECT_EQ(lo->useCnt, 0u);  // not owned: its maker deletes it
    EXPECT_EQ(kvDelLineObj(&lo, nullptr), 0);  // the use count must have somewhere to go
    uint32_t uses = 9;
    EXPECT_EQ(kvDelLineObj(&lo, &uses), 1);
    EXPECT_EQ(uses, 0u);
    EXPECT_EQ(lo, nullptr);
    kvDelObj(&two);
    kvDelObj(&other);
}

TEST(kvLineObj, ManyPolylinesKeepTheirPoints) {
    kvlineobjtyp* lo = nullptr;
    ASSERT_EQ(kvBeginLineObj(0, nullptr, 0, nullptr, 0, &lo), 1);
    for (int i = 0; i < 37; ++i) {
        const kvlinepnttyp seg[2] = {{{0, 0, static_cast<float>(i)}, {}}, {{1, 0, static_cast<float>(i)}, {}}};
        ASSERT_EQ(kvLineObjAddPolyLine(lo, 2, seg, 0, 0, 0), 1);
    }
    EXPECT_EQ(lo->polyCnt, 37u);
    for (uint32_t i = 0; i < lo->polyCnt; ++i) EXPECT_FLOAT_EQ(lo->polys[i].pnts[1].p.z, static_cast<float>(i));
    EXPECT_EQ(lo->size, 324u + 37 * (2 * 28 + 20));
    uint32_t uses;
    kvlineobjtyp* out = nullptr;
    kvEndLineObj(&lo, &out);
    EXPECT_FLOAT_EQ(out->bmax.z, 36);
    EXPECT_EQ(kvDelLineObj(&out, &uses), 1);
}
