// Cut lines in the plan: the line in the section's style with an arrow at each end, the region a
// selected section sees, and the same geometry for the 2D export.
#include <algorithm>
#include <cmath>

#include "ExtDC.h"
#include "GeclipptZeichnen.h"
#include "Konstruktionslinien.h"
#include "Planzeichnen.h"
#include "Schnitt.h"
#include "Windowshilfen.h"

namespace schnittlinie_intern {

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }

COLORREF StilFarbe(const tLinienstil& s) {
    auto kanal = [](float f) { return static_cast<BYTE>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return RGB(kanal(s.Farbe[0]), kanal(s.Farbe[1]), kanal(s.Farbe[2]));
}

// The selection colour when marked; else the style's colour, pale for built-in kinds when asked
// (dash styles are never drawn pale).
COLORREF Linienfarbe(const tLinienstil& s, bool markiert, bool blass) {
    if (markiert) return PlanMarkierungsfarbe(false);
    const COLORREF c = StilFarbe(s);
    return blass && s.Art < EingebauteLinientypen ? AufgehellteFarbe(c) : c;
}

void Strecke(HDC dc, const tWeltAbbildung& m, const tV2& p, const tV2& q, const tLinienstil& s, COLORREF farbe) {
    if (s.Art < EingebauteLinientypen) {
        KonstLinieZeichnen(p, q, s.Art, s.Breite, farbe, dc, m);
        return;
    }
    const tLinienDienste& d = LinienDienste();
    // The element library takes the colour with full alpha in the lowest byte, then red, green, blue.
    const COLORREF argb = 0xFFu | (static_cast<COLORREF>(GetRValue(farbe)) << 8) |
                          (static_cast<COLORREF>(GetGValue(farbe)) << 16) |
                          (static_cast<COLORREF>(GetBValue(farbe)) << 24);
    if (d.OrbiDrawOneLine) d.OrbiDrawOneLine(&p, &q, dc, m.sx, m.sy, m.dx, m.dy, s.Art - EingebauteLinientypen, s.Breite * 0.1f, argb);
}

void PfeilZeichnen(HDC dc, const tWeltAbbildung& m, const tV2& punkt, const tV2& richtung, const tV2& normale, int32_t seite) {
    const std::array<tV2, 3> q = Schnittpfeil(punkt, richtung, normale);
    const int32_t folge[3] = {0, seite == 1 ? 2 : 1, seite == 1 ? 1 : 2};
    POINT p[3];
    for (int32_t i = 0; i < 3; ++i) {
        int32_t x = 0, y = 0;
        m.WeltZuBild(q[folge[i]], x, y);
        p[i] = {x, y};
    }
    PolygonGeclippt(dc, p, 3);
}

}  // namespace schnittlinie_intern

namespace sli = schnittlinie_intern;

std::array<tV2, 3> Schnittpfeil(const tV2& punkt, const tV2& richtung, const tV2& normale) {
    const float m = MassPlotfaktor();
    const float a1 = kSchnittpfeilLaenge * m, a2 = kSchnittpfeilHoehe * m, a3 = kSchnittpfeilAbstand * m;
    const tV2 q1 = sli::Plus(punkt, sli::Mal(normale, a3));
    return {q1, sli::Plus(q1, sli::Mal(richtung, a1)),
            sli::Plus(sli::Plus(punkt, sli::Mal(richtung, a1 / 2)), sli::Mal(normale, a3 + a2))};
}

void SchnittlinieZeichnen(HDC dc, const tWeltAbbildung& m, bool markiert, bool blass, const tV2& anfang, const tV2& ende,
                          int32_t seite, const std::vector<tV2>& knickpunkte, const tLinienstil& stil) {
    if (!dc) return;
    const COLORREF farbe = sli::Linienfarbe(stil, markiert, blass);
    std::vector<tV2> l{anfang};
    l.insert(l.end(), knickpunkte.begin(), knickpunkte.end());
    if (knickpunkte.empty()) l.push_back(ende);
    for (size_t i = 0; i + 1 < l.size(); ++i) sli::Strecke(dc, m, l[i], l[i + 1], stil, farbe);

    HPEN stift = nullptr;
    HBRUSH pinsel = nullptr;
    const int gespeichert = ::SaveDC(dc);
    if (markiert) {
        stift = ::CreatePen(PS_SOLID, 0, farbe);
        pinsel = ::CreateSolidBrush(farbe);
        ::SelectObject(dc, stift);
        ::SelectObject(dc, pinsel);
    } else if (blass) {
        ::SelectObject(dc, ::GetStockObject(LTGRAY_BRUSH));
        stift = ::CreatePen(PS_SOLID, 1, RGB(0xC0, 0xC0, 0xC0));
        ::SelectObject(dc, stift);
    } else {
        ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
        ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    }
    tV2 d{l[1].x - l[0].x, l[1].y - l[0].y};
    V2Normieren(d);
    const tV2 n = seite == 1 ? tV2{-d.y, d.x} : tV2{d.y, -d.x};
    sli::PfeilZeichnen(dc, m, anfang, d, n, seite);
    sli::PfeilZeichnen(dc, m, ende, {-d.x, -d.y}, n, seite);
    ::RestoreDC(dc, gespeichert);
    if (stift) ::DeleteObject(stift);
    if (pinsel) ::DeleteObject(pinsel);
}

void SchnittbereichZeichnen(HDC dc, const tWeltAbbildung& m, bool markiert, bool blass, const tV2& p1, const tV2& p2,
                            const tV2& p3, const tV2& p4, const tLinienstil& stil) {
    if (!dc) return;
    const COLORREF farbe = sli::Linienfarbe(stil, markiert, blass);
    sli::Strecke(dc, m, p1, p2, stil, farbe);
    sli::Strecke(dc, m, p2, p3, stil, farbe);
    sli::Strecke(dc, m, p3, p4, stil, farbe);
}

void tovpSchnitt::LinieInDCMalen(HDC dc, const tWeltAbbildung& m, bool markiert, bool blass) {
    if (!dc || wirdVerschoben) return;
    const bool titelGewaehlt = (derAnfangsTitel && derAnfangsTitel->istSelektiert()) ||
                               (derEndTitel && derEndTitel->istSelektiert());
    const bool sel = markiert && (istSelektiert() || titelGewaehlt);
    const tSchnittEinstellungen& e = dieEinstellungen;
    const std::vector<tV2> knicke = istEinfach ? std::vector<tV2>{} : dieKnickpunkte;
    SchnittlinieZeichnen(dc, m, sel, blass, e.derAnfang, LetzterPunkt(), 1, knicke, e.derSchnittlinienstil);
    if (sel && !titelGewaehlt) {
        const tV2 vorn = istEinfach ? sli::Plus(e.derAnfang, sli::Mal(dieSchnittNormale, e.dieTiefe)) : dieTiefenLinie[0];
        const tV2 hinten = istEinfach ? sli::Plus(e.dasEnde, sli::Mal(dieSchnittNormale, e.dieTiefe)) : dieTiefenLinie[1];
        SchnittbereichZeichnen(dc, m, sel, blass, e.derAnfang, vorn, hinten, LetzterPunkt(), e.derSchnittlinienstil);
    }
    if (derAnfangsTitel && e.LinkeBezeichnungZeigen) derAnfangsTitel->MaleMitAbbildung(dc, m, blass, false);
    if (derEndTitel && e.RechteBezeichnungZeigen) derEndTitel->MaleMitAbbildung(dc, m, blass, false);
}

void tovpSchnitt::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const tWeltAbbildung m = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    // The selection shows on the screen, not in pictures and metafiles.
    LinieInDCMalen(dc->DC(), m, (modus & kPlanMalenDatei) == 0, (modus & kPlanMalenBlass) != 0);
}

bool tovpSchnitt::Exportiere2DEX(tExport2D* ziel) {
    if (!ziel) return true;
    // The export draws cut lines black, pen 2, style 3, whatever the section's own style.
    const float schwarz[3] = {0, 0, 0};
    ziel->ExpFarbeStiftStil(schwarz, 2, 3);
    const std::vector<tV2> l = Linienpunkte();
    for (size_t i = 0; i + 1 < l.size(); ++i) ziel->ExpLinie2D(l[i], l[i + 1]);
    tV2 d{l[1].x - l[0].x, l[1].y - l[0].y};
    V2Normieren(d);
    const tV2 n{-d.y, d.x};
    for (const auto& [p, r] : {std::pair{l.front(), d}, std::pair{l.back(), tV2{-d.x, -d.y}}}) {
        const std::array<tV2, 3> q = Schnittpfeil(p, r, n);
        const tV2 dreieck[3] = {q[0], q[2], q[1]};
        ziel->ExpPolygon2D(dreieck, 2, true);
    }
    if (derAnfangsTitel && dieEinstellungen.LinkeBezeichnungZeigen) derAnfangsTitel->Exportiere2DEX(ziel);
    if (derEndTitel && dieEinstellungen.RechteBezeichnungZeigen) derEndTitel->Exportiere2DEX(ziel);
    return true;
}
