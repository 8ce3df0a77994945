// One band of a polygon stair: a clicked segment with a width at each end, as a tagged polygon
// (2 start edge, 1 right side, 3 end edge, 0 left side; the tag of the edge leaving the point).
#pragma once

#include <vector>

#include "OrbiKern.h"

namespace orbi {

struct BandSegment {
    Point2 a, b;                 // the click points
    int32_t posA = 0, posB = 0;  // 0 centre line, +1 / -1 one or the other edge
    float breiteA = 0, breiteB = 0;
};

// Joint kinds per corner (start left, start right, end left, end right; 0 chooses), the bend
// threshold, the tolerance of the axis meeting and the flag that interpolates trimmed widths.
struct BandStossWerte {
    int32_t art[4] = {0, 0, 0, 0};
    float schwelle = 0.7853982f;
    float toleranz = 1e-5f;
    int32_t flag = 1;
};

struct BandPolygon {
    std::vector<Point2> punkte;
    std::vector<int32_t> tags;
};

// 0, or E_FAIL when the segment's ends coincide or its axis has no solution. ecken4 receives
// start-right, end-right, end-left, start-left of the trimmed band.
int32_t SegmentPolygon(const BandSegment& cur, const BandSegment* prev, const BandSegment* next,
                       const BandStossWerte* werte, BandPolygon* poly, Point2* ecken4);

}  // namespace orbi
