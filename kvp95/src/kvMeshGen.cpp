// The mesh generator: the caller's region copied with the crossings of its polygons added,
// the background lattice laid over it, and the region cut into elements that follow the
// lattice: the region is triangulated along its contours, the lattice nodes inside it (away
// from the contours) and the lattice crossings of the contours are inserted, the triangles are
// flipped towards well-shaped ones, and pairs that fill a lattice cell become quadrilaterals.
// Every failure ends the generation through one error exit; working memory is released on
// every exit, and the caller's result stays untouched then.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvmesh.h"
#include "kvtessel.h"
#include "kvterrainmesh.h"

namespace kvmeshgen {
constexpr double kTol = 0.005;       // lengths, coordinates, angles
constexpr double kTolSq = 2.5e-5;    // squared lengths
constexpr double kOnEdge = 1e-6;     // the point classification's boundary width
constexpr double kDummy = 10000.0;

struct MeshError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fatal(const std::string& message) {
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    kvReportError(kvErrMessage, "%s", message.c_str());
    throw MeshError(message);
}

struct P2 {
    double x, y;
};

struct Poly {
    int32_t kind;
    std::vector<int32_t> v;  // numbers into Work::pts (copy) or Work::nodes (from set-up on)
};

struct Node {
    double x, y;
    int32_t state;
};

struct Tri {
    int32_t v[3];
    bool alive;
};

struct Work {
    std::vector<P2> pts;
    std::vector<Poly> polys;
    std::vector<Node> nodes;
    int32_t fixed = 0;
    std::vector<int32_t> gridNodes;
    std::vector<Tri> tris;
    std::vector<std::vector<int32_t>> elems;  // node numbers, 3 or 4
};

kvmeshlatticetyp g_lattice{};

double Cross(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Dist2(P2 a, P2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Squared distance from p to the segment a-b.
double SegDist2(P2 p, P2 a, P2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
    double t = l > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Dist2(p, {a.x + t * dx, a.y + t * dy});
}

// 1 inside, -1 outside, 0 on the boundary of a closed ring (open items: on it or outside).
int InPolygon(const std::vector<P2>& ring, bool closed, P2 p) {
    const size_t n = ring.size();
    if (n == 0) return -1;
    const size_t edges = closed ? n : n - 1;
    if (n == 1) return Dist2(p, ring[0]) <= kOnEdge * kOnEdge ? 0 : -1;
    for (size_t i = 0; i < edges; ++i)
        if (SegDist2(p, ring[i], ring[(i + 1) % n]) <= kOnEdge * kOnEdge) return 0;
    if (!closed) return -1;
    bool in = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    }
    return in ? 1 : -1;
}

std::vector<P2> Ring(const Work& w, const Poly& p, bool fromNodes) {
    std::vector<P2> r;
    r.reserve(p.v.size());
    for (int32_t v : p.v) r.push_back(fromNodes ? P2{w.nodes[v].x, w.nodes[v].y} : w.pts[v]);
    return r;
}

// 2 on a polygon, 4 outside the contour or inside a hole, 3 inside the region.
int Classify(const Work& w, P2 p, bool fromNodes) {
    for (size_t i = 0; i < w.polys.size(); ++i) {
        const Poly& poly = w.polys[i];
        const int r = InPolygon(Ring(w, poly, fromNodes), poly.kind != kvMeshOpen, p);
        if (r == 0) return 2;
        if (i == 0 && r < 0) return 4;
        if (poly.kind == kvMeshHole && r > 0) return 4;
    }
    return 3;
}

// ---- the working copy and the crossings ----------------------------------------------------
void CopyRegion(Work& w, const kvmeshfragtyp* f) {
    if (!f || f->nNode < 0 || (f->nNode && !f->pNode) || !f->pPoly)
        Fatal("Incorrect geometry.The region has no contour.");
    w.pts.push_back({kDummy, kDummy});
    for (int32_t k = 0; k < f->nNode; ++k) w.pts.push_back({f->pNode[k].x, f->pNode[k].y});
    for (const kvmeshpolytyp* p = f->pPoly; p; p = p->next) {
        if (p->nVert < 0 || (p->nVert && !p->pNumVert)) Fatal("Incorrect geometry.A polygon without vertices.");
        Poly c{p->kind, {}};
        for (int32_t i = 0; i < p->nVert; ++i) {
            const int32_t v = std::abs(p->pNumVert[i]);
            if (v < 1 || v > f->nNode) Fatal("Incorrect geometry.A vertex number outside the points.");
            c.v.push_back(v);
        }
        w.polys.push_back(std::move(c));
    }
    if (w.polys[0].kind != kvMeshContour || w.polys[0].v.size() < 3)
        Fatal("Incorrect geometry.The first polygon is not a contour.");
}

// Crossing of segments a-b and c-d strictly inside a-b (c-d's ends allowed).
bool Crossing(P2 a, P2 b, P2 c, P2 d, P2* out) {
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::fabs(den) < 1e-12) return false;
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    const double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
    const double e = 1e-9;
    if (t <= e || t >= 1 - e || u < -e || u > 1 + e) return false;
    *out = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    return true;
}

// Where edges of two different polygons cross inside the region, an isolated point keeps a
// node; the list grows as far as the crossings need.
void AddCrossings(Work& w) {
    const size_t polyCount = w.polys.size();
    std::vector<P2> added;
    for (size_t i = 0; i < polyCount; ++i) {
        const Poly& p = w.polys[i];
        const size_t pe = p.kind == kvMeshOpen ? (p.v.empty() ? 0 : p.v.size() - 1) : p.v.size();
        for (size_t e = 0; e < pe; ++e) {
            const P2 a = w.pts[p.v[e]], b = w.pts[p.v[(e + 1) % p.v.size()]];
            for (size_t j = i + 1; j < polyCount; ++j) {
                const Poly& q = w.polys[j];
                const size_t qe = q.kind == kvMeshOpen ? (q.v.empty() ? 0 : q.v.size() - 1) : q.v.size();
                for (size_t f = 0; f < qe; ++f) {
                    P2 x;
                    if (!Crossing(a, b, w.pts[q.v[f]], w.pts[q.v[(f + 1) % q.v.size()]], &x)) continue;
                    if (Classify(w, x, false) == 4) continue;
                    bool nearby = false;
                    for (const P2& o : w.pts) nearby = nearby || Dist2(o, x) < kTolSq;
                    for (const P2& o : added) nearby = nearby || Dist2(o, x) < kTolSq;
                    if (!nearby) added.push_back(x);
                }
            }
        }
    }
    for (const P2& x : added) {
        w.pts.push_back(x);
        w.polys.push_back({kvMeshOpen, {static_cast<int32_t>(w.pts.size() - 1)}});
    }
}

// ---- set-up and lattice -----------------------------------------------------------------------
int32_t InsertNode(Work& w, P2 p, int32_t searchUpTo, int32_t state) {
    for (int32_t i = 0; i < searchUpTo; ++i)
        if (Dist2({w.nodes[i].x, w.nodes[i].y}, p) < kTolSq) return i;
    w.nodes.push_back({p.x, p.y, state});
    return static_cast<int32_t>(w.nodes.size() - 1);
}

double SnapOrigin(double minV, double step) {
    const double d = std::fabs(minV), e = std::trunc(d / step);
    if (d - e * step <= kTol) return minV;
    return minV < 0 ? -(e + 1) * step : (e - 1) * step;
}

int32_t Steps(double extent, double step) {
    int32_t n = static_cast<int32_t>(extent / step);
    if (extent - n * step > kTol) ++n;
    return n;
}

void SetUp(Work& w, const kvmeshfragtyp* f, double minDist, double maxAngle) {
    w.nodes.clear();
    w.nodes.push_back({kDummy, kDummy, 1});
    for (Poly& p : w.polys)
        for (int32_t& v : p.v) v = InsertNode(w, w.pts[v], static_cast<int32_t>(w.nodes.size()), 1);
    w.fixed = static_cast<int32_t>(w.nodes.size());
    double minX = 1e5, minY = 1e5, maxX = -1e5, maxY = -1e5;
    for (int32_t v : w.polys[0].v) {
        minX = std::min(minX, w.nodes[v].x);
        maxX = std::max(maxX, w.nodes[v].x);
        minY = std::min(minY, w.nodes[v].y);
        maxY = std::max(maxY, w.nodes[v].y);
    }
    kvmeshlatticetyp& L = g_lattice;
    L = {};
    L.stepX = f->stepX < kTol ? maxX - minX : f->stepX;
    L.stepY = f->stepY < kTol ? maxY - minY : f->stepY;
    // A flat contour with no step of its own would give a lattice of step 0.
    if (L.stepX < kTol || L.stepY < kTol) Fatal("Incorrect geometry.The contour has no extent to mesh.");
    L.gridX0 = SnapOrigin(minX, L.stepX);
    L.gridY0 = SnapOrigin(minY, L.stepY);
    L.halfStep = L.snapDist = std::min(0.5 * std::min(L.stepX, L.stepY), minDist);
    if (maxAngle >= 180.0) Fatal("ERROR!!!... Maximal angle must be less 180 degree(see file .std).");
    L.maxAngleRad = maxAngle * 0.017453292519943295;
    const int32_t nx = Steps(maxX - L.gridX0, L.stepX), ny = Steps(maxY - L.gridY0, L.stepY);
    if (static_cast<int64_t>(nx + 3) * (ny + 3) > 50000000) Fatal("No memory for allocation pNode");
    L.gridCols = nx + 1;
    L.gridRows = ny + 1;
    L.gridRowLen = nx + 3;
    L.gridCount = (nx + 3) * (ny + 3);
    L.fixedNodes = w.fixed;
    w.gridNodes.assign(L.gridCount, 0);
    for (int32_t j = -1; j <= ny + 1; ++j)
        for (int32_t k = -1; k <= nx + 1; ++k) {
            const P2 p{L.gridX0 + k * L.stepX, L.gridY0 + j * L.stepY};
            const int32_t n = InsertNode(w, p, w.fixed, 0);
            if (n >= w.fixed) {
                w.nodes[n].state = Classify(w, p, true);
                if (j == -1 || k == -1 || j == ny + 1 || k == nx + 1) w.nodes[n].state = 0;
            }
            w.gridNodes[(j + 1) * L.gridRowLen + (k + 1)] = n;
        }
}

// ---- elements -------------------------------------------------------------------------------
P2 At(const Work& w, int32_t n) { return {w.nodes[n].x, w.nodes[n].y}; }

void AddTri(Work& w, int32_t a, int32_t b, int32_t c) {
    if (Cross(At(w, a), At(w, b), At(w, c)) < 0) std::swap(b, c);
    w.tris.push_back({{a, b, c}, true});
}

// The contours and holes cut into triangles by the engine's tessellator.
void Triangulate(Work& w) {
    std::vector<std::vector<kvtesselpnttyp>> rings;
    for (const Poly& p : w.polys) {
        if (p.kind == kvMeshOpen || p.v.size() < 3) continue;
        std::vector<kvtesselpnttyp> r;
        for (int32_t v : p.v)
            r.push_back({static_cast<float>(w.nodes[v].x), static_cast<float>(w.nodes[v].y), 0.0f,
                         static_cast<uint32_t>(v + 1)});
        rings.push_back(std::move(r));
    }
    const vct3 ax{1, 0, 0}, ay{0, 1, 0};
    if (!BeginPolygon(static_cast<uint32_t>(rings[0].size()), &ax, &ay, rings[0].data()))
        Fatal("No memory for allocation pTessel");
    for (size_t i = 1; i < rings.size(); ++i) AddHolePolygon(static_cast<uint32_t>(rings[i].size()), rings[i].data());
    uint32_t np = 0, nt = 0;
    kvtesseloutpnttyp* pts = nullptr;
    kvtesseltrityp* tris = nullptr;
    if (!EndPolygon(&np, &pts, &nt, &tris)) Fatal("Incorrect geometry.Set of elements is empty.");
    std::vector<int32_t> node(np, 0);
    for (uint32_t i = 0; i < np; ++i) {
        if (pts[i].tag) {
            node[i] = static_cast<int32_t>(pts[i].tag - 1);
            continue;
        }
        // A point where two contours cross: on the edge of its two ends.
        const P2 a = At(w, static_cast<int32_t>(pts[i].tagA - 1)), b = At(w, static_cast<int32_t>(pts[i].tagB - 1));
        const double t = pts[i].t;
        node[i] = InsertNode(w, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, static_cast<int32_t>(w.nodes.size()), 2);
    }
    for (uint32_t i = 0; i < nt; ++i) {
        const int32_t a = node[tris[i].p[0]], b = node[tris[i].p[1]], c = node[tris[i].p[2]];
        if (a == b || b == c || a == c) continue;
        if (std::fabs(Cross(At(w, a), At(w, b), At(w, c))) < 1e-12) continue;
        const P2 m{(At(w, a).x + At(w, b).x + At(w, c).x) / 3, (At(w, a).y + At(w, b).y + At(w, c).y) / 3};
        if (Classify(w, m, true) == 4) continue;  // e.g. a contour that lies inside its hole
        AddTri(w, a, b, c);
    }
    DeallocateTesselPntsAndTris(&pts, &tris);
}

// Inserts a node into the triangulation: the triangle it lies in becomes three, or the two
// (one on the boundary) that share the edge it lies on become two each.
void InsertPoint(Work& w, int32_t n) {
    const P2 p = At(w, n);
    const size_t count = w.tris.size();
    struct Hit {
        size_t t;
        int edge;  // -1 inside
    };
    Hit hits[2];
    int nh = 0;
    for (size_t t = 0; t < count && nh < 2; ++t) {
        Tri& tr = w.tris[t];
        if (!tr.alive) continue;
        const P2 a = At(w, tr.v[0]), b = At(w, tr.v[1]), c = At(w, tr.v[2]);
        if (p.x < std::min({a.x, b.x, c.x}) - kTol || p.x > std::max({a.x, b.x, c.x}) + kTol ||
            p.y < std::min({a.y, b.y, c.y}) - kTol || p.y > std::max({a.y, b.y, c.y}) + kTol)
            continue;
        const P2 v[3] = {a, b, c};
        int on = -1;
        bool outside = false;
        for (int e = 0; e < 3 && !outside; ++e) {
            const P2 s = v[e], q = v[(e + 1) % 3];
            if (Dist2(p, s) < kTolSq) return;  // a node is there already
            const double len = std::sqrt(Dist2(s, q));
            const double o = Cross(s, q, p) / (len > 0 ? len : 1);
            if (o < -1e-9) outside = true;
            else if (o <= 1e-9) on = e;
        }
        if (!outside) hits[nh++] = {t, on};
    }
    for (int h = 0; h < nh; ++h) {
        Tri old = w.tris[hits[h].t];
        w.tris[hits[h].t].alive = false;
        if (hits[h].edge < 0) {
            for (int e = 0; e < 3; ++e) AddTri(w, old.v[e], old.v[(e + 1) % 3], n);
        } else {
            const int e = hits[h].edge;
            AddTri(w, old.v[e], n, old.v[(e + 2) % 3]);
            AddTri(w, n, old.v[(e + 1) % 3], old.v[(e + 2) % 3]);
        }
        if (hits[h].edge < 0) break;
    }
}

using EdgeUses = std::vector<std::pair<size_t, int>>;
using EdgeMap = std::map<std::pair<int32_t, int32_t>, EdgeUses>;

// Two triangles t = (a, b, c) and u = (b, a, d) across the inner edge a-b.
struct Pair {
    size_t t, u;
    int32_t a, b, c, d;
};
Pair PairOf(const Work& w, const EdgeUses& uses) {
    const auto [t, e] = uses[0];
    const auto [u, f] = uses[1];
    return {t, u, w.tris[t].v[e], w.tris[t].v[(e + 1) % 3], w.tris[t].v[(e + 2) % 3], w.tris[u].v[(f + 2) % 3]};
}
EdgeMap Edges(const Work& w) {
    EdgeMap m;
    for (size_t t = 0; t < w.tris.size(); ++t) {
        if (!w.tris[t].alive) continue;
        for (int e = 0; e < 3; ++e) {
            const int32_t a = w.tris[t].v[e], b = w.tris[t].v[(e + 1) % 3];
            m[{std::min(a, b), std::max(a, b)}].push_back({t, e});
        }
    }
    return m;
}

// The lattice crossings of the contours get nodes, unless a node lies within the snap
// distance: the boundary follows the lattice as the inside does.
void InsertBoundaryCrossings(Work& w) {
    const kvmeshlatticetyp& L = g_lattice;
    std::vector<std::pair<int32_t, int32_t>> boundary;
    for (const auto& [edge, uses] : Edges(w))
        if (uses.size() == 1) boundary.push_back(edge);
    for (const auto& [ia, ib] : boundary) {
        const P2 a = At(w, ia), b = At(w, ib);
        std::vector<double> ts;
        auto lines = [&](double from, double to, double origin, double step) {
            if (std::fabs(to - from) < 1e-12) return;
            const double lo = std::min(from, to), hi = std::max(from, to);
            for (double k = std::ceil((lo - origin) / step); origin + k * step <= hi; k += 1)
                ts.push_back((origin + k * step - from) / (to - from));
        };
        lines(a.x, b.x, L.gridX0, L.stepX);
        lines(a.y, b.y, L.gridY0, L.stepY);
        std::sort(ts.begin(), ts.end());
        const double len = std::sqrt(Dist2(a, b));
        double last = 0;
        for (double t : ts) {
            if (len * t < L.snapDist || len * (1 - t) < L.snapDist || len * (t - last) < L.snapDist) continue;
            last = t;
            const P2 p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            InsertPoint(w, InsertNode(w, p, 0, 2));
        }
    }
}

void InsertLattice(Work& w) {
    std::vector<std::pair<P2, P2>> segs;
    for (const Poly& p : w.polys) {
        const size_t n = p.v.size();
        if (n == 1) segs.push_back({At(w, p.v[0]), At(w, p.v[0])});
        const size_t edges = p.kind == kvMeshOpen ? (n ? n - 1 : 0) : n;
        for (size_t e = 0; e < edges; ++e) segs.push_back({At(w, p.v[e]), At(w, p.v[(e + 1) % n])});
    }
    // Isolated points and the ends of open segments (crossings among them) keep their nodes.
    for (const Poly& p : w.polys)
        if (p.kind == kvMeshOpen)
            for (int32_t v : p.v)
                if (Classify(w, At(w, v), true) == 3 || p.v.size() == 1) InsertPoint(w, v);
    const double snap2 = g_lattice.snapDist * g_lattice.snapDist;
    for (int32_t n = w.fixed; n < static_cast<int32_t>(w.nodes.size()); ++n) {
        if (w.nodes[n].state != 3) continue;
        const P2 p = At(w, n);
        bool nearby = false;
        for (const auto& s : segs)
            if (SegDist2(p, s.first, s.second) < snap2) { nearby = true; break; }
        if (!nearby) InsertPoint(w, n);
    }
}

bool InCircle(P2 a, P2 b, P2 c, P2 d) {
    const double ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
    const double det = (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
                       (cx * cx + cy * cy) * (ax * by - bx * ay);
    const double scale = (ax * ax + ay * ay + bx * bx + by * by + cx * cx + cy * cy);
    return det > 1e-9 * scale * scale;
}

// Flips inner edges towards the Delaunay triangulation; contour edges stay.
void Flip(Work& w) {
    for (int sweep = 0; sweep < 100; ++sweep) {
        bool flipped = false;
        std::vector<char> touched(w.tris.size(), 0);
        for (const auto& [edge, uses] : Edges(w)) {
            if (uses.size() != 2) continue;
            const auto [t, u, a, b, c, d] = PairOf(w, uses);
            if (touched[t] || touched[u]) continue;
            if (!InCircle(At(w, a), At(w, b), At(w, c), At(w, d))) continue;
            if (Cross(At(w, a), At(w, d), At(w, c)) <= 1e-12 || Cross(At(w, b), At(w, c), At(w, d)) <= 1e-12) continue;
            w.tris[t] = {{a, d, c}, true};
            w.tris[u] = {{b, c, d}, true};
            touched[t] = touched[u] = 1;
            flipped = true;
        }
        if (!flipped) return;
    }
}

// Pairs of triangles that fill one lattice cell become its quadrilateral.
void Elements(Work& w) {
    const kvmeshlatticetyp& L = g_lattice;
    std::vector<char> used(w.tris.size(), 0);
    for (const auto& [edge, uses] : Edges(w)) {
        if (uses.size() != 2) continue;
        const auto [t, u, a, b, c, d] = PairOf(w, uses);
        if (used[t] || used[u]) continue;
        const P2 q[4] = {At(w, a), At(w, d), At(w, b), At(w, c)};
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const P2& p : q) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        if (std::fabs(x1 - x0 - L.stepX) > 1e-6 * L.stepX || std::fabs(y1 - y0 - L.stepY) > 1e-6 * L.stepY) continue;
        bool corners = true;
        for (const P2& p : q)
            corners = corners && (std::fabs(p.x - x0) < 1e-9 || std::fabs(p.x - x1) < 1e-9) &&
                      (std::fabs(p.y - y0) < 1e-9 || std::fabs(p.y - y1) < 1e-9);
        if (!corners) continue;
        used[t] = used[u] = 1;
        w.elems.push_back({a, d, b, c});
    }
    for (size_t t = 0; t < w.tris.size(); ++t)
        if (w.tris[t].alive && !used[t]) w.elems.push_back({w.tris[t].v[0], w.tris[t].v[1], w.tris[t].v[2]});
    if (w.elems.empty()) Fatal("Incorrect geometry.Set of elements is empty.");
}

// The result: the nodes that elements use, numbered from 0 in working order.
void Collect(const Work& w, kvmeshgridtyp* grid) {
    std::vector<int32_t> number(w.nodes.size(), -1);
    for (const auto& e : w.elems)
        for (int32_t n : e) number[n] = 0;
    int32_t count = 0;
    for (int32_t& n : number)
        if (n == 0) n = count++;
    auto* nodes = static_cast<kvmeshnodetyp*>(kvMeshCalloc(count, sizeof(kvmeshnodetyp)));
    auto* elems = static_cast<kvmeshgridelemtyp*>(kvMeshCalloc(static_cast<int32_t>(w.elems.size()),
                                                               sizeof(kvmeshgridelemtyp)));
    if (!nodes || !elems) {
        kvMeshFree(nodes);
        kvMeshFree(elems);
        Fatal(!nodes ? "No memory for allocation pNode" : "No memory for allocation pElem");
    }
    for (size_t i = 0; i < w.nodes.size(); ++i)
        if (number[i] >= 0) nodes[number[i]] = {w.nodes[i].x, w.nodes[i].y, 0.0, w.nodes[i].state, nullptr};
    for (size_t i = 0; i < w.elems.size(); ++i) {
        const auto& e = w.elems[i];
        elems[i].nVert = static_cast<int32_t>(e.size());
        for (int k = 0; k < 4; ++k) elems[i].n[k] = number[e[k < static_cast<int>(e.size()) ? k : e.size() - 1]];
    }
    grid->nNode = count;
    grid->pNode = nodes;
    grid->nElem = static_cast<int32_t>(w.elems.size());
    grid->pElem = elems;
}

// The terrain builder's job through the generator.
int32_t TerrainGenerator(const kvterrainmesh::Job& job, kvterrainmesh::Mesh* mesh) {
    std::vector<kvmeshpointtyp> pts;
    for (size_t i = 0; i + 2 < job.points.size(); i += 3) pts.push_back({job.points[i], job.points[i + 1], 0.0});
    std::vector<kvmeshpolytyp> polys(job.contours.size());
    for (size_t i = 0; i < job.contours.size(); ++i) {
        const auto& c = job.contours[i];
        polys[i] = {c.code, static_cast<int32_t>(c.points.size()), const_cast<int32_t*>(c.points.data()), nullptr,
                    static_cast<int32_t>(i), 0, i + 1 < polys.size() ? &polys[i + 1] : nullptr};
    }
    if (polys.empty()) return -1;
    kvmeshfragtyp f{};
    f.nNode = static_cast<int32_t>(pts.size());
    f.pNode = pts.data();
    f.nPoly = static_cast<int32_t>(polys.size());
    f.pPoly = polys.data();
    f.stepX = job.sizeX;
    f.stepY = job.sizeY;
    kvmeshgridtyp grid{};
    const int32_t r = kvMeshGenerate(&f, job.params[0], job.params[1], job.switches[0], 0, &grid);
    if (r != 0) return r;
    mesh->nodes.clear();
    mesh->elements.clear();
    for (int32_t i = 0; i < grid.nNode; ++i)
        mesh->nodes.insert(mesh->nodes.end(), {grid.pNode[i].x, grid.pNode[i].y, grid.pNode[i].z});
    for (int32_t i = 0; i < grid.nElem; ++i) {
        const kvmeshgridelemtyp& e = grid.pElem[i];
        kvterrainmesh::Element el{{e.n[0] + 1, e.n[1] + 1, e.n[2] + 1, e.nVert == 4 ? e.n[3] + 1 : 0}};
        mesh->elements.push_back(el);
    }
    kvMeshFreeGrid(grid.nNode, grid.pNode, grid.nElem, grid.pElem);
    return 0;
}
}  // namespace kvmeshgen

namespace kvterrainmesh {
Generator EngineGenerator() { return &kvmeshgen::TerrainGenerator; }
}  // namespace kvterrainmesh

void* kvMeshCalloc(int32_t count, int32_t size) {
    if (count <= 0 || size <= 0) return nullptr;
    return std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
}

void kvMeshFree(void* block) { std::free(block); }

const kvmeshlatticetyp* kvMeshLastLattice() { return &kvmeshgen::g_lattice; }

OVVISU_API int32_t kvMeshGenerate(const kvmeshfragtyp* frag, double minDist, double maxAngle,
                                  int32_t /*moveMode*/, int32_t /*edgeMode*/, kvmeshgridtyp* grid) {
    if (!grid) return -1;
    try {
        kvmeshgen::Work w;
        kvmeshgen::CopyRegion(w, frag);
        kvmeshgen::AddCrossings(w);
        kvmeshgen::SetUp(w, frag, minDist, maxAngle);
        kvmeshgen::Triangulate(w);
        kvmeshgen::InsertBoundaryCrossings(w);
        kvmeshgen::InsertLattice(w);
        kvmeshgen::Flip(w);
        kvmeshgen::Elements(w);
        kvmeshgridtyp out{};
        kvmeshgen::Collect(w, &out);
        *grid = out;
        return 0;
    } catch (const kvmeshgen::MeshError&) {
        return -1;
    } catch (const std::bad_alloc&) {
        std::printf("No memory for allocation pNewElem\n");
        kvReportError(kvErrNoMemory, "No memory for allocation pNewElem");
        return -1;
    }
}

OVVISU_API int kvMeshFreeGrid(int32_t nNode, kvmeshnodetyp* pNode, int32_t nElem, kvmeshgridelemtyp* pElem) {
    for (int32_t i = 0; pNode && i < nNode; ++i)
        for (kvmeshlinktyp* l = pNode[i].links; l;) {
            kvmeshlinktyp* next = l->next;
            kvMeshFree(l);
            l = next;
        }
    for (int32_t i = 0; pElem && i < nElem; ++i) kvMeshFree(pElem[i].list);
    kvMeshFree(pNode);
    kvMeshFree(pElem);
    return 1;
}
