// The dialog chain: close veto, 3D look, resource dialogs with help and centring, texture state,
// and the dialog with bound controls and macro pages.
#include "Dialogbasen.h"

#include "Farbfelder.h"
#include "Hilfe.h"
#include "Renderhilfen.h"
#include "OwlApp.h"
#include "Steuerelemente.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace dialogbasen_intern {

tSchliessVeto g_veto;
int32_t g_arbeitshandle = 0;
tTexturDialogDienst g_texturDienst;

// Open dialogs by token: the macro host names a dialog only by its token.
std::map<int32_t, tDialogWithExternalChild*>& Dialoge() {
  static std::map<int32_t, tDialogWithExternalChild*> tabelle;
  return tabelle;
}
int32_t g_naechstesToken = 1;

tDialogWithExternalChild* DialogVonToken(int32_t token) {
  auto it = Dialoge().find(token);
  return it == Dialoge().end() ? nullptr : it->second;
}

bool VetoSagtNein() { return g_veto.Code && !g_veto.Code(g_veto.Objekt); }

// ---- binding of the macro host ----
tDialogMakroAnbindung g_anbindung;
bool g_eigeneAnbindung = false;
bool g_rueckrufeAngemeldet = false;

template <class Fn> Fn Aufloesen(HMODULE m, const char* name) {
  return m ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(m, name))) : nullptr;
}

using tRueckruf = void (*)();
using PFN_AddDialogCallbacks = int32_t (*)(int32_t erste, int32_t letzte, const tRueckruf* tabelle);

const tRueckruf kRueckrufe[5] = {
    reinterpret_cast<tRueckruf>(&DialogJoin), reinterpret_cast<tRueckruf>(&DialogSetExtData),
    reinterpret_cast<tRueckruf>(&DialogGetExtData), reinterpret_cast<tRueckruf>(&DialogExternalClosed),
    reinterpret_cast<tRueckruf>(&DialogEnableCalculation)};

tDialogMakroAnbindung Anbindung() {
  if (g_eigeneAnbindung) return g_anbindung;
  tDialogMakroAnbindung a;
  HMODULE m = GetModuleHandleA("ovConn.dll");
  if (!m) return a;
  a.kvConLoadDialog = Aufloesen<decltype(a.kvConLoadDialog)>(m, "kvConLoadDialog");
  a.kvConDlgEnd = Aufloesen<decltype(a.kvConDlgEnd)>(m, "kvConDlgEnd");
  a.kvConDlgActivateWnd = Aufloesen<decltype(a.kvConDlgActivateWnd)>(m, "kvConDlgActivateWnd");
  a.kvConDlgAsStandard = Aufloesen<decltype(a.kvConDlgAsStandard)>(m, "kvConDlgAsStandard");
  a.kvConDlgHelp = Aufloesen<decltype(a.kvConDlgHelp)>(m, "kvConDlgHelp");
  a.kvConGetDlgHelpID = Aufloesen<decltype(a.kvConGetDlgHelpID)>(m, "kvConGetDlgHelpID");
  if (!g_rueckrufeAngemeldet) {
    // The program's dialogs have the ids 0x1000 to 0x2000.
    if (auto anmelden = Aufloesen<PFN_AddDialogCallbacks>(m, "kvConAddDialogCallbacks")) {
      anmelden(0x1000, 0x2000, kRueckrufe);
      g_rueckrufeAngemeldet = true;
    }
  }
  return a;
}

constexpr int kStandardKnoepfe[] = {IDOK, IDCANCEL, 9, 256, 509, 1365, kTabItem};
constexpr int kAlsStandard[] = {509, 536, 629, 803, 1365};
constexpr int kVideohilfe = 489;
constexpr int kHilfeKnopf = 256;
constexpr int kTabRand = 4;
constexpr int kTcnSelChange = -551;

RECT ClientRechteckIn(HWND fenster, HWND bezug) {
  RECT r{};
  GetWindowRect(fenster, &r);
  MapWindowPoints(nullptr, bezug, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void VerschiebenUm(HWND fenster, HWND bezug, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  RECT r = ClientRechteckIn(fenster, bezug);
  InvalidateRect(bezug, &r, TRUE);
  SetWindowPos(fenster, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  OffsetRect(&r, dx, dy);
  InvalidateRect(bezug, &r, TRUE);
}

bool Ueberlappen(const RECT& a, const RECT& b) {
  RECT s;
  return IntersectRect(&s, &a, &b) != 0;
}

template <class Fn> void DirekteKinder(HWND dialog, Fn&& fn) {
  std::vector<HWND> kinder;
  for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) kinder.push_back(w);
  for (HWND w : kinder) fn(w);
}

}  // namespace dialogbasen_intern

// ---- close veto -----------------------------------------------------------------------------

void SchliessVetoSetzen(const tSchliessVeto& veto) { dialogbasen_intern::g_veto = veto; }
const tSchliessVeto& SchliessVeto() { return dialogbasen_intern::g_veto; }

tExtendedDialog::tExtendedDialog(TWindowsObject* parent, LPCSTR resource) : TDialog(parent, resource) {
  dialogbasen_intern::g_veto = tSchliessVeto{};
}

tExtendedDialog::~tExtendedDialog() { dialogbasen_intern::g_veto = tSchliessVeto{}; }

bool tExtendedDialog::CanClose() {
  if (dialogbasen_intern::VetoSagtNein()) return false;
  const bool ja = TDialog::CanClose();
  if (ja) dialogbasen_intern::g_veto = tSchliessVeto{};
  return ja;
}

void tExtendedDialog::Dispatch(uint32_t number, TMessage& msg) {
  if ((number == kChildRouting + IDCANCEL || number == WM_CLOSE) && dialogbasen_intern::VetoSagtNein()) return;
  TDialog::Dispatch(number, msg);
}

// ---- 3D look --------------------------------------------------------------------------------

t3DDialog::t3DDialog(TWindowsObject* parent, LPCSTR resource, int32_t flags3D)
    : tExtendedDialog(parent, resource), Flags3D(flags3D) {}

void Dialog3DAussehen(HWND dialog, DWORD flags) {
  // The 3D-control library is bound by name; where it is absent the system draws the look.
  if (HMODULE ctl3d = GetModuleHandleA("CTL3DV2.DLL")) {
    using PFN_Auto = BOOL(WINAPI*)();
    using PFN_Subclass = BOOL(WINAPI*)(HWND, DWORD);
    auto automatisch = dialogbasen_intern::Aufloesen<PFN_Auto>(ctl3d, "Ctl3dIsAutoSubclass");
    auto subclass = dialogbasen_intern::Aufloesen<PFN_Subclass>(ctl3d, "Ctl3dSubclassDlgEx");
    if (automatisch && subclass && !automatisch()) subclass(dialog, flags);
  }
}

void t3DDialog::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_INITDIALOG) Dialog3DAussehen(WindowHandle, static_cast<DWORD>(Flags3D));
  tExtendedDialog::Dispatch(number, msg);
}

// ---- resource dialogs -----------------------------------------------------------------------

TWindowsObject* DialogElternVorgabe() {
  TApplication* app = Application();
  TWindowsObject* haupt = app ? app->MainWindow : nullptr;
  return (haupt && haupt->StatusCode == 0 && haupt->WindowHandle) ? haupt : nullptr;
}

tresDialog::tresDialog(TWindowsObject* parent, LPCSTR resource, int32_t hilfeId)
    : t3DDialog(parent, resource, 0xFFFF), HilfeId(hilfeId) {}

tresDialog::tresDialog(LPCSTR resource, int32_t hilfeId) : tresDialog(DialogElternVorgabe(), resource, hilfeId) {}

void tresDialog::SetupWindow() {
  DestroyItem(dialogbasen_intern::kVideohilfe);
  t3DDialog::SetupWindow();
  TabsBenennenStatic();
  if (autoZentrieren()) Zentrieren();
}

void tresDialog::TabsBenennenStatic() {
  if (WindowHandle && !TabsBenannt) TabsBenannt = TabsBenennen() ? 1 : 0;
}

void tresDialog::Zentrieren() {
  if (!WindowHandle) return;
  RECT d{}, p{};
  GetWindowRect(WindowHandle, &d);
  HWND eltern = GetParent(WindowHandle);
  if (!eltern || !GetWindowRect(eltern, &p)) GetWindowRect(GetDesktopWindow(), &p);
  const int b = d.right - d.left, h = d.bottom - d.top;
  int x = p.left + (p.right - p.left - b) / 2;
  int y = p.top + (p.bottom - p.top - h) / 2;
  x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - b));
  y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - h));
  SetWindowPos(WindowHandle, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void tresDialog::ShowChildsWithID(int id, bool zeigen) {
  if (!WindowHandle) return;
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (GetDlgCtrlID(w) == id) ShowWindow(w, zeigen ? SW_SHOWNA : SW_HIDE);
  });
}

std::vector<HWND> tresDialog::GetTABChilds(int id, const int* weitere, int anzahl) {
  std::vector<HWND> fenster;
  if (!WindowHandle) return fenster;
  for (int i = 0; weitere && i < anzahl; ++i)
    if (HWND w = GetDlgItem(WindowHandle, weitere[i])) fenster.push_back(w);
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (GetDlgCtrlID(w) == id) fenster.push_back(w);
  });
  return fenster;
}

void tresDialog::EnableTABChilds(const std::vector<std::vector<HWND>>& felder, int n) {
  for (size_t i = 0; i < felder.size(); ++i)
    if (static_cast<int>(i) != n)
      for (HWND w : felder[i]) ShowWindow(w, SW_HIDE);
  if (n < 0 || n >= static_cast<int>(felder.size()) || felder[static_cast<size_t>(n)].empty()) return;
  for (HWND w : felder[static_cast<size_t>(n)]) ShowWindow(w, SW_SHOWNA);
  SetFocus(felder[static_cast<size_t>(n)].front());
}

void tresDialog::WMNotify(TMessage& msg) {
  const auto* kopf = reinterpret_cast<const NMHDR*>(msg.LParam);
  if (kopf && kopf->idFrom == static_cast<UINT_PTR>(kTabItem) &&
      static_cast<int>(kopf->code) == dialogbasen_intern::kTcnSelChange)
    OnTabSelChange(static_cast<int32_t>(SendMessageA(kopf->hwndFrom, TCM_GETCURSEL, 0, 0)));
  t3DDialog::Dispatch(WM_NOTIFY, msg);
}

void tresDialog::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kChildRouting + 9:
    case kChildRouting + dialogbasen_intern::kHilfeKnopf: KontextHilfeZeigen(HilfeId); return;
    case WM_NOTIFY: WMNotify(msg); return;
    default: t3DDialog::Dispatch(number, msg);
  }
}

// ---- texture state --------------------------------------------------------------------------

void TexturDialogDienstSetzen(const tTexturDialogDienst& dienst) { dialogbasen_intern::g_texturDienst = dienst; }

tDialogMitTexturen::~tDialogMitTexturen() {
  if (TexturenVorbereitet && dialogbasen_intern::g_texturDienst.Freigeben)
    dialogbasen_intern::g_texturDienst.Freigeben(this);
}

void tDialogMitTexturen::SetupWindow() {
  if (dialogbasen_intern::g_texturDienst.Vorbereiten && dialogbasen_intern::g_texturDienst.Vorbereiten(this))
    TexturenVorbereitet = 1;
  tresDialog::SetupWindow();
}

// ---- macro host -----------------------------------------------------------------------------

void DialogMakroAnbindungSetzen(const tDialogMakroAnbindung* anbindung) {
  dialogbasen_intern::g_eigeneAnbindung = anbindung != nullptr;
  dialogbasen_intern::g_anbindung = anbindung ? *anbindung : tDialogMakroAnbindung{};
}

void ArbeitsHandleSetzen(int32_t element) { dialogbasen_intern::g_arbeitshandle = element; }

extern "C" int32_t DialogJoin(int32_t token, HWND seite, HICON icon, int32_t aktiv, int32_t exklusiv) {
  tDialogWithExternalChild* d = dialogbasen_intern::DialogVonToken(token);
  try {
    return d && d->JoinDialog(seite, icon, aktiv != 0, exklusiv != 0) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

extern "C" int32_t DialogSetExtData(int32_t token, int32_t n, int32_t id, const DlgTransferVariant* wert) {
  tDialogWithExternalChild* d = dialogbasen_intern::DialogVonToken(token);
  return d && wert && d->SetExtData(n, id, *wert) ? 1 : 0;
}

extern "C" int32_t DialogGetExtData(int32_t token, int32_t n, int32_t id, DlgTransferVariant* wert) {
  if (!wert) return 0;
  tDialogWithExternalChild* d = dialogbasen_intern::DialogVonToken(token);
  if (!d) {
    std::memset(wert, 0, sizeof *wert);
    return 0;
  }
  return d->GetExtData(n, id, *wert) ? 1 : 0;
}

extern "C" int32_t DialogExternalClosed(int32_t token, int32_t ok) {
  tDialogWithExternalChild* d = dialogbasen_intern::DialogVonToken(token);
  if (!d) return 0;
  d->ExternalDlgClosed(ok != 0);
  return 1;
}

extern "C" int32_t DialogEnableCalculation(int32_t token, int32_t an) {
  tDialogWithExternalChild* d = dialogbasen_intern::DialogVonToken(token);
  return d && d->EnableCalculation(an != 0) ? 1 : 0;
}

// ---- tChildsToMove --------------------------------------------------------------------------

void tChildsToMove::MoveChilds(POINT lo, POINT ru) {
  for (const tChildToMove& e : Eintraege) {
    int dx = 0, dy = 0;
    switch (e.Art) {
      case 0: dx = lo.x, dy = lo.y; break;
      case 2: dy = lo.y; break;
      case 3: dx = lo.x; break;
      case 4: dx = lo.x + ru.x; break;
      case 5: dx = lo.x, dy = lo.y + ru.y; break;
      default: break;
    }
    dialogbasen_intern::VerschiebenUm(e.Fenster, DerDialog, dx, dy);
  }
}

// ---- tDialogWithExternalChild ---------------------------------------------------------------

tDialogWithExternalChild::tDialogWithExternalChild(LPCSTR resource, int32_t hilfeId)
    : tDialogWithExternalChild(DialogElternVorgabe(), resource, hilfeId) {}

tDialogWithExternalChild::tDialogWithExternalChild(TWindowsObject* parent, LPCSTR resource, int32_t hilfeId)
    : tDialogMitTexturen(parent, resource, hilfeId) {
  token_ = dialogbasen_intern::g_naechstesToken++;
  if (dialogbasen_intern::g_naechstesToken <= 0) dialogbasen_intern::g_naechstesToken = 1;
  dialogbasen_intern::Dialoge()[token_] = this;
}

tDialogWithExternalChild::~tDialogWithExternalChild() {
  dialogbasen_intern::Dialoge().erase(token_);
  dialogbasen_intern::g_arbeitshandle = 0;
  if (Geladen && !endeGemeldet_) {
    endeGemeldet_ = true;
    try {
      if (auto ende = dialogbasen_intern::Anbindung().kvConDlgEnd) ende(token_, EndeFlag);
    } catch (...) {
    }
  }
  delete dieXControls;
  dieXControls = nullptr;
  delete[] StartSeitenName;
}

int32_t tDialogWithExternalChild::kvConDlgID() {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(TemplateName) < 0x10000
                                  ? reinterpret_cast<uintptr_t>(TemplateName)
                                  : 0);
}

int32_t tDialogWithExternalChild::WorkingHandle() { return dialogbasen_intern::g_arbeitshandle; }

void tDialogWithExternalChild::StartSeiteSetzen(const char* name) {
  delete[] StartSeitenName;
  StartSeitenName = name ? StrNeu(name) : nullptr;
}

tXControls* tDialogWithExternalChild::RegisterXControl(tXControl* control, tXControls*& variable) {
  if (!dieXControls) dieXControls = new (std::nothrow) tXControls(this);
  if (dieXControls && control) dieXControls->Insert(control);
  variable = dieXControls;
  return dieXControls;
}

bool tDialogWithExternalChild::SetExtData(int32_t n, int32_t id, const DlgTransferVariant& v) {
  return dieXControls && dieXControls->SetExtData(n, id, v);
}

bool tDialogWithExternalChild::GetExtData(int32_t n, int32_t id, DlgTransferVariant& v) {
  if (!dieXControls) {
    std::memset(&v, 0, sizeof v);
    return false;
  }
  return dieXControls->GetExtData(n, id, v);
}

void tDialogWithExternalChild::SetzeAktSubObjNo(int32_t n) {
  if (dieXControls) dieXControls->SetzeAktSubObjNo(n);
}

void tDialogWithExternalChild::TexturUpdate(int32_t, TWindowsObject*, int32_t) {}

void tDialogWithExternalChild::FarbUpdate(int32_t, TWindowsObject* feld, const tFarbe3* farbe) {
  if (auto* f = dynamic_cast<tFarbflaeche*>(feld); f && farbe) f->SetzeFarbe(FarbeAusRGBFloat(*farbe));
}

TWindowsObject* tDialogWithExternalChild::FarbFlaecheInitResource(int id, int knopfId, tFarbe3* farbe) {
  return new tFarbflaecheEX(
      this, id, knopfId, knopfId > 0, farbe,
      [this](int32_t kennung, tFarbflaeche* f, const tFarbe3* rgb) { FarbUpdate(kennung, f, rgb); }, 0);
}

void tDialogWithExternalChild::RechteckeMerken() {
  if (!WindowHandle) return;
  GetClientRect(WindowHandle, &ClientRechteck);
  ClientRechteckGueltig = 1;
  GetWindowRect(WindowHandle, &FensterRechteck);
  FensterRechteckGueltig = 1;
}

void tDialogWithExternalChild::SetupWindow() {
  Groessenveraenderlich = (GetWindowLongA(WindowHandle, GWL_STYLE) & WS_THICKFRAME) ? 1 : 0;
  GetWindowRect(WindowHandle, &FensterRechteck);
  FensterRechteckGueltig = 1;
  tDialogMitTexturen::SetupWindow();
  ExtDlgAnbinden();
}

void tDialogWithExternalChild::WMInitDialog(TMessage& msg) {
  ShowWindow(WindowHandle, SW_HIDE);
  tDialogMitTexturen::Dispatch(WM_INITDIALOG, msg);  // the 3D look, then SetupWindow
  TabsBenennenStatic();
  if (!Geladen) {
    Arbeitshandle = WorkingHandle();
    bool geladen = false;
    try {
      if (auto laden = dialogbasen_intern::Anbindung().kvConLoadDialog) {
        // Pages the macros join while they hear of the opening are taken.
        ladeLaeuft_ = true;
        geladen = laden(kvConDlgID(), token_, Arbeitshandle) != 0;
      }
    } catch (...) {
      geladen = false;
    }
    ladeLaeuft_ = false;
    Geladen = (geladen || SeitenAnzahl > 0) ? 1 : 0;
    dialogbasen_intern::g_arbeitshandle = 0;
  }
  if (!NurWirt && ShowOnInitDialog()) ShowWindow(WindowHandle, SW_SHOW);
  msg.Result = TRUE;
}

bool tDialogWithExternalChild::JoinDialog(HWND seite, HICON icon, bool zuerst, bool nurWirt) {
  if (NurWirt || !(Geladen || ladeLaeuft_) || !seite || SeitenAnzahl >= kMaxSeiten) return false;
  if (!IsWindow(seite)) return false;
  tExterneSeite& s = Seiten[SeitenAnzahl];
  s = tExterneSeite{};
  s.Fenster = seite;
  s.Icon = icon;
  s.ZuerstZeigen = zuerst ? 1 : 0;
  GetWindowRect(seite, &s.Rechteck);
  s.Breite = s.Rechteck.right - s.Rechteck.left;
  s.Hoehe = s.Rechteck.bottom - s.Rechteck.top;
  s.Benutzt = 1;
  SeitenAngebunden = 1;
  if (nurWirt) {
    NurWirt = 1;
    s.Fenster = nullptr;
    if (WindowHandle) ShowWindow(WindowHandle, SW_HIDE);
  }
  ++SeitenAnzahl;
  if (WindowHandle) {
    KillTimer(WindowHandle, kAnbindeTimer);
    ExtDlgAnbinden();
  }
  return true;
}

void tDialogWithExternalChild::ExternalDlgClosed(bool ok) {
  if (!NurWirt || !WindowHandle) return;
  if (ok) idOkEX(IDOK);
  else {
    TMessage abbruch{WM_COMMAND, IDCANCEL, 0, 0};
    Dispatch(kChildRouting + IDCANCEL, abbruch);
  }
}

bool tDialogWithExternalChild::IsUnTABableWindow(HWND fenster) {
  const int id = GetDlgCtrlID(fenster);
  if (id <= 0) return false;
  for (int s : dialogbasen_intern::kStandardKnoepfe)
    if (s == id) return true;
  return false;
}

bool tDialogWithExternalChild::TabFaehig(HWND fenster) {
  if (IsExtTABableWindow(fenster)) return true;
  tTABControlWithImages* tab = theTAB();
  return !IsUnTABableWindow(fenster) && GetParent(fenster) == WindowHandle &&
         !(tab && tab->WindowHandle == fenster) && GetDlgCtrlID(fenster) != kTabItem;
}

void tDialogWithExternalChild::FensterWachsen(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
  RECT r{};
  GetWindowRect(WindowHandle, &r);
  HWND eltern = GetParent(WindowHandle);
  if (eltern && (GetWindowLongA(WindowHandle, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&r), 2);
  ++Layouttiefe;
  SetWindowPos(WindowHandle, nullptr, r.left - links, r.top - oben, r.right - r.left + links + rechts,
               r.bottom - r.top + oben + unten, SWP_NOZORDER | SWP_NOACTIVATE);
  --Layouttiefe;
}

void tDialogWithExternalChild::EvtlTABErzeugen() {
  if (GenericTabVersucht || !WindowHandle || theTAB() || GetDlgItem(WindowHandle, kTabItem)) return;
  GenericTabVersucht = 1;
  // The area of the dialog's own content.
  RECT bereich{};
  bool gefunden = false;
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (!TabFaehig(w)) return;
    RECT r = dialogbasen_intern::ClientRechteckIn(w, WindowHandle);
    if (!gefunden) bereich = r;
    else UnionRect(&bereich, &bereich, &r);
    gefunden = true;
  });
  if (!gefunden) return;
  auto* tab = new tTABControlWithImages(this, bereich.left, bereich.top, bereich.right - bereich.left,
                                        bereich.bottom - bereich.top, "", kTabItem);
  TApplication* app = Application();
  if (!(app ? app->MakeWindow(tab) : (tab->CreateIt() ? tab : nullptr))) {
    if (!app) TWindowsObject::Free(tab);
    return;
  }
  genericTAB = tab;
  HWND tabFenster = tab->WindowHandle;
  SendMessageA(tabFenster, WM_SETFONT, SendMessageA(WindowHandle, WM_GETFONT, 0, 0), FALSE);
  char titel[256] = "";
  GetWindowTextA(WindowHandle, titel, sizeof titel);
  tab->AddTabWithIcon(0, titel, nullptr, 0);
  RECT tabRechteck = bereich;
  tab->AdjustRect(true, tabRechteck);
  RECT flaeche = tabRechteck;
  InflateRect(&flaeche, dialogbasen_intern::kTabRand, dialogbasen_intern::kTabRand);

  tChildsToMove liste(WindowHandle);
  int links = 0, oben = 0, rechts = 0, unten = 0;
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (w == tabFenster) return;
    if (!IsUnTABableWindow(w)) {
      liste.InsertChild(w, 0, 1);
      return;
    }
    RECT r = dialogbasen_intern::ClientRechteckIn(w, WindowHandle);
    if (!dialogbasen_intern::Ueberlappen(r, flaeche)) {
      liste.InsertChild(w, 1, 0);
      return;
    }
    const int id = GetDlgCtrlID(w);
    bool standard = false;
    for (int s : dialogbasen_intern::kStandardKnoepfe) standard = standard || s == id;
    if (standard) {
      rechts = std::max(rechts, static_cast<int>(flaeche.right - r.left));
      liste.InsertChild(w, 4, 0);
      return;
    }
    // The side with the smallest positive distance; ties keep the earlier side.
    const int abstand[4] = {static_cast<int>(r.right - flaeche.left), static_cast<int>(r.bottom - flaeche.top),
                            static_cast<int>(flaeche.right - r.left), static_cast<int>(flaeche.bottom - r.top)};
    int beste = -1;
    for (int i = 0; i < 4; ++i)
      if (abstand[i] > 0 && (beste < 0 || abstand[i] < abstand[beste])) beste = i;
    switch (beste) {
      case 0: links = std::max(links, abstand[0]), liste.InsertChild(w, 2, 0); break;
      case 1: oben = std::max(oben, abstand[1]), liste.InsertChild(w, 3, 0); break;
      case 2: rechts = std::max(rechts, abstand[2]), liste.InsertChild(w, 4, 0); break;
      case 3: unten = std::max(unten, abstand[3]), liste.InsertChild(w, 5, 0); break;
      default: liste.InsertChild(w, 1, 0);
    }
  });
  if (rechts > 0) rechts += dialogbasen_intern::kTabRand;
  if (unten > 0) unten += dialogbasen_intern::kTabRand;
  // The tab control sits at (4, 4); its content moves with it.
  links = dialogbasen_intern::kTabRand - tabRechteck.left;
  oben = dialogbasen_intern::kTabRand - tabRechteck.top;
  SetWindowPos(tabFenster, HWND_BOTTOM, dialogbasen_intern::kTabRand, dialogbasen_intern::kTabRand,
               tabRechteck.right - tabRechteck.left, tabRechteck.bottom - tabRechteck.top, SWP_NOACTIVATE);
  liste.MoveChilds(POINT{links, oben}, POINT{rechts, unten});
  const int breiter = links + rechts, hoeher = oben + unten;
  FensterWachsen(breiter / 2, hoeher / 2, breiter - breiter / 2, hoeher - hoeher / 2);
  RechteckeMerken();
}

RECT tDialogWithExternalChild::TabAnzeigeBereich() {
  RECT r{};
  tTABControlWithImages* tab = theTAB();
  if (!tab || !tab->WindowHandle) return r;
  GetClientRect(tab->WindowHandle, &r);
  tab->AdjustRect(false, r);
  return r;
}

void tDialogWithExternalChild::ExtDlgAnbinden() {
  if (!WindowHandle || SeitenAnzahl == 0 || NurWirt) return;
  EvtlTABErzeugen();
  tTABControlWithImages* tab = theTAB();
  if (!tab || !tab->WindowHandle) return;
  TabsBenennenStatic();
  if (SeitenAngebunden && Groessenveraenderlich) {
    LONG stil = GetWindowLongA(WindowHandle, GWL_STYLE);
    SetWindowLongA(WindowHandle, GWL_STYLE, stil | WS_THICKFRAME | WS_MAXIMIZEBOX);
    SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const RECT anzeige = TabAnzeigeBereich();
  SetTimer(WindowHandle, kSeitenTimer, 100, nullptr);
  UpdateWindow(WindowHandle);
  int32_t zuZeigen = -1;
  for (int32_t i = 0; i < SeitenAnzahl; ++i) {
    tExterneSeite& s = Seiten[i];
    if (!s.Benutzt || s.Angebunden || !s.Fenster) continue;
    char titel[256] = "";
    GetWindowTextA(s.Fenster, titel, sizeof titel);
    s.TabIndex = tab->AddTabWithIcon(tab->GetItemCount(), titel, s.Icon, 0);
    s.AlterStil = GetWindowLongA(s.Fenster, GWL_STYLE);
    s.AlterElternteil = GetParent(s.Fenster);
    SetWindowLongA(s.Fenster, GWL_STYLE, (s.AlterStil & ~WS_POPUP & ~WS_VISIBLE) | WS_CHILD);
    SetParent(s.Fenster, tab->WindowHandle);
    SetWindowPos(s.Fenster, HWND_TOP, anzeige.left, anzeige.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    s.Angebunden = 1;
    if (StartSeitenName && std::strcmp(StartSeitenName, titel) == 0) s.ZuerstZeigen = 1;
  }
  for (int32_t i = 0; i < SeitenAnzahl; ++i)
    if (Seiten[i].Benutzt && Seiten[i].Angebunden && Seiten[i].ZuerstZeigen) zuZeigen = i;
  TABGroesseAnpassen();
  if (zuZeigen >= 0) {
    if (Gemalt) {
      tab->SetCurSel(Seiten[zuZeigen].TabIndex);
      OnTabSelChange(Seiten[zuZeigen].TabIndex);
    } else {
      ZuWaehlenderTab = Seiten[zuZeigen].TabIndex;
    }
  } else {
    SetFocus(tab->WindowHandle);
  }
}

void tDialogWithExternalChild::ExtDlgEntfernen() {
  for (int32_t i = 0; i < SeitenAnzahl; ++i) {
    tExterneSeite& s = Seiten[i];
    if (!s.Angebunden || !s.Fenster) continue;
    ShowWindow(s.Fenster, SW_HIDE);
    // Back to the window it was before it joined: the macro owns it and destroys it.
    SetParent(s.Fenster, nullptr);
    SetWindowLongA(s.Fenster, GWL_STYLE, s.AlterStil & ~WS_VISIBLE);
    if (s.AlterElternteil) SetParent(s.Fenster, s.AlterElternteil);
    s.Angebunden = 0;
  }
  if (WindowHandle) UpdateWindow(WindowHandle);
}

void tDialogWithExternalChild::TabUmExtFensterWachsen() {
  if (ExtFensterGewachsen) return;
  ExtFensterGewachsen = 1;
  tTABControlWithImages* tab = theTAB();
  RECT anzeige = TabAnzeigeBereich();
  InflateRect(&anzeige, -2, -2);
  MapWindowPoints(tab->WindowHandle, WindowHandle, reinterpret_cast<POINT*>(&anzeige), 2);
  RECT vereint = anzeige;
  bool welche = false;
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (!IsExtTABableWindow(w)) return;
    RECT r = dialogbasen_intern::ClientRechteckIn(w, WindowHandle);
    UnionRect(&vereint, &vereint, &r);
    welche = true;
  });
  if (!welche) return;
  InflateRect(&vereint, 2, 2);
  tab->AdjustRect(true, vereint);
  RECT alt = dialogbasen_intern::ClientRechteckIn(tab->WindowHandle, WindowHandle);
  if (EqualRect(&alt, &vereint)) return;
  SetWindowPos(tab->WindowHandle, nullptr, vereint.left, vereint.top, vereint.right - vereint.left,
               vereint.bottom - vereint.top, SWP_NOZORDER | SWP_NOACTIVATE);
  const int dx = std::max(0L, alt.left - vereint.left), dy = std::max(0L, alt.top - vereint.top);
  if (dx == 0 && dy == 0) return;
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (w == tab->WindowHandle) return;
    dialogbasen_intern::VerschiebenUm(w, WindowHandle, dx, dy);
  });
  SetWindowPos(tab->WindowHandle, nullptr, vereint.left + dx, vereint.top + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  FensterWachsen(dx / 2, dy / 2, dx - dx / 2, dy - dy / 2);
}

void tDialogWithExternalChild::UnTabableVerschieben(const RECT& alterTab, int32_t dw, int32_t dh) {
  dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
    if (!IsUnTABableWindow(w)) return;
    RECT r = dialogbasen_intern::ClientRechteckIn(w, WindowHandle);
    const int dx = r.left >= alterTab.right ? dw : 0;
    const int dy = r.top >= alterTab.bottom ? dh : 0;
    dialogbasen_intern::VerschiebenUm(w, WindowHandle, dx, dy);
  });
}

void tDialogWithExternalChild::SeitenGroesseSetzen(const RECT& anzeige) {
  for (int32_t i = 0; i < SeitenAnzahl; ++i)
    if (Seiten[i].Angebunden && Seiten[i].Fenster)
      SetWindowPos(Seiten[i].Fenster, nullptr, anzeige.left, anzeige.top, anzeige.right - anzeige.left,
                   anzeige.bottom - anzeige.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void tDialogWithExternalChild::TABGroesseAnpassen() {
  tTABControlWithImages* tab = theTAB();
  if (!WindowHandle || SeitenAnzahl == 0 || !tab || !tab->WindowHandle) return;
  TabUmExtFensterWachsen();
  RECT anzeige = TabAnzeigeBereich();
  int breite = anzeige.right - anzeige.left, hoehe = anzeige.bottom - anzeige.top;
  int noetigB = std::max(breite, MinSeitenBreite), noetigH = std::max(hoehe, MinSeitenHoehe);
  for (int32_t i = 0; i < SeitenAnzahl; ++i)
    if (Seiten[i].Benutzt) noetigB = std::max(noetigB, Seiten[i].Breite), noetigH = std::max(noetigH, Seiten[i].Hoehe);
  if (noetigB > breite || noetigH > hoehe) {
    const int dw = noetigB - breite, dh = noetigH - hoehe;
    const RECT alterTab = dialogbasen_intern::ClientRechteckIn(tab->WindowHandle, WindowHandle);
    FensterWachsen(dw / 2, dh / 2, dw - dw / 2, dh - dh / 2);
    TABSizeChanged(dw, dh);
    SetWindowPos(tab->WindowHandle, nullptr, 0, 0, alterTab.right - alterTab.left + dw,
                 alterTab.bottom - alterTab.top + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UnTabableVerschieben(alterTab, dw, dh);
    anzeige = TabAnzeigeBereich();
  }
  SeitenGroesseSetzen(anzeige);
  GetClientRect(WindowHandle, &ClientRechteck);
  ClientRechteckGueltig = 1;
}

void tDialogWithExternalChild::ChangeTABSize(int32_t dw, int32_t dh) {
  tTABControlWithImages* tab = theTAB();
  if (!WindowHandle || !tab || !tab->WindowHandle || (dw == 0 && dh == 0) || DontChangeTABSize()) return;
  const RECT alterTab = dialogbasen_intern::ClientRechteckIn(tab->WindowHandle, WindowHandle);
  SetWindowPos(tab->WindowHandle, nullptr, 0, 0, alterTab.right - alterTab.left + dw,
               alterTab.bottom - alterTab.top + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  UnTabableVerschieben(alterTab, dw, dh);
  SeitenGroesseSetzen(TabAnzeigeBereich());
  TABSizeChanged(dw, dh);
}

void tDialogWithExternalChild::EnableExtWnd(int32_t tab) {
  if (SeitenAnzahl == 0 || !WindowHandle) return;
  auto anbindung = dialogbasen_intern::Anbindung();
  if (AktSeite >= 0 && tab != AktTab && anbindung.kvConDlgActivateWnd)
    anbindung.kvConDlgActivateWnd(token_, Seiten[AktSeite].Fenster, 0, 0);
  tTABControlWithImages* tc = theTAB();
  if (tc && tc->WindowHandle) tc->SetzeStil(WS_CLIPCHILDREN, true);
  int32_t seite = -1;
  for (int32_t i = 0; i < SeitenAnzahl; ++i)
    if (Seiten[i].Angebunden && Seiten[i].TabIndex == tab) seite = i;
  const int32_t vorher = AktSeite;
  AktTab = tab;
  auto eigene = [&](int zeigen) {
    dialogbasen_intern::DirekteKinder(WindowHandle, [&](HWND w) {
      if (TabFaehig(w)) ShowWindow(w, zeigen);
    });
  };
  LONG stil = GetWindowLongA(WindowHandle, GWL_STYLE);
  if (seite < 0) {
    SetWindowLongA(WindowHandle, GWL_STYLE, stil & ~WS_CLIPCHILDREN);
    for (int32_t i = 0; i < SeitenAnzahl; ++i)
      if (Seiten[i].Fenster) ShowWindow(Seiten[i].Fenster, SW_HIDE);
    eigene(SW_SHOWNA);
    AktSeite = -1;
    return;
  }
  eigene(SW_HIDE);
  SetWindowLongA(WindowHandle, GWL_STYLE, stil | WS_CLIPCHILDREN);
  for (int32_t i = 0; i < SeitenAnzahl; ++i) {
    if (!Seiten[i].Fenster) continue;
    ShowWindow(Seiten[i].Fenster, i == seite ? SW_SHOWNA : SW_HIDE);
    UpdateWindow(Seiten[i].Fenster);
  }
  AktSeite = seite;
  if (vorher != seite && anbindung.kvConDlgActivateWnd)
    anbindung.kvConDlgActivateWnd(token_, Seiten[seite].Fenster, 0, 1);
}

void tDialogWithExternalChild::idOkEX(int32_t result) {
  if (WindowHandle && SeitenAngebunden) writeSize();
  tDialogMitTexturen::idOkEX(result);
}

void tDialogWithExternalChild::EndDlg(int32_t result) {
  if (Geladen) {
    ExtDlgEntfernen();
    if (!endeGemeldet_) {
      endeGemeldet_ = true;
      try {
        if (auto ende = dialogbasen_intern::Anbindung().kvConDlgEnd) ende(token_, result == IDOK ? 1 : 0);
      } catch (...) {
      }
    }
    Geladen = 0;
  }
  tDialogMitTexturen::EndDlg(result);
}

void tDialogWithExternalChild::WMTimer(TMessage& msg) {
  if (NurWirt) {
    ShowWindow(WindowHandle, SW_HIDE);
    return;
  }
  if (msg.WParam == kAnbindeTimer) {
    KillTimer(WindowHandle, kAnbindeTimer);
    ExtDlgAnbinden();
    return;
  }
  if (msg.WParam == kSeitenTimer) {
    // One redraw after the pages were attached.
    KillTimer(WindowHandle, kSeitenTimer);
    InvalidateRect(WindowHandle, nullptr, TRUE);
    return;
  }
  tDialogMitTexturen::Dispatch(WM_TIMER, msg);
}

void tDialogWithExternalChild::HilfeKnopf(bool nurDialog) {
  auto anbindung = dialogbasen_intern::Anbindung();
  if (!nurDialog && AktSeite >= 0 && Seiten[AktSeite].Fenster) {
    int32_t kontext = 0;
    HWND seite = Seiten[AktSeite].Fenster;
    if (anbindung.kvConGetDlgHelpID && anbindung.kvConGetDlgHelpID(token_, seite, &kontext) && kontext != 0 &&
        anbindung.kvConDlgHelp && anbindung.kvConDlgHelp(token_, seite))
      return;
  }
  KontextHilfeZeigen(HilfeId);
}

void tDialogWithExternalChild::ItemReflektieren(TMessage& msg, UINT neu) {
  const int id = static_cast<int>(msg.WParam);
  HWND item = WindowHandle ? GetDlgItem(WindowHandle, id) : nullptr;
  if (id != 0 && item && FensterObjektVonHandle(item)) {
    msg.Result = SendMessageA(item, neu, msg.WParam, msg.LParam);
    return;
  }
  tDialogMitTexturen::Dispatch(msg.Message, msg);
}

void tDialogWithExternalChild::WMPaintEx(TMessage& msg) {
  tDialogMitTexturen::Dispatch(WM_PAINT, msg);
  if (Gemalt) return;
  Gemalt = 1;
  if (ZuWaehlenderTab > 0) {
    if (tTABControlWithImages* tab = theTAB()) tab->SetCurSel(ZuWaehlenderTab);
    OnTabSelChange(ZuWaehlenderTab);
  }
}

void tDialogWithExternalChild::WMCommandEx(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  tDialogMitTexturen::Dispatch(WM_COMMAND, msg);
  if (!Geladen) return;
  for (int s : dialogbasen_intern::kAlsStandard)
    if (s == id) {
      if (auto f = dialogbasen_intern::Anbindung().kvConDlgAsStandard) f(token_);
      return;
    }
}

void tDialogWithExternalChild::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_INITDIALOG: WMInitDialog(msg); return;
    case WM_TIMER: WMTimer(msg); return;
    case WM_COMMAND: WMCommandEx(msg); return;
    case WM_PAINT: WMPaintEx(msg); return;
    case WM_MEASUREITEM: ItemReflektieren(msg, WM_MEASUREITEMEX); return;
    case WM_DRAWITEM: ItemReflektieren(msg, WM_DRAWITEMEX); return;
    case WM_CHILDCHANGEFOCUS:
      ChildChangedFocus(reinterpret_cast<HWND>(msg.WParam), reinterpret_cast<HWND>(msg.LParam));
      return;
    case kChildRouting + 9: HilfeKnopf(true); return;
    case kChildRouting + dialogbasen_intern::kHilfeKnopf: HilfeKnopf(false); return;
    default: tDialogMitTexturen::Dispatch(number, msg);
  }
}
