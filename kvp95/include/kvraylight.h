// Lines into the current target image and the ray-light mode of room drawing.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"

// Draws from-to in device coordinates into the rasteriser's current target (set beforehand);
// colour null: the default line colour (black); depthTest 1 tests and writes depth.
OVVISU_API int kvDrawLine(const vct3* from, const vct3* to, const float* colour, int depthTest,
                          const void* style);
// The ray-light mode: light maps are computed when it is nonzero, with shadows only at 1.
OVVISU_API int kvSetRayLightMode(int32_t level);
// *mode receives the level; the result is whether it is nonzero.
OVVISU_API int kvGetRayLightMode(int32_t* mode);
// Marks every light map for recomputation at the next ray-lit room draw.
OVVISU_API int kvForceRayLightReCalc(void* segment);
int kvRayLightRecalcPending();
void kvClearRayLightRecalc();
