// Entry of OrvanPlus: the program-wide set-up, then the main body with the application object.
#include "Aufnahmehilfen.h"
#include "Chunks.h"
#include "Einstellungen.h"
#include "EinfacheFenster.h"
#include "Einstellungsgruppen.h"
#include "FwMeldungen.h"
#include "GlobaleMBDaten.h"
#include "Grundhilfen.h"
#include "Hauptfenster.h"
#include "Klaenge.h"
#include "Programmordner.h"
#include "Programmstart.h"
#include "Tuerenerweiterer.h"
#include "Tuerenverwalter.h"
#include "Windowshilfen.h"
#include "ZuletztGeoeffnet.h"

#include <commctrl.h>
#include <cstdlib>
#include <string>
#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Units in their start order: 3D-look objects, window-object atoms, simple-window classes.
  ProgrammInstanzSetzen(instance);
  MeldungsprotokollAusUmgebung();
  RessourcenMelderSetzen(&FwInterneMeldung);
  GrauRessourcenAnlegen();
  OwlAtomeAnlegen();
  EinfacheFensterInitialisieren();
  // The video library of the animation recorder runs as long as the program (ended at exit).
  VideobibliothekStarten();
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  StartoptionenLesen();
  // Chunk files accept differing byte sums (and mark the project damaged) only when asked.
  OhnePruefsumme = StartoptionenDesProgramms().NoChunkChkSum;
  ProgrammEinrichten();
  // A start with a project file while the program runs hands the file over and ends.
  if (ProjektAnLaufendesProgrammGeben(StartoptionenDesProgramms().Projektdatei)) {
    EinfacheFensterBeenden();
    OwlAtomeLoeschen();
    return 0;
  }
  // The recent-file list leads the settings groups (it is written whenever it changes); the
  // sounds are read with the input groups.
  StartHaken().DateilisteLesen = [] { Dateiliste()->ausINILesen(); };
  StartHaken().KlaengeLesen = &KlaengeLesen;
  // Title, settings file and groups, the video check, the recovery file; without the video
  // library nothing of the 3D output could show, so the start ends here.
  if (!ProgrammStarten(std::vector<std::string>(__argv, __argv + __argc))) {
    EinfacheFensterBeenden();
    OwlAtomeLoeschen();
    return 1;
  }
  ProgrammteileAnmelden();
  // The door catalogue of the standard door folder with the door extensions found there.
  {
    const std::string tueren = VerzeichnisseBilden(ProgrammVerzeichnis(), "").Tabelle[7];
    TCollection* sammlung = nullptr;
    std::vector<tTuerenErweiterer*> erweiterer;
    if (TuerenErweitererSammeln(tueren.c_str(), sammlung)) {
      for (int32_t i = 0; i < sammlung->Count; ++i) erweiterer.push_back(sammlung->AtAls<tTuerenErweiterer>(i));
      sammlung->DeleteAll();
      delete sammlung;
    }
    TuerenverwalterAnlegen(tueren.c_str(), std::move(erweiterer));
  }
  int code = ProgrammHauptteil([]() -> TApplication* { return new tKVPApplication(); });
  // The settings go back to the file the start found (none when it found none).
  ProgrammBeenden();
  TuerenverwalterFreigeben();
  EinfacheFensterBeenden();
  OwlAtomeLoeschen();
  return code;
}
