// The engine's linear algebra: vectors, 4x4 matrices and quaternions, exported by OvVisu.
//
// Conventions: points are row vectors, p' = p x M; the linear part is the upper-left 3x3
// block (row r is the image of axis r) and the translation is row 3. A x B applies A first.
// A matrix whose m[3][3] is exactly 0 stands for the identity (kvUnitMat is the one constant
// of that form); the functions that say so test it before reading anything else.
// Matrix angles are degrees, quaternion angles radians; rotation axes are numbered 1, 2, 3.
// All arithmetic is float; trigonometry and square roots run in double and round back.
#pragma once
#include <cstdint>

#include "kvapi.h"

struct vct3 { float x, y, z; };
static_assert(sizeof(vct3) == 12);

// Vector part first, scalar last; need not be unit length.
struct kvquattyp { float x, y, z, w; };
static_assert(sizeof(kvquattyp) == 16);

struct kvbox3typ { float minx, miny, minz, maxx, maxy, maxz; };
static_assert(sizeof(kvbox3typ) == 24);

// Sixteen floats row by row, m[row][column].
typedef float kvmat44[4][4];
typedef float kvmat33[3][3];

// The identity marker: identity with m[3][3] = 0.
KV_API const kvmat44 kvUnitMat;

KV_API void GetTransMat(float tx, float ty, float tz, kvmat44 out);
KV_API void GetScalMat(float sx, float sy, float sz, kvmat44 out);
KV_API void GetScalLinMat(float s, kvmat44 out);
KV_API void GetRotMat(int axis, float angle, kvmat44 out);
KV_API int GetAxRotMat(float ax, float ay, float az, float angle, kvmat44 out);
KV_API int AxRotate(float ax, float ay, float az, float angle, kvmat44 m);
KV_API void Rotate(int axis, float angle, kvmat44 m);
KV_API void Shear(int axis, float a, float b, kvmat44 m);
KV_API void Translate(float tx, float ty, float tz, kvmat44 m);
KV_API void Scale(float sx, float sy, float sz, kvmat44 m);
KV_API void ScaleLin(float s, kvmat44 m);
KV_API void MulMat44(const kvmat44 a, const kvmat44 b, kvmat44 out);
KV_API void PreConcatMat44(const kvmat44 a, kvmat44 b);
KV_API void PostConcatMat44(const kvmat44 a, kvmat44 b);
KV_API int InvMat44(const kvmat44 m, kvmat44 out);
KV_API int InvMat44TestMirror(const kvmat44 m, kvmat44 out, int* mirror);
KV_API void MCtoWC(const vct3* in, vct3* out, const kvmat44 m);
KV_API void MCtoWCSelf(vct3* p, const kvmat44 m);
KV_API void MCtoWCBBox(const kvbox3typ* in, kvbox3typ* out, const kvmat44 m);
KV_API int MCtoWCDir(const vct3* in, vct3* out, const kvmat44 m);
KV_API int Normalize(vct3* v);
KV_API int MakeNorm(const vct3* p0, const vct3* p1, const vct3* p2, vct3* n, float* d);
KV_API int MakeNormAndA(const vct3* p0, const vct3* p1, const vct3* p2, vct3* n, float* d,
                        float* area);
KV_API int MakeOrthoM44(const vct3* origin, const vct3* u, const vct3* v, kvmat44 out);
KV_API int AxRotToQ(float ax, float ay, float az, float angle, kvquattyp* q);
KV_API int QToMat(const kvquattyp* q, kvmat44 out);
KV_API int MatToQ(const kvmat44 m, kvquattyp* q);
KV_API int QRotate(const kvquattyp* q, kvmat44 m);
KV_API void PreConcatQ(const kvquattyp* a, kvquattyp* b);
KV_API void PostConcatQ(const kvquattyp* a, kvquattyp* b);
KV_API int InvQ(const kvquattyp* in, kvquattyp* out);
KV_API int GetDualVectors2(const vct3* a, const vct3* b, const vct3* c, vct3* out1, vct3* out2);
KV_API void PreMul3x3(const kvmat33 r, kvmat44 m);

// Small value helpers for the engine's own C++ code.
namespace kv {
inline vct3 Add(vct3 a, vct3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vct3 Sub(vct3 a, vct3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vct3 Mul(vct3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(vct3 a, vct3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vct3 Cross(vct3 a, vct3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool IsUnitMarker(const kvmat44 m) { return m[3][3] == 0.0f; }
void CopyMat(const kvmat44 from, kvmat44 to);
void SetIdentity(kvmat44 m);  // a real identity, m[3][3] = 1
// InvMat44 without the identity-marker test, for matrices known to be real.
int InvertFull(const kvmat44 m, kvmat44 out);
// A normal carried through a transform, given that transform's inverse inv: n under the
// transpose of inv's linear part, normalised.
vct3 NormalUnder(vct3 n, const kvmat44 inv);
}  // namespace kv
