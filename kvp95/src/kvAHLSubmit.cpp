// Faces handed to the analytic hidden-line computation, or to the host's callbacks when it
// gathers the faces itself (the section collector does).
#include "kvRasterInt.h"
#include "kvahl.h"

namespace kvahlsubmit {
kvAHLTriCallback g_tri = nullptr;
kvAHLQuadCallback g_quad = nullptr;

int SubmitTri(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kviobjtyp* inst, uint32_t flags) {
    if (!kvFaceProjectVertex(a, inst) || !kvFaceProjectVertex(b, inst) || !kvFaceProjectVertex(c, inst)) return 0;
    const float* p[3] = {a->dc, b->dc, c->dc};
    return kvAHLHandOn(p, 3, flags, inst);
}
}  // namespace kvahlsubmit

int kvAHLHandOn(const float* const* p, int corners, uint32_t flags, void* owner) {
    using namespace kvahlsubmit;
    if (corners == 4) return g_quad ? g_quad(p[0], p[1], p[2], p[3]) : kvAHLAddQuad(p[0], p[1], p[2], p[3], flags, owner);
    return g_tri ? g_tri(p[0], p[1], p[2]) : kvAHLAddTri(p[0], p[1], p[2], flags, owner);
}

OVVISU_API int kvDefineAHLCallBackFuncs(kvAHLTriCallback triFunc, kvAHLQuadCallback quadFunc) {
    kvahlsubmit::g_tri = triFunc;
    kvahlsubmit::g_quad = quadFunc;
    return 1;
}

int kvSubmitFaceAHL(kvfacetyp* face, kviobjtyp* inst, uint32_t edgeFlags, const void* forceOpaque) {
    using namespace kvahlsubmit;
    if (!face || !inst || !inst->obj || !inst->obj->pnts) return 0;
    const bool hides = forceOpaque || kvFaceMaterialOpacity(face, inst) == 0.0f;
    kvvtxtyp* v[4];
    const int corners = (face->flags & kAreaQuad) ? 4 : 3;
    for (int k = 0; k < corners; ++k) v[k] = &inst->obj->pnts[face->p[k]];
    if (corners == 3) return SubmitTri(v[0], v[1], v[2], inst, (edgeFlags & 7) | (hides ? kvAHLHides : 0));
    for (kvvtxtyp* p : v)
        if (!kvFaceProjectVertex(p, inst)) return 0;
    const float* p[4] = {v[0]->dc, v[1]->dc, v[2]->dc, v[3]->dc};
    return kvAHLHandOn(p, 4, (edgeFlags & 15) | (hides ? kvAHLHides : 0), inst);
}

int kvSubmitTriAHL(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kviobjtyp* inst, uint32_t edgeFlags, int opaque) {
    if (!a || !b || !c || !inst) return 0;
    return kvahlsubmit::SubmitTri(a, b, c, inst, (edgeFlags & 7) | (opaque ? kvAHLHides : 0));
}
