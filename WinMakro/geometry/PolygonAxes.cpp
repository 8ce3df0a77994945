// Member axes against polygons: crossings of a line with an outline, clipping of segments and
// member axes with the cut angles of a bar of given width, and the joint angles at the corners
// of a ring of members.
#include <cmath>
#include <vector>

#include "PlaneGeometry.h"
#include "Polygon.h"

namespace winmakro_axes {

constexpr double kTol = 1e-6;
constexpr double kRad = 180.0 / 3.141592653589793;

XY AxisEnd(const GEOM2_Achse& a) {
    return {a.dX + a.dLaenge * std::cos(a.dWinkel / kRad), a.dY + a.dLaenge * std::sin(a.dWinkel / kRad)};
}

double Dist(const XY& a, const XY& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// atan2(along, across) of v measured against the unit direction (ex, ey), in degrees.
double JointAngle(double ex, double ey, double u, double v) {
    // A joint line of no length (the moved lines meet at the corner itself) is a square joint;
    // atan2 of two signed zeros would give a half turn.
    if (std::hypot(u, v) < 1e-12) return 0.0;
    double along = u * ex + v * ey;
    double across = u * ey - v * ex;
    return std::atan2(along, across) * kRad;
}

// The crossing of the line through edges' moved lines; false when a shift or the crossing fails.
bool ShiftedCrossing(const CPolygon& poly, long e1, long e2, double& x, double& y) {
    XY a1, a2, b1, b2, s1, s2, t1, t2;
    if (!poly.GetKante(e1, a1, a2) || !poly.GetKante(e2, b1, b2)) return false;
    if (!StreckeRechtsVerschieben(a1.x, a1.y, a2.x, a2.y, poly.GetAbst(e1), kTol, s1.x, s1.y, s2.x, s2.y)) return false;
    if (!StreckeRechtsVerschieben(b1.x, b1.y, b2.x, b2.y, poly.GetAbst(e2), kTol, t1.x, t1.y, t2.x, t2.y)) return false;
    return GeradenSchnitt(s1.x, s1.y, s2.x, s2.y, t1.x, t1.y, t2.x, t2.y, x, y, kTol);
}

// The edge's unit direction; false for an invalid index or a too short edge.
bool EdgeDirection(const CPolygon& poly, long i, XY& a, XY& b, double& ex, double& ey) {
    if (!poly.GetKante(i, a, b)) return false;
    double len = Dist(a, b);
    if (len < kTol) return false;
    ex = (b.x - a.x) / len;
    ey = (b.y - a.y) / len;
    return true;
}

// Cut angle of one end of a bar: from the crossings of the bar's two side lines.
double EndCut(bool atStart, const GEOM2_Achse& axis, const CPolygon& poly, double width, bool& found) {
    XY a, b;
    bool fa = SeitenschnittpunktSuchen(atStart, axis, width / 2, poly, a);
    bool fb = SeitenschnittpunktSuchen(atStart, axis, -width / 2, poly, b);
    found = (fa || fb) && Dist(a, b) > kTol;
    if (!found) return 0.0;
    return axis.dWinkel + 90.0 - std::atan2(b.y - a.y, b.x - a.x) * kRad;
}

}  // namespace winmakro_axes

bool CPolygon::GetSchnittpunkte(const XY& a, const XY& b, std::vector<XY>& out) const {
    const double t = winmakro_axes::kTol;
    for (long i = 0; i < m_lAnzahl; ++i) {
        XY p, q, s;
        GetKante(i, p, q);
        if (GeradenSchnitt(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, s.x, s.y, t) &&
            IsPunktAufStrecke(s.x, s.y, p.x, p.y, q.x, q.y, t) && IsPunktAufStrecke(s.x, s.y, a.x, a.y, b.x, b.y, t)) {
            out.push_back(s);
        }
    }
    return !out.empty();
}

bool SeitenschnittpunktSuchen(bool bAnfang, const GEOM2_Achse& axis, double offset, const CPolygon& poly, XY& found) {
    using winmakro_axes::kTol;
    if (poly.lGetAnzahl() < 3) return false;
    XY s{axis.dX, axis.dY}, e = winmakro_axes::AxisEnd(axis);
    XY r = bAnfang ? s : e;
    found = r;
    XY m1, m2;
    if (!StreckeRechtsVerschieben(s.x, s.y, e.x, e.y, offset, kTol, m1.x, m1.y, m2.x, m2.y)) return false;
    double best = 1e30;
    XY hit;
    for (long k = poly.lGetAnzahl() - 1; k >= 0; --k) {
        XY p, q, i;
        poly.GetKante(k, p, q);
        if (!GeradenSchnitt(m1.x, m1.y, m2.x, m2.y, p.x, p.y, q.x, q.y, i.x, i.y, kTol)) continue;
        if (!IsPunktAufStrecke(i.x, i.y, p.x, p.y, q.x, q.y, kTol)) continue;
        double d = winmakro_axes::Dist(i, r);
        if (d < best) {
            best = d;
            hit = i;
        }
    }
    if (best >= 1e29) return false;
    found = hit;
    return true;
}

void AchsRichtungAngleichen(double& angle, double& wanted, XY& p1, XY& p2) {
    if (std::fabs(angle - wanted) > 0.001) {
        std::swap(p1, p2);
        angle = wanted;
    }
}

bool AchseAusPunkten(const XY& a, const XY& b, GEOM2_Achse& out) {
    out.dLaenge = winmakro_axes::Dist(a, b);
    if (out.dLaenge < winmakro_axes::kTol) return false;
    out.dWinkel = std::atan2(b.y - a.y, b.x - a.x) * winmakro_axes::kRad;
    out.dX = a.x;
    out.dY = a.y;
    out.dWinkelAnfang = out.dWinkelEnde = 0.0;
    return true;
}

bool AchseAnPolygonKappen(double x, double y, double angle, const CPolygon& poly, double width, GEOM2_Achse& out) {
    using winmakro_axes::kTol;
    out.dLaenge = 0.0;
    long n = poly.lGetAnzahl();
    if (n < 3) return false;
    XY p0{x, y};
    XY f{x + 1000 * std::cos(angle / winmakro_axes::kRad), y + 1000 * std::sin(angle / winmakro_axes::kRad)};
    XY h1, h2;
    long k1 = -1, k2 = -1;
    for (long k = n - 1; k >= 0 && k2 < 0; --k) {
        XY p, q, i;
        poly.GetKante(k, p, q);
        if (!GeradenSchnitt(p0.x, p0.y, f.x, f.y, p.x, p.y, q.x, q.y, i.x, i.y, kTol)) continue;
        if (!IsPunktAufStrecke(i.x, i.y, p.x, p.y, q.x, q.y, kTol)) continue;
        if (k1 < 0) {
            h1 = i;
            k1 = k;
        } else if (winmakro_axes::Dist(i, h1) > 0.01) {
            h2 = i;
            k2 = k;
        }
    }
    if (k2 < 0) return false;
    // Edges with an offset of their own cut the axis on their moved line.
    auto moveToOffset = [&](long k, XY& h) {
        if (std::fabs(poly.GetAbst(k)) <= kTol) return;
        XY p, q, s1, s2, i;
        poly.GetKante(k, p, q);
        if (!StreckeRechtsVerschieben(p.x, p.y, q.x, q.y, poly.GetAbst(k), kTol, s1.x, s1.y, s2.x, s2.y)) return;
        if (GeradenSchnitt(p0.x, p0.y, f.x, f.y, s1.x, s1.y, s2.x, s2.y, i.x, i.y, kTol)) h = i;
    };
    moveToOffset(k1, h1);
    moveToOffset(k2, h2);
    double direction = std::atan2(h2.y - h1.y, h2.x - h1.x) * winmakro_axes::kRad;
    AchsRichtungAngleichen(direction, angle, h1, h2);
    out.dWinkel = direction;
    out.dX = h1.x;
    out.dY = h1.y;
    out.dLaenge = winmakro_axes::Dist(h1, h2);
    if (out.dLaenge < kTol) return false;
    out.dWinkelAnfang = out.dWinkelEnde = 0.0;
    bool found = false;
    double cut = winmakro_axes::EndCut(true, out, poly, width, found);
    if (found) out.dWinkelAnfang = cut;
    cut = winmakro_axes::EndCut(false, out, poly, width, found);
    if (found) out.dWinkelEnde = cut;
    return true;
}

bool CPolygon::ClippKante(XY& a, XY& b) const {
    const double t = winmakro_axes::kTol;
    bool aIn = IsPunktInnerhalb(1, a.x, a.y, t), bIn = IsPunktInnerhalb(1, b.x, b.y, t);
    if (aIn && bIn) return false;
    GEOM2_Achse axis, clipped;
    // A segment without length has no direction to clip along.
    if (!AchseAusPunkten(a, b, axis)) return false;
    if (!AchseAnPolygonKappen(a.x, a.y, axis.dWinkel, *this, 0.001, clipped)) return false;
    if (!aIn) a = XY{clipped.dX, clipped.dY};
    if (!bIn) b = winmakro_axes::AxisEnd(clipped);
    return true;
}

bool CPolygon::ClippKante(GEOM2_Achse& axis, double width) const {
    const double t = winmakro_axes::kTol;
    if (std::fabs(width) < t) return false;
    XY s{axis.dX, axis.dY}, e = winmakro_axes::AxisEnd(axis);
    bool sIn = IsPunktInnerhalb(0, s.x, s.y, t), eIn = IsPunktInnerhalb(0, e.x, e.y, t);
    if (sIn && eIn) return false;
    std::vector<XY> crossings;
    if (!GetSchnittpunkte(s, e, crossings)) {
        axis.dLaenge = 0.0;
        return true;
    }
    GEOM2_Achse clipped;
    if (!AchseAnPolygonKappen(s.x, s.y, axis.dWinkel, *this, width, clipped)) return true;
    XY s2 = s, e2 = e;
    if (!sIn) {
        s2 = XY{clipped.dX, clipped.dY};
        axis.dWinkelAnfang = clipped.dWinkelAnfang;
    }
    if (!eIn) {
        e2 = winmakro_axes::AxisEnd(clipped);
        axis.dWinkelEnde = clipped.dWinkelEnde;
    }
    double len = winmakro_axes::Dist(s2, e2);
    if (len > t) {
        axis.dX = s2.x;
        axis.dY = s2.y;
        axis.dLaenge = len;
    }
    return true;
}

double CPolygon::dGetAnschlussWinkelAmAnfang(long i) const {
    XY a, b;
    double ex, ey, x, y;
    long prev = i == 0 ? m_lAnzahl - 1 : i - 1;
    if (!IsIOk(prev) || !winmakro_axes::EdgeDirection(*this, i, a, b, ex, ey)) return 0.0;
    if (!winmakro_axes::ShiftedCrossing(*this, i, prev, x, y)) return 0.0;
    return winmakro_axes::JointAngle(ex, ey, x - a.x, y - a.y);
}

double CPolygon::dGetAnschlussWinkelAmEnde(long i) const {
    XY a, b;
    double ex, ey, x, y;
    if (!winmakro_axes::EdgeDirection(*this, i, a, b, ex, ey)) return 0.0;
    if (!winmakro_axes::ShiftedCrossing(*this, i, Next(i), x, y)) return 0.0;
    return -winmakro_axes::JointAngle(ex, ey, x - b.x, y - b.y);
}

double CPolygon::dGetAnschlussWinkelAmAnfang(long i, const XY& p) const {
    XY a, b;
    double ex, ey;
    if (!winmakro_axes::EdgeDirection(*this, i, a, b, ex, ey)) return 0.0;
    return winmakro_axes::JointAngle(ex, ey, p.x - a.x, p.y - a.y);
}

double CPolygon::dGetAnschlussWinkelAmEnde(long i, const XY& p) const {
    XY a, b;
    double ex, ey;
    if (!winmakro_axes::EdgeDirection(*this, i, a, b, ex, ey)) return 0.0;
    return -winmakro_axes::JointAngle(ex, ey, p.x - b.x, p.y - b.y);
}
