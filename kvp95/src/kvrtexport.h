// The surface classes of the ray tracer's text export.
#pragma once
#include <cstdint>

#include "kvlinedraw.h"
#include "kvmattyp.h"
#include "kvobj.h"

// One class per combination of material and texture; the name is also the key by which
// equal combinations are found. Allocated by the engine allocator, freed with free().
struct kvrtsurfaceclasstyp {
    char name[85];
    const matTyp* material;
    kvtextyp* texture;
    int32_t hash;
    float colour[3];
};

kvrtsurfaceclasstyp* kvMakeRtSurfaceClass(int32_t index, const matTyp* material, kvtextyp* texture);
// 1 plus the sum of position times character (signed) over the name.
int32_t kvRtSurfaceHash(const char* name);
