// The chain of outline segments: each segment joins the polyline being built at one of its
// ends, or starts a new polyline. Process-wide; one projection uses it at a time.
#pragma once
#include <cstdint>
#include <vector>

#include "kvmath.h"

// Points closer than 0.001 (squared distance below 1.0000001e-6) are one point.
int kvChainPointsEqual(const float a[3], const float b[3]);
// 1 on success (also when the segment's ends are one point), 0 when memory runs out.
int32_t kvChainAddSegment(const float a[3], const float b[3]);
void kvChainFree();
// The polylines in the order they were started.
const std::vector<std::vector<vct3>>& kvChainPolylines();
