// Triangle rows on 16-bit (5-5-5) targets: the edge walkers and their span routines, one
// routine per combination of depth, shading, texture, transparency, colour key, pre-lit table
// and light map, so that no mode test is left inside a pixel loop; and the occlusion walkers.
#include <cstdint>

#include "kvRasterInt.h"

namespace {
// Member features of a span routine.
constexpr unsigned kTest = 1, kWrite = 2, kGouraud = 4, kTex = 8, kTrans = 0x10, kKey = 0x20,
                   kPreLit = 0x40, kLightMap = 0x80;
constexpr uint32_t kRed = 0x7C00, kGreen = 0x3E0, kBlue = 0x1F;

constexpr unsigned CarryOf(unsigned f) {
    return ((f & kTest) ? kCarryZ : 0) | ((f & kGouraud) ? kCarryRGB : 0) |
           ((f & (kTex | kPreLit)) ? kCarryUV : 0) | ((f & kLightMap) ? kCarryLm : 0);
}

// Destination channels scaled by destFactor, ORed (the transparent flat and Gouraud blend).
inline uint32_t ScaleDest(uint32_t d, uint32_t f) {
    return (((d & kRed) * f >> 8) & kRed) | (((d & kGreen) * f >> 8) & kGreen) |
           (((d & kBlue) * f >> 8) & kBlue);
}

// One pixel of member F at the current accumulators; false when the texel is keyed.
template <unsigned F>
inline bool Shade(const kvSpan16State& s, uint32_t r, uint32_t g, uint32_t b, uint32_t u,
                  uint32_t v, uint32_t lu, uint32_t lv, uint16_t d, uint16_t& out) {
    if (F & kPreLit) {
        const uint32_t row = static_cast<uint32_t>(static_cast<uint64_t>(v) >> s.tex.vShift) & s.tex.vMask;
        out = s.preLit[s.tex.texels[((u >> 16) & s.tex.uMask) + row]];
        return true;
    }
    const uint32_t Lr = (F & kGouraud) ? r >> 16 : s.lightRed;
    const uint32_t Lg = (F & kGouraud) ? g >> 16 : s.lightGreen;
    const uint32_t Lb = (F & kGouraud) ? b >> 16 : s.lightBlue;
    if (!(F & kTex)) {
        const uint32_t src = (F & kGouraud) ? ((Lr & kRed) | (Lg & kGreen) | (Lb & kBlue)) : s.flatColour;
        out = static_cast<uint16_t>((F & kTrans) ? ScaleDest(d, s.destFactor) + src : src);
        return true;
    }
    const uint32_t c = kvTexel(s.tex, u, v);
    if ((F & kKey) && c == 0) return false;
    const uint32_t cr = c >> 16 & 0xFF, cg = c >> 8 & 0xFF, cb = c & 0xFF;
    if (F & kLightMap) {
        const uint32_t m = kvTexel(s.lm, lu, lv);
        const uint64_t mr = m >> 16 & 0xFF, mg = m >> 8 & 0xFF, mb = m & 0xFF;
        const uint64_t df = (F & kTrans) ? s.destFactor16 : 0;
        out = static_cast<uint16_t>(((df * (d & kRed) + mr * cr * Lr) >> 16 & kRed) |
                                    ((df * (d & kGreen) + mg * cg * Lg) >> 16 & kGreen) |
                                    ((df * (d & kBlue) + mb * cb * Lb) >> 16 & kBlue));
        return true;
    }
    if (F & kTrans) {
        const uint32_t df = s.destFactor;
        out = static_cast<uint16_t>(((cr * Lr + (d & kRed) * df) >> 8 & kRed) |
                                    ((cg * Lg + (d & kGreen) * df) >> 8 & kGreen) |
                                    ((cb * Lb + (d & kBlue) * df) >> 8 & kBlue));
        return true;
    }
    out = static_cast<uint16_t>((cr * Lr >> 8 & kRed) | (cg * Lg >> 8 & kGreen) | (cb * Lb >> 8 & kBlue));
    return true;
}

// The span of member F: spanCount pixels from spanPixel in the direction of spanDir.
template <unsigned F>
void SpanSpan16() {
    kvSpan16State& s = kvRasterState.s16;
    const intptr_t dir = s.spanDir ? 1 : -1;
    // A span to decreasing columns subtracts every step.
    const auto step = [&](uint32_t v) { return s.spanDir ? v : 0u - v; };
    const uint32_t zs = step(s.spanDepthStep), rs = step(s.spanRedStep), gs = step(s.spanGreenStep),
                   bs = step(s.spanBlueStep), us = step(s.spanUStep), vs = step(s.spanVStep),
                   lus = step(s.spanLmUStep), lvs = step(s.spanLmVStep);
    uint16_t* px = s.spanPixel;
    int16_t* zp = s.spanDepth;
    uint32_t z = s.spanDepthValue, r = s.spanRed, g = s.spanGreen, b = s.spanBlue, u = s.spanU,
             v = s.spanV, lu = s.spanLmU, lv = s.spanLmV;
    for (int32_t n = s.spanCount; n > 0; --n) {
        const int16_t zv = static_cast<int16_t>(static_cast<int32_t>(z) >> 16);
        if (!(F & kTest) || zv < *zp) {
            uint16_t out;
            if (Shade<F>(s, r, g, b, u, v, lu, lv, *px, out)) {
                *px = out;
                if (F & kWrite) *zp = zv;
            }
        }
        px += dir;
        if (F & kTest) { zp += dir; z += zs; }
        if (F & kGouraud) { r += rs; g += gs; b += bs; }
        if (F & (kTex | kPreLit)) { u += us; v += vs; }
        if (F & kLightMap) { lu += lus; lv += lvs; }
    }
    s.spanPixel = px;
    s.spanDepth = zp;
    s.spanDepthValue = z;
    s.spanRed = r; s.spanGreen = g; s.spanBlue = b;
    s.spanU = u; s.spanV = v; s.spanLmU = lu; s.spanLmV = lv;
    s.spanCount = 0;
}

// The flat fill without depth: one block fill from the lower column end of the span.
void SpanFill() {
    kvSpan16State& s = kvRasterState.s16;
    uint16_t* first = s.spanDir ? s.spanPixel : s.spanPixel - (s.spanCount - 1);
    const uint16_t c = static_cast<uint16_t>(s.flatColour);
    for (int32_t i = 0; i < s.spanCount; ++i) first[i] = c;
}

template <unsigned F>
void WalkMember() { kvWalkRows16<CarryOf(F), &SpanSpan16<F>>(); }

// Occlusion spans: the pixel keeps the smaller value, or takes flatColour when it is >= 256.
template <bool Keyed>
void SpanOcclusion() {
    kvSpan16State& s = kvRasterState.s16;
    const intptr_t dir = s.spanDir ? 1 : -1;
    const uint32_t us = s.spanDir ? s.spanUStep : 0u - s.spanUStep;
    const uint32_t vs = s.spanDir ? s.spanVStep : 0u - s.spanVStep;
    const uint32_t value = s.flatColour;
    uint16_t* px = s.spanPixel;
    uint32_t u = s.spanU, v = s.spanV;
    for (int32_t n = s.spanCount; n > 0; --n) {
        const bool keyed = Keyed && kvTexel(s.tex, u, v) == 0;
        if (!keyed && (value >= 256 || *px > value)) *px = static_cast<uint16_t>(value);
        px += dir;
        if (Keyed) { u += us; v += vs; }
    }
    s.spanPixel = px;
    s.spanU = u;
    s.spanV = v;
}

constexpr unsigned kD = kTest | kWrite;  // depth test and write
constexpr unsigned kDT = kTest;          // depth test only (transparent members)
}  // namespace

void kvWalkOcclusion16() { kvWalkRows16<0, &SpanOcclusion<false>>(); }
void kvWalkOcclusionKeyed16() { kvWalkRows16<kCarryUV, &SpanOcclusion<true>>(); }

namespace {
void NoDepthFill() { kvWalkRows16<0, &SpanFill>(); }
}  // namespace

#define KV_MMX_0_3 &kvWalkMMXFlatDepth16, &kvWalkMMXGouraudDepth16, &kvWalkMMXTexDepth16, \
                   &kvWalkMMXTexGouraudDepth16

// The transparent members at 4 to 7 and 12 to 15 need their transparent flag in the table.
namespace {
template <unsigned F> constexpr kvRasterFn T() { return &WalkMember<F | kTrans>; }
}  // namespace

// Rows 0 to 15; 16 to 31 the same except the pre-lit member at 18; 32 to 47 the four-pixel
// members where there are some; 48 to 63 the same as 32 to 47; 64 and 65 the light maps.
const kvRasterFn kvTri16DepthTable[66] = {
    // 0 to 15
    &WalkMember<kD>, &WalkMember<kD | kGouraud>, &WalkMember<kD | kTex>, &WalkMember<kD | kTex | kGouraud>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex>(), T<kDT | kTex | kGouraud>(),
    &WalkMember<kD>, &WalkMember<kD | kGouraud>, &WalkMember<kD | kTex | kKey>, &WalkMember<kD | kTex | kGouraud | kKey>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex | kKey>(), T<kDT | kTex | kGouraud | kKey>(),
    // 16 to 31
    &WalkMember<kD>, &WalkMember<kD | kGouraud>, &WalkMember<kD | kPreLit>, &WalkMember<kD | kTex | kGouraud>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex>(), T<kDT | kTex | kGouraud>(),
    &WalkMember<kD>, &WalkMember<kD | kGouraud>, &WalkMember<kD | kTex | kKey>, &WalkMember<kD | kTex | kGouraud | kKey>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex | kKey>(), T<kDT | kTex | kGouraud | kKey>(),
    // 32 to 47
    KV_MMX_0_3,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex>(), T<kDT | kTex | kGouraud>(),
    &kvWalkMMXFlatDepth16, &kvWalkMMXGouraudDepth16, &WalkMember<kD | kTex | kKey>, &WalkMember<kD | kTex | kGouraud | kKey>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex | kKey>(), T<kDT | kTex | kGouraud | kKey>(),
    // 48 to 63
    KV_MMX_0_3,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex>(), T<kDT | kTex | kGouraud>(),
    &kvWalkMMXFlatDepth16, &kvWalkMMXGouraudDepth16, &WalkMember<kD | kTex | kKey>, &WalkMember<kD | kTex | kGouraud | kKey>,
    T<kDT>(), T<kDT | kGouraud>(), T<kDT | kTex | kKey>(), T<kDT | kTex | kGouraud | kKey>(),
    // 64, 65
    &WalkMember<kD | kTex | kLightMap>, T<kDT | kTex | kLightMap>(),
};
#undef KV_MMX_0_3

const kvRasterFn kvTri16FlatTable[4] = {&NoDepthFill, &WalkMember<kGouraud>, &WalkMember<kTex>,
                                        &WalkMember<kD | kTex>};
const kvRasterFn kvTri16FlatTableMMX[4] = {&kvWalkMMXFlat16, &kvWalkMMXGouraud16, &kvWalkMMXTex16,
                                           &kvWalkMMXTexDepth16};
