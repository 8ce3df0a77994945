// The start-up screen belongs to the dialog library; the program only asks it to show or hide
// the screen. The library is bound by name so that a program without it simply starts
// without the screen.
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "Hilfe.h"
#include "Programmstart.h"

#include <string>

namespace {

uint8_t g_letzterZustand = 0;
tShowStartup g_showStartup = nullptr;
bool g_gebundenStartbild = false;

tShowStartup Gebunden() {
  if (!g_gebundenStartbild) {
    g_gebundenStartbild = true;
    if (HMODULE dlg = LoadLibraryA("OvDlg.dll"))
      g_showStartup = reinterpret_cast<tShowStartup>(reinterpret_cast<void*>(GetProcAddress(dlg, "ShowStartup")));
  }
  return g_showStartup;
}

}  // namespace

void StartbildSchalten(uint8_t zeigen) {
  zeigen = zeigen ? 1 : 0;
  if (zeigen == g_letzterZustand) return;
  g_letzterZustand = zeigen;
  tShowStartup show = Gebunden();
  if (!show) return;
  // An automation start runs without a face: the screen stays hidden.
  int32_t sichtbar = zeigen && !OptionVorhanden("-EMBEDDING") ? 1 : 0;
  const char* version = ResText(4119);
  std::string hilfe = HilfedateiDesProgramms();
  try {
    show(sichtbar, 0, version ? version : "", Einstellungsdatei(), hilfe.c_str(), 0);
  } catch (...) {
  }
}

uint8_t StartbildZustand() { return g_letzterZustand; }

void StartbildAnbindungSetzen(tShowStartup show) {
  g_showStartup = show;
  g_gebundenStartbild = true;
}
