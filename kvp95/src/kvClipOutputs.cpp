// Result groups of the element clippings and the steps they share.
#include "kvclipout.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kvclipout {
void Outputs::Init() const {
    if (Want1()) { *status1 = 1; *count1 = 0; *region1 = nullptr; }
    if (Want2()) { *status2 = 1; *count2 = 0; *region2 = nullptr; }
    if (WantProfiles()) { *profileCount = 0; *profiles = nullptr; }
}

void Outputs::Reset() const {
    if (Want1()) kvFreePolHols2D(*count1, region1);
    if (Want2()) kvFreePolHols2D(*count2, region2);
    if (WantProfiles()) kvFreeLamHArrays(profiles, *profileCount);
    Init();
}

Plane PlaneOf(const float* pts, int32_t n) {
    Plane p{0, 0, 1, 0, true};
    if (!pts || n < 3) return p;
    const float ax = pts[3] - pts[0], ay = pts[4] - pts[1], az = pts[5] - pts[2];
    const float bx = pts[6] - pts[0], by = pts[7] - pts[1], bz = pts[8] - pts[2];
    float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len <= 0) return p;
    nx /= len; ny /= len; nz /= len;
    return {nx, ny, nz, nx * pts[0] + ny * pts[1] + nz * pts[2], std::fabs(nz) < 1e-4f};
}

bool ClassifyFixed(kvovl::Face& f, bool clockwiseByPoint) {
    f.index[0] = f.index[1] = -1;
    if (!f.hasTest) f.cls = kvovl::kClassDegenerate;
    else if (!f.bounded && !clockwiseByPoint) f.cls = kvovl::kClassClockwise;
    else return false;
    return true;
}

int32_t ClassByHeight(bool in, bool found, float h, float bottom, float top, int32_t cutIn, int32_t cutOut) {
    if (!found) return in ? kClassIn : kClassOut;
    if (h <= bottom) return in ? kvovl::kClassBelowIn : kvovl::kClassBelowOut;
    if (h >= top) return in ? kClassAboveIn : kClassAboveOut;
    return in ? cutIn : cutOut;
}

bool InsideOutline(const kvpolholtyp& outline, float x, float y) {
    if (outline.count < 1 || !outline.conturs || !outline.conturs[0]) return false;
    if (!kvovl::PointInPoly(outline.conturs[0], outline.counts[0], 2, x, y)) return false;
    for (int32_t c = 1; c < outline.count; ++c)
        if (outline.conturs[c] && kvovl::PointInPoly(outline.conturs[c], outline.counts[c], 2, x, y)) return false;
    return true;
}

bool BuildProfiles(const kvpolholtyp& outline, bool reversed, float bottom, float top, kvovl::FaceHeightFn height,
                   const void* ctx, int32_t* count, kvlamhtyp** out) {
    int32_t n = 0;
    for (int32_t c = 0; c < outline.count; ++c) n += outline.conturs[c] ? outline.counts[c] : 0;
    *count = 0;
    *out = nullptr;
    if (n == 0) return true;
    kvlamhtyp* arr = static_cast<kvlamhtyp*>(std::calloc(n, sizeof(kvlamhtyp)));
    if (!arr) return false;
    std::vector<float> pairs;
    int32_t k = 0;
    for (int32_t c = 0; c < outline.count; ++c) {
        const float* p = outline.conturs[c];
        const int32_t m = p ? outline.counts[c] : 0;
        for (int32_t i = 0; i < m; ++i, ++k) {
            const float* a = p + 2 * i;
            const float* b = p + 2 * ((i + 1) % m);
            if (reversed) std::swap(a, b);
            bool ok = kvovl::OverlayHeightProfile(a[0], a[1], b[0], b[1], bottom, top, height, ctx, pairs);
            if (ok) {
                arr[k].pairs = static_cast<float*>(std::malloc(pairs.size() * sizeof(float)));
                ok = arr[k].pairs != nullptr;
            }
            if (!ok) {
                kvFreeLamHArrays(&arr, n);
                return false;
            }
            std::memcpy(arr[k].pairs, pairs.data(), pairs.size() * sizeof(float));
            arr[k].n = static_cast<int32_t>(pairs.size() / 2);
        }
    }
    *count = n;
    *out = arr;
    return true;
}

bool Region(const std::vector<int32_t>& wanted, kvovl::ClassifyFn classify, void* ctx, int32_t* status,
            int32_t* count, kvpolholtyp** out) {
    if (!kvovl::OverlayRegion(wanted, classify, ctx, count, out)) return false;
    *status = 2;
    return true;
}
}  // namespace kvclipout

OVVISU_API int kvFreeLamHArrays(kvlamhtyp** array, int32_t count) {
    if (!array || !*array) return 1;
    for (int32_t i = 0; i < count; ++i) std::free((*array)[i].pairs);
    std::free(*array);
    *array = nullptr;
    return 1;
}
