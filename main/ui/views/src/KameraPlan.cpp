// A camera in the plan: its planes, the side-view widget, the hit test, the drawing and the
// changes of the drags.
#include "KameraPlan.h"

#include "Polygonhilfen.h"
#include "Strecken.h"

#include <algorithm>
#include <cmath>

namespace kameraplan_intern {

constexpr float kMinHalbwinkel = 0.005f, kMaxHalbwinkel = 1.3089969f;   // 75 degrees

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float f) { return {a.x * f, a.y * f}; }
float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
float Laenge(const tV2& a) { return std::sqrt(a.x * a.x + a.y * a.y); }
tV2 Einheit(const tV2& a) {
  const float l = Laenge(a);
  return l > 0 ? tV2{a.x / l, a.y / l} : tV2{1, 0};
}
tV2 Plan(const tV3& p) { return {p.x, p.y}; }
tV3 Plus3(const tV3& a, const tV3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tV3 Mal3(const tV3& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
tV3 Kreuz(const tV3& a, const tV3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
tV3 Einheit3(const tV3& a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l > 0 ? tV3{a.x / l, a.y / l, a.z / l} : tV3{1, 0, 0};
}
float Abstand3(const tV3& a, const tV3& b) {
  const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return std::sqrt(x * x + y * y + z * z);
}
float Abstand(const tV2& a, const tV2& b) { return Laenge(Minus(a, b)); }

// The distance of p from the segment a-b, its ends included.
float StreckenAbstand(const tV2& p, const tV2& a, const tV2& b) {
  tV2 fuss;
  float d = 0;
  if (V2AbstandZurStreckeMitLot(p, a, b, fuss, d)) return d;
  return std::min(Abstand(p, a), Abstand(p, b));
}

// The unit plan direction from the eye to the target.
tV2 Blickrichtung(const Kameradaten& k) { return Einheit(Minus(Plan(k.Ziel), Plan(k.Auge))); }

// Plan point to device point.
POINT Geraet(const tPlanAbbildung& a, const tV2& p) {
  return {static_cast<LONG>(std::lround(p.x * a.sx + a.ox)), static_cast<LONG>(std::lround(p.y * a.sy + a.oy))};
}

}  // namespace kameraplan_intern

void BerechneEcken(const Kameradaten& k, tKameraEcken& e) {
  using namespace kameraplan_intern;
  const tV3 vorn = Einheit3({k.Ziel.x - k.Auge.x, k.Ziel.y - k.Auge.y, k.Ziel.z - k.Auge.z});
  tV3 rechts = Kreuz(vorn, k.Oben);
  if (std::sqrt(rechts.x * rechts.x + rechts.y * rechts.y + rechts.z * rechts.z) < 1e-6f) rechts = Kreuz(vorn, {0, 1, 0});
  rechts = Einheit3(rechts);
  const tV3 oben = Einheit3(Kreuz(rechts, vorn));
  const float seiten = k.Fenster[2] > 0 ? k.Fenster[3] / k.Fenster[2] : 1;
  const float abstaende[3] = {k.Nah, k.Distanz, k.Fern};
  for (int i = 0; i < 3; ++i) {
    tKameraEbene& eb = e.Ebene[i];
    const float halb = abstaende[i] * k.TanHalb, hoch = halb * seiten;
    eb.Mitte = Plus3(k.Auge, Mal3(vorn, abstaende[i]));
    eb.Links = Plus3(eb.Mitte, Mal3(rechts, -halb));
    eb.Rechts = Plus3(eb.Mitte, Mal3(rechts, halb));
    eb.Ecken[0] = Plus3(eb.Links, Mal3(oben, -hoch));
    eb.Ecken[1] = Plus3(eb.Rechts, Mal3(oben, -hoch));
    eb.Ecken[2] = Plus3(eb.Rechts, Mal3(oben, hoch));
    eb.Ecken[3] = Plus3(eb.Links, Mal3(oben, hoch));
  }
}

// ---- the widget ----------------------------------------------------------------------------------------

float tKameraWidget::HoeheZuY(float z) const {
  const float spanne = Hoehen.zMax - Hoehen.zMin;
  const float t = spanne > 0 ? (z - Hoehen.zMin) / spanne : 0;
  return SliderUnten.y + t * (SliderOben.y - SliderUnten.y);
}

float tKameraWidget::YZuHoehe(float y) const {
  const float spanne = SliderOben.y - SliderUnten.y;
  return Hoehen.zMin + (spanne != 0 ? (y - SliderUnten.y) * (Hoehen.zMax - Hoehen.zMin) / spanne : 0);
}

void KameraWidgetAnlegen(const Kameradaten& k, float pixel, const tKameraHoehen& hoehen, tKameraWidget& w) {
  using namespace kameraplan_intern;
  w.Pixel = pixel;
  w.Hoehen = hoehen;
  w.Hoehen.zMin = std::min(hoehen.zMin, k.Auge.z);
  w.Hoehen.zMax = std::max(hoehen.zMax, k.Auge.z);
  const tV2 u = Blickrichtung(k);
  w.Mitte = Plus(Plan(k.Auge), Mal(u, 100 * pixel));
  // The side view: right is along the line of sight, up is up.
  const float neigung = std::atan2(k.Ziel.z - k.Auge.z, Abstand(Plan(k.Ziel), Plan(k.Auge)));
  const float halb = std::atan(k.TanHalb);
  auto arm = [&](float winkel, float laenge) {
    return Plus(w.Mitte, {std::cos(winkel) * laenge * pixel, std::sin(winkel) * laenge * pixel});
  };
  w.ArmEnde = arm(neigung, 60);
  w.LinseA = arm(neigung + halb, 40);
  w.LinseB = arm(neigung - halb, 40);
  w.SliderUnten = {w.Mitte.x - 40 * pixel, w.Mitte.y - 60 * pixel};
  w.SliderOben = {w.Mitte.x - 40 * pixel, w.Mitte.y + 60 * pixel};
  const float y = w.HoeheZuY(k.Auge.z);
  w.Knopf[0] = {w.SliderUnten.x, y};
  w.Knopf[1] = {w.SliderUnten.x + 8 * pixel, y + 5 * pixel};
  w.Knopf[2] = {w.SliderUnten.x + 8 * pixel, y - 5 * pixel};
  w.BoxMin = {w.Mitte.x - 65 * pixel, w.Mitte.y - 65 * pixel};
  w.BoxMax = {w.Mitte.x + 65 * pixel, w.Mitte.y + 55 * pixel};
}

// ---- the hit test --------------------------------------------------------------------------------------

tKameraTreffer KameraBereich(const Kameradaten& k, const tKameraEcken& e, const tKameraHoehen& hoehen, const tV2& p,
                             float radius, float toleranz) {
  using namespace kameraplan_intern;
  tKameraTreffer t;
  const float h = 5 * radius, tol = radius * toleranz;
  const tV2 auge = Plan(k.Auge), ziel = Plan(k.Ziel), links = Plan(e.Ebene[1].Links), rechts = Plan(e.Ebene[1].Rechts);
  const tV2 dreieck[4] = {auge, links, rechts, auge};
  // In order: the last test that holds gives the code.
  if (V2PunktImPolygon(p, dreieck, 3) || Abstand(p, auge) <= 20 * radius) t.Frustum = 1;
  if (StreckenAbstand(p, links, rechts) <= tol) t.Frustum = 6;
  if (StreckenAbstand(p, auge, rechts) <= tol) t.Frustum = 5;
  if (StreckenAbstand(p, auge, links) <= tol) t.Frustum = 4;
  if (Abstand(p, rechts) <= h) t.Frustum = 5;
  if (Abstand(p, links) <= h) t.Frustum = 4;
  if (Abstand(p, ziel) <= h) t.Frustum = 3;
  if (Abstand(p, auge) <= h) t.Frustum = 2;
  tKameraWidget w;
  KameraWidgetAnlegen(k, radius, hoehen, w);
  if (p.x >= w.BoxMin.x && p.x <= w.BoxMax.x && p.y >= w.BoxMin.y && p.y <= w.BoxMax.y) t.Symbol = 1;
  if (StreckenAbstand(p, w.Mitte, w.ArmEnde) <= tol || Abstand(p, w.ArmEnde) <= 5 * radius) t.Symbol = 3;
  if (Abstand(p, w.Mitte) <= 5 * radius) t.Symbol = 2;
  const tV2 knopf[4] = {w.Knopf[0], w.Knopf[1], w.Knopf[2], w.Knopf[0]};
  if (V2PunktImPolygon(p, knopf, 3)) t.Symbol = 4;
  return t;
}

// ---- drawing ---------------------------------------------------------------------------------------------

void KameraMalen(HDC dc, const tPlanAbbildung& abb, const Kameradaten& k, const tKameraEcken& e,
                 const tKameraHoehen& hoehen, bool selektiert, float fangradius, int rop) {
  using namespace kameraplan_intern;
  if (!dc || abb.sx == 0) return;
  const int alterRop = SetROP2(dc, rop);
  HPEN schwarz = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN auswahl = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ alterStift = SelectObject(dc, selektiert ? auswahl : schwarz);
  HGDIOBJ alterPinsel = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  const float pixel = 1 / std::fabs(abb.sx);
  const tV2 auge = Plan(k.Auge), u = Blickrichtung(k), n{-u.y, u.x};
  // The pictogram: an 18 x 15 pixel body behind the eye, its lens towards the target, a white
  // window in the body.
  auto ort = [&](float vor, float seite) { return Geraet(abb, Plus(auge, Plus(Mal(u, vor * pixel), Mal(n, seite * pixel)))); };
  const POINT koerper[4] = {ort(-18, -7.5f), ort(0, -7.5f), ort(0, 7.5f), ort(-18, 7.5f)};
  Polygon(dc, koerper, 4);
  const POINT linse[3] = {ort(0, 0), ort(5, -4), ort(5, 4)};
  Polygon(dc, linse, 3);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  const POINT fenster = ort(-9, 0);
  const int r = 2;   // one eighth of the smaller side
  Ellipse(dc, fenster.x - r, fenster.y - r, fenster.x + r + 1, fenster.y + r + 1);
  // Line of sight and field of view.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  const POINT a = Geraet(abb, auge), z = Geraet(abb, Plan(k.Ziel));
  const POINT l = Geraet(abb, Plan(e.Ebene[1].Links)), re = Geraet(abb, Plan(e.Ebene[1].Rechts));
  SelectObject(dc, schwarz);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, z.x, z.y);
  SelectObject(dc, selektiert ? auswahl : schwarz);
  const POINT sichtfeld[4] = {a, l, re, a};
  Polyline(dc, sichtfeld, 4);
  if (selektiert) {
    const int h = std::max(1, static_cast<int>(std::lround(5 * fangradius / pixel)));
    Ellipse(dc, a.x - h, a.y - h, a.x + h, a.y + h);
    Ellipse(dc, z.x - h, z.y - h, z.x + h, z.y + h);
    // The widget: box, arms, the view plane's outline seen from the side, the slider.
    tKameraWidget w;
    KameraWidgetAnlegen(k, pixel, hoehen, w);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, schwarz);
    const POINT b0 = Geraet(abb, w.BoxMin), b1 = Geraet(abb, w.BoxMax);
    Rectangle(dc, std::min(b0.x, b1.x), std::min(b0.y, b1.y), std::max(b0.x, b1.x), std::max(b0.y, b1.y));
    const POINT m = Geraet(abb, w.Mitte);
    for (const tV2& ende : {w.ArmEnde, w.LinseA, w.LinseB}) {
      const POINT p = Geraet(abb, ende);
      MoveToEx(dc, m.x, m.y, nullptr);
      LineTo(dc, p.x, p.y);
    }
    const POINT ebene[2] = {Geraet(abb, w.LinseA), Geraet(abb, w.LinseB)};
    Polyline(dc, ebene, 2);
    const POINT su = Geraet(abb, w.SliderUnten), so = Geraet(abb, w.SliderOben);
    MoveToEx(dc, su.x, su.y, nullptr);
    LineTo(dc, so.x, so.y);
    for (float marke : w.Hoehen.Marken) {
      const POINT t = Geraet(abb, {w.SliderUnten.x, w.HoeheZuY(marke)});
      MoveToEx(dc, t.x - 3, t.y, nullptr);
      LineTo(dc, t.x + 4, t.y);
    }
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    const POINT knopf[3] = {Geraet(abb, w.Knopf[0]), Geraet(abb, w.Knopf[1]), Geraet(abb, w.Knopf[2])};
    Polygon(dc, knopf, 3);
  }
  SelectObject(dc, alterPinsel);
  SelectObject(dc, alterStift);
  DeleteObject(auswahl);
  DeleteObject(schwarz);
  SetROP2(dc, alterRop);
}

void KameraPlanbox(const tPlanAbbildung& abb, const Kameradaten& k, const tKameraEcken& e,
                   const tKameraHoehen& hoehen, bool selektiert, tV2& mi, tV2& ma) {
  using namespace kameraplan_intern;
  const float pixel = abb.sx != 0 ? 1 / std::fabs(abb.sx) : 1;
  std::vector<tV2> punkte = {Plan(k.Auge), Plan(k.Ziel), Plan(e.Ebene[1].Links), Plan(e.Ebene[1].Rechts)};
  if (selektiert) {
    tKameraWidget w;
    KameraWidgetAnlegen(k, pixel, hoehen, w);
    punkte.push_back(w.BoxMin);
    punkte.push_back(w.BoxMax);
  }
  // The pictogram and the handles reach about 20 pixels round the eye; 5 pixels of margin.
  mi = ma = punkte[0];
  for (const tV2& p : punkte) {
    mi = {std::min(mi.x, p.x), std::min(mi.y, p.y)};
    ma = {std::max(ma.x, p.x), std::max(ma.y, p.y)};
  }
  const float rand = 25 * pixel;
  mi = {mi.x - rand, mi.y - rand};
  ma = {ma.x + rand, ma.y + rand};
}

// ---- drags -----------------------------------------------------------------------------------------------

bool KameraDistanzenSkalieren(Kameradaten& k, float& f) {
  if (f == 1) return true;
  float nah = k.Nah * f, distanz = k.Distanz * f, fern = k.Fern * f;
  const float gewollt = distanz;
  SichtweitenBegrenzen(nah, distanz, fern);
  if (std::fabs(distanz - gewollt) > 0.05f * gewollt) return false;
  f *= distanz / gewollt;
  k.Nah = nah, k.Distanz = distanz, k.Fern = fern;
  return true;
}

void KameraInnenVerschieben(const Kameradaten& start, const tV2& d, Kameradaten& k) {
  k.Auge.x = start.Auge.x + d.x, k.Auge.y = start.Auge.y + d.y;
  k.Ziel.x = start.Ziel.x + d.x, k.Ziel.y = start.Ziel.y + d.y;
}

bool KameraEndeVerschieben(Kameradaten& k, bool auge, const tV2& punkt, bool ctrl, bool shift) {
  using namespace kameraplan_intern;
  tV3& bewegt = auge ? k.Auge : k.Ziel;
  const tV2 fest = Plan(auge ? k.Ziel : k.Auge), m = Plan(bewegt);
  bool behalten = !ctrl;
  if (behalten && shift) behalten = false;
  const float l0 = Abstand(fest, m);
  float lp = Abstand(fest, punkt);
  if (lp < 0.0001f || l0 <= 0) return false;
  lp = std::max(lp, 0.5f);
  const float l = behalten ? l0 : lp;
  const tV2 r = shift ? Einheit(Minus(m, fest)) : Einheit(Minus(punkt, fest));
  float f = l / l0;
  if (!KameraDistanzenSkalieren(k, f)) return false;
  const tV2 neu = Plus(fest, Mal(r, f * l0));
  bewegt.x = neu.x, bewegt.y = neu.y;
  return true;
}

void KameraKanteVerschieben(Kameradaten& k, bool rechts, const tV2& punkt) {
  using namespace kameraplan_intern;
  const tV2 a = Minus(punkt, Plan(k.Auge)), u = Blickrichtung(k), n{-u.y, u.x};
  const float entlang = Punkt(a, u);
  float seite = Punkt(a, n);
  if (rechts) seite = -seite;
  float phi;
  if (seite >= 0.0001f && entlang >= 0.0001f) phi = std::clamp(std::atan2(seite, entlang), kMinHalbwinkel, kMaxHalbwinkel);
  else phi = seite >= entlang ? kMaxHalbwinkel : kMinHalbwinkel;
  k.TanHalb = std::tan(phi);
}

bool KameraEbeneVerschieben(Kameradaten& k, const tV2& punkt, bool ctrl) {
  using namespace kameraplan_intern;
  const tV2 u = Blickrichtung(k), auge = Plan(k.Auge);
  const float p0 = Abstand(auge, Plan(k.Ziel));
  if (p0 <= 0) return false;
  const float p = std::max(0.5f, Punkt(punkt, u) - Punkt(auge, u));
  float f = p / p0;
  if (!KameraDistanzenSkalieren(k, f)) return false;
  if (ctrl) k.TanHalb /= f;
  const float d3 = Abstand3(k.Auge, k.Ziel);
  const tV3 r = Einheit3({k.Ziel.x - k.Auge.x, k.Ziel.y - k.Auge.y, k.Ziel.z - k.Auge.z});
  k.Ziel = Plus3(k.Auge, Mal3(r, f * d3));
  return true;
}

void KameraNeigen(Kameradaten& k, const tV2& mitte, const tV2& punkt) {
  using namespace kameraplan_intern;
  const float alpha = std::max(kMinHalbwinkel, std::atan2(punkt.x - mitte.x, -(punkt.y - mitte.y)));
  const float d = Abstand3(k.Auge, k.Ziel);
  const tV2 u = Blickrichtung(k), z = Plus(Plan(k.Auge), Mal(u, std::sin(alpha) * d));
  k.Ziel = {z.x, z.y, k.Auge.z - std::cos(alpha) * d};
}

void KameraHoeheSchieben(Kameradaten& k, const tKameraWidget& w, float y) {
  const float dz = w.YZuHoehe(y) - k.Auge.z;
  k.Auge.z += dz;
  k.Ziel.z += dz;
}
