// Clipping of walls and other storey elements against the building's roofs: the surviving
// outline, the full-height part, the roof pieces over the element and the heights along its
// edges, plus the height of the lowest roof over a plan point.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvclip.h"

// One roof surface or opening as the roof library hands it over (coordinates in metres). The
// arrays belong to the roof; the engine never changes or frees them.
struct kvroofsurftyp {
    int32_t count;        // points
    float* points;        // count points of 3 floats
    float coverOffset;    // from the surface plane up to the top of the covering
    float reserved;       // 0.002
    float thickness;      // between the outside and the inside surfaces
    float dirX[3];        // unit, horizontal
    float dirY[3];        // in the surface plane
    float normal[3];
    float d;              // height at (x, y) is (d - nx x - ny y) / nz
    int32_t parent;       // openings: the surface they lie in; -2 for surfaces of kind 1
    int32_t kind;         // 0 surface, 1 surface of element types 6/7, 2 opening, 3 dormer opening
};

// A piece of roof surface over the element (or a vertical step face: indices -1), 3D form.
struct kvroofpol3dtyp {
    int32_t count;        // contours, 1 plus holes
    float** conturs;
    int32_t* counts;
    int32_t roofIndex;
    int32_t surfaceIndex;
};

// The caller's roof-versus-extra-contour relation: 0 none, 1 clip, 2 add.
using kvRoofRelationFn = int32_t (*)(int32_t contourId, int32_t roofId);
struct kvroofcontourstyp {
    int32_t count;
    float** points;     // count contours of float x, y
    int32_t* counts;
    int32_t* ids;
};

OVVISU_API int kvGetRoofClippings(void* const* roofs, const float* heights, float bottom, float height,
                                  int32_t outside, int32_t variant, const kvpolholtyp* outline,
                                  int32_t* status1, int32_t* count1, kvpolholtyp** region1, int32_t* status2,
                                  int32_t* count2, kvpolholtyp** region2, int32_t* count3,
                                  kvroofpol3dtyp** roofpols, int32_t* count4, kvlamhtyp** profiles,
                                  kvClipDebugFn callback);
OVVISU_API int kvGetRoofOnlyClippings(void* const* roofs, const float* heights, float bottom, float height,
                                      int32_t outside, int32_t variant, const kvpolholtyp* outline,
                                      int32_t* status1, int32_t* count1, kvpolholtyp** region1,
                                      int32_t* status2, int32_t* count2, kvpolholtyp** region2,
                                      int32_t* count3, kvroofpol3dtyp** roofpols, int32_t* count4,
                                      kvlamhtyp** profiles, kvClipDebugFn callback);
OVVISU_API int kvGetRoofClippingsEx(void* const* roofs, const float* heights, const int32_t* roofIds,
                                    float bottom, float height, int32_t outside, int32_t variant,
                                    const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                    kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                    kvpolholtyp** region2, int32_t* count3, kvroofpol3dtyp** roofpols,
                                    int32_t* count4, kvlamhtyp** profiles, kvClipDebugFn callback,
                                    const kvroofcontourstyp* extra, kvRoofRelationFn relation);
OVVISU_API int kvGetRoofsHeight(void* const* roofs, const float* heights, int32_t addBase, const float* point,
                                int32_t* roofIndex, float* height, int32_t* surfaceIndex, float* dirX,
                                float* dirY);
OVVISU_API int kvGetRoofMaxHeight(void* roof, int32_t outside, float* height);
OVVISU_API int kvFreeRoofPols3D(int32_t count, kvroofpol3dtyp** array);
// The folder the roof and element libraries are bound from (nil or empty: the program's own
// folder). Programs that test against stand-ins of those libraries point it elsewhere before
// the first clipping; a library once bound stays.
OVVISU_API int kvSetLibraryFolder(const char* folder);

// ---- roof windows --------------------------------------------------------------------------------
// A window's opening outline: count points of 4 floats (x, y, z, 0 in results). Given ones are
// 2D in the roof surface's frame relative to the window position.
struct kvwinholetyp {
    uint32_t count;
    float* points;
};
// The window's reveal angles (radians).
struct kvwinanglestyp {
    int32_t addSlope;        // nonzero: the surface's slope is added to upper
    float upper;
    int32_t lowerFromOther;  // nonzero: lower is measured from the other side
    float lower;
    float left;
    float right;
};
static_assert(sizeof(kvwinanglestyp) == 24);
struct kvwinholetesttyp {
    int32_t found;
    float height;            // of the outside surface's plane at the position
    float dirX[3], dirY[3];  // of that surface
    int32_t roofIndex, outsideIndex, insideIndex;
    float depth;             // covering offset x cos(slope) + thickness
    float cover;             // covering offset x cos(slope)
    kvwinholetyp* lists[4];  // above the covering, on the outside surface, before and at the inside one
};
// On which roof surface the window's holes fit at a plan position, and its outlines through
// the roof's layers; 1 when the test ran (found tells the answer). Lists freed with
// kvFreeGotWinHoles.
OVVISU_API int kvTestWinHoleRoof(void* const* roofs, uint32_t holeCount, const kvwinholetyp* holes,
                                 const kvwinanglestyp* angles, const float* position, kvwinholetesttyp* result);
OVVISU_API int kvFreeGotWinHoles(uint32_t holeCount, kvwinholetyp** lists);
