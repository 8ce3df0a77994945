// What the input of the stairs along an outline (polygonal winding stair, stair along a free
// outline) needs from their run object: the rubber-band cursor of edges and walking line, the
// lengths of the first and last elements of both edges, and the check whether an outline
// gives a stair at all.
#include <algorithm>
#include <cstring>
#include <memory>

#include "OvUtil.h"
#include "TreppenWindung.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"

namespace tg_umriss_eingabe_impl {

// The run object of a type-9 or type-11 record with its curves computed; mode 0 takes the exit
// angle as 0, mode 1 the start angle, the record keeping its own. 0 or the failure code.
int Vorbereiten(Treppen32Daten* t, int modus, CTreppeUmrissLauf& k) {
    Treppen32Daten kopie = *t;
    float& an = kopie.typ == 9 ? kopie.poly.winkelAntritt : kopie.extra.winkelAntritt;
    float& aus = kopie.typ == 9 ? kopie.poly.winkelAustritt : kopie.extra.winkelAustritt;
    if (modus == 0) aus = 0;
    if (modus == 1) an = 0;
    const treppe::UmrissDaten u = kopie.typ == 9 ? treppe::PolyUmriss(kopie) : treppe::ExtraUmriss(kopie);
    return treppe::UmrissLaufFuellen(&kopie, u, true, k);
}

// Appends a curve's walk, in metres, while room is left; its point count.
int KurveSchreiben(CTreppenKurve& k, float* punkte, int kapazitaet, int& n) {
    int anzahl = 0;
    double x, y;
    while (k.NaechsterPunkt(&x, &y)) {
        if (n < kapazitaet) {
            punkte[2 * n] = float(x * 0.01), punkte[2 * n + 1] = float(y * 0.01);
            ++n, ++anzahl;
        }
    }
    return anzahl;
}

}  // namespace tg_umriss_eingabe_impl

namespace treppe {

int UmrissCursorFuellen(Treppen32Daten* t, int32_t* anzPunkte, int32_t* anzLinien, int32_t* linienLaengen,
                        float* punkte, int32_t modus, const char* fehlertext) {
    using namespace tg_umriss_eingabe_impl;
    if (!t || !anzPunkte || !anzLinien || (t->typ != 9 && t->typ != 11)) return 0;
    std::unique_ptr<CTreppeUmrissLauf> k;
    if (t->typ == 9) k = std::make_unique<CTreppePoly>();
    else k = std::make_unique<CTreppeExtra>();
    if (Vorbereiten(t, modus, *k) != 0) return 0;
    const int n = t->typ == 9 ? t->poly.anzPunkte : t->extra.anzPunkte;
    if (n <= 1) return 0;
    const int kapazitaet = 10 * n + 10;
    if (!punkte) {
        *anzPunkte = kapazitaet;
        *anzLinien = 8;
        return 1;
    }
    if (*anzPunkte != kapazitaet || *anzLinien != 8 || !linienLaengen) {
        OvUtil_Message(fehlertext, nullptr, nullptr, t->typ == 9 ? "tg_poly" : "tg_extra", 0);
        return 0;
    }
    int p = 0, linien = 0;
    CTreppenKurve *a = k->HoleSeiteA(), *b = k->HoleSeiteB(), *w = k->HoleLauflinie();
    for (CTreppenKurve* kurve : {a, b, w})
        if (kurve) linienLaengen[linien++] = KurveSchreiben(*kurve, punkte, kapazitaet, p);
    if (a && b) {
        // The start and the end of the run, each a line from one edge to the other.
        auto setze = [&](double x, double y) {
            if (p >= kapazitaet) return 0;
            punkte[2 * p] = float(x * 0.01), punkte[2 * p + 1] = float(y * 0.01);
            ++p;
            return 1;
        };
        for (int ende = 0; ende < 2; ++ende) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            a->HolePunkt(ende ? a->Laenge : 0, &xa, &ya);
            b->HolePunkt(ende ? b->Laenge : 0, &xb, &yb);
            const int erster = setze(xa, ya);
            linienLaengen[linien++] = erster + setze(xb, yb);
        }
    }
    *anzPunkte = p;
    *anzLinien = linien;
    if (t->typ == 9) t->poly.cursorGefuellt = 1;
    return 1;
}

int UmrissCursorMitSteigung(Treppen32Daten* t, int32_t* anzPunkte, int32_t* anzLinien, int32_t* linienLaengen,
                            float* punkte, int32_t modus, const char* fehlertext) {
    const int r = UmrissCursorFuellen(t, anzPunkte, anzLinien, linienLaengen, punkte, modus, fehlertext);
    if (r != 1 || !punkte) return r;
    // While an outline is drawn the risers follow its walking line.
    const bool poly = t->typ == 9;
    if ((poly ? t->poly.lauflinienLaenge : t->extra.lauflaenge) > 10) {
        (poly ? t->poly.anzSteigungen : t->extra.anzSteigungen) = 0;
        UmrissNeuBerechnen(t);
    }
    return r;
}

int UmrissNeuBerechnen(Treppen32Daten* t) {
    if (!t || (t->typ != 9 && t->typ != 11)) return 1;
    const bool poly = t->typ == 9;
    std::unique_ptr<CTreppeUmrissLauf> k;
    if (poly) k = std::make_unique<CTreppePoly>();
    else k = std::make_unique<CTreppeExtra>();
    // The walking line alone first: an automatic riser count is found from its length.
    int code = UmrissLaufFuellen(t, poly ? PolyUmriss(*t) : ExtraUmriss(*t), false, *k);
    if (code) return code;
    (poly ? t->poly.lauflinienLaenge : t->extra.lauflaenge) = float(k->LauflinienLaenge);
    int fehler = 0;
    TreppeSteigungsmasze(t, &fehler);
    if (fehler) return fehler;
    if (!poly) {
        CTreppeExtra voll;
        code = UmrissLaufFuellen(t, ExtraUmriss(*t), true, voll);
        if (code == 0) t->extra.steigung = float(voll.Steigung), t->extra.auftritt = float(voll.AuftrittLauflinie);
        return code;
    }
    CTreppePoly voll;
    return lTreppePolyBerechnen(t, &voll);
}

int UmrissAnAustrittsLaengen(Treppen32Daten* t, double* an, double* aus) {
    if (!t || !an || !aus || (t->typ != 9 && t->typ != 11)) return 0;
    std::unique_ptr<CTreppeUmrissLauf> k;
    if (t->typ == 9) k = std::make_unique<CTreppePoly>();
    else k = std::make_unique<CTreppeExtra>();
    if (tg_umriss_eingabe_impl::Vorbereiten(t, 2, *k) != 0) return 0;
    CTreppenKurve *a = k->HoleSeiteA(), *b = k->HoleSeiteB();
    if (!a || !b) return 0;
    const int na = a->HoleAnzahlElemente(), nb = b->HoleAnzahlElemente();
    *an = std::min(a->HoleElementLaenge(0), b->HoleElementLaenge(0));
    *aus = std::min(a->HoleElementLaenge(na - 1), b->HoleElementLaenge(nb - 1));
    return 1;
}

}  // namespace treppe
