// The room builder: the faces of one room (wall faces with their openings, floors, ceilings,
// free meshes) go in between kvBeginRoom and kvEndRoom and come out as one engine object with
// one instance, the room, which the views draw.
//
// The records are exchanged in memory within this process. The contour, point, mesh-face and
// extra-opening records have no pointers and keep their byte layout exactly; the face record
// holds the addresses of its contour and point arrays, so its two address slots are 8 bytes
// wide here. The 32-bit value slots (tag, front and side value, opening value, mesh value,
// owner) are the caller's: the engine stores and returns them and never dereferences them;
// callers put stable ids there, never addresses.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"
#include "kvobj.h"

// One contour of a face: contour 0 is the outline, later contours are holes (openings).
struct kvroomcontyp {
    int32_t pntCnt;
    float depth;            // reach of the side faces against the face normal; 0 none
    int32_t otherRoom;      // room seen through the opening, -1 none (no opening record)
    int32_t openingValue;
    uint32_t flags;         // kvRoomCon... below
};
static_assert(sizeof(kvroomcontyp) == 20);

constexpr uint32_t kvRoomConNotCut = 0x01;        // the hole is not cut into the face
constexpr uint32_t kvRoomConKind1 = 0x02;         // opening record of kind 1 (nonzero value)
constexpr uint32_t kvRoomConNegated = 0x08;       // no sides along edges joining other contours
constexpr uint32_t kvRoomConNoFirstSide = 0x10;   // first edge has no side face (a door sill)

// One point of a face: world position and texture coordinates.
struct kvroomvtxtyp {
    float x, y, z;
    float u, v;
};
static_assert(sizeof(kvroomvtxtyp) == 20);

// One face handed over whole (kvAddRoomWallDir, kvAddRoomWallDir2, kvAddFullRoomWall).
struct kvroomwalltyp {
    uint32_t material;          // index into the room's material table
    uint32_t contourCnt;
    uint32_t tag;               // sub-object tag; nonzero marks the sub-object
    vct3 axisU;                 // first in-plane axis (the wall's horizontal direction)
    vct3 axisV;                 // second in-plane axis (0, 0, 1 for walls)
    float facetLength;          // light-map cell size; 0 no light map
    kvroomcontyp* contours;
    kvroomvtxtyp* points;       // all contours' points, contour after contour
    vct3 normal;                // used when of unit length, else computed
    uint32_t frontValue;        // stored in every face of the face itself
    uint32_t sideValue;         // stored in every side face
    uint32_t surfaceClass;      // 0 none, 1, 2, 3, optionally + 0x80
};
static_assert(sizeof(kvroomwalltyp) == 80);

// One face of a free mesh (kvAddRoomMesh); indices count within the mesh's point array.
struct kvroommeshfacetyp {
    int32_t p[4];               // the fourth only for quads
    uint16_t flags;             // bit 0: quad
    uint16_t material;
    uint32_t reserved;
};
static_assert(sizeof(kvroommeshfacetyp) == 24);

// An extra opening handed to kvEndRoom (holes cut by roofs, roof windows, dormers).
struct kvroomholetyp {
    float boxMin[3];
    float boxMax[3];
    int32_t otherRoom;
    int32_t kindSelector;       // nonzero: kind 6, zero: kind 2
    float normal[3];
    float dist;
};
static_assert(sizeof(kvroomholetyp) == 48);

// Opening kinds as the room's portals carry them.
constexpr uint32_t kvOpeningKind1 = 0x1;
constexpr uint32_t kvOpeningExtra = 0x2;
constexpr uint32_t kvOpeningExtraSel = 0x4;

struct kvlightmapopttyp;
using kvRoomProgressFn = int (*)(float done);

OVVISU_API int kvBeginRoom(int32_t roomNumber, uint32_t owner, uint32_t materialCount,
                           uint32_t textureCount, matTyp* materials, kvtextyp** textures);
OVVISU_API int kvAddRoomWall(uint32_t material, uint32_t contourCount, uint32_t tag,
                             const vct3* axisU, const vct3* axisV, const kvroomcontyp* contours,
                             const kvroomvtxtyp* points, const vct3* normal, uint32_t frontValue,
                             uint32_t sideValue, uint32_t surfaceClass);
OVVISU_API int kvAddRoomWallExt(uint32_t material, uint32_t contourCount, uint32_t tag,
                                const vct3* axisU, const vct3* axisV, uint32_t reserved,
                                float facetLength, const kvroomcontyp* contours,
                                const kvroomvtxtyp* points, const vct3* normal,
                                uint32_t frontValue, uint32_t sideValue, uint32_t surfaceClass);
OVVISU_API int kvAddRoomWallExt2(uint32_t material, uint32_t contourCount, uint32_t tag,
                                 const vct3* axisU, const vct3* axisV, uint32_t reserved,
                                 float facetLength, const kvroomcontyp* contours,
                                 const kvroomvtxtyp* points, const vct3* normal,
                                 uint32_t frontValue, uint32_t sideValue, uint32_t surfaceClass);
OVVISU_API int kvAddRoomWallExt3(uint32_t material, uint32_t contourCount, uint32_t tag,
                                 const vct3* axisU, const vct3* axisV, uint32_t reserved,
                                 float facetLength, const kvroomcontyp* contours,
                                 const kvroomvtxtyp* points, const vct3* normal,
                                 uint32_t frontValue, uint32_t sideValue, uint32_t surfaceClass,
                                 uint32_t sideMaterial);
OVVISU_API int kvAddRoomWallDir(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                                float fraction);
OVVISU_API int kvAddRoomWallDir2(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                                 float fraction, uint32_t sideMaterial);
OVVISU_API int kvAddFullRoomWall(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                                 float fraction);
OVVISU_API int kvAddRoomMesh(uint32_t pointCount, uint32_t faceCount,
                             const kvroomvtxtyp* points, const kvroommeshfacetyp* faces,
                             uint32_t value);
OVVISU_API int kvEndRoom(uint32_t extraCount, const kvroomholetyp* extras, kviobjtyp** room);
OVVISU_API int kvDrawRoom(kvdrawtyp* req, kviobjtyp** rooms);
OVVISU_API int kvDrawRoomAndHoles(kvdrawtyp* req, kviobjtyp** rooms, kviobjtyp** holes,
                                  int32_t openingFilter, kvRoomProgressFn progress,
                                  const kvlightmapopttyp* options);
OVVISU_API int kvDelRoom(kviobjtyp** room);
OVVISU_API int kvDelRoomIObj(kviobjtyp** room);
OVVISU_API int kvRoomToIObj(kviobjtyp* room, kviobjtyp** out);
OVVISU_API int kvMakeRoomList(uint32_t count, kviobjtyp** rooms, kviobjtyp*** out);
OVVISU_API int kvDelRoomList(kviobjtyp*** list);
OVVISU_API int kvChangeRoomTex(kviobjtyp* room, uint32_t index, kvtextyp* texture);
OVVISU_API int kvGetRoomUseRec(kviobjtyp* room);
