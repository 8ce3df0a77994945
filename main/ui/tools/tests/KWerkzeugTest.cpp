// The tool base: dialog descriptors, clicks refused while only typed values count, the working
// point after a step (Ctrl keeps the snap direction, a locked step and a clipped foil leave it),
// the step reactions of the dialog's buttons and the right click.
#include <cmath>

#include "Planansicht.h"
#include "Wandwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace kwerkzeug_test {

using werkzeugtest::WerkzeugFixture;

struct tOhneTyp : tkvKWerkzeug {};

TEST(NumDlgDeskriptor, TypNullIstLeerMitDialogID) {
  tOhneTyp w;
  tNumDlgDaten d;
  d.DialogID = 7;
  w.NumDlgDaten(d);
  EXPECT_EQ(d.DialogID, 0);
  EXPECT_EQ(d.HilfeID, 0);
  EXPECT_EQ(d.TitelID, 0);
  EXPECT_EQ(d.BildID, 0);
  EXPECT_EQ(d.SchrittAnzahl, 0);
  EXPECT_EQ(d.INIAbschnittID, 25408);
  EXPECT_FALSE(d.BeiOK || d.BeiAbbruch || d.BeiNeueStrecke);
  // A tool without a dialog template gets no dialog.
  EXPECT_EQ(StandardNumDialogFabrik()(d), nullptr);
}

TEST(NumDlgDeskriptor, ZeilenDerWandwerkzeuge) {
  struct Zeile {
    int32_t typ, vorlage, hilfe, hinweis, bild, punkte;
  };
  const Zeile zeilen[] = {{16, 4353, 15873, 12306, 770, 2}, {17, 4352, 15872, 12305, 768, 2},
                          {18, 4370, 15896, 12312, 0, 2},   {19, 4354, 15874, 12307, 772, 4},
                          {20, 4354, 15874, 12308, 774, 4}, {21, 4355, 15875, 12309, 776, 4},
                          {22, 4356, 15876, 12310, 778, 4}};
  for (const Zeile& z : zeilen) {
    const tNumDlgDaten d = NumDlgTabelle(z.typ);
    EXPECT_EQ(d.DialogID, z.vorlage) << z.typ;
    EXPECT_EQ(d.HilfeID, z.hilfe) << z.typ;
    EXPECT_EQ(d.TitelID, z.hinweis) << z.typ;
    EXPECT_EQ(d.BildID, z.bild) << z.typ;
    EXPECT_EQ(d.SchrittAnzahl, z.punkte) << z.typ;
  }
  // The several-walls tool binds OK and new segment to itself; the dialog id follows the type.
  tkvKW_Wand_Mehrere mehrere;
  tNumDlgDaten d;
  mehrere.NumDlgDaten(d);
  EXPECT_EQ(d.INIAbschnittID, 25408 + 17);
  EXPECT_TRUE(d.BeiOK && d.BeiNeueStrecke);
  EXPECT_FALSE(d.BeiAbbruch);
  // The numerically parallel tool shows no dialog at all.
  tkvKW_Wand_ParallelNumerisch parallel;
  parallel.NumDlgDaten(d);
  EXPECT_EQ(d.DialogID, 0);
  EXPECT_EQ(d.INIAbschnittID, 0);
}

struct BasisFixture : WerkzeugFixture {
  tkvKW_Wand_Einzeln* Einzeln() { return dynamic_cast<tkvKW_Wand_Einzeln*>(Modus(OV_INPUTMODE_Wand, 1)); }
  void StrgKlicken(const tV2& p) {
    Bewegen(p);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, Pos(p));
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(p));
  }
};

// Numeric input on and the dialog not taking the mouse: a click beeps and ends no step.
TEST_F(BasisFixture, KlickOhneMauseingabePieptUndAendertNichts) {
  MitNumerikleiste();
  tkvKW_Wand_Einzeln* w = Einzeln();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->NumDialog(), nullptr);
  ASSERT_TRUE(NumerikEinAus(true));
  WerkzeugZustand().MausTrotzNumerik = false;
  ASSERT_FALSE(MausEingabeErlaubt());
  const int32_t piepse = Fehlerpiepse();
  Klicken({1, 1});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(w->Schritt, 0);
}

// Typed points reach the tool: a typed start point, confirmed in its field, starts the cycle
// there; OK in the dialog ends the wall at the typed end point.
TEST_F(BasisFixture, GetippteePunkteBeendenDieSchritte) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  MitNumerikleiste();
  tkvKW_Wand_Einzeln* w = Einzeln();
  ASSERT_TRUE(NumerikEinAus(true));
  tNumDialog* d = w->NumDialog();
  ASSERT_EQ(d->Art(0), tNumSchrittArt::XY);
  ASSERT_EQ(d->SteuerID(1), 25616);
  d->XYEingeben(0, {1, 2});
  EXPECT_FLOAT_EQ(w->Fangpunkt.x, 1);
  EXPECT_FLOAT_EQ(w->Fangpunkt.y, 2);
  ASSERT_TRUE(d->SchrittAbschliessen(0));
  ASSERT_TRUE(M()->inEinemZyklus());
  w->SchrittNr(1);
  d->XYEingeben(1, {4, 2});
  EXPECT_FALSE(d->SchrittAbschliessen(0)) << "only the current step ends";
  ASSERT_TRUE(d->SchrittAbschliessen(1));
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(g->liste->Count, 1);
  EXPECT_FLOAT_EQ(g->liste->Mauer(0)->derEndpunkt.x, 4);
}

// A tool whose snap always brings the direction (0, 1).
struct tRichtungsWerkzeug : tkvKWerkzeug {
  bool faXXXX(tMBManager*, const tV2& p, float, tV2& gefangen) override {
    gefangen = p;
    FangRichtung = {0, 1};
    FangRichtungGueltig = 1;
    return true;
  }
};

// The working point follows a step; a click with Ctrl held keeps the snap direction with it,
// a click without Ctrl and Return never do.
TEST_F(BasisFixture, StrgKlickBehaeltDieFangrichtung) {
  AktuellesWerkzeugSetzen(new tRichtungsWerkzeug);
  tkvWerkzeug* w = AktuellesWerkzeug();
  StrgZustandVorgeben(1);
  StrgKlicken({3, 1});
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, 3);
  EXPECT_FLOAT_EQ(Arbeitspunkt().Winkel, 1.5707964f);
  w->ReturnWurdeGedrueckt(M(), false, true, 0, 0, 0);   // Return with Ctrl held
  EXPECT_EQ(Arbeitspunkt().Winkel, 0.0f);
  StrgZustandVorgeben(0);
  Klicken({2, 1});
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, 2);
  EXPECT_EQ(Arbeitspunkt().Winkel, 0.0f);
}

// After a foil was clipped the next step end leaves the working point; the one after moves it.
TEST_F(BasisFixture, NachFolienclippenBleibtDerArbeitspunkt) {
  Einzeln();
  Arbeitspunkt().Ursprung = {-0.5f, -0.5f};
  FolieGeclippt = true;
  Klicken({1, 1});
  EXPECT_FALSE(FolieGeclippt);
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, -0.5f);
  Klicken({2, 1});
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, 2);
}

// A step whose values are all locked (and that is not the last point step) leaves the working
// point where it was.
TEST_F(BasisFixture, FixierterSchrittBewegtDenArbeitspunktNicht) {
  MitNumerikleiste();
  tkvKW_Wand_Einzeln* w = Einzeln();
  ASSERT_TRUE(NumerikEinAus(true));
  WerkzeugZustand().MausTrotzNumerik = true;
  WerkzeugZustand().MausUmschaltungErlaubt = true;
  ASSERT_TRUE(MausEingabeErlaubt());
  ASSERT_EQ(w->HoechsterNumSchritt, 1);
  w->NumDialog()->Feststellen(0, true, true);
  EXPECT_TRUE(w->SchrittTotalFixiert(0));
  w->NumDialog()->Feststellen(1, true, true);
  EXPECT_FALSE(w->SchrittTotalFixiert(1)) << "the last point step";
  Arbeitspunkt().Ursprung = {-0.5f, -0.5f};
  Klicken({1, 1});
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, -0.5f);
  M()->Escape();
}

// The right click posts the Escape command to the main window.
TEST_F(BasisFixture, RechtsklickSchicktEscape) {
  static HWND ziel = nullptr;
  ziel = frame->WindowHandle;
  HauptfensterQuelleSetzen([]() { return ziel; });
  tkvKW_Wand_Einzeln* w = Einzeln();
  MSG msg;
  while (PeekMessageA(&msg, ziel, kCMEscape, kCMEscape, PM_REMOVE)) {
  }
  TMessage m{};
  w->RButtonDown(M(), m);
  EXPECT_TRUE(PeekMessageA(&msg, ziel, kCMEscape, kCMEscape, PM_REMOVE));
  HauptfensterQuelleSetzen(nullptr);
}

}  // namespace kwerkzeug_test
