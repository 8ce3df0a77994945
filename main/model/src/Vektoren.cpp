// Vectors, matrices and angles of the model (single precision).
#include "Vektoren.h"

#include <cmath>
#include <utility>

namespace {
constexpr float kNull = 1e-15f;
constexpr float kFast = 0.001f;
constexpr float kPi = 3.14159265358979f;

tMatrix44 EinheitVektoren() {
    tMatrix44 m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    return m;
}
tMatrix44 Keine() {
    tMatrix44 m = EinheitVektoren();
    m.m[3][3] = 0;
    return m;
}
float& Komp(tV3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
float Komp(const tV3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
}  // namespace

const tMatrix44 MatrixEinheit = EinheitVektoren();
const tMatrix44 MatrixKeine = Keine();
const tV3 AchseX{1, 0, 0}, AchseY{0, 1, 0}, AchseZ{0, 0, 1};
float Nordwinkel = 0;

// ---- constructors ----
void V2Aus(tV2& r, float x, float y) { r = {x, y}; }
void V2AusKopie(tV2& r, float x, float y) { r = {x, y}; }
void V3Aus(tV3& r, float x, float y, float z) { r = {x, y, z}; }
void V3AusKopie(tV3& r, float x, float y, float z) { r = {x, y, z}; }
void V3AusV2(const tV2& v, tV3& r, float z) { r = {v.x, v.y, z}; }
void V3AusV2Null(const tV2& v, tV3& r) { r = {v.x, v.y, 0}; }
void V3DAus(tV3D& r, double x, double y, double z) { r = {x, y, z}; }
void RechteckAus(tRechteckS& r, float x1, float y1, float x2, float y2) { r = {x1, y1, x2, y2}; }
void RechteckAus2(tRechteckS& r, float x1, float y1, float x2, float y2) { r = {x1, y1, x2, y2}; }
void RechteckAus3(tRechteckS& r, float x1, float y1, float x2, float y2) { r = {x1, y1, x2, y2}; }
void RechteckAusPunkten(tRechteckS& r, const tV2& a, const tV2& b) {
    r = {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

// ---- 2D ----
void V2Addiere(tV2& r, const tV2& a, const tV2& b) { r = {a.x + b.x, a.y + b.y}; }
void V2Summe(const tV2& a, const tV2& b, tV2& r) { V2Addiere(r, a, b); }
tV2& V2AddiereAuf(tV2& a, const tV2& b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}
void V2Subtrahiere(tV2& r, const tV2& a, const tV2& b) { r = {a.x - b.x, a.y - b.y}; }
void V2Differenz(const tV2& a, const tV2& b, tV2& r) { V2Subtrahiere(r, a, b); }
void V2Skaliere(tV2& r, const tV2& v, float s) { r = {s * v.x, s * v.y}; }
void V2Produkt(const tV2& v, tV2& r, float s) { V2Skaliere(r, v, s); }
void V2Negiert(const tV2& v, tV2& r) { r = {-v.x, -v.y}; }
void V2Negiert2(const tV2& v, tV2& r) { V2Negiert(v, r); }
void V2LinksNormale(const tV2& v, tV2& r) { r = {-v.y, v.x}; }
void V2RechtsNormale(const tV2& v, tV2& r) { r = {v.y, -v.x}; }
void V2PlusVielfaches(const tV2& b, const tV2& d, tV2& r, float s) { r = {b.x + s * d.x, b.y + s * d.y}; }
void V2AddiereVielfaches(tV2& r, const tV2& b, const tV2& d, float s) { V2PlusVielfaches(b, d, r, s); }
void V2Linearkombination(const tV2& b, const tV2& u, const tV2& v, float s, float t, tV2& r) {
    r = {b.x + s * u.x + t * v.x, b.y + s * u.y + t * v.y};
}
void V2Interpoliert(const tV2& a, const tV2& b, tV2& r, float t) {
    r = {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
}
void V2Mitte(const tV2& a, const tV2& b, tV2& r) { r = {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
void V2Schwerpunkt(const tV2* p, int32_t n, tV2& r) {
    r = {0, 0};
    if (!p || n < 0) return;
    for (int32_t i = 0; i <= n; ++i) V2AddiereAuf(r, p[i]);
    r.x /= static_cast<float>(n + 1);
    r.y /= static_cast<float>(n + 1);
}
void V2Minimum(tV2& a, const tV2& b) {
    if (b.x < a.x) a.x = b.x;
    if (b.y < a.y) a.y = b.y;
}
void V2Maximum(tV2& a, const tV2& b) {
    if (b.x > a.x) a.x = b.x;
    if (b.y > a.y) a.y = b.y;
}
void V2Tauschen(tV2& a, tV2& b) { std::swap(a, b); }
void V2Tauschen2(tV2& a, tV2& b) { std::swap(a, b); }
float V2Laenge(const tV2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float V2Abstand(const tV2& a, const tV2& b) { return V2Laenge({a.x - b.x, a.y - b.y}); }
float V2AbstandQuadrat(const tV2& a, const tV2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
float V2Skalarprodukt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
void V2InBasis(const tV2& p, const tV2& u, const tV2& v, tV2& r) {
    r = {V2Skalarprodukt(p, u), V2Skalarprodukt(p, v)};
}
bool V2Normieren(tV2& v) {
    const float l = V2Laenge(v);
    if (!(l > kNull)) {
        v = {1, 0};
        return false;
    }
    v.x /= l;
    v.y /= l;
    return true;
}
bool V2Normiert(const tV2& v, tV2& r) {
    r = v;
    return V2Normieren(r);
}
bool V2Richtung(const tV2& a, const tV2& b, tV2& r) {
    V2Subtrahiere(r, a, b);
    return V2Normieren(r);
}
void V2Drehe(tV2& v, float w) {
    const float c = std::cos(w), s = std::sin(w);
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}
void V2Drehe2(tV2& v, float w) { V2Drehe(v, w); }
void V2AusWinkel(tV2& r, float w) { r = {std::cos(w), std::sin(w)}; }
void V2AchsenAusWinkel(tV2& u, tV2& v, float w) {
    const float c = std::cos(w), s = std::sin(w);
    u = {c, s};
    v = {-s, c};
}
void V2AusPolar(const tV2& polar, tV2& p) {
    p = {polar.x * std::cos(polar.y), polar.x * std::sin(polar.y)};
}
void V2NachPolar(const tV2& p, tV2& polar) { polar = {V2Laenge(p), V2Winkel(p)}; }
bool V2Gleich(const tV2& a, const tV2& b) { return a.x == b.x && a.y == b.y; }
bool V2FastGleich(const tV2& a, const tV2& b) { return V2GleichMitToleranz(a, b, kFast); }
bool V2GleichMitToleranz(const tV2& a, const tV2& b, float tol) {
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
}
bool V2IstNull(const tV2& v) { return v.x == 0 && v.y == 0; }
bool V2IstNull2(const tV2& v) { return V2IstNull(v); }
bool V2FastNull(const tV2& v) { return V2FastGleich(v, {0, 0}); }
bool V2ImRechteck(const tV2& p, const tRechteckS& r) {
    return r.x1 <= p.x && p.x <= r.x2 && r.y1 <= p.y && p.y <= r.y2;
}
bool V2ImRechteckMitRand(const tV2& p, const tRechteckS& r, float rand) {
    return V2ImRechteck(p, {r.x1 - rand, r.y1 - rand, r.x2 + rand, r.y2 + rand});
}

// ---- 3D ----
void V3Addiere(tV3& r, const tV3& a, const tV3& b) { r = {a.x + b.x, a.y + b.y, a.z + b.z}; }
void V3Summe(const tV3& a, const tV3& b, tV3& r) { V3Addiere(r, a, b); }
tV3& V3AddiereAuf(tV3& a, const tV3& b) {
    V3Addiere(a, a, b);
    return a;
}
void V3Subtrahiere(tV3& r, const tV3& a, const tV3& b) { r = {a.x - b.x, a.y - b.y, a.z - b.z}; }
void V3Differenz(const tV3& a, const tV3& b, tV3& r) { V3Subtrahiere(r, a, b); }
void V3Skaliere(tV3& r, const tV3& v, float s) { r = {s * v.x, s * v.y, s * v.z}; }
void V3Produkt(const tV3& v, tV3& r, float s) { V3Skaliere(r, v, s); }
void V3KomponentenProdukt(tV3& r, const tV3& a, const tV3& b) { r = {a.x * b.x, a.y * b.y, a.z * b.z}; }
void V3Negiere(tV3& v) { v = {-v.x, -v.y, -v.z}; }
void V3Negiert(const tV3& v, tV3& r) { r = {-v.x, -v.y, -v.z}; }
void V3Betrag(tV3& v) { v = {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
void V3Kehrwert(tV3& v) {
    for (int i = 0; i < 3; ++i) {
        float& k = Komp(v, i);
        k = std::fabs(k) <= kNull ? Unendlich : 1 / k;
    }
}
void V3PlusVielfaches(const tV3& b, const tV3& d, tV3& r, float s) {
    r = {b.x + s * d.x, b.y + s * d.y, b.z + s * d.z};
}
void V3PlusVielfaches2(const tV3& b, const tV3& d, tV3& r, float s) { V3PlusVielfaches(b, d, r, s); }
void V3Linearkombination3(tV3& r, const tV3& a, const tV3& b, float s1, float s2, float s3, const tV3& c) {
    r = {s1 * a.x + s2 * b.x + s3 * c.x, s1 * a.y + s2 * b.y + s3 * c.y, s1 * a.z + s2 * b.z + s3 * c.z};
}
void V3Interpoliert(const tV3& a, const tV3& b, tV3& r, float t) {
    r = {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z};
}
void V3Mitte(const tV3& a, const tV3& b, tV3& r) { r = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
void V3MaximumAus(tV3& r, const tV3& a, const tV3& b) {
    r = {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}
void V3MinimumAus(tV3& r, const tV3& a, const tV3& b) {
    r = {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
void V3Minimum(tV3& a, const tV3& b) {
    for (int i = 0; i < 3; ++i)
        if (Komp(b, i) < Komp(a, i)) Komp(a, i) = Komp(b, i);
}
void V3Maximum(tV3& a, const tV3& b) {
    for (int i = 0; i < 3; ++i)
        if (Komp(b, i) > Komp(a, i)) Komp(a, i) = Komp(b, i);
}
void V3Tauschen(tV3& a, tV3& b) { std::swap(a, b); }
float V3Skalarprodukt(const tV3& a, const tV3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
void V3Kreuzprodukt(tV3& r, const tV3& a, const tV3& b) {
    r = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
void V3KreuzproduktAus(const tV3& a, const tV3& b, tV3& r) { V3Kreuzprodukt(r, a, b); }
bool V3Normale(const tV3& a, const tV3& b, tV3& r) {
    V3Kreuzprodukt(r, a, b);
    return V3Normieren(r);
}
float V3Laenge(const tV3& v) { return std::sqrt(V3Skalarprodukt(v, v)); }
float V3Abstand(const tV3& a, const tV3& b) { return V3Laenge({a.x - b.x, a.y - b.y, a.z - b.z}); }
bool V3Normieren(tV3& v) {
    const float l = V3Laenge(v);
    if (!(l > kNull)) return false;
    v = {v.x / l, v.y / l, v.z / l};
    return true;
}
bool V3Normiert(const tV3& v, tV3& r) {
    r = v;
    return V3Normieren(r);
}
bool V3Richtung(const tV3& a, const tV3& b, tV3& r) {
    V3Subtrahiere(r, a, b);
    return V3Normieren(r);
}
bool V3Gleich(const tV3& a, const tV3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool V3FastGleich(const tV3& a, const tV3& b) {
    return std::fabs(a.x - b.x) < kFast && std::fabs(a.y - b.y) < kFast && std::fabs(a.z - b.z) < kFast;
}
void V3NachKugelkoordinaten(const tV3& v, tV3& k) {
    const float l = V3Laenge(v);
    if (l <= kNull) {
        k = {0, 0, 0};
        return;
    }
    const float h = V2Laenge({v.x, v.y});
    const float elevation = h > kNull ? std::atan(v.z / h) : (v.z > 0 ? kPi / 2 : -kPi / 2);
    k = {l, V2Winkel({v.x, v.y}), elevation};
}
void V3AusKugelkoordinaten(const tV3& k, tV3& v) { V3AusKugelkoordinatenWerte(v, k.x, k.y, k.z); }
void V3AusKugelkoordinatenWerte(tV3& v, float r, float az, float el) {
    v = {r * std::cos(el) * std::cos(az), r * std::cos(el) * std::sin(az), r * std::sin(el)};
}
void V3DreheUmAchse(tV3& r, const tV3& v, const tV3& achse, float winkel) {
    tV3 k = achse;
    if (!V3Normieren(k)) {
        r = v;
        return;
    }
    tV3 p, q, w;
    V3Skaliere(p, k, V3Skalarprodukt(v, k));
    V3Subtrahiere(q, v, p);
    V3Kreuzprodukt(w, q, k);
    const float c = std::cos(winkel), s = std::sin(winkel);
    r = {p.x + c * q.x + s * w.x, p.y + c * q.y + s * w.y, p.z + c * q.z + s * w.z};
}
bool V3Senkrechte(tV3& u, tV3& w, const tV3& v) {
    int i = std::fabs(v.y) > std::fabs(v.x) ? 1 : 0;
    if (std::fabs(v.z) > std::fabs(Komp(v, i))) i = 2;
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    Komp(u, i) = 0;
    Komp(u, i1) = -Komp(v, i2);
    Komp(u, i2) = Komp(v, i1);
    if (V3Laenge(u) < 1e-4f) {
        u = {0, 0, 0};
        Komp(u, i1) = 1;
    }
    V3Normieren(u);
    V3Kreuzprodukt(w, v, u);
    return V3Normieren(w);
}
void StandardLichtrichtung(tV3& r) {
    tV2 b{1, 2};
    V2Drehe(b, Nordwinkel);
    r = {b.x, b.y, -3};
}

// ---- matrices ----
void MatrixSkalierung(tMatrix44& m, const tV3& s) {
    m = MatrixEinheit;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
}
void MatrixVerschiebung(tMatrix44& m, const tV3& t) {
    m = MatrixEinheit;
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
}
void MatrixVerschiebungAus(const tV3& t, tMatrix44& m) { MatrixVerschiebung(m, t); }
void MatrixDrehung(tMatrix44& m, int32_t achse, float winkel) {
    m = MatrixEinheit;
    const float c = std::cos(winkel), s = std::sin(winkel);
    switch (achse) {
    case 0: m.m[1][1] = c; m.m[1][2] = s; m.m[2][1] = -s; m.m[2][2] = c; break;
    case 1: m.m[0][0] = c; m.m[0][2] = -s; m.m[2][0] = s; m.m[2][2] = c; break;
    case 2: m.m[0][0] = c; m.m[0][1] = s; m.m[1][0] = -s; m.m[1][1] = c; break;
    default: break;
    }
}
void MatrixDrehungAus(int32_t achse, tMatrix44& m, float winkel) { MatrixDrehung(m, achse, winkel); }
void MatrixDrehungUmAchse(tMatrix44& m, const tV3& achse, float winkel) {
    m = MatrixEinheit;
    const tV3 einheiten[3] = {AchseX, AchseY, AchseZ};
    for (int i = 0; i < 3; ++i) {
        tV3 r;
        V3DreheUmAchse(r, einheiten[i], achse, winkel);
        m.m[i][0] = r.x;
        m.m[i][1] = r.y;
        m.m[i][2] = r.z;
        m.m[i][3] = 0;
    }
}
void MatrixSkalierungDrehungZVerschiebung(const tV3& s, const tV3& t, tMatrix44& m, float winkel) {
    m = MatrixEinheit;
    const float c = std::cos(winkel), n = std::sin(winkel);
    m.m[0][0] = s.x * c;
    m.m[0][1] = s.x * n;
    m.m[1][0] = -s.y * n;
    m.m[1][1] = s.y * c;
    m.m[2][2] = s.z;
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
}
void MatrizenAusTransformation(const tTransformation& tr, tMatrix44& m, tMatrix44& inverse) {
    tMatrix44 s, d, v, h;
    MatrixSkalierung(s, {tr.skalierungX, tr.skalierungY, tr.skalierungZ});
    MatrixDrehung(d, 2, tr.winkel);
    MatrixVerschiebung(v, {tr.verschiebungX, tr.verschiebungY, tr.verschiebungZ});
    MatrixProdukt(s, d, h);
    MatrixProdukt(h, v, m);
    auto kehrwert = [](float x) { return x <= kNull ? Unendlich : 1 / x; };
    MatrixVerschiebung(v, {-tr.verschiebungX, -tr.verschiebungY, -tr.verschiebungZ});
    MatrixDrehung(d, 2, -tr.winkel);
    MatrixSkalierung(s, {kehrwert(tr.skalierungX), kehrwert(tr.skalierungY), kehrwert(tr.skalierungZ)});
    MatrixProdukt(v, d, h);
    MatrixProdukt(h, s, inverse);
}
bool TransformationAusMatrix(const tMatrix44& m, tTransformation& tr) {
    tTransformation t;
    t.verschiebungX = m.m[3][0];
    t.verschiebungY = m.m[3][1];
    t.verschiebungZ = m.m[3][2];
    auto zeile = [&](int i) { return V3Laenge({m.m[i][0], m.m[i][1], m.m[i][2]}); };
    t.skalierungX = zeile(0);
    if (MatrixDeterminante3(m) < 0) t.skalierungX = -t.skalierungX;
    t.skalierungY = zeile(1);
    t.skalierungZ = zeile(2);
    t.winkel = t.skalierungX != 0 ? std::atan2(m.m[0][1] / t.skalierungX, m.m[0][0] / t.skalierungX)
                                  : std::atan2(m.m[0][1], m.m[0][0]);
    // Where the original caught a floating-point fault, a non-finite value gives the default.
    const float alle[7] = {t.skalierungX, t.skalierungY, t.skalierungZ, t.winkel,
                           t.verschiebungX, t.verschiebungY, t.verschiebungZ};
    for (float x : alle)
        if (!std::isfinite(x)) {
            tr = tTransformation{};
            return false;
        }
    tr = t;
    return MatrixIst2D(m);
}
void NaNAufNull(float& x) {
    if (std::isnan(x)) x = 0;
}
void NaNOderNullAufEins(float& x) {
    if (std::isnan(x) || x == 0) x = 1;
}
void TransformationBereinigen(tTransformation& tr) {
    NaNOderNullAufEins(tr.skalierungX);
    NaNOderNullAufEins(tr.skalierungY);
    NaNOderNullAufEins(tr.skalierungZ);
    NaNAufNull(tr.winkel);
    NaNAufNull(tr.verschiebungX);
    NaNAufNull(tr.verschiebungY);
    NaNAufNull(tr.verschiebungZ);
}
void MatrixProdukt(const tMatrix44& a, const tMatrix44& b, tMatrix44& r) {
    const bool aKeine = a.m[3][3] == 0, bKeine = b.m[3][3] == 0;
    if (aKeine && bKeine) { r = MatrixKeine; return; }
    if (aKeine) { r = b; return; }
    if (bKeine) { r = a; return; }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
}
void MatrixMultipliziere(tMatrix44& r, const tMatrix44& a, const tMatrix44& b) {
    tMatrix44 h;
    MatrixProdukt(a, b, h);
    r = h;
}
namespace {
// Determinant of the 3x3 minor of m without row zi and column si.
double Minor(const tMatrix44& m, int zi, int si) {
    int z[3], s[3];
    for (int i = 0, k = 0; i < 4; ++i) if (i != zi) z[k++] = i;
    for (int i = 0, k = 0; i < 4; ++i) if (i != si) s[k++] = i;
    auto e = [&](int a, int b) { return static_cast<double>(m.m[z[a]][s[b]]); };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
           e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}
}  // namespace
bool MatrixInvertieren(tMatrix44& r, const tMatrix44& m) {
    if (m.m[3][3] == 0) {
        r = m;
        return true;
    }
    double det = 0;
    for (int j = 0; j < 4; ++j) det += ((j & 1) ? -1.0 : 1.0) * m.m[0][j] * Minor(m, 0, j);
    if (std::isnan(det) || std::fabs(det) < 1e-15) {
        r = MatrixKeine;
        return false;
    }
    tMatrix44 h;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            h.m[i][j] = static_cast<float>((((i + j) & 1) ? -1.0 : 1.0) * Minor(m, j, i) / det);
    r = h;
    return true;
}
void MatrixInverse(const tMatrix44& m, tMatrix44& r) {
    if (!MatrixInvertieren(r, m)) r = MatrixKeine;
}
bool MatrixIstEinheit(const tMatrix44& m) {
    if (m.m[3][3] == 0) return true;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m.m[i][j] != MatrixEinheit.m[i][j]) return false;
    return true;
}
bool MatrixIst2D(const tMatrix44& m) {
    constexpr float e = 1e-13f;
    return std::fabs(m.m[0][2]) < e && std::fabs(m.m[2][0]) < e && std::fabs(m.m[1][2]) < e &&
           std::fabs(m.m[2][1]) < e && std::fabs(m.m[2][2]) > e;
}
float MatrixDeterminante3(const tMatrix44& m) {
    const auto& a = m.m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}
void MatrixMitDeterminante(const tMatrix44& m, float r[17]) {
    for (int i = 0; i < 16; ++i) r[i] = m.m[i / 4][i % 4];
    r[16] = MatrixDeterminante3(m);
}
float MatrixDrehwinkelZ(const tMatrix44& m) { return V2Winkel({m.m[0][0], m.m[0][1]}); }
void Matrix33AusMatrix44(const tMatrix44& m, tMatrix33& r) {
    const int idx[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m.m[idx[i]][idx[j]];
}
void V2MitMatrix(const tV2& p, const tMatrix44& m, tV2& r) {
    if (m.m[3][3] == 0) {
        r = p;
        return;
    }
    const float w = m.m[3][3] + p.x * m.m[0][3] + p.y * m.m[1][3];
    if (std::fabs(w) <= kNull) {
        r = {Unendlich, Unendlich};
        return;
    }
    r = {(p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[3][0]) / w, (p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[3][1]) / w};
}
void V2MitMatrixOderKopie(const tV2& p, const tMatrix44* m, tV2& r) {
    if (m) V2MitMatrix(p, *m, r);
    else r = p;
}
void V2MitMatrix33(const tV2& p, const tMatrix33& m, tV2& r) {
    if (m.m[2][2] == 0) {
        r = p;
        return;
    }
    const float w = p.x * m.m[0][2] + p.y * m.m[1][2] + m.m[2][2];
    if (std::fabs(w) <= kNull) {
        r = {Unendlich, Unendlich};
        return;
    }
    r = {(p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[2][0]) / w, (p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[2][1]) / w};
}
void V3Transformiere(tV3& r, const tV3& v, const tMatrix44& m) {
    if (m.m[3][3] == 0) {
        r = v;
        return;
    }
    const float w = m.m[3][3] + v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3];
    if (std::fabs(w) <= kNull) {
        r = {Unendlich, Unendlich, Unendlich};
        return;
    }
    tV3 h;
    for (int j = 0; j < 3; ++j)
        Komp(h, j) = (v.x * m.m[0][j] + v.y * m.m[1][j] + v.z * m.m[2][j] + m.m[3][j]) / w;
    r = h;
}
void V3Transformiert(const tV3& v, const tMatrix44& m, tV3& r) { V3Transformiere(r, v, m); }

// ---- angles ----
float V2Winkel(const tV2& v) {
    const bool xDa = std::fabs(v.x) > kNull, yDa = std::fabs(v.y) > kNull;
    if (xDa && yDa) {
        const float a = std::atan(v.y / v.x);
        if (v.x >= 0) return a;
        return v.y > 0 ? a + kPi : a - kPi;
    }
    if (xDa) return v.x >= 0 ? 0 : kPi;
    if (v.y > kNull) return kPi / 2;
    if (v.y < -kNull) return -kPi / 2;
    return 0;
}
float V2Knickwinkel(const tV2& p, const tV2& q, const tV2& r) {
    float w = V2Winkel({p.x - q.x, p.y - q.y}) - V2Winkel({r.x - q.x, r.y - q.y});
    if (w > kPi) w -= 2 * kPi;
    else if (w <= -kPi) w += 2 * kPi;
    return w;
}
float V2WinkelRechts(const tV2& a, const tV2& b, const tV2& c) {
    tV2 u;
    V2Richtung(b, a, u);
    const tV2 n{u.y, -u.x};
    const tV2 d{c.x - b.x, c.y - b.y};
    return kPi - V2Winkel({V2Skalarprodukt(d, u), V2Skalarprodukt(d, n)});
}
float WinkelNormieren(float x) {
    constexpr float zweiPi = 6.2831855f;
    if (x == 0) return 0;
    float k = std::trunc(x / zweiPi);
    if (x < 0) k -= 1;
    const float d = x - zweiPi * k;
    return d >= zweiPi ? 0 : d;
}
float WinkelNormierenPi(float x) { return WinkelNormieren(x + kPi) - kPi; }
float RadInGrad(float x) { return x * 180 / kPi; }
float GradInRad(float x) { return x * kPi / 180; }
