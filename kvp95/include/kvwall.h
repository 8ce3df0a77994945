// The wall intersector: a storey's walls go in one by one as plan quadrilaterals and come back
// merged into one outline: shared points, per-wall corners, split points on every side and
// which pieces of each side stay visible.
//
// The three records below cross the library boundary in memory in exactly this layout
// (little-endian, 4-byte fields back to back, no padding); whoever stores them writes them
// field by field. The 32-bit value slot is the caller's: the engine returns it untouched and
// never dereferences it. Callers put a stable id there, never an address.
#pragma once
#include <cstdint>

#include "kvapi.h"

// One wall handed to kvAddOneWall: four plan corners, then the caller's value.
struct WandEingabeSatz {
    float x0, y0;       // 0: corner 0
    float x1, y1;       // 8: corner 1
    float x2, y2;       // 16: corner 2
    float x3, y3;       // 24: corner 3
    uint32_t value;     // 32: the caller's id, returned in OUTWALL.value
};
static_assert(sizeof(WandEingabeSatz) == 36);

// One numbered point of the result.
struct kvwallpnttyp {
    float x, y;
    int32_t wall1;      // index of the first wall whose visible outline passes here, -1 none
    int32_t wall2;      // index of the second such wall, -1 none
};
static_assert(sizeof(kvwallpnttyp) == 16);

// One wall of the result.
struct OUTWALL {
    uint32_t value;         // 0: the caller's value from WandEingabeSatz
    int32_t corner[4];      // 4: point index of corners 0..3 as the joints left them
    int32_t sideCnt[4];     // 20: split points on sides 0..3
    int32_t firstSegInd;    // 36: position of the wall's first split point in the index array
    int32_t flags;          // 40: bit i side i has a visible piece; bit 4+i its first piece is
};
static_assert(sizeof(OUTWALL) == 44);

// Flag bits of OUTWALL.flags.
constexpr int32_t kvWallSideVisible = 0x01;     // << side
constexpr int32_t kvWallFirstVisible = 0x10;    // << side

// The opaque list of one storey's walls.
struct kvwalllisttyp;

// Intersector rules in force for later adds: 0..3 (3 before the first call); else 0, unchanged.
OVVISU_API int SetWallIntersectorVersion(int32_t version);
OVVISU_API int kvNewWallList(kvwalllisttyp** out);
// Frees the list and clears the handle; 0 for a null handle.
OVVISU_API int kvDelWallList(kvwalllisttyp** list);
// Intersects the wall with the list; 0 for a null list or when memory runs out.
OVVISU_API int kvAddOneWall(kvwalllisttyp* list, const WandEingabeSatz* wall);
// Numbers the result when anything was added since, and gives its three counts.
OVVISU_API int kvGetAllWallCnt(kvwalllisttyp* list, int32_t* walls, int32_t* points,
                               int32_t* segInds);
// Fill the caller's buffers (sized from kvGetAllWallCnt); a null buffer writes nothing.
OVVISU_API int kvGetAllWalls(kvwalllisttyp* list, OUTWALL* out);
OVVISU_API int kvGetAllWallPnts(kvwalllisttyp* list, kvwallpnttyp* out);
OVVISU_API int kvGetAllWallSegInds(kvwalllisttyp* list, int32_t* out);

using PFN_SetWallIntersectorVersion = int (*)(int32_t);
using PFN_kvNewWallList = int (*)(kvwalllisttyp**);
using PFN_kvDelWallList = int (*)(kvwalllisttyp**);
using PFN_kvAddOneWall = int (*)(kvwalllisttyp*, const WandEingabeSatz*);
using PFN_kvGetAllWallCnt = int (*)(kvwalllisttyp*, int32_t*, int32_t*, int32_t*);
using PFN_kvGetAllWalls = int (*)(kvwalllisttyp*, OUTWALL*);
using PFN_kvGetAllWallPnts = int (*)(kvwalllisttyp*, kvwallpnttyp*);
using PFN_kvGetAllWallSegInds = int (*)(kvwalllisttyp*, int32_t*);
