// Pictures through GDI+: the formats the engine's own readers do not take.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

// GDI+'s headers need min and max, which NOMINMAX keeps out of <windows.h>.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "kvcore.h"
#include "kvpicture.h"

namespace kvgdiplusload {
ULONG_PTR g_token = 0;
bool g_started = false;
const char* const kPatterns = "*.BMP;*.BMS;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG";

std::wstring Widen(const char* text) {
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring w(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, w.data(), n);
    w.resize(std::wcslen(w.c_str()));
    return w;
}

void Start() {
    if (g_started) return;
    Gdiplus::GdiplusStartupInput in;  // version 1, no debug callback, nothing suppressed
    Gdiplus::GdiplusStartup(&g_token, &in, nullptr);
    g_started = true;
}

Gdiplus::GpBitmap* LoadFile(const char* fileName) {
    if (!fileName) return nullptr;
    Gdiplus::GpBitmap* bmp = nullptr;
    const std::wstring w = Widen(fileName);
    if (Gdiplus::DllExports::GdipCreateBitmapFromFile(w.c_str(), &bmp) != Gdiplus::Ok) return nullptr;
    return bmp;
}

void Header(BITMAPINFOHEADER* h, UINT w, UINT height, INT stride, LONG xDpi, LONG yDpi) {
    std::memset(h, 0, sizeof *h);
    h->biSize = sizeof *h;
    h->biWidth = static_cast<LONG>(w);
    h->biHeight = static_cast<LONG>(height);
    h->biPlanes = 1;
    h->biBitCount = 24;
    h->biCompression = BI_RGB;
    h->biSizeImage = static_cast<DWORD>(stride) * height;
    h->biXPelsPerMeter = xDpi;
    h->biYPelsPerMeter = yDpi;
}

// Copies the bitmap's pixels as 24-bit rows (GDI+'s stride) into a new block.
void* CopyPixels(Gdiplus::GpBitmap* bmp, UINT w, UINT h, INT* strideOut, bool bottomUp) {
    Gdiplus::GpRect r(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    Gdiplus::BitmapData data{};
    if (Gdiplus::DllExports::GdipBitmapLockBits(bmp, &r, Gdiplus::ImageLockModeRead, PixelFormat24bppRGB, &data) !=
        Gdiplus::Ok)
        return nullptr;
    const size_t row = static_cast<size_t>(data.Stride < 0 ? -data.Stride : data.Stride), bytes = row * h;
    auto* block = static_cast<uint8_t*>(std::malloc(bytes ? bytes : 1));
    if (block)
        for (UINT y = 0; y < h; ++y)
            std::memcpy(block + row * (bottomUp ? h - 1 - y : y),
                        static_cast<const uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(data.Stride) * y, row);
    *strideOut = static_cast<INT>(row);
    Gdiplus::DllExports::GdipBitmapUnlockBits(bmp, &data);
    return block;
}
}  // namespace kvgdiplusload

OVVISU_API int gdiPlusInit() {
    kvgdiplusload::Start();
    return 1;
}

OVVISU_API int gdiPlusExit() {
    if (kvgdiplusload::g_token) Gdiplus::GdiplusShutdown(kvgdiplusload::g_token);
    kvgdiplusload::g_token = 0;
    return 1;
}

OVVISU_API int kvGdiPlusGetFileFormats(const char** patternsOut) {
    kvgdiplusload::Start();
    if (patternsOut) *patternsOut = kvgdiplusload::kPatterns;
    return 1;
}

OVVISU_API int kvGdiPlusBmpToRamStruct(const char* fileName, RamStruct** out, float* wm, float* hm) {
    using namespace Gdiplus;
    if (!out) return 0;
    *out = nullptr;
    kvgdiplusload::Start();
    GpBitmap* src = kvgdiplusload::LoadFile(fileName);
    if (!src) return 0;
    UINT w = 0, h = 0;
    REAL xDpi = 0, yDpi = 0;
    DllExports::GdipGetImageWidth(src, &w);
    DllExports::GdipGetImageHeight(src, &h);
    DllExports::GdipGetImageHorizontalResolution(src, &xDpi);
    DllExports::GdipGetImageVerticalResolution(src, &yDpi);
    // The rows are taken bottom line first, as the DIB the converter reads stores them.
    INT stride = 0;
    void* pixels = w && h ? kvgdiplusload::CopyPixels(src, w, h, &stride, true) : nullptr;
    DllExports::GdipDisposeImage(src);
    if (!pixels) return 0;
    BITMAPINFOHEADER header;
    kvgdiplusload::Header(&header, w, h, stride, static_cast<LONG>(xDpi), static_cast<LONG>(yDpi));
    const int ok = kvBmpToRamStruct(&header, pixels, out, wm, hm);
    std::free(pixels);
    return ok;
}

OVVISU_API int kvGdiPlusLoadBitmap(const char* fileName, BITMAPINFOHEADER* headerOut, void** pixelsOut) {
    using namespace Gdiplus;
    kvgdiplusload::Start();
    if (!headerOut || !pixelsOut) return 0;
    *pixelsOut = nullptr;
    GpBitmap* bmp = kvgdiplusload::LoadFile(fileName);
    if (!bmp) return 0;
    UINT w = 0, h = 0;
    DllExports::GdipGetImageWidth(bmp, &w);
    DllExports::GdipGetImageHeight(bmp, &h);
    INT stride = 0;
    void* pixels = kvgdiplusload::CopyPixels(bmp, w, h, &stride, false);
    DllExports::GdipDisposeImage(bmp);
    if (!pixels) return 0;
    kvgdiplusload::Header(headerOut, w, h, stride, 0, 0);
    *pixelsOut = pixels;
    return 1;
}

OVVISU_API int kvFreeGotBits(void** block) {
    if (block && *block) {
        std::free(*block);
        *block = nullptr;
    }
    return 1;
}
