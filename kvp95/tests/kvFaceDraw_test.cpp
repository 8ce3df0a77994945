// The face drawers over a hand-made instance whose corners are already projected and keep
// their colours, the 2D triangle, the rectangle fill at one depth and the alpha-textured
// triangle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "kvRasterInt.h"
#include "kvraster.h"

namespace {
using Pixels = std::set<std::pair<int, int>>;

// One quad (2, 2), (12, 2), (12, 12), (2, 12) in a 16 x 16 buffer.
class FaceDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(kvNewFZBuffer(16, 16, 4, &buf_), 1);
        kvSetClearColor(0, 0, 0);
        kvFillFZBuffer(buf_, nullptr);
        kvSetCurrentFBuffer(buf_);
        const float xy[4][2] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
        for (int i = 0; i < 4; ++i) {
            kvvtxtyp& p = pts_[i];
            p.dc[0] = xy[i][0]; p.dc[1] = xy[i][1]; p.dc[2] = 100; p.dc[3] = 1;
            p.rgb[0] = p.rgb[1] = p.rgb[2] = 1;
            p.flags = kPntDeviceValid | kvVtxKeepColour;
        }
        face_.p[0] = 0; face_.p[1] = 1; face_.p[2] = 2; face_.p[3] = 3;
        face_.flags = kAreaQuad;
        obj_.pnts = pts_;
        obj_.pntCnt = 4;
        obj_.areas = &face_;
        obj_.areaCnt = 1;
        obj_.matCnt = 1;
        inst_.obj = &obj_;
        inst_.pmats = &mat_;
    }
    void TearDown() override {
        kvSetCurrentFBuffer(nullptr);
        kvDelFZBuffer(&buf_);
    }
    void Colour(int i, float r, float g, float b) {
        pts_[i].rgb[0] = r; pts_[i].rgb[1] = g; pts_[i].rgb[2] = b;
    }
    uint32_t Px(int x, int y) const { return static_cast<uint32_t*>(buf_->pixels)[y * buf_->width + x]; }
    int16_t Z(int x, int y) const { return buf_->zValues[y * buf_->width + x]; }
    Pixels Drawn() const {
        Pixels s;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (Px(x, y)) s.insert({x, y});
        return s;
    }
    static Pixels Square() {
        Pixels s;
        for (int y = 3; y <= 12; ++y)
            for (int x = 3; x <= 12; ++x) s.insert({x, y});
        return s;
    }
    RamStruct* buf_ = nullptr;
    kvvtxtyp pts_[4] = {};
    kvfacetyp face_ = {};
    kvobjtyp obj_ = {};
    kvpreparedmattyp mat_ = {};
    kviobjtyp inst_ = {};
};
}  // namespace

TEST_F(FaceDraw, FlatQuadIsTwoTrianglesInTheFirstCornersColour) {
    Colour(0, 1, 0, 0);
    Colour(2, 0, 0, 1);
    kvDrawFaceFlat(&face_, &inst_);
    EXPECT_EQ(Drawn(), Square());
    for (const auto& [x, y] : Square()) EXPECT_EQ(Px(x, y), 0xFF0000u) << x << "," << y;
    EXPECT_EQ(Z(5, 5), 100);
    // The corner form draws one triangle.
    kvFillFZBuffer(buf_, nullptr);
    kvDrawTriFlat(&pts_[0], &pts_[1], &pts_[2], &face_, &inst_);
    EXPECT_EQ(Px(10, 4), 0xFF0000u);
    EXPECT_EQ(Px(4, 10), 0u);
}

TEST_F(FaceDraw, NonZeroOpacityMakesTheFaceTransparent) {
    mat_.alpha = 0.5f;
    kvDrawFaceFlat(&face_, &inst_);
    EXPECT_EQ(Px(5, 5), 0x7F7F7Fu);
    EXPECT_EQ(Z(5, 5), kvDepthCleared);
    mat_.alpha = 0;
    kvDrawFaceFlat(&face_, &inst_);
    EXPECT_EQ(Z(5, 5), 100);
}

TEST_F(FaceDraw, GouraudQuadSharesTheDiagonalWithTheSmallerColourChange) {
    // i0 red and i2 blue differ much, i1 and i3 (black) not at all: the quad is cut along i1-i3.
    Colour(0, 1, 0, 0);
    Colour(1, 0, 0, 0);
    Colour(2, 0, 0, 1);
    Colour(3, 0, 0, 0);
    kvDrawFaceGouraud(&face_, &inst_);
    for (const auto& [x, y] : Square()) EXPECT_EQ(Z(x, y), 100) << x << "," << y;
    EXPECT_EQ(Px(6, 4) & 0xFF, 0u);     // in (i1, i0, i3): no blue
    EXPECT_GT(Px(10, 9) & 0xFF, 0u);    // in (i1, i2, i3)
    EXPECT_GT(Px(6, 4) >> 16, 0u);
    // Alike i0 and i2 keep the first cut.
    kvFillFZBuffer(buf_, nullptr);
    Colour(0, 0, 0, 0);
    Colour(1, 1, 0, 0);
    Colour(2, 0, 0, 0);
    Colour(3, 0, 0, 1);
    kvDrawFaceGouraud(&face_, &inst_);
    EXPECT_EQ(Px(10, 4) & 0xFF, 0u);    // in (i0, i1, i2)
    EXPECT_GT(Px(4, 10) & 0xFF, 0u);    // in (i0, i3, i2)
}

TEST_F(FaceDraw, IdentificationPicturesCarryTheFaceValue) {
    inst_.rtIndex = 3;
    kvvtxtyp scratch{};
    kvMakeFaceId(&face_, &inst_, &scratch);
    kvDrawFaceId(&face_, &inst_);
    EXPECT_EQ(Drawn(), Square());
    EXPECT_EQ(Px(5, 5), scratch.work[0]);
    // A 16-bit target gets no identification picture.
    RamStruct* small = nullptr;
    ASSERT_EQ(kvNewFZBuffer(16, 16, 2, &small), 1);
    kvFillFZBuffer(small, nullptr);
    kvSetCurrentFBuffer(small);
    kvDrawFaceId(&face_, &inst_);
    EXPECT_EQ(static_cast<uint16_t*>(small->pixels)[5 * 16 + 5], 0);
    kvSetCurrentFBuffer(buf_);
    kvDelFZBuffer(&small);
}

TEST_F(FaceDraw, ColourFacesMoveFlaggedEdgesInward) {
    kvDrawFaceColour(&face_, &inst_, 0, nullptr);
    EXPECT_EQ(Drawn(), Square());
    EXPECT_EQ(Px(5, 5), 0xFFFFFFu);  // white without a colour
    kvFillFZBuffer(buf_, nullptr);
    const float green[3] = {0, 1, 0};
    kvDrawFaceColour(&face_, &inst_, 15, green);
    const Pixels inset = Drawn();
    EXPECT_LT(inset.size(), Square().size());
    for (const auto& p : inset) EXPECT_TRUE(Square().count(p));
    EXPECT_EQ(Px(7, 7), 0x00FF00u);
    // Only the outline moves: the diagonal i0-i2 stays shared, so no gap opens along it.
    for (int i = 4; i <= 11; ++i) EXPECT_NE(Px(i, i), 0u) << i;
    // The corner form: the flagged edge i1-i2 (column 12) gives up its pixels.
    kvFillFZBuffer(buf_, nullptr);
    kvDrawTriColour(&pts_[0], &pts_[1], &pts_[2], &face_, &inst_, 0, green);
    EXPECT_EQ(Px(12, 10), 0x00FF00u);
    kvFillFZBuffer(buf_, nullptr);
    kvDrawTriColour(&pts_[0], &pts_[1], &pts_[2], &face_, &inst_, 2, green);
    EXPECT_EQ(Px(12, 10), 0u);
    EXPECT_EQ(Px(11, 10), 0x00FF00u);
    EXPECT_EQ(Px(10, 3), 0x00FF00u);
}

TEST_F(FaceDraw, LightMapWithoutPixelsTintsTheFaceByItsColourClamped) {
    kvtexrectyp lm{};
    lm.head.colour[0] = 2.0f;
    lm.head.colour[1] = 0.5f;
    lm.head.colour[2] = 0.25f;
    kvDrawFaceLightMap(&face_, &inst_, &lm.head);
    EXPECT_EQ(Px(5, 5), 0xFF7F3Fu);
    EXPECT_EQ(Drawn(), Square());
    EXPECT_FALSE(pts_[0].flags & kvVtxKeepColour);  // the drawer's mark is cleared again
    kvFillFZBuffer(buf_, nullptr);
    kvDrawFaceLightMap(&face_, &inst_, nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST(Draw2DTriangle, RowsCountFromTheTop) {
    RamStruct* pic = nullptr;
    ASSERT_EQ(kvNewFBuffer(8, 8, 2, &pic, 0, nullptr), 1);
    const float a[4] = {0, 0, 0, 0}, b[4] = {7, 0, 0, 0}, c[4] = {0, 3, 0, 0};
    kvDraw2DTriangle(a, b, c, nullptr, 0x7C00, pic);
    const auto* px = static_cast<uint16_t*>(pic->pixels);
    // y = 0 is the last row of the buffer; the colour goes through 8-bit floats and back.
    EXPECT_EQ(px[7 * 8 + 3], 0x7800);
    EXPECT_EQ(px[5 * 8 + 1], 0x7800);
    EXPECT_EQ(px[0 * 8 + 1], 0);
    EXPECT_EQ(kvCurrentFBuffer(), pic);
    kvSetCurrentFBuffer(nullptr);
    kvDelFBuffer(&pic);
}

TEST(FillRectDepth, FillsWhereTheStoredDepthIsGreater) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 2, &buf), 1);
    kvFillFZBuffer(buf, nullptr);
    kvSetCurrentFBuffer(buf);
    buf->zValues[2 * 8 + 2] = 10;
    const recttyp r{1, 1, 3, 3};
    const float blue[3] = {0, 0, 1};
    kvFillRectDepth(&r, 20.7f, blue);
    const auto* px = static_cast<uint16_t*>(buf->pixels);
    EXPECT_EQ(px[1 * 8 + 1], 0x1F);
    EXPECT_EQ(buf->zValues[1 * 8 + 1], 20);
    EXPECT_EQ(px[2 * 8 + 2], 0);          // nearer pixel kept
    EXPECT_EQ(buf->zValues[2 * 8 + 2], 10);
    EXPECT_EQ(px[4 * 8 + 4], 0);
    // A rectangle reaching past the buffer is cut at its edges.
    const recttyp wide{6, 6, 10, 10};
    kvFillRectDepth(&wide, 5, blue);
    EXPECT_EQ(px[7 * 8 + 7], 0x1F);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
}

namespace {
// A 2 x 2 colour texture (all red) and its alpha texture, one level each.
struct AlphaTextures {
    kvTexPixelBlock colour, alpha;
    uint8_t colourTexels[4] = {0, 0, 0, 0}, alphaTexels[4] = {0, 0, 0, 0};
    uint32_t colourTable[1] = {0xFF0000}, alphaTable[1] = {0};
    AlphaTextures() : colour{}, alpha{} {
        for (kvTexPixelBlock* b : {&colour, &alpha}) {
            b->tag = kvTexBlockTag;
            b->log2Width = b->log2Height = 1;
            b->bias = 1.0f;
        }
        colour.level[0] = {colourTexels, 2.0f * 65536.0f, colourTable, 1};
        alpha.level[0] = {alphaTexels, 2.0f * 65536.0f, alphaTable, 1};
    }
};
}  // namespace

TEST(AlphaTexTri, BlendsByTheAlphaTexture) {
    for (int bpp : {2, 4}) {
        RamStruct* buf = nullptr;
        ASSERT_EQ(kvNewFBuffer(8, 8, bpp, &buf, 0, nullptr), 1);
        kvSetClearColor(0, 0, 1);
        kvFillFBuffer(buf, nullptr);
        AlphaTextures t;
        const float a[4] = {0, 0, 0, 0}, b[4] = {7, 0, 1, 0}, c[4] = {0, 7, 0, 1};
        const auto px = [&](int x, int y) {
            return bpp == 2 ? static_cast<uint32_t>(static_cast<uint16_t*>(buf->pixels)[y * 8 + x])
                            : static_cast<uint32_t*>(buf->pixels)[y * 8 + x];
        };
        const uint32_t blue = px(2, 2);
        kvDrawAlphaTexTri(a, b, c, &t.colour, &t.alpha, buf);
        EXPECT_EQ(px(2, 2), blue) << bpp;  // alpha 0 changes nothing
        t.alphaTable[0] = 0xFF000000u;
        kvDrawAlphaTexTri(a, b, c, &t.colour, &t.alpha, buf);
        // Alpha 255: each channel moves 255/256 of the way to the texture's colour.
        EXPECT_EQ(px(2, 2), bpp == 2 ? 0x7C00u : 0xFE0000u) << bpp;
        EXPECT_EQ(px(6, 6), blue) << bpp;
        // A block without its tag draws nothing.
        kvFillFBuffer(buf, nullptr);
        t.alpha.tag = 0;
        kvDrawAlphaTexTri(a, b, c, &t.colour, &t.alpha, buf);
        EXPECT_EQ(px(2, 2), blue);
        kvDelFBuffer(&buf);
    }
    kvSetClearColor(0, 0, 0);
}

TEST(AlphaTexTri, NothingWhenTheLevelExistsOnlyInTheColourTexture) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFBuffer(8, 8, 4, &buf, 0, nullptr), 1);
    struct {
        kvTexPixelBlock head;
        kvTexLevel more;
    } colour{};
    AlphaTextures t;
    t.alphaTable[0] = 0xFF000000u;
    colour.head = t.colour;
    colour.head.levels = 1;
    colour.head.bias = 3.0f;
    colour.more = {t.colourTexels, 65536.0f, t.colourTable, 1};
    // u runs over 8 texture widths in 7 pixels: strongly minified, level 1.
    const float a[4] = {0, 0, 0, 0}, b[4] = {7, 0, 8, 0}, c[4] = {0, 7, 0, 8};
    kvDrawAlphaTexTri(a, b, c, &colour.head, &t.alpha, buf);
    EXPECT_EQ(static_cast<uint32_t*>(buf->pixels)[2 * 8 + 2], 0u);
    // Magnified: level 0 of both, drawn.
    const float b1[4] = {7, 0, 0.5f, 0}, c1[4] = {0, 7, 0, 0.5f};
    kvDrawAlphaTexTri(a, b1, c1, &colour.head, &t.alpha, buf);
    EXPECT_EQ(static_cast<uint32_t*>(buf->pixels)[2 * 8 + 2], 0xFE0000u);
    kvDelFBuffer(&buf);
}

TEST_F(FaceDraw, GouraudFacesAreTexturedOnlyWhileTheSwitchIsOn) {
    // A 2 x 2 texture, all green, in the instance's texture table.
    uint8_t texels[4] = {0, 0, 0, 0};
    uint32_t table[1] = {0x00FF00};
    kvtexrectyp tex{};
    tex.block = static_cast<kvTexPixelBlock*>(std::calloc(1, sizeof(kvTexPixelBlock)));
    tex.block->tag = kvTexBlockTag;
    tex.block->log2Width = tex.block->log2Height = 1;
    tex.block->bias = 1;
    tex.block->level[0] = {texels, 2 * 65536.0f, table, 1};
    kvtextyp* texs[1] = {&tex.head};
    inst_.texs = texs;
    obj_.texCnt = 1;
    face_.flags |= kAreaTextured;
    const int saved = kvTextureSwitch();
    kvSetTextureSwitch(0);
    kvDrawFaceGouraud(&face_, &inst_);
    EXPECT_EQ(Px(5, 5), 0xFFFFFFu);
    kvFillFZBuffer(buf_, nullptr);
    kvSetTextureSwitch(1);
    kvDrawFaceGouraud(&face_, &inst_);
    EXPECT_EQ(Px(5, 5), 0x00FE00u);
    // Identification pictures use the texture whatever the switch says; a keyed texel masks.
    kvSetTextureSwitch(0);
    table[0] = 0;
    face_.flags |= kvFaceKeyed;
    kvFillFZBuffer(buf_, nullptr);
    inst_.rtIndex = 1;
    kvDrawFaceId(&face_, &inst_);
    EXPECT_EQ(Px(5, 5), 0u);
    kvSetTextureSwitch(saved);
    std::free(tex.block);
}
