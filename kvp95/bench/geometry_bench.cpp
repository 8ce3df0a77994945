// Benchmark of the engine geometry: for each task the best of five in-process runs and check
// values of its result.
//   hidden lines: a 40 x 40 grid of boxes, 12 quads each (19,200 quads), seen from above at
//     a slant, one run from begin to the polylines;
//   overlay: a 200-edge outline with 4 holes united with 8 overlapping rectangles on the
//     planar overlay (the booleans every clipping of the engine runs on).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kvahl.h"
#include "kvclip.h"

namespace geobench {
using Clock = std::chrono::steady_clock;

template <class Fn> double BestOfFive(Fn fn) {
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        fn();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    return best;
}

// A slanted parallel projection: x, y on the screen, depth growing away from the viewer.
void Project(float x, float y, float z, float out[3]) {
    out[0] = 40 + 10 * x - 6 * y;
    out[1] = 40 + 4 * x + 7 * y + 10 * z;
    out[2] = 100 - 5 * x - 5 * y + 3 * z;
}

void AddQuad(const float a[3], const float b[3], const float c[3], const float d[3], void* owner) {
    float p[4][3];
    Project(a[0], a[1], a[2], p[0]);
    Project(b[0], b[1], b[2], p[1]);
    Project(c[0], c[1], c[2], p[2]);
    Project(d[0], d[1], d[2], p[3]);
    kvAHLAddQuad(p[0], p[1], p[2], p[3], 15 | kvAHLHides, owner);
}

// One box as 6 faces, each split into two quads along its first direction.
void AddBox(float x, float y, float h, void* owner) {
    const float s = 0.6f;
    const float v[8][3] = {{x, y, 0}, {x + s, y, 0}, {x + s, y + s, 0}, {x, y + s, 0},
                           {x, y, h}, {x + s, y, h}, {x + s, y + s, h}, {x, y + s, h}};
    const int f[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& q : f) {
        float m01[3], m32[3];
        for (int k = 0; k < 3; ++k) {
            m01[k] = (v[q[0]][k] + v[q[1]][k]) / 2;
            m32[k] = (v[q[3]][k] + v[q[2]][k]) / 2;
        }
        AddQuad(v[q[0]], m01, m32, v[q[3]], owner);
        AddQuad(m01, v[q[1]], v[q[2]], m32, owner);
    }
}

void HiddenLines() {
    static char owners[1600];
    int32_t count = 0, points = 0;
    const double ms = BestOfFive([&] {
        kvBeginAHL();
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 40; ++j) AddBox(i * 1.0f, j * 1.0f, 0.5f + 0.5f * ((i * 7 + j * 3) % 5), &owners[i * 40 + j]);
        int32_t* counts = nullptr;
        float** lines = nullptr;
        void** tags = nullptr;
        count = 0;
        points = 0;
        if (kvEndAHL(&count, &counts, &lines, &tags, nullptr)) {
            for (int32_t k = 0; k < count; ++k) points += counts[k];
            kvAHLFreeResult(&counts, &lines, &tags);
        }
    });
    std::printf("hidden lines, 40 x 40 boxes (19200 quads): best %.1f ms; %d polylines, %d points\n", ms,
                count, points);
}

void Overlay() {
    std::vector<float> outer;
    for (int i = 0; i < 180; ++i) {
        const double a = 2 * 3.14159265358979 * i / 180;
        const double r = 20 + 2 * std::sin(5 * a);
        outer.push_back(static_cast<float>(r * std::cos(a)));
        outer.push_back(static_cast<float>(r * std::sin(a)));
    }
    std::vector<std::vector<float>> holes;
    for (int h = 0; h < 4; ++h) {
        const float cx = (h % 2 ? 6.0f : -6.0f), cy = (h / 2 ? 6.0f : -6.0f);
        holes.push_back({cx - 2, cy - 2, cx - 2, cy + 2, cx + 2, cy + 2, cx + 2, cy - 2, cx, cy - 2.5f});
    }
    std::vector<float*> ptrs = {outer.data()};
    std::vector<int32_t> counts = {180};
    for (auto& h : holes) {
        ptrs.push_back(h.data());
        counts.push_back(5);
    }
    kvpolholtyp subject{5, ptrs.data(), counts.data()};
    std::vector<std::vector<float>> rects;
    std::vector<float*> rp;
    std::vector<int32_t> rc;
    for (int k = 0; k < 8; ++k) {
        const float x = -24.0f + 6.0f * k, y = -10.0f + 2.5f * (k % 3);
        rects.push_back({x, y, x + 9, y, x + 9, y + 14, x, y + 14});
    }
    for (auto& r : rects) {
        rp.push_back(r.data());
        rc.push_back(4);
    }
    std::vector<kvpolholtyp> clips;
    for (int k = 0; k < 8; ++k) clips.push_back({1, &rp[k], &rc[k]});
    int32_t n = 0, contours = 0;
    double area = 0;
    const double ms = BestOfFive([&] {
        kvpolholtyp* out = nullptr;
        n = 0;
        kvClipPolHolAgainstPolHols2(&subject, 8, clips.data(), 0, &n, &out, nullptr, 0);
        contours = 0;
        area = 0;
        for (int32_t i = 0; i < n; ++i) {
            contours += out[i].count;
            for (int32_t c = 0; c < out[i].count; ++c) {
                const float* p = out[i].conturs[c];
                const int32_t m = out[i].counts[c];
                for (int32_t j = 0; j < m; ++j) {
                    const int32_t k = (j + 1) % m;
                    area += 0.5 * (static_cast<double>(p[2 * j]) * p[2 * k + 1] - static_cast<double>(p[2 * k]) * p[2 * j + 1]);
                }
            }
        }
        kvFreePolHols2D(n, &out);
    });
    std::printf("overlay, 200-edge outline with holes under 8 rectangles: best %.2f ms; %d pieces, %d contours, signed area %.3f\n",
                ms, n, contours, area);
}
}  // namespace geobench

int main() {
    geobench::HiddenLines();
    geobench::Overlay();
    return 0;
}
