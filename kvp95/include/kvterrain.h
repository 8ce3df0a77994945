// Terrain height interpolation: natural-neighbour (Sibson) interpolation over the Delaunay
// triangulation of scattered height points, with a least-squares trend plane carried by an
// enclosing triangle so that heights outside the points tend towards that plane.
#pragma once
#include <cstdint>

#include "kvmath.h"

// Opaque terrain record, owned by the caller from kvTerrainNew/kvDefineTerrain until
// kvTerrainFree/kvFreeTerrain.
struct kvterraintyp;

KV_API int kvTerrainNew(kvterraintyp** out);
// points: n records of x, y, z floats; more than 3 are needed.
KV_API int kvTerrainBuild(kvterraintyp* t, const float* points, int32_t n);
// point: x, y, z floats; z receives the height at (x, y) (0 for a terrain not built).
KV_API int kvTerrainHeight(kvterraintyp* t, float* point);
KV_API int kvTerrainFree(kvterraintyp** t);

// The engine's terrain entry points.
KV_API int kvDefineTerrain(int32_t n, const float* points, kvterraintyp** out);
KV_API int kvGetTerrainHeight(kvterraintyp* t, float* point);
KV_API int kvFreeTerrain(kvterraintyp** t);
