// Primitives drawn through Glide while that back-end is in use: triangles with the
// rasteriser's mode bits, screen rectangles for picture tiles, and the state reset. The last
// mode set on the board is remembered so that state changes only where the mode differs.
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
        grConstantColorValue(static_cast<uint32_t>(static_cast<int32_t>(tri->opacity * 244)) << 24);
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

void kvGlideQuad(float x, float y, float width, float height, float s0, float t0, float s1, float t1, float depth,
                 const float* colour, const kvTexPixelBlock* block) {
    using kvglidedraw::Corner;
    float ss = 256, ts = 256;
    if (block) {
        kvGlideBindTexture(block, nullptr, &ss, &ts);
        guColorCombineFunction(kvGuColorCombineDecal);
    } else {
        guColorCombineFunction(kvGuColorCombineItrgb);
    }
    kvGrVertex c[4];
    Corner(c[0], x, y, s0 * ss, t0 * ts, depth);
    Corner(c[1], x + width, y, s1 * ss, t0 * ts, depth);
    Corner(c[2], x, y + height, s0 * ss, t1 * ts, depth);
    Corner(c[3], x + width, y + height, s1 * ss, t1 * ts, depth);
    if (!block && colour)
        for (kvGrVertex& v : c) {
            v.r = static_cast<float>(static_cast<int32_t>(colour[0] * 255) & 0xFF);
            v.g = static_cast<float>(static_cast<int32_t>(colour[1] * 255) & 0xFF);
            v.b = static_cast<float>(static_cast<int32_t>(colour[2] * 255) & 0xFF);
        }
    grDrawTriangle(&c[0], &c[1], &c[2]);
    grDrawTriangle(&c[1], &c[2], &c[3]);
}
