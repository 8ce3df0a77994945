// Gluing placed objects into one object in their common coordinates, and two helpers of the
// object file writers.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmattyp.h"
#include "kvobj.h"

// matrices: null (identity for all) or count 4 x 4 matrices, one per array entry. Keeps each
// object's materials and texture names; nameBlockLength (may be null) gets the merged name
// block's length.
OVVISU_API int GlueObjsToObj(kvobjtyp* const* objects, const float* matrices, uint32_t count, kvobjtyp** out,
                             int32_t* nameBlockLength);
// With the caller's material table and texture name block in place of the objects' own.
OVVISU_API int GlueObjsToObj2(kvobjtyp* const* objects, const float* matrices, uint32_t count, const matTyp* materials,
                              int32_t materialCount, int32_t textureNameCount, const char* textureNames,
                              kvobjtyp** out);
// As GlueObjsToObj, equal materials and names (ignoring case) stored once.
OVVISU_API int GlueObjsToObj3(kvobjtyp* const* objects, const float* matrices, uint32_t count, kvobjtyp** out,
                              int32_t* nameBlockLength);
// The face flag bits object files keep.
OVVISU_API int kvFileFaceFlags(int32_t flags, int32_t withTextures, int16_t* out);
// Bytes of a block of zero-terminated names ended by one more zero byte.
OVVISU_API int32_t kvNameListLength(const char* block);
