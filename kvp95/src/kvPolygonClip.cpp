// Elements cut by sloped 3D polygons and by stairs: every contour of a polygon is a plane of
// its own, the lowest plane over a plan point decides how high the element reaches there.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kvclipbind.h"
#include "kvclipout.h"
#include "kvmath.h"

namespace kvpolygonclip {
constexpr int32_t kOut = 0, kIn = 2, kBetweenIn = 3, kBetweenOut = 4, kAboveIn = 9, kAboveOut = 10;

struct Job {
    const kvpolholtyp* polys;
    std::vector<int32_t> kept;
    std::vector<std::vector<kvclipout::Plane>> planes;  // per kept polygon, per contour
    const kvpolholtyp* outline;
    float bottom, top;
};

void Classify(void* ctx, bool clockwiseByPoint) {
    Job& job = *static_cast<Job*>(ctx);
    for (kvovl::Face& f : kvovl::Ov().faces) {
        if (kvclipout::ClassifyFixed(f, clockwiseByPoint)) continue;
        const bool in = kvclipout::InsideOutline(*job.outline, f.tx, f.ty);
        bool found = false;
        float best = 0;
        for (size_t k = 0; k < job.kept.size(); ++k) {
            const kvpolholtyp& p = job.polys[job.kept[k]];
            for (int32_t c = 0; c < p.count; ++c) {
                if (!p.conturs[c] || !kvovl::PointInPoly(p.conturs[c], p.counts[c], 3, f.tx, f.ty)) continue;
                const float h = job.planes[k][c].HeightAt(f.tx, f.ty);
                if (!found || h < best) {
                    found = true;
                    best = h;
                    f.index[0] = static_cast<int32_t>(k);
                    f.index[1] = c;
                }
            }
        }
        f.cls = kvclipout::ClassByHeight(in, found, best, job.bottom, job.top, kBetweenIn, kBetweenOut);
        if (f.cls != kBetweenIn && f.cls != kBetweenOut) f.index[0] = f.index[1] = -1;
    }
}

bool FaceHeight(const void* ctx, const kvovl::Face& f, float x, float y, float* h) {
    const Job& job = *static_cast<const Job*>(ctx);
    if ((f.cls != kBetweenIn && f.cls != kBetweenOut) || f.index[0] < 0) return false;
    *h = job.planes[f.index[0]][f.index[1]].HeightAt(x, y);
    return true;
}

// Box over every point of a 3D polygon: min x, y, z, max x, y, z.
bool Box3(const kvpolholtyp& p, float b[6]) {
    bool any = false;
    for (int32_t c = 0; c < p.count; ++c)
        for (int32_t i = 0; p.conturs[c] && i < p.counts[c]; ++i) {
            const float* q = p.conturs[c] + 3 * i;
            for (int a = 0; a < 3; ++a) {
                if (!any || q[a] < b[a]) b[a] = q[a];
                if (!any || q[a] > b[3 + a]) b[3 + a] = q[a];
            }
            any = true;
        }
    return any;
}

bool Run(const kvclipout::Outputs& out, Job& job) {
    using namespace kvovl;
    const kvpolholtyp& outline = *job.outline;
    for (size_t k = 0; k < job.kept.size(); ++k) {
        const kvpolholtyp& p = job.polys[job.kept[k]];
        job.planes.emplace_back();
        for (int32_t c = 0; c < p.count; ++c) job.planes.back().push_back(kvclipout::PlaneOf(p.conturs[c], p.counts[c]));
    }
    OverlayAddContours(&outline, 2);
    for (int32_t k : job.kept) OverlayAddContours(&job.polys[k], 3);
    for (int32_t k : job.kept) {
        const kvpolholtyp& p = job.polys[k];
        for (int32_t c = 0; c < p.count; ++c) {
            if (!p.conturs[c]) continue;
            OverlayAddPlaneCut(p.conturs[c], p.counts[c], 0, job.bottom);
            OverlayAddPlaneCut(p.conturs[c], p.counts[c], 0, job.top);
        }
    }
    if (!OverlayIntersectAll() || !OverlayLinkVertices() || !OverlayTraceFaces()) return false;
    OverlayFaceTestPoints();
    Classify(&job, outline.count == 1);
    if (out.WantProfiles() && !kvclipout::BuildProfiles(outline, true, job.bottom, job.top, FaceHeight, &job,
                                                        out.profileCount, out.profiles))
        return false;
    if (out.Want1() && !kvclipout::Region({kIn, kBetweenIn, kAboveIn}, Classify, &job, out.status1, out.count1,
                                          out.region1))
        return false;
    return !out.Want2() || kvclipout::Region({kIn, kAboveIn}, Classify, &job, out.status2, out.count2, out.region2);
}

int Clip(const kvpolholtyp* polygons, int32_t count, float bottom, float height, const kvpolholtyp* outline,
         const kvclipout::Outputs& out) {
    kvovl::OverlayReset();
    out.Init();
    if (!polygons || count <= 0 || !outline || !outline->conturs || !outline->counts) return 1;
    if (!out.Want1() && !out.Want2() && !out.WantProfiles()) return 1;
    const float top = bottom + height;
    float box[4] = {0, 0, 0, 0};
    bool any = false;
    for (int32_t c = 0; c < outline->count; ++c)
        for (int32_t i = 0; outline->conturs[c] && i < outline->counts[c]; ++i) {
            const float x = outline->conturs[c][2 * i], y = outline->conturs[c][2 * i + 1];
            if (!any) { box[0] = box[2] = x; box[1] = box[3] = y; any = true; continue; }
            box[0] = std::min(box[0], x); box[2] = std::max(box[2], x);
            box[1] = std::min(box[1], y); box[3] = std::max(box[3], y);
        }
    if (!any) return 1;
    Job job{polygons, {}, {}, outline, bottom, top};
    for (int32_t k = 0; k < count; ++k) {
        float b[6];
        if (!polygons[k].conturs || !polygons[k].counts || !Box3(polygons[k], b)) continue;
        if (b[0] > box[2] || b[3] < box[0] || b[1] > box[3] || b[4] < box[1] || b[2] > top || b[5] < bottom) continue;
        job.kept.push_back(k);
        job.bottom = std::min(job.bottom, b[2]);
    }
    if (job.kept.empty()) return 1;
    const bool ok = Run(out, job);
    kvovl::OverlayFree();
    if (!ok) {
        out.Reset();
        return 0;
    }
    return 1;
}

// A stair's contours come from another library: counts it cannot have mean a broken record.
bool Plausible(const kvpolholtyp& rec) {
    if (rec.count < 0 || rec.count > 100000 || (rec.count > 0 && (!rec.conturs || !rec.counts))) return false;
    for (int32_t c = 0; c < rec.count; ++c)
        if (rec.counts[c] < 0 || rec.counts[c] > 10000 || (rec.counts[c] > 0 && !rec.conturs[c])) return false;
    return true;
}
}  // namespace kvpolygonclip

OVVISU_API int kvGetPolygonClippings(const kvpolholtyp* polygons, int32_t count, float bottom, float height,
                                     const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                     kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                     kvpolholtyp** region2, int32_t* profileCount, kvlamhtyp** profiles) {
    const kvclipout::Outputs out{status1, count1, region1, status2, count2, region2, profileCount, profiles};
    return kvpolygonclip::Clip(polygons, count, bottom, height, outline, out);
}

OVVISU_API int kvGetStairClippings(void* const* stairs, const float* matrices, float bottom, float height,
                                   const kvpolholtyp* outline, int32_t* status1, int32_t* count1,
                                   kvpolholtyp** region1, int32_t* status2, int32_t* count2,
                                   kvpolholtyp** region2, int32_t* profileCount, kvlamhtyp** profiles) {
    const kvclipbind::StairFuncs* lib = kvclipbind::Stairs();
    if (!lib) return 0;
    std::vector<kvpolholtyp> fetched;
    int ok = 1;
    for (size_t s = 0; stairs && stairs[s]; ++s) {
        kvpolholtyp rec{0, nullptr, nullptr};
        if (!lib->contourEx(stairs[s], &rec)) { ok = 0; break; }
        fetched.push_back(rec);
        if (!kvpolygonclip::Plausible(rec)) { ok = 0; break; }
        if (!matrices) continue;
        const float(*m)[4] = reinterpret_cast<const float(*)[4]>(matrices + 16 * s);
        for (int32_t c = 0; c < rec.count && rec.conturs; ++c)
            for (int32_t i = 0; rec.conturs[c] && i < rec.counts[c]; ++i)
                MCtoWCSelf(reinterpret_cast<vct3*>(rec.conturs[c] + 3 * i), m);
    }
    if (ok) {
        std::vector<kvpolholtyp> list;  // one polygon per contour, pointing into the fetched ones
        for (kvpolholtyp& rec : fetched)
            for (int32_t c = 0; c < rec.count && rec.conturs && rec.counts; ++c)
                list.push_back({1, &rec.conturs[c], &rec.counts[c]});
        ok = kvGetPolygonClippings(list.data(), static_cast<int32_t>(list.size()), bottom, height, outline, status1,
                                   count1, region1, status2, count2, region2, profileCount, profiles);
    }
    for (kvpolholtyp& rec : fetched) lib->releaseEx(&rec);
    return ok;
}
