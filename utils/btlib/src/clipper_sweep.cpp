// Preparation and list work of the scanbeam sweep: contour boxes, bounds, local minima,
// scanbeams, bundles, crossings and the active edge list.

#include "clipper_sweep.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace geoclip {

ClipWorkspace& AcquireWorkspace() {
    thread_local ClipWorkspace workspace;
    workspace.polygons.Reset();
    workspace.vertices.Reset();
    return workspace;
}

bool IsTriviallyEmpty(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip) {
    const bool noSubject = subject->num_contours <= 0;
    const bool noClip = clip->num_contours <= 0;
    return (noSubject && noClip) ||
           (noSubject && (op == GEO_DIFFERENCE || op == GEO_INTERSECTION)) ||
           (noClip && op == GEO_INTERSECTION);
}

namespace {

int32_t VertexCount(const GeoVertexList& contour) { return std::max<int32_t>(contour.num_vertices, 0); }

void ContourBoxes(const GeoClipPolygon* polygon, std::vector<GeoBBox>& boxes) {
    boxes.resize(polygon->num_contours);
    for (int32_t c = 0; c < polygon->num_contours; ++c) {
        GeoBBox box{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
        const GeoVertexList& contour = polygon->contour[c];
        for (int32_t i = 0; i < VertexCount(contour); ++i) {
            const GeoClipVertex& v = contour.vertex[i];
            box.xmin = std::min(box.xmin, v.x);
            box.xmax = std::max(box.xmax, v.x);
            box.ymin = std::min(box.ymin, v.y);
            box.ymax = std::max(box.ymax, v.y);
        }
        boxes[c] = box;
    }
}

bool BoxesOverlap(const GeoBBox& s, const GeoBBox& c) {
    return !(s.xmax < c.xmin || s.xmin > c.xmax) && !(s.ymax < c.ymin || s.ymin > c.ymax);
}

// Marks contours whose boxes meet no box of the other polygon as non-contributing: every clip
// contour, and for intersection every subject contour. Boxes that only touch overlap.
// The other polygon's boxes are visited in order of xmin, so each test stops at the first box
// that starts right of it.
void MarkDisjointContours(ClipWorkspace& ws, GeoClipOp op, const GeoClipPolygon* subject,
                          const GeoClipPolygon* clip) {
    ContourBoxes(subject, ws.boxes[kSubject]);
    ContourBoxes(clip, ws.boxes[kClip]);
    for (int kind : {kClip, kSubject}) {
        const int other = 1 - kind;
        if (kind == kSubject && op != GEO_INTERSECTION) break;
        const std::vector<GeoBBox>& mine = ws.boxes[kind];
        const std::vector<GeoBBox>& theirs = ws.boxes[other];
        std::vector<int32_t>& order = ws.boxOrder;
        order.resize(theirs.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
        std::sort(order.begin(), order.end(),
                  [&](int32_t a, int32_t b) { return theirs[a].xmin < theirs[b].xmin; });
        for (size_t c = 0; c < mine.size(); ++c) {
            bool overlap = false;
            for (int32_t o : order) {
                if (theirs[o].xmin > mine[c].xmax) break;
                if (BoxesOverlap(mine[c], theirs[o])) {
                    overlap = true;
                    break;
                }
            }
            if (!overlap) ws.contributing[kind][c] = 0;
        }
    }
}

// Fills numEdges edges of one bound starting at kept vertex `start`, stepping forwards or
// backwards round the ring, and records the bound for its local minimum.
void MakeBound(ClipWorkspace& ws, GeoEdge* e, int32_t numEdges, int32_t start, bool forwards,
               int kind, GeoClipOp op, int32_t& seq) {
    const GeoClipVertex* v = ws.kept.data();
    const int32_t last = static_cast<int32_t>(ws.kept.size()) - 1;
    const int8_t clipSide = op == GEO_DIFFERENCE ? 1 : 0;
    e[0].bundleState[kBelow] = kUnbundled;
    e[0].bundle[kBelow][kClip] = 0;
    e[0].bundle[kBelow][kSubject] = 0;
    int32_t at = start;
    for (int32_t i = 0; i < numEdges; ++i) {
        GeoEdge& edge = e[i];
        edge.bottom = v[at];
        edge.xBottom = v[at].x;
        at = forwards ? (at == last ? 0 : at + 1) : (at == 0 ? last : at - 1);
        edge.top = v[at];
        edge.topY = v[at].y;
        edge.xTop = edge.xBottom;
        edge.slope = (edge.top.x - edge.bottom.x) / (edge.top.y - edge.bottom.y);
        edge.kind = static_cast<int8_t>(kind);
        edge.bundle[kAbove][kClip] = edge.bundle[kAbove][kSubject] = 0;
        if (i > 0) {
            edge.bundle[kBelow][kClip] = edge.bundle[kBelow][kSubject] = 0;
            edge.bundleState[kBelow] = kUnbundled;
        }
        edge.bundleState[kAbove] = kUnbundled;
        edge.side[kClip] = clipSide;
        edge.side[kSubject] = 0;
        edge.out[kAbove] = edge.out[kBelow] = nullptr;
        edge.prev = edge.next = nullptr;
        edge.succ = i + 1 < numEdges ? &e[i + 1] : nullptr;
        edge.pred = i > 0 ? &e[i - 1] : nullptr;
        edge.nextBound = nullptr;
    }
    ws.bounds.push_back({v[start].y, e[0].bottom.x, e[0].slope, e, seq++});
}

// Number of strictly rising edges from kept vertex `from` onwards, forwards or backwards.
int32_t RisingEdges(const std::vector<GeoClipVertex>& v, int32_t from, bool forwards) {
    const int32_t last = static_cast<int32_t>(v.size()) - 1;
    auto step = [&](int32_t i) { return forwards ? (i == last ? 0 : i + 1) : (i == 0 ? last : i - 1); };
    int32_t count = 1;
    int32_t at = step(from);
    for (;;) {
        const int32_t after = step(at);
        if (!(v[after].y > v[at].y)) break;
        ++count;
        at = after;
    }
    return count;
}

// Copies the contour's kept vertices into ws.kept: a vertex inside a horizontal run adds
// nothing, so a vertex is kept only when a neighbour differs in y.
void KeepVertices(ClipWorkspace& ws, const GeoVertexList& contour) {
    ws.kept.clear();
    const int32_t n = contour.num_vertices;
    if (n <= 0) return;
    const GeoClipVertex* v = contour.vertex;
    double prevY = v[n - 1].y;
    for (int32_t i = 0; i < n; ++i) {
        const double y = v[i].y;
        const double nextY = v[i + 1 < n ? i + 1 : 0].y;
        if (prevY != y || nextY != y) ws.kept.push_back(v[i]);
        prevY = y;
    }
}

void BuildBounds(ClipWorkspace& ws, const GeoClipPolygon* polygon, int kind, GeoClipOp op, int32_t& seq) {
    const std::vector<uint8_t>& contributing = ws.contributing[kind];
    // A ring has at most as many rising edges as vertices.
    size_t total = 0;
    for (int32_t c = 0; c < polygon->num_contours; ++c) {
        if (contributing[c]) total += static_cast<size_t>(VertexCount(polygon->contour[c]));
    }
    // Never shrunk: growing back after a small call would clear every edge again.
    std::vector<GeoEdge>& edges = ws.edges[kind];
    if (edges.size() < total) edges.resize(total);
    size_t used = 0;

    for (int32_t c = 0; c < polygon->num_contours; ++c) {
        if (!contributing[c]) continue;
        KeepVertices(ws, polygon->contour[c]);
        const std::vector<GeoClipVertex>& v = ws.kept;
        const int32_t m = static_cast<int32_t>(v.size());
        if (m == 0) continue;
        for (int32_t i = 0; i < m; ++i) {  // forward local minima
            const double prevY = v[i == 0 ? m - 1 : i - 1].y, nextY = v[i + 1 < m ? i + 1 : 0].y;
            if (prevY >= v[i].y && nextY > v[i].y) {
                const int32_t numEdges = RisingEdges(v, i, true);
                MakeBound(ws, &edges[used], numEdges, i, true, kind, op, seq);
                used += numEdges;
            }
        }
        for (int32_t i = 0; i < m; ++i) {  // reverse local minima
            const double prevY = v[i == 0 ? m - 1 : i - 1].y, nextY = v[i + 1 < m ? i + 1 : 0].y;
            if (prevY > v[i].y && nextY >= v[i].y) {
                const int32_t numEdges = RisingEdges(v, i, false);
                MakeBound(ws, &edges[used], numEdges, i, false, kind, op, seq);
                used += numEdges;
            }
        }
    }
}

// Groups the bounds by the height of their local minimum, ascending; within one height by
// bottom x, then slope, then the order in which they were built.
void BuildLocalMinima(ClipWorkspace& ws) {
    std::sort(ws.bounds.begin(), ws.bounds.end(), [](const BoundEntry& a, const BoundEntry& b) {
        if (a.y != b.y) return a.y < b.y;
        if (a.x != b.x) return a.x < b.x;
        if (a.slope != b.slope) return a.slope < b.slope;
        return a.seq < b.seq;
    });
    ws.localMins.clear();
    GeoEdge* last = nullptr;
    for (const BoundEntry& b : ws.bounds) {
        if (ws.localMins.empty() || ws.localMins.back().y != b.y) {
            ws.localMins.push_back({b.y, b.first});
        } else {
            last->nextBound = b.first;
        }
        last = b.first;
    }
}

}  // namespace

bool BuildClipInput(ClipWorkspace& ws, GeoClipOp op, const GeoClipPolygon* subject,
                    const GeoClipPolygon* clip) {
    ws.contributing[kSubject].assign(std::max<int32_t>(subject->num_contours, 0), 1);
    ws.contributing[kClip].assign(std::max<int32_t>(clip->num_contours, 0), 1);
    if ((op == GEO_DIFFERENCE || op == GEO_INTERSECTION) && subject->num_contours > 0 &&
        clip->num_contours > 0) {
        MarkDisjointContours(ws, op, subject, clip);
    }

    ws.bounds.clear();
    int32_t seq = 0;
    if (subject->num_contours > 0) BuildBounds(ws, subject, kSubject, op, seq);
    if (clip->num_contours > 0) BuildBounds(ws, clip, kClip, op, seq);
    if (ws.bounds.empty()) return false;

    BuildLocalMinima(ws);
    return true;
}

GeoEdge* AddEdgeToActive(GeoEdge*& aet, GeoEdge* edge, GeoEdge* from) {
    GeoEdge* prev = from;
    GeoEdge* at = from ? from->next : aet;
    while (at && !(edge->xBottom < at->xBottom || (edge->xBottom == at->xBottom && edge->slope < at->slope))) {
        prev = at;
        at = at->next;
    }
    edge->prev = prev;
    edge->next = at;
    if (at) at->prev = edge;
    if (prev) {
        prev->next = edge;
    } else {
        aet = edge;
    }
    return edge;
}

// Coincident edges above the boundary travel as one bundle: the rightmost is the head and
// carries the kinds of all; two edges of the same polygon cancel (even-odd). Lowers next to
// the lowest top above yb: every vertex height is a local minimum still to come or the top of
// an active edge, so that is where the next boundary lies. found tells whether next holds a
// height on entry; the result whether it holds one now.
bool BundleBoundary(GeoEdge* aet, double yb, double& next, bool found) {
    double lowest = found ? next : std::numeric_limits<double>::infinity();
    bool any = found;
    GeoEdge* e0 = aet;
    for (GeoEdge* e = aet; e; e = e->next) {
        const bool continues = e->topY != yb;
        e->bundle[kAbove][e->kind] = continues;
        e->bundle[kAbove][1 - e->kind] = 0;
        e->bundleState[kAbove] = kUnbundled;
        if (!continues) continue;
        any = true;
        lowest = std::min(lowest, e->topY);
        if (e != aet && std::fabs(e0->xBottom - e->xBottom) <= kGeoClipEpsilon &&
            std::fabs(e0->slope - e->slope) <= kGeoClipEpsilon && e0->topY != yb) {
            e->bundle[kAbove][e->kind] ^= e0->bundle[kAbove][e->kind];
            e->bundle[kAbove][1 - e->kind] = e0->bundle[kAbove][1 - e->kind];
            e->bundleState[kAbove] = kBundleHead;
            e0->bundle[kAbove][kClip] = 0;
            e0->bundle[kAbove][kSubject] = 0;
            e0->bundleState[kAbove] = kBundleTail;
        }
        e0 = e;
    }
    if (any) next = lowest;
    return any;
}

namespace {

// Inserts the edges that carry a bundle into a list ordered by x at the scanbeam top, starting
// from its right end; every node passed over on the way left is a crossing within the beam.
class CrossingCollector {
public:
    CrossingCollector(ClipWorkspace& ws, double dy)
        : ws_(ws), nodes_(ws.sorted.data()), capacity_(ws.sorted.size()), dy_(dy) {
        ws.crossings.clear();
    }

    void Add(GeoEdge* edge) {
        if (edge->bundleState[kAbove] != kBundleHead && !edge->bundle[kAbove][kClip] &&
            !edge->bundle[kAbove][kSubject]) {
            return;
        }
        int32_t owner = -1;  // node whose prev link receives the new node; -1: the list top
        int32_t at = top_;
        while (at >= 0) {
            const GeoSortedEdge& node = nodes_[at];
            if (edge->xTop >= node.xTop || edge->slope == node.slope) break;
            const double den = (node.xTop - node.xBottom) - (edge->xTop - edge->xBottom);
            if (std::fabs(den) <= kGeoClipEpsilon) break;
            const double r = (edge->xBottom - node.xBottom) / den;
            ws_.crossings.push_back(
                {{node.edge, edge}, node.xBottom + r * (node.xTop - node.xBottom), r * dy_, seq_++});
            owner = at;
            at = node.prev;
        }
        if (used_ == capacity_) Grow();
        const int32_t placed = static_cast<int32_t>(used_++);
        nodes_[placed] = {edge, edge->xBottom, edge->xTop, edge->slope, at};
        if (owner < 0) {
            top_ = placed;
        } else {
            nodes_[owner].prev = placed;
        }
    }

    // Crossings by height within the beam; equal heights keep the order they were found in.
    void Finish() {
        if (ws_.crossings.size() > 1) {
            std::sort(ws_.crossings.begin(), ws_.crossings.end(), [](const GeoIntersection& a, const GeoIntersection& b) {
                return a.y != b.y ? a.y < b.y : a.seq < b.seq;
            });
        }
    }

private:
    // The node buffer is kept across calls and only ever grows.
    void Grow() {
        ws_.sorted.resize(capacity_ < 64 ? 64 : capacity_ * 2);
        nodes_ = ws_.sorted.data();
        capacity_ = ws_.sorted.size();
    }

    ClipWorkspace& ws_;
    GeoSortedEdge* nodes_;
    size_t capacity_;
    size_t used_ = 0;
    double dy_;
    int32_t top_ = -1;
    int32_t seq_ = 0;
};

}  // namespace

void EndBoundary(ClipWorkspace& ws, GeoEdge*& aet, double yb, double yt, bool beamAbove) {
    CrossingCollector crossings(ws, yt - yb);
    for (GeoEdge* e = aet; e; e = e->next) {
        if (e->topY == yb) {
            // The edge leaves. Nothing of its bundle needs handing over: every edge that stays
            // takes its below values from its own above values when the edges advance.
            GeoEdge* prev = e->prev;
            GeoEdge* next = e->next;
            if (prev) {
                prev->next = next;
            } else {
                aet = next;
            }
            if (next) next->prev = prev;
        } else {
            e->xTop = e->topY == yt ? e->top.x : e->bottom.x + e->slope * (yt - e->bottom.y);
            if (beamAbove) crossings.Add(e);
        }
    }
    if (beamAbove) crossings.Finish();
}

bool BundlesAdjacent(const GeoEdge* e0, const GeoEdge* e1) {
    const GeoEdge* at = e0->next;
    while (at && at != e1 && at->bundleState[kAbove] == kBundleTail) at = at->next;
    return at == e1;
}

// Exchanges e0's bundle (e0 and the tails before it) with e1's (e1 and the tails between them).
void SwapCrossingBundles(GeoEdge*& aet, GeoEdge* e0, GeoEdge* e1, bool stopAtFlaggedEdge) {
    GeoEdge* prev = e0->prev;
    GeoEdge* next = e1->next;
    if (next) next->prev = e0;
    if (e0->bundleState[kAbove] == kBundleHead) {
        while (prev) {
            prev = prev->prev;
            if (!prev) break;
            const bool stop = stopAtFlaggedEdge
                                  ? (prev->bundle[kAbove][kClip] || prev->bundle[kAbove][kSubject] ||
                                     prev->bundleState[kAbove] == kBundleHead)
                                  : prev->bundleState[kAbove] != kBundleTail;
            if (stop) break;
        }
    }
    GeoEdge* firstOfE1 = e0->next;
    if (!prev) {
        aet->prev = e1;
        e1->next = aet;
        aet = firstOfE1;
    } else {
        prev->next->prev = e1;
        e1->next = prev->next;
        prev->next = firstOfE1;
    }
    firstOfE1->prev = prev;
    e1->next->prev = e1;
    e0->next = next;
}

void AdvanceEdges(GeoEdge*& aet, double yt) {
    GeoEdge* next = nullptr;
    for (GeoEdge* e = aet; e; e = next) {
        next = e->next;
        GeoEdge* succ = e->succ;
        if (e->topY == yt && succ) {
            // The bound continues above: its next edge takes this one's place and state.
            succ->out[kBelow] = e->out[kAbove];
            succ->bundleState[kBelow] = e->bundleState[kAbove];
            succ->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
            succ->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
            GeoEdge* prev = e->prev;
            if (prev) {
                prev->next = succ;
            } else {
                aet = succ;
            }
            if (next) next->prev = succ;
            succ->prev = prev;
            succ->next = next;
        } else {
            e->out[kBelow] = e->out[kAbove];
            e->bundleState[kBelow] = e->bundleState[kAbove];
            e->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
            e->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
            e->xBottom = e->xTop;
        }
        e->out[kAbove] = nullptr;
    }
}

}  // namespace geoclip
