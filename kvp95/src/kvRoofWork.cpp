// Roof surfaces of one call and the roof heights every part of the program asks for.
#include "kvroofwork.h"

#include <algorithm>
#include <cmath>

#include "kvoverlay.h"

namespace kvroofwork {
bool InPlan(const kvroofsurftyp& s, float x, float y) { return kvovl::PointInPoly(s.points, s.count, 3, x, y); }

// A vertical surface has no height over a plan point: it covers nothing.
bool Vertical(const kvroofsurftyp& s) { return s.normal[2] == 0.0f; }

bool Plausible(const kvroofsurftyp* s, int32_t n) {
    if (n < 0 || n > 1000000 || (n > 0 && !s)) return false;
    for (int32_t i = 0; i < n; ++i)
        if (s[i].count < 1 || s[i].count > 10000 || !s[i].points) return false;
    return true;
}

bool Roofs::Fetch(const kvclipbind::RoofFuncs& lib, void* const* roofs, const float* heights, bool outsideSet,
                  int32_t mode) {
    outside = outsideSet;
    list.clear();
    for (size_t i = 0; roofs && roofs[i]; ++i) {
        Roof r{heights ? heights[i] : 0.0f, nullptr, 0, nullptr, 0, {}, {}};
        const bool ok = outsideSet ? lib.outside(roofs[i], mode, &r.surfs, &r.ns) &&
                                         lib.outsideHoles(roofs[i], mode, &r.holes, &r.nh)
                                   : lib.inside(roofs[i], mode, &r.surfs, &r.ns) &&
                                         lib.insideHoles(roofs[i], mode, &r.holes, &r.nh);
        if (!ok || !Plausible(r.surfs, r.ns) || !Plausible(r.holes, r.nh)) return false;
        r.skipS.assign(r.ns, 0);
        r.skipH.assign(r.nh, 0);
        list.push_back(std::move(r));
    }
    return true;
}

namespace skip {
bool Misses(const kvroofsurftyp& s, float z0, const float box[6]) {
    float b[6] = {s.points[0], s.points[1], s.points[2], s.points[0], s.points[1], s.points[2]};
    for (int32_t i = 1; i < s.count; ++i)
        for (int a = 0; a < 3; ++a) {
            b[a] = std::min(b[a], s.points[3 * i + a]);
            b[3 + a] = std::max(b[3 + a], s.points[3 * i + a]);
        }
    return b[0] > box[3] || b[3] < box[0] || b[1] > box[4] || b[4] < box[1] || b[2] + z0 > box[5];
}
}  // namespace skip

bool Roofs::SkipOutside(const float box[6]) {
    bool any = false;
    for (Roof& r : list) {
        for (int32_t s = 0; s < r.ns; ++s) {
            r.skipS[s] = Vertical(r.surfs[s]) || skip::Misses(r.surfs[s], r.z0, box);
            any = any || !r.skipS[s];
        }
        for (int32_t h = 0; h < r.nh; ++h) r.skipH[h] = skip::Misses(r.holes[h], r.z0, box);
    }
    return any;
}

void Roofs::AddToOverlay(float bottom, float top) const {
    for (const Roof& r : list) {
        auto edges = [](const kvroofsurftyp& s) {
            float* pts = s.points;
            int32_t n = s.count;
            const kvpolholtyp one{1, &pts, &n};
            kvovl::OverlayAddContours(&one, 3);
        };
        for (int32_t s = 0; s < r.ns; ++s)
            if (!r.skipS[s]) edges(r.surfs[s]);
        for (int32_t h = 0; h < r.nh; ++h)
            if (!r.skipH[h]) edges(r.holes[h]);
        for (int32_t s = 0; s < r.ns; ++s) {
            if (r.skipS[s]) continue;
            kvovl::OverlayAddPlaneCut(r.surfs[s].points, r.surfs[s].count, r.z0, bottom);
            kvovl::OverlayAddPlaneCut(r.surfs[s].points, r.surfs[s].count, r.z0, top);
        }
    }
}

Cover Roofs::OfRoof(int32_t ri, float x, float y) const {
    const Roof& r = list[ri];
    Cover best;
    for (int32_t s = 0; s < r.ns; ++s) {
        if (r.skipS[s] || !InPlan(r.surfs[s], x, y)) continue;
        bool open = false;
        for (int32_t h = 0; h < r.nh; ++h) {
            const kvroofsurftyp& hole = r.holes[h];
            if (r.skipH[h] || hole.parent != s || !InPlan(hole, x, y)) continue;
            if (hole.kind == 3) {
                if (outside) continue;  // a dormer's opening leaves the outside surface whole
                return {ri, s, PlaneHeight(r.surfs[s], x, y) + r.z0, true};
            }
            open = true;
        }
        if (open) continue;
        const float h = PlaneHeight(r.surfs[s], x, y) + r.z0;
        if (best.roof < 0 || h < best.height) best = {ri, s, h, false};
    }
    return best;
}

Cover Roofs::Lowest(float x, float y) const {
    Cover best;
    for (int32_t r = 0; r < static_cast<int32_t>(list.size()); ++r) {
        const Cover c = OfRoof(r, x, y);
        if (c.roof >= 0 && (best.roof < 0 || c.height < best.height)) best = c;
    }
    return best;
}
}  // namespace kvroofwork

OVVISU_API int kvGetRoofsHeight(void* const* roofs, const float* heights, int32_t addBase, const float* point,
                                int32_t* roofIndex, float* height, int32_t* surfaceIndex, float* dirX,
                                float* dirY) {
    if (roofIndex) *roofIndex = -1;
    if (height) *height = 0;
    const kvclipbind::RoofFuncs* lib = kvclipbind::Roofs();
    if (!lib || !point) return 0;
    bool found = false, any = false;
    float best = 0;
    for (size_t i = 0; roofs && roofs[i]; ++i) {
        any = true;
        kvroofsurftyp* surfs = nullptr;
        kvroofsurftyp* holes = nullptr;
        int32_t ns = 0, nh = 0;
        if (!lib->outside(roofs[i], 0, &surfs, &ns) || !lib->outsideHoles(roofs[i], 0, &holes, &nh)) return 0;
        if (!kvroofwork::Plausible(surfs, ns) || !kvroofwork::Plausible(holes, nh)) return 0;
        for (int32_t s = 0; s < ns; ++s) {
            const kvroofsurftyp& f = surfs[s];
            // A vertical surface has no height here; the surfaces after it still count.
            if (kvroofwork::Vertical(f) || !kvroofwork::InPlan(f, point[0], point[1])) continue;
            bool open = false;
            for (int32_t h = 0; h < nh && !open; ++h)
                open = holes[h].parent == s && kvroofwork::InPlan(holes[h], point[0], point[1]);
            if (open) continue;
            const float z = kvroofwork::PlaneHeight(f, point[0], point[1]) + (addBase ? f.coverOffset : 0.0f) +
                            (heights ? heights[i] : 0.0f);
            if (found && z >= best) continue;
            found = true;
            best = z;
            if (roofIndex) *roofIndex = static_cast<int32_t>(i);
            if (height) *height = z;
            if (surfaceIndex) *surfaceIndex = s;
            if (dirX) std::copy(f.dirX, f.dirX + 3, dirX);
            if (dirY) std::copy(f.dirY, f.dirY + 3, dirY);
        }
    }
    return found || !any ? 1 : 0;
}

OVVISU_API int kvGetRoofMaxHeight(void* roof, int32_t outside, float* height) {
    const kvclipbind::RoofFuncs* lib = kvclipbind::Roofs();
    if (!lib || !height) return 0;
    kvroofsurftyp* surfs = nullptr;
    int32_t ns = 0;
    const int ok = outside ? lib->outside(roof, 0, &surfs, &ns) : lib->inside(roof, 0, &surfs, &ns);
    if (!ok || !kvroofwork::Plausible(surfs, ns)) return 0;
    float top = 1e-10f;
    for (int32_t s = 0; s < ns; ++s)
        for (int32_t i = 0; i < surfs[s].count; ++i) top = std::max(top, surfs[s].points[3 * i + 2]);
    *height = top;
    return 1;
}
