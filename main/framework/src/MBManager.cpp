// The mouse-button manager base and the view-world record.
#include "MBManager.h"

#include "Renderhilfen.h"

#include "ExtDC.h"
#include "Picker.h"
#include "Weltobjekt.h"

#include <algorithm>
#include <cstring>
#include <vector>

tMBManager* LetzterMBManager = nullptr;

// ---- view-world record ------------------------------------------------------------------------

void ViewWeltDatenBegrenzen(ViewWeltDaten& d) { SichtweitenBegrenzen(d.Nah, d.Distanz, d.Fern); }

namespace {

void Put32(uint8_t*& p, uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
}
void PutF(uint8_t*& p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  Put32(p, v);
}
uint32_t Get32(const uint8_t*& p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(*p++) << (8 * i);
  return v;
}
float GetF(const uint8_t*& p) {
  uint32_t v = Get32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

}  // namespace

void ViewWeltDatenSchreiben(const ViewWeltDaten& d, uint8_t (&puffer)[kViewWeltDatenGroesse]) {
  uint8_t* p = puffer;
  for (float f : d.Welt) PutF(p, f);
  for (int32_t i : d.Speicher) Put32(p, static_cast<uint32_t>(i));
  *p++ = d.Flag ? 1 : 0;
  PutF(p, d.Distanz);
  PutF(p, d.Nah);
  PutF(p, d.Fern);
  for (const float* v : {d.Auge, d.Ziel, d.Oben})
    for (int i = 0; i < 3; ++i) PutF(p, v[i]);
}

bool ViewWeltDatenLesen(const uint8_t* daten, size_t groesse, ViewWeltDaten& d) {
  if (!daten || groesse < kViewWeltDatenGroesse) return false;
  ViewWeltDaten neu;
  const uint8_t* p = daten;
  for (float& f : neu.Welt) f = GetF(p);
  for (int32_t& i : neu.Speicher) i = static_cast<int32_t>(Get32(p));
  neu.Flag = *p++ != 0;
  neu.Distanz = GetF(p);
  neu.Nah = GetF(p);
  neu.Fern = GetF(p);
  for (float* v : {neu.Auge, neu.Ziel, neu.Oben})
    for (int i = 0; i < 3; ++i) v[i] = GetF(p);
  d = neu;
  return true;
}

kvworldtyp StandardWeltsatz() {
  kvworldtyp w;
  StandardWeltSetzen(w);
  return w;
}

namespace {

struct tWeltStand {
  kvworldtyp satz;
  tBereichF welt;
  tBereichL speicher;
  tRechteckL bildschirm;
};

void Uebernehmen(const tWeltStand& s, teineGanzeWelt& w) {
  w.Welt = s.satz;
  w.Weltbereich = s.welt;
  w.Speicherbereich = s.speicher;
  w.Bildschirmbereich = s.bildschirm;
  w.BerechneMausfaktor();
}

}  // namespace

bool ViewWeltDatenAnwenden(const ViewWeltDaten& daten, teineGanzeWelt& welt) {
  ViewWeltDaten d = daten;
  ViewWeltDatenBegrenzen(d);
  const tWeltStand alt{welt.Welt, welt.Weltbereich, welt.Speicherbereich, welt.Bildschirmbereich};
  tWeltStand neu = alt;
  kvworldtyp& s = neu.satz;
  neu.welt = {d.Welt[0], d.Welt[1], d.Welt[2], d.Welt[3]};
  neu.speicher = {d.Speicher[0], d.Speicher[1], d.Speicher[2], d.Speicher[3]};
  neu.bildschirm = {d.Speicher[0], d.Speicher[1], d.Speicher[0] + d.Speicher[2], d.Speicher[1] + d.Speicher[3]};
  // The projection kind is the low word; the high word keeps the engine's marker.
  s.projFlags = static_cast<int32_t>((static_cast<uint32_t>(s.projFlags) & 0xFFFF0000u) | (d.Flag ? 1u : 0u));
  s.dist = d.Distanz;
  s.front = d.Nah;
  s.back = d.Fern;
  s.eye = {d.Auge[0], d.Auge[1], d.Auge[2]};
  s.lookAt = {d.Ziel[0], d.Ziel[1], d.Ziel[2]};
  s.up = {d.Oben[0], d.Oben[1], d.Oben[2]};
  s.umin = neu.welt.x;
  s.umax = neu.welt.x + neu.welt.breite;
  s.vmin = neu.welt.y;
  s.vmax = neu.welt.y + neu.welt.hoehe;
  s.vpX = neu.speicher.x;
  s.vpY = neu.speicher.y;
  s.vpW = neu.speicher.breite;
  s.vpH = neu.speicher.hoehe;
  Uebernehmen(neu, welt);
  if (welt.ChangeWorld()) return true;
  Uebernehmen(alt, welt);
  welt.ChangeWorld();
  return false;
}

void ViewWeltDatenAusWelt(const teineGanzeWelt& welt, ViewWeltDaten& d) {
  const kvworldtyp& s = welt.Welt;
  d.Welt[0] = welt.Weltbereich.x;
  d.Welt[1] = welt.Weltbereich.y;
  d.Welt[2] = welt.Weltbereich.breite;
  d.Welt[3] = welt.Weltbereich.hoehe;
  d.Speicher[0] = welt.Speicherbereich.x;
  d.Speicher[1] = welt.Speicherbereich.y;
  d.Speicher[2] = welt.Speicherbereich.breite;
  d.Speicher[3] = welt.Speicherbereich.hoehe;
  d.Flag = (s.projFlags & 0xFFFF) != 0;
  d.Distanz = s.dist;
  d.Nah = s.front;
  d.Fern = s.back;
  const vct3* v[3] = {&s.eye, &s.lookAt, &s.up};
  float* z[3] = {d.Auge, d.Ziel, d.Oben};
  for (int i = 0; i < 3; ++i) {
    z[i][0] = v[i]->x;
    z[i][1] = v[i]->y;
    z[i][2] = v[i]->z;
  }
}

// ---- manager base -----------------------------------------------------------------------------

namespace mbmanager_intern {

// Every manager that exists now: answers that other windows give are only trusted when they
// name one of these.
std::vector<const void*>& Lebende() {
  static std::vector<const void*> liste;
  return liste;
}

}  // namespace mbmanager_intern

tViewEingabe& ViewEingabe() {
  static tViewEingabe e;
  return e;
}

tkvBasisMBManager::tkvBasisMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* andereWelt,
                                     tGlobaleMBDaten** globaleDaten)
    : tWeltbetrachter(&alleWeltbetrachter()), dieWelt(eigeneWelt), dieZweiteWelt(andereWelt),
      dieGlobalenDaten(globaleDaten) {}

tkvBasisMBManager::~tkvBasisMBManager() { delete[] GespeicherteGeschossanzeigen; }

bool tkvBasisMBManager::PunktEditierbar(POINT p) {
  HWND w = static_cast<HWND>(hWindow());
  if (!w) return false;
  ScreenToClient(w, &p);
  RECT r;
  GetClientRect(w, &r);
  return PtInRect(&r, p) != FALSE;
}

tMBManager::tMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                       const uint8_t* sonneMond, uint8_t ansichtsart, bool eingefroren)
    : tkvBasisMBManager(eigeneWelt, zweiteWelt, globaleDaten),
      SonneMondDaten(sonneMond),
      Ansichtsart(ansichtsart),
      derPicker(new tPicker()),
      derShape(new tRectShape()) {
  if (eingefroren) Ansichtsflags |= kAnsichtEingefroren;
  mbmanager_intern::Lebende().push_back(this);
}

tMBManager::~tMBManager() {
  auto& l = mbmanager_intern::Lebende();
  l.erase(std::remove(l.begin(), l.end(), static_cast<const void*>(this)), l.end());
  EntferneMouseHandler(true);
  // A manager freed while still registered must not stay behind in the broadcast list.
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  if (LetzterMBManager == this) LetzterMBManager = nullptr;
  delete derPicker;
  delete derShape;
}

bool tMBManager::IstLebenderManager(const void* m) {
  const auto& l = mbmanager_intern::Lebende();
  return m && std::find(l.begin(), l.end(), m) != l.end();
}

void tMBManager::Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t) {
  Fenster = fenster;
  derLetzteKlient = fenster;
  Anzeigeflags = anzeigeflags;
  Ansichtsflags |= kAnsichtAnpassen;
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  alleWeltbetrachter().alsBetrachtermelden(this, true);
}

void tMBManager::Abmelden(TWindow* fenster) {
  if (fenster && fenster != Fenster) return;
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  Fenster = nullptr;
  AktivierungWechselt(false, false);
  FokusWechselt(false, false);
  Ansichtsflags &= static_cast<uint16_t>(~(kAnsichtEingefroren | kAnsichtAnpassen));
}

void tMBManager::WMSize(TMessage&) { WMSizeMove(); }
void tMBManager::WMMove(TMessage&) { WMSizeMove(); }

void tMBManager::WMSizeMove() {
  if (Ansichtsflags & kAnsichtEingefroren) {
    Ansichtsflags |= kAnsichtAnpassen;
    return;
  }
  if (Fenster && GroesseundPositionAnpassen(false)) Angepasst = true;
}

HICON tMBManager::Icon() {
  int n = IconNummer();
  return n ? LoadIconA(ProgrammInstanz(), MAKEINTRESOURCEA(n)) : nullptr;
}

void* tMBManager::hWindow() { return Fenster ? Fenster->WindowHandle : nullptr; }

HWND tMBManager::Ansichtsfenster() const {
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  return w ? GetParent(w) : nullptr;
}

void tMBManager::OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) {
  // The drawing of the world is the render library's; here the paper is laid out.
  if (!dc) return;
  if (!(Ansichtsflags & kAnsichtScrollerSchalten)) PrePaint(dc->DC());
  FillRect(dc->DC(), &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (!(Ansichtsflags & kAnsichtScrollerSchalten)) PostPaint(dc->DC());
}

void tMBManager::PrePaint(HDC dc) {
  if (derMouseHandler) derMouseHandler->PrePaint(dc);
}

void tMBManager::PostPaint(HDC dc) {
  if (derMouseHandler) derMouseHandler->PostPaint(dc);
}

bool tMBManager::GroesseundPositionAnpassen(bool) { return true; }

bool tMBManager::darfLoeschen() {
  constexpr uint16_t kBeschaeftigt = kMBVerschieben | kMBLinks | kMBRechts | kMBWalk | kMBZyklus | kMBKatalogDrag |
                                     kMBFreiRotieren | kMBPAN;
  if (Zustand & kBeschaeftigt) return false;
  return !derMouseHandler && !(Zustand & kMBOrtPerMaus) && !GetCapture() && !ViewEingabe().Gesperrt;
}

bool tMBManager::LupeUeberPapier(POINT p) {
  HWND w = static_cast<HWND>(hWindow());
  if (!w) return false;
  RECT r;
  GetClientRect(w, &r);
  return PtInRect(&r, p) != FALSE;
}

void tMBManager::AktivierungWechselt(bool aktiv, bool) {
  if (aktiv) Zustand |= kMBAktiv;
  else Zustand &= static_cast<uint16_t>(~kMBAktiv);
  if (derPicker) derPicker->AlteListeverwerfen();
  if (aktiv) ObjektselektionUeberpruefen(false, true);
}

void tMBManager::FokusWechselt(bool bekommt, bool) {
  if (bekommt) Zustand |= kMBFokus;
  else Zustand &= static_cast<uint16_t>(~kMBFokus);
}

// A window can be drawn in when it exists, is not minimised and has a client area, and the
// same holds for its parent.
bool tMBManager::FensterBrauchbar() const {
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  for (int stufe = 0; stufe < 2 && w; ++stufe, w = GetParent(w)) {
    RECT r;
    if (!IsWindow(w) || IsIconic(w) || !GetClientRect(w, &r) || r.right <= r.left || r.bottom <= r.top) return false;
  }
  return Fenster && Fenster->WindowHandle;
}

void tMBManager::AllesNeu() {
  if (!FensterBrauchbar()) return;
  WeltAktualisieren();
  InvalidateRect(Fenster->WindowHandle, nullptr, TRUE);
}

void tMBManager::RectAktualisieren(const RECT* r) {
  if (!FensterBrauchbar()) return;
  if (!r) {
    InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
    return;
  }
  RECT g = *r;
  InflateRect(&g, 5, 5);
  InvalidateRect(Fenster->WindowHandle, &g, FALSE);
}

void tMBManager::WeltPlus(tWeltKontext& k) {
  k.WeltHandle = dieWelt ? dieWelt->derWeltPtr() : nullptr;
  k.Welt = dieWelt ? &dieWelt->Welt : nullptr;
  k.Shape = derShape;
  k.bin2D = false;
  k.Massstab = Planmassstab;
}

int32_t tMBManager::SetzeDISPLAYModus(int32_t modus, int32_t neuZeichnen) {
  if (modus == DisplayModus) return 0;
  DisplayModus = static_cast<uint16_t>(modus);
  if (neuZeichnen) AllesNeu();
  return 1;
}

void tMBManager::wbNeuRendern(bool, bool neuZeichnen) {
  if (neuZeichnen && Einfrierzaehler == 0 && FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tMBManager::wbNeuRendernEX(bool, bool neuZeichnen, bool sofort) {
  if (!FensterBrauchbar() || Einfrierzaehler != 0) return;
  if (neuZeichnen) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
  if (sofort) UpdateWindow(Fenster->WindowHandle);
}

void tMBManager::wbShapeLoeschen() {
  delete derShape;
  derShape = new tRectShape();
}

void tMBManager::wbEinfrieren(bool einfrieren, bool, bool) {
  if (einfrieren) ++Einfrierzaehler;
  else if (Einfrierzaehler > 0) --Einfrierzaehler;
}

// ---- mouse handler stack ----------------------------------------------------------------------

bool tMBManager::SetzeMouseHandler(tMouseHandlerInterface* handler, TMessage& msg) {
  EntferneMouseHandler(true);
  if (!handler) return false;
  bool gestartet = false;
  try {
    gestartet = handler->Start(msg);
  } catch (...) {
  }
  if (!gestartet) {
    delete handler;   // handed over: a refused handler is not kept
    return false;
  }
  derMouseHandler = handler;
  return true;
}

void tMBManager::EntferneMouseHandler(bool sofort) {
  delete derZuLoeschendeMouseHandler;
  derZuLoeschendeMouseHandler = nullptr;
  if (sofort) delete derMouseHandler;
  else derZuLoeschendeMouseHandler = derMouseHandler;   // it may still be running its own operation
  derMouseHandler = nullptr;
}

bool tMBManager::SkalierenStarten(TMessage& msg) {
  return tMouseHandler::Installieren<tMouseHandlerSkalieren>(this, msg) != nullptr;
}

bool tMouseHandlerSkalieren::Start(TMessage& msg) { return derManager->StarteSkalierenIntern(msg); }

bool tMouseHandlerSkalieren::WMMouseMove(TMessage& msg) {
  derManager->Skalieren(msg);
  return true;
}

bool tMouseHandlerSkalieren::WMLButtonUp(TMessage& msg) {
  tMBManager* m = derManager;
  m->BeendeSkalieren(msg);
  m->EntferneMouseHandler(false);   // this handler is still running: park it
  return true;
}

// ---- storyboard notifications -----------------------------------------------------------------

bool tMBManager::BeherrscheFastMode(int32_t art) {
  const tViewEingabe& e = ViewEingabe();
  switch (art) {
    case 0:
    case 1: return true;
    case 2: return binAktiv() || e.AnimationInAllenViews;
    case 3: return binAktiv() || e.BewegungInAllenViews;
    default: return false;
  }
}

int32_t tMBManager::sbGlobalFast(int32_t art) {
  const tViewEingabe& e = ViewEingabe();
  if (art == 0 && e.StoryboardLaeuft && (binAktiv() || e.AnimationInAllenViews)) return 1;
  return art;
}

// ---- animation pop-up -------------------------------------------------------------------------

void* tMBManager::popAnimiertesObjekt = nullptr;
HMENU tMBManager::popMenue = nullptr;

namespace {

void PopupMenueZerstoeren() {
  if (tMBManager::popMenue) DestroyMenu(tMBManager::popMenue);
  tMBManager::popMenue = nullptr;
}

}  // namespace

// The program has no animated 3D object kind yet, so no right click can pop an object up; the
// commands then only close the menu and answer false, as they do without an object.
bool tMBManager::PopupAnimation(int32_t) {
  PopupMenueZerstoeren();
  popAnimiertesObjekt = nullptr;
  return false;
}

bool tMBManager::PopupEigeneAnimation(int32_t) {
  PopupMenueZerstoeren();
  popAnimiertesObjekt = nullptr;
  return false;
}
