// The wall intersector's outline model: predicates with their tolerances, the shared points
// and wall nodes, and the elementary operations on a wall's outline.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvWallModel.h"

namespace kvwalloutline {

constexpr float kEqTol = 0.001f;
constexpr float kBoxGrow = 0.001f;
// Inward offsets of sides 0..3 for the offset quads (0.9, 1.0, 1.1, 1.2 x 1.2345e-4).
constexpr float kSideOffset[4] = {0.00011110499f, 1.2345e-4f, 1.35795e-4f, 1.4814e-4f};
constexpr int32_t kPntChunk = 1024;
constexpr int32_t kNodeChunk = 256;

float Dist2(const kvWallPnt* a, const kvWallPnt* b) {
    const float dx = a->x - b->x, dy = a->y - b->y;
    return dx * dx + dy * dy;
}
float Dist2(const kvWallPnt* a, kvWallV2 b) {
    const float dx = a->x - b.x, dy = a->y - b.y;
    return dx * dx + dy * dy;
}

// The tolerant left value: exact for version 3; versions 0..2 keep the older, lopsided scaling.
bool TolerantValue(kvWallV2 p, kvWallV2 a, kvWallV2 b, float* v) {
    const float ux = b.x - a.x, uy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
    const float lu2 = ux * ux + uy * uy, lw2 = wx * wx + wy * wy;
    if (lu2 == 0 || lw2 == 0) return false;
    const float lu = std::sqrt(lu2), lw = std::sqrt(lw2);
    if (kvWallVersion() >= 3)
        *v = (ux * wy - uy * wx) / (lu * lw);
    else
        *v = (ux / lu) * wy - uy * wx / lw2;
    return true;
}

// ---- side arrays ------------------------------------------------------------------------
bool Reserve(kvWallSide& s, int32_t need) {
    if (need <= s.cap) return true;
    int32_t cap = s.cap * 2;
    if (cap < need) cap = need;
    auto** p = static_cast<kvWallPnt**>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(kvWallPnt*) * cap, "split points", 1, "", 0));
    if (!p) return false;
    std::memcpy(p, s.pts, sizeof(kvWallPnt*) * s.cnt);
    if (s.pts != s.inl) std::free(s.pts);
    s.pts = p;
    s.cap = cap;
    return true;
}

// Out of memory leaves the side as it was: the step in progress is given up.
void Insert(kvWallSide& s, int32_t at, kvWallPnt* p) {
    if (!Reserve(s, s.cnt + 1)) return;
    std::memmove(s.pts + at + 1, s.pts + at, sizeof(kvWallPnt*) * (s.cnt - at));
    s.pts[at] = p;
    ++s.cnt;
    ++p->refs;
}

// Removes the split points [a, b).
void RemoveRange(kvWallSide& s, int32_t a, int32_t b) {
    if (b <= a) return;
    for (int32_t i = a; i < b; ++i) --s.pts[i]->refs;
    std::memmove(s.pts + a, s.pts + b, sizeof(kvWallPnt*) * (s.cnt - b));
    s.cnt -= b - a;
}

void ClearSide(kvWallSide& s) { RemoveRange(s, 0, s.cnt); }

bool Bit(const kvWallNode* w, int b) { return (w->flags >> b) & 1; }
void SetBit(kvWallNode* w, int b, bool on) {
    if (on)
        w->flags |= 1 << b;
    else
        w->flags &= ~(1 << b);
}
// With no split points left a side is wholly what its first piece is.
void SettleEmpty(kvWallNode* w, int k) {
    if (w->side[k].cnt == 0) SetBit(w, k, Bit(w, 4 + k));
}

// Number of split points of side k not farther from corner k than x.
int32_t Pos(const kvWallNode* w, int k, const kvWallPnt* x) {
    const kvWallSide& s = w->side[k];
    const float d = Dist2(x, w->c[k]);
    int32_t n = 0;
    for (int32_t i = 0; i < s.cnt; ++i)
        if (Dist2(s.pts[i], w->c[k]) <= d) ++n;
    return n;
}

void HideWhole(kvWallNode* w, int k) {
    ClearSide(w->side[k]);
    SetBit(w, k, false);
    SetBit(w, 4 + k, false);
}

void HideInner(kvWallNode* w, int k, kvWallPnt* p, kvWallPnt* q) {
    kvWallSide& s = w->side[k];
    const int32_t a = Pos(w, k, p), b = Pos(w, k, q);
    const bool visA = kvWallPieceVisible(w, k, a), visB = kvWallPieceVisible(w, k, b);
    if (a == b) {
        if (!visA) return;
        Insert(s, a, q);
        Insert(s, a, p);
        return;
    }
    RemoveRange(s, a, b);
    int32_t at = a;
    if (visA) Insert(s, at++, p);
    if (visB) Insert(s, at, q);
    SettleEmpty(w, k);
}

void HideToEnd(kvWallNode* w, int k, kvWallPnt* p) {
    kvWallSide& s = w->side[k];
    const int32_t a = Pos(w, k, p);
    const bool vis = kvWallPieceVisible(w, k, a);
    RemoveRange(s, a, s.cnt);
    if (vis) Insert(s, s.cnt, p);
    SettleEmpty(w, k);
}

void HideFromStart(kvWallNode* w, int k, kvWallPnt* q) {
    kvWallSide& s = w->side[k];
    const int32_t b = Pos(w, k, q);
    const bool vis = kvWallPieceVisible(w, k, b);
    RemoveRange(s, 0, b);
    if (vis) Insert(s, 0, q);
    SetBit(w, 4 + k, false);
    if (s.cnt == 0) SetBit(w, k, false);
}

}  // namespace kvwalloutline

// Points and nodes come in chunks: a storey's walls cost a few allocations, not one each.
struct kvWallPntChunk {
    kvWallPntChunk* next;
    int32_t used;
    kvWallPnt pts[kvwalloutline::kPntChunk];
};

struct kvWallNodeChunk {
    kvWallNodeChunk* next;
    kvWallNode nodes[kvwalloutline::kNodeChunk];
};

// ---- predicates ----------------------------------------------------------------------------

bool kvWallLeft(kvWallV2 p, kvWallV2 a, kvWallV2 b) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
}

bool kvWallEq(kvWallV2 a, kvWallV2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < kvwalloutline::kEqTol;
}

bool kvWallLeftOrOn(kvWallV2 p, kvWallV2 a, kvWallV2 b) {
    float v;
    return !kvwalloutline::TolerantValue(p, a, b, &v) || v > -0.001f;
}

bool kvWallClearlyLeft(kvWallV2 p, kvWallV2 a, kvWallV2 b) {
    float v;
    return !kvwalloutline::TolerantValue(p, a, b, &v) || v > 0.001f;
}

bool kvWallSameDir(kvWallV2 a, kvWallV2 b, kvWallV2 c) {
    const float ux = b.x - a.x, uy = b.y - a.y, vx = b.x - c.x, vy = b.y - c.y;
    const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    if (lu == 0 || lv == 0) return false;
    return (ux * vx + uy * vy) / (lu * lv) > 0.9f;
}

bool kvWallSegCross(kvWallV2 a0, kvWallV2 a1, kvWallV2 b0, kvWallV2 b1) {
    const float dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const float den = dax * dby - day * dbx;
    if (den == 0) return false;
    const float ex = b0.x - a0.x, ey = b0.y - a0.y;
    const float s = (ex * dby - ey * dbx) / den, t = (ex * day - ey * dax) / den;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

void kvWallOffsetQuad(const kvWallNode* w, int sign, kvWallV2 out[4]) {
    // Moved lines of every side: a point on it and its direction.
    kvWallV2 p[4], d[4];
    for (int k = 0; k < 4; ++k) {
        const kvWallV2 a = kvWallCorner(w, k), b = kvWallCorner(w, k + 1);
        d[k] = {b.x - a.x, b.y - a.y};
        const float len = std::sqrt(d[k].x * d[k].x + d[k].y * d[k].y);
        p[k] = a;
        if (len > 0) {
            // Inward is to the left of the counter-clockwise side; growing goes the other way.
            const float off = -sign * kvwalloutline::kSideOffset[k] / len;
            p[k].x += -d[k].y * off;
            p[k].y += d[k].x * off;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const int m = (k + 3) & 3;
        const float den = d[m].x * d[k].y - d[m].y * d[k].x;
        if (den == 0) {
            out[k] = {p[m].x + d[m].x, p[m].y + d[m].y};
            continue;
        }
        const float ex = p[k].x - p[m].x, ey = p[k].y - p[m].y;
        const float s = (ex * d[k].y - ey * d[k].x) / den;
        out[k] = {p[m].x + d[m].x * s, p[m].y + d[m].y * s};
    }
}

// ---- points and nodes ----------------------------------------------------------------------

kvWallPnt* kvWallNewPnt(kvwalllisttyp* list, float x, float y) {
    kvWallPntChunk* c = list->pntChunks;
    if (!c || c->used == kvwalloutline::kPntChunk) {
        // Chunks are prepended; numbering never walks them, so the order does not matter.
        auto* n = static_cast<kvWallPntChunk*>(
            kvAllocZeroed(__FILE__, __LINE__, sizeof(kvWallPntChunk), "wall points", 1, "", 0));
        if (!n) return nullptr;
        n->next = c;
        list->pntChunks = n;
        c = n;
    }
    kvWallPnt* p = &c->pts[c->used++];
    p->x = x;
    p->y = y;
    p->refs = 0;
    p->wall1 = p->wall2 = nullptr;
    p->index = -1;
    p->wallIdx1 = p->wallIdx2 = -1;
    return p;
}

kvWallNode* kvWallNewNode(kvwalllisttyp* list) {
    if (!list->freeNodes) {
        auto* c = static_cast<kvWallNodeChunk*>(
            kvAllocZeroed(__FILE__, __LINE__, sizeof(kvWallNodeChunk), "wall nodes", 1, "", 0));
        if (!c) return nullptr;
        c->next = list->nodeChunks;
        list->nodeChunks = c;
        for (int32_t i = kvwalloutline::kNodeChunk - 1; i >= 0; --i) {
            kvWallNode* n = &c->nodes[i];
            for (kvWallSide& s : n->side) {
                s.pts = s.inl;
                s.cap = kvWallSide::kInline;
            }
            n->next = list->freeNodes;
            list->freeNodes = n;
        }
    }
    kvWallNode* w = list->freeNodes;
    list->freeNodes = w->next;
    for (int k = 0; k < 4; ++k) {
        w->c[k] = nullptr;
        w->side[k].cnt = 0;
    }
    w->value = 0;
    w->index = -1;
    w->flags = 255;
    w->inList = false;
    w->prev = w->next = nullptr;
    return w;
}

void kvWallFreeNode(kvwalllisttyp* list, kvWallNode* w) {
    w->next = list->freeNodes;
    list->freeNodes = w;
}

void kvWallFreeStorage(kvwalllisttyp* list) {
    while (kvWallPntChunk* c = list->pntChunks) {
        list->pntChunks = c->next;
        std::free(c);
    }
    while (kvWallNodeChunk* c = list->nodeChunks) {
        list->nodeChunks = c->next;
        for (kvWallNode& n : c->nodes)
            for (kvWallSide& s : n.side)
                if (s.pts && s.pts != s.inl) std::free(s.pts);
        std::free(c);
    }
    list->freeNodes = nullptr;
}

void kvWallComputeBoxes(kvWallNode* w) {
    float mnx = w->c[0]->x, mny = w->c[0]->y, mxx = mnx, mxy = mny;
    for (int k = 1; k < 4; ++k) {
        mnx = std::fmin(mnx, w->c[k]->x);
        mny = std::fmin(mny, w->c[k]->y);
        mxx = std::fmax(mxx, w->c[k]->x);
        mxy = std::fmax(mxy, w->c[k]->y);
    }
    const float g = kvwalloutline::kBoxGrow;
    w->outer[0] = mnx - g;
    w->outer[1] = mny - g;
    w->outer[2] = mxx + g;
    w->outer[3] = mxy + g;
    w->inner[0] = mnx + g;
    w->inner[1] = mny + g;
    w->inner[2] = mxx - g;
    w->inner[3] = mxy - g;
}

void kvWallReleaseAll(kvWallNode* w) {
    for (int k = 0; k < 4; ++k) {
        kvwalloutline::ClearSide(w->side[k]);
        if (w->c[k]) --w->c[k]->refs;
    }
}

void kvWallRemove(kvwalllisttyp* list, kvWallNode* w) {
    if (!w->inList) return;
    for (kvWallVisit* v = list->visits; v; v = v->outer)
        if (v->cur == w) {
            v->cur = w->next;
            v->onNext = true;
        }
    if (w->prev) w->prev->next = w->next; else list->first = w->next;
    if (w->next) w->next->prev = w->prev; else list->last = w->prev;
    w->inList = false;
    kvWallReleaseAll(w);
    // Callers further up may still hold the node: it is recycled when the add ends.
    w->prev = nullptr;
    w->next = list->removed;
    list->removed = w;
}

void kvWallAdvance(kvWallVisit* v) {
    if (v->onNext) {
        v->onNext = false;
        return;
    }
    if (v->cur) v->cur = v->cur->next;
}

// ---- outline operations ----------------------------------------------------------------------

bool kvWallPieceVisible(const kvWallNode* w, int k, int piece) {
    return ((piece & 1) == 0) == kvwalloutline::Bit(w, 4 + k);
}

void kvWallHide(kvWallNode* w, int k, kvWallPnt* p, kvWallPnt* q) {
    k &= 3;
    if (!p || !q || !kvwalloutline::Bit(w, k)) return;
    const kvWallPnt* ck = w->c[k];
    if (kvwalloutline::Dist2(q, ck) < kvwalloutline::Dist2(p, ck)) {
        kvWallPnt* t = p;
        p = q;
        q = t;
    }
    const bool fromStart = p == ck, toEnd = q == w->c[(k + 1) & 3];
    kvWallSide& s = w->side[k];
    if (fromStart && toEnd) {
        kvwalloutline::HideWhole(w, k);
        return;
    }
    if (s.cnt == 0) {
        if (fromStart) {
            kvwalloutline::Insert(s, 0, q);
            kvwalloutline::SetBit(w, 4 + k, false);
        } else if (toEnd) {
            kvwalloutline::Insert(s, 0, p);
        } else {
            kvwalloutline::Insert(s, 0, p);
            kvwalloutline::Insert(s, 1, q);
        }
        return;
    }
    if (fromStart)
        kvwalloutline::HideFromStart(w, k, q);
    else if (toEnd)
        kvwalloutline::HideToEnd(w, k, p);
    else
        kvwalloutline::HideInner(w, k, p, q);
}

void kvWallMove(kvWallNode* w, int k, kvWallPnt* p, bool extendP, kvWallPnt* q, bool extendQ) {
    using namespace kvwalloutline;
    k &= 3;
    const int kp = (k + 3) & 3, kn = (k + 1) & 3;
    kvWallPnt* oldP = w->c[k];
    kvWallPnt* oldQ = w->c[kn];
    bool oldPKept = false, oldQKept = false;
    kvWallSide& before = w->side[kp];
    if (p && before.cnt > 0) {
        if (extendP) {
            if (!kvWallPieceVisible(w, kp, before.cnt)) {
                Insert(before, before.cnt, oldP);
                oldPKept = true;
            }
        } else {
            const float d = Dist2(p, w->c[kp]);
            int32_t keep = 0;
            while (keep < before.cnt && Dist2(before.pts[keep], w->c[kp]) <= d) ++keep;
            RemoveRange(before, keep, before.cnt);
            SettleEmpty(w, kp);
        }
    }
    kvWallSide& after = w->side[kn];
    if (q && after.cnt > 0) {
        if (extendQ) {
            if (!kvWallPieceVisible(w, kn, 0)) {
                Insert(after, 0, oldQ);
                SetBit(w, 4 + kn, true);
                oldQKept = true;
            }
        } else {
            const float d = Dist2(q, oldQ);
            int32_t drop = 0;
            while (drop < after.cnt && Dist2(after.pts[drop], oldQ) <= d) ++drop;
            RemoveRange(after, 0, drop);
            if (drop & 1) SetBit(w, 4 + kn, !Bit(w, 4 + kn));
            SettleEmpty(w, kn);
        }
    }
    HideWhole(w, k);
    if (p) {
        if (!oldPKept) --oldP->refs;
        w->c[k] = p;
        ++p->refs;
    }
    if (q) {
        if (!oldQKept) --oldQ->refs;
        w->c[kn] = q;
        ++q->refs;
    }
    kvWallComputeBoxes(w);
}

bool kvWallFree(const kvWallNode* w, int k, const kvWallV2* p, const kvWallV2* q) {
    using namespace kvwalloutline;
    k &= 3;
    const int kp = (k + 3) & 3;
    if (w->c[k]->refs >= 2) return false;
    const kvWallSide& before = w->side[kp];
    const kvWallSide& here = w->side[k];
    if (before.cnt > 0 && !kvWallPieceVisible(w, kp, before.cnt)) return false;
    if (here.cnt > 0 && !kvWallPieceVisible(w, k, 0)) return false;
    if (p && before.cnt > 0 &&
        Dist2(before.pts[before.cnt - 1], w->c[kp]) > Dist2(w->c[kp], *p))
        return false;
    if (q && here.cnt > 0 && !(Dist2(here.pts[0], w->c[k]) > Dist2(w->c[k], *q))) return false;
    return true;
}

void kvWallTidy(kvWallNode* w) {
    using namespace kvwalloutline;
    for (int k = 0; k < 4; ++k) {
        kvWallSide& s = w->side[k];
        const kvWallPnt* a = w->c[k];
        const kvWallPnt* b = w->c[(k + 1) & 3];
        if (kvWallEq(kvWallXY(a), kvWallXY(b))) {
            HideWhole(w, k);
            continue;
        }
        while (s.cnt > 0 && kvWallEq(kvWallXY(s.pts[0]), kvWallXY(a))) {
            RemoveRange(s, 0, 1);
            SetBit(w, 4 + k, !Bit(w, 4 + k));
        }
        while (s.cnt > 0 && kvWallEq(kvWallXY(s.pts[s.cnt - 1]), kvWallXY(b)))
            RemoveRange(s, s.cnt - 1, s.cnt);
        for (int32_t i = 0; i + 1 < s.cnt;) {
            if (kvWallEq(kvWallXY(s.pts[i]), kvWallXY(s.pts[i + 1])))
                RemoveRange(s, i, i + 2);
            else
                ++i;
        }
        SettleEmpty(w, k);
    }
}

namespace kvwalloutline {
// The slot takes the last point of v that equals it (v's order: corner k, then side k).
void UnifySlot(kvWallPnt** slot, const kvWallNode* v) {
    kvWallPnt* best = nullptr;
    const kvWallV2 at = kvWallXY(*slot);
    for (int k = 0; k < 4; ++k) {
        if (v->c[k] != *slot && kvWallEq(kvWallXY(v->c[k]), at)) best = v->c[k];
        const kvWallSide& s = v->side[k];
        for (int32_t i = 0; i < s.cnt; ++i)
            if (s.pts[i] != *slot && kvWallEq(kvWallXY(s.pts[i]), at)) best = s.pts[i];
    }
    if (!best) return;
    --(*slot)->refs;
    *slot = best;
    ++best->refs;
}
}  // namespace kvwalloutline

void kvWallUnify(kvWallNode* w, const kvWallNode* v) {
    for (int k = 0; k < 4; ++k) {
        kvwalloutline::UnifySlot(&w->c[k], v);
        kvWallSide& s = w->side[k];
        for (int32_t i = 0; i < s.cnt; ++i) kvwalloutline::UnifySlot(&s.pts[i], v);
    }
}

bool kvWallNoVisibleSide(const kvWallNode* w) { return (w->flags & 0x0F) == 0; }

bool kvWallBoxesApart(const float a[4], const float b[4]) {
    return a[0] > b[2] || a[1] > b[3] || b[0] > a[2] || b[1] > a[3];
}

kvWallRelation kvWallContain(const kvWallNode* w, const kvWallNode* n, bool recheck) {
    if (kvWallBoxesApart(recheck ? w->inner : w->outer, recheck ? n->inner : n->outer))
        return kvWallRelation::Apart;
    kvWallV2 q[4];
    kvWallOffsetQuad(w, recheck ? -1 : 1, q);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (kvWallSegCross(q[i], q[(i + 1) & 3], kvWallCorner(n, j), kvWallCorner(n, j + 1)))
                return kvWallRelation::Overlap;
    bool inside = true;
    for (int i = 0; i < 4 && inside; ++i)
        inside = kvWallLeft(kvWallCorner(n, 0), q[i], q[(i + 1) & 3]);
    if (inside) return kvWallRelation::NInsideW;
    inside = true;
    for (int j = 0; j < 4 && inside; ++j)
        inside = kvWallLeft(q[0], kvWallCorner(n, j), kvWallCorner(n, j + 1));
    return inside ? kvWallRelation::WInsideN : kvWallRelation::Apart;
}
