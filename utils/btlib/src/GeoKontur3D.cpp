// CGeoKontur3D: container, edges and measures.
#include "GeoKontur3D.h"

#include <algorithm>
#include <cmath>

#include "GeoKontur2D.h"

bool CGeoKontur3D::Kante(int i, CGeoStrecke3D& s) const {
    const int n = Anzahl();
    if (n < 2) {
        s.a.x = s.a.y = s.a.z = s.b.x = s.b.y = s.b.z = 0;
        return false;
    }
    const int k = KantenIndex(i);
    s.a = points[k];
    s.b = points[k + 1 == n ? 0 : k + 1];
    return true;
}

bool CGeoKontur3D::Umquader(CGeoPunkt3D& min, CGeoPunkt3D& max) const {
    min.x = min.y = min.z = max.x = max.y = max.z = 0;
    if (points.empty()) return false;
    min.x = max.x = points[0].x;
    min.y = max.y = points[0].y;
    min.z = max.z = points[0].z;
    for (const CGeoPunkt3D& p : points) {
        min.x = std::min(min.x, p.x), max.x = std::max(max.x, p.x);
        min.y = std::min(min.y, p.y), max.y = std::max(max.y, p.y);
        min.z = std::min(min.z, p.z), max.z = std::max(max.z, p.z);
    }
    return true;
}

bool CGeoKontur3D::HatPunkt(const CGeoPunkt3D& p) const {
    return std::any_of(points.begin(), points.end(), [&](const CGeoPunkt3D& q) { return q.IstGleich(p); });
}

bool CGeoKontur3D::HatDoppeltePunkte() const {
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[i].IstGleich(points[j])) return true;
    return false;
}

bool CGeoKontur3D::IstKonvex() const {
    CGeoKontur2D plan;
    plan.AusKontur3D(*this);
    return plan.IstKonvex();
}

void CGeoKontur3D::Verschieben(double dx, double dy, double dz) {
    for (CGeoPunkt3D& p : points) p.Verschieben(dx, dy, dz);
}

void CGeoKontur3D::Transformieren(const CGeoMatrix44& m) {
    for (CGeoPunkt3D& p : points) {
        const double v[4] = {p.x, p.y, p.z, 1.0};
        double r[3];
        for (int row = 0; row < 3; ++row)
            r[row] = m.m[row][0] * v[0] + m.m[row][1] * v[1] + m.m[row][2] * v[2] + m.m[row][3] * v[3];
        p.x = r[0];
        p.y = r[1];
        p.z = r[2];
    }
}
