// The main program's MDI frame, its client, the view windows and their drawing surfaces.
#include "kvMDIFenster.h"

#include "Weltobjekt.h"
#include "Einstellungen.h"
#include "Mauscursor.h"
#include "Objektmanager.h"
#include "Texturmanager.h"
#include "Grundhilfen.h"

#include <mmsystem.h>

#include "ExtDC.h"
#include "Hilfe.h"
#include "Kurzinfo.h"
#include "OwlApp.h"
#include "Renderhilfen.h"
#include "Speicherabbild.h"
#include "Supervisor.h"
#include "Windowshilfen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool g_anordnen = false;  // the frame tiles or cascades its views

// The client point of a mouse message; coordinates left of or above the client are negative.
POINT Punkt(const TMessage& msg) {
  return POINT{static_cast<short>(LOWORD(msg.LParam)), static_cast<short>(HIWORD(msg.LParam))};
}

}  // namespace

bool FensterWerdenAngeordnet() { return g_anordnen; }

// ---- program-wide helpers -----------------------------------------------------------------------

namespace {

float g_schwenkFaktor = 1.0f;
int g_pufferSkalierung = 1;
int g_pufferFarbtiefe = 4;

}  // namespace

bool StrgGedrueckt() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

void WalkmodusAusschalten(bool erzwingen) {
  TApplication* app = Application();
  auto* rahmen = app ? dynamic_cast<tkvMDIfenster*>(app->MainWindow) : nullptr;
  if (tMBManager* m = rahmen ? rahmen->AktuellerMBManager(true) : nullptr) m->SetzeWalkmodus(0, erzwingen);
}

void SchwenkFaktorSetzen(bool strg, bool doppelt) {
  if (!doppelt) g_schwenkFaktor = strg ? 2.0f : 1.0f;
  else if (strg) g_schwenkFaktor *= 2.0f;
}
float SchwenkFaktor() { return g_schwenkFaktor; }

void PufferSkalierungSetzen(int n, bool hardware3D) {
  if (n != 1 && n != 2 && n != 4) return;
  g_pufferSkalierung = (n > 1 && hardware3D) ? 1 : n;
}
int PufferSkalierung() { return g_pufferSkalierung; }

void PufferFarbtiefeSetzen(int n) {
  if (n == 2 || n == 4) g_pufferFarbtiefe = n;
}
int PufferFarbtiefe() { return g_pufferFarbtiefe; }

// ---- focus rules --------------------------------------------------------------------------------

bool IstFensterOderBesitzer(HWND fenster, HWND anderes) {
  if (fenster == anderes) return true;
  if (!anderes || !fenster) return false;
  return IsChild(anderes, fenster) || GetWindow(fenster, GW_OWNER) == anderes;
}

namespace {

HWND HauptfensterHandle() {
  TApplication* app = Application();
  return app && app->MainWindow ? app->MainWindow->WindowHandle : nullptr;
}

}  // namespace

bool HauptfensterDarfFokus() {
  if (GetCapture()) return false;
  HWND haupt = HauptfensterHandle();
  HWND aktiv = GetActiveWindow();
  return haupt && (aktiv == haupt || (aktiv && IsChild(haupt, aktiv)));
}

void HauptfensterAktivieren() {
  if (GetCapture()) return;
  HWND haupt = HauptfensterHandle();
  HWND aktiv = GetActiveWindow();
  if (haupt && aktiv && aktiv != haupt && IsChild(haupt, aktiv)) SetActiveWindow(haupt);
}

void FokusSetzenWennErlaubt(TWindowsObject* fenster) {
  if (fenster && fenster->WindowHandle && HauptfensterDarfFokus()) SetFocus(fenster->WindowHandle);
}

// ---- frame --------------------------------------------------------------------------------------

void tkvMDIClient::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_MOUSEMOVE || number == WM_KEYDOWN || number == WM_SYSKEYDOWN)
    if (auto* frame = dynamic_cast<tFenstermitParasiten*>(Parent)) frame->FokusParasit = nullptr;
  tMDI_Client::Dispatch(number, msg);
}

void tkvMBDIAFenster::BerechneRaender(int& breite, int& hoehe) {
  breite = 2 * GetSystemMetrics(SM_CXFRAME) + 20;
  hoehe = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + 19;
}

bool tkvMBDIAFenster::VfWRealizeIt() {
  if (!WindowHandle) return false;
  HDC dc = GetDC(WindowHandle);
  bool palette = GetDeviceCaps(dc, BITSPIXEL) <= 8;
  if (palette) RealizePalette(dc);
  ReleaseDC(WindowHandle, dc);
  return palette;
}

namespace {

// The 3D engine is bound by name: the frame works without it (no 3D drawing then).
void EngineHintergrundfarbeSetzen(float rot, float gruen, float blau) {
  static HMODULE engine = LoadLibraryA("OvVisu.dll");
  if (!engine) return;
  using tSetClearColor = int (*)(float, float, float);
  auto setzen = reinterpret_cast<tSetClearColor>(reinterpret_cast<void*>(GetProcAddress(engine, "kvSetClearColor")));
  if (setzen) setzen(rot, gruen, blau);
}

}  // namespace

namespace {
// Catalogue references of textures are written as the frame's reference texts.
bool TexturReferenzAusText(const char* text, uint8_t (&dbid)[16], GUID& guid) {
  tDBReferenz r;
  if (!DBIDAusText(text, r, guid)) return false;
  std::memcpy(dbid, r.Worte, sizeof dbid);
  return true;
}
void TexturReferenzAlsText(const uint8_t (&dbid)[16], const GUID& guid, char* puffer) {
  tDBReferenz r;
  std::memcpy(r.Worte, dbid, sizeof r.Worte);
  DBIDAlsText(r, guid, puffer);
}

// Section "Texturen": the texture folders (the program's own "Texturen" where none is set),
// further folders to search, the cache in KB and the mip-map switch. The texture manager comes
// before the object manager, which is handed it.
void TexturmanagerAusEinstellungenStarten() {
  tTexturAussenwelt welt = TexturAussenwelt();
  welt.ReferenzAusText = &TexturReferenzAusText;
  welt.ReferenzAlsText = &TexturReferenzAlsText;
  TexturAussenweltSetzen(welt);
  const char* vorher = INIAbschnitt();
  const std::string gemerkt = vorher ? vorher : "";
  INIAbschnittTextSetzen("Texturen");
  char pfade[4098] = {}, alternativ[4098] = {};
  const std::string eigene = ProgrammordnerDatei("Texturen");
  const char* p = INIStringInPufferLesenPerName("Pfade", pfade, sizeof pfade, eigene.c_str());
  const char* a = INIStringInPufferLesenPerName("alternative Texturpfade", alternativ, sizeof alternativ, "");
  const int32_t cache = INILongLesenPerName("Cache", 200);
  const bool mipMaps = INIBoolLesenPerName("MipMaps", true);
  if (vorher) INIAbschnittTextSetzen(gemerkt.c_str());
  const std::string programm = ProgrammordnerDatei("");
  TexturManagerStarten(StrIstLeer(p) ? eigene.c_str() : p, a, programm.substr(0, programm.find_last_of('\\')).c_str(),
                       cache, mipMaps);
}

// Section "Kataloge": the base path and the alternative object folders (a value present is
// taken as it is); the program's own object folder serves where the settings name none.
void ObjektmanagerAusEinstellungenStarten() {
  if (!derTexturManager()) TexturmanagerAusEinstellungenStarten();
  const char* vorher = INIAbschnitt();
  const std::string gemerkt = vorher ? vorher : "";
  INIAbschnittTextSetzen("Kataloge");
  char basis[524] = {}, alternativ[4098] = {};
  const char* b = INIStringInPufferLesenPerName("Basispfad", basis, sizeof basis, "");
  const char* fehlt = "\x01";
  const char* a = INIStringInPufferLesenPerName("alternative Objektfade", alternativ, sizeof alternativ, fehlt);
  if (vorher) INIAbschnittTextSetzen(gemerkt.c_str());
  const bool alternativGesetzt = a && std::strcmp(a, fehlt) != 0;
  ObjektmanagerStarten(b, alternativGesetzt ? a : nullptr, ProgrammObjektordner().c_str());
}
}  // namespace

namespace kvmdi_meldung {

// The frame that hears of selection changes: the newest one alive.
tkvMDIfenster* g_rahmen = nullptr;

void SelektionMelden(int32_t objekte) {
  if (g_rahmen && g_rahmen->WindowHandle && IsWindow(g_rahmen->WindowHandle))
    SendMessageA(g_rahmen->WindowHandle, kWMkvSelektion, static_cast<WPARAM>(objekte), 0);
}

}  // namespace kvmdi_meldung

tkvMDIfenster::tkvMDIfenster(const char* caption, HMENU menu) : tkvMBDIAFenster(caption, menu) {
  kvmdi_meldung::g_rahmen = this;
  SelektionsmeldungSetzen(kvmdi_meldung::SelektionMelden);
  ClientErsetzen();
  Selektionsart = 0;
  std::memset(Selektion, 0, sizeof Selektion);
  Ausrichtung = 0;
  EngineHintergrundfarbeSetzen(0.2f, 0.1f, 0.7f);
  StandardLichtquellenAnlegen();
  maxClientBestimmen();
  // The program's start-up makes the object manager before the frame; when it has not, the
  // frame makes it from the catalogue settings, since the cursors are made of its templates.
  if (!derObjektmanager()) ObjektmanagerAusEinstellungenStarten();
  if (!CursorObjekteAnlegen()) {
    // The destructor does not run for a frame whose construction is abandoned.
    StandardLichtquellenLoeschen();
    throw tStillerAbbruch{};
  }
}

tkvMDIfenster::~tkvMDIfenster() {
  if (kvmdi_meldung::g_rahmen == this) kvmdi_meldung::g_rahmen = nullptr;
  StandardLichtquellenLoeschen();
}

void tkvMDIfenster::ClientInitialisieren() { derClient = new tkvMDIClient(this); }

void tkvMDIfenster::SetzemaxClient(int32_t breite, int32_t hoehe) {
  MaxClientBreite = breite;
  MaxClientHoehe = hoehe;
}

void tkvMDIfenster::maxClientBestimmen() {
  int rb = 0, rh = 0;
  BerechneRaender(rb, rh);
  SetzemaxClient(std::max(400, GetSystemMetrics(SM_CXSCREEN)) + 2 * GetSystemMetrics(SM_CXFRAME) - rb,
                 std::max(400, GetSystemMetrics(SM_CYSCREEN)) + 2 * GetSystemMetrics(SM_CYFRAME) - rh);
}

tMBManager* tkvMDIfenster::AktuellerMBManager(bool auchIkonisch) {
  aktMBM = nullptr;
  auto* view = dynamic_cast<tkvFenstermitParasiten*>(AktivesMDIFenster());
  if (view && view->WindowHandle && IsWindow(view->WindowHandle) &&
      (auchIkonisch || !IsIconic(view->WindowHandle)))
    aktMBM = view->AktiverMBManager();
  return aktMBM;
}

tMBManager* tkvMDIfenster::MBManagerUnterCursor(POINT p) {
  if (!WindowHandle) return nullptr;
  RECT client;
  GetClientRect(WindowHandle, &client);
  MapWindowPoints(WindowHandle, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (!PtInRect(&client, p)) return nullptr;
  HWND unter = WindowFromPoint(p);
  if (!unter || unter == WindowHandle || !IsWindow(unter) || IsIconic(unter)) return nullptr;
  // Only a view client of this process answers with a manager, and only a live one is taken.
  DWORD prozess = 0;
  GetWindowThreadProcessId(unter, &prozess);
  if (prozess != GetCurrentProcessId()) return nullptr;
  char klasse[32] = {};
  ::GetClassNameA(unter, klasse, sizeof klasse);
  if (std::strcmp(klasse, "kvMultifenster") != 0) return nullptr;
  auto* m = reinterpret_cast<tMBManager*>(SendMessageA(unter, kWMQueryMBManager, p.x, p.y));
  return tMBManager::IstLebenderManager(m) ? m : nullptr;
}

void tkvMDIfenster::Anordnen(const std::function<void()>& basis) {
  if (!AktuellerMBManager(true)) return;
  alleWeltbetrachter().Einfrieren(true, false, false);
  g_anordnen = true;
  try {
    basis();
  } catch (...) {
  }
  g_anordnen = false;
  alleWeltbetrachter().Einfrieren(false, true, false);
}

// The base arrangement is named with its class: a member pointer would dispatch back here.
void tkvMDIfenster::TileChildren() { Anordnen([this] { tMDIFenster::TileChildren(); }); }
void tkvMDIfenster::CascadeChildren() { Anordnen([this] { tMDIFenster::CascadeChildren(); }); }

void tkvMDIfenster::KonstruktionsmodusAendern(int32_t a, int32_t b, int32_t c) {
  if (tMBManager* m = AktuellerMBManager(true)) m->KonstruktionsmodusAendern(a, b, c);
}

void tkvMDIfenster::AuswahlRotierenUm(int achse, float winkel) {
  if (tMBManager* m = AktuellerMBManager(true)) m->AuswahlRotierenUm(achse, winkel);
}

bool tkvMDIfenster::kvLoeschen(bool flag) {
  tMBManager* m = AktuellerMBManager(true);
  return m ? m->Loeschen(flag) : false;
}

void tkvMDIfenster::kvAusrichten() {
  if (tMBManager* m = AktuellerMBManager(true)) m->Ausrichten(Ausrichtung);
}

void tkvMDIfenster::Tabulator(bool shift) {
  if (tMBManager* m = AktuellerMBManager(false)) m->Tabulator(shift);
}

void tkvMDIfenster::WMRotieren(int achse, TMessage& msg) {
  static constexpr float kPi = 3.14159265358979f;
  static constexpr float kWinkel[6] = {-kPi / 2, kPi / 2, -kPi / 4, kPi / 4, -kPi / 6, kPi / 6};
  if (msg.LParam & 0x80000000) return;
  int schritt = static_cast<int>((msg.LParam & 0xFF) % 7);
  if (schritt < 6) {
    AuswahlRotierenUm(achse, kWinkel[schritt]);
    return;
  }
  if (tMBManager* m = AktuellerMBManager(false)) m->StarteRotation(achse);
}

void tkvMDIfenster::WMkvKopieren(TMessage& msg) {
  tMBManager* m = AktuellerMBManager(true);
  if ((msg.LParam & 0x80000000) || !m) return;
  if (msg.LParam & 0x7FFFFFFF) m->MehrfachKopierenDesign(StrgGedrueckt());
  else m->Kopieren();
}

void tkvMDIfenster::DefCommandProc(TMessage& msg) {
  // The window menu's arrange commands belong to the frame even while a view holds the focus
  // and the command went to the view first.
  uint16_t id = msg.WParamLo();
  if (id >= 7951 && id <= 7954) {
    Dispatch(kCommandRouting + id, msg);
    return;
  }
  tkvMBDIAFenster::DefCommandProc(msg);
}

// A click into the client area of the frame while another program's window is active activates
// the frame and is discarded, so that it cannot act on a view the user did not see.
bool tkvMDIfenster::KlickVerwerfen(LPARAM lParam) const {
  if (LOWORD(lParam) != HTCLIENT) return false;
  HWND aktiv = GetActiveWindow();
  return !(aktiv && (aktiv == WindowHandle || IsChild(aktiv, WindowHandle) || IsChild(WindowHandle, aktiv)));
}

void tkvMDIfenster::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_MOUSEACTIVATE:
      DefaultHandler(msg);
      if (KlickVerwerfen(msg.LParam)) msg.Result = MA_ACTIVATEANDEAT;
      return;
    case kWMkvSelektion:
      // Any process may post this message: the counters come from the world object's own
      // table, never from an address in the message.
      Selektionsart = LOWORD(msg.WParam);
      static_assert(sizeof Selektion == sizeof(tSelektionsZaehler));
      std::memcpy(Selektion, LetzteSelektionsZaehler().Wert, sizeof Selektion);
      SelektionGeaendert();
      return;
    case kWMkvAusrichten:
      Ausrichtung = static_cast<uint8_t>(msg.LParam & 0xFF);
      if (!(msg.LParam & 0x80000000)) kvAusrichten();
      return;
    case kWMkvLoeschen: kvLoeschen(true); return;
    case kWMkvKopieren: WMkvKopieren(msg); return;
    case kWMkvRotierenX:
    case kWMkvRotierenX + 1:
    case kWMkvRotierenX + 2: WMRotieren(static_cast<int>(number - kWMkvRotierenX), msg); return;
    case kWMkvGruppieren:
    case kWMkvGruppierungAufheben:
    case kWMkvAllesSelektieren:
    case kWMkvSpiegeln:
    case kWMkvObjektlampenAnAus:
      if (tMBManager* m = AktuellerMBManager(true)) {
        if (number == kWMkvGruppieren) m->Gruppieren();
        else if (number == kWMkvGruppierungAufheben) m->GruppierungAufheben();
        else if (number == kWMkvAllesSelektieren) m->AllesSelektieren();
        else if (number == kWMkvSpiegeln) m->Spiegeln();
        else m->ObjektlampenAnAus();
      }
      return;
    case kWMkvAllesZeigen:
      WalkmodusAusschalten(false);
      if (tMBManager* m = AktuellerMBManager(true)) m->KNOPFAllesZeigen();
      return;
    case kWMAufzugNachOben:
    case kWMAufzugNachUnten:
      WalkmodusAusschalten(false);
      if (tMBManager* m = AktuellerMBManager(true)) m->Aufzug(number == kWMAufzugNachOben, StrgGedrueckt());
      return;
    case kWMkvRotierenReset:
      if (tMBManager* m = AktuellerMBManager(false)) m->ObjekteHorizontalstellen();
      return;
    case kWMkvRotierenPreview:
      if (!(msg.LParam & 0x80000000))
        if (tMBManager* m = AktuellerMBManager(false)) m->RotiereWieImPreviewer(LOWORD(msg.LParam) == 0);
      return;
    case WM_NCHITTEST:
      tkvMBDIAFenster::Dispatch(number, msg);
      HauptfensterAktivieren();
      return;
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_SYSCOMMAND: WalkmodusAusschalten(false); break;
    case WM_SETCURSOR: {
      HWND unter = reinterpret_cast<HWND>(msg.WParam);
      bool eigenes = unter == WindowHandle || (derClient && unter == derClient->WindowHandle);
      if (SanduhrTiefe() > 0) {
        msg.Result = 1;
        return;
      }
      if (eigenes && LOWORD(msg.LParam) == HTCLIENT && ImHilfemodus()) {
        SetCursor(LoadCursorA(nullptr, IDC_HELP));
        msg.Result = 1;
        return;
      }
      break;
    }
    case WM_ACTIVATE:
      tkvMBDIAFenster::Dispatch(number, msg);
      if (LOWORD(msg.WParam) == WA_INACTIVE) {
        // Walk mode ends when another program takes the activation.
        HWND neu = reinterpret_cast<HWND>(msg.LParam);
        if (!neu || GetWindowThreadProcessId(neu, nullptr) != GetCurrentThreadId()) WalkmodusAusschalten(false);
      } else {
        FokusSetzenWennErlaubt(this);
      }
      return;
    case WM_MOUSEWHEEL:
      if (tMBManager* m = AktuellerMBManager(false); m && m->WMMouseWheel(msg)) {
        msg.Result = 0;
        return;
      }
      break;
    default: break;
  }
  tkvMBDIAFenster::Dispatch(number, msg);
}

// ---- magnifier -----------------------------------------------------------------------------------

namespace {

int g_zoomModus = 5;
float g_zoomFaktor = 4.0f;

}  // namespace

void ZoomEinstellungenSetzen(int modus, float faktor) {
  g_zoomModus = std::clamp(modus, 0, 5);
  g_zoomFaktor = std::clamp(faktor, 1.0f / 20.0f, 20.0f);
}

int ZoomModus() { return g_zoomModus; }

float ZoomFaktorAktuell() {
  switch (g_zoomModus) {
    case 0: return 1.414f;
    case 1: return 2.0f;
    case 2: return 4.0f;
    case 3: return g_zoomFaktor;
    default: return 1.0f;  // the rectangle modes
  }
}

tkvMDIfenster* tMultifenster::Rahmen() const {
  TApplication* app = Application();
  auto* rahmen = app ? dynamic_cast<tkvMDIfenster*>(app->MainWindow) : nullptr;
  if (!rahmen && Parent) rahmen = dynamic_cast<tkvMDIfenster*>(Parent->Parent);
  return rahmen;
}

uint8_t tMultifenster::Mausmodus() const {
  tkvMDIfenster* rahmen = Rahmen();
  return rahmen ? rahmen->Mausmodus() : 0;
}

void tMultifenster::Zoomen(POINT p, WPARAM tasten, bool links) {
  tMBManager* m = derMBManager;
  if (!m) return;
  m->PunktNach3D(p);
  if (ZoomAktiv) return;
  ZoomLinks = links;
  if (!m->LupeUeberPapier(p)) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  if (!links) tasten ^= MK_CONTROL;
  if (g_zoomModus == 4 || g_zoomModus == 5) {
    ZoomenStarten(p, tasten);
    return;
  }
  float faktor = ZoomFaktorAktuell();
  if (tasten & MK_CONTROL) {
    if (auto* view = View()) view->RechtsAktivieren(true);
    m->ZoomIt(p, faktor);
  } else {
    m->ZoomIt(p, 1.0f / faktor);
  }
  if (tkvMDIfenster* rahmen = Rahmen()) rahmen->EsWurdeGezoomt();
}

void tMultifenster::ZoomenStarten(POINT p, WPARAM tasten) {
  ZoomAktiv = true;
  ZoomZentriert = (tasten & MK_CONTROL) != 0;
  ZoomStart = p;
  RECT c;
  GetClientRect(WindowHandle, &c);
  ZoomAspekt = c.bottom > 0 ? static_cast<float>(c.right) / static_cast<float>(c.bottom) : 1.0f;
  if (ZoomZentriert) {
    ZoomRechteck = c;
    ShowCursor(FALSE);
  } else {
    ZoomRechteck = RECT{p.x, p.y, p.x, p.y};
    MapWindowPoints(WindowHandle, nullptr, reinterpret_cast<POINT*>(&c), 2);
    ClipCursor(&c);
  }
  SetCapture(WindowHandle);
  ZoomRechteckZeichnen();
}

void tMultifenster::ZoomMove(POINT p) {
  ZoomRechteckZeichnen();  // drawn inverted: drawing again erases it
  int dx = std::abs(ZoomStart.x - p.x), dy = std::abs(ZoomStart.y - p.y);
  RECT c;
  GetClientRect(WindowHandle, &c);
  if (ZoomZentriert) {
    float anteil = c.bottom > 0 ? std::max(1.0f - static_cast<float>(dy) / static_cast<float>(c.bottom), 0.01f) : 1.0f;
    int hx = static_cast<int>(c.right * anteil * 0.5f), hy = static_cast<int>(c.bottom * anteil * 0.5f);
    ZoomRechteck = RECT{hx, hy, c.right - hx, c.bottom - hy};
  } else if (g_zoomModus == 4) {
    if (dx > dy * ZoomAspekt) dx = static_cast<int>(std::lround(dy * ZoomAspekt));
    else dy = static_cast<int>(std::lround(dx / ZoomAspekt));
    ZoomRechteck = RECT{ZoomStart.x - dx, ZoomStart.y - dy, ZoomStart.x + dx, ZoomStart.y + dy};
  } else {
    ZoomRechteck.right = p.x;
    ZoomRechteck.bottom = p.y;
  }
  ZoomRechteckZeichnen();
}

void tMultifenster::ZoomenBeenden(bool abbruch) {
  ZoomRechteckZeichnen();
  InvalidateRect(nullptr, nullptr, FALSE);
  ClipCursor(nullptr);
  if (ZoomZentriert) ShowCursor(TRUE);
  ReleaseCapture();
  ZoomAktiv = false;
  if (abbruch) return;
  if (derMBManager) derMBManager->ZoomeToRect(ZoomRechteck, ZoomZentriert);
  if (tkvMDIfenster* rahmen = Rahmen()) rahmen->EsWurdeGezoomt();
}

void tMultifenster::ZoomRechteckZeichnen() {
  if (!WindowHandle) return;
  HDC dc = GetDC(WindowHandle);
  HPEN pen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
  HGDIOBJ alterStift = SelectObject(dc, pen);
  int alterModus = SetROP2(dc, R2_NOTXORPEN);
  const RECT& r = ZoomRechteck;
  POINT ecken[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  Polyline(dc, ecken, 5);
  SetROP2(dc, alterModus);
  SelectObject(dc, alterStift);
  DeleteObject(pen);
  ReleaseDC(WindowHandle, dc);
}

namespace {

// The magnifier cursors by kind (0 plain, 1 free rectangle, 2 proportional rectangle), not over
// and over the paper; loaded once, shared by all views.
HCURSOR Lupencursor(int art, bool ueberPapier) {
  static HCURSOR cursor[4] = {};
  static bool geladen = false;
  if (!geladen) {
    for (int i = 0; i < 4; ++i) cursor[i] = LoadCursorA(ProgrammInstanz(), MAKEINTRESOURCEA(768 + i));
    geladen = true;
  }
  return cursor[ueberPapier ? 1 + art : 0];
}

}  // namespace

void tMultifenster::WMSetCursor(TMessage& msg) {
  if (SanduhrTiefe() > 0) {
    KurzinfoZuruecksetzen();
    msg.Result = 1;
    return;
  }
  if (LOWORD(msg.LParam) != HTCLIENT) {
    DefaultHandler(msg);
    return;
  }
  if (ImHilfemodus()) {
    SetCursor(LoadCursorA(nullptr, IDC_HELP));
    msg.Result = 1;
    return;
  }
  bool basis = true;
  const uint8_t modus = Mausmodus();
  if (modus == 0 && derMBManager) {
    basis = derMBManager->WMSetCursor(msg);
  } else if ((modus == 3 || modus == 4) && derMBManager) {
    basis = derMBManager->PipetteSetCursor(msg, modus == 4);
  } else if (modus == 5 && derMBManager) {
    basis = derMBManager->RLPinselSetCursor(msg);
  } else if (modus == 1) {
    POINT p;
    DWORD pos = GetMessagePos();
    p = POINT{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
    ScreenToClient(WindowHandle, &p);
    int art = g_zoomModus == 4 ? 2 : g_zoomModus == 5 ? 1 : 0;
    bool ueber = derMBManager && derMBManager->LupeUeberPapier(p);
    if (HCURSOR c = Lupencursor(art, ueber)) {
      SetCursor(c);
      basis = false;
      msg.Result = 1;
    }
  }
  if (basis) DefaultHandler(msg);
}

// A drag begun with the left button ends with the left or middle button; one begun with the
// right button only with the right.
bool tMultifenster::ZoomEndetMit(bool linkeTaste) {
  if (!ZoomAktiv || ZoomLinks != linkeTaste) return false;
  ZoomenBeenden(false);
  return true;
}

// ---- view client --------------------------------------------------------------------------------

tMultifenster::tMultifenster(tkvFenstermitParasiten* view, tMBManager* manager) : tClient(view) {
  Style |= WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL;
  NeuerManager(manager);
}

tMultifenster::~tMultifenster() {
  if (derMBManager) derMBManager->Abmelden(this);
}

void tMultifenster::Done() {
  if (derMBManager) derMBManager->Abmelden(this);
  derMBManager = nullptr;
  tClient::Done();
}

void tMultifenster::GetWindowClass(WNDCLASSA& wc) {
  tClient::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS | CS_OWNDC;
  wc.hbrBackground = nullptr;
}

tkvFenstermitParasiten* tMultifenster::View() const { return dynamic_cast<tkvFenstermitParasiten*>(Parent); }

void tMultifenster::NeuerManager(tMBManager* manager) {
  if (derMBManager) {
    LetzterMBManager = derMBManager;
    derMBManager->Abmelden(this);
  }
  derMBManager = manager;
  if (derMBManager) derMBManager->Anmelden(this, Anzeigeflags, 0);
}

void tMultifenster::Paint(HDC dc, PAINTSTRUCT& ps) {
  tExtDC* ext = tExtDC::AusDC(dc, false);
  if (!ext) return;
  try {
    if (derMBManager) derMBManager->OnPaint(ext, ps);
    tZeichenauftrag auftrag;
    const RECT& r = ps.rcPaint;
    ZeichenauftragFuellen(ext->DC(), {r.left, r.top, r.right, r.bottom}, false, auftrag, false);
    if (auto* view = View()) view->PostPaintClient(auftrag);
  } catch (...) {
  }
  delete ext;
}

void tMultifenster::Dispatch(uint32_t number, TMessage& msg) {
  tkvFenstermitParasiten* view = View();
  tMBManager* m = derMBManager;
  switch (number) {
    case WM_ERASEBKGND: msg.Result = 1; return;
    case WM_SIZE:
      DefaultHandler(msg);
      if (view && view->Lebendig && m) m->WMSize(msg);
      return;
    case kWMQueryMBManager: {
      const POINT p{static_cast<LONG>(msg.WParam), static_cast<LONG>(msg.LParam)};  // screen coordinates
      msg.Result = (m && m->PunktEditierbar(p)) ? reinterpret_cast<LRESULT>(m) : 0;
      return;
    }
    case WM_MOUSEMOVE: WMMouseMove(msg); return;
    case WM_LBUTTONDOWN:
      WMLButtonDown(msg);
      FokusSetzenWennErlaubt(view);
      return;
    case WM_LBUTTONUP:
      if (!ZoomEndetMit(true) && m) m->WMLButtonUp(msg);
      return;
    case WM_LBUTTONDBLCLK:
      if (Mausmodus() == 0 && m) m->WMLButtonDblClk(msg);
      return;
    case WM_MBUTTONDOWN:
      if (Mausmodus() == 0) {
        if (m) m->WMMButtonDown(msg);
        DefaultHandler(msg);
      }
      FokusSetzenWennErlaubt(view);
      return;
    case WM_MBUTTONUP:
      if (!ZoomEndetMit(true) && m) m->WMMButtonUp(msg);
      return;
    case WM_RBUTTONDOWN:
      if (Mausmodus() == 1) {
        Zoomen(Punkt(msg), msg.WParam, false);
        return;
      }
      if (Mausmodus() == 6) {
        if (m) m->CutCursorRButtonDown(msg);
        return;
      }
      if (m) m->WMRButtonDown(msg);
      DefaultHandler(msg);
      return;
    case WM_RBUTTONUP:
      if (!ZoomEndetMit(false) && m) m->WMRButtonUp(msg);
      return;
    case WM_MOUSEWHEEL:
      if (m && m->WMMouseWheel(msg)) {
        msg.Result = 0;
        return;
      }
      DefaultHandler(msg);
      return;
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The view turns keys into panning, zooming and walking (and keeps their locks).
      if (view && view->WindowHandle) {
        msg.Result = SendMessageA(view->WindowHandle, number, msg.WParam, msg.LParam);
        return;
      }
      DefaultHandler(msg);
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (m) m->HVScroll(msg, number == WM_HSCROLL);
      return;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY1BUTTONUP:
    case MM_JOY1MOVE:
    case MM_JOY1ZMOVE:
      if (m) m->MMJoy1Event(msg);
      return;
    case WM_TIMER:
      if (m) m->WMTimer(msg);
      // The double-click wait decides a pending single click; other timers go to the base.
      if (msg.WParam == kDoppelklickTimer) {
        if (m) m->TimerDBLCLKlick();
        else KillTimer(WindowHandle, kDoppelklickTimer);
        return;
      }
      break;
    case WM_NCHITTEST:
      HauptfensterAktivieren();
      // The system's answer (the client area): a hit test answering nowhere makes the system
      // drop every mouse message meant for the view.
      DefaultHandler(msg);
      return;
    case WM_SETCURSOR: WMSetCursor(msg); return;
    case WM_COMMAND:
      if (msg.LParam == 0 && AnimationsbefehlAusfuehren(msg.WParamLo())) return;
      tClient::Dispatch(number, msg);
      return;
    default:
      if (number >= kCommandRouting && AnimationsbefehlAusfuehren(number - kCommandRouting)) return;
      tClient::Dispatch(number, msg);
  }
}

// The pointer modes of the main window decide who takes a move or a left click: the manager's
// normal handling, the magnifier, the origin, the pipette, the ray-light brush, the section-line
// cursor, texture editing or free panning.
void tMultifenster::WMMouseMove(TMessage& msg) {
  tMBManager* m = derMBManager;
  switch (Mausmodus()) {
    case 0:
      if (m && !(m->Zustand & 4096)) m->WMMouseMove(msg);  // a panning view takes no other move
      return;
    case 1:
      if (ZoomAktiv) ZoomMove(Punkt(msg));
      return;
    default: break;
  }
  if (!m) return;
  switch (Mausmodus()) {
    case 2: m->UrsprungPerMausSetzen(Punkt(msg), false); return;
    case 3:
    case 9: m->PipetteMouseMove(msg, false); return;
    case 4: m->PipetteMouseMove(msg, true); return;
    case 5: m->RLPinselMouseMove(msg); return;
    case 6: m->CutCursorMouseMove(msg); return;
    case 10: m->WMMouseMove(msg); return;
    default: return;
  }
}

void tMultifenster::WMLButtonDown(TMessage& msg) {
  tMBManager* m = derMBManager;
  const uint8_t modus = Mausmodus();
  if (modus == 1) {
    Zoomen(Punkt(msg), msg.WParam, true);
    return;
  }
  if (modus == 0) {
    if (m) m->WMLButtonDown(msg);
    DefaultHandler(msg);
    return;
  }
  if (!m) return;
  switch (modus) {
    case 2: m->UrsprungPerMausSetzen(Punkt(msg), true); return;
    case 3: m->PipetteLButtonDown(msg, false); return;
    case 4: m->PipetteLButtonDown(msg, true); return;
    case 5: m->RLPinselLButtonDown(msg); return;
    case 6: m->CutCursorLButtonDown(msg); return;
    case 9: m->TexBearbeitenLButtonDown(msg); return;
    default: return;
  }
}

// Menu commands of the animation pop-up; true when the id was one of them. The pop-up belongs to
// the view, so its command reaches the client directly or through the view frame's routing.
bool AnimationsbefehlAusfuehren(uint32_t id) {
  if (id < kAnimationBefehl || id > kEigeneAnimationBefehl + 31u) return false;
  if (id < kEigeneAnimationBefehl) tMBManager::PopupAnimation(static_cast<int32_t>(id - kAnimationBefehl));
  else tMBManager::PopupEigeneAnimation(static_cast<int32_t>(id - kEigeneAnimationBefehl));
  return true;
}

// ---- view frame ---------------------------------------------------------------------------------

tkvFenstermitParasiten::tkvFenstermitParasiten(TWindowsObject* hauptfenster, const char* titel,
                                               const ViewWeltDaten& welt2D, const ViewWeltDaten& welt3D,
                                               const ViewWeltDaten& weltVonUnten,
                                               const ViewWeltDaten (&schnittWelten)[5], const uint8_t* sonneMond,
                                               uint8_t ansichtsart)
    : tFenstermitParasiten(hauptfenster, titel), Ansichtsart(ansichtsart) {
  dieWeltenInitialisieren(welt2D, welt3D, weltVonUnten, schnittWelten);
  if (sonneMond) std::memcpy(SonneMondDaten, sonneMond, kSonneMondGroesse);
}

void tkvFenstermitParasiten::Fertigstellen() {
  dieMBManagerInitialisieren(Ansichtsart);
  ClientErsetzen();
  Lebendig = true;
  ErsteAktivierung = true;
  Gezoomt = false;
}

tkvFenstermitParasiten::~tkvFenstermitParasiten() {
  dieMBManagerFreigeben();
  if (Lebendig) alleWeltbetrachter().wbNeuRendern(nullptr, true);
  delete dieGlobalenMBDaten;
  dieGlobalenMBDaten = nullptr;
  dieWeltenFreigeben();  // after the managers, which draw through them
}

void tkvFenstermitParasiten::dieWeltenInitialisieren(const ViewWeltDaten& welt2D, const ViewWeltDaten& welt3D,
                                                     const ViewWeltDaten& weltVonUnten,
                                                     const ViewWeltDaten (&schnitte)[5]) {
  const kvworldtyp standard = StandardWeltsatz();
  // The order of creation: 3D, 2D, from below, sections 1 to 5.
  teineGanzeWelt** welten[3 + kSchnittwelten] = {&die3DWelt, &die2DWelt, &die2DWeltVonUnten};
  const ViewWeltDaten* daten[3 + kSchnittwelten] = {&welt3D, &welt2D, &weltVonUnten};
  for (int i = 0; i < kSchnittwelten; ++i) {
    welten[3 + i] = &dieSchnittWelten[i];
    daten[3 + i] = &schnitte[i];
  }
  for (teineGanzeWelt** w : welten) {
    *w = teineGanzeWelt::Create(standard);
    if (!*w) {
      dieWeltenFreigeben();
      throw tStillerAbbruch{};
    }
  }
  // A record the engine refuses leaves its world at the default.
  for (int i = 0; i < 3 + kSchnittwelten; ++i) ViewWeltDatenAnwenden(*daten[i], **welten[i]);
}

void tkvFenstermitParasiten::HoleDieWelten(ViewWeltDaten& welt2D, ViewWeltDaten& welt3D, ViewWeltDaten& weltVonUnten,
                                           ViewWeltDaten (&schnitte)[5]) const {
  auto hole = [](const teineGanzeWelt* w, ViewWeltDaten& d) {
    if (w) ViewWeltDatenAusWelt(*w, d);
  };
  hole(die2DWelt, welt2D);
  hole(die3DWelt, welt3D);
  hole(die2DWeltVonUnten, weltVonUnten);
  for (int i = 0; i < kSchnittwelten; ++i) hole(dieSchnittWelten[i], schnitte[i]);
}

void tkvFenstermitParasiten::dieWeltenFreigeben() {
  for (teineGanzeWelt** w : {&die2DWelt, &die3DWelt, &die2DWeltVonUnten}) {
    delete *w;
    *w = nullptr;
  }
  for (teineGanzeWelt*& w : dieSchnittWelten) {
    delete w;
    w = nullptr;
  }
}

void tkvFenstermitParasiten::dieMBManagerInitialisieren(uint8_t art) {
  static constexpr uint8_t kReihenfolge[] = {0, 1, 2, 8, 7, 6, 5, 3, 4};
  for (uint8_t modus : kReihenfolge) Manager[modus] = MBManagerErzeugen(modus, art);
  Displaymodus = 8;
  KM3DVonObenManager = MBManagerErzeugen(15, art);
  SupervisorManagerInitialisiert(this);
}

void tkvFenstermitParasiten::dieMBManagerFreigeben() {
  SupervisorWerdeManagerFreigeben(this);
  for (tMBManager*& m : Manager) {
    delete m;
    m = nullptr;
  }
  delete KM3DVonObenManager;
  KM3DVonObenManager = nullptr;
}

void tkvFenstermitParasiten::WeltAktualisieren() {
  if (tMBManager* m = AktiverMBManager()) m->WeltAktualisieren();
}

bool tkvFenstermitParasiten::NeuerMBManager(uint8_t modus) {
  if (modus >= kModi || modus == Displaymodus || !Manager[modus]) return false;
  Displaymodus = modus;
  if (tMultifenster* client = Multifenster()) client->NeuerManager(Manager[modus]);
  if (!WindowHandle) return false;
  SetClassLongPtrA(WindowHandle, GCLP_HICON, reinterpret_cast<LONG_PTR>(Manager[modus]->Icon()));
  if (IsZoomed(WindowHandle) && Parent && Parent->WindowHandle) DrawMenuBar(Parent->WindowHandle);
  return true;
}

void tkvFenstermitParasiten::DisplaymodusSetzen(int32_t a, int32_t b) {
  if (tMBManager* m = AktiverMBManager()) m->SetzeDISPLAYModus(a, b);
}

void tkvFenstermitParasiten::lasseSonneScheinen(bool sonne, bool schatten, bool rendern) {
  if (tMultifenster* client = Multifenster()) {
    client->Anzeigeflags = static_cast<uint16_t>((client->Anzeigeflags & ~5u) | (sonne ? 1u : 0u) | (schatten ? 4u : 0u));
  }
  if (rendern)
    if (tMBManager* m = AktiverMBManager()) m->AllesNeu();
}

void tkvFenstermitParasiten::ClientInitialisieren() { derClient = new tMultifenster(this, AktiverMBManager()); }

void tkvFenstermitParasiten::RechtsAktivieren(bool erzwingen) {
  tMBManager* m = AktiverMBManager();
  if (!m || !(erzwingen || Displaymodus == 1 || Displaymodus == 2)) return;
  HWND w = static_cast<HWND>(m->hWindow());
  if (w) FokusSetzenWennErlaubt(FensterObjektVonHandle(GetParent(w)));
}

void tkvFenstermitParasiten::WabbelGedrueckt(tWabbel* pad) {
  InitialisiereAutorepeat();
  derWabbel = pad;
}

void tkvFenstermitParasiten::ReagiereAufAutorepeat(bool erstes) {
  if (derWabbel) derWabbel->WabbelMal(erstes);
  else tFenstermitParasiten::ReagiereAufAutorepeat(erstes);
}

void tkvFenstermitParasiten::BeendeAutorepeat() {
  derWabbel = nullptr;
  tFenstermitParasiten::BeendeAutorepeat();
}

tkvMDIfenster* tkvFenstermitParasiten::Rahmen() const { return dynamic_cast<tkvMDIfenster*>(Parent); }

void tkvFenstermitParasiten::WMMDIActivate(TMessage& msg) {
  bool wurdeAktiv = reinterpret_cast<HWND>(msg.LParam) == WindowHandle;
  if (Lebendig) {
    if (tMBManager* m = AktiverMBManager()) m->AktivierungWechselt(wurdeAktiv, ErsteAktivierung);
    if (wurdeAktiv) ErsteAktivierung = false;
    if (wurdeAktiv)
      if (tkvMDIfenster* rahmen = Rahmen()) rahmen->MDIActivate();
  }
  DefaultHandler(msg);
}

void tkvFenstermitParasiten::WMWindowposChanged(TMessage& msg) {
  tMBManager* m = AktiverMBManager();
  if (!Lebendig || !m || (m->Ansichtsflags & 2)) {
    tFenstermitParasiten::Dispatch(WM_WINDOWPOSCHANGED, msg);
    return;
  }
  m->wbEinfrieren(true, false, false);
  tFenstermitParasiten::Dispatch(WM_WINDOWPOSCHANGED, msg);
  bool rendern = false;
  if (Lebendig && (m->Ansichtsflags & 4)) {
    rendern = m->GroesseundPositionAnpassen(false);
    m->Angepasst = true;
  }
  m->wbEinfrieren(false, false, false);
  if (rendern || Gezoomt) alleWeltbetrachter().wbNeuRendern(m, true);
  Gezoomt = WindowHandle && IsZoomed(WindowHandle);
}

void tkvFenstermitParasiten::WMGetMinMaxInfo(TMessage& msg) {
  DefaultHandler(msg);
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  if (!info) return;
  info->ptMaxTrackSize.x += 32;
  info->ptMaxTrackSize.y += 32;
  info->ptMaxSize.x += 32;
  info->ptMaxSize.y += 32;
  if (!Repositionierung && !FensterWerdenAngeordnet())
    if (tMBManager* m = AktiverMBManager()) m->WMGetMinMaxInfo(*info);
}

void tkvFenstermitParasiten::IrgendwieWabbeln(TMessage& msg) {
  tMBManager* m = AktiverMBManager();
  if (!m) return;
  int32_t quadrant = static_cast<int32_t>(msg.WParam);
  tkvMDIfenster* rahmen = Rahmen();
  if (rahmen && rahmen->BlickVertauschen() && m->IstPerspektive()) {
    if (quadrant == 2) quadrant = 4;
    else if (quadrant == 4) quadrant = 2;
  }
  WalkmodusAusschalten(false);
  bool strg = StrgGedrueckt();
  SchwenkFaktorSetzen(strg, false);
  SchwenkFaktorSetzen(strg, true);
  if (m->ErsterSchritt) m->StartePAN(quadrant);
  else if (HIWORD(msg.LParam) != 0) m->BeendePAN(quadrant);
  else m->PAN(quadrant);
  SchwenkFaktorSetzen(false, false);
}

// The exports of the view's messages: VRML, 3DS for the renderer, 3D DXF, TGF and the viewer program.
void tkvFenstermitParasiten::ViewExportieren(uint32_t meldung) {
  tMBManager* m = AktiverMBManager();
  if (!m) return;
  switch (meldung) {
    case 1345: m->alsVRMLSpeichern(); return;
    case 1346: m->alsARTSpeichern(); return;
    case 1347: m->alsDDDxfSpeichern(); return;
    case 1400: m->alsTGFSpeichern(); return;
    default: m->AlsExeSpeichern(); return;
  }
}

void tkvFenstermitParasiten::Dispatch(uint32_t number, TMessage& msg) {
  if (number >= kCommandRouting && AnimationsbefehlAusfuehren(number - kCommandRouting)) return;
  switch (number) {
    case kCommandRouting + 513:
      if (tMBManager* m = AktiverMBManager()) m->Escape();
      MessageBeep(MB_ICONHAND);
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (Lebendig)
        if (tMBManager* m = AktiverMBManager()) m->FokusWechselt(number == WM_SETFOCUS, false);
      break;
    case WM_MDIACTIVATE: WMMDIActivate(msg); return;
    case kWMkvRumGucken: IrgendwieWabbeln(msg); return;
    case kWMkvMiniDIBHardcopy: WMkvMiniDIBHardcopy(); return;
    case 1345:
    case 1346:
    case 1347:
    case 1400:
    case 1404:
      ViewExportieren(number);
      return;
    case 1312:  // walk mode on or off
      if (tMBManager* m = AktiverMBManager()) m->SetzeWalkmodus(static_cast<uint8_t>(msg.WParam & 0xFF), false);
      return;
    case kWMAufzugNachOben:
    case kWMAufzugNachUnten:
      WalkmodusAusschalten(false);
      if (tMBManager* m = AktiverMBManager()) m->Aufzug(number == kWMAufzugNachOben, StrgGedrueckt());
      return;
    case WM_NCLBUTTONDOWN: WalkmodusAusschalten(false); break;
    case WM_NCHITTEST:
      tFenstermitParasiten::Dispatch(number, msg);
      HauptfensterAktivieren();
      return;
    case WM_SETCURSOR:
      if (SanduhrTiefe() > 0) {
        msg.Result = 1;
        return;
      }
      break;
    case WM_MOVE:
      if (Lebendig)
        if (tMBManager* m = AktiverMBManager()) m->WMMove(msg);
      break;
    case WM_WINDOWPOSCHANGED: WMWindowposChanged(msg); return;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(msg); return;
    case WM_WINDOWPOSCHANGING:
      Repositionierung = true;
      try {
        tFenstermitParasiten::Dispatch(number, msg);
      } catch (...) {
        Repositionierung = false;
        throw;
      }
      Repositionierung = false;
      return;
    default: break;
  }
  tFenstermitParasiten::Dispatch(number, msg);
}
