// Rebuilding outlines: one edge moved parallel to itself, whole outlines offset, polylines
// lengthened at their ends and long edges split. Each works on a copy and rebuilds the point
// list, so that corner j of the result always stands for vertex j of the copy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "GeoKlassen.h"
#include "OvUtilGfx.h"

namespace polyversatz_impl {

constexpr double kEps = 1e-6;

enum class Ergebnis { Unveraendert, Fehler, Ok };

struct Kontur {
    std::vector<CPnt2D> p;
    bool closed;
    int n() const { return int(p.size()); }
    int kanten() const { return p.empty() ? 0 : (closed ? n() : n() - 1); }
    CLine2D kante(int k) const { return CLine2D(p[size_t(k)], p[size_t((k + 1) % n())]); }
};

// Edge k shifted by d; an edge too short to have a normal stays where it is.
CLine2D Versetzt(const Kontur& c, int k, double d, bool& kurz) {
    CLine2D o;
    kurz = !c.kante(k).ParallelOffset(d, o);
    return kurz ? c.kante(k) : o;
}

// The corner of two neighbouring lines: parallel lines only meet where they touch end to start.
bool Ecke(const CLine2D& a, const CLine2D& b, CPnt2D& out) {
    if (a.Intersect(b, out)) return true;
    if (a.p2 == b.p1) {
        out = a.p2;
        return true;
    }
    return false;
}

Ergebnis Versatz(const Kontur& c, double d, std::vector<CPnt2D>& out) {
    const int n = c.n();
    if (n < 2) return Ergebnis::Unveraendert;
    out.clear();
    const int ec = c.kanten();
    std::vector<CLine2D> o(static_cast<size_t>(ec));
    std::vector<char> kurz(static_cast<size_t>(ec));
    for (int k = 0; k < ec; ++k) {
        bool k0 = false;
        o[size_t(k)] = Versetzt(c, k, d, k0);
        kurz[size_t(k)] = k0;
    }
    if (n == 2) {
        out = {o[0].p1, o[0].p2};
        return Ergebnis::Ok;
    }
    auto ecke = [&](int k, int k1, CPnt2D& x) {
        if (kurz[size_t(k1)]) {
            x = c.p[size_t((k + 1) % n)];
            return true;
        }
        return Ecke(o[size_t(k)], o[size_t(k1)], x);
    };
    out.push_back(o[0].p1);
    const int letzte = c.closed ? n - 2 : n - 3;
    for (int k = 0; k <= letzte; ++k) {
        CPnt2D x;
        if (!ecke(k, k + 1, x)) return Ergebnis::Fehler;
        out.push_back(x);
    }
    if (c.closed) {
        CPnt2D x;
        if (!ecke(n - 1, 0, x)) return Ergebnis::Fehler;
        out[0] = x;
    } else {
        out.push_back(o[size_t(n - 2)].p2);
    }
    return Ergebnis::Ok;
}

Ergebnis KanteVerschieben(const Kontur& c, int i, double d, std::vector<CPnt2D>& out) {
    const int n = c.n(), ec = c.kanten();
    if (n < 2 || i < 0 || i >= ec) return Ergebnis::Unveraendert;
    bool kurz = false;
    const CLine2D o = Versetzt(c, i, d, kurz);
    out.assign(c.p.begin(), c.p.begin() + i);
    const int vorher = i > 0 ? i - 1 : (c.closed ? ec - 1 : -1);
    CPnt2D s = c.p[size_t(i)];
    if (vorher >= 0) {
        const CLine2D v = c.kante(vorher);
        if (!o.Intersect(v, s)) {
            if (!(o.p1 == v.p2)) return Ergebnis::Fehler;
            s = o.p1;
        }
    }
    out.push_back(s);
    const int nachher = i + 1 < ec ? i + 1 : (c.closed ? 0 : -1);
    if (nachher < 0) {
        out.push_back(c.p[size_t(i + 1)]);
    } else {
        const CLine2D w = c.kante(nachher);
        CPnt2D e;
        if (!o.Intersect(w, e)) {
            if (!(o.p2 == w.p1)) return Ergebnis::Fehler;
            e = o.p2;
        }
        if (nachher == 0 && i != 0) out[0] = e;
        else out.push_back(e);
    }
    for (int k = i + 2; k < n; ++k) out.push_back(c.p[size_t(k)]);
    return Ergebnis::Ok;
}

Kontur Ebene(const CPoly2D& poly) { return {std::vector<CPnt2D>(poly.points.begin(), poly.points.end()), poly.closed != 0}; }

Kontur Grundriss(const CPoly3D& poly) {
    Kontur k{{}, poly.closed != 0};
    for (const CPnt3D& p : poly.points) k.p.emplace_back(p.x, p.y);
    return k;
}

int Uebernehmen(Ergebnis e, const std::vector<CPnt2D>& neu, CPoly2D& poly) {
    if (e == Ergebnis::Unveraendert) return 0;
    poly.points.assign(neu.begin(), neu.end());
    return e == Ergebnis::Ok ? 1 : 0;
}

// Rebuilt corner j stands for vertex j of the copy: it takes that vertex's height, raised by dz
// where `gehoben` says so.
template <class Gehoben>
int Uebernehmen3D(Ergebnis e, const std::vector<CPnt2D>& neu, const CPnt3DVec& alt, double dz,
                  Gehoben gehoben, CPoly3D& poly) {
    if (e == Ergebnis::Unveraendert) return 0;
    poly.points.clear();
    for (size_t j = 0; j < neu.size(); ++j)
        poly.points.emplace_back(neu[j].x, neu[j].y, alt[j].z + (gehoben(int(j)) ? dz : 0.0));
    return e == Ergebnis::Ok ? 1 : 0;
}

}  // namespace polyversatz_impl

int CPoly2D::MoveEdge(int i, double d) {
    using namespace polyversatz_impl;
    std::vector<CPnt2D> neu;
    const Ergebnis e = KanteVerschieben(Ebene(*this), i, d, neu);
    return Uebernehmen(e, neu, *this);
}

int CPoly2D::Offset(double d) {
    using namespace polyversatz_impl;
    std::vector<CPnt2D> neu;
    const Ergebnis e = Versatz(Ebene(*this), d, neu);
    return Uebernehmen(e, neu, *this);
}

int CPoly3D::OffsetXY(double d, double dz) {
    using namespace polyversatz_impl;
    const CPnt3DVec alt = points;
    std::vector<CPnt2D> neu;
    const Ergebnis e = Versatz(Grundriss(*this), d, neu);
    return Uebernehmen3D(e, neu, alt, dz, [](int) { return true; }, *this);
}

int CPoly3D::MoveEdgeXY(int i, double d, double dz) {
    using namespace polyversatz_impl;
    const CPnt3DVec alt = points;
    const int n = Count();
    std::vector<CPnt2D> neu;
    const Ergebnis e = KanteVerschieben(Grundriss(*this), i, d, neu);
    return Uebernehmen3D(
        e, neu, alt, dz, [&](int j) { return j == i || (n > 0 && j == (i + 1) % n); }, *this);
}

int CPoly3D::ExtendEnds(double d1, double d2) {
    const int n = Count();
    if (closed || n < 2) return 0;
    auto verlaengern = [](CPnt3D& p, const CPnt3D& von, double d) {
        const double len = von.Distance(p);
        if (std::fabs(d) <= polyversatz_impl::kEps || len < polyversatz_impl::kEps) return;
        const double f = d / len;
        p = CPnt3D(p.x + f * (p.x - von.x), p.y + f * (p.y - von.y), p.z + f * (p.z - von.z));
    };
    verlaengern(points[0], points[1], d1);
    verlaengern(points[size_t(n - 1)], points[size_t(n - 2)], d2);
    return 1;
}

int CPoly3D::Subdivide(double maxLen) {
    if (!(maxLen >= polyversatz_impl::kEps)) return 0;
    const int ec = EdgeCount();
    std::vector<double> teile(static_cast<size_t>(ec));
    double summe = 0;
    for (int k = 0; k < ec; ++k) {
        CPnt3D a, b;
        GetEdge(k, a, b);
        // Bounded so that a huge edge against a tiny maximum cannot exhaust memory.
        teile[size_t(k)] = std::min(std::floor(a.Distance(b) / maxLen) + 1, 1e6);
        summe += teile[size_t(k)];
    }
    if (summe <= ec) return 1;
    const CPnt3DVec alt = points;
    points.clear();
    points.push_back(alt[0]);
    const int n = int(alt.size());
    for (int k = 0; k < ec; ++k) {
        const CPnt3D& a = alt[size_t(k)];
        const CPnt3D& b = alt[size_t((k + 1) % n)];
        const int m = int(teile[size_t(k)]);
        for (int j = 1; j < m; ++j) {
            const double f = double(j) / m;
            points.emplace_back(a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z));
        }
        if (!(closed && k == ec - 1)) points.push_back(b);
    }
    return 1;
}

int CPoly3D::Subdivide(float maxLen) { return Subdivide(OvUtil_PRound(double(maxLen), -5)); }
