// Lines drawn straight into the rasteriser's current target, and the ray-light mode with its
// pending light-map recomputation.
#include "kvcore.h"
#include "kvlinedraw.h"
#include "kvraylight.h"

namespace kvraylight {
int32_t g_mode = 0;
int32_t g_recalcPending = 0;
}  // namespace kvraylight

// The caller has made its image the current target. With depthTest the line is tested against
// and written into the depth plane; style (a kvlinetyp) may give end colours or a texture.
OVVISU_API int kvDrawLine(const vct3* from, const vct3* to, const float* colour, int depthTest,
                          const void* style) {
    if (!from || !to || !kvCurrentFBuffer()) return 0;
    const kvscreenpnt a{from->x, from->y, from->z}, b{to->x, to->y, to->z};
    static const float kDefaultLine[3] = {0, 0, 0};
    kvRastLineSetup(&a, &b, colour ? colour : kDefaultLine, depthTest ? 1 : 0,
                    static_cast<const kvlinetyp*>(style));
    return 1;
}

OVVISU_API int kvSetRayLightMode(int32_t level) {
    kvraylight::g_mode = level;
    return 1;
}

OVVISU_API int kvGetRayLightMode(int32_t* mode) {
    if (mode) *mode = kvraylight::g_mode;
    return kvraylight::g_mode != 0 ? 1 : 0;
}

// The segment argument names the part of the model that changed; every light map is computed
// again, so it only needs to be passed on to no one.
OVVISU_API int kvForceRayLightReCalc(void* /*segment*/) {
    kvraylight::g_recalcPending = 1;
    return 1;
}

int kvRayLightRecalcPending() { return kvraylight::g_recalcPending; }
void kvClearRayLightRecalc() { kvraylight::g_recalcPending = 0; }
