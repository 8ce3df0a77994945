// Room membership of instances: the room info record, portals and the engine-wide current
// rooms that drawing sets and the room callbacks compare with.
#pragma once
#include <cstdint>

#include "kvobj.h"
#include "kvworld.h"

struct kvportaltyp {
    float box[6];           // world box min x, y, z, max x, y, z
    float plane[4];         // normal x, y, z and distance; front side towards the viewer's room
    int32_t roomBehind;     // -1 none
    uint32_t subObjId;
    uint32_t flags;         // 0x1 only the sub-object with this id; 0x2, 0x4 how it is tested
    kvworldtyp world;       // the view narrowed to the portal's screen rectangle
    kvportaltyp* nextVisible;
};

struct kvroominfotyp {
    int32_t room1;          // -1 none
    int32_t room2;
    uint32_t flags;         // 0x1 a room; 0x2 room geometry for the ray tracer; 0x4 planes set
    float plane1[4];
    float plane2[4];
    kvportaltyp* portals;   // owned, room instances only
    uint32_t portalCnt;
    void* ownedBlock;
    uint32_t reserved;
    kvportaltyp* visible;
    kvportaltyp* current;
};

// Engine-wide room state used by the list drawer.
void kvSetCurrentRoomNos(int32_t r1, int32_t r2);
void kvGetCurrentRoomNos(int32_t* r1, int32_t* r2);
void kvSetPortalMode(int32_t mode);
