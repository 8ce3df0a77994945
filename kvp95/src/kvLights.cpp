// The engine's light sources as far as instances use them: lamp lights of instances, the
// chain of all lights, the active chain, global intensity and ambient light.
#include <cmath>
#include <cstdlib>

#include "kvcore.h"
#include "kvdraw.h"
#include "kverror.h"
#include "kvlightmap.h"

namespace {
lstyp* g_firstLs = nullptr;
lstyp* g_lastLs = nullptr;
lstyp* g_activeLs = nullptr;
bool g_lsChanged = true;
float g_globalIntensity = 0.85f;
float g_ambient[3] = {1.0f, 1.0f, 1.0f};

// A point light's attenuation from its range parameter x.
void SetRange(lstyp* ls, float x) {
    const float a = 1.8f * x + 0.1f;
    ls->rangeX = x;
    ls->k = -0.5f / (398.0f * x * x + 0.5f - a);
    ls->c = 1.0f - ls->k * a;
}
}  // namespace

void kvMarkLightsChanged() { g_lsChanged = true; }
bool kvLightsChanged() { return g_lsChanged; }
lstyp* kvFirstLs() { return g_firstLs; }
lstyp* kvActiveLs() { return g_activeLs; }
float kvGlobalIntensity() { return g_globalIntensity; }
const float* kvAmbientLight() { return g_ambient; }

int ShadeLightCreate(int on, int positional, const vct3* pos, const float colour[3], int castsShadow,
                 int creatorValue, float softRadius, int softFlag, lstyp** out, kviobjtyp* owner) {
    lstyp* ls = kvNew<lstyp>();
    if (!ls) {
        // The historical spelling is the message callers know.
        kvReportError(kvErrNoMemory, "No memory to allocate general ligth!");
        if (out) *out = nullptr;
        return 0;
    }
    ls->on = on;
    ls->positional = positional;
    ls->pos = pos ? *pos : vct3{0, 0, 0};
    if (!positional) {
        ls->pos = {-ls->pos.x, -ls->pos.y, -ls->pos.z};
        Normalize(&ls->pos);
    }
    for (int i = 0; i < 3; ++i) ls->colour[i] = colour ? colour[i] : 1.0f;
    ls->castsShadow = castsShadow;
    ls->creatorValue = creatorValue;
    ls->softRadius = softRadius > 0 ? softRadius : 0.0f;
    ls->softFlag = softFlag;
    SetRange(ls, 0.5f);
    ls->owner = owner;
    if (g_lastLs) g_lastLs->next = ls; else g_firstLs = ls;
    g_lastLs = ls;
    g_lsChanged = true;
    if (out) *out = ls;
    return 1;
}

OVVISU_API int kvDeleteLs(lstyp** handle) {
    if (!handle || !*handle || kvRayTraceBusy()) return 0;
    lstyp* ls = *handle;
    lstyp* prev = nullptr;
    lstyp* it = g_firstLs;
    while (it && it != ls) { prev = it; it = it->next; }
    if (!it) return 0;
    if (prev) prev->next = ls->next; else g_firstLs = ls->next;
    if (g_lastLs == ls) g_lastLs = prev;
    if (ls->destroyCb) ls->destroyCb(ls);
    std::free(ls);
    *handle = nullptr;
    g_activeLs = nullptr;  // the chain may name it: rebuilt at the next collection
    g_lsChanged = true;
    return 1;
}

void ShadeChainRebuild(int force, int skipConditional) {
    if (!force && !g_lsChanged) return;
    g_activeLs = nullptr;
    lstyp* tail = nullptr;
    for (lstyp* ls = g_firstLs; ls; ls = ls->next) {
        ls->nextActive = nullptr;
        if (!ls->on) continue;
        if (ls->condCb && (skipConditional || !ls->condCb(ls))) continue;
        if (tail) tail->nextActive = ls; else g_activeLs = ls;
        tail = ls;
    }
    g_lsChanged = false;
}

void ShadeLightSetRange(lstyp* ls, float x) {
    if (ls) SetRange(ls, x);
}

void ShadeChainRebuildAll(int32_t* count) {
    ShadeChainRebuild(1, 1);
    int32_t n = 0;
    for (const lstyp* ls = g_activeLs; ls; ls = ls->nextActive) ++n;
    if (count) *count = n;
    g_lsChanged = true;
}

OVVISU_API int kvSetGlobalIntensity(float intensity) {
    if (!(intensity > 0) || kvRayTraceBusy()) return 0;
    const float before = g_globalIntensity;
    g_globalIntensity = 0.85f * intensity;
    // Baked light maps hold the old intensity: scale them rather than recompute them.
    if (before > 0 && before != g_globalIntensity) kvRescaleLightMaps(g_globalIntensity / before);
    ShadeMaterialsDeriveAll();
    return 1;
}

OVVISU_API void kvDefineAmbLs(const float colour[3]) {
    if (!colour || kvRayTraceBusy()) return;
    for (int i = 0; i < 3; ++i) g_ambient[i] = colour[i];
    ShadeMaterialsDeriveAll();
}
