// Straight and arc elements of the stair curves.
#include "KurvenElemente.h"

#include <cmath>

#include "geo.h"

namespace kurvenelemente_impl {

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;

double Grad(double rad) { return rad * 180 / kPi; }

void Ende(const CKurvenEleBase& e, double laenge, double* x, double* y) {
    *x = e.Pos[0] + laenge * std::cos(e.RiWinkel);
    *y = e.Pos[1] + laenge * std::sin(e.RiWinkel);
}

}  // namespace kurvenelemente_impl

// ---- base ----

bool CKurvenEleBase::XVonPunkt(double, double, double, double*) { return false; }
bool CKurvenEleBase::SchnittMitGerade(const double*, const double*, double*, double*, double) {
    return false;
}
bool CKurvenEleBase::RichtungBeiX(double, double*) { return false; }
double CKurvenEleBase::XMitte() { return 0; }
double CKurvenEleBase::HoleRadius() { return 0; }
bool CKurvenEleBase::PunktBeiX(double, double*, double*) { return false; }
double CKurvenEleBase::Schrittweite(double) { return 1e100; }
bool CKurvenEleBase::EnthaeltX(double) { return false; }
double CKurvenEleBase::HoleLaenge() { return 0; }
void CKurvenEleBase::SetzeBogen(const double*, const double*) {}

bool CKurvenEleBase::Ausgeben(FILE* datei) {
    if (!datei) return false;
    std::fprintf(datei, "   Pos: %8.3f %8.3f RiWinkel: %8.3f XAnfang: %8.3f\n", Pos[0], Pos[1],
                 kurvenelemente_impl::Grad(RiWinkel), XAnfang);
    return true;
}

bool CKurvenEleBase::SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                                     const double* y2) {
    Pos[0] = *x1;
    Pos[1] = *y1;
    if (std::hypot(*x2 - *x1, *y2 - *y1) <= kurvenelemente_impl::kEps) return false;
    RiWinkel = std::atan2(*y2 - *y1, *x2 - *x1);
    return true;
}

CKurvenEleBase& CKurvenEleBase::operator=(const CKurvenEleBase& o) {
    Typ = o.Typ;
    Pos[0] = o.Pos[0];
    Pos[1] = o.Pos[1];
    RiWinkel = o.RiWinkel;
    XAnfang = o.XAnfang;
    return *this;
}

void CKurvenEleBase::KopiereNach(CKurvenEleBase& ziel) const { ziel.CKurvenEleBase::operator=(*this); }

// ---- straight ----

bool CKurvenEleGerade::XVonPunkt(double x, double y, double, double* s) {
    double ex, ey;
    kurvenelemente_impl::Ende(*this, Laenge, &ex, &ey);
    if (!IstPunktAufStrecke(x, y, Pos[0], Pos[1], ex, ey, kurvenelemente_impl::kEps)) return false;
    *s = XAnfang + std::hypot(x - Pos[0], y - Pos[1]);
    return true;
}

bool CKurvenEleGerade::SchnittMitGerade(const double* p, const double* q, double* s,
                                        double* punkt, double tol) {
    double ex, ey, x, y;
    kurvenelemente_impl::Ende(*this, Laenge, &ex, &ey);
    if (!SchnittpunktZweierGeraden(p[0], p[1], q[0], q[1], Pos[0], Pos[1], ex, ey, &x, &y,
                                   kurvenelemente_impl::kEps))
        return false;
    if (!IstPunktAufStrecke(x, y, Pos[0], Pos[1], ex, ey, tol)) return false;
    punkt[0] = x;
    punkt[1] = y;
    *s = XAnfang + std::hypot(x - Pos[0], y - Pos[1]);
    return true;
}

bool CKurvenEleGerade::RichtungBeiX(double, double* winkel) {
    *winkel = RiWinkel;
    return true;
}

double CKurvenEleGerade::XMitte() { return XAnfang + Laenge / 2; }

bool CKurvenEleGerade::Ausgeben(FILE* datei) {
    if (!CKurvenEleBase::Ausgeben(datei)) return false;
    std::fprintf(datei, "   Typ: GERADE  Laenge: %8.3f\n", Laenge);
    return true;
}

bool CKurvenEleGerade::PunktBeiX(double s, double* x, double* y) {
    kurvenelemente_impl::Ende(*this, s - XAnfang, x, y);
    return true;
}

double CKurvenEleGerade::Schrittweite(double) { return Laenge; }

bool CKurvenEleGerade::EnthaeltX(double s) {
    return XAnfang - kurvenelemente_impl::kEps <= s && s < XAnfang + Laenge - kurvenelemente_impl::kEps;
}

bool CKurvenEleGerade::SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                                       const double* y2) {
    if (!CKurvenEleBase::SetzeAusStrecke(x1, y1, x2, y2)) return false;
    Typ = 0;
    Laenge = std::hypot(*x2 - *x1, *y2 - *y1);
    return true;
}

void CKurvenEleGerade::KopiereNach(CKurvenEleGerade& ziel) const {
    CKurvenEleBase::KopiereNach(ziel);
    ziel.Laenge = Laenge;
}

// ---- arc ----

bool CKurvenEleBogen::SetzeAusStrecke(const double* x1, const double* y1, const double* x2,
                                      const double* y2) {
    using kurvenelemente_impl::kEps;
    using kurvenelemente_impl::kPi;
    // The leg is the incoming tangent: the arc starts at its end and leaves in its direction.
    if (!CKurvenEleBase::SetzeAusStrecke(x2, y2, x1, y1)) return false;
    Typ = 1;
    RiWinkel += kPi;
    if (RiWinkel > 2 * kPi + kEps) RiWinkel -= 2 * kPi;
    if (std::fabs(RiWinkel - 2 * kPi) <= kEps) RiWinkel = 0;
    return true;
}

void CKurvenEleBogen::SetzeBogen(const double* radius, const double* winkel) {
    using kurvenelemente_impl::kPi;
    if (*winkel > kPi) {
        Radius = -*radius;
        Winkel = *winkel - kPi;
    } else {
        Radius = *radius;
        Winkel = kPi - *winkel;
    }
    Laenge = std::fabs(Radius) * Winkel;
    Mittelpunkt[0] = Pos[0] + Radius * std::cos(RiWinkel - kPi / 2);
    Mittelpunkt[1] = Pos[1] + Radius * std::sin(RiWinkel - kPi / 2);
}

bool CKurvenEleBogen::PunktBeiX(double s, double* x, double* y) {
    using kurvenelemente_impl::kPi;
    const double r = std::fabs(Radius);
    const double t = (s - XAnfang) / r;
    const double dx = std::cos(RiWinkel), dy = std::sin(RiWinkel);
    const double nx = std::cos(RiWinkel - kPi / 2), ny = std::sin(RiWinkel - kPi / 2);
    *x = Pos[0] + Radius * (1 - std::cos(t)) * nx + r * std::sin(t) * dx;
    *y = Pos[1] + Radius * (1 - std::cos(t)) * ny + r * std::sin(t) * dy;
    return true;
}

bool CKurvenEleBogen::RichtungBeiX(double s, double* winkel) {
    using kurvenelemente_impl::kEps;
    if (std::fabs(Radius) < kEps) return false;
    double w = RiWinkel - (s - XAnfang) / Radius;
    if (w < -kEps) w += 2 * kurvenelemente_impl::kPi;
    *winkel = w;
    return true;
}

double CKurvenEleBogen::XMitte() { return XAnfang + Laenge / 2; }

bool CKurvenEleBogen::Ausgeben(FILE* datei) {
    if (!CKurvenEleBase::Ausgeben(datei)) return false;
    std::fprintf(datei, "   Typ: BOGEN  Laenge: %8.3f Radius: %8.3f Winkel: %8.3f\n", Laenge,
                 Radius, kurvenelemente_impl::Grad(Winkel));
    return true;
}

double CKurvenEleBogen::Schrittweite(double maxWinkel) {
    // A non-positive limit would cut the arc into infinitely many pieces.
    if (!(maxWinkel > kurvenelemente_impl::kEps)) return Laenge;
    return Laenge / (1 + std::floor(Winkel / (maxWinkel * kurvenelemente_impl::kPi / 180)));
}

bool CKurvenEleBogen::EnthaeltX(double s) {
    return XAnfang - kurvenelemente_impl::kEps <= s && s < XAnfang + Laenge - kurvenelemente_impl::kEps;
}

bool CKurvenEleBogen::XVonPunkt(double x, double y, double, double* s) {
    using kurvenelemente_impl::kEps;
    using kurvenelemente_impl::kPi;
    // Stations are those of the whole curve, like a straight's.
    if (std::hypot(x - Pos[0], y - Pos[1]) <= kEps) {
        *s = XAnfang;
        return true;
    }
    double ex, ey;
    PunktBeiX(XAnfang + Laenge, &ex, &ey);
    if (std::hypot(x - ex, y - ey) <= kEps) {
        *s = XAnfang + Laenge;
        return true;
    }
    const double r = std::hypot(x - Mittelpunkt[0], y - Mittelpunkt[1]);
    if (std::fabs(r - std::fabs(Radius)) > kEps) return false;
    double ap = std::atan2(y - Mittelpunkt[1], x - Mittelpunkt[0]) * 180 / kPi;
    const double as = std::atan2(Pos[1] - Mittelpunkt[1], Pos[0] - Mittelpunkt[0]) * 180 / kPi;
    double delta;
    if (Radius > kEps) {
        if (as < 0 && 0 < ap) ap -= 360;
        delta = as - ap;
    } else {
        if (ap < 0 && 0 < as) ap += 360;
        delta = ap - as;
    }
    if (delta < -kEps) return false;
    *s = XAnfang + delta * (kPi / 180) * r;
    return delta < Winkel * 180 / kPi + kEps;
}

bool CKurvenEleBogen::SchnittMitGerade(const double* p, const double* q, double* s, double* punkt,
                                       double tol) {
    using kurvenelemente_impl::kEps;
    const double R = std::fabs(Radius);
    const double* c = Mittelpunkt;
    if (AbstandPunktGerade(p[0], p[1], q[0], q[1], c[0], c[1]) > R + tol) return false;
    const double len = std::hypot(q[0] - p[0], q[1] - p[1]);
    if (len < kEps) return false;
    const double ux = (q[0] - p[0]) / len, uy = (q[1] - p[1]) / len;
    // The diameter across the line and its crossing F, the foot of the centre on the line.
    const double d1x = c[0] - R * uy, d1y = c[1] + R * ux;
    const double d2x = c[0] + R * uy, d2y = c[1] - R * ux;
    double fx, fy;
    if (!SchnittpunktZweierGeraden(p[0], p[1], q[0], q[1], d1x, d1y, d2x, d2y, &fx, &fy, kEps))
        return false;
    if (!IstPunktAufStrecke(fx, fy, d1x, d1y, d2x, d2y, tol)) return false;
    double k[2][2];
    if (std::hypot(fx - d1x, fy - d1y) <= tol + kEps) {
        k[0][0] = k[1][0] = d1x, k[0][1] = k[1][1] = d1y;
    } else if (std::hypot(fx - d2x, fy - d2y) <= tol + kEps) {
        k[0][0] = k[1][0] = d2x, k[0][1] = k[1][1] = d2y;
    } else {
        const double h2 = R * R - ((fx - c[0]) * (fx - c[0]) + (fy - c[1]) * (fy - c[1]));
        if (h2 < 0) return false;
        const double h = std::sqrt(h2);
        k[0][0] = fx + h * ux, k[0][1] = fy + h * uy;
        k[1][0] = fx - h * ux, k[1][1] = fy - h * uy;
    }
    double sk[2];
    const bool auf[2] = {XVonPunkt(k[0][0], k[0][1], tol, &sk[0]),
                         XVonPunkt(k[1][0], k[1][1], tol, &sk[1])};
    if (!auf[0] && !auf[1]) return false;
    int wahl = auf[0] ? 0 : 1;
    if (auf[0] && auf[1] &&
        std::hypot(k[1][0] - p[0], k[1][1] - p[1]) < std::hypot(k[0][0] - p[0], k[0][1] - p[1]))
        wahl = 1;
    punkt[0] = k[wahl][0];
    punkt[1] = k[wahl][1];
    *s = sk[wahl];
    return true;
}

void CKurvenEleBogen::KopiereNach(CKurvenEleBogen& ziel) const {
    CKurvenEleBase::KopiereNach(ziel);
    ziel.KopiereBogenwerte(*this);
}

void CKurvenEleBogen::KopiereBogenwerte(const CKurvenEleBogen& quelle) {
    Laenge = quelle.Laenge;
    Radius = quelle.Radius;
    Winkel = quelle.Winkel;
    Mittelpunkt[0] = quelle.Mittelpunkt[0];
    Mittelpunkt[1] = quelle.Mittelpunkt[1];
}

bool CKurvenEleBogen::HoleMittelpunkt(double* x, double* y) const {
    *x = Mittelpunkt[0];
    *y = Mittelpunkt[1];
    return true;
}

bool CKurvenEleBogen::PunktAufBogen(double x, double y, double tol) {
    double s;
    return XVonPunkt(x, y, tol, &s);
}
