// Clipping of plan outlines: polygons with holes as callers pass and receive them, the boolean
// of one polygon with holes against others, and the tolerance every clipping test uses.
#pragma once
#include <cstdint>

#include "kvapi.h"

// One outline with holes. Contour 0 is the outer contour, the others its holes; a point is
// 2 floats (x, y) in the 2D form and 3 floats (x, y, z) in the 3D form. Contours are not
// closed by repeating their first point. Results are the engine's until freed with
// kvFreePolHols2D / kvFreePolHols3D.
struct kvpolholtyp {
    int32_t count;      // contours
    float** conturs;    // count pointers to each contour's points
    int32_t* counts;    // count point counts
};

// Where an element ends along one outline edge: n pairs of floats (lambda, height), lambda
// running from 0 at the profile's first end to 1 at its last; a vertical step shows as two
// pairs with one lambda. Freed with kvFreeLamHArrays.
struct kvlamhtyp {
    float* pairs;
    int32_t n;
};

// Debug drawing callback a caller may hand to the clipping; kept for the call, never called.
using kvClipDebugFn = void (*)(void* info);

OVVISU_API int kvSetRoRoClipMinPDist(float dist);
OVVISU_API int kvGetRoRoClipMinPDist(float* dist);

// The parts of subject (null: of nothing, i.e. the union of the clips) covered by the clip
// polygons; separate keeps pieces in different clip polygons apart; anyContour takes every
// contour of a clip as a region of its own. 0 when clipCount is 0, clips is null or memory
// runs out (result null, count 0).
OVVISU_API int kvClipPolHolAgainstPolHols2(const kvpolholtyp* subject, int32_t clipCount,
                                           const kvpolholtyp* clips, int32_t separate,
                                           int32_t* resultCount, kvpolholtyp** result,
                                           kvClipDebugFn callback, int32_t anyContour);
OVVISU_API int kvClipPolHolAgainstPolHols(const kvpolholtyp* subject, int32_t clipCount,
                                          const kvpolholtyp* clips, int32_t separate,
                                          int32_t* resultCount, kvpolholtyp** result,
                                          kvClipDebugFn callback);
OVVISU_API int kvFreePolHols2D(int32_t count, kvpolholtyp** array);
OVVISU_API int kvFreePolHols3D(int32_t count, kvpolholtyp** array);

// Cuts an element (outline, bottom, height) with sloped 3D polygons (3D form, world
// coordinates, every contour a plane of its own). Region 1: where the element exists at all;
// region 2: where it keeps its full height; profiles: one per outline edge, running from the
// edge's end point to its start point. A group is computed only when all its pointers are
// given; status 1 = not clipped, 2 = computed.
OVVISU_API int kvGetPolygonClippings(const kvpolholtyp* polygons, int32_t count, float bottom, float height,
                                     const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                     kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                     kvpolholtyp** region2, int32_t* profileCount, kvlamhtyp** profiles);
// The same against the 3D contours of stairs (handles ended by 0, one 16-float model-to-world
// matrix each) fetched from the stair library; 0 when that library is missing or fails.
OVVISU_API int kvGetStairClippings(void* const* stairs, const float* matrices, float bottom, float height,
                                   const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                   kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                   kvpolholtyp** region2, int32_t* profileCount, kvlamhtyp** profiles);
OVVISU_API int kvFreeLamHArrays(kvlamhtyp** array, int32_t count);
