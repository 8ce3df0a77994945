// Straightening of converging verticals: every row is scaled about the picture's centre so
// that lines which lean toward each other toward the top (or bottom) stand upright.
#pragma once
#include <cstdint>
#include <vector>

namespace shiftn {

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

// The keystone factor k that makes the picture's strongest edges most nearly vertical: row y
// is scaled by 1 + k (y / (height - 1) - 0.5) about the centre column.
double EstimateKeystone(const Picture& picture);
// The picture with that scaling applied (bilinear; beyond the picture black).
Picture ApplyKeystone(const Picture& picture, double k);

}  // namespace shiftn
