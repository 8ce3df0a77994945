// Messages by which the project reaches the main window from outside its menus: a file dropped
// on the frame, a file handed over by a second start of the program, the project's state
// changes, and the view windows asking before they close.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "KVPView.h"
#include "Projekt.h"
#include "Werkzeug.h"

namespace projektmeldungen_intern {

constexpr size_t kDropNamenLaenge = 522;
// The longest name a second start hands over (Windows' long path limit).
constexpr DWORD kUebergabeHoechstens = 32768;

bool Existiert(const std::string& name) {
  const DWORD a = GetFileAttributesA(name.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Endung(const std::string& name) {
  const size_t punkt = name.find_last_of('.');
  const size_t trenner = name.find_last_of("\\/");
  if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return {};
  std::string e = name.substr(punkt);
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

}  // namespace projektmeldungen_intern

bool UebergebenenProjektnamenLesen(const COPYDATASTRUCT* daten, std::string& name) {
  namespace in = projektmeldungen_intern;
  if (!daten || daten->dwData != kWMOeffneProjektueberVerknuepfung || !daten->lpData) return false;
  const DWORD n = daten->cbData;
  if (n < 2 || n > in::kUebergabeHoechstens) return false;
  const char* text = static_cast<const char*>(daten->lpData);
  // One terminated name, nothing after it and no terminator inside it.
  if (text[n - 1] != '\0' || std::memchr(text, '\0', n - 1)) return false;
  name.assign(text, n - 1);
  return true;
}

bool ProjektAnLaufendesProgrammGeben(const std::string& datei) {
  if (datei.empty()) return false;
  HWND laufend = FindWindowA("KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}", nullptr);
  if (!laufend) return false;
  if (IsIconic(laufend)) ShowWindow(laufend, SW_MAXIMIZE);
  SetForegroundWindow(laufend);
  // The name travels as data that the system copies into the running program; a pointer of
  // this process would mean nothing there.
  COPYDATASTRUCT daten{};
  daten.dwData = kWMOeffneProjektueberVerknuepfung;
  daten.cbData = static_cast<DWORD>(datei.size() + 1);
  daten.lpData = const_cast<char*>(datei.c_str());
  DWORD_PTR antwort = 0;
  return SendMessageTimeoutA(laufend, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&daten), SMTO_ABORTIFHUNG, 10000,
                             &antwort) != 0 &&
         antwort != 0;
}

void tKVPBasisFenster::WMCopyData(TMessage& msg) {
  std::string name;
  if (!UebergebenenProjektnamenLesen(reinterpret_cast<const COPYDATASTRUCT*>(msg.LParam), name)) {
    msg.Result = 0;
    return;
  }
  // The sender waits only for the hand-over: the project opens once the call has returned.
  UebergebeneProjekte.push_back(name);
  if (WindowHandle) PostMessageA(WindowHandle, kWMUebergebenesProjektOeffnen, 0, 0);
  msg.Result = 1;
}

void tKVPBasisFenster::WMOeffneProjektueberVerknuepfung(const std::string& datei) {
  if (!projektmeldungen_intern::Existiert(datei)) return;
  if (WindowHandle) SetFocus(WindowHandle);
  __ProjektOeffnen(datei.c_str());
}

void tKVPBasisFenster::WMDROPFiles(TMessage& msg) {
  namespace in = projektmeldungen_intern;
  HDROP drop = reinterpret_cast<HDROP>(msg.WParam);
  char name[in::kDropNamenLaenge + 1] = {};
  const UINT n = drop ? DragQueryFileA(drop, 0, name, sizeof name) : 0;
  if (drop) DragFinish(drop);
  if (n == 0 || !in::Existiert(name)) return;
  const std::string endung = in::Endung(name);
  if (endung == ".ovp" || endung == ".ovpu") {
    __ProjektOeffnen(name);
    if (WindowHandle) SetForegroundWindow(WindowHandle);
  }
  // Pictures become textures and object files objects in design mode; neither the texture
  // insertion nor the object loading of the 3D views is part of the program yet, so such a
  // drop changes nothing.
}

void tKVPBasisFenster::WMProjektStatuswechsel(TMessage& msg) {
  if (msg.WParam & 32) Projektstatuswurdeveraendert();
}

void tKVPBasisFenster::WMProjektWurdeGeschlossen(TMessage&) {
  // Views that still show the closed project go; the frame returns to the plan.
  if (!SchliessenLaeuft) {
    ForEach([](TWindowsObject* c) {
      if (IstKVPView(c) && c->WindowHandle) PostMessageA(c->WindowHandle, WM_CLOSE, 0, 0);
    });
  }
  StatusKnoepfeAktualisieren();
}

void tKVPBasisFenster::WMLetzeViewWillSchliessen(TMessage& msg) {
  SchliessenLaeuft = SchliessenLaeuft2 = 1;
  try {
    const bool zu = __ProjektSchliessen();
    if (zu) WerkzeugGlobaleZuruecksetzen();
    msg.Result = zu ? 2 : 3;
    Projektstatuswurdeveraendert();
  } catch (...) {
  }
  SchliessenLaeuft = SchliessenLaeuft2 = 0;
}

void tKVPBasisFenster::WMEineViewWillSchliessen(TMessage& msg) {
  if (nViews() < 2) WMLetzeViewWillSchliessen(msg);
  else msg.Result = 1;
  if (WindowHandle) PostMessageA(WindowHandle, kWMViewAktivierungPruefen, 0, 0);
}

void tKVPBasisFenster::WMDarfIchSpeichern(TMessage& msg) {
  // No automatic save while a menu is open, the mouse is captured or a dialog owns the focus, nor
  // while the views are being closed: a project is being opened or closed, and the timer that
  // the closing lets through would save it half taken apart.
  HWND fokus = GetFocus();
  const bool fokusHier = fokus && WindowHandle && (fokus == WindowHandle || IsChild(WindowHandle, fokus));
  msg.Result = AktuellesProjekt() && !MenueschleifeAktiv && !GetCapture() && fokusHier && IsWindowEnabled(WindowHandle) &&
               !SchliessenLaeuft;
}

void tKVPBasisFenster::UebergebeneProjekteOeffnen() {
  while (!UebergebeneProjekte.empty()) {
    const std::string name = UebergebeneProjekte.front();
    UebergebeneProjekte.erase(UebergebeneProjekte.begin());
    WMOeffneProjektueberVerknuepfung(name);
  }
}
