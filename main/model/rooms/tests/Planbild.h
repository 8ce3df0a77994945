// A white 32-bit picture the openings of a wall are drawn into the way the wall draws them, and
// the question whether a plan point came out black.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "Basispolygon.h"
#include "ExtDC.h"
#include "Raumdaten.h"
#include "Urmauer.h"

struct tPlanbild {
    static constexpr int kGroesse = 200;
    HDC dc = nullptr;
    HBITMAP bild = nullptr;
    HGDIOBJ alt = nullptr;
    void* bits = nullptr;

    tPlanbild() {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kGroesse, kGroesse, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc = ::CreateCompatibleDC(nullptr);
        bild = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        alt = ::SelectObject(dc, bild);
        std::memset(bits, 0xFF, kGroesse * kGroesse * 4);
    }
    ~tPlanbild() {
        ::SelectObject(dc, alt);
        ::DeleteObject(bild);
        ::DeleteDC(dc);
    }
    tPlanbild(const tPlanbild&) = delete;
    tPlanbild& operator=(const tPlanbild&) = delete;

    void OeffnungenMalen(tkvUrmauer& mauer, const tWeltAbbildung& a) {
        std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
        RaumDienste().OeffnungenMalen(mauer, ext.get(), a, false, true, false, 0);
        ::GdiFlush();
    }
    // Black within a pixel of the point.
    bool Schwarz(const tWeltAbbildung& a, const tV2& p) const {
        int32_t x = 0, y = 0;
        a.WeltZuBild(p, x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int zx = x + dx, zy = kGroesse - 1 - y - dy;
                if (zx < 0 || zy < 0 || zx >= kGroesse || zy >= kGroesse) continue;
                if ((static_cast<const uint32_t*>(bits)[zy * kGroesse + zx] & 0xFFFFFF) == 0) return true;
            }
        return false;
    }
};
