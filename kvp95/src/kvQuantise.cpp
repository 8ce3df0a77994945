// Colour histogram, median-cut boxes and Floyd-Steinberg dithering onto a palette.
#include "kvquant.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "kvcore.h"
#include "kvlinedraw.h"

namespace kvquant {
constexpr uint32_t kCountMask = 0x7FFFFF;
constexpr uint16_t kUnknown = 0xFFFF;

inline int CellIndex(int r, int g, int b) { return r * 1024 + g * 32 + b; }
inline int KeyOf(uint32_t c) {
    return CellIndex(static_cast<int>((c >> 19) & 31), static_cast<int>((c >> 11) & 31),
                     static_cast<int>((c >> 3) & 31));
}
// 32-bit histograms keep the first pixel's low colour bits in a cell's top nine bits.
inline uint32_t CellCount(uint32_t v, int bpp) { return bpp == 4 ? (v & kCountMask) : v; }

uint32_t SpreadNeighbours(uint32_t* cells) {
    uint32_t added = 0;
    for (int r = 0; r < 32; ++r)
        for (int g = 0; g < 32; ++g)
            for (int b = 0; b < 32; ++b) {
                const uint32_t v = cells[CellIndex(r, g, b)];
                if (v == 0 || v == kvHistogramNeighbour) continue;
                const int nb[6][3] = {{r - 1, g, b}, {r + 1, g, b}, {r, g - 1, b},
                                      {r, g + 1, b}, {r, g, b - 1}, {r, g, b + 1}};
                for (const auto& n : nb) {
                    if (n[0] < 0 || n[0] > 31 || n[1] < 0 || n[1] > 31 || n[2] < 0 || n[2] > 31)
                        continue;
                    uint32_t& cell = cells[CellIndex(n[0], n[1], n[2])];
                    if (cell == 0) {
                        cell = kvHistogramNeighbour;
                        ++added;
                    }
                }
            }
    return added;
}

// Sum of the cells in the box's slab where axis (0 red, 1 green, 2 blue) equals k.
uint64_t SlabSum(const kvcolourboxtyp& box, int axis, int k, const uint32_t* cells, int bpp,
                 bool* blackSeen) {
    int lo[3] = {box.r0, box.g0, box.b0}, hi[3] = {box.r1, box.g1, box.b1};
    lo[axis] = hi[axis] = k;
    uint64_t sum = 0;
    for (int r = lo[0]; r <= hi[0]; ++r)
        for (int g = lo[1]; g <= hi[1]; ++g)
            for (int b = lo[2]; b <= hi[2]; ++b) {
                const uint32_t v = CellCount(cells[CellIndex(r, g, b)], bpp);
                if (v == 0) continue;
                if (blackSeen && r == 0 && g == 0 && b == 0) {
                    *blackSeen = true;
                    continue;
                }
                sum += v;
            }
    return sum;
}

int LongestSide(const kvcolourboxtyp& b) {
    const int dr = b.r1 - b.r0, dg = b.g1 - b.g0, db = b.b1 - b.b0;
    if (dr > dg && dr > db) return dr + 1;
    return (dg > db ? dg : db) + 1;
}

int ClampChannel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

uint32_t Widen16(uint16_t p) {
    return (static_cast<uint32_t>((p >> 10) & 31) << 19) | (static_cast<uint32_t>((p >> 5) & 31) << 11) |
           (static_cast<uint32_t>(p & 31) << 3);
}

struct Ditherer {
    const uint32_t* pal;
    int palCount;
    uint32_t mask;
    uint16_t* cache;
    bool blackZero;

    uint32_t PalColour(int i) const { return pal[i] & mask; }

    int Nearest(uint32_t c) {
        uint16_t& slot = cache[KeyOf(c)];
        if (slot != kUnknown) return slot;
        const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        long best = -1;
        int bestIndex = 0;
        for (int i = 0; i < palCount; ++i) {
            const uint32_t p = PalColour(i);
            const long dr = r - static_cast<int>((p >> 16) & 255);
            const long dg = g - static_cast<int>((p >> 8) & 255);
            const long db = b - static_cast<int>(p & 255);
            const long d = db * db + 2 * dr * dr + 4 * dg * dg;
            if (best < 0 || d < best) {
                best = d;
                bestIndex = i;
            }
        }
        slot = static_cast<uint16_t>(bestIndex);
        return bestIndex;
    }
    // A pixel that already is a palette colour (as far as the cache knows) takes no error.
    bool IsPaletteColour(uint32_t c) const {
        const uint16_t i = cache[KeyOf(c)];
        return i != kUnknown && PalColour(i) == c;
    }
    // Adds the share to the pixel; false when the pixel refuses it.
    bool Receive(uint32_t* px, const int share[3]) const {
        if (IsPaletteColour(*px)) return false;
        const int r = ClampChannel(static_cast<int>((*px >> 16) & 255) + share[0]);
        const int g = ClampChannel(static_cast<int>((*px >> 8) & 255) + share[1]);
        const int b = ClampChannel(static_cast<int>(*px & 255) + share[2]);
        *px = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
        return true;
    }
};

void LoadRow(const RamStruct* src, int row, int width, uint32_t* out) {
    if (src->bytesPerPixel == 2) {
        const uint16_t* p = static_cast<const uint16_t*>(src->pixels) + static_cast<size_t>(row) * src->width;
        for (int j = 0; j < width; ++j) out[j] = Widen16(p[j]);
    } else {
        const uint32_t* p = static_cast<const uint32_t*>(src->pixels) + static_cast<size_t>(row) * src->width;
        for (int j = 0; j < width; ++j) out[j] = p[j] & 0x00FFFFFF;
    }
}

void Shares(const int e[3], int mul, int out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = (e[k] * mul) >> 4;
}

void DiffuseRow(Ditherer& d, uint32_t* cur, uint32_t* next, int j, int width, const int e[3]) {
    const bool hasRight = j < width - 1;
    if (!next) {
        if (!hasRight || (cur[j + 1] == 0 && d.blackZero)) return;
        int s[3];
        Shares(e, 7, s);
        d.Receive(&cur[j + 1], s);
        return;
    }
    if (next[j] == 0 && d.blackZero) return;
    int rest[3] = {e[0], e[1], e[2]};
    auto give = [&](uint32_t* px, int mul) {
        int s[3];
        Shares(e, mul, s);
        if (d.Receive(px, s))
            for (int k = 0; k < 3; ++k) rest[k] -= s[k];
    };
    give(&next[j], 5);
    if (j > 0) give(&next[j - 1], 3);
    if (hasRight) {
        give(&next[j + 1], 1);
        d.Receive(&cur[j + 1], rest);
    }
}
}  // namespace kvquant

uint32_t kvColourHistogram(const RamStruct* src, uint32_t* cells) {
    if (!src || !cells || !src->pixels || src->width <= 0 || src->height <= 0 ||
        (src->bytesPerPixel != 2 && src->bytesPerPixel != 4))
        return 0;
    std::memset(cells, 0, sizeof(uint32_t) * kvHistogramCells);
    const size_t n = static_cast<size_t>(src->width) * src->height;
    if (src->bytesPerPixel == 2) {
        const uint16_t* p = static_cast<const uint16_t*>(src->pixels);
        for (size_t i = 0; i < n; ++i) ++cells[p[i] & 0x7FFF];
        return static_cast<uint32_t>(n);
    }
    const uint32_t* p = static_cast<const uint32_t*>(src->pixels);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = p[i];
        uint32_t& cell = cells[kvquant::KeyOf(c)];
        if (cell == 0) {
            const uint32_t low = (c & 7) | (((c >> 8) & 7) << 3) | (((c >> 16) & 7) << 6);
            cell = (low << 23) + 1;
        } else {
            ++cell;
        }
    }
    return static_cast<uint32_t>(n) + kvquant::SpreadNeighbours(cells);
}

void kvBoxShrink(kvcolourboxtyp* box, const uint32_t* cells, int bpp, int* hasBlack) {
    *hasBlack = 0;
    bool black = false;
    kvcolourboxtyp& b = *box;
    int32_t* lo[3] = {&b.r0, &b.g0, &b.b0};
    int32_t* hi[3] = {&b.r1, &b.g1, &b.b1};
    for (int axis = 0; axis < 3; ++axis)
        while (*lo[axis] < *hi[axis] &&
               kvquant::SlabSum(b, axis, *lo[axis], cells, bpp, &black) == 0)
            ++*lo[axis];
    for (int axis = 0; axis < 3; ++axis)
        while (*hi[axis] > *lo[axis] &&
               kvquant::SlabSum(b, axis, *hi[axis], cells, bpp, &black) == 0)
            --*hi[axis];
    if (black) *hasBlack = 1;
    b.longest = kvquant::LongestSide(b);
}

void kvBoxInit(kvcolourboxtyp* box, uint32_t count, const uint32_t* cells, int bpp, int* hasBlack) {
    *box = {0, 31, 0, 31, 0, 31, count, 0};
    *hasBlack = 0;
    if (count == 0) return;
    kvBoxShrink(box, cells, bpp, hasBlack);
}

void kvBoxSplitAtMedian(const kvcolourboxtyp* box, kvcolourboxtyp* a, kvcolourboxtyp* b,
                        const uint32_t* cells, int bpp) {
    const int dr = box->r1 - box->r0, dg = box->g1 - box->g0, db = box->b1 - box->b0;
    const int axis = (dr > dg && dr > db) ? 0 : (dg > db ? 1 : 2);
    const int lo = axis == 0 ? box->r0 : (axis == 1 ? box->g0 : box->b0);
    const int hi = axis == 0 ? box->r1 : (axis == 1 ? box->g1 : box->b1);
    *a = *box;
    *b = *box;
    if (lo >= hi) {  // a single slab cannot be split: everything stays in a
        b->count = 0;
        b->longest = 0;
        return;
    }
    const uint64_t half = (static_cast<uint64_t>(box->count) + 1) / 2;
    uint64_t sum = 0, before = 0;
    int k = lo;
    for (; k <= hi; ++k) {
        before = sum;
        sum += kvquant::SlabSum(*box, axis, k, cells, bpp, nullptr);
        if (sum >= half) break;
    }
    if (k > hi) k = hi;
    const int split = k < hi ? k : hi - 1;
    const uint64_t countA = k < hi ? sum : before;
    int32_t* aHi = axis == 0 ? &a->r1 : (axis == 1 ? &a->g1 : &a->b1);
    int32_t* bLo = axis == 0 ? &b->r0 : (axis == 1 ? &b->g0 : &b->b0);
    *aHi = split;
    *bLo = split + 1;
    a->count = static_cast<uint32_t>(countA);
    b->count = box->count - a->count;
    for (kvcolourboxtyp* x : {a, b}) {
        int black = 0;
        if (x->count != 0) kvBoxShrink(x, cells, bpp, &black);
        else x->longest = 0;
    }
}

uint32_t kvBoxMeanColour(const kvcolourboxtyp* box, const uint32_t* cells, int bpp) {
    uint64_t total = 0, sr = 0, sg = 0, sb = 0;
    for (int r = box->r0; r <= box->r1; ++r)
        for (int g = box->g0; g <= box->g1; ++g)
            for (int b = box->b0; b <= box->b1; ++b) {
                const uint64_t n = kvquant::CellCount(cells[kvquant::CellIndex(r, g, b)], bpp);
                total += n;
                sr += n * r;
                sg += n * g;
                sb += n * b;
            }
    if (total == 0) return 0;
    const uint32_t r = static_cast<uint32_t>(8 * sr / total + 4);
    const uint32_t g = static_cast<uint32_t>(8 * sg / total + 4);
    const uint32_t b = static_cast<uint32_t>(8 * sb / total + 4);
    return (r << 16) | (g << 8) | b;
}

OVVISU_API int kvDitherToPalette(const RamStruct* src, RamStruct* dst, int alignMask) {
    if (!src || !dst || !src->pixels || !dst->pixels || !dst->colours || dst->colourCount <= 0 ||
        (src->bytesPerPixel != 2 && src->bytesPerPixel != 4) || alignMask < 0)
        return 0;
    const int width = src->width < dst->width ? src->width : dst->width;
    const int rows = src->height < dst->height ? src->height : dst->height;
    if (width <= 0 || rows <= 0) return 1;
    const int palCount = dst->colourCount < 256 ? dst->colourCount : 256;
    uint16_t* cache = kvNew<uint16_t>(kvHistogramCells);
    uint32_t* cur = kvNew<uint32_t>(width);
    uint32_t* next = kvNew<uint32_t>(width);
    if (!cache || !cur || !next) {
        std::free(cache);
        std::free(cur);
        std::free(next);
        return 0;
    }
    kvquant::Ditherer d{dst->colours, palCount, src->bytesPerPixel == 2 ? 0x00F8F8F8u : 0x00FFFFFFu,
                        cache, dst->colours[0] == 0};
    std::memset(cache, 0xFF, sizeof(uint16_t) * kvHistogramCells);
    for (int i = 0; i < palCount; ++i) cache[kvquant::KeyOf(d.PalColour(i))] = static_cast<uint16_t>(i);

    // Rows of the palette image are padded as the destination's own width demands.
    const size_t pitch = (static_cast<size_t>(dst->width) + alignMask) & ~static_cast<size_t>(alignMask);
    uint8_t* out = static_cast<uint8_t*>(dst->pixels);
    kvquant::LoadRow(src, 0, width, cur);
    for (int i = 0; i < rows; ++i, out += pitch) {
        const bool last = i == rows - 1;
        if (!last) kvquant::LoadRow(src, i + 1, width, next);
        for (int j = 0; j < width; ++j) {
            const uint32_t c = cur[j];
            const int index = (c == 0 && d.blackZero) ? 0 : d.Nearest(c);
            out[j] = static_cast<uint8_t>(index);
            const uint32_t p = d.PalColour(index);
            if (c == p) continue;
            const int e[3] = {static_cast<int>((c >> 16) & 255) - static_cast<int>((p >> 16) & 255),
                              static_cast<int>((c >> 8) & 255) - static_cast<int>((p >> 8) & 255),
                              static_cast<int>(c & 255) - static_cast<int>(p & 255)};
            kvquant::DiffuseRow(d, cur, last ? nullptr : next, j, width, e);
        }
        uint32_t* t = cur;
        cur = next;
        next = t;
    }
    std::free(cache);
    std::free(cur);
    std::free(next);
    return 1;
}
