// The texture properties of one surface as dialogs, the host's texture callbacks and the
// construction-element libraries exchange them: 13 values of 32 bits, 52 bytes, in this order.
#pragma once

#include <cstdint>

struct tDlgTextureProps {
    int32_t textured;                 // 1: the surface shows its texture, 0: colour only
    float red, green, blue;           // surface colour, each 0..1
    float xRepeat, yRepeat;           // scale in u and v (a scale of 0 counts as 1)
    float rotation;                   // texture rotation in radians
    float shiftU, shiftV;             // the two placement values: shift in u and v
    int32_t originalSize;             // 1: use the texture's own size (only when it has one)
    int32_t hasOwnSize;               // nonzero when the texture carries a size of its own
    float textureWidth, textureHeight;  // the texture's own size
};
static_assert(sizeof(tDlgTextureProps) == 52, "tDlgTextureProps is exchanged as 52 bytes");
