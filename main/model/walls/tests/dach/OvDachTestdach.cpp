// A roof library for the wall tests under the name the engine binds: roofs of one plane surface
// over a plan rectangle (z = a + bx x + by y), made through TestdachErzeugen. Built into a folder
// of its own so that the program folder never holds it.
#include <windows.h>

#include <cmath>
#include <cstdint>

#include "kvroofclip.h"

namespace ovdach_testdach {

struct tTestdach {
    float Punkte[12];
    kvroofsurftyp Flaeche;
};

int32_t Flaechen(void* dach, kvroofsurftyp** aus, int32_t* n) {
    if (!dach || !aus || !n) return 0;
    *aus = &static_cast<tTestdach*>(dach)->Flaeche;
    *n = 1;
    return 1;
}

int32_t KeineLoecher(void* dach, kvroofsurftyp** aus, int32_t* n) {
    if (!dach || !aus || !n) return 0;
    *aus = nullptr;
    *n = 0;
    return 1;
}

}  // namespace ovdach_testdach

extern "C" {

__declspec(dllexport) void* TestdachErzeugen(float x0, float y0, float x1, float y1, float a, float bx, float by) {
    auto* d = new ovdach_testdach::tTestdach{};
    auto z = [&](float x, float y) { return a + bx * x + by * y; };
    const float p[12] = {x0, y0, z(x0, y0), x1, y0, z(x1, y0), x1, y1, z(x1, y1), x0, y1, z(x0, y1)};
    for (int i = 0; i < 12; ++i) d->Punkte[i] = p[i];
    kvroofsurftyp& s = d->Flaeche;
    const float l = std::sqrt(bx * bx + by * by + 1);
    s.count = 4;
    s.points = d->Punkte;
    s.coverOffset = 0.3f;
    s.reserved = 0.002f;
    s.thickness = 0.2f;
    s.dirX[0] = 1;
    s.normal[0] = -bx / l;
    s.normal[1] = -by / l;
    s.normal[2] = 1 / l;
    s.d = a / l;
    s.dirY[1] = s.normal[2];
    s.dirY[2] = -s.normal[1];
    s.parent = -1;
    s.kind = 0;
    return d;
}

__declspec(dllexport) void TestdachFreigeben(void* dach) { delete static_cast<ovdach_testdach::tTestdach*>(dach); }

__declspec(dllexport) int32_t GetRoofOutsidePolygons(void* dach, int32_t, kvroofsurftyp** aus, int32_t* n) {
    return ovdach_testdach::Flaechen(dach, aus, n);
}
__declspec(dllexport) int32_t GetRoofInsidePolygons(void* dach, int32_t, kvroofsurftyp** aus, int32_t* n) {
    return ovdach_testdach::Flaechen(dach, aus, n);
}
__declspec(dllexport) int32_t GetRoofOutsideHoles(void* dach, int32_t, kvroofsurftyp** aus, int32_t* n) {
    return ovdach_testdach::KeineLoecher(dach, aus, n);
}
__declspec(dllexport) int32_t GetRoofInsideHoles(void* dach, int32_t, kvroofsurftyp** aus, int32_t* n) {
    return ovdach_testdach::KeineLoecher(dach, aus, n);
}

}  // extern "C"
