// Ground-plan outlines of objects and the outline block of object files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvchain.h"
#include "kvObjFileTestUtil.h"

using kvt::GetChunks;
using kvt::Load;
using kvt::ReadAll;
using kvt::Sum;
using kvt::TempPath;
using kvt::U32At;
namespace fs = std::filesystem;

namespace {

struct Outline {
    uint32_t pnts = 0, polys = 0;
    float* xy = nullptr;
    uint16_t* counts = nullptr;
    ~Outline() { kvFreeGot2DPols(&xy, &counts); }
};

TEST(Outline2D, CubeGivesOneClosedSquare) {
    kvobjtyp* cube = MakeUsableCube();
    Outline o;
    ASSERT_EQ(kvGet2DPols(cube, kvUnitMat, &o.pnts, &o.polys, &o.xy, &o.counts), 1);
    ASSERT_EQ(o.polys, 1u);
    ASSERT_EQ(o.counts[0], 5);
    EXPECT_FLOAT_EQ(o.xy[0], o.xy[8]);
    EXPECT_FLOAT_EQ(o.xy[1], o.xy[9]);
    float minx = 9, maxx = -9;
    for (uint32_t k = 0; k < o.pnts; ++k) {
        minx = std::min(minx, o.xy[2 * k]);
        maxx = std::max(maxx, o.xy[2 * k]);
    }
    EXPECT_FLOAT_EQ(minx, 0);
    EXPECT_FLOAT_EQ(maxx, 1);
    // Under a matrix the outline moves with it.
    kvmat44 m;
    Translation(2, 0, 0, m);
    Outline moved;
    ASSERT_EQ(kvGet2DPols(cube, m, &moved.pnts, &moved.polys, &moved.xy, &moved.counts), 1);
    for (uint32_t k = 0; k < moved.pnts; ++k) EXPECT_FLOAT_EQ(moved.xy[2 * k], o.xy[2 * k] + 2);
    Outline none;
    EXPECT_EQ(kvGet2DPols(nullptr, kvUnitMat, &none.pnts, &none.polys, &none.xy, &none.counts), 1);
    EXPECT_EQ(none.xy, nullptr);
    kvDelObj(&cube);
}

TEST(Outline2D, TwoBoxesAndADownwardTwoSidedPlate) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    AppendCube(pts, faces, [](vct3&) {});
    AppendCube(pts, faces, [](vct3& p) { p.x += 3; });
    kvobjtyp* boxes = MakeRawObj(pts, faces);
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&boxes, &size, 0, 40, 1, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    Outline o;
    ASSERT_EQ(kvGet2DPols(boxes, kvUnitMat, &o.pnts, &o.polys, &o.xy, &o.counts), 1);
    EXPECT_EQ(o.polys, 2u);
    kvDelObj(&boxes);

    matTyp twoSided = TestMat(1, 1, 1);
    twoSided.Bits |= kMatTwoSided;
    kvobjtyp* plate = MakeRawObj({{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}}, {Quad(0, 1, 2, 3)}, {}, {twoSided});
    ASSERT_EQ(kvMakeUsableObj(&plate, &size, 0, 40, 1, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    ASSERT_LT(plate->areas[0].norm->n.z, 0);
    Outline p;
    ASSERT_EQ(kvGet2DPols(plate, kvUnitMat, &p.pnts, &p.polys, &p.xy, &p.counts), 1);
    EXPECT_EQ(p.polys, 1u);
    EXPECT_EQ(p.counts[0], 5);
    // Without the two-sided flag a downward plate has no outline.
    plate->mats[0].Bits &= ~kMatTwoSided;
    Outline q;
    EXPECT_EQ(kvGet2DPols(plate, kvUnitMat, &q.pnts, &q.polys, &q.xy, &q.counts), 0);
    EXPECT_EQ(q.xy, nullptr);
    kvDelObj(&plate);
}

TEST(Outline2D, ObjectFilesCarryTheOutlineBlock) {
    kvobjtyp* cube = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, Identity(), &i), 1);
    const fs::path p = TempPath("outline.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.string().c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp info{};
    std::vector<kvochunktyp> chunks;
    ASSERT_TRUE(GetChunks(p, chunks, &info));
    EXPECT_EQ(info.outlOffset, info.geoOffset + info.geoLength + info.prevLength);
    EXPECT_EQ(info.outlLength, 8u + 2 + 8 * 5);
    const std::vector<uint8_t> b = ReadAll(p);
    EXPECT_EQ(U32At(b, info.outlOffset), 1u);
    EXPECT_EQ(U32At(b, info.outlOffset + 4), 5u);
    EXPECT_EQ(info.outlSum, Sum(b, info.outlOffset, info.outlLength));
    // The outline is in the written frame: turned half about z.
    float x0;
    std::memcpy(&x0, &b[info.outlOffset + 10], 4);
    EXPECT_LE(x0, 0);
    kvobjtyp* back = Load(p);
    EXPECT_NE(back, nullptr);
    kvDelObj(&back);
    kvDelIObj(&i, nullptr);
    kvDelObj(&cube);
    fs::remove(p);
}

}  // namespace

TEST(kvChain, SegmentsJoinOnlyTheCurrentPolyline) {
    const float p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0}, p3[3] = {1, 1, 0}, p4[3] = {0, 1, 0};
    const float p5[3] = {5, 5, 5}, p6[3] = {6, 5, 5}, p7[3] = {2, 0, 0};
    kvChainFree();
    // A closed run: the closing segment puts its first end in front.
    EXPECT_EQ(kvChainAddSegment(p1, p2), 1);
    EXPECT_EQ(kvChainAddSegment(p2, p3), 1);
    EXPECT_EQ(kvChainAddSegment(p3, p4), 1);
    EXPECT_EQ(kvChainAddSegment(p4, p1), 1);
    ASSERT_EQ(kvChainPolylines().size(), 1u);
    const auto& ring = kvChainPolylines()[0];
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring[0].x, 0);
    EXPECT_EQ(ring[0].y, 1);
    EXPECT_EQ(ring[4].y, 1);
    // A segment meeting an earlier polyline starts a new one.
    EXPECT_EQ(kvChainAddSegment(p5, p6), 1);
    EXPECT_EQ(kvChainAddSegment(p2, p7), 1);
    EXPECT_EQ(kvChainPolylines().size(), 3u);
    // Ends closer than 0.001 are one point: nothing added.
    const float near5[3] = {5, 5, 5.0005f};
    EXPECT_EQ(kvChainAddSegment(p5, near5), 1);
    EXPECT_EQ(kvChainPolylines().size(), 3u);
    kvChainFree();
    EXPECT_TRUE(kvChainPolylines().empty());
}
