// Textures: the texture record, its pixel block in memory and in its stored form, and the
// conversion of 8-bit pictures into blocks with a chain of smaller levels.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvbackend.h"
#include "kvbytes.h"
#include "kvcore.h"
#include "kvpicture.h"
#include "kvquant.h"
#include "kvtexture.h"

namespace {
uint32_t g_nextTextureId = 0;
constexpr int32_t kMaxLog2 = 15;
constexpr size_t kStoredHeader = 32, kStoredLevel = 16;

size_t Pad4(size_t n) { return (n + 3) & ~size_t{3}; }

size_t LevelBytes(int32_t lw, int32_t lh, int32_t level) {
    return Pad4((size_t{1} << (lw - level)) * (size_t{1} << (lh - level)));
}

size_t AllTexelBytes(int32_t lw, int32_t lh, int32_t levels) {
    size_t n = 0;
    for (int32_t i = 0; i <= levels; ++i) n += LevelBytes(lw, lh, i);
    return n;
}

bool SizesOk(int32_t lw, int32_t lh, int32_t levels, uint32_t paletteCount) {
    return lw >= 0 && lh >= 0 && lw <= kMaxLog2 && lh <= kMaxLog2 && levels >= 0 &&
           levels <= std::min(lw, lh) && paletteCount >= 1 && paletteCount <= 256;
}

size_t BlockHead(int32_t levels) { return Pad4(offsetof(kvTexPixelBlock, level) + sizeof(kvTexLevel) * (levels + 1)); }

size_t BlockAllocBytes(int32_t lw, int32_t lh, int32_t levels, uint32_t paletteCount) {
    return BlockHead(levels) + 4 * size_t{paletteCount} + AllTexelBytes(lw, lh, levels);
}

// Points the level entries at the palette and texels behind the header again (after the
// block moved).
void RebaseBlock(kvTexPixelBlock* b) {
    auto* base = reinterpret_cast<uint8_t*>(b);
    const uint32_t count = b->level[0].paletteCount;
    auto* palette = reinterpret_cast<uint32_t*>(base + BlockHead(b->levels));
    uint8_t* texels = base + BlockHead(b->levels) + 4 * size_t{count};
    for (int32_t i = 0; i <= b->levels; ++i) {
        b->level[i].texels = texels;
        b->level[i].palette = palette;
        texels += LevelBytes(b->log2Width, b->log2Height, i);
    }
}

// One allocation: the header with its level entries, the palette, every level's texels.
// Pointers are set, texels and palette left zero.
kvTexPixelBlock* NewBlockTexture(int32_t lw, int32_t lh, int32_t levels, uint32_t paletteCount, float bias) {
    const size_t head = BlockHead(levels);
    const size_t total = BlockAllocBytes(lw, lh, levels, paletteCount);
    auto* base = static_cast<uint8_t*>(kvAllocZeroed("kvTexture", __LINE__, total, "kvTexPixelBlock", 1, "", 0));
    if (!base) return nullptr;
    auto* b = reinterpret_cast<kvTexPixelBlock*>(base);
    b->tag = kvTexBlockTag;
    b->levels = levels;
    b->log2Width = lw;
    b->log2Height = lh;
    b->bias = bias;
    b->size = static_cast<uint32_t>(kStoredHeader + kStoredLevel * (levels + 1) + 4 * size_t{paletteCount} +
                                    AllTexelBytes(lw, lh, levels));
    b->id = kvNewTextureID();
    auto* palette = reinterpret_cast<uint32_t*>(base + head);
    uint8_t* texels = base + head + 4 * size_t{paletteCount};
    for (int32_t i = 0; i <= levels; ++i) {
        b->level[i] = {texels, static_cast<float>(size_t{1} << (16 + lw - i)), palette, paletteCount};
        texels += LevelBytes(lw, lh, i);
    }
    return b;
}

uint32_t Grey(uint32_t c) {
    const float r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
    return static_cast<uint32_t>(0.3f * r + 0.59f * g + 0.11f * b) & 0xFF;
}

bool PowerOfTwo(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

int32_t Log2(int32_t v) {
    int32_t n = 0;
    while ((1 << (n + 1)) <= v) ++n;
    return n;
}

// The palette entry nearest to a colour by the weighted squared distance blue 1, red 2,
// green 4, as the ditherer measures it; the transparent entry only stands for holes.
uint8_t NearestTexture(const uint32_t* palette, uint32_t count, int32_t skip, int32_t r, int32_t g, int32_t b) {
    uint32_t best = 0;
    int64_t bestD = INT64_MAX;
    for (uint32_t i = 0; i < count; ++i) {
        if (static_cast<int32_t>(i) == skip) continue;
        const int32_t dr = r - static_cast<int32_t>(palette[i] >> 16 & 0xFF);
        const int32_t dg = g - static_cast<int32_t>(palette[i] >> 8 & 0xFF);
        const int32_t db = b - static_cast<int32_t>(palette[i] & 0xFF);
        const int64_t d = int64_t{2} * dr * dr + int64_t{4} * dg * dg + int64_t{db} * db;
        if (d < bestD) { bestD = d; best = i; }
    }
    return static_cast<uint8_t>(best);
}

// Level i + 1 from level i: 2 x 2 averages of the palette colours; with a transparent entry
// (value 0) in the palette its pixels are holes that the others fill.
void HalveLevel(const kvTexPixelBlock* b, int32_t i, int32_t transparent) {
    const kvTexLevel& src = b->level[i];
    const kvTexLevel& dst = b->level[i + 1];
    const int32_t sw = 1 << (b->log2Width - i), dw = sw / 2, dh = 1 << (b->log2Height - i - 1);
    const uint32_t* pal = src.palette;
    for (int32_t y = 0; y < dh; ++y) {
        for (int32_t x = 0; x < dw; ++x) {
            const uint8_t q[4] = {src.texels[(2 * y) * sw + 2 * x], src.texels[(2 * y) * sw + 2 * x + 1],
                                  src.texels[(2 * y + 1) * sw + 2 * x], src.texels[(2 * y + 1) * sw + 2 * x + 1]};
            int32_t sum[3] = {0, 0, 0}, used = 0;
            for (uint8_t t : q) {
                if (transparent >= 0 && t == transparent) continue;
                ++used;
                for (int c = 0; c < 3; ++c) sum[c] += pal[t] >> (16 - 8 * c) & 0xFF;
            }
            uint8_t& out = dst.texels[y * dw + x];
            if (transparent >= 0 && used <= 1) {  // three or four holes
                out = static_cast<uint8_t>(transparent);
                continue;
            }
            int32_t mean[3];
            for (int c = 0; c < 3; ++c) {
                if (used == 4) mean[c] = (sum[c] + 2) >> 2;
                else if (used == 3) mean[c] = (sum[c] % 2 == 0 ? sum[c] + 2 : sum[c] + 1) / 3;
                else mean[c] = (sum[c] + 1) >> 1;
            }
            out = NearestTexture(pal, src.paletteCount, transparent, mean[0], mean[1], mean[2]);
        }
    }
}

void FreeNames(kvtexrectyp* t) {
    std::free(t->fileName);
    std::free(t->texName);
    t->fileName = t->texName = nullptr;
}
}  // namespace

OVVISU_API uint32_t kvNewTextureID() { return g_nextTextureId++; }

OVVISU_API int kvMakeEmptyTex(kvtextyp** out) {
    if (!out) return 0;
    *out = reinterpret_cast<kvtextyp*>(kvNew<kvtexrectyp>());
    return *out ? 1 : 0;
}

OVVISU_API int kvDelTex(kvtextyp** tex) {
    if (!tex || !*tex) return 1;
    auto* t = reinterpret_cast<kvtexrectyp*>(*tex);
    kvForgetTexInHardware(t->block);
    FreeNames(t);
    std::free(t->block);
    std::free(t);
    *tex = nullptr;
    return 1;
}

size_t kvTexBlockStoredBytes(const kvTexPixelBlock* b) {
    return kStoredHeader + kStoredLevel * (b->levels + 1) + 4 * size_t{b->level[0].paletteCount} +
           AllTexelBytes(b->log2Width, b->log2Height, b->levels);
}

void kvTexBlockToBytes(const kvTexPixelBlock* b, uint8_t* out) {
    const size_t n = kvTexBlockStoredBytes(b);
    kv::ByteWriter w(out, n);
    w.U32(b->tag);
    w.I32(b->levels);
    w.I32(b->log2Width);
    w.I32(b->log2Height);
    w.F32(b->bias);
    w.U32(static_cast<uint32_t>(n));
    w.U32(0);  // no 32-bit chain is stored
    w.U32(b->id);
    for (int32_t i = 0; i <= b->levels; ++i) {
        w.U32(0);
        w.F32(b->level[i].uScale);
        w.U32(0);
        w.U32(b->level[i].paletteCount);
    }
    for (uint32_t i = 0; i < b->level[0].paletteCount; ++i) w.U32(b->level[0].palette[i]);
    size_t at = w.Pos();
    for (int32_t i = 0; i <= b->levels; ++i) {
        const size_t bytes = (size_t{1} << (b->log2Width - i)) * (size_t{1} << (b->log2Height - i));
        std::memcpy(out + at, b->level[i].texels, bytes);
        std::memset(out + at + bytes, 0, LevelBytes(b->log2Width, b->log2Height, i) - bytes);
        at += LevelBytes(b->log2Width, b->log2Height, i);
    }
}

kvTexPixelBlock* kvTexBlockFromBytes(const uint8_t* in, size_t length) {
    kv::ByteReader r(in, length);
    uint32_t tag, size, chain, id, paletteCount;
    int32_t levels, lw, lh;
    float bias;
    if (!r.U32(tag) || tag != kvTexBlockTag || !r.I32(levels) || !r.I32(lw) || !r.I32(lh) || !r.F32(bias) ||
        !r.U32(size) || !r.U32(chain) || !r.U32(id))
        return nullptr;
    if (lw < 0 || lh < 0 || lw > kMaxLog2 || lh > kMaxLog2 || levels < 0 || levels > std::min(lw, lh)) return nullptr;
    if (!r.Seek(kStoredHeader + 12) || !r.U32(paletteCount) || !SizesOk(lw, lh, levels, paletteCount)) return nullptr;
    const size_t paletteAt = kStoredHeader + kStoredLevel * (levels + 1);
    const size_t texelsAt = paletteAt + 4 * size_t{paletteCount};
    if (length < texelsAt || length - texelsAt < AllTexelBytes(lw, lh, levels)) return nullptr;
    kvTexPixelBlock* b = NewBlockTexture(lw, lh, levels, paletteCount, bias);
    if (!b) return nullptr;
    r.Seek(paletteAt);
    for (uint32_t i = 0; i < paletteCount; ++i) r.U32(b->level[0].palette[i]);
    size_t at = texelsAt;
    for (int32_t i = 0; i <= levels; ++i) {
        std::memcpy(b->level[i].texels, in + at, (size_t{1} << (lw - i)) * (size_t{1} << (lh - i)));
        at += LevelBytes(lw, lh, i);
    }
    return b;
}

OVVISU_API int kvColBLOBtoTex(const float* colour, const void* blob, uint32_t length, kvtextyp** out) {
    if (!out) return 0;
    *out = nullptr;
    auto* t = kvNew<kvtexrectyp>();
    if (!t) return 0;
    if (colour) std::copy(colour, colour + 3, t->head.colour);
    if (blob && length > 0) {
        t->block = kvTexBlockFromBytes(static_cast<const uint8_t*>(blob), length);
        if (!t->block) {
            std::free(t);
            return 0;
        }
    }
    *out = &t->head;
    return 1;
}

namespace kvtexconv {
// The nearer power of two (ties up) as an exponent, capped, then halved while above max.
int32_t TargetExp(int32_t size, int32_t maxSize, int32_t cap) {
    int32_t b = 0;
    while (b < 31 && (int64_t{1} << b) <= size) ++b;  // 2^(b-1) <= size < 2^b
    int32_t e = (int64_t{1} << b) - size <= size - (int64_t{1} << (b - 1)) ? b : b - 1;
    if (e > cap) e = cap;
    while (e > 0 && (int64_t{1} << e) > maxSize) --e;
    return e < 0 ? 0 : e;
}

struct Owned {
    RamStruct r{};
    ~Owned() { std::free(r.pixels); }
};

// The image as 4-byte pixels (1-byte through its table, 2-byte widened by << 3), rows
// reversed with flipRows; 2-byte images stay 2-byte unless widen is set.
bool Expand(const RamStruct* in, bool flip, bool widen2, Owned& out) {
    const int32_t w = in->width, h = in->height;
    const int32_t bpp = (in->bytesPerPixel == 2 && !widen2) ? 2 : 4;
    out.r.width = w;
    out.r.height = h;
    out.r.bytesPerPixel = bpp;
    out.r.pixels = kvAllocZeroed("???", 99999, static_cast<size_t>(w) * h * bpp, "", 0, "", 0);
    if (!out.r.pixels) return false;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t sy = flip ? h - 1 - y : y;
        const size_t so = static_cast<size_t>(sy) * w, dor = static_cast<size_t>(y) * w;
        if (bpp == 2) {
            std::memcpy(static_cast<uint16_t*>(out.r.pixels) + dor, static_cast<const uint16_t*>(in->pixels) + so,
                        static_cast<size_t>(w) * 2);
            continue;
        }
        auto* o = static_cast<uint32_t*>(out.r.pixels) + dor;
        for (int32_t x = 0; x < w; ++x) {
            if (in->bytesPerPixel == 1) {
                const uint8_t idx = static_cast<const uint8_t*>(in->pixels)[so + x];
                o[x] = in->colours && idx < in->colourCount ? in->colours[idx] & 0xFFFFFF : 0;
            } else if (in->bytesPerPixel == 2) {
                const uint32_t p = static_cast<const uint16_t*>(in->pixels)[so + x];
                o[x] = (p >> 10 & 0x1F) << 19 | (p >> 5 & 0x1F) << 11 | (p & 0x1F) << 3;
            } else {
                o[x] = static_cast<const uint32_t*>(in->pixels)[so + x] & 0xFFFFFF;
            }
        }
    }
    return true;
}

bool Scaled(const RamStruct* src, int32_t w, int32_t h, bool flip, Owned& out) {
    out.r.width = w;
    out.r.height = h;
    out.r.bytesPerPixel = src->bytesPerPixel;
    out.r.pixels = kvAllocZeroed("???", 99999, static_cast<size_t>(w) * h * src->bytesPerPixel, "", 0, "", 0);
    if (!out.r.pixels) return false;
    return kvScaleFBuf(src->bytesPerPixel == 4, flip, const_cast<RamStruct*>(src), &out.r) != 0;
}

// The 8-bit picture of the texture: the image itself when it already is one of the right
// size, else scaled to the nearer power of two, quantised and dithered.
bool To8Bit(const RamStruct* image, int32_t maxW, int32_t maxH, bool flip, Owned& pixels8, uint32_t* table,
            RamStruct& out) {
    const int32_t w = image->width, h = image->height;
    if (image->bytesPerPixel == 1 && PowerOfTwo(w) && PowerOfTwo(h) && w <= maxW && h <= maxH) {
        out = *image;
        return image->colours && image->colourCount >= 1;
    }
    Owned full, scaled;
    if (!Expand(image, image->bytesPerPixel == 1 && flip, false, full)) return false;
    const int32_t tw = 1 << TargetExp(w, maxW, 10), th = 1 << TargetExp(h, maxH, 10);
    if (!Scaled(&full.r, tw, th, flip, scaled)) return false;
    const int n = kvQuantizeColours(&scaled.r, table, 256);
    if (n <= 0) return false;
    pixels8.r.pixels = kvAllocZeroed("???", 99999, static_cast<size_t>(tw) * th, "", 0, "", 0);
    if (!pixels8.r.pixels) return false;
    out = RamStruct{};
    out.pixels = pixels8.r.pixels;
    out.width = tw;
    out.height = th;
    out.bytesPerPixel = 1;
    out.colourCount = n;
    out.colours = table;
    return kvDitherToPalette(&scaled.r, &out, 0) == 1;
}

// The 32-bit chain of a picture of 2 or 4 bytes a pixel, appended to the block (which moves).
kvTexPixelBlock* AppendChain(kvTexPixelBlock* b, size_t blockBytes, const RamStruct* image, int32_t maxW,
                             int32_t maxH, bool withLevels, bool flip) {
    Owned full;
    if (!Expand(image, flip, true, full)) return nullptr;
    const int32_t ew = TargetExp(image->width, maxW, 30), eh = TargetExp(image->height, maxH, 30);
    const int32_t levels = withLevels ? std::min(ew, eh) : 0;
    const size_t table = Pad4(offsetof(kvTexChain, level) + sizeof(kvTexChainLevel) * (levels + 1));
    size_t pixels = 0;
    for (int32_t i = 0; i <= levels; ++i) pixels += (size_t{4} << (ew - i)) << (eh - i);
    const size_t at = (blockBytes + 7) & ~size_t{7};
    auto* grown = static_cast<uint8_t*>(std::realloc(b, at + table + pixels));
    if (!grown) return nullptr;
    auto* nb = reinterpret_cast<kvTexPixelBlock*>(grown);
    // The level pointers are rebased by the caller; the chain is set up here.
    auto* chain = reinterpret_cast<kvTexChain*>(grown + at);
    chain->levels = levels;
    chain->log2Width = ew;
    chain->log2Height = eh;
    uint32_t* px = reinterpret_cast<uint32_t*>(grown + at + table);
    for (int32_t i = 0; i <= levels; ++i) {
        chain->level[i] = {px, levels ? static_cast<float>(size_t{1} << (16 + ew - i)) : 1.0f};
        px += (size_t{1} << (ew - i)) << (eh - i);
    }
    nb->chain = chain;
    RamStruct level0{};
    level0.pixels = chain->level[0].pixels;
    level0.width = 1 << ew;
    level0.height = 1 << eh;
    level0.bytesPerPixel = 4;
    kvScaleFBuf(1, 0, &full.r, &level0);
    for (int32_t i = 1; i <= levels; ++i) {
        RamStruct from = level0, to{};
        from.pixels = chain->level[i - 1].pixels;
        from.width = 1 << (ew - i + 1);
        from.height = 1 << (eh - i + 1);
        to.pixels = chain->level[i].pixels;
        to.width = 1 << (ew - i);
        to.height = 1 << (eh - i);
        to.bytesPerPixel = 4;
        kvScaleFBuf(1, 0, &from, &to);
    }
    return nb;
}
}  // namespace kvtexconv

OVVISU_API int RamStructToTex(const RamStruct* image, int32_t maxWidth, int32_t maxHeight, int32_t withLevels,
                              int32_t flipRows, kvtextyp* tex, uint32_t* sizeOut) {
    if (sizeOut) *sizeOut = 0;
    if (!image || !tex || !image->pixels || image->width <= 0 || image->height <= 0 || maxWidth < 1 ||
        maxHeight < 1)
        return 0;
    if (image->bytesPerPixel != 1 && image->bytesPerPixel != 2 && image->bytesPerPixel != 4) return 0;
    auto* t = reinterpret_cast<kvtexrectyp*>(tex);
    kvForgetTexInHardware(t->block);
    std::free(t->block);
    t->block = nullptr;
    kvtexconv::Owned pixels8;
    uint32_t quantised[256] = {};
    RamStruct pic{};
    if (!kvtexconv::To8Bit(image, maxWidth, maxHeight, flipRows != 0, pixels8, quantised, pic)) return 0;
    const int32_t w = pic.width, h = pic.height;
    const uint32_t tableCount = static_cast<uint32_t>(std::min(pic.colourCount, 256));
    const auto* px = static_cast<const uint8_t*>(pic.pixels);
    // Mean colour over the used palette entries; one entry alone makes a plain colour.
    std::vector<uint32_t> uses(256, 0);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) ++uses[px[i]];
    double sum[3] = {0, 0, 0};
    int used = 0;
    for (uint32_t i = 0; i < 256; ++i) {
        if (!uses[i]) continue;
        ++used;
        const uint32_t c = i < tableCount ? pic.colours[i] : 0;
        for (int k = 0; k < 3; ++k) sum[k] += static_cast<double>(uses[i]) * (c >> (16 - 8 * k) & 0xFF);
    }
    for (int k = 0; k < 3; ++k) t->head.colour[k] = static_cast<float>(sum[k] / (static_cast<double>(w) * h * 255.0));
    if (used == 1) return 1;
    const int32_t lw = Log2(w), lh = Log2(h);
    const int32_t levels = withLevels ? std::min(lw, lh) : 0;
    const uint32_t count = withLevels ? tableCount : 256;
    kvTexPixelBlock* b = NewBlockTexture(lw, lh, levels, count, withLevels ? 3.0f : 1.0f);
    if (!b) return 0;
    int32_t transparent = -1;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t c = i < tableCount ? pic.colours[i] & 0xFFFFFF : 0;
        b->level[0].palette[i] = c | Grey(c) << 24;
        if (transparent < 0 && i < tableCount && pic.colours[i] == 0) transparent = static_cast<int32_t>(i);
    }
    std::memcpy(b->level[0].texels, px, static_cast<size_t>(w) * h);
    for (int32_t i = 0; i < levels; ++i) HalveLevel(b, i, transparent);
    if (image->bytesPerPixel != 1) {
        kvTexPixelBlock* withChain = kvtexconv::AppendChain(b, BlockAllocBytes(lw, lh, levels, count), image,
                                                            maxWidth, maxHeight, withLevels != 0, flipRows != 0);
        if (!withChain) {
            std::free(b);
            return 0;
        }
        b = withChain;
        RebaseBlock(b);
    }
    t->block = b;
    if (sizeOut) *sizeOut = b->size;
    return 1;
}

OVVISU_API int TexToRamStruct(kvtextyp* tex, RamStruct** out) {
    if (!tex || !out) return 0;
    *out = kvNew<RamStruct>();
    if (!*out) return 0;
    const kvTexPixelBlock* b = kvTexBlock(tex);
    if (!b || b->tag != kvTexBlockTag) return 0;
    RamStruct* r = *out;
    r->width = 1 << b->log2Width;
    r->height = 1 << b->log2Height;
    r->bytesPerPixel = 1;
    r->pixels = b->level[0].texels;
    r->colours = b->level[0].palette;
    r->colourCount = static_cast<int32_t>(b->level[0].paletteCount);
    return 1;
}

OVVISU_API int DelTexToRamStruct(RamStruct** image) {
    if (!image || !*image) return 0;
    std::free(*image);
    *image = nullptr;
    return 1;
}

OVVISU_API int GetTexInfo(kvtextyp* tex, float* colourOut, uint32_t* sizeOut, char** fileNameOut) {
    if (colourOut) std::fill(colourOut, colourOut + 3, 0.0f);
    if (sizeOut) *sizeOut = 0;
    if (fileNameOut) *fileNameOut = nullptr;
    if (!tex) return 0;
    const auto* t = reinterpret_cast<const kvtexrectyp*>(tex);
    if (colourOut) std::copy(t->head.colour, t->head.colour + 3, colourOut);
    if (fileNameOut) *fileNameOut = t->fileName;
    if (!t->block) return 0;
    if (sizeOut) *sizeOut = t->block->size;
    return 1;
}

OVVISU_API int kvDimmTex(kvtextyp* tex, float red, float green, float blue) {
    if (!tex) return 1;
    auto* t = reinterpret_cast<kvtexrectyp*>(tex);
    kvForgetTexInHardware(t->block);
    const float f[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) t->head.colour[c] *= f[c];
    kvTexPixelBlock* b = t->block;
    if (!b) return 1;
    uint32_t* pal = b->level[0].palette;
    for (uint32_t i = 0; i < b->level[0].paletteCount; ++i) {
        uint32_t c = pal[i] & 0xFF000000u;  // the grey byte stays
        for (int k = 0; k < 3; ++k) {
            const float v = static_cast<float>(pal[i] >> (16 - 8 * k) & 0xFF) * f[k];
            c |= static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)) << (16 - 8 * k);
        }
        pal[i] = c;
    }
    return 1;
}
