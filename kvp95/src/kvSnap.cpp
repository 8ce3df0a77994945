// The snap search: features of moving snap objects caught by features of standing ones (or by
// the real polygons of objects that snap on their geometry), each catch a transformation that
// would carry the moving instance into place; sorted, near-duplicates dropped.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "OvVisu.h"
#include "kvcore.h"
#include "kvmattyp.h"
#include "kvsnap.h"
#include "kvworld.h"

namespace kvsnapsearch {
// A point as the comparisons see it: records' own points and the ones derived from edges,
// corners and perpendicular feet.
struct Feat {
    vct3 p;
    bool d1 = false, d2 = false;
    vct3 dir1{0, 0, 0}, dir2{0, 0, 0};
    bool twoSided = false;
    uint32_t isA = 0, snapsOn = 0, prefered = 0;
};
struct Edge {
    vct3 p1, p2;
    bool dirValid, snap1, snap2, twoSided;
    vct3 dir;
    uint32_t isA, snapsOn, prefered;
};
struct Area {
    vct3 p[4];
    uint32_t flags;
    uint32_t isA, snapsOn, prefered;
    int Corners() const { return (flags & 1) ? 4 : 3; }
    bool SnapCorner(int i) const { return (flags & (2u << i)) != 0; }
    bool SnapEdge(int i) const { return (flags & (32u << i)) != 0; }
    bool TwoSided() const { return (flags & 512) != 0; }
};

struct Cand {
    kvmat44 m;
    float score, w;
    bool preferred;
    const kvsnapobjtyp* standing;
    uint32_t standTag, moveTag;
};

struct Ctx {
    float t2, c;
    uint32_t kinds;
    const kvsnapobjtyp* standing = nullptr;
    uint32_t standTag = 0, moveTag = 0;
    std::vector<Cand> cands;
};

Feat OfPoint(const kvsnappnttyp& r) {
    Feat f;
    f.p = r.p;
    f.d1 = (r.flags & 1) != 0;
    f.d2 = (r.flags & 2) != 0;
    f.dir1 = r.dir1;
    f.dir2 = r.dir2;
    f.twoSided = (r.flags & 4) != 0;
    f.isA = r.isA;
    f.snapsOn = r.snapsOn;
    f.prefered = r.prefered;
    return f;
}
Edge OfEdge(const kvsnapedgetyp& r) {
    return {r.p1, r.p2, (r.flags & 1) != 0, (r.flags & 2) != 0, (r.flags & 4) != 0, (r.flags & 8) != 0,
            r.dir, r.isA, r.snapsOn, r.prefered};
}
Area OfArea(const kvsnapareatyp& r) { return {{r.p[0], r.p[1], r.p[2], r.p[3]}, r.flags, r.isA, r.snapsOn, r.prefered}; }

Feat EdgeEnd(const Edge& e, bool second) {
    Feat f;
    f.p = second ? e.p2 : e.p1;
    f.d1 = true;
    f.dir1 = kv::Sub(e.p2, e.p1);
    f.d2 = e.dirValid;
    f.dir2 = e.dir;
    f.twoSided = e.twoSided;
    f.isA = e.isA;
    f.snapsOn = e.snapsOn;
    f.prefered = e.prefered;
    return f;
}
Feat Corner(const Area& a, int i) {
    const int n = a.Corners();
    Feat f;
    f.p = a.p[i];
    f.d1 = f.d2 = true;
    f.dir1 = kv::Sub(a.p[(i + 1) % n], a.p[i]);
    f.dir2 = kv::Sub(a.p[(i + 2) % n], a.p[i]);
    f.twoSided = a.TwoSided();
    f.isA = a.isA;
    f.snapsOn = a.snapsOn;
    f.prefered = a.prefered;
    return f;
}
Edge AreaEdge(const Area& a, int i) {
    const int n = a.Corners();
    return {a.p[i], a.p[(i + 1) % n], true, a.SnapCorner(i), a.SnapCorner((i + 1) % n), a.TwoSided(),
            kv::Sub(a.p[(i + 2) % n], a.p[i]), a.isA, a.snapsOn, a.prefered};
}

bool SameRotation(const kvmat44 a, const kvmat44 b) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(a[r][k] - b[r][k]) > 1e-4f) return false;
    return true;
}

// One catch of a moving feature by a standing one.
void Catch(Ctx& x, Feat s, Feat m, int kind, float d2) {
    if (!(x.kinds & (1u << kind))) return;
    for (Feat* f : {&s, &m})
        if (!f->d1 && f->d2) {
            f->d1 = true;
            f->dir1 = f->dir2;
            f->d2 = false;
        }
    m.dir1 = kv::Mul(m.dir1, -1);
    Cand c{};
    GetTransMat(s.p.x - m.p.x, s.p.y - m.p.y, s.p.z - m.p.z, c.m);
    c.w = 0;
    bool valid = true;
    if (s.d1 && m.d1) {
        const float d = kv::Dot(s.dir1, m.dir1);
        if (!s.twoSided && !m.twoSided && d < 1e-7f) valid = false;
        if (d < 0) m.dir1 = kv::Mul(m.dir1, -1);
        c.w = 1;
        valid = valid && 1 > x.c;
        vct3 s2 = s.dir2, m2 = m.dir2;
        if (!(s.d2 && m.d2)) s2 = m2 = kv::Cross(s.dir1, m.dir1);
        kvmat44 fs, fm, fmInv;
        if (valid && MakeOrthoM44(&s.p, &s.dir1, &s2, fs) && MakeOrthoM44(&m.p, &m.dir1, &m2, fm) &&
            kv::InvertFull(fm, fmInv)) {
            MulMat44(fmInv, fs, c.m);
            kvquattyp q;
            if (MatToQ(c.m, &q)) c.w = std::fabs(q.w);
            valid = c.w > x.c;
        }
    }
    if (!valid) return;
    if (!x.cands.empty() && SameRotation(x.cands.back().m, c.m)) return;
    static const float kWeight[3] = {1, 9, 25};
    c.score = d2 * kWeight[kind];
    c.preferred = (m.prefered & s.isA) != 0;
    c.standing = x.standing;
    c.standTag = x.standTag;
    c.moveTag = x.moveTag;
    x.cands.push_back(c);
}

float Dist2(const vct3& a, const vct3& b) {
    const vct3 d = kv::Sub(a, b);
    return kv::Dot(d, d);
}

void PP(Ctx& x, const Feat& s, const Feat& m, int kind = 0) {
    if (!(s.isA & m.snapsOn)) return;
    const float d2 = Dist2(s.p, m.p);
    if (d2 < 1e-5f || d2 > x.t2) return;
    Catch(x, s, m, kind, d2);
}

// A point and an edge; ptStanding tells which of the two stands.
void PE(Ctx& x, const Feat& pt, const Edge& e, bool ptStanding) {
    auto pair = [&](const Feat& edgeSide, int kind) {
        if (ptStanding) PP(x, pt, edgeSide, kind);
        else PP(x, edgeSide, pt, kind);
    };
    if (e.snap1) pair(EdgeEnd(e, false), 0);
    if (e.snap2) pair(EdgeEnd(e, true), 0);
    vct3 u = kv::Sub(e.p2, e.p1);
    const float len = std::sqrt(kv::Dot(u, u));
    const float s = len < 1e-7f ? kv::Dot(kv::Sub(pt.p, e.p1), u) : kv::Dot(kv::Sub(pt.p, e.p1), u) / len;
    if (!(s > 0 && s < len)) return;
    Feat foot;
    foot.p = kv::Add(e.p1, kv::Mul(u, len < 1e-7f ? s : s / len));
    foot.d1 = true;
    foot.dir1 = u;
    foot.d2 = e.dirValid;
    foot.dir2 = e.dir;
    foot.twoSided = e.twoSided;
    foot.isA = e.isA;
    foot.snapsOn = e.snapsOn;
    foot.prefered = e.prefered;
    pair(foot, 1);
}

void PA(Ctx& x, const Feat& pt, const Area& a, bool ptStanding) {
    const int n = a.Corners();
    for (int i = 0; i < n; ++i) {
        if (a.SnapCorner(i)) {
            if (ptStanding) PP(x, pt, Corner(a, i));
            else PP(x, Corner(a, i), pt);
        }
        if (a.SnapEdge(i)) PE(x, pt, AreaEdge(a, i), ptStanding);
    }
    vct3 nrm = kv::Cross(kv::Sub(a.p[1], a.p[0]), kv::Sub(a.p[2], a.p[0]));
    if (kv::Dot(nrm, nrm) < 1e-7f) return;
    Normalize(&nrm);
    const float h = kv::Dot(nrm, kv::Sub(pt.p, a.p[0]));
    if (h < 0 && !a.TwoSided()) return;
    const vct3 q = kv::Sub(pt.p, kv::Mul(nrm, h));
    for (int k = 0; k < n; ++k)
        if (kv::Dot(kv::Sub(q, a.p[k]), kv::Sub(a.p[(k + 1) % n], a.p[k])) < 0) return;
    Feat f;
    f.p = q;
    f.twoSided = a.TwoSided();
    f.isA = a.isA;
    f.snapsOn = a.snapsOn;
    f.prefered = a.prefered;
    if (ptStanding) PP(x, pt, f, 2);
    else PP(x, f, pt, 2);
}

void EE(Ctx& x, const Edge& s, const Edge& m) {
    for (bool second : {false, true}) {
        if (second ? s.snap2 : s.snap1) PE(x, EdgeEnd(s, second), m, true);
        if (second ? m.snap2 : m.snap1) PE(x, EdgeEnd(m, second), s, false);
    }
}

void EA(Ctx& x, const Edge& e, const Area& a, bool edgeStanding) {
    if (e.snap1) PA(x, EdgeEnd(e, false), a, edgeStanding);
    if (e.snap2) PA(x, EdgeEnd(e, true), a, edgeStanding);
    for (int i = 0; i < a.Corners(); ++i)
        if (a.SnapCorner(i)) PE(x, Corner(a, i), e, !edgeStanding);
}

void AA(Ctx& x, const Area& s, const Area& m) {
    vct3 ns = kv::Cross(kv::Sub(s.p[1], s.p[0]), kv::Sub(s.p[2], s.p[0]));
    vct3 nm = kv::Cross(kv::Sub(m.p[1], m.p[0]), kv::Sub(m.p[2], m.p[0]));
    Normalize(&ns);
    Normalize(&nm);
    if (!s.TwoSided() && !m.TwoSided() && kv::Dot(ns, nm) > -0.01f) return;
    for (bool standingSide : {true, false}) {
        const Area& a = standingSide ? s : m;
        const Area& other = standingSide ? m : s;
        const int n = a.Corners();
        for (int i = 0; i < n; ++i) {
            if (a.SnapEdge(i)) {
                EA(x, AreaEdge(a, i), other, standingSide);
                continue;
            }
            if (a.SnapCorner(i)) PA(x, Corner(a, i), other, standingSide);
            const int j = (i + 1) % n;
            if (a.SnapCorner(j) && !a.SnapEdge(j)) PA(x, Corner(a, j), other, standingSide);
        }
    }
}

void SnapObjAgainstSnapObj(Ctx& x, const kvsnapobjtyp& s, const kvsnapobjtyp& m) {
    for (uint32_t i = 0; i < s.pntCnt; ++i) {
        const Feat p = OfPoint(s.pnts[i]);
        for (uint32_t k = 0; k < m.pntCnt; ++k) PP(x, p, OfPoint(m.pnts[k]));
        for (uint32_t k = 0; k < m.edgeCnt; ++k) PE(x, p, OfEdge(m.edges[k]), true);
        for (uint32_t k = 0; k < m.areaCnt; ++k) PA(x, p, OfArea(m.areas[k]), true);
    }
    for (uint32_t i = 0; i < s.edgeCnt; ++i) {
        const Edge e = OfEdge(s.edges[i]);
        for (uint32_t k = 0; k < m.pntCnt; ++k) PE(x, OfPoint(m.pnts[k]), e, false);
        for (uint32_t k = 0; k < m.edgeCnt; ++k) EE(x, e, OfEdge(m.edges[k]));
        for (uint32_t k = 0; k < m.areaCnt; ++k) EA(x, e, OfArea(m.areas[k]), true);
    }
    for (uint32_t i = 0; i < s.areaCnt; ++i) {
        const Area a = OfArea(s.areas[i]);
        for (uint32_t k = 0; k < m.pntCnt; ++k) PA(x, OfPoint(m.pnts[k]), a, false);
        for (uint32_t k = 0; k < m.edgeCnt; ++k) EA(x, OfEdge(m.edges[k]), a, false);
        for (uint32_t k = 0; k < m.areaCnt; ++k) AA(x, a, OfArea(m.areas[k]));
    }
}

bool BoxesNear(const float* a, const float* b, float t) {
    for (int i = 0; i < 3; ++i)
        if (a[i] - t > b[3 + i] + t || b[i] - t > a[3 + i] + t) return false;
    return true;
}

// A polygon of an object snapping on its geometry as a standing or moving area in world
// coordinates.
Area PolygonArea(const kvobjtyp* obj, const kvareatyp& f, const kvmat44 m) {
    Area a{};
    const bool quad = (f.flags & kAreaQuad) != 0;
    for (int k = 0; k < 4; ++k) MCtoWC(&obj->pnts[f.p[k < 3 || quad ? k : 2]].p, &a.p[k], m);
    a.flags = quad ? 1 : 0;
    if (f.matIndex < obj->matCnt && (obj->mats[f.matIndex].Bits & 16)) a.flags |= 512;
    bool edge[4] = {};
    for (int k = 0; k < (quad ? 4 : 3); ++k) {
        edge[k] = (f.flags & (kAreaEdge0Visible << k)) != 0;
        if (edge[k]) a.flags |= 32u << k;
    }
    const int n = quad ? 4 : 3;
    for (int k = 0; k < n; ++k)
        if (edge[k] || edge[(k + n - 1) % n]) a.flags |= 2u << k;
    a.isA = a.snapsOn = a.prefered = 0xFFFFFFFFu;
    return a;
}

// The snap object's records against the real polygons of an instance; instanceStands tells
// whether the instance is the standing side.
void RecordsAgainstPolygons(Ctx& x, const kvsnapobjtyp& snap, kviobjtyp* inst, float t, bool instanceStands) {
    const kvobjtyp* obj = inst->obj;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& sub = obj->subObjs[s];
        if (!sub.areaCnt || !sub.areas || !(sub.flags & 64)) continue;
        const float(*m)[4] = inst->animStates && inst->animStates[s].sanim ? inst->animStates[s].m : inst->pos;
        kvbox3typ box{sub.box[0], sub.box[1], sub.box[2], sub.box[3], sub.box[4], sub.box[5]}, wbox;
        MCtoWCBBox(&box, &wbox, m);
        if (!BoxesNear(&wbox.minx, snap.box, t)) continue;
        const uint32_t partClasses = (sub.flags >> 7) & 7;  // 128, 256, 512 -> 1, 2, 4
        auto skip = [&](uint32_t snapsOn) { return partClasses && !(snapsOn & partClasses); };
        for (uint32_t f = 0; f < sub.areaCnt; ++f) {
            const kvareatyp& poly = sub.areas[f];
            if (!(poly.flags & kAreaMarked)) continue;
            const Area a = PolygonArea(obj, poly, m);
            (instanceStands ? x.standTag : x.moveTag) = poly.tag;
            for (uint32_t i = 0; i < snap.pntCnt; ++i)
                if (!skip(snap.pnts[i].snapsOn)) PA(x, OfPoint(snap.pnts[i]), a, !instanceStands);
            for (uint32_t i = 0; i < snap.edgeCnt; ++i)
                if (!skip(snap.edges[i].snapsOn)) EA(x, OfEdge(snap.edges[i]), a, !instanceStands);
            for (uint32_t i = 0; i < snap.areaCnt; ++i) {
                if (skip(snap.areas[i].snapsOn)) continue;
                if (instanceStands) AA(x, a, OfArea(snap.areas[i]));
                else AA(x, OfArea(snap.areas[i]), a);
            }
        }
        (instanceStands ? x.standTag : x.moveTag) = 0;
    }
}

bool RoomsApart(kviobjtyp* a, kviobjtyp* b) {
    int32_t a1 = -1, a2 = -1, b1 = -1, b2 = -1;
    if (!a || !b || !kvGetIObjRoomNos(a, &a1, &a2) || !kvGetIObjRoomNos(b, &b1, &b2)) return false;
    if (a1 == -1 || a2 == -1 || b1 == -1 || b2 == -1) return false;
    return a1 != b1 && a1 != b2 && a2 != b1 && a2 != b2;
}

bool Geometry(const kviobjtyp* i) { return i && i->obj && (i->obj->flags & 0x1); }

void Compare(Ctx& x, const kvsnapobjtyp& s, const kvsnapobjtyp& m, float t) {
    if (RoomsApart(s.owner, m.owner)) return;
    x.standing = &s;
    if (BoxesNear(s.box, m.box, t)) SnapObjAgainstSnapObj(x, s, m);
    if (Geometry(s.owner) && BoxesNear(s.owner->wbox, m.box, t)) RecordsAgainstPolygons(x, m, s.owner, t, true);
    if (Geometry(m.owner) && BoxesNear(m.owner->wbox, s.box, t)) RecordsAgainstPolygons(x, s, m.owner, t, false);
}

bool Before(const Cand& a, const Cand& b) {
    if (a.preferred != b.preferred) return a.preferred;
    if (std::fabs(a.score - b.score) > 1e-4f) return a.score < b.score;
    if (std::fabs(a.w - b.w) > 1e-4f) return a.w > b.w;
    return false;
}

// Insertion sort: the order's tolerances make it no strict weak order for std::sort.
void Sort(std::vector<Cand>& v) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t k = i; k > 0 && Before(v[k], v[k - 1]); --k) std::swap(v[k], v[k - 1]);
}

float Tolerance(const kvworldtyp* w, const vct3& ref, float pixels) {
    kvdcpnttyp d;
    if (!w || !MCtoDC(&ref, &d, w->wcToDc)) return 0;
    const vct3 moved{d.x + pixels, d.y, d.z};
    vct3 back;
    if (!DC3toMC(&moved, &back, w->dcToWc)) return 0;
    return std::sqrt(Dist2(back, ref));
}
}  // namespace kvsnapsearch

OVVISU_API int kvSnap(uint32_t standingCount, kvsnapobjtyp** standing, uint32_t movingCount, kvsnapobjtyp** moving,
                      const kvworldtyp* world, float pixels, float maxAngle, uint32_t kinds, kvsnapresultlist** out) {
    using namespace kvsnapsearch;
    if (!standingCount || !movingCount) return 1;
    if (!standing || !moving || !out) return 0;
    std::vector<kvsnapobjtyp*> order(standing, standing + standingCount);
    if (standingCount > 2) std::reverse(order.begin(), order.end());
    auto* list = static_cast<kvsnapresultlist*>(std::calloc(movingCount, sizeof(kvsnapresultlist)));
    if (!list) return 0;
    for (uint32_t i = 0; i < movingCount; ++i) {
        const kvsnapobjtyp* m = moving[i];
        if (!m) continue;
        Ctx x;
        const float t = Tolerance(world, m->ref, pixels);
        x.t2 = t * t;
        x.c = std::cos(maxAngle / 2);
        x.kinds = kinds;
        x.cands.reserve(8);
        for (const kvsnapobjtyp* s : order)
            if (s) Compare(x, *s, *m, t);
        Sort(x.cands);
        std::vector<Cand> kept;
        for (const Cand& c : x.cands)
            if (kept.empty() || !SameRotation(kept.back().m, c.m)) kept.push_back(c);
        if (kept.empty()) continue;
        auto* recs = static_cast<kvsnapresulttyp*>(std::calloc(kept.size(), sizeof(kvsnapresulttyp)));
        if (!recs) continue;
        for (size_t k = 0; k < kept.size(); ++k) {
            kv::CopyMat(kept[k].m, recs[k].m);
            recs[k].score = kept[k].score;
            recs[k].standing = kept[k].standing;
            recs[k].standTag = kept[k].standTag;
            recs[k].moveTag = kept[k].moveTag;
        }
        list[i].count = static_cast<uint32_t>(kept.size());
        list[i].results = recs;
    }
    *out = list;
    return 1;
}

OVVISU_API int kvSnapFreeResult(uint32_t count, kvsnapresultlist** list) {
    if (!list) return 0;
    if (!count) return 1;
    if (*list)
        for (uint32_t i = 0; i < count; ++i) std::free((*list)[i].results);
    std::free(*list);
    *list = nullptr;
    return 1;
}
