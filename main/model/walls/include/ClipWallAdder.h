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
};
