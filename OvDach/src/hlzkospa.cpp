// Rafters: the common and jack rafters of every roof face, laid at a regular spacing up the slope,
// trimmed to the face outline and the gable walls, lined up with the face across the ridge, and
// their solids with side cuts, foot cut, seat and head cut.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DachIntern.h"
#include "GaubeIntern.h"
#include "HolzIntern.h"
#include "geo.h"

namespace hlzkospa {
using holz::kEps;

// The face's plan frame: x along the eaves from the eaves point, y uphill.
struct Rahmen {
    double ex = 0, ey = 0, c = 1, s = 0;
    Rahmen(double x, double y, double richtung)
        : ex(x), ey(y), c(std::cos(dachgeo::Bogen(richtung))), s(std::sin(dachgeo::Bogen(richtung))) {}
    void Lokal(double x, double y, double* lx, double* ly) const {
        const double dx = x - ex, dy = y - ey;
        *lx = dx * c + dy * s;
        *ly = -dx * s + dy * c;
    }
    void Welt(double lx, double ly, double* x, double* y) const {
        *x = ex + lx * c - ly * s;
        *y = ey + lx * s + ly * c;
    }
};

const DACH_Kante& Kante(DACH_Struktur* d, int32_t k) { return d->aussen->kanten[k]; }
const DACH_Punkt& Punkt(DACH_Struktur* d, int32_t p) { return d->aussen->punkte[p]; }
const DACH_Flaeche& Flaeche(DACH_Struktur* d, int32_t f) { return d->aussen->flaechen[f]; }
bool IstFlaeche(DACH_Struktur* d, int32_t f) { return f >= 0 && f < d->aussen->flaechenAnzahl; }

// First edge of the face whose kind is one of the given (0 ends the list); -1 when none.
int32_t ErsteKante(DACH_Struktur* d, int32_t f, std::initializer_list<int32_t> arten, bool letzte = false) {
    const DACH_Flaeche& fl = Flaeche(d, f);
    int32_t r = -1;
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
        if (std::find(arten.begin(), arten.end(), Kante(d, k).art) == arten.end()) continue;
        r = k;
        if (!letzte) return r;
    }
    return r;
}

bool PositionMerken(double x, std::vector<double>* liste, double tol) {
    for (double p : *liste)
        if (std::fabs(p - x) <= tol) return false;
    liste->push_back(x);
    return true;
}

// The nearest crossing of the line through p in direction (ux, uy) with the contour.
bool NaechsteKreuzung(double px, double py, double ux, double uy, const holz::Polygon& kontur, double* kx,
                      double* ky, double* dist) {
    bool gefunden = false;
    const int n = kontur.Anzahl();
    for (int i = 0; i < n; ++i) {
        const GEOM2_Punkt &a = kontur[i], &b = kontur[(i + 1) % n];
        double x, y;
        if (!SchnittpunktZweierGeraden(px, py, px + 100 * ux, py + 100 * uy, a.x, a.y, b.x, b.y, &x, &y, kEps))
            continue;
        if (!IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, kEps)) continue;
        const double dd = std::hypot(x - px, y - py);
        if (!gefunden || dd < *dist) *kx = x, *ky = y, *dist = dd, gefunden = true;
    }
    return gefunden;
}

// Looks for the gable wall beyond a verge edge within the search distance: when found, the
// corner moves 30 beyond the wall line and the wall distance is returned, else 0.
double OrtgangGiebelwandSuchen(int32_t kante, const holz::Polygon& kontur, double suchweite, double richtung,
                               DACH_Struktur* d, double* ecke) {
    const double dd = suchweite + 0.01;
    const double ux = std::cos(dachgeo::Bogen(richtung)), uy = std::sin(dachgeo::Bogen(richtung));
    const DACH_Kante& e = Kante(d, kante);
    for (int32_t p : {e.start, e.ende}) {
        const DACH_Punkt& q = Punkt(d, p);
        if (GEOM2_PunktEchtInnerhalb(q.x, q.y, &kontur.p, 0.01)) continue;
        double kx = 0, ky = 0, dist = 1e30, kx2 = 0, ky2 = 0, dist2 = 1e30;
        const bool vor = NaechsteKreuzung(q.x, q.y, ux, uy, kontur, &kx, &ky, &dist);
        const bool rueck = NaechsteKreuzung(q.x, q.y, -ux, -uy, kontur, &kx2, &ky2, &dist2);
        if (rueck && (!vor || dist2 < dist - 0.01)) kx = kx2, ky = ky2, dist = dist2;
        if (!vor && !rueck) continue;
        if (dd > dist && std::fabs(dist) > 0.01) {
            ecke[0] += (kx - q.x) / dist * (dist + 30);
            ecke[1] += (ky - q.y) / dist * (dist + 30);
            return dist;
        }
    }
    return 0;
}

// Takes over the rafter grid of the reference face: the first rafter's position and the spacing
// to the next rafter beside it, in this face's frame.
bool SparrenrasterUebernehmen(int32_t flaeche, int32_t bezug, const Rahmen& r, DACH_Struktur* d, double* start,
                              double* abstand) {
    double e = 0, e2 = 0;
    if (!holz::FlaechenRichtung(flaeche, d, &e) || !holz::FlaechenRichtung(bezug, d, &e2)) return false;
    const std::vector<int32_t> sp = holz::SparrenDerFlaeche(d, bezug);
    if (sp.empty()) return false;
    const DACH_Balken& g = d->balken[sp[0]];
    const DACH_Balken* g2 = nullptr;
    for (size_t i = 1; i < sp.size() && !g2; ++i) {
        const DACH_Balken& b = d->balken[sp[i]];
        if (std::fabs(AbstandPunktGerade(b.anfang[0], b.anfang[1], b.ende[0], b.ende[1], g.anfang[0], g.anfang[1])) >=
            0.001)
            g2 = &b;
    }
    if (!g2) return false;
    double u = 0;
    if (std::fabs(std::fabs(e - e2) - 180) <= 0.001)
        u = g.richtung - 90 + 180;
    else if (std::fabs(e - e2) <= 0.001)
        u = g.richtung - 90;
    else
        return false;
    if (u < 0) u += 360;
    const Rahmen ru(r.ex, r.ey, u);
    double x0, x1, y;
    ru.Lokal(g.anfang[0], g.anfang[1], &x0, &y);
    ru.Lokal(g2->anfang[0], g2->anfang[1], &x1, &y);
    *start = x0;
    *abstand = std::fabs(x1 - x0);
    return true;
}

// Foot cut of a new rafter: depth, cut angle and seat angle (Schnitt[3..5]).
void FussSchnitt(DACH_Struktur* d, double s, bool steileBibFlaeche, DACH_Balken* b) {
    const double h = d->gen.sparrendicke;
    float* c = b->schnitt;
    auto setzen = [c](double tiefe, double winkel, double sitz) {
        c[3] = static_cast<float>(tiefe), c[4] = static_cast<float>(winkel), c[5] = static_cast<float>(sitz);
    };
    const double kerbe = d->fussKervenTiefe > h - kEps ? h - 0.5 : d->fussKervenTiefe;
    if (steileBibFlaeche) {
        c[2] = 1000000;
        setzen(h - 0.1, s + 90, s);
    } else if (d->fussausbildung == 2 && d->fussausbildungSchraeg == 201) {
        const double sitz = d->fussMassA <= kEps ? s : s - dachgeo::Grad(std::atan2(d->fussMassB, d->fussMassA));
        setzen(h - d->fussMassB, s + 90, sitz);
    } else if (d->fussausbildung == 2 && d->fussausbildungKerve == 201) {
        setzen(kerbe, 90, 0);
    } else if (d->fussausbildung == 2) {
        setzen(kerbe, 180 - d->fussKervenWinkel, 0);
    } else if (s < 75) {
        setzen(h / std::cos(dachgeo::Bogen(s)) - 0.5, 90, 0);
    } else {
        setzen(h - 0.5, s + 90, 0);
    }
}

void SchlichterFuss(DACH_Balken* b, double tiefe, double winkel) {
    b->schnitt[2] = 0, b->schnitt[3] = static_cast<float>(tiefe), b->schnitt[4] = static_cast<float>(winkel);
    b->schnitt[5] = 0;
}

bool AufStrecke(const float* p, const DACH_Punkt& a, const DACH_Punkt& b, double tol) {
    return IstPunktAufStrecke(p[0], p[1], a.x, a.y, b.x, b.y, tol) != 0;
}

// The passes over the rafters just made in a face: heads at kick edges and breaks, feet at the
// eaves, at breaks, and on construction openings of solid-library roofs.
void Nachbearbeiten(int32_t flaeche, int32_t ab, double s, DACH_Struktur* d) {
    const DACH_Flaeche& fl = Flaeche(d, flaeche);
    const double cs = std::cos(dachgeo::Bogen(s));
    auto kanten = [&](auto&& tun) {
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) tun(k, Kante(d, k));
    };
    kanten([&](int32_t, const DACH_Kante& e) {
        if (e.art != kKanteGaubenAnschluss || !IstFlaeche(d, e.nachbar)) return;
        const double s2 = holz::FlaechenNeigung(e.nachbar, d);
        if (s2 < s + 10 || s2 > 499) return;
        for (int32_t i = ab; i < d->balkenAnzahl; ++i)
            if (AufStrecke(d->balken[i].ende, Punkt(d, e.start), Punkt(d, e.ende), 0.001))
                d->balken[i].schnitt[6] = static_cast<float>(s2);
    });
    std::vector<int32_t> traufen;
    kanten([&](int32_t k, const DACH_Kante& e) {
        if (e.art == 1 || e.art == -1) traufen.push_back(k);
    });
    for (int32_t i = ab; i < d->balkenAnzahl && !traufen.empty(); ++i) {
        DACH_Balken& b = d->balken[i];
        int32_t beste = traufen[0];
        double best = 1e30;
        for (int32_t k : traufen) {
            const DACH_Punkt &a = Punkt(d, Kante(d, k).start), &c = Punkt(d, Kante(d, k).ende);
            const double da = std::hypot(std::hypot(a.x - b.anfang[0], a.y - b.anfang[1]), a.z - b.anfang[2]);
            const double dc = std::hypot(std::hypot(c.x - b.anfang[0], c.y - b.anfang[1]), c.z - b.anfang[2]);
            if (std::min(da, dc) < best - kEps) best = std::min(da, dc), beste = k;
        }
        const DACH_Punkt &a = Punkt(d, Kante(d, beste).start), &c = Punkt(d, Kante(d, beste).ende);
        const double z = holz::AbstandPunktGeradeVorzeichen(a.x, a.y, c.x, c.y, b.anfang[0], b.anfang[1]);
        b.schnitt[2] = static_cast<float>(z);
        if (std::fabs(z) < 0.1 && std::fabs(cs) > kEps) {
            // The foot stands 2 back from the eaves line in plan.
            const double l = 2 / cs, f = l / b.laenge;
            for (int j = 0; j < 3; ++j) b.anfang[j] += static_cast<float>((b.ende[j] - b.anfang[j]) * f);
            b.laenge -= static_cast<float>(l);
        }
    }
    kanten([&](int32_t k, const DACH_Kante& e) {
        if (e.art != 3 && e.art != -3) return;
        const double w = WinkelhalbierendeAmDachbruch(k, d);
        if (w == 500) return;
        const DACH_Punkt &a = Punkt(d, e.start), &c = Punkt(d, e.ende);
        for (int32_t i = ab; i < d->balkenAnzahl; ++i) {
            DACH_Balken& b = d->balken[i];
            if (AufStrecke(b.anfang, a, c, 0.001))
                SchlichterFuss(&b, d->gen.sparrendicke - 0.1, w);
            else if (AufStrecke(b.ende, a, c, 0.001))
                b.schnitt[6] = static_cast<float>(w);
        }
    });
    if (d->art != kDachSolid) return;
    for (int32_t g = 0; g < d->aussen->flaechenAnzahl; ++g) {
        const DACH_Flaeche& o = Flaeche(d, g);
        if (o.art != 10 || o.vater != flaeche) continue;
        for (int32_t k = o.ersteKante; k < o.ersteKante + o.kantenAnzahl; ++k) {
            const DACH_Kante& e = Kante(d, k);
            if (e.art != 9 && e.art != 4) continue;
            for (int32_t i = ab; i < d->balkenAnzahl; ++i)
                if (AufStrecke(d->balken[i].anfang, Punkt(d, e.start), Punkt(d, e.ende), 0.001))
                    SchlichterFuss(&d->balken[i], 0.1, 90);
        }
    }
}

// Outline of the face in its frame with its edge offsets: verges pulled in by half a rafter,
// verges beyond a gable wall moved out to 30 behind it. Fills the fixed rafter positions.
void UmrissMitVersatz(int32_t flaeche, int32_t bezug, const Rahmen& r, double suchweite, double richtung,
                      const holz::Polygon& kontur, DACH_Struktur* d, holz::Polygon* umriss, std::vector<double>* fest) {
    const DACH_Flaeche& fl = Flaeche(d, flaeche);
    const int n = fl.kantenAnzahl;
    holz::Polygon roh(n);
    std::vector<double> versatz(static_cast<size_t>(n), 0.0);
    const double w = d->gen.sparrenbreite;
    bool giebel = false;
    for (int j = 0; j < n; ++j) {
        const int32_t k = fl.ersteKante + j;
        const DACH_Kante& e = Kante(d, k);
        r.Lokal(Punkt(d, e.start).x, Punkt(d, e.start).y, &roh[j].x, &roh[j].y);
        if (e.art == kKanteOrtgang) versatz[static_cast<size_t>(j)] += 0.01 - w / 2;
        if (e.art != 1 && e.art != 2 && e.art != 3 && e.art != -2 && e.art != -3) continue;
        const int32_t firstBezug = bezug >= 0 ? ErsteKante(d, bezug, {2, -2}, true) : -1;
        for (int runde = 1; runde <= 2; ++runde) {
            for (int ende = 0; ende < 2; ++ende) {
                const DACH_Punkt& p = Punkt(d, ende == 0 ? e.start : e.ende);
                const int32_t v = DachFlaechenKanteAnPunkt(flaeche, k, kKanteOrtgang, p, d->aussen);
                if (v < 0) continue;
                const DACH_Punkt& q = runde == 1 ? p : Punkt(d, ende == 0 ? Kante(d, firstBezug).start
                                                                          : Kante(d, firstBezug).ende);
                double ecke[2] = {q.x, q.y};
                const double dist =
                    OrtgangGiebelwandSuchen(runde == 1 ? v : firstBezug, kontur, suchweite, richtung, d, ecke);
                double lx, ly;
                r.Lokal(ecke[0], ecke[1], &lx, &ly);
                if (!PositionMerken(lx, fest, 0.001) || std::fabs(dist) <= 0.01) continue;
                if (!giebel) giebel = dist > 0.01;
                versatz[static_cast<size_t>(v - fl.ersteKante)] = -dist;
            }
            if (giebel || bezug < 0 || firstBezug < 0) break;
        }
    }
    int fehler = 0;
    umriss->Anlegen(n);
    GEOM2_PolygonKantenVerschieben(&roh.p, versatz.data(), &umriss->p, &fehler);
    if (fehler || umriss->Anzahl() != n) {
        umriss->Anlegen(n);
        for (int j = 0; j < n; ++j) (*umriss)[j] = roh[j];
    }
}

// Construction openings of the face as holes in its frame, enlarged at their lower edges.
void OeffnungenAlsLoecher(int32_t flaeche, const Rahmen& r, DACH_Struktur* d, std::vector<holz::Polygon>* loecher) {
    for (int32_t g = 0; g < d->aussen->flaechenAnzahl; ++g) {
        const DACH_Flaeche& o = Flaeche(d, g);
        if (g == flaeche || o.art != 10 || o.vater != flaeche || o.kantenAnzahl < 3) continue;
        holz::Polygon roh(o.kantenAnzahl);
        std::vector<double> versatz(static_cast<size_t>(o.kantenAnzahl));
        for (int j = 0; j < o.kantenAnzahl; ++j) {
            const DACH_Kante& e = Kante(d, o.ersteKante + j);
            r.Lokal(Punkt(d, e.start).x, Punkt(d, e.start).y, &roh[j].x, &roh[j].y);
            versatz[static_cast<size_t>(j)] = e.art == 1 ? 1.99 : e.art == 8 ? 1.0 : 0.0;
        }
        holz::Polygon p(o.kantenAnzahl);
        int fehler = 0;
        GEOM2_PolygonKantenVerschieben(&roh.p, versatz.data(), &p.p, &fehler);
        loecher->push_back(fehler || p.Anzahl() != o.kantenAnzahl ? std::move(roh) : std::move(p));
    }
}

// The grid start: taken over from the reference face, else from the fixed gable positions, else
// half a spacing beside the centre.
double RasterStart(const std::vector<double>& fest, double minX, double maxX, double* a, DACH_Struktur* d) {
    const double c = (minX + maxX) / 2;
    const double rand = d->gen.abstandOrtgang + d->gen.sparrenbreite / 2;
    if (fest.empty()) return c + *a / 2;
    if (fest.size() == 1) {
        const double p = fest[0];
        return std::fabs(maxX - p) - kEps > std::fabs(p - minX) ? p + rand : p - rand;
    }
    const double pmin = *std::min_element(fest.begin(), fest.end());
    const double pmax = *std::max_element(fest.begin(), fest.end());
    const double spann = pmax - pmin - 2 * rand;
    const int felder = static_cast<int>(spann / *a);
    if (felder < 4) return c;
    *a = spann / (felder + 1);
    return pmin + rand;
}

// Cuts the segments of one rafter line into rafters of the face.
bool SparrenAnhaengen(const GEOM2_Achse& seg, int32_t flaeche, const Rahmen& r, double h0, double s, double richtung,
                      bool steil, DACH_Struktur* d, int* err) {
    // Side cuts come as cut-line angles of any turn; as cut angles they lie within +-90.
    auto saeubern = [](double a) {
        const double c = std::fabs(std::cos(dachgeo::Bogen(a)));
        if (c < 0.173648 || c > 0.999999) return 0.0;
        a = std::fmod(a, 180.0);
        if (a > 90) a -= 180;
        if (a <= -90) a += 180;
        return a;
    };
    const double a0 = saeubern(seg.cutStart), a1 = saeubern(seg.cutEnd);
    const double wg = d->gen.gratsparrenbreite;
    double y0 = seg.y, laenge = seg.length;
    if (a0 != 0 && s < 80) {
        const double k = std::fabs(wg / std::cos(dachgeo::Bogen(a0))) / 2;
        y0 += k, laenge -= k;
    }
    if (a1 != 0) laenge -= std::fabs(wg / std::cos(dachgeo::Bogen(a1))) / 2;
    if (laenge < 2) return true;
    DACH_Balken* b = holz::NeuerBalken(d, err);
    if (!b) return false;
    const double ts = std::tan(dachgeo::Bogen(s)), cs = std::cos(dachgeo::Bogen(s));
    double x, y;
    r.Welt(seg.x, y0, &x, &y);
    b->typ = kBalkenSparren;
    b->flaeche = flaeche;
    b->richtung = static_cast<float>(richtung + seg.direction);
    const double rr = dachgeo::Bogen(b->richtung);
    b->anfang[0] = static_cast<float>(x), b->anfang[1] = static_cast<float>(y);
    b->anfang[2] = static_cast<float>(h0 + y0 * ts);
    b->ende[0] = static_cast<float>(x + std::cos(rr) * laenge);
    b->ende[1] = static_cast<float>(y + std::sin(rr) * laenge);
    b->ende[2] = static_cast<float>(h0 + y0 * ts + ts * laenge);
    b->laenge = static_cast<float>(laenge / cs);
    b->neigung = static_cast<float>(s);
    b->breite = static_cast<float>(d->gen.sparrenbreite);
    b->hoehe = static_cast<float>(d->gen.sparrendicke);
    b->schnitt[0] = static_cast<float>(-a0);
    b->schnitt[1] = static_cast<float>(-a1);
    b->schnitt[6] = 90;
    FussSchnitt(d, s, steil, b);
    ++d->balkenAnzahl;
    return true;
}

void InFlaeche(int32_t flaeche, const holz::Polygon& kontur, DACH_Struktur* d, int* err) {
    const DACH_Flaeche& fl = Flaeche(d, flaeche);
    if (fl.kantenAnzahl < 2) return;
    const double w = d->gen.sparrenbreite;
    const double suchweite =
        d->gen.pfettenkoepfeSichtbar == 1 ? d->gen.abstandOrtgang + w + 2 : d->gen.pfettenueberstand;
    const double s = holz::FlaechenNeigung(flaeche, d);
    if (s > 499 || std::fabs(std::cos(dachgeo::Bogen(s))) < 0.01) return;
    double richtung = 0;
    if (!holz::FlaechenRichtung(flaeche, d, &richtung)) return;
    const int32_t traufe = ErsteKante(d, flaeche, {1, -1});
    double ex = 0, ey = 0, h0 = 0;
    if (traufe >= 0) ex = Punkt(d, Kante(d, traufe).start).x, ey = Punkt(d, Kante(d, traufe).start).y;
    if (!holz::FlaechenHoehe(flaeche, d, ex, ey, &h0) || w / 2 < 0.01) return;
    const Rahmen r(ex, ey, richtung);
    const int32_t bezug = BezugsflaecheSuchen(flaeche, d);
    holz::Polygon umriss;
    std::vector<double> fest;
    UmrissMitVersatz(flaeche, bezug, r, suchweite, richtung, kontur, d, &umriss, &fest);
    std::vector<holz::Polygon> loecher;
    if (d->art == kDachSolid || (d->gauben && d->gauben->anzahl > 0)) OeffnungenAlsLoecher(flaeche, r, d, &loecher);
    double minX = 1e30, maxX = -1e30;
    for (int i = 0; i < umriss.Anzahl(); ++i) minX = std::min(minX, umriss[i].x), maxX = std::max(maxX, umriss[i].x);
    if (umriss.Anzahl() < 3) return;
    double a = d->gen.sparrenabstand;
    if (a < 1) return;
    double l = 0, a2 = a;
    if (bezug >= 0 && SparrenrasterUebernehmen(flaeche, bezug, r, d, &l, &a2) && a2 > 1)
        a = a2;
    else
        l = RasterStart(fest, minX, maxX, &a, d);
    std::vector<GEOM2_Polygon*> polys = {&umriss.p};
    for (holz::Polygon& p : loecher) polys.push_back(&p.p);
    const int kapazitaet = 2 * static_cast<int>((maxX - minX) / a) + 2;
    int anzahl = 0;
    GEOM2_Achse* achsen = static_cast<GEOM2_Achse*>(std::malloc(sizeof(GEOM2_Achse) * static_cast<size_t>(kapazitaet)));
    if (!achsen) {
        DachMeldung("Fehler in 'SparrenAutomatischVerlegenInFlaeche': kein Speicher!", "hlzkospa", 640);
        *err = 1;
        return;
    }
    const double ra = d->gen.sparrenabstand;
    const double bis = l + (static_cast<int>((maxX - l) / ra) + 2) * a + 0.1;
    int kap = kapazitaet;
    for (double x = l - (static_cast<int>((l - minX) / ra) + 2) * a; x < bis && anzahl <= 2000; x += a) {
        // The segment list grows when a line yields more segments than it has room for.
        GEOM2_SetzeAchsenImPolygonMitOeffnungen(x, 0, 90, static_cast<int>(polys.size()), polys.data(), w, kap,
                                                &anzahl, &achsen);
        kap = std::max(kap, anzahl);
    }
    const int32_t ab = d->balkenAnzahl;
    const bool steil = fl.unterart == 3 && s > 75;
    for (int i = 0; i < anzahl && !*err; ++i)
        if (std::fabs(std::cos(dachgeo::Bogen(s))) > kEps)
            SparrenAnhaengen(achsen[i], flaeche, r, h0, s, richtung, steil, d, err);
    std::free(achsen);
    if (!*err) Nachbearbeiten(flaeche, ab, s, d);
}
}  // namespace hlzkospa

int32_t BezugsflaecheSuchen(int32_t f, DACH_Struktur* d) {
    using namespace hlzkospa;
    if (!IstFlaeche(d, f)) return -1;
    int32_t c = f;
    bool ueberFirst = true;
    for (int schritt = 0; schritt < 20; ++schritt) {
        if (!IstFlaeche(d, c)) return -1;
        if (c != f && Flaeche(d, c).sparrenVerlegt) return c;
        double rc = 0;
        if (!holz::FlaechenRichtung(c, d, &rc)) return -1;
        int32_t R = -1, E = -1, Bp = -1, Bn = -1, K = -1;
        const DACH_Flaeche& fl = Flaeche(d, c);
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
            const int32_t art = Kante(d, k).art;
            if ((art == 2 || art == -2) && R < 0) R = k;
            if ((art == 1 || art == -1) && E < 0) E = k;
            if ((art == 11 || art == -11) && K < 0) K = k;
            if (art == 3 || art == -3) {
                int fehler = 0;
                const double kr = KantenRichtung(k, d, &fehler);
                if (std::fabs(kr - rc) <= 0.01) {
                    if (Bp < 0) Bp = k;
                } else if (Bn < 0) {
                    Bn = k;
                }
            }
        }
        auto zweite = [d](int32_t k) { return Kante(d, k).nachbar; };
        if (c == f && Bp >= 0) return zweite(Bp);
        if (R >= 0 && ueberFirst) {
            if (E >= 0) {
                if (Kante(d, R).flaeche != f) return c;
                c = zweite(R);
            } else {
                ueberFirst = false;
                c = zweite(R);
            }
            continue;
        }
        if (K >= 0) return E >= 0 ? zweite(K) : -1;
        if (Bn >= 0 && ueberFirst) {
            if (E >= 0) {
                if (c != f) return zweite(Bn);
            } else if (Bp < 0) {
                return -1;
            }
            c = zweite(Bn);
            continue;
        }
        if (E >= 0) return Bn < 0 ? -1 : Kante(d, E).flaeche;
        if (Bp >= 0 && !ueberFirst && (R >= 0 || Bn >= 0)) {
            c = zweite(Bp);
            continue;
        }
        return -1;
    }
    return -1;
}

double KantenRichtung(int32_t kante, DACH_Struktur* d, int* err) {
    DACH_Kante* e = pAussenKantenZeiger(kante, d, err);
    if (!e) return 499;
    const DACH_Punkt &a = hlzkospa::Punkt(d, e->start), &b = hlzkospa::Punkt(d, e->ende);
    if (std::fabs(b.x - a.x) < holz::kEps && std::fabs(b.y - a.y) < holz::kEps) return 499;
    double w = dachgeo::Grad(std::atan2(b.y - a.y, b.x - a.x));
    if (w < -holz::kEps) w += 360;
    if (w > 360 + holz::kEps) w -= 360;
    return w;
}

namespace hlzkospa {
// A line given by a point and an angle in degrees.
struct Linie {
    double x, y, w;
};
bool Schneiden(const Linie& a, const Linie& b, double* p) {
    const double ca = std::cos(dachgeo::Bogen(a.w)), sa = std::sin(dachgeo::Bogen(a.w));
    const double cb = std::cos(dachgeo::Bogen(b.w)), sb = std::sin(dachgeo::Bogen(b.w));
    const double det = ca * sb - sa * cb;
    if (std::fabs(det) < 1e-9) return false;
    const double t = ((b.x - a.x) * sb - (b.y - a.y) * cb) / det;
    p[0] = a.x + t * ca, p[1] = a.y + t * sa;
    return true;
}
}  // namespace hlzkospa

double WinkelhalbierendeAmDachbruch(int32_t kante, DACH_Struktur* d) {
    using namespace hlzkospa;
    const DACH_Kante& e = Kante(d, kante);
    const double s1 = holz::FlaechenNeigung(e.flaeche, d), s2 = holz::FlaechenNeigung(e.nachbar, d);
    if (s1 > 499 || s2 > 499) return 500;
    const Linie a{0, -100 / std::cos(dachgeo::Bogen(s1)), s1}, b{0, -100 / std::cos(dachgeo::Bogen(s2)), s2};
    double p[2];
    if (!Schneiden(a, b, p)) return 500;
    double w = dachgeo::Grad(std::atan2(-p[1], -p[0]));
    if (std::fabs(w) < holz::kEps) w = 0;
    if (w < -holz::kEps) w += 360;
    return w;
}

bool GaubenbereichPolygon(int32_t flaeche, DACH_Struktur* d, holz::Polygon* out) {
    if (flaeche < 0 || flaeche >= d->aussen->flaechenAnzahl) return false;
    const int32_t g = d->aussen->flaechen[flaeche].gaube;
    const DACH_Gaubenliste* l = d->gauben;
    if (!l || g < 0 || g >= l->anzahl || !l->gauben || !l->works || !l->gauben[g] || !l->works[g]) return false;
    const double w = l->gauben[g]->breite;
    const double ecken[4][2] = {{0, 0}, {w, 0}, {w, 100000}, {0, 100000}};
    if (!out->Anlegen(4)) return false;
    for (int i = 0; i < 4; ++i) {
        const gaubgeo::P p = gaubgeo::Transformieren(l->works[g]->nachGrundriss, {ecken[i][0], ecken[i][1], 0});
        (*out)[i].x = p.x, (*out)[i].y = p.y;
    }
    return true;
}

void SparrenAutomatischVerlegen(DACH_Struktur* d, int* err) {
    using namespace hlzkospa;
    if (d->gen.mitSparren != 1 || !d->aussen) return;
    holz::Polygon kontur;
    if (!holz::DachKonturPolygon(d, &kontur)) {
        DachMeldung("Fehler!", "hlzkospa", 100);
        *err = 1;
        return;
    }
    const DachHaut* h = d->aussen;
    auto firste = [d](int32_t f) {
        int n = 0;
        const DACH_Flaeche& fl = Flaeche(d, f);
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k)
            n += Kante(d, k).art == 2 || Kante(d, k).art == -2;
        return n;
    };
    int maxFirste = 1;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
        if (h->flaechen[f].art != 6 && h->flaechen[f].unterart != 2) maxFirste = std::max(maxFirste, firste(f));
    // Faces with ridges first, so that the faces laid later line up with them.
    std::vector<int32_t> folge;
    for (int n = maxFirste; n >= 0; --n)
        for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
            if (h->flaechen[f].art == 1 && h->flaechen[f].unterart != 2 && firste(f) == n) folge.push_back(f);
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
        if (h->flaechen[f].art == 6 && h->flaechen[f].unterart != 2) folge.push_back(f);
    for (int32_t f : folge) {
        DACH_Flaeche& fl = h->flaechen[f];
        if (fl.sparrenVerlegt || fl.unterart == 2 || (fl.art == 6 && fl.unterart == 3)) continue;
        // A dormer face is laid within the strip of its dormer's width up the roof.
        holz::Polygon bereich;
        const bool gaube = fl.art == 6 && GaubenbereichPolygon(f, d, &bereich);
        InFlaeche(f, gaube ? bereich : kontur, d, err);
        if (*err) {
            DachMeldung("Fehler!", "hlzkospa", 200);
            return;
        }
        if (fl.art == 1) fl.sparrenVerlegt = 1;
    }
}

bool SparrenSeitenProfil(const DACH_Balken& b, double sigma, SparrenProfil* out) {
    using namespace hlzkospa;
    const double L = b.laenge, s = b.neigung, w = b.breite, h = b.hoehe, Z = b.schnitt[2], d = b.schnitt[3];
    const double cs = std::cos(dachgeo::Bogen(s)), ts = std::tan(dachgeo::Bogen(s));
    auto versatz = [w](double winkel) {
        const double c = std::cos(dachgeo::Bogen(winkel));
        return std::fabs(c) > kEps ? std::tan(dachgeo::Bogen(winkel)) * w / 2 : w / 2;
    };
    const double b0 = versatz(b.schnitt[0]), b1 = versatz(b.schnitt[1]);
    const Linie T{0, 0, s}, U{0, -h / cs, s};
    const double I = -sigma * b0;
    const double w4 = b.schnitt[4];
    Linie F{-std::cos(dachgeo::Bogen(w4)) * d, -std::sin(dachgeo::Bogen(w4)) * d, w4};
    Linie S{F.x, F.y, b.schnitt[5]};
    double X[2];
    if (Z - std::fabs(I) > 0.001 && Schneiden(S, U, X)) {
        if (F.x + kEps < Z && Z < X[0] - kEps) {
            F = Linie{I, 0, 90};
            const Linie S2{-Z - std::cos(dachgeo::Bogen(w4)) * d, -Z * ts - std::sin(dachgeo::Bogen(w4)) * d, S.w};
            double m[2];
            if (Schneiden(S2, F, m))
                S = Linie{m[0], m[1], S.w};
            else
                S = Linie{X[0], X[1], S.w};
        } else if (Z > X[0] - kEps) {
            F = Linie{I, 0, 90};
            S = U;
        }
    }
    Linie Hd{L * cs - sigma * b1, 0, 90};
    SparrenProfil& p = *out;
    p[0] = Z - std::fabs(I) > kEps ? std::array<double, 2>{I, I * ts} : std::array<double, 2>{0, 0};
    double q[2];
    if (Schneiden(T, Hd, q)) {
        p[1] = {q[0], q[1]};
        Hd = Linie{q[0], q[1], b.schnitt[6]};
    } else {
        p[1] = {Hd.x, 0};
    }
    if (p[1][0] - p[0][0] < -kEps) return false;
    p[2] = Schneiden(U, Hd, q) ? std::array<double, 2>{q[0], q[1]} : std::array<double, 2>{I + L * cs, -h / cs};
    p[3] = Schneiden(U, S, q) ? std::array<double, 2>{q[0], q[1]}
                              : std::array<double, 2>{p[2][0] - cs, p[2][1] - std::sin(dachgeo::Bogen(s)) - 0.5};
    if (!Schneiden(S, F, q)) return false;
    p[4] = {q[0], q[1]};
    if (p[1][0] > p[3][0] + kEps) {
        if (Schneiden(U, Hd, q)) p[2] = {q[0], q[1]};
    } else if (p[2][0] > p[3][0] + kEps) {
        if (Schneiden(U, S, q)) p[3] = {q[0], q[1]};
    } else {
        p[2] = Schneiden(S, Hd, q) ? std::array<double, 2>{q[0], q[1]} : p[3];
        p[3] = {(p[4][0] + p[2][0]) / 2, (p[4][1] + p[2][1]) / 2 - 0.5};
    }
    return p[2][0] >= p[3][0] - 0.001;
}

int SparrenPolyElement(const DACH_Balken& b, DachPolyListen* l, int* err) {
    using namespace hlzkospa;
    if (std::fabs(std::cos(dachgeo::Bogen(b.neigung))) < kEps) return 0;
    SparrenProfil plus, minus;
    if (!SparrenSeitenProfil(b, -1, &plus) || !SparrenSeitenProfil(b, +1, &minus)) return 0;
    std::vector<std::array<double, 3>> a, z;
    for (int k = 0; k < 5; ++k) {
        a.push_back({plus[k][0], plus[k][1], b.breite / 2});
        z.push_back({minus[k][0], minus[k][1], -b.breite / 2.0});
    }
    return holz::SparrenElementAnhaengen(b, a, z, "hlzkospa", 900, l, err) ? 1 : 0;
}
