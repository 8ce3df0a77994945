// Drawing line objects into frame and depth buffers: the buffers, the software 3D line, the
// additional clipping planes and the line-object drawer.
#pragma once
#include <cstdint>

#include "kvlineobj.h"
#include "kvmath.h"
#include "kvobj.h"

#include "kvapi.h"

// ---- frame and depth buffers ----------------------------------------------------------------
// Pixels: 2 bytes 5-5-5 (red in bits 10-14) or 4 bytes 0x00RRGGBB; row 0 is the bottom line.
// Depth: one int16 per pixel, 0x7FFF the cleared (farthest) value, smaller is nearer.
constexpr int16_t kvDepthCleared = 0x7FFF;

struct RamStruct {
    void* pixels;
    int16_t* zValues;    // null for a buffer without depth
    int32_t height;
    int32_t width;       // also the row pitch in pixels
    int32_t bytesPerPixel;
    int32_t colourCount;
    uint32_t* colours;   // colour table of 1-byte buffers
    int32_t tileColumns; // background pictures only
    int32_t tileRows;
    float tileColours[20 * 16][3];  // per tile (column x 16 + row): colour factors
    void* tileTextures[20 * 16];    // per tile: pixel block of its texture, or null
};

// The clear record: what a clear paints (mode 0 plain colour, 1 sky gradient, 2 to 4 picture).
struct kvClearStruct {
    int32_t clearMode;
    float clearColour[3];
    float zenithColour[3];
    float skyHorizonColour[3];
    float groundHorizonColour[3];
    float nadirColour[3];
    RamStruct* picture;
    float panoramaAngle;
    int32_t panorama;
    float panoramaCentre;
    RamStruct* overlay;
    int32_t overlayX, overlayY;
    const matTyp* groundMaterial;
    const float* groundColour;
    int32_t pictureOffsetX, pictureOffsetY;
};

OVVISU_API int kvNewFBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, RamStruct** out,
                            int32_t colourCount, const uint32_t* colours);
OVVISU_API int kvNewFZBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, RamStruct** out);
OVVISU_API int kvNewFZBufferExt(int32_t width, int32_t height, int32_t bytesPerPixel,
                                RamStruct** out, int32_t forHardware);
OVVISU_API int kvDelFBuffer(RamStruct** buf);
OVVISU_API int kvDelFZBuffer(RamStruct** buf);
OVVISU_API int kvMakeFZBufferAlias(RamStruct* buf, int32_t width, RamStruct** out, int32_t* height);
OVVISU_API int kvDelFZBufferAlias(RamStruct** alias);
OVVISU_API int kvSetClearColor(float red, float green, float blue);
OVVISU_API int kvSetLocalClearColor(const kvClearStruct* rec);
OVVISU_API int kvReplaceGlobalClearColor(const kvClearStruct* rec);
OVVISU_API int kvExtSetClearColor(const kvClearStruct* rec);
OVVISU_API int kvGetClearStruct(kvClearStruct* out);
OVVISU_API int kvGenMaskZ(RamStruct* buf);
// A depth-tested flat line in buffer coordinates (x column, y row, z depth), colour 0x00RRGGBB.
OVVISU_API int kvDrawFZLine(RamStruct* buf, const vct3* from, const vct3* to, uint32_t colour);
OVVISU_API int kvFillFBuffer(RamStruct* buf, recttyp* rect);
OVVISU_API int kvFillFZBuffer(RamStruct* buf, recttyp* rect);
struct kvshapetyp;
// kvFillFZBuffer for every rectangle of a shape (null: the whole buffer).
OVVISU_API int kvFillFZBufferS(RamStruct* buf, kvshapetyp* shape);

// ---- background clears ---------------------------------------------------------------------
// Clears clearRect (null: all) to the farthest depth and paints the background of the global
// clear record into viewRect (null: the world's view port); groundBelow puts a ground
// material's band below the horizon (else above). 0 only when a rolled camera has no valid
// view direction or up vector.
OVVISU_API int kvExtFillFZBuffer(RamStruct* buf, recttyp* viewRect, recttyp* clearRect,
                                 kvworldtyp* world, int groundBelow);
OVVISU_API int kvExtFillFZBuffer2(RamStruct* buf, recttyp* viewRect, recttyp* clearRect,
                                  kvworldtyp* world, int groundBelow, int rolled);
OVVISU_API int kvExtFillFZBufferS(RamStruct* buf, kvshapetyp* shape, kvworldtyp* world,
                                  int groundBelow);
// The background colour at a buffer pixel, or in a ray's direction when direction is given;
// groundOut is 1 for rows of the last clear's ground band.
OVVISU_API int kvGetBackgroundColour(kvworldtyp* world, int32_t column, int32_t row,
                                     const vct3* direction, float* colourOut, int32_t* groundOut);
// Multiplies the background's colours by (component x weight + 1 - weight) until restored.
OVVISU_API int kvTintBackground(const float* colour, float weight);
OVVISU_API int kvRestoreBackground();

// The two hardware back-end switches; no back-end is built into this library, so they stay 0
// unless a back-end sets them.
extern int kvUseGlide;
extern int kvUseDirectX;
// Keeps both hardware back-ends off while it lives (identification pictures are drawn by the
// engine's own rasteriser) and puts their switches back.
struct kvSoftwareOnlyScope {
    int glide = kvUseGlide, directX = kvUseDirectX;
    kvSoftwareOnlyScope() { kvUseGlide = kvUseDirectX = 0; }
    ~kvSoftwareOnlyScope() {
        kvUseGlide = glide;
        kvUseDirectX = directX;
    }
    kvSoftwareOnlyScope(const kvSoftwareOnlyScope&) = delete;
    kvSoftwareOnlyScope& operator=(const kvSoftwareOnlyScope&) = delete;
};

// The rasteriser's current target, read by every drawing routine.
RamStruct* kvCurrentFBuffer();
void kvSetCurrentFBuffer(RamStruct* buf);
uint32_t kvClearColour32();
uint16_t kvClearColour16();
// The 16-bit forms of the clear picture's and the overlay's colours, and the overlay's
// transparent index (-1 none).
const uint16_t* kvClearPicture16();
const uint16_t* kvClearOverlay16();
int32_t kvClearOverlayTransparent();

// ---- textures as the rasteriser reads them -----------------------------------------------
constexpr uint32_t kvTexBlockTag = 0x534D4D32u;  // "2MMS" in memory

struct kvTexLevel {
    uint8_t* texels;      // one palette index per texel, rows of width >> level
    float uScale;         // 2^(16 + log2 width - level): u times this is the column in 16.16
    uint32_t* palette;    // 0x00RRGGBB entries (top byte: grey value)
    uint32_t paletteCount;
};

// The optional 32-bit chain of a block made from a picture of 2 or 4 bytes a pixel (kept in
// memory only; the stored form has none): levels after level 0, the size of its level 0 and
// per level the 0x00RRGGBB pixels with the level width in 16.16 fixed point.
struct kvTexChainLevel {
    uint32_t* pixels;
    float uScale;
};
struct kvTexChain {
    int32_t levels;
    int32_t log2Width;
    int32_t log2Height;
    kvTexChainLevel level[1];  // levels + 1 entries
};

struct kvTexPixelBlock {
    uint32_t tag;
    int32_t levels;       // levels after level 0
    int32_t log2Width;
    int32_t log2Height;
    float bias;
    uint32_t size;
    kvTexChain* chain;    // null when the block has no 32-bit chain
    uint32_t id;
    kvTexLevel level[1];  // levels + 1 entries
};

// The rasteriser's full texture record; it begins with the engine core's kvtextyp.
struct kvtexrectyp {
    kvtextyp head;
    kvTexPixelBlock* block;  // null for a plain-colour texture
    char* fileName;
    char* texName;
    int32_t texValue;
    int32_t reserved;
};
inline kvTexPixelBlock* kvTexBlock(const kvtextyp* t) {
    return t ? reinterpret_cast<const kvtexrectyp*>(t)->block : nullptr;
}

// ---- the software 3D line ------------------------------------------------------------------
// Attributes of a line: colours at both ends, texture coordinate u, texture, transparency.
struct kvlinetyp {
    int32_t gouraud;
    const float* colourA;
    const float* colourB;
    float uA, uB;
    kvTexPixelBlock* texture;
    int32_t colourKey;
    float opacity;        // 0: opaque
};

struct kvscreenpnt {
    float x, y, z;
};

// Draws a screen line into the current frame buffer (or the hardware back-end in use).
OVVISU_API void kvRastLineSetup(const kvscreenpnt* a, const kvscreenpnt* b, const float* colour,
                                int32_t useDepth, const kvlinetyp* style);
// Region code of a pixel against a buffer: 1 y >= height, 2 y < 0, 4 x >= width, 8 x < 0.
OVVISU_API int32_t kvFZRegionCode(const RamStruct* frame, int32_t x, int32_t y);

// ---- lighting of a material at a point ------------------------------------------------------
// The viewer that the lighting uses: the eye, and for a parallel view the fixed direction.
void kvSetShadeViewer(const vct3* eye, int parallel, const vct3* viewDir);
// Lit colour of a prepared material at a world point with a unit normal; altColours selects
// the untinted diffuse terms and clamps every channel to 1.
void kvShadeVertex(const kvpreparedmattyp* m, const vct3* p, const vct3* n, float out[3],
                   int altColours);
// Constant colour of a material drawn without lights.
void kvMatConstColour(const kvpreparedmattyp* m, float out[3]);

// ---- additional clipping planes ------------------------------------------------------------
OVVISU_API int DefineAdditionalClippingPlane(const vct3* normal, float d, void** handle);
OVVISU_API int DeleteAdditionalClippingPlane(void** handle);
void kvPlanesToNPC(const kvmat44 npcToWorld);
// Class 0 inside, 1 outside, 2 crossing; crossed gets the outside bits (0x80..0x1000 view
// volume, 0x10000 << k additional plane k).
void kvClassifyBBox(const float box[6], int* cls, uint32_t* crossed, const kvmat44 toNpc);
int kvClipPlaneCount();
// The NPC form of additional plane k (null when there is none).
const float* kvClipPlaneNPC(int k);
// A clip-segment register: the homogeneous NPC ends P0 and P1 of the segment being cut.
struct kvclipsegtyp {
    float p0[4];
    float p1[4];
};
// The registers of the clipping edge drawer and of the wire edge projector.
kvclipsegtyp* kvClipSegRegister();
kvclipsegtyp* kvWireClipSegRegister();
// One cut of the register's segment by a plane, a and b the signed distances of P0 and P1
// (positive kept): the end outside moves onto the plane. 1 when something remains.
int kvClipSegStep(float a, float b);
int kvWireClipSegStep(float a, float b);
// Cuts the register's segment by the view volume (w - y, x, z, w - x, y, w - z) and then by
// each additional plane in crossed; 0 as soon as nothing remains.
int kvClipSegToPlanes(kvclipsegtyp* reg, int (*step)(float, float), uint32_t crossed);
// The nearest additional plane ahead of the ray: *t its distance (0 when none), *leaving 1
// when the ray crosses from the kept side to the cut-away side. 1 when a plane lies ahead.
int kvRayToClipPlanes(const vct3* origin, const vct3* dir, float* t, int* leaving);
// Face against the view volume and the additional planes the object's box crossed (crossed:
// the object's word; out: the face's planes): 0 inside, 1 outside, 2 crossing. The NPC
// positions of its corners are left in kvClipFaceNPC.
int kvClassifyFace(kvareatyp* face, kviobjtyp* iobj, uint32_t objCrossed, uint32_t* crossed);
const float (*kvClipFaceNPC())[4];

// ---- line-object drawing --------------------------------------------------------------------
// A segment end in the clipper: homogeneous NPC position, colour and texture coordinate.
struct kvlineclipvtx {
    float h[4];
    float col[3];
    float u;
};
// A segment end on the screen.
struct kvlinedevvtx {
    kvscreenpnt p;
    float col[3];
    float u;
};
struct kvlinedrawctx;

// Line-object flags (the mode word of kvBeginLineObjExt).
constexpr uint32_t kLineObjPointColours = 0x1;
constexpr uint32_t kLineObjUnlit = 0x2;
constexpr uint32_t kLineObjClampDepth = 0x4;
constexpr uint32_t kLineObjNoClipPlanes = 0x8;

OVVISU_API int kvDrawLineObj(kvdrawtyp* req);
int kvLineObjDraw(kvdrawtyp* req, kviobjtyp* iobj, kvpreparedmattyp* pmats, kvtextyp** texs);
// The instance drawer's entry: one attached line object with the materials it chose.
inline void DrawLineObjNode(kvdrawtyp* req, kviobjtyp* iobj, kvpreparedmattyp* pmats,
                            kvtextyp** texs) {
    kvLineObjDraw(req, iobj, pmats, texs);
}
int kvLineObjAttach(kvlineobjtyp* lo, kvobjtyp* obj, int usematerials, int value);
void kvLineObjGrowBox(const kvlinenodetyp* first, const kvmat44 m, vct3* bmin, vct3* bmax);
void kvLineObjClipSeg(uint32_t flags, const kvlineclipvtx* v1, const kvlineclipvtx* v2,
                      kvlinedrawctx* ctx);
void kvLineObjDrawSeg(const kvlinedevvtx* a, const kvlinedevvtx* b, kvlinedrawctx* ctx);
void kvLineObjSegColour(const kvpreparedmattyp* pmats, kvtextyp** texs, const kvlinepnttyp* p1,
                        const kvlinepnttyp* p2, float col1[3], float col2[3], kvlinedrawctx* ctx,
                        uint32_t matIndex, uint32_t texIndex);
