// The cornice box under the overhangs: per eave a soffit board from the wall to the soffit's
// outer line and a front board rising from there to the eave at the cornice angle, closing
// boards where a box ends freely, and for the cornice kinds 202 and 203 a cornice along the
// verges. All of them are polygon elements of code 24 (closing boards 26), thickness 1 or 2.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DachElemente.h"
#include "DachIntern.h"
#include "geo.h"

namespace dpolygesims {
using dachgeo::Bogen;
using dachgeo::Grad;

// A frame in the plan: local points turn counter-clockwise by `winkel` degrees about the vertical
// and then move by `ursprung`. The element matrix maps local rows to world (p·R + t).
struct Rahmen {
    double m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

    static Rahmen Plan(double winkel, double x, double y, double z) {
        Rahmen r;
        const double c = std::cos(Bogen(winkel)), s = std::sin(Bogen(winkel));
        r.m[0] = c, r.m[1] = s, r.m[3] = -s, r.m[4] = c;
        r.m[9] = x, r.m[10] = y, r.m[11] = z;
        return r;
    }
    // Axes given in world space: local x, y, z become x, z × x, z; the origin moves to o.
    static Rahmen Achsen(const double* o, const double* x, const double* z) {
        Rahmen r;
        double y[3];
        geo_cross_3d(z, x, y);
        for (int i = 0; i < 3; ++i) r.m[i] = x[i], r.m[3 + i] = y[i], r.m[6 + i] = z[i], r.m[9 + i] = o[i];
        return r;
    }
    // Local points first turn about the local x axis by `winkel` degrees, then move by (0, dy, dz).
    static Rahmen UmX(double winkel, double dy, double dz) {
        Rahmen r;
        const double c = std::cos(Bogen(winkel)), s = std::sin(Bogen(winkel));
        r.m[4] = c, r.m[5] = s, r.m[7] = -s, r.m[8] = c;
        r.m[10] = dy, r.m[11] = dz;
        return r;
    }
    // This frame's local points placed in `aussen`'s local space.
    Rahmen Dann(const Rahmen& aussen) const {
        GeoMatrix a, b, c;
        std::copy(m, m + 12, a.m);
        std::copy(aussen.m, aussen.m + 12, b.m);
        geo_matrix_multiply(&a, &b, &c);
        Rahmen r;
        std::copy(c.m, c.m + 12, r.m);
        return r;
    }
    void Welt(const double* lokal, double* welt) const {
        GeoMatrix a;
        std::copy(m, m + 12, a.m);
        geo_transform_point(lokal, &a, welt);
    }
    bool Lokal(const double* welt, double* lokal) const {
        GeoMatrix a, inv;
        std::copy(m, m + 12, a.m);
        if (!geo_matrix_invert(&a, &inv)) return false;
        geo_transform_point(welt, &inv, lokal);
        return true;
    }
};

struct Punkt2 {
    double x = 0, y = 0;
};

// One element of the given code from rings of bottom and top points in the frame.
void Element(int32_t code, const Rahmen& r, const std::vector<DachPolyKoor>& koor, DachPolyListen* l) {
    DachPolyElement e;
    e.typ = code;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    e.koorAnzahl = static_cast<int32_t>(koor.size());
    std::copy(r.m, r.m + 12, e.matrix);
    l->koor.insert(l->koor.end(), koor.begin(), koor.end());
    l->elemente.push_back(e);
}

DachPolyKoor Koor(double x, double y, double z, double ox, double oy, double oz) {
    DachPolyKoor k;
    k.unten[0] = x, k.unten[1] = y, k.unten[2] = z;
    k.oben[0] = x + ox, k.oben[1] = y + oy, k.oben[2] = z + oz;
    return k;
}

bool Schnitt(Punkt2 a1, Punkt2 a2, Punkt2 b1, Punkt2 b2, double tol, Punkt2* s) {
    return SchnittpunktZweierGeraden(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, &s->x, &s->y, tol) != 0;
}

// The point where the horizontal line through a and b (both at height z) meets the plane of the
// face; false for a line parallel to it.
bool FlaechenSchnittpunkt(const DachHaut* h, int32_t flaeche, Punkt2 a, Punkt2 b, double z, Punkt2* s) {
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return false;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    if (f.kantenAnzahl < 1) return false;
    const DACH_Punkt& q = h->punkte[h->kanten[f.ersteKante].start];
    const double* n = f.normale;
    const double nenner = (b.x - a.x) * n[0] + (b.y - a.y) * n[1];
    if (std::fabs(nenner) < 1e-9) return false;
    const double t = ((q.x - a.x) * n[0] + (q.y - a.y) * n[1] + (q.z - z) * n[2]) / nenner;
    s->x = a.x + t * (b.x - a.x);
    s->y = a.y + t * (b.y - a.y);
    return true;
}

// The height of the roof over a plan point: the first roof face whose outline holds it.
bool DachHoeheUeberPunkt(DACH_Struktur* d, Punkt2 p, double* z) {
    DachHaut* h = d->aussen;
    DachPolygon umriss;
    int err = 0;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != 1 || !HautFlaechenGrundrissPolygon(f, h, &umriss, &err)) continue;
        if (dachgeo::PunktInnenOderAufRand(p.x, p.y, umriss, 0.01))
            return DachFlaechenHoeheAnPunkt(&p.x, f, h, z);
    }
    return false;
}

// An eave-contour side with its neighbours: previous, next and the one after that.
struct Umgebung {
    int32_t seite = -1, vor = -1, nach = -1, nachNach = -1;
};

bool TraufKonturUmgebung(DACH_Struktur* d, int32_t kante, Umgebung* u, int* err) {
    const DachHaut* h = d->aussen;
    const DACH_Kante& e = h->kanten[kante];
    if (e.flaeche < 0 || e.flaeche >= h->flaechenAnzahl || h->flaechen[e.flaeche].art != 1) return false;
    u->seite = KonturseiteEinerTraufe(kante, d, err);
    if (*err || u->seite < 0) return false;
    int32_t dummy = 0;
    return KonturseiteNachbarn(u->seite, &u->vor, &u->nach, d, err) &&
           KonturseiteNachbarn(u->nach, &dummy, &u->nachNach, d, err);
}

Punkt2 Ecke(const DACH_Struktur* d, int32_t seite) {
    return {d->traufen[seite].p1[0], d->traufen[seite].p1[1]};
}

// The face across an edge touching a point that is not f: the edge's first face, or its second.
int32_t AndereFlaeche(const DachHaut* h, int32_t kante, int32_t f) {
    const DACH_Kante& e = h->kanten[kante];
    return e.flaeche != f ? e.flaeche : e.nachbar;
}

// One end of an eave's box: the wall corner, the eave point (moved for a free end) and the face
// that cuts the soffit there. `wand` is the wall line of the eave's side, `frei` the wall line
// the eave point moves onto when nothing meets the eave at that end.
struct Ende {
    Punkt2 wand;
    DACH_Punkt traufe;
    int32_t flaeche = -1;
    bool frei = false;
    bool traufNachbar = false;
};

bool EndeBestimmen(DACH_Struktur* d, int32_t kante, int32_t f, const DACH_Punkt& p, const DACH_Punkt& q,
                   Punkt2 wandA, Punkt2 wandB, Punkt2 ecke, Punkt2 freiA, Punkt2 freiB, Ende* ende, int* err) {
    DachHaut* h = d->aussen;
    ende->traufe = p;
    if (DachKanteAnPunkt(kante, kKanteTraufe, p, d) >= 0) {
        ende->wand = ecke;
        ende->traufNachbar = true;
        return true;
    }
    int32_t kehl = -1;
    for (int32_t art : {kKanteGrat, kKanteKehle, kKanteGaubenKehle})
        if (kehl < 0) kehl = DachKanteAnPunkt(kante, art, p, d);
    if (kehl >= 0) {
        const int32_t g = AndereFlaeche(h, kehl, f);
        if (g >= 0 && g < h->flaechenAnzahl && h->flaechen[g].unterart == 2) {
            double fx, fy, abstand;
            int innen;
            LotpunktAufStrecke(p.x, p.y, wandA.x, wandA.y, wandB.x, wandB.y, 0, &fx, &fy, &abstand, &innen);
            ende->wand = {fx, fy};
        } else {
            double azimut = 500;
            if (!DachFlaechenAzimut(g, h, &azimut, err) || azimut >= 499) return false;
            const Punkt2 a{p.x, p.y}, b{p.x + 100 * std::cos(Bogen(azimut)), p.y + 100 * std::sin(Bogen(azimut))};
            if (!Schnitt(wandA, wandB, a, b, 0.01, &ende->wand)) return false;
            ende->flaeche = g;
        }
    } else {
        ende->wand = ecke;
        ende->frei = true;
        Punkt2 s;
        if (!Schnitt(freiA, freiB, {p.x, p.y}, {q.x, q.y}, 0.01, &s)) return false;
        ende->traufe.x = s.x;
        ende->traufe.y = s.y;
    }
    return std::fabs(AbstandPunktGerade(p.x, p.y, q.x, q.y, ende->wand.x, ende->wand.y)) >= 0.01;
}
}  // namespace dpolygesims

using namespace dpolygesims;

// The soffit and front board of one eave between the wall corners w0, w1 and the eave points
// q (end) and p (start). The corners receive the soffit level as their height.
bool TraufGesimsKasten(int32_t flaeche, int32_t start, int32_t ende, double t, double theta, double h0,
                       DACH_Punkt* w0, DACH_Punkt* w1, const DACH_Punkt& q, const DACH_Punkt& p, DACH_Struktur* d,
                       DachPolyListen* l) {
    const double vs = t * std::sin(Bogen(theta)), hs = t * std::cos(Bogen(theta));
    w0->z = w1->z = 0;
    const double laenge = std::hypot(w1->x - w0->x, w1->y - w0->y);
    if (laenge < 1e-6) return false;
    const double beta = Grad(std::atan2(w1->y - w0->y, w1->x - w0->x));
    const Rahmen soffitRahmen = Rahmen::Plan(beta, w0->x, w0->y, h0 - vs);
    auto lokal = [&](double x, double y) {
        const double welt[3] = {x, y, h0 - vs};
        double r[3];
        soffitRahmen.Lokal(welt, r);
        return Punkt2{r[0], r[1]};
    };
    const Punkt2 Q = lokal(q.x, q.y), P = lokal(p.x, p.y);
    const double tiefe = std::fabs(Q.y);
    if (tiefe < 1e-6 || tiefe - hs < 1e-6) return false;
    const double aussen = -(tiefe - hs);
    Punkt2 W0{0, 0}, W1{laenge, 0}, M, N;
    if (!Schnitt({-1, aussen}, {1, aussen}, W0, P, 1e-6, &M) || !Schnitt({-1, aussen}, {1, aussen}, W1, Q, 1e-6, &N))
        return false;
    // Where a neighbouring face meets this box, the soffit ends in that face's plane.
    DachHaut* h = d->aussen;
    auto schneiden = [&](int32_t g, Punkt2* wand, Punkt2* rand) {
        if (g < 0) return;
        double a[3] = {W0.x, W0.y, 0}, b[3] = {W1.x, W1.y, 0}, c[3] = {M.x, M.y, 0}, e[3] = {N.x, N.y, 0};
        double wa[3], wb[3], wc[3], we[3];
        soffitRahmen.Welt(a, wa), soffitRahmen.Welt(b, wb), soffitRahmen.Welt(c, wc), soffitRahmen.Welt(e, we);
        Punkt2 s1, s2;
        if (FlaechenSchnittpunkt(h, g, {wa[0], wa[1]}, {wb[0], wb[1]}, h0 - vs, &s1)) *wand = lokal(s1.x, s1.y);
        if (FlaechenSchnittpunkt(h, g, {wc[0], wc[1]}, {we[0], we[1]}, h0 - vs, &s2)) *rand = lokal(s2.x, s2.y);
    };
    Punkt2 sW0 = W0, sW1 = W1, sM = M, sN = N;
    schneiden(start, &sW0, &sM);
    schneiden(ende, &sW1, &sN);
    // Cornice kind 203: the soffit runs parallel to the face, its wall side raised.
    double anhub = 0;
    if (d->gen.gesimskastentyp == 203) {
        double zW = 0, zN = 0;
        const double a[3] = {W0.x, W0.y, 0}, b[3] = {N.x, N.y, 0};
        double wa[3], wb[3];
        soffitRahmen.Welt(a, wa), soffitRahmen.Welt(b, wb);
        if (DachFlaechenHoeheAnPunkt(wa, flaeche, h, &zW) && DachFlaechenHoeheAnPunkt(wb, flaeche, h, &zN)) {
            anhub = zW - zN;
            w0->z = w1->z = zW;
        }
    }
    Element(24, soffitRahmen,
            {Koor(sW0.x, sW0.y, anhub, 0, 0, 1), Koor(sW1.x, sW1.y, anhub, 0, 0, 1), Koor(sN.x, sN.y, 0, 0, 0, 1),
             Koor(sM.x, sM.y, 0, 0, 0, 1)},
            l);
    // The front board: the soffit's outer line becomes its x axis, turned by theta into its plane,
    // where Q and P lie t further out.
    const Rahmen brett = Rahmen::UmX(-theta, aussen, 0).Dann(soffitRahmen);
    Element(24, brett,
            {Koor(M.x, 0, 0, 1, -1, 1), Koor(N.x, 0, 0, -1, -1, 1), Koor(Q.x, -t, 0, -1, 1, 1),
             Koor(P.x, -t, 0, 1, 1, 1)},
            l);
    if (d->gen.gesimskastentyp != 203) w0->z = w1->z = h0 - vs;
    return true;
}

namespace dpolygesims {
// The closing board where a box ends freely: from the wall corner c to the eave point e.
void Abschlussbrett(DACH_Struktur* d, Punkt2 c, const DACH_Punkt& e, double hoehe, double ueberstand, double t,
                    double gamma, bool amAnfang, DachPolyListen* l) {
    double zC = 0, zE = 0;
    if (!DachHoeheUeberPunkt(d, c, &zC) || !DachHoeheUeberPunkt(d, {e.x, e.y}, &zE)) return;
    const double m = zC - zE;
    const double L = std::hypot(e.x - c.x, e.y - c.y);
    if (ueberstand < 0.01 || L < 1e-6) return;
    const double k = L / ueberstand;
    const double neigung = std::atan2(m, L);
    const double sg = t * std::sin(Bogen(gamma)), cg = t * std::cos(Bogen(gamma));
    const double querschnitt[4][2] = {
        {cg * k, 0}, {k * ueberstand, 0}, {k * ueberstand, std::tan(neigung) * ueberstand + sg}, {0, sg}};
    std::vector<DachPolyKoor> koor;
    for (const auto& q : querschnitt) koor.push_back(Koor(0, q[0], q[1], 2, 0, 0));
    const double richtung = Grad(std::atan2(e.y - c.y, e.x - c.x)) + 90;
    Rahmen r = Rahmen::Plan(richtung, e.x, e.y, hoehe - sg);
    const Rahmen schub = Rahmen::Plan(0, amAnfang ? -0.5 : -1.5, 0, 0);
    Element(26, schub.Dann(r), koor, l);
}
}  // namespace dpolygesims


namespace dpolygesims {
// The verge cornice: its size per edge travels from one verge to the next it meets.
struct Ortgaenge {
    DACH_Struktur* d;
    double groesse, theta;
    std::vector<double> groessen;
};

double KantenNeigung(const DachHaut* h, int32_t kante) {
    DACH_Punkt a = h->punkte[h->kanten[kante].start], b = h->punkte[h->kanten[kante].ende];
    if (a.z > b.z) std::swap(a, b);
    return Grad(std::atan2(b.z - a.z, std::hypot(b.x - a.x, b.y - a.y)));
}

// The pitch at which a verge cornice meets the face of an edge: the face's pitch, or for a face
// of sub-kind 2 the slope of the edge itself.
double Neigung(const DachHaut* h, int32_t kante, int32_t flaeche) {
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return 500;
    return h->flaechen[flaeche].unterart == 2 ? KantenNeigung(h, kante) : h->flaechen[flaeche].neigung;
}

// Direction (degrees) of the vector from the crossing of two section lines to the origin.
double Treffwinkel(double y1, double r1, double y2, double r2) {
    double s[2];
    const double a1[2] = {0, y1}, b1[2] = {100 * std::cos(Bogen(r1)), y1 + 100 * std::sin(Bogen(r1))};
    const double a2[2] = {0, y2}, b2[2] = {100 * std::cos(Bogen(r2)), y2 + 100 * std::sin(Bogen(r2))};
    if (!SchnittpunktZweierGeraden(a1[0], a1[1], b1[0], b1[1], a2[0], a2[1], b2[0], b2[1], &s[0], &s[1], 1e-9))
        return 90;
    return Grad(std::atan2(-s[1], -s[0]));
}

int32_t AndereFlaecheVon(const DachHaut* h, int32_t kante, int32_t flaeche) {
    const DACH_Kante& e = h->kanten[kante];
    return e.flaeche == flaeche ? e.nachbar : e.flaeche;
}

// The size of a verge cornice on its own, and with a ridge o the angle at which it meets the
// cornice of the face across the ridge.
double GesimsFirstWinkel(const Ortgaenge& o, int32_t e, int32_t r, double* groesse) {
    const DachHaut* h = o.d->aussen;
    const int32_t f = h->kanten[e].flaeche;
    const double a = Neigung(h, e, f);
    *groesse = o.groesse * std::sin(Bogen(180 - o.theta - a));
    if (r < 0) return 90 - a;
    const int32_t g = AndereFlaecheVon(h, r, f);
    const double b = Neigung(h, r, g);
    return Treffwinkel(-o.groesse * std::sin(Bogen(180 - o.theta - a)) / std::cos(Bogen(a)), a,
                       -o.groesse * std::sin(Bogen(180 - o.theta - b)) / std::cos(Bogen(b)), 180 - b);
}

double GesimsKnickWinkel(const Ortgaenge& o, int32_t e, int32_t andere, double w1, double w2) {
    const DachHaut* h = o.d->aussen;
    const int32_t f = h->kanten[e].flaeche;
    const double a = Neigung(h, e, f);
    const double c = Neigung(h, andere, AndereFlaecheVon(h, andere, f));
    return Treffwinkel(-w1 / std::cos(Bogen(a)), a, -w2 / std::cos(Bogen(c)), c);
}

void Unterschied(const double* a, const double* b, double* r) {
    for (int i = 0; i < 3; ++i) r[i] = a[i] - b[i];
}

// The three boards of one verge's cornice between the corners L, U (on the verge) and the wall
// corners uc, lc, cut at the lower and upper end by the angles a0 and a1.
bool OrtgangGesims(const Ortgaenge& o, int32_t flaeche, const DACH_Punkt& L, const DACH_Punkt& U, double a0, double a1,
                   double w, Punkt2 uc, Punkt2 lc, bool mitStirn, DachPolyListen* l) {
    const DachHaut* h = o.d->aussen;
    const DACH_Flaeche& b = h->flaechen[flaeche];
    double F, psi, n[3];
    if (b.unterart == 2) {
        psi = Grad(std::atan2(U.y - L.y, U.x - L.x));
        F = Grad(std::atan2(U.z - L.z, std::hypot(U.x - L.x, U.y - L.y)));
        double quer[3] = {-std::sin(Bogen(psi)), std::cos(Bogen(psi)), 0}, lu[3] = {U.x - L.x, U.y - L.y, U.z - L.z};
        geo_normalize_3d(lu);
        geo_cross_3d(quer, lu, n);
        if (n[2] < 0) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
    } else {
        if (b.neigung >= 499) return true;
        double azimut = 500;
        int err = 0;
        if (!DachFlaechenAzimut(flaeche, const_cast<DachHaut*>(h), &azimut, &err) || azimut >= 499) return true;
        F = b.neigung;
        psi = std::fmod(azimut + 90, 360.0);
        std::copy(b.normale, b.normale + 3, n);
        if (n[2] < 0) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
    }
    if (std::fabs(n[2]) < 1e-9) return true;
    auto heben = [&](Punkt2 p, double* out) {
        out[0] = p.x, out[1] = p.y;
        out[2] = L.z - ((p.x - L.x) * n[0] + (p.y - L.y) * n[1]) / n[2];
    };
    double O[4][3];
    heben({L.x, L.y}, O[0]), heben({U.x, U.y}, O[1]), heben(uc, O[2]), heben(lc, O[3]);
    // The face frame: x up the slope, z along the face normal.
    const double x[3] = {std::cos(Bogen(psi)) * std::cos(Bogen(F)), std::sin(Bogen(psi)) * std::cos(Bogen(F)),
                         std::sin(Bogen(F))};
    double z[3] = {n[0], n[1], n[2]};
    geo_normalize_3d(z);
    const double ursprung[3] = {L.x, L.y, L.z};
    const Rahmen flaechenRahmen = Rahmen::Achsen(ursprung, x, z);
    double N[4][3];
    for (int i = 0; i < 4; ++i) {
        flaechenRahmen.Lokal(O[i], N[i]);
        N[i][2] = -w;
    }
    const double unten = std::tan(Bogen(90 - F - a0)) * w;
    N[0][0] += unten, N[3][0] += unten;
    const double c = std::cos(Bogen(90 - a1 + F));
    const double oben = std::fabs(c) < 1e-6 ? -std::tan(Bogen(F)) * w : -std::tan(Bogen(90 - a1 + F)) * w;
    N[1][0] += oben, N[2][0] += oben;
    for (auto& p : N) {
        double welt[3];
        flaechenRahmen.Welt(p, welt);
        std::copy(welt, welt + 3, p);
    }
    // Board 1: the verge soffit, parallel to the face.
    double x1[3];
    Unterschied(N[1], N[0], x1);
    if (std::hypot(x1[0], x1[1]) < 1e-6) return true;
    geo_normalize_3d(x1);
    const Rahmen brett1 = Rahmen::Achsen(N[0], x1, z);
    double lok[4][3];
    for (int i = 0; i < 4; ++i) brett1.Lokal(N[i], lok[i]);
    double flaeche2 = 0;
    for (int i = 0; i < 4; ++i) flaeche2 += lok[i][0] * lok[(i + 1) % 4][1] - lok[(i + 1) % 4][0] * lok[i][1];
    const int reihe[4] = {0, 1, 2, 3}, rueck[4] = {3, 2, 1, 0};
    const int* folge = flaeche2 > 0 ? rueck : reihe;
    const double fase[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    std::vector<DachPolyKoor> k1;
    for (int k = 0; k < 4; ++k) {
        const double* p = lok[folge[k]];
        k1.push_back(Koor(p[0], p[1], p[2], fase[k][0], fase[k][1], 1));
    }
    Element(24, brett1, k1, l);
    // Board 2: the front board in the vertical plane through the verge soffit's edge.
    const Rahmen brett2 = Rahmen::UmX(90, 0, 0).Dann(brett1);
    const Rahmen brett2Mitte = Rahmen::Plan(0, 0, 0, -0.5).Dann(brett2);
    std::vector<DachPolyKoor> k2;
    for (const double* p : {O[0], O[1], N[1], N[0]}) {
        double q[3];
        brett2.Lokal(p, q);
        k2.push_back(Koor(q[0], q[1], 0, 0, 0, 1));
    }
    Element(24, brett2Mitte, k2, l);
    if (!mitStirn) return true;
    // Board 3: closes the verge cornice where it meets the eave.
    double x3[3];
    Unterschied(N[3], N[0], x3);
    x3[2] = 0;
    if (std::hypot(x3[0], x3[1]) < 1e-6) return true;
    geo_normalize_3d(x3);
    double y3[3], z3[3];
    Unterschied(O[0], N[0], y3);
    const double entlang = geo_dot_3d(y3, x3);
    for (int i = 0; i < 3; ++i) y3[i] -= entlang * x3[i];
    if (geo_normalize_3d(y3) == 0) return true;
    geo_cross_3d(x3, y3, z3);
    const Rahmen brett3 = Rahmen::Achsen(N[0], x3, z3);
    std::vector<DachPolyKoor> k3;
    for (const double* p : {O[0], O[3], N[3], N[0]}) {
        double q[3];
        brett3.Lokal(p, q);
        k3.push_back(Koor(q[0], q[1], q[2], 0, 0, 1));
    }
    Element(24, brett3, k3, l);
    return true;
}

bool EckeImAbstand(Punkt2 c, const DACH_Punkt& a, const DACH_Punkt& b) {
    return std::fabs(AbstandPunktGerade(a.x, a.y, b.x, b.y, c.x, c.y)) >= 0.01;
}

// One verge of a face: its corners and end angles from what meets it at either end.
void OrtgangBauen(Ortgaenge& o, int32_t v, DachPolyListen* l, int* err) {
    DACH_Struktur* d = o.d;
    DachHaut* h = d->aussen;
    const DACH_Kante ev = h->kanten[v];
    const int32_t b = ev.flaeche;
    if (b < 0 || b >= h->flaechenAnzahl || h->flaechen[b].art != 1) return;
    const int32_t seite = KonturseiteEinesOrtgangs(v, d, d, err);
    int32_t vor = -1, nach = -1;
    if (*err || seite < 0 || !KonturseiteNachbarn(seite, &vor, &nach, d, err)) return;
    if (std::fabs(d->traufen[seite].ueberstand) < 1e-6) return;
    DACH_Punkt L = h->punkte[ev.start], U = h->punkte[ev.ende];
    if (L.z > U.z) std::swap(L, U);
    if (std::hypot(U.x - L.x, U.y - L.y) < 0.01) return;
    double phi = Grad(std::atan2(U.y - L.y, U.x - L.x));
    if (phi < 0) phi += 360;
    const DACH_Flaeche& fb = h->flaechen[b];
    double richtung = phi + 90;
    if (fb.unterart != 2) {
        double azimut = 500;
        if (!DachFlaechenAzimut(b, h, &azimut, err) || azimut >= 499) return;
        richtung = azimut;
    }
    richtung = std::fmod(richtung, 360.0);
    const Punkt2 quer{100 * std::cos(Bogen(richtung)), 100 * std::sin(Bogen(richtung))};
    double w = 0, dummy = 0;
    if (fb.unterart == 2) w = o.groesse * std::sin(Bogen(o.theta));
    else GesimsFirstWinkel(o, v, -1, &w);
    auto an = [&](int32_t art, const DACH_Punkt& p) { return DachKanteAnPunkt(v, art, p, d); };
    const bool kehleBeide = (an(kKanteKehle, L) >= 0 || an(kKanteGaubenKehle, L) >= 0) &&
                            (an(kKanteKehle, U) >= 0 || an(kKanteGaubenKehle, U) >= 0);
    if (kehleBeide) return;
    const Punkt2 wandA = Ecke(d, seite), wandB = Ecke(d, nach);
    auto schnittVon = [&](const DACH_Punkt& p, Punkt2* c) {
        return Schnitt(wandA, wandB, {p.x, p.y}, {p.x + quer.x, p.y + quer.y}, 0.01, c);
    };
    const bool langsWand = std::fabs(phi - KonturseitenRichtung(seite, d)) < 0.001;
    // Lower end.
    double a0 = o.theta;
    Punkt2 lc;
    const int32_t traufe = an(kKanteTraufe, L);
    const bool mitStirn = traufe >= 0;
    if (traufe >= 0) {
        o.groessen[v] = w;
        if (an(kKanteGrat, L) >= 0) return;
        const DACH_Punkt& a1 = h->punkte[h->kanten[traufe].start];
        const DACH_Punkt& a2 = h->punkte[h->kanten[traufe].ende];
        if (!Schnitt(wandA, wandB, {a1.x, a1.y}, {a2.x, a2.y}, 0.01, &lc) || !EckeImAbstand(lc, L, U)) return;
    } else if (an(kKanteOrtgang, L) >= 0 && an(kKanteKnick, L) >= 0) {
        const int32_t g = an(kKanteOrtgang, L);
        if (!schnittVon(L, &lc) || !EckeImAbstand(lc, L, U)) return;
        if (o.groessen[g] > 0.01) w = o.groessen[g];
        o.groessen[v] = w;
        a0 = 180 - GesimsKnickWinkel(o, g, v, w, w);
    } else if (an(kKanteKehle, L) >= 0 || an(kKanteGaubenKehle, L) >= 0) {
        if (!schnittVon(L, &lc) || !EckeImAbstand(lc, L, U)) return;
        a0 = 90;
    } else {
        lc = langsWand ? wandA : wandB;
        a0 = 90;
    }
    // Upper end.
    double a1 = 0;
    Punkt2 uc;
    const int32_t first = an(kKanteFirst, U);
    const int32_t traufeOben = an(kKanteTraufe, U);
    const int32_t ortgang = an(kKanteOrtgang, U);
    if (first >= 0) {
        if (!schnittVon(U, &uc) || !EckeImAbstand(uc, L, U)) return;
        if (o.groessen[v] > 0.01) w = o.groessen[v];
        o.groessen[first] = w;
        a1 = GesimsFirstWinkel(o, v, first, &dummy);
    } else if (traufeOben >= 0 && an(kKanteGrat, U) >= 0) {
        if (!schnittVon(U, &uc) || !EckeImAbstand(uc, L, U)) return;
        if (fb.unterart == 2) {
            if (o.groessen[v] > 0.001) w = o.groessen[v];
            o.groessen[traufeOben] = w;
            a1 = GesimsKnickWinkel(o, v, traufeOben, w, w);
        }
    } else if (ortgang >= 0 && an(kKanteKnick, U) >= 0) {
        if (!schnittVon(U, &uc) || !EckeImAbstand(uc, L, U)) return;
        if (o.groessen[v] > 0.001) w = o.groessen[v];
        o.groessen[ortgang] = w;
        a1 = GesimsKnickWinkel(o, v, ortgang, w, w);
    } else if (ortgang >= 0) {
        const int32_t andere = KonturseiteEinesOrtgangs(ortgang, d, d, err);
        if (*err || andere < 0 || andere == seite) return;
        uc = langsWand ? wandB : wandA;
        a1 = 90;
    } else {
        double fx, fy, abstand;
        int innen;
        LotpunktAufStrecke(U.x, U.y, wandA.x, wandA.y, wandB.x, wandB.y, 0, &fx, &fy, &abstand, &innen);
        uc = {fx, fy};
        if (std::hypot(fx - U.x, fy - U.y) < 0.01) return;
        a1 = -a0;
    }
    if (!OrtgangGesims(o, b, L, U, a0, a1, w, uc, lc, mitStirn, l)) {
        DachMeldung("Fehler!", "dpolygesims", 2009);
        *err = 1;
    }
}
}  // namespace dpolygesims

void GesimsElementeErzeugen(DACH_Struktur* d, DachPolyListen* l, int* err) {
    *err = 0;
    DACH_Generelles& g = d->gen;
    const double groesse = g.stirnHoehe;
    if (groesse < 0.1) return;
    g.stirnNeigung = std::clamp(g.stirnNeigung, 30.0, 90.0);
    const double theta = g.stirnNeigung;
    const int32_t art = g.gesimskastentyp;
    DachHaut* h = d->aussen;
    for (int32_t kante = 0; kante < h->kantenAnzahl; ++kante) {
        const DACH_Kante e = h->kanten[kante];
        if (e.art != kKanteTraufe || e.flaeche < 0 || e.flaeche >= h->flaechenAnzahl) continue;
        Umgebung u;
        if (!TraufKonturUmgebung(d, kante, &u, err)) {
            if (*err) return;
            continue;
        }
        const double ueberstand = d->traufen[u.seite].ueberstand;
        if (std::fabs(ueberstand) < 1e-6) continue;
        const DACH_Punkt p = h->punkte[e.start], q = h->punkte[e.ende];
        if (std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z)) < 2) continue;
        const Punkt2 wandA = Ecke(d, u.seite), wandB = Ecke(d, u.nach);
        Ende anfang, schluss;
        if (!EndeBestimmen(d, kante, e.flaeche, p, q, wandA, wandB, wandA, Ecke(d, u.vor), wandA, &anfang, err) ||
            !EndeBestimmen(d, kante, e.flaeche, q, p, wandA, wandB, wandB, wandB, Ecke(d, u.nachNach), &schluss, err)) {
            if (*err) return;
            continue;
        }
        double winkel = (art == 202 || art == 203) ? theta : 90.0;
        double t = groesse;
        if (!anfang.traufNachbar && !schluss.traufNachbar && DachKanteAnPunkt(kante, kKanteOrtgang, p, d) >= 0 &&
            DachKanteAnPunkt(kante, kKanteOrtgang, q, d) >= 0) {
            if (DachKanteAnPunkt(kante, kKanteGrat, p, d) >= 0 && DachKanteAnPunkt(kante, kKanteGrat, q, d) >= 0) {
                winkel = 90;
                t = groesse * std::sin(Bogen(theta));
            }
            if (anfang.flaeche >= 0 && DachKanteAnPunkt(kante, kKanteKnick, p, d) >= 0)
                anfang.flaeche = h->kanten[DachKanteAnPunkt(kante, kKanteOrtgang, p, d)].flaeche;
            if (schluss.flaeche >= 0 && DachKanteAnPunkt(kante, kKanteKnick, q, d) >= 0)
                schluss.flaeche = h->kanten[DachKanteAnPunkt(kante, kKanteOrtgang, q, d)].flaeche;
        }
        DACH_Punkt w0{anfang.wand.x, anfang.wand.y, 0}, w1{schluss.wand.x, schluss.wand.y, 0};
        if (!TraufGesimsKasten(e.flaeche, anfang.flaeche, schluss.flaeche, t, winkel, p.z, &w0, &w1, schluss.traufe,
                               anfang.traufe, d, l))
            continue;
        if (art == 203) continue;
        if (anfang.frei) Abschlussbrett(d, anfang.wand, anfang.traufe, p.z, ueberstand, t, winkel, true, l);
        if (schluss.frei) Abschlussbrett(d, schluss.wand, schluss.traufe, p.z, ueberstand, t, winkel, false, l);
    }
    if (art != 202 && art != 203) return;
    Ortgaenge o{d, groesse, theta, std::vector<double>(static_cast<size_t>(std::max(h->kantenAnzahl, 0)), 0.0)};
    for (int32_t v = 0; v < h->kantenAnzahl && !*err; ++v)
        if (h->kanten[v].art == kKanteOrtgang) OrtgangBauen(o, v, l, err);
}
