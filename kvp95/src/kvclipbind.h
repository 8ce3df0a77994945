// The roof and stair libraries the clipping binds by name: entry tables, bound once for the
// life of the process; tests install tables of their own.
#pragma once
#include <cstdint>

#include "kvclip.h"
#include "kvroofclip.h"

namespace kvclipbind {
using RoofSurfFn = int32_t (*)(void* roof, int32_t mode, kvroofsurftyp** surfaces, int32_t* count);
struct RoofFuncs {
    RoofSurfFn outside, inside, outsideHoles, insideHoles;
};
// The bound roof library, or null when it is missing or incomplete.
const RoofFuncs* Roofs();

using StairContourFn = int32_t (*)(void* stair, kvpolholtyp* contours);
using StairFreeFn = int32_t (*)(kvpolholtyp* contours);
struct StairFuncs {
    StairContourFn contour, contourEx;
    StairFreeFn release, releaseEx;
};
const StairFuncs* Stairs();

// Test hooks: a table stands in for the library (null: back to binding the library).
void SetRoofFuncsForTests(const RoofFuncs* funcs);
void SetStairFuncsForTests(const StairFuncs* funcs);
}  // namespace kvclipbind
