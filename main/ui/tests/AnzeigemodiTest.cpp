// Display modes of the main window: the default set, the switches, the tool bits and the
// mode-bar buttons that show them.
#include <gtest/gtest.h>

#include "AnwendungSchliessen.h"
#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "Programmstart.h"
#include "Programmzustand.h"
#include "TestEinstellungen.h"

#include <string>

namespace {

struct AnzeigeFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_anzeige.ini");
  tKVPApplication* app = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    FrischeEinstellungen(ini);
    Arbeitsmodus = 0;
    ProjektArbeitsmodus = 0;
    Darstellungsoptionen2 = 0;
    SprachkennungVergessen();
  }
  void Starten() { app = new tKVPApplication(); }
  void TearDown() override {
    if (app) AnwendungSchliessen(app);
    EinstellungenBeenden(ini);
    SprachkennungVergessen();
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
  tStatusknopf* Knopf(uint16_t id) { return dynamic_cast<tStatusknopf*>(Main()->dieMLeiste->KnopfmitMeldung(id)); }
  bool Unten(uint16_t id) { return Knopf(id)->istGedrueckt(); }
};

TEST_F(AnzeigeFixture, DefaultSetGoesIntoTheWindowAndTheProjectAndTheButtonsShowIt) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->GlobalerModus, 0x138FFFu);
  EXPECT_EQ(Darstellungsoptionen1, 0x138FFFu);
  EXPECT_EQ(AnzeigeSchalter, 0x138FFFu);
  for (const tStatusKnopfEintrag& e : StatusKnoepfe) {
    if (!e.Knopf) continue;
    ASSERT_NE(Knopf(e.Knopf), nullptr) << e.Knopf;
    EXPECT_EQ(Unten(e.Knopf), (0x138FFFu & e.Bit) != 0) << e.Knopf;
    // Without a project no display button can be used.
    EXPECT_FALSE(Knopf(e.Knopf)->istAktiv()) << e.Knopf;
  }
  EXPECT_EQ(HoehentextID(17329), 17329);
}

TEST_F(AnzeigeFixture, AustrianLanguageAddsTheOpeningHeightBitsAndTexts) {
  WritePrivateProfileStringA("Diverses", "LCID", "3079", ini.c_str());
  Starten();
  EXPECT_EQ(Main()->GlobalerModus, 0x1C138FFFu);
  EXPECT_EQ(HoehentextID(17329), 17332);
  EXPECT_EQ(HoehentextID(17330), 17333);
  EXPECT_EQ(HoehentextID(4242), 4242);
}

TEST_F(AnzeigeFixture, AustrianProjectOptionAloneAddsTheBits) {
  Darstellungsoptionen2 = 1;
  EXPECT_EQ(GlobalerModusVorgabe(), 0x1C138FFFu);
  Darstellungsoptionen2 = 0;
  EXPECT_EQ(GlobalerModusVorgabe(), 0x138FFFu);
}

TEST_F(AnzeigeFixture, ToggleChangesWindowProjectAndItsButton) {
  Starten();
  Main()->ToggleGM(0x10);
  EXPECT_EQ(Main()->GlobalerModus & 0x10, 0u);
  EXPECT_EQ(Darstellungsoptionen1 & 0x10, 0u);
  EXPECT_EQ(AnzeigeSchalter & 0x10, 0u);
  EXPECT_EQ(Darstellungsmodus, Main()->GlobalerModus);
  EXPECT_FALSE(Unten(1803));
  Main()->ToggleGMX(0x10);
  EXPECT_NE(Main()->GlobalerModus & 0x10, 0u);
  EXPECT_TRUE(Unten(1803));
}

TEST_F(AnzeigeFixture, ArchitectBitMovesOnlyItsOwnAndTheLineWidthButton) {
  Starten();
  bool vorher[kStatusKnoepfe];
  for (int i = 0; i < kStatusKnoepfe; ++i)
    vorher[i] = StatusKnoepfe[i].Knopf ? Unten(StatusKnoepfe[i].Knopf) : false;
  Main()->AendereGlobalenModus(0x8, 0);  // so the line-width rule shows
  Main()->ToggleGM(0x2000);               // on
  EXPECT_TRUE(Unten(3549));
  EXPECT_TRUE(Knopf(4172)->istAktiv());
  Main()->ToggleGM(0x2000);  // off: line widths pressed, the button unusable
  EXPECT_FALSE(Unten(3549));
  EXPECT_TRUE(Unten(4172));
  EXPECT_FALSE(Knopf(4172)->istAktiv());
  EXPECT_EQ(Darstellungsoptionen2 & 0x1000, 0u);
  // On again with line widths shown: filled walls come with it.
  Main()->ToggleGM(0x2000);
  EXPECT_NE(Main()->GlobalerModus & 0x8, 0u);
  EXPECT_NE(Darstellungsoptionen1 & 0x8, 0u);
  for (int i = 0; i < kStatusKnoepfe; ++i) {
    if (StatusKnoepfe[i].Knopf && StatusKnoepfe[i].Bit != 0x8) {
      EXPECT_EQ(Unten(StatusKnoepfe[i].Knopf), vorher[i]) << StatusKnoepfe[i].Knopf;
    }
  }
}

TEST_F(AnzeigeFixture, ToolsSwitchOnTheBitTheyNeed) {
  struct Fall {
    uint8_t tool;
    uint32_t bit;
  };
  for (Fall f : {Fall{2, 0x80}, Fall{43, 0x80}, Fall{58, 0x80}, Fall{10, 0x20}, Fall{11, 0x10}, Fall{61, 0x10},
                 Fall{21, 0x4000}, Fall{33, 0x4000}, Fall{25, 0x4}, Fall{3, 0}, Fall{0, 0}})
    EXPECT_EQ(tKVPBasisFenster::BitFuerWerkzeug(f.tool), f.bit) << int(f.tool);

  Starten();
  Main()->AendereGlobalenModus(0x80 | 0x400 | 0x800, 0);
  Main()->EvtlGMToggeln(57);
  EXPECT_NE(Main()->GlobalerModus & 0x80, 0u);
  EXPECT_TRUE(Unten(1810));
  Main()->EvtlGMToggeln(57);  // already on: stays on
  EXPECT_NE(Main()->GlobalerModus & 0x80, 0u);

  // The roof tool leaves roof areas off while roof timber shows.
  Main()->AendereGlobalenModus(0x800, 1);
  HauptfensterGMEvtlToggeln(9);
  EXPECT_EQ(Main()->GlobalerModus & 0x400, 0u);
  Main()->AendereGlobalenModus(0x800, 0);
  HauptfensterGMEvtlToggeln(9);
  EXPECT_NE(Main()->GlobalerModus & 0x400, 0u);
}

TEST_F(AnzeigeFixture, RoofAreasSwitchOnOnlyWhenNoRoofShows) {
  Starten();
  Main()->AendereGlobalenModus(0x400 | 0x800, 0);
  Main()->AendereGlobalenModus(0x800, 1);
  DachflaechenEinschalten();
  EXPECT_EQ(Main()->GlobalerModus & 0x400, 0u);
  Main()->AendereGlobalenModus(0x800, 0);
  DachflaechenEinschalten();
  EXPECT_NE(Main()->GlobalerModus & 0x400, 0u);
  EXPECT_TRUE(Unten(1816));
}

TEST_F(AnzeigeFixture, ButtonsFollowProjectWindowModeAndTheWorkingModeMask) {
  Starten();
  Main()->ProjektGeoeffnet = true;
  Main()->StatusKnoepfeAktualisieren();
  EXPECT_TRUE(Knopf(1803)->istAktiv());
  EXPECT_TRUE(Knopf(1808)->istAktiv());
  EXPECT_TRUE(Knopf(1846)->istAktiv());
  EXPECT_TRUE(Main()->dieMLeiste->KnopfmitMeldung(1812)->istAktiv());

  // Room planning masks 3D objects: their button stays off with the project open.
  Arbeitsmodus = 1;
  Main()->StatusKnoepfeAktualisieren();
  EXPECT_FALSE(Knopf(1808)->istAktiv());
  EXPECT_TRUE(Knopf(1803)->istAktiv());

  // Design mode without a plan view: only grid, roofs and terrain stay usable.
  Arbeitsmodus = 0;
  ProjektArbeitsmodus = 1;
  Main()->StatusKnoepfeAktualisieren();
  EXPECT_TRUE(Knopf(1800)->istAktiv());
  EXPECT_TRUE(Knopf(1816)->istAktiv());
  EXPECT_FALSE(Knopf(1803)->istAktiv());
  EXPECT_FALSE(Knopf(1821)->istAktiv());
  EXPECT_FALSE(Main()->dieMLeiste->KnopfmitMeldung(1812)->istAktiv());
}

TEST_F(AnzeigeFixture, InDesignModeTheViewsStatesDecide) {
  Starten();
  Main()->ProjektGeoeffnet = true;
  ProjektArbeitsmodus = 1;
  auto* view = dynamic_cast<tkvFenstermitParasiten*>(Main()->NeueView(2));
  ASSERT_NE(view, nullptr);
  view->Displaymodus = 0;  // the plan
  Main()->StatusKnoepfeAktualisieren();
  EXPECT_TRUE(Knopf(1803)->istAktiv());
  EXPECT_FALSE(Knopf(1821)->istAktiv());
  EXPECT_FALSE(Main()->dieMLeiste->KnopfmitMeldung(1845)->istAktiv());
  view->Displaymodus = 2;  // a walk-through
  Main()->StatusKnoepfeAktualisieren();
  EXPECT_FALSE(Knopf(1803)->istAktiv());
  EXPECT_TRUE(Knopf(1821)->istAktiv());
  EXPECT_TRUE(Main()->dieMLeiste->KnopfmitMeldung(1845)->istAktiv());
  ProjektArbeitsmodus = 0;
}

TEST_F(AnzeigeFixture, UpdateAndSetReplaceBitsAndRefreshTheButtons) {
  Starten();
  Main()->UpdateGM(0, 0x2);
  EXPECT_EQ(Main()->GlobalerModus & 0x2, 0u);
  EXPECT_FALSE(Unten(1800));
  EXPECT_NE(Darstellungsoptionen1 & 0x2, 0u);  // the project's set is not touched
  Main()->SetzeGM(0x4000);
  EXPECT_EQ(Main()->GlobalerModus, 0x4000u);
  EXPECT_TRUE(Unten(1821));
  EXPECT_FALSE(Unten(1803));
}

TEST_F(AnzeigeFixture, ModelRequestsGoThroughTheMainWindow) {
  Starten();
  ASSERT_NE(HauptfensterDienste(), nullptr);
  DarstellungsbitUmschalten(4);  // bit number 4: dimensions
  EXPECT_EQ(Main()->GlobalerModus & 0x10, 0u);
  EXPECT_FALSE(Unten(1803));
  Main()->ProjektGeoeffnet = true;
  ArbeitsmodusUmschalten(1);
  EXPECT_EQ(Arbeitsmodus, 1);
  EXPECT_EQ(AnzeigeSchalter & 0x40, 0u);  // room planning hides 3D objects
  EXPECT_FALSE(Knopf(1808)->istAktiv());
  ArbeitsmodusUmschalten(0);
  EXPECT_NE(AnzeigeSchalter & 0x40, 0u);
  EXPECT_TRUE(Knopf(1808)->istAktiv());
  AnwendungSchliessen(app);
  app = nullptr;
  EXPECT_EQ(HauptfensterDienste(), nullptr);
}

TEST_F(AnzeigeFixture, ThreeDSettingsGiveBufferScaleAndColourDepth) {
  struct Fall {
    const char* stufe;
    const char* trueColor;
    int skalierung, farbtiefe;
  };
  for (Fall f : {Fall{"0", "0", 1, 2}, Fall{"1", "1", 2, 4}, Fall{"5", "0", 4, 2}, Fall{"-1", "1", 1, 4}}) {
    WritePrivateProfileStringA("3D", "Skalierungsfaktor", f.stufe, ini.c_str());
    WritePrivateProfileStringA("3D", "True Color", f.trueColor, ini.c_str());
    Ansichtseinstellungen3D();
    EXPECT_EQ(PufferSkalierung(), f.skalierung) << f.stufe;
    EXPECT_EQ(PufferFarbtiefe(), f.farbtiefe) << f.trueColor;
  }
  WritePrivateProfileStringA("3D", nullptr, nullptr, ini.c_str());
  Ansichtseinstellungen3D();
}

TEST_F(AnzeigeFixture, DormerWallDisplayIsStored) {
  Starten();
  Main()->ToggleGST(2);
  EXPECT_EQ(GaubenwandAnzeigeKModus(), 2);
  char buf[16];
  GetPrivateProfileStringA("GaubenwaendeKModus", "Anzeige", "", buf, sizeof buf, ini.c_str());
  EXPECT_STREQ(buf, "2");
}

}  // namespace
