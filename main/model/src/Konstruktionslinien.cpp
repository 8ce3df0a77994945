#include "Konstruktionslinien.h"

#include "Basispolygon.h"
#include "Windowshilfen.h"

namespace konstruktionslinien_intern {

tLinienDienste Binden() {
    tLinienDienste d;
    HMODULE conn = ProgrammordnerBibliothek("ovConn.dll"), ausb = ProgrammordnerBibliothek("OvAusb.dll");
    HMODULE hatch = ProgrammordnerBibliothek("OvHatch.dll");
    d.KonstDrawOneLine = Einsprung<decltype(d.KonstDrawOneLine)>(conn, "kvConKonstDrawOneLine");
    d.KonstExportOneLine = Einsprung<decltype(d.KonstExportOneLine)>(conn, "kvConKonstExportOneLine");
    d.OrbiDrawOneLine = Einsprung<decltype(d.OrbiDrawOneLine)>(ausb, "OrbiDrawOneLine");
    d.OvHatchHandleFromHatchID = Einsprung<decltype(d.OvHatchHandleFromHatchID)>(hatch, "OvHatchHandleFromHatchID");
    d.OvHatchFillPolygon = Einsprung<decltype(d.OvHatchFillPolygon)>(hatch, "OvHatchFillPolygon");
    d.OvHatchHatchIDFromHatchStyle =
        Einsprung<decltype(d.OvHatchHatchIDFromHatchStyle)>(hatch, "OvHatchHatchIDFromHatchStyle");
    d.OvHatchHatchStyleFromHatchID =
        Einsprung<decltype(d.OvHatchHatchStyleFromHatchID)>(hatch, "OvHatchHatchStyleFromHatchID");
    d.OvHatchGetPolygonFillLines = Einsprung<decltype(d.OvHatchGetPolygonFillLines)>(hatch, "OvHatchGetPolygonFillLines");
    d.OvHatchFreeData = Einsprung<decltype(d.OvHatchFreeData)>(hatch, "OvHatchFreeData");
    return d;
}

}  // namespace konstruktionslinien_intern

tLinienDienste& LinienDienste() {
    static tLinienDienste dienste = konstruktionslinien_intern::Binden();
    return dienste;
}

bool KonstLinieZeichnen(const tV2& a, const tV2& b, int32_t linientyp, float breite, COLORREF farbe, HDC dc,
                        const tWeltAbbildung& m) {
    const tLinienDienste& d = LinienDienste();
    if (!d.KonstDrawOneLine) return false;
    tKonstLinie k;
    k.x1 = a.x * m.sx + m.dx;
    k.y1 = a.y * m.sy + m.dy;
    k.x2 = b.x * m.sx + m.dx;
    k.y2 = b.y * m.sy + m.dy;
    k.Linientyp = linientyp;
    k.Breite = breite;
    k.dc = dc;
    k.Abbildung = &m;
    k.Farbe = farbe;
    k.Hintergrund = RGB(255, 255, 255);
    return d.KonstDrawOneLine(&k) != 0;
}

bool SchraffurLegen(const uint8_t (&id)[16], const tV2* punkte, int32_t anzahl, HDC dc, const tWeltAbbildung& m,
                    float winkel, COLORREF farbe) {
    const tLinienDienste& d = LinienDienste();
    void* handle = nullptr;
    if (!d.OvHatchHandleFromHatchID || !d.OvHatchFillPolygon || d.OvHatchHandleFromHatchID(id, &handle) != 0 ||
        !handle)
        return false;
    tSchraffurFuellung f;
    f.dc = dc;
    f.sx = m.sx;
    f.sy = m.sy;
    f.dx = m.dx;
    f.dy = m.dy;
    f.Winkel = winkel;
    f.Massstab = 100;
    f.Farbe = farbe;
    return d.OvHatchFillPolygon(handle, punkte, anzahl, &f) == 0;
}
