#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kvpicture.h"
#include "kvraster.h"
#include "kvrtexport.h"
#include "kvtexture.h"

namespace {
struct BufScreenPrims {
    RamStruct* b = nullptr;
    BufScreenPrims(int w, int h, int bpp, bool depth = true) {
        if (depth) kvNewFZBuffer(w, h, bpp, &b);
        else kvNewFBuffer(w, h, bpp, &b, 0, nullptr);
        if (depth) {
            kvSetClearColor(0, 0, 0);
            kvFillFZBuffer(b, nullptr);
        }
    }
    ~BufScreenPrims() {
        if (b && b->zValues) kvDelFZBuffer(&b);
        else kvDelFBuffer(&b);
    }
    uint32_t Px(int x, int y) const {
        const size_t i = static_cast<size_t>(y) * b->width + x;
        return b->bytesPerPixel == 4 ? static_cast<uint32_t*>(b->pixels)[i] : static_cast<uint16_t*>(b->pixels)[i];
    }
    void Set(int x, int y, uint32_t v) {
        const size_t i = static_cast<size_t>(y) * b->width + x;
        if (b->bytesPerPixel == 4) static_cast<uint32_t*>(b->pixels)[i] = v;
        else static_cast<uint16_t*>(b->pixels)[i] = static_cast<uint16_t>(v);
    }
    int Count(uint32_t v) const {
        int n = 0;
        for (int y = 0; y < b->height; ++y)
            for (int x = 0; x < b->width; ++x) n += Px(x, y) == v;
        return n;
    }
};
}  // namespace

TEST(kvScreenPrims, FilledCirclesAreDepthTestedAndClipped) {
    BufScreenPrims f(16, 16, 4);
    const vct3 small{5.2f, 6.7f, 100};
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, &small, 0.5f, 0xFF0000), 1);
    EXPECT_EQ(f.Count(0xFF0000), 1);  // radius 0 writes the centre span only
    EXPECT_EQ(f.Px(5, 6), 0xFF0000u);
    const vct3 centre{8, 8, 50};
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, &centre, 3, 0x00FF00), 1);
    EXPECT_EQ(f.Px(8, 8), 0x00FF00u);
    EXPECT_EQ(f.Px(11, 8), 0x00FF00u);
    EXPECT_EQ(f.Px(8, 11), 0x00FF00u);
    EXPECT_EQ(f.Px(11, 11), 0u);  // outside the round
    EXPECT_EQ(f.b->zValues[8 * 16 + 8], kvDepthCleared);  // the depth plane stays
    // Behind what is there: nothing is written.
    f.b->zValues[8 * 16 + 8] = 10;
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, &centre, 3, 0x0000FF), 1);
    EXPECT_EQ(f.Px(8, 8), 0x00FF00u);
    EXPECT_EQ(f.Px(9, 8), 0x0000FFu);
    // Reaching over the edge is cut; wholly outside draws nothing.
    const vct3 edge{0, 0, 5};
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, &edge, 2, 0x123456), 1);
    EXPECT_EQ(f.Px(0, 0), 0x123456u);
    const vct3 away{-10, 5, 5};
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, &away, 2, 0x654321), 1);
    EXPECT_EQ(f.Count(0x654321), 0);
    EXPECT_EQ(kvDrawFilledCircleFZ(f.b, nullptr, 2, 0), 0);
    BufScreenPrims flat(8, 8, 2, false);
    EXPECT_EQ(kvDrawFilledCircleFZ(flat.b, &centre, 2, 0), 0);  // no depth plane
    // 16-bit targets get 5-5-5.
    BufScreenPrims w(16, 16, 2);
    EXPECT_EQ(kvDrawFilledCircleFZ(w.b, &centre, 1, 0xFF8000), 1);
    EXPECT_EQ(w.Px(8, 8), 0x7E00u);
}

TEST(kvScreenPrims, SpriteBlocksConvertAndTestDepth) {
    BufScreenPrims dst(8, 8, 2);
    BufScreenPrims wide(4, 4, 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) wide.Set(x, y, 0xFF0000);
    // At the cleared depth nothing is nearer.
    EXPECT_EQ(kvDrawFZFBuffer16(wide.b, dst.b, 0, 0, 2, 2, 4, 4, 0x7FFF), 1);
    EXPECT_EQ(dst.Count(0x7C00), 0);
    EXPECT_EQ(kvDrawFZFBuffer16(wide.b, dst.b, 0, 0, 6, 6, 4, 4, 100), 1);
    EXPECT_EQ(dst.Count(0x7C00), 4);  // cut at the destination's edge
    EXPECT_EQ(dst.b->zValues[6 * 8 + 6], kvDepthCleared);
    uint32_t table[2] = {0, 0x0000FF};
    RamStruct* pal = nullptr;
    ASSERT_EQ(kvNewFBuffer(4, 2, 1, &pal, 2, table), 1);
    static_cast<uint8_t*>(pal->pixels)[1] = 1;
    EXPECT_EQ(kvDrawFZFBuffer16(pal, dst.b, 0, 0, 0, 0, 2, 1, 100), 1);
    EXPECT_EQ(dst.Px(1, 0), 0x001Fu);
    EXPECT_EQ(dst.Px(0, 0), 0u);
    kvDelFBuffer(&pal);
    BufScreenPrims noDepth(8, 8, 2, false);
    EXPECT_EQ(kvDrawFZFBuffer16(wide.b, noDepth.b, 0, 0, 0, 0, 1, 1, 1), 0);
    EXPECT_EQ(kvDrawFZFBuffer16(nullptr, dst.b, 0, 0, 0, 0, 1, 1, 1), 0);
}

TEST(kvScreenPrims, EdgeFilterBlendsStaircases) {
    // A row step of four pixels in a two-colour image: a ramp of three blended pixels.
    BufScreenPrims f(12, 4, 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) f.Set(x, y, (y >= 2 || (y == 1 && x >= 5)) ? 0xFFFFFF : 0);
    std::vector<uint32_t> before(static_cast<uint32_t*>(f.b->pixels), static_cast<uint32_t*>(f.b->pixels) + 48);
    EXPECT_EQ(kvDoFilter(f.b), 1);
    int changed = 0;
    for (int i = 0; i < 48; ++i) changed += static_cast<uint32_t*>(f.b->pixels)[i] != before[i];
    EXPECT_GE(changed, 3);
    // A straight vertical edge stays as it is.
    BufScreenPrims v(8, 8, 4, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) v.Set(x, y, x >= 4 ? 0x00FF00 : 0);
    std::vector<uint32_t> straight(static_cast<uint32_t*>(v.b->pixels), static_cast<uint32_t*>(v.b->pixels) + 64);
    EXPECT_EQ(kvDoFilter(v.b), 1);
    EXPECT_TRUE(std::equal(straight.begin(), straight.end(), static_cast<uint32_t*>(v.b->pixels)));
    // A green step of 15 is an edge in 5-5-5 (60 in 8-bit units) but not in 5-6-5.
    uint16_t img565[9] = {}, img555[9] = {};
    for (int i = 0; i < 9; ++i) {
        img565[i] = (i % 3 == 2) ? 15 << 5 : 0;
        img555[i] = (i % 3 == 2) ? 15 << 5 : 0;
    }
    img565[4] = img555[4] = 15 << 5;
    uint16_t copy565[9];
    std::memcpy(copy565, img565, sizeof copy565);
    kvEdgeFilter(img565, 3, 3, 3, 565);
    EXPECT_EQ(std::memcmp(copy565, img565, sizeof copy565), 0);
    // Too small to filter.
    BufScreenPrims tiny(2, 2, 4, false);
    tiny.Set(0, 0, 0xFFFFFF);
    EXPECT_EQ(kvDoFilter(tiny.b), 1);
    EXPECT_EQ(tiny.Px(0, 0), 0xFFFFFFu);
    EXPECT_EQ(kvDoFilter(nullptr), 0);
}

TEST(kvScreenPrims, FilteredShrinkUsesTheScaledRowCount) {
    BufScreenPrims src(512, 512, 4, false), dst(256, 300, 4, false), low(256, 200, 4, false);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) src.Set(x, y, 0x808080);
    EXPECT_EQ(kvFilterAndShrink(src.b, dst.b, 512, 1), 1);
    EXPECT_EQ(dst.Px(0, 255), 0x808080u);
    EXPECT_EQ(dst.Px(0, 256), 0u);  // rows beyond 256 take no part
    EXPECT_EQ(dst.b->height, 300);
    EXPECT_EQ(src.b->height, 512);
    EXPECT_EQ(kvFilterAndShrink(src.b, low.b, 512, 0), 0);  // 256 rows do not fit
    BufScreenPrims two(256, 300, 2, false);
    EXPECT_EQ(kvFilterAndShrink(src.b, two.b, 512, 0), 0);  // pixel sizes differ
}

TEST(kvScreenPrims, SurfaceClassNamesHashesAndColours) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 1;
    kvrtsurfaceclasstyp* plain = kvMakeRtSurfaceClass(0, &m, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->name, "ffffff 000000 00");
    EXPECT_EQ(plain->hash, kvRtSurfaceHash(plain->name));
    EXPECT_EQ(plain->colour[0], 1.0f);
    free(plain);
    EXPECT_EQ(kvRtSurfaceHash("ab"), 99);
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    reinterpret_cast<kvtexrectyp*>(tex)->fileName = strdup("C:\\tex\\Wood.Oak.bmp");
    tex->colour[0] = 0.5f;
    tex->colour[1] = 0.25f;
    m.diffuse[1] = 0.5f;
    kvrtsurfaceclasstyp* wood = kvMakeRtSurfaceClass(3, &m, tex);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(std::strncmp(wood->name, "Wood ", 5), 0) << wood->name;
    EXPECT_EQ(wood->colour[0], 0.5f);  // the texture's colour
    m.Bits |= kMatTexMultiplies;
    kvrtsurfaceclasstyp* times = kvMakeRtSurfaceClass(3, &m, tex);
    EXPECT_EQ(times->colour[1], 0.125f);  // material times texture
    free(wood);
    free(times);
    kvDelTex(&tex);
}

TEST(kvScreenPrims, ScreenQuadsShadeFromRowToRowWithinTheClip) {
    BufScreenPrims buf(16, 16, 4);
    const float black[3] = {0, 0, 0}, white[3] = {1, 1, 1};
    ASSERT_EQ(kvDrawScreenQuad(buf.b, black, white, 2, 2, 12, 12, nullptr, nullptr), 1);
    // Rows grow brighter from y0 to y1; columns of one row are alike.
    EXPECT_LT(buf.Px(5, 3) & 0xFF, buf.Px(5, 11) & 0xFF);
    EXPECT_EQ(buf.Px(3, 7), buf.Px(11, 7));
    EXPECT_EQ(buf.Px(1, 7), 0u);
    EXPECT_EQ(buf.Px(13, 7), 0u);
    // A clip keeps the quad inside it; a transform moves it (x' = x + 4).
    BufScreenPrims clipped(16, 16, 4);
    const recttyp clip{0, 0, 6, 16};
    const float shift[6] = {1, 0, 0, 1, 4, 0};
    ASSERT_EQ(kvDrawScreenQuad(clipped.b, white, white, 0, 0, 15, 15, shift, &clip), 1);
    EXPECT_EQ(clipped.Px(3, 5), 0u) << "left of the moved quad";
    EXPECT_EQ(clipped.Px(5, 5), 0xFFFFFFu);
    EXPECT_EQ(clipped.Px(6, 5), 0u) << "beyond the clip";
    // Quads reaching beyond the buffer are cut to it, not dropped.
    BufScreenPrims wide(8, 8, 2);
    ASSERT_EQ(kvDrawScreenQuad(wide.b, white, white, -20, -20, 40, 40, nullptr, nullptr), 1);
    EXPECT_EQ(wide.Count(wide.Px(0, 0)), wide.b->width * wide.b->height) << wide.Px(0, 0);
    EXPECT_NE(wide.Px(0, 0), 0u);
}

TEST(kvScreenPrims, PictureQuadsDrawEachTileOfTheRange) {
    // 300 x 8: two tile columns, the left red then green (a textured tile), the right plain
    // blue from column 256 on.
    RamStruct* pic = nullptr;
    ASSERT_EQ(kvNewFBuffer(300, 8, 4, &pic, 0, nullptr), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 300; ++x)
            static_cast<uint32_t*>(pic->pixels)[y * 300 + x] = x < 128 ? 0xFF0000 : x < 256 ? 0x00FF00 : 0x0000FF;
    ASSERT_EQ(BackPicToTexArr32(pic), 1);
    ASSERT_EQ(pic->tileColumns, 2);
    BufScreenPrims buf(30, 8, 4);
    // The whole picture over 30 pixels: the blue tile covers the last 44 / 300 of it.
    ASSERT_EQ(kvDrawPictureQuad(buf.b, 0, 0, 30, 8, 0, 0, 1, 1, nullptr, 0, pic, 100, nullptr, nullptr), 1);
    EXPECT_GE(buf.Px(5, 4) >> 16, 0xF0u);
    EXPECT_EQ(buf.Px(5, 4) & 0xFFFF, 0u);
    EXPECT_GE(buf.Px(20, 4) >> 8 & 0xFF, 0xF0u);
    EXPECT_EQ(buf.Px(28, 4), 0x0000FFu);
    // A decreasing u range mirrors the picture; a tint pulls it toward the tint colour.
    BufScreenPrims mirrored(30, 8, 4);
    const float green[3] = {0, 1, 0};
    ASSERT_EQ(kvDrawPictureQuad(mirrored.b, 0, 0, 30, 8, 1, 0, 0, 1, green, 0.5f, pic, 100, nullptr, nullptr), 1);
    EXPECT_EQ(mirrored.Px(1, 4) & 0xFF, 0x7Fu) << "blue, halved";
    EXPECT_EQ(mirrored.Px(1, 4) >> 16, 0u);
    EXPECT_NEAR(static_cast<int>(mirrored.Px(27, 4) >> 16), 0x7F, 2) << "red, textured, halved";
    // Ranges outside 0..1 draw nothing.
    BufScreenPrims none(30, 8, 4);
    EXPECT_EQ(kvDrawPictureQuad(none.b, 0, 0, 30, 8, 0, 0, 1.5f, 1, nullptr, 0, pic, 100, nullptr, nullptr), 1);
    EXPECT_EQ(none.Count(0), none.b->width * none.b->height);
    kvFreeBackgroundPic(&pic);
}
