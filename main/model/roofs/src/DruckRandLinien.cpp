#include "DruckRandLinien.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Planbereich.h"
#include "Programmzustand.h"

namespace druckrandlinien_intern {

bool StandarddruckerRaender(tDruckerRaender& r) {
  r = {};
  char name[512] = {};
  DWORD laenge = sizeof name;
  if (!GetDefaultPrinterA(name, &laenge) || !*name) return false;
  HDC dc = CreateDCA(nullptr, name, nullptr, nullptr);
  if (!dc) return false;
  const float dpiX = static_cast<float>(GetDeviceCaps(dc, LOGPIXELSX)), dpiY = static_cast<float>(GetDeviceCaps(dc, LOGPIXELSY));
  const int offX = GetDeviceCaps(dc, PHYSICALOFFSETX), offY = GetDeviceCaps(dc, PHYSICALOFFSETY);
  const int breite = GetDeviceCaps(dc, PHYSICALWIDTH), hoehe = GetDeviceCaps(dc, PHYSICALHEIGHT);
  const int druckX = GetDeviceCaps(dc, HORZRES), druckY = GetDeviceCaps(dc, VERTRES);
  DeleteDC(dc);
  if (dpiX <= 0 || dpiY <= 0) return false;
  auto cm = [](int pixel, float dpi) { return std::max(0, pixel) / dpi * 2.54f; };
  r.Links = cm(offX, dpiX);
  r.Oben = cm(offY, dpiY);
  r.Rechts = cm(breite - druckX - offX, dpiX);
  r.Unten = cm(hoehe - druckY - offY, dpiY);
  return true;
}

tDruckerRaenderQuelle g_quelle = &StandarddruckerRaender;
tDruckerRaender g_raender;

// The two points of border i (left, right, bottom, top) for the plan area and the margins.
void Punkte(int32_t i, const tBereichF& b, const tDruckerRaender& r, tV2& p1, tV2& p2) {
  switch (i) {
    case 0: p1 = {b.x + r.Links, -1}, p2 = {b.x + r.Links, 1}; break;
    case 1: p1 = {b.x + b.breite - r.Rechts, -1}, p2 = {b.x + b.breite - r.Rechts, 1}; break;
    case 2: p1 = {-1, b.y + r.Unten}, p2 = {1, b.y + r.Unten}; break;
    default: p1 = {-1, b.y + b.hoehe - r.Oben}, p2 = {1, b.y + b.hoehe - r.Oben}; break;
  }
}

void RaenderLesen() {
  if (!g_quelle || !g_quelle(g_raender)) g_raender = {};
}

}  // namespace druckrandlinien_intern

namespace dri = druckrandlinien_intern;

bool DruckerRaender(tDruckerRaender& r) {
  r = {};
  return dri::g_quelle && dri::g_quelle(r);
}

tDruckerRaenderQuelle DruckerRaenderQuelleSetzen(tDruckerRaenderQuelle quelle) {
  return std::exchange(dri::g_quelle, quelle ? quelle : &dri::StandarddruckerRaender);
}

tkvDruckRandLinie::tkvDruckRandLinie(tkvAlleHilfslinien* sammlung, const tV2& p2, const tV2& p1)
    : tkvHilfslinie(sammlung, nullptr, derHilfslinienStift(), false, p2, p1) {
  derStift.Strichlierung = PS_DASHDOTDOT;
}

tkvAlleHilfslinien& dieDruckRandLinien() {
  static tkvAlleHilfslinien linien;
  return linien;
}

void DruckRandLinienErzeugen() {
  dri::RaenderLesen();
  tBereichF b;
  HolePlanbereich(b);
  tkvAlleHilfslinien& l = dieDruckRandLinien();
  for (int32_t i = 0; i < 4; ++i) {
    tV2 p1, p2;
    dri::Punkte(i, b, dri::g_raender, p1, p2);
    l.Insert(new tkvDruckRandLinie(&l, p2, p1));
  }
}

void DruckRandLinienAusrichten() {
  tBereichF b;
  HolePlanbereich(b);
  tkvAlleHilfslinien& l = dieDruckRandLinien();
  for (int32_t i = 0; i < std::min(4, l.Count); ++i)
    if (tkvHilfslinie* linie = l.Linie(i)) dri::Punkte(i, b, dri::g_raender, linie->P1, linie->P2);
}

void DruckRandLinienSetzen() {
  dri::RaenderLesen();
  DruckRandLinienAusrichten();
}

void DruckRandLinieZeichnen(tkvHilfslinie* linie, HDC dc, const tWeltAbbildung& a, const RECT& schirm, bool layout) {
  if (!linie || !dc || !layout || !(OptionsSchalter & kOptionDruckrand)) return;
  tV2 ecke1, ecke2;
  a.BildZuWelt(schirm.left, schirm.top, ecke1);
  a.BildZuWelt(schirm.right, schirm.bottom, ecke2);
  const tV2 mi{std::min(ecke1.x, ecke2.x), std::min(ecke1.y, ecke2.y)};
  const tV2 ma{std::max(ecke1.x, ecke2.x), std::max(ecke1.y, ecke2.y)};
  // Black whatever the line's own pen says: the border is no helper line.
  const tHilfslinienStift eigener = linie->derStift;
  linie->derStift = {PS_DASHDOTDOT, 0};
  const int rop = SetROP2(dc, R2_COPYPEN);
  linie->Zeichnen(dc, a, mi, ma, false);
  SetROP2(dc, rop);
  linie->derStift = eigener;
}
