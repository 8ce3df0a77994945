// Small helpers of the ray-tracer scene export: corner normals, colour clamping, chains.
#include <cmath>

#include "kvexport.h"

namespace {

int EdgeCountRtexport(const kvareatyp* f) { return (f->flags & kAreaQuad) ? 4 : 3; }

bool EdgeVisible(const kvareatyp* f, int e) {
    return (f->flags & (kAreaEdge0Visible << e)) != 0;
}

// The face across edge e, or null when the edge has no neighbour (its own index).
const kvareatyp* NeighbourRtexport(const kvareatyp* f, int e, const kvobjtyp* obj) {
    const uint32_t nb = f->nb[e];
    if (nb >= obj->areaCnt) return nullptr;
    const kvareatyp* g = &obj->areas[nb];
    return g == f ? nullptr : g;
}

vct3 ModelNormal(const kvareatyp* f) { return f->norm ? f->norm->n : vct3{0, 0, 1}; }

void ToWorld(vct3 sum, const kvmat44 m, const vct3* flat, vct3* out) {
    vct3 r;
    if (MCtoWCDir(&sum, &r, m)) *out = r;
    else *out = *flat;
}

}  // namespace

void kvCornerNormal(const kvpnttyp* p, int k, const kvareatyp* f, const kvobjtyp* obj,
                    const kvmat44 m, const vct3* n, vct3* out) {
    if (p->vnorm) {
        if (!MCtoWCDir(&p->vnorm->n, out, m)) *out = *n;
        return;
    }
    if (!(p->flags & kPntSmoothAndCrease)) { *out = *n; return; }
    const int edges = EdgeCountRtexport(f);
    const int e1 = k == 0 ? edges - 1 : k - 1;  // ends at the corner
    const int e2 = k;                            // starts there
    const bool v1 = EdgeVisible(f, e1), v2 = EdgeVisible(f, e2);
    if (v1 && v2) { *out = *n; return; }
    const vct3 own = ModelNormal(f);
    if (v1 != v2) {
        const kvareatyp* g = NeighbourRtexport(f, v1 ? e2 : e1, obj);
        if (!g) { *out = *n; return; }
        ToWorld(kv::Add(own, ModelNormal(g)), m, n, out);
        return;
    }
    const kvareatyp* g1 = NeighbourRtexport(f, e1, obj);
    const kvareatyp* g2 = NeighbourRtexport(f, e2, obj);
    if (g1 && g2) {
        const uint32_t i1 = static_cast<uint32_t>(g1 - obj->areas);
        for (int e = 0; e < EdgeCountRtexport(g2); ++e)
            if (g2->nb[e] == i1 && !EdgeVisible(g2, e)) {
                ToWorld(kv::Add(kv::Add(own, ModelNormal(g1)), ModelNormal(g2)), m, n, out);
                return;
            }
    }
    *out = *n;
}

void kvClampColour(float* c) {
    const float top = std::fmax(c[0], std::fmax(c[1], c[2]));
    if (top > 1) {
        c[0] /= top;
        c[1] /= top;
        c[2] /= top;
    }
}

int32_t kvChainValue(const kvchainrectyp* rec, int n) {
    for (int i = 0; rec && i < n; ++i) rec = rec->next;
    return rec ? rec->value : 0;
}
