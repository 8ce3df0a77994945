// Queries on the edge curves of the winding stairs.
#include "Randkurve.h"

#include <cmath>

#include "TreppenGeometrie.h"
#include "geo.h"

namespace randkurve_impl {

const char kQuelle[] = "tg_wen";
constexpr double kEps = 1e-6;
constexpr double kGrad = treppe::kPi / 180;

// The element holding station s, or -1; a curve of more than ten elements is refused.
int Element(const Randkurve& k, double s) {
    if (k.anzahl > kRandkurveElemente) {
        treppe::Meldung("Fehler", kQuelle, 40);
        return -1;
    }
    if (s > k.laenge + kEps) return -1;
    for (int i = 0; i < k.anzahl; ++i) {
        const KurvenElement& e = k.elemente[i];
        if (s >= e.station - kEps && s < e.station + treppe::ElementLaenge(e) + kEps) return i;
    }
    return -1;
}

void Zentrum(const KurvenElement& e, double* cx, double* cy) {
    const double a = (e.richtung - 90) * kGrad;
    *cx = e.x - e.radius * std::cos(a);
    *cy = e.y - e.radius * std::sin(a);
}

}  // namespace randkurve_impl

namespace treppe {

double ElementLaenge(const KurvenElement& e) {
    if (e.kurvenArt == 1) return e.laenge;
    if (e.kurvenArt == 2) return e.radius * kPi * e.winkel / 180;
    return 0;
}

int KurvenPunkt(const Randkurve& k, double s, double* x, double* y) {
    using namespace randkurve_impl;
    *x = *y = 0;
    const int i = Element(k, s);
    if (i < 0) return 0;
    const KurvenElement& e = k.elemente[i];
    const double t = s - e.station;
    if (e.kurvenArt == 1) {
        *x = e.x + t * std::cos(e.richtung * kGrad);
        *y = e.y + t * std::sin(e.richtung * kGrad);
        return 1;
    }
    if (e.kurvenArt != 2 || std::fabs(e.radius) < kEps) return 0;
    const double phi = t / e.radius;
    const double v = e.radius * (std::cos(phi) - 1), w = e.radius * std::sin(phi);
    const double a = (e.richtung - 90) * kGrad;
    *x = e.x + v * std::cos(a) - w * std::sin(a);
    *y = e.y + v * std::sin(a) + w * std::cos(a);
    return 1;
}

int KurvenRichtung(const Randkurve& k, double s, double* richtung) {
    *richtung = 0;
    const int i = randkurve_impl::Element(k, s);
    if (i < 0) return 0;
    const KurvenElement& e = k.elemente[i];
    *richtung = e.kurvenArt == 2 && std::fabs(e.radius) > 0
                    ? e.richtung + (s - e.station) * 180 / (e.radius * kPi)
                    : e.richtung;
    return 1;
}

void KurvenNormale(double s, double versatz, double d, const Randkurve& k, double* p, double* q,
                   int* index) {
    using randkurve_impl::kGrad;
    *index = randkurve_impl::Element(k, s);
    if (*index < 0) return;
    double r;
    KurvenPunkt(k, s, &p[0], &p[1]);
    KurvenRichtung(k, s, &r);
    q[0] = p[0] + d * std::cos((r + versatz - 90) * kGrad);
    q[1] = p[1] + d * std::sin((r + versatz - 90) * kGrad);
}

void GeradeKurveSchnitt(int /*modus*/, const Randkurve& k, double x1, double y1, double x2,
                        double y2, int* index, double* station, double* x, double* y) {
    using namespace randkurve_impl;
    *index = -1;
    if (k.anzahl > kRandkurveElemente) {
        Meldung("Fehler", kQuelle, 120);
        return;
    }
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double besterAbstand = 0;
    for (int i = 0; i < k.anzahl; ++i) {
        const KurvenElement& e = k.elemente[i];
        if (e.kurvenArt == 1) {
            const double ex = e.x + e.laenge * std::cos(e.richtung * kGrad);
            const double ey = e.y + e.laenge * std::sin(e.richtung * kGrad);
            double sx, sy;
            if (!SchnittpunktZweierGeraden(x1, y1, x2, y2, e.x, e.y, ex, ey, &sx, &sy, kEps) ||
                !IstPunktAufStrecke(sx, sy, e.x, e.y, ex, ey, kEps))
                continue;
            const double abstand = std::hypot(sx - mx, sy - my);
            if (*index >= 0 && abstand >= besterAbstand) continue;
            *index = i;
            besterAbstand = abstand;
            *station = e.station + std::hypot(sx - e.x, sy - e.y);
            *x = sx;
            *y = sy;
        } else if (e.kurvenArt == 2) {
            double cx, cy;
            Zentrum(e, &cx, &cy);
            if (!(AbstandPunktGerade(x1, y1, x2, y2, cx, cy) < std::fabs(e.radius - kEps))) continue;
            const int n = int(std::floor(e.winkel / 5 + 1));
            const double a0 = e.richtung - 90;
            double px = e.x, py = e.y;
            for (int c = 1; c <= n; ++c) {
                const double w = (a0 + c * e.winkel / n) * kGrad;
                const double qx = cx + e.radius * std::cos(w), qy = cy + e.radius * std::sin(w);
                double sx, sy;
                if (SchnittpunktZweierGeraden(x1, y1, x2, y2, px, py, qx, qy, &sx, &sy, kEps) &&
                    IstPunktAufStrecke(sx, sy, px, py, qx, qy, kEps)) {
                    double m = std::atan2(sy - cy, sx - cx) / kGrad - a0;
                    while (m < 0) m += 360;
                    while (m >= 360) m -= 360;
                    *index = i;
                    *station = e.station + e.radius * kPi * m / 180;
                    *x = sx;
                    *y = sy;
                    return;
                }
                px = qx, py = qy;
            }
        }
    }
}

void GeradeKurveSchnittPunkt(const Randkurve& k, double x1, double y1, double x2, double y2,
                             int* index, double* x, double* y) {
    double station;
    GeradeKurveSchnitt(1, k, x1, y1, x2, y2, index, &station, x, y);
}

double ElementMitteStation(int n, const Randkurve& k) {
    if (n >= 11) {
        Meldung("Fehler, lENr ist zu gross", randkurve_impl::kQuelle, 200);
        return -1;
    }
    if (n < 0) {
        Meldung("Fehler, lENr ist zu klein", randkurve_impl::kQuelle, 204);
        return -1;
    }
    if (n >= kRandkurveElemente) return -1;
    const KurvenElement& e = k.elemente[n];
    if (e.kurvenArt != 1 && e.kurvenArt != 2) return -1;
    return e.station + 0.5 * e.laenge;
}

int StationImElement(const KurvenElement& e, double s, double t) {
    double ende = s;
    if (e.kurvenArt == 1 || e.kurvenArt == 2) ende = e.station + ElementLaenge(e);
    return s >= e.station - randkurve_impl::kEps && s < ende + t;
}

double PolylinieHoeheBei(double x, int n, const double (*p)[2]) {
    for (int i = 1; i < n; ++i) {
        if (p[i - 1][0] > 1e29 || p[i][0] > 1e29) continue;
        double sx, sy;
        if (!SchnittpunktZweierGeraden(p[i - 1][0], p[i - 1][1], p[i][0], p[i][1], x, 0, x, 100,
                                       &sx, &sy, randkurve_impl::kEps))
            continue;
        if (IstPunktAufStrecke(sx, sy, p[i - 1][0], p[i - 1][1], p[i][0], p[i][1], 0.01)) return sy;
    }
    return 0;
}

void KurvenEnde(const Randkurve& k, double* x, double* y, double* richtung) {
    *x = *y = *richtung = 0;
    if (k.anzahl < 1) return;
    KurvenPunkt(k, k.laenge, x, y);
    KurvenRichtung(k, k.laenge, richtung);
}

void KurveGerade(Randkurve& k, double x, double y, double richtung, double laenge, int markierung) {
    if (k.anzahl >= kRandkurveElemente) return;
    KurvenElement& e = k.elemente[k.anzahl++];
    e = KurvenElement{1, x, y, richtung, k.laenge, laenge, 0, 0, markierung};
    k.laenge += laenge;
}

void KurveBogen(Randkurve& k, double x, double y, double richtung, double radius, double winkel,
                int markierung) {
    if (k.anzahl >= kRandkurveElemente) return;
    KurvenElement& e = k.elemente[k.anzahl++];
    const double laenge = radius * kPi * winkel / 180;
    e = KurvenElement{2, x, y, richtung, k.laenge, laenge, radius, winkel, markierung};
    k.laenge += laenge;
}

}  // namespace treppe
