// Builders of whole engine objects from records other libraries fill: slabs (prisms given by an
// outline with a top and a bottom position per point: plates, roof panes, steps, frames,
// profiles) and free meshes of triangles and quads (structural model import, catalogue and
// utility libraries). The records are in-memory records shared with the calling libraries.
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

// ---- slabs ----------------------------------------------------------------------------------

// An outline point of a slab.
struct SLAP_PNT_TYP {
    float top[3];
    float bottom[3];
    float uvStartTop[2];     // the side face starting at this point: its top corner here
    float uvStartBottom[2];  // ... and its bottom corner
    float uvEndTop[2];       // the side face ending at this point: its top corner here
    float uvEndBottom[2];    // ... and its bottom corner
    float uvTop[2];          // in the top face
    float uvBottom[2];       // in the bottom face
    int32_t sideMaterial;    // the side face starting here
    uint32_t sideValue;      // its user value
    uint32_t flags;          // kvSlapHard, kvSlapSide, kvSlapSideMarked
};
static_assert(sizeof(SLAP_PNT_TYP) == 84);
constexpr uint32_t kvSlapHard = 0x1, kvSlapSide = 0x2, kvSlapSideMarked = 0x4;

struct SLAP_HOLE_PNT_TYP {
    float top[3];
    float bottom[3];
    float uvTop[2];
    float uvBottom[2];
};
static_assert(sizeof(SLAP_HOLE_PNT_TYP) == 40);

// A hole cut out of a slab's top and bottom (no side faces).
struct SLAP_HOLE_TYP {
    uint32_t count;
    SLAP_HOLE_PNT_TYP* pnts;
};

struct SLAP_TYP {
    uint32_t count;          // outline points; fewer than 3 make no faces
    SLAP_PNT_TYP* pnts;
    uint32_t topMaterial;
    uint32_t bottomMaterial;
    uint32_t topValue;       // user value of the top faces
    uint32_t bottomValue;
    uint32_t flags;          // kvSlapTop .. kvSlapBottomMarked
};
constexpr uint32_t kvSlapTop = 0x01, kvSlapBottom = 0x02, kvSlapTesselTop = 0x10, kvSlapTesselBottom = 0x20,
                   kvSlapTopMarked = 0x40, kvSlapBottomMarked = 0x80;

struct SLAP_EXT_TYP {
    SLAP_TYP slap;
    uint32_t holeCount;
    SLAP_HOLE_TYP* holes;
};

// One object with one sub-object per slab that has faces. Material indices at or beyond the
// table's count are taken as 0; with no table a default material is used. The names are
// zero-terminated, ended by an empty one; a textured material names its texture by number.
// 0 (and *object null) for missing arguments, zero counts, no slab with a face, a failed hole
// tessellation or lack of memory.
OVVISU_API int kvGenSlapsObj(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount, const matTyp* materials,
                             const char* textureNames, kvobjtyp** object, kv_slap_info_typ* info);
OVVISU_API int kvGenSlapsObj2(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount,
                              const matTyp* materials, const char* textureNames, kvobjtyp** object,
                              kv_slap_info_typ* info, uint32_t correctInsideOut);
// usedOnly 0 keeps every material and name, so that the object's indices equal the caller's.
OVVISU_API int kvGenSlapsObj3(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount,
                              const matTyp* materials, const char* textureNames, kvobjtyp** object,
                              kv_slap_info_typ* info, uint32_t correctInsideOut, uint32_t usedOnly);
// Slabs with holes; opaque slabs are put before transparent ones.
OVVISU_API int kvGenSlapsObjExt(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                kv_slap_info_typ* info);
OVVISU_API int kvGenSlapsObjExt2(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                 const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                 kv_slap_info_typ* info, uint32_t sort);
OVVISU_API int kvGenSlapsObjExt3(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                 const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                 kv_slap_info_typ* info, uint32_t sort, uint32_t correctInsideOut);
using PFN_kvGenSlapsObj = int (*)(uint32_t, const SLAP_TYP*, uint32_t, const matTyp*, const char*, kvobjtyp**,
                                  kv_slap_info_typ*);
using PFN_kvGenMeshObj = int (*)(uint32_t, uint32_t, const KV_MESH_VTX_TYP*, const KV_MESH_AREA_TYP*, uint16_t,
                                 const matTyp*, const char*, kvobjtyp**, kv_slap_info_typ*);
