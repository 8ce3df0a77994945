// Collar beams: horizontal ties at one height between pairs of rafters on faces that meet at a
// ridge, and their solid.
#include <cmath>

#include "DachIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace hlzkehlba {
using holz::kEps;

struct FlaechenSatz {
    std::vector<int32_t> sparren;  // -1 once paired
    int32_t gegenueber = -1;
    int32_t firstFlaeche = -1;  // a dormer face reached its ridge across a kick edge: the ridge's face
    double richtung = 0;
    bool benutzt = false;
};

// Looks for the face's ridge, at most 5 faces away across kick edges.
bool FirstSuchen(int32_t flaeche, DACH_Struktur* d, FlaechenSatz* s) {
    const DachHaut* h = d->aussen;
    int32_t c = flaeche;
    bool knick = false;
    for (int schritt = 0; schritt < 5; ++schritt) {
        if (c < 0 || c >= h->flaechenAnzahl) return false;
        const DACH_Flaeche& f = h->flaechen[c];
        int32_t gefunden = -1;
        for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl && gefunden < 0; ++k) {
            const int32_t art = h->kanten[k].art;
            if (art == 2 || art == -2 || art == kKanteGaubenAnschluss) gefunden = k;
        }
        if (gefunden < 0) return false;
        const DACH_Kante& e = h->kanten[gefunden];
        if (e.art != kKanteGaubenAnschluss) {
            s->gegenueber = e.nachbar;
            if (h->flaechen[flaeche].art == 6 && knick) s->firstFlaeche = e.flaeche;
            return true;
        }
        knick = true;
        c = e.nachbar;
    }
    return false;
}

bool Gegenueber(int32_t i, int32_t j, const std::vector<FlaechenSatz>& s) {
    if (i == j) return false;
    const int32_t di = s[i].firstFlaeche, dj = s[j].firstFlaeche;
    auto o = [&s](int32_t k) { return k >= 0 && k < static_cast<int32_t>(s.size()) ? s[k].gegenueber : -2; };
    if (di < 0 && dj < 0) return o(j) == i;
    if (di < 0) return i != dj && o(dj) == i;
    if (dj >= 0) return di != dj && o(dj) == di;
    if (j == di) return false;
    return o(di) == j;
}

void Runden3(const float* p, double* q) {
    for (int i = 0; i < 3; ++i) q[i] = holz::Runden(p[i]);
}

// Tries a collar beam between rafters a and b at height x: 0 when they are no pair, 1 when they
// are (with or without a beam).
int ZwischenSparren(int32_t ia, int32_t ib, double x, const double* na, const double* nb, const holz::Polygon& kontur,
                    DACH_Struktur* d, int* err) {
    const DACH_Balken a = d->balken[ia], b = d->balken[ib];
    if (a.typ != kBalkenSparren || b.typ != kBalkenSparren || ia == ib) return 0;
    double as[3], ae[3], bs[3], be[3];
    Runden3(a.anfang, as), Runden3(a.ende, ae), Runden3(b.anfang, bs), Runden3(b.ende, be);
    if (std::fabs(AbstandPunktGerade(as[0], as[1], ae[0], ae[1], bs[0], bs[1])) > 0.2) return 0;
    const double da = a.hoehe / std::cos(dachgeo::Bogen(a.neigung));
    const double db = b.hoehe / std::cos(dachgeo::Bogen(b.neigung));
    if (x < as[2] + 0.01 || x > ae[2] - da - 0.01 || x < bs[2] + 0.01 || x > be[2] - db - 0.01) return 0;
    const double kh = d->gen.kehlbalkendicke;
    const double c = x - kh / 2;
    const double p0[3] = {as[0], as[1], c}, p1[3] = {bs[0], bs[1], c};
    const double qa[3] = {as[0], as[1], as[2] - da}, qb[3] = {bs[0], bs[1], bs[2] - db};
    double e1[3], e2[3];
    if (!geo_line_plane_intersection(p0, p1, qa, na, e1) || !geo_line_plane_intersection(p0, p1, qb, nb, e2)) return 1;
    const double zugabe = std::tan(dachgeo::Bogen(a.neigung)) * kh / 2 + std::tan(dachgeo::Bogen(b.neigung)) * kh / 2 + 5;
    if (zugabe > geo_distance_3d(e1, e2)) return 1;
    if (kontur.Anzahl() > 2 && !GEOM2_PunktEchtInnerhalb(e1[0], e1[1], &kontur.p, kEps) &&
        !GEOM2_PunktEchtInnerhalb(e2[0], e2[1], &kontur.p, kEps))
        return 1;
    DACH_Balken* k = holz::NeuerBalken(d, err);
    if (!k) return 1;
    k->typ = kBalkenKehlbalken;
    k->flaeche = a.flaeche;
    for (int i = 0; i < 3; ++i) k->anfang[i] = static_cast<float>(e1[i]), k->ende[i] = static_cast<float>(e2[i]);
    k->laenge = static_cast<float>(geo_distance_3d(e1, e2));
    k->richtung = a.richtung;
    k->breite = static_cast<float>(d->gen.kehlbalkenbreite);
    k->hoehe = static_cast<float>(kh);
    k->schnitt[0] = 90 - a.neigung;
    k->schnitt[1] = -(90 - b.neigung);
    ++d->balkenAnzahl;
    return 1;
}
}  // namespace hlzkehlba

void KehlbalkenAutomatischVerlegen(DACH_Struktur* d, int* err) { KehlbalkenInHoehe(d->gen.hoeheOKKehlbalken, d, err); }

void KehlbalkenInHoehe(double x, DACH_Struktur* d, int* err) {
    using namespace hlzkehlba;
    if (x < 0.01 || d->gen.mitKehlbalken != 1 || d->gen.mitSparren != 1 || d->balkenAnzahl == 0 || !d->aussen) return;
    holz::Polygon kontur;
    if (!holz::DachKonturPolygon(d, &kontur)) {
        DachMeldung("nicht genuegend Speicher!", "hlzkehlba", 100);
        *err = 1;
        return;
    }
    const DachHaut* h = d->aussen;
    std::vector<FlaechenSatz> saetze(static_cast<size_t>(h->flaechenAnzahl));
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        FlaechenSatz& s = saetze[static_cast<size_t>(f)];
        if (fl.unterart != 0 || (fl.art != 1 && fl.art != 6)) continue;
        s.sparren = holz::SparrenDerFlaeche(d, f);
        if (s.sparren.empty() || !FirstSuchen(f, d, &s)) continue;
        double r = 0;
        holz::FlaechenRichtung(f, d, &r);
        r += 90;
        if (r > 360 + kEps) r -= 360;
        if (std::fabs(r) < kEps) r = 0;
        s.richtung = r;
        s.benutzt = true;
    }
    for (int32_t i = 0; i < h->flaechenAnzahl; ++i) {
        FlaechenSatz& si = saetze[static_cast<size_t>(i)];
        if (!si.benutzt || si.gegenueber < 0) continue;
        const double* ni = h->flaechen[i].normale;
        for (int32_t j = 0; j < h->flaechenAnzahl; ++j) {
            FlaechenSatz& sj = saetze[static_cast<size_t>(j)];
            if (!sj.benutzt || !Gegenueber(i, j, saetze)) continue;
            if (std::fabs(std::fabs(si.richtung - sj.richtung) - 180) > 0.02) continue;
            const double* nj = h->flaechen[j].normale;
            for (int32_t& g : si.sparren) {
                if (g < 0) continue;
                for (size_t k = sj.sparren.size(); k-- > 0;) {
                    if (sj.sparren[k] < 0) continue;
                    if (ZwischenSparren(g, sj.sparren[k], x, ni, nj, kontur, d, err)) {
                        g = -1;
                        sj.sparren[k] = -1;
                        break;
                    }
                    if (*err) return;
                }
                if (*err) {
                    DachMeldung("Fehler!", "hlzkehlba", 300);
                    return;
                }
            }
        }
    }
}

void KehlbalkenPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err) {
    double m[12];
    holz::BalkenRahmen(b.richtung, 0, 0, b.anfang, m);
    // The ends are cut parallel to the two rafters the beam ties.
    if (!holz::KantholzElement(kBalkenKehlbalken, b.laenge, b.breite, b.hoehe, -b.hoehe / 2, 0, 0, b.schnitt[0], 0,
                               b.schnitt[1], m, l))
        *err = 1;
}
