// The stretches of a segment along which holes of the ceiling above or the floor below run:
// there the wall surface shows inside the hole and is clad when the room is raised.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"

class tkvSegment;

// One interval along a segment (distances from its start corner), start <= end.
class tSegmentLochSchnitt : public TBPObject {
public:
    double Start = 0, Ende = 0;
    // A new interval from min(a, b) to max(a, b); nil when |a - b| < 0.00025.
    static tSegmentLochSchnitt* Init(double a, double b);
};

// The intervals of one segment sorted by start; an interval with an existing start is dropped.
class tSegmentLochSchnitte : public TSortedCollection {
public:
    explicit tSegmentLochSchnitte(const tkvSegment& segment);
    const tkvSegment* dasSegment = nullptr;
    tV2 dieNormale;          // unit left normal of start -> end
    float derAbstand = 0;    // start corner . normal: the line's offset

    tSegmentLochSchnitt* Schnitt(int32_t i) const { return AtAls<tSegmentLochSchnitt>(i); }
    int32_t Compare(void* a, void* b) override;
    // Adds the intervals where the hole outline runs along the segment (within 0.002).
    void TesteLoch(const std::vector<tV2>& umriss);
    // Merges overlapping and touching intervals.
    void Zusammenfassen();
    // Position (clamped to the segment) and distance of a point relative to the segment line.
    float Position(const tV2& p) const;
    float Abstand(const tV2& p) const;
};
