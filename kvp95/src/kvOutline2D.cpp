// The ground-plan outline of an object: the boundary of its upward-facing surface seen from
// above, as 2D polygons, built from boundary edges chained end to end.
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "kvchain.h"
#include "kvobjcodec.h"

namespace {

constexpr float kUp = 0.001f;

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
            if (p < obj->pntCnt && q < obj->pntCnt && !kvChainAddSegment(&pos[p].x, &pos[q].x))
                throw std::bad_alloc();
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
        kvChainFree();
        return 0;
    }
    const auto& lines = kvChainPolylines();
    size_t n = 0;
    bool fits = true;
    for (const auto& p : lines) {
        n += p.size();
        fits = fits && p.size() <= 65535;
    }
    if (!fits) n = 0;
    if (!n || lines.empty() || lines.size() > 65535) {
        kvChainFree();
        return 0;
    }
    auto* xy = static_cast<float*>(kvAllocZeroed(__FILE__, __LINE__, 8 * n, "float", int(n), "", 8));
    auto* c = static_cast<uint16_t*>(kvAllocZeroed(__FILE__, __LINE__, 2 * lines.size(), "uint16", 1, "", 2));
    if (!xy || !c) {
        std::free(xy);
        std::free(c);
        kvChainFree();
        return 0;
    }
    size_t at = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        c[k] = uint16_t(lines[k].size());
        for (const vct3& p : lines[k]) {
            xy[at++] = p.x;
            xy[at++] = p.y;
        }
    }
    *pntCnt = uint32_t(n);
    *polyCnt = uint32_t(lines.size());
    *pts = xy;
    *counts = c;
    kvChainFree();
    return 1;
}
