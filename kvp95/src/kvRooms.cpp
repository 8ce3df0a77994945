// Room membership of instances: kvMakeIObj, the six instance room callbacks and the room test
// of lamp lights.
#include <cstdlib>

#include "kvcore.h"
#include "kvroom.h"

namespace {
int32_t g_curRoom[2] = {-1, -1};
int32_t g_portalMode = 0;

bool MadeWithRooms(const kviobjtyp* i) { return i && i->makeRoomInfo == MakeRoomInfo && i->roomInfo; }

// The viewer is in front of a world plane (normal, distance).
bool ViewerInFront(const kvworldtyp* w, const float plane[4]) {
    const vct3 n{plane[0], plane[1], plane[2]};
    return IsFrontFace(&n, plane[3], w->npcToWc) != 0;
}

int MakeLsRoomNos(lstyp* ls) {
    if (ls->roomNos && ls->destroyCb && !ls->destroyCb(ls)) return 0;
    std::free(ls->roomNos);
    ls->roomNos = kvNew<int32_t>(2);
    return ls->roomNos ? 1 : 0;
}

int FreeLsRoomNos(lstyp* ls) {
    std::free(ls->roomNos);
    ls->roomNos = nullptr;
    return 1;
}

int LsInCurrentRooms(lstyp* ls) {
    const int32_t* r = ls->roomNos;
    if (!r) return 1;
    if (r[0] == -1 || r[1] == -1) return 1;
    for (int i = 0; i < 2; ++i)
        if (r[i] == g_curRoom[0] || r[i] == g_curRoom[1]) return 1;
    return 0;
}

int CollectRoomPortals(kvdrawtyp* req) {
    kvroominfotyp* r = req->iobj->roomInfo;
    if (!r) return 1;
    const kvworldtyp* w = req->world;
    kvportaltyp* head = nullptr;
    kvportaltyp** tail = &head;
    for (uint32_t i = 0; i < r->portalCnt; ++i) {
        kvportaltyp& p = r->portals[i];
        if (p.roomBehind == -1 || p.roomBehind == r->room1) continue;
        bool sideTest = true;
        if (p.flags & 0x2) {
            if (g_portalMode) {
                if (p.flags & 0x4) continue;
                sideTest = false;
            } else if (!(p.flags & 0x4)) {
                continue;
            }
        }
        if (sideTest && !ViewerInFront(w, p.plane)) continue;
        const vct3 bmin{p.box[0], p.box[1], p.box[2]}, bmax{p.box[3], p.box[4], p.box[5]};
        recttyp rect;
        ProjectBoxToRect(&bmin, &bmax, w->wcToNpcNoFront, w, &rect);
        if (rect.w <= 0 || rect.h <= 0) continue;
        if (!kvMakeRectWorld(w, &rect, &p.world)) continue;
        *tail = &p;
        tail = &p.nextVisible;
    }
    *tail = nullptr;
    r->visible = head;
    r->current = head;
    return 1;
}

int RoomIObjVisible(kvdrawtyp* req, kviobjtyp* other, int* yes) {
    *yes = 0;
    if (!MadeWithRooms(req->iobj) || !MadeWithRooms(other)) return 1;
    const kvroominfotyp* p = other->roomInfo;
    if (p->flags & 0x1) return 1;
    const int32_t c = req->iobj->roomInfo->room1;
    if (p->room1 != -1 && p->room2 != -1 && p->room1 != c && p->room2 != c) return 1;
    if (p->flags & 0x4) {
        const kvworldtyp* w = req->world;
        if (p->room1 != p->room2) {
            if (p->room1 == c && !ViewerInFront(w, p->plane1)) return 1;
            if (p->room2 == c && !ViewerInFront(w, p->plane2)) return 1;
        } else if (c != p->room1 || !(ViewerInFront(w, p->plane1) || ViewerInFront(w, p->plane2))) {
            return 1;
        }
    }
    *yes = 1;
    return 1;
}

int EnterRoomPortal(kvdrawtyp* req, kviobjtyp* other, int* yes, int* again) {
    *yes = *again = 0;
    if (!MadeWithRooms(other) || !MadeWithRooms(req->iobj)) return 1;
    kvroominfotyp* r = req->iobj->roomInfo;
    if (!r->visible || !(other->roomInfo->flags & 0x1)) return 1;
    kvportaltyp* p = r->current ? r->current : r->visible;
    if (p->roomBehind == other->roomInfo->room1) {
        req->world = &p->world;
        *yes = 1;
        if (p->flags & 0x1) {
            other->flags |= kIObjOnlySelectedSub;
            other->selSubId = p->subObjId;
        }
    }
    r->current = p->nextVisible;
    *again = r->current ? 1 : 0;
    return 1;
}

int SetCurrentRoomRooms(kviobjtyp* iobj, int* changed) {
    *changed = 0;
    if (!MadeWithRooms(iobj)) return 1;
    const int32_t room = iobj->roomInfo->room1;
    if (g_curRoom[0] != room || g_curRoom[1] != room) {
        g_curRoom[0] = g_curRoom[1] = room;
        *changed = 1;
    }
    return 1;
}
}  // namespace

void kvSetCurrentRoomNos(int32_t r1, int32_t r2) {
    g_curRoom[0] = r1;
    g_curRoom[1] = r2;
}

void kvGetCurrentRoomNos(int32_t* r1, int32_t* r2) {
    *r1 = g_curRoom[0];
    *r2 = g_curRoom[1];
}

void kvSetPortalMode(int32_t mode) { g_portalMode = mode; }

int MakeRoomInfo(kviobjtyp* iobj) {
    if (iobj->roomInfo && iobj->freeRoomInfo && !iobj->freeRoomInfo(iobj)) return 0;
    iobj->roomInfo = kvNew<kvroominfotyp>();
    return iobj->roomInfo ? 1 : 0;
}

int FreeRoomInfo(kviobjtyp* iobj) {
    if (kvroominfotyp* r = iobj->roomInfo) {
        std::free(r->portals);
        std::free(r->ownedBlock);
        std::free(r);
    }
    iobj->roomInfo = nullptr;
    return 1;
}

// The four drawing callbacks, for the room builder that installs them on room instances.
void kvInstallRoomCallbacks(kviobjtyp* iobj) {
    iobj->collectPortals = CollectRoomPortals;
    iobj->iobjVisible = RoomIObjVisible;
    iobj->enterPortal = EnterRoomPortal;
    iobj->setCurrentRoom = SetCurrentRoomRooms;
    iobj->makeRoomInfo = MakeRoomInfo;
    iobj->freeRoomInfo = FreeRoomInfo;
}

OVVISU_API int kvMakeIObj(kvobjtyp* obj, uint32_t user, kvtextyp** texs, int32_t r1, int32_t r2,
                          uint32_t lampSwitch, int32_t roomFlag, const kvmat44 m, kviobjtyp** out) {
    if (!out) return 0;
    if (!kvMakeGeneralIObj(obj, user, texs, lampSwitch, m, out)) {
        if (*out) kvDelIObj(out, nullptr);
        return 0;
    }
    kviobjtyp* iobj = *out;
    iobj->makeRoomInfo = MakeRoomInfo;
    iobj->freeRoomInfo = FreeRoomInfo;
    if (!MakeRoomInfo(iobj)) {
        kvDelIObj(out, nullptr);
        return 0;
    }
    iobj->roomInfo->room1 = r1;
    iobj->roomInfo->room2 = r2;
    if (roomFlag) iobj->roomInfo->flags |= 0x2;
    if (iobj->lamps) {
        for (lstyp** l = iobj->lamps; *l; ++l) {
            lstyp* ls = *l;
            ls->makeCb = MakeLsRoomNos;
            if (ls->makeCb(ls)) {
                ls->roomNos[0] = r1;
                ls->roomNos[1] = r2;
                ls->destroyCb = FreeLsRoomNos;
                ls->condCb = LsInCurrentRooms;
            } else {
                ls->makeCb = nullptr;
            }
        }
    }
    return 1;
}

OVVISU_API int kvGetIObjRoomNos(kviobjtyp* iobj, int32_t* r1, int32_t* r2) {
    if (!iobj || !r1 || !r2 || !MadeWithRooms(iobj)) return 0;
    *r1 = iobj->roomInfo->room1;
    *r2 = iobj->roomInfo->room2;
    return 1;
}

// The callbacks by slot for callers that test them (the list drawer compares with these).
kvCollectPortalsFn kvRoomCollectPortals() { return CollectRoomPortals; }
kvIObjVisibleFn kvRoomIObjVisible() { return RoomIObjVisible; }
kvEnterPortalFn kvRoomEnterPortal() { return EnterRoomPortal; }
kvSetCurrentRoomFn kvRoomSetCurrent() { return SetCurrentRoomRooms; }
int kvLsInCurrentRooms(lstyp* ls) { return LsInCurrentRooms(ls); }
