// Points and line segments of the window pictures, and cutting segments at hiding polygons.
#include <cmath>

#include "MStrecke.h"
#include "PlaneGeometry.h"

namespace winmakro_strecke {

constexpr double kTol = 1e-6;
constexpr double kTwoPi = 2 * 3.141592653589793;
constexpr double kNoDirection = 500.0;

double DirectionZ(double dx, double dy, double tol) {
    double a = std::atan2(dy, dx);
    if (a < -tol) a += kTwoPi;
    return a;
}

}  // namespace winmakro_strecke

double CXY::GetLen() const { return std::sqrt(x * x + y * y); }

double CXY::GetDistance(const CXY& p) const { return std::hypot(p.x - x, p.y - y); }

double CXY::GetAngle(const CXY& p) const {
    double dx = p.x - x, dy = p.y - y;
    if (std::hypot(dx, dy) < winmakro_strecke::kTol) return winmakro_strecke::kNoDirection;
    return winmakro_strecke::DirectionZ(dx, dy, winmakro_strecke::kTol);
}

void CMStrecke::SetPunkte(double px1, double py1, double px2, double py2) {
    x1 = px1;
    y1 = py1;
    x2 = px2;
    y2 = py2;
    m_bDurchgezogen = true;
}

void CMStrecke::SetPunkte(const XY& a, const XY& b) {
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
}

void CMStrecke::SetPunkte(const CPolygonPunkt& a, const CPolygonPunkt& b) { SetPunkte(XY{a.x, a.y}, XY{b.x, b.y}); }

void CMStrecke::GetPunkte(XY& a, XY& b) const {
    a = XY{x1, y1};
    b = XY{x2, y2};
}

void CMStrecke::GetPunkte(CXY& a, CXY& b) const {
    a.Set(x1, y1);
    b.Set(x2, y2);
}

double CMStrecke::GetLaenge() const { return std::hypot(x2 - x1, y2 - y1); }

void CMStrecke::GetProjektionen(double& dx, double& dy) const {
    dx = x2 - x1;
    dy = y2 - y1;
}

double CMStrecke::GetWinkel() const { return std::atan2(y2 - y1, x2 - x1); }

double CMStrecke::GetWinkelZ(double tol) const {
    if (GetLaenge() < winmakro_strecke::kTol) return winmakro_strecke::kNoDirection;
    double a = winmakro_strecke::DirectionZ(x2 - x1, y2 - y1, tol);
    if (std::fabs(a - winmakro_strecke::kTwoPi) < tol) a = 0.0;
    return a;
}

void CMStrecke::GetPunktAufStrecke(double s, XY& p) const {
    p = XY{0.0, 0.0};
    double len = GetLaenge();
    if (len < winmakro_strecke::kTol) return;
    p.x = x1 + (x2 - x1) * s / len;
    p.y = y1 + (y2 - y1) * s / len;
}

bool CMStrecke::GetLot(const XY& p, XY& foot, bool& inside) const {
    if (GetLaenge() < winmakro_strecke::kTol) return false;
    double distance;
    long on;
    LotFusspunkt(p.x, p.y, x1, y1, x2, y2, winmakro_strecke::kTol, foot.x, foot.y, distance, on);
    inside = on != 0;
    return true;
}

double CMStrecke::GetLotAbstand(const XY& p, bool& inside) const {
    double fx, fy, distance;
    long on;
    LotFusspunkt(p.x, p.y, x1, y1, x2, y2, winmakro_strecke::kTol, fx, fy, distance, on);
    inside = on != 0;
    return distance;
}

bool CMStrecke::GetSchnittPunkt(const CMStrecke& o, XY& s, double tol) const {
    return GeradenSchnitt(x1, y1, x2, y2, o.x1, o.y1, o.x2, o.y2, s.x, s.y, tol);
}

bool CMStrecke::GetSchnittPunkt(const CMStrecke& o, CPolygonPunkt& s) const {
    XY p{s.x, s.y};
    if (!GetSchnittPunkt(o, p)) return false;
    s.x = p.x;
    s.y = p.y;
    return true;
}

bool CMStrecke::IsCross(const CMStrecke& o) const {
    XY s;
    return IsCross(o, s);
}

bool CMStrecke::IsCross(const CMStrecke& o, XY& s) const {
    const double t = winmakro_strecke::kTol;
    auto meets = [t](double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by) < t; };
    if (meets(x1, y1, o.x2, o.y2) || meets(x2, y2, o.x2, o.y2) || meets(x1, y1, o.x1, o.y1) || meets(x2, y2, o.x1, o.y1)) {
        return false;
    }
    if (!GetSchnittPunkt(o, s)) return false;
    return IsPunktAufStrecke(s.x, s.y, x1, y1, x2, y2, t) && IsPunktAufStrecke(s.x, s.y, o.x1, o.y1, o.x2, o.y2, t);
}

bool CMStrecke::IsPunktAuf(const XY& p, double tol) const { return IsPunktAufStrecke(p.x, p.y, x1, y1, x2, y2, tol); }

bool CMStrecke::IsUeberlagerung(const CMStrecke& o) const {
    const double t = 0.001;
    if (std::fabs(PunktGeradenAbstand(x1, y1, x2, y2, o.x1, o.y1)) > t) return false;
    if (std::fabs(PunktGeradenAbstand(x1, y1, x2, y2, o.x2, o.y2)) > t) return false;
    if (std::fabs(PunktGeradenAbstand(o.x1, o.y1, o.x2, o.y2, x1, y1)) > t) return false;
    if (std::fabs(PunktGeradenAbstand(o.x1, o.y1, o.x2, o.y2, x2, y2)) > t) return false;
    return IsPunktAuf(XY{o.x1, o.y1}, t) || IsPunktAuf(XY{o.x2, o.y2}, t) || o.IsPunktAuf(XY{x1, y1}, t) ||
           o.IsPunktAuf(XY{x2, y2}, t);
}

bool CMStrecke::IsInside(const CPolygon& poly) const {
    return poly.IsPunktInnerhalb(0, (x1 + x2) / 2, (y1 + y2) / 2, 1e-5);
}

bool CMStrecke::Clipp(const CPolygon& poly) {
    XY a{x1, y1}, b{x2, y2};
    if (poly.ClippKante(a, b)) SetPunkte(a, b);
    return true;
}

bool CMStrecke::ParallelVerschieben(double a) {
    double len = GetLaenge();
    if (len < winmakro_strecke::kTol) return false;
    double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    Verschieben(uy * a, -ux * a);
    return true;
}

void CMStrecke::SetLaengeP1_P2(double len) {
    double l = GetLaenge();
    if (l < winmakro_strecke::kTol) return;
    x2 = x1 + (x2 - x1) * len / l;
    y2 = y1 + (y2 - y1) * len / l;
}

void CMStrecke::SpiegelMitteY() { std::swap(x1, x2); }

void CMStrecke::Verschieben(double dx, double dy) {
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

void ClippKante(const CPolygon& poly, CMStrecke& line) {
    const double t = winmakro_strecke::kTol;
    bool a = poly.IsPunktInnerhalb(0, line.x1, line.y1, t);
    bool b = poly.IsPunktInnerhalb(0, line.x2, line.y2, t);
    if (a == b) return;
    std::vector<XY> hits;
    if (!poly.GetSchnittpunkte(XY{line.x1, line.y1}, XY{line.x2, line.y2}, hits)) return;
    if (a) {
        line.x1 = hits[0].x;
        line.y1 = hits[0].y;
    } else {
        line.x2 = hits[0].x;
        line.y2 = hits[0].y;
    }
}

bool ClippKanteAnPolys(const CMStrecke& line, const std::vector<CPolygon>& polys, std::vector<CMStrecke>& out,
                       bool byPrio) {
    double len = line.GetLaenge();
    if (len < winmakro_strecke::kTol) return false;
    double a = std::atan2(line.y2 - line.y1, line.x2 - line.x1);
    double c = std::cos(a), s = std::sin(a);
    auto toLocal = [&](const XY& p) {
        double dx = p.x - line.x1, dy = p.y - line.y1;
        return XY{dx * c + dy * s, -dx * s + dy * c};
    };
    auto toPlane = [&](double lx) { return XY{line.x1 + lx * c, line.y1 + lx * s}; };
    std::vector<XY> cuts = {XY{0, 0}};
    for (const CPolygon& p : polys) {
        if (byPrio && line.GetPrio() >= p.m_lMarke) continue;
        if (p.lFindePunkt(XY{line.x1, line.y1}, 0.01) >= 0 && p.lFindePunkt(XY{line.x2, line.y2}, 0.01) >= 0) continue;
        std::vector<XY> hits;
        p.GetSchnittpunkte(XY{line.x1, line.y1}, XY{line.x2, line.y2}, hits);
        if (hits.size() != 2) continue;
        cuts.push_back(toLocal(hits[0]));
        cuts.push_back(toLocal(hits[1]));
    }
    if (cuts.size() < 3) return false;
    for (size_t i = 0; i < cuts.size(); ++i) {
        for (size_t j = i + 1; j < cuts.size(); ++j) {
            if (cuts[i].x > cuts[j].x + 1e-6) std::swap(cuts[i], cuts[j]);
        }
    }
    cuts.push_back(XY{len, 0});
    for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
        XY p = toPlane(cuts[i].x), q = toPlane(cuts[i + 1].x);
        double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
        bool hidden = false;
        for (const CPolygon& poly : polys) {
            if (poly.IsPunktInnerhalb(0, mx, my, 1e-5)) {
                hidden = true;
                break;
            }
        }
        if (hidden) continue;
        CMStrecke piece(p.x, p.y, q.x, q.y);
        piece.SetFarbe(line.GetFarbe());
        out.push_back(piece);
    }
    return true;
}
