// The facing tests of faces while an instance is drawn: front or back as seen from the eye,
// computed once per draw and cached in the face flags and the shared face normal.
#include <cstring>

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

