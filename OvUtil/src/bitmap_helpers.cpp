// GDI bitmap helpers: a region from the non-key pixels of a bitmap, the embossed look of a
// disabled button, and drawing with a transparent key colour.
#include <algorithm>
#include <cstring>
#include <vector>

#include "OvUtilGfx.h"
#include "gdi_handles.h"

using ovutil::ScopedSelect;
using ovutil::UniqueBitmap;
using ovutil::UniqueBrush;
using ovutil::UniqueMemoryDc;
using ovutil::UniqueRegion;

namespace {

constexpr size_t kRectGrowth = 100;    // the region-data block grows by this many rectangles
constexpr size_t kRectsPerFlush = 2000; // rectangles combined into the result at a time

// Collects one-pixel-high rectangles and unites them into the result region in batches.
class RegionBuilder {
public:
    RegionBuilder() { rects_.reserve(kRectGrowth); }

    void Add(LONG left, LONG top, LONG right, LONG bottom) {
        if (rects_.size() == rects_.capacity()) rects_.reserve(rects_.capacity() + kRectGrowth);
        rects_.push_back(RECT{left, top, right, bottom});
        if (rects_.size() == 1) {
            bounds_ = rects_.back();
        } else {
            bounds_.left = std::min(bounds_.left, left);
            bounds_.top = std::min(bounds_.top, top);
            bounds_.right = std::max(bounds_.right, right);
            bounds_.bottom = std::max(bounds_.bottom, bottom);
        }
        if (rects_.size() == kRectsPerFlush) Flush();
    }

    // The united region; an empty region when no rectangle was added.
    HRGN Finish() {
        Flush();
        if (!result_) result_.reset(::CreateRectRgn(0, 0, 0, 0));
        return result_.release();
    }

private:
    void Flush() {
        if (rects_.empty()) return;
        std::vector<BYTE> block(sizeof(RGNDATAHEADER) + rects_.size() * sizeof(RECT));
        RGNDATAHEADER header{};
        header.dwSize = sizeof(RGNDATAHEADER);
        header.iType = RDH_RECTANGLES;
        header.nCount = static_cast<DWORD>(rects_.size());
        header.nRgnSize = static_cast<DWORD>(rects_.size() * sizeof(RECT));
        header.rcBound = bounds_;
        std::memcpy(block.data(), &header, sizeof(header));
        std::memcpy(block.data() + sizeof(header), rects_.data(), rects_.size() * sizeof(RECT));
        UniqueRegion part(::ExtCreateRegion(nullptr, static_cast<DWORD>(block.size()),
                                            reinterpret_cast<const RGNDATA*>(block.data())));
        if (part) {
            if (!result_) {
                result_ = std::move(part);
            } else {
                ::CombineRgn(result_.get(), result_.get(), part.get(), RGN_OR);
            }
        }
        rects_.clear();
    }

    std::vector<RECT> rects_;
    RECT bounds_{};
    UniqueRegion result_;
};

// A top-down DIB section of the given bit count, with its bits.
UniqueBitmap MakeDibSection(HDC dc, int width, int height, WORD bitCount, void** bits,
                            const RGBQUAD* colours = nullptr, int colourCount = 0) {
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = -height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = bitCount;
    info->bmiHeader.biCompression = BI_RGB;
    for (int i = 0; i < colourCount; ++i) info->bmiColors[i] = colours[i];
    return UniqueBitmap(::CreateDIBSection(dc, info, DIB_RGB_COLORS, bits, nullptr, 0));
}

}  // namespace

OVUTIL_CAPI HRGN OvUtil_CreateRegionFromBitmap(HBITMAP bitmap, uint32_t keyColour) {
    BITMAP bm{};
    if (!bitmap || !::GetObjectA(bitmap, sizeof(bm), &bm)) return nullptr;
    UniqueMemoryDc target(::CreateCompatibleDC(nullptr));
    UniqueMemoryDc source(::CreateCompatibleDC(nullptr));
    if (!target || !source) return nullptr;
    void* bits = nullptr;
    UniqueBitmap dib = MakeDibSection(target.get(), bm.bmWidth, bm.bmHeight, 32, &bits);
    if (!dib || !bits) return nullptr;
    {
        ScopedSelect selTarget(target.get(), dib.get());
        ScopedSelect selSource(source.get(), bitmap);
        ::BitBlt(target.get(), 0, 0, bm.bmWidth, bm.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
    ::GdiFlush();

    // A pixel matches the key when its blue, green and red bytes equal the key's low, middle
    // and high bytes.
    const BYTE keyB = keyColour & 0xFF, keyG = (keyColour >> 8) & 0xFF, keyR = (keyColour >> 16) & 0xFF;
    const auto* pixels = static_cast<const BYTE*>(bits);
    RegionBuilder builder;
    for (LONG y = 0; y < bm.bmHeight; ++y) {
        const BYTE* row = pixels + static_cast<size_t>(y) * bm.bmWidth * 4;
        LONG x = 0;
        while (x < bm.bmWidth) {
            auto isKey = [&](LONG c) {
                const BYTE* p = row + c * 4;
                return p[0] == keyB && p[1] == keyG && p[2] == keyR;
            };
            while (x < bm.bmWidth && isKey(x)) ++x;
            const LONG start = x;
            while (x < bm.bmWidth && !isKey(x)) ++x;
            if (x > start) builder.Add(start, y, x, y + 1);
        }
    }
    return builder.Finish();
}

OVUTIL_CAPI BOOL OvUtil_DrawEmbossedBitmap(HDC dc, int x, int y, int width, int height,
                                           HBITMAP bitmap, int sourceX, int sourceY) {
    if (!dc || !bitmap || width <= 0 || height <= 0) return FALSE;
    UniqueMemoryDc mono(::CreateCompatibleDC(dc));
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    if (!mono || !source) return FALSE;
    const RGBQUAD blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    void* bits = nullptr;
    UniqueBitmap monoBitmap = MakeDibSection(dc, width, height, 1, &bits, blackWhite, 2);
    if (!monoBitmap) return FALSE;
    UniqueBrush highlight(::CreateSolidBrush(::GetSysColor(COLOR_BTNHIGHLIGHT)));
    UniqueBrush shadow(::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW)));
    UniqueBrush face(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));

    ScopedSelect selMono(mono.get(), monoBitmap.get());
    {
        // Pixels of the source's background colour (white) become white, all others black.
        ScopedSelect selSource(source.get(), bitmap);
        ::SetBkColor(source.get(), RGB(255, 255, 255));
        ::BitBlt(mono.get(), 0, 0, width, height, source.get(), sourceX, sourceY, SRCCOPY);
    }
    RECT area{x, y, x + width, y + height};
    ::FillRect(dc, &area, face.get());

    // Black image pixels take the brush, white ones keep the target (raster operation PSDPxax);
    // the monochrome image maps through the target's text (black) and background (white).
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
    constexpr DWORD kBrushWhereBlack = 0x00B8074A;
    {
        ScopedSelect selBrush(dc, highlight.get());
        ::BitBlt(dc, x + 1, y + 1, width, height, mono.get(), 0, 0, kBrushWhereBlack);
    }
    {
        ScopedSelect selBrush(dc, shadow.get());
        ::BitBlt(dc, x, y, width, height, mono.get(), 0, 0, kBrushWhereBlack);
    }
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
    return TRUE;
}

OVUTIL_CAPI BOOL OvUtil_DrawTransparentBitmap(HDC dc, HBITMAP bitmap, short x, short y,
                                              COLORREF keyColour) {
    BITMAP bm{};
    if (!dc || !bitmap || !::GetObjectA(bitmap, sizeof(bm), &bm)) return FALSE;
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    UniqueMemoryDc maskDc(::CreateCompatibleDC(dc));
    UniqueBitmap mask(::CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr));
    if (!source || !maskDc || !mask) return FALSE;

    ScopedSelect selSource(source.get(), bitmap);
    ScopedSelect selMask(maskDc.get(), mask.get());
    // Key pixels become 1 in the mask (the source's background colour), all others 0.
    const COLORREF oldSourceBack = ::SetBkColor(source.get(), keyColour);
    ::BitBlt(maskDc.get(), 0, 0, bm.bmWidth, bm.bmHeight, source.get(), 0, 0, SRCCOPY);
    ::SetBkColor(source.get(), oldSourceBack);

    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
    ::BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, source.get(), 0, 0, SRCINVERT);
    ::BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, maskDc.get(), 0, 0, SRCAND);
    ::BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, source.get(), 0, 0, SRCINVERT);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
    return TRUE;
}
