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

// Two instances of one small plate left and right of the wall's middle, seen on the 100 x 100
// device as x 5..25 and 75..95, rows 40..60.
TEST_F(kvPickScene, RectangleReportsWhatItShows) {
    kvobjtyp* small = kvpicktest::Plate(-0.2f, 0.2f, -0.2f, 0.2f, TestMat(0.5f, 0.5f, 0.5f));
    kvmat44 m;
    GetTransMat(-0.7f, 1, 0, m);
    kviobjtyp *left = nullptr, *right = nullptr;
    kvMakeGeneralIObj(small, 44, nullptr, 0, m, &left);
    GetTransMat(0.7f, 1, 0, m);
    kvMakeGeneralIObj(small, 55, nullptr, 0, m, &right);
    kviobjtyp* list[] = {left, right, nullptr};
    struct Case { recttyp rect; std::vector<kviobjtyp*> shown; uint32_t iobjFlags; };
    const Case cases[] = {
        {{0, 30, 100, 40}, {left, right}, kvPickInside | kvPickFaceHit},
        {{0, 30, 50, 40}, {left}, kvPickInside | kvPickFaceHit},
        {{15, 30, 50, 40}, {left}, kvPickFaceHit},  // cut by the rectangle's edge
        {{30, 75, 40, 20}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.x);
        kvpickrestyp* r = nullptr;
        ASSERT_EQ(kvPickRect(&world_, &c.rect, list, 0, &r), 1);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->iobjCnt, c.shown.size());
        ASSERT_EQ(r->faceCnt, c.shown.size());
        for (uint32_t k = 0; k < r->iobjCnt; ++k) {
            EXPECT_EQ(r->iobjs[k].iobj, c.shown[k]);
            EXPECT_EQ(r->iobjs[k].user, c.shown[k]->user);
            EXPECT_EQ(r->iobjs[k].flags, c.iobjFlags);
            const kvpickfacerec& f = r->faces[k];
            EXPECT_EQ(f.iobj, c.shown[k]);
            EXPECT_EQ(f.tag, 77u);
            // A corner counts as inside when the rectangle shows its device column.
            for (int corner = 0; corner < 4; ++corner) {
                const float col = (f.wc[corner].x + 1) * 50;
                const bool inside = col >= c.rect.x && col <= c.rect.x + c.rect.w;
                EXPECT_EQ((f.flags & (kvPickCorner0 << corner)) != 0, inside) << corner;
            }
        }
        kvFreePickResult(&r);
        EXPECT_EQ(r, nullptr);
    }
    kvDelIObj(&left, nullptr);
    kvDelIObj(&right, nullptr);
    kvDelObj(&small);
}

TEST_F(kvPickScene, RectangleOverOneWallAndRefusals) {
    // The only instance of its object, larger than the rectangle: its face once, touching the
    // border, no corner inside.
    kviobjtyp* list[] = {wall_, nullptr};
    const recttyp mid{30, 30, 40, 40};
    for (int32_t flag : {0, 1}) {
        kvpickrestyp* r = nullptr;
        ASSERT_EQ(kvPickRect(&world_, &mid, list, flag, &r), 1);
        ASSERT_EQ(r->iobjCnt, 1u);
        ASSERT_EQ(r->faceCnt, 1u);
        EXPECT_EQ(r->iobjs[0].iobj, wall_);
        EXPECT_EQ(r->iobjs[0].flags, kvPickFaceHit);
        EXPECT_EQ(r->faces[0].iobj, wall_);
        EXPECT_EQ(r->faces[0].flags & (0xF * kvPickCorner0), 0u);
        EXPECT_EQ(r->faces[0].flags & kvPickQuad, kvPickQuad);
        kvFreePickResult(&r);
    }
    // Rectangles leaving the viewport (beyond its +1 tolerance), empty ones and empty lists fail
    // with no result.
    kviobjtyp* none[] = {nullptr};
    struct Case { recttyp rect; kvIObjList list; int ok; };
    for (const Case& c : {Case{{0, 0, 101, 101}, list, 1}, Case{{0, 0, 102, 50}, list, 0},
                          Case{{-1, 0, 10, 10}, list, 0}, Case{{10, 10, 0, 10}, list, 0},
                          Case{{10, 10, 10, 10}, none, 0}}) {
        kvpickrestyp* r = nullptr;
        EXPECT_EQ(kvPickRect(&world_, &c.rect, c.list, 0, &r), c.ok) << c.rect.w;
        EXPECT_EQ(r != nullptr, c.ok == 1);
        kvFreePickResult(&r);
        kvdrawtyp req{};
        req.world = &world_;
        req.rect = c.rect;
        EXPECT_EQ(kvJTest(&req, c.list), c.ok) << c.rect.w;
    }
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
