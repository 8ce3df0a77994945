// Blits of finished buffers to devices, copies between buffers, moves inside one buffer and
// the row reversal.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvpicture.h"
#include "kvquant.h"

namespace kvblit {
struct SharedHeader {
    BITMAPINFOHEADER h;
    RGBQUAD colours[256];
};
static_assert(sizeof(SharedHeader) == 1064);
SharedHeader g_dib{{sizeof(BITMAPINFOHEADER), 0, 0, 1, 8, BI_RGB, 0, 0, 0, 0, 0}, {}};

bool g_altDefined = false;
void* g_altHandle = nullptr;
kvAltDrawFn g_altDraw = nullptr;

// Scratch memory for the converted pixels; kept between blits, grown when needed.
uint8_t* g_scratch = nullptr;
size_t g_scratchBytes = 0;

uint8_t* Scratch(size_t bytes) {
    if (bytes > g_scratchBytes) {
        auto* grown = static_cast<uint8_t*>(std::realloc(g_scratch, bytes));
        if (!grown) return nullptr;
        g_scratch = grown;
        g_scratchBytes = bytes;
    }
    return g_scratch;
}

uint8_t Widen5(uint32_t v) { return static_cast<uint8_t>(v << 3 | v >> 2); }

void SetHeader(int32_t w, int32_t h, int bits) {
    g_dib.h.biWidth = w;
    g_dib.h.biHeight = h;
    g_dib.h.biBitCount = static_cast<WORD>(bits);
}

void SetColours(const uint32_t* table, int32_t count) {
    for (int32_t i = 0; i < count && i < 256; ++i)
        g_dib.colours[i] = {static_cast<BYTE>(table[i]), static_cast<BYTE>(table[i] >> 8),
                            static_cast<BYTE>(table[i] >> 16), 1};
}

// The buffer as 24-bit DIB rows (rows padded to 4 bytes) in out.
void To24(const RamStruct* b, uint8_t* out) {
    const size_t row = (static_cast<size_t>(b->width) * 3 + 3) & ~size_t{3};
    for (int32_t y = 0; y < b->height; ++y) {
        uint8_t* o = out + row * y;
        if (b->bytesPerPixel == 4) {
            const auto* p = static_cast<const uint32_t*>(b->pixels) + static_cast<size_t>(y) * b->width;
            for (int32_t x = 0; x < b->width; ++x) {
                o[3 * x] = static_cast<uint8_t>(p[x]);
                o[3 * x + 1] = static_cast<uint8_t>(p[x] >> 8);
                o[3 * x + 2] = static_cast<uint8_t>(p[x] >> 16);
            }
        } else {
            const auto* p = static_cast<const uint16_t*>(b->pixels) + static_cast<size_t>(y) * b->width;
            for (int32_t x = 0; x < b->width; ++x) {
                o[3 * x] = Widen5(p[x] & 0x1F);
                o[3 * x + 1] = Widen5(p[x] >> 5 & 0x1F);
                o[3 * x + 2] = Widen5(p[x] >> 10 & 0x1F);
            }
        }
    }
}

// The buffer dithered onto the palette as 8-bit indices in out (rows padded to 4 bytes).
bool To8(const RamStruct* b, int32_t count, const uint32_t* palette, uint8_t* out) {
    RamStruct dst{};
    dst.pixels = out;
    dst.width = b->width;
    dst.height = b->height;
    dst.bytesPerPixel = 1;
    dst.colourCount = count;
    dst.colours = const_cast<uint32_t*>(palette);
    return kvDitherToPalette(b, &dst, 3) == 1;
}

size_t Row8(const RamStruct* b) { return (static_cast<size_t>(b->width) + 3) & ~size_t{3}; }
size_t Row24(const RamStruct* b) { return (static_cast<size_t>(b->width) * 3 + 3) & ~size_t{3}; }

bool Copyable(const RamStruct* s, const RamStruct* d) {
    return s && d && s->pixels && d->pixels && s->width == d->width && s->height == d->height &&
           s->bytesPerPixel == d->bytesPerPixel && (s->bytesPerPixel == 2 || s->bytesPerPixel == 4);
}

int Copy(RamStruct* s, RamStruct* d, recttyp* rect, bool withZ) {
    if (kvUseGlide || kvUseDirectX) return 1;
    if (!Copyable(s, d)) return 1;
    withZ = withZ && s->zValues && d->zValues;
    const size_t bpp = static_cast<size_t>(s->bytesPerPixel);
    if (!rect) {
        const size_t n = static_cast<size_t>(s->width) * s->height;
        std::memcpy(d->pixels, s->pixels, n * bpp);
        if (withZ) std::memcpy(d->zValues, s->zValues, n * 2);
        return 1;
    }
    if (!kvClipRectToBuffer(s, rect)) return 1;
    for (int32_t r = 0; r < rect->h; ++r) {
        const size_t at = static_cast<size_t>(rect->y + r) * s->width + rect->x;
        std::memcpy(static_cast<uint8_t*>(d->pixels) + at * bpp, static_cast<const uint8_t*>(s->pixels) + at * bpp,
                    rect->w * bpp);
        if (withZ) std::memcpy(d->zValues + at, s->zValues + at, rect->w * 2);
    }
    return 1;
}

int Move(RamStruct* b, const recttyp* src, int32_t dx, int32_t dy, bool withZ) {
    if (!b || !b->pixels || !src || (b->bytesPerPixel != 2 && b->bytesPerPixel != 4)) return 1;
    if (src->w < 0 || src->h < 0) return 1;
    int32_t x = std::max(src->x, 0), y = std::max(src->y, 0);
    int32_t w = std::min(src->w, b->width - x), h = std::min(src->h, b->height - y);
    if (static_cast<uint32_t>(dx) > static_cast<uint32_t>(b->width) ||
        static_cast<uint32_t>(dy) > static_cast<uint32_t>(b->height))
        return 1;
    h = std::min(h, b->height - dy);
    w = std::min(w, b->width - dx);
    if (w <= 0 || h <= 0) return 1;
    const size_t bpp = static_cast<size_t>(b->bytesPerPixel), pitch = static_cast<size_t>(b->width);
    const size_t from = static_cast<size_t>(y) * pitch + x, to = static_cast<size_t>(dy) * pitch + dx;
    const bool forward = to < from;
    withZ = withZ && b->zValues;
    for (int32_t i = 0; i < h; ++i) {
        const int32_t r = forward ? i : h - 1 - i;
        auto* p = static_cast<uint8_t*>(b->pixels);
        std::memmove(p + (to + r * pitch) * bpp, p + (from + r * pitch) * bpp, w * bpp);
        if (withZ) std::memmove(b->zValues + to + r * pitch, b->zValues + from + r * pitch, w * 2);
    }
    return 1;
}
}  // namespace kvblit

const BITMAPINFO* kvSharedDibHeader() { return reinterpret_cast<const BITMAPINFO*>(&kvblit::g_dib); }

OVVISU_API int kvDefineAltBitBlt(const kvAltBitBltRec* rec) {
    if (!rec || !rec->handle || !rec->draw) return 0;
    kvblit::g_altHandle = rec->handle;
    kvblit::g_altDraw = rec->draw;
    kvblit::g_altDefined = true;
    return 1;
}

OVVISU_API int kvDelAltBitBlt() {
    kvblit::g_altDefined = false;
    return 1;
}

OVVISU_API int kvBitBltDC(HDC dc, int32_t mode, int32_t paletteCount, const uint32_t* palette, RamStruct* buffer,
                          const recttyp* sourceRect, int32_t originX, int32_t originY, int32_t destHeight,
                          int32_t zoom) {
    using namespace kvblit;
    if (!buffer || !buffer->pixels) return 0;
    recttyp r = sourceRect ? *sourceRect : recttyp{0, 0, buffer->width, buffer->height};
    if (r.w == 0 || r.h == 0) return 1;
    r.x = std::max(r.x, 0);
    r.y = std::max(r.y, 0);
    if (r.x >= buffer->width || r.y >= buffer->height) return 1;
    r.w = std::min(r.w, buffer->width - r.x);
    r.h = std::min(r.h, buffer->height - r.y);
    if (g_altDefined && (mode == 0 || mode == 2 || mode == 4)) {
        SetHeader(buffer->width, buffer->height, 8 * buffer->bytesPerPixel);
        if (buffer->bytesPerPixel == 1 && buffer->colours) {
            SetColours(buffer->colours, buffer->colourCount);
            g_dib.h.biClrUsed = g_dib.h.biClrImportant = static_cast<DWORD>(std::min(buffer->colourCount, 256));
        }
        const int32_t x0 = r.x & ~3, w0 = (r.w + (r.x & 3) + 3) & ~3;
        const int32_t y0 = r.y & ~1, h0 = (r.h + (r.y & 1) + 1) & ~1;
        const BOOL ok = g_altDraw(g_altHandle, dc, (x0 - originX) * zoom, destHeight - (y0 - originY + h0) * zoom,
                                  w0 * zoom, h0 * zoom, &g_dib.h, buffer->pixels, x0, buffer->height - y0 - h0, w0,
                                  h0, 0);
        return ok ? 1 : 0;
    }
    if (mode != 1 && mode != 3) return 0;
    if (sourceRect) return 0;
    if (buffer->bytesPerPixel != 2 && buffer->bytesPerPixel != 4) return 0;
    uint8_t* bits = nullptr;
    if (mode == 1) {
        if (paletteCount == 0 || !palette) return 0;
        SetHeader(r.w, r.h, 8);
        SetColours(palette, paletteCount);
        bits = Scratch(Row8(buffer) * buffer->height);
        if (!bits || !To8(buffer, paletteCount, palette, bits)) return 0;
    } else {
        SetHeader(r.w, r.h, 24);
        bits = Scratch(Row24(buffer) * buffer->height);
        if (!bits) return 0;
        To24(buffer, bits);
    }
    StretchDIBits(dc, (r.x - originX) * zoom, destHeight - (r.h + r.y - originY) * zoom, zoom * r.w, zoom * r.h,
                  r.x, buffer->height - r.h - r.y, r.w, r.h, bits, reinterpret_cast<BITMAPINFO*>(&g_dib),
                  DIB_RGB_COLORS, SRCCOPY);
    return 1;
}

OVVISU_API int kvBitBltDCS(HDC dc, int32_t mode, int32_t paletteCount, const uint32_t* palette, RamStruct* buffer,
                           kvshapetyp* shape, int32_t originX, int32_t originY, int32_t destHeight, int32_t zoom) {
    return kvForEachShapeRect(shape, [&](recttyp* r) {
        return kvBitBltDC(dc, mode, paletteCount, palette, buffer, r, originX, originY, destHeight, zoom);
    });
}

OVVISU_API int kvBitBltF(RamStruct* s, RamStruct* d, recttyp* rect) { return kvblit::Copy(s, d, rect, false); }
OVVISU_API int kvBitBltFZ(RamStruct* s, RamStruct* d, recttyp* rect) { return kvblit::Copy(s, d, rect, true); }

OVVISU_API int kvBitBltFS(RamStruct* s, RamStruct* d, kvshapetyp* shape) {
    return kvForEachShapeRect(shape, [&](recttyp* r) { return kvBitBltF(s, d, r); });
}

OVVISU_API int kvBitBltFZS(RamStruct* s, RamStruct* d, kvshapetyp* shape) {
    return kvForEachShapeRect(shape, [&](recttyp* r) { return kvBitBltFZ(s, d, r); });
}

OVVISU_API int kvMoveF(RamStruct* b, const recttyp* src, int32_t dx, int32_t dy) {
    return kvblit::Move(b, src, dx, dy, false);
}

OVVISU_API int kvMoveFZ(RamStruct* b, const recttyp* src, int32_t dx, int32_t dy) {
    return kvblit::Move(b, src, dx, dy, true);
}

OVVISU_API int kvFlipFBufferV(RamStruct* b) {
    if (!b || !b->pixels) return 0;
    if (b->bytesPerPixel != 1 && b->bytesPerPixel != 2 && b->bytesPerPixel != 4) return 1;
    const size_t row = static_cast<size_t>(b->width) * b->bytesPerPixel;
    uint8_t* tmp = static_cast<uint8_t*>(std::malloc(row ? row : 1));
    if (!tmp) return 0;
    auto* p = static_cast<uint8_t*>(b->pixels);
    for (int32_t i = 0; i < b->height / 2; ++i) {
        uint8_t* a = p + row * i;
        uint8_t* c = p + row * (b->height - 1 - i);
        std::memcpy(tmp, a, row);
        std::memcpy(a, c, row);
        std::memcpy(c, tmp, row);
    }
    std::free(tmp);
    return 1;
}

OVVISU_API int kvMakeWin16DIB(RamStruct* buffer, int32_t mode, int32_t paletteCount, const uint32_t* palette,
                              void* headerOut, void** pixelsOut) {
    using namespace kvblit;
    if (!buffer || !buffer->pixels || (buffer->bytesPerPixel != 2 && buffer->bytesPerPixel != 4)) return 0;
    uint8_t* bits = nullptr;
    size_t bytes = 0;
    if (mode == 1) {
        if (paletteCount == 0 || !palette) return 0;
        SetHeader(buffer->width, buffer->height, 8);
        SetColours(palette, paletteCount);
        bytes = Row8(buffer) * buffer->height;
        bits = Scratch(bytes);
        if (!bits || !To8(buffer, paletteCount, palette, bits)) return 0;
    } else if (mode == 3) {
        SetHeader(buffer->width, buffer->height, 24);
        bytes = Row24(buffer) * buffer->height;
        bits = Scratch(bytes);
        if (!bits) return 0;
        To24(buffer, bits);
    } else {
        return 0;
    }
    // The host draws the buffer's own memory, so the converted rows go back into it; a 2-byte
    // buffer without depth has no room for 24-bit rows.
    const size_t room = static_cast<size_t>(buffer->width) * buffer->height *
                        (buffer->bytesPerPixel + (buffer->zValues ? 2 : 0));
    if (bytes > room) return 0;
    std::memcpy(buffer->pixels, bits, bytes);
    if (headerOut) std::memcpy(headerOut, &g_dib, sizeof g_dib);
    if (pixelsOut) *pixelsOut = buffer->pixels;
    return 1;
}
