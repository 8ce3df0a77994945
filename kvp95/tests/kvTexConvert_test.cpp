#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kvpicture.h"
#include "kvtexture.h"

namespace {
// A 32-bit picture of width x height in a few colours (or one colour).
struct Pic {
    std::vector<uint32_t> px;
    RamStruct r{};
    Pic(int w, int h, bool oneColour = false) : px(static_cast<size_t>(w) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<size_t>(y) * w + x] = oneColour ? 0x336699 : ((x / 8 + y / 8) % 3 == 0 ? 0xFF0000 : (x / 8 + y / 8) % 3 == 1 ? 0x00FF00 : 0x2040C0);
        r.pixels = px.data();
        r.width = w;
        r.height = h;
        r.bytesPerPixel = 4;
    }
};

kvtextyp* Convert(const RamStruct& r, int maxW, int maxH, int levels, uint32_t* size = nullptr) {
    kvtextyp* t = nullptr;
    kvMakeEmptyTex(&t);
    EXPECT_EQ(RamStructToTex(&r, maxW, maxH, levels, 0, t, size), 1);
    return t;
}
}  // namespace

TEST(kvTexConvert, PicturesBecomeNearestPowerOfTwoTextures) {
    struct Case { int w, h, maxW, maxH, lw, lh; } cases[] = {
        {300, 200, 1024, 1024, 8, 8},  // 300 nearer 256, 200 nearer 256
        {384, 96, 1024, 1024, 9, 7},   // ties go up
        {3000, 16, 1024, 1024, 10, 4}, // capped at 1024
        {3000, 16, 256, 1024, 8, 4},   // then halved while above the maximum
    };
    for (const Case& c : cases) {
        Pic p(c.w, c.h);
        kvtextyp* t = Convert(p.r, c.maxW, c.maxH, 0);
        const kvTexPixelBlock* b = kvTexBlock(t);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->log2Width, c.lw) << c.w;
        EXPECT_EQ(b->log2Height, c.lh) << c.h;
        EXPECT_EQ(b->levels, 0);
        EXPECT_NE(b->chain, nullptr);  // made from a 32-bit picture
        kvDelTex(&t);
    }
    Pic lv(256, 64);
    kvtextyp* t = Convert(lv.r, 1024, 1024, 1);
    EXPECT_EQ(kvTexBlock(t)->levels, 6);  // down to 4 x 1
    EXPECT_EQ(kvTexBlock(t)->bias, 3.0f);
    EXPECT_EQ(kvTexBlock(t)->chain->levels, 6);
    kvDelTex(&t);
}

TEST(kvTexConvert, OneColourMakesAPlainTextureAndEightBitPicturesKeepTheirPalette) {
    Pic one(40, 30, true);
    kvtextyp* t = Convert(one.r, 1024, 1024, 1);
    EXPECT_EQ(kvTexBlock(t), nullptr);
    EXPECT_NEAR(t->colour[0], 0x33 / 255.0f, 1e-6f);
    EXPECT_NEAR(t->colour[2], 0x99 / 255.0f, 1e-6f);
    kvDelTex(&t);
    std::vector<uint8_t> idx(64 * 64);
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint8_t>(i % 3);
    uint32_t table[3] = {0x010203, 0x405060, 0x708090};
    RamStruct r{};
    r.pixels = idx.data();
    r.width = r.height = 64;
    r.bytesPerPixel = 1;
    r.colourCount = 3;
    r.colours = table;
    t = Convert(r, 1024, 1024, 1);
    const kvTexPixelBlock* b = kvTexBlock(t);
    EXPECT_EQ(b->level[0].paletteCount, 3u);
    EXPECT_EQ(b->level[0].palette[1] & 0xFFFFFF, 0x405060u);
    EXPECT_EQ(std::memcmp(b->level[0].texels, idx.data(), idx.size()), 0);
    EXPECT_EQ(b->chain, nullptr);
    kvDelTex(&t);
}

TEST(kvTexConvert, TexturesDimWithoutTouchingTheGreyByte) {
    Pic p(64, 64);
    kvtextyp* t = Convert(p.r, 1024, 1024, 0);
    kvTexPixelBlock* b = kvTexBlock(t);
    const uint32_t before = b->level[0].palette[1];
    const float colour0 = t->colour[0];
    EXPECT_EQ(kvDimmTex(t, 0.5f, 2.0f, 0.0f), 1);
    const uint32_t after = b->level[0].palette[1];
    EXPECT_EQ(after >> 24, before >> 24);
    EXPECT_EQ(after >> 16 & 0xFF, (before >> 16 & 0xFF) / 2);
    EXPECT_EQ(after >> 8 & 0xFF, std::min<uint32_t>(255, (before >> 8 & 0xFF) * 2));
    EXPECT_EQ(after & 0xFF, 0u);
    EXPECT_EQ(t->colour[0], colour0 * 0.5f);
    EXPECT_EQ(kvDimmTex(nullptr, 1, 1, 1), 1);
    kvDelTex(&t);
}

TEST(kvBackPic, PicturesAreCutIntoTiles) {
    Pic p(600, 300);
    // Column 599 differs so that the third tile column shows it repeated.
    for (int y = 0; y < 300; ++y) p.px[static_cast<size_t>(y) * 600 + 599] = 0xFFFFFF;
    RamStruct r = p.r;
    ASSERT_EQ(BackPicToTexArr32(&r), 1);
    EXPECT_EQ(r.tileColumns, 3);
    EXPECT_EQ(r.tileRows, 2);
    EXPECT_NE(r.tileTextures[2 * 16 + 0], nullptr);
    EXPECT_EQ(r.tileTextures[3 * 16 + 0], nullptr);
    // A single-colour tile: no block, its colour as factors.
    Pic one(300, 10, true);
    RamStruct o = one.r;
    ASSERT_EQ(BackPicToTexArr32(&o), 1);
    EXPECT_EQ(o.tileTextures[0], nullptr);
    EXPECT_NEAR(o.tileColours[0][1], 0x66 / 255.0f, 1e-6f);
    // 5121 pixels wide needs 21 columns.
    std::vector<uint32_t> wide(5121 * 2, 0x102030);
    RamStruct w{};
    w.pixels = wide.data();
    w.width = 5121;
    w.height = 2;
    w.bytesPerPixel = 4;
    EXPECT_EQ(BackPicToTexArr32(&w), 0);
    EXPECT_EQ(w.tileColumns, 0);
    EXPECT_EQ(BackPicToTexArr(&r), 0);  // 8-bit pictures only
    for (void*& tile : r.tileTextures) {
        std::free(tile);
        tile = nullptr;
    }
}

TEST(kvOptimalClut, QuantisedTablesAndTheDevicePalette) {
    // One colour (16-bit picture): one entry.
    std::vector<uint16_t> px16(64, 0x7C00);
    RamStruct r16{};
    r16.pixels = px16.data();
    r16.width = r16.height = 8;
    r16.bytesPerPixel = 2;
    uint32_t table[256] = {};
    EXPECT_EQ(kvQuantizeColours(&r16, table, 256), 1);
    EXPECT_EQ(table[0], 0xFF0000u);
    // Black and two colours: black first.
    std::vector<uint32_t> px(64, 0);
    for (int i = 0; i < 20; ++i) px[i] = 0xFF0000;
    for (int i = 20; i < 40; ++i) px[i] = 0x0000FF;
    RamStruct r{};
    r.pixels = px.data();
    r.width = r.height = 8;
    r.bytesPerPixel = 4;
    const int n = kvQuantizeColours(&r, table, 256);
    ASSERT_GE(n, 3);
    EXPECT_EQ(table[0], 0u);
    // Many colours: 234 entries and the 22 fixed colours behind them.
    std::vector<uint32_t> many(128 * 128);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<uint32_t>(((i * 37) & 0xFF) << 16 | ((i * 91) & 0xFF) << 8 | ((i * 53) & 0xFF) | 0x080808);
    RamStruct rm{};
    rm.pixels = many.data();
    rm.width = rm.height = 128;
    rm.bytesPerPixel = 4;
    HPALETTE pal = nullptr;
    int32_t count = 0;
    uint32_t* out = nullptr;
    ASSERT_EQ(kvMakeOptimalCLUT(&rm, &pal, &count, &out), 1);
    EXPECT_EQ(count, 234);
    PALETTEENTRY e[256];
    ASSERT_EQ(GetPaletteEntries(pal, 0, 256, e), 256u);
    EXPECT_EQ(e[234].peRed, 0);
    EXPECT_EQ(e[235].peBlue, 255);
    EXPECT_EQ(e[236].peGreen, 255);
    EXPECT_EQ(e[237].peRed, 255);
    EXPECT_EQ(e[255].peRed, 192);
    EXPECT_EQ(e[255].peGreen, 192);
    EXPECT_EQ(e[255].peBlue, 192);
    EXPECT_EQ(kvDelOptimalCLUT(pal, &out), 1);
    EXPECT_EQ(out, nullptr);
    RamStruct empty{};
    EXPECT_EQ(kvMakeOptimalCLUT(&empty, &pal, &count, &out), 0);
    EXPECT_EQ(pal, nullptr);
    EXPECT_EQ(count, 0);
}
