// Points, segments and outlines in the plane and in space.
#include "GeoKlassen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "OvUtilGfx.h"

namespace geoklassen_impl {

constexpr double kEps = 1e-6;
constexpr double kSteil = 1e-4;  // slope tolerance of the line crossing
constexpr double kPi = 3.14159265358979323846;

bool Gleich(double a, double b) { return std::fabs(a - b) < kEps; }

bool InBox(double v, double a, double b) {
    return v >= std::min(a, b) - kEps && v <= std::max(a, b) + kEps;
}

template <class Vec>
int Entfernen(Vec& points, int i) {
    if (i == -1) {
        points.clear();
        return 1;
    }
    if (i < 0 || i >= int(points.size())) return 0;
    points.erase(points.begin() + i);
    return 1;
}

template <class Vec>
int Kanten(const Vec& points, int closed) {
    const int n = int(points.size());
    if (n == 0) return 0;
    return closed ? n : n - 1;
}

}  // namespace geoklassen_impl

// ---- points ----

bool CPnt2D::operator==(const CPnt2D& o) const {
    return geoklassen_impl::Gleich(x, o.x) && geoklassen_impl::Gleich(y, o.y);
}

double CPnt2D::Distance(const CPnt2D& o) const { return std::hypot(o.x - x, o.y - y); }

void CPnt2D::SetRounded(float fx, float fy) {
    x = OvUtil_PRound(double(fx), -5);
    y = OvUtil_PRound(double(fy), -5);
}

bool CPnt3D::operator==(const CPnt3D& o) const {
    using geoklassen_impl::Gleich;
    return Gleich(x, o.x) && Gleich(y, o.y) && Gleich(z, o.z);
}

double CPnt3D::Distance(const CPnt3D& o) const {
    const double dx = o.x - x, dy = o.y - y, dz = o.z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CPnt3D::SetRounded(float fx, float fy, float fz) {
    x = OvUtil_PRound(double(fx), -5);
    y = OvUtil_PRound(double(fy), -5);
    z = OvUtil_PRound(double(fz), -5);
}

int CPnt2DVec::Nearest(const CPnt2D& p, CPnt2D& out) const {
    if (empty()) return 0;
    const CPnt2D* best = &front();
    for (const CPnt2D& q : *this)
        if (q.Distance(p) < best->Distance(p)) best = &q;
    out = *best;
    return 1;
}

// ---- segments ----

int CLine2D::Intersect(const CLine2D& o, CPnt2D& out) const {
    using geoklassen_impl::kSteil;
    const double dx1 = p2.x - p1.x, dx2 = o.p2.x - o.p1.x;
    const bool senk1 = std::fabs(dx1) <= kSteil, senk2 = std::fabs(dx2) <= kSteil;
    const double m1 = senk1 ? 1e10 : (p2.y - p1.y) / dx1;
    const double m2 = senk2 ? 1e10 : (o.p2.y - o.p1.y) / dx2;
    if ((std::fabs(m1) < kSteil && std::fabs(m2) < kSteil) || std::fabs(m2 - m1) < kSteil) return 0;
    double x, y;
    if (senk1) {
        x = p1.x;
        y = o.p1.y + m2 * (x - o.p1.x);
    } else if (senk2) {
        x = o.p1.x;
        y = p1.y + m1 * (x - p1.x);
    } else {
        const double b1 = p1.y - m1 * p1.x, b2 = o.p1.y - m2 * o.p1.x;
        x = (b1 - b2) / (m2 - m1);
        y = m1 * x + b1;
    }
    out = CPnt2D(x, y);
    return 1;
}

int CLine2D::ParallelOffset(double d, CLine2D& out) const {
    const double len = Length();
    if (len < geoklassen_impl::kEps) return 0;
    const double nx = (p2.y - p1.y) / len, ny = -(p2.x - p1.x) / len;
    out = CLine2D(CPnt2D(p1.x + d * nx, p1.y + d * ny), CPnt2D(p2.x + d * nx, p2.y + d * ny));
    return 1;
}

double CLine2D::Angle(int radians) const {
    if (Length() < geoklassen_impl::kEps) return 0;
    const double a = std::atan2(p2.y - p1.y, p2.x - p1.x);
    return radians ? a : a * 180 / geoklassen_impl::kPi;
}

double CLine2D::SignedDistance(const CPnt2D& p) const {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (std::fabs(dx) < geoklassen_impl::kEps && std::fabs(dy) < geoklassen_impl::kEps)
        return p1.Distance(p);
    return ((p.y - p1.y) * dx - (p.x - p1.x) * dy) / Length();
}

int CLine2D::PointAtDistance(double d, CPnt2D& out) const {
    const double len = Length();
    if (len < geoklassen_impl::kEps) return 0;
    if (std::fabs(d) <= geoklassen_impl::kEps) {
        out = p1;
        return 1;
    }
    out = CPnt2D(p1.x + d * (p2.x - p1.x) / len, p1.y + d * (p2.y - p1.y) / len);
    return 1;
}

int CLine2D::Slope(double& out) const {
    const double dx = p2.x - p1.x;
    if (Length() <= geoklassen_impl::kEps || dx <= geoklassen_impl::kEps) return 0;
    out = (p2.y - p1.y) / dx;
    return 1;
}

int CLine2D::Contains(const CPnt2D& p) const {
    using geoklassen_impl::InBox;
    return InBox(p.x, p1.x, p2.x) && InBox(p.y, p1.y, p2.y) &&
           std::fabs(SignedDistance(p)) <= geoklassen_impl::kEps;
}

int CLine3D::PointAtDistance(double d, CPnt3D& out) const {
    const double len = p1.Distance(p2);
    if (len < geoklassen_impl::kEps) return 0;
    if (std::fabs(d) <= geoklassen_impl::kEps) {
        out = p1;
        return 1;
    }
    const double f = d / len;
    out = CPnt3D(p1.x + f * (p2.x - p1.x), p1.y + f * (p2.y - p1.y), p1.z + f * (p2.z - p1.z));
    return 1;
}

int CLine3D::Gradient(double& out) const {
    const double h = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (h <= geoklassen_impl::kEps) return 0;
    out = (p2.z - p1.z) / h;
    return 1;
}

// ---- plane outlines ----

int CPoly2D::EdgeCount() const { return geoklassen_impl::Kanten(points, closed); }

int CPoly2D::RemovePoint(int i) { return geoklassen_impl::Entfernen(points, i); }

int CPoly2D::GetPoint(int i, CPnt2D& out) const {
    if (!IsValidPoint(i)) return 0;
    out = points[size_t(i)];
    return 1;
}

int CPoly2D::SetPoint(int i, const CPnt2D& p) {
    if (!IsValidPoint(i)) return 0;
    points[size_t(i)] = p;
    return 1;
}

CPnt2D& CPoly2D::Point(int i) { return IsValidPoint(i) ? points[size_t(i)] : points[0]; }

int CPoly2D::GetEdge(int i, CPnt2D& a, CPnt2D& b) const {
    if (!IsValidEdge(i)) return 0;
    a = points[size_t(i)];
    b = points[size_t((i + 1) % Count())];
    return 1;
}

int CPoly2D::GetEdge(int i, CLine2D& line) const { return GetEdge(i, line.p1, line.p2); }

int CPoly2D::GetEdge(int i, double& x1, double& y1, double& x2, double& y2) const {
    CPnt2D a, b;
    if (!GetEdge(i, a, b)) return 0;
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    return 1;
}

double CPoly2D::EdgeAngle(int i) const {
    CLine2D l;
    return GetEdge(i, l) ? l.Angle(1) : 0;
}

void CPoly2D::GetBoundingBox(CPnt2D& min, CPnt2D& max) const {
    min = CPnt2D(1e30, 1e30);
    max = CPnt2D(-1e30, -1e30);
    for (const CPnt2D& p : points) {
        min.x = std::min(min.x, p.x), min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x), max.y = std::max(max.y, p.y);
    }
}

void CPoly2D::GetBoundingRect(CPoly2D& out) const {
    CPnt2D a, b;
    GetBoundingBox(a, b);
    out.points.clear();
    out.Add(a.x, a.y), out.Add(b.x, a.y), out.Add(b.x, b.y), out.Add(a.x, b.y);
}

void CPoly2D::GetCenter(CPnt2D& out) const {
    if (points.empty()) {
        out = CPnt2D(0, 0);
        return;
    }
    CPnt2D a, b;
    GetBoundingBox(a, b);
    out = CPnt2D((a.x + b.x) / 2, (a.y + b.y) / 2);
}

int CPoly2D::GetOrientation(int& ccw) const {
    const int n = Count();
    if (n < 3) return 0;
    double s = 0;
    for (int k = 0; k < n; ++k) {
        const CPnt2D& a = points[size_t((k + n - 1) % n)];
        const CPnt2D& b = points[size_t(k)];
        s += (a.y + b.y) * (a.x - b.x);
    }
    ccw = s > geoklassen_impl::kEps ? 1 : 0;
    return 1;
}

int CPoly2D::IsCounterClockwise() const {
    int ccw = 0;
    return GetOrientation(ccw) ? ccw : 0;
}

int CPoly2D::SetOrientation(int ccw) {
    const int n = Count();
    if (n < 3) return 0;
    if ((IsCounterClockwise() != 0) == (ccw != 0)) return 1;
    int m = n;
    if (points[size_t(n - 1)].Distance(points[0]) <= geoklassen_impl::kEps) --m;
    std::reverse(points.begin() + 1, points.begin() + m);
    return 1;
}

void CPoly2D::Rotate(double angle, int radians) {
    const double a = radians ? angle : angle * geoklassen_impl::kPi / 180;
    double c = std::cos(a), s = std::sin(a);
    if (std::fabs(c) < geoklassen_impl::kEps) c = 0;
    if (std::fabs(s) < geoklassen_impl::kEps) s = 0;
    for (CPnt2D& p : points) p = CPnt2D(p.x * c - p.y * s, p.x * s + p.y * c);
}

void CPoly2D::Translate(double dx, double dy) {
    for (CPnt2D& p : points) p.Translate(dx, dy);
}

int CPoly2D::IsInside(const CPnt2D& p) const {
    using geoklassen_impl::kEps;
    const int n = Count();
    if (n < 3) return 0;
    int c = 0;
    double h = -1e100;
    for (int i = 0; i < n; ++i) {
        const CPnt2D& a = points[size_t(i)];
        const CPnt2D& b = points[size_t((i + 1) % n)];
        if (std::fabs(b.x - a.x) < kEps) {
            if (std::fabs(a.x - p.x) < kEps && p.y >= std::min(a.y, b.y) - kEps &&
                p.y <= std::max(a.y, b.y) + kEps)
                return 0;
            continue;
        }
        if (p == a || p == b) return 0;
        if (p.x < std::min(a.x, b.x) - kEps || p.x > std::max(a.x, b.x) - kEps) continue;
        const double y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
        const double len = a.Distance(b);
        if (std::fabs(y - p.y) < kEps * std::fabs(len / (b.x - a.x))) return 0;
        if (y > p.y && std::fabs(y - h) > kEps) {
            ++c;
            h = y;
        }
    }
    return c % 2;
}

int CPoly2D::IsOnBorder(const CPnt2D& p) const {
    using geoklassen_impl::InBox;
    for (int i = 0; i < EdgeCount(); ++i) {
        CLine2D e;
        GetEdge(i, e);
        if (!InBox(p.x, e.p1.x, e.p2.x) || !InBox(p.y, e.p1.y, e.p2.y)) continue;
        if (std::fabs(e.SignedDistance(p)) <= geoklassen_impl::kEps) return 1;
    }
    return 0;
}

int CPoly2D::PointInsideOrOn(const CPnt2D& p, int withBorder) const {
    if (!withBorder) return IsInside(p);
    return IsOnBorder(p) || IsInside(p);
}

int CPoly2D::LineTouches(const CLine2D& line, int withBorder) const {
    if (withBorder && (IsOnBorder(line.p1) || IsOnBorder(line.p2))) return 1;
    return IsInside(line.p1) || IsInside(line.p2);
}

int CPoly2D::IntersectLine(const CLine2D& line, CPnt2DVec& out) const {
    out.clear();
    for (int i = 0; i < EdgeCount(); ++i) {
        CLine2D e;
        GetEdge(i, e);
        CPnt2D x;
        if (line.Intersect(e, x) && line.Contains(x) && e.Contains(x)) out.push_back(x);
    }
    return out.empty() ? 0 : 1;
}

int CPoly2D::ClipLine(CLine2D& line) const {
    const bool innen1 = PointInsideOrOn(line.p1, 1), innen2 = PointInsideOrOn(line.p2, 1);
    if (innen1 && innen2) return 1;
    CPnt2DVec h;
    IntersectLine(line, h);
    int bewegt = 0;
    if (!innen1 && h.Nearest(line.p1, line.p1)) bewegt = 1;
    if (!innen2 && h.Nearest(line.p2, line.p2)) bewegt = 1;
    return bewegt;
}

// ---- space outlines ----

int CPoly3D::EdgeCount() const { return geoklassen_impl::Kanten(points, closed); }

int CPoly3D::RemovePoint(int i) { return geoklassen_impl::Entfernen(points, i); }

int CPoly3D::GetPoint(int i, CPnt3D& out) const {
    if (!IsValidPoint(i)) return 0;
    out = points[size_t(i)];
    return 1;
}

int CPoly3D::SetPoint(int i, const CPnt3D& p) {
    if (!IsValidPoint(i)) return 0;
    points[size_t(i)] = p;
    return 1;
}

CPnt3D& CPoly3D::Point(int i) { return IsValidPoint(i) ? points[size_t(i)] : points[0]; }

int CPoly3D::GetPointXY(int i, CPnt2D& out) const {
    if (!IsValidPoint(i)) return 0;
    out = CPnt2D(points[size_t(i)].x, points[size_t(i)].y);
    return 1;
}

int CPoly3D::GetEdge(int i, CPnt3D& a, CPnt3D& b) const {
    if (!IsValidEdge(i)) return 0;
    a = points[size_t(i)];
    b = points[size_t((i + 1) % Count())];
    return 1;
}

int CPoly3D::GetEdge(int i, CLine3D& line) const { return GetEdge(i, line.p1, line.p2); }

int CPoly3D::GetEdge(int i, CLine2D& line) const {
    CPnt3D a, b;
    if (!GetEdge(i, a, b)) return 0;
    line = CLine2D(CPnt2D(a.x, a.y), CPnt2D(b.x, b.y));
    return 1;
}

int CPoly3D::GetEdge(int i, double& x1, double& y1, double& z1, double& x2, double& y2,
                     double& z2) const {
    CPnt3D a, b;
    if (!GetEdge(i, a, b)) return 0;
    x1 = a.x, y1 = a.y, z1 = a.z, x2 = b.x, y2 = b.y, z2 = b.z;
    return 1;
}

void CPoly3D::GetBoundingBox(CPnt3D& min, CPnt3D& max) const {
    min = CPnt3D(1e30, 1e30, 1e30);
    max = CPnt3D(-1e30, -1e30, -1e30);
    for (const CPnt3D& p : points) {
        min = CPnt3D(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = CPnt3D(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
}

void CPoly3D::GetBoundingBoxXY(CPnt2D& min, CPnt2D& max) const {
    CPnt3D a, b;
    GetBoundingBox(a, b);
    min = CPnt2D(a.x, a.y);
    max = CPnt2D(b.x, b.y);
}

void CPoly3D::GetCenter(CPnt3D& out) const {
    if (points.empty()) {
        out = CPnt3D(0, 0, 0);
        return;
    }
    CPnt3D a, b;
    GetBoundingBox(a, b);
    out = CPnt3D((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

void CPoly3D::Translate(double dx, double dy, double dz) {
    for (CPnt3D& p : points) p.Translate(dx, dy, dz);
}

double CPoly3D::TurnAngle(int i, int plane, int radians) const {
    if (!IsValidEdge(i) || (!closed && i == EdgeCount() - 1)) return 0;
    const int j = i + 1 == EdgeCount() ? 0 : i + 1;
    // In elevation a segment is seen in its own vertical plane: plan length against height, so
    // that kinks of a path along any plan direction count alike.
    auto projiziert = [&](int k) {
        CPnt3D a, b;
        GetEdge(k, a, b);
        return plane ? CLine2D(CPnt2D(0, a.z), CPnt2D(std::hypot(b.x - a.x, b.y - a.y), b.z))
                     : CLine2D(CPnt2D(a.x, a.y), CPnt2D(b.x, b.y));
    };
    const CLine2D ei = projiziert(i), ej = projiziert(j);
    if (ei.Length() < geoklassen_impl::kEps || ej.Length() < geoklassen_impl::kEps) return 0;
    return ej.Angle(radians) - ei.Angle(radians);
}

int CPoly3D::Project(int mode, CPoly2D& out) const {
    out.points.clear();
    if (points.empty()) return 0;
    const CPnt3D& erster = points[0];
    for (const CPnt3D& p : points) {
        if (mode == 0) out.Add(p.x, p.y);
        else if (mode == 1) out.Add(std::hypot(p.x - erster.x, p.y - erster.y), p.z);
    }
    return out.Count() > 0 ? 1 : 0;
}

void CPoly3D::WriteToFile(const char* path) const {
    FILE* f = path ? std::fopen(path, "w") : nullptr;
    if (!f) return;
    std::fprintf(f, "CPoly3D (%s) with %d points:\n", closed ? "closed" : "not closed", Count());
    for (const CPnt3D& p : points)
        std::fprintf(f, "CPnt3D:  x = %.3f,  y = %.3f,  z = %.3f\n", p.x, p.y, p.z);
    std::fclose(f);
}
