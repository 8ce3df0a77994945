// Rectangles, sides of lines, segment distances, line intersections and segment clipping.
#include "Strecken.h"

#include <cmath>

// ---- rectangles ----
bool RechteckGueltig(const tRechteckS& r) { return r.x2 > r.x1 && r.y2 > r.y1; }
float RechteckFlaeche(const tRechteckS& r) { return (r.x2 - r.x1) * (r.y2 - r.y1); }
bool RechteckInnerhalb(const tRechteckS& a, const tRechteckS& b) {
    return a.x1 >= b.x1 && a.x2 <= b.x2 && a.y1 >= b.y1 && a.y2 <= b.y2;
}
bool RechteckeDisjunkt(const tRechteckS& a, const tRechteckS& b) {
    return a.x1 > b.x2 || a.x2 < b.x1 || a.y1 > b.y2 || a.y2 < b.y1;
}
void RechteckSchnitt(const tRechteckS& a, const tRechteckS& b, tRechteckS& r) {
    if (!RechteckGueltig(a)) { r = a; return; }
    if (!RechteckGueltig(b)) { r = b; return; }
    r = {std::fmax(a.x1, b.x1), std::fmax(a.y1, b.y1), std::fmin(a.x2, b.x2), std::fmin(a.y2, b.y2)};
}
void RechteckErweitern(tRechteckS& a, const tRechteckS& b) {
    if (!RechteckGueltig(a)) { a = b; return; }
    if (!RechteckGueltig(b)) return;
    a = {std::fmin(a.x1, b.x1), std::fmin(a.y1, b.y1), std::fmax(a.x2, b.x2), std::fmax(a.y2, b.y2)};
}
void MinMaxVonPunkten(const tV2* p, int32_t n, float& minX, float& minY, float& maxX, float& maxY) {
    if (!p || n < 0) return;
    minX = maxX = p[0].x;
    minY = maxY = p[0].y;
    for (int32_t i = 1; i <= n; ++i) {
        minX = std::fmin(minX, p[i].x);
        maxX = std::fmax(maxX, p[i].x);
        minY = std::fmin(minY, p[i].y);
        maxY = std::fmax(maxY, p[i].y);
    }
}
void RechteckMitMatrix33(const tRechteckS& r, const tMatrix33& m, tRechteckS& box) {
    const tV2 ecken[4] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
    tV2 bild[4];
    for (int i = 0; i < 4; ++i) V2MitMatrix33(ecken[i], m, bild[i]);
    MinMaxVonPunkten(bild, 3, box.x1, box.y1, box.x2, box.y2);
}

// ---- lines and segments ----
namespace {
float KreuzStrecken(const tV2& u, const tV2& v) { return u.x * v.y - u.y * v.x; }
tV2 MinusStrecken(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
}  // namespace

bool V2LinksVon(const tV2& p, const tV2& a, const tV2& b) { return KreuzStrecken(MinusStrecken(b, a), MinusStrecken(p, a)) >= 0; }
bool V2ImViereck(const tV2& p, const tV2& c1, const tV2& c2, const tV2& c3, const tV2& c4) {
    return V2LinksVon(p, c1, c2) && V2LinksVon(p, c2, c3) && V2LinksVon(p, c3, c4) && V2LinksVon(p, c4, c1);
}
bool V2ImViereckMitRand(const tV2& p, const tV2& c1, const tV2& c2, const tV2& c3, const tV2& c4) {
    auto kante = [&](const tV2& a, const tV2& b) { return V2LinksVon(p, a, b) || V2AufStrecke(a, p, b); };
    return kante(c1, c2) && kante(c2, c3) && kante(c3, c4) && kante(c4, c1);
}
bool V2ImKonvexenPolygon(const tV2& p, const tV2* punkte, int32_t n) {
    if (!punkte || n < 0) return false;
    if (!V2LinksVon(p, punkte[n], punkte[0])) return false;
    for (int32_t i = 0; i < n; ++i)
        if (!V2LinksVon(p, punkte[i], punkte[i + 1])) return false;
    return true;
}
float V2Projektion(const tV2& p, const tV2& a, const tV2& b) {
    const tV2 d = MinusStrecken(b, a);
    const float s = V2Skalarprodukt(MinusStrecken(p, a), d);
    const float l = V2Laenge(d);
    return l > 0 ? s / l : s;
}
void V2PunktImAbstand(const tV2& a, const tV2& b, tV2& r, float d) {
    const tV2 u = MinusStrecken(b, a);
    const float l = V2Laenge(u);
    if (l <= 0) { r = a; return; }   // no direction: the start point
    r = {a.x + d * u.x / l, a.y + d * u.y / l};
}
void V2Lotfusspunkt(const tV2& p, const tV2& basis, const tV2& dir, tV2& r) {
    const float s = V2Skalarprodukt(MinusStrecken(p, basis), dir);
    r = {basis.x + s * dir.x, basis.y + s * dir.y};
}
bool V2AbstandZurStrecke(const tV2& p, const tV2& a, const tV2& b, float& abstand, float tol) {
    const tV2 d = MinusStrecken(b, a);
    const float c = V2Skalarprodukt(d, d);
    if (!(c > 0)) return false;
    const tV2 ap = MinusStrecken(p, a);
    const float s = V2Skalarprodukt(d, ap);
    if (s < -tol || s > c + tol) return false;
    abstand = std::fabs(KreuzStrecken(d, ap)) / std::sqrt(c);
    return true;
}
bool V2AbstandZurStreckeExakt(const tV2& p, const tV2& a, const tV2& b, float& abstand) {
    return V2AbstandZurStrecke(p, a, b, abstand, 0);
}
bool V2AbstandZurStreckeMitLot(const tV2& p, const tV2& a, const tV2& b, tV2& fuss, float& abstand) {
    const tV2 d = MinusStrecken(b, a);
    const float c = V2Skalarprodukt(d, d);
    if (!(c > 0)) return false;
    const tV2 ap = MinusStrecken(p, a);
    const float s = V2Skalarprodukt(d, ap);
    if (s < 0 || s > c) return false;
    abstand = std::fabs(KreuzStrecken(d, ap)) / std::sqrt(c);
    fuss = {a.x + s / c * d.x, a.y + s / c * d.y};
    return true;
}
bool V2AufStrecke(const tV2& a, const tV2& p, const tV2& b) {
    float d = 0;
    return V2AbstandZurStreckeExakt(p, a, b, d) && d < 1e-4f;
}
bool V2AufStreckeOhneEnden(const tV2& a, const tV2& p, const tV2& b) {
    if (V2FastGleich(p, a) || V2FastGleich(p, b)) return false;
    return V2AufStrecke(a, p, b);
}
bool V2AufStreckeMitEnden(const tV2& a, const tV2& p, const tV2& b) {
    if (V2FastGleich(p, a) || V2FastGleich(p, b)) return true;
    return V2AufStrecke(a, p, b);
}
bool V2NaheStrecke(const tV2& a, const tV2& p, const tV2& b, float tol) {
    float d = 0;
    return V2AbstandZurStreckeExakt(p, a, b, d) && d < tol;
}
bool GeradenSchnittParameter(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, float& s, float& t) {
    const double ux = a2.x - a1.x, uy = a2.y - a1.y, vx = b2.x - b1.x, vy = b2.y - b1.y;
    const double det = ux * vy - uy * vx;   // a1 + s u = b1 + t v
    if (std::fabs(det) <= 1e-10) return false;
    const double wx = static_cast<double>(b1.x) - a1.x, wy = static_cast<double>(b1.y) - a1.y;
    s = static_cast<float>((wx * vy - wy * vx) / det);
    t = static_cast<float>((wx * uy - wy * ux) / det);
    return true;
}

namespace {
// The intersection by the case rule; e is the tolerance of the variant.
bool Schnittpunkt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p, double e) {
    const double ax1 = a1.x, ay1 = a1.y, ax2 = a2.x, ay2 = a2.y;
    const double bx1 = b1.x, by1 = b1.y, bx2 = b2.x, by2 = b2.y;
    if (std::fabs((ax1 - ax2) * (by1 - by2) - (ay1 - ay2) * (bx1 - bx2)) < e) return false;
    double x, y;
    if (std::fabs(ax1 - ax2) < e) {
        x = ax1;
        y = by1;
        if (std::fabs(by2 - by1) >= e) y += (ax1 - bx1) * (by2 - by1) / (bx2 - bx1);
    } else if (std::fabs(bx1 - bx2) < e) {
        x = bx1;
        y = ay1;
        if (std::fabs(ay2 - ay1) >= e) y += (bx1 - ax1) * (ay2 - ay1) / (ax2 - ax1);
    } else if (std::fabs(ay1 - ay2) < e) {
        y = ay1;
        x = bx1;
        if (std::fabs(bx2 - bx1) >= e) x += (ay1 - by1) * (bx2 - bx1) / (by2 - by1);
    } else if (std::fabs(by1 - by2) >= e) {
        const double ka = (ay1 - ay2) / (ax1 - ax2), kb = (by1 - by2) / (bx1 - bx2);
        if (ka == kb) return false;
        x = (by1 + ax1 * ka - bx1 * kb - ay1) / (ka - kb);
        y = ka * (x - ax1) + ay1;
    } else {
        y = by1;
        x = ax1;
        if (std::fabs(ax2 - ax1) >= e) x += (by1 - ay1) * (ax2 - ax1) / (ay2 - ay1);
    }
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}
}  // namespace

bool GeradenSchnittpunktGenau(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p) {
    return Schnittpunkt(a1, a2, b1, b2, p, 1e-10);
}
bool GeradenSchnittpunkt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p) {
    constexpr float e = 0.001f;
    const bool beideSenkrecht = std::fabs(a1.x - a2.x) < e && std::fabs(b1.x - b2.x) < e;
    const bool beideWaagrecht = std::fabs(a1.y - a2.y) < e && std::fabs(b1.y - b2.y) < e;
    if (beideSenkrecht || beideWaagrecht) return false;
    return Schnittpunkt(a1, a2, b1, b2, p, e);
}
bool GeradenSchnittpunkt2(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p) {
    return Schnittpunkt(a1, a2, b1, b2, p, 0.001);
}
bool StreckenSchneiden(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p) {
    tV2 q;
    if (!GeradenSchnittpunkt(a1, a2, b1, b2, q)) return false;
    p = q;
    return V2AufStrecke(a1, q, a2) && V2AufStrecke(b1, q, b2);
}
bool GleichungssystemLoesen2(const tV3& u, const tV3& v, double& s, double& t) {
    const double d = static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
    if (std::fabs(d) <= 1e-10) return false;
    const double p = static_cast<double>(u.x) * u.z - static_cast<double>(v.x) * v.z;
    const double q = static_cast<double>(u.y) * u.z - static_cast<double>(v.y) * v.z;
    s = -(v.x * p + v.y * q) / d;
    t = -(u.x * p + u.y * q) / d;
    return true;
}
bool GeradeInNormalform(tV2& n, float& d, const tV2& a, const tV2& b) {
    V2LinksNormale(MinusStrecken(b, a), n);
    const bool ok = V2Normieren(n);
    d = V2Skalarprodukt(n, a);
    return ok;
}
bool GeradeInNormalformOrientiert(tGerade& g, const tV2& a, const tV2& b) {
    const bool ok = GeradeInNormalform(g.n, g.d, a, b);
    if (g.n.x < 0) {
        g.n = {-g.n.x, -g.n.y};
        g.d = -g.d;
    }
    if (g.n.y < 0.00001f - 1 && g.n.x < 0.00001f) {
        g.n = {0, 1};
        g.d = -g.d;
    }
    return ok;
}
void V2AufGeradeProjiziert(const tGerade& g, const tV2& p, tV2& r) {
    const float k = g.d - V2Skalarprodukt(g.n, p);
    r = {p.x + k * g.n.x, p.y + k * g.n.y};
}
bool ClipParameter(double& tlow, double& thigh, double denom, double num) {
    if (denom > 0) {
        const double r = num / denom;
        if (r > thigh) return false;
        if (r > tlow) tlow = r;
    } else if (denom < 0) {
        const double r = num / denom;
        if (r < tlow) return false;
        if (r < thigh) thigh = r;
    } else if (num > 0) {
        return false;
    }
    return true;
}
bool StreckeAnRechteckClippen(tV2& p1, tV2& p2, double t0, double t1, double xmin, double ymin,
                              double xmax, double ymax) {
    const double dx = static_cast<double>(p2.x) - p1.x, dy = static_cast<double>(p2.y) - p1.y;
    double tlow = t0, thigh = t1;
    if (!ClipParameter(tlow, thigh, dx, xmin - p1.x) || !ClipParameter(tlow, thigh, -dx, p1.x - xmax) ||
        !ClipParameter(tlow, thigh, dy, ymin - p1.y) || !ClipParameter(tlow, thigh, -dy, p1.y - ymax))
        return false;
    const tV2 alt = p1;
    if (thigh < t1) p2 = {static_cast<float>(alt.x + thigh * dx), static_cast<float>(alt.y + thigh * dy)};
    if (tlow > t0) p1 = {static_cast<float>(alt.x + tlow * dx), static_cast<float>(alt.y + tlow * dy)};
    return true;
}
