// Polygon triangulation: Delaunay triangulation by incremental insertion on the quad-edge
// structure of Guibas and Stolfi, cut back to the outline where faces touch the bounding
// triangle. Single precision throughout, as the terrain that calls it stores its points.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "OvUtilGfx.h"

namespace {

using PointTriangulation = OvUtil_TriPoint;

constexpr float kCoincide = 1e-5f;   // points closer in both coordinates are one point
constexpr float kOnEdge = 1e-6f;     // a point this close to an edge splits it
constexpr float kLineEps = 1e-5f;    // parallel and axis-parallel lines in the cut-back

// One directed edge of a quad-edge: its index 0..3, the next edge counter-clockwise around
// its origin (Onext) and its origin point (null for the dual records 1 and 3).
struct EdgeRec {
    int32_t index;
    EdgeRec* next;
    PointTriangulation* org;
};

// An undirected edge with its dual: record 0 the edge, 1 its rotation, 2 the reversed edge,
// 3 the reversed rotation. Flag 0 marks record 0 visited, flag 1 is shared by records 1..3.
struct QuadEdge {
    EdgeRec e[4];
    int32_t slot;
    uint8_t visited[2];
};

QuadEdge* QuadOf(EdgeRec* e) { return reinterpret_cast<QuadEdge*>(e - e->index); }
EdgeRec* Rot(EdgeRec* e) { return &QuadOf(e)->e[(e->index + 1) & 3]; }
EdgeRec* Sym(EdgeRec* e) { return &QuadOf(e)->e[(e->index + 2) & 3]; }
EdgeRec* InvRot(EdgeRec* e) { return &QuadOf(e)->e[(e->index + 3) & 3]; }
EdgeRec* Onext(EdgeRec* e) { return e->next; }
EdgeRec* Oprev(EdgeRec* e) { return Rot(Onext(Rot(e))); }
EdgeRec* Lnext(EdgeRec* e) { return Rot(Onext(InvRot(e))); }
EdgeRec* Lprev(EdgeRec* e) { return Sym(Onext(e)); }
EdgeRec* Dprev(EdgeRec* e) { return InvRot(Onext(InvRot(e))); }
PointTriangulation* Org(EdgeRec* e) { return e->org; }
PointTriangulation* Dest(EdgeRec* e) { return Sym(e)->org; }
void SetEnds(EdgeRec* e, PointTriangulation* org, PointTriangulation* dest) {
    e->org = org;
    Sym(e)->org = dest;
}
uint8_t& VisitedFlag(EdgeRec* e) { return QuadOf(e)->visited[e->index == 0 ? 0 : 1]; }

void Splice(EdgeRec* a, EdgeRec* b) {
    EdgeRec* alpha = Rot(Onext(a));
    EdgeRec* beta = Rot(Onext(b));
    std::swap(a->next, b->next);
    std::swap(alpha->next, beta->next);
}

// The orientation and in-circle predicates are evaluated in double on differences of the
// single-precision points: evaluated in single precision they lose the Delaunay property for
// coordinates of a few hundred units already (terrain in centimetres), which leaves parts of
// the outline uncovered. In exact arithmetic the results are those of the plain formulas.
double Ccw(const PointTriangulation& a, const PointTriangulation& b, const PointTriangulation& c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}
bool RightOf(const PointTriangulation& x, EdgeRec* e) { return Ccw(x, *Dest(e), *Org(e)) > 0; }
bool Coincide(const PointTriangulation& a, const PointTriangulation& b) {
    return std::fabs(a.x - b.x) < kCoincide && std::fabs(a.y - b.y) < kCoincide;
}
// Whether d lies inside the circle through a, b, c (counter-clockwise), computed relative to d.
bool InCircle(const PointTriangulation& a, const PointTriangulation& b, const PointTriangulation& c, const PointTriangulation& d) {
    const double adx = double(a.x) - d.x, ady = double(a.y) - d.y;
    const double bdx = double(b.x) - d.x, bdy = double(b.y) - d.y;
    const double cdx = double(c.x) - d.x, cdy = double(c.y) - d.y;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    return alift * (bdx * cdy - bdy * cdx) + blift * (cdx * ady - cdy * adx) +
               clift * (adx * bdy - ady * bdx) >
           0;
}
double Length(const PointTriangulation& a, const PointTriangulation& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// The state of one run. Quad-edges come from a deque so their addresses stay put while the
// run grows; a deleted quad-edge leaves a null slot in the edge list, slots are never reused.
class Subdivision {
public:
    EdgeRec* MakeEdge() {
        QuadEdge& q = pool_.emplace_back();
        for (int32_t i = 0; i < 4; ++i) q.e[i] = {i, nullptr, nullptr};
        q.e[0].next = &q.e[0];
        q.e[2].next = &q.e[2];
        q.e[1].next = &q.e[3];
        q.e[3].next = &q.e[1];
        q.slot = static_cast<int32_t>(edges_.size());
        q.visited[0] = q.visited[1] = 0;
        edges_.push_back(&q);
        return &q.e[0];
    }

    void DeleteEdge(EdgeRec* e) {
        Splice(e, Oprev(e));
        Splice(Sym(e), Oprev(Sym(e)));
        edges_[QuadOf(e)->slot] = nullptr;
    }

    EdgeRec* Connect(EdgeRec* a, EdgeRec* b) {
        EdgeRec* c = MakeEdge();
        Splice(c, Lnext(a));
        Splice(Sym(c), b);
        SetEnds(c, Dest(a), Org(b));
        return c;
    }

    static void Swap(EdgeRec* e) {
        EdgeRec* a = Oprev(e);
        EdgeRec* b = Oprev(Sym(e));
        Splice(e, a);
        Splice(Sym(e), b);
        Splice(e, Lnext(a));
        Splice(Sym(e), Lnext(b));
        SetEnds(e, Dest(a), Dest(b));
    }

    void InitBoundingTriangle(PointTriangulation* a, PointTriangulation* b, PointTriangulation* c) {
        EdgeRec* ea = MakeEdge();
        SetEnds(ea, a, b);
        EdgeRec* eb = MakeEdge();
        Splice(Sym(ea), eb);
        SetEnds(eb, b, c);
        EdgeRec* ec = MakeEdge();
        Splice(Sym(eb), ec);
        SetEnds(ec, c, a);
        Splice(Sym(ec), ea);
        start_ = ea;
    }

    // The mesh vertex that stands for x: x itself, an earlier coincident point, or null
    // when x could not be located.
    PointTriangulation* Insert(PointTriangulation* x);
    // Makes the edge a-b part of the triangulation by swapping the edges that cross it.
    void EnforceEdge(PointTriangulation* a, PointTriangulation* b, int depth = 0);
    // Remembers one edge out of each of the points base[0..count) for EdgeFrom.
    void IndexVertices(const PointTriangulation* base, size_t count);
    const std::vector<QuadEdge*>& Edges() const { return edges_; }

private:
    EdgeRec* Locate(const PointTriangulation& x);
    EdgeRec* EdgeFrom(const PointTriangulation* a);
    bool CollectCrossings(PointTriangulation* a, PointTriangulation* b, std::deque<EdgeRec*>& crossing, PointTriangulation*& onSegment);
    static bool OnEdge(const PointTriangulation& x, EdgeRec* e);
    // Walks are bounded: on degenerate input (points outside a degenerate bounding triangle,
    // rounding in near-collinear configurations) they could otherwise circle for ever.
    size_t StepLimit() const { return 64 + 8 * edges_.size(); }

    std::deque<QuadEdge> pool_;
    const PointTriangulation* indexBase_ = nullptr;
    std::vector<EdgeRec*> edgeOf_;  // by point index; checked before use, swaps move edges
    std::vector<QuadEdge*> edges_;
    EdgeRec* start_ = nullptr;
};

// Null when the walk does not settle within its step limit.
EdgeRec* Subdivision::Locate(const PointTriangulation& x) {
    EdgeRec* e = start_;
    for (size_t steps = StepLimit(); steps > 0; --steps) {
        if (Coincide(x, *Org(e)) || Coincide(x, *Dest(e))) return e;
        if (RightOf(x, e)) {
            e = Sym(e);
        } else if (!RightOf(x, Onext(e))) {
            e = Onext(e);
        } else if (!RightOf(x, Dprev(e))) {
            e = Dprev(e);
        } else {
            return e;
        }
    }
    return nullptr;
}

bool Subdivision::OnEdge(const PointTriangulation& x, EdgeRec* e) {
    const PointTriangulation& o = *Org(e);
    const PointTriangulation& d = *Dest(e);
    const double t1 = Length(x, o);
    const double t2 = Length(x, d);
    if (t1 < kOnEdge || t2 < kOnEdge) return true;
    const double t3 = Length(o, d);
    if (t1 > t3 || t2 > t3) return false;
    // Distance from the line through o and d, normalised by its length.
    return std::fabs(Ccw(o, d, x)) / t3 < kOnEdge;
}

PointTriangulation* Subdivision::Insert(PointTriangulation* x) {
    EdgeRec* e = Locate(*x);
    if (!e) return nullptr;  // not locatable: left out rather than linked in at a wrong place
    if (Coincide(*x, *Org(e))) return Org(e);  // duplicates go in once
    if (Coincide(*x, *Dest(e))) return Dest(e);
    if (OnEdge(*x, e)) {
        e = Oprev(e);
        DeleteEdge(Onext(e));
    }

    EdgeRec* base = MakeEdge();
    SetEnds(base, Org(e), x);
    Splice(base, e);
    EdgeRec* first = base;
    start_ = base;
    do {
        base = Connect(e, Sym(base));
        e = Oprev(base);
    } while (Lnext(e) != first);

    for (size_t steps = StepLimit(); steps > 0; --steps) {
        EdgeRec* t = Oprev(e);
        if (RightOf(*Dest(t), e) && InCircle(*Org(e), *Dest(t), *Dest(e), *x)) {
            Swap(e);
            e = Oprev(e);
        } else if (Onext(e) == first) {
            return x;
        } else {
            e = Lprev(Onext(e));
        }
    }
    return x;
}

void Subdivision::IndexVertices(const PointTriangulation* base, size_t count) {
    indexBase_ = base;
    edgeOf_.assign(count, nullptr);
    for (QuadEdge* q : edges_) {
        if (!q) continue;
        for (EdgeRec* e : {&q->e[0], &q->e[2]}) {
            const PointTriangulation* o = Org(e);
            if (o >= base && o < base + count) edgeOf_[size_t(o - base)] = e;
        }
    }
}

EdgeRec* Subdivision::EdgeFrom(const PointTriangulation* a) {
    const bool indexed = indexBase_ && a >= indexBase_ && a < indexBase_ + edgeOf_.size();
    if (indexed) {
        EdgeRec* e = edgeOf_[size_t(a - indexBase_)];
        if (e && edges_[QuadOf(e)->slot] && Org(e) == a) return e;
    }
    for (QuadEdge* q : edges_) {
        if (!q) continue;
        for (EdgeRec* e : {&q->e[0], &q->e[2]}) {
            if (Org(e) != a) continue;
            if (indexed) edgeOf_[size_t(a - indexBase_)] = e;
            return e;
        }
    }
    return nullptr;
}

// Whether v lies on the segment a-b, strictly between its ends.
bool OnSegment(const PointTriangulation& v, const PointTriangulation& a, const PointTriangulation& b) {
    const double len = Length(a, b);
    if (!(len > 0) || std::fabs(Ccw(a, b, v)) / len >= kOnEdge) return false;
    const double dot = (double(v.x) - a.x) * (double(b.x) - a.x) +
                       (double(v.y) - a.y) * (double(b.y) - a.y);
    return dot > 0 && dot < len * len;
}

// Whether the segments p-q and r-s cross at one point inside both.
bool CrossProperly(const PointTriangulation& p, const PointTriangulation& q, const PointTriangulation& r, const PointTriangulation& s) {
    const double d1 = Ccw(p, q, r), d2 = Ccw(p, q, s);
    const double d3 = Ccw(r, s, p), d4 = Ccw(r, s, q);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Walks from a toward b and lists the edges that the segment crosses. Stops early, with
// onSegment set, at a vertex lying on the segment; answers true when a-b already exists.
bool Subdivision::CollectCrossings(PointTriangulation* a, PointTriangulation* b, std::deque<EdgeRec*>& crossing,
                                   PointTriangulation*& onSegment) {
    EdgeRec* start = EdgeFrom(a);
    if (!start) return false;
    EdgeRec* e = start;
    EdgeRec* wedge = nullptr;
    size_t guard = StepLimit();
    do {
        if (Dest(e) == b) return true;
        if (OnSegment(*Dest(e), *a, *b)) {
            onSegment = Dest(e);
            return false;
        }
        if (Ccw(*a, *Dest(e), *b) > 0 && Ccw(*a, *Dest(Onext(e)), *b) < 0) wedge = e;
        e = Onext(e);
    } while (e != start && --guard > 0);
    if (!wedge) return false;

    EdgeRec* c = Lnext(wedge);  // the side of the wedge's triangle opposite a
    for (guard = StepLimit(); guard > 0; --guard) {
        crossing.push_back(c);
        EdgeRec* n1 = Lnext(Sym(c));
        EdgeRec* n2 = Lnext(n1);
        PointTriangulation* v = Dest(n1);
        if (v == b) return false;
        if (OnSegment(*v, *a, *b)) {
            onSegment = v;
            return false;
        }
        c = CrossProperly(*Org(n1), *Dest(n1), *a, *b) ? n1 : n2;
    }
    return false;
}

// Sloan's edge insertion: every edge crossing a-b is swapped once its quadrilateral is convex;
// swapped edges that still cross go round again. A vertex on the segment splits it in two.
void Subdivision::EnforceEdge(PointTriangulation* a, PointTriangulation* b, int depth) {
    if (!a || !b || a == b || depth > 64) return;
    std::deque<EdgeRec*> crossing;
    PointTriangulation* onSegment = nullptr;
    if (CollectCrossings(a, b, crossing, onSegment)) return;
    if (onSegment) {
        EnforceEdge(a, onSegment, depth + 1);
        EnforceEdge(onSegment, b, depth + 1);
        return;
    }
    for (size_t guard = 4 * StepLimit(); !crossing.empty() && guard > 0; --guard) {
        EdgeRec* x = crossing.front();
        crossing.pop_front();
        if (!CrossProperly(*Org(x), *Dest(x), *a, *b)) continue;
        PointTriangulation* p = Dest(Lnext(x));
        PointTriangulation* q = Dest(Lnext(Sym(x)));
        if (!CrossProperly(*p, *q, *Org(x), *Dest(x))) {  // not convex: later
            crossing.push_back(x);
            continue;
        }
        Swap(x);
        if (CrossProperly(*Org(x), *Dest(x), *a, *b)) crossing.push_back(x);
    }
}

// The outline's extent as the read-out uses it.
struct Extent {
    float minX = 10000, maxX = -10000, minY = 10000, maxY = -10000;
    bool StrictlyInside(const PointTriangulation& p) const {
        return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
    }
    bool Outside(const PointTriangulation& p) const {
        return p.x < minX || p.y > maxY || (p.x > maxX && p.y < minY);
    }
};

// The line through a, b at x = at (the line is not upright); a level line keeps a.y.
float YAt(const PointTriangulation& a, const PointTriangulation& b, float at) {
    return std::fabs(b.y - a.y) < kLineEps ? a.y : a.y + (at - a.x) * (b.y - a.y) / (b.x - a.x);
}

// The line through a, b at y = at (the line is not level); an upright line keeps a.x.
float XAt(const PointTriangulation& a, const PointTriangulation& b, float at) {
    return std::fabs(b.x - a.x) < kLineEps ? a.x : a.x + (at - a.y) * (b.x - a.x) / (b.y - a.y);
}

// Intersection of the line through p1, p2 with the line through q1, q2.
bool IntersectLines(const PointTriangulation& p1, const PointTriangulation& p2, const PointTriangulation& q1, const PointTriangulation& q2,
                    PointTriangulation& x) {
    const float dx1 = p1.x - p2.x, dy1 = p1.y - p2.y;
    const float dx2 = q1.x - q2.x, dy2 = q1.y - q2.y;
    if (std::fabs(dy2 * dx1 - dx2 * dy1) < kLineEps) return false;
    if (std::fabs(dx1) < kLineEps && std::fabs(dx2) < kLineEps) return false;
    if (std::fabs(dy1) < kLineEps && std::fabs(dy2) < kLineEps) return false;
    // An upright or level line fixes one coordinate; the other line gives the second.
    if (std::fabs(dx1) < kLineEps) {
        x = PointTriangulation{p1.x, YAt(q1, q2, p1.x)};
        return true;
    }
    if (std::fabs(dx2) < kLineEps) {
        x = PointTriangulation{q1.x, YAt(p1, p2, q1.x)};
        return true;
    }
    if (std::fabs(dy1) < kLineEps) {
        x = PointTriangulation{XAt(q1, q2, p1.y), p1.y};
        return true;
    }
    if (std::fabs(dy2) < kLineEps) {
        x = PointTriangulation{XAt(p1, p2, q1.y), q1.y};
        return true;
    }
    const float m1 = dy1 / dx1, m2 = dy2 / dx2;
    if (m1 == m2) return false;
    x.x = (m1 * p1.x - m2 * q1.x + q1.y - p1.y) / (m1 - m2);
    x.y = (x.x - p1.x) * m1 + p1.y;
    return true;
}

// Whether x projects onto the segment p->q (absolute tolerance on the dot product).
bool ProjectsOnto(const PointTriangulation& x, const PointTriangulation& p, const PointTriangulation& q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float len = dx * dx + dy * dy;
    if (!(len > 0)) return false;
    const float dot = (x.x - p.x) * dx + (x.y - p.y) * dy;
    return -kLineEps <= dot && dot <= len + kLineEps;
}

class ReadOut {
public:
    ReadOut(const Extent& extent, const PointTriangulation* outline, int32_t outlineCount,
            const PointTriangulation* bound)
        : extent_(extent), outline_(outline), outlineCount_(outlineCount), bound_(bound) {}

    void Face(EdgeRec* start, std::vector<PointTriangulation>& corners) {
        face_.clear();
        if (VisitedFlag(start)) return;
        EdgeRec* e = start;
        do {
            VisitedFlag(e) = 1;
            face_.push_back(Dest(e));
            e = Lnext(e);
        } while (e != start && face_.size() <= 1u << 24);
        size_t boundCorners = 0;
        for (const PointTriangulation* p : face_) boundCorners += IsBound(p) ? 1 : 0;
        if (face_.size() < 3 || boundCorners == face_.size()) return;
        if (boundCorners == 0) {
            for (size_t i = 1; i + 1 < face_.size(); ++i) {
                corners.push_back(*face_[0]);
                corners.push_back(*face_[i]);
                corners.push_back(*face_[i + 1]);
            }
        } else {
            CutBack(corners);
        }
    }

private:
    bool IsBound(const PointTriangulation* p) const {
        return p == &bound_[0] || p == &bound_[1] || p == &bound_[2];
    }

    // A face reaching a corner of the bounding triangle: the segment from its first inside
    // corner to its first outside corner is cut at every outline edge it crosses.
    void CutBack(std::vector<PointTriangulation>& corners) const {
        const PointTriangulation c[3] = {*face_[0], *face_[1], *face_[2]};
        int inside = -1, outside = -1;
        for (int k = 0; k < 3 && inside < 0; ++k)
            if (extent_.StrictlyInside(c[k])) inside = k;
        for (int k = 0; k < 3 && outside < 0; ++k)
            if (extent_.Outside(c[k])) outside = k;
        if (inside < 0 || outside < 0) return;
        for (int32_t k = 0; k < outlineCount_; ++k) {
            const PointTriangulation& p1 = outline_[k];
            const PointTriangulation& p2 = outline_[(k + 1) % outlineCount_];
            PointTriangulation x{};
            if (!IntersectLines(p1, p2, c[inside], c[outside], x)) continue;
            if (!ProjectsOnto(x, c[inside], c[outside]) || !ProjectsOnto(x, p1, p2)) continue;
            PointTriangulation t[3] = {c[0], c[1], c[2]};
            t[outside] = x;
            if (outside == 2) std::swap(t[0], t[1]);
            if (Ccw(t[0], t[1], t[2]) > 0) {
                corners.insert(corners.end(), {t[0], t[1], t[2]});
            } else {
                corners.insert(corners.end(), {t[2], t[1], t[0]});
            }
        }
    }

    const Extent& extent_;
    const PointTriangulation* outline_;
    int32_t outlineCount_;
    const PointTriangulation* bound_;
    std::vector<PointTriangulation*> face_;
};

// Stores the count first, so it is set even when the array cannot be allocated.
int32_t DeliverTriangulation(const std::vector<PointTriangulation>& corners, OvUtil_Triangle** triangles,
                uint32_t* count) {
    const size_t n = corners.size() / 3;
    if (count) *count = static_cast<uint32_t>(n);
    auto* out = static_cast<OvUtil_Triangle*>(std::malloc((n ? n : 1) * sizeof(OvUtil_Triangle)));
    if (triangles) *triangles = out;
    if (!out) return 0;
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) out[i].p[k] = corners[3 * i + k];
    if (!triangles) std::free(out);
    return 1;
}

int32_t Triangulate(int32_t total, int32_t outlineCount, const PointTriangulation* points,
                    OvUtil_Triangle** triangles, uint32_t* count) {
    std::vector<PointTriangulation> corners;
    if (!points || total < outlineCount || total < 3 || outlineCount < 0)
        return DeliverTriangulation(corners, triangles, count);

    Extent ex;
    for (int32_t i = 0; i < outlineCount; ++i) {
        ex.minX = std::min(ex.minX, points[i].x);
        ex.maxX = std::max(ex.maxX, points[i].x);
        ex.minY = std::min(ex.minY, points[i].y);
        ex.maxY = std::max(ex.maxY, points[i].y);
    }
    const float w = ex.maxX - ex.minX, h = ex.maxY - ex.minY;
    // A flat or empty extent gives no bounding triangle to insert into: nothing to cover.
    if (!(w > 0) || !(h > 0)) return DeliverTriangulation(corners, triangles, count);

    PointTriangulation bound[3] = {{ex.minX - w, ex.minY - h},
                      {ex.minX + 4 * w, ex.minY - h},
                      {ex.minX - w, ex.minY + 5 * h}};
    std::vector<PointTriangulation> copies(points, points + total);
    Subdivision sub;
    sub.InitBoundingTriangle(&bound[0], &bound[1], &bound[2]);
    std::vector<PointTriangulation*> vertexOf(copies.size(), nullptr);
    for (size_t i = 0; i < copies.size(); ++i) {
        PointTriangulation& p = copies[i];
        // Extra points beyond the bounding triangle cannot be located; they are left out.
        if (Ccw(bound[0], bound[1], p) < 0 || Ccw(bound[1], bound[2], p) < 0 ||
            Ccw(bound[2], bound[0], p) < 0)
            continue;
        vertexOf[i] = sub.Insert(&p);
    }
    // The outline's edges are made edges of the triangulation. Without this, a point close
    // to the outline makes the circle over an outline edge reach a corner of the bounding
    // triangle, the edge is swapped away and part of the outline is left uncovered.
    sub.IndexVertices(copies.data(), copies.size());
    for (int32_t k = 0; k < outlineCount; ++k)
        sub.EnforceEdge(vertexOf[size_t(k)], vertexOf[size_t((k + 1) % outlineCount)]);

    ReadOut readOut(ex, points, outlineCount, bound);
    corners.reserve(6 * copies.size() + 12);
    for (QuadEdge* q : sub.Edges()) {
        if (!q) continue;
        readOut.Face(&q->e[0], corners);
        readOut.Face(&q->e[2], corners);
    }
    return DeliverTriangulation(corners, triangles, count);
}

}  // namespace

OVUTIL_CAPI int32_t Triangulieren(int32_t totalCount, int32_t outlineCount,
                                  const OvUtil_TriPoint* points, OvUtil_Triangle** triangles,
                                  uint32_t* triangleCount) {
    try {
        return Triangulate(totalCount, outlineCount, points, triangles, triangleCount);
    } catch (...) {
        if (triangles) *triangles = nullptr;
        return 0;
    }
}

OVUTIL_CAPI int32_t FreeTriangs(OvUtil_Triangle** triangles) {
    if (triangles) {
        std::free(*triangles);
        *triangles = nullptr;
    }
    return 1;
}
