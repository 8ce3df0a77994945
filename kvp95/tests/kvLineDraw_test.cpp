// Line objects drawn through a known camera into a frame and depth buffer: projected pixels,
// depth test, clipping by the view volume and the additional planes, closed polylines,
// colours per drawing mode, refusals, the box of attached line objects and attaching.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvTestObjects.h"
#include "kvahl.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace {
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// Looks along +y from (0, -10, 0); x runs across, z up; the window spans -1..1 on both axes
// and the view volume runs from y = -9 (front) to y = 10 (back).
kvworldtyp ParallelWorld() { return TestCamera(true); }

// Ambient-only material (ka 1): drawn without lights its lit colour is its diffuse colour.
matTyp AmbientMat(float r, float g, float b) {
    matTyp m = TestMat(r, g, b);
    m.ka = 1; m.kd = 0; m.ks = 0;
    return m;
}

kvlinepnttyp Pnt(float x, float y, float z, float r = 1, float g = 1, float b = 1, float u = 0) {
    return kvlinepnttyp{{x, y, z}, {r, g, b, u}};
}

class LineDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Lit terms without a global factor: the intensity is stored times 0.85.
        float intensity = 1.0f / 0.85f;
        while (0.85f * intensity < 1.0f) intensity = std::nextafter(intensity, 2.0f);
        kvSetGlobalIntensity(intensity);
        world_ = ParallelWorld();
        ASSERT_EQ(kvSetWorld(&world_), 1);
        ASSERT_EQ(kvNewFZBuffer(100, 100, 4, &buf_), 1);
        kvSetClearColor(0, 0, 0);
        kvFillFZBuffer(buf_, nullptr);
    }
    void TearDown() override {
        for (kvlineobjtyp* lo : los_) {
            uint32_t uses = 0;
            kvDelLineObj(&lo, &uses);
        }
        kvSetCurrentFBuffer(nullptr);
        kvDelFZBuffer(&buf_);
        kvSetGlobalIntensity(1.0f);
    }
    kvlineobjtyp* Make(uint32_t flags, std::vector<kvlinepnttyp> pts, uint32_t closed = 0,
                       matTyp mat = AmbientMat(1, 0, 0), uint32_t matCnt = 1) {
        kvlineobjtyp* lo = nullptr;
        EXPECT_EQ(kvBeginLineObjExt(0, nullptr, matCnt, &mat, flags, &lo), 1);
        EXPECT_EQ(kvLineObjAddPolyLine(lo, static_cast<uint32_t>(pts.size()), pts.data(), closed, 0, 0), 1);
        kvlineobjtyp* out = nullptr;
        EXPECT_EQ(kvEndLineObj(&lo, &out), 1);
        los_.push_back(out);
        return out;
    }
    int Draw(kvlineobjtyp* lo, uint32_t mode, bool withBuf = true) {
        req_ = kvdrawtyp{};
        req_.iobj = reinterpret_cast<kviobjtyp*>(lo);
        req_.world = &world_;
        req_.buf = withBuf ? buf_ : nullptr;
        req_.mode = mode;
        req_.rect = {-1, -1, -1, -1};
        return kvDrawLineObj(&req_);
    }
    kvdcpnttyp Dev(float x, float y, float z) {
        const vct3 p{x, y, z};
        kvdcpnttyp d{};
        MCtoDC(&p, &d, world_.wcToDc);
        return d;
    }
    int Row(float z) { return static_cast<int>(std::floor(Dev(0, 0, z).y + 0.5f)); }
    int Col(float x) { return static_cast<int>(std::floor(Dev(x, 0, 0).x)); }
    uint32_t Px(int x, int y) const { return static_cast<uint32_t*>(buf_->pixels)[y * buf_->width + x]; }
    int16_t Z(int x, int y) const { return buf_->zValues[y * buf_->width + x]; }

    kvworldtyp world_{};
    RamStruct* buf_ = nullptr;
    kvdrawtyp req_{};
    std::vector<kvlineobjtyp*> los_;
};
}  // namespace

TEST_F(LineDraw, SegmentLandsOnItsProjectedPixels) {
    kvlineobjtyp* lo = Make(0, {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)});
    ASSERT_EQ(Draw(lo, 1), 1);
    const int row = Row(0.1f);
    for (int x = Col(-0.5f) + 1; x < Col(0.5f); ++x) {
        EXPECT_EQ(Px(x, row), kRed) << x;
        EXPECT_EQ(Px(x, row - 1), 0u) << x;
        EXPECT_EQ(Px(x, row + 1), 0u) << x;
    }
    EXPECT_EQ(Px(Col(-0.5f) - 2, row), 0u);
    EXPECT_EQ(Px(Col(0.5f) + 2, row), 0u);
    // The depth written is the device depth of the segment.
    EXPECT_NEAR(Z(50, row), Dev(0, 0, 0.1f).z, 1.0);
    // The dirty rectangle covers the segment.
    EXPECT_LE(req_.rect.x, Col(-0.5f));
    EXPECT_GE(req_.rect.x + req_.rect.w, Col(0.5f));
    EXPECT_LE(req_.rect.y, row);
    EXPECT_GE(req_.rect.y + req_.rect.h, row + 1);
    EXPECT_EQ(kvCurrentFBuffer(), nullptr);  // the drawing state is restored
}

TEST_F(LineDraw, NearerDepthWins) {
    const int row = Row(0.1f);
    buf_->zValues[row * 100 + 50] = -32000;
    kvlineobjtyp* nearer = Make(0, {Pnt(-0.5f, -5, 0.1f), Pnt(0.5f, -5, 0.1f)}, 0, AmbientMat(0, 0, 1));
    kvlineobjtyp* farther = Make(0, {Pnt(-0.5f, 5, 0.1f), Pnt(0.5f, 5, 0.1f)});
    ASSERT_EQ(Draw(nearer, 1), 1);
    ASSERT_EQ(Draw(farther, 1), 1);
    EXPECT_EQ(Px(40, row), kBlue);
    EXPECT_EQ(Px(50, row), 0u);
    EXPECT_EQ(Z(50, row), -32000);
}

TEST_F(LineDraw, NearPlaneCutsTheSegment) {
    // From in front of the front plane (y = -9) to inside; it crosses the plane at x = -0.2.
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, -15, 0.1f), Pnt(0.5f, 5, 0.1f)};
    const int row = Row(0.1f), cut = Col(-0.2f);
    ASSERT_EQ(Draw(Make(0, pts), 1), 1);
    for (int x = Col(-0.5f) + 1; x < cut - 1; ++x) EXPECT_EQ(Px(x, row), 0u) << x;
    for (int x = cut + 2; x < Col(0.5f); ++x) EXPECT_EQ(Px(x, row), kRed) << x;

    // Clamped to the depth range, the cut-off part is drawn too, at the nearest depth.
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(Draw(Make(kLineObjClampDepth, pts), 1), 1);
    for (int x = Col(-0.5f) + 1; x < cut - 1; ++x) {
        EXPECT_EQ(Px(x, row), kRed) << x;
        EXPECT_EQ(Z(x, row), -32766) << x;
    }
    EXPECT_EQ(Px(cut + 5, row), kRed);
    EXPECT_GT(Z(cut + 5, row), -32766);
}

TEST_F(LineDraw, FarPartIsDrawnAtTheFarLimitWhenClamped) {
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 30, 0.1f)};
    const int row = Row(0.1f), cut = Col(-0.5f + 10.0f / 30.0f);
    ASSERT_EQ(Draw(Make(0, pts), 1), 1);
    EXPECT_EQ(Px(cut + 3, row), 0u);
    EXPECT_EQ(Px(cut - 3, row), kRed);
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(Draw(Make(kLineObjClampDepth, pts), 1), 1);
    EXPECT_EQ(Px(cut + 3, row), kRed);
    EXPECT_EQ(Z(cut + 3, row), 32766);
}

TEST_F(LineDraw, AdditionalPlaneCutsUnlessTheLineObjectIgnoresIt) {
    void* plane = nullptr;
    const vct3 n{1, 0, 0};
    ASSERT_EQ(DefineAdditionalClippingPlane(&n, 0, &plane), 1);  // keeps x >= 0
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)};
    const int row = Row(0.1f);
    EXPECT_EQ(Draw(Make(0, pts), 1), 1);
    EXPECT_EQ(Px(Col(-0.3f), row), 0u);
    EXPECT_EQ(Px(Col(0.3f), row), kRed);
    kvFillFZBuffer(buf_, nullptr);
    EXPECT_EQ(Draw(Make(kLineObjNoClipPlanes, pts), 1), 1);
    EXPECT_EQ(Px(Col(-0.3f), row), kRed);
    EXPECT_EQ(DeleteAdditionalClippingPlane(&plane), 1);
    EXPECT_EQ(plane, nullptr);
}

TEST_F(LineDraw, ClosedPolylineDrawsItsClosingSegment) {
    const std::vector<kvlinepnttyp> tri = {Pnt(-0.5f, 0, -0.5f), Pnt(0.5f, 0, -0.5f), Pnt(0, 0, 0.5f)};
    // Midpoint of the closing segment C-A and of the segment B-C.
    const kvdcpnttyp ca = Dev(-0.25f, 0, 0), bc = Dev(0.25f, 0, 0);
    auto drawnNear = [&](const kvdcpnttyp& d) {
        const int x = static_cast<int>(std::floor(d.x + 0.5f)), y = static_cast<int>(d.y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Px(x + dx, y + dy)) return true;
        return false;
    };
    ASSERT_EQ(Draw(Make(0, tri, 0), 1), 1);
    EXPECT_TRUE(drawnNear(bc));
    EXPECT_FALSE(drawnNear(ca));
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(Draw(Make(0, tri, 1), 1), 1);
    EXPECT_TRUE(drawnNear(bc));
    EXPECT_TRUE(drawnNear(ca));
}

TEST_F(LineDraw, LitColoursPerMode) {
    // A light from the eye's side: the segment's normal faces it, so it gets the full diffuse.
    lstyp* ls = nullptr;
    const vct3 dir{0, 1, 0};
    const float white[3] = {1, 1, 1};
    ASSERT_EQ(ShadeLightCreate(1, 0, &dir, white, 0, 0, 0, 0, &ls, nullptr), 1);
    matTyp grey = TestMat(0.5f, 0.5f, 0.5f);
    grey.ka = 0; grey.kd = 1; grey.ks = 0;
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)};
    const int row = Row(0.1f);
    for (uint32_t mode : {0u, 1u, 2u, 3u}) {
        kvFillFZBuffer(buf_, nullptr);
        ASSERT_EQ(Draw(Make(0, pts, 0, grey), mode), 1) << mode;
        EXPECT_EQ(Px(50, row), 0x7F7F7Fu) << mode;
    }
    EXPECT_EQ(kvDeleteLs(&ls), 1);
    ShadeChainRebuild(1, 0);
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(Draw(Make(0, pts, 0, grey), 1), 1);
    EXPECT_EQ(Px(50, row), 0u);  // no light, no ambient: black
}

TEST_F(LineDraw, PointColoursAreInterpolatedInModeThreeOnly) {
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f, 1, 0, 0), Pnt(0.5f, 0, 0.1f, 0, 0, 1)};
    const uint32_t flags = kLineObjPointColours | kLineObjUnlit;
    const int row = Row(0.1f), left = Col(-0.5f) + 1, right = Col(0.5f) - 1;
    ASSERT_EQ(Draw(Make(flags, pts, 0, AmbientMat(1, 1, 1)), 3), 1);
    EXPECT_GT(Px(left, row) >> 16 & 0xFF, 240u);
    EXPECT_LT(Px(left, row) & 0xFF, 15u);
    EXPECT_GT(Px(right, row) & 0xFF, 240u);
    EXPECT_LT(Px(right, row) >> 16 & 0xFF, 15u);
    const uint32_t mid = Px(50, row);
    EXPECT_NEAR(static_cast<int>(mid >> 16 & 0xFF), 128, 8);
    EXPECT_NEAR(static_cast<int>(mid & 0xFF), 128, 8);
    for (uint32_t mode : {0u, 1u, 2u}) {
        kvFillFZBuffer(buf_, nullptr);
        ASSERT_EQ(Draw(Make(flags, pts, 0, AmbientMat(1, 1, 1)), mode), 1);
        EXPECT_EQ(Px(left, row), kRed) << mode;
        EXPECT_EQ(Px(right, row), kRed) << mode;
    }
}

TEST_F(LineDraw, UnlitLineObjectDrawsTheMaterialsConstantColour) {
    // Diffuse-only grey and no light: lit it is black, unlit it is its constant colour in every
    // lit mode. The points' own colours are zero and count only with the point-colour flag.
    ShadeChainRebuild(1, 0);
    matTyp grey = TestMat(0.5f, 0.5f, 0.5f);
    grey.ka = 0; grey.kd = 1; grey.ks = 0;
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f, 0, 0, 0), Pnt(0.5f, 0, 0.1f, 0, 0, 0)};
    const int row = Row(0.1f);
    for (uint32_t mode : {0u, 1u, 2u, 3u}) {
        kvFillFZBuffer(buf_, nullptr);
        ASSERT_EQ(Draw(Make(kLineObjUnlit, pts, 0, grey), mode), 1) << mode;
        // Mode 3 interpolates the colour along the segment and may round half a step up.
        for (int x = Col(-0.5f) + 1; x < Col(0.5f); ++x)
            for (int shift : {0, 8, 16})
                ASSERT_NEAR(static_cast<int>(Px(x, row) >> shift & 0xFF), 127, 1) << mode << " " << x;
        kvFillFZBuffer(buf_, nullptr);
        ASSERT_EQ(Draw(Make(0, pts, 0, grey), mode), 1) << mode;
        EXPECT_EQ(Px(50, row), 0u) << mode;
        EXPECT_LT(Z(50, row), kvDepthCleared) << mode;
    }
}

TEST_F(LineDraw, UnlitModesDrawBlackWithDepth) {
    kvSetClearColor(0.5f, 0.5f, 0.5f);
    const std::vector<kvlinepnttyp> pts = {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)};
    const int row = Row(0.1f);
    for (uint32_t mode : {4u, 5u}) {
        kvFillFZBuffer(buf_, nullptr);
        ASSERT_EQ(Draw(Make(0, pts), mode), 1);
        EXPECT_EQ(Px(50, row), 0u) << mode;
        EXPECT_LT(Z(50, row), kvDepthCleared) << mode;
        EXPECT_EQ(Px(50, row - 2), 0x7F7F7Fu) << mode;
    }
    kvSetClearColor(0, 0, 0);
}

TEST_F(LineDraw, DeviceModesUseTheMaterialColourOnTheCurrentTarget) {
    kvlineobjtyp* lo = Make(0, {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)}, 0, AmbientMat(0, 1, 0));
    const int row = Row(0.1f);
    // No frame buffer is needed; with no hardware back-end the line lands in the current target.
    kvSetCurrentFBuffer(buf_);
    ASSERT_EQ(Draw(lo, 128, false), 1);
    EXPECT_EQ(Px(50, row), 0x00FF00u);
    kvSetCurrentFBuffer(nullptr);
    EXPECT_EQ(Draw(lo, 133, false), 1);
}

TEST_F(LineDraw, RefusalsAndEmptyResults) {
    kvlineobjtyp* lo = Make(0, {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)});
    EXPECT_EQ(Draw(lo, 6), 0);
    EXPECT_EQ(Draw(lo, 64), 0);
    EXPECT_EQ(Draw(lo, 1, false), 0);
    EXPECT_EQ(kvDrawLineObj(nullptr), 0);
    kvdrawtyp noWorld{};
    noWorld.iobj = reinterpret_cast<kviobjtyp*>(lo);
    noWorld.buf = buf_;
    EXPECT_EQ(kvDrawLineObj(&noWorld), 0);
    EXPECT_EQ(Draw(nullptr, 1), 1);
    EXPECT_EQ(req_.rect.w, 0);
    EXPECT_EQ(req_.rect.h, 0);
    for (int i = 0; i < 100 * 100; ++i) ASSERT_EQ(static_cast<uint32_t*>(buf_->pixels)[i], 0u);

    // Wholly behind the far plane: nothing drawn and an empty rectangle.
    EXPECT_EQ(Draw(Make(0, {Pnt(-0.5f, 50, 0.1f), Pnt(0.5f, 50, 0.1f)}), 1), 1);
    EXPECT_EQ(req_.rect.w, 0);
    for (int i = 0; i < 100 * 100; ++i) ASSERT_EQ(static_cast<uint32_t*>(buf_->pixels)[i], 0u);
}

TEST_F(LineDraw, TexturedMaterialInModeThreeSamplesAlongTheSegment) {
    // Two texels, red then blue; u runs 0..1 along the segment.
    struct {
        kvTexPixelBlock head;
        uint8_t texels[2];
        uint32_t palette[2];
    } block{};
    block.head.tag = kvTexBlockTag;
    block.head.log2Width = 1;
    block.head.level[0].uScale = 2.0f * 65536.0f;
    block.texels[0] = 0; block.texels[1] = 1;
    block.palette[0] = kRed; block.palette[1] = kBlue;
    block.head.level[0].texels = block.texels;
    block.head.level[0].palette = block.palette;
    kvtexrectyp tex{};
    tex.head.colour[0] = tex.head.colour[1] = tex.head.colour[2] = 1;
    tex.block = &block.head;
    kvtextyp* texs[1] = {&tex.head};
    matTyp m = AmbientMat(1, 1, 1);
    m.Bits = kMatTextured;
    m.texIndex = 0;
    kvlineobjtyp* lo = nullptr;
    ASSERT_EQ(kvBeginLineObjExt(1, texs, 1, &m, kLineObjUnlit, &lo), 1);
    const kvlinepnttyp pts[2] = {Pnt(-0.5f, 0, 0.1f, 1, 1, 1, 0), Pnt(0.5f, 0, 0.1f, 1, 1, 1, 1)};
    ASSERT_EQ(kvLineObjAddPolyLine(lo, 2, pts, 0, 0, 0), 1);
    kvlineobjtyp* done = nullptr;
    ASSERT_EQ(kvEndLineObj(&lo, &done), 1);
    los_.push_back(done);
    const int row = Row(0.1f);
    ASSERT_EQ(Draw(done, 3), 1);
    EXPECT_EQ(Px(Col(-0.3f), row), 0xFE0000u);
    EXPECT_EQ(Px(Col(0.3f), row), 0x0000FEu);
    // Other modes draw the lit colour without the texture.
    kvFillFZBuffer(buf_, nullptr);
    ASSERT_EQ(Draw(done, 1), 1);
    EXPECT_EQ(Px(Col(-0.3f), row), 0xFFFFFFu);
}

TEST_F(LineDraw, InstanceMatricesPlaceTheLineObject) {
    kvlineobjtyp* lo = Make(0, {Pnt(-0.5f, 0, 0.1f), Pnt(0, 0, 0.1f)});
    kviobjtyp inst{};
    GetTransMat(0.5f, 0, 0, inst.pos);
    kvdrawtyp req{};
    req.iobj = reinterpret_cast<kviobjtyp*>(lo);
    req.world = &world_;
    req.buf = buf_;
    req.mode = 1;
    kvSetCurrentFBuffer(buf_);  // the instance drawer names the target
    ShadeChainRebuild(1, 0);
    ASSERT_EQ(kvLineObjDraw(&req, &inst, lo->pmats, lo->texs), 1);
    const int row = Row(0.1f);
    EXPECT_EQ(Px(Col(-0.2f), row), 0u);
    EXPECT_EQ(Px(Col(0.2f), row), kRed);
    EXPECT_EQ(kvCurrentFBuffer(), buf_);
}

TEST(LineObjAttach, GrowBoxAndCounts) {
    kvlineobjtyp* lo = nullptr;
    const matTyp m = TestMat(1, 1, 1);
    ASSERT_EQ(kvBeginLineObj(0, nullptr, 1, &m, 0, &lo), 1);
    const kvlinepnttyp pts[2] = {Pnt(0, 0, 0), Pnt(1, 2, 3)};
    ASSERT_EQ(kvLineObjAddPolyLine(lo, 2, pts, 0, 0, 0), 1);
    kvobjtyp obj{};
    obj.matCnt = 1;
    EXPECT_EQ(kvLineObjAttach(lo, &obj, 0, 0), 1);
    EXPECT_EQ(kvConnectLineObjToObj(lo, &obj, 1, 0), 1);
    EXPECT_EQ(lo->useCnt, 2u);
    ASSERT_NE(obj.lineObjs, nullptr);
    ASSERT_NE(obj.lineObjs->next, nullptr);
    EXPECT_EQ(obj.lineObjs->instMats, 0u);
    EXPECT_EQ(obj.lineObjs->next->instMats, 1u);
    EXPECT_EQ(kvLineObjAttach(nullptr, &obj, 0, 0), 0);
    obj.matCnt = 2;
    EXPECT_EQ(kvConnectLineObjToObj(lo, &obj, 1, 0), 0);  // counts differ
    EXPECT_EQ(lo->useCnt, 2u);

    // Both attachments widen the box, moved by the matrix.
    kvmat44 t;
    GetTransMat(10, 0, -5, t);
    vct3 bmin{10.5f, 1, 0}, bmax{11, 1.5f, 0};
    kvLineObjGrowBox(obj.lineObjs, t, &bmin, &bmax);
    EXPECT_FLOAT_EQ(bmin.x, 10);
    EXPECT_FLOAT_EQ(bmin.y, 0);
    EXPECT_FLOAT_EQ(bmin.z, -5);
    EXPECT_FLOAT_EQ(bmax.x, 11);
    EXPECT_FLOAT_EQ(bmax.y, 2);
    EXPECT_FLOAT_EQ(bmax.z, 0);

    EXPECT_EQ(kvDisConnectLineObjFromObj(lo, &obj), 1);
    EXPECT_EQ(kvDisConnectLineObjFromObj(lo, &obj), 1);
    EXPECT_EQ(lo->useCnt, 0u);
    uint32_t uses = 9;
    EXPECT_EQ(kvDelLineObj(&lo, &uses), 1);
    EXPECT_EQ(lo, nullptr);
}

TEST(ClipPlanes, ListLimitAndBoxClasses) {
    std::vector<void*> planes(16, nullptr);
    const vct3 n{0, 0, 2};
    for (void*& p : planes) ASSERT_EQ(DefineAdditionalClippingPlane(&n, 1, &p), 1);
    void* extra = reinterpret_cast<void*>(1);
    EXPECT_EQ(DefineAdditionalClippingPlane(&n, 1, &extra), 0);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(DeleteAdditionalClippingPlane(&planes[3]), 1);
    EXPECT_EQ(DefineAdditionalClippingPlane(&n, 1, &planes[3]), 1);
    for (void*& p : planes) ASSERT_EQ(DeleteAdditionalClippingPlane(&p), 1);
    EXPECT_EQ(DeleteAdditionalClippingPlane(&extra), 0);  // none left
    const vct3 zero{0, 0, 0};
    EXPECT_EQ(DefineAdditionalClippingPlane(&zero, 1, &extra), 0);

    // Identity as the box-to-NPC matrix: the view volume is the unit cube.
    void* plane = nullptr;
    ASSERT_EQ(DefineAdditionalClippingPlane(&n, 0.5f, &plane), 1);  // keeps z >= 0.5
    kvmat44 id;
    kv::SetIdentity(id);
    kvPlanesToNPC(id);
    int cls = -1;
    uint32_t crossed = 0;
    const float inside[6] = {0.1f, 0.1f, 0.6f, 0.9f, 0.9f, 0.9f};
    kvClassifyBBox(inside, &cls, &crossed, id);
    EXPECT_EQ(cls, 0);
    const float crossing[6] = {0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 0.9f};
    kvClassifyBBox(crossing, &cls, &crossed, id);
    EXPECT_EQ(cls, 2);
    EXPECT_EQ(crossed, 0x10000u);
    const float below[6] = {0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 0.4f};
    kvClassifyBBox(below, &cls, &crossed, id);
    EXPECT_EQ(cls, 1);
    const float left[6] = {-2, 0.1f, 0.6f, -1, 0.9f, 0.9f};
    kvClassifyBBox(left, &cls, &crossed, id);
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(DeleteAdditionalClippingPlane(&plane), 1);
}

TEST_F(LineDraw, HiddenLineModesDrawTheVisibleParts) {
    kvSetClearColor(0.5f, 0.5f, 0.5f);
    kvlineobjtyp* lo = Make(0, {Pnt(-0.5f, 0, 0.1f), Pnt(0.5f, 0, 0.1f)});
    const int row = Row(0.1f);
    // The visible parts land in the current target, as the hidden-line drawing sets it.
    for (uint32_t mode : {129u, 130u, 131u, 132u}) {
        kvFillFZBuffer(buf_, nullptr);
        kvSetCurrentFBuffer(buf_);
        ASSERT_EQ(Draw(lo, mode), 1) << mode;
        EXPECT_EQ(kvCurrentFBuffer(), buf_);
        int drawn = 0;
        for (int y = row - 1; y <= row + 1; ++y) drawn += Px(50, y) == 0u;
        EXPECT_EQ(drawn, 1) << mode;
        EXPECT_EQ(Px(50, row - 3), 0x7F7F7Fu) << mode;
        EXPECT_EQ(Px(Col(0.5f) + 3, row), 0x7F7F7Fu) << mode;
    }
    // A run already open elsewhere: the line object cannot start its own.
    ASSERT_EQ(kvBeginAHL(), 1);
    EXPECT_EQ(Draw(lo, 129), 0);
    EXPECT_EQ(kvCurrentFBuffer(), buf_);
    kvEndAHL(nullptr, nullptr, nullptr, nullptr, nullptr);
    kvSetClearColor(0, 0, 0);
}
