// Area objects: point merging per sub-object, dropped faces, texture-name slots, polygons
// with holes and reversed winding, sub-object ends, and turning inward faces outwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvareaobj.h"

namespace kvareaobjtest {

struct Builder {
    kvareaobjtyp* b = nullptr;
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    explicit Builder(float tol = 1e-4f, float angle = 30) { EXPECT_EQ(kvBeginAreaObj(tol, angle, &b), 1); }
    ~Builder() {
        if (b) kvEndAreaObj(b, &obj, nullptr);
        kvDelObj(&obj);
    }
    int End() {
        const int ok = kvEndAreaObj(b, &obj, &info);
        b = nullptr;
        return ok;
    }
};

matTyp Textured() {
    matTyp m = TestMat(0.5f, 0.5f, 0.5f);
    m.Bits = kMatTextured;
    return m;
}

// Corners of the area object's faces in their stored order.
std::vector<vct3> Corners(const kvobjtyp* o, const kvareatyp& a) {
    std::vector<vct3> c;
    for (int k = 0; k < ((a.flags & kAreaQuad) ? 4 : 3); ++k) c.push_back(o->pnts[a.p[k]].p);
    return c;
}

vct3 Normal(const std::vector<vct3>& c) {
    return kv::Cross(kv::Sub(c[1], c[0]), kv::Sub(c[2], c[0]));
}

}  // namespace kvareaobjtest

TEST(kvAreaObj, PointsMergeOnlyWithinToleranceAndSubObject) {
    using namespace kvareaobjtest;
    const matTyp m = TestMat(1, 0, 0);
    const matTyp tex = Textured();
    struct Case {
        const char* name;
        const matTyp* mat;
        float secondU;      // u of the second quad along the shared edge
        bool splitSubs;     // second quad in a sub-object of its own
        uint32_t points;
    } cases[] = {
        {"shared edge, equal uv", &tex, 1, false, 6},
        {"shared edge, uv apart", &tex, 5, false, 8},
        {"shared edge, untextured uv ignored", &m, 5, false, 6},
        {"shared edge, other sub-object", &m, 1, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Builder b;
        const kvareaptyp a0{0, 0, 0, 0, 0}, a1{1, 0, 0, 1, 0}, a2{1, 1, 0, 1, 1}, a3{0, 1, 0, 0, 1};
        const kvareaptyp b0{1, 0, 0, c.secondU, 0}, b1{2, 0, 0, 2, 0}, b2{2, 1, 0, 2, 1}, b3{1, 1, 0, c.secondU, 1};
        ASSERT_EQ(kvAreaObjAddQuad(b.b, 1, &a0, &a1, &a2, &a3, 0, c.mat, "brick"), 1);
        if (c.splitSubs) {
            int32_t n = -1;
            ASSERT_EQ(kvAreaObjEndSubObj(b.b, &n), 1);
            EXPECT_EQ(n, 0);
        }
        ASSERT_EQ(kvAreaObjAddQuad(b.b, 2, &b0, &b1, &b2, &b3, 0, c.mat, "brick"), 1);
        ASSERT_EQ(b.End(), 1);
        EXPECT_EQ(b.obj->pntCnt, c.points);
        EXPECT_EQ(b.obj->subObjCnt, c.splitSubs ? 2u : 1u);
        EXPECT_EQ(b.info.faceCount, 2);
        EXPECT_FLOAT_EQ(b.info.bmax[0], 2);
    }
}

TEST(kvAreaObj, CollapsedFacesDroppedQuadWithOneRepeatKept) {
    using namespace kvareaobjtest;
    const matTyp m = TestMat(1, 0, 0);
    Builder b(0.01f);
    const kvareaptyp p0{0, 0, 0, 0, 0}, p1{1, 0, 0, 0, 0}, p1b{1, 0, 0.001f, 0, 0}, p2{1, 1, 0, 0, 0},
        p3{0, 1, 0, 0, 0};
    ASSERT_EQ(kvAreaObjAddTri(b.b, 7, &p0, &p1, &p1b, 0, &m, nullptr), 1);  // collapses to two points
    ASSERT_EQ(kvAreaObjAddQuad(b.b, 8, &p0, &p1, &p1b, &p2, 0, &m, nullptr), 1);  // one repeat: kept
    ASSERT_EQ(kvAreaObjAddQuad(b.b, 9, &p0, &p1, &p2, &p3, 0, &m, nullptr), 1);
    ASSERT_EQ(b.End(), 1);
    std::vector<uint32_t> tags;
    for (uint32_t f = 0; f < b.obj->areaCnt; ++f) tags.push_back(b.obj->areas[f].tag);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<uint32_t>{8, 9}));
}

TEST(kvAreaObj, TextureNamesShareSlotsByCaseUnlessSeparate) {
    using namespace kvareaobjtest;
    const matTyp tex = Textured();
    const kvareaptyp p0{0, 0, 0, 0, 0}, p1{1, 0, 0, 1, 0}, p2{1, 1, 0, 1, 1}, p3{0, 1, 0, 0, 1};
    for (uint32_t separate : {0u, 1u}) {
        SCOPED_TRACE(separate);
        Builder b;
        ASSERT_EQ(kvAreaObjAddTri(b.b, 0, &p0, &p1, &p2, 0, &tex, "Wood.bmp"), 1);
        ASSERT_EQ(kvAreaObjAddTriEX(b.b, 0, &p0, &p2, &p3, 0, &tex, "WOOD.BMP", separate), 1);
        ASSERT_EQ(b.End(), 1);
        EXPECT_EQ(b.obj->texCnt, separate ? 2u : 1u);
        EXPECT_EQ(b.obj->matCnt, separate ? 2u : 1u);
        EXPECT_STREQ(b.obj->texNames, "WOOD.BMP");
        EXPECT_EQ(b.info.flags & kvInfoTexNames, kvInfoTexNames);
        EXPECT_EQ(b.info.texNameBytes, separate ? 19 : 10);
        for (uint32_t f = 0; f < b.obj->areaCnt; ++f)
            EXPECT_NE(b.obj->areas[f].flags & kAreaTextured, 0);
    }
}

TEST(kvAreaObj, PolygonWithHoleAndReversedOutline) {
    using namespace kvareaobjtest;
    const matTyp m = TestMat(0, 1, 0);
    kvareaptyp outline[4] = {{0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {4, 4, 0, 0, 0}, {0, 4, 0, 0, 0}};
    kvareaptyp hole[4] = {{1, 1, 0, 0, 0}, {1, 3, 0, 0, 0}, {3, 3, 0, 0, 0}, {3, 1, 0, 0, 0}};
    kvareaptyp* contours[2] = {outline, hole};
    for (int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        int32_t counts[2] = {4 * sign, 4};
        const kvareapoltyp pol{2, contours, counts};
        Builder b;
        ASSERT_EQ(kvAreaObjAddPolExt(b.b, 5, &pol, 1, 1, &m, nullptr), 1);
        ASSERT_EQ(b.End(), 1);
        EXPECT_EQ(b.obj->areaCnt, 8u);  // a ring of 8 points tessellates into 8 triangles
        EXPECT_EQ(b.obj->flags & 0x1, 0x1u);
        double area = 0;
        int outlineEdges = 0;
        for (uint32_t f = 0; f < b.obj->areaCnt; ++f) {
            const kvareatyp& a = b.obj->areas[f];
            EXPECT_NE(a.flags & kAreaMarked, 0);
            const auto c = Corners(b.obj, a);
            const vct3 n = Normal(c);
            area += n.z / 2;
            // Each flagged edge runs along the outer square or the hole: both ends on one line.
            for (int k = 0; k < 3; ++k) {
                if (!(a.flags & (kAreaEdge0Visible << k))) continue;
                ++outlineEdges;
                const vct3 e0 = c[k], e1 = c[(k + 1) % 3];
                const bool onLine = e0.x == e1.x || e0.y == e1.y;
                EXPECT_TRUE(onLine);
                EXPECT_TRUE(std::fabs(e0.x - e1.x) + std::fabs(e0.y - e1.y) >= 2);
            }
        }
        EXPECT_NEAR(area, 12.0 * sign, 1e-4);
        EXPECT_GE(outlineEdges, 8);
    }
}

TEST(kvAreaObj, RefusedInput) {
    using namespace kvareaobjtest;
    const matTyp m = TestMat(0, 1, 0);
    kvareaptyp same[3] = {{1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}};
    kvareaptyp* contours[1] = {same};
    int32_t counts[1] = {3};
    const kvareapoltyp pol{1, contours, counts};
    Builder b;
    EXPECT_EQ(kvAreaObjAddPol(b.b, 0, &pol, 1, &m, nullptr), 0);
    EXPECT_EQ(kvAreaObjAddPol(nullptr, 0, &pol, 1, &m, nullptr), 0);
    EXPECT_EQ(kvAreaObjAddTri(nullptr, 0, &same[0], &same[1], &same[2], 0, &m, nullptr), 0);
    // An empty sub-object cannot be ended and keeps its number.
    int32_t n = -1;
    EXPECT_EQ(kvAreaObjEndSubObj(b.b, &n), 0);
    EXPECT_EQ(n, 0);
    const kvareaptyp p0{0, 0, 0, 0, 0}, p1{1, 0, 0, 0, 0}, p2{1, 1, 0, 0, 0};
    ASSERT_EQ(kvAreaObjAddTri(b.b, 0, &p0, &p1, &p2, 0, &m, nullptr), 1);
    EXPECT_EQ(kvAreaObjEndSubObj(b.b, &n), 1);
    EXPECT_EQ(kvAreaObjEndSubObj(b.b, &n), 0);
    EXPECT_EQ(n, 1);
    // Nothing but an empty builder: no object, and the builder is gone either way.
    Builder empty;
    EXPECT_EQ(empty.End(), 0);
    EXPECT_EQ(empty.obj, nullptr);
    EXPECT_EQ(kvCorrectInsideOut(nullptr), 0);
}

TEST(kvAreaObj, LampsAndTransparencyReported) {
    using namespace kvareaobjtest;
    const matTyp glass = TestMat(1, 1, 1, 0.5f);
    Builder b;
    const kvareaptyp p0{0, 0, 0, 0, 0}, p1{1, 0, 0, 0, 0}, p2{1, 1, 0, 0, 0};
    ASSERT_EQ(kvAreaObjAddTri(b.b, 0, &p0, &p1, &p2, 0, &glass, nullptr), 1);
    const vct3 at{0, 0, 2}, col{1, 0.5f, 0};
    ASSERT_EQ(kvAreaObjAddLamp(b.b, &at, &col), 1);
    ASSERT_EQ(b.End(), 1);
    EXPECT_EQ(b.info.flags, kvInfoAlpha | kvInfoLamps);
    ASSERT_EQ(b.obj->lampCnt, 1u);
    EXPECT_FLOAT_EQ(b.obj->lamps[0].pos.z, 2);
    EXPECT_FLOAT_EQ(b.obj->lamps[0].colour[1], 0.5f);
}

TEST(kvAreaObj, InwardBoxTurnedOutwards) {
    using namespace kvareaobjtest;
    const matTyp m = TestMat(1, 1, 1);
    Builder b(1e-5f, 10);
    // The six sides of a unit cube, each wound so that it faces the centre.
    const float q[6][4][3] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}},
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}};
    for (uint32_t s = 0; s < 6; ++s) {
        kvareaptyp p[4];
        for (int k = 0; k < 4; ++k) p[k] = {q[s][k][0], q[s][k][1], q[s][k][2], 0, 0};
        ASSERT_EQ(kvAreaObjAddQuad(b.b, s, &p[0], &p[1], &p[2], &p[3], kvAreaEdge1, &m, nullptr), 1);
    }
    ASSERT_EQ(b.End(), 1);
    const vct3 centre{0.5f, 0.5f, 0.5f};
    for (uint32_t f = 0; f < b.obj->areaCnt; ++f)
        EXPECT_LT(kv::Dot(Normal(Corners(b.obj, b.obj->areas[f])), kv::Sub(Corners(b.obj, b.obj->areas[f])[0], centre)), 0);
    ASSERT_EQ(kvCorrectInsideOut(b.obj), 1);
    for (uint32_t f = 0; f < b.obj->areaCnt; ++f) {
        const kvareatyp& a = b.obj->areas[f];
        const auto c = Corners(b.obj, a);
        const vct3 n = Normal(c);
        EXPECT_GT(kv::Dot(n, kv::Sub(c[0], centre)), 0);
        // The stored normal follows, and the first edge's outline mark moved to the fourth edge.
        ASSERT_NE(a.norm, nullptr);
        EXPECT_GT(kv::Dot(a.norm->n, n), 0);
        EXPECT_EQ(a.flags & (kAreaEdge0Visible << 3), kAreaEdge0Visible << 3);
    }
}
