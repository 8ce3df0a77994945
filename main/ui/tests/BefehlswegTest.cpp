// How commands reach the main window's handlers: every id of the table, the numbered blocks,
// the shortcut lock, the help mode and the ids that no handler takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Befehle.h"
#include "Hauptfenster.h"
#include "Hilfe.h"
#include "Kameras.h"
#include "Programmrahmen.h"
#include "KonstMBManager.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Werkzeug.h"
#include "Windowshilfen.h"

namespace {

struct Spur {
  std::string Name;
  uint16_t Id;
  int32_t Argument;
  uint16_t Code;
};

std::string gGewaehlt;
int gWahlen = 0;
std::string Gewaehlt(HWND, bool, const char*) {
  ++gWahlen;
  return gGewaehlt;
}

struct BefehlswegFixture : tProgrammFixture {
  std::string ordner = TempDatei("orvanplus_befehlsweg\\");
  std::vector<Spur> spuren;
  bool ausfuehren = false;
  BefehlswegFixture() : tProgrammFixture("orvanplus_befehlsweg.ini") {}
  void SetUp() override {
    Beginnen();
    CreateDirectoryA(ordner.c_str(), nullptr);
    Wiederherstellungsdatei() = ordner + "OrvanBAK.ovpu";
    tKVPBasisFenster::ProjektdateiWahlSetzen(&Gewaehlt);
    gWahlen = 0;
    app = new tKVPApplication();
    BefehlsspurSetzen([this](const char* name, uint16_t id, int32_t arg, uint16_t code) {
      spuren.push_back({name, id, arg, code});
      return ausfuehren;
    });
  }
  void TearDown() override {
    BefehlsspurSetzen(nullptr);
    if (app) AnwendungSchliessen(app);
    app = nullptr;
    tKVPBasisFenster::ProjektdateiWahlSetzen(nullptr);
    for (const char* n : {"Haus.ovpu", "Haus.bak", "OrvanBAK.ovpu"}) DeleteFileA((ordner + n).c_str());
    Wiederherstellungsdatei().clear();
    RemoveDirectoryA(ordner.c_str());
    Beenden();
  }
};

TEST_F(BefehlswegFixture, EveryTableIdReachesItsNamedHandlerFromMenuAndAccelerator) {
  ASSERT_NE(Main(), nullptr);
  size_t anzahl = 0;
  const tBefehlseintrag* tabelle = BefehlsTabelle(anzahl);
  ASSERT_GT(anzahl, 400u);
  for (bool mitProjekt : {false, true}) {
    if (mitProjekt) {
      ausfuehren = true;
      Befehl(801);
      ausfuehren = false;
      ASSERT_NE(AktuellesProjekt(), nullptr);
    }
    for (uint16_t code : {0, 1}) {
      for (size_t i = 0; i < anzahl; ++i) {
        const tBefehlseintrag& e = tabelle[i];
        spuren.clear();
        Befehl(e.Id, code);
        ASSERT_EQ(spuren.size(), 1u) << e.Id;
        EXPECT_EQ(spuren[0].Name, e.Name) << e.Id;
        EXPECT_EQ(spuren[0].Id, e.Id);
        EXPECT_EQ(spuren[0].Code, code) << "the notify code reaches the handler unchanged";
        if (i > 0) {
          EXPECT_LT(tabelle[i - 1].Id, e.Id) << "one handler per id, in order";
        }
      }
    }
  }
}

TEST_F(BefehlswegFixture, NumberedBlocksPassTheirIndex) {
  ASSERT_NE(Main(), nullptr);
  struct Fall {
    uint16_t Id;
    const char* Name;
    int32_t Index;
  };
  for (const Fall& f : {Fall{817, "CMDateiNr", 1}, Fall{824, "CMDateiNr", 8}, Fall{849, "cmExportNr", 0},
                        Fall{880, "cmExportNr", 31}, Fall{881, "cmExport3DNr", 0}, Fall{912, "cmExport3DNr", 31},
                        Fall{1072, "tGlobaleKamerasImpl.WMCommand", 1072}, Fall{1119, "tGlobaleKamerasImpl.WMCommand", 1119},
                        Fall{1152, "FertigRaumVorlageWaehlen", 0}, Fall{1167, "FertigRaumVorlageWaehlen", 15},
                        Fall{2161, "cmGeschossNR", 0}, Fall{2191, "cmGeschossNR", 30}, Fall{2229, "cmGebaeudeNR", 0},
                        Fall{2260, "cmGebaeudeNR", 31}, Fall{2268, "cmEinheitNR", 0}, Fall{2299, "cmEinheitNR", 31},
                        Fall{2514, "cmRauminfoNr", 0}, Fall{2545, "cmRauminfoNr", 31}, Fall{2643, "kvConWMCommand", 2643},
                        Fall{2848, "kvConWMCommand", 2848}, Fall{3171, "cmVarianteNr", 0}, Fall{3202, "cmVarianteNr", 31},
                        Fall{3252, "cmIconChangeNr", 0}, Fall{3254, "cmIconChangeNr", 2}}) {
    for (uint16_t code : {0, 1}) {
      spuren.clear();
      Befehl(f.Id, code);
      ASSERT_EQ(spuren.size(), 1u) << f.Id;
      EXPECT_EQ(spuren[0].Name, f.Name) << f.Id;
      EXPECT_EQ(spuren[0].Argument, f.Index) << f.Id;
    }
  }
  // Next to the blocks, and above the table's ids, nothing is taken.
  for (uint16_t id : {816, 2546, 2849, 8192, 9000, 40000}) {
    spuren.clear();
    Befehl(id);
    EXPECT_TRUE(spuren.empty()) << id;
  }
}

TEST_F(BefehlswegFixture, ShortcutLockDropsTheAcceleratorNotTheMenuItem) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  Befehl(801);
  const std::string haus = ordner + "Haus.ovpu";
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(haus.c_str()));
  AktuellesProjekt()->ProjektGeaendert();
  EXPECT_TRUE(Main()->ShortCutsSperren(true));
  spuren.clear();
  Befehl(803, 1);
  EXPECT_TRUE(spuren.empty());
  EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet()) << "Ctrl+S saved nothing";
  Befehl(803, 0);
  ASSERT_EQ(spuren.size(), 1u);
  EXPECT_FALSE(AktuellesProjekt()->ProjektBearbeitet()) << "the menu's Save saved";
  EXPECT_FALSE(Main()->ShortCutsSperren(false));
  AktuellesProjekt()->ProjektGeaendert();
  Befehl(803, 1);
  EXPECT_FALSE(AktuellesProjekt()->ProjektBearbeitet()) << "unlocked, Ctrl+S saves";
}

// The help calls of the help mode, recorded.
std::vector<ULONG_PTR> gHilfethemen;
int32_t gMakroMitHilfe = 0;
intptr_t HilfeAufgerufen(HWND, const char*, UINT, ULONG_PTR daten) {
  gHilfethemen.push_back(daten);
  return 1;
}
int32_t MakroHilfe(int32_t id) { return id == gMakroMitHilfe; }

TEST_F(BefehlswegFixture, HelpModeShowsHelpInsteadOfRunningTheCommand) {
  ASSERT_NE(Main(), nullptr);
  static tHilfeAnbindung anbindung;
  anbindung.coWinHelp = &HilfeAufgerufen;
  anbindung.kvConWMHelp = &MakroHilfe;
  HilfeAnbindungSetzen(&anbindung);
  struct Zurueck {
    ~Zurueck() { HilfeAnbindungSetzen(nullptr); }
  } zurueck;
  gMakroMitHilfe = 2700;
  ausfuehren = true;
  struct Fall {
    uint16_t Id;
    bool HilfemodusEndet;
  };
  for (const Fall& f : {Fall{2700, true}, Fall{2520, true}, Fall{2546, true}, Fall{801, false}}) {
    Befehl(512);   // shift+F1
    ASSERT_TRUE(Hilfemanager()->inHilfe());
    spuren.clear();
    gHilfethemen.clear();
    Befehl(f.Id);
    EXPECT_TRUE(spuren.empty()) << f.Id << ": nothing runs in help mode";
    spuren.clear();
    EXPECT_EQ(AktuellesProjekt(), nullptr);
    if (f.Id == 2520 || f.Id == 2546) {
      ASSERT_FALSE(gHilfethemen.empty()) << f.Id;
      EXPECT_EQ(gHilfethemen.back(), 15890u) << "the room-info reports share one topic";
    }
    if (f.HilfemodusEndet) {
      EXPECT_FALSE(Hilfemanager()->inHilfe()) << f.Id;
    }
    Befehl(513);   // Escape leaves the help mode in any case
    EXPECT_FALSE(Hilfemanager()->inHilfe());
  }
}

TEST_F(BefehlswegFixture, OpenWhileAToolRunsSwitchesOrthogonalInput) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  WerkzeugZustand().aktuelleWerkzeugnummer = 1;
  const bool ortho = OrthoModus();
  for (uint16_t id : {802, 3239}) {
    Befehl(id, 1);
    EXPECT_NE(OrthoModus(), ortho) << id;
    Befehl(id, 1);
    EXPECT_EQ(OrthoModus(), ortho) << id;
  }
  EXPECT_EQ(gWahlen, 0) << "no open dialog";
  WerkzeugZustand().aktuelleWerkzeugnummer = 0;
  gGewaehlt.clear();
  Befehl(802);
  EXPECT_EQ(gWahlen, 1) << "without a tool the open dialog comes";
}

TEST_F(BefehlswegFixture, DisplaySwitchesFlipTheirBitOnlyWithAProject) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  const uint32_t ohne = Main()->GlobalerModus;
  Befehl(1824);
  EXPECT_EQ(Main()->GlobalerModus, ohne) << "no project: nothing to show";
  Befehl(801);
  struct Fall {
    uint16_t Id;
    uint32_t Bit;
  };
  for (const Fall& f : {Fall{1824, 2}, Fall{1825, 8}, Fall{1826, 16}, Fall{1827, 32}, Fall{1831, 64}, Fall{1828, 128},
                        Fall{1829, 256}, Fall{1830, 512}, Fall{1833, 1024}, Fall{1834, 2048}, Fall{1832, 4096},
                        Fall{3216, 4096}, Fall{1841, 4}, Fall{1838, 1}, Fall{1835, 0x2000}, Fall{1861, 0x10000000}}) {
    const uint32_t vorher = Main()->GlobalerModus & f.Bit;
    Befehl(f.Id);
    EXPECT_NE(Main()->GlobalerModus & f.Bit, vorher) << f.Id;
    Befehl(f.Id);
    EXPECT_EQ(Main()->GlobalerModus & f.Bit, vorher) << f.Id;
  }
}

TEST_F(BefehlswegFixture, TheCameraCommandMakesACameraFromTheCurrentView) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  const tKameranameFrage alt = KameranameFrageSetzen(+[](std::string& name) {
    name = "Blick";
    return true;
  });
  const int32_t toene = FehlertoeneBisher();
  Befehl(1070);
  EXPECT_EQ(FehlertoeneBisher(), toene + 1) << "no project, no view: no camera";
  Befehl(801);
  tGlobaleKamerasImpl* kameras = GlobaleKameras();
  ASSERT_NE(kameras, nullptr);
  const int32_t vorher = kameras->Count;
  Befehl(1070);
  ASSERT_EQ(kameras->Count, vorher + 1);
  EXPECT_EQ(kameras->Kamera(kameras->Count - 1)->derKameraname, "Blick");
  // The cameras submenu's item shows the camera in a perspective view only; the plan stays.
  Befehl(kKameraBefehle + 1);
  EXPECT_EQ(FehlertoeneBisher(), toene + 1);
  KameranameFrageSetzen(alt);
}

TEST_F(BefehlswegFixture, UndoWithoutStepsGivesTheErrorSound) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  const int32_t vorher = FehlertoeneBisher();
  Befehl(928);
  Befehl(930);
  EXPECT_EQ(FehlertoeneBisher(), vorher + 2);
}

}  // namespace

namespace {

TEST_F(BefehlswegFixture, TheProjectAssistantMakesANewProjectTheFloorPlanOneNeedsAPlan) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  ASSERT_TRUE(AssistentVerfuegbar()) << "the assistant library lies beside the program";
  Befehl(993);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  Befehl(992);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  EXPECT_EQ(Main()->nViews(), 1);
  // The mode bar's button runs the same command.
  Befehl(805);
  SendMessageA(Main()->WindowHandle, 1872, 0, 0);
  Pumpen();
  EXPECT_NE(AktuellesProjekt(), nullptr);
}

TEST_F(BefehlswegFixture, ButtonMessagesOpenSaveAndForwardToTheirMenuCommands) {
  ASSERT_NE(Main(), nullptr);
  struct Fall {
    UINT Meldung;
    const char* Name;
  };
  for (const Fall& f : {Fall{1793, "WMNeuesProjekt"}, Fall{1794, "WMProjektOeffnen"}, Fall{2816, "WMProjektOptionen"},
                        Fall{2848, "WMDacheinstellungen"}, Fall{4192, "WMMSBalkenEinstellungen"}}) {
    spuren.clear();
    SendMessageA(Main()->WindowHandle, f.Meldung, 0, 0);
    ASSERT_EQ(spuren.size(), 1u) << f.Meldung;
    EXPECT_EQ(spuren[0].Name, f.Name);
  }
  ausfuehren = true;
  SendMessageA(Main()->WindowHandle, 1793, 0, 0);
  Pumpen();
  ASSERT_NE(AktuellesProjekt(), nullptr);
  gGewaehlt = ordner + "Haus.ovpu";
  SendMessageA(Main()->WindowHandle, 1795, 0, 0);
  EXPECT_EQ(Main()->ProjektDateiname, gGewaehlt) << "saving an unnamed project asks for its name";
  SendMessageA(Main()->WindowHandle, 1799, 1, 0);
  EXPECT_TRUE(Hilfemanager()->inHilfe());
  SendMessageA(Main()->WindowHandle, 1799, 0, 0);
  EXPECT_FALSE(Hilfemanager()->inHilfe());
}

TEST_F(BefehlswegFixture, ToolButtonsBecomeInputModesWithTheirVariants) {
  ASSERT_NE(Main(), nullptr);
  ausfuehren = true;
  Befehl(801, 1);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  struct Fall {
    UINT Meldung;
    WPARAM W;
    LPARAM L;
    int Modus;
    int Variante;
  };
  for (const Fall& f : {Fall{2049, 90, 0, 34, 3}, Fall{2049, 3, 0, 3, 0}, Fall{2049, 3, 6, 3, 6}, Fall{2049, 3, 7, 26, 7},
                        Fall{2049, 3, 8, 32, 8}, Fall{2049, 11, 6, 12, 6}, Fall{2049, 11, 7, 13, 7}, Fall{2049, 11, 8, 61, 8},
                        Fall{2049, 11, 9, 70, 9}, Fall{2049, 11, 10, 71, 10}, Fall{2049, 11, 11, 61, 11},
                        Fall{2049, 15, 1, 16, 1}, Fall{2049, 21, 2, 23, 2}, Fall{2049, 6, 0, 44, 0}, Fall{2049, 2, 3, 43, 3},
                        Fall{2049, 74, 4, 79, 4}, Fall{3074, 5, 0, 3, 5}, Fall{3092, 2, 0, 11, 2}, Fall{3508, 0, 0, 32, 4},
                        Fall{2049, 0, 0, 0, 0}}) {
    SendMessageA(Main()->WindowHandle, f.Meldung, f.W, f.L);
    EXPECT_EQ(Eingabemodus, f.Modus) << f.Meldung << " " << f.W << " " << f.L;
    EXPECT_EQ(Werkzeugnummer(), f.Modus) << "the plan's manager took the mode";
    EXPECT_EQ(WerkzeugVariante(f.Modus), f.Variante) << f.Meldung << " " << f.W << " " << f.L;
  }
  SendMessageA(Main()->WindowHandle, 2049, 11, 3);
  EXPECT_EQ(Massart(), 4) << "dimension kinds by the variant: 1, 0, 2, 4, 3, 5";
  const int32_t toene = FehlertoeneBisher();
  SendMessageA(Main()->WindowHandle, 3072, 0, 0);
  EXPECT_EQ(FehlertoeneBisher(), toene + 1);
  // The tools end their cycles by asking for the next mode.
  SendMessageA(Main()->WindowHandle, 3519, 3, 1);
  EXPECT_EQ(Werkzeugnummer(), 3);
  SendMessageA(Main()->WindowHandle, 3519, 0, 1);
  EXPECT_EQ(Werkzeugnummer(), 0);
}

}  // namespace
