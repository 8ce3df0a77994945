// The free wall-hole and door tools: a click on a wall inserts the opening as one undo step; a
// click where it does not fit beeps and inserts nothing.
#include "Oeffnungswerkzeuge.h"
#include "Tuerenverwalter.h"
#include "WerkzeugTestRahmen.h"

namespace oeffnungswerkzeuge_test {

struct OeffnungFixture : werkzeugtest::WerkzeugFixture {
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    if (g && g->liste) OeffnungsregisterFreigeben(*g->liste);
    WerkzeugFixture::TearDown();
  }
  int32_t Oeffnungen() { return OeffnungsregisterVorhanden(*g->liste) ? OeffnungenVon(*g->liste).Anzahl() : 0; }
};

TEST_F(OeffnungFixture, WandlochPerKlickMitUndo) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_WandLoch*>(Modus(OV_INPUTMODE_WandLoecher, 0)), nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({2.5f, 2});   // inside the room, on no wall
  EXPECT_EQ(Oeffnungen(), 0);
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  Klicken({2.5f, 0.05f});
  ASSERT_EQ(Oeffnungen(), 1);
  auto* loch = dynamic_cast<tovpWandloch*>(OeffnungenVon(*g->liste).Alle()[0]);
  ASSERT_NE(loch, nullptr);
  EXPECT_NEAR(loch->dasLambda, 2.5f, 0.05f);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Oeffnungen(), 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(Oeffnungen(), 1);
}

TEST_F(OeffnungFixture, OhneZargeKeineTuer) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_Tuer*>(Modus(OV_INPUTMODE_Tuer, 0)), nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({2.5f, 0.05f});
  if (ZargeFuerNr(AktuelleTuerDaten().Typ)) {
    EXPECT_EQ(Oeffnungen(), 1);
  } else {
    EXPECT_EQ(Oeffnungen(), 0);
    EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  }
  EXPECT_EQ(Modus(OV_INPUTMODE_Tuer, 1), nullptr);   // placement at a distance: not here
}

}  // namespace oeffnungswerkzeuge_test
