// The face passes of instance drawing: which faces of the (possibly replaced) object count as
// visible in each drawing mode, which of their edges are drawn, and which face drawer of the
// rasteriser receives them, sub-object by sub-object.
#include <cmath>
#include <cstring>

#include "kvahl.h"
#include "kvcore.h"
#include "kvdraw.h"
#include "kvdrawclip.h"
#include "kvdrawpass.h"
#include "kvdrawwire.h"
#include "kvlinedraw.h"
#include "kvraster.h"

// ---- the pass ------------------------------------------------------------------------------
namespace {
enum class Kind { Edges, EdgesAndArea, Faces, Shadow, Pick, FaceId, Wire, HiddenLine, Unknown };

struct Pass {
    kviobjtyp* inst;
    kvobjtyp* obj;
    const kvworldtyp* world;
    const kvDrawPassArgs* args;
    uint32_t mode;
    Kind kind;
    bool clip;           // the current sub-object crosses a plane
    uint32_t crossed;    // the planes it crosses
    kvtextyp* lightMap;  // the current sub-object's light map in mode 3, or null
    const float* lmMat;  // its matrix
};

Kind KindOf(uint32_t mode) {
    switch (mode) {
    case 0: case 16: return Kind::Edges;
    case 4: case 5: case 6: case 7: case 20: case 21: case 22: case 23: return Kind::EdgesAndArea;
    case 1: case 2: case 3: return Kind::Faces;
    case 122: return Kind::Shadow;
    case 123: case 124: case 125: case 126: return Kind::Pick;
    case 127: return Kind::FaceId;
    case 128: case 133: return Kind::Wire;
    case 129: case 130: case 131: case 132: return Kind::HiddenLine;
    default: return Kind::Unknown;
    }
}

int Corners(const kvareatyp* f) { return (f->flags & kAreaQuad) ? 4 : 3; }

const kvpreparedmattyp* Mat(const Pass& c, const kvareatyp* f) {
    if (!c.inst->pmats || f->matIndex >= c.obj->matCnt) return nullptr;
    return &c.inst->pmats[f->matIndex];
}

// Transparent: an alpha other than 0 (NaN included); opaque: exactly 0.
bool Transparent(const Pass& c, const kvareatyp* f) {
    const kvpreparedmattyp* m = Mat(c, f);
    return m && !(m->alpha == 0.0f);
}

// The colour of a face's edges: the texture's colour for a textured material with a texture in
// its slot, else the diffuse colour.
const float* EdgeColour(const Pass& c, const kvareatyp* f) {
    const kvpreparedmattyp* m = Mat(c, f);
    if (!m) return nullptr;
    if ((m->Bits & kMatTextured) && c.inst->texs && m->texIndex >= 0 &&
        static_cast<uint32_t>(m->texIndex) < c.obj->texCnt && c.inst->texs[m->texIndex])
        return c.inst->texs[m->texIndex]->colour;
    return m->diffuse;
}

kvareatyp* Neighbour(const Pass& c, const kvareatyp* f, int edge) {
    const uint32_t n = f->nb[edge];
    if (n >= c.args->allAreaCnt) return nullptr;
    return &c.args->allAreas[n];
}

bool NeighboursValid(const kvareatyp* f) { return (f->flags & kAreaSmooth) != 0; }

// Outline rule: marked edges and silhouettes (the neighbour faces the other way).
uint32_t OutlineMask(const Pass& c, kvareatyp* f, int back) {
    if (!NeighboursValid(f)) return 15;
    uint32_t mask = 0;
    for (int i = 0; i < Corners(f); ++i) {
        if (f->flags & (kAreaEdge0Visible << i)) { mask |= 1u << i; continue; }
        kvareatyp* nb = Neighbour(c, f, i);
        if (nb && kvFaceIsFront(nb, c.inst) == back) mask |= 1u << i;
    }
    return mask;
}

// Once rule: every edge shared by two visible faces once, at the face that comes first.
uint32_t OnceMask(const Pass& c, kvareatyp* f, int back) {
    if (!NeighboursValid(f)) return 15;
    const uint32_t self = static_cast<uint32_t>(f - c.args->allAreas);
    uint32_t mask = 0;
    for (int i = 0; i < Corners(f); ++i) {
        kvareatyp* nb = Neighbour(c, f, i);
        if (!nb) continue;
        if (f->nb[i] >= self || kvFaceIsFront(nb, c.inst) == back) mask |= 1u << i;
    }
    return mask;
}

kvpnttyp* Pnt(const Pass& c, const kvareatyp* f, int k) {
    const uint32_t i = f->p[k];
    return i < c.obj->pntCnt ? &c.obj->pnts[i] : nullptr;
}

bool PointsValid(const Pass& c, const kvareatyp* f) {
    for (int k = 0; k < Corners(f); ++k)
        if (!Pnt(c, f, k)) return false;
    return true;
}

void DrawEdges(const Pass& c, kvareatyp* f, uint32_t mask, const float* colour) {
    const int n = Corners(f);
    for (int i = 0; i < n; ++i) {
        if (!(mask & (1u << i))) continue;
        kvpnttyp* a = Pnt(c, f, i);
        kvpnttyp* b = Pnt(c, f, (i + 1) % n);
        if (c.clip) kvClipEdge(c.world->npcToDc, a, b, c.inst, c.crossed, colour);
        else kvDrawEdgeLine(a, b, c.inst, colour);
    }
}

// ---- clipped faces: the corner forms ---------------------------------------------------------
struct TriCtx {
    const Pass* pass;
    const float* colour;
};

void TriFlat(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
             void* ctx) {
    const uint32_t mode = static_cast<TriCtx*>(ctx)->pass->mode;
    if (mode == 1) kvDrawTriFlat(a, b, t, f, i);
    else kvDrawTriBaseTexture(a, b, t, f, i);
}
void TriSmooth(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
               void*) {
    kvDrawTriGouraud(a, b, t, f, i);
}
void TriLightMap(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
                 void* ctx) {
    kvDrawTriLightMap(a, b, t, f, i, static_cast<TriCtx*>(ctx)->pass->lightMap);
}
void TriColour(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t e,
               void* ctx) {
    kvDrawTriColour(a, b, t, f, i, e, static_cast<TriCtx*>(ctx)->colour);
}
void TriShadow(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
               void*) {
    kvDrawTriOcclusion(a, b, t, f, i);
}
void TriPick(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
             void*) {
    kvDrawTriIdSide(a, b, t, f, i);
}
void TriId(kvpnttyp* a, kvpnttyp* b, kvpnttyp* t, kvareatyp* f, kviobjtyp* i, uint32_t,
           void*) {
    kvDrawTriId(a, b, t, f, i);
}

// The corners lit before clipping, so that the pieces carry the face's colours.
void LightCorners(const Pass& c, kvareatyp* f) {
    for (int k = 0; k < Corners(f); ++k) ShadeVertex(Pnt(c, f, k), k, f, c.inst, nullptr);
}

void Clipped(const Pass& c, kvareatyp* f, uint32_t edgeMask, kvClipTriFn fn, const float* colour,
             bool light) {
    if (light) LightCorners(c, f);
    TriCtx ctx{&c, colour};
    kvClipFace(f, c.inst, c.crossed, c.world->npcToDc, edgeMask, fn, &ctx);
}

// Light-mapped face: the stored u, v of its corners go to their drawing u, v (which the
// colour texture is sampled with) and are replaced by the projection of the corners through
// the light map's matrix (which the light map is sampled with), and put back afterwards.
void DrawLightMapped(const Pass& c, kvareatyp* f) {
    const int n = Corners(f);
    if (c.clip) LightCorners(c, f);  // the pieces carry the colours lit with the own u, v
    for (int k = 0; k < n; ++k) {
        kvpnttyp* p = Pnt(c, f, k);
        p->u0 = p->u;
        p->v0 = p->v;
        const float* m = c.lmMat;
        p->u = p->p.x * m[0] + p->p.y * m[4] + p->p.z * m[8] + m[12];
        p->v = p->p.x * m[1] + p->p.y * m[5] + p->p.z * m[9] + m[13];
    }
    if (c.clip) Clipped(c, f, 0, TriLightMap, nullptr, false);
    else kvDrawFaceLightMap(f, c.inst, c.lightMap);
    for (int k = 0; k < n; ++k) {
        kvpnttyp* p = Pnt(c, f, k);
        p->u = p->u0;
        p->v = p->v0;
    }
}

void FillArea(const Pass& c, kvareatyp* f, uint32_t mask, const float* colour) {
    if (c.clip) Clipped(c, f, mask, TriColour, colour, false);
    else kvDrawFaceColour(f, c.inst, mask, colour);
}

void EdgesAndArea(const Pass& c, kvareatyp* f) {
    int back = 0;
    if (!kvFaceVisibleSide(f, c.inst, &back)) return;
    const bool all = c.mode >= 20;
    const uint32_t m = c.mode & 3;  // 0, 1: one area colour; 2, 3: back faces in colour 2
    const uint32_t mask = all ? 15 : OutlineMask(c, f, back);
    DrawEdges(c, f, mask, nullptr);  // the edge drawer's default line colour
    const bool fillAll = (m & 1) != 0;
    if (!fillAll && Transparent(c, f)) return;
    float area1[3], area2[3];
    GetHiddenLineAreaColors(area1, area2);
    FillArea(c, f, mask, (m >= 2 && back) ? area2 : area1);
}

// Hands a visible face, projected to device coordinates, to the open hidden-line run with its
// feature edges (marked edges and where the facing turns); every face hides what lies behind it. A face reaching behind the eye
// has no usable projection and is left out.
void HiddenLineFace(const Pass& c, kvareatyp* f) {
    uint32_t mask = 0;
    if (!PointsValid(c, f) ||
        !kvFaceFeatureEdgesIn(f, c.inst, c.obj, c.args->allAreas, c.args->allAreaCnt, &mask))
        return;
    const int n = Corners(f);
    float p[4][4];
    const float* corners[4] = {p[0], p[1], p[2], p[3]};
    for (int i = 0; i < n; ++i) {
        kvdcpnttyp d{};
        if (!MCtoDC(&Pnt(c, f, i)->p, &d, c.inst->mcToDc) || !(d.w > 0)) return;
        p[i][0] = d.x;
        p[i][1] = d.y;
        p[i][2] = d.z;
        p[i][3] = d.w;
    }
    // A host that gathers the faces itself (installed callbacks) gets them in place of the run.
    kvAHLHandOn(corners, n, mask | kvAHLHides, c.inst);
}

void Face(const Pass& c, kvareatyp* f) {
    switch (c.kind) {
    case Kind::Edges: {
        int back = 0;
        if (!kvFaceVisibleSide(f, c.inst, &back)) return;
        const uint32_t mask = c.mode == 16 ? OnceMask(c, f, back) : OutlineMask(c, f, back);
        if (mask) DrawEdges(c, f, mask, EdgeColour(c, f));
        return;
    }
    case Kind::EdgesAndArea: EdgesAndArea(c, f); return;
    case Kind::Wire: {
        int back = 0;
        if (!kvFaceVisibleSide(f, c.inst, &back)) return;
        const uint32_t mask = OutlineMask(c, f, back);
        const int n = Corners(f);
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i))
                kvWireEdge(c.world->npcToDc, Pnt(c, f, i), Pnt(c, f, (i + 1) % n), c.inst,
                           f->matIndex, c.clip ? c.crossed : 0);
        return;
    }
    case Kind::Faces:
        if (!kvFaceVisible(f, c.inst)) return;
        if (c.mode == 3 && c.lightMap) { DrawLightMapped(c, f); return; }
        if (c.clip) { Clipped(c, f, 0, c.mode == 3 ? TriSmooth : TriFlat, nullptr, true); return; }
        if (c.mode == 1) kvDrawFaceFlat(f, c.inst);
        else if (c.mode == 2) kvDrawFaceBaseTexture(f, c.inst);
        else kvDrawFaceGouraud(f, c.inst);
        return;
    case Kind::Shadow:
        if (!kvFaceBackOrTwoSided(f, c.inst)) return;
        if (c.clip) Clipped(c, f, 0, TriShadow, nullptr, false);
        else kvDrawFaceOcclusion(f, c.inst);
        return;
    case Kind::Pick:
        if (c.mode == 123 && !kvFaceVisible(f, c.inst)) return;
        if (c.mode == 124 && (!kvFaceVisible(f, c.inst) || Transparent(c, f))) return;
        if (c.mode == 125 && !Transparent(c, f)) return;
        if (c.mode == 126 && Transparent(c, f)) return;
        if (c.clip) Clipped(c, f, 0, TriPick, nullptr, false);
        else kvDrawFaceIdSide(f, c.inst);
        return;
    case Kind::HiddenLine: HiddenLineFace(c, f); return;
    case Kind::FaceId:
        if (!kvFaceVisible(f, c.inst)) return;
        if (c.clip) Clipped(c, f, 0, TriId, nullptr, false);
        else kvDrawFaceId(f, c.inst);
        return;
    default: return;
    }
}

// Sub-object matrices of an animated instance (pass step 2).
void UseSubAnimMatrices(const Pass& c, uint32_t s) {
    const kvsubanimstatetyp& st = c.inst->animStates[s];
    kviobjtyp* i = c.inst;
    kv::CopyMat(st.m, i->pos);
    kv::CopyMat(st.inv, i->inv);
    MulMat44(st.anim, c.args->savedMcToDc, i->mcToDc);
    MulMat44(st.anim, c.args->savedMcToNpc, i->mcToNpc);
    MulMat44(c.world->npcToWc, st.inv, i->npcToMc);
}

// Sub-object cull by its plane; mode 122 keeps only those that face away.
bool CulledByPlane(const Pass& c, const kvsubobjtyp& s) {
    if (!(s.flags & kSubPlanar)) return false;
    if ((s.flags & kSubKeepBack) && !(c.inst->flags & kIObjCullPlanar)) return false;
    const vct3 n = {s.plane[0], s.plane[1], s.plane[2]};
    const bool front = IsFrontFace(&n, s.plane[3], c.inst->npcToMc) != 0;
    return c.mode == 122 ? front : !front;
}

void SubObject(Pass& c, uint32_t s) {
    kvsubobjtyp& sub = c.obj->subObjs[s];
    if (c.args->animated) UseSubAnimMatrices(c, s);
    if (CulledByPlane(c, sub)) return;
    if (c.mode == 122 && (sub.flags & kSubLampPart) && c.inst == kvShadowLampIObj()) return;
    c.clip = false;
    c.crossed = 0;
    if (c.obj->crossedPlanes) {
        int cls = 0;
        uint32_t crossed = 0;
        kvClassifyBBox(sub.box, &cls, &crossed, c.inst->mcToNpc);
        if (cls == 1) return;
        c.clip = cls == 2;
        c.crossed = crossed;
    }
    uint32_t count = sub.areaCnt;
    if (c.args->budget && c.mode != 125 && c.mode != 126)
        count = static_cast<uint32_t>(static_cast<float>(count) * c.args->ratio);
    if (count == 0 || !sub.areas) return;
    c.lightMap = nullptr;
    if (c.mode == 3 && kvLightMapSwitch() && sub.lightMap) {
        kvlightmaptyp* lm = sub.lightMap;
        if (lm->tex) {
            c.lightMap = lm->tex;
            c.lmMat = &lm->m[0][0];
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        kvareatyp* f = &sub.areas[i];
        if (PointsValid(c, f)) Face(c, f);
    }
}
}  // namespace

int kvDrawFacePass(kviobjtyp* inst, const kvworldtyp* world, uint32_t mode,
                   const kvDrawPassArgs* args) {
    Pass c{};
    c.inst = inst;
    c.obj = inst->obj;
    c.world = world;
    c.args = args;
    c.mode = mode;
    c.kind = KindOf(mode);
    if (c.kind == Kind::Unknown) return 0;
    kvSetTextureSwitch(mode == 2 || mode == 3 ? 1 : 0);
    const bool twoPasses = c.kind == Kind::Faces;
    if (c.kind == Kind::Wire) kvWireBegin(args->hdc, args->pen, mode == KV_DRAW_CALLBACK);
    for (int pass = 0; pass < (twoPasses ? 2 : 1); ++pass) {
        for (uint32_t s = 0; s < c.obj->subObjCnt; ++s) {
            if (twoPasses) {
                // Transparent geometry after all opaque geometry of the instance.
                const bool transparent = (c.obj->subObjs[s].flags & kSubTransparent) != 0;
                if (transparent != (pass == 1)) continue;
                kvSetGhostFlag(static_cast<int32_t>(s) == inst->highlightSub ? 0 : args->ghost);
            }
            SubObject(c, s);
        }
    }
    if (c.kind == Kind::Wire) kvWireFlush(1);
    return 1;
}
