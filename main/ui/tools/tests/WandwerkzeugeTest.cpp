// The wall tools in a shown plan: the chain confirmed in its dialog, several walls click by
// click, single walls, the reference tools, and walls the model refuses.
#include "Bandwurm.h"
#include "Raum.h"
#include "Verschneider.h"
#include "VirtuelleWaende.h"
#include "Wandwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace wandwerkzeuge_test {

using werkzeugtest::WerkzeugFixture;

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

constexpr const char* kNichtVerlegbar = "nicht in der Lage, die angegebene Wand zu verlegen";
const tV2 kRechteck[5] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};

struct WandFixture : WerkzeugFixture {
  void RechteckKlicken() {
    for (const tV2& p : kRechteck) Klicken(p);
  }
  // The storey holds the rectangle's four walls, joined into one 4.76 x 3.76 room.
  void RechteckPruefen() {
    tkvMauerliste& l = *g->liste;
    ASSERT_EQ(l.Count, 4);
    for (int32_t i = 0; i < 4; ++i) {
      const tkvUrmauer* m = l.Mauer(i);
      EXPECT_FLOAT_EQ(m->dieMProps.Dicke, 0.24f);
      EXPECT_FLOAT_EQ(m->derAnfangspunkt.x, kRechteck[i].x);
      EXPECT_FLOAT_EQ(m->derAnfangspunkt.y, kRechteck[i].y);
      EXPECT_FLOAT_EQ(m->derEndpunkt.x, kRechteck[i + 1].x);
      EXPECT_FLOAT_EQ(m->derEndpunkt.y, kRechteck[i + 1].y);
    }
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_NEAR(l.dieWohnung->Raum(1)->Flaeche(), 17.8976, 1e-3);
  }
};

// The chain: five clicks, Escape hands the chain to the tool, OK in the chain dialog builds its
// walls in one undo step.
TEST_F(WandFixture, BandwurmMitOKErgibtVierWaendeUndEinenRaumInEinemSchritt) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  MitNumerikleiste();
  auto* w = dynamic_cast<tkvKW_Wand_Bandwurm*>(Modus(OV_INPUTMODE_Wand, 7));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->NumDialog(), nullptr);
  RechteckKlicken();
  EXPECT_EQ(g->liste->Count, 0) << "the chain builds nothing while it is drawn";
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_NE(w->derBandwurm, nullptr);
  EXPECT_EQ(w->derBandwurm->Count(), 4);
  EXPECT_EQ(w->Schritt, 1);
  EXPECT_EQ(w->NumDialog()->Bandwurm(), w->derBandwurm);

  w->NumDialog()->OK();
  EXPECT_EQ(w->derBandwurm, nullptr);
  EXPECT_EQ(w->Schritt, 0);
  RechteckPruefen();
  EXPECT_EQ(Meldungen(kNichtVerlegbar), 0);

  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(g->liste->Count, 0);
  EXPECT_EQ(g->liste->AnzahlRaeume(), 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  RechteckPruefen();
}

// Cancel in the chain dialog, or Escape with at most one wall, discards the chain.
TEST_F(WandFixture, BandwurmAbbrechenVerwirftDieKette) {
  MitNumerikleiste();
  auto* w = dynamic_cast<tkvKW_Wand_Bandwurm*>(Modus(OV_INPUTMODE_Wand, 7));
  ASSERT_NE(w, nullptr);
  for (const tV2& p : {tV2{0, 0}, tV2{3, 0}, tV2{3, 3}}) Klicken(p);
  M()->Escape();
  ASSERT_NE(w->derBandwurm, nullptr);
  w->NumDialog()->Abbrechen();
  EXPECT_EQ(w->derBandwurm, nullptr);
  EXPECT_EQ(w->Schritt, 0);
  EXPECT_EQ(g->liste->Count, 0);

  Klicken({0, 0});
  Klicken({3, 0});
  ASSERT_TRUE(M()->inEinemZyklus());
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(w->derBandwurm, nullptr) << "one wall: Escape aborts";
  EXPECT_EQ(g->liste->Count, 0);
}

// Without a numeric bar the chain has no dialog to go to: the cycle discards it.
TEST_F(WandFixture, BandwurmOhneDialogWirdVerworfen) {
  auto* w = dynamic_cast<tkvKW_Wand_Bandwurm*>(Modus(OV_INPUTMODE_Wand, 7));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NumDialog(), nullptr);
  RechteckKlicken();
  M()->Escape();
  EXPECT_EQ(w->derBandwurm, nullptr);
  EXPECT_EQ(g->liste->Count, 0);
}

// A chain point behind the start of the last wall cannot be joined when the walls are aligned
// on a face: it beeps and the chain keeps its walls.
TEST_F(WandFixture, BandwurmpunktHinterDerLetztenWandWirdAbgelehnt) {
  MitNumerikleiste();
  Modus(OV_INPUTMODE_Wand, 7);
  Klicken({0, 0});
  Klicken({4, 0});
  Klicken({4, 3});
  WandAusrichtungStart = WandAusrichtungEnde = 0;
  const int32_t piepse = Fehlerpiepse();
  // The last wall runs up x = 4; the next starts at its left face's end (3.88, 3).
  // The new axis runs parallel to the last one: no crossing.
  Klicken({3.88f, 8});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  // The new axis crosses the last one's line behind its start.
  Klicken({3.9f, -20});
  EXPECT_EQ(Fehlerpiepse(), piepse + 2);
  M()->Escape();
  EXPECT_EQ(g->liste->Count, 0);
}

// Several walls: every click adds a wall with its own undo step.
TEST_F(WandFixture, MehrereWaendeEinSchrittJeWand) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  Modus(OV_INPUTMODE_Wand, 0);
  RechteckKlicken();
  EXPECT_TRUE(M()->inEinemZyklus());
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  RechteckPruefen();
  for (int32_t n = 3; n >= 0; --n) {
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(g->liste->Count, n);
  }
  ASSERT_TRUE(RedoAusfuehren(4));
  RechteckPruefen();
}

// A single wall ends its cycle at the second click; Shift keeps it going; the same point twice
// builds nothing and says nothing.
TEST_F(WandFixture, EinzelneWand) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  Modus(OV_INPUTMODE_Wand, 1);
  Klicken({1, 1});
  Klicken({1, 1});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(g->liste->Count, 0);
  EXPECT_TRUE(protokoll.Zeilen().empty());

  Klicken({0, 0});
  Bewegen({4, 0});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Pos({4, 0}));
  SendMessageA(Client(), WM_LBUTTONUP, 0, Pos({4, 0}));
  EXPECT_TRUE(M()->inEinemZyklus());
  EXPECT_EQ(g->liste->Count, 1);
  Klicken({4, 3});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(g->liste->Count, 2);
}

// Virtual walls: the plain cycle builds a virtual wall, and the tool offers no numeric input.
TEST_F(WandFixture, VirtuelleWand) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  tkvWerkzeug* w = Modus(OV_INPUTMODE_VirtuelleWand, 1);
  uint8_t detail = 1;
  EXPECT_FALSE(w->NumerischeEingabeMoeglich(detail));
  EXPECT_TRUE(Modus(OV_INPUTMODE_Wand, 1)->NumerischeEingabeMoeglich(detail));
  Modus(OV_INPUTMODE_VirtuelleWand, 1);
  Klicken({0, 0});
  Klicken({3, 0});
  ASSERT_NE(g->liste->dieVirtuellenWaende, nullptr);
  EXPECT_EQ(g->liste->dieVirtuellenWaende->Count, 1);
  EXPECT_EQ(g->liste->Count, 0);
}

// The reference tools need a caught reference line: without one a click beeps and no cycle
// starts; on a wall face the perpendicular wall runs away from the face.
TEST_F(WandFixture, SenkrechteWandBrauchtEineReferenzlinie) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 0, 6, 0)));
  auto* w = dynamic_cast<tkvKW_Wand_Senkrecht*>(Modus(OV_INPUTMODE_Wand, 2));
  ASSERT_NE(w, nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({3, 5});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_FALSE(M()->inEinemZyklus());

  // The upper face of the wall lies at y = 0.12.
  Bewegen({3, 0.125f});
  ASSERT_EQ(w->ReferenzGefangen, 1);
  Klicken({3, 0.125f});
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_NEAR(std::fabs(w->ReferenzRichtung.x), 1.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(w->MessRichtung.y), 1.0f, 1e-5f);
  M()->Escape();
}

}  // namespace wandwerkzeuge_test
