// Offset outlines (one distance per edge or one for all) and the corner repair that removes the
// loops, spikes, reversed edges and non-corners that moving edges leaves behind.
#include <cmath>
#include <vector>

#include "PlaneGeometry.h"
#include "Polygon.h"

namespace winmakro_offset {

constexpr double kTol = 1e-6;

double Dist(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

// The crossing of the two moved lines at point i of a ring; false when either edge is too short
// or the moved lines are parallel.
bool OffsetCorner(const CPolygon& poly, long i, double dPrev, double dThis, double& x, double& y) {
    long n = poly.lGetAnzahl();
    long prev = i == 0 ? n - 1 : i - 1;
    long next = i + 1 < n ? i + 1 : 0;
    double p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y;
    if (!StreckeRechtsVerschieben(poly.GetX(prev), poly.GetY(prev), poly.GetX(i), poly.GetY(i), dPrev, kTol, p1x,
                                  p1y, p2x, p2y)) {
        return false;
    }
    if (!StreckeRechtsVerschieben(poly.GetX(i), poly.GetY(i), poly.GetX(next), poly.GetY(next), dThis, kTol, q1x,
                                  q1y, q2x, q2y)) {
        return false;
    }
    return GeradenSchnitt(p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y, x, y, kTol);
}

// Builds the offset ring point by point; points whose moved edges do not meet yield nothing.
void OffsetRing(const CPolygon& poly, const double* abst, double uniform, CPolygon& out) {
    long n = poly.lGetAnzahl();
    for (long i = 0; i < n; ++i) {
        long prev = i == 0 ? n - 1 : i - 1;
        double dPrev = abst ? abst[prev] : uniform, dThis = abst ? abst[i] : uniform;
        double x, y;
        if (!OffsetCorner(poly, i, dPrev, dThis, x, y)) continue;
        out.AddPunkt(x, y, 0.0, poly.GetAbst(i), poly.GetFlag(i));
    }
}

}  // namespace winmakro_offset

bool CPolygon::GetOffsetPolyMitVariablenAbstaenden(const double* abst, CPolygon& result, bool bEckenSanieren) const {
    if (m_lAnzahl > 0) {
        bool allZero = true;
        for (long i = 0; i < m_lAnzahl && allZero; ++i) allZero = std::fabs(abst[i]) <= winmakro_offset::kTol;
        if (allZero) {
            result = *this;
            return true;
        }
    }
    CPolygon work;
    winmakro_offset::OffsetRing(*this, abst, 0.0, work);
    if (bEckenSanieren) work.EckenSanieren(winmakro_offset::kTol);
    if (result.lGetAnzahl() > 0) result.Delete();
    if (work.lGetAnzahl() < 3) return false;
    result = work;
    return true;
}

void OffsetPolyMitAbstand(const CPolygon& src, CPolygon& result, double d, long& err) {
    err = 1;
    CPolygon work;
    winmakro_offset::OffsetRing(src, nullptr, d, work);
    work.EckenSanieren(winmakro_offset::kTol);
    if (work.lGetAnzahl() < 3) return;
    result = work;
    err = 0;
}

bool CPolygon::PrivateEckenSanieren(long mode, double* x, double* y, long* keep, long n, double tol) {
    using winmakro_offset::Dist;
    const double t = winmakro_offset::kTol;
    if (n < 3) return false;
    std::vector<double> ex(static_cast<size_t>(n)), ey(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        long nx = i + 1 < n ? i + 1 : 0;
        ex[static_cast<size_t>(i)] = x[nx];
        ey[static_cast<size_t>(i)] = y[nx];
    }
    for (long i = 1; i < n; ++i) keep[i] = Dist(x[i], y[i], x[i - 1], y[i - 1]) < tol ? 0 : 1;
    if (Dist(x[0], y[0], x[n - 1], y[n - 1]) < tol) keep[n - 1] = 0;
    const long w = n >= 6 ? 5 : n - 1;
    const long s = mode == 2 ? n - 3 : n - 1;
    auto drop = [keep](long from, long to) {
        for (long k = from; k <= to; ++k) keep[k] = 0;
    };
    auto classify = [&](long a, long b) {
        return StreckenSchnittTyp(x[a], y[a], ex[static_cast<size_t>(a)], ey[static_cast<size_t>(a)], x[b], y[b],
                                  ex[static_cast<size_t>(b)], ey[static_cast<size_t>(b)], t);
    };
    auto cross = [&](long a, long b, double& px, double& py) {
        return GeradenSchnitt(x[a], y[a], ex[static_cast<size_t>(a)], ey[static_cast<size_t>(a)], x[b], y[b],
                              ex[static_cast<size_t>(b)], ey[static_cast<size_t>(b)], px, py, t);
    };
    for (long i = 0; i <= s; ++i) {
        if (keep[i] != 1) continue;
        long e = std::min(i + w, s);
        long j = -1, kind = 0;
        for (long k = i; k <= e; ++k) {
            long cand = k + 1 < n ? k + 1 : 0;
            if (cand == i || keep[cand] != 1) continue;
            long c = classify(i, cand);
            if (c == 1 || c == 2) {
                j = cand;
                kind = c;
                break;
            }
        }
        if (j < 0) continue;
        if (kind == 1) {
            long nextI = i + 1 < n ? i + 1 : 0;
            double len = Dist(x[i], y[i], x[nextI], y[nextI]);
            double px, py;
            if (!cross(i, j, px, py)) continue;
            double d = Dist(px, py, x[i], y[i]);
            if (d < tol) keep[i] = 0;
            if (i == 0 && d < len / 2 - t) {
                // The loop closes in the first half of the first edge: cut its start instead.
                x[0] = px;
                y[0] = py;
                ex[static_cast<size_t>(j)] = px;
                ey[static_cast<size_t>(j)] = py;
                continue;
            }
            if (j == 0) {
                drop(i + 1, e);
            } else {
                drop(i + 1, j - 1);
                if (j == e && w > 0) {
                    for (long q = 0; q <= w - 1 && q + 1 < j; ++q) {
                        if (keep[q + 1] != 1 || classify(q, j) != 1) continue;
                        double qx, qy;
                        if (cross(q, j, qx, qy)) {
                            drop(0, q - 1);
                            x[q] = qx;
                            y[q] = qy;
                        }
                        break;
                    }
                }
            }
            ex[static_cast<size_t>(i)] = px;
            ey[static_cast<size_t>(i)] = py;
            x[j] = px;
            y[j] = py;
        } else {
            long e2 = j;
            if (j == 0) {
                e2 = n - 1;
                keep[0] = 0;
            }
            drop(i + 1, e2);
            long q = j == n - 1 ? 0 : j + 1;
            if (q == i) return true;
            double px, py;
            if (cross(i, q, px, py)) {
                ex[static_cast<size_t>(i)] = px;
                ey[static_cast<size_t>(i)] = py;
                if (Dist(px, py, x[i], y[i]) < tol) keep[i] = 0;
                x[q] = px;
                y[q] = py;
            }
            i = e2;  // the scan goes on after the overlap
        }
    }
    return true;
}

bool CPolygon::Sanieren(double tol, long start, bool turnBack) {
    long n = m_lAnzahl;
    if (n < 2) return false;
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n)), abst(static_cast<size_t>(n));
    std::vector<long> flag(static_cast<size_t>(n)), keep(static_cast<size_t>(n), 1);
    for (long k = 0; k < n; ++k) {
        const CPolygonPunkt& p = P((start + k) % n);
        x[static_cast<size_t>(k)] = p.x;
        y[static_cast<size_t>(k)] = p.y;
        abst[static_cast<size_t>(k)] = p.Abst;
        flag[static_cast<size_t>(k)] = p.Flag;
    }
    bool repaired = PrivateEckenSanieren(1, x.data(), y.data(), keep.data(), n, tol);
    long m = 0;
    auto compact = [&]() {
        long out = 0;
        for (long k = 0; k < m; ++k) {
            if (!keep[static_cast<size_t>(k)]) continue;
            x[static_cast<size_t>(out)] = x[static_cast<size_t>(k)];
            y[static_cast<size_t>(out)] = y[static_cast<size_t>(k)];
            abst[static_cast<size_t>(out)] = abst[static_cast<size_t>(k)];
            flag[static_cast<size_t>(out)] = flag[static_cast<size_t>(k)];
            ++out;
        }
        m = out;
    };
    if (repaired) {
        m = n;
        compact();
        for (long k = 0; k < m; ++k) keep[static_cast<size_t>(k)] = 1;
        EckenMarkieren(x.data(), y.data(), keep.data(), m, tol);
        compact();
    }
    Delete();
    if (n < 3 || !repaired) return false;
    for (long k = 0; k < m; ++k) {
        AddPunkt(x[static_cast<size_t>(k)], y[static_cast<size_t>(k)], 0.0, abst[static_cast<size_t>(k)],
                 flag[static_cast<size_t>(k)]);
    }
    if (turnBack && start >= 1) IndizesUmsetzen(-start);
    return true;
}

bool CPolygon::EckenSanieren(double tol) { return Sanieren(tol, 0, false); }

bool CPolygon::EckenSanieren(double tol, double dMinLaenge) {
    long start = 0;
    for (long i = 0; i < m_lAnzahl; ++i) {
        if (GetLaengeXY(i) > dMinLaenge + winmakro_offset::kTol) {
            start = i;
            break;
        }
    }
    return Sanieren(tol, start, false);
}

bool CPolygon::EckenSanieren(double tol, bool bLaengsteKante) {
    if (!bLaengsteKante) return Sanieren(tol, 0, false);
    long start = 0;
    double best = -1e30;
    for (long i = 0; i < m_lAnzahl; ++i) {
        double len = GetLaengeXY(i);
        if (len > best + winmakro_offset::kTol) {
            best = len;
            start = i;
        }
    }
    return Sanieren(tol, start, true);
}
