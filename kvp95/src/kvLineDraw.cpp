// Drawing line objects: transformation of the polylines, the lit colour of each segment,
// homogeneous clipping against the view volume and the additional clipping planes, and the
// hand-over of each remaining piece to the software line. Also attaching line objects to
// objects and the box of attached line objects.
#include <cmath>
#include <cstring>

#include "kvcore.h"
#include "kvahl.h"
#include "kvlinedraw.h"
#include "kvworld.h"

// The state of one line-object drawing; lives on the drawer's stack, so a segment costs no
// allocation.
struct kvlinedrawctx {
    uint32_t mode;
    uint32_t flags;          // the line object's flags
    uint32_t clipMask;       // 0x10000 << k: additional plane k is crossed
    kvmat44 mcToWc, mcToNpc, mcToDc, npcToDc;
    vct3 eye;
    bool interpColour;       // modes 2 and 3: clipping interpolates the colours
    bool attributes;         // mode 3: clipping interpolates the texture coordinate
    kvlinetyp style;         // colour record of the lit modes
    float styleColA[3], styleColB[3];
    uint32_t packedColour;   // hardware modes: the colour a back-end's line takes, 0x00BBGGRR
    uint32_t texCnt;         // slots of the texture array in use
};

namespace {
constexpr float kFarDepth = 32766.0f, kNearDepth = -32766.0f;
constexpr uint32_t kAllViewBits = 0x1F80;

enum : uint32_t {
    kModeTextured = 3, kModeHiddenLine = 4, kModeHiddenLineAll = 5,
    kModeDC = 128, kModeAHLFirst = 129, kModeAHLLast = 132, kModeCallback = 133
};

bool KnownMode(uint32_t m) { return m <= kModeHiddenLineAll || (m >= kModeDC && m <= kModeCallback); }
bool HardwareMode(uint32_t m) { return m == kModeDC || m == kModeCallback; }
bool HiddenLineModeLineDraw(uint32_t m) { return m >= kModeAHLFirst && m <= kModeAHLLast; }
bool UnlitMode(uint32_t m) { return m == kModeHiddenLine || m == kModeHiddenLineAll || HiddenLineModeLineDraw(m); }

void Multiply(const kvmat44 a, const kvmat44 b, kvmat44 out) {
    if (kv::IsUnitMarker(a)) { kv::CopyMat(b, out); return; }
    MulMat44(a, b, out);
}

uint32_t Outcode(const float h[4]) {
    uint32_t b = 0;
    if (h[0] < 0) b |= 0x80;
    if (h[0] > h[3]) b |= 0x100;
    if (h[1] < 0) b |= 0x200;
    if (h[1] > h[3]) b |= 0x400;
    if (h[2] < 0) b |= 0x800;
    if (h[2] > h[3]) b |= 0x1000;
    return b;
}

void LerpLineDraw(kvlineclipvtx& out, const kvlineclipvtx& a, const kvlineclipvtx& b, float t,
          const kvlinedrawctx* ctx) {
    for (int i = 0; i < 4; ++i) out.h[i] = a.h[i] + (b.h[i] - a.h[i]) * t;
    if (ctx->interpColour)
        for (int i = 0; i < 3; ++i) out.col[i] = a.col[i] + (b.col[i] - a.col[i]) * t;
    if (ctx->attributes) out.u = a.u + (b.u - a.u) * t;
}

// One clipping step with the signed values a (v1) and b (v2); keepPositive selects the side
// kept. False when nothing of the segment remains.
bool ClipStep(float a, float b, bool keepPositive, kvlineclipvtx& v1, kvlineclipvtx& v2,
              const kvlinedrawctx* ctx) {
    if (!keepPositive) { a = -a; b = -b; }
    if (a > 0 && b <= 0) {
        const kvlineclipvtx from = v1, to = v2;
        LerpLineDraw(v2, from, to, a / (a - b), ctx);
    } else if (b > 0 && a <= 0) {
        const kvlineclipvtx from = v2, to = v1;
        LerpLineDraw(v1, from, to, b / (b - a), ctx);
    }
    return a > 0 || b > 0;
}

float PlaneValue(const float* pl, const float h[4]) {
    return pl[0] * h[0] + pl[1] * h[1] + pl[2] * h[2] + pl[3] * h[3];
}

bool ClipToPlanes(uint32_t flags, kvlineclipvtx& v1, kvlineclipvtx& v2, const kvlinedrawctx* ctx) {
    if (!(ctx->clipMask & 0xFFFF0000u) || (flags & kLineObjNoClipPlanes)) return true;
    const int n = kvClipPlaneCount();
    for (int k = 0; k < n && k < 16; ++k) {
        if (!(ctx->clipMask & (0x10000u << k))) continue;
        const float* pl = kvClipPlaneNPC(k);
        if (!pl || !ClipStep(PlaneValue(pl, v1.h), PlaneValue(pl, v2.h), true, v1, v2, ctx))
            return false;
    }
    return true;
}

bool ClipToXY(kvlineclipvtx& v1, kvlineclipvtx& v2, const kvlinedrawctx* ctx) {
    return ClipStep(v1.h[3] - v1.h[1], v2.h[3] - v2.h[1], true, v1, v2, ctx) &&
           ClipStep(v1.h[0], v2.h[0], true, v1, v2, ctx) &&
           ClipStep(v1.h[3] - v1.h[0], v2.h[3] - v2.h[0], true, v1, v2, ctx) &&
           ClipStep(v1.h[1], v2.h[1], true, v1, v2, ctx);
}

bool ToDevice(const kvlineclipvtx& v, kvlinedevvtx& d, const kvlinedrawctx* ctx) {
    kvdcpnttyp dc;
    if (!NPCtoDC(v.h, &dc, ctx->npcToDc)) return false;
    d.p = {dc.x, dc.y, dc.z};
    std::memcpy(d.col, v.col, sizeof d.col);
    d.u = v.u;
    return true;
}

// Maps a clipped piece to the device and draws it; depth, when given, replaces both depths.
void DrawPiece(const kvlineclipvtx& v1, const kvlineclipvtx& v2, kvlinedrawctx* ctx,
               const float* depth) {
    kvlinedevvtx a, b;
    if (!ToDevice(v1, a, ctx) || !ToDevice(v2, b, ctx)) return;
    if (depth) a.p.z = b.p.z = *depth;
    kvLineObjDrawSeg(&a, &b, ctx);
}

// The part of a segment beyond a depth limit (z < 0 far, z > w near), drawn at that limit.
void DrawBeyondDepth(uint32_t flags, kvlineclipvtx v1, kvlineclipvtx v2, bool nearSide,
                     kvlinedrawctx* ctx) {
    const float a = nearSide ? v1.h[3] - v1.h[2] : v1.h[2];
    const float b = nearSide ? v2.h[3] - v2.h[2] : v2.h[2];
    if (!ClipStep(a, b, false, v1, v2, ctx)) return;
    if (!ClipToXY(v1, v2, ctx) || !ClipToPlanes(flags, v1, v2, ctx)) return;
    const float depth = nearSide ? kNearDepth : kFarDepth;
    DrawPiece(v1, v2, ctx, &depth);
}

// Lights the segment P1-P2 (world positions) with the material.
void LitColours(const kvpreparedmattyp* m, const vct3& w1, const vct3& w2, float col1[3],
                float col2[3], const kvlinedrawctx* ctx) {
    const vct3 e = kv::Sub(w2, w1);
    const vct3 v = kv::Sub(ctx->eye, w1);
    vct3 n = kv::Cross(kv::Cross(e, v), e);
    Normalize(&n);
    const int alt = (ctx->flags & kLineObjPointColours) ? 1 : 0;
    kvShadeVertex(m, &w1, &n, col1, alt);
    if (ctx->mode == kModeTextured) kvShadeVertex(m, &w2, &n, col2, alt);
}

kvtextyp* TexAt(kvtextyp** texs, uint32_t texCnt, int64_t i) {
    return texs && i >= 0 && static_cast<uint64_t>(i) < texCnt ? texs[i] : nullptr;
}

// Draws one polyline segment by segment.
void DrawPolyline(const kvlineobjtyp* lo, const kvpolylinetyp& pl, const kvpreparedmattyp* pmats,
                  kvtextyp** texs, bool partly, kvlinedrawctx* ctx) {
    const uint32_t segs = pl.pntCnt - ((pl.closed & 1) ? 0 : 1);
    for (uint32_t s = 0; s < segs; ++s) {
        const kvlinepnttyp& p1 = pl.pnts[s];
        const kvlinepnttyp& p2 = pl.pnts[(s + 1) % pl.pntCnt];
        float col1[3], col2[3];
        ctx->style.texture = nullptr;
        kvLineObjSegColour(pmats, texs, &p1, &p2, col1, col2, ctx, pl.matIndex, pl.texIndex);
        if (partly) {
            kvlineclipvtx v1, v2;
            MCtoNPC(&p1.p, v1.h, ctx->mcToNpc);
            MCtoNPC(&p2.p, v2.h, ctx->mcToNpc);
            std::memcpy(v1.col, col1, sizeof v1.col);
            std::memcpy(v2.col, col2, sizeof v2.col);
            v1.u = p1.extra[3];
            v2.u = p2.extra[3];
            kvLineObjClipSeg(lo->mode, &v1, &v2, ctx);
        } else {
            kvdcpnttyp d1, d2;
            if (!MCtoDC(&p1.p, &d1, ctx->mcToDc) || !MCtoDC(&p2.p, &d2, ctx->mcToDc)) continue;
            kvlinedevvtx a{{d1.x, d1.y, d1.z}, {col1[0], col1[1], col1[2]}, p1.extra[3]};
            kvlinedevvtx b{{d2.x, d2.y, d2.z}, {col2[0], col2[1], col2[2]}, p2.extra[3]};
            kvLineObjDrawSeg(&a, &b, ctx);
        }
    }
}

bool BoxIsEmpty(const kvlineobjtyp* lo) {
    return lo->polyCnt == 0 || lo->bmin.x > lo->bmax.x || lo->bmin.y > lo->bmax.y ||
           lo->bmin.z > lo->bmax.z;
}
}  // namespace

void kvLineObjSegColour(const kvpreparedmattyp* pmats, kvtextyp** texs, const kvlinepnttyp* p1,
                        const kvlinepnttyp* p2, float col1[3], float col2[3], kvlinedrawctx* ctx,
                        uint32_t matIndex, uint32_t texIndex) {
    const kvpreparedmattyp* m = pmats ? &pmats[matIndex] : nullptr;
    kvlinetyp& st = ctx->style;
    st.texture = nullptr;
    st.colourKey = 0;
    st.opacity = 0;
    if (UnlitMode(ctx->mode)) {
        for (int i = 0; i < 3; ++i) col1[i] = col2[i] = 0.0f;
        return;
    }
    if (HardwareMode(ctx->mode)) {
        const float* c = p1->extra;
        static const float kWhite[3] = {1, 1, 1};
        if (m) {
            c = m->diffuse;
            kvtextyp* t = (m->Bits & kMatTextured) ? TexAt(texs, ctx->texCnt, m->texIndex) : nullptr;
            if (t) c = t->colour;
        } else if (kvTexBlock(TexAt(texs, ctx->texCnt, texIndex))) {
            c = kWhite;
        }
        uint32_t packed = 0;
        for (int i = 0; i < 3; ++i) {
            const float v = c[i] < 0 ? 0 : (c[i] > 1 ? 1 : c[i]);
            packed |= static_cast<uint32_t>(v * 255.0f) << (8 * i);
            col1[i] = col2[i] = v;
        }
        ctx->packedColour = packed;
        return;
    }
    if (!m) {
        for (int i = 0; i < 3; ++i) col1[i] = col2[i] = 1.0f;
        st.texture = kvTexBlock(TexAt(texs, ctx->texCnt, texIndex));
        return;
    }
    if (ctx->flags & kLineObjUnlit) {
        kvMatConstColour(m, col1);
        std::memcpy(col2, col1, sizeof(float) * 3);
    } else {
        vct3 w1, w2;
        MCtoWC(&p1->p, &w1, ctx->mcToWc);
        MCtoWC(&p2->p, &w2, ctx->mcToWc);
        LitColours(m, w1, w2, col1, col2, ctx);
    }
    if (ctx->mode == kModeTextured && (m->Bits & kMatTextured)) {
        st.texture = kvTexBlock(TexAt(texs, ctx->texCnt, m->texIndex));
        st.colourKey = (m->Bits & kMatFaceFlag10) ? 1 : 0;
    }
    st.opacity = m->alpha;
    if (ctx->flags & kLineObjPointColours) {
        for (int i = 0; i < 3; ++i) col1[i] *= p1->extra[i];
        if (ctx->mode == kModeTextured)
            for (int i = 0; i < 3; ++i) col2[i] *= p2->extra[i];
    }
    if (ctx->mode != kModeTextured) std::memcpy(col2, col1, sizeof(float) * 3);
}

void kvLineObjClipSeg(uint32_t flags, const kvlineclipvtx* in1, const kvlineclipvtx* in2,
                      kvlinedrawctx* ctx) {
    kvlineclipvtx v1 = *in1, v2 = *in2;
    const uint32_t c1 = Outcode(v1.h), c2 = Outcode(v2.h);
    if ((c1 | c2) == 0) {
        if (ClipToPlanes(flags, v1, v2, ctx)) DrawPiece(v1, v2, ctx, nullptr);
        return;
    }
    if (flags & kLineObjClampDepth) {
        // A segment off to one side is gone whatever its depth.
        if (c1 & c2 & 0x780) return;
        DrawBeyondDepth(flags, v1, v2, true, ctx);
        DrawBeyondDepth(flags, v1, v2, false, ctx);
    }
    if (c1 & c2) return;
    if (!ClipStep(v1.h[3] - v1.h[1], v2.h[3] - v2.h[1], true, v1, v2, ctx)) return;
    if (!ClipStep(v1.h[0], v2.h[0], true, v1, v2, ctx)) return;
    if (!ClipStep(v1.h[2], v2.h[2], true, v1, v2, ctx)) return;
    if (!ClipStep(v1.h[3] - v1.h[0], v2.h[3] - v2.h[0], true, v1, v2, ctx)) return;
    if (!ClipStep(v1.h[1], v2.h[1], true, v1, v2, ctx)) return;
    if (!ClipStep(v1.h[3] - v1.h[2], v2.h[3] - v2.h[2], true, v1, v2, ctx)) return;
    if (!ClipToPlanes(flags, v1, v2, ctx)) return;
    DrawPiece(v1, v2, ctx, nullptr);
}

void kvLineObjDrawSeg(const kvlinedevvtx* a, const kvlinedevvtx* b, kvlinedrawctx* ctx) {
    if (HardwareMode(ctx->mode)) {
        // The back-end's line takes over while a back-end is in use (kvRastLineSetup routes
        // it); otherwise the line lands in the software target.
        kvRastLineSetup(&a->p, &b->p, a->col, 1, nullptr);
        return;
    }
    if (HiddenLineModeLineDraw(ctx->mode)) {
        // The hidden-line run takes a segment as a thin triangle whose first edge is drawn and
        // which hides nothing; its third corner lies off every line.
        static const float kOffLine[3] = {1.234f, 0.318f, -1.235f};
        kvAHLAddTri(&a->p.x, &b->p.x, kOffLine, 1, nullptr);
        return;
    }
    if (UnlitMode(ctx->mode)) {
        kvRastLineSetup(&a->p, &b->p, nullptr, 1, nullptr);
        return;
    }
    kvlinetyp& st = ctx->style;
    std::memcpy(ctx->styleColA, a->col, sizeof ctx->styleColA);
    std::memcpy(ctx->styleColB, b->col, sizeof ctx->styleColB);
    st.gouraud = ctx->mode == kModeTextured ? 1 : 0;
    st.colourA = ctx->styleColA;
    st.colourB = ctx->styleColB;
    st.uA = a->u;
    st.uB = b->u;
    kvRastLineSetup(&a->p, &b->p, nullptr, 1, &st);
}

namespace kvlinedraw {
// The visible polylines of the hidden-line run, drawn with the software line.
bool DrawHiddenLineResult() {
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** points = nullptr;
    void** owners = nullptr;
    if (!kvEndAHL(&count, &counts, &points, &owners, nullptr)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const float* p = points[i];
        for (int32_t j = 0; j + 1 < counts[i]; ++j) {
            const kvscreenpnt a{p[3 * j], p[3 * j + 1], 0}, b{p[3 * j + 3], p[3 * j + 4], 0};
            kvRastLineSetup(&a, &b, nullptr, 0, nullptr);
        }
    }
    kvAHLFreeResult(&counts, &points, &owners);
    return true;
}
}  // namespace kvlinedraw

int kvLineObjDraw(kvdrawtyp* req, kviobjtyp* iobj, kvpreparedmattyp* pmats, kvtextyp** texs) {
    using kvlinedraw::DrawHiddenLineResult;
    if (!req || !req->world) return 0;
    auto* lo = reinterpret_cast<kvlineobjtyp*>(req->iobj);
    if (!lo) {
        req->rect = {0, 0, 0, 0};
        return 1;
    }
    const uint32_t mode = req->mode;
    if (!KnownMode(mode)) return 0;
    const kvworldtyp* world = req->world;
    kvlinedrawctx ctx{};
    ctx.mode = mode;
    ctx.flags = lo->mode;
    ctx.texCnt = texs ? lo->texCnt : 0;
    ctx.interpColour = mode == 2 || mode == kModeTextured;
    ctx.attributes = mode == kModeTextured;
    kv::SetIdentity(ctx.mcToWc);
    if (iobj && !kv::IsUnitMarker(iobj->pos)) kv::CopyMat(iobj->pos, ctx.mcToWc);
    Multiply(ctx.mcToWc, world->wcToNpc, ctx.mcToNpc);
    Multiply(ctx.mcToWc, world->wcToDc, ctx.mcToDc);
    kv::CopyMat(world->npcToDc, ctx.npcToDc);
    if (!iobj) kvPlanesToNPC(world->npcToWc);

    // The box against the view volume and the planes.
    int cls = 1;
    uint32_t crossed = 0;
    if (!BoxIsEmpty(lo)) {
        const float box[6] = {lo->bmin.x, lo->bmin.y, lo->bmin.z, lo->bmax.x, lo->bmax.y, lo->bmax.z};
        kvClassifyBBox(box, &cls, &crossed, ctx.mcToNpc);
    }
    if (cls == 1) {
        req->rect = {0, 0, 0, 0};
        return 1;
    }
    ctx.clipMask = crossed & 0xFFFF0000u;
    const bool partly = (crossed & kAllViewBits) != 0 || ctx.clipMask != 0;

    RamStruct* savedBuf = kvCurrentFBuffer();
    if (!iobj) {
        if (mode < kModeDC) {
            if (!req->buf) return 0;
            kvSetCurrentFBuffer(static_cast<RamStruct*>(req->buf));
        }
        ShadeChainRebuild(0, 0);
        ResetDCExtent();
    }
    ctx.eye = world->eye;
    const int parallel = world->projFlags & 0xFFFF;
    vct3 dir = kv::Sub(world->eye, world->lookAt);
    if (parallel) Normalize(&dir);
    kvSetShadeViewer(&world->eye, parallel, parallel ? &dir : nullptr);

    // Drawn on its own, a line object in a hidden-line mode runs the computation itself; as part
    // of an instance its segments go into the instance drawing's run.
    const bool ownRun = HiddenLineModeLineDraw(mode) && !iobj;
    if (ownRun && !kvBeginAHL()) {
        kvSetCurrentFBuffer(savedBuf);
        return 0;
    }
    for (uint32_t i = 0; i < lo->polyCnt; ++i) {
        const kvpolylinetyp& pl = lo->polys[i];
        if (pl.pntCnt < 2) continue;
        const kvpreparedmattyp* m =
            pmats && lo->matCnt ? &pmats[pl.matIndex < lo->matCnt ? pl.matIndex : 0] : nullptr;
        kvpolylinetyp one = pl;
        one.matIndex = 0;
        DrawPolyline(lo, one, m, texs, partly, &ctx);
    }
    if (ownRun && !DrawHiddenLineResult()) {
        kvSetCurrentFBuffer(savedBuf);
        return 0;
    }
    if (!iobj) {
        GetDCExtentRect(world, &req->rect);
        kvSetCurrentFBuffer(savedBuf);
    }
    return 1;
}

OVVISU_API int kvDrawLineObj(kvdrawtyp* req) {
    if (!req) return 0;
    auto* lo = reinterpret_cast<kvlineobjtyp*>(req->iobj);
    return kvLineObjDraw(req, nullptr, lo ? lo->pmats : nullptr, lo ? lo->texs : nullptr);
}

int kvLineObjAttach(kvlineobjtyp* lo, kvobjtyp* obj, int usematerials, int value) {
    if (!lo || !obj) return 0;
    kvlinenodetyp* node = kvNew<kvlinenodetyp>();
    if (!node) return 0;
    node->lineObj = lo;
    node->owned = static_cast<uint32_t>(value);
    node->instMats = static_cast<uint32_t>(usematerials);
    kvlinenodetyp** tail = &obj->lineObjs;
    while (*tail) tail = &(*tail)->next;
    *tail = node;
    ++lo->useCnt;
    return 1;
}

void kvLineObjGrowBox(const kvlinenodetyp* first, const kvmat44 m, vct3* bmin, vct3* bmax) {
    AddLineObjsToBox(first, m, bmin, bmax);
}
