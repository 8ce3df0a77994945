// The openings of a wall segment as its raising needs them: where along the segment each one
// sits and how high, and the cutting of their holes into the segment's face. Every hole gets
// reveals as deep as the wall (or the opening, when shallower).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Vektoren.h"

class tkvRoomWallAdder;

struct tSegmentOeffnung {
    float Von = 0, Bis = 0;      // distances from the segment's start corner
    float Unten = 0, Oben = 0;   // heights above the room's finished floor
    float Tiefe = 1e9f;          // reveal depth; the wall's thickness bounds it
    int32_t Art = -1;            // 0 window, 1 door, 2 wall hole; -1 not counted in the room book
};

class tSegmentOeffnungen {
public:
    std::vector<tSegmentOeffnung> dieOeffnungen;

    // Adds an opening; false (nothing added) for an empty or inverted interval or height band.
    bool Einfuegen(const tSegmentOeffnung& o);
    // The stretches of 0 .. laenge that no opening takes, in order.
    void FreieStuecke(float laenge, std::vector<std::pair<float, float>>& stuecke) const;
    // Cuts one hole contour per opening. The outline runs against the face's own winding with
    // the sill as its first edge; a sill on the floor gets no reveal. start: the segment's
    // start corner, d its unit direction; boden: the height of the finished floor; unten: the
    // level the face's heights count from; oben: the top of the face.
    void Loecherausschneiden(tkvRoomWallAdder& adder, const tV2& start, const tV2& d, const tV2& texUrsprung,
                             float vz, float su, float sv, float boden, float unten, float oben,
                             float wanddicke) const;
};
