// What a ray hits: the closest surface along it, and whether a light is blocked between a point
// and the light, where transparent surfaces tint the light instead. Both walk the flat
// hierarchy with a small stack, nearer child first; triangles are tested with their edges
// precomputed, boxes with the ray's inverse direction.
#include <algorithm>
#include <cmath>

#include "kvlinedraw.h"
#include "kvrtscene.h"

namespace kvrtquery {
constexpr int kStack = 64;

// Entry distance of the ray into a node's box, or a value above limit for a miss.
inline float BoxEntry(const kvrt::Node& n, const kvrt::Ray& r, float limit) {
    float t0 = (n.lo[0] - r.o.x) * r.inv.x, t1 = (n.hi[0] - r.o.x) * r.inv.x;
    float tn = std::min(t0, t1), tf = std::max(t0, t1);
    t0 = (n.lo[1] - r.o.y) * r.inv.y;
    t1 = (n.hi[1] - r.o.y) * r.inv.y;
    tn = std::max(tn, std::min(t0, t1));
    tf = std::min(tf, std::max(t0, t1));
    t0 = (n.lo[2] - r.o.z) * r.inv.z;
    t1 = (n.hi[2] - r.o.z) * r.inv.z;
    tn = std::max(tn, std::min(t0, t1));
    tf = std::min(tf, std::max(t0, t1));
    tn = std::max(tn, 0.0f);
    if (tn > tf || tn >= limit) return 1e30f;
    return tn;
}

// Moeller-Trumbore: t, a (weight of corner 1), b (weight of corner 2) and the facing.
inline bool TriTest(const kvrt::Tri& tr, const kvrt::Ray& r, float limit, bool twoSided, float* t,
                    float* a, float* b, bool* back) {
    const vct3 p = kv::Cross(r.d, tr.e2);
    const float det = kv::Dot(tr.e1, p);
    if (twoSided ? std::fabs(det) < tr.detEps : det < tr.detEps) return false;
    const float inv = 1.0f / det;
    const vct3 s = kv::Sub(r.o, tr.p0);
    const float u = kv::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const vct3 q = kv::Cross(s, tr.e1);
    const float v = kv::Dot(r.d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float tt = kv::Dot(tr.e2, q) * inv;
    if (tt < 0.0f || tt > limit) return false;
    *t = tt;
    *a = u;
    *b = v;
    *back = det < 0;
    return true;
}

// A cut-out texel that is black lets the ray through.
bool CutAway(const kvrt::Scene& s, uint32_t tri, float a, float b, vct3 dir) {
    float c[3];
    kvrt::SurfaceColour(s, tri, a, b, dir, c);
    return c[0] == 0 && c[1] == 0 && c[2] == 0;
}

bool CallAnalytic(const kvrt::Scene& s, uint32_t tri, const kvrt::Ray& r, int mode, float limit,
                  int thread, rtanalytictyp* rec) {
    const kvrt::Inst& in = s.insts[s.tris[tri].inst];
    *rec = {};
    rec->user = static_cast<int32_t>(in.iobj->rtUser);
    rec->thread = thread;
    rec->orig = r.o;
    rec->dir = r.d;
    rec->iobj = in.iobj;
    rec->mode = mode;
    rec->t = limit;
    if (!in.fn(rec)) return false;
    return rec->t >= 0 && rec->t <= limit;
}

// The hit an instance's own ray function reported.
void TakeAnalytic(kvrt::Hit* hit, uint32_t tri, const rtanalytictyp& rec, vct3 dir) {
    hit->t = rec.t;
    hit->tri = tri;
    hit->n = rec.n;
    hit->u = rec.u;
    hit->v = rec.v;
    hit->matidx = rec.matidx;
    hit->back = kv::Dot(rec.n, dir) > 0;
}

bool ClosestLeaf(const kvrt::Scene& s, const kvrt::Node& n, const kvrt::Ray& r, kvrt::Hit* hit,
                 int thread) {
    bool found = false;
    for (uint32_t i = n.first, e = n.first + n.count; i < e; ++i) {
        const kvrt::Tri& tr = s.tris[i];
        if (tr.flags & kvrt::kTriAnalytic) {
            rtanalytictyp rec;
            if (!CallAnalytic(s, i, r, 0, hit->t, thread, &rec)) continue;
            TakeAnalytic(hit, i, rec, r.d);
            found = true;
            continue;
        }
        const bool glass = s.opt.refraction && (tr.flags & kvrt::kTriTransparent);
        float t, a, b;
        bool back;
        if (!TriTest(tr, r, hit->t, glass || (tr.flags & kvrt::kTriTwoSided), &t, &a, &b, &back))
            continue;
        if ((tr.flags & kvrt::kTriCutOut) && CutAway(s, i, a, b, r.d)) continue;
        hit->t = t;
        hit->a = a;
        hit->b = b;
        hit->tri = i;
        hit->back = glass ? back : 0;
        found = true;
    }
    return found;
}

struct ShadowQuery {
    ShadowQuery(const kvrt::Scene* scene, const kviobjtyp* o, float l, float* f)
        : s(scene), owner(o), limit(l), filter(f) {}
    const kvrt::Scene* s;
    const kviobjtyp* owner;
    float limit;
    float* filter;
    bool filtered = false;
    uint32_t blocker = kvrt::kNoItem;
    // Transparent faces that tinted the light: a ray along a quad's diagonal meets both of
    // its triangles but passes the face once.
    uint32_t tinted[16][2];
    int tintedCount = 0;

    bool Tinted(uint32_t inst, uint32_t face) {
        for (int i = 0; i < tintedCount; ++i)
            if (tinted[i][0] == inst && tinted[i][1] == face) return true;
        if (tintedCount < 16) {
            tinted[tintedCount][0] = inst;
            tinted[tintedCount++][1] = face;
        }
        return false;
    }
};

// The tint of a transparent surface: each channel times the square root of colour times
// (1 - alpha), so that two equal panes give colour times (1 - alpha).
void Tint(float* filter, const float c[3], float alpha) {
    for (int k = 0; k < 3; ++k) filter[k] *= std::sqrt(std::max(0.0f, c[k] * (1.0f - alpha)));
}

// 1 when the triangle blocks the light.
bool ShadowTri(ShadowQuery& q, uint32_t i, const kvrt::Ray& r, int thread) {
    const kvrt::Scene& s = *q.s;
    const kvrt::Tri& tr = s.tris[i];
    const kvrt::Inst& in = s.insts[tr.inst];
    if (in.iobj->flags & kIObjNoShadow) return false;
    if ((tr.flags & kvrt::kTriNoSelfShadow) && in.iobj == q.owner) return false;
    if (tr.flags & kvrt::kTriAnalytic) {
        rtanalytictyp rec;
        if (!CallAnalytic(s, i, r, 1, q.limit, thread, &rec)) return false;
        const kvobjtyp* obj = in.iobj->obj;
        if (!in.iobj->pmats || rec.matidx < 0 || static_cast<uint32_t>(rec.matidx) >= obj->matCnt)
            return true;
        const kvpreparedmattyp& m = in.iobj->pmats[rec.matidx];
        const float alpha = m.alpha > 0.9f ? 0.0f : m.alpha;
        if (alpha == 0) return true;
        float c[3] = {m.diffuse[0], m.diffuse[1], m.diffuse[2]};
        if ((m.Bits & kMatTextured) && in.iobj->texs && m.texIndex >= 0 &&
            static_cast<uint32_t>(m.texIndex) < obj->texCnt && in.iobj->texs[m.texIndex]) {
            vct3 col;
            GetTexCol(in.iobj->texs[m.texIndex], 0, rec.u, rec.v, &col);
            c[0] = col.x;
            c[1] = col.y;
            c[2] = col.z;
        }
        Tint(q.filter, c, alpha);
        q.filtered = true;
        return false;
    }
    const bool glass = (tr.flags & kvrt::kTriTransparent) != 0;
    float t, a, b;
    bool back;
    if (!TriTest(tr, r, q.limit, glass || (tr.flags & kvrt::kTriTwoSided), &t, &a, &b, &back))
        return false;
    if ((tr.flags & kvrt::kTriCutOut) && CutAway(s, i, a, b, r.d)) return false;
    if (!glass) return true;
    if (q.Tinted(tr.inst, s.info[i].face)) return false;
    const kvpreparedmattyp* m = kvrt::MaterialOf(s, i);
    float c[3];
    kvrt::SurfaceColour(s, i, a, b, r.d, c);
    Tint(q.filter, c, m ? m->alpha : 0.0f);
    q.filtered = true;
    return false;
}

bool ShadowWalk(ShadowQuery& q, const kvrt::Ray& r, int thread) {
    const kvrt::Scene& s = *q.s;
    const kvrt::Node* nodes = s.nodes.data();
    if (BoxEntry(nodes[0], r, q.limit) > q.limit) return false;
    uint32_t stack[kStack];
    int sp = 0;
    uint32_t cur = 0;
    for (;;) {
        const kvrt::Node& n = nodes[cur];
        if (n.count) {
            for (uint32_t i = n.first, e = n.first + n.count; i < e; ++i) {
                if (ShadowTri(q, i, r, thread)) {
                    q.blocker = i;
                    return true;
                }
            }
        } else {
            const float tl = BoxEntry(nodes[n.first], r, q.limit);
            const float tr = BoxEntry(nodes[n.first + 1], r, q.limit);
            const bool hl = tl <= q.limit, hr = tr <= q.limit;
            if (hl && hr) {
                stack[sp++] = n.first + 1;
                cur = n.first;
                continue;
            }
            if (hl || hr) {
                cur = hl ? n.first : n.first + 1;
                continue;
            }
        }
        if (sp == 0) return false;
        cur = stack[--sp];
    }
}

int LightSlot(const kvrt::Scene& s, const lstyp* ls) {
    for (size_t i = 0; i < s.lights.size(); ++i)
        if (s.lights[i] == ls) return static_cast<int>(i);
    return -1;
}
}  // namespace kvrtquery

namespace kvrt {
bool Closest(const Scene& s, const Ray& r, Hit* hit, int thread) {
    // Geometry beyond the first additional clipping plane the ray crosses is not seen.
    float planeT = 0;
    if (kvRayToClipPlanes(&r.o, &r.d, &planeT, nullptr) && planeT > 0)
        hit->t = std::min(hit->t, planeT);
    const Node* nodes = s.nodes.data();
    if (s.nodes.empty() || kvrtquery::BoxEntry(nodes[0], r, hit->t) > hit->t) return false;
    uint32_t stack[kvrtquery::kStack];
    float entry[kvrtquery::kStack];
    int sp = 0;
    uint32_t cur = 0;
    bool found = false;
    for (;;) {
        const Node& n = nodes[cur];
        if (n.count) {
            if (kvrtquery::ClosestLeaf(s, n, r, hit, thread)) found = true;
        } else {
            float tl = kvrtquery::BoxEntry(nodes[n.first], r, hit->t);
            float tr = kvrtquery::BoxEntry(nodes[n.first + 1], r, hit->t);
            uint32_t nearChild = n.first, farChild = n.first + 1;
            if (tr < tl) {
                std::swap(tl, tr);
                std::swap(nearChild, farChild);
            }
            if (tl <= hit->t) {
                if (tr <= hit->t) {
                    stack[sp] = farChild;
                    entry[sp++] = tr;
                }
                cur = nearChild;
                continue;
            }
        }
        // Pop, skipping boxes that lie behind the nearest hit found since they were pushed.
        for (;;) {
            if (sp == 0) return found;
            --sp;
            if (entry[sp] <= hit->t) break;
        }
        cur = stack[sp];
    }
}

bool HitOne(const Scene& s, const Ray& r, uint32_t tri, Hit* hit, int thread) {
    if (tri == kNoItem || tri >= s.tris.size()) return false;
    const Tri& tr = s.tris[tri];
    if (tr.flags & kTriAnalytic) {
        rtanalytictyp rec;
        if (!kvrtquery::CallAnalytic(s, tri, r, 0, kNoLimit, thread, &rec)) return false;
        const float m = kv::Dot(rec.n, r.d);
        const bool twoSided = s.insts[tr.inst].iobj->pmats && s.insts[tr.inst].iobj->obj->matCnt >
                                  static_cast<uint32_t>(std::max(0, rec.matidx)) &&
                              (s.insts[tr.inst].iobj->pmats[std::max(0, rec.matidx)].Bits & kMatTwoSided);
        if (twoSided ? std::fabs(m) < 1e-7f : m > -1e-7f) return false;
        kvrtquery::TakeAnalytic(hit, tri, rec, r.d);
        return true;
    }
    float t, a, b;
    bool back;
    if (!kvrtquery::TriTest(tr, r, hit->t, (tr.flags & kTriTwoSided) != 0, &t, &a, &b, &back))
        return false;
    if ((tr.flags & kTriCutOut) && kvrtquery::CutAway(s, tri, a, b, r.d)) return false;
    hit->t = t;
    hit->a = a;
    hit->b = b;
    hit->tri = tri;
    hit->back = 0;
    return true;
}

int Shadow(const Scene& s, Thread* th, vct3 p, vct3 dir, float dist, const kviobjtyp* owner,
           float filter[3]) {
    filter[0] = filter[1] = filter[2] = 1.0f;
    if (s.nodes.empty()) return 1;
    Ray r;
    MakeRay(&r, kv::Add(p, kv::Mul(dir, kSecondaryOffset)), dir);
    kvrtquery::ShadowQuery q{&s, owner, dist, filter};
    // The face that blocked this light at this depth last time is tried alone first.
    const int slot = kvrtquery::LightSlot(s, th->light);
    uint32_t* cached = nullptr;
    if (slot >= 0 && th->depth <= kMaxDepth)
        cached = &th->occluder[th->depth * s.lights.size() + slot];
    if (cached && *cached != kNoItem) {
        kvrtquery::ShadowQuery one{&s, owner, dist, filter};
        if (kvrtquery::ShadowTri(one, *cached, r, th->index)) return 0;
        filter[0] = filter[1] = filter[2] = 1.0f;
    }
    if (!kvrtquery::ShadowWalk(q, r, th->index)) {
        if (cached) *cached = kNoItem;
        return q.filtered ? 2 : 1;
    }
    if (cached && s.info[q.blocker].area > 0.0001f) *cached = q.blocker;
    return 0;
}
}  // namespace kvrt
