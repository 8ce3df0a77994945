// Roof quantities: lengths of eaves, verges, ridges, hips and valleys and the covering areas,
// split into main roof and dormers; and the area of a single face in its own plane.
#include <cmath>
#include <cstring>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"

bool DachFlaechenEbenenMatrix(int32_t flaeche, DachHaut* h, double m[12]) {
    int err = 0;
    double azimut;
    if (!DachFlaechenAzimut(flaeche, h, &azimut, &err)) return false;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    // Turn about the vertical by minus the plan direction, then about x by minus the pitch:
    // the face then lies in the plane z = const.
    double a = dachgeo::Bogen(azimut), p = dachgeo::Bogen(f.neigung);
    double ca = std::cos(a), sa = std::sin(a), cp = std::cos(p), sp = std::sin(p);
    // Row vectors: x' = x·m0 + y·m3 + z·m6 + m9.
    double rz[9] = {ca, -sa, 0, sa, ca, 0, 0, 0, 1};
    double rx[9] = {1, 0, 0, 0, cp, -sp, 0, sp, cp};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += rz[3 * r + k] * rx[3 * k + c];
            m[3 * r + c] = s;
        }
    m[9] = m[10] = m[11] = 0;
    return true;
}

double DachHautFlaechenFlaeche(int32_t flaeche, DachHaut* h) {
    double m[12];
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl || !DachFlaechenEbenenMatrix(flaeche, h, m)) return 0;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    const int32_t n = f.kantenAnzahl;
    if (n < 3) return 0;
    double summe = 0;
    double x0 = 0, y0 = 0, xv = 0, yv = 0;
    for (int32_t i = 0; i < n; ++i) {
        const DACH_Punkt& p = h->punkte[h->kanten[f.ersteKante + i].start];
        double x = (p.x * m[0] + p.y * m[3] + p.z * m[6]) * 0.01;
        double y = (p.x * m[1] + p.y * m[4] + p.z * m[7]) * 0.01;
        if (i == 0) x0 = x, y0 = y;
        else summe += (xv - x) * (yv + y);
        xv = x, yv = y;
    }
    summe += (xv - x0) * (yv + y0);
    return std::fabs(summe / 2);
}

double DachFlaechenFlaeche(int32_t flaeche, DACH_Struktur* dach) { return DachHautFlaechenFlaeche(flaeche, dach->aussen); }

double DachFlaechenNettoFlaeche(int32_t flaeche, DACH_Struktur* dach) {
    const double brutto = DachFlaechenFlaeche(flaeche, dach);
    if (!dach->gauben || dach->gauben->anzahl <= 0) return brutto;
    std::vector<DachPolygon> oeffnungen;
    const DachHaut* h = dach->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl && static_cast<int32_t>(oeffnungen.size()) <= dach->gauben->anzahl; ++f) {
        if (h->flaechen[f].art != 8 || h->flaechen[f].vater != flaeche) continue;
        DachPolygon p;
        int err = 0;
        if (FlaechenPolygonInEbene(f, dach, &p, &err)) oeffnungen.push_back(std::move(p));
    }
    if (oeffnungen.empty()) return brutto;
    DachPolygon umriss;
    int err = 0;
    if (!FlaechenPolygonInEbene(flaeche, dach, &umriss, &err)) return 0;
    return PolygonMitLoechernFlaeche(umriss, static_cast<int>(oeffnungen.size()), oeffnungen.data());
}

OVDACH_API int32_t DachMassenInit(DACH_Massen* record) {
    if (!record) return 0;
    std::memset(record, 0, sizeof *record);
    return 1;
}

namespace dachmassen {
bool Addieren(DACH_Struktur* dach, DACH_Massen* m) {
    double* w = m->wert;
    const DachHaut* h = dach->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
        if (h->flaechen[f].art == 1) w[0] += h->flaechen[f].flaeche;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.flaeche < 0 || e.flaeche >= h->flaechenAnzahl) continue;
        const int32_t art = h->flaechen[e.flaeche].art;
        if (art != 1 && art != 6) continue;
        const int basis = art == 1 ? 1 : 8;
        const double l = DachKantenLaenge(k, dach) * 0.01;
        switch (e.art) {
        case kKanteTraufe: w[basis] += l; break;
        case kKanteOrtgang: w[basis + 1] += l; break;
        case kKanteFirst: w[basis + 2] += l; break;
        case kKanteOben: w[basis + 3] += l; break;
        case kKanteGrat:
        case kKanteGratAnKehle: w[basis + 4] += l; break;
        case kKanteKehle:
        case kKanteGaubenKehle: w[6] += l; break;
        default: break;
        }
    }
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const int32_t art = h->flaechen[f].art;
        if (art != 1 && art != 6) continue;
        if (std::fabs(DachFlaechenFlaeche(f, dach)) < 1e-6) continue;
        w[art == 1 ? 7 : 14] += DachFlaechenNettoFlaeche(f, dach);
    }
    for (int i = 0; i < 7; ++i) w[15 + i] = w[8 + i] + w[1 + i];
    return true;
}
}  // namespace dachmassen

OVDACH_API int32_t DachMassenBerechnen(DACH_Struktur* roof, DACH_Massen* record) {
    if (!DachLebt(roof) || !record) return 0;
    return dachmassen::Addieren(roof, record) ? 1 : 0;
}

OVDACH_API int32_t DachMassenFuerNDaecher(int32_t n, DACH_Struktur** roofs, DACH_Massen* record) {
    if (n <= 0 || !roofs || !record) return 0;
    DachMassenInit(record);
    for (int32_t i = 0; i < n; ++i) {
        if (!roofs[i]) continue;
        if (!DachLebt(roofs[i]) || !dachmassen::Addieren(roofs[i], record)) return 0;
    }
    return 1;
}
