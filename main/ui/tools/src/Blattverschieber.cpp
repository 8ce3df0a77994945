#include "Blattverschieber.h"

#include <algorithm>
#include <cmath>

#include "KonstMBManager.h"
#include "Planbereich.h"

bool PlanImLayoutmodus = false;

namespace blattverschieber_intern {

tSchriftfeldEcken g_schriftfeld = nullptr;

int32_t Runden(double v) {
  const double r = std::floor(v + 0.5);
  return static_cast<int32_t>(std::clamp(r, -33554431.0, 33554431.0));
}

// The band of one axis around the sheet's edges at origin p and size e, widened (k = 1) or
// narrowed (k = -1) by 5 pixels.
bool ImBand(int32_t a, float o, float s, float p, float e, int k) {
  const int32_t g = Runden(o + static_cast<double>(s) * (p + e)), r = Runden(o + static_cast<double>(s) * p);
  return a >= std::min(g, r) - 5 * k && a <= std::max(g, r) + 5 * k;
}

RECT Bildschirmrechteck(const tPlanAbbildung& a, float x0, float y0, float x1, float y1) {
  return {Runden(a.ox + static_cast<double>(a.sx) * x0), Runden(a.oy + static_cast<double>(a.sy) * y1),
          Runden(a.ox + static_cast<double>(a.sx) * x1), Runden(a.oy + static_cast<double>(a.sy) * y0)};
}

void Rahmen(HDC dc, const RECT& r) {
  const POINT q[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  Polyline(dc, q, 5);
}

}  // namespace blattverschieber_intern

namespace bvi = blattverschieber_intern;

void SchriftfeldEckenSetzen(tSchriftfeldEcken quelle) { bvi::g_schriftfeld = quelle; }

bool AmBlattrand(POINT p, const tPlanAbbildung& a) {
  if (!PlanImLayoutmodus) return false;
  tBereichF b;
  HolePlanbereich(b);
  const bool aussen = bvi::ImBand(p.x, a.ox, a.sx, b.x, b.breite, 1) && bvi::ImBand(p.y, a.oy, a.sy, b.y, b.hoehe, 1);
  const bool innen = bvi::ImBand(p.x, a.ox, a.sx, b.x, b.breite, -1) && bvi::ImBand(p.y, a.oy, a.sy, b.y, b.hoehe, -1);
  return aussen && !innen;
}

bool BlattrandCursor(HWND fenster, const tPlanAbbildung& a) {
  POINT p;
  if (!GetCursorPos(&p) || !ScreenToClient(fenster, &p)) return true;
  if (!AmBlattrand(p, a)) return true;
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));   // size-all
  return false;
}

tovBlattverschieber::tovBlattverschieber(tkvKonstMBManager* manager, POINT druckpunkt)
    : tkvVerschieber(manager, druckpunkt, 0) {
  const tPlanAbbildung a = manager->Abbildung();
  tBereichF b;
  HolePlanbereich(b);
  Blattrechteck = bvi::Bildschirmrechteck(a, b.x, b.y, b.x + b.breite, b.y + b.hoehe);
  BlattJetzt = Blattrechteck;
  tV2 ecken[4];
  if (bvi::g_schriftfeld && bvi::g_schriftfeld(ecken)) {
    float x0 = ecken[0].x, x1 = x0, y0 = ecken[0].y, y1 = y0;
    for (const tV2& e : ecken) x0 = std::min(x0, e.x), x1 = std::max(x1, e.x), y0 = std::min(y0, e.y), y1 = std::max(y1, e.y);
    Titelrechteck = bvi::Bildschirmrechteck(a, x0, y0, x1, y1);
  }
  TitelJetzt = Titelrechteck;
  manager->NachZiehenAllesNeu = false;
  if (HWND w = static_cast<HWND>(manager->hWindow())) InvalidateRect(w, nullptr, FALSE);
}

tovBlattverschieber::~tovBlattverschieber() {
  if (derKonstManager) derKonstManager->NachZiehenAllesNeu = true;
}

bool tovBlattverschieber::ElementBewegen(bool) { return true; }

bool tovBlattverschieber::VonDKnachWKmitFang(POINT p, tV2& welt) {
  tV3 w{};
  derKonstManager->Maus2DNach3D(p, w);
  welt = {w.x, w.y};
  return true;
}

void tovBlattverschieber::ElementTransformieren() {
  const tPlanAbbildung a = derKonstManager->Abbildung();
  const int32_t dx = bvi::Runden((derAktuellePunkt.x - derStartpunkt.x) * static_cast<double>(a.sx));
  const int32_t dy = bvi::Runden((derAktuellePunkt.y - derStartpunkt.y) * static_cast<double>(a.sy));
  BlattJetzt = Blattrechteck;
  OffsetRect(&BlattJetzt, dx, dy);
  TitelJetzt = Titelrechteck;
  OffsetRect(&TitelJetzt, dx, dy);
}

void tovBlattverschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc) return;
  HPEN stift = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ alt = SelectObject(dc, stift);
  bvi::Rahmen(dc, BlattJetzt);
  RECT breiter = BlattJetzt;
  InflateRect(&breiter, 1, 1);
  bvi::Rahmen(dc, breiter);
  bvi::Rahmen(dc, TitelJetzt);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

void tovBlattverschieber::FINISH() {
  PlanbereichUndoEintragen();
  PlanbereichVerschieben(derAktuellePunkt.x - derStartpunkt.x, derAktuellePunkt.y - derStartpunkt.y);
  if (HWND w = static_cast<HWND>(derKonstManager->hWindow())) InvalidateRect(w, nullptr, FALSE);
  tkvVerschieber::FINISH();
}
