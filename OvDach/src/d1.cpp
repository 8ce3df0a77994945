// Contours from points, and the per-side queries of the roof dialogs: pitch and eave height of
// the current side, gables, knee walls, the plan angle of a side.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"
#include "geo.h"

bool KonturAusPunkten(DACH_Struktur* dach, int32_t n, const double* xs, const double* ys) {
    std::vector<double> x(xs, xs + n), y(ys, ys + n);
    if (n > 1 && std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) <= 1e-6) --n;
    int m = n;
    PolygonPunkteAusduennen(x.data(), y.data(), &m, 1e-6);
    n = m;
    if (n < 1) return false;
    PolygonUmlaufsinnSetzen(0, x.data(), y.data(), n);
    auto* seiten = new (std::nothrow) DACH_Konturseite[n]();
    bool ok = seiten != nullptr;
    for (int32_t i = 0; ok && i < n; ++i) {
        DACH_Konturseite& s = seiten[i];
        s.index = i;
        s.ueberstand = dach->gen.ueberstand;
        s.knicke = new (std::nothrow) DACH_Knick[1]();
        ok = s.knicke != nullptr;
        if (!ok) break;
        s.knickAnzahl = 1;
        s.knicke[0].neigung = dach->gen.neigung;
        s.knicke[0].referenz = -1;
        s.knicke[0].abstandKniestock = dach->gen.kniestockAbstand;
        s.p1[0] = s.p2[0] = x[i];
        s.p1[1] = s.p2[1] = y[i];
    }
    if (!ok) {
        DachMeldung("Es ist nicht genuegend Speicherplatz vorhanden !", "d1", 95);
        for (int32_t i = 0; seiten && i < n; ++i) delete[] seiten[i].knicke;
        delete[] seiten;
        return false;
    }
    DachKonturFreigeben(dach);
    dach->kontur = seiten;
    dach->konturAnzahl = n;
    return true;
}

bool DachAufRechteckReduzieren(DACH_Struktur* dach) {
    if (dach->konturAnzahl <= 2) return false;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int32_t i = 0; i < dach->konturAnzahl; ++i) {
        x0 = std::min(x0, dach->kontur[i].p1[0]);
        y0 = std::min(y0, dach->kontur[i].p1[1]);
        x1 = std::max(x1, dach->kontur[i].p1[0]);
        y1 = std::max(y1, dach->kontur[i].p1[1]);
    }
    const double x[4] = {x0, x1, x1, x0}, y[4] = {y0, y0, y1, y1};
    if (!KonturAusPunkten(dach, 4, x, y)) return false;
    return DachFormTypInitialisieren(dach) != 0;
}

namespace d1 {
bool IstGiebel(const DACH_Konturseite& s) { return s.knickAnzahl > 0 && std::fabs(s.knicke[0].neigung - 90.0) <= 1e-6; }
}  // namespace d1

OVDACH_API int32_t bZozo32TraufeUeberGrundrissSeite(DACH_Struktur* roof, double* pitch, double* height) {
    if (pitch) *pitch = 90.0;
    if (!DachLebt(roof) || !pitch || !height) return 0;
    int err = 0;
    int32_t kante = -1;
    int32_t f = DachflaecheZurKonturseite(1, roof->aktuelleTraufe, roof, &kante, &err);
    if (f < 0 || kante < 0) return 0;
    *pitch = roof->aussen->flaechen[f].neigung;
    *height = roof->aussen->punkte[roof->aussen->kanten[kante].start].z;
    return 1;
}

OVDACH_API int32_t bZozo32TestTraufenDieserFlaeche(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    int err = 0;
    int32_t kante = -1;
    int32_t f = DachflaecheZurKonturseite(1, roof->aktuelleTraufe, roof, &kante, &err);
    if (f < 0) return 0;
    const DACH_Flaeche& fl = roof->aussen->flaechen[f];
    int traufen = 0;
    for (int32_t k = 0; k < fl.kantenAnzahl; ++k) traufen += roof->aussen->kanten[fl.ersteKante + k].art == kKanteTraufe;
    return traufen > 1;
}

OVDACH_API int32_t bZozo32TestTraufenGleicherHoehe(DACH_Struktur* roof, double height) {
    if (!DachLebt(roof)) return 0;
    const double h = height - roof->gen.eindeckungsdicke;
    int flaechen = 0;
    const DachHaut* s = roof->aussen;
    for (int32_t f = 0; f < s->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = s->flaechen[f];
        for (int32_t k = 0; k < fl.kantenAnzahl; ++k) {
            const DACH_Kante& e = s->kanten[fl.ersteKante + k];
            if (e.art == kKanteTraufe && std::fabs(s->punkte[e.start].z - h) <= 0.1) {
                ++flaechen;
                break;
            }
        }
    }
    return flaechen > 1;
}

OVDACH_API double dZozo32GetIstGiebelseite(DACH_Struktur* roof, int32_t n) {
    if (!DachLebt(roof) || n < 0 || n >= roof->konturAnzahl) return 0;
    return d1::IstGiebel(roof->kontur[n]) ? 1.0 : 0.0;
}

OVDACH_API double dZozo32GetAbsZumKniestock(DACH_Struktur* roof, int32_t n) {
    if (!DachLebt(roof) || n < 0 || n >= roof->konturAnzahl || roof->kontur[n].knickAnzahl < 1) return 0;
    return roof->kontur[n].knicke[0].abstandKniestock;
}

namespace d1 {
// A side's planes for its knee-wall and eave heights: false where those heights are 0 (a side
// out of range, a vertical first plane, or sprocketed eaves without a second sloped plane).
struct Ebenen {
    const DACH_Konturseite* seite;
    double p1, p2;  // radians
    double t;       // construction thickness
    bool aufschiebung;
};

bool EbenenHolen(const DACH_Struktur* roof, int32_t n, Ebenen* e) {
    if (n < 0 || n >= roof->konturAnzahl || roof->kontur[n].knickAnzahl < 1) return false;
    e->seite = &roof->kontur[n];
    e->p1 = dachgeo::Bogen(e->seite->knicke[0].neigung);
    e->t = roof->gen.konstruktionsdicke;
    e->aufschiebung = roof->art == kDachAufschiebung;
    if (std::fabs(std::cos(e->p1)) < 1e-4) return false;
    if (!e->aufschiebung) return true;
    if (e->seite->knickAnzahl < 2) return false;
    e->p2 = dachgeo::Bogen(e->seite->knicke[1].neigung);
    return std::fabs(std::cos(e->p2)) >= 1e-4;
}
}  // namespace d1

OVDACH_API double dZozo32GetKniestockhoehe(DACH_Struktur* roof, int32_t n) {
    d1::Ebenen e;
    if (!DachLebt(roof) || !d1::EbenenHolen(roof, n, &e)) return 0;
    const DACH_Knick& k = e.seite->knicke[0];
    const double lauf = k.abstandKniestock + e.seite->ueberstand;
    if (e.aufschiebung) {
        const double sp = roof->form.seite[1][2];
        return k.hoehe + sp - (sp / std::tan(e.p1) - lauf) * std::tan(e.p2) - e.t / std::cos(e.p2);
    }
    return std::tan(e.p1) * lauf + k.hoehe - e.t / std::cos(e.p1);
}

double DachTraufhoehe(DACH_Struktur* roof, int32_t n, double basis) {
    d1::Ebenen e;
    if (!d1::EbenenHolen(roof, n, &e)) return 0;
    const DACH_Knick& k = e.seite->knicke[0];
    const double lauf = k.abstandKniestock + e.seite->ueberstand;
    if (e.aufschiebung) {
        const double h1 = k.hoehe, h2 = e.seite->knicke[1].hoehe;
        return ((h2 - h1) / std::tan(e.p1) - lauf) * std::tan(e.p2) + e.t / std::cos(e.p2) + basis - (h2 - h1);
    }
    return e.t / std::cos(e.p1) + basis - std::tan(e.p1) * lauf;
}

OVDACH_API double dZozo32GetTraufhoehe(DACH_Struktur* roof, int32_t n, double base) {
    return DachLebt(roof) ? DachTraufhoehe(roof, n, base) : 0.0;
}

OVDACH_API float Zozo32HoleGrundrisskantenWinkel(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 500.0f;
    int err = 0;
    int32_t prev, next;
    if (!KonturseiteNachbarn(roof->aktuelleTraufe, &prev, &next, roof, &err)) return 500.0f;
    const double* a = roof->traufen[roof->aktuelleTraufe].p1;
    const double* b = roof->traufen[next].p1;
    if (std::hypot(b[0] - a[0], b[1] - a[1]) < 1e-6) return 500.0f;
    return static_cast<float>(std::atan2(b[1] - a[1], b[0] - a[0]));
}

OVDACH_API int32_t Zozo32lSucheFlaecheZurKonturseite(int32_t side, DACH_Struktur* roof) {
    if (!DachLebt(roof)) return -1;
    int err = 0;
    int32_t kante;
    return DachflaecheZurKonturseite(0, side, roof, &kante, &err);
}
