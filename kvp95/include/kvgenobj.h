// Builders of whole engine objects from records other libraries fill: free meshes of
// triangles and quads (structural model import, catalogue and utility libraries).
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmattyp.h"
#include "kvobj.h"

// What a builder reports about the object it made.
struct kv_slap_info_typ {
    float bmin[3];
    float bmax[3];
    int32_t texNameBytes;   // length of the object's texture-name block, 0 none
    int32_t faceCount;
    int32_t size;           // bytes of the object block
    uint32_t flags;         // kvInfoTexNames, kvInfoAlpha, kvInfoLamps
};
static_assert(sizeof(kv_slap_info_typ) == 40);
constexpr uint32_t kvInfoTexNames = 0x1, kvInfoAlpha = 0x2, kvInfoLamps = 0x4;

struct KV_MESH_VTX_TYP {
    float x, y, z, u, v;
};
static_assert(sizeof(KV_MESH_VTX_TYP) == 20);

struct KV_MESH_AREA_TYP {
    uint32_t p[4];          // the fourth only for quads
    uint16_t flags;         // kvMeshQuad, kvMeshMarked
    uint16_t material;
    uint32_t value;         // the face's user value
};
static_assert(sizeof(KV_MESH_AREA_TYP) == 24);
constexpr uint16_t kvMeshQuad = 0x1, kvMeshMarked = 0x2;

// One object with one sub-object from a mesh, smoothed at 40 degrees; materials and names no
// face uses are left out. 0 (and *object null) for missing arguments, zero counts, a corner
// out of range or lack of memory.
OVVISU_API int kvGenMeshObj(uint32_t pointCount, uint32_t faceCount, const KV_MESH_VTX_TYP* points,
                            const KV_MESH_AREA_TYP* faces, uint16_t materialCount, const matTyp* materials,
                            const char* textureNames, kvobjtyp** object, kv_slap_info_typ* info);
