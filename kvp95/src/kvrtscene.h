// The ray tracer's inside: the scene of one trace (instances, world-space triangles in a
// bounding volume hierarchy), the ray queries, the shading of hits and the per-thread state.
//
// The scene is flattened once per trace: every face of every instance becomes one or two
// world-space triangles with their edges precomputed, ordered by the leaves of a hierarchy
// built with the surface-area heuristic over binned centroids. Rays then walk a flat node
// array with precomputed inverse directions; nothing is prepared lazily, so threads share
// the scene read-only and keep only tiny per-thread state.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvraytrace.h"

namespace kvrt {
constexpr int kMaxThreads = 5;
constexpr int kMaxDepth = 3;
constexpr float kMinWeight = 0.03f;
constexpr float kSecondaryOffset = 0.001f;
constexpr float kNoLimit = 1e20f;
constexpr uint32_t kNoItem = 0xFFFFFFFFu;

// Triangle flags.
constexpr uint32_t kTriTwoSided = 0x01;
constexpr uint32_t kTriTransparent = 0x02;   // material alpha strictly between 0 and 0.9
constexpr uint32_t kTriCutOut = 0x04;        // texel black: no surface
constexpr uint32_t kTriNoSelfShadow = 0x08;  // casts no shadow on its own instance
constexpr uint32_t kTriAnalytic = 0x10;      // the instance answers rays itself
constexpr uint32_t kTriSecond = 0x20;        // second triangle of a quad
constexpr uint32_t kTriSphereMap = 0x40;     // texture mapped by the reflected direction

// One triangle in hierarchy order: 48 bytes, what the inner loop reads.
struct Tri {
    vct3 p0, e1, e2;   // corner 0 and the edges to corners 1 and 2
    uint32_t inst;     // index into the scene's instances
    uint32_t flags;
    float detEps;      // 1e-7 times the edge cross product's length: the grazing limit
};
static_assert(sizeof(Tri) == 48);

// What shading needs of a triangle besides its geometry.
struct TriInfo {
    uint32_t face;      // index in the object's face array
    uint8_t corner[3];  // face vertex slots of the triangle's corners 0, 1, 2
    uint8_t pad;
    float area;
};

struct Node {
    float lo[3];
    uint32_t first;  // inner: index of the left child (the right one follows); leaf: first triangle
    float hi[3];
    uint32_t count;  // 0 for inner nodes
};
static_assert(sizeof(Node) == 32);

struct Inst {
    kviobjtyp* iobj;
    kvmat44 m;        // object to world
    kvmat44 inv;      // world to object (normals go through its transpose)
    bool identity;
    kvRtAnalyticFn fn;
};

// A sun or moon sprite of the sky: its texture and mask and the linear maps from a screen
// column and row to its u and v.
struct SkySprite {
    kvtextyp* tex = nullptr;
    kvtextyp* mask = nullptr;
    float sx = 0, ox = 0, sy = 0, oy = 0;
    bool on = false;
};

struct Options {
    int shadows = 1, reflections = 1, refraction = 1, soft = 0;
    int markedShadows = 1, markedRule = 0;
    int parallel = 0;
    vct3 eye{0, 0, 0};
    vct3 viewDir{0, 0, 1};    // from the look-at point towards the eye
    vct3 lookDir{0, 0, -1};   // from the eye towards the look-at point
    kvworldtyp* world = nullptr;
    kvworldtyp* bgWorld = nullptr;
    SkySprite sprites[2];  // sun, moon
};

struct Scene {
    std::vector<kviobjtyp*> table;  // instances, then rooms
    std::vector<Inst> insts;
    std::vector<Tri> tris;
    std::vector<TriInfo> info;
    std::vector<Node> nodes;
    // Triangles of a face: faceTri[2 (faceBase[inst] + face) + k], k = 1 for a quad's second.
    std::vector<size_t> faceBase;
    std::vector<uint32_t> faceTri;
    std::vector<uint32_t> analyticTri;  // per instance with its own ray function
    std::vector<const lstyp*> lights;  // switched-on lights of the trace
    uint32_t shift = 29;
    uint32_t faceMask = 0x1FFFFFFFu;
    bool idsUsable = true;  // instance and face numbers fit the item id
    Options opt;
};

// A ray with what traversal precomputes.
struct Ray {
    vct3 o, d;
    vct3 inv;  // 1 / d per axis, held finite
};
void MakeRay(Ray* r, vct3 o, vct3 d);

struct Hit {
    float t = kNoLimit;
    float a = 0, b = 0;
    int back = 0;
    uint32_t tri = kNoItem;  // index into Scene::tris
    // Analytic hits: the record the instance filled.
    vct3 n{0, 0, 0};
    float u = 0, v = 0;
    int32_t matidx = 0;
};

// Per thread: the index, the last blocker per depth and light, the eye point of a parallel
// view's pixel, the current recursion depth.
struct Thread {
    int index = 0;
    int depth = 0;
    std::vector<uint32_t> occluder;  // kMaxDepth + 1 rows of light-count slots; kNoItem none
    vct3 eye{0, 0, 0};
    const Scene* scene = nullptr;
    const lstyp* light = nullptr;
};

// ---- scene --------------------------------------------------------------------------------
// The table of instances then rooms, their scene positions and the item-id layout; returns
// the table's size.
size_t BuildTable(Scene* s, kvIObjList iobjs, kvIObjList rooms);
// The triangles and the hierarchy over them. progress may be null; 0 for no memory, a scene
// without anything to trace, or an abort by progress.
int BuildHierarchy(Scene* s, kvRayTraceProgressFunc progress);
// Item-id layout from the table size; also tells whether every face number fits.
void SetItemLayout(Scene* s);
uint32_t ItemId(const Scene& s, uint32_t inst, uint32_t face);
// The triangle of an item id (face and instance), kNoItem when there is none. Both triangles
// of a quad are tried by the caller through second.
uint32_t TriOfItem(const Scene& s, uint32_t id, uint32_t* second);
void CollectLights(Scene* s);
void InitThread(const Scene& s, Thread* t, int index);

// ---- queries -----------------------------------------------------------------------------
// Closest hit along the ray up to hit->t (and the nearest additional clipping plane).
bool Closest(const Scene& s, const Ray& r, Hit* hit, int thread);
// One triangle alone (its own two-sided flag), nearer than hit->t.
bool HitOne(const Scene& s, const Ray& r, uint32_t tri, Hit* hit, int thread);
// 0 blocked; 1 free; 2 free through transparent surfaces, their tint in filter.
int Shadow(const Scene& s, Thread* th, vct3 p, vct3 dir, float dist, const kviobjtyp* owner,
           float filter[3]);

// ---- shading ------------------------------------------------------------------------------
struct Surface {
    vct3 spec, refl, diff, texcol;
    float reflectivity = 0, alpha = 0, refr = 1;
    int texok = 0, reflective = 0, transparent = 0;
    const kvpreparedmattyp* mat = nullptr;
};
// The shading normal and attributes at a hit.
void SurfaceAt(const Scene& s, const Ray& r, const Hit& hit, int level, Surface* sf, vct3* n);
// Colour seen along a ray; hint an item id or kNoItem.
void Shade(const Scene& s, Thread* th, const Ray& r, int depth, int column, int row, float medium,
           float weight, uint32_t hint, int entering, float out[3], int* back);
// One pixel into three bytes; item the item id at the pixel.
void Pixel(const Scene& s, Thread* th, int column, int row, uint32_t item, uint8_t rgb[3]);
// Material of a triangle's instance (null when the instance has none for the face).
const kvpreparedmattyp* MaterialOf(const Scene& s, uint32_t tri);
// The colour a transparent triangle lets through at barycentric (a, b).
void SurfaceColour(const Scene& s, uint32_t tri, float a, float b, vct3 dir, float out[3]);

inline vct3 At(const Ray& r, float t) { return kv::Add(r.o, kv::Mul(r.d, t)); }
}  // namespace kvrt
