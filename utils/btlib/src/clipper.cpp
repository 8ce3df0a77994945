// The contour clipper: the scanbeam sweep writing result contours flagged outer or hole.

#include "clipper.h"

#include <cfloat>

#include "clipper_sweep.h"

namespace geoclip {
namespace {

// Traces result contours along the active edges. A contour is a vertex chain from its left end
// to its right end; when two contours meet, one chain is joined onto the other and the joined
// node hands its chain to the other's owner (a union-find root, so the owner of any node is
// found without visiting every node).
class ContourOutput {
public:
    static constexpr bool kSwapStopsAtFlaggedEdge = false;

    explicit ContourOutput(ClipWorkspace& ws) : ws_(ws) {}

    void BeginBoundary() { last_ = -DBL_MAX; }

    void Boundary(GeoEdge* e, int vertexClass, double yb) {
        const double x = e->xBottom;
        GeoOutPolygon*& above = e->out[kAbove];
        GeoOutPolygon*& below = e->out[kBelow];
        // Most vertices are edges passing the boundary on the result's outline: tested first,
        // they cost a predictable branch instead of a jump through the table.
        if (vertexClass == 5 || vertexClass == 10) {  // BL, AL: a right edge; BR, AR: a left edge
            if (e->bottom.y == yb) {
                if (vertexClass == 5) {
                    AddRight(below, x, yb);
                } else {
                    AddLeft(below, x, yb);
                }
            }
            above = below;
            last_ = x;
            return;
        }
        switch (vertexClass) {
            case 1:  // BL: an outer maximum closes a contour
                WriteIfNew(x, yb, /*left=*/true);
                MergeRight(current_, below);
                current_ = nullptr;
                break;
            case 2:  // BR
                AddLeft(below, x, yb);
                last_ = x;
                current_ = below;
                break;
            case 4:  // AL
                WriteIfNew(x, yb, /*left=*/false);
                above = current_;
                current_ = nullptr;
                break;
            case 6:  // BR, AL: an inner maximum and minimum
                WriteIfNew(x, yb, /*left=*/false);
                MergeLeft(current_, below);
                below = nullptr;
                NewPolygon(e, x, yb);
                current_ = above;
                break;
            case 7:  // BL, BR, AL: an inner minimum
            case 8:  // AR: an outer minimum
                NewPolygon(e, x, yb);
                last_ = x;
                current_ = above;
                break;
            case 9:  // BL, AR: an outer maximum and minimum
                WriteIfNew(x, yb, /*left=*/true);
                MergeRight(current_, below);
                below = nullptr;
                NewPolygon(e, x, yb);
                current_ = above;
                break;
            case 11:  // BL, BR, AR
                WriteIfNew(x, yb, /*left=*/true);
                above = current_;
                current_ = nullptr;
                break;
            case 13:  // BL, AL, AR
                AddRight(below, x, yb);
                last_ = x;
                current_ = below;
                below = nullptr;
                break;
            case 14:  // BR, AL, AR: an inner maximum
                WriteIfNew(x, yb, /*left=*/false);
                MergeLeft(current_, below);
                current_ = nullptr;
                below = nullptr;
                break;
            default: break;
        }
    }

    void Crossing(GeoEdge* e0, GeoEdge* e1, int crossingClass, double x, double y) {
        GeoOutPolygon* p = e0->out[kAbove];
        GeoOutPolygon* q = e1->out[kAbove];
        switch (crossingClass) {
            case 1:  // B
                if (p && q) {
                    AddLeft(p, x, y);
                    MergeRight(p, q);
                    e0->out[kAbove] = e1->out[kAbove] = nullptr;
                }
                break;
            case 2:  // R
                if (q) {
                    AddLeft(q, x, y);
                    e0->out[kAbove] = q;
                    e1->out[kAbove] = nullptr;
                }
                break;
            case 4:  // L
                if (p) {
                    AddRight(p, x, y);
                    e1->out[kAbove] = p;
                    e0->out[kAbove] = nullptr;
                }
                break;
            case 6:  // R, L
                if (p && q) {
                    AddRight(p, x, y);
                    MergeLeft(p, q);
                    NewPolygon(e0, x, y);
                    e1->out[kAbove] = e0->out[kAbove];
                }
                break;
            case 7:  // B, R, L
            case 8:  // T
                NewPolygon(e0, x, y);
                e1->out[kAbove] = e0->out[kAbove];
                break;
            case 9:  // B, T
                if (p && q) {
                    AddLeft(p, x, y);
                    MergeRight(p, q);
                    NewPolygon(e0, x, y);
                    e1->out[kAbove] = e0->out[kAbove];
                }
                break;
            case 11:  // B, R, T
                if (p) {
                    AddLeft(p, x, y);
                    e1->out[kAbove] = p;
                    e0->out[kAbove] = nullptr;
                }
                break;
            case 13:  // B, L, T
                if (q) {
                    AddRight(q, x, y);
                    e0->out[kAbove] = q;
                    e1->out[kAbove] = nullptr;
                }
                break;
            case 14:  // R, L, T
                if (p && q) {
                    AddRight(p, x, y);
                    MergeLeft(p, q);
                    e0->out[kAbove] = e1->out[kAbove] = nullptr;
                }
                break;
            default: break;
        }
    }

    // Writes the owners' chains of more than 2 vertices into result, newest contour first, each
    // chain reversed.
    void Emit(GeoClipPolygon* result) {
        int32_t count = 0;
        size_t total = 0;
        for (GeoOutPolygon* p = head_; p; p = p->next) {
            if (!p->active) continue;
            int32_t n = 0;
            for (GeoOutVertex* v = p->leftEnd; v; v = v->next) ++n;
            p->active = n > 2 ? n : 0;
            count += n > 2;
            if (n > 2) total += static_cast<size_t>(n);
        }
        if (count == 0) {
            *result = {0, nullptr, nullptr};
            return;
        }
        GeoClipPolygon out = AllocateContourBlock(count, total);
        GeoClipVertex* next = reinterpret_cast<GeoClipVertex*>(out.contour + count);
        int32_t c = 0;
        for (GeoOutPolygon* p = head_; p; p = p->next) {
            if (!p->active) continue;
            out.contour[c] = {p->active, next};
            out.hole[c++] = p->hole;
            GeoClipVertex* at = next + p->active;
            for (GeoOutVertex* v = p->leftEnd; v; v = v->next) *--at = {v->x, v->y};
            next += p->active;
        }
        *result = out;
    }

private:
    // Only active nodes (roots) own chains; path halving keeps the walks short.
    static GeoOutPolygon* Owner(GeoOutPolygon* p) {
        while (p->proxy != p) {
            p->proxy = p->proxy->proxy;
            p = p->proxy;
        }
        return p;
    }

    GeoOutVertex* MakeVertex(double x, double y, GeoOutVertex* next) {
        GeoOutVertex* v = ws_.vertices.Make();
        *v = {x, y, next};
        return v;
    }

    void NewPolygon(GeoEdge* e, double x, double y) {
        GeoOutPolygon* p = ws_.polygons.Make();
        GeoOutVertex* v = MakeVertex(x, y, nullptr);
        *p = {1, 0, v, v, head_, p, nullptr, nullptr};
        head_ = p;
        e->out[kAbove] = p;
    }

    // The adds and joins below do nothing for a missing polygon: degenerate input can reach an
    // action without the polygon it expects, and dropping the vertex beats a crash.
    void AddLeft(GeoOutPolygon* p, double x, double y) {
        if (!p) return;
        GeoOutPolygon* owner = Owner(p);
        owner->leftEnd = MakeVertex(x, y, owner->leftEnd);
    }

    void AddRight(GeoOutPolygon* p, double x, double y) {
        if (!p) return;
        GeoOutPolygon* owner = Owner(p);
        GeoOutVertex* v = MakeVertex(x, y, nullptr);
        owner->rightEnd->next = v;
        owner->rightEnd = v;
    }

    void WriteIfNew(double x, double y, bool left) {
        if (x == last_) return;
        if (left) {
            AddLeft(current_, x, y);
        } else {
            AddRight(current_, x, y);
        }
        last_ = x;
    }

    // Joins p's chain before q's: q's contour becomes a hole.
    void MergeLeft(GeoOutPolygon* p, GeoOutPolygon* q) {
        if (!p || !q) return;
        GeoOutPolygon* from = Owner(p);
        GeoOutPolygon* to = Owner(q);
        to->hole = 1;
        if (from == to) return;
        from->rightEnd->next = to->leftEnd;
        to->leftEnd = from->leftEnd;
        Retire(from, to);
    }

    // Joins p's chain after q's: q's contour becomes an outer contour.
    void MergeRight(GeoOutPolygon* p, GeoOutPolygon* q) {
        if (!p || !q) return;
        GeoOutPolygon* from = Owner(p);
        GeoOutPolygon* to = Owner(q);
        to->hole = 0;
        if (from == to) return;
        to->rightEnd->next = from->leftEnd;
        to->rightEnd = from->rightEnd;
        Retire(from, to);
    }

    static void Retire(GeoOutPolygon* from, GeoOutPolygon* to) {
        from->active = 0;
        from->proxy = to;
    }

    ClipWorkspace& ws_;
    GeoOutPolygon* head_ = nullptr;     // newest first
    GeoOutPolygon* current_ = nullptr;  // the polygon being traced along the boundary
    double last_ = -DBL_MAX;            // x of the last vertex written on the boundary
};

}  // namespace
}  // namespace geoclip

void geo_clip_polygons(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip,
                       GeoClipPolygon* result) {
    using namespace geoclip;
    // An input that is also the result is released once it has been read.
    auto releaseAliasedInput = [&] {
        if (result == subject || result == clip) geo_free_clip_polygon(result);
    };
    if (!IsClipOp(op) || IsTriviallyEmpty(op, subject, clip)) {
        releaseAliasedInput();
        *result = {0, nullptr, nullptr};
        return;
    }
    ClipWorkspace& ws = AcquireWorkspace();
    const bool anyBound = BuildClipInput(ws, op, subject, clip);
    releaseAliasedInput();
    if (!anyBound) {
        *result = {0, nullptr, nullptr};
        return;
    }
    ContourOutput out(ws);
    RunSweep(ws, op, out);
    out.Emit(result);
}
