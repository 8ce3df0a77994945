// Roof clipping with extra plan contours (dormer cheeks, roof windows and the like) whose
// relation to each roof the caller decides: they cut the full-height region and the roof
// pieces, or add to the full-height region.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvclipout.h"
#include "kvoverlay.h"
#include "kvroofclip.h"

namespace kvroofclipex {
constexpr int32_t kClip = 1, kAdd = 2;

bool OnOrInside(const float* pts, int32_t n, float x, float y) {
    if (kvovl::PointInPoly(pts, n, 2, x, y)) return true;
    const float eps = kvovl::Eps();
    for (int32_t i = 0; i < n; ++i) {
        const float* a = pts + 2 * i;
        const float* b = pts + 2 * ((i + 1) % n);
        if (std::hypot(x - a[0], y - a[1]) <= eps) return true;
        const float ex = b[0] - a[0], ey = b[1] - a[1], len2 = ex * ex + ey * ey;
        if (len2 <= 0) continue;
        const float t = ((x - a[0]) * ex + (y - a[1]) * ey) / len2;
        if (t >= 0 && t <= 1 && std::fabs(ex * (y - a[1]) - ey * (x - a[0])) < eps) return true;
    }
    return false;
}

// Any point of an outer contour (dim floats per point) on or inside the extra contour.
bool Touches(const float* outer, int32_t n, int dim, const kvroofcontourstyp& extra, int32_t i) {
    for (int32_t k = 0; k < n; ++k)
        if (OnOrInside(extra.points[i], extra.counts[i], outer[dim * k], outer[dim * k + 1])) return true;
    return false;
}

// The part of subject covered by the extra contours other than skip, each a region of its
// own, pieces kept apart.
bool ClipByOthers(const kvpolholtyp& subject, const kvroofcontourstyp& extra, int32_t skip,
                  std::vector<kvpolholtyp>& pieces) {
    pieces.clear();
    std::vector<kvpolholtyp> clips;
    for (int32_t i = 0; i < extra.count; ++i)
        if (i != skip) clips.push_back({1, &extra.points[i], &extra.counts[i]});
    if (clips.empty()) return true;
    int32_t n = 0;
    kvpolholtyp* out = nullptr;
    if (!kvClipPolHolAgainstPolHols2(&subject, static_cast<int32_t>(clips.size()), clips.data(), 1, &n, &out,
                                     nullptr, 1))
        return false;
    pieces.assign(out, out + n);
    std::free(out);  // the records' arrays now belong to pieces
    return true;
}

void FreeOne(kvpolholtyp& p) {
    for (int32_t c = 0; p.conturs && c < p.count; ++c) std::free(p.conturs[c]);
    std::free(p.conturs);
    std::free(p.counts);
    p = {0, nullptr, nullptr};
}

template <class T> bool ToMalloc(const std::vector<T>& v, T** out) {
    *out = nullptr;
    if (v.empty()) return true;
    *out = static_cast<T*>(std::malloc(v.size() * sizeof(T)));
    if (!*out) return false;
    std::memcpy(*out, v.data(), v.size() * sizeof(T));
    return true;
}

struct Work {
    const kvroofcontourstyp& extra;
    kvRoofRelationFn relation;
    std::vector<kvpolholtyp> region2;
    std::vector<kvroofpol3dtyp> pols;
};

bool AdjustRegion2(Work& w, int32_t roofId, bool* changed) {
    std::vector<kvpolholtyp> pieces;
    for (int32_t i = 0; i < w.extra.count; ++i) {
        const int32_t rel = w.relation(w.extra.ids ? w.extra.ids[i] : i, roofId);
        if (rel == kAdd) {
            kvpolholtyp p{1, static_cast<float**>(std::malloc(sizeof(float*))),
                          static_cast<int32_t*>(std::malloc(sizeof(int32_t)))};
            float* pts = static_cast<float*>(std::malloc(sizeof(float) * 2 * (w.extra.counts[i] + 1)));
            if (!p.conturs || !p.counts || !pts) {
                std::free(pts);
                FreeOne(p);
                return false;
            }
            std::memcpy(pts, w.extra.points[i], sizeof(float) * 2 * w.extra.counts[i]);
            p.conturs[0] = pts;
            p.counts[0] = w.extra.counts[i];
            w.region2.push_back(p);
            *changed = true;
            continue;
        }
        if (rel != kClip) continue;
        for (size_t k = 0; k < w.region2.size(); ++k) {
            kvpolholtyp& p = w.region2[k];
            if (p.count < 1 || !Touches(p.conturs[0], p.counts[0], 2, w.extra, i)) continue;
            if (!ClipByOthers(p, w.extra, i, pieces)) return false;
            FreeOne(w.region2[k]);
            *changed = true;
            if (pieces.empty()) continue;  // stays without contours
            w.region2[k] = pieces[0];
            w.region2.insert(w.region2.end(), pieces.begin() + 1, pieces.end());
        }
    }
    return true;
}

bool Union(std::vector<kvpolholtyp>& region) {
    int32_t n = 0;
    kvpolholtyp* out = nullptr;
    if (!kvClipPolHolAgainstPolHols(nullptr, static_cast<int32_t>(region.size()), region.data(), 0, &n, &out,
                                    nullptr))
        return false;
    for (kvpolholtyp& p : region) FreeOne(p);
    region.assign(out, out + n);
    std::free(out);
    return true;
}

// A roof piece in plan: its contours without heights.
struct Plan {
    std::vector<std::vector<float>> xy;
    std::vector<float*> ptrs;
    std::vector<int32_t> counts;
    kvpolholtyp rec{};
    explicit Plan(const kvroofpol3dtyp& p) {
        for (int32_t c = 0; c < p.count; ++c) {
            xy.emplace_back();
            for (int32_t i = 0; i < p.counts[c]; ++i) {
                xy.back().push_back(p.conturs[c][3 * i]);
                xy.back().push_back(p.conturs[c][3 * i + 1]);
            }
        }
        for (auto& v : xy) {
            ptrs.push_back(v.data());
            counts.push_back(static_cast<int32_t>(v.size() / 2));
        }
        rec = {static_cast<int32_t>(xy.size()), ptrs.data(), counts.data()};
    }
};

// A 2D piece lifted onto a plane, as a roof piece of the given indices.
bool Lift(kvpolholtyp& piece, const kvclipout::Plane& plane, int32_t roof, int32_t surface, kvroofpol3dtyp* out) {
    *out = {piece.count, piece.conturs, piece.counts, roof, surface};
    for (int32_t c = 0; c < piece.count; ++c) {
        const int32_t n = piece.counts[c];
        float* p = static_cast<float*>(std::malloc(sizeof(float) * 3 * (n ? n : 1)));
        if (!p) return false;
        for (int32_t i = 0; i < n; ++i) {
            const float x = piece.conturs[c][2 * i], y = piece.conturs[c][2 * i + 1];
            p[3 * i] = x;
            p[3 * i + 1] = y;
            p[3 * i + 2] = plane.HeightAt(x, y);
        }
        std::free(piece.conturs[c]);
        piece.conturs[c] = p;
    }
    return true;
}

bool AdjustRoofPols(Work& w, int32_t roofIndex, int32_t roofId) {
    std::vector<kvpolholtyp> pieces;
    for (int32_t k = 0; k < w.extra.count; ++k) {
        if (!w.relation(w.extra.ids ? w.extra.ids[k] : k, roofId)) continue;
        for (size_t m = 0; m < w.pols.size(); ++m) {
            kvroofpol3dtyp& p = w.pols[m];
            if (p.roofIndex != roofIndex || p.count < 1 || !Touches(p.conturs[0], p.counts[0], 3, w.extra, k))
                continue;
            const Plan plan(p);
            if (!ClipByOthers(plan.rec, w.extra, k, pieces)) return false;
            if (pieces.empty()) {
                p.roofIndex = -1;
                continue;
            }
            const kvclipout::Plane plane = kvclipout::PlaneOf(p.conturs[0], p.counts[0]);
            const int32_t roof = p.roofIndex, surface = p.surfaceIndex;
            kvpolholtyp old{p.count, p.conturs, p.counts};
            FreeOne(old);
            std::vector<kvroofpol3dtyp> lifted(pieces.size());
            bool ok = true;
            for (size_t q = 0; q < pieces.size(); ++q)
                if (ok) ok = Lift(pieces[q], plane, roof, surface, &lifted[q]);
            if (!ok) {
                for (kvpolholtyp& q : pieces) FreeOne(q);
                w.pols[m] = {0, nullptr, nullptr, -1, -1};
                return false;
            }
            w.pols[m] = lifted[0];
            w.pols.insert(w.pols.end(), lifted.begin() + 1, lifted.end());
        }
    }
    return true;
}
}  // namespace kvroofclipex

OVVISU_API int kvGetRoofClippingsEx(void* const* roofs, const float* heights, const int32_t* roofIds,
                                    float bottom, float height, int32_t outside, int32_t variant,
                                    const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                    kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                    kvpolholtyp** region2, int32_t* count3, kvroofpol3dtyp** roofpols,
                                    int32_t* count4, kvlamhtyp** profiles, kvClipDebugFn callback,
                                    const kvroofcontourstyp* extra, kvRoofRelationFn relation) {
    using namespace kvroofclipex;
    if (!kvGetRoofClippings(roofs, heights, bottom, height, outside, variant, outline, status1, count1, region1,
                            status2, count2, region2, count3, roofpols, count4, profiles, callback))
        return 0;
    const kvclipout::Outputs groups{status1, count1, region1, status2, count2, region2, count4, profiles};
    if (!groups.Want2() || !count3 || !roofpols || !extra || !relation || extra->count <= 0) return 1;
    if (!extra->points || !extra->counts) return 1;
    Work w{*extra, relation, {*region2, *region2 + *count2}, {*roofpols, *roofpols + *count3}};
    std::free(*region2);
    std::free(*roofpols);
    *region2 = nullptr;
    *roofpols = nullptr;
    bool ok = true, changed = false;
    for (int32_t j = 0; ok && roofs && roofs[j]; ++j) ok = AdjustRegion2(w, roofIds ? roofIds[j] : j, &changed);
    if (ok && changed && !w.region2.empty()) ok = Union(w.region2);
    for (int32_t j = 0; ok && roofs && roofs[j]; ++j) ok = AdjustRoofPols(w, j, roofIds ? roofIds[j] : j);
    std::vector<kvroofpol3dtyp> kept;
    for (kvroofpol3dtyp& p : w.pols) {
        if (p.roofIndex >= 0) { kept.push_back(p); continue; }
        kvpolholtyp old{p.count, p.conturs, p.counts};
        FreeOne(old);
    }
    if (ok) ok = ToMalloc(w.region2, region2) && ToMalloc(kept, roofpols);
    if (ok) {
        *count2 = static_cast<int32_t>(w.region2.size());
        *count3 = static_cast<int32_t>(kept.size());
        return 1;
    }
    for (kvpolholtyp& p : w.region2) FreeOne(p);
    for (kvroofpol3dtyp& p : kept) {
        kvpolholtyp old{p.count, p.conturs, p.counts};
        FreeOne(old);
    }
    std::free(*region2);
    std::free(*roofpols);
    *region2 = nullptr;
    *roofpols = nullptr;
    *count2 = *count3 = 0;
    groups.Reset();
    return 0;
}
