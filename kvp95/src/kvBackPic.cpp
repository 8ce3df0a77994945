// Background pictures: a picture read from a file, kept as 8-bit indices and cut into
// 256 x 256 tiles, each made into a texture (for the hardware paths, rolled cameras and the
// ray tracer's bilinear background lookup).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvbackend.h"
#include "kvcore.h"
#include "kvpicture.h"
#include "kvquant.h"
#include "kvtexture.h"

namespace kvbackpic {
constexpr int32_t kTile = 256, kMaxColumns = 20, kMaxRows = 16;

void FreeTiles(RamStruct* pic) {
    for (void*& t : pic->tileTextures) {
        auto* block = static_cast<kvTexPixelBlock*>(t);
        kvForgetTexInHardware(block);
        std::free(block);
        t = nullptr;
    }
    pic->tileColumns = pic->tileRows = 0;
}

// The source pixel as 0x00RRGGBB: 1-byte through the table, 2-byte widened by << 3.
uint32_t Pixel(const RamStruct* pic, int32_t x, int32_t y) {
    const size_t i = static_cast<size_t>(y) * pic->width + x;
    if (pic->bytesPerPixel == 4) return static_cast<const uint32_t*>(pic->pixels)[i] & 0xFFFFFF;
    if (pic->bytesPerPixel == 2) {
        const uint32_t p = static_cast<const uint16_t*>(pic->pixels)[i];
        return (p >> 10 & 0x1F) << 19 | (p >> 5 & 0x1F) << 11 | (p & 0x1F) << 3;
    }
    const uint8_t idx = static_cast<const uint8_t*>(pic->pixels)[i];
    return pic->colours && idx < pic->colourCount ? pic->colours[idx] & 0xFFFFFF : 0;
}

int Tile(RamStruct* pic) {
    FreeTiles(pic);
    if (pic->width <= 0 || pic->height <= 0 || !pic->pixels) return 1;
    const int32_t columns = (pic->width - 1) / kTile + 1, rows = (pic->height - 1) / kTile + 1;
    if (columns > kMaxColumns || rows > kMaxRows) return 0;
    RamStruct work{};
    work.width = work.height = kTile;
    work.bytesPerPixel = 4;
    work.pixels = kvAllocZeroed("???", 99999, kTile * kTile * 4, "", 0, "", 0);
    kvtextyp* tex = nullptr;
    if (!work.pixels || !kvMakeEmptyTex(&tex)) {
        std::free(work.pixels);
        return 0;
    }
    auto* out = static_cast<uint32_t*>(work.pixels);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            // Columns and rows beyond the picture repeat its last ones.
            for (int32_t y = 0; y < kTile; ++y) {
                const int32_t sy = std::min(r * kTile + y, pic->height - 1);
                for (int32_t x = 0; x < kTile; ++x)
                    out[y * kTile + x] = Pixel(pic, std::min(c * kTile + x, pic->width - 1), sy);
            }
            auto* t = reinterpret_cast<kvtexrectyp*>(tex);
            if (!RamStructToTex(&work, kTile, kTile, 1, 0, tex, nullptr)) {
                FreeTiles(pic);
                kvDelTex(&tex);
                std::free(work.pixels);
                return 0;
            }
            const int32_t at = c * kMaxRows + r;
            pic->tileTextures[at] = t->block;  // the tile keeps the block
            t->block = nullptr;
            std::memcpy(pic->tileColours[at], t->head.colour, sizeof pic->tileColours[at]);
        }
    kvDelTex(&tex);
    std::free(work.pixels);
    pic->tileColumns = columns;
    pic->tileRows = rows;
    return 1;
}

// A picture of more than 1 byte a pixel becomes 8-bit indices with an optimal table.
bool To8Bit(RamStruct* pic) {
    if (pic->bytesPerPixel == 1) return true;
    auto* table = static_cast<uint32_t*>(kvAllocZeroed("???", 99999, 256 * 4, "", 0, "", 0));
    auto* indices = static_cast<uint8_t*>(
        kvAllocZeroed("???", 99999, static_cast<size_t>(pic->width) * pic->height, "", 0, "", 0));
    RamStruct dst{};
    dst.pixels = indices;
    dst.width = pic->width;
    dst.height = pic->height;
    dst.bytesPerPixel = 1;
    dst.colours = table;
    if (table && indices) dst.colourCount = kvQuantizeColours(pic, table, 256);
    if (!table || !indices || dst.colourCount <= 0 || kvDitherToPalette(pic, &dst, 0) != 1) {
        std::free(table);
        std::free(indices);
        return false;
    }
    std::free(pic->pixels);
    std::free(pic->colours);
    pic->pixels = indices;
    pic->colours = table;
    pic->colourCount = 256;
    pic->bytesPerPixel = 1;
    return true;
}

void Free(RamStruct* pic) {
    if (!pic) return;
    FreeTiles(pic);
    std::free(pic->pixels);
    std::free(pic->colours);
    std::free(pic);
}

int Load(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut, bool tilesFirst) {
    if (!out) return 0;
    *out = nullptr;
    if (widthOut) *widthOut = 0;
    if (heightOut) *heightOut = 0;
    RamStruct* pic = kvReadBmpFile(fileName, nullptr, nullptr);
    if (!pic) return 0;
    if (widthOut) *widthOut = pic->width;
    if (heightOut) *heightOut = pic->height;
    const bool ok = tilesFirst ? (Tile(pic) && To8Bit(pic)) : (To8Bit(pic) && Tile(pic));
    if (!ok) {
        Free(pic);
        return 0;
    }
    *out = pic;
    return 1;
}
}  // namespace kvbackpic

OVVISU_API int BackPicToTexArr32(RamStruct* picture) {
    if (!picture) return 0;
    if (picture->bytesPerPixel != 1 && picture->bytesPerPixel != 2 && picture->bytesPerPixel != 4) return 0;
    return kvbackpic::Tile(picture);
}

OVVISU_API int BackPicToTexArr(RamStruct* picture) {
    if (!picture || picture->bytesPerPixel != 1) return 0;
    return kvbackpic::Tile(picture);
}

OVVISU_API int kvLoadBackgroundPic32(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut) {
    return kvbackpic::Load(fileName, out, widthOut, heightOut, true);
}

OVVISU_API int kvLoadBackgroundPic(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut) {
    return kvLoadBackgroundPic32(fileName, out, widthOut, heightOut);
}

OVVISU_API int kvLoadBackgroundPic8(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut) {
    return kvbackpic::Load(fileName, out, widthOut, heightOut, false);
}

OVVISU_API int kvFreeBackgroundPic(RamStruct** picture) {
    if (picture) {
        kvbackpic::Free(*picture);
        *picture = nullptr;
    }
    return 1;
}
