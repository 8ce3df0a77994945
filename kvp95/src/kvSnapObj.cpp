// Snap objects of objects and instances: the box snap object made automatically, copies,
// and the instance's world copy refreshed at every placement.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "kvcore.h"
#include "kvsnap.h"

namespace {
template <class T> bool CopyArray(T*& out, const T* in, uint32_t n) {
    out = nullptr;
    if (!n) return true;
    out = kvNew<T>(n);
    if (!out) return false;
    std::memcpy(out, in, sizeof(T) * n);
    return true;
}

void SetArea(kvsnapareatyp& a, const vct3 c[4]) {
    for (int i = 0; i < 4; ++i) a.p[i] = c[i];
    a.flags = 511;
    a.isA = a.snapsOn = a.prefered = 0xFFFFFFFFu;
}

void WidenSnapObj(kvsnapobjtyp* s, const vct3& p) {
    const float v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        if (v[i] < s->box[i]) s->box[i] = v[i];
        if (v[i] > s->box[3 + i]) s->box[3 + i] = v[i];
    }
}
}  // namespace

void kvSnapObjBox(kvsnapobjtyp* s) {
    if (!s->pntCnt && !s->edgeCnt && !s->areaCnt) {
        for (float& b : s->box) b = 0;
        return;
    }
    for (int i = 0; i < 3; ++i) { s->box[i] = 1e10f; s->box[3 + i] = -1e10f; }
    for (uint32_t i = 0; i < s->pntCnt; ++i) WidenSnapObj(s, s->pnts[i].p);
    for (uint32_t i = 0; i < s->edgeCnt; ++i) { WidenSnapObj(s, s->edges[i].p1); WidenSnapObj(s, s->edges[i].p2); }
    for (uint32_t i = 0; i < s->areaCnt; ++i) {
        const int n = (s->areas[i].flags & 1) ? 4 : 3;
        for (int k = 0; k < n; ++k) WidenSnapObj(s, s->areas[i].p[k]);
    }
}

// The six sides of box b, every normal out of the box, corners carried by m (null: as given).
static kvsnapobjtyp* BoxSnapObj(const float b[6], const kvmat44 m) {
    kvsnapobjtyp* s = kvNew<kvsnapobjtyp>();
    if (!s) return nullptr;
    s->areas = kvNew<kvsnapareatyp>(6);
    if (!s->areas) { std::free(s); return nullptr; }
    s->areaCnt = 6;
    const float x0 = b[0], y0 = b[1], z0 = b[2], x1 = b[3], y1 = b[4], z1 = b[5];
    const vct3 sides[6][4] = {
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
        {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}},
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
        {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}};
    for (int i = 0; i < 6; ++i) SetArea(s->areas[i], sides[i]);
    s->ref = {(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2};
    if (m) {
        for (int i = 0; i < 6; ++i)
            for (vct3& p : s->areas[i].p) MCtoWCSelf(&p, m);
        MCtoWCSelf(&s->ref, m);
        kvSnapObjBox(s);
    } else {
        for (int i = 0; i < 6; ++i) s->box[i] = b[i];
    }
    return s;
}

OVVISU_API int kvSnapBBoxToSnapObj(const float box[6], const kvmat44 m, kvsnapobjtyp** out) {
    if (!box || !out) return 0;
    *out = BoxSnapObj(box, m ? m : kvUnitMat);
    return *out ? 1 : 0;
}

OVVISU_API int kvSnapFreeGotSnapObj(kvsnapobjtyp** snap) {
    if (!snap) return 0;
    if (!*snap) return 1;
    std::free((*snap)->pnts);
    std::free((*snap)->edges);
    std::free((*snap)->areas);
    std::free(*snap);
    *snap = nullptr;
    return 1;
}

OVVISU_API int kvSnapCopySnapObj(kvsnapobjtyp** out, const kvsnapobjtyp* src) {
    if (!out) return 0;
    *out = nullptr;
    if (!src) return 0;
    kvsnapobjtyp* s = kvNew<kvsnapobjtyp>();
    if (!s) return 0;
    *s = *src;
    if (!CopyArray(s->pnts, src->pnts, src->pntCnt) ||
        !CopyArray(s->edges, src->edges, src->edgeCnt) ||
        !CopyArray(s->areas, src->areas, src->areaCnt)) {
        if (s->pntCnt && s->pnts == src->pnts) s->pnts = nullptr;
        if (s->edgeCnt && s->edges == src->edges) s->edges = nullptr;
        if (s->areaCnt && s->areas == src->areas) s->areas = nullptr;
        kvSnapFreeGotSnapObj(&s);
        return 0;
    }
    *out = s;
    return 1;
}

// The object's snap object made on demand. setAuto: also for geometry snapping.
static int MakeObjSnapObj(kvobjtyp* obj, bool setAutoForGeometry) {
    if (obj->snapObj) return 1;
    const float box[6] = {obj->bmin.x, obj->bmin.y, obj->bmin.z,
                          obj->bmax.x, obj->bmax.y, obj->bmax.z};
    if (obj->flags & 0x1) {
        obj->snapObj = kvNew<kvsnapobjtyp>();
        if (!obj->snapObj) return 0;
        obj->snapObj->ref = {(box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2};
        if (setAutoForGeometry) obj->flags |= 0x2;
        return 1;
    }
    obj->snapObj = BoxSnapObj(box, nullptr);
    if (!obj->snapObj) return 0;
    obj->flags |= 0x2;
    return 1;
}

OVVISU_API int kvSnapGetObjSnapObj(kvobjtyp* obj, kvsnapobjtyp** out) {
    if (!obj || !out) return 0;
    if (!MakeObjSnapObj(obj, true)) return 0;
    *out = obj->snapObj;
    return 1;
}

int kvUpdateIObjSnapObj(kviobjtyp* iobj) {
    kvobjtyp* obj = iobj->obj;
    if (!obj) return 1;
    if (!obj->snapObj) {
        kvSnapFreeGotSnapObj(&iobj->snapObj);
        if (!MakeObjSnapObj(obj, false)) return 0;
    }
    const kvsnapobjtyp* os = obj->snapObj;
    kvsnapobjtyp* s = iobj->snapObj;
    if (!s) {
        if (!kvSnapCopySnapObj(&iobj->snapObj, os)) return 0;
        s = iobj->snapObj;
    } else if (s->pntCnt != os->pntCnt || s->edgeCnt != os->edgeCnt || s->areaCnt != os->areaCnt) {
        kvSnapFreeGotSnapObj(&iobj->snapObj);
        return 0;
    }
    const kvmat44& m = iobj->pos;
    kvmat44 lin;
    kv::CopyMat(m, lin);
    lin[3][0] = lin[3][1] = lin[3][2] = 0;
    for (uint32_t i = 0; i < s->pntCnt; ++i) {
        const kvsnappnttyp& o = os->pnts[i];
        kvsnappnttyp& p = s->pnts[i];
        MCtoWC(&o.p, &p.p, m);
        if (o.flags & 1) MCtoWC(&o.dir1, &p.dir1, lin);
        if (o.flags & 2) MCtoWC(&o.dir2, &p.dir2, lin);
    }
    for (uint32_t i = 0; i < s->edgeCnt; ++i) {
        const kvsnapedgetyp& o = os->edges[i];
        kvsnapedgetyp& e = s->edges[i];
        MCtoWC(&o.p1, &e.p1, m);
        MCtoWC(&o.p2, &e.p2, m);
        if (o.flags & 1) MCtoWC(&o.dir, &e.dir, lin);
    }
    kvmat44 inv;
    int mirror = 0;
    if (!kv::IsUnitMarker(m)) InvMat44TestMirror(m, inv, &mirror);
    for (uint32_t i = 0; i < s->areaCnt; ++i) {
        const kvsnapareatyp& o = os->areas[i];
        kvsnapareatyp& a = s->areas[i];
        for (int k = 0; k < 4; ++k) MCtoWC(&o.p[k], &a.p[k], m);
        if (mirror) {
            if (o.flags & 1) std::swap(a.p[1], a.p[3]); else std::swap(a.p[1], a.p[2]);
        }
    }
    kvbox3typ in{os->box[0], os->box[1], os->box[2], os->box[3], os->box[4], os->box[5]}, out;
    MCtoWCBBox(&in, &out, m);
    const float ob[6] = {out.minx, out.miny, out.minz, out.maxx, out.maxy, out.maxz};
    std::memcpy(s->box, ob, sizeof ob);
    MCtoWC(&os->ref, &s->ref, m);
    s->owner = iobj;
    return 1;
}

OVVISU_API int kvSnapGetIObjSnapObj(kviobjtyp* iobj, kvsnapobjtyp** out) {
    if (out) *out = nullptr;
    if (!iobj || !out || !iobj->obj) return 0;
    if (!iobj->snapObj) kvUpdateIObjSnapObj(iobj);
    *out = iobj->snapObj;
    return 1;
}

OVVISU_API int kvSnapSetObjSnapObj(kvobjtyp* obj, const kvsnapobjtyp* snap) {
    if (!obj) return 0;
    kvsnapobjtyp* copy = nullptr;
    if (snap && !kvSnapCopySnapObj(&copy, snap)) return 0;
    // The instances' world copies follow at their next placement or query.
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next) kvSnapFreeGotSnapObj(&i->snapObj);
    kvSnapFreeGotSnapObj(&obj->snapObj);
    obj->flags &= ~0x2u;
    obj->snapObj = copy;
    return 1;
}

namespace kvsnapobjconv {
// Every face of the instance's object as an area in world coordinates.
void AddFaces(std::vector<kvsnapareatyp>& out, const kviobjtyp* iobj, uint32_t isA, uint32_t snapsOn, uint32_t pref) {
    const kvobjtyp* o = iobj->obj;
    if (!o) return;
    for (uint32_t s = 0; s < o->subObjCnt && o->subObjs; ++s) {
        const kvsubobjtyp& sub = o->subObjs[s];
        for (uint32_t f = 0; f < sub.areaCnt && sub.areas; ++f) {
            const kvareatyp& a = sub.areas[f];
            kvsnapareatyp r{};
            const bool quad = (a.flags & kAreaQuad) != 0;
            for (int k = 0; k < 4; ++k) MCtoWC(&o->pnts[a.p[k < 3 || quad ? k : 2]].p, &r.p[k], iobj->pos);
            r.flags = quad ? 1 : 0;
            r.isA = isA;
            r.snapsOn = snapsOn;
            r.prefered = pref;
            out.push_back(r);
        }
    }
}
}  // namespace kvsnapobjconv

OVVISU_API int kvConvertIObjLToSnapObj(kviobjtyp** list, const uint32_t* isA, const uint32_t* snapsOn,
                                       const uint32_t* prefered, kvsnapobjtyp** out) {
    if (!list || !isA || !snapsOn || !prefered || !out) return 0;
    *out = nullptr;
    std::vector<kvsnapareatyp> areas;
    for (size_t k = 0; list[k]; ++k) kvsnapobjconv::AddFaces(areas, list[k], isA[k], snapsOn[k], prefered[k]);
    kvsnapobjtyp* s = kvNew<kvsnapobjtyp>();
    if (!s) return 0;
    if (!areas.empty()) {
        s->areas = kvNew<kvsnapareatyp>(static_cast<uint32_t>(areas.size()));
        if (!s->areas) {
            std::free(s);
            return 0;
        }
        std::memcpy(s->areas, areas.data(), sizeof(kvsnapareatyp) * areas.size());
        s->areaCnt = static_cast<uint32_t>(areas.size());
    }
    *out = s;
    return 1;
}

int kvMergeIObjSnapObjs(kvobjtyp* obj, kviobjtyp** list) {
    if (!obj) return 0;
    kvSnapFreeGotSnapObj(&obj->snapObj);
    obj->flags &= ~0x2u;
    bool explicitOne = false;
    std::vector<kvsnappnttyp> pnts;
    std::vector<kvsnapedgetyp> edges;
    std::vector<kvsnapareatyp> areas;
    for (size_t k = 0; list && list[k]; ++k) {
        kviobjtyp* i = list[k];
        if (!i->obj || !i->obj->snapObj) continue;
        explicitOne = explicitOne || !(i->obj->flags & 0x2);
        kvsnapobjtyp* w = nullptr;
        kvSnapGetIObjSnapObj(i, &w);
        if (!w) continue;
        pnts.insert(pnts.end(), w->pnts, w->pnts + w->pntCnt);
        edges.insert(edges.end(), w->edges, w->edges + w->edgeCnt);
        areas.insert(areas.end(), w->areas, w->areas + w->areaCnt);
    }
    if (!explicitOne) return 1;
    kvsnapobjtyp merged{};
    merged.pntCnt = static_cast<uint32_t>(pnts.size());
    merged.edgeCnt = static_cast<uint32_t>(edges.size());
    merged.areaCnt = static_cast<uint32_t>(areas.size());
    merged.pnts = pnts.data();
    merged.edges = edges.data();
    merged.areas = areas.data();
    kvSnapObjBox(&merged);
    merged.ref = {(merged.box[0] + merged.box[3]) / 2, (merged.box[1] + merged.box[4]) / 2,
                  (merged.box[2] + merged.box[5]) / 2};
    return kvSnapCopySnapObj(&obj->snapObj, &merged);
}
