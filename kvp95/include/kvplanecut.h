// Sections through placed objects and 3D polygons with holes: what a plane meets, as closed
// polygons with holes and open polylines in 3D.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvclip.h"
#include "kvobj.h"

struct kvcutpointtyp {
    float x, y, z;
    int32_t flag;   // object cuts 0; polygon cuts bit 0 of the polygon's flags
};
static_assert(sizeof(kvcutpointtyp) == 16);

// One cut polygon: its contours (outer loop first, then the loops inside it; an open polyline
// has one) point into arrays shared by the whole result. Contours are not closed by repeating
// their first point.
struct kvcutpoltyp {
    int32_t count;
    int32_t reserved;          // 0
    kvcutpointtyp** conturs;   // this polygon's first contour pointer in the shared array
    int32_t* counts;           // its first point count in the shared array
};

// A plane a x + b y + c z = offset (normal: a, b, c) against an instance: the number of cut
// polygons, how many of them are open polylines, and the result (null when nothing is cut).
OVVISU_API int GetIObjIntersectionPols(const float* normal, float offset, kviobjtyp* iobj, int32_t* polyCount,
                                       int32_t* lineCount, kvcutpoltyp** result);
// The same against count polygons with holes (3D form); flag bit 0 goes into their cut points,
// bit 1 triangulates them in the x-y plane.
OVVISU_API int GetPolHolIntersectionPols(const float* normal, float offset, int32_t count, const kvpolholtyp* polys,
                                         const int32_t* flags, int32_t* polyCount, int32_t* lineCount,
                                         kvcutpoltyp** result);
OVVISU_API int FreeGotIntersectionPols(kvcutpoltyp** result);
