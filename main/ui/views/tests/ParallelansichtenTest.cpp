// Parallel views: the lift keys change the storey; the planes of elevations and sections.
#include <gtest/gtest.h>

#include "Parallelansichten.h"

namespace paralleltest {

TEST(Schnittebenen, KindsAndTheirFallbacks) {
  const tV3 mi{1, 2, 0}, ma{11, 8, 3};
  struct Fall {
    uint8_t art, erwartet;
    tV3 normale;
    float abstand;
  };
  const Fall faelle[] = {{0, 1, {1, 0, 0}, -1},  {1, 1, {1, 0, 0}, -1},  {2, 2, {-1, 0, 0}, -13},
                         {3, 3, {0, 1, 0}, 0},   {4, 4, {0, -1, 0}, -10}, {5, 1, {1, 0, 0}, -1}};
  for (const Fall& f : faelle) {
    tSchnittDef d;
    EXPECT_EQ(SchnittebeneBestimmen(f.art, mi, ma, nullptr, d), f.erwartet) << int(f.art);
    EXPECT_FLOAT_EQ(d.Normale.x, f.normale.x) << int(f.art);
    EXPECT_FLOAT_EQ(d.Normale.y, f.normale.y) << int(f.art);
    EXPECT_FLOAT_EQ(d.Abstand, f.abstand) << int(f.art);
    EXPECT_TRUE(d.Gueltig);
  }
  // With a section line, kind 5 takes its plane.
  tSchnittDef linie;
  linie.Normale = {0.6f, 0.8f, 0};
  linie.Abstand = 4;
  tSchnittDef d;
  EXPECT_EQ(SchnittebeneBestimmen(5, mi, ma, &linie, d), 5);
  EXPECT_FLOAT_EQ(d.Normale.y, 0.8f);
  EXPECT_FLOAT_EQ(d.Abstand, 4);
}

}  // namespace paralleltest
