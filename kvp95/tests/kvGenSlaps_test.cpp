// Slab objects: faces of plates, fans and tessellated tops, soft and hard side corners,
// material tables, sorting by transparency, holes, and refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvgenobj.h"

namespace kvgenslapstest {

// Outline points of a prism between z = 0 and z = 1, every point with the given flags.
std::vector<SLAP_PNT_TYP> Prism(const std::vector<std::pair<float, float>>& xy, uint32_t flags, int32_t sideMat = 0) {
    std::vector<SLAP_PNT_TYP> pts;
    for (const auto& [x, y] : xy) {
        SLAP_PNT_TYP p{};
        p.top[0] = p.bottom[0] = x;
        p.top[1] = p.bottom[1] = y;
        p.top[2] = 1;
        p.uvTop[0] = p.uvBottom[0] = x;
        p.uvTop[1] = p.uvBottom[1] = y;
        p.sideMaterial = sideMat;
        p.flags = flags;
        pts.push_back(p);
    }
    return pts;
}

SLAP_TYP Slab(std::vector<SLAP_PNT_TYP>& pts, uint32_t flags, uint32_t mat = 0) {
    return SLAP_TYP{static_cast<uint32_t>(pts.size()), pts.data(), mat, mat, 1, 2, flags};
}

const std::vector<std::pair<float, float>> kSquare = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

struct Built {
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    ~Built() { kvDelObj(&obj); }
};

vct3 P(const kvobjtyp* o, uint32_t i) { return o->pnts[i].p; }

// Faces carrying the given user value, in object order.
std::vector<const kvareatyp*> FacesWithValue(const kvobjtyp* o, uint32_t value) {
    std::vector<const kvareatyp*> out;
    for (uint32_t f = 0; f < o->areaCnt; ++f)
        if (o->areas[f].tag == value) out.push_back(&o->areas[f]);
    return out;
}

}  // namespace kvgenslapstest

TEST(kvGenSlaps, PlateWithHardAndSoftCorners) {
    using namespace kvgenslapstest;
    for (uint32_t hard : {kvSlapHard, 0u}) {
        SCOPED_TRACE(hard);
        auto pts = Prism(kSquare, kvSlapSide | hard);
        for (size_t i = 0; i < pts.size(); ++i) pts[i].sideValue = 10 + static_cast<uint32_t>(i);
        const SLAP_TYP s = Slab(pts, kvSlapTop | kvSlapBottom);
        Built b;
        ASSERT_EQ(kvGenSlapsObj(1, &s, 0, nullptr, nullptr, &b.obj, &b.info), 1);
        EXPECT_EQ(b.info.faceCount, 6);
        EXPECT_EQ(b.obj->subObjCnt, 1u);
        EXPECT_FLOAT_EQ(b.info.bmin[2], 0);
        EXPECT_FLOAT_EQ(b.info.bmax[0], 2);
        EXPECT_GT(b.info.size, 0);
        const auto top = FacesWithValue(b.obj, 1), bottom = FacesWithValue(b.obj, 2);
        ASSERT_EQ(top.size(), 1u);
        ASSERT_EQ(bottom.size(), 1u);
        EXPECT_FLOAT_EQ(top[0]->norm->n.z, 1);
        EXPECT_FLOAT_EQ(bottom[0]->norm->n.z, -1);
        // Side faces look outwards from the square's centre.
        for (uint32_t i = 0; i < 4; ++i) {
            const auto side = FacesWithValue(b.obj, 10 + i);
            ASSERT_EQ(side.size(), 1u);
            const kvareatyp& a = *side[0];
            const vct3 mid = kv::Sub(P(b.obj, a.p[0]), {1, 1, P(b.obj, a.p[0]).z});
            const vct3 mid2 = kv::Sub(P(b.obj, a.p[1]), {1, 1, P(b.obj, a.p[1]).z});
            EXPECT_GT(kv::Dot(a.norm->n, kv::Add(mid, mid2)), 0);
            EXPECT_NEAR(a.norm->n.z, 0, 1e-6);
            const uint32_t self = static_cast<uint32_t>(&a - b.obj->areas);
            if (hard) {
                EXPECT_EQ(a.nb[1], self);
                EXPECT_EQ(a.nb[3], self);
                EXPECT_EQ(b.obj->pnts[a.p[0]].vnorm, nullptr);
            } else {
                // Neighbours across both vertical edges, and the corner normal halfway
                // between the two sides meeting there.
                EXPECT_NE(a.nb[1], self);
                EXPECT_NE(a.nb[3], self);
                EXPECT_NE(a.flags & kAreaSmooth, 0);
                const kvnormtyp* n = b.obj->pnts[a.p[0]].vnorm;
                ASSERT_NE(n, nullptr);
                EXPECT_NEAR(std::fabs(n->n.x), std::sqrt(0.5f), 1e-5);
                EXPECT_NEAR(std::fabs(n->n.y), std::sqrt(0.5f), 1e-5);
            }
            // Top and bottom edges have no neighbour: snap edges.
            EXPECT_EQ(a.flags & (kAreaEdge0Visible | (kAreaEdge0Visible << 2)),
                      kAreaEdge0Visible | (kAreaEdge0Visible << 2));
        }
        // Each vertex absorbs the first later one equal to it: soft side corners pair up across
        // the corner (8 left of 16); a hard cap corner takes one of the two hard side corners
        // at its place and the other stays (8 of 16 left as well).
        EXPECT_EQ(b.obj->pntCnt, 8u + 8u);
    }
}

TEST(kvGenSlaps, TopsAsFansOrTessellated) {
    using namespace kvgenslapstest;
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> xy;
        uint32_t flags;
        std::vector<std::vector<uint32_t>> faces;  // top faces as outline point numbers
    } cases[] = {
        {"hexagon fan", {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}}, kvSlapTop, {{0, 1, 2, 3}, {0, 3, 4, 5}}},
        {"pentagon fan", {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}}, kvSlapTop, {{0, 1, 2, 3}, {0, 3, 4}}},
        {"triangle", {{0, 0}, {2, 0}, {1, 2}}, kvSlapTop, {{0, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pts = Prism(c.xy, 0);
        const SLAP_TYP s = Slab(pts, c.flags);
        Built b;
        ASSERT_EQ(kvGenSlapsObj(1, &s, 0, nullptr, nullptr, &b.obj, &b.info), 1);
        ASSERT_EQ(b.obj->areaCnt, c.faces.size());
        for (size_t f = 0; f < c.faces.size(); ++f) {
            const kvareatyp& a = b.obj->areas[f];
            EXPECT_EQ((a.flags & kAreaQuad) != 0, c.faces[f].size() == 4);
            for (size_t k = 0; k < c.faces[f].size(); ++k) {
                const vct3 p = P(b.obj, a.p[k]);
                EXPECT_FLOAT_EQ(p.x, c.xy[c.faces[f][k]].first);
                EXPECT_FLOAT_EQ(p.y, c.xy[c.faces[f][k]].second);
            }
        }
    }
    // A concave outline with its tessellation flag: triangles over the area of the L.
    auto l = Prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0);
    const SLAP_TYP s = Slab(l, kvSlapTop | kvSlapTesselTop);
    Built b;
    ASSERT_EQ(kvGenSlapsObj(1, &s, 0, nullptr, nullptr, &b.obj, &b.info), 1);
    ASSERT_EQ(b.obj->areaCnt, 4u);
    double area = 0;
    for (uint32_t f = 0; f < b.obj->areaCnt; ++f) {
        const kvareatyp& a = b.obj->areas[f];
        EXPECT_EQ(a.flags & kAreaQuad, 0);
        const vct3 n = kv::Cross(kv::Sub(P(b.obj, a.p[1]), P(b.obj, a.p[0])), kv::Sub(P(b.obj, a.p[2]), P(b.obj, a.p[0])));
        area += std::fabs(n.z) / 2;
    }
    EXPECT_NEAR(area, 3, 1e-5);
}

TEST(kvGenSlaps, MaterialTables) {
    using namespace kvgenslapstest;
    matTyp mats[5] = {TestMat(1, 0, 0), TestMat(0, 1, 0), TestMat(0, 0, 1), TestMat(1, 1, 0), TestMat(0, 1, 1)};
    mats[3].Bits = kMatTextured;
    mats[3].texIndex = 1;
    const char names[] = "a.bmp\0b.bmp\0";
    auto pts = Prism(kSquare, kvSlapSide, 3);
    // Index 7 of a 3-material table: material 0.
    {
        auto plain = Prism(kSquare, 0);
        const SLAP_TYP s2 = Slab(plain, kvSlapTop, 7);
        Built b;
        ASSERT_EQ(kvGenSlapsObj(1, &s2, 3, mats, nullptr, &b.obj, &b.info), 1);
        ASSERT_EQ(b.obj->matCnt, 1u);
        EXPECT_FLOAT_EQ(b.obj->mats[0].diffuse[0], 1);
    }
    // Used only: the top's material 1 and the sides' textured 3, with its name alone.
    {
        const SLAP_TYP s = Slab(pts, kvSlapTop, 1);
        Built b;
        ASSERT_EQ(kvGenSlapsObj(1, &s, 5, mats, names, &b.obj, &b.info), 1);
        ASSERT_EQ(b.obj->matCnt, 2u);
        EXPECT_FLOAT_EQ(b.obj->mats[0].diffuse[1], 1);
        EXPECT_EQ(b.obj->mats[1].texIndex, 0);
        EXPECT_EQ(b.obj->texCnt, 1u);
        EXPECT_STREQ(b.obj->texNames, "B.BMP");
        EXPECT_EQ(b.info.texNameBytes, 7);
        EXPECT_EQ(b.info.flags, kvInfoTexNames);
    }
    // Every material and name kept: the object's indices are the caller's.
    {
        const SLAP_TYP s = Slab(pts, kvSlapTop, 1);
        Built b;
        ASSERT_EQ(kvGenSlapsObj3(1, &s, 5, mats, names, &b.obj, &b.info, 0, 0), 1);
        ASSERT_EQ(b.obj->matCnt, 5u);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(b.obj->mats[i].diffuse[0], mats[i].diffuse[0]);
        EXPECT_EQ(b.obj->mats[3].texIndex, 1);
        EXPECT_EQ(b.obj->texCnt, 2u);
        for (uint32_t f = 0; f < b.obj->areaCnt; ++f)
            EXPECT_EQ(b.obj->areas[f].matIndex, b.obj->areas[f].tag == 1 ? 1 : 3);
    }
}

TEST(kvGenSlaps, ExtendedSortsAndCutsHoles) {
    using namespace kvgenslapstest;
    matTyp mats[2] = {TestMat(1, 1, 1, 0.5f), TestMat(1, 0, 0)};
    auto glass = Prism(kSquare, 0);
    auto brick = Prism({{5, 0}, {9, 0}, {9, 4}, {5, 4}}, 0);
    SLAP_EXT_TYP slabs[2] = {{Slab(glass, kvSlapTop, 0), 0, nullptr}, {Slab(brick, kvSlapTop, 1), 0, nullptr}};
    for (uint32_t sort : {1u, 0u}) {
        SCOPED_TRACE(sort);
        Built b;
        ASSERT_EQ(kvGenSlapsObjExt2(2, slabs, 2, mats, nullptr, &b.obj, &b.info, sort), 1);
        ASSERT_EQ(b.obj->subObjCnt, 2u);
        EXPECT_FLOAT_EQ(b.obj->subObjs[0].box[0], sort ? 5 : 0);
        EXPECT_EQ(b.info.flags & kvInfoAlpha, kvInfoAlpha);
    }
    // A two-point slab before a slab with a hole: the hole is still cut.
    auto two = Prism({{0, 0}, {1, 0}}, 0);
    std::vector<SLAP_HOLE_PNT_TYP> hp(4);
    const float hxy[4][2] = {{6, 1}, {6, 3}, {8, 3}, {8, 1}};
    for (int k = 0; k < 4; ++k) {
        hp[k] = SLAP_HOLE_PNT_TYP{};
        hp[k].top[0] = hp[k].bottom[0] = hxy[k][0];
        hp[k].top[1] = hp[k].bottom[1] = hxy[k][1];
        hp[k].top[2] = 1;
    }
    SLAP_HOLE_TYP hole{4, hp.data()};
    SLAP_EXT_TYP holed[2] = {{Slab(two, kvSlapTop | kvSlapBottom, 1), 0, nullptr},
                             {Slab(brick, kvSlapTop | kvSlapBottom, 1), 1, &hole}};
    Built b;
    ASSERT_EQ(kvGenSlapsObjExt(2, holed, 2, mats, nullptr, &b.obj, &b.info), 1);
    ASSERT_EQ(b.obj->subObjCnt, 1u);
    for (uint32_t value : {1u, 2u}) {
        double area = 0;
        for (const kvareatyp* a : FacesWithValue(b.obj, value)) {
            const vct3 n = kv::Cross(kv::Sub(P(b.obj, a->p[1]), P(b.obj, a->p[0])),
                                     kv::Sub(P(b.obj, a->p[2]), P(b.obj, a->p[0])));
            area += std::fabs(n.z) / 2;
            EXPECT_FLOAT_EQ(P(b.obj, a->p[0]).z, value == 1 ? 1 : 0);
        }
        EXPECT_NEAR(area, 16 - 4, 1e-4);
    }
}

TEST(kvGenSlaps, RefusedInput) {
    using namespace kvgenslapstest;
    auto pts = Prism(kSquare, 0);
    auto two = Prism({{0, 0}, {1, 0}}, kvSlapSide);
    const SLAP_TYP s = Slab(pts, kvSlapTop);
    const SLAP_TYP none = Slab(pts, 0);
    const SLAP_TYP small = Slab(two, kvSlapTop);
    const matTyp m = TestMat(1, 0, 0);
    Built b;
    b.obj = reinterpret_cast<kvobjtyp*>(&b);  // must be cleared on every refusal
    EXPECT_EQ(kvGenSlapsObj(0, &s, 0, nullptr, nullptr, &b.obj, &b.info), 0);
    EXPECT_EQ(b.obj, nullptr);
    EXPECT_EQ(kvGenSlapsObj(1, nullptr, 0, nullptr, nullptr, &b.obj, &b.info), 0);
    EXPECT_EQ(kvGenSlapsObj(1, &s, 1, nullptr, nullptr, &b.obj, &b.info), 0);
    EXPECT_EQ(kvGenSlapsObj(1, &s, 1, &m, nullptr, &b.obj, nullptr), 0);
    EXPECT_EQ(kvGenSlapsObj(1, &none, 1, &m, nullptr, &b.obj, &b.info), 0);   // no face at all
    EXPECT_EQ(kvGenSlapsObj(1, &small, 1, &m, nullptr, &b.obj, &b.info), 0);  // fewer than 3 points
    EXPECT_EQ(b.obj, nullptr);
}
