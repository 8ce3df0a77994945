// The exterior views' cache: one view per visibility info whatever the kind, two scene sets by
// display mode, and storey changes tearing down only the views that show the storey.
#include <gtest/gtest.h>

#include "Aussenansichten.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Numerierobjekt.h"
#include "Projekt.h"

namespace {

struct AussenansichtenFixture : ::testing::Test {
  tkvEinGeschoss* unten = nullptr;
  tkvEinGeschoss* oben = nullptr;
  tGWGRListe nurUnten, nurOben;
  void SetUp() override {
    MeldungenUnterdruecken();
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* g = GebaeudeNr(0);
    unten = static_cast<tkvEinGeschoss*>(g->dieGeschosse.At(0));
    oben = g->NeuesGeschossOberhalb(unten);
    ASSERT_NE(oben, nullptr);
    nurUnten.Insert(unten);
    nurOben.Insert(oben);
    AussenAnsichtenStarten();
  }
  void TearDown() override {
    AussenAnsichtenBeenden();
    nurUnten.DeleteAll();
    nurOben.DeleteAll();
    ProjektSchliessenOhneFrage();
    MeldungenZulassen();
  }
  VisInfo Sicht(tGWGRListe* geschosse, int32_t art) {
    VisInfo v;
    v.Art = art;
    v.Geschosse = geschosse;
    v.aktG = static_cast<tkvEinGeschoss*>(geschosse->At(0));
    return v;
  }
};

TEST_F(AussenansichtenFixture, ViewsDifferingOnlyInKindShareOneScene) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AussenAnsichtHolen(Sicht(&nurUnten, 2)), a);
  EXPECT_NE(AussenAnsichtHolen(Sicht(&nurOben, 1)), a);
  EXPECT_EQ(AlleAussenAnsichten()->Count, 2);
  // The cached key is the view's own copy: the caller's list may change afterwards.
  EXPECT_TRUE(a->ZeigtGeschoss(unten));
  EXPECT_FALSE(a->ZeigtGeschoss(oben));
  // Display mode 1 uses the first set, every other mode the second.
  EXPECT_NE(&a->Satz(1), &a->Satz(3));
  EXPECT_EQ(&a->Satz(3), &a->Satz(129));
  ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
  EXPECT_TRUE(a->Satz(3).Gebaut);
  EXPECT_FALSE(a->Satz(1).Gebaut);
}

TEST_F(AussenansichtenFixture, TearingDownAStoreyKeepsTheViewsThatDoNotShowIt) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  tovpAussenAnsicht* b = AussenAnsichtHolen(Sicht(&nurOben, 1));
  a->SicheresROOMLHandle(3);
  b->SicheresROOMLHandle(3);
  AussenAnsichtenGeschossNiederreissen(oben);
  EXPECT_TRUE(a->Satz(3).Gebaut) << "the view of the lower storey keeps its scene";
  EXPECT_FALSE(b->Satz(3).Gebaut);
  // No one uses the upper view any more: it goes; the lower one stays.
  AlleAussenAnsichten()->SichtbarkeitUeberpruefen(Sicht(&nurOben, 4), false);
  EXPECT_EQ(AlleAussenAnsichten()->Count, 1);
  EXPECT_EQ(AlleAussenAnsichten()->At(0), a);
  AussenAnsichtenLeeren();
  EXPECT_EQ(AlleAussenAnsichten()->Count, 0);
}

TEST_F(AussenansichtenFixture, AChangedOrDeletedStoreyTearsDownTheScenesThatShowIt) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  tovpAussenAnsicht* b = AussenAnsichtHolen(Sicht(&nurOben, 1));
  a->SicheresROOMLHandle(3);
  b->SicheresROOMLHandle(1);
  // The storey frees its instances when it changes: a scene holding them must not be drawn.
  ++unten->AnzahlAenderungen;
  b->VeralteteSzeneNiederreissen();
  EXPECT_TRUE(b->Satz(1).Gebaut);
  a->VeralteteSzeneNiederreissen();
  EXPECT_FALSE(a->Satz(3).Gebaut);
  ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
  a->VeralteteSzeneNiederreissen();
  EXPECT_TRUE(a->Satz(3).Gebaut) << "rebuilt at the storey's new count";
  // A storey going away takes the scenes showing it along.
  delete oben;
  oben = nullptr;
  EXPECT_FALSE(b->Satz(1).Gebaut);
  EXPECT_TRUE(a->Satz(3).Gebaut);
}

}  // namespace
