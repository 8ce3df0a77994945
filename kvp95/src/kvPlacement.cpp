// Placing instances: position matrix and time, animated sub-objects, world boxes, lamp light
// positions and the screen extent of an instance.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kvcore.h"
#include "kvlineobj.h"
#include "kvroom.h"
#include "kvworld.h"

namespace {
void SetWBox(kviobjtyp* iobj, const kvbox3typ& b) {
    const float v[6] = {b.minx, b.miny, b.minz, b.maxx, b.maxy, b.maxz};
    std::memcpy(iobj->wbox, v, sizeof v);
}

kvbox3typ SubBox(const kvsubobjtyp& s) {
    return {s.box[0], s.box[1], s.box[2], s.box[3], s.box[4], s.box[5]};
}

// Animated sub-object matrices at t and the world box from the sub-object boxes.
// Returns whether any sub-object was handled.
bool PlaceAnimatedSubObjs(kviobjtyp* iobj, float t) {
    kvobjtyp* obj = iobj->obj;
    uint32_t first = 0, count = obj->subObjCnt;
    if (iobj->animAssign) {
        const kvAssignInfo a = kvAssignmentInfo(iobj->animAssign);
        if (a.flags & 0x4) {
            first = a.firstSub < 0 ? 0 : static_cast<uint32_t>(a.firstSub);
            count = a.subCnt < 0 ? 0 : static_cast<uint32_t>(a.subCnt);
        }
    }
    bool any = false, boxSet = false;
    for (float& v : iobj->wbox) v = 0;
    for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
        kvsubanimstatetyp& st = iobj->animStates[i];
        if (!st.sanim) continue;
        if (i >= first && i - first < count) kvAnimTraf(st.sanim, t, st.anim);
        MulMat44(st.anim, iobj->pos, st.m);
        if (!InvMat44(st.m, st.inv)) kv::SetIdentity(st.inv);
        const kvbox3typ sb = SubBox(obj->subObjs[i]);
        kvbox3typ wb;
        MCtoWCBBox(&sb, &wb, st.m);
        if (!boxSet) {
            SetWBox(iobj, wb);
            boxSet = true;
        } else {
            iobj->wbox[0] = std::min(iobj->wbox[0], wb.minx);
            iobj->wbox[1] = std::min(iobj->wbox[1], wb.miny);
            iobj->wbox[2] = std::min(iobj->wbox[2], wb.minz);
            iobj->wbox[3] = std::max(iobj->wbox[3], wb.maxx);
            iobj->wbox[4] = std::max(iobj->wbox[4], wb.maxy);
            iobj->wbox[5] = std::max(iobj->wbox[5], wb.maxz);
        }
        any = true;
    }
    return any;
}

float Reversed(const kviobjtyp* iobj, float t) {
    if (!iobj->animAssign) return t;
    const kvAssignInfo a = kvAssignmentInfo(iobj->animAssign);
    return (a.flags & 0x2) ? a.start + a.end - t : t;
}

bool Animated(const kviobjtyp* iobj) { return iobj->obj->animCnt && iobj->animStates; }

void WidenPlacement(vct3& bmin, vct3& bmax, const vct3& p) {
    bmin = {std::min(bmin.x, p.x), std::min(bmin.y, p.y), std::min(bmin.z, p.z)};
    bmax = {std::max(bmax.x, p.x), std::max(bmax.y, p.y), std::max(bmax.z, p.z)};
}

// Room placement shared by the four exported forms.
int SetPosWithRooms(kviobjtyp* iobj, int32_t r1, int32_t r2, const float* p1, const float* p2,
                    const kvmat44 m, float t) {
    if (!iobj || iobj->makeRoomInfo != MakeRoomInfo || !iobj->roomInfo) return 0;
    if (!kvGeneralSetPosAndTimeOfIObj(iobj, m, t)) return 0;
    kvroominfotyp* ri = iobj->roomInfo;
    ri->room1 = r1;
    ri->room2 = r2;
    if (p1 && p2) {
        ri->flags |= 0x4;
        std::memcpy(ri->plane1, p1, sizeof ri->plane1);
        std::memcpy(ri->plane2, p2, sizeof ri->plane2);
    } else {
        ri->flags &= ~0x4u;
    }
    if (iobj->lamps) {
        for (lstyp** l = iobj->lamps; *l; ++l) {
            int32_t* pair = (*l)->roomNos;
            if (pair && (pair[0] != r1 || pair[1] != r2)) {
                pair[0] = r1;
                pair[1] = r2;
                kvMarkLightsChanged();
            }
        }
    }
    return 1;
}

// Projects a homogeneous NPC point to the device and widens the extent.
void AddDevicePoint(const float h[4], const kvworldtyp* world, float ext[4]) {
    kvdcpnttyp d;
    if (!NPCtoDC2(h, &d, world->npcToDc)) return;
    ext[0] = std::min(ext[0], d.x);
    ext[1] = std::min(ext[1], d.y);
    ext[2] = std::max(ext[2], d.x);
    ext[3] = std::max(ext[3], d.y);
}
}  // namespace

void ProjectBoxToRect(const vct3* bmin, const vct3* bmax, const kvmat44 wcToNpc,
                      const kvworldtyp* world, recttyp* out) {
    float h[8][4];
    for (int c = 0; c < 8; ++c) {
        const vct3 p{(c & 1) ? bmax->x : bmin->x, (c & 2) ? bmax->y : bmin->y,
                     (c & 4) ? bmax->z : bmin->z};
        MCtoNPC(&p, h[c], wcToNpc);
    }
    // NPC z runs to 1 at the front plane: a point is in front of it when w - z >= 0.
    float ext[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    auto inside = [&](int c) { return h[c][3] - h[c][2] >= 0 && h[c][3] > 0; };
    for (int c = 0; c < 8; ++c)
        if (inside(c)) AddDevicePoint(h[c], world, ext);
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1) {
            const int b = a | bit;
            if (b == a || inside(a) == inside(b)) continue;
            const float fa = h[a][3] - h[a][2], fb = h[b][3] - h[b][2];
            const float s = fa / (fa - fb);
            float q[4];
            for (int k = 0; k < 4; ++k) q[k] = h[a][k] + s * (h[b][k] - h[a][k]);
            if (q[3] > 0) AddDevicePoint(q, world, ext);
        }
    if (ext[0] > ext[2] || ext[1] > ext[3]) {
        *out = {0, 0, 0, 0};
        return;
    }
    const int32_t x0 = static_cast<int32_t>(std::floor(ext[0]));
    const int32_t y0 = static_cast<int32_t>(std::floor(ext[1]));
    const int32_t x1 = static_cast<int32_t>(std::ceil(ext[2]));
    const int32_t y1 = static_cast<int32_t>(std::ceil(ext[3]));
    *out = {x0, y0, x1 - x0, y1 - y0};
}

OVVISU_API int kvGeneralSetPosAndTimeOfIObj(kviobjtyp* iobj, const kvmat44 m, float t) {
    if (!iobj) return 0;
    iobj->flags &= ~kIObjInverseValid;
    iobj->flags |= kIObjMoved;
    kvobjtyp* obj = iobj->obj;
    if (!obj) return 1;
    iobj->time = t;
    if (obj->animCnt && iobj->animAssign) {
        kvApplyAssignment(obj, iobj->animAssign);
        t = Reversed(iobj, t);
    }
    iobj->animTime = t;
    kvmat44 pos;
    kv::CopyMat(m ? m : kvUnitMat, pos);  // m may be the instance's own matrix
    kv::CopyMat(pos, iobj->pos);
    if (Animated(iobj)) {
        PlaceAnimatedSubObjs(iobj, t);
    } else {
        kvbox3typ ob{obj->bmin.x, obj->bmin.y, obj->bmin.z, obj->bmax.x, obj->bmax.y, obj->bmax.z};
        kvbox3typ wb;
        MCtoWCBBox(&ob, &wb, iobj->pos);
        SetWBox(iobj, wb);
    }
    if (iobj->lamps)
        for (uint32_t k = 0; k < obj->lampCnt && iobj->lamps[k]; ++k)
            MCtoWC(&obj->lamps[k].pos, &iobj->lamps[k]->pos, iobj->pos);
    return kvUpdateIObjSnapObj(iobj);
}

OVVISU_API int kvGeneralSetTimeOfIObj(kviobjtyp* iobj, float t) {
    if (!iobj) return 0;
    if (!iobj->obj) return 1;
    iobj->time = t;
    if (iobj->obj->animCnt) t = Reversed(iobj, t);
    iobj->animTime = t;
    if (Animated(iobj) && PlaceAnimatedSubObjs(iobj, t)) {
        iobj->flags &= ~kIObjInverseValid;
        iobj->flags |= kIObjMoved;
    }
    return 1;
}

OVVISU_API int kvSetPosAndTimeOfIObj(kviobjtyp* iobj, int32_t r1, int32_t r2, const kvmat44 m,
                                     float t) {
    return SetPosWithRooms(iobj, r1, r2, nullptr, nullptr, m, t);
}

OVVISU_API int kvSetPosOfIObj(kviobjtyp* iobj, int32_t r1, int32_t r2, const kvmat44 m) {
    if (!iobj) return 0;
    return SetPosWithRooms(iobj, r1, r2, nullptr, nullptr, m, iobj->time);
}

OVVISU_API int kvExtSetPosAndTimeOfIObj(kviobjtyp* iobj, int32_t r1, int32_t r2,
                                        const float plane1[4], const float plane2[4],
                                        const kvmat44 m, float t) {
    if (!plane1 || !plane2) return 0;
    return SetPosWithRooms(iobj, r1, r2, plane1, plane2, m, t);
}

OVVISU_API int kvExtSetPosOfIObj(kviobjtyp* iobj, int32_t r1, int32_t r2, const float plane1[4],
                                 const float plane2[4], const kvmat44 m) {
    if (!iobj || !plane1 || !plane2) return 0;
    return SetPosWithRooms(iobj, r1, r2, plane1, plane2, m, iobj->time);
}

OVVISU_API int kvGetIObjBBox(kviobjtyp* iobj, vct3* bmin, vct3* bmax) {
    if (!iobj || !bmin || !bmax) return 0;
    kvobjtyp* obj = iobj->obj;
    if (!obj) {
        *bmin = *bmax = {0, 0, 0};
        return 1;
    }
    vct3 lo{1e15f, 1e15f, 1e15f}, hi{-1e15f, -1e15f, -1e15f};
    if (!obj->pntCnt) {
        if (obj->lineObjs) {
            AddLineObjsToBox(obj->lineObjs, iobj->pos, &lo, &hi);
            *bmin = lo;
            *bmax = hi;
        } else {
            *bmin = *bmax = {0, 0, 0};
        }
        return 1;
    }
    const bool reuse = obj->pntCacheOwner == iobj && !(iobj->flags & kIObjMoved);
    AddLineObjsToBox(obj->lineObjs, iobj->pos, &lo, &hi);
    if (!Animated(iobj)) {
        for (uint32_t i = 0; i < obj->pntCnt; ++i) {
            kvpnttyp& p = obj->pnts[i];
            if (!reuse || !(p.flags & kPntWorldValid)) {
                MCtoWC(&p.p, &p.wc, iobj->pos);
                p.flags |= kPntWorldValid;
            }
            WidenPlacement(lo, hi, p.wc);
        }
        iobj->flags &= ~kIObjMoved;
        obj->pntCacheOwner = iobj;
    } else {
        for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
            const kvsubobjtyp& so = obj->subObjs[s];
            for (uint32_t i = 0; i < so.pntCnt; ++i) {
                kvpnttyp& p = so.pnts[i];
                // A sub-object without animation has no matrix of its own: it stands still.
                const kvsubanimstatetyp& st = iobj->animStates[s];
                MCtoWC(&p.p, &p.wc, st.sanim ? st.m : iobj->pos);
                p.flags |= kPntWorldValid;
                WidenPlacement(lo, hi, p.wc);
            }
        }
    }
    *bmin = lo;
    *bmax = hi;
    return 1;
}

OVVISU_API int kvGetIObjUseRec(kvdrawtyp* req) {
    if (!req || !req->iobj || !req->world) return 0;
    kviobjtyp* iobj = req->iobj;
    kvobjtyp* obj = iobj->obj;
    if (!obj) {
        req->rect = {0, 0, 0, 0};
        return 1;
    }
    const kvworldtyp* w = req->world;
    MulMat44(iobj->pos, w->wcToNpc, iobj->mcToNpc);
    const vct3 bmin{iobj->wbox[0], iobj->wbox[1], iobj->wbox[2]};
    const vct3 bmax{iobj->wbox[3], iobj->wbox[4], iobj->wbox[5]};
    ProjectBoxToRect(&bmin, &bmax, w->wcToNpc, w, &req->rect);
    if (obj->lineObjs) {
        vct3 lo{1e15f, 1e15f, 1e15f}, hi{-1e15f, -1e15f, -1e15f};
        AddLineObjsToBox(obj->lineObjs, iobj->pos, &lo, &hi);
        recttyp lr;
        ProjectBoxToRect(&lo, &hi, w->wcToNpc, w, &lr);
        recttyp& r = req->rect;
        if (r.w <= 0 || r.h <= 0) {
            r = lr;  // an empty rectangle adds nothing to the union
        } else if (lr.w > 0 && lr.h > 0) {
            const int32_t right = std::max(r.x + r.w, lr.x + lr.w);
            const int32_t bottom = std::max(r.y + r.h, lr.y + lr.h);
            r.x = std::min(r.x, lr.x);
            r.y = std::min(r.y, lr.y);
            r.w = right - r.x;
            r.h = bottom - r.y;
        }
    }
    return 1;
}

OVVISU_API int kvGetBiggestSubObAnimTraf(kviobjtyp* iobj, kvmat44 out) {
    if (!iobj || !iobj->obj || !out) return 0;
    kv::SetIdentity(out);
    kvobjtyp* obj = iobj->obj;
    if (!iobj->animStates || !obj->subObjCnt) return 1;
    uint32_t best = 0;
    float bestExt = -1;
    for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
        const float* b = obj->subObjs[i].box;
        const float e = std::max({b[3] - b[0], b[4] - b[1], b[5] - b[2]});
        if (e > bestExt) { bestExt = e; best = i; }
    }
    if (iobj->animStates[best].sanim) kvAnimTraf(iobj->animStates[best].sanim, iobj->animTime, out);
    return 1;
}
