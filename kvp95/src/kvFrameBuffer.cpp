// Frame and depth buffers: creation, deletion, the clear colour and the plain clears.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvglide.h"
#include "kvglidetex.h"
#include "kvlinedraw.h"
#include "kvpicture.h"

int kvUseGlide = 0;
int kvUseDirectX = 0;

namespace {
constexpr uint32_t kMaxBufferWidth = 8192;

RamStruct* g_currentFrameBuffer = nullptr;
uint32_t g_clear32 = 0;
uint16_t g_clear16 = 0;

int32_t RoundUp(int32_t v, int32_t to) { return (v + to - 1) / to * to; }

// Clips a clear rectangle to the buffer the way callers expect: a negative corner moves to
// the edge (the rectangle is not cut there), the far edges cut it; the result is written back.
bool ClipRect(const RamStruct* buf, recttyp* r) { return kvClipRectToBuffer(buf, r); }
}  // namespace

bool kvClipRectToBuffer(const RamStruct* buf, recttyp* r) {
    if (r->w == 0 || r->h == 0) return false;
    if (r->x < 0) r->x = 0;
    if (r->y < 0) r->y = 0;
    if (r->x + r->w > buf->width) r->w = buf->width - r->x;
    if (r->y + r->h > buf->height) r->h = buf->height - r->y;
    return r->w > 0 && r->h > 0;
}

namespace {

void FillPixels(RamStruct* buf, size_t first, size_t count) {
    if (buf->bytesPerPixel == 2) {
        uint16_t* p = static_cast<uint16_t*>(buf->pixels) + first;
        for (size_t i = 0; i < count; ++i) p[i] = g_clear16;
    } else if (buf->bytesPerPixel == 4) {
        uint32_t* p = static_cast<uint32_t*>(buf->pixels) + first;
        for (size_t i = 0; i < count; ++i) p[i] = g_clear32;
    }
}

void FillDepth(RamStruct* buf, size_t first, size_t count) {
    if (!buf->zValues) return;
    int16_t* z = buf->zValues + first;
    for (size_t i = 0; i < count; ++i) z[i] = kvDepthCleared;
}

// The software clear. Glide clears its whole buffer (the rectangle is not used); DirectX clears
// the rectangle of its render target after resetting the device's state for a new frame.
int FillFrameBuffer(RamStruct* buf, recttyp* rect, bool depth) {
    if (kvUseGlide) {
        kvGlideResetState();
        grBufferClear(g_clear32, 0, 0);
        return 1;
    }
    if (kvUseDirectX) {
        kvdxClearFrame(rect, g_clear32, depth);
        return 1;
    }
    if (!buf) return 1;
    if (!rect) {
        const size_t n = static_cast<size_t>(buf->width) * buf->height;
        FillPixels(buf, 0, n);
        if (depth) FillDepth(buf, 0, n);
        return 1;
    }
    if (!ClipRect(buf, rect)) return 1;
    for (int32_t r = 0; r < rect->h; ++r) {
        const size_t first = static_cast<size_t>(rect->y + r) * buf->width + rect->x;
        FillPixels(buf, first, rect->w);
        if (depth) FillDepth(buf, first, rect->w);
    }
    return 1;
}
}  // namespace

void SetRecordColour(float r, float g, float b);

RamStruct* kvCurrentFBuffer() { return g_currentFrameBuffer; }
void kvSetCurrentFBuffer(RamStruct* buf) { g_currentFrameBuffer = buf; }
uint32_t kvClearColour32() { return g_clear32; }
uint16_t kvClearColour16() { return g_clear16; }

OVVISU_API int kvNewFBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, RamStruct** out,
                            int32_t colourCount, const uint32_t* colours) {
    if (!out) return 0;
    *out = nullptr;
    if (static_cast<uint32_t>(width) > kMaxBufferWidth || height < 0) return 0;
    if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4) return 0;
    width = RoundUp(width, 4);
    height = RoundUp(height, 2);
    RamStruct* b = kvNew<RamStruct>();
    if (!b) return 0;
    const size_t n = static_cast<size_t>(width) * height * bytesPerPixel;
    b->pixels = kvAllocZeroed("kvFrameBuffer", __LINE__, n ? n : 1, "pixels", 0, "", 0);
    if (!b->pixels) { std::free(b); return 0; }
    b->width = width;
    b->height = height;
    b->bytesPerPixel = bytesPerPixel;
    if (bytesPerPixel == 1 && colourCount > 0 && colours) {
        // Without memory for the table the buffer is still made, only without colours.
        b->colours = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * colourCount));
        if (b->colours) {
            std::memcpy(b->colours, colours, sizeof(uint32_t) * colourCount);
            b->colourCount = colourCount;
        }
    }
    *out = b;
    return 1;
}

OVVISU_API int kvNewFZBufferExt(int32_t width, int32_t height, int32_t bytesPerPixel,
                                RamStruct** out, int32_t /*forHardware*/) {
    // forHardware sizes the block for DirectX surfaces; without that back-end it changes nothing.
    if (!out) return 0;
    *out = nullptr;
    if (static_cast<uint32_t>(width) > kMaxBufferWidth || height < 0) return 0;
    if (bytesPerPixel != 2 && bytesPerPixel != 4) return 0;
    width = RoundUp(width, 4);
    height = RoundUp(height, 2);
    RamStruct* b = kvNew<RamStruct>();
    if (!b) return 0;
    const size_t n = static_cast<size_t>(width) * height;
    auto* block = static_cast<uint8_t*>(
        kvAllocZeroed("kvFrameBuffer", __LINE__, n ? n * (bytesPerPixel + 2) : 1, "pixels", 0, "", 0));
    if (!block) { std::free(b); return 0; }
    b->pixels = block;
    b->zValues = reinterpret_cast<int16_t*>(block + n * bytesPerPixel);
    b->width = width;
    b->height = height;
    b->bytesPerPixel = bytesPerPixel;
    *out = b;
    return 1;
}

OVVISU_API int kvNewFZBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, RamStruct** out) {
    return kvNewFZBufferExt(width, height, bytesPerPixel, out, 0);
}

OVVISU_API int kvDelFBuffer(RamStruct** buf) {
    if (!buf) return 0;
    if (!*buf) return 1;
    if (g_currentFrameBuffer == *buf) g_currentFrameBuffer = nullptr;
    std::free((*buf)->pixels);
    std::free((*buf)->colours);
    std::free(*buf);
    *buf = nullptr;
    return 1;
}

OVVISU_API int kvDelFZBuffer(RamStruct** buf) {
    if (!buf) return 0;
    if (!*buf) return 1;
    if (g_currentFrameBuffer == *buf) g_currentFrameBuffer = nullptr;
    std::free((*buf)->pixels);
    std::free(*buf);
    *buf = nullptr;
    return 1;
}

OVVISU_API int kvSetClearColor(float red, float green, float blue) {
    SetRecordColour(red, green, blue);
    const uint32_t r8 = static_cast<uint32_t>(static_cast<int32_t>(red * 255.0f)) & 0xFF;
    const uint32_t g8 = static_cast<uint32_t>(static_cast<int32_t>(green * 255.0f)) & 0xFF;
    const uint32_t b8 = static_cast<uint32_t>(static_cast<int32_t>(blue * 255.0f)) & 0xFF;
    g_clear32 = b8 | g8 << 8 | r8 << 16;
    g_clear16 = static_cast<uint16_t>((r8 & 0xF8) << 7 | (g8 & 0xF8) << 2 | b8 >> 3);
    return 1;
}

OVVISU_API int kvFillFBuffer(RamStruct* buf, recttyp* rect) { return FillFrameBuffer(buf, rect, false); }
OVVISU_API int kvFillFZBuffer(RamStruct* buf, recttyp* rect) { return FillFrameBuffer(buf, rect, true); }

// ---- aliases, clear records, depth masks ----------------------------------------------------
namespace {
constexpr int32_t kMaxTableColours = 256;
kvClearStruct g_clearRec{};
uint16_t g_picture16[kMaxTableColours];
uint16_t g_overlay16[kMaxTableColours];
int32_t g_overlayTransparent = -1;

uint16_t To555FrameBuffer(uint32_t c) {
    return static_cast<uint16_t>((c >> 3 & 0x1F) | (c >> 11 & 0x1F) << 5 | (c >> 19 & 0x1F) << 10);
}

void TableTo16(const RamStruct* pic, uint16_t* out) {
    const int32_t n = pic->colours ? std::min(pic->colourCount, kMaxTableColours) : 0;
    for (int32_t i = 0; i < n; ++i) out[i] = To555FrameBuffer(pic->colours[i]);
}
}  // namespace

const uint16_t* kvClearPicture16() { return g_picture16; }
const uint16_t* kvClearOverlay16() { return g_overlay16; }
int32_t kvClearOverlayTransparent() { return g_overlayTransparent; }

OVVISU_API int kvMakeFZBufferAlias(RamStruct* buf, int32_t width, RamStruct** out, int32_t* height) {
    if (!out) return 0;
    *out = nullptr;
    if (!buf || !height || width <= 0) return 0;
    const int64_t fit = static_cast<int64_t>(buf->width) * buf->height / width;
    if (*height <= 0 || *height > fit) *height = static_cast<int32_t>(fit);
    RamStruct* a = kvNew<RamStruct>();
    if (!a) return 0;
    a->pixels = buf->pixels;
    a->bytesPerPixel = buf->bytesPerPixel;
    a->width = width;
    a->height = *height;
    a->zValues = reinterpret_cast<int16_t*>(static_cast<uint8_t*>(buf->pixels) +
                                            static_cast<size_t>(buf->bytesPerPixel) * *height * width);
    *out = a;
    return 1;
}

OVVISU_API int kvDelFZBufferAlias(RamStruct** alias) {
    if (!alias || !*alias) return 0;
    if (g_currentFrameBuffer == *alias) g_currentFrameBuffer = nullptr;
    std::free(*alias);
    *alias = nullptr;
    return 1;
}

OVVISU_API int kvSetLocalClearColor(const kvClearStruct* rec) {
    if (!rec) return 0;
    if (rec->clearMode >= 2 && rec->clearMode <= 4) {
        if (!rec->picture) return 0;
        TableTo16(rec->picture, g_picture16);
    }
    return 1;
}

OVVISU_API int kvReplaceGlobalClearColor(const kvClearStruct* rec) {
    if (!rec) return 0;
    g_clearRec = *rec;
    kvSetClearColor(rec->clearColour[0], rec->clearColour[1], rec->clearColour[2]);
    g_overlayTransparent = -1;
    if (rec->overlay) {
        TableTo16(rec->overlay, g_overlay16);
        for (int32_t i = 0; rec->overlay->colours && i < rec->overlay->colourCount; ++i)
            if (rec->overlay->colours[i] == 0) { g_overlayTransparent = i; break; }
    }
    return 1;
}

OVVISU_API int kvExtSetClearColor(const kvClearStruct* rec) {
    return kvSetLocalClearColor(rec) && kvReplaceGlobalClearColor(rec) ? 1 : 0;
}

OVVISU_API int kvGetClearStruct(kvClearStruct* out) {
    if (!out) return 0;
    *out = g_clearRec;
    return 1;
}

OVVISU_API int kvGenMaskZ(RamStruct* buf) {
    if (!buf || !buf->zValues) return 1;
    const size_t n = static_cast<size_t>(buf->width) * buf->height;
    int16_t* z = buf->zValues;
    for (size_t i = 0; i < n; ++i) z[i] = z[i] == kvDepthCleared ? 0 : -1;
    return 1;
}

void SetRecordColour(float r, float g, float b) {
    g_clearRec.clearColour[0] = r;
    g_clearRec.clearColour[1] = g;
    g_clearRec.clearColour[2] = b;
}
