// Scale bars: the 156-byte settings record field by field, the divisions and corners of a bar,
// and a segment count outside 1 .. 100 refused.
#include <gtest/gtest.h>

#include <cstring>

#include "Massstabsbalken.h"
#include "Testgeschoss.h"

namespace massstabsbalken_test {

TEST(Massstabsbalken, SatzFeldFuerFeld) {
  tMSBalkenParameter p;
  p.derStil = 2;
  p.dieLaenge = 7.5f;
  p.dieHoehe = 0.25f;
  p.dieAnzahl = 3;
  p.dieEinheit = 1;
  p.TitelUnten = true;
  p.dieMassSchrift[67] = 9;
  uint8_t satz[MSBalkenParameterGroesse];
  MSBalkenParameterSchreiben(p, satz);
  float laenge = 0;
  std::memcpy(&laenge, satz + 2, 4);
  EXPECT_EQ(laenge, 7.5f);
  EXPECT_EQ(satz[10], 3);
  EXPECT_EQ(satz[14], 1);
  EXPECT_EQ(satz[19], 1);
  EXPECT_EQ(satz[155], 9);
  tMSBalkenParameter q;
  ASSERT_TRUE(MSBalkenParameterLesen(satz, q));
  EXPECT_EQ(q.derStil, 2);
  EXPECT_EQ(q.dieHoehe, 0.25f);
  EXPECT_TRUE(q.TitelUnten);
  EXPECT_EQ(q.dieMassSchrift[67], 9);
  // A count outside 1 .. 100 leaves the record as it was.
  for (const int32_t anzahl : {0, 101, -1}) {
    std::memcpy(satz + 10, &anzahl, 4);
    tMSBalkenParameter r;
    EXPECT_FALSE(MSBalkenParameterLesen(satz, r));
    EXPECT_EQ(r.dieAnzahl, tMSBalkenParameter{}.dieAnzahl);
  }
}

TEST(Massstabsbalken, TeilungUndEcken) {
  tTestgeschoss t(1);
  tMSBalkenParameter p;
  p.dieLaenge = 6;
  p.dieHoehe = 1;
  p.dieAnzahl = 4;
  tkvMassstabBalken b(p, &t.geschoss);
  EXPECT_FLOAT_EQ(b.dieTeilung[1], 1.5f);
  EXPECT_FLOAT_EQ(b.dieTeilung[4], 6.0f);
  b.Neue_Position({10, 20});
  EXPECT_FLOAT_EQ(b.dieEcken[0].x, 7.0f);
  EXPECT_FLOAT_EQ(b.dieEcken[0].y, 19.5f);
  EXPECT_FLOAT_EQ(b.dieEcken[2].x, 13.0f);
  b.VerschiebeUm({1, -1});
  EXPECT_FLOAT_EQ(b.dieEcken[2].y, 19.5f);
  p.dieAnzahl = 0;
  EXPECT_THROW(tkvMassstabBalken(p, &t.geschoss), std::invalid_argument);
}

}  // namespace massstabsbalken_test
