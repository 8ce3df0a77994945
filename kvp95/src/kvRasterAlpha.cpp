// The alpha-textured triangle: a colour texture blended into a target through a second
// texture that carries the coverage of every texel, without depth (the sun's picture).
#include <algorithm>
#include <cstdint>

#include "kvRasterInt.h"
#include "kvglidetex.h"

namespace {
// The alpha texture's fetch fields; the colour texture's are the span's tex fields.
kvTexFetch g_alpha;

inline uint32_t AlphaOf(uint32_t u, uint32_t v) { return kvTexel(g_alpha, u, v) >> 24; }

// 5-5-5: red and green move by (c - d) x a / 256 at 8 bits; blue is rounded at 5 bits.
inline uint16_t Blend16(uint16_t d, uint32_t c, uint32_t a) {
    const int32_t ai = static_cast<int32_t>(a);
    const int32_t green8 = d >> 2 & 0xF8, red8 = d >> 7 & 0xF8, b5 = d & 0x1F;
    const int32_t cr = c >> 16 & 0xFF, cg = c >> 8 & 0xFF, cb = c & 0xFF;
    const int32_t g = ((green8 + ((cg - green8) * ai >> 8)) << 2) & 0x3E0;
    const int32_t r = ((red8 + ((cr - red8) * ai >> 8)) << 7) & 0x7C00;
    const int32_t b = (b5 - ((ai * (8 * b5 - cb) + 2047) >> 11)) & 0x1F;
    return static_cast<uint16_t>(r | g | b);
}

inline uint32_t Blend32(uint32_t d, uint32_t c, uint32_t a) {
    uint32_t out = d & 0xFF000000u;
    for (int sh = 0; sh <= 16; sh += 8) {
        const int32_t dc = d >> sh & 0xFF, cc = c >> sh & 0xFF;
        out |= static_cast<uint32_t>((dc + ((cc - dc) * static_cast<int32_t>(a) >> 8)) & 0xFF) << sh;
    }
    return out;
}

template <class Pixel>
void SpanRasterAlpha() {
    kvSpan16State& s = kvRasterState.s16;
    const intptr_t dir = s.spanDir ? 1 : -1;
    const uint32_t us = s.spanDir ? s.spanUStep : 0u - s.spanUStep;
    const uint32_t vs = s.spanDir ? s.spanVStep : 0u - s.spanVStep;
    Pixel* px = reinterpret_cast<Pixel*>(s.spanPixel);
    uint32_t u = s.spanU, v = s.spanV;
    for (int32_t n = s.spanCount; n > 0; --n, px += dir, u += us, v += vs) {
        const uint32_t c = kvTexel(s.tex, u, v), a = AlphaOf(u, v);
        if constexpr (sizeof(Pixel) == 2) *px = Blend16(*px, c, a);
        else *px = Blend32(*px, c, a);
    }
}

template <class Pixel>
void Walk() { kvWalkRows16<kCarryUV, &SpanRasterAlpha<Pixel>>(); }
}  // namespace

OVVISU_API void kvDrawAlphaTexTri(const float* p1, const float* p2, const float* p3,
                                  kvTexPixelBlock* colourLevels, kvTexPixelBlock* alphaLevels,
                                  RamStruct* target) {
    if (!kvTexBlockOk(colourLevels) || !kvTexBlockOk(alphaLevels)) return;
    // A hardware back-end in use blends on the device.
    if (kvUseGlide) {
        if (p1 && p2 && p3) kvGlideAlphaTexTri(p1, p2, p3, colourLevels, alphaLevels);
        return;
    }
    if (kvUseDirectX) {
        kvdxAlphaTexTri(p1, p2, p3, colourLevels, alphaLevels);
        return;
    }
    if (!p1 || !p2 || !p3 || !target || !target->pixels) return;
    if (target->bytesPerPixel != 2 && target->bytesPerPixel != 4) return;
    kvvtxtyp c[3] = {};
    const float* p[3] = {p1, p2, p3};
    for (int i = 0; i < 3; ++i) {
        c[i].dc[0] = p[i][0];
        c[i].dc[1] = p[i][1];
        c[i].u0 = p[i][2];
        c[i].v0 = p[i][3];
    }
    // Corners outside the target would make the spans write beyond it: such a triangle is
    // dropped, as the other drivers drop theirs.
    for (const kvvtxtyp& v : c)
        if (!kvCornerInside(&v, target)) return;
    kvTriGeo g;
    if (!kvMakeTriGeo(&c[0], &c[1], &c[2], g)) return;
    kvEdgeState& e = kvRasterState.e16;
    kvSpan16State& s = kvRasterState.s16;
    kvSetupLongEdge(e, g, target);

    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = g.v[i]->u0;
        v[i] = g.v[i]->v0;
    }
    const kvGrad du = kvTriGradient(g, u[0], u[1], u[2]), dv = kvTriGradient(g, v[0], v[1], v[2]);
    const int32_t level = kvChooseTexLevel(du, dv, colourLevels->bias,
                                           alphaLevels->log2Width + alphaLevels->log2Height, colourLevels->levels);
    if (level > alphaLevels->levels) return;
    // Texels are addressed with the alpha texture's sizes; both textures have the same.
    kvUseTexLevel(alphaLevels, level, g_alpha);
    s.tex = g_alpha;
    s.tex.texels = colourLevels->level[level].texels;
    s.tex.colours = colourLevels->level[level].palette;
    const double us = colourLevels->level[level].uScale;
    double su[3], sv[3];
    for (int i = 0; i < 3; ++i) {
        su[i] = u[i] * us;
        sv[i] = v[i] * 4294967296.0;
    }
    s.spanUStep = kvSetupAttr(e, g, kAttrU, su, 0);
    s.spanVStep = kvSetupAttr(e, g, kAttrV, sv, 0);
    kvWalkHalves(e, g, target->bytesPerPixel == 2 ? &Walk<uint16_t> : &Walk<uint32_t>);
}
