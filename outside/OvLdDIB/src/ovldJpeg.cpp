// JPEG writing: baseline, three components without subsampling, quantised by the quality the
// caller gives (the imaging component's encoder keeps one fixed quality). The Huffman tables
// are flat: every DC category takes a 4-bit code and every AC symbol an 8-bit code, which any
// reader decodes and keeps this writer short.
#include <algorithm>
#include <array>
#include <cmath>

#include "ovldImage.h"

namespace ovldjpeg {
constexpr double kPi = 3.14159265358979323846, kHalfRoot2 = 0.70710678118654752440;
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// The usual luminance and chrominance tables at quality 50, in row order.
constexpr uint8_t kLuma[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                               14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                               18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr uint8_t kChroma[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

struct Writer {
    std::vector<uint8_t>& out;
    uint32_t bits = 0;
    int count = 0;
    void Byte(int b) { out.push_back(static_cast<uint8_t>(b)); }
    void Word(int w) {
        Byte(w >> 8);
        Byte(w & 0xFF);
    }
    void Bits(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            bits = bits << 1 | ((code >> i) & 1);
            if (++count == 8) {
                Byte(static_cast<int>(bits));
                if ((bits & 0xFF) == 0xFF) Byte(0);  // a data byte 0xFF is followed by 0
                bits = 0;
                count = 0;
            }
        }
    }
    void Flush() {
        while (count) Bits(1, 1);
    }
};

void Scaled(const uint8_t base[64], int quality, uint8_t out[64]) {
    const int q = std::clamp(quality, 1, 100);
    const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
    for (int i = 0; i < 64; ++i) out[i] = static_cast<uint8_t>(std::clamp((base[i] * scale + 50) / 100, 1, 255));
}

// Magnitude category and its bits, as JPEG codes coefficients.
int Category(int v) {
    int n = 0;
    for (int a = v < 0 ? -v : v; a; a >>= 1) ++n;
    return n;
}
uint32_t Magnitude(int v, int category) { return static_cast<uint32_t>(v < 0 ? v + (1 << category) - 1 : v); }

// The flat tables: DC category c has code c (4 bits); AC symbol s has code AcCode(s) (8 bits).
int AcCode(int symbol) {
    if (symbol == 0x00) return 0;
    if (symbol == 0xF0) return 1;
    return 2 + (symbol >> 4) * 10 + (symbol & 15) - 1;
}

void EncodeBlock(Writer& w, const float block[64], const uint8_t quant[64], int& previousDc) {
    // Separable transform: columns first, then rows, on a table of the cosines.
    static const auto kCos = [] {
        std::array<double, 64> t{};
        for (int u = 0; u < 8; ++u)
            for (int x = 0; x < 8; ++x) t[u * 8 + x] = std::cos((2 * x + 1) * u * kPi / 16) * (u ? 0.5 : 0.5 * kHalfRoot2);
        return t;
    }();
    double columns[64];
    for (int v = 0; v < 8; ++v)
        for (int x = 0; x < 8; ++x) {
            double sum = 0;
            for (int y = 0; y < 8; ++y) sum += block[y * 8 + x] * kCos[v * 8 + y];
            columns[v * 8 + x] = sum;
        }
    float dct[64];
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            double sum = 0;
            for (int x = 0; x < 8; ++x) sum += columns[v * 8 + x] * kCos[u * 8 + x];
            dct[v * 8 + u] = static_cast<float>(sum);
        }
    int coef[64];
    for (int i = 0; i < 64; ++i) coef[i] = static_cast<int>(std::lround(dct[kZigzag[i]] / quant[kZigzag[i]]));
    const int diff = coef[0] - previousDc, dc = Category(diff);
    previousDc = coef[0];
    w.Bits(static_cast<uint32_t>(dc), 4);
    if (dc) w.Bits(Magnitude(diff, dc), dc);
    int run = 0;
    for (int i = 1; i < 64; ++i) {
        if (!coef[i]) {
            ++run;
            continue;
        }
        for (; run > 15; run -= 16) w.Bits(static_cast<uint32_t>(AcCode(0xF0)), 8);
        const int c = std::min(Category(coef[i]), 10);
        w.Bits(static_cast<uint32_t>(AcCode(run << 4 | c)), 8);
        w.Bits(Magnitude(coef[i], c), c);
        run = 0;
    }
    if (run) w.Bits(static_cast<uint32_t>(AcCode(0x00)), 8);
}

void Headers(Writer& w, const ovld::Image& image, const uint8_t luma[64], const uint8_t chroma[64]) {
    w.Word(0xFFD8);
    w.Word(0xFFE0);  // JFIF with the resolution in dots per inch
    w.Word(16);
    for (char c : {'J', 'F', 'I', 'F', '\0'}) w.Byte(c);
    w.Word(0x0101);
    w.Byte(1);
    w.Word(std::clamp(static_cast<int>(image.dpiX + 0.5), 1, 65535));
    w.Word(std::clamp(static_cast<int>(image.dpiY + 0.5), 1, 65535));
    w.Word(0);
    w.Word(0xFFDB);
    w.Word(2 + 2 * 65);
    for (int t = 0; t < 2; ++t) {
        w.Byte(t);
        for (int i = 0; i < 64; ++i) w.Byte((t ? chroma : luma)[kZigzag[i]]);
    }
    w.Word(0xFFC0);
    w.Word(8 + 3 * 3);
    w.Byte(8);
    w.Word(image.height);
    w.Word(image.width);
    w.Byte(3);
    for (int c = 1; c <= 3; ++c) {
        w.Byte(c);
        w.Byte(0x11);
        w.Byte(c == 1 ? 0 : 1);
    }
    // DC table 0: twelve 4-bit codes; AC table 0: 162 8-bit codes in code order.
    w.Word(0xFFC4);
    w.Word(2 + 17 + 12 + 17 + 162);
    w.Byte(0x00);
    for (int len = 1; len <= 16; ++len) w.Byte(len == 4 ? 12 : 0);
    for (int s = 0; s < 12; ++s) w.Byte(s);
    w.Byte(0x10);
    for (int len = 1; len <= 16; ++len) w.Byte(len == 8 ? 162 : 0);
    w.Byte(0x00);
    w.Byte(0xF0);
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size) w.Byte(run << 4 | size);
    w.Word(0xFFDA);
    w.Word(6 + 2 * 3);
    w.Byte(3);
    for (int c = 1; c <= 3; ++c) {
        w.Byte(c);
        w.Byte(0x00);
    }
    w.Byte(0);
    w.Byte(63);
    w.Byte(0);
}
}  // namespace ovldjpeg

namespace ovld {

std::vector<uint8_t> EncodeJpeg(const Image& image, int32_t quality) {
    using namespace ovldjpeg;
    std::vector<uint8_t> out;
    Writer w{out};
    uint8_t luma[64], chroma[64];
    Scaled(kLuma, quality, luma);
    Scaled(kChroma, quality, chroma);
    Headers(w, image, luma, chroma);
    int previous[3] = {0, 0, 0};
    float block[3][64];
    for (int by = 0; by < image.height; by += 8)
        for (int bx = 0; bx < image.width; bx += 8) {
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    // Blocks beyond the picture's edge repeat its last row and column.
                    const int sx = std::min(bx + x, image.width - 1), sy = std::min(by + y, image.height - 1);
                    const uint32_t c = image.pixels[static_cast<size_t>(sy) * image.width + sx];
                    const float r = static_cast<float>(c >> 16 & 0xFF), g = static_cast<float>(c >> 8 & 0xFF),
                                b = static_cast<float>(c & 0xFF);
                    block[0][y * 8 + x] = 0.299f * r + 0.587f * g + 0.114f * b - 128;
                    block[1][y * 8 + x] = -0.168736f * r - 0.331264f * g + 0.5f * b;
                    block[2][y * 8 + x] = 0.5f * r - 0.418688f * g - 0.081312f * b;
                }
            for (int c = 0; c < 3; ++c) EncodeBlock(w, block[c], c ? chroma : luma, previous[c]);
        }
    w.Flush();
    w.Word(0xFFD9);
    return out;
}

}  // namespace ovld
