// Collision tests of instances. The hull pair test keeps up to 20 pairs: a pair found apart
// is re-tested next time with the plane between its remembered closest points, and the
// distance search restarts from the pair's last simplex.
#include <cmath>
#include <cstring>
#include <vector>

#include "kvcollide.h"

namespace kvcollide {
constexpr int kCacheSize = 20;
constexpr float kTouch = 0.01f;
constexpr int kMaxSteps = 6;

struct Simplex {
    int32_t a[4], b[4];  // vertex index of hull A and of hull B per point
    int count;
};

struct PairEntry {
    const kviobjtyp* instA;
    const kviobjtyp* instB;
    const kvsubobjtyp* hullA;
    const kvsubobjtyp* hullB;
    float age;
    bool used;
    bool separated;
    vct3 closestA, closestB;  // model coordinates of their own instance
    Simplex simplex;
};

PairEntry g_cache[kCacheSize];
int g_cacheCount = 0;
int32_t g_distanceRuns = 0;
std::vector<vct3> g_hullB;  // hull B's vertices in A's model coordinates

bool Excluded(const kvsubobjtyp& s) { return (s.flags & kSubNoCollision) != 0; }

void RealMatrix(const kvmat44 in, kvmat44 out) {
    if (kv::IsUnitMarker(in)) kv::SetIdentity(out);
    else kv::CopyMat(in, out);
}

vct3 Apply(const vct3& p, const kvmat44 m) {
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

void TransformBox(const float* in, float* out, const kvmat44 m) {
    kvbox3typ b{in[0], in[1], in[2], in[3], in[4], in[5]}, r{};
    MCtoWCBBox(&b, &r, m);
    out[0] = r.minx; out[1] = r.miny; out[2] = r.minz;
    out[3] = r.maxx; out[4] = r.maxy; out[5] = r.maxz;
}

bool EnsureInverse(kviobjtyp* i) {
    if (i->flags & kIObjInverseValid) return true;
    kvmat44 pos;
    RealMatrix(i->pos, pos);
    if (!kv::InvertFull(pos, i->inv)) return false;
    i->flags |= kIObjInverseValid;
    return true;
}

// ---- Johnson's distance sub-algorithm ------------------------------------------------------
// For the points y[0..n-1] of the simplex, the smallest subset whose affine hull holds the
// point nearest the origin, with barycentric weights. Returns the subset mask (0: none).
struct Reduction {
    unsigned mask;
    double weight[4];
    vct3 v;
};

bool SubsetOf(unsigned sub, unsigned set) { return (sub & ~set) == 0; }

Reduction Johnson(const vct3* y, int n) {
    // delta[mask][i]: the cofactor of point i in subset mask.
    double delta[16][4] = {};
    double dot[4][4];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) dot[i][j] = double{y[i].x} * y[j].x + double{y[i].y} * y[j].y + double{y[i].z} * y[j].z;
    const unsigned all = (1u << n) - 1;
    for (unsigned mask = 1; mask <= all; ++mask) {
        if ((mask & (mask - 1)) == 0) {
            for (int i = 0; i < n; ++i)
                if (mask == (1u << i)) delta[mask][i] = 1.0;
            continue;
        }
        for (int j = 0; j < n; ++j) {
            if (!(mask & (1u << j))) continue;
            const unsigned rest = mask & ~(1u << j);
            int k = 0;
            while (!(rest & (1u << k))) ++k;
            double sum = 0;
            for (int i = 0; i < n; ++i)
                if (rest & (1u << i)) sum += delta[rest][i] * (dot[k][i] - dot[j][i]);
            delta[mask][j] = sum;
        }
    }
    auto valueOf = [&](unsigned mask, Reduction& r) {
        double total = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i)) total += delta[mask][i];
        if (total <= 0) return false;
        r.mask = mask;
        double v[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i) {
            r.weight[i] = (mask & (1u << i)) ? delta[mask][i] / total : 0.0;
            v[0] += r.weight[i] * y[i].x;
            v[1] += r.weight[i] * y[i].y;
            v[2] += r.weight[i] * y[i].z;
        }
        r.v = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
        return true;
    };
    Reduction best{0, {}, {}};
    for (unsigned mask = 1; mask <= all; ++mask) {
        bool ok = true;
        for (int i = 0; i < n && ok; ++i) {
            if (mask & (1u << i)) ok = delta[mask][i] > 0;
            else if (SubsetOf(mask, all)) ok = delta[mask | (1u << i)][i] <= 0;
        }
        if (ok && valueOf(mask, best)) return best;
    }
    // Rounding left no subset that meets every condition: the positive subset nearest to the
    // origin serves.
    double bestLen = INFINITY;
    for (unsigned mask = 1; mask <= all; ++mask) {
        bool positive = true;
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i)) positive = positive && delta[mask][i] > 0;
        Reduction r{};
        if (!positive || !valueOf(mask, r)) continue;
        const double len = kv::Dot(r.v, r.v);
        if (len < bestLen) {
            bestLen = len;
            best = r;
        }
    }
    return best;
}

int Bits(unsigned m) { return __builtin_popcount(m); }

// GJK between hull A (model points) and hull B (g_hullB, in A's coordinates). Returns the
// distance (0 for overlap) and leaves the reduced simplex and the closest points.
struct DistanceCollide {
    float dist;
    bool ok;
    Simplex simplex;
    double weight[4];
};

DistanceCollide GJK(const kvsubobjtyp& ha, const Simplex& start) {
    ++g_distanceRuns;
    const kvpnttyp* A = ha.pnts;
    const int na = static_cast<int>(ha.pntCnt), nb = static_cast<int>(g_hullB.size());
    DistanceCollide d{};
    Simplex s = start;
    bool validStart = s.count > 0;
    for (int i = 0; i < s.count && validStart; ++i) validStart = s.a[i] < na && s.b[i] < nb;
    if (!validStart) s = {{0}, {0}, 1};
    double previous = INFINITY;
    for (int step = 0; step < kMaxSteps; ++step) {
        vct3 y[4];
        for (int i = 0; i < s.count; ++i) y[i] = kv::Sub(A[s.a[i]].p, g_hullB[s.b[i]]);
        const Reduction r = Johnson(y, s.count);
        if (!r.mask || Bits(r.mask) > 3) {
            // The origin lies inside the simplex (or nothing is left of it): overlap.
            d = {0.0f, Bits(r.mask) > 3, s, {}};
            return d;
        }
        Simplex reduced{{}, {}, 0};
        double w[4] = {};
        for (int i = 0; i < s.count; ++i) {
            if (!(r.mask & (1u << i))) continue;
            reduced.a[reduced.count] = s.a[i];
            reduced.b[reduced.count] = s.b[i];
            w[reduced.count++] = r.weight[i];
        }
        s = reduced;
        d.simplex = s;
        std::memcpy(d.weight, w, sizeof w);
        const vct3 v = r.v;
        const float vv = kv::Dot(v, v);
        d.dist = std::sqrt(vv);
        d.ok = true;
        if (d.dist < kTouch) return d;
        // Support point of A - B in the direction -v.
        int ia = 0, ib = 0;
        float bestA = -INFINITY, bestB = -INFINITY;
        for (int i = 0; i < na; ++i) {
            const float t = -kv::Dot(A[i].p, v);
            if (t > bestA) { bestA = t; ia = i; }
        }
        for (int i = 0; i < nb; ++i) {
            const float t = kv::Dot(g_hullB[i], v);
            if (t > bestB) { bestB = t; ib = i; }
        }
        const double value = vv + double{bestA} + bestB;  // |v|^2 - v.w
        bool known = false;
        for (int i = 0; i < s.count; ++i) known = known || (s.a[i] == ia && s.b[i] == ib);
        if (known || value == previous || value <= 1e-6 * vv) return d;
        previous = value;
        s.a[s.count] = ia;
        s.b[s.count] = ib;
        ++s.count;
    }
    return d;
}

int FindOrMake(const kviobjtyp* a, const kviobjtyp* b, const kvsubobjtyp* ha, const kvsubobjtyp* hb) {
    for (int i = 0; i < g_cacheCount; ++i) {
        const PairEntry& e = g_cache[i];
        if (e.instA == a && e.instB == b && e.hullA == ha && e.hullB == hb) return i;
    }
    int at = g_cacheCount;
    if (g_cacheCount < kCacheSize) {
        ++g_cacheCount;
    } else {
        at = 0;
        for (int i = 1; i < kCacheSize; ++i)
            if (g_cache[i].age > g_cache[at].age) at = i;
    }
    g_cache[at] = PairEntry{a, b, ha, hb, 0.0f, false, false, {}, {}, {{}, {}, 0}};
    return at;
}

// Runs the distance search for the entry; 1 when the hulls collide.
int Measure(PairEntry& e, const kvsubobjtyp& ha, const kvsubobjtyp& hb) {
    const DistanceCollide d = GJK(ha, e.simplex);
    if (!d.ok || d.dist < kTouch) {
        e.separated = false;
        e.simplex.count = 0;
        return 1;
    }
    vct3 ca{0, 0, 0}, cbInA{0, 0, 0}, cbModel{0, 0, 0};
    for (int i = 0; i < d.simplex.count; ++i) {
        const float w = static_cast<float>(d.weight[i]);
        ca = kv::Add(ca, kv::Mul(ha.pnts[d.simplex.a[i]].p, w));
        cbInA = kv::Add(cbInA, kv::Mul(g_hullB[d.simplex.b[i]], w));
        cbModel = kv::Add(cbModel, kv::Mul(hb.pnts[d.simplex.b[i]].p, w));
    }
    e.simplex = d.simplex;
    e.closestA = ca;
    e.closestB = cbModel;
    vct3 n = kv::Sub(cbInA, ca);
    if (!Normalize(&n)) {
        e.separated = false;
        return 1;
    }
    for (const vct3& p : g_hullB)
        if (kv::Dot(kv::Sub(p, ca), n) < 1e-5f) {
            e.separated = false;
            return 1;
        }
    e.separated = true;
    return 0;
}

// M maps B's model coordinates into A's.
int HullPair(const kviobjtyp* b, const kviobjtyp* a, const kvsubobjtyp& hb, const kvsubobjtyp& ha,
             const kvmat44 m) {
    PairEntry& e = g_cache[FindOrMake(a, b, &ha, &hb)];
    e.used = true;
    g_hullB.resize(hb.pntCnt);
    for (uint32_t i = 0; i < hb.pntCnt; ++i) g_hullB[i] = Apply(hb.pnts[i].p, m);
    if (!e.separated) return Measure(e, ha, hb);
    // Apart last time: still apart while all of B stays beyond the plane through A's closest
    // point facing B's, by more than the touch distance (a vertex that crept closer than that
    // could touch without crossing the plane).
    const vct3 ca = e.closestA, cb = Apply(e.closestB, m);
    vct3 n = kv::Sub(cb, ca);
    if (!Normalize(&n)) return Measure(e, ha, hb);
    for (const vct3& p : g_hullB)
        if (kv::Dot(kv::Sub(p, ca), n) <= kTouch) return Measure(e, ha, hb);
    return 0;
}

void AgeUnused() {
    for (int i = 0; i < g_cacheCount; ++i) {
        PairEntry& e = g_cache[i];
        if (e.used) {
            e.used = false;
        } else if (e.age == 0) {
            e.age = 1;
        } else if (e.age < 1e10f) {
            e.age *= 1.5f;
        }
    }
}

bool HasHulls(const kviobjtyp* i) { return i && i->obj && i->obj->subObjCnt > 0 && i->obj->subObjs; }

int CollidePair(kviobjtyp* a, kviobjtyp* b) {
    if (!EnsureInverse(a)) return 0;
    kvmat44 posB, m, mInv;
    RealMatrix(b->pos, posB);
    MulMat44(posB, a->inv, m);
    if (!kv::InvertFull(m, mInv)) return 0;
    const kvobjtyp* oa = a->obj;
    const kvobjtyp* ob = b->obj;
    for (uint32_t i = 0; i < oa->subObjCnt; ++i) {
        const kvsubobjtyp& ha = oa->subObjs[i];
        if (Excluded(ha) || !ha.pntCnt) continue;
        float boxInB[6];
        TransformBox(ha.box, boxInB, mInv);
        for (uint32_t j = 0; j < ob->subObjCnt; ++j) {
            const kvsubobjtyp& hb = ob->subObjs[j];
            if (Excluded(hb) || !hb.pntCnt || !kvBoxesOverlap(boxInB, hb.box)) continue;
            if (HullPair(b, a, hb, ha, m)) return 1;
        }
    }
    return 0;
}

// A sub-object's box in world coordinates, with its own animation matrix where it has one.
void HullWorldBox(const kviobjtyp* i, uint32_t s, float* out) {
    kvmat44 m;
    if (i->animStates && i->obj->animCnt) RealMatrix(i->animStates[s].m, m);
    else RealMatrix(i->pos, m);
    TransformBox(i->obj->subObjs[s].box, out, m);
}
}  // namespace kvcollide

int kvBoxesOverlap(const float* a, const float* b) {
    for (int k = 0; k < 3; ++k)
        if (a[k] > b[k + 3] || b[k] > a[k + 3]) return 0;
    return 1;
}

int kvIObjBoxesOverlap(const kviobjtyp* a, const kviobjtyp* b) { return kvBoxesOverlap(a->wbox, b->wbox); }

int kvBoxesWithin(const float* a, const float* b, int want, float tolerance) {
    bool within = true;
    for (int k = 0; k < 3; ++k)
        within = within && a[k] <= b[k + 3] + tolerance && b[k] <= a[k + 3] + tolerance;
    return within ? want : !want;
}

int kvBoxPointWithin(const float* box, const vct3* p, int want, float tolerance) {
    const float pt[6] = {p->x, p->y, p->z, p->x, p->y, p->z};
    return kvBoxesWithin(box, pt, want, tolerance);
}

int kvCollideWithList(kviobjtyp* inst, kviobjtyp** list, kviobjtyp*** hitOut) {
    using namespace kvcollide;
    if (hitOut) *hitOut = list;
    if (!HasHulls(inst) || !list) return 0;
    int result = 0;
    for (kviobjtyp** p = list; *p; ++p) {
        if (hitOut) *hitOut = p;
        kviobjtyp* b = *p;
        if (b == inst || !HasHulls(b) || (b->flags & kIObjCollisionExcluded)) continue;
        if (!kvIObjBoxesOverlap(inst, b)) continue;
        if (CollidePair(inst, b)) {
            result = 1;
            break;
        }
    }
    AgeUnused();
    return result;
}

int kvIObjPairWithin(kviobjtyp* a, kviobjtyp* b, float tolerance, int nearTo) {
    using namespace kvcollide;
    if (!a || !b || !kvBoxesWithin(a->wbox, b->wbox, nearTo, tolerance)) return 0;
    if (!HasHulls(a) || !HasHulls(b)) return 1;
    for (uint32_t i = 0; i < a->obj->subObjCnt; ++i) {
        float boxA[6];
        HullWorldBox(a, i, boxA);
        for (uint32_t j = 0; j < b->obj->subObjCnt; ++j) {
            float boxB[6];
            HullWorldBox(b, j, boxB);
            if (kvBoxesWithin(boxA, boxB, nearTo, tolerance)) return 1;
        }
    }
    return 0;
}

int kvIObjPointWithin(kviobjtyp* a, const vct3* p, float tolerance, int nearTo) {
    using namespace kvcollide;
    if (!a || !p || !kvBoxPointWithin(a->wbox, p, nearTo, tolerance)) return 0;
    if (!HasHulls(a)) return 1;
    for (uint32_t i = 0; i < a->obj->subObjCnt; ++i) {
        float box[6];
        HullWorldBox(a, i, box);
        if (kvBoxPointWithin(box, p, nearTo, tolerance)) return 1;
    }
    return 0;
}

void kvCollisionClearCache() { kvcollide::g_cacheCount = 0; }
int kvCollisionCacheCount() { return kvcollide::g_cacheCount; }
int32_t kvCollisionDistanceRuns() { return kvcollide::g_distanceRuns; }
