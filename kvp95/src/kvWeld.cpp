// Welding of equal points per sub-object and removal of points no face uses; both work in
// place on a raw object before it is made usable.
#include <algorithm>
#include <vector>

#include "kvcore.h"

int ComparePointsPosUV(const kvpnttyp* a, const kvpnttyp* b) {
    const float ka[5] = {a->p.x, a->p.y, a->p.z, a->u, a->v};
    const float kb[5] = {b->p.x, b->p.y, b->p.z, b->u, b->v};
    for (int i = 0; i < 5; ++i) {
        if (ka[i] < kb[i]) return -1;
        if (ka[i] > kb[i]) return 1;
    }
    return 0;
}

void WeldSubObjPoints(kvobjtyp* obj) {
    std::vector<const kvpnttyp*> sorted;
    std::vector<uint32_t> map;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        if (!so.pntCnt) continue;
        const uint32_t first = static_cast<uint32_t>(so.pnts - obj->pnts);
        try {
            sorted.clear();
            sorted.reserve(so.pntCnt);
            map.assign(so.pntCnt, 0);
        } catch (...) {
            continue;  // without its work arrays the sub-object stays as it is
        }
        for (uint32_t i = 0; i < so.pntCnt; ++i) sorted.push_back(&so.pnts[i]);
        std::stable_sort(sorted.begin(), sorted.end(), [](const kvpnttyp* a, const kvpnttyp* b) {
            return ComparePointsPosUV(a, b) < 0;
        });
        uint32_t rep = 0;
        for (uint32_t i = 0; i < so.pntCnt; ++i) {
            const uint32_t idx = static_cast<uint32_t>(sorted[i] - obj->pnts);
            if (i == 0 || ComparePointsPosUV(sorted[i], sorted[i - 1]) != 0) rep = idx;
            map[idx - first] = rep;
        }
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            kvareatyp& a = so.areas[f];
            const int n = (a.flags & kAreaQuad) ? 4 : 3;
            for (int k = 0; k < n; ++k) {
                const uint32_t p = a.p[k];
                if (p >= first && p - first < so.pntCnt) a.p[k] = map[p - first];
            }
            if (n == 3) a.p[3] = a.p[2];
        }
    }
}

void DropUnusedPoints(kvobjtyp* obj) {
    for (uint32_t i = 0; i < obj->pntCnt; ++i) obj->pnts[i].flags &= ~kPntOnlyCrease;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        const int n = (a.flags & kAreaQuad) ? 4 : 3;
        for (int k = 0; k < n; ++k)
            if (a.p[k] < obj->pntCnt) obj->pnts[a.p[k]].flags |= kPntOnlyCrease;
    }
    uint32_t used = 0;
    for (uint32_t i = 0; i < obj->pntCnt; ++i)
        if (obj->pnts[i].flags & kPntOnlyCrease) obj->pnts[i].scratch = used++;
    if (used == obj->pntCnt) return;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        kvareatyp& a = obj->areas[f];
        const int n = (a.flags & kAreaQuad) ? 4 : 3;
        for (int k = 0; k < n; ++k)
            if (a.p[k] < obj->pntCnt) a.p[k] = obj->pnts[a.p[k]].scratch;
        if (n == 3) a.p[3] = a.p[2];
    }
    // Sub-objects hold their points contiguously in order, so used points only move forward.
    uint32_t next = 0;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        kvpnttyp* src = so.pnts;
        const uint32_t cnt = so.pntCnt;
        so.pnts = obj->pnts + next;
        uint32_t kept = 0;
        for (uint32_t i = 0; i < cnt; ++i)
            if (src[i].flags & kPntOnlyCrease) obj->pnts[next + kept++] = src[i];
        so.pntCnt = kept;
        next += kept;
    }
    obj->pntCnt = used;
}
