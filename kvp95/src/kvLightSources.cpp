// The light-source exports through which the application adds, changes and reads its own
// lights (lamp lights of instances are made by the instance code through the same routine).
#include "kvcore.h"

namespace {
// Lights the application adds: light maps sample 4 x 4 points over a radius of 0.05 and the
// light gets soft shadows, unless the caller of the extended forms says otherwise.
constexpr int kDefaultLmSamples = 4;
constexpr float kDefaultRadius = 0.05f;

bool InList(const lstyp* ls) {
    for (const lstyp* it = kvFirstLs(); it; it = it->next)
        if (it == ls) return true;
    return false;
}

// A directional light keeps the unit vector towards the light: the caller's direction negated.
void StorePosDir(lstyp* ls, const vct3* posdir) {
    ls->pos = posdir ? *posdir : vct3{0, 0, 0};
    if (!ls->positional) {
        ls->pos = {-ls->pos.x, -ls->pos.y, -ls->pos.z};
        Normalize(&ls->pos);
    }
}
}  // namespace

OVVISU_API int kvAddLsExt2(int kind, const vct3* posdir, const vct3* col, int shadow,
                           int lmsamples, float radius, int soft, lstyp** out) {
    if (kvRayTraceBusy()) return 0;
    const float colour[3] = {col ? col->x : 1.0f, col ? col->y : 1.0f, col ? col->z : 1.0f};
    return ShadeLightCreate(1, kind != 0 ? 1 : 0, posdir, colour, shadow, lmsamples, radius, soft, out,
                        nullptr);
}

OVVISU_API int kvAddLsExt(int kind, const vct3* posdir, const vct3* col, int shadow,
                          int lmsamples, float radius, lstyp** out) {
    return kvAddLsExt2(kind, posdir, col, shadow, lmsamples, radius, 1, out);
}

OVVISU_API int kvAddLs(int kind, const vct3* posdir, const vct3* col, int shadow, lstyp** out) {
    return kvAddLsExt2(kind, posdir, col, shadow, kDefaultLmSamples, kDefaultRadius, 1, out);
}

// Like reading, changing looks the handle up first: a stale handle must not be written through.
OVVISU_API int kvChangeLs(lstyp* ls, const vct3* posdir, const vct3* col, int shadow) {
    if (!ls || !InList(ls) || kvRayTraceBusy()) return 0;
    StorePosDir(ls, posdir);
    if (col) {
        ls->colour[0] = col->x;
        ls->colour[1] = col->y;
        ls->colour[2] = col->z;
    }
    ls->castsShadow = shadow;
    return 1;
}

OVVISU_API int kvGetLs(lstyp* ls, int* kind, vct3* posdir, vct3* col, int* shadow) {
    if (!ls || !InList(ls)) return 0;
    if (kind) *kind = ls->positional;
    if (posdir) {
        *posdir = ls->pos;
        if (!ls->positional) *posdir = {-ls->pos.x, -ls->pos.y, -ls->pos.z};
    }
    if (col) *col = {ls->colour[0], ls->colour[1], ls->colour[2]};
    if (shadow) *shadow = ls->castsShadow;
    return 1;
}

// ---- light-map and soft-shadow settings ----------------------------------------------------
// A stale handle (a light deleted meanwhile) must not be written through: every export looks
// the handle up first.
OVVISU_API int kvChangeLsLightMapInfo(lstyp* ls, int lmsamples, float radius) {
    if (!ls || !InList(ls) || kvRayTraceBusy()) return 0;
    ls->creatorValue = lmsamples;
    ls->softRadius = radius > 0 ? radius : 0.0f;
    return 1;
}

OVVISU_API int kvChangeLsShadowInfo(lstyp* ls, int soft) {
    if (!ls || !InList(ls) || kvRayTraceBusy()) return 0;
    ls->softFlag = soft;
    return 1;
}

OVVISU_API int kvGetLsLightMapInfo(lstyp* ls, int* lmsamples, float* radius) {
    if (!ls || !InList(ls)) return 0;
    if (lmsamples) *lmsamples = ls->creatorValue;
    if (radius) *radius = ls->softRadius;
    return 1;
}

OVVISU_API int kvGetLsShadowInfo(lstyp* ls, int* soft) {
    if (!ls || !InList(ls)) return 0;
    if (soft) *soft = ls->softFlag;
    return 1;
}

// ---- shadows of instances ------------------------------------------------------------------
OVVISU_API int kvGetIObjShadowing(kviobjtyp* io, int* casts) {
    if (!io) return 0;
    if (casts) *casts = (io->flags & kIObjNoShadow) ? 0 : 1;
    return 1;
}

OVVISU_API int kvSetIObjShadowing(kviobjtyp* io, int casts) {
    if (!io || kvRayTraceBusy()) return 0;
    if (casts) io->flags &= ~kIObjNoShadow;
    else io->flags |= kIObjNoShadow;
    return 1;
}

// ---- the lamp lights of an instance ----------------------------------------------------------
namespace kvlightsources {
const lstyp* FirstOf(const kviobjtyp* io) {
    for (const lstyp* ls = kvFirstLs(); ls; ls = ls->next)
        if (io && ls->owner == io) return ls;
    return nullptr;
}

struct LampProps {
    const vct3* col;
    float falloff;
    int shadow;
    const int* lmsamples;
    const float* radius;
    const int* soft;
};

int SetAll(kviobjtyp* io, const LampProps& p) {
    if (kvRayTraceBusy()) return 0;
    const float f = p.falloff < 0 ? 0.0f : (p.falloff > 1 ? 1.0f : p.falloff);
    for (lstyp* ls = kvFirstLs(); ls; ls = ls->next) {
        if (!io || ls->owner != io) continue;
        if (p.col) {
            ls->colour[0] = p.col->x;
            ls->colour[1] = p.col->y;
            ls->colour[2] = p.col->z;
        }
        ls->castsShadow = p.shadow;
        ShadeLightSetRange(ls, f);
        if (p.lmsamples) ls->creatorValue = *p.lmsamples;
        if (p.radius) ls->softRadius = *p.radius > 0 ? *p.radius : 0.0f;
        if (p.soft) ls->softFlag = *p.soft;
    }
    return 1;
}

int Get(kviobjtyp* io, vct3* col, float* falloff, int* shadow, int* lmsamples, float* radius,
        int* soft) {
    const lstyp* ls = FirstOf(io);
    if (!ls) return 0;
    if (col) *col = {ls->colour[0], ls->colour[1], ls->colour[2]};
    if (falloff) *falloff = ls->rangeX;
    if (shadow) *shadow = ls->castsShadow;
    if (lmsamples) *lmsamples = ls->creatorValue;
    if (radius) *radius = ls->softRadius;
    if (soft) *soft = ls->softFlag;
    return 1;
}
}  // namespace kvlightsources

OVVISU_API int kvGetLsPropOfIObj(vct3* col, kviobjtyp* io, float* falloff, int* shadow) {
    return kvlightsources::Get(io, col, falloff, shadow, nullptr, nullptr, nullptr);
}

OVVISU_API int kvGetLsPropOfIObjExt(vct3* col, kviobjtyp* io, float* falloff, int* shadow,
                                    int* lmsamples, float* radius) {
    return kvlightsources::Get(io, col, falloff, shadow, lmsamples, radius, nullptr);
}

OVVISU_API int kvGetLsPropOfIObjExt2(vct3* col, kviobjtyp* io, float* falloff, int* shadow,
                                     int* lmsamples, float* radius, int* soft) {
    return kvlightsources::Get(io, col, falloff, shadow, lmsamples, radius, soft);
}

OVVISU_API int kvSetLsPropOfIObj(const vct3* col, kviobjtyp* io, float falloff, int shadow) {
    return kvlightsources::SetAll(io, {col, falloff, shadow, nullptr, nullptr, nullptr});
}

OVVISU_API int kvSetLsPropOfIObjExt(const vct3* col, kviobjtyp* io, float falloff, int shadow,
                                    int lmsamples, float radius) {
    return kvlightsources::SetAll(io, {col, falloff, shadow, &lmsamples, &radius, nullptr});
}

OVVISU_API int kvSetLsPropOfIObjExt2(const vct3* col, kviobjtyp* io, float falloff, int shadow,
                                     int lmsamples, float radius, int soft) {
    return kvlightsources::SetAll(io, {col, falloff, shadow, &lmsamples, &radius, &soft});
}
