// Frames along a bent path: the profile's axes and position at the ends of straight legs
// and along the rounded bends, with the length along the path.
#pragma once
#include <cstdint>
#include <vector>

#include "kvgenprim.h"
#include "kvmath.h"

namespace kvgenpath {

struct Frame {
    vct3 x, y, z;    // the profile's axes; z is the path direction
    vct3 pos;
    float param;     // length along the path
    int32_t value;   // face value of the faces that start here
};

// Frames for a profile of radius r with the given bend steps per turn; false for a path the
// frames cannot follow (all points equal, a closed path all in line).
bool MakeFrames(const kvbendpathtyp& path, float r, int32_t steps, std::vector<Frame>& out, float& total);

// Turns every frame of a closed path about its own direction so that the mismatch between
// the first and the last frame spreads along the path.
void SpreadTwist(std::vector<Frame>& frames, float total);

}  // namespace kvgenpath
