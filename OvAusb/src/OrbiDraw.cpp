// The dash-style line exports: a GDI+ surface on the caller's device context, a pen description,
// and the geometry handed to the line drawer.
#include <windows.h>

#include <gdiplus.h>

#include "LineDrawerEx.h"
#include "OvAusb.h"
#include "OvUtilGfx.h"

namespace orbidraw_impl {

// Alpha in bits 0 to 7, red, green, blue above it: the GDI+ colour with alpha on top.
uint32_t Farbe(uint32_t c) {
    const uint32_t a = c & 0xFF, r = (c >> 8) & 0xFF, g = (c >> 16) & 0xFF, b = (c >> 24) & 0xFF;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

int Linien(const float* punkte, int32_t anzahl, HDC dc, float sx, float sy, float ox, float oy,
           float faktor, int32_t stil, float breite, uint32_t farbe) {
    if (!punkte || anzahl < 2 || !dc || stil < 0 || stil >= ovausb::kDashStyles) return 0;
    gdiPlusInit();
    Gdiplus::Graphics g(dc);
    g.SetPageUnit(Gdiplus::UnitPixel);
    // Points are scaled first, then moved.
    g.TranslateTransform(ox, oy);
    g.ScaleTransform(sx, sy);
    ovausb::DashLineStyle s;
    s.colour = Farbe(farbe);
    s.style = stil;
    s.width = breite;
    ovausb::CLineDrawerEx drawer;
    drawer.DrawPolyline(g, s, faktor, punkte, anzahl);
    return 1;
}

}  // namespace orbidraw_impl

OVAUSB_API int OrbiDrawLines(const float* punkte, int32_t anzahl, HDC dc, float sx, float sy,
                             float ox, float oy, int32_t stil, float breite, uint32_t farbe) {
    return orbidraw_impl::Linien(punkte, anzahl, dc, sx, sy, ox, oy, 100, stil, breite, farbe);
}

OVAUSB_API int OrbiDrawOneLine(const float* p0, const float* p1, HDC dc, float sx, float sy,
                               float ox, float oy, int32_t stil, float breite, uint32_t farbe) {
    if (!p0 || !p1) return 0;
    const float pts[4] = {p0[0], p0[1], p1[0], p1[1]};
    return orbidraw_impl::Linien(pts, 2, dc, sx, sy, ox, oy, 100, stil, breite, farbe);
}

OVAUSB_API int OrbiDrawOneLineEx(const float* p0, const float* p1, HDC dc, float sx, float sy,
                                 float ox, float oy, float faktor, int32_t stil, float breite,
                                 uint32_t farbe) {
    if (!p0 || !p1 || faktor == 0) return 0;
    const float pts[4] = {p0[0], p0[1], p1[0], p1[1]};
    return orbidraw_impl::Linien(pts, 2, dc, sx, sy, ox, oy, faktor, stil, breite, farbe);
}

OVAUSB_API int OrbiDrawLineInRect(HDC dc, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, int32_t stil, int32_t zustand, uint32_t farbe) {
    if (stil == -1 || !dc) return 0;
    gdiPlusInit();
    ovausb::CLineDrawerEx drawer;
    drawer.DrawSampleInRect(dc, left, top, right, bottom, stil, zustand,
                            orbidraw_impl::Farbe(farbe));
    return 1;
}

OVAUSB_API int OrbiGetDashStyleCnt(int32_t* anzahl) {
    if (!anzahl) return 0;
    *anzahl = ovausb::kDashStyles;
    return 1;
}
