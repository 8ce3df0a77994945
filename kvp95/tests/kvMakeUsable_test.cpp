// Making built objects usable: neighbours, merging, creases, shared normals, the new block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "kvTestObjects.h"

namespace {

constexpr uint16_t kAllEdges = 0x0020 | 0x0040 | 0x0080 | 0x0100;

uint32_t MakeUsable(kvobjtyp*& obj, float angle, int merge, int smoothGroups = 0, int connect = 0) {
    uint32_t size = 0;
    const int ok = kvMakeUsableObj(&obj, &size, smoothGroups, angle, merge, 0, 0, 0, nullptr, 0,
                                   nullptr, connect);
    EXPECT_EQ(ok, 1);
    return size;
}

// Open cylinder mantle of n quads, radius 1, height 1; optional fan caps.
kvobjtyp* Cylinder(int n, bool caps) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * 3.14159265f * i / n;
        pts.push_back({{std::cos(a), std::sin(a), 0}});
    }
    for (int i = 0; i < n; ++i) pts.push_back({{pts[i].p.x, pts[i].p.y, 1}});
    for (int i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        faces.push_back(Quad(i, j, n + j, n + i));
    }
    if (caps) {
        const uint32_t cb = static_cast<uint32_t>(pts.size());
        pts.push_back({{0, 0, 0}});
        pts.push_back({{0, 0, 1}});
        for (int i = 0; i < n; ++i) {
            const uint32_t j = (i + 1) % n;
            faces.push_back(Tri(cb, j, i));
            faces.push_back(Tri(cb + 1, n + i, n + j));
        }
    }
    return MakeRawObj(pts, faces);
}

void Release(kvobjtyp*& obj) { EXPECT_EQ(kvDelObj(&obj), 1); }

}  // namespace

TEST(kvMakeUsableObj, CubeOfTrianglesBecomesSixCreasedQuads) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles());
    kvobjtyp* const raw = obj;
    const uint32_t size = MakeUsable(obj, 40, 1);
    ASSERT_NE(obj, raw);
    EXPECT_GT(size, sizeof(kvobjtyp));
    EXPECT_EQ(obj->areaCnt, 6u);
    EXPECT_EQ(obj->fnormCnt, 6u);
    EXPECT_EQ(obj->vnormCnt, 0u);
    EXPECT_EQ(obj->pntCnt, 8u);
    EXPECT_EQ(obj->subObjs[0].areaCnt, 6u);
    EXPECT_EQ(obj->subObjs[0].areas, obj->areas);
    std::set<const kvnormtyp*> normals;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        SCOPED_TRACE(f);
        EXPECT_TRUE(a.flags & kAreaQuad);
        EXPECT_EQ(a.flags & kAllEdges, kAllEdges);
        EXPECT_FALSE(a.flags & kAreaSmooth);
        std::set<uint32_t> nbs(a.nb, a.nb + 4);
        EXPECT_EQ(nbs.size(), 4u);
        EXPECT_EQ(nbs.count(f), 0u);
        normals.insert(a.norm);
        // The plane value matches the face's own points.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(kv::Dot(a.norm->n, obj->pnts[a.p[k]].p), a.d, 1e-5);
        // Outward normals: the cube centre lies behind every face.
        EXPECT_LT(kv::Dot(a.norm->n, vct3{0.5f, 0.5f, 0.5f}), a.d);
    }
    EXPECT_EQ(normals.size(), 6u);
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        EXPECT_EQ(obj->pnts[p].vnorm, nullptr);
        EXPECT_TRUE(obj->pnts[p].flags & kPntOnlyCrease);
    }
    EXPECT_FLOAT_EQ(obj->bmax.x, 1);
    EXPECT_FLOAT_EQ(obj->bmin.z, 0);
    Release(obj);
}

TEST(kvMakeUsableObj, FlatStripMergesPairwiseButNotAcrossSmoothingGroups) {
    // Two unit squares side by side, each split along its diagonal.
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}},
                                        {{0, 1, 0}}, {{1, 1, 0}}, {{2, 1, 0}}};
    std::vector<TestFace> faces = {Tri(0, 1, 4), Tri(0, 4, 3), Tri(1, 2, 5), Tri(1, 5, 4)};
    kvobjtyp* obj = MakeRawObj(pts, faces);
    MakeUsable(obj, 40, 1);
    EXPECT_EQ(obj->areaCnt, 2u);
    EXPECT_EQ(obj->fnormCnt, 1u);
    for (uint32_t f = 0; f < 2; ++f) {
        EXPECT_TRUE(obj->areas[f].flags & kAreaQuad);
        EXPECT_TRUE(obj->areas[f].flags & kAreaSmooth);
    }
    // The two quads are neighbours across the middle edge.
    int shared = 0;
    for (int k = 0; k < 4; ++k) shared += obj->areas[0].nb[k] == 1 ? 1 : 0;
    EXPECT_EQ(shared, 1);
    Release(obj);

    faces[0].groups = 1;
    faces[1].groups = 2;
    faces[2].groups = 4;
    faces[3].groups = 4;
    obj = MakeRawObj(pts, faces, {{6, 4, kSubSmoothGroups}});
    MakeUsable(obj, 40, 1, 1);
    EXPECT_EQ(obj->areaCnt, 3u);
    int quads = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) quads += (obj->areas[f].flags & kAreaQuad) ? 1 : 0;
    EXPECT_EQ(quads, 1);
    Release(obj);
}

TEST(kvMakeUsableObj, CylinderMantleSharesOneNormalPerColumn) {
    kvobjtyp* obj = Cylinder(12, false);
    MakeUsable(obj, 40, 0);
    EXPECT_EQ(obj->areaCnt, 12u);
    EXPECT_EQ(obj->vnormCnt, 12u);
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        EXPECT_TRUE(a.flags & kAreaSmooth);
        // Side edges 1 and 3 are smooth; the rims (edges 0 and 2) are open borders.
        EXPECT_FALSE(a.flags & 0x0040);
        EXPECT_FALSE(a.flags & 0x0100);
        EXPECT_TRUE(a.flags & 0x0020);
        EXPECT_TRUE(a.flags & 0x0080);
    }
    for (uint32_t i = 0; i < 12; ++i) {
        const kvpnttyp& bottom = obj->pnts[i];
        const kvpnttyp& top = obj->pnts[12 + i];
        ASSERT_NE(bottom.vnorm, nullptr);
        EXPECT_EQ(bottom.vnorm, top.vnorm);
        // Radial unit normal.
        EXPECT_NEAR(kv::Dot(bottom.vnorm->n, vct3{bottom.p.x, bottom.p.y, 0}), 1, 1e-4);
    }
    Release(obj);

    obj = Cylinder(12, true);
    MakeUsable(obj, 40, 0);
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        const kvpnttyp& P = obj->pnts[p];
        if (P.p.x == 0 && P.p.y == 0) {
            ASSERT_NE(P.vnorm, nullptr);
            EXPECT_NEAR(std::fabs(P.vnorm->n.z), 1, 1e-5);
        } else {
            EXPECT_TRUE(P.flags & kPntSmoothAndCrease);
            EXPECT_EQ(P.vnorm, nullptr);
        }
    }
    EXPECT_EQ(obj->vnormCnt, 2u);
    Release(obj);
}

TEST(kvMakeUsableObj, TwoSidedFacesConnectWhateverTheirOrientation) {
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}};
    for (bool twoSided : {false, true}) {
        SCOPED_TRACE(twoSided);
        // Same winding on both sides of the shared edge 1-2: only two-sided faces join.
        std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(3, 1, 2)};
        if (twoSided) faces[1].flags = kAreaTwoSided;
        kvobjtyp* obj = MakeRawObj(pts, faces);
        MakeUsable(obj, 89, 0);
        int joined = 0;
        for (int k = 0; k < 3; ++k) joined += obj->areas[0].nb[k] == 1 ? 1 : 0;
        EXPECT_EQ(joined, twoSided ? 1 : 0);
        Release(obj);
    }
}

TEST(kvMakeUsableObj, ConnectFlagJoinsEdgesOfSeparatePointCopies) {
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}},
                                        {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}};
    const std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(3, 4, 5)};
    for (int connect : {0, 1}) {
        SCOPED_TRACE(connect);
        kvobjtyp* obj = MakeRawObj(pts, faces);
        MakeUsable(obj, 40, 0, 0, connect);
        EXPECT_EQ(obj->areas[0].nb[1] == 1, connect == 1);
        EXPECT_EQ(obj->areas[1].nb[2] == 0, connect == 1);
        // Joined points are twins: they share the vertex normal of the flat pair.
        if (connect) {
            ASSERT_NE(obj->pnts[1].vnorm, nullptr);
            EXPECT_EQ(obj->pnts[1].vnorm, obj->pnts[3].vnorm);
        }
        Release(obj);
    }
}

TEST(kvMakeUsableObj, RefusesObjectsWithoutFacesOrPoints) {
    kvobjtyp* obj = MakeRawObj({{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}}, {});
    kvobjtyp* const before = obj;
    uint32_t size = 7;
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(obj, before);
    EXPECT_EQ(size, 0u);
    Release(obj);
    obj = MakeRawObj({{{0, 0, 0}}, {{1, 0, 0}}}, {Tri(0, 1, 1)});
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 0);
    Release(obj);
    kvobjtyp* none = nullptr;
    EXPECT_EQ(kvMakeUsableObj(&none, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 0);
    // A face naming a point beyond the point count is refused, not followed.
    obj = MakeRawObj({{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}}, {Tri(0, 1, 9)});
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 0);
    Release(obj);
}

TEST(kvMakeUsableObj, StretchMovesFarPointsAndShiftsStraddlingTexture) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles());
    const float stretch[9] = {1, 0, 0, 0.5f, 1, 0, 0, 0.25f, 0};
    uint32_t size = 0;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 1, stretch, 0), 1);
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        const kvpnttyp& P = obj->pnts[p];
        SCOPED_TRACE(p);
        if (P.p.x > 1) {
            EXPECT_FLOAT_EQ(P.p.x, 2);
            EXPECT_FLOAT_EQ(P.u, 0.25f);
            EXPECT_FLOAT_EQ(P.u0, 0.25f);
        } else {
            EXPECT_FLOAT_EQ(P.p.x, 0);
            EXPECT_FLOAT_EQ(P.u, 0);
        }
    }
    EXPECT_FLOAT_EQ(obj->bmax.x, 2);
    Release(obj);
}

TEST(kvMakeUsableObj, TransparentSubObjectsGoLastAndExtraPointsAppend) {
    // Sub-object 0: a transparent triangle; sub-object 1: an opaque one.
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}},
                                        {{0, 0, 1}}, {{2, 0, 1}}, {{0, 2, 1}}};
    std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(3, 4, 5)};
    faces[0].mat = 1;
    kvobjtyp* obj = MakeRawObj(pts, faces, {{3, 1}, {3, 1}},
                               {TestMat(1, 0, 0), TestMat(0, 0, 1, 0.5f)});
    const float uv[3] = {0.25f, 0.75f, 0.5f};
    uint32_t size = 0;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 0, 0, 0, 3, uv, 0, nullptr, 0), 1);
    EXPECT_EQ(obj->pntCnt, 8u);
    EXPECT_FLOAT_EQ(obj->pnts[6].u, 0.25f);
    EXPECT_FLOAT_EQ(obj->pnts[6].v, 0.75f);
    EXPECT_FLOAT_EQ(obj->pnts[7].u, 0.5f);
    EXPECT_FALSE(obj->subObjs[0].flags & kSubTransparent);
    EXPECT_TRUE(obj->subObjs[1].flags & kSubTransparent);
    EXPECT_EQ(obj->areas[1].matIndex, 1);
    EXPECT_EQ(obj->areas[1].subObj, 1u);
    EXPECT_FLOAT_EQ(obj->pnts[obj->areas[1].p[0]].p.z, 0);
    EXPECT_EQ(obj->subObjs[1].pnts, obj->pnts + 3);
    Release(obj);
}

TEST(kvMakeUsableObj, InstancesAndListPlaceFollowTheNewBlock) {
    kvobjtyp* before = MakeRawObj(CubePoints(), CubeTriangles());
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles());
    kvobjtyp* after = MakeRawObj(CubePoints(), CubeTriangles());
    ASSERT_EQ(kvAddObjLOD(before, obj, 10, 0), 1);
    kviobjtyp* iobj = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &iobj), 1);
    MakeUsable(obj, 40, 1);
    EXPECT_EQ(iobj->obj, obj);
    EXPECT_EQ(obj->firstIObj, iobj);
    EXPECT_EQ(obj->iobjCnt, 1u);
    EXPECT_EQ(obj->prev, before);
    EXPECT_EQ(obj->next, after);
    EXPECT_EQ(before->next, obj);
    EXPECT_EQ(after->prev, obj);
    EXPECT_EQ(before->lods, nullptr);  // entries naming the old block are dropped
    EXPECT_EQ(kvDelIObj(&iobj, nullptr), 1);
    Release(obj);
    Release(before);
    Release(after);
}

TEST(kvMakeUsableObj, SmoothingGroupsDecideCreasesInsteadOfTheAngle) {
    // Two triangles folded at 90 degrees along the edge 1-2.
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{1, 0, 1}}};
    struct Case { uint32_t g0, g1; bool crease; } cases[] = {{1, 1, false}, {1, 2, true}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g0 << "/" << c.g1);
        std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(2, 1, 3)};
        faces[0].groups = c.g0;
        faces[1].groups = c.g1;
        kvobjtyp* obj = MakeRawObj(pts, faces, {{4, 2, kSubSmoothGroups}});
        uint32_t size;
        ASSERT_EQ(kvMakeUsableObj(&obj, &size, 1, 10, 0, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
        // Faces of groups without a common bit are not even joined: the edge stays open.
        const kvareatyp& a = obj->areas[0];
        EXPECT_EQ(a.nb[1], c.crease ? 0u : 1u);
        EXPECT_EQ((a.flags & 0x0040) != 0, c.crease);
        EXPECT_EQ((a.flags & kAreaSmooth) != 0, !c.crease);
        Release(obj);
    }
}

TEST(kvMakeUsableObj, PerSubObjectFlagKeepsFaceNormalsApart) {
    // Two coplanar triangles in two sub-objects.
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}},
                                        {{2, 0, 0}}, {{3, 0, 0}}, {{2, 1, 0}}};
    for (int perSub : {0, 1}) {
        SCOPED_TRACE(perSub);
        kvobjtyp* obj = MakeRawObj(pts, {Tri(0, 1, 2), Tri(3, 4, 5)}, {{3, 1}, {3, 1}});
        uint32_t size;
        ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 0, 0, perSub, 0, nullptr, 0, nullptr, 0), 1);
        EXPECT_EQ(obj->fnormCnt, perSub ? 2u : 1u);
        EXPECT_EQ(obj->areas[0].norm == obj->areas[1].norm, perSub == 0);
        Release(obj);
    }
}

TEST(kvMakeUsableObj, FacesSortLargestFirstUnlessToldNot) {
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}},
                                        {{0, 0, 1}}, {{3, 0, 1}}, {{0, 3, 1}}};
    for (int noSort : {0, 1}) {
        SCOPED_TRACE(noSort);
        kvobjtyp* obj = MakeRawObj(pts, {Tri(0, 1, 2), Tri(3, 4, 5)});
        uint32_t size;
        ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 0, noSort, 0, 0, nullptr, 0, nullptr, 0), 1);
        EXPECT_FLOAT_EQ(obj->pnts[obj->areas[0].p[0]].p.z, noSort ? 0 : 1);
        EXPECT_FLOAT_EQ(AreaSizeMeasure(obj->pnts, &obj->areas[noSort ? 1 : 0]), 81);
        Release(obj);
    }
}

TEST(kvMakeUsableObj, RandomTerrainKeepsNeighboursSymmetricAfterMerging) {
    // A 12 x 12 height field, mostly flat so that many triangle pairs merge (seed fixed).
    srand(1234);
    const int n = 12;
    std::vector<TestPoint> pts;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            const float h = (rand() % 4 == 0) ? static_cast<float>(rand() % 3) * 0.3f : 0.0f;
            pts.push_back({{static_cast<float>(x), static_cast<float>(y), h}});
        }
    std::vector<TestFace> faces;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const uint32_t a = y * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            faces.push_back(Tri(a, b, d));
            faces.push_back(Tri(a, d, c));
        }
    kvobjtyp* obj = MakeRawObj(pts, faces);
    const uint32_t before = obj->areaCnt;
    MakeUsable(obj, 30, 1);
    EXPECT_LT(obj->areaCnt, before);
    uint32_t sum = 0;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) sum += obj->subObjs[s].areaCnt;
    EXPECT_EQ(sum, obj->areaCnt);
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        const int nf = (a.flags & kAreaQuad) ? 4 : 3;
        ASSERT_GE(a.norm, obj->fnorms);
        ASSERT_LT(a.norm, obj->fnorms + obj->fnormCnt);
        for (int k = 0; k < nf; ++k) {
            ASSERT_LT(a.p[k], obj->pntCnt);
            EXPECT_NEAR(kv::Dot(a.norm->n, obj->pnts[a.p[k]].p), a.d, 1e-4) << f;
            const uint32_t g = a.nb[k];
            ASSERT_LT(g, obj->areaCnt);
            if (g == f) {
                EXPECT_TRUE(a.flags & (0x0020 << k));  // open borders are visible
                continue;
            }
            const kvareatyp& b = obj->areas[g];
            const int ng = (b.flags & kAreaQuad) ? 4 : 3;
            bool back = false;
            for (int m = 0; m < ng; ++m)
                back |= b.nb[m] == f && b.p[m] == a.p[(k + 1) % nf] && b.p[(m + 1) % ng] == a.p[k];
            EXPECT_TRUE(back) << "face " << f << " edge " << k;
        }
    }
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        const kvnormtyp* vn = obj->pnts[p].vnorm;
        if (!vn) continue;
        ASSERT_GE(vn, obj->vnorms);
        ASSERT_LT(vn, obj->vnorms + obj->vnormCnt);
        EXPECT_NEAR(kv::Dot(vn->n, vn->n), 1, 1e-4);
    }
    Release(obj);
}
