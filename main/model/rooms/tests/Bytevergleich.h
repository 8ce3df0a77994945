// Helpers for comparing and damaging images in tests.

// Where two images first part: their common length when one is a prefix of the other or they
// are equal, so a test can name the offset of a difference.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "Speicherabbild.h"

inline size_t ErstesAbweichendesByte(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// One damaged copy of a good image: a 32-bit field overwritten, or the image cut short.
struct tSchaden {
    const char* was;
    size_t offset;   // where the field is written; SIZE_MAX: cut the image to laenge instead
    int32_t wert;
    size_t laenge;
};

inline std::vector<uint8_t> Beschaedigt(std::vector<uint8_t> b, const tSchaden& f) {
    if (f.offset == SIZE_MAX)
        b.resize(f.laenge);
    else
        FeldLSetzen(b.data(), f.offset, f.wert);
    return b;
}
