// Wire output of the instance drawing (modes 128 and 133): edges joined into polylines for a
// device context or the wire callback.
#pragma once
#include <cstdint>

#include "kvobj.h"

// Prepares the output for one instance: hdc and the request's LOGPEN (ignored in callback
// mode, where every polyline goes to the wire callback).
void kvWireBegin(void* hdc, void* pen, int callbackMode);
// Hands the current polyline on; final also puts the device context's own pen back.
void kvWireFlush(int final);
// Appends a segment between two device points, extending the current polyline where it can.
void kvWireAddSeg(const float a[2], const float b[2], uint32_t colour);
// A face edge: projected (and cut by the planes in crossed, as the clipper names them) and
// appended in the colour of the face's material.
void kvWireEdge(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                uint32_t matIndex, uint32_t crossed);
void kvWireEdgeNoClip(kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst, uint32_t matIndex);
