#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OvLdDIBTestDib.h"
#include "kvObjFileTestUtil.h"
#include "kvbackend.h"
#include "kverror.h"
#include "kvimagelib.h"
#include "kvtexture.h"

namespace {
namespace fs = std::filesystem;

// A 24-bit packed DIB in a movable handle: a 16 x 8 picture of four colour bands.
HGLOBAL BandsDib() {
    const uint32_t bands[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    std::vector<uint32_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) px.push_back(bands[x / 4]);
    const std::vector<uint8_t> dib = ovldtest::Dib24(16, 8, px);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(h), dib.data(), dib.size());
    GlobalUnlock(h);
    return h;
}

// The pixel (x, y) of a 24-bit packed DIB, y counted from the top line.
uint32_t Pixel24(HGLOBAL dib, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(GlobalLock(dib));
    BITMAPINFOHEADER hd;
    std::memcpy(&hd, p, 40);
    const int row = (hd.biWidth * 3 + 3) & ~3;
    const uint8_t* px = p + 40 + row * (hd.biHeight - 1 - y) + 3 * x;
    const uint32_t c = static_cast<uint32_t>(px[2]) << 16 | px[1] << 8 | px[0];
    GlobalUnlock(dib);
    return c;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int s : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance) return false;
    return true;
}

std::vector<uint8_t> ReadBytes(const fs::path& p) { return kvt::ReadAll(p); }

int32_t NewestErrorCode() {
    int32_t code = -1, line = 0;
    char text[kvErrorTextBufSize], file[kvErrorFileBufSize];
    return kvGetError(&code, text, file, &line) ? code : -1;
}
}  // namespace

TEST(kvImageLib, BindsOnceAndNamesItsPatterns) {
    const char* patterns = nullptr;
    ASSERT_EQ(kvBindImageLibrary(&patterns), 1);
    EXPECT_STREQ(patterns, "*.BMP;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG");
    EXPECT_EQ(CanUseSkyDLL(nullptr), 1);
    const char* gdiPlus = nullptr;
    EXPECT_EQ(CanUseSkyDLL(&gdiPlus), 1);
    EXPECT_STREQ(gdiPlus, "*.BMP;*.BMS;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG");
}

TEST(kvImageLib, JpegAndPngRoundTripThroughFilesAndMemory) {
    for (const char* ext : {"png", "jpg"}) {
        SCOPED_TRACE(ext);
        const fs::path path = kvt::TempPath(std::string("bands.") + ext);
        HGLOBAL dib = BandsDib();
        ASSERT_EQ(kvWriteDIBToFile(dib, path.string().c_str(), 24, 100, 0), 0);
        GlobalFree(dib);
        const int tolerance = ext[0] == 'j' ? 40 : 0;
        HGLOBAL back = nullptr;
        ASSERT_EQ(kvReadPictureFile(path.string().c_str(), &back, -1), 0);
        EXPECT_TRUE(Near(Pixel24(back, 1, 1), 0xFF0000, tolerance));
        EXPECT_TRUE(Near(Pixel24(back, 14, 6), 0xFFFFFF, tolerance));
        GlobalFree(back);
        // The same file through the memory path, and as a texture.
        ASSERT_EQ(kvLoadDIB(path.string().c_str(), &back), 1);
        EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(GlobalLock(back))->biBitCount, 24);
        GlobalUnlock(back);
        EXPECT_TRUE(Near(Pixel24(back, 9, 3), 0x0000FF, tolerance));
        GlobalFree(back);
        const std::vector<uint8_t> bytes = ReadBytes(path);
        kvtextyp* tex = nullptr;
        float wm = -1, hm = -1;
        uint32_t size = 0;
        ASSERT_EQ(kvLoadTexFromMem(bytes.data(), static_cast<uint32_t>(bytes.size()), 0, &tex, &wm, &hm, &size), 1);
        float colour[3];
        uint32_t blockSize = 0;
        char* name = reinterpret_cast<char*>(1);
        EXPECT_EQ(GetTexInfo(tex, colour, &blockSize, &name), 1);
        EXPECT_EQ(name, nullptr) << "a picture from memory has no file name";
        EXPECT_EQ(size, blockSize + 32);
        // Four equal bands: the mean is half red, half green, half blue.
        for (float c : colour) EXPECT_NEAR(c, 0.5f, 0.05f);
        kvDelTex(&tex);
        fs::remove(path);
    }
}

TEST(kvImageLib, ConvertsFilesAndReportsItsCodes) {
    const fs::path bmp = kvt::TempPath("convert.bmp"), jpg = kvt::TempPath("convert.jpg");
    HGLOBAL dib = BandsDib();
    ASSERT_EQ(kvWriteDIBToFile(dib, bmp.string().c_str(), 8, 0, 0), 0);
    EXPECT_EQ(kvConvertPictureFile(bmp.string().c_str(), -1, jpg.string().c_str(), 24, 100, 0), 0);
    HGLOBAL back = nullptr;
    ASSERT_EQ(kvReadPictureFile(jpg.string().c_str(), &back, 24), 0);
    EXPECT_TRUE(Near(Pixel24(back, 5, 0), 0x00FF00, 40));
    GlobalFree(back);

    const void* p = GlobalLock(dib);
    struct Case {
        const char* name;
        int32_t depth, expected;
    };
    const Case writes[] = {{"no_extension", 24, -205}, {"picture.xyz", 24, -207}, {"", 24, -204},
                           {nullptr, 24, -203},        {"picture.png", 7, -201}};
    for (const Case& c : writes) EXPECT_EQ(kvWritePictureFile(p, c.name, c.depth, 0, 0), c.expected) << c.expected;
    GlobalUnlock(dib);
    EXPECT_EQ(kvWriteDIBToFile(dib, "picture.png", 2, 0, 0), 0) << "a depth not taken";
    GlobalFree(dib);

    const fs::path text = kvt::TempPath("not_a_picture.png");
    std::ofstream(text) << "plain text, no picture";
    // The names are held here: a case must not point into a temporary string.
    const std::string textName = text.string(), bmpName = bmp.string();
    const Case reads[] = {{textName.c_str(), 24, -105}, {"", 24, -104}, {nullptr, 24, -103},
                          {bmpName.c_str(), 16, -101}};
    for (const Case& c : reads) {
        back = reinterpret_cast<HGLOBAL>(1);
        EXPECT_EQ(kvReadPictureFile(c.name, &back, c.depth), c.expected) << c.expected;
        EXPECT_EQ(back, nullptr);
    }
    for (const fs::path& f : {bmp, jpg, text}) fs::remove(f);
}

TEST(kvImageLib, WithoutTheLibraryOnlyTheCodesAnswer) {
    const fs::path empty = kvt::TempPath("no_library");
    fs::create_directories(empty);
    kvImageLibRelease();
    kvSetProgramLibraryFolder(empty.string().c_str());
    HGLOBAL dib = BandsDib(), out = nullptr;
    EXPECT_EQ(kvBindImageLibrary(nullptr), 0);
    EXPECT_EQ(CanUseSkyDLL(nullptr), 0);
    EXPECT_EQ(kvReadPictureFile("a.png", &out, 24), -102);
    EXPECT_EQ(kvWritePictureFile(GlobalLock(dib), "a.png", 24, 0, 0), -202);
    GlobalUnlock(dib);
    EXPECT_EQ(kvWriteDIBToFile(dib, "a.png", 24, 0, 0), -301);
    EXPECT_EQ(kvConvertPictureFile("a.bmp", 24, "a.png", 24, 0, 0), -301);
    const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(kvLoadDIBFromMem(png, sizeof png, &out), 0);
    kvtextyp* tex = nullptr;
    EXPECT_EQ(kvLoadTexFromMem(png, sizeof png, 0, &tex, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(tex, nullptr);
    EXPECT_EQ(NewestErrorCode(), kvErrOpenFile);
    // Back in the program folder the next call binds again.
    kvSetProgramLibraryFolder(nullptr);
    EXPECT_EQ(CanUseSkyDLL(nullptr), 1);
    GlobalFree(dib);
    fs::remove_all(empty);
}

TEST(kvImageLib, ALibraryLackingEntriesIsLetGoAndTriedAgain) {
    // Any other DLL under the library's name: the engine's own lacks every picture entry.
    const fs::path folder = kvt::TempPath("wrong_library");
    fs::create_directories(folder);
    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    fs::copy_file(fs::path(self).parent_path() / "OvVisu.dll", folder / "OvLdDIB.DLL",
                  fs::copy_options::overwrite_existing);
    kvImageLibRelease();
    kvSetProgramLibraryFolder(folder.string().c_str());
    EXPECT_EQ(CanUseSkyDLL(nullptr), 0);
    EXPECT_EQ(kvBindImageLibrary(nullptr), 0);
    EXPECT_EQ(GetModuleHandleA((folder / "OvLdDIB.DLL").string().c_str()), nullptr) << "unloaded again";
    kvSetProgramLibraryFolder(nullptr);
    EXPECT_EQ(CanUseSkyDLL(nullptr), 1) << "the next call loads it anew";
    fs::remove_all(folder);
}
