// Median-cut colour tables: for textures, background pictures and palette devices.
#include <cstdlib>
#include <vector>

#include "kvcore.h"
#include "kvpicture.h"
#include "kvquant.h"

namespace kvoptclut {
constexpr int kDeviceColours = 234;

// The colour of a single histogram cell: 32-bit pictures keep the first pixel's low bits in
// the cell, 16-bit pictures widen each 5-bit channel.
uint32_t CellColour(const kvcolourboxtyp& b, const uint32_t* cells, int bpp) {
    const int r = b.r0, g = b.g0, bl = b.b0;
    if (bpp == 4) {
        const uint32_t low = cells[r * 1024 + g * 32 + bl] >> 23;
        const uint32_t lr = low >> 6 & 7, lg = low >> 3 & 7, lb = low & 7;
        return static_cast<uint32_t>(r * 8 + lr) << 16 | static_cast<uint32_t>(g * 8 + lg) << 8 |
               static_cast<uint32_t>(bl * 8 + lb);
    }
    auto widen = [](int v) { return static_cast<uint32_t>(v << 3 | v >> 2); };
    return widen(r) << 16 | widen(g) << 8 | widen(bl);
}

const uint8_t kFixed[22][3] = {
    {0, 0, 0},       {0, 0, 255},     {0, 255, 0},     {255, 0, 0},     {0, 255, 255},   {255, 0, 255},
    {255, 255, 0},   {255, 255, 255}, {0, 0, 128},     {0, 128, 0},     {128, 0, 0},     {0, 128, 128},
    {128, 0, 128},   {128, 128, 0},   {128, 128, 128}, {0, 0, 192},     {0, 192, 0},     {192, 0, 0},
    {0, 192, 192},   {192, 0, 192},   {192, 192, 0},   {192, 192, 192},
};
}  // namespace kvoptclut

int kvQuantizeColours(const RamStruct* image, uint32_t* table, int maxColours) {
    using kvoptclut::CellColour;
    if (!image || !image->pixels || !table || maxColours < 1 || image->width <= 0 || image->height <= 0 ||
        (image->bytesPerPixel != 2 && image->bytesPerPixel != 4))
        return 0;
    const int bpp = image->bytesPerPixel;
    auto* cells = static_cast<uint32_t*>(kvAllocZeroed("???", 99999, sizeof(uint32_t) * kvHistogramCells, "", 0, "", 0));
    if (!cells) return 0;
    const uint32_t total = kvColourHistogram(image, cells);
    int hasBlack = 0;
    kvcolourboxtyp first{};
    kvBoxInit(&first, total, cells, bpp, &hasBlack);
    int n = 0;
    if (hasBlack) table[n++] = 0;
    if (first.longest == 0 || first.count == 0) {
        std::free(cells);
        return n;  // nothing but black (or nothing at all)
    }
    if (first.longest == 1) {
        if (n < maxColours) table[n++] = CellColour(first, cells, bpp);
        std::free(cells);
        return n;
    }
    int budget = maxColours - n;
    std::vector<kvcolourboxtyp> open{first};
    std::vector<uint32_t> finals;
    while (!open.empty()) {
        size_t at = 0;
        for (size_t i = 1; i < open.size(); ++i)
            if (open[i].longest > open[at].longest) at = i;
        if (static_cast<int>(open.size()) >= budget) break;
        kvcolourboxtyp halves[2];
        kvBoxSplitAtMedian(&open[at], &halves[0], &halves[1], cells, bpp);
        bool kept[2] = {false, false};
        for (int h = 0; h < 2; ++h) {
            if (halves[h].count == 0 || halves[h].longest == 0) continue;
            if (halves[h].longest == 1) {
                finals.push_back(CellColour(halves[h], cells, bpp));
                --budget;
            } else {
                kept[h] = true;
            }
        }
        if (kept[0] && kept[1]) {
            open[at] = halves[0];
            open.push_back(halves[1]);
        } else if (kept[0] || kept[1]) {
            open[at] = kept[0] ? halves[0] : halves[1];
        } else {
            open.erase(open.begin() + static_cast<long>(at));
        }
        if (budget <= 0) break;
    }
    for (uint32_t c : finals)
        if (n < maxColours) table[n++] = c;
    for (const kvcolourboxtyp& b : open)
        if (n < maxColours) table[n++] = kvBoxMeanColour(&b, cells, bpp);
    std::free(cells);
    return n;
}

OVVISU_API int kvMakeOptimalCLUT(const RamStruct* buffer, HPALETTE* paletteOut, int32_t* countOut,
                                 uint32_t** tableOut) {
    if (paletteOut) *paletteOut = nullptr;
    if (countOut) *countOut = 0;
    if (tableOut) *tableOut = nullptr;
    if (!paletteOut || !countOut || !tableOut) return 0;
    auto* table = static_cast<uint32_t*>(kvAllocZeroed("???", 99999, 256 * sizeof(uint32_t), "", 0, "", 0));
    if (!table) return 0;
    const int count = kvQuantizeColours(buffer, table, kvoptclut::kDeviceColours);
    if (count <= 0) {
        std::free(table);
        return 0;
    }
    struct {
        WORD version, entries;
        PALETTEENTRY e[256];
    } pal{0x300, 256, {}};
    int i = 0;
    for (; i < count; ++i)
        pal.e[i] = {static_cast<BYTE>(table[i] >> 16), static_cast<BYTE>(table[i] >> 8), static_cast<BYTE>(table[i]),
                    PC_RESERVED};
    for (const auto& f : kvoptclut::kFixed) pal.e[i++] = {f[0], f[1], f[2], PC_RESERVED};
    for (; i < 256; ++i)
        pal.e[i] = {static_cast<BYTE>(std::rand()), static_cast<BYTE>(std::rand()), static_cast<BYTE>(std::rand()),
                    PC_RESERVED};
    HPALETTE h = CreatePalette(reinterpret_cast<LOGPALETTE*>(&pal));
    if (!h) {
        std::free(table);
        return 0;
    }
    *paletteOut = h;
    *countOut = count;
    *tableOut = table;
    return 1;
}

OVVISU_API int kvDelOptimalCLUT(HPALETTE palette, uint32_t** table) {
    if (!table || !*table) return 1;
    std::free(*table);
    *table = nullptr;
    if (palette) DeleteObject(palette);
    return 1;
}
