// Regular polygons as plan contours (x, y pairs in metres) for the tests and the benchmark.
#pragma once

#include <cmath>
#include <vector>

namespace dachtest {
inline std::vector<float> Vieleck(int n, float radius) {
    std::vector<float> p;
    for (int i = 0; i < n; ++i) {
        const double w = 2 * 3.14159265358979323846 * i / n;
        p.push_back(static_cast<float>(radius * std::cos(w)));
        p.push_back(static_cast<float>(radius * std::sin(w)));
    }
    return p;
}
}  // namespace dachtest
