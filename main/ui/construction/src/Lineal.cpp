#include "Lineal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Arbeitsmodi.h"
#include "Fangkandidaten.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Zyklushandler.h"

namespace lineal_intern {

constexpr float kPi = 3.14159265358979f;
constexpr int32_t kVerschieben = 17010, kDrehen = 17012, kVersetzen = 17018, kAnheben = 17019,
                  kSkalenseite = 17020;
constexpr float kSchritte[6] = {10, 2, 1, 0.5f, 0.1f, 0.01f};
constexpr float kStrichAnteil[6] = {1, 1, 1, 0.75f, 0.5f, 0.25f};
constexpr int kNachkommastellen[6] = {0, 0, 0, 1, 1, 2};

std::vector<tkvLineal*>& AlleLineale() {
  static std::vector<tkvLineal*> alle;
  return alle;
}

tLinealTabFrage g_tabFrage;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float f) { return {a.x * f, a.y * f}; }
float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
POINT Runden(const tV2& p) { return {static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))}; }

tV2 PixelVon(const tPlanAbbildung& a, const tV2& w) { return {a.sx * w.x + a.ox, a.sy * w.y + a.oy}; }
tV2 WeltVon(const tPlanAbbildung& a, const tV2& p) {
  return {a.sx != 0 ? (p.x - a.ox) / a.sx : 0.0f, a.sy != 0 ? (p.y - a.oy) / a.sy : 0.0f};
}

// Where the line through o along d crosses the segment a-b strictly inside it.
bool KanteSchneidet(const tV2& o, const tV2& d, const tV2& a, const tV2& b, tV2& s) {
  const tV2 e = Minus(b, a);
  const float nenner = d.x * e.y - d.y * e.x;
  if (std::fabs(nenner) < 1e-9f) return false;
  const tV2 ao = Minus(a, o);
  const float u = (ao.x * d.y - ao.y * d.x) / nenner;   // along the segment
  if (u <= 0 || u >= 1) return false;
  s = Plus(a, Mal(e, u));
  return true;
}

// The ruler of the manager the running snap search works for.
class tLinealFangquelle : public tFangquelle {
 public:
  static tkvLineal* Lineal() {
    tkvKonstMBManager* m = FangManager();
    tkvLineal* l = m ? m->_dasLineal_ : nullptr;
    return l && l->KannFangen() ? l : nullptr;
  }
  void PunktAufPunktfang(const tFangkontext&, const tV2& p) override {
    if (tkvLineal* l = Lineal()) l->PunktaufPunktfang(p);
  }
  void PunktAufStreckefang(const tFangkontext&, const tV2& p) override {
    if (tkvLineal* l = Lineal()) l->PunktaufStreckefang(p);
  }
  void StreckeAufPunktfang(const tFangkontext&, const tV2& a, float, float, const tV2&, const tV2& b) override {
    if (tkvLineal* l = Lineal()) l->StreckeAufPunktfang(a, b);
  }
};
tLinealFangquelle g_fangquelle;

void Strich(HDC dc, const POINT& a, const POINT& b) {
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

// The tick at scale position q of level i, and its number when the level's ticks lie far apart.
void SkalenStrich(HDC dc, const tSkalenAuftrag& a, int i, float q, HFONT schrift) {
  const tV2 fuss = Plus(a.Ursprung, Mal(a.Richtung, q));
  const POINT p0 = PlanNachPixel(a.Abbildung, fuss);
  const POINT p1 = PlanNachPixel(a.Abbildung, Plus(fuss, Mal(a.Strich, kStrichAnteil[i])));
  Strich(dc, p0, p1);
  if (!a.Zahlen || !schrift || 30 * a.w >= kSchritte[i]) return;
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", kNachkommastellen[i] + 3, kNachkommastellen[i], static_cast<double>(q));
  // Trailing zeros go (and a point left alone), leading blanks too.
  char* t = text;
  while (*t == ' ') ++t;
  if (std::strchr(t, '.')) {
    size_t n = std::strlen(t);
    while (n > 0 && t[n - 1] == '0') t[--n] = 0;
    if (n > 0 && t[n - 1] == '.') t[--n] = 0;
  }
  if (std::strcmp(t, "-0") == 0) t[0] = '0', t[1] = 0;
  HGDIOBJ alt = SelectObject(dc, schrift);
  SIZE groesse{};
  GetTextExtentPoint32A(dc, t, static_cast<int>(std::strlen(t)), &groesse);
  tV2 bezug = Plus(a.Ursprung, Mal(a.Richtung, q - a.w * static_cast<float>(groesse.cx) / 2));
  bezug = Plus(bezug, Mal(a.Strich, 1.01f));
  if (a.SkalaUnten) bezug = Plus(bezug, Mal(a.Strich, static_cast<float>(groesse.cy) / kLinealBand));
  const POINT b = PlanNachPixel(a.Abbildung, bezug);
  TextOutA(dc, b.x, b.y, t, static_cast<int>(std::strlen(t)));
  SelectObject(dc, alt);
}

void Intervall(HDC dc, const tSkalenAuftrag& a, int i, float f, bool endStrich, HFONT schrift) {
  const float q = f + kSchritte[i];
  if (i < 5 && a.mMin * a.w < kSchritte[i + 1]) {
    const float s = kSchritte[i + 1];
    while (q - 1.5f * s > f) {
      Intervall(dc, a, i + 1, f, true, schrift);
      f += s;
    }
    Intervall(dc, a, i + 1, f, false, schrift);
  }
  if (endStrich && q >= a.Von && q <= a.Bis) SkalenStrich(dc, a, i, q, schrift);
}

}  // namespace lineal_intern

namespace li = lineal_intern;

// ---- the scale ------------------------------------------------------------------------------------------

float LinealWinkelNormieren(float w) {
  while (w > li::kPi) w -= 2 * li::kPi;
  while (w <= -li::kPi) w += 2 * li::kPi;
  return w;
}

bool StreckeClippen(tV2& a, tV2& b, float links, float oben, float rechts, float unten) {
  // Parametric clipping against the four borders.
  float t0 = 0, t1 = 1;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a.x - links, rechts - a.x, a.y - oben, unten - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const tV2 s = a;
  a = {s.x + t0 * dx, s.y + t0 * dy};
  b = {s.x + t1 * dx, s.y + t1 * dy};
  return true;
}

bool StreckeClippen(tV2& a, tV2& b, const RECT& r) {
  return StreckeClippen(a, b, static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                        static_cast<float>(r.bottom));
}

bool tLinealSkala::TabEinfuegen(float position) {
  auto it = std::lower_bound(dieTabulatoren.begin(), dieTabulatoren.end(), position);
  if (it != dieTabulatoren.end() && *it == position) return false;
  dieTabulatoren.insert(it, position);
  return true;
}

bool tLinealSkala::TabEntfernen(float position) {
  auto it = std::lower_bound(dieTabulatoren.begin(), dieTabulatoren.end(), position);
  if (it == dieTabulatoren.end() || *it != position) return false;
  dieTabulatoren.erase(it);
  return true;
}

float LinealRasterschritt(float w) {
  for (int i = 0; i < 5; ++i)
    if (3 * w >= li::kSchritte[i + 1]) return li::kSchritte[i];
  return li::kSchritte[5];
}

void SkalaZeichnen(HDC dc, const tSkalenAuftrag& a) {
  if (!dc || a.w <= 0 || a.Bis < a.Von) return;
  HFONT schrift = nullptr;
  const COLORREF alteFarbe = GetTextColor(dc);
  const int alterModus = GetBkMode(dc);
  if (a.Zahlen) {
    LOGFONTA lf{};
    lf.lfHeight = 13;
    lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(a.Winkel * 1800 / li::kPi));
    std::strcpy(lf.lfFaceName, "Arial");
    schrift = CreateFontIndirectA(&lf);
    SetTextColor(dc, RGB(128, 128, 128));
    SetBkMode(dc, TRANSPARENT);
  }
  for (float f = std::trunc((a.Von - 10) / 10) * 10; f <= a.Bis; f += 10) li::Intervall(dc, a, 0, f, true, schrift);
  if (a.Marke) {
    HPEN stift = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ alt = SelectObject(dc, stift);
    li::Strich(dc, PlanNachPixel(a.Abbildung, a.Ursprung),
               PlanNachPixel(a.Abbildung, li::Plus(a.Ursprung, li::Mal(a.Strich, 1.1f))));
    SelectObject(dc, alt);
    DeleteObject(stift);
  }
  if (schrift) DeleteObject(schrift);
  SetTextColor(dc, alteFarbe);
  SetBkMode(dc, alterModus);
}

// ---- the ruler --------------------------------------------------------------------------------------------

tkvLineal* tkvLineal::Erzeugen(tkvKonstMBManager* manager, bool sichtbar, const tLinealDaten& daten) {
  if (!manager) return nullptr;
  if (!Fangquelle(tFangquellenArt::Lineal)) FangquelleSetzen(tFangquellenArt::Lineal, &li::g_fangquelle);
  return new tkvLineal(manager, sichtbar, daten);
}

tkvLineal::tkvLineal(tkvKonstMBManager* manager, bool sichtbar, const tLinealDaten& daten)
    : _derLinealManager_(manager), dieDaten(daten), Sichtbar(sichtbar) {
  dieDaten.Winkel = LinealWinkelNormieren(dieDaten.Winkel);
  dieSkala.Richtung = {std::cos(dieDaten.Winkel), std::sin(dieDaten.Winkel)};
  li::AlleLineale().push_back(this);
}

tkvLineal::~tkvLineal() {
  auto& alle = li::AlleLineale();
  alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
  // Undo steps of the ruler's settings must not reach it any more.
  UndoReferenzEntfernen(this);
}

void tkvLineal::SetzetmpManager(tkvKonstMBManager* manager) {
  tmpLinealManager = manager == _derLinealManager_ ? nullptr : manager;
  PositionGueltig = false;
}

// ---- geometry ---------------------------------------------------------------------------------------------

float tkvLineal::Pixelmass() const {
  const float sx = derLinealManager()->Abbildung().sx;
  return sx != 0 ? 1 / std::fabs(sx) : 1.0f;
}

POINT tkvLineal::ptUrsprung() const { return PlanNachPixel(derLinealManager()->Abbildung(), dieDaten.Ursprung); }

float tkvLineal::Skalenposition(const tV2& p) const {
  return li::Punkt(p, dieSkala.Richtung) - li::Punkt(dieDaten.Ursprung, dieSkala.Richtung);
}

tV2 tkvLineal::PunktBei(float position) const { return li::Plus(dieDaten.Ursprung, li::Mal(dieSkala.Richtung, position)); }

bool tkvLineal::PositionBerechnen() {
  tkvKonstMBManager* m = derLinealManager();
  const tPlanAbbildung a = m->Abbildung();
  const RECT client = m->Clientrechteck();
  RECT r = client;
  InflateRect(&r, 30, 30);
  const float w = dieDaten.Winkel;
  tLinealSkala& s = dieSkala;
  s.Richtung = {std::cos(w), std::sin(w)};
  s.Normale = dieDaten.SkalaUnten ? tV2{std::sin(w), -std::cos(w)} : tV2{-std::sin(w), std::cos(w)};
  const tV2 d{std::cos(w), -std::sin(w)};
  const tV2 n = dieDaten.SkalaUnten ? tV2{-std::sin(w), -std::cos(w)} : tV2{std::sin(w), std::cos(w)};
  const tV2 p = li::PixelVon(a, dieDaten.Ursprung);
  const float l = static_cast<float>(r.right + r.bottom);
  tV2 enden[3][2];
  bool sichtbar = true, imFenster = true;
  for (int k = 0; k < 3; ++k) {
    const tV2 basis = li::Plus(p, li::Mal(n, static_cast<float>(k * kLinealBand)));
    tV2 a0 = li::Minus(basis, li::Mal(d, l)), b0 = li::Plus(basis, li::Mal(d, l));
    tV2 a1 = a0, b1 = b0;
    sichtbar = StreckeClippen(a0, b0, r) && sichtbar;
    imFenster = StreckeClippen(a1, b1, client) && imFenster;
    enden[k][0] = a0, enden[k][1] = b0;
  }
  s.BandSichtbar = sichtbar;
  s.ImFenster = imFenster;
  if (sichtbar) {
    s.Kante[0] = li::Runden(enden[0][0]), s.Kante[1] = li::Runden(enden[0][1]);
    s.Innen[0] = li::Runden(enden[1][0]), s.Innen[1] = li::Runden(enden[1][1]);
    s.Aussen[0] = li::Runden(enden[2][0]), s.Aussen[1] = li::Runden(enden[2][1]);
    s.SkalenBand[0] = s.Kante[0], s.SkalenBand[1] = s.Kante[1], s.SkalenBand[2] = s.Innen[0], s.SkalenBand[3] = s.Innen[1];
    s.KoerperBand[0] = s.Innen[1], s.KoerperBand[1] = s.Innen[0], s.KoerperBand[2] = s.Aussen[1], s.KoerperBand[3] = s.Aussen[0];
    const float von = Skalenposition(li::WeltVon(a, enden[0][0])), bis = Skalenposition(li::WeltVon(a, enden[0][1]));
    s.SkalaVon = std::min(von, bis);
    s.SkalaBis = std::max(von, bis);
    if (dieDaten.SkalaUnten) {
      std::swap(s.SkalenBand[0], s.SkalenBand[1]), std::swap(s.SkalenBand[2], s.SkalenBand[3]);
      std::swap(s.KoerperBand[0], s.KoerperBand[1]), std::swap(s.KoerperBand[2], s.KoerperBand[3]);
    }
  } else {
    s.SkalaVon = -10, s.SkalaBis = 10;
  }
  const tV2 m16 = li::Plus(p, li::Mal(n, 16));
  s.UrsprungsMarke[0] = li::Runden(li::Plus(m16, li::Mal(d, 3)));
  s.UrsprungsMarke[1] = li::Runden(li::Minus(m16, li::Mal(d, 3)));
  s.UrsprungsMarke[2] = li::Runden(li::Plus(li::Minus(m16, li::Mal(d, 3)), li::Mal(n, 13)));
  s.UrsprungsMarke[3] = li::Runden(li::Plus(li::Plus(m16, li::Mal(d, 3)), li::Mal(n, 13)));
  PixelNormale = n;
  PixelAbstand = li::Punkt(p, n);
  return imFenster;
}

void tkvLineal::BestimmeNeuePosition() {
  if (!derLinealManager()->hWindow()) return;
  // Kept in view: it comes back to the border once, without chasing itself.
  if (!PositionBerechnen() && dieDaten.SichtbarHalten && !imNachfuehren) {
    imNachfuehren = true;
    AnDenUnterenOderOberenRand();
    imNachfuehren = false;
    PositionBerechnen();
  }
  PositionGueltig = true;
  SchnitteLoeschen();
}

void tkvLineal::AnDenUnterenOderOberenRand() {
  tkvKonstMBManager* m = derLinealManager();
  const tPlanAbbildung a = m->Abbildung();
  RECT r = m->Clientrechteck();
  if (dieDaten.SkalaUnten) r.top += 58;
  else r.bottom -= 58;
  const float mitte = static_cast<float>(r.left + r.right) / 2;
  const float y1 = li::WeltVon(a, {mitte, static_cast<float>(r.bottom)}).y;
  const float y2 = li::WeltVon(a, {mitte, static_cast<float>(r.top)}).y;
  const float x1 = li::WeltVon(a, {static_cast<float>(r.left + 5), 0}).x;
  const float x2 = li::WeltVon(a, {static_cast<float>(r.right - 5), 0}).x;
  tV2& o = dieDaten.Ursprung;
  o.y = o.y < y1 ? y1 : y2;
  o.x = std::clamp(o.x, std::min(x1, x2), std::max(x1, x2));
  dieDaten.Winkel = 0;
  dieDaten.Waagerecht = true;
  AnNeueDatenAnpassen();
}

void tkvLineal::Invalidieren() {
  if (!Sichtbar) return;
  HWND w = static_cast<HWND>(derLinealManager()->hWindow());
  if (!w) return;
  FangpunkteVergessen();
  const tLinealSkala& s = dieSkala;
  RECT r{};
  bool erstes = true;
  for (const POINT* band : {s.SkalenBand, s.KoerperBand})
    for (int j = 0; j < 4; ++j) {
      if (erstes) r = {band[j].x, band[j].y, band[j].x, band[j].y}, erstes = false;
      r.left = std::min(r.left, band[j].x), r.top = std::min(r.top, band[j].y);
      r.right = std::max(r.right, band[j].x), r.bottom = std::max(r.bottom, band[j].y);
    }
  // The lines' pens and the numbers reach a little beyond the bands.
  InflateRect(&r, 8, 8);
  InvalidateRect(w, &r, TRUE);
}

bool tkvLineal::PixelZeichnen(int32_t x, int32_t y) const {
  if (!Sichtbar) return true;
  const float t = static_cast<float>(x) * PixelNormale.x + static_cast<float>(y) * PixelNormale.y - PixelAbstand;
  return !(t >= 0 && t <= 2 * kLinealBand);
}

void tkvLineal::MaleInDC(HDC dc) {
  if (!dc || !Sichtbar) return;
  if (!PositionGueltig) BestimmeNeuePosition();
  const tLinealSkala& s = dieSkala;
  tkvKonstMBManager* m = derLinealManager();
  const tPlanAbbildung a = m->Abbildung();
  const float w = Pixelmass();
  HGDIOBJ altStift = SelectObject(dc, GetStockObject(BLACK_PEN));
  if (s.BandSichtbar) {
    if (!dieDaten.Angehoben) li::Strich(dc, s.Kante[0], s.Kante[1]);
    li::Strich(dc, s.Aussen[0], s.Aussen[1]);
    POINT marke[5] = {s.UrsprungsMarke[0], s.UrsprungsMarke[1], s.UrsprungsMarke[2], s.UrsprungsMarke[3],
                      s.UrsprungsMarke[0]};
    Polyline(dc, marke, 5);
  }
  HPEN grau = CreatePen(PS_SOLID, 0, RGB(192, 192, 192));
  SelectObject(dc, grau);
  tSkalenAuftrag auftrag;
  auftrag.Abbildung = a;
  auftrag.Ursprung = dieDaten.Ursprung;
  auftrag.Richtung = s.Richtung;
  auftrag.Strich = li::Mal(s.Normale, -static_cast<float>(kLinealBand) * w);
  auftrag.Von = s.SkalaVon, auftrag.Bis = s.SkalaBis;
  auftrag.w = w;
  auftrag.mMin = 3;
  auftrag.SkalaUnten = dieDaten.SkalaUnten != 0;
  auftrag.Winkel = dieDaten.Winkel;
  SkalaZeichnen(dc, auftrag);
  if (s.BandSichtbar) li::Strich(dc, s.Innen[0], s.Innen[1]);
  // The tabs: a mark from 0.01 to 0.75 of the scale band at each position on screen.
  auto tab = [&](float position, COLORREF farbe) {
    if (position < s.SkalaVon || position > s.SkalaBis) return;
    HPEN stift = CreatePen(PS_SOLID, 1, farbe);
    HGDIOBJ alt = SelectObject(dc, stift);
    const tV2 fuss = PunktBei(position);
    li::Strich(dc, PlanNachPixel(a, li::Plus(fuss, li::Mal(auftrag.Strich, 0.01f))),
               PlanNachPixel(a, li::Plus(fuss, li::Mal(auftrag.Strich, 0.75f))));
    SelectObject(dc, alt);
    DeleteObject(stift);
  };
  if (dieDaten.PeriodischeTabs && dieDaten.TabAbstand > 0) {
    tab(0, RGB(0, 255, 0));
    for (int k = 1; k * dieDaten.TabAbstand <= s.SkalaBis || -k * dieDaten.TabAbstand >= s.SkalaVon; ++k) {
      tab(k * dieDaten.TabAbstand, RGB(0, 255, 0));
      tab(-k * dieDaten.TabAbstand, RGB(0, 255, 0));
    }
  }
  for (float t : s.dieTabulatoren) tab(t, RGB(255, 0, 0));
  if (dieDaten.StandardTabAn) tab(dieDaten.StandardTab, RGB(0, 0, 255));
  SelectObject(dc, altStift);
  DeleteObject(grau);
}

// ---- changes ------------------------------------------------------------------------------------------------

void tkvLineal::SichtbarMachen(bool sichtbar, bool neuZeichnen) {
  if (sichtbar == Sichtbar) return;
  if (neuZeichnen) Invalidieren();
  Sichtbar = sichtbar;
  if (sichtbar) BestimmeNeuePosition();
  else SchnitteLoeschen();
  if (neuZeichnen) Invalidieren();
  FangpunkteVergessen();
}

void tkvLineal::MoveTo(const tV2& p, bool neuBerechnen) {
  if (p.x == dieDaten.Ursprung.x && p.y == dieDaten.Ursprung.y) return;
  dieDaten.Ursprung = p;
  PositionGueltig = false;
  if (neuBerechnen) BestimmeNeuePosition();
}

void tkvLineal::NeuerWinkel(bool waagerecht, bool transfer, float winkel) {
  if (WinkelLaeuft) return;
  WinkelLaeuft = true;
  (void)transfer;   // the values reach the bar's edits when it shows them
  dieDaten.Waagerecht = waagerecht;
  dieDaten.Winkel = LinealWinkelNormieren(winkel);
  PositionGueltig = false;
  BestimmeNeuePosition();
  WinkelLaeuft = false;
}

void tkvLineal::Anheben(bool an) {
  dieDaten.Angehoben = an;
  Invalidieren();
}

void tkvLineal::Skalenseite(uint8_t seite, bool neuZeichnen) {
  if (seite == dieDaten.SkalaUnten) return;
  if (neuZeichnen) Invalidieren();
  dieDaten.SkalaUnten = seite;
  BestimmeNeuePosition();
  Invalidieren();
}

void tkvLineal::StaendigerTabulator(float position) {
  dieDaten.StandardTab = position;
  Invalidieren();
}

void tkvLineal::Versetzen(bool neuZeichnen) {
  if (neuZeichnen) Invalidieren();
  // The shift goes the same way whichever side the scale is on.
  const float v = dieDaten.SkalaUnten ? -dieDaten.Versatz : dieDaten.Versatz;
  const tV2 n = dieDaten.SkalaUnten ? tV2{std::sin(dieDaten.Winkel), -std::cos(dieDaten.Winkel)}
                                    : tV2{-std::sin(dieDaten.Winkel), std::cos(dieDaten.Winkel)};
  MoveTo(li::Plus(dieDaten.Ursprung, li::Mal(n, v)), true);
  if (neuZeichnen) Invalidieren();
}

float tkvLineal::TABRunden(float position) const {
  const float schritt = LinealRasterschritt(Pixelmass());
  return std::round(position / schritt) * schritt;
}

void tkvLineal::TABanPos(bool einfuegen, bool neuZeichnen, bool fragen, float position) {
  if (einfuegen) {
    float p = TABRunden(position);
    if (!fragen || !li::g_tabFrage || li::g_tabFrage(p)) dieSkala.TabEinfuegen(p);
  } else {
    dieSkala.TabEntfernen(position);
  }
  if (neuZeichnen) Invalidieren();
  FangpunkteVergessen();
}

void tkvLineal::AnNeueDatenAnpassen() {
  Invalidieren();
  SchnitteLoeschen();
  NeuerWinkel(dieDaten.Waagerecht, true, dieDaten.Winkel);
  Invalidieren();
}

// ---- undo ---------------------------------------------------------------------------------------------------

tUNDOLinealBearbeiten::tUNDOLinealBearbeiten(tkvLineal* lineal, int32_t aktionResID)
    : tUndoGenerischVeraendern(lineal, lineal ? lineal->UndoResID() : 0, aktionResID, nullptr) {
  Erfassen();
}

bool tUNDOLinealBearbeiten::UNDOREDOIntern(int32_t modus) {
  auto* l = static_cast<tkvLineal*>(dasObjekt);
  if (!l) return false;
  if (modus == 1) {
    dieDaten = l->dieDaten;
    return true;
  }
  std::swap(dieDaten, l->dieDaten);
  l->AnNeueDatenAnpassen();
  return true;
}

void tUNDOLinealBearbeiten::Invalidieren() {
  if (auto* l = static_cast<tkvLineal*>(dasObjekt)) l->Invalidieren();
}

void tkvLineal::UNDOBeginnen(int32_t textId) {
  dasAktuelleUndo = nullptr;
  try {
    tUndoObjekt* u = new tUNDOLinealBearbeiten(this, textId);
    UndoschrittDefinieren(u);
    dasAktuelleUndo = u;
  } catch (...) {
    dasAktuelleUndo = nullptr;   // recording is locked: the change goes in bare
  }
}

void tkvLineal::UNDOBeenden() {
  if (dasAktuelleUndo) UndoschrittBeenden(dasAktuelleUndo, true);
  dasAktuelleUndo = nullptr;
}

void tkvLineal::MoveToMitUNDO(const tV2& p, bool neuBerechnen) {
  UNDOBeginnen(li::kVerschieben);
  MoveTo(p, neuBerechnen);
  UNDOBeenden();
}

void tkvLineal::NeuerWinkelMitUNDO(bool waagerecht, bool transfer, float winkel) {
  UNDOBeginnen(li::kDrehen);
  NeuerWinkel(waagerecht, transfer, winkel);
  UNDOBeenden();
}

void tkvLineal::AnhebenMitUNDO(bool an) {
  UNDOBeginnen(li::kAnheben);
  Anheben(an);
  UNDOBeenden();
}

void tkvLineal::SkalenseiteMitUNDO(uint8_t seite, bool neuZeichnen) {
  UNDOBeginnen(li::kSkalenseite);
  Skalenseite(seite, neuZeichnen);
  UNDOBeenden();
}

void tkvLineal::VersetzenMitUNDO(bool neuZeichnen) {
  UNDOBeginnen(li::kVersetzen);
  Versetzen(neuZeichnen);
  UNDOBeenden();
}

void tkvLineal::LinealDrehenAuf(float x) {
  Invalidieren();
  const bool null = std::fabs(LinealWinkelNormieren(x)) < li::kPi / 180;
  NeuerWinkelMitUNDO(null, true, null ? 0.0f : x);
  Invalidieren();
}

void tkvLineal::cmLinealHeben() {
  AnhebenMitUNDO(!dieDaten.Angehoben);
  AnNeueDatenAnpassen();
}

void tkvLineal::cmLinealNachObenUnten() {
  SkalenseiteMitUNDO(static_cast<uint8_t>(1 - dieDaten.SkalaUnten), true);
  AnNeueDatenAnpassen();
}

void tkvLineal::cmLineal90GradPlusMinus() {
  LinealDrehenAuf(dieDaten.Winkel + (Plus90Zeigen ? li::kPi / 2 : -li::kPi / 2));
  Plus90Zeigen = !Plus90Zeigen;
}

// ---- picking ------------------------------------------------------------------------------------------------

float tkvLineal::PixelTiefe(const tV2& pixel) const {
  return pixel.x * PixelNormale.x + pixel.y * PixelNormale.y - PixelAbstand;
}

bool tkvLineal::inTAB(const tV2& welt, float position) const {
  const float w = Pixelmass();
  const tV2 pixel = li::PixelVon(derLinealManager()->Abbildung(), welt);
  const float tiefe = PixelTiefe(pixel);
  return std::fabs(Skalenposition(welt) - position) <= 1.5f * w && tiefe >= 0 && tiefe <= kLinealBand;
}

uint8_t tkvLineal::Picken(const tV2& welt, float& wert, bool ctrl, bool shift) {
  wert = 0;
  if (!Sichtbar) return kLinealNichts;
  if (!PositionGueltig) BestimmeNeuePosition();
  if (!dieSkala.BandSichtbar) return kLinealNichts;
  const tV2 pixel = li::PixelVon(derLinealManager()->Abbildung(), welt);
  const float tiefe = PixelTiefe(pixel);
  const float s = Skalenposition(welt);
  if (tiefe >= 0 && tiefe <= kLinealBand) {
    if (inTAB(welt, 0)) return kLinealNullpunkt;
    wert = s;
    if (s < dieSkala.SkalaVon || s > dieSkala.SkalaBis) return kLinealDrehen;
    uint8_t teil = kLinealSkala;
    for (float t : dieSkala.dieTabulatoren)
      if (inTAB(welt, t)) teil = kLinealTab, wert = t;
    return teil;
  }
  if (tiefe > kLinealBand && tiefe <= 2 * kLinealBand) {
    if (ctrl) return kLinealDrehen;
    if (shift) return kLinealRumpfFrei;
    // The origin mark: 6 pixels along the ruler, from 16 to 29 pixels deep.
    const float w = Pixelmass();
    const bool marke = std::fabs(s) <= 3 * w && tiefe >= 16 && tiefe <= 29;
    return marke ? kLinealRumpfFrei : kLinealRumpf;
  }
  return kLinealNichts;
}

// ---- snapping ----------------------------------------------------------------------------------------------

void tkvLineal::SchnitteLoeschen() {
  dieLISESchnittpunkte.clear();
  dieLIAchsSchnittpunkte.clear();
  SchnitteGueltig = false;
}

void tkvLineal::NeueSchnitteBerechnen() {
  SchnitteLoeschen();
  const tV2 o = dieDaten.Ursprung, d = dieSkala.Richtung;
  if (tkvMauerliste* l = derLinealManager()->AktuelleMauerliste()) {
    for (int32_t i = 0; i < l->Count; ++i) {
      tkvUrmauer* m = l->Mauer(i);
      tV2 s;
      if (li::KanteSchneidet(o, d, m->derAnfangspunkt, m->derEndpunkt, s)) dieLIAchsSchnittpunkte.push_back({s, m});
      for (tkvWand* seite : m->dieWandseiten)
        for (int32_t k = 0; seite && k < seite->dieSegmente.Count; ++k) {
          tkvSegment* seg = seite->Segment(k);
          if (li::KanteSchneidet(o, d, PunktVon(seg->dieStartecke), PunktVon(seg->dieEndecke), s))
            dieLISESchnittpunkte.push_back({s, seg});
        }
    }
  }
  SchnitteGueltig = true;
}

void tkvLineal::PunktaufPunktfang(const tV2& p) {
  if (!PositionGueltig) BestimmeNeuePosition();
  if (!SchnitteGueltig) NeueSchnitteBerechnen();
  PunktfangKandidat(p, dieDaten.Ursprung, this, 0, 0, 0, nullptr);
  const tLinealSkala& s = dieSkala;
  if (s.BandSichtbar) {
    if (dieDaten.StandardTabAn) PunktfangKandidat(p, PunktBei(dieDaten.StandardTab), this, 0, 1, 0, nullptr);
    for (float t : s.dieTabulatoren) PunktfangKandidat(p, PunktBei(t), this, 0, 2, 0, nullptr);
    if (dieDaten.PeriodischeTabs && dieDaten.TabAbstand > 0) {
      const float a = dieDaten.TabAbstand;
      for (int k = 1;; ++k) {
        PunktfangKandidat(p, PunktBei(k * a), this, 0, 3, 0, nullptr);
        if (k * a > s.SkalaBis) break;
      }
      for (int k = 1;; ++k) {
        PunktfangKandidat(p, PunktBei(-k * a), this, 0, 3, 0, nullptr);
        if (-k * a < s.SkalaVon) break;
      }
    }
  }
  for (const auto* menge : {&dieLISESchnittpunkte, &dieLIAchsSchnittpunkte})
    for (const tSchnitt& x : *menge) PunktfangKandidat(p, x.Punkt, this, 0, 4, 0, x.Element);
}

void tkvLineal::PunktaufStreckefang(const tV2& p) {
  if (!PositionGueltig) BestimmeNeuePosition();
  if (!dieSkala.BandSichtbar) return;
  if (!SchnitteGueltig) NeueSchnitteBerechnen();
  const tV2 n{-dieSkala.Richtung.y, dieSkala.Richtung.x};
  GeradenfangKandidat(false, p, dieDaten.Ursprung, n, li::Punkt(n, dieDaten.Ursprung), 0, false, this, 0, nullptr);
}

void tkvLineal::StreckeAufPunktfang(const tV2& a, const tV2& b) {
  if (!SchnitteGueltig) NeueSchnitteBerechnen();
  // The intersections near the rubber band's line are offered as points on it.
  const float l = V2Abstand(a, b);
  if (l <= 0) return;
  const tV2 d{(b.x - a.x) / l, (b.y - a.y) / l};
  for (const auto* menge : {&dieLISESchnittpunkte, &dieLIAchsSchnittpunkte})
    for (const tSchnitt& x : *menge) {
      const tV2 fuss = li::Plus(a, li::Mal(d, li::Punkt(li::Minus(x.Punkt, a), d)));
      PunktfangKandidat(fuss, x.Punkt, this, 0, 4, 0, x.Element);
    }
}

// ---- program-wide -------------------------------------------------------------------------------------------

void AlleLinealSchnitteLoeschen() {
  for (tkvLineal* l : li::AlleLineale()) l->SchnitteLoeschen();
}

void LinealAnLetztenPunkt(tMBManager* manager, const tV2& p, bool mitUndo) {
  auto* m = dynamic_cast<tkvKonstMBManager*>(manager);
  tkvLineal* l = m ? m->_dasLineal_ : nullptr;
  if (!l || !l->Sichtbar || !l->dieDaten.UrsprungAnLetztenPunkt) return;
  l->Invalidieren();
  if (mitUndo) l->MoveToMitUNDO(p, true);
  else l->MoveTo(p, true);
  l->Invalidieren();
}

void LinealTabFrageSetzen(tLinealTabFrage frage) { li::g_tabFrage = std::move(frage); }
