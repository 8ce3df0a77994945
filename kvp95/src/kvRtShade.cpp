// The colour of one ray-traced pixel: the first surface from the item pass (or the closest
// hit), lit by the engine's hit-point lighting with shadow rays, then refraction and
// reflection followed to depth 3 with a falling weight; rays that leave the scene take the
// background. Also the texel lookup the tracer and the catalogue library share.
#include <algorithm>
#include <cmath>

#include "kvlinedraw.h"
#include "kvrtscene.h"

namespace kvrtshade {
constexpr float kTexByte = 0.003921569f;  // 1 / 255

vct3 Normalised(vct3 v) {
    Normalize(&v);
    return v;
}

vct3 WorldNormal(const kvrt::Inst& in, vct3 n) {
    return in.identity ? Normalised(n) : kv::NormalUnder(n, in.inv);
}

// The face's stored normal in the world.
vct3 FaceNormal(const kvrt::Inst& in, const kvareatyp& f) {
    vct3 n;
    float d = 0;
    if (f.norm) n = f.norm->n;
    else CalcAreaNormal(in.iobj->obj, &f, &n, &d);
    return WorldNormal(in, n);
}

const kvareatyp* Neighbour(const kvobjtyp* obj, const kvareatyp& f, int edge) {
    const uint32_t n = f.nb[edge];
    if (n >= obj->areaCnt) return nullptr;
    const kvareatyp* g = &obj->areas[n];
    return g == &f ? nullptr : g;
}

bool Sharp(const kvareatyp& f, int edge) { return (f.flags & (kAreaEdge0Visible << edge)) != 0; }
int Edges(const kvareatyp& f) { return (f.flags & kAreaQuad) ? 4 : 3; }

// g is a neighbour of f across one of f's edges that is not sharp.
bool SoftNeighbour(const kvobjtyp* obj, const kvareatyp& f, const kvareatyp* g) {
    for (int e = 0; e < Edges(f); ++e)
        if (!Sharp(f, e) && Neighbour(obj, f, e) == g) return true;
    return false;
}

// A smooth corner's normal: the face's with those of its neighbours across the corner's edges
// that are not sharp; the face's own when both edges are sharp or the neighbours do not meet.
vct3 SmoothNormal(const kvrt::Inst& in, const kvareatyp& f, int slot, vct3 n) {
    const kvobjtyp* obj = in.iobj->obj;
    const int e = slot, e2 = (slot + Edges(f) - 1) % Edges(f);
    const bool s1 = Sharp(f, e), s2 = Sharp(f, e2);
    if (s1 && s2) return n;
    vct3 sum = FaceNormal(in, f);
    if (s1 != s2) {
        const kvareatyp* g = Neighbour(obj, f, s1 ? e2 : e);
        if (g) sum = kv::Add(sum, FaceNormal(in, *g));
        return Normalised(sum);
    }
    const kvareatyp* a = Neighbour(obj, f, e);
    const kvareatyp* b = Neighbour(obj, f, e2);
    if (!a || !b || !SoftNeighbour(obj, *a, b)) return n;
    sum = kv::Add(sum, kv::Add(FaceNormal(in, *a), FaceNormal(in, *b)));
    return Normalised(sum);
}

vct3 CornerNormal(const kvrt::Inst& in, const kvareatyp& f, int slot, vct3 n) {
    const kvpnttyp& p = in.iobj->obj->pnts[f.p[slot]];
    if (p.vnorm) return WorldNormal(in, p.vnorm->n);
    if (p.flags & kPntSmoothAndCrease) return SmoothNormal(in, f, slot, n);
    return n;
}

// Texture coordinates by the direction mirrored at the normal (these constants, not pi).
void SphereMapUV(vct3 d, vct3 n, float* u, float* v) {
    const float k = 2 * kv::Dot(n, d);
    const vct3 m = kv::Sub(kv::Mul(n, k), d);
    *u = static_cast<float>((std::atan2(m.y, m.x) + 3.14156) / 6.28312);
    *v = static_cast<float>((std::atan2(m.z, std::sqrt(m.x * m.x + m.y * m.y)) + 1.57078) / 3.14156);
}

// The texture of a face of an instance: textured face, textured material, a texture at its
// index; null otherwise.
kvtextyp* FaceTexture(const kvrt::Inst& in, const kvareatyp& f, const kvpreparedmattyp* m) {
    const kvobjtyp* obj = in.iobj->obj;
    if (!(f.flags & kAreaTextured) || !m || !(m->Bits & kMatTextured) || f.texIndex < 0 ||
        static_cast<uint32_t>(f.texIndex) >= obj->texCnt || !in.iobj->texs)
        return nullptr;
    return in.iobj->texs[f.texIndex];
}

void FaceUV(const kvrt::Inst& in, const kvareatyp& f, const kvrt::TriInfo& ti, float a, float b,
            float* u, float* v) {
    const float w[3] = {1 - a - b, a, b};
    *u = *v = 0;
    for (int k = 0; k < 3; ++k) {
        const kvpnttyp& p = in.iobj->obj->pnts[f.p[ti.corner[k]]];
        *u += w[k] * p.u;
        *v += w[k] * p.v;
    }
}

const kvpreparedmattyp* MaterialAt(const kvrt::Inst& in, int32_t index) {
    const kviobjtyp* io = in.iobj;
    if (!io->pmats || !io->obj || index < 0 || static_cast<uint32_t>(index) >= io->obj->matCnt)
        return nullptr;
    return &io->pmats[index];
}

kvtextyp* MaterialTexture(const kvrt::Inst& in, const kvpreparedmattyp* m) {
    const kviobjtyp* io = in.iobj;
    if (!m || !(m->Bits & kMatTextured) || !io->texs || m->texIndex < 0 ||
        static_cast<uint32_t>(m->texIndex) >= io->obj->texCnt)
        return nullptr;
    return io->texs[m->texIndex];
}

// The three channels as bytes: c times 256 plus a half, held to 0 .. 255.
uint8_t Byte(float c) {
    const float v = c * 256.0f + 0.5f;
    if (!(v > 0)) return 0;
    return v >= 255.0f ? 255 : static_cast<uint8_t>(v);
}

// Lays the sprites of the sun and the moon over a background colour at a screen point.
void SunMoon(const kvrt::Scene& s, float x, float y, float c[3]) {
    for (const kvrt::SkySprite& sp : s.opt.sprites) {
        if (!sp.on) continue;
        const float u = sp.sx * x + sp.ox, v = sp.sy * y + sp.oy;
        if (!(u > 0 && u < 1 && v > 0 && v < 1)) continue;
        vct3 col, unused;
        float m = 0, ignored = 0;
        kvRayTraceSkyTexel(sp.mask ? sp.mask : sp.tex, u, v, &unused, &m);
        kvRayTraceSkyTexel(sp.tex, u, v, &col, &ignored);
        c[0] = c[0] * (1 - m) + col.x * m;
        c[1] = c[1] * (1 - m) + col.y * m;
        c[2] = c[2] * (1 - m) + col.z * m;
    }
}

void Background(const kvrt::Scene& s, int column, int row, const vct3* dir, float out[3]) {
    int32_t covered = 0;
    out[0] = out[1] = out[2] = 0;
    kvworldtyp* w = s.opt.bgWorld ? s.opt.bgWorld : s.opt.world;
    if (!w) return;
    kvGetBackgroundColour(w, column, row, dir, out, &covered);
    if (covered || !(s.opt.sprites[0].on || s.opt.sprites[1].on)) return;
    // A ray that points behind the camera shows the sky of its pixel; others the sky where
    // their direction meets the background camera's screen.
    if (!dir || kv::Dot(s.opt.lookDir, *dir) <= 0) {
        SunMoon(s, static_cast<float>(column), static_cast<float>(row), out);
        return;
    }
    const vct3 p = kv::Add(s.opt.eye, *dir);
    kvdcpnttyp dc{};
    if (MCtoDC(&p, &dc, w->wcToDc)) SunMoon(s, dc.x, dc.y, out);
}

int ShadowRay(void* state, const vct3* from, const vct3* dir, float dist, float trans[3]) {
    auto* th = static_cast<kvrt::Thread*>(state);
    return kvrt::Shadow(*th->scene, th, *from, *dir, dist, th->light ? th->light->owner : nullptr,
                        trans);
}

void ShadowLight(void* state, const lstyp* ls) { static_cast<kvrt::Thread*>(state)->light = ls; }

// The light a hit receives: ambient, every light with its shadow rays, clamped; a reflective
// surface keeps for its highlight only the part of the specular light it does not mirror.
void LocalLight(const kvrt::Scene& s, kvrt::Thread* th, const kvrt::Surface& sf, vct3 p, vct3 n,
                vct3 v, float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (!sf.mat) return;
    const kvShadowTest test{&ShadowRay, th, &ShadowLight};
    kvpreparedmattyp split;
    const kvpreparedmattyp* m = sf.mat;
    if (sf.reflective) {
        split = *sf.mat;
        for (float& c : split.specularTerm) c *= 1.0f - sf.reflectivity;
        m = &split;
    }
    const float tex[3] = {sf.texcol.x, sf.texcol.y, sf.texcol.z};
    const int noShadows = s.opt.shadows ? 0 : 1;
    if (s.opt.soft) ShadeHitPointSoft(m, &p, &n, &v, &test, noShadows, sf.texok ? tex : nullptr, out);
    else ShadeHitPoint(m, &p, &n, &v, &test, noShadows, sf.texok ? tex : nullptr, out);
}

void Trace(const kvrt::Scene& s, kvrt::Thread* th, vct3 from, vct3 dir, int depth, int column,
           int row, float medium, float weight, int entering, float out[3], int* back) {
    kvrt::Ray r;
    kvrt::MakeRay(&r, kv::Add(from, kv::Mul(dir, kvrt::kSecondaryOffset)), dir);
    kvrt::Shade(s, th, r, depth, column, row, medium, weight, kvrt::kNoItem, entering, out, back);
}
}  // namespace kvrtshade

namespace kvrt {
const kvpreparedmattyp* MaterialOf(const Scene& s, uint32_t tri) {
    const Inst& in = s.insts[s.tris[tri].inst];
    if (!in.iobj->obj || !in.iobj->obj->areas) return nullptr;
    return kvrtshade::MaterialAt(in, in.iobj->obj->areas[s.info[tri].face].matIndex);
}

void SurfaceColour(const Scene& s, uint32_t tri, float a, float b, vct3 dir, float out[3]) {
    const Inst& in = s.insts[s.tris[tri].inst];
    const kvareatyp& f = in.iobj->obj->areas[s.info[tri].face];
    const kvpreparedmattyp* m = kvrtshade::MaterialAt(in, f.matIndex);
    out[0] = out[1] = out[2] = 0;
    if (!m) return;
    for (int k = 0; k < 3; ++k) out[k] = m->diffuse[k];
    kvtextyp* tex = kvrtshade::FaceTexture(in, f, m);
    if (!tex || !kvTexBlock(tex)) return;
    float u, v;
    if (s.tris[tri].flags & kTriSphereMap) {
        const Tri& tr = s.tris[tri];
        kvrtshade::SphereMapUV(dir, kvrtshade::Normalised(kv::Cross(tr.e1, tr.e2)), &u, &v);
    } else {
        kvrtshade::FaceUV(in, f, s.info[tri], a, b, &u, &v);
    }
    vct3 c;
    GetTexCol(tex, 0, u, v, &c);
    out[0] = c.x;
    out[1] = c.y;
    out[2] = c.z;
}

void SurfaceAt(const Scene& s, const Ray& r, const Hit& hit, int level, Surface* sf, vct3* n) {
    const Tri& tr = s.tris[hit.tri];
    const Inst& in = s.insts[tr.inst];
    *sf = Surface{};
    kvtextyp* tex = nullptr;
    float u = 0, v = 0;
    if (tr.flags & kTriAnalytic) {
        sf->mat = kvrtshade::MaterialAt(in, hit.matidx);
        *n = kvrtshade::Normalised(hit.n);
        if (sf->mat && (sf->mat->Bits & kMatTwoSided) && kv::Dot(*n, r.d) > 0) *n = kv::Mul(*n, -1);
        tex = kvrtshade::MaterialTexture(in, sf->mat);
        if (tex && (sf->mat->Bits & kMatFaceFlag400)) {
            kvrtshade::SphereMapUV(r.d, *n, &u, &v);
        } else {
            u = hit.u;
            v = hit.v;
        }
        level = 0;
        if (sf->mat && sf->mat->alpha > 0 && sf->mat->alpha <= 0.9f) sf->transparent = 1;
    } else {
        const kvareatyp& f = in.iobj->obj->areas[s.info[hit.tri].face];
        const TriInfo& ti = s.info[hit.tri];
        sf->mat = kvrtshade::MaterialAt(in, f.matIndex);
        const vct3 fn = kvrtshade::FaceNormal(in, f);
        const float w[3] = {1 - hit.a - hit.b, hit.a, hit.b};
        vct3 sum{0, 0, 0};
        for (int k = 0; k < 3; ++k)
            sum = kv::Add(sum, kv::Mul(kvrtshade::CornerNormal(in, f, ti.corner[k], fn), w[k]));
        *n = kvrtshade::Normalised(sum);
        if ((f.flags & kAreaTwoSided) && kv::Dot(*n, r.d) > 0) *n = kv::Mul(*n, -1);
        tex = kvrtshade::FaceTexture(in, f, sf->mat);
        if (tex) {
            if (tr.flags & kTriSphereMap) kvrtshade::SphereMapUV(r.d, *n, &u, &v);
            else kvrtshade::FaceUV(in, f, ti, hit.a, hit.b, &u, &v);
        }
        sf->transparent = (tr.flags & kTriTransparent) ? 1 : 0;
    }
    if (tex && kvTexBlock(tex)) {
        vct3 c;
        sf->texok = GetTexCol(tex, level, u, v, &c) == 1;
        sf->texcol = c;
    }
    const kvpreparedmattyp* m = sf->mat;
    if (!m) return;
    sf->spec = {m->specular[0] * m->ks, m->specular[1] * m->ks, m->specular[2] * m->ks};
    sf->reflectivity = std::max(sf->spec.x, std::max(sf->spec.y, sf->spec.z));
    sf->spec = kv::Mul(sf->spec, kvGlobalIntensity());
    sf->diff = {m->diffuse[0], m->diffuse[1], m->diffuse[2]};
    sf->alpha = m->alpha;
    const bool marked = (m->Bits >> 16) == 0xAFFEu;
    sf->reflective = marked ? ((m->Bits & 0x40) != 0) : sf->reflectivity > 0.3f;
    if (sf->reflective) {
        sf->refl = kv::Mul(sf->spec, sf->reflectivity);
        sf->spec = kv::Mul(sf->spec, 1 - sf->reflectivity);
    }
    if (sf->transparent) {
        sf->refr = marked ? static_cast<float>((m->Bits >> 10) & 63) / 63.0f * 6.3f + 0.1f : 1.2f;
        if (!sf->reflective) sf->refl = kv::Mul(sf->spec, sf->reflectivity);
    }
}

void Shade(const Scene& s, Thread* th, const Ray& r, int depth, int column, int row, float medium,
           float weight, uint32_t hint, int entering, float out[3], int* back) {
    out[0] = out[1] = out[2] = 0;
    if (depth > kMaxDepth || weight < kMinWeight) return;
    Hit hit;
    bool got = false, direction = true;
    int level = 0;
    if (hint != kNoItem && s.idsUsable) {
        uint32_t second = kNoItem;
        const uint32_t first = TriOfItem(s, hint, &second);
        if (first == kNoItem && second == kNoItem) {
            direction = false;  // the item names no surface that can be had: a miss
        } else {
            got = HitOne(s, r, first, &hit, th->index) || HitOne(s, r, second, &hit, th->index);
            level = static_cast<int>(hint >> 29);
        }
    }
    if (!got && direction) {
        hit = Hit{};
        level = 0;
        got = Closest(s, r, &hit, th->index);
    }
    if (!got) {
        kvrtshade::Background(s, column, row, direction ? &r.d : nullptr, out);
        return;
    }
    const vct3 p = At(r, hit.t);
    const vct3 v = kvrtshade::Normalised(kv::Sub(th->eye, p));
    Surface sf;
    vct3 n;
    SurfaceAt(s, r, hit, level, &sf, &n);
    if (hit.back) n = kv::Mul(n, -1);
    const vct3 refl = kv::Sub(kv::Mul(n, 2 * kv::Dot(n, v)), v);
    th->depth = depth;
    kvrtshade::LocalLight(s, th, sf, p, n, v, out);
    bool totalReflection = false;
    const float a = sf.alpha, w = weight;
    const float diff[3] = {sf.diff.x, sf.diff.y, sf.diff.z};
    float ct[3];
    int childBack = 0;
    if (s.opt.refraction && (hit.back || sf.transparent)) {
        const bool leaving = hit.back != 0;
        vct3 t;
        if (RefractDir(&r.d, &n, medium, leaving ? 1.0f : sf.refr, &t)) {
            Normalize(&t);
            if (leaving) {
                kvrtshade::Trace(s, th, p, t, depth + 1, column, row, 1.0f, (1 - a) * w, 0, ct, &childBack);
                for (int k = 0; k < 3; ++k)
                    out[k] = entering ? ct[k] * (1 - a) + out[k] * a / 2 : diff[k] * ct[k] * (1 - a) + out[k] * a;
            } else {
                kvrtshade::Trace(s, th, p, t, depth + 1, column, row, sf.refr, (0.5f - a / 2) * w, 1, ct, &childBack);
                for (int k = 0; k < 3; ++k)
                    out[k] = childBack ? diff[k] * ct[k] + a / 2 * out[k] : (1 - a) * diff[k] * ct[k] + a * out[k];
            }
        } else {
            totalReflection = true;
        }
    } else if (!s.opt.refraction && sf.transparent) {
        const float most = std::max(diff[0], std::max(diff[1], diff[2]));
        kvrtshade::Trace(s, th, p, r.d, depth + 1, column, row, sf.refr, (1 - a) * most * w, 1, ct, &childBack);
        for (int k = 0; k < 3; ++k) out[k] = (1 - a) * diff[k] * ct[k] + a * out[k];
    }
    if (back) *back = hit.back;
    if (s.opt.reflections && (sf.reflective || totalReflection)) {
        const int enter = totalReflection || hit.back || (s.opt.refraction && sf.transparent);
        kvrtshade::Trace(s, th, p, refl, depth + 1, column, row, medium, sf.reflectivity * w, enter, ct, &childBack);
        const float k2 = (s.opt.refraction && sf.transparent) ? a : 1.0f;
        out[0] += sf.refl.x * ct[0] * k2;
        out[1] += sf.refl.y * ct[1] * k2;
        out[2] += sf.refl.z * ct[2] * k2;
    }
}

void Pixel(const Scene& s, Thread* th, int column, int row, uint32_t item, uint8_t rgb[3]) {
    float c[3] = {0, 0, 0};
    const vct3 dc{static_cast<float>(column), static_cast<float>(row), -32767.0f};
    vct3 nearPoint{0, 0, 0};
    if (s.opt.world) DC3toMC(&dc, &nearPoint, s.opt.world->dcToWc);
    Ray r;
    if (s.opt.parallel) {
        th->eye = nearPoint;
        MakeRay(&r, nearPoint, s.opt.lookDir);
    } else {
        th->eye = s.opt.eye;
        MakeRay(&r, s.opt.eye, kvrtshade::Normalised(kv::Sub(nearPoint, s.opt.eye)));
    }
    if (item == kNoItem) {
        kvrtshade::Background(s, column, row, nullptr, c);
    } else {
        int back = 0;
        Shade(s, th, r, 0, column, row, 1.0f, 1.0f, s.idsUsable ? item : kNoItem, 0, c, &back);
    }
    for (int k = 0; k < 3; ++k) rgb[k] = kvrtshade::Byte(c[k]);
}
}  // namespace kvrt

// ---- texels ----------------------------------------------------------------------------------
namespace kvrtshade {
// Row of v in [0, 1) among 2^h rows: the top h bits of v times 2^32.
uint32_t TexRow(float v, int h) {
    if (h <= 0) return 0;
    double f = v;
    if (!(f > 0)) f = 0;
    if (f >= 1) return (1u << h) - 1;
    return static_cast<uint32_t>(f * 4294967296.0) >> (32 - h);
}

// Column of u: whole turns wrap around.
uint32_t TexColumn(float u, float uScale, int w) {
    const double x = std::floor(static_cast<double>(u) * uScale);
    if (!std::isfinite(x)) return 0;
    const int64_t fixed = static_cast<int64_t>(std::fmod(x, 4294967296.0));
    return (static_cast<uint32_t>(fixed) >> 16) & ((1u << w) - 1);
}
}  // namespace kvrtshade

OVVISU_API int32_t GetTexCol(kvtextyp* tex, int32_t level, float u, float v, vct3* colour) {
    if (!tex || !colour) return 0;
    const kvTexPixelBlock* b = kvTexBlock(tex);
    if (!b) {
        *colour = {tex->colour[0], tex->colour[1], tex->colour[2]};
        return 0;
    }
    if (b->tag != kvTexBlockTag) {
        *colour = {0, 0, 0};
        return 0;
    }
    level = std::clamp(level, 0, std::max(0, b->levels));
    const int w = std::max(0, b->log2Width - level), h = std::max(0, b->log2Height - level);
    uint32_t texel = 0;
    const uint32_t row = kvrtshade::TexRow(v, h);
    if (b->chain && level <= b->chain->levels && b->chain->level[level].pixels) {
        const kvTexChainLevel& l = b->chain->level[level];
        texel = l.pixels[(row << w) + kvrtshade::TexColumn(u, l.uScale, w)];
    } else {
        const kvTexLevel& l = b->level[level];
        if (!l.texels || !l.palette) {
            *colour = {0, 0, 0};
            return 0;
        }
        texel = l.palette[l.texels[(row << w) + kvrtshade::TexColumn(u, l.uScale, w)]];
    }
    *colour = {static_cast<float>((texel >> 16) & 0xFF) * kvrtshade::kTexByte,
               static_cast<float>((texel >> 8) & 0xFF) * kvrtshade::kTexByte,
               static_cast<float>(texel & 0xFF) * kvrtshade::kTexByte};
    return 1;
}

void kvRayTraceSkyTexel(kvtextyp* tex, float a, float b, vct3* colour, float* alpha) {
    *colour = {0, 0, 0};
    *alpha = 0;
    if (!tex) return;
    const kvTexPixelBlock* blk = kvTexBlock(tex);
    if (!blk || blk->tag != kvTexBlockTag) {
        *colour = {tex->colour[0], tex->colour[1], tex->colour[2]};
        return;
    }
    const int cw = 1 << blk->log2Width, ch = 1 << blk->log2Height;
    const int x = std::clamp(static_cast<int>(a * cw), 0, cw - 1);
    const int y = std::clamp(static_cast<int>(b * ch), 0, ch - 1);
    uint32_t t = 0;
    if (blk->chain && blk->chain->level[0].pixels) t = blk->chain->level[0].pixels[y * cw + x];
    else if (blk->level[0].texels && blk->level[0].palette) t = blk->level[0].palette[blk->level[0].texels[y * cw + x]];
    *colour = {((t >> 16) & 0xFF) * kvrtshade::kTexByte, ((t >> 8) & 0xFF) * kvrtshade::kTexByte,
               (t & 0xFF) * kvrtshade::kTexByte};
    *alpha = (t >> 24) * kvrtshade::kTexByte;
}
