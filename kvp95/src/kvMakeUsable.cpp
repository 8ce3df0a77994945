// Making a built object usable: boxes, stretching, transparency order, neighbours across
// edges, closing of gaps, merging triangles to quads, creases, shared face and vertex normals,
// and the compact single block that replaces the raw object.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "kvcore.h"

namespace {

struct NormItem {
    vct3 n;
    uint32_t merged;
    uint32_t groups;   // smoothing-group bits or 0
    uint32_t face;
    uint32_t group;
    uint32_t subKey;
};

struct Accu {
    vct3 sum;
    uint32_t point;
    uint32_t group;
    uint32_t count;
    int32_t twin;
};

// Working arrays, kept between calls: builders make many small objects in a row.
struct Workspace {
    std::vector<NormItem> items;
    std::vector<Accu> accus;
    std::vector<uint32_t> listStart, listFaces;   // per-point face lists (face order)
    std::vector<uint32_t> mergedBefore;            // exclusive prefix of merged faces
    std::vector<uint32_t> mergedInto;
    std::vector<uint32_t> faceSub;
    std::vector<uint32_t> faceGroup, pointGroup;
    std::vector<kvpnttyp> pnts;
    std::vector<kvareatyp> areas;
    std::vector<uint32_t> order;
};
Workspace g_ws;

constexpr uint32_t kNone = 0xFFFFFFFFu;

int EdgeCount(const kvareatyp& a) { return (a.flags & kAreaQuad) ? 4 : 3; }
uint16_t EdgeBit(int k) { return static_cast<uint16_t>(kAreaEdge0Visible << k); }
bool TwoSidedMakeUsable(const kvareatyp& a) { return (a.flags & kAreaTwoSided) != 0; }
float Len2(vct3 v) { return kv::Dot(v, v); }

uint32_t SubIndexOf(const kvobjtyp* obj, const kvsubobjtyp& s) {
    return static_cast<uint32_t>(s.areas - obj->areas);
}
uint32_t SubPointIndex(const kvobjtyp* obj, const kvsubobjtyp& s) {
    return static_cast<uint32_t>(s.pnts - obj->pnts);
}

// Step 3: move points on the far side of each stretch plane.
void Stretch(kvobjtyp* obj, uint32_t count, const float* recs) {
    for (uint32_t r = 0; r < count; ++r) {
        const float* s = recs + 9 * r;
        for (uint32_t i = 0; i < obj->pntCnt; ++i) {
            kvpnttyp& p = obj->pnts[i];
            p.flags &= ~(kPntMark80 | kPntMark100);
            if (s[0] * p.p.x + s[1] * p.p.y + s[2] * p.p.z >= s[3]) p.flags |= kPntMark100;
        }
        for (uint32_t f = 0; f < obj->areaCnt; ++f) {
            const kvareatyp& a = obj->areas[f];
            const int n = EdgeCount(a);
            int moved = 0;
            for (int k = 0; k < n; ++k) moved += (obj->pnts[a.p[k]].flags & kPntMark100) ? 1 : 0;
            const bool straddles = moved > 0 && moved < n;
            for (int k = 0; k < n; ++k) {
                kvpnttyp& p = obj->pnts[a.p[k]];
                if (p.flags & kPntMark80) continue;
                if (p.flags & kPntMark100) {
                    p.p = kv::Add(p.p, vct3{s[4], s[5], s[6]});
                    if (straddles) {
                        p.u += s[7];
                        p.v += s[8];
                        p.u0 += s[7];
                        p.v0 += s[8];
                    }
                }
                p.flags |= kPntMark80;
            }
        }
    }
}

// Step 5: sub-object boxes and the object box.
void ComputeBoxes(kvobjtyp* obj) {
    bool any = false;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        if (!so.pntCnt) continue;
        float b[6] = {1e30f, 1e30f, 1e30f, -1e30f, -1e30f, -1e30f};
        for (uint32_t i = 0; i < so.pntCnt; ++i) {
            const vct3 p = so.pnts[i].p;
            b[0] = std::min(b[0], p.x); b[1] = std::min(b[1], p.y); b[2] = std::min(b[2], p.z);
            b[3] = std::max(b[3], p.x); b[4] = std::max(b[4], p.y); b[5] = std::max(b[5], p.z);
        }
        std::memcpy(so.box, b, sizeof b);
        if (!any) {
            obj->bmin = {b[0], b[1], b[2]};
            obj->bmax = {b[3], b[4], b[5]};
            any = true;
        } else {
            obj->bmin = {std::min(obj->bmin.x, b[0]), std::min(obj->bmin.y, b[1]), std::min(obj->bmin.z, b[2])};
            obj->bmax = {std::max(obj->bmax.x, b[3]), std::max(obj->bmax.y, b[4]), std::max(obj->bmax.z, b[5])};
        }
    }
}

// Step 7: per-point face lists in face order; every edge starts unconnected.
void BuildPointFaceLists(kvobjtyp* obj, Workspace& ws) {
    const uint32_t np = obj->pntCnt, nf = obj->areaCnt;
    ws.listStart.assign(np + 1, 0);
    for (uint32_t f = 0; f < nf; ++f) {
        kvareatyp& a = obj->areas[f];
        for (int k = 0; k < 4; ++k) a.nb[k] = f;
        for (int k = 0; k < EdgeCount(a); ++k) ++ws.listStart[a.p[k] + 1];
    }
    for (uint32_t i = 0; i < np; ++i) ws.listStart[i + 1] += ws.listStart[i];
    ws.listFaces.resize(ws.listStart[np]);
    std::vector<uint32_t>& fill = ws.order;
    fill.assign(ws.listStart.begin(), ws.listStart.end() - 1);
    for (uint32_t f = 0; f < nf; ++f) {
        const kvareatyp& a = obj->areas[f];
        for (int k = 0; k < EdgeCount(a); ++k) ws.listFaces[fill[a.p[k]]++] = f;
    }
}

// Step 9: find the neighbour across every edge the builder did not mark visible.
void FindNeighbours(kvobjtyp* obj, Workspace& ws) {
    kvareatyp* A = obj->areas;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const int nF = EdgeCount(A[f]);
        for (int k = 0; k < nF; ++k) {
            if ((A[f].flags & EdgeBit(k)) || A[f].nb[k] != f) continue;
            const uint32_t a = A[f].p[k], b = A[f].p[(k + 1) % nF];
            float best = -1e10f;
            uint32_t winG = kNone;
            int winM = -1;
            for (uint32_t li = ws.listStart[a]; li < ws.listStart[a + 1]; ++li) {
                const uint32_t g = ws.listFaces[li];
                if (g == f) continue;
                const int nG = EdgeCount(A[g]);
                const bool twoSided = TwoSidedMakeUsable(A[f]) || TwoSidedMakeUsable(A[g]);
                for (int m = 0; m < nG; ++m) {
                    if (A[g].nb[m] != g) continue;
                    const uint32_t c = A[g].p[m], d = A[g].p[(m + 1) % nG];
                    const bool match = (c == b && d == a) || (twoSided && c == a && d == b);
                    if (!match) continue;
                    if ((A[f].flags & kAreaWork2000) && (A[g].flags & kAreaWork2000)) {
                        if (ws.items[g].groups & ws.items[f].groups) { winG = g; winM = m; }
                        continue;
                    }
                    float dot = kv::Dot(ws.items[f].n, ws.items[g].n);
                    if (twoSided) dot = std::fabs(dot);
                    if (dot > best) { best = dot; winG = g; winM = m; }
                }
            }
            if (winG != kNone) {
                A[f].nb[k] = winG;
                A[winG].nb[winM] = f;
            }
        }
    }
}

// Step 11: join open edges whose ends lie on each other within the tolerance.
void ConnectOpenEdges(kvobjtyp* obj, Workspace& ws, float tol) {
    struct OpenEdge { uint32_t face; int edge; vct3 s, e; uint32_t ps, pe; bool done; };
    std::vector<OpenEdge> edges;
    edges.reserve(64);
    kvareatyp* A = obj->areas;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const int n = EdgeCount(A[f]);
        for (int k = 0; k < n; ++k) {
            if (A[f].nb[k] != f) continue;
            const uint32_t ps = A[f].p[k], pe = A[f].p[(k + 1) % n];
            edges.push_back({f, k, obj->pnts[ps].p, obj->pnts[pe].p, ps, pe, false});
        }
    }
    kvDebugPrint("Found %d bounding edges for connection test.\n", static_cast<int>(edges.size()));
    int connected = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].done) continue;
        OpenEdge& ei = edges[i];
        for (size_t j = i + 1; j < edges.size(); ++j) {
            OpenEdge& ej = edges[j];
            if (ej.done) continue;
            if (kv::Dot(kv::Sub(ei.s, ej.s), kv::Sub(ei.e, ej.s)) > tol) continue;
            if (kv::Dot(kv::Sub(ei.s, ej.e), kv::Sub(ei.e, ej.e)) > tol) continue;
            A[ei.face].nb[ei.edge] = ej.face;
            A[ej.face].nb[ej.edge] = ei.face;
            ws.accus[ei.ps].twin = static_cast<int32_t>(ej.pe);
            ws.accus[ej.pe].twin = static_cast<int32_t>(ei.ps);
            ws.accus[ei.pe].twin = static_cast<int32_t>(ej.ps);
            ws.accus[ej.ps].twin = static_cast<int32_t>(ei.pe);
            A[ei.face].flags &= ~EdgeBit(ei.edge);
            A[ej.face].flags &= ~EdgeBit(ej.edge);
            ei.done = ej.done = true;
            ++connected;
        }
    }
    kvDebugPrint("Connected %d bounding edges.\n", connected);
}

// Index of G's edge joining points x and y in either direction, -1 if none.
int EdgeJoining(const kvareatyp& g, uint32_t x, uint32_t y) {
    const int n = EdgeCount(g);
    for (int m = 0; m < n; ++m) {
        const uint32_t c = g.p[m], d = g.p[(m + 1) % n];
        if ((c == x && d == y) || (c == y && d == x)) return m;
    }
    return -1;
}

void RotateTriangle(kvareatyp& a, int k) {
    const uint32_t p[3] = {a.p[0], a.p[1], a.p[2]};
    const uint32_t nb[3] = {a.nb[0], a.nb[1], a.nb[2]};
    uint16_t vis[3];
    for (int i = 0; i < 3; ++i) vis[i] = (a.flags & EdgeBit(i)) ? 1 : 0;
    a.flags &= ~static_cast<uint16_t>(EdgeBit(0) | EdgeBit(1) | EdgeBit(2) | EdgeBit(3));
    for (int i = 0; i < 3; ++i) {
        a.p[i] = p[(i + k) % 3];
        a.nb[i] = nb[(i + k) % 3];
        if (vis[(i + k) % 3]) a.flags |= EdgeBit(i);
    }
    a.p[3] = a.p[2];
    a.nb[3] = a.nb[2];
}

}  // namespace

// ---- helpers shared with the sort orders -------------------------------------------------

float AreaSizeMeasure(const kvpnttyp* pnts, const kvareatyp* a) {
    const vct3 p0 = pnts[a->p[0]].p, p1 = pnts[a->p[1]].p, p2 = pnts[a->p[2]].p;
    float m = Len2(kv::Cross(kv::Sub(p1, p0), kv::Sub(p2, p0)));
    if (a->flags & kAreaQuad) {
        const vct3 p3 = pnts[a->p[3]].p;
        m += Len2(kv::Cross(kv::Sub(p0, p3), kv::Sub(p2, p3)));
    }
    return m;
}

void CalcAreaNormal(const kvobjtyp* obj, const kvareatyp* a, vct3* n, float* d) {
    const kvpnttyp* P = obj->pnts;
    const vct3 p0 = P[a->p[0]].p, p1 = P[a->p[1]].p, p2 = P[a->p[2]].p;
    if (!(a->flags & kAreaQuad)) {
        MakeNorm(&p0, &p1, &p2, n, d);
        return;
    }
    const vct3 p3 = P[a->p[3]].p;
    vct3 n1, n2;
    float d1, d2, A1, A2;
    const int ok1 = MakeNormAndA(&p0, &p1, &p2, &n1, &d1, &A1);
    const int ok2 = MakeNormAndA(&p0, &p1, &p3, &n2, &d2, &A2);
    if (ok1 && ok2) {
        const float w1 = A1 / (A1 + A2), w2 = A2 / (A1 + A2);
        vct3 m = kv::Add(kv::Mul(n1, w1), kv::Mul(n2, w2));
        Normalize(&m);
        *n = m;
        *d = w1 * d1 + w2 * d2;
    } else if (ok1) {
        *n = n1;
        *d = d1;
    } else {
        MakeNorm(&p0, &p1, &p3, n, d);
    }
}

int kvCmpFacesBySize(const kvpnttyp* pnts, const kvareatyp* a, const kvareatyp* b) {
    const bool ta = (a->flags & kAreaWork1000) != 0, tb = (b->flags & kAreaWork1000) != 0;
    if (ta != tb) return ta ? 1 : -1;
    const float sa = AreaSizeMeasure(pnts, a), sb = AreaSizeMeasure(pnts, b);
    if (sa > sb) return -1;
    if (sb > sa) return 1;
    return 0;
}

int kvCmpSubObjsByVolume(const kvsubobjtyp* a, const kvsubobjtyp* b) {
    const bool ta = (a->flags & kSubTransparent) != 0, tb = (b->flags & kSubTransparent) != 0;
    if (ta != tb) return ta ? 1 : -1;
    auto vol = [](const kvsubobjtyp* s) {
        return (s->box[3] - s->box[0]) * (s->box[4] - s->box[1]) * (s->box[5] - s->box[2]);
    };
    const float va = vol(a), vb = vol(b);
    if (va > vb) return -1;
    if (vb > va) return 1;
    return 0;
}

int kvCmpNormalItems(const void* pa, const void* pb) {
    const Accu* a = static_cast<const Accu*>(pa);
    const Accu* b = static_cast<const Accu*>(pb);
    if (a->count != b->count) return a->count > b->count ? -1 : 1;
    if (a->sum.z != b->sum.z) return a->sum.z < b->sum.z ? -1 : 1;
    if (a->sum.y != b->sum.y) return a->sum.y < b->sum.y ? -1 : 1;
    if (a->sum.x != b->sum.x) return a->sum.x < b->sum.x ? -1 : 1;
    return 0;
}

void SortSubObjsAndAreas(kvobjtyp* obj) {
    Workspace& ws = g_ws;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        so.flags &= ~kSubTransparent;
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            kvareatyp& a = so.areas[f];
            const bool transparent = a.matIndex < obj->matCnt && obj->mats[a.matIndex].alpha != 0.0f;
            if (transparent) { a.flags |= kAreaWork1000; so.flags |= kSubTransparent; }
            else a.flags &= ~kAreaWork1000;
        }
    }
    if (obj->subObjCnt > 1) {
        const uint32_t n = obj->subObjCnt;
        std::vector<uint32_t>& ord = ws.order;
        ord.resize(n);
        for (uint32_t i = 0; i < n; ++i) ord[i] = i;
        std::stable_sort(ord.begin(), ord.end(), [obj](uint32_t a, uint32_t b) {
            return kvCmpSubObjsByVolume(&obj->subObjs[a], &obj->subObjs[b]) < 0;
        });
        std::vector<kvsubobjtyp> subs(obj->subObjs, obj->subObjs + n);
        std::vector<uint32_t> animNos;
        if (obj->animNos) animNos.assign(obj->animNos, obj->animNos + n);
        ws.pnts.assign(obj->pnts, obj->pnts + obj->pntCnt);
        ws.areas.assign(obj->areas, obj->areas + obj->areaCnt);
        uint32_t pNext = 0, fNext = 0;
        for (uint32_t i = 0; i < n; ++i) {
            kvsubobjtyp so = subs[ord[i]];
            const uint32_t p0 = SubPointIndex(obj, so), f0 = SubIndexOf(obj, so);
            std::memcpy(obj->pnts + pNext, ws.pnts.data() + p0, sizeof(kvpnttyp) * so.pntCnt);
            for (uint32_t f = 0; f < so.areaCnt; ++f) {
                kvareatyp a = ws.areas[f0 + f];
                for (uint32_t& p : a.p) p = p - p0 + pNext;
                obj->areas[fNext + f] = a;
            }
            so.pnts = obj->pnts + pNext;
            so.areas = obj->areas + fNext;
            obj->subObjs[i] = so;
            if (obj->animNos) obj->animNos[i] = animNos[ord[i]];
            pNext += so.pntCnt;
            fNext += so.areaCnt;
        }
    }
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        const kvpnttyp* P = obj->pnts;
        std::stable_sort(so.areas, so.areas + so.areaCnt, [P](const kvareatyp& a, const kvareatyp& b) {
            return kvCmpFacesBySize(P, &a, &b) < 0;
        });
    }
}

namespace {

// Merging of coplanar triangle pairs into quads (step 12).
uint32_t MergeTrianglesToQuads(kvobjtyp* obj, Workspace& ws) {
    kvareatyp* A = obj->areas;
    const uint32_t nf = obj->areaCnt;
    ws.mergedInto.assign(nf, kNone);
    uint32_t merged = 0;
    for (uint32_t f = 0; f < nf; ++f) {
        kvareatyp& F = A[f];
        if ((F.flags & kAreaQuad) || (F.flags & kAreaWork1000)) continue;
        float bestW = -1;
        int bestK = -1;
        for (int k = 0; k < 3; ++k) {
            const uint32_t g = F.nb[k];
            if (g == f || g <= f) continue;
            const kvareatyp& G = A[g];
            if ((G.flags & kAreaQuad) || (G.flags & kAreaWork1000)) continue;
            if (ws.items[g].groups != ws.items[f].groups) continue;
            const vct3 n = ws.items[f].n;
            const uint32_t ia = F.p[k], ib = F.p[(k + 1) % 3];
            const vct3 pk = obj->pnts[ia].p, pk1 = obj->pnts[ib].p, pkm = obj->pnts[F.p[(k + 2) % 3]].p;
            uint32_t iq = kNone;
            for (int m = 0; m < 3; ++m)
                if (G.p[m] != ia && G.p[m] != ib) iq = G.p[m];
            if (iq == kNone) continue;
            const vct3 q = obj->pnts[iq].p;
            if (kv::Dot(kv::Cross(n, kv::Sub(pk, pkm)), kv::Sub(q, pk)) <= 0) continue;
            if (kv::Dot(kv::Cross(n, kv::Sub(pkm, pk1)), kv::Sub(q, pk1)) <= 0) continue;
            float dot = kv::Dot(n, ws.items[g].n);
            if (TwoSidedMakeUsable(F) || TwoSidedMakeUsable(G)) dot = std::fabs(dot);
            if (!(dot > 0.99999f)) continue;
            const float w = Len2(kv::Sub(pk1, pk));
            if (w >= bestW) { bestW = w; bestK = k; }
        }
        if (bestK < 0) continue;
        RotateTriangle(F, bestK);
        const uint32_t g = F.nb[0];
        kvareatyp& G = A[g];
        const uint32_t p0 = F.p[0], p1 = F.p[1], p2 = F.p[2];
        uint32_t q = kNone;
        for (int m = 0; m < 3; ++m)
            if (G.p[m] != p0 && G.p[m] != p1) q = G.p[m];
        const int e0 = EdgeJoining(G, p0, q), e1 = EdgeJoining(G, q, p1);
        const uint32_t n0 = (e0 < 0 || G.nb[e0] == g) ? f : G.nb[e0];
        const uint32_t n1 = (e1 < 0 || G.nb[e1] == g) ? f : G.nb[e1];
        const bool v0 = e0 >= 0 && (G.flags & EdgeBit(e0));
        const bool v1 = e1 >= 0 && (G.flags & EdgeBit(e1));
        const bool v2 = (F.flags & EdgeBit(1)) != 0, v3 = (F.flags & EdgeBit(2)) != 0;
        const uint32_t f1 = F.nb[1], f2 = F.nb[2];
        F.p[0] = p0; F.p[1] = q; F.p[2] = p1; F.p[3] = p2;
        F.nb[0] = n0; F.nb[1] = n1; F.nb[2] = f1; F.nb[3] = f2;
        F.flags &= ~static_cast<uint16_t>(EdgeBit(0) | EdgeBit(1) | EdgeBit(2) | EdgeBit(3));
        if (v0) F.flags |= EdgeBit(0);
        if (v1) F.flags |= EdgeBit(1);
        if (v2) F.flags |= EdgeBit(2);
        if (v3) F.flags |= EdgeBit(3);
        F.flags |= kAreaQuad;
        for (uint32_t h : {n0, n1}) {
            if (h == f) continue;
            for (uint32_t& x : A[h].nb)
                if (x == g) x = f;
        }
        G.flags |= kAreaWork1000;
        ws.items[g].merged = 1;
        ws.mergedInto[g] = f;
        ++merged;
    }
    return merged;
}

bool Merged(const kvareatyp& a) { return (a.flags & kAreaWork1000) != 0; }

// Step 13: creases by angle or smoothing groups.
void MarkCreases(kvobjtyp* obj, const Workspace& ws, double c) {
    kvareatyp* A = obj->areas;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        kvareatyp& F = A[f];
        if (Merged(F)) continue;
        for (int k = 0; k < EdgeCount(F); ++k) {
            const uint32_t g = F.nb[k];
            if (g == f) continue;
            bool crease;
            if (F.flags & kAreaWork2000) crease = (ws.items[f].groups & ws.items[g].groups) == 0;
            else crease = kv::Dot(ws.items[f].n, ws.items[g].n) < c;
            if (crease) F.flags |= EdgeBit(k); else F.flags |= kAreaSmooth;
        }
    }
}

// Step 14: classes of points by the edges meeting at them.
void ClassifyPoints(kvobjtyp* obj, const Workspace& ws) {
    const kvareatyp* A = obj->areas;
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        kvpnttyp& P = obj->pnts[p];
        P.flags &= ~(kPntMultiMaterial | kPntSmoothAndCrease);
        bool smooth = false, crease = false;
        int mat = -1;
        for (uint32_t li = ws.listStart[p]; li < ws.listStart[p + 1]; ++li) {
            uint32_t f = ws.listFaces[li];
            if (Merged(A[f])) f = ws.mergedInto.empty() ? kNone : ws.mergedInto[f];
            if (f == kNone) continue;
            const kvareatyp& F = A[f];
            if (mat < 0) mat = F.matIndex;
            else if (mat != F.matIndex) P.flags |= kPntMultiMaterial;
            const int n = EdgeCount(F);
            for (int k = 0; k < n; ++k) {
                if (F.p[k] != p) continue;
                for (int e : {k, (k + n - 1) % n}) {
                    if (F.flags & EdgeBit(e)) crease = true;
                    else if (F.nb[e] != f) smooth = true;
                }
            }
        }
        if (smooth && crease) P.flags |= kPntSmoothAndCrease;
        else if (crease) P.flags |= kPntOnlyCrease;
        else P.flags &= ~kPntOnlyCrease;
    }
}

// Groups of sorted normals: each joins the current group while its key matches and it lies
// within 0.9999 of the group's first. Returns the group count.
template <class Item, class Key>
uint32_t GroupNormals(Item* items, uint32_t n, Key key, vct3 Item::*normal) {
    if (!n) return 0;
    uint32_t groups = 0;
    uint32_t first = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i == 0 || key(items[i]) != key(items[first]) ||
            !(kv::Dot(items[i].*normal, items[first].*normal) > 0.9999f)) {
            first = i;
            ++groups;
        }
        items[i].group = groups - 1;
    }
    return groups;
}

void AddToAccu(Accu& a, vct3 n) {
    if (kv::Dot(a.sum, n) < 0) a.sum = kv::Sub(n, a.sum);
    else a.sum = kv::Add(a.sum, n);
    ++a.count;
}

size_t Align8(size_t n) { return (n + 7) & ~size_t(7); }

struct Layout {
    size_t sub, vn, fn, pnt, area, mat, lamp, tex, total;
};

Layout PlanBlock(const kvobjtyp* obj, uint32_t vgroups, uint32_t fgroups, uint32_t points,
                 uint32_t faces, size_t texBytes) {
    Layout l{};
    size_t at = Align8(sizeof(kvobjtyp));
    l.sub = at; at = Align8(at + sizeof(kvsubobjtyp) * obj->subObjCnt);
    l.vn = at; at = Align8(at + sizeof(kvnormtyp) * vgroups);
    l.fn = at; at = Align8(at + sizeof(kvnormtyp) * fgroups);
    l.pnt = at; at = Align8(at + sizeof(kvpnttyp) * points);
    l.area = at; at = Align8(at + sizeof(kvareatyp) * faces);
    l.mat = at; at = Align8(at + sizeof(matTyp) * obj->matCnt);
    l.lamp = at; at = Align8(at + sizeof(kvlamptyp) * obj->lampCnt);
    l.tex = at; at += texBytes;
    l.total = at;
    return l;
}

size_t TexNamesBytes(const kvobjtyp* obj) {
    if (!obj->texCnt || !obj->texNames) return 0;
    const char* s = obj->texNames;
    size_t n = 0;
    while (s[n] || s[n + 1]) ++n;
    return n + 2;
}

// Steps 19 and 20: the compact block and the hand-over of the old object's belongings.
kvobjtyp* BuildBlock(kvobjtyp* obj, Workspace& ws, uint32_t fgroups, uint32_t vgroups,
                     uint32_t extra, const float* extraUV, uint32_t extraCount,
                     uint32_t remaining, uint32_t* sizeOut) {
    const size_t texBytes = TexNamesBytes(obj);
    const uint32_t points = obj->pntCnt + extra;
    const Layout l = PlanBlock(obj, vgroups, fgroups, points, remaining, texBytes);
    auto* base = static_cast<uint8_t*>(kvAllocZeroed("???", 99999, l.total, "", 0, "", 0));
    if (!base) return nullptr;
    *sizeOut = static_cast<uint32_t>(l.total);
    auto* no = reinterpret_cast<kvobjtyp*>(base);
    *no = *obj;
    no->subObjs = reinterpret_cast<kvsubobjtyp*>(base + l.sub);
    no->vnorms = vgroups ? reinterpret_cast<kvnormtyp*>(base + l.vn) : nullptr;
    no->fnorms = reinterpret_cast<kvnormtyp*>(base + l.fn);
    no->pnts = reinterpret_cast<kvpnttyp*>(base + l.pnt);
    no->areas = reinterpret_cast<kvareatyp*>(base + l.area);
    no->mats = reinterpret_cast<matTyp*>(base + l.mat);
    no->lamps = reinterpret_cast<kvlamptyp*>(base + l.lamp);
    no->texNames = texBytes ? reinterpret_cast<char*>(base + l.tex) : nullptr;
    no->vnormCnt = vgroups;
    no->fnormCnt = fgroups;
    no->pntCnt = points;
    no->areaCnt = remaining;
    if (obj->matCnt) std::memcpy(no->mats, obj->mats, sizeof(matTyp) * obj->matCnt);
    if (obj->lampCnt) std::memcpy(no->lamps, obj->lamps, sizeof(kvlamptyp) * obj->lampCnt);
    if (texBytes) std::memcpy(no->texNames, obj->texNames, texBytes);

    // Normal records: the first normal of each group.
    std::vector<uint32_t>& fgOfFace = ws.faceGroup;
    fgOfFace.assign(obj->areaCnt, 0);
    for (uint32_t i = 0; i < obj->areaCnt; ++i) {
        const NormItem& it = ws.items[i];
        fgOfFace[it.face] = it.group;
        if (i < remaining && (i == 0 || ws.items[i - 1].group != it.group)) no->fnorms[it.group].n = it.n;
    }
    std::vector<uint32_t>& vgOfPoint = ws.pointGroup;
    vgOfPoint.assign(obj->pntCnt, kNone);
    for (uint32_t i = 0; i < obj->pntCnt; ++i) {
        const Accu& a = ws.accus[i];
        if (a.count < 2) continue;
        vgOfPoint[a.point] = a.group;
        if (i == 0 || ws.accus[i - 1].group != a.group || ws.accus[i - 1].count < 2)
            no->vnorms[a.group].n = a.sum;
    }

    std::memcpy(no->pnts, obj->pnts, sizeof(kvpnttyp) * obj->pntCnt);
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        kvpnttyp& P = no->pnts[p];
        const bool none = vgOfPoint[p] == kNone || (P.flags & (kPntSmoothAndCrease | kPntOnlyCrease));
        P.vnorm = none ? nullptr : &no->vnorms[vgOfPoint[p]];
    }
    for (uint32_t e = 0; e < extra; ++e) {
        kvpnttyp& P = no->pnts[obj->pntCnt + e];
        P.u = extraUV[2 * e];
        if (2 * e + 1 < extraCount) P.v = extraUV[2 * e + 1];
    }

    const std::vector<uint32_t>& mb = ws.mergedBefore;
    auto newIndex = [&mb](uint32_t i) { return mb.empty() ? i : i - mb[i]; };
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        if (Merged(a)) continue;
        kvareatyp& na = no->areas[newIndex(f)];
        na = a;
        for (uint32_t& x : na.nb) x = newIndex(x);
        na.norm = &no->fnorms[fgOfFace[f]];
        na.d = kv::Dot(na.norm->n, no->pnts[na.p[0]].p);
        na.subObj = ws.faceSub[f];
        na.flags &= ~kAreaWork1000;
    }
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp so = obj->subObjs[s];
        const uint32_t f0 = SubIndexOf(obj, so), f1 = f0 + so.areaCnt;
        so.pnts = no->pnts + SubPointIndex(obj, so);
        so.areas = no->areas + newIndex(f0);
        so.areaCnt = newIndex(f1) - newIndex(f0);
        no->subObjs[s] = so;
    }
    return no;
}

void HandOver(kvobjtyp* old, kvobjtyp* no) {
    for (kviobjtyp* i = old->firstIObj; i; i = i->next) i->obj = no;
    kvReplaceInObjList(old, no);
    old->firstIObj = old->lastIObj = nullptr;
    old->iobjCnt = 0;
    old->subObjNames = nullptr;
    old->urls = nullptr;
    old->subObjExtra = nullptr;
    old->rtRecs = nullptr;
    old->lineObjs = nullptr;
    old->snapObj = nullptr;
    old->animNos = nullptr;
    old->subAnims = nullptr;
    old->anims = nullptr;
    old->animCnt = old->subAnimCnt = 0;
    old->lods = nullptr;
    for (uint32_t s = 0; s < old->subObjCnt; ++s) old->subObjs[s].lightMap = nullptr;
    kvDelObj(&old);
}

int MakeUsable(kvobjtyp** handle, uint32_t* sizeOut, int smoothGroups, float angle, int merge,
               int noSort, int perSubObj, uint32_t extraCount, const float* extraUV,
               uint32_t stretchCount, const float* stretch, int connect) {
    const float arg = 2.0f * (angle / 360.0f) * 3.1415925f;
    const double c = std::cos(static_cast<double>(arg));
    const uint32_t extra = (extraCount && extraUV) ? (extraCount + 1) / 2 : 0;
    kvobjtyp* obj = *handle;
    Workspace& ws = g_ws;
    const uint32_t nf = obj->areaCnt, np = obj->pntCnt;
    for (uint32_t f = 0; f < nf; ++f) {
        const kvareatyp& a = obj->areas[f];
        for (int k = 0; k < EdgeCount(a); ++k)
            if (a.p[k] >= np) return 0;  // a face naming a missing point would corrupt memory
    }
    ws.items.assign(nf, NormItem{});
    ws.accus.assign(np, Accu{});
    ws.mergedBefore.clear();
    ws.mergedInto.clear();

    if (stretchCount && stretch) Stretch(obj, stretchCount, stretch);
    if (!noSort) SortSubObjsAndAreas(obj);
    ComputeBoxes(obj);
    const float tol = Len2(kv::Sub(obj->bmax, obj->bmin)) * 9.9999994e-11f;

    const bool animated = obj->animCnt != 0;
    ws.faceSub.assign(nf, 0);
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& so = obj->subObjs[s];
        const uint32_t f0 = SubIndexOf(obj, so);
        const bool groups = smoothGroups && (so.flags & kSubSmoothGroups);
        for (uint32_t f = f0; f < f0 + so.areaCnt && f < nf; ++f) {
            ws.faceSub[f] = s;
            kvareatyp& a = obj->areas[f];
            if (groups) { ws.items[f].groups = a.nb[0]; a.flags |= kAreaWork2000; }
            else a.flags &= ~kAreaWork2000;
        }
    }
    BuildPointFaceLists(obj, ws);
    for (uint32_t f = 0; f < nf; ++f) {
        kvareatyp& a = obj->areas[f];
        a.flags &= ~kAreaWork1000;
        float d;
        CalcAreaNormal(obj, &a, &ws.items[f].n, &d);
        a.d = d;
        ws.items[f].face = f;
        ws.items[f].subKey = (animated || perSubObj) ? ws.faceSub[f] : 0;
    }
    FindNeighbours(obj, ws);
    for (uint32_t p = 0; p < np; ++p) { ws.accus[p].twin = -1; ws.accus[p].point = p; }
    if (connect) ConnectOpenEdges(obj, ws, tol);

    uint32_t remaining = nf;
    if (merge) {
        const uint32_t merged = MergeTrianglesToQuads(obj, ws);
        remaining = nf - merged;
        if (merged) {
            ws.mergedBefore.assign(nf + 1, 0);
            for (uint32_t f = 0; f < nf; ++f)
                ws.mergedBefore[f + 1] = ws.mergedBefore[f] + (Merged(obj->areas[f]) ? 1 : 0);
        }
    }
    MarkCreases(obj, ws, c);
    ClassifyPoints(obj, ws);
    for (uint32_t f = 0; f < nf; ++f) {
        kvareatyp& a = obj->areas[f];
        if (Merged(a)) continue;
        for (int k = 0; k < EdgeCount(a); ++k)
            if (a.nb[k] == f) a.flags |= EdgeBit(k);
    }

    // Step 16: shared face normals.
    std::sort(ws.items.begin(), ws.items.end(), [](const NormItem& a, const NormItem& b) {
        if (a.merged != b.merged) return a.merged < b.merged;
        if (a.n.z != b.n.z) return a.n.z < b.n.z;
        if (a.n.y != b.n.y) return a.n.y < b.n.y;
        return a.n.x < b.n.x;
    });
    const uint32_t fgroups = remaining < 2
        ? (remaining ? (ws.items[0].group = 0, 1u) : 0u)
        : GroupNormals(ws.items.data(), remaining, [](const NormItem& i) { return i.subKey; },
                       &NormItem::n);

    // Step 17: shared vertex normals.
    ws.order.resize(nf);
    for (uint32_t i = 0; i < nf; ++i) ws.order[ws.items[i].face] = i;
    const uint32_t noNormal = kPntSmoothAndCrease | kPntOnlyCrease;
    for (uint32_t f = 0; f < nf; ++f) {
        const kvareatyp& a = obj->areas[f];
        if (Merged(a)) continue;
        const vct3 n = ws.items[ws.order[f]].n;
        for (int k = 0; k < EdgeCount(a); ++k) {
            const uint32_t p = a.p[k];
            if (!(obj->pnts[p].flags & noNormal)) AddToAccu(ws.accus[p], n);
            const int32_t t = ws.accus[p].twin;
            if (t >= 0 && !(obj->pnts[t].flags & noNormal)) AddToAccu(ws.accus[t], n);
        }
    }
    for (Accu& a : ws.accus) {
        if (a.sum.x != 0 || a.sum.y != 0 || a.sum.z != 0) Normalize(&a.sum);
    }
    std::sort(ws.accus.begin(), ws.accus.end(),
              [](const Accu& a, const Accu& b) { return kvCmpNormalItems(&a, &b) < 0; });
    uint32_t shared = 0;
    while (shared < np && ws.accus[shared].count >= 2) ++shared;
    const uint32_t vgroups = GroupNormals(ws.accus.data(), shared, [](const Accu&) { return 0u; },
                                          &Accu::sum);

    kvobjtyp* no = BuildBlock(obj, ws, fgroups, vgroups, extra, extraUV, extraCount, remaining, sizeOut);
    if (!no) return 0;
    // Stretching may have moved points: no instance's cached positions are valid any more.
    no->pntCacheOwner = no->vnormCacheOwner = no->fnormCacheOwner = nullptr;
    HandOver(obj, no);
    *handle = no;
    return 1;
}

}  // namespace

OVVISU_API int kvMakeUsableObj(kvobjtyp** handle, uint32_t* size, int smoothGroups, float angle,
                               int merge, int noSort, int perSubObj, uint32_t extraUVCount,
                               const float* extraUV, uint32_t stretchCount,
                               const float* stretch, int connect) {
    if (size) *size = 0;
    if (!handle || !*handle || (*handle)->areaCnt == 0 || (*handle)->pntCnt < 3) return 0;
    try {
        uint32_t bytes = 0;
        const int ok = MakeUsable(handle, &bytes, smoothGroups, angle, merge, noSort, perSubObj,
                                  extraUVCount, extraUV, stretchCount, stretch, connect);
        if (ok && size) *size = bytes;
        return ok;
    } catch (...) {  // out of memory in the working arrays: the old object stays
        return 0;
    }
}
