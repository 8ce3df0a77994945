// Room membership: room info, the visibility and portal callbacks and lamp lights by room.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kvTestObjects.h"
#include "kvroom.h"
#include "kvworld.h"

namespace {
kvworldtyp Camera() {
    kvworldtyp w = TestCamera(false);
    EXPECT_EQ(kvSetWorld(&w), 1);
    return w;
}

struct RoomFixture : ::testing::Test {
    kvobjtyp* obj = MakeUsableCube();
    kvworldtyp world = Camera();
    kviobjtyp* room = nullptr;   // room 3, the one being drawn
    kvdrawtyp req{};

    void SetUp() override {
        ASSERT_EQ(kvMakeIObj(obj, 0, nullptr, 3, -1, 0, 1, Identity(), &room), 1);
        kvInstallRoomCallbacks(room);
        room->roomInfo->flags |= 0x1;
        req.iobj = room;
        req.world = &world;
    }
    void TearDown() override {
        kvDelIObj(&room, nullptr);
        kvDelObj(&obj);
    }
    kviobjtyp* Member(int32_t r1, int32_t r2) {
        kviobjtyp* i = nullptr;
        EXPECT_EQ(kvMakeIObj(obj, 0, nullptr, r1, r2, 0, 0, Identity(), &i), 1);
        return i;
    }
    int Visible(kviobjtyp* other) {
        int yes = -1;
        EXPECT_EQ(room->iobjVisible(&req, other, &yes), 1);
        return yes;
    }
    // A portal of the room leading to room `behind`, filling the middle of the view.
    static kvportaltyp Portal(int32_t behind) {
        kvportaltyp p{};
        const float box[6] = {-1, 0, -1, 1, 0, 1};
        for (int i = 0; i < 6; ++i) p.box[i] = box[i];
        p.plane[1] = -1;  // facing the viewer at y = -10
        p.roomBehind = behind;
        return p;
    }
};
}  // namespace

TEST_F(RoomFixture, RoomInfoRecordsMembershipAndRoomFlag) {
    int32_t r1, r2;
    ASSERT_EQ(kvGetIObjRoomNos(room, &r1, &r2), 1);
    EXPECT_EQ(r1, 3);
    EXPECT_EQ(r2, -1);
    EXPECT_TRUE(room->roomInfo->flags & 0x2);
    kviobjtyp* general = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &general), 1);
    EXPECT_EQ(kvGetIObjRoomNos(general, &r1, &r2), 0);
    EXPECT_EQ(Visible(general), 0);
    kvDelIObj(&general, nullptr);
    // Making the room info again frees the first one through the free callback.
    kvroominfotyp* first = room->roomInfo;
    ASSERT_EQ(room->makeRoomInfo(room), 1);
    EXPECT_NE(room->roomInfo, nullptr);
    EXPECT_EQ(room->roomInfo->room1, 0);
    (void)first;
}

TEST_F(RoomFixture, InstancesAreSeenFromTheirRooms) {
    kviobjtyp* everywhere = Member(-1, -1);
    kviobjtyp* here = Member(3, 3);
    kviobjtyp* elsewhere = Member(4, 5);
    kviobjtyp* otherRoom = Member(3, -1);
    otherRoom->roomInfo->flags |= 0x1;
    EXPECT_EQ(Visible(everywhere), 1);
    EXPECT_EQ(Visible(here), 1);
    EXPECT_EQ(Visible(elsewhere), 0);
    EXPECT_EQ(Visible(otherRoom), 0);
    for (kviobjtyp* i : {everywhere, here, elsewhere, otherRoom}) kvDelIObj(&i, nullptr);
}

TEST_F(RoomFixture, DoorWithPortalPlanesIsSeenOnlyFromItsFrontSide) {
    // Door between rooms 3 and 5; plane 1 faces the viewer (at y = -10), plane 2 away.
    const float towardsViewer[4] = {0, -1, 0, 0}, away[4] = {0, 1, 0, 0};
    kviobjtyp* door = Member(3, 5);
    ASSERT_EQ(kvExtSetPosOfIObj(door, 3, 5, towardsViewer, away, Identity()), 1);
    EXPECT_EQ(Visible(door), 1);
    ASSERT_EQ(kvExtSetPosOfIObj(door, 3, 5, away, towardsViewer, Identity()), 1);
    EXPECT_EQ(Visible(door), 0);
    ASSERT_EQ(kvExtSetPosOfIObj(door, 5, 3, away, towardsViewer, Identity()), 1);
    EXPECT_EQ(Visible(door), 1);
    kvDelIObj(&door, nullptr);
}

TEST_F(RoomFixture, TwoPortalsToOneRoomAreEnteredOncePerPortal) {
    kvroominfotyp* ri = room->roomInfo;
    ri->portalCnt = 3;
    ri->portals = static_cast<kvportaltyp*>(std::calloc(3, sizeof(kvportaltyp)));
    ri->portals[0] = Portal(7);
    ri->portals[1] = Portal(3);  // leads back into this room: skipped
    ri->portals[2] = Portal(7);
    ri->portals[2].flags = 0x1;
    ri->portals[2].subObjId = 42;
    ASSERT_EQ(room->collectPortals(&req), 1);
    ASSERT_EQ(ri->visible, &ri->portals[0]);
    EXPECT_EQ(ri->portals[0].nextVisible, &ri->portals[2]);
    EXPECT_GT(ri->portals[0].world.vpW, 0);

    kviobjtyp* behind = Member(7, -1);
    behind->roomInfo->flags |= 0x1;
    int yes = -1, again = -1;
    ASSERT_EQ(room->enterPortal(&req, behind, &yes, &again), 1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(req.world, &ri->portals[0].world);
    ASSERT_EQ(room->enterPortal(&req, behind, &yes, &again), 1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(again, 0);
    EXPECT_TRUE(behind->flags & kIObjOnlySelectedSub);
    EXPECT_EQ(behind->selSubId, 42u);
    kvDelIObj(&behind, nullptr);
}

TEST_F(RoomFixture, PortalsBehindTheViewerAreSkipped) {
    kvroominfotyp* ri = room->roomInfo;
    ri->portalCnt = 1;
    ri->portals = static_cast<kvportaltyp*>(std::calloc(1, sizeof(kvportaltyp)));
    ri->portals[0] = Portal(7);
    ri->portals[0].plane[1] = 1;  // facing away from the viewer
    ASSERT_EQ(room->collectPortals(&req), 1);
    EXPECT_EQ(ri->visible, nullptr);
    kviobjtyp* behind = Member(7, -1);
    behind->roomInfo->flags |= 0x1;
    int yes = -1, again = -1;
    ASSERT_EQ(room->enterPortal(&req, behind, &yes, &again), 1);
    EXPECT_EQ(yes, 0);
    kvDelIObj(&behind, nullptr);
}

TEST_F(RoomFixture, SetCurrentRoomReportsChangesAndLampsFollowRooms) {
    int changed = -1;
    kvSetCurrentRoomNos(1, 2);
    ASSERT_EQ(room->setCurrentRoom(room, &changed), 1);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(room->setCurrentRoom(room, &changed), 1);
    EXPECT_EQ(changed, 0);

    lstyp ls{};
    int32_t pair[2] = {-1, 8};
    ls.roomNos = pair;
    EXPECT_EQ(kvLsInCurrentRooms(&ls), 1);  // no room: always active
    pair[0] = 8;
    EXPECT_EQ(kvLsInCurrentRooms(&ls), 0);
    pair[1] = 3;
    EXPECT_EQ(kvLsInCurrentRooms(&ls), 1);
}

TEST_F(RoomFixture, LampLightsShineOnlyInTheirRooms) {
    kvobjtyp* lampObj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {}, 1);
    lampObj->lamps[0] = {{1, 1, 1}, {0, 0, 1}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&lampObj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* lamp = nullptr;
    ASSERT_EQ(kvMakeIObj(lampObj, 0, nullptr, 4, 4, 1, 0, Identity(), &lamp), 1);
    kvSetCurrentRoomNos(3, 3);
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(kvActiveLs(), nullptr);
    kvSetCurrentRoomNos(4, 9);
    ShadeChainRebuild(1, 0);
    EXPECT_EQ(kvActiveLs(), lamp->lamps[0]);
    ShadeChainRebuild(1, 1);  // conditional lights skipped
    EXPECT_EQ(kvActiveLs(), nullptr);
    kvDelIObj(&lamp, nullptr);
    kvDelObj(&lampObj);
}
