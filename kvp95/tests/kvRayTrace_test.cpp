// The ray tracer: texels, hand-built scenes for hits, shadows through glass and the blocker
// cache, shading limits, and whole traces by one and five threads, single-pass and
// progressive, with their callbacks, aborts and target formats.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kvTestObjects.h"
#include "kvrtdriver.h"

namespace {
// A w x h quad in the plane y = at, its front towards -y.
kvobjtyp* RtPane(float at, matTyp mat, uint16_t flags = 0, float w = 4, float h = 4) {
    std::vector<TestPoint> pts = {{{-w / 2, at, -h / 2}}, {{w / 2, at, -h / 2}}, {{w / 2, at, h / 2}},
                                  {{-w / 2, at, h / 2}}};
    TestFace f = Quad(0, 1, 2, 3);
    f.flags = flags;
    kvobjtyp* o = MakeRawObj(pts, {f}, {}, {mat});
    uint32_t bytes = 0;
    kvMakeUsableObj(&o, &bytes, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    return o;
}

// Objects placed once each, deleted with the fixture.
class RtInstances : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto*& i : insts_) kvDelIObj(&i, nullptr);
        for (auto*& o : objs_) kvDelObj(&o);
    }
    kviobjtyp* Add(kvobjtyp* o) {
        objs_.push_back(o);
        kviobjtyp* i = nullptr;
        kvMakeGeneralIObj(o, 0, nullptr, 0, Identity(), &i);
        insts_.push_back(i);
        return i;
    }
    std::vector<kviobjtyp*> insts_, list_;
    std::vector<kvobjtyp*> objs_;
};

class RayScene : public RtInstances {
protected:
    void Build() {
        list_ = insts_;
        list_.push_back(nullptr);
        ASSERT_EQ(kvrt::BuildTable(&scene_, list_.data(), nullptr), insts_.size());
        ASSERT_EQ(kvrt::BuildHierarchy(&scene_, nullptr), 1);
        kvrt::CollectLights(&scene_);
        kvrt::InitThread(scene_, &th_, 0);
    }
    kvrt::Ray RayOf(vct3 o, vct3 d) {
        kvrt::Ray r;
        kvrt::MakeRay(&r, o, d);
        return r;
    }
    kvrt::Scene scene_;
    kvrt::Thread th_;
};

// A texture of w x h texels (log2 sizes) with a 32-bit chain, or palettised when palette.
struct RtTestTexture {
    kvtexrectyp rec{};
    std::vector<uint8_t> block;
    std::vector<uint32_t> pixels, palette;
    std::vector<uint8_t> indices;
    RtTestTexture(int lw, int lh, int levels, bool palettised) {
        block.resize(sizeof(kvTexPixelBlock) + sizeof(kvTexLevel) * levels + sizeof(kvTexChain) +
                     sizeof(kvTexChainLevel) * levels);
        auto* b = reinterpret_cast<kvTexPixelBlock*>(block.data());
        b->tag = kvTexBlockTag;
        b->levels = levels;
        b->log2Width = lw;
        b->log2Height = lh;
        size_t total = 0;
        for (int l = 0; l <= levels; ++l) total += size_t(1) << (std::max(0, lw - l) + std::max(0, lh - l));
        pixels.resize(total);
        indices.resize(total);
        palette.resize(256);
        for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint32_t>(i) << 16;
        size_t at = 0;
        auto* chain = reinterpret_cast<kvTexChain*>(block.data() + sizeof(kvTexPixelBlock) +
                                                    sizeof(kvTexLevel) * levels);
        chain->levels = levels;
        for (int l = 0; l <= levels; ++l) {
            const int w = std::max(0, lw - l), h = std::max(0, lh - l);
            for (size_t i = 0; i < (size_t(1) << (w + h)); ++i) {
                // Red counts the column, green the row, blue the level.
                pixels[at + i] = (i & ((1u << w) - 1)) << 16 | (i >> w) << 8 | static_cast<uint32_t>(l);
                indices[at + i] = static_cast<uint8_t>(i & ((1u << w) - 1));
            }
            b->level[l].texels = indices.data() + at;
            b->level[l].palette = palette.data();
            b->level[l].uScale = static_cast<float>(1 << w) * 65536.0f;
            chain->level[l].pixels = pixels.data() + at;
            chain->level[l].uScale = b->level[l].uScale;
            at += size_t(1) << (w + h);
        }
        b->chain = palettised ? nullptr : chain;
        rec.block = b;
        rec.head.colour[0] = 0.25f;
    }
    kvtextyp* tex() { return &rec.head; }
};
}  // namespace

TEST(RayTexel, LevelsWrapAndPlainColours) {
    RtTestTexture t(2, 2, 3, false);
    vct3 c;
    // u = 1.25 on 4 columns is column 5, wrapped to 1; v = 0.5 is row 2.
    EXPECT_EQ(GetTexCol(t.tex(), 0, 1.25f, 0.5f, &c), 1);
    EXPECT_NEAR(c.x, 1 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.y, 2 / 255.0f, 1e-6f);
    // Level 7 of a texture with 3 levels reads level 3 (1 x 1, blue 3).
    EXPECT_EQ(GetTexCol(t.tex(), 7, 0.9f, 0.9f, &c), 1);
    EXPECT_NEAR(c.z, 3 / 255.0f, 1e-6f);
    EXPECT_EQ(c.x, 0.0f);
    // Negative u wraps as well; v outside [0, 1) is held to the edge rows.
    EXPECT_EQ(GetTexCol(t.tex(), 0, -0.25f, 1.5f, &c), 1);
    EXPECT_NEAR(c.x, 3 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.y, 3 / 255.0f, 1e-6f);
    // A palettised texture reads its level's palette.
    RtTestTexture p(0, 0, 0, true);
    for (float u : {0.0f, 0.3f, 0.99f}) {
        EXPECT_EQ(GetTexCol(p.tex(), 0, u, u, &c), 1);
        EXPECT_EQ(c.x, 0.0f);
    }
    // No pixels: the plain colour and 0; pixels of another kind: black and 0.
    kvtexrectyp plain{};
    plain.head.colour[0] = 0.5f;
    EXPECT_EQ(GetTexCol(&plain.head, 0, 0, 0, &c), 0);
    EXPECT_EQ(c.x, 0.5f);
    reinterpret_cast<kvTexPixelBlock*>(t.block.data())->tag = 0;
    EXPECT_EQ(GetTexCol(t.tex(), 0, 0, 0, &c), 0);
    EXPECT_EQ(c.x, 0.0f);
}

TEST_F(RayScene, OneSidedFacesAreSeenFromTheFrontOnly) {
    Add(RtPane(0, TestMat(1, 1, 1)));
    Add(RtPane(2, TestMat(1, 1, 1), kAreaTwoSided));
    Build();
    // From the front both are there; from behind only the two-sided one.
    kvrt::Hit front;
    EXPECT_TRUE(kvrt::Closest(scene_, RayOf({0, -5, 0}, {0, 1, 0}), &front, 0));
    EXPECT_NEAR(front.t, 5, 1e-4);
    kvrt::Hit behind;
    EXPECT_TRUE(kvrt::Closest(scene_, RayOf({0, 5, 0.3f}, {0, -1, 0}), &behind, 0));
    EXPECT_NEAR(behind.t, 3, 1e-4);
    EXPECT_EQ(behind.back, 0);
    // A ray parallel to the panes' planes but inside their slab tests the other axes.
    kvrt::Hit side;
    EXPECT_FALSE(kvrt::Closest(scene_, RayOf({-5, 0, 0}, {1, 0, 0}), &side, 0));
    // Outside the quad's corners nothing is hit.
    kvrt::Hit miss;
    EXPECT_FALSE(kvrt::Closest(scene_, RayOf({2.5f, -5, 0}, {0, 1, 0}), &miss, 0));
}

TEST_F(RayScene, TransparentBackFacesAreHitWithRefractionOn) {
    Add(RtPane(0, TestMat(1, 1, 1, 0.5f)));
    Build();
    scene_.opt.refraction = 1;
    kvrt::Hit h;
    ASSERT_TRUE(kvrt::Closest(scene_, RayOf({0, 5, 0}, {0, -1, 0}), &h, 0));
    EXPECT_EQ(h.back, 1);
    scene_.opt.refraction = 0;
    kvrt::Hit off;
    EXPECT_FALSE(kvrt::Closest(scene_, RayOf({0, 5, 0}, {0, -1, 0}), &off, 0));
}

TEST_F(RayScene, ShadowRaysThroughGlassAndBlockers) {
    Add(RtPane(1, TestMat(1, 1, 1, 0.5f)));
    Add(RtPane(2, TestMat(1, 1, 1, 0.5f)));
    Add(RtPane(3, TestMat(1, 1, 1)));
    Build();
    float filter[3];
    // Two white panes of alpha 0.5: the light arrives halved (the square root of 0.5, twice).
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, 1, 0}, 2.5f, nullptr, filter), 2);
    for (float f : filter) EXPECT_NEAR(f, 0.5f, 1e-5f);
    // A positional light is tested only up to its distance; a directional one all the way.
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, 1, 0}, 0.5f, nullptr, filter), 1);
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, 1, 0}, kvrt::kNoLimit, nullptr, filter), 0);
    // An instance that casts no shadow lets the light pass.
    insts_[2]->flags |= kIObjNoShadow;
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, 1, 0}, kvrt::kNoLimit, nullptr, filter), 2);
    insts_[2]->flags &= ~kIObjNoShadow;
}

TEST_F(RayScene, OnlyBlockersWithAnAreaAreRemembered) {
    Add(RtPane(1, TestMat(1, 1, 1), 0, 0.005f, 0.01f));  // area 0.00005
    Add(RtPane(1, TestMat(1, 1, 1), 0, 1, 1));
    insts_[1]->flags |= kIObjNoShadow;
    vct3 dir{0, 0, -1};
    const vct3 white{1, 1, 1};
    lstyp* ls = nullptr;
    ASSERT_EQ(kvAddLs(0, &dir, &white, 1, &ls), 1);
    Build();
    th_.light = ls;
    float filter[3];
    const uint32_t slot = 0;  // depth 0, the only light
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, 1, 0}, kvrt::kNoLimit, nullptr, filter), 0);
    EXPECT_EQ(th_.occluder[slot], kvrt::kNoItem);
    insts_[1]->flags &= ~kIObjNoShadow;
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0.3f, 0, 0.3f}, {0, 1, 0}, kvrt::kNoLimit, nullptr, filter), 0);
    EXPECT_NE(th_.occluder[slot], kvrt::kNoItem);
    // An unblocked query empties the slot.
    EXPECT_EQ(kvrt::Shadow(scene_, &th_, {0, 0, 0}, {0, -1, 0}, kvrt::kNoLimit, nullptr, filter), 1);
    EXPECT_EQ(th_.occluder[slot], kvrt::kNoItem);
    kvDeleteLs(&ls);
}

TEST_F(RayScene, ItemIdsNameInstanceAndFace) {
    Add(RtPane(0, TestMat(1, 1, 1)));
    Build();
    // One entry: one bit for instances, 28 for faces.
    EXPECT_EQ(scene_.shift, 28u);
    EXPECT_EQ(scene_.faceMask, 0x0FFFFFFFu);
    uint32_t second = 0;
    const uint32_t first = kvrt::TriOfItem(scene_, kvrt::ItemId(scene_, 0, 0), &second);
    ASSERT_NE(first, kvrt::kNoItem);
    ASSERT_NE(second, kvrt::kNoItem);
    EXPECT_TRUE(scene_.tris[second].flags & kvrt::kTriSecond);
    EXPECT_EQ(kvrt::TriOfItem(scene_, kvrt::ItemId(scene_, 0, 5), &second), kvrt::kNoItem);
    EXPECT_EQ(kvrt::TriOfItem(scene_, kvrt::kNoItem, &second), kvrt::kNoItem);
}

TEST_F(RayScene, RecursionEndsAtDepthThreeAndSmallWeights) {
    matTyp mirror = TestMat(0.2f, 0.2f, 0.2f);
    mirror.ks = 1;  // reflectivity 1
    Add(RtPane(0, mirror, kAreaTwoSided));
    Build();
    float c[3];
    int back = 0;
    kvrt::Shade(scene_, &th_, RayOf({0, -5, 0}, {0, 1, 0}), 4, 0, 0, 1, 1, kvrt::kNoItem, 0, c, &back);
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);
    kvrt::Shade(scene_, &th_, RayOf({0, -5, 0}, {0, 1, 0}), 0, 0, 0, 1, 0.02f, kvrt::kNoItem, 0, c, &back);
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);
}

// ---- whole traces ----------------------------------------------------------------------------
namespace {
int g_rtRowZero = 0, g_rtRowOne = 0;
int RtRowCounter(int last) {
    (last ? g_rtRowOne : g_rtRowZero)++;
    return 0;
}
int g_rtProgressCalls = 0;
float g_rtAbortAbove = 2.0f;
unsigned RtProgress(float f) {
    ++g_rtProgressCalls;
    return f > g_rtAbortAbove ? 0 : 1;
}
unsigned RtAbortAtOnce(float) { return 0; }
unsigned RtAbortInBuild(float f) { return f > 0 && f <= 0.2f ? 0 : 1; }

class RayTrace : public RtInstances {
protected:
    void SetUp() override {
        world_ = TestCamera(false);
        ASSERT_EQ(kvSetWorld(&world_), 1);
        kvSetClearColor(0, 0, 0.5f);
        vct3 dir{-0.3f, 1, -0.5f};
        const vct3 white{1, 1, 1};
        ASSERT_EQ(kvAddLs(0, &dir, &white, 1, &light_), 1);
        // A field of boxes behind a glass pane and a mirror.
        std::vector<TestPoint> pts;
        std::vector<TestFace> faces;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                AppendCube(pts, faces, [&](vct3& p) {
                    p = {-2.5f + 0.5f * i + 0.4f * p.x, 1 + 0.5f * j + 0.4f * p.y, -1 + (0.2f + 0.1f * ((i * 7 + j) % 5)) * p.z};
                });
        kvobjtyp* boxes = MakeRawObj(pts, faces);
        uint32_t bytes = 0;
        kvMakeUsableObj(&boxes, &bytes, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
        boxes_ = Add(boxes);
        matTyp mirror = TestMat(0.3f, 0.3f, 0.3f);
        mirror.ks = 0.8f;
        Add(RtPane(7, mirror, 0, 8, 4));
        Add(RtPane(0.5f, TestMat(0.6f, 0.9f, 0.6f, 0.4f), 0, 1, 1));
        list_ = insts_;
        list_.push_back(nullptr);
        for (RamStruct** b : {&target_, &fz_}) ASSERT_EQ(kvNewFZBuffer(200, 100, 4, b), 1);
        kvrt::SetThreadCount(1);
        g_rtAbortAbove = 2.0f;
        g_rtProgressCalls = g_rtRowZero = g_rtRowOne = 0;
    }
    void TearDown() override {
        kvrt::SetThreadCount(0);
        kvrt::SetWorkerStartFails(0);
        kvDeleteLs(&light_);
        RtInstances::TearDown();
        kvDelFZBuffer(&target_);
        kvDelFZBuffer(&fz_);
        kvDelFZBuffer(&target16_);
    }
    int Run(kvRayTraceRowFunc rowfn = nullptr, kvRayTraceProgressFunc progress = nullptr,
            RamStruct* target = nullptr) {
        kvdrawtyp view{};
        view.world = &world_;
        view.buf = target ? target : target_;
        view.mode = KV_DRAW_SMOOTH;
        return kvRayTraceIObjRoomListsExt(&view, fz_, progress, rowfn, list_.data(), nullptr, nullptr, 1,
                                          1, 1, 1, 0, 0, nullptr);
    }
    std::vector<uint32_t> Image() const {
        const auto* p = static_cast<const uint32_t*>(target_->pixels);
        return std::vector<uint32_t>(p, p + target_->width * target_->height);
    }
    void Fill(uint32_t v) {
        std::fill_n(static_cast<uint32_t*>(target_->pixels), target_->width * target_->height, v);
    }

    kvworldtyp world_{};
    lstyp* light_ = nullptr;
    RamStruct* target_ = nullptr;
    RamStruct* fz_ = nullptr;
    RamStruct* target16_ = nullptr;
    kviobjtyp* boxes_ = nullptr;
};
}  // namespace

TEST_F(RayTrace, OneAndFiveThreadsSinglePassAndProgressiveGiveOneImage) {
    ASSERT_EQ(Run(), 1);
    const std::vector<uint32_t> single = Image();
    // The boxes, the mirror and the background all show.
    std::vector<uint32_t> sorted = single;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_GT(std::unique(sorted.begin(), sorted.end()) - sorted.begin(), 20);
    // The second buffer receives a copy.
    EXPECT_EQ(std::memcmp(fz_->pixels, target_->pixels, single.size() * 4), 0);
    for (int threads : {5, 1, 5}) {
        kvrt::SetThreadCount(threads);
        for (int rep = 0; rep < 2; ++rep) {
            Fill(0x123456);
            ASSERT_EQ(Run(), 1);
            EXPECT_EQ(Image(), single) << threads << " threads";
            Fill(0x123456);
            ASSERT_EQ(Run(&RtRowCounter), 1);
            EXPECT_EQ(Image(), single) << threads << " threads, progressive";
        }
    }
    // Workers that cannot start leave the calling thread tracing alone.
    kvrt::SetWorkerStartFails(1);
    Fill(0);
    ASSERT_EQ(Run(&RtRowCounter), 1);
    EXPECT_EQ(Image(), single);
}

TEST_F(RayTrace, ProgressCallbackAborts) {
    // At once: the image is left as it was, and the result is 1.
    Fill(0x123456);
    EXPECT_EQ(Run(nullptr, &RtAbortAtOnce), 1);
    EXPECT_EQ(Image(), std::vector<uint32_t>(200 * 100, 0x123456u));
    // In the hierarchy's build: 0.
    EXPECT_EQ(Run(nullptr, &RtAbortInBuild), 0);
    // Mid-trace, with five threads: 1, and every thread stops.
    kvrt::SetThreadCount(5);
    g_rtAbortAbove = 0.5f;
    Fill(0x123456);
    EXPECT_EQ(Run(nullptr, &RtProgress), 1);
    const std::vector<uint32_t> img = Image();
    EXPECT_GT(std::count(img.begin(), img.end(), 0x123456u), 0);
    EXPECT_LT(std::count(img.begin(), img.end(), 0x123456u), 200 * 100);
    EXPECT_EQ(Run(&RtRowCounter, &RtProgress), 1);
    EXPECT_EQ(g_rtRowOne, 0);  // the last pass never ended
    // Without abort the fractions run from 0 up to 1. Only the caller's thread reports, so
    // the count is fixed only while it traces every row: a busy machine starves it otherwise.
    kvrt::SetThreadCount(1);
    g_rtAbortAbove = 2.0f;
    g_rtProgressCalls = 0;
    EXPECT_EQ(Run(nullptr, &RtProgress), 1);
    EXPECT_GT(g_rtProgressCalls, 100);
}

TEST_F(RayTrace, SixteenBitTargetsGetFiveFiveFive) {
    ASSERT_EQ(Run(), 1);
    const std::vector<uint32_t> full = Image();
    ASSERT_EQ(kvNewFZBuffer(200, 100, 2, &target16_), 1);
    ASSERT_EQ(Run(nullptr, nullptr, target16_), 1);
    const auto* p = static_cast<const uint16_t*>(target16_->pixels);
    for (size_t i = 0; i < full.size(); ++i) {
        const uint32_t c = full[i];
        const uint16_t want = static_cast<uint16_t>(((c >> 16) & 0xF8) << 7 | ((c >> 8) & 0xF8) << 2 | (c & 0xFF) >> 3);
        ASSERT_EQ(p[i], want) << i;
        ASSERT_EQ(p[i] & 0x8000, 0);
    }
}

TEST_F(RayTrace, RowFunctionIntervalsFollowTheImageHeight) {
    world_.vpW = 4;
    for (auto [height, interval] : {std::pair{500, 16}, {600, 32}, {900, 64}}) {
        kvDelFZBuffer(&target_);
        kvDelFZBuffer(&fz_);
        ASSERT_EQ(kvNewFZBuffer(4, height, 4, &target_), 1);
        ASSERT_EQ(kvNewFZBuffer(4, height, 4, &fz_), 1);
        world_.vpH = height;
        ASSERT_EQ(kvSetWorld(&world_), 1);
        g_rtRowZero = g_rtRowOne = 0;
        ASSERT_EQ(Run(&RtRowCounter), 1);
        int rows = 0;
        for (int s = 32; s >= 1; s /= 2) rows += (height + s - 1) / s;
        EXPECT_EQ(g_rtRowOne, 1) << height;
        EXPECT_EQ(g_rtRowZero, (rows + interval - 1) / interval + 5) << height;
    }
}

TEST_F(RayTrace, NothingToTraceAndUnusableBuffers) {
    kvdrawtyp view{};
    view.world = &world_;
    view.buf = target_;
    kviobjtyp* none[1] = {nullptr};
    EXPECT_EQ(kvRayTraceIObjRoomLists(&view, fz_, nullptr, nullptr, none, nullptr, nullptr, 1, 1, 1, 1, 0, nullptr), 1);
    EXPECT_EQ(kvRayTraceIObjRoomLists(&view, nullptr, nullptr, nullptr, list_.data(), nullptr, nullptr, 1, 1, 1, 1, 0, nullptr), 0);
    // A second buffer too small for the item ids is refused.
    RamStruct* small = nullptr;
    ASSERT_EQ(kvNewFZBuffer(200, 100, 2, &small), 1);
    EXPECT_EQ(kvRayTraceIObjRoomLists(&view, small, nullptr, nullptr, list_.data(), nullptr, nullptr, 1, 1, 1, 1, 0, nullptr), 0);
    kvDelFZBuffer(&small);
    EXPECT_EQ(kvGetRayTraceRptr(), 0);
}

// ---- stripes ---------------------------------------------------------------------------------
namespace {
class RayStripes : public RayTrace {
protected:
    void SetUp() override {
        RayTrace::SetUp();
        kvDelFZBuffer(&target_);
        kvDelFZBuffer(&fz_);
        ASSERT_EQ(kvNewFZBuffer(64, 100, 4, &target_), 1);
        ASSERT_EQ(kvNewFZBuffer(64, 100, 4, &fz_), 1);
        world_.vpW = 64;
        world_.vpH = 100;
        ASSERT_EQ(kvSetWorld(&world_), 1);
    }
    void TearDown() override {
        kvExitStripeRayTrace();
        RayTrace::TearDown();
    }
    int Init(kvRayTraceRowFunc rowfn, kvRayTraceProgressFunc progress = nullptr) {
        kvdrawtyp view{};
        view.world = &world_;
        view.buf = target_;
        return kvInitStripeRayTraceIObjRoomLists(&view, fz_, progress, rowfn, list_.data(), nullptr,
                                                 nullptr, 1, 1, 1, 1, 0, nullptr);
    }
    struct Range {
        unsigned start, n, step;
    };
    Range Next(unsigned count) {
        Range r{9, 9, 9};
        EXPECT_EQ(kvStripeRayTraceGetLinesToRaytrace(count, &r.start, &r.n, &r.step), 1);
        return r;
    }
    std::vector<uint32_t> Image() const {
        const auto* p = static_cast<const uint32_t*>(target_->pixels);
        return std::vector<uint32_t>(p, p + 64 * 100);
    }
    // Traces every range of every pass and puts it back; the image it leaves.
    std::vector<uint32_t> TraceByStripes(kvRayTraceRowFunc rowfn, unsigned count) {
        EXPECT_EQ(Init(rowfn), 1);
        for (Range r = Next(count); r.n; r = Next(count)) {
            char* lines = nullptr;
            int len = 0;
            EXPECT_EQ(kvStripeRayTraceRaytraceLines(r.start, r.n, r.step, &lines, &len), 1);
            EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(r.start, r.n, r.step, lines, len, 0), 1);
            kvStripeRayTraceFreeGotLines(&lines);
            EXPECT_EQ(lines, nullptr);
        }
        const std::vector<uint32_t> img = Image();
        EXPECT_EQ(kvExitStripeRayTrace(), 1);
        return img;
    }
};
}  // namespace

TEST_F(RayStripes, RangesFollowThePasses) {
    ASSERT_EQ(Init(&RtRowCounter), 1);
    Range r = Next(10);
    EXPECT_EQ(r.start, 0u); EXPECT_EQ(r.n, 4u); EXPECT_EQ(r.step, 32u);  // rows 0, 32, 64, 96
    r = Next(10);
    EXPECT_EQ(r.start, 0u); EXPECT_EQ(r.n, 7u); EXPECT_EQ(r.step, 16u);
    EXPECT_EQ(kvExitStripeRayTrace(), 1);
    EXPECT_EQ(kvExitStripeRayTrace(), 0);
    ASSERT_EQ(Init(nullptr), 1);
    for (auto [start, n] : {std::pair{0u, 40u}, {40u, 40u}, {80u, 20u}, {0u, 0u}}) {
        r = Next(40);
        EXPECT_EQ(r.start, start);
        EXPECT_EQ(r.n, n);
        EXPECT_EQ(r.step, 0u);
    }
    // A second initialisation ends the active stripe trace and fails.
    EXPECT_EQ(Init(nullptr), 0);
    EXPECT_EQ(kvExitStripeRayTrace(), 0);
}

TEST_F(RayStripes, LineBuffersPackThePixelsOfThePass) {
    ASSERT_EQ(Run(), 1);
    const std::vector<uint32_t> whole = Image();
    ASSERT_EQ(Init(&RtRowCounter), 1);
    char* lines = nullptr;
    int len = 0;
    ASSERT_EQ(kvStripeRayTraceRaytraceLines(16, 2, 16, &lines, &len), 1);
    ASSERT_EQ(len, 24);
    auto packed = [&](int slot, int k) {
        const auto* b = reinterpret_cast<const uint8_t*>(lines) + 12 * slot + 3 * k;
        return static_cast<uint32_t>(b[0]) << 16 | static_cast<uint32_t>(b[1]) << 8 | b[2];
    };
    // Row 16, an odd multiple of 16: x = 0, 16, 32, 48. Row 32: x = 16 and 48 only.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(packed(0, k), whole[16 * 64 + 16 * k]) << k;
    EXPECT_EQ(packed(1, 0), whole[32 * 64 + 16]);
    EXPECT_EQ(packed(1, 1), whole[32 * 64 + 48]);
    EXPECT_EQ(packed(1, 2), 0u);
    kvStripeRayTraceFreeGotLines(&lines);
}

TEST_F(RayStripes, StripesPutBackEqualOneWholeTrace) {
    ASSERT_EQ(Run(), 1);
    const std::vector<uint32_t> whole = Image();
    kvrt::SetThreadCount(5);
    EXPECT_EQ(TraceByStripes(nullptr, 30), whole);
    EXPECT_EQ(TraceByStripes(&RtRowCounter, 7), whole);
}

TEST_F(RayStripes, BadPutsWriteNothing) {
    ASSERT_EQ(Init(nullptr), 1);
    std::vector<char> buf(64 * 3 * 2, 'x');
    const std::vector<uint32_t> before = Image();
    const int len = static_cast<int>(buf.size());
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(0, 2, 0, buf.data(), len - 1, 0), 0);   // short
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(99, 2, 0, buf.data(), len, 0), 0);      // past the image
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(0, 2, 3, buf.data(), len, 0), 0);       // step 3
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(0, 1, 64, buf.data(), len, 0), 0);      // step 64
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(0, 2, 0, nullptr, len, 0), 0);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(kvStripeRayTracePutRaytracedLinesSized(0, 2, 0, buf.data(), len, 0), 1);
    EXPECT_EQ(Image()[0], 0x787878u);
}

TEST_F(RayStripes, AnAbortEndsTheStripeTrace) {
    ASSERT_EQ(Init(nullptr, &RtProgress), 1);
    g_rtAbortAbove = 0.0f;
    char* lines = reinterpret_cast<char*>(1);
    int len = 5;
    EXPECT_EQ(kvStripeRayTraceRaytraceLines(0, 100, 0, &lines, &len), 1);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(len, 0);
    std::vector<char> buf(64 * 3);
    EXPECT_EQ(kvStripeRayTracePutRaytracedLines(0, 1, 0, buf.data(), 0), 0);
    EXPECT_EQ(kvStripeRayTraceRaytraceLines(0, 1, 0, &lines, &len), 0);
    // An initialisation whose progress answers 0 at once prepares nothing: no ranges.
    g_rtAbortAbove = -1.0f;
    ASSERT_EQ(Init(nullptr, &RtProgress), 1);
    EXPECT_EQ(Next(10).n, 0u);
}
