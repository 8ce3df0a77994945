// Plan-geometry helpers of btlib's C part: feet, offsets, line crossings, polygon orientation,
// thinning, and the removal of the loops that offsetting a polyline leaves behind.
#include <cmath>
#include <utility>
#include <vector>

#include "geo.h"

namespace {

bool InGrownBox(double px, double py, double x1, double y1, double x2, double y2, double t) {
    return px >= std::fmin(x1, x2) - t && px <= std::fmax(x1, x2) + t &&
           py >= std::fmin(y1, y2) - t && py <= std::fmax(y1, y2) + t;
}

// Reverses the order keeping point 0 first; a closing duplicate of point 0 stays last.
void ReverseKeepingFirst(double* x, double* y, int n) {
    if (n < 2) return;
    const int m = std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) < kGeoEpsilon ? n - 1 : n;
    const int k = (m % 2) ? m / 2 : m / 2 - 1;
    for (int i = 1; i <= k; ++i) {
        std::swap(x[i], x[m - i]);
        std::swap(y[i], y[m - i]);
    }
}

// The keep decision shared by thinning and marking; returns the index of the last distinct point.
int DecideKeep(const double* x, const double* y, int n, double t, int* keep) {
    const int m = std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) < t ? n - 2 : n - 1;
    for (int i = 0; i < n; ++i) keep[i] = 0;
    keep[0] = 1;
    for (int i = 1; i <= m; ++i) {
        const int next = i == m ? 0 : i + 1;
        const double bend = AbstandPunktGerade(x[i - 1], y[i - 1], x[i], y[i], x[next], y[next]);
        const double edge = std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
        keep[i] = (std::fabs(bend) > t && edge > t) ? 1 : 0;
    }
    return m;
}

// Working copy of the segment end points for the loop removal: segment s runs from point s to
// end[s]; the last one ends at point 0.
struct LoopScan {
    double* x;
    double* y;
    int* flags;
    int r;
    double t;
    std::vector<double> ex, ey;

    int Position(int s, int pos) const {
        return StreckenLageBestimmen(x[s], y[s], ex[s], ey[s], x[pos], y[pos], ex[pos], ey[pos], t);
    }

    // Segment s ends at the crossing of its line with segment pos's line; pos starts there.
    void Join(int s, int pos) {
        double cx, cy;
        if (!SchnittpunktZweierGeraden(x[s], y[s], ex[s], ey[s], x[pos], y[pos], ex[pos], ey[pos],
                                       &cx, &cy, t))
            return;
        ex[s] = cx;
        ey[s] = cy;
        if (std::hypot(cx - x[s], cy - y[s]) < t) flags[s] = 0;
        x[pos] = cx;
        y[pos] = cy;
    }
};

void SchleifenEntfernen(int mode, double* x, double* y, int* flags, int n, double t, int* error) {
    *error = 0;
    const int r = n - 1;
    const int last = mode == 2 ? n - 3 : n - 1;
    if (r < 3) return;
    LoopScan scan{x, y, flags, r, t, {}, {}};
    scan.ex.resize(n);
    scan.ey.resize(n);
    for (int s = 0; s < n; ++s) {
        scan.ex[s] = x[s == r ? 0 : s + 1];
        scan.ey[s] = y[s == r ? 0 : s + 1];
    }
    for (int i = 1; i <= r; ++i) flags[i] = 1;

    int s = 0;
    while (s <= last) {
        if (std::hypot(scan.ex[s] - x[s], scan.ey[s] - y[s]) < t) {
            flags[s] = 0;
            ++s;
            continue;
        }
        int pos = -1, kind = 0;
        for (int j = s; j <= last; ++j) {
            const int p = j >= r ? 0 : j + 1;
            if (p == s) continue;
            kind = scan.Position(s, p);
            if (kind > 0) {
                pos = p;
                break;
            }
        }
        if (pos < 0) {
            ++s;
        } else if (kind == 1) {
            for (int i = s + 1; i <= pos - 1; ++i) flags[i] = 0;
            scan.Join(s, pos);
            s = pos > 0 ? pos : s + 1;
        } else {
            int stop = pos;
            if (pos == 0) {
                stop = r;
                flags[0] = 0;
            }
            for (int i = s + 1; i <= stop; ++i) flags[i] = 0;
            pos = pos == r ? 0 : pos + 1;
            if (pos == s) {
                *error = 1;
                return;
            }
            scan.Join(s, pos);
            s = stop + 1;
        }
    }
}

}  // namespace

extern "C" {

void LotpunktAufStrecke(double px, double py, double ax, double ay, double bx, double by, double t,
                        double* footX, double* footY, double* distance, int* within) {
    *distance = 0.0;
    *within = 0;
    const double dx = bx - ax, dy = by - ay;
    const double dd = dx * dx + dy * dy;
    if (dd > t) {
        const double u = ((px - ax) * dx + (py - ay) * dy) / dd;
        *footX = ax + u * dx;
        *footY = ay + u * dy;
        *within = (-t < u && u < 1.0 + t) ? 1 : 0;
        *distance = std::hypot(*footX - px, *footY - py);
    } else {
        *footX = ax;
        *footY = ay;
    }
}

int StreckeParallelVerschieben(double x1, double y1, double x2, double y2, double e,
                               double minLength, double* ox1, double* oy1, double* ox2,
                               double* oy2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (minLength > length || length <= 0.0) return 0;
    const double mx = e * dy / length, my = -e * dx / length;
    *ox1 = x1 + mx;
    *oy1 = y1 + my;
    *ox2 = x2 + mx;
    *oy2 = y2 + my;
    return 1;
}

int SchnittpunktZweierGeraden(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x, double* y, double t) {
    const double dx1 = x2 - x1, dx2 = x4 - x3;
    const bool vertical1 = !(std::fabs(dx1) > t), vertical2 = !(std::fabs(dx2) > t);
    const double m1 = vertical1 ? 1e10 : (y2 - y1) / dx1;
    const double m2 = vertical2 ? 1e10 : (y4 - y3) / dx2;
    if ((std::fabs(m1) < t && std::fabs(m2) < t) || std::fabs(m2 - m1) < t) return 0;
    if (vertical1) {
        *x = x1;
        *y = y3 + m2 * (x1 - x3);
    } else if (vertical2) {
        *x = x3;
        *y = y1 + m1 * (x3 - x1);
    } else {
        const double b1 = y1 - m1 * x1, b2 = y3 - m2 * x3;
        *x = (b1 - b2) / (m2 - m1);
        *y = m1 * *x + b1;
    }
    return 1;
}

double AbstandPunktGerade(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < kGeoEpsilon && std::fabs(dy) < kGeoEpsilon)
        return std::hypot(px - x1, py - y1);
    return (dx * (py - y1) - dy * (px - x1)) / std::hypot(dx, dy);
}

int IstPunktAufStrecke(double px, double py, double x1, double y1, double x2, double y2, double t) {
    const double tol = std::fabs(t);
    if (!InGrownBox(px, py, x1, y1, x2, y2, tol)) return 0;
    return std::fabs(AbstandPunktGerade(x1, y1, x2, y2, px, py)) <= tol ? 1 : 0;
}

double AbstandZweierPunkte(const double* p1, const double* p2) {
    return std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
}

double RichtungZweierPunkte(const double* p1, const double* p2) {
    return std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
}

int PunkteVerschieden(double x1, double y1, double x2, double y2) {
    return (std::fabs(x1 - x2) > kGeoEpsilon || std::fabs(y1 - y2) > kGeoEpsilon) ? 1 : 0;
}

double WinkelAusKomponenten(double y, double x) {
    const double a = std::atan2(y, x);
    if (std::fabs(a - 2.0 * kGeoPi) < kGeoEpsilon) return 0.0;
    if (a < -kGeoEpsilon) return a + 2.0 * kGeoPi;
    return a;
}

void PunkteDrehen(double* xy, int count, double angle) {
    const double rad = angle * kGeoPi / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    if (std::fabs(c) < kGeoEpsilon) c = 0.0;
    if (std::fabs(s) < kGeoEpsilon) s = 0.0;
    for (int i = 0; i < count; ++i) {
        const double x = xy[2 * i], y = xy[2 * i + 1];
        xy[2 * i] = x * c - y * s;
        xy[2 * i + 1] = x * s + y * c;
    }
}

int PolygonIstImUhrzeigersinn(const double* x, const double* y, int n) {
    double twiceArea = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        twiceArea += (x[i] - x[j]) * (y[i] + y[j]);
    }
    return twiceArea < kGeoEpsilon ? 1 : 0;
}

int PolygonUmlaufsinnSetzen(int mode, double* x, double* y, int n) {
    const bool reverse = mode == 1 || PolygonIstImUhrzeigersinn(x, y, n) == 1;
    if (!reverse) return 0;
    ReverseKeepingFirst(x, y, n);
    return 1;
}

void PolygonPunkteAusduennen(double* x, double* y, int* n, double t) {
    if (*n <= 2) return;
    std::vector<int> keep;
    try {
        keep.resize(*n);
    } catch (...) {
        return;  // no scratch memory: the polygon stays as it is
    }
    const int m = DecideKeep(x, y, *n, t, keep.data());
    int kept = 0;
    for (int i = 0; i <= m; ++i) {
        if (!keep[i]) continue;
        x[kept] = x[i];
        y[kept] = y[i];
        ++kept;
    }
    *n = kept;
}

void PolygonPunkteMarkieren(const double* x, const double* y, int* flags, int n, double t) {
    if (n < 3) return;
    DecideKeep(x, y, n, t, flags);
}

int StreckenLageBestimmen(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double t) {
    double cx, cy;
    if (!SchnittpunktZweierGeraden(x1, y1, x2, y2, x3, y3, x4, y4, &cx, &cy, t)) {
        double fx, fy, distance;
        int within;
        LotpunktAufStrecke(x3, y3, x1, y1, x2, y2, t, &fx, &fy, &distance, &within);
        return (within && distance < t) ? 2 : -1;
    }
    if (!InGrownBox(cx, cy, x1, y1, x2, y2, t) || !InGrownBox(cx, cy, x3, y3, x4, y4, t)) return 0;
    const bool farFromEnds = std::hypot(cx - x3, cy - y3) > 2.0 * t && std::hypot(cx - x4, cy - y4) > 2.0 * t;
    return farFromEnds ? 1 : 0;
}

void PolygonSchleifenEntfernen(double* x, double* y, int* flags, int n, double t, int* error) {
    try {
        SchleifenEntfernen(1, x, y, flags, n, t, error);
    } catch (...) {
        *error = 1;  // no scratch memory
    }
}

void PolygonKantenBereinigen(double* x, double* y, int* valid, int n, double t, int* error) {
    PolygonSchleifenEntfernen(x, y, valid, n, t, error);
}

void PolylinieSchleifenEntfernen(double* x, double* y, int* flags, int n, double t, int* error) {
    try {
        SchleifenEntfernen(2, x, y, flags, n, t, error);
    } catch (...) {
        *error = 1;
    }
}

void geo_move_along_line(const double* p0, const double* p1, double distance, double* out) {
    const double length = std::hypot(p1[0] - p0[0], p1[1] - p0[1]);
    // A point with no plan direction to move along stays where it is.
    if (std::fabs(distance) < kGeoEpsilon || length < kGeoEpsilon) {
        out[0] = p0[0];
        out[1] = p0[1];
        out[2] = p0[2];
        return;
    }
    const double f = distance / length;
    const double x = p0[0] + (p1[0] - p0[0]) * f;
    const double y = p0[1] + (p1[1] - p0[1]) * f;
    const double z = p0[2] + (p1[2] - p0[2]) * f;
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

int geo_offset_polyline_3d(double a, double b, double c, double d, int n, const double* pts,
                           double* out) {
    if (n < 2 || !pts || !out) return 0;
    auto P = [pts](int i, int k) { return pts[3 * i + k]; };
    double s[4];  // the current offset segment
    if (!StreckeParallelVerschieben(P(0, 0), P(0, 1), P(1, 0), P(1, 1), a, kGeoEpsilon, &s[0], &s[1],
                                    &s[2], &s[3]))
        return 0;
    out[0] = s[0];
    out[1] = s[1];
    for (int k = 0; k + 2 < n; ++k) {
        double q[4];
        if (!StreckeParallelVerschieben(P(k + 1, 0), P(k + 1, 1), P(k + 2, 0), P(k + 2, 1), a,
                                        kGeoEpsilon, &q[0], &q[1], &q[2], &q[3]))
            return 0;
        double jx, jy;
        if (!SchnittpunktZweierGeraden(s[0], s[1], s[2], s[3], q[0], q[1], q[2], q[3], &jx, &jy,
                                       kGeoEpsilon)) {
            if (PunkteVerschieden(s[2], s[3], q[0], q[1]) && std::fabs(a) < kGeoEpsilon) return 0;
            jx = s[2];
            jy = s[3];
        }
        out[3 * (k + 1)] = jx;
        out[3 * (k + 1) + 1] = jy;
        for (int i = 0; i < 4; ++i) s[i] = q[i];
    }
    out[3 * (n - 1)] = s[2];
    out[3 * (n - 1) + 1] = s[3];
    for (int i = 0; i < n; ++i) out[3 * i + 2] = P(i, 2) + b;
    geo_move_along_line(&out[0], &out[3], -c, &out[0]);
    geo_move_along_line(&out[3 * (n - 1)], &out[3 * (n - 2)], -d, &out[3 * (n - 1)]);
    return 1;
}

}  // extern "C"
