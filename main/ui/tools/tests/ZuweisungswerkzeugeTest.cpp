// Room colouring and component type assignment through clicks in the plan: each click gives the
// element under it the settings; the pick table and the menu settings come back when the cycle
// ends, whether by OK or by Escape.
#include <cstring>

#include "Basispolygon.h"
#include "Einstellungsgruppen.h"
#include "Elemente2D.h"
#include "Mauerliste.h"
#include "Pickliste.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "WerkzeugTestRahmen.h"
#include "Zuweisungswerkzeuge.h"

namespace zuweisungswerkzeuge_test {

struct Zuweisen : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    Elemente2DBlockAnmelden();
    RaumKolWerte() = {};
    BauteilTypWerte() = {};
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    Elemente2DFreigeben(&g->geschoss);
    WerkzeugFixture::TearDown();
  }
};

TEST_F(Zuweisen, RaumfarbeJeKlick) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  RaumKolWerte().Fuellfarbe[0] = 0.5f;
  RaumKolWerte().Fuellfarbe[2] = 0.0f;
  RaumKolWerte().Transparenz = 40;
  RaumKolWerte().AuchBtTypenZuweisen = true;
  RaumKolWerte().Raumtyp = "Bad";
  ASSERT_TRUE(RaumKolZuweisenStarten(M()));
  ASSERT_NE(dynamic_cast<tkvKW_RaumKolZuweisen*>(AktuellesWerkzeug()), nullptr);
  ASSERT_TRUE(M()->inEinemZyklus());
  bool imLoch = false;
  tkvRaum* raum = RaumAnStelle(*g->liste->dieWohnung, {2.5f, 2}, imLoch);
  ASSERT_TRUE(raum && raum->derPersRaum);
  const tPersRaumDaten& d = RaumDaten(*raum->derPersRaum);
  // Outside every room nothing changes, but the click counts.
  Klicken({-3, -3});
  EXPECT_TRUE(M()->inEinemZyklus());
  EXPECT_FLOAT_EQ(d.dieFuellfarbe[0], 1.0f);
  Klicken({2.5f, 2});
  EXPECT_FLOAT_EQ(d.dieFuellfarbe[0], 0.5f);
  EXPECT_FLOAT_EQ(d.dieFuellfarbe[2], 0.0f);
  EXPECT_EQ(d.dieTransparenz, 40);
  EXPECT_EQ(d.derRaumtyp, "Bad");
  // Escape aborts the cycle; the colour stays.
  Taste(VK_ESCAPE);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_FLOAT_EQ(d.dieFuellfarbe[0], 0.5f);
}

TEST_F(Zuweisen, BauteiltypMitUndoUndGesperrtemPicken) {
  const tV2 e[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  auto* q = new t2DPoly(&g->geschoss, Element2DPoly, tSimples2DPolygon::CreateAusPunkten(e, 3, 0, 1),
                        tElement2DEigenschaften{});
  Element2DEinfuegen(q, false);
  uint8_t vorher[61];
  std::memcpy(vorher, PickFilter, sizeof vorher);
  PickFilter[2] = PickFilter[55] = 1;
  std::memcpy(vorher, PickFilter, sizeof vorher);
  Extras().SelektionMitMenue = false;
  Extras().SelektionMitMenueImmer = false;
  BauteilTypWerte().Bauteiltyp = 3;
  for (const bool mitOK : {true, false}) {
    SCOPED_TRACE(mitOK);
    ASSERT_TRUE(BauteilTypZuweisenStarten(M()));
    EXPECT_EQ(PickFilter[2], 0);
    EXPECT_EQ(PickFilter[55], 0);
    EXPECT_TRUE(Extras().SelektionMitMenue && Extras().SelektionMitMenueImmer);
    if (mitOK) {
      Klicken({0, 1});   // on the polygon's edge
      EXPECT_EQ(q->derBauteiltyp, 3);
      auto* zyklus = dynamic_cast<tZuweisungZH*>(M()->derZyklushandler);
      ASSERT_NE(zyklus, nullptr);
      zyklus->DialogEnd(true);
    } else {
      Taste(VK_ESCAPE);
    }
    EXPECT_FALSE(M()->inEinemZyklus());
    M()->BeendeZyklus(true, false, false);   // the manager frees the ended handler
    EXPECT_EQ(std::memcmp(vorher, PickFilter, sizeof vorher), 0);
    EXPECT_FALSE(Extras().SelektionMitMenue || Extras().SelektionMitMenueImmer);
  }
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(q->derBauteiltyp, 0);
}

TEST_F(Zuweisen, OhneZyklusPiept) {
  WerkzeugAktivieren([] { return new tkvKW_RaumKolZuweisen(); });
  const int32_t piepse = Fehlerpiepse();
  Klicken({1, 1});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
}

}  // namespace zuweisungswerkzeuge_test
