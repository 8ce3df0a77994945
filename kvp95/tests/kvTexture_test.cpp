// Textures: 8-bit pictures into pixel blocks with levels, the stored form of a block, and a
// texture made here drawn by the rasteriser.
#include <gtest/gtest.h>

#include <vector>

#include "kvraster.h"
#include "kvtexture.h"

namespace {
// An 8-bit picture of w x h pixels with the given indices and colour table.
struct Picture8 {
    RamStruct pic{};
    std::vector<uint8_t> px;
    std::vector<uint32_t> table;
    Picture8(int w, int h, std::vector<uint8_t> p, std::vector<uint32_t> t) : px(std::move(p)), table(std::move(t)) {
        pic.pixels = px.data();
        pic.width = w;
        pic.height = h;
        pic.bytesPerPixel = 1;
        pic.colourCount = static_cast<int32_t>(table.size());
        pic.colours = table.data();
    }
};
}  // namespace

TEST(Texture, EightBitPictureBecomesABlockWithLevels) {
    // 4 x 2: the left 2 x 2 red and white, the right 2 x 2 three holes and one blue.
    Picture8 p(4, 2, {1, 2, 0, 0, 1, 2, 0, 3}, {0, 0xFF0000, 0xFFFFFF, 0x0000FF, 0xFF8080});
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    uint32_t size = 0;
    ASSERT_EQ(RamStructToTex(&p.pic, 1024, 1024, 1, 0, tex, &size), 1);
    const kvTexPixelBlock* b = kvTexBlock(tex);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->levels, 1);
    EXPECT_EQ(b->log2Width, 2);
    EXPECT_EQ(b->log2Height, 1);
    EXPECT_FLOAT_EQ(b->bias, 3.0f);
    EXPECT_EQ(b->level[0].paletteCount, 5u);
    EXPECT_EQ(size, 32u + 2 * 16 + 5 * 4 + 8 + 4);
    EXPECT_EQ(size, b->size);
    EXPECT_EQ(b->level[0].palette[1], 0x4CFF0000u);  // grey byte 0.3 x 255, truncated
    // Red and white average to (255, 128, 128): the pink entry; three holes stay a hole.
    const kvTexPixelBlock& blk = *b;
    const uint8_t* l1 = blk.level[1].texels;
    EXPECT_EQ(l1[0], 4);
    EXPECT_EQ(l1[1], 0);
    // Mean colour over all eight pixels.
    EXPECT_NEAR(tex->colour[0], (2 * 255 + 2 * 255) / (8 * 255.0), 1e-6);
    EXPECT_NEAR(tex->colour[2], (2 * 255 + 255) / (8 * 255.0), 1e-6);
    kvDelTex(&tex);
    EXPECT_EQ(tex, nullptr);
}

TEST(Texture, SingleColourPictureHasNoBlockAndOtherSizesAreConverted) {
    Picture8 one(2, 2, {1, 1, 1, 1}, {0, 0x336699});
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    ASSERT_EQ(RamStructToTex(&one.pic, 1024, 1024, 1, 0, tex, nullptr), 1);
    EXPECT_EQ(kvTexBlock(tex), nullptr);
    EXPECT_NEAR(tex->colour[0], 0x33 / 255.0, 1e-6);
    // Sizes that are no power of two or above the limits are scaled and quantised.
    Picture8 odd(3, 2, {0, 1, 0, 1, 0, 1}, {0, 0x336699});
    EXPECT_EQ(RamStructToTex(&odd.pic, 1024, 1024, 1, 0, tex, nullptr), 1);
    ASSERT_NE(kvTexBlock(tex), nullptr);
    EXPECT_EQ(kvTexBlock(tex)->log2Width, 2);  // 3 ties between 2 and 4: up
    EXPECT_EQ(kvTexBlock(tex)->log2Height, 1);
    Picture8 big(4, 2, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0x336699});
    EXPECT_EQ(RamStructToTex(&big.pic, 2, 1024, 1, 0, tex, nullptr), 1);
    ASSERT_NE(kvTexBlock(tex), nullptr);
    EXPECT_EQ(kvTexBlock(tex)->log2Width, 1);
    Picture8 none(2, 2, {0, 0, 0, 0}, {0});
    none.pic.bytesPerPixel = 3;
    EXPECT_EQ(RamStructToTex(&none.pic, 1024, 1024, 1, 0, tex, nullptr), 0);
    kvDelTex(&tex);
}

TEST(Texture, StoredBlockReadsBackAndBadBlobsAreRefused) {
    Picture8 p(2, 2, {0, 1, 2, 1}, {0x102030, 0x405060, 0x708090});
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    ASSERT_EQ(RamStructToTex(&p.pic, 64, 64, 0, 0, tex, nullptr), 1);
    const kvTexPixelBlock* b = kvTexBlock(tex);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->level[0].paletteCount, 256u);  // one level: the full table
    std::vector<uint8_t> blob(kvTexBlockStoredBytes(b));
    EXPECT_EQ(blob.size(), 48u + 1024 + 4);
    kvTexBlockToBytes(b, blob.data());
    const float colour[3] = {0.1f, 0.2f, 0.3f};
    kvtextyp* copy = nullptr;
    ASSERT_EQ(kvColBLOBtoTex(colour, blob.data(), static_cast<uint32_t>(blob.size()), &copy), 1);
    const kvTexPixelBlock* c = kvTexBlock(copy);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->id, b->id);
    EXPECT_FLOAT_EQ(copy->colour[2], 0.3f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c->level[0].texels[i], b->level[0].texels[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c->level[0].palette[i], b->level[0].palette[i]);
    EXPECT_FLOAT_EQ(c->level[0].uScale, 2 * 65536.0f);
    kvDelTex(&copy);
    // A wrong tag, a short blob, or sizes beyond the block: refused, nothing handed out.
    std::vector<uint8_t> bad = blob;
    bad[0] ^= 1;
    EXPECT_EQ(kvColBLOBtoTex(colour, bad.data(), static_cast<uint32_t>(bad.size()), &copy), 0);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(kvColBLOBtoTex(colour, blob.data(), static_cast<uint32_t>(blob.size() - 1), &copy), 0);
    bad = blob;
    bad[8] = 14;  // log2 width 14: far more texels than the blob holds
    EXPECT_EQ(kvColBLOBtoTex(colour, bad.data(), static_cast<uint32_t>(bad.size()), &copy), 0);
    // No blob: a plain-colour texture.
    ASSERT_EQ(kvColBLOBtoTex(colour, nullptr, 0, &copy), 1);
    EXPECT_EQ(kvTexBlock(copy), nullptr);
    kvDelTex(&copy);
    kvDelTex(&tex);
}

TEST(Texture, MadeTexturesDrawThroughTheRasteriser) {
    Picture8 p(2, 2, {0, 1, 1, 0}, {0xFF0000, 0x00FF00});
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    ASSERT_EQ(RamStructToTex(&p.pic, 64, 64, 0, 0, tex, nullptr), 1);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 4, &buf), 1);
    kvFillFZBuffer(buf, nullptr);
    kvSetCurrentFBuffer(buf);
    kvvtxtyp v[3] = {};
    const float xyuv[3][4] = {{0, 0, 0, 0}, {8, 0, 1, 0}, {0, 8, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        v[i].dc[0] = xyuv[i][0]; v[i].dc[1] = xyuv[i][1]; v[i].dc[2] = 10; v[i].dc[3] = 1;
        v[i].u0 = xyuv[i][2]; v[i].v0 = xyuv[i][3];
        v[i].rgb[0] = v[i].rgb[1] = v[i].rgb[2] = 1;
    }
    v[1].dc[0] = 7.49f;
    v[2].dc[1] = 7.49f;
    kvtrityp t{&v[0], &v[1], &v[2], kvTexBlock(tex), nullptr, 0, KV_RAST_DEPTH | KV_RAST_TEXTURE};
    kvRasterTri32(&t);
    const auto* px = static_cast<uint32_t*>(buf->pixels);
    EXPECT_EQ(px[1 * 8 + 1], 0xFE0000u);
    EXPECT_EQ(px[1 * 8 + 5], 0x00FE00u);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
    kvDelTex(&tex);
}
