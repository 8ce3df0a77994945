// The application object of OrvanPlus: start-up, the main loop with thread messages and idle
// turns, the stack of foreground windows and the orderly shut-down.
#include "AltesProjekt.h"
#include "Aussenansichten.h"
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "Hauptfensterdienste.h"
#include "Klaenge.h"
#include "ObjektPreviewer.h"
#include "Projekt.h"
#include "Vorschau3D.h"
#include "ZweiDAnsicht.h"
#include "kvMDIFenster.h"
#include "FwMeldungen.h"
#include "Hardware3D.h"
#include "Meldungen.h"
#include "OvUtil.h"
#include "OwlDialog.h"
#include "Programmstart.h"
#include "Schnittstelle.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace {

HHOOK g_threadHook = nullptr;
std::string g_programmname;
std::string g_objektFilter, g_objektGruppenFilter;
HCURSOR g_viewCursor = nullptr;

LRESULT CALLBACK ThreadMsgHook(int code, WPARAM wp, LPARAM lp) {
  if (code < 0) return CallNextHookEx(g_threadHook, code, wp, lp);
  auto* msg = reinterpret_cast<MSG*>(lp);
  if (code == HC_ACTION && wp == PM_REMOVE && msg && !msg->hwnd && msg->message != 0 && msg->message != WM_QUIT) {
    tKVPApplication* app = Applikation();
    if (app && app->ProcessThreadMsg(*msg)) msg->message = WM_NULL;
  }
  return 0;
}

}  // namespace

// ---- thread messages ------------------------------------------------------------------------------

tThreadMessages::tThreadMessages() {
  Items.reserve(10);
  if (!g_threadHook) g_threadHook = SetWindowsHookExA(WH_GETMESSAGE, &ThreadMsgHook, ProgrammInstanz(), GetCurrentThreadId());
}

tThreadMessages::~tThreadMessages() {
  if (g_threadHook) UnhookWindowsHookEx(g_threadHook);
  g_threadHook = nullptr;
}

bool tThreadMessages::Search(int32_t id, size_t& index) const {
  auto it = std::lower_bound(Items.begin(), Items.end(), id, [](const tThreadMessage& m, int32_t v) { return m.Id < v; });
  index = static_cast<size_t>(it - Items.begin());
  return it != Items.end() && it->Id == id;
}

void tThreadMessages::AtInsert(size_t index, tThreadMessage item) {
  if (Items.empty()) {
    Kleinste = Groesste = item.Id;
  } else {
    Kleinste = std::min(Kleinste, item.Id);
    Groesste = std::max(Groesste, item.Id);
  }
  Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

// ---- unit services ---------------------------------------------------------------------------------

tKVPApplication* Applikation() { return dynamic_cast<tKVPApplication*>(Application()); }

TWindowsObject* Hauptfenster() {
  TApplication* app = Application();
  return app ? app->MainWindow : nullptr;
}

tMBManager* HoleAktuellenMBManager() {
  auto* frame = dynamic_cast<tkvMDIfenster*>(Hauptfenster());
  return frame ? frame->AktuellerMBManager(true) : nullptr;
}

bool ProgrammEndet() {
  tKVPApplication* app = Applikation();
  return app && (app->Runterfahrend || app->QuitErhalten);
}

bool PaletteRealisierenErlauben(bool an) {
  auto* main = dynamic_cast<tKVPBasisFenster*>(Hauptfenster());
  if (!main) return true;
  bool old = main->PaletteErlaubt != 0;
  main->PaletteErlaubt = an ? 1 : 0;
  if (an && main->PaletteGeaendert) {
    main->PaletteGeaendert = 0;
    main->VfWRealizeIt();
  }
  return old;
}

void AllesGrauen(HWND fenster, bool grau, bool sperren, HWND view) {
  SendMessageA(fenster, kGrauMeldung, static_cast<WPARAM>((grau ? 1 : 0) | (sperren ? 0x100 : 0)),
               reinterpret_cast<LPARAM>(view));
}

void ProgrammBeenden(int exitCode) {
  if (tKVPApplication* app = Applikation()) app->Runterfahren(exitCode);
  else PostQuitMessage(exitCode);
}

const char* Programmname() {
  if (g_programmname.empty()) {
    const char* t = ResText(4097);
    g_programmname = t ? t : "OrvanPlus";
  }
  return g_programmname.c_str();
}

namespace {

// No cursor stays clipped or captured and no start-up screen outlives the program.
void ApplikationExit() {
  ClipCursor(nullptr);
  ReleaseCapture();
  StartbildSchalten(0);
}

}  // namespace

const char* ObjektFilter() { return g_objektFilter.c_str(); }
const char* ObjektGruppenFilter() { return g_objektGruppenFilter.c_str(); }

void ProgrammEinrichten() {
  static bool exitRegistriert = false;
  if (!exitRegistriert) exitRegistriert = std::atexit(&ApplikationExit) == 0;
  // Before anything measures the screen: the resolution check and every window the start
  // creates see the unscaled metrics.
  __SetProcessDpiAwareness(0);
  ProgrammStartbereit = false;
  KeineAndereInstanz = true;
  EinstellungsdateiBestimmen();
  RaumtypDateiBestimmen();
  if (!g_viewCursor) g_viewCursor = LoadCursorA(ProgrammInstanz(), MAKEINTRESOURCEA(782));
  if (!g_viewCursor) FwInterneMeldung("Cursor 782 nicht gefunden");
  ClipCursor(nullptr);
  ReleaseCapture();
  ProgrammStartbereit = true;
}

// ---- the application object ------------------------------------------------------------------------

namespace kvpapplication_intern {

// The 3D preview's view of the main window: the current view, an open project, the menu check.
const tK3DPreviewUmgebung& VorschauUmgebung() {
  static const tK3DPreviewUmgebung u = [] {
    tK3DPreviewUmgebung r;
    r.AktuellerManager = &HoleAktuellenMBManager;
    r.ProjektOffen = [] { return AktuellesProjekt() != nullptr && !ProjektWirdGeleert; };
    r.KnopfSetzen = [](bool an) {
      TWindowsObject* h = Hauptfenster();
      if (h && h->WindowHandle) CheckMenuItem(GetMenu(h->WindowHandle), 3008, an ? MF_CHECKED : MF_UNCHECKED);
    };
    r.Hauptfenster = &Hauptfenster;
    return r;
  }();
  return u;
}

}  // namespace kvpapplication_intern

namespace {

// A screen narrower than 380 pixels gets the warning that names 400 x 400.
void AufloesungPruefen() {
  int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  if (w >= 380) return;
  char a[512] = "", b[512] = "";
  if (const char* t = ResText(16723)) snprintf(a, sizeof a, t, 400, 400);
  if (const char* t = ResText(16724)) snprintf(b, sizeof b, t, w, h);
  std::string text = std::string(a) + b;
  FwMeldung(text.c_str(), Programmname(), MB_OK | MB_ICONEXCLAMATION);
}


void TexteLaden() {
  const char* t = ResText(4368);
  g_objektFilter = t ? t : "";
  t = ResText(4488);
  g_objektGruppenFilter = t ? t : "";
}

void IconGroesseZuruecksetzen() {
  INIAbschnittSetzen(27568);
  INILongSchreiben(27569, 0);
}

}  // namespace

tKVPApplication::tKVPApplication() : TApplication(Programmname(), Deferred{}) {
  try {
    AufloesungPruefen();
    KlangStoppenBeimEnde();
    if (!OptionVorhanden("-EMBEDDING")) {
      KlaengeLesen();
      GehGeraeuschAbspielen(kKlangStart, 0);
    }
    StartbildSchalten(1);
    IconGroesseZuruecksetzen();
    TexteLaden();
    // Project files of the older version open through their importer.
    AltesProjektLeserAnmelden();
    // The cached 3D scenes of the building live as long as the program.
    AussenAnsichtenStarten();
    // Object templates get their plan symbols from the 2D views of the render code; the makers
    // stay for templates that outlive the window.
    ZweiDAnsichtenFuerLaderAnmelden();
    // Saved projects carry a preview block of the active view.
    ProjektVorschauAnmelden();
    // Dialogs place object previewers as custom controls of their class; the 3D preview asks the
    // main window for the current view, the project and its button.
    PreviewerKlassenRegistrieren();
    K3DPreviewUmgebungSetzen(&kvpapplication_intern::VorschauUmgebung());
    Start();
  } catch (...) {
    StartbildSchalten(0);
    throw;
  }
  StartbildSchalten(0);
}

tKVPApplication::~tKVPApplication() {
  StartbildSchalten(0);
  AussenAnsichtenBeenden();
  delete theThreadMessages;
  theThreadMessages = nullptr;
}

TWindowsObject* tKVPApplication::NeuesHauptfenster() { return new tKVPFenster(); }

void tKVPApplication::InitMainWindow() {
  try {
    MainWindow = NeuesHauptfenster();
  } catch (...) {
    MainWindow = nullptr;
  }
}

void tKVPApplication::InitInstance() {
  HauptfensterAufbauen();
  if (!MainWindow) {
    StatusCode = -5;
    return;
  }
  AcceleratorTable = LoadAcceleratorsA(ProgrammInstanz(), MAKEINTRESOURCEA(1));
  INIAbschnittTextSetzen("Diverses");
  bool mitStrg = INIBoolLesen(27592, true);
  AccelsOhneDLG = LoadAcceleratorsA(ProgrammInstanz(), MAKEINTRESOURCEA(mitStrg ? 2 : 3));

  int show = StartShowCommand();
  if (show == SW_SHOWNORMAL || show == SW_SHOWDEFAULT) {
    INIAbschnittSetzen(24602);
    show = INILongLesenPerName("FensterSHOW", SW_SHOWMAXIMIZED);
  }
  AnzeigeBefehl = show;
  const Startoptionen& o = StartoptionenDesProgramms();
  // A network client (its session is started by network ray tracing) and an automation
  // start keep the window hidden until a macro or client shows it.
  if (o.Embedding) {
    AnzeigeBefehl = show;
    show = SW_HIDE;
  }
  MainWindow->Show(show);
  StartbildSchalten(0);
  if (auto* main = dynamic_cast<tKVPBasisFenster*>(MainWindow)) main->VerzoegerterBeginn();
  const char* format = ResText(19586);
  ElementClipboardFormat = RegisterClipboardFormatA(format ? format : "OrvanPlus Elemente");
}

void tKVPApplication::Error(int32_t code) {
  char text[64];
  snprintf(text, sizeof text, "Fenster konnte nicht erzeugt werden (%ld).", static_cast<long>(code));
  FwInterneMeldung(text);
}

int32_t tKVPApplication::kvConOnIdle(int32_t idleZaehler) { return ::kvConOnIdle(idleZaehler); }
bool tKVPApplication::kvConPreTranslateMessage(MSG& msg) { return ::kvConPreTranslateMessage(&msg) != 0; }
void tKVPApplication::InterfaceIdle() { SchnittstellenIdle(); }

namespace {

// The window record of the interface library. The bars go as their numbers 1 to 6 (main,
// element, view, construction, how-bar, status line), which the bar slots map back.
bool HauptfensterFuerSchnittstelle(kvConFensterInfo& info) {
  auto* haupt = dynamic_cast<tKVPBasisFenster*>(Applikation() ? Applikation()->MainWindow : nullptr);
  if (!haupt || !haupt->WindowHandle) return false;
  info.Hauptfenster = haupt->WindowHandle;
  info.Menues[0] = haupt->Startmenue;
  info.Menues[1] = haupt->Modusmenues[0];
  info.Menues[2] = haupt->Modusmenues[1];
  for (int i = 0; i < 6; ++i) info.Leisten[i] = i + 1;
  info.Hardware3D = Hardware3DVerfuegbar() ? 1 : 0;
  // No 3D input device service exists yet: it reports none.
  info.Eingabegeraet3D = 0;
  return true;
}

struct FensterquelleAnmelden {
  FensterquelleAnmelden() { FensterInfoQuelleSetzen(HauptfensterFuerSchnittstelle); }
} gFensterquelle;

}  // namespace

void tKVPApplication::BibliothekenIdle() {
  try {
    ExplorerProcessDllIdle();
  } catch (...) {
  }
  try {
    InterfaceIdle();
  } catch (...) {
  }
}

bool tKVPApplication::IdleAction() {
  bool more = false;
  try {
    ConnEreignisseAusloesen();
    BibliothekenIdle();
    TApplication::IdleAction();
    InterfaceIdle();
    ConnEreignisseAusloesen();
    if (kvConOnIdle(IdleZaehler) != 0) {
      ++IdleZaehler;
      more = true;
    } else {
      IdleZaehler = 0;
    }
  } catch (...) {
    more = false;
  }
  return more || Runterfahrend;
}

void tKVPApplication::MessageLoop() {
  QuitErhalten = 0;
  if (!Runterfahrend) {
    try {
      while (!QuitErhalten) MessageLoopInterior(1);
    } catch (...) {
    }
  }
  delete theThreadMessages;  // removes the hook
  theThreadMessages = nullptr;
  // Running macros end with the loop; the library takes down its connections and menus.
  kvConFinish();
}

void tKVPApplication::MessageLoopInterior(uint8_t endAutomationCall) {
  try {
    AlleThreadMsgsAbarbeiten(endAutomationCall);
    ConnEreignisseAusloesen();
    MSG msg;
    // The quit message passes every filter, so the thread-message pass may have taken it:
    // waiting now would never end.
    if (QuitErhalten) return;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessMsg(msg, endAutomationCall);
    else if (!IdleAction()) WaitMessage();
    BibliothekenIdle();
  } catch (...) {
  }
}

bool tKVPApplication::getOneMessage(uint8_t endAutomationCall) {
  MSG msg;
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessMsg(msg, endAutomationCall);
  AlleThreadMsgsAbarbeiten(endAutomationCall);
  return !QuitErhalten;
}

void tKVPApplication::ProcessMsg(MSG& msg, uint8_t endAutomationCall) {
  IdleZaehler = 0;
  if (msg.message == WM_QUIT) {
    QuitErhalten = 1;
    StatusCode = static_cast<int32_t>(msg.wParam);
    return;
  }
  // Another program takes the input: a walk through the model stops.
  if (msg.message == WM_ACTIVATEAPP && msg.wParam == 0) WalkmodusAusschalten(false);
  try {
    if (!ExplorerFilterDllMsg(msg) && !kvConPreTranslateMessage(msg) && !ProcessThreadMsg(msg) &&
        !ProcessAppMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  } catch (...) {
  }
  if (endAutomationCall) AutomationAktiv = false;
}

bool tKVPApplication::ProcessDlgMsg(MSG& msg) {
  // The numeric input bar's own key handling joins here once that bar has its input field.
  try {
    return TApplication::ProcessDlgMsg(msg);
  } catch (...) {
    return false;
  }
}

bool tKVPApplication::ProcessAccelsOhneDLG(MSG& msg) {
  return AccelsOhneDLG && MainWindow && MainWindow->WindowHandle &&
         TranslateAcceleratorA(MainWindow->WindowHandle, AccelsOhneDLG, &msg);
}

bool tKVPApplication::ProcessAccels(MSG& msg) {
  try {
    if (TApplication::ProcessAccels(msg)) return true;
    return ProcessAccelsOhneDLG(msg);
  } catch (...) {
    return false;
  }
}

int32_t tKVPApplication::ExecDialog(TWindowsObject* dialog) {
  // Inside a macro's or automation client's call nobody may be asked: the dialog counts as
  // confirmed without being shown.
  if (AutomationAktiv) {
    TWindowsObject::Free(dialog);
    return 1;
  }
  ChangeForegroundWnd(dialog, 0);
  int32_t result = TApplication::ExecDialog(dialog);
  ChangeForegroundWnd(dialog, 1);
  return result;
}

bool tKVPApplication::RegisterThreadMsg(int32_t id, std::function<void(int32_t, WPARAM, LPARAM)> handler) {
  if (!theThreadMessages) theThreadMessages = new (std::nothrow) tThreadMessages();
  if (!theThreadMessages) return false;
  size_t index;
  if (theThreadMessages->Search(id, index)) return false;
  theThreadMessages->AtInsert(index, tThreadMessage{id, std::move(handler)});
  return true;
}

bool tKVPApplication::UnRegisterThreadMsg(int32_t id) {
  size_t index;
  if (!theThreadMessages || !theThreadMessages->Search(id, index)) return false;
  theThreadMessages->Items.erase(theThreadMessages->Items.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool tKVPApplication::ProcessThreadMsg(const MSG& msg) {
  if (msg.hwnd || msg.message == 0 || !theThreadMessages) return false;
  size_t index;
  if (!theThreadMessages->Search(static_cast<int32_t>(msg.message), index)) return false;
  try {
    // A copy: the handler may unregister itself.
    auto handler = theThreadMessages->Items[index].Handler;
    handler(static_cast<int32_t>(msg.message), msg.wParam, msg.lParam);
  } catch (...) {
  }
  return true;
}

void tKVPApplication::AlleThreadMsgsAbarbeiten(uint8_t endAutomationCall) {
  if (!theThreadMessages) return;
  MSG msg;
  while (theThreadMessages &&
         PeekMessageA(&msg, reinterpret_cast<HWND>(-1), static_cast<UINT>(theThreadMessages->Kleinste),
                      static_cast<UINT>(theThreadMessages->Groesste), PM_REMOVE)) {
    if (!ProcessThreadMsg(msg)) ProcessMsg(msg, endAutomationCall);
  }
}

void tKVPApplication::Runterfahren(int exitCode) {
  Runterfahrend = 1;
  if (MainWindow && MainWindow->WindowHandle) PostMessageA(MainWindow->WindowHandle, WM_CLOSE, 0, 0);
  try {
    MessageLoopInterior(1);
  } catch (...) {
  }
  PostQuitMessage(exitCode);
}

void tKVPApplication::ChangeForegroundWnd(TWindowsObject* window, uint8_t remove) {
  if (!window) return;
  if (!remove) {
    for (int i = 5; i > 0; --i) Vordergrundfenster[i] = Vordergrundfenster[i - 1];
    Vordergrundfenster[0] = window;
    return;
  }
  for (int i = 0; i < 6; ++i)
    if (Vordergrundfenster[i] == window) {
      for (int j = i; j < 5; ++j) Vordergrundfenster[j] = Vordergrundfenster[j + 1];
      Vordergrundfenster[5] = nullptr;
      return;
    }
}

HWND tKVPApplication::GetForegroundWnd() {
  if (Vordergrundfenster[0]) return Vordergrundfenster[0]->WindowHandle;
  return MainWindow ? MainWindow->WindowHandle : nullptr;
}
