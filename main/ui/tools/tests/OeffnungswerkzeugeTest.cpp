// The free wall-hole and door tools: a click on a wall inserts the opening as one undo step; a
// click where it does not fit beeps and inserts nothing.
#include <OvUtil.h>

#include "Oeffnungsplatzierung.h"
#include "Oeffnungswerkzeuge.h"
#include "Oeffnungsrichtungswerkzeuge.h"
#include "Oeffnungszyklen.h"
#include "OvVisu.h"
#include "TempObjekte.h"
#include "Testgeschoss.h"
#include "Tuerenverwalter.h"
#include "WerkzeugTestRahmen.h"

namespace oeffnungswerkzeuge_test {

struct OeffnungFixture : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    FTWLEinstellungen() = {};
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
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

TEST_F(OeffnungFixture, FensterPerKlickMitUndo) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  werkzeugtest::tBibliothekenProtokollieren log;
  if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_Fenster*>(Modus(OV_INPUTMODE_Fenster, 0)), nullptr);
  AktuelleFensterDaten() = {};
  AktuelleFensterDaten().Breite = 1.2f;
  Klicken({2.5f, 0.05f});
  ASSERT_EQ(Oeffnungen(), 1);
  auto* f = dynamic_cast<tkvNeuesFenster*>(OeffnungenVon(*g->liste).Alle()[0]);
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(f->dasLambda, 2.5f, 0.05f);
  tLochmasse m;
  f->dasLoch(m);
  EXPECT_NEAR(m.Breite, 1.2f, 1e-4);
  // Over the window nothing more goes in.
  const int32_t piepse = Fehlerpiepse();
  Klicken({2.9f, 0.05f});
  EXPECT_EQ(Oeffnungen(), 1);
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Oeffnungen(), 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(Oeffnungen(), 1);
}

// While the window tool moves over a wall, the window it would insert follows the mouse in the
// plan, centred on its place and turned onto the wall; off the walls, on Escape and once
// inserted it is gone.
TEST_F(OeffnungFixture, FensterVorschauFolgtDerMaus) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  werkzeugtest::tBibliothekenProtokollieren log;
  if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program";
  ASSERT_TRUE(g->Rechteck(5, 4));
  AktuelleFensterDaten() = {};
  AktuelleFensterDaten().Breite = 1.2f;
  ASSERT_NE(dynamic_cast<tkvKW_Fenster*>(Modus(OV_INPUTMODE_Fenster, 0)), nullptr);
  ASSERT_NE(TempObjekt(), nullptr) << "the window mode makes its ghost";
  EXPECT_EQ(TempObjektManager(), nullptr);

  struct Fall {
    tV2 maus;
    float x, y, breiteX, breiteY;   // the ghost's centre and extents in the plan
  };
  const Fall faelle[] = {{{2.0f, 0.05f}, 2.0f, 0.0f, 1.2f, 0}, {{5.02f, 2.5f}, 5.0f, 2.5f, 0, 1.2f}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.maus.x);
    Bewegen(f.maus);
    ASSERT_EQ(TempObjektManager(), M()) << "shown in the plan under the mouse";
    vct3 a{}, e{};
    ASSERT_TRUE(kvGetIObjBBox(TempObjekt3DObjekt(), &a, &e));
    EXPECT_NEAR((a.x + e.x) / 2, f.x, 0.02f);
    EXPECT_NEAR((a.y + e.y) / 2, f.y, 0.02f);
    if (f.breiteX > 0) {
      EXPECT_NEAR(e.x - a.x, f.breiteX, 1e-3);
    }
    if (f.breiteY > 0) {
      EXPECT_NEAR(e.y - a.y, f.breiteY, 1e-3);
    }
  }
  Bewegen({2.5f, 2});   // inside the room, on no wall
  EXPECT_EQ(TempObjektManager(), nullptr);
  Bewegen({2.0f, 0.05f});
  EXPECT_EQ(TempObjektManager(), M());
  AktuellesWerkzeug()->Escape(M());
  EXPECT_EQ(TempObjektManager(), nullptr);
  Klicken({2.0f, 0.05f});
  EXPECT_EQ(Oeffnungen(), 1);
  EXPECT_EQ(TempObjektManager(), nullptr) << "the inserted window stands where the ghost was";
  Bewegen({2.5f, 0.05f});
  EXPECT_EQ(TempObjektManager(), nullptr) << "over the window no other fits";
  Bewegen({4.0f, 0.05f});
  EXPECT_EQ(TempObjektManager(), M());
  // Another mode: no window ghost any more.
  Modus(OV_INPUTMODE_WandLoecher, 0);
  EXPECT_EQ(TempObjekt(), nullptr);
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
  EXPECT_EQ(Modus(OV_INPUTMODE_Tuer, 3), nullptr);   // the fourth placement is the wall holes' own
}

TEST_F(OeffnungFixture, WerkzeugJePlatzierung) {
  struct Fall {
    int32_t modus;
    uint8_t art;
    bool mittig, abstand;
  };
  const Fall faelle[] = {{OV_INPUTMODE_WandLoecher, 1, false, true}, {OV_INPUTMODE_WandLoecher, 2, true, false},
                         {OV_INPUTMODE_WandLoecher, 3, false, true}, {OV_INPUTMODE_Tuer, 1, false, true},
                         {OV_INPUTMODE_Tuer, 2, true, false},         {OV_INPUTMODE_Fenster, 0, false, false},
                         {OV_INPUTMODE_Fenster, 1, false, true},      {OV_INPUTMODE_Fenster, 2, true, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus * 10 + f.art);
    tkvWerkzeug* w = Modus(f.modus, f.art);
    EXPECT_EQ(dynamic_cast<tkvKW_Fenster_Mittig*>(w) != nullptr, f.mittig);
    EXPECT_EQ(dynamic_cast<tkvKW_Fenster_Dist*>(w) != nullptr && !f.mittig, f.abstand);
  }
}

TEST_F(OeffnungFixture, WandlochImAbstandZumReferenzpunkt) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_Wandloch_Dist*>(Modus(OV_INPUTMODE_WandLoecher, 1)), nullptr);
  Klicken({1, -1.5f});   // the reference point, off the walls
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_EQ(Oeffnungen(), 0);
  Klicken({3.5f, 0.05f});   // the wall and the side: the hole's near edge 1.0 beyond the reference
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(Oeffnungen(), 1);
  auto* loch = dynamic_cast<tovpWandloch*>(OeffnungenVon(*g->liste).Alle()[0]);
  ASSERT_NE(loch, nullptr);
  const float breite = AktuelleWandlochDaten().Breite;
  EXPECT_NEAR(loch->dasLambda, 1 + 1 + breite / 2, 0.02f);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Oeffnungen(), 0);

  // On the other side of the reference point the distance runs the other way.
  Klicken({4.5f, -1.5f});
  Klicken({1.0f, 0.05f});
  ASSERT_EQ(Oeffnungen(), 1);
  loch = dynamic_cast<tovpWandloch*>(OeffnungenVon(*g->liste).Alle()[0]);
  EXPECT_NEAR(loch->dasLambda, 4.5f - 1 - breite / 2, 0.02f);
}

TEST_F(OeffnungFixture, WandlochMittigZwischenZweiPunkten) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_WandLoch_Mittig*>(Modus(OV_INPUTMODE_WandLoecher, 2)), nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({1, 0.05f});
  ASSERT_TRUE(M()->inEinemZyklus());
  Klicken({4.4f, 0.05f});
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(Oeffnungen(), 1);
  auto* loch = dynamic_cast<tovpWandloch*>(OeffnungenVon(*g->liste).Alle()[0]);
  EXPECT_NEAR(loch->dasLambda, 2.7f, 0.05f);
  EXPECT_EQ(Fehlerpiepse(), piepse);

  // A dividing point on no wall leaves the wall to be picked apart; a pick beside every wall
  // ends the cycle with a beep, nothing placed.
  Klicken({1, 2});
  Klicken({3, 2});
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_EQ(Fehlerpiepse(), piepse);
  Klicken({2, 2});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(Oeffnungen(), 1);
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
}

TEST(Oeffnungszyklen, AbstandsregelUndMittenversatz) {
  tTestgeschoss t;
  tkvUrmauer* m = t.Wand(0, 0, 6, 0);
  struct Fall {
    tV2 referenz, punkt;
    float x, erwartet;
  };
  const Fall faelle[] = {{{2, 1}, {3, 0}, 1, 3},  {{2, 1}, {1, 0}, 1, 1},
                         {{2, 1}, {2, -3}, 1, 3},   // the mouse at the reference's foot: increasing side
                         {{2, 1}, {5, 0}, 0, 2}};
  for (const Fall& f : faelle) {
    const tV2 p = FTWLAbstandsregel(*m, f.referenz, f.punkt, f.x);
    EXPECT_FLOAT_EQ(p.x, f.erwartet);
    EXPECT_FLOAT_EQ(p.y, 0);
  }
  delete m;
  EXPECT_FLOAT_EQ(FTWLMittenversatz(0, 0.8f), 0.4f);
  EXPECT_FLOAT_EQ(FTWLMittenversatz(1, 0.8f), 0);
  EXPECT_FLOAT_EQ(FTWLMittenversatz(2, 0.8f), -0.4f);
}

}  // namespace oeffnungswerkzeuge_test
