// A stair of the tests' stair library: one underside polygon of 3D points (x, y, z) in the
// test's memory; its address is the stair's handle.
#pragma once
#include <cstdint>

struct tTesttreppe {
    int32_t Anzahl = 0;
    float Punkte[3 * 8] = {};
    float* Kontur = nullptr;   // the library points it at Punkte
};
