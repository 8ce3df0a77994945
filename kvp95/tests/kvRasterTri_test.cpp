// The software triangle rasteriser: covered pixels and the fill rule, rejection of degenerate
// and outlying triangles, depth, flat and Gouraud colours on 16- and 32-bit targets, textures,
// colour key, transparency, the four-pixel spans, pre-lit tables, occlusion and subdivision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "kvRasterInt.h"
#include "kvraster.h"

namespace {
using PixelsRasterTri = std::set<std::pair<int, int>>;

struct VRasterTri {
    float x, y, z = 100;
    float r = 1, g = 1, b = 1;
    float u = 0, v = 0;
    float w = 1;
};

kvvtxtyp MakeVtx(const VRasterTri& s) {
    kvvtxtyp v{};
    v.dc[0] = s.x; v.dc[1] = s.y; v.dc[2] = s.z; v.dc[3] = s.w;
    v.rgb[0] = s.r; v.rgb[1] = s.g; v.rgb[2] = s.b;
    v.u0 = s.u; v.v0 = s.v;
    v.flags = kPntDeviceValid;
    return v;
}

// The pixels the fill rule gives, from exact edge positions: a pixel centre (c, r) is covered
// when top < r <= bottom and left < c <= right at that row.
PixelsRasterTri RuleCoverage(const VRasterTri& a, const VRasterTri& b, const VRasterTri& c, int w, int h) {
    PixelsRasterTri out;
    const VRasterTri* p[3] = {&a, &b, &c};
    const double top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    for (int r = 0; r < h; ++r) {
        if (!(top < r && r <= bottom)) continue;
        double lo = 1e9, hi = -1e9;
        for (int k = 0; k < 3; ++k) {
            const VRasterTri& s = *p[k];
            const VRasterTri& e = *p[(k + 1) % 3];
            if (s.y == e.y) {
                if (s.y == r) { lo = std::min({lo, (double)s.x, (double)e.x}); hi = std::max({hi, (double)s.x, (double)e.x}); }
                continue;
            }
            if (r < std::min(s.y, e.y) || r > std::max(s.y, e.y)) continue;
            const double x = s.x + (e.x - s.x) * (r - s.y) / (e.y - s.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        for (int col = 0; col < w; ++col)
            if (lo < col && col <= hi) out.insert({col, r});
    }
    return out;
}

class RasterTri : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Make(GetParam()); }
    void TearDown() override {
        kvSetCurrentFBuffer(nullptr);
        kvDelFZBuffer(&buf_);
        kvRasterUseMMX(0);
    }
    void Make(int bpp, int w = 16, int h = 16) {
        if (buf_) kvDelFZBuffer(&buf_);
        ASSERT_EQ(kvNewFZBuffer(w, h, bpp, &buf_), 1);
        kvSetClearColor(0, 0, 0);
        kvFillFZBuffer(buf_, nullptr);
        kvSetCurrentFBuffer(buf_);
    }
    bool Wide() const { return buf_->bytesPerPixel == 4; }
    uint32_t Px(int x, int y) const {
        const size_t i = static_cast<size_t>(y) * buf_->width + x;
        return Wide() ? static_cast<uint32_t*>(buf_->pixels)[i] : static_cast<uint16_t*>(buf_->pixels)[i];
    }
    void SetPx(int x, int y, uint32_t v) {
        const size_t i = static_cast<size_t>(y) * buf_->width + x;
        if (Wide()) static_cast<uint32_t*>(buf_->pixels)[i] = v;
        else static_cast<uint16_t*>(buf_->pixels)[i] = static_cast<uint16_t>(v);
    }
    int16_t Z(int x, int y) const { return buf_->zValues[y * buf_->width + x]; }
    PixelsRasterTri Drawn() const {
        PixelsRasterTri s;
        for (int y = 0; y < buf_->height; ++y)
            for (int x = 0; x < buf_->width; ++x)
                if (Px(x, y)) s.insert({x, y});
        return s;
    }
    void Tri(const VRasterTri& a, const VRasterTri& b, const VRasterTri& c, uint32_t mode = KV_RAST_DEPTH, kvTexPixelBlock* tex = nullptr,
             float opacity = 0) {
        kvvtxtyp va = MakeVtx(a), vb = MakeVtx(b), vc = MakeVtx(c);
        kvtrityp t{&va, &vb, &vc, tex, nullptr, opacity, mode};
        if (Wide()) kvRasterTri32(&t); else kvRasterTri16(&t);
    }
    RamStruct* buf_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Targets, RasterTri, ::testing::Values(2, 4),
                         [](const auto& info) { return info.param == 2 ? "Bits16" : "Bits32"; });

// A texture of 2 x 2 texels (one level) or 4 x 4 with a second level of 2 x 2.
struct TestTexture {
    kvTexPixelBlock head;
    kvTexLevel more[2];
    uint8_t texels0[16];
    uint8_t texels1[4];
    uint32_t palette[8];
};
void InitTexture(TestTexture& t, int log2Size, const std::vector<uint8_t>& texels, const std::vector<uint32_t>& pal,
                 int levels = 0) {
    t = {};
    t.head.tag = kvTexBlockTag;
    t.head.levels = levels;
    t.head.log2Width = t.head.log2Height = log2Size;
    t.head.bias = levels ? 3.0f : 1.0f;
    for (size_t i = 0; i < texels.size() && i < 16; ++i) t.texels0[i] = texels[i];
    for (size_t i = 0; i < pal.size(); ++i) t.palette[i] = pal[i];
    t.head.level[0] = {t.texels0, static_cast<float>(65536 << log2Size), t.palette, static_cast<uint32_t>(pal.size())};
    // The next level entry follows level 0 directly, as in a block.
    static_assert(offsetof(TestTexture, more) == offsetof(kvTexPixelBlock, level) + sizeof(kvTexLevel));
    if (levels) t.more[0] = {t.texels1, static_cast<float>(65536 << (log2Size - 1)), t.palette,
                                   static_cast<uint32_t>(pal.size())};
}
}  // namespace

TEST_P(RasterTri, CoverageFollowsTheFillRule) {
    const VRasterTri cases[][3] = {
        {{1, 1}, {9, 1}, {1, 9}},            // corners on pixel centres, long edge on the left
        {{9, 1}, {1, 1}, {9, 9}},            // mirrored: long edge on the right
        {{2.5f, 0.5f}, {12.5f, 4.5f}, {4.5f, 12.5f}},
        {{0, 0}, {15, 0}, {7.5f, 15}},       // touching three buffer edges
        {{3, 2}, {11, 6}, {7, 10}},          // middle corner exactly on a row
        {{-0.49f, 3}, {8, -0.25f}, {15.25f, 15.49f}},
    };
    for (const auto& t : cases) {
        kvFillFZBuffer(buf_, nullptr);
        Tri(t[0], t[1], t[2]);
        EXPECT_EQ(Drawn(), RuleCoverage(t[0], t[1], t[2], 16, 16))
            << t[0].x << "," << t[0].y << " " << t[1].x << "," << t[1].y << " " << t[2].x << "," << t[2].y;
    }
}

TEST_P(RasterTri, TrianglesSharingAnEdgeDrawItsPixelsOnce) {
    // A square cut along either diagonal: every pixel of the square exactly once.
    const VRasterTri a{2, 2}, b{12, 2}, c{12, 12}, d{2, 12};
    const VRasterTri halves[2][2][3] = {{{a, c, b}, {a, c, d}}, {{b, d, a}, {b, d, c}}};
    PixelsRasterTri square;
    for (int y = 3; y <= 12; ++y)
        for (int x = 3; x <= 12; ++x) square.insert({x, y});
    for (const auto& split : halves) {
        PixelsRasterTri both;
        for (const auto& t : split) {
            kvFillFZBuffer(buf_, nullptr);
            Tri(t[0], t[1], t[2], 0);
            for (const auto& px : Drawn()) EXPECT_TRUE(both.insert(px).second) << px.first << "," << px.second;
        }
        EXPECT_EQ(both, square);
    }
}

TEST_P(RasterTri, DegenerateAndOutlyingTrianglesDrawNothing) {
    Tri({1, 1}, {5, 5}, {9, 9});                 // collinear
    Tri({1, 4}, {8, 4}, {12, 4});                // all on one row
    Tri({1, 4.2f}, {8, 4.4f}, {3, 4.9f});        // between two rows
    Tri({1, 1}, {1.000001f, 9}, {1.000002f, 1}); // doubled area below 0.00001
    Tri({-0.5f, 1}, {9, 1}, {1, 9});             // a corner too far outside
    Tri({1, 1}, {9, 1}, {1, 15.5f});
    EXPECT_TRUE(Drawn().empty());
    Tri({-0.49f, 1}, {9, 1}, {1, 9});
    EXPECT_FALSE(Drawn().empty());
}

TEST_P(RasterTri, DepthIsTestedAndWritten) {
    const float c = 1;
    Tri({1, 1, 1000, c, 0, 0}, {14, 1, 1000, c, 0, 0}, {1, 14, 1000, c, 0, 0});
    EXPECT_EQ(Z(4, 4), 1000);
    const uint32_t red = Px(4, 4);
    EXPECT_NE(red, 0u);
    // Farther: hidden; nearer: drawn with its depth.
    Tri({1, 1, 2000, 0, 1, 0}, {14, 1, 2000, 0, 1, 0}, {1, 14, 2000, 0, 1, 0});
    EXPECT_EQ(Px(4, 4), red);
    EXPECT_EQ(Z(4, 4), 1000);
    Tri({1, 1, 500, 0, 1, 0}, {14, 1, 500, 0, 1, 0}, {1, 14, 500, 0, 1, 0});
    EXPECT_NE(Px(4, 4), red);
    EXPECT_EQ(Z(4, 4), 500);
    // Equal depth does not pass.
    const uint32_t green = Px(4, 4);
    Tri({1, 1, 500, 0, 0, 1}, {14, 1, 500, 0, 0, 1}, {1, 14, 500, 0, 0, 1});
    EXPECT_EQ(Px(4, 4), green);
    // Depth interpolates across the triangle.
    kvFillFZBuffer(buf_, nullptr);
    Tri({1, 1, 100}, {9, 1, 900}, {1, 9, 100});
    EXPECT_EQ(Z(5, 2), 500);
    EXPECT_EQ(Z(3, 5), 300);
}

TEST_P(RasterTri, FlatColourOfTheFirstCorner) {
    Tri({1, 1, 100, 1, 0.5f, 0}, {9, 1, 100, 0, 0, 1}, {1, 9, 100, 0, 0, 1});
    EXPECT_EQ(Px(3, 3), Wide() ? 0xFF7F00u : (0x7C00u | 0x1E0u));
}

TEST_P(RasterTri, GouraudInterpolatesCornerColours) {
    Tri({1, 1, 100, 0, 0, 0}, {13, 1, 100, 1, 0, 0}, {1, 13, 100, 0, 0, 0}, KV_RAST_DEPTH | KV_RAST_GOURAUD);
    // Red rises with x along row 2 (x = 1..12); nothing else appears.
    uint32_t last = 0;
    for (int x = 2; x <= 12; ++x) {
        const uint32_t p = Px(x, 2);
        const uint32_t red = Wide() ? p >> 16 : p >> 10;
        EXPECT_GE(red, last) << x;
        last = red;
        EXPECT_EQ(p & (Wide() ? 0xFFFFu : 0x3FFu), 0u) << x;
        const double expect = (x - 1) / 12.0 * (Wide() ? 255 : 31);
        EXPECT_NEAR(red, expect, 1.01) << x;
    }
}

TEST_P(RasterTri, EqualCornerColoursGiveTheFlatColour) {
    const VRasterTri a{1, 1, 100, 1, 1, 1}, b{13, 2, 100, 1, 1, 1}, c{2, 13, 100, 1, 1, 1};
    Tri(a, b, c, KV_RAST_DEPTH | KV_RAST_GOURAUD);
    for (const auto& [x, y] : Drawn()) EXPECT_EQ(Px(x, y), Wide() ? 0xFFFFFFu : 0x7FFFu) << x << "," << y;
}

TEST_P(RasterTri, TransparentTrianglesBlendAndLeaveDepth) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) SetPx(x, y, Wide() ? 0x0000FFu : 0x1Fu);
    Tri({1, 1, 100, 1, 0, 0}, {13, 1, 100, 1, 0, 0}, {1, 13, 100, 1, 0, 0},
        KV_RAST_DEPTH | KV_RAST_TRANSPARENT, nullptr, 0.5f);
    const uint32_t p = Px(3, 3);
    if (Wide()) {
        EXPECT_NEAR(static_cast<int>(p >> 16), 127, 1);
        EXPECT_NEAR(static_cast<int>(p & 0xFF), 128, 1);
    } else {
        EXPECT_NEAR(static_cast<int>(p >> 10), 15, 1);
        EXPECT_NEAR(static_cast<int>(p & 0x1F), 15, 1);
    }
    EXPECT_EQ(Z(3, 3), kvDepthCleared);
    // Opacity 1 draws the plain colour, still without depth; an opaque triangle behind it wins.
    Tri({1, 1, 100, 0, 1, 0}, {13, 1, 100, 0, 1, 0}, {1, 13, 100, 0, 1, 0},
        KV_RAST_DEPTH | KV_RAST_TRANSPARENT, nullptr, 1.0f);
    EXPECT_EQ(Px(3, 3), Wide() ? 0x00FF00u : 0x3E0u);
    EXPECT_EQ(Z(3, 3), kvDepthCleared);
    Tri({1, 1, 5000, 1, 1, 1}, {13, 1, 5000, 1, 1, 1}, {1, 13, 5000, 1, 1, 1});
    EXPECT_EQ(Px(3, 3), Wide() ? 0xFFFFFFu : 0x7FFFu);
}

TEST_P(RasterTri, TexturedTriangleSamplesTexelsAndHonoursTheColourKey) {
    TestTexture tex;
    // 2 x 2: row 0 = black (keyed), red; row 1 = green, blue.
    InitTexture(tex, 1, {0, 1, 2, 3}, {0, 0xFF0000, 0x00FF00, 0x0000FF});
    // u and v run 0..1 over 8 pixels from (0, 0): texel (col, row) = (x / 4, y / 4).
    const VRasterTri a{0, 0, 100, 1, 1, 1, 0, 0}, b{8, 0, 100, 1, 1, 1, 1, 0}, c{0, 8, 100, 1, 1, 1, 0, 1},
        d{8, 8, 100, 1, 1, 1, 1, 1};
    for (int keyed = 0; keyed < 2; ++keyed) {
        kvFillFZBuffer(buf_, nullptr);
        const uint32_t mode = KV_RAST_DEPTH | KV_RAST_TEXTURE | (keyed ? KV_RAST_COLOURKEY : 0);
        Tri(a, b, d, mode, &tex.head);
        Tri(a, d, c, mode, &tex.head);
        const uint32_t red = Wide() ? 0xFE0000u : 0x7800u, green = Wide() ? 0x00FE00u : 0x3C0u,
                       blue = Wide() ? 0x0000FEu : 0x1Eu;
        EXPECT_EQ(Px(6, 2), red);
        EXPECT_EQ(Px(2, 6), green);
        EXPECT_EQ(Px(6, 6), blue);
        EXPECT_EQ(Px(2, 2), 0u);
        EXPECT_EQ(Z(2, 2), keyed ? kvDepthCleared : 100) << keyed;
    }
    // A block without its tag, or with a level lacking its texels or its sizes out of range,
    // draws nothing.
    kvFillFZBuffer(buf_, nullptr);
    tex.head.tag = 0;
    Tri(a, b, d, KV_RAST_DEPTH | KV_RAST_TEXTURE, &tex.head);
    tex.head.tag = kvTexBlockTag;
    tex.head.level[0].texels = nullptr;
    Tri(a, b, d, KV_RAST_DEPTH | KV_RAST_TEXTURE, &tex.head);
    tex.head.level[0].texels = tex.texels0;
    tex.head.levels = 2;
    Tri(a, b, d, KV_RAST_DEPTH | KV_RAST_TEXTURE, &tex.head);
    EXPECT_TRUE(Drawn().empty());
}

TEST_P(RasterTri, TextureLevelFollowsTheMinification) {
    TestTexture tex;
    // Level 0 is all red, level 1 all blue.
    InitTexture(tex, 2, std::vector<uint8_t>(16, 1), {0, 0xFF0000, 0x0000FF}, 1);
    for (uint8_t& t : tex.texels1) t = 2;
    // One texel a pixel: level 0. Four texels a pixel along both axes: level 1.
    const uint32_t mode = KV_RAST_DEPTH | KV_RAST_TEXTURE;
    Tri({0, 0, 100, 1, 1, 1, 0, 0}, {8, 0, 100, 1, 1, 1, 2, 0}, {0, 8, 100, 1, 1, 1, 0, 2}, mode, &tex.head);
    EXPECT_EQ(Px(2, 2), Wide() ? 0xFE0000u : 0x7800u);
    kvFillFZBuffer(buf_, nullptr);
    Tri({0, 0, 100, 1, 1, 1, 0, 0}, {8, 0, 100, 1, 1, 1, 8, 0}, {0, 8, 100, 1, 1, 1, 0, 8}, mode, &tex.head);
    EXPECT_EQ(Px(2, 2), Wide() ? 0x0000FEu : 0x1Eu);
}

namespace {
class RasterTriId : public RasterTri {};
class RasterTriMMX : public RasterTri {};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Bits32, RasterTriId, ::testing::Values(4));
INSTANTIATE_TEST_SUITE_P(Bits16, RasterTriMMX, ::testing::Values(2));

TEST_P(RasterTriId, IdentificationValuesAreWrittenRaw) {
    kvvtxtyp a = MakeVtx({1, 1}), b = MakeVtx({9, 1}), c = MakeVtx({1, 9});
    a.work[0] = 0x12345678;
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH | KV_RAST_ID};
    kvRasterTri32(&t);
    EXPECT_EQ(Px(3, 3), 0x12345678u);
    // With a texture the level goes into bits 29 to 31, and a keyed texel masks the face.
    TestTexture tex;
    InitTexture(tex, 1, {0, 1, 1, 1}, {0, 0xFF0000});
    kvFillFZBuffer(buf_, nullptr);
    a = MakeVtx({0, 0, 100, 1, 1, 1, 0, 0});
    b = MakeVtx({8, 0, 100, 1, 1, 1, 1, 0});
    c = MakeVtx({0, 8, 100, 1, 1, 1, 0, 1});
    a.work[0] = 0x55;
    t = {&a, &b, &c, &tex.head, nullptr, 0, KV_RAST_DEPTH | KV_RAST_IDLEVEL | KV_RAST_TEXTURE | KV_RAST_COLOURKEY};
    kvRasterTri32(&t);
    EXPECT_EQ(Px(1, 1), 0u);      // keyed texel
    EXPECT_EQ(Px(5, 1), 0x55u);   // level 0
}

TEST(RasterTri32, FallingRedNeverDisturbsGreenAndBlue) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(300, 4, 4, &buf), 1);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(buf, nullptr);
    kvSetCurrentFBuffer(buf);
    kvvtxtyp a = MakeVtx({0, 0, 100, 1, 0.5f, 0.25f}), b = MakeVtx({255, 0, 100, 0, 0.5f, 0.25f}),
             c = MakeVtx({0, 3, 100, 1, 0.5f, 0.25f});
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH | KV_RAST_GOURAUD};
    kvRasterTri32(&t);
    const uint32_t* row = static_cast<uint32_t*>(buf->pixels) + 1 * buf->width;
    uint32_t prevRed = 256;
    for (int x = 1; x <= 170; ++x) {  // row 1 ends at x = 170
        EXPECT_EQ(row[x] & 0xFF00FFFFu, row[1] & 0xFF00FFFFu) << x;
        const uint32_t red = row[x] >> 16 & 0xFF;
        EXPECT_LE(red, prevRed) << x;
        prevRed = red;
    }
    EXPECT_EQ(row[1] & 0xFFFF, 0x8040u);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
}

TEST(RasterColourRamp, BorrowsOfFallingChannels) {
    uint32_t ramp[3];
    // Blue falls by one a pixel: the byte is -1, and its borrow runs into green and red.
    kvBuildColourRamp(3, 0, 0, -0x1000000, ramp, 0, 0, 1);
    EXPECT_EQ(ramp[0], 0u);
    EXPECT_EQ(0x00808080u + ramp[1], 0x0080807Fu);
    EXPECT_EQ(0x00808080u + ramp[2], 0x0080807Eu);
    // Red rises: no borrows.
    kvBuildColourRamp(3, 0x2000000, 0, 0, ramp, 0, 0, 0);
    EXPECT_EQ(ramp[2], 0x00040000u);
}

TEST_P(RasterTriMMX, FourPixelSpansMatchThePlainOnes) {
    // Spans of every length 1 to 9 in both directions, flat and Gouraud, with and without depth.
    const VRasterTri tris[][3] = {
        {{0.5f, 0.5f, 900, 1, 0.2f, 0.6f}, {9.5f, 9.5f, 100, 0.1f, 0.9f, 0.3f}, {0.5f, 9.5f, 400, 0.5f, 0.5f, 0}},
        {{9.5f, 0.5f, 900, 1, 0.2f, 0.6f}, {0.5f, 9.5f, 100, 0.1f, 0.9f, 0.3f}, {9.5f, 9.5f, 400, 0.5f, 0.5f, 0}},
    };
    const uint32_t modes[] = {KV_RAST_DEPTH, KV_RAST_DEPTH | KV_RAST_GOURAUD, 0, KV_RAST_GOURAUD};
    for (const auto& t : tris) {
        for (uint32_t mode : modes) {
            std::vector<uint16_t> results[2];
            for (int mmx = 0; mmx < 2; ++mmx) {
                kvRasterUseMMX(mmx);
                kvFillFZBuffer(buf_, nullptr);
                // A nearer band across the middle makes partial groups.
                for (int x = 0; x < 16; ++x) buf_->zValues[5 * 16 + x] = (x % 3) ? 50 : kvDepthCleared;
                Tri(t[0], t[1], t[2], mode);
                const auto* p = static_cast<uint16_t*>(buf_->pixels);
                results[mmx].assign(p, p + 256);
                for (int i = 0; i < 256; ++i) results[mmx].push_back(static_cast<uint16_t>(buf_->zValues[i]));
            }
            EXPECT_EQ(results[0], results[1]) << mode;
        }
    }
}

TEST(RasterPreLit, CacheBuildsForBigTrianglesAndEvictsTheLeastRecent) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(40, 40, 2, &buf), 1);
    kvSetCurrentFBuffer(buf);
    kvPreLitCache& cache = kvRasterState.preLit;
    cache.count = 0;
    TestTexture tex;
    InitTexture(tex, 1, {1, 1, 1, 1}, {0, 0xFFFFFF});
    tex.head.id = 77;
    // Red i / 31 with green and blue 0.5 gives a key of its own for every i.
    const auto draw = [&](float red, float size) {
        const float gb = red > 1 ? 1.0f : 0.5f;
        if (red > 1) red = 1;
        kvvtxtyp a = MakeVtx({0, 0, 100, red, gb, gb, 0, 0}), b = MakeVtx({size, 0, 100, red, gb, gb, 1, 0}),
                 c = MakeVtx({0, size, 100, red, gb, gb, 0, 1});
        kvtrityp t{&a, &b, &c, &tex.head, nullptr, 0, KV_RAST_DEPTH | KV_RAST_TEXTURE};
        kvFillFZBuffer(buf, nullptr);
        kvRasterTri16(&t);
        return static_cast<uint16_t*>(buf->pixels)[1 * 40 + 1];
    };
    EXPECT_EQ(draw(2.0f, 10), 0x7BDEu);  // white; doubled area 100: no table
    EXPECT_EQ(cache.count, 0);
    EXPECT_EQ(draw(2.0f, 30), 0x7BDEu);  // doubled area 900: built, same pixels
    ASSERT_EQ(cache.count, 1);
    const uint32_t whiteKey = cache.entry[0].key;
    for (int i = 0; i < 32; ++i) draw(i / 31.0f, 30);
    EXPECT_EQ(cache.count, kPreLitEntries);
    for (int i = 0; i < cache.count; ++i) EXPECT_NE(cache.entry[i].key, whiteKey);  // evicted
    // Reds 0 to 31 were built in that order: red 1 is second from the end.
    const uint32_t red1 = cache.entry[kPreLitEntries - 2].key;
    draw(1 / 31.0f, 10);  // a hit, even by a small triangle, moves the entry to the front
    EXPECT_EQ(cache.entry[0].key, red1);
    EXPECT_EQ(cache.count, kPreLitEntries);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
}

TEST(RasterOcclusion, KeepsTheSmallerTransmittedShare) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFBuffer(16, 16, 2, &buf, 0, nullptr), 1);
    kvSetCurrentFBuffer(buf);
    auto* px = static_cast<uint16_t*>(buf->pixels);
    for (int i = 0; i < 256; ++i) px[i] = 256;
    px[3 * 16 + 3] = 100;
    kvvtxtyp a = MakeVtx({1, 1}), b = MakeVtx({12, 1}), c = MakeVtx({1, 12});
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0.25f, KV_RAST_OCCLUSION | KV_RAST_TRANSPARENT};
    kvRasterTri16(&t);
    EXPECT_EQ(px[2 * 16 + 2], 192);
    EXPECT_EQ(px[3 * 16 + 3], 100);
    EXPECT_EQ(px[14 * 16 + 14], 256);
    t.mode = KV_RAST_OCCLUSION;
    kvRasterTri16(&t);
    EXPECT_EQ(px[2 * 16 + 2], 0);
    EXPECT_EQ(px[3 * 16 + 3], 0);
    kvSetCurrentFBuffer(nullptr);
    kvDelFBuffer(&buf);
}

TEST(RasterSplitEdge, SplitsOnlyWhereThePerspectiveMidpointMovesFar) {
    kvvtxtyp a = MakeVtx({0, 0, 100, 1, 0, 0, 0, 0, 1}), b = MakeVtx({40, 0, 200, 0, 1, 0, 1, 1, 1}), out{};
    EXPECT_EQ(kvSplitEdge(&a, &b, &out, KV_RAST_TEXTURE, &a), 0);
    b.dc[3] = 3;  // the far end weighs more: the true midpoint lies 10 pixels toward it
    ASSERT_EQ(kvSplitEdge(&a, &b, &out, KV_RAST_TEXTURE | KV_RAST_GOURAUD, &a), 1);
    EXPECT_FLOAT_EQ(out.dc[0], 30.0f);
    EXPECT_FLOAT_EQ(out.dc[3], 2.0f);
    EXPECT_FLOAT_EQ(out.u0, 0.5f);
    EXPECT_FLOAT_EQ(out.rgb[0], 0.5f);
    ASSERT_EQ(kvSplitEdge(&a, &b, &out, KV_RAST_TEXTURE, &b), 1);
    EXPECT_FLOAT_EQ(out.rgb[1], 1.0f);  // flat: the colour source's colour
}

TEST_P(RasterTri, PerspectiveTrianglesCoverLikeThePlainOnes) {
    TestTexture tex;
    InitTexture(tex, 1, {1, 1, 1, 1}, {0, 0xFFFFFF});
    VRasterTri a{1, 1, 100, 1, 1, 1, 0, 0, 1}, b{14, 1, 100, 1, 1, 1, 1, 0, 4}, c{1, 14, 100, 1, 1, 1, 0, 1, 1};
    kvvtxtyp va = MakeVtx(a), vb = MakeVtx(b), vc = MakeVtx(c);
    kvtrityp t{&va, &vb, &vc, &tex.head, nullptr, 0, KV_RAST_DEPTH | KV_RAST_TEXTURE};
    if (Wide()) kvRasterTriPersp32(&t); else kvRasterTriPersp16(&t);
    const PixelsRasterTri split = Drawn();
    EXPECT_GT(split.size(), 60u);
    kvFillFZBuffer(buf_, nullptr);
    Tri(a, b, c, KV_RAST_DEPTH | KV_RAST_TEXTURE, &tex.head);
    const PixelsRasterTri plain = Drawn();
    // The pieces' own edges round differently only for pixels exactly on the outline.
    const auto onOutline = [](const std::pair<int, int>& p) { return p.first == 1 || p.second == 1 || p.first + p.second == 15; };
    for (const auto& p : split) {
        if (!plain.count(p)) {
            EXPECT_TRUE(onOutline(p)) << p.first << "," << p.second;
        }
    }
    for (const auto& p : plain) {
        if (!split.count(p)) {
            EXPECT_TRUE(onOutline(p)) << p.first << "," << p.second;
        }
    }
}

TEST(RasterMembers, TexturedPixelRulesOfTheLitTransparentAndLightMappedMembers) {
    // One texel of colour (128, 64, 32) and a light map of grey 128, lit by (1, 0.5, 0.25),
    // drawn over white; the transparent cases at opacity 0.5.
    TestTexture tex, lm;
    InitTexture(tex, 1, {1, 1, 1, 1}, {0, 0x804020});
    InitTexture(lm, 1, {1, 1, 1, 1}, {0, 0x808080});
    struct Case {
        int bpp;
        uint32_t mode;
        uint32_t expect;
    } cases[] = {
        {2, KV_RAST_DEPTH | KV_RAST_TEXTURE, 0x3C60},
        {2, KV_RAST_DEPTH | KV_RAST_TEXTURE | KV_RAST_TRANSPARENT, 0x5E2F},
        {2, KV_RAST_DEPTH | KV_RAST_TEXTURE | KV_RAST_LIGHTMAP, 0x1C20},
        {2, KV_RAST_DEPTH | KV_RAST_TEXTURE | KV_RAST_LIGHTMAP | KV_RAST_TRANSPARENT, 0x4E0F},
        {2, KV_RAST_TEXTURE | KV_RAST_TRANSPARENT | KV_RAST_LIGHTMAP, 0x3C60},  // no depth: plain
        {4, KV_RAST_DEPTH | KV_RAST_TEXTURE, 0x7F1F07},
        {4, KV_RAST_DEPTH | KV_RAST_TEXTURE | KV_RAST_LIGHTMAP, 0x3F0F03},
    };
    for (const Case& c : cases) {
        RamStruct* buf = nullptr;
        ASSERT_EQ(kvNewFZBuffer(8, 8, c.bpp, &buf), 1);
        kvSetClearColor(1, 1, 1);
        kvFillFZBuffer(buf, nullptr);
        kvSetCurrentFBuffer(buf);
        kvvtxtyp a = MakeVtx({0, 0, 100, 1, 0.5f, 0.25f}), b = MakeVtx({7, 0, 100, 1, 0.5f, 0.25f}),
                 d = MakeVtx({0, 7, 100, 1, 0.5f, 0.25f});
        kvtrityp t{&a, &b, &d, &tex.head, &lm.head, 0.5f, c.mode};
        if (c.bpp == 2) kvRasterTri16(&t); else kvRasterTri32(&t);
        const uint32_t px = c.bpp == 2 ? static_cast<uint16_t*>(buf->pixels)[2 * 8 + 2]
                                       : static_cast<uint32_t*>(buf->pixels)[2 * 8 + 2];
        EXPECT_EQ(px, c.expect) << std::hex << c.mode << " " << c.bpp;
        kvSetCurrentFBuffer(nullptr);
        kvDelFZBuffer(&buf);
    }
    kvSetClearColor(0, 0, 0);
}

TEST(RasterDestTables, BuiltOncePerOpacity) {
    kvBuildDestTables(0.5f);
    kvSpan32State& s = kvRasterState.s32;
    EXPECT_EQ(s.destRed[255], 127u << 16);
    s.destRed[1] = 0xABCD;  // a mark that only a rebuild removes
    kvBuildDestTables(0.5f);
    EXPECT_EQ(s.destRed[1], 0xABCDu);
    kvBuildDestTables(1.0f);
    EXPECT_EQ(s.destRed[1], 0u);
    EXPECT_EQ(s.destBlue[255], 0u);
}
