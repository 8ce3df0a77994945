// Terrain height interpolation: natural-neighbour (Sibson) interpolation over the Delaunay
// triangulation of scattered height points, with a least-squares trend plane carried by an
// enclosing triangle so that heights outside the points tend towards that plane.
#pragma once
#include <cstdint>

#include "kvclip.h"
#include "kvmath.h"
#include "kvmattyp.h"
#include "kvobj.h"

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

// The terrain outline (2D, contour 0 outer, others holes) meshed into triangles of about
// meshSize, every node lifted to the terrain (none: the mesh's own heights), textured by the
// 3 x 3 mapping (nine floats row by row) and made an engine object with a copy of material.
// Meshing is the mesh generator's: without one installed the call fails.
KV_API int kvDefineTerrainObj(const kvpolholtyp* outline, float meshSize, const float* mapping,
                              const matTyp* material, kvterraintyp* terrain, kvobjtyp** out);
// Lifts every point to the terrain and prepares the object again; *obj may move.
KV_API int kvSetTerrainObjHeights(kvobjtyp** obj, kvterraintyp* terrain);
KV_API int kvSetTerrainObjUVs(kvobjtyp* obj, const float* mapping);
// How far the instance's lowest point lies above the terrain (negative: into it).
KV_API int kvGetIobjToTerrainDist(kviobjtyp* iobj, kvterraintyp* terrain, float* distance);
// The surface as 3D triangles; with solid, a base at baseHeight under baseOutline and a wall
// down from every edge of the object's outline.
KV_API int kvGetTerrainAreas(kvobjtyp* obj, int32_t solid, float baseHeight, int32_t baseCount,
                             const float* baseOutline, int32_t* count, kvpolholtyp** areas);
KV_API int kvFreeTerrainAreas(int32_t count, kvpolholtyp** areas);

// Engine-internal helpers of the terrain: texture coordinates of every point from a plan
// mapping (nine floats, (x, y, 1) times the 3 x 3 matrix, divided by w; 0 where w is 0); one
// terrain area record's blocks freed; the squared distance of two points.
void kvApplyTerrainUVs(kvobjtyp* obj, const float* mapping);
void kvFreeTerrainArea(kvpolholtyp* area);
float kvVct3DistSq(vct3 a, vct3 b);
