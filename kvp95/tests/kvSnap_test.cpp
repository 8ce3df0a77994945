// The snap search under the parallel test camera (1 pixel = 0.02 units, 20 pixels = 0.4).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvTestObjects.h"
#include "kvsnap.h"

namespace kvsnaptest {
// A snap object of one point record.
struct OnePoint {
    kvsnappnttyp pnt{};
    kvsnapobjtyp snap{};
    OnePoint(vct3 p, uint32_t isA, uint32_t snapsOn) {
        pnt.p = p;
        pnt.isA = isA;
        pnt.snapsOn = snapsOn;
        snap.pntCnt = 1;
        snap.pnts = &pnt;
        snap.ref = p;
        kvSnapObjBox(&snap);
    }
};

struct Results {
    uint32_t n = 0;
    kvsnapresultlist* list = nullptr;
    ~Results() { kvSnapFreeResult(n, &list); }
};

bool PureTranslation(const kvmat44 m) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(m[r][k] - (r == k ? 1.0f : 0.0f)) > 1e-5f) return false;
    return true;
}

}  // namespace kvsnaptest

class kvSnapWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = TestCamera(true);
        ASSERT_EQ(kvSetWorld(&world_), 1);
    }
    int Run(std::vector<kvsnapobjtyp*> standing, kvsnapobjtyp* moving, kvsnaptest::Results& r, float maxAngle = 0.8f,
            uint32_t kinds = 7) {
        r.n = 1;
        return kvSnap(static_cast<uint32_t>(standing.size()), standing.data(), 1, &moving, &world_, 20, maxAngle, kinds,
                      &r.list);
    }
    kvworldtyp world_{};
};

TEST_F(kvSnapWorld, PointsCatchWithinTheScreenDistance) {
    using namespace kvsnaptest;
    OnePoint s({0, 0, 0}, 1, 0);
    struct Case { vct3 at; uint32_t snapsOn; uint32_t count; };
    for (const Case& c : {Case{{0.1f, 0, 0}, 1, 1}, Case{{0.39f, 0, 0}, 1, 1}, Case{{0.45f, 0, 0}, 1, 0},
                          Case{{0.001f, 0, 0}, 1, 0}, Case{{0.1f, 0, 0}, 2, 0}}) {
        OnePoint m(c.at, 0, c.snapsOn);
        Results r;
        ASSERT_EQ(Run({&s.snap}, &m.snap, r), 1);
        ASSERT_EQ(r.list[0].count, c.count) << c.at.x << " classes " << c.snapsOn;
        if (!c.count) continue;
        const kvsnapresulttyp& res = r.list[0].results[0];
        EXPECT_TRUE(PureTranslation(res.m));
        EXPECT_NEAR(res.m[3][0], -c.at.x, 1e-6);
        EXPECT_NEAR(res.score, c.at.x * c.at.x, 1e-6);
        EXPECT_EQ(res.standing, &s.snap);
    }
    // Nothing to compare: untouched and successful; the free of an empty count frees nothing.
    kvsnapresultlist* untouched = reinterpret_cast<kvsnapresultlist*>(&s);
    EXPECT_EQ(kvSnap(0, nullptr, 1, nullptr, &world_, 20, 0.8f, 7, &untouched), 1);
    EXPECT_EQ(untouched, reinterpret_cast<kvsnapresultlist*>(&s));
    EXPECT_EQ(kvSnapFreeResult(0, &untouched), 1);
    EXPECT_EQ(kvSnapFreeResult(1, nullptr), 0);
}

TEST_F(kvSnapWorld, AFootOnTheEdgeEndIsNoEdgeCatch) {
    using namespace kvsnaptest;
    kvsnapedgetyp e{};
    e.p1 = {0, 0, 0};
    e.p2 = {1, 0, 0};
    e.flags = 0x2;  // the first end is a snap point
    e.isA = 1;
    kvsnapobjtyp s{};
    s.edgeCnt = 1;
    s.edges = &e;
    kvSnapObjBox(&s);
    // Beside the first end: its foot falls on the end itself, only the end catches (kind 0).
    OnePoint atEnd({0, 0.2f, 0}, 0, 1);
    Results r;
    ASSERT_EQ(Run({&s}, &atEnd.snap, r), 1);
    ASSERT_EQ(r.list[0].count, 1u);
    EXPECT_NEAR(r.list[0].results[0].score, 0.04f, 1e-6);
    // Beside the middle: the foot catches as an edge catch, weighted 9.
    OnePoint mid({0.5f, 0.2f, 0}, 0, 1);
    Results q;
    ASSERT_EQ(Run({&s}, &mid.snap, q), 1);
    ASSERT_EQ(q.list[0].count, 1u);
    EXPECT_NEAR(q.list[0].results[0].score, 9 * 0.04f, 1e-5);
    // Point catches only: none.
    Results p;
    ASSERT_EQ(Run({&s}, &mid.snap, p, 0.8f, kvSnapPointPoint), 1);
    EXPECT_EQ(p.list[0].count, 0u);
}

TEST_F(kvSnapWorld, BoxesCatchOnFacingSides) {
    using namespace kvsnaptest;
    const float a[6] = {0, 0, 0, 1, 1, 1}, b[6] = {1.1f, 0, 0, 2.1f, 1, 1};
    kvsnapobjtyp *s = nullptr, *m = nullptr;
    ASSERT_EQ(kvSnapBBoxToSnapObj(a, nullptr, &s), 1);
    ASSERT_EQ(kvSnapBBoxToSnapObj(b, nullptr, &m), 1);
    // With no rotation allowed only pure translations remain: a catch between features with
    // directions always turns, so only corners dropped onto the facing side (weight 25) are left.
    Results r;
    ASSERT_EQ(Run({s}, m, r, 0), 1);
    ASSERT_GT(r.list[0].count, 0u);
    for (uint32_t i = 0; i < r.list[0].count; ++i) EXPECT_TRUE(PureTranslation(r.list[0].results[i].m));
    EXPECT_NEAR(r.list[0].results[0].score, 25 * 0.01f, 1e-4);
    EXPECT_NEAR(r.list[0].results[0].m[3][0], -0.1f, 1e-5);
    // Allowed to turn, the corners catch first (weight 1).
    Results turning;
    ASSERT_EQ(Run({s}, m, turning, 0.8f, kvSnapPointPoint), 1);
    ASSERT_GT(turning.list[0].count, 0u);
    EXPECT_NEAR(turning.list[0].results[0].score, 0.01f, 1e-5);
    // Sides that face away from each other: a box turned inside out catches nothing by its sides.
    for (uint32_t i = 0; i < m->areaCnt; ++i) std::swap(m->areas[i].p[1], m->areas[i].p[3]);
    Results away;
    ASSERT_EQ(Run({s}, m, away, 0, kvSnapPointFace), 1);
    EXPECT_EQ(away.list[0].count, 0u);
    kvSnapFreeGotSnapObj(&s);
    kvSnapFreeGotSnapObj(&m);
}
