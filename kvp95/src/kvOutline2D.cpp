// The ground-plan outline of an object: the boundary of its upward-facing surface seen from
// above, as 2D polygons, built from boundary edges chained end to end.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvobjcodec.h"

namespace {

constexpr float kUp = 0.001f;

// The polygons being built; the current one is the last. Module state of one call.
struct OutlinePolygon {
    std::vector<vct3> pts;
};
std::vector<OutlinePolygon> g_polys;

bool kvOutlinePointsEqual(const vct3& a, const vct3& b) {
    const vct3 d = kv::Sub(a, b);
    return kv::Dot(d, d) < 1.0000001e-6f;
}

void kvFreeOutlineLists() { std::vector<OutlinePolygon>().swap(g_polys); }

void kvAddOutlineEdge(const vct3& a, const vct3& b) {
    if (kvOutlinePointsEqual(a, b)) return;
    if (!g_polys.empty()) {
        std::vector<vct3>& p = g_polys.back().pts;
        if (kvOutlinePointsEqual(a, p.front())) { p.insert(p.begin(), b); return; }
        if (kvOutlinePointsEqual(b, p.front())) { p.insert(p.begin(), a); return; }
        if (kvOutlinePointsEqual(a, p.back())) { p.push_back(b); return; }
        if (kvOutlinePointsEqual(b, p.back())) { p.push_back(a); return; }
    }
    g_polys.push_back({{a, b}});
}

void CollectEdges(const kvobjtyp* obj, const kvmat44 m) {
    kvmat44 w, inv;
    if (kv::IsUnitMarker(m)) kv::SetIdentity(w); else kv::CopyMat(m, w);
    if (!kv::InvertFull(w, inv)) kv::SetIdentity(inv);
    std::vector<vct3> pos(obj->pntCnt);
    for (uint32_t i = 0; i < obj->pntCnt; ++i) MCtoWC(&obj->pnts[i].p, &pos[i], w);
    std::vector<float> nz(obj->areaCnt, 0.0f);
    for (uint32_t f = 0; f < obj->areaCnt; ++f)
        if (obj->areas[f].norm) nz[f] = kv::NormalUnder(obj->areas[f].norm->n, inv).z;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        const bool twoSided = a.matIndex < obj->matCnt && (obj->mats[a.matIndex].Bits & kMatTwoSided);
        if (!(nz[f] > kUp) && !twoSided) continue;
        const float s = nz[f] > kUp ? 1.0f : -1.0f;
        const int n = (a.flags & kAreaQuad) ? 4 : 3;
        for (int k = 0; k < n; ++k) {
            const bool free = (a.flags & (kAreaEdge0Visible << k)) != 0;
            const bool turns = a.nb[k] < obj->areaCnt && s * nz[a.nb[k]] < kUp;
            if (!free && !turns) continue;
            const uint32_t p = a.p[k], q = a.p[(k + 1) % n];
            if (p < obj->pntCnt && q < obj->pntCnt) kvAddOutlineEdge(pos[p], pos[q]);
        }
    }
}

}  // namespace

OVVISU_API int kvFreeGot2DPols(float** pts, uint16_t** counts) {
    if (pts) { std::free(*pts); *pts = nullptr; }
    if (counts) { std::free(*counts); *counts = nullptr; }
    return 1;
}

OVVISU_API int kvGet2DPols(kvobjtyp* obj, const kvmat44 m, uint32_t* pntCnt, uint32_t* polyCnt,
                           float** pts, uint16_t** counts) {
    if (pntCnt) *pntCnt = 0;
    if (polyCnt) *polyCnt = 0;
    if (pts) *pts = nullptr;
    if (counts) *counts = nullptr;
    if (!obj) return 1;
    if (!pntCnt || !polyCnt || !pts || !counts) return 0;
    try {
        CollectEdges(obj, m);
    } catch (...) {
        kvFreeOutlineLists();
        return 0;
    }
    size_t n = 0;
    bool fits = true;
    for (const auto& p : g_polys) {
        n += p.pts.size();
        fits = fits && p.pts.size() <= 65535;
    }
    if (!fits) n = 0;
    if (!n || g_polys.empty() || g_polys.size() > 65535) {
        kvFreeOutlineLists();
        return 0;
    }
    auto* xy = static_cast<float*>(kvAllocZeroed(__FILE__, __LINE__, 8 * n, "float", int(n), "", 8));
    auto* c = static_cast<uint16_t*>(kvAllocZeroed(__FILE__, __LINE__, 2 * g_polys.size(), "uint16", 1, "", 2));
    if (!xy || !c) {
        std::free(xy);
        std::free(c);
        kvFreeOutlineLists();
        return 0;
    }
    size_t at = 0;
    for (size_t k = 0; k < g_polys.size(); ++k) {
        c[k] = uint16_t(g_polys[k].pts.size());
        for (const vct3& p : g_polys[k].pts) {
            xy[at++] = p.x;
            xy[at++] = p.y;
        }
    }
    *pntCnt = uint32_t(n);
    *polyCnt = uint32_t(g_polys.size());
    *pts = xy;
    *counts = c;
    kvFreeOutlineLists();
    return 1;
}
