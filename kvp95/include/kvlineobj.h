// Line objects: sets of 3D polylines with materials and textures, attached to objects.
#pragma once
#include <cstdint>

#include "kvobj.h"

// A polyline point as the caller hands it in: position and four values of the line drawer.
struct kvlinepnttyp {
    vct3 p;
    float extra[4];
};
static_assert(sizeof(kvlinepnttyp) == 28);

struct kvpolylinetyp {
    uint32_t pntCnt;
    kvlinepnttyp* pnts;
    uint32_t closed;
    uint32_t matIndex;
    uint32_t texIndex;
};

struct kvlineobjtyp {
    vct3 bmin, bmax;
    uint32_t polyCnt;
    uint32_t texCnt;
    uint32_t matCnt;
    kvpolylinetyp* polys;
    kvtextyp** texs;
    kvpreparedmattyp* pmats;
    uint32_t mode;
    uint32_t useCnt;
    uint32_t size;       // bytes accounted to the line object
};

// Filled by object builders and kvMakeObjFromLineObj.
struct kvobjinfotyp {
    vct3 bmin, bmax;
    uint32_t texNameBytes;
    uint32_t areaCnt;
    uint32_t size;
    uint32_t flags;      // 0x1 textures, 0x2 transparency, 0x4 lamps
};
