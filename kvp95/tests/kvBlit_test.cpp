#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kvpicture.h"

namespace {
struct AltCall {
    int xDst, yDst, dxDst, dyDst, xSrc, ySrc, dxSrc, dySrc;
    void* bits;
};
std::vector<AltCall> g_alt;
BOOL g_altResult = TRUE;
BOOL WINAPI RecordingDraw(void*, HDC, int xDst, int yDst, int dxDst, int dyDst, BITMAPINFOHEADER*, void* bits,
                          int xSrc, int ySrc, int dxSrc, int dySrc, UINT) {
    g_alt.push_back({xDst, yDst, dxDst, dyDst, xSrc, ySrc, dxSrc, dySrc, bits});
    return g_altResult;
}

// A memory DC with a 24-bit top-down DIB section to draw into.
struct Target {
    HDC dc = CreateCompatibleDC(nullptr);
    uint8_t* bits = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    int w, h;
    Target(int width, int height) : w(width), h(height) {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~Target() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    uint32_t Px(int x, int y) const {  // screen row y from the top
        GdiFlush();
        const uint8_t* p = bits + static_cast<size_t>(y) * ((w * 3 + 3) & ~3) + 3 * x;
        return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
};

RamStruct* Buffer(int w, int h, int bpp) {
    RamStruct* b = nullptr;
    kvNewFZBuffer(w, h, bpp, &b);
    return b;
}
}  // namespace

TEST(kvBlit, DeviceBlitsKeepTheBufferAndPlaceTheRows) {
    RamStruct* b = Buffer(8, 4, 4);
    auto* px = static_cast<uint32_t*>(b->pixels);
    for (int i = 0; i < 32; ++i) px[i] = 0x0000FF;
    for (int x = 0; x < 8; ++x) px[x] = 0xFF0000;  // row 0: the bottom line
    std::vector<uint32_t> before(px, px + 32);
    Target t(8, 4);
    EXPECT_EQ(kvBitBltDC(t.dc, 3, 0, nullptr, b, nullptr, 0, 0, 4, 1), 1);
    EXPECT_EQ(t.Px(0, 3), 0xFF0000u);  // bottom line at the bottom
    EXPECT_EQ(t.Px(0, 0), 0x0000FFu);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), px));  // converted in scratch memory
    const uint32_t palette[2] = {0x0000FF, 0xFF0000};
    Target t8(8, 4);
    EXPECT_EQ(kvBitBltDC(t8.dc, 1, 2, palette, b, nullptr, 0, 0, 4, 1), 1);
    EXPECT_EQ(t8.Px(5, 3), 0xFF0000u);
    EXPECT_EQ(t8.Px(5, 1), 0x0000FFu);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), px));
    recttyp r{0, 0, 2, 2};
    EXPECT_EQ(kvBitBltDC(t.dc, 3, 0, nullptr, b, &r, 0, 0, 4, 1), 0);  // no rectangle in modes 1, 3
    EXPECT_EQ(kvBitBltDC(t.dc, 1, 0, nullptr, b, nullptr, 0, 0, 4, 1), 0);  // mode 1 needs a palette
    EXPECT_EQ(kvBitBltDC(t.dc, 0, 0, nullptr, b, nullptr, 0, 0, 4, 1), 0);  // no alternative function
    EXPECT_EQ(kvBitBltDC(t.dc, 3, 0, nullptr, nullptr, nullptr, 0, 0, 4, 1), 0);
    kvDelFZBuffer(&b);
}

TEST(kvBlit, TheAlternativeDrawGetsDibFriendlyBounds) {
    RamStruct* b = Buffer(64, 48, 2);
    kvAltBitBltRec rec{reinterpret_cast<void*>(1), nullptr, nullptr, RecordingDraw};
    ASSERT_EQ(kvDefineAltBitBlt(&rec), 1);
    g_alt.clear();
    g_altResult = TRUE;
    recttyp r{5, 3, 10, 7};
    EXPECT_EQ(kvBitBltDC(nullptr, 0, 0, nullptr, b, &r, 0, 0, 48, 1), 1);
    ASSERT_EQ(g_alt.size(), 1u);
    const AltCall& c = g_alt[0];
    EXPECT_EQ(c.xSrc, 4);
    EXPECT_EQ(c.ySrc, 38);
    EXPECT_EQ(c.dxSrc, 12);
    EXPECT_EQ(c.dySrc, 8);
    EXPECT_EQ(c.xDst, 4);
    EXPECT_EQ(c.yDst, 38);
    EXPECT_EQ(c.dxDst, 12);
    EXPECT_EQ(c.dyDst, 8);
    EXPECT_EQ(c.bits, b->pixels);
    EXPECT_EQ(kvSharedDibHeader()->bmiHeader.biBitCount, 16);
    g_altResult = FALSE;  // a failed draw is reported
    EXPECT_EQ(kvBitBltDC(nullptr, 2, 0, nullptr, b, &r, 0, 0, 48, 1), 0);
    kvAltBitBltRec bad{nullptr, nullptr, nullptr, RecordingDraw};
    EXPECT_EQ(kvDefineAltBitBlt(&bad), 0);
    EXPECT_EQ(kvDelAltBitBlt(), 1);
    EXPECT_EQ(kvBitBltDC(nullptr, 0, 0, nullptr, b, &r, 0, 0, 48, 1), 0);
    kvDelFZBuffer(&b);
}

TEST(kvBlit, CopiesMovesAndFlips) {
    RamStruct* a = Buffer(8, 4, 4);
    RamStruct* b = Buffer(8, 4, 4);
    auto* pa = static_cast<uint32_t*>(a->pixels);
    auto* pb = static_cast<uint32_t*>(b->pixels);
    for (int i = 0; i < 32; ++i) {
        pa[i] = static_cast<uint32_t>(i + 1);
        a->zValues[i] = static_cast<int16_t>(i);
    }
    recttyp r{-2, 1, 3, 2};
    EXPECT_EQ(kvBitBltFZ(a, b, &r), 1);
    EXPECT_EQ(r.x, 0);  // moved to the edge and written back
    EXPECT_EQ(pb[8], 9u);
    EXPECT_EQ(pb[10], 11u);
    EXPECT_EQ(pb[11], 0u);
    EXPECT_EQ(b->zValues[9], 9);
    EXPECT_EQ(kvBitBltFS(a, b, nullptr), 1);  // whole buffer, pixels only
    EXPECT_EQ(pb[31], 32u);
    EXPECT_EQ(b->zValues[31], 0);
    RamStruct* flat = nullptr;
    kvNewFBuffer(8, 4, 4, &flat, 0, nullptr);
    EXPECT_EQ(kvBitBltFS(a, flat, nullptr), 1);
    EXPECT_EQ(static_cast<uint32_t*>(flat->pixels)[5], 6u);
    // Overlapping move one pixel to the right.
    recttyp m{0, 0, 4, 1};
    EXPECT_EQ(kvMoveFZ(a, &m, 1, 0), 1);
    EXPECT_EQ(pa[1], 1u);
    EXPECT_EQ(pa[4], 4u);
    EXPECT_EQ(a->zValues[4], 3);
    EXPECT_EQ(kvMoveF(a, &m, -1, 0), 1);  // refused, nothing moved
    EXPECT_EQ(pa[0], 1u);
    const std::vector<uint32_t> before(pa, pa + 32);
    EXPECT_EQ(kvFlipFBufferV(a), 1);
    EXPECT_EQ(pa[0], before[24]);
    EXPECT_EQ(kvFlipFBufferV(a), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pa));
    EXPECT_EQ(kvFlipFBufferV(nullptr), 0);
    kvDelFBuffer(&flat);
    kvDelFZBuffer(&a);
    kvDelFZBuffer(&b);
}
