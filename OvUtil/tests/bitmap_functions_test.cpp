// The bitmap object functions, base64 file text and the image object's records.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "OvUtilGfx.h"
#include "TestSupport.h"
#include "bitmap_ex.h"
#include "image_object.h"

namespace {

using ovutil::CBitmapEx;

void Put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// A 3 x 2 bitmap of 8 bits per pixel with a four-colour table; bottom row 0 1 2, top row 3 2 1.
std::string EightBitFile() {
    std::string s = "BM";
    Put32(s, 14 + 40 + 16 + 8);
    Put32(s, 0);
    Put32(s, 14 + 40 + 16);
    Put32(s, 40);
    Put32(s, 3);
    Put32(s, 2);
    Put16(s, 1);
    Put16(s, 8);
    for (int i = 0; i < 4; ++i) Put32(s, 0);
    Put32(s, 4);  // colours used
    Put32(s, 0);
    const uint32_t table[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};  // 0x00RRGGBB
    for (uint32_t c : table) Put32(s, c);
    s += std::string("\x00\x01\x02\x00\x03\x02\x01\x00", 8);
    return s;
}

CBitmapEx* Object(void* handle) { return static_cast<CBitmapEx*>(handle); }

void* NewBitmap() {
    void* b = nullptr;
    EXPECT_EQ(bmpExInit(&b), 1);
    return b;
}

void ExpectEightBitPixels(const CBitmapEx& b) {
    ASSERT_TRUE(b.HasPixels());
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.PixelAt(0, 1), 0x000000u);  // bottom row
    EXPECT_EQ(b.PixelAt(1, 1), 0xFF0000u);
    EXPECT_EQ(b.PixelAt(2, 1), 0x00FF00u);
    EXPECT_EQ(b.PixelAt(0, 0), 0x0000FFu);  // top row
    EXPECT_EQ(b.PixelAt(2, 0), 0xFF0000u);
}

TEST(BitmapFunctions, LoadSaveRoundTrip) {
    ovtest::ScratchFolder folder;
    ovtest::WriteFile(folder / "in.bmp", EightBitFile());
    void* b = NewBitmap();
    EXPECT_EQ(bmpExLoad(b, (folder / "in.bmp").c_str()), 1);
    ExpectEightBitPixels(*Object(b));

    EXPECT_EQ(bmpExSaveToFile(b, (folder / "out.bmp").c_str()), 1);
    const std::string saved = ovtest::ReadFile(folder / "out.bmp");
    ASSERT_EQ(saved.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
    EXPECT_EQ(saved.compare(0, 2, "BM"), 0);
    EXPECT_EQ(uint8_t(saved[28]), 24);      // bit count
    EXPECT_EQ(uint8_t(saved[10]), 54);      // pixel offset

    // The saved file decodes again, here and by the platform.
    void* again = NewBitmap();
    bmpExLoad(again, (folder / "out.bmp").c_str());
    ExpectEightBitPixels(*Object(again));
    HBITMAP platform = static_cast<HBITMAP>(::LoadImageA(nullptr, (folder / "out.bmp").c_str(),
                                                         IMAGE_BITMAP, 0, 0,
                                                         LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(platform, nullptr);
    BITMAP bm{};
    ::GetObjectA(platform, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    ::DeleteObject(platform);
}

TEST(BitmapFunctions, LoadsFromMemoryForms) {
    const std::string file = EightBitFile();
    void* b = NewBitmap();
    EXPECT_EQ(bmpExLoadFromBits(b, file.data()), 1);
    ExpectEightBitPixels(*Object(b));

    void* packed = NewBitmap();
    EXPECT_EQ(bmpExLoadFromBits2(packed, file.data() + 14, 0), 1);
    ExpectEightBitPixels(*Object(packed));
    void* withHeader = NewBitmap();
    EXPECT_EQ(bmpExLoadFromBits2(withHeader, file.data(), 1), 1);
    ExpectEightBitPixels(*Object(withHeader));

    BITMAPFILEHEADER fh;
    BITMAPINFOHEADER ih;
    std::memcpy(&fh, file.data(), 14);
    std::memcpy(&ih, file.data() + 14, 40);
    void* parts = NewBitmap();
    EXPECT_EQ(bmpExLoadFromBits3(parts, &fh, &ih, file.data() + 54), 1);
    ExpectEightBitPixels(*Object(parts));
    EXPECT_EQ(bmpExLoadFromBits3(parts, &fh, &ih, nullptr), 1);
    ExpectEightBitPixels(*Object(parts));
}

TEST(BitmapFunctions, CutShortOrBadFilesChangeNothing) {
    const std::string file = EightBitFile();
    CBitmapEx b;
    ASSERT_TRUE(b.LoadFromFileImage(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    for (size_t n = 0; n < file.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(b.LoadFromFileImage(reinterpret_cast<const uint8_t*>(file.data()), n));
        ExpectEightBitPixels(b);
    }
    std::string huge = file;
    huge[18] = char(0xFF);  // width 255 with 8 bytes of rows
    huge[19] = char(0xFF);
    EXPECT_FALSE(b.LoadFromFileImage(reinterpret_cast<const uint8_t*>(huge.data()), huge.size()));
    std::string notBm = file;
    notBm[0] = 'X';
    EXPECT_FALSE(b.LoadFromFileImage(reinterpret_cast<const uint8_t*>(notBm.data()), notBm.size()));
    ExpectEightBitPixels(b);

    void* handle = NewBitmap();
    bmpExLoadFromBits(handle, file.data());
    ovtest::ScratchFolder folder;
    EXPECT_EQ(bmpExLoad(handle, (folder / "missing.bmp").c_str()), 1);
    EXPECT_EQ(bmpExLoad(handle, nullptr), 1);
    ExpectEightBitPixels(*Object(handle));
}

TEST(BitmapFunctions, HandlesInAndOut) {
    // A 32-bit top-down DIB section: rows come back bottom-up.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    ASSERT_NE(dib, nullptr);
    bits[0] = 0x112233;
    bits[1] = 0x445566;
    bits[2] = 0x778899;
    bits[3] = 0xAABBCC;
    void* b = NewBitmap();
    EXPECT_EQ(bmpExLoadFromHBitmap(b, dib), 1);
    ASSERT_TRUE(Object(b)->HasPixels());
    EXPECT_EQ(Object(b)->PixelAt(0, 0), 0x112233u);
    EXPECT_EQ(Object(b)->PixelAt(1, 1), 0xAABBCCu);
    EXPECT_EQ(Object(b)->InfoHeader().biBitCount, 32);
    EXPECT_EQ(Object(b)->FileHeader().bfOffBits, 54u);
    EXPECT_EQ(Object(b)->FileHeader().bfSize, 54u + 16);

    HBITMAP made = nullptr;
    EXPECT_EQ(bmpExSave(b, &made), 1);
    ASSERT_NE(made, nullptr);
    void* back = NewBitmap();
    bmpExLoadFromHBitmap(back, made);
    EXPECT_EQ(Object(back)->PixelAt(0, 0), 0x112233u);
    EXPECT_EQ(Object(back)->PixelAt(1, 0), 0x445566u);
    HBITMAP kept = made;
    EXPECT_EQ(bmpExSave(b, &made), 1);
    EXPECT_EQ(made, kept) << "a handle already in the variable is left alone";
    ::DeleteObject(made);

    // An 8-bit handle is not taken and drops the former pixels.
    info.bmiHeader.biBitCount = 8;
    HBITMAP eight = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    EXPECT_EQ(bmpExLoadFromHBitmap(b, eight), 1);
    EXPECT_FALSE(Object(b)->HasPixels());
    ::DeleteObject(eight);
    ::DeleteObject(dib);
}

TEST(BitmapFunctions, AppendsAtTheEndOfAnExistingFile) {
    ovtest::ScratchFolder folder;
    const std::string head(100, 'h');
    ovtest::WriteFile(folder / "doc.bin", head);
    void* b = NewBitmap();
    bmpExLoadFromBits(b, EightBitFile().data());
    EXPECT_EQ(bmpExSaveAtEnd(b, (folder / "doc.bin").c_str()), 1);
    const std::string all = ovtest::ReadFile(folder / "doc.bin");
    ASSERT_EQ(all.size(), 100u + 54 + 24);
    EXPECT_EQ(all.substr(0, 100), head);
    EXPECT_EQ(all.compare(100, 2, "BM"), 0);
    EXPECT_EQ(bmpExSaveAtEnd(b, (folder / "new.bin").c_str()), 1);
    EXPECT_FALSE(ovtest::FileExists(folder / "new.bin")) << "only existing files are extended";
}

TEST(BitmapFunctions, DrawsUnscaledAndStretched) {
    void* b = NewBitmap();
    bmpExLoadFromBits(b, EightBitFile().data());
    HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 12, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* bits = nullptr;
    HBITMAP canvas = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, canvas);
    std::fill(bits, bits + 96, 0xFFFFFFu);
    EXPECT_EQ(bmpExDraw(b, dc), 1);
    ::GdiFlush();
    EXPECT_EQ(bits[0] & 0xFFFFFF, 0x0000FFu);          // top-left: top row, first pixel
    EXPECT_EQ(bits[12 + 1] & 0xFFFFFF, 0xFF0000u);     // second row, second pixel
    EXPECT_EQ(bits[5] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bmpExDraw2(b, dc, 0, 0, 12, 8), 1);
    ::GdiFlush();
    EXPECT_EQ(bits[12 * 7 + 11] & 0xFFFFFF, 0x00FF00u);  // bottom right, stretched
    ::SelectObject(dc, old);
    ::DeleteObject(canvas);
    ::DeleteDC(dc);
}

TEST(BitmapFunctions, NullAndUnknownObjectsAnswerZero) {
    int notABitmap = 0;
    EXPECT_EQ(bmpExInit(nullptr), 0);
    EXPECT_EQ(bmpExLoad(nullptr, "x.bmp"), 0);
    EXPECT_EQ(bmpExSaveToFile(&notABitmap, "x.bmp"), 0);
    EXPECT_EQ(bmpExDraw(nullptr, nullptr), 0);
    void* empty = NewBitmap();
    HBITMAP none = nullptr;
    EXPECT_EQ(bmpExSave(empty, &none), 1);
    EXPECT_EQ(none, nullptr) << "no pixels, no handle";
}

// Reference decoder for the round trip.
std::string Decode64(const std::string& text) {
    const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        acc = (acc << 6) | uint32_t(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    return out;
}

std::string Base64OfFile(const std::string& path) {
    int32_t length = -1;
    EXPECT_EQ(jpgToXML(path.c_str(), nullptr, &length, 1), 1);
    std::string text(size_t(std::max(length, 0)), '?');
    int32_t again = -1;
    EXPECT_EQ(jpgToXML(path.c_str(), text.data(), &again, 0), 1);
    EXPECT_EQ(again, length);
    return text;
}

TEST(Base64FileText, LengthsTextsAndRoundTrip) {
    ovtest::ScratchFolder folder;
    struct Case { std::string bytes; const char* text; };
    const Case cases[] = {{"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"},
                          {std::string("\xFF\xFE\x00\x01", 4), "//4AAQ=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ovtest::WriteFile(folder / "f.bin", c.bytes);
        EXPECT_EQ(Base64OfFile(folder / "f.bin"), c.text);
    }
    std::mt19937 rng(3);
    std::string random(1001, '\0');
    for (char& ch : random) ch = char(rng());
    ovtest::WriteFile(folder / "r.bin", random);
    const std::string text = Base64OfFile(folder / "r.bin");
    EXPECT_EQ(text.size(), 4u * 334);
    EXPECT_EQ(Decode64(text), random);

    int32_t length = 77;
    EXPECT_EQ(jpgToXML((folder / "missing.jpg").c_str(), nullptr, &length, 1), 0);
    EXPECT_EQ(length, 77);
}

TEST(ImageObject, SquareRecordsGoToTheMeshBuilder) {
    static struct Seen {
        int vertices, areas, materialCount;
        ovutil::MeshVertex v[4];
        ovutil::MeshArea area;
        matTyp material;
        const char* names;
        kvobjtyp** out;
        kv_slap_info_typ* info;
    } seen;
    auto record = [](int vc, int ac, const ovutil::MeshVertex* v, const ovutil::MeshArea* a,
                     int16_t mc, const matTyp* m, const char* names, kvobjtyp** out,
                     kv_slap_info_typ* info) -> int {
        seen.vertices = vc;
        seen.areas = ac;
        seen.materialCount = mc;
        std::memcpy(seen.v, v, sizeof(seen.v));
        seen.area = *a;
        seen.material = *m;
        seen.names = names;
        seen.out = out;
        seen.info = info;
        return 1;
    };
    kvobjtyp* object = nullptr;
    auto* info = reinterpret_cast<kv_slap_info_typ*>(&seen);
    const char names[] = "bild.jpg\0";
    EXPECT_EQ(ovutil::BuildImageObject(record, &object, info, names), 1);
    EXPECT_EQ(seen.vertices, 4);
    EXPECT_EQ(seen.areas, 1);
    EXPECT_EQ(seen.materialCount, 1);
    const float expected[4][5] = {{0, 0, 0, 0, 3}, {1, 0, 0, -3, 3}, {1, 0, 1, -3, 0}, {0, 0, 1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen.v[i].x, expected[i][0]);
        EXPECT_EQ(seen.v[i].z, expected[i][2]);
        EXPECT_EQ(seen.v[i].u, expected[i][3]);
        EXPECT_EQ(seen.v[i].v, expected[i][4]);
    }
    EXPECT_EQ(seen.area.vertex[1], 3);
    EXPECT_EQ(seen.area.vertex[3], 1);
    EXPECT_EQ(seen.area.flags, 1);
    EXPECT_EQ(seen.material.Bits, 1u);
    EXPECT_FLOAT_EQ(seen.material.ks, 0.2f);
    EXPECT_EQ(seen.material.texIndex, 0);
    EXPECT_EQ(seen.names, names);
    EXPECT_EQ(seen.out, &object);
    auto refuse = [](int, int, const ovutil::MeshVertex*, const ovutil::MeshArea*, int16_t,
                     const matTyp*, const char*, kvobjtyp**, kv_slap_info_typ*) { return 0; };
    EXPECT_EQ(ovutil::BuildImageObject(refuse, &object, info, names), 0);
    EXPECT_EQ(ovutil::BuildImageObject(nullptr, &object, info, names), 0);
}

}  // namespace
