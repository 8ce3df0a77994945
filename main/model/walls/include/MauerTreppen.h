// Walls along stairs: the profile the stairs leave along a wall's long side, and its contour
// polygon (x along the face from its start, y height above the storey's raw floor).
#pragma once
#include <vector>

#include "ClipObjekt.h"
#include "Vektoren.h"

// One side's profile from the engine: (position 0..1 along the side, absolute height) pairs.
using tTreppenprofil = std::vector<tClipProfilPunkt>;

// The contour polygon of a face of length d from the profiles of the clipped rectangle (entries
// 0 and 2 are its long sides): the side with the richer profile is taken; flat (two points at
// one height, or at *flachBei when given) on both sides is no cut and gives false. z0 is the
// storey's raw floor; the polygon is cleaned (KonturpolySaeubern).
bool TreppenprofilZuKonturpoly(const std::vector<tTreppenprofil>& profile, float d, float z0, const float* flachBei,
                               std::vector<tV2>& poly);
// Drops repeated and straight-run points, turns the polygon counter-clockwise, lifts points
// below the floor to height 0.
void KonturpolySaeubern(std::vector<tV2>& poly);
