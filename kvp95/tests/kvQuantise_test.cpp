// Colour histogram, colour boxes and error-diffusion dithering onto a palette.
#include <gtest/gtest.h>

#include <vector>

#include "kvlinedraw.h"
#include "kvquant.h"

namespace kvquanttest {
RamStruct View(void* pixels, int w, int h, int bpp) {
    RamStruct r{};
    r.pixels = pixels;
    r.width = w;
    r.height = h;
    r.bytesPerPixel = bpp;
    return r;
}
// An 8-bit palette image over out.
RamStruct Palette(std::vector<uint8_t>& out, int w, int h, uint32_t* pal, int n) {
    RamStruct d = View(out.data(), w, h, 1);
    d.colours = pal;
    d.colourCount = n;
    return d;
}
uint16_t P555(int r, int g, int b) { return static_cast<uint16_t>(r << 10 | g << 5 | b); }
int Cell(int r, int g, int b) { return r * 1024 + g * 32 + b; }
}  // namespace kvquanttest

TEST(kvQuantise, OneColourHistogramAndBox) {
    using namespace kvquanttest;
    std::vector<uint32_t> cells(kvHistogramCells);
    // 32-bit: the cell keeps the first pixel's low bits; its six empty neighbours are marked.
    std::vector<uint32_t> px(12, 0x00A3B4C5);
    RamStruct s32 = View(px.data(), 4, 3, 4);
    EXPECT_EQ(kvColourHistogram(&s32, cells.data()), 12u + 6u);
    const int r = 0xA3 >> 3, g = 0xB4 >> 3, b = 0xC5 >> 3;
    const uint32_t low = (0xC5 & 7) | ((0xB4 & 7) << 3) | ((0xA3 & 7) << 6);
    EXPECT_EQ(cells[Cell(r, g, b)], (low << 23) + 12);
    int nonZero = 0;
    for (uint32_t v : cells) nonZero += v != 0;
    EXPECT_EQ(nonZero, 7);
    EXPECT_EQ(cells[Cell(r - 1, g, b)], kvHistogramNeighbour);
    EXPECT_EQ(cells[Cell(r, g, b + 1)], kvHistogramNeighbour);

    // 16-bit: one cell, and the box shrinks onto it.
    std::vector<uint16_t> p16(6, P555(7, 20, 9));
    RamStruct s16 = View(p16.data(), 3, 2, 2);
    EXPECT_EQ(kvColourHistogram(&s16, cells.data()), 6u);
    kvcolourboxtyp box;
    int black = -1;
    kvBoxInit(&box, 6, cells.data(), 2, &black);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(box.r0, 7); EXPECT_EQ(box.r1, 7);
    EXPECT_EQ(box.g0, 20); EXPECT_EQ(box.g1, 20);
    EXPECT_EQ(box.b0, 9); EXPECT_EQ(box.b1, 9);
    EXPECT_EQ(box.longest, 1);
    EXPECT_EQ(kvBoxMeanColour(&box, cells.data(), 2), (7u * 8 + 4) << 16 | (20u * 8 + 4) << 8 | (9u * 8 + 4));
    kvBoxInit(&box, 0, cells.data(), 2, &black);
    EXPECT_EQ(box.longest, 0);
}

TEST(kvQuantise, BlackDoesNotHoldTheBoxAndSplitsFollowTheMedian) {
    using namespace kvquanttest;
    std::vector<uint32_t> cells(kvHistogramCells);
    // Three pixels at red 2, one at red 20, and a black one.
    std::vector<uint16_t> px = {P555(2, 5, 5), P555(2, 5, 5), P555(2, 5, 5), P555(20, 5, 5), 0};
    RamStruct s = View(px.data(), 5, 1, 2);
    ASSERT_EQ(kvColourHistogram(&s, cells.data()), 5u);
    kvcolourboxtyp box, a, b;
    int black = 0;
    kvBoxInit(&box, 4, cells.data(), 2, &black);
    EXPECT_EQ(black, 1);
    EXPECT_EQ(box.r0, 2); EXPECT_EQ(box.r1, 20);
    EXPECT_EQ(box.g0, 5); EXPECT_EQ(box.b1, 5);
    EXPECT_EQ(box.longest, 19);
    kvBoxSplitAtMedian(&box, &a, &b, cells.data(), 2);
    EXPECT_EQ(a.r0, 2); EXPECT_EQ(a.r1, 2); EXPECT_EQ(a.count, 3u);
    EXPECT_EQ(b.r0, 20); EXPECT_EQ(b.r1, 20); EXPECT_EQ(b.count, 1u);
    EXPECT_EQ(kvBoxMeanColour(&a, cells.data(), 2) >> 16, 2u * 8 + 4);
}

TEST(kvQuantise, DitherDiffusesErrorsAndRespectsBlackAndExactColours) {
    using namespace kvquanttest;
    // Grey 0x60 on a two-entry palette: by hand, the right neighbour gets 80 - 25 - 5 = 50
    // and turns light; the row below ends dark.
    uint32_t pal[2] = {0x101010, 0xF0F0F0};
    std::vector<uint32_t> grey(4, 0x606060);
    std::vector<uint8_t> out(8, 0xEE);
    RamStruct s = View(grey.data(), 2, 2, 4);
    RamStruct d = Palette(out, 2, 2, pal, 2);
    ASSERT_EQ(kvDitherToPalette(&s, &d, 3), 1);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 2), (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 4, out.begin() + 6), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(out[2], 0xEE);  // padding untouched

    // Palette entry 0 black: black stays 0 and a pixel above black spreads nothing; a pixel that
    // equals a palette entry spreads nothing either. Width 5 with mask 3 advances 8 bytes.
    uint32_t pal2[3] = {0x000000, 0x808080, 0xFFFFFF};
    std::vector<uint32_t> img = {0xB0B0B0, 0x3C3C3C, 0x808080, 0x808080, 0x808080,
                                 0x000000, 0x808080, 0x808080, 0x808080, 0x808080};
    std::vector<uint8_t> o2(16, 0xEE);
    RamStruct s2 = View(img.data(), 5, 2, 4);
    RamStruct d2 = Palette(o2, 5, 2, pal2, 3);
    ASSERT_EQ(kvDitherToPalette(&s2, &d2, 3), 1);
    // 0xB0 becomes grey; its error of 48 would have lifted 0x3C to grey, but black lies below.
    EXPECT_EQ(std::vector<uint8_t>(o2.begin(), o2.begin() + 5), (std::vector<uint8_t>{1, 0, 1, 1, 1}));
    EXPECT_EQ(o2[5], 0xEE);
    EXPECT_EQ(o2[8], 0);
    for (int j = 9; j < 13; ++j) EXPECT_EQ(o2[j], 1) << j;

    // 16-bit pixels meet the palette through its top five bits.
    uint32_t pal3[2] = {0x0000FF, 0xFF0000};
    std::vector<uint16_t> red(3, P555(31, 0, 0));
    std::vector<uint8_t> o3(4, 0xEE);
    RamStruct s3 = View(red.data(), 3, 1, 2);
    RamStruct d3 = Palette(o3, 3, 1, pal3, 2);
    ASSERT_EQ(kvDitherToPalette(&s3, &d3, 0), 1);
    EXPECT_EQ(o3, (std::vector<uint8_t>{1, 1, 1, 0xEE}));
    d3.colours = nullptr;
    EXPECT_EQ(kvDitherToPalette(&s3, &d3, 0), 0);
}
