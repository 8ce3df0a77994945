// The roof terrace: no raised dormer but a trapezoid cut into the roof, narrowing towards the
// back by a taper on each side, in which the roof construction is removed. Rows: 0 the opening
// in the covering (the terrace outline moved inwards by the overhangs), 1 its copy for the
// cornice strips, 2 the opening through the construction, 3 and 4 that opening reversed.
#include <cmath>
#include <vector>

#include "GaubeIntern.h"

namespace gaubterrasse {
using gaubgeo::P;

struct Ecke {
    double x, y;
    int kante;  // the side that starts here: 0 front, 1 right, 2 back, 3 left
};

// The trapezoid without coinciding corners and corners on the line of their neighbours.
std::vector<Ecke> Umriss(const GAUBE* g) {
    const Ecke roh[4] = {{0, 0, 0},
                         {g->breite, 0, 1},
                         {g->breite - g->verjuengungRechts, g->tiefe, 2},
                         {g->verjuengungLinks, g->tiefe, 3}};
    std::vector<Ecke> e;
    for (const Ecke& c : roh) {
        if (!e.empty() && std::hypot(c.x - e.back().x, c.y - e.back().y) <= 0.001) {
            e.back().kante = c.kante;  // the side of zero length gives way to the next
            continue;
        }
        e.push_back(c);
    }
    if (e.size() > 1 && std::hypot(e.back().x - e[0].x, e.back().y - e[0].y) <= 0.001) e.pop_back();
    for (size_t i = 0; e.size() >= 3 && i < e.size();) {
        const Ecke& v = e[(i + e.size() - 1) % e.size()];
        const Ecke& n = e[(i + 1) % e.size()];
        if (dachgeo::AbstandVonGerade(v.x, v.y, n.x, n.y, e[i].x, e[i].y) <= 0.001) {
            e.erase(e.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
    return e;
}

// Each side moved inwards by its overhang; the corners where neighbouring sides meet.
bool Versetzt(const GAUBE* g, const std::vector<Ecke>& e, std::vector<Ecke>* aus) {
    const double ueber[4] = {g->ueberstandUnten, g->ueberstandRechts, g->ueberstand, g->ueberstandLinks};
    const size_t n = e.size();
    std::vector<double> ax(n), ay(n), bx(n), by(n);
    for (size_t i = 0; i < n; ++i) {
        const Ecke& a = e[i];
        const Ecke& b = e[(i + 1) % n];
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        if (l < 1e-9) return false;
        const double nx = -(b.y - a.y) / l, ny = (b.x - a.x) / l, d = ueber[a.kante];
        ax[i] = a.x + nx * d, ay[i] = a.y + ny * d, bx[i] = b.x + nx * d, by[i] = b.y + ny * d;
    }
    aus->clear();
    for (size_t i = 0; i < n; ++i) {
        const size_t v = (i + n - 1) % n;
        double x, y;
        if (!SchnittpunktZweierGeraden(ax[v], ay[v], bx[v], by[v], ax[i], ay[i], bx[i], by[i], &x, &y, 1e-9)) return false;
        aus->push_back({x, y, e[i].kante});
    }
    return true;
}

struct Arbeit {
    GaubeLage l;
    std::vector<Ecke> umriss, deckung;
    double senken = 0;  // k_R / cos of the face's pitch
};

int Polygone(Arbeit& a) {
    GAUBE* g = a.l.g;
    if (g->verjuengungLinks > g->breite - g->verjuengungRechts + 1e-6 || g->breite < -1e-6 || g->tiefe < 0.001) return 17;
    a.umriss = Umriss(g);
    if (a.umriss.size() < 3) return 17;
    if (!Versetzt(g, a.umriss, &a.deckung)) return 17;
    return 0;
}

int Hoehen(Arbeit& a) {
    GAUBE* g = a.l.g;
    P t, d;
    if (!gaubgeo::Fallen({0, g->tiefe - g->ueberstand, 0}, a.l.w.eR0, &t) ||
        !gaubgeo::Fallen({0, g->ueberstandUnten, 0}, a.l.w.eR0, &d))
        return 2;
    g->traufhoehe = t.z;
    g->dachHoehe = a.l.w.eR + d.z;
    return 0;
}

// A back corner of the covering outline lying on the roof's eave contour.
bool HintenAnTraufe(const Arbeit& a) {
    const DACH_Struktur* d = a.l.dach;
    for (size_t i = 2; i < a.deckung.size() && i < 4; ++i) {
        const P p = gaubgeo::Transformieren(a.l.fl->nachGrundriss, {a.deckung[i].x, a.deckung[i].y, 0});
        for (int32_t k = 0; k < d->traufAnzahl; ++k) {
            const double* u = d->traufen[k].p2;
            const double* v = d->traufen[(k + 1) % d->traufAnzahl].p2;
            if (IstPunktAufStrecke(p.x, p.y, u[0], u[1], v[0], v[1], 0.001)) return true;
        }
    }
    return false;
}

// An opening over one of the outlines: its points on the roof plane, the second outline moved.
void Oeffnung(Arbeit& a, int32_t r, int32_t art, const std::vector<Ecke>& e, double dz, int* status) {
    const int32_t n = static_cast<int32_t>(e.size());
    std::vector<P> p(e.size()), o(e.size());
    for (int32_t k = 0; k < n; ++k) {
        if (!gaubgeo::Fallen({e[k].x, e[k].y, 0}, a.l.w.eR0, &p[k])) {
            *status = 2;
            return;
        }
        o[k] = gaubgeo::Heben(p[k], dz);
    }
    GaubeZeileSetzen(a.l, r, art, a.l.w.phi, p.data(), o.data(), n, status);
}

void Kopie(Arbeit& a, int32_t von, int32_t nach, int32_t art, bool umgekehrt, int* status) {
    const GAUBE_Flaeche& f = a.l.fl->flaechen[von];
    if (umgekehrt)
        GaubeZeileSetzen(a.l, nach, art, f.neigung, f.punkteOben, f.punkte, f.anzahl, status);
    else
        GaubeZeileSetzen(a.l, nach, art, f.neigung, f.punkte, f.punkteOben, f.anzahl, status);
}
}  // namespace gaubterrasse

void DachterrasseVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeTerrasse, "Dachterrasse");
    g->tiefe = 200.0;
    g->neigung = 90.0;
    g->hoehe = 225.0;
    g->breiteOben = 0;
    g->ueberstand = g->ueberstandUnten = 0;
    g->ueberstandLinks = g->ueberstandRechts = 20.0;
    g->verjuengungLinks = g->verjuengungRechts = 0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->neigungLinks = g->neigungRechts = 0;
    g->anzahlFenster = 1;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int DachterrasseFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->fluegelbreite = 0;
    g->flaecheImDach = 0;
    for (double* w : {&g->ueberstandLinks, &g->ueberstandRechts, &g->traufUeberstandLinks, &g->traufUeberstandRechts})
        if (std::fabs(*w) < 1e-6) *w = 0.01;
    if (g->ueberstandLinks > std::fabs(g->traufUeberstandLinks)) g->traufUeberstandLinks = g->ueberstandLinks;
    if (g->ueberstandRechts > std::fabs(g->traufUeberstandRechts)) g->traufUeberstandRechts = g->ueberstandRechts;
    gaubterrasse::Arbeit a;
    if (!GaubeLageLesen(g, dach, fl, "gaubterrasse", &a.l, status)) return 0;
    a.senken = a.l.w.eR0.p.z - a.l.w.eRminus.p.z;
    if ((*status = gaubterrasse::Hoehen(a)) != 0 || (*status = gaubterrasse::Polygone(a)) != 0) return 0;
    if (g->nurUmriss != 1 && gaubterrasse::HintenAnTraufe(a)) {
        g->terrassenVersatz = 1.5;
        if ((*status = gaubterrasse::Hoehen(a)) != 0 || (*status = gaubterrasse::Polygone(a)) != 0) return 0;
    }
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 3, status)) return 0;
        gaubterrasse::Oeffnung(a, 0, 3, a.deckung, a.l.w.eR, status);
        if (!*status) gaubterrasse::Oeffnung(a, 1, 10, a.umriss, -a.senken, status);
        if (!*status && GaubeFlaecheImDach(g, dach, 1, fl) == 1) g->flaecheImDach = 1;
        return 0;
    }
    if (!GaubenFaecherAnlegen(fl, 6, status)) return 0;
    gaubterrasse::Oeffnung(a, 0, 3, a.deckung, a.l.w.eR, status);
    if (!*status) gaubterrasse::Kopie(a, 0, 1, 14, false, status);
    if (!*status) gaubterrasse::Oeffnung(a, 2, 10, a.umriss, -a.senken, status);
    if (!*status) GaubenFlaecheUmkehren(g, dach, 2, 3, fl, status);
    if (*status || GaubeFlaecheImDach(g, dach, 2, fl) == 0) return 0;
    g->flaecheImDach = 1;
    if (g->konstruktionsdicke > 1e-4 && a.l.w.kR > 1e-4 && !a.l.w.transparent)
        gaubterrasse::Kopie(a, 2, 4, 15, true, status);
    return 0;
}
