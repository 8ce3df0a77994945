// Parametric bodies: the box, frames along bent paths (straight, in line, bends by step,
// radii cut to the legs, loops), level-of-detail rows, and refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvgenpath.h"
#include "kvgenprim.h"

namespace kvgenprimstest {

kvbendpathtyp Path(const std::vector<float>& xyz, float radius, int32_t steps, uint32_t flags = 0) {
    kvbendpathtyp p{};
    p.count = static_cast<uint32_t>(xyz.size() / 3);
    p.pnts = xyz.data();
    p.radius = radius;
    p.steps = steps;
    p.flags = flags;
    p.texAlong = 1;
    p.texAround = 1;
    return p;
}

float Dist(vct3 a, vct3 b) { return std::sqrt(kv::Dot(kv::Sub(a, b), kv::Sub(a, b))); }

int LodCount(const kvobjtyp* o) {
    int n = 0;
    for (const kvlodnodetyp* l = o->lods; l; l = l->next) ++n;
    return n;
}

}  // namespace kvgenprimstest

TEST(kvGenPrims, BoxFacesOutwardWithFullTexture) {
    using namespace kvgenprimstest;
    matTyp m = TestMat(1, 1, 1);
    m.Bits = kMatTextured;
    const kvboxtyp box{2, 2, 2, "Lid", &m, "wood.bmp", 42};
    kvobjtyp* o = nullptr;
    ASSERT_EQ(kvGenBox(&box, &o), 1);
    ASSERT_EQ(o->areaCnt, 6u);
    for (uint32_t f = 0; f < o->areaCnt; ++f) {
        const kvareatyp& a = o->areas[f];
        EXPECT_EQ(a.tag, 42u);
        ASSERT_NE(a.flags & kAreaQuad, 0);
        EXPECT_NE(a.flags & kAreaMarked, 0);
        vct3 centre{0, 0, 0};
        float umin = 9, umax = -9, vmin = 9, vmax = -9;
        for (int k = 0; k < 4; ++k) {
            const kvpnttyp& p = o->pnts[a.p[k]];
            EXPECT_FLOAT_EQ(std::fabs(p.p.x), 1);
            EXPECT_FLOAT_EQ(std::fabs(p.p.y), 1);
            EXPECT_FLOAT_EQ(std::fabs(p.p.z), 1);
            centre = kv::Add(centre, p.p);
            umin = std::min(umin, p.u); umax = std::max(umax, p.u);
            vmin = std::min(vmin, p.v); vmax = std::max(vmax, p.v);
        }
        EXPECT_EQ(umin, 0); EXPECT_EQ(umax, 1); EXPECT_EQ(vmin, 0); EXPECT_EQ(vmax, 1);
        ASSERT_NE(a.norm, nullptr);
        EXPECT_GT(kv::Dot(a.norm->n, centre), 0);  // looks away from the origin
    }
    char* name = nullptr;
    ASSERT_EQ(kvGetSubObName(o, 0, "XX", &name), 1);
    EXPECT_STREQ(name, "Lid");
    kvFreeGotSubName(&name);
    kvDelObj(&o);
    EXPECT_EQ(kvGenBox(nullptr, &o), 0);
}

TEST(kvGenPrims, FramesAlongStraightAndInLinePaths) {
    using namespace kvgenprimstest;
    std::vector<kvgenpath::Frame> fr;
    float total = 0;
    const std::vector<float> two = {0, 0, 0, 4, 0, 0};
    ASSERT_TRUE(kvgenpath::MakeFrames(Path(two, 0.5f, 40), 0.1f, 40, fr, total));
    ASSERT_EQ(fr.size(), 2u);
    EXPECT_FLOAT_EQ(total, 4);
    EXPECT_FLOAT_EQ(fr[1].pos.x, 4);
    EXPECT_FLOAT_EQ(fr[0].z.x, 1);
    EXPECT_FLOAT_EQ(fr[0].x.z, 1);  // the profile's x axis points up by default
    // All in line: reduced to the first point and the farthest one.
    const std::vector<float> line = {0, 0, 0, 2, 0, 0, 7, 0, 0, 3, 0, 0};
    ASSERT_TRUE(kvgenpath::MakeFrames(Path(line, 0.5f, 40), 0.1f, 40, fr, total));
    ASSERT_EQ(fr.size(), 2u);
    EXPECT_FLOAT_EQ(fr[1].pos.x, 7);
    // The x-horizontal orientation turns the profile's x axis flat.
    ASSERT_TRUE(kvgenpath::MakeFrames(Path(two, 0.5f, 40, kvPathXHorizontal), 0.1f, 40, fr, total));
    EXPECT_NEAR(fr[0].x.z, 0, 1e-6);
    // Nothing to follow.
    const std::vector<float> same = {1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(kvgenpath::MakeFrames(Path(same, 0.5f, 40), 0.1f, 40, fr, total));
}

TEST(kvGenPrims, BendsByStepRadiusAndLoop) {
    using namespace kvgenprimstest;
    // A 90-degree corner at (10, 0, 0), legs of 10.
    const std::vector<float> corner = {0, 0, 0, 10, 0, 0, 10, 10, 0};
    struct Case {
        const char* name;
        float radius;
        int32_t steps;
        size_t frames;       // start, arc start, intermediates, arc end, end
        float arcStartX;
    } cases[] = {
        {"steps 40: 9 degrees", 1.0f, 40, 2 + 2 + 9, 10 - 1.1f},
        {"steps 2: 120 degrees", 1.0f, 2, 2 + 2, 10 - 1.1f},
        {"radius cut to half the leg", 50.0f, 40, 2 + 2 + 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<kvgenpath::Frame> fr;
        float total = 0;
        ASSERT_TRUE(kvgenpath::MakeFrames(Path(corner, c.radius, c.steps), 0.1f, c.steps, fr, total));
        ASSERT_EQ(fr.size(), c.frames);
        EXPECT_NEAR(fr[1].pos.x, c.arcStartX, 1e-4);
        EXPECT_NEAR(fr[1].pos.y, 0, 1e-4);
        // The arc ends on the outgoing leg as far from the corner as it started, heading +y.
        const kvgenpath::Frame& end = fr[fr.size() - 2];
        EXPECT_NEAR(end.pos.x, 10, 1e-4);
        EXPECT_NEAR(end.pos.y, 10 - c.arcStartX, 1e-4);
        EXPECT_NEAR(end.z.y, 1, 1e-5);
        // Every bend frame keeps its distance to the arc's centre.
        const float rho = 10 - c.arcStartX;
        const vct3 centre{c.arcStartX, rho, 0};
        for (size_t i = 1; i + 1 < fr.size(); ++i) EXPECT_NEAR(Dist(fr[i].pos, centre), rho, 1e-3);
        EXPECT_GT(fr.back().param, fr[fr.size() - 2].param);
        EXPECT_FLOAT_EQ(total, fr.back().param);
    }
    // A negative radius loops the long way (270 degrees) and ends one diameter further along
    // the bend axis.
    std::vector<kvgenpath::Frame> fr;
    float total = 0;
    ASSERT_TRUE(kvgenpath::MakeFrames(Path(corner, -1.0f, 40), 0.1f, 40, fr, total));
    ASSERT_EQ(fr.size(), 2u + 2u + 29u);  // 270 / 9 - 0.001 -> 29 intermediate frames
    const kvgenpath::Frame& end = fr[fr.size() - 2];
    EXPECT_NEAR(end.z.y, 1, 1e-4);
    EXPECT_NEAR(std::fabs(end.pos.z - fr[1].pos.z), 0.2f, 1e-4);
    EXPECT_NEAR(end.pos.x, 10, 1e-3);
}

TEST(kvGenPrims, TubesAndTheirLevelsOfDetail) {
    using namespace kvgenprimstest;
    const std::vector<float> corner = {0, 0, 0, 10, 0, 0, 10, 10, 0};
    struct Case {
        int32_t segments;
        uint32_t flags;
        int lods;
    } cases[] = {{16, 0, 6}, {4, 0, 3}, {16, kvPathNoLod, 0}, {20, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        const kvbendpathtyp p = Path(corner, 1, 40, c.flags);
        kvobjtyp* o = nullptr;
        kv_slap_info_typ info{};
        ASSERT_EQ(kvGenBendedCylinder(&p, 0.1f, c.segments, &o, &info), 1);
        EXPECT_EQ(LodCount(o), c.lods);
        // A tube of radius 0.1 around the path: the box reaches 0.1 past its ends.
        EXPECT_NEAR(info.bmin[0], -0.0f, 1e-4);
        EXPECT_NEAR(info.bmax[1], 10, 1e-4);
        EXPECT_NEAR(info.bmax[2], 0.1f, 1e-3);
        EXPECT_NEAR(info.bmin[2], -0.1f, 1e-3);
        EXPECT_GT(info.faceCount, 0);
        kvDelObj(&o);
    }
    const kvbendpathtyp p = Path(corner, 1, 40);
    kvobjtyp* o = reinterpret_cast<kvobjtyp*>(&o);
    EXPECT_EQ(kvGenBendedCylinder(&p, 0, 16, &o, nullptr), 0);
    EXPECT_EQ(o, nullptr);
    const std::vector<float> one = {0, 0, 0};
    const kvbendpathtyp single = Path(one, 1, 40);
    EXPECT_EQ(kvGenBendedCylinder(&single, 0.1f, 16, &o, nullptr), 0);
}

TEST(kvGenPrims, ProfiledBarWithHardEdgesAndLineMode) {
    using namespace kvgenprimstest;
    const std::vector<float> straight = {0, 0, 0, 0, 0, 3};
    const float square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    const int32_t hard[4] = {1, 1, 1, 1};
    const kvbendpathtyp p = Path(straight, 0, 40, kvPathNoLod | kvPathCentreProfile);
    kvobjtyp* o = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(kvGenBendedPolygon(&p, 4, square, nullptr, hard, &o, &info), 1);
    // A vertical bar with its square profile centred on the path: a closed box 1 x 1 x 3.
    EXPECT_NEAR(info.bmin[0], -0.5f, 1e-5);
    EXPECT_NEAR(info.bmax[0], 0.5f, 1e-5);
    EXPECT_NEAR(info.bmax[2], 3, 1e-5);
    double volume = 0;  // divergence theorem over the closed surface
    for (uint32_t f = 0; f < o->areaCnt; ++f) {
        const kvareatyp& a = o->areas[f];
        const int n = (a.flags & kAreaQuad) ? 4 : 3;
        for (int k = 1; k + 1 < n; ++k) {
            const vct3 p0 = o->pnts[a.p[0]].p, p1 = o->pnts[a.p[k]].p, p2 = o->pnts[a.p[k + 1]].p;
            volume += kv::Dot(p0, kv::Cross(p1, p2)) / 6.0;
        }
    }
    EXPECT_NEAR(volume, 3, 1e-4);
    kvDelObj(&o);
    // No profile: a line along the path.
    ASSERT_EQ(kvGenBendedPolygon(&p, 0, nullptr, nullptr, nullptr, &o, &info), 1);
    EXPECT_EQ(o->areaCnt, 0u);
    ASSERT_NE(o->lineObjs, nullptr);
    EXPECT_EQ(o->lineObjs->lineObj->polys[0].pntCnt, 2u);
    kvDelObj(&o);
}

TEST(kvGenPrims, SplineSweepFollowsTheAnimation) {
    using namespace kvgenprimstest;
    kvmat44 keys[2];
    Translation(1, 0, 0, keys[0]);
    Translation(7, 0, 0, keys[1]);
    kvsimpleanimtyp* anim = nullptr;
    ASSERT_EQ(kvNewSimpleAnimWithKeys(&anim, 2, keys, nullptr, 1), 1);
    const kvsplinepathtyp sp{anim, kvPathNoLod, 4, 1, 1, nullptr, nullptr, 3};
    kvobjtyp* o = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(kvGenSplineSweepedCylinder(&sp, 0, 0, 0.25f, 8, &o, &info), 1);
    // Four samples from the start, a quarter of the way apart: the tube runs from x = 1 to
    // three quarters of the way to 7.
    EXPECT_NEAR(info.bmin[0], 1, 1e-3);
    EXPECT_GT(info.bmax[0], 4);
    EXPECT_LT(info.bmax[0], 7);
    EXPECT_NEAR(info.bmax[1], 0.25f, 1e-3);
    for (uint32_t f = 0; f < o->areaCnt; ++f) EXPECT_EQ(o->areas[f].tag, 3u);
    kvDelObj(&o);
    const kvsplinepathtyp none{nullptr, 0, 4, 1, 1, nullptr, nullptr, 0};
    EXPECT_EQ(kvGenSplineSweepedCylinder(&none, 0, 0, 0.25f, 8, &o, &info), 0);
    kvDelSimpleAnim(&anim);
}
