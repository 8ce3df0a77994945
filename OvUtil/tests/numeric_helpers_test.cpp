// Rounding, degree trigonometry and guarded division.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OvUtilGfx.h"

namespace {

TEST(NumericHelpers, Rounding) {
    EXPECT_NEAR(OvUtil_PRound(2.345678, -5), 2.34568, 1e-12);
    EXPECT_DOUBLE_EQ(OvUtil_PRound(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(OvUtil_PRound(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(OvUtil_PRound(1234, 2), 1200.0);
    EXPECT_FLOAT_EQ(OvUtil_FRound(1.23456f, -2), 1.23f);
    EXPECT_EQ(OvUtil_LRound(-3.9), -3);
    EXPECT_EQ(OvUtil_LRound(3.9), 3);
}

TEST(NumericHelpers, DegreeTrigonometry) {
    EXPECT_NEAR(cos_deg(60), 0.5, 1e-12);
    EXPECT_NEAR(sin_deg(30), 0.5, 1e-12);
    EXPECT_NEAR(acos_deg(0.5), 60.0, 1e-10);
    EXPECT_NEAR(atan2_deg(1, -1), 135.0, 1e-10);
    EXPECT_NEAR(atan_deg(1), 45.0, 1e-10);
}

TEST(NumericHelpers, GuardedDivisionAndSign) {
    EXPECT_EQ(ddiv(1, 0), 0.0);
    EXPECT_EQ(ddiv(1, 4), 0.25);
    EXPECT_EQ(fdiv(1, 0), 0.0f);
    EXPECT_EQ(fdiv(3, 2), 1.5f);
    EXPECT_EQ(fsgn(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(fsgn(-0.1), -1.0);
    EXPECT_EQ(fsgn(2), 1.0);
    EXPECT_EQ(fsgn(0), 0.0);
}

}  // namespace
