// What instance drawing builds on: facing tests, the level-of-detail choice, pick codes, the
// corner lighting, screen shapes and frame buffer scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvTestObjects.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraster.h"

namespace {
// An instance of obj under the parallel test camera with the matrices drawing would set.
struct Viewed {
    kvworldtyp world = TestCamera(true);
    kviobjtyp* inst = nullptr;
    explicit Viewed(kvobjtyp* obj, bool parallel = true) {
        world = TestCamera(parallel);
        kvSetWorld(&world);
        kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &inst);
        Place(inst);
    }
    void Place(kviobjtyp* i) const {
        MulMat44(i->pos, world.wcToNpc, i->mcToNpc);
        InvMat44(i->mcToNpc, i->npcToMc);
        MulMat44(i->pos, world.wcToDc, i->mcToDc);
    }
    ~Viewed() { kvDelIObj(&inst, nullptr); }
};

void ClearFacing(kvobjtyp* o) {
    for (uint32_t i = 0; i < o->areaCnt; ++i) o->areas[i].flags &= ~(kAreaFront | kAreaFacingDone);
    for (uint32_t i = 0; i < o->fnormCnt; ++i) o->fnorms[i].flags &= ~kNormDotCached;
}

// Only the lights of the test shine while it lives.
class OwnLights {
public:
    OwnLights() {
        for (lstyp* l = kvFirstLs(); l; l = l->next) {
            saved_.push_back({l, l->on});
            l->on = 0;
        }
        kvMarkLightsChanged();
    }
    lstyp* Directional(vct3 shining) {
        const float white[3] = {1, 1, 1};
        lstyp* l = nullptr;
        ShadeLightCreate(1, 0, &shining, white, 0, 0, 0, 0, &l, nullptr);
        mine_.push_back(l);
        ShadeChainRebuild(1, 0);
        return l;
    }
    ~OwnLights() {
        for (lstyp*& l : mine_) kvDeleteLs(&l);
        for (auto& s : saved_) s.first->on = s.second;
        kvMarkLightsChanged();
        ShadeChainRebuild(1, 0);
    }
private:
    std::vector<std::pair<lstyp*, int32_t>> saved_;
    std::vector<lstyp*> mine_;
};
}  // namespace

TEST(kvDrawFacing, OnlyFacesTowardsTheEyeAreFrontAndTheAnswerIsCached) {
    for (bool parallel : {true, false}) {
        kvobjtyp* o = MakeUsableCube();
        Viewed v(o, parallel);
        ClearFacing(o);
        int front = 0;
        for (uint32_t i = 0; i < o->areaCnt; ++i) {
            kvareatyp* f = &o->areas[i];
            const int isFront = kvFaceIsFront(f, v.inst);
            front += isFront;
            // The front side of the cube is the y = 0 plane, facing the eye on -y.
            EXPECT_EQ(isFront, f->norm->n.y < -0.5f ? 1 : 0) << "face " << i;
            int back = -1;
            EXPECT_EQ(kvFaceVisibleSide(f, v.inst, &back), isFront);
            EXPECT_EQ(back, 1 - isFront);
            EXPECT_EQ(kvFaceBackOrTwoSided(f, v.inst), 1 - isFront);
        }
        EXPECT_GE(front, 1);
        // The cached facing holds until the draw clears it; a two-sided face is always visible.
        kvareatyp* f = &o->areas[0];
        const int was = kvFaceIsFront(f, v.inst);
        f->norm->n = kv::Mul(f->norm->n, -1.0f);
        EXPECT_EQ(kvFaceIsFront(f, v.inst), was);
        f->norm->n = kv::Mul(f->norm->n, -1.0f);
        f->flags |= kAreaTwoSided;
        EXPECT_EQ(kvFaceVisible(f, v.inst), 1);
        kvDelObj(&o);
    }
}

TEST(kvDrawLod, InstanceListsByScreenSizeAndTheSpecialLevel) {
    kvobjtyp* o = MakeUsableCube();
    Viewed v(o);
    float size = 0;
    ASSERT_EQ(kvLodScreenSize(o, v.inst->mcToDc, &size), 1);
    // The unit cube spans about half of the 100-pixel device on both axes.
    EXPECT_NEAR(size, std::sqrt(2.0f) * 49.85f, 1.0f);
    kviobjtyp* l[3];
    for (auto*& x : l) kvMakeGeneralIObj(o, 0, nullptr, 0, Identity(), &x);
    struct Case { float d0, d1, d2; int32_t special; int32_t want; } cases[] = {
        {60, 50, 10, -1, 0},     // the screen size is above the first distance
        {100, 60, 10, -1, -1},
        {100, 90, 10, -1, -2},
        {100, 90, 80, -1, -3},
        {60, 50, 10, 2, -2},     // forced, whatever the size
        {60, 50, 10, 9, -3},     // a short list ends at its last entry
        {100, 90, 80, 0, 0},     // forced level 0: full detail
    };
    for (const Case& c : cases) {
        kvAddIObjLOD(v.inst, l[0], c.d0, 0);
        kvAddIObjLOD(v.inst, l[1], c.d1, 0);
        kvAddIObjLOD(v.inst, l[2], c.d2, 0);
        kvSetSpecialLodLevel(c.special);
        kviobjtyp* drawn = v.inst;
        EXPECT_EQ(kvChooseLod(&drawn, &v.world), c.want) << c.d0 << " " << c.special;
        EXPECT_EQ(drawn, c.want == 0 ? v.inst : l[-c.want - 1]);
    }
    kvSetLodSwitchOff(1);
    kviobjtyp* drawn = v.inst;
    EXPECT_EQ(kvChooseLod(&drawn, &v.world), 0);
    EXPECT_EQ(drawn, v.inst);
    kvSetLodSwitchOff(0);
    kvSetSpecialLodLevel(-1);
    for (auto*& x : l) kvDelIObj(&x, nullptr);
    kvDelObj(&o);
}

TEST(kvDrawLod, ObjectListsByPixelFootprint) {
    kvobjtyp* o = MakeUsableCube();
    kvobjtyp* l[3] = {MakeUsableCube(0.5f), MakeUsableCube(0.4f), MakeUsableCube(0.3f)};
    Viewed v(o);
    kvmat44 dcToMc;
    MulMat44(v.world.dcToWc, Identity(), dcToMc);
    float fp = 0;
    ASSERT_EQ(kvLodPixelFootprint(o, v.inst->mcToDc, dcToMc, &fp), 1);
    // Two model units over 99.7 pixels.
    EXPECT_NEAR(fp, 2.0f / 99.7f, 1e-4f);
    struct Case { float d0, d1, d2; int32_t special; int32_t want; } cases[] = {
        {0.1f, 0.2f, 0.3f, -1, 0},
        {0.001f, 0.01f, 0.1f, -1, 2},   // more than two distances, fewer than the third
        {0.001f, 0.002f, 0.003f, -1, 3},
        {0.1f, 0.2f, 0.3f, 2, 2},
        {0.1f, 0.2f, 0.3f, 7, 3},
    };
    for (const Case& c : cases) {
        kvAddObjLOD(o, l[0], c.d0, 0);
        kvAddObjLOD(o, l[1], c.d1, 0);
        kvAddObjLOD(o, l[2], c.d2, 0);
        kvSetSpecialLodLevel(c.special);
        kviobjtyp* drawn = v.inst;
        EXPECT_EQ(kvChooseLod(&drawn, &v.world), c.want) << c.d0 << " " << c.special;
        EXPECT_EQ(drawn, v.inst);
        EXPECT_EQ(v.inst->obj, c.want == 0 ? o : l[c.want - 1]);
        v.inst->obj = o;
    }
    kvSetSpecialLodLevel(-1);
    for (auto*& x : l) kvDelObjLOD(o, x, nullptr);
    kvDelIObj(&v.inst, nullptr);
    kvDelObj(&o);
    for (auto*& x : l) kvDelObj(&x);
}

TEST(kvDrawPick, CodesCarryInstanceFaceAndFacing) {
    EXPECT_EQ(kvSetPickBits(0, 3), 0);
    EXPECT_EQ(kvSetPickBits(1u << 20, 1u << 11), 0);
    ASSERT_EQ(kvSetPickBits(1000, 3), 1);
    kvobjtyp* o = MakeRawObj(CubePoints(), CubeTriangles());
    Viewed v(o);
    kvSetPickInstance(5);
    for (uint32_t face : {0u, 7u}) {
        uint32_t pixel = 0;
        ASSERT_EQ(kvPickCodeOfFace(&o->areas[face], v.inst, &pixel), 1);
        EXPECT_NE(pixel, 0u);
        int inst = -1, f = -1, front = -1;
        kvDecodePickCode(pixel, &inst, &f, &front);
        EXPECT_EQ(inst, 5);
        EXPECT_EQ(f, static_cast<int>(face));
        vct3 n; float d;
        CalcAreaNormal(o, &o->areas[face], &n, &d);
        EXPECT_EQ(front, n.y < -0.5f ? 1 : 0);
    }
    // Instance 5, face 7, ten face bits: code 5127 in the byte order of the pixel.
    uint32_t pixel = 0;
    kvPickCodeOfFace(&o->areas[7], v.inst, &pixel);
    EXPECT_EQ(pixel & 0xFF, (5127u >> 8) & 0xFF);
    EXPECT_EQ(pixel >> 24, 5127u & 0xFF);
    int f = 3;
    kvDecodePickCode(0, nullptr, &f, nullptr);
    EXPECT_EQ(f, -1);
    kvSetPickInstance(0);
    kvDelIObj(&v.inst, nullptr);
    kvDelObj(&o);
}

TEST(kvDrawLighting, CornersLitByTheActiveLightsAndTheirSide) {
    OwnLights lights;
    lights.Directional({0, 1, 0});  // shines along +y onto the cube's front
    kvobjtyp* o = MakeUsableCube();
    Viewed v(o);
    ClearFacing(o);
    for (uint32_t i = 0; i < o->pntCnt; ++i) o->pnts[i].flags &= ~0x1Fu;
    kvSetShadeViewer(&v.world.eye, 0, nullptr);
    const kvpreparedmattyp* m = &v.inst->pmats[0];
    for (uint32_t i = 0; i < o->areaCnt; ++i) {
        kvareatyp* f = &o->areas[i];
        kvpnttyp* p = &o->pnts[f->p[0]];
        p->flags &= ~0x4u;
        ShadeVertex(p, 0, f, v.inst, nullptr);
        if (f->norm->n.y < -0.5f) {
            for (int c = 0; c < 3; ++c) EXPECT_GT(p->rgb[c], m->ambient[c] + 0.5f * m->diffuse1[c]);
        } else {
            // Faces turned away from the light keep the ambient colour.
            for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(p->rgb[c], m->ambient[c]) << "face " << i;
        }
    }
    // A two-sided back face is lit as if turned round: a light behind it lights it.
    kvareatyp* backFace = nullptr;
    for (uint32_t i = 0; i < o->areaCnt; ++i)
        if (o->areas[i].norm->n.y > 0.5f) backFace = &o->areas[i];
    ASSERT_NE(backFace, nullptr);
    backFace->flags |= kAreaTwoSided;
    kvpnttyp* p = &o->pnts[backFace->p[1]];
    p->flags &= ~0x4u;
    ShadeVertex(p, 1, backFace, v.inst, nullptr);
    EXPECT_GT(p->rgb[0], m->ambient[0] + 0.5f * m->diffuse1[0]);
    backFace->flags &= ~kAreaTwoSided;
    // A vertex that keeps its colour is left alone; opacity is still reported, ghosted or not.
    p->flags |= kvVtxKeepColour;
    p->rgb[0] = 0.25f;
    float opacity = -1;
    ShadeVertex(p, 1, backFace, v.inst, &opacity);
    EXPECT_EQ(p->rgb[0], 0.25f);
    EXPECT_EQ(opacity, 0.0f);
    kvSetGhostFlag(1);
    ShadeVertex(p, 1, backFace, v.inst, &opacity);
    EXPECT_FLOAT_EQ(opacity, 0.3f);
    kvSetGhostFlag(0);
    p->flags &= ~kvVtxKeepColour;
    kvDelIObj(&v.inst, nullptr);
    kvDelObj(&o);
}

TEST(kvDrawLighting, PointLightRangeAndSelfLitMaterials) {
    lstyp ls{};
    ShadeLightSetRange(&ls, 0.5f);
    EXPECT_NEAR(ls.k * 0 + ls.c, 1.0f, 0.01f);
    EXPECT_NEAR(ls.k * 199 + ls.c, 0.0f, 1e-5f);
    OwnLights lights;  // none shines
    kvpreparedmattyp m{};
    for (int c = 0; c < 3; ++c) { m.ambient[c] = 0.1f; m.diffuse1[c] = 0.4f; }
    const vct3 p = {0, 0, 0}, n = {0, 0, 1};
    float out[3];
    ShadePoint(&m, &p, &n, out);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    m.Bits = 0x04;
    ShadePoint(&m, &p, &n, out);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST(kvDrawShape, RectanglesJoinCutAndBound) {
    kvshapetyp* s = nullptr;
    ASSERT_EQ(kvNewShape(&s), 1);
    recttyp a = {0, 0, 10, 10};
    ASSERT_EQ(kvAddRecToShape(&a, s), 1);
    EXPECT_EQ(s->count, 1);
    recttyp inside = {2, 2, 3, 3};
    kvAddRecToShape(&inside, s);
    EXPECT_EQ(s->count, 1);  // covered: nothing added
    recttyp farAway = {50, 50, 5, 5};
    kvAddRecToShape(&farAway, s);
    EXPECT_EQ(s->count, 2);
    EXPECT_EQ(s->bounds.x, 0);
    EXPECT_EQ(s->bounds.w, 55);
    EXPECT_EQ(s->bounds.h, 55);
    recttyp empty = {5, 5, 0, 4};
    kvAddRecToShape(&empty, s);
    EXPECT_EQ(s->count, 2);
    // A rectangle enclosing the first node takes its place; the area stays covered once.
    recttyp big = {-1, -1, 12, 12};
    kvAddRecToShape(&big, s);
    int area = 0;
    for (kvshapenodetyp* n = s->first; n; n = n->next)
        if (n->x1 > n->x0 && n->y1 > n->y0) area += (n->x1 - n->x0) * (n->y1 - n->y0);
    EXPECT_EQ(area, 144 + 25);
    kvClearShape(s);
    EXPECT_EQ(s->count, 0);
    EXPECT_EQ(s->first, nullptr);
    kvDelShape(&s);
    EXPECT_EQ(s, nullptr);
}

namespace {
struct Buf {
    std::vector<uint32_t> px;
    RamStruct r{};
    Buf(int w, int h, std::vector<uint32_t> p = {}) : px(p.empty() ? std::vector<uint32_t>(w * h) : p) {
        r.pixels = px.data();
        r.width = w;
        r.height = h;
        r.bytesPerPixel = 4;
    }
};
}  // namespace

TEST(kvScaleFBuf, AveragesBlocksRoundsAndBlends) {
    // 4 x 4 to 2 x 2: each 2 x 2 block's mean, truncated.
    Buf s4(4, 4, {0, 1, 8, 8, 2, 3, 8, 8, 0, 0, 0, 0, 0, 0, 0, 4});
    Buf d2(2, 2);
    ASSERT_EQ(kvScaleFBuf(1, 0, &s4.r, &d2.r), 1);
    EXPECT_EQ(d2.px, (std::vector<uint32_t>{1, 8, 0, 1}));
    // 6 x 6 to 2 x 2: blocks of nine, rounded.
    std::vector<uint32_t> p6(36, 0);
    p6[0] = 13;
    Buf s6(6, 6, p6), d6(2, 2);
    kvScaleFBuf(1, 0, &s6.r, &d6.r);
    EXPECT_EQ(d6.px[0], 1u);
    // 2 x 1 to 3 x 1: the middle pixel mixes both sources equally.
    Buf s2(2, 1, {0x000000, 0x00C8C8C8}), d3(3, 1);
    kvScaleFBuf(1, 0, &s2.r, &d3.r);
    EXPECT_EQ(d3.px[0], 0u);
    EXPECT_NEAR(static_cast<int>(d3.px[1] & 0xFF), 100, 1);
    EXPECT_NEAR(static_cast<int>(d3.px[2] & 0xFF), 0xC8, 1);
    // Same size with the rows flipped.
    Buf s(1, 3, {1, 2, 3}), d(1, 3);
    kvScaleFBuf(1, 1, &s.r, &d.r);
    EXPECT_EQ(d.px, (std::vector<uint32_t>{3, 2, 1}));
    // 5-5-5 pixels: halving keeps full channels full.
    std::vector<uint16_t> w16(16, 0x7FFF), h16(4, 0);
    RamStruct a{}, b{};
    a.pixels = w16.data(); a.width = a.height = 4; a.bytesPerPixel = 2;
    b.pixels = h16.data(); b.width = b.height = 2; b.bytesPerPixel = 2;
    kvScaleFBuf(0, 0, &a, &b);
    EXPECT_EQ(h16[3], 0x7FFF);
}

TEST(kvDrawLighting, ActiveChainAsksConditionalLights) {
    OwnLights lights;
    lstyp* plain = lights.Directional({0, 0, 1});
    lstyp* asked = lights.Directional({0, 1, 0});
    asked->condCb = [](lstyp*) { return 0; };
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(kvActiveLs(), plain);
    EXPECT_EQ(plain->nextActive, nullptr);
    asked->condCb = [](lstyp*) { return 1; };
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(plain->nextActive, asked);
    ShadeChainRebuild(1, 1);  // callbacks skipped: conditional lights stay out
    EXPECT_EQ(plain->nextActive, nullptr);
    int32_t n = 0;
    ShadeChainRebuildAll(&n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(kvLightsChanged());
    asked->condCb = nullptr;
}

namespace {
struct RayLog {
    int calls = 0;
    int answer = 1;        // 0 blocked, 1 free, 2 through transparent objects
    bool alternate = false;
    float trans = 1;
};
int FakeShadowRay(void* state, const vct3*, const vct3* dir, float, float trans[3]) {
    auto* log = static_cast<RayLog*>(state);
    ++log->calls;
    EXPECT_NEAR(kv::Dot(*dir, *dir), 1.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) trans[i] = log->trans;
    if (log->alternate) return log->calls % 2;
    return log->answer;
}
}  // namespace

TEST(kvDrawLighting, HitPointsShadowedHardAndSoft) {
    OwnLights lights;
    lstyp* sun = lights.Directional({0, 0, -1});  // shines down onto an upward face
    sun->castsShadow = 1;
    kvpreparedmattyp m{};
    for (int c = 0; c < 3; ++c) { m.ambient[c] = 0.1f; m.diffuse1[c] = 0.3f; m.diffuse2[c] = 0.3f; }
    const vct3 p = {0, 0, 0}, n = {0, 0, 1}, view = {0, 0, 1};
    RayLog log;
    const kvShadowTest test{FakeShadowRay, &log, nullptr};
    float lit[3], out[3];
    ShadeHitPoint(&m, &p, &n, &view, &test, 1, nullptr, lit);
    EXPECT_EQ(log.calls, 0);  // no shadows wanted: no rays
    EXPECT_FLOAT_EQ(lit[0], 0.4f);
    log.answer = 0;
    ShadeHitPoint(&m, &p, &n, &view, &test, 0, nullptr, out);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    log.answer = 2;
    log.trans = 0.25f;  // through glass: the light times twice the transmission
    ShadeHitPoint(&m, &p, &n, &view, &test, 0, nullptr, out);
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.15f);
    const float tex[3] = {0.5f, 1, 1};
    log.answer = 1;
    ShadeHitPoint(&m, &p, &n, &view, &test, 0, tex, out);
    EXPECT_FLOAT_EQ(out[0], 0.2f);

    // Soft light: seven rays settle a fully visible or fully hidden light, else nineteen.
    sun->softFlag = 1;
    for (int answer : {1, 0}) {
        log = RayLog{};
        log.answer = answer;
        ShadeHitPointSoft(&m, &p, &n, &view, &test, 0, nullptr, out);
        EXPECT_EQ(log.calls, 7);
        EXPECT_FLOAT_EQ(out[0], answer ? 0.4f : 0.1f);
    }
    log = RayLog{};
    log.alternate = true;
    ShadeHitPointSoft(&m, &p, &n, &view, &test, 0, nullptr, out);
    EXPECT_EQ(log.calls, 19);
    EXPECT_NEAR(out[0], 0.1f + 0.3f * 10.0f / 19.0f, 1e-5f);
    sun->softFlag = 0;
}
