#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kvObjFileTestUtil.h"
#include "kvpicture.h"
#include "kvtexture.h"

namespace {
kvtextyp* EightBit(int w, int h, std::vector<uint8_t>& idx) {
    idx.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint8_t>((i * 7 + i / w) % 5);
    static uint32_t table[5] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF};
    RamStruct r{};
    r.pixels = idx.data();
    r.width = w;
    r.height = h;
    r.bytesPerPixel = 1;
    r.colourCount = 5;
    r.colours = table;
    kvtextyp* t = nullptr;
    kvMakeEmptyTex(&t);
    EXPECT_EQ(RamStructToTex(&r, 1024, 1024, 1, 0, t, nullptr), 1);
    return t;
}
}  // namespace

TEST(kvTextureIO, LevelZeroRoundTripsThroughABmpFile) {
    std::vector<uint8_t> idx;
    kvtextyp* t = EightBit(32, 16, idx);
    const std::filesystem::path p = kvt::TempPath("tex.bmp");
    ASSERT_EQ(kvSaveTex2(t, 2.0f, 1.0f, p.string().c_str(), 0), 1);
    kvtextyp* back = nullptr;
    float wm = 0, hm = 0;
    uint32_t size = 0;
    ASSERT_EQ(kvLoadTex(p.string().c_str(), 0, &back, &wm, &hm, &size), 1);
    EXPECT_NEAR(wm, 2.0f, 0.01f);
    const kvTexPixelBlock* a = kvTexBlock(t);
    const kvTexPixelBlock* b = kvTexBlock(back);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->log2Width, 5);
    EXPECT_EQ(b->log2Height, 4);
    for (size_t i = 0; i < idx.size(); ++i)
        ASSERT_EQ(b->level[0].palette[b->level[0].texels[i]] & 0xFFFFFF, a->level[0].palette[a->level[0].texels[i]] & 0xFFFFFF) << i;
    EXPECT_EQ(size, b->size + 32);
    EXPECT_EQ(size - 32, kvTexBlockStoredBytes(b));  // reported sizes are the stored form's
    char* name = nullptr;
    kvGetTexInfo2(back, &name, nullptr, nullptr);
    EXPECT_STREQ(name, p.string().c_str());
    kvDelTex(&back);
    std::filesystem::remove(p);
    EXPECT_EQ(kvSaveTex2(nullptr, 1, 1, p.string().c_str(), 0), 0);
    kvDelTex(&t);
}

TEST(kvTextureIO, DibsOfTextures) {
    std::vector<uint8_t> idx;
    kvtextyp* t = EightBit(16, 8, idx);
    std::vector<uint8_t> mini(8246 + 16, 0xEE);
    EXPECT_EQ(kvTexToMiniDib(t, mini.data()), 1);
    EXPECT_EQ(mini[0], 'B');
    EXPECT_EQ(mini[1], 'M');
    EXPECT_EQ(mini[8246], 0xEE);  // exactly 8246 bytes written
    uint8_t* dib = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kvTexToDIB(t, &dib, &size), 1);
    EXPECT_EQ(size, 16u * 8 * 2 + 54);
    EXPECT_EQ(kvFreeDIBMadeByTexToDIB(&dib), 1);
    EXPECT_EQ(dib, nullptr);
    HGLOBAL h = nullptr;
    ASSERT_EQ(kvTexToHDIB(t, &h, &size), 1);
    EXPECT_EQ(size, 1064u + 16 * 8);
    // Back through the DIB converter: the same picture.
    kvtextyp* again = nullptr;
    uint32_t total = 0;
    ASSERT_EQ(kvDIBToTex("x", h, 0, 0, nullptr, nullptr, &again, &total), 1);
    const kvTexPixelBlock* a = kvTexBlock(t);
    const kvTexPixelBlock* b = kvTexBlock(again);
    for (size_t i = 0; i < idx.size(); ++i)
        ASSERT_EQ(b->level[0].palette[b->level[0].texels[i]] & 0xFFFFFF, a->level[0].palette[a->level[0].texels[i]] & 0xFFFFFF);
    GlobalFree(h);
    kvDelTex(&again);
    // A plain colour gives a 64 x 64 mini DIB of its colour.
    kvtextyp* plain = nullptr;
    kvMakeEmptyTex(&plain);
    plain->colour[0] = 1;
    EXPECT_EQ(kvTexToMiniDib(plain, mini.data()), 1);
    uint16_t px;
    std::memcpy(&px, &mini[54], 2);
    EXPECT_EQ(px, 0x7C00);
    kvDelTex(&plain);
    kvDelTex(&t);
}

TEST(kvTextureIO, NamesValuesAndTheSizedNameList) {
    kvtextyp* t = nullptr;
    kvMakeEmptyTex(&t);
    EXPECT_EQ(kvSetTexInfo2(t, "a.bmp", "wood", 5), 1);
    EXPECT_EQ(kvSetTexInfo2(t, nullptr, "oak", 0), 1);
    char* file = nullptr;
    char* name = nullptr;
    int32_t value = 0;
    EXPECT_EQ(kvGetTexInfo2(t, &file, &name, &value), 1);
    EXPECT_STREQ(file, "a.bmp");
    EXPECT_STREQ(name, "oak");
    EXPECT_EQ(value, 5);
    EXPECT_EQ(kvGetTexInfo2(nullptr, &file, nullptr, nullptr), 0);
    kvDelTex(&t);
    kvobjtyp obj{};
    char names[] = "a.bmp\0bb.jpg\0";
    obj.texNames = names;
    obj.texCnt = 2;
    char out[16];
    int32_t count = -1;
    EXPECT_EQ(kvGetObjTexNames(&obj, &count, out, sizeof out), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::memcmp(out, "a.bmp\0bb.jpg\0\0", 14), 0);
    char small[8];
    EXPECT_EQ(kvGetObjTexNames(&obj, &count, small, sizeof small), 0);  // never written past
    EXPECT_EQ(count, 0);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(kvGetObjTexNames(nullptr, &count, out, sizeof out), 1);
    EXPECT_EQ(out[0], '\0');
}
