// Circle, ellipse and arc constructions for the construction tools' rubber bands, and their
// drawing through the view mapping and the guarded polyline.
#include "Bildkonstruktionen.h"

#include <algorithm>
#include <cmath>

#include "GeclipptZeichnen.h"
#include "Strecken.h"

namespace bildkonstruktionen_intern {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kVoll = 2 * kPi;
constexpr int kSchritteProViertel = 27;  // thirds, three levels deep
constexpr int kSchritteProUmlauf = 4 * kSchritteProViertel;

tLetzteKonstruktion gLetzte;

void Merken(const tV2& mitte, float rx, float ry) { gLetzte = {mitte, rx, ry}; }

void Begrenzungsquadrat(const tV2& m, float r, tV2& ecke1, tV2& ecke2) {
  ecke1 = {m.x - r, m.y + r};
  ecke2 = {m.x + r, m.y - r};
}

// The counter-clockwise span from s to e in (0, 2 pi]; equal angles give the whole turn.
float Spanne(float s, float e) {
  float d = std::fmod(e - s, kVoll);
  if (d <= 0) d += kVoll;
  return d;
}

// The parameter angle of a point on an axis-parallel ellipse about m.
float Parameterwinkel(const tV2& m, float a, float b, const tV2& p) {
  if (a <= 0 || b <= 0) return 0;
  return std::atan2((p.y - m.y) / b, (p.x - m.x) / a);
}

// A stretch of a rotated ellipse from parameter t0 over `spanne`, sampled as finely as the whole
// curve's 108 steps, mapped and drawn as one guarded polyline.
bool KurveZeichnen(HDC dc, const Bildabbildung& abb, const tV2& m, float a, float b, float phi, float t0,
                   float spanne) {
  const int schritte =
      std::clamp(static_cast<int>(std::ceil(spanne / kVoll * kSchritteProUmlauf)), 2, kSchritteProUmlauf);
  POINT punkte[kSchritteProUmlauf + 1];
  for (int i = 0; i <= schritte; ++i)
    punkte[i] = WeltZuBild(abb, EllipsenPunkt(m, a, b, phi, t0 + spanne * static_cast<float>(i) / schritte));
  return PolylineGeclippt(dc, punkte, schritte + 1);
}

bool GanzeKurveZeichnen(HDC dc, const Bildabbildung& abb, const tV2& m, float a, float b, float phi) {
  return KurveZeichnen(dc, abb, m, a, b, phi, 0, kVoll);
}

// The dotted red guide line; the pen is made for the one line and deleted afterwards.
bool HilfslinieZeichnen(HDC dc, const Bildabbildung& abb, const tV2& von, const tV2& bis) {
  HPEN stift = ::CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  if (!stift) return false;
  HGDIOBJ alt = ::SelectObject(dc, stift);
  const bool ok = LinieZeichnen(dc, WeltZuBild(abb, von), WeltZuBild(abb, bis));
  if (alt) ::SelectObject(dc, alt);
  ::DeleteObject(stift);
  return ok;
}

bool RechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b) {
  tV2 ecken[4];
  RechteckEcken(a, b, ecken);
  const tV2 ring[5] = {ecken[0], ecken[1], ecken[2], ecken[3], ecken[0]};
  HPEN stift = ::CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  if (!stift) return false;
  HGDIOBJ alt = ::SelectObject(dc, stift);
  const bool ok = WeltPolylinieZeichnen(dc, abb, ring, 5);
  if (alt) ::SelectObject(dc, alt);
  ::DeleteObject(stift);
  return ok;
}

}  // namespace bildkonstruktionen_intern

const tLetzteKonstruktion& LetzteKonstruktion() { return bildkonstruktionen_intern::gLetzte; }

bool KreisDurchDreiPunkte(const tV2& a, const tV2& b, const tV2& c, tV2& ecke1, tV2& ecke2) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(a, b) || V2Gleich(b, c) || V2Gleich(a, c)) return false;
  // Each perpendicular bisector as a line through the chord's mid point and a point beside it.
  const tV2 m1{(a.x + b.x) / 2, (a.y + b.y) / 2}, m2{(b.x + c.x) / 2, (b.y + c.y) / 2};
  const tV2 n1{m1.x - (b.y - a.y), m1.y + (b.x - a.x)}, n2{m2.x - (c.y - b.y), m2.y + (c.x - b.x)};
  tV2 mitte;
  if (!GeradenSchnittpunkt(m1, n1, m2, n2, mitte)) return false;
  const float r = V2Abstand(mitte, a);
  bk::Merken(mitte, r, r);
  bk::Begrenzungsquadrat(mitte, r, ecke1, ecke2);
  return true;
}

bool KreisUeberDurchmesser(const tV2& a, const tV2& b, tV2& ecke1, tV2& ecke2) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(a, b)) return false;
  const tV2 mitte{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const float r = V2Abstand(a, b) / 2;
  bk::Merken(mitte, r, r);
  bk::Begrenzungsquadrat(mitte, r, ecke1, ecke2);
  return true;
}

bool KreisUmMittelpunkt(const tV2& mitte, const tV2& p, tV2& ecke1, tV2& ecke2) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(mitte, p)) return false;
  const float r = V2Abstand(mitte, p);
  bk::Merken(mitte, r, r);
  bk::Begrenzungsquadrat(mitte, r, ecke1, ecke2);
  return true;
}

bool EllipseUmMittelpunkt(const tV2& mitte, const tV2& q, tV2& ecke1, tV2& ecke2) {
  if (V2Gleich(mitte, q)) return false;
  bildkonstruktionen_intern::Merken(mitte, std::fabs(q.x - mitte.x), std::fabs(q.y - mitte.y));
  ecke1 = {2 * mitte.x - q.x, 2 * mitte.y - q.y};
  ecke2 = q;
  return true;
}

tV2 EllipsenPunkt(const tV2& m, float a, float b, float phi, float t) {
  const float ct = std::cos(t), st = std::sin(t), cp = std::cos(phi), sp = std::sin(phi);
  return {m.x + a * ct * cp - b * st * sp, m.y + a * ct * sp + b * st * cp};
}

tV2 EllipseStrahlSchnitt(const tV2& p, const tV2& q, const tV2& m, float a, float b, float phi) {
  if (a <= 0 || b <= 0) return p;
  // Both points in the ellipse's own frame.
  const tV2 p1 = UmPunktDrehen(p, m, -phi), q1 = UmPunktDrehen(q, m, -phi);
  const double dx = q1.x - p1.x, dy = q1.y - p1.y, a2 = double(a) * a, b2 = double(b) * b;
  const double qa = dx * dx / a2 + dy * dy / b2;
  if (qa <= 0) return p;
  const double qb = 2 * (p1.x * dx / a2 + p1.y * dy / b2);
  const double qc = double(p1.x) * p1.x / a2 + double(p1.y) * p1.y / b2 - 1;
  double diskriminante = qb * qb - 4 * qa * qc;
  if (diskriminante < 0.0001) diskriminante = 0;  // a miss gives the nearest approach
  const double s = (-qb + std::sqrt(diskriminante)) / (2 * qa);
  const tV2 lokal{static_cast<float>(p1.x + s * dx), static_cast<float>(p1.y + s * dy)};
  const tV2 gedreht = UmPunktDrehen(lokal, {0, 0}, phi);
  return {m.x + gedreht.x, m.y + gedreht.y};
}

bool WinkelImSektor(float t, float s, float e) {
  if (s == e) return true;
  if (s < e) return s <= t && t <= e;
  return t >= s || t <= e;
}

void BogenEndpunkteOrdnen(const tV2& a, const tV2& b, const tV2& c, tV2& start, tV2& ende) {
  const tV2& m = bildkonstruktionen_intern::gLetzte.Mitte;
  float s, e;
  PunktWinkel(a, c, m, s, e);
  const bool drin = WinkelImSektor(std::atan2(b.y - m.y, b.x - m.x), s, e);
  start = drin ? a : c;
  ende = drin ? c : a;
}

int32_t EllipsenPunkteErzeugen(const tV2& m, float a, float b, float phi, bool ganz, float start, tV2* ziel,
                               int32_t maximum) {
  namespace bk = bildkonstruktionen_intern;
  const float t0 = ganz ? 0.0f : start, viertel = bk::kPi / 2;
  int32_t n = 0;
  for (int v = 0; v < 4; ++v)
    for (int i = 0; i <= bk::kSchritteProViertel; ++i) {
      if (n >= maximum) return n;
      if (ziel)
        ziel[n] = EllipsenPunkt(m, a, b, phi, t0 + viertel * (v + static_cast<float>(i) / bk::kSchritteProViertel));
      ++n;
    }
  return n;
}

bool KreisUeberDurchmesserZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  tV2 e1, e2;
  if (!KreisUeberDurchmesser(a, b, e1, e2)) return false;
  const tLetzteKonstruktion k = bk::gLetzte;
  const bool ok = bk::GanzeKurveZeichnen(dc, abb, k.Mitte, k.RadiusX, k.RadiusX, 0);
  return (!hilfslinie || bk::HilfslinieZeichnen(dc, abb, a, b)) && ok;
}

bool KreisUmMittelpunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& p, bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  tV2 e1, e2;
  if (!KreisUmMittelpunkt(mitte, p, e1, e2)) return false;
  const bool ok = bk::GanzeKurveZeichnen(dc, abb, mitte, bk::gLetzte.RadiusX, bk::gLetzte.RadiusX, 0);
  return (!hilfslinie || bk::HilfslinieZeichnen(dc, abb, mitte, p)) && ok;
}

bool KreisImRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(a, b)) return false;
  const tV2 mitte{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const float r = std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) / 2;
  bk::Merken(mitte, r, r);
  const bool ok = bk::GanzeKurveZeichnen(dc, abb, mitte, r, r, 0);
  return (!hilfslinie || bk::RechteckZeichnen(dc, abb, a, b)) && ok;
}

bool KreisDurchDreiPunkteZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, const tV2& c) {
  tV2 e1, e2;
  if (!KreisDurchDreiPunkte(a, b, c, e1, e2)) return false;
  const tLetzteKonstruktion& k = bildkonstruktionen_intern::gLetzte;
  return bildkonstruktionen_intern::GanzeKurveZeichnen(dc, abb, k.Mitte, k.RadiusX, k.RadiusX, 0);
}

bool BogenDurchDreiPunkteZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, const tV2& c) {
  tV2 e1, e2, start, ende;
  if (!KreisDurchDreiPunkte(a, b, c, e1, e2)) return false;
  BogenEndpunkteOrdnen(a, b, c, start, ende);
  const tLetzteKonstruktion& k = bildkonstruktionen_intern::gLetzte;
  float s, e;
  PunktWinkel(start, ende, k.Mitte, s, e);
  return bildkonstruktionen_intern::KurveZeichnen(dc, abb, k.Mitte, k.RadiusX, k.RadiusX, 0, s,
                                                  bildkonstruktionen_intern::Spanne(s, e));
}

bool BogenUmMittelpunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& start, const tV2& ende,
                                bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(mitte, start) || V2Gleich(mitte, ende)) return false;
  const float r = V2Abstand(mitte, start);
  bk::Merken(mitte, r, r);
  float s, e;
  PunktWinkel(start, ende, mitte, s, e);
  const bool ok = bk::KurveZeichnen(dc, abb, mitte, r, r, 0, s, bk::Spanne(s, e));
  return (!hilfslinie || bk::HilfslinieZeichnen(dc, abb, mitte, ende)) && ok;
}

bool GedrehteEllipseZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, float winkel) {
  tV2 e1, e2;
  if (!EllipseUmMittelpunkt(mitte, ecke, e1, e2)) return false;
  const tLetzteKonstruktion& k = bildkonstruktionen_intern::gLetzte;
  return bildkonstruktionen_intern::GanzeKurveZeichnen(dc, abb, mitte, k.RadiusX, k.RadiusY, winkel);
}

bool EllipseImRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  if (V2Gleich(a, b)) return false;
  tV2 mitte, halb;
  MitteUndHalbmasse(a, b, mitte, halb);
  bk::Merken(mitte, halb.x, halb.y);
  const bool ok = bk::GanzeKurveZeichnen(dc, abb, mitte, halb.x, halb.y, 0);
  return (!hilfslinie || bk::RechteckZeichnen(dc, abb, a, b)) && ok;
}

bool EllipseMitPunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, const tV2& p) {
  namespace bk = bildkonstruktionen_intern;
  tV2 e1, e2;
  if (!EllipseUmMittelpunkt(mitte, ecke, e1, e2)) return false;
  const tLetzteKonstruktion k = bk::gLetzte;
  const bool ok = bk::GanzeKurveZeichnen(dc, abb, mitte, k.RadiusX, k.RadiusY, 0);
  const tV2 rand = EllipseStrahlSchnitt(mitte, p, mitte, k.RadiusX, k.RadiusY, 0);
  return bk::HilfslinieZeichnen(dc, abb, mitte, rand) && ok;
}

bool EllipsenBogenZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, const tV2& start,
                           const tV2& ende, bool hilfslinie) {
  namespace bk = bildkonstruktionen_intern;
  tV2 e1, e2;
  if (!EllipseUmMittelpunkt(mitte, ecke, e1, e2) || V2Gleich(mitte, start) || V2Gleich(mitte, ende)) return false;
  const tLetzteKonstruktion k = bk::gLetzte;
  const tV2 randStart = EllipseStrahlSchnitt(mitte, start, mitte, k.RadiusX, k.RadiusY, 0);
  const tV2 randEnde = EllipseStrahlSchnitt(mitte, ende, mitte, k.RadiusX, k.RadiusY, 0);
  const float s = bk::Parameterwinkel(mitte, k.RadiusX, k.RadiusY, randStart);
  const float e = bk::Parameterwinkel(mitte, k.RadiusX, k.RadiusY, randEnde);
  const bool ok = bk::KurveZeichnen(dc, abb, mitte, k.RadiusX, k.RadiusY, 0, s, bk::Spanne(s, e));
  return (!hilfslinie || bk::HilfslinieZeichnen(dc, abb, mitte, randEnde)) && ok;
}

RECT EllipsenBildRechteck(const Bildabbildung& abb, const tV2& mitte, const tV2& ecke) {
  tV2 e1, e2;
  if (!EllipseUmMittelpunkt(mitte, ecke, e1, e2)) return RECT{0, 0, 0, 0};
  const POINT a = WeltZuBild(abb, e1), b = WeltZuBild(abb, e2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
