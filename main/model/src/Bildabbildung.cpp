// The views' world-to-screen mapping, the shared point buffers and the small drawing helpers in
// world coordinates.
#include "Bildabbildung.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "ExtDC.h"
#include "GeclipptZeichnen.h"
#include "Zahlen.h"

namespace bildabbildung_intern {

constexpr int32_t kPufferReserve = 100;
constexpr int32_t kWeltPolylinieMaximum = 750;

// A shared array that grows with a reserve and never shrinks; a failed growth keeps the old one.
template <class T>
struct tGeteilterPuffer {
  T* daten = nullptr;
  int32_t kapazitaet = 0;
  ~tGeteilterPuffer() { delete[] daten; }
  T* Besorgen(int32_t n) {
    if (n > kapazitaet) {
      T* neu = new (std::nothrow) T[static_cast<size_t>(n) + kPufferReserve];
      if (!neu) return nullptr;
      delete[] daten;
      daten = neu;
      kapazitaet = n + kPufferReserve;
    }
    return daten;
  }
};

tGeteilterPuffer<POINT>& Bildpunkte() {
  static tGeteilterPuffer<POINT> puffer;
  return puffer;
}
tGeteilterPuffer<tV2>& Weltpunkte() {
  static tGeteilterPuffer<tV2> puffer;
  return puffer;
}

// Selects the null brush for the life of the object, so that polygons are drawn hollow.
class tHohlerPinsel {
 public:
  explicit tHohlerPinsel(HDC dc) : dc_(dc), alt_(::SelectObject(dc, ::GetStockObject(NULL_BRUSH))) {}
  ~tHohlerPinsel() {
    if (alt_) ::SelectObject(dc_, alt_);
  }
  tHohlerPinsel(const tHohlerPinsel&) = delete;
  tHohlerPinsel& operator=(const tHohlerPinsel&) = delete;

 private:
  HDC dc_;
  HGDIOBJ alt_;
};

// The mark's corners rounded into the shared five-point buffer, the first repeated.
void MarkenpunkteFuellen(const tBildpunktF (&ecken)[4], POINT (&p)[5]) {
  for (int i = 0; i < 4; ++i) p[i] = {RundeBegrenzt(ecken[i].x), RundeBegrenzt(ecken[i].y)};
  p[4] = p[0];
}

bool MarkeMitPinsel(tExtDC& dc, const tBildpunktF (&ecken)[4], bool gefuellt, HBRUSH pinsel) {
  static POINT marke[5];
  MarkenpunkteFuellen(ecken, marke);
  if (!gefuellt) return PolylineGeclippt(dc.DC(), marke, 5);
  HGDIOBJ alt = dc.SelectObject(pinsel);
  const bool ok = PolygonGeclippt(dc.DC(), marke, 4);
  if (alt) dc.SelectObject(alt);
  return ok;
}

}  // namespace bildabbildung_intern

POINT WeltZuBild(const Bildabbildung& abb, const tV2& w) {
  return {RundeBegrenzt(w.x * abb.SkalierungX + abb.OffsetX), RundeBegrenzt(w.y * abb.SkalierungY + abb.OffsetY)};
}

tBildpunktF WeltZuBildFloat(const Bildabbildung& abb, const tV2& w) {
  return {w.x * abb.SkalierungX + abb.OffsetX, w.y * abb.SkalierungY + abb.OffsetY};
}

tV2 BildZuWeltFloat(const Bildabbildung& abb, tBildpunktF b) {
  return {abb.SkalierungX != 0 ? (b.x - abb.OffsetX) / abb.SkalierungX : b.x,
          abb.SkalierungY != 0 ? (b.y - abb.OffsetY) / abb.SkalierungY : b.y};
}

tV2 BildZuWelt(const Bildabbildung& abb, POINT b) {
  return BildZuWeltFloat(abb, {static_cast<float>(b.x), static_cast<float>(b.y)});
}

RECT WeltRechteckZuBild(const Bildabbildung& abb, const tV2& erster, const tV2& zweiter) {
  const POINT a = WeltZuBild(abb, erster), b = WeltZuBild(abb, zweiter);
  return {a.x, a.y, b.x, b.y};
}

void EckenZuBild(const Bildabbildung& abb, const tV2 (&ecken)[4], POINT (&bild)[4]) {
  for (int i = 0; i < 4; ++i) bild[i] = WeltZuBild(abb, ecken[i]);
}

RECT EckenBildRechteck(const Bildabbildung& abb, const tV2 (&ecken)[4]) {
  POINT p[4];
  EckenZuBild(abb, ecken, p);
  RECT r{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const POINT& q : p) {
    r.left = std::min(r.left, q.x), r.right = std::max(r.right, q.x);
    r.top = std::min(r.top, q.y), r.bottom = std::max(r.bottom, q.y);
  }
  return {r.left - kBildMarkengroesse, r.top - kBildMarkengroesse, r.right + kBildMarkengroesse + 1,
          r.bottom + kBildMarkengroesse + 1};
}

Bildabbildung BildabbildungAusMatrix(const tMatrix33& m, const RECT& c) {
  return {m.m[0][0], -m.m[1][1], m.m[2][0] - static_cast<float>(c.left),
          static_cast<float>(c.top + c.bottom) - m.m[2][1]};
}

tV2 V2MitMatrix(const tV2& p, const tMatrix33& m) {
  return {m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0], m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1]};
}

POINT* PunktPuffer(int32_t anzahl) { return bildabbildung_intern::Bildpunkte().Besorgen(anzahl); }
tV2* WeltPunktPuffer(int32_t anzahl) { return bildabbildung_intern::Weltpunkte().Besorgen(anzahl); }

void MinMaxErweitern(tV2& boxMin, tV2& boxMax, const tV2& pMin, const tV2& pMax, bool erweitern) {
  if (!erweitern) {
    boxMin = pMin, boxMax = pMax;
    return;
  }
  boxMin = {std::min({boxMin.x, pMin.x, pMax.x}), std::min({boxMin.y, pMin.y, pMax.y})};
  boxMax = {std::max({boxMax.x, pMin.x, pMax.x}), std::max({boxMax.y, pMin.y, pMax.y})};
}

void RechteckEcken(const tV2& p, const tV2& q, tV2 (&e)[4]) {
  e[0] = {p.x, p.y}, e[1] = {q.x, p.y}, e[2] = {q.x, q.y}, e[3] = {p.x, q.y};
}

void GedrehteRechteckEcken(const tV2& mitte, float w, float h, float winkel, tV2 (&e)[4]) {
  const float c = std::cos(winkel), s = std::sin(winkel);
  const tV2 roh[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  for (int i = 0; i < 4; ++i)
    e[i] = {mitte.x + roh[i].x * c - roh[i].y * s, mitte.y + roh[i].x * s + roh[i].y * c};
}

void MitteUndHalbmasse(const tV2& a, const tV2& b, tV2& mitte, tV2& halb) {
  mitte = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  if (std::fabs(mitte.x) < 0.0001f) mitte.x = 0;
  if (std::fabs(mitte.y) < 0.0001f) mitte.y = 0;
  halb = {std::fabs(b.x - a.x) / 2, std::fabs(b.y - a.y) / 2};
}

void PunktWinkel(const tV2& a, const tV2& b, const tV2& m, float& winkelA, float& winkelB) {
  winkelA = std::atan2(a.y - m.y, a.x - m.x);
  winkelB = std::atan2(b.y - m.y, b.x - m.x);
}

tV2 UmPunktDrehen(const tV2& p, const tV2& c, float winkel) {
  const float dx = p.x - c.x, dy = p.y - c.y, co = std::cos(winkel), si = std::sin(winkel);
  return {dx * co - dy * si, dx * si + dy * co};
}

bool WeltLinieZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b) {
  return LinieZeichnen(dc, WeltZuBild(abb, a), WeltZuBild(abb, b));
}

bool WeltPolylinieZeichnen(HDC dc, const Bildabbildung& abb, const tV2* punkte, int32_t anzahl) {
  if (!punkte || anzahl <= 0 || anzahl > bildabbildung_intern::kWeltPolylinieMaximum) return false;
  POINT bild[bildabbildung_intern::kWeltPolylinieMaximum];
  for (int32_t i = 0; i < anzahl; ++i) bild[i] = WeltZuBild(abb, punkte[i]);
  return PolylineGeclippt(dc, bild, anzahl);
}

bool WeltPolygonZeichnen(HDC dc, const Bildabbildung& abb, const tV2* punkte, int32_t anzahl) {
  if (!punkte || anzahl <= 0) return false;
  POINT* bild = PunktPuffer(anzahl);
  if (!bild) return false;
  for (int32_t i = 0; i < anzahl; ++i) bild[i] = WeltZuBild(abb, punkte[i]);
  bildabbildung_intern::tHohlerPinsel hohl(dc);
  return PolygonGeclippt(dc, bild, anzahl);
}

bool GedrehtesRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, float winkel, float w, float h) {
  tV2 ecken[4];
  GedrehteRechteckEcken(mitte, w, h, winkel, ecken);
  POINT bild[4];
  EckenZuBild(abb, ecken, bild);
  bildabbildung_intern::tHohlerPinsel hohl(dc);
  return PolygonGeclippt(dc, bild, 4);
}

bool MarkeZeichnen(tExtDC& dc, const tBildpunktF (&ecken)[4], bool gefuellt) {
  return bildabbildung_intern::MarkeMitPinsel(dc, ecken, gefuellt, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

bool FarbigeMarkeZeichnen(tExtDC& dc, const tBildpunktF (&ecken)[4], bool gefuellt, COLORREF farbe) {
  HBRUSH pinsel = ::CreateSolidBrush(farbe);
  if (!pinsel) return false;
  const bool ok = bildabbildung_intern::MarkeMitPinsel(dc, ecken, gefuellt, pinsel);
  ::DeleteObject(pinsel);
  return ok;
}
