// The scanbeam sweep shared by the contour clipper and the strip clipper (Vatti's algorithm):
// bounds, local minima, scanbeams, the active edge list, bundles and crossings. What is written
// at a vertex or a crossing is left to an output class (contours or strips) given to RunSweep.
//
// Internal to btlib. All working memory lives in a per-thread ClipWorkspace that keeps its
// buffers between calls: the clipper sits on the hot path of walls, roofs and terrain, and small
// heap allocations are slow under Wine.
#pragma once

#include "clipper.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace geoclip {

// Polygon kinds index per-kind flags; sides index per-side flags of the current boundary.
enum Kind { kClip = 0, kSubject = 1 };
enum Side { kAbove = 0, kBelow = 1 };
enum BundleState { kUnbundled = 0, kBundleHead = 1, kBundleTail = 2 };

struct GeoOutVertex {
    double x, y;
    GeoOutVertex* next;
};

// A result contour under construction, or a triangle strip (then active counts its vertices,
// leftEnd/rightEnd head its two chains and the tails are where both chains grow).
struct GeoOutPolygon {
    int32_t active;
    int32_t hole;
    GeoOutVertex* leftEnd;
    GeoOutVertex* rightEnd;
    GeoOutPolygon* next;
    GeoOutPolygon* proxy;  // owner of the vertex chain; a root owns itself
    GeoOutVertex* leftTail;
    GeoOutVertex* rightTail;
};

// One edge of a bound (a chain of strictly rising edges starting at a local minimum). The
// fields every walk of the active edge list reads come first, in one cache line: wide plans
// keep hundreds of edges active, and each boundary walks them several times.
struct GeoEdge {
    GeoEdge* next;          // neighbours in the active edge list
    GeoEdge* prev;
    double xBottom;         // x at the bottom of the current scanbeam
    double xTop;            // x at its top
    double slope;           // dx per unit of y; bounds hold no horizontal edges
    double topY;            // top.y, beside the other hot fields
    int8_t kind;
    int8_t bundle[2][2];    // [side][kind]: this bundle carries an edge of that kind there
    int8_t side[2];         // [kind]: inside status of that polygon just left of the edge
    int8_t bundleState[2];
    GeoOutPolygon* out[2];  // [side]
    GeoClipVertex bottom, top;
    GeoEdge* pred;          // neighbours in the bound
    GeoEdge* succ;
    GeoEdge* nextBound;     // next bound starting at the same local minimum
};

struct GeoLocalMin {
    double y;
    GeoEdge* firstBound;
};

struct GeoSortedEdge {
    GeoEdge* edge;
    double xBottom, xTop, slope;
    int32_t prev;  // index of the node to the left, -1 for none
};

struct GeoIntersection {
    GeoEdge* edge[2];  // edge[0] was to the left at the scanbeam bottom
    double x;
    double y;      // measured from the scanbeam bottom
    int32_t seq;   // insertion order: crossings at equal heights keep it
};

struct GeoBBox {
    double xmin, ymin, xmax, ymax;
};

// The sort keys are copied from the bound's first edge so sorting never follows the pointer.
struct BoundEntry {
    double y;
    double x;
    double slope;
    GeoEdge* first;
    int32_t seq;
};

// Fixed-size chunks handed out in order and reclaimed all at once; pointers stay valid until
// Reset. Chunks are kept for the next call.
template <class T>
class NodePool {
public:
    T* Make() {
        if (used_ == kChunk) {
            ++chunk_;
            used_ = 0;
        }
        if (chunk_ == chunks_.size()) chunks_.push_back(std::make_unique_for_overwrite<T[]>(kChunk));
        return &chunks_[chunk_][used_++];
    }
    void Reset() {
        chunk_ = 0;
        used_ = 0;
    }

private:
    static constexpr size_t kChunk = 4096;
    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t chunk_ = 0;
    size_t used_ = 0;
};

struct ClipWorkspace {
    std::vector<GeoEdge> edges[2];  // [kind]
    std::vector<GeoClipVertex> kept;
    std::vector<BoundEntry> bounds;
    std::vector<GeoLocalMin> localMins;
    std::vector<GeoSortedEdge> sorted;
    std::vector<GeoIntersection> crossings;
    std::vector<GeoBBox> boxes[2];
    std::vector<int32_t> boxOrder;
    std::vector<uint8_t> contributing[2];
    NodePool<GeoOutPolygon> polygons;
    NodePool<GeoOutVertex> vertices;
};

// A result polygon in one heap block: the contour array, then every contour's vertices back to
// back, then the hole flags. One allocation per result instead of one per contour; the caller
// sets each contour's count and vertex pointer in order, contiguously, before anyone frees it.
// geo_free_clip_polygon recognises the layout and releases the block at once.
GeoClipPolygon AllocateContourBlock(int32_t numContours, size_t numVertices);

// The calling thread's workspace, with its pools reset.
ClipWorkspace& AcquireWorkspace();

// True for the four defined operations.
inline bool IsClipOp(GeoClipOp op) { return op >= GEO_DIFFERENCE && op <= GEO_UNION; }

// True when the operation's result is empty whatever the contours are.
bool IsTriviallyEmpty(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip);

// Builds the bounds and local minima of both polygons. False when there is no bound.
bool BuildClipInput(ClipWorkspace& ws, GeoClipOp op, const GeoClipPolygon* subject,
                    const GeoClipPolygon* clip);

// q(c, s): combines a clip and a subject inside status under the operation.
constexpr int Combine(GeoClipOp op, int c, int s) {
    switch (op) {
        case GEO_XOR: return c ^ s;
        case GEO_UNION: return c | s;
        default: return c & s;
    }
}

// Inserts edge into the active list by x, then slope, searching from `from` (an active edge
// that does not sort after it; null: the list head). Returns edge, the start for the next one.
GeoEdge* AddEdgeToActive(GeoEdge*& aet, GeoEdge* edge, GeoEdge* from);
// Bundles the edges leaving boundary yb upwards and finds the next boundary: lowers `next`
// (which holds a height when found is true) to the tops of the active edges above yb. False
// when there is no height above yb.
bool BundleBoundary(GeoEdge* aet, double yb, double& next, bool found);
// One walk at the end of a boundary: removes the edges ending at yb, sets the others' x at yt
// and, when a scanbeam follows, collects its crossings in ws.crossings.
void EndBoundary(ClipWorkspace& ws, GeoEdge*& aet, double yb, double yt, bool beamAbove);
bool BundlesAdjacent(const GeoEdge* e0, const GeoEdge* e1);
void SwapCrossingBundles(GeoEdge*& aet, GeoEdge* e0, GeoEdge* e1, bool stopAtFlaggedEdge);
void AdvanceEdges(GeoEdge*& aet, double yt);

// What a boundary vertex is, looked up by everything that decides it, so the walk over the
// active edges does one load per edge instead of the combining logic. Key bits: 0 clip parity,
// 1 subject parity, 2-3 above flags (clip, subject), 4-5 below flags, 6-7 and 8-9 the
// horizontal states of clip and subject. Entry bits: 0-3 the vertex class, 4 contributing,
// 5-6 and 7-8 the next horizontal states.
struct BoundaryTable {
    uint16_t entry[4][1024];  // [op]
};

// One entry of the table: the classification of a boundary vertex as the sweep defines it.
constexpr uint16_t BoundaryEntry(GeoClipOp op, int key) {
    // Next horizontal state by [state][(exists - 1) * 2 + new parity].
    constexpr int kNextHorizontal[3][6] = {
        {1, 2, 2, 1, 0, 0},
        {0, 0, 0, 0, 2, 2},
        {0, 0, 0, 0, 1, 1},
    };
    const int p[2] = {key & 1, (key >> 1) & 1};
    const int up[2] = {(key >> 2) & 1, (key >> 3) & 1};
    const int down[2] = {(key >> 4) & 1, (key >> 5) & 1};
    const int state[2] = {(key >> 6) & 3, (key >> 8) & 3};
    if (state[0] == 3 || state[1] == 3) return 0;  // no such state
    int exists[2], h[2], next[2];
    for (int k = 0; k < 2; ++k) {
        exists[k] = up[k] + (down[k] << 1);
        h[k] = state[k] != 0;
        next[k] = exists[k] ? kNextHorizontal[state[k]][((exists[k] - 1) << 1) + (p[k] ^ up[k])] : state[k];
    }
    const int pc = p[kClip], ps = p[kSubject], hc = h[kClip], hs = h[kSubject];
    const bool both = exists[kClip] && exists[kSubject];
    bool contributing;
    switch (op) {
        case GEO_XOR: contributing = true; break;
        case GEO_UNION:
            contributing = (exists[kClip] && (!ps || hs)) || (exists[kSubject] && (!pc || hc)) ||
                           (both && pc == ps);
            break;
        default:
            contributing = (exists[kClip] && (ps || hs)) || (exists[kSubject] && (pc || hc)) ||
                           (both && pc == ps);
            break;
    }
    const int al = Combine(op, pc, ps);
    const int ar = Combine(op, pc ^ up[kClip], ps ^ up[kSubject]);
    const int bl = Combine(op, pc ^ hc, ps ^ hs);
    const int br = Combine(op, pc ^ hc ^ down[kClip], ps ^ hs ^ down[kSubject]);
    const int vertexClass = bl + (br << 1) + (al << 2) + (ar << 3);
    return static_cast<uint16_t>(vertexClass | (contributing << 4) | (next[kClip] << 5) | (next[kSubject] << 7));
}

constexpr BoundaryTable MakeBoundaryTable() {
    BoundaryTable table{};
    for (int op = 0; op < 4; ++op) {
        for (int key = 0; key < 1024; ++key) table.entry[op][key] = BoundaryEntry(static_cast<GeoClipOp>(op), key);
    }
    return table;
}

inline constexpr BoundaryTable kBoundaryTable = MakeBoundaryTable();

// Walks the boundary at yb from left to right, classifying each vertex and handing contributing
// ones to out.Boundary(edge, class, yb).
template <class Output>
void ClassifyBoundary(GeoEdge* aet, double yb, GeoClipOp op, int parity[2], Output& out) {
    const uint16_t* table = kBoundaryTable.entry[op];
    int pc = parity[kClip], ps = parity[kSubject];
    int horizontal = 0;  // key bits 6-9: both kinds' horizontal states
    for (GeoEdge* e = aet; e; e = e->next) {
        const int uc = e->bundle[kAbove][kClip], us = e->bundle[kAbove][kSubject];
        const int flags = (uc << 2) | (us << 3) | (e->bundle[kBelow][kClip] << 4) | (e->bundle[kBelow][kSubject] << 5);
        if (!flags) continue;
        e->side[kClip] = static_cast<int8_t>(pc);
        e->side[kSubject] = static_cast<int8_t>(ps);
        const int entry = table[pc | (ps << 1) | flags | horizontal];
        pc ^= uc;
        ps ^= us;
        horizontal = (entry >> 5 & 15) << 6;
        if (entry & 16) out.Boundary(e, entry & 15, yb);
    }
    parity[kClip] = pc;
    parity[kSubject] = ps;
}

// Processes one crossing: output, side flags, and the exchange of the two bundles.
template <class Output>
void ProcessCrossing(GeoEdge*& aet, const GeoIntersection& c, double yb, GeoClipOp op, Output& out) {
    GeoEdge* e0 = c.edge[0];
    GeoEdge* e1 = c.edge[1];
    // A crossing whose bundles are not neighbours (left over by rounding) is passed over:
    // exchanging them would tear the list apart.
    if (!BundlesAdjacent(e0, e1)) return;

    const bool e0Flagged = e0->bundle[kAbove][kClip] || e0->bundle[kAbove][kSubject];
    const bool e1Flagged = e1->bundle[kAbove][kClip] || e1->bundle[kAbove][kSubject];
    if (e0Flagged && e1Flagged) {
        int in[2];
        for (int k = 0; k < 2; ++k) {
            const int a0 = e0->bundle[kAbove][k], a1 = e1->bundle[kAbove][k];
            in[k] = (a0 && !e0->side[k]) || (a1 && e1->side[k]) || (!a0 && !a1 && e0->side[k] && e1->side[k]);
        }
        const int u0c = e0->bundle[kAbove][kClip], u0s = e0->bundle[kAbove][kSubject];
        const int u1c = e1->bundle[kAbove][kClip], u1s = e1->bundle[kAbove][kSubject];
        const int b = Combine(op, in[kClip], in[kSubject]);
        const int r = Combine(op, in[kClip] ^ u1c, in[kSubject] ^ u1s);
        const int l = Combine(op, in[kClip] ^ u0c, in[kSubject] ^ u0s);
        const int t = Combine(op, in[kClip] ^ u0c ^ u1c, in[kSubject] ^ u0s ^ u1s);
        out.Crossing(e0, e1, b + (r << 1) + (l << 2) + (t << 3), c.x, yb + c.y);
    }

    for (int k = 0; k < 2; ++k) {
        const int a0 = e0->bundle[kAbove][k], a1 = e1->bundle[kAbove][k];
        if (a0) e1->side[k] = !e1->side[k];
        if (a1) e0->side[k] = !e0->side[k];
    }
    SwapCrossingBundles(aet, e0, e1, Output::kSwapStopsAtFlaggedEdge);
}

// Steps through every scanbeam boundary and scanbeam of the prepared input. The boundaries
// are the distinct vertex heights in ascending order, found as the sweep goes: the next one is
// the lowest of the next local minimum and the tops of the active edges.
template <class Output>
void RunSweep(ClipWorkspace& ws, GeoClipOp op, Output& out) {
    const std::vector<GeoLocalMin>& mins = ws.localMins;
    int parity[2] = {op == GEO_DIFFERENCE ? 1 : 0, 0};
    GeoEdge* aet = nullptr;
    size_t pending = 0;
    double yb = mins.front().y;
    for (;;) {
        if (pending < mins.size() && mins[pending].y == yb) {
            // The bounds of one local minimum come sorted as the list is: each insertion
            // starts where the one before it ended.
            GeoEdge* from = nullptr;
            for (GeoEdge* e = mins[pending].firstBound; e; e = e->nextBound) from = AddEdgeToActive(aet, e, from);
            ++pending;
        }
        out.BeginBoundary();
        const bool minAbove = pending < mins.size();
        double yt = minAbove ? mins[pending].y : yb;
        const bool beamAbove = BundleBoundary(aet, yb, yt, minAbove);
        ClassifyBoundary(aet, yb, op, parity, out);
        EndBoundary(ws, aet, yb, yt, beamAbove);
        if (!beamAbove) break;

        std::vector<GeoIntersection>& crossings = ws.crossings;
        for (size_t c = 0; c < crossings.size(); ++c) {
            // Three or more edges meeting in one point reach here in an order set by rounding;
            // a crossing whose bundles are not (yet) neighbours waits for one that is.
            if (!BundlesAdjacent(crossings[c].edge[0], crossings[c].edge[1])) {
                for (size_t later = c + 1; later < crossings.size(); ++later) {
                    if (BundlesAdjacent(crossings[later].edge[0], crossings[later].edge[1])) {
                        std::swap(crossings[c], crossings[later]);
                        break;
                    }
                }
            }
            ProcessCrossing(aet, crossings[c], yb, op, out);
        }
        AdvanceEdges(aet, yt);
        yb = yt;
    }
}

}  // namespace geoclip
