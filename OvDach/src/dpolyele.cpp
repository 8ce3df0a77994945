// Polygon elements of a roof: the face slabs of the covering, its underlay and the interior
// lining, each a prism over the face outline in the face's own frame; and the driver that
// decides from the roof's settings which of them a roof gets.
#include <cmath>

#include "DachElemente.h"
#include "DachIntern.h"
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
    e.typ = code;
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
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        double q[3];
        dpolyele::Abbilden(d, h->punkte[h->kanten[k].start], q);
        DachPolyKoor c;
        c.unten[0] = q[0] + versatz[0];
        c.unten[1] = q[1] + versatz[1];
        c.unten[2] = z0 + versatz[2];
        for (int i = 0; i < 3; ++i) c.oben[i] = c.unten[i] + dicke[i];
        l->koor.push_back(c);
    }
    e.koorAnzahl = f.kantenAnzahl;
    // Openings of the face (their raised rings) become hole rings of the slab.
    if (code != 53 && code != 54) {
        for (int32_t o = 0; o < h->flaechenAnzahl; ++o) {
            const DACH_Flaeche& of = h->flaechen[o];
            if (o == flaeche || of.vater != flaeche || !of.ecken || (of.art != 8 && of.art != 9)) continue;
            const int32_t erste = static_cast<int32_t>(l->koor.size());
            for (int32_t k = 0; k < of.kantenAnzahl; ++k) {
                DachPolyKoor c;
                dpolyele::Abbilden(d, h->punkte[h->kanten[of.ersteKante + k].start], c.unten);
                dpolyele::Abbilden(d, of.ecken[k], c.oben);
                l->koor.push_back(c);
            }
            e.loecher.push_back({erste, of.kantenAnzahl});
        }
    }
    l->elemente.push_back(std::move(e));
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
    default:
        DachMeldung("Fehler", "dpolyele", 2355);
        *err = 1;
        return;
    }
}

void DachElementeAufbauen(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    if (dach->gen.holzModus == 1) return;
    const DACH_Generelles& g = dach->gen;
    // Cornices, ridge rolls, gutters and timber are edge and timber elements, which this library
    // does not build yet: a roof gets its covering, underlay and interior lining.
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
