// The wall intersector's flat interface: wall lists, adding a wall (containment against every
// wall of the list, then resolving each overlapping pair), and numbering the merged outline.
#include <cmath>
#include <cstdlib>

#include "kvcore.h"
#include "kverror.h"
#include "kvWallModel.h"

namespace kvwalllist {

int32_t g_version = 3;

void ReportRefusal(const char* why) {
    kvErrorSourceFile = __FILE__;
    kvErrorSourceLine = __LINE__;
    kvReportError(kvErrMessage, "Wall not added: %s", why);
}

bool CornersFinite(const WandEingabeSatz* r) {
    const float v[8] = {r->x0, r->y0, r->x1, r->y1, r->x2, r->y2, r->x3, r->y3};
    for (float f : v)
        if (!std::isfinite(f)) return false;
    return true;
}

// The new wall runs against every wall of the list in turn.
bool IntersectWithList(kvwalllisttyp* list, kvWallNode* n) {
    bool keep = true;
    kvWallVisit visit{list->first, false, list->visits};
    list->visits = &visit;
    while (keep && visit.cur) {
        kvWallNode* w = visit.cur;
        switch (kvWallContain(w, n, false)) {
        case kvWallRelation::Apart:
            kvWallAdvance(&visit);
            break;
        case kvWallRelation::WInsideN:
            kvWallRemove(list, w);
            kvWallAdvance(&visit);
            break;
        case kvWallRelation::NInsideW:
            keep = false;
            break;
        case kvWallRelation::Overlap:
            kvWallResolve(list, w, n, true, &visit, &keep, 0);
            break;
        }
        if (n->index == -2) keep = false;
    }
    list->visits = visit.outer;
    return keep;
}

void Append(kvwalllisttyp* list, kvWallNode* n) {
    n->prev = list->last;
    n->next = nullptr;
    if (list->last) list->last->next = n; else list->first = n;
    list->last = n;
    n->inList = true;
}

void RecycleRemoved(kvwalllisttyp* list) {
    while (kvWallNode* w = list->removed) {
        list->removed = w->next;
        kvWallFreeNode(list, w);
    }
}

void RecordWall(kvWallPnt* p, kvWallNode* w) {
    if (!p->wall1)
        p->wall1 = w;
    else if (p->wall1 != w)
        p->wall2 = w;
}

// Coincident points of neighbouring walls become one; every point learns up to two walls
// whose visible outline passes through it.
void ResultPass(kvwalllisttyp* list) {
    for (kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k) {
            w->c[k]->wall1 = w->c[k]->wall2 = nullptr;
            for (int32_t i = 0; i < w->side[k].cnt; ++i)
                w->side[k].pts[i]->wall1 = w->side[k].pts[i]->wall2 = nullptr;
        }
    for (kvWallNode* w = list->first; w; w = w->next)
        for (kvWallNode* v = list->first; v != w; v = v->next)
            if (!kvWallBoxesApart(v->outer, w->outer)) kvWallUnify(w, v);
    for (kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k) {
            const int kp = (k + 3) & 3;
            const kvWallSide& before = w->side[kp];
            const bool visBefore = ((w->flags >> kp) & 1) &&
                                   (before.cnt == 0 || kvWallPieceVisible(w, kp, before.cnt));
            if (((w->flags >> (4 + k)) & 1) || visBefore) RecordWall(w->c[k], w);
            for (int32_t i = 0; i < w->side[k].cnt; ++i) RecordWall(w->side[k].pts[i], w);
        }
}

int32_t WallIndex(const kvWallNode* w) { return w ? w->index : -1; }

void NumberPoint(kvWallPnt* p, int32_t* next) {
    if (p->index >= 0) return;
    p->index = (*next)++;
    p->wallIdx1 = WallIndex(p->wall1);
    p->wallIdx2 = WallIndex(p->wall2);
}

void Number(kvwalllisttyp* list) {
    ResultPass(list);
    int32_t walls = 0, pnts = 0, segs = 0;
    for (kvWallNode* w = list->first; w; w = w->next) {
        w->index = walls++;
        for (int k = 0; k < 4; ++k) {
            w->c[k]->index = -1;
            w->c[k]->wallIdx1 = w->c[k]->wallIdx2 = -1;
            for (int32_t i = 0; i < w->side[k].cnt; ++i) {
                kvWallPnt* p = w->side[k].pts[i];
                p->index = -1;
                p->wallIdx1 = p->wallIdx2 = -1;
            }
        }
    }
    for (kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k) NumberPoint(w->c[k], &pnts);
    for (kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k)
            for (int32_t i = 0; i < w->side[k].cnt; ++i, ++segs)
                NumberPoint(w->side[k].pts[i], &pnts);
    list->wallCnt = walls;
    list->pntCnt = pnts;
    list->segIndCnt = segs;
    list->dirty = 0;
}

// Points are written once each, in index order: the order in which numbering met them.
void WritePoint(const kvWallPnt* p, kvwallpnttyp* out, int32_t* written) {
    if (p->index != *written) return;
    kvwallpnttyp& r = out[(*written)++];
    r.x = p->x;
    r.y = p->y;
    r.wall1 = p->wallIdx1;
    r.wall2 = p->wallIdx2;
}

}  // namespace kvwalllist

int32_t kvWallVersion() { return kvwalllist::g_version; }

KV_API int SetWallIntersectorVersion(int32_t version) {
    if (version < 0 || version > 3) return 0;
    kvwalllist::g_version = version;
    return 1;
}

KV_API int kvNewWallList(kvwalllisttyp** out) {
    if (!out) return 0;
    *out = static_cast<kvwalllisttyp*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(kvwalllisttyp), "wall list", 1, "", 0));
    return *out ? 1 : 0;
}

KV_API int kvDelWallList(kvwalllisttyp** list) {
    if (!list || !*list) return 0;
    kvWallFreeStorage(*list);
    std::free(*list);
    *list = nullptr;
    return 1;
}

KV_API int kvAddOneWall(kvwalllisttyp* list, const WandEingabeSatz* r) {
    using namespace kvwalllist;
    if (!list) {
        ReportRefusal("no wall list");
        return 0;
    }
    if (!r || !CornersFinite(r)) {
        ReportRefusal(r ? "a corner is not a number" : "no wall record");
        return 0;
    }
    list->dirty = 1;
    const float xy[8] = {r->x0, r->y0, r->x1, r->y1, r->x2, r->y2, r->x3, r->y3};
    kvWallPnt* c[4];
    for (int k = 0; k < 4; ++k)
        if (!(c[k] = kvWallNewPnt(list, xy[2 * k], xy[2 * k + 1]))) return 0;
    kvWallNode* n = kvWallNewNode(list);
    if (!n) return 0;
    for (int k = 0; k < 4; ++k) n->c[k] = c[k];
    n->value = r->value;
    // Counter-clockwise corners: the inside of the wall lies left of every side.
    const float cross = (c[1]->x - c[0]->x) * (c[2]->y - c[0]->y) -
                        (c[1]->y - c[0]->y) * (c[2]->x - c[0]->x);
    if (!(cross > 0)) {
        n->c[0] = c[1];
        n->c[1] = c[0];
        n->c[2] = c[3];
        n->c[3] = c[2];
    }
    kvWallComputeBoxes(n);
    for (int k = 0; k < 4; ++k) ++n->c[k]->refs;
    const bool keep = IntersectWithList(list, n);
    if (keep && n->index != -2) {
        Append(list, n);
    } else {
        if (n->index != -2) kvWallReleaseAll(n);
        kvWallFreeNode(list, n);
    }
    RecycleRemoved(list);
    return 1;
}

KV_API int kvGetAllWallCnt(kvwalllisttyp* list, int32_t* walls, int32_t* points,
                           int32_t* segInds) {
    if (!list) return 0;
    if (list->dirty) kvwalllist::Number(list);
    if (walls) *walls = list->wallCnt;
    if (points) *points = list->pntCnt;
    if (segInds) *segInds = list->segIndCnt;
    return 1;
}

KV_API int kvGetAllWalls(kvwalllisttyp* list, OUTWALL* out) {
    if (!kvGetAllWallCnt(list, nullptr, nullptr, nullptr)) return 0;
    if (!out) return 1;
    int32_t first = 0;
    for (const kvWallNode* w = list->first; w; w = w->next, ++out) {
        out->value = w->value;
        for (int k = 0; k < 4; ++k) {
            out->corner[k] = w->c[k]->index;
            out->sideCnt[k] = w->side[k].cnt;
        }
        out->firstSegInd = first;
        out->flags = w->flags & 0xFF;
        for (int k = 0; k < 4; ++k) first += w->side[k].cnt;
    }
    return 1;
}

KV_API int kvGetAllWallPnts(kvwalllisttyp* list, kvwallpnttyp* out) {
    if (!kvGetAllWallCnt(list, nullptr, nullptr, nullptr)) return 0;
    if (!out) return 1;
    int32_t written = 0;
    for (const kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k) kvwalllist::WritePoint(w->c[k], out, &written);
    for (const kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k)
            for (int32_t i = 0; i < w->side[k].cnt; ++i)
                kvwalllist::WritePoint(w->side[k].pts[i], out, &written);
    return 1;
}

KV_API int kvGetAllWallSegInds(kvwalllisttyp* list, int32_t* out) {
    if (!kvGetAllWallCnt(list, nullptr, nullptr, nullptr)) return 0;
    if (!out) return 1;
    for (const kvWallNode* w = list->first; w; w = w->next)
        for (int k = 0; k < 4; ++k)
            for (int32_t i = 0; i < w->side[k].cnt; ++i) *out++ = w->side[k].pts[i]->index;
    return 1;
}
