// Internals shared by the library's source modules: byte access to stored images, the live
// handle tables and the functions one module offers another.
#pragma once

#include <cstdint>
#include <cstring>

#include "LiveHandles.h"

struct SlapMatListe;
struct FensterHandle;

namespace ovausb {

// Little-endian access to the fields of a stored image at fixed offsets.
inline int32_t GetI32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline float GetF32(const uint8_t* p) {
    float v;
    std::memcpy(&v, p, 4);
    return v;
}
inline double GetF64(const uint8_t* p) {
    double v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void PutI32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }
inline void PutF32(uint8_t* p, float v) { std::memcpy(p, &v, 4); }
inline void PutF64(uint8_t* p, double v) { std::memcpy(p, &v, 8); }

// A cursor over a stored block of known length: each take checks that the part lies inside;
// the first that does not marks the block damaged and every later take fails too.
struct TeilLeser {
    const uint8_t* p;
    int64_t rest;
    bool beschaedigt = false;
    const uint8_t* Nimm(int64_t n) {
        if (beschaedigt || n < 0 || n > rest) {
            beschaedigt = true;
            return nullptr;
        }
        const uint8_t* q = p;
        p += n;
        rest -= n;
        return q;
    }
};

// floor(value / 10^-decimals + 0.5) * 10^-decimals, the rounding of every value taken in.
double RundeAuf(double value, int decimals);

// The window handles this library made and has not freed.
LiveHandles& LiveFenster();

// The window slab defaults: with countOnly the count (15), else the materials and cleared flags.
int FensterStandardMaterialien(int32_t countOnly, SlapMatListe* list);

}  // namespace ovausb
