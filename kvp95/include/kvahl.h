// Analytic hidden lines: one run at a time takes projected triangles and quads (x, y in the
// image plane, z the depth, smaller nearer) and gives back the visible parts of their marked
// edges as polylines, each with the owner of the face it came from.
#pragma once
#include <cstdint>

#include "kvapi.h"

// Progress of a run's end (0 at the start, rising); returning 0 aborts.
using kvAHLProgress = int (*)(float done);

// Edge flags of a face: bit i draws edge i (corner i to corner i + 1), bit 4 makes the face
// hide what lies behind it.
constexpr uint32_t kvAHLHides = 16;

OVVISU_API int kvBeginAHL(void);
OVVISU_API int kvAHLAddTri(const float* p0, const float* p1, const float* p2, uint32_t flags,
                           void* owner);
OVVISU_API int kvAHLAddQuad(const float* p0, const float* p1, const float* p2, const float* p3,
                            uint32_t flags, void* owner);
// counts: count + 1 entries ended by -1; points[i]: counts[i] points of x, y, 0.
OVVISU_API int kvEndAHL(int32_t* count, int32_t** counts, float*** points, void*** owners,
                        kvAHLProgress progress);
OVVISU_API int kvAHLFreeResult(int32_t** counts, float*** points, void*** owners);
// Whether a run is open (the instance drawers refuse a second one).
int kvAHLStarted();
