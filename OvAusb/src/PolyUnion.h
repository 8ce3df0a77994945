// A tolerant union of polygon regions in single-precision plan coordinates, for the pieces of a
// free-form stair's band. The result keeps, per point, the tag of the input edge that leaves it,
// so the generator finds the band's start and end lines again on the united outline.
//
// Outer contours of the result run counter-clockwise (positive signed area), holes clockwise,
// each hole after its outer contour. Points closer than the working tolerance are one point.
#pragma once

#include <cstdint>

#include "OrbiWerte.h"

namespace orbi {

// One polygon with holes and its tags. All five arrays are allocated with new[] by whoever
// fills the record and released by ClearPolyRegion / FreePolyRegions.
struct PolyRegion {
    VEC2* points = nullptr;            // every contour one after another, outer one first
    uint32_t contourCount = 0;
    uint32_t* contourSizes = nullptr;  // points per contour
    int32_t* edgeTags = nullptr;       // per point: tag of the edge that starts there (may be null)
    int32_t* vertexValues = nullptr;   // per point (may be null)
    int32_t* contourTags = nullptr;    // per contour (may be null)
    int32_t regionTag = 0;
};

constexpr int32_t kPolyUnionFehler = static_cast<int32_t>(0x80004005u);  // E_FAIL

// Unites count regions. A negative tolerance t works with -t times the larger side of the
// input's outer contours' box. *result is a new array of *resultCount records, or null and 0
// when nothing remains. Always returns 0; the input is neither changed nor freed.
int32_t PolyRegionsUnion(const PolyRegion* regions, uint32_t count, float tolerance,
                         PolyRegion** result, uint32_t* resultCount);
// Clears each record and deletes the array; 0, or E_FAIL when only one of holder and count is
// given (then nothing is freed).
int32_t FreePolyRegions(PolyRegion** holder, uint32_t count);
// Deletes the record's five arrays (the pointers keep their values); null is allowed.
int32_t ClearPolyRegion(PolyRegion* region);

// The stair generator's older name for the same engine.
inline int32_t VereinigePolygone(const PolyRegion* regions, uint32_t count, float tolerance,
                                 PolyRegion** result, uint32_t* resultCount) {
    return PolyRegionsUnion(regions, count, tolerance, result, resultCount);
}

}  // namespace orbi
