// The Glide texture cache (kvGlideTexCache.cpp) and the Glide primitive drawing beside it.
#pragma once
#include <cstdint>

#include "kvobj.h"  // recttyp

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

// ---- drawing through Glide ------------------------------------------------------------------
struct kvtrityp;
// The last mode set on the board (0x80000000 before anything was drawn, 1 after a reset).
uint32_t kvGlideCurrentMode();
// Opaque, depth-tested, untextured drawing.
void kvGlideResetState();
void kvGlideTriangle(kvtrityp* tri);
// A triangle with its flagged edges (bit 0 a-b, bit 1 b-c, bit 2 c-a) moved half a pixel
// inward, drawn white without depth test.
void kvGlideInsetTri(kvtrityp* tri, uint32_t edgeFlags);
// The same for any back-end: the triangle in the given mode, white, its flagged edges pulled
// inward, handed to draw.
void kvInsetTriWith(kvtrityp* tri, uint32_t edgeFlags, uint32_t mode, void (*draw)(kvtrityp*));
struct kvscreenpnt;
struct kvlinetyp;
void kvGlideLine(const kvscreenpnt* p, const kvscreenpnt* q, const float* colour, int32_t depth,
                 const kvlinetyp* attributes);
// The DirectX back-end's takers of triangles, lines and clears: they draw into the current
// context's open scene (nothing without one).
void kvdxTriangle(kvtrityp* tri);
void kvdxLine(const kvscreenpnt* a, const kvscreenpnt* b, const float* colour, int32_t depth,
              const kvlinetyp* style);
void kvdxClearFrame(const recttyp* rect, uint32_t colour, bool depth);
// A colour texture blended through a coverage texture; corners {x, y, u, v}, depth 1.
void kvdxAlphaTexTri(const float* p1, const float* p2, const float* p3, kvTexPixelBlock* colour,
                     kvTexPixelBlock* coverage);
// The colour block blended through the alpha block; corners {sx, sy, u, v}. The board's state
// is left changed: callers reset it.
void kvGlideAlphaTexTri(const float* p1, const float* p2, const float* p3, const kvTexPixelBlock* colourBlock,
                        const kvTexPixelBlock* alphaBlock);
// The textured rectangle times the tint mixed into white by weight; without a block, in
// colour2 x (1 - weight) + colour x weight.
void kvGlideTintedQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1,
                       const float* colour, float weight, float depth, const float* colour2,
                       const kvTexPixelBlock* block);
// A screen rectangle, textured with the block (decal) or in the colour.
void kvGlideQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1, float depth,
                 const float* colour, const kvTexPixelBlock* block);
