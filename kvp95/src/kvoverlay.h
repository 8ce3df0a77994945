// The planar overlay behind every clipping operation: edges of all outlines split at their
// crossings, the faces of the resulting subdivision traced, classified by the operation and
// read back as polygons with holes. Module state: one overlay at a time; its buffers are kept
// from call to call.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kvclip.h"

namespace kvovl {
float Eps();

struct Segment {
    float sx, sy, ex, ey;
    float dx, dy;
    float nx, ny;
    float box[4];   // min x, min y, max x, max y
    float c;        // line offset nx * sx + ny * sy
    bool removed;
};

struct Incidence {   // a vertex on a segment
    int32_t seg;
    int32_t vertex;
    float t;
};

struct HalfEdge {
    int32_t from, to;
    bool used, blocked;
    int32_t face;
};

struct Vertex {
    float x, y;
    int32_t firstEdge, edgeCount;   // its half-edges
};

struct FaceVertex {
    float x, y;
    bool thinned;
    int32_t vertex;
};

struct Face {
    int32_t first, count;   // into the face-vertex pool
    int32_t cls;
    int32_t index[2];
    bool hasTest, bounded;
    float tx, ty;           // test point
};

struct Overlay {
    std::vector<Segment> segs;
    std::vector<Incidence> inc;
    std::vector<Vertex> verts;
    std::vector<HalfEdge> edges;
    std::vector<Face> faces;
    std::vector<FaceVertex> fverts;
};
Overlay& Ov();

void OverlayReset();
void OverlayAddSegment(float x1, float y1, float x2, float y2);
// All edges of the contours (closing edges included); dim 2 or 3 floats per point.
void OverlayAddContours(const kvpolholtyp* p, int dim);
// The pieces of a 3D contour (heights + z0) inside the horizontal plane at h, paired in order.
void OverlayAddPlaneCut(const float* pts, int32_t n, float z0, float h);
bool OverlayIntersectAll();
bool OverlayLinkVertices();
bool OverlayTraceFaces();
// Test points of every face (hasTest, bounded, tx, ty).
void OverlayFaceTestPoints();
// Blocks the half-edges between faces the rule joins (rule(faceA, faceB)); clears used flags.
template <class Rule> void OverlayBlockEdges(Rule rule);
// Polygons with holes of the wanted classes; holeClass picks the hole candidates: clockwise
// faces (innermostHoles) or faces of that class given to every wanted face containing them.
bool OverlayCollectPolHols(const std::vector<int32_t>& wanted, bool clockwiseHoles,
                           int32_t holeClass, int32_t* count, kvpolholtyp** out);
void OverlayFree();

// Face classes shared by the clipping operations that read them here.
constexpr int32_t kClassClockwise = 1, kClassBelowIn = 7, kClassBelowOut = 8, kClassDegenerate = 12;

// Classifies every face; clockwiseByPoint classifies clockwise faces by their test point like
// bounded ones (for choosing what to merge), otherwise they take kClassClockwise.
using ClassifyFn = void (*)(void* ctx, bool clockwiseByPoint);
// A fresh trace of the whole overlay, faces of the wanted set (or of one class) merged, traced
// and classified again, and those faces collected with the clockwise faces as their holes.
bool OverlayRegion(const std::vector<int32_t>& wanted, ClassifyFn classify, void* ctx, int32_t* count,
                   kvpolholtyp** out);
// One face's thinned walk as a new array of 2 floats per point.
bool OverlayFaceContour(const Face& f, float** pts, int32_t* count);

// Height of the plane attached to a face at (x, y); false when the face carries none.
using FaceHeightFn = bool (*)(const void* ctx, const Face& f, float x, float y, float* h);
// The (lambda, height) pairs along the outline edge from (x1, y1) to (x2, y2), heights within
// [bottom, top]. False when the overlay lacks a half-edge it must have.
bool OverlayHeightProfile(float x1, float y1, float x2, float y2, float bottom, float top, FaceHeightFn height,
                          const void* ctx, std::vector<float>& pairs);

// Whether segments a-b and c-d cross (both parameters within [0, 1]; parallel ones never do).
namespace inside {
bool SegmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
}
// Frees every record's contours, pointer and count arrays, then the array; nulls it. For
// the polygon-with-holes records and those that begin like them.
// One record's blocks: its contours, their pointer array and the counts, each set to null.
template <class Rec> void FreeContourRecord(Rec& p) {
    if (p.conturs)
        for (int32_t c = 0; c < p.count; ++c) std::free(p.conturs[c]);
    std::free(p.conturs);
    std::free(p.counts);
    p.conturs = nullptr;
    p.counts = nullptr;
}
template <class Rec> int FreeContourRecords(int32_t count, Rec** array) {
    if (count <= 0 || !array || !*array) return 1;
    for (int32_t i = 0; i < count; ++i) FreeContourRecord((*array)[i]);
    std::free(*array);
    *array = nullptr;
    return 1;
}
// Point in polygon by crossing count against a reference point outside it.
bool PointInPoly(const float* pts, int32_t n, int dim, float x, float y);
bool PointInFace(const Face& f, float x, float y);
int32_t TwinOf(int32_t e);
// The half-edge from one vertex to another, or -1.
int32_t OverlayHalfEdge(int32_t from, int32_t to);

template <class Rule> void OverlayBlockEdges(Rule rule) {
    Overlay& o = Ov();
    for (HalfEdge& e : o.edges) e.used = false;
    for (size_t i = 0; i < o.edges.size(); ++i) {
        HalfEdge& e = o.edges[i];
        const int32_t t = TwinOf(static_cast<int32_t>(i));
        const int32_t fa = e.face, fb = t >= 0 ? o.edges[t].face : -1;
        e.blocked = fa >= 0 && fb >= 0 && rule(o.faces[fa], o.faces[fb]);
    }
}
}  // namespace kvovl
