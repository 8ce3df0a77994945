// The plan view manager: painting in layers, the sheet, the grid, show-all bounds, the origin.
#include "Planansicht.h"

#include "DruckRandLinien.h"
#include "Kameras.h"

#include "Elementsammlungen.h"
#include "ExtDC.h"
#include "GanzeWelt.h"
#include "GlobaleMBDaten.h"
#include "Objektpicken.h"
#include "Planbereich.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"
#include "Zahlen.h"
#include "kvobj.h"

#include <algorithm>
#include <cmath>

bool BlattMalenErlaubt = true;
float Rasterabstand = 0.1f;
bool NurImPlanbereich = false;
bool MetadateiWirdGezeichnet = false;
int32_t tkv2DMBManager::Ursprungsart = 0;
int32_t tkv2DMBManager::Markengroesse = 6;

tArbeitspunkt& Arbeitspunkt() {
  static tArbeitspunkt a;
  return a;
}

tV2& Planursprung() {
  static tV2 u;
  return u;
}

bool RasterAn() { return (AnzeigeSchalter & kSchalterRaster) != 0; }

namespace planansicht_intern {

tNordpfeilMaler g_nordpfeil = nullptr;

bool Layout() { return ViewEingabe().Hauptanzeigemodus == 1; }

POINT WeltZuBild(const tPlanAbbildung& a, float x, float y) {
  return {RundeBegrenzt(x * a.sx + a.ox), RundeBegrenzt(y * a.sy + a.oy)};
}

tV2 BildZuWelt(const tPlanAbbildung& a, float x, float y) {
  return {a.sx != 0 ? (x - a.ox) / a.sx : 0.0f, a.sy != 0 ? (y - a.oy) / a.sy : 0.0f};
}

// The grid's system: world points relative to the working point, turned back by its angle.
tV2 InArbeitspunkt(const tV2& p) {
  const tArbeitspunkt& ap = Arbeitspunkt();
  const float c = std::cos(ap.Winkel), s = std::sin(ap.Winkel);
  const float dx = p.x - ap.Ursprung.x, dy = p.y - ap.Ursprung.y;
  return {dx * c + dy * s, -dx * s + dy * c};
}

tV2 AusArbeitspunkt(const tV2& p) {
  const tArbeitspunkt& ap = Arbeitspunkt();
  const float c = std::cos(ap.Winkel), s = std::sin(ap.Winkel);
  return {ap.Ursprung.x + p.x * c - p.y * s, ap.Ursprung.y + p.x * s + p.y * c};
}

float AufRasterAbrunden(float a, float s) {
  const float t = std::trunc(a / s);
  return a > 0 ? t * s : (t - 1) * s;
}

void ImPlanbereich(tV2& p) {
  tBereichF b;
  HolePlanbereich(b);
  p.x = std::clamp(p.x, b.x, b.x + b.breite);
  p.y = std::clamp(p.y, b.y, b.y + b.hoehe);
}

void Blattrahmen(tExtDC* dc, const RECT& r, const RECT& malRechteck, const RECT& blatt) {
  HGDIOBJ alterStift = dc->SelectObject(GetStockObject(BLACK_PEN));
  HGDIOBJ alterPinsel = dc->SelectObject(GetStockObject(WHITE_BRUSH));
  Rectangle(dc->DC(), r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
  if (!EqualRect(&r, &malRechteck)) {
    const POINT schatten1[3] = {{blatt.right + 1, blatt.top}, {blatt.right + 1, blatt.bottom + 1}, {blatt.left, blatt.bottom + 1}};
    const POINT schatten2[3] = {{blatt.left + 1, blatt.bottom + 2}, {blatt.right + 2, blatt.bottom + 2}, {blatt.right + 2, blatt.top + 1}};
    Polyline(dc->DC(), schatten1, 3);
    Polyline(dc->DC(), schatten2, 3);
  }
  dc->SelectObject(alterStift);
  dc->SelectObject(alterPinsel);
}

// The background outside the sheet: the system colour of index 0.
HBRUSH Hintergrundpinsel() { return GetSysColorBrush(COLOR_SCROLLBAR); }

}  // namespace planansicht_intern

tkv2DMBManager::tkv2DMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                               const uint8_t* sonneMond, uint8_t ansichtsart)
    : tMBManager(eigeneWelt, zweiteWelt, globaleDaten, sonneMond, ansichtsart) {
  DisplayModus = 0;
}

void tkv2DMBManager::AllesNeu() {
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

bool tkv2DMBManager::PANBerechnen(int32_t richtung, bool& behandelt, bool&) {
  behandelt = true;
  bool horizontal = false;
  int32_t neu = 0, alt = 0;
  if (PANnachScroller(richtung, horizontal, true, neu, alt)) {
    Scroll2D(horizontal, alt, nullptr, neu);
    if (FensterBrauchbar()) UpdateWindow(Fenster->WindowHandle);
  }
  return false;
}

bool tkv2DMBManager::PANBerechnenFrei(POINT p, POINT vorher, bool&, bool& behandelt) {
  behandelt = true;
  int32_t neuV = 0, altV = 0, neuH = 0, altH = 0;
  if (PANnachScrollerFrei(p, vorher, true, neuV, altV, neuH, altH)) {
    if (neuH != altH) Scroll2D(true, altH, nullptr, neuH);
    if (neuV != altV) Scroll2D(false, altV, nullptr, neuV);
    if (FensterBrauchbar()) UpdateWindow(Fenster->WindowHandle);
  }
  return false;
}

// ---- registration and activation -----------------------------------------------------------------

void tkv2DMBManager::Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art) {
  AngepasstSeitAnmeldung = false;
  tMBManager::Anmelden(fenster, anzeigeflags, art);
}

void tkv2DMBManager::Abmelden(TWindow* fenster) {
  if (Fenster && Fenster->WindowHandle && IsWindow(Fenster->WindowHandle)) {
    HDC dc = GetDC(Fenster->WindowHandle);
    SelectClipRgn(dc, nullptr);
    ReleaseDC(Fenster->WindowHandle, dc);
  }
  tMBManager::Abmelden(fenster);
}

bool tkv2DMBManager::GroesseundPositionAnpassen(bool erzwingen) {
  tMBManager::GroesseundPositionAnpassen(erzwingen);
  if (FensterBrauchbar() && dieWelt) {
    // The plan keeps its scale when the window changes size: the world area grows or shrinks
    // about its centre with the client area.
    RECT c;
    GetClientRect(Fenster->WindowHandle, &c);
    tBereichL& m = dieWelt->Speicherbereich;
    tBereichF& w = dieWelt->Weltbereich;
    if (m.breite > 0 && m.hoehe > 0 && (m.breite != c.right || m.hoehe != c.bottom || m.x != 0 || m.y != 0)) {
      const float fx = w.breite / static_cast<float>(m.breite), fy = w.hoehe / static_cast<float>(m.hoehe);
      const float mx = w.x + w.breite / 2, my = w.y + w.hoehe / 2;
      w = {mx - fx * static_cast<float>(c.right) / 2, my - fy * static_cast<float>(c.bottom) / 2,
           fx * static_cast<float>(c.right), fy * static_cast<float>(c.bottom)};
      m = {0, 0, c.right, c.bottom};
      dieWelt->SetzeBildschirmbereich({0, 0, c.right, c.bottom});
    }
    dieWelt->AnpassenAnEX(m, false, nullptr);
  }
  return !AngepasstSeitAnmeldung;
}

void tkv2DMBManager::AktivierungWechselt(bool aktiv, bool erstes) {
  tMBManager::AktivierungWechselt(aktiv, erstes);
}

// ---- mouse -------------------------------------------------------------------------------------------

void tkv2DMBManager::Maus2DNach3D(POINT p, tV3& welt) {
  if (!dieWelt) {
    welt = {};
    return;
  }
  dieWelt->BildschirmNachWelt({static_cast<float>(p.x), static_cast<float>(p.y), Tiefe}, welt);
}

void tkv2DMBManager::Mausbewegung(POINT p, bool) {
  tV3 w;
  Maus2DNach3D(p, w);
  const uint16_t art = GriffcodeUnterMaus(*this, p);
  if (Zustand & kMBOrtPerMaus) SetCursor(LoadCursor(nullptr, IDC_CROSS));
  else SetCursor(LoadCursor(nullptr, (art & 3) ? IDC_SIZEALL : IDC_ARROW));
}

void tkv2DMBManager::lButtonPicken(POINT p, const tV3& welt) {
  daslGepickte = nullptr;
  int16_t tiefe = 0;
  tV3 punkt;
  dasgepickteObjekt = SelektiertesObjektAnPosition(*this, p, Griffcode, tiefe, punkt);
  if (!dasgepickteObjekt) {
    BestimmeDasNaechsteObjekt(p, welt);
    daslGepickte = dasgepickteObjekt;
  }
  Pickpunkt = welt;
  Tiefe16 = static_cast<int16_t>(std::clamp(std::lround(Tiefe), -32768L, 32767L));
}

void tkv2DMBManager::BestimmeDasNaechsteObjekt(POINT p, const tV3&) {
  uint8_t pickdaten[120] = {};
  void* instanz = nullptr;
  int16_t tiefe = 0;
  tV3 punkt;
  dasgepickteObjekt = ObjektAnPosition(*this, p, false, pickdaten, instanz, tiefe, punkt, 0);
}

bool tkv2DMBManager::WMSetCursor(TMessage& msg) {
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  if (!w || LOWORD(msg.LParam) != HTCLIENT || !IsChild(GetActiveWindow(), w)) return true;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(w, &p);
  Mausbewegung(p, false);
  return false;
}

// ---- painting ------------------------------------------------------------------------------------------

void tkv2DMBManager::OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) {
  if (!dc || (Ansichtsflags & (kAnsichtScrollerSchalten | kAnsichtEingefroren))) return;
  PrePaint(dc->DC());
  PaintGeschuetzt(dc, ps.rcPaint, false, false, dieWelt);
  PostPaint(dc->DC());
}

void tkv2DMBManager::PaintGeschuetzt(tExtDC* dc, const RECT& r, bool fuerMetafile, bool fuerBitmap,
                                     teineGanzeWelt* welt) {
  // A failing element leaves the view as far as it was drawn; the caller still closes its file.
  try {
    internalPaint(dc, r, fuerMetafile, fuerBitmap, welt);
  } catch (...) {
    dc->SelectClipRgn(nullptr);
  }
}

std::vector<tkvEinGeschoss*> tkv2DMBManager::GezeigteGeschosse() {
  std::vector<tkvEinGeschoss*> g;
  tGlobaleMBDaten* d = GlobaleDaten();
  if (!d || !d->VisInfo2D.Geschosse) return g;
  for (int32_t i = 0; i < d->VisInfo2D.Geschosse->Count; ++i)
    g.push_back(static_cast<tkvEinGeschoss*>(d->VisInfo2D.Geschosse->At(i)));
  return g;
}

void tkv2DMBManager::internalPaint(tExtDC* dc, const RECT& rechteck, bool fuerMetafile, bool fuerBitmap,
                                   teineGanzeWelt* welt) {
  if (!dc || !welt || welt->Planabbildung.sx == 0.0f) return;
  const tPlanAbbildung& abb = welt->Planabbildung;
  dc->SelectClipRgn(nullptr);
  dc->SetROP2(R2_COPYPEN);
  dc->SetBkMode(TRANSPARENT);
  dc->SetMapMode(MM_TEXT);
  const COLORREF alteTextfarbe = GetTextColor(dc->DC());
  RECT sichtbar;
  if (ZeichneBlatt(dc, rechteck, fuerMetafile, welt, sichtbar)) {
    if (!fuerMetafile && !fuerBitmap && RasterAn()) RasterZeichnen(dc, abb, &sichtbar);
    HPEN grau = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    HGDIOBJ alterStift = dc->SelectObject(grau);
    HGDIOBJ alterPinsel = dc->SelectObject(GetStockObject(LTGRAY_BRUSH));
    dc->SetTextColor(RGB(192, 192, 192));
    dc->SetROP2(R2_COPYPEN);
    tPlanMalAuftrag auftrag;
    auftrag.Abbildung = {abb.sx, abb.sy, abb.ox, abb.oy};
    auftrag.Sichtbar = sichtbar;
    auftrag.AufBildschirm = !fuerMetafile && !fuerBitmap;
    auftrag.WaendeGefuellt = (AnzeigeSchalter & kSchalterWaendeGefuellt) != 0;
    tGlobaleMBDaten* d = GlobaleDaten();
    auftrag.aktG = d ? d->VisInfo2D.aktG : nullptr;
    const std::vector<tkvEinGeschoss*> geschosse = GezeigteGeschosse();
    const bool alteMarke = MetadateiWirdGezeichnet;
    MetadateiWirdGezeichnet = fuerMetafile;
    FuelleRaeume(*dc, geschosse, auftrag);
    MaleGebaeude(*dc, geschosse, auftrag);
    FertigRaeumeMalen(*dc, auftrag);
    MetadateiWirdGezeichnet = alteMarke;
    dc->SelectObject(alterStift);
    dc->SelectObject(alterPinsel);
    DeleteObject(grau);
    if (AnzeigeSchalter & kSchalterHilfslinien) HilfslinienZeichnen(dc, welt, 0, 1, sichtbar);
    DruckRandLinienZeichnen(dc, welt, 0, sichtbar);
    ObjekteIn2DZeichnen(*dc, abb, sichtbar);
    if ((AnzeigeSchalter & kSchalterNordpfeil) && planansicht_intern::g_nordpfeil)
      planansicht_intern::g_nordpfeil(dc->DC(), {abb.sx, abb.sy, abb.ox, abb.oy});
  }
  dc->SetTextColor(alteTextfarbe);
  dc->SelectClipRgn(nullptr);
}

void tkv2DMBManager::FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse,
                                  const tPlanMalAuftrag& auftrag) {
  tovpAlleGebaeude::FuelleRaeume(dc, geschosse, auftrag);
}

void tkv2DMBManager::MaleGebaeude(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse,
                                  const tPlanMalAuftrag& auftrag) {
  tovpAlleGebaeude::MaleAllesinDC(dc, geschosse, auftrag);
}

bool tkv2DMBManager::ZeichneBlatt(tExtDC* dc, const RECT& mal, bool ohneRahmen, teineGanzeWelt* welt, RECT& sichtbar) {
  using namespace planansicht_intern;
  dc->SelectClipRgn(nullptr);
  if (!Layout() || !BlattMalenErlaubt || !welt) {
    sichtbar = mal;
    FillRect(dc->DC(), &mal, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
  }
  const tPlanAbbildung& a = welt->Planabbildung;
  tBereichF b;
  HolePlanbereich(b);
  const int32_t l = RundeBegrenzt(b.x * a.sx + a.ox), r = RundeBegrenzt((b.x + b.breite) * a.sx + a.ox + 1);
  const int32_t o = RundeBegrenzt((b.y + b.hoehe) * a.sy + a.oy), u = RundeBegrenzt(b.y * a.sy + a.oy + 1);
  const RECT blatt{std::min(l, r), std::min(o, u), std::max(l, r), std::max(o, u)};
  if (!IntersectRect(&sichtbar, &mal, &blatt)) {
    FillRect(dc->DC(), &mal, Hintergrundpinsel());
    Blattrahmen(dc, blatt, mal, blatt);
    return false;
  }
  if (!ohneRahmen) {
    if (!EqualRect(&sichtbar, &mal)) {
      const RECT baender[4] = {{mal.left, mal.top, mal.right, sichtbar.top},
                               {mal.left, sichtbar.bottom, mal.right, mal.bottom},
                               {mal.left, sichtbar.top, sichtbar.left, sichtbar.bottom},
                               {sichtbar.right, sichtbar.top, mal.right, sichtbar.bottom}};
      for (const RECT& band : baender)
        if (band.right > band.left && band.bottom > band.top) FillRect(dc->DC(), &band, Hintergrundpinsel());
    }
    Blattrahmen(dc, sichtbar, mal, blatt);
  }
  dc->IntersectClipRect(sichtbar.left, sichtbar.top, sichtbar.right, sichtbar.bottom);
  return true;
}

void tkv2DMBManager::RasterZeichnen(tExtDC* dc, const tPlanAbbildung& abb, const RECT* rechteck) {
  using namespace planansicht_intern;
  const float s = std::fabs(Rasterabstand);
  if (s == 0.0f || Rasterabstand * abb.sx < 5.0f) return;
  RECT r{};
  if (rechteck) r = *rechteck;
  else if (Fenster && Fenster->WindowHandle) GetClientRect(Fenster->WindowHandle, &r);
  tV2 ecken[4] = {BildZuWelt(abb, static_cast<float>(r.left), static_cast<float>(r.bottom)),
                  BildZuWelt(abb, static_cast<float>(r.right), static_cast<float>(r.bottom)),
                  BildZuWelt(abb, static_cast<float>(r.right), static_cast<float>(r.top)),
                  BildZuWelt(abb, static_cast<float>(r.left), static_cast<float>(r.top))};
  if (Layout())
    for (tV2& e : ecken) ImPlanbereich(e);
  const float xmin = std::min({ecken[0].x, ecken[1].x, ecken[2].x, ecken[3].x});
  const float xmax = std::max({ecken[0].x, ecken[1].x, ecken[2].x, ecken[3].x});
  const float ymin = std::min({ecken[0].y, ecken[1].y, ecken[2].y, ecken[3].y});
  const float ymax = std::max({ecken[0].y, ecken[1].y, ecken[2].y, ecken[3].y});
  float umin = 3.4e38f, umax = -3.4e38f, vmin = 3.4e38f, vmax = -3.4e38f;
  for (const tV2& e : ecken) {
    const tV2 q = InArbeitspunkt(e);
    umin = std::min(umin, q.x), umax = std::max(umax, q.x);
    vmin = std::min(vmin, q.y), vmax = std::max(vmax, q.y);
  }
  const float u0 = AufRasterAbrunden(umin, s) - Rasterabstand;
  const float v0 = AufRasterAbrunden(vmin, s) - Rasterabstand;
  const int32_t nu = static_cast<int32_t>((umax - u0) / Rasterabstand) + 1;
  const int32_t nv = static_cast<int32_t>((vmax - v0) / Rasterabstand) + 1;
  for (int32_t j = 0; j <= nv; ++j) {
    const float v = v0 + static_cast<float>(j) * Rasterabstand;
    if (v > vmax) break;
    for (int32_t i = 0; i <= nu; ++i) {
      const float u = u0 + static_cast<float>(i) * Rasterabstand;
      if (u > umax) break;
      const tV2 w = AusArbeitspunkt({u, v});
      if (w.x < xmin || w.x > xmax || w.y < ymin || w.y > ymax) continue;
      const POINT p = WeltZuBild(abb, w.x, w.y);
      SetRasterPixel(dc->DC(), p.x, p.y, RGB(0, 0, 0));
    }
  }
}

void tkv2DMBManager::NeuerRasterabstand(float abstand) {
  const bool anders = abstand != Rasterabstand;
  Rasterabstand = abstand;
  if (RasterAn() && anders) RectAktualisieren(nullptr);
}

// The helper lines and the print border lines belong to collections of the construction input;
// the plan view draws them when they exist (the construction manager installs them).
void tkv2DMBManager::HilfslinienZeichnen(tExtDC* dc, teineGanzeWelt*, int32_t, int32_t, const RECT&) {
  dc->SetROP2(R2_COPYPEN);
}

void tkv2DMBManager::DruckRandLinienZeichnen(tExtDC* dc, teineGanzeWelt* welt, int32_t, const RECT& sichtbar) {
  if (!dc || !welt) return;
  tkvAlleHilfslinien& linien = dieDruckRandLinien();
  // The lines are made on first use and follow the plan area, wherever the sheet went.
  if (linien.Count == 0) DruckRandLinienErzeugen();
  DruckRandLinienAusrichten();
  RECT schirm = sichtbar;
  if (Fenster && Fenster->WindowHandle) GetClientRect(Fenster->WindowHandle, &schirm);
  const tPlanAbbildung& a = welt->Planabbildung;
  const tWeltAbbildung abb{a.sx, a.sy, a.ox, a.oy};
  const int rop = dc->SetROP2(R2_COPYPEN);
  for (int32_t i = 0; i < std::min(4, linien.Count); ++i)
    DruckRandLinieZeichnen(linien.Linie(i), dc->DC(), abb, schirm, planansicht_intern::Layout());
  dc->SetROP2(rop);
}

void tkv2DMBManager::SichtbarerBereich(tRechteckS& b) {
  b = {};
  if (!dieWelt || !Fenster || !Fenster->WindowHandle) return;
  const tPlanAbbildung& a = dieWelt->Planabbildung;
  if (a.sx == 0 || a.sy == 0) return;
  RECT c;
  GetClientRect(Fenster->WindowHandle, &c);
  b.x1 = (static_cast<float>(c.left) - a.ox) / a.sx;
  b.y1 = (static_cast<float>(c.bottom) - a.oy) / a.sy;
  b.x2 = (static_cast<float>(c.right) - a.ox) / a.sx;
  b.y2 = (static_cast<float>(c.top) - a.oy) / a.sy;
}

// ---- show-all, origin, modes ------------------------------------------------------------------------------

namespace planansicht_intern {

// Clamps both corners into the plan area; true when a box with extent is left.
bool AufPlanbereich(tV3& mi, tV3& ma) {
  tV2 a{mi.x, mi.y}, b{ma.x, ma.y};
  ImPlanbereich(a);
  ImPlanbereich(b);
  mi.x = a.x, mi.y = a.y, ma.x = b.x, ma.y = b.y;
  return mi.x < ma.x && mi.y < ma.y;
}

struct tAngemeldeteSammlung {
  tAllesZeigenSammlung Sammlung;
  bool NurAllesZeigen;
};
std::vector<tAngemeldeteSammlung>& AngemeldeteSammlungen() {
  static std::vector<tAngemeldeteSammlung> liste;
  return liste;
}

void Erweitern(bool& gefunden, tV3& mi, tV3& ma, const tV2& a, const tV2& b) {
  if (!gefunden) {
    mi = {a.x, a.y, 0}, ma = {b.x, b.y, 0};
    gefunden = true;
    return;
  }
  mi.x = std::min(mi.x, a.x), mi.y = std::min(mi.y, a.y);
  ma.x = std::max(ma.x, b.x), ma.y = std::max(ma.y, b.y);
}

// The registered collections widen the bounds by what they show in the view; the first with
// bounds starts the box when nothing else gave one.
bool SammlungenErweitern(const tMBManager& m, bool allesZeigen, bool gefunden, tV3& mi, tV3& ma) {
  const tGlobaleMBDaten* d = m.GlobaleDaten();
  tAnsichtsKontext kontext;
  if (d) kontext.Geschoss = d->Sicht.aktG, kontext.Geschossfilter = d->Sicht.Geschosse;
  void* abbildung = m.dieWelt ? &m.dieWelt->Planabbildung : nullptr;
  for (const tAngemeldeteSammlung& s : AngemeldeteSammlungen()) {
    if (s.NurAllesZeigen && !allesZeigen) continue;
    tV2 a, b;
    if (s.Sammlung().GetMinMax(a, b, &kontext, abbildung)) Erweitern(gefunden, mi, ma, a, b);
  }
  return gefunden;
}

// The shown cameras widen the bounds (they show only in the construction working mode); the
// first one starts the box when nothing else gave one.
bool KamerasErweitern(const tPlanAbbildung& abb, bool gefunden, tV3& mi, tV3& ma) {
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  for (int32_t i = 0; liste && i < liste->Count; ++i) {
    tKonstKamera* k = liste->Kamera(i);
    if (!k->Sichtbar()) continue;
    Kameradaten d;
    k->dasViewing(d);
    tKameraEcken e;
    BerechneEcken(d, e);
    tV2 a, b;
    KameraPlanbox(abb, d, e, tKameraHoehen{}, false, a, b);
    Erweitern(gefunden, mi, ma, a, b);
  }
  return gefunden;
}

}  // namespace planansicht_intern

void NordpfeilMalerSetzen(tNordpfeilMaler maler) { planansicht_intern::g_nordpfeil = maler; }

void AllesZeigenSammlungAnmelden(tAllesZeigenSammlung sammlung, bool nurAllesZeigen) {
  auto& liste = planansicht_intern::AngemeldeteSammlungen();
  if (!sammlung) return;
  for (const auto& s : liste)
    if (s.Sammlung == sammlung) return;
  liste.push_back({sammlung, nurAllesZeigen});
}

bool tkv2DMBManager::GetMinMaxFuerAllesZeigen(tV3& mi, tV3& ma) {
  NurImPlanbereich = planansicht_intern::Layout();
  bool gefunden = tMBManager::GetMinMaxFuerAllesZeigen(mi, ma);
  gefunden = planansicht_intern::SammlungenErweitern(*this, true, gefunden, mi, ma);
  if (dieWelt) gefunden = planansicht_intern::KamerasErweitern(dieWelt->Planabbildung, gefunden, mi, ma);
  if (gefunden && planansicht_intern::Layout()) gefunden = planansicht_intern::AufPlanbereich(mi, ma);
  NurImPlanbereich = false;
  return gefunden;
}

bool tkv2DMBManager::GetMinMaxFuerAllesZeigenEx2(tV3& mi, tV3& ma) {
  NurImPlanbereich = true;
  bool gefunden = tMBManager::GetMinMaxFuerAllesZeigen(mi, ma);
  gefunden = planansicht_intern::SammlungenErweitern(*this, false, gefunden, mi, ma);
  if (gefunden && planansicht_intern::Layout()) gefunden = planansicht_intern::AufPlanbereich(mi, ma);
  NurImPlanbereich = false;
  return gefunden;
}

bool tkv2DMBManager::GetMinMaxSichtbarerBereich(tV3& mi, tV3& ma) {
  tV3 a, b;
  if (!GetMinMaxFuerAllesZeigenEx2(a, b)) return false;
  mi = a, ma = b;
  return true;
}

void tkv2DMBManager::AendereGlobalenModus(uint32_t bit, bool an) {
  if (an) AnzeigeSchalter |= bit;
  else AnzeigeSchalter &= ~bit;
  switch (bit) {
    case 2: case 8: case 16: case 32: case 128: case 256: case 512: case 0x8000:
      AllesNeu();
      return;
    default:
      AnzeigeAuffrischen();
  }
}

void tkv2DMBManager::SetzeNeuenUrsprung(const tV2& punkt, int32_t art) {
  if (art == 0 || art == 2) Planursprung() = punkt;
  if (art == 1 || art == 2) Arbeitspunkt().Ursprung = punkt;
  if ((art == 1 || art == 2) && RasterAn()) AllesNeu();
}

void tkv2DMBManager::UrsprungPerMausSetzen(POINT p, bool endgueltig) {
  const uint32_t schalter = AnzeigeSchalter;
  // The working point must not snap to its own grid.
  if (Ursprungsart == 1 || Ursprungsart == 2) AnzeigeSchalter &= ~kSchalterRaster;
  tV3 w;
  Maus2DNach3D(p, w);
  tV2 gefangen;
  UrsprungFangen({w.x, w.y}, gefangen);
  AnzeigeSchalter = schalter;
  if (!endgueltig) return;
  SetzeNeuenUrsprung(gefangen, Ursprungsart);
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tkv2DMBManager::ObjekteIn2DZeichnen(tExtDC& dc, const tPlanAbbildung& abb, const RECT& sichtbar) {
  Objekte2DGezeichnet = 0;
  const TCollection& aeste = DasWeltobjekt().AlleAeste;
  if (aeste.Count == 0) return;
  HPEN normal = CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), markiert = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ alterStift = dc.SelectObject(normal);
  HGDIOBJ alterPinsel = dc.SelectObject(GetStockObject(NULL_BRUSH));
  for (int32_t i = 0; i < aeste.Count; ++i) {
    auto* o = static_cast<tVerallgemeinertesObjekt*>(aeste.At(i));
    if (!o || o->istVerborgen || !ObjektAngezeigt(o)) continue;
    kviobjtyp* instanz = o->Zeicheninstanz();
    if (!instanz || !(instanz->wbox[0] <= instanz->wbox[3] && instanz->wbox[1] <= instanz->wbox[4])) continue;
    const POINT a = planansicht_intern::WeltZuBild(abb, instanz->wbox[0], instanz->wbox[1]);
    const POINT b = planansicht_intern::WeltZuBild(abb, instanz->wbox[3], instanz->wbox[4]);
    const RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
    RECT schnitt;
    if (!IntersectRect(&schnitt, &r, &sichtbar)) continue;
    dc.SelectObject(o->istSelektiert ? markiert : normal);
    Rectangle(dc.DC(), r.left, r.top, r.right, r.bottom);
    ++Objekte2DGezeichnet;
  }
  dc.SelectObject(alterStift);
  dc.SelectObject(alterPinsel);
  DeleteObject(normal);
  DeleteObject(markiert);
}

// ---- invalidation -------------------------------------------------------------------------------------------

RECT tkv2DMBManager::EckenBildRechteck(const tV2 (&ecken)[4], const tPlanAbbildung& a) const {
  RECT r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const tV2& e : ecken) {
    const POINT p = planansicht_intern::WeltZuBild(a, e.x, e.y);
    r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x), r.bottom = std::max(r.bottom, p.y);
  }
  InflateRect(&r, Markengroesse, Markengroesse);
  r.right += 1, r.bottom += 1;
  return r;
}

void tkv2DMBManager::wbElementInvalidieren(const tV2 (&alt)[4], const tV2 (&neu)[4]) {
  if (!dieWelt || !Fenster || !Fenster->WindowHandle || IsIconic(Fenster->WindowHandle)) return;
  const RECT a = EckenBildRechteck(alt, dieWelt->Planabbildung), n = EckenBildRechteck(neu, dieWelt->Planabbildung);
  InvalidateRect(Fenster->WindowHandle, &a, TRUE);
  InvalidateRect(Fenster->WindowHandle, &n, TRUE);
}
