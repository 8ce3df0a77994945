// Lighting of a prepared material at a point: ambient, diffuse and specular terms of the
// active lights with distance attenuation, as the rasteriser lights what it draws.
#include <cmath>

#include "kvcore.h"
#include "kvlinedraw.h"

namespace {
vct3 g_eye = {0, 0, 0};
vct3 g_viewDir = {0, 0, 1};
int g_parallel = 0;

// The specular factor of the mirrored light direction's cosine r (negative when it faces the
// viewer), from the material's exponent terms.
float SpecularFactor(const kvpreparedmattyp* m, float r) {
    return 1.0f / (r * m->e2 + m->e3) + m->e1;
}

void AddLight(const kvpreparedmattyp* m, const float* diffuse, const lstyp* ls, vct3 L, float f,
              vct3 n, vct3 v, float out[3]) {
    const float h = kv::Dot(n, L);
    if (!(h > 0)) return;
    for (int i = 0; i < 3; ++i) out[i] += ls->colour[i] * diffuse[i] * (f * h);
    const vct3 refl = kv::Sub(L, kv::Mul(n, 2 * h));
    const float r = kv::Dot(refl, v);
    if (r < -0.1f && m->e1 != 0.0f) {
        const float fs = SpecularFactor(m, r) * f;
        for (int i = 0; i < 3; ++i) out[i] += ls->colour[i] * m->specularTerm[i] * fs;
    }
}
}  // namespace

void kvSetShadeViewer(const vct3* eye, int parallel, const vct3* viewDir) {
    if (eye) g_eye = *eye;
    g_parallel = parallel;
    if (viewDir) g_viewDir = *viewDir;
}

void kvShadeVertex(const kvpreparedmattyp* m, const vct3* p, const vct3* n, float out[3],
                   int altColours) {
    for (int i = 0; i < 3; ++i) out[i] = m->ambient[i];
    vct3 v = g_viewDir;
    if (!g_parallel) {
        v = kv::Sub(g_eye, *p);
        if (!Normalize(&v)) return;
    }
    const float* diffuse = altColours ? m->diffuse2 : m->diffuse1;
    for (const lstyp* ls = kvActiveLs(); ls; ls = ls->nextActive) {
        if (ls->positional) {
            vct3 L = kv::Sub(ls->pos, *p);
            const float d2 = kv::Dot(L, L);
            if (d2 < 1e-6f) continue;
            L = kv::Mul(L, 1.0f / std::sqrt(d2));
            const float f = ls->k * d2 + ls->c;
            if (f < 0) continue;
            AddLight(m, diffuse, ls, L, f, *n, v, out);
        } else {
            AddLight(m, diffuse, ls, ls->pos, 1.0f, *n, v, out);
        }
    }
    // Channels beyond full intensity are cut; lit lines have no over-bright range.
    for (int i = 0; i < 3; ++i) {
        if (out[i] > 1.0f) out[i] = 1.0f;
        if (out[i] < 0.0f) out[i] = 0.0f;
    }
}

void kvMatConstColour(const kvpreparedmattyp* m, float out[3]) {
    for (int i = 0; i < 3; ++i) {
        const float v = m->ambient[i] + m->diffuse1[i] + m->specularTerm[i];
        out[i] = v > 1.0f ? 1.0f : (v < 0.0f ? 0.0f : v);
    }
}
