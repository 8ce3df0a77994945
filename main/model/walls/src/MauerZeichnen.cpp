// The wall in the plan: its body polygons between the openings, hatched in the wall type's
// pattern and colour, the lines of its face segments on top, and its openings drawn by the
// openings' own library. The segments draw their face lines, thin or (architect-style) in a
// pen whose width follows the zoom.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "ExtDC.h"
#include "GeclipptZeichnen.h"
#include "Polygonhilfen.h"
#include "Programmzustand.h"
#include "Raum.h"
#include "Segment.h"
#include "Speicherabbild.h"
#include "Strecken.h"
#include "Mauerliste.h"
#include "Urmauer.h"
#include "VirtuelleWaende.h"
#include "Wand.h"
#include "Windowshilfen.h"
#include "Zahlen.h"

namespace mauerzeichnen_intern {

// Body points closer than this to the last one are not appended.
constexpr float kDoppelterPunkt = 0.0001f;
// Points on the line through their neighbours within this distance are dropped.
constexpr float kGeradeToleranz = 0.001f;
// Openings whose axis intervals lie closer than this are one cut of the body.
constexpr float kNahtToleranz = 0.001f;

COLORREF FarbeAus(const float f[3]) {
    auto kanal = [](float v) { return static_cast<BYTE>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    return RGB(kanal(f[0]), kanal(f[1]), kanal(f[2]));
}

COLORREF Blass(COLORREF c, bool blass) { return blass ? AufgehellteFarbe(c) : c; }

POINT Bildpunkt(const tWeltAbbildung& a, const tV2& p) {
    int32_t x = 0, y = 0;
    a.WeltZuBild(p, x, y);
    return POINT{x, y};
}

void Linie(HDC dc, const tWeltAbbildung& a, const tV2& p, const tV2& q) {
    const POINT linie[2] = {Bildpunkt(a, p), Bildpunkt(a, q)};
    PolylineGeclippt(dc, linie, 2);
}

// The step of the zoom (0 .. 3) that chooses pen widths: scale x 0.05 below 1, 5, 10, above.
int32_t ZoomStufe(const tWeltAbbildung& a) {
    const float z = a.sx * 0.05f;
    return z < 1 ? 0 : z < 5 ? 1 : z < 10 ? 2 : 3;
}

void AnhaengenOhneDoppel(std::vector<tV2>& p, const tV2& q) {
    if (!p.empty() && V2Abstand(p.back(), q) < kDoppelterPunkt) return;
    p.push_back(q);
}

// One outline corner: its point, or where the faces stop and begin there.
void EckeAnhaengen(const tkvUrmauer& m, int32_t i, std::vector<tV2>& p) {
    if (m.dieEckzustaende[i].Flags != 0) {
        AnhaengenOhneDoppel(p, PunktVon(m.dieEcken[i]));
    } else {
        AnhaengenOhneDoppel(p, m.dieEckzustaende[i].Punkt1);
        AnhaengenOhneDoppel(p, m.dieEckzustaende[i].Punkt2);
    }
}

// Drops points on the line through their neighbours (the ring closes over the end).
void Begradigen(std::vector<tV2>& p) {
    bool weiter = true;
    while (weiter && p.size() > 2) {
        weiter = false;
        for (size_t i = 0; i < p.size() && p.size() > 2; ++i) {
            const tV2& a = p[(i + p.size() - 1) % p.size()];
            const tV2& c = p[(i + 1) % p.size()];
            float d = 0;
            const bool nahe = V2Abstand(a, c) <= 0 ? V2Abstand(a, p[i]) < kGeradeToleranz
                                                   : (V2AbstandZurStrecke(p[i], a, c, d, 0) && d < kGeradeToleranz);
            if (nahe) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                weiter = true;
                break;
            }
        }
    }
}

// Keeps a simplified counter-clockwise polygon of at least three points.
void Abschliessen(std::vector<tV2>& p, tPolySammlung& ziel) {
    Begradigen(p);
    if (p.size() > 2 && V2PolygonLinksrum(p.data(), static_cast<int32_t>(p.size()) - 1))
        if (void* block = tPolySammlung::PolygonBlock(p.data(), static_cast<int32_t>(p.size())))
            ziel.AtInsert(ziel.Count, block);
    p.clear();
}

// The point on face 0 (rechts) or face 2 at an axis position.
tV2 Seitenpunkt(const tkvUrmauer& m, float lambda, bool rechts) {
    const tV2 a = m.derAnfangspunkt, e = m.derEndpunkt;
    const float l = m.dieLaenge > 0 ? m.dieLaenge : 1;
    const tV2 d{(e.x - a.x) / l, (e.y - a.y) / l};
    const float h = (rechts ? 0.5f : -0.5f) * m.DieDicke();
    return {a.x + d.x * lambda + d.y * h, a.y + d.y * lambda - d.x * h};
}

void SammlungMalen(tPolySammlung& s, tExtDC* dc, const tWeltAbbildung& a) {
    s.MaleInDC(dc->DC(), tPolySammlung::tAbbildung{a.sx, a.sy, a.dx, a.dy}, 0);
}

// A pen of the plan given by the program (nil: not installed) or one made for the moment.
struct tLeihStift {
    HPEN Stift = nullptr;
    bool Eigen = false;
    tLeihStift(void* geliehen, COLORREF ersatzfarbe, int breite) {
        Stift = static_cast<HPEN>(geliehen);
        if (!Stift) {
            Stift = ::CreatePen(PS_SOLID, breite, ersatzfarbe);
            Eigen = true;
        }
    }
    ~tLeihStift() {
        if (Eigen) ::DeleteObject(Stift);
    }
    tLeihStift(const tLeihStift&) = delete;
    tLeihStift& operator=(const tLeihStift&) = delete;
};

}  // namespace mauerzeichnen_intern

// ---- body polygons ------------------------------------------------------------------------------

void tkvUrmauer::OeffnungsIntervalle(std::vector<std::pair<float, float>>& intervalle) const {
    intervalle.clear();
    // Face 0 runs with the axis, face 2 against it; an opening shows on both.
    for (int32_t seite : {0, 2}) {
        const tkvWand* w = dieWandseiten[seite];
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) {
            const tkvSegment* s = w->Segment(i);
            const float basis = Achsenposition(s->gp(0));
            for (const tSegmentOeffnung& o : s->dieFTWLs__.dieOeffnungen) {
                if (seite == 0) intervalle.emplace_back(basis + o.Von, basis + o.Bis);
                else intervalle.emplace_back(basis - o.Bis, basis - o.Von);
            }
        }
    }
    std::sort(intervalle.begin(), intervalle.end());
    size_t n = 0;
    for (const auto& iv : intervalle) {
        const std::pair<float, float> k{std::clamp(iv.first, 0.0f, dieLaenge), std::clamp(iv.second, 0.0f, dieLaenge)};
        if (n > 0 && k.first <= intervalle[n - 1].second + mauerzeichnen_intern::kNahtToleranz)
            intervalle[n - 1].second = std::max(intervalle[n - 1].second, k.second);
        else
            intervalle[n++] = k;
    }
    intervalle.resize(n);
}

bool tkvUrmauer::agz() { return (Architektenoptionen3 & 1u) != 0; }

void tkvUrmauer::InPolygoneZerlegen(bool) {
    using namespace mauerzeichnen_intern;
    if (PolygoneGesperrt) return;
    diePolygone.FreeAll();
    diePolygoneEX.FreeAll();
    dieGeschnittenenOeffnungen.clear();
    if (!(Zustandsbits & MauerVerschnitten)) return;
    std::vector<std::pair<float, float>>& oeffnungen = dieGeschnittenenOeffnungen;
    OeffnungsIntervalle(oeffnungen);
    std::vector<tV2> p;
    p.reserve(16);
    EckeAnhaengen(*this, 3, p);
    EckeAnhaengen(*this, 0, p);
    // Every opening ends the body piece before it and starts the one after it.
    for (const auto& [von, bis] : oeffnungen) {
        AnhaengenOhneDoppel(p, Seitenpunkt(*this, von, true));
        AnhaengenOhneDoppel(p, Seitenpunkt(*this, von, false));
        Abschliessen(p, diePolygone);
        AnhaengenOhneDoppel(p, Seitenpunkt(*this, bis, false));
        AnhaengenOhneDoppel(p, Seitenpunkt(*this, bis, true));
    }
    EckeAnhaengen(*this, 1, p);
    EckeAnhaengen(*this, 2, p);
    Abschliessen(p, diePolygone);
    // A single opening that takes the whole body still shows the wall's outline.
    if (oeffnungen.size() == 1 && diePolygone.Count == 0) {
        for (int32_t i : {3, 0, 1, 2}) EckeAnhaengen(*this, i, p);
        Abschliessen(p, diePolygoneEX);
    }
    for (tkvWand* w : dieWandseiten)
        if (w) w->dieSegmenteUnterteilen();
}

void tkvWand::dieSegmenteUnterteilen() {
    if (dieSeite & 1) return;
    for (int32_t i = 0; i < nAktiveSegmente(); ++i) Segment(i)->weiterUnterteilen();
}

// ---- marking --------------------------------------------------------------------------------------

uint32_t tkvUrmauer::Selektionsfarbe() const { return GemeinsameMarkierungsfarbe(istBlau ? 1 : 0); }

bool tkvUrmauer::FuerMalenSelektiert() { return tkvSelektierbares::FuerMalenSelektiert() || istBlau; }

void tkvUrmauer::BlauMachen(bool an) {
    const bool alt = istBlau;
    if (an && !PNVSeiteA && !PNVSeiteB) PNVSeiteA = PNVSeiteB = true;
    istBlau = an && (PNVSeiteA != PNVSeiteB);
    if (istBlau != alt) SelbstInvalidieren();
}

void tkvUrmauer::PNVZaehlenInit() { PNVEingetragen = PNVSeiteA = PNVSeiteB = false; }

// ---- drawing ---------------------------------------------------------------------------------------

void tkvUrmauer::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleInDCVoll(dc, nullptr, false, true, modus != 0, 0, a);
}

void tkvUrmauer::MaleInDCVoll(tExtDC* dc, tkvEinGeschoss* kontext, bool blass, bool gefuellt, bool hervorheben,
                              int32_t extra, const tWeltAbbildung& abbildung) {
    const bool fremd = kontext && kontext != dasGeschoss();
    MaleMitOderOhneFenster(dc, abbildung, blass || fremd, true, gefuellt, hervorheben, extra);
}

void tkvUrmauer::MaleMitOderOhneFenster(tExtDC* dc, const tWeltAbbildung& a, bool blass, bool mitFenstern,
                                        bool gefuellt, bool hervorheben, int32_t extra) {
    using namespace mauerzeichnen_intern;
    if (!dc || !istGueltig()) return;
    if ((Zustandsbits & MauerVerschnitten) && !PolygoneGesperrt) {
        std::vector<std::pair<float, float>> jetzt;
        OeffnungsIntervalle(jetzt);
        if (jetzt != dieGeschnittenenOeffnungen) InPolygoneZerlegen(ArchitektengerechteDarstellung() && agz());
    }
    HDC h = dc->DC();
    const bool architekt = ArchitektengerechteDarstellung() && agz() && !LinienstaerkenAus();
    // The face lines: architect-style the line pieces between the openings, else every segment
    // that bounds a contour.
    auto segmenteMalen = [&]() {
        static constexpr int32_t kFolge[2][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}};
        for (int32_t seite : kFolge[architekt ? 1 : 0]) {
            const tkvWand* w = dieWandseiten[seite];
            for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) {
                tkvSegment* s = w->Segment(i);
                if (architekt) s->MarkiereTeilSegmente(dc, a, hervorheben, blass);
                else if (s->dieKontur()) s->MaleInDCVoll(dc, a, hervorheben, blass);
            }
        }
    };
    const int32_t muster = dieMProps.Muster & 0xFF;
    const bool selektiert = FuerMalenSelektiert();
    if (gefuellt) {
        const COLORREF farbe = selektiert && hervorheben ? Selektionsfarbe() : Blass(FarbeAus(dieMProps.Musterfarbe), blass);
        tLeihStift auswahl(GemeinsamerMarkierungsstift(0), Selektionsfarbe(), 2);
        HGDIOBJ alterStift = dc->SelectObject(selektiert && hervorheben ? auswahl.Stift : ::GetStockObject(NULL_PEN));
        const int alterModus = dc->SetBkMode(TRANSPARENT);
        HGDIOBJ alterPinsel = dc->SelectObject(::GetStockObject(NULL_BRUSH));
        SammlungMalen(diePolygoneEX, dc, a);
        HBRUSH pinsel = PinselAusStil(muster, farbe);
        dc->SelectObject(pinsel);
        SammlungMalen(diePolygone, dc, a);
        dc->SelectObject(alterPinsel);
        ::DeleteObject(pinsel);
        dc->SetBkMode(alterModus);
        dc->SelectObject(alterStift);
        segmenteMalen();
    } else {
        segmenteMalen();
        if (selektiert && hervorheben) {
            // Outline form: the selected wall's lines once more over them in the selection colour.
            tLeihStift auswahl(GemeinsamerMarkierungsstift(0), Selektionsfarbe(), 2);
            HGDIOBJ alt = dc->SelectObject(auswahl.Stift);
            for (const tkvWand* w : dieWandseiten)
                for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i)
                    if (w->Segment(i)->dieKontur()) Linie(h, a, w->Segment(i)->gp(0), w->Segment(i)->gp(1));
            dc->SelectObject(alt);
        }
    }
    if (mitFenstern && RaumDienste().OeffnungenMalen)
        RaumDienste().OeffnungenMalen(*this, dc, a, blass, gefuellt, hervorheben, extra);
}

// ---- segments -------------------------------------------------------------------------------------

HPEN tkvSegment::_EinDickerStift_(const tWeltAbbildung& a, bool selektiert, bool blass) {
    using namespace mauerzeichnen_intern;
    COLORREF farbe;
    if (alsZielMarkiert && !alsQuelleMarkiert) farbe = Blass(GemeinsameMarkierungsfarbe(1), blass);
    else if (selektiert && FuerMalenSelektiert()) farbe = Markierungsfarbe();
    else farbe = Blass(FarbeAus(dieLinienfarbe), blass);
    return ::CreatePen(PS_SOLID, ZoomStufe(a) + 1, farbe);
}

void tkvSegment::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleInDCVoll(dc, a, modus != 0, false);
}

void tkvSegment::MaleInDCVoll(tExtDC* dc, const tWeltAbbildung& a, bool mitSelektion, bool blass) {
    using namespace mauerzeichnen_intern;
    if (!dc) return;
    const bool markiert = mitSelektion && FuerMalenSelektiert();
    HPEN eigen = nullptr;
    HPEN stift = markiert ? static_cast<HPEN>(Markierungsstift()) : nullptr;
    if (!stift) {
        eigen = ::CreatePen(PS_SOLID, 0, markiert ? Markierungsfarbe() : Blass(FarbeAus(dieLinienfarbe), blass));
        stift = eigen;
    }
    HGDIOBJ alt = dc->SelectObject(stift);
    if (dieAbschnitte.Count == 0) {
        Linie(dc->DC(), a, gp(0), gp(1));
    } else {
        for (int32_t i = 0; i < dieAbschnitte.Count; ++i) {
            const auto* s = static_cast<const tV2*>(dieAbschnitte.At(i));
            Linie(dc->DC(), a, s[0], s[1]);
        }
    }
    dc->SelectObject(alt);
    if (eigen) ::DeleteObject(eigen);
}

void tkvSegment::MarkiereTeilSegmente(tExtDC* dc, const tWeltAbbildung& a, bool selektiert, bool blass) {
    using namespace mauerzeichnen_intern;
    if (!dc) return;
    HPEN stift = _EinDickerStift_(a, selektiert, blass);
    HGDIOBJ alt = dc->SelectObject(stift);
    // The line between the openings on this stretch of face.
    std::vector<std::pair<tV2, tV2>> strecken;
    FreieStrecken(strecken);
    for (const auto& [von, bis] : strecken) Linie(dc->DC(), a, von, bis);
    dc->SelectObject(alt);
    ::DeleteObject(stift);
}

// ---- hit tests ------------------------------------------------------------------------------------

bool tkvSegment::istInnerhalb(const tV2& punkt) {
    const tkvUrmauer* m = dieMauer();
    tV2 fuss;
    float abstand = 0;
    return m && V2AbstandZurStreckeMitLot(punkt, gp(0), gp(1), fuss, abstand) && abstand <= m->DieDicke() / 2;
}

bool tkvSegment::istInnerhalbEX(const tV2& punkt) { return V2AufStrecke(gp(0), punkt, gp(1)); }

bool tkvSegment::istInnerhalb2(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    const tkvUrmauer* m = dieMauer();
    const float pick = static_cast<float>(ModellPickToleranz()) * toleranz;
    const tV2 a = gp(0), b = gp(1);
    // Outside the wall (right of a long face) or at an end face the pick tolerance reaches;
    // towards the wall's inside half its thickness.
    const bool rechts = (b.x - a.x) * (punkt.y - a.y) - (b.y - a.y) * (punkt.x - a.x) < 0;
    const bool endseite = dieWand && (dieWand->dieSeite & 1);
    const float t = endseite || rechts || !m ? pick : m->DieDicke() / 2;
    tV2 fuss;
    float abstand = 0;
    if (V2AbstandZurStreckeMitLot(punkt, a, b, fuss, abstand) && abstand <= t) return true;
    return V2Abstand(punkt, a) < pick || V2Abstand(punkt, b) < pick;
}

namespace mauerzeichnen_intern {
// The first segment that passes the test, the long faces before the end faces.
template <class tTest>
tkvSegment* ErstesSegment(const tkvUrmauer& m, tTest test) {
    for (int32_t seite : {0, 2, 1, 3}) {
        const tkvWand* w = m.dieWandseiten[seite];
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i)
            if (test(*w->Segment(i))) return w->Segment(i);
    }
    return nullptr;
}
}  // namespace mauerzeichnen_intern

tkvSegment* tkvUrmauer::SegmentAnKlickort(int32_t, const tV2& punkt) const {
    return mauerzeichnen_intern::ErstesSegment(*this, [&](tkvSegment& s) { return s.istInnerhalb(punkt); });
}

tkvSegment* tkvUrmauer::SegmentAnKlickortEX(int32_t, const tV2& punkt) const {
    return mauerzeichnen_intern::ErstesSegment(*this, [&](tkvSegment& s) { return s.istInnerhalbEX(punkt); });
}

bool tkvUrmauer::einSegmentUnsichtbar() const {
    return mauerzeichnen_intern::ErstesSegment(*this, [](tkvSegment& s) { return !s.istSichtbar || s.tmpDeaktiviert; });
}

// ---- the storey -------------------------------------------------------------------------------------

void tkvMauerliste::InPolygoneZerlegen() {
    for (int32_t i = 0; i < Count; ++i) Mauer(i)->InPolygoneZerlegen(ArchitektengerechteDarstellung() && Mauer(i)->agz());
}

void tkvMauerliste::MaleInDC(tExtDC* dc, const tPlanMalwerte& w) {
    if (!dc) return;
    for (int32_t i = 0; i < Count; ++i)
        Mauer(i)->MaleInDCVoll(dc, w.Kontext, w.Blass, w.Gefuellt, w.Hervorheben, w.Extra, w.Abbildung);
    for (int32_t i = 0; dieVirtuellenWaende && i < dieVirtuellenWaende->Count; ++i)
        dieVirtuellenWaende->VW(i)->MaleInDCVoll(dc, w.Kontext, w.Hervorheben, w.Abbildung);
}

// ---- virtual walls ---------------------------------------------------------------------------------

void tVirtuelleWandImpl::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleInDCVoll(dc, nullptr, modus != 0, a);
}

void tVirtuelleWandImpl::MaleInDCVoll(tExtDC* dc, tkvEinGeschoss* kontext, bool mitSelektion,
                                      const tWeltAbbildung& a) {
    using namespace mauerzeichnen_intern;
    if (!dc || wirdVerschoben) return;
    HDC h = dc->DC();
    if (mitSelektion && FuerMalenSelektiert()) {
        tSimples2DPolygon::MarkierungMalen(h, Bildpunkt(a, VWandAnfang), false);
        tSimples2DPolygon::MarkierungMalen(h, Bildpunkt(a, VWandEnde), false);
        tLeihStift auswahl(GemeinsamerMarkierungsstift(0), GemeinsameMarkierungsfarbe(0), 2);
        HGDIOBJ alt = dc->SelectObject(auswahl.Stift);
        Linie(h, a, VWandAnfang, VWandEnde);
        dc->SelectObject(alt);
        return;
    }
    static constexpr int kStile[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    const bool fremd = kontext && kontext != dasGeschoss();
    HPEN stift = ::CreatePen(kStile[std::clamp(dieProps.Linienstil, 0, 4)], 0, Blass(FarbeAus(dieProps.Farbe), fremd));
    HGDIOBJ alt = dc->SelectObject(stift);
    Linie(h, a, VWandAnfang, VWandEnde);
    dc->SelectObject(alt);
    ::DeleteObject(stift);
    if (dieProps.FensterAufnehmen && dieMauer && RaumDienste().OeffnungenMalen)
        RaumDienste().OeffnungenMalen(*dieMauer, dc, a, fremd, true, mitSelektion, 0);
}
