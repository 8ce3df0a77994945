// Drawing instances and instance lists into frame buffers, and the mini previews.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "kvTestObjects.h"
#include "kvanim.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraster.h"
#include "kvroom.h"
#include "kvdrawpass.h"
#include "kvahl.h"

namespace {
// A 100 x 100 32-bit frame and depth buffer under the parallel test camera, cleared black.
class DrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = TestCamera(true);
        ASSERT_EQ(kvSetWorld(&world_), 1);
        ASSERT_EQ(kvNewFZBuffer(100, 100, 4, &buf_), 1);
        kvSetClearColor(0, 0, 0);
        kvFillFZBuffer(buf_, nullptr);
    }
    void TearDown() override {
        for (auto*& i : insts_) kvDelIObj(&i, nullptr);
        for (auto*& o : objs_) kvDelObj(&o);
        kvDelFZBuffer(&buf_);
    }
    kviobjtyp* Instance(kvobjtyp* o, float dx = 0, float dy = 0, float dz = 0) {
        kvmat44 m;
        GetTransMat(dx, dy, dz, m);
        kviobjtyp* i = nullptr;
        kvMakeGeneralIObj(o, 0, nullptr, 0, m, &i);
        insts_.push_back(i);
        return i;
    }
    kvobjtyp* Keep(kvobjtyp* o) {
        objs_.push_back(o);
        return o;
    }
    kvdrawtyp Request(kviobjtyp* i, uint32_t mode) {
        kvdrawtyp r{};
        r.iobj = i;
        r.world = &world_;
        r.buf = buf_;
        r.mode = mode;
        return r;
    }
    // Device position of a world point.
    kvdcpnttyp Device(vct3 p) {
        kvdcpnttyp d{};
        MCtoDC(&p, &d, world_.wcToDc);
        return d;
    }
    uint32_t Pixel(float x, float y) const {
        return static_cast<uint32_t*>(buf_->pixels)[Index(x, y)];
    }
    int16_t Depth(float x, float y) const { return buf_->zValues[Index(x, y)]; }
    size_t Index(float x, float y) const {
        return static_cast<size_t>(std::lround(y)) * buf_->width + static_cast<size_t>(std::lround(x));
    }
    int Covered() const {
        int n = 0;
        for (int i = 0; i < buf_->width * buf_->height; ++i)
            n += static_cast<uint32_t*>(buf_->pixels)[i] != 0;
        return n;
    }

    kvworldtyp world_{};
    RamStruct* buf_ = nullptr;
    std::vector<kviobjtyp*> insts_;
    std::vector<kvobjtyp*> objs_;
};

// A strip of n unit quads side by side in the plane y = 0, facing the eye on -y.
kvobjtyp* QuadStrip(int n, matTyp mat = TestMat(0.8f, 0.8f, 0.8f)) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (int i = 0; i < n; ++i) {
        const float x0 = -1.0f + 0.5f * i, x1 = x0 + 0.4f;
        const uint32_t b = static_cast<uint32_t>(pts.size());
        pts.push_back({{x0, 0, -0.2f}});
        pts.push_back({{x1, 0, -0.2f}});
        pts.push_back({{x1, 0, 0.2f}});
        pts.push_back({{x0, 0, 0.2f}});
        faces.push_back(Quad(b, b + 1, b + 2, b + 3));
    }
    kvobjtyp* o = MakeRawObj(pts, faces, {}, {mat});
    uint32_t bytes = 0;
    kvMakeUsableObj(&o, &bytes, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    return o;
}
}  // namespace

TEST_F(DrawFixture, CubeFacesLandWhereTheWorldProjectsThem) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()), -0.5f, 0, -0.5f);
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    // The front face y = 0 spans x and z from -0.5 to 0.5.
    const kvdcpnttyp a = Device({-0.5f, 0, -0.5f}), b = Device({0.5f, 0, 0.5f});
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const kvdcpnttyp mid = Device({0, 0, 0});
    EXPECT_NE(Pixel(mid.x, mid.y), 0u);
    EXPECT_NEAR(Depth(mid.x, mid.y), mid.z, 1.5f);
    for (float x = x0 + 2; x <= x1 - 2; x += 5)
        for (float y = y0 + 2; y <= y1 - 2; y += 5) EXPECT_NE(Pixel(x, y), 0u) << x << "," << y;
    // Nothing outside the projected face; the rectangle holds it.
    const int inside = static_cast<int>((x1 - x0 + 2) * (y1 - y0 + 2));
    EXPECT_LE(Covered(), inside);
    EXPECT_EQ(Pixel(x0 - 3, mid.y), 0u);
    EXPECT_EQ(Pixel(mid.x, y1 + 3), 0u);
    EXPECT_LE(r.rect.x, x0);
    EXPECT_GE(r.rect.x + r.rect.w, x1);
    EXPECT_LE(r.rect.y, y0);
    EXPECT_GE(r.rect.y + r.rect.h, y1);
    // A nearer instance in front wins the depth test.
    const uint32_t before = Pixel(mid.x, mid.y);
    kvobjtyp* red = Keep(QuadStrip(1, TestMat(1, 0, 0)));
    kviobjtyp* j = Instance(red, 0.8f, -0.5f, 0);
    kvdrawtyp rj = Request(j, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&rj), 1);
    EXPECT_NE(Pixel(mid.x, mid.y), before);
}

TEST_F(DrawFixture, BackFacesAreCulledUnlessTwoSided) {
    kvobjtyp* o = Keep(QuadStrip(1));
    kvmat44 turned;
    GetRotMat(3, 180, turned);  // the quad now faces away from the eye
    kviobjtyp* i = nullptr;
    kvMakeGeneralIObj(o, 0, nullptr, 0, turned, &i);
    insts_.push_back(i);
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(Covered(), 0);
    EXPECT_EQ(r.rect.w, 0);
    o->areas[0].flags |= kAreaTwoSided;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_GT(Covered(), 100);
    EXPECT_GT(r.rect.w, 0);
}

TEST_F(DrawFixture, FaceBudgetDrawsTheFirstFacesOfEachSubObject) {
    kvobjtyp* o = Keep(QuadStrip(4));
    kviobjtyp* i = Instance(o);
    const float centres[4] = {-0.8f, -0.3f, 0.2f, 0.7f};
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    r.maxFaces = 2;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    for (int k = 0; k < 4; ++k) {
        const kvdcpnttyp d = Device({centres[k], 0, 0});
        EXPECT_EQ(Pixel(d.x, d.y) != 0, k < 2) << "quad " << k;
    }
    r.maxFaces = 1000;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    for (float c : centres) {
        const kvdcpnttyp d = Device({c, 0, 0});
        EXPECT_NE(Pixel(d.x, d.y), 0u);
    }
}

TEST_F(DrawFixture, RequestsAndModesThatDrawNothing) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()));
    EXPECT_EQ(kvDrawIObj(nullptr), 0);
    kvdrawtyp r = Request(nullptr, KV_DRAW_FLAT);
    EXPECT_EQ(kvDrawIObj(&r), 0);
    r = Request(i, KV_DRAW_FLAT);
    r.world = nullptr;
    EXPECT_EQ(kvDrawIObj(&r), 0);
    // Buffer modes need a buffer; the old rectangle stays.
    r = Request(i, KV_DRAW_HIDDENLINE);
    r.buf = nullptr;
    r.rect = {1, 2, 3, 4};
    EXPECT_EQ(kvDrawIObj(&r), 0);
    EXPECT_EQ(r.rect.w, 3);
    // Unknown modes fail.
    for (uint32_t mode : {8u, 17u}) {
        r = Request(i, mode);
        EXPECT_EQ(kvDrawIObj(&r), 0) << mode;
    }
    // Shadow pass of an instance that casts none: done, rectangle untouched.
    i->flags |= kIObjNoShadow;
    r = Request(i, KV_DRAW_SHADOW);
    r.rect = {5, 5, 5, 5};
    EXPECT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(r.rect.x, 5);
    // An instance without object, and one far outside the view: done, nothing drawn.
    kviobjtyp* empty = Instance(nullptr);
    r = Request(empty, KV_DRAW_FLAT);
    r.rect = {5, 5, 5, 5};
    EXPECT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(r.rect.w, 0);
    kviobjtyp* distant = Instance(objs_[0], 100, 0, 0);
    r = Request(distant, KV_DRAW_FLAT);
    EXPECT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(r.rect.w, 0);
    EXPECT_EQ(Covered(), 0);
}

TEST_F(DrawFixture, PointPositionsAreKeptUntilTheInstanceMoves) {
    kvobjtyp* o = Keep(MakeUsableCube());
    kviobjtyp* i = Instance(o);
    kvdrawtyp r = Request(i, KV_DRAW_SMOOTH);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    kvareatyp* front = o->areas;
    while (front->norm->n.y > -0.5f) ++front;
    kvpnttyp* p = &o->pnts[front->p[0]];
    ASSERT_TRUE(p->flags & kPntWorldValid);
    const vct3 real = p->wc;
    p->wc = {99, 99, 99};
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(p->wc.x, 99);
    i->flags |= kIObjMoved;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(p->wc.x, real.x);
    EXPECT_FALSE(i->flags & kIObjMoved);
}

TEST_F(DrawFixture, ObjectLodIsDrawnAndTheOwnObjectPutBack) {
    kvobjtyp* o = Keep(MakeUsableCube());
    kvobjtyp* small = Keep(MakeUsableCube(0.25f));
    kvAddObjLOD(o, small, 0.001f, 0);
    kviobjtyp* i = Instance(o);
    kvSetSpecialLodLevel(1);
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    kvSetSpecialLodLevel(-1);
    EXPECT_EQ(i->obj, o);
    EXPECT_EQ(o->lastLod, 1);
    // Only the quarter-size cube was drawn.
    const kvdcpnttyp in = Device({0.1f, 0, 0.1f}), out = Device({0.8f, 0, 0.8f});
    EXPECT_NE(Pixel(in.x, in.y), 0u);
    EXPECT_EQ(Pixel(out.x, out.y), 0u);
    kvDelObjLOD(o, small, nullptr);
}

TEST_F(DrawFixture, SelectedSubObjectAloneAndTheObjectRestored) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (int s = 0; s < 2; ++s) {
        const float x0 = s ? 0.2f : -0.8f;
        const uint32_t b = static_cast<uint32_t>(pts.size());
        pts.push_back({{x0, 0, -0.3f}});
        pts.push_back({{x0 + 0.5f, 0, -0.3f}});
        pts.push_back({{x0 + 0.5f, 0, 0.3f}});
        pts.push_back({{x0, 0, 0.3f}});
        faces.push_back(Quad(b, b + 1, b + 2, b + 3));
    }
    kvobjtyp* o = Keep(MakeRawObj(pts, faces, {{4, 1}, {4, 1}}));
    uint32_t bytes = 0;
    kvMakeUsableObj(&o, &bytes, 0, 40, 0, 1, 1, 0, nullptr, 0, nullptr, 0);
    objs_.back() = o;
    ASSERT_EQ(o->subObjCnt, 2u);
    kviobjtyp* i = Instance(o);
    i->flags |= kIObjOnlySelectedSub;
    i->selSubId = o->subObjs[1].id;
    const uint32_t areaCnt = o->areaCnt;
    kvareatyp* areas = o->areas;
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    const float x1 = o->subObjs[1].box[0] + 0.25f, x0 = o->subObjs[0].box[0] + 0.25f;
    const kvdcpnttyp d1 = Device({x1, 0, 0}), d0 = Device({x0, 0, 0});
    EXPECT_NE(Pixel(d1.x, d1.y), 0u);
    EXPECT_EQ(Pixel(d0.x, d0.y), 0u);
    EXPECT_EQ(o->subObjCnt, 2u);
    EXPECT_EQ(o->areaCnt, areaCnt);
    EXPECT_EQ(o->areas, areas);
}

TEST_F(DrawFixture, ListsShareTheBudgetAndDrawInListOrder) {
    kvobjtyp* red = Keep(QuadStrip(1, TestMat(1, 0, 0)));
    kvobjtyp* blue = Keep(QuadStrip(1, TestMat(0, 0, 1)));
    kviobjtyp* a = Instance(red);
    kviobjtyp* b = Instance(blue);
    const kvdcpnttyp mid = Device({-0.8f, 0, 0});
    uint32_t seen[2];
    kviobjtyp* orders[2][3] = {{a, b, nullptr}, {b, a, nullptr}};
    for (int k = 0; k < 2; ++k) {
        kvFillFZBuffer(buf_, nullptr);
        kvdrawtyp r = Request(nullptr, KV_DRAW_FLAT);
        r.maxFaces = 10;
        ASSERT_EQ(kvDrawIObjList(&r, orders[k], nullptr, nullptr), 1);
        EXPECT_EQ(r.maxFaces, 10u);
        EXPECT_GT(r.rect.w, 0);
        seen[k] = Pixel(mid.x, mid.y);
    }
    // Two quads at the same depth: which one shows depends on the order of the list.
    EXPECT_NE(seen[0], 0u);
    EXPECT_NE(seen[0], seen[1]);
    // The dependent drawer draws what is seen through a portal before the main instance.
    kvFillFZBuffer(buf_, nullptr);
    b->collectPortals = [](kvdrawtyp*) { return 1; };
    b->enterPortal = [](kvdrawtyp*, kviobjtyp*, int* yes, int* again) {
        *yes = 1;
        *again = 0;
        return 1;
    };
    kvdrawtyp r = Request(b, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObjAndDependent(&r, orders[0], 0, nullptr), 1);
    EXPECT_EQ(Pixel(mid.x, mid.y), seen[0]);  // a, then b: as the list a, b
    EXPECT_EQ(r.iobj, b);
    // One that belongs with the main instance is drawn right after it: b, then a.
    kvFillFZBuffer(buf_, nullptr);
    b->enterPortal = nullptr;
    b->iobjVisible = [](kvdrawtyp*, kviobjtyp*, int* yes) {
        *yes = 1;
        return 1;
    };
    r = Request(b, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObjAndDependent(&r, orders[0], 0, nullptr), 1);
    EXPECT_EQ(Pixel(mid.x, mid.y), seen[1]);  // as the list b, a
    EXPECT_GT(r.rect.w, 0);
    b->collectPortals = nullptr;
    b->iobjVisible = nullptr;
    // Shapes gather the rectangles; an empty list with a budget and a null list fail.
    kvshapetyp* shape = nullptr;
    kvNewShape(&shape);
    r = Request(nullptr, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObjList(&r, orders[0], shape, nullptr), 1);
    EXPECT_EQ(r.rect.w, shape->bounds.w);
    EXPECT_GE(shape->count, 1);
    kvDelShape(&shape);
    kviobjtyp* none[1] = {nullptr};
    r.maxFaces = 5;
    EXPECT_EQ(kvDrawIObjList(&r, none, nullptr, nullptr), 0);
    EXPECT_EQ(kvDrawIObjList(&r, nullptr, nullptr, nullptr), 0);
    r.iobj = nullptr;
    EXPECT_EQ(kvDrawIObjAndDependent(&r, nullptr, 0, nullptr), 1);
    EXPECT_EQ(r.rect.w, 0);
    // The analytic hidden-line modes cannot begin while another run is open.
    ASSERT_EQ(kvBeginAHL(), 1);
    r = Request(nullptr, KV_DRAW_AHL);
    EXPECT_EQ(kvDrawIObjList(&r, orders[0], nullptr, nullptr), 0);
    EXPECT_EQ(kvDrawIObjAndDependent(&r, orders[0], 0, nullptr), 0);
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    EXPECT_EQ(kvEndAHL(&count, &counts, &lines, &owners, nullptr), 0);
}

TEST_F(DrawFixture, MiniDibOfACubeFillsThePicture) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()), -0.5f, 0, -0.5f);
    kviobjtyp* list[2] = {i, nullptr};
    kvworldtyp w = TestCamera(true);
    w.umin = -4; w.umax = 4;  // the cube small in a wide window: the preview fits it
    std::vector<uint8_t> dib(kvMiniDibBytes, 0xEE);
    ASSERT_EQ(kvIObjListToMiniDib(&w, list, dib.data()), 1);
    auto u16 = [&](size_t at) { return dib[at] | dib[at + 1] << 8; };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(dib[0], 0x42);
    EXPECT_EQ(dib[1], 0x4D);
    EXPECT_EQ(u32(2), 8246u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 64u);
    EXPECT_EQ(u32(22), 64u);
    EXPECT_EQ(u16(26), 1);
    EXPECT_EQ(u16(28), 16);
    EXPECT_EQ(u32(34), 8192u);
    // The cube's square front fills the picture from edge to edge.
    auto px = [&](int x, int y) { return u16(54 + 2 * (y * 64 + x)); };
    int rowsHit = 0, colsHit = 0;
    for (int k = 0; k < 64; ++k) {
        rowsHit += px(32, k) != 0;
        colsHit += px(k, 32) != 0;
    }
    EXPECT_GE(rowsHit, 62);
    EXPECT_GE(colsHit, 62);

    // Nothing of the list in view: 0 and the buffer untouched; an empty list: the clear picture.
    kviobjtyp* distant = Instance(objs_[0], 100, 0, 0);
    kviobjtyp* distantList[2] = {distant, nullptr};
    std::vector<uint8_t> untouched(kvMiniDibBytes, 0xEE);
    EXPECT_EQ(kvIObjListToMiniDib(&w, distantList, untouched.data()), 0);
    EXPECT_EQ(untouched, std::vector<uint8_t>(kvMiniDibBytes, 0xEE));
    kviobjtyp* none[1] = {nullptr};
    ASSERT_EQ(kvIObjListToMiniDib(&w, none, untouched.data()), 1);
    EXPECT_EQ(untouched[0], 0x42);
    for (size_t k = 54; k < kvMiniDibBytes; ++k) ASSERT_EQ(untouched[k], 0) << k;
}

TEST_F(DrawFixture, MiniDibWithAnimationShowsEveryKey) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()), -0.5f, 0, -0.5f);
    kvmat44 own;
    kv::CopyMat(i->pos, own);
    kviobjtyp* list[2] = {i, nullptr};
    kvmat44 keys[2];
    GetTransMat(-1, 0, 0, keys[0]);
    GetTransMat(1, 0, 0, keys[1]);
    kvsimpleanimtyp* anim = nullptr;
    ASSERT_EQ(kvNewSimpleAnimWithKeys(&anim, 2, keys, nullptr, 1), 1);
    kvworldtyp w = TestCamera(true);
    w.umin = -4; w.umax = 4;
    std::vector<uint8_t> dib(kvMiniDibBytes, 0);
    ASSERT_EQ(kvIObjListToMiniDibWithAnim(&w, list, anim, 0, 0, Identity(), dib.data()), 1);
    auto px = [&](int x, int y) { return dib[54 + 2 * (y * 64 + x)] | dib[55 + 2 * (y * 64 + x)] << 8; };
    // The cube at both keys, three units across in all: left third, gap, right third; the
    // thin tube along the path crosses the gap at mid height, nothing else does.
    EXPECT_NE(px(8, 32), 0);
    EXPECT_NE(px(55, 32), 0);
    int tube = 0;
    for (int y = 29; y <= 34; ++y) tube += px(32, y) != 0;
    EXPECT_GT(tube, 0);
    EXPECT_EQ(px(32, 20), 0);
    EXPECT_EQ(px(32, 44), 0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(i->pos[r][c], own[r][c]);
    // Without a path matrix no tube; with a single key none either.
    std::vector<uint8_t> noTube(kvMiniDibBytes, 0);
    ASSERT_EQ(kvIObjListToMiniDibWithAnim(&w, list, anim, 0, 0, nullptr, noTube.data()), 1);
    EXPECT_NE(noTube, dib);
    kvsimpleanimtyp* still = nullptr;
    ASSERT_EQ(kvNewSimpleAnimWithKeys(&still, 2, keys, nullptr, 1), 1);
    ASSERT_EQ(kvDelKeyOfSimpleAnim(still, 0, 1), 1);
    std::vector<uint8_t> one(kvMiniDibBytes, 0), oneNoTube(kvMiniDibBytes, 0);
    ASSERT_EQ(kvIObjListToMiniDibWithAnim(&w, list, still, 0, 0, Identity(), one.data()), 1);
    ASSERT_EQ(kvIObjListToMiniDibWithAnim(&w, list, still, 0, 0, nullptr, oneNoTube.data()), 1);
    EXPECT_EQ(one, oneNoTube);
    kvDelSimpleAnim(&still);
    // Only simple animations are taken.
    anim->flags &= ~kvAnimSimple;
    std::vector<uint8_t> untouched(kvMiniDibBytes, 0xEE);
    EXPECT_EQ(kvIObjListToMiniDibWithAnim(&w, list, anim, 0, 0, Identity(), untouched.data()), 0);
    EXPECT_EQ(untouched[0], 0xEE);
    anim->flags |= kvAnimSimple;
    kvDelSimpleAnim(&anim);
}

TEST_F(DrawFixture, OutlineModeDrawsTheSilhouetteOnly) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()), -0.5f, 0, -0.5f);
    for (uint32_t mode : {KV_DRAW_OUTLINE, KV_DRAW_WIRE}) {
        kvFillFZBuffer(buf_, nullptr);
        kvdrawtyp r = Request(i, mode);
        ASSERT_EQ(kvDrawIObj(&r), 1);
        const kvdcpnttyp a = Device({-0.5f, 0, -0.5f}), b = Device({0.5f, 0, 0.5f});
        const kvdcpnttyp mid = Device({-0.2f, 0, 0.1f});
        // The border of the projected square is drawn, a point off every edge is not.
        EXPECT_NE(Pixel(a.x, mid.y), 0u) << mode;
        EXPECT_NE(Pixel(b.x, mid.y), 0u) << mode;
        EXPECT_NE(Pixel(mid.x, a.y), 0u) << mode;
        EXPECT_NE(Pixel(mid.x, b.y), 0u) << mode;
        EXPECT_EQ(Pixel(mid.x, mid.y), 0u) << mode;
        EXPECT_GT(r.rect.w, 40);
    }
}

TEST_F(DrawFixture, HiddenLineModesFillWithTheAreaColours) {
    float keep1[3], keep2[3];
    GetHiddenLineAreaColors(keep1, keep2);
    EXPECT_EQ(keep2[2], 0.5f);
    const float green[3] = {0, 1, 0};
    SetHiddenLineAreaColors(green, nullptr);
    kvobjtyp* o = Keep(QuadStrip(1));
    kviobjtyp* i = Instance(o, 0.8f, 0, 0);
    const kvdcpnttyp mid = Device({0, 0, 0});
    kvdrawtyp r = Request(i, KV_DRAW_HIDDENLINE);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(Pixel(mid.x, mid.y), 0x0000FF00u);
    // Mode 6: a face seen from behind takes area colour 2.
    o->areas[0].flags |= kAreaTwoSided;
    kvmat44 turned;
    GetRotMat(3, 180, turned);
    kvGeneralSetPosAndTimeOfIObj(i, turned, 0);
    kvFillFZBuffer(buf_, nullptr);
    r = Request(i, KV_DRAW_HIDDENLINE_BACK);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    const kvdcpnttyp back = Device({0.8f, 0, 0});
    EXPECT_EQ(Pixel(back.x, back.y), 0x00FFFF7Fu);
    SetHiddenLineAreaColors(keep1, keep2);
}

TEST_F(DrawFixture, PickModeWritesDecodableCodes) {
    kvobjtyp* o = Keep(MakeUsableCube());
    kviobjtyp* i = Instance(o, -0.5f, 0, -0.5f);
    ASSERT_EQ(kvSetPickBits(o->areaCnt, 8), 1);
    kvSetPickInstance(6);
    kvdrawtyp r = Request(i, KV_DRAW_PICK);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    const kvdcpnttyp mid = Device({0.1f, 0, 0.2f});
    int inst = -1, face = -1, front = -1;
    kvDecodePickCode(Pixel(mid.x, mid.y), &inst, &face, &front);
    EXPECT_EQ(inst, 6);
    ASSERT_GE(face, 0);
    ASSERT_LT(face, static_cast<int>(o->areaCnt));
    EXPECT_LT(o->areas[face].norm->n.y, -0.5f);
    EXPECT_EQ(front, 1);
    kvSetPickInstance(0);
}

TEST_F(DrawFixture, FacesReachingOutsideTheViewAreClipped) {
    // A wall far wider and taller than the window still covers every pixel.
    std::vector<TestPoint> pts = {{{-5, 0, -5}}, {{5, 0, -5}}, {{5, 0, 5}}, {{-5, 0, 5}}};
    kvobjtyp* o = Keep(MakeRawObj(pts, {Quad(0, 1, 2, 3)}));
    uint32_t bytes = 0;
    kvMakeUsableObj(&o, &bytes, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    objs_.back() = o;
    kviobjtyp* i = Instance(o);
    kvdrawtyp r = Request(i, KV_DRAW_SMOOTH);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(Covered(), buf_->width * buf_->height);
    EXPECT_EQ(r.rect.w, 100);
    EXPECT_EQ(r.rect.h, 100);
    // An additional plane keeps x >= 0: the left half stays clear.
    void* plane = nullptr;
    const vct3 n = {1, 0, 0};
    ASSERT_EQ(DefineAdditionalClippingPlane(&n, 0, &plane), 1);
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    DeleteAdditionalClippingPlane(&plane);
    const kvdcpnttyp left = Device({-0.5f, 0, 0}), right = Device({0.5f, 0, 0});
    EXPECT_EQ(Pixel(left.x, left.y), 0u);
    EXPECT_NE(Pixel(right.x, right.y), 0u);
    EXPECT_NEAR(Covered(), 50 * 100, 150);
}

TEST_F(DrawFixture, GhostFlagBlendsAllButTheHighlightedSubObject) {
    kviobjtyp* back = Instance(Keep(QuadStrip(1, TestMat(0, 0, 1))), 0.8f, 0, 0);
    kviobjtyp* front = Instance(Keep(QuadStrip(1, TestMat(1, 0, 0))), 0.8f, -0.5f, 0);
    const kvdcpnttyp mid = Device({0, 0, 0});
    kvdrawtyp rb = Request(back, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&rb), 1);
    const uint32_t blue = Pixel(mid.x, mid.y);
    kvdrawtyp rf = Request(front, KV_DRAW_FLAT | KV_DRAW_GHOST);
    front->highlightSub = 0;  // its one sub-object is the highlighted one: drawn solid
    ASSERT_EQ(kvDrawIObj(&rf), 1);
    const uint32_t red = Pixel(mid.x, mid.y);
    EXPECT_NE(red, blue);
    EXPECT_EQ(red & 0xFF, 0u);
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(kvDrawIObj(&rb), 1);
    front->highlightSub = -1;
    ASSERT_EQ(kvDrawIObj(&rf), 1);
    const uint32_t mixed = Pixel(mid.x, mid.y);
    EXPECT_NE(mixed & 0xFF, 0u);        // some of the blue behind shows through
    EXPECT_NE(mixed & 0xFF0000, 0u);    // and some of the red
}

namespace {
std::vector<std::vector<int32_t>> g_polylines;
int CollectPolyline(const int32_t* pts, int32_t count) {
    g_polylines.emplace_back(pts, pts + 2 * count);
    return 1;
}
}  // namespace

TEST_F(DrawFixture, WireOutputJoinsEdgesIntoPolylines) {
    kviobjtyp* i = Instance(Keep(MakeUsableCube()), -0.5f, 0, -0.5f);
    g_polylines.clear();
    kvDefineDISP_CALLBACWIREFunc(CollectPolyline);
    kvdrawtyp r = Request(i, KV_DRAW_CALLBACK);
    r.buf = nullptr;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    kvDefineDISP_CALLBACWIREFunc(nullptr);
    // The square outline seen face-on: one closed polyline of five points.
    ASSERT_EQ(g_polylines.size(), 1u);
    const std::vector<int32_t>& p = g_polylines[0];
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0], p[8]);
    EXPECT_EQ(p[1], p[9]);
    const kvdcpnttyp a = Device({-0.5f, 0, -0.5f}), b = Device({0.5f, 0, 0.5f});
    for (size_t k = 0; k < p.size(); k += 2) {
        EXPECT_TRUE(p[k] == static_cast<int32_t>(a.x) || p[k] == static_cast<int32_t>(b.x));
        EXPECT_TRUE(p[k + 1] == static_cast<int32_t>(a.y) || p[k + 1] == static_cast<int32_t>(b.y));
    }

    // Mode 128: the same outline with the request's pen into a device context.
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = 100;
    bi.bmiHeader.biHeight = -100;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bmp, nullptr);
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    HGDIOBJ oldPen = GetCurrentObject(dc, OBJ_PEN);
    LOGPEN pen{PS_SOLID, {1, 0}, 0};
    kvobjtyp* red = Keep(MakeUsableCube());
    red->mats[0] = TestMat(1, 0, 0);
    kviobjtyp* j = Instance(red, -0.5f, 0, -0.5f);
    r = Request(j, KV_DRAW_DC);
    r.buf = nullptr;
    r.hdc = dc;
    r.pen = &pen;
    ASSERT_EQ(kvDrawIObj(&r), 1);
    GdiFlush();
    const uint32_t* px = static_cast<const uint32_t*>(bits);
    const int32_t x0 = static_cast<int32_t>(a.x), y0 = static_cast<int32_t>(a.y);
    const int32_t ym = static_cast<int32_t>((a.y + b.y) / 2), xm = static_cast<int32_t>((a.x + b.x) / 2);
    EXPECT_EQ(px[ym * 100 + x0] & 0xFFFFFF, 0xFF0000u);  // a DIB pixel is 0x00RRGGBB
    EXPECT_EQ(px[y0 * 100 + xm] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(px[ym * 100 + xm], 0u);
    // The device context has its own pen back.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), oldPen);
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
    DeleteDC(dc);
}

TEST_F(DrawFixture, LineObjectsDrawWithTheInstanceUnlessHidden) {
    kvobjtyp* o = Keep(MakeUsableCube());
    static const matTyp white = TestMat(1, 1, 1);
    kvlineobjtyp* lo = nullptr;
    ASSERT_EQ(kvBeginLineObjExt(0, nullptr, 1, &white, 0, &lo), 1);
    const kvlinepnttyp line[2] = {{{-0.9f, -0.2f, 0.8f}, {}}, {{0.9f, -0.2f, 0.8f}, {}}};
    ASSERT_EQ(kvLineObjAddPolyLine(lo, 2, line, 0, 0, 0), 1);
    kvlineobjtyp* done = nullptr;
    ASSERT_EQ(kvEndLineObj(&lo, &done), 1);
    ASSERT_EQ(kvConnectLineObjToObj(done, o, 0, 1), 1);
    kviobjtyp* i = Instance(o, -0.5f, 0, -0.5f);
    const kvdcpnttyp onLine = Device({-0.8f, -0.2f, 0.3f}), face = Device({0, 0, 0});  // world positions
    kvEnableIObjLineObjDrawing(i, 0, 1);
    kvdrawtyp r = Request(i, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_NE(Pixel(onLine.x, onLine.y), 0u);
    EXPECT_EQ(Pixel(face.x, face.y), 0u);
    kvFillFZBuffer(buf_, nullptr);
    kvEnableIObjLineObjDrawing(i, 1, 0);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(Pixel(onLine.x, onLine.y), 0u);
    EXPECT_NE(Pixel(face.x, face.y), 0u);
}

TEST_F(DrawFixture, SmoothModeTintsByTheLightMapWhileItIsOn) {
    kvobjtyp* o = Keep(QuadStrip(1));
    static kvtexrectyp lightTex{};
    lightTex.head.colour[0] = 1;  // a plain red light map
    auto* lm = static_cast<kvlightmaptyp*>(std::calloc(1, sizeof(kvlightmaptyp)));
    lm->tex = &lightTex.head;
    kv::SetIdentity(lm->m);
    o->subObjs[0].lightMap = lm;
    kviobjtyp* i = Instance(o, 0.8f, 0, 0);
    const kvdcpnttyp mid = Device({0, 0, 0});
    kvdrawtyp r = Request(i, KV_DRAW_SMOOTH);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    EXPECT_EQ(Pixel(mid.x, mid.y) & 0x00FFFFFF, 0x00FF0000u);
    kvSetLightMapSwitch(0);
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(kvDrawIObj(&r), 1);
    kvSetLightMapSwitch(1);
    const uint32_t plain = Pixel(mid.x, mid.y);
    EXPECT_NE(plain & 0xFF, 0u);
    EXPECT_EQ(plain & 0xFF, (plain >> 16) & 0xFF);  // the grey material's own colour
}

TEST_F(DrawFixture, ListEntriesBringTheirRoomsAlong) {
    kvobjtyp* o = Keep(QuadStrip(1));
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeIObj(o, 0, nullptr, 3, 4, 0, 0, Identity(), &i), 1);
    insts_.push_back(i);
    kviobjtyp* list[2] = {i, nullptr};
    kvSetCurrentRoomNos(-1, -1);
    kvdrawtyp r = Request(nullptr, KV_DRAW_FLAT);
    ASSERT_EQ(kvDrawIObjList(&r, list, nullptr, nullptr), 1);
    int32_t r1 = 0, r2 = 0;
    kvGetCurrentRoomNos(&r1, &r2);
    EXPECT_EQ(r1, 3);
    EXPECT_EQ(r2, 4);
    kvSetCurrentRoomNos(-1, -1);
}

TEST_F(DrawFixture, HiddenLineRunCollectsTheListAndDrawsItsOutline) {
    kvobjtyp* o = Keep(QuadStrip(1));
    kviobjtyp* i = Instance(o, 0.8f, 0, 0);
    kviobjtyp* list[2] = {i, nullptr};
    // Mode 130 leaves the run open: a second list in mode 129 is refused at its start.
    kvdrawtyp r = Request(nullptr, KV_DRAW_AHL_OPEN);
    ASSERT_EQ(kvDrawIObjList(&r, list, nullptr, nullptr), 1);
    EXPECT_EQ(kvAHLStarted(), 1);
    r = Request(nullptr, KV_DRAW_AHL);
    EXPECT_EQ(kvDrawIObjList(&r, list, nullptr, nullptr), 0);
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    ASSERT_EQ(kvEndAHL(&count, &counts, &lines, &owners, nullptr), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(counts[0], 5);  // the closed outline of the quad
    EXPECT_EQ(counts[1], -1);
    EXPECT_EQ(owners[0], i);
    const kvdcpnttyp lo = Device({-0.2f, 0, -0.2f}), hi = Device({0.2f, 0, 0.2f});
    for (int k = 0; k < 5; ++k) {
        const float x = lines[0][3 * k], y = lines[0][3 * k + 1];
        EXPECT_TRUE(std::fabs(x - lo.x) < 0.02f || std::fabs(x - hi.x) < 0.02f) << x;
        EXPECT_TRUE(std::fabs(y - lo.y) < 0.02f || std::fabs(y - hi.y) < 0.02f) << y;
        EXPECT_EQ(lines[0][3 * k + 2], 0.0f);
    }
    EXPECT_EQ(kvAHLFreeResult(&counts, &lines, &owners), 1);

    // Mode 129 ends the run and draws the lines (black on white) but fills nothing.
    kvSetClearColor(1, 1, 1);
    kvFillFZBuffer(buf_, nullptr);
    r = Request(nullptr, KV_DRAW_AHL);
    ASSERT_EQ(kvDrawIObjList(&r, list, nullptr, nullptr), 1);
    EXPECT_EQ(kvAHLStarted(), 0);
    const kvdcpnttyp left = Device({-0.2f, 0, 0}), mid = Device({0, 0, 0});
    int dark = 0;
    for (int dx = -1; dx <= 1; ++dx) dark += Pixel(left.x + dx, left.y) == 0;
    EXPECT_GE(dark, 1);
    EXPECT_EQ(Pixel(mid.x, mid.y), 0x00FFFFFFu);
    kvSetClearColor(0, 0, 0);
}
