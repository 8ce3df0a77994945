// The object loader's routes for 3D Studio scenes and structural models.
#pragma once
#include <cstdint>

#include "kvobjfile.h"

// A ".3DS" or ".PRJ" file through the DDD scene: the conversion fills info, obj and size.
int kvLoad3dsAsObj(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj, uint32_t* size);
// A ".FEA" structural model through the library OvFea from the program folder; 0 without it.
int kvLoadFeaAsObj(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj);
