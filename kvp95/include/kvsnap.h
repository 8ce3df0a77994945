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
