// Terrain heights by natural-neighbour interpolation (Sibson coordinates computed with
// Watson's circumcircle method) over an incremental Delaunay triangulation of the points.
//
// The triangulation depends only on the built data, so it is made once per build and kept
// with the terrain; every height query then only collects the natural neighbours. Terrains
// keep all their state in their own record and so answer independently of each other.
#include "kvterrain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "kverror.h"

namespace {

struct PtTerrain { double x, y, z; };

struct Tri {
    int v[3];
    double cx, cy, r2;  // circumcentre and squared circumradius
};

// Edges of a triangle as vertex pairs, in this order.
constexpr int kEdge[3][2] = {{1, 2}, {2, 0}, {0, 1}};

// Circumcentre of (a, b, c); false when the three are collinear.
bool Circumcentre(double ax, double ay, double bx, double by, double cx, double cy, double& ox,
                  double& oy) {
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (d == 0) return false;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    ox = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    oy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    return std::isfinite(ox) && std::isfinite(oy);
}

double SignedArea(double ax, double ay, double bx, double by, double cx, double cy) {
    return 0.5 * ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
}

bool Inside(const Tri& t, double x, double y) {
    const double dx = x - t.cx, dy = y - t.cy;
    return t.r2 - (dx * dx + dy * dy) > 0;
}

}  // namespace

struct kvterraintyp {
    bool defined = false;
    int32_t n = 0;
    std::vector<PtTerrain> pts;      // n data points, three enclosing vertices, the query slot
    double a = 0, b = 0, c = 0;  // trend plane z = a + b x + c y
    std::vector<Tri> tris;
    // Reused by every query: weight per point and the points that got one.
    std::vector<double> weights;
    std::vector<uint8_t> marked;
    std::vector<int> touched;
};

namespace {

void Clear(kvterraintyp* t) {
    t->defined = false;
    t->n = 0;
    std::vector<PtTerrain>().swap(t->pts);
    std::vector<Tri>().swap(t->tris);
    std::vector<double>().swap(t->weights);
    std::vector<uint8_t>().swap(t->marked);
    std::vector<int>().swap(t->touched);
    t->a = t->b = t->c = 0;
}

// Least-squares plane through the data points by Cramer's rule on the normal equations.
void TrendPlane(kvterraintyp* t) {
    double n = t->n, sx = 0, sy = 0, sz = 0, sxx = 0, syy = 0, sxy = 0, sxz = 0, syz = 0;
    for (int32_t i = 0; i < t->n; ++i) {
        const PtTerrain& p = t->pts[static_cast<size_t>(i)];
        sx += p.x; sy += p.y; sz += p.z;
        sxx += p.x * p.x; syy += p.y * p.y; sxy += p.x * p.y;
        sxz += p.x * p.z; syz += p.y * p.z;
    }
    auto det3 = [](double a1, double b1, double c1, double a2, double b2, double c2, double a3,
                   double b3, double c3) {
        return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
    };
    const double d = det3(n, sx, sy, sx, sxx, sxy, sy, sxy, syy);
    if (d == 0) {  // the points lie on one line: a level plane at their mean height
        t->a = sz / n;
        t->b = t->c = 0;
        return;
    }
    t->a = det3(sz, sx, sy, sxz, sxx, sxy, syz, sxy, syy) / d;
    t->b = det3(n, sz, sy, sx, sxz, sxy, sy, syz, syy) / d;
    t->c = det3(n, sx, sz, sx, sxx, sxz, sy, sxy, syz) / d;
}

bool MakeTri(const std::vector<PtTerrain>& pts, int a, int b, int c, Tri& out) {
    out.v[0] = a; out.v[1] = b; out.v[2] = c;
    const PtTerrain &pa = pts[static_cast<size_t>(a)], &pb = pts[static_cast<size_t>(b)],
             &pc = pts[static_cast<size_t>(c)];
    if (!Circumcentre(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, out.cx, out.cy)) {
        // A sliver from nearly coincident points: no circle contains anything.
        out.cx = pa.x; out.cy = pa.y; out.r2 = 0;
        return true;
    }
    const double dx = pa.x - out.cx, dy = pa.y - out.cy;
    out.r2 = dx * dx + dy * dy;
    return true;
}

// Incremental insertion after Watson; afterwards every triangle runs counter-clockwise.
void TriangulateTerrain(kvterraintyp* t) {
    const int n = t->n;
    t->tris.clear();
    t->tris.reserve(static_cast<size_t>(2 * n + 4));
    t->tris.push_back({{n, n + 1, n + 2}, 0.5, 0.5, 1e37});
    std::vector<std::pair<int, int>> edges;
    std::vector<Tri> kept;
    for (int j = 0; j < n; ++j) {
        const PtTerrain& p = t->pts[static_cast<size_t>(j)];
        edges.clear();
        kept.clear();
        for (const Tri& tri : t->tris) {
            if (!Inside(tri, p.x, p.y)) { kept.push_back(tri); continue; }
            for (const auto& e : kEdge) {
                const int a = tri.v[e[0]], b = tri.v[e[1]];
                bool shared = false;
                for (size_t k = 0; k < edges.size(); ++k)
                    if ((edges[k].first == b && edges[k].second == a) ||
                        (edges[k].first == a && edges[k].second == b)) {
                        edges[k] = edges.back();
                        edges.pop_back();
                        shared = true;
                        break;
                    }
                if (!shared) edges.emplace_back(a, b);
            }
        }
        for (const auto& e : edges) {
            Tri nt;
            MakeTri(t->pts, e.first, e.second, j, nt);
            kept.push_back(nt);
        }
        t->tris.swap(kept);
    }
    for (Tri& tri : t->tris) {
        const PtTerrain &a = t->pts[static_cast<size_t>(tri.v[0])], &b = t->pts[static_cast<size_t>(tri.v[1])],
                 &c = t->pts[static_cast<size_t>(tri.v[2])];
        if (SignedArea(a.x, a.y, b.x, b.y, c.x, c.y) < 0) std::swap(tri.v[1], tri.v[2]);
    }
}

// Sibson weights of (x, y) by Watson's method; false when (x, y) sits on a degenerate spot
// (on an edge's line inside a circle), where the caller moves the query a hair.
bool NaturalNeighbours(kvterraintyp* t, double x, double y) {
    for (int i : t->touched) {
        t->weights[static_cast<size_t>(i)] = 0;
        t->marked[static_cast<size_t>(i)] = 0;
    }
    t->touched.clear();
    for (const Tri& tri : t->tris) {
        if (!Inside(tri, x, y)) continue;
        double gx[3], gy[3];
        for (int e = 0; e < 3; ++e) {
            const PtTerrain& a = t->pts[static_cast<size_t>(tri.v[kEdge[e][0]])];
            const PtTerrain& b = t->pts[static_cast<size_t>(tri.v[kEdge[e][1]])];
            if (!Circumcentre(x, y, a.x, a.y, b.x, b.y, gx[e], gy[e])) return false;
        }
        for (int k = 0; k < 3; ++k) {
            const int e1 = (k + 1) % 3, e2 = (k + 2) % 3;  // the two edges meeting at vertex k
            const size_t v = static_cast<size_t>(tri.v[k]);
            if (!t->marked[v]) {
                t->marked[v] = 1;
                t->touched.push_back(tri.v[k]);
            }
            t->weights[v] += SignedArea(tri.cx, tri.cy, gx[e1], gy[e1], gx[e2], gy[e2]);
        }
    }
    return true;
}

double Height(kvterraintyp* t, double x, double y) {
    // On a point itself its own height (its Sibson coordinate is 1 there).
    for (int32_t i = 0; i < t->n + 3; ++i) {
        const PtTerrain& p = t->pts[static_cast<size_t>(i)];
        if (p.x == x && p.y == y) return p.z;
    }
    double qx = x, qy = y;
    const PtTerrain& lo = t->pts[static_cast<size_t>(t->n)];
    const PtTerrain& hi = t->pts[static_cast<size_t>(t->n + 1)];
    const double nudge = 1e-9 * (std::fabs(hi.x - lo.x) + 1);
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (NaturalNeighbours(t, qx, qy)) {
            double sw = 0, swz = 0;
            for (int i : t->touched) {
                const double wi = t->weights[static_cast<size_t>(i)];
                sw += wi;
                swz += wi * t->pts[static_cast<size_t>(i)].z;
            }
            return sw != 0 && std::isfinite(swz) ? swz / sw : 0.0;
        }
        qx += nudge;
        qy += nudge * 0.7;
    }
    return 0;
}

}  // namespace

int kvTerrainNew(kvterraintyp** out) {
    if (!out) return 0;
    *out = new (std::nothrow) kvterraintyp();
    if (!*out) {
        kvReportError(kvErrNoMemory, "No memory for <%s>=%d times type <%s>(size=%d>", "", 0, "", 0);
        return 0;
    }
    return 1;
}

int kvTerrainBuild(kvterraintyp* t, const float* points, int32_t n) {
    if (!t) return 0;
    Clear(t);
    if (!points || n <= 3) return 0;
    try {
        t->n = n;
        t->pts.resize(static_cast<size_t>(n) + 4);
        for (int32_t i = 0; i < n; ++i)
            t->pts[static_cast<size_t>(i)] = {points[3 * i], points[3 * i + 1], points[3 * i + 2]};
        TrendPlane(t);
        double minx = t->pts[0].x, maxx = minx, miny = t->pts[0].y, maxy = miny;
        for (int32_t i = 1; i < n; ++i) {
            const PtTerrain& p = t->pts[static_cast<size_t>(i)];
            minx = std::min(minx, p.x); maxx = std::max(maxx, p.x);
            miny = std::min(miny, p.y); maxy = std::max(maxy, p.y);
        }
        double xr = maxx - minx, yr = maxy - miny;
        const double eps = 1e-5 * std::max(xr, yr);
        // Points on one line across x or y would flatten the enclosing triangle.
        if (xr == 0) xr = yr;
        if (yr == 0) yr = xr;
        if (xr == 0) xr = yr = 1;
        const double ex[3] = {minx - 10 * xr, minx + 50 * xr, minx - 10 * xr};
        const double ey[3] = {miny - 10 * yr, miny - 10 * yr, miny + 50 * yr};
        for (int k = 0; k < 3; ++k)
            t->pts[static_cast<size_t>(n + k)] = {ex[k], ey[k], t->a + t->b * ex[k] + t->c * ey[k]};
        // Jitter the data points a little so that no four lie exactly on one circle.
        std::srand(367);
        for (int32_t i = 0; i < n; ++i) {
            PtTerrain& p = t->pts[static_cast<size_t>(i)];
            p.x += (0.5 - (std::rand() & 0x7FFF) / 32767.0) * eps;
            p.y += (0.5 - (std::rand() & 0x7FFF) / 32767.0) * eps;
        }
        TriangulateTerrain(t);
        t->weights.assign(static_cast<size_t>(n) + 3, 0.0);
        t->marked.assign(static_cast<size_t>(n) + 3, 0);
        t->touched.reserve(64);
        t->defined = true;
        return 1;
    } catch (const std::bad_alloc&) {
        Clear(t);
        kvReportError(kvErrNoMemory, "No memory for <%s>=%d times type <%s>(size=%d>", "", 0, "", 0);
        return 0;
    }
}

int kvTerrainHeight(kvterraintyp* t, float* point) {
    if (!point) return 0;
    if (!t || !t->defined) {
        point[2] = 0;
        return 1;
    }
    try {
        point[2] = static_cast<float>(Height(t, point[0], point[1]));
        return 1;
    } catch (const std::bad_alloc&) {
        kvReportError(kvErrNoMemory, "No memory for <%s>=%d times type <%s>(size=%d>", "", 0, "", 0);
        return 0;
    }
}

int kvTerrainFree(kvterraintyp** t) {
    if (t) {
        delete *t;
        *t = nullptr;
    }
    return 1;
}

int kvDefineTerrain(int32_t n, const float* points, kvterraintyp** out) {
    if (!out) return 0;
    if (!kvTerrainNew(out)) return 0;
    return kvTerrainBuild(*out, points, n);
}

int kvGetTerrainHeight(kvterraintyp* t, float* point) { return kvTerrainHeight(t, point); }

int kvFreeTerrain(kvterraintyp** t) { return kvTerrainFree(t); }
