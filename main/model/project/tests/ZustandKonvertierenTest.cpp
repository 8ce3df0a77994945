// The stored state record of older projects into the current one: the scale's unit, the widened
// 16-bit value and the font in its 32-bit form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Projekt.h"
#include "Speicherabbild.h"

namespace {

TEST(ZustandKonvertieren, ScaleValueAndFontOfThe10429ByteForm) {
  std::vector<uint8_t> alt(kZustandAltGroesse, 0);
  FeldSSetzen(alt.data(), 1, 8.0f);
  alt[10171] = 0xFF, alt[10172] = 0xFF;  // -1 as 16 bits
  alt[10175] = 0x5A, alt[10428] = 0xA5;  // first and last byte of the tail
  const char name[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32 characters, no terminator stored
  std::memcpy(alt.data() + 10117 + 18, name, 32);
  alt[10117] = 0xF4, alt[10118] = 0xFF;  // height -12
  std::vector<uint8_t> neu(kZustandGroesse, 0xEE);
  ASSERT_TRUE(ZustandKonvertieren(alt, neu.data()));
  EXPECT_FLOAT_EQ(FeldS(neu.data(), 1), 10.0f);
  EXPECT_EQ(FeldL(neu.data(), 10181), -1);
  EXPECT_EQ(neu[10187], 0x5A);
  EXPECT_EQ(neu[10440], 0xA5);
  tSchrift s;
  SchriftDekodieren(neu.data() + kZustandSchrift, s);
  EXPECT_EQ(s.Hoehe, -12);
  EXPECT_EQ(std::strlen(s.Name), 31u);
  EXPECT_EQ(std::string(s.Name), std::string(name, 31));
  // Other sizes are refused.
  alt.pop_back();
  EXPECT_FALSE(ZustandKonvertieren(alt, neu.data()));
}

}  // namespace
