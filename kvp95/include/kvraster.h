// The software triangle rasteriser: triangle records and mode bits, the triangle drivers, the
// face drawers that turn an instance's faces into triangles, the 2D triangle, the rectangle
// fill at one depth and the alpha-textured triangle.
//
// Everything draws into the current target (kvSetCurrentFBuffer, kvlinedraw.h) unless a
// routine takes its own buffer. One drawing thread at a time: the rasteriser keeps its state in
// one process-wide record.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"
#include "kvobj.h"

// ---- vertices and faces as the rasteriser reads them -------------------------------------
// A vertex is the engine core's point record:
//   rgb[0..2]   colour after lighting, 0..1 (work[0]: raw identification value for ID drawing)
//   u, v        texture coordinates as stored with the object (the light map samples these)
//   p           model position
//   dc[0..3]    screen x, y (pixels of the target), depth (0..32767), homogeneous weight
//   u0, v0      texture coordinates used for drawing (1.0 = one texture width / height)
//   flags       kPntDeviceValid: dc is valid for the current projection;
//               kvVtxKeepColour: the lighting leaves rgb as it is
using kvvtxtyp = kvpnttyp;
constexpr uint32_t kvVtxKeepColour = 0x4000;

// A face is the engine core's face record: p[0..3] corner indices into the object's points,
// matIndex, texIndex, flags (kAreaQuad four corners, kAreaTextured, kvFaceKeyed texture with
// colour key, kvFaceEnvMapped environment-mapped texture).
using kvfacetyp = kvareatyp;
constexpr uint16_t kvFaceKeyed = 0x0010;
constexpr uint16_t kvFaceEnvMapped = 0x0400;

// ---- triangle record ---------------------------------------------------------------------
constexpr uint32_t KV_RAST_DEPTH = 0x1;        // test and write the depth plane
constexpr uint32_t KV_RAST_2D = 0x2;           // set by kvDraw2DTriangle; not evaluated here
constexpr uint32_t KV_RAST_GOURAUD = 0x4;      // interpolate the corner colours
constexpr uint32_t KV_RAST_TEXTURE = 0x8;      // map the colour texture
constexpr uint32_t KV_RAST_TRANSPARENT = 0x10; // blend by opacity; depth tested, not written
constexpr uint32_t KV_RAST_COLOURKEY = 0x20;   // texels whose colour is 0 are not drawn
constexpr uint32_t KV_RAST_WRAPU = 0x40;       // u wraps round the object (environment maps)
constexpr uint32_t KV_RAST_IDLEVEL = 0x80;     // raw id of va with the texture level in bits 29-31
constexpr uint32_t KV_RAST_ID = 0x100;         // raw id of va
constexpr uint32_t KV_RAST_LIGHTMAP = 0x200;   // colour texture times the light map
constexpr uint32_t KV_RAST_OCCLUSION = 0x400;  // 16-bit target without depth: occlusion values

struct kvtrityp {
    kvvtxtyp* va;
    kvvtxtyp* vb;
    kvvtxtyp* vc;
    kvTexPixelBlock* texture;   // with KV_RAST_TEXTURE
    kvTexPixelBlock* lightMap;  // with KV_RAST_LIGHTMAP
    float opacity;              // with KV_RAST_TRANSPARENT, 0..1
    uint32_t mode;
};

// The face drawers' triangle record; its corner pointers change for every triangle.
extern kvtrityp kvCurTri;

// ---- triangle drivers --------------------------------------------------------------------
// 16-bit and 32-bit targets. Corners must lie inside the target (within 0.49 of a pixel);
// a triangle reaching outside it is dropped whole.
OVVISU_API void kvRasterTri16(kvtrityp* tri);
OVVISU_API void kvRasterTri32(kvtrityp* tri);
// Textured triangles: split along edges until the texture's perspective error is small.
OVVISU_API void kvRasterTriPersp16(kvtrityp* tri);
OVVISU_API void kvRasterTriPersp32(kvtrityp* tri);
// Flat fill in va's colour with depth test and write; edges flagged in edgeFlags (bit 0 a-b,
// bit 1 b-c, bit 2 c-a) are moved half a pixel inward.
OVVISU_API void kvRasterInsetTri16(kvtrityp* tri, uint32_t edgeFlags);
OVVISU_API void kvRasterInsetTri32(kvtrityp* tri, uint32_t edgeFlags);
// While on, the inset drivers draw nothing (set by the instance drawing per instance).
void kvSetInsetFillOff(int off);
// Midpoint of an edge for perspective subdivision: 1 and out filled when the edge needs a split.
OVVISU_API int kvSplitEdge(const kvvtxtyp* a, const kvvtxtyp* b, kvvtxtyp* out, uint32_t mode,
                           const kvvtxtyp* colourSource);
// The MMX switch of the 16-bit span routines (UseMMX calls it).
OVVISU_API void kvRasterUseMMX(int on);

// ---- screen-space triangles and quads ---------------------------------------------------
// A triangle of projected corners (dc, rgb, u0 / v0) into the current target, clipped to clip
// (null: the target); mode as for the drivers.
OVVISU_API int kvDrawTriangleFZ(const kvvtxtyp* a, const kvvtxtyp* b, const kvvtxtyp* c, kvTexPixelBlock* texture,
                                uint32_t mode, const recttyp* clip);
// A rectangle (x0, y0)-(x1, y1), colourLow along row y0 and colourHigh along row y1, through
// the view-plane transform (six floats a..f: x' = a x + c y + e, y' = b x + d y + f; null:
// none) and clipped to clip; depth 1.0.
OVVISU_API int kvDrawScreenQuad(RamStruct* buffer, const float* colourLow, const float* colourHigh, float x0, float y0,
                                float x1, float y1, const float* transform, const recttyp* clip);
// The part [uStart, uEnd] x [vStart, vEnd] of a tiled picture over the rectangle, one textured
// quad per tile; tinted toward tint by weight when tint is given.
OVVISU_API int kvDrawPictureQuad(RamStruct* buffer, float x, float y, float width, float height, float uStart,
                                 float vStart, float uEnd, float vEnd, const float* tint, float weight,
                                 const RamStruct* picture, float depth, const float* transform, const recttyp* clip);

// ---- hidden-line submission -------------------------------------------------------------
// Faces for analytic hidden lines go to the hidden-line run (kvAHLAddTri / kvAHLAddQuad) or,
// while a host has installed callbacks, to those: each gets the corners' screen positions
// {sx, sy, sz, sw} and its result is the submission's. Null callbacks restore the run.
using kvAHLTriCallback = int (*)(const float* p0, const float* p1, const float* p2);
using kvAHLQuadCallback = int (*)(const float* p0, const float* p1, const float* p2, const float* p3);
OVVISU_API int kvDefineAHLCallBackFuncs(kvAHLTriCallback triFunc, kvAHLQuadCallback quadFunc);
// A face of the instance's object: edgeFlags bit k shows edge k; the face hides what lies
// behind it when forceOpaque is given or its material is opaque.
int kvSubmitFaceAHL(kvfacetyp* face, kviobjtyp* inst, uint32_t edgeFlags, const void* forceOpaque);
// Screen positions {sx, sy, sz, sw} of 3 or 4 corners to the callback or the run.
int kvAHLHandOn(const float* const* p, int corners, uint32_t flags, void* owner);
// Three vertices of a clipped face; opaque non-zero makes the piece hide.
int kvSubmitTriAHL(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kviobjtyp* inst, uint32_t edgeFlags, int opaque);

// ---- face drawers ------------------------------------------------------------------------
// Face form: a face of the instance's current object; corner form: three vertices of a face
// that clipping has cut into triangles (never a fourth corner).
OVVISU_API void kvDrawFaceFlat(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriFlat(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                              kviobjtyp* inst);
OVVISU_API void kvDrawFaceGouraud(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriGouraud(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                 kviobjtyp* inst);
// Identification pictures into 32-bit targets: ray-trace item values (kvMakeFaceId) ...
OVVISU_API void kvDrawFaceId(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriId(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                            kviobjtyp* inst);
// ... and pick codes with the side bit (kvMakeFaceIdSide).
OVVISU_API void kvDrawFaceIdSide(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriIdSide(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                kviobjtyp* inst);
// Occlusion maps into 16-bit targets without depth.
OVVISU_API void kvDrawFaceOcclusion(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriOcclusion(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                   kviobjtyp* inst);
// Plain colour (null: white) with outline edges inset; edgeFlags: bit k = edge k of the face
// (k = 0..3, from corner k to corner k + 1), for the corner form bits 0..2 of the triangle.
OVVISU_API void kvDrawFaceColour(kvfacetyp* face, kviobjtyp* inst, uint32_t edgeFlags,
                                 const float* colour);
OVVISU_API void kvDrawTriColour(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                kviobjtyp* inst, uint32_t edgeFlags, const float* colour);
// The face times a light-map texture (null: nothing drawn).
OVVISU_API void kvDrawFaceLightMap(kvfacetyp* face, kviobjtyp* inst, kvtextyp* lightMap);
OVVISU_API void kvDrawTriLightMap(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                  kviobjtyp* inst, kvtextyp* lightMap);
// Flat-lit faces with the stored texture coordinates.
OVVISU_API void kvDrawFaceBaseTexture(kvfacetyp* face, kviobjtyp* inst);
OVVISU_API void kvDrawTriBaseTexture(kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, kvfacetyp* face,
                                     kviobjtyp* inst);

// A depth-tested line between two vertices in a flat colour (three floats).
OVVISU_API void kvDrawEdgeLine(kvvtxtyp* a, kvvtxtyp* b, kviobjtyp* inst, const float* colour);
// A triangle into a 16-bit picture, corners {x, y, u, v} with y counted from the top row;
// textured with levels (white light) or flat in the 5-5-5 colour. No depth.
OVVISU_API void kvDraw2DTriangle(const float* pa, const float* pb, const float* pc,
                                 kvTexPixelBlock* levels, uint32_t colour16, RamStruct* buffer);
// Fills a rectangle of the current target at one depth where the stored depth is greater.
OVVISU_API void kvFillRectDepth(const recttyp* rect, float depth, const float* colour);
// Blends a colour texture through an alpha texture into target (2 or 4 bytes a pixel), no
// depth; corners {sx, sy, u, v}.
OVVISU_API void kvDrawAlphaTexTri(const float* p1, const float* p2, const float* p3,
                                  kvTexPixelBlock* colourLevels, kvTexPixelBlock* alphaLevels,
                                  RamStruct* target);

// ---- what the face drawers use of the engine core -------------------------------------
// Textures are drawn by the Gouraud, base-texture and light-map drawers only while it is on.
void kvSetTextureSwitch(int on);
int kvTextureSwitch();
// Lights one corner of a face into the vertex colour (unless the vertex keeps its colour) and
// sets its drawing u, v; opacityOut (may be null) receives the face material's opacity.
void ShadeVertex(kvvtxtyp* vtx, int corner, kvfacetyp* face, kviobjtyp* inst,
                   float* opacityOut);
// Identification values written into the vertex's first colour slot: kvMakeFaceId the
// instance base OR the face's index; kvMakeFaceIdSide the pick code of kvPickCodeOfFace.
void kvMakeFaceId(const kvfacetyp* face, const kviobjtyp* inst, kvvtxtyp* vtx);
void kvMakeFaceIdSide(const kvfacetyp* face, const kviobjtyp* inst, kvvtxtyp* vtx);

// Pick coding: b face bits for the greatest face count (0 when the face count is 0 or the two
// bit lengths exceed 30); the instance base is n << b; a face's code is base + (index AND
// 2^b - 1), packed into a 32-bit pixel with its facing; pixel 0 means no face.
int kvSetPickBits(uint32_t greatestFaceCount, uint32_t instanceCount);
void kvSetPickInstance(int n);
int kvPickCodeOfFace(const kvfacetyp* face, const kviobjtyp* inst, uint32_t* pixel);
void kvDecodePickCode(uint32_t pixel, int* instance, int* face, int* front);
