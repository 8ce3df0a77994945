// The drawing-context wrapper and the 3D export defaults.
#include "ExtDC.h"

#include "Textkopie.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

int Limited(double v) {
  constexpr double kLimit = 33554431.0;
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<int>(std::lround(v));
}

}  // namespace

tExtDC* tExtDC::AusDC(HDC dc, bool besitzt) {
  if (!dc) return nullptr;
  return new (std::nothrow) tExtDCImpl(dc, besitzt);
}

tExtDC* tExtDC::GetDC(HWND fenster) {
  HDC dc = ::GetDC(fenster);
  if (!dc) return nullptr;
  auto* w = new (std::nothrow) tExtWndDC(fenster, dc);
  if (!w) ::ReleaseDC(fenster, dc);
  return w;
}

tExtDCImpl::~tExtDCImpl() {
  if (besitzt_ && dc_) DeleteDC(dc_);
}

tExtWndDC::~tExtWndDC() {
  if (dc_) ::ReleaseDC(fenster_, dc_);
  dc_ = nullptr;
}

void WinViewAusdehnung(float f, int& fenster, int& viewport) {
  if (f >= 1) {
    viewport = 20000;
    fenster = Limited(20000.0 / f);
  } else {
    fenster = 20000;
    viewport = Limited(20000.0 * f);
  }
}

int tExtDCImpl::SetWinViewExtEx(SIZE* altFenster, SIZE* altViewport, float sx, float sy) {
  int old = ::SetMapMode(dc_, MM_ANISOTROPIC);
  int wx, vx, wy, vy;
  WinViewAusdehnung(sx, wx, vx);
  WinViewAusdehnung(sy, wy, vy);
  ::SetWindowExtEx(dc_, wx, wy, altFenster);
  ::SetViewportExtEx(dc_, vx, vy, altViewport);
  return old;
}

void Zv3ExportVorgabenSetzen(tZv3ExportVorgaben& v, const char* name) {
  v = tZv3ExportVorgaben{};
  int grey = static_cast<int>(std::lround(0.5882353 * 255));
  v.Farbe = RGB(grey, grey, grey);
  v.Feld4 = 85;
  v.Winkel1 = 30;
  v.Winkel2 = 225;
  v.Faktor = 1.0f;
  v.Name = StrNeu(name);
  v.Feld13 = 85;
  v.Feld14 = 64;
  v.Feld15 = 64;
  v.Feld17 = 85;
  for (int32_t& f : v.Feld18bis21) f = 1;
}

void Zv3ExportVorgabenFreigeben(tZv3ExportVorgaben& v) {
  delete[] v.Name;
  delete[] v.Text16;
  v.Name = v.Text16 = nullptr;
}
