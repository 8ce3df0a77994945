// The calculator client against the registered calculator stand-in, and without it.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include "CalculatorClient.h"
#include "OvCalculator.h"
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

TEST(CalculatorExpression, EvaluatesArithmetic) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"-2*-3", 6}, {"2,5*2", 5}, {"2.5*2", 5},
        {"10/4", 2.5}, {"2^3^2", 512}, {" 7 ", 7}, {"-(3-5)", 2}, {"1.5e3", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calc_init(7);
        double x = -1;
        int ok = -1;
        calc_expression(c.text, &x, &ok);
        EXPECT_NE(ok, 0);
        EXPECT_DOUBLE_EQ(x, c.value);
    }
}

TEST(CalculatorExpression, FailuresCarryANumberAndText) {
    struct Case { const char* text; int number; };
    const Case cases[] = {
        {"1+", kExprSyntax}, {"(1+2", kExprParenthesis}, {"1/0", kExprDivisionByZero},
        {"", kExprEmpty}, {"2*x", kExprSyntax}, {"1+2)", kExprParenthesis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calc_init(7);
        double x = 42;
        int ok = -1;
        calc_expression(c.text, &x, &ok);
        EXPECT_EQ(ok, 0);
        int number = 0, second = 0, third = 0;
        char text[1024] = "unchanged";
        calc_error(&number, &second, &third, text);
        EXPECT_EQ(number, c.number);
        EXPECT_GT(second, 0);
        EXPECT_STRNE(text, "unchanged");
        EXPECT_GT(std::strlen(text), 0u);
    }
}

TEST(CalculatorUnits, ReadsLengthsInTheirNotation) {
    struct Case { const char* text; int format; double metres; };
    const Case cases[] = {
        {"1,25", 17, 1.25},      {"125", 33, 1.25},        {"1250", 49, 1.25},
        {"2 m", 33, 2.0},        {"5'", 18, 5 * 0.3048},   {"5", 4, 5 * 0.3048},
        {"5'-3 1/2\"", 0, (5 * 12 + 3.5) * 0.0254},        {"5' 3.5\"", 2, (5 * 12 + 3.5) * 0.0254},
        {"3 1/2", 5, 3.5 * 0.0254}, {"-1.5 yd", 9, -1.5 * 0.9144}, {"12", 7, 12 * 0.0254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double x = 0;
        EXPECT_EQ(ConvStringToDouble(c.text, c.format, &x), OVUTIL_CALC_OK);
        EXPECT_NEAR(x, c.metres, 1e-9);
    }
}

TEST(CalculatorUnits, BadTextsKeepTheValueAndGiveTheCalculatorsCode) {
    struct Case { const char* text; int format; int status; };
    const Case cases[] = {
        {"abc", 17, kCalcSyntax}, {"1 xy", 17, kCalcUnknownUnit}, {"", 17, kCalcEmpty}, {"1", -1, kCalcUnknownFormat},
        {"1 m", 16, kCalcUnknownUnit}, {"1/0", 7, kCalcSyntax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double x = 123;
        EXPECT_EQ(ConvStringToDouble(c.text, c.format, &x), c.status);
        EXPECT_EQ(x, 123);
    }
}

TEST(CalculatorUnits, WritesLengthsAndReadsThemBack) {
    struct Case { double metres; int unit; int format; int decimals; const char* text; };
    const Case cases[] = {
        {(5 * 12 + 3.5) * 0.0254, 4, 0, -6, "5'-3 1/2\""},
        {(5 * 12 + 3.5) * 0.0254, 4, 2, 2, "5' 3.50\""},
        {1.25, 0, 17, -6, "1.25 m"},
        {1.25, 1, 33, 1, "125.0 cm"},
        {-0.3048 * 2.5, 4, 18, -6, "-2.5'"},
        {3.5 * 0.0254, 5, 5, -6, "3 1/2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[512] = "";
        ASSERT_EQ(ConvDoubleToString(c.metres, c.unit, c.format, c.decimals, text), OVUTIL_CALC_OK);
        EXPECT_STREQ(text, c.text);
        double back = 0;
        EXPECT_EQ(ConvStringToDouble(text, c.format, &back), OVUTIL_CALC_OK);
        EXPECT_NEAR(back, c.metres, 1e-6);
    }
    char text[16] = "untouched";
    EXPECT_EQ(ConvDoubleToString(1.0, -1, -1, -6, text), kCalcUnknownFormat);
    EXPECT_STREQ(text, "untouched");
}

// A class id that nothing registers stands for an absent calculator.
TEST(CalculatorClient, WithoutTheComponentEveryCallSaysSoAndReturns4102) {
    const CLSID nowhere = {0x0BADCA1C, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
    UseCalculatorClass(nowhere);
    {
        ovtest::MessageLog log;
        double x = 5;
        EXPECT_EQ(ConvStringToDouble("1", 17, &x), OVUTIL_CALC_NO_CONNECTION);
        EXPECT_EQ(x, 5);
        char text[16] = "untouched";
        EXPECT_EQ(ConvDoubleToString(1.0, 0, 17, 2, text), OVUTIL_CALC_NO_CONNECTION);
        EXPECT_STREQ(text, "untouched");
        int ok = 9;
        calc_init(7);
        calc_expression("1+1", &x, &ok);
        EXPECT_EQ(ok, 9);
        int count = 0;
        for (const std::string& line : log.Lines())
            if (line.find("Keine Verbindung zum Calculator(COM-Objekt)") != std::string::npos) ++count;
        EXPECT_EQ(count, 4);  // once per call
    }
    UseCalculatorClass(CLSID_OvCalculator);
    double x = 0;
    EXPECT_EQ(ConvStringToDouble("1", 17, &x), OVUTIL_CALC_OK);
}

TEST(Utf8, ConvertsBothWays) {
    char out[32];
    ASSERT_EQ(ConvertToUTF8("Ma\xDF", out), 1);
    EXPECT_STREQ(out, "Ma\xC3\x9F");
    ASSERT_EQ(ConvertFromUTF8("\xC3\x84", out), 1);
    EXPECT_STREQ(out, "\xC4");
    ASSERT_EQ(ConvertFromUTF8("\xE2\x82\xAC", out), 1);  // the euro sign keeps its low byte
    EXPECT_STREQ(out, "\xAC");
    std::strcpy(out, "keep");
    EXPECT_EQ(ConvertToUTF8("", out), 0);
    EXPECT_EQ(ConvertFromUTF8("", out), 0);
    EXPECT_STREQ(out, "keep");
}

}  // namespace
