// The engine error list: newest first, bounded copies, cut messages.
#include "kverror.h"
#include "kvcore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void Drain() {
    while (kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr)) {}
}

TEST(KvError, EmptyListTouchesNothing) {
    Drain();
    int32_t code = 42, line = 43;
    char text[8] = "keep", file[8] = "keep";
    EXPECT_EQ(kvGetError(&code, text, file, &line), 0);
    EXPECT_EQ(code, 42);
    EXPECT_EQ(line, 43);
    EXPECT_STREQ(text, "keep");
    EXPECT_STREQ(file, "keep");
}

TEST(KvError, NewestFirst) {
    Drain();
    kvErrorSourceFile = "???";
    kvErrorSourceLine = 99999;
    kvReportError(kvErrOpenFile, "Error opening file %s", "A");
    kvReportError(kvErrFileContents, "File %s has wrong length (is %d, must be %d)", "B", 1, 2);
    EXPECT_EQ(kvReportMessage("Error writing to file %s", "C"), 23);
    const struct { int32_t code; const char* text; } expected[] = {
        {kvErrMessage, "Error writing to file C"},
        {kvErrFileContents, "File B has wrong length (is 1, must be 2)"},
        {kvErrOpenFile, "Error opening file A"},
    };
    for (const auto& e : expected) {
        int32_t code = -1, line = -1;
        char text[kvErrorTextBufSize], file[kvErrorFileBufSize];
        ASSERT_EQ(kvGetError(&code, text, file, &line), 1);
        EXPECT_EQ(code, e.code);
        EXPECT_STREQ(text, e.text);
        EXPECT_STREQ(file, "???");
        EXPECT_EQ(line, 99999);
    }
    EXPECT_EQ(kvGetError(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(KvError, CopiesNeverPassTheCallersBuffer) {
    Drain();
    const std::string longName(600, 'x');
    kvAppendError(longName.c_str(), 7, 2, "0123456789");
    char text[6], file[5 + 4];
    std::memset(file, '#', sizeof file);
    ASSERT_EQ(kvGetErrorEx(nullptr, text, sizeof text, file, 5, nullptr), 1);
    EXPECT_STREQ(text, "01234");
    EXPECT_STREQ(file, "xxxx");
    EXPECT_EQ(file[5], '#');

    // The plain form writes at most its documented buffer sizes.
    kvAppendError(longName.c_str(), 7, 2, longName.c_str());
    char big[kvErrorTextBufSize + 16], fbig[kvErrorFileBufSize + 16];
    std::memset(big, '#', sizeof big);
    std::memset(fbig, '#', sizeof fbig);
    ASSERT_EQ(kvGetError(nullptr, big, fbig, nullptr), 1);
    EXPECT_EQ(std::strlen(big), static_cast<size_t>(kvErrorTextBufSize - 1));
    EXPECT_EQ(big[kvErrorTextBufSize], '#');
    EXPECT_EQ(std::strlen(fbig), static_cast<size_t>(kvErrorFileBufSize - 1));
    EXPECT_EQ(fbig[kvErrorFileBufSize], '#');
}

TEST(KvError, LongMessagesAreCutAndMissingTextsComeBackEmpty) {
    Drain();
    const std::string longText(700, 'y');
    EXPECT_EQ(kvReportError(1, "%s", longText.c_str()), kvErrorTextMax);
    kvAppendError(nullptr, 1, 3, "lost with the file");
    char text[kvErrorTextBufSize] = "old", file[kvErrorFileBufSize] = "old";
    int32_t code = 0;
    ASSERT_EQ(kvGetError(&code, text, file, nullptr), 1);
    EXPECT_EQ(code, 3);
    EXPECT_STREQ(text, "");
    EXPECT_STREQ(file, "");
    ASSERT_EQ(kvGetError(&code, text, file, nullptr), 1);
    EXPECT_EQ(std::strlen(text), static_cast<size_t>(kvErrorTextMax));
}

TEST(KvError, FailedAllocationIsReported) {
    Drain();
    void* p = kvAllocZeroed("???", 99999, static_cast<size_t>(1) << 62, "", 0, "", 0);
    EXPECT_EQ(p, nullptr);
    int32_t code = -1, line = -1;
    char text[kvErrorTextBufSize], file[kvErrorFileBufSize];
    ASSERT_EQ(kvGetError(&code, text, file, &line), 1);
    EXPECT_EQ(code, kvErrNoMemory);
    EXPECT_STREQ(file, "???");
    EXPECT_EQ(line, 99999);
    EXPECT_STREQ(text, "No memory for <>=0 times type <>(size=0>");
}

}  // namespace
