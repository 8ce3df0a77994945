// Picking a known scene: a glass pane in front of a wall under the parallel test camera.
#include <gtest/gtest.h>

#include <vector>

#include "kvTestObjects.h"
#include "kvpick.h"

namespace kvpicktest {
// A plate in the plane y = 0 facing the eye on -y.
kvobjtyp* Plate(float x0, float x1, float z0, float z1, matTyp mat) {
    kvobjtyp* o = MakeRawObj({{{x0, 0, z0}}, {{x1, 0, z0}}, {{x1, 0, z1}}, {{x0, 0, z1}}}, {Quad(0, 1, 2, 3)}, {}, {mat});
    o->areas[0].tag = 77;
    uint32_t bytes = 0;
    kvMakeUsableObj(&o, &bytes, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    return o;
}

}  // namespace kvpicktest

class kvPickScene : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = TestCamera(true);
        ASSERT_EQ(kvSetWorld(&world_), 1);
        wallObj_ = kvpicktest::Plate(-0.5f, 0.5f, -0.5f, 0.5f, TestMat(0.8f, 0.8f, 0.8f));
        glassObj_ = kvpicktest::Plate(-0.2f, 0.2f, -0.2f, 0.2f, TestMat(0.2f, 0.2f, 0.9f, 0.6f));
        wall_ = Place(wallObj_, 1, 11);
        glass_ = Place(glassObj_, 0, 22);
    }
    void TearDown() override {
        for (kviobjtyp*& i : insts_) kvDelIObj(&i, nullptr);
        kvDelObj(&wallObj_);
        kvDelObj(&glassObj_);
    }
    kviobjtyp* Place(kvobjtyp* o, float y, uint32_t user) {
        kvmat44 m;
        GetTransMat(0, y, 0, m);
        kviobjtyp* i = nullptr;
        kvMakeGeneralIObj(o, user, nullptr, 0, m, &i);
        insts_.push_back(i);
        return i;
    }
    kvworldtyp world_{};
    kvobjtyp *wallObj_ = nullptr, *glassObj_ = nullptr;
    kviobjtyp *wall_ = nullptr, *glass_ = nullptr;
    std::vector<kviobjtyp*> insts_;
};

TEST_F(kvPickScene, ThePaneOrTheWallBehindIt) {
    kviobjtyp* list[] = {glass_, wall_, nullptr};
    struct Case { int32_t transparent; kviobjtyp* iobj; float y; };
    for (const Case& c : {Case{1, glass_, 0}, Case{0, wall_, 1}}) {
        kvpickrestyp* r = nullptr;
        float at[3];
        ASSERT_EQ(kvPickPnt(&world_, 50, 50, list, c.transparent, &r, at), 1);
        ASSERT_EQ(r->faceCnt, 1u);
        ASSERT_EQ(r->iobjCnt, 1u);
        EXPECT_EQ(r->iobjs[0].iobj, c.iobj);
        EXPECT_EQ(r->faces[0].iobj, c.iobj);
        EXPECT_EQ(r->faces[0].user, c.iobj->user);
        EXPECT_EQ(r->faces[0].tag, 77u);
        EXPECT_EQ(r->faces[0].flags & kvPickQuad, kvPickQuad);
        // Corners in model and in world coordinates: the placement moved them along y.
        EXPECT_FLOAT_EQ(r->faces[0].mc[2].y, 0);
        EXPECT_FLOAT_EQ(r->faces[0].wc[2].y, c.y);
        EXPECT_FLOAT_EQ(r->faces[0].wc[2].x, r->faces[0].mc[2].x);
        EXPECT_NEAR(at[1], c.y, 1e-3);
        EXPECT_NEAR(at[0], 0, 0.02);
        kvFreePickResult(&r);
        EXPECT_EQ(r, nullptr);
    }
    // The material pick reports the wall's material, list and index.
    kviobjtyp* none[] = {nullptr};
    kvpickmatreqtyp req{};
    req.world = &world_;
    req.rooms = list;
    req.iobjs = none;
    req.x = req.y = 50;
    ASSERT_EQ(kvPickMatOfIObjRoomListsExt(&req), 1);
    EXPECT_EQ(req.list, 2u);
    EXPECT_EQ(req.index, 1u);
    EXPECT_EQ(req.tag, 77u);
    EXPECT_FLOAT_EQ(req.mat.diffuse[0], 0.8f);
    EXPECT_EQ(req.objMat, &wallObj_->mats[0]);
}

TEST_F(kvPickScene, ViewportMissesAndTies) {
    kviobjtyp* list[] = {wall_, nullptr};
    kvpickrestyp* r = nullptr;
    // One beyond the right edge is still inside; two beyond is not.
    EXPECT_EQ(kvPickPnt(&world_, 101, 50, list, 0, &r, nullptr), 1);
    kvFreePickResult(&r);
    EXPECT_EQ(kvPickPnt(&world_, 102, 50, list, 0, &r, nullptr), 0);
    EXPECT_EQ(r, nullptr);
    // Nothing under the pixel: an empty result and the point 1e15 along the ray.
    float at[3];
    ASSERT_EQ(kvPickPnt(&world_, 5, 5, list, 0, &r, at), 1);
    EXPECT_EQ(r->faceCnt, 0u);
    EXPECT_GT(at[1], 1e14f);
    kvFreePickResult(&r);
    // Two equal faces at one distance: the one tested later wins.
    kvobjtyp* twins = MakeRawObj({{{-0.5f, 0, -0.5f}}, {{0.5f, 0, -0.5f}}, {{0.5f, 0, 0.5f}}, {{-0.5f, 0, 0.5f}}},
                                 {Quad(0, 1, 2, 3), Quad(0, 1, 2, 3)});
    twins->areas[0].tag = 1;
    twins->areas[1].tag = 2;
    twins->bmin = {-0.5f, 0, -0.5f};
    twins->bmax = {0.5f, 0, 0.5f};
    kviobjtyp* both[] = {Place(twins, 1, 33), nullptr};
    ASSERT_EQ(kvPickPnt(&world_, 50, 50, both, 0, &r, nullptr), 1);
    ASSERT_EQ(r->faceCnt, 1u);
    EXPECT_EQ(r->faces[0].tag, 2u);
    kvFreePickResult(&r);
    kvDelIObj(&insts_.back(), nullptr);
    kvDelObj(&twins);
    // The material pick outside the viewport refuses.
    kvpickmatreqtyp req{};
    req.world = &world_;
    req.iobjs = list;
    req.x = 300;
    EXPECT_EQ(kvPickMatOfIObjRoomListsExt(&req), 0);
}

TEST(kvPick, DepthReadsStayInsideTheBuffer) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(4, 3, 4, &buf), 1);
    const int32_t w = buf->width, h = buf->height;  // the row pitch may exceed the width asked
    buf->zValues[(h - 1) * w + w - 1] = 1234;
    int16_t z = 0;
    EXPECT_EQ(kvGetZVal(buf, w - 1, h - 1, &z), 1);
    EXPECT_EQ(z, 1234);
    for (const auto& [c, r] : {std::pair{w, 0}, std::pair{0, h}, std::pair{-1, 0}})
        EXPECT_EQ(kvGetZVal(buf, c, r, &z), 0);
    kvDelFZBuffer(&buf);
}
