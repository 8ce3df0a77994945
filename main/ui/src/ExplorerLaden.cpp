// Creating the catalogue explorer window. The explorer library is bound by name at run time:
// without it the program runs without an explorer, and every explorer operation does nothing.
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "Hilfe.h"
#include "Texte.h"
#include "Windowshilfen.h"

#include <string>

namespace {

// The host's callback tables stay owned by the program and outlive the explorer; this build
// offers no callbacks yet, so the tables go out empty.
uint8_t g_hostCallbacks[276];
uint8_t g_vorschauCallbacks[140];

tExplorerInitialisieren g_initialisieren = nullptr;
tAlternativePfade g_alternativePfade = nullptr;
bool g_gebunden = false;
bool g_erzeugt = false;
HWND g_explorer = nullptr;
tProgrammpfade g_pfade;

template <class F>
F Export(HMODULE m, const char* name) {
  return m ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name))) : nullptr;
}

void Binden() {
  if (g_gebunden) return;
  g_gebunden = true;
  HMODULE m = LoadLibraryA("OvExplDB.dll");
  g_initialisieren = Export<tExplorerInitialisieren>(m, "ObjektUndTexturfensterInitialisieren");
  g_alternativePfade = Export<tAlternativePfade>(m, "SetAlternativePaths");
}

// Reads one key of a section given by string id; the store's text replaces the default.
std::string Lesen(uint16_t abschnitt, uint16_t schluessel, const std::string& vorgabe, bool mitVorgabe) {
  INIAbschnittSetzen(abschnitt);
  char* t = INIStringLesen(schluessel, mitVorgabe ? vorgabe.c_str() : nullptr);
  std::string s = t ? t : (mitVorgabe ? vorgabe : std::string());
  delete[] t;
  return s;
}

std::string LesenPerName(uint16_t abschnitt, const char* schluessel, const std::string& vorgabe) {
  INIAbschnittSetzen(abschnitt);
  char* t = INIStringLesenPerName(schluessel, vorgabe.c_str());
  std::string s = t ? t : vorgabe;
  delete[] t;
  return s;
}

const char* NilWennLeer(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

}  // namespace

tProgrammpfade& Programmpfade() { return g_pfade; }
HWND ExplorerFenster() { return g_explorer; }
bool ExplorerErzeugt() { return g_erzeugt; }

void ExplorerAnbindungSetzen(tExplorerInitialisieren initialisieren, tAlternativePfade alternativePfade) {
  g_initialisieren = initialisieren;
  g_alternativePfade = alternativePfade;
  g_gebunden = true;
  g_erzeugt = false;
  g_explorer = nullptr;
}

void ExplorerLaden(HWND eltern) {
  // A failed creation is not retried: the created flag stays set.
  if (g_erzeugt || g_explorer) return;
  tProgrammpfade& p = g_pfade;
  p.Katalogbasispfad = Lesen(24624, 24625, p.Katalogbasispfad, true);
  p.Texturpfade = Lesen(24616, 24618, p.Texturpfade, true);
  p.Materialpfade = Lesen(24627, 24618, p.Materialpfade, true);
  if (!p.Objektordner.empty()) VerzeichnispfadAnlegen((p.Objektordner + "\\Test.tmp").c_str());
  std::string altObjekte = Lesen(24624, 24626, "", false);
  std::string altTexturen = Lesen(24616, 24620, "", false);
  std::string altMaterial = Lesen(24627, 24611, "", false);
  p.Symbolpfade = LesenPerName(27930, "Pfade", p.Symbolpfade);

  Binden();
  g_erzeugt = true;
  if (!g_initialisieren) return;
  Sanduhr(true);
  try {
    if (g_alternativePfade)
      g_alternativePfade(NilWennLeer(altObjekte), NilWennLeer(altTexturen), NilWennLeer(altMaterial));
    std::string hilfe = HilfedateiDesProgramms();
    g_explorer = g_initialisieren(eltern, p.Katalogbasispfad.c_str(), p.Texturpfade.c_str(), p.Materialpfade.c_str(),
                                  Einstellungsdatei(), hilfe.c_str(), g_hostCallbacks, g_vorschauCallbacks, 0,
                                  p.Objektordner.c_str(), p.Symbolpfade.c_str(), 0, 0);
  } catch (...) {
    g_explorer = nullptr;
  }
  Sanduhr(false);
  // Messages the new window queued during its creation are handled now, before it is shown.
  if (g_explorer) {
    MSG msg;
    tKVPApplication* app = Applikation();
    while (PeekMessageA(&msg, g_explorer, 0, 0, PM_REMOVE)) {
      if (app) app->ProcessMsg(msg, 0);
      else DispatchMessageA(&msg);
    }
  }
}

namespace {

// The loop offers every message and every idle turn to the explorer library once it is loaded;
// the loop itself never loads it.
template <class F>
F GeladenerExport(const char* name) {
  HMODULE m = GetModuleHandleA("OvExplDB.dll");
  return Export<F>(m, name);
}

}  // namespace

bool ExplorerFilterDllMsg(MSG& msg) {
  using tFilter = int32_t (*)(MSG*);
  tFilter filter = GeladenerExport<tFilter>("FilterDllMsg");
  return filter && filter(&msg) != 0;
}

void ExplorerProcessDllIdle() {
  using tIdle = int32_t (*)();
  if (tIdle idle = GeladenerExport<tIdle>("ProcessDllIdle")) idle();
}
