// The software 3D line: pixel selection, depth test, colours, transparency, texture and the
// cut at the buffer's edges.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "kvcore.h"
#include "kvlinedraw.h"

namespace {
class RasterLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(kvNewFZBuffer(16, 16, 4, &buf_), 1);
        kvSetClearColor(0, 0, 0);
        kvFillFZBuffer(buf_, nullptr);
        kvSetCurrentFBuffer(buf_);
    }
    void TearDown() override {
        kvSetCurrentFBuffer(nullptr);
        kvDelFZBuffer(&buf_);
    }
    uint32_t Px(int x, int y) const { return static_cast<uint32_t*>(buf_->pixels)[y * buf_->width + x]; }
    int16_t Z(int x, int y) const { return buf_->zValues[y * buf_->width + x]; }
    std::set<std::pair<int, int>> Drawn() const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < buf_->height; ++y)
            for (int x = 0; x < buf_->width; ++x)
                if (Px(x, y)) s.insert({x, y});
        return s;
    }
    void Line(float x0, float y0, float x1, float y1, const float* c, int depth = 0,
              const kvlinetyp* st = nullptr, float z0 = 0, float z1 = 0) {
        const kvscreenpnt a{x0, y0, z0}, b{x1, y1, z1};
        kvRastLineSetup(&a, &b, c, depth, st);
    }
    RamStruct* buf_ = nullptr;
    const float white_[3] = {1, 1, 1};
};
}  // namespace

TEST_F(RasterLine, PixelsOfTheMajorAxis) {
    using S = std::set<std::pair<int, int>>;
    Line(2.0f, 5.0f, 6.5f, 5.0f, white_);
    EXPECT_EQ(Drawn(), (S{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    kvFillFZBuffer(buf_, nullptr);
    Line(2.5f, 1.0f, 2.6f, 1.0f, white_);
    EXPECT_TRUE(Drawn().empty());
    Line(4.0f, 2.5f, 4.0f, 5.0f, white_);
    EXPECT_EQ(Drawn(), (S{{4, 3}, {4, 4}, {4, 5}}));
    kvFillFZBuffer(buf_, nullptr);
    Line(0.0f, 0.0f, 3.0f, 1.0f, white_);
    EXPECT_EQ(Drawn(), (S{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    kvFillFZBuffer(buf_, nullptr);
    Line(3.0f, 1.0f, 0.0f, 0.0f, white_);  // the same line reversed
    EXPECT_EQ(Drawn(), (S{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    kvFillFZBuffer(buf_, nullptr);
    Line(7.0f, 7.0f, 7.0f, 7.0f, white_);
    Line(9.5f, 7.0f, 9.5f, 7.0f, white_);
    EXPECT_EQ(Drawn(), (S{{7, 7}}));
    EXPECT_EQ(Px(7, 7), 0xFFFFFFu);
}

TEST_F(RasterLine, DepthTestKeepsNearerPixelsAndWritesItsDepth) {
    buf_->zValues[5 * 16 + 4] = -100;
    Line(2.0f, 5.0f, 6.0f, 5.0f, white_, 1, nullptr, 10.0f, 10.0f);
    EXPECT_EQ(Px(3, 5), 0xFFFFFFu);
    EXPECT_EQ(Z(3, 5), 10);
    EXPECT_EQ(Px(4, 5), 0u);
    EXPECT_EQ(Z(4, 5), -100);
    // Without the depth flag the depth plane is neither read nor written.
    Line(2.0f, 5.0f, 6.0f, 5.0f, white_, 0);
    EXPECT_EQ(Px(4, 5), 0xFFFFFFu);
    EXPECT_EQ(Z(4, 5), -100);
}

TEST_F(RasterLine, GouraudColoursFollowTheLineEitherWay) {
    const float red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
    kvlinetyp st{1, red, blue, 0, 0, nullptr, 0, 0};
    Line(0.0f, 3.0f, 10.0f, 3.0f, nullptr, 0, &st);
    EXPECT_EQ(Px(0, 3), 0xFF0000u);
    EXPECT_EQ(Px(10, 3), 0x0000FFu);
    const uint32_t mid = Px(5, 3);
    EXPECT_NEAR(static_cast<int>(mid >> 16 & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(mid & 0xFF), 128, 2);
    kvlinetyp rev{1, blue, red, 0, 0, nullptr, 0, 0};
    Line(10.0f, 4.0f, 0.0f, 4.0f, nullptr, 0, &rev);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(Px(x, 4), Px(x, 3)) << x;
}

TEST_F(RasterLine, TransparencyBlendsAndLeavesDepth) {
    const float green[3] = {0, 1, 0};
    kvSetClearColor(1, 0, 0);
    kvFillFZBuffer(buf_, nullptr);
    kvlinetyp half{0, green, green, 0, 0, nullptr, 0, 0.5f};
    Line(0.0f, 2.0f, 4.0f, 2.0f, nullptr, 1, &half, 5, 5);
    const uint32_t p = Px(1, 2);
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), 127, 2);
    EXPECT_EQ(Z(1, 2), kvDepthCleared);
    kvlinetyp full{0, green, green, 0, 0, nullptr, 0, 1.0f};
    Line(0.0f, 6.0f, 4.0f, 6.0f, nullptr, 1, &full, 5, 5);
    EXPECT_EQ(Px(1, 6), 0x00FF00u);
    EXPECT_EQ(Z(1, 6), kvDepthCleared);
    kvSetClearColor(0, 0, 0);
}

TEST_F(RasterLine, TexturedLineSamplesTheFirstRowAndSkipsKeyedTexels) {
    // A 4 x 1 texture: black (keyed), red, green, blue.
    struct {
        kvTexPixelBlock head;
        uint8_t texels[4];
        uint32_t palette[4];
    } tex{};
    tex.head.tag = kvTexBlockTag;
    tex.head.log2Width = 2;
    tex.head.level[0].uScale = 4.0f * 65536.0f;
    tex.texels[0] = 0; tex.texels[1] = 1; tex.texels[2] = 2; tex.texels[3] = 3;
    tex.palette[0] = 0; tex.palette[1] = 0xFF0000; tex.palette[2] = 0x00FF00; tex.palette[3] = 0x0000FF;
    tex.head.level[0].texels = tex.texels;
    tex.head.level[0].palette = tex.palette;
    const float full[3] = {1, 1, 1};
    // u runs 0..1 over 8 pixels: two pixels a texel.
    kvlinetyp st{0, full, full, 0.0f, 1.0f, &tex.head, 1, 0};
    buf_->zValues[1 * 16 + 0] = 50;
    Line(0.0f, 1.0f, 8.0f, 1.0f, nullptr, 1, &st, 10, 10);
    EXPECT_EQ(Px(0, 1), 0u);
    EXPECT_EQ(Z(0, 1), 50);  // keyed: neither pixel nor depth
    EXPECT_EQ(Px(2, 1), 0xFE0000u);
    EXPECT_EQ(Px(4, 1), 0x00FE00u);
    EXPECT_EQ(Px(6, 1), 0x0000FEu);
    EXPECT_EQ(Z(6, 1), 10);
    // A block without its tag draws nothing.
    tex.head.tag = 0;
    Line(0.0f, 2.0f, 8.0f, 2.0f, nullptr, 0, &st);
    EXPECT_EQ(Px(3, 2), 0u);
}

TEST_F(RasterLine, LinesPastTheBufferAreCutAtItsEdges) {
    Line(-20.0f, 3.0f, 40.0f, 3.0f, white_);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(Px(x, 3), 0xFFFFFFu) << x;
    Line(-5.0f, -5.0f, 30.0f, 30.0f, white_);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Px(i, i), 0xFFFFFFu) << i;
    Line(20.0f, -3.0f, 25.0f, 40.0f, white_);  // wholly outside
    EXPECT_EQ(Drawn().size(), 16u + 15u);
    Line(12.0f, 40.0f, 14.0f, -40.0f, white_);  // steep, downwards
    EXPECT_EQ(Px(13, 8), 0xFFFFFFu);
}

TEST_F(RasterLine, SixteenBitTargetsPackFiveFiveFive) {
    RamStruct* b16 = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 2, &b16), 1);
    kvFillFZBuffer(b16, nullptr);
    kvSetCurrentFBuffer(b16);
    const float c[3] = {1.0f, 0.5f, 0.0f};
    Line(0.0f, 1.0f, 5.0f, 1.0f, c, 1, nullptr, 3, 3);
    const uint16_t* px = static_cast<uint16_t*>(b16->pixels);
    EXPECT_EQ(px[8 + 2], static_cast<uint16_t>(0x7C00 | (15 << 5)));
    EXPECT_EQ(b16->zValues[8 + 2], 3);
    const float red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
    kvlinetyp st{1, red, blue, 0, 0, nullptr, 0, 0};
    Line(0.0f, 4.0f, 7.0f, 4.0f, nullptr, 0, &st);
    EXPECT_EQ(px[4 * 8 + 0], 0x7C00);
    EXPECT_EQ(px[4 * 8 + 7], 0x001F);
    EXPECT_EQ(px[4 * 8 + 3] & 0x3E0, 0);  // no green on the way
    kvSetCurrentFBuffer(buf_);
    kvDelFZBuffer(&b16);
}

TEST(kvRasterRegion, CodesAgainstTheBuffer) {
    RamStruct frame{};
    frame.width = 640;
    frame.height = 480;
    EXPECT_EQ(kvFZRegionCode(&frame, 640, -1), 6);
    EXPECT_EQ(kvFZRegionCode(&frame, -1, 480), 9);
    EXPECT_EQ(kvFZRegionCode(&frame, 0, 0), 0);
}
