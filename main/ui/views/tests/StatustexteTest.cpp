// The status line's number texts in the display units, the coordinate text and the light
// intensity.
#include <gtest/gtest.h>

#include "Einheiten.h"
#include "Statustexte.h"

#include <string>

namespace statustexttest {

TEST(Statustexte, LengthsInMetresAndMillimetres) {
  const uint8_t alt = Anzeigeeinheit;
  Anzeigeeinheit = 2;
  struct Fall {
    float meter;
    const char* text;
  };
  for (const Fall& f : {Fall{1.5f, "1.5 m"}, Fall{2.0f, "2 m"}, Fall{0.1234f, "0.123 m"}})
    EXPECT_EQ(LaengenText(f.meter), f.text) << f.meter;
  Anzeigeeinheit = 0;
  EXPECT_EQ(LaengenText(1.23456f), "1234.6 mm");
  Anzeigeeinheit = alt;
}

TEST(Statustexte, CoordinateTextStartsWithThePrefixAndHoldsTheId) {
  const uint8_t alt = Anzeigeeinheit;
  Anzeigeeinheit = 2;
  const std::string ohne = KoordinatenZeigen({1.5f, 2});
  EXPECT_EQ(ohne.rfind("x(Breite): 1.5 m  y(Tiefe): 2 m", 0), 0u) << ohne;
  EXPECT_NE(ohne.find(", LetzteVergebeneID: "), std::string::npos);
  const std::string mit = KoordinatenInfoZeigen("Punkt", {0, 0}, " fertig");
  EXPECT_EQ(mit.rfind("Punkt  x(Breite)", 0), 0u) << mit;
  EXPECT_EQ(mit.substr(mit.size() - 7), " fertig");
  Anzeigeeinheit = alt;
}

TEST(Statustexte, LightIntensityIsHeldWithinItsRange) {
  const float alt = GlobaleIntensitaet();
  EXPECT_TRUE(SetzeGlobaleIntensitaet(20));
  EXPECT_FLOAT_EQ(GlobaleIntensitaet(), 10);
  EXPECT_FALSE(SetzeGlobaleIntensitaet(10));
  EXPECT_TRUE(SetzeGlobaleIntensitaet(0));
  EXPECT_FLOAT_EQ(GlobaleIntensitaet(), 0.1f);
  SetzeGlobaleIntensitaet(alt);
}

}  // namespace statustexttest
