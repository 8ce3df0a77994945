// The engine's own picture readers: uncompressed BMP files and packed DIBs in memory.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kverror.h"
#include "kvpicture.h"

namespace kvbmpread {
constexpr int32_t kMaxWidth = 0x4000;

void Report(int32_t code, const char* text) {
    kvErrorSourceFile = "???";
    kvErrorSourceLine = 99999;
    kvReportError(code, "%s", text);
}

// A picture record with its own pixels (and a zeroed 256-entry table for 1 byte a pixel).
RamStruct* NewPicture(int32_t width, int32_t height, int32_t bpp) {
    auto* r = kvNew<RamStruct>();
    if (!r) return nullptr;
    r->width = width;
    r->height = height;
    r->bytesPerPixel = bpp;
    r->pixels = kvAllocZeroed("???", 99999, static_cast<size_t>(width) * height * bpp, "", 0, "", 0);
    if (bpp == 1) {
        r->colours = static_cast<uint32_t*>(kvAllocZeroed("???", 99999, 256 * 4, "", 0, "", 0));
        r->colourCount = 256;
    }
    if (!r->pixels || (bpp == 1 && !r->colours)) {
        std::free(r->pixels);
        std::free(r->colours);
        std::free(r);
        return nullptr;
    }
    return r;
}

int32_t RowBytes(int32_t width, int32_t bits) { return ((width * bits + 31) / 32) * 4; }

// Unpacks one stored row of 1, 4, 8 or 24 bits into picture row y.
void UnpackRow(const uint8_t* src, RamStruct* pic, int32_t y, int32_t bits) {
    const int32_t w = pic->width;
    if (bits == 24) {
        auto* out = static_cast<uint32_t*>(pic->pixels) + static_cast<size_t>(y) * w;
        for (int32_t x = 0; x < w; ++x)
            out[x] = static_cast<uint32_t>(src[3 * x]) | static_cast<uint32_t>(src[3 * x + 1]) << 8 |
                     static_cast<uint32_t>(src[3 * x + 2]) << 16;
        return;
    }
    uint8_t* out = static_cast<uint8_t*>(pic->pixels) + static_cast<size_t>(y) * w;
    for (int32_t x = 0; x < w; ++x) {
        if (bits == 8) out[x] = src[x];
        else if (bits == 4) out[x] = (x & 1) ? (src[x / 2] & 0x0F) : (src[x / 2] >> 4);
        else out[x] = (src[x / 8] >> (7 - (x & 7))) & 1;
    }
}

int32_t TableCount(uint32_t used, int32_t bits) {
    const int32_t full = bits == 1 ? 2 : bits == 4 ? 16 : 256;
    return used >= 1 && used <= 256 ? static_cast<int32_t>(used) : full;
}

void FreePicture(RamStruct* r) {
    if (!r) return;
    std::free(r->pixels);
    std::free(r->colours);
    std::free(r);
}

struct File {
    FILE* f = nullptr;
    ~File() {
        if (f) std::fclose(f);
    }
};

// The DIB converter shared by both row orders. bitsBytes: how many pixel bytes may be read
// (SIZE_MAX when the caller vouches for the header).
int FromDib(const BITMAPINFOHEADER* h, const uint32_t* table, const void* bits, size_t bitsBytes, bool keep8,
            RamStruct** out, float* wm, float* hm) {
    *out = nullptr;
    if (wm) *wm = 0;
    if (hm) *hm = 0;
    if (!h || !bits) return 0;
    const int32_t bitCount = h->biBitCount, w = h->biWidth;
    const bool topDown = h->biHeight < 0;
    const int32_t height = topDown ? -h->biHeight : h->biHeight;
    if (w <= 0 || height <= 0 || w > kMaxWidth || h->biCompression != BI_RGB) return 0;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24) return 0;
    const size_t row = static_cast<size_t>(RowBytes(w, bitCount));
    if (bitsBytes != SIZE_MAX && row * height > bitsBytes) return 0;
    RamStruct* pic = NewPicture(w, height, bitCount == 24 ? 4 : 1);
    if (!pic) return 0;
    if (bitCount != 24 && table) {
        const int32_t n = TableCount(h->biClrUsed, bitCount);
        for (int32_t i = 0; i < n; ++i) pic->colours[i] = table[i] & 0xFFFFFF;
    }
    const auto* src = static_cast<const uint8_t*>(bits);
    for (int32_t r = 0; r < height; ++r) {
        // Stored rows run bottom-up (unless the height is negative); pictures keep the top first.
        int32_t y = topDown ? r : height - 1 - r;
        if (keep8 && bitCount == 8) y = topDown ? height - 1 - r : r;
        UnpackRow(src + row * r, pic, y, bitCount);
    }
    if (h->biXPelsPerMeter > 0 && wm) *wm = static_cast<float>(w) / h->biXPelsPerMeter * 0.0254f;
    if (h->biYPelsPerMeter > 0 && hm) *hm = static_cast<float>(height) / h->biYPelsPerMeter * 0.0254f;
    *out = pic;
    return 1;
}

const uint32_t* TableAfter(const BITMAPINFOHEADER* h) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(h) + h->biSize);
}
}  // namespace kvbmpread

RamStruct* kvReadBmpFile(const char* fileName, float* wm, float* hm) {
    using namespace kvbmpread;
    if (wm) *wm = 0;
    if (hm) *hm = 0;
    File file;
    if (!fileName || !(file.f = std::fopen(fileName, "rb"))) {
        Report(kvErrOpenFile, "Unable to open texture file");
        return nullptr;
    }
    uint8_t head[54];
    BITMAPFILEHEADER fh;
    BITMAPINFOHEADER ih;
    const bool isBmp = std::fread(head, 1, sizeof head, file.f) == sizeof head && head[0] == 'B' && head[1] == 'M';
    std::memcpy(&fh, head, 14);
    std::memcpy(&ih, head + 14, 40);
    auto viaGdiPlus = [&]() -> RamStruct* {
        std::fclose(file.f);
        file.f = nullptr;
        RamStruct* pic = nullptr;
        if (kvGdiPlusBmpToRamStruct(fileName, &pic, wm, hm)) return pic;
        Report(kvErrOpenFile, "Unable to open texture file");
        return nullptr;
    };
    if (!isBmp) return viaGdiPlus();
    const int32_t w = ih.biWidth, height = ih.biHeight < 0 ? -ih.biHeight : ih.biHeight;
    if (w == 0 || height == 0 || w > kMaxWidth || w < 0) return nullptr;
    const int32_t bits = ih.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return viaGdiPlus();
    if (bits != 24 && ih.biCompression != BI_RGB) {
        Report(3, "Unsuported compression type of BMP-File");
        return nullptr;
    }
    if (bits == 24 && ih.biCompression != BI_RGB) return viaGdiPlus();
    RamStruct* pic = NewPicture(w, height, bits == 24 ? 4 : 1);
    if (!pic) return nullptr;
    auto corrupted = [&]() -> RamStruct* {
        FreePicture(pic);
        Report(kvErrFileContents, "BMP-File is corrupted");
        return nullptr;
    };
    if (bits != 24) {
        const int32_t n = TableCount(ih.biClrUsed, bits);
        uint8_t entry[4];
        if (ih.biSize < 40 || std::fseek(file.f, 14 + static_cast<long>(ih.biSize), SEEK_SET) != 0) return corrupted();
        for (int32_t i = 0; i < n; ++i) {
            if (std::fread(entry, 1, 4, file.f) != 4) return corrupted();
            pic->colours[i] = static_cast<uint32_t>(entry[0]) | static_cast<uint32_t>(entry[1]) << 8 |
                              static_cast<uint32_t>(entry[2]) << 16;
        }
    }
    if (std::fseek(file.f, static_cast<long>(fh.bfOffBits), SEEK_SET) != 0) return corrupted();
    const size_t row = static_cast<size_t>(RowBytes(w, bits));
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(row));
    if (!buffer) {
        FreePicture(pic);
        return nullptr;
    }
    for (int32_t r = 0; r < height; ++r) {
        if (std::fread(buffer, 1, row, file.f) != row) {
            std::free(buffer);
            return corrupted();
        }
        UnpackRow(buffer, pic, ih.biHeight < 0 ? r : height - 1 - r, bits);
    }
    std::free(buffer);
    if (ih.biXPelsPerMeter > 0 && wm) *wm = static_cast<float>(w) / ih.biXPelsPerMeter;
    if (ih.biYPelsPerMeter > 0 && hm) *hm = static_cast<float>(height) / ih.biYPelsPerMeter;
    return pic;
}

OVVISU_API int kvBmpToRamStruct(const BITMAPINFOHEADER* header, const void* bits, RamStruct** out, float* wm,
                                float* hm) {
    if (!out) return 0;
    return kvbmpread::FromDib(header, header ? kvbmpread::TableAfter(header) : nullptr, bits, SIZE_MAX, false, out,
                              wm, hm);
}

OVVISU_API int kvBmpToRamStruct2(const BITMAPINFOHEADER* header, const void* bits, RamStruct** out, float* wm,
                                 float* hm) {
    if (!out) return 0;
    return kvbmpread::FromDib(header, header ? kvbmpread::TableAfter(header) : nullptr, bits, SIZE_MAX, true, out,
                              wm, hm);
}

int kvDibHandleToRamStruct(HGLOBAL dib, RamStruct** out, float* wm, float* hm) {
    if (!out) return 0;
    *out = nullptr;
    if (!dib) return 0;
    const size_t size = GlobalSize(dib);
    const auto* base = static_cast<const uint8_t*>(GlobalLock(dib));
    if (!base) return 0;
    int ok = 0;
    BITMAPINFOHEADER h;
    if (size >= sizeof h) {
        std::memcpy(&h, base, sizeof h);
        int32_t colours = 0;
        if (h.biBitCount <= 8) colours = h.biClrUsed ? (h.biClrUsed > 256 ? 256 : h.biClrUsed) : 1 << h.biBitCount;
        const size_t bitsAt = static_cast<size_t>(h.biSize) + 4 * static_cast<size_t>(colours);
        if (h.biSize >= sizeof h && bitsAt <= size) {
            // The table as far as the header promises it; the converter reads its own count.
            uint32_t table[256] = {};
            std::memcpy(table, base + h.biSize, 4 * static_cast<size_t>(colours));
            h.biClrUsed = static_cast<DWORD>(colours);
            ok = kvbmpread::FromDib(&h, table, base + bitsAt, size - bitsAt, false, out, wm, hm);
        }
    }
    GlobalUnlock(dib);
    return ok;
}

OVVISU_API int kvLoadBMPFileFromResource(HMODULE module, const char* name, RamStruct** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!module || !name) return 0;
    HRSRC res = FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_BITMAP));
    const DWORD size = res ? SizeofResource(module, res) : 0;
    HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0) return 0;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy) return 0;
    std::memcpy(GlobalLock(copy), data, size);
    GlobalUnlock(copy);
    const int ok = kvDibHandleToRamStruct(copy, out, nullptr, nullptr);
    GlobalFree(copy);
    return ok;
}
