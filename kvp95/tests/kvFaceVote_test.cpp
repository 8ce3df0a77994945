// The face orientation vote: the grid of views, the decision by front and back shares, faces
// of a cube turned inwards coming back outward, aborts and stored votes applied again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kv3ds.h"
#include "kvTestObjects.h"
#include "kvlinedraw.h"

namespace kvfacevotetest {

kvvoteopttyp Grid(float az0, float az1, int32_t azN, float el0, float el1, int32_t elN) {
    kvvoteopttyp o{};
    o.azStart = az0;
    o.azEnd = az1;
    o.azSteps = azN;
    o.elStart = el0;
    o.elEnd = el1;
    o.elSteps = elN;
    return o;
}

void ExpectRotation(const kvmat44 m, float az, float el) {
    kvmat44 rz, ry, want;
    GetRotMat(3, az, rz);
    GetRotMat(2, el, ry);
    MulMat44(rz, ry, want);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[r][c], want[r][c], 1e-5) << az << " " << el;
}

TEST(FaceVote, ViewGridCoversTheRanges) {
    const struct {
        kvvoteopttyp o;
        int32_t az, el;
        float wantAz, wantEl;
    } cases[] = {
        {Grid(0, 360, 8, 0, 0, 1), 1, 0, 45, 0},    {Grid(0, 360, 8, 0, 0, 1), 7, 0, 315, 0},
        {Grid(0, 90, 4, 0, 0, 1), 1, 0, 30, 0},     {Grid(0, 90, 4, 0, 0, 1), 3, 0, 90, 0},
        {Grid(0, 0, 1, 10, 20, 1), 0, 0, 0, 10},    {Grid(0, 0, 1, 0, 270, 3), 0, 1, 0, 90},
        {Grid(0, 0, 1, 0, 270, 3), 0, 2, 0, 180},   {Grid(350, 10, 3, 0, 0, 1), 1, 0, 360, 0},
    };
    for (const auto& c : cases) {
        kvmat44 m;
        kvVoteViewRotation(&c.o, c.az, c.el, m);
        ExpectRotation(m, c.wantAz, c.wantEl);
    }
}

TEST(FaceVote, DecisionByShares) {
    const struct { int32_t n; float f, b; int32_t drop; int want; } cases[] = {
        {100, 0.9f, 0.1f, 0, 0}, {100, 0.1f, 0.9f, 0, 1}, {100, 0.5f, 0.5f, 0, 2},
        {100, 0.4f, 0.6f, 0, 3}, {0, 0, 0, 1, 4},          {0, 0, 0, 0, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(kvVoteDecision(c.n, c.f, c.b, c.drop), c.want) << c.f << " " << c.n;
}

// The cube with the faces of three sides turned inwards.
kvobjtyp* TurnedCube() {
    std::vector<TestFace> faces = CubeTriangles();
    for (int i : {0, 1, 4, 5, 10, 11}) std::swap(faces[size_t(i)].p[1], faces[size_t(i)].p[2]);
    for (TestFace& f : faces) f.p[3] = f.p[2];
    return MakeRawObj(CubePoints(), faces);
}

bool Outward(const kvobjtyp* o, const kvareatyp& a) {
    const vct3 p0 = o->pnts[a.p[0]].p, p1 = o->pnts[a.p[1]].p, p2 = o->pnts[a.p[2]].p;
    const vct3 n = kv::Cross(kv::Sub(p1, p0), kv::Sub(p2, p0));
    const vct3 c{(p0.x + p1.x + p2.x) / 3 - 0.5f, (p0.y + p1.y + p2.y) / 3 - 0.5f, (p0.z + p1.z + p2.z) / 3 - 0.5f};
    return kv::Dot(n, c) > 0;
}

class FaceVoteRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(kvNewFZBuffer(64, 64, 4, &buf_), 1);
        obj_ = TurnedCube();
        ASSERT_EQ(kvMakeGeneralIObj(obj_, 0, nullptr, 0, nullptr, &inst_), 1);
        opt_ = Grid(0, 360, 8, -60, 60, 3);
        opt_.frameBuffer = buf_;
    }
    void TearDown() override {
        kvDelIObj(&inst_, nullptr);
        kvDelObj(&obj_);
        kvDelFZBuffer(&buf_);
    }
    RamStruct* buf_ = nullptr;
    kvobjtyp* obj_ = nullptr;
    kviobjtyp* inst_ = nullptr;
    kvvoteopttyp opt_{};
};

TEST_F(FaceVoteRun, TurnedFacesOfACubeComeBackOutward) {
    for (int32_t perInstance : {0, 1}) {
        opt_.perInstance = perInstance;
        kviobjtyp* list[2] = {inst_, nullptr};
        kvvotetyp* votes = nullptr;
        ASSERT_EQ(kvVoteFaceSides(list, nullptr, &opt_, &votes), 1);
        ASSERT_NE(votes, nullptr);
        for (uint32_t f = 0; f < obj_->areaCnt; ++f) {
            EXPECT_TRUE(Outward(obj_, obj_->areas[f])) << f;
            EXPECT_GT(votes[f].n, 0);
            EXPECT_EQ(obj_->areas[f].flags & kAreaTwoSided, 0);
        }
        std::free(votes);
    }
}

TEST_F(FaceVoteRun, AbortAndDisabledInstancesChangeNothing) {
    std::vector<kvareatyp> before(obj_->areas, obj_->areas + obj_->areaCnt);
    kviobjtyp* list[2] = {inst_, nullptr};
    kvvotetyp* votes = reinterpret_cast<kvvotetyp*>(&opt_);
    opt_.progress = [](float) { return 0; };
    EXPECT_EQ(kvVoteFaceSides(list, nullptr, &opt_, &votes), 0);
    EXPECT_EQ(votes, nullptr);
    opt_.progress = nullptr;
    const int32_t off[1] = {0};
    ASSERT_EQ(kvVoteFaceSides(list, off, &opt_, &votes), 1);
    EXPECT_EQ(votes, nullptr);
    for (uint32_t f = 0; f < obj_->areaCnt; ++f)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(obj_->areas[f].p[k], before[f].p[k]);
    RamStruct* sixteen = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 2, &sixteen), 1);
    opt_.frameBuffer = sixteen;
    EXPECT_EQ(kvVoteFaceSides(list, nullptr, &opt_, &votes), 0);
    kvDelFZBuffer(&sixteen);
}

TEST(FaceVoteApply, StoredVotesDropUnseenFacesAndEmptySubObjects) {
    std::vector<TestPoint> pts = CubePoints();
    std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(1, 3, 2), Tri(4, 5, 6)};
    kvobjtyp* o = MakeRawObj(pts, faces, {{4, 2}, {4, 1}});
    kviobjtyp* inst = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(o, 0, nullptr, 0, nullptr, &inst), 1);
    kviobjtyp* list[2] = {inst, nullptr};
    const kvvotetyp votes[3] = {{10, 0.1f, 0.9f}, {0, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(kvReapplyFaceVotes(list, 1, votes), 1);
    ASSERT_EQ(o->areaCnt, 1u);
    EXPECT_EQ(o->subObjCnt, 1u);
    EXPECT_EQ(o->areas[0].p[1], 2u);  // reversed
    EXPECT_EQ(o->areas[0].p[2], 1u);
    kvDelIObj(&inst, nullptr);
    kvDelObj(&o);
}

}  // namespace kvfacevotetest
