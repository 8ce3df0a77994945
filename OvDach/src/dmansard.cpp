// The face step of the roof computation: the eave contour becomes the layout input, the layout
// routine lays out the faces, and its polygons become the faces, edges and points of the outer
// skin, cleaned of near points and welded where neighbouring faces nearly meet.
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "Dachflaechenberechnung.h"

namespace dmansard {
void EingabeFreigeben(KonturMitKnicken* ein) {
    for (int32_t i = 0; ein->ecken && i < ein->n; ++i) delete[] ein->ecken[i].stufen;
    delete[] ein->ecken;
    ein->ecken = nullptr;
    ein->n = 0;
}

double PunktAbstand(const DACH_Punkt& a, const DACH_Punkt& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Welding: edge ends that lie within 1 of the ends of a long edge take its points; horizontal
// edges go first so that eaves and ridges keep their heights.
void Verschweissen(DachHaut* h) {
    const int32_t n = h->kantenAnzahl;
    std::vector<char> frei(static_cast<size_t>(n) * 2, 1);
    auto laenge = [&](int32_t k) { return PunktAbstand(h->punkte[h->kanten[k].start], h->punkte[h->kanten[k].ende]); };
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t e = 0; e < n; ++e) {
            if (!frei[2 * e] && !frei[2 * e + 1]) continue;
            const DACH_Punkt& s = h->punkte[h->kanten[e].start];
            const DACH_Punkt& t = h->punkte[h->kanten[e].ende];
            if (laenge(e) < 1) continue;
            if (pass == 0 && std::fabs(s.z - t.z) >= 0.01) continue;
            frei[2 * e] = frei[2 * e + 1] = 0;
            for (int32_t f = 0; f < n; ++f) {
                if (f == e || (!frei[2 * f] && !frei[2 * f + 1]) || laenge(f) < 1) continue;
                DACH_Punkt& a = h->punkte[h->kanten[f].start];
                DACH_Punkt& b = h->punkte[h->kanten[f].ende];
                if (frei[2 * f]) {
                    if (PunktAbstand(a, t) <= 1) a = t, frei[2 * f] = 0;
                    else if (PunktAbstand(a, s) <= 1) a = s, frei[2 * f] = 0;
                }
                if (frei[2 * f + 1]) {
                    if (PunktAbstand(b, s) <= 1) b = s, frei[2 * f + 1] = 0;
                    else if (PunktAbstand(b, t) <= 1) b = t, frei[2 * f + 1] = 0;
                }
            }
        }
    }
}
}  // namespace dmansard

namespace dmansard {
bool AusmittlungsDatenErzeugen(DACH_Struktur* dach, KonturMitKnicken* ein) {
    const int32_t n = dach->traufAnzahl;
    ein->ecken = new (std::nothrow) KonturEcke[n]();
    if (!ein->ecken) return false;
    ein->n = n;
    for (int32_t i = 0; i < n; ++i) {
        const DACH_Konturseite& t = dach->traufen[i];
        KonturEcke& e = ein->ecken[i];
        e.x = t.p2[0];
        e.y = t.p2[1];
        e.anzahl = t.knickAnzahl;
        e.stufen = new (std::nothrow) Knickstufe[std::max(t.knickAnzahl, 1)]();
        if (!e.stufen) return false;
        for (int32_t l = 0; l < t.knickAnzahl; ++l) {
            Knickstufe& s = e.stufen[l];
            const DACH_Knick& k = t.knicke[l];
            s.Starthoehe = k.hoehe;
            if (l == 0 && k.art == 5) {
                s.Stufentyp = 2;
                s.Stufenneigung = k.referenz;
            } else {
                s.Stufentyp = l == 0 ? 1 : 3;
                s.Stufenneigung = k.neigung;
            }
        }
    }
    return true;
}

// Start corner of a polygon: its lowest point, walked from the last to the first.
size_t StartEcke(const std::vector<DACH_Punkt>& p) {
    const size_t n = p.size();
    double best = 1e100;
    size_t s = 0;
    bool ueberspringen = false;
    for (size_t q = n; q-- > 0;) {
        if (ueberspringen) {
            ueberspringen = false;
            continue;
        }
        if (p[q].z < best + 1e-6) s = q, best = std::min(best, p[q].z);
        if (std::fabs(p[q].z - p[(q + 1) % n].z) < 0.001) ueberspringen = true;
    }
    return s;
}
}  // namespace dmansard

namespace dmansard {
void FlaechenAusPolygonen(const Dachflaechenliste& aus, DACH_Struktur* dach, int* err) {
    DachHaut* h = dach->aussen;
    h->flaechenAnzahl = h->kantenAnzahl = h->punkteAnzahl = 0;
    const bool limit = dach->gen.horizontalBegrenzen == 1 && dach->gen.schnitthoehe > 0.001;
    const double tanGrenze = std::tan(dachgeo::Bogen(0.3));
    bool verschmolzen = false;
    for (int32_t i = 0; i < aus.anzahl; ++i) {
        const Dachflaeche3D& poly = aus.flaechen[i];
        std::vector<DACH_Punkt> p;
        for (int32_t q = 0; q < poly.anzahl; ++q) {
            DACH_Punkt w{poly.punkte[3 * q], poly.punkte[3 * q + 1], poly.punkte[3 * q + 2]};
            if (q == 0) {
                p.push_back(w);
                continue;
            }
            const DACH_Punkt& l = p.back();
            int32_t nq = (q + 1) % poly.anzahl;
            DACH_Punkt nx{poly.punkte[3 * nq], poly.punkte[3 * nq + 1], poly.punkte[3 * nq + 2]};
            double u = PunktAbstand(w, l), v = PunktAbstand(w, nx);
            double d = dachgeo::AbstandVonGerade(l.x, l.y, nx.x, nx.y, w.x, w.y);
            if (u <= 0.5 || (v > 0.5 && std::fabs(d / (u + v)) < tanGrenze && std::fabs(d) < 0.99)) {
                verschmolzen = true;
                continue;
            }
            p.push_back(w);
        }
        if (p.size() < 3) continue;
        if (limit) {
            bool zuHoch = false;
            for (const DACH_Punkt& w : p) zuHoch |= w.z > dach->gen.schnitthoehe + 0.01;
            if (zuHoch) continue;
        }
        const size_t n = p.size();
        const size_t s = StartEcke(p);
        double pa[3] = {p[(s + n - 1) % n].x, p[(s + n - 1) % n].y, p[(s + n - 1) % n].z};
        double pb[3] = {p[s].x, p[s].y, p[s].z};
        double pc[3] = {p[(s + 1) % n].x, p[(s + 1) % n].y, p[(s + 1) % n].z};
        if (EbenenNeigungDreiPunkte(pa, pb, pc) > 90) continue;
        DACH_Flaeche* f = pDachFlaechenZeiger(h->flaechenAnzahl, h, err);
        if (!f) return;
        *f = DACH_Flaeche{};
        f->art = 1;
        f->ersteKante = h->kantenAnzahl;
        f->kantenAnzahl = static_cast<int32_t>(n);
        f->ebene = poly.Stufe;
        f->konturseite = poly.Kante;
        ++h->flaechenAnzahl;
        const int32_t erster = h->punkteAnzahl;
        for (size_t q = 0; q < n; ++q) {
            DACH_Punkt* pt = pDachPunktZeiger(h->punkteAnzahl, h, err);
            if (!pt) return;
            *pt = p[(q + s + 1) % n];
            ++h->punkteAnzahl;
        }
        for (size_t q = 0; q < n; ++q) {
            DACH_Kante* e = pDachKantenZeiger(h->kantenAnzahl, h, err);
            if (!e) return;
            *e = DACH_Kante{};
            e->start = erster + static_cast<int32_t>(q == 0 ? n - 1 : q - 1);
            e->ende = erster + static_cast<int32_t>(q);
            e->flaeche = h->flaechenAnzahl - 1;
            ++h->kantenAnzahl;
        }
    }
    for (int32_t i = 0; i < dach->traufAnzahl; ++i) {
        DACH_Konturseite& t = dach->traufen[i];
        int32_t bis = limit ? t.knickAnzahl - 1 : t.knickAnzahl;
        for (int32_t l = 0; l < bis; ++l) t.knicke[l].referenz = -1;
    }
    if (verschmolzen) Verschweissen(h);
    DachHautFlaechenAbschliessen(h);
}
}  // namespace dmansard

int DachFlaechenBerechnen(DACH_Struktur* dach, int* err) {
    *err = 0;
    const int bibliothek = DachWRoofFlaechenBerechnen(dach, err);
    if (bibliothek || *err) return bibliothek;
    if (dach->art == kDachSolid) return 0;
    DachkonturenBerechnen(1, dach, err);
    if (*err) return 0;
    KonturMitKnicken ein;
    if (!dmansard::AusmittlungsDatenErzeugen(dach, &ein)) {
        DachMeldung("nicht genug Speicher frei !", "dmansard", 140);
        dmansard::EingabeFreigeben(&ein);
        *err = 1;
        return 0;
    }
    Dachflaechenliste aus;
    // A layout without a single face (every side a gable, say) is no roof either.
    if (!Dachflaechenberechnung(&ein, &aus) || aus.anzahl == 0) {
        DachflaechenlisteFreigeben(&aus);
        DachMeldung("Fehler bei der Dachflaechenberechnung !", "dmansard", 150);
        dmansard::EingabeFreigeben(&ein);
        *err = 1;
        return 0;
    }
    dmansard::FlaechenAusPolygonen(aus, dach, err);
    DachflaechenlisteFreigeben(&aus);
    dmansard::EingabeFreigeben(&ein);
    return 0;
}
