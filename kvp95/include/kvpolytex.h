// 2D drawing into 16-bit images that become engine textures: an image is made and filled,
// flat or textured convex polygons and polylines are drawn into it, it is turned into a
// texture and freed. Colours are 0x00RRGGBB; pixels are 5-5-5.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"

// A point: x, y (y counts upwards: a point lands in row height - 1 - y) and texture u, v.
struct kv2Dpnttyp {
    float x, y, u, v;
};
static_assert(sizeof(kv2Dpnttyp) == 16);

// Paint of a textured polygon: with a null texture the colour (0..1 each) fills it.
struct kv2Dpainttyp {
    float red, green, blue;
    kvtextyp* texture;
};

// All return 1 for success and 0 for failure. The width must be even and not 0.
OVVISU_API int kv2DInit(int32_t width, int32_t height, uint32_t colour, RamStruct** image, uint16_t** pixels);
OVVISU_API int kv2DClear(RamStruct* image, uint32_t colour);
// Convex polygons; fewer than 3 points draw nothing.
OVVISU_API int kv2DColPol(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, uint32_t colour);
OVVISU_API int kv2DTexPol(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, const kv2Dpainttyp* paint);
OVVISU_API int kv2DColPolLine(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, uint32_t colour,
                              int32_t closed);
// The image as a texture of at most 256 x 256; levels and flag go to the texture maker.
OVVISU_API int kv2DToTex(RamStruct* image, int32_t levels, kvtextyp** texture, uint32_t* flag);
OVVISU_API int kv2DFree(RamStruct** image);
