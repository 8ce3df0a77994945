// Levels of detail of objects and instances, the special level and object lamps.
#include <gtest/gtest.h>

#include <vector>

#include "kvTestObjects.h"

namespace {
std::vector<float> Distances(const kvlodnodetyp* n) {
    std::vector<float> d;
    for (; n; n = n->next) d.push_back(n->dist);
    return d;
}
}  // namespace

TEST(kvLod, ObjectLevelsAscendAndInstanceLevelsDescend) {
    kvobjtyp* o = MakeUsableCube();
    kvobjtyp* l[3] = {MakeUsableCube(0.5f), MakeUsableCube(0.4f), MakeUsableCube(0.3f)};
    ASSERT_EQ(kvAddObjLOD(o, l[0], 10, 0), 1);
    ASSERT_EQ(kvAddObjLOD(o, l[1], 30, 0), 1);
    ASSERT_EQ(kvAddObjLOD(o, l[2], 20, 0), 1);
    EXPECT_EQ(Distances(o->lods), (std::vector<float>{10, 20, 30}));
    // Adding the same level again moves it to its new distance.
    ASSERT_EQ(kvAddObjLOD(o, l[0], 25, 0), 1);
    EXPECT_EQ(Distances(o->lods), (std::vector<float>{20, 25, 30}));
    // Ties keep the order of adding.
    ASSERT_EQ(kvAddObjLOD(o, l[2], 25, 1), 1);
    EXPECT_EQ(o->lods->other, l[0]);
    EXPECT_EQ(o->lods->next->other, l[2]);
    EXPECT_EQ(o->lods->next->next->other, l[1]);
    uint32_t owned = 9;
    EXPECT_EQ(kvDelObjLOD(o, l[2], &owned), 1);
    EXPECT_EQ(owned, 1u);
    EXPECT_EQ(kvDelObjLOD(o, l[2], &owned), 0);
    EXPECT_EQ(kvDelObjLOD(nullptr, l[2], &owned), 0);

    kviobjtyp* i[4];
    for (auto*& x : i) ASSERT_EQ(kvMakeGeneralIObj(o, 0, nullptr, 0, Identity(), &x), 1);
    ASSERT_EQ(kvAddIObjLOD(i[0], i[1], 10, 0), 1);
    ASSERT_EQ(kvAddIObjLOD(i[0], i[2], 30, 0), 1);
    ASSERT_EQ(kvAddIObjLOD(i[0], i[3], 20, 0), 1);
    EXPECT_EQ(Distances(i[0]->lods), (std::vector<float>{30, 20, 10}));
    EXPECT_EQ(kvDelIObjLOD(i[0], i[3], nullptr), 1);
    EXPECT_EQ(Distances(i[0]->lods), (std::vector<float>{30, 10}));
    for (auto*& x : i) kvDelIObj(&x, nullptr);
    kvDelObj(&o);
    for (auto*& x : l) kvDelObj(&x);
}

TEST(kvLod, LevelsNeedEqualMaterialCounts) {
    kvobjtyp* o = MakeUsableCube();
    kvobjtyp* two = MakeRawObj(CubePoints(), CubeTriangles(), {}, {TestMat(1, 0, 0), TestMat(0, 1, 0)});
    EXPECT_EQ(kvAddObjLOD(o, two, 10, 0), 0);
    EXPECT_EQ(kvAddObjLOD(o, nullptr, 10, 0), 0);
    EXPECT_EQ(o->lods, nullptr);
    kvDelObj(&o);
    kvDelObj(&two);
}

TEST(kvLod, SpecialLevel) {
    int32_t level = 0;
    ASSERT_EQ(kvGetSpecialLodLevel(&level), 1);
    EXPECT_EQ(level, -1);
    ASSERT_EQ(kvSetSpecialLodLevel(2), 1);
    kvGetSpecialLodLevel(&level);
    EXPECT_EQ(level, 2);
    kvSetSpecialLodLevel(-1);
}

TEST(kvLod, LampsAreDeletedAndSwitched) {
    kvobjtyp* o = MakeRawObj(CubePoints(), CubeTriangles(), {}, {}, 2);
    o->lamps[0] = {{1, 0, 0}, {0, 0, 1}};
    o->lamps[1] = {{0, 1, 0}, {1, 1, 1}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&o, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(o, 0, nullptr, 1, Identity(), &i), 1);
    EXPECT_EQ(i->lamps[0]->on, 1);
    ASSERT_EQ(kvSwitchIObjLs(i, 0), 1);
    EXPECT_EQ(i->lamps[0]->on, 0);
    EXPECT_EQ(i->lamps[1]->on, 0);
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(kvActiveLs(), nullptr);
    kvSwitchIObjLs(i, 1);
    ShadeChainRebuild(0, 0);
    ASSERT_NE(kvActiveLs(), nullptr);
    EXPECT_EQ(kvActiveLs()->nextActive, i->lamps[1]);

    EXPECT_EQ(kvDelObjLamp(o, 2), 0);
    ASSERT_EQ(kvDelObjLamp(o, 0), 1);
    EXPECT_EQ(o->lampCnt, 1u);
    EXPECT_FLOAT_EQ(o->lamps[0].colour[1], 1);
    EXPECT_FLOAT_EQ(o->lamps[1].colour[1], 0);  // the freed entry is zeroed
    // The instance made before keeps both of its lights and frees both.
    kvDelIObj(&i, nullptr);
    EXPECT_EQ(kvFirstLs(), nullptr);
    EXPECT_EQ(kvSwitchIObjLs(nullptr, 1), 0);
    kviobjtyp* empty = nullptr;
    kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &empty);
    EXPECT_EQ(kvSwitchIObjLs(empty, 1), 1);
    kvDelIObj(&empty, nullptr);
    kvDelObj(&o);
}
