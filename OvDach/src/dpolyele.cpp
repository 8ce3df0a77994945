// Polygon elements of a roof: the face slabs of the covering, its underlay and the interior
// lining, each a prism over the face outline in the face's own frame; and the driver that
// decides from the roof's settings which of them a roof gets.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "DachElemente.h"
#include "DachIntern.h"
#include "HolzIntern.h"
#include "OvDach.h"
#include "geo.h"

namespace dpolyele {
// The reference edge of a face: its first eave, else its first break, else the edge starting lowest.
int32_t Bezugskante(const DachHaut* h, const DACH_Flaeche& f) {
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k)
        if (h->kanten[k].art == kKanteTraufe) return k;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k)
        if (std::abs(h->kanten[k].art) == kKanteKnick) return k;
    int32_t best = -1;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k)
        if (best < 0 || h->punkte[h->kanten[k].start].z < h->punkte[h->kanten[best].start].z) best = k;
    return best;
}

bool NimmtArt(int32_t code, int32_t art) {
    if (art >= 7 && art <= 10) return false;
    switch (code) {
    case 21:
    case 34: return art == 1;
    case 22: return art == 2;
    case 53: return art == 1 || art == 6;
    case 67: return art == 15;
    default: return true;
    }
}

void Abbilden(const GeoMatrix& m, const DACH_Punkt& p, double* out) {
    double q[3] = {p.x, p.y, p.z};
    geo_transform_point(q, &m, out);
}

// The preview marks the faces standing on the side being edited.
bool AnAktuellerTraufe(int32_t flaeche, DACH_Struktur* dach) {
    const DachHaut* h = dach->aussen;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    if (f.konturseite == dach->aktuelleTraufe) return true;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        int err = 0;
        if (h->kanten[k].art == kKanteTraufe && KonturseiteEinerTraufe(k, dach, &err) == dach->aktuelleTraufe) return true;
    }
    return false;
}

// An opening of a face in the face's frame, with the face it is.
struct Oeffnung {
    int32_t flaeche;
    DachPolygon polygon;
};

// The openings of a face: openings of the same skin owned by it (kind 8 for the covering, 9 for
// the lining). Those cutting into the outline come first, the others after them; an opening out
// of the face's plane is reported and left out. True when one cuts into the outline.
bool OeffnungenSammeln(int32_t flaeche, int32_t code, const DachHaut* h, const GeoMatrix& d, const DachPolygon& umriss,
                       std::vector<Oeffnung>* r) {
    const DACH_Flaeche& f = h->flaechen[flaeche];
    auto kandidat = [&](int32_t o) {
        const DACH_Flaeche& of = h->flaechen[o];
        if (o == flaeche || of.vater != flaeche || !of.ecken) return false;
        if ((code == 21 || code == 34) && of.art != 8) return false;
        if (code == 22 && of.art != 9) return false;
        if (code != 21 && code != 34 && code != 22 && of.art != 8 && of.art != 9) return false;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(of.normale[i] - f.normale[i]) > 1e-6) {
                DachMeldung("Die Oeffnung liegt nicht in einer Ebene mit der Dachflaeche !", "dpolyele", 97);
                return false;
            }
        }
        return true;
    };
    auto polygon = [&](int32_t o) {
        DachPolygon p;
        const DACH_Flaeche& of = h->flaechen[o];
        for (int32_t k = of.ersteKante; k < of.ersteKante + of.kantenAnzahl; ++k) {
            double q[3];
            Abbilden(d, h->punkte[h->kanten[k].start], q);
            p.push_back({q[0], q[1], 0, 0});
        }
        return p;
    };
    std::vector<int32_t> zweite;
    for (int32_t o = 0; o < h->flaechenAnzahl; ++o) {
        if (!kandidat(o)) continue;
        DachPolygon p = polygon(o);
        if (bPolygonSchneidetPolygon(umriss, &p, 0.001)) r->push_back({o, std::move(p)});
        else zweite.push_back(o);
    }
    const bool innen = !r->empty();
    for (int32_t o = 0; o < h->flaechenAnzahl; ++o)
        if (std::find(zweite.begin(), zweite.end(), o) != zweite.end() && kandidat(o)) r->push_back({o, polygon(o)});
    return innen;
}
}  // namespace dpolyele

void FlaechenElementErzeugen(int32_t flaeche, int32_t code, double a, double b, DACH_Struktur* dach,
                             DachPolyListen* l, int* err) {
    DachHaut* h = code == 22 ? dach->innen : dach->aussen;
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    if (!dpolyele::NimmtArt(code, f.art) || f.kantenAnzahl < 3) return;
    const int32_t bezug = dpolyele::Bezugskante(h, f);
    if (bezug < 0) return;
    const DACH_Punkt& p = h->punkte[h->kanten[bezug].start];
    double theta = 0;
    if (std::hypot(f.normale[0], f.normale[1]) >= 1e-6) {
        theta = dachgeo::Grad(std::atan2(f.normale[1], f.normale[0])) + 90.0;
        if (theta < -1e-6) theta += 360.0;
        if (theta > 360.0 + 1e-6) theta -= 360.0;
    } else if (std::fabs(f.normale[2]) <= 1e-6) {
        *err = 1;
        return;
    }
    const double sigma = f.neigung;
    GeoMatrix t, rz, rx, tz, d;
    geo_translation_matrix(-p.x, -p.y, -p.z, &t);
    geo_rotation_z(std::cos(dachgeo::Bogen(theta)), std::sin(dachgeo::Bogen(theta)), &rz);
    geo_rotation_x(std::cos(dachgeo::Bogen(sigma)), std::sin(dachgeo::Bogen(sigma)), &rx);
    geo_matrix_multiply(&t, &rz, &tz);
    geo_matrix_multiply(&tz, &rx, &d);
    if (f.art == 15) return;
    const double ss = std::sin(dachgeo::Bogen(sigma)), cs = std::cos(dachgeo::Bogen(sigma));
    double versatz[3], dicke[3];
    if (std::fabs(cs) > 0.01) {
        versatz[0] = 0, versatz[1] = b * ss, versatz[2] = b * cs;
        dicke[0] = 0, dicke[1] = a * ss, dicke[2] = a * cs;
    } else {
        versatz[0] = versatz[1] = 0, versatz[2] = b;
        dicke[0] = dicke[1] = 0, dicke[2] = a;
    }
    DachPolyElement e;
    e.typ = code == 53 && dpolyele::AnAktuellerTraufe(flaeche, dach) ? 54 : code;
    e.flaeche = flaeche;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    GeoMatrix inv;
    if (!geo_matrix_invert(&d, &inv)) {
        DachMeldung("Fehler", "dpolyele", 451);
        l->elemente.push_back(e);
        return;
    }
    std::copy(inv.m, inv.m + 12, e.matrix);
    double erster[3];
    dpolyele::Abbilden(d, h->punkte[h->kanten[f.ersteKante].start], erster);
    const double z0 = erster[2];
    DachPolygon umriss;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        double q[3];
        dpolyele::Abbilden(d, h->punkte[h->kanten[k].start], q);
        umriss.push_back({q[0], q[1], 0, 0});
    }
    // Openings reaching the outline become notches of it; the others stay holes.
    std::vector<dpolyele::Oeffnung> oeffnungen;
    if (code != 53 && code != 54) {
        const bool innen = dpolyele::OeffnungenSammeln(flaeche, code, h, d, umriss, &oeffnungen);
        if (innen) {
            for (auto o = oeffnungen.begin(); o != oeffnungen.end();) {
                DachPolygon rest;
                if (PolygonMinusPolygon(umriss, o->polygon, &rest, 0.5)) {
                    umriss = std::move(rest);
                    o = oeffnungen.erase(o);
                } else {
                    ++o;
                }
            }
        }
    }
    for (const DachPolyPunkt& q : umriss) {
        DachPolyKoor c;
        c.unten[0] = q.x + versatz[0];
        c.unten[1] = q.y + versatz[1];
        c.unten[2] = z0 + versatz[2];
        for (int i = 0; i < 3; ++i) c.oben[i] = c.unten[i] + dicke[i];
        l->koor.push_back(c);
    }
    e.koorAnzahl = static_cast<int32_t>(umriss.size());
    // The remaining openings' raised rings become hole rings of the slab.
    for (const dpolyele::Oeffnung& o : oeffnungen) {
        const DACH_Flaeche& of = h->flaechen[o.flaeche];
        if (!of.ecken || of.vater != flaeche) continue;
        const int32_t erste = static_cast<int32_t>(l->koor.size());
        for (int32_t k = 0; k < of.kantenAnzahl; ++k) {
            DachPolyKoor c;
            dpolyele::Abbilden(d, h->punkte[h->kanten[of.ersteKante + k].start], c.unten);
            dpolyele::Abbilden(d, of.ecken[k], c.oben);
            l->koor.push_back(c);
        }
        e.loecher.push_back({erste, of.kantenAnzahl});
    }
    l->elemente.push_back(std::move(e));
}

// ---- elements along edges: gutters, ridge and hip rolls, edge beams ---------------------------------

namespace dpolyele {
// A prism whose cross-section (y, z) runs along local x for the length, its two ends cut by the
// angles A, B (bottom ring x = tan A·z − tan B·y) and C, D (top ring x = length + tan C·z − tan D·y);
// the cross-section is thinned and turned counter-clockwise first. False for fewer than three points.
bool Profil(int32_t code, std::vector<double> y, std::vector<double> z, double laenge, double A, double B, double C,
            double D, const double* matrix, DachPolyListen* l) {
    std::vector<DachPolyPunkt> q;
    for (size_t i = 0; i < y.size(); ++i) {
        if (!q.empty() && std::hypot(q.back().x - y[i], q.back().y - z[i]) <= 1e-6) continue;
        q.push_back({y[i], z[i], 0, 0});
    }
    while (q.size() > 1 && std::hypot(q.back().x - q[0].x, q.back().y - q[0].y) <= 1e-6) q.pop_back();
    double flaeche = 0;
    for (size_t i = 0; i < q.size(); ++i) flaeche += q[i].x * q[(i + 1) % q.size()].y - q[(i + 1) % q.size()].x * q[i].y;
    if (q.size() < 3 || std::fabs(flaeche) < 1e-12) return false;
    if (flaeche < 0) std::reverse(q.begin() + 1, q.end());
    auto tn = [](double w) {
        const double b = dachgeo::Bogen(w);
        return (std::fabs(w) <= 1e-6 || std::fabs(std::cos(b)) <= 1e-6) ? 0.0 : std::tan(b);
    };
    DachPolyElement e;
    e.typ = code;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    e.koorAnzahl = static_cast<int32_t>(q.size());
    std::copy(matrix, matrix + 12, e.matrix);
    for (const DachPolyPunkt& p : q) {
        DachPolyKoor c;
        c.unten[0] = tn(A) * p.y - tn(B) * p.x, c.unten[1] = p.x, c.unten[2] = p.y;
        c.oben[0] = laenge + tn(C) * p.y - tn(D) * p.x, c.oben[1] = p.x, c.oben[2] = p.y;
        l->koor.push_back(c);
    }
    l->elemente.push_back(std::move(e));
    return true;
}

// Placement: local x tilted up by alpha, then turned by psi about the vertical, then moved to t.
void Platzierung(double alpha, double psi, double tx, double ty, double tz, double* m) {
    const double ca = std::cos(dachgeo::Bogen(alpha)), sa = std::sin(dachgeo::Bogen(alpha));
    const double cp = std::cos(dachgeo::Bogen(psi)), sp = std::sin(dachgeo::Bogen(psi));
    const double r[12] = {ca * cp, ca * sp, sa, -sp, cp, 0, -sa * cp, -sa * sp, ca, tx, ty, tz};
    std::copy(r, r + 12, m);
}

bool Beruehrt(const DACH_Punkt& a, const DACH_Punkt& p) {
    return std::sqrt((a.x - p.x) * (a.x - p.x) + (a.y - p.y) * (a.y - p.y) + (a.z - p.z) * (a.z - p.z)) <= 0.01;
}

// Another edge of one of the kinds with an end within 0.01 of the point.
int32_t KanteAmPunkt(const DachHaut* h, int32_t ausser, std::initializer_list<int32_t> arten, const DACH_Punkt& p) {
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        if (k == ausser) continue;
        const DACH_Kante& e = h->kanten[k];
        if (std::find(arten.begin(), arten.end(), e.art) == arten.end()) continue;
        if (Beruehrt(h->punkte[e.start], p) || Beruehrt(h->punkte[e.ende], p)) return k;
    }
    return -1;
}

double Laenge3(const DACH_Punkt& a, const DACH_Punkt& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Ridge, hip and edge-beam prisms along one edge; false when the element was refused.
bool EntlangKante(int32_t code, const std::vector<double>& y, const std::vector<double>& z, DACH_Punkt s, DACH_Punkt e,
                  double hoehe, double plumb, DachPolyListen* l) {
    const double h = std::hypot(e.x - s.x, e.y - s.y);
    if (h < 1e-6) return true;
    const double alpha = dachgeo::Grad(std::atan2(e.z - s.z, h));
    const double psi = dachgeo::Grad(std::atan2(e.y - s.y, e.x - s.x));
    double m[12];
    Platzierung(alpha, psi, s.x, s.y, s.z + hoehe, m);
    const double schnitt = plumb ? alpha : 0;
    return Profil(code, y, z, std::sqrt(h * h + (e.z - s.z) * (e.z - s.z)), schnitt, 0, schnitt, 0, m, l);
}

// Moves the ends of a ridge or hip: hips back from ridges and up from eaves, free ridge ends out.
void EndenVerschieben(const DachHaut* h, int32_t k, double r, DACH_Punkt* s, DACH_Punkt* e) {
    const DACH_Kante& kante = h->kanten[k];
    if (kante.art != kKanteFirst && e->z < s->z) std::swap(*s, *e);
    const double l = Laenge3(*s, *e);
    if (l <= 0) return;
    const double u[3] = {(e->x - s->x) / l, (e->y - s->y) / l, (e->z - s->z) / l};
    auto schieben = [&](DACH_Punkt* p, double d) { p->x += d * u[0], p->y += d * u[1], p->z += d * u[2]; };
    if (kante.art == kKanteFirst) {
        if (KanteAmPunkt(h, k, {6, 7, -6, -7, 4, -4}, *s) < 0) schieben(s, -r);
        if (KanteAmPunkt(h, k, {6, 7, -6, -7, 4, -4}, *e) < 0) schieben(e, r);
        return;
    }
    const DACH_Punkt e0 = *e, s0 = *s;
    if (KanteAmPunkt(h, k, {2, -2}, e0) >= 0) schieben(e, -r);
    if (KanteAmPunkt(h, k, {1}, s0) >= 0) schieben(s, r);
}
}  // namespace dpolyele

void FirstRollenErzeugen(double durchmesser, double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    double r = durchmesser / 2;
    if (std::fabs(r) < 1e-6) r = 5;
    std::vector<double> y, z;
    for (int w = -45; w <= 225; w += 45) y.push_back(r * std::cos(dachgeo::Bogen(w))), z.push_back(r * std::sin(dachgeo::Bogen(w)));
    y.push_back(0), z.push_back(0);
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art != kKanteFirst && e.art != kKanteGrat && e.art != kKanteGratAnKehle) continue;
        if (e.flaeche < 0 || e.nachbar < 0) continue;
        const DACH_Flaeche& f = h->flaechen[e.flaeche];
        const int32_t zweite = h->flaechen[e.nachbar].unterart;
        if (zweite == 1 || zweite == 2 || zweite == 3 || f.unterart == 1 || f.unterart == 2) continue;
        if (f.art != 1) continue;  // dormer faces come with the dormers
        DACH_Punkt s = h->punkte[e.start], en = h->punkte[e.ende];
        if (dpolyele::Laenge3(s, en) <= 1) continue;
        dpolyele::EndenVerschieben(h, k, r, &s, &en);
        if (!dpolyele::EntlangKante(25, y, z, s, en, b + dach->gen.eindeckungsdicke, true, l)) {
            *err = 1;
            return;
        }
    }
}

void KantenProfileErzeugen(double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    const double w = dach->gen.rechteckbalkenBreite, d = dach->gen.rechteckbalkenHoehe;
    if (w < 0.01 || d < 0.01) return;
    const std::vector<double> y = {w / 2, -w / 2, -w / 2, w / 2}, z = {0, 0, -d, -d};
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const int32_t a = h->kanten[k].art;
        if (a != 1 && a != 2 && a != 4 && a != 5 && a != 6 && a != 9) continue;
        DACH_Punkt s = h->punkte[h->kanten[k].start], e = h->punkte[h->kanten[k].ende];
        if (dpolyele::Laenge3(s, e) <= 1e-6) continue;
        dpolyele::EndenVerschieben(h, k, dach->gen.rinnenDurchmesser / 2, &s, &e);
        if (!dpolyele::EntlangKante(28, y, z, s, e, b + dach->gen.eindeckungsdicke, true, l)) {
            *err = 1;
            return;
        }
    }
}

namespace dpolyele {
// The eave's offset line (r + 1 to its right) and the neighbouring eave's at a shared corner: the
// gutter's end moves to where they meet, cut at half the turn; false when the corner fails.
bool RinnenEcke(const DachHaut* h, int32_t nachbar, const DACH_Punkt& ecke, double abstand, double phi, bool amStart,
                const double* linie, double* ende, double* winkel) {
    const DACH_Kante& n = h->kanten[nachbar];
    const DACH_Punkt& a = h->punkte[n.start];
    const DACH_Punkt& b = h->punkte[n.ende];
    double x1, y1, x2, y2;
    if (!StreckeParallelVerschieben(a.x, a.y, b.x, b.y, abstand, 0.01, &x1, &y1, &x2, &y2)) return false;
    if (!SchnittpunktZweierGeraden(linie[0], linie[1], linie[2], linie[3], x1, y1, x2, y2, &ende[0], &ende[1], 0.01))
        return false;
    const DACH_Punkt& fern = Laenge3(a, ecke) > 1e-6 ? a : b;
    double vx = amStart ? ecke.x - fern.x : fern.x - ecke.x;
    double vy = amStart ? ecke.y - fern.y : fern.y - ecke.y;
    *winkel = 0;
    if (std::hypot(vx, vy) >= 0.01) {
        const double c = std::cos(dachgeo::Bogen(-phi)), s = std::sin(dachgeo::Bogen(-phi));
        *winkel = dachgeo::Grad(std::atan2(vx * s + vy * c, vx * c - vy * s)) / 2;
    }
    return true;
}
}  // namespace dpolyele

void DachrinnenErzeugen(double durchmesser, double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    const double r = durchmesser / 2;
    std::vector<double> y, z, ky, kz;
    for (int w = 180; w <= 360; w += 45) y.push_back(r * std::cos(dachgeo::Bogen(w))), z.push_back(r * std::sin(dachgeo::Bogen(w)));
    ky = y, kz = z;
    for (int w = 0; w >= -180; w -= 45)
        y.push_back((r - 1) * std::cos(dachgeo::Bogen(w))), z.push_back((r - 1) * std::sin(dachgeo::Bogen(w)));
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art != kKanteTraufe || e.flaeche < 0) continue;
        if (h->flaechen[e.flaeche].art != 1) continue;  // dormer faces come with the dormers
        const double hoehe = b + dach->gen.eindeckungsdicke;
        const DACH_Punkt& p = h->punkte[e.start];
        const DACH_Punkt& q = h->punkte[e.ende];
        if (dpolyele::Laenge3(p, q) < 30) continue;
        double linie[4];
        if (!StreckeParallelVerschieben(p.x, p.y, q.x, q.y, r + 1, 0.01, &linie[0], &linie[1], &linie[2], &linie[3])) {
            DachMeldung("Fehler beim anbringen einer Dachrinne !", "dpolyele", 1145);
            *err = 1;
            return;
        }
        if (std::hypot(linie[2] - linie[0], linie[3] - linie[1]) < 0.01) continue;
        const double phi = dachgeo::Grad(std::atan2(linie[3] - linie[1], linie[2] - linie[0]));
        double anfang[2] = {linie[0], linie[1]}, ende[2] = {linie[2], linie[3]};
        double wA = 0, wE = 0;
        bool ok = true;
        for (int seite = 0; seite < 2 && ok; ++seite) {
            const DACH_Punkt& ecke = seite == 0 ? p : q;
            const int32_t n = dpolyele::KanteAmPunkt(h, k, {kKanteTraufe}, ecke);
            double* ziel = seite == 0 ? anfang : ende;
            if (n < 0) {
                double m[12];
                dpolyele::Platzierung(0, phi, ziel[0], ziel[1], p.z + hoehe, m);
                m[9] -= 0.25 * std::cos(dachgeo::Bogen(phi));
                m[10] -= 0.25 * std::sin(dachgeo::Bogen(phi));
                if (!dpolyele::Profil(27, ky, kz, 0.5, 0, 0, 0, 0, m, l)) {
                    *err = 1;
                    return;
                }
                continue;
            }
            ok = dpolyele::RinnenEcke(h, n, ecke, r + 1, phi, seite == 0, linie, ziel, seite == 0 ? &wA : &wE);
            if (!ok) DachMeldung(seite == 0 ? "Fehler beim anbringen einer Dachrinne !" : "Fehler", "dpolyele", 1186);
        }
        if (!ok) continue;
        const double laenge = std::hypot(ende[0] - anfang[0], ende[1] - anfang[1]);
        if (laenge < 0.01) continue;
        double m[12];
        dpolyele::Platzierung(0, phi, anfang[0], anfang[1], p.z + hoehe, m);
        if (!dpolyele::Profil(23, y, z, laenge, 0, wA, 0, wE, m, l)) {
            *err = 1;
            return;
        }
    }
}

namespace dpolyele {
bool Rechteck(int32_t code, double breite, double tiefe, double laenge, DachPolyListen* l);
}

void DachElementeErzeugen(int32_t code, double a, double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    switch (code) {
    case 21:
    case 22:
    case 34:
    case 53:
    case 56:
    case 67: {
        DachHaut* h = code == 22 ? dach->innen : dach->aussen;
        for (int32_t f = 0; f < h->flaechenAnzahl && !*err; ++f) FlaechenElementErzeugen(f, code, a, b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2367);
        return;
    }
    case 23:
        DachrinnenErzeugen(a, b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2385);
        return;
    case 24:
        GesimsElementeErzeugen(dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2376);
        return;
    case 25:
        FirstRollenErzeugen(a, b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2394);
        return;
    case 28:
        KantenProfileErzeugen(b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2403);
        return;
    case 51:
        KonturVorschauErzeugen(a, b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2412);
        return;
    case 55:
        KantenRohreErzeugen(a, b, dach, l, err);
        if (*err) DachMeldung("Fehler!", "dpolyele", 2421);
        return;
    default:
        DachMeldung("Fehler", "dpolyele", 2355);
        *err = 1;
        return;
    }
}

void DachElementeAufbauen(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    if (dach->vorschau == 1) {
        DachVorschauElementeErzeugen(dach, l, err);
        return;
    }
    // In a timber mode the timber comes first; in mode 1 it is all there is.
    DachHolzElementeErzeugen(dach, l, err);
    if (*err) {
        DachMeldung("Fehler!", "dmansard", 2200);
        return;
    }
    DachElementeErzeugenStandard(dach, l, err);
}

void DachHolzElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    if (dach->gen.holzModus != 0) {
        HolzkonstruktionPolyElemente(dach, l, err);
        if (!*err) SolidMarkeErzeugen(0, dach, l, err);
        if (*err) return;
    }
    // A roof framed by a solid model always hands over at least one element.
    if (l->elemente.empty() && DachSolidBalken(dach) >= 0) {
        if (!dpolyele::Rechteck(36, 0.1, 0.1, 0.1, l)) *err = 1;
    }
}

void DachElementeErzeugenStandard(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    const DACH_Generelles& g = dach->gen;
    if (g.holzModus == 1) return;
    if (g.mitGesimskasten == 2 && g.sparrenkopftyp == 0) {
        DachElementeErzeugen(24, 12, -11, dach, l, err);
        if (*err) return;
    }
    if (g.firstAbschluss == 3 && g.transparent != 1) DachElementeErzeugen(25, g.wert80, 0, dach, l, err);
    if (g.firstAbschluss == 4) DachElementeErzeugen(28, g.wert80, 0, dach, l, err);
    if (!*err && g.mitDachrinnen == 1) DachElementeErzeugen(23, g.rinnenDurchmesser, -4, dach, l, err);
    if (*err) return;
    const int32_t innenSchalter = static_cast<int32_t>(g.frei592[0] | g.frei592[1] << 8 | g.frei592[2] << 16 |
                                                       static_cast<uint32_t>(g.frei592[3]) << 24);
    if (g.konstruktionsdicke > 0.001 && innenSchalter != 0) {
        DachElementeErzeugen(22, 2, 0, dach, l, err);
        if (*err) return;
    }
    const double t = g.eindeckungsdicke;
    if (g.transparent == 1) {
        if (t > 0.001) DachElementeErzeugen(56, t, 0.5, dach, l, err);
        return;
    }
    const double dicke = t > 2.5 ? t - 2 : t;
    const double versatz = t > 2.5 ? 2 : 0.2;
    if (dicke <= 0.001) return;
    if (Zozo32IsHolzrahmenbau(dach)) {
        DachElementeErzeugen(67, dicke, versatz, dach, l, err);
        return;
    }
    DachElementeErzeugen(21, dicke, versatz, dach, l, err);
    if (!*err) DachElementeErzeugen(34, versatz, 0, dach, l, err);
}

// ---- the roof editor's preview: edge tubes, the block under the contour, axis arrows, letters ----

void KantenRohreErzeugen(double durchmesser, double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    const double r = durchmesser / 2;
    std::vector<double> y, z;
    for (int w = -45; w <= 225; w += 45) y.push_back(r * std::cos(dachgeo::Bogen(w))), z.push_back(r * std::sin(dachgeo::Bogen(w)));
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art == 0) continue;
        if (std::abs(e.art) == kKanteKnick && e.flaeche >= 0 && e.flaeche < h->flaechenAnzahl &&
            h->flaechen[e.flaeche].unterart == 3)
            continue;
        DACH_Punkt s = h->punkte[e.start], en = h->punkte[e.ende];
        if (dpolyele::Laenge3(s, en) <= 1e-6) continue;
        if (e.art == kKanteFirst || e.art == kKanteGrat) dpolyele::EndenVerschieben(h, k, r, &s, &en);
        if (!dpolyele::EntlangKante(55, y, z, s, en, b, false, l)) {
            *err = 1;
            return;
        }
    }
}

namespace dpolyele {
// Rotations of an element's placement: +grad about the axis (0 x, 1 y, 2 z), right-handed, after
// what the matrix already does.
void Drehen(DachPolyElement& e, int achse, double grad) {
    const double c = std::cos(dachgeo::Bogen(grad)), s = -std::sin(dachgeo::Bogen(grad));
    GeoMatrix m, r, neu;
    std::copy(e.matrix, e.matrix + 12, m.m);
    if (achse == 0) geo_rotation_x(c, s, &r);
    else if (achse == 1) geo_rotation_y(c, s, &r);
    else geo_rotation_z(c, s, &r);
    geo_matrix_multiply(&m, &r, &neu);
    std::copy(neu.m, neu.m + 12, e.matrix);
}

void Verschieben(DachPolyElement& e, double dx, double dy, double dz) {
    e.matrix[9] += dx;
    e.matrix[10] += dy;
    e.matrix[11] += dz;
}

const double kEinheit[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// A rectangular prism over (±breite/2, ±tiefe/2), along local x for the length.
bool Rechteck(int32_t code, double breite, double tiefe, double laenge, DachPolyListen* l) {
    const double w = breite / 2, t = tiefe / 2;
    return Profil(code, {-w, w, w, -w}, {-t, -t, t, t}, laenge, 0, 0, 0, 0, kEinheit, l);
}

// The world box of all coordinates of the store; false when it is empty.
bool Umgebung(const DachPolyListen& l, double* mi, double* ma) {
    bool leer = true;
    for (const DachPolyElement& e : l.elemente) {
        GeoMatrix m;
        std::copy(e.matrix, e.matrix + 12, m.m);
        for (int32_t i = e.ersteKoor; i < e.ersteKoor + e.koorAnzahl; ++i) {
            for (const double* p : {l.koor[static_cast<size_t>(i)].oben, l.koor[static_cast<size_t>(i)].unten}) {
                double q[3];
                geo_transform_point(p, &m, q);
                for (int j = 0; j < 3; ++j) {
                    mi[j] = leer ? q[j] : std::min(mi[j], q[j]);
                    ma[j] = leer ? q[j] : std::max(ma[j], q[j]);
                }
                leer = false;
            }
        }
    }
    return !leer;
}
}  // namespace dpolyele

bool PfeilElementErzeugen(int32_t code, double schaft, double breite, double dicke, double kopf, double kopfbreite,
                          DachPolyListen* l) {
    const double w = breite / 2, f = kopfbreite / 2;
    if (!dpolyele::Profil(code, {-w, -w, -f, 0, f, w, w}, {0, schaft, schaft, schaft + kopf, schaft, schaft, 0}, dicke,
                          0, 0, 0, 0, dpolyele::kEinheit, l))
        return false;
    dpolyele::Drehen(l->elemente.back(), 1, 90);
    return true;
}

bool BuchstabenElementErzeugen(int32_t code, char buchstabe, double breite, double hoehe, double dicke, double strich,
                               DachPolyListen* l) {
    const double p = breite / 2, q = hoehe / 2, s = strich;
    std::vector<double> y, z;
    if (buchstabe == 'X' || buchstabe == 'x') {
        y = {p, p - s, 0, -(p - s), -p, -s / 2, -p, -(p - s), 0, p - s, p, s / 2};
        z = {-q, -q, -s / 2, -q, -q, 0, q, q, s / 2, q, q, 0};
    } else {
        y = {p, p - s, -p, -(p - s), 0, p - s, p, s / 2};
        z = {-q, -q, q, q, s / 2, q, q, 0};
    }
    if (!dpolyele::Profil(code, y, z, dicke, 0, 0, 0, 0, dpolyele::kEinheit, l)) return false;
    dpolyele::Drehen(l->elemente.back(), 1, 90);
    dpolyele::Drehen(l->elemente.back(), 2, 90);
    return true;
}

void KonturVorschauErzeugen(double a, double b, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    const int32_t n = dach->konturAnzahl;
    if (n < 3 || !dach->kontur) {
        *err = 0;
        return;
    }
    std::vector<double> y, z;
    double mi[2] = {1e30, 1e30};
    for (int32_t i = 0; i < n; ++i) {
        y.push_back(dach->kontur[i].p1[0]), z.push_back(dach->kontur[i].p1[1]);
        mi[0] = std::min(mi[0], y.back()), mi[1] = std::min(mi[1], z.back());
    }
    if (!dpolyele::Profil(51, y, z, a, 0, 0, 0, 0, dpolyele::kEinheit, l)) {
        *err = 1;
        return;
    }
    DachPolyElement& block = l->elemente.back();
    dpolyele::Drehen(block, 2, -90);
    dpolyele::Drehen(block, 0, -90);
    dpolyele::Verschieben(block, 0, 0, b);
    // The side being edited stands out as a thin wall along its outer face.
    const int32_t k = std::clamp(dach->aktuelleTraufe, 0, n - 1);
    const double* f = dach->kontur[k].p1;
    const double* g = dach->kontur[(k + 1) % n].p1;
    const double laenge = std::hypot(g[0] - f[0], g[1] - f[1]);
    if (laenge < 1e-6) return;
    if (!dpolyele::Rechteck(52, 2, a, laenge, l)) {
        *err = 1;
        return;
    }
    DachPolyElement& marke = l->elemente.back();
    dpolyele::Verschieben(marke, 0, -1, 0);
    dpolyele::Drehen(marke, 2, dachgeo::Grad(std::atan2(g[1] - f[1], g[0] - f[0])));
    dpolyele::Verschieben(marke, f[0], f[1], -a / 2);
    // The axes beside the contour's plan box, at the block's underside.
    const double ox = mi[0] - 150, oy = mi[1] - 150;
    if (!PfeilElementErzeugen(51, 140, 20, 10, 60, 60, l)) return void(*err = 1);
    dpolyele::Verschieben(l->elemente.back(), ox, oy, -a);
    if (!PfeilElementErzeugen(51, 140, 20, 10, 60, 60, l)) return void(*err = 1);
    dpolyele::Drehen(l->elemente.back(), 2, 90);
    dpolyele::Verschieben(l->elemente.back(), ox, oy, -a);
    if (!BuchstabenElementErzeugen(51, 'X', 60, 60, 10, 15, l)) return void(*err = 1);
    dpolyele::Verschieben(l->elemente.back(), ox + 250, oy, -a);
    if (!BuchstabenElementErzeugen(51, 'Y', 60, 60, 10, 15, l)) return void(*err = 1);
    dpolyele::Verschieben(l->elemente.back(), ox, oy + 250, -a);
}

void DachVorschauElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    if (dach->vollVorschau) {
        DachElementeErzeugenStandard(dach, l, err);
        if (!*err) DachGaubenPolyElementeErzeugen(dach, l, err);
    } else {
        DachElementeErzeugen(53, 1, 0, dach, l, err);
        if (!*err) DachElementeErzeugen(55, 10, 0, dach, l, err);
    }
    if (*err) {
        DachMeldung("Fehler!", "dmansard", 2250);
        return;
    }
    const int32_t n = dach->konturAnzahl;
    if (n < 3 || !dach->kontur) return;
    const int32_t k = std::clamp(dach->aktuelleTraufe, 0, n - 1);
    const double* f = dach->kontur[k].p1;
    const double* g = dach->kontur[(k + 1) % n].p1;
    if (std::hypot(g[0] - f[0], g[1] - f[1]) < geo_epsilon()) return;
    DachElementeErzeugen(51, 300, -300, dach, l, err);
    if (*err) {
        DachMeldung("Fehler!", "dmansard", 2260);
        return;
    }
    // The preview stands centred on the origin.
    double mi[3], ma[3];
    if (!dpolyele::Umgebung(*l, mi, ma)) return;
    for (DachPolyElement& e : l->elemente)
        dpolyele::Verschieben(e, -(mi[0] + ma[0]) / 2, -(mi[1] + ma[1]) / 2, -(mi[2] + ma[2]) / 2);
}

void SolidMarkeErzeugen(double versatz, DACH_Struktur* dach, DachPolyListen* l, int* err) {
    if (dach->gen.holzModus == 0) return;
    const int32_t i = DachSolidBalken(dach);
    if (i < 0 || DachAnzahlBalken(dach) <= 0) return;
    if (!dpolyele::Profil(9877, {-0.5, 0.5, 0.5, -0.5}, {-0.5, -0.5, 0.5, 0.5}, 10, 0, 0, 0, 0, dpolyele::kEinheit, l)) {
        DachMeldung("Fehler!", "dpolyele", 2310);
        *err = 1;
        return;
    }
    // The solid's 2D frame: two axes and an origin kept in the member's position floats.
    DACH_Balken& b = dach->balken[i];
    float* q = b.anfang;  // q1..q3, then q4..q6 in b.ende
    float* r = b.ende;
    if (std::fabs(q[0]) < 1e-6 && std::fabs(q[1]) < 1e-6 && std::fabs(r[0]) < 1e-6 && std::fabs(r[1]) < 1e-6)
        q[0] = 1, q[1] = 0, r[0] = 0, r[1] = 1;
    GeoMatrix m, rahmen, neu;
    DachPolyElement& e = l->elemente.back();
    std::copy(e.matrix, e.matrix + 12, m.m);
    const double f[12] = {q[0], r[0], 0, q[1], r[1], 0, 0, 0, 1, q[2], r[2], 0};
    std::copy(f, f + 12, rahmen.m);
    geo_matrix_multiply(&m, &rahmen, &neu);
    std::copy(neu.m, neu.m + 12, e.matrix);
    dpolyele::Verschieben(e, 0, 0, versatz);
}

// ---- roof window reveals ------------------------------------------------------------------------

namespace dpolyele {
// One reveal between two rings of a window opening (points in metres), in a frame rooted at the
// first point of the lower ring and lying in the face's plane.
void Laibung(int32_t code, const kvwinholetyp& unten, const kvwinholetyp& oben, double azimut, double neigung,
             DachPolyListen* l) {
    const double p[3] = {unten.points[0] * 100.0, unten.points[1] * 100.0, unten.points[2] * 100.0};
    GeoMatrix rahmen, lage;
    geo_translation_rotation_zyx(-p[0], -p[1], -p[2], azimut, -neigung, 0, &rahmen);
    geo_rotation_xyz_translation(0, neigung, -azimut, p[0], p[1], p[2], &lage);
    DachPolyElement e;
    e.typ = code;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    e.koorAnzahl = static_cast<int32_t>(unten.count);
    std::copy(lage.m, lage.m + 12, e.matrix);
    for (uint32_t i = 0; i < unten.count; ++i) {
        const double a[3] = {unten.points[4 * i] * 100.0, unten.points[4 * i + 1] * 100.0, unten.points[4 * i + 2] * 100.0};
        const double b[3] = {oben.points[4 * i] * 100.0, oben.points[4 * i + 1] * 100.0, oben.points[4 * i + 2] * 100.0};
        DachPolyKoor c;
        geo_transform_point(a, &rahmen, c.unten);
        geo_transform_point(b, &rahmen, c.oben);
        l->koor.push_back(c);
    }
    l->elemente.push_back(std::move(e));
}
}  // namespace dpolyele

void DachfensterLeibungenErzeugen(int32_t anzahl, const DACH_Dachfenster* fenster, DACH_Struktur* dach,
                                  DachPolyListen* l, int* err) {
    for (int32_t i = 0; fenster && i < anzahl && !*err; ++i) {
        const DACH_Dachfenster& f = fenster[i];
        if (f.eindeckung < 0 || f.eindeckung >= dach->aussen->flaechenAnzahl) continue;
        const kvwinholetyp& a = f.ringe[0];
        const kvwinholetyp& b = f.ringe[1];
        const kvwinholetyp& s = f.innen < 0 ? f.ringe[1] : f.ringe[3];
        if (!a.points || !b.points || !s.points || a.count < 3 || s.count != a.count || b.count != a.count) continue;
        int e = 0;
        const double neigung = DachFlaechenNeigung(f.eindeckung, dach, &e);
        double azimut = 500;
        if (!DachFlaechenAzimut(f.eindeckung, dach->aussen, &azimut, &e) || neigung > 499 || azimut > 499) continue;
        if (f.modus != 1) dpolyele::Laibung(78, s, b, azimut, neigung, l);
        if (f.modus != 2) dpolyele::Laibung(81, b, a, azimut, neigung, l);
    }
}
