// A roof library for the wall tests under the name the engine binds: roofs of one plane surface
// over a plan rectangle (z = a + bx x + by y), made through TestdachErzeugen from the engine
// tests' roofs. Built into a folder of its own so that the program folder never holds it.
#include <windows.h>

#include <cstdint>

#include "kvFakeRoofs.h"

extern "C" {

__declspec(dllexport) void* TestdachErzeugen(float x0, float y0, float x1, float y1, float a, float bx, float by) {
    auto* d = new kvfakeroofs::FakeRoof;
    d->Surface(x0, y0, x1, y1, a, bx, by);
    d->Seal();
    return d;
}

__declspec(dllexport) void TestdachFreigeben(void* dach) { delete static_cast<kvfakeroofs::FakeRoof*>(dach); }

__declspec(dllexport) int32_t GetRoofOutsidePolygons(void* dach, int32_t m, kvroofsurftyp** aus, int32_t* n) {
    return dach ? kvfakeroofs::Surfaces(dach, m, aus, n) : 0;
}
__declspec(dllexport) int32_t GetRoofInsidePolygons(void* dach, int32_t m, kvroofsurftyp** aus, int32_t* n) {
    return dach ? kvfakeroofs::InsideSurfaces(dach, m, aus, n) : 0;
}
__declspec(dllexport) int32_t GetRoofOutsideHoles(void* dach, int32_t m, kvroofsurftyp** aus, int32_t* n) {
    return dach ? kvfakeroofs::Holes(dach, m, aus, n) : 0;
}
__declspec(dllexport) int32_t GetRoofInsideHoles(void* dach, int32_t m, kvroofsurftyp** aus, int32_t* n) {
    return dach ? kvfakeroofs::Holes(dach, m, aus, n) : 0;
}

}  // extern "C"
