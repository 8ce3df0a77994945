// A hole maker: the hole of a window or door that is not (yet) an element of the plan, cut into
// the faces of the wall it is dragged over. The tool that shows the dragged opening registers its
// maker with the two face segments; when those faces are raised, each segment asks its makers to
// add their hole contours. The makers themselves belong to the openings above the walls.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

class tkvUrmauer;
class tkvSegment;
class tkvRoomWallAdder;

class tFTWLLochmacherInterface : public TBPObject {
public:
    // Places the maker between two face segments of a wall at a position along the wall's axis
    // (the outline origin, from the wall's start); a missing wall or segment unplaces it. seite:
    // which face is the outer one.
    virtual void NeuePosition(tkvUrmauer* mauer, tkvSegment* links, tkvSegment* rechts, float position,
                              bool seite) = 0;
    virtual void NeueBreite(float breite) = 0;
    // Adds the hole contours for one face segment. seite: the face lies left of the wall's axis
    // (start to end). The texture values are those of the face: origin O, direction D, vertical
    // offset Ov, horizontal and vertical scales Sh and Sv, base level B and top level T.
    virtual void Loecherausschneiden(tkvSegment* segment, tkvRoomWallAdder& adder, int32_t wert, bool seite,
                                     const tV2& O, const tV2& D, float Ov, float Sh, float Sv, float B,
                                     float T) = 0;
    virtual void Seitenteile(tkvSegment* segment, tkvRoomWallAdder& adder) = 0;
    // The segment is being freed: a maker placed on it becomes unplaced.
    virtual void SegmentEntfernt(tkvSegment* segment) = 0;
};
