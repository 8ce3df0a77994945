// The four-pixel forms of the opaque, unkeyed 16-bit members (flat, Gouraud, textured,
// textured Gouraud, with and without depth): each step tests and colours a group of four
// pixels and writes it through a byte mask, one byte per pixel in memory order.
#include <cstdint>

#include "kvRasterInt.h"

namespace {
enum KindSpanMMX { kFlat, kGouraudSpanMMX, kTexSpanMMX, kTexGouraud };
constexpr uint32_t kRedSpanMMX = 0x7C00, kGreenSpanMMX = 0x3E0, kBlueSpanMMX = 0x1F;
// Masks of the 1 to 3 pixels left at the end of a span, by direction.
constexpr uint32_t kTailUp[4] = {0, 0x000000FF, 0x0000FFFF, 0x00FFFFFF};
constexpr uint32_t kTailDown[4] = {0, 0xFF000000, 0xFFFF0000, 0xFFFFFF00};

struct Accs {
    uint32_t z, r, g, b, u, v;
    uint32_t lr, lg, lb;  // 8-bit lights with three fraction bits, in bits 16 to 23
};

// Steps are signed values kept in unsigned words.
inline uint32_t Sar(uint32_t v, int n) { return static_cast<uint32_t>(static_cast<int32_t>(v) >> n); }

inline int16_t Sat16(int32_t v) {
    return static_cast<int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

// A texel lit by 8-bit lights, packed to 5-5-5 from the top five bits of each byte.
inline uint16_t LitTexel8(uint32_t c, uint32_t lr, uint32_t lg, uint32_t lb) {
    const uint32_t r = (c >> 16 & 0xFF) * lr >> 8, g = (c >> 8 & 0xFF) * lg >> 8, b = (c & 0xFF) * lb >> 8;
    return static_cast<uint16_t>((r & 0xF8) << 7 | (g & 0xF8) << 2 | b >> 3);
}

template <KindSpanMMX K>
inline uint16_t Colour(const kvSpan16State& s, const kvMMXState& m, const Accs& a) {
    switch (K) {
    case kFlat:
        return m.mmxFlat[0];
    case kGouraudSpanMMX:
        return static_cast<uint16_t>((a.r >> 16 & kRedSpanMMX) | (a.g >> 16 & kGreenSpanMMX) | (a.b >> 16 & kBlueSpanMMX));
    case kTexSpanMMX:
        return LitTexel8(kvTexel(s.tex, a.u, a.v), m.mmxLight[2], m.mmxLight[1], m.mmxLight[0]);
    default:
        return LitTexel8(kvTexel(s.tex, a.u, a.v), a.lr >> 16 & 0xFF, a.lg >> 16 & 0xFF, a.lb >> 16 & 0xFF);
    }
}

template <KindSpanMMX K>
inline void AdvanceSpanMMX(Accs& a, const Accs& st, uint32_t times) {
    a.z += st.z * times;
    if (K == kGouraudSpanMMX) { a.r += st.r * times; a.g += st.g * times; a.b += st.b * times; }
    if (K == kTexSpanMMX || K == kTexGouraud) { a.u += st.u * times; a.v += st.v * times; }
    if (K == kTexGouraud) { a.lr += st.lr * times; a.lg += st.lg * times; a.lb += st.lb * times; }
}

// The span: groups of four in the span's direction, then a tail of one to three pixels.
template <KindSpanMMX K, bool Depth>
void SpanSpanMMX() {
    kvSpan16State& s = kvRasterState.s16;
    kvMMXState& m = kvRasterState.m;
    const bool up = s.spanDir != 0;
    const auto step = [&](uint32_t v) { return up ? v : 0u - v; };
    Accs a{s.spanDepthValue, s.spanRed, s.spanGreen, s.spanBlue, s.spanU, s.spanV,
           s.spanRed >> 7, s.spanGreen >> 2, s.spanBlue << 3};
    const Accs st{step(s.spanDepthStep), step(s.spanRedStep), step(s.spanGreenStep), step(s.spanBlueStep),
                  step(s.spanUStep), step(s.spanVStep), step(Sar(s.spanRedStep, 7)),
                  step(Sar(s.spanGreenStep, 2)), step(s.spanBlueStep << 3)};
    if (K == kTexGouraud) {
        for (int c = 0; c < 3; ++c) { m.mmxLightAcc[c] = (&a.lr)[c]; m.mmxLightStep[c] = (&st.lr)[c]; }
    }
    if (Depth) {
        m.mmxDepthStep2 = st.z * 2;
        m.mmxDepthPair[0] = up ? a.z : a.z - st.z;
        m.mmxDepthPair[1] = up ? a.z + st.z : a.z;
    }
    uint16_t* px = s.spanPixel;
    int16_t* zp = s.spanDepth;
    int32_t count = s.spanCount;
    while (count > 0) {
        const int32_t inGroup = count > 3 ? 4 : count;
        // The group's first pixel in memory and the memory byte of span pixel k.
        uint16_t* base = up ? px : px - 3;
        const auto byteOf = [&](int k) { return up ? k : 3 - k; };
        uint32_t mask = 0;
        if (Depth) {
            int16_t* zbase = up ? zp : zp - 3;
            Accs t = a;
            for (int k = 0; k < inGroup; ++k, t.z += st.z) {
                const int16_t zv = Sat16(static_cast<int32_t>(t.z) >> 16);
                int16_t& stored = zbase[byteOf(k)];
                if (zv < stored) {
                    stored = zv;
                    mask |= 0xFFu << (8 * byteOf(k));
                }
            }
        } else {
            mask = inGroup == 4 ? 0xFFFFFFFFu : (up ? kTailUp[inGroup] : kTailDown[inGroup]);
        }
        if (mask) {
            Accs t = a;
            for (int k = 0; k < inGroup; ++k) {
                if (mask >> (8 * byteOf(k)) & 0xFF) base[byteOf(k)] = Colour<K>(s, m, t);
                AdvanceSpanMMX<K>(t, st, 1);
            }
        }
        AdvanceSpanMMX<K>(a, st, static_cast<uint32_t>(inGroup));
        px += up ? inGroup : -inGroup;
        if (Depth) zp += up ? inGroup : -inGroup;
        count -= inGroup;
    }
    s.spanPixel = px;
    s.spanDepth = zp;
    s.spanCount = 0;
}

template <KindSpanMMX K, bool Depth>
void WalkSpanMMX() {
    constexpr unsigned carry = (Depth ? kCarryZ : 0) | ((K == kGouraudSpanMMX || K == kTexGouraud) ? kCarryRGB : 0) |
                               ((K == kTexSpanMMX || K == kTexGouraud) ? kCarryUV : 0);
    kvWalkRows16<carry, &SpanSpanMMX<K, Depth>>();
}
}  // namespace

void kvWalkMMXFlat16() { WalkSpanMMX<kFlat, false>(); }
void kvWalkMMXGouraud16() { WalkSpanMMX<kGouraudSpanMMX, false>(); }
void kvWalkMMXTex16() { WalkSpanMMX<kTexSpanMMX, false>(); }
void kvWalkMMXFlatDepth16() { WalkSpanMMX<kFlat, true>(); }
void kvWalkMMXGouraudDepth16() { WalkSpanMMX<kGouraudSpanMMX, true>(); }
void kvWalkMMXTexDepth16() { WalkSpanMMX<kTexSpanMMX, true>(); }
void kvWalkMMXTexGouraudDepth16() { WalkSpanMMX<kTexGouraud, true>(); }
