// The mesh generator: a region of the plan (an outer contour with holes over a list of points)
// divided into quadrilateral and triangular elements that follow a regular background lattice.
// The terrain builder is its caller. Records keep their field order; the result is freed with
// kvMeshFreeGrid.
#pragma once
#include <cstdint>

#include "kvapi.h"

struct kvmeshpointtyp {
    double x, y, z;
};

// Polygon kinds: the outer contour, a hole, an open item (an isolated point or a segment).
constexpr int32_t kvMeshContour = 99;
constexpr int32_t kvMeshHole = 104;
constexpr int32_t kvMeshOpen = 111;

struct kvmeshpolytyp {
    int32_t kind;
    int32_t nVert;
    int32_t* pNumVert;        // vertex numbers; caller's record: from 1 into pNode
    kvmeshpointtyp* rPoly;
    int32_t polyNo;
    int32_t fragNo;
    kvmeshpolytyp* next;
};

struct kvmeshlinktyp {
    int32_t fragNo, polyNo, edge, secondEdge;
    kvmeshlinktyp* next;
};

// Node states: 0 outer lattice ring, 1 fixed, 2 on the boundary, 3 inside, 4 outside.
struct kvmeshnodetyp {
    double x, y, z;
    int32_t state;
    kvmeshlinktyp* links;
};

struct kvmeshelemtyp {
    int32_t nVert;
    int32_t state;
    int32_t elemNo;
    int32_t* pNum;
    kvmeshelemtyp* next;
};

struct kvmeshfragtyp {
    int32_t nNode;
    kvmeshpointtyp* pNode;
    int32_t nArc;
    void* pArcs;
    int32_t nPoly;
    kvmeshpolytyp* pPoly;     // the first is the outer contour
    double originU, originV;
    double stepX, stepY;      // lattice steps; below 0.005: the contour's extent
    double angle;
    double frame[4][3];
    int32_t fragNo;
    int32_t nCont;
    int32_t* pCont;
    int32_t nWorkNode;
    kvmeshnodetyp* pWorkNode;
    int32_t nElem;
    kvmeshelemtyp* pElemList;
    int32_t* pElement;
    kvmeshfragtyp* next;
};

struct kvmeshgridelemtyp {
    int32_t nVert;            // 3 or 4
    int32_t n[4];             // node numbers from 0; a triangle repeats one in n[3]
    void* list;
};

struct kvmeshgridtyp {
    int32_t nNode;
    kvmeshnodetyp* pNode;
    int32_t nElem;
    kvmeshgridelemtyp* pElem;
};

// 0 with grid filled; -1 after an error (message printed and in the engine's error list),
// grid untouched. The caller keeps and frees its own record.
OVVISU_API int32_t kvMeshGenerate(const kvmeshfragtyp* frag, double minDist, double maxAngle,
                                  int32_t moveMode, int32_t edgeMode, kvmeshgridtyp* grid);
OVVISU_API int kvMeshFreeGrid(int32_t nNode, kvmeshnodetyp* pNode, int32_t nElem,
                              kvmeshgridelemtyp* pElem);
// A zero-filled block, null for a count or size of 0 or no memory; freed by kvMeshFree.
void* kvMeshCalloc(int32_t count, int32_t size);
void kvMeshFree(void* block);

// The background lattice of the last generation (for the terrain and the tests).
struct kvmeshlatticetyp {
    double stepX, stepY, gridX0, gridY0, halfStep, snapDist, maxAngleRad;
    int32_t gridCols, gridRows, gridRowLen, gridCount, fixedNodes;
};
const kvmeshlatticetyp* kvMeshLastLattice();
