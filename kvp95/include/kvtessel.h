// The tessellator: one plane outline with holes, given as 3D points, cut into triangles.
// One polygon is open at a time in the whole process: BeginPolygon, AddHolePolygon per hole,
// then EndPolygon or EndPolygon2. The records are in-memory records of fixed layout.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"

// Input point; the tag is the caller's and comes back unchanged.
struct kvtesselpnttyp {
    float x, y, z;
    uint32_t tag;
};
static_assert(sizeof(kvtesselpnttyp) == 16);

// Output point of EndPolygon: an input point (its tag) or a point added where two contours
// cross (the tags of the crossed edge's ends and the parameter t along it, 0 < t < 1).
struct kvtesseloutpnttyp {
    uint32_t tag;       // input point: its tag; added point: 0
    uint32_t tagA;      // added point: first end of the crossed edge
    uint32_t tagB;      // added point: second end
    float t;
};
static_assert(sizeof(kvtesseloutpnttyp) == 16);

// Output point of EndPolygon2: the contour number first (0 outline, 1.. holes in order added;
// an added point takes the larger of its two contours), then the fields above.
struct kvtesseloutpnt2typ {
    uint32_t contour;
    uint32_t tag;
    uint32_t tagA;
    uint32_t tagB;
    float t;
};
static_assert(sizeof(kvtesseloutpnt2typ) == 20);

// Output triangle: corners into the output points, and per edge (corner j to j+1) whether it
// lies on the border of the tessellated region.
struct kvtesseltrityp {
    int32_t p[3];
    int32_t border[3];
};
static_assert(sizeof(kvtesseltrityp) == 24);

OVVISU_API int AllocateTesselPol(uint32_t count, kvtesselpnttyp** out);
OVVISU_API int DeallocateTesselPol(kvtesselpnttyp** pts);
// Axes may be null: the plane is then found from the points.
OVVISU_API int BeginPolygon(uint32_t count, const vct3* axis1, const vct3* axis2,
                            const kvtesselpnttyp* pts);
OVVISU_API int AddHolePolygon(uint32_t count, const kvtesselpnttyp* pts);
OVVISU_API int EndPolygon(uint32_t* pntCnt, kvtesseloutpnttyp** pnts, uint32_t* triCnt,
                          kvtesseltrityp** tris);
OVVISU_API int EndPolygon2(uint32_t* pntCnt, kvtesseloutpnt2typ** pnts, uint32_t* triCnt,
                           kvtesseltrityp** tris);
OVVISU_API int DeallocateTesselPntsAndTris(kvtesseloutpnttyp** pnts, kvtesseltrityp** tris);
OVVISU_API int DeallocateTesselPntsAndTris2(kvtesseloutpnt2typ** pnts, kvtesseltrityp** tris);
