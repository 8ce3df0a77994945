// Drawing instance lists: the face budget shared among the instances, the rooms' lights
// following each instance, the device rectangles gathered into a shape or one union, and the
// dependent drawing of rooms seen through portals.
#include "kvahl.h"
#include "kvcore.h"
#include "kvraylight.h"
#include "kvdraw.h"
#include "kvroom.h"
#include "kvworld.h"

namespace {
constexpr uint32_t kNotAssigned = 0xFFFFFFFFu;

// Rectangle of the dependent drawer, kept across its recursion.
recttyp g_accumulated = {0, 0, 0, 0};

bool HiddenLineMode(uint32_t mode) { return mode >= KV_DRAW_AHL && mode <= KV_DRAW_AHL_SET1_OPEN; }

bool BeginHiddenLine() { return kvBeginAHL() != 0; }

// Modes 129 and 131 end the run and draw its visible lines into the request's buffer; 130 and
// 132 leave it open for the caller to end.
bool EndsHiddenLine(uint32_t mode) { return mode == KV_DRAW_AHL || mode == KV_DRAW_AHL_SET1; }

bool DrawHiddenLineResult(kvdrawtyp* req, kvAHLProgressFn progress) {
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    if (!kvEndAHL(&count, &counts, &lines, &owners, progress)) return false;
    kvSetCurrentFBuffer(static_cast<RamStruct*>(req->buf));
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = 0; j + 1 < counts[i]; ++j) {
            const float* a = lines[i] + 3 * j;
            const vct3 from = {a[0], a[1], a[2]}, to = {a[3], a[4], a[5]};
            kvDrawLine(&from, &to, nullptr, 1, nullptr);
        }
    return kvAHLFreeResult(&counts, &lines, &owners) != 0;
}

// A run that failed after it began is ended and its result discarded.
void DiscardHiddenLine() {
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    if (kvEndAHL(&count, &counts, &lines, &owners, nullptr)) kvAHLFreeResult(&counts, &lines, &owners);
}

// Lights bound to rooms follow the instance about to be drawn.
void ApplyRoomNumbers(const kviobjtyp* iobj) {
    if (!iobj->roomInfo) return;
    kvSetCurrentRoomNos(iobj->roomInfo->room1, iobj->roomInfo->room2);
    ShadeChainRebuild(1, 0);
}

void SetCurrentRoom(kviobjtyp* iobj) {
    if (!iobj->setCurrentRoom) return;
    int changed = 0;
    iobj->setCurrentRoom(iobj, &changed);
    if (changed) ShadeChainRebuild(1, 0);
}

void DrawInto(kvdrawtyp* req, kviobjtyp* iobj) {
    req->iobj = iobj;
    kvDrawIObj(req);
    UnionRect(&req->rect, &g_accumulated);
    iobj->visitDepth = kNotAssigned;
}
}  // namespace

OVVISU_API int kvDrawIObjList(kvdrawtyp* req, kviobjtyp** list, kvshapetyp* shape,
                              kvAHLProgressFn progress) {
    if (!req || !list) return 0;
    const uint32_t maxFaces = req->maxFaces;
    int ok = 1;
    if (maxFaces != 0) {
        uint32_t n = 0;
        while (list[n]) ++n;
        if (n == 0) return 0;
        req->maxFaces = maxFaces / n > 0 ? maxFaces / n : 1;
    }
    if (HiddenLineMode(req->mode) && !BeginHiddenLine()) {
        req->maxFaces = maxFaces;
        return 0;
    }
    recttyp local = {0, 0, 0, 0};
    for (kviobjtyp** it = list; *it; ++it) {
        req->iobj = *it;
        ApplyRoomNumbers(*it);
        if (!kvDrawIObj(req)) ok = 0;
        if (req->rect.w == 0 || req->rect.h == 0) continue;
        if (shape) {
            if (!kvAddRecToShape(&req->rect, shape)) ok = 0;
        } else {
            UnionRect(&req->rect, &local);
        }
    }
    req->rect = shape ? shape->bounds : local;
    req->maxFaces = maxFaces;
    if (EndsHiddenLine(req->mode) && !DrawHiddenLineResult(req, progress)) return 0;
    return ok;
}

OVVISU_API int kvDrawIObjAndDependent(kvdrawtyp* req, kviobjtyp** list, int force,
                                      kvAHLProgressFn progress) {
    if (!req) return 0;
    const bool hidden = HiddenLineMode(req->mode);
    if (hidden && !BeginHiddenLine()) return 0;
    bool ok = true;
    if (req->iobj) {
        ok = kvDrawIObjDependents(req, list, 0, force) != 0;
    } else {
        recttyp acc = {0, 0, 0, 0};
        if (list) {
            kvdrawtyp copy = *req;
            for (kviobjtyp** it = list; ok && *it; ++it) {
                copy.iobj = *it;
                ApplyRoomNumbers(*it);
                ok = kvDrawIObj(&copy) != 0;
                UnionRect(&copy.rect, &acc);
            }
        }
        if (ok) req->rect = acc;
    }
    if (ok && EndsHiddenLine(req->mode)) return DrawHiddenLineResult(req, progress) ? 1 : 0;
    if (!ok && hidden) DiscardHiddenLine();
    return ok ? 1 : 0;
}

int kvDrawIObjDependents(kvdrawtyp* req, kviobjtyp** list, uint32_t level, int force) {
    kviobjtyp* main = req->iobj;
    if (!main) return 1;
    if (level == 0) {
        g_accumulated = {0, 0, 0, 0};
        if (list)
            for (kviobjtyp** it = list; *it; ++it) (*it)->visitDepth = kNotAssigned;
        main->visitDepth = 0;
    }
    if (main->visitDepth < level) return 1;
    main->visitDepth = level;

    const bool search = (force || level == 0) && list && main->collectPortals &&
                        main->collectPortals(req);
    if (search) {
        const kvdrawtyp savedReq = *req;
        const kvworldtyp savedWorld = *req->world;
        RamStruct* buf = static_cast<RamStruct*>(req->buf);
        RamStruct savedBuf{};
        if (buf) savedBuf = *buf;
        bool found = false;
        for (kviobjtyp** it = list; *it; ++it) {
            kviobjtyp* x = *it;
            if (x->visitDepth > level && main->iobjVisible) {
                int yes = 0;
                if (main->iobjVisible(req, x, &yes) && yes) x->visitDepth = level;
            }
            if (x->visitDepth == level) found = true;
        }
        for (kviobjtyp** it = list; *it; ++it) {
            kviobjtyp* x = *it;
            if (x->visitDepth <= level) continue;
            int again = 0;
            do {
                const bool hadFlag = (x->flags & kIObjOnlySelectedSub) != 0;
                int yes = 0;
                again = 0;
                if (main->enterPortal && main->enterPortal(req, x, &yes, &again) && yes) {
                    req->iobj = x;
                    kvDrawIObjDependents(req, list, level + 1, force);
                }
                if (!hadFlag) x->flags &= ~kIObjOnlySelectedSub;
                *req = savedReq;
                *req->world = savedWorld;
                if (buf) *buf = savedBuf;
            } while (again);
        }
        if (found) {
            SetCurrentRoom(main);
            DrawInto(req, main);
            for (kviobjtyp** it = list; *it; ++it)
                if ((*it)->visitDepth == level) DrawInto(req, *it);
            req->iobj = main;
            if (level == 0) req->rect = g_accumulated;
            return 1;
        }
    }
    SetCurrentRoom(main);
    DrawInto(req, main);
    req->iobj = main;
    if (level == 0) req->rect = g_accumulated;
    return 1;
}
