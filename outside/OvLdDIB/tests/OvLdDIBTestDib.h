// Test fixture shared by the picture library's tests and the engine's: a 24-bit packed DIB
// of given pixels.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace ovldtest {
// Top-line-first pixels (0x00RRGGBB) as a packed DIB; the resolution fields in dots per inch.
inline std::vector<uint8_t> Dib24(int w, int h, const std::vector<uint32_t>& px, int32_t dpiX = 0, int32_t dpiY = 0) {
    const int row = (w * 3 + 3) & ~3;
    std::vector<uint8_t> dib(40 + static_cast<size_t>(row) * h, 0);
    BITMAPINFOHEADER hd{};
    hd.biSize = 40;
    hd.biWidth = w;
    hd.biHeight = h;
    hd.biPlanes = 1;
    hd.biBitCount = 24;
    hd.biXPelsPerMeter = dpiX;
    hd.biYPelsPerMeter = dpiY;
    std::memcpy(dib.data(), &hd, 40);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &dib[40 + static_cast<size_t>(row) * (h - 1 - y) + 3 * x];
            const uint32_t c = px[static_cast<size_t>(y) * w + x];
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c >> 16);
        }
    return dib;
}
}  // namespace ovldtest
