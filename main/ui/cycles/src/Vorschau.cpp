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
