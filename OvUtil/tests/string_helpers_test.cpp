// String helpers: search positions, trimming in place and number reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "OvUtilGfx.h"

namespace {

TEST(StringTrim, TrimKeepsInnerBlankAndZeroesTheRest) {
    char text[] = "  two words  ";
    const size_t former = std::strlen(text);
    EXPECT_EQ(OvUtil_StrTrim(text), text);
    EXPECT_STREQ(text, "two words");
    for (size_t i = std::strlen("two words"); i < former; ++i) EXPECT_EQ(text[i], 0) << i;
}

TEST(StringTrim, EachEndAsNamed) {
    struct Case { const char* name; char* (*trim)(char*); const char* in; const char* out; };
    const Case cases[] = {
        {"left", OvUtil_StrLTrim, " \t a b \r\n", "a b \r\n"},
        {"right", OvUtil_StrRTrim, " \t a b \r\n\v\f", " \t a b"},
        {"both", OvUtil_StrTrim, "\n x \n", "x"},
        {"left of blanks only", OvUtil_StrLTrim, "    ", ""},
        {"right of blanks only", OvUtil_StrRTrim, "   ", ""},
        {"empty", OvUtil_StrTrim, "", ""},
        {"nothing to trim", OvUtil_StrRTrim, "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[32];
        std::memset(buffer, 'Z', sizeof(buffer));
        std::strcpy(buffer, c.in);
        c.trim(buffer);
        EXPECT_STREQ(buffer, c.out);
        EXPECT_EQ(buffer[std::strlen(c.in) + 1], 'Z') << "wrote beyond the former text";
    }
    EXPECT_EQ(OvUtil_StrTrim(nullptr), nullptr);
}

TEST(StringSearch, Positions) {
    EXPECT_EQ(OvUtil_StrIChr("abcabc", 'c'), 2);
    EXPECT_EQ(OvUtil_StrIChr("abc", 'x'), -1);
    EXPECT_EQ(OvUtil_StrIChr("Maß", static_cast<unsigned char>('\xDF')), 2);
    EXPECT_EQ(OvUtil_StrIPos("hello world", "world"), 6);
    EXPECT_EQ(OvUtil_StrIPos("hello", ""), 0);
    EXPECT_EQ(OvUtil_StrIPos("hello", "xyz"), -1);
    EXPECT_EQ(OvUtil_StrIPos(nullptr, "x"), -1);
}

TEST(StringToDouble, ReadsTheLeadingNumber) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"12.5abc", 12.5}, {"abc", 0.0}, {"  -3.25e2 x", -325.0}, {"+7", 7.0},
        {"1,5", 1.0}, {"", 0.0}, {".5", 0.5}, {"1e-400", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(OvUtil_StringToDouble(c.text), c.value);
    }
    EXPECT_TRUE(std::isinf(OvUtil_StringToDouble("1e400")));
    const double none = OvUtil_StringToDouble(nullptr);
    EXPECT_TRUE(std::isinf(none) && none < 0);
}

}  // namespace
