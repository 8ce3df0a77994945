// The tessellator: a plane outline with holes, carried into its plane, triangulated by an
// advancing front that respects the contours, then cleared of the triangles outside the
// outline or inside a hole. One polygon is open at a time in the whole process.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvcore.h"
#include "kvtessel.h"

namespace kvtessel {

constexpr size_t kGrow = 1000;
constexpr int32_t kMaxFrontSteps = 5000;
constexpr double kPi = 3.14159265358979323846;

struct D3 {
    double x, y, z;
};
D3 Sub(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 Cross(D3 a, D3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
bool Normalise(D3* a, double minLen) {
    const double l = std::sqrt(Dot(*a, *a));
    if (!(l >= minLen) || l == 0) return false;
    *a = {a->x / l, a->y / l, a->z / l};
    return true;
}
D3 FromPnt(const kvtesselpnttyp& p) { return {p.x, p.y, p.z}; }
D3 FromVct(const vct3& v) { return {v.x, v.y, v.z}; }

struct Vtx {
    double u, v;
};

// Where a vertex came from: an input point, or a crossing of two contour edges.
struct LinkTessel {
    bool crossing;
    uint32_t tag;        // input point
    int32_t a, b;        // crossing: vertex numbers of the crossed edge's ends
    float t;
    uint32_t contour;
};

struct Line {
    double a, b, c;      // a*u + b*v + c = 0 with (a, b) of unit length
};

struct ContourTessel {
    std::vector<int32_t> vtx;
    std::vector<Vtx> pts;
    std::vector<double> box;     // per edge: min u, min v, max u, max v
    std::vector<Line> lines;
    double bmin[2], bmax[2];
};

struct Tri {
    int32_t p[3];
    bool keep;
};

struct Edge {
    int32_t from, to;
};

struct StateTessel {
    bool open = false;
    D3 origin{}, e1{}, e2{}, e3{};
    std::vector<Vtx> vtx;
    std::vector<LinkTessel> links;
    std::vector<ContourTessel> contours;
    std::vector<Tri> tris;
    std::vector<Edge> front;
    std::vector<int32_t> vstate;
};

StateTessel& S() {
    static StateTessel s;
    return s;
}

void Close() {
    StateTessel& s = S();
    s.open = false;
    s.vtx.clear();
    s.links.clear();
    s.contours.clear();
    s.tris.clear();
    s.front.clear();
    s.vstate.clear();
}

template <class T> void Reserve(std::vector<T>& v) {
    if (v.size() == v.capacity()) v.reserve(v.capacity() + kGrow);
}

// The vertex at (u, v), made when no vertex lies within the tolerance.
int32_t FindOrAdd(double u, double v, const LinkTessel& link, bool* made) {
    StateTessel& s = S();
    for (size_t i = 0; i < s.vtx.size(); ++i) {
        const double du = s.vtx[i].u - u, dv = s.vtx[i].v - v;
        if (std::fabs(du) < 0.001 && std::fabs(dv) < 0.001 && du * du + dv * dv < 1e-6)
            return static_cast<int32_t>(i);
    }
    Reserve(s.vtx);
    Reserve(s.links);
    s.vtx.push_back({u, v});
    s.links.push_back(link);
    if (made) *made = true;
    return static_cast<int32_t>(s.vtx.size() - 1);
}

void FinishContour(ContourTessel& c) {
    const size_t n = c.pts.size();
    c.bmin[0] = c.bmin[1] = 1e300;
    c.bmax[0] = c.bmax[1] = -1e300;
    c.box.resize(4 * n);
    c.lines.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vtx a = c.pts[i], b = c.pts[(i + 1) % n];
        c.box[4 * i] = std::min(a.u, b.u);
        c.box[4 * i + 1] = std::min(a.v, b.v);
        c.box[4 * i + 2] = std::max(a.u, b.u);
        c.box[4 * i + 3] = std::max(a.v, b.v);
        const double du = b.u - a.u, dv = b.v - a.v;
        double len = std::sqrt(du * du + dv * dv);
        if (len == 0) len = 1e-6;
        c.lines[i] = {dv / len, -du / len, 0};
        c.lines[i].c = -(c.lines[i].a * a.u + c.lines[i].b * a.v);
        c.bmin[0] = std::min(c.bmin[0], a.u);
        c.bmin[1] = std::min(c.bmin[1], a.v);
        c.bmax[0] = std::max(c.bmax[0], a.u);
        c.bmax[1] = std::max(c.bmax[1], a.v);
    }
}

bool AddContour(uint32_t count, const kvtesselpnttyp* pts) {
    StateTessel& s = S();
    if (count && !pts) return false;
    s.contours.emplace_back();
    ContourTessel& c = s.contours.back();
    const uint32_t number = static_cast<uint32_t>(s.contours.size() - 1);
    c.vtx.reserve(count);
    c.pts.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const D3 d = Sub(FromPnt(pts[i]), s.origin);
        const double u = Dot(d, s.e1), v = Dot(d, s.e2);
        LinkTessel link{false, pts[i].tag, -1, -1, 0, number};
        c.vtx.push_back(FindOrAdd(u, v, link, nullptr));
        c.pts.push_back({u, v});
    }
    FinishContour(c);
    return true;
}

bool PlaneFromPoints(uint32_t count, const kvtesselpnttyp* pts, D3* e1, D3* e3) {
    for (uint32_t i = 0; i < count; ++i) {
        const D3 p = FromPnt(pts[i]);
        const D3 next = Sub(FromPnt(pts[(i + 1) % count]), p);
        const D3 prev = Sub(FromPnt(pts[(i + count - 1) % count]), p);
        D3 n = Cross(next, prev);
        if (!Normalise(&n, 1e-15)) continue;
        *e3 = n;
        *e1 = next;
        return Normalise(e1, 0);
    }
    return false;
}

// ---- crossings of contours -----------------------------------------------------------------

bool BoxesOverlap(const double* a, const double* b) {
    return !(a[0] > b[2] || a[1] > b[3] || b[0] > a[2] || b[1] > a[3]);
}

// Parameter of x between a and b along the coordinate in which the edge changes more.
double ParamAlong(Vtx a, Vtx b, double u, double v) {
    if (std::fabs(b.u - a.u) >= std::fabs(b.v - a.v)) return (u - a.u) / (b.u - a.u);
    return (v - a.v) / (b.v - a.v);
}

void AddCrossing(const ContourTessel& c1, size_t i, const ContourTessel& c2, size_t j, uint32_t larger) {
    const Line& l1 = c1.lines[i];
    const Line& l2 = c2.lines[j];
    const double det = l1.a * l2.b - l2.a * l1.b;
    if (std::fabs(det) < 0.001) return;
    const double u = (l1.b * l2.c - l2.b * l1.c) / det;
    const double v = (l2.a * l1.c - l1.a * l2.c) / det;
    const Vtx ends[4] = {c1.pts[i], c1.pts[(i + 1) % c1.pts.size()], c2.pts[j],
                         c2.pts[(j + 1) % c2.pts.size()]};
    for (const Vtx& e : ends) {
        const double du = e.u - u, dv = e.v - v;
        if (du * du + dv * dv <= 1e-6) return;
    }
    const double t1 = ParamAlong(ends[0], ends[1], u, v);
    const double t2 = ParamAlong(ends[2], ends[3], u, v);
    if (!(t1 > 0 && t1 < 1 && t2 > 0 && t2 < 1)) return;
    LinkTessel link{true, 0, c1.vtx[i], c1.vtx[(i + 1) % c1.vtx.size()], static_cast<float>(t1), larger};
    FindOrAdd(u, v, link, nullptr);
}

void AddCrossings() {
    StateTessel& s = S();
    const size_t nc = s.contours.size();
    for (size_t a = 0; a < nc; ++a)
        for (size_t b = a + 1; b < nc; ++b) {
            const ContourTessel& c1 = s.contours[a];
            const ContourTessel& c2 = s.contours[b];
            const double b1[4] = {c1.bmin[0], c1.bmin[1], c1.bmax[0], c1.bmax[1]};
            const double b2[4] = {c2.bmin[0], c2.bmin[1], c2.bmax[0], c2.bmax[1]};
            if (c1.pts.empty() || c2.pts.empty() || !BoxesOverlap(b1, b2)) continue;
            for (size_t i = 0; i < c1.pts.size(); ++i)
                for (size_t j = 0; j < c2.pts.size(); ++j)
                    if (BoxesOverlap(&c1.box[4 * i], &c2.box[4 * j]))
                        AddCrossing(c1, i, c2, j, static_cast<uint32_t>(b));
        }
}

// ---- advancing front ---------------------------------------------------------------------------

double Side(Vtx a, Vtx b, Vtx p) { return (b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u); }

bool SegmentsCross(Vtx k, Vtx e, Vtx p, Vtx q) {
    return Side(p, q, k) * Side(p, q, e) < -1e-6 && Side(e, k, p) * Side(e, k, q) < -1e-6;
}

bool EdgeCrossesOutline(int32_t ki, int32_t ei, const double* triBox) {
    StateTessel& s = S();
    const Vtx k = s.vtx[ki], e = s.vtx[ei];
    for (const ContourTessel& c : s.contours) {
        const double cb[4] = {c.bmin[0], c.bmin[1], c.bmax[0], c.bmax[1]};
        if (c.pts.empty() || !BoxesOverlap(cb, triBox)) continue;
        const size_t n = c.pts.size();
        for (size_t i = 0; i < n; ++i) {
            if (!BoxesOverlap(&c.box[4 * i], triBox)) continue;
            const Line& l = c.lines[i];
            const double lk = l.a * k.u + l.b * k.v + l.c, le = l.a * e.u + l.b * e.v + l.c;
            if (std::fabs(lk) < 0.001 || std::fabs(le) < 0.001 || lk * le >= -1e-6) continue;
            if (Side(e, k, c.pts[i]) * Side(e, k, c.pts[(i + 1) % n]) < -1e-6) return true;
        }
    }
    return false;
}

bool TriangleCrosses(int32_t e, int32_t g, int32_t k) {
    StateTessel& s = S();
    for (const Edge& f : s.front) {
        if (f.from == e || f.from == g || f.from == k || f.to == e || f.to == g || f.to == k)
            continue;
        const Vtx p = s.vtx[f.from], q = s.vtx[f.to];
        if (SegmentsCross(s.vtx[k], s.vtx[e], p, q) || SegmentsCross(s.vtx[k], s.vtx[g], p, q))
            return true;
    }
    const Vtx a = s.vtx[e], b = s.vtx[g], c = s.vtx[k];
    const double box[4] = {std::min({a.u, b.u, c.u}), std::min({a.v, b.v, c.v}),
                           std::max({a.u, b.u, c.u}), std::max({a.v, b.v, c.v})};
    return EdgeCrossesOutline(k, e, box) || EdgeCrossesOutline(k, g, box);
}

// The vertex left of g -> e whose circumcircle with g and e reaches least beyond the edge.
int32_t BestVertex(int32_t e, int32_t g, bool onlyFree) {
    StateTessel& s = S();
    const Vtx ve = s.vtx[e], vg = s.vtx[g];
    const double ex = ve.u - vg.u, ey = ve.v - vg.v, len2 = ex * ex + ey * ey;
    const double len4q = len2 * len2 / 4;
    int32_t best = -1;
    double bestVal = 0;
    for (size_t i = 0; i < s.vtx.size(); ++i) {
        const int32_t k = static_cast<int32_t>(i);
        if (k == e || k == g || s.vstate[i] == 0) continue;
        const double kx = s.vtx[i].u - vg.u, ky = s.vtx[i].v - vg.v;
        const double cross = ex * ky - ey * kx;
        if (!(cross > 1e-12)) continue;
        if (best >= 0 && (cross - bestVal) * cross > len4q) continue;
        const double dot = kx * ex + ky * ey;
        const double val = (dot - len2) * dot / cross + cross;
        if (best >= 0 && !(val < bestVal)) continue;
        if (onlyFree && TriangleCrosses(e, g, k)) continue;
        best = k;
        bestVal = val;
    }
    return best;
}

void PushFront(int32_t a, int32_t b) {
    StateTessel& s = S();
    Reserve(s.front);
    s.front.push_back({a, b});
    ++s.vstate[a];
    ++s.vstate[b];
}

bool RemoveFront(int32_t a, int32_t b) {
    StateTessel& s = S();
    for (size_t i = s.front.size(); i-- > 0;)
        if (s.front[i].from == a && s.front[i].to == b) {
            s.front.erase(s.front.begin() + static_cast<std::ptrdiff_t>(i));
            --s.vstate[a];
            --s.vstate[b];
            return true;
        }
    return false;
}

// An edge of the new triangle: closes the front where its opposite waits, else extends it.
void JoinFront(int32_t a, int32_t b) {
    if (!RemoveFront(b, a)) PushFront(a, b);
}

bool Triangulate() {
    StateTessel& s = S();
    const size_t nv = s.vtx.size();
    if (nv < 2) return false;
    s.vstate.assign(nv, -1);
    int32_t nearest = 1;
    double bestD = 1e300;
    for (size_t i = 1; i < nv; ++i) {
        const double du = s.vtx[i].u - s.vtx[0].u, dv = s.vtx[i].v - s.vtx[0].v;
        if (du * du + dv * dv < bestD) {
            bestD = du * du + dv * dv;
            nearest = static_cast<int32_t>(i);
        }
    }
    s.vstate[0] = s.vstate[nearest] = 0;
    PushFront(0, nearest);
    PushFront(nearest, 0);
    int32_t steps = 0;
    while (!s.front.empty()) {
        if (++steps > kMaxFrontSteps) return false;
        const Edge f = s.front.back();
        s.front.pop_back();
        --s.vstate[f.from];
        --s.vstate[f.to];
        const int32_t e = f.from, g = f.to;
        int32_t k = BestVertex(e, g, false);
        if (k >= 0 && TriangleCrosses(e, g, k)) k = BestVertex(e, g, true);
        if (k < 0) continue;
        Reserve(s.tris);
        s.tris.push_back({{g, e, k}, true});
        if (s.vstate[k] == -1) {
            s.vstate[k] = 0;
            PushFront(e, k);
            PushFront(k, g);
        } else {
            JoinFront(e, k);
            JoinFront(k, g);
        }
    }
    return !s.tris.empty();
}

// ---- keeping the triangles inside -------------------------------------------------------------

double SignedAngle(Vtx p, Vtx A, Vtx B) {
    const double ax = A.u - p.u, ay = A.v - p.v, bx = B.u - p.u, by = B.v - p.v;
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by;
    if (aa * bb < 1e-10) return 0;
    const double dot = ax * bx + ay * by;
    double th = 0.5 * std::acos(2 * std::min(1.0, dot * dot / (aa * bb)) - 1);
    if (dot < 0) th = kPi - th;
    return (ax * by - ay * bx < 0) ? -th : th;
}

enum class Where { Outside, Border, Inside };

Where Locate(const ContourTessel& c, Vtx p) {
    double sum = 0;
    const size_t n = c.pts.size();
    for (size_t i = 0; i < n; ++i) {
        const double a = SignedAngle(p, c.pts[i], c.pts[(i + 1) % n]);
        if (std::fabs(std::fabs(a) - kPi) < 0.001) return Where::Border;
        sum += a;
    }
    return std::fabs(std::fabs(sum) - 2 * kPi) < 0.001 ? Where::Inside : Where::Outside;
}

void DropOutside() {
    StateTessel& s = S();
    for (Tri& t : s.tris) {
        const Vtx a = s.vtx[t.p[0]], b = s.vtx[t.p[1]], c = s.vtx[t.p[2]];
        const Vtx m{(a.u + b.u + c.u) / 3, (a.v + b.v + c.v) / 3};
        if (Locate(s.contours[0], m) != Where::Inside) {
            t.keep = false;
            continue;
        }
        for (size_t h = 1; h < s.contours.size() && t.keep; ++h) {
            const ContourTessel& hole = s.contours[h];
            if (hole.pts.empty() || m.u < hole.bmin[0] || m.u > hole.bmax[0] ||
                m.v < hole.bmin[1] || m.v > hole.bmax[1])
                continue;
            if (Locate(hole, m) != Where::Outside) t.keep = false;
        }
    }
}

// An outline of eight points shaped as a four-pointed star with sharp tips: the triangle
// spanned by its inner points lies outside it.
void DropStarCentre() {
    StateTessel& s = S();
    const ContourTessel& c = s.contours[0];
    if (c.pts.size() != 8) return;
    int sharp = 0;
    std::vector<int32_t> inner;
    for (size_t i = 0; i < 8; ++i) {
        const Vtx p = c.pts[i], nx = c.pts[(i + 1) % 8], pv = c.pts[(i + 7) % 8];
        const double ax = nx.u - p.u, ay = nx.v - p.v, bx = pv.u - p.u, by = pv.v - p.v;
        const double ang = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
        if (ang > 0 && ang < 0.17453292519943295) ++sharp;
        if (ang < 0) inner.push_back(c.vtx[i]);
    }
    if (sharp != 4 || inner.size() != 4) return;
    auto isInner = [&](int32_t v) { return std::find(inner.begin(), inner.end(), v) != inner.end(); };
    for (Tri& t : s.tris)
        if (isInner(t.p[0]) && isInner(t.p[1]) && isInner(t.p[2])) t.keep = false;
}

bool OuterCounterClockwise() {
    const ContourTessel& c = S().contours[0];
    double sum = 0;
    const size_t n = c.pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vtx a = c.pts[i], b = c.pts[(i + 1) % n];
        sum += a.u * b.v - b.u * a.v;
    }
    return sum > 0;
}

struct Output {
    std::vector<int32_t> number;     // vertex -> output point, -1 unused
    std::vector<int32_t> order;      // output point -> vertex
    std::vector<kvtesseltrityp> tris;
};

bool HasOpposite(const std::vector<kvtesseltrityp>& tris, int32_t a, int32_t b) {
    for (const kvtesseltrityp& t : tris)
        for (int j = 0; j < 3; ++j)
            if (t.p[j] == b && t.p[(j + 1) % 3] == a) return true;
    return false;
}

bool Collect(Output* out) {
    StateTessel& s = S();
    out->number.assign(s.vtx.size(), -1);
    for (const Tri& t : s.tris)
        if (t.keep)
            for (int32_t v : t.p) out->number[v] = 0;
    for (size_t i = 0; i < s.vtx.size(); ++i)
        if (out->number[i] == 0) {
            out->number[i] = static_cast<int32_t>(out->order.size());
            out->order.push_back(static_cast<int32_t>(i));
        }
    const bool ccw = OuterCounterClockwise();
    for (const Tri& t : s.tris) {
        if (!t.keep) continue;
        kvtesseltrityp o{};
        for (int j = 0; j < 3; ++j) o.p[j] = out->number[t.p[j]];
        if (!ccw) std::swap(o.p[0], o.p[2]);
        out->tris.push_back(o);
    }
    for (kvtesseltrityp& t : out->tris)
        for (int j = 0; j < 3; ++j) t.border[j] = HasOpposite(out->tris, t.p[j], t.p[(j + 1) % 3]) ? 0 : 1;
    return true;
}

uint32_t TagOf(int32_t vertex) { return S().links[vertex].tag; }

template <class Pnt> void FillPoint(const LinkTessel& l, Pnt* p) {
    if (l.crossing) {
        p->tag = 0;
        p->tagA = TagOf(l.a);
        p->tagB = TagOf(l.b);
        p->t = l.t;
    } else {
        p->tag = l.tag;
        p->tagA = p->tagB = 0;
        p->t = 0;
    }
}

void SetContour(const LinkTessel& l, kvtesseloutpnttyp*) { (void)l; }
void SetContour(const LinkTessel& l, kvtesseloutpnt2typ* p) { p->contour = l.contour; }

template <class Pnt> int End(uint32_t* pntCnt, Pnt** pnts, uint32_t* triCnt, kvtesseltrityp** tris) {
    if (pntCnt) *pntCnt = 0;
    if (pnts) *pnts = nullptr;
    if (triCnt) *triCnt = 0;
    if (tris) *tris = nullptr;
    StateTessel& s = S();
    if (!s.open) return 0;
    if (!pntCnt || !pnts || !triCnt || !tris) {
        Close();
        return 0;
    }
    if (s.vtx.empty()) {
        Close();
        return 1;
    }
    AddCrossings();
    Output out;
    const bool ok = Triangulate();
    if (ok) {
        DropOutside();
        DropStarCentre();
        Collect(&out);
    }
    if (!ok) {
        Close();
        return 0;
    }
    Pnt* p = static_cast<Pnt*>(kvAllocZeroed(__FILE__, __LINE__, sizeof(Pnt) * (out.order.size() + 1),
                                             "tessellation points", 1, "", 0));
    auto* t = static_cast<kvtesseltrityp*>(kvAllocZeroed(
        __FILE__, __LINE__, sizeof(kvtesseltrityp) * (out.tris.size() + 1), "triangles", 1, "", 0));
    if (!p || !t) {
        std::free(p);
        std::free(t);
        Close();
        return 0;
    }
    for (size_t i = 0; i < out.order.size(); ++i) {
        const LinkTessel& l = s.links[out.order[i]];
        FillPoint(l, &p[i]);
        SetContour(l, &p[i]);
    }
    if (!out.tris.empty()) std::memcpy(t, out.tris.data(), sizeof(kvtesseltrityp) * out.tris.size());
    *pntCnt = static_cast<uint32_t>(out.order.size());
    *pnts = p;
    *triCnt = static_cast<uint32_t>(out.tris.size());
    *tris = t;
    Close();
    return 1;
}

template <class Pnt> void FreeResult(Pnt** pnts, kvtesseltrityp** tris) {
    if (pnts) {
        std::free(*pnts);
        *pnts = nullptr;
    }
    if (tris) {
        std::free(*tris);
        *tris = nullptr;
    }
}

}  // namespace kvtessel

KV_API int AllocateTesselPol(uint32_t count, kvtesselpnttyp** out) {
    if (!out) return 0;
    *out = static_cast<kvtesselpnttyp*>(kvAllocZeroed(
        __FILE__, __LINE__, sizeof(kvtesselpnttyp) * (count ? count : 1), "tessellator points", 1, "", 0));
    return *out ? 1 : 0;
}

KV_API int DeallocateTesselPol(kvtesselpnttyp** pts) {
    if (pts) {
        std::free(*pts);
        *pts = nullptr;
    }
    return 1;
}

KV_API int BeginPolygon(uint32_t count, const vct3* axis1, const vct3* axis2,
                        const kvtesselpnttyp* pts) {
    using namespace kvtessel;
    Close();
    StateTessel& s = S();
    if (count && !pts) return 0;
    D3 e1, e3;
    if (axis1 && axis2) {
        e1 = FromVct(*axis1);
        e3 = Cross(FromVct(*axis1), FromVct(*axis2));
        if (!Normalise(&e1, 0) || !Normalise(&e3, 0)) return 0;
    } else if (!PlaneFromPoints(count, pts, &e1, &e3)) {
        return 0;
    }
    D3 e2 = Cross(e3, e1);
    if (!Normalise(&e2, 0)) return 0;
    s.e1 = e1;
    s.e2 = e2;
    s.e3 = e3;
    s.origin = count ? FromPnt(pts[0]) : D3{0, 0, 0};
    s.open = true;
    s.vtx.reserve(kGrow);
    s.links.reserve(kGrow);
    s.tris.reserve(kGrow);
    if (!AddContour(count, pts)) {
        Close();
        return 0;
    }
    return 1;
}

KV_API int AddHolePolygon(uint32_t count, const kvtesselpnttyp* pts) {
    using namespace kvtessel;
    if (!S().open) return 0;
    if (!AddContour(count, pts)) {
        Close();
        return 0;
    }
    return 1;
}

KV_API int EndPolygon(uint32_t* pntCnt, kvtesseloutpnttyp** pnts, uint32_t* triCnt,
                      kvtesseltrityp** tris) {
    return kvtessel::End(pntCnt, pnts, triCnt, tris);
}

KV_API int EndPolygon2(uint32_t* pntCnt, kvtesseloutpnt2typ** pnts, uint32_t* triCnt,
                       kvtesseltrityp** tris) {
    return kvtessel::End(pntCnt, pnts, triCnt, tris);
}

KV_API int DeallocateTesselPntsAndTris(kvtesseloutpnttyp** pnts, kvtesseltrityp** tris) {
    kvtessel::FreeResult(pnts, tris);
    return 1;
}

KV_API int DeallocateTesselPntsAndTris2(kvtesseloutpnt2typ** pnts, kvtesseltrityp** tris) {
    kvtessel::FreeResult(pnts, tris);
    return 1;
}
