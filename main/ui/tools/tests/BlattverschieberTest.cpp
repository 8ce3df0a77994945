// The sheet border: 5 pixels inside or outside count, 6 outside and the deep interior do not,
// and nothing outside the layout display.
#include <gtest/gtest.h>

#include "Blattverschieber.h"
#include "Planbereich.h"

namespace blattverschieber_test {

struct BlattrandFixture : ::testing::Test {
  tBereichF alt;
  // One metre is 10 pixels; the sheet (0, 0, 10, 10) covers pixels 0 .. 100, y down.
  tPlanAbbildung a{10, -10, 0, 100};
  void SetUp() override {
    HolePlanbereich(alt);
    SetzePlanbereich(0, 0, 10, 10);
    PlanImLayoutmodus = true;
  }
  void TearDown() override {
    SetzePlanbereich(alt.x, alt.y, alt.breite, alt.hoehe);
    PlanImLayoutmodus = false;
  }
};

TEST_F(BlattrandFixture, FuenfPixelZaehlen) {
  struct Fall {
    POINT p;
    bool rand;
  };
  const Fall faelle[] = {{{50, -5}, true},  {{50, -6}, false}, {{105, 50}, true}, {{106, 50}, false},
                         {{4, 50}, true},   {{5, 50}, false},  {{50, 50}, false}, {{0, 0}, true},
                         {{-5, 105}, true}, {{-6, 50}, false}};
  for (const Fall& f : faelle) EXPECT_EQ(AmBlattrand(f.p, a), f.rand) << f.p.x << ", " << f.p.y;
  PlanImLayoutmodus = false;
  EXPECT_FALSE(AmBlattrand({50, -5}, a));
}

}  // namespace blattverschieber_test
