// The image object: a flat textured square handed to the 3D engine's mesh builder.
#pragma once
#include <cstdint>

#include "OvUtil.h"

namespace ovutil {

// Vertex record of the mesh builder: position x, y, z and texture coordinates u, v.
struct MeshVertex {
    float x, y, z, u, v;
};
static_assert(sizeof(MeshVertex) == 20);

// Area record: four vertex indices, flags (0x01 four corners), a byte, the material index and
// a word copied into the face.
struct MeshArea {
    int32_t vertex[4];
    uint8_t flags;
    uint8_t unused;
    int16_t material;
    int32_t value;
};
static_assert(sizeof(MeshArea) == 24);

using PFN_kvGenMeshObj = int (*)(int vertexCount, int areaCount, const MeshVertex* vertices,
                                 const MeshArea* areas, int16_t materialCount,
                                 const matTyp* materials, const char* textureNames,
                                 kvobjtyp** object, kv_slap_info_typ* info);

// Builds the square through the given mesh builder; 1 when it built the object.
int32_t BuildImageObject(PFN_kvGenMeshObj build, kvobjtyp** object, kv_slap_info_typ* info,
                         const char* textureNames);

}  // namespace ovutil
