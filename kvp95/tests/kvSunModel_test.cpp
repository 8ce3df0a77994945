// The sun model: dates to modified Julian dates, and where sun and moon stand.
#include <gtest/gtest.h>

#include <cmath>

#include "OvVisu.h"

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;

kvdatetyp Date(uint16_t y, uint16_t mo, uint16_t d, uint16_t h, uint16_t mi = 0) {
    return {y, mo, 0, d, h, mi, 0, 0};
}

float Length(const vct3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

TEST(SunModel, ModifiedJulianDates) {
    const kvdatetyp noon2000 = Date(2000, 1, 1, 12);
    EXPECT_DOUBLE_EQ(kvSMDateMJD(&noon2000), 51544.5);
    EXPECT_DOUBLE_EQ(kvSMYearStartMJD(&noon2000), 51544.0);
    // The last Julian and the first Gregorian day follow each other.
    EXPECT_DOUBLE_EQ(kvSMMJD(4, 10, 1582, 0), -100841.0);
    EXPECT_DOUBLE_EQ(kvSMMJD(15, 10, 1582, 0), -100840.0);
    EXPECT_DOUBLE_EQ(kvSMMJD(1, 3, 2000, 6), 51604.25);  // a leap year's 29 February counts
}

TEST(SunModel, EquinoxNoonOnTheEquatorHasTheSunOverhead) {
    const kvdatetyp noon = Date(2000, 3, 20, 12);
    int32_t below = -1;
    float year = -1;
    vct3 sun{}, moon{};
    ASSERT_EQ(kvSMGetDir(&noon, 0, 0, 0, &below, &year, &sun, &moon), 1);
    EXPECT_GT(sun.z, 0.99f);
    EXPECT_EQ(below, 0);
    EXPECT_NEAR(year, 79.5 / 365.25, 1e-6);
    EXPECT_NEAR(Length(sun), 1.0f, 1e-5f);
    EXPECT_NEAR(Length(moon), 1.0f, 1e-5f);

    const kvdatetyp midnight = Date(2000, 3, 20, 0);
    ASSERT_EQ(kvSMGetDir(&midnight, 0, 0, 0, &below, &year, &sun, &moon), 1);
    EXPECT_LT(sun.z, -0.99f);
    EXPECT_EQ(below, 1);
}

TEST(SunModel, SummerNoonAtFiftyNorthStandsSouthAtItsAltitude) {
    // Noon at Greenwich on the solstice: altitude 90 - 50 + 23.44 degrees, due south.
    const kvdatetyp noon = Date(2001, 6, 21, 12);
    vct3 sun{};
    ASSERT_EQ(kvSMGetDir(&noon, 0, 50 * kDeg, 0, nullptr, nullptr, &sun, nullptr), 1);
    EXPECT_NEAR(std::asin(sun.z) / kDeg, 63.4f, 0.3f);
    EXPECT_LT(sun.y, 0);
    EXPECT_NEAR(sun.x, 0, 0.03f);  // within two degrees of the meridian
    // Six hours later the sun is in the west.
    const kvdatetyp evening = Date(2001, 6, 21, 18);
    ASSERT_EQ(kvSMGetDir(&evening, 0, 50 * kDeg, 0, nullptr, nullptr, &sun, nullptr), 1);
    EXPECT_LT(sun.x, -0.5f);
}

TEST(SunModel, NorthAngleTurnsTheDirectionAboutTheVertical) {
    const kvdatetyp t = Date(2010, 8, 5, 15, 30);
    vct3 plain{}, turned{};
    const float north = 30 * kDeg;
    ASSERT_EQ(kvSMGetDir(&t, 8 * kDeg, 47 * kDeg, 0, nullptr, nullptr, &plain, nullptr), 1);
    ASSERT_EQ(kvSMGetDir(&t, 8 * kDeg, 47 * kDeg, north, nullptr, nullptr, &turned, nullptr), 1);
    const float c = std::cos(-north), s = std::sin(-north);
    EXPECT_NEAR(turned.x, plain.x * c - plain.y * s, 1e-5f);
    EXPECT_NEAR(turned.y, plain.x * s + plain.y * c, 1e-5f);
    EXPECT_NEAR(turned.z, plain.z, 1e-6f);
    EXPECT_EQ(kvSMGetDir(nullptr, 0, 0, 0, nullptr, nullptr, &plain, nullptr), 0);
}
