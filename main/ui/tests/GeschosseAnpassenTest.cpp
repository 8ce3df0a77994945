// The choices offered when a storey is deleted, and the preselection of the question.
#include <gtest/gtest.h>

#include "GeschosseAnpassenDialog.h"

namespace {

TEST(GeschosseAnpassen, AngeboteneWahlenNachDenNachbarn) {
  struct Fall {
    bool oben, unten;
    uint8_t erlaubt;
  } faelle[] = {
      {true, true, 0x36},    // 1, 2, 4, 5: the levels below cannot all stay while one is above
      {false, true, 0x31},   // 0, 4, 5: nothing above to move or to resize
      {true, false, 0x0E},   // 1, 2, 3
      {false, false, 0x09},  // 0 and 3: a lone storey (which is never deleted)
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(AnpassungenAngeboten(f.oben, f.unten), f.erlaubt) << f.oben << f.unten;
}

TEST(GeschosseAnpassen, EineNichtAngeboteneVorwahlWirdDieNiedrigsteAngebotene) {
  struct Fall {
    uint8_t erlaubt, wahl, vorwahl;
  } faelle[] = {{0x36, 1, 1}, {0x31, 1, 0}, {0x0E, 0, 1}, {0x30, 3, 4}, {0x36, 9, 1}};
  for (const Fall& f : faelle)
    EXPECT_EQ(AnpassungVorwahl(f.erlaubt, f.wahl), f.vorwahl) << int(f.erlaubt) << " " << int(f.wahl);
}

}  // namespace
