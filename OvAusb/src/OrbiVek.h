// Plane and space vector operations and 4x4 matrices of the free-form stair generator, in floats.
// Matrices are row-major with points as row vectors (translation in m12..m14).
#pragma once

#include <cmath>

#include "OrbiWerte.h"

namespace orbi {

inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator-(Point2 a) { return {-a.x, -a.y}; }
inline Point2 operator*(Point2 a, float s) { return {a.x * s, a.y * s}; }
inline Point2 operator*(float s, Point2 a) { return {a.x * s, a.y * s}; }
inline Point2 operator/(Point2 a, float s) { return {a.x / s, a.y / s}; }
inline Point2& operator+=(Point2& a, Point2 b) { return a = a + b; }
inline Point2& operator-=(Point2& a, Point2 b) { return a = a - b; }
inline bool operator==(Point2 a, Point2 b) { return a.x == b.x && a.y == b.y; }

inline Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator*(Point3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Point3 operator/(Point3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

inline float Kreuz(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
inline float Skalar(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
inline float Laenge2(Point2 a) { return a.x * a.x + a.y * a.y; }
inline float Laenge(Point2 a) { return static_cast<float>(std::sqrt(double(a.x) * a.x + double(a.y) * a.y)); }
inline float Abstand(Point2 a, Point2 b) { return Laenge(b - a); }
inline Point2 Einheit(Point2 a) {
    const float l = Laenge(a);
    return l == 0 ? Point2{} : a / l;
}
inline Point2 EinheitZwischen(Point2 a, Point2 b) { return Einheit(b - a); }
inline float Richtungswinkel(Point2 a, Point2 b) {
    return static_cast<float>(std::atan2(double(b.y) - a.y, double(b.x) - a.x));
}
inline Point2 Drehen(float x, float y, float w) {
    const double c = std::cos(double(w)), s = std::sin(double(w));
    return {static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c)};
}
inline Point2 Drehen(Point2 a, float w) { return Drehen(a.x, a.y, w); }
inline Point2 Mitte(float x1, float y1, float x2, float y2) { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
inline Point2 Maximum(Point2 a, Point2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
inline Point2 Minimum(Point2 a, Point2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
// Left normal (a turned by +90 degrees) and right normal (turned by -90 degrees).
inline Point2 LinksNormale(Point2 a) { return {-a.y, a.x}; }
inline Point2 RechtsNormale(Point2 a) { return {a.y, -a.x}; }

inline float Skalar3(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Laenge3(Point3 a) {
    return static_cast<float>(std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z));
}
inline Point3 Einheit3(Point3 a) {
    const float l = Laenge3(a);
    return l == 0 ? Point3{} : a / l;
}

// The names the generator's callers know these by.
inline float Vec2Cross(Point2 a, Point2 b) { return Kreuz(a, b); }
inline float Vec2Dot(Point2 a, Point2 b) { return Skalar(a, b); }
inline float Vec2Length(Point2 a) { return Laenge(a); }
inline float Vec2LengthSq(Point2 a) { return Laenge2(a); }
inline Point2* Vec2Max(Point2* out, const Point2* a, const Point2* b) { return &(*out = Maximum(*a, *b)); }
inline Point2* Vec2Min(Point2* out, const Point2* a, const Point2* b) { return &(*out = Minimum(*a, *b)); }
inline Point2* Vec2Normalize(Point2* out, const Point2* a) { return &(*out = Einheit(*a)); }

struct Matrix4 {
    float m[16] = {};
};

Matrix4 Einheitsmatrix();
Matrix4 DrehungZ(float w);
// The inverse by cofactors; a zero determinant gives the zero matrix.
Matrix4 Inverse(const Matrix4& a, float* determinante = nullptr);
Point3 Transformiere3(Point3 p, const Matrix4& a);
Point2 Transformiere2(Point2 p, const Matrix4& a);

// Values taken in metres are rounded to five decimals before use.
inline float Runde5(float x) { return static_cast<float>(std::floor(x / 0.00001 + 0.5) * 0.00001); }

}  // namespace orbi
