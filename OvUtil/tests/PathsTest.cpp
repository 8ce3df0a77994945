// Paths, extension positions, text lines and folder listings.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

TEST(Makepath, JoinsInnermostFirstAndStopsAtADrive) {
    struct Case { const char* base; const char* sub; const char* file; const char* path; };
    const Case cases[] = {
        {"", "c:\\Data", "A.INI", "c:\\data\\a.ini"},
        {"c:\\x", "y", "z.txt", "c:\\x\\y\\z.txt"},
        {"c:\\x", "y", "d:\\q.txt", "d:\\q.txt"},
        {"c:\\x", "e:\\y", "z.txt", "e:\\y\\z.txt"},
        {nullptr, nullptr, "Readme.TXT", "readme.txt"},
        {"c:\\a\\", nullptr, "\\b.txt", "c:\\a\\b.txt"},
        {"c:\\a", "b\\", "c.txt", "c:\\a\\b\\c.txt"},
        {"", "", "f", "f"},
        {"c:\\a", nullptr, nullptr, "c:\\a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char out[MAX_PATH] = "";
        EXPECT_EQ(OvUtil_Makepath(out, c.base, c.sub, c.file), out);
        EXPECT_STREQ(out, c.path);
    }
    EXPECT_EQ(OvUtil_Makepath(nullptr, "a", "b", "c"), nullptr);
}

TEST(Makepath, OverlongPartsAreCutInsideTheBuffer) {
    const std::string longName(400, 'a');
    char out[MAX_PATH + 8];
    std::memset(out, 'x', sizeof out);
    OvUtil_Makepath(out, "c:\\", nullptr, longName.c_str());
    EXPECT_EQ(std::strlen(out), MAX_PATH - 1u);
    EXPECT_EQ(out[MAX_PATH], 'x');
}

TEST(Divide, SplitsDriveFolderAndName) {
    char drive[3], folder[256], name[256];
    EXPECT_EQ(OvUtil_Divide("c:\\a\\b.txt", drive, folder, name), 0);
    EXPECT_STREQ(drive, "c:");
    EXPECT_STREQ(folder, "\\a\\");
    EXPECT_STREQ(name, "b.txt");
    OvUtil_Divide("plain", drive, folder, name);
    EXPECT_STREQ(drive, "");
    EXPECT_STREQ(folder, "");
    EXPECT_STREQ(name, "plain");
    OvUtil_Divide("\\\\server\\share\\f.x", drive, folder, name);
    EXPECT_STREQ(folder, "\\\\server\\share\\");
    EXPECT_STREQ(name, "f.x");
}

TEST(ExtensionPos, LastPointAfterTheFirstByte) {
    EXPECT_EQ(OvUtil_GetExtensionPos("a.b.c"), 3);
    EXPECT_EQ(OvUtil_GetExtensionPos(".profile"), -1);
    EXPECT_EQ(OvUtil_GetExtensionPos("none"), -1);
    EXPECT_EQ(OvUtil_GetExtensionPos("c:\\a.b\\c"), 4);  // the scan does not stop at folders
}

TEST(TextLines, ReadsLinesAndWritesFixedFields) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "lines.txt";
    ovtest::WriteFile(path, "abc\n\nx\ry\rabcdefgh");
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[8];
    struct Step { int result; const char* text; };
    const Step steps[] = {{0, "abc"}, {0, ""}, {0, "x"}, {0, "y"}, {0, "abcde"}, {0, "fgh"}, {-1, ""}};
    for (const Step& s : steps) {
        EXPECT_EQ(OvUtil_GetString(f, 5, buf), s.result);
        EXPECT_STREQ(buf, s.text);
    }
    std::fclose(f);
    EXPECT_EQ(OvUtil_GetString(nullptr, 5, buf), -1);

    f = std::fopen(path.c_str(), "wb");
    EXPECT_EQ(OvUtil_PutString(f, "ab", 5), 0);
    EXPECT_EQ(OvUtil_PutString(f, "abcdef", 3), 0);
    EXPECT_EQ(OvUtil_PutString(f, "own", 0), 0);
    std::fclose(f);
    EXPECT_EQ(ovtest::ReadFile(path), "ab   abcown");
    EXPECT_EQ(OvUtil_PutString(nullptr, "a", 1), -1);
}

TEST(Listdir, ListsEveryMatchInOneGrownArray) {
    ovtest::ScratchFolder dir;
    for (int i = 0; i < 25; ++i) ovtest::WriteFile(dir / ("f" + std::to_string(i) + ".ovo"), "12345");
    ovtest::WriteFile(dir / "other.kvo", "");
    ::CreateDirectoryA((dir / "sub.ovo").c_str(), nullptr);
    ::SetFileAttributesA((dir / "f0.ovo").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    OvUtil_ListEntry* entries = nullptr;
    int count = 0;
    ASSERT_EQ(OvUtil_Listdir(dir.path().c_str(), "*.ovo", 1, &entries, &count), 0);
    ASSERT_EQ(count, 26);
    int files = 0, folders = 0;
    const int32_t now = static_cast<int32_t>(std::time(nullptr));
    for (int i = 0; i < count; ++i) {
        const OvUtil_ListEntry& e = entries[i];
        if (std::string(e.name) == "sub.ovo") {
            ++folders;
            EXPECT_EQ(e.attributes & (OVUTIL_ATTR_FILE | OVUTIL_ATTR_FOLDER), OVUTIL_ATTR_FOLDER);
            continue;
        }
        ++files;
        EXPECT_EQ(e.size, 5u);
        EXPECT_NEAR(e.writeTime, now, 3600);
        EXPECT_TRUE(e.attributes & OVUTIL_ATTR_FILE);
        if (std::string(e.name) == "f0.ovo") {
            EXPECT_EQ(e.attributes & (OVUTIL_ATTR_READONLY | OVUTIL_ATTR_HIDDEN),
                      unsigned(OVUTIL_ATTR_READONLY | OVUTIL_ATTR_HIDDEN));
        }
    }
    EXPECT_EQ(files, 25);
    EXPECT_EQ(folders, 1);
    OvUtil_FreeEntries(&entries);
    EXPECT_EQ(entries, nullptr);
    ::SetFileAttributesA((dir / "f0.ovo").c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_EQ(OvUtil_Listdir((dir.path() + "\\").c_str(), nullptr, 3, &entries, &count), 0);
    EXPECT_EQ(count, 29);  // "." and ".." too
    OvUtil_FreeEntries(&entries);

    EXPECT_EQ(OvUtil_Listdir(dir.path().c_str(), "*.none", 1, &entries, &count), -1);
    EXPECT_EQ(entries, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(OvUtil_Listdir((dir / "missing").c_str(), nullptr, 1, &entries, &count), -1);
}

}  // namespace
