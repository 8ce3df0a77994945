// Contour sides and the faces standing on them: the face and eave edge of a side, the side of an
// eave edge, and the eave corner correction that pushes verges outward where an eave line runs
// across a neighbouring side's wall.
#include <array>
#include <cmath>

#include "DachIntern.h"
#include "geo.h"

namespace dkontur {
bool Ueberlappen(const double* a1, const double* a2, const DachHaut* h, const DACH_Kante& e, bool plan) {
    const DACH_Punkt& s = h->punkte[e.start];
    const DACH_Punkt& t = h->punkte[e.ende];
    double b1[3] = {s.x, s.y, plan ? 0 : s.z}, b2[3] = {t.x, t.y, plan ? 0 : t.z};
    return dachgeo::StreckenUeberlappen(a1, a2, b1, b2, 0.1);
}

double FlaechenFlaecheInEbene(int32_t f, DachHaut* h) { return DachHautFlaechenFlaeche(f, h); }

// Moves a face's edge outward in plan by d; its ends slide along their neighbouring edges.
void KanteVerschieben(int32_t flaeche, int32_t kante, double d, DACH_Struktur* dach) {
    DachHaut* h = dach->aussen;
    DACH_Flaeche& f = h->flaechen[flaeche];
    if (f.kantenAnzahl < 3 || std::fabs(f.normale[2]) < 1e-6) return;
    if (kante < f.ersteKante || kante >= f.ersteKante + f.kantenAnzahl) return;
    const double a0 = FlaechenFlaecheInEbene(flaeche, h);
    const int32_t pos = kante - f.ersteKante;
    const int32_t n = f.kantenAnzahl;
    DACH_Punkt& s = h->punkte[h->kanten[kante].start];
    DACH_Punkt& e = h->punkte[h->kanten[kante].ende];
    const DACH_Punkt pp = h->punkte[h->kanten[f.ersteKante + (pos + n - 1) % n].start];
    const DACH_Punkt pn = h->punkte[h->kanten[f.ersteKante + (pos + 1) % n].ende];
    double x1, y1, x2, y2;
    if (!StreckeParallelVerschieben(s.x, s.y, e.x, e.y, d, 0.01, &x1, &y1, &x2, &y2)) return;
    double ls = std::hypot(s.x - pp.x, s.y - pp.y), le = std::hypot(e.x - pn.x, e.y - pn.y);
    if (ls < 0.01 || le < 0.01) return;
    double X1[2], X2[2];
    if (!SchnittpunktZweierGeraden(x1, y1, x2, y2, s.x, s.y, pp.x, pp.y, &X1[0], &X1[1], 0.01)) return;
    if (!SchnittpunktZweierGeraden(x1, y1, x2, y2, e.x, e.y, pn.x, pn.y, &X2[0], &X2[1], 0.01)) return;
    double fs = std::hypot(X1[0] - pp.x, X1[1] - pp.y) / ls;
    double fe = std::hypot(X2[0] - pn.x, X2[1] - pn.y) / le;
    s = {pp.x + (s.x - pp.x) * fs, pp.y + (s.y - pp.y) * fs, pp.z + (s.z - pp.z) * fs};
    e = {pn.x + (e.x - pn.x) * fe, pn.y + (e.y - pn.y) * fe, pn.z + (e.z - pn.z) * fe};
    f.flaeche += FlaechenFlaecheInEbene(flaeche, h) - a0;
}
}  // namespace dkontur

int32_t DachflaecheZurKonturseite(int mode, int32_t seite, DACH_Struktur* dach, int32_t* traufe, int* err) {
    *traufe = -1;
    int32_t prev, next;
    if (!KonturseiteNachbarn(seite, &prev, &next, dach, err)) return -1;
    const DACH_Konturseite& s = dach->traufen[seite];
    const DACH_Konturseite& t = dach->traufen[next];
    const DachHaut* h = dach->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != 1) continue;
        for (int32_t k = h->flaechen[f].ersteKante; k < h->flaechen[f].ersteKante + h->flaechen[f].kantenAnzahl; ++k) {
            const DACH_Kante& e = h->kanten[k];
            if (e.art != kKanteTraufe) continue;
            double z = s.knickAnzahl > 0 ? s.knicke[0].hoehe : 0;
            if (mode == 1 && !(s.knickAnzahl > 0 && s.knicke[0].neigung > 90 + 1e-6)) z = h->punkte[e.start].z;
            double a1[3] = {s.p2[0], s.p2[1], z}, a2[3] = {t.p2[0], t.p2[1], z};
            if (dkontur::Ueberlappen(a1, a2, h, e, false)) {
                *traufe = k;
                return f;
            }
        }
    }
    return -1;
}

int32_t KonturseiteEinerTraufe(int32_t kante, DACH_Struktur* dach, int* err) {
    *err = 0;
    const DachHaut* h = dach->aussen;
    if (kante < 0 || kante >= h->kantenAnzahl || h->kanten[kante].art != kKanteTraufe) return -1;
    const double z = h->punkte[h->kanten[kante].start].z;
    for (int32_t i = 0; i < dach->traufAnzahl; ++i) {
        int32_t prev, next;
        if (!KonturseiteNachbarn(i, &prev, &next, dach, err)) continue;
        double a1[3] = {dach->traufen[i].p2[0], dach->traufen[i].p2[1], z};
        double a2[3] = {dach->traufen[next].p2[0], dach->traufen[next].p2[1], z};
        if (dkontur::Ueberlappen(a1, a2, h, h->kanten[kante], false)) return i;
    }
    return -1;
}

int32_t KonturseiteEinesOrtgangs(int32_t kante, DACH_Struktur* dach, DACH_Struktur* konturDach, int* err) {
    *err = 0;
    const DachHaut* h = dach->aussen;
    if (kante < 0 || kante >= h->kantenAnzahl || h->kanten[kante].art != kKanteOrtgang) return -1;
    for (int32_t i = 0; i < konturDach->traufAnzahl; ++i) {
        int32_t prev, next;
        if (!KonturseiteNachbarn(i, &prev, &next, konturDach, err)) continue;
        double a1[3] = {konturDach->traufen[i].p2[0], konturDach->traufen[i].p2[1], 0};
        double a2[3] = {konturDach->traufen[next].p2[0], konturDach->traufen[next].p2[1], 0};
        if (dkontur::Ueberlappen(a1, a2, h, h->kanten[kante], true)) return i;
    }
    return -1;
}

double KonturseitenRichtung(int32_t seite, DACH_Struktur* dach) {
    int err = 0;
    int32_t prev, next;
    if (!KonturseiteNachbarn(seite, &prev, &next, dach, &err)) return 500.0;
    const double* a = dach->traufen[seite].p1;
    const double* b = dach->traufen[next].p1;
    if (std::hypot(b[0] - a[0], b[1] - a[1]) < 1e-6) return 500.0;
    double w = dachgeo::Grad(std::atan2(b[1] - a[1], b[0] - a[0]));
    return w < -1e-6 ? w + 360.0 : w;
}

namespace dkontur {
bool Giebel(const DACH_Konturseite& s) {
    return !(s.knickAnzahl > 0 && std::fabs(std::cos(dachgeo::Bogen(s.knicke[0].neigung))) > 1e-6);
}
double Hoehe(const DACH_Konturseite& s) { return s.knickAnzahl > 0 ? s.knicke[0].hoehe : 0; }

void TalEcken(DACH_Struktur* dach, int* err) {
    DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        if (h->kanten[k].art != kKanteTraufe) continue;
        int32_t s = KonturseiteEinerTraufe(k, dach, err), prev, next;
        if (s < 0 || !KonturseiteNachbarn(s, &prev, &next, dach, err)) continue;
        for (int ende = 0; ende < 2; ++ende) {
            const DACH_Punkt p = h->punkte[ende == 0 ? h->kanten[k].start : h->kanten[k].ende];
            const int32_t nb = ende == 0 ? prev : next;
            int32_t t;
            int32_t f = DachflaecheZurKonturseite(0, s, dach, &t, err);
            if (f < 0 || DachFlaechenKanteAnPunkt(f, k, kKanteKehle, p, h) < 0) continue;
            if (Hoehe(dach->traufen[s]) - Hoehe(dach->traufen[nb]) < 1e-6) continue;
            int32_t g = DachflaecheZurKonturseite(0, nb, dach, &t, err);
            if (g < 0 || h->flaechen[g].art != 1) continue;
            int32_t v = DachFlaechenKanteAnPunkt(g, k, kKanteOrtgang, p, h);
            if (v >= 0 && dach->traufen[s].ueberstand - 0.1 > 0) KanteVerschieben(g, v, dach->traufen[s].ueberstand - 0.1, dach);
        }
    }
}

// Two ridge edges lying on one line (the two faces' halves of a ridge the verge move just
// reached): the longer one carries the ridge (kind 2), the other becomes its second half (-2), so
// that rolls and quantities count the ridge once.
void FirsteUmzeichnen(DachHaut* h, int32_t v, const DACH_Punkt& oben, DACH_Struktur* dach) {
    const int32_t r = DachKanteAnPunkt(v, kKanteFirst, oben, dach);
    if (r < 0 || h->kanten[r].nachbar < 0 || h->kanten[r].nachbar >= h->flaechenAnzahl) return;
    auto punkt = [&](int32_t i) { return std::array<double, 3>{h->punkte[i].x, h->punkte[i].y, h->punkte[i].z}; };
    auto laenge = [&](int32_t k) {
        const DACH_Punkt& a = h->punkte[h->kanten[k].start];
        const DACH_Punkt& b = h->punkte[h->kanten[k].ende];
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    const auto r1 = punkt(h->kanten[r].start), r2 = punkt(h->kanten[r].ende);
    const DACH_Flaeche& g = h->flaechen[h->kanten[r].nachbar];
    for (int32_t w = g.ersteKante; w < g.ersteKante + g.kantenAnzahl; ++w) {
        if (w == r || std::abs(h->kanten[w].art) != kKanteFirst) continue;
        const auto w1 = punkt(h->kanten[w].start), w2 = punkt(h->kanten[w].ende);
        if (!dachgeo::StreckenUeberlappen(r1.data(), r2.data(), w1.data(), w2.data(), 0.01)) continue;
        const bool rLaenger = laenge(r) > laenge(w) - 1e-6;
        h->kanten[r].art = rLaenger ? -kKanteFirst : kKanteFirst;
        h->kanten[w].art = rLaenger ? kKanteFirst : -kKanteFirst;
    }
}

void KreuzendeTraufen(DACH_Struktur* dach, int* err) {
    DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        if (h->kanten[k].art != kKanteTraufe) continue;
        int32_t s = KonturseiteEinerTraufe(k, dach, err), prev, next;
        if (s < 0 || !KonturseiteNachbarn(s, &prev, &next, dach, err)) continue;
        const DACH_Konturseite& ks = dach->traufen[s];
        const DACH_Konturseite& ks1 = dach->traufen[next];
        for (int seite = 0; seite < 2; ++seite) {
            const int32_t p = seite == 0 ? prev : next;
            int32_t pp, pn;
            if (!KonturseiteNachbarn(p, &pp, &pn, dach, err)) continue;
            const double* w1 = dach->traufen[p].p1;
            const double* w2 = dach->traufen[pn].p1;
            double x, y;
            if (!SchnittpunktZweierGeraden(ks.p2[0], ks.p2[1], ks1.p2[0], ks1.p2[1], w1[0], w1[1], w2[0], w2[1], &x, &y,
                                           1e-6))
                continue;
            if (!IstPunktAufStrecke(x, y, w1[0], w1[1], w2[0], w2[1], 1e-6)) continue;
            int32_t t;
            int32_t F = DachflaecheZurKonturseite(0, s, dach, &t, err);
            int32_t D = DachflaecheZurKonturseite(0, seite == 0 ? pp : pn, dach, &t, err);
            if (F < 0 || D < 0 || D == F || h->flaechen[F].art != 1) continue;
            const DACH_Punkt P = h->punkte[seite == 0 ? h->kanten[k].start : h->kanten[k].ende];
            int32_t v = DachKanteAnPunkt(-1, kKanteOrtgang, P, dach);
            if (v < 0) continue;
            const double d = dach->traufen[p].ueberstand - 0.1;
            // Verges are pushed outward only; a side without overhang has nothing to close against.
            if (d <= 0) continue;
            if (!Giebel(dach->traufen[p])) {
                int32_t oben = h->kanten[v].start;
                if (h->punkte[h->kanten[v].ende].z > h->punkte[oben].z) oben = h->kanten[v].ende;
                if (Hoehe(dach->traufen[p]) > h->punkte[oben].z - 1e-6) {
                    KanteVerschieben(F, v, d, dach);
                    FirsteUmzeichnen(h, v, h->punkte[oben], dach);
                }
            } else {
                KanteVerschieben(F, v, d, dach);
            }
        }
    }
}
}  // namespace dkontur

void TraufeckenKorrigieren(DACH_Struktur* dach, int* err) {
    *err = 0;
    dkontur::TalEcken(dach, err);
    if (*err) return;
    dkontur::KreuzendeTraufen(dach, err);
}
