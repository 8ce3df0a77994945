// Objects, instances, their ownership rules and sorted instance lists.
#include <gtest/gtest.h>

#include "kvTestObjects.h"

namespace {
kviobjtyp* PlaceObjects(kvobjtyp* obj, float x = 0) {
    kvmat44 m;
    Translation(x, 0, 0, m);
    kviobjtyp* i = nullptr;
    EXPECT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    return i;
}
}  // namespace

TEST(kvObjects, ObjectStaysWhileInstancesShowIt) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* a = PlaceObjects(obj);
    kviobjtyp* b = PlaceObjects(obj, 2);
    kviobjtyp* c = PlaceObjects(obj, 4);
    EXPECT_EQ(obj->iobjCnt, 3u);
    EXPECT_EQ(obj->firstIObj, a);
    EXPECT_EQ(obj->lastIObj, c);
    EXPECT_EQ(kvDelObj(&obj), 0);
    ASSERT_NE(obj, nullptr);
    uint32_t left = 99;
    EXPECT_EQ(kvDelIObj(&b, &left), 1);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(left, 2u);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(kvDelIObj(&a, &left), 1);
    EXPECT_EQ(kvDelIObj(&c, &left), 1);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(kvDelObj(&obj), 1);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(kvDelObj(&obj), 1);
    EXPECT_EQ(kvDelIObj(&a, &left), 1);
}

TEST(kvObjects, InstanceGetsWorldBoxPreparedMaterialsAndLampLights) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {TestMat(1, 0, 0)}, 1);
    obj->lamps[0] = {{1, 1, 0.5f}, {0.5f, 0.5f, 2}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* i = PlaceObjects(obj, 10);
    EXPECT_FLOAT_EQ(i->wbox[0], 10);
    EXPECT_FLOAT_EQ(i->wbox[3], 11);
    EXPECT_FLOAT_EQ(i->time, -1e10f);
    EXPECT_EQ(i->highlightSub, -1);
    ASSERT_NE(i->pmats, nullptr);
    EXPECT_FLOAT_EQ(i->pmats[0].diffuse[0], 1);
    EXPECT_GT(i->pmats[0].diffuse1[0], 0);
    EXPECT_FLOAT_EQ(i->pmats[0].diffuse1[1], 0);
    ASSERT_NE(i->lamps, nullptr);
    ASSERT_NE(i->lamps[0], nullptr);
    EXPECT_FLOAT_EQ(i->lamps[0]->pos.x, 10.5f);
    EXPECT_EQ(i->lamps[0]->owner, i);
    EXPECT_TRUE(i->flags & kIObjMoved);
    EXPECT_EQ(kvDelIObj(&i, nullptr), 1);
    EXPECT_EQ(kvFirstLs(), nullptr);  // the lamp light went with the instance
    EXPECT_EQ(kvDelObj(&obj), 1);
}

TEST(kvObjects, EmptyInstanceCanBeMadeAndDeleted) {
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(nullptr, 5, nullptr, 0, Identity(), &i), 1);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->obj, nullptr);
    EXPECT_EQ(i->flags, 0u);
    uint32_t left = 7;
    EXPECT_EQ(kvDelIObj(&i, &left), 1);
    EXPECT_EQ(left, 0u);
}

TEST(kvObjects, DeletionsCleanEveryLodList) {
    kvobjtyp* o1 = MakeUsableCube();
    kvobjtyp* o2 = MakeUsableCube(0.5f);
    kvobjtyp* o3 = MakeUsableCube(0.25f);
    ASSERT_EQ(kvAddObjLOD(o1, o2, 10, 0), 1);
    ASSERT_EQ(kvAddObjLOD(o3, o2, 20, 0), 1);
    kviobjtyp* a = PlaceObjects(o1);
    kviobjtyp* b = PlaceObjects(o2);
    kviobjtyp* c = PlaceObjects(o3);
    ASSERT_EQ(kvAddIObjLOD(a, b, 10, 0), 1);
    ASSERT_EQ(kvAddIObjLOD(c, b, 10, 0), 1);
    EXPECT_EQ(kvDelIObj(&b, nullptr), 1);
    EXPECT_EQ(a->lods, nullptr);
    EXPECT_EQ(c->lods, nullptr);
    EXPECT_EQ(kvDelIObj(&a, nullptr), 1);
    EXPECT_EQ(kvDelIObj(&c, nullptr), 1);
    EXPECT_EQ(kvDelObj(&o2), 1);
    EXPECT_EQ(o1->lods, nullptr);
    EXPECT_EQ(o3->lods, nullptr);
    EXPECT_EQ(kvDelObj(&o1), 1);
    EXPECT_EQ(kvDelObj(&o3), 1);
}

TEST(kvObjects, OwnedLodsGoWithTheirOwner) {
    kvobjtyp* o1 = MakeUsableCube();
    kvobjtyp* o2 = MakeUsableCube(0.5f);
    ASSERT_EQ(kvAddObjLOD(o1, o2, 10, 1), 1);
    kviobjtyp* shown = PlaceObjects(o2);
    EXPECT_EQ(kvDelObj(&o1), 0);  // its owned level is still shown
    ASSERT_NE(o1, nullptr);
    EXPECT_NE(o1->lods, nullptr);
    EXPECT_EQ(kvDelIObj(&shown, nullptr), 1);
    kvobjtyp* const lod = o2;
    EXPECT_EQ(kvDelObj(&o1), 1);
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next) EXPECT_NE(o, lod);

    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* a = PlaceObjects(obj);
    kviobjtyp* b = PlaceObjects(obj);
    ASSERT_EQ(kvAddIObjLOD(a, b, 5, 1), 1);
    uint32_t left = 9;
    EXPECT_EQ(kvDelIObj(&a, &left), 1);
    EXPECT_EQ(obj->iobjCnt, 0u);
    EXPECT_EQ(kvDelObj(&obj), 1);
}

TEST(kvObjects, InstanceListsSortOpaqueLargeFirst) {
    kvobjtyp* big = MakeUsableCube(4);
    kvobjtyp* small = MakeUsableCube(1);
    kviobjtyp* s = PlaceObjects(small);
    kviobjtyp* b = PlaceObjects(big);
    kviobjtyp* glass = PlaceObjects(big);
    glass->pmats[0].alpha = 0.5f;
    kviobjtyp* empty = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &empty), 1);

    kviobjtyp* in[4] = {empty, glass, s, b};
    kvIObjList list = nullptr;
    EXPECT_EQ(kvMakeIObjList(0, in, &list), 0);
    ASSERT_EQ(kvMakeIObjList(4, in, &list), 1);
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(list[1], s);
    EXPECT_EQ(list[2], glass);
    EXPECT_EQ(list[3], empty);
    EXPECT_EQ(list[4], nullptr);

    kvIObjList copy = nullptr;
    ASSERT_EQ(kvCopyAndSortIObjList(list, &copy), 1);
    EXPECT_EQ(copy[0], b);
    EXPECT_EQ(copy[4], nullptr);
    kviobjtyp* none[1] = {nullptr};
    kvIObjList bad = nullptr;
    EXPECT_EQ(kvCopyAndSortIObjList(none, &bad), 0);

    // Room for one more: a second big opaque instance goes before the small one.
    kviobjtyp* b2 = PlaceObjects(big);
    kviobjtyp* room[6] = {b, s, glass, nullptr};
    EXPECT_EQ(kvInsertInIObjList(b2, 4, room), 1);
    EXPECT_EQ(room[0], b);
    EXPECT_EQ(room[1], b2);
    EXPECT_EQ(room[2], s);
    EXPECT_EQ(room[3], glass);
    EXPECT_EQ(room[4], nullptr);
    EXPECT_EQ(kvInsertInIObjList(b2, 0, nullptr), -1);

    EXPECT_EQ(kvDelIObjList(&list), 1);
    EXPECT_EQ(list, nullptr);
    kvDelIObjList(&copy);
    kvobjtyp* got = nullptr;
    EXPECT_EQ(kvGetObjFromIObj(s, &got), 1);
    EXPECT_EQ(got, small);
    EXPECT_EQ(kvGetObjFromIObj(nullptr, &got), 0);
    for (kviobjtyp* i : {s, b, glass, empty, b2}) kvDelIObj(&i, nullptr);
    kvDelObj(&big);
    kvDelObj(&small);
}
