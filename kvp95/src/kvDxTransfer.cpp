// Copies between engine frame+depth buffers (rows bottom-up) and the DirectX render target
// and depth surface (rows top-down), converting pixel formats and depth where asked.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "kvdxint.h"
#include "kvpicture.h"

namespace kvdxtransfer {

struct Format {
    DWORD bits = 0;
    int shift[3] = {}, width[3] = {};
    bool is555 = false;
};

bool ReadFormat(IDirectDrawSurface7* s, Format& f) {
    DDPIXELFORMAT pf;
    std::memset(&pf, 0, sizeof pf);
    pf.dwSize = sizeof pf;
    if (FAILED(s->GetPixelFormat(&pf))) return false;
    f.bits = pf.dwRGBBitCount;
    const DWORD masks[3] = {pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask};
    for (int c = 0; c < 3; ++c) {
        DWORD m = masks[c];
        while (m && !(m & 1)) { m >>= 1; ++f.shift[c]; }
        while (m & 1) { m >>= 1; ++f.width[c]; }
    }
    f.is555 = f.width[0] == 5 && f.width[1] == 5 && f.width[2] == 5;
    return true;
}

bool Lock(IDirectDrawSurface7* s, DDSURFACEDESC2& d, DWORD how) {
    std::memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    return SUCCEEDED(s->Lock(nullptr, &d, how | DDLOCK_WAIT, nullptr));
}

// The engine pixel at i as 0x00RRGGBB.
uint32_t EngineRgb(const uint8_t* row, int32_t bytes, int32_t i) {
    if (bytes == 4) {
        uint32_t v;
        std::memcpy(&v, row + 4 * i, 4);
        return v & 0xFFFFFF;
    }
    if (bytes == 3) return uint32_t{row[3 * i]} << 16 | uint32_t{row[3 * i + 1]} << 8 | row[3 * i + 2];
    uint16_t p;
    std::memcpy(&p, row + 2 * i, 2);
    return ((p >> 10) & 31u) << 19 | ((p >> 5) & 31u) << 11 | (p & 31u) << 3;
}

void PutEngine(uint8_t* row, int32_t bytes, int32_t i, uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    if (bytes == 4) {
        std::memcpy(row + 4 * i, &rgb, 4);
    } else if (bytes == 3) {
        row[3 * i] = static_cast<uint8_t>(r);
        row[3 * i + 1] = static_cast<uint8_t>(g);
        row[3 * i + 2] = static_cast<uint8_t>(b);
    } else {
        const uint16_t p = static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        std::memcpy(row + 2 * i, &p, 2);
    }
}

uint32_t TargetRgb(const uint8_t* row, const Format& f, int32_t i) {
    if (f.bits == 32) {
        uint32_t v;
        std::memcpy(&v, row + 4 * i, 4);
        return v & 0xFFFFFF;
    }
    uint16_t p;
    std::memcpy(&p, row + 2 * i, 2);
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const uint32_t v = (p >> f.shift[c]) & ((1u << f.width[c]) - 1);
        out |= (v << (8 - f.width[c])) << (16 - 8 * c);
    }
    return out;
}

void PutTarget(uint8_t* row, const Format& f, int32_t i, uint32_t rgb) {
    if (f.bits == 32) {
        std::memcpy(row + 4 * i, &rgb, 4);
        return;
    }
    uint32_t p = 0;
    for (int c = 0; c < 3; ++c) {
        const uint32_t v = (rgb >> (16 - 8 * c)) & 255;
        p |= (v >> (8 - f.width[c])) << f.shift[c];
    }
    const uint16_t v = static_cast<uint16_t>(p);
    std::memcpy(row + 2 * i, &v, 2);
}

bool Usable(const kvdxHook* h) { return kvUseDirectX && h && h->dd && h->target && h->primary; }

// Depth: 16-bit copied; a 32-bit surface holds the engine value in its upper half. The
// converted form is that of the hardware board: 0x8000 - depth.
void DepthTo(uint8_t* row, DWORD bits, int32_t i, int16_t z, bool convert) {
    if (bits == 16) {
        const uint16_t v = convert ? static_cast<uint16_t>(0x8000 - static_cast<uint16_t>(z)) : static_cast<uint16_t>(z);
        std::memcpy(row + 2 * i, &v, 2);
    } else {
        const uint32_t v = convert ? 0u : static_cast<uint32_t>(static_cast<uint16_t>(z)) << 16;
        std::memcpy(row + 4 * i, &v, 4);
    }
}

int16_t DepthFrom(const uint8_t* row, DWORD bits, int32_t i, bool convert) {
    if (bits == 16) {
        uint16_t v;
        std::memcpy(&v, row + 2 * i, 2);
        return static_cast<int16_t>(convert ? static_cast<uint16_t>(0x8000 - v) : v);
    }
    uint32_t v;
    std::memcpy(&v, row + 4 * i, 4);
    return static_cast<int16_t>(v >> 16);
}

}  // namespace kvdxtransfer

OVVISU_API int dxBitBltFZtoDirectX(const RamStruct* buf, int32_t convert, int32_t xOffset, int32_t yOffset,
                                   const recttyp* rect) {
    using namespace kvdxtransfer;
    kvdxHook* h = kvdxCurrent();
    if (!Usable(h) || !rect || !buf || !buf->pixels) return 0;
    if (rect->w <= 0 || rect->h <= 0) return 1;
    if (buf->bytesPerPixel < 2) return 1;  // 8-bit buffers are not copied
    const int32_t bx = std::max(0, rect->x + xOffset), by = std::max(0, rect->y + yOffset);
    const int32_t w = std::min({rect->w, buf->width - bx, h->width - rect->x});
    const int32_t hgt = std::min({rect->h, buf->height - by, h->height - rect->y});
    if (w < 0 || hgt < 0 || rect->x < 0 || rect->y < 0) return 1;
    Format f;
    if (!ReadFormat(h->target, f)) return 0;
    DDSURFACEDESC2 d;
    if (!Lock(h->target, d, DDLOCK_WRITEONLY)) return 0;
    const int32_t tb = static_cast<int32_t>(f.bits / 8);
    for (int32_t i = 0; i < hgt; ++i) {
        const auto* src = static_cast<const uint8_t*>(buf->pixels) +
                          (static_cast<size_t>(by + i) * buf->width + bx) * buf->bytesPerPixel;
        const int32_t trow = h->height - 1 - (by + i - yOffset);
        if (trow < 0 || trow >= h->height) continue;
        auto* dst = static_cast<uint8_t*>(d.lpSurface) + static_cast<size_t>(trow) * d.lPitch +
                    static_cast<size_t>(bx - xOffset) * tb;
        if (!convert) {
            std::memcpy(dst, src, static_cast<size_t>(w) * std::min(tb, buf->bytesPerPixel));
            continue;
        }
        for (int32_t x = 0; x < w; ++x) PutTarget(dst, f, x, EngineRgb(src, buf->bytesPerPixel, x));
    }
    if (FAILED(h->target->Unlock(nullptr))) return 0;
    if (!h->depth || !buf->zValues) return 1;
    DDPIXELFORMAT zf;
    std::memset(&zf, 0, sizeof zf);
    zf.dwSize = sizeof zf;
    if (FAILED(h->depth->GetPixelFormat(&zf)) || !Lock(h->depth, d, DDLOCK_WRITEONLY)) return 0;
    const DWORD zbits = zf.dwZBufferBitDepth;
    for (int32_t i = 0; i < hgt; ++i) {
        const int16_t* src = buf->zValues + static_cast<size_t>(by + i) * buf->width + bx;
        const int32_t trow = h->height - 1 - (by + i - yOffset);
        if (trow < 0 || trow >= h->height) continue;
        auto* dst = static_cast<uint8_t*>(d.lpSurface) + static_cast<size_t>(trow) * d.lPitch +
                    static_cast<size_t>(bx - xOffset) * (zbits / 8);
        for (int32_t x = 0; x < w; ++x) DepthTo(dst, zbits, x, src[x], convert != 0);
    }
    return SUCCEEDED(h->depth->Unlock(nullptr)) ? 1 : 0;
}

OVVISU_API int dxBitBltFZfromDirectX(RamStruct* buf, int32_t convert, int32_t xOffset, int32_t yOffset,
                                     recttyp* rect) {
    using namespace kvdxtransfer;
    kvdxHook* h = kvdxCurrent();
    if (!Usable(h) || !buf || !buf->pixels) return 0;
    recttyp r = rect ? *rect : recttyp{0, 0, buf->width, buf->height};
    if (r.x < 0) r.x = 0;
    if (r.y < 0) r.y = 0;
    r.w = std::min(r.w, buf->width - r.x);
    r.h = std::min(r.h, buf->height - r.y);
    if (rect) *rect = r;
    if (r.w <= 0 || r.h <= 0) return 1;
    if (r.x + xOffset < 0 || r.y + yOffset < 0 || r.x + xOffset + r.w > h->width || r.y + yOffset + r.h > h->height)
        return 0;
    Format f;
    if (!ReadFormat(h->target, f)) return 0;
    DDSURFACEDESC2 d;
    if (!Lock(h->target, d, DDLOCK_READONLY)) return 0;
    const int32_t tb = static_cast<int32_t>(f.bits / 8);
    for (int32_t i = 0; i < r.h; ++i) {
        const int32_t trow = h->height - 1 - (r.y + i + yOffset);
        const auto* src = static_cast<const uint8_t*>(d.lpSurface) + static_cast<size_t>(trow) * d.lPitch +
                          static_cast<size_t>(r.x + xOffset) * tb;
        auto* dst = static_cast<uint8_t*>(buf->pixels) +
                    (static_cast<size_t>(r.y + i) * buf->width + r.x) * buf->bytesPerPixel;
        if (!convert) {
            std::memcpy(dst, src, static_cast<size_t>(r.w) * std::min(tb, buf->bytesPerPixel));
            continue;
        }
        for (int32_t x = 0; x < r.w; ++x) PutEngine(dst, buf->bytesPerPixel, x, TargetRgb(src, f, x));
    }
    if (FAILED(h->target->Unlock(nullptr))) return 0;
    if (!h->depth || !buf->zValues) return 1;
    DDPIXELFORMAT zf;
    std::memset(&zf, 0, sizeof zf);
    zf.dwSize = sizeof zf;
    if (FAILED(h->depth->GetPixelFormat(&zf)) || !Lock(h->depth, d, DDLOCK_READONLY)) return 0;
    const DWORD zbits = zf.dwZBufferBitDepth;
    for (int32_t i = 0; i < r.h; ++i) {
        const int32_t trow = h->height - 1 - (r.y + i + yOffset);
        const auto* src = static_cast<const uint8_t*>(d.lpSurface) + static_cast<size_t>(trow) * d.lPitch +
                          static_cast<size_t>(r.x + xOffset) * (zbits / 8);
        int16_t* dst = buf->zValues + static_cast<size_t>(r.y + i) * buf->width + r.x;
        for (int32_t x = 0; x < r.w; ++x) dst[x] = DepthFrom(src, zbits, x, convert != 0 && zbits == 16);
    }
    return SUCCEEDED(h->depth->Unlock(nullptr)) ? 1 : 0;
}

OVVISU_API int kvdxDoFilter() {
    using namespace kvdxtransfer;
    kvdxHook* h = kvdxCurrent();
    if (!kvUseDirectX || !h || !h->dd || !h->target) return 0;
    if (h->inScene) return 1;
    Format f;
    if (!ReadFormat(h->target, f)) return 0;
    int format = 0;
    if (f.bits == 32) format = 32;
    else if (f.bits == 16 && f.is555) format = 555;
    else if (f.bits == 16 && f.width[0] == 5 && f.width[1] == 6 && f.width[2] == 5) format = 565;
    if (!format) return 0;
    DDSURFACEDESC2 d;
    if (!Lock(h->target, d, 0)) return 0;
    kvEdgeFilter(d.lpSurface, h->width, h->height, static_cast<int32_t>(d.lPitch / static_cast<LONG>(f.bits / 8)),
                 format);
    h->target->Unlock(nullptr);
    return 1;
}
