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
    if (!ls || !InList(ls)) return 0;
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
