// Clipping of faces and edges in homogeneous projection coordinates for the instance drawing.
#pragma once
#include <cstdint>

#include "kvobj.h"
#include "kvraster.h"

// Receives one triangle of a clipped face: corners with device positions set (and marked to
// keep their colours), the original face, and the outline-edge flags of the triangle (bit 0
// a-b, bit 1 b-c, bit 2 c-a).
using kvClipTriFn = void (*)(kvpnttyp* a, kvpnttyp* b, kvpnttyp* c, kvareatyp* face,
                             kviobjtyp* inst, uint32_t edgeFlags, void* ctx);

// Cuts the face (its corners already lit where the drawer needs colours) by the planes named
// in crossed (view volume 0x80..0x1000, additional plane k 0x10000 << k) and hands the pieces
// on as a fan; edgeMask bit k marks face edge k as an outline edge.
void kvClipFace(kvareatyp* face, kviobjtyp* inst, uint32_t crossed, const kvmat44 npcToDc,
                uint32_t edgeMask, kvClipTriFn tri, void* ctx);
// Cuts the segment a-b the same way and draws what remains with kvDrawEdgeLine.
void kvClipEdge(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                uint32_t crossed, const float* colour);
// The same cut, giving the device x, y of the remaining ends; false when nothing remains.
bool kvClipSegmentToDevice(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                           uint32_t crossed, float outA[2], float outB[2]);
