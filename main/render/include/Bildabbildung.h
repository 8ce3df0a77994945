// The views' world-to-screen mapping: screen = world x scale + offset, per axis.
#pragma once

struct Bildabbildung {
  float SkalierungX = 1, SkalierungY = 1;
  float OffsetX = 0, OffsetY = 0;
};
static_assert(sizeof(Bildabbildung) == 16);
