// The roofs of one call: their surfaces and openings fetched from the roof library, checked,
// filtered by the element's box, and the lowest surface over a plan point.
#pragma once
#include <cstdint>
#include <vector>

#include "kvclipbind.h"
#include "kvroofclip.h"

namespace kvroofwork {
// Height of a surface's plane at a plan point (the caller has ruled out vertical surfaces).
inline float PlaneHeight(const kvroofsurftyp& s, float x, float y) {
    return (s.d - s.normal[0] * x - s.normal[1] * y) / s.normal[2];
}
bool InPlan(const kvroofsurftyp& s, float x, float y);

struct Cover {
    int32_t roof = -1, surface = -1;
    float height = 0;
    bool dormer = false;  // the point lies in a dormer opening of an inside surface
};

struct Roof {
    float z0;
    kvroofsurftyp* surfs;
    int32_t ns;
    kvroofsurftyp* holes;
    int32_t nh;
    std::vector<char> skipS, skipH;
};

struct Roofs {
    std::vector<Roof> list;
    bool outside = true;

    // Surfaces and openings of every roof of the 0-ended list; false when the library fails
    // or hands over counts no roof can have.
    bool Fetch(const kvclipbind::RoofFuncs& lib, void* const* roofs, const float* heights, bool outsideSet,
               int32_t mode);
    // Skips what misses the box (min x, y, z, max x, y, z) or lies wholly above it; false when
    // nothing is left.
    bool SkipOutside(const float box[6]);
    // Plan edges of every kept surface and opening, and each kept surface cut at both heights.
    void AddToOverlay(float bottom, float top) const;
    // The covering surface of roof r at a plan point.
    Cover OfRoof(int32_t r, float x, float y) const;
    // Across roofs: the lowest answer, ties keeping the earlier roof.
    Cover Lowest(float x, float y) const;
};

// Whether the library's record can be trusted: point counts 1 to 10000 with points.
bool Plausible(const kvroofsurftyp* s, int32_t n);
}  // namespace kvroofwork
