// The element tools made by the factory, driven by clicks in a shown plan: dimensions, angle
// dimensions, 2D outlines, circles and the free line.
#include "Elemente2D.h"
#include "Selektion.h"
#include "Elementwerkzeuge.h"
#include "Massesammlungen.h"
#include "Winkelmass.h"
#include "WerkzeugTestRahmen.h"

namespace elementwerkzeuge_test {

struct ElementFixture : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    AlleBemassungenFreigeben();
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    AlleBemassungenFreigeben();
    Elemente2DFreigeben(&g->geschoss);
    Eingabearten() = tEingabearten{};
    WerkzeugFixture::TearDown();
  }
  int32_t Elemente() { return Elemente2DVorhanden(&g->geschoss) ? Elemente2DVon(&g->geschoss).Count : 0; }
};

TEST_F(ElementFixture, WerkzeugeNachModusUndArt) {
  struct Fall {
    const char* name;
    int32_t modus;
    uint8_t art;
    bool werkzeug;
  };
  const Fall faelle[] = {
      {"single dimension", OV_INPUTMODE_Bemassung, 0, true}, {"chain", OV_INPUTMODE_Bemassung, 1, true},
      {"chain of points", OV_INPUTMODE_Bemassung, 2, true},  {"dimension kind 3", OV_INPUTMODE_Bemassung, 3, false},
      {"angle dimension", kModusWinkelmass, 0, true},        {"free 2D line", kModusLinie2D, 2, true},
      {"2D rectangle", kModusRechteck2D, 0, true},           {"2D polyline", kModusPolyLinie2D, 0, true},
      {"2D arc mode", kModusKreisbogen2D, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Modus(f.modus, f.art) != nullptr, f.werkzeug);
  }
  EXPECT_NE(dynamic_cast<tkvKW_BemassungNPunkte*>(Modus(OV_INPUTMODE_Bemassung, 2)), nullptr);
  EXPECT_NE(dynamic_cast<tkvKW_Rechteck2DGedreht*>(Modus(kModusRechteck2D, 1)), nullptr);
}

TEST_F(ElementFixture, DreiKlicksMachenEinMass) {
  ASSERT_NE(Modus(OV_INPUTMODE_Bemassung, 0), nullptr);
  Klicken({1, 1});
  Klicken({4, 1});
  EXPECT_TRUE(M()->inEinemZyklus());
  Klicken({2.5f, 2});
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleMasse().Count, 1);
  EXPECT_NEAR(AlleMasse().Mass(0)->Masslaenge(), 3.0f, 1e-3);
  EXPECT_NEAR(AlleMasse().Mass(0)->diePunkte[3].y, 2.0f, 1e-3);
}

TEST_F(ElementFixture, WinkelmassMitFuenfKlicks) {
  ASSERT_NE(Modus(kModusWinkelmass, 0), nullptr);
  for (tV2 p : {tV2{1, 1}, tV2{3, 1}, tV2{1, 3}, tV2{5, 5}, tV2{5.5f, 5.5f}}) Klicken(p);
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleWinkelMasse().Count, 1);
  auto* w = dynamic_cast<tkvWinkelmass*>(AlleWinkelMasse().Mass(0));
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(RadInGrad(w->derWinkel), 90.0f, 1e-2);
}

TEST_F(ElementFixture, PolygonUndRechteckPerKlick) {
  ASSERT_NE(Modus(kModusPolygon2D, 0), nullptr);
  for (tV2 p : {tV2{1, 1}, tV2{4, 1}, tV2{4, 3}, tV2{1, 1}}) Klicken(p);
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(Elemente(), 1);
  ASSERT_NE(Modus(kModusRechteck2D, 0), nullptr);
  Klicken({5, 5});
  Klicken({7, 6});
  ASSERT_EQ(Elemente(), 2);
  EXPECT_EQ(Elemente2DVon(&g->geschoss).ElementNr(1)->Elementtyp, Element2DRechteck);
}

TEST_F(ElementFixture, KreisDurchDreiPunkte) {
  Eingabearten().Kreis2DArt = 3;
  ASSERT_NE(Modus(kModusKreis2D, 0), nullptr);
  for (tV2 p : {tV2{2, 2}, tV2{4, 2}, tV2{3, 3}}) Klicken(p);
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(Elemente(), 1);
  auto* k = dynamic_cast<t2DEllipse*>(Elemente2DVon(&g->geschoss).ElementNr(0));
  ASSERT_NE(k, nullptr);
  EXPECT_NEAR(k->Mittelpunkt.x, 3.0f, 1e-3);
  EXPECT_NEAR(k->RadiusX, 1.0f, 1e-3);
  // The arc modes' tools start nothing.
  ASSERT_NE(Modus(kModusKreisbogen2D, 0), nullptr);
  Klicken({1, 1});
  EXPECT_FALSE(M()->inEinemZyklus());
}

}  // namespace elementwerkzeuge_test

namespace elementwerkzeuge_test {

TEST_F(ElementFixture, SelektionUmReferenzwinkelDrehen) {
  auto* linie = new t2DLinie(&g->geschoss, {2, 1}, {3, 1}, {});
  Element2DEinfuegen(linie, false);
  KSelektion()->SelektiereElement(linie);
  ASSERT_NE(WerkzeugAktivieren([] { return new tkvKW_ObjekteWinkel(); }), nullptr);
  Klicken({1, 1});   // the centre
  Klicken({3, 1});   // the reference direction: east
  Klicken({1, 3});   // the target: north, a quarter turn
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_NEAR(linie->P1.x, 1.0f, 1e-4);
  EXPECT_NEAR(linie->P1.y, 2.0f, 1e-4);
  EXPECT_NEAR(linie->P2.y, 3.0f, 1e-4);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(linie->P2.x, 3.0f, 1e-4);
  EXPECT_NEAR(linie->P2.y, 1.0f, 1e-4);
  KSelektion()->KSelektionAufheben(false);
}

}  // namespace elementwerkzeuge_test
