// What the software side of the engine needs of the two hardware back-ends: their use
// switches (both 0 at load) and the texture caches that must drop a texture before its pixel
// block changes or is freed.
#pragma once

struct kvTexPixelBlock;

// The use switches themselves are kvUseGlide and kvUseDirectX (kvlinedraw.h).

// Drops the texture from the Glide cache (key: block and its identity).
void kvGlideForgetTexture(const kvTexPixelBlock* block);
// Empties the DirectX texture cache of every hooked window.
void dxForgetAllTextures(const kvTexPixelBlock* block);
// Both of the above: called before a block changes or is freed.
inline void kvForgetTexInHardware(const kvTexPixelBlock* block) {
    if (!block) return;
    kvGlideForgetTexture(block);
    dxForgetAllTextures(block);
}
