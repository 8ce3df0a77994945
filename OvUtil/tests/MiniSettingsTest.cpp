// Mini settings files: values, lists and whole records under ini keys.
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstring>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

class MiniSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ovtest::WriteFile(path_, "[S]\nempty=\nmarker=_TheDefault_\nnum=12abc\nd=2.5\n");
        h_ = mini_open(dir_.path().c_str(), "Test.ini", 0);
        ASSERT_NE(h_, nullptr);
    }
    void TearDown() override { mini_close(&h_); }
    std::string Raw(const char* key) const {
        char buf[1024];
        ::GetPrivateProfileStringA("S", key, "<missing>", buf, sizeof buf, path_.c_str());
        return buf;
    }

    ovtest::ScratchFolder dir_;
    std::string path_ = dir_ / "test.ini";
    mini_handle h_ = nullptr;
};

TEST_F(MiniSettings, MissingEmptyAndMarkerValues) {
    long l = 99;
    EXPECT_EQ(mini_read_long(h_, "S", "empty", &l), 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(mini_read_long(h_, "S", "num", &l), 0);
    EXPECT_EQ(l, 12);
    l = 99;
    EXPECT_EQ(mini_read_long(h_, "S", "missing", &l), -1);
    EXPECT_EQ(mini_read_long(h_, "Other", "num", &l), -1);
    EXPECT_EQ(l, 99);
    double d = 7;
    EXPECT_EQ(mini_read_double(h_, "S", "empty", &d), -1);
    EXPECT_EQ(mini_read_double(h_, "S", "missing", &d), -1);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(mini_read_double(h_, "S", "d", &d), 0);
    EXPECT_EQ(d, 2.5);
    double list[3];
    int count = 3;
    EXPECT_EQ(mini_read_doubles(h_, "S", "empty", list, &count), -1);
    char text[8] = "x";
    int length = sizeof text;
    EXPECT_EQ(mini_read_string(h_, "S", "empty", text, &length), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(length, 0);
    EXPECT_EQ(mini_read_string(h_, "S", "missing", text, &length), -1);
}

// A value that is literally the missing-key marker is a value like any other.
TEST_F(MiniSettings, TheMarkerTextRoundTrips) {
    char text[32];
    int length = sizeof text;
    EXPECT_EQ(mini_read_string(h_, "S", "marker", text, &length), 0);
    EXPECT_STREQ(text, OVUTIL_INI_DEFAULT);
    ASSERT_EQ(mini_write_string(h_, "S", "written", OVUTIL_INI_DEFAULT), 0);
    length = sizeof text;
    EXPECT_EQ(mini_read_string(h_, "S", "written", text, &length), 0);
    EXPECT_STREQ(text, OVUTIL_INI_DEFAULT);
    EXPECT_EQ(Raw("written"), OVUTIL_INI_DEFAULT);
    length = sizeof text;
    EXPECT_EQ(mini_read_string(h_, "S", "absent", text, &length), -1);
}

TEST_F(MiniSettings, NullArgumentsGiveMinusOne) {
    long l;
    EXPECT_EQ(mini_read_long(nullptr, "S", "d", &l), -1);
    EXPECT_EQ(mini_read_long(h_, nullptr, "d", &l), -1);
    EXPECT_EQ(mini_read_long(h_, "S", nullptr, &l), -1);
    EXPECT_EQ(mini_read_long(h_, "S", "d", nullptr), -1);
    EXPECT_EQ(mini_write_string(h_, "S", "k", nullptr), -1);
    COvIniFile stranger("x.ini", 1);
    EXPECT_EQ(mini_read_long(&stranger, "S", "d", &l), -1);  // not made by mini_open
    mini_handle none = nullptr;
    EXPECT_EQ(mini_close(&none), 0);
}

TEST_F(MiniSettings, StringsAreCutToTheBuffer) {
    ASSERT_EQ(mini_write_string(h_, "S", "t", "abcd"), 0);
    char buf[8];
    int length = 5;
    EXPECT_EQ(mini_read_string(h_, "S", "t", buf, &length), 0);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(length, 4);
    length = 4;
    EXPECT_EQ(mini_read_string(h_, "S", "t", buf, &length), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(length, 4);
}

TEST_F(MiniSettings, NumberListsAreWrittenWithAPointWhateverTheLocale) {
    const double values[] = {1, 0.5, -2};
    ASSERT_EQ(mini_write_doubles(h_, "S", "list", values, 3), 0);
    EXPECT_EQ(Raw("list"), "1,0.500000,-2");
    ASSERT_EQ(mini_write_double(h_, "S", "one", 0.1234567), 0);
    EXPECT_EQ(Raw("one"), "0.123457");
    // A program that switched to a German locale still gets points, and reads them back.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    EXPECT_EQ(mini_write_doubles(h_, "S", "de", values, 3), 0);
    EXPECT_EQ(mini_write_double(h_, "S", "de1", 2.25), 0);
    double back[3] = {};
    int count = 3;
    EXPECT_EQ(mini_read_doubles(h_, "S", "de", back, &count), 0);
    double one = 0;
    EXPECT_EQ(mini_read_double(h_, "S", "de1", &one), 0);
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(Raw("de"), "1,0.500000,-2");
    EXPECT_EQ(Raw("de1"), "2.25");
    EXPECT_EQ(back[1], 0.5);
    EXPECT_EQ(one, 2.25);
    ASSERT_EQ(mini_write_doubles(h_, "S", "none", values, 0), 0);
    EXPECT_EQ(Raw("none"), "");
}

TEST_F(MiniSettings, ListReadingRules) {
    struct Case { const char* text; int room; int result; int count; double first; };
    const Case cases[] = {
        {"1,2", 5, 0, 2, 1}, {"1, 2", 5, 0, 2, 1}, {"1;2", 5, 0, 2, 1},
        {"1,2,", 5, -1, 5, 1}, {"4,5,6", 2, 0, 2, 4}, {"x", 5, -1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(mini_write_string(h_, "S", "l", c.text), 0);
        double v[5] = {};
        int count = c.room;
        EXPECT_EQ(mini_read_doubles(h_, "S", "l", v, &count), c.result);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(v[0], c.first);
    }
}

TEST_F(MiniSettings, PenStylesInBothColourForms) {
    const OvPenStyle pen{3, 0.25f, RGB(255, 128, 7)};
    ASSERT_EQ(mini_write_penstyle(h_, "S", "pen", &pen), 0);
    EXPECT_EQ(Raw("pen"), "3,0.250000,255,128,7");
    OvPenStyle back{};
    ASSERT_EQ(mini_read_penstyle(h_, "S", "pen", &back), 0);
    EXPECT_EQ(back.style, 3);
    EXPECT_EQ(back.width, 0.25f);
    EXPECT_EQ(back.colour, static_cast<uint32_t>(RGB(255, 128, 7)));
    ASSERT_EQ(mini_write_penstyleEX(h_, "S", "penEx", &pen), 0);
    EXPECT_EQ(Raw("penEx"), "3,0.250000,1,0.501960,0.027450");
}

TEST_F(MiniSettings, FillStylesWithTheirHatchGuid) {
    OvFillStyleEx fill{};
    fill.fill = {2, 4000000000u, RGB(1, 2, 3), 9, RGB(200, 100, 50), 255};
    fill.hatch = {0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    ASSERT_EQ(mini_write_fillstyle_ex(h_, "S", "fill", &fill), 0);
    EXPECT_EQ(Raw("fill"), "2,4000000000,1,2,3,9,200,100,50,255");
    EXPECT_EQ(Raw("fillGUID"), "{12345678-9ABC-DEF0-0123-456789ABCDEF}");
    OvFillStyleEx back{};
    ASSERT_EQ(mini_read_fillstyle_ex(h_, "S", "fill", &back), 0);
    EXPECT_EQ(std::memcmp(&back, &fill, sizeof fill), 0);

    ASSERT_EQ(mini_write_string(h_, "S", "fillGUID", "no guid"), 0);
    EXPECT_EQ(mini_read_fillstyle_ex(h_, "S", "fill", &back), -1);
    const std::string longKey(251, 'k');
    EXPECT_EQ(mini_read_fillstyle_ex(h_, "S", longKey.c_str(), &back), -1);
    ASSERT_EQ(mini_write_fillstyle(h_, "S", longKey.c_str(), &fill.fill), 0);
    EXPECT_EQ(mini_read_fillstyle_ex(h_, "S", longKey.c_str(), &back), -1);
    EXPECT_EQ(mini_write_fillstyle_ex(h_, "S", longKey.c_str(), &fill), -1);
}

TEST_F(MiniSettings, TexturePropertiesRoundTrip) {
    tDlgTextureProps props{5, 0.5f, 1, 2, 3, 0.25f, 1.5f, 0.1f, -2, 0, -1, 7, 8.125f};
    ASSERT_EQ(mini_write_texprops(h_, "S", "tex", &props), 0);
    EXPECT_EQ(Raw("tex"), "1,0.500000,1,2,3,0.250000,1.500000,0.100000,-2,0,1,7,8.125000");
    tDlgTextureProps back{};
    ASSERT_EQ(mini_read_texprops(h_, "S", "tex", &back), 0);
    EXPECT_EQ(back.textured, 1);
    EXPECT_EQ(back.originalSize, 0);
    EXPECT_EQ(back.hasOwnSize, 1);
    EXPECT_EQ(back.yRepeat, 0.25f);
    EXPECT_EQ(back.textureHeight, 8.125f);
}

TEST(MiniOpen, FilesMustExistAndAllowTheAccess) {
    ovtest::ScratchFolder dir;
    EXPECT_EQ(mini_open(dir.path().c_str(), "none.ini", 0), nullptr);
    EXPECT_EQ(mini_open(dir.path().c_str(), "none.ini", 4), nullptr);
    EXPECT_FALSE(ovtest::FileExists(dir / "none.ini"));
    EXPECT_EQ(mini_open_ex("", 4), nullptr);
    ovtest::WriteFile(dir / "ro.ini", "[a]\nb=1\n");
    ::SetFileAttributesA((dir / "ro.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(mini_open_ex((dir / "ro.ini").c_str(), 0), nullptr);
    mini_handle h = mini_open_ex((dir / "ro.ini").c_str(), 4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetWriteFlag(), 0u);
    EXPECT_EQ(mini_close(&h), 1);
    ::SetFileAttributesA((dir / "ro.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(IniFile, MembersReadAndWriteByPath) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "c.ini";
    ovtest::WriteFile(path, "");
    COvIniFile ini(path.c_str(), 1);
    COvIniFile copy;
    copy = ini;
    EXPECT_TRUE(copy.Open("ignored", 0));
    EXPECT_TRUE(copy.WriteDouble("A", "x", 1.5));
    EXPECT_TRUE(copy.WriteInt("A", "n", -4));
    EXPECT_EQ(ini.ReadDouble("A", "x"), 1.5);
    EXPECT_EQ(ini.ReadInt("A", "n"), -4);
    EXPECT_EQ(ini.ReadInt("A", "missing"), 0);
    EXPECT_TRUE(std::isinf(ini.ReadDouble("A", "missing")));
    EXPECT_EQ(ini.ReadString("A", "missing"), OVUTIL_INI_DEFAULT);
    EXPECT_EQ(COvIniFile(ini).GetWriteFlag(), 1u);
}

}  // namespace
