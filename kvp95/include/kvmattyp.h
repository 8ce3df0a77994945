// The engine's surface material record, exchanged with other libraries and stored in
// material files. Other libraries include this header rather than declaring the record again.
#pragma once
#include <cstdint>

struct matTyp {
    float diffuse[3];     // 0: red, green, blue 0..1
    float specular[3];    // 12
    float alpha;          // 24: transparency, 0 opaque
    float ka, kd, ks;     // 28, 32, 36
    float Oe;             // 40: highlight exponent
    float e1, e2, e3;     // 44, 48, 52: derived by kvMatDeriveSpecular
    int32_t texIndex;     // 56: texture slot, -1 none
    uint32_t Bits;        // 60
};
static_assert(sizeof(matTyp) == 64);
