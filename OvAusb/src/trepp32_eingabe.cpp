// Placing and editing a stair: the rubber-band shapes of the stair kinds, the clicked outline of
// the stair types placed by points, the exchange of the main dimensions with the stair dialogs
// and the rise optimisation entry.
#include <cmath>
#include <cstring>
#include <vector>

#include "OvResolver.h"
#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"
#include "TreppenWindung.h"

namespace trepp32_eingabe_impl {

struct P {
    float x, y;
};

struct Form {
    std::vector<P> linie1, linie2;
    int kapazitaet;
};

std::vector<P> Bogen(float cx, float cy, float r, int vonGrad, int bisGrad, int schritt) {
    std::vector<P> v;
    const int n = std::abs(bisGrad - vonGrad) / schritt;
    const int richtung = bisGrad >= vonGrad ? 1 : -1;
    for (int i = 0; i <= n; ++i) {
        const double w = (vonGrad + richtung * i * schritt) * treppe::kPi / 180;
        v.push_back({float(cx + r * std::cos(w)), float(cy + r * std::sin(w))});
    }
    return v;
}

// The rubber-band shape of a kind 0..13 in metres.
Form CursorForm(int kind) {
    Form f;
    switch (kind) {
    case 0: case 1:
        f.linie1 = {{0, 0}, {0, 4}, {1.2f, 4}, {1.2f, 0}, {0, 0}};
        f.linie2 = {{0.6f, 0}, {0.6f, 4}, {0.4f, 3.4f}, {0.8f, 3.4f}, {0.6f, 4}};
        f.kapazitaet = 10;
        break;
    case 2: case 3: case 6: case 7:
        f.linie1 = {{1, 0}, {1, 1}, {0, 1}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}};
        if (kind <= 3)
            f.linie2 = {{0.75f, 0}, {0.75f, 0.75f}, {0, 0.75f}, {0.2f, 0.95f}, {0.2f, 0.55f}, {0, 0.75f}};
        else
            f.linie2 = {{0.75f, 0}, {0.75f, 0.55f}, {0.55f, 0.75f}, {0, 0.75f},
                        {0.2f, 0.95f}, {0.2f, 0.55f}, {0, 0.75f}};
        f.kapazitaet = kind <= 3 ? 13 : 14;
        break;
    case 4: case 5: case 10: case 11:
        f.linie1 = {{1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.4f, 0}, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.6f, 0}, {1, 0}};
        f.linie2 = {{0.8f, 0}, {0.8f, 0.75f}, {0.2f, 0.75f}, {0.2f, 0}, {0.05f, 0.2f}, {0.35f, 0.2f}, {0.2f, 0}};
        f.kapazitaet = 16;
        break;
    case 8: case 9: {
        // Two arcs about (-4, 0) joined into a closed band.
        f.linie1 = Bogen(-4, 0, 2.8f, 90, 0, 15);
        for (const P& p : Bogen(-4, 0, 4, 0, 90, 15)) f.linie1.push_back(p);
        f.linie1.push_back(f.linie1.front());
        f.linie2 = Bogen(-4, 0, 3.4f, 0, 90, 15);
        const P e = f.linie2.back();
        f.linie2.push_back({e.x + 0.3f, e.y - 0.3f});
        f.linie2.push_back({e.x + 0.3f, e.y + 0.3f});
        f.linie2.push_back(e);
        f.kapazitaet = 25;
        break;
    }
    case 12: {
        const P m{-2.4f, 1.2f};
        f.linie1 = Bogen(m.x, m.y, 1.2f, -60, 240, 30);
        f.linie1.push_back(m);
        f.linie1.push_back(f.linie1.front());
        f.linie2 = Bogen(m.x, m.y, 0.6f, -60, 240, 30);
        const P e = f.linie2.back();
        for (int grad : {105, 165}) {
            const double w = grad * treppe::kPi / 180;
            f.linie2.push_back({float(e.x + 0.3 * std::cos(w)), float(e.y + 0.3 * std::sin(w))});
        }
        f.linie2.push_back(e);
        f.kapazitaet = 27;
        break;
    }
    default:  // 13, the ramp
        f.linie1 = {{0, 0}, {0, 4}, {1.2f, 4}, {1.2f, 0}, {0, 0}};
        f.linie2 = {{0, 0}, {0.6f, 4}, {1.2f, 0}};
        f.kapazitaet = 10;
        break;
    }
    if ((kind >= 2 && kind <= 7) || kind == 10 || kind == 11) {
        for (std::vector<P>* l : {&f.linie1, &f.linie2})
            for (P& p : *l) p = {p.x * 3, p.y * 3};
    }
    return f;
}

uint8_t* Bytes(Treppen32Handle h) { return reinterpret_cast<uint8_t*>(&h->daten); }
int32_t I(Treppen32Handle h, int off) { return ovausb::GetI32(Bytes(h) + off); }
void SetI(Treppen32Handle h, int off, int32_t v) { ovausb::PutI32(Bytes(h) + off, v); }
float F(Treppen32Handle h, int off) { return ovausb::GetF32(Bytes(h) + off); }
void SetF(Treppen32Handle h, int off, float v) { ovausb::PutF32(Bytes(h) + off, v); }

// Outline fields of the types placed by two or three points.
struct Klickfelder {
    int x, y, x3, y3, anzahl, flip, seite, letzte;
};
const Klickfelder kKenngott{288, 296, 312, 316, 320, 304, 284, 308};
const Klickfelder kExtra{320, 332, 328, 340, 316, 344, 348, 300};

void KlickpunkteSetzen(Treppen32Handle h, const Klickfelder& k, int32_t orientierung, int32_t n,
                       const float* punkte, bool merken) {
    for (int i = 0; i < 2; ++i) {
        SetF(h, k.x + 4 * i, punkte[2 * i] * 100);
        SetF(h, k.y + 4 * i, punkte[2 * i + 1] * 100);
    }
    if (orientierung != I(h, k.letzte)) SetI(h, k.flip, I(h, k.flip) ? 0 : 1);
    SetI(h, k.anzahl, n > 2 ? 3 : n);
    if (n > 2) {
        SetF(h, k.x3, punkte[4] * 100);
        SetF(h, k.y3, punkte[5] * 100);
        const double ax = punkte[0], ay = punkte[1], bx = punkte[2], by = punkte[3];
        const double laenge = std::hypot(bx - ax, by - ay);
        if (laenge > 0.000001) {
            const double links = ((bx - ax) * (punkte[5] - ay) - (by - ay) * (punkte[4] - ax)) / laenge;
            SetI(h, k.seite, links >= -0.000001 ? 1 : 0);
        }
    }
    if (merken) SetI(h, k.letzte, orientierung);
}

}  // namespace trepp32_eingabe_impl

OVAUSB_API int Treppen32GetCursorInfo(int32_t kind, int32_t* a, int32_t* b, int32_t* mode) {
    int32_t werte[3] = {0, 0, 0};
    int ok = 1;
    if (kind >= 0 && kind <= 13) werte[0] = 3, werte[1] = 3, werte[2] = 1;
    else if (kind == 14 || kind == 15) werte[0] = 2, werte[1] = 30, werte[2] = 0;
    else if (kind >= 16 && kind <= 18) werte[0] = 2, werte[1] = 4, werte[2] = 2;
    else ok = 0;
    if (a) *a = werte[0];
    if (b) *b = werte[1];
    if (mode) *mode = werte[2];
    return ok;
}

OVAUSB_API int Treppen32FuelleCursor(int32_t kind, int32_t* kapazitaet, int32_t* anzahlLinien,
                                     int32_t* linienGroessen, float* punkte) {
    using namespace trepp32_eingabe_impl;
    if (kind < 0 || kind > 17) return 0;
    if (kind >= 14) return 1;
    if (!kapazitaet) return 0;
    const Form f = CursorForm(kind);
    if (!punkte) {
        *kapazitaet = f.kapazitaet;
        return 1;
    }
    if (*kapazitaet < f.kapazitaet || !anzahlLinien || !linienGroessen) return 0;
    size_t i = 0;
    for (const std::vector<P>* l : {&f.linie1, &f.linie2})
        for (const P& p : *l) punkte[i++] = p.x, punkte[i++] = p.y;
    *anzahlLinien = 2;
    linienGroessen[0] = int32_t(f.linie1.size());
    linienGroessen[1] = int32_t(f.linie2.size());
    linienGroessen[2] = 0;
    return 1;
}

OVAUSB_API int Treppen32SetPolygon(Treppen32Handle h, int32_t orientierung, int32_t n,
                                   const float* punkte) {
    using namespace trepp32_eingabe_impl;
    if (!treppe32::IstTreppe(h) || n < 2 || !punkte) return 0;
    switch (h->daten.typ) {
    case 9: {
        TreppePoly& p = h->daten.poly;
        const int m = n < 30 ? n : 30;
        for (int i = 0; i < m; ++i) {
            p.punktX[i] = punkte[2 * i] * 100;
            p.punktY[i] = punkte[2 * i + 1] * 100;
        }
        p.anzPunkte = m;
        p.modus = orientierung < 0 || orientierung > 2 ? 0 : orientierung;
        return 1;
    }
    case 10: KlickpunkteSetzen(h, kKenngott, orientierung, n, punkte, true); return 1;
    case 11: KlickpunkteSetzen(h, kExtra, orientierung, n, punkte, false); return 1;
    default: return 0;
    }
}

OVAUSB_API int Treppen32GetPolygon(Treppen32Handle h, int32_t* orientierung, int32_t* n,
                                   float* punkte) {
    using namespace trepp32_eingabe_impl;
    if (!n || !orientierung) return 0;
    *n = 0;
    *orientierung = 0;
    if (!treppe32::IstTreppe(h)) return 0;
    const int typ = h->daten.typ;
    if (typ == 9) {
        const TreppePoly& p = h->daten.poly;
        const int anzahl = p.anzPunkte < 0 ? 0 : p.anzPunkte > 30 ? 30 : p.anzPunkte;
        *n = anzahl;
        if (!punkte) return 1;
        if (anzahl < 1) return 0;
        *orientierung = p.modus;
        for (int i = 0; i < anzahl; ++i) {
            punkte[2 * i] = p.punktX[i] / 100;
            punkte[2 * i + 1] = p.punktY[i] / 100;
        }
        return 1;
    }
    if (typ != 10 && typ != 11) return 0;
    const Klickfelder& k = typ == 10 ? kKenngott : kExtra;
    const int anzahl = I(h, k.anzahl) == 3 ? 3 : 2;
    *n = anzahl;
    if (!punkte) return 1;
    *orientierung = I(h, k.flip);
    for (int i = 0; i < 2; ++i) {
        punkte[2 * i] = F(h, k.x + 4 * i) / 100;
        punkte[2 * i + 1] = F(h, k.y + 4 * i) / 100;
    }
    if (anzahl == 3) {
        punkte[4] = F(h, k.x3) / 100;
        punkte[5] = F(h, k.y3) / 100;
    }
    return 1;
}

OVAUSB_API int Treppen32GetOptimaleSteigungsmasze(Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 0;
    int fehler = 0;
    treppe::TreppeSteigungsmasze(&h->daten, &fehler);
    if (fehler) return 0;
    const int pruefung = treppe::TreppePruefeSteigung(&h->daten);
    if (pruefung == -1) return 0;
    if (pruefung != 0) treppe::TreppeOptimaleSteigung(&h->daten, &fehler);
    return fehler == 0 ? 1 : 0;
}

OVAUSB_API int Treppen32EvalInfoEx(Treppen32Handle h, void* eval, int32_t lesen,
                                   int32_t seitenErzeugen) {
    if (!treppe32::IstTreppe(h) || !eval) return 0;
    uint8_t* e = static_cast<uint8_t*>(eval);
    Treppen32Daten& t = h->daten;
    treppe::TreppenEvalAbgleich(&t, e, lesen);
    if (t.typ == 10) return 1;
    Gelaenderdaten* seiten[2] = {&t.seite1, &t.seite2};
    if (lesen) {
        uint32_t bits = 0;
        if (t.seite2.gelaenderArt != 0) bits |= 1;
        if (t.seite1.gelaenderArt != 0) bits |= 2;
        if (t.seite2.gelaenderArt == treppe32::kVarGelArt && h->seite[1]) bits |= 4;
        if (t.seite1.gelaenderArt == treppe32::kVarGelArt && h->seite[0]) bits |= 8;
        ovausb::PutI32(e + 124, int32_t(bits));
        ovausb::PutI32(e + 4, t.seite1.stabForm != 1 ? 1 : 0);
        ovausb::PutF32(e + 44, ovausb::GetF32(e + 36) + 2 * ovausb::GetF32(e + 40));
        ovausb::PutI32(e + 8, int32_t(t.flags & 1u));
        return 1;
    }
    if (ovausb::GetI32(e + 8)) t.flags |= 1u;
    else t.flags &= ~1u;
    if (t.typ != 9 && t.typ != 11) {
        const int32_t form = ovausb::GetI32(e + 4) ? 2 : 1;
        t.seite1.stabForm = t.seite2.stabForm = form;
    }
    const uint32_t bits = uint32_t(ovausb::GetI32(e + 124));
    for (int s = 0; s < 2; ++s) {
        int32_t art = 0;
        if (bits & (1u << s)) art = 2;
        if (bits & (4u << s)) art = treppe32::kVarGelArt;
        if (art == treppe32::kVarGelArt && !h->seite[s]) {
            if (seitenErzeugen) treppe32::SeiteErzeugen(*h, s, true, ovausb::GetIniPath());
            else art = 0;
        }
        seiten[s]->gelaenderArt = art;
    }
    return 1;
}

OVAUSB_API int Treppen32EvalInfo(Treppen32Handle h, void* eval, int32_t lesen) {
    return Treppen32EvalInfoEx(h, eval, lesen, 0);
}

namespace trepp32_eingabe_kenngott {

// The catalogue stair's cursor is its plan symbol: counts when asked without a buffer, else the
// points and line sizes into buffers whose counts the caller gives as the symbol's.
int KenngottCursor(Treppen32Handle h, int32_t* anzPunkte, int32_t* anzLinien, int32_t* linienLaengen,
                   float* punkte) {
    TreppeSurro2D sym{};
    int ergebnis = 0;
    if (TreppeSurro2D_Erzeugen(h, &sym) && sym.AnzahlPunkte > 0 && sym.AnzahlLinienzuege > 0 && anzPunkte &&
        anzLinien) {
        if (!punkte) {
            *anzPunkte = sym.AnzahlPunkte, *anzLinien = sym.AnzahlLinienzuege;
            ergebnis = 1;
        } else if (*anzPunkte == sym.AnzahlPunkte && *anzLinien == sym.AnzahlLinienzuege && linienLaengen) {
            std::memcpy(punkte, sym.Punkte, size_t(sym.AnzahlPunkte) * 2 * sizeof(float));
            std::memcpy(linienLaengen, sym.PunkteJeLinienzug, size_t(sym.AnzahlLinienzuege) * sizeof(int32_t));
            ergebnis = 1;
        } else {
            OvUtil_Message("Speicherkonflikt !", nullptr, nullptr, "tg_kenngott", 0);
        }
    }
    TreppeSurro2D_HeapFree(&sym);
    return ergebnis;
}

}  // namespace trepp32_eingabe_kenngott

OVAUSB_API int Treppen32FuelleCursorPoly(Treppen32Handle h, int32_t* anzPunkte, int32_t* anzLinien,
                                         int32_t* linienLaengen, float* punkte, int32_t modus) {
    if (!treppe32::IstTreppe(h)) return 0;
    switch (h->daten.typ) {
    case 9:
        return treppe::UmrissCursorMitSteigung(&h->daten, anzPunkte, anzLinien, linienLaengen, punkte, modus,
                                               "'TreppePolyFuelleCursor': memory check failed!");
    case 11:
        return treppe::UmrissCursorMitSteigung(&h->daten, anzPunkte, anzLinien, linienLaengen, punkte, modus,
                                               "Speicherkonflickt !");
    case 10: return trepp32_eingabe_kenngott::KenngottCursor(h, anzPunkte, anzLinien, linienLaengen, punkte);
    default: return 0;
    }
}

OVAUSB_API int Treppen32TestTreppeTypPolyOK(Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 1;
    if (h->daten.typ != 9) return 0;
    CTreppePoly k;
    return treppe::lTreppePolyBerechnen(&h->daten, &k);
}

OVAUSB_API int Treppen32PolyGetAnAustrittsLaengen(Treppen32Handle h, double* an, double* aus) {
    if (!treppe32::IstTreppe(h) || h->daten.typ != 9) return 0;
    return treppe::UmrissAnAustrittsLaengen(&h->daten, an, aus);
}

OVAUSB_API int Treppen32PolySetzeOptimaleSteigung(Treppen32Handle h) {
    // Only the polygonal stair's block has its riser count there; other blocks stay untouched.
    if (!treppe32::IstTreppe(h) || h->daten.typ != 9) return 0;
    {
        CTreppePoly k;
        if (treppe::lTreppePolyBerechnen(&h->daten, &k) != 0) return 0;
    }
    h->daten.poly.anzSteigungen = -1;
    return treppe::UmrissNeuBerechnen(&h->daten) == 0 ? 1 : 0;
}
