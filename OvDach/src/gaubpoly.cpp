// The dormer's polygon elements: its faces become slabs of the roof library's element store
// (covering, walls, curved faces, strips along a terrace's edges), its windows holes of its front
// wall, and the dormer's faces in an already computed roof add the underside of their covering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DachElemente.h"
#include "GaubeIntern.h"

namespace gaubpoly {
using gaubgeo::P;

// Row-vector matrices as the element store keeps them (translation last).
struct M {
    double m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};
M Verschiebung(P d) {
    M r;
    r.m[9] = d.x, r.m[10] = d.y, r.m[11] = d.z;
    return r;
}
// Rotation of points about the z axis (x' = x c - y s), about the x axis, about the y axis.
M DrehungZ(double w) {
    M r;
    r.m[0] = std::cos(w), r.m[1] = std::sin(w), r.m[3] = -std::sin(w), r.m[4] = std::cos(w);
    return r;
}
M DrehungX(double w) {
    M r;
    r.m[4] = std::cos(w), r.m[5] = std::sin(w), r.m[7] = -std::sin(w), r.m[8] = std::cos(w);
    return r;
}
M DrehungY(double w) {
    M r;
    r.m[0] = std::cos(w), r.m[2] = -std::sin(w), r.m[6] = std::sin(w), r.m[8] = std::cos(w);
    return r;
}
M Dann(const M& a, const M& b) {  // a, then b
    GeoMatrix x, y, z;
    std::copy(a.m, a.m + 12, x.m);
    std::copy(b.m, b.m + 12, y.m);
    geo_matrix_multiply(&x, &y, &z);
    M r;
    std::copy(z.m, z.m + 12, r.m);
    return r;
}
bool Invers(const M& a, M* r) {
    GeoMatrix x, y;
    std::copy(a.m, a.m + 12, x.m);
    if (!geo_matrix_invert(&x, &y)) return false;
    std::copy(y.m, y.m + 12, r->m);
    return true;
}
P Abb(const M& a, P p) { return gaubgeo::Transformieren(a.m, p); }
M AusFeld(const double* f) {
    M r;
    std::copy(f, f + 12, r.m);
    return r;
}

// Where the builders append; the module's error flag as the dormer code reports it.
struct Speicher {
    DachPolyListen* l = nullptr;
    bool fehler = false;
};
Speicher& Modul() {
    static Speicher s;
    return s;
}

void Koordinate(DachPolyListen* l, P unten, P oben, int32_t flag = 1) {
    DachPolyKoor k;
    k.unten[0] = unten.x, k.unten[1] = unten.y, k.unten[2] = unten.z;
    k.oben[0] = oben.x, k.oben[1] = oben.y, k.oben[2] = oben.z;
    k.flag1 = flag;
    l->koor.push_back(k);
}

// The frame of a face: its first corner at the origin, its second on the x axis (in plan), its
// third in the x-y plane.
bool Rahmen(const GAUBE_Punkt* p, M* rahmen) {
    M r = Verschiebung({-p[0].x, -p[0].y, -p[0].z});
    const P q1 = Abb(r, p[1]);
    if (std::hypot(q1.x, q1.y) < 1e-6) return false;
    r = Dann(r, DrehungZ(-std::atan2(q1.y, q1.x)));
    const P q2 = Abb(r, p[2]);
    if (std::hypot(q2.y, q2.z) < 1e-6) return false;
    *rahmen = Dann(r, DrehungX(-std::atan2(q2.z, q2.y)));
    return true;
}
}  // namespace gaubpoly

void GaubenFlaecheAlsElement(int32_t code, int32_t i, double b, double c, double d, GAUBE_Flaechen* fl) {
    using namespace gaubpoly;
    DachPolyListen* l = Modul().l;
    if (!l || b < 1e-6 || i < 0 || i >= fl->anzahl || fl->flaechen[i].anzahl < 3) return;
    const GAUBE_Flaeche& f = fl->flaechen[i];
    M rahmen, inv;
    if (!Rahmen(f.punkte, &rahmen)) return;
    if (!Invers(rahmen, &inv)) {
        Modul().fehler = true;
        return;
    }
    DachPolyElement e;
    e.typ = code;
    e.koorAnzahl = f.anzahl;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    const M platz = Dann(inv, AusFeld(fl->nachGrundriss));
    std::copy(platz.m, platz.m + 12, e.matrix);
    for (int32_t k = 0; k < f.anzahl; ++k) {
        const P p = Abb(rahmen, f.punkte[k]), q = Abb(rahmen, f.punkteOben[k]);
        Koordinate(l, p + (q - p) * (c / b), p + (q - p) * ((c + d) / b));
    }
    l->elemente.push_back(e);
}

void GaubenBogenflaecheAlsElement(int32_t code, int32_t i, GAUBE_Flaechen* fl) {
    using namespace gaubpoly;
    DachPolyListen* l = Modul().l;
    if (!l || i < 0 || i >= fl->anzahl || fl->flaechen[i].anzahl <= 2) return;
    const GAUBE_Flaeche& f = fl->flaechen[i];
    const M rahmen = Dann(Verschiebung({-f.punkte[0].x, -f.punkte[0].y, -f.punkte[0].z}),
                          DrehungX(gaubgeo::Bogen(90.0 - f.neigung)));
    M inv;
    if (!Invers(rahmen, &inv)) {
        Modul().fehler = true;
        return;
    }
    const int32_t n = f.anzahl;
    std::vector<P> a(n), o(n);
    std::vector<double> x(n), y(n);
    for (int32_t k = 0; k < n; ++k) {
        a[k] = Abb(rahmen, f.punkte[k]), o[k] = Abb(rahmen, f.punkteOben[k]);
        x[k] = a[k].x, y[k] = a[k].y;
    }
    if (PolygonIstImUhrzeigersinn(x.data(), y.data(), n)) {
        // Reversed with point 0 kept in place.
        for (int32_t k = 1, m = n - 1; k < m; ++k, --m) std::swap(a[k], a[m]), std::swap(o[k], o[m]);
    }
    DachPolyElement e;
    e.typ = code;
    e.koorAnzahl = n;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    const M platz = Dann(inv, AusFeld(fl->nachGrundriss));
    std::copy(platz.m, platz.m + 12, e.matrix);
    for (int32_t k = 0; k < n; ++k) Koordinate(l, o[k], a[k], (k == 0 || k == n / 2 - 1) ? 1 : 0);
    l->elemente.push_back(e);
}

void GaubenFlaechenAlsLoecher(int32_t art, size_t element, double a, double b, double c, GAUBE_Flaechen* fl) {
    using namespace gaubpoly;
    DachPolyListen* l = Modul().l;
    if (!l || element >= l->elemente.size() || a < 1e-9) return;
    DachPolyElement& e = l->elemente[element];
    if (!e.loecher.empty()) return;
    M rahmen;
    if (!Invers(Dann(AusFeld(e.matrix), AusFeld(fl->nachGaube)), &rahmen)) {
        Modul().fehler = true;
        return;
    }
    for (int32_t i = 0; i < fl->anzahl; ++i) {
        const GAUBE_Flaeche& f = fl->flaechen[i];
        if (f.flaechenArt != art || f.anzahl < 3) continue;
        e.loecher.push_back({static_cast<int32_t>(l->koor.size()), f.anzahl});
        for (int32_t k = 0; k < f.anzahl; ++k) {
            const P p = Abb(rahmen, f.punkte[k]), q = Abb(rahmen, f.punkteOben[k]);
            Koordinate(l, p + (q - p) * (b / a), p + (q - p) * ((b + c) / a));
        }
    }
}

void GaubenPolyElementeVerschieben(double dx, double dy, double dz) {
    DachPolyListen* l = gaubpoly::Modul().l;
    if (!l) return;
    for (DachPolyElement& e : l->elemente) e.matrix[9] += dx, e.matrix[10] += dy, e.matrix[11] += dz;
}

int GaubenPolyViereckAnhaengen(int32_t code, GAUBE_Punkt* p) {
    using namespace gaubpoly;
    DachPolyListen* l = Modul().l;
    if (!l) return 0;
    if (std::hypot(p[0].x - p[1].x, p[0].y - p[1].y) < 0.000001) return 1;
    M r = Dann(Verschiebung({-p[0].x, -p[0].y, -p[0].z}), DrehungZ(std::atan2(p[0].y - p[1].y, p[0].x - p[1].x)));
    const P q2 = Abb(r, p[2]);
    r = Dann(r, DrehungY(-std::atan2(q2.z, q2.x)));
    const P q3 = Abb(r, p[3]);
    r = Dann(r, DrehungX(std::atan2(q3.z, q3.y)));
    for (int k = 0; k < 4; ++k) p[k] = Abb(r, p[k]);
    M inv;
    if (!Invers(r, &inv)) {
        Modul().fehler = true;
        return 0;
    }
    DachPolyElement e;
    e.typ = code;
    e.koorAnzahl = 4;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    std::copy(inv.m, inv.m + 12, e.matrix);
    const double dx[4] = {0.1, -0.1, -0.1, 0.1}, dy[4] = {0.1, 0.1, -0.1, -0.1};
    for (int k = 3; k >= 0; --k) Koordinate(l, p[k], {p[k].x + dx[k], p[k].y + dy[k], p[k].z + 2});
    l->elemente.push_back(e);
    return 1;
}

namespace gaubpoly {
// The other dormers' openings in the roof face this dormer stands on, as plan polygons.
std::vector<DachPolygon> LoecherSammeln(const GAUBE* g, const DACH_Struktur* dach) {
    std::vector<DachPolygon> r;
    const DachHaut* h = dach->aussen;
    for (int32_t o = 0; o < h->flaechenAnzahl; ++o) {
        const DACH_Flaeche& f = h->flaechen[o];
        if (f.art != 8 || !f.ecken || f.vater != g->dachflaeche || f.gaube == g->listenIndex) continue;
        DachPolygon p;
        for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k)
            p.push_back({h->punkte[h->kanten[k].start].x, h->punkte[h->kanten[k].start].y, 0, 0});
        r.push_back(std::move(p));
    }
    return r;
}

// A roof edge with both ends inside (or on) one of the openings lies in that opening.
bool KanteInLoechern(const DACH_Punkt& a, const DACH_Punkt& b, const std::vector<DachPolygon>& loecher) {
    for (const DachPolygon& l : loecher)
        if (dachgeo::PunktInnenOderAufRand(a.x, a.y, l, 1e-6) && dachgeo::PunktInnenOderAufRand(b.x, b.y, l, 1e-6))
            return true;
    return false;
}

bool AufStrecke(const P& p, const P& a, const P& b, double tol) {
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double ll = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (ll <= 0) return std::hypot(p.x - a.x, p.y - a.y) <= tol;
    double t = ((p.x - a.x) * d[0] + (p.y - a.y) * d[1] + (p.z - a.z) * d[2]) / ll;
    t = std::max(0.0, std::min(1.0, t));
    const double q[3] = {a.x + t * d[0] - p.x, a.y + t * d[1] - p.y, a.z + t * d[2] - p.z};
    return std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]) <= tol;
}

// Strips along the terrace's edges where they run on an edge of its roof face (not on another
// dormer's opening); false when no edge does.
bool KantenAufDachflaeche(int32_t code, const GAUBE_Flaeche& f, const M& grundriss, const GAUBE* g,
                          const DACH_Struktur* dach) {
    if (g->dachflaeche < 0 || g->dachflaeche >= dach->aussen->flaechenAnzahl) return false;
    const DachHaut* h = dach->aussen;
    const DACH_Flaeche& r = h->flaechen[g->dachflaeche];
    const std::vector<DachPolygon> loecher = LoecherSammeln(g, dach);
    const double dicke = dach->gen.eindeckungsdicke;
    bool gemacht = false;
    for (int32_t k = 0; k < f.anzahl && !Modul().fehler; ++k) {
        const P a = Abb(grundriss, f.punkte[k]), b = Abb(grundriss, f.punkte[(k + 1) % f.anzahl]);
        const double l = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
        if (l < 0.5) continue;
        const double u[3] = {(b.x - a.x) / l, (b.y - a.y) / l, (b.z - a.z) / l};
        const double a1[3] = {a.x + 0.1 * u[0], a.y + 0.1 * u[1], a.z + 0.1 * u[2]};
        const double b1[3] = {b.x - 0.1 * u[0], b.y - 0.1 * u[1], b.z - 0.1 * u[2]};
        for (int32_t e = r.ersteKante; e < r.ersteKante + r.kantenAnzahl && !Modul().fehler; ++e) {
            const DACH_Punkt& s = h->punkte[h->kanten[e].start];
            const DACH_Punkt& t = h->punkte[h->kanten[e].ende];
            const double s3[3] = {s.x, s.y, s.z}, t3[3] = {t.x, t.y, t.z};
            if (!dachgeo::StreckenUeberlappen(a1, b1, s3, t3, 0.005) || KanteInLoechern(s, t, loecher)) continue;
            // The overlap: roof edge ends off the terrace edge give way to its nearer end.
            auto ende = [&](const DACH_Punkt& q) {
                const P p{q.x, q.y, q.z};
                if (AufStrecke(p, a, b, 0.005)) return p;
                return std::hypot(q.x - a.x, q.y - a.y) <= std::hypot(q.x - b.x, q.y - b.y) ? a : b;
            };
            const P x = ende(s), y = ende(t);
            P q[4] = {x, y, {y.x, y.y, y.z + dicke}, {x.x, x.y, x.z + dicke}};
            GaubenPolyViereckAnhaengen(code, q);
            gemacht = true;
        }
    }
    return gemacht;
}

// The strips along the edges of a terrace's strip face, in plan coordinates: along every edge
// when the face lies inside its roof face, else only where it runs on the roof face's edges.
void KantenElemente(int32_t code, int32_t i, GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl) {
    const GAUBE_Flaeche& f = fl->flaechen[i];
    if (f.anzahl <= 2) return;
    const M grundriss = AusFeld(fl->nachGrundriss);
    if (dach && GaubeFlaecheImDach(g, dach, i, fl) != 1 && KantenAufDachflaeche(code, f, grundriss, g, dach)) return;
    for (int32_t k = 0; k < f.anzahl && !Modul().fehler; ++k) {
        const int32_t n = (k + 1) % f.anzahl;
        GAUBE_Punkt q[4] = {Abb(grundriss, f.punkte[k]), Abb(grundriss, f.punkte[n]), Abb(grundriss, f.punkteOben[n]),
                            Abb(grundriss, f.punkteOben[k])};
        GaubenPolyViereckAnhaengen(code, q);
    }
}

// Covering sizes: thickness a, its slab offset and thickness.
void Deckung(const GAUBE* g, double* a, double* o, double* t) {
    *a = g->eindeckungsdicke;
    *o = *a > 2.5 ? 2.0 : 0.2;
    *t = *a > 2.5 ? *a - 2 : *a;
}

// The dormer's faces of the roof skin made into slabs for a moment as roof faces.
bool HautFlaechen(const GAUBE* g, DACH_Struktur* dach, int32_t code, double a, double b) {
    DachHaut* h = dach->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != 6 || g->listenIndex < 0 || h->flaechen[f].gaube != g->listenIndex) continue;
        h->flaechen[f].art = 1;
        int err = 0;
        FlaechenElementErzeugen(f, code, a, b, dach, Modul().l, &err);
        h->flaechen[f].art = 6;
        if (err) return false;
    }
    return true;
}
}  // namespace gaubpoly

void GaubenPolyElementeErzeugen(GAUBE* g, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    using namespace gaubpoly;
    *err = 0;
    Modul() = Speicher{l, false};
    GAUBE_Flaechen fl{};
    GaubeBerechnen(g, &fl, dach, err);
    if (*err || g->status == 1) {
        GaubenFlaechenFreigeben(&fl);
        *err = g->status == 1 ? 0 : *err;
        return;
    }
    double a, o, t;
    Deckung(g, &a, &o, &t);
    const int32_t mansard = dach ? dach->gen.mansardZustand : 0;
    if (dach && mansard > 0 && g->ohneWandanpassung == 0 && !HautFlaechen(g, dach, 21, t, o)) *err = 1;
    for (int32_t i = 0; i < fl.anzahl && !*err; ++i) {
        const int32_t art = fl.flaechen[i].flaechenArt;
        Modul().fehler = false;
        if (art == 1 && mansard == 0) GaubenFlaecheAlsElement(21, i, a, o, t, &fl);
        else if (art == 6 && g->ohneWandanpassung == 1) GaubenFlaecheAlsElement(37, i, 1, 0, 1, &fl);
        else if (art == 7 && g->ohneWandanpassung == 1) {
            const double w = g->wanddicke, v = w < 0.5 ? 1 : w;
            GaubenFlaecheAlsElement(37, i, w, 0, v, &fl);
            if (!l->elemente.empty()) GaubenFlaechenAlsLoecher(9, l->elemente.size() - 1, w, v, 1, &fl);
        } else if ((art == 11 || art == 13) && mansard == 0) GaubenBogenflaecheAlsElement(57, i, &fl);
        else if (art == 14 && g->ohneWandanpassung == 0) KantenElemente(21, i, g, dach, &fl);
        else if (art == 15 && g->ohneWandanpassung == 1) GaubenFlaecheAlsElement(78, i, 1, 0, 1, &fl);
        else if (art == 17) GaubenBogenflaecheAlsElement(61, i, &fl);
        if (Modul().fehler) *err = 1;
    }
    if (!*err && g->ohneWandanpassung == 0) GaubenPolyElementeVerschieben(0, 0, -g->geschossNiveau);
    GaubenFlaechenFreigeben(&fl);
}

void GaubenPolyElementeErgaenzen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    using namespace gaubpoly;
    *err = 0;
    Modul() = Speicher{l, false};
    if (!fl) return;
    double a, o, t;
    Deckung(g, &a, &o, &t);
    const int32_t mansard = dach->gen.mansardZustand;
    if (dach->vorschau) {
        if (dach->vorschau != 1 || dach->vollVorschau != 1) return;
        for (int32_t i = 0; i < fl->anzahl && !Modul().fehler; ++i) {
            const int32_t art = fl->flaechen[i].flaechenArt;
            if (art == 1) {
                GaubenFlaecheAlsElement(21, i, a, o, t, fl);
                GaubenFlaecheAlsElement(34, i, a, 0, o, fl);
            } else if (art == 11 || art == 13) {
                GaubenBogenflaecheAlsElement(57, i, fl);
            }
        }
        *err = Modul().fehler ? 1 : 0;
        return;
    }
    if (dach->vollVorschau != 0 || g->eindeckungTransparent != 0) return;
    if (mansard > 0 && g->ohneWandanpassung == 0 && !HautFlaechen(g, dach, 34, o, 0)) {
        *err = 1;
        return;
    }
    for (int32_t i = 0; i < fl->anzahl && !Modul().fehler; ++i) {
        const int32_t art = fl->flaechen[i].flaechenArt;
        if (art == 1) {
            GaubenFlaecheAlsElement(34, i, a, 0, o, fl);
            if (mansard == 1) GaubenFlaecheAlsElement(21, i, a, o, t, fl);
        } else if ((art == 11 || art == 13) && mansard == 1) {
            GaubenBogenflaecheAlsElement(57, i, fl);
        }
    }
    *err = Modul().fehler ? 1 : 0;
}

namespace gaubpoly {
// A shed roof of its own for a dormer shown alone: the dormer's width plus 8 m wide, 8 m deep,
// its one roof face steep enough for the dormer's front; false when it cannot be made.
bool VorschauDach(GAUBE* g, DACH_Struktur* d) {
    if (!NeuesDach(d)) return false;
    DachZuruecksetzen(d);
    if (!Zozo32HoleGenerelles(&d->gen)) return false;
    double p = 45;
    if (g->typ == kGaubeSchlepp || g->typ == kGaubeTrapez || g->typ == kGaubeFledermaus) {
        p = g->neigung + 20;
        if (p > 80) p = 80, g->neigung = 60;
    }
    int err = 0;
    PultdachKonturAnlegen(true, 0, 0, g->breite + 800, 800, p, 70 - 50 * std::tan(gaubgeo::Bogen(p)), 50, 0, 0, 0, d,
                          &err);
    return err == 0;
}

// The roof face the dormer stands on, cut by its opening (10) at the construction layer and by
// the opening in the covering (3).
bool DachflaecheMitOeffnung(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl) {
    DachPolyListen* l = Modul().l;
    if (g->dachflaeche < 0 || g->dachflaeche >= dach->aussen->flaechenAnzahl) return false;
    int err = 0;
    const double t = dach->gen.konstruktionsdicke;
    if (t > 0.1) {
        const double tt = t / std::cos(gaubgeo::Bogen(dach->aussen->flaechen[g->dachflaeche].neigung));
        FlaechenElementErzeugen(g->dachflaeche, 54, tt, -tt, dach, l, &err);
        if (err || l->elemente.empty()) return false;
        GaubenFlaechenAlsLoecher(10, l->elemente.size() - 1, tt, -tt, tt, fl);
    }
    const double c = dach->gen.eindeckungsdicke;
    const size_t vorher = l->elemente.size();
    FlaechenElementErzeugen(g->dachflaeche, 54, c, 0, dach, l, &err);
    if (err) return false;
    if (l->elemente.size() > vorher) GaubenFlaechenAlsLoecher(3, l->elemente.size() - 1, c, -c, c, fl);
    return !Modul().fehler;
}
}  // namespace gaubpoly

void GaubeEinzelnErzeugen(GAUBE* g, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    using namespace gaubpoly;
    *err = 0;
    Modul() = Speicher{l, false};
    DACH_Struktur vorschau{};
    const bool eigenes = dach == nullptr;
    const int32_t flaeche = g->dachflaeche, fenster = g->mitFenstern;
    const double position[2] = {g->position[0], g->position[1]};
    DACH_Struktur* const altesDach = g->dach;
    GAUBE_Flaechen fl{};
    auto fehler = [&](const char* text) {
        GaubeMeldung(text, "gaubpoly", 900);
        *err = 1;
    };
    if (eigenes) {
        if (!VorschauDach(g, &vorschau)) fehler("Fehler!");
        dach = &vorschau;
        g->dachflaeche = 0;
        g->position[0] = 400, g->position[1] = 0;
        g->mitFenstern = 1;
    } else {
        dach->neuBerechnen = 1;
    }
    if (!*err) {
        g->ohneWandanpassung = 1;
        GaubeBerechnen(g, &fl, dach, err);
        if (*err || g->status == 1) fehler("Fehler");
    }
    if (!*err && !DachflaecheMitOeffnung(g, dach, &fl)) fehler("Fehler!");
    if (!*err) {
        GaubenPolyElementeErzeugen(g, dach, l, err);
        if (!*err) GaubenPolyElementeErgaenzen(g, &fl, dach, l, err);
        if (*err) fehler("Fehler!");
    }
    g->ohneWandanpassung = 0;
    GaubenFlaechenFreigeben(&fl);
    if (eigenes) {
        g->dachflaeche = flaeche;
        g->position[0] = position[0], g->position[1] = position[1];
        g->mitFenstern = fenster;
        g->dach = altesDach;
        DachFreigeben(&vorschau);
    }
}
