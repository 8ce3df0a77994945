// The facing tests of faces while an instance is drawn: front or back as seen from the eye,
// computed once per draw and cached in the face flags and the shared face normal.
#include <cstring>

#include "kvmath.h"

#include "kvcore.h"
#include "kvdraw.h"

namespace {
// Facing computed once per draw: cached in the face flags, the dot product with the eye's
// direction part in the (shared) face normal.
bool FrontFacing(kvareatyp* f, const kviobjtyp* inst) {
    if (f->flags & kAreaFacingDone) return (f->flags & kAreaFront) != 0;
    const float* E = inst->npcToMc[2];
    float prod;
    float d = f->d;
    kvnormtyp* nr = f->norm;
    if (nr && (nr->flags & kNormDotCached)) {
        std::memcpy(&prod, &nr->reserved, sizeof prod);
    } else {
        vct3 n;
        if (nr) n = nr->n;
        else CalcAreaNormal(inst->obj, f, &n, &d);  // a face without its normal record
        prod = n.x * E[0] + n.y * E[1] + n.z * E[2];
        if (nr) {
            std::memcpy(&nr->reserved, &prod, sizeof prod);
            nr->flags |= kNormDotCached;
        }
    }
    const bool front = prod - d * E[3] > 1e-7f;
    f->flags |= kAreaFacingDone;
    if (front) f->flags |= kAreaFront;
    return front;
}

bool TwoSided(const kvareatyp* f) { return (f->flags & kAreaTwoSided) != 0; }
}  // namespace

int kvFaceIsFront(kvareatyp* face, const kviobjtyp* inst) {
    return FrontFacing(face, inst) ? 1 : 0;
}

int kvFaceVisible(kvareatyp* face, const kviobjtyp* inst) {
    return (FrontFacing(face, inst) || TwoSided(face)) ? 1 : 0;
}

int kvFaceVisibleSide(kvareatyp* face, const kviobjtyp* inst, int* back) {
    const bool front = FrontFacing(face, inst);
    *back = front ? 0 : 1;
    return (front || TwoSided(face)) ? 1 : 0;
}

int kvFaceBackOrTwoSided(kvareatyp* face, const kviobjtyp* inst) {
    return (!FrontFacing(face, inst) || TwoSided(face)) ? 1 : 0;
}


namespace kvdrawfacetests {

// Facing of the plane through three points, oriented like the face: 1 towards the eye, else 2
// for a two-sided face and 0.
int PlaneFacing(const vct3& a, const vct3& b, const vct3& c, const vct3& faceNormal, bool twoSided,
                const float* E) {
    vct3 n;
    float d = 0;
    MakeNorm(&a, &b, &c, &n, &d);
    if (kv::Dot(n, faceNormal) < 0) {
        n = {-n.x, -n.y, -n.z};
        d = -d;
    }
    if (n.x * E[0] + n.y * E[1] + n.z * E[2] - d * E[3] > 0) return 1;
    return twoSided ? 2 : 0;
}

vct3 FaceNormal(const kvobjtyp* obj, const kvareatyp* f) {
    if (f->norm) return f->norm->n;
    vct3 n;
    float d;
    CalcAreaNormal(obj, f, &n, &d);
    return n;
}

// Facing of each corner of a face (the whole facing repeated for a triangle); the number of
// corners that are not 0.
int CornerFacing(const kvobjtyp* obj, const kvareatyp* f, const kviobjtyp* inst, int facing[4]) {
    for (int k = 0; k < ((f->flags & kAreaQuad) ? 4 : 3); ++k)
        if (f->p[k] >= obj->pntCnt) return 0;
    const vct3 n = FaceNormal(obj, f);
    const bool two = (f->flags & kAreaTwoSided) != 0;
    if (f->flags & kAreaQuad) {
        const vct3 c[4] = {obj->pnts[f->p[0]].p, obj->pnts[f->p[1]].p, obj->pnts[f->p[2]].p, obj->pnts[f->p[3]].p};
        int count = 0;
        kvQuadCornerFacing(c, two ? 1 : 0, &n, facing, &count, inst->npcToMc);
        return count;
    }
    const int whole = PlaneFacing(obj->pnts[f->p[0]].p, obj->pnts[f->p[1]].p, obj->pnts[f->p[2]].p, n, two,
                                  inst->npcToMc[2]);
    for (int i = 0; i < 4; ++i) facing[i] = whole;
    return whole ? 3 : 0;
}

}  // namespace kvdrawfacetests

int kvQuadCornerFacing(const vct3 corners[4], int twoSided, const vct3* faceNormal, int facing[4], int* count,
                       const kvmat44 npcToModel) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        facing[i] = kvdrawfacetests::PlaneFacing(corners[i], corners[(i + 1) % 4], corners[(i + 3) % 4], *faceNormal,
                                                 twoSided != 0, npcToModel[2]);
        n += facing[i] != 0;
    }
    if (count) *count = n;
    return n;
}

int kvFaceFeatureEdgesIn(kvareatyp* face, const kviobjtyp* inst, const kvobjtyp* obj, const kvareatyp* areas,
                         uint32_t areaCnt, uint32_t* mask) {
    using namespace kvdrawfacetests;
    *mask = 0;
    int facing[4];
    if (!CornerFacing(obj, face, inst, facing)) return 0;
    const bool quad = (face->flags & kAreaQuad) != 0;
    const int corners = quad ? 4 : 3;
    if (!(face->flags & kAreaSmooth)) {
        *mask = quad ? 15 : 7;
        return 1;
    }
    const uint32_t self = static_cast<uint32_t>(face - areas);
    for (int i = 0; i < corners; ++i) {
        const int j = (i + 1) % corners;
        if (quad && !facing[i] && !facing[j]) continue;
        const uint32_t bit = 1u << i;
        if ((face->flags & (kAreaEdge0Visible << i)) || face->nb[i] == self || face->nb[i] >= areaCnt) {
            *mask |= bit;
            continue;
        }
        const kvareatyp* nb = &areas[face->nb[i]];
        int other[4];
        if (!CornerFacing(obj, nb, inst, other)) {
            *mask |= bit;  // the neighbour faces nowhere: this edge is the border of what is seen
            continue;
        }
        // The shared edge runs the other way round in the neighbour.
        const int nc = (nb->flags & kAreaQuad) ? 4 : 3;
        int k = -1;
        for (int e = 0; e < nc && k < 0; ++e)
            if (nb->p[e] == face->p[j] && nb->p[(e + 1) % nc] == face->p[i]) k = e;
        if (k < 0) continue;
        if (other[(k + 1) % nc] != facing[i] || other[k] != facing[j]) *mask |= bit;
    }
    return 1;
}

int kvFaceFeatureEdges(kvareatyp* face, const kviobjtyp* inst, uint32_t* mask) {
    const kvobjtyp* obj = inst->obj;
    return kvFaceFeatureEdgesIn(face, inst, obj, obj->areas, obj->areaCnt, mask);
}
