// Triangle rows on 32-bit (0x00RRGGBB) targets: the edge walkers and their span routines.
// Every span runs left to right and tests depth; colours are packed bytes: Gouraud shading adds
// the per-triangle colour ramp to a packed row colour, transparency scales the destination
// through three 256-entry tables.
#include <cmath>
#include <cstdint>

#include "kvRasterInt.h"

namespace {
constexpr unsigned kWriteSpan32 = 1, kGouraudSpan32 = 2, kTexSpan32 = 4, kTransSpan32 = 8, kKeySpan32 = 0x10, kLightMapSpan32 = 0x20,
                   kMask = 0x40;

constexpr unsigned CarryOfSpan32(unsigned f) {
    return kCarryZ | ((f & kGouraudSpan32) ? kCarryRGB : 0) | ((f & (kTexSpan32 | kMask)) ? kCarryUV : 0) |
           ((f & kLightMapSpan32) ? kCarryLm : 0);
}

inline uint32_t Lit(uint32_t c, uint32_t L) {
    return ((c & 0xFF) * (L & 0xFF) >> 8) | (((c >> 8 & 0xFF) * (L >> 8 & 0xFF) >> 8) << 8) |
           (((c >> 16 & 0xFF) * (L >> 16 & 0xFF) >> 8) << 16);
}

inline uint32_t LitMapped(uint32_t c, uint32_t L, uint32_t m) {
    uint32_t out = 0;
    for (int sh = 0; sh <= 16; sh += 8)
        out |= (((m >> sh & 0xFF) * (L >> sh & 0xFF) * (c >> sh & 0xFF)) >> 16) << sh;
    return out;
}

inline uint32_t ScaleDestSpan32(const kvSpan32State& s, uint32_t d) {
    return s.destRed[d >> 16 & 0xFF] + s.destGreen[d >> 8 & 0xFF] + s.destBlue[d & 0xFF];
}

template <unsigned F>
void SpanSpan32() {
    kvSpan32State& s = kvRasterState.s32;
    uint32_t* px = s.spanPixel;
    int16_t* zp = s.spanDepth;
    uint32_t z = s.spanDepthValue, u = s.spanU, v = s.spanV, lu = s.spanLmU, lv = s.spanLmV;
    for (int32_t i = 0; i < s.spanCount; ++i, ++px, ++zp) {
        const int16_t zv = static_cast<int16_t>(static_cast<int32_t>(z) >> 16);
        if (zv < *zp) {
            const uint32_t L = (F & kGouraudSpan32) ? s.colourRamp[i] + s.spanColour : s.spanColour;
            uint32_t src = L;
            bool draw = true;
            if (F & (kTexSpan32 | kMask)) {
                const uint32_t c = kvTexel(s.tex, u, v);
                if ((F & (kKeySpan32 | kMask)) && c == 0) draw = false;
                else if (F & kLightMapSpan32) src = LitMapped(c, L, kvTexel(s.lm, lu, lv));
                else if (F & kTexSpan32) src = Lit(c, L);
            }
            if (draw) {
                *px = (F & kTransSpan32) ? ScaleDestSpan32(s, *px) + src : src;
                if (F & kWriteSpan32) *zp = zv;
            }
        }
        z += s.spanDepthStep;
        if (F & (kTexSpan32 | kMask)) { u += s.spanUStep; v += s.spanVStep; }
        if (F & kLightMapSpan32) { lu += s.spanLmUStep; lv += s.spanLmVStep; }
    }
    s.spanPixel = px;
    s.spanDepth = zp;
    s.spanDepthValue = z;
    s.spanU = u; s.spanV = v; s.spanLmU = lu; s.spanLmV = lv;
}

inline uint32_t Packed(const kvEdgeState& e) {
    return (e.attr[kAttrR].edge >> 24) << 16 | (e.attr[kAttrG].edge >> 24) << 8 | e.attr[kAttrB].edge >> 24;
}

// The walker: with the long edge on the right the span starts n pixels to its left, and every
// accumulator is moved back by n pixel steps.
template <unsigned F>
void WalkSpan32() {
    kvEdgeState& e = kvRasterState.e32;
    kvSpan32State& s = kvRasterState.s32;
    for (int32_t row = e.firstRow; row < e.endRow; ++row) {
        const int32_t n = e.leftLong ? e.shortX - e.longX : e.longX - e.shortX;
        if (n >= 0) {
            const int32_t back = e.leftLong ? 0 : n;
            const uint32_t ub = static_cast<uint32_t>(back);
            s.spanCount = n + 1;
            s.spanPixel = reinterpret_cast<uint32_t*>(e.rowPixel) - back;
            s.spanDepth = e.rowDepth - back;
            s.spanDepthValue = e.attr[kAttrZ].edge - ub * s.spanDepthStep;
            s.spanU = e.attr[kAttrU].edge - ub * s.spanUStep;
            s.spanV = e.attr[kAttrV].edge - ub * s.spanVStep;
            s.spanLmU = e.attr[kAttrLU].edge - ub * s.spanLmUStep;
            s.spanLmV = e.attr[kAttrLV].edge - ub * s.spanLmVStep;
            if (F & kGouraudSpan32) s.spanColour = Packed(e) - s.colourRamp[back];
            SpanSpan32<F>();
        }
        kvStepEdges<CarryOfSpan32(F)>(e);
    }
    e.firstRow = e.endRow;
}

constexpr unsigned kDSpan32 = kWriteSpan32;
}  // namespace

const kvRasterFn kvTri32Table[19] = {
    &WalkSpan32<kDSpan32>, &WalkSpan32<kDSpan32 | kGouraudSpan32>, &WalkSpan32<kDSpan32 | kTexSpan32>, &WalkSpan32<kDSpan32 | kTexSpan32 | kGouraudSpan32>,
    &WalkSpan32<kTransSpan32>, &WalkSpan32<kTransSpan32 | kGouraudSpan32>, &WalkSpan32<kTransSpan32 | kTexSpan32>, &WalkSpan32<kTransSpan32 | kTexSpan32 | kGouraudSpan32>,
    &WalkSpan32<kDSpan32>, &WalkSpan32<kDSpan32 | kGouraudSpan32>, &WalkSpan32<kDSpan32 | kTexSpan32 | kKeySpan32>, &WalkSpan32<kDSpan32 | kTexSpan32 | kGouraudSpan32 | kKeySpan32>,
    &WalkSpan32<kTransSpan32>, &WalkSpan32<kTransSpan32 | kGouraudSpan32>, &WalkSpan32<kTransSpan32 | kTexSpan32 | kKeySpan32>, &WalkSpan32<kTransSpan32 | kTexSpan32 | kGouraudSpan32 | kKeySpan32>,
    &WalkSpan32<kDSpan32 | kTexSpan32 | kLightMapSpan32>, &WalkSpan32<kTransSpan32 | kTexSpan32 | kLightMapSpan32>, &WalkSpan32<kDSpan32 | kMask>,
};

void kvBuildColourRamp(int32_t count, int32_t stepRed, int32_t stepGreen, int32_t stepBlue,
                       uint32_t* ramp, int redFalls, int greenFalls, int blueFalls) {
    int64_t r = 0x800000, g = 0x800000, b = 0x800000;
    for (int32_t i = 0; i < count; ++i, r += stepRed, g += stepGreen, b += stepBlue) {
        const uint32_t B = static_cast<uint32_t>(b >> 24) & 0xFF;
        uint32_t G = static_cast<uint32_t>(g >> 24) & 0xFF;
        uint32_t R = static_cast<uint32_t>(r >> 24) & 0xFF;
        // A falling channel's byte is a negative number: its borrow runs into the next byte up.
        if (blueFalls && B != 0) G = (G - 1) & 0xFF;
        if ((greenFalls && G != 0) || (G == 255 && !greenFalls)) R = (R - 1) & 0xFF;
        const uint32_t top = ((redFalls && R != 0) || (R == 255 && !redFalls)) ? 255 : 0;
        ramp[i] = top << 24 | R << 16 | G << 8 | B;
    }
}

void kvBuildDestTables(float opacity) {
    kvSpan32State& s = kvRasterState.s32;
    const float keep = 255.0f - 255.0f * opacity;
    uint32_t key;
    static_assert(sizeof(key) == sizeof(keep));
    __builtin_memcpy(&key, &keep, sizeof key);
    // Zero at load is the key of opacity 1, whose tables are all zero too: the state starts
    // valid for it.
    if (key == s.destKey) return;
    const int64_t step = static_cast<int64_t>(keep * 65536.0f);
    int64_t acc = 0x800000;
    for (int i = 0; i < 256; ++i, acc += step) {
        const uint32_t v = static_cast<uint32_t>(acc >> 24) & 0xFF;
        s.destBlue[i] = v;
        s.destGreen[i] = v << 8;
        s.destRed[i] = v << 16;
    }
    s.destKey = key;
}
