// The view's engine world record read and written as eye and target vectors, shared by the
// files of the perspective view.
#pragma once
#include "Vektoren.h"
#include "kvworld.h"

#include <cmath>

namespace perspektive_welt {

inline tV3 Minus(const tV3& a, const tV3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline float Laenge(const tV3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline tV3 Auge(const kvworldtyp& w) { return {w.eye.x, w.eye.y, w.eye.z}; }
inline tV3 Ziel(const kvworldtyp& w) { return {w.lookAt.x, w.lookAt.y, w.lookAt.z}; }
inline void SetzeAugeZiel(kvworldtyp& w, const tV3& a, const tV3& z) {
  w.eye = {a.x, a.y, a.z};
  w.lookAt = {z.x, z.y, z.z};
}

}  // namespace perspektive_welt
