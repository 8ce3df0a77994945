// The strip clipper: the scanbeam sweep writing the result area as triangle strips.

#include <cmath>

#include "clipper.h"
#include "clipper_sweep.h"

namespace geoclip {
namespace {

// Builds strips between the active edges. Each strip has a left and a right chain that grow at
// their tails; the strip's vertices alternate between the two chains. The current edge and the
// current class carry over from one boundary to the next.
class StripOutput {
public:
    static constexpr bool kSwapStopsAtFlaggedEdge = true;

    explicit StripOutput(ClipWorkspace& ws) : ws_(ws) {}

    void BeginBoundary() {}

    void Boundary(GeoEdge* e, int vertexClass, double yb) {
        const double x = e->xBottom;
        GeoOutPolygon*& above = e->out[kAbove];
        GeoOutPolygon* below = e->out[kBelow];
        switch (vertexClass) {
            case 1:  // BL
                // The current edge wrote this point already only when it carries the same strip.
                if (DiffersFromCurrent(x) || current_->out[kBelow] != below) PutRight(below, x, yb);
                above = nullptr;
                current_ = nullptr;
                break;
            case 2:  // BR
                PutLeft(below, x, yb);
                above = nullptr;
                current_ = e;
                break;
            case 4:  // AL
                above = CurrentAbove();
                if (DiffersFromCurrent(x)) PutRight(above, x, yb);
                current_ = nullptr;
                break;
            case 5:  // BL, AL
                above = CurrentAbove();
                if (currentClass_ == 10) {
                    if (current_ && current_->bottom.y == yb) {
                        PutRight(below, x, yb);
                    } else if (e->bottom.y == yb) {
                        if (current_) PutLeft(current_->out[kBelow], current_->xBottom, yb);
                        PutRight(below, x, yb);
                    }
                } else {
                    PutRight(below, x, yb);
                    PutRight(above, x, yb);
                }
                current_ = nullptr;
                break;
            case 6:  // BR, AL
                PutLeft(below, x, yb);
                above = CurrentAbove();
                if (DiffersFromCurrent(x)) PutRight(CurrentAbove(), x, yb);
                current_ = e;
                break;
            case 7:  // BL, BR, AL
                RestartAfterLeftEdge(yb);
                above = CurrentAbove();
                PutRight(above, x, yb);
                break;
            case 8:  // AR
                NewStrip(e, x, yb);
                current_ = e;
                break;
            case 9:  // BL, AR
                PutRight(below, x, yb);
                above = nullptr;
                NewStrip(e, x, yb);
                current_ = e;
                break;
            case 10:  // BR, AR
                if (e->bottom.y == yb) PutLeft(below, x, yb);
                above = below;
                current_ = e;
                currentClass_ = 10;
                break;
            case 11:  // BL, BR, AR
                NewStrip(e, x, yb);
                current_ = e;
                currentClass_ = 11;
                break;
            case 13:  // BL, AL, AR
                RestartAfterLeftEdge(yb);
                PutRight(below, x, yb);
                above = nullptr;
                break;
            case 14:  // BR, AL, AR
                PutLeft(below, x, yb);
                above = nullptr;
                currentClass_ = 14;
                break;
            default: break;
        }
    }

    void Crossing(GeoEdge* e0, GeoEdge* e1, int crossingClass, double ix, double iy) {
        GeoOutPolygon* p = e0->out[kAbove];
        GeoOutPolygon* q = e1->out[kAbove];
        double px = 0.0, nx = 0.0;
        GeoEdge* prev = nullptr;
        GeoEdge* next = nullptr;
        switch (crossingClass) {
            case 1:  // B
                if (p && q) {
                    PutLeft(p, ix, iy);
                    e0->out[kAbove] = e1->out[kAbove] = nullptr;
                }
                break;
            case 2:  // R
                if (q) {
                    next = StripEdgeRight(e1, iy, nx);
                    PutLeft(q, ix, iy);
                    PutRight(AboveOf(next), nx, iy);
                    e0->out[kAbove] = q;
                    e1->out[kAbove] = nullptr;
                }
                break;
            case 4:  // L
                if (p) {
                    prev = StripEdgeLeft(e0, iy, px);
                    PutLeft(AboveOf(prev), px, iy);
                    PutRight(p, ix, iy);
                    e1->out[kAbove] = p;
                    e0->out[kAbove] = nullptr;
                }
                break;
            case 6:  // R, L
                if (p && q) {
                    PutRight(p, ix, iy);
                    PutLeft(q, ix, iy);
                    prev = StripEdgeLeft(e0, iy, px);
                    PutLeft(AboveOf(prev), px, iy);
                    NewStrip(prev, px, iy);
                    next = StripEdgeRight(e1, iy, nx);
                    PutRight(AboveOf(next), nx, iy);
                    e1->out[kAbove] = AboveOf(prev);
                    PutRight(e1->out[kAbove], ix, iy);
                    NewStrip(e0, ix, iy);
                    SetAbove(next, e0->out[kAbove]);
                    PutRight(AboveOf(next), nx, iy);
                }
                break;
            case 7:  // B, R, L
                prev = StripEdgeLeft(e0, iy, px);
                PutLeft(AboveOf(prev), px, iy);
                next = StripEdgeRight(e1, iy, nx);
                PutRight(AboveOf(next), nx, iy);
                NewStrip(prev, px, iy);
                e1->out[kAbove] = AboveOf(prev);
                PutRight(e1->out[kAbove], ix, iy);
                NewStrip(e0, ix, iy);
                SetAbove(next, e0->out[kAbove]);
                PutRight(AboveOf(next), nx, iy);
                break;
            case 8:  // T
                NewStrip(e1, ix, iy);
                e0->out[kAbove] = e1->out[kAbove];
                break;
            case 9:  // B, T
                if (p && q) {
                    PutLeft(p, ix, iy);
                    NewStrip(e1, ix, iy);
                    e0->out[kAbove] = e1->out[kAbove];
                }
                break;
            case 11:  // B, R, T
                if (p) {
                    PutLeft(p, ix, iy);
                    next = StripEdgeRight(e1, iy, nx);
                    PutRight(AboveOf(next), nx, iy);
                    e1->out[kAbove] = p;
                    e0->out[kAbove] = nullptr;
                }
                break;
            case 13:  // B, L, T
                if (q) {
                    PutRight(q, ix, iy);
                    prev = StripEdgeLeft(e0, iy, px);
                    PutLeft(AboveOf(prev), px, iy);
                    e0->out[kAbove] = q;
                    e1->out[kAbove] = nullptr;
                }
                break;
            case 14:  // R, L, T
                if (p && q) {
                    PutRight(p, ix, iy);
                    PutLeft(q, ix, iy);
                    e0->out[kAbove] = e1->out[kAbove] = nullptr;
                    prev = StripEdgeLeft(e0, iy, px);
                    PutLeft(AboveOf(prev), px, iy);
                    NewStrip(prev, px, iy);
                    next = StripEdgeRight(e1, iy, nx);
                    PutRight(AboveOf(next), nx, iy);
                    SetAbove(next, AboveOf(prev));
                    PutRight(AboveOf(next), nx, iy);
                }
                break;
            default: break;
        }
    }

    // Writes every strip of more than 2 vertices, in the order the strips were started.
    void Emit(GeoStripList* strips) {
        int32_t count = 0;
        for (GeoOutPolygon* s = head_; s; s = s->next) count += s->active > 2;
        GeoStripList out{0, nullptr};
        if (count > 0) {
            try {
                out.strip = new GeoVertexList[count];
                for (GeoOutPolygon* s = head_; s; s = s->next) {
                    if (s->active <= 2) continue;
                    GeoVertexList& strip = out.strip[out.num_strips];
                    strip.vertex = new GeoClipVertex[s->active];
                    strip.num_vertices = s->active;
                    ++out.num_strips;
                    int32_t at = 0;
                    GeoOutVertex* l = s->leftEnd;
                    GeoOutVertex* r = s->rightEnd;
                    while (l || r) {
                        if (l) {
                            strip.vertex[at++] = {l->x, l->y};
                            l = l->next;
                        }
                        if (r) {
                            strip.vertex[at++] = {r->x, r->y};
                            r = r->next;
                        }
                    }
                }
            } catch (...) {
                geo_free_strips(&out);
                throw;
            }
        }
        *strips = out;
    }

private:
    static GeoOutPolygon* AboveOf(const GeoEdge* e) { return e ? e->out[kAbove] : nullptr; }
    static void SetAbove(GeoEdge* e, GeoOutPolygon* s) {
        if (e) e->out[kAbove] = s;
    }
    GeoOutPolygon* CurrentAbove() const { return AboveOf(current_); }

    // Without a current edge there is nothing to compare with: the vertex is written.
    bool DiffersFromCurrent(double x) const { return !current_ || x != current_->xBottom; }

    // Classes 7 and 13 after a left edge: its strip is closed at the boundary and restarted.
    void RestartAfterLeftEdge(double yb) {
        if (currentClass_ != 10 || !current_) return;
        if (current_->bottom.y != yb) PutLeft(current_->out[kBelow], current_->xBottom, yb);
        NewStrip(current_, current_->xBottom, yb);
    }

    // The nearest active edge to the left (right) that carries a strip above, and its x at y.
    // Null when there is none; the puts then do nothing.
    static GeoEdge* StripEdgeLeft(GeoEdge* e, double y, double& x) {
        for (GeoEdge* d = e->prev; d; d = d->prev) {
            if (d->out[kAbove]) {
                x = d->bottom.x + d->slope * (y - d->bottom.y);
                return d;
            }
        }
        return nullptr;
    }
    static GeoEdge* StripEdgeRight(GeoEdge* e, double y, double& x) {
        for (GeoEdge* d = e->next; d; d = d->next) {
            if (d->out[kAbove]) {
                x = d->bottom.x + d->slope * (y - d->bottom.y);
                return d;
            }
        }
        return nullptr;
    }

    GeoOutVertex* MakeVertex(double x, double y) {
        GeoOutVertex* v = ws_.vertices.Make();
        *v = {x, y, nullptr};
        return v;
    }

    // A missing strip (degenerate input) takes no vertex rather than crashing.
    void PutLeft(GeoOutPolygon* s, double x, double y) {
        if (s) Append(s, s->leftEnd, s->leftTail, x, y);
    }
    void PutRight(GeoOutPolygon* s, double x, double y) {
        if (s) Append(s, s->rightEnd, s->rightTail, x, y);
    }
    // Both sides of a strip are singly linked chains with a tail pointer, so one
    // append serves either side.
    void Append(GeoOutPolygon* s, GeoOutVertex*& end, GeoOutVertex*& tail, double x, double y) {
        GeoOutVertex* v = MakeVertex(x, y);
        if (tail) {
            tail->next = v;
        } else {
            end = v;
        }
        tail = v;
        ++s->active;
    }

    void NewStrip(GeoEdge* e, double x, double y) {
        if (!e) return;
        GeoOutPolygon* s = ws_.polygons.Make();
        GeoOutVertex* v = MakeVertex(x, y);
        *s = {1, 0, v, nullptr, nullptr, s, v, nullptr};
        if (tail_) {
            tail_->next = s;
        } else {
            head_ = s;
        }
        tail_ = s;
        e->out[kAbove] = s;
    }

    ClipWorkspace& ws_;
    GeoOutPolygon* head_ = nullptr;  // strips in order of creation
    GeoOutPolygon* tail_ = nullptr;
    GeoEdge* current_ = nullptr;
    int currentClass_ = 0;
};

}  // namespace
}  // namespace geoclip

void geo_clip_to_strips(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip,
                        GeoStripList* strips) {
    using namespace geoclip;
    *strips = {0, nullptr};
    if (!IsClipOp(op) || IsTriviallyEmpty(op, subject, clip)) return;
    ClipWorkspace& ws = AcquireWorkspace();
    if (!BuildClipInput(ws, op, subject, clip)) return;
    StripOutput out(ws);
    RunSweep(ws, op, out);
    out.Emit(strips);
}

void geo_polygon_to_strips(const GeoClipPolygon* polygon, GeoStripList* strips) {
    const GeoClipPolygon empty{0, nullptr, nullptr};
    geo_clip_to_strips(GEO_DIFFERENCE, polygon, &empty, strips);
}
