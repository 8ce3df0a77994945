#include <gtest/gtest.h>

#include <cmath>

#include "kvTestObjects.h"
#include "kvcollide.h"

namespace {
struct Pair {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* a = nullptr;
    kviobjtyp* b = nullptr;
    Pair() {
        kvCollisionClearCache();
        EXPECT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &a), 1);
        EXPECT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &b), 1);
    }
    ~Pair() {
        kvDelIObj(&a, nullptr);
        kvDelIObj(&b, nullptr);
        kvDelObj(&obj);
    }
    void PlaceB(float x, float y, float z) {
        kvmat44 m;
        GetTransMat(x, y, z, m);
        kvGeneralSetPosAndTimeOfIObj(b, m, 0);
    }
    // B turned by 15 degrees about each axis with its corner at (1, 1, 1) + gap (1, 1, 1) / sqrt 3:
    // the nearest points are A's corner and B's, and neither the world boxes nor the hull boxes
    // tell the cubes apart, so the distance decides.
    void PlaceBDiagonal(float gap) { Diagonal(gap, b); }
    static void Diagonal(float gap, kviobjtyp* i) {
        kvmat44 m;
        DiagonalMatrix(gap, m);
        kvGeneralSetPosAndTimeOfIObj(i, m, 0);
    }
    static void DiagonalMatrix(float gap, kvmat44 m) {
        const double a = 15 * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
        const double rx[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
        const double ry[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
        const double rz[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
        double t[3][3] = {}, r[3][3] = {};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) t[i][j] += rx[i][k] * ry[k][j];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r[i][j] += t[i][k] * rz[k][j];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] = static_cast<float>(r[i][j]);
            m[i][3] = 0;
            m[3][i] = 1 + gap / std::sqrt(3.0f);
        }
        m[3][3] = 1;
    }
    int Test() {
        kviobjtyp* list[] = {b, nullptr};
        kviobjtyp** hit = nullptr;
        return kvCollideWithList(a, list, &hit);
    }
};
}  // namespace

TEST(kvCollide, CubesCollideWhenCloserThanTheTouchDistance) {
    struct Case { float gap; int collides; } cases[] = {
        {0.005f, 1}, {0.02f, 0}, {-0.1f, 1}, {0.3f, 0},
    };
    for (const Case& c : cases) {
        Pair p;
        p.PlaceBDiagonal(c.gap);
        EXPECT_EQ(p.Test(), c.collides) << "gap " << c.gap;
    }
    // Overlapping face to face, and boxes apart (no hull work at all).
    Pair inside;
    inside.PlaceB(0.5f, 0.2f, 0.1f);
    EXPECT_EQ(inside.Test(), 1);
    Pair apart;
    apart.PlaceB(1.05f, 0, 0);
    EXPECT_EQ(apart.Test(), 0);
    EXPECT_EQ(kvCollisionCacheCount(), 0);
}

TEST(kvCollide, SeparatedPairRetestedSkipsTheDistanceSearch) {
    Pair p;
    p.PlaceBDiagonal(0.05f);
    ASSERT_EQ(p.Test(), 0);
    const int32_t runs = kvCollisionDistanceRuns();
    EXPECT_EQ(p.Test(), 0);
    EXPECT_EQ(kvCollisionDistanceRuns(), runs);
    // Moved into contact: the plane check fails and the search runs again.
    p.PlaceBDiagonal(0.001f);
    EXPECT_EQ(p.Test(), 1);
    EXPECT_GT(kvCollisionDistanceRuns(), runs);
}

TEST(kvCollide, ExcludedPartnersAndHullsAreNeverTested) {
    Pair p;
    p.PlaceB(0.5f, 0, 0);
    p.b->flags |= kIObjCollisionExcluded;
    EXPECT_EQ(p.Test(), 0);
    p.b->flags &= ~kIObjCollisionExcluded;
    EXPECT_EQ(p.Test(), 1);
    p.obj->subObjs[0].flags |= kSubNoCollision;
    EXPECT_EQ(p.Test(), 0);
    p.obj->subObjs[0].flags &= ~kSubNoCollision;
    // An instance without an object has no hulls.
    kviobjtyp* empty = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &empty), 1);
    kviobjtyp* list[] = {p.b, nullptr};
    EXPECT_EQ(kvCollideWithList(empty, list, nullptr), 0);
    kvDelIObj(&empty, nullptr);
}

TEST(kvCollide, TheCacheKeepsTwentyPairsAndReplacesTheOldest) {
    Pair p;
    std::vector<kviobjtyp*> others;
    for (int i = 0; i < 21; ++i) {
        kviobjtyp* o = nullptr;
        kvmat44 m;
        Pair::DiagonalMatrix(0.1f, m);
        ASSERT_EQ(kvMakeGeneralIObj(p.obj, 0, nullptr, 0, m, &o), 1);
        others.push_back(o);
        kviobjtyp* list[] = {o, nullptr};
        EXPECT_EQ(kvCollideWithList(p.a, list, nullptr), 0);
        EXPECT_EQ(kvCollisionCacheCount(), std::min(i + 1, 20));
    }
    // The first pair aged the most and was replaced: testing it again searches anew.
    const int32_t runs = kvCollisionDistanceRuns();
    kviobjtyp* first[] = {others[0], nullptr};
    EXPECT_EQ(kvCollideWithList(p.a, first, nullptr), 0);
    EXPECT_EQ(kvCollisionDistanceRuns(), runs + 1);
    // The newest is still cached.
    kviobjtyp* last[] = {others[20], nullptr};
    EXPECT_EQ(kvCollideWithList(p.a, last, nullptr), 0);
    EXPECT_EQ(kvCollisionDistanceRuns(), runs + 1);
    for (kviobjtyp*& o : others) kvDelIObj(&o, nullptr);
}

TEST(kvCollide, BoxAndPointTolerances) {
    const float a[6] = {0, 0, 0, 1, 1, 1}, b[6] = {1.5f, 0, 0, 2, 1, 1};
    EXPECT_EQ(kvBoxesWithin(a, b, 1, 0.6f), 1);
    EXPECT_EQ(kvBoxesWithin(a, b, 1, 0.4f), 0);
    EXPECT_EQ(kvBoxesWithin(a, b, 0, 0.4f), 1);
    const vct3 p{1.2f, 0.5f, 0.5f};
    EXPECT_EQ(kvBoxPointWithin(a, &p, 1, 0.25f), 1);
    EXPECT_EQ(kvBoxPointWithin(a, &p, 1, 0.1f), 0);
    EXPECT_EQ(kvBoxesOverlap(a, b), 0);
    const float touching[6] = {1, 0, 0, 2, 1, 1};
    EXPECT_EQ(kvBoxesOverlap(a, touching), 1);
    Pair q;
    q.PlaceB(1.3f, 0, 0);
    EXPECT_EQ(kvIObjPairWithin(q.a, q.b, 0.35f), 1);
    EXPECT_EQ(kvIObjPairWithin(q.a, q.b, 0.2f), 0);
    const vct3 farAway{3, 0.5f, 0.5f};
    EXPECT_EQ(kvIObjPointWithin(q.a, &farAway, 1.0f), 0);
    EXPECT_EQ(kvIObjPointWithin(q.a, &farAway, 2.5f), 1);
}
