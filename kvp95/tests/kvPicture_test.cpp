#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "kvObjFileTestUtil.h"
#include "kverror.h"
#include "kvpicture.h"

namespace {
namespace fs = std::filesystem;
using kvt::TempPath;

void DrainErrors() {
    while (kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr)) {}
}

int32_t LastErrorCode() {
    int32_t code = -1, line = 0;
    char text[kvErrorTextBufSize], file[kvErrorFileBufSize];
    if (!kvGetError(&code, text, file, &line)) return -1;
    return code;
}

void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
    v[at] = static_cast<uint8_t>(x);
    v[at + 1] = static_cast<uint8_t>(x >> 8);
}

// A BMP file image: headers, table, bottom-up rows whose stored bytes come from rowFn.
template <class RowFn>
std::vector<uint8_t> Bmp(int32_t w, int32_t h, int bits, uint32_t tableCount, uint32_t clrUsed, RowFn rowFn,
                         uint32_t compression = 0, int32_t ppm = 0) {
    const uint32_t row = ((w * bits + 31) / 32) * 4;
    const uint32_t off = 54 + 4 * tableCount;
    std::vector<uint8_t> v(off + row * h, 0);
    v[0] = 'B';
    v[1] = 'M';
    Put32(v, 2, static_cast<uint32_t>(v.size()));
    Put32(v, 10, off);
    Put32(v, 14, 40);
    Put32(v, 18, static_cast<uint32_t>(w));
    Put32(v, 22, static_cast<uint32_t>(h));
    Put16(v, 26, 1);
    Put16(v, 28, static_cast<uint16_t>(bits));
    Put32(v, 30, compression);
    Put32(v, 38, static_cast<uint32_t>(ppm));
    Put32(v, 42, static_cast<uint32_t>(ppm));
    Put32(v, 46, clrUsed);
    for (uint32_t i = 0; i < tableCount; ++i) Put32(v, 54 + 4 * i, 0x00010203u * (i + 1) & 0xFFFFFF);
    for (int32_t r = 0; r < h; ++r) rowFn(r, &v[off + row * r]);
    return v;
}

struct TempFile {
    fs::path path;
    explicit TempFile(const std::string& name, const std::vector<uint8_t>& bytes) : path(TempPath(name)) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() { fs::remove(path); }
};
}  // namespace

TEST(kvPicture, BmpFilesOfEveryDepthReadTopLineFirst) {
    DrainErrors();
    // 1 bit, width 33: 8-byte rows; the 33rd pixel is the top bit of the fifth byte.
    auto one = Bmp(33, 2, 1, 2, 0, [](int r, uint8_t* row) {
        row[0] = r == 0 ? 0x80 : 0x00;  // file row 0 is the bottom line
        row[4] = r == 1 ? 0x80 : 0x00;
    }, 0, 1000);
    // 4 bits: high nibble first.
    auto four = Bmp(3, 2, 4, 16, 0, [](int r, uint8_t* row) {
        row[0] = static_cast<uint8_t>(r == 0 ? 0x12 : 0xAB);
        row[1] = 0xC0;
    });
    // 8 bits with a used count of 300: 256 colours read.
    auto eight = Bmp(2, 3, 8, 256, 300, [](int r, uint8_t* row) { row[0] = static_cast<uint8_t>(10 + r); row[1] = 200; });
    // 24 bits: blue, green, red.
    auto deep = Bmp(2, 2, 24, 0, 0, [](int r, uint8_t* row) {
        const uint8_t px[6] = {1, 2, static_cast<uint8_t>(3 + r), 4, 5, 6};
        std::memcpy(row, px, 6);
    });
    struct Case { const char* name; std::vector<uint8_t>* bytes; int32_t w, h, bpp; } cases[] = {
        {"one.bmp", &one, 33, 2, 1}, {"four.bmp", &four, 3, 2, 1}, {"eight.bmp", &eight, 2, 3, 1},
        {"deep.bmp", &deep, 2, 2, 4},
    };
    for (const Case& c : cases) {
        TempFile f(c.name, *c.bytes);
        float wm = -1, hm = -1;
        RamStruct* pic = kvReadBmpFile(f.path.string().c_str(), &wm, &hm);
        ASSERT_NE(pic, nullptr) << c.name;
        EXPECT_EQ(pic->width, c.w) << c.name;
        EXPECT_EQ(pic->height, c.h) << c.name;
        EXPECT_EQ(pic->bytesPerPixel, c.bpp) << c.name;
        EXPECT_EQ(pic->zValues, nullptr);
        if (c.bpp == 1) {
            EXPECT_EQ(pic->colourCount, 256);
        }
        const auto* p8 = static_cast<const uint8_t*>(pic->pixels);
        const auto* p32 = static_cast<const uint32_t*>(pic->pixels);
        if (c.bytes == &one) {
            EXPECT_EQ(p8[32], 1);        // top line (file row 1), pixel 33
            EXPECT_EQ(p8[33 + 0], 1);    // bottom line, pixel 1
            EXPECT_EQ(p8[0], 0);
            EXPECT_NEAR(wm, 0.033f, 1e-5f);
            EXPECT_EQ(pic->colours[1], 0x00020406u);
        } else if (c.bytes == &four) {
            const uint8_t top[3] = {0xA, 0xB, 0xC}, bottom[3] = {1, 2, 0xC};
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(p8[x], top[x]);
                EXPECT_EQ(p8[3 + x], bottom[x]);
            }
            EXPECT_EQ(pic->colours[15], 0x00102030u);
            EXPECT_EQ(pic->colours[16], 0u);  // beyond the file's 16 entries
        } else if (c.bytes == &eight) {
            EXPECT_EQ(p8[0], 12);
            EXPECT_EQ(p8[4], 10);
            EXPECT_EQ(pic->colours[255], 0x00010203u * 256 & 0xFFFFFF);
        } else {
            EXPECT_EQ(p32[0], 0x00040201u);  // top line = file row 1: red 4
            EXPECT_EQ(p32[2], 0x00030201u);
            EXPECT_EQ(p32[1], 0x00060504u);
        }
        kvDelFBuffer(&pic);
    }
    EXPECT_EQ(LastErrorCode(), -1);
}

TEST(kvPicture, BadBmpFilesReportTheirCodes) {
    DrainErrors();
    auto rle = Bmp(4, 2, 8, 256, 0, [](int, uint8_t*) {}, BI_RLE8);
    auto cut = Bmp(8, 8, 8, 256, 0, [](int, uint8_t* row) { row[0] = 1; });
    cut.resize(cut.size() - 20);
    auto cutTable = Bmp(8, 8, 8, 256, 0, [](int, uint8_t*) {});
    cutTable.resize(54 + 100);
    struct Case { const char* name; std::vector<uint8_t>* bytes; int32_t code; } cases[] = {
        {"rle.bmp", &rle, 3}, {"cut.bmp", &cut, 4}, {"cuttable.bmp", &cutTable, 4},
    };
    for (const Case& c : cases) {
        TempFile f(c.name, *c.bytes);
        EXPECT_EQ(kvReadBmpFile(f.path.string().c_str(), nullptr, nullptr), nullptr) << c.name;
        EXPECT_EQ(LastErrorCode(), c.code) << c.name;
        EXPECT_EQ(LastErrorCode(), -1) << c.name;
    }
    EXPECT_EQ(kvReadBmpFile(TempPath("missing.bmp").string().c_str(), nullptr, nullptr), nullptr);
    EXPECT_EQ(LastErrorCode(), 2);
    // A zero width gives no picture and no error.
    auto empty = Bmp(0, 2, 24, 0, 0, [](int, uint8_t*) {});
    TempFile e("empty.bmp", empty);
    EXPECT_EQ(kvReadBmpFile(e.path.string().c_str(), nullptr, nullptr), nullptr);
    EXPECT_EQ(LastErrorCode(), -1);
}

TEST(kvPicture, DibHandlesAreCheckedAgainstTheirSize) {
    auto file = Bmp(4, 2, 8, 256, 0, [](int r, uint8_t* row) { row[0] = static_cast<uint8_t>(r + 1); });
    const size_t dibBytes = file.size() - 14;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, dibBytes);
    std::memcpy(GlobalLock(h), file.data() + 14, dibBytes);
    GlobalUnlock(h);
    RamStruct* pic = nullptr;
    float wm = 0, hm = 0;
    ASSERT_EQ(kvDibHandleToRamStruct(h, &pic, &wm, &hm), 1);
    EXPECT_EQ(static_cast<uint8_t*>(pic->pixels)[0], 2);  // top line first
    kvDelFBuffer(&pic);
    GlobalFree(h);
    // Cut short: refused, nothing made.
    HGLOBAL cut = GlobalAlloc(GMEM_MOVEABLE, dibBytes - 4);
    std::memcpy(GlobalLock(cut), file.data() + 14, dibBytes - 4);
    GlobalUnlock(cut);
    EXPECT_EQ(kvDibHandleToRamStruct(cut, &pic, &wm, &hm), 0);
    EXPECT_EQ(pic, nullptr);
    GlobalFree(cut);
    // The second form keeps 8-bit rows bottom line first; resolution read as dots per inch.
    BITMAPINFOHEADER hd;
    std::memcpy(&hd, file.data() + 14, sizeof hd);
    hd.biXPelsPerMeter = 100;
    std::vector<uint8_t> dib(sizeof hd + 1024);
    std::memcpy(dib.data(), &hd, sizeof hd);
    ASSERT_EQ(kvBmpToRamStruct2(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()), file.data() + 54 + 1024, &pic, &wm,
                                &hm),
              1);
    EXPECT_EQ(static_cast<uint8_t*>(pic->pixels)[0], 1);
    EXPECT_NEAR(wm, 4 / 100.0f * 0.0254f, 1e-7f);
    EXPECT_EQ(hm, 0.0f);
    kvDelFBuffer(&pic);
}

TEST(kvPicture, GdiPlusLoadsWhatTheBmpReaderLeavesAside) {
    EXPECT_EQ(kvGdiPlusGetFileFormats(nullptr), 1);
    const char* patterns = nullptr;
    EXPECT_EQ(kvGdiPlusGetFileFormats(&patterns), 1);
    EXPECT_STREQ(patterns, "*.BMP;*.BMS;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG");
    // A 3 x 2 32-bit BMP (the engine's reader hands that depth to GDI+).
    std::vector<uint8_t> bgra = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0};
    auto file = Bmp(3, 2, 32, 0, 0, [&](int r, uint8_t* row) { std::memcpy(row, bgra.data() + 12 * r, 12); });
    TempFile f("deep32.bmp", file);
    BITMAPINFOHEADER h{};
    void* bits = nullptr;
    ASSERT_EQ(kvGdiPlusLoadBitmap(f.path.string().c_str(), &h, &bits), 1);
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 2);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biSizeImage, 24u);  // stride 12
    const auto* px = static_cast<const uint8_t*>(bits);
    EXPECT_EQ(px[0], 10);  // GDI+ rows top-down: file row 1 first
    EXPECT_EQ(kvFreeGotBits(&bits), 1);
    EXPECT_EQ(bits, nullptr);
    DrainErrors();
    RamStruct* pic = kvReadBmpFile(f.path.string().c_str(), nullptr, nullptr);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->bytesPerPixel, 4);
    EXPECT_EQ(static_cast<uint32_t*>(pic->pixels)[0], 0x001E140Au);  // top line first
    EXPECT_EQ(static_cast<uint32_t*>(pic->pixels)[3], 0x00FF0000u);
    kvDelFBuffer(&pic);
    void* none = nullptr;
    EXPECT_EQ(kvGdiPlusLoadBitmap(TempPath("nothing.png").string().c_str(), &h, &none), 0);
    EXPECT_EQ(none, nullptr);
}
