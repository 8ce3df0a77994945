// Axes of the members that run along an outline (frame members of frames and sashes, surround
// and lining members, edging of openings): one axis segment per outline edge, mitred at both
// ends against the inner outline that the member widths leave.
#pragma once
#include <functional>

#include "MBauteil.h"

// outline: the edges, each point's flag naming the member of its edge and its value that edge's
// width; inner: the outline the members leave free. member(k) gives member k or null, for
// k from 0 to count - 1. Throws CMException 10 when an edge cannot be read or a shortened inner
// outline has no edge in common with the outline.
void RahmenAchsenErzeugen(const CPolygon& outline, const CPolygon& inner, long count,
                          const std::function<CMBauteil*(long)>& member);
