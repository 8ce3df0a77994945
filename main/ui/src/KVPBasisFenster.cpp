// The main window's base layer: menus, docked bars, settings, the delayed start, the frame
// timer and the way the window closes.
#include "Schnittstelle.h"
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "Wabbelknopf.h"
#include "Hauptfensterdienste.h"
#include "OvUtil.h"
#include "Projekt.h"
#include "Hilfe.h"
#include "KVPView.h"
#include "KonstMBManager.h"
#include "kvManager.h"
#include "Kurzinfo.h"
#include "Meldungen.h"
#include "FwMeldungen.h"
#include "Programmstart.h"
#include "Programmzustand.h"
#include "StartoptionenDialog.h"
#include "Texte.h"
#include "ZuletztGeoeffnet.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string ResString(UINT id, const char* fallback) {
  const char* t = ResText(id);
  return t ? t : fallback;
}

bool LibraryLoadable(const char* name, DWORD flags) {
  HMODULE m = LoadLibraryExA(name, nullptr, flags);
  if (!m) return false;
  FreeLibrary(m);
  return true;
}

// The status line shows the help texts of menus and buttons.
class tHauptHilfeManager : public tHilfeManager {
 public:
  explicit tHauptHilfeManager(tKVPBasisFenster* fenster) : fenster_(fenster) {}
  void ZeigeInfo(const char* text) override {
    if (fenster_->dieStatuszeile) fenster_->dieStatuszeile->SetzeHilfetext(text, true);
  }
  void StarteBalkenMitKlartext(HWND, const char* text, int32_t) override {
    if (fenster_->dieStatuszeile) fenster_->dieStatuszeile->StarteBalken(0, text, 0);
  }
  void BenenneBalkenKlartext(const char* t) override {
    if (fenster_->dieStatuszeile) fenster_->dieStatuszeile->SetzeBalkentext(t);
  }
  void SetzeBalkenprozent(uint16_t p) override {
    if (fenster_->dieStatuszeile) fenster_->dieStatuszeile->SetzeBalkenprozent(p);
  }
  void BeendeBalken(HWND) override {
    if (fenster_->dieStatuszeile) fenster_->dieStatuszeile->BeendeBalken(0);
  }

 private:
  tKVPBasisFenster* fenster_;
};

// The floating explorer window follows the frame: disabled with it, hidden with it and shown
// again when the frame returns.
bool g_explorerVersteckt = false;

void ExplorerMitRahmenSperren(bool an) {
  if (HWND e = ExplorerFenster()) EnableWindow(e, an ? TRUE : FALSE);
}

void ExplorerMitRahmenZeigen(const WINDOWPOS* pos) {
  HWND e = ExplorerFenster();
  if (!pos || !e) return;
  if ((pos->flags & SWP_HIDEWINDOW) && IsWindowVisible(e)) {
    ShowWindow(e, SW_HIDE);
    g_explorerVersteckt = true;
  } else if ((pos->flags & SWP_SHOWWINDOW) && g_explorerVersteckt) {
    ShowWindow(e, SW_SHOWNA);
    g_explorerVersteckt = false;
  }
}

char g_renderprogrammOrt[512];
bool g_renderprogrammGefunden = false;

// The recovery file: in the program folder, or the user's own folder when that refuses files.
std::string AutosaveFile() {
  if (Wiederherstellungsdatei().empty()) Wiederherstellungsdatei() = WiederherstellungsdateiBestimmen(ProgrammordnerDatei(nullptr));
  return Wiederherstellungsdatei();
}

// "OrvanBAK.ovpu" becomes "OrvanBAK_<date>_<time>.ovpu" beside it.
void WiederherstellungsdateiAblegen(const std::string& datei) {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char stempel[32];
  snprintf(stempel, sizeof stempel, "_%04u%02u%02u_%02u%02u%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
           t.wSecond);
  const size_t punkt = datei.find_last_of('.');
  const size_t ordner = datei.find_last_of("\\/");
  const bool mitEndung = punkt != std::string::npos && (ordner == std::string::npos || punkt > ordner);
  const std::string ziel = mitEndung ? datei.substr(0, punkt) + stempel + datei.substr(punkt) : datei + stempel;
  MoveFileExA(datei.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
}

}  // namespace

// ---- menus ----------------------------------------------------------------------------------------

HMENU tKVPBasisFenster::MenueLaden(uint16_t id) {
  HMENU menu = LoadMenuA(ProgrammInstanz(), MAKEINTRESOURCEA(id));
  if (!menu) {
    char text[64];
    snprintf(text, sizeof text, "Men\xFC %u nicht gefunden", id);
    FwInterneMeldung(text);
    return CreateMenu();  // the program goes on with an empty menu bar
  }
  HRSRC res = FindResourceA(ProgrammInstanz(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(700));
  HGLOBAL mem = res ? LoadResource(ProgrammInstanz(), res) : nullptr;
  const auto* ids = mem ? static_cast<const uint16_t*>(LockResource(mem)) : nullptr;
  if (ids) PopupIdsVergeben(menu, ids, SizeofResource(ProgrammInstanz(), res) / 2);
  return menu;
}

namespace {

bool GiveIds(HMENU menu, const uint16_t* ids, size_t count, size_t& next) {
  int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (!sub) continue;
    if (next >= count || ids[next] == 0) return false;
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID;
    mi.wID = ids[next++];
    SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mi);
    if (!GiveIds(sub, ids, count, next)) return false;
  }
  return true;
}

UINT ItemId(HMENU menu, int pos) {
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_ID;
  return GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &mi) ? mi.wID : 0;
}

bool IsSeparator(HMENU menu, int pos) {
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_FTYPE;
  return GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &mi) && (mi.fType & MFT_SEPARATOR);
}

}  // namespace

// Popup ids of the three menus, handed out depth-first (the type-700 resources hold the same).
void tKVPBasisFenster::PopupIdsVergeben(HMENU menu, const uint16_t* ids, size_t count) {
  size_t next = 0;
  GiveIds(menu, ids, count, next);
}

bool tKVPBasisFenster::MenuepunktLoeschen(HMENU menu, UINT id) {
  bool any = false;
  for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
    HMENU sub = GetSubMenu(menu, i);
    if (ItemId(menu, i) == id && !IsSeparator(menu, i)) {
      DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
      any = true;
    } else if (sub) {
      any = MenuepunktLoeschen(sub, id) || any;
    }
  }
  return any;
}

void tKVPBasisFenster::DoppelteTrennerLoeschen(HMENU menu) {
  for (int i = GetMenuItemCount(menu) - 2; i >= 0; --i)
    if (IsSeparator(menu, i) && IsSeparator(menu, i + 1)) DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (HMENU sub = GetSubMenu(menu, i)) DoppelteTrennerLoeschen(sub);
}

void tKVPBasisFenster::MenueTrimmen(HMENU menu, bool designMenue) {
  MenuepunktLoeschen(menu, 163);
  static const bool planWiz = LibraryLoadable("PlanWiz.dll", LOAD_LIBRARY_AS_DATAFILE);
  if (!planWiz) {
    MenuepunktLoeschen(menu, 992);
    MenuepunktLoeschen(menu, 993);
  }
  static const bool netz = LibraryLoadable("ovNet.dll", 0);
  if (!netz)
    for (UINT id : {3040u, 3041u, 3045u, 160u}) MenuepunktLoeschen(menu, id);
  std::string folder = ProgrammordnerDatei(nullptr);
  if (!DateiExistiert((folder + ResString(4438, "Service.hlp")).c_str())) MenuepunktLoeschen(menu, 832);
  if (!DateiExistiert((folder + ResString(4439, "Partner.hlp")).c_str())) MenuepunktLoeschen(menu, 833);
  DoppelteTrennerLoeschen(menu);
  if (designMenue && !OptionVorhanden("-MINIDIB")) MenuepunktLoeschen(menu, 991);
}

// While the export switch is off, entries 1069 and 996 become owner-drawn items of no size.
void tKVPBasisFenster::DDSExportInitisieren(HMENU menu) {
  for (UINT id : {1069u, 996u}) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_FTYPE | MIIM_DATA;
    if (!GetMenuItemInfoA(menu, id, FALSE, &mi)) continue;
    bool ownerDrawn = mi.fType & MFT_OWNERDRAW;
    if (!DDSExportAn && !ownerDrawn) {
      char text[256] = "";
      GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
      MENUITEMINFOA set{};
      set.cbSize = sizeof set;
      set.fMask = MIIM_FTYPE | MIIM_DATA;
      set.fType = MFT_OWNERDRAW;
      set.dwItemData = reinterpret_cast<ULONG_PTR>(StrNeu(text));
      SetMenuItemInfoA(menu, id, FALSE, &set);
    } else if (DDSExportAn && ownerDrawn) {
      char* text = reinterpret_cast<char*>(mi.dwItemData);
      MENUITEMINFOA set{};
      set.cbSize = sizeof set;
      set.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
      set.fType = MFT_STRING;
      set.dwTypeData = text ? text : const_cast<char*>("");
      set.dwItemData = 0;
      SetMenuItemInfoA(menu, id, FALSE, &set);
      delete[] text;
    }
  }
}

void tKVPBasisFenster::DDSExportAktualisieren() {
  ExportmenueAktualisieren();
  DDSExportInitisieren(Modusmenues[1]);
}

int tKVPBasisFenster::ChildMenuPos(HMENU menu) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetSubMenu(menu, i) && ItemId(menu, i) == 129) return i;
  return -1;
}

// ---- construction -------------------------------------------------------------------------------

tKVPBasisFenster::tKVPBasisFenster() : tkvMDIfenster(nullptr, nullptr) {
  DesktopLaedt = 0;
  Startmenue = MenueLaden(1);
  Modusmenues[0] = MenueLaden(3);
  Modusmenues[1] = MenueLaden(2);
  MenueTrimmen(Startmenue, false);
  MenueTrimmen(Modusmenues[0], false);
  MenueTrimmen(Modusmenues[1], true);
  ModusmenueKopien[0] = Modusmenues[0];
  ModusmenueKopien[1] = Modusmenues[1];
  DDSExportInitisieren(Modusmenues[1]);
  GlobalerModus = GlobalerModusVorgabe();
  Darstellungsmodus = GlobalerModus;
  Darstellungsoptionen1 = GlobalerModus;
  AnzeigeSchalterNeuBerechnen();
  RahmenDiensteAnmelden(this);
  Ansichtseinstellungen3D();
  Ansichtszaehler = 0;
  aktiveView = nullptr;
  PlanungLeer = 1;
  PaletteErlaubt = 1;
  ProjektByte1 = ProjektByte2 = 0;
  Menueeintraege = static_cast<uint16_t>(GetMenuItemCount(Startmenue));
  Menue = Startmenue;
  SetCaption(Titel().c_str());
  iniLesen();
  ParasitenLaden();
  SchliessenLaeuft = 0;
  HilfedateiSetzen(ProgrammHilfedatei().c_str());
  RenderprogrammSuchen();
  if (dieMLeiste) dieMLeiste->KnopfSichtbarmachen(4114, LXTRendererGefunden());
}

tKVPBasisFenster::~tKVPBasisFenster() {
  RahmenDiensteAbmelden(this);
  delete[] Fenstertitel;
}

void tKVPBasisFenster::GetWindowClass(WNDCLASSA& wc) {
  tkvMDIfenster::GetWindowClass(wc);
  HICON icon = LoadIconA(ProgrammInstanz(), MAKEINTRESOURCEA(1));
  if (!icon) FwInterneMeldung("Symbol 1 nicht gefunden");
  else wc.hIcon = icon;
}

void tKVPBasisFenster::iniLesen() {
  INIAbschnittSetzen(24602);
  X = INILongLesen(24603, X);
  Y = INILongLesen(24604, Y);
  Width = INILongLesen(24605, Width);
  Height = INILongLesen(24606, Height);
  INIAbschnittTextSetzen("EXTRAS");
  MaxSicherungen = INILongLesenPerName("Max. Anzahl Sicherungen", 3);
  INIAbschnittTextSetzen("Zoom");
  ZoomEinstellungenSetzen(INILongLesenPerName("Zoommodus", 5), INISingleLesenPerName("Zoomfaktor", 4.0f));
}

void tKVPBasisFenster::iniSchreiben() {
  if (!WindowHandle) return;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (!GetWindowPlacement(WindowHandle, &wp)) return;
  INIAbschnittSetzen(24602);
  INILongSchreiben(24603, wp.rcNormalPosition.left);
  INILongSchreiben(24604, wp.rcNormalPosition.top);
  INILongSchreiben(24605, wp.rcNormalPosition.right - wp.rcNormalPosition.left);
  INILongSchreiben(24606, wp.rcNormalPosition.bottom - wp.rcNormalPosition.top);
  INILongSchreibenPerName("FensterSHOW", static_cast<int32_t>(wp.showCmd));
  if (dieAktuelleVarianteCB) {
    INIBoolSchreibenPerName("Combobox Variante anzeigen", dieAktuelleVarianteCB->istSichtbar());
    INILongSchreibenPerName("Breite Pulldown Varianten", dieAktuelleVarianteCB->Breite());
  }
  if (dieAktuellesGebaeudeCB) INILongSchreibenPerName("Breite Pulldown Geb\xE4ude", dieAktuellesGebaeudeCB->Breite());
  if (dieAktuellesGeschossCB) INILongSchreibenPerName("Breite Pulldown Geschosse", dieAktuellesGeschossCB->Breite());
  INIAbschnittTextSetzen("EXTRAS");
  INILongSchreibenPerName("Max. Anzahl Sicherungen", MaxSicherungen);
}

std::string tKVPBasisFenster::Titel() const {
  if (Fenstertitel) return Fenstertitel;
  return Programmname();
}

void tKVPBasisFenster::SetzeFenstertitel(const char* text) {
  delete[] Fenstertitel;
  Fenstertitel = StrNeu(text);
  SetCaption(Titel().c_str());
}

void tKVPBasisFenster::ParasitenLaden() {
  std::string start = ResString(4102, "");
  HANDLE f = CreateFileA(([] {
                           char p[MAX_PATH];
                           GetModuleFileNameA(nullptr, p, MAX_PATH);
                           return std::string(p);
                         })().c_str(),
                         GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME written{};
  if (f != INVALID_HANDLE_VALUE && GetFileTime(f, nullptr, nullptr, &written)) {
    FILETIME local;
    SYSTEMTIME st;
    FileTimeToLocalFileTime(&written, &local);
    FileTimeToSystemTime(&local, &st);
    char stamp[64];
    snprintf(stamp, sizeof stamp, " - %02u.%02u.%04u %02u:%02u:%02u", st.wDay, st.wMonth, st.wYear, st.wHour,
             st.wMinute, st.wSecond);
    start += stamp;
  }
  if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
  dieStatuszeile = new tStatuszeile(this, true, start.c_str(), 0, 0);
  NeuerParasit(dieStatuszeile);

  dieMLeiste = tSymbolleiste::AusResource(this, MAKEINTRESOURCEA(1));
  NeuerParasit(dieMLeiste);
  // The view bar's buttons act on the active view: its messages go there, not to this window.
  auto* viewleiste = new tIndirekteSymbolleiste();
  viewleiste->LadeAusResource(this, MAKEINTRESOURCEA(4));
  dieViewleiste = viewleiste;
  NeuerParasit(dieViewleiste);
  dieUrsprungsleiste = dieMLeiste;
  dieKLeiste = tSymbolleiste::AusResource(this, MAKEINTRESOURCEA(2));
  NeuerParasit(dieKLeiste);
  dieELeiste = tSymbolleiste::AusResource(this, MAKEINTRESOURCEA(3));
  NeuerParasit(dieELeiste);
  dieWIELeiste = tSymbolleiste::AusResource(this, MAKEINTRESOURCEA(7));
  NeuerParasit(dieWIELeiste);

  derHilfeknopf = dieMLeiste->KnopfmitMeldung(1799);
  derTerrainknopf = dieKLeiste->RadioKnopfmitID(2049, 21);
  int hoehe = derHilfeknopf ? derHilfeknopf->Hoehe() : 22;
  dieNumerischeEingabeleiste = tSymbolleiste::AusResource(this, MAKEINTRESOURCEA(5));
  NeuerParasit(dieNumerischeEingabeleiste);
  diePositionsEingabeleiste = new tkvPositionsLeiste(this, MAKEINTRESOURCEA(15), hoehe);
  NeuerParasit(diePositionsEingabeleiste);

  Janus = dynamic_cast<tJanusKnopf*>(dieMLeiste->KnopfmitMeldung(1809));
  if (Janus) Janus->SetzeAuf(0, false);  // window mode 0 without a project
  MultiKnoepfeFuellen();
  dieAktuellesGeschossCB = dieMLeiste->KnopfmitMeldung(1815);
  dieAktuellesGebaeudeCB = dieMLeiste->KnopfmitMeldung(4115);
  dieAktuelleVarianteCB = dieMLeiste->KnopfmitMeldung(4121);
  INIAbschnittSetzen(24602);
  for (auto [knopf, key] : {std::pair{dieAktuellesGeschossCB, "Breite Pulldown Geschosse"},
                            std::pair{dieAktuellesGebaeudeCB, "Breite Pulldown Geb\xE4ude"},
                            std::pair{dieAktuelleVarianteCB, "Breite Pulldown Varianten"}}) {
    if (!knopf) continue;
    int w = INILongLesenPerName(key, knopf->Breite());
    if (w > 0) knopf->SetzeBereich(knopf->Bereich.left, knopf->Bereich.top, knopf->Bereich.left + w, knopf->Bereich.bottom);
  }
  if (dieAktuelleVarianteCB) dieAktuelleVarianteCB->SichtbarMachen(INIBoolLesenPerName("Combobox Variante anzeigen", true));
  dieAlleSchnitteCB = dieViewleiste->KnopfmitMeldung(2576);
  derBetrachterCBKnopf = dieViewleiste->KnopfmitMeldung(2592);
  HDC screen = GetDC(nullptr);
  bool palette = GetDeviceCaps(screen, BITSPIXEL) <= 8;
  ReleaseDC(nullptr, screen);
  dieELeiste->KnopfSichtbarmachen(1305, palette);
  StatusKnoepfeAktualisieren();
  // The architect display and the line widths it governs start as the sets say.
  const bool architekt = (GlobalerModus & 0x2000) != 0;
  if (auto* k = dynamic_cast<tStatusknopf*>(dieMLeiste->KnopfmitMeldung(3549))) k->NeuerZustand(architekt);
  if (auto* k = dynamic_cast<tStatusknopf*>(dieMLeiste->KnopfmitMeldung(4172))) {
    k->NeuerZustand((Darstellungsoptionen2 & 0x1000) == 0);
    k->Aktivieren(architekt);
  }
}

void tKVPBasisFenster::SetupWindow() {
  tkvMDIfenster::SetupWindow();
  HilfemanagerSetzen(new tHauptHilfeManager(this));
  if (Hilfemanager()) Hilfemanager()->Fenster = WindowHandle;
  SelektionGeaendert();
  DragAcceptFiles(WindowHandle, TRUE);
  ExportmenueAktualisieren();
  if (PDFDruckerInstalliert()) BroadGunMenuEinfuegen(Modusmenues[0]);
  // Without a project the frame carries the start menu and the bars take no click but new and
  // open; layout follows every size change.
  ParasitenanProjektstatusAnpassen();
  WirtNeuAufteilen();
}

void tKVPBasisFenster::VerzoegerterBeginn() {
  // Element defaults: of the terrain kinds so far.
  GelaendeStandardDatenLesen();
  if (WindowHandle) SetTimer(WindowHandle, kRahmenTimer, 50, nullptr);
  // The interface library gets the program once, before a project is opened.
  VerzoegerterStartErfolgt();
  SchnittstelleAnmelden();
  // A project named on the command line goes first; opening it, or the automatic save the
  // user accepts, is the project commands' business.
  AutosaveFile();
  // A recovery copy may lie in the program folder or in the user's own folder.
  std::string autosave;
  for (const std::string& d : VorhandeneWiederherstellungsdateien(ProgrammordnerDatei(nullptr))) {
    autosave = d;
    break;
  }
  const std::string& kommandozeile = StartoptionenDesProgramms().Projektdatei;
  bool autosaveGeoeffnet = false;
  if (!kommandozeile.empty() && DateiExistiert(kommandozeile.c_str())) {
    GewaehlteProjektdatei = kommandozeile;
    __ProjektOeffnen(kommandozeile.c_str());
  } else if (KeineAndereInstanz && !autosave.empty()) {
    const char* q = ResText(4105);
    if (FwMeldung(q ? q : "", Programmname(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
      // Read whole before anything may delete it.
      GewaehlteProjektdatei = autosave;
      autosaveGeoeffnet = __ProjektOeffnen(autosave.c_str());
      if (autosaveGeoeffnet) {
        ProjektDateiname.clear();   // the recovery copy has no name of its own: saving asks for one
        AusWiederherstellung = true;
        Projektstatuswurdeveraendert();
      }
    }
  }
  // Asked once. A copy now in memory goes; one that was refused or not asked about is set
  // aside under a dated name, so that the next start does not ask again and nothing is lost.
  if (!autosave.empty()) {
    if (autosaveGeoeffnet) DeleteFileA(autosave.c_str());
    else WiederherstellungsdateiAblegen(autosave);
  }
  if (WindowHandle) UpdateWindow(WindowHandle);
}

tkvKonstMBManager* tKVPBasisFenster::AktuellerKONSTMBManager(uint8_t nurWennNichtIkonisch) {
  aktKonstMBM = dynamic_cast<tkvKonstMBManager*>(AktuellerMBManager(nurWennNichtIkonisch == 0));
  return aktKonstMBM;
}

bool tKVPBasisFenster::aktKMBMOK(uint8_t nurWennNichtIkonisch) {
  return AktuellerKONSTMBManager(nurWennNichtIkonisch) != nullptr;
}

int tKVPBasisFenster::nUnterfenster() {
  int n = 0;
  ForEach([&n](TWindowsObject*) { ++n; });
  return n;
}

TWindowsObject* tKVPBasisFenster::NeueView(uint8_t art) {
  if (nUnterfenster() > 29) return nullptr;
  if (art == 3) {
    auto* aktiv = dynamic_cast<tKVPView*>(AktivesMDIFenster());
    art = aktiv ? aktiv->Ansichtsart : 2;
  }
  ++Ansichtszaehler;
  TWindowsObject* view = nullptr;
  alleWeltbetrachter().Einfrieren(true, false, false);
  try {
    view = new tKVPView(this, art, Ansichtszaehler);
    TApplication* app = Application();
    view = app ? app->MakeWindow(view) : (view->CreateIt() ? view : (TWindowsObject::Free(view), nullptr));
  } catch (...) {
    view = nullptr;
  }
  alleWeltbetrachter().Einfrieren(false, false, false);
  // The title names the building and storey the new view shows, and the mode bar's lists follow.
  if (auto* v = dynamic_cast<tKVPView*>(view)) v->AnsichtWechselt(false);
  if (view && WindowHandle) PostMessageA(WindowHandle, kWMViewAktivierungPruefen, 0, 0);
  return view;
}

int tKVPBasisFenster::nViews() {
  int n = 0;
  ForEach([&n](TWindowsObject* c) { n += IstKVPView(c) ? 1 : 0; });
  return n;
}

void tKVPBasisFenster::ViewAktiviert(TWindowsObject* view) { aktiveView = view; }

void tKVPBasisFenster::MDIActivate() {
  ViewAktiviert(AktivesMDIFenster());
  // Which views show a plan decides which display buttons can be used.
  StatusKnoepfeAktualisieren();
  if (!AktuellesProjekt()) return;
  for (tKnopf* k : {dieAktuellesGeschossCB, dieAktuellesGebaeudeCB})
    if (k) k->SichtbarMachen(true);
  AktuelleGeschosseCB_aktualisieren();
  AktuelleGebaeudeCB_aktualisieren();
  if (dieAktuelleVarianteCB) {
    INIAbschnittSetzen(24602);
    dieAktuelleVarianteCB->SichtbarMachen(AlleVarianten().Aktuelle &&
                                          INIBoolLesenPerName("Combobox Variante anzeigen", true));
  }
  AktuelleVarianteCB_aktualisieren();
  SichtbarkeitsKnoepfeAktualisieren();
}

char* tKVPBasisFenster::KatalogBasispfad() {
  INIAbschnittSetzen(24624);
  return INIStringLesen(24625, nullptr);
}

bool tKVPBasisFenster::CanClose() {
  // Leaving the program closes the open project first, with its question whether to save;
  // cancelling it keeps the program running.
  if (!__ProjektSchliessen()) return false;
  return tkvMDIfenster::CanClose();
}

void tKVPBasisFenster::Done() {
  if (WindowHandle) {
    KillTimer(WindowHandle, kRahmenTimer);
    DragAcceptFiles(WindowHandle, FALSE);
  }
  iniSchreiben();
  if (WindowHandle) SetMenu(WindowHandle, nullptr);
  for (HMENU* m : {&Startmenue, &Modusmenues[0], &Modusmenues[1]}) {
    if (*m) DestroyMenu(*m);
    *m = nullptr;
  }
  Menue = nullptr;
  HilfemanagerFreigeben();
  DateilisteFreigeben();
  if (KeineAndereInstanz) DeleteFileA(AutosaveFile().c_str());
  tkvMDIfenster::Done();
}

// ---- messages -------------------------------------------------------------------------------------

void tKVPBasisFenster::DefWndProc(TMessage& msg) {
  if (msg.Message >= 3233 && msg.Message <= 3392) {
    TMessage again{3232, msg.Message - 3233, msg.LParam, 0};
    Dispatch(3232, again);
    msg.Result = again.Result;
    return;
  }
  tkvMDIfenster::DefWndProc(msg);
}

void tKVPBasisFenster::WMTimer(TMessage& msg) {
  try {
    HilfeTimer(msg);
    if (msg.WParam == kRepeatTimer) AutoRepeat();
    if (msg.WParam == kRahmenTimer) {
      ++RahmenTimerTicks;
      if (auto* app = Applikation()) app->InterfaceIdle();
      // The recovery copy first, then the dated backup; each waits for its own interval.
      AutomatischSpeichernPruefen(false);
      ZusatzsicherungPruefen(false);
    }
  } catch (...) {
  }
}

void tKVPBasisFenster::WMClose(TMessage&) {
  if (CanClose()) CloseWindow();
}

void tKVPBasisFenster::WMEnterMenuLoop(TMessage& msg) {
  // The recent files stand in the file menu only while it can be opened.
  if (WindowHandle && !IsIconic(WindowHandle)) {
    Dateiliste()->Anhaengen(GetMenu(WindowHandle));
    if (AktuellesProjekt()) HauptmenueAuffrischen(GetMenu(WindowHandle));
    else StartmenueAuffrischen(GetMenu(WindowHandle));
  }
  ::kvConWMEnterMenuLoop(msg.WParam);
  MenueschleifeAktiv = 1;
  if (Hilfemanager()) Hilfemanager()->SetzeHilfekontext(529);
  DefaultHandler(msg);
}

void tKVPBasisFenster::WMExitMenuLoop(TMessage& msg) {
  if (MenueschleifeAktiv && WindowHandle && !IsIconic(WindowHandle))
    Dateiliste()->Abhaengen(GetMenu(WindowHandle));
  ::kvConWMExitMenuLoop(msg.WParam);
  MenueschleifeAktiv = 0;
  HilfeTextZeigen(0);
  DefaultHandler(msg);
}

void tKVPBasisFenster::StartmenueAuffrischen(HMENU menu) {
  if (!menu) return;
  CheckMenuItem(menu, 1055, MF_BYCOMMAND | (KurzinfoArtAn(0) ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(menu, 988, MF_BYCOMMAND | (KurzinfoArtAn(1) ? MF_CHECKED : MF_UNCHECKED));
  for (UINT id : {3253u, 3254u, 3252u}) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
}

void tKVPBasisFenster::CMDateiNr(uint16_t n) {
  const char* eintrag = Dateiliste()->Eintrag(n);
  if (!eintrag) return;
  const std::string name = eintrag;
  HANDLE f = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    const tFmtArg arg(name.c_str());
    FehlermeldungFmt(144, &arg, 1);
    // A name that leads nowhere would only be offered again.
    Dateiliste()->DateiEntfernen(name.c_str());
    Dateiliste()->inINISchreiben();
    return;
  }
  CloseHandle(f);
  GewaehlteProjektdatei = name;
  __ProjektOeffnen(name.c_str());
}

void tKVPBasisFenster::WMMeasureItem(TMessage& msg) {
  auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (mi && mi->CtlType == ODT_MENU && (mi->itemID == 1069 || mi->itemID == 996)) {
    mi->itemWidth = mi->itemHeight = 0;
    msg.Result = 1;
    return;
  }
  DefaultHandler(msg);
}

void tKVPBasisFenster::WMDrawItem(TMessage& msg) {
  auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (di && di->CtlType == ODT_MENU && (di->itemID == 1069 || di->itemID == 996)) {
    msg.Result = 1;
    return;
  }
  DefaultHandler(msg);
}

void tKVPBasisFenster::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_ERASEBKGND: msg.Result = 1; return;
    case kWMStartoptionen: StartoptionenDialog(1); return;
    case kWMSpeichernErlaubt: WMDarfIchSpeichern(msg); return;
    case WM_COPYDATA: WMCopyData(msg); return;
    case kWMUebergebenesProjektOeffnen: UebergebeneProjekteOeffnen(); return;
    case WM_DROPFILES: WMDROPFiles(msg); return;
    case kWMProjektStatuswechsel: WMProjektStatuswechsel(msg); return;
    case kWMProjektWurdeGeschlossen: WMProjektWurdeGeschlossen(msg); return;
    case kWMLetzeViewWillSchliessen: WMLetzeViewWillSchliessen(msg); return;
    case kWMEineViewWillSchliessen: WMEineViewWillSchliessen(msg); return;
    case kWMViewAktivierungPruefen: MDIActivate(); return;
    // The mode bar's lists: a choice acts, a closed-up list gives the keyboard back.
    case kChildRouting + kListeGeschosse:
    case kChildRouting + kListeGebaeude:
    case kChildRouting + kListeVarianten:
      if (msg.WParamHi() == CBN_CLOSEUP && WindowHandle) SetFocus(WindowHandle);
      if (msg.WParamHi() != CBN_SELCHANGE) return;
      if (number == kChildRouting + kListeGeschosse) AktuelleGeschosseCB_SelChange();
      else if (number == kChildRouting + kListeGebaeude) AktuelleGebaeudeCB_SelChange();
      else AktuelleVarianteCB_SelChange();
      return;
    case kWMLeerePlanung: WMLeerePlanung(); return;
    case WM_CLOSE: WMClose(msg); return;
    case WM_TIMER: WMTimer(msg); return;
    case WM_ENTERMENULOOP: WMEnterMenuLoop(msg); return;


    case WM_EXITMENULOOP: WMExitMenuLoop(msg); return;
    case WM_MEASUREITEM: WMMeasureItem(msg); return;
    case WM_DRAWITEM: WMDrawItem(msg); return;
    case WM_ENABLE:
      tkvMDIfenster::Dispatch(number, msg);
      ExplorerMitRahmenSperren(msg.WParam != 0);
      return;
    case WM_WINDOWPOSCHANGED:
      ExplorerMitRahmenZeigen(reinterpret_cast<const WINDOWPOS*>(msg.LParam));
      tkvMDIfenster::Dispatch(number, msg);
      return;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      SetBkColor(reinterpret_cast<HDC>(msg.WParam), RGB(64, 128, 240));
      DefaultHandler(msg);
      return;
    default:
      tkvMDIfenster::Dispatch(number, msg);
  }
}

// ---- the outside render program -------------------------------------------------------------------

void RenderprogrammSuchen() {
  std::string key = ResString(19728, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
                    ResString(19729, "LXTRenderer");
  g_renderprogrammOrt[0] = 0;
  g_renderprogrammGefunden =
      GetLocalMachineRegistryEntry(key.c_str(), static_cast<int>(sizeof g_renderprogrammOrt), g_renderprogrammOrt) != 0;
  if (!g_renderprogrammGefunden) g_renderprogrammOrt[0] = 0;
}

bool LXTRendererGefunden() { return g_renderprogrammGefunden; }
const char* LXTRendererOrt() { return g_renderprogrammOrt; }
