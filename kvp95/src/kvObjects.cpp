// Engine objects and instances: the global object list, making and deleting objects and
// instances with their ownership rules, and sorted instance lists.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvlightmap.h"
#include "kvlineobj.h"

namespace {
kvobjtyp* g_firstObj = nullptr;
kvobjtyp* g_lastObj = nullptr;

void UnlinkFromObjList(kvobjtyp* obj) {
    if (obj->prev) obj->prev->next = obj->next; else if (g_firstObj == obj) g_firstObj = obj->next;
    if (obj->next) obj->next->prev = obj->prev; else if (g_lastObj == obj) g_lastObj = obj->prev;
    obj->prev = obj->next = nullptr;
}

void UnlinkIObj(kvobjtyp* obj, kviobjtyp* iobj) {
    if (iobj->prev) iobj->prev->next = iobj->next; else obj->firstIObj = iobj->next;
    if (iobj->next) iobj->next->prev = iobj->prev; else obj->lastIObj = iobj->prev;
    iobj->prev = iobj->next = nullptr;
    if (obj->iobjCnt) --obj->iobjCnt;
}

void LinkIObj(kvobjtyp* obj, kviobjtyp* iobj) {
    iobj->prev = obj->lastIObj;
    iobj->next = nullptr;
    if (obj->lastIObj) obj->lastIObj->next = iobj; else obj->firstIObj = iobj;
    obj->lastIObj = iobj;
    ++obj->iobjCnt;
}

bool HasTransparentMat(const kviobjtyp* i) {
    if (!i->pmats) return false;
    for (uint32_t k = 0; k < i->obj->matCnt; ++k)
        if (i->pmats[k].alpha != 0.0f) return true;
    return false;
}

float GreatestExtent(const kviobjtyp* i) {
    return std::max({i->wbox[3] - i->wbox[0], i->wbox[4] - i->wbox[1], i->wbox[5] - i->wbox[2]});
}

int DrawRank(const kviobjtyp* i) {
    if (!i->obj) return 3;
    if (!kvObjHasFaces(i->obj)) return 2;
    return HasTransparentMat(i) ? 1 : 0;
}

void SortList(kviobjtyp** list, size_t n) {
    std::stable_sort(list, list + n, [](const kviobjtyp* a, const kviobjtyp* b) {
        return kvCmpIObjDrawOrder(a, b) < 0;
    });
}

// Owned LOD objects still shown by instances keep the object from being deleted.
bool OwnedLodsDeletable(const kvobjtyp* obj) {
    for (const kvlodnodetyp* n = obj->lods; n; n = n->next) {
        const auto* o = static_cast<const kvobjtyp*>(n->other);
        if (n->owned && o && (o->firstIObj || !OwnedLodsDeletable(o))) return false;
    }
    return true;
}

void FreeLampLights(kviobjtyp* iobj) {
    if (!iobj->lamps) return;
    // The array ends with a null: an object lamp deleted later does not strand a light.
    for (lstyp** l = iobj->lamps; *l; ++l) kvDeleteLs(l);
    std::free(iobj->lamps);
    iobj->lamps = nullptr;
}
}  // namespace

kvobjtyp* kvFirstObj() { return g_firstObj; }
kvobjtyp* kvLastObj() { return g_lastObj; }

bool kvObjHasFaces(const kvobjtyp* obj) { return obj && obj->areaCnt > 0; }

int ConnectToObjList(kvobjtyp* obj) {
    obj->prev = g_lastObj;
    obj->next = nullptr;
    if (g_lastObj) g_lastObj->next = obj; else g_firstObj = obj;
    g_lastObj = obj;
    obj->iobjCnt = 0;
    obj->pntCacheOwner = obj->vnormCacheOwner = obj->fnormCacheOwner = nullptr;
    return 1;
}

void kvReplaceInObjList(kvobjtyp* old, kvobjtyp* repl) {
    repl->prev = old->prev;
    repl->next = old->next;
    if (old->prev) old->prev->next = repl; else g_firstObj = repl;
    if (old->next) old->next->prev = repl; else g_lastObj = repl;
    old->prev = old->next = nullptr;
}

int kvCmpIObjDrawOrder(const kviobjtyp* a, const kviobjtyp* b) {
    const int ra = DrawRank(a), rb = DrawRank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra >= 2) return 1;
    return GreatestExtent(a) > GreatestExtent(b) ? -1 : 1;
}

OVVISU_API int kvMakeGeneralIObj(kvobjtyp* obj, uint32_t user, kvtextyp** texs,
                                 uint32_t lampSwitch, const kvmat44 m, kviobjtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    kviobjtyp* iobj = kvNew<kviobjtyp>();
    if (!iobj) return 0;
    iobj->highlightSub = -1;
    iobj->time = iobj->animTime = -1e10f;
    if (!obj) {
        *out = iobj;
        return 1;
    }
    if (obj->animCnt) {
        iobj->animStates = kvNew<kvsubanimstatetyp>(obj->subObjCnt ? obj->subObjCnt : 1);
        if (!iobj->animStates) { std::free(iobj); return 0; }
        for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
            const uint32_t a = obj->animNos ? obj->animNos[i] : 0;
            if (obj->anims && a < obj->animCnt) iobj->animStates[i].sanim = kvAnimAt(obj, a);
        }
    }
    LinkIObj(obj, iobj);
    kv::CopyMat(m ? m : kvUnitMat, iobj->pos);
    iobj->obj = obj;
    iobj->user = user;
    *out = iobj;
    const bool faces = kvObjHasFaces(obj);
    if (faces) {
        kvbox3typ in{obj->bmin.x, obj->bmin.y, obj->bmin.z, obj->bmax.x, obj->bmax.y, obj->bmax.z};
        kvbox3typ wb;
        MCtoWCBBox(&in, &wb, iobj->pos);
        const float b[6] = {wb.minx, wb.miny, wb.minz, wb.maxx, wb.maxy, wb.maxz};
        std::memcpy(iobj->wbox, b, sizeof b);
    } else {
        if (!obj->lineObjs) return 0;
        const kvlineobjtyp* lo = obj->lineObjs->lineObj;
        if (lo->matCnt && lo->pmats) {
            iobj->pmats = kvNew<kvpreparedmattyp>(lo->matCnt);
            if (!iobj->pmats) return 0;
            std::memcpy(iobj->pmats, lo->pmats, sizeof(kvpreparedmattyp) * lo->matCnt);
        }
    }
    if (texs && obj->texCnt) {
        iobj->texs = kvNew<kvtextyp*>(obj->texCnt);
        if (iobj->texs) std::memcpy(iobj->texs, texs, sizeof(kvtextyp*) * obj->texCnt);
    }
    if (obj->lampCnt) {
        iobj->lampSwitch = lampSwitch;
        iobj->lamps = kvNew<lstyp*>(size_t(obj->lampCnt) + 1);
        if (!iobj->lamps) {
            UnlinkIObj(obj, iobj);
            std::free(iobj->animStates);
            std::free(iobj->texs);
            std::free(iobj->pmats);
            std::free(iobj);
            *out = nullptr;
            return 0;
        }
        for (uint32_t k = 0; k < obj->lampCnt; ++k) {
            vct3 p;
            MCtoWC(&obj->lamps[k].pos, &p, iobj->pos);
            if (!ShadeLightCreate(static_cast<int>(lampSwitch), 1, &p, obj->lamps[k].colour, 1, 4,
                              0.05f, 1, &iobj->lamps[k], iobj))
                break;
        }
    }
    iobj->flags |= kIObjMoved;
    iobj->flags &= ~kIObjInverseValid;
    if (obj->animCnt) kvGeneralSetPosAndTimeOfIObj(iobj, iobj->pos, 0.0f);
    if (faces) return ShadeMaterialsBuild(obj->matCnt, iobj->texs, obj->texCnt, obj->mats, &iobj->pmats);
    return 1;
}

OVVISU_API int kvDelIObj(kviobjtyp** handle, uint32_t* remaining) {
    if (!handle || !*handle) return 1;
    kviobjtyp* iobj = *handle;
    // Owned levels of detail go first; a refusal leaves this instance whole.
    // Each node is unlinked before its instance goes: deleting that instance walks every
    // instance's LOD list and would otherwise free the node under us.
    while (kvlodnodetyp* n = iobj->lods) {
        iobj->lods = n->next;
        if (n->owned) {
            auto* other = static_cast<kviobjtyp*>(n->other);
            if (!kvDelIObj(&other, nullptr)) {
                n->next = iobj->lods;
                iobj->lods = n;
                return 0;
            }
        }
        std::free(n);
    }
    if (iobj->freeRoomInfo && !iobj->freeRoomInfo(iobj)) return 0;
    kvobjtyp* obj = iobj->obj;
    if (obj) {
        std::free(iobj->animStates);
        UnlinkIObj(obj, iobj);
        if (remaining) *remaining = obj->iobjCnt;
        if (obj->pntCacheOwner == iobj) obj->pntCacheOwner = nullptr;
        if (obj->vnormCacheOwner == iobj) obj->vnormCacheOwner = nullptr;
        if (obj->fnormCacheOwner == iobj) obj->fnormCacheOwner = nullptr;
        kvSnapFreeGotSnapObj(&iobj->snapObj);
        FreeLampLights(iobj);
        std::free(iobj->texs);
        std::free(iobj->pmats);
        if (kvIObjLodsUsed())
            for (kvobjtyp* o = kvFirstObj(); o; o = o->next)
                for (kviobjtyp* i = o->firstIObj; i; i = i->next) kvDelIObjLOD(i, iobj, nullptr);
    } else {
        kvSnapFreeGotSnapObj(&iobj->snapObj);
        if (remaining) *remaining = 0;
    }
    std::free(iobj);
    *handle = nullptr;
    return 1;
}

OVVISU_API int kvDelObj(kvobjtyp** handle) {
    if (!handle || !*handle) return 1;
    kvobjtyp* obj = *handle;
    if (obj->firstIObj || !OwnedLodsDeletable(obj)) return 0;
    for (uint32_t i = 0; i < obj->subObjCnt && obj->subObjs; ++i) {
        kvFreeLightMap(&obj->subObjs[i].lightMap);
    }
    kvFreeObjAnims(obj);
    std::free(obj->animNos);
    std::free(obj->subAnims);
    std::free(obj->subObjNames);
    std::free(obj->urls);
    std::free(obj->subObjExtra);
    UnlinkFromObjList(obj);
    if (kvObjLodsUsed())
        for (kvobjtyp* o = g_firstObj; o; o = o->next) kvDelObjLOD(o, obj, nullptr);
    while (kvlodnodetyp* n = obj->lods) {
        obj->lods = n->next;
        if (n->owned) {
            auto* other = static_cast<kvobjtyp*>(n->other);
            kvDelObj(&other);
        }
        std::free(n);
    }
    while (kvlinenodetyp* n = obj->lineObjs) {
        obj->lineObjs = n->next;
        kvlineobjtyp* lo = n->lineObj;
        if (lo->useCnt) --lo->useCnt;
        if (n->owned && lo->useCnt == 0) kvFreeLineObj(lo);
        std::free(n);
    }
    std::free(obj->rtRecs);
    kvSnapFreeGotSnapObj(&obj->snapObj);
    std::free(obj);
    *handle = nullptr;
    return 1;
}

OVVISU_API int kvMakeIObjList(uint32_t n, kviobjtyp** iobjs, kvIObjList* out) {
    if (!out) return 0;
    *out = nullptr;
    if (!n || !iobjs) return 0;
    kvIObjList list = kvNew<kviobjtyp*>(size_t(n) + 1);
    if (!list) return 0;
    std::memcpy(list, iobjs, sizeof(kviobjtyp*) * n);
    SortList(list, n);
    *out = list;
    return 1;
}

OVVISU_API int kvCopyAndSortIObjList(kvIObjList list, kvIObjList* out) {
    if (!out) return 0;
    *out = nullptr;
    if (!list || !list[0]) return 0;
    size_t n = 0;
    while (list[n]) ++n;
    kvIObjList copy = kvNew<kviobjtyp*>(n + 1);
    if (!copy) return 0;
    std::memcpy(copy, list, sizeof(kviobjtyp*) * n);
    SortList(copy, n);
    *out = copy;
    return 1;
}

OVVISU_API int kvInsertInIObjList(kviobjtyp* iobj, int count, kvIObjList list) {
    if (!list) return -1;
    int p = 0;
    while (list[p] && kvCmpIObjDrawOrder(iobj, list[p]) >= 0) ++p;
    if (!list[p]) {
        list[p] = iobj;
        list[p + 1] = nullptr;
        return p;
    }
    for (int i = count - 1; i >= p; --i) list[i + 1] = list[i];
    list[p] = iobj;
    return p;
}

OVVISU_API int kvDelIObjList(kvIObjList* list) {
    if (list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

OVVISU_API int kvGetObjFromIObj(kviobjtyp* iobj, kvobjtyp** out) {
    if (!iobj || !out) return 0;
    *out = iobj->obj;
    return 1;
}
