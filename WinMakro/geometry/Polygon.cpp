// The polygon class: storage, point access, edges, measures, orientation, transforms, search
// and the point-in-polygon test.
#include "Polygon.h"

#include <cmath>
#include <stdexcept>

#include "PlaneGeometry.h"

namespace winmakro_polygon {

constexpr double kTol = 1e-6;
constexpr double kDegree = 3.141592653589793 / 180.0;

}  // namespace winmakro_polygon

bool CPolygonPunkt::operator==(const CPolygonPunkt& o) const {
    using winmakro_polygon::kTol;
    return std::fabs(x - o.x) < kTol && std::fabs(y - o.y) < kTol && std::fabs(z - o.z) < kTol &&
           std::fabs(Abst - o.Abst) < kTol && Flag == o.Flag;
}

CPolygon& CPolygon::operator=(const CPolygon& other) {
    if (this != &other) {
        m_Punkte = other.m_Punkte;
        m_lAnzahl = static_cast<long>(m_Punkte.size());
        m_lMarke = other.m_lMarke;
    }
    return *this;
}

void CPolygon::Delete() {
    m_Punkte.clear();
    m_lAnzahl = 0;
}

void CPolygon::AddPunkt(double x, double y) { AddPunkt(CPolygonPunkt(x, y)); }
void CPolygon::AddPunkt(double x, double y, double z) { AddPunkt(CPolygonPunkt(x, y, z)); }
void CPolygon::AddPunkt(double x, double y, double z, double abst, long flag) {
    AddPunkt(CPolygonPunkt(x, y, z, abst, flag));
}
void CPolygon::AddPunkt(const POLY_KOORDINATE& p) { AddPunkt(CPolygonPunkt(p.x, p.y, p.z)); }
void CPolygon::AddPunkt(const CPolygonPunkt& p) {
    m_Punkte.push_back(p);
    m_lAnzahl = static_cast<long>(m_Punkte.size());
}

bool CPolygon::GetPunkt(long i, double& x, double& y) const {
    if (!IsIOk(i)) {
        x = y = 0.0;
        return false;
    }
    x = P(i).x;
    y = P(i).y;
    return true;
}

bool CPolygon::SetPunkt(long i, double x, double y) {
    if (!IsIOk(i)) return false;
    P(i).x = x;
    P(i).y = y;
    return true;
}

double CPolygon::GetX(long i) const { return IsIOk(i) ? P(i).x : 0.0; }
double CPolygon::GetY(long i) const { return IsIOk(i) ? P(i).y : 0.0; }
double CPolygon::GetZ(long i) const { return IsIOk(i) ? P(i).z : 0.0; }
double CPolygon::GetAbst(long i) const { return IsIOk(i) ? P(i).Abst : 0.0; }
long CPolygon::GetFlag(long i) const { return IsIOk(i) ? P(i).Flag : -1; }

void CPolygon::SetAbst(long i, double abst) {
    if (IsIOk(i)) P(i).Abst = abst;
}

void CPolygon::SetFlag(long i, long flag) {
    if (IsIOk(i)) P(i).Flag = flag;
}

void CPolygon::SetFlags(double abst, long flag) {
    for (CPolygonPunkt& p : m_Punkte) {
        p.Abst = abst;
        p.Flag = flag;
    }
}

void CPolygon::ToXYZ(long i, POLY_KOORDINATE& out) const {
    if (!IsIOk(i)) throw std::out_of_range("CPolygon::ToXYZ: no such point");
    out.x = P(i).x;
    out.y = P(i).y;
    out.z = P(i).z;
}

bool CPolygon::TransPunktMatrixToXYZ(long i, const double m[12], POLY_KOORDINATE& out) const {
    out.x = m[9];
    out.y = m[10];
    out.z = m[11];
    if (!IsIOk(i)) return false;
    double p[3] = {P(i).x, P(i).y, P(i).z}, r[3];
    MatrixPunkt(p, m, r);
    out.x = r[0];
    out.y = r[1];
    out.z = r[2];
    return true;
}

bool CPolygon::GetKante(long i, double& x1, double& y1, double& x2, double& y2) const {
    if (!IsIOk(i)) return false;
    const CPolygonPunkt& a = P(i);
    const CPolygonPunkt& b = P(Next(i));
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
    return true;
}

bool CPolygon::GetKante(long i, XY& a, XY& b) const { return GetKante(i, a.x, a.y, b.x, b.y); }

bool CPolygon::GetKante(long i, POLY_KOORDINATE& a, POLY_KOORDINATE& b) const {
    if (!GetKante(i, a.x, a.y, b.x, b.y)) return false;
    a.z = P(i).z;
    b.z = P(Next(i)).z;
    return true;
}

bool CPolygon::GetKante(long i, XY& a, XY& b, double d) const {
    if (!GetKante(i, a, b)) return false;
    double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 2 * d + winmakro_polygon::kTol) return false;
    double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    a.x += ux * d;
    a.y += uy * d;
    b.x -= ux * d;
    b.y -= uy * d;
    return true;
}

double CPolygon::GetLaengeXY(long i) const {
    double x1, y1, x2, y2;
    if (!GetKante(i, x1, y1, x2, y2)) return 0.0;
    return std::hypot(x2 - x1, y2 - y1);
}

double CPolygon::GetKantenWinkel(long i) const {
    double x1, y1, x2, y2;
    if (!GetKante(i, x1, y1, x2, y2)) return 0.0;
    if (std::hypot(x2 - x1, y2 - y1) < winmakro_polygon::kTol) return 0.0;
    return std::atan2(y2 - y1, x2 - x1);
}

bool CPolygon::GetBox(XY& min, XY& max) const {
    min.x = min.y = 1e30;
    max.x = max.y = -1e30;
    for (const CPolygonPunkt& p : m_Punkte) {
        min.x = std::fmin(min.x, p.x);
        min.y = std::fmin(min.y, p.y);
        max.x = std::fmax(max.x, p.x);
        max.y = std::fmax(max.y, p.y);
    }
    return m_lAnzahl >= 2;
}

bool CPolygon::GetSize(double& width, double& height) const {
    XY min, max;
    if (!GetBox(min, max)) {
        width = height = 0.0;
        return false;
    }
    width = max.x - min.x;
    height = max.y - min.y;
    return true;
}

bool CPolygon::Get4BorderPoints(XY& a, XY& b, XY& c, XY& d) const {
    XY min, max;
    if (!GetBox(min, max)) return false;
    const XY corners[4] = {{min.x, max.y}, {min.x, min.y}, {max.x, max.y}, {max.x, min.y}};
    XY* outs[4] = {&a, &b, &c, &d};
    for (int k = 0; k < 4; ++k) {
        double best = 1e300;
        for (const CPolygonPunkt& p : m_Punkte) {
            double dist = std::hypot(p.x - corners[k].x, p.y - corners[k].y);
            if (dist < best) {
                best = dist;
                outs[k]->x = p.x;
                outs[k]->y = p.y;
            }
        }
    }
    return true;
}

double CPolygon::OrientationSum() const {
    long n = m_lAnzahl;
    if (n < 1) return 0.0;
    double s = (P(n - 1).x - P(0).x) * (P(n - 1).y + P(0).y);
    for (long i = 0; i + 1 < n; ++i) s += (P(i).x - P(i + 1).x) * (P(i).y + P(i + 1).y);
    return s;
}

double CPolygon::GetFlaechenInhalt() const { return m_lAnzahl < 3 ? 0.0 : std::fabs(OrientationSum()) / 2.0; }

bool CPolygon::IsDrehsinnPositiv() const { return m_lAnzahl >= 3 && OrientationSum() > winmakro_polygon::kTol; }

void CPolygon::UmlaufsinnDrehen() {
    long m = m_lAnzahl;
    if (m < 1) return;
    if (m > 1 && std::hypot(P(m - 1).x - P(0).x, P(m - 1).y - P(0).y) < winmakro_polygon::kTol) --m;
    for (long k = 1; k <= (m - 1) / 2; ++k) std::swap(P(k), P(m - k));
}

void CPolygon::UmlaufsinnDrehen(bool bPositiv) {
    if (m_lAnzahl < 3) return;
    if (bPositiv != IsDrehsinnPositiv()) UmlaufsinnDrehen();
}

void CPolygon::IndizesUmsetzen(long k) {
    long n = m_lAnzahl;
    if (k == 0 || k > n || k < -n) return;
    std::vector<CPolygonPunkt> turned(m_Punkte.size());
    for (long i = 0; i < n; ++i) turned[static_cast<size_t>(i)] = P(((i + k) % n + n) % n);
    m_Punkte.swap(turned);
}

bool CPolygon::NullkantenLoeschen(double dMin) {
    long n = m_lAnzahl;
    if (n < 2) return true;
    bool anyShort = false;
    for (long i = 0; i + 1 < n && !anyShort; ++i) anyShort = GetLaengeXY(i) < dMin;
    if (!anyShort) return true;
    std::vector<CPolygonPunkt> kept;
    kept.reserve(m_Punkte.size());
    for (long i = 0; i < n; ++i) {
        if (GetLaengeXY(i) >= dMin) kept.push_back(P(i));
    }
    m_Punkte.swap(kept);
    m_lAnzahl = static_cast<long>(m_Punkte.size());
    return true;
}

void CPolygon::VerschiebeXY(double dx, double dy) {
    for (CPolygonPunkt& p : m_Punkte) {
        p.x += dx;
        p.y += dy;
    }
}

void CPolygon::RotTrans(double angle, double tx, double ty) {
    RotTrans(std::cos(angle * winmakro_polygon::kDegree), std::sin(angle * winmakro_polygon::kDegree), tx, ty);
}

void CPolygon::RotTrans(double c, double s, double tx, double ty) {
    for (CPolygonPunkt& p : m_Punkte) {
        double x = p.x * c - p.y * s + tx;
        double y = p.x * s + p.y * c + ty;
        p.x = x;
        p.y = y;
    }
}

void CPolygon::TransRot(double tx, double ty, double angle) {
    double c = std::cos(angle * winmakro_polygon::kDegree), s = std::sin(angle * winmakro_polygon::kDegree);
    // Quarter turns come out exact.
    if (std::fabs(c) < winmakro_polygon::kTol) c = 0.0;
    if (std::fabs(s) < winmakro_polygon::kTol) s = 0.0;
    TransRot(tx, ty, c, s);
}

void CPolygon::TransRot(double tx, double ty, double c, double s) {
    for (CPolygonPunkt& p : m_Punkte) {
        double u = p.x + tx, v = p.y + ty;
        p.x = u * c - v * s;
        p.y = u * s + v * c;
    }
}

bool CPolygon::SkaliereXY(double width, double height) {
    XY min, max;
    if (!GetBox(min, max)) return false;
    double w = max.x - min.x, h = max.y - min.y;
    // A box without width (or height) has nothing to stretch in that direction: the points are
    // only moved there, rather than divided by zero.
    double sx = w > 0.0 ? width / w : 1.0, sy = h > 0.0 ? height / h : 1.0;
    for (CPolygonPunkt& p : m_Punkte) {
        p.x = (p.x - min.x) * sx;
        p.y = (p.y - min.y) * sy;
    }
    return true;
}

void CPolygon::Spiegeln(int axis) {
    if (m_lAnzahl < 1) return;
    XY min, max;
    GetBox(min, max);
    double mx = (min.x + max.x) / 2.0, my = (min.y + max.y) / 2.0;
    for (CPolygonPunkt& p : m_Punkte) {
        if (axis == 2) p.y = 2 * my - p.y;
        else p.x = 2 * mx - p.x;
    }
}

long CPolygon::lFindePunkt(const XY& p, double tol) const {
    long best = -1;
    double bestDist = 1e30;
    for (long i = 0; i < m_lAnzahl; ++i) {
        double d = std::hypot(P(i).x - p.x, P(i).y - p.y);
        if (d < tol && d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

bool CPolygon::IsPunktAufRand(double x, double y, double tol) const {
    for (long i = 0; i < m_lAnzahl; ++i) {
        const CPolygonPunkt& a = P(i);
        const CPolygonPunkt& b = P(Next(i));
        if (IsPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, tol)) return true;
    }
    return false;
}

bool CPolygon::IsPunktInnerhalb(long mode, double px, double py, double tol) const {
    if (IsPunktAufRand(px, py, tol)) return mode != 0;
    long n = m_lAnzahl;
    if (n < 3) return false;
    long crossings = 0;
    double lastHeight = -1e100;
    for (long i = 0; i < n; ++i) {
        const CPolygonPunkt& a = P(i);
        const CPolygonPunkt& b = P(Next(i));
        double dx = b.x - a.x;
        if (std::fabs(dx) < winmakro_polygon::kTol) {
            if (std::fabs(a.x - px) < tol && py >= std::fmin(a.y, b.y) - tol && py <= std::fmax(a.y, b.y) + tol) {
                return false;
            }
            continue;
        }
        if ((std::fabs(px - a.x) < tol && std::fabs(py - a.y) < tol) ||
            (std::fabs(px - b.x) < tol && std::fabs(py - b.y) < tol)) {
            return false;
        }
        // Closed on the left, open on the right: a vertex shared by two edges counts once.
        if (px < std::fmin(a.x, b.x) - winmakro_polygon::kTol || px > std::fmax(a.x, b.x) - winmakro_polygon::kTol) {
            continue;
        }
        double ye = a.y + (b.y - a.y) / dx * (px - a.x);
        double len = std::hypot(dx, b.y - a.y);
        if (std::fabs(ye - py) < tol * std::fabs(len / dx)) return false;
        if (ye > py && std::fabs(ye - lastHeight) > tol) {
            ++crossings;
            lastHeight = ye;
        }
    }
    return (crossings % 2) == 1;
}

void PolygonZuruecksetzen(CPolygon& polygon) {
    polygon.Delete();
    polygon.m_lMarke = 0;
}

bool PolygonAnzahlSetzen(long n, CPolygon& polygon) {
    polygon.m_Punkte.resize(n > 0 ? static_cast<size_t>(n) : 0);
    polygon.m_lAnzahl = static_cast<long>(polygon.m_Punkte.size());
    polygon.m_lMarke = 1;
    return true;
}

bool PolygonKantenSchneidenSich(const CPolygon& a, const CPolygon& b, double tol) {
    for (long i = 0; i < a.lGetAnzahl(); ++i) {
        XY a1, a2;
        a.GetKante(i, a1, a2);
        for (long k = 0; k < b.lGetAnzahl(); ++k) {
            XY b1, b2;
            b.GetKante(k, b1, b2);
            double x, y;
            if (GeradenSchnitt(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, x, y, tol) &&
                IsPunktAufStrecke(x, y, a1.x, a1.y, a2.x, a2.y, tol) &&
                IsPunktAufStrecke(x, y, b1.x, b1.y, b2.x, b2.y, tol)) {
                return true;
            }
        }
    }
    return false;
}

bool PolygoneBeruehrenSich(const CPolygon& a, const CPolygon& b, double tol) {
    if (PolygonKantenSchneidenSich(a, b, tol)) return true;
    for (const CPolygonPunkt& p : a.m_Punkte) {
        if (b.IsPunktInnerhalb(1, p.x, p.y, tol)) return true;
    }
    for (const CPolygonPunkt& p : b.m_Punkte) {
        if (a.IsPunktInnerhalb(1, p.x, p.y, tol)) return true;
    }
    return false;
}
