// Queries and small services on objects and instances: comparison of an object with placed
// instances, texture-coordinate callback, outlines and faces as polygons, automatic animation
// numbers, ray-tracer and wire callbacks, refraction, and face counts.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"

namespace {
int DefaultWire(const int32_t*, int32_t) { return 1; }
kvWireCallback g_wireCallback = DefaultWire;

bool NearObjServices(float a, float b) { return std::fabs(a - b) <= 0.001f; }

bool SameMaterial(const kvpreparedmattyp& pm, const matTyp& om, int32_t texOff) {
    if (!NearObjServices(pm.ka, om.ka) || !NearObjServices(pm.kd, om.kd) || !NearObjServices(pm.ks, om.ks) || !NearObjServices(pm.Oe, om.Oe))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!NearObjServices(pm.diffuse[i], om.diffuse[i]) || !NearObjServices(pm.specular[i], om.specular[i])) return false;
    if (pm.Bits != om.Bits) return false;
    return !(pm.Bits & kMatTextured) || pm.texIndex + texOff == om.texIndex;
}

bool SameFace(const kvareatyp& a, const kvareatyp& b, uint32_t pOff, uint32_t fOff,
              uint32_t mOff, uint32_t tOff) {
    const bool quad = (a.flags & kAreaQuad) != 0;
    const int n = quad ? 4 : 3;
    for (int k = 0; k < n; ++k)
        if (a.p[k] + pOff != b.p[k] || a.nb[k] + fOff != b.nb[k]) return false;
    if (quad) {
        if ((a.flags & 0x0FFF) != (b.flags & 0x0FFF)) return false;
    } else if ((a.flags ^ b.flags) & ~0xF100u) {
        return false;
    }
    if (a.matIndex + mOff != b.matIndex) return false;
    return !(a.flags & kAreaTextured) || a.texIndex + static_cast<int32_t>(tOff) == b.texIndex;
}

// The six extreme object points of a sub-object (min x, max x, min y, max y, min z, max z)
// with the world positions of their partners.
struct Extremes {
    vct3 P[6], W[6];
    float key[6];
    void Reset() {
        for (int i = 0; i < 6; ++i) key[i] = (i & 1) ? -1e10f : 1e10f;
    }
    void Add(const vct3& p, const vct3& w) {
        const float v[3] = {p.x, p.y, p.z};
        for (int a = 0; a < 3; ++a) {
            if (v[a] < key[2 * a]) { key[2 * a] = v[a]; P[2 * a] = p; W[2 * a] = w; }
            if (v[a] > key[2 * a + 1]) { key[2 * a + 1] = v[a]; P[2 * a + 1] = p; W[2 * a + 1] = w; }
        }
    }
};

void Basis(const vct3 e[6], int g, int h, int l, kvmat44 m) {
    const vct3 c{(e[0].x + e[1].x) / 2, (e[2].y + e[3].y) / 2, (e[4].z + e[5].z) / 2};
    const int idx[3] = {g, h, l};
    for (int r = 0; r < 3; ++r) {
        const vct3 d = kv::Sub(e[idx[r]], c);
        m[r][0] = d.x; m[r][1] = d.y; m[r][2] = d.z; m[r][3] = 0;
    }
    m[3][0] = c.x; m[3][1] = c.y; m[3][2] = c.z; m[3][3] = 1;
}

void ObjectToWorld(const Extremes& x, kvmat44 out) {
    int g = 0, h = 1, l = 2;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                if (a == b || b == c || a == c) continue;
                if (std::fabs(kv::Dot(kv::Sub(x.P[c], x.P[b]), kv::Sub(x.P[b], x.P[a]))) > 0) {
                    g = a; h = b; l = c;
                }
            }
    kvmat44 bo, bw, inv;
    Basis(x.P, g, h, l, bo);
    Basis(x.W, g, h, l, bw);
    if (InvMat44(bo, inv)) MulMat44(inv, bw, out);
}

// Compares one instance's object with obj at the running offsets; false on a difference.
bool CompareInstance(const kvobjtyp* obj, const kviobjtyp* iobj, uint32_t& pOff, uint32_t& fOff,
                     uint32_t& mOff, uint32_t& tOff, uint32_t& sOff, kvmat44 out) {
    const kvobjtyp* io = iobj->obj;
    for (uint32_t k = 0; k < io->matCnt; ++k)
        if (!iobj->pmats || !SameMaterial(iobj->pmats[k], obj->mats[mOff + k], static_cast<int32_t>(tOff)))
            return false;
    if (sOff + io->subObjCnt > obj->subObjCnt || pOff + io->pntCnt > obj->pntCnt ||
        fOff + io->areaCnt > obj->areaCnt)
        return false;
    Extremes x;
    for (uint32_t s = 0; s < io->subObjCnt; ++s) {
        const kvsubobjtyp& is = io->subObjs[s];
        const kvsubobjtyp& os = obj->subObjs[sOff + s];
        if (is.pntCnt != os.pntCnt || is.areaCnt != os.areaCnt) return false;
        const uint32_t f0 = static_cast<uint32_t>(is.areas - io->areas);
        for (uint32_t f = 0; f < is.areaCnt; ++f)
            if (!SameFace(io->areas[f0 + f], obj->areas[fOff + f0 + f], pOff, fOff, mOff, tOff))
                return false;
        const uint32_t p0 = static_cast<uint32_t>(is.pnts - io->pnts);
        x.Reset();
        for (uint32_t i = 0; i < is.pntCnt; ++i) {
            const kvpnttyp& ip = io->pnts[p0 + i];
            const kvpnttyp& op = obj->pnts[pOff + p0 + i];
            if (ip.u != op.u || ip.v != op.v) return false;
            vct3 w;
            MCtoWC(&ip.p, &w, iobj->pos);
            x.Add(op.p, w);
        }
    }
    if (io->subObjCnt) ObjectToWorld(x, out);
    pOff += io->pntCnt;
    fOff += io->areaCnt;
    mOff += io->matCnt;
    tOff += io->texCnt;
    sOff += io->subObjCnt;
    return true;
}

// ---- outlines -----------------------------------------------------------------------------
constexpr uint16_t kEdgeUsed0 = 0x1000;
uint16_t UsedBit(int k) { return static_cast<uint16_t>(kEdgeUsed0 << k); }
int EdgesObjServices(const kvareatyp& a) { return (a.flags & kAreaQuad) ? 4 : 3; }
bool Valid(const kvareatyp& a) { return (a.flags & kAreaSmooth) != 0; }

// The next border edge after edge k of face f, walking around the edge's end point.
bool NextBorderEdge(kvobjtyp* obj, uint32_t f, int k, uint32_t* outFace, int* outEdge) {
    uint32_t g = f;
    for (;;) {
        const kvareatyp& G = obj->areas[g];
        const int n = EdgesObjServices(G);
        const int k2 = (k + 1) % n;
        if (G.nb[k2] == g) {
            if (G.flags & UsedBit(k2)) return false;
            *outFace = g;
            *outEdge = k2;
            return true;
        }
        const uint32_t h = G.nb[k2];
        if (h >= obj->areaCnt) return false;
        const uint32_t a = G.p[k2], b = G.p[(k2 + 1) % n];
        const kvareatyp& H = obj->areas[h];
        int m = -1;
        for (int e = 0; e < EdgesObjServices(H); ++e)
            if (H.p[e] == b && H.p[(e + 1) % EdgesObjServices(H)] == a) m = e;
        if (m < 0) return false;
        g = h;
        k = m;
        if (g == f || !Valid(H)) return false;
    }
}

// Traces one contour from border edge e of face f; returns its point count, 0 on failure.
uint32_t Trace(kvobjtyp* obj, uint32_t f, int e, vct3* write, const vct3* limit) {
    const uint32_t start = obj->areas[f].p[e];
    uint32_t count = 0, g = f;
    int k = e;
    for (;;) {
        uint32_t ng;
        int nk;
        if (!NextBorderEdge(obj, g, k, &ng, &nk)) return 0;
        kvareatyp& N = obj->areas[ng];
        N.flags |= UsedBit(nk);
        const uint32_t p = N.p[nk];
        if (write) {
            if (write + count > limit) return 0;
            write[count] = obj->pnts[p].p;
        }
        ++count;
        if (p == start) return count;
        g = ng;
        k = nk;
    }
}
}  // namespace

kvWireCallback kvGetWireCallback() { return g_wireCallback; }

int kvCollectObjConturs(kvobjtyp* obj, kvconturstyp* out, int* totalPoints, const vct3* pointLimit,
                        int* contourCount) {
    for (uint32_t f = 0; f < obj->areaCnt; ++f)
        obj->areas[f].flags &= ~static_cast<uint16_t>(0xF000);
    vct3* block = out && out->conturs ? out->conturs[0] : nullptr;
    uint32_t total = 0, contours = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        kvareatyp& a = obj->areas[f];
        vct3* write = block ? block + total : nullptr;
        uint32_t n = 0;
        if (Valid(a)) {
            for (int e = 0; e < EdgesObjServices(a) && !n; ++e) {
                if ((a.flags & UsedBit(e)) || a.nb[e] != f) continue;
                n = Trace(obj, f, e, write, pointLimit);
                if (!n) break;
            }
        } else {
            n = static_cast<uint32_t>(EdgesObjServices(a));
            if (write && write + n - 1 > pointLimit) n = 0;
            for (uint32_t k = 0; write && k < n; ++k) write[k] = obj->pnts[a.p[k]].p;
            a.flags |= 0xF000;
        }
        if (!n) continue;
        if (out) {
            out->conturs[contours] = write;
            out->counts[contours] = n;
        }
        total += n;
        ++contours;
    }
    *totalPoints = static_cast<int>(total);
    *contourCount = static_cast<int>(contours);
    if (out) out->count = contours;
    return 1;
}

OVVISU_API int kvCmpObjWithIObjL(kvobjtyp* obj, kvIObjList list, int* equal, kvmat44 out) {
    if (!obj || !list || !equal || !list[0]) return 0;
    *equal = 0;
    uint32_t texSum = 0, matSum = 0;
    for (kvIObjList i = list; *i; ++i) {
        if (!(*i)->obj) return 1;
        texSum += (*i)->obj->texCnt;
        matSum += (*i)->obj->matCnt;
    }
    if (texSum != obj->texCnt || matSum != obj->matCnt) return 1;
    uint32_t pOff = 0, fOff = 0, mOff = 0, tOff = 0, sOff = 0;
    kvmat44 m;
    kv::SetIdentity(m);
    for (kvIObjList i = list; *i; ++i)
        if (!CompareInstance(obj, *i, pOff, fOff, mOff, tOff, sOff, m)) return 1;
    if (out) kv::CopyMat(m, out);
    *equal = 1;
    return 1;
}

OVVISU_API int kvCalcXYZUVFromXYZUVOfObj(kvobjtyp* obj, uint32_t user, kvUVCallback cb) {
    if (!obj) return 0;
    for (uint32_t i = 0; i < obj->pntCnt; ++i) obj->pnts[i].flags &= ~kPntOnlyCrease;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        for (int k = 0; k < EdgesObjServices(a); ++k) {
            kvpnttyp& p = obj->pnts[a.p[k]];
            const float pos[3] = {p.p.x, p.p.y, p.p.z};
            const int done = (p.flags & kPntOnlyCrease) ? 1 : 0;
            if (cb && cb(user, f, a.tag, done, pos, &p.u, &p.v)) p.flags |= kPntOnlyCrease;
            p.u0 = p.u;
            p.v0 = p.v;
        }
    }
    return 1;
}

OVVISU_API int kvGetObjConturs(kvobjtyp* obj, kvconturstyp* out) {
    if (!obj || !out) return 0;
    *out = {0, nullptr, nullptr};
    int total = 0, count = 0;
    kvCollectObjConturs(obj, nullptr, &total, nullptr, &count);
    if (!total || !count) return 1;
    out->conturs = kvNew<vct3*>(static_cast<size_t>(count));
    vct3* block = kvNew<vct3>(static_cast<size_t>(total));
    out->counts = kvNew<uint32_t>(static_cast<size_t>(count));
    if (!out->conturs || !block || !out->counts) {
        std::free(out->conturs);
        std::free(block);
        std::free(out->counts);
        *out = {0, nullptr, nullptr};
        return 0;
    }
    out->conturs[0] = block;
    kvCollectObjConturs(obj, out, &total, block + total - 1, &count);
    if (!count) {  // every trace failed this time: the block has no owner in the result
        out->conturs[0] = block;
        kvFreeObjConturs(out);
    }
    return 1;
}

OVVISU_API int kvFreeObjConturs(kvconturstyp* c) {
    if (!c) return 1;
    if (c->conturs) std::free(c->conturs[0]);
    std::free(c->conturs);
    std::free(c->counts);
    c->conturs = nullptr;
    c->counts = nullptr;
    c->count = 0;
    return 1;
}

OVVISU_API int kvGetObjAreas(kvobjtyp* obj, uint32_t* count, kvpolholtyp** out) {
    if (!obj || !count || !out) return 0;
    *count = 0;
    *out = kvNew<kvpolholtyp>(obj->areaCnt ? obj->areaCnt : 1);
    if (!*out) return 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        kvpolholtyp& p = (*out)[f];
        p.conturs = kvNew<float*>(1);
        p.counts = kvNew<int32_t>(1);
        float* pts = kvNew<float>(9);
        if (!p.conturs || !p.counts || !pts) {
            std::free(pts);
            kvFreePolHols3D(static_cast<int32_t>(f + 1), out);
            return 0;
        }
        p.count = 1;
        p.conturs[0] = pts;
        p.counts[0] = 3;
        for (int k = 0; k < 3; ++k) {
            const vct3& q = obj->pnts[obj->areas[f].p[k]].p;
            pts[3 * k] = q.x;
            pts[3 * k + 1] = q.y;
            pts[3 * k + 2] = q.z;
        }
    }
    *count = obj->areaCnt;
    return 1;
}

OVVISU_API int kvGetAutoAnimNo(kviobjtyp* iobj, uint32_t n, int32_t* number) {
    if (!iobj || !number) return 0;
    *number = -1;
    const kvobjtyp* obj = iobj->obj;
    if (!obj) return 1;
    if (n >= obj->subObjCnt) return 0;
    if (obj->subObjExtra && obj->animFrameRate != 0 && obj->animCnt && obj->subAnimCnt &&
        obj->animNos && obj->subAnims)
        *number = obj->subObjExtra[n];
    return 1;
}

OVVISU_API int kvDefineAnalyticRaytraceFunction(kviobjtyp* iobj, kvRtPrepareFn prepare,
                                                void* intersect, uint32_t user) {
    if (!iobj || !iobj->obj) return 0;
    iobj->rtPrepare = prepare;
    iobj->rtIntersect = intersect;
    iobj->rtUser = user;
    return 1;
}

OVVISU_API int kvDefineDISP_CALLBACWIREFunc(kvWireCallback fn) {
    g_wireCallback = fn ? fn : DefaultWire;
    return 1;
}

OVVISU_API int RefractDir(const vct3* in, const vct3* n, float nIn, float nOut, vct3* out) {
    if (!in || !n || !out || nOut == 0) return 0;
    const float eta = nIn / nOut;
    const float c = -kv::Dot(*n, *in);
    const float k = 1 - (1 - c * c) * eta * eta;
    if (k < 0) return 0;
    *out = kv::Add(kv::Mul(*in, eta), kv::Mul(*n, eta * c - std::sqrt(k)));
    return 1;
}

OVVISU_API int GetObjCnts(kvobjtyp* obj, int* vertices, int* triangles, int* quads,
                          int* twoSidedTriangles, int* twoSidedQuads) {
    if (!obj) return 0;
    int t = 0, q = 0, t2 = 0, q2 = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const bool quad = (obj->areas[f].flags & kAreaQuad) != 0;
        const bool two = (obj->areas[f].flags & kAreaTwoSided) != 0;
        (quad ? q : t) += 1;
        if (two) (quad ? q2 : t2) += 1;
    }
    if (vertices) *vertices = static_cast<int>(obj->pntCnt);
    if (triangles) *triangles = t;
    if (quads) *quads = q;
    if (twoSidedTriangles) *twoSidedTriangles = t2;
    if (twoSidedQuads) *twoSidedQuads = q2;
    return 1;
}
