#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OvLdDIB.h"
#include "OvLdDIBTestDib.h"

namespace {

// Resolution 150 x 75 dots per inch.
std::vector<uint8_t> Dib24(int w, int h, const std::vector<uint32_t>& px) { return ovldtest::Dib24(w, h, px, 150, 75); }

struct Decoded {
    BITMAPINFOHEADER header{};
    std::vector<uint32_t> pixels;  // top line first, through the colour table
};

// Reads a packed DIB of any depth back into pixels, checking its own sizes.
Decoded FromDib(HGLOBAL h) {
    Decoded d;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(h));
    std::memcpy(&d.header, p, 40);
    const int w = d.header.biWidth, height = d.header.biHeight, bits = d.header.biBitCount;
    const size_t colours = bits <= 8 ? (d.header.biClrUsed ? d.header.biClrUsed : 1u << bits) : 0;
    const size_t row = ((static_cast<size_t>(w) * bits + 31) / 32) * 4, at = 40 + 4 * colours;
    EXPECT_GE(GlobalSize(h), at + row * height);
    const auto* table = reinterpret_cast<const uint32_t*>(p + 40);
    for (int y = 0; y < height; ++y) {
        const uint8_t* r = p + at + row * (height - 1 - y);
        for (int x = 0; x < w; ++x) {
            if (bits == 24) {
                d.pixels.push_back(static_cast<uint32_t>(r[3 * x + 2]) << 16 | r[3 * x + 1] << 8 | r[3 * x]);
                continue;
            }
            const int i = bits == 8 ? r[x] : bits == 4 ? (r[x / 2] >> ((x & 1) ? 0 : 4)) & 15 : (r[x / 8] >> (7 - x % 8)) & 1;
            d.pixels.push_back(table[i] & 0xFFFFFF);
        }
    }
    GlobalUnlock(h);
    return d;
}

// 7 x 5 of four colours (two for the 1-bit cases), with 0xC0.. bytes that PCX must code as runs.
std::vector<uint32_t> Picture(bool twoColours) {
    const uint32_t four[4] = {0xC1C2C3, 0x102030, 0x00FF00, 0xFFFFFF};
    std::vector<uint32_t> px;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) px.push_back(four[twoColours ? (x + y) % 2 : (x / 2 + y) % 4]);
    return px;
}

using WriteStream = int (*)(const void*, uint32_t, HGLOBAL*, uint32_t*, int32_t, int32_t, int32_t);
using ReadStream = int (*)(const void*, uint32_t, HGLOBAL*, int32_t);

struct Codec {
    const char* name;
    WriteStream write;
    ReadStream read;
    const char* infoName;
};
const Codec kLossless[] = {
    {"bmp", wrbmpstreamdib, rdbmpstreamdib, "BMP"}, {"pcx", wrpcxstreamdib, rdpcxstreamdib, "PCX"},
    {"png", wrpngstreamdib, rdpngstreamdib, "PNG"}, {"tif", wrtifstreamdib, rdtifstreamdib, "TIFF"},
    {"gif", wrgifstreamdib, rdgifstreamdib, "GIF"},
};

}  // namespace

TEST(OvLdDIB, LosslessFormatsRoundTripAtEveryDepth) {
    for (const Codec& c : kLossless)
        for (int32_t depth : {24, 8, 4, 1}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(depth));
            const std::vector<uint32_t> px = Picture(depth == 1);
            const std::vector<uint8_t> dib = Dib24(7, 5, px);
            HGLOBAL file = nullptr;
            uint32_t length = 0;
            ASSERT_EQ(c.write(dib.data(), static_cast<uint32_t>(dib.size()), &file, &length, depth, 90, 0), 1);
            const void* bytes = GlobalLock(file);
            char name[16];
            int32_t own = 0;
            EXPECT_EQ(streaminfo(bytes, length, name, sizeof name, &own), 1);
            EXPECT_STREQ(name, c.infoName);
            // GIF holds 8-bit indices only.
            EXPECT_EQ(own, std::strcmp(c.name, "gif") == 0 ? 8 : depth);
            HGLOBAL back = nullptr;
            ASSERT_EQ(c.read(bytes, length, &back, -1), 1);
            GlobalUnlock(file);
            GlobalFree(file);
            const Decoded d = FromDib(back);
            GlobalFree(back);
            EXPECT_EQ(d.header.biWidth, 7);
            EXPECT_EQ(d.header.biHeight, 5);
            EXPECT_EQ(d.pixels, px);
        }
}

TEST(OvLdDIB, JpegKeepsThePictureCloseAndQualityCountsOnSize) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px.push_back(static_cast<uint32_t>(x * 16) << 16 | (y * 16) << 8 | 0x80);
    const std::vector<uint8_t> dib = Dib24(16, 16, px);
    HGLOBAL best = nullptr, worst = nullptr;
    uint32_t bestLength = 0, worstLength = 0;
    ASSERT_EQ(wrjpgstreamdib(dib.data(), static_cast<uint32_t>(dib.size()), &best, &bestLength, 24, 100, 0), 1);
    ASSERT_EQ(wrjpgstreamdib(dib.data(), static_cast<uint32_t>(dib.size()), &worst, &worstLength, 24, 5, 0), 1);
    EXPECT_LT(worstLength, bestLength);
    HGLOBAL back = nullptr;
    ASSERT_EQ(rdjpgstreamdib(GlobalLock(best), bestLength, &back, 24), 1);
    GlobalUnlock(best);
    const Decoded d = FromDib(back);
    ASSERT_EQ(d.pixels.size(), px.size());
    for (size_t i = 0; i < px.size(); ++i)
        for (int s : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((d.pixels[i] >> s) & 0xFF), static_cast<int>((px[i] >> s) & 0xFF), 12);
    for (HGLOBAL h : {best, worst, back}) GlobalFree(h);
}

TEST(OvLdDIB, FilesCarryTheirFormatAndResolution) {
    const std::vector<uint32_t> px = Picture(false);
    const std::vector<uint8_t> dib = Dib24(7, 5, px);
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    const std::string name = std::string(path) + "ovld_file_test.pcx";
    ASSERT_EQ(wrpcxfiledib(dib.data(), static_cast<uint32_t>(dib.size()), name.c_str(), 8, 0, 0), 1);
    char format[8];
    int32_t depth = 0;
    EXPECT_EQ(fileinfo(name.c_str(), format, sizeof format, &depth), 1);
    EXPECT_STREQ(format, "PCX");
    EXPECT_EQ(depth, 8);
    EXPECT_EQ(fileinfo(name.c_str(), format, 3, &depth), 0) << "the name does not fit";
    HGLOBAL back = nullptr;
    ASSERT_EQ(rdpcxfiledib(name.c_str(), &back, 24), 1);
    const Decoded d = FromDib(back);
    EXPECT_EQ(d.header.biBitCount, 24);
    EXPECT_EQ(d.header.biXPelsPerMeter, 150);
    EXPECT_EQ(d.header.biYPelsPerMeter, 75);
    EXPECT_EQ(d.pixels, px);
    GlobalFree(back);
    DeleteFileA(name.c_str());
}

TEST(OvLdDIB, BadInputFailsAndLeavesNothing) {
    const std::vector<uint8_t> dib = Dib24(7, 5, Picture(false));
    HGLOBAL out = reinterpret_cast<HGLOBAL>(1);
    uint32_t length = 7;
    // A DIB shorter than its header claims, an unknown depth.
    EXPECT_EQ(wrpngstreamdib(dib.data(), static_cast<uint32_t>(dib.size() - 1), &out, &length, 24, 0, 0), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(wrpngstreamdib(dib.data(), static_cast<uint32_t>(dib.size()), &out, &length, 7, 0, 0), 0);
    HGLOBAL pcx = nullptr;
    ASSERT_EQ(wrpcxstreamdib(dib.data(), static_cast<uint32_t>(dib.size()), &pcx, &length, 8, 0, 0), 1);
    std::vector<uint8_t> bytes(static_cast<const uint8_t*>(GlobalLock(pcx)),
                               static_cast<const uint8_t*>(GlobalLock(pcx)) + length);
    GlobalUnlock(pcx);
    GlobalUnlock(pcx);
    GlobalFree(pcx);
    // The right reader only: a PCX is no PNG; a cut PCX loses its rows and table.
    out = reinterpret_cast<HGLOBAL>(1);
    EXPECT_EQ(rdpngstreamdib(bytes.data(), static_cast<uint32_t>(bytes.size()), &out, 24), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(rdpcxstreamdib(bytes.data(), 140, &out, 24), 0);
    EXPECT_EQ(rdpcxstreamdib(bytes.data(), static_cast<uint32_t>(bytes.size()), &out, 5), 0);
    char format[8] = "x";
    int32_t depth = 3;
    const char junk[200] = "not a picture";
    EXPECT_EQ(streaminfo(junk, sizeof junk, format, sizeof format, &depth), 0);
    EXPECT_STREQ(format, "");
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(rdbmpfiledib("Z:\\no\\such\\picture.bmp", &out, 24), 0);
    EXPECT_EQ(aquiredibimage(nullptr, &out), 0) << "no acquisition source";
    EXPECT_EQ(out, nullptr);
}
