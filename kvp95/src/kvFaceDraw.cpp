// The face drawers: each turns a face of an instance (or three corners of a clipped face) into
// triangles of the process-wide triangle record and hands them to the driver that fits the
// kind of picture and the target. Also the line between two vertices, the 2D triangle into a
// picture and the rectangle fill at one depth.
#include <algorithm>
#include <cmath>

#include "kvcore.h"
#include "kvraster.h"
#include "kvworld.h"

kvtrityp kvCurTri{};

namespace {
const float kWhiteFaceDraw[3] = {1, 1, 1};

kvvtxtyp* CornerFaceDraw(const kvfacetyp* face, kviobjtyp* inst, int k) {
    return &inst->obj->pnts[face->p[k]];
}

bool Usable(const kvfacetyp* face, const kviobjtyp* inst) {
    return face && inst && inst->obj && inst->obj->pnts;
}

// Projects a vertex that has no valid screen position yet; false when it cannot be projected.
bool ProjectFaceDraw(kvvtxtyp* v, const kviobjtyp* inst) {
    if (v->flags & kPntDeviceValid) return true;
    kvdcpnttyp d{};
    if (!MCtoDC(&v->p, &d, inst->mcToDc)) return false;
    v->dc[0] = d.x; v->dc[1] = d.y; v->dc[2] = d.z; v->dc[3] = d.w;
    v->flags |= kPntDeviceValid;
    return true;
}

bool ProjectAll(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, const kviobjtyp* inst) {
    const bool pa = ProjectFaceDraw(a, inst), pb = ProjectFaceDraw(b, inst), pc = ProjectFaceDraw(c, inst);
    return pa && pb && pc;
}

// The pixel block of a textured face, or null when it is drawn untextured.
kvTexPixelBlock* FaceBlock(const kvfacetyp* face, const kviobjtyp* inst) {
    if (!(face->flags & kAreaTextured) || !inst->texs || face->texIndex < 0 ||
        static_cast<uint32_t>(face->texIndex) >= inst->obj->texCnt)
        return nullptr;
    return kvTexBlock(inst->texs[face->texIndex]);
}

bool WideFaceDraw() {
    const RamStruct* t = kvCurrentFBuffer();
    return t && t->bytesPerPixel == 4;
}

void Plain() {
    if (WideFaceDraw()) kvRasterTri32(&kvCurTri); else kvRasterTri16(&kvCurTri);
}

void Persp() {
    if (WideFaceDraw()) kvRasterTriPersp32(&kvCurTri); else kvRasterTriPersp16(&kvCurTri);
}

void Tri32() { kvRasterTri32(&kvCurTri); }
void Persp32() { kvRasterTriPersp32(&kvCurTri); }
void Tri16() { kvRasterTri16(&kvCurTri); }
void Persp16() { kvRasterTriPersp16(&kvCurTri); }

// Sends the corners to the driver when all of them could be projected.
void Draw(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, const kviobjtyp* inst, void (*driver)()) {
    if (!ProjectAll(a, b, c, inst)) return;
    kvCurTri.va = a; kvCurTri.vb = b; kvCurTri.vc = c;
    driver();
}

// A face as (i0, i1, i2) and, with four corners, (i0, i3, i2).
void DrawFace(kvfacetyp* face, kviobjtyp* inst, void (*driver)()) {
    kvvtxtyp* a = CornerFaceDraw(face, inst, 0);
    kvvtxtyp* c = CornerFaceDraw(face, inst, 2);
    Draw(a, CornerFaceDraw(face, inst, 1), c, inst, driver);
    if (face->flags & kAreaQuad) Draw(a, CornerFaceDraw(face, inst, 3), c, inst, driver);
}

uint32_t TransparentFaceDraw(float opacity) { return opacity != 0.0f ? KV_RAST_TRANSPARENT : 0; }

// Texture bits of a face drawn with its texture (Gouraud and identification drawers).
uint32_t TextureMode(const kvfacetyp* face, kvTexPixelBlock* block) {
    if (!block) return 0;
    uint32_t mode = KV_RAST_TEXTURE;
    if (face->flags & kvFaceKeyed) mode |= KV_RAST_COLOURKEY;
    if (face->flags & kvFaceEnvMapped) mode |= KV_RAST_WRAPU;
    return mode;
}

// ---- lit flat faces --------------------------------------------------------------------
void FlatMode(kvvtxtyp* a, kvfacetyp* face, kviobjtyp* inst) {
    ShadeVertex(a, 0, face, inst, &kvCurTri.opacity);
    kvCurTri.mode = KV_RAST_DEPTH | TransparentFaceDraw(kvCurTri.opacity);
}

// ---- Gouraud faces ---------------------------------------------------------------------
uint32_t GouraudMode(kvfacetyp* face, kviobjtyp* inst) {
    kvTexPixelBlock* block = kvTextureSwitch() ? FaceBlock(face, inst) : nullptr;
    kvCurTri.texture = block;
    return KV_RAST_DEPTH | KV_RAST_GOURAUD | TransparentFaceDraw(kvCurTri.opacity) | TextureMode(face, block);
}

float ChannelSpread(const kvvtxtyp* p, const kvvtxtyp* q) {
    float d = 0;
    for (int i = 0; i < 3; ++i) d = std::max(d, std::fabs(p->rgb[i] - q->rgb[i]));
    return d;
}

// ---- base texture ------------------------------------------------------------------------
// Flat-lit with the stored texture coordinates; block overrides the face's own texture (the
// light map drawn as a texture) when not null.
void BaseTexture(kvfacetyp* face, kviobjtyp* inst, kvTexPixelBlock* block, bool keyed) {
    const int n = (face->flags & kAreaQuad) ? 4 : 3;
    kvvtxtyp* a = CornerFaceDraw(face, inst, 0);
    FlatMode(a, face, inst);
    for (int k = 0; k < n; ++k) {
        kvvtxtyp* v = CornerFaceDraw(face, inst, k);
        v->u0 = v->u;
        v->v0 = v->v;
    }
    if (block) {
        kvCurTri.texture = block;
        kvCurTri.mode |= KV_RAST_TEXTURE | (keyed ? KV_RAST_COLOURKEY : 0);
        DrawFace(face, inst, &Persp);
    } else {
        DrawFace(face, inst, &Plain);
    }
}

// Environment-mapped faces are drawn untextured by the base-texture and light-map drawers.
struct EnvMapOff {
    explicit EnvMapOff(kvfacetyp* f) : face(f), saved(f->flags) {
        if (saved & kvFaceEnvMapped) face->flags &= static_cast<uint16_t>(~(kAreaTextured | kvFaceEnvMapped));
    }
    ~EnvMapOff() { face->flags = saved; }
    kvfacetyp* face;
    uint16_t saved;
};

void Clamp1(const float in[3], float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = std::min(in[i], 1.0f);
}

// ---- plain colour with inset edges ---------------------------------------------------------
void Inset(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, const kviobjtyp* inst, uint32_t flags) {
    if (!ProjectAll(a, b, c, inst)) return;
    kvCurTri.va = a; kvCurTri.vb = b; kvCurTri.vc = c;
    if (WideFaceDraw()) kvRasterInsetTri32(&kvCurTri, flags); else kvRasterInsetTri16(&kvCurTri, flags);
}

void SetColour(kvvtxtyp* a, const float* colour) {
    const float* c = colour ? colour : kWhiteFaceDraw;
    for (int i = 0; i < 3; ++i) a->rgb[i] = c[i];
}
}  // namespace

OVVISU_API void kvDrawFaceFlat(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    FlatMode(CornerFaceDraw(face, inst, 0), face, inst);
    DrawFace(face, inst, &Plain);
}

OVVISU_API void kvDrawTriFlat(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    FlatMode(a, face, inst);
    Draw(a, b, c, inst, &Plain);
}

OVVISU_API void kvDrawFaceGouraud(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    const bool quad = face->flags & kAreaQuad;
    kvvtxtyp* v[4] = {CornerFaceDraw(face, inst, 0), CornerFaceDraw(face, inst, 1), CornerFaceDraw(face, inst, 2),
                      quad ? CornerFaceDraw(face, inst, 3) : nullptr};
    ShadeVertex(v[0], 0, face, inst, &kvCurTri.opacity);
    for (int k = 1; k < (quad ? 4 : 3); ++k) ShadeVertex(v[k], k, face, inst, nullptr);
    kvCurTri.mode = GouraudMode(face, inst);
    void (*driver)() = kvCurTri.texture ? &Persp : &Plain;
    if (!quad) {
        Draw(v[0], v[1], v[2], inst, driver);
    } else if (ChannelSpread(v[0], v[2]) > ChannelSpread(v[1], v[3])) {
        // Share the diagonal along which the colour changes least.
        Draw(v[1], v[0], v[3], inst, driver);
        Draw(v[1], v[2], v[3], inst, driver);
    } else {
        Draw(v[0], v[1], v[2], inst, driver);
        Draw(v[0], v[3], v[2], inst, driver);
    }
}

OVVISU_API void kvDrawTriGouraud(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    ShadeVertex(a, 0, face, inst, &kvCurTri.opacity);
    ShadeVertex(b, 1, face, inst, nullptr);
    ShadeVertex(c, 2, face, inst, nullptr);
    kvCurTri.mode = GouraudMode(face, inst);
    Draw(a, b, c, inst, kvCurTri.texture ? &Persp : &Plain);
}

// ---- identification pictures ---------------------------------------------------------------
namespace {
// The corners carry no colour: the first one's colour slot holds the identification value.
void (*IdMode(kvfacetyp* face, kviobjtyp* inst))() {
    kvTexPixelBlock* block = FaceBlock(face, inst);
    kvCurTri.texture = block;
    kvCurTri.mode = KV_RAST_DEPTH | KV_RAST_IDLEVEL | TextureMode(face, block);
    return block ? &Persp32 : &Tri32;
}
}  // namespace

OVVISU_API void kvDrawFaceId(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    kvMakeFaceId(face, inst, CornerFaceDraw(face, inst, 0));
    DrawFace(face, inst, IdMode(face, inst));
}

OVVISU_API void kvDrawTriId(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    kvMakeFaceId(face, inst, a);
    Draw(a, b, c, inst, IdMode(face, inst));
}

OVVISU_API void kvDrawFaceIdSide(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    kvMakeFaceIdSide(face, inst, CornerFaceDraw(face, inst, 0));
    kvCurTri.mode = KV_RAST_DEPTH | KV_RAST_ID;
    DrawFace(face, inst, &Tri32);
}

OVVISU_API void kvDrawTriIdSide(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    kvMakeFaceIdSide(face, inst, a);
    kvCurTri.mode = KV_RAST_DEPTH | KV_RAST_ID;
    Draw(a, b, c, inst, &Tri32);
}

// ---- occlusion maps --------------------------------------------------------------------------
namespace {
// The face material's opacity value; the corners are not lit.
float MaterialOpacity(const kvfacetyp* face, const kviobjtyp* inst) {
    if (!inst->pmats || face->matIndex >= inst->obj->matCnt) return 0.0f;
    return inst->pmats[face->matIndex].alpha;
}

void (*OcclusionMode(kvfacetyp* face, kviobjtyp* inst))() {
    kvCurTri.opacity = MaterialOpacity(face, inst);
    kvCurTri.mode = KV_RAST_OCCLUSION | TransparentFaceDraw(kvCurTri.opacity);
    // Only textures with a colour key cut holes into the occlusion.
    kvTexPixelBlock* block = (face->flags & kvFaceKeyed) ? FaceBlock(face, inst) : nullptr;
    kvCurTri.texture = block;
    if (!block) return &Tri16;
    kvCurTri.mode |= KV_RAST_TEXTURE | KV_RAST_COLOURKEY;
    if (face->flags & kvFaceEnvMapped) kvCurTri.mode |= KV_RAST_WRAPU;
    return &Persp16;
}
}  // namespace

OVVISU_API void kvDrawFaceOcclusion(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    DrawFace(face, inst, OcclusionMode(face, inst));
}

OVVISU_API void kvDrawTriOcclusion(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    Draw(a, b, c, inst, OcclusionMode(face, inst));
}

// ---- plain colour with inset outline edges --------------------------------------------------
OVVISU_API void kvDrawFaceColour(kvfacetyp* face, kviobjtyp* inst, uint32_t edgeFlags, const float* colour) {
    if (!Usable(face, inst)) return;
    kvvtxtyp* a = CornerFaceDraw(face, inst, 0);
    kvvtxtyp* c = CornerFaceDraw(face, inst, 2);
    SetColour(a, colour);
    if (!(face->flags & kAreaQuad)) {
        Inset(a, CornerFaceDraw(face, inst, 1), c, inst, edgeFlags & 7);
        return;
    }
    // The diagonal i0-i2 is never an outline edge.
    Inset(a, CornerFaceDraw(face, inst, 1), c, inst, edgeFlags & 3);
    Inset(a, CornerFaceDraw(face, inst, 3), c, inst, (edgeFlags >> 3 & 1) | (edgeFlags >> 2 & 1) << 1);
}

OVVISU_API void kvDrawTriColour(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst,
                                uint32_t edgeFlags, const float* colour) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    SetColour(a, colour);
    Inset(a, b, c, inst, edgeFlags & 7);
}

// ---- base texture and light maps -------------------------------------------------------------
OVVISU_API void kvDrawFaceBaseTexture(kvfacetyp* face, kviobjtyp* inst) {
    if (!Usable(face, inst)) return;
    EnvMapOff env(face);
    kvTexPixelBlock* block = kvTextureSwitch() ? FaceBlock(face, inst) : nullptr;
    BaseTexture(face, inst, block, face->flags & kvFaceKeyed);
}

OVVISU_API void kvDrawTriBaseTexture(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                     kviobjtyp* inst) {
    if (!Usable(face, inst) || !a || !b || !c) return;
    EnvMapOff env(face);
    FlatMode(a, face, inst);
    for (kvvtxtyp* v : {a, b, c}) {
        v->u0 = v->u;
        v->v0 = v->v;
    }
    kvTexPixelBlock* block = kvTextureSwitch() ? FaceBlock(face, inst) : nullptr;
    if (block) {
        kvCurTri.texture = block;
        kvCurTri.mode |= KV_RAST_TEXTURE | ((face->flags & kvFaceKeyed) ? KV_RAST_COLOURKEY : 0);
    }
    Draw(a, b, c, inst, block ? &Persp : &Plain);
}

namespace {
// The light map over a face: corners is the face's three or four corners (the corner form
// passes three); drawFlat draws the untextured face tinted by the light map's colour.
void LightMap(kvfacetyp* face, kviobjtyp* inst, kvtextyp* lightMap, kvvtxtyp* const* corners, int n,
              bool faceForm) {
    EnvMapOff env(face);
    kvvtxtyp* a = corners[0];
    SetColour(a, kWhiteFaceDraw);
    a->flags |= kvVtxKeepColour;
    ShadeVertex(a, 0, face, inst, &kvCurTri.opacity);
    kvTexPixelBlock* lmBlock = kvTexBlock(lightMap);
    kvTexPixelBlock* own = kvTextureSwitch() ? FaceBlock(face, inst) : nullptr;
    if (own) {
        kvCurTri.texture = own;
        kvCurTri.mode = KV_RAST_DEPTH | KV_RAST_TEXTURE | TransparentFaceDraw(kvCurTri.opacity);
        if (lmBlock) {
            kvCurTri.lightMap = lmBlock;
            kvCurTri.mode |= KV_RAST_LIGHTMAP;
        } else {
            Clamp1(lightMap->colour, a->rgb);
        }
        Draw(a, corners[1], corners[2], inst, &Persp);
        if (n == 4) Draw(a, corners[3], corners[2], inst, &Persp);
    } else if (lmBlock) {
        // The light map itself becomes the face's texture, at the stored coordinates.
        const int saved = kvTextureSwitch();
        kvSetTextureSwitch(1);
        if (faceForm) {
            BaseTexture(face, inst, lmBlock, face->flags & kvFaceKeyed);
        } else {
            FlatMode(a, face, inst);
            for (int k = 0; k < n; ++k) {
                corners[k]->u0 = corners[k]->u;
                corners[k]->v0 = corners[k]->v;
            }
            kvCurTri.texture = lmBlock;
            kvCurTri.mode |= KV_RAST_TEXTURE;
            Draw(a, corners[1], corners[2], inst, &Persp);
        }
        kvSetTextureSwitch(saved);
    } else {
        Clamp1(lightMap->colour, a->rgb);
        FlatMode(a, face, inst);
        Draw(a, corners[1], corners[2], inst, &Plain);
        if (n == 4) Draw(a, corners[3], corners[2], inst, &Plain);
    }
    a->flags &= ~kvVtxKeepColour;
}
}  // namespace

OVVISU_API void kvDrawFaceLightMap(kvfacetyp* face, kviobjtyp* inst, kvtextyp* lightMap) {
    if (!Usable(face, inst) || !lightMap) return;
    const int n = (face->flags & kAreaQuad) ? 4 : 3;
    kvvtxtyp* corners[4] = {CornerFaceDraw(face, inst, 0), CornerFaceDraw(face, inst, 1), CornerFaceDraw(face, inst, 2),
                            n == 4 ? CornerFaceDraw(face, inst, 3) : nullptr};
    LightMap(face, inst, lightMap, corners, n, true);
}

OVVISU_API void kvDrawTriLightMap(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face, kviobjtyp* inst,
                                  kvtextyp* lightMap) {
    if (!Usable(face, inst) || !lightMap || !a || !b || !c) return;
    kvvtxtyp* corners[3] = {a, b, c};
    LightMap(face, inst, lightMap, corners, 3, false);
}

// ---- lines, 2D triangles, rectangles at one depth --------------------------------------------
OVVISU_API void kvDrawEdgeLine(kvvtxtyp* a, kvvtxtyp* b, kviobjtyp* inst, const float* colour) {
    if (!a || !b || !inst || !ProjectFaceDraw(a, inst) || !ProjectFaceDraw(b, inst)) return;
    const kvscreenpnt p{a->dc[0], a->dc[1], a->dc[2]}, q{b->dc[0], b->dc[1], b->dc[2]};
    kvRastLineSetup(&p, &q, colour, 1, nullptr);
}

OVVISU_API void kvDraw2DTriangle(const float* pa, const float* pb, const float* pc, kvTexPixelBlock* levels,
                                 uint32_t colour16, RamStruct* buffer) {
    if (!pa || !pb || !pc || !buffer) return;
    kvSetCurrentFBuffer(buffer);
    kvvtxtyp v[3] = {};
    const float* p[3] = {pa, pb, pc};
    float colour[3] = {1, 1, 1};
    if (!levels) {
        colour[0] = static_cast<float>((colour16 >> 7) & 0xF8) / 255.0f;
        colour[1] = static_cast<float>((colour16 >> 2) & 0xF8) / 255.0f;
        colour[2] = static_cast<float>((colour16 & 0x1F) << 3) / 255.0f;
    }
    for (int i = 0; i < 3; ++i) {
        // Picture rows count from the top; the rasteriser's rows from the bottom.
        v[i].dc[0] = p[i][0];
        v[i].dc[1] = static_cast<float>(buffer->height - 1) - p[i][1];
        v[i].dc[3] = 1.0f;
        v[i].u0 = p[i][2];
        v[i].v0 = p[i][3];
        for (int k = 0; k < 3; ++k) v[i].rgb[k] = colour[k];
        v[i].flags = kPntDeviceValid;
    }
    kvtrityp tri{&v[0], &v[1], &v[2], levels, nullptr, 0.0f,
                 levels ? KV_RAST_2D | KV_RAST_TEXTURE : KV_RAST_2D};
    kvRasterTri16(&tri);
}

OVVISU_API void kvFillRectDepth(const recttyp* rect, float depth, const float* colour) {
    RamStruct* t = kvCurrentFBuffer();
    if (!rect || !colour || !t || !t->pixels || !t->zValues || kvUseGlide || kvUseDirectX) return;
    if (t->bytesPerPixel != 2 && t->bytesPerPixel != 4) return;
    // The rectangle is cut to the buffer so that nothing is written outside it.
    const int32_t x0 = std::max(rect->x, 0), y0 = std::max(rect->y, 0);
    const int32_t x1 = std::min(rect->x + rect->w, t->width), y1 = std::min(rect->y + rect->h, t->height);
    const int32_t z = static_cast<int32_t>(depth);
    const int16_t zv = static_cast<int16_t>(std::clamp(z, -32768, 32767));
    float c[3];
    for (int i = 0; i < 3; ++i) c[i] = std::clamp(colour[i], 0.0f, 1.0f);
    const uint32_t px32 = static_cast<uint32_t>(c[0] * 255.0f) << 16 | static_cast<uint32_t>(c[1] * 255.0f) << 8 |
                          static_cast<uint32_t>(c[2] * 255.0f);
    const uint16_t px16 = static_cast<uint16_t>((static_cast<uint32_t>(c[0] * 31744.0f) & 0x7C00) |
                                                (static_cast<uint32_t>(c[1] * 992.0f) & 0x3E0) |
                                                (static_cast<uint32_t>(c[2] * 31.0f) & 0x1F));
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const size_t i = static_cast<size_t>(y) * t->width + x;
            if (!(t->zValues[i] > z)) continue;
            t->zValues[i] = zv;
            if (t->bytesPerPixel == 4) static_cast<uint32_t*>(t->pixels)[i] = px32;
            else static_cast<uint16_t*>(t->pixels)[i] = px16;
        }
    }
}

// ---- shared with the hidden-line submission ---------------------------------------------------
bool kvFaceProjectVertex(kvvtxtyp* v, const kviobjtyp* inst) { return ProjectFaceDraw(v, inst); }
float kvFaceMaterialOpacity(const kvfacetyp* face, const kviobjtyp* inst) { return MaterialOpacity(face, inst); }
