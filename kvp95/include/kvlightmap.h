// Light maps of sub-objects: the record the room builder and kvDefSubObjLightMap make, its
// resolution (facet length and lumel counts), and the BLOB through which the main program
// stores a computed light map with its project and hands it back.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"
#include "kvobj.h"

struct RamStruct;

// One per lit sub-object, in memory only.
struct kvlightmaptyp {
    kvtextyp* tex;        // null while not computed
    kvmat44 m;            // P: described coordinates to light-map (s, t)
    kvmat44 inv;          // P's inverse
    kvmat44 placed;       // P's inverse times the sub-object's placement
    kvmat44 placedInv;
    float extentS, extentT;
    float facetLength;    // wanted edge of one lumel
    uint32_t countS, countT;
};

// Sub-object surface class bits (shared with snapping).
constexpr uint32_t kSubHasClass = 0x40, kSubClass1 = 0x80, kSubClass2 = 0x100, kSubClass3 = 0x200,
                   kSubClassExtra = 0x400;

// Options of a light-map computation (kvDrawRoomAndHoles).
using kvLightMapImageFn = void (*)(RamStruct* image);
struct kvlightmapopttyp {
    kvLightMapImageFn imageCallback;  // each shadow pass and finished image, then null; may be null
    uint32_t flags;
    kviobjtyp* room;                  // only this room; null = all
    uint32_t tag;                     // only sub-objects whose first face has it (with a room); 0 = all
};
constexpr uint32_t kvLmClass1 = 0x01, kvLmClass1Shadows = 0x02, kvLmClass2 = 0x04, kvLmClass2Shadows = 0x08,
                   kvLmClass3 = 0x10, kvLmClass3Shadows = 0x20, kvLmRoomBinding = 0x40, kvLmKeepOthers = 0x80,
                   kvLmComputeOnly = 0x100, kvLmClass1ExtraOnly = 0x200, kvLmDefaultFlags = 0x7F;

// Light-map BLOB header.
constexpr int32_t kvLmBlobHeader = 88;
constexpr int32_t kvLmBlobPixels = 1, kvLmBlobCompressed = 2;

OVVISU_API int kvDefSubObjLightMap(kvobjtyp* obj, const kvmat44 placement, uint32_t subObject, uint32_t tag,
                                   const vct3* axisS, const vct3* axisT, float facetLength, uint32_t surfaceClass);
OVVISU_API int kvGetLightMapBlob(kviobjtyp* room, uint32_t tag, void** blob, int32_t* length);
OVVISU_API int kvSetLightMapBlob(kviobjtyp* room, uint32_t tag, const void* blob, uint32_t apply);
// Like kvSetLightMapBlob for a BLOB of known length: a header or payload reaching past it is
// refused and nothing changes.
OVVISU_API int kvSetLightMapBlobSized(kviobjtyp* room, uint32_t tag, const void* blob, int32_t length,
                                      uint32_t apply);
OVVISU_API int kvFreeGotLightMapBlob(void** blob);
OVVISU_API int kvDeleteObjLightMaps(kvobjtyp* obj);
OVVISU_API int kvUnvalidateObjLightMaps(kvobjtyp* obj);
OVVISU_API int kvGetFacetLengthOfRoomSubOb(kviobjtyp* room, uint32_t tag, float* facetLength);
OVVISU_API int kvSetFacetLengthOfRoomSubOb(kviobjtyp* room, uint32_t tag, float facetLength);

// Lumels along an extent for a facet length: the nearer power of two (ties upwards) of
// extent / facet, 1 to 1024.
uint32_t kvLumelCount(float extent, float facetLength);
// A new record without texture; null when memory runs out.
kvlightmaptyp* kvMakeLightMap(const kvmat44 projection, const kvmat44 placement, const vct3 extremeS[2],
                              const vct3 extremeT[2], float facetLength);
// A new record for a sub-object's plane: the frame of the two axes with the sub-object's first
// point as origin, fitted so that the points' extent along each axis maps to [0, 1]; a zero extent
// turns the facet length to 0. Null when the frame is singular or memory runs out.
kvlightmaptyp* kvMakeSubObjLightMap(const kvsubobjtyp& sub, const kvmat44 placement, const vct3& axisS,
                                    const vct3& axisT, float facetLength);
// Frees the texture and the record and nulls the pointer.
void kvFreeLightMap(kvlightmaptyp** lm);
// Scales every light-map texture of every object by ratio (global intensity change).
void kvRescaleLightMaps(float ratio);
