// The chain of outline segments. A segment is only ever attached to the current (last started)
// polyline; earlier polylines are never extended or joined.
#include "kvchain.h"

namespace kvchain {
std::vector<std::vector<vct3>>& Lines() {
    static std::vector<std::vector<vct3>> lines;
    return lines;
}
}  // namespace kvchain

int kvChainPointsEqual(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz < 1.0000001e-6f ? 1 : 0;
}

int32_t kvChainAddSegment(const float a[3], const float b[3]) {
    if (kvChainPointsEqual(a, b)) return 1;
    auto& lines = kvchain::Lines();
    const vct3 va = {a[0], a[1], a[2]}, vb = {b[0], b[1], b[2]};
    try {
        if (!lines.empty() && !lines.back().empty()) {
            std::vector<vct3>& p = lines.back();
            const float* first = &p.front().x;
            const float* last = &p.back().x;
            if (kvChainPointsEqual(a, first)) { p.insert(p.begin(), vb); return 1; }
            if (kvChainPointsEqual(b, first)) { p.insert(p.begin(), va); return 1; }
            if (kvChainPointsEqual(a, last)) { p.push_back(vb); return 1; }
            if (kvChainPointsEqual(b, last)) { p.push_back(va); return 1; }
        }
        if (lines.empty() || !lines.back().empty()) lines.emplace_back();
        lines.back() = {va, vb};
    } catch (...) {
        return 0;
    }
    return 1;
}

void kvChainFree() { std::vector<std::vector<vct3>>().swap(kvchain::Lines()); }

const std::vector<std::vector<vct3>>& kvChainPolylines() { return kvchain::Lines(); }
