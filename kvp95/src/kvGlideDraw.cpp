// Primitives drawn through Glide while that back-end is in use: triangles with the
// rasteriser's mode bits, screen rectangles for picture tiles, and the state reset. The last
// mode set on the board is remembered so that state changes only where the mode differs.
#include <cmath>

#include "kvRasterInt.h"
#include "kvglide.h"
#include "kvglidetex.h"
#include "kvraster.h"

namespace kvglidedraw {
constexpr float kSnap = 786432.5f;  // the board receives positions snapped to 1/16 pixel
uint32_t g_mode = 0x80000000u;     // matches no mode: the first primitive sets everything

void ApplyMode(uint32_t m) {
    if (m == g_mode) return;
    const uint32_t changed = m ^ g_mode;
    if (changed & KV_RAST_TEXTURE)
        guColorCombineFunction((m & KV_RAST_TEXTURE) ? kvGuColorCombineTexItrgb : kvGuColorCombineItrgb);
    if (changed & KV_RAST_DEPTH) grDepthBufferFunction((m & KV_RAST_DEPTH) ? kvGrCmpGreater : kvGrCmpAlways);
    if (changed & KV_RAST_COLOURKEY) grChromakeyMode((m & KV_RAST_COLOURKEY) ? 1 : 0);
    if (changed & KV_RAST_TRANSPARENT) {
        if (m & KV_RAST_TRANSPARENT) {
            grAlphaBlendFunction(kvGrBlendSrcAlpha, kvGrBlendOneMinusSrcAlpha, kvGrBlendOne, kvGrBlendZero);
            grDepthMask(0);
        } else {
            grAlphaBlendFunction(kvGrBlendOne, kvGrBlendZero, kvGrBlendOne, kvGrBlendZero);
            grDepthMask(1);
        }
    }
    g_mode = m;
}

kvGrVertex Vertex(const kvvtxtyp* v, const kvvtxtyp* colourFrom, uint32_t mode) {
    kvGrVertex g{};
    g.x = v->dc[0] + kSnap;
    g.y = v->dc[1] + kSnap;
    if (mode & KV_RAST_DEPTH) g.ooz = 32768.0f - v->dc[2];
    g.r = colourFrom->rgb[0] * 255.0f;
    g.g = colourFrom->rgb[1] * 255.0f;
    g.b = colourFrom->rgb[2] * 255.0f;
    g.oow = 1.0f;
    return g;
}

uint32_t Alpha(float opacity) { return static_cast<uint32_t>(static_cast<int32_t>(opacity * 244)) << 24; }

// A channel 0..1 as the byte the board takes.
float Byte(float c) { return static_cast<float>(static_cast<int32_t>(c * 255) & 0xFF); }

void Corner(kvGrVertex& g, float x, float y, float s, float t, float depth) {
    g = kvGrVertex{};
    g.x = x + kSnap;
    g.y = y + kSnap;
    g.ooz = depth;
    g.oow = 1.0f;
    g.tmu[0] = {s, t, 1.0f};
}
}  // namespace kvglidedraw

uint32_t kvGlideCurrentMode() { return kvglidedraw::g_mode; }

void kvGlideResetState() {
    kvglidedraw::g_mode = 1;
    guAlphaSource(0);
    guColorCombineFunction(kvGuColorCombineItrgb);
    grChromakeyMode(0);
    grAlphaBlendFunction(kvGrBlendOne, kvGrBlendZero, kvGrBlendOne, kvGrBlendZero);
    grDepthBufferFunction(kvGrCmpGreater);
    grDepthMask(1);
}

void kvGlideTriangle(kvtrityp* tri) {
    using namespace kvglidedraw;
    const uint32_t m = tri->mode;
    ApplyMode(m);
    const bool gouraud = (m & KV_RAST_GOURAUD) != 0;
    kvvtxtyp* v[3] = {tri->va, tri->vb, tri->vc};
    kvGrVertex g[3];
    for (int k = 0; k < 3; ++k) g[k] = Vertex(v[k], gouraud ? v[k] : tri->va, m);
    if (m & KV_RAST_TEXTURE) {
        float s = 256, t = 256;
        kvGlideBindTexture(tri->texture, nullptr, &s, &t);
        for (int k = 0; k < 3; ++k) {
            g[k].oow = 0.001f / v[k]->dc[3];
            g[k].tmu[0] = {v[k]->u0 * g[k].oow * s, v[k]->v0 * g[k].oow * t, g[k].oow};
        }
    }
    if (m & KV_RAST_TRANSPARENT)
        grConstantColorValue(Alpha(tri->opacity));
    grDrawTriangle(&g[0], &g[1], &g[2]);
    if ((m & KV_RAST_LIGHTMAP) && tri->lightMap) {
        // Second pass: the light map multiplies what the first pass drew, on its pixels only.
        uint8_t state[1024];
        grGlideGetState(state);
        grAlphaBlendFunction(kvGrBlendDstColor, kvGrBlendZero, kvGrBlendZero, kvGrBlendZero);
        grDepthBufferFunction(kvGrCmpEqual);
        float s = 256, t = 256;
        kvGlideBindTexture(tri->lightMap, nullptr, &s, &t);
        for (int k = 0; k < 3; ++k) {
            const float oow = 0.001f / v[k]->dc[3];
            g[k].tmu[0] = {v[k]->u * oow * s, v[k]->v * oow * t, oow};
        }
        grDrawTriangle(&g[0], &g[1], &g[2]);
        grGlideSetState(state);
    }
}

namespace kvglidedraw {
// The rectangle's four corners with texture coordinates on the block's scales (block bound
// when given), colour left black.
void QuadCorners(kvGrVertex c[4], float x, float y, float width, float height, float s0, float t0, float s1, float t1,
                 float depth, const kvTexPixelBlock* block) {
    float ss = 256, ts = 256;
    if (block) kvGlideBindTexture(block, nullptr, &ss, &ts);
    Corner(c[0], x, y, s0 * ss, t0 * ts, depth);
    Corner(c[1], x + width, y, s1 * ss, t0 * ts, depth);
    Corner(c[2], x, y + height, s0 * ss, t1 * ts, depth);
    Corner(c[3], x + width, y + height, s1 * ss, t1 * ts, depth);
}

void PaintCorners(kvGrVertex c[4], const float rgb[3]) {
    for (int k = 0; k < 4; ++k) {
        c[k].r = Byte(rgb[0]);
        c[k].g = Byte(rgb[1]);
        c[k].b = Byte(rgb[2]);
    }
}

void DrawQuad(const kvGrVertex c[4]) {
    grDrawTriangle(&c[0], &c[1], &c[2]);
    grDrawTriangle(&c[1], &c[2], &c[3]);
}
}  // namespace kvglidedraw

void kvGlideQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1, float depth,
                 const float* colour, const kvTexPixelBlock* block) {
    using namespace kvglidedraw;
    kvGrVertex c[4];
    QuadCorners(c, x, y, width, height, s0, t0, s1, t1, depth, block);
    guColorCombineFunction(block ? kvGuColorCombineDecal : kvGuColorCombineItrgb);
    if (!block && colour) PaintCorners(c, colour);
    DrawQuad(c);
}

void kvGlideTintedQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1,
                       const float* colour, float weight, float depth, const float* colour2,
                       const kvTexPixelBlock* block) {
    using namespace kvglidedraw;
    kvGrVertex c[4];
    QuadCorners(c, x, y, width, height, s0, t0, s1, t1, depth, block);
    const float white[3] = {1, 1, 1};
    if (!colour) colour = white;
    if (!colour2) colour2 = white;
    if (block) {
        // Texture times a constant colour: the tint mixed into white by the weight.
        uint32_t constant = 0xFF000000u;
        for (int i = 0; i < 3; ++i)
            constant |= (static_cast<uint32_t>(static_cast<int32_t>((colour[i] * weight + 1 - weight) * 255)) & 0xFF)
                        << (16 - 8 * i);
        grConstantColorValue(constant);
        grColorCombine(kvGrCombineFunctionScaleOther, kvGrCombineFactorLocal, kvGrCombineLocalConstant,
                       kvGrCombineOtherTexture, 0);
    } else {
        float mix[3];
        for (int i = 0; i < 3; ++i) mix[i] = colour2[i] * (1 - weight) + colour[i] * weight;
        PaintCorners(c, mix);
        guColorCombineFunction(kvGuColorCombineItrgb);
    }
    DrawQuad(c);
}

void kvInsetTriWith(kvtrityp* tri, uint32_t edgeFlags, uint32_t mode, void (*draw)(kvtrityp*)) {
    tri->mode = mode;
    kvvtxtyp* v[3] = {tri->va, tri->vb, tri->vc};
    // Top, middle and bottom by row.
    int top = 0, bottom = 0;
    for (int i = 1; i < 3; ++i) {
        if (v[i]->dc[1] < v[top]->dc[1]) top = i;
        if (v[i]->dc[1] >= v[bottom]->dc[1]) bottom = i;
    }
    if (top == bottom) bottom = (top + 1) % 3;
    const int middle = 3 - top - bottom;
    const float* T = v[top]->dc;
    const float* M = v[middle]->dc;
    const float* B = v[bottom]->dc;
    const float h = B[1] - T[1];
    if (h == 0) return;
    const float D = h * (M[0] - T[0]) - (B[0] - T[0]) * (M[1] - T[1]);
    if (std::fabs(D) < 1) return;
    tri->va->rgb[0] = tri->va->rgb[1] = tri->va->rgb[2] = 1;
    if (!(edgeFlags & 7)) {
        draw(tri);
        return;
    }
    float saved[3][2];
    for (int i = 0; i < 3; ++i) { saved[i][0] = v[i]->dc[0]; saved[i][1] = v[i]->dc[1]; }
    kvInsetCorners(v, edgeFlags & 7, D);
    if (v[bottom]->dc[1] > v[top]->dc[1]) draw(tri);
    for (int i = 0; i < 3; ++i) { v[i]->dc[0] = saved[i][0]; v[i]->dc[1] = saved[i][1]; }
}

void kvGlideInsetTri(kvtrityp* tri, uint32_t edgeFlags) { kvInsetTriWith(tri, edgeFlags, 0, kvGlideTriangle); }

void kvGlideLine(const kvscreenpnt* p, const kvscreenpnt* q, const float* colour, int32_t depth,
                 const kvlinetyp* attributes) {
    using namespace kvglidedraw;
    const kvlinetyp* a = attributes;
    uint32_t m = depth ? KV_RAST_DEPTH : 0;
    if (a) {
        if (a->texture) m |= KV_RAST_TEXTURE | (a->gouraud ? KV_RAST_GOURAUD : 0);
        else if (a->gouraud) m |= KV_RAST_GOURAUD;
        if (a->colourKey) m |= KV_RAST_COLOURKEY;
        if (a->opacity != 0) m |= KV_RAST_TRANSPARENT;
    }
    // A light-mapped triangle left unit 0 combining two textures: back to its own texture.
    if (g_mode != 0x80000000u && (g_mode & KV_RAST_LIGHTMAP))
        grTexCombine(0, kvGrCombineFunctionLocal, kvGrCombineFactorNone, kvGrCombineFunctionLocal,
                     kvGrCombineFactorNone, 0, 0);
    ApplyMode(m);
    const float black[3] = {0, 0, 0};
    const float* first = a ? a->colourA : colour;
    const float* second = a && a->gouraud ? a->colourB : first;
    if (!first) first = black;
    if (!second) second = black;
    kvGrVertex g[2] = {};
    const kvscreenpnt* pts[2] = {p, q};
    const float* cols[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        g[k].x = pts[k]->x + kSnap;
        g[k].y = pts[k]->y + kSnap;
        g[k].ooz = 32768.0f - pts[k]->z;
        g[k].r = cols[k][0] * 255.0f;
        g[k].g = cols[k][1] * 255.0f;
        g[k].b = cols[k][2] * 255.0f;
        g[k].oow = 1.0f;
    }
    if (m & KV_RAST_TEXTURE) {
        float s = 256, t = 256;
        kvGlideBindTexture(a->texture, nullptr, &s, &t);
        // Screen lines carry no weight of their own: one, as the line drivers take them.
        const float oow = 0.001f;
        g[0].oow = g[1].oow = oow;
        g[0].tmu[0] = {a->uA * oow * s, 0, oow};
        g[1].tmu[0] = {a->uB * oow * s, 0, oow};
    }
    if (m & KV_RAST_TRANSPARENT) grConstantColorValue(Alpha(a->opacity));
    grDrawLine(&g[0], &g[1]);
}

void kvGlideAlphaTexTri(const float* p1, const float* p2, const float* p3, const kvTexPixelBlock* colourBlock,
                        const kvTexPixelBlock* alphaBlock) {
    using namespace kvglidedraw;
    grDepthMask(0);
    guColorCombineFunction(kvGuColorCombineDecal);
    grAlphaBlendFunction(kvGrBlendSrcAlpha, kvGrBlendOneMinusSrcAlpha, kvGrBlendOne, kvGrBlendZero);
    guAlphaSource(kvGuAlphaSourceTexture);
    float s = 256, t = 256;
    kvGlideBindTexture(colourBlock, alphaBlock, &s, &t);
    kvGrVertex g[3];
    const float* p[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        Corner(g[k], p[k][0], p[k][1], p[k][2] * s, p[k][3] * t, 1.0f);
        g[k].r = g[k].g = g[k].b = 255.0f;
    }
    grDrawTriangle(&g[0], &g[1], &g[2]);
}
