// The image-filter plug-in host, driven with the small test plug-ins built beside the tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OvUtilGfx.h"
#include "TestSupport.h"

namespace {

struct Stats {
    int32_t parameters, prepare, start, continues, finish;
    int32_t hostSigOk, imageMode, width, height, maxSpace, depth;
    int32_t parametersSeen;
    int32_t buffersOk, handlesOk, globalsOk, displayNullError;
    uint32_t displayed[2];
    int32_t platformDataSet;
};

std::string PluginPath(const char* name) { return ovtest::BinFolder() + "\\" + name; }

const Stats* PluginStats() {
    HMODULE m = ::GetModuleHandleA("OvUtilTestFilter.8bf");
    if (!m) return nullptr;
    using Fn = const Stats* (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, "TestFilterStats")))();
}

void ResetPluginStats() {
    HMODULE m = ::GetModuleHandleA("OvUtilTestFilter.8bf");
    using Fn = void (*)();
    if (m) reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, "TestFilterReset")))();
}

// A 20 x 37 image (not a multiple of the plug-in's bands) with a stride wider than the rows.
struct TestImage {
    static constexpr int32_t kWidth = 20, kHeight = 37, kStride = 20 * 4 + 8;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kStride) * kHeight);
    TestImage() {
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7 + 3);
    }
};

class FilterHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AVGetPSFilterAndInfo(PluginPath("OvUtilTestFilter.8bf").c_str(), &category_,
                                         &name_, &filter_, &error_));
        ResetPluginStats();
    }
    void TearDown() override {
        EXPECT_TRUE(AVFreeGotPSFilterInfo(&category_, &name_));
        EXPECT_TRUE(AVFreeGotPSFilter(&filter_));
        EXPECT_EQ(filter_, nullptr);
    }
    PSFilter_* filter_ = nullptr;
    char* category_ = nullptr;
    char* name_ = nullptr;
    int32_t error_ = -5;
};

TEST_F(FilterHost, TheFirstUsablePropertyListNamesTheFilter) {
    EXPECT_EQ(error_, 0);
    EXPECT_STREQ(category_, "Tst");
    EXPECT_STREQ(name_, "Inv") << "4.1 and the list without a category are skipped";
    bool saved = true;
    EXPECT_TRUE(AVPSFilterCanDoLastFilter(filter_, &saved));
    EXPECT_FALSE(saved);
}

TEST_F(FilterHost, RunsOverTheImageAndRepeatsWithSavedParameters) {
    TestImage image;
    uint8_t* result = nullptr;
    int32_t code = -99;
    int progressCalls = 0;
    auto progress = [](float done, void* user) {
        ++*static_cast<int*>(user);
        return done >= 0.0f && done <= 1.0f;
    };
    ASSERT_TRUE(AVApplyPSFilter(filter_, true, progress, &progressCalls, image.pixels.data(),
                                TestImage::kWidth, TestImage::kHeight, TestImage::kStride, &result,
                                &code));
    EXPECT_EQ(code, 0);
    ASSERT_NE(result, nullptr);
    const Stats* s = PluginStats();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parameters, 1) << "no saved parameters yet: the dialog selector runs";
    EXPECT_EQ(s->parametersSeen, 4711);
    EXPECT_TRUE(s->hostSigOk);
    EXPECT_EQ(s->imageMode, 3);
    EXPECT_EQ(s->width, TestImage::kWidth);
    EXPECT_EQ(s->height, TestImage::kHeight);
    EXPECT_EQ(s->maxSpace, 100000000);
    EXPECT_EQ(s->depth, 8);
    EXPECT_EQ(s->continues, 3);
    EXPECT_TRUE(s->buffersOk);
    EXPECT_TRUE(s->handlesOk);
    EXPECT_TRUE(s->globalsOk) << "the plug-in's own global memory handles";
    EXPECT_EQ(s->displayNullError, -30100);
    EXPECT_EQ(s->displayed[0], 0x112233u) << "the rectangle's pixels at the destination";
    EXPECT_EQ(s->displayed[1], 0xAABBCCu);
    EXPECT_TRUE(s->platformDataSet);
    EXPECT_GE(progressCalls, 3);

    // Planes 0..2 are red, green and blue (bytes 2, 1, 0); the fourth byte and the padding
    // beyond each row stay as they were.
    for (int32_t y = 0; y < TestImage::kHeight; ++y) {
        for (int32_t x = 0; x < TestImage::kStride; ++x) {
            const size_t i = size_t(y) * TestImage::kStride + x;
            const bool colour = x < TestImage::kWidth * 4 && x % 4 != 3;
            ASSERT_EQ(result[i], colour ? uint8_t(255 - image.pixels[i]) : image.pixels[i])
                << "row " << y << " byte " << x;
        }
    }
    EXPECT_TRUE(AVFreeGotPSFilterImage(&result));
    EXPECT_EQ(result, nullptr);

    bool saved = false;
    AVPSFilterCanDoLastFilter(filter_, &saved);
    EXPECT_TRUE(saved);
    ASSERT_TRUE(AVApplyPSFilter(filter_, true, nullptr, nullptr, image.pixels.data(),
                                TestImage::kWidth, TestImage::kHeight, TestImage::kStride, &result,
                                &code));
    EXPECT_EQ(PluginStats()->parameters, 1) << "repeating uses the saved parameters";
    EXPECT_EQ(PluginStats()->parametersSeen, 4711);
    AVFreeGotPSFilterImage(&result);

    ASSERT_TRUE(AVApplyPSFilter(filter_, false, nullptr, nullptr, image.pixels.data(),
                                TestImage::kWidth, TestImage::kHeight, TestImage::kStride, &result,
                                &code));
    EXPECT_EQ(PluginStats()->parameters, 2) << "without the repeat flag the dialog runs again";
    AVFreeGotPSFilterImage(&result);
}

TEST_F(FilterHost, CancelledRunReportsFailure) {
    TestImage image;
    uint8_t* result = nullptr;
    int32_t code = 0;
    auto stop = [](float, void*) { return false; };
    EXPECT_FALSE(AVApplyPSFilter(filter_, false, stop, nullptr, image.pixels.data(),
                                 TestImage::kWidth, TestImage::kHeight, TestImage::kStride,
                                 &result, &code));
    EXPECT_LT(code, 0);
    EXPECT_EQ(PluginStats()->finish, 1);
    EXPECT_NE(result, nullptr) << "the result image stays for the caller to free";
    AVFreeGotPSFilterImage(&result);
}

TEST(FilterHostRefusal, ThirtyTwoBitModuleIsRefusedBeforeLoading) {
    ovtest::ScratchFolder folder;
    ovtest::MessageLog log;
    // A PE header whose machine field says i386.
    std::string bytes(0x200, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = 0x40;
    std::memcpy(&bytes[0x40], "PE\0\0\x4C\x01", 6);
    const std::string path = folder / "old32.8bf";
    ovtest::WriteFile(path, bytes);

    char* category = reinterpret_cast<char*>(1);
    char* name = reinterpret_cast<char*>(1);
    PSFilter_* filter = reinterpret_cast<PSFilter_*>(1);
    int32_t error = 0;
    EXPECT_FALSE(AVGetPSFilterAndInfo(path.c_str(), &category, &name, &filter, &error));
    EXPECT_EQ(error, -1);
    EXPECT_EQ(filter, nullptr);
    EXPECT_EQ(category, nullptr);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(::GetModuleHandleA(path.c_str()), nullptr);
    EXPECT_TRUE(log.Contains("32-Bit-Modul")) << "the user is told why";
}

TEST(FilterHostRefusal, UnusableFilesAndPropertyListsFail) {
    ovtest::ScratchFolder folder;
    ovtest::MessageLog log;
    ovtest::WriteFile(folder / "text.8bf", "not a module at all");
    std::string amd64(0x200, '\0');
    amd64[0] = 'M';
    amd64[1] = 'Z';
    amd64[0x3C] = 0x40;
    std::memcpy(&amd64[0x40], "PE\0\0\x64\x86", 6);
    ovtest::WriteFile(folder / "broken64.8bf", amd64);
    const std::string paths[] = {folder / "missing.8bf", folder / "text.8bf",
                                 folder / "broken64.8bf", PluginPath("OvUtilBadFilter.8bf")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        PSFilter_* filter = nullptr;
        int32_t error = 0;
        EXPECT_FALSE(AVGetPSFilterAndInfo(path.c_str(), nullptr, nullptr, &filter, &error));
        EXPECT_EQ(error, -1);
        EXPECT_EQ(filter, nullptr);
    }
    EXPECT_EQ(::GetModuleHandleA("OvUtilBadFilter.8bf"), nullptr) << "unloaded again";
}

TEST(FilterHostRefusal, ReleasesAcceptNullAndUnknownObjectsAreRefused) {
    EXPECT_TRUE(AVFreeGotPSFilter(nullptr));
    EXPECT_TRUE(AVFreeGotPSFilterImage(nullptr));
    EXPECT_TRUE(AVFreeGotPSFilterInfo(nullptr, nullptr));
    PSFilter_* none = nullptr;
    EXPECT_TRUE(AVFreeGotPSFilter(&none));
    int notAFilter = 0;
    uint8_t pixel[4] = {};
    uint8_t* result = nullptr;
    int32_t code = 0;
    EXPECT_FALSE(AVApplyPSFilter(reinterpret_cast<PSFilter_*>(&notAFilter), false, nullptr,
                                 nullptr, pixel, 1, 1, 4, &result, &code));
    EXPECT_EQ(code, -1);
}

}  // namespace
