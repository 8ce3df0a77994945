// The sun model: dates to modified Julian dates, and where sun and moon stand.
#include <gtest/gtest.h>

#include <cmath>

#include "OvVisu.h"

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;

kvdatetyp Date(uint16_t y, uint16_t mo, uint16_t d, uint16_t h, uint16_t mi = 0) {
    return {y, mo, 0, d, h, mi, 0, 0};
}

float Length(const vct3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

TEST(SunModel, ModifiedJulianDates) {
    const kvdatetyp noon2000 = Date(2000, 1, 1, 12);
    EXPECT_DOUBLE_EQ(kvSMDateMJD(&noon2000), 51544.5);
    EXPECT_DOUBLE_EQ(kvSMYearStartMJD(&noon2000), 51544.0);
    // The last Julian and the first Gregorian day follow each other.
    EXPECT_DOUBLE_EQ(kvSMMJD(4, 10, 1582, 0), -100841.0);
    EXPECT_DOUBLE_EQ(kvSMMJD(15, 10, 1582, 0), -100840.0);
    EXPECT_DOUBLE_EQ(kvSMMJD(1, 3, 2000, 6), 51604.25);  // a leap year's 29 February counts
}

TEST(SunModel, EquinoxNoonOnTheEquatorHasTheSunOverhead) {
    const kvdatetyp noon = Date(2000, 3, 20, 12);
    int32_t below = -1;
    float year = -1;
    vct3 sun{}, moon{};
    ASSERT_EQ(kvSMGetDir(&noon, 0, 0, 0, &below, &year, &sun, &moon), 1);
    EXPECT_GT(sun.z, 0.99f);
    EXPECT_EQ(below, 0);
    EXPECT_NEAR(year, 79.5 / 365.25, 1e-6);
    EXPECT_NEAR(Length(sun), 1.0f, 1e-5f);
    EXPECT_NEAR(Length(moon), 1.0f, 1e-5f);

    const kvdatetyp midnight = Date(2000, 3, 20, 0);
    ASSERT_EQ(kvSMGetDir(&midnight, 0, 0, 0, &below, &year, &sun, &moon), 1);
    EXPECT_LT(sun.z, -0.99f);
    EXPECT_EQ(below, 1);
}

TEST(SunModel, SummerNoonAtFiftyNorthStandsSouthAtItsAltitude) {
    // Noon at Greenwich on the solstice: altitude 90 - 50 + 23.44 degrees, due south.
    const kvdatetyp noon = Date(2001, 6, 21, 12);
    vct3 sun{};
    ASSERT_EQ(kvSMGetDir(&noon, 0, 50 * kDeg, 0, nullptr, nullptr, &sun, nullptr), 1);
    EXPECT_NEAR(std::asin(sun.z) / kDeg, 63.4f, 0.3f);
    EXPECT_LT(sun.y, 0);
    EXPECT_NEAR(sun.x, 0, 0.03f);  // within two degrees of the meridian
    // Six hours later the sun is in the west.
    const kvdatetyp evening = Date(2001, 6, 21, 18);
    ASSERT_EQ(kvSMGetDir(&evening, 0, 50 * kDeg, 0, nullptr, nullptr, &sun, nullptr), 1);
    EXPECT_LT(sun.x, -0.5f);
}

TEST(SunModel, NorthAngleTurnsTheDirectionAboutTheVertical) {
    const kvdatetyp t = Date(2010, 8, 5, 15, 30);
    vct3 plain{}, turned{};
    const float north = 30 * kDeg;
    ASSERT_EQ(kvSMGetDir(&t, 8 * kDeg, 47 * kDeg, 0, nullptr, nullptr, &plain, nullptr), 1);
    ASSERT_EQ(kvSMGetDir(&t, 8 * kDeg, 47 * kDeg, north, nullptr, nullptr, &turned, nullptr), 1);
    const float c = std::cos(-north), s = std::sin(-north);
    EXPECT_NEAR(turned.x, plain.x * c - plain.y * s, 1e-5f);
    EXPECT_NEAR(turned.y, plain.x * s + plain.y * c, 1e-5f);
    EXPECT_NEAR(turned.z, plain.z, 1e-6f);
    EXPECT_EQ(kvSMGetDir(nullptr, 0, 0, 0, nullptr, nullptr, &plain, nullptr), 0);
}

// ---- sunlight colour and the sky -------------------------------------------------------------
#include <vector>

#include "kvTestObjects.h"
#include "kvdraw.h"

namespace {
// A palettised 4 x 4 texture whose texel (column, row) has the colour column x 16 in red and
// row x 16 in green, alpha 255.
struct SunTestTexture {
    kvtexrectyp rec{};
    kvTexPixelBlock block{};
    uint8_t texels[16];
    uint32_t palette[16];
    SunTestTexture() {
        block.tag = kvTexBlockTag;
        block.log2Width = block.log2Height = 2;
        for (int i = 0; i < 16; ++i) {
            texels[i] = static_cast<uint8_t>(i);
            palette[i] = 0xFF000000u | static_cast<uint32_t>((i & 3) * 16) << 16 | static_cast<uint32_t>((i >> 2) * 16) << 8;
        }
        block.level[0].texels = texels;
        block.level[0].palette = palette;
        block.level[0].uScale = 4 * 65536.0f;
        rec.block = &block;
    }
    kvtextyp* tex() { return &rec.head; }
};
}  // namespace

TEST(SunSky, SunlightColourOverTheYearAndTheElevation) {
    SunTestTexture map;
    float c[3] = {-1, -1, -1};
    const vct3 zenith{0, 0, 1}, nadir{0, 0, -1};
    ASSERT_EQ(kvSMGetSunCol(map.tex(), &zenith, 0.5, c), 1);
    EXPECT_FLOAT_EQ(c[0], 32 * 0.003921569f);  // column 2
    EXPECT_FLOAT_EQ(c[1], 0.0f);               // row 0
    ASSERT_EQ(kvSMGetSunCol(map.tex(), &nadir, 0.5, c), 1);
    EXPECT_FLOAT_EQ(c[1], 48 * 0.003921569f);  // the last row
    // No map, or a map without pixels of the engine's kind: 0, the caller's fixed colour.
    EXPECT_EQ(kvSMGetSunCol(nullptr, &zenith, 0.5, c), 0);
    map.block.tag = 0;
    EXPECT_EQ(kvSMGetSunCol(map.tex(), &zenith, 0.5, c), 0);
    kvsunmoontyp sm{};
    sm.sunColourTex = map.tex();
    sm.sunColour[0] = 0.9f;
    sm.date = Date(2000, 3, 20, 12);
    vct3 sun, moon;
    float colour[3], year;
    kvSMSkyState(&sm, &sun, &moon, colour, &year);
    EXPECT_EQ(colour[0], 0.9f);
}

TEST(SunSky, SpritesOfTheSkyAndTheClear) {
    kvworldtyp world = TestCamera(false);  // from (0, -10, 0) looking along +y
    ASSERT_EQ(kvSetWorld(&world), 1);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(200, 100, 4, &buf), 1);
    kvSetClearColor(0, 0, 0);
    SunTestTexture sun;
    kvsunmoontyp sm{};
    sm.sunTex = sun.tex();
    sm.sunSize = 0.2f;
    sm.date = Date(2000, 3, 20, 12);
    // The sun straight ahead fills a quad about the screen's centre.
    const vct3 ahead{0, 1, 0}, behind{0, -1, 0};
    float c[4][4];
    ASSERT_EQ(kvSMSpriteQuad(&ahead, 0.02f, nullptr, &world, c[0], c[1], c[2], c[3]), 1);
    EXPECT_NEAR((c[0][0] + c[2][0]) / 2, 100, 1);
    EXPECT_NEAR((c[0][1] + c[2][1]) / 2, 50, 1);
    EXPECT_NEAR(c[0][2], 0, 1e-3);
    EXPECT_NEAR(c[2][2], 1, 1e-3);
    EXPECT_NEAR(c[2][0] - c[0][0], 20, 1);  // tan(0.01) x 10 units at 100 pixels a unit, twice
    EXPECT_EQ(kvSMSpriteQuad(&behind, 0.2f, nullptr, &world, c[0], c[1], c[2], c[3]), 0);
    recttyp empty{0, 0, 0, 10};
    EXPECT_EQ(kvSMSpriteQuad(&ahead, 0.2f, &empty, &world, c[0], c[1], c[2], c[3]), 0);
    // At noon on the equinox at latitude 0 the sun stands overhead, out of this view: the
    // clear still happens and no sprite is drawn.
    std::fill_n(static_cast<uint32_t*>(buf->pixels), 200 * 100, 0x123456u);
    vct3 dir{};
    float colour[3];
    int32_t below = -1;
    float year = -1;
    ASSERT_EQ(kvSMFillFZBuffer(buf, nullptr, nullptr, &world, 0, &sm, &dir, colour, &below, &year), 1);
    EXPECT_EQ(below, 0);
    EXPECT_GT(dir.z, 0.9f);
    const auto* px = static_cast<const uint32_t*>(buf->pixels);
    EXPECT_EQ(std::count(px, px + 200 * 100, 0x123456u), 0);
    EXPECT_EQ(std::count(px, px + 200 * 100, px[0]), 200 * 100);
    // A shape of one rectangle is cleared as its bounding rectangle.
    kvshapetyp* shape = nullptr;
    ASSERT_EQ(kvNewShape(&shape), 1);
    recttyp r{10, 10, 20, 20};
    kvAddRecToShape(&r, shape);
    std::fill_n(static_cast<uint32_t*>(buf->pixels), 200 * 100, 0x123456u);
    ASSERT_EQ(kvSMFillFZBufferS(buf, shape, &world, 0, &sm, &dir, colour, &below, &year), 1);
    EXPECT_EQ(std::count(px, px + 200 * 100, 0x123456u), 200 * 100 - 400);
    kvDelShape(&shape);
    kvDelFZBuffer(&buf);
}
