// Collision of instance lists and the ignore-list protocol of a move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvcollide.h"

namespace kvcollidelisttest {
// Unit cubes placed at x offsets.
struct Scene {
    kvobjtyp* cube = MakeUsableCube();
    std::vector<kviobjtyp*> insts;
    kviobjtyp* Add(float x) {
        kvmat44 m;
        GetTransMat(x, 0, 0, m);
        kviobjtyp* i = nullptr;
        EXPECT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, m, &i), 1);
        insts.push_back(i);
        return i;
    }
    static void Move(kviobjtyp* i, float x) {
        kvmat44 m;
        GetTransMat(x, 0, 0, m);
        kvGeneralSetPosAndTimeOfIObj(i, m, 0);
    }
    ~Scene() {
        for (kviobjtyp*& i : insts) kvDelIObj(&i, nullptr);
        kvDelObj(&cube);
    }
};

std::vector<kviobjtyp*> Members(kvIObjList l) {
    std::vector<kviobjtyp*> v;
    for (kviobjtyp** p = l; p && *p; ++p) v.push_back(*p);
    return v;
}
}  // namespace kvcollidelisttest

TEST(kvCollideLists, AnInstanceNeverCollidesWithItself) {
    using namespace kvcollidelisttest;
    kvCollisionClearCache();
    Scene s;
    kviobjtyp* a = s.Add(0);
    kviobjtyp* distant = s.Add(5);
    kviobjtyp* partners[] = {a, distant, nullptr};
    int32_t hit = -1;
    ASSERT_EQ(kvTestCollision(a, partners, &hit), 1);
    EXPECT_EQ(hit, 0);
    kviobjtyp* b = s.Add(0.5f);
    kviobjtyp* withB[] = {a, distant, b, nullptr};
    ASSERT_EQ(kvTestCollision(a, withB, &hit), 1);
    EXPECT_EQ(hit, 1);
    // Moved together, a and b are not each other's partners.
    kviobjtyp* moving[] = {a, b, nullptr};
    ASSERT_EQ(kvTestCollisionL(moving, withB, &hit), 1);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(kvTestCollision(a, nullptr, &hit), 0);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(kvTestCollision(a, partners, nullptr), 0);
}

TEST(kvCollideLists, AMoveStartingInsideAnotherMayLeaveIt) {
    using namespace kvcollidelisttest;
    kvCollisionClearCache();
    Scene s;
    kviobjtyp* a = s.Add(0);
    kviobjtyp* b = s.Add(0.5f);   // overlaps a when the move starts
    kviobjtyp* c = s.Add(3);
    kviobjtyp* others[] = {b, c, nullptr};
    kvIObjList ignore = nullptr;
    ASSERT_EQ(kvGetCollisionIgnoreList(a, others, &ignore), 1);
    EXPECT_EQ(Members(ignore), (std::vector<kviobjtyp*>{b}));
    int32_t hit = -1;
    // Still inside b: ignored, and b stays on the list.
    ASSERT_EQ(kvTestCollisionWithIgnoreList(a, others, &ignore, &hit), 1);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(Members(ignore), (std::vector<kviobjtyp*>{b}));
    // Clear of b: b leaves the list; touching it again is a collision.
    Scene::Move(a, -2);
    ASSERT_EQ(kvTestCollisionWithIgnoreList(a, others, &ignore, &hit), 1);
    EXPECT_EQ(hit, 0);
    EXPECT_TRUE(Members(ignore).empty());
    Scene::Move(a, 0);
    ASSERT_EQ(kvTestCollisionWithIgnoreList(a, others, &ignore, &hit), 1);
    EXPECT_EQ(hit, 1);
    std::free(ignore);
    // No candidates at all: a list of only the terminator.
    kviobjtyp* none[] = {nullptr};
    ASSERT_EQ(kvGetCollisionIgnoreList(a, none, &ignore), 1);
    ASSERT_NE(ignore, nullptr);
    EXPECT_EQ(ignore[0], nullptr);
    std::free(ignore);
}

TEST(kvCollideLists, AStepThatCollidesKeepsTheIgnoreList) {
    using namespace kvcollidelisttest;
    kvCollisionClearCache();
    Scene s;
    kviobjtyp* a = s.Add(0);
    kviobjtyp* b = s.Add(0.5f);
    kviobjtyp* c = s.Add(3);
    kviobjtyp* moving[] = {a, nullptr};
    kviobjtyp* others[] = {b, c, nullptr};
    kvIObjList ignore = nullptr;
    ASSERT_EQ(kvGetCollisionIgnoreListL(moving, others, &ignore), 1);
    ASSERT_EQ(Members(ignore), (std::vector<kviobjtyp*>{b}));
    Scene::Move(a, 2.5f);  // into c, out of b
    int32_t hit = 0;
    ASSERT_EQ(kvTestCollisionWithIgnoreListL(moving, others, &ignore, &hit), 1);
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(Members(ignore), (std::vector<kviobjtyp*>{b}));
    std::free(ignore);
}

TEST(kvCollideLists, Proximity) {
    using namespace kvcollidelisttest;
    kvCollisionClearCache();
    Scene s;
    kviobjtyp* a = s.Add(0);
    kviobjtyp* touching = s.Add(1);
    kviobjtyp* gap = s.Add(1.5f);
    kviobjtyp* la[] = {a, nullptr};
    kviobjtyp* lt[] = {touching, nullptr};
    kviobjtyp* lg[] = {gap, nullptr};
    int32_t r = -1;
    ASSERT_EQ(kvTestIObjListDist(la, lt, 1, 0, &r), 1);
    EXPECT_EQ(r, 1);  // boxes that merely touch
    ASSERT_EQ(kvTestIObjListDist(la, lg, 1, 0.4f, &r), 1);
    EXPECT_EQ(r, 0);
    ASSERT_EQ(kvTestIObjListDist(la, lg, 0, 0.4f, &r), 1);
    EXPECT_EQ(r, 1);  // far: separated by more than the distance
    const vct3 p{1.2f, 0.5f, 0.5f};
    ASSERT_EQ(kvTestIObjListPntDist(la, &p, 1, 0.25f, &r), 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(kvTestIObjListDist(la, nullptr, 1, 0, &r), 0);
}
