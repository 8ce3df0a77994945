// Polygons with holes over vectors the test owns, for the clipping tests.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "kvclip.h"

namespace kvcliptest {
struct Poly {
    std::vector<std::vector<float>> contours;
    std::vector<float*> ptrs;
    std::vector<int32_t> counts;
    kvpolholtyp rec{};
    explicit Poly(std::vector<std::vector<float>> c, int dim = 2) : contours(std::move(c)) {
        for (auto& v : contours) {
            ptrs.push_back(v.data());
            counts.push_back(static_cast<int32_t>(v.size() / dim));
        }
        rec = {static_cast<int32_t>(contours.size()), ptrs.data(), counts.data()};
    }
    // Moving keeps the vectors' buffers, so the record's pointers stay good; a copy would not.
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
    Poly(Poly&&) = default;
};

inline double Area(const float* p, int32_t n, int dim = 2) {
    double a = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = (i + 1) % n;
        a += static_cast<double>(p[dim * i]) * p[dim * j + 1] - static_cast<double>(p[dim * j]) * p[dim * i + 1];
    }
    return a / 2;
}
}  // namespace kvcliptest
