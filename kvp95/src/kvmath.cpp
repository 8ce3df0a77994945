// Vectors, 4x4 matrices and quaternions of the engine (row-vector convention, see kvmath.h).
#include "kvmath.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kDegToRad = 0.017453292;

float Sqrtf(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v))); }

void SinCosDeg(float angle, float& s, float& c) {
    const double rad = static_cast<float>(angle * kDegToRad);
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

// The 3x3 rotation block of GetRotMat/Rotate; false for an unknown axis number.
bool RotBlock(int axis, float angle, kvmat33 r) {
    float s, c;
    SinCosDeg(angle, s, c);
    const kvmat33 id = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::memcpy(r, id, sizeof(kvmat33));
    switch (axis) {
    case 1: r[1][1] = c; r[1][2] = s; r[2][1] = -s; r[2][2] = c; return true;
    case 2: r[0][0] = c; r[0][2] = -s; r[2][0] = s; r[2][2] = c; return true;
    case 3: r[0][0] = c; r[0][1] = s; r[1][0] = -s; r[1][1] = c; return true;
    default: return false;
    }
}

void FullProduct(const kvmat44 a, const kvmat44 b, kvmat44 out) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
}

// Determinant of the 3x3 minor taken from rows (i+1..i+3) mod 4 and columns (j+1..j+3) mod 4.
float CyclicMinor(const kvmat44 m, int i, int j) {
    const int r0 = (i + 1) % 4, r1 = (i + 2) % 4, r2 = (i + 3) % 4;
    const int c0 = (j + 1) % 4, c1 = (j + 2) % 4, c2 = (j + 3) % 4;
    return m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) -
           m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r1][c2] * m[r2][c0]) +
           m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r1][c1] * m[r2][c0]);
}

// Adjugate into out, returns the determinant.
float Adjugate(const kvmat44 m, kvmat44 out) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const float sign = ((i + j) & 1) ? -1.0f : 1.0f;
            out[j][i] = sign * CyclicMinor(m, i, j);
        }
    float det = 0;
    for (int k = 0; k < 4; ++k) det += m[0][k] * out[k][0];
    return det;
}

}  // namespace

namespace kv {
void CopyMat(const kvmat44 from, kvmat44 to) { std::memmove(to, from, sizeof(kvmat44)); }
void SetIdentity(kvmat44 m) {
    std::memset(m, 0, sizeof(kvmat44));
    m[0][0] = m[1][1] = m[2][2] = m[3][3] = 1.0f;
}
}  // namespace kv

const kvmat44 kvUnitMat = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}};

void GetTransMat(float tx, float ty, float tz, kvmat44 out) {
    kv::SetIdentity(out);
    out[3][0] = tx; out[3][1] = ty; out[3][2] = tz;
}

void GetScalMat(float sx, float sy, float sz, kvmat44 out) {
    kv::SetIdentity(out);
    out[0][0] = sx; out[1][1] = sy; out[2][2] = sz;
}

void GetScalLinMat(float s, kvmat44 out) { GetScalMat(s, s, s, out); }

void GetRotMat(int axis, float angle, kvmat44 out) {
    kv::SetIdentity(out);
    kvmat33 r;
    if (!RotBlock(axis, angle, r)) return;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = r[i][j];
}

int GetAxRotMat(float ax, float ay, float az, float angle, kvmat44 out) {
    kv::SetIdentity(out);
    const float len = Sqrtf(ax * ax + ay * ay + az * az);
    if (len < 1e-15f) return 0;
    const float x = ax / len, y = ay / len, z = az / len;
    float s, c;
    SinCosDeg(angle, s, c);
    const float t = 1.0f - c;
    out[0][0] = x * x * t + c;
    out[1][1] = y * y * t + c;
    out[2][2] = z * z * t + c;
    out[0][1] = x * y * t + s * z;
    out[1][0] = x * y * t - s * z;
    out[0][2] = x * z * t - s * y;
    out[2][0] = x * z * t + s * y;
    out[1][2] = y * z * t + s * x;
    out[2][1] = y * z * t - s * x;
    return 1;
}

int AxRotate(float ax, float ay, float az, float angle, kvmat44 m) {
    kvmat44 r;
    if (!GetAxRotMat(ax, ay, az, angle, r)) return 0;
    PreConcatMat44(r, m);
    return 1;
}

void PreMul3x3(const kvmat33 r, kvmat44 m) {
    float res[3][4];
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c)
            res[i][c] = r[i][0] * m[0][c] + r[i][1] * m[1][c] + r[i][2] * m[2][c];
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) m[i][c] = res[i][c];
}

// Applied to the identity marker these change rows 0..2 and keep m[3][3] = 0, so the result
// still reads as the identity everywhere; every caller passes real matrices.
void Rotate(int axis, float angle, kvmat44 m) {
    kvmat33 r;
    RotBlock(axis, angle, r);
    PreMul3x3(r, m);
}

void Shear(int axis, float a, float b, kvmat44 m) {
    kvmat33 r = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    switch (axis) {
    case 1: r[0][1] = a; r[0][2] = b; break;
    case 2: r[1][0] = a; r[1][2] = b; break;
    case 3: r[2][0] = a; r[2][1] = b; break;
    default: break;
    }
    PreMul3x3(r, m);
}

void Translate(float tx, float ty, float tz, kvmat44 m) {
    if (kv::IsUnitMarker(m)) {
        m[3][0] = tx; m[3][1] = ty; m[3][2] = tz; m[3][3] = 1.0f;
        return;
    }
    for (int c = 0; c < 4; ++c) m[3][c] = tx * m[0][c] + ty * m[1][c] + tz * m[2][c] + m[3][c];
}

void Scale(float sx, float sy, float sz, kvmat44 m) {
    if (kv::IsUnitMarker(m)) {
        m[0][0] = sx; m[1][1] = sy; m[2][2] = sz; m[3][3] = 1.0f;
        return;
    }
    for (int c = 0; c < 4; ++c) {
        m[0][c] *= sx;
        m[1][c] *= sy;
        m[2][c] *= sz;
    }
}

void ScaleLin(float s, kvmat44 m) { Scale(s, s, s, m); }

void MulMat44(const kvmat44 a, const kvmat44 b, kvmat44 out) {
    if (kv::IsUnitMarker(a)) kv::CopyMat(b, out);
    else if (kv::IsUnitMarker(b)) kv::CopyMat(a, out);
    else FullProduct(a, b, out);
}

void PreConcatMat44(const kvmat44 a, kvmat44 b) {
    if (kv::IsUnitMarker(a)) return;
    if (kv::IsUnitMarker(b)) { kv::CopyMat(a, b); return; }
    kvmat44 r;
    FullProduct(a, b, r);
    kv::CopyMat(r, b);
}

void PostConcatMat44(const kvmat44 a, kvmat44 b) {
    if (kv::IsUnitMarker(a)) return;
    if (kv::IsUnitMarker(b)) { kv::CopyMat(a, b); return; }
    kvmat44 r;
    FullProduct(b, a, r);
    kv::CopyMat(r, b);
}

vct3 kv::NormalUnder(vct3 n, const kvmat44 inv) {
    vct3 out{inv[0][0] * n.x + inv[0][1] * n.y + inv[0][2] * n.z,
             inv[1][0] * n.x + inv[1][1] * n.y + inv[1][2] * n.z,
             inv[2][0] * n.x + inv[2][1] * n.y + inv[2][2] * n.z};
    Normalize(&out);
    return out;
}

int kv::InvertFull(const kvmat44 m, kvmat44 out) {
    kvmat44 adj;
    const float det = Adjugate(m, adj);
    if (det == 0.0f) { kv::CopyMat(adj, out); return 0; }
    const float inv = 1.0f / det;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out[i][j] = adj[i][j] * inv;
    return 1;
}

int InvMat44(const kvmat44 m, kvmat44 out) {
    if (kv::IsUnitMarker(m)) { kv::CopyMat(m, out); return 1; }
    return kv::InvertFull(m, out);
}

int InvMat44TestMirror(const kvmat44 m, kvmat44 out, int* mirror) {
    if (kv::IsUnitMarker(m)) { kv::CopyMat(m, out); return 1; }
    kvmat44 adj;
    const float det = Adjugate(m, adj);
    if (!kv::InvertFull(m, out)) return 0;
    if (mirror) *mirror = det < 0.0f ? 1 : 0;
    return 1;
}

void MCtoWC(const vct3* in, vct3* out, const kvmat44 m) {
    if (kv::IsUnitMarker(m)) { *out = *in; return; }
    const vct3 p = *in;
    out->x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
    out->y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
    out->z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
}

void MCtoWCSelf(vct3* p, const kvmat44 m) { MCtoWC(p, p, m); }

void MCtoWCBBox(const kvbox3typ* in, kvbox3typ* out, const kvmat44 m) {
    if (kv::IsUnitMarker(m)) { *out = *in; return; }
    const kvbox3typ b = *in;
    kvbox3typ r{};
    for (int corner = 0; corner < 8; ++corner) {
        const vct3 p{(corner & 1) ? b.maxx : b.minx, (corner & 2) ? b.maxy : b.miny,
                     (corner & 4) ? b.maxz : b.minz};
        vct3 q;
        MCtoWC(&p, &q, m);
        if (corner == 0) { r = {q.x, q.y, q.z, q.x, q.y, q.z}; continue; }
        if (q.x < r.minx) r.minx = q.x;
        if (q.y < r.miny) r.miny = q.y;
        if (q.z < r.minz) r.minz = q.z;
        if (q.x > r.maxx) r.maxx = q.x;
        if (q.y > r.maxy) r.maxy = q.y;
        if (q.z > r.maxz) r.maxz = q.z;
    }
    *out = r;
}

int MCtoWCDir(const vct3* in, vct3* out, const kvmat44 m) {
    if (kv::IsUnitMarker(m)) { *out = *in; return 1; }
    const vct3 d = *in;
    out->x = m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z;
    out->y = m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z;
    out->z = m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z;
    return Normalize(out);
}

int Normalize(vct3* v) {
    const float len = Sqrtf(v->x * v->x + v->y * v->y + v->z * v->z);
    if (len == 0.0f) { *v = {0, 0, 1}; return 0; }
    v->x /= len; v->y /= len; v->z /= len;
    return 1;
}

int MakeNorm(const vct3* p0, const vct3* p1, const vct3* p2, vct3* n, float* d) {
    vct3 c = kv::Cross(kv::Sub(*p1, *p0), kv::Sub(*p2, *p0));
    if (!Normalize(&c)) {
        if (d) *d = p0->z;
        *n = {0, 0, 1};
        return 0;
    }
    *n = c;
    if (d) *d = kv::Dot(c, *p0);
    return 1;
}

int MakeNormAndA(const vct3* p0, const vct3* p1, const vct3* p2, vct3* n, float* d, float* area) {
    const vct3 c = kv::Cross(kv::Sub(*p1, *p0), kv::Sub(*p2, *p0));
    const float len = Sqrtf(kv::Dot(c, c));
    *area = len;
    if (len == 0.0f) {
        *d = p0->z;
        *n = {0, 0, 1};
        return 0;
    }
    *n = {c.x / len, c.y / len, c.z / len};
    *d = kv::Dot(*n, *p0);
    return 1;
}

int MakeOrthoM44(const vct3* origin, const vct3* u, const vct3* v, kvmat44 out) {
    vct3 r0 = *u;
    if (!Normalize(&r0)) return 0;
    vct3 r2 = kv::Cross(r0, *v);
    if (!Normalize(&r2)) return 0;
    const vct3 r1 = kv::Cross(r2, r0);
    const vct3 rows[4] = {r0, r1, r2, *origin};
    for (int i = 0; i < 4; ++i) {
        out[i][0] = rows[i].x; out[i][1] = rows[i].y; out[i][2] = rows[i].z;
        out[i][3] = i == 3 ? 1.0f : 0.0f;
    }
    return 1;
}

int AxRotToQ(float ax, float ay, float az, float angle, kvquattyp* q) {
    const float len = Sqrtf(ax * ax + ay * ay + az * az);
    if (len == 0.0f) return 0;
    const double h = -0.5 * static_cast<double>(angle);
    const float s = static_cast<float>(std::sin(h)) / len;
    q->w = static_cast<float>(std::cos(h));
    q->x = ax * s; q->y = ay * s; q->z = az * s;
    return 1;
}

int QToMat(const kvquattyp* q, kvmat44 out) {
    const float x = q->x, y = q->y, z = q->z, w = q->w;
    const float n = x * x + y * y + z * z + w * w;
    if (n == 0.0f) return 0;
    const float f = 2.0f / n;
    out[0][0] = 1 - f * (y * y + z * z);
    out[1][1] = 1 - f * (x * x + z * z);
    out[2][2] = 1 - f * (x * x + y * y);
    out[0][1] = f * (x * y - w * z);
    out[1][0] = f * (x * y + w * z);
    out[0][2] = f * (x * z + w * y);
    out[2][0] = f * (x * z - w * y);
    out[1][2] = f * (y * z - w * x);
    out[2][1] = f * (y * z + w * x);
    out[0][3] = out[1][3] = out[2][3] = 0;
    out[3][0] = out[3][1] = out[3][2] = 0;
    out[3][3] = 1;
    return 1;
}

int MatToQ(const kvmat44 m, kvquattyp* q) {
    const float t = m[0][0] + m[1][1] + m[2][2];
    if (t > 0.0f) {
        const float r = Sqrtf(t + 1.0f);
        const float s = 0.5f / r;
        q->w = r / 2;
        q->x = (m[2][1] - m[1][2]) * s;
        q->y = (m[0][2] - m[2][0]) * s;
        q->z = (m[1][0] - m[0][1]) * s;
        return 1;
    }
    static const int next[3] = {1, 2, 0};
    int i = m[1][1] > m[2][2] ? 1 : 0;
    if (m[2][2] > m[i][i]) i = 2;
    const int j = next[i], k = next[j];
    const float r = Sqrtf(m[i][i] - (m[j][j] + m[k][k]) + 1.0f);
    const float s = 0.5f / r;
    float v[3];
    v[i] = r / 2;
    v[j] = (m[j][i] + m[i][j]) * s;
    v[k] = (m[k][i] + m[i][k]) * s;
    q->w = (m[k][j] - m[j][k]) * s;
    q->x = v[0]; q->y = v[1]; q->z = v[2];
    return 1;
}

int QRotate(const kvquattyp* q, kvmat44 m) {
    kvmat44 r;
    if (!QToMat(q, r)) return 0;
    PreConcatMat44(r, m);
    return 1;
}

namespace {
kvquattyp Hamilton(const kvquattyp& p, const kvquattyp& q) {
    const vct3 pv{p.x, p.y, p.z}, qv{q.x, q.y, q.z};
    const vct3 c = kv::Cross(pv, qv);
    return {p.w * q.x + q.w * p.x + c.x, p.w * q.y + q.w * p.y + c.y, p.w * q.z + q.w * p.z + c.z,
            p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
}
}  // namespace

void PreConcatQ(const kvquattyp* a, kvquattyp* b) { *b = Hamilton(*a, *b); }
void PostConcatQ(const kvquattyp* a, kvquattyp* b) { *b = Hamilton(*b, *a); }

int InvQ(const kvquattyp* in, kvquattyp* out) {
    *out = {-in->x, -in->y, -in->z, in->w};
    return 1;
}

int GetDualVectors2(const vct3* a, const vct3* b, const vct3* c, vct3* out1, vct3* out2) {
    const vct3 bc = kv::Cross(*b, *c), ca = kv::Cross(*c, *a);
    *out1 = bc;
    *out2 = ca;
    const float det = kv::Dot(*a, bc);
    if (std::fabs(det) < 1e-15f) return 0;
    *out1 = kv::Mul(bc, 1.0f / det);
    *out2 = kv::Mul(ca, 1.0f / det);
    return 1;
}
