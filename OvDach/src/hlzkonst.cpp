// The roof timber as a whole: the automatic placement that rebuilds a roof's member list step by
// step, the helpers every timber step shares, and the solids of all members in list order.
#include <cmath>
#include <cstring>

#include "DachIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace holz {
double Runden(double v) { return std::floor(v / 1e-5 + 0.5) * 1e-5; }

bool Polygon::Anlegen(int n) {
    GEOM2_PolygonFreigeben(&p);
    return GEOM2_PolygonAnlegen(n, &p) == 1;
}

bool DachKonturPolygon(DACH_Struktur* d, Polygon* out) {
    if (!out->Anlegen(d->konturAnzahl)) return false;
    for (int32_t i = 0; i < d->konturAnzahl; ++i) {
        (*out)[i].x = d->kontur[i].p1[0];
        (*out)[i].y = d->kontur[i].p1[1];
    }
    return true;
}

bool FlaechenUmriss(int32_t flaeche, DACH_Struktur* d, Polygon* out, int* err) {
    DachPolygon p;
    int e = 0;
    if (!FlaechenGrundrissPolygon(flaeche, d, &p, &e)) {
        *err = 1;
        return false;
    }
    if (!out->Anlegen(static_cast<int>(p.size()))) {
        DachMeldung("Fehler!", "dtools", 4410);
        *err = 1;
        return false;
    }
    for (size_t i = 0; i < p.size(); ++i) (*out)[static_cast<int>(i)].x = p[i].x, (*out)[static_cast<int>(i)].y = p[i].y;
    return true;
}

bool FlaechenRichtung(int32_t flaeche, DACH_Struktur* d, double* richtung) {
    int err = 0;
    return DachFlaechenAzimut(flaeche, d->aussen, richtung, &err);
}

double FlaechenNeigung(int32_t flaeche, DACH_Struktur* d) {
    if (flaeche < 0 || flaeche >= d->aussen->flaechenAnzahl) return 500.0;
    return NormalenNeigung(d->aussen->flaechen[flaeche].normale);
}

bool FlaechenHoehe(int32_t flaeche, DACH_Struktur* d, double x, double y, double* z) {
    const double xy[2] = {x, y};
    return DachFlaechenHoeheAnPunkt(xy, flaeche, d->aussen, z);
}

DACH_Balken* NeuerBalken(DACH_Struktur* d, int* err) {
    DACH_Balken* b = pDachBalkenZeiger(d->balkenAnzahl, d, err);
    if (!b) return nullptr;
    DachBalkenFreigeben(b);
    *b = DACH_Balken{};
    return b;
}

void BalkenAusPunkten(DACH_Balken* b) {
    const double dx = b->ende[0] - b->anfang[0], dy = b->ende[1] - b->anfang[1], dz = b->ende[2] - b->anfang[2];
    const double plan = std::hypot(dx, dy);
    b->laenge = static_cast<float>(std::sqrt(plan * plan + dz * dz));
    b->richtung = static_cast<float>(dachgeo::Grad(std::atan2(dy, dx)));
    b->neigung = static_cast<float>(dachgeo::Grad(std::atan2(dz, plan)));
}

std::vector<int32_t> SparrenDerFlaeche(DACH_Struktur* d, int32_t flaeche) {
    std::vector<int32_t> r;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i)
        if (d->balken[i].typ == kBalkenSparren && d->balken[i].flaeche == flaeche) r.push_back(i);
    return r;
}

bool FlaechenOeffnungenHolen(int32_t flaeche, DACH_Struktur* d, std::vector<Polygon>* liste, int* err) {
    const DachHaut* h = d->aussen;
    for (int32_t g = 0; g < h->flaechenAnzahl; ++g) {
        const DACH_Flaeche& f = h->flaechen[g];
        if (g == flaeche || f.art != 10 || f.vater != flaeche) continue;
        Polygon p;
        if (!FlaechenUmriss(g, d, &p, err)) {
            DachMeldung("Fehler!", "hlzpfett", 1310);
            return false;
        }
        liste->push_back(std::move(p));
    }
    return true;
}

double AbstandPunktGeradeVorzeichen(double ax, double ay, double bx, double by, double px, double py) {
    const double l = std::hypot(bx - ax, by - ay);
    if (l < kEps) return std::hypot(px - ax, py - ay);
    return ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / l;
}

void BalkenRahmen(double richtung, double neigung, double drehung, const float* anfang, double m[12]) {
    const double r = dachgeo::Bogen(richtung), s = dachgeo::Bogen(neigung), t = dachgeo::Bogen(drehung);
    const double cr = std::cos(r), sr = std::sin(r), cs = std::cos(s), ss = std::sin(s);
    const double x[3] = {cr * cs, sr * cs, ss};
    const double y0[3] = {-cr * ss, -sr * ss, cs};
    const double z0[3] = {sr, -cr, 0};
    const double ct = std::cos(t), st = std::sin(t);
    for (int i = 0; i < 3; ++i) {
        m[i] = x[i];
        m[3 + i] = y0[i] * ct + z0[i] * st;
        m[6 + i] = z0[i] * ct - y0[i] * st;
        m[9 + i] = anfang[i];
    }
}

void ProfilNeigen(double neigung, std::vector<std::array<double, 3>>* punkte) {
    const double c = std::cos(dachgeo::Bogen(neigung)), s = std::sin(dachgeo::Bogen(neigung));
    for (auto& p : *punkte) {
        const double x = p[0], y = p[1];
        p[0] = x * c + y * s;
        p[1] = y * c - x * s;
    }
}

void MatrixMal(const double* a, const double* b, double* r) {
    double t[12];
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 3; ++c)
            t[row * 3 + c] = a[row * 3] * b[c] + a[row * 3 + 1] * b[3 + c] + a[row * 3 + 2] * b[6 + c] +
                             (row == 3 ? b[9 + c] : 0.0);
    std::memcpy(r, t, sizeof t);
}

void PunktAbbilden(const double* m, const double* p, double* q) {
    for (int i = 0; i < 3; ++i) q[i] = p[0] * m[i] + p[1] * m[3 + i] + p[2] * m[6 + i] + m[9 + i];
}

bool SparrenElementAnhaengen(const DACH_Balken& b, std::vector<std::array<double, 3>> erste,
                             std::vector<std::array<double, 3>> zweite, const char* quelle, int zeile, DachPolyListen* l,
                             int* err) {
    ProfilNeigen(b.neigung, &erste);
    ProfilNeigen(b.neigung, &zweite);
    double m[12];
    BalkenRahmen(b.richtung, b.neigung, 0, b.anfang, m);
    if (ElementAnhaengen(kBalkenSparren, erste, zweite, m, l)) return true;
    DachMeldung("Fehler!", quelle, zeile);
    *err = 1;
    return false;
}

bool ElementAnhaengen(int32_t typ, const std::vector<std::array<double, 3>>& erste,
                      const std::vector<std::array<double, 3>>& zweite, const double m[12], DachPolyListen* l) {
    if (erste.size() != zweite.size() || erste.empty()) return false;
    DachPolyElement e;
    e.typ = typ;
    e.ersteKoor = static_cast<int32_t>(l->koor.size());
    e.koorAnzahl = static_cast<int32_t>(erste.size());
    e.gruppe = -1;
    std::memcpy(e.matrix, m, sizeof e.matrix);
    for (size_t i = 0; i < erste.size(); ++i) {
        DachPolyKoor k;
        for (int j = 0; j < 3; ++j) k.oben[j] = erste[i][j], k.unten[j] = zweite[i][j];
        l->koor.push_back(k);
    }
    l->elemente.push_back(e);
    return true;
}

bool KantholzElement(int32_t typ, double laenge, double breite, double hoehe, double unten, double seite,
                     double planA, double vertA, double planE, double vertE, const double m[12], DachPolyListen* l) {
    const double ta = std::tan(dachgeo::Bogen(planA)), va = std::tan(dachgeo::Bogen(vertA));
    const double te = std::tan(dachgeo::Bogen(planE)), ve = std::tan(dachgeo::Bogen(vertE));
    const double ecken[4][2] = {{unten + hoehe, seite - breite / 2}, {unten + hoehe, seite + breite / 2},
                                {unten, seite + breite / 2}, {unten, seite - breite / 2}};
    std::vector<std::array<double, 3>> a, e;
    for (const auto& k : ecken) {
        const double y = k[0], z = k[1];
        a.push_back({z * ta + y * va, y, z});
        e.push_back({laenge + z * te + y * ve, y, z});
    }
    return ElementAnhaengen(typ, a, e, m, l);
}
}  // namespace holz

namespace hlzkonst {
struct Schritt {
    void (*lauf)(DACH_Struktur*, int*);
    const char* meldung;
};

void KopfTypen(DACH_Struktur* d, int* err) { DachPfettenKopfTypenSetzen(0, d, err); }

// The steps in the order they build on each other: collar beams join rafter pairs, hips need
// the rafters' faces, the purlin steps read the rafters.
const Schritt kSchritte[] = {
    {SparrenAutomatischVerlegen, "Fehler, Sparrenautomatisch verlegen"},
    {GratsparrenAutomatischVerlegen, "Fehler, Gratsparrenautomatisch verlegen"},
    {KehlbalkenAutomatischVerlegen, "Fehler, Kehlbalken automatisch verlegen"},
    {FirstpfettenAutomatischVerlegen, "Fehler, Firstpfetten automatisch verlegen"},
    {FusspfettenAutomatischVerlegen, "Fehler, Fusspfetten automatisch verlegen"},
    {MittelpfettenAutomatischVerlegen, "Fehler, Mittelpfetten automatisch verlegen"},
    {KopfTypen, "Fehler, DachPfettenKopfTypenSetzen"},
    {PfettenkoepfeAnDenGiebeseitenAbschneiden, "Fehler, PfettenkoepfeAnDenGiebeseitenAbschneiden"},
};
}  // namespace hlzkonst

void HolzkonstruktionAutomatischVerlegen(DACH_Struktur* d, int* err) {
    if (d->holzkonstruktionFest == 1) return;
    // Records reused from a former list must not keep the heap data of a user beam.
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) DachBalkenFreigeben(&d->balken[i]);
    d->balkenAnzahl = 0;
    for (int32_t f = 0; d->aussen && f < d->aussen->flaechenAnzahl; ++f) d->aussen->flaechen[f].sparrenVerlegt = 0;
    if (!d->aussen) return;
    int zeile = 100;
    for (const hlzkonst::Schritt& s : hlzkonst::kSchritte) {
        s.lauf(d, err);
        if (*err) {
            DachMeldung(s.meldung, "hlzkonst", zeile);
            return;
        }
        zeile += 10;
    }
}

void BalkenpunktTransformieren(const float* p, const double m[12], double* out) {
    const double q[3] = {holz::Runden(p[0]), holz::Runden(p[1]), holz::Runden(p[2])};
    holz::PunktAbbilden(m, q, out);
}

namespace hlzkonst {
void Drehung(int achse, double grad, double* m) {
    const double c = std::cos(dachgeo::Bogen(grad)), s = std::sin(dachgeo::Bogen(grad));
    double r[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const int u = (achse + 1) % 3, v = (achse + 2) % 3;
    r[u * 3 + u] = c, r[u * 3 + v] = s, r[v * 3 + u] = -s, r[v * 3 + v] = c;
    holz::MatrixMal(m, r, m);
}
bool Invertieren(const double* m, double* r) {
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (std::fabs(det) < 1e-12) return false;
    double inv[12];
    inv[0] = (m[4] * m[8] - m[5] * m[7]) / det;
    inv[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    inv[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    inv[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    inv[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    inv[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    inv[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    inv[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    inv[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    for (int c = 0; c < 3; ++c) inv[9 + c] = -(m[9] * inv[c] + m[10] * inv[3 + c] + m[11] * inv[6 + c]);
    std::memcpy(r, inv, sizeof inv);
    return true;
}
}  // namespace hlzkonst

void FreibalkenInPolyElemente(const DACH_Balken& b, DachPolyListen* l, int* err) {
    using holz::Runden;
    // W carries roof coordinates into the beam's own frame; the points are stored in that frame
    // and the element carries W's inverse back.
    double w[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, -Runden(b.anfang[0]), -Runden(b.anfang[1]), -Runden(b.anfang[2])};
    hlzkonst::Drehung(2, Runden(b.richtung), w);
    hlzkonst::Drehung(1, -Runden(b.neigung), w);
    hlzkonst::Drehung(0, 90.0, w);
    hlzkonst::Drehung(0, -Runden(b.drehung), w);
    double inv[12];
    if (!hlzkonst::Invertieren(w, inv)) return;
    const struct {
        int32_t n;
        const float* erste;
        const float* zweite;
    } umrisse[2] = {{b.n, b.umrissA2, b.umrissA1}, {b.m, b.umrissB2, b.umrissB1}};
    for (const auto& u : umrisse) {
        if (u.n <= 2 || !u.erste || !u.zweite) continue;
        std::vector<std::array<double, 3>> a(static_cast<size_t>(u.n)), z(static_cast<size_t>(u.n));
        for (int32_t i = 0; i < u.n; ++i) {
            BalkenpunktTransformieren(u.erste + 3 * i, w, a[static_cast<size_t>(i)].data());
            BalkenpunktTransformieren(u.zweite + 3 * i, w, z[static_cast<size_t>(i)].data());
        }
        if (!holz::ElementAnhaengen(kBalkenFrei, a, z, inv, l)) {
            DachMeldung("Fehler!", "hlzkonst", 300);
            *err = 1;
            return;
        }
    }
}

void HolzkonstruktionPolyElemente(DACH_Struktur* d, DachPolyListen* l, int* err) {
    // Kind by kind, as the timber is drawn and listed: rafters, hips and valleys, valley boards,
    // collar beams, trimmers and fillers, purlins, then the user beams.
    const int32_t folge[][3] = {{kBalkenSparren, -1, -1},
                                {kBalkenGratsparren, kBalkenKehlsparren, kBalkenVerfallgrat},
                                {kBalkenKehlbohle, -1, -1},
                                {kBalkenKehlbalken, -1, -1},
                                {kBalkenWechsel, kBalkenFuellholz, -1},
                                {kBalkenFirstpfette, kBalkenFusspfette, kBalkenMittelpfette},
                                {kBalkenFrei, -1, -1}};
    for (const auto& arten : folge) {
        for (int32_t i = 0; i < d->balkenAnzahl && !*err; ++i) {
            const DACH_Balken& b = d->balken[i];
            if (b.typ != arten[0] && b.typ != arten[1] && b.typ != arten[2]) continue;
            switch (b.typ) {
            case kBalkenSparren: SparrenPolyElement(b, l, err); break;
            case kBalkenGratsparren:
            case kBalkenKehlsparren:
            case kBalkenVerfallgrat: GratsparrenPolyElemente(b, l, err); break;
            case kBalkenKehlbohle: KehlbohlePolyElement(b, l, err); break;
            case kBalkenKehlbalken: KehlbalkenPolyElement(b, l, err); break;
            case kBalkenWechsel:
            case kBalkenFuellholz: WechselPolyElement(b, l, err); break;
            case kBalkenFrei:
                if (b.art != 9877) FreibalkenInPolyElemente(b, l, err);
                break;
            default: PfettePolyElementErzeugen(b, l, err); break;
            }
        }
        if (*err) return;
    }
}
