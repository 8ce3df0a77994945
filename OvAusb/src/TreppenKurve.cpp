// Stair curves: element chain, corners, step points, point walks and the developed underside.
#include "TreppenKurve.h"

#include <algorithm>
#include <cmath>

#include "OvUtil.h"
#include "geo.h"

namespace treppenkurve_impl {

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;
// Bounds that no stair reaches; larger counts are refused before anything is sized.
constexpr int kMaxElemente = 100000;
constexpr int kMaxStufen = 100000;

bool Kurz(const CTrStrecke& s) {
    return std::fabs(s.X2 - s.X1) < kEps && std::fabs(s.Y2 - s.Y1) < kEps;
}

double Tangentenlaenge(double r, double t) { return std::fabs(r) * std::tan(std::fabs(kPi - t) / 2); }

bool KuerzenErlaubt(double r, double t, const CTrStrecke& s) {
    return std::fabs(r) >= kEps && t <= 499 && std::fabs(t - kPi) > kEps && s.Gueltig &&
           s.Laenge() >= kEps;
}

// The developed pitch segment of one step, (station, height) at both ends.
struct Abschnitt {
    double x1, z1, x2, z2;
    double anhebung = 0;
    double dx() const { return x2 - x1; }
    double laenge() const { return std::hypot(x2 - x1, z2 - z1); }
};

}  // namespace treppenkurve_impl

// ---- segments and corners ----

double CTrStrecke::Laenge() const { return std::hypot(X2 - X1, Y2 - Y1); }

void CTrStrecke::Richtung(double* dx, double* dy) const {
    *dx = X2 - X1;
    *dy = Y2 - Y1;
}

bool SchneidetEcht(const CTrStrecke& a, const CTrStrecke& b) {
    using treppenkurve_impl::kEps;
    const double pa[2][2] = {{a.X1, a.Y1}, {a.X2, a.Y2}}, pb[2][2] = {{b.X1, b.Y1}, {b.X2, b.Y2}};
    for (const auto& p : pa)
        for (const auto& q : pb)
            if (std::hypot(p[0] - q[0], p[1] - q[1]) <= kEps) return false;
    double x, y;
    if (!SchnittpunktZweierGeraden(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1, b.X2, b.Y2, &x, &y, kEps))
        return false;
    return IstPunktAufStrecke(x, y, a.X1, a.Y1, a.X2, a.Y2, kEps) &&
           IstPunktAufStrecke(x, y, b.X1, b.Y1, b.X2, b.Y2, kEps);
}

double Eckwinkel(const CTrStrecke& a, const CTrStrecke& b) {
    using namespace treppenkurve_impl;
    if (Kurz(a) || Kurz(b)) return 500;
    double w = std::atan2(b.Y1 - b.Y2, b.X1 - b.X2) - std::atan2(a.Y2 - a.Y1, a.X2 - a.X1);
    while (w <= kEps) w += 2 * kPi;
    while (w > 2 * kPi + kEps) w -= 2 * kPi;
    return w;
}

double BegrenzeRadius(double r, const CTrStrecke& a, const CTrStrecke& b) {
    return std::min({r, 0.49 * a.Laenge(), 0.49 * b.Laenge()});
}

bool PruefeStrecken(int anzahl, const CTrStrecke* strecken) {
    for (int i = 0; i < anzahl; ++i)
        if (strecken[i].Laenge() < treppenkurve_impl::kEps) return true;
    for (int i = 0; i < anzahl; ++i)
        for (int j = i + 2; j < anzahl; ++j)
            if (SchneidetEcht(strecken[i], strecken[j])) return true;
    return false;
}

double HoleTangentenRadius(const CTrStrecke& a, const CTrStrecke& b) {
    using treppenkurve_impl::kEps;
    const double la = a.Laenge(), lb = b.Laenge();
    if (la < kEps || lb < kEps) return 0;
    // Perpendiculars of 100 at a's end and at b's start.
    const double ax = a.X2 - 100 * (a.Y2 - a.Y1) / la, ay = a.Y2 + 100 * (a.X2 - a.X1) / la;
    const double bx = b.X1 - 100 * (b.Y2 - b.Y1) / lb, by = b.Y1 + 100 * (b.X2 - b.X1) / lb;
    double x, y;
    if (!SchnittpunktZweierGeraden(a.X2, a.Y2, ax, ay, b.X1, b.Y1, bx, by, &x, &y, kEps)) return 0;
    const double da = std::hypot(x - a.X2, y - a.Y2), db = std::hypot(x - b.X1, y - b.Y1);
    return std::fabs(da - db) <= kEps ? da : 0;
}

bool KuerzeEnde(double r, double t, CTrStrecke& s) {
    using namespace treppenkurve_impl;
    if (!KuerzenErlaubt(r, t, s)) return false;
    const double len = s.Laenge(), tl = Tangentenlaenge(r, t);
    const double ux = (s.X2 - s.X1) / len, uy = (s.Y2 - s.Y1) / len;
    s.X2 -= tl * ux;
    s.Y2 -= tl * uy;
    if (tl > len - kEps) {
        s.X1 -= tl * ux;
        s.Y1 -= tl * uy;
    }
    return true;
}

bool KuerzeAnfang(double r, double t, CTrStrecke& s) {
    using namespace treppenkurve_impl;
    if (!KuerzenErlaubt(r, t, s)) return false;
    const double len = s.Laenge(), tl = Tangentenlaenge(r, t);
    const double ux = (s.X2 - s.X1) / len, uy = (s.Y2 - s.Y1) / len;
    s.X1 += tl * ux;
    s.Y1 += tl * uy;
    if (len < tl - kEps) {
        s.Gueltig = 0;
        s.X2 += tl * ux;
        s.Y2 += tl * uy;
    }
    return true;
}

double HoleUnterkantenHoeheAmPunkt(double x, double y, const CTreppenKurve& links,
                                   const CTreppenKurve& rechts) {
    double s;
    if (links.HoleStation(x, y, &s) >= 0) return links.HoleUnterkantenHoehe(s);
    if (rechts.HoleStation(x, y, &s) >= 0) return rechts.HoleUnterkantenHoehe(s);
    return 0;
}

// ---- element chain ----

template <class Ele>
Ele* CTreppenKurve::Slot(int i) {
    if (i < 0 || size_t(i) >= m_elemente.size()) return nullptr;
    Ele* e = dynamic_cast<Ele*>(m_elemente[size_t(i)].get());
    if (!e) {
        auto neu = std::make_unique<Ele>();
        e = neu.get();
        m_elemente[size_t(i)] = std::move(neu);
    }
    return e;
}

bool CTreppenKurve::SetzeAnzahlElemente(int anzahl) {
    if (anzahl < 1 || anzahl > treppenkurve_impl::kMaxElemente) return false;
    m_elemente.clear();
    m_elemente.resize(size_t(anzahl));
    Laenge = 0;
    return true;
}

void CTreppenKurve::BeendeElemente(int anzahl) {
    if (anzahl >= 0 && size_t(anzahl) < m_elemente.size()) m_elemente.resize(size_t(anzahl));
}

bool CTreppenKurve::SetzeGerade(int i, const CTrStrecke& s) {
    if (!s.Gueltig) return false;
    CKurvenEleGerade* e = Slot<CKurvenEleGerade>(i);
    if (!e || !e->SetzeAusStrecke(&s.X1, &s.Y1, &s.X2, &s.Y2)) return false;
    e->SetzeXAnfang(Laenge);
    Laenge += e->HoleLaenge();
    return true;
}

bool CTreppenKurve::SetzeBogen(int i, const CTrStrecke& s, double radius, double eckwinkel) {
    CKurvenEleBogen* e = Slot<CKurvenEleBogen>(i);
    if (!e || !e->SetzeAusStrecke(&s.X1, &s.Y1, &s.X2, &s.Y2)) return false;
    e->SetzeBogen(&radius, &eckwinkel);
    e->SetzeXAnfang(Laenge);
    Laenge += e->HoleLaenge();
    return true;
}

void CTreppenKurve::VerlaengereEnde(double d) {
    if (m_elemente.empty()) return;
    auto* g = dynamic_cast<CKurvenEleGerade*>(m_elemente.back().get());
    if (!g) return;
    const double x1 = g->Pos[0], y1 = g->Pos[1];
    const double l = g->Laenge + d;
    const double x2 = x1 + l * std::cos(g->RiWinkel), y2 = y1 + l * std::sin(g->RiWinkel);
    if (g->SetzeAusStrecke(&x1, &y1, &x2, &y2)) Laenge += d;
}

CKurvenEleBase* CTreppenKurve::HoleElement(int i) const {
    if (i < 0 || size_t(i) >= m_elemente.size()) return nullptr;
    return m_elemente[size_t(i)].get();
}

bool CTreppenKurve::IstBogen(int i) const {
    const CKurvenEleBase* e = HoleElement(i);
    return e && e->Typ == 1;
}

bool CTreppenKurve::IstGerade(int i) const {
    const CKurvenEleBase* e = HoleElement(i);
    return e && e->Typ == 0;
}

int CTreppenKurve::HoleElementIndex(double station) const {
    for (int i = 0; i < HoleAnzahlElemente(); ++i) {
        CKurvenEleBase* e = HoleElement(i);
        if (e && e->EnthaeltX(station)) return i;
    }
    const int letztes = HoleAnzahlElemente() - 1;
    if (letztes >= 0 && std::fabs(station - Laenge) <= treppenkurve_impl::kEps && HoleElement(letztes))
        return letztes;
    return -1;
}

bool CTreppenKurve::HoleElementAnfang(int i, double* station) const {
    const CKurvenEleBase* e = HoleElement(i);
    if (!e) return false;
    *station = e->XAnfang;
    return true;
}

double CTreppenKurve::HoleElementLaenge(int i) const {
    CKurvenEleBase* e = HoleElement(i);
    return e ? e->HoleLaenge() : 0;
}

double CTreppenKurve::HoleElementMitte(int i) const {
    CKurvenEleBase* e = HoleElement(i);
    return e ? e->XAnfang + e->HoleLaenge() / 2 : 0;
}

int CTreppenKurve::HolePunkt(double station, double* x, double* y) const {
    const int i = HoleElementIndex(station);
    if (i < 0 || !HoleElement(i)->PunktBeiX(station, x, y)) return -1;
    return i;
}

int CTreppenKurve::HoleRichtung(double station, double* winkel) const {
    const int i = HoleElementIndex(station);
    if (i < 0 || !HoleElement(i)->RichtungBeiX(station, winkel)) return -1;
    return i;
}

int CTreppenKurve::HolePunktSeitlich(double station, double winkel, double abstand,
                                     double* punkt) const {
    using treppenkurve_impl::kPi;
    double x, y, r;
    const int i = HolePunkt(station, &x, &y);
    if (i < 0 || HoleRichtung(station, &r) < 0) return -1;
    const double seite = HoleElement(i)->HoleRadius() > 0 ? 90 : -90;
    const double w = r + (winkel + seite) * kPi / 180;
    punkt[0] = x + abstand * std::cos(w);
    punkt[1] = y + abstand * std::sin(w);
    return i;
}

int CTreppenKurve::HoleStation(double x, double y, double* station) const {
    for (int i = 0; i < HoleAnzahlElemente(); ++i) {
        CKurvenEleBase* e = HoleElement(i);
        if (e && e->XVonPunkt(x, y, 0.01, station)) return i;
    }
    return -1;
}

int CTreppenKurve::SchneideLinie(const double* p1, const double* p2, double* station,
                                 double* punkt, double toleranz) const {
    int beste = -1;
    double abstand = 0;
    for (int i = 0; i < HoleAnzahlElemente(); ++i) {
        CKurvenEleBase* e = HoleElement(i);
        double s, p[2];
        if (!e || !e->SchnittMitGerade(p1, p2, &s, p, toleranz)) continue;
        const double d = std::hypot(p[0] - p1[0], p[1] - p1[1]);
        if (beste < 0 || d < abstand) {
            beste = i;
            abstand = d;
            *station = s;
            punkt[0] = p[0];
            punkt[1] = p[1];
        }
    }
    return beste;
}

// ---- corners ----

double CTreppenKurve::HoleEckradius(double t) const {
    using namespace treppenkurve_impl;
    if (std::fabs(t - kPi) <= kEps || t > 499) return 0;
    const double r = t > kPi ? Breite - Versatz : Versatz;
    return Breite < -kEps ? std::fabs(Breite) - std::fabs(r) : r;
}

bool CTreppenKurve::RundeEckeMitRadius(double radius, CTrStrecke& a, CTrStrecke& b) const {
    using namespace treppenkurve_impl;
    if (a.Laenge() < kEps || b.Laenge() < kEps) return false;
    a.Gueltig = b.Gueltig = 1;
    double x, y;
    if (!SchnittpunktZweierGeraden(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1, b.X2, b.Y2, &x, &y, kEps))
        return false;
    a.X2 = b.X1 = x;
    a.Y2 = b.Y1 = y;
    const double t = Eckwinkel(a, b);
    const bool ohneEcke = std::fabs(t - kPi) <= kEps || t > 499;
    const double r = radius < 0 ? HoleEckradius(t) : (ohneEcke ? 0 : radius);
    const bool ende = KuerzeEnde(r, t, a);
    const bool anfang = KuerzeAnfang(r, t, b);
    return ende && anfang;
}

bool CTreppenKurve::RundeEcke(CTrStrecke& a, CTrStrecke& b) const {
    return RundeEckeMitRadius(-1, a, b);  // a negative radius asks for the curve's own rule
}

bool CTreppenKurve::SetzeEckbogen(int i, const CTrStrecke& a, const CTrStrecke& b) {
    const double t = Eckwinkel(a, b);
    const double r = HoleEckradius(t);
    if (t > 499 || !(r > 0)) return false;
    return SetzeBogen(i, a, r, t);
}

bool CTreppenKurve::SetzeEckbogenMitRadius(int i, double radius, const CTrStrecke& a,
                                           const CTrStrecke& b) {
    const double t = Eckwinkel(a, b);
    if (t > 499 || !(radius > treppenkurve_impl::kEps)) return false;
    return SetzeBogen(i, a, radius, t);
}

// ---- arcs of derived curves ----

namespace treppenkurve_impl {

double Richtung(const CTrStrecke& s) { return std::atan2(s.Y2 - s.Y1, s.X2 - s.X1); }

// A free-standing arc that leaves the end of s along it, radius r, corner angle t.
bool BogenAnStrecke(const CTrStrecke& s, double r, double t, CKurvenEleBogen& bogen) {
    if (!bogen.SetzeAusStrecke(&s.X1, &s.Y1, &s.X2, &s.Y2)) return false;
    bogen.SetzeBogen(&r, &t);
    bogen.SetzeXAnfang(0);
    return bogen.Laenge > kEps;
}

// The fillet at the end of h towards the direction of s: radius r when r is not 0, else the
// fallback segment square to h's end gives a fillet of radius w.
bool Uebergangsbogen(const CTreppenKurve& k, CTrStrecke h, const CTrStrecke& s, double w,
                     double c, CKurvenEleBogen& bogen) {
    double t = Eckwinkel(h, s);
    double r = k.HoleEckradius(t);
    if (std::fabs(r) < kEps) {
        const double q = c + kPi / 2;
        h = CTrStrecke(h.X1 + w * std::cos(q), h.Y1 + w * std::sin(q), h.X1, h.Y1);
        t = Eckwinkel(h, s);
        r = w;
    }
    return KuerzeEnde(r, t, h) && BogenAnStrecke(h, r, t, bogen);
}

// Half of an arc as an element: the first half, or the second from the arc's middle on.
void HalbbogenSetzen(const CKurvenEleBogen& quelle, bool zweiteHaelfte, CKurvenEleBogen& ziel) {
    quelle.KopiereNach(ziel);
    ziel.Laenge = quelle.Laenge / 2;
    ziel.Winkel = quelle.Winkel / 2;
    if (!zweiteHaelfte) return;
    CKurvenEleBogen q;
    quelle.KopiereNach(q);
    double x, y;
    q.PunktBeiX(q.XAnfang + q.Laenge / 2, &x, &y);
    double w = std::atan2(y - q.Mittelpunkt[1], x - q.Mittelpunkt[0]) +
               (q.Radius > 0 ? -kPi / 2 : kPi / 2);
    while (w < 0) w += 2 * kPi;
    while (w >= 2 * kPi) w -= 2 * kPi;
    ziel.Pos[0] = x;
    ziel.Pos[1] = y;
    ziel.RiWinkel = w;
}

}  // namespace treppenkurve_impl

bool CTreppenKurve::ErzeugeEckbogen(const CTrStrecke& a, const CTrStrecke& b,
                                    CKurvenEleBogen& bogen) const {
    const double t = Eckwinkel(a, b);
    const double r = HoleEckradius(t);
    CTrStrecke k = a;
    return KuerzeEnde(r, t, k) && treppenkurve_impl::BogenAnStrecke(k, r, t, bogen);
}

bool CTreppenKurve::ErzeugeAnfangsbogen(double winkel, const CTrStrecke& s,
                                        CKurvenEleBogen& bogen) const {
    using namespace treppenkurve_impl;
    if (s.Laenge() < kEps) return false;
    const double w = std::fabs(Breite);
    // The auxiliary segment comes into the start point mirrored on the inclined edge.
    const double c = 2 * winkel * kPi / 180 + Richtung(s) - kPi;
    const CTrStrecke h(s.X1 + w * std::cos(c), s.Y1 + w * std::sin(c), s.X1, s.Y1);
    return Uebergangsbogen(*this, h, s, w, c, bogen);
}

bool CTreppenKurve::ErzeugeEndbogen(double winkel, const CTrStrecke& s,
                                    CKurvenEleBogen& bogen) const {
    using namespace treppenkurve_impl;
    if (s.Laenge() < kEps) return false;
    const double w = std::fabs(Breite);
    const double c = 2 * winkel * kPi / 180 + Richtung(s);
    const double qx = s.X2 + w * std::cos(c), qy = s.Y2 + w * std::sin(c);
    CTrStrecke a = s;
    const CTrStrecke h(s.X2, s.Y2, qx, qy);
    double t = Eckwinkel(a, h);
    double r = HoleEckradius(t);
    if (std::fabs(r) >= kEps)
        return KuerzeEnde(r, t, a) && BogenAnStrecke(a, r, t, bogen);
    // Square end: s runs on to Q and turns there on the segment square to it.
    a.X2 = qx;
    a.Y2 = qy;
    const CTrStrecke h2(qx, qy, qx + w * std::cos(c + kPi / 2), qy + w * std::sin(c + kPi / 2));
    t = Eckwinkel(a, h2);
    return KuerzeEnde(w, t, a) && BogenAnStrecke(a, w, t, bogen);
}

bool CTreppenKurve::SetzeAnfangsHalbbogen(double winkel, const CKurvenEleBogen& bogen) {
    using namespace treppenkurve_impl;
    if (std::fabs(winkel) <= kEps || std::fabs(bogen.Radius) < kEps) return false;
    CKurvenEleBogen* e = Slot<CKurvenEleBogen>(0);
    if (!e) return false;
    HalbbogenSetzen(bogen, true, *e);
    e->SetzeXAnfang(Laenge);
    Laenge += e->Laenge;
    return true;
}

bool CTreppenKurve::SetzeEndHalbbogen(int i, double winkel, const CKurvenEleBogen& bogen) {
    using namespace treppenkurve_impl;
    if (std::fabs(winkel) <= kEps || std::fabs(bogen.Radius) < kEps) return false;
    CKurvenEleBogen* e = Slot<CKurvenEleBogen>(i);
    if (!e) return false;
    HalbbogenSetzen(bogen, false, *e);
    e->SetzeXAnfang(Laenge);
    Laenge += e->Laenge;
    return true;
}

bool ErzeugeTangente(const CKurvenEleBogen& bogen1, const CKurvenEleBogen& bogen2,
                     CTrStrecke& strecke) {
    using namespace treppenkurve_impl;
    CKurvenEleBogen b1, b2;  // the point tests are not const
    bogen1.KopiereNach(b1);
    bogen2.KopiereNach(b2);
    const double r1 = std::fabs(b1.Radius), r2 = std::fabs(b2.Radius);
    const double dx = b2.Mittelpunkt[0] - b1.Mittelpunkt[0], dy = b2.Mittelpunkt[1] - b1.Mittelpunkt[1];
    const double d = std::hypot(dx, dy);
    if (d < kEps) return false;
    const double ux = dx / d, uy = dy / d;
    // Candidate: T1 = c1 + r1 R(p) u, T2 = c2 + s2 r2 R(p) u (s2 -1 for the inner tangents).
    auto versuche = [&](double p, double s2) {
        const double rx = std::cos(p) * ux - std::sin(p) * uy;
        const double ry = std::sin(p) * ux + std::cos(p) * uy;
        const double t1x = b1.Mittelpunkt[0] + r1 * rx, t1y = b1.Mittelpunkt[1] + r1 * ry;
        const double t2x = b2.Mittelpunkt[0] + s2 * r2 * rx, t2y = b2.Mittelpunkt[1] + s2 * r2 * ry;
        double s;
        if (!b1.XVonPunkt(t1x, t1y, kEps, &s) || !b2.XVonPunkt(t2x, t2y, kEps, &s)) return false;
        strecke = CTrStrecke(t1x, t1y, t2x, t2y);
        return true;
    };
    if (d - kEps > r1 + r2) {
        const double p = std::acos((r1 + r2) / d);
        if (versuche(p, -1) || versuche(-p, -1)) return true;
    }
    if (d >= std::fabs(r1 - r2) + kEps) {
        const double p = std::acos(std::clamp((r1 - r2) / d, -1.0, 1.0));
        if (versuche(p, 1) || versuche(-p, 1)) return true;
    }
    return false;
}

// ---- step points ----

bool CTreppenKurve::SetzeAnzahlStufen(int n) {
    if (n < 1 || n > treppenkurve_impl::kMaxStufen) return false;
    m_punkte.assign(size_t(n) + 1, CKurvenPunkt());
    m_anzahlStufen = n;
    return true;
}

bool CTreppenKurve::VerteileStufen(double auftritt, double steigung) {
    if (m_punkte.empty()) return false;
    const int n = m_anzahlStufen;
    for (int i = 0; i <= n; ++i) {
        CKurvenPunkt& p = m_punkte[size_t(i)];
        p.Nummer = i;
        p.Pos = i * auftritt;
        p.Auftritt = i < n ? auftritt : 0;
        p.Z = (i + 1) * steigung;
        p.Ende = i < n ? 0 : 1;
    }
    return true;
}

int CTreppenKurve::HoleAnzahlStufen() const { return m_elemente.empty() ? 0 : m_anzahlStufen; }

CKurvenPunkt* CTreppenKurve::HoleStufe(int i) {
    if (i < 0 || i > m_anzahlStufen || size_t(i) >= m_punkte.size()) return nullptr;
    return &m_punkte[size_t(i)];
}

double CTreppenKurve::HoleAuftritt(int i) const {
    if (i < 0 || i > m_anzahlStufen || size_t(i) >= m_punkte.size()) return 0;
    return m_punkte[size_t(i)].Auftritt;
}

double CTreppenKurve::HoleStufenHoehe(int i) const {
    if (i < 0 || i > m_anzahlStufen || size_t(i) >= m_punkte.size()) return 0;
    return m_punkte[size_t(i)].Z;
}

int CTreppenKurve::HoleStufeAnStation(double station) const {
    using treppenkurve_impl::kEps;
    for (int i = 0; i < m_anzahlStufen && size_t(i) < m_punkte.size(); ++i) {
        const CKurvenPunkt& p = m_punkte[size_t(i)];
        if (p.Pos - kEps < station && station <= p.Pos + p.Auftritt + kEps) return i;
    }
    return -1;
}

// ---- walks ----

double CTreppenKurve::Stueck(double station) const {
    const int i = HoleElementIndex(station);
    return i < 0 ? 0 : HoleElement(i)->Schrittweite(Teilwinkel);
}

bool CTreppenKurve::NaechsterPunkt(double* x, double* y) {
    using treppenkurve_impl::kEps;
    if (Cursor > Laenge + kEps || HolePunkt(Cursor, x, y) < 0) {
        HolePunkt(Laenge, x, y);
        Cursor = 0;
        return false;
    }
    const double weiter = Cursor + Stueck(Cursor);
    // A piece too short to move the cursor ends the walk rather than repeating a point.
    Cursor = weiter > Cursor ? weiter : Laenge + 1;
    return true;
}

bool CTreppenKurve::NaechsterStufenPunkt(int* erster, double von, double bis, double* punkt) {
    using treppenkurve_impl::kEps;
    if (von > Laenge + kEps || bis > Laenge + kEps || Cursor > Laenge + kEps) {
        Cursor = 0;
        *erster = 0;
        return false;
    }
    if (*erster == 0) {
        const int i = HolePunkt(von, &punkt[0], &punkt[1]);
        if (i < 0) return false;
        CKurvenEleBase* e = HoleElement(i);
        const double schritt = e->Schrittweite(Teilwinkel);
        double c = e->XAnfang;
        if (schritt > kEps) {
            const double k = std::ceil((von + kEps - e->XAnfang) / schritt);
            c = e->XAnfang + std::max(k, 0.0) * schritt;
        }
        Cursor = c > von ? c : Laenge + 9999999;
        return true;
    }
    if (Cursor < bis - kEps) {
        if (HolePunkt(Cursor, &punkt[0], &punkt[1]) < 0) return false;
        const double weiter = Cursor + Stueck(Cursor);
        Cursor = weiter > Cursor ? weiter : bis;
        return true;
    }
    HolePunkt(bis, &punkt[0], &punkt[1]);
    Cursor = Laenge + 9999999;
    return true;
}

// ---- underside ----

bool CTreppenKurve::ErzeugeUnterkante(double a, double b, double c) {
    using namespace treppenkurve_impl;
    if (m_elemente.empty() || m_punkte.empty()) return false;
    const int n = m_anzahlStufen;
    m_unterkante.assign(size_t(n) + 2, UkPunkt{});
    m_anzahlUnterkante = 0;
    const double R = m_punkte[0].Z;
    std::vector<Abschnitt> s;
    for (int i = 0; i < n; ++i) {
        const CKurvenPunkt& p = m_punkte[size_t(i)];
        if (p.Auftritt > 1) s.push_back({p.Pos, i * R, p.Pos + p.Auftritt, (i + 1) * R});
    }
    if (s.empty()) return false;
    for (size_t k = 0; k + 1 < s.size(); ++k) {
        if (s[k].dx() < a - kEps || s[k + 1].dx() < a - kEps) {
            const double xv = s[k + 1].x1;
            const double zv = s[k].z1 + (s[k + 1].z2 - s[k].z1) * (xv - s[k].x1) / (s[k + 1].x2 - s[k].x1);
            const double u = (zv - s[k].z2) / 2;
            s[k].z2 += u;
            s[k + 1].z1 += u;
            s[k].anhebung = std::max(s[k].anhebung, u);
            s[k + 1].anhebung = std::max(s[k + 1].anhebung, u);
        }
    }
    std::vector<Abschnitt> o;
    for (const Abschnitt& seg : s) {
        double x1, z1, x2, z2;
        const double d = b + (seg.laenge() > kEps ? seg.anhebung * seg.dx() / seg.laenge() : 0);
        if (!StreckeParallelVerschieben(seg.x1, seg.z1, seg.x2, seg.z2, d, 0, &x1, &z1, &x2, &z2))
            x1 = seg.x1, z1 = seg.z1, x2 = seg.x2, z2 = seg.z2;
        o.push_back({x1, z1, x2, z2});
    }
    auto setze = [this](double x, double z) {
        m_unterkante[size_t(m_anzahlUnterkante)] = {x, z};
        ++m_anzahlUnterkante;
    };
    double x, z;
    const double x0 = m_punkte[0].Pos;
    if (!SchnittpunktZweierGeraden(o[0].x1, o[0].z1, o[0].x2, o[0].z2, x0, 0, x0, 1, &x, &z, kEps)) {
        OvUtil_Message("FEHLER!", nullptr, nullptr, "treppenkurve", 1343);
        return false;
    }
    setze(x, z);
    for (size_t k = 0; k + 1 < o.size(); ++k) {
        const Abschnitt& v = o[k];
        const Abschnitt& w = o[k + 1];
        if (w.laenge() < kEps) continue;
        if (std::fabs(AbstandPunktGerade(v.x1, v.z1, v.x2, v.z2, w.x2, w.z2)) > 1e-4) {
            if (SchnittpunktZweierGeraden(v.x1, v.z1, v.x2, v.z2, w.x1, w.z1, w.x2, w.z2, &x, &z, kEps)) {
                setze(x, z);
                continue;
            }
            const double mv = v.dx() != 0 ? (v.z2 - v.z1) / v.dx() : 1e10;
            const double mw = w.dx() != 0 ? (w.z2 - w.z1) / w.dx() : 1e10;
            if (!(std::fabs(mv - mw) < kEps && (std::fabs(mv) > kEps || std::fabs(mw) > kEps))) {
                OvUtil_Message("FEHLER!", nullptr, nullptr, "treppenkurve", 1363);
                return false;
            }
        }
        setze(w.x1, w.z1);
    }
    double ex = o.back().x2, ez = o.back().z2;
    if (c > kEps && m_anzahlUnterkante > 0) {
        const UkPunkt& vor = m_unterkante[size_t(m_anzahlUnterkante - 1)];
        const double d = std::hypot(ex - vor.station, ez - vor.hoehe);
        if (d >= kEps) {
            ex += c * (ex - vor.station) / d;
            ez += c * (ez - vor.hoehe) / d;
        }
    }
    setze(ex, ez);
    return true;
}

void CTreppenKurve::SetzeUnterkantenPunkt(int i, double station, double hoehe) {
    if (i < 0 || size_t(i) >= m_unterkante.size()) return;
    m_unterkante[size_t(i)] = {station, hoehe};
    m_anzahlUnterkante = std::max(m_anzahlUnterkante, i + 1);
}

double CTreppenKurve::HoleUnterkantenHoehe(double station) const {
    for (int i = 0; i + 1 < m_anzahlUnterkante; ++i) {
        const UkPunkt& a = m_unterkante[size_t(i)];
        const UkPunkt& b = m_unterkante[size_t(i + 1)];
        if (a.station > 1e29 || b.station > 1e29) continue;
        double x, z;
        if (!SchnittpunktZweierGeraden(a.station, a.hoehe, b.station, b.hoehe, station, 0, station,
                                       1, &x, &z, treppenkurve_impl::kEps))
            continue;
        if (IstPunktAufStrecke(x, z, a.station, a.hoehe, b.station, b.hoehe, 0.01)) return z;
    }
    return 0;
}

bool CTreppenKurve::HoleUnterkantenPunkt(int i, double* station, double* hoehe) const {
    if (i < 0 || i >= m_anzahlUnterkante || size_t(i) >= m_unterkante.size()) return false;
    *station = m_unterkante[size_t(i)].station;
    *hoehe = m_unterkante[size_t(i)].hoehe;
    return true;
}

void CTreppenKurve::ErsetzeUnterkante(int anzahl, const double (*punkte)[2]) {
    m_unterkante.assign(size_t(std::max(anzahl, 0)), UkPunkt{});
    for (int i = 0; i < anzahl; ++i) m_unterkante[size_t(i)] = {punkte[i][0], punkte[i][1]};
    m_anzahlUnterkante = std::max(anzahl, 0);
}

void CTreppenKurve::KopierePunkteUndProfil(const CTreppenKurve& q) {
    m_anzahlStufen = q.m_anzahlStufen;
    m_punkte = q.m_punkte;
    m_unterkante = q.m_unterkante;
    m_anzahlUnterkante = q.m_anzahlUnterkante;
}

// ---- copy and dump ----

void CTreppenKurve::KopiereVon(const CTreppenKurve& q) {
    Laenge = q.Laenge;
    Cursor = q.Cursor;
    Versatz = q.Versatz;
    Breite = q.Breite;
    Teilwinkel = q.Teilwinkel;
    m_elemente.clear();
    m_elemente.resize(q.m_elemente.size());
    for (size_t i = 0; i < q.m_elemente.size(); ++i) {
        const CKurvenEleBase* e = q.m_elemente[i].get();
        if (!e) continue;
        if (const auto* g = dynamic_cast<const CKurvenEleGerade*>(e)) {
            auto neu = std::make_unique<CKurvenEleGerade>();
            g->KopiereNach(*neu);
            m_elemente[i] = std::move(neu);
        } else if (const auto* b = dynamic_cast<const CKurvenEleBogen*>(e)) {
            auto neu = std::make_unique<CKurvenEleBogen>();
            b->KopiereNach(*neu);
            m_elemente[i] = std::move(neu);
        }
    }
    m_anzahlStufen = q.m_anzahlStufen;
    m_punkte.assign(q.m_punkte.size(), CKurvenPunkt());
    for (size_t i = 0; i + 1 < q.m_punkte.size(); ++i) m_punkte[i] = q.m_punkte[i];
    m_unterkante = q.m_unterkante;
    m_anzahlUnterkante = q.m_anzahlUnterkante;
}

bool CTreppenKurve::Ausgeben(FILE* datei, const char* name) const {
    if (!datei) return false;
    std::fprintf(datei, "**** Kurve : %s **** Laenge: %8.3f \n", name ? name : "", Laenge);
    for (int i = 0; i < HoleAnzahlElemente(); ++i) {
        std::fprintf(datei, "Element Nr.: %d\n", i);
        if (CKurvenEleBase* e = HoleElement(i)) e->Ausgeben(datei);
    }
    return true;
}
