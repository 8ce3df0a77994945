// Drawing instances and instance lists: the draw modes, the drawing entry points, the engine's
// drawing switches, the level-of-detail measures and the mini previews of instance lists.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"
#include "kvobj.h"
#include "kvworld.h"

struct kvsimpleanimtyp;

// Drawing modes of kvdrawtyp::mode. Below KV_DRAW_SHADOW, bit KV_DRAW_GHOST is a flag that
// ghosts every sub-object but the highlighted one.
enum : uint32_t {
    KV_DRAW_OUTLINE = 0,
    KV_DRAW_FLAT = 1,
    KV_DRAW_TEXTURED = 2,
    KV_DRAW_SMOOTH = 3,
    KV_DRAW_HIDDENLINE = 4,
    KV_DRAW_HIDDENLINE_ALL = 5,
    KV_DRAW_HIDDENLINE_BACK = 6,
    KV_DRAW_HIDDENLINE_BACK_ALL = 7,
    KV_DRAW_WIRE = 16,
    KV_DRAW_HIDDENLINE_EDGES = 20,
    KV_DRAW_HIDDENLINE_EDGES_ALL = 21,
    KV_DRAW_HIDDENLINE_EDGES_BACK = 22,
    KV_DRAW_HIDDENLINE_EDGES_BACK_ALL = 23,
    KV_DRAW_GHOST = 0x20,
    KV_DRAW_SHADOW = 122,
    KV_DRAW_PICK = 123,
    KV_DRAW_PICK_OPAQUE = 124,
    KV_DRAW_PICK_TRANSPARENT = 125,
    KV_DRAW_PICK_OPAQUE_ALL = 126,
    KV_DRAW_FACEID = 127,
    KV_DRAW_DC = 128,
    KV_DRAW_AHL = 129,
    KV_DRAW_AHL_OPEN = 130,
    KV_DRAW_AHL_SET1 = 131,
    KV_DRAW_AHL_SET1_OPEN = 132,
    KV_DRAW_CALLBACK = 133,
};

// A screen region as a list of rectangles (left, top, right, bottom) with its bounds.
struct kvshapenodetyp {
    int32_t x0, y0, x1, y1;
    kvshapenodetyp* next;
};
struct kvshapetyp {
    kvshapenodetyp* first;
    kvshapenodetyp* last;
    recttyp bounds;
    int32_t count;
};
OVVISU_API int kvNewShape(kvshapetyp** out);
OVVISU_API int kvAddRecToShape(recttyp* rect, kvshapetyp* shape);
OVVISU_API int kvClearShape(kvshapetyp* shape);
OVVISU_API int kvDelShape(kvshapetyp** shape);
// Boxes (min x, y, z, max x, y, z) under a matrix to clip space: the eight corners (x fastest,
// then y, then z), whether a plane cuts them (corners on both sides) and the screen rectangle they cover in the view (the clipped form only the part between the
// front and the back plane); 1, 0 for missing arguments. (Whether two boxes meet: kvcollide.h.)
void kvBoxCornersToClip(const float box[6], const kvmat44 m, float out[8][4]);
int kvBoxCrossesPlane(const float box[6], const kvmat44 m, const float plane[4]);
int kvBoxScreenRect(const float box[6], const kvmat44 m, const kvworldtyp* view, recttyp* out);
int kvBoxScreenRectClipped(const float box[6], const kvmat44 m, const kvworldtyp* view, recttyp* out);
// Adds every rectangle of source to target; 1.
OVVISU_API int kvCombineShapes(kvshapetyp* source, kvshapetyp* target);
// 1 when the shape's blits should copy its bounding rectangle only, 0 for each rectangle.
OVVISU_API int kvShapeUseBounds(const kvshapetyp* shape);

// Progress callback of the hidden-line computation's end: 0 aborts.
using kvAHLProgressFn = int (*)(float done);

OVVISU_API int kvDrawIObj(kvdrawtyp* req);
OVVISU_API int kvDrawIObjList(kvdrawtyp* req, kviobjtyp** list, kvshapetyp* shape,
                              kvAHLProgressFn progress);
OVVISU_API int kvDrawIObjAndDependent(kvdrawtyp* req, kviobjtyp** list, int force,
                                      kvAHLProgressFn progress);
int kvDrawIObjDependents(kvdrawtyp* req, kviobjtyp** list, uint32_t level, int force);

// 64 x 64 previews as a complete 16-bit bitmap file image of kvMiniDibBytes bytes.
constexpr uint32_t kvMiniDibBytes = 8246;
OVVISU_API int kvIObjListToMiniDib(kvworldtyp* world, kviobjtyp** list, uint8_t* out);
OVVISU_API int kvIObjListToMiniDibWithAnim(kvworldtyp* world, kviobjtyp** list,
                                           kvsimpleanimtyp* anim, float a, float b,
                                           const kvmat44 path, uint8_t* out);

// Hidden-line area colours (1: faces, 2: back faces of modes 6, 7, 22, 23).
OVVISU_API int GetHiddenLineAreaColors(float* colour1, float* colour2);
OVVISU_API int SetHiddenLineAreaColors(const float* colour1, const float* colour2);

// ---- engine drawing switches (process-wide, one drawing thread) --------------------------
// Set by the ray tracer while it prepares and runs: no LOD choice, no faces, no line objects.
void kvSetLodSwitchOff(int off);
void kvSetFaceSwitchOff(int off);
void kvSetLineObjSwitchOff(int off);
int kvLodSwitchOff();
int kvFaceSwitchOff();
int kvLineObjSwitchOff();
// Light maps of mode 3 (the room drawer sets it from its argument).
void kvSetLightMapSwitch(int on);
int kvLightMapSwitch();
// Ghosting of faces (the face colour makes them partly transparent while it is set).
void kvSetGhostFlag(int on);
int kvGhostFlag();
// Faces whose material is drawn transparent by the ray tracer: the alternative colours.
void kvSetAltColourMode(int on);
int kvAltColourMode();
// The light whose own instance mode 122 draws without its lamp parts (null: none).
void kvSetShadowLampIObj(kviobjtyp* iobj);
kviobjtyp* kvShadowLampIObj();
// The ray tracer's identification shift of face ids (instance value << shift | face index).
void kvSetFaceIdShift(uint32_t shift);

// ---- levels of detail -------------------------------------------------------------------
int kvLodScreenSize(const kvobjtyp* obj, const kvmat44 mcToDc, float* size);
int kvLodPixelFootprint(const kvobjtyp* obj, const kvmat44 mcToDc, const kvmat44 dcToMc,
                        float* footprint);
// The choice for one draw: may replace *iobj (instance list) or (*iobj)->obj (object list);
// returns the LOD index (0 none, -n instance entry n, +n object entry n).
int32_t kvChooseLod(kviobjtyp** iobj, const kvworldtyp* world);

// ---- face tests (cached in the face flags and the face normal for one draw) ---------------
constexpr uint16_t kAreaFront = 0x1000;
constexpr uint16_t kAreaFacingDone = 0x2000;
constexpr uint32_t kNormDotCached = 0x2;
int kvFaceVisible(kvareatyp* face, const kviobjtyp* iobj);
int kvFaceVisibleSide(kvareatyp* face, const kviobjtyp* iobj, int* back);
int kvFaceIsFront(kvareatyp* face, const kviobjtyp* iobj);
int kvFaceBackOrTwoSided(kvareatyp* face, const kviobjtyp* iobj);
// Hidden-line feature edges: 1 when some corner of the face is seen (per corner for a quad),
// with the edges to draw in *mask: marked and open edges, and edges where the facing on the
// two sides differs at either end. The In form takes the face array the faces index.
int kvFaceFeatureEdges(kvareatyp* face, const kviobjtyp* iobj, uint32_t* mask);
int kvFaceFeatureEdgesIn(kvareatyp* face, const kviobjtyp* iobj, const kvobjtyp* obj, const kvareatyp* areas,
                         uint32_t areaCnt, uint32_t* mask);
// Facing of each corner of a quad by the triangle (corner i, i + 1, i - 1), oriented like the
// face normal: 1 towards the eye (third row of npcToModel), 2 away on a two-sided face, else 0.
int kvQuadCornerFacing(const vct3 corners[4], int twoSided, const vct3* faceNormal, int facing[4], int* count,
                       const kvmat44 npcToModel);

// ---- lighting of what is drawn --------------------------------------------------------------
// Vertex marks: never lit by the corner lighting; lit anew at the next corner lighting.
constexpr uint32_t kPntNeverLit = 0x10000;
constexpr uint32_t kPntRelight = 0x20000;
// Lit colour of a prepared material at a world point with a unit normal, clamped to the
// material's limits (to 1 in the alternative-colour mode).
void ShadePoint(const kvpreparedmattyp* m, const vct3* p, const vct3* n, float out[3]);
// Ambient, diffuse and specular terms in full, clamped as ShadePoint clamps.
void ShadeFullColour(const kvpreparedmattyp* m, float out[3]);
// 0.1 grey plus every active point light by its attenuation, each channel at most 1.
void ShadePointLightsOnly(const vct3* p, vct3* colour);
// Sphere-map coordinates of the view direction mirrored at a unit normal.
void ShadeSphereMap(const vct3* view, const vct3* n, float* u, float* v);
// A point light's range parameter x: the attenuation k d^2 + c reaches 0 at sqrt(398 x^2 + ...).
void ShadeLightSetRange(lstyp* ls, float x);
// The active chain from every switched-on light without asking callbacks; count receives
// its length and the lights count as changed afterwards.
void ShadeChainRebuildAll(int32_t* count);

// The ray tracer's shadow ray from a hit point towards a light at distance dist: 0 blocked,
// 1 free, 2 through transparent objects only (their transmission per channel in trans).
using kvShadowRayFn = int (*)(void* state, const vct3* from, const vct3* dir, float dist,
                              float trans[3]);
// light, when set, hears which light the rays that follow are for (the ray tracer keeps the
// last blocker of each light).
struct kvShadowTest {
    kvShadowRayFn ray;
    void* state;
    void (*light)(void* state, const lstyp* ls);
};
// Colour of a ray-traced hit point seen along view (unit, towards the viewer): the lights of
// the active chain, each tested with a shadow ray unless noShadows; with texColour (the
// texture's colour at the hit) the untinted diffuse terms and the result times texColour.
void ShadeHitPoint(const kvpreparedmattyp* m, const vct3* p, const vct3* n, const vct3* view,
                   const kvShadowTest* shadow, int noShadows, const float* texColour,
                   float out[3]);
// The same with soft shadows of soft lights: up to 19 rays at points of the light's disc.
void ShadeHitPointSoft(const kvpreparedmattyp* m, const vct3* p, const vct3* n, const vct3* view,
                       const kvShadowTest* shadow, int noShadows, const float* texColour,
                       float out[3]);

// ---- frame buffer scaling -----------------------------------------------------------------
struct RamStruct;
// Resamples src into dst's width and height by area averaging; fourBytes: both 0x00RRGGBB,
// else both 5-5-5; flipRows writes the rows in reverse order. 0 only for unusable buffers.
OVVISU_API int kvScaleFBuf(int fourBytes, int flipRows, RamStruct* src, RamStruct* dst);
