// Entry of OrvanPlus: the program-wide set-up, then the main body with the application object.
#include "Aufnahmehilfen.h"
#include "Chunks.h"
#include "EinfacheFenster.h"
#include "FwMeldungen.h"
#include "GlobaleMBDaten.h"
#include "Grundhilfen.h"
#include "Hauptfenster.h"
#include "Mauerliste.h"
#include "Programmstart.h"
#include "Raumdaten.h"
#include "Windowshilfen.h"

#include <commctrl.h>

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
  // Storeys read and made from now on hold wall lists, not kept bytes.
  MauerlisteAlsGeschossinhaltAnmelden();
  // Rooms keep their data across rebuilds, and the views show every storey's rooms.
  RaeumeAnmelden();
  Sichtbarkeitsquellen().Raeume = &RaeumeDesGeschosses;
  int code = ProgrammHauptteil([]() -> TApplication* { return new tKVPApplication(); });
  EinfacheFensterBeenden();
  OwlAtomeLoeschen();
  return code;
}
