#include "Raumplan.h"
#include "Wandloch.h"

#include <cmath>
#include <cstring>
#include <string>

#include "ExportInterface.h"
#include "ExtDC.h"
#include "Fenster.h"
#include "Mauerliste.h"
#include "Kontur.h"
#include "Konstruktionslinien.h"
#include "Mauerliste.h"
#include "Modellhilfen.h"
#include "Planzeichnen.h"
#include "OvUtilGfx.h"
#include "Programmzustand.h"
#include "Raum.h"
#include "Raumdaten.h"
#include "Raumtext.h"
#include "Segment.h"
#include "Selektierbares.h"
#include "Tuer.h"
#include "Urmauer.h"
#include "Wandoeffnung.h"
#include "Windowshilfen.h"
#include "Wohneinheiten.h"

namespace raumplan_intern {

constexpr COLORREF kWeiss = 0xFFFFFF;
constexpr int32_t kStilKeiner = 6;
constexpr int32_t kSchraffurVoll = 0x20000, kSchraffurLinien = 0x10000;

// The fill-style record: byte 0 the fill kind, 1-4 the hatch style number, 5-8 the hatch
// colour, 15-30 the hatch id.
struct tFuellstil {
    uint8_t Art = 0;
    int32_t Stilnummer = 0;
    COLORREF Schraffurfarbe = 0;
    uint8_t SchraffurID[16] = {};
};

tFuellstil FuellstilLesen(const uint8_t* r) {
    tFuellstil f;
    f.Art = r[0];
    std::memcpy(&f.Stilnummer, r + 1, 4);
    std::memcpy(&f.Schraffurfarbe, r + 5, 4);
    std::memcpy(f.SchraffurID, r + 15, 16);
    return f;
}

COLORREF AusKanaelen(const float (&f)[3]) {
    auto k = [](float x) { return static_cast<BYTE>(std::fmin(std::fmax(x, 0.0f), 1.0f) * 255); };
    return RGB(k(f[0]), k(f[1]), k(f[2]));
}

COLORREF Druck(const tRaumZeichnen& z, COLORREF c) { return z.DruckFarbe ? z.DruckFarbe(c) : c; }

// What a room is filled from: its own data or its housing unit's.
struct tFuellquelle {
    COLORREF Farbe = 0;
    int32_t Stil = kStilKeiner;
    int32_t Transparenz = 0;
    tFuellstil Fuellstil;
};

tFuellquelle AusRaum(const tPersRaumDaten& d) {
    return {AusKanaelen(d.dieFuellfarbe), d.dasFuellmuster, d.dieTransparenz, FuellstilLesen(d.derFuellstil)};
}

tFuellquelle AusEinheit(const tovpWohneinheit& e) {
    tFuellquelle q{AusKanaelen(e.Farbe), 0, e.Deckkraft, FuellstilLesen(e.Fuellstil)};
    // A unit has no brush style of its own: its hatch style number serves, solid without one.
    q.Stil = q.Fuellstil.Stilnummer >= 0 && q.Fuellstil.Stilnummer <= 5 && q.Fuellstil.Art == 2 ? q.Fuellstil.Stilnummer : 7;
    return q;
}

void KonturAnhaengen(const tkvKontur& k, const tWeltAbbildung& a, std::vector<POINT>& punkte,
                     std::vector<INT>& anzahlen) {
    const int32_t n = k.AnzahlSegmente();
    if (n <= 0) return;
    for (int32_t i = 0; i <= n; ++i) {
        int32_t x = 0, y = 0;
        a.WeltZuBild(k.Segment(i % n)->gp(0), x, y);
        punkte.push_back({x, y});
    }
    anzahlen.push_back(n + 1);
}

// The highlight of a selected or marked room: a brush of the given style in the marking colour,
// or, without a fill, a diagonal hatch with a thin pen.
void Highlight(HDC dc, const std::vector<POINT>& punkte, const std::vector<INT>& anzahlen, bool fuellen,
               COLORREF farbe, int32_t stil, const tRaumMarken& m, const tRaumZeichnen& z) {
    const COLORREF markierung = PlanMarkierungsfarbe(false), ziel = PlanMarkierungsfarbe(true);
    HPEN stift = nullptr;
    HBRUSH pinsel = nullptr;
    if (fuellen) {
        COLORREF c = m.Selektiert || m.QuelleMarkiert ? markierung : m.ZielMarkiert ? ziel : farbe;
        if (z.HellFuellen && z.FuellenBeimDrucken)
            c = RGB(0xC0 + GetRValue(c) / 4, 0xC0 + GetGValue(c) / 4, 0xC0 + GetBValue(c) / 4);
        // A transfer target is never covered solid: its hatch shows what lies below.
        if (m.ZielMarkiert && stil == 7) stil = HS_BDIAGONAL;
        pinsel = PinselAusStil(stil, Druck(z, c));
    } else {
        stift = CreatePen(PS_SOLID, 0, m.ZielMarkiert ? ziel : markierung);
        pinsel = CreateHatchBrush(HS_BDIAGONAL, m.ZielMarkiert ? ziel : markierung);
    }
    const int alterModus = SetBkMode(dc, TRANSPARENT);
    const int alteFuellung = SetPolyFillMode(dc, ALTERNATE);
    HGDIOBJ alterStift = SelectObject(dc, stift ? static_cast<HGDIOBJ>(stift) : GetStockObject(NULL_PEN));
    HGDIOBJ alterPinsel = SelectObject(dc, pinsel);
    PolyPolygon(dc, punkte.data(), anzahlen.data(), static_cast<int>(anzahlen.size()));
    SelectObject(dc, alterPinsel);
    SelectObject(dc, alterStift);
    SetPolyFillMode(dc, alteFuellung);
    SetBkMode(dc, alterModus);
    HGDIOBJ p = pinsel, s = stift;
    GDIObjektFreigeben(p);
    GDIObjektFreigeben(s);
}

// The hatch library's hatch over the outer contour; an id it does not know draws nothing.
void Schraffur(HDC dc, const tkvRaum& raum, const tFuellquelle& q, COLORREF farbe, const tWeltAbbildung& a) {
    const tLinienDienste& d = LinienDienste();
    uint8_t id[16];
    std::memcpy(id, q.Fuellstil.SchraffurID, sizeof id);
    if (q.Fuellstil.Art < 3) {
        const int32_t stil = q.Fuellstil.Art == 0 ? kSchraffurVoll : q.Fuellstil.Art == 1 ? kSchraffurLinien
                                                                                           : q.Fuellstil.Stilnummer;
        if (!d.OvHatchHatchIDFromHatchStyle || d.OvHatchHatchIDFromHatchStyle(stil, id) != 0) return;
    }
    if (!raum.dieKontur) return;
    const tkvKontur& k = *raum.dieKontur;
    std::vector<tV2> welt;
    welt.reserve(static_cast<size_t>(k.AnzahlSegmente()));
    for (int32_t i = 0; i < k.AnzahlSegmente(); ++i) welt.push_back(k.Segment(i)->gp(0));
    SchraffurLegen(id, welt.data(), static_cast<int32_t>(welt.size()), dc, a, 0, farbe);
}

// The fill of an unmarked room: colour through GDI+ with its transparency, holes white, then
// the hatch.
bool Fuellung(HDC dc, const tkvRaum& raum, const std::vector<POINT>& punkte, const std::vector<INT>& anzahlen,
              const tFuellquelle& schraffur, const tFuellquelle& fuellung, const tRaumZeichnen& z) {
    const tFuellstil& f = fuellung.Fuellstil;
    if (f.Art == 0 && (f.Stilnummer == 0 || f.Stilnummer == kSchraffurVoll) && fuellung.Farbe == kWeiss) return false;
    size_t start = 0;
    for (size_t i = 0; i < anzahlen.size(); ++i) {
        const COLORREF c = i == 0 ? fuellung.Farbe : kWeiss;
        gdiPlusFillPolygon(dc, 0, fuellung.Transparenz, GetRValue(c), GetGValue(c), GetBValue(c), punkte.data() + start,
                           anzahlen[i]);
        start += static_cast<size_t>(anzahlen[i]);
    }
    tFuellquelle q = fuellung;
    q.Fuellstil.Stilnummer = schraffur.Fuellstil.Stilnummer;
    std::memcpy(q.Fuellstil.SchraffurID, schraffur.Fuellstil.SchraffurID, 16);
    Schraffur(dc, raum, q, Druck(z, schraffur.Fuellstil.Schraffurfarbe), z.Abbildung);
    return true;
}

// One label as plan text: its lines from the anchor downwards, in the font of its style record
// (a font description, then its colour), one line 100 text units high.
void TextMalen(HDC dc, const tRaumtext& t, COLORREF farbe, const tWeltAbbildung& a) {
    if (t.derText.empty()) return;
    LOGFONTA lf{};
    static_assert(sizeof lf <= TextstilGroesse - 8);
    std::memcpy(&lf, t.derTextstil, sizeof lf);
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    if (!lf.lfFaceName[0]) std::strcpy(lf.lfFaceName, "Arial");
    const float zeile = 100 * TexteinheitInMetern;
    lf.lfHeight = -std::max<LONG>(1, static_cast<LONG>(std::lround(std::fabs(zeile * a.sy))));
    lf.lfWidth = 0;
    lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(t.derWinkel * 1800.0 / 3.14159265358979));
    HFONT schrift = CreateFontIndirectA(&lf);
    HGDIOBJ alt = SelectObject(dc, schrift);
    const COLORREF alteFarbe = SetTextColor(dc, farbe);
    const int alterModus = SetBkMode(dc, TRANSPARENT);
    const UINT alteAusrichtung = SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Lines run down the label's direction turned a quarter to the right.
    const float c = std::cos(t.derWinkel), s = std::sin(t.derWinkel);
    const std::string& text = t.derText;
    size_t anfang = 0;
    for (int32_t i = 0;; ++i) {
        const size_t ende = text.find("\r\n", anfang);
        const std::string zeileText = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        const tV2 p{t.derAnker.x + s * zeile * i, t.derAnker.y - c * zeile * i};
        int32_t x = 0, y = 0;
        a.WeltZuBild(p, x, y);
        TextOutA(dc, x, y, zeileText.c_str(), static_cast<int>(zeileText.size()));
        if (ende == std::string::npos) break;
        anfang = ende + 2;
    }
    SetTextAlign(dc, alteAusrichtung);
    SetBkMode(dc, alterModus);
    SetTextColor(dc, alteFarbe);
    SelectObject(dc, alt);
    HGDIOBJ f = schrift;
    GDIObjektFreigeben(f);
}

COLORREF Textfarbe(const tRaumtext& t, const tPersRaumDaten& d, bool selektiert) {
    if (selektiert) return d.dasFuellmuster == kStilKeiner ? PlanMarkierungsfarbe(false) : RGB(192, 64, 64);
    COLORREF c = 0;
    std::memcpy(&c, t.derTextstil + sizeof(LOGFONTA), 4);
    return c & 0xFFFFFF;
}

POINT Bildpunkt(const tWeltAbbildung& a, const tV2& p) {
    int32_t x = 0, y = 0;
    a.WeltZuBild(p, x, y);
    return {x, y};
}

// An arc as a polyline along the shorter turn from its first to its last direction (the plan
// may be mirrored on the device, so GDI's own arc direction cannot be trusted).
void BogenMalen(HDC dc, const tBogen& b, const tWeltAbbildung& a) {
    constexpr int kSchritte = 24;
    const double von = std::atan2(b.Von.y, b.Von.x);
    double drehung = std::atan2(b.Bis.y, b.Bis.x) - von;
    while (drehung > 3.14159265358979) drehung -= 2 * 3.14159265358979;
    while (drehung < -3.14159265358979) drehung += 2 * 3.14159265358979;
    POINT p[kSchritte + 1];
    for (int i = 0; i <= kSchritte; ++i) {
        const double w = von + drehung * i / kSchritte;
        p[i] = Bildpunkt(a, {b.Mitte.x + b.Radius * static_cast<float>(std::cos(w)),
                             b.Mitte.y + b.Radius * static_cast<float>(std::sin(w))});
    }
    Polyline(dc, p, kSchritte + 1);
}

}  // namespace raumplan_intern

void SymbolMalen(HDC dc, const tErsatzZeichnung& symbol, const tWeltAbbildung& a, COLORREF farbe) {
    using namespace raumplan_intern;
    HPEN stift = CreatePen(PS_SOLID, 0, farbe);
    HGDIOBJ alt = SelectObject(dc, stift);
    std::vector<POINT> p;
    for (size_t i = 0; i < symbol.Linien.size(); ++i) {
        p.clear();
        for (const tV2& q : symbol.Linien[i]) p.push_back(Bildpunkt(a, q));
        if (i < symbol.Geschlossen.size() && symbol.Geschlossen[i] && !p.empty()) p.push_back(p.front());
        if (p.size() >= 2) Polyline(dc, p.data(), static_cast<int>(p.size()));
    }
    for (const tBogen& b : symbol.Boegen) BogenMalen(dc, b, a);
    SelectObject(dc, alt);
    HGDIOBJ s = stift;
    GDIObjektFreigeben(s);
}

void RaumBildpunkte(const tkvRaum& raum, const tWeltAbbildung& a, std::vector<POINT>& punkte,
                    std::vector<INT>& anzahlen) {
    punkte.clear();
    anzahlen.clear();
    if (raum.dieKontur) raumplan_intern::KonturAnhaengen(*raum.dieKontur, a, punkte, anzahlen);
    for (int32_t i = 0; i < raum.dieLoecher.Count; ++i)
        raumplan_intern::KonturAnhaengen(*raum.dieLoecher.AtAls<tkvKontur>(i), a, punkte, anzahlen);
}

bool Ausfuellen(HDC dc, tkvRaum& raum, const tRaumZeichnen& z, const tRaumMarken& m) {
    using namespace raumplan_intern;
    const bool R = (ZweiteAnzeigeSchalter & kAnzeigeRaumfarben) != 0;
    const bool W = (ZweiteAnzeigeSchalter & kAnzeigeWEFarben) != 0;
    tPersistenterRaum* p = raum.derPersRaum;
    const tPersRaumDaten* d = p ? &RaumDaten(*p) : nullptr;
    const tovpWohneinheit* einheit = d ? d->dieWohneinheit : nullptr;
    const bool gezeigt = einheit && z.EinheitGezeigt && z.EinheitGezeigt(einheit);
    const bool hervorheben = z.HighlightErlaubt && (m.ZielMarkiert || m.Selektiert) && !z.DruckLaeuft;

    bool fuellen = z.FuellenAngefragt && p && !m.Selektiert;
    if (W) {
        if (gezeigt) fuellen = true;
    } else if (R) {
        fuellen = true;
    }
    if (fuellen && !m.Selektiert) fuellen = !FarbigeDraufsicht();
    if (!fuellen && !hervorheben) return false;

    std::vector<POINT> punkte;
    std::vector<INT> anzahlen;
    RaumBildpunkte(raum, z.Abbildung, punkte, anzahlen);
    if (anzahlen.empty()) return false;

    COLORREF farbe = 0;
    int32_t stil = kStilKeiner;
    if (!d) {
    } else if (W) {
        if (gezeigt) {
            const tFuellquelle q = AusEinheit(*einheit);
            farbe = q.Farbe;
            stil = q.Stil;
        } else if (hervorheben) {
            farbe = AusKanaelen(d->dieFuellfarbe);
            stil = d->dasFuellmuster;
        } else {
            return false;
        }
    } else if (hervorheben) {
        farbe = PlanMarkierungsfarbe(false);
        stil = FuellstilLesen(d->derFuellstil).Stilnummer & 0xFF;
    } else {
        farbe = AusKanaelen(d->dieFuellfarbe);
        stil = d->dasFuellmuster;
    }

    if ((m.Selektiert || m.ZielMarkiert || m.QuelleMarkiert) && !z.DruckLaeuft) {
        Highlight(dc, punkte, anzahlen, fuellen, farbe, stil, m, z);
        return true;
    }
    if (!d) return false;
    const tFuellquelle raumQuelle = AusRaum(*d);
    const tFuellquelle schraffur = W && gezeigt ? AusEinheit(*einheit) : raumQuelle;
    tFuellquelle fuellung;   // without room or unit colours: white, no colour fill
    fuellung.Farbe = kWeiss;
    fuellung.Fuellstil = raumQuelle.Fuellstil;
    if (R || W) fuellung = W && gezeigt ? AusEinheit(*einheit) : raumQuelle;
    return Fuellung(dc, raum, punkte, anzahlen, schraffur, fuellung, z);
}

void RaumtexteMalen(HDC dc, tPersistenterRaum& p, const tRaumZeichnen& z, bool selektiert) {
    using namespace raumplan_intern;
    if (!(AnzeigeSchalter & kAnzeigeRaumtexte)) return;
    tPersRaumDaten& d = RaumDaten(p);
    if (d.dieAZFlags == 0) return;
    auto malen = [&](const tRaumtext& t) {
        const COLORREF farbe = Textfarbe(t, d, selektiert);
        TextMalen(dc, t, z.Blass ? AufgehellteFarbe(farbe) : farbe, z.Abbildung);
    };
    if ((d.dieAZFlags & raumlabel::Name) && d.dieBeschriftungName) malen(*d.dieBeschriftungName);
    if (d.dieBeschriftung) malen(*d.dieBeschriftung);
}

namespace raumplan_intern {

// A fill that carries no information of its own in the export: the plan's white transparent
// pattern, and the "none" hatch of the fill-style control.
constexpr uint8_t kKeineSchraffurID[16] = {0x61, 0x70, 0x63, 0x2C, 0x94, 0xDB, 0xBB, 0x4B,
                                          0xA5, 0xDB, 0xD1, 0x30, 0x46, 0xC2, 0x3E, 0xFB};

void FarbeAlsFloats(COLORREF c, float (&f)[3]) {
    f[0] = GetRValue(c) / 255.0f;
    f[1] = GetGValue(c) / 255.0f;
    f[2] = GetBValue(c) / 255.0f;
}

// A hatch of the hatch library over the outline: a built-in style as that style, any other
// hatch as its fill lines through the construction host's line export. False when the library
// does not know the id.
bool SchraffurExportieren(tExportInterface& e, const uint8_t (&id)[16], COLORREF farbe, const std::vector<tV2>& umriss) {
    const tLinienDienste& d = LinienDienste();
    void* handle = nullptr;
    if (!d.OvHatchHandleFromHatchID || d.OvHatchHandleFromHatchID(id, &handle) != 0 || !handle) return false;
    float f[3];
    FarbeAlsFloats(farbe, f);
    e.ExpFarbeStiftStil(f, e.GetStiftNr(0), 0);
    int32_t stil = 0;
    if (d.OvHatchHatchStyleFromHatchID && d.OvHatchHatchStyleFromHatchID(id, &stil) == 0 &&
        (stil == kSchraffurVoll || stil == kSchraffurLinien)) {
        e.ExpSchraffurStil(stil == kSchraffurVoll ? 6 : 7);
        e.ExpSchraffur2D(umriss.data(), static_cast<int32_t>(umriss.size()) - 1);
        return true;
    }
    void* linien = nullptr;
    int32_t anzahl = 0;
    if (!d.OvHatchGetPolygonFillLines ||
        d.OvHatchGetPolygonFillLines(handle, umriss.data(), static_cast<int32_t>(umriss.size()), 0, &linien, &anzahl) != 0)
        return true;
    const auto* l = static_cast<const tV2*>(linien);
    for (int32_t i = 0; l && d.KonstExportOneLine && i < anzahl; ++i) {
        tKonstLinie k;
        k.x1 = l[2 * i].x, k.y1 = l[2 * i].y, k.x2 = l[2 * i + 1].x, k.y2 = l[2 * i + 1].y;
        k.Linientyp = 1;
        k.Breite = 0.01f;
        k.Farbe = farbe;
        k.Hintergrund = kWeiss;
        d.KonstExportOneLine(&k);
    }
    if (d.OvHatchFreeData) d.OvHatchFreeData(linien);
    return true;
}

}  // namespace raumplan_intern

bool Exportiere2DEX(tkvRaum& raum, tExportInterface& e) {
    using namespace raumplan_intern;
    if (!raum.derPersRaum || !raum.dieKontur) return false;
    const tPersRaumDaten& d = RaumDaten(*raum.derPersRaum);
    const tFuellquelle q = AusRaum(d);
    const tFuellstil& f = q.Fuellstil;
    const bool weiss = d.dieFuellfarbe[0] == 1 && d.dieFuellfarbe[1] == 1 && d.dieFuellfarbe[2] == 1;
    if (d.dieTransparenz > 0 && ((weiss && f.Art == 0 && f.Stilnummer == 0) ||
                                 (f.Art == 3 && f.Stilnummer == 6 && std::memcmp(f.SchraffurID, kKeineSchraffurID, 16) == 0)))
        return false;
    std::vector<tV2> umriss = raum.dieKontur->V2ArrayLinks();
    if (umriss.empty()) return false;
    const int32_t letzter = static_cast<int32_t>(umriss.size()) - 1;
    if (d.dieTransparenz > 0) {
        e.ExpFolie(15);
        e.ExpFarbeStiftStil(d.dieFuellfarbe, e.GetStiftNr(0), 0);
        e.ExpSchraffurStil(7);
        e.ExpSchraffur2DEX(umriss.data(), letzter, d.dieTransparenz);
    }
    e.ExpFolie(16);
    SchraffurExportieren(e, f.SchraffurID, f.Schraffurfarbe, umriss);
    e.ExpSchraffurStil(static_cast<uint8_t>(d.dasFuellmuster));
    e.ExpFarbe(d.dieFuellfarbe);
    // The housing unit's layers; a room in no unit counts as in the empty one.
    const tovpWohneinheit* einheit = d.dieWohneinheit ? d.dieWohneinheit : AlleWohneinheiten().LeereWohnEinheit;
    if (!einheit) return false;
    const tFuellquelle u = AusEinheit(*einheit);
    if (einheit->Deckkraft > 0) {
        e.ExpFolie(17);
        e.ExpFarbe(einheit->Farbe);
        e.ExpSchraffurStil(7);
        e.ExpSchraffur2DEX(umriss.data(), letzter, einheit->Deckkraft);
    }
    e.ExpFolie(18);
    if (!SchraffurExportieren(e, u.Fuellstil.SchraffurID, u.Fuellstil.Schraffurfarbe, umriss)) return false;
    // The area with its holes, each contour with the area on its left.
    std::vector<std::vector<tV2>> konturen{std::move(umriss)};
    for (int32_t i = 0; i < raum.dieLoecher.Count; ++i) konturen.push_back(raum.dieLoecher.AtAls<tkvKontur>(i)->V2ArrayLinks());
    std::vector<const tV2*> zeiger;
    std::vector<int32_t> anzahlen;
    for (const auto& k : konturen) {
        zeiger.push_back(k.data());
        anzahlen.push_back(static_cast<int32_t>(k.size()));
    }
    e.ExpSchraffurMitLoechern2D(zeiger.data(), static_cast<int32_t>(zeiger.size()) - 1, anzahlen.data(), 0);
    return true;
}

tErsatzZeichnung WandlochSymbol(const tV2* e, bool ohneKreuz) {
    tErsatzZeichnung s;
    s.Linie({e[0], e[1]}, false);
    s.Linie({e[2], e[3]}, false);
    if (!ohneKreuz) {
        s.Linie({e[0], e[2]}, false);
        s.Linie({e[1], e[3]}, false);
    }
    return s;
}

namespace raumplan_intern {
// The colour of a line record {type, width, red, green, blue} (components 0 to 1).
COLORREF LinienFarbe(const uint8_t* satz) {
    auto anteil = [&](size_t o) {
        const float f = FeldS(satz, o);
        return static_cast<BYTE>(f > 0 && f <= 1 ? std::lround(f * 255) : 0);
    };
    return RGB(anteil(8), anteil(12), anteil(16));
}
}  // namespace raumplan_intern

void OeffnungenDerMauerMalen(tkvUrmauer& mauer, tExtDC* dc, const tWeltAbbildung& a, bool blass, bool,
                             bool hervorheben, int32_t) {
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!dc || !liste || !OeffnungsregisterVorhanden(*liste)) return;
    tkvFTWLSammlung* s = OeffnungenVon(*liste).Sammlung(&mauer, false);
    for (int32_t i = 0; s && i < s->Count; ++i) {
        tkvSelektierbaresMitWandoeffnung* o = s->Oeffnung(i);
        const tErsatzZeichnung* symbol = nullptr;
        tErsatzZeichnung lochsymbol;
        COLORREF linie = RGB(0, 0, 0);
        if (auto* tuer = dynamic_cast<tkvTuer*>(o)) symbol = &tuer->dasSymbol;
        if (auto* fenster = dynamic_cast<tkvNeuesFenster*>(o); fenster && fenster->SymbolGueltig) symbol = &fenster->dasSymbol;
        // A wall hole over several walls is drawn by its chain, not by each wall.
        if (auto* loch = dynamic_cast<tovpWandloch*>(o); loch && !loch->ueberMehrereWaende) {
            lochsymbol = WandlochSymbol(loch->dieEcken, loch->dieDaten.ohneKreuz);
            symbol = &lochsymbol;
            linie = raumplan_intern::LinienFarbe(loch->dieLinie);
        }
        if (!symbol) continue;
        const bool markiert = hervorheben && o->FuerMalenSelektiert();
        const COLORREF farbe = markiert ? o->Markierungsfarbe() : blass ? AufgehellteFarbe(linie) : linie;
        SymbolMalen(dc->DC(), *symbol, a, farbe);
    }
}

void RaeumeFuellen(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag) {
    if (!liste.dieWohnung || !dc.DC()) return;
    tRaumZeichnen z;
    z.Abbildung = auftrag.Abbildung;
    z.DruckLaeuft = !auftrag.AufBildschirm;
    // A storey other than the view's current one shows its rooms without fills.
    z.FuellenAngefragt = !(PlanMalModus(auftrag, liste.dasGeschoss) & kPlanMalenBlass);
    for (int32_t i = 1; i < liste.dieWohnung->dieRaeume.Count; ++i) Ausfuellen(dc.DC(), *liste.dieWohnung->Raum(i), z, {});
}

void RaumtexteDerListeMalen(tkvMauerliste& liste, tExtDC& dc, const tPlanMalAuftrag& auftrag) {
    if (!liste.dieWohnung || !dc.DC()) return;
    tRaumZeichnen z;
    z.Abbildung = auftrag.Abbildung;
    z.DruckLaeuft = !auftrag.AufBildschirm;
    z.Blass = (PlanMalModus(auftrag, liste.dasGeschoss) & kPlanMalenBlass) != 0;
    for (int32_t i = 1; i < liste.dieWohnung->dieRaeume.Count; ++i) {
        tkvRaum* raum = liste.dieWohnung->Raum(i);
        if (raum && raum->derPersRaum) RaumtexteMalen(dc.DC(), *raum->derPersRaum, z, false);
    }
}
