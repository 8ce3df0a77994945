// The collector for a wall face whose top follows a roof's clip profile.
#pragma once
#include "RoomWallAdder.h"
#include "Segment.h"

class tClipWallAdder : public tkvRoomWallAdder {
public:
    using tkvRoomWallAdder::tkvRoomWallAdder;
    // The face on the plan line from -> to: its bottom edge at unten, then the profile's points
    // from the last to the first, each a hair above unten + its height so that a profile
    // touching the bottom keeps an area. The texture runs along the line and down from oben.
    void GeclippteWand(const tV2& von, const tV2& bis, float unten, float oben, float uo, float vo, float su,
                       float sv, const tClipObjekt& clip);
    // The same; the two further values are not read.
    void GeclippteWandEX(const tV2& von, const tV2& bis, float, float, float unten, float oben, float uo, float vo,
                         float su, float sv, const tClipObjekt& clip) {
        GeclippteWand(von, bis, unten, oben, uo, vo, su, sv, clip);
    }
};

// The corner of the polygon's box (its points (x, y, 0) placed by the matrix) that lies first
// in direction r: the minimum corner when the box's diagonal runs along r (within 0.001 on each
// axis), else the maximum corner.
tV3 PolygonExtrempunkt(const std::vector<tV2>& polygon, const tMatrix44& m, const tV3& r);
