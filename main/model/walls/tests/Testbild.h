// A white 32-bit DIB section with a drawing-context wrapper, for tests that draw into it and
// count the pixels of a colour.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ExtDC.h"

namespace testbild {

inline constexpr COLORREF kWeiss = RGB(255, 255, 255);

// A 32-bit DIB section of w x h pixels, white, with a wrapper for the drawing calls.
class tBild {
public:
    tBild(int w, int h) : breite(w), hoehe(h) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        dc = ::CreateCompatibleDC(nullptr);
        bitmap = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        alt = ::SelectObject(dc, bitmap);
        for (int i = 0; i < w * h; ++i) bits[i] = 0x00FFFFFF;
        ext.reset(tExtDC::AusDC(dc, false));
    }
    ~tBild() {
        ext.reset();
        ::SelectObject(dc, alt);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
    }
    COLORREF Pixel(int x, int y) const {
        ::GdiFlush();
        const uint32_t v = bits[y * breite + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Pixels of the colour in the rectangle [x0, x1) x [y0, y1).
    int Anzahl(COLORREF farbe, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Pixel(x, y) == farbe;
        return n;
    }
    int NichtWeiss() const { return breite * hoehe - Anzahl(kWeiss, 0, 0, breite, hoehe); }

    int breite, hoehe;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ alt = nullptr;
    uint32_t* bits = nullptr;
    std::unique_ptr<tExtDC> ext;
};

}  // namespace testbild
