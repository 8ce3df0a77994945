// Frame-buffer transfers with the Glide board: a frame + depth buffer copied into the board's
// colour (5-6-5) and depth buffers through the linear frame buffer, and read back.
#include <windows.h>

#include "kvbackend.h"
#include "kvdirectx.h"
#include "kvglide.h"
#include "kvglideint.h"
#include "kvpicture.h"

namespace kvglidexfer {
constexpr int32_t kReadOnly = 0, kWriteOnly = 1, kFront = 0, kBack = 1, kAux = 2, kAnyMode = 0xFF;

bool Lock(int32_t type, int32_t buffer, kvGrLfbInfo* info) {
    *info = kvGrLfbInfo{};
    info->size = sizeof(kvGrLfbInfo);
    return kvGlideFn<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, kvGrLfbInfo*)>(kvGl_grLfbLock)(
               type, buffer, kAnyMode, 0, 0, info) != 0;
}
void Unlock(int32_t type, int32_t buffer) { kvGlideFn<int32_t (*)(int32_t, int32_t)>(kvGl_grLfbUnlock)(type, buffer); }
void ZBufferMode() { kvGlideFn<void (*)(int32_t)>(kvGl_grDepthBufferMode)(1); }

uint16_t Pack565(uint32_t c) {
    return static_cast<uint16_t>((c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 | (c >> 3 & 0x1F));
}
uint16_t From555(uint16_t p) { return static_cast<uint16_t>((p & 0x7FE0) << 1 | (p & 0x1F)); }
uint16_t To555(uint16_t p) { return static_cast<uint16_t>((p >> 1 & 0x7FE0) | (p & 0x1F)); }
uint32_t Widen565(uint16_t p) {
    return static_cast<uint32_t>(p >> 11 & 0x1F) << 19 | static_cast<uint32_t>(p >> 5 & 0x3F) << 10 |
           static_cast<uint32_t>(p & 0x1F) << 3;
}
}  // namespace kvglidexfer

OVVISU_API int kvBitBltFZtoVooDooEx(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                    int32_t yOffset, const recttyp* rect, int32_t) {
    using namespace kvglidexfer;
    if (kvUseDirectX) return dxBitBltFZtoDirectX(buffer, convert, xOffset, yOffset, rect);
    if (!kvGlideInitialised() || !buffer || !buffer->pixels || !buffer->zValues) return 0;
    ZBufferMode();
    if (!rect) return 0;
    if (rect->w == 0 || rect->h == 0) return 1;
    const int32_t bx = rect->x + xOffset > 0 ? rect->x + xOffset : 0, by = rect->y + yOffset > 0 ? rect->y + yOffset : 0;
    int32_t w = rect->w, h = rect->h;
    if (bx + w > buffer->width) w = buffer->width - bx;
    if (by + h > buffer->height) h = buffer->height - by;
    if (w < 0 || h < 0) return 1;
    const int32_t rows = kvGlideFlipRows(), target = backBuffer ? kBack : kFront;
    kvGrLfbInfo info;
    if (!Lock(kWriteOnly, target, &info)) return 0;
    const size_t pitch = info.strideInBytes / 2;
    for (int32_t i = 0; i < h; ++i) {
        const size_t src = static_cast<size_t>(by + i) * buffer->width + bx;
        uint16_t* out = static_cast<uint16_t*>(info.lfbPtr) + static_cast<size_t>(rows - 1 - (by + i - yOffset)) * pitch +
                        (bx - xOffset);
        for (int32_t x = 0; x < w; ++x) {
            if (convert && buffer->bytesPerPixel == 4) out[x] = Pack565(static_cast<const uint32_t*>(buffer->pixels)[src + x]);
            else if (convert) out[x] = From555(static_cast<const uint16_t*>(buffer->pixels)[src + x]);
            else out[x] = static_cast<const uint16_t*>(buffer->pixels)[src + x];
        }
    }
    Unlock(kWriteOnly, target);
    if (!Lock(kWriteOnly, kAux, &info)) return 0;
    for (int32_t i = 0; i < h; ++i) {
        const size_t src = static_cast<size_t>(by + i) * buffer->width + bx;
        uint16_t* out = static_cast<uint16_t*>(info.lfbPtr) +
                        static_cast<size_t>(rows - 1 - (by + i - yOffset)) * (info.strideInBytes / 2) + (bx - xOffset);
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t z = static_cast<uint16_t>(buffer->zValues[src + x]);
            out[x] = convert ? static_cast<uint16_t>(0x8000 - z) : z;
        }
    }
    Unlock(kWriteOnly, kAux);
    return 1;
}

OVVISU_API int kvBitBltFZtoVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                  int32_t yOffset, const recttyp* rect) {
    return kvBitBltFZtoVooDooEx(buffer, convert, backBuffer, xOffset, yOffset, rect, 0);
}

OVVISU_API int kvBitBltFZfromVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                    int32_t yOffset, recttyp* rect) {
    using namespace kvglidexfer;
    if (kvUseDirectX) return dxBitBltFZfromDirectX(buffer, convert, xOffset, yOffset, rect);
    if (!kvGlideInitialised() || !buffer || !buffer->pixels || !buffer->zValues) return 0;
    ZBufferMode();
    recttyp whole{0, 0, buffer->width, buffer->height};
    recttyp& r = rect ? *rect : whole;
    if (r.x < 0) r.x = 0;
    if (r.y < 0) r.y = 0;
    if (r.x + r.w > buffer->width) r.w = buffer->width - r.x;
    if (r.y + r.h > buffer->height) r.h = buffer->height - r.y;
    if (r.w <= 0 || r.h <= 0) return 1;
    const int32_t rows = kvGlideFlipRows(), source = backBuffer ? kBack : kFront;
    kvGrLfbInfo info;
    if (!Lock(kReadOnly, source, &info)) return 0;
    for (int32_t i = 0; i < r.h; ++i) {
        const uint16_t* in = static_cast<const uint16_t*>(info.lfbPtr) +
                             static_cast<size_t>(rows - 1 - (r.y + i)) * (info.strideInBytes / 2) + r.x;
        const size_t dst = static_cast<size_t>(r.y + yOffset + i) * buffer->width + r.x + xOffset;
        for (int32_t x = 0; x < r.w; ++x) {
            if (convert && buffer->bytesPerPixel == 4) static_cast<uint32_t*>(buffer->pixels)[dst + x] = Widen565(in[x]);
            else static_cast<uint16_t*>(buffer->pixels)[dst + x] = convert ? To555(in[x]) : in[x];
        }
    }
    Unlock(kReadOnly, source);
    if (!Lock(kReadOnly, kAux, &info)) return 0;
    for (int32_t i = 0; i < r.h; ++i) {
        const uint16_t* in = static_cast<const uint16_t*>(info.lfbPtr) +
                             static_cast<size_t>(rows - 1 - (r.y + i)) * (info.strideInBytes / 2) + r.x;
        const size_t dst = static_cast<size_t>(r.y + yOffset + i) * buffer->width + r.x + xOffset;
        for (int32_t x = 0; x < r.w; ++x)
            buffer->zValues[dst + x] = static_cast<int16_t>(convert ? static_cast<uint16_t>(0x8000 - in[x]) : in[x]);
    }
    Unlock(kReadOnly, kAux);
    return 1;
}

namespace kvglidexfer {
// Shapes of fewer than two rectangles go through their bounds.
template <class Fn> int EachRect(const kvshapetyp* shape, Fn fn) {
    if (shape && shape->count < 2) {
        recttyp r = shape->bounds;
        return fn(&r);
    }
    return kvForEachShapeRect(shape, fn);
}
}  // namespace kvglidexfer

OVVISU_API int kvBitBltFZStoVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                   int32_t yOffset, kvshapetyp* shape) {
    if (!shape && buffer) {
        recttyp all{0, 0, buffer->width, buffer->height};
        return kvBitBltFZtoVooDoo(buffer, convert, backBuffer, xOffset, yOffset, &all);
    }
    return kvglidexfer::EachRect(shape, [&](recttyp* r) {
        return kvBitBltFZtoVooDoo(buffer, convert, backBuffer, xOffset, yOffset, r);
    });
}

OVVISU_API int kvBitBltFZSfromVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                     int32_t yOffset, kvshapetyp* shape) {
    return kvglidexfer::EachRect(shape, [&](recttyp* r) {
        return kvBitBltFZfromVooDoo(buffer, convert, backBuffer, xOffset, yOffset, r);
    });
}
