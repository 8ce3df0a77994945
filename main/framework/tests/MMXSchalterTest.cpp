#include <gtest/gtest.h>

#include "MMXSchalter.h"

// Every x64 processor offers MMX, so the switch is on whatever is asked, and stays on.
TEST(MMXSchalter, FollowsTheProcessorNotTheRequest) {
  ASSERT_TRUE(MMXVerfuegbar());
  EXPECT_TRUE(MMXInBenutzung());  // set when the program started
  EXPECT_TRUE(MMXEinstellen(false));
  EXPECT_TRUE(MMXInBenutzung());
  EXPECT_TRUE(MMXEinstellen(true));
}
