// Affine matrices and 3D vector helpers of btlib's C part.
#include "geo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "GeoReport.h"

namespace {

const char kSource[] = "utils/btlib/geo";

double ClampTiny(double v) { return std::fabs(v) < kGeoRotationZero ? 0.0 : v; }

void Zero(GeoMatrix* m) { std::memset(m->m, 0, sizeof m->m); }

double Radians(double degrees) { return degrees * kGeoPi / 180.0; }

bool Unrealistic(double v) { return std::fabs(v) > kGeoUnrealistic; }

// The inversion works on the 4x4 form of the matrix with the identity beside it.
void FillAugmented(const GeoMatrix* m, double a[4][8]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) a[r][c] = m->m[r * 3 + c];
        a[r][3] = r == 3 ? 1.0 : 0.0;
        for (int c = 0; c < 4; ++c) a[r][4 + c] = r == c ? 1.0 : 0.0;
    }
}

}  // namespace

extern "C" {

void geo_identity_matrix(GeoMatrix* m) {
    Zero(m);
    m->m[0] = m->m[4] = m->m[8] = 1.0;
}

void geo_translation_matrix(double tx, double ty, double tz, GeoMatrix* m) {
    geo_identity_matrix(m);
    m->m[9] = tx;
    m->m[10] = ty;
    m->m[11] = tz;
    if (Unrealistic(tx) || Unrealistic(ty) || Unrealistic(tz))
        GeoReport("Unrealistische Abmessung", kSource, 736);
}

void geo_scale_matrix(double sx, double sy, double sz, GeoMatrix* m) {
    Zero(m);
    m->m[0] = sx;
    m->m[4] = sy;
    m->m[8] = sz;
}

void geo_rotation_z(double c, double s, GeoMatrix* m) {
    c = ClampTiny(c);
    s = ClampTiny(s);
    Zero(m);
    m->m[0] = c;
    m->m[1] = -s;
    m->m[3] = s;
    m->m[4] = c;
    m->m[8] = 1.0;
}

void geo_rotation_y(double c, double s, GeoMatrix* m) {
    c = ClampTiny(c);
    s = ClampTiny(s);
    Zero(m);
    m->m[0] = c;
    m->m[2] = s;
    m->m[4] = 1.0;
    m->m[6] = -s;
    m->m[8] = c;
}

void geo_rotation_x(double c, double s, GeoMatrix* m) {
    c = ClampTiny(c);
    s = ClampTiny(s);
    Zero(m);
    m->m[0] = 1.0;
    m->m[4] = c;
    m->m[5] = -s;
    m->m[7] = s;
    m->m[8] = c;
}

void geo_matrix_multiply(const GeoMatrix* a, const GeoMatrix* b, GeoMatrix* result) {
    const double* A = a->m;
    const double* B = b->m;
    double c[12];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            c[i * 3 + j] = A[i * 3] * B[j] + A[i * 3 + 1] * B[3 + j] + A[i * 3 + 2] * B[6 + j];
            if (i == 3) c[i * 3 + j] += B[9 + j];
        }
    }
    std::memcpy(result->m, c, sizeof c);  // a temporary first, so result may be a or b
    if (Unrealistic(c[9]) || Unrealistic(c[10]) || Unrealistic(c[11]))
        GeoReport("Unrealistische Abmessung in einer Transformationsmatrix !", kSource, 898);
}

void geo_transform_point(const double* p, const GeoMatrix* mat, double* result) {
    const double* m = mat->m;
    const double x = p[0], y = p[1], z = p[2];
    result[0] = x * m[0] + y * m[3] + z * m[6] + m[9];
    result[1] = x * m[1] + y * m[4] + z * m[7] + m[10];
    result[2] = x * m[2] + y * m[5] + z * m[8] + m[11];
    if (Unrealistic(result[0]) || Unrealistic(result[1]) || Unrealistic(result[2])) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", "Unrealistische Abmessungen");
        GeoReport(text, kSource, 927);
    }
}

int geo_matrix_invert(const GeoMatrix* m, GeoMatrix* result) {
    double a[4][8];
    FillAugmented(m, a);
    for (int p = 0; p < 4; ++p) {
        int q = p;
        while (q < 4 && std::fabs(a[q][p]) < kGeoEpsilon) ++q;  // first usable row, not largest
        if (q == 4) return 0;
        for (int c = p; c < 8; ++c) std::swap(a[p][c], a[q][c]);
        const double pivot = a[p][p];
        for (int c = p; c < 8; ++c) a[p][c] /= pivot;
        for (int r = 0; r < 4; ++r) {
            if (r == p) continue;
            const double f = a[r][p];
            for (int c = p; c < 8; ++c) a[r][c] -= f * a[p][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) result->m[r * 3 + c] = a[r][4 + c];
    return 1;
}

void geo_rotation_xyz_translation(double a1, double a2, double a3, double tx, double ty, double tz,
                                  GeoMatrix* m) {
    GeoMatrix rx, ry, rz;
    geo_rotation_x(std::cos(Radians(a1)), std::sin(Radians(a1)), &rx);
    geo_rotation_y(std::cos(Radians(a2)), std::sin(Radians(a2)), &ry);
    geo_rotation_z(std::cos(Radians(a3)), std::sin(Radians(a3)), &rz);
    geo_matrix_multiply(&rx, &ry, m);
    geo_matrix_multiply(m, &rz, m);
    m->m[9] = tx;
    m->m[10] = ty;
    m->m[11] = tz;
}

void geo_translation_rotation_zyx(double tx, double ty, double tz, double a1, double a2, double a3,
                                  GeoMatrix* m) {
    GeoMatrix rx, ry, rz;
    geo_translation_matrix(tx, ty, tz, m);
    geo_rotation_z(std::cos(Radians(a1)), std::sin(Radians(a1)), &rz);
    geo_rotation_y(std::cos(Radians(a2)), std::sin(Radians(a2)), &ry);
    geo_rotation_x(std::cos(Radians(a3)), std::sin(Radians(a3)), &rx);
    geo_matrix_multiply(m, &rz, m);
    geo_matrix_multiply(m, &ry, m);
    geo_matrix_multiply(m, &rx, m);
}

double geo_epsilon(void) { return kGeoEpsilon; }

void geo_foot_on_segment_3d(const double* p, const double* ax, const double* ay, const double* az,
                            const double* bx, const double* by, const double* bz, double t,
                            double* foot, double* distance, int* within) {
    const double d[3] = {*bx - *ax, *by - *ay, *bz - *az};
    const double dd = geo_dot_3d(d, d);
    if (dd <= t) {
        foot[0] = *ax;
        foot[1] = *ay;
        foot[2] = *az;
        *distance = 0.0;
        *within = 0;
        return;
    }
    const double ap[3] = {p[0] - *ax, p[1] - *ay, p[2] - *az};
    const double u = geo_dot_3d(ap, d) / dd;
    foot[0] = *ax + u * d[0];
    foot[1] = *ay + u * d[1];
    foot[2] = *az + u * d[2];
    *within = (-t < u && u < 1.0 + t) ? 1 : 0;
    *distance = geo_distance_3d(foot, p);
}

int geo_projects_into_segment_3d(const double* p, const double* a, const double* b, double t) {
    double foot[3], distance;
    int within;
    geo_foot_on_segment_3d(p, &a[0], &a[1], &a[2], &b[0], &b[1], &b[2], t, foot, &distance,
                           &within);
    return within;
}

namespace {

struct Projection {
    int within;
    double distance;
};

Projection Project(const double* p, const double* a, const double* b, double t) {
    double foot[3];
    Projection r{};
    geo_foot_on_segment_3d(p, &a[0], &a[1], &a[2], &b[0], &b[1], &b[2], t, foot, &r.distance,
                           &r.within);
    return r;
}

// C and D near the line AB, and one of them (or both, with bothWithin) projecting into AB.
bool NearAndWithin(const double* a, const double* b, const double* c, const double* d, double tol,
                   double t, bool bothWithin) {
    const Projection pc = Project(c, a, b, t);
    const Projection pd = Project(d, a, b, t);
    if (pc.distance > tol || pd.distance > tol) return false;
    return bothWithin ? (pc.within && pd.within) : (pc.within || pd.within);
}

}  // namespace

int geo_segments_overlap_3d(const double* a, const double* b, const double* c, const double* d,
                            double tol) {
    const double t = tol * tol;
    return (NearAndWithin(a, b, c, d, tol, t, false) || NearAndWithin(c, d, a, b, tol, t, false))
               ? 1
               : 0;
}

int geo_segment_inside_segment_3d(const double* a, const double* b, const double* c,
                                  const double* d, double tol) {
    return (NearAndWithin(a, b, c, d, tol, tol, true) || NearAndWithin(c, d, a, b, tol, tol, true))
               ? 1
               : 0;
}

double geo_angle_between_3d(const double* u, const double* v) {
    const double lengths = std::sqrt(geo_dot_3d(u, u)) * std::sqrt(geo_dot_3d(v, v));
    if (lengths < kGeoAngleLengths) return kGeoNoAngle;
    double c = geo_dot_3d(u, v) / lengths;
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    return std::acos(c);
}

int geo_reverse_polygon_3d(double* x, double* y, double* z, int n) {
    if (n < 2) return 1;
    const double first[3] = {x[0], y[0], z[0]};
    const double last[3] = {x[n - 1], y[n - 1], z[n - 1]};
    const int m = geo_distance_3d(first, last) < kGeoEpsilon ? n - 1 : n;
    const int k = (m % 2) ? m / 2 : m / 2 - 1;
    for (int i = 1; i <= k; ++i) {
        std::swap(x[i], x[m - i]);
        std::swap(y[i], y[m - i]);
        std::swap(z[i], z[m - i]);
    }
    return 1;
}

int geo_normalize_3d(double* v) {
    const double length = std::sqrt(geo_dot_3d(v, v));
    if (length < kGeoEpsilon) return 0;
    v[0] /= length;
    v[1] /= length;
    v[2] /= length;
    return 1;
}

void geo_cross_3d(const double* u, const double* v, double* out) {
    const double x = u[1] * v[2] - u[2] * v[1];
    const double y = u[2] * v[0] - u[0] * v[2];
    const double z = u[0] * v[1] - u[1] * v[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

double geo_dot_3d(const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

int geo_line_plane_intersection(const double* p0, const double* p1, const double* q,
                                const double* n, double* out) {
    const double d[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double nd = geo_dot_3d(n, d);
    if (std::fabs(nd) < kGeoEpsilon) return 0;
    const double qp[3] = {q[0] - p0[0], q[1] - p0[1], q[2] - p0[2]};
    const double t = geo_dot_3d(n, qp) / nd;
    for (int i = 0; i < 3; ++i) out[i] = p0[i] + t * d[i];
    return 1;
}

double geo_plane_distance(const double* p, const double* q, const double* n) {
    const double nn = geo_dot_3d(n, n);
    if (std::fabs(nn) < kGeoEpsilon) return 0.0;
    const double pq[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    return std::fabs(geo_dot_3d(n, pq)) / nn;
}

int geo_direction_angles(const double* from, const double* to, double* length, double* elevation,
                         double* azimuth) {
    const double dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    *length = l;
    if (l < 1e-6) return 0;
    const double b = std::sqrt(dx * dx + dy * dy);
    const double toDegrees = 180.0 / kGeoPi;
    if (b < 1e-6) {
        *azimuth = 90.0;
        *elevation = -std::atan2(dz, 0.0) * toDegrees;
    } else {
        *elevation = -std::atan2(dz, b) * toDegrees;
        *azimuth = std::atan2(dy, dx) * toDegrees;
    }
    return 1;
}

double geo_distance_3d(const double* p, const double* q) {
    const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    return std::sqrt(geo_dot_3d(d, d));
}

void geo_copy_bytes(void* destination, const void* source, size_t count) {
    if (count > 0) std::memmove(destination, source, count);
}

}  // extern "C"
