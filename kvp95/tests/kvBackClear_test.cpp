// Background clears: plain colour in a view rectangle, sky gradient, picture placement and
// repetition, overlay, ground band with the background lookup, and the tint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "kvTestObjects.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvpicture.h"

namespace {
// A 1-byte picture whose pixel (x, y) has the index x % 256 and the colour 0x0000xx, or, with
// rowIndex, the index y.
struct Picture {
    RamStruct pic{};
    std::vector<uint8_t> px;
    std::vector<uint32_t> table;
    Picture(int w, int h, bool rowIndex = false) : px(static_cast<size_t>(w) * h), table(256) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(rowIndex ? y : x);
        for (int i = 0; i < 256; ++i) table[i] = static_cast<uint32_t>(i);
        pic.pixels = px.data();
        pic.width = w;
        pic.height = h;
        pic.bytesPerPixel = 1;
        pic.colourCount = 256;
        pic.colours = table.data();
    }
};

class BackClear : public ::testing::Test {
protected:
    void SetUp() override {
        kvGetClearStruct(&saved_);
        world_.up = {0, 0, 1};
    }
    void TearDown() override {
        kvReplaceGlobalClearColor(&saved_);
        kvSetClearColor(0, 0, 0);
        kvDelFZBuffer(&buf_);
    }
    void Make(int w, int h) {
        ASSERT_EQ(kvNewFZBuffer(w, h, 4, &buf_), 1);
        world_.vpW = buf_->width;
        world_.vpH = buf_->height;
    }
    void Install(const kvClearStruct& r) { ASSERT_EQ(kvExtSetClearColor(&r), 1); }
    uint32_t Px(int x, int y) const { return static_cast<uint32_t*>(buf_->pixels)[y * buf_->width + x]; }
    int16_t Z(int x, int y) const { return buf_->zValues[y * buf_->width + x]; }
    kvClearStruct saved_{};
    kvworldtyp world_{};
    RamStruct* buf_ = nullptr;
};
}  // namespace

TEST_F(BackClear, PlainColourFillsTheViewAndClearsDepthOfTheClearRectangle) {
    Make(16, 16);
    std::fill_n(static_cast<uint32_t*>(buf_->pixels), 256, 0x123456u);
    std::fill_n(buf_->zValues, 256, int16_t{5});
    kvClearStruct r{};
    r.clearColour[1] = 1;
    Install(r);
    recttyp view{2, 2, 4, 4}, clear{-3, 0, 8, 16};
    ASSERT_EQ(kvExtFillFZBuffer(buf_, &view, &clear, &world_, 1), 1);
    EXPECT_EQ(Px(3, 3), 0x00FF00u);
    EXPECT_EQ(Px(7, 3), 0x123456u);
    EXPECT_EQ(Z(7, 3), kvDepthCleared);  // inside the clear rectangle, moved to column 0
    EXPECT_EQ(Z(9, 3), 5);
    EXPECT_EQ(clear.x, 0);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    EXPECT_EQ(Px(15, 15), 0x00FF00u);
    EXPECT_EQ(Z(15, 15), kvDepthCleared);
}

TEST_F(BackClear, SkyGradientRisesFromTheHorizonColourTowardTheZenith) {
    world_ = TestCamera(false);
    world_.yUp = 1;
    ASSERT_EQ(kvSetWorld(&world_), 1);
    Make(200, 100);
    kvClearStruct r{};
    r.clearMode = 1;
    r.zenithColour[0] = 1;
    r.skyHorizonColour[2] = 1;
    r.groundHorizonColour[1] = 1;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Row 50 looks level: blue. Above it red grows with the elevation; below is ground green.
    EXPECT_EQ(Px(100, 50) >> 16, 0u);
    EXPECT_GE(Px(100, 50) & 0xFF, 253u);
    EXPECT_GT(Px(100, 99) >> 16, Px(100, 75) >> 16);
    EXPECT_GT(Px(100, 75) >> 16, 0u);
    EXPECT_EQ(Px(0, 75), Px(199, 75));
    EXPECT_EQ(Px(100, 10) & 0xFF, 0u);
    EXPECT_GT(Px(100, 10) >> 8 & 0xFF, 240u);
    float c[3];
    int32_t ground = 1;
    ASSERT_EQ(kvGetBackgroundColour(&world_, 100, 50, nullptr, c, &ground), 1);
    EXPECT_EQ(ground, 0);
    EXPECT_NEAR(c[2], 1.0f, 0.01f);
    const vct3 up{0, 0, 1};
    kvGetBackgroundColour(&world_, 0, 0, &up, c, &ground);
    EXPECT_NEAR(c[0], 1.0f, 1e-5f);
}

TEST_F(BackClear, PictureCoversTheViewCentredAndCut) {
    Make(400, 400);
    Picture p(200, 100);
    kvClearStruct r{};
    r.clearMode = 3;
    r.picture = &p.pic;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Scale 4 (the height fits); columns 0..399 show picture columns 50..149.
    for (int x : {0, 1, 3, 4, 200, 399}) EXPECT_EQ(Px(x, 10), static_cast<uint32_t>((x - 200) / 4.0 + 100)) << x;
    EXPECT_EQ(Z(5, 5), kvDepthCleared);
}

TEST_F(BackClear, PicturesRepeatPlainOrMirrored) {
    Make(16, 4);
    Picture p(4, 2);
    kvClearStruct r{};
    r.clearMode = 4;
    r.picture = &p.pic;
    r.pictureOffsetX = 2;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // At its own size from column 2, repeated: 2 3 0 1 2 3 0 1 ...
    for (int x = 0; x < 16; ++x) EXPECT_EQ(Px(x, 0), static_cast<uint32_t>((x + 2) % 4)) << x;
    // Mirrored repetition in mode 2 (scale 4: one picture column over four buffer columns).
    Picture q(4, 1);
    r.clearMode = 2;
    r.picture = &q.pic;
    Install(r);
    recttyp view{0, 0, 16, 4};
    ASSERT_EQ(kvExtFillFZBuffer(buf_, &view, nullptr, &world_, 1), 1);
    EXPECT_EQ(Px(0, 0), 0u);
    EXPECT_EQ(Px(15, 0), 3u);
}

TEST_F(BackClear, ModeFourPlacesThePictureByItsOffsets) {
    Make(16, 16);
    Picture p(4, 4, true);
    kvClearStruct r{};
    r.clearMode = 4;
    r.picture = &p.pic;
    r.pictureOffsetX = 10;
    r.pictureOffsetY = 5;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Picture row 0 lands 5 rows from the far end of the view (row 11); rows repeat every 4.
    EXPECT_EQ(Px(10, 11), 0u);
    EXPECT_EQ(Px(10, 12), 1u);
    EXPECT_EQ(Px(10, 10), 3u);
}

TEST_F(BackClear, OverlaySkipsItsTransparentIndexAndComesNearest) {
    Make(8, 8);
    kvSetClearColor(0, 0, 1);
    TestOverlay overlay;
    kvClearStruct r{};
    r.clearColour[2] = 1;
    r.overlay = &overlay.pic;
    r.overlayX = 3;
    r.overlayY = 4;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    EXPECT_EQ(Px(3, 4), 0x0000FFu);
    EXPECT_EQ(Z(3, 4), kvDepthCleared);
    EXPECT_EQ(Px(4, 4), 0xFF0000u);
    EXPECT_EQ(Z(4, 4), -32767);
    EXPECT_EQ(Px(3, 5), 0xFF0000u);
    EXPECT_EQ(Px(4, 5), 0x0000FFu);
}

TEST_F(BackClear, GroundBandIsUniformAndReportedByTheLookup) {
    world_ = TestCamera(false);
    world_.yUp = 1;
    ASSERT_EQ(kvSetWorld(&world_), 1);
    Make(200, 100);
    const matTyp ground = TestMat(0.5f, 0.4f, 0.3f);
    kvClearStruct r{};
    r.clearColour[2] = 1;
    r.groundMaterial = &ground;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Level camera: the horizon is the middle row; the rows below it are ground.
    const uint32_t g = Px(0, 0);
    EXPECT_NE(g, 0x0000FFu);
    for (int y = 0; y < 45; y += 4)
        for (int x = 0; x < 200; x += 33) EXPECT_EQ(Px(x, y), g) << x << "," << y;
    EXPECT_EQ(Px(100, 80), 0x0000FFu);
    float c[3];
    int32_t inGround = 0;
    kvGetBackgroundColour(&world_, 10, 10, nullptr, c, &inGround);
    EXPECT_EQ(inGround, 1);
    kvGetBackgroundColour(&world_, 10, 80, nullptr, c, &inGround);
    EXPECT_EQ(inGround, 0);
    EXPECT_FLOAT_EQ(c[2], 1.0f);
}

TEST_F(BackClear, TintMultipliesTheColoursUntilRestored) {
    Make(8, 8);
    kvClearStruct r{};
    r.clearColour[0] = 1;
    r.clearColour[1] = 1;
    Install(r);
    const float red[3] = {1, 0, 0};
    ASSERT_EQ(kvTintBackground(red, 0.5f), 1);
    kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1);
    EXPECT_EQ(Px(1, 1), 0xFF7F00u);
    ASSERT_EQ(kvRestoreBackground(), 1);
    kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1);
    EXPECT_EQ(Px(1, 1), 0xFFFF00u);
    // Picture modes tint the picture's colour table.
    Picture p(4, 4);
    p.table[2] = 0x808080;
    r.clearMode = 3;
    r.picture = &p.pic;
    Install(r);
    kvTintBackground(red, 1.0f);
    EXPECT_EQ(p.table[2], 0x800000u);
    kvRestoreBackground();
    EXPECT_EQ(p.table[2], 0x808080u);
}

TEST(FillFZBufferS, ClearsEveryRectangleOfTheShape) {
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 2, &buf), 1);
    kvshapetyp* shape = nullptr;
    ASSERT_EQ(kvNewShape(&shape), 1);
    recttyp a{0, 0, 2, 2}, b{5, 5, 2, 2};
    kvAddRecToShape(&a, shape);
    kvAddRecToShape(&b, shape);
    kvSetClearColor(1, 1, 1);
    ASSERT_EQ(kvFillFZBufferS(buf, shape), 1);
    const auto* px = static_cast<uint16_t*>(buf->pixels);
    EXPECT_EQ(px[1 * 8 + 1], 0x7FFF);
    EXPECT_EQ(px[6 * 8 + 6], 0x7FFF);
    EXPECT_EQ(px[3 * 8 + 3], 0);
    kvSetClearColor(0, 0, 0);
    kvDelShape(&shape);
    kvDelFZBuffer(&buf);
}

TEST_F(BackClear, RolledCameraTiltsTheGradientAndNeedsAViewDirection) {
    world_ = TestCamera(false);
    world_.yUp = 1;
    world_.up = {0.5f, 0, 1};
    ASSERT_EQ(kvSetWorld(&world_), 1);
    Make(200, 100);
    kvClearStruct r{};
    r.clearMode = 1;
    r.zenithColour[0] = 1;
    r.skyHorizonColour[2] = 1;
    r.groundHorizonColour[1] = 1;
    Install(r);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // The horizon runs aslant: one end of the middle row is sky, the other ground.
    EXPECT_NE(Px(2, 50) & 0xFF, 0u);
    EXPECT_EQ(Px(197, 50) & 0xFF, 0u);
    kvworldtyp blind = world_;
    blind.lookAt = blind.eye;
    EXPECT_EQ(kvExtFillFZBuffer2(buf_, nullptr, nullptr, &blind, 1, 1), 0);
}

TEST_F(BackClear, PanoramaTurnsWithTheCamera) {
    // A full turn over 200 picture columns: turning the camera by ten columns' angle moves the
    // picture under the view's centre by ten columns.
    Picture p(200, 50);
    kvClearStruct r{};
    r.clearMode = 3;
    r.picture = &p.pic;
    r.panorama = 1;
    r.panoramaAngle = 6.2831853f;
    r.panoramaCentre = 0.5f;
    Install(r);
    const auto centreColumn = [&](float turn) {
        world_ = TestCamera(false);
        world_.eye = {10 * std::sin(turn), -10 * std::cos(turn), 0};
        EXPECT_EQ(kvSetWorld(&world_), 1);
        if (!buf_) Make(200, 100);
        kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1);
        return static_cast<int>(Px(100, 50));
    };
    const int a = centreColumn(0);
    const int b = centreColumn(10 * 6.2831853f / 200);
    // Picture pixels are truncated positions: one column either way is rounding.
    EXPECT_NEAR(((a - b) % 200 + 200) % 200, 10, 1) << a << " " << b;
}

TEST_F(BackClear, RolledCameraTurnsThePicture) {
    Picture p(64, 64, true);
    kvClearStruct r{};
    r.clearMode = 3;
    r.picture = &p.pic;
    Install(r);
    world_ = TestCamera(false);
    world_.yUp = 1;
    ASSERT_EQ(kvSetWorld(&world_), 1);
    Make(200, 100);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Level: a picture row is a buffer row.
    EXPECT_EQ(Px(20, 30), Px(180, 30));
    world_.up = {0.3f, 0, 1};
    ASSERT_EQ(kvSetWorld(&world_), 1);
    ASSERT_EQ(kvExtFillFZBuffer(buf_, nullptr, nullptr, &world_, 1), 1);
    // Rolled: the picture rows run aslant.
    EXPECT_NE(Px(20, 30), Px(180, 30));
}

TEST_F(BackClear, LookupMixesNeighboursOfTiledPictures) {
    Make(16, 8);
    // Two pixels, black and blue 200, stretched 8 times over the view.
    Picture p(2, 1);
    p.table[1] = 200;
    kvClearStruct r{};
    r.clearMode = 3;
    r.picture = &p.pic;
    Install(r);
    float c[3];
    // Column 4 lies half way between the two pixels' left edges: nearest without tiles ...
    ASSERT_EQ(kvGetBackgroundColour(&world_, 4, 4, nullptr, c, nullptr), 1);
    EXPECT_EQ(c[2], 0.0f);
    // ... the even mix once the tiles carry their 32-bit pixels.
    ASSERT_EQ(BackPicToTexArr(&p.pic), 1);
    ASSERT_EQ(kvGetBackgroundColour(&world_, 4, 4, nullptr, c, nullptr), 1);
    EXPECT_NEAR(c[2], 100 / 255.0f, 1 / 255.0f);
    // Beyond the picture's last column the tile repeats it: the blue stays.
    ASSERT_EQ(kvGetBackgroundColour(&world_, 12, 4, nullptr, c, nullptr), 1);
    EXPECT_NEAR(c[2], 200 / 255.0f, 1 / 255.0f);
    for (void*& t : p.pic.tileTextures) {
        std::free(t);
        t = nullptr;
    }
}
