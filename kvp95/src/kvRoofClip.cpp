// Walls and other storey elements against the building's roofs: the roof surfaces come from
// the roof library, the clipping runs on the planar overlay, the lowest roof surface over a
// plan point decides how high the element reaches there.
#include "kvroofclip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvclipbind.h"
#include "kvclipout.h"
#include "kvroofwork.h"

namespace kvroofclip {
constexpr int32_t kOut = 0, kIn = 2, kCutIn = 3, kCutOut = 4, kDormerIn = 5, kDormerOut = 6, kAboveIn = 9,
                  kAboveOut = 10, kInRoofPol = 11;

struct Job {
    kvroofwork::Roofs roofs;
    const kvpolholtyp* outline;
    float bottom, top;
};

bool Carries(const kvovl::Face& f) { return f.cls >= kCutIn && f.cls <= kDormerOut && f.index[0] >= 0; }

const kvroofsurftyp& SurfaceOf(const Job& job, const kvovl::Face& f) {
    return job.roofs.list[f.index[0]].surfs[f.index[1]];
}

float FaceHeightAt(const Job& job, const kvovl::Face& f, float x, float y) {
    return kvroofwork::PlaneHeight(SurfaceOf(job, f), x, y) + job.roofs.list[f.index[0]].z0;
}

void Classify(void* ctx, bool clockwiseByPoint) {
    Job& job = *static_cast<Job*>(ctx);
    for (kvovl::Face& f : kvovl::Ov().faces) {
        if (kvclipout::ClassifyFixed(f, clockwiseByPoint)) continue;
        const bool in = kvclipout::InsideOutline(*job.outline, f.tx, f.ty);
        const kvroofwork::Cover c = job.roofs.Lowest(f.tx, f.ty);
        f.cls = kvclipout::ClassByHeight(in, c.roof >= 0, c.height, job.bottom, job.top,
                                         c.dormer ? kDormerIn : kCutIn, c.dormer ? kDormerOut : kCutOut);
        if (f.cls >= kCutIn && f.cls <= kDormerOut) {
            f.index[0] = c.roof;
            f.index[1] = c.surface;
        }
    }
}

bool FaceHeight(const void* ctx, const kvovl::Face& f, float x, float y, float* h) {
    if (!Carries(f)) return false;
    *h = FaceHeightAt(*static_cast<const Job*>(ctx), f, x, y);
    return true;
}

// ---- roof polygons ----------------------------------------------------------------------------
struct Pol {
    std::vector<std::vector<float>> contours;  // 3 floats per point
    int32_t roof, surface;
};

std::vector<float> Lift(const Job& job, const kvovl::Face& carrier, const float* xy, int32_t n) {
    std::vector<float> p;
    p.reserve(3 * n);
    for (int32_t i = 0; i < n; ++i) {
        p.push_back(xy[2 * i]);
        p.push_back(xy[2 * i + 1]);
        p.push_back(FaceHeightAt(job, carrier, xy[2 * i], xy[2 * i + 1]));
    }
    return p;
}

bool AddLifted(const Job& job, const kvovl::Face& f, const kvovl::Face& carrier, std::vector<float>& out) {
    float* xy = nullptr;
    int32_t n = 0;
    if (!kvovl::OverlayFaceContour(f, &xy, &n)) return false;
    out = Lift(job, carrier, xy, n);
    std::free(xy);
    return true;
}

// Vertical faces where two roof surfaces meet over the element at different heights.
void AddSteps(const Job& job, std::vector<Pol>& pols) {
    const kvovl::Overlay& o = kvovl::Ov();
    const float tol = kvovl::Eps();
    for (size_t i = 0; i < o.faces.size(); ++i) {
        const kvovl::Face& fi = o.faces[i];
        if (fi.cls != kCutIn) continue;
        for (int32_t k = 0; k < fi.count; ++k) {
            const kvovl::FaceVertex& a = o.fverts[fi.first + k];
            const kvovl::FaceVertex& b = o.fverts[fi.first + (k + 1) % fi.count];
            const int32_t back = kvovl::OverlayHalfEdge(b.vertex, a.vertex);
            const int32_t j = back < 0 ? -1 : o.edges[back].face;
            if (j <= static_cast<int32_t>(i) || o.faces[j].cls != kCutIn) continue;
            const kvovl::Face& fj = o.faces[j];
            if (SurfaceOf(job, fi).parent == -2 || SurfaceOf(job, fj).parent == -2) continue;
            const float ia = FaceHeightAt(job, fi, a.x, a.y), ja = FaceHeightAt(job, fj, a.x, a.y);
            const float ib = FaceHeightAt(job, fi, b.x, b.y), jb = FaceHeightAt(job, fj, b.x, b.y);
            const bool da = std::fabs(ia - ja) > tol, db = std::fabs(ib - jb) > tol;
            if (!da && !db) continue;
            const float la = std::min(ia, ja), ua = std::max(ia, ja), lb = std::min(ib, jb), ub = std::max(ib, jb);
            std::vector<float> first = {a.x, a.y, la, b.x, b.y, lb};
            if (db) first.insert(first.end(), {b.x, b.y, ub});
            if (da) first.insert(first.end(), {a.x, a.y, ua});
            std::vector<float> second = {b.x, b.y, lb, a.x, a.y, la};
            if (da) second.insert(second.end(), {a.x, a.y, ua});
            if (db) second.insert(second.end(), {b.x, b.y, ub});
            pols.push_back({{first}, -1, -1});
            pols.push_back({{second}, -1, -1});
        }
    }
}

bool CollectRoofPols(Job& job, std::vector<Pol>& pols) {
    using namespace kvovl;
    OverlayBlockEdges([](const Face& a, const Face& b) {
        return a.cls == kCutIn && b.cls == kCutIn && a.index[0] == b.index[0] && a.index[1] == b.index[1];
    });
    if (!OverlayTraceFaces()) return false;
    OverlayFaceTestPoints();
    Classify(&job, false);
    Overlay& o = Ov();
    std::vector<int32_t> carrier;  // the face each lifted polygon came from
    for (size_t i = 0; i < o.faces.size(); ++i) {
        if (o.faces[i].cls != kCutIn) continue;
        Pol p{{{}}, o.faces[i].index[0], o.faces[i].index[1]};
        if (!AddLifted(job, o.faces[i], o.faces[i], p.contours[0])) return false;
        pols.push_back(std::move(p));
        carrier.push_back(static_cast<int32_t>(i));
    }
    const size_t lifted = pols.size();
    AddSteps(job, pols);
    for (Face& f : o.faces) {
        if (f.cls != kClassClockwise || !f.hasTest) continue;
        for (size_t k = 0; k < lifted; ++k) {
            const std::vector<float>& outer = pols[k].contours[0];
            if (!PointInPoly(outer.data(), static_cast<int32_t>(outer.size() / 3), 3, f.tx, f.ty)) continue;
            std::vector<float> hole;
            if (!AddLifted(job, f, o.faces[carrier[k]], hole)) return false;
            pols[k].contours.push_back(std::move(hole));
            f.cls = kInRoofPol;
        }
    }
    return true;
}

bool ToArray(const std::vector<Pol>& pols, int32_t* count, kvroofpol3dtyp** out) {
    *count = 0;
    *out = nullptr;
    if (pols.empty()) return true;
    const int32_t n = static_cast<int32_t>(pols.size());
    kvroofpol3dtyp* arr = static_cast<kvroofpol3dtyp*>(std::calloc(n, sizeof(kvroofpol3dtyp)));
    if (!arr) return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < n; ++i) {
        const Pol& p = pols[i];
        kvroofpol3dtyp& q = arr[i];
        const int32_t c = static_cast<int32_t>(p.contours.size());
        q.roofIndex = p.roof;
        q.surfaceIndex = p.surface;
        q.conturs = static_cast<float**>(std::calloc(c, sizeof(float*)));
        q.counts = static_cast<int32_t*>(std::calloc(c, sizeof(int32_t)));
        ok = q.conturs && q.counts;
        if (ok) q.count = c;
        for (int32_t k = 0; ok && k < c; ++k) {
            const std::vector<float>& v = p.contours[k];
            q.conturs[k] = static_cast<float*>(std::malloc(sizeof(float) * (v.empty() ? 1 : v.size())));
            ok = q.conturs[k] != nullptr;
            if (!ok) break;
            if (!v.empty()) std::memcpy(q.conturs[k], v.data(), sizeof(float) * v.size());
            q.counts[k] = static_cast<int32_t>(v.size() / 3);
        }
    }
    if (!ok) {
        kvFreeRoofPols3D(n, &arr);
        return false;
    }
    *count = n;
    *out = arr;
    return true;
}

struct Results {
    kvclipout::Outputs groups;
    int32_t* count3;
    kvroofpol3dtyp** roofpols;
    bool WantPols() const { return count3 && roofpols; }
    void Init() const {
        groups.Init();
        if (WantPols()) { *count3 = 0; *roofpols = nullptr; }
    }
    void Reset() const {
        groups.Reset();
        if (WantPols()) kvFreeRoofPols3D(*count3, roofpols);
        Init();
    }
};

bool Run(Job& job, const Results& r) {
    using namespace kvovl;
    const kvpolholtyp& outline = *job.outline;
    OverlayAddContours(&outline, 2);
    job.roofs.AddToOverlay(job.bottom, job.top);
    if (!OverlayIntersectAll() || !OverlayLinkVertices() || !OverlayTraceFaces()) return false;
    OverlayFaceTestPoints();
    Classify(&job, false);
    const kvclipout::Outputs& g = r.groups;
    if (g.WantProfiles() &&
        !kvclipout::BuildProfiles(outline, false, job.bottom, job.top, FaceHeight, &job, g.profileCount, g.profiles))
        return false;
    if (r.WantPols()) {
        std::vector<Pol> pols;
        if (!CollectRoofPols(job, pols) || !ToArray(pols, r.count3, r.roofpols)) return false;
    }
    if (g.Want1() && !kvclipout::Region({kIn, kCutIn, kDormerIn, kAboveIn, kInRoofPol}, Classify, &job, g.status1,
                                        g.count1, g.region1))
        return false;
    return !g.Want2() || kvclipout::Region({kIn, kAboveIn}, Classify, &job, g.status2, g.count2, g.region2);
}

int Clip(void* const* roofs, const float* heights, float bottom, float height, int32_t outside, int32_t variant,
         const kvpolholtyp* outline, const Results& r) {
    if (!r.groups.Want1() && !r.groups.Want2() && !r.groups.WantProfiles() && !r.WantPols()) return 1;
    const kvclipbind::RoofFuncs* lib = kvclipbind::Roofs();
    if (!lib) return 0;
    kvovl::OverlayReset();
    r.Init();
    if (!outline || outline->count < 1 || !outline->conturs || !outline->counts || !outline->conturs[0]) return 1;
    Job job{{}, outline, bottom, bottom + height};
    float box[6] = {0, 0, bottom, 0, 0, job.top};
    const float* p = outline->conturs[0];
    for (int32_t i = 0; i < outline->counts[0]; ++i) {
        if (i == 0) { box[0] = box[3] = p[0]; box[1] = box[4] = p[1]; }
        box[0] = std::min(box[0], p[2 * i]); box[3] = std::max(box[3], p[2 * i]);
        box[1] = std::min(box[1], p[2 * i + 1]); box[4] = std::max(box[4], p[2 * i + 1]);
    }
    if (!job.roofs.Fetch(*lib, roofs, heights, outside != 0, variant & 1)) {
        r.Reset();
        return 0;
    }
    if (!job.roofs.SkipOutside(box)) return 1;
    const bool ok = Run(job, r);
    kvovl::OverlayFree();
    if (!ok) {
        r.Reset();
        return 0;
    }
    return 1;
}
}  // namespace kvroofclip

OVVISU_API int kvGetRoofClippings(void* const* roofs, const float* heights, float bottom, float height,
                                  int32_t outside, int32_t variant, const kvpolholtyp* outline,
                                  int32_t* status1, int32_t* count1, kvpolholtyp** region1, int32_t* status2,
                                  int32_t* count2, kvpolholtyp** region2, int32_t* count3,
                                  kvroofpol3dtyp** roofpols, int32_t* count4, kvlamhtyp** profiles,
                                  kvClipDebugFn /*callback: kept by the caller only*/) {
    const kvroofclip::Results r{{status1, count1, region1, status2, count2, region2, count4, profiles},
                                count3,
                                roofpols};
    return kvroofclip::Clip(roofs, heights, bottom, height, outside, variant, outline, r);
}

OVVISU_API int kvGetRoofOnlyClippings(void* const* roofs, const float* heights, float bottom, float height,
                                      int32_t outside, int32_t variant, const kvpolholtyp* outline,
                                      int32_t* status1, int32_t* count1, kvpolholtyp** region1,
                                      int32_t* status2, int32_t* count2, kvpolholtyp** region2,
                                      int32_t* count3, kvroofpol3dtyp** roofpols, int32_t* count4,
                                      kvlamhtyp** profiles, kvClipDebugFn callback) {
    return kvGetRoofClippings(roofs, heights, bottom, height, outside, variant, outline, status1, count1, region1,
                              status2, count2, region2, count3, roofpols, count4, profiles, callback);
}

OVVISU_API int kvFreeRoofPols3D(int32_t count, kvroofpol3dtyp** array) {
    return kvovl::FreeContourRecords(count, array);
}
