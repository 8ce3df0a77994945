// Purlins: ridge purlins under the ridges, foot purlins along the eaves, middle purlins in up to
// two rows joined at the corners, a foot purlin along a given edge; their head types at the
// verges, the cutting back of ends at the gables, and their solids.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DachIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace hlzpfett {
using holz::kEps;
using holz::Runden;

bool Qualifiziert(const DACH_Flaeche& f) { return f.art == 1 && f.unterart != 2; }

// A piece of a line clipped at a polygon: start, length, direction in degrees.
struct Stueck {
    double x = 0, y = 0, laenge = 0, richtung = 0;
    void Ende(double* e) const {
        e[0] = x + laenge * std::cos(dachgeo::Bogen(richtung));
        e[1] = y + laenge * std::sin(dachgeo::Bogen(richtung));
    }
};

DACH_Balken* Anhaengen(DACH_Struktur* d, int32_t typ, int32_t flaeche, double sx, double sy, double z, double laenge,
                       double richtung, double breite, double hoehe, int* err) {
    DACH_Balken* b = holz::NeuerBalken(d, err);
    if (!b) return nullptr;
    b->typ = typ;
    b->flaeche = flaeche;
    b->anfang[0] = static_cast<float>(sx), b->anfang[1] = static_cast<float>(sy), b->anfang[2] = static_cast<float>(z);
    b->laenge = static_cast<float>(laenge);
    b->richtung = static_cast<float>(richtung);
    const double r = dachgeo::Bogen(Runden(b->richtung));
    b->ende[0] = static_cast<float>(sx + laenge * std::cos(r));
    b->ende[1] = static_cast<float>(sy + laenge * std::sin(r));
    b->ende[2] = static_cast<float>(z);
    b->breite = static_cast<float>(breite);
    b->hoehe = static_cast<float>(hoehe);
    ++d->balkenAnzahl;
    return b;
}

bool RichtungPasst(double a, double b, double tol) {
    return std::fabs(a - b) <= tol || std::fabs(a - (b + 180)) <= tol || std::fabs(a - (b - 180)) <= tol;
}

// Where segment A's or B's ends project within the other.
bool StreckenUeberlappen(const double* a0, const double* a1, const double* b0, const double* b1, double tol) {
    auto innen = [tol](const double* p, const double* s0, const double* s1) {
        const double dx = s1[0] - s0[0], dy = s1[1] - s0[1], ll = dx * dx + dy * dy;
        if (ll < 1e-18) return false;
        const double t = ((p[0] - s0[0]) * dx + (p[1] - s0[1]) * dy) / ll;
        return t >= -tol && t <= 1 + tol;
    };
    return innen(a0, b0, b1) || innen(a1, b0, b1) || innen(b0, a0, a1) || innen(b1, a0, a1);
}

void Lotfusspunkt(const double* p, const double* a, const double* b, double* f) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], ll = dx * dx + dy * dy;
    const double t = ll < 1e-18 ? 0 : ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / ll;
    f[0] = a[0] + t * dx, f[1] = a[1] + t * dy;
}

// The crossings of the segment's line with the polygon nearest to its start and to its end.
bool KonturSchnittpunkteSuchen(const double* s, const double* e, const holz::Polygon& p, int* k1, int* k2, double* x1,
                               double* x2) {
    struct Treffer {
        int kante;
        double x, y;
    };
    std::vector<Treffer> t;
    const int n = p.Anzahl();
    for (int j = n - 1; j >= 0; --j) {
        const GEOM2_Punkt &a = p[j], &b = p[(j + 1) % n];
        double x, y;
        if (!SchnittpunktZweierGeraden(s[0], s[1], e[0], e[1], a.x, a.y, b.x, b.y, &x, &y, kEps)) continue;
        if (IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, kEps) && IstPunktAufStrecke(x, y, s[0], s[1], e[0], e[1], kEps))
            t.push_back({j, x, y});
    }
    int erster = -1, zweiter = -1;
    for (size_t i = 0; i < t.size(); ++i)
        if (erster < 0 || std::hypot(t[i].x - s[0], t[i].y - s[1]) <
                              std::hypot(t[erster].x - s[0], t[erster].y - s[1]) - kEps)
            erster = static_cast<int>(i);
    if (erster < 0) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kante == t[erster].kante || std::hypot(t[i].x - t[erster].x, t[i].y - t[erster].y) <= 0.1) continue;
        if (zweiter < 0 || std::hypot(t[i].x - e[0], t[i].y - e[1]) <
                               std::hypot(t[zweiter].x - e[0], t[zweiter].y - e[1]) - kEps)
            zweiter = static_cast<int>(i);
    }
    if (zweiter < 0) return false;
    *k1 = t[erster].kante, *k2 = t[zweiter].kante;
    x1[0] = t[erster].x, x1[1] = t[erster].y, x2[0] = t[zweiter].x, x2[1] = t[zweiter].y;
    return true;
}

bool AufLochrand(const double* p, const std::vector<GEOM2_Polygon*>& polys, double tol) {
    for (size_t i = 1; i < polys.size(); ++i)
        if (GEOM2_PunktAufRand(p[0], p[1], polys[i], tol)) return true;
    return false;
}

// Extends a foot purlin piece to the corners of the inset contour where its neighbouring eaves
// do not stop it.
void FusspfettenEndenVerlaengern(int i, const std::vector<GEOM2_Polygon*>& polys, const holz::Polygon& B,
                                 Stueck* st, double tol) {
    const int n = B.Anzahl();
    const int next = (i + 1) % n, prev = (i + n - 1) % n;
    double s[2] = {st->x, st->y}, e[2];
    st->Ende(e);
    int k1 = 0, k2 = 0;
    double x1[2], x2[2];
    if (!KonturSchnittpunkteSuchen(s, e, B, &k1, &k2, x1, x2)) return;
    const double bi[2] = {B[i].x, B[i].y}, bn[2] = {B[next].x, B[next].y};
    double f[2];
    if (k1 != prev && !AufLochrand(s, polys, tol) && GEOM2_PunktInnerhalb(bi[0], bi[1], polys[0], kEps)) {
        Lotfusspunkt(bi, s, e, f);
        st->x = f[0], st->y = f[1];
        st->laenge = std::hypot(e[0] - f[0], e[1] - f[1]);
        if (st->laenge < 1) return;
    }
    if (k2 != next && !AufLochrand(e, polys, tol) && GEOM2_PunktInnerhalb(bn[0], bn[1], polys[0], kEps)) {
        Lotfusspunkt(bn, s, e, f);
        st->laenge = std::hypot(f[0] - st->x, f[1] - st->y);
    }
}

// Foot purlin values of a contour side: its own when its first plane carries a width.
void FusspfettenWerte(DACH_Struktur* d, int seite, double* w, double* h, double* v, double* a) {
    *w = d->gen.fusspfettenbreite, *h = d->gen.fusspfettendicke, *v = d->gen.wert112, *a = d->gen.wert104;
    if (seite < 0 || seite >= d->konturAnzahl) return;
    const DACH_Konturseite& k = d->kontur[seite];
    if (k.knickAnzahl < 1 || !k.knicke || k.knicke[0].wert88 <= 1e-6) return;
    *h = k.knicke[0].wert80, *w = k.knicke[0].wert88, *v = k.knicke[0].wert96, *a = k.knicke[0].wert104;
}

void EntlangKante(int i, const holz::Polygon& B, DACH_Struktur* d, int* err) {
    double w, h, v, a;
    FusspfettenWerte(d, i, &w, &h, &v, &a);
    const int n = B.Anzahl();
    double p[4];
    if (!StreckeParallelVerschieben(B[i].x, B[i].y, B[(i + 1) % n].x, B[(i + 1) % n].y, 5 - (w / 2 + a), kEps, &p[0],
                                    &p[1], &p[2], &p[3]))
        return;
    double dir = dachgeo::Grad(std::atan2(p[3] - p[1], p[2] - p[0]));
    if (dir < -kEps) dir += 360;
    if (std::fabs(dir) < kEps) dir = 0;
    const double nx = std::cos(dachgeo::Bogen(dir + 90)), ny = std::sin(dachgeo::Bogen(dir + 90));
    if (h < 0.01) return;
    const double M[2] = {(p[0] + p[2]) / 2, (p[1] + p[3]) / 2};
    const DachHaut* haut = d->aussen;
    for (int32_t f = 0; f < haut->flaechenAnzahl; ++f) {
        double fr = 0;
        if (!Qualifiziert(haut->flaechen[f]) || !holz::FlaechenRichtung(f, d, &fr) || !RichtungPasst(dir, fr, 0.001))
            continue;
        holz::Polygon umriss;
        if (!holz::FlaechenUmriss(f, d, &umriss, err)) return;
        if (!GEOM2_PunktInnerhalbOderAufRand(M[0] + nx, M[1] + ny, &umriss.p, kEps)) continue;
        std::vector<holz::Polygon> loecher;
        if (d->gauben && d->gauben->anzahl > 0 && !holz::FlaechenOeffnungenHolen(f, d, &loecher, err)) {
            DachMeldung("Fehler!", "hlzpfett", 400);
            return;
        }
        std::vector<GEOM2_Polygon*> polys = {&umriss.p};
        for (holz::Polygon& l : loecher) polys.push_back(&l.p);
        int kap = std::max(haut->flaechen[f].kantenAnzahl, 1), anzahl = 0;
        GEOM2_Achse* achsen = static_cast<GEOM2_Achse*>(std::malloc(sizeof(GEOM2_Achse) * static_cast<size_t>(kap)));
        if (!achsen) {
            DachMeldung("Fehler in 'FussPfetteEntlangEinerKantePlazieren': kein Speicher!", "hlzpfett", 420);
            *err = 1;
            return;
        }
        GEOM2_SetzeAchsenImPolygonMitOeffnungen(M[0], M[1], dir, static_cast<int>(polys.size()), polys.data(), w, kap,
                                                &anzahl, &achsen);
        const double pp = holz::FlaechenNeigung(f, d);
        for (int k = 0; k < anzahl && !*err; ++k) {
            Stueck st{achsen[k].x, achsen[k].y, achsen[k].length, achsen[k].direction};
            double e[2];
            st.Ende(e);
            const double mitte[2] = {(st.x + e[0]) / 2, (st.y + e[1]) / 2};
            bool inLoch = false;
            for (size_t l = 1; l < polys.size(); ++l)
                inLoch = inLoch || GEOM2_PunktInnerhalbOderAufRand(mitte[0], mitte[1], polys[l], kEps);
            if (inLoch) continue;
            const double s0[2] = {st.x, st.y}, q0[2] = {p[0], p[1]}, q1[2] = {p[2], p[3]};
            if (anzahl > 1 && !StreckenUeberlappen(q0, q1, s0, e, 0.001)) continue;
            FusspfettenEndenVerlaengern(i, polys, B, &st, 0.001);
            double zf = 0;
            if (!holz::FlaechenHoehe(f, d, M[0], M[1], &zf)) continue;
            const double cp = std::cos(dachgeo::Bogen(pp)), tp = std::tan(dachgeo::Bogen(pp));
            const double z = zf - v / cp - h - tp * w / 2;
            Anhaengen(d, kBalkenFusspfette, f, st.x, st.y, z, st.laenge, st.richtung, w, h, err);
        }
        std::free(achsen);
        if (*err) return;
    }
}

// Clips the line through the point at the polygon into pieces; none when it grazes a corner.
std::vector<Stueck> PfettenlinieZerlegen(double x, double y, double a, const holz::Polygon& p, int kapazitaet) {
    std::vector<Stueck> r;
    const int n = p.Anzahl();
    if (n < 3) return r;
    const double ux = std::cos(dachgeo::Bogen(a)), uy = std::sin(dachgeo::Bogen(a));
    std::vector<std::array<double, 3>> pkt;  // x, y, position along the line
    for (int j = n - 1; j >= 0 && static_cast<int>(pkt.size()) < kapazitaet; --j) {
        const GEOM2_Punkt &e0 = p[j], &e1 = p[(j + 1) % n];
        double sx, sy;
        if (!SchnittpunktZweierGeraden(x, y, x + 100 * ux, y + 100 * uy, e0.x, e0.y, e1.x, e1.y, &sx, &sy, 0.001)) continue;
        if (!IstPunktAufStrecke(sx, sy, e0.x, e0.y, e1.x, e1.y, 0.001)) continue;
        pkt.push_back({sx, sy, (sx - x) * ux + (sy - y) * uy});
    }
    std::stable_sort(pkt.begin(), pkt.end(), [](const auto& u, const auto& v) { return u[2] < v[2] - kEps; });
    for (size_t i = 1; i < pkt.size(); ++i)
        if (std::fabs(pkt[i][2] - pkt[i - 1][2]) < 0.001) return r;
    for (size_t i = 0; i + 1 < pkt.size(); i += 2) {
        double s[2] = {pkt[i][0], pkt[i][1]}, e[2] = {pkt[i + 1][0], pkt[i + 1][1]};
        double dir = dachgeo::Grad(std::atan2(e[1] - s[1], e[0] - s[0]));
        if (dir < -kEps) dir += 360;
        GEOM2_AchsenrichtungAngleichen(&dir, a, s, e);
        r.push_back({s[0], s[1], std::hypot(e[0] - s[0], e[1] - s[1]), dir});
    }
    return r;
}

void MittelpfetteInFlaeche(int32_t f, double H, DACH_Struktur* d, int* err) {
    const DachHaut* haut = d->aussen;
    const DACH_Flaeche& fl = haut->flaechen[f];
    const double p = holz::FlaechenNeigung(f, d);
    if (!Qualifiziert(fl) || p > 499) return;
    const double cp = std::cos(dachgeo::Bogen(p)), tp = std::tan(dachgeo::Bogen(p));
    const double hs = d->gen.wert112 / cp + H + d->gen.pfettendicke + tp * d->gen.pfettenbreite / 2;
    double zmin = 1e30, zmax = -1e30;
    bool knick = false;
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
        const double z = haut->punkte[haut->kanten[k].start].z;
        zmin = std::min(zmin, z), zmax = std::max(zmax, z);
        knick = knick || haut->kanten[k].art == 3 || haut->kanten[k].art == -3;
    }
    if (!(zmin - kEps <= hs && hs <= zmax - (knick ? 0 : 30) - kEps)) return;
    double dir = 0;
    holz::FlaechenRichtung(f, d, &dir);
    double X[3];
    bool gefunden = false;
    const double q[3] = {0, 0, hs}, nz[3] = {0, 0, 1};
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl && !gefunden; ++k) {
        const DACH_Punkt &a = haut->punkte[haut->kanten[k].start], &b = haut->punkte[haut->kanten[k].ende];
        const double pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
        if (!geo_line_plane_intersection(pa, pb, q, nz, X)) continue;
        gefunden = geo_projects_into_segment_3d(X, pa, pb, kEps) != 0;
    }
    if (!gefunden) return;
    holz::Polygon umriss;
    if (!holz::FlaechenUmriss(f, d, &umriss, err)) {
        DachMeldung("Fehler!", "hlzpfett", 600);
        return;
    }
    for (const Stueck& st : PfettenlinieZerlegen(X[0], X[1], dir, umriss, fl.kantenAnzahl)) {
        if (st.laenge < d->gen.wert336 - kEps) continue;
        double e[2];
        st.Ende(e);
        const double s0[2] = {st.x, st.y};
        bool fallen = false;
        for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
            const DACH_Balken& fp = d->balken[i];
            if (fp.typ != kBalkenFusspfette || fp.flaeche != f) continue;
            const double r = dachgeo::Bogen(Runden(fp.richtung)), l = Runden(fp.laenge) / 2;
            const double c[2] = {Runden(fp.anfang[0]) + l * std::cos(r), Runden(fp.anfang[1]) + l * std::sin(r)};
            double fx, fy, dist;
            int innen = 0;
            LotpunktAufStrecke(c[0], c[1], s0[0], s0[1], e[0], e[1], kEps, &fx, &fy, &dist, &innen);
            if (!innen) continue;
            fallen = H - Runden(fp.anfang[2]) < 20;
            break;
        }
        if (fallen) continue;
        Anhaengen(d, kBalkenMittelpfette, f, st.x, st.y, H, st.laenge, st.richtung, d->gen.pfettenbreite,
                  d->gen.pfettendicke, err);
        if (*err) return;
    }
}

// Joins the ends of the middle purlins of one row that nearly meet at a corner.
void EckenVerbinden(double H, DACH_Struktur* d) {
    std::vector<int32_t> reihe;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i)
        if (d->balken[i].typ == kBalkenMittelpfette && std::fabs(Runden(d->balken[i].anfang[2]) - H) <= 0.001)
            reihe.push_back(i);
    const double grenze = 0.49 * d->gen.wert336;
    for (size_t ii = 0; ii < reihe.size(); ++ii) {
        for (size_t jj = ii + 1; jj < reihe.size(); ++jj) {
            DACH_Balken &a = d->balken[reihe[ii]], &b = d->balken[reihe[jj]];
            for (float* ea : {a.anfang, a.ende}) {
                for (float* eb : {b.anfang, b.ende}) {
                    const double dd = std::hypot(Runden(ea[0]) - Runden(eb[0]), Runden(ea[1]) - Runden(eb[1]));
                    if (!(dd > 0.01 && dd < grenze)) continue;
                    double x, y;
                    if (!SchnittpunktZweierGeraden(Runden(a.anfang[0]), Runden(a.anfang[1]), Runden(a.ende[0]),
                                                   Runden(a.ende[1]), Runden(b.anfang[0]), Runden(b.anfang[1]),
                                                   Runden(b.ende[0]), Runden(b.ende[1]), &x, &y, 0.01))
                        continue;
                    ea[0] = eb[0] = static_cast<float>(x);
                    ea[1] = eb[1] = static_cast<float>(y);
                    a.schnitt[ea == a.anfang ? 1 : 2] = 0;
                    b.schnitt[eb == b.anfang ? 1 : 2] = 0;
                    for (DACH_Balken* m : {&a, &b})
                        m->laenge = static_cast<float>(std::hypot(Runden(m->ende[0]) - Runden(m->anfang[0]),
                                                                  Runden(m->ende[1]) - Runden(m->anfang[1])));
                }
            }
        }
    }
}
}  // namespace hlzpfett

void FirstpfettenAutomatischVerlegen(DACH_Struktur* d, int* err) {
    using namespace hlzpfett;
    if (d->gen.mitFirstpfetten != 1 || !d->aussen) return;
    const DachHaut* h = d->aussen;
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art != kKanteFirst) continue;
        if (e.flaeche < 0 || e.flaeche >= h->flaechenAnzahl) return;
        if (!Qualifiziert(h->flaechen[e.flaeche])) continue;
        const double s1 = holz::FlaechenNeigung(e.flaeche, d);
        if (s1 > 499 || e.nachbar < 0) return;
        const double s2 = holz::FlaechenNeigung(e.nachbar, d);
        if (s2 > 499) return;
        const DACH_Punkt &p0 = h->punkte[e.start], &p1 = h->punkte[e.ende];
        const double a0[3] = {p0.x, p0.y, p0.z}, a1[3] = {p1.x, p1.y, p1.z};
        const double L = geo_distance_3d(a0, a1);
        // A short ridge ends the step: neither it nor a later ridge gets a purlin.
        if (L < 20) return;
        const double a = dachgeo::Bogen(std::max(s1, s2));
        const double z = p0.z - (d->gen.sparrendicke - 3) / std::cos(a) - d->gen.firstdicke -
                         std::tan(a) * d->gen.firstbreite / 2;
        Anhaengen(d, kBalkenFirstpfette, e.flaeche, p0.x, p0.y, z, L,
                  dachgeo::Grad(std::atan2(p1.y - p0.y, p1.x - p0.x)), d->gen.firstbreite, d->gen.firstdicke, err);
        if (*err) return;
    }
}

void FusspfettenAutomatischVerlegen(DACH_Struktur* d, int* err) {
    if (d->gen.mitFusspfetten != 1 || !d->aussen) return;
    holz::Polygon kontur, B(d->konturAnzahl);
    if (!holz::DachKonturPolygon(d, &kontur) || B.Anzahl() != d->konturAnzahl) {
        DachMeldung("Fehler!", "hlzpfett", 300);
        *err = 1;
        return;
    }
    int fehler = 0;
    GEOM2_PolygonParallelVerschieben(&kontur.p, &B.p, -5, &fehler);
    if (fehler || B.Anzahl() < 3) {
        *err = 1;
        return;
    }
    for (int i = 0; i < B.Anzahl() && !*err; ++i) hlzpfett::EntlangKante(i, B, d, err);
}

void MittelpfettenAutomatischVerlegen(DACH_Struktur* d, int* err) {
    if (d->gen.mitMittelpfetten != 1 || !d->aussen) return;
    for (double H : {d->gen.mittelpfetten1, d->gen.mittelpfetten2}) {
        if (H <= 0.001) continue;
        for (int32_t f = 0; f < d->aussen->flaechenAnzahl && !*err; ++f) hlzpfett::MittelpfetteInFlaeche(f, H, d, err);
        if (*err) return;
        hlzpfett::EckenVerbinden(H, d);
    }
}

int FussPfetteAnBezugskantePlazieren(DACH_Balken* bezug, DACH_Struktur* d, int* err) {
    using namespace hlzpfett;
    *err = 0;
    const double S[2] = {Runden(bezug->anfang[0]), Runden(bezug->anfang[1])};
    const double E[2] = {Runden(bezug->ende[0]), Runden(bezug->ende[1])};
    const double w = Runden(bezug->breite), h = Runden(bezug->hoehe);
    const double off = Runden(w / 2 + bezug->schnitt[0]);
    const double L = std::hypot(E[0] - S[0], E[1] - S[1]);
    if (L < w + off) {
        DachMeldung("Fusspfette kann nicht plaziert werden, Bezugskante ist zu kurz !", "hlzpfett", 900);
        return 0;
    }
    double dir = dachgeo::Grad(std::atan2(E[1] - S[1], E[0] - S[0]));
    if (dir < -kEps) dir += 360;
    if (std::fabs(dir) < kEps) dir = 0;
    const double nx = std::cos(dachgeo::Bogen(dir + 90)), ny = std::sin(dachgeo::Bogen(dir + 90));
    const double S2[2] = {S[0] + off * nx, S[1] + off * ny}, E2[2] = {E[0] + off * nx, E[1] + off * ny};
    const DachHaut* haut = d->aussen;
    for (int32_t f = 0; haut && f < haut->flaechenAnzahl; ++f) {
        double fr = 0;
        if (!Qualifiziert(haut->flaechen[f]) || !holz::FlaechenRichtung(f, d, &fr) || !RichtungPasst(fr, dir, 0.1))
            continue;
        holz::Polygon umriss;
        int e = 0;
        if (!holz::FlaechenUmriss(f, d, &umriss, &e)) continue;
        const double mitte[2] = {(S2[0] + E2[0]) / 2, (S2[1] + E2[1]) / 2};
        bool beruehrt = GEOM2_PunktInnerhalbOderAufRand(S2[0], S2[1], &umriss.p, kEps) ||
                        GEOM2_PunktInnerhalbOderAufRand(E2[0], E2[1], &umriss.p, kEps) ||
                        GEOM2_PunktInnerhalbOderAufRand(mitte[0], mitte[1], &umriss.p, kEps);
        for (int j = 0; j < umriss.Anzahl() && !beruehrt; ++j) {
            const GEOM2_Punkt &a = umriss[j], &b = umriss[(j + 1) % umriss.Anzahl()];
            double x, y;
            beruehrt = SchnittpunktZweierGeraden(S2[0], S2[1], E2[0], E2[1], a.x, a.y, b.x, b.y, &x, &y, kEps) &&
                       IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, kEps) &&
                       IstPunktAufStrecke(x, y, S2[0], S2[1], E2[0], E2[1], kEps);
        }
        if (!beruehrt) continue;
        double zf = 0;
        if (!holz::FlaechenHoehe(f, d, S2[0], S2[1], &zf)) return 0;
        const double p = dachgeo::Bogen(holz::FlaechenNeigung(f, d));
        const double z = zf - bezug->schnitt[6] / std::cos(p) - h - std::tan(p) * w / 2;
        DACH_Balken* b = Anhaengen(d, kBalkenFusspfette, f, S2[0], S2[1], z, L, fr, w, h, err);
        if (b) b->ende[0] = static_cast<float>(E2[0]), b->ende[1] = static_cast<float>(E2[1]);
        return b ? 1 : 0;
    }
    return 0;
}

namespace hlzpfett {
void KopfTyp(DACH_Balken* b, const holz::Polygon& kontur, DACH_Struktur* d) {
    if (d->gen.pfettenkoepfeSichtbar != 1 || b->flaeche < 0 || b->flaeche >= d->aussen->flaechenAnzahl) return;
    const DachHaut* h = d->aussen;
    const DACH_Flaeche& f = h->flaechen[b->flaeche];
    const double S[2] = {Runden(b->anfang[0]), Runden(b->anfang[1])}, E[2] = {Runden(b->ende[0]), Runden(b->ende[1])};
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (e.art != 4 && e.art != -4) continue;
        const DACH_Punkt &A = h->punkte[e.start], &B = h->punkte[e.ende];
        auto amOrtgang = [&](const double* p) {
            return std::fabs(AbstandPunktGerade(A.x, A.y, B.x, B.y, p[0], p[1])) < 0.1 &&
                   IstPunktAufStrecke(p[0], p[1], A.x, A.y, B.x, B.y, 30) &&
                   !GEOM2_PunktEchtInnerhalb(p[0], p[1], &kontur.p, 0.1);
        };
        if (amOrtgang(S)) b->schnitt[1] = static_cast<float>(d->gen.pfettenkopftyp);
        if (amOrtgang(E)) b->schnitt[2] = static_cast<float>(d->gen.pfettenkopftyp);
    }
}

bool IstPfette(int32_t typ) {
    return typ == kBalkenFirstpfette || typ == kBalkenFusspfette || typ == kBalkenMittelpfette;
}

// Distance from p along the purlin's line (either way) to the nearest crossing with the contour.
double KreuzungsAbstand(const double* p, double g, const holz::Polygon& kontur) {
    const double ux = std::cos(dachgeo::Bogen(g)), uy = std::sin(dachgeo::Bogen(g));
    double best = 1e30;
    const int n = kontur.Anzahl();
    for (int j = 0; j < n; ++j) {
        const GEOM2_Punkt &a = kontur[j], &b = kontur[(j + 1) % n];
        double x, y;
        if (!SchnittpunktZweierGeraden(p[0], p[1], p[0] + 100 * ux, p[1] + 100 * uy, a.x, a.y, b.x, b.y, &x, &y, kEps))
            continue;
        if (IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, kEps)) best = std::min(best, std::hypot(x - p[0], y - p[1]));
    }
    return best;
}
}  // namespace hlzpfett

void DachPfettenKopfTypenSetzen(int32_t erster, DACH_Struktur* d, int* err) {
    if (d->gen.pfettenkoepfeSichtbar != 1 || !d->aussen) return;
    holz::Polygon kontur;
    if (!holz::DachKonturPolygon(d, &kontur)) {
        DachMeldung("Fehler!", "hlzpfett", 1000);
        *err = 1;
        return;
    }
    for (int32_t i = std::max(erster, 0); i < d->balkenAnzahl; ++i)
        if (hlzpfett::IstPfette(d->balken[i].typ)) hlzpfett::KopfTyp(&d->balken[i], kontur, d);
}

int PfettenkopfAbschneiden(double U, const holz::Polygon& kontur, DACH_Balken* b) {
    using holz::Runden;
    const double g = Runden(b->richtung), gr = dachgeo::Bogen(g);
    int r = 0;
    const double S[2] = {Runden(b->anfang[0]), Runden(b->anfang[1])};
    if (!GEOM2_PunktEchtInnerhalb(S[0], S[1], &kontur.p, holz::kEps)) {
        const double dd = hlzpfett::KreuzungsAbstand(S, g, kontur);
        if (dd < U + 0.04) {
            b->anfang[0] += static_cast<float>((dd + 10) * std::cos(gr));
            b->anfang[1] += static_cast<float>((dd + 10) * std::sin(gr));
            b->laenge = static_cast<float>(std::hypot(Runden(b->ende[0] - b->anfang[0]), Runden(b->ende[1] - b->anfang[1])));
        } else {
            r = 1;
        }
    }
    const double E[2] = {Runden(b->ende[0]), Runden(b->ende[1])};
    if (!GEOM2_PunktInnerhalb(E[0], E[1], &kontur.p, holz::kEps)) {
        const double dd = hlzpfett::KreuzungsAbstand(E, g, kontur);
        if (dd < U + 0.04) {
            b->ende[0] -= static_cast<float>((dd + 10) * std::cos(gr));
            b->ende[1] -= static_cast<float>((dd + 10) * std::sin(gr));
            b->laenge = static_cast<float>(std::hypot(Runden(b->ende[0] - b->anfang[0]), Runden(b->ende[1] - b->anfang[1])));
        } else {
            r += 10;
        }
    }
    return r;
}

void PfettenkoepfeAnDenGiebeseitenAbschneiden(DACH_Struktur* d, int* err) {
    holz::Polygon kontur;
    if (!holz::DachKonturPolygon(d, &kontur)) {
        DachMeldung("Fehler!", "hlzpfett", 1100);
        *err = 1;
        return;
    }
    const bool koepfe = d->gen.pfettenkoepfeSichtbar == 1;
    // A purlin head must reach past the first rafter at the verge; without heads the covering
    // bridges the overhang.
    const double U = koepfe ? d->gen.abstandOrtgang + d->gen.sparrenbreite + 2 : d->gen.pfettenueberstand;
    d->pfettenkoepfeUeberstehend = 0;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
        if (!hlzpfett::IstPfette(d->balken[i].typ)) continue;
        if (PfettenkopfAbschneiden(U, kontur, &d->balken[i]) != 0 && !koepfe) d->pfettenkoepfeUeberstehend = 1;
    }
}

std::vector<std::array<double, 2>> PfettenkopfProfil(double h) {
    const double b = h / 10, c = 3 * h / 10;
    std::vector<std::array<double, 2>> p = {{0, h}, {0, 0.8 * h}, {b, 0.8 * h}};
    for (double t : {195, 210, 225, 240, 255})
        p.push_back({c + b + c * std::cos(dachgeo::Bogen(t)), 0.8 * h + c * std::sin(dachgeo::Bogen(t))});
    p.push_back({4 * b, h - 5 * b});
    p.push_back({4 * b, h - 6 * b});
    for (double t : {75, 60, 45, 30, 15})
        p.push_back({c + b + c * std::cos(dachgeo::Bogen(t)), b + c * std::sin(dachgeo::Bogen(t))});
    p.push_back({7 * b, b});
    p.push_back({7 * b, 0});
    return p;
}

void PfettePolyElementErzeugen(const DACH_Balken& b, DachPolyListen* l, int* err) {
    using holz::Runden;
    const double h = Runden(b.hoehe), L = Runden(b.laenge), t = Runden(b.breite) / 2;
    std::vector<std::array<double, 2>> profil;
    const int kopfA = static_cast<int>(b.schnitt[1]), kopfE = static_cast<int>(b.schnitt[2]);
    if (kopfA == 1)
        profil = {{0, h}, {0, h / 3}, {h / 3, 0}};
    else if (kopfA == 2)
        profil = PfettenkopfProfil(h);
    else
        profil = {{0, h}, {0, 0}};
    if (kopfE == 1) {
        profil.insert(profil.end(), {{L - h / 3, 0}, {L, h / 3}, {L, h}});
    } else if (kopfE == 2) {
        const std::vector<std::array<double, 2>> k = PfettenkopfProfil(h);
        for (auto it = k.rbegin(); it != k.rend(); ++it) profil.push_back({L - (*it)[0], (*it)[1]});
    } else {
        profil.insert(profil.end(), {{L, 0}, {L, h}});
    }
    std::vector<std::array<double, 3>> a, z;
    for (const auto& p : profil) {
        a.push_back({p[0], p[1], t});
        z.push_back({p[0], p[1], -t});
    }
    const float anfang[3] = {static_cast<float>(Runden(b.anfang[0])), static_cast<float>(Runden(b.anfang[1])),
                             static_cast<float>(Runden(b.anfang[2]))};
    double m[12];
    holz::BalkenRahmen(Runden(b.richtung), 0, 0, anfang, m);
    if (!holz::ElementAnhaengen(kBalkenFirstpfette, a, z, m, l)) {
        DachMeldung("Fehler!", "hlzpfett", 1300);
        *err = 1;
    }
}
