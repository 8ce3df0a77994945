// The help manager, its context-id mappings, the global entry points and the help window base.
#include "Hilfe.h"

#include "FwMeldungen.h"
#include "Kurzinfo.h"
#include "Symbolleiste.h"
#include "Windowshilfen.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// ---- the unit's state -------------------------------------------------------------------------

tHilfeManager* g_manager = nullptr;
std::string g_helpFile;
int32_t g_commdlgKontext = 0;
HHOOK g_f1Hook = nullptr;
HWND g_f1Fenster = nullptr;
tBalkenStartHook g_startHook = nullptr;
tBalkenEndeHook g_endeHook = nullptr;
tBalkenTextHook g_textHook = nullptr;
tBalkenProzentHook g_prozentHook = nullptr;
tKurzinfoHook g_kurzinfoHook = nullptr;
bool g_eigeneAnbindung = false;
tHilfeAnbindung g_anbindungHilfe;

void ManagerLoeschen() {
  tHilfeManager* alt = g_manager;
  g_manager = nullptr;
  delete alt;
}

// The unit's start and end: the base manager with the help menu's mapping, the help cursor and
// the common dialogs' help message; at exit the hook goes and the manager is freed.
struct tHilfeEinheit {
  HCURSOR Cursor = nullptr;
  UINT CommdlgMeldung = 0;
  tHilfeEinheit() {
    Cursor = LoadCursorA(ProgrammInstanz(), MAKEINTRESOURCEA(kHilfeCursorId));
    if (!Cursor) Cursor = LoadCursorA(nullptr, IDC_HELP);
    CommdlgMeldung = RegisterWindowMessageA("commdlg_help");
    g_manager = new tHilfeManager(nullptr, kHilfemenueKontexte);
  }
  ~tHilfeEinheit() {
    // Cursors loaded from resources are shared: the system frees them with the module.
    F1HookEntfernen();
    ManagerLoeschen();
  }
};

tHilfeEinheit& Einheit() {
  static tHilfeEinheit einheit;
  return einheit;
}

tHilfeManager* ManagerHilfe() {
  Einheit();
  return g_manager;
}

// ---- binding of the outside libraries ---------------------------------------------------------

template <class Fn> Fn AufloesenHilfe(const char* modul, const char* name) {
  HMODULE m = GetModuleHandleA(modul);
  if (!m) return nullptr;
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}

// One entry: the installed set's, else the one of that name in the loaded library.
template <class Fn> Fn Eintrag(Fn tHilfeAnbindung::*feld, const char* modul, const char* name) {
  if (g_eigeneAnbindung) return g_anbindungHilfe.*feld;
  return AufloesenHilfe<Fn>(modul, name);
}

auto ConnHilfe() { return Eintrag(&tHilfeAnbindung::coWinHelp, "ovConn.dll", "_coWinHelp"); }
auto ConnMakroHilfe() { return Eintrag(&tHilfeAnbindung::kvConWMHelp, "ovConn.dll", "kvConWMHelp"); }
auto ConnMakroMenue() { return Eintrag(&tHilfeAnbindung::kvConWMMenuSelect, "ovConn.dll", "kvConWMMenuSelect"); }
auto ExplorerHilfemodus() { return Eintrag(&tHilfeAnbindung::SetContextHelpMode, "OvExplDB.dll", "SetContextHelpMode"); }
auto DialogInternet() { return Eintrag(&tHilfeAnbindung::CoInternet, "OvDlg.dll", "CoInternet"); }

bool MakroHilfe(int32_t id) {
  if (id < kMakroMenueErster || id > kMakroMenueLetzter) return false;
  auto f = ConnMakroHilfe();
  return f && f(id) != 0;
}

// ---- help files of the special contexts -------------------------------------------------------

constexpr int32_t kStoBoKontexte[] = {8752, 10296, 10297, 10298, 10309, 10509, 10784, 16400, 17061, 17062, 17082};
constexpr int32_t kVelquinKontexte[] = {16874, 16875, 16880};
constexpr int32_t kStoBoDateiText = 4499;
constexpr int32_t kVelquinDateiText = 19240;

template <size_t N> bool Enthalten(const int32_t (&liste)[N], int32_t wert) {
  for (int32_t w : liste)
    if (w == wert) return true;
  return false;
}

std::string Programmordner() {
  char pfad[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, pfad, sizeof pfad);
  if (n == 0 || n >= sizeof pfad) return std::string();
  std::string s(pfad, n);
  size_t schnitt = s.find_last_of("\\/");
  return schnitt == std::string::npos ? std::string() : s.substr(0, schnitt + 1);
}

// A help file of an outside product in the program's folder; its name is a string of the
// program, the given name when the string is missing.
std::string FremdeHilfedatei(int32_t textId, const char* vorgabe) {
  char name[MAX_PATH];
  if (!ResTextLaden(name, sizeof name, textId) || !*name) snprintf(name, sizeof name, "%s", vorgabe);
  return Programmordner() + name;
}

// Reads a little-endian field of a record.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// The F1 key while a menu is open: the menu loop swallows it, so it is posted to the window.
LRESULT CALLBACK F1Filter(int code, WPARAM wp, LPARAM lp) {
  const MSG* m = reinterpret_cast<const MSG*>(lp);
  if (code == MSGF_MENU && m && m->message == WM_KEYDOWN && m->wParam == VK_F1 && g_f1Fenster)
    PostMessageA(g_f1Fenster, kWMF1Gedrueckt, 0, 0);
  return CallNextHookEx(g_f1Hook, code, wp, lp);
}

}  // namespace

// ---- mappings ---------------------------------------------------------------------------------

tcm_KontextIDZuordnung::tcm_KontextIDZuordnung(uint16_t resourceId) {
  HMODULE modul = ProgrammInstanz();
  Resource = FindResourceA(modul, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(kKontextResourceTyp));
  if (!Resource) return;
  HGLOBAL geladen = LoadResource(modul, Resource);
  const void* daten = geladen ? LockResource(geladen) : nullptr;
  if (!daten) return;
  Daten = static_cast<const uint8_t*>(daten);
  // Whole records only: a resource cut short ends where its last whole record ends.
  const int32_t platz = static_cast<int32_t>(SizeofResource(modul, Resource) / kKontextSatzGroesse);
  while (Anzahl < platz && U16(Daten + Anzahl * kKontextSatzGroesse) != 0) ++Anzahl;
  if (Anzahl > kKontexteMaximal) FwInterneMeldung("Zu viele Kontexte in Resource!");
}

bool tcm_KontextIDZuordnung::KenntKontextUndID(int32_t befehl, int32_t& kontext, uint16_t& textId) const {
  if (befehl <= 0 || befehl > 0xFFFF) return false;
  for (int32_t i = 0; i < Anzahl; ++i) {
    const uint8_t* satz = Daten + i * kKontextSatzGroesse;
    if (U16(satz) != befehl) continue;
    kontext = I32(satz + 2);
    textId = U16(satz + 6);
    return true;
  }
  return false;
}

void tKontextIDManager::ResourceHinzufuegen(uint16_t resourceId) {
  auto* z = new tcm_KontextIDZuordnung(resourceId);
  if (!z->Gefunden()) {
    delete z;
    return;
  }
  AtInsert(Count, static_cast<TBPObject*>(z));
}

void tKontextIDManager::HoleKontextID(int32_t befehl, int32_t& kontext, uint16_t& textId) const {
  kontext = 0;
  textId = 0;
  for (int32_t i = 0; i < Count; ++i)
    if (static_cast<tcm_KontextIDZuordnung*>(static_cast<TBPObject*>(At(i)))->KenntKontextUndID(befehl, kontext, textId))
      return;
}

// ---- the manager ------------------------------------------------------------------------------

tHilfeManager::tHilfeManager(HWND fenster, uint16_t resourceId) : Fenster(fenster) {
  derKontextManager = new tKontextIDManager();
  if (resourceId) derKontextManager->ResourceHinzufuegen(resourceId);
}

tHilfeManager::~tHilfeManager() {
  // Only this class's own answer counts here: derived parts are already gone.
  if (tHilfeManager::kannhelfen()) Hilfeaufruf(g_helpFile.empty() ? nullptr : g_helpFile.c_str(), kHelpQuit, 0);
  delete derKontextManager;
  derKontextManager = nullptr;
}

bool tHilfeManager::Hilfeaufruf(const char* datei, uint32_t befehl, uintptr_t daten) {
  auto f = ConnHilfe();
  // Also called from the destructor: nothing the outside library throws may pass.
  try {
    return f && f(Fenster, datei, befehl, daten) != 0;
  } catch (...) {
    return false;
  }
}

void tHilfeManager::WMF1gedrueckt() {
  if (MakroHilfe(LetzterMenuepunkt)) BeendeHilfezyklus();
  else KontextHilfe(Kontext);
}

bool tHilfeManager::WMCommand(TMessage& msg) {
  if (!inHilfe()) return false;
  const int32_t id = msg.WParamLo();
  // Controls report their notifications with their window in the second parameter; menus and
  // accelerators leave it 0, and only their codes 0 and 1 mean a menu or an accelerator.
  if (msg.LParam != 0) return SteuerCommand(id);
  switch (msg.WParamHi()) {
    case 0: return MenuCommand(id);
    case 1: return KeyCommand(id);
    default: return SteuerCommand(id);
  }
}

bool tHilfeManager::MenuCommand(int32_t id) {
  if (Kontext == kMakroKontext) {
    if (!MakroHilfe(id)) return false;
    BeendeHilfezyklus();
    return true;
  }
  KontextHilfe(Kontext);
  return true;
}

bool tHilfeManager::KeyCommand(int32_t id) {
  if (id == kCmEscape) return false;
  uint16_t textId = 0;
  char* text = nullptr;
  xlat_CM2HK(id, Kontext, textId, text);
  delete[] text;
  return MenuCommand(id);
}

bool tHilfeManager::WMMenuSelect(uint16_t item, uint16_t flags, HMENU menu) {
  if (!menu) return true;
  LetzterMenuepunkt = item;
  uint16_t textId = 0;
  char* text = nullptr;
  if (flags & MF_POPUP) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    int32_t id = GetMenuItemInfoA(menu, item, TRUE, &info) ? static_cast<int32_t>(info.wID & 0xFFFF) : 0;
    MenuSelectPopup(id, textId, text);
  } else {
    MenuSelectItem(item, textId, text);
  }
  if (textId == kKurzinfoTextGegeben) ZeigeInfo(text);
  else KurzHilfe(textId);
  delete[] text;
  return true;
}

void tHilfeManager::MenuSelectPopup(int32_t id, uint16_t& textId, char*& text) {
  xlat_Popup2HK(id, Kontext, textId, text);
}

void tHilfeManager::MenuSelectItem(int32_t id, uint16_t& textId, char*& text) {
  xlat_CM2HK(id, Kontext, textId, text);
}

void tHilfeManager::xlat_CM2HK(int32_t id, int32_t& kontext, uint16_t& textId, char*& text) {
  text = nullptr;
  if (derKontextManager) {
    derKontextManager->HoleKontextID(id, kontext, textId);
  } else {
    kontext = 0;
    textId = 0;
  }
}

void tHilfeManager::xlat_Popup2HK(int32_t id, int32_t& kontext, uint16_t& textId, char*& text) {
  if (id == 0 || id == 0xFFFF) {
    text = nullptr;
    kontext = id;
    textId = static_cast<uint16_t>(id);
    return;
  }
  xlat_CM2HK(id, kontext, textId, text);
}

void tHilfeManager::HILFE_Inhalt() {
  if (!g_helpFile.empty()) Hilfeaufruf(g_helpFile.c_str(), kHelpContents, 0);
}

void tHilfeManager::HILFE_Suchen() {
  if (!g_helpFile.empty()) Hilfeaufruf(g_helpFile.c_str(), kHelpPartialKey, 0);
}

void tHilfeManager::HILFE_zuHilfe() { Hilfeaufruf(nullptr, kHelpHelpOnHelp, 0); }

void tHilfeManager::StarteHilfezyklus() {
  Hilfemodus = true;
  if (auto f = ExplorerHilfemodus()) f(1);
}

void tHilfeManager::BeendeHilfezyklus() {
  Hilfemodus = false;
  if (auto f = ExplorerHilfemodus()) f(0);
}

void tHilfeManager::KurzHilfe(uint16_t textId) {
  if (textId == 0) {
    ZeigeInfo(nullptr);
    return;
  }
  char buf[2048];
  if (!ResTextLaden(buf, sizeof buf, textId))
    snprintf(buf, sizeof buf, " Hilfe zur id %0X ist nicht verf\xFCgbar!", textId);
  ZeigeInfo(buf);
}

void tHilfeManager::KontextHilfe(int32_t kontext) {
  BeendeHilfezyklus();
  if (kontext == 0) return;
  std::string datei;
  if (Enthalten(kStoBoKontexte, kontext)) datei = FremdeHilfedatei(kStoBoDateiText, "ovStoBo.hlp");
  else if (Enthalten(kVelquinKontexte, kontext)) datei = FremdeHilfedatei(kVelquinDateiText, "ovVelquin.hlp");
  else if (!g_helpFile.empty()) datei = g_helpFile;
  else return;
  Hilfeaufruf(datei.c_str(), kHelpContext, static_cast<uintptr_t>(static_cast<uint32_t>(kontext)));
}

// ---- global functions -------------------------------------------------------------------------

tHilfeManager* Hilfemanager() { return ManagerHilfe(); }

void HilfemanagerSetzen(tHilfeManager* manager) {
  if (!manager) return;
  tHilfeManager* alt = ManagerHilfe();
  g_manager = manager;
  if (alt != manager) delete alt;
}

void HilfemanagerFreigeben() {
  // Once freed, no base manager may take its place later.
  Einheit();
  ManagerLoeschen();
}

bool ImHilfemodus() {
  tHilfeManager* m = ManagerHilfe();
  return m && m->inHilfe();
}

void KontextHilfeZeigen(int32_t k) {
  if (tHilfeManager* m = ManagerHilfe()) m->KontextHilfe(k);
}

void HilfeTextZeigen(uint16_t id) {
  if (tHilfeManager* m = ManagerHilfe()) m->KurzHilfe(id);
}

void HilfeKurzinfoZeigen(const char* text) {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return;
  if (g_kurzinfoHook && g_kurzinfoHook(text)) return;
  m->ZeigeInfo(text);
}

void HilfemodusBeenden() {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return;
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  m->BeendeHilfezyklus();
}

int32_t BalkenStartenMitText(HWND w, const char* text, int32_t gesamt) {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return 0;
  if (g_startHook)
    if (int32_t antwort = g_startHook(text, gesamt)) return antwort;
  m->StarteBalkenMitKlartext(w, text, gesamt);
  return 0;
}

int32_t BalkenStarten(HWND w, int32_t beschriftungId, int32_t gesamt) {
  if (!ManagerHilfe()) return 0;
  char text[1024];
  if (!ResTextLaden(text, sizeof text, beschriftungId)) text[0] = 0;
  return BalkenStartenMitText(w, text, gesamt);
}

void BalkentextSetzenKlartext(const char* text) {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return;
  if (g_textHook && g_textHook(text)) return;
  m->BenenneBalkenKlartext(text);
}

void BalkentextSetzen(int32_t textId) {
  if (!ManagerHilfe()) return;
  char text[1024];
  if (!ResTextLaden(text, sizeof text, textId)) text[0] = 0;
  BalkentextSetzenKlartext(text);
}

void BalkenProzentSetzen(uint16_t prozent) {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return;
  if (g_prozentHook && g_prozentHook(prozent)) return;
  m->SetzeBalkenprozent(prozent);
}

void BalkenBeenden(HWND w) {
  tHilfeManager* m = ManagerHilfe();
  if (!m) return;
  if (g_endeHook) g_endeHook();
  m->BeendeBalken(w);
}

void BalkenHooksSetzen(tBalkenStartHook start, tBalkenEndeHook ende, tBalkenTextHook text, tBalkenProzentHook prozent) {
  g_startHook = start;
  g_endeHook = ende;
  g_textHook = text;
  g_prozentHook = prozent;
}

void KurzinfoHookSetzen(tKurzinfoHook hook) { g_kurzinfoHook = hook; }

void CommdlgHilfekontextSetzen(int32_t kontext) { g_commdlgKontext = kontext; }

void CommdlgHilfe(HWND) {
  if (g_commdlgKontext != 0) KontextHilfeZeigen(g_commdlgKontext);
}

UINT CommdlgHilfeMeldung() { return Einheit().CommdlgMeldung; }

void HilfedateiSetzen(const char* datei) { g_helpFile = datei ? datei : ""; }
const char* Hilfedatei() { return g_helpFile.c_str(); }

bool F1HookInstallieren(HWND fenster) {
  Einheit();
  F1HookEntfernen();
  DWORD thread = fenster ? GetWindowThreadProcessId(fenster, nullptr) : 0;
  if (!thread) return false;
  g_f1Hook = SetWindowsHookExA(WH_MSGFILTER, &F1Filter, nullptr, thread);
  g_f1Fenster = g_f1Hook ? fenster : nullptr;
  return g_f1Hook != nullptr;
}

void F1HookEntfernen() {
  if (g_f1Hook) UnhookWindowsHookEx(g_f1Hook);
  g_f1Hook = nullptr;
  g_f1Fenster = nullptr;
}

HCURSOR HilfeCursor() { return Einheit().Cursor; }

void HilfeAnbindungSetzen(const tHilfeAnbindung* anbindung) {
  g_eigeneAnbindung = anbindung != nullptr;
  g_anbindungHilfe = anbindung ? *anbindung : tHilfeAnbindung{};
}

// ---- the help window --------------------------------------------------------------------------

void tHilfeFenster::StarteHilfezyklus() {
  if (tHilfeManager* m = ManagerHilfe()) m->StarteHilfezyklus();
}

void tHilfeFenster::BeendeHilfezyklus() {
  KlassenCursorSetzen();
  if (tHilfeManager* m = ManagerHilfe()) m->BeendeHilfezyklus();
}

void tHilfeFenster::KlassenCursorSetzen() {
  if (!WindowHandle) return;
  if (HCURSOR c = reinterpret_cast<HCURSOR>(GetClassLongPtrA(WindowHandle, GCLP_HCURSOR))) SetCursor(c);
}

void tHilfeFenster::DefWndProc(TMessage& msg) {
  // A registered message has no fixed number for the handler table: it ends up here.
  if (msg.Message == CommdlgHilfeMeldung() && msg.Message != 0) {
    CommdlgHilfe(WindowHandle);
    return;
  }
  TWindow::DefWndProc(msg);
}

void tHilfeFenster::BubbleWMTimer() { KurzinfoTimerschritt(WindowHandle); }

void tHilfeFenster::HilfeTimer(TMessage& msg) {
  KurzinfoPruefen();
  if (msg.WParam != kKurzinfoTimer) return;
  BubbleWMTimer();
  // A cursor resting on a multi-symbol button sends no more mouse moves: the quick-info timer
  // of the bars' host is what opens the hover palette after its delay and closes it again
  // once the cursor has left.
  PalettenKnopfPruefen();
  // Likewise a cursor that left the bar sends the bar no move: the raised button is lowered here.
  HooverKnopfPruefen();
}

void tHilfeFenster::WMMenuSelect(TMessage& msg) {
  const uint16_t item = msg.WParamLo(), flags = msg.WParamHi();
  HMENU menu = reinterpret_cast<HMENU>(msg.LParam);
  auto makro = ConnMakroMenue();
  tHilfeManager* m = ManagerHilfe();
  if (makro && makro(item, flags, menu) != 0) {
    if (m) m->Kontext = kMakroKontext;
  } else if (m) {
    m->WMMenuSelect(item, flags, menu);
  }
  DefaultHandler(msg);
}

void tHilfeFenster::WMSetCursor(TMessage& msg) {
  if (ImHilfemodus()) {
    SetCursor(HilfeCursor());
    msg.Result = 1;
  } else if (SanduhrTiefe() > 0) {
    msg.Result = 1;  // the hourglass stays
  } else {
    SetzeCursor(msg);
  }
}

void tHilfeFenster::Dispatch(uint32_t number, TMessage& msg) {
  tHilfeManager* m = ManagerHilfe();
  switch (number) {
    case WM_TIMER: HilfeTimer(msg); return;
    case kWMF1Gedrueckt:
      if (m) m->WMF1gedrueckt();
      return;
    case WM_SYSCOMMAND:
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
    case WM_NCACTIVATE: KurzinfoVerbergen(); break;
    case WM_COMMAND:
      KurzinfoVerbergen();
      if (m && m->WMCommand(msg)) return;
      break;
    case WM_SETCURSOR: WMSetCursor(msg); return;
    case WM_INITMENU:
      if (ImHilfemodus()) SetCursor(HilfeCursor());
      break;
    case WM_MENUSELECT: WMMenuSelect(msg); return;
    case WM_ENTERMENULOOP:
      if (m) m->WMEnterMenuLoop();
      break;
    case WM_EXITMENULOOP:
      if (m) m->WMExitMenuLoop();
      break;
    case kCommandRouting + kCmHilfemodus:
      StarteHilfezyklus();
      SetCursor(HilfeCursor());
      return;
    case kCommandRouting + kCmEscape:
      if (ImHilfemodus()) KlassenCursorSetzen();
      if (m) m->BeendeHilfezyklus();
      return;
    case kCommandRouting + kCmHilfeInhalt:
      if (m) m->HILFE_Inhalt();
      return;
    case kCommandRouting + kCmHilfeSuchen:
      if (m) m->HILFE_Suchen();
      return;
    case kCommandRouting + kCmHilfeZuHilfe:
      if (m) m->HILFE_zuHilfe();
      return;
    case kCommandRouting + kCmHilfeTastatur:
      if (m) m->HILFE_Tastatur();
      return;
    case kCommandRouting + kCmHilfeUpdates:
    case kCommandRouting + kCmHilfeDistribution:
    case kCommandRouting + kCmHilfeTips:
    case kCommandRouting + kCmHilfeHotline: {
      const int32_t seite = number == kCommandRouting + kCmHilfeUpdates ? 0
                            : number == kCommandRouting + kCmHilfeDistribution ? 3
                            : number == kCommandRouting + kCmHilfeTips ? 2 : 4;
      if (auto f = DialogInternet()) f(seite);
      return;
    }
    default: break;
  }
  TWindow::Dispatch(number, msg);
}

bool MakroHatHilfe(int32_t id) { return MakroHilfe(id); }
