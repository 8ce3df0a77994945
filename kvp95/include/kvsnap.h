// Snap objects: points, edges and areas at which an object or instance may be caught.
// In-memory form; the 68-byte stored image is written by its own codec.
#pragma once
#include <cstdint>

#include "kvobj.h"

struct kvsnappnttyp {
    vct3 p;
    uint32_t flags;     // bit 0 dir1 valid, bit 1 dir2 valid, bit 2 two-sided
    vct3 dir1, dir2;
    uint32_t isA, snapsOn, prefered;
};

struct kvsnapedgetyp {
    vct3 p1, p2;
    uint32_t flags;     // bit 0 dir valid, bits 1, 2 ends are snap points, bit 3 two-sided
    vct3 dir;
    uint32_t isA, snapsOn, prefered;
};

struct kvsnapareatyp {
    vct3 p[4];
    uint32_t flags;     // bit 0 quad, bits 1-4 snap corners, bits 5-8 snap edges, bit 9 two-sided
    uint32_t isA, snapsOn, prefered;
};

struct kvsnapobjtyp {
    uint32_t pntCnt, edgeCnt, areaCnt;
    kvsnappnttyp* pnts;
    kvsnapedgetyp* edges;
    kvsnapareatyp* areas;
    float box[6];
    vct3 ref;
    kviobjtyp* owner;
    uint32_t reserved;
};

#include "kvapi.h"

// Box of all records; all zero without records.
void kvSnapObjBox(kvsnapobjtyp* s);

OVVISU_API int kvSnapFreeGotSnapObj(kvsnapobjtyp** snap);
OVVISU_API int kvSnapCopySnapObj(kvsnapobjtyp** out, const kvsnapobjtyp* src);
OVVISU_API int kvSnapBBoxToSnapObj(const float box[6], const kvmat44 m, kvsnapobjtyp** out);
OVVISU_API int kvSnapGetObjSnapObj(kvobjtyp* obj, kvsnapobjtyp** out);
OVVISU_API int kvSnapGetIObjSnapObj(kviobjtyp* iobj, kvsnapobjtyp** out);
// Stores a copy (none for null) as the object's snap object; its instances' copies are dropped.
OVVISU_API int kvSnapSetObjSnapObj(kvobjtyp* obj, const kvsnapobjtyp* snap);
// One snap object of all faces of the listed instances in world coordinates, classes per
// instance from the parallel arrays; box and reference point left for the caller.
OVVISU_API int kvConvertIObjLToSnapObj(kviobjtyp** list, const uint32_t* isA, const uint32_t* snapsOn,
                                       const uint32_t* prefered, kvsnapobjtyp** out);
// An object merged from instances gets the union of their world snap objects when one of them
// was set explicitly.
int kvMergeIObjSnapObjs(kvobjtyp* obj, kviobjtyp** list);

// One snapped position of a moving instance: the matrix carries it there in world coordinates.
struct kvsnapresulttyp {
    kvmat44 m;
    float score;                    // squared catch distance times the kind's weight
    const kvsnapobjtyp* standing;   // as it stood in the standing list
    uint32_t standTag;              // polygon tags when caught on real polygons, else 0
    uint32_t moveTag;
};
// Per moving snap object: its results, best first.
struct kvsnapresultlist {
    uint32_t count;
    kvsnapresulttyp* results;
};
struct kvworldtyp;

// Catch kinds.
constexpr uint32_t kvSnapPointPoint = 1, kvSnapPointEdge = 2, kvSnapPointFace = 4;

// The moving snap objects against the standing ones: one result list per moving object. With
// either count 0 nothing happens (1); pixels is the catch distance on the screen, maxAngle the
// largest rotation a catch may make (radians).
OVVISU_API int kvSnap(uint32_t standingCount, kvsnapobjtyp** standing, uint32_t movingCount, kvsnapobjtyp** moving,
                      const kvworldtyp* world, float pixels, float maxAngle, uint32_t kinds, kvsnapresultlist** out);
OVVISU_API int kvSnapFreeResult(uint32_t count, kvsnapresultlist** list);
