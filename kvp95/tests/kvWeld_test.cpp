// Welding equal points per sub-object and dropping points no face uses.
#include <gtest/gtest.h>

#include <set>

#include "kvTestObjects.h"

namespace {
// Cube of 12 triangles with one point per face corner (36 points), u, v by position.
kvobjtyp* SplitCube(bool uvPerCorner) {
    const std::vector<TestPoint> corners = CubePoints();
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (const TestFace& f : CubeTriangles()) {
        const uint32_t base = static_cast<uint32_t>(pts.size());
        for (int k = 0; k < 3; ++k) {
            TestPoint p = corners[f.p[k]];
            p.u = uvPerCorner ? p.p.x : static_cast<float>(pts.size());
            p.v = p.p.y;
            pts.push_back(p);
        }
        faces.push_back(Tri(base, base + 1, base + 2));
    }
    return MakeRawObj(pts, faces);
}

std::set<uint32_t> Referenced(const kvobjtyp* obj) {
    std::set<uint32_t> s;
    for (uint32_t f = 0; f < obj->areaCnt; ++f)
        for (int k = 0; k < 3; ++k) s.insert(obj->areas[f].p[k]);
    return s;
}
}  // namespace

TEST(kvWeld, ComparePointsByPositionThenUV) {
    kvpnttyp a{}, b{};
    a.p = b.p = {1, 2, 3};
    EXPECT_EQ(ComparePointsPosUV(&a, &b), 0);
    b.u = 0.5f;
    EXPECT_EQ(ComparePointsPosUV(&a, &b), -1);
    b.u = 0;
    b.p.z = 2;
    EXPECT_EQ(ComparePointsPosUV(&a, &b), 1);
}

TEST(kvWeld, CubeOfSeparateCornersWeldsToEightPoints) {
    kvobjtyp* obj = SplitCube(true);
    std::vector<vct3> before;
    for (uint32_t f = 0; f < obj->areaCnt; ++f)
        for (int k = 0; k < 3; ++k) before.push_back(obj->pnts[obj->areas[f].p[k]].p);
    WeldSubObjPoints(obj);
    EXPECT_EQ(Referenced(obj).size(), 8u);
    EXPECT_EQ(obj->pntCnt, 36u);  // duplicates stay until dropped
    DropUnusedPoints(obj);
    EXPECT_EQ(obj->pntCnt, 8u);
    EXPECT_EQ(obj->subObjs[0].pntCnt, 8u);
    size_t i = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        EXPECT_EQ(obj->areas[f].p[3], obj->areas[f].p[2]);
        for (int k = 0; k < 3; ++k, ++i) {
            const vct3 p = obj->pnts[obj->areas[f].p[k]].p;
            EXPECT_EQ(p.x, before[i].x);
            EXPECT_EQ(p.y, before[i].y);
            EXPECT_EQ(p.z, before[i].z);
        }
    }
    kvDelObj(&obj);
}

TEST(kvWeld, DifferentTextureCoordinatesKeepPointsApart) {
    kvobjtyp* obj = SplitCube(false);
    WeldSubObjPoints(obj);
    EXPECT_EQ(Referenced(obj).size(), 36u);
    kvDelObj(&obj);
}

TEST(kvWeld, AllPointsUsedLeavesObjectUnchanged) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles());
    DropUnusedPoints(obj);
    EXPECT_EQ(obj->pntCnt, 8u);
    EXPECT_EQ(obj->areas[0].p[1], 2u);
    kvDelObj(&obj);
}

TEST(kvWeld, DroppingKeepsSubObjectsContiguous) {
    // Two sub-objects, each with one unused point in the middle.
    const std::vector<TestPoint> pts = {{{0, 0, 0}}, {{9, 9, 9}}, {{1, 0, 0}}, {{0, 1, 0}},
                                        {{0, 0, 5}}, {{8, 8, 8}}, {{1, 0, 5}}, {{0, 1, 5}}};
    kvobjtyp* obj = MakeRawObj(pts, {Tri(0, 2, 3), Tri(4, 6, 7)}, {{4, 1}, {4, 1}});
    DropUnusedPoints(obj);
    EXPECT_EQ(obj->pntCnt, 6u);
    EXPECT_EQ(obj->subObjs[0].pntCnt, 3u);
    EXPECT_EQ(obj->subObjs[1].pntCnt, 3u);
    EXPECT_EQ(obj->subObjs[1].pnts, obj->pnts + 3);
    EXPECT_FLOAT_EQ(obj->pnts[obj->areas[1].p[1]].p.x, 1);
    EXPECT_FLOAT_EQ(obj->pnts[obj->areas[1].p[1]].p.z, 5);
    kvDelObj(&obj);
}
