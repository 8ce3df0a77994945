// Mini previews of instance lists: the list drawn into a 256 x 256 working buffer through a
// square copy of the caller's world, fitted to what a first outline pass covered, drawn again
// smooth and reduced to a 64 x 64 16-bit bitmap file image. An animated list is drawn at every
// key, with a thin tube along the animation's path.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "OvVisu.h"
#include "kvanim.h"
#include "kvanimint.h"
#include "kvcore.h"
#include "kvdraw.h"
#include "kvgenprim.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace kvminidib {
constexpr int32_t kWork = 256;
constexpr int32_t kSide = 64;
constexpr uint32_t kHeaderBytesMiniDib = 54;
constexpr uint32_t kPixelBytes = kSide * kSide * 2;

struct Preview {
    kvworldtyp world;
    kviobjtyp** list;
    kvsimpleanimtyp* anim;
    int32_t keys;
    RamStruct* buf;
    kviobjtyp* path;     // the tube along the animation path, drawn with key 0
};

// The world's window made square (the larger extent on both axes, same centre) on a
// 256 x 256 viewport.
void SquareWorld(kvworldtyp* w) {
    const float eu = w->umax - w->umin, ev = w->vmax - w->vmin;
    const float e = std::max(eu, ev);
    const float cu = (w->umin + w->umax) / 2, cv = (w->vmin + w->vmax) / 2;
    w->umin = cu - e / 2; w->umax = cu + e / 2;
    w->vmin = cv - e / 2; w->vmax = cv + e / 2;
    w->vpX = w->vpY = 0;
    w->vpW = w->vpH = kWork;
}

// One instance drawn at the animation matrix of time t, and put back where it was.
bool DrawAnimated(kvdrawtyp* req, kviobjtyp* iobj, const kvmat44 anim, recttyp* acc) {
    kvmat44 own, placed;
    kv::CopyMat(iobj->pos, own);
    const float time = iobj->time;
    MulMat44(anim, own, placed);
    kvGeneralSetPosAndTimeOfIObj(iobj, placed, 0);
    req->iobj = iobj;
    const int ok = kvDrawIObj(req);
    UnionRect(&req->rect, acc);
    kvGeneralSetPosAndTimeOfIObj(iobj, own, time);
    return ok != 0;
}

// Every instance, or with an animation every instance at every key; the union of what was
// drawn goes to acc.
void DrawAll(Preview& p, uint32_t mode, recttyp* acc) {
    *acc = {0, 0, 0, 0};
    kvdrawtyp req{};
    req.world = &p.world;
    req.buf = p.buf;
    req.mode = mode;
    if (!p.anim) {
        for (kviobjtyp** it = p.list; *it; ++it) {
            req.iobj = *it;
            kvDrawIObj(&req);
            UnionRect(&req.rect, acc);
        }
        return;
    }
    for (int32_t k = 0; k < p.keys; ++k) {
        float t = 0;
        kvmat44 m;
        if (!kvGetSimpleAnimCombineTimeAtKeyNo(p.anim, k, &t) || !kvGetAnimTrafAt(p.anim, t, m))
            continue;
        for (kviobjtyp** it = p.list; *it; ++it) DrawAnimated(&req, *it, m, acc);
        if (k == 0 && p.path) {
            req.iobj = p.path;
            kvDrawIObj(&req);
            UnionRect(&req.rect, acc);
        }
    }
}

// Narrows the world's window to the square around the drawn union.
void Fit(kvworldtyp* w, const recttyp& u) {
    const int32_t side = std::max(u.w, u.h);
    recttyp sq = u;
    if (u.w < side) sq.x = u.x + u.w / 2 - side / 2;
    if (u.h < side) sq.y = u.y + u.h / 2 - side / 2;
    sq.w = sq.h = side;
    kvworldtyp narrowed = *w;
    kvMakeRectWorld(w, &sq, &narrowed);
    w->umin = narrowed.umin; w->umax = narrowed.umax;
    w->vmin = narrowed.vmin; w->vmax = narrowed.vmax;
}

// Little-endian header fields, written one by one.
class HeaderWriter {
public:
    explicit HeaderWriter(uint8_t* out) : out_(out) {}
    void U16(uint32_t v) { Put(v, 2); }
    void U32(uint32_t v) { Put(v, 4); }
private:
    void Put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out_[pos_++] = static_cast<uint8_t>(v >> (8 * i));
    }
    uint8_t* out_;
    size_t pos_ = 0;
};

// File header, then the 40-byte info header of a 64 x 64 16-bit picture.
void WriteHeaders(uint8_t* out) {
    HeaderWriter w(out);
    w.U16(0x4D42);
    w.U32(kvMiniDibBytes);
    w.U16(0);
    w.U16(0);
    w.U32(kHeaderBytesMiniDib);
    w.U32(40);
    w.U32(kSide);
    w.U32(kSide);
    w.U16(1);
    w.U16(16);
    w.U32(0);
    w.U32(kPixelBytes);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(0);
}

// The tube along the animation's path, placed by the path matrix; none when the position
// track has fewer than two keys or the tube cannot be made.
kviobjtyp* MakePathTube(kvsimpleanimtyp* anim, float a, float b, const kvmat44 path) {
    const kvkeyphrasetyp* pos = kvTrack(anim, 0);
    if (!pos || pos->keyCnt < 2) return nullptr;
    const kvsplinepathtyp spline{anim, 0, 80, 1.0f, 1.0f, nullptr, nullptr, 0};
    kvobjtyp* tube = nullptr;
    kv_slap_info_typ info{};
    if (!kvGenSplineSweepedCylinder(&spline, a, b, 0.05f, 16, &tube, &info)) return nullptr;
    kviobjtyp* inst = nullptr;
    if (!kvMakeGeneralIObj(tube, 0, nullptr, 0, path, &inst)) {
        kvDelObj(&tube);
        return nullptr;
    }
    return inst;
}

void FreePathTube(kviobjtyp** inst) {
    if (!*inst) return;
    kvobjtyp* tube = (*inst)->obj;
    uint32_t remaining = 0;
    kvDelIObj(inst, &remaining);
    kvDelObj(&tube);
}

// The common worker: the picture (kvMiniDibBytes bytes, to be freed) or null.
uint8_t* RenderMiniDib(const kvworldtyp* world, kviobjtyp** list, kvsimpleanimtyp* anim, float a, float b,
                       const kvmat44 path) {
    Preview p{};
    p.list = list;
    if (anim) {
        float start = 0, end = 0;
        int32_t count = 0;
        if (!(anim->flags & kvAnimSimple)) return nullptr;
        if (kvGetSimpleAnimCombineInfo(anim, &start, &end, &count)) {
            p.anim = anim;
            p.keys = count;
        }
    }
    RamStruct* buf = nullptr;
    if (!kvNewFZBuffer(kWork, kWork, 2, &buf)) return nullptr;
    auto* pic = static_cast<uint8_t*>(kvAllocZeroed("???", 99999, kvMiniDibBytes, "", 0, "", 0));
    if (!pic) {
        kvDelFZBuffer(&buf);
        return nullptr;
    }
    p.buf = buf;
    p.world = *world;
    if (p.anim && path) p.path = MakePathTube(p.anim, a, b, path);
    const auto fail = [&]() -> uint8_t* {
        FreePathTube(&p.path);
        std::free(pic);
        kvDelFZBuffer(&buf);
        return nullptr;
    };
    SquareWorld(&p.world);
    if (!kvSetWorld(&p.world)) return fail();
    recttyp u;
    DrawAll(p, KV_DRAW_OUTLINE, &u);
    if (list[0] && (u.w == 0 || u.h == 0)) return fail();
    if (u.w != 0 && u.h != 0) {
        Fit(&p.world, u);
        kvSetWorld(&p.world);
    }
    const int glide = kvUseGlide, directX = kvUseDirectX;
    kvUseGlide = kvUseDirectX = 0;
    kvFillFZBuffer(buf, nullptr);
    DrawAll(p, KV_DRAW_SMOOTH, &u);
    FreePathTube(&p.path);
    RamStruct target{};
    target.pixels = pic + kHeaderBytesMiniDib;
    target.width = target.height = kSide;
    target.bytesPerPixel = 2;
    kvScaleFBuf(0, 0, buf, &target);
    WriteHeaders(pic);
    kvDelFZBuffer(&buf);
    kvUseGlide = glide;
    kvUseDirectX = directX;
    return pic;
}

int CopyOut(uint8_t* pic, uint8_t* out) {
    if (!pic) return 0;
    std::memcpy(out, pic, kvMiniDibBytes);
    std::free(pic);
    return 1;
}
}  // namespace kvminidib

OVVISU_API int kvIObjListToMiniDib(kvworldtyp* world, kviobjtyp** list, uint8_t* out) {
    if (!world || !list || !out) return 0;
    return kvminidib::CopyOut(kvminidib::RenderMiniDib(world, list, nullptr, 0, 0, nullptr), out);
}

OVVISU_API int kvIObjListToMiniDibWithAnim(kvworldtyp* world, kviobjtyp** list, kvsimpleanimtyp* anim, float a,
                                           float b, const kvmat44 path, uint8_t* out) {
    if (!world || !list || !out) return 0;
    return kvminidib::CopyOut(kvminidib::RenderMiniDib(world, list, anim, a, b, path), out);
}
