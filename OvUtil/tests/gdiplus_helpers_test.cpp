// GDI+ helpers: pixels of drawings on a memory DC over a DIB section, bitmaps from buffers,
// encoders and saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "OvUtilGfx.h"
#include "TestSupport.h"

namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace {

// A white 32-bit canvas with a memory DC.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
        std::memset(bits_, 0xFF, size_t(width) * height * 4);
    }
    ~Canvas() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // 0x00RRGGBB
    uint32_t At(int x, int y) const {
        ::GdiFlush();
        return bits_[size_t(y) * width_ + x] & 0xFFFFFF;
    }
    int Count(uint32_t colour, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = width_;
        if (y1 < 0) y1 = height_;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) == colour;
        return n;
    }
    int NotWhite() const { return width_ * height_ - Count(0xFFFFFF); }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlack = 0x000000;

class GdiPlusHelpers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gdiPlusInit();
        gdiPlusInit();  // a second start changes nothing
    }
    static void TearDownTestSuite() { gdiPlusExit(); }
};

Gdiplus::Bitmap* AsBitmap(void* image) {
    return static_cast<Gdiplus::Bitmap*>(static_cast<Gdiplus::Image*>(image));
}

uint32_t ArgbAt(void* image, int x, int y) {
    Gdiplus::Color c;
    AsBitmap(image)->GetPixel(x, y, &c);
    return c.GetValue();
}

TEST_F(GdiPlusHelpers, SolidAndHatchedPolygons) {
    Canvas canvas(60, 40);
    const POINT square[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    EXPECT_EQ(gdiPlusFillPolygonEX(canvas.dc(), 0, 1, 255, 255, 0, 0, square, 4), 1);
    EXPECT_EQ(canvas.At(20, 20), kRed);
    EXPECT_EQ(canvas.At(5, 5), kWhite);
    EXPECT_EQ(canvas.At(40, 20), kWhite);

    // Cross hatch in black on white: both colours inside the figure, nothing outside.
    const POINT right[4] = {{35, 5}, {55, 5}, {55, 35}, {35, 35}};
    gdiPlusFillPolygonEX(canvas.dc(), 0, 6, 255, 0, 0, 0, right, 4);
    EXPECT_GT(canvas.Count(kBlack, 36, 6, 54, 34), 40);
    EXPECT_GT(canvas.Count(kWhite, 36, 6, 54, 34), 200);
    // A horizontal hatch has whole rows of its colour.
    Canvas lines(20, 20);
    const POINT all[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    gdiPlusFillPolygonEX(lines.dc(), 0, 2, 255, 0, 0, 0, all, 4);
    int fullRows = 0;
    for (int y = 0; y < 20; ++y) fullRows += lines.Count(kBlack, 0, y, 20, y + 1) == 20;
    EXPECT_GE(fullRows, 2);
    EXPECT_EQ(lines.Count(kBlack, 0, 0, 1, 20), fullRows) << "no vertical lines";

    Canvas none(30, 30);
    for (int kind : {0, 8, -1}) gdiPlusFillPolygonEX(none.dc(), 0, kind, 255, 255, 0, 0, square, 4);
    EXPECT_EQ(none.NotWhite(), 0);
    EXPECT_EQ(gdiPlusFillPolygon(none.dc(), 0, 255, 0, 0, 255, square, 4), 1);
    EXPECT_EQ(none.At(20, 20), 0x0000FFu);
}

TEST_F(GdiPlusHelpers, EllipseDashesFillsAndRotation) {
    auto outline = [](int dashKind, int fillKind) {
        Canvas c(100, 60);
        gdiPlusDrawRotatedEllipseRGB(c.dc(), 10, 10, 80, 40, 50, 30, 0, dashKind, 0.1f, 0, 0, 0,
                                     255, fillKind, 0, 0, 255);
        return std::make_pair(c.Count(kBlack), c.At(50, 30));
    };
    const auto solid = outline(1, 0);
    EXPECT_GT(solid.first, 100);
    EXPECT_EQ(solid.second, kWhite) << "fill kind 0: no fill, the outline all the same";
    EXPECT_EQ(outline(0, 0).first, solid.first);
    EXPECT_EQ(outline(7, 8).first, solid.first);
    EXPECT_LT(outline(2, 0).first, solid.first * 9 / 10) << "dashes leave gaps";
    EXPECT_LT(outline(3, 0).first, solid.first * 9 / 10);
    EXPECT_EQ(outline(1, 1).second, 0x0000FFu) << "solid fill";

    // A flat ellipse turned by 90 degrees about its centre stands upright.
    Canvas c(60, 60);
    gdiPlusDrawRotatedEllipse(c.dc(), 10, 25, 40, 10, 30, 30, 90);
    EXPECT_EQ(c.Count(kWhite, 0, 0, 60, 12), 60 * 12 - c.Count(kBlack, 0, 0, 60, 12));
    EXPECT_GT(c.Count(kBlack, 20, 5, 40, 15), 0) << "the top reaches above the unrotated box";
    EXPECT_EQ(c.Count(kBlack, 0, 25, 15, 35), 0) << "nothing left where the flat ends were";

    Canvas arc(60, 60);
    EXPECT_EQ(gdiPlusDrawRotatedArcRGB(arc.dc(), 10, 10, 40, 40, 30, 30, 0, 90, 0, 1, 0.1f, 255,
                                       0, 0), 1);
    EXPECT_GT(arc.Count(kRed, 30, 30, 60, 60), 10) << "0 to 90 degrees: the lower right quarter";
    EXPECT_EQ(arc.Count(kRed, 0, 0, 30, 30), 0);
}

TEST_F(GdiPlusHelpers, GradientsRunFromCentreToBorder) {
    Canvas c(100, 100);
    EXPECT_EQ(gdiPlusVerlaufRechteck(c.dc(), 0, 0, 100, 100, RGB(255, 0, 0), RGB(0, 0, 255)), 1);
    const uint32_t centre = c.At(50, 50), edge = c.At(50, 1);
    EXPECT_GT(centre >> 16, (centre & 0xFF) + 150) << "red in the middle";
    EXPECT_GT(edge & 0xFF, (edge >> 16) + 150) << "blue at the border";
    const uint32_t between = c.At(50, 25);
    EXPECT_GT(between >> 16, 40u);
    EXPECT_GT(between & 0xFF, 40u) << "a blend half way";

    Canvas p(100, 100);
    const POINT tri[3] = {{0, 0}, {100, 0}, {50, 100}};
    EXPECT_EQ(gdiPlusVerlaufPolygon(p.dc(), tri, 3, 50, 30, 0, 0, 100, 100, RGB(0, 255, 0),
                                    RGB(0, 0, 0)), 1);
    EXPECT_GT((p.At(50, 30) >> 8) & 0xFF, 200u);
    EXPECT_EQ(p.At(2, 98), kWhite) << "outside the polygon nothing is drawn";
}

TEST_F(GdiPlusHelpers, BitmapsFromBuffersKeepOrReverseRows) {
    // Two rows of two 3-byte pixels: top row white and (255,255,254), bottom row blue and red.
    const uint8_t bits[12] = {255, 255, 255, 254, 255, 255, 255, 0, 0, 0, 0, 255};
    void* image = nullptr;
    ASSERT_EQ(gdiPlusBitmapFromBits(bits, 2, 2, 3, 4, 128, 1, &image), 1);
    // The last source row comes first.
    EXPECT_EQ(ArgbAt(image, 0, 0), 0x800000FFu);
    EXPECT_EQ(ArgbAt(image, 1, 0), 0x80FF0000u);
    EXPECT_EQ(ArgbAt(image, 0, 1) >> 24, 0u) << "pure white is transparent";
    EXPECT_EQ(ArgbAt(image, 1, 1), 0x80FFFFFEu) << "near-white keeps the alpha";
    EXPECT_EQ(gdiPlusFreeImage(image), 1);

    // An odd width of 3-byte pixels still makes a bitmap.
    const uint8_t three[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(gdiPlusBitmapFromBits(three, 3, 1, 3, 3, 255, 0, &image), 1);
    EXPECT_EQ(ArgbAt(image, 1, 0), 0xFF060504u);
    gdiPlusFreeImage(image);

    // Frame buffer record: rows bottom first.
    struct { uint8_t* pixels; uint16_t* depth; int32_t height, width, bpp; } frame{};
    uint8_t fb[16] = {0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    frame = {fb, nullptr, 2, 2, 4};
    ASSERT_EQ(gdiPlusBitmapFromRamStruct(reinterpret_cast<RamStruct*>(&frame), 200, 1, &image), 1);
    EXPECT_EQ(ArgbAt(image, 0, 0), 0xC80000FFu);
    EXPECT_EQ(ArgbAt(image, 1, 0) >> 24, 0u);
    EXPECT_EQ(ArgbAt(image, 0, 1), 0xC8FF0000u);
    gdiPlusFreeImage(image);
    frame.bpp = 2;
    void* untouched = reinterpret_cast<void*>(7);
    EXPECT_EQ(gdiPlusBitmapFromRamStruct(reinterpret_cast<RamStruct*>(&frame), 200, 1, &untouched), 0);
    EXPECT_EQ(untouched, reinterpret_cast<void*>(7));

    // 4-byte pixels in order; 3-byte pixels reversed with a constant alpha.
    const uint8_t four[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
    ASSERT_EQ(gdiPlusGetBitmap(2, 2, 8, 2, four, &image), 1);
    EXPECT_EQ(ArgbAt(image, 0, 0), 0xFF030201u);
    EXPECT_EQ(ArgbAt(image, 1, 1), 0xFF0C0B0Au);
    gdiPlusFreeImage(image);
    const uint8_t rgb[16] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    ASSERT_EQ(gdiPlusGetBitmapEx(2, 2, 8, 8, 2, 99, rgb, &image), 1);
    EXPECT_EQ(ArgbAt(image, 0, 0), 0x63090807u);
    EXPECT_EQ(ArgbAt(image, 1, 1), 0x63060504u);
    gdiPlusFreeImage(image);
    ASSERT_EQ(gdiPlusGetBitmap(2, 2, 8, 0, rgb, &image), 1);  // kind 0: 24-bit rows in order
    EXPECT_EQ(ArgbAt(image, 0, 0), 0xFF030201u);
    gdiPlusFreeImage(image);

    EXPECT_EQ(gdiPlusBitmapFromBits(nullptr, 2, 2, 3, 4, 1, 1, &image), 0);
    EXPECT_EQ(gdiPlusFreeImage(nullptr), 0);
}

TEST_F(GdiPlusHelpers, DrawsImagesAndResizes) {
    std::vector<uint8_t> red(4 * 4 * 3);
    for (size_t i = 2; i < red.size(); i += 3) red[i] = 255;
    void* image = nullptr;
    ASSERT_EQ(gdiPlusBitmapFromBits(red.data(), 4, 4, 3, 4, 255, 1, &image), 1);
    Canvas c(20, 20);
    EXPECT_EQ(gdiPlusDrawImage(image, c.dc(), 5, 5), 1);
    EXPECT_EQ(c.At(6, 6), kRed);
    EXPECT_EQ(c.At(3, 3), kWhite);
    EXPECT_EQ(gdiPlusDrawImage(nullptr, c.dc(), 0, 0), 0);

    Canvas t(20, 20);
    ::PatBlt(t.dc(), 0, 0, 20, 20, BLACKNESS);
    EXPECT_EQ(gdiPlusDrawTranspImage(image, t.dc(), 10, 10), 1);
    EXPECT_EQ(t.At(2, 2), kWhite) << "cleared to white first";
    EXPECT_EQ(t.At(11, 11), kRed);
    gdiPlusFreeImage(image);

    HDC screen = ::GetDC(nullptr);
    HBITMAP source = ::CreateCompatibleBitmap(screen, 4, 4);
    ::ReleaseDC(nullptr, screen);
    void* resized = nullptr;
    ASSERT_EQ(gdiPlusResizeBitmap(source, 12, 8, &resized), 1);
    EXPECT_EQ(AsBitmap(resized)->GetWidth(), 12u);
    EXPECT_EQ(AsBitmap(resized)->GetHeight(), 8u);
    EXPECT_FLOAT_EQ(AsBitmap(resized)->GetHorizontalResolution(), 600.0f);
    gdiPlusFreeImage(resized);
    ::DeleteObject(source);
    EXPECT_EQ(gdiPlusResizeBitmap(nullptr, 12, 8, &resized), 0);

    void* graphics = nullptr;
    EXPECT_EQ(gdiPlusGetGraphicsFromHDC(c.dc(), &graphics), 1);
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(gdiPlusSetOrigin(graphics, 2, 3), 1);
    HDC dc = nullptr;
    EXPECT_EQ(gdiPlusGetHDCFromGraphics(graphics, &dc), 1);
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(gdiPlusFreeHDC(graphics, dc), 1);
    EXPECT_EQ(gdiPlusFreeGraphics(graphics), 1);
    EXPECT_EQ(gdiPlusFreeGraphics(nullptr), 0);
}

TEST_F(GdiPlusHelpers, ClearsFillsAndPlacesImages) {
    Canvas c(40, 30);
    EXPECT_EQ(gdiPlusClearGraphics(c.dc(), 0, 255, 0), 1);
    EXPECT_EQ(c.At(39, 29), 0x00FF00u);
    EXPECT_EQ(gdiPlusFillRect(c.dc(), 255, 255, 0, 0, 10, 5), 1);
    EXPECT_EQ(c.At(9, 4), kRed);
    EXPECT_EQ(c.At(10, 5), 0x00FF00u);

    // An 8 x 8 image in quarters: red, blue over black, green. The rows are given bottom
    // first, as gdiPlusGetBitmapEx reverses them.
    std::vector<uint8_t> bits(8 * 8 * 3);
    for (int r = 0; r < 8; ++r) {
        for (int x = 0; x < 8; ++x) {
            const int y = 7 - r;
            const uint32_t rgb = y < 4 ? (x < 4 ? kRed : 0x0000FFu) : (x < 4 ? kBlack : 0x00FF00u);
            uint8_t* p = &bits[size_t(r) * 24 + x * 3];
            p[0] = rgb & 0xFF;
            p[1] = (rgb >> 8) & 0xFF;
            p[2] = rgb >> 16;
        }
    }
    void* image = nullptr;
    ASSERT_EQ(gdiPlusGetBitmapEx(8, 8, 24, 32, 1, 255, bits.data(), &image), 1);
    // Mirrored left to right by the parallelogram's corners.
    Canvas m(20, 20);
    EXPECT_EQ(gdiPlusDrawImage2(image, m.dc(), 12, 2, 2, 2, 12, 12), 1);
    EXPECT_EQ(m.At(10, 4), kRed);
    EXPECT_EQ(m.At(4, 4), 0x0000FFu);
    EXPECT_EQ(m.At(4, 10), 0x00FF00u);
    EXPECT_EQ(m.At(16, 16), kWhite);

    Canvas p(40, 40);
    EXPECT_EQ(gdiPlusPrintImage(static_cast<Gdiplus::Image*>(image), p.dc(), 1, 1, 4, 4), 1);
    EXPECT_EQ(p.At(10, 10), kRed) << "the world scaled by 4 from (1, 1)";
    EXPECT_EQ(p.At(30, 30), 0x00FF00u);
    EXPECT_EQ(p.At(2, 2), kWhite);

    Canvas q(20, 20);
    EXPECT_EQ(gdiPlusDrawImage3(image, q.dc(), 1, 1, 0, 1), 1);  // the whole image in its box
    EXPECT_EQ(q.At(1, 1), kRed);
    EXPECT_EQ(q.At(6, 6), 0x00FF00u);
    EXPECT_EQ(q.At(12, 12), kWhite);
    EXPECT_EQ(gdiPlusDrawImage3(nullptr, q.dc(), 1, 1, 0, 1), 0);

    void* graphics = nullptr;
    EXPECT_EQ(gdiPlusGetGraphicsFromBitmap(image, &graphics), 1);
    ASSERT_NE(graphics, nullptr);
    gdiPlusFreeGraphics(graphics);
    EXPECT_EQ(gdiPlusGetGraphicsFromBitmap(nullptr, &graphics), 0);
    gdiPlusFreeImage(image);

    // Bitmaps from a DIB and from a bitmap handle.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t pixel = 0x00ABCDEF;
    ASSERT_EQ(gdiPlusGetBitmapFromBitmapInfo(&info, &pixel, &image), 1);
    EXPECT_EQ(ArgbAt(image, 0, 0) & 0xFFFFFF, 0xABCDEFu);
    gdiPlusFreeImage(image);
    HBITMAP handle = ::CreateBitmap(3, 2, 1, 32, nullptr);
    ASSERT_EQ(gdiPlusGetBitmapFromHBitmap(handle, &image), 1);
    EXPECT_EQ(AsBitmap(image)->GetWidth(), 3u);
    gdiPlusFreeImage(image);
    ::DeleteObject(handle);
}

TEST_F(GdiPlusHelpers, EncodersWriteFilesThatDecodeAgain) {
    CLSID clsid{};
    EXPECT_EQ(gdiPlusGetEncoderClsid("image/png", &clsid), 1);
    EXPECT_EQ(gdiPlusGetEncoderClsid("IMAGE/PNG", &clsid), 0) << "MIME types match exactly";
    EXPECT_EQ(gdiPlusGetEncoderClsid("image/none", &clsid), 0);

    std::vector<uint8_t> pixels(8 * 6 * 3);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 5);
    void* image = nullptr;
    ASSERT_EQ(gdiPlusBitmapFromBits(pixels.data(), 8, 6, 3, 4, 255, 1, &image), 1);
    ovtest::ScratchFolder folder;
    struct Case { int format; const char* magic; };
    const Case cases[] = {{0, "BM"}, {9, "BM"}, {1, "\xFF\xD8"}, {2, "GIF8"}, {3, nullptr},
                          {4, "\x89PNG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = folder / ("saved" + std::to_string(c.format) + ".img");
        EXPECT_EQ(gdiPlusSaveImage(image, path.c_str(), c.format), 1);
        const std::string bytes = ovtest::ReadFile(path);
        ASSERT_GT(bytes.size(), 8u);
        if (c.magic) {
            EXPECT_EQ(bytes.compare(0, std::strlen(c.magic), c.magic), 0);
        } else {
            EXPECT_TRUE(bytes.compare(0, 2, "II") == 0 || bytes.compare(0, 2, "MM") == 0);
        }
        void* loaded = nullptr;
        ASSERT_EQ(gdiPlusGetBitmapFromFile(path.c_str(), &loaded), 1);
        EXPECT_EQ(AsBitmap(loaded)->GetWidth(), 8u);
        EXPECT_EQ(AsBitmap(loaded)->GetHeight(), 6u);
        gdiPlusFreeImage(loaded);
    }
    EXPECT_EQ(gdiPlusSaveImage(nullptr, "x.bmp", 0), 0);
    gdiPlusFreeImage(image);
    void* none = reinterpret_cast<void*>(5);
    EXPECT_EQ(gdiPlusGetBitmapFromFile((folder / "missing.png").c_str(), &none), 0);
    EXPECT_EQ(none, reinterpret_cast<void*>(5));
}

TEST_F(GdiPlusHelpers, ScreenCaptureGoesToTheCurrentFolder) {
    ovtest::ScratchFolder folder;
    char previous[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.path().c_str()));
    EXPECT_EQ(gdiPlusScreen(), 1);
    ::SetCurrentDirectoryA(previous);
    const std::string bytes = ovtest::ReadFile(folder / "gdiPlusScreen.bmp");
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.compare(0, 2, "BM"), 0);
}

}  // namespace
