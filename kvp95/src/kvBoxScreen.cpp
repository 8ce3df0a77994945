// Boxes under the drawing's matrices: their corners in clip space, whether a plane cuts them,
// whether two boxes meet, and the screen rectangle they cover (optionally only the part between
// the front and the back plane, so a box reaching behind the eye still gets a sound rectangle).
#include <algorithm>
#include <cmath>

#include "kvdraw.h"
#include "kvworld.h"

namespace kvboxscreen {

struct Range {
    float lo[2] = {1, 1}, hi[2] = {0, 0};  // empty
    void Add(float x, float y) {
        const float v[2] = {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    void AddPoint(const float p[4]) {
        if (p[3] != 0) Add(p[0] / p[3], p[1] / p[3]);
    }
};

// The point where the edge from a to b reaches the plane z = limit * w.
void AddCrossing(Range& r, const float a[4], const float b[4], float limit) {
    const float fa = a[2] - limit * a[3], fb = b[2] - limit * b[3];
    if (fa == fb) return;
    const float t = fa / (fa - fb);
    float p[4];
    for (int k = 0; k < 4; ++k) p[k] = a[k] + t * (b[k] - a[k]);
    r.AddPoint(p);
}

int ScreenRect(const float box[6], const kvmat44 m, const kvworldtyp* view, recttyp* out, bool clip) {
    if (!box || !view || !out) return 0;
    *out = recttyp{};
    float c[8][4];
    kvBoxCornersToClip(box, m, c);
    Range r;
    for (int i = 0; i < 8; ++i) {
        const bool behind = c[i][2] < 0, beyond = c[i][2] > c[i][3];
        if (!clip || (!behind && !beyond)) {
            r.AddPoint(c[i]);
            continue;
        }
        // The three edges from this corner run to the corners differing in one coordinate.
        for (int bit : {1, 2, 4}) {
            const float* o = c[i ^ bit];
            if (behind && o[2] > 0) AddCrossing(r, c[i], o, 0);
            if (beyond && o[2] < o[3]) AddCrossing(r, c[i], o, 1);
        }
    }
    if (r.lo[0] > r.hi[0] || r.lo[1] > r.hi[1]) return 1;
    const kvmat44& d = view->npcToDc;
    float x0 = r.lo[0] * d[0][0] + d[3][0], x1 = r.hi[0] * d[0][0] + d[3][0];
    float y0 = r.lo[1] * d[1][1] + d[3][1], y1 = r.hi[1] * d[1][1] + d[3][1];
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);  // a view whose device y grows downwards
    const int32_t left = std::max(view->vpX, static_cast<int32_t>(x0 - 0.5f));
    const int32_t top = std::max(view->vpY, static_cast<int32_t>(y0 - 0.5f));
    const int32_t right = std::min(view->vpX + view->vpW, static_cast<int32_t>(x1 + 1.5f));
    const int32_t bottom = std::min(view->vpY + view->vpH, static_cast<int32_t>(y1 + 1.5f));
    *out = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    return 1;
}

}  // namespace kvboxscreen

void kvBoxCornersToClip(const float box[6], const kvmat44 m, float out[8][4]) {
    for (int i = 0; i < 8; ++i) {
        const float x = box[(i & 1) ? 3 : 0], y = box[(i & 2) ? 4 : 1], z = box[(i & 4) ? 5 : 2];
        for (int k = 0; k < 4; ++k) out[i][k] = x * m[0][k] + y * m[1][k] + z * m[2][k] + m[3][k];
    }
}

int kvBoxCrossesPlane(const float box[6], const kvmat44 m, const float plane[4]) {
    float c[8][4];
    kvBoxCornersToClip(box, m, c);
    bool below = false, above = false;
    for (const auto& p : c) {
        const float v = plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3] * p[3];
        (v < 0 ? below : above) = true;
    }
    return below && above ? 1 : 0;
}

int kvBoxScreenRect(const float box[6], const kvmat44 m, const kvworldtyp* view, recttyp* out) {
    return kvboxscreen::ScreenRect(box, m, view, out, false);
}

int kvBoxScreenRectClipped(const float box[6], const kvmat44 m, const kvworldtyp* view, recttyp* out) {
    return kvboxscreen::ScreenRect(box, m, view, out, true);
}
