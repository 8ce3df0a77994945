// Display scaling queries and the GDI bitmap helpers on DIB sections.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "OvUtilGfx.h"

namespace {

// A 32-bit top-down DIB section filled by a function of (x, y) giving 0x00RRGGBB.
template <class Fill>
HBITMAP MakeDib(int width, int height, Fill fill) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bits[y * width + x] = fill(x, y);
    return dib;
}

DWORD RectCount(HRGN region) {
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<BYTE> data(size);
    ::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
    return reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount;
}

TEST(DisplayScaling, AvailabilityAndQueries) {
    EXPECT_EQ(__GetDPIForMonitor(POINT{0, 0}), 1u) << "no awareness set yet";
    EXPECT_EQ(ProcessDpiAwarenessAvailable(), 0);
    __SetProcessDpiAwareness(0);
    if (ProcessDpiAwarenessAvailable()) {
        EXPECT_GE(__GetDPIForMonitor(POINT{0, 0}), 72u);
    } else {
        EXPECT_EQ(__GetDPIForMonitor(POINT{0, 0}), 1u);
    }
    EXPECT_GE(__GetScalingFactor(nullptr), 100);
    POINT p{-1, -1};
    __GetPhysicalCursorPos(nullptr, &p);
    EXPECT_FALSE(__GetPhysicalCursorPos(nullptr, nullptr));
}

TEST(RegionFromBitmap, RunsOfNonKeyPixels) {
    constexpr uint32_t kKey = 0x00FF00FF;
    HBITMAP allKey = MakeDib(20, 10, [](int, int) { return kKey; });
    HRGN empty = OvUtil_CreateRegionFromBitmap(allKey, kKey);
    ASSERT_NE(empty, nullptr);
    RECT box;
    EXPECT_EQ(::GetRgnBox(empty, &box), NULLREGION);
    ::DeleteObject(empty);
    ::DeleteObject(allKey);

    // Alternating pixels over 3000 columns: 1500 one-pixel rectangles in one region.
    HBITMAP stripes = MakeDib(3000, 1, [](int x, int) { return x % 2 ? kKey : 0x123456u; });
    HRGN region = OvUtil_CreateRegionFromBitmap(stripes, kKey);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(RectCount(region), 1500u);
    EXPECT_TRUE(::PtInRegion(region, 0, 0));
    EXPECT_FALSE(::PtInRegion(region, 1, 0));
    ::DeleteObject(region);
    ::DeleteObject(stripes);

    // A disc over many rows: several batches of 2000 rectangles, united exactly.
    HBITMAP disc = MakeDib(200, 200, [](int x, int y) {
        const int dx = x - 100, dy = y - 100;
        return (dx * dx + dy * dy < 90 * 90 && (x + y) % 3) ? 0x000000u : kKey;
    });
    HRGN discRegion = OvUtil_CreateRegionFromBitmap(disc, kKey);
    ASSERT_NE(discRegion, nullptr);
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 5) {
            const int dx = x - 100, dy = y - 100;
            const bool inside = dx * dx + dy * dy < 90 * 90 && (x + y) % 3;
            ASSERT_EQ(bool(::PtInRegion(discRegion, x, y)), inside) << x << "," << y;
        }
    ::DeleteObject(discRegion);
    ::DeleteObject(disc);
    EXPECT_EQ(OvUtil_CreateRegionFromBitmap(nullptr, kKey), nullptr);
}

class Target {
public:
    Target(int w, int h) : w_(w) {
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ = MakeDib(w, h, [](int, int) { return 0x0000FFu; });  // blue background
        BITMAP bm;
        ::GetObjectA(bitmap_, sizeof(bm), &bm);
        bits_ = static_cast<uint32_t*>(bm.bmBits);
        old_ = ::SelectObject(dc_, bitmap_);
    }
    ~Target() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    uint32_t At(int x, int y) const {
        ::GdiFlush();
        return bits_[y * w_ + x] & 0xFFFFFF;
    }

private:
    int w_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_;
};

TEST(BitmapDrawing, TransparentKeyShowsTheBackground) {
    constexpr COLORREF kKey = RGB(255, 0, 255);
    // Left half red, right half the key colour.
    HBITMAP picture = MakeDib(8, 4, [](int x, int) { return x < 4 ? 0xFF0000u : 0xFF00FFu; });
    Target target(12, 6);
    const COLORREF text = ::SetTextColor(target.dc(), RGB(1, 2, 3));
    EXPECT_TRUE(OvUtil_DrawTransparentBitmap(target.dc(), picture, 2, 1, kKey));
    EXPECT_EQ(target.At(3, 2), 0xFF0000u);
    EXPECT_EQ(target.At(8, 2), 0x0000FFu) << "key pixels keep the background";
    EXPECT_EQ(target.At(0, 0), 0x0000FFu);
    EXPECT_EQ(::GetTextColor(target.dc()), RGB(1, 2, 3)) << "colours restored";
    ::SetTextColor(target.dc(), text);
    EXPECT_FALSE(OvUtil_DrawTransparentBitmap(target.dc(), nullptr, 0, 0, kKey));
    ::DeleteObject(picture);
}

TEST(BitmapDrawing, EmbossedLooksDisabled) {
    // A black square on white.
    HBITMAP picture = MakeDib(10, 10, [](int x, int y) {
        return (x >= 3 && x < 7 && y >= 3 && y < 7) ? 0x000000u : 0xFFFFFFu;
    });
    Target target(16, 16);
    EXPECT_TRUE(OvUtil_DrawEmbossedBitmap(target.dc(), 2, 2, 10, 10, picture, 0, 0));
    auto rgb = [](COLORREF c) { return uint32_t(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); };
    const uint32_t face = rgb(::GetSysColor(COLOR_BTNFACE));
    const uint32_t shadow = rgb(::GetSysColor(COLOR_BTNSHADOW));
    const uint32_t light = rgb(::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(target.At(3, 3), face) << "white parts show the button face";
    EXPECT_EQ(target.At(6, 6), shadow) << "the black square in the shadow colour";
    EXPECT_EQ(target.At(9, 9), light) << "its highlight one pixel down and right";
    EXPECT_EQ(target.At(0, 0), 0x0000FFu) << "outside the rectangle nothing changes";
    ::DeleteObject(picture);
}

}  // namespace
