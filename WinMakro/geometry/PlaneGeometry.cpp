// Plane and space helpers shared by the polygon class, the member lines and the frame code.
#include "PlaneGeometry.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace winmakro_plane {

constexpr double kTol = 1e-6;
constexpr double kPi = 3.141592653589793;

double OrientationSum(const double* x, const double* y, long n) {
    if (n < 1) return 0.0;
    double s = (x[n - 1] - x[0]) * (y[n - 1] + y[0]);
    for (long i = 0; i + 1 < n; ++i) s += (x[i] - x[i + 1]) * (y[i] + y[i + 1]);
    return s;
}

void Rotation(double m[12], const double c0[3], const double c1[3], const double c2[3]) {
    for (int i = 0; i < 3; ++i) {
        m[i] = c0[i];
        m[3 + i] = c1[i];
        m[6 + i] = c2[i];
        m[9 + i] = 0.0;
    }
}

}  // namespace winmakro_plane

double GeoToleranz() { return winmakro_plane::kTol; }

double PunktGeradenAbstand(double ax, double ay, double bx, double by, double px, double py) {
    double dx = bx - ax, dy = by - ay;
    if (std::fabs(dx) < winmakro_plane::kTol && std::fabs(dy) < winmakro_plane::kTol) {
        return std::hypot(px - ax, py - ay);
    }
    return (dx * (py - ay) - dy * (px - ax)) / std::hypot(dx, dy);
}

void LotFusspunkt(double px, double py, double ax, double ay, double bx, double by, double e,
                  double& footX, double& footY, double& distance, long& onSegment) {
    onSegment = 0;
    distance = 0.0;
    double dx = bx - ax, dy = by - ay;
    double l = dx * dx + dy * dy;
    if (l <= e) {
        footX = ax;
        footY = ay;
        return;
    }
    double t = ((px - ax) * dx + (py - ay) * dy) / l;
    footX = ax + t * dx;
    footY = ay + t * dy;
    onSegment = (-e < t && t < 1.0 + e) ? 1 : 0;
    distance = std::hypot(px - footX, py - footY);
}

bool StreckeRechtsVerschieben(double ax, double ay, double bx, double by, double d, double tol,
                              double& ax2, double& ay2, double& bx2, double& by2) {
    double dx = bx - ax, dy = by - ay;
    double len = std::hypot(dx, dy);
    if (len < tol) return false;
    double nx = dy / len * d, ny = -dx / len * d;
    ax2 = ax + nx;
    ay2 = ay + ny;
    bx2 = bx + nx;
    by2 = by + ny;
    return true;
}

bool GeradenSchnitt(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y, double b2x,
                    double b2y, double& x, double& y, double tol) {
    double dxa = a2x - a1x, dxb = b2x - b1x;
    bool verticalA = std::fabs(dxa) <= tol, verticalB = std::fabs(dxb) <= tol;
    double ma = verticalA ? 1e10 : (a2y - a1y) / dxa;
    double mb = verticalB ? 1e10 : (b2y - b1y) / dxb;
    if (std::fabs(ma) < tol && std::fabs(mb) < tol) return false;
    if (std::fabs(ma - mb) < tol) return false;
    if (verticalA) {
        x = a1x;
        y = b1y + mb * (x - b1x);
    } else if (verticalB) {
        x = b1x;
        y = a1y + ma * (x - a1x);
    } else {
        x = (ma * a1x - mb * b1x + b1y - a1y) / (ma - mb);
        y = a1y + ma * (x - a1x);
    }
    return true;
}

bool IsPunktAufStrecke(double px, double py, double ax, double ay, double bx, double by, double tol) {
    double t = std::fabs(tol);
    if (px < std::fmin(ax, bx) - t || px > std::fmax(ax, bx) + t) return false;
    if (py < std::fmin(ay, by) - t || py > std::fmax(ay, by) + t) return false;
    return std::fabs(PunktGeradenAbstand(ax, ay, bx, by, px, py)) <= t;
}

long StreckenSchnittTyp(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y, double b2x,
                        double b2y, double tol) {
    double x = 0, y = 0;
    if (!GeradenSchnitt(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, x, y, tol)) {
        double fx, fy, dist;
        long on;
        LotFusspunkt(b1x, b1y, a1x, a1y, a2x, a2y, tol, fx, fy, dist, on);
        return (on && dist < tol) ? 2 : -1;
    }
    auto inBox = [tol, x, y](double p1x, double p1y, double p2x, double p2y) {
        return x >= std::fmin(p1x, p2x) - tol && x <= std::fmax(p1x, p2x) + tol &&
               y >= std::fmin(p1y, p2y) - tol && y <= std::fmax(p1y, p2y) + tol;
    };
    if (!inBox(a1x, a1y, a2x, a2y) || !inBox(b1x, b1y, b2x, b2y)) return 0;
    if (std::hypot(x - b1x, y - b1y) <= 2 * tol || std::hypot(x - b2x, y - b2y) <= 2 * tol) return 0;
    return 1;
}

bool StreckenUeberlagert(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x,
                         double q2y, double tol) {
    auto covers = [tol](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        double fx, fy, dc, dd;
        long onC, onD;
        LotFusspunkt(cx, cy, ax, ay, bx, by, tol * tol, fx, fy, dc, onC);
        LotFusspunkt(dx, dy, ax, ay, bx, by, tol * tol, fx, fy, dd, onD);
        return dc < tol && dd < tol && (onC || onD);
    };
    return covers(p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y) || covers(q1x, q1y, q2x, q2y, p1x, p1y, p2x, p2y);
}

bool IsUmlaufNegativ(const double* x, const double* y, long n) {
    return winmakro_plane::OrientationSum(x, y, n) < winmakro_plane::kTol;
}

bool UmlaufsinnArrays(long mode, double* x, double* y, long n) {
    if (n < 1) return false;
    if (mode != 1 && !IsUmlaufNegativ(x, y, n)) return false;
    long m = n;
    if (n > 1 && std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) < winmakro_plane::kTol) m = n - 1;
    for (long k = 1; k <= (m - 1) / 2; ++k) {
        std::swap(x[k], x[m - k]);
        std::swap(y[k], y[m - k]);
    }
    return true;
}

void EckenMarkieren(const double* x, const double* y, long* keep, long n, double tol) {
    if (n < 3) return;
    long m = n - 1;
    if (std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) < tol) {
        keep[n - 1] = 0;
        m = n - 2;
    }
    keep[0] = 1;
    for (long i = 1; i <= m; ++i) {
        long next = (i == m) ? 0 : i + 1;
        bool corner = std::fabs(PunktGeradenAbstand(x[i - 1], y[i - 1], x[i], y[i], x[next], y[next])) > tol;
        bool apart = std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]) > tol;
        keep[i] = (corner && apart) ? 1 : 0;
    }
}

void EckenLoeschen(double* x, double* y, long& n, double tol) {
    if (n < 3) return;
    std::vector<long> keep(static_cast<size_t>(n), 1);
    EckenMarkieren(x, y, keep.data(), n, tol);
    long out = 0;
    for (long i = 0; i < n; ++i) {
        if (!keep[static_cast<size_t>(i)]) continue;
        x[out] = x[i];
        y[out] = y[i];
        ++out;
    }
    n = out;
}

void BytesKopieren(void* destination, const void* source, long n) {
    if (n > 0) std::memmove(destination, source, static_cast<size_t>(n));
}

bool VektorNormieren(double v[3]) {
    double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len < winmakro_plane::kTol) return false;
    for (int i = 0; i < 3; ++i) v[i] /= len;
    return true;
}

void VektorKreuzprodukt(const double a[3], const double b[3], double c[3]) {
    double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(c, r, sizeof(r));
}

void VektorDifferenz(const double a[3], const double b[3], double c[3]) {
    for (int i = 0; i < 3; ++i) c[i] = a[i] - b[i];
}

void MatrixEinheit(double m[12]) {
    for (int i = 0; i < 12; ++i) m[i] = 0.0;
    m[0] = m[4] = m[8] = 1.0;
}

void MatrixVerketten(const double a[12], const double b[12], double c[12]) {
    double r[12];
    for (int col = 0; col < 4; ++col) {
        const double* v = a + 3 * col;
        for (int row = 0; row < 3; ++row) {
            r[3 * col + row] = b[row] * v[0] + b[3 + row] * v[1] + b[6 + row] * v[2] + (col == 3 ? b[9 + row] : 0.0);
        }
    }
    std::memcpy(c, r, sizeof(r));
}

void MatrixPunkt(const double p[3], const double m[12], double out[3]) {
    double r[3];
    for (int row = 0; row < 3; ++row) r[row] = m[row] * p[0] + m[3 + row] * p[1] + m[6 + row] * p[2] + m[9 + row];
    std::memcpy(out, r, sizeof(r));
}

void MatrixDrehungX(double c, double s, double m[12]) {
    const double c0[3] = {1, 0, 0}, c1[3] = {0, c, -s}, c2[3] = {0, s, c};
    winmakro_plane::Rotation(m, c0, c1, c2);
}

void MatrixDrehungY(double c, double s, double m[12]) {
    const double c0[3] = {c, 0, s}, c1[3] = {0, 1, 0}, c2[3] = {-s, 0, c};
    winmakro_plane::Rotation(m, c0, c1, c2);
}

void MatrixDrehungZ(double c, double s, double m[12]) {
    const double c0[3] = {c, -s, 0}, c1[3] = {s, c, 0}, c2[3] = {0, 0, 1};
    winmakro_plane::Rotation(m, c0, c1, c2);
}

void MatrixTranslation(double tx, double ty, double tz, double m[12]) {
    MatrixEinheit(m);
    m[9] = tx;
    m[10] = ty;
    m[11] = tz;
}

void MatrixAusWinkeln(double alpha, double beta, double gamma, double tx, double ty, double tz, double m[12]) {
    const double k = winmakro_plane::kPi / 180.0;
    double rx[12], ry[12], rz[12];
    MatrixDrehungX(std::cos(alpha * k), std::sin(alpha * k), rx);
    MatrixDrehungY(std::cos(beta * k), std::sin(beta * k), ry);
    MatrixDrehungZ(std::cos(gamma * k), std::sin(gamma * k), rz);
    MatrixVerketten(rx, ry, m);
    MatrixVerketten(m, rz, m);
    m[9] = tx;
    m[10] = ty;
    m[11] = tz;
}
