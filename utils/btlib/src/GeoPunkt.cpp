// Points, vectors and segments of the polygon module.
#include "GeoPunkt.h"

#include <cmath>

#include "GeoKontur2D.h"

namespace {

double BogenGeoPunkt(double winkel, bool imBogenmass) { return imBogenmass ? winkel : winkel * kGeoPolyPi / 180.0; }

bool Innerhalb(double u) { return -kGeoPunktEps < u && u < 1.00001; }

double Kreuz(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Moves p towards q by e (measured along the segment); false for a segment shorter than 1e-5.
template <class P>
bool InAbstand(const P& p, const P& q, double length, double e, P& out) {
    if (length < kGeoPunktEps) return false;
    if (std::fabs(e) > kGeoPunktEps) {
        const P d = (q - p) * (e / length);
        out.x = p.x + d.x;
        out.y = p.y + d.y;
        if constexpr (requires { out.z; }) out.z = p.z + d.z;
    } else {
        out = p;
    }
    return true;
}

}  // namespace

double GeoRunden(double v) { return std::floor(v / kGeoPunktEps + 0.5) * kGeoPunktEps; }

int GeoOrientierung(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double f = x2 * (y3 - y1) + x1 * (y2 - y3) + x3 * (y1 - y2);
    return f > 0 ? 1 : (f < 0 ? -1 : 0);
}

// ---- CGeoPunkt2D ----

bool CGeoPunkt2D::IstGleich(const CGeoPunkt2D& d) const {
    return std::fabs(x - d.x) < kGeoPunktEps && std::fabs(y - d.y) < kGeoPunktEps;
}

void CGeoPunkt2D::AusPunkt3D(const CGeoPunkt3D& p) {
    x = p.x;
    y = p.y;
    tag = p.tag;
    value = p.value;
}

double CGeoPunkt2D::Abstand(const CGeoPunkt2D& d) const { return std::hypot(d.x - x, d.y - y); }

double CGeoPunkt2D::Laenge() const { return std::sqrt(LaengeQuadrat()); }

bool CGeoPunkt2D::LaengeSetzen(double l) {
    const double q = LaengeQuadrat();
    if (q <= kGeoQuadratEps) return false;
    if (l >= 0 && std::fabs(l * l - q) < kGeoQuadratEps) return true;
    const double f = l / std::sqrt(q);
    x *= f;
    y *= f;
    return true;
}

void CGeoPunkt2D::Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass) {
    const double w = BogenGeoPunkt(winkel, imBogenmass), c = std::cos(w), s = std::sin(w);
    const double dx = x - zentrum.x, dy = y - zentrum.y;
    x = zentrum.x + dx * c - dy * s;
    y = zentrum.y + dy * c + dx * s;
}

void CGeoPunkt2D::DrehenUmNullpunkt(double winkel, bool imBogenmass) { Drehen(CGeoPunkt2D(), winkel, imBogenmass); }

CGeoPunkt2D CGeoPunkt2D::FusspunktAufGerade(const CGeoStrecke2D& s) const {
    const CGeoPunkt2D d = s.b - s.a;
    const double q = d.LaengeQuadrat();
    if (q < kGeoPunktEps) return s.a;
    const double u = (*this - s.a).Skalarprodukt(d) / q;
    return s.a + d * u;
}

void CGeoPunkt2D::AufGeradeProjizieren(const CGeoStrecke2D& s) {
    const CGeoPunkt2D f = FusspunktAufGerade(s);
    if ((s.b - s.a).LaengeQuadrat() < kGeoPunktEps) {
        *this = s.a;
        return;
    }
    x = f.x;
    y = f.y;
}

bool CGeoPunkt2D::LiegtLinksVon(const CGeoPunkt2D& a, const CGeoPunkt2D& b) const {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) >= 0;
}

bool CGeoPunkt2D::LiegtAufStrecke(const CGeoStrecke2D& s) const { return s.EnthaeltPunkt(*this); }

bool CGeoPunkt2D::LiegtInKontur(const CGeoKontur2D& k, int roh) const { return k.PunktInnerhalb(*this, roh); }

bool CGeoPunkt2D::LiegtInDreieck(const CGeoDreieck2D& d) const { return d.DreieckEnthaelt(*this); }

void CGeoPunkt2D::AusFloatGerundet(float fx, float fy) {
    x = GeoRunden(fx);
    y = GeoRunden(fy);
    tag = 0;
    value = 0;
}

// ---- CGeoVektor3D and CGeoPunkt3D ----

namespace {

template <class V>
bool Gleich3(const V& a, const V& b) {
    return std::fabs(a.x - b.x) < kGeoPunktEps && std::fabs(a.y - b.y) < kGeoPunktEps &&
           std::fabs(a.z - b.z) < kGeoPunktEps;
}

template <class V>
V Kreuz3(const V& u, const V& v) {
    return V(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

template <class V>
void Normiere3(V& v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l == 0.0) return;
    v.x /= l;
    v.y /= l;
    v.z /= l;
}

}  // namespace

bool CGeoVektor3D::IstGleich(const CGeoVektor3D& d) const { return Gleich3(*this, d); }
double CGeoVektor3D::Abstand(const CGeoVektor3D& d) const { return (d - *this).Laenge(); }
double CGeoVektor3D::Laenge() const { return std::sqrt(x * x + y * y + z * z); }
CGeoVektor3D CGeoVektor3D::Kreuzprodukt(const CGeoVektor3D& d) const { return Kreuz3(*this, d); }
void CGeoVektor3D::Normieren() { Normiere3(*this); }
void CGeoVektor3D::Einheitsvektor(CGeoVektor3D& out) const {
    out = *this;
    out.Normieren();
}

bool CGeoPunkt3D::IstGleich(const CGeoPunkt3D& d) const { return Gleich3(*this, d); }
void CGeoPunkt3D::AusPunkt2D(const CGeoPunkt2D& p) {
    x = p.x;
    y = p.y;
    z = 0;
    tag = p.tag;
    value = p.value;
}
double CGeoPunkt3D::Abstand(const CGeoPunkt3D& d) const { return (d - *this).Laenge(); }
double CGeoPunkt3D::Laenge() const { return std::sqrt(x * x + y * y + z * z); }
CGeoPunkt3D CGeoPunkt3D::Kreuzprodukt(const CGeoPunkt3D& d) const { return Kreuz3(*this, d); }
void CGeoPunkt3D::Normieren() { Normiere3(*this); }
void CGeoPunkt3D::Einheitsvektor(CGeoPunkt3D& out) const {
    out = CGeoPunkt3D(x, y, z);
    out.Normieren();
}

// ---- CGeoStrecke2D ----

bool CGeoStrecke2D::IstInListe(const std::vector<CGeoStrecke2D>& liste) const {
    for (const CGeoStrecke2D& s : liste)
        if (IstGleich(s)) return true;
    return false;
}

bool CGeoStrecke2D::EnthaeltPunkt(const CGeoPunkt2D& p) const {
    if (p.IstGleich(a) || p.IstGleich(b)) return true;
    if (p.x < std::fmin(a.x, b.x) - kGeoPunktEps || p.x > std::fmax(a.x, b.x) + kGeoPunktEps ||
        p.y < std::fmin(a.y, b.y) - kGeoPunktEps || p.y > std::fmax(a.y, b.y) + kGeoPunktEps)
        return false;
    return std::fabs(AbstandVonGerade(p)) <= kGeoPunktEps;
}

double CGeoStrecke2D::AbstandVonGerade(const CGeoPunkt2D& p) const {
    const CGeoPunkt2D d = b - a;
    if (std::fabs(d.x) < kGeoPunktEps && std::fabs(d.y) < kGeoPunktEps) return a.Abstand(p);
    return (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.Laenge();
}

bool CGeoStrecke2D::Lotpunkt(const CGeoPunkt2D& p, CGeoPunkt2D& fuss, double& abstand) const {
    abstand = 0;
    const CGeoPunkt2D d = b - a;
    const double q = d.LaengeQuadrat();
    if (q <= kGeoPunktEps) {
        fuss = a;
        return false;
    }
    const double u = (p - a).Skalarprodukt(d) / q;
    fuss = a + d * u;
    abstand = fuss.Abstand(p);
    return Innerhalb(u);
}

double CGeoStrecke2D::Parameter(const CGeoPunkt2D& p) const {
    const CGeoPunkt2D d = a - b;
    if (std::fabs(d.x) > std::fabs(d.y)) return std::fabs(d.x) <= kGeoPunktEps ? 0.0 : (p.x - b.x) / d.x;
    return std::fabs(d.y) <= kGeoPunktEps ? 0.0 : (p.y - b.y) / d.y;
}

bool CGeoStrecke2D::Parallele(double e, CGeoStrecke2D& out) const {
    const double l = Laenge();
    if (l < kGeoPunktEps) return false;
    const CGeoPunkt2D d = b - a;
    const double mx = e * d.y / l, my = -e * d.x / l;
    out.a.x = a.x + mx;
    out.a.y = a.y + my;
    out.b.x = b.x + mx;
    out.b.y = b.y + my;
    return true;
}

bool CGeoStrecke2D::PunktInAbstand(double e, CGeoPunkt2D& out) const { return InAbstand(a, b, Laenge(), e, out); }

bool CGeoStrecke2D::PunktBeiAnteil(double t, CGeoPunkt2D& out) const {
    const double l = Laenge();
    if (l < kGeoPunktEps) return false;
    return PunktInAbstand(t * l, out);
}

bool CGeoStrecke2D::Verlaengern(double va, double vb) {
    CGeoPunkt2D na = a, nb = b;
    const bool movedA = PunktInAbstand(-va, na);
    const bool movedB = CGeoStrecke2D(b, a).PunktInAbstand(-vb, nb);
    if (movedA) a = CGeoPunkt2D(na.x, na.y);
    if (movedB) b = CGeoPunkt2D(nb.x, nb.y);
    return true;
}

double CGeoStrecke2D::Richtungswinkel(bool imBogenmass) const {
    if (Laenge() < kGeoPunktEps) return 0;
    const double w = std::atan2(b.y - a.y, b.x - a.x);
    return imBogenmass ? w : w * 180.0 / kGeoPolyPi;
}

double CGeoStrecke2D::Richtungswinkel2Pi() const {
    const CGeoPunkt2D d = b - a;
    if (std::fabs(d.x) > kGeoPunktEps) {
        const double w = std::atan2(d.y, d.x);
        return d.y < 0 ? w + 2 * kGeoPolyPi : w;
    }
    if (d.y > 0) return kGeoPolyPi / 2;
    if (d.y < 0) return 1.5 * kGeoPolyPi;
    return 0;
}

void CGeoStrecke2D::Richtungsvektor(CGeoPunkt2D& out) const {
    const CGeoPunkt2D d = b - a;
    const double q = d.LaengeQuadrat();
    if (q < kGeoQuadratEps) {
        out = CGeoPunkt2D(1, 0);
        return;
    }
    out = d / std::sqrt(q);
}

double CGeoStrecke2D::Steigung() const {
    if (Laenge() < kGeoPunktEps) return 0;
    const CGeoPunkt2D d = b - a;
    if (std::fabs(d.x) < kGeoPunktEps) return 1e32;
    return d.y / d.x;
}

bool CGeoStrecke2D::SchnittpunktDerGeraden(const CGeoStrecke2D& t, CGeoPunkt2D& out) const {
    const double dx1 = b.x - a.x, dx2 = t.b.x - t.a.x;
    const bool senkrecht1 = std::fabs(dx1) <= kGeoPunktEps, senkrecht2 = std::fabs(dx2) <= kGeoPunktEps;
    const double m1 = senkrecht1 ? 1e10 : (b.y - a.y) / dx1;
    const double m2 = senkrecht2 ? 1e10 : (t.b.y - t.a.y) / dx2;
    if ((std::fabs(m1) < kGeoPunktEps && std::fabs(m2) < kGeoPunktEps) || std::fabs(m2 - m1) < kGeoPunktEps)
        return false;
    double x, y;
    if (senkrecht1) {
        x = a.x;
        y = t.a.y + m2 * (a.x - t.a.x);
    } else if (senkrecht2) {
        x = t.a.x;
        y = a.y + m1 * (t.a.x - a.x);
    } else {
        const double b1 = a.y - m1 * a.x, b2 = t.a.y - m2 * t.a.x;
        x = (b1 - b2) / (m2 - m1);
        y = m1 * x + b1;
    }
    out.x = x;
    out.y = y;
    return true;
}

bool CGeoStrecke2D::Schnittpunkt(const CGeoStrecke2D& t, CGeoPunkt2D& out, int modus) const {
    const CGeoPunkt2D d = b - a, dt = t.b - t.a;
    const double c = Kreuz(d.x, d.y, dt.x, dt.y);
    if (std::fabs(c) < kGeoPunktEps) return false;
    const double u = ((a.y - t.a.y) * dt.x - (a.x - t.a.x) * dt.y) / c;
    const CGeoPunkt2D p = a + d * u;
    out.x = p.x;
    out.y = p.y;
    switch (modus) {
        case 1: return EnthaeltPunkt(out);
        case 2: return t.EnthaeltPunkt(out);
        case 3: return EnthaeltPunkt(out) && t.EnthaeltPunkt(out);
        default: return true;
    }
}

int CGeoStrecke2D::SchnittpunktMitLage(const CGeoStrecke2D& t, CGeoPunkt2D& out) const {
    const CGeoPunkt2D u = a - b, v = t.b - t.a;
    const double uu = u.LaengeQuadrat(), vv = v.LaengeQuadrat();
    if (uu < kGeoQuadratEps || vv < kGeoQuadratEps) return 0;
    const double c = Kreuz(u.x, u.y, v.x, v.y);
    if (c * c <= kGeoQuadratEps * uu * vv) return 0;
    const CGeoPunkt2D tb = t.b - b, bt = b - t.b;
    const double s = Kreuz(tb.x, tb.y, v.x, v.y) / c;
    const double r = Kreuz(bt.x, bt.y, u.x, u.y) / c;
    if (std::fabs(s) + std::fabs(r) >= 2e10) return 0;
    out.x = (1 - s) * b.x + s * a.x;
    out.y = (1 - s) * b.y + s * a.y;
    const bool aufDieser = Innerhalb(s), aufAnderer = Innerhalb(r);
    if (aufDieser && aufAnderer) return 2;
    if (aufDieser) return 3;
    if (aufAnderer) return 4;
    return 1;
}

bool GeoStreckenKreuzen(const CGeoStrecke2D& s, const CGeoStrecke2D& t) {
    const int o1 = GeoOrientierung(s.a.x, s.a.y, s.b.x, s.b.y, t.a.x, t.a.y);
    const int o2 = GeoOrientierung(s.a.x, s.a.y, s.b.x, s.b.y, t.b.x, t.b.y);
    const int o3 = GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, s.a.x, s.a.y);
    const int o4 = GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, s.b.x, s.b.y);
    return o1 != o2 && o3 != o4;
}

// A proper crossing only: touching and collinear segments do not cross.
bool CGeoStrecke2D::KreuztStrecke(const CGeoStrecke2D& t) const {
    if (GeoOrientierung(a.x, a.y, b.x, b.y, t.a.x, t.a.y) == 0 || GeoOrientierung(a.x, a.y, b.x, b.y, t.b.x, t.b.y) == 0 ||
        GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, a.x, a.y) == 0 || GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, b.x, b.y) == 0)
        return false;
    if (GeoOrientierung(a.x, a.y, b.x, b.y, t.a.x, t.a.y) == GeoOrientierung(a.x, a.y, b.x, b.y, t.b.x, t.b.y))
        return false;
    return GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, a.x, a.y) !=
           GeoOrientierung(t.a.x, t.a.y, t.b.x, t.b.y, b.x, b.y);
}

void CGeoStrecke2D::Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass) {
    a.Drehen(zentrum, winkel, imBogenmass);
    b.Drehen(zentrum, winkel, imBogenmass);
}

void CGeoStrecke2D::DrehenUmNullpunkt(double winkel, bool imBogenmass) {
    a.DrehenUmNullpunkt(winkel, imBogenmass);
    b.DrehenUmNullpunkt(winkel, imBogenmass);
}

// ---- CGeoStrecke3D ----

bool CGeoStrecke3D::ParalleleImGrundriss(double e, CGeoStrecke3D& out) const {
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l < kGeoPunktEps) return false;
    const double mx = e * dy / l, my = -e * dx / l;
    out.a.x = a.x + mx;
    out.a.y = a.y + my;
    out.a.z = a.z;
    out.b.x = b.x + mx;
    out.b.y = b.y + my;
    out.b.z = b.z;
    return true;
}

bool CGeoStrecke3D::PunktInAbstand(double e, CGeoPunkt3D& out) const { return InAbstand(a, b, Laenge(), e, out); }

bool CGeoStrecke3D::PunktBeiAnteil(double t, CGeoPunkt3D& out) const { return PunktInAbstand(t * Laenge(), out); }

bool CGeoStrecke3D::Verlaengern(double va, double vb) {
    CGeoPunkt3D na = a, nb = b;
    const bool movedA = PunktInAbstand(-va, na);
    const bool movedB = CGeoStrecke3D(b, a).PunktInAbstand(-vb, nb);
    if (movedA) a = CGeoPunkt3D(na.x, na.y, na.z);
    if (movedB) b = CGeoPunkt3D(nb.x, nb.y, nb.z);
    return true;
}

double CGeoStrecke3D::Gefaelle() const {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l < kGeoPunktEps) return 1e32;
    return (b.z - a.z) / l;
}
