// The room builder: faces of one room are tessellated, given their side faces (reveals) and
// opening records, collected between kvBeginRoom and kvEndRoom and packed into one object with
// one room instance.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvlightmap.h"
#include "kvroom.h"
#include "kvroombuild.h"
#include "kvtessel.h"

namespace kvroombuild {

struct BPnt {
    float v[5];         // x, y, z, u, v
    float partner[5];   // the matching point of the opposite face, else zero
};

struct BFace {
    uint32_t p[4];
    uint32_t user;
    uint16_t flags;
    uint16_t mat;
    int16_t tex;
};

struct BSub {
    float normal[3];
    float dist;
    uint32_t pntCnt, faceCnt, firstFace, firstPnt;
    bool plane, side;
    int32_t openingValue;
    uint32_t tag;
    uint32_t surfaceClass;
    // A wall face with a nonzero facet length gets a light map over its plane (axes U and V).
    float facetLength;
    vct3 axisU, axisV;
};

struct Builder {
    bool open = false;
    int32_t roomNumber = 0;
    uint32_t owner = 0;
    uint32_t matCnt = 0, texCnt = 0;
    const matTyp* mats = nullptr;
    kvtextyp** texs = nullptr;
    std::vector<BPnt> pnts;
    std::vector<BFace> faces;
    std::vector<BSub> subs;
    std::vector<kvportaltyp> openings;
};

Builder& B() {
    static Builder b;
    return b;
}

void FreeArrays() {
    Builder& b = B();
    std::vector<BPnt>().swap(b.pnts);
    std::vector<BFace>().swap(b.faces);
    std::vector<BSub>().swap(b.subs);
    std::vector<kvportaltyp>().swap(b.openings);
}

uint16_t FlagsOfMaterial(uint32_t bits) {
    uint16_t f = 0;
    if (bits & kMatTextured) f |= kAreaTextured;
    if (bits & kMatFaceFlag10) f |= kAreaMatBit02;
    if (bits & kMatFaceFlag400) f |= kAreaMatBit20;
    if (bits & kMatTwoSided) f |= kAreaTwoSided;
    return f;
}

struct V3 {
    float x, y, z;
};
V3 Sub3(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Add3(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Mul3(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot3(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross3(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
bool Unit3(V3* a) {
    const float l = std::sqrt(Dot3(*a, *a));
    if (l == 0) return false;
    *a = Mul3(*a, 1 / l);
    return true;
}
V3 Pos(const float* v) { return {v[0], v[1], v[2]}; }

// One face handed to the builder, with everything the variants differ in.
struct FaceIn {
    const kvroomwalltyp* rec;
    const kvroomwalltyp* opposite;   // null: sides by contour depth
    float fraction;
    bool secondForm;
    uint32_t sideMaterial;
};

// Where a tessellator input point came from.
struct Src {
    int32_t point;       // index into the record's point array
    int32_t partner;     // index into the opposite's point array, -1 none
    int32_t contour;     // record contour index; negated under flag 0x08 (first form)
    int32_t contourIdx;  // the record's contour index, unsigned
};

struct Tessellated {
    uint32_t pntCnt = 0, triCnt = 0;
    std::vector<uint32_t> tag, tagA, tagB, contour;
    std::vector<float> t;
    std::vector<kvtesseltrityp> tris;
};

bool Tessellate(const FaceIn& in, std::vector<Src>& src, std::vector<uint32_t>& tessToRecord,
                Tessellated* out) {
    const kvroomwalltyp& r = *in.rec;
    std::vector<kvtesselpnttyp> pts;
    int32_t at = 0;
    bool begun = false;
    for (uint32_t c = 0; c < r.contourCnt; ++c) {
        const kvroomcontyp& con = r.contours[c];
        const int32_t n = con.pntCnt > 0 ? con.pntCnt : 0;
        const bool skip = c > 0 && (n < 3 || (con.flags & kvRoomConNotCut));
        if (!skip) {
            pts.clear();
            for (int32_t j = 0; j < n; ++j) {
                const kvroomvtxtyp& p = r.points[at + j];
                Src s{at + j, in.opposite ? at + (n - 1 - j) : -1,
                      (con.flags & kvRoomConNegated) ? -static_cast<int32_t>(c) : static_cast<int32_t>(c),
                      static_cast<int32_t>(c)};
                src.push_back(s);
                pts.push_back({p.x, p.y, p.z, static_cast<uint32_t>(src.size())});
            }
            const bool ok = begun ? AddHolePolygon(static_cast<uint32_t>(n), pts.data())
                                  : BeginPolygon(static_cast<uint32_t>(n), &r.axisU, &r.axisV, pts.data());
            if (!ok) return false;
            begun = true;
            tessToRecord.push_back(c);
        }
        at += n;
    }
    if (in.secondForm) {
        kvtesseloutpnt2typ* p = nullptr;
        kvtesseltrityp* t = nullptr;
        if (!EndPolygon2(&out->pntCnt, &p, &out->triCnt, &t)) return false;
        for (uint32_t i = 0; i < out->pntCnt; ++i) {
            out->tag.push_back(p[i].tag);
            out->tagA.push_back(p[i].tagA);
            out->tagB.push_back(p[i].tagB);
            out->t.push_back(p[i].t);
            out->contour.push_back(p[i].contour);
        }
        out->tris.assign(t, t + out->triCnt);
        DeallocateTesselPntsAndTris2(&p, &t);
    } else {
        kvtesseloutpnttyp* p = nullptr;
        kvtesseltrityp* t = nullptr;
        if (!EndPolygon(&out->pntCnt, &p, &out->triCnt, &t)) return false;
        for (uint32_t i = 0; i < out->pntCnt; ++i) {
            out->tag.push_back(p[i].tag);
            out->tagA.push_back(p[i].tagA);
            out->tagB.push_back(p[i].tagB);
            out->t.push_back(p[i].t);
            out->contour.push_back(0);
        }
        out->tris.assign(t, t + out->triCnt);
        DeallocateTesselPntsAndTris(&p, &t);
    }
    return true;
}

void Lerp5(const float* a, const float* b, float t, float* out) {
    for (int k = 0; k < 5; ++k) out[k] = a[k] + (b[k] - a[k]) * t;
}

void CopyVtx(const kvroomvtxtyp& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = v.u;
    out[4] = v.v;
}

// The builder point of an input point: its own values and its partner's.
BPnt PointOf(const FaceIn& in, const Src& s) {
    BPnt p{};
    CopyVtx(in.rec->points[s.point], p.v);
    if (s.partner >= 0) CopyVtx(in.opposite->points[s.partner], p.partner);
    return p;
}

struct Gradients {
    V3 n;
    float d;
    V3 gu, gv;
};

Gradients PlaneOf(const BPnt& a, const BPnt& b, const BPnt& c, const kvroomwalltyp& r) {
    Gradients g{};
    const V3 A = Pos(a.v), ab = Sub3(Pos(b.v), A), ac = Sub3(Pos(c.v), A);
    g.n = Cross3(ab, ac);
    if (Unit3(&g.n)) {
        g.d = Dot3(A, g.n);
    } else {
        g.n = {0, 0, 1};
        g.d = A.z;
    }
    const V3 d1 = Cross3(ac, g.n), d2 = Cross3(g.n, ab);
    const float D = Dot3(ab, d1);
    if (std::fabs(D) >= 1e-15f) {
        const float du1 = b.v[3] - a.v[3], du2 = c.v[3] - a.v[3];
        const float dv1 = b.v[4] - a.v[4], dv2 = c.v[4] - a.v[4];
        g.gu = Mul3(Add3(Mul3(d1, du1), Mul3(d2, du2)), 1 / D);
        g.gv = Mul3(Add3(Mul3(d1, dv1), Mul3(d2, dv2)), 1 / D);
    }
    const V3 rn{r.normal.x, r.normal.y, r.normal.z};
    const float l2 = Dot3(rn, rn);
    if (l2 > 0.9999f && l2 < 1.0001f) {
        g.n = rn;
        g.d = Dot3(A, g.n);
    }
    return g;
}

bool Grow() {
    Builder& b = B();
    // Doubling from the initial capacities; vectors keep amortised constant adds.
    try {
        if (b.faces.capacity() < 128) b.faces.reserve(128);
        if (b.pnts.capacity() < 128) b.pnts.reserve(128);
        if (b.subs.capacity() < 32) b.subs.reserve(32);
        if (b.openings.capacity() < 32) b.openings.reserve(32);
    } catch (...) {
        return false;
    }
    return true;
}

void AddOpenings(const FaceIn& in, const Gradients& g) {
    const kvroomwalltyp& r = *in.rec;
    Builder& b = B();
    const V3 plane = Cross3({r.axisU.x, r.axisU.y, r.axisU.z}, {r.axisV.x, r.axisV.y, r.axisV.z});
    int32_t at = 0;
    for (uint32_t c = 0; c < r.contourCnt; ++c) {
        const kvroomcontyp& con = r.contours[c];
        const int32_t n = con.pntCnt > 0 ? con.pntCnt : 0;
        if (c >= 1 && con.otherRoom != -1) {
            kvportaltyp o{};
            float mn[3] = {1e15f, 1e15f, 1e15f}, mx[3] = {-1e15f, -1e15f, -1e15f};
            auto widen = [&](V3 p) {
                const float q[3] = {p.x, p.y, p.z};
                for (int k = 0; k < 3; ++k) {
                    mn[k] = std::fmin(mn[k], q[k]);
                    mx[k] = std::fmax(mx[k], q[k]);
                }
            };
            for (int32_t j = 0; j < n; ++j) {
                const kvroomvtxtyp& p = r.points[at + j];
                const V3 pv{p.x, p.y, p.z};
                widen(pv);
                if (in.opposite) {
                    const kvroomvtxtyp& q = in.opposite->points[at + (n - 1 - j)];
                    widen(Add3(pv, Mul3(Sub3({q.x, q.y, q.z}, pv), in.fraction)));
                } else if (con.depth != 0) {
                    widen(Sub3(pv, Mul3(g.n, con.depth)));
                }
            }
            std::memcpy(o.box, mn, sizeof mn);
            std::memcpy(o.box + 3, mx, sizeof mx);
            o.plane[0] = plane.x;
            o.plane[1] = plane.y;
            o.plane[2] = plane.z;
            const V3 centre{(mn[0] + mx[0]) / 2, (mn[1] + mx[1]) / 2, (mn[2] + mx[2]) / 2};
            o.plane[3] = Dot3(centre, plane);
            o.roomBehind = con.otherRoom;
            o.subObjId = static_cast<uint32_t>(con.openingValue);
            o.flags = ((con.flags & kvRoomConKind1) && con.openingValue) ? kvOpeningKind1 : 0;
            b.openings.push_back(o);
        }
        at += n;
    }
}

// The record's contour a side edge belongs to, or -1 for none.
int32_t SideContour(const FaceIn& in, int32_t L, int32_t M, const BPnt& p, const BPnt& q) {
    const kvroomwalltyp& r = *in.rec;
    const bool hasOpp = in.opposite != nullptr;
    if (L == 0 && M == 0) return (r.contours[0].depth == 0 && !hasOpp) ? -1 : 0;
    if ((L == 0 && M < 0) || (L != M && (L < 0 || M < 0))) return -1;
    const int32_t c = L <= 0 ? std::abs(M) : std::abs(L);
    if (c < 0 || static_cast<uint32_t>(c) >= r.contourCnt) return -1;
    const kvroomcontyp& con = r.contours[c];
    if (con.depth == 0 && !hasOpp) return -1;
    if ((con.flags & kvRoomConNoFirstSide) && con.pntCnt >= 2) {
        int32_t first = 0;
        for (int32_t k = 0; k < c; ++k) first += r.contours[k].pntCnt > 0 ? r.contours[k].pntCnt : 0;
        const kvroomvtxtyp& a = r.points[first];
        const kvroomvtxtyp& b = r.points[first + 1];
        auto isNear = [](const BPnt& x, const kvroomvtxtyp& y) {
            const float dx = x.v[0] - y.x, dy = x.v[1] - y.y, dz = x.v[2] - y.z;
            return dx * dx + dy * dy + dz * dz < 0.001f;
        };
        if ((isNear(p, a) && isNear(q, b)) || (isNear(p, b) && isNear(q, a))) return -1;
    }
    return c;
}

// Side quad of one border edge p -> q.
void SideQuad(const FaceIn& in, const Gradients& g, float depth, const BPnt& p, const BPnt& q,
              const BFace& tmpl) {
    Builder& b = B();
    BPnt pp = p, qq = q, p2{}, q2{};
    const V3 P = Pos(p.v), Q = Pos(q.v);
    if (!in.opposite) {
        V3 L = Sub3(Q, P);
        const bool apart = Unit3(&L);
        const V3 s = Cross3(L, g.n);
        const V3 off = Mul3(g.n, -depth);
        std::memcpy(p2.v, p.v, sizeof p2.v);
        std::memcpy(q2.v, q.v, sizeof q2.v);
        const V3 P2 = Add3(P, off), Q2 = Add3(Q, off);
        p2.v[0] = P2.x; p2.v[1] = P2.y; p2.v[2] = P2.z;
        q2.v[0] = Q2.x; q2.v[1] = Q2.y; q2.v[2] = Q2.z;
        if (apart) {
            for (BPnt* x : {&p2, &q2}) {
                x->v[3] += Dot3(g.gu, s) * depth;
                x->v[4] += Dot3(g.gv, s) * depth;
            }
        }
    } else {
        const float f = in.fraction;
        const V3 P2 = Add3(P, Mul3(Sub3(Pos(p.partner), P), f));
        const V3 Q2 = Add3(Q, Mul3(Sub3(Pos(q.partner), Q), f));
        std::memcpy(p2.v, p.v, sizeof p2.v);
        std::memcpy(q2.v, q.v, sizeof q2.v);
        p2.v[0] = P2.x; p2.v[1] = P2.y; p2.v[2] = P2.z;
        q2.v[0] = Q2.x; q2.v[1] = Q2.y; q2.v[2] = Q2.z;
        V3 L = Sub3(Q2, P2);
        if (Unit3(&L)) {
            auto shift = [&](BPnt* x, V3 from, V3 to) {
                V3 d = Sub3(to, from);
                const float len = std::sqrt(Dot3(d, d));
                if (!Unit3(&d)) return;
                const V3 s = Cross3(L, d);
                x->v[3] += Dot3(g.gu, s) * len;
                x->v[4] += Dot3(g.gv, s) * len;
            };
            shift(&p2, P, P2);
            shift(&q2, Q, Q2);
        }
    }
    const uint32_t base = static_cast<uint32_t>(b.pnts.size());
    BFace f = tmpl;
    if (in.opposite || depth > 0) {
        b.pnts.insert(b.pnts.end(), {pp, p2, q2, qq});
    } else {
        b.pnts.insert(b.pnts.end(), {pp, qq, q2, p2});
    }
    for (int k = 0; k < 4; ++k) f.p[k] = base + k;
    b.faces.push_back(f);
}

struct SideEdge {
    uint32_t a, b;
};

int AddFace(const FaceIn& in) {
    Builder& b = B();
    const kvroomwalltyp* r = in.rec;
    if (!b.open || !r || r->contourCnt == 0 || !r->contours || r->material >= b.matCnt) return 0;
    if (in.sideMaterial >= b.matCnt) return 0;
    if (r->contours[0].pntCnt < 3) return 1;
    if (!r->points) return 0;
    if (!Grow()) return 0;
    const matTyp& m = b.mats[r->material];
    BFace tmpl{};
    tmpl.mat = static_cast<uint16_t>(r->material);
    tmpl.tex = static_cast<int16_t>(m.texIndex);
    tmpl.user = r->frontValue;
    tmpl.flags = static_cast<uint16_t>(kAreaMarked | FlagsOfMaterial(m.Bits));

    std::vector<Src> src;
    std::vector<uint32_t> tessToRecord;
    Tessellated t;
    if (!Tessellate(in, src, tessToRecord, &t)) return 0;
    if (t.triCnt == 0) {
        AddOpenings(in, Gradients{{0, 0, 1}, 0, {}, {}});
        return 1;
    }
    // Points: input points copy their source, crossing points lie between two of them.
    const uint32_t base = static_cast<uint32_t>(b.pnts.size());
    std::vector<int32_t> contourOf(t.pntCnt);
    for (uint32_t i = 0; i < t.pntCnt; ++i) {
        BPnt p{};
        if (t.tag[i]) {
            const Src& s = src[t.tag[i] - 1];
            p = PointOf(in, s);
            contourOf[i] = s.contour;
        } else {
            const Src& sa = src[t.tagA[i] - 1];
            const BPnt a = PointOf(in, sa), c = PointOf(in, src[t.tagB[i] - 1]);
            Lerp5(a.v, c.v, t.t[i], p.v);
            Lerp5(a.partner, c.partner, t.t[i], p.partner);
            contourOf[i] = sa.contour;
        }
        // The tessellator numbers only the contours it was given: back to the record's.
        if (in.secondForm) contourOf[i] = static_cast<int32_t>(tessToRecord[t.contour[i]]);
        b.pnts.push_back(p);
    }
    const uint32_t firstFace = static_cast<uint32_t>(b.faces.size());
    for (const kvtesseltrityp& tr : t.tris) {
        BFace f = tmpl;
        for (int k = 0; k < 3; ++k) f.p[k] = base + static_cast<uint32_t>(tr.p[k]);
        f.p[3] = f.p[2];
        b.faces.push_back(f);
    }
    const Gradients g = PlaneOf(b.pnts[base + t.tris[0].p[0]], b.pnts[base + t.tris[0].p[1]],
                                b.pnts[base + t.tris[0].p[2]], *r);
    BSub sub{};
    sub.normal[0] = g.n.x;
    sub.normal[1] = g.n.y;
    sub.normal[2] = g.n.z;
    sub.dist = g.d;
    sub.firstPnt = base;
    sub.pntCnt = t.pntCnt;
    sub.firstFace = firstFace;
    sub.faceCnt = t.triCnt;
    sub.plane = !(m.Bits & kMatTwoSided);
    sub.tag = r->tag;
    sub.surfaceClass = r->surfaceClass;
    sub.facetLength = r->facetLength;
    sub.axisU = r->axisU;
    sub.axisV = r->axisV;
    b.subs.push_back(sub);
    AddOpenings(in, g);

    // Reveals: border edges sorted by the contour they belong to.
    std::vector<std::vector<SideEdge>> lists(r->contourCnt);
    for (const kvtesseltrityp& tr : t.tris)
        for (int k = 0; k < 3; ++k) {
            if (!tr.border[k]) continue;
            const int32_t i0 = tr.p[k], i1 = tr.p[(k + 1) % 3];
            const int32_t c = SideContour(in, contourOf[i0], contourOf[i1], b.pnts[base + i0], b.pnts[base + i1]);
            if (c >= 0) lists[c].push_back({base + static_cast<uint32_t>(i0), base + static_cast<uint32_t>(i1)});
        }
    const matTyp& sm = b.mats[in.sideMaterial];
    for (uint32_t c = 0; c < r->contourCnt; ++c) {
        if (lists[c].empty()) continue;
        const kvroomcontyp& con = r->contours[c];
        if (!in.opposite && con.depth == 0) continue;
        BFace st{};
        st.mat = static_cast<uint16_t>(in.sideMaterial);
        st.tex = static_cast<int16_t>(sm.texIndex);
        st.user = r->sideValue;
        st.flags = static_cast<uint16_t>(FlagsOfMaterial(sm.Bits) | kAreaQuad);
        BSub ss{};
        ss.normal[0] = g.n.x;
        ss.normal[1] = g.n.y;
        ss.normal[2] = g.n.z;
        ss.dist = g.d;
        ss.side = true;
        ss.openingValue = con.openingValue;
        ss.tag = r->tag;
        ss.plane = con.otherRoom == b.roomNumber ? false : (sm.Bits & kMatTwoSided) != 0;
        ss.firstPnt = static_cast<uint32_t>(b.pnts.size());
        ss.firstFace = static_cast<uint32_t>(b.faces.size());
        for (const SideEdge& e : lists[c]) {
            const BPnt p = b.pnts[e.a], q = b.pnts[e.b];
            SideQuad(in, g, con.depth, p, q, st);
        }
        ss.pntCnt = static_cast<uint32_t>(b.pnts.size()) - ss.firstPnt;
        ss.faceCnt = static_cast<uint32_t>(b.faces.size()) - ss.firstFace;
        b.subs.push_back(ss);
    }
    return 1;
}

uint32_t SubFlags(const BSub& s) {
    uint32_t f = 0;
    if (s.plane) f |= 0x10;
    if (s.side) f |= 0x20;
    const uint32_t cls = s.surfaceClass & ~0x80u;
    if (s.surfaceClass) {
        f |= 0x40;
        if (cls == 1) f |= 0x80;
        if (cls == 2) f |= 0x100;
        if (cls == 3) f |= 0x200;
        if (s.surfaceClass & 0x80) f |= 0x400;
    }
    if (s.tag) f |= 0x08;
    return f;
}

// The object in one block: header, sub-objects, points, faces, materials.
kvobjtyp* MakeObject() {
    Builder& b = B();
    const size_t ns = b.subs.size(), np = b.pnts.size(), nf = b.faces.size(), nm = b.matCnt;
    const size_t bytes = sizeof(kvobjtyp) + sizeof(kvsubobjtyp) * ns + sizeof(kvpnttyp) * np +
                         sizeof(kvareatyp) * nf + sizeof(matTyp) * nm;
    auto* base = static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, bytes, "room", 1, "", 0));
    if (!base) return nullptr;
    auto* obj = reinterpret_cast<kvobjtyp*>(base);
    uint8_t* at = base + sizeof(kvobjtyp);
    obj->subObjs = reinterpret_cast<kvsubobjtyp*>(at);
    at += sizeof(kvsubobjtyp) * ns;
    obj->pnts = reinterpret_cast<kvpnttyp*>(at);
    at += sizeof(kvpnttyp) * np;
    obj->areas = reinterpret_cast<kvareatyp*>(at);
    at += sizeof(kvareatyp) * nf;
    obj->mats = reinterpret_cast<matTyp*>(at);
    obj->flags = 0x1;
    obj->subObjCnt = static_cast<uint32_t>(ns);
    obj->pntCnt = static_cast<uint32_t>(np);
    obj->areaCnt = static_cast<uint32_t>(nf);
    obj->matCnt = static_cast<uint32_t>(nm);
    obj->texCnt = b.texCnt;
    for (size_t i = 0; i < np; ++i) {
        kvpnttyp& p = obj->pnts[i];
        p.p = {b.pnts[i].v[0], b.pnts[i].v[1], b.pnts[i].v[2]};
        p.u = p.u0 = b.pnts[i].v[3];
        p.v = p.v0 = b.pnts[i].v[4];
    }
    for (size_t i = 0; i < nf; ++i) {
        kvareatyp& a = obj->areas[i];
        const BFace& f = b.faces[i];
        for (int k = 0; k < 4; ++k) a.p[k] = f.p[k];
        a.tag = f.user;
        a.matIndex = f.mat;
        a.texIndex = f.tex;
        a.flags = f.flags;
    }
    if (nm) std::memcpy(obj->mats, b.mats, sizeof(matTyp) * nm);
    for (size_t s = 0; s < ns; ++s) {
        const BSub& bs = b.subs[s];
        kvsubobjtyp& so = obj->subObjs[s];
        so.pnts = obj->pnts + bs.firstPnt;
        so.areas = obj->areas + bs.firstFace;
        so.pntCnt = bs.pntCnt;
        so.areaCnt = bs.faceCnt;
        so.id = static_cast<uint32_t>(bs.openingValue);
        so.flags = SubFlags(bs);
        if (bs.plane) {
            so.plane[0] = bs.normal[0];
            so.plane[1] = bs.normal[1];
            so.plane[2] = bs.normal[2];
            so.plane[3] = bs.dist;
        }
        for (uint32_t f = 0; f < bs.faceCnt; ++f) so.areas[f].subObj = static_cast<uint32_t>(s);
        // Rooms are described in world coordinates: the placement is the identity. The record
        // travels with its sub-object when the object is sorted and made usable. Without one
        // (axes that span no plane, no memory) the face is drawn without a light map.
        if (bs.facetLength != 0) {
            static const kvmat44 identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
            so.lightMap = kvMakeSubObjLightMap(so, identity, bs.axisU, bs.axisV, bs.facetLength);
        }
    }
    return obj;
}

int WallExt(uint32_t material, uint32_t contourCount, uint32_t tag, const vct3* axisU,
            const vct3* axisV, float facetLength, const kvroomcontyp* contours,
            const kvroomvtxtyp* points, const vct3* normal, uint32_t frontValue,
            uint32_t sideValue, uint32_t surfaceClass, bool secondForm, uint32_t sideMaterial) {
    if (!axisU || !axisV) return 0;
    kvroomwalltyp r{};
    r.material = material;
    r.contourCnt = contourCount;
    r.tag = tag;
    r.axisU = *axisU;
    r.axisV = *axisV;
    r.facetLength = facetLength;
    r.contours = const_cast<kvroomcontyp*>(contours);
    r.points = const_cast<kvroomvtxtyp*>(points);
    if (normal) r.normal = *normal;
    r.frontValue = frontValue;
    r.sideValue = sideValue;
    r.surfaceClass = surfaceClass;
    return AddFace({&r, nullptr, 0, secondForm, sideMaterial});
}

}  // namespace kvroombuild

KV_API int kvBeginRoom(int32_t roomNumber, uint32_t owner, uint32_t materialCount,
                       uint32_t textureCount, matTyp* materials, kvtextyp** textures) {
    using namespace kvroombuild;
    Builder& b = B();
    if (b.open) return 0;
    if (!materials) materialCount = 0;
    for (uint32_t i = 0; i < materialCount; ++i)
        if ((materials[i].Bits & kMatTextured) &&
            (materials[i].texIndex < 0 || static_cast<uint32_t>(materials[i].texIndex) >= textureCount))
            return 0;
    b.roomNumber = roomNumber;
    b.owner = owner;
    b.matCnt = materialCount;
    b.mats = materials;
    b.texCnt = materialCount ? textureCount : 0;
    b.texs = materialCount ? textures : nullptr;
    FreeArrays();
    if (!Grow()) return 0;
    b.open = true;
    return 1;
}

KV_API int kvAddRoomWall(uint32_t material, uint32_t contourCount, uint32_t tag, const vct3* axisU,
                         const vct3* axisV, const kvroomcontyp* contours, const kvroomvtxtyp* points,
                         const vct3* normal, uint32_t frontValue, uint32_t sideValue,
                         uint32_t surfaceClass) {
    return kvroombuild::WallExt(material, contourCount, tag, axisU, axisV, 0, contours, points,
                                normal, frontValue, sideValue, surfaceClass, false, material);
}

KV_API int kvAddRoomWallExt(uint32_t material, uint32_t contourCount, uint32_t tag,
                            const vct3* axisU, const vct3* axisV, uint32_t, float facetLength,
                            const kvroomcontyp* contours, const kvroomvtxtyp* points,
                            const vct3* normal, uint32_t frontValue, uint32_t sideValue,
                            uint32_t surfaceClass) {
    return kvroombuild::WallExt(material, contourCount, tag, axisU, axisV, facetLength, contours,
                                points, normal, frontValue, sideValue, surfaceClass, false, material);
}

KV_API int kvAddRoomWallExt2(uint32_t material, uint32_t contourCount, uint32_t tag,
                             const vct3* axisU, const vct3* axisV, uint32_t, float facetLength,
                             const kvroomcontyp* contours, const kvroomvtxtyp* points,
                             const vct3* normal, uint32_t frontValue, uint32_t sideValue,
                             uint32_t surfaceClass) {
    return kvroombuild::WallExt(material, contourCount, tag, axisU, axisV, facetLength, contours,
                                points, normal, frontValue, sideValue, surfaceClass, true, material);
}

KV_API int kvAddRoomWallExt3(uint32_t material, uint32_t contourCount, uint32_t tag,
                             const vct3* axisU, const vct3* axisV, uint32_t, float facetLength,
                             const kvroomcontyp* contours, const kvroomvtxtyp* points,
                             const vct3* normal, uint32_t frontValue, uint32_t sideValue,
                             uint32_t surfaceClass, uint32_t sideMaterial) {
    return kvroombuild::WallExt(material, contourCount, tag, axisU, axisV, facetLength, contours,
                                points, normal, frontValue, sideValue, surfaceClass, true,
                                sideMaterial);
}

KV_API int kvAddRoomWallDir(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                            float fraction) {
    if (!face || !opposite) return 0;
    return kvroombuild::AddFace({face, opposite, fraction, true, face->material});
}

KV_API int kvAddRoomWallDir2(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                             float fraction, uint32_t sideMaterial) {
    if (!face || !opposite) return 0;
    return kvroombuild::AddFace({face, opposite, fraction, true, sideMaterial});
}

KV_API int kvAddFullRoomWall(const kvroomwalltyp* face, const kvroomwalltyp* opposite,
                             float fraction) {
    const kvroombuild::Builder& b = kvroombuild::B();
    if (!face || !opposite || !face->contourCnt || !opposite->contourCnt ||
        face->material >= b.matCnt || opposite->material >= b.matCnt)
        return 0;
    if (!kvAddRoomWallDir(face, opposite, fraction)) return 0;
    return kvAddRoomWallDir(opposite, face, 1 - fraction);
}

KV_API int kvAddRoomMesh(uint32_t pointCount, uint32_t faceCount, const kvroomvtxtyp* points,
                         const kvroommeshfacetyp* faces, uint32_t value) {
    using namespace kvroombuild;
    Builder& b = B();
    if (!b.open) return 0;
    if (faceCount && !faces) return 0;
    for (uint32_t i = 0; i < faceCount; ++i) {
        if (faces[i].material >= b.matCnt) return 0;
        const int n = (faces[i].flags & 1) ? 4 : 3;
        for (int k = 0; k < n; ++k)
            if (faces[i].p[k] < 0 || static_cast<uint32_t>(faces[i].p[k]) >= pointCount) return 0;
    }
    if (faceCount == 0) return 1;
    if (pointCount && !points) return 0;
    const uint32_t base = static_cast<uint32_t>(b.pnts.size());
    for (uint32_t i = 0; i < pointCount; ++i) {
        BPnt p{};
        CopyVtx(points[i], p.v);
        b.pnts.push_back(p);
    }
    BSub sub{};
    sub.firstPnt = base;
    sub.pntCnt = pointCount;
    sub.firstFace = static_cast<uint32_t>(b.faces.size());
    sub.faceCnt = faceCount;
    sub.tag = value;
    sub.surfaceClass = 1;
    for (uint32_t i = 0; i < faceCount; ++i) {
        const kvroommeshfacetyp& mf = faces[i];
        const matTyp& m = b.mats[mf.material];
        const bool quad = mf.flags & 1;
        BFace f{};
        for (int k = 0; k < 3; ++k) f.p[k] = base + static_cast<uint32_t>(mf.p[k]);
        f.p[3] = quad ? base + static_cast<uint32_t>(mf.p[3]) : f.p[2];
        f.user = value;
        f.mat = mf.material;
        f.tex = static_cast<int16_t>(m.texIndex);
        f.flags = static_cast<uint16_t>(kAreaMarked | FlagsOfMaterial(m.Bits) | (quad ? kAreaQuad : 0));
        b.faces.push_back(f);
    }
    b.subs.push_back(sub);
    return 1;
}

KV_API int kvEndRoom(uint32_t extraCount, const kvroomholetyp* extras, kviobjtyp** room) {
    using namespace kvroombuild;
    if (room) *room = nullptr;
    Builder& b = B();
    if (!b.open || !room) return 0;
    b.open = false;
    for (uint32_t i = 0; extras && i < extraCount; ++i) {
        const kvroomholetyp& h = extras[i];
        kvportaltyp o{};
        std::memcpy(o.box, h.boxMin, sizeof h.boxMin);
        std::memcpy(o.box + 3, h.boxMax, sizeof h.boxMax);
        std::memcpy(o.plane, h.normal, sizeof h.normal);
        o.plane[3] = h.dist;
        o.roomBehind = h.otherRoom;
        o.flags = h.kindSelector ? (kvOpeningExtra | kvOpeningExtraSel) : kvOpeningExtra;
        b.openings.push_back(o);
    }
    kvobjtyp* obj = nullptr;
    if (!b.pnts.empty() && !b.faces.empty()) {
        obj = MakeObject();
        if (!obj) {
            FreeArrays();
            return 0;
        }
        ConnectToObjList(obj);
        uint32_t bytes = 0;
        if (!kvMakeUsableObj(&obj, &bytes, 0, 40, 0, 0, 0, 0, nullptr, 0, nullptr, 0)) {
            kvDelObj(&obj);
            FreeArrays();
            return 0;
        }
    }
    kviobjtyp* iobj = nullptr;
    kvroominfotyp* info = nullptr;
    if (kvMakeGeneralIObj(obj, b.owner, b.texs, 0, nullptr, &iobj) && iobj) {
        kvInstallRoomCallbacks(iobj);
        if (MakeRoomInfo(iobj)) info = iobj->roomInfo;
    }
    const size_t no = b.openings.size();
    if (info && no) {
        info->portals = kvNew<kvportaltyp>(no);
        if (info->portals) std::memcpy(info->portals, b.openings.data(), sizeof(kvportaltyp) * no);
    }
    if (!info || (no && !info->portals) ||
        (extraCount && extras && !(info->ownedBlock = std::malloc(sizeof(kvroomholetyp) * extraCount)))) {
        if (iobj) kvDelIObj(&iobj, nullptr);
        if (obj) kvDelObj(&obj);
        FreeArrays();
        return 0;
    }
    info->room1 = b.roomNumber;
    info->room2 = -1;
    info->flags |= 0x1;
    info->portalCnt = static_cast<uint32_t>(no);
    // The extra openings are kept as handed over, behind their count.
    if (info->ownedBlock) std::memcpy(info->ownedBlock, extras, sizeof(kvroomholetyp) * extraCount);
    info->reserved = info->ownedBlock ? extraCount : 0;
    FreeArrays();
    *room = iobj;
    return 1;
}

KV_API int kvDrawRoom(kvdrawtyp* req, kviobjtyp** rooms) {
    return kvDrawIObjAndDependent(req, rooms, 0, nullptr);
}

KV_API int kvDrawRoomAndHoles(kvdrawtyp* req, kviobjtyp** rooms, kviobjtyp** holes,
                              int32_t openingFilter, kvRoomProgressFn progress,
                              const kvlightmapopttyp*) {
    if (!req || !req->world || (!req->buf && req->mode < 128)) return 0;
    size_t n = 0;
    for (kviobjtyp** r = rooms; r && *r; ++r) ++n;
    const size_t nRooms = n;
    for (kviobjtyp** h = holes; h && *h; ++h) ++n;
    if (req->maxFaces && n) req->maxFaces = std::max<uint32_t>(1, req->maxFaces / static_cast<uint32_t>(n));
    std::vector<kviobjtyp*> list;
    list.reserve(n + 1);
    for (size_t i = 0; i < nRooms; ++i) list.push_back(rooms[i]);
    for (kviobjtyp** h = holes; h && *h; ++h) list.push_back(*h);
    list.push_back(nullptr);
    kvSetPortalMode(openingFilter);
    const int ok = kvDrawIObjAndDependent(req, list.data(), 1, progress);
    req->maxFaces = 0;
    return ok;
}

KV_API int kvDelRoom(kviobjtyp** room) {
    if (!room) return 0;
    if (!*room) return 1;
    kvobjtyp* obj = (*room)->obj;
    uint32_t remaining = 0;
    if (!kvDelIObj(room, &remaining)) return 0;
    if (!obj) return 1;
    if (remaining) return 0;
    return kvDelObj(&obj);
}

KV_API int kvDelRoomIObj(kviobjtyp** room) {
    if (room) *room = nullptr;
    return 1;
}

KV_API int kvRoomToIObj(kviobjtyp* room, kviobjtyp** out) {
    if (out) *out = room;
    return 1;
}

KV_API int kvMakeRoomList(uint32_t count, kviobjtyp** rooms, kviobjtyp*** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!rooms) return 1;
    if (count == 0) return 0;
    *out = kvNew<kviobjtyp*>(size_t(count) + 1);
    if (!*out) return 0;
    std::memcpy(*out, rooms, sizeof(kviobjtyp*) * count);
    return 1;
}

KV_API int kvDelRoomList(kviobjtyp*** list) {
    if (list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

KV_API int kvChangeRoomTex(kviobjtyp* room, uint32_t index, kvtextyp* texture) {
    if (!room) return 0;
    kvobjtyp* obj = room->obj;
    if (!obj) return 1;
    if (!room->texs || index >= obj->texCnt) return 0;
    room->texs[index] = texture;
    if (room->pmats) ShadeMaterialsDerive(obj->matCnt, room->texs, obj->texCnt, room->pmats);
    return 1;
}

KV_API int kvGetRoomUseRec(kviobjtyp* room) {
    kvdrawtyp req{};
    req.iobj = room;
    return kvGetIObjUseRec(&req);
}
