// The software 3D line: set-up of a digital differential analyser along the major axis and the
// line routines that write the pixels (depth test, Gouraud colour, 1D texture, transparency,
// colour key), one routine per feature combination and pixel size.
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "kvcore.h"
#include "kvglidetex.h"
#include "kvlinedraw.h"

namespace {
constexpr int kFDepth = 1, kFGouraud = 2, kFTexture = 4, kFTransparent = 8, kFKey = 0x10,
              kFWide = 0x20;
constexpr int64_t kOne = 131072;  // one pixel in 15.17

// The line part of the rasteriser state. Pixel and depth positions are indices (the depth
// plane has the pixel layout), kept before the next pixel: every routine steps, then draws.
struct LineState {
    RamStruct* buf;
    int64_t pix;
    int64_t major, minor;
    int32_t err, inc, count;
    int64_t depth, depthStep;       // 16.16
    int64_t acc[3], accStep[3];     // 16.16 at the target's channel positions
    int64_t u, uStep;               // 16.16 texels of level 0
    uint32_t light[3];              // flat light, 0..255 per channel
    uint32_t texMask;
    const uint8_t* texels;
    const uint32_t* palette;
    uint32_t destFactor;
    uint32_t flat32;
    uint16_t flat16;
};
LineState g_line;

// 16-bit target channel masks and Gouraud scales (red, green, blue).
constexpr uint32_t kMask16[3] = {0x7C00, 0x3E0, 0x1F};
constexpr float kScale16[3] = {31744.0f, 992.0f, 31.0f};
constexpr int64_t kHalf16[3] = {1 << 25, 1 << 20, 32768};

uint32_t Widen5RasterLine(uint32_t v5) { return v5 << 3 | v5 >> 2; }

template <bool Wide>
void Unpack(uint32_t px, uint32_t c[3]) {
    if (Wide) {
        c[0] = px >> 16 & 0xFF; c[1] = px >> 8 & 0xFF; c[2] = px & 0xFF;
    } else {
        c[0] = Widen5RasterLine(px >> 10 & 31); c[1] = Widen5RasterLine(px >> 5 & 31); c[2] = Widen5RasterLine(px & 31);
    }
}

template <bool Wide>
uint32_t Pack(const uint32_t c[3]) {
    uint32_t r = c[0] > 255 ? 255 : c[0], g = c[1] > 255 ? 255 : c[1], b = c[2] > 255 ? 255 : c[2];
    if (Wide) return r << 16 | g << 8 | b;
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
}

// The light of the current pixel as 0..255 per channel (flat or from the accumulators).
template <bool Wide, bool Gouraud>
void Light(uint32_t l[3]) {
    if (!Gouraud) {
        for (int i = 0; i < 3; ++i) l[i] = g_line.light[i];
    } else if (Wide) {
        for (int i = 0; i < 3; ++i) l[i] = static_cast<uint32_t>(g_line.acc[i] >> 16) & 0xFF;
    } else {
        const int shift[3] = {10, 5, 0};
        for (int i = 0; i < 3; ++i)
            l[i] = Widen5RasterLine((static_cast<uint32_t>(g_line.acc[i] >> 16) & kMask16[i]) >> shift[i]);
    }
}

// The line routine of feature code F.
template <int F>
void LineSpan() {
    constexpr bool depth = F & kFDepth, gouraud = F & kFGouraud, tex = F & kFTexture,
                   transparent = F & kFTransparent, key = (F & kFKey) && tex, wide = F & kFWide;
    using Pixel = std::conditional_t<wide, uint32_t, uint16_t>;
    LineState& s = g_line;
    Pixel* pixels = static_cast<Pixel*>(s.buf->pixels);
    int16_t* zs = s.buf->zValues;
    for (int32_t n = 0; n < s.count; ++n) {
        s.pix += s.major;
        bool draw = true;
        uint32_t texel = 0;
        if (tex) {
            texel = s.palette[s.texels[static_cast<uint32_t>(s.u >> 16) & s.texMask]];
            if (key && texel == 0) draw = false;
        }
        if (draw && depth && !(static_cast<int32_t>(s.depth >> 16) < zs[s.pix])) draw = false;
        if (draw) {
            Pixel out;
            if (!tex && !transparent && !gouraud) {
                out = static_cast<Pixel>(wide ? s.flat32 : s.flat16);
            } else if (!tex && !transparent) {
                uint32_t v = 0;
                for (int i = 0; i < 3; ++i) {
                    const uint32_t a = static_cast<uint32_t>(s.acc[i] >> 16);
                    v |= wide ? (a & 0xFF) << (16 - 8 * i) : a & kMask16[i];
                }
                out = static_cast<Pixel>(v);
            } else {
                uint32_t l[3], c[3];
                Light<wide, gouraud>(l);
                if (tex) {
                    const uint32_t t[3] = {texel >> 16 & 0xFF, texel >> 8 & 0xFF, texel & 0xFF};
                    for (int i = 0; i < 3; ++i) c[i] = t[i] * l[i] >> 8;
                } else {
                    for (int i = 0; i < 3; ++i) c[i] = l[i];
                }
                if (transparent) {
                    uint32_t d[3];
                    Unpack<wide>(pixels[s.pix], d);
                    for (int i = 0; i < 3; ++i) c[i] += d[i] * s.destFactor >> 8;
                }
                out = static_cast<Pixel>(Pack<wide>(c));
            }
            pixels[s.pix] = out;
            if (depth && !transparent) zs[s.pix] = static_cast<int16_t>(s.depth >> 16);
        }
        s.err += s.inc;
        if (s.err >= 0) {
            s.err -= 0x20000;
            s.pix += s.minor;
        }
        if (depth) s.depth += s.depthStep;
        if (gouraud)
            for (int i = 0; i < 3; ++i) s.acc[i] += s.accStep[i];
        if (tex) s.u += s.uStep;
    }
}

// Slots for a key without texture hold the flat routine without depth of their pixel size.
template <int F>
constexpr void (*SlotRoutine())() {
    if constexpr ((F & kFKey) && !(F & kFTexture)) return &LineSpan<F & kFWide>;
    else return &LineSpan<F>;
}

template <size_t... I>
constexpr auto MakeTable(std::index_sequence<I...>) {
    using Fn = void (*)();
    return std::array<Fn, sizeof...(I)>{SlotRoutine<static_cast<int>(I)>()...};
}
}  // namespace

namespace {
const auto kLineTable = MakeTable(std::make_index_sequence<64>{});

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

float Clamp01RasterLine(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Restricts the steps [0, count) to those whose pixel lies in the buffer, so that a line
// reaching past the target is cut there instead of writing outside it. Returns the first step
// and the new count (0 when nothing remains).
void CutToBuffer(int64_t first, int64_t m, int64_t p, int64_t majorDim, int64_t minorDim,
                 int64_t& i0, int64_t& count) {
    int64_t lo = std::max<int64_t>(0, -first);
    int64_t hi = std::min<int64_t>(count - 1, majorDim - 1 - first);
    // Minor coordinate of step i is (m + i * p) >> 17.
    const int64_t minLo = 0, minHi = minorDim * kOne - 1;  // allowed range of m + i * p
    if (p == 0) {
        if (m < minLo || m > minHi) hi = lo - 1;
    } else if (p > 0) {
        lo = std::max(lo, -FloorDiv(-(minLo - m), p));  // ceil((minLo - m) / p)
        hi = std::min(hi, FloorDiv(minHi - m, p));
    } else {
        lo = std::max(lo, -FloorDiv(minHi - m, -p));  // ceil((m - minHi) / -p)
        hi = std::min(hi, FloorDiv(m - minLo, -p));
    }
    i0 = lo;
    count = hi >= lo ? hi - lo + 1 : 0;
}

void SetFlatColour(const float c[3], float scale, bool wide) {
    LineState& s = g_line;
    s.flat16 = 0;
    for (int i = 0; i < 3; ++i) {
        const float v = Clamp01RasterLine(c[i]) * scale;
        s.light[i] = static_cast<uint32_t>(static_cast<int64_t>(v * 255.0f * 65536.0f) >> 16);
        s.flat16 |= static_cast<uint16_t>(static_cast<uint32_t>(v * kScale16[i]) & kMask16[i]);
    }
    if (!wide) {
        // The textured and transparent routines of 16-bit targets light with the 5-bit values.
        const int shift[3] = {10, 5, 0};
        for (int i = 0; i < 3; ++i) s.light[i] = Widen5RasterLine((s.flat16 & kMask16[i]) >> shift[i]);
    }
    s.flat32 = s.light[0] << 16 | s.light[1] << 8 | s.light[2];
}

void SetGouraud(const float a[3], const float b[3], float scale, double majorDelta, bool wide) {
    LineState& s = g_line;
    for (int i = 0; i < 3; ++i) {
        const double sc = (wide ? 255.0 : kScale16[i]) * 65536.0 * scale;
        s.acc[i] = static_cast<int64_t>(Clamp01RasterLine(a[i]) * sc) + (wide ? 32768 : kHalf16[i]);
        s.accStep[i] = static_cast<int64_t>((Clamp01RasterLine(b[i]) - Clamp01RasterLine(a[i])) * sc / majorDelta);
    }
}

// Moves every accumulator of the state on by n steps (after cutting the line's start).
void Advance(int64_t n, int features) {
    LineState& s = g_line;
    if (features & kFDepth) s.depth += n * s.depthStep;
    if (features & kFGouraud)
        for (int i = 0; i < 3; ++i) s.acc[i] += n * s.accStep[i];
    if (features & kFTexture) s.u += n * s.uStep;
}
}  // namespace

OVVISU_API int32_t kvFZRegionCode(const RamStruct* frame, int32_t x, int32_t y) {
    int32_t code = 0;
    if (y >= frame->height) code |= 1;
    else if (y < 0) code |= 2;
    if (x >= frame->width) code |= 4;
    else if (x < 0) code |= 8;
    return code;
}

OVVISU_API void kvRastLineSetup(const kvscreenpnt* a, const kvscreenpnt* b, const float* colour,
                                int32_t useDepth, const kvlinetyp* style) {
    // A hardware back-end in use takes the line.
    if (kvUseGlide) {
        if (a && b) kvGlideLine(a, b, colour, useDepth, style);
        return;
    }
    if (kvUseDirectX) {
        kvdxLine(a, b, colour, useDepth, style);
        return;
    }
    RamStruct* buf = kvCurrentFBuffer();
    if (!a || !b || !buf || !buf->pixels || (buf->bytesPerPixel != 2 && buf->bytesPerPixel != 4))
        return;
    LineState& s = g_line;
    s.buf = buf;
    const bool wide = buf->bytesPerPixel == 4;
    const float dx = b->x - a->x, dy = b->y - a->y;
    const bool yMajor = std::fabs(dy) >= std::fabs(dx);
    const kvscreenpnt* p = a;
    const kvscreenpnt* q = b;
    const float* colA = style ? style->colourA : nullptr;
    const float* colB = style ? style->colourB : nullptr;
    float uA = style ? style->uA : 0, uB = style ? style->uB : 0;
    const bool swap = yMajor ? dy < 0 : dx < 0;
    if (swap) {
        std::swap(p, q);
        std::swap(colA, colB);
        std::swap(uA, uB);
    }
    int features = wide ? kFWide : 0;
    if (useDepth && buf->zValues) features |= kFDepth;
    if (style && style->gouraud && colA && colB) features |= kFGouraud;
    if (style && style->texture) {
        const kvTexPixelBlock* t = style->texture;
        if (t->tag != kvTexBlockTag || !t->level[0].texels || !t->level[0].palette) return;
        features |= kFTexture;
        if (style->colourKey) features |= kFKey;
    }
    if (style && style->opacity != 0.0f) features |= kFTransparent;

    const int64_t W = buf->width;
    int64_t first, count, m, pslope;
    double majorDelta = 1.0, g = 0.0;
    if (dx == 0.0f && dy == 0.0f) {
        // One pixel, and only on whole coordinates.
        const int64_t fx = static_cast<int64_t>(static_cast<double>(p->x) * kOne);
        const int64_t fy = static_cast<int64_t>(static_cast<double>(p->y) * kOne);
        if ((fx & 0x1FFFF) || (fy & 0x1FFFF)) return;
        first = static_cast<int64_t>(p->x);
        m = static_cast<int64_t>(p->y) * kOne;
        count = 1;
        pslope = 0;
    } else {
        const float sMaj = yMajor ? p->y : p->x, eMaj = yMajor ? q->y : q->x;
        const float sMin = yMajor ? p->x : p->y, eMin = yMajor ? q->x : q->y;
        const int64_t S = static_cast<int64_t>(std::floor(static_cast<double>(sMaj) * kOne));
        first = (S - 7 + kOne - 1) >> 17;
        const int64_t last = static_cast<int64_t>(static_cast<double>(eMaj) * kOne) >> 17;
        count = last - first + 1;
        if (count <= 0) return;
        g = 1.0 - static_cast<double>((S - 8) & 0x1FFFF) / kOne;
        majorDelta = static_cast<double>(eMaj) - sMaj;
        const double P = (static_cast<double>(eMin) - sMin) / majorDelta * kOne;
        pslope = static_cast<int64_t>(P);
        m = static_cast<int64_t>(static_cast<double>(sMin) * kOne) + static_cast<int64_t>(g * P) +
            0x10000;
    }
    const int64_t whole = pslope >> 17;
    s.inc = static_cast<int32_t>(pslope & 0x1FFFF);
    s.major = yMajor ? W + whole : 1 + whole * W;
    s.minor = yMajor ? 1 : W;

    // Depth, colour and texture at the first step.
    if (features & kFDepth) {
        s.depthStep = static_cast<int64_t>((static_cast<double>(q->z) - p->z) * 65536.0 / majorDelta);
        s.depth = static_cast<int64_t>(s.depthStep * g + p->z * 65536.0 + 32768.0);
    }
    float scale = 1.0f;
    s.destFactor = 256;
    if (features & kFTransparent) {
        s.destFactor = static_cast<uint32_t>((1.0f - Clamp01RasterLine(style->opacity)) * 256.0f);
        scale = style->opacity;
    }
    static const float kBlack[3] = {0, 0, 0};
    if (features & kFGouraud) {
        SetGouraud(colA, colB, scale, majorDelta, wide);
        SetFlatColour(colA, scale, wide);
    } else if (style) {
        SetFlatColour(colA ? colA : kBlack, scale, wide);
    } else {
        SetFlatColour(colour ? colour : kBlack, 1.0f, wide);
    }
    if (features & kFTexture) {
        const kvTexPixelBlock* t = style->texture;
        const float us = t->level[0].uScale;
        s.texMask = (1u << t->log2Width) - 1;
        s.texels = t->level[0].texels;
        s.palette = t->level[0].palette;
        s.uStep = static_cast<int64_t>((static_cast<double>(uB) - uA) * us / majorDelta);
        s.u = static_cast<int64_t>(s.uStep * g + static_cast<double>(uA) * us);
    }

    // Keep the line inside the target.
    int64_t i0 = 0;
    const int64_t majorDim = yMajor ? buf->height : buf->width;
    const int64_t minorDim = yMajor ? buf->width : buf->height;
    CutToBuffer(first, m, pslope, majorDim, minorDim, i0, count);
    if (count <= 0) return;
    if (i0) Advance(i0, features);
    first += i0;
    m += i0 * pslope;
    s.err = static_cast<int32_t>((m & 0x1FFFF) - 0x20000);
    const int64_t minorPix = m >> 17;
    const int64_t col = yMajor ? minorPix : first, row = yMajor ? first : minorPix;
    s.pix = col + row * W - s.major;
    s.count = static_cast<int32_t>(count);
    kLineTable[features]();
}
