// Resolving two overlapping walls: which stretches of their sides are hidden, which corners
// move onto a common joint (mitres, walls trimmed back to the face they run into), whether one
// of them disappears, and which walls are looked at again because a corner moved.
#include <cmath>
#include <utility>

#include "kvWallModel.h"

namespace kvwallresolve {

// Nested re-checks after corner moves stop at this depth.
constexpr int kMaxDepth = 12;

inline int M(int x) { return x & 3; }

struct Ctx {
    kvwalllisttyp* list;
    kvWallNode* e;
    kvWallNode* n;
    kvWallV2 ep[4];       // E's offset quad
    kvWallV2 np[4];       // N's corners as they stood at the start
    kvWallV2 t[4][4];
    bool v[4][4];
    kvWallPnt* p[4][4];
    bool movedE, movedN, swapped;
    bool fromAdd;
    kvWallVisit* visit;
    bool* keep;
    int depth;
    int hits;
};

enum class OutWallResolve { None, Finish, Done };

bool V(const Ctx& c, int i, int j) { return c.v[M(i)][M(j)]; }
const kvWallV2* T(const Ctx& c, int i, int j) { return &c.t[M(i)][M(j)]; }
kvWallPnt* Pt(Ctx& c, int i, int j) {
    kvWallPnt*& p = c.p[M(i)][M(j)];
    if (!p) p = kvWallNewPnt(c.list, c.t[M(i)][M(j)].x, c.t[M(i)][M(j)].y);
    return p;
}
kvWallV2 Ec(const Ctx& c, int k) { return kvWallCorner(c.e, k); }
kvWallV2 Nc(const Ctx& c, int k) { return kvWallCorner(c.n, k); }
kvWallPnt* EP(const Ctx& c, int k) { return c.e->c[M(k)]; }
kvWallPnt* NP(const Ctx& c, int k) { return c.n->c[M(k)]; }
kvWallV2 At(kvWallPnt* p) { return p ? kvWallXY(p) : kvWallV2{0, 0}; }

void Swap(Ctx& c) {
    std::swap(c.e, c.n);
    for (int k = 0; k < 4; ++k) std::swap(c.ep[k], c.np[k]);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            std::swap(c.t[i][j], c.t[j][i]);
            std::swap(c.v[i][j], c.v[j][i]);
            std::swap(c.p[i][j], c.p[j][i]);
        }
    std::swap(c.movedE, c.movedN);
    c.swapped = !c.swapped;
}

// Intersection of the infinite lines a0-a1 and b0-b1: parameter s along a; false if parallel.
bool LineParam(kvWallV2 a0, kvWallV2 a1, kvWallV2 b0, kvWallV2 b1, float* s) {
    const float dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const float den = dax * dby - day * dbx;
    if (den == 0) return false;
    *s = ((b0.x - a0.x) * dby - (b0.y - a0.y) * dbx) / den;
    return true;
}
kvWallV2 Along(kvWallV2 a0, kvWallV2 a1, float s) {
    return {a0.x + (a1.x - a0.x) * s, a0.y + (a1.y - a0.y) * s};
}

// A new point where the closed segment a0-a1 meets the ray from r0 through r1. A ray within
// about 25.8 degrees of the segment's direction meets it far from any joint, if at all: that
// counts as no hit, so nearly straight walls are not stretched along each other.
kvWallPnt* RayPoint(Ctx& c, kvWallV2 a0, kvWallV2 a1, kvWallV2 r0, kvWallV2 r1) {
    const float dax = a1.x - a0.x, day = a1.y - a0.y, drx = r1.x - r0.x, dry = r1.y - r0.y;
    const float den = dax * dry - day * drx;
    if (den == 0) return nullptr;
    const float la = std::sqrt(dax * dax + day * day), lr = std::sqrt(drx * drx + dry * dry);
    if (std::fabs(dax * drx + day * dry) > 0.9f * la * lr) return nullptr;
    const float ex = r0.x - a0.x, ey = r0.y - a0.y;
    const float s = (ex * dry - ey * drx) / den, t = (ex * day - ey * dax) / den;
    if (s < 0 || s > 1 || t < 0) return nullptr;
    const kvWallV2 at = Along(a0, a1, s);
    return kvWallNewPnt(c.list, at.x, at.y);
}
// rayPoint(E' side s, ray along N' side t from its start or end).
kvWallPnt* RayEN(Ctx& c, int s, int t, bool fromStart) {
    const kvWallV2 a = c.np[M(t)], b = c.np[M(t + 1)];
    return RayPoint(c, c.ep[M(s)], c.ep[M(s + 1)], fromStart ? a : b, fromStart ? b : a);
}

// linePoint(E side s, start/end, N side t) on the walls' current corners.
kvWallPnt* LinePoint(Ctx& c, int s, bool start, int t) {
    const kvWallV2 a0 = Ec(c, s), a1 = Ec(c, s + 1);
    float u;
    if (!LineParam(a0, a1, Nc(c, t), Nc(c, t + 1), &u)) return EP(c, start ? s : s + 1);
    const kvWallV2 at = Along(a0, a1, u);
    return kvWallNewPnt(c.list, at.x, at.y);
}

void ComputeTable(Ctx& c) {
    c.hits = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            c.v[i][j] = false;
            c.p[i][j] = nullptr;
            const kvWallV2 o0 = c.ep[i], o1 = c.ep[M(i + 1)];
            const kvWallV2 n0 = c.np[j], n1 = c.np[M(j + 1)];
            if (!kvWallSegCross(o0, o1, n0, n1)) continue;
            c.v[i][j] = true;
            ++c.hits;
            float s = 0;
            const kvWallV2 e0 = Ec(c, i), e1 = Ec(c, i + 1);
            if (LineParam(e0, e1, n0, n1, &s)) {
                c.t[i][j] = Along(e0, e1, s);
            } else {
                LineParam(o0, o1, n0, n1, &s);
                c.t[i][j] = Along(e0, e1, s);
            }
        }
}

bool CrossingPattern(const Ctx& c, int* ci, int* cj) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            if (V(c, i, j) && V(c, i, j + 2) && V(c, i + 2, j) && V(c, i + 2, j + 2)) {
                if (ci) *ci = i;
                if (cj) *cj = j;
                return true;
            }
    return false;
}

// ---- dropping and leaving --------------------------------------------------------------------

// A new wall that is not in the list is dropped once; a wall of the list (met again in a
// re-check, where the keep flag does not count) stays for its own visit to decide.
void DropN(Ctx& c) {
    *c.keep = false;
    if (c.n->inList || c.n->index == -2) return;
    kvWallReleaseAll(c.n);
    c.n->index = -2;
}

void LeaveE(Ctx& c) {
    if (c.visit->cur != c.e || c.visit->onNext) return;
    if (kvWallNoVisibleSide(c.e))
        kvWallRemove(c.list, c.e);
    else
        kvWallAdvance(c.visit);
}

void NoHit(Ctx& c) {
    DropN(c);
    kvWallTidy(c.e);
    LeaveE(c);
}

// ---- finish --------------------------------------------------------------------------------------

void Recheck(Ctx& c, kvWallNode* moved, bool onlyBeforeE) {
    kvWallVisit v{c.list->first, false, c.list->visits};
    c.list->visits = &v;
    while (v.cur) {
        if (onlyBeforeE && v.cur == c.e) break;
        if ((!onlyBeforeE && !moved->inList) || moved->index == -2) break;
        kvWallNode* w = v.cur;
        if (w == moved) {
            kvWallAdvance(&v);
            continue;
        }
        switch (kvWallContain(w, moved, true)) {
        case kvWallRelation::WInsideN:
            kvWallRemove(c.list, w);
            kvWallAdvance(&v);
            break;
        case kvWallRelation::Overlap: {
            bool ignored = true;
            kvWallResolve(c.list, w, moved, false, &v, &ignored, c.depth + 1);
            if (v.cur == w && !v.onNext) kvWallAdvance(&v);
            break;
        }
        default:
            kvWallAdvance(&v);
        }
    }
    c.list->visits = v.outer;
}

void FinishWallResolve(Ctx& c) {
    if (c.swapped) Swap(c);
    kvWallTidy(c.e);
    kvWallTidy(c.n);
    if (kvWallVersion() >= 1) kvWallUnify(c.e, c.n);
    if (c.movedE && c.depth < kMaxDepth) Recheck(c, c.e, false);
    if (kvWallVersion() >= 1 && !c.e->inList) {
        c.visit->cur = nullptr;
        c.visit->onNext = false;
        return;
    }
    if (c.movedN && c.depth < kMaxDepth) Recheck(c, c.n, true);
    if (kvWallNoVisibleSide(c.n)) DropN(c);
    LeaveE(c);
}

// ---- hides used by several rules ----------------------------------------------------------------

void ThroughHide(Ctx& c, int i, int j) {
    kvWallHide(c.e, i, Pt(c, i, j + 1), Pt(c, i, j));
    kvWallHide(c.e, i + 2, Pt(c, i + 2, j), Pt(c, i + 2, j + 1));
    kvWallHide(c.n, j, Pt(c, i, j), Pt(c, i + 2, j));
    kvWallHide(c.n, j + 1, Pt(c, i + 2, j + 1), Pt(c, i, j + 1));
}

void CornerHide(Ctx& c, int i, int j) {
    kvWallHide(c.e, i, Pt(c, i, j + 1), Pt(c, i, j));
    kvWallHide(c.n, j, Pt(c, i, j), NP(c, j + 1));
    kvWallHide(c.n, j + 1, NP(c, j + 1), Pt(c, i, j + 1));
}

void Fallback(Ctx& c, int i, int j) {
    if (c.hits == 4)
        ThroughHide(c, i, j);
    else
        CornerHide(c, i, j);
}

bool FreeE(const Ctx& c, int k, const kvWallV2* p = nullptr, const kvWallV2* q = nullptr) {
    return kvWallFree(c.e, k, p, q);
}
bool FreeN(const Ctx& c, int k, const kvWallV2* p = nullptr, const kvWallV2* q = nullptr) {
    return kvWallFree(c.n, k, p, q);
}

// ---- joint block: two wall ends overlap ----------------------------------------------------------

void JointDefault(Ctx& c, int i, int j) {
    kvWallHide(c.e, i, Pt(c, i, j), EP(c, i + 1));
    kvWallHide(c.e, i + 1, EP(c, i + 1), Pt(c, i + 1, j + 3));
    kvWallHide(c.n, j + 3, Pt(c, i + 1, j + 3), NP(c, j));
    kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
}

bool JointEvenOdd(Ctx& c, int i, int j) {
    if (!FreeN(c, j + 1)) return false;
    kvWallPnt* p = RayEN(c, i, j + 1, false);
    kvWallPnt* q = RayEN(c, i + 2, j + 3, true);
    if (!p || !q) return false;
    const kvWallV2 qa = At(q);
    if (!FreeE(c, i + 2, T(c, i + 1, j + 3), &qa)) return false;
    kvWallMove(c.e, i + 1, p, true, q, true);
    kvWallMove(c.n, j, q, true, p, true);
    c.movedN = true;
    return true;
}

// Walls that run on nearly straight (within about 25.8 degrees) have their other faces meet
// far from the joint, if at all: mitring them would stretch both walls along each other.
bool StraightOn(kvWallV2 a, kvWallV2 b, kvWallV2 c) {
    return kvWallSameDir(a, b, {2 * b.x - c.x, 2 * b.y - c.y});
}

// The mitre rules leave folding-back and straight-on joints alone.
bool Mitrable(kvWallV2 a, kvWallV2 b, kvWallV2 c) {
    return !kvWallSameDir(a, b, c) && !StraightOn(a, b, c);
}

bool JointEvenEven(Ctx& c, int i, int j) {
    if (!FreeE(c, i + 2) || !FreeN(c, j + 3)) return false;
    if (!Mitrable(Ec(c, i), At(Pt(c, i, j)), Nc(c, j + 1))) return false;
    kvWallPnt* p = LinePoint(c, i + 2, false, j + 2);
    if (!p) return false;
    if (!kvWallLeft(At(p), Ec(c, i + 3), Ec(c, i)) || !kvWallLeft(At(p), Nc(c, j + 1), Nc(c, j + 2)))
        return false;
    kvWallMove(c.e, i + 1, Pt(c, i, j), false, p, true);
    kvWallMove(c.n, j + 3, p, true, Pt(c, i, j), false);
    c.movedE = c.movedN = true;
    return true;
}

bool JointOddEven(Ctx& c, int i, int j) {
    if (!FreeN(c, j + 3)) return false;
    kvWallPnt* p = RayEN(c, i + 1, j + 2, true);
    kvWallPnt* q = RayEN(c, i + 3, j, false);
    if (!p || !q) return false;
    const kvWallV2 qa = At(q);
    if (!FreeE(c, i, &qa, T(c, i, j))) return false;
    kvWallMove(c.e, i, q, true, p, true);
    kvWallMove(c.n, j + 3, p, true, q, true);
    c.movedN = true;
    return true;
}

bool JointOddOdd(Ctx& c, int i, int j) {
    if (!FreeE(c, i) || !FreeN(c, j + 1)) return false;
    if (!Mitrable(Ec(c, i + 2), At(Pt(c, i + 1, j + 3)), Nc(c, j + 3))) return false;
    kvWallPnt* p = LinePoint(c, i + 3, true, j + 1);
    if (!p) return false;
    if (!kvWallLeft(At(p), Ec(c, i + 2), Ec(c, i + 3)) ||
        !kvWallLeft(At(p), Nc(c, j + 2), Nc(c, j + 3)))
        return false;
    kvWallMove(c.e, i, p, true, Pt(c, i + 1, j + 3), false);
    kvWallMove(c.n, j, Pt(c, i + 1, j + 3), false, p, true);
    c.movedE = c.movedN = true;
    return true;
}

// The mitres and trims of two overlapping wall ends; false when none applies.
bool JointMoves(Ctx& c, int* pi, int* pj) {
    int i = *pi, j = *pj;
    if (!V(c, i + 1, j + 3)) {
        i = M(i + 3);
        j = M(j + 1);
    }
    *pi = i;
    *pj = j;
    if (!(i & 1)) return (j & 1) ? JointEvenOdd(c, i, j) : JointEvenEven(c, i, j);
    return (j & 1) ? JointOddOdd(c, i, j) : JointOddEven(c, i, j);
}

OutWallResolve JointBlock(Ctx& c, int i, int j) {
    if (!JointMoves(c, &i, &j)) JointDefault(c, i, j);
    return OutWallResolve::Finish;
}

// ---- end into face: N's corner j+1 lies in E or passes through it across E's side i -----------

bool EndIntoFaceEvenJ(Ctx& c, int i, int j) {
    if (!FreeN(c, j + 2)) return false;
    if (kvWallPnt* q = RayEN(c, i, j + 2, false)) {
        kvWallMove(c.n, j + 1, Pt(c, i, j), false, q, true);
        kvWallHide(c.e, i, q, Pt(c, i, j));
        c.movedN = true;
        return true;
    }
    if (!FreeE(c, i + 3)) return false;
    if (!(i & 1) && Mitrable(Nc(c, j), At(Pt(c, i, j)), Ec(c, i + 1))) {
        kvWallPnt* p = LinePoint(c, i + 2, true, j + 2);
        if (!kvWallLeft(At(p), Ec(c, i + 1), Ec(c, i + 2)) ||
            !kvWallLeft(At(p), Nc(c, j + 3), Nc(c, j)))
            return false;
        kvWallMove(c.e, i + 3, p, true, Pt(c, i, j), false);
        kvWallMove(c.n, j + 1, Pt(c, i, j), false, p, true);
        c.movedE = c.movedN = true;
        return true;
    }
    kvWallPnt* p = LinePoint(c, i + 3, true, j + 2);
    if (!kvWallLeft(At(p), Ec(c, i + 1), Ec(c, i)) || !kvWallLeft(At(p), Nc(c, j + 2), Nc(c, j + 1)))
        return false;
    kvWallPnt* q = LinePoint(c, i + 3, false, j);
    kvWallMove(c.n, j + 1, q, true, p, true);
    // N's end side stays visible, now in line with E's end side.
    c.n->flags |= (1 << M(j + 1)) | (16 << M(j + 1));
    kvWallHide(c.n, j, Pt(c, i, j), q);
    kvWallHide(c.e, i, EP(c, i), Pt(c, i, j));
    if (!kvWallLeft(At(q), Ec(c, i + 2), Ec(c, i + 3))) {
        kvWallHide(c.e, i + 3, EP(c, i + 3), EP(c, i));
        kvWallHide(c.n, j + 1, q, EP(c, i + 3));
    } else {
        kvWallHide(c.e, i + 3, q, EP(c, i));
    }
    c.movedN = true;
    return true;
}

bool EndIntoFaceOddJ(Ctx& c, int i, int j) {
    if (!FreeN(c, j)) return false;
    if (kvWallPnt* q = RayEN(c, i, j + 3, true)) {
        kvWallMove(c.n, j, q, true, Pt(c, i, j + 1), false);
        kvWallHide(c.e, i, Pt(c, i, j + 1), q);
        c.movedN = true;
        return true;
    }
    if (!FreeE(c, i + 2)) return false;
    if (!(i & 1) && Mitrable(Nc(c, j + 2), At(Pt(c, i, j + 1)), Ec(c, i))) {
        kvWallPnt* p = LinePoint(c, i + 2, false, j + 3);
        if (!kvWallLeft(At(p), Ec(c, i + 3), Ec(c, i)) ||
            !kvWallLeft(At(p), Nc(c, j + 2), Nc(c, j + 3)))
            return false;
        kvWallMove(c.e, i + 1, Pt(c, i, j + 1), false, p, true);
        kvWallMove(c.n, j, p, true, Pt(c, i, j + 1), false);
        c.movedE = c.movedN = true;
        return true;
    }
    kvWallPnt* p = LinePoint(c, i + 1, false, j + 3);
    if (!kvWallLeft(At(p), Ec(c, i + 1), Ec(c, i)) || !kvWallLeft(At(p), Nc(c, j + 1), Nc(c, j)))
        return false;
    kvWallPnt* q = LinePoint(c, i + 1, true, j + 1);
    kvWallMove(c.n, j, p, true, q, true);
    c.n->flags |= (1 << M(j)) | (16 << M(j));
    kvWallHide(c.e, i, Pt(c, i, j + 1), EP(c, i + 1));
    kvWallHide(c.n, j + 1, q, Pt(c, i, j + 1));
    if (!kvWallLeft(At(q), Ec(c, i + 2), Ec(c, i + 3))) {
        kvWallHide(c.e, i + 1, EP(c, i + 1), EP(c, i + 2));
        kvWallHide(c.n, j, EP(c, i + 2), q);
    } else {
        kvWallHide(c.e, i + 1, EP(c, i + 1), q);
    }
    c.movedN = true;
    return true;
}

OutWallResolve EndIntoFace(Ctx& c, int i, int j, bool fourHitTest) {
    i = M(i);
    j = M(j);
    if (fourHitTest && c.hits == 4 && !FreeN(c, j + 1, T(c, i + 2, j), T(c, i + 2, j + 1))) {
        ThroughHide(c, i, j);
        return OutWallResolve::Finish;
    }
    const bool done = (j & 1) ? EndIntoFaceOddJ(c, i, j) : EndIntoFaceEvenJ(c, i, j);
    if (!done) Fallback(c, i, j);
    return OutWallResolve::Finish;
}

// ---- four hits ----------------------------------------------------------------------------------

void Crossing(Ctx& c, int i, int j) {
    kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
    kvWallHide(c.e, i + 2, Pt(c, i + 2, j + 2), Pt(c, i + 2, j));
    kvWallHide(c.n, j, Pt(c, i + 2, j), Pt(c, i, j));
    kvWallHide(c.n, j + 2, Pt(c, i, j + 2), Pt(c, i + 2, j + 2));
}

bool FarFacePattern(const Ctx& c, int i, int j) {
    return V(c, i, j + 2) && ((V(c, i + 2, j + 3) && V(c, i + 2, j)) ||
                              (V(c, i + 2, j + 2) && V(c, i + 2, j + 3)));
}

// N's end lies in E near E's far face.
void EndNearFarFace(Ctx& c, int i, int j) {
    const bool cj3 = kvWallLeft(c.np[M(j)], c.ep[M(i + 2)], c.ep[M(i + 3)]);
    const int cc = cj3 ? j + 3 : j;
    if (FreeN(c, cc, T(c, i + 2, cc - 1), T(c, i + 2, cc))) {
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
        kvWallMove(c.n, j + 3, Pt(c, i, j + 2), false, Pt(c, i, j), false);
        return;
    }
    kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
    if (!cj3) {
        kvWallHide(c.e, i + 2, Pt(c, i + 2, j + 3), Pt(c, i + 2, j));
        kvWallHide(c.n, j + 2, Pt(c, i, j + 2), NP(c, j + 3));
        kvWallHide(c.n, j + 3, NP(c, j + 3), Pt(c, i + 2, j + 3));
        kvWallHide(c.n, j, Pt(c, i + 2, j), Pt(c, i, j));
    } else {
        kvWallHide(c.e, i + 2, Pt(c, i + 2, j + 2), Pt(c, i + 2, j + 3));
        kvWallHide(c.n, j + 2, Pt(c, i, j + 2), Pt(c, i + 2, j + 2));
        kvWallHide(c.n, j + 3, Pt(c, i + 2, j + 3), NP(c, j));
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
    }
}

void FormA(Ctx& c, int i, int j) {
    const bool fe = FreeE(c, i + 2, T(c, i + 1, j + 2), T(c, i + 2, j + 2));
    const bool fn = FreeN(c, j + 3, T(c, i + 2, j + 2), T(c, i + 2, j + 3));
    if (fe) kvWallMove(c.e, i + 1, Pt(c, i, j), false, Pt(c, i + 2, j + 2), false);
    if (fn) kvWallMove(c.n, j + 3, Pt(c, i + 2, j + 2), false, Pt(c, i, j), false);
    if (fe && fn) return;
    if (!fe) {
        kvWallHide(c.e, i, Pt(c, i, j), EP(c, i + 1));
        kvWallHide(c.e, i + 1, EP(c, i + 1), Pt(c, i + 1, j + 2));
        kvWallHide(c.n, j + 2, Pt(c, i + 1, j + 2), Pt(c, i + 2, j + 2));
    }
    if (!fn) {
        kvWallHide(c.e, i + 2, Pt(c, i + 2, j + 2), Pt(c, i + 2, j + 3));
        kvWallHide(c.n, j + 3, Pt(c, i + 2, j + 3), NP(c, j));
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
    }
}

void FormB(Ctx& c, int i, int j) {
    const bool fe = FreeE(c, i + 1, T(c, i, j + 2), T(c, i + 1, j + 2));
    const bool fn = FreeN(c, j + 3, T(c, i + 1, j + 2), T(c, i + 1, j + 3));
    if (fe && fn) {
        kvWallMove(c.n, j + 3, Pt(c, i + 1, j + 2), false, Pt(c, i, j), false);
        kvWallHide(c.e, i, Pt(c, i, j), EP(c, i + 1));
        kvWallHide(c.e, i + 1, EP(c, i + 1), Pt(c, i + 1, j + 2));
    } else if (fe) {
        kvWallHide(c.e, i, Pt(c, i, j), EP(c, i + 1));
        kvWallHide(c.e, i + 1, EP(c, i + 1), Pt(c, i + 1, j + 3));
        kvWallHide(c.n, j + 3, Pt(c, i + 1, j + 3), NP(c, j));
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
    } else if (fn) {
        kvWallMove(c.n, j + 3, Pt(c, i, j + 2), false, Pt(c, i, j), false);
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
    } else {
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
        kvWallHide(c.e, i + 1, Pt(c, i + 1, j + 2), Pt(c, i + 1, j + 3));
        kvWallHide(c.n, j + 2, Pt(c, i, j + 2), Pt(c, i + 1, j + 2));
        kvWallHide(c.n, j + 3, Pt(c, i + 1, j + 3), NP(c, j));
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
    }
}

void FormC(Ctx& c, int i, int j) {
    const bool fe = FreeE(c, i, T(c, i + 3, j), T(c, i, j));
    const bool fn = FreeN(c, j, T(c, i + 3, j + 3), T(c, i + 3, j));
    if (fe && fn) {
        kvWallMove(c.n, j + 3, Pt(c, i, j + 2), false, Pt(c, i + 3, j), false);
        kvWallHide(c.e, i, EP(c, i), Pt(c, i, j + 2));
        kvWallHide(c.e, i + 3, Pt(c, i + 3, j), EP(c, i));
    } else if (fe) {
        kvWallHide(c.e, i, EP(c, i), Pt(c, i, j + 2));
        kvWallHide(c.e, i + 3, Pt(c, i + 3, j + 3), EP(c, i));
        kvWallHide(c.n, j + 3, NP(c, j + 3), Pt(c, i + 3, j + 3));
        kvWallHide(c.n, j + 2, Pt(c, i, j + 2), NP(c, j + 3));
    } else if (fn) {
        kvWallMove(c.n, j + 3, Pt(c, i, j + 2), false, Pt(c, i, j), false);
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
    } else {
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
        kvWallHide(c.e, i + 3, Pt(c, i + 3, j + 3), Pt(c, i + 3, j));
        kvWallHide(c.n, j, Pt(c, i + 3, j), Pt(c, i, j));
        kvWallHide(c.n, j + 3, NP(c, j + 3), Pt(c, i + 3, j + 3));
        kvWallHide(c.n, j + 2, Pt(c, i, j + 2), NP(c, j + 3));
    }
}

OutWallResolve FourHitPair(Ctx& c, int i, int j) {
    if (FarFacePattern(c, i, j)) {
        EndNearFarFace(c, i, j);
        return OutWallResolve::Finish;
    }
    if (V(c, i + 2, j) && ((V(c, i + 3, j + 2) && V(c, i, j + 2)) ||
                           (V(c, i + 2, j + 2) && V(c, i + 3, j + 2)))) {
        Swap(c);
        EndNearFarFace(c, j, i);
        return OutWallResolve::Finish;
    }
    if (V(c, i + 2, j) && V(c, i + 2, j + 1) && V(c, i, j + 1)) {
        if (kvWallLeft(c.np[j], c.ep[i], c.ep[M(i + 1)])) i += 2;
        return EndIntoFace(c, i, j, true);
    }
    if (V(c, i, j + 2) && V(c, i + 1, j + 2) && V(c, i + 1, j)) {
        if (kvWallLeft(c.ep[i], c.np[j], c.np[M(j + 1)])) j += 2;
        Swap(c);
        return EndIntoFace(c, j, i, true);
    }
    if (V(c, i + 2, j + 2) && V(c, i + 1, j + 2) && V(c, i + 2, j + 3)) {
        FormA(c, i, j);
        return OutWallResolve::Finish;
    }
    if (V(c, i + 2, j + 2) && V(c, i + 2, j + 1) && V(c, i + 3, j + 2)) {
        Swap(c);
        FormA(c, j, i);
        return OutWallResolve::Finish;
    }
    if (V(c, i, j + 2) && V(c, i + 1, j + 2) && V(c, i + 1, j + 3)) {
        FormB(c, i, j);
        return OutWallResolve::Finish;
    }
    if (V(c, i + 2, j) && V(c, i + 2, j + 1) && V(c, i + 3, j + 1)) {
        Swap(c);
        FormB(c, j, i);
        return OutWallResolve::Finish;
    }
    if (kvWallVersion() >= 2) {
        if (V(c, i, j + 2) && V(c, i + 3, j + 3) && V(c, i + 3, j)) {
            FormC(c, i, j);
            return OutWallResolve::Finish;
        }
        if (V(c, i + 2, j) && V(c, i + 3, j + 3) && V(c, i, j + 3)) {
            Swap(c);
            FormC(c, j, i);
            return OutWallResolve::Finish;
        }
    }
    return OutWallResolve::None;
}

OutWallResolve FourHit(Ctx& c) {
    int ci, cj;
    if (CrossingPattern(c, &ci, &cj)) {
        Crossing(c, ci, cj);
        return OutWallResolve::Finish;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (c.v[i][j]) {
                const OutWallResolve o = FourHitPair(c, i, j);
                if (o != OutWallResolve::None) return o;
            }
    return OutWallResolve::None;
}

// ---- two hits ------------------------------------------------------------------------------------

void Trim(Ctx& c, int i, int j) {
    if (!kvWallLeft(c.np[M(j)], c.ep[M(i)], c.ep[M(i + 1)])) j += 2;
    // Looked at again after another wall moved, an end already joined to a third wall keeps
    // its joint: trimming it would tear the joint open.
    if (!c.fromAdd && (c.n->c[M(j + 3)]->refs >= 2 || c.n->c[M(j)]->refs >= 2)) return;
    kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 2));
    kvWallMove(c.n, j + 3, Pt(c, i, j + 2), false, Pt(c, i, j), false);
}

// N's end lies within E between E's opposite sides i and i+2.
void EndWithinE(Ctx& c, int i, int j) {
    const bool nearHit = V(c, i + 2, j + 1);
    if (nearHit && (kvWallVersion() < 2 || (j & 1))) {
        i += 2;
        j += 1;
    } else if (nearHit) {
        kvWallPnt* p = LinePoint(c, i + 2, true, j + 2);
        const kvWallV2 pa = At(p);
        if (!(i & 1) && FreeN(c, j + 2, &pa, T(c, i + 2, j + 1))) {
            kvWallMove(c.e, i + 3, p, true, Pt(c, i, j), false);
            kvWallMove(c.n, j + 1, Pt(c, i, j), false, p, false);
        } else {
            kvWallMove(c.e, i + 3, Pt(c, i + 2, j + 1), false, Pt(c, i, j), false);
            kvWallHide(c.n, j, Pt(c, i, j), NP(c, j + 1));
            kvWallHide(c.n, j + 1, NP(c, j + 1), Pt(c, i + 2, j + 1));
        }
        return;
    }
    kvWallPnt* p = LinePoint(c, i + 2, false, j + 2);
    const kvWallV2 pa = At(p);
    if (!(M(i) & 1) && !(M(j) & 1) && FreeN(c, j + 3, &pa, T(c, i + 2, j + 3))) {
        kvWallMove(c.e, i + 1, Pt(c, i, j), false, p, true);
        kvWallMove(c.n, j + 3, p, false, Pt(c, i, j), false);
    } else {
        kvWallMove(c.e, i + 1, Pt(c, i, j), false, Pt(c, i + 2, j + 3), false);
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
        kvWallHide(c.n, j + 3, Pt(c, i + 2, j + 3), NP(c, j));
    }
}

OutWallResolve TwoHitPair(Ctx& c, int i, int j) {
    if (V(c, i, j + 2)) {
        Trim(c, i, j);
        return OutWallResolve::Finish;
    }
    if (V(c, i + 2, j)) {
        Swap(c);
        Trim(c, j, i);
        return OutWallResolve::Finish;
    }
    if (V(c, i, j + 1)) {
        if (kvWallLeft(c.np[M(j + 1)], c.ep[i], c.ep[M(i + 1)])) return EndIntoFace(c, i, j, false);
        if (FreeN(c, j + 1, T(c, i, j), T(c, i, j + 1))) {
            NoHit(c);
            return OutWallResolve::Done;
        }
        kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j + 1));
        kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
        kvWallHide(c.n, j + 1, Pt(c, i, j + 1), NP(c, j + 2));
        kvWallHide(c.n, j + 2, NP(c, j + 2), NP(c, j + 3));
        kvWallHide(c.n, j + 3, NP(c, j + 3), NP(c, j));
        return OutWallResolve::Finish;
    }
    if (V(c, i + 1, j)) {
        if (kvWallLeft(c.ep[M(i + 1)], c.np[j], c.np[M(j + 1)])) {
            Swap(c);
            return EndIntoFace(c, j, i, false);
        }
        if (FreeE(c, i + 1, T(c, i, j), T(c, i + 1, j))) {
            kvWallRemove(c.list, c.e);
            kvWallTidy(c.n);
            if (kvWallNoVisibleSide(c.n)) DropN(c);
            return OutWallResolve::Done;
        }
        kvWallHide(c.e, i, EP(c, i), Pt(c, i, j));
        kvWallHide(c.e, i + 1, Pt(c, i + 1, j), EP(c, i + 2));
        kvWallHide(c.e, i + 2, EP(c, i + 2), EP(c, i + 3));
        kvWallHide(c.e, i + 3, EP(c, i + 3), EP(c, i));
        kvWallHide(c.n, j, Pt(c, i, j), Pt(c, i + 1, j));
        return OutWallResolve::Finish;
    }
    if (V(c, i + 3, j + 1) || V(c, i + 1, j + 3)) return JointBlock(c, i, j);
    if (!V(c, i + 2, j + 3) && !V(c, i + 2, j + 1)) {
        if (!V(c, i + 3, j + 2) && !V(c, i + 1, j + 2)) return OutWallResolve::None;
        Swap(c);
        std::swap(i, j);
    }
    EndWithinE(c, i, j);
    return OutWallResolve::Finish;
}

OutWallResolve TwoHit(Ctx& c) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (c.v[i][j]) {
                const OutWallResolve o = TwoHitPair(c, i, j);
                if (o != OutWallResolve::None) return o;
            }
    return OutWallResolve::None;
}

// ---- general union -----------------------------------------------------------------------------

bool InsideQuad(kvWallV2 p, const kvWallV2 q[4]) {
    for (int k = 0; k < 4; ++k)
        if (!kvWallLeft(p, q[k], q[M(k + 1)])) return false;
    return true;
}

void GeneralUnion(Ctx& c) {
    bool nIn[4], eIn[4];
    for (int k = 0; k < 4; ++k) {
        nIn[k] = InsideQuad(c.np[k], c.ep);
        eIn[k] = InsideQuad(c.ep[k], c.np);
    }
    for (int k = 0; k < 4; ++k) {
        if (eIn[k] && eIn[M(k + 1)]) kvWallHide(c.e, k, EP(c, k), EP(c, k + 1));
        if (nIn[k] && nIn[M(k + 1)]) kvWallHide(c.n, k, NP(c, k), NP(c, k + 1));
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (!c.v[i][j]) continue;
            if (eIn[i]) kvWallHide(c.e, i, EP(c, i), Pt(c, i, j));
            if (eIn[M(i + 1)]) kvWallHide(c.e, i, Pt(c, i, j), EP(c, i + 1));
            if (nIn[j]) kvWallHide(c.n, j, NP(c, j), Pt(c, i, j));
            if (nIn[M(j + 1)]) kvWallHide(c.n, j, Pt(c, i, j), NP(c, j + 1));
            for (int j2 = j + 1; j2 < 4; ++j2)
                if (c.v[i][j2]) {
                    kvWallHide(c.e, i, Pt(c, i, j), Pt(c, i, j2));
                    break;
                }
            for (int i2 = i + 1; i2 < 4; ++i2)
                if (c.v[i2][j]) {
                    kvWallHide(c.n, j, Pt(c, i, j), Pt(c, i2, j));
                    break;
                }
        }
    kvWallTidy(c.e);
    kvWallTidy(c.n);
    if (kvWallVersion() >= 1) kvWallUnify(c.n, c.e);
    if (kvWallNoVisibleSide(c.n)) DropN(c);
    LeaveE(c);
}

// ---- shared corners ------------------------------------------------------------------------------

// One row per rule: shared corners a (of E) and b (of N), the other end corners a2 and b2,
// the first test's line on E and the second's on N, (i, j), the two table entries, and the
// four tolerant tests (point corner, line from, line to), the last two negated.
struct SharedRule {
    int8_t a, b, a2, b2, f0, f1, s0, s1, i, j, e1i, e1j, e2i, e2j;
    int8_t alt[4][3];
};
constexpr SharedRule kShared[8] = {
    {0, 1, 3, 2, 0, 3, 2, 1, 0, 0, 0, 0, 3, 1, {{0, 3, 0}, {1, 1, 2}, {0, 1, 0}, {1, 1, 0}}},
    {0, 3, 3, 0, 0, 3, 0, 3, 0, 2, 0, 2, 3, 3, {{2, 3, 0}, {1, 3, 0}, {2, 1, 0}, {1, 3, 2}}},
    {1, 0, 2, 3, 2, 1, 0, 3, 0, 0, 0, 0, 1, 3, {{3, 0, 1}, {2, 0, 1}, {3, 2, 1}, {2, 0, 3}}},
    {1, 2, 2, 1, 2, 1, 2, 1, 0, 2, 0, 2, 1, 1, {{1, 0, 1}, {2, 2, 3}, {1, 2, 1}, {2, 2, 1}}},
    {2, 3, 1, 0, 2, 1, 0, 3, 1, 3, 1, 3, 2, 2, {{2, 1, 2}, {3, 3, 0}, {2, 3, 2}, {3, 3, 2}}},
    {2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 2, 0, {{0, 1, 2}, {3, 1, 2}, {0, 3, 2}, {3, 1, 0}}},
    {3, 2, 0, 1, 0, 3, 2, 1, 2, 2, 3, 1, 2, 2, {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {0, 2, 1}}},
    {3, 0, 0, 3, 0, 3, 0, 3, 2, 0, 3, 3, 2, 0, {{3, 2, 3}, {0, 0, 1}, {3, 0, 3}, {0, 0, 3}}},
};

bool SharedRuleMatches(const Ctx& c, const SharedRule& r) {
    if (!kvWallEq(Ec(c, r.a), Nc(c, r.b)) || kvWallEq(Ec(c, r.a2), Nc(c, r.b2))) return false;
    const kvWallV2 nb2 = Nc(c, r.b2), ea2 = Ec(c, r.a2);
    const kvWallV2 f0 = Ec(c, r.f0), f1 = Ec(c, r.f1), s0 = Nc(c, r.s0), s1 = Nc(c, r.s1);
    if (kvWallVersion() == 0) return kvWallLeft(nb2, f0, f1) && kvWallLeft(ea2, s0, s1);
    if (kvWallClearlyLeft(nb2, f0, f1) && kvWallClearlyLeft(ea2, s0, s1)) return true;
    const auto& t = r.alt;
    return kvWallLeftOrOn(Nc(c, t[0][0]), Ec(c, t[0][1]), Ec(c, t[0][2])) &&
           kvWallLeftOrOn(Ec(c, t[1][0]), Nc(c, t[1][1]), Nc(c, t[1][2])) &&
           !kvWallLeftOrOn(Nc(c, t[2][0]), Ec(c, t[2][1]), Ec(c, t[2][2])) &&
           !kvWallLeftOrOn(Ec(c, t[3][0]), Nc(c, t[3][1]), Nc(c, t[3][2]));
}

// Resolves the pair when a shared-corner rule matches. Where neither wall end can be mitred
// or trimmed, both joint points are the shared corner itself and hiding between them would
// hide nothing, leaving an end face visible inside the other wall: the pair then goes to the
// general union, which hides what lies inside.
bool SharedCorner(Ctx& c) {
    for (const SharedRule& r : kShared) {
        if (!SharedRuleMatches(c, r)) continue;
        const kvWallV2 at = Ec(c, r.a);
        c.t[r.e1i][r.e1j] = c.t[r.e2i][r.e2j] = at;
        c.v[r.e1i][r.e1j] = c.v[r.e2i][r.e2j] = true;
        c.hits = 2;
        int i = r.i, j = r.j;
        if (JointMoves(c, &i, &j)) {
            FinishWallResolve(c);
        } else {
            ComputeTable(c);
            GeneralUnion(c);
        }
        return true;
    }
    return false;
}

}  // namespace kvwallresolve

void kvWallResolve(kvwalllisttyp* list, kvWallNode* e, kvWallNode* n, bool fromAdd,
                   kvWallVisit* visit, bool* keep, int depth) {
    using namespace kvwallresolve;
    if (e == n) {
        kvWallAdvance(visit);
        return;
    }
    Ctx c{};
    c.list = list;
    c.e = e;
    c.n = n;
    c.fromAdd = fromAdd;
    c.visit = visit;
    c.keep = keep;
    c.depth = depth;
    kvWallOffsetQuad(e, fromAdd ? 1 : -1, c.ep);
    for (int k = 0; k < 4; ++k) c.np[k] = kvWallCorner(n, k);
    if (SharedCorner(c)) return;
    ComputeTable(c);
    if (c.hits == 0) {
        NoHit(c);
        return;
    }
    if (kvWallVersion() >= 1 && fromAdd && c.hits == 4 && CrossingPattern(c, nullptr, nullptr)) {
        kvWallOffsetQuad(e, -1, c.ep);
        ComputeTable(c);
    }
    OutWallResolve o = OutWallResolve::None;
    if (c.hits == 4)
        o = FourHit(c);
    else if (c.hits == 2)
        o = TwoHit(c);
    if (o == OutWallResolve::Finish)
        FinishWallResolve(c);
    else if (o == OutWallResolve::None)
        GeneralUnion(c);
}
