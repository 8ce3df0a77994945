// Textures to and from files and DIBs: loading through the engine's picture readers, saving
// level 0 as an 8-bit BMP, the 16-bit BMP image, the mini DIB, the packed DIB in a global
// handle, and the texture names and values.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvbackend.h"
#include "kvcore.h"
#include "kverror.h"
#include "kvimagelib.h"
#include "kvpicture.h"
#include "kvtexture.h"

namespace kvtexio {
void Put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
void Put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Level 0 (or a plain colour) as 0x00RRGGBB rows, row 0 first; sets w and h.
std::vector<uint32_t> Level0(const kvtexrectyp* t, int32_t plainSize, int32_t* w, int32_t* h) {
    const kvTexPixelBlock* b = t->block;
    if (!b) {
        const uint32_t c = static_cast<uint32_t>(t->head.colour[0] * 255) << 16 |
                           static_cast<uint32_t>(t->head.colour[1] * 255) << 8 |
                           static_cast<uint32_t>(t->head.colour[2] * 255);
        *w = *h = plainSize;
        return std::vector<uint32_t>(static_cast<size_t>(plainSize) * plainSize, c);
    }
    *w = 1 << b->log2Width;
    *h = 1 << b->log2Height;
    std::vector<uint32_t> out(static_cast<size_t>(*w) * *h);
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t idx = b->level[0].texels[i];
        out[i] = idx < b->level[0].paletteCount ? b->level[0].palette[idx] & 0xFFFFFF : 0;
    }
    return out;
}

uint16_t To555(uint32_t c) {
    return static_cast<uint16_t>((c >> 19 & 0x1F) << 10 | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F));
}

void InfoHeader(uint8_t* p, int32_t w, int32_t h, uint16_t bits, uint32_t imageSize, int32_t xRes, int32_t yRes) {
    Put32(p, 40);
    Put32(p + 4, static_cast<uint32_t>(w));
    Put32(p + 8, static_cast<uint32_t>(h));
    Put16(p + 12, 1);
    Put16(p + 14, bits);
    Put32(p + 16, 0);
    Put32(p + 20, imageSize);
    Put32(p + 24, static_cast<uint32_t>(xRes));
    Put32(p + 28, static_cast<uint32_t>(yRes));
    Put32(p + 32, 0);
    Put32(p + 36, 0);
}

// The texture's index rows and palette for 8-bit output (a plain colour: 1 x 1, entry 0).
struct Indexed {
    int32_t w = 1, h = 1;
    uint32_t count = 1;
    std::vector<uint8_t> idx{0};
    uint32_t palette[256] = {};
};
Indexed ToIndexed(const kvtexrectyp* t) {
    Indexed o;
    const kvTexPixelBlock* b = t->block;
    if (!b) {
        o.palette[0] = static_cast<uint32_t>(t->head.colour[0] * 255) << 16 |
                       static_cast<uint32_t>(t->head.colour[1] * 255) << 8 | static_cast<uint32_t>(t->head.colour[2] * 255);
        return o;
    }
    o.w = 1 << b->log2Width;
    o.h = 1 << b->log2Height;
    o.count = b->level[0].paletteCount < 256 ? b->level[0].paletteCount : 256;
    o.idx.assign(b->level[0].texels, b->level[0].texels + static_cast<size_t>(o.w) * o.h);
    for (uint32_t i = 0; i < b->level[0].paletteCount && i < 256; ++i) o.palette[i] = b->level[0].palette[i] & 0xFFFFFF;
    return o;
}

// Makes a texture from a picture: converted, named, size added; nothing left on failure.
int FromPicture(RamStruct* pic, const char* name, int32_t flip, kvtextyp** out, uint32_t* sizeOut) {
    kvtextyp* tex = nullptr;
    uint32_t size = 0;
    if (!pic || !kvMakeEmptyTex(&tex)) return 0;
    if (!RamStructToTex(pic, 1024, 1024, 1, flip, tex, &size) ||
        (name && !kvCopyText(&reinterpret_cast<kvtexrectyp*>(tex)->fileName, name))) {
        kvDelTex(&tex);
        return 0;
    }
    *out = tex;
    if (sizeOut) *sizeOut += size + 32;
    return 1;
}
}  // namespace kvtexio

OVVISU_API int kvLoadTex(const char* fileName, int32_t, kvtextyp** out, float* wm, float* hm, uint32_t* sizeOut) {
    if (!out) return 0;
    *out = nullptr;
    RamStruct* pic = kvReadBmpFile(fileName, wm, hm);
    if (!pic) return 0;
    const int ok = kvtexio::FromPicture(pic, fileName, 0, out, sizeOut);
    kvDelFBuffer(&pic);
    return ok;
}

OVVISU_API int kvLoadTexFromMem(const void* data, uint32_t length, int32_t, kvtextyp** out, float* wm, float* hm,
                                uint32_t* sizeOut) {
    if (!out) return 0;
    *out = nullptr;
    if (wm) *wm = 0;
    if (hm) *hm = 0;
    HGLOBAL dib = nullptr;
    RamStruct* pic = nullptr;
    const bool decoded = kvLoadDIBFromMem(data, length, &dib) && kvDibHandleToRamStruct(dib, &pic, wm, hm);
    if (dib) GlobalFree(dib);
    if (!decoded) {
        kvErrorSourceFile = "???";
        kvErrorSourceLine = 99999;
        kvReportError(kvErrOpenFile, "%s", "Unable to open texture file");
        return 0;
    }
    const int ok = kvtexio::FromPicture(pic, nullptr, 0, out, sizeOut);
    kvDelFBuffer(&pic);
    return ok;
}

OVVISU_API int kvDIBToTex(const char* name, HGLOBAL dib, int32_t, int32_t flipRows, float* wm, float* hm,
                          kvtextyp** out, uint32_t* sizeOut) {
    if (!out) return 0;
    *out = nullptr;
    RamStruct* pic = nullptr;
    if (!kvDibHandleToRamStruct(dib, &pic, wm, hm)) return 0;
    const int ok = kvtexio::FromPicture(pic, name, flipRows, out, sizeOut);
    kvDelFBuffer(&pic);
    return ok;
}

OVVISU_API int kvSaveTex2(kvtextyp* tex, float widthMetres, float heightMetres, const char* fileName,
                          int32_t rowOrder) {
    using namespace kvtexio;
    if (!tex || !fileName) return 0;
    const auto* t = reinterpret_cast<const kvtexrectyp*>(tex);
    if (t->block && t->block->tag != kvTexBlockTag) return 0;
    const Indexed p = ToIndexed(t);
    const int32_t row = (p.w + 3) & ~3;
    std::vector<uint8_t> file(1078 + static_cast<size_t>(row) * p.h, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(&file[2], static_cast<uint32_t>(file.size()));
    Put32(&file[10], 1078);
    InfoHeader(&file[14], p.w, p.h, 8, 0, widthMetres != 0 ? static_cast<int32_t>(p.w / widthMetres) : 0,
               heightMetres != 0 ? static_cast<int32_t>(p.h / heightMetres) : 0);
    for (int i = 0; i < 256; ++i) Put32(&file[54 + 4 * i], p.palette[i]);
    for (int32_t r = 0; r < p.h; ++r) {
        // Row order 0 stores the texture's last row first.
        const int32_t src = rowOrder == 0 ? p.h - 1 - r : r;
        std::memcpy(&file[1078 + static_cast<size_t>(row) * r], &p.idx[static_cast<size_t>(src) * p.w], p.w);
    }
    FILE* f = std::fopen(fileName, "wb");
    if (!f) return 0;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return (std::fclose(f) == 0 && ok) ? 1 : 0;
}

OVVISU_API int kvSaveTex(kvtextyp* tex, float widthMetres, float heightMetres, const char* fileName) {
    return kvSaveTex2(tex, widthMetres, heightMetres, fileName, 0);
}

OVVISU_API int kvTexToDIB(kvtextyp* tex, uint8_t** dibOut, uint32_t* sizeOut) {
    using namespace kvtexio;
    if (!tex || !dibOut) return 0;
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> px = Level0(reinterpret_cast<const kvtexrectyp*>(tex), 4, &w, &h);
    const uint32_t size = static_cast<uint32_t>(w) * h * 2 + 54;
    auto* dib = static_cast<uint8_t*>(kvAllocZeroed("???", 99999, size, "", 0, "", 0));
    if (!dib) return 0;
    dib[0] = 'B';
    dib[1] = 'M';
    Put32(dib + 2, size);
    Put32(dib + 10, 54);
    InfoHeader(dib + 14, w, h, 16, static_cast<uint32_t>(w) * h * 2, 0, 0);
    for (int32_t r = 0; r < h; ++r)  // texture row 0 stored last
        for (int32_t x = 0; x < w; ++x)
            Put16(dib + 54 + 2 * (static_cast<size_t>(h - 1 - r) * w + x), To555(px[static_cast<size_t>(r) * w + x]));
    *dibOut = dib;
    if (sizeOut) *sizeOut = size;
    return 1;
}

OVVISU_API int kvFreeDIBMadeByTexToDIB(uint8_t** dib) {
    if (!dib) return 0;
    std::free(*dib);
    *dib = nullptr;
    return 1;
}

OVVISU_API int kvTexToMiniDib(kvtextyp* tex, uint8_t* buffer) {
    using namespace kvtexio;
    if (!tex || !buffer) return 0;
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> px = Level0(reinterpret_cast<const kvtexrectyp*>(tex), 64, &w, &h);
    std::vector<uint16_t> p16(px.size()), mini(64 * 64);
    for (size_t i = 0; i < px.size(); ++i) p16[i] = To555(px[i]);
    RamStruct src{}, dst{};
    src.pixels = p16.data();
    src.width = w;
    src.height = h;
    src.bytesPerPixel = 2;
    dst.pixels = mini.data();
    dst.width = dst.height = 64;
    dst.bytesPerPixel = 2;
    kvScaleFBuf(0, 0, &src, &dst);
    std::memset(buffer, 0, 8246);
    buffer[0] = 'B';
    buffer[1] = 'M';
    Put32(buffer + 2, 8246);
    Put32(buffer + 10, 54);
    InfoHeader(buffer + 14, 64, 64, 16, 8192, 0, 0);
    for (int r = 0; r < 64; ++r)
        for (int x = 0; x < 64; ++x) Put16(buffer + 54 + 2 * ((63 - r) * 64 + x), mini[r * 64 + x]);
    return 1;
}

OVVISU_API int kvTexToHDIB(kvtextyp* tex, HGLOBAL* handleOut, uint32_t* sizeOut) {
    using namespace kvtexio;
    if (!tex || !handleOut) return 0;
    *handleOut = nullptr;
    const auto* t = reinterpret_cast<const kvtexrectyp*>(tex);
    if (t->block && t->block->tag != kvTexBlockTag) return 0;
    const Indexed p = ToIndexed(t);
    const int32_t row = (p.w + 3) & ~3;
    const uint32_t size = 1064 + static_cast<uint32_t>(row) * p.h;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!h) return 0;
    auto* d = static_cast<uint8_t*>(GlobalLock(h));
    if (!d) {
        GlobalFree(h);
        return 0;
    }
    InfoHeader(d, p.w, p.h, 8, 0, 0, 0);
    for (uint32_t i = 0; i < p.count; ++i) Put32(d + 40 + 4 * i, p.palette[i] | 0x01000000u);
    for (int32_t r = 0; r < p.h; ++r)
        std::memcpy(d + 1064 + static_cast<size_t>(row) * (p.h - 1 - r), &p.idx[static_cast<size_t>(r) * p.w], p.w);
    GlobalUnlock(h);
    *handleOut = h;
    if (sizeOut) *sizeOut = size;
    return 1;
}

OVVISU_API int kvGetTexInfo2(kvtextyp* tex, char** fileNameOut, char** texNameOut, int32_t* texValueOut) {
    if (!tex) return 0;
    const auto* t = reinterpret_cast<const kvtexrectyp*>(tex);
    if (fileNameOut) *fileNameOut = t->fileName;
    if (texNameOut) *texNameOut = t->texName;
    if (texValueOut) *texValueOut = t->texValue;
    return 1;
}

OVVISU_API int kvSetTexInfo2(kvtextyp* tex, const char* fileName, const char* texName, int32_t texValue) {
    if (!tex) return 0;
    auto* t = reinterpret_cast<kvtexrectyp*>(tex);
    char* file = nullptr;
    char* name = nullptr;
    if ((fileName && !kvCopyText(&file, fileName)) || (texName && !kvCopyText(&name, texName))) {
        std::free(file);
        return 0;
    }
    if (fileName) {
        std::free(t->fileName);
        t->fileName = file;
    }
    if (texName) {
        std::free(t->texName);
        t->texName = name;
    }
    if (texValue != 0) t->texValue = texValue;
    return 1;
}

OVVISU_API int kvGetObjTexNames(const kvobjtyp* obj, int32_t* countOut, char* names, int32_t size) {
    // The names as consecutive zero-terminated strings ended by an empty one, never more than
    // size bytes; 0 (with an empty list where it fits) when they do not fit.
    if (countOut) *countOut = 0;
    if (!names || size < 1) return 0;
    names[0] = '\0';
    if (!obj || obj->texCnt == 0 || !obj->texNames) return 1;
    const char* at = obj->texNames;
    size_t used = 0;
    for (uint32_t i = 0; i < obj->texCnt; ++i) {
        const size_t n = std::strlen(at) + 1;
        if (used + n + 1 > static_cast<size_t>(size)) {
            names[0] = '\0';
            if (size > 1) names[1] = '\0';
            return 0;
        }
        std::memcpy(names + used, at, n);
        used += n;
        at += n;
    }
    names[used] = '\0';
    if (countOut) *countOut = static_cast<int32_t>(obj->texCnt);
    return 1;
}
