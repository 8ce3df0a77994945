// The terrain as an object, meshed by a generator the test supplies.
#include <gtest/gtest.h>

#include <vector>

#include "kvClipTestUtil.h"
#include "kvTestObjects.h"
#include "kvterrain.h"
#include "kvterrainmesh.h"

namespace kvterrainobjtest {
kvterrainmesh::Job g_lastJob;
// A 4 x 2 rectangle as one quadrilateral and two triangles, nodes at height 0.
int32_t Generator(const kvterrainmesh::Job& job, kvterrainmesh::Mesh* mesh) {
    g_lastJob = job;
    mesh->nodes = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 4, 0, 0, 4, 2, 0};
    mesh->elements = {{{1, 2, 3, 4}}, {{2, 5, 6, 0}}, {{2, 6, 3, 0}}};
    return 0;
}
int32_t Failing(const kvterrainmesh::Job&, kvterrainmesh::Mesh*) { return 3; }

struct UseGenerator {
    explicit UseGenerator(kvterrainmesh::Generator g) { kvterrainmesh::SetGenerator(g); }
    ~UseGenerator() { kvterrainmesh::SetGenerator(nullptr); }
};

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A tilted plane z = 1 + 0.5 x through height points.
kvterraintyp* Slope() {
    const float pts[] = {-10, -10, -4, 10, -10, 6, 10, 10, 6, -10, 10, -4, 0, 0, 1};
    kvterraintyp* t = nullptr;
    EXPECT_EQ(kvDefineTerrain(5, pts, &t), 1);
    return t;
}
}  // namespace kvterrainobjtest

TEST(kvTerrainObj, MeshedLiftedAndTextured) {
    using namespace kvterrainobjtest;
    UseGenerator use(Generator);
    kvcliptest::Poly outline({{0, 0, 4, 0, 4, 2, 0, 2}, {1, 0.5f, 1, 1.5f, 1.5f, 1}});
    matTyp mat = TestMat(0.5f, 0.6f, 0.7f);
    mat.Bits = 2;
    kvterraintyp* t = Slope();
    kvobjtyp* o = nullptr;
    ASSERT_EQ(kvDefineTerrainObj(&outline.rec, 0.75f, kIdentity, &mat, t, &o), 1);
    // The job: every outline point numbered from 1, the outline then the hole.
    ASSERT_EQ(g_lastJob.contours.size(), 2u);
    EXPECT_EQ(g_lastJob.contours[0].code, kvterrainmesh::kOutline);
    EXPECT_EQ(g_lastJob.contours[1].code, kvterrainmesh::kHole);
    EXPECT_EQ(g_lastJob.contours[1].points, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(g_lastJob.sizeX, 0.75);
    // The quadrilateral gives two triangles: four in all, with the material's flags.
    EXPECT_EQ(o->areaCnt, 4u);
    for (uint32_t f = 0; f < o->areaCnt; ++f) EXPECT_EQ(o->areas[f].flags & 0x615, 0x214) << f;
    EXPECT_NE(o->mats[0].Bits & 16, 0u);
    EXPECT_STREQ(o->texNames, "TerrainTexture to be loaded!");
    // Heights from the terrain, texture coordinates from the identity mapping.
    for (uint32_t i = 0; i < o->pntCnt; ++i) {
        const kvpnttyp& p = o->pnts[i];
        EXPECT_NEAR(p.p.z, 1 + 0.5f * p.p.x, 1e-3) << i;
        EXPECT_FLOAT_EQ(p.u, p.p.x);
        EXPECT_FLOAT_EQ(p.v, p.p.y);
    }
    // An instance whose lowest point lies 0.3 under the terrain.
    kvmat44 m;
    GetTransMat(0, 0, -0.3f, m);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(o, 0, nullptr, 0, m, &i), 1);
    float d = 0;
    ASSERT_EQ(kvGetIobjToTerrainDist(i, t, &d), 1);
    EXPECT_NEAR(d, -0.3f, 1e-3);
    // Lifted to another terrain; the instance follows the object.
    const float flat[] = {-10, -10, 2, 10, -10, 2, 10, 10, 2, -10, 10, 2};
    kvterraintyp* level = nullptr;
    ASSERT_EQ(kvDefineTerrain(4, flat, &level), 1);
    ASSERT_EQ(kvSetTerrainObjHeights(&o, level), 1);
    EXPECT_EQ(i->obj, o);
    for (uint32_t k = 0; k < o->pntCnt; ++k) EXPECT_NEAR(o->pnts[k].p.z, 2, 1e-3);
    kvDelIObj(&i, nullptr);
    kvDelObj(&o);
    kvFreeTerrain(&t);
    kvFreeTerrain(&level);
}

TEST(kvTerrainObj, AreasAndSolids) {
    using namespace kvterrainobjtest;
    UseGenerator use(Generator);
    kvcliptest::Poly outline({{0, 0, 4, 0, 4, 2, 0, 2}});
    const matTyp mat = TestMat(0.5f, 0.5f, 0.5f);
    kvobjtyp* o = nullptr;
    ASSERT_EQ(kvDefineTerrainObj(&outline.rec, 1, kIdentity, &mat, nullptr, &o), 1);  // flat at the nodes' 0
    int32_t n = 0;
    kvpolholtyp* areas = nullptr;
    ASSERT_EQ(kvGetTerrainAreas(o, 0, 0, 0, nullptr, &n, &areas), 1);
    EXPECT_EQ(n, static_cast<int32_t>(o->areaCnt));
    EXPECT_EQ(areas[0].counts[0], 3);
    ASSERT_EQ(kvFreeTerrainAreas(n, &areas), 1);
    const float base[] = {0, 0, 4, 0, 4, 2, 0, 2};
    ASSERT_EQ(kvGetTerrainAreas(o, 1, -1, 4, base, &n, &areas), 1);
    EXPECT_GE(n, static_cast<int32_t>(o->areaCnt) + 1 + 4);
    const kvpolholtyp& floor = areas[o->areaCnt];
    ASSERT_EQ(floor.counts[0], 4);
    EXPECT_EQ(floor.conturs[0][0], 0);  // the base outline reversed, at the base height
    EXPECT_EQ(floor.conturs[0][1], 2);
    EXPECT_EQ(floor.conturs[0][2], -1);
    ASSERT_EQ(kvFreeTerrainAreas(n, &areas), 1);
    EXPECT_EQ(areas, nullptr);
    kvpolholtyp* keep = reinterpret_cast<kvpolholtyp*>(&n);
    EXPECT_EQ(kvFreeTerrainAreas(0, &keep), 1);
    EXPECT_EQ(keep, reinterpret_cast<kvpolholtyp*>(&n));
    kvDelObj(&o);
    // A failing generator makes no object.
    kvterrainmesh::SetGenerator(kvterrainobjtest::Failing);
    EXPECT_EQ(kvDefineTerrainObj(&outline.rec, 1, kIdentity, &mat, nullptr, &o), 0);
    EXPECT_EQ(o, nullptr);
    kvterrainmesh::SetGenerator(nullptr);
}

TEST(kvTerrainObj, TextureCoordinatesFromThePlanMapping) {
    kvobjtyp* o = MakeRawObj({{{2, 3, 0}}, {{-1, 4, 0}}, {{0, 0, 0}}}, {Tri(0, 1, 2)});
    struct Case {
        float m[9];
        float u0, v0;  // of the point (2, 3)
        float u2, v2;  // of the point (0, 0)
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 2, 3, 0, 0},                // identity
        {{1, 0, 0, 0, 1, 0, 5, 0, 1}, 7, 3, 5, 0},                // m20 = 5 shifts every u
        {{1, 0, 0, 0, 1, 0, 0, 0, 2}, 1, 1.5f, 0, 0},             // projective: w = 2
        {{1, 0, 1, 0, 1, 0, 4, 4, 0}, 6.0f / 2, 7.0f / 2, 0, 0},  // w = x: 0 at (0, 0)
    };
    for (const Case& c : cases) {
        kvApplyTerrainUVs(o, c.m);
        EXPECT_FLOAT_EQ(o->pnts[0].u, c.u0);
        EXPECT_FLOAT_EQ(o->pnts[0].v, c.v0);
        EXPECT_FLOAT_EQ(o->pnts[0].u0, c.u0);  // both pairs
        EXPECT_FLOAT_EQ(o->pnts[2].u, c.u2);
        EXPECT_FLOAT_EQ(o->pnts[2].v0, c.v2);
    }
    kvDelObj(&o);
    EXPECT_FLOAT_EQ(kvVct3DistSq({1, 2, 3}, {2, 4, 6}), 14.0f);
    // A record of count 0 frees only the arrays that are there.
    kvpolholtyp area{0, static_cast<float**>(std::malloc(sizeof(float*))), nullptr};
    kvFreeTerrainArea(&area);
    EXPECT_EQ(area.conturs, nullptr);
    EXPECT_EQ(area.counts, nullptr);
    kvFreeTerrainArea(nullptr);
}
