// What the software side of the engine needs of the two hardware back-ends: their use
// switches (both 0 at load) and the texture caches that must drop a texture before its pixel
// block changes or is freed.
#pragma once
#include <windows.h>

struct kvTexPixelBlock;

// An optional library (back-ends, the image library) loaded from the program's own folder,
// never from the search path; null when it is not there.
HMODULE kvLoadProgramLibrary(const char* name);
// Tests point the loader at another folder (null: the program folder again).
void kvSetProgramLibraryFolder(const char* folder);
// Lets the picture library go; the next use binds it again (tests).
void kvImageLibRelease();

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
