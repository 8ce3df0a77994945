// The animation chunks of object files: written with an instance, read back with the object,
// merged for several instances with their frame rates, and refused when cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"
#include "kvanim.h"

using kvt::ChunkData;
using kvt::Chunks;
using kvt::Load;
using kvt::SetU32At;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::U32At;
namespace fs = std::filesystem;

namespace {

// A sash turning about a hinge at x = 1 over two seconds.
kvsimpleanimtyp* Sash(float degrees) {
    kvmat44 m[3];
    const float times[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) GetRotMat(3, degrees * float(i) / 2, m[i]);
    const vct3 pivot{1, 0, 0};
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvGenerateAnimFromKeys(3, m, times, kvUnitMat, kvUnitMat, nullptr, &pivot, &a), 1);
    return a;
}

// Two cubes as two sub-objects, each with its own sash animation and one group "Tür".
kvobjtyp* AnimatedTwoCubes() {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    AppendCube(pts, faces, [](vct3&) {});
    AppendCube(pts, faces, [](vct3& p) { p.x += 3; });
    kvobjtyp* obj = MakeRawObj(pts, faces, {{8, 12}, {8, 12}});
    uint32_t size;
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    kvsimpleanimtyp* anims[2] = {Sash(90), Sash(-45)};
    EXPECT_EQ(kvPutGeneratedAnimsToObj(obj, 2, anims), 1);
    for (auto*& a : anims) kvFreeGeneratedAnim(&a);
    kvsubanimtyp group{};
    std::strcpy(group.name, "T\xFCr");
    group.start = 0;
    group.end = 2;
    kvsubanimtyp* groups[1] = {&group};
    EXPECT_EQ(kvPutSubAnimsToObj(obj, 1, groups), 1);
    const int32_t triples[6] = {0, 0, -1, 1, 1, -1};
    EXPECT_EQ(kvDefineSubObAnimNos(obj, 2, triples), 1);
    return obj;
}

void ExpectSameMotion(kvsimpleanimtyp* a, kvsimpleanimtyp* b, float scale = 1) {
    for (float t : {0.0f, 0.5f, 1.3f, 2.0f}) {
        kvmat44 ma, mb;
        ASSERT_EQ(kvGetAnimTrafAt(a, t, ma), 1);
        ASSERT_EQ(kvGetAnimTrafAt(b, t * scale, mb), 1);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(ma[i][j], mb[i][j], 1e-4f) << t;
    }
}

class ObjAnimChunks : public ::testing::Test {
protected:
    void SetUp() override {
        TakeErrors();
        obj_ = AnimatedTwoCubes();
        kvmat44 turn;
        kv::SetIdentity(turn);
        turn[0][0] = turn[1][1] = -1;
        ASSERT_EQ(kvMakeGeneralIObj(obj_, 0, nullptr, 0, turn, &iobj_), 1);
        path_ = TempPath("anim.ovo").string();
    }
    void TearDown() override {
        kvDelIObj(&iobj2_, nullptr);
        kvDelIObj(&iobj_, nullptr);
        kvDelObj(&back_);
        kvDelObj(&obj_);
        fs::remove(path_);
    }
    std::vector<uint8_t> Chunk(uint32_t id) {
        std::vector<uint8_t> data;
        for (const kvochunktyp& c : Chunks(path_))
            if (c.id == id) data = ChunkData(path_, c);
        return data;
    }
    kvobjtyp* obj_ = nullptr;
    kvobjtyp* back_ = nullptr;
    kviobjtyp* iobj_ = nullptr;
    kviobjtyp* iobj2_ = nullptr;
    std::string path_;
};

TEST_F(ObjAnimChunks, InstanceAnimationsRoundTripWithTheObject) {
    ASSERT_EQ(kvWriteIObjWithAnim(0, path_.c_str(), iobj_, 0, nullptr, nullptr, nullptr, 1.0f, 0, nullptr), 1);
    back_ = Load(path_);
    ASSERT_NE(back_, nullptr);
    ASSERT_EQ(back_->animCnt, obj_->animCnt);
    ASSERT_EQ(back_->subAnimCnt, 1u);
    EXPECT_STREQ(back_->subAnims[0].name, "T\xFCr");
    EXPECT_FLOAT_EQ(back_->subAnims[0].end, 2);
    EXPECT_EQ(back_->subAnims[0].anims, back_->anims);
    EXPECT_FLOAT_EQ(back_->animFrameRate, 1.0f);
    ASSERT_NE(back_->animNos, nullptr);
    // Each sub-object keeps its own animation.
    EXPECT_EQ(back_->animNos[0], obj_->animNos[0]);
    EXPECT_EQ(back_->animNos[1], obj_->animNos[1]);
    for (uint32_t a = 0; a + 1 < obj_->animCnt; ++a) {
        SCOPED_TRACE(a);
        ASSERT_NE(back_->anims[a].rot, nullptr);
        EXPECT_EQ(back_->anims[a].rot->keyCnt, obj_->anims[a].rot->keyCnt);
        ExpectSameMotion(&obj_->anims[a], &back_->anims[a]);
    }
    // A new instance of the object read back is animated per sub-object.
    ASSERT_EQ(kvMakeGeneralIObj(back_, 0, nullptr, 0, Identity(), &iobj2_), 1);
    ASSERT_NE(iobj2_->animStates, nullptr);
    EXPECT_EQ(iobj2_->animStates[1].sanim, &back_->anims[back_->animNos[1]]);
}

TEST_F(ObjAnimChunks, MergedInstancesScaleTimesToTheFileRate) {
    obj_->animFrameRate = 25;
    ASSERT_EQ(kvMakeGeneralIObj(obj_, 0, nullptr, 0, iobj_->pos, &iobj2_), 1);
    ASSERT_EQ(kvWriteIObj(0, path_.c_str(), iobj_, nullptr, nullptr, 0, nullptr), 1);
    kviobjtyp* list[3] = {iobj_, iobj2_, nullptr};
    ASSERT_EQ(kvWriteAnimChunks(path_.c_str(), list, nullptr, 0, nullptr, nullptr, 50), 1);
    const std::vector<uint8_t> c = Chunk(kvoChunkAnims);
    ASSERT_GE(c.size(), 108u);
    EXPECT_EQ(U32At(c, 64), 2 * obj_->animCnt);
    EXPECT_EQ(U32At(c, 68), 2u);
    EXPECT_EQ(U32At(c, 84), 4u);
    // The object was written alone, so its sub-object count does not fit the merged chunk.
    back_ = Load(path_);
    ASSERT_NE(back_, nullptr);
    EXPECT_EQ(back_->animCnt, 0u);
    // Applied to an object with four sub-objects' worth of entries it reads: build one.
    kvobjtyp* four = MakeRawObj(CubePoints(), CubeTriangles(), {{2, 3}, {2, 3}, {2, 3}, {2, 3}});
    ASSERT_EQ(kvAppendChunkToObj(four, kvoChunkAnims, uint32_t(c.size()), c.data()), 1);
    EXPECT_FLOAT_EQ(four->animFrameRate, 50);
    ASSERT_EQ(four->subAnimCnt, 2u);
    EXPECT_FLOAT_EQ(four->subAnims[0].end, 4);  // doubled
    // Each object's first group is marked first; both carry absolute run numbers.
    EXPECT_EQ(four->subAnims[0].flags & 0xC, 0xCu);
    EXPECT_EQ(four->subAnims[1].flags & 0xC, 0xCu);
    const kvsubanimrun run = kvGetSubAnimRun(four->subAnims[1]);
    EXPECT_EQ(run.firstAnim, int32_t(obj_->animCnt));
    EXPECT_EQ(run.firstSub, 2);
    EXPECT_EQ(four->animNos[2], obj_->animCnt + obj_->animNos[0]);
    ExpectSameMotion(&obj_->anims[0], &four->anims[0], 2);
    ExpectSameMotion(&obj_->anims[1], &four->anims[obj_->animCnt + 1], 2);
    kvDelObj(&four);
}

TEST_F(ObjAnimChunks, CutChunksAreRefusedAndChangeNothing) {
    ASSERT_EQ(kvWriteIObjWithAnim(0, path_.c_str(), iobj_, 0, nullptr, nullptr, nullptr, 1.0f, 0, nullptr), 1);
    const std::vector<uint8_t> c = Chunk(kvoChunkAnims);
    ASSERT_GT(c.size(), 108u);
    back_ = Load(path_);
    ASSERT_NE(back_, nullptr);
    kvsimpleanimtyp* before = back_->anims;
    for (size_t cut = 1; cut < c.size(); ++cut) {
        std::vector<uint8_t> part(c.begin(), c.begin() + long(cut));
        ASSERT_EQ(kvAppendChunkToObj(back_, kvoChunkAnims, uint32_t(cut), part.data()), 0) << cut;
    }
    EXPECT_EQ(back_->anims, before);
    EXPECT_EQ(back_->animCnt, obj_->animCnt);
    // A key offset pointing past the chunk is refused as well.
    std::vector<uint8_t> bad = c;
    SetU32At(bad, 108 + 128 + 4 + 12 + 4 + 8, 0xFFFFFF00u);
    EXPECT_EQ(kvAppendChunkToObj(back_, kvoChunkAnims, uint32_t(bad.size()), bad.data()), 0);
    EXPECT_EQ(back_->anims, before);
}

TEST_F(ObjAnimChunks, NothingToWriteWithoutGroups) {
    kvobjtyp* plain = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(plain, 0, nullptr, 0, Identity(), &i), 1);
    ASSERT_EQ(kvWriteIObjWithAnim(0, path_.c_str(), i, 0, nullptr, nullptr, nullptr, 15, 0, nullptr), 1);
    EXPECT_TRUE(Chunk(kvoChunkAnims).empty());
    kviobjtyp* list[2] = {i, nullptr};
    EXPECT_EQ(kvWriteAnimChunks(path_.c_str(), list, nullptr, 0, nullptr, nullptr, 15), 1);
    EXPECT_TRUE(Chunk(kvoChunkAnims).empty());
    EXPECT_EQ(kvWriteIObjAnimChunks(path_.c_str(), nullptr, 0, nullptr, nullptr, 15), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&plain);
}

}  // namespace
