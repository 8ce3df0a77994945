// Trimming round roof openings: rafters running through an opening are interrupted, headers
// span between the rafters above and below it, and fillers run along its sides where no rafter
// is close. Openings on one face that overlap are framed as one.
#include <algorithm>
#include <cmath>

#include "DachIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace hlzausw {
using holz::kEps;

// Frame of a face at a corner: x along the eaves, y up the slope, z normal to the face.
struct FlaechenRahmen {
    double c[3] = {0, 0, 0};
    double ux[3], uy[3], uz[3];
    FlaechenRahmen(int32_t flaeche, DACH_Struktur* d, const double* ecke) {
        double L = 0;
        holz::FlaechenRichtung(flaeche, d, &L);
        const double s = dachgeo::Bogen(holz::FlaechenNeigung(flaeche, d));
        const double l = dachgeo::Bogen(L);
        const double x[3] = {std::cos(l), std::sin(l), 0};
        const double y[3] = {-std::sin(l) * std::cos(s), std::cos(l) * std::cos(s), std::sin(s)};
        for (int i = 0; i < 3; ++i) ux[i] = x[i], uy[i] = y[i], c[i] = ecke ? ecke[i] : 0;
        geo_cross_3d(ux, uy, uz);
    }
    void Lokal(const double* p, double* q) const {
        const double d[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        q[0] = geo_dot_3d(d, ux), q[1] = geo_dot_3d(d, uy), q[2] = geo_dot_3d(d, uz);
    }
    void Welt(const double* q, double* p) const {
        for (int i = 0; i < 3; ++i) p[i] = c[i] + q[0] * ux[i] + q[1] * uy[i] + q[2] * uz[i];
    }
};

struct Rechteck {
    int32_t flaeche;
    double min[3], max[3];  // roof coordinates
};

void Lokal3(const FlaechenRahmen& r, const float* p, double* q) {
    const double d[3] = {p[0], p[1], p[2]};
    r.Lokal(d, q);
}

// Merges overlapping rectangles of one face into their bounding rectangle; the later one goes.
void Vereinigen(std::vector<Rechteck>* liste, DACH_Struktur* d, double tol) {
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (size_t i = 0; i < liste->size() && !geaendert; ++i) {
            for (size_t j = i + 1; j < liste->size() && !geaendert; ++j) {
                Rechteck &a = (*liste)[i], &b = (*liste)[j];
                if (a.flaeche != b.flaeche) continue;
                const FlaechenRahmen r(a.flaeche, d, nullptr);
                double a0[3], a1[3], b0[3], b1[3];
                r.Lokal(a.min, a0), r.Lokal(a.max, a1), r.Lokal(b.min, b0), r.Lokal(b.max, b1);
                if (a0[0] > b1[0] + tol || b0[0] > a1[0] + tol || a0[1] > b1[1] + tol || b0[1] > a1[1] + tol) continue;
                const double lo[3] = {std::min(a0[0], b0[0]), std::min(a0[1], b0[1]), a0[2]};
                const double hi[3] = {std::max(a1[0], b1[0]), std::max(a1[1], b1[1]), a1[2]};
                r.Welt(lo, a.min), r.Welt(hi, a.max);
                liste->erase(liste->begin() + static_cast<std::ptrdiff_t>(j));
                geaendert = true;
            }
        }
    }
}

// The rafters and fillers of a face with their positions in the rectangle's frame.
struct Stab {
    int32_t index;
    double s[3], e[3];
};
std::vector<Stab> Staebe(const FlaechenRahmen& r, int32_t flaeche, DACH_Struktur* d, bool fuellhoelzer) {
    std::vector<Stab> st;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
        const DACH_Balken& b = d->balken[i];
        if (b.flaeche != flaeche || (b.typ != kBalkenSparren && !(fuellhoelzer && b.typ == kBalkenFuellholz))) continue;
        Stab s{i, {}, {}};
        Lokal3(r, b.anfang, s.s);
        Lokal3(r, b.ende, s.e);
        st.push_back(s);
    }
    return st;
}

// Snaps a header end to the side of the nearest rafter beside it; false when none stops it.
bool NaechsterSparren(double* x, double y, bool links, const std::vector<Stab>& sparren, double w) {
    const Stab* best = nullptr;
    for (const Stab& s : sparren) {
        const double gap = links ? *x - s.s[0] : s.s[0] - *x;
        if (gap > 0 && (!best || gap < (links ? *x - best->s[0] : best->s[0] - *x))) best = &s;
    }
    if (!best) return false;
    const double y0 = std::min(best->s[1], best->e[1]), y1 = std::max(best->s[1], best->e[1]);
    if (!(y > y0 && y < y1)) return false;
    *x = best->s[0] + (links ? w / 2 : -w / 2);
    return true;
}

bool Anhaengen(const FlaechenRahmen& r, const double* a, const double* b, int32_t typ, int32_t flaeche, double drehung,
               DACH_Struktur* d, int* err) {
    double pa[3], pb[3];
    r.Welt(a, pa), r.Welt(b, pb);
    int32_t index = -1;
    BalkenZwischenPunkten(pa, pb, typ, flaeche, drehung, d->gen.sparrenbreite, d->gen.sparrendicke, d, &index, err);
    return !*err;
}

void Fuellhoelzer(const Rechteck& q, DACH_Struktur* d, int* err) {
    const FlaechenRahmen r(q.flaeche, d, q.min);
    double hi[3];
    r.Lokal(q.max, hi);
    const double w = d->gen.sparrenbreite, X = hi[0], Y = hi[1], z = d->aufbauhoehe;
    for (int seite = 0; seite < 2 && !*err; ++seite) {
        const double x = seite == 0 ? 0 : X;
        const std::vector<Stab> st = Staebe(r, q.flaeche, d, true);
        bool irgendeiner = false, nah = false;
        for (const Stab& s : st) {
            const bool aufSeite = seite == 0 ? s.s[0] < x + w / 2 : s.s[0] > x - w / 2;
            if (!aufSeite) continue;
            irgendeiner = true;
            const double y0 = std::min(s.s[1], s.e[1]), y1 = std::max(s.s[1], s.e[1]);
            if (std::fabs(s.s[0] - x) < 2.5 * w && y0 - kEps <= w && w <= y1 + kEps) nah = true;
        }
        if (!irgendeiner || nah) continue;
        const double a[3] = {x, w, z}, b[3] = {x, Y - w, z};
        Anhaengen(r, a, b, kBalkenFuellholz, q.flaeche, 0, d, err);
    }
}

// Widens the rectangle's x range to the rafters its header lines reach.
void AnSparrenAusrichten(Rechteck* q, DACH_Struktur* d) {
    const FlaechenRahmen r(q->flaeche, d, q->min);
    double hi[3];
    r.Lokal(q->max, hi);
    const double w = d->gen.sparrenbreite, X = hi[0], Y = hi[1];
    const std::vector<Stab> st = Staebe(r, q->flaeche, d, false);
    double links = 1e30, rechts = -1e30;
    for (double y : {Y - w / 2, w / 2}) {
        double l = w / 2 + 1, re = X - (w / 2 + 1);
        NaechsterSparren(&l, y, true, st, w);
        NaechsterSparren(&re, y, false, st, w);
        links = std::min(links, l), rechts = std::max(rechts, re);
    }
    const double lo[3] = {links, 0, 0}, hiN[3] = {rechts, Y, hi[2]};
    double a[3], b[3];
    r.Welt(lo, a), r.Welt(hiN, b);
    std::copy(a, a + 3, q->min), std::copy(b, b + 3, q->max);
}

// Cuts a rafter that runs through the rectangle into the piece below and the piece above it.
void SparrenSchneiden(int32_t index, const Rechteck& q, DACH_Struktur* d, int* err) {
    const FlaechenRahmen r(q.flaeche, d, nullptr);
    double lo[3], hi[3], s[3], e[3];
    r.Lokal(q.min, lo), r.Lokal(q.max, hi);
    DACH_Balken b = d->balken[index];
    const float sr[3] = {static_cast<float>(holz::Runden(b.anfang[0])), static_cast<float>(holz::Runden(b.anfang[1])),
                         static_cast<float>(holz::Runden(b.anfang[2]))};
    const float er[3] = {static_cast<float>(holz::Runden(b.ende[0])), static_cast<float>(holz::Runden(b.ende[1])),
                         static_cast<float>(holz::Runden(b.ende[2]))};
    Lokal3(r, sr, s), Lokal3(r, er, e);
    if (std::fabs(e[1] - s[1]) < kEps) return;
    auto kreuzung = [&](double y, double* out) {
        const double t = (y - s[1]) / (e[1] - s[1]);
        if (t < 0 || t > 1) return false;
        const double x = s[0] + t * (e[0] - s[0]);
        if (x < lo[0] || x > hi[0]) return false;
        for (int i = 0; i < 3; ++i) out[i] = sr[i] + t * (er[i] - sr[i]);
        return true;
    };
    double unten[3] = {sr[0], sr[1], sr[2]}, oben[3] = {er[0], er[1], er[2]};
    const bool ku = kreuzung(lo[1], unten), ko = kreuzung(hi[1], oben);
    if (!ku && !ko) return;
    const double laenge = b.laenge;
    if (laenge >= 0.001 && std::hypot(std::hypot(unten[0] - sr[0], unten[1] - sr[1]), unten[2] - sr[2]) > 0.001 &&
        oben[2] < er[2] - 0.001) {
        DACH_Balken* neu = holz::NeuerBalken(d, err);
        if (!neu) return;
        *neu = b;
        neu->n = neu->m = 0, neu->daten = nullptr;
        for (int i = 0; i < 3; ++i) neu->anfang[i] = static_cast<float>(oben[i]);
        neu->laenge = static_cast<float>(std::hypot(std::hypot(er[0] - oben[0], er[1] - oben[1]), er[2] - oben[2]));
        neu->schnitt[2] = 0, neu->schnitt[3] = b.hoehe - 0.1f, neu->schnitt[4] = b.neigung + 90;
        ++d->balkenAnzahl;
    }
    // The piece below ends at the opening's lower edge with a head square to the rafter.
    DACH_Balken& unter = d->balken[index];
    const double ds = std::hypot(std::hypot(unten[0] - sr[0], unten[1] - sr[1]), unten[2] - sr[2]);
    if (unter.laenge < 0.001 || ds <= 0.001 || unten[2] - sr[2] <= 0.001) return;
    for (int i = 0; i < 3; ++i) unter.ende[i] = static_cast<float>(unten[i]);
    unter.laenge = static_cast<float>(ds);
    unter.schnitt[1] = 0;
    unter.schnitt[6] = unter.neigung + 90;
}

void Wechsel(const Rechteck& q, DACH_Struktur* d, int* err) {
    const FlaechenRahmen r(q.flaeche, d, q.min);
    double hi[3];
    r.Lokal(q.max, hi);
    const double w = d->gen.sparrenbreite, X = hi[0], Y = hi[1], z = d->aufbauhoehe;
    const std::vector<Stab> st = Staebe(r, q.flaeche, d, false);
    const double neigung = holz::FlaechenNeigung(q.flaeche, d);
    for (double y : {Y - w / 2, w / 2}) {
        double l = w / 2 + 1, re = X - (w / 2 + 1);
        NaechsterSparren(&l, y, true, st, w);
        NaechsterSparren(&re, y, false, st, w);
        const double a[3] = {l, y, z}, b[3] = {re, y, z};
        if (!Anhaengen(r, a, b, kBalkenWechsel, q.flaeche, neigung, d, err)) return;
    }
}

// Fillers end half a width short of the headers above and below them.
void FuellhoelzerAnpassen(int32_t flaeche, DACH_Struktur* d) {
    const FlaechenRahmen r(flaeche, d, nullptr);
    const double w = d->gen.sparrenbreite;
    struct Kopf {
        double x0, x1, y;
    };
    std::vector<Kopf> koepfe;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
        const DACH_Balken& b = d->balken[i];
        if (b.typ != kBalkenWechsel || b.flaeche != flaeche) continue;
        double s[3], e[3];
        Lokal3(r, b.anfang, s), Lokal3(r, b.ende, e);
        koepfe.push_back({std::min(s[0], e[0]), std::max(s[0], e[0]), (s[1] + e[1]) / 2});
    }
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
        DACH_Balken& b = d->balken[i];
        if (b.typ != kBalkenFuellholz || b.flaeche != flaeche) continue;
        double s[3], e[3];
        Lokal3(r, b.anfang, s), Lokal3(r, b.ende, e);
        double oben = 1e30, unten = -1e30;
        for (const Kopf& k : koepfe) {
            if (s[0] < k.x0 - kEps || s[0] > k.x1 + kEps) continue;
            if (k.y > e[1] && k.y < oben) oben = k.y;
            if (k.y < s[1] && k.y > unten) unten = k.y;
        }
        if (oben < 1e29 && oben - w / 2 - e[1] > w / 2) e[1] = oben - w / 2;
        if (unten > -1e29 && s[1] - (unten + w / 2) > w / 2) s[1] = unten + w / 2;
        double ps[3], pe[3];
        r.Welt(s, ps), r.Welt(e, pe);
        for (int j = 0; j < 3; ++j) b.anfang[j] = static_cast<float>(ps[j]), b.ende[j] = static_cast<float>(pe[j]);
        holz::BalkenAusPunkten(&b);
    }
}

bool Rechtecke(const std::vector<HolzOeffnung>& oeffnungen, DACH_Struktur* d, std::vector<Rechteck>* liste) {
    const double w = d->gen.sparrenbreite;
    for (const HolzOeffnung& o : oeffnungen) {
        if (liste->size() >= 200) break;
        if (o.ignorieren || o.flaeche < 0 || o.flaeche >= d->aussen->flaechenAnzahl || o.umriss1.size() < 3 ||
            o.umriss2.size() != o.umriss1.size())
            continue;
        const double ecke[3] = {o.umriss2[0][0] * 100.0, o.umriss2[0][1] * 100.0, o.umriss2[0][2] * 100.0};
        const FlaechenRahmen r(o.flaeche, d, ecke);
        double lo[3] = {1e30, 1e30, 0}, hi[3] = {-1e30, -1e30, 0};
        for (const auto* u : {&o.umriss1, &o.umriss2}) {
            for (const auto& p : *u) {
                const double q[3] = {p[0] * 100.0, p[1] * 100.0, p[2] * 100.0};
                double l[3];
                r.Lokal(q, l);
                for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], l[i]), hi[i] = std::max(hi[i], l[i]);
            }
        }
        lo[0] -= w / 2 + 1, hi[0] += w / 2 + 1, lo[1] -= w + 5, hi[1] += w + 5;
        Rechteck q{o.flaeche, {}, {}};
        r.Welt(lo, q.min), r.Welt(hi, q.max);
        liste->push_back(q);
    }
    return !liste->empty();
}
}  // namespace hlzausw

int BalkenZwischenPunkten(const double* a, const double* b, int32_t typ, int32_t flaeche, double drehung,
                          double breite, double hoehe, DACH_Struktur* d, int32_t* index, int* err) {
    if (std::hypot(b[0] - a[0], b[1] - a[1]) < 1e-5) return 0;
    DACH_Balken* m = holz::NeuerBalken(d, err);
    if (!m) {
        DachMeldung("Fehler", "hlzausw", 500);
        return 0;
    }
    m->typ = typ;
    m->flaeche = flaeche;
    for (int i = 0; i < 3; ++i) m->anfang[i] = static_cast<float>(a[i]), m->ende[i] = static_cast<float>(b[i]);
    holz::BalkenAusPunkten(m);
    m->drehung = static_cast<float>(drehung);
    m->breite = static_cast<float>(breite);
    m->hoehe = static_cast<float>(hoehe);
    *index = d->balkenAnzahl++;
    return 1;
}

void SparrenAuswechslungen(const std::vector<HolzOeffnung>& oeffnungen, DACH_Struktur* d, int* err) {
    using namespace hlzausw;
    if (d->holzkonstruktionFest == 1 || !d->aussen || d->aussen->flaechenAnzahl == 0 || d->balkenAnzahl == 0) return;
    std::vector<Rechteck> liste;
    if (!Rechtecke(oeffnungen, d, &liste)) return;
    Vereinigen(&liste, d, 1.0);
    const DachHaut* h = d->aussen;
    for (Rechteck& q : liste) {
        if (h->flaechen[q.flaeche].art != 1) continue;
        Fuellhoelzer(q, d, err);
        if (*err) return;
        AnSparrenAusrichten(&q, d);
    }
    Vereinigen(&liste, d, 1.0);
    for (const Rechteck& q : liste) {
        if (h->flaechen[q.flaeche].art != 1) continue;
        const int32_t anzahl = d->balkenAnzahl;
        for (int32_t i = 0; i < anzahl && !*err; ++i)
            if (d->balken[i].typ == kBalkenSparren && d->balken[i].flaeche == q.flaeche) SparrenSchneiden(i, q, d, err);
        if (*err) return;
    }
    std::vector<int32_t> flaechen;
    for (const Rechteck& q : liste) {
        if (h->flaechen[q.flaeche].art != 1) continue;
        Wechsel(q, d, err);
        if (*err) return;
        if (std::find(flaechen.begin(), flaechen.end(), q.flaeche) == flaechen.end()) flaechen.push_back(q.flaeche);
    }
    for (int32_t f : flaechen) FuellhoelzerAnpassen(f, d);
}

void WechselPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err) {
    using holz::Runden;
    double m[12];
    const float anfang[3] = {static_cast<float>(Runden(b.anfang[0])), static_cast<float>(Runden(b.anfang[1])),
                             static_cast<float>(Runden(b.anfang[2]))};
    holz::BalkenRahmen(Runden(b.richtung), Runden(b.neigung), Runden(b.drehung), anfang, m);
    // The section hangs below the axis, its top at the axis.
    if (!holz::KantholzElement(kBalkenFirstpfette, Runden(b.laenge), Runden(b.breite), Runden(b.hoehe),
                               -Runden(b.hoehe), 0, Runden(b.schnitt[0]), Runden(b.schnitt[2]), Runden(b.schnitt[1]),
                               Runden(b.schnitt[3]), m, l))
        *err = 1;
}
