#include "Vorschau.h"

#include <algorithm>
#include <cmath>

#include "Zyklushandler.h"

void KreuzZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& p) {
  const POINT q = PlanNachPixel(a, p);
  const POINT waagrecht[2] = {{q.x - 4, q.y}, {q.x + 5, q.y}};
  const POINT senkrecht[2] = {{q.x, q.y - 4}, {q.x, q.y + 5}};
  Polyline(dc, waagrecht, 2);
  Polyline(dc, senkrecht, 2);
}

void WeltRechteck(const tPlanAbbildung& a, const RECT& r, float& x0, float& y0, float& x1, float& y1) {
  const float sx = a.sx != 0 ? a.sx : 1, sy = a.sy != 0 ? a.sy : 1;
  const float ax = (static_cast<float>(r.left) - a.ox) / sx, bx = (static_cast<float>(r.right) - a.ox) / sx;
  const float ay = (static_cast<float>(r.top) - a.oy) / sy, by = (static_cast<float>(r.bottom) - a.oy) / sy;
  x0 = std::min(ax, bx), x1 = std::max(ax, bx);
  y0 = std::min(ay, by), y1 = std::max(ay, by);
}

bool LinieImRechteck(const tV2& punktA, const tV2& punktB, float x0, float y0, float x1, float y1, float& von,
                     float& bis) {
  // The parameter range of the line inside each slab, narrowed slab by slab.
  const double d[2] = {static_cast<double>(punktA.x) - punktB.x, static_cast<double>(punktA.y) - punktB.y};
  const double b[2] = {punktB.x, punktB.y};
  const double lo[2] = {x0, y0}, hi[2] = {x1, y1};
  double t0 = von, t1 = bis;
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(d[i]) < 1e-30) {
      if (b[i] < lo[i] || b[i] > hi[i]) return false;
      continue;
    }
    double u = (lo[i] - b[i]) / d[i], v = (hi[i] - b[i]) / d[i];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  von = static_cast<float>(t0);
  bis = static_cast<float>(t1);
  return true;
}

void ReferenzlinieZeichnen(HDC dc, const tPlanAbbildung& a, const RECT& clip, bool mitKreuz, float von, float bis,
                           const tV2& punktA, const tV2& punktB) {
  HPEN stift = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
  HGDIOBJ alterStift = SelectObject(dc, stift);
  const int rop = SetROP2(dc, R2_NOT);
  float x0, y0, x1, y1;
  WeltRechteck(a, clip, x0, y0, x1, y1);
  if (LinieImRechteck(punktA, punktB, x0, y0, x1, y1, von, bis)) {
    const tV2 d{punktA.x - punktB.x, punktA.y - punktB.y};
    WeltlinieZeichnen(dc, a, {punktB.x + von * d.x, punktB.y + von * d.y}, {punktB.x + bis * d.x, punktB.y + bis * d.y});
  }
  if (mitKreuz) KreuzZeichnen(dc, a, punktB);
  SetROP2(dc, rop);
  SelectObject(dc, alterStift);
  DeleteObject(stift);
}

void WeltpolygonZeichnen(HDC dc, const tPlanAbbildung& a, const tV2* punkte, int n) {
  if (n < 2) return;
  POINT q[16];
  const int m = std::min(n, 15);
  for (int i = 0; i < m; ++i) q[i] = PlanNachPixel(a, punkte[i]);
  q[m] = q[0];
  Polyline(dc, q, m + 1);
}

void WeltlinieZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& von, const tV2& nach) {
  const POINT q[2] = {PlanNachPixel(a, von), PlanNachPixel(a, nach)};
  Polyline(dc, q, 2);
}

namespace vorschau_pfeil {

// The filled head of size 35 of the dimension arrows, on screen: 3.5 pixels to each side of the
// shaft and three times that long.
constexpr float kPfeilHalbbreite = 3.5f;
constexpr float kPfeilLaenge = 10.5f;
constexpr COLORREF kBlau = RGB(0, 0, 255);

}  // namespace vorschau_pfeil

void VerschiebepfeilZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& punktA, const tV2& punktB) {
  using namespace vorschau_pfeil;
  // Unrounded screen positions, so that the head points exactly along the move.
  const float ax = a.ox + a.sx * punktA.x, ay = a.oy + a.sy * punktA.y;
  const float bx = a.ox + a.sx * punktB.x, by = a.oy + a.sy * punktB.y;
  float dx = bx - ax, dy = by - ay;
  const float l = std::sqrt(dx * dx + dy * dy);
  if (l < 1e-6f) dx = 1, dy = 0;
  else dx /= l, dy /= l;
  const float fx = bx - dx * kPfeilLaenge, fy = by - dy * kPfeilLaenge;
  const POINT kopf[3] = {
      {std::lround(fx - dy * kPfeilHalbbreite), std::lround(fy + dx * kPfeilHalbbreite)},
      {std::lround(fx + dy * kPfeilHalbbreite), std::lround(fy - dx * kPfeilHalbbreite)},
      {std::lround(bx), std::lround(by)}};
  HPEN stift = CreatePen(PS_SOLID, 0, kBlau);
  HBRUSH pinsel = CreateSolidBrush(kBlau);
  const bool invers = GetROP2(dc) == R2_NOT;
  HGDIOBJ alterPinsel = SelectObject(dc, pinsel);
  HGDIOBJ alterStift = SelectObject(dc, invers ? GetStockObject(NULL_PEN) : stift);
  Polygon(dc, kopf, 3);
  if (invers) SelectObject(dc, stift);
  // The shaft ends in the middle of the head's base.
  MoveToEx(dc, std::lround(ax), std::lround(ay), nullptr);
  LineTo(dc, (kopf[0].x + kopf[1].x) / 2, (kopf[0].y + kopf[1].y) / 2);
  SelectObject(dc, alterStift);
  SelectObject(dc, alterPinsel);
  DeleteObject(stift);
  DeleteObject(pinsel);
}
