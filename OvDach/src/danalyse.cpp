// The roof analysis: every edge of the outer skin gets its meaning (eave, verge, ridge, break,
// hip, valley, ...) and is paired with the half-edge its neighbour face shares; and the small
// face and edge geometry helpers the other sources share.
#include <cmath>
#include <vector>

#include "DachIntern.h"

namespace danalyse {
void Diff(const DACH_Punkt& a, const DACH_Punkt& b, double* o) {
    o[0] = a.x - b.x;
    o[1] = a.y - b.y;
    o[2] = a.z - b.z;
}
double Laenge(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
void Kreuz(const double* a, const double* b, double* o) {
    o[0] = a[1] * b[2] - a[2] * b[1];
    o[1] = a[2] * b[0] - a[0] * b[2];
    o[2] = a[0] * b[1] - a[1] * b[0];
}
double PlanLaenge(const DACH_Punkt& a, const DACH_Punkt& b) { return std::hypot(b.x - a.x, b.y - a.y); }

int32_t Vater(const DACH_Flaeche* f, int32_t i) {
    return ((f[i].art == 8 || f[i].art == 10) && f[i].vater >= 0) ? f[i].vater : i;
}
bool Gepaart(int32_t art) { return art == 1 || art == 6 || art == 10; }

// Signed height distance of p above the plane of face f (through its first corner).
double EbenenAbstand(const DachHaut* h, int32_t f, const DACH_Punkt& p) {
    const DACH_Flaeche& fl = h->flaechen[f];
    const DACH_Punkt& q = h->punkte[h->kanten[fl.ersteKante].start];
    return (p.x - q.x) * fl.normale[0] + (p.y - q.y) * fl.normale[1] + (p.z - q.z) * fl.normale[2];
}
}  // namespace danalyse

void DachHautFlaechenAbschliessen(DachHaut* h) {
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        DACH_Flaeche& fl = h->flaechen[f];
        if (!DachFlaechenNormale(f, h, fl.normale)) {
            const double w = 1.0 / std::sqrt(2.0);
            fl.normale[0] = 0, fl.normale[1] = -w, fl.normale[2] = w;
        }
        fl.neigung = NormalenNeigung(fl.normale);
        fl.flaeche = DachHautFlaechenFlaeche(f, h);
    }
}

bool DachFlaechenNormale(int32_t flaeche, DachHaut* h, double* n) {
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) {
        DachMeldung("Fehler!", "danalyse", 1210);
        return false;
    }
    const DACH_Flaeche& f = h->flaechen[flaeche];
    if (f.kantenAnzahl < 3) return false;
    int32_t low = 0;
    for (int32_t k = 1; k < f.kantenAnzahl; ++k)
        if (h->punkte[h->kanten[f.ersteKante + k].start].z < h->punkte[h->kanten[f.ersteKante + low].start].z) low = k;
    const DACH_Punkt& p = h->punkte[h->kanten[f.ersteKante + (low + f.kantenAnzahl - 1) % f.kantenAnzahl].start];
    const DACH_Punkt& q = h->punkte[h->kanten[f.ersteKante + low].start];
    const DACH_Punkt& r = h->punkte[h->kanten[f.ersteKante + (low + 1) % f.kantenAnzahl].start];
    double u[3], v[3], c[3];
    danalyse::Diff(q, p, u);
    danalyse::Diff(r, q, v);
    double lu = danalyse::Laenge(u), lv = danalyse::Laenge(v);
    if (lu < 1e-6 || lv < 1e-6) return false;
    for (int i = 0; i < 3; ++i) u[i] /= lu, v[i] /= lv;
    danalyse::Kreuz(u, v, c);
    double lc = danalyse::Laenge(c);
    if (lc < 1e-6) return false;
    for (int i = 0; i < 3; ++i) n[i] = c[i] / lc;
    return true;
}

double NormalenNeigung(const double* n) {
    if (danalyse::Laenge(n) < 1e-6) return 500.0;
    return dachgeo::Grad(std::atan2(std::hypot(n[0], n[1]), n[2]));
}

double DachFlaechenNeigung(int32_t flaeche, DACH_Struktur* dach, int* err) {
    DACH_Flaeche* f = pAussenFlaechenZeiger(flaeche, dach, err);
    return f ? NormalenNeigung(f->normale) : 500.0;
}

double DachKantenLaenge(int32_t kante, DACH_Struktur* dach) {
    const DachHaut* h = dach->aussen;
    if (kante < 0 || kante >= h->kantenAnzahl) return 0;
    double d[3];
    danalyse::Diff(h->punkte[h->kanten[kante].ende], h->punkte[h->kanten[kante].start], d);
    return danalyse::Laenge(d);
}

double EbenenNeigungDreiPunkte(const double* a, const double* b, const double* c) {
    double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double v[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
    double lu = danalyse::Laenge(u), lv = danalyse::Laenge(v);
    if (lu < 1e-12 || lv < 1e-12) return 500.0;
    for (int i = 0; i < 3; ++i) u[i] /= lu, v[i] /= lv;
    double n[3];
    danalyse::Kreuz(u, v, n);
    if (danalyse::Laenge(n) < 1e-6) return 500.0;
    return dachgeo::Grad(std::atan2(std::hypot(n[0], n[1]), n[2]));
}

bool DachFlaechenAzimut(int32_t flaeche, DachHaut* h, double* winkel, int* err) {
    *winkel = 500.0;
    DACH_Flaeche* f = pDachFlaechenZeiger(flaeche, h, err);
    if (!f) return false;
    if (std::hypot(f->normale[0], f->normale[1]) >= 1e-6) {
        double w = dachgeo::Grad(std::atan2(f->normale[1], f->normale[0])) + 90.0;
        while (w < -1e-6) w += 360.0;
        while (w > 360.0 + 1e-6) w -= 360.0;
        *winkel = w;
        return true;
    }
    if (f->kantenAnzahl < 1) return false;
    const DACH_Kante& e = h->kanten[f->ersteKante];
    const DACH_Punkt& a = h->punkte[e.start];
    const DACH_Punkt& b = h->punkte[e.ende];
    if (danalyse::PlanLaenge(a, b) < 1e-6) return false;
    double w = dachgeo::Grad(std::atan2(b.y - a.y, b.x - a.x));
    if (w < -1e-6) w += 360.0;
    *winkel = w;
    return true;
}

bool DachFlaechenHoeheAnPunkt(const double* xy, int32_t flaeche, DachHaut* h, double* z) {
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return false;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    if (std::fabs(f.normale[2]) < 1e-6 || f.kantenAnzahl < 1) return false;
    const DACH_Punkt& q = h->punkte[h->kanten[f.ersteKante].start];
    *z = q.z - ((xy[0] - q.x) * f.normale[0] + (xy[1] - q.y) * f.normale[1]) / f.normale[2];
    return true;
}

int32_t DachFlaechenKanteAnPunkt(int32_t flaeche, int32_t ausser, int32_t art, const DACH_Punkt& p, DachHaut* h) {
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return -1;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (k == ausser || (art != 0 && e.art != art && e.art != -art)) continue;
        double a[3], b[3];
        danalyse::Diff(h->punkte[e.start], p, a);
        danalyse::Diff(h->punkte[e.ende], p, b);
        if (danalyse::Laenge(a) <= 0.01 || danalyse::Laenge(b) <= 0.01) return k;
    }
    return -1;
}

int32_t DachKanteAnPunkt(int32_t ausser, int32_t art, const DACH_Punkt& p, DACH_Struktur* dach) {
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (k == ausser || (art != 0 && e.art != art)) continue;
        double a[3], b[3];
        danalyse::Diff(h->punkte[e.start], p, a);
        danalyse::Diff(h->punkte[e.ende], p, b);
        if (danalyse::Laenge(a) <= 0.01 || danalyse::Laenge(b) <= 0.01) return k;
    }
    return -1;
}

namespace danalyse {
double Azimut(const double* n) {
    double w = dachgeo::Grad(std::atan2(n[1], n[0])) + 90.0;
    w = std::fmod(w, 360.0);
    if (w < 0) w += 360.0;
    return w;
}

// The angle between the two faces at an edge, in degrees; 500 when it cannot be determined.
double KantenWinkel(const DachHaut* h, int32_t kante) {
    const DACH_Kante& e = h->kanten[kante];
    const DACH_Flaeche& f = h->flaechen[e.flaeche];
    const DACH_Flaeche& g = h->flaechen[e.nachbar];
    if (std::hypot(f.normale[0], f.normale[1]) < 1e-6 || std::hypot(g.normale[0], g.normale[1]) < 1e-6) return 500;
    double af = Azimut(f.normale), ag = Azimut(g.normale);
    DACH_Punkt a = h->punkte[e.start], b = h->punkte[e.ende];
    if (a.z > b.z + 1e-6) std::swap(a, b);
    double l = PlanLaenge(a, b);
    if (l < 1e-6) return 500;
    double c = (b.x - a.x) / l, s = (b.y - a.y) / l;
    DachPolygon umriss;
    for (int32_t k = 0; k < f.kantenAnzahl; ++k) {
        const DACH_Punkt& p = h->punkte[h->kanten[f.ersteKante + k].start];
        umriss.push_back({p.x, p.y, 0, 0});
    }
    auto plan = [&](double u, double v, double* x, double* y) {
        *x = a.x + u * c - v * s;
        *y = a.y + u * s + v * c;
    };
    double x, y;
    int seite;
    plan(l / 2, 2, &x, &y);
    if (dachgeo::PunktEchtInnen(x, y, umriss, 1e-4)) seite = 1;
    else {
        plan(l / 5, -2, &x, &y);
        if (dachgeo::PunktEchtInnen(x, y, umriss, 1e-4)) seite = 0;
        else return 500;
    }
    double d = ag - af - (seite == 0 ? 180.0 : 0.0);
    if (std::fabs(d) < 1e-6) d = 0;
    if (d < -1e-6) d += 360.0;
    double cb = f.normale[0] * g.normale[0] + f.normale[1] * g.normale[1] + f.normale[2] * g.normale[2];
    double bWinkel = dachgeo::Grad(std::acos(std::clamp(cb, -1.0, 1.0)));
    double sd = std::sin(dachgeo::Bogen(d));
    if (std::fabs(sd) < 0.001) return bWinkel + 180.0;
    return sd > 1e-6 ? 180.0 - bWinkel : 180.0 + bWinkel;
}

bool Klassifizieren(DachHaut* h, int32_t kante, int32_t partner, int* err) {
    DACH_Kante& e = h->kanten[kante];
    const DACH_Flaeche& f = h->flaechen[e.flaeche];
    const DACH_Punkt& a = h->punkte[e.start];
    const DACH_Punkt& b = h->punkte[e.ende];
    if (PlanLaenge(a, b) < 1e-6) return true;
    double dz = std::fabs(a.z - b.z);
    const double hTol = 1.0;
    if (e.nachbar < 0) {
        e.art = (dz < hTol || std::fabs(f.neigung) < 3e-4) ? kKanteTraufe : kKanteOrtgang;
        return true;
    }
    if (partner == kante) {
        e.art = dz < hTol ? kKanteGaubenAnschluss : kKanteGaubenKehle;
        return true;
    }
    if (dz < hTol) {
        const DACH_Flaeche& g = h->flaechen[e.nachbar];
        double lf = std::hypot(f.normale[0], f.normale[1]), lg = std::hypot(g.normale[0], g.normale[1]);
        if (lf < 1e-6 || lg < 1e-6) {
            e.art = kKanteFirst;
            return true;
        }
        bool gleich = std::fabs(f.normale[0] / lf - g.normale[0] / lg) < 1e-6 &&
                      std::fabs(f.normale[1] / lf - g.normale[1] / lg) < 1e-6;
        e.art = gleich ? kKanteKnick : kKanteFirst;
        return true;
    }
    double w = KantenWinkel(h, kante);
    if (w >= 499) {
        *err = 1;
        return false;
    }
    e.art = std::sin(dachgeo::Bogen(w)) < 0 ? kKanteKehle : kKanteGrat;
    return true;
}

// A dormer edge lying in another face: both ends on its plane and strictly inside its outline.
int32_t FlaecheMitKante(DachHaut* h, int32_t f, const DACH_Kante& e) {
    const DACH_Punkt& a = h->punkte[e.start];
    const DACH_Punkt& b = h->punkte[e.ende];
    for (int32_t g = 0; g < h->flaechenAnzahl; ++g) {
        const int32_t art = h->flaechen[g].art;
        if (g == f || art == 8 || art == 10 || h->flaechen[g].kantenAnzahl < 3) continue;
        if (std::fabs(EbenenAbstand(h, g, a)) > 0.099 || std::fabs(EbenenAbstand(h, g, b)) > 0.099) continue;
        DachPolygon p;
        int err = 0;
        if (!HautFlaechenGrundrissPolygon(g, h, &p, &err)) continue;
        if (dachgeo::PunktEchtInnen(b.x, b.y, p, 0.099) && dachgeo::PunktEchtInnen(a.x, a.y, p, 0.099)) return g;
    }
    return -1;
}

// Eaves and verges that run through a dormer opening.
void KantenInOeffnungen(DachHaut* h) {
    std::vector<int32_t> oeffnungen;
    std::vector<DachPolygon> umrisse;
    for (int32_t g = 0; g < h->flaechenAnzahl; ++g) {
        if (h->flaechen[g].art != 8 || h->flaechen[g].kantenAnzahl < 3) continue;
        DachPolygon p;
        int err = 0;
        if (!HautFlaechenGrundrissPolygon(g, h, &p, &err)) continue;
        oeffnungen.push_back(g);
        umrisse.push_back(std::move(p));
    }
    for (int32_t k = 0; k < h->kantenAnzahl && !oeffnungen.empty(); ++k) {
        DACH_Kante& e = h->kanten[k];
        const int32_t a = std::abs(e.art);
        if (a != kKanteTraufe && a != kKanteOrtgang) continue;
        const DACH_Punkt& s = h->punkte[e.start];
        const DACH_Punkt& t = h->punkte[e.ende];
        for (size_t o = 0; o < oeffnungen.size(); ++o) {
            if (std::fabs(EbenenAbstand(h, oeffnungen[o], s)) > 1e-4 || std::fabs(EbenenAbstand(h, oeffnungen[o], t)) > 1e-4)
                continue;
            if (dachgeo::PunktInnenOderAufRand(s.x, s.y, umrisse[o], 0.099) &&
                dachgeo::PunktInnenOderAufRand(t.x, t.y, umrisse[o], 0.099)) {
                e.art = e.art > 0 ? kKanteOeffnung : -kKanteOeffnung;
                break;
            }
        }
    }
}

bool Ueberlappen(const DachHaut* h, const DACH_Kante& e, const DACH_Kante& f) {
    const DACH_Punkt& a1 = h->punkte[e.start];
    const DACH_Punkt& a2 = h->punkte[e.ende];
    const DACH_Punkt& b1 = h->punkte[f.start];
    const DACH_Punkt& b2 = h->punkte[f.ende];
    double p[4][3] = {{a1.x, a1.y, a1.z}, {a2.x, a2.y, a2.z}, {b1.x, b1.y, b1.z}, {b2.x, b2.y, b2.z}};
    return dachgeo::StreckenUeberlappen(p[0], p[1], p[2], p[3], 0.099);
}
}  // namespace danalyse

void DachAnalysieren(DACH_Struktur* dach, int* err) {
    *err = 0;
    DachHaut* h = dach->aussen;
    DACH_Flaeche* fl = h->flaechen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        DACH_Kante& e = h->kanten[k];
        e.art = 0;
        e.flaeche = e.nachbar = e.partner = -1;
    }
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (!danalyse::Gepaart(fl[f].art)) continue;
        for (int32_t k = fl[f].ersteKante; k < fl[f].ersteKante + fl[f].kantenAnzahl; ++k) {
            DACH_Kante& e = h->kanten[k];
            e.flaeche = f;
            if (e.nachbar >= 0) continue;
            double le = DachKantenLaenge(k, dach);
            for (int32_t g = 0; g < h->flaechenAnzahl; ++g) {
                if (g == f || !danalyse::Gepaart(fl[g].art)) continue;
                for (int32_t q = fl[g].ersteKante; q < fl[g].ersteKante + fl[g].kantenAnzahl; ++q) {
                    DACH_Kante& e2 = h->kanten[q];
                    if (e2.nachbar >= 0 || !danalyse::Ueberlappen(h, e, e2)) continue;
                    if (!(le > DachKantenLaenge(q, dach) - 0.099)) continue;
                    if (danalyse::Vater(fl, g) == f || danalyse::Vater(fl, f) == g) continue;
                    e2.flaeche = g;
                    e.nachbar = danalyse::Vater(fl, g);
                    e2.nachbar = danalyse::Vater(fl, f);
                    if (!danalyse::Klassifizieren(h, k, q, err)) return;
                    e2.art = -e.art;
                    e.partner = q;
                    e2.partner = k;
                }
            }
            if (e.nachbar < 0 && fl[f].art == 6) {
                const int32_t g = danalyse::FlaecheMitKante(h, f, e);
                if (g >= 0) {
                    e.nachbar = danalyse::Vater(fl, g);
                    if (!danalyse::Klassifizieren(h, k, k, err)) return;
                    continue;
                }
            }
            if (e.nachbar < 0) danalyse::Klassifizieren(h, k, -1, err);
            if (*err) return;
        }
    }
    // Upper free edges of shed faces: eaves lying against the face's lowest eave.
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const int32_t a = fl[f].art;
        if ((a != 1 && a != 6 && a != 8 && a != 10) || std::fabs(fl[f].neigung) < 3e-4) continue;
        int32_t tief = -1, traufen = 0;
        for (int32_t k = fl[f].ersteKante; k < fl[f].ersteKante + fl[f].kantenAnzahl; ++k) {
            if (h->kanten[k].art != kKanteTraufe) continue;
            ++traufen;
            if (tief < 0 || h->punkte[h->kanten[k].start].z < h->punkte[h->kanten[tief].start].z) tief = k;
        }
        if (traufen < 2) continue;
        const DACH_Punkt& s = h->punkte[h->kanten[tief].start];
        const DACH_Punkt& t = h->punkte[h->kanten[tief].ende];
        if (danalyse::PlanLaenge(s, t) < 0.099) continue;
        double dx = t.x - s.x, dy = t.y - s.y;
        for (int32_t k = fl[f].ersteKante; k < fl[f].ersteKante + fl[f].kantenAnzahl; ++k) {
            DACH_Kante& e = h->kanten[k];
            if (k == tief || e.art != kKanteTraufe) continue;
            const DACH_Punkt& p = h->punkte[e.start];
            const DACH_Punkt& q = h->punkte[e.ende];
            if ((q.x - p.x) * dx + (q.y - p.y) * dy < -0.099) e.art = kKanteOben;
        }
    }
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        int32_t a = std::abs(h->kanten[k].art);
        if (a == kKanteTraufe || a == kKanteOrtgang || a == kKanteOben) h->kanten[k].nachbar = -1;
    }
    if (dach->gauben && dach->gauben->anzahl > 0) danalyse::KantenInOeffnungen(h);
    // Hips whose lower end meets a valley.
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        DACH_Kante& e = h->kanten[k];
        if (std::abs(e.art) != kKanteGrat) continue;
        DACH_Punkt p = h->punkte[e.start];
        if (h->punkte[e.ende].z < p.z) p = h->punkte[e.ende];
        for (int32_t q = 0; q < h->kantenAnzahl; ++q) {
            if (q == k || h->kanten[q].art != kKanteKehle) continue;
            double a[3], b[3];
            danalyse::Diff(h->punkte[h->kanten[q].start], p, a);
            danalyse::Diff(h->punkte[h->kanten[q].ende], p, b);
            if (danalyse::Laenge(a) <= 0.01 || danalyse::Laenge(b) <= 0.01) {
                e.art = e.art > 0 ? kKanteGratAnKehle : -kKanteGratAnKehle;
                break;
            }
        }
    }
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        DACH_Kante& e = h->kanten[k];
        int32_t a = std::abs(e.art);
        if ((a == kKanteGrat || a == kKanteKehle) && e.flaeche >= 0 && fl[e.flaeche].unterart == 2)
            e.art = e.art > 0 ? kKanteKnick : -kKanteKnick;
    }
}
