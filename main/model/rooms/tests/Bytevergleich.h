// Where two images first part: their common length when one is a prefix of the other or they
// are equal, so a test can name the offset of a difference.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

inline size_t ErstesAbweichendesByte(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}
