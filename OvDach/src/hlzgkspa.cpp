// Hip, valley and Verfallgrat rafters: one under every such edge, bevelled and side-cut towards
// each of its two faces, its foot cut where it stands on an eaves corner; their solids as two
// halves, and the solid of a valley board.
#include <algorithm>
#include <cmath>

#include "DachIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace hlzgkspa {
using holz::kEps;

// Whether the plan point lies in the face and in none of its covering openings.
bool PunktInFlaecheOhneOeffnung(double x, double y, int32_t flaeche, DACH_Struktur* d, double tol) {
    holz::Polygon p;
    int err = 0;
    if (!holz::FlaechenUmriss(flaeche, d, &p, &err)) return false;
    if (!GEOM2_PunktInnerhalb(x, y, &p.p, tol)) return false;
    if (!d->gauben || d->gauben->anzahl <= 0) return true;
    for (int32_t g = 0; g < d->aussen->flaechenAnzahl; ++g) {
        const DACH_Flaeche& o = d->aussen->flaechen[g];
        if (g == flaeche || o.art != 8 || o.vater != flaeche) continue;
        holz::Polygon q;
        if (holz::FlaechenUmriss(g, d, &q, &err) && GEOM2_PunktInnerhalb(x, y, &q.p, tol)) return false;
    }
    return true;
}

bool TraufeckeAm(const float* p, DACH_Struktur* d) {
    DACH_Punkt q;
    q.x = p[0], q.y = p[1], q.z = p[2];
    return DachKanteAnPunkt(-1, kKanteTraufe, q, d) >= 0;
}

// Bevel and side cuts towards one face; 0 when the face is on neither side of the rafter.
int FlaechenSeite(int32_t kante, int32_t flaeche, DACH_Balken* b, bool traufecke, DACH_Struktur* d, int* err) {
    const DACH_Kante& e = d->aussen->kanten[kante];
    if (flaeche != e.flaeche && flaeche != e.nachbar) {
        DachMeldung("Indexfehler!", "hlzgkspa", 400);
        *err = 1;
        return 0;
    }
    if (d->aussen->flaechen[flaeche].kantenAnzahl < 2) return 0;
    double ef = 0;
    if (!holz::FlaechenRichtung(flaeche, d, &ef)) return 0;
    const double r = dachgeo::Bogen(b->richtung);
    const double mx = b->laenge * std::cos(dachgeo::Bogen(b->neigung)) / 2;
    auto punkt = [&](double y, double* p) {
        p[0] = b->anfang[0] + mx * std::cos(r) - y * std::sin(r);
        p[1] = b->anfang[1] + mx * std::sin(r) + y * std::cos(r);
    };
    double p[2];
    punkt(b->breite / 2, p);
    int q = 0;
    if (PunktInFlaecheOhneOeffnung(p[0], p[1], flaeche, d, 0.001)) {
        q = -1;
    } else {
        punkt(-b->breite / 2, p);
        if (!PunktInFlaecheOhneOeffnung(p[0], p[1], flaeche, d, 0.001)) return 0;
        q = 1;
    }
    double rr = b->richtung;
    if (rr < -kEps) rr += 360;
    double alpha = q < 0 ? 180 - (rr - ef) : rr - ef;
    if (alpha < -kEps) alpha += 360;
    if (alpha > 360 - kEps) alpha -= 360;
    if (std::fabs(dachgeo::Bogen(90 - alpha)) < kEps) return 0;
    const int seite = q < 0 ? 0 : 1;
    b->schnitt[4 + seite] = static_cast<float>(alpha);
    b->schnitt[seite] = static_cast<float>(traufecke ? q * (90 - alpha) : -q * alpha);
    const bool kehle = b->typ == kBalkenKehlsparren;
    b->schnitt[2 + seite] = static_cast<float>(kehle ? q * (90 - alpha) : q * -alpha);
    return 1;
}

// Foot cut of a hip standing on an eaves corner, from the roof's foot detail.
void Fuss(DACH_Balken* b, DACH_Struktur* d) {
    const double s = b->neigung, h = d->gen.sparrendicke;
    double c = 0, w = 90, a = s;
    if (d->fussausbildung != 2) {
        c = h / std::cos(dachgeo::Bogen(s)) - 0.5;
    } else if (d->fussausbildungSchraeg == 201) {
        c = h - d->fussMassB, w = s + 90;
        a = d->fussMassA <= kEps ? 0 : dachgeo::Grad(std::atan2(d->fussMassB, d->fussMassA));
    } else if (d->fussausbildungKerve == 201) {
        c = h - kEps < 9 ? h - 0.5 : 9;
    } else {
        c = h - kEps < d->fussKervenTiefe ? h - 0.5 : d->fussKervenTiefe;
        w = 180 - d->fussKervenWinkel;
    }
    const double m = std::min(std::fabs(std::cos(dachgeo::Bogen(b->schnitt[4]))),
                              std::fabs(std::cos(dachgeo::Bogen(b->schnitt[5]))));
    // On the skew plane of the hip the cut looks steeper than on a common rafter.
    if (std::fabs(w - 90) > 0.01 && m > kEps)
        w = dachgeo::Grad(std::atan2(std::sin(dachgeo::Bogen(w)) * c, std::cos(dachgeo::Bogen(w)) * c / m));
    b->schnitt[8] = 0, b->schnitt[9] = static_cast<float>(c), b->schnitt[10] = static_cast<float>(w);
    b->schnitt[11] = static_cast<float>(s - a);
}

void AnKante(int32_t kante, DACH_Struktur* d, int* err) {
    DachHaut* h = d->aussen;
    const DACH_Kante& e = h->kanten[kante];
    if (e.flaeche < 0 || e.flaeche >= h->flaechenAnzahl || e.nachbar < 0 || e.nachbar >= h->flaechenAnzahl) return;
    const DACH_Flaeche& f = h->flaechen[e.flaeche];
    if ((f.art != 1 && f.art != 6) || f.unterart == 2 || f.unterart == 3) return;
    const DACH_Punkt* ps = pDachPunktZeiger(e.start, h, err);
    const DACH_Punkt* pe = ps ? pDachPunktZeiger(e.ende, h, err) : nullptr;
    if (!pe) return;
    DACH_Punkt P = *ps, Q = *pe;
    if (P.z > Q.z + kEps) std::swap(P, Q);
    if (e.art == kKanteKehle && e.partner >= 0 && e.partner < h->kantenAnzahl) {
        const DACH_Kante& pe = h->kanten[e.partner];
        if (pe.flaeche >= 0 && pe.flaeche < h->flaechenAnzahl) {
            const DACH_Flaeche& g = h->flaechen[pe.flaeche];
            if (g.unterart == 3) return;
            // A valley across a construction opening spans from the partner's start.
            if (g.art == 10 && DachKantenLaenge(kante, d) > DachKantenLaenge(e.partner, d) + kEps) {
                P = h->punkte[pe.start], Q = h->punkte[e.ende];
                if (P.z > Q.z + kEps) P = h->punkte[pe.ende], Q = h->punkte[e.start];
            }
        }
    }
    const double plan = std::hypot(Q.x - P.x, Q.y - P.y);
    if (plan < kEps) return;
    DACH_Balken* b = holz::NeuerBalken(d, err);
    if (!b) return;
    b->typ = e.art == kKanteGrat ? kBalkenGratsparren : e.art == kKanteKehle ? kBalkenKehlsparren : kBalkenVerfallgrat;
    b->flaeche = -1;
    b->neigung = static_cast<float>(dachgeo::Grad(std::atan2(Q.z - P.z, plan)));
    b->laenge = static_cast<float>(std::hypot(plan, Q.z - P.z));
    b->richtung = static_cast<float>(dachgeo::Grad(std::atan2(Q.y - P.y, Q.x - P.x)));
    const double cn = std::cos(dachgeo::Bogen(b->neigung));
    if (std::fabs(cn) < kEps) return;
    b->anfang[0] = static_cast<float>(P.x), b->anfang[1] = static_cast<float>(P.y), b->anfang[2] = static_cast<float>(P.z);
    b->ende[0] = static_cast<float>(Q.x), b->ende[1] = static_cast<float>(Q.y), b->ende[2] = static_cast<float>(Q.z);
    b->breite = static_cast<float>(d->gen.gratsparrenbreite);
    b->hoehe = static_cast<float>(d->gen.gratsparrendicke);
    const bool traufecke = TraufeckeAm(b->anfang, d);
    if (!FlaechenSeite(kante, e.flaeche, b, traufecke, d, err) || *err) return;
    if (!FlaechenSeite(kante, e.nachbar, b, traufecke, d, err) || *err) return;
    if (!traufecke) {
        b->schnitt[8] = 0;
        b->schnitt[9] = static_cast<float>(d->gen.gratsparrendicke / cn - 0.1);
        b->schnitt[10] = 90, b->schnitt[11] = 0;
    } else {
        Fuss(b, d);
        const double l = 2 / cn, t = l / b->laenge;
        for (int j = 0; j < 3; ++j) b->anfang[j] += static_cast<float>((b->ende[j] - b->anfang[j]) * t);
        b->laenge -= static_cast<float>(l);
    }
    ++d->balkenAnzahl;
}
}  // namespace hlzgkspa

void GratsparrenAutomatischVerlegen(DACH_Struktur* d, int* err) {
    if (d->gen.mitGratKehlsparren != 1 || !d->aussen) return;
    for (int32_t k = 0; k < d->aussen->kantenAnzahl; ++k) {
        const int32_t art = d->aussen->kanten[k].art;
        if (art != kKanteGrat && art != kKanteGratAnKehle && art != kKanteKehle) continue;
        hlzgkspa::AnKante(k, d, err);
        if (*err) {
            DachMeldung("Fehler!", "hlzgkspa", 200);
            return;
        }
    }
}

namespace hlzgkspa {
// One half of a hip rafter, from the axis to the side face of its face (0: left, 1: right).
void Haelfte(int n, const DACH_Balken& b, DachPolyListen* l, int* err) {
    const double bevel = b.schnitt[n + 4];
    if (std::fabs(bevel) < 1e-6) return;
    const double A = b.breite / 2, s = b.neigung, cs = std::cos(dachgeo::Bogen(s));
    const double abfall = std::tan(dachgeo::Bogen(90 - bevel)) * A * std::tan(dachgeo::Bogen(s));
    // Each side face as a rafter profile: the foot from the hip's foot values, a plumb head.
    DACH_Balken r = b;
    r.schnitt[2] = b.schnitt[8], r.schnitt[3] = b.schnitt[9], r.schnitt[4] = b.schnitt[10];
    r.schnitt[5] = b.schnitt[11], r.schnitt[6] = 90;
    if (-std::sin(dachgeo::Bogen(b.schnitt[10])) * b.schnitt[9] < -b.hoehe / cs + abfall + kEps) {
        // The foot cut would end below the underside: the seat starts 1 above it, level.
        const double sn = std::sin(dachgeo::Bogen(b.schnitt[10]));
        if (std::fabs(sn) > kEps) r.schnitt[3] = static_cast<float>((b.hoehe / cs - abfall - 1) / sn);
        r.schnitt[5] = 0;
    }
    DACH_Balken achse = r, aussen = r;
    achse.schnitt[0] = achse.schnitt[1] = 0;
    aussen.breite = static_cast<float>(2 * A);
    aussen.schnitt[0] = b.schnitt[n], aussen.schnitt[1] = b.schnitt[n + 2];
    const double sigmaAussen = n == 0 ? 1 : -1;
    SparrenProfil pa, pb;
    if (!SparrenSeitenProfil(achse, 1, &pa) || !SparrenSeitenProfil(aussen, sigmaAussen, &pb)) return;
    pb[0][1] -= abfall, pb[1][1] -= abfall;
    if (pa[0][0] > b.laenge * cs || pb[0][0] > b.laenge * cs) return;
    const double zAussen = n == 0 ? -A : A;
    std::vector<std::array<double, 3>> erste, zweite;
    for (int k = 0; k < 5; ++k) {
        const std::array<double, 3> axial{pa[k][0], pa[k][1], 0}, seitlich{pb[k][0], pb[k][1], zAussen};
        erste.push_back(n == 0 ? axial : seitlich);
        zweite.push_back(n == 0 ? seitlich : axial);
    }
    holz::SparrenElementAnhaengen(b, erste, zweite, "hlzgkspa", 700, l, err);
}
}  // namespace hlzgkspa

void GratsparrenPolyElemente(const DACH_Balken& b, DachPolyListen* l, int* err) {
    hlzgkspa::Haelfte(0, b, l, err);
    if (!*err) hlzgkspa::Haelfte(1, b, l, err);
}

void KehlbohlePolyElement(const DACH_Balken& b, DachPolyListen* l, int* err) {
    if (b.typ != kBalkenKehlbohle) return;
    double m[12];
    const float anfang[3] = {b.anfang[0], b.anfang[1], b.anfang[2] + b.hoehe / 2};
    holz::BalkenRahmen(b.richtung, b.neigung, b.drehung, anfang, m);
    if (!holz::KantholzElement(kBalkenKehlbohle, b.laenge, b.breite, b.hoehe, 0, b.schnitt[0] + b.breite / 2.0, 0,
                               b.schnitt[1], 0, b.schnitt[2], m, l))
        *err = 1;
}
