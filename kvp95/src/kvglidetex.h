// The Glide texture cache (kvGlideTexCache.cpp) and the Glide primitive drawing beside it.
#pragma once
#include <cstdint>

struct kvTexPixelBlock;

// How a texture goes onto the board: levels skipped to get within 256 x 256, the first
// downloaded level's size, Glide's aspect and level codes and the coordinate scales.
struct kvGlideTexPlan {
    int32_t skip, width, height, aspect, largeLod, smallLod, smallerSide;
    float sScale, tScale;
};
int kvGlideTexLayout(int32_t log2Width, int32_t log2Height, int32_t levels, int paired, kvGlideTexPlan* out);

// Makes the texture (and an optional second 8-bit texture) current on unit 0; 0 when it
// cannot be downloaded (the previous texture then stays bound).
int kvGlideBindTexture(const kvTexPixelBlock* block, const kvTexPixelBlock* second, float* sScaleOut,
                       float* tScaleOut);
// Frees every entry (the display was opened anew).
void kvGlideClearTextures();
// Entries in the cache (for the display's diagnostics and tests).
int kvGlideCachedCount();
