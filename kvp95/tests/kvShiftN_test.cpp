// Perspective correction through the ShiftN stand-in built beside the program folder
// (build/ShiftN/ShiftN.exe, found through the pattern "in\OvVisu").
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kverror.h"
#include "kvpicture.h"

namespace {
namespace kvshiftntest {
const char* const kPattern = "in\\OvVisu";

// 64 x 64, white lines on black that lean toward each other toward the top: the left from
// column 12 at the bottom to 20 at the top, the right from 52 to 44.
RamStruct* Converging() {
    RamStruct* p = nullptr;
    if (!kvNewFBuffer(64, 64, 4, &p, 0, nullptr)) return nullptr;
    auto* px = static_cast<uint32_t*>(p->pixels);
    for (int row = 0; row < 64; ++row) {  // row 0 is the bottom line
        const int shift = row * 8 / 63;
        px[row * 64 + 12 + shift] = 0xFFFFFF;
        px[row * 64 + 52 - shift] = 0xFFFFFF;
    }
    return p;
}

// The brightest column of a row (top line first) in the left half.
int LeftLine(const RamStruct* p, int topRow) {
    const auto* px = static_cast<const uint32_t*>(p->pixels) + static_cast<size_t>(p->height - 1 - topRow) * p->width;
    int best = 0;
    for (int x = 1; x < p->width / 2; ++x)
        if ((px[x] & 0xFF) > (px[best] & 0xFF)) best = x;
    return best;
}

void PutText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(g), text, std::strlen(text) + 1);
    GlobalUnlock(g);
    SetClipboardData(CF_TEXT, g);
    CloseClipboard();
}

std::string Text() {
    std::string out;
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        out = static_cast<const char*>(GlobalLock(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
}
}  // namespace kvshiftntest
}  // namespace

TEST(kvShiftN, TheProgramIsLookedForBesideTheProgramsParentFolder) {
    char path[MAX_PATH];
    ASSERT_TRUE(kvShiftNProgramPath("C:\\P\\bin\\x.exe", "\\bin", path, sizeof path));
    EXPECT_STREQ(path, "C:\\ShiftN\\ShiftN.exe");
    ASSERT_TRUE(kvShiftNProgramPath("C:\\P\\bin\\x.exe", nullptr, path, sizeof path));
    EXPECT_STREQ(path, "C:\\ShiftN\\ShiftN.exe");
    EXPECT_FALSE(kvShiftNProgramPath("C:\\P\\bin\\x.exe", "\\nowhere", path, sizeof path));
    EXPECT_FALSE(kvShiftNProgramPath("C:\\P\\bin\\x.exe", "\\bin", path, 10)) << "too long for the buffer";
}

TEST(kvShiftN, CorrectedPictureComesBackAndTheClipboardIsTheUsers) {
    using namespace kvshiftntest;
    PutText("the user's text");
    RamStruct* picture = Converging();
    ASSERT_NE(picture, nullptr);
    const int before = LeftLine(picture, 0) - LeftLine(picture, 63);
    ASSERT_EQ(before, 8);
    ASSERT_EQ(kvConvertRamStructWithShiftNEx(kPattern, &picture, 1), 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->bytesPerPixel, 4);
    const int top = LeftLine(picture, 3), bottom = LeftLine(picture, 60);
    const auto* px = static_cast<const uint32_t*>(picture->pixels);
    EXPECT_GT(px[static_cast<size_t>(60) * 64 + top] & 0xFF, 0x40u) << "the line is still there";
    EXPECT_LT(std::abs(top - bottom), before) << "the lines stand more nearly upright";
    EXPECT_EQ(Text(), "the user's text");
    kvDelFBuffer(&picture);
}

TEST(kvShiftN, MissingProgramOrPatternAnswersZero) {
    using namespace kvshiftntest;
    RamStruct* picture = Converging();
    RamStruct* const original = picture;
    // "\bin" leads to a ShiftN folder beside the build folder, where there is none.
    EXPECT_EQ(kvConvertRamStructWithShiftNEx("\\bin\\OvVisu", &picture, 1), 0);
    int32_t code = 0, line = 0;
    char text[kvErrorTextBufSize], file[kvErrorFileBufSize];
    ASSERT_EQ(kvGetError(&code, text, file, &line), 1);
    EXPECT_EQ(code, kvErrOpenFile);
    EXPECT_EQ(kvConvertRamStructWithShiftNEx("no such folder", &picture, 1), 0);
    EXPECT_EQ(picture, original) << "the caller keeps the picture";
    // Pictures of 2 bytes a pixel are not taken.
    RamStruct* small = nullptr;
    ASSERT_EQ(kvNewFBuffer(8, 8, 2, &small, 0, nullptr), 1);
    void* result = reinterpret_cast<void*>(1);
    EXPECT_EQ(kvConvertRamStructWithShiftN(nullptr, &small, 1, &result), 0);
    EXPECT_EQ(result, nullptr);
    kvDelFBuffer(&small);
    kvDelFBuffer(&picture);
}
