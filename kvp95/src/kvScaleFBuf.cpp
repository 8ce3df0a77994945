// Resampling the pixels of one frame buffer into another of a different size by area
// averaging: exact copies, 2 x 2 halving and whole-number reductions take short paths.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvlinedraw.h"

namespace {
struct Rgb {
    uint32_t r, g, b;
};

// Channels of a pixel, 2-byte pixels widened to 8 bits.
Rgb Channels(const RamStruct* s, int32_t x, int32_t y, bool four) {
    const size_t i = static_cast<size_t>(y) * s->width + x;
    if (four) {
        const uint32_t p = static_cast<const uint32_t*>(s->pixels)[i];
        return {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
    }
    const uint16_t p = static_cast<const uint16_t*>(s->pixels)[i];
    return {((p >> 10) & 0x1Fu) << 3, ((p >> 5) & 0x1Fu) << 3, (p & 0x1Fu) << 3};
}

void PutScaleFBuf(RamStruct* d, int32_t x, int32_t y, uint32_t r, uint32_t g, uint32_t b, bool four) {
    const size_t i = static_cast<size_t>(y) * d->width + x;
    if (four) static_cast<uint32_t*>(d->pixels)[i] = (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
    else static_cast<uint16_t*>(d->pixels)[i] = static_cast<uint16_t>((r & 0xF8) << 7 | (g & 0xF8) << 2 | b >> 3);
}

int32_t Row(const RamStruct* d, int32_t y, bool flip) { return flip ? d->height - 1 - y : y; }

void CopyScaleFBuf(const RamStruct* s, RamStruct* d, bool four, bool flip) {
    const size_t rowBytes = static_cast<size_t>(d->width) * (four ? 4 : 2);
    for (int32_t y = 0; y < d->height; ++y)
        std::memcpy(static_cast<uint8_t*>(d->pixels) + Row(d, y, flip) * rowBytes,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->width * (four ? 4 : 2),
                    rowBytes);
}

void Halve(const RamStruct* s, RamStruct* d, bool four, bool flip) {
    for (int32_t y = 0; y < d->height; ++y) {
        for (int32_t x = 0; x < d->width; ++x) {
            const Rgb a = Channels(s, 2 * x, 2 * y, four), b = Channels(s, 2 * x + 1, 2 * y, four);
            const Rgb c = Channels(s, 2 * x, 2 * y + 1, four), e = Channels(s, 2 * x + 1, 2 * y + 1, four);
            const uint32_t r = (a.r + b.r + c.r + e.r) >> 2, g = (a.g + b.g + c.g + e.g) >> 2;
            if (four) {
                PutScaleFBuf(d, x, Row(d, y, flip), r, g, (a.b + b.b + c.b + e.b) >> 2, true);
            } else {
                // Blue from the 5-bit values: the packing keeps it at its own position.
                const uint32_t blue = ((a.b >> 3) + (b.b >> 3) + (c.b >> 3) + (e.b >> 3)) >> 2;
                PutScaleFBuf(d, x, Row(d, y, flip), r & 0xF8, g & 0xF8, blue << 3, false);
            }
        }
    }
}

void Blocks(const RamStruct* s, RamStruct* d, int32_t bx, int32_t by, bool four, bool flip) {
    const float n = static_cast<float>(bx * by);
    for (int32_t y = 0; y < d->height; ++y) {
        for (int32_t x = 0; x < d->width; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int32_t j = 0; j < by; ++j)
                for (int32_t i = 0; i < bx; ++i) {
                    const Rgb c = Channels(s, x * bx + i, y * by + j, four);
                    r += c.r; g += c.g; b += c.b;
                }
            PutScaleFBuf(d, x, Row(d, y, flip), static_cast<uint32_t>(r / n + 0.5f),
                static_cast<uint32_t>(g / n + 0.5f), static_cast<uint32_t>(b / n + 0.5f), four);
        }
    }
}

struct Tap {
    int32_t src;
    float weight;
};

// For each destination index, the source indices it covers and their overlap in destination
// pixels; a destination pixel's weights sum to 1.
void Weights(int32_t srcN, int32_t dstN, std::vector<std::vector<Tap>>& out) {
    const double r = static_cast<double>(dstN) / srcN;
    out.assign(dstN, {});
    for (int32_t X = 0; X < dstN; ++X) {
        const double lo = X / r, hi = (X + 1) / r;
        for (int32_t i = static_cast<int32_t>(lo); i < srcN && i < hi; ++i) {
            const double a = i > lo ? i : lo, b = i + 1 < hi ? i + 1 : hi;
            if (b > a) out[X].push_back({i, static_cast<float>((b - a) * r)});
        }
    }
}

void Resample(const RamStruct* s, RamStruct* d, bool four, bool flip) {
    std::vector<std::vector<Tap>> cols, rows;
    Weights(s->width, d->width, cols);
    Weights(s->height, d->height, rows);
    for (int32_t y = 0; y < d->height; ++y) {
        for (int32_t x = 0; x < d->width; ++x) {
            float r = 0, g = 0, b = 0;
            for (const Tap& ty : rows[y])
                for (const Tap& tx : cols[x]) {
                    const Rgb c = Channels(s, tx.src, ty.src, four);
                    const float w = tx.weight * ty.weight;
                    r += c.r * w; g += c.g * w; b += c.b * w;
                }
            PutScaleFBuf(d, x, Row(d, y, flip), static_cast<uint32_t>(r), static_cast<uint32_t>(g),
                static_cast<uint32_t>(b), four);
        }
    }
}
}  // namespace

OVVISU_API int kvScaleFBuf(int fourBytes, int flipRows, RamStruct* src, RamStruct* dst) {
    if (!src || !dst || !src->pixels || !dst->pixels || src->width <= 0 || src->height <= 0 ||
        dst->width <= 0 || dst->height <= 0)
        return 0;
    const bool four = fourBytes != 0, flip = flipRows != 0;
    if (src->width == dst->width && src->height == dst->height) {
        CopyScaleFBuf(src, dst, four, flip);
    } else if (src->width == 2 * dst->width && src->height == 2 * dst->height) {
        Halve(src, dst, four, flip);
    } else if (src->width % dst->width == 0 && src->height % dst->height == 0) {
        Blocks(src, dst, src->width / dst->width, src->height / dst->height, four, flip);
    } else {
        Resample(src, dst, four, flip);
    }
    return 1;
}
