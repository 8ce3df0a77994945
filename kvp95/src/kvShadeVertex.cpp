// Lighting of a prepared material at a point: ambient, diffuse and specular terms of the
// active lights with distance attenuation, as the rasteriser lights what it draws; the corner
// lighting of faces for the face drawers, with smoothed normals, two-sided faces and sphere
// maps; and the plain light sum at a point.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraster.h"

namespace {
vct3 g_eye = {0, 0, 0};
vct3 g_viewDir = {0, 0, 1};
int g_parallel = 0;

// Vertex marks of the corner lighting (the drawing clears lit and back at every draw).
constexpr uint32_t kPntLit = 0x0004;
constexpr uint32_t kPntLitBack = 0x0008;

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

// Start colour: ambient, plus the diffuse terms for a self-lit material.
void StartColour(const kvpreparedmattyp* m, const float* diffuse, float out[3]) {
    const bool selfLit = (m->Bits & 0x04) != 0;
    for (int i = 0; i < 3; ++i) out[i] = m->ambient[i] + (selfLit ? diffuse[i] : 0.0f);
}

// The view vector at p: the fixed direction in parallel projection, else towards the eye.
bool ViewVector(const vct3* p, vct3* v) {
    *v = g_viewDir;
    if (g_parallel) return true;
    *v = kv::Sub(g_eye, *p);
    return Normalize(v) != 0;
}

// The contribution of one light at p (nothing when it lies behind the surface or out of
// range); false when it adds nothing.
bool LightContribution(const kvpreparedmattyp* m, const float* diffuse, const lstyp* ls,
                       const vct3* p, const vct3* n, vct3 v, float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (ls->positional) {
        vct3 L = kv::Sub(ls->pos, *p);
        const float d2 = kv::Dot(L, L);
        if (d2 < 1e-6f) return false;
        L = kv::Mul(L, 1.0f / std::sqrt(d2));
        const float f = ls->k * d2 + ls->c;
        if (f < 0) return false;
        AddLight(m, diffuse, ls, L, f, *n, v, out);
    } else {
        AddLight(m, diffuse, ls, ls->pos, 1.0f, *n, v, out);
    }
    return out[0] != 0 || out[1] != 0 || out[2] != 0;
}

// The sum of the active lights' contributions at p.
void SumLights(const kvpreparedmattyp* m, const float* diffuse, const vct3* p, const vct3* n,
               vct3 v, float out[3]) {
    for (const lstyp* ls = kvActiveLs(); ls; ls = ls->nextActive) {
        float c[3];
        if (!LightContribution(m, diffuse, ls, p, n, v, c)) continue;
        for (int i = 0; i < 3; ++i) out[i] += c[i];
    }
}

// The upper clamp of a lit colour: a textured material is held to its texture colour.
float Limit(const kvpreparedmattyp* m, int i) {
    return (m->Bits & kMatTextured) ? m->texFactor[i] : 1.0f;
}

void ClampLit(const kvpreparedmattyp* m, float out[3]) {
    const bool alt = kvAltColourMode() != 0;
    for (int i = 0; i < 3; ++i) {
        const float lim = alt ? 1.0f : Limit(m, i);
        if (out[i] > lim) out[i] = lim;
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
    const float* diffuse = altColours ? m->diffuse2 : m->diffuse1;
    for (int i = 0; i < 3; ++i) out[i] = m->ambient[i];
    vct3 v;
    if (!ViewVector(p, &v)) return;
    SumLights(m, diffuse, p, n, v, out);
    // Channels beyond full intensity are cut; lit lines have no over-bright range.
    for (int i = 0; i < 3; ++i) {
        if (out[i] > 1.0f) out[i] = 1.0f;
        if (out[i] < 0.0f) out[i] = 0.0f;
    }
}

void ShadePoint(const kvpreparedmattyp* m, const vct3* p, const vct3* n, float out[3]) {
    const float* diffuse = kvAltColourMode() ? m->diffuse2 : m->diffuse1;
    StartColour(m, diffuse, out);
    vct3 v;
    if (!ViewVector(p, &v)) return;  // no direction to light by: the start colour as it is
    SumLights(m, diffuse, p, n, v, out);
    ClampLit(m, out);
}

void ShadeFullColour(const kvpreparedmattyp* m, float out[3]) {
    const float* diffuse = kvAltColourMode() ? m->diffuse2 : m->diffuse1;
    StartColour(m, diffuse, out);
    for (int i = 0; i < 3; ++i) out[i] += diffuse[i] + m->specularTerm[i];
    ClampLit(m, out);
}

void kvMatConstColour(const kvpreparedmattyp* m, float out[3]) {
    for (int i = 0; i < 3; ++i) {
        const float v = m->ambient[i] + m->diffuse1[i] + m->specularTerm[i];
        out[i] = v > 1.0f ? 1.0f : (v < 0.0f ? 0.0f : v);
    }
}

void ShadePointLightsOnly(const vct3* p, vct3* colour) {
    float c[3] = {0.1f, 0.1f, 0.1f};
    for (const lstyp* ls = kvActiveLs(); ls; ls = ls->nextActive) {
        if (!ls->on || !ls->positional) continue;
        const vct3 L = kv::Sub(ls->pos, *p);
        const float d2 = kv::Dot(L, L);
        if (!(d2 > 1e-6f)) continue;
        const float a = ls->k * d2 + ls->c;
        if (!(a > 0)) continue;
        for (int i = 0; i < 3; ++i) c[i] += ls->colour[i] * a;
    }
    for (float& v : c) v = v > 1.0f ? 1.0f : v;
    *colour = {c[0], c[1], c[2]};
}

void ShadeSphereMap(const vct3* view, const vct3* n, float* u, float* v) {
    const float en = kv::Dot(*view, *n);
    const vct3 r = kv::Sub(*view, kv::Mul(*n, 2 * en));
    *u = static_cast<float>((std::atan2(r.y, r.x) + 3.14156) / 6.28312);
    *v = static_cast<float>(
        (std::atan2(r.z, std::sqrt(static_cast<double>(r.x) * r.x + r.y * r.y)) + 1.57078) /
        3.14156);
}

// ---- corner lighting for the face drawers ------------------------------------------------
namespace {
const kvpreparedmattyp* MaterialOf(const kvfacetyp* face, const kviobjtyp* inst) {
    if (!inst->pmats || !inst->obj || face->matIndex >= inst->obj->matCnt) return nullptr;
    return &inst->pmats[face->matIndex];
}

// A normal of the model turned into the world, cached in the normal record (bit 0).
vct3 WorldNormal(kvnormtyp* nr, const kviobjtyp* inst) {
    if (!(nr->flags & 1)) {
        vct3 t = nr->n;
        if (!kv::IsUnitMarker(inst->pos)) MCtoWCDir(&nr->n, &t, inst->pos);
        Normalize(&t);
        nr->t = t;
        nr->flags |= 1;
    }
    return nr->t;
}

vct3 FaceNormal(kvfacetyp* face, const kviobjtyp* inst) {
    if (face->norm) return WorldNormal(face->norm, inst);
    vct3 n;
    float d;
    CalcAreaNormal(inst->obj, face, &n, &d);
    vct3 t = n;
    if (!kv::IsUnitMarker(inst->pos)) MCtoWCDir(&n, &t, inst->pos);
    Normalize(&t);
    return t;
}

int EdgeCountShadeVertex(const kvfacetyp* f) { return (f->flags & kAreaQuad) ? 4 : 3; }
bool Sharp(const kvfacetyp* f, int edge) { return (f->flags & (kAreaEdge0Visible << edge)) != 0; }

kvfacetyp* NeighbourShadeVertex(kvfacetyp* face, int edge, const kvobjtyp* obj) {
    if (!(face->flags & kAreaSmooth) || !obj->areas) return nullptr;
    const uint32_t n = face->nb[edge];
    if (n >= obj->areaCnt) return nullptr;
    kvfacetyp* f = &obj->areas[n];
    return f == face ? nullptr : f;
}

// Two faces share a non-sharp edge.
bool ShareSoftEdge(const kvfacetyp* a, const kvfacetyp* b, const kvobjtyp* obj) {
    if (!(a->flags & kAreaSmooth)) return false;
    const size_t bi = static_cast<size_t>(b - obj->areas);
    for (int e = 0; e < EdgeCountShadeVertex(a); ++e)
        if (a->nb[e] == bi && !Sharp(a, e)) return true;
    return false;
}

// Corner normal of a smooth vertex: the face normal with the neighbours across the two
// edges at the corner that are not sharp.
vct3 SmoothNormal(kvfacetyp* face, int corner, const kviobjtyp* inst) {
    const kvobjtyp* obj = inst->obj;
    const int n = EdgeCountShadeVertex(face);
    const int eAfter = corner, eBefore = (corner + n - 1) % n;
    kvfacetyp* after = Sharp(face, eAfter) ? nullptr : NeighbourShadeVertex(face, eAfter, obj);
    kvfacetyp* before = Sharp(face, eBefore) ? nullptr : NeighbourShadeVertex(face, eBefore, obj);
    vct3 sum = FaceNormal(face, inst);
    const bool bothSoft = !Sharp(face, eAfter) && !Sharp(face, eBefore);
    if (bothSoft) {
        if (after && before && ShareSoftEdge(after, before, obj)) {
            sum = kv::Add(sum, kv::Add(FaceNormal(after, inst), FaceNormal(before, inst)));
        }
    } else if (after) {
        sum = kv::Add(sum, FaceNormal(after, inst));
    } else if (before) {
        sum = kv::Add(sum, FaceNormal(before, inst));
    }
    Normalize(&sum);
    return sum;
}

bool FacesEye(kvfacetyp* face, const kviobjtyp* inst) {
    return kvFaceIsFront(face, inst) != 0;
}
}  // namespace

void ShadeVertex(kvvtxtyp* vtx, int corner, kvfacetyp* face, kviobjtyp* inst,
                   float* opacityOut) {
    const kvpreparedmattyp* m = MaterialOf(face, inst);
    if (opacityOut) {
        const float alpha = m ? m->alpha : 0.0f;
        *opacityOut = kvGhostFlag() ? (alpha == 0.0f ? 0.3f : alpha * 0.3f) : alpha;
    }
    if (!m || (vtx->flags & kvVtxKeepColour) || (vtx->flags & kPntNeverLit)) return;
    if (vtx->flags & kPntRelight) vtx->flags &= ~(kPntLit | kPntRelight);
    const bool twoSided = (face->flags & kAreaTwoSided) != 0;
    const bool back = twoSided && !FacesEye(face, inst);
    const bool ownNormal = vtx->vnorm != nullptr;
    if ((vtx->flags & kPntLit) && ownNormal &&
        (!twoSided || ((vtx->flags & kPntLitBack) != 0) == back))
        return;
    if (!(vtx->flags & kPntWorldValid)) {
        MCtoWC(&vtx->p, &vtx->wc, inst->pos);
        vtx->flags |= kPntWorldValid;
    }
    vct3 n;
    if (ownNormal) n = WorldNormal(vtx->vnorm, inst);
    else if (vtx->flags & kPntSmoothAndCrease) n = SmoothNormal(face, corner, inst);
    else n = FaceNormal(face, inst);
    if (back) {
        n = kv::Mul(n, -1.0f);
        vtx->flags |= kPntLitBack;
    } else {
        vtx->flags &= ~kPntLitBack;
    }
    ShadePoint(m, &vtx->wc, &n, vtx->rgb);
    if (face->flags & kvFaceEnvMapped) {
        vct3 view;
        if (!ViewVector(&vtx->wc, &view)) view = g_viewDir;
        // The vector from the eye to the point, mirrored at the normal.
        view = kv::Mul(view, -1.0f);
        ShadeSphereMap(&view, &n, &vtx->u0, &vtx->v0);
    } else {
        vtx->u0 = vtx->u;
        vtx->v0 = vtx->v;
    }
    vtx->flags |= kPntLit;
}

// ---- shading of ray-traced hit points ------------------------------------------------------
namespace {
// Points of the unit disc at which the soft-shadow rays aim.
const float kDisc[19][2] = {{0.75f, 0.433f},   {0, 0.866f},       {-0.75f, 0.433f},
                            {-0.75f, -0.433f}, {0, -0.866f},      {0.75f, -0.433f},
                            {0, 0},            {0.75f, 0},        {0.375f, 0.65f},
                            {-0.375f, 0.65f},  {-0.75f, 0},       {-0.375f, -0.65f},
                            {0.375f, -0.65f},  {0.375f, 0.216f},  {0, 0.433f},
                            {-0.375f, 0.217f}, {-0.375f, -0.216f}, {0, -0.433f},
                            {0.375f, -0.217f}};
constexpr float kFarLight = 1e30f;

// Direction and distance from p to a light.
void TowardsLight(const lstyp* ls, const vct3* p, vct3* dir, float* dist) {
    if (!ls->positional) {
        *dir = ls->pos;
        *dist = kFarLight;
        return;
    }
    *dir = kv::Sub(ls->pos, *p);
    *dist = std::sqrt(kv::Dot(*dir, *dir));
    Normalize(dir);
}

// What one shadow ray lets through of a contribution: false when the ray is blocked.
bool ThroughShadowRay(const kvShadowTest* t, const vct3* p, const vct3* dir, float dist,
                      const float full[3], float out[3], bool* transparent) {
    float trans[3] = {1, 1, 1};
    const int r = t->ray(t->state, p, dir, dist, trans);
    *transparent = r == 2;
    if (r == 0) return false;
    for (int i = 0; i < 3; ++i) {
        const float k = r == 2 ? std::min(1.0f, 2.0f * trans[i]) : 1.0f;
        out[i] = full[i] * k;
    }
    return true;
}

// Two unit vectors across dir.
void Across(const vct3& dir, vct3* a, vct3* b) {
    const vct3 helper = std::fabs(dir.x) < 0.9f ? vct3{1, 0, 0} : vct3{0, 1, 0};
    *a = kv::Cross(dir, helper);
    Normalize(a);
    *b = kv::Cross(dir, *a);
}

// Soft shadow of one light: up to 19 rays at points of the light's disc.
void SoftShadow(const lstyp* ls, const kvShadowTest* t, const vct3* p, const float full[3],
                float out[3]) {
    vct3 centre, dir;
    float radius, dist;
    if (ls->positional) {
        centre = ls->pos;
        radius = ls->softRadius;
        TowardsLight(ls, p, &dir, &dist);
    } else {
        dir = ls->pos;
        dist = 10000.0f;
        radius = 100.0f;
        centre = kv::Add(*p, kv::Mul(dir, dist));
    }
    const float angle = std::asin(std::min(1.0f, radius / std::max(dist, 1e-6f)));
    const float across = radius * std::cos(angle);
    centre = kv::Sub(centre, kv::Mul(dir, radius * std::sin(angle)));
    vct3 a, b;
    Across(dir, &a, &b);
    int reached = 0, transparentCnt = 0;
    float sum[3] = {0, 0, 0};
    for (int j = 0; j < 19; ++j) {
        const float jx = kDisc[j][0] + static_cast<float>(std::rand()) / 32767.0f * 0.0375f;
        const float jy = kDisc[j][1] + static_cast<float>(std::rand()) / 32767.0f * 0.0375f;
        const vct3 target = kv::Add(centre, kv::Add(kv::Mul(a, jx * across), kv::Mul(b, jy * across)));
        vct3 ray = kv::Sub(target, *p);
        const float len = std::sqrt(kv::Dot(ray, ray));
        if (!Normalize(&ray)) ray = dir;
        float piece[3];
        bool transparent = false;
        if (ThroughShadowRay(t, p, &ray, len, full, piece, &transparent)) {
            ++reached;
            if (transparent) ++transparentCnt;
            for (int i = 0; i < 3; ++i) sum[i] += piece[i];
        }
        if (j == 6) {
            if (reached == 7 && transparentCnt == 0) {
                for (int i = 0; i < 3; ++i) out[i] = full[i];
                return;
            }
            if (reached == 0) return;
        }
    }
    if (reached == 0) return;
    const float share = static_cast<float>(reached) / 19.0f;
    for (int i = 0; i < 3; ++i) {
        const float base = transparentCnt ? sum[i] / static_cast<float>(reached) : full[i];
        out[i] = base * share;
    }
}

void ShadeHit(const kvpreparedmattyp* m, const vct3* p, const vct3* n, const vct3* view,
              const kvShadowTest* shadow, int noShadows, const float* texColour, bool soft,
              float out[3]) {
    const float* diffuse = texColour ? m->diffuse2 : m->diffuse1;
    StartColour(m, diffuse, out);
    for (const lstyp* ls = kvActiveLs(); ls; ls = ls->nextActive) {
        float full[3];
        if (!LightContribution(m, diffuse, ls, p, n, *view, full)) continue;
        float got[3] = {full[0], full[1], full[2]};
        if (!noShadows && shadow && shadow->ray && ls->castsShadow) {
            got[0] = got[1] = got[2] = 0;
            if (shadow->light) shadow->light(shadow->state, ls);
            const bool softLight = soft && ls->softFlag &&
                                   (!ls->positional || ls->softRadius >= 0.001f);
            if (softLight) {
                SoftShadow(ls, shadow, p, full, got);
            } else {
                vct3 dir;
                float dist;
                bool transparent = false;
                TowardsLight(ls, p, &dir, &dist);
                ThroughShadowRay(shadow, p, &dir, dist, full, got, &transparent);
            }
        }
        for (int i = 0; i < 3; ++i) out[i] += got[i];
    }
    if (texColour) {
        for (int i = 0; i < 3; ++i) out[i] = std::min(out[i], 1.0f) * texColour[i];
    } else {
        for (int i = 0; i < 3; ++i) out[i] = std::min(out[i], Limit(m, i));
    }
}
}  // namespace

void ShadeHitPoint(const kvpreparedmattyp* m, const vct3* p, const vct3* n, const vct3* view,
                   const kvShadowTest* shadow, int noShadows, const float* texColour,
                   float out[3]) {
    ShadeHit(m, p, n, view, shadow, noShadows, texColour, false, out);
}

void ShadeHitPointSoft(const kvpreparedmattyp* m, const vct3* p, const vct3* n, const vct3* view,
                       const kvShadowTest* shadow, int noShadows, const float* texColour,
                       float out[3]) {
    ShadeHit(m, p, n, view, shadow, noShadows, texColour, true, out);
}
