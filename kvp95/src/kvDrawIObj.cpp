// Drawing one instance: the request, the instance's matrices, the level of detail, the single
// sub-object view, culling by the world box, line objects, the per-draw caches and the face
// budget, before and after the face pass of the drawing mode.
#include <cfenv>
#include <cstring>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvdrawpass.h"
#include "kvlinedraw.h"
#include "kvlineobj.h"
#include "kvworld.h"

namespace {
// Point flags cleared at every draw: projection, lighting marks and clip bits.
constexpr uint32_t kPntPerDraw = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x1F80;

// The object turned, for one call, into an object of one sub-object. The point array stays
// the object's: face corners index it as a whole.
class SubObjectView {
public:
    void Enter(kvobjtyp* obj, kvsubobjtyp* sub) {
        obj_ = obj;
        sub_ = sub;
        bmin_ = obj->bmin;
        bmax_ = obj->bmax;
        areaCnt_ = obj->areaCnt;
        subObjCnt_ = obj->subObjCnt;
        areas_ = obj->areas;
        subObjs_ = obj->subObjs;
        lods_ = obj->lods;
        subFlags_ = sub->flags;
        obj->bmin = {sub->box[0], sub->box[1], sub->box[2]};
        obj->bmax = {sub->box[3], sub->box[4], sub->box[5]};
        obj->areaCnt = sub->areaCnt;
        obj->areas = sub->areas;
        obj->subObjCnt = 1;
        obj->subObjs = sub;
        obj->lods = nullptr;
        sub->flags &= ~kSubPlanar;
    }
    void Leave() {
        if (!obj_) return;
        obj_->bmin = bmin_;
        obj_->bmax = bmax_;
        obj_->areaCnt = areaCnt_;
        obj_->subObjCnt = subObjCnt_;
        obj_->areas = areas_;
        obj_->subObjs = subObjs_;
        obj_->lods = lods_;
        sub_->flags = subFlags_;
        obj_ = nullptr;
    }
    bool Active() const { return obj_ != nullptr; }
    kvareatyp* AllAreas() const { return areas_; }
    uint32_t AllAreaCnt() const { return areaCnt_; }

private:
    kvobjtyp* obj_ = nullptr;
    kvsubobjtyp* sub_ = nullptr;
    vct3 bmin_{}, bmax_{};
    uint32_t areaCnt_ = 0, subObjCnt_ = 0, subFlags_ = 0;
    kvareatyp* areas_ = nullptr;
    kvsubobjtyp* subObjs_ = nullptr;
    kvlodnodetyp* lods_ = nullptr;
};

// Everything a draw changes for its own duration, put back on every way out.
class DrawScope {
public:
    explicit DrawScope(kviobjtyp* iobj) : iobj_(iobj), obj_(iobj->obj),
        glide_(kvUseGlide), directX_(kvUseDirectX) {}
    ~DrawScope() {
        if (fpuHeld_) std::fesetenv(&env_);
        view.Leave();
        iobj_->obj = obj_;
        kvUseGlide = glide_;
        kvUseDirectX = directX_;
    }
    // Floating-point exceptions stay masked until the draw ends.
    void HoldFpu() {
        std::feholdexcept(&env_);
        fpuHeld_ = true;
    }
    SubObjectView view;

private:
    kviobjtyp* iobj_;
    kvobjtyp* obj_;
    int glide_, directX_;
    std::fenv_t env_{};
    bool fpuHeld_ = false;
};

void SetMatrices(kviobjtyp* inst, const kvworldtyp* world) {
    MulMat44(inst->pos, world->wcToNpc, inst->mcToNpc);
    if (!InvMat44(inst->mcToNpc, inst->npcToMc)) kv::SetIdentity(inst->npcToMc);
    MulMat44(inst->pos, world->wcToDc, inst->mcToDc);
}

kvsubobjtyp* SelectedSub(const kviobjtyp* inst) {
    const kvobjtyp* obj = inst->obj;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s)
        if (obj->subObjs[s].id == inst->selSubId) return &obj->subObjs[s];
    return nullptr;
}

void SetEye(const kvworldtyp* world) {
    const int parallel = world->projFlags & 0xFFFF;
    if (!parallel) {
        kvSetShadeViewer(&world->eye, 0, nullptr);
        return;
    }
    vct3 dir = kv::Sub(world->eye, world->lookAt);
    Normalize(&dir);
    kvSetShadeViewer(&world->eye, parallel, &dir);
}

void DrawLineObjects(kvdrawtyp* req, kviobjtyp* inst, uint32_t mode) {
    if (kvLineObjSwitchOff() || (inst->flags & kIObjNoLineObjs)) return;
    for (kvlinenodetyp* n = inst->obj->lineObjs; n; n = n->next) {
        kvlineobjtyp* lo = n->lineObj;
        if (!lo) continue;
        kvdrawtyp lreq{};
        lreq.iobj = reinterpret_cast<kviobjtyp*>(lo);
        lreq.world = req->world;
        lreq.buf = req->buf;
        lreq.mode = mode;
        lreq.hdc = req->hdc;
        lreq.pen = req->pen;
        kvpreparedmattyp* pmats = n->instMats ? inst->pmats : lo->pmats;
        kvtextyp** texs = n->instMats ? inst->texs : lo->texs;
        DrawLineObjNode(&lreq, inst, pmats, texs);
    }
}

bool AnyTransparentFace(const kvsubobjtyp& sub, const kviobjtyp* inst, uint32_t matCnt) {
    if (!inst->pmats || !sub.areas) return false;
    for (uint32_t i = 0; i < sub.areaCnt; ++i) {
        const uint16_t m = sub.areas[i].matIndex;
        if (m < matCnt && !(inst->pmats[m].alpha == 0.0f)) return true;
    }
    return false;
}

// Step 14: what a draw may keep of the last one, and the per-draw marks cleared.
void ResetCaches(kviobjtyp* inst, kvobjtyp* ownObj, int32_t lod, uint32_t mode) {
    kvobjtyp* obj = inst->obj;
    const bool valid = lod == ownObj->lastLod && !(inst->flags & kIObjMoved);
    for (uint32_t i = 0; i < obj->areaCnt; ++i)
        obj->areas[i].flags &= ~(kAreaFront | kAreaFacingDone);
    if (!(inst->flags & kIObjInverseValid)) {
        if (InvMat44(inst->pos, inst->inv)) inst->flags |= kIObjInverseValid;
    }
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& sub = obj->subObjs[s];
        if (AnyTransparentFace(sub, inst, obj->matCnt)) sub.flags |= kSubTransparent;
        else sub.flags &= ~kSubTransparent;
    }
    const uint32_t pntClear =
        kPntPerDraw | ((valid && obj->pntCacheOwner == inst) ? 0 : kPntWorldValid);
    for (uint32_t i = 0; i < obj->pntCnt; ++i) obj->pnts[i].flags &= ~pntClear;
    if (mode != 125 && mode != 126 && obj->fnorms) {
        const uint32_t clear = kNormDotCached | ((valid && obj->fnormCacheOwner == inst) ? 0 : 1);
        for (uint32_t i = 0; i < obj->fnormCnt; ++i) obj->fnorms[i].flags &= ~clear;
    }
    if (!(valid && obj->vnormCacheOwner == inst) && obj->vnorms)
        for (uint32_t i = 0; i < obj->vnormCnt; ++i) obj->vnorms[i].flags &= ~1u;
    ownObj->lastLod = lod;
    inst->flags &= ~kIObjMoved;
    obj->pntCacheOwner = obj->vnormCacheOwner = obj->fnormCacheOwner = inst;
}

// Steps 15 and 16: the face budget, the animation matrices and the face pass.
int RunFacePass(kviobjtyp* inst, const kvdrawtyp* req, uint32_t mode, int ghost,
                const SubObjectView& view) {
    kvobjtyp* obj = inst->obj;
    kvDrawPassArgs args{};
    args.allAreas = view.Active() ? view.AllAreas() : obj->areas;
    args.allAreaCnt = view.Active() ? view.AllAreaCnt() : obj->areaCnt;
    args.ghost = ghost;
    args.hdc = req->hdc;
    args.pen = req->pen;
    if (req->maxFaces != 0 && obj->areaCnt != 0) {
        const uint32_t n = req->maxFaces < obj->areaCnt ? req->maxFaces : obj->areaCnt;
        args.budget = true;
        args.ratio = static_cast<float>(n) / static_cast<float>(obj->areaCnt);
    }
    args.animated = obj->animCnt != 0 && inst->animStates != nullptr;
    kvmat44 pos, inv;
    if (args.animated) {
        kv::CopyMat(inst->pos, pos);
        kv::CopyMat(inst->inv, inv);
        kv::CopyMat(inst->mcToDc, args.savedMcToDc);
        kv::CopyMat(inst->mcToNpc, args.savedMcToNpc);
    }
    const int ok = kvDrawFacePass(inst, req->world, mode, &args);
    if (args.animated) {
        kv::CopyMat(pos, inst->pos);
        kv::CopyMat(inv, inst->inv);
        kv::CopyMat(args.savedMcToDc, inst->mcToDc);
        kv::CopyMat(args.savedMcToNpc, inst->mcToNpc);
        SetMatrices(inst, req->world);
    }
    return ok;
}
}  // namespace

OVVISU_API int kvDrawIObj(kvdrawtyp* req) {
    if (!req || !req->iobj) return 0;
    kviobjtyp* orig = req->iobj;
    if (!orig->obj) {
        req->rect = {0, 0, 0, 0};
        return 1;
    }
    const kvworldtyp* world = req->world;
    if (!world) return 0;

    uint32_t mode = req->mode;
    int ghost = 0;
    if (mode < KV_DRAW_SHADOW) {
        ghost = (mode & KV_DRAW_GHOST) ? 1 : 0;
        mode &= ~KV_DRAW_GHOST;
    }
    kvSetGhostFlag(ghost);
    if (mode == KV_DRAW_SHADOW && (orig->flags & kIObjNoShadow)) return 1;

    DrawScope scope(orig);
    if (!kvGetWireCallback()) {
        if (mode == KV_DRAW_AHL || mode == KV_DRAW_AHL_SET1) {
            kvUseGlide = 0;
            kvUseDirectX = 0;
        } else if (mode > 64 && (kvUseGlide || kvUseDirectX)) {
            return 1;
        }
    }

    SetMatrices(orig, world);
    kvobjtyp* const origObj = orig->obj;
    kviobjtyp* inst = orig;
    const int32_t lod = kvChooseLod(&inst, world);
    // The object that remembers its last LOD: the instance's own, before an object LOD.
    kvobjtyp* const ownObj = inst == orig ? origObj : inst->obj;
    kvobjtyp* obj = inst->obj;
    if (!obj) {
        req->rect = {0, 0, 0, 0};
        return 1;
    }

    if (inst->flags & kIObjOnlySelectedSub)
        if (kvsubobjtyp* sub = SelectedSub(inst)) scope.view.Enter(obj, sub);

    kvPlanesToNPC(world->npcToWc);
    bool skipFaces = kvFaceSwitchOff() || (inst->flags & kIObjNoFaces) || !kvObjHasFaces(obj);
    int cls = 0;
    uint32_t crossed = 0;
    kvClassifyBBox(inst->wbox, &cls, &crossed, world->wcToNpc);
    obj->bboxClass = static_cast<uint32_t>(cls);
    obj->crossedPlanes = crossed;
    if (cls == 1) {
        if ((inst->flags & kIObjNoLineObjs) || !obj->lineObjs) {
            req->rect = {0, 0, 0, 0};
            return 1;
        }
        skipFaces = true;
    }
    if (mode < KV_DRAW_DC) {
        if (!req->buf) return 0;
        kvSetCurrentFBuffer(static_cast<RamStruct*>(req->buf));
    }

    scope.HoldFpu();
    ShadeChainRebuild(0, 0);
    SetEye(world);
    ResetDCExtent();
    DrawLineObjects(req, inst, mode);
    if (!skipFaces) {
        ResetCaches(inst, ownObj, lod, mode);
        if (!RunFacePass(inst, req, mode, ghost, scope.view)) return 0;
    }
    GetDCExtentRect(world, &req->rect);
    return 1;
}
