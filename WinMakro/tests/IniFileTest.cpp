#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "IniFile.h"
#include "TestFolder.h"

namespace {

TEST(IniFile, KeysMatchWithoutCaseAndOnlyWhenEqualSignFollows) {
    CIniFile ini = TextFromLines({"x=0", "[a]", "x=1", "y = 2", "Z=  3"});
    CString v;
    ASSERT_EQ(ini.GetString("A", "X", v), 1);
    EXPECT_STREQ(v, "1");
    EXPECT_EQ(ini.GetString("a", "x ", v), 0);
    EXPECT_EQ(ini.GetString("a", "y", v), 0);
    ASSERT_EQ(ini.GetString("a", "z", v), 1);
    EXPECT_STREQ(v, "  3");
    // Lines before the first header belong to no section.
    EXPECT_EQ(ini.GetString("", "x", v), 0);
    EXPECT_EQ(ini.FindSection("missing"), -1);
    double d = 7;
    EXPECT_EQ(ini.GetDouble("missing", "x", d), 0);
    EXPECT_EQ(d, 7);
}

TEST(IniFile, KeyLookupStaysInsideItsSection) {
    CIniFile ini = TextFromLines({"[a]", "k=1", "[b]", "j=2", "[c]", "k=3"});
    CString v;
    EXPECT_EQ(ini.GetString("b", "k", v), 0);
    ASSERT_EQ(ini.GetString("c", "k", v), 1);
    EXPECT_STREQ(v, "3");
    ASSERT_EQ(ini.GetString("a", "k", v), 1);
    EXPECT_STREQ(v, "1");
    // A header not closed by "]" still ends the section before it.
    CIniFile open = TextFromLines({"[a]", "k=1", "[b", "j=2"});
    EXPECT_EQ(open.GetString("a", "j", v), 0);
}

TEST(IniFile, ReadTrimsDropsEmptyLinesAndKeepsLongLinesWhole) {
    TestFolder dir;
    std::string longValue(300, 'v');
    dir.WriteFile("t.ini", "   key=value   \r\n\r\n   \r\n[S]\r\nlong=" + longValue + "\r\n[T]\n");
    CIniFile ini;
    ASSERT_EQ(ini.Read(dir.File("t.ini")), 1);
    ASSERT_EQ(ini.m_lines.size(), 4u);
    EXPECT_STREQ(ini.m_lines[0], "key=value");
    EXPECT_EQ(ini.m_lines[2].GetLength(), 305);
    EXPECT_EQ(ini.GetCntSections(), 2);
    EXPECT_EQ(ini.Read(""), 0);
    EXPECT_EQ(ini.Read(dir.File("none.ini")), 0);
}

TEST(IniFile, WritesBuildSectionsInOrderAndFileHasEmptyLineBeforeLaterHeaders) {
    TestFolder dir;
    CIniFile ini;
    ini.SetDouble("A", "x", 2.5);
    ini.SetLong("A", "n", 3);
    ini.SetString("B", "s", "t");
    ASSERT_EQ(ini.Write(dir.File("w.ini")), 1);
    EXPECT_EQ(dir.ReadFile("w.ini"), "[A]\r\nx=2.5\r\nn=3\r\n\r\n[B]\r\ns=t\r\n");
}

TEST(IniFile, WriteReplacesKeyAndInsertsBeforeNextSection) {
    CIniFile ini = TextFromLines({"[A]", "x=1", "[B]", "y=2"});
    ini.SetString("a", "X", "5");
    ini.SetString("A", "z", "9");
    ini.SetString("B", "w", "4");
    ini.SetString(" C ", "q", "1");
    std::vector<std::string> lines;
    for (const CString& l : ini.m_lines) lines.push_back(l.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"[A]", "X=5", "z=9", "[B]", "y=2", "w=4", "[C]", "q=1"}));
    CString v;
    ASSERT_EQ(ini.GetString("A", "z", v), 1);
    EXPECT_STREQ(v, "9");
    ASSERT_EQ(ini.GetString("B", "w", v), 1);
    EXPECT_STREQ(v, "4");
}

TEST(IniFile, ReadingInOrderAfterInsertionsStillFindsEveryKey) {
    CIniFile ini;
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k) ini.SetLong(CString("S") + char('0' + s), CString("k") + char('0' + k), s * 10 + k);
    }
    // Sections revisited out of order: inserted lines must be seen.
    ini.SetLong("S0", "late", 99);
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k) {
            long v = -1;
            ASSERT_EQ(ini.GetLong(CString("S") + char('0' + s), CString("k") + char('0' + k), v), 1);
            EXPECT_EQ(v, s * 10 + k);
        }
    }
    long late = 0;
    ASSERT_EQ(ini.GetLong("S0", "late", late), 1);
    EXPECT_EQ(late, 99);
}

TEST(IniFile, NumberFormat) {
    struct Case { double value; const char* text; } cases[] = {
        {1.5, "1.5"}, {2, "2"}, {-0.25, "-0.25"}, {2.3456789, "2.345679"}, {0.0000004, "0"},
        {-0.0000001, "-0"}, {1000000, "1000000"}, {0.002, "0.002"}, {-0.0, "-0"}, {10, "10"}};
    for (const Case& c : cases) EXPECT_STREQ(CIniFile::FormatNumber(c.value), c.text) << c.value;
    CIniFile ini;
    ini.SetFloat("A", "f", 0.1f);
    EXPECT_STREQ(ini.m_lines[1], "f=0.1");
}

TEST(IniFile, NumbersUseDotUnderAGermanLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    CIniFile ini;
    ini.SetDouble("A", "x", 1.25);
    double d = 0;
    ini.GetDouble("A", "x", d);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_STREQ(ini.m_lines[1], "x=1.25");
    EXPECT_DOUBLE_EQ(d, 1.25);
}

TEST(IniFile, TypedReads) {
    CIniFile ini = TextFromLines({"[A]", "abc=abc", "e=1e3", "b1=0.99", "b2=0.991", "l=-2.9", "empty=", "blank= 4.5x"});
    double d = 5;
    EXPECT_EQ(ini.GetDouble("A", "abc", d), 1);
    EXPECT_EQ(d, 0);
    ini.GetDouble("A", "e", d);
    EXPECT_EQ(d, 1000);
    bool b = true;
    ini.GetBool("A", "b1", b);
    EXPECT_FALSE(b);
    ini.GetBool("A", "b2", b);
    EXPECT_TRUE(b);
    long l = 0;
    ini.GetLong("A", "l", l);
    EXPECT_EQ(l, -2);
    d = 8;
    EXPECT_EQ(ini.GetDouble("A", "empty", d), 0);
    EXPECT_EQ(d, 8);
    ini.GetDouble("A", "blank", d);
    EXPECT_EQ(d, 4.5);
}

TEST(IniFile, NumberLists) {
    CIniFile ini = TextFromLines({"[A]", "a=1,2", "b=1,2,3,4", "c=1,,3", "d=1,2,"});
    struct Case { const char* key; double v[3]; long found; } cases[] = {
        {"a", {1, 2, 0}, 2}, {"b", {1, 2, 3}, 3}, {"c", {1, 0, 3}, 3}, {"d", {1, 2, 0}, 3}};
    for (const Case& c : cases) {
        double v[3] = {9, 9, 9};
        long found = -1;
        ASSERT_EQ(ini.GetDoubles("A", c.key, 3, v, found), 1) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i], c.v[i]) << c.key << i;
    }
    double v[2] = {9, 9};
    long found = 5;
    EXPECT_EQ(ini.GetDoubles("A", "none", 2, v, found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(v[0], 0);
    double w[3] = {1.5, -2, 0.25};
    ini.SetDoubles("B", "l", 3, w);
    EXPECT_STREQ(ini.m_lines.back(), "l=1.5,-2,0.25");
}

TEST(IniFile, FontGroupRoundTripsAndDefaultsWhenMissing) {
    CIniFileEx ini;
    LOGFONTA f;
    EXPECT_FALSE(ini.GetLogFont("S", "Font", f));
    EXPECT_EQ(f.lfHeight, 10);
    EXPECT_STREQ(f.lfFaceName, "Arial");
    EXPECT_EQ(f.lfWeight, 0);
    LOGFONTA in = {};
    in.lfHeight = -13;
    in.lfWeight = 700;
    in.lfItalic = 1;
    in.lfCharSet = 238;
    in.lfPitchAndFamily = 34;
    std::memset(in.lfFaceName, 'F', 31);
    EXPECT_TRUE(ini.SetLogFont("S", "Font", in));
    EXPECT_STREQ(ini.m_lines[1], "Font.lfCharSet=238");
    LOGFONTA out;
    ASSERT_TRUE(ini.GetLogFont("S", "Font", out));
    EXPECT_EQ(std::memcmp(&in, &out, sizeof(in)), 0);
}

}  // namespace
