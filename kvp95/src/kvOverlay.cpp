// The planar overlay: merging collinear edges on insertion, splitting at crossings, linking
// the pieces, tracing faces, test points and collecting polygons with holes.
#include "kvoverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kvcore.h"

namespace kvovl {
float g_minPointDist = 0.0125f;

float Eps() { return g_minPointDist; }

Overlay& Ov() {
    static Overlay o;
    return o;
}

void OverlayReset() {
    Overlay& o = Ov();
    o.segs.clear();
    o.inc.clear();
    o.verts.clear();
    o.edges.clear();
    o.faces.clear();
    o.fverts.clear();
}

void OverlayFree() {
    Overlay& o = Ov();
    // The capacity stays for the next operation; a very large overlay gives its memory back.
    if (o.segs.capacity() > 100000) {
        o = Overlay{};
        return;
    }
    OverlayReset();
}

namespace seg {
void Finish(Segment& s) {
    if (s.sx > s.ex || (s.sx == s.ex && s.sy > s.ey)) {
        std::swap(s.sx, s.ex);
        std::swap(s.sy, s.ey);
    }
    s.dx = s.ex - s.sx;
    s.dy = s.ey - s.sy;
    s.box[0] = std::min(s.sx, s.ex);
    s.box[1] = std::min(s.sy, s.ey);
    s.box[2] = std::max(s.sx, s.ex);
    s.box[3] = std::max(s.sy, s.ey);
}

bool BoxesMeet(const float* a, const float* b, float eps) {
    return a[0] - eps <= b[2] && b[0] - eps <= a[2] && a[1] - eps <= b[3] && b[1] - eps <= a[3];
}
}  // namespace seg

void OverlayAddSegment(float x1, float y1, float x2, float y2) {
    if (x1 == x2 && y1 == y2) return;
    Segment s{x1, y1, x2, y2, 0, 0, 0, 0, {0, 0, 0, 0}, 0, false};
    seg::Finish(s);
    const float len2 = s.dx * s.dx + s.dy * s.dy;
    if (len2 < 1e-8f) return;
    const float len = std::sqrt(len2);
    s.nx = -s.dy / len;
    s.ny = s.dx / len;
    s.c = s.nx * s.sx + s.ny * s.sy;
    const float eps = Eps();
    Overlay& o = Ov();
    for (Segment& old : o.segs) {
        if (old.removed || !seg::BoxesMeet(s.box, old.box, eps)) continue;
        if (std::fabs(s.c - old.c) > eps || s.nx * old.nx + s.ny * old.ny < 0.999f) continue;
        // The offsets alone cannot tell a line turned slightly about the origin from the old
        // one: both ends of the new segment must lie within the tolerance of the old line.
        if (std::fabs(old.nx * s.sx + old.ny * s.sy - old.c) > eps ||
            std::fabs(old.nx * s.ex + old.ny * s.ey - old.c) > eps)
            continue;
        const float olen = std::sqrt(old.dx * old.dx + old.dy * old.dy);
        const float ux = old.dx / olen, uy = old.dy / olen;
        const float t1 = (s.sx - old.sx) * ux + (s.sy - old.sy) * uy;
        const float t2 = (s.ex - old.sx) * ux + (s.ey - old.sy) * uy;
        const float lo = std::min(t1, t2), hi = std::max(t1, t2);
        if (hi < -eps || lo > olen + eps) continue;  // end to end still counts as touching
        if (s.sx == old.sx && s.sy == old.sy && s.ex == old.ex && s.ey == old.ey) return;
        if (lo >= 0 && hi <= olen) return;           // the new one lies within the old one
        old.removed = true;
        if (lo < 0 && hi > olen) continue;            // the old one lies within the new one
        // Partial overlap: the union on the old segment's line.
        const float a = std::min(lo, 0.0f), b = std::max(hi, olen);
        Segment u = old;
        u.removed = false;
        u.sx = old.sx + ux * a;
        u.sy = old.sy + uy * a;
        u.ex = old.sx + ux * b;
        u.ey = old.sy + uy * b;
        seg::Finish(u);
        s = u;
    }
    o.segs.push_back(s);
}

void OverlayAddContours(const kvpolholtyp* p, int dim) {
    if (!p || !p->conturs || !p->counts) return;
    for (int32_t c = 0; c < p->count; ++c) {
        const float* pts = p->conturs[c];
        const int32_t n = p->counts[c];
        if (!pts || n < 2) continue;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t j = (i + 1) % n;
            OverlayAddSegment(pts[i * dim], pts[i * dim + 1], pts[j * dim], pts[j * dim + 1]);
        }
    }
}

void OverlayAddPlaneCut(const float* pts, int32_t n, float z0, float h) {
    float first[2] = {0, 0};
    bool pending = false;
    for (int32_t j = 0; j < n; ++j) {
        const float* a = pts + 3 * j;
        const float* b = pts + 3 * ((j + 1) % n);
        const float za = a[2] + z0, zb = b[2] + z0;
        const bool crosses = (h >= za && h < zb) || (h >= zb && h < za);
        if (!crosses) continue;
        const float t = (h - za) / (zb - za);
        const float x = a[0] + (b[0] - a[0]) * t, y = a[1] + (b[1] - a[1]) * t;
        if (pending) {
            OverlayAddSegment(first[0], first[1], x, y);
            pending = false;
        } else {
            first[0] = x;
            first[1] = y;
            pending = true;
        }
    }
}

namespace cross {
int32_t VertexAt(float x, float y) {
    Overlay& o = Ov();
    const float eps = Eps();
    for (size_t i = 0; i < o.verts.size(); ++i)
        if (std::fabs(o.verts[i].x - x) <= eps && std::fabs(o.verts[i].y - y) <= eps &&
            (o.verts[i].x - x) * (o.verts[i].x - x) + (o.verts[i].y - y) * (o.verts[i].y - y) <= eps * eps)
            return static_cast<int32_t>(i);
    o.verts.push_back({x, y, 0, 0});
    return static_cast<int32_t>(o.verts.size() - 1);
}

void Record(int32_t s, int32_t v, float t) {
    Overlay& o = Ov();
    for (const Incidence& i : o.inc)
        if (i.seg == s && i.vertex == v) return;
    o.inc.push_back({s, v, t});
}

bool Near(float ax, float ay, float bx, float by, float eps) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < eps * eps;
}

void Pair(int32_t i, int32_t j) {
    Overlay& o = Ov();
    const Segment& a = o.segs[i];
    const Segment& b = o.segs[j];
    const float eps = Eps();
    if (!seg::BoxesMeet(a.box, b.box, eps)) return;
    float x = 0, y = 0, ta = 0, tb = 0;
    if (Near(a.sx, a.sy, b.sx, b.sy, eps)) { x = a.sx; y = a.sy; ta = 0; tb = 0; }
    else if (Near(a.ex, a.ey, b.sx, b.sy, eps)) { x = a.ex; y = a.ey; ta = 1; tb = 0; }
    else if (Near(a.sx, a.sy, b.ex, b.ey, eps)) { x = a.sx; y = a.sy; ta = 0; tb = 1; }
    else if (Near(a.ex, a.ey, b.ex, b.ey, eps)) { x = a.ex; y = a.ey; ta = 1; tb = 1; }
    else {
        const float det = a.dx * b.dy - a.dy * b.dx;
        if (det == 0) return;
        const float wx = b.sx - a.sx, wy = b.sy - a.sy;
        ta = (wx * b.dy - wy * b.dx) / det;
        tb = (wx * a.dy - wy * a.dx) / det;
        const float tolA = eps / std::max(std::fabs(a.dx), std::fabs(a.dy));
        const float tolB = eps / std::max(std::fabs(b.dx), std::fabs(b.dy));
        if (ta < -tolA || ta > 1 + tolA || tb < -tolB || tb > 1 + tolB) return;
        x = a.sx + a.dx * ta;
        y = a.sy + a.dy * ta;
    }
    const int32_t v = VertexAt(x, y);
    Record(i, v, ta);
    Record(j, v, tb);
}
}  // namespace cross

bool OverlayIntersectAll() {
    Overlay& o = Ov();
    o.segs.erase(std::remove_if(o.segs.begin(), o.segs.end(), [](const Segment& s) { return s.removed; }),
                 o.segs.end());
    const int32_t n = static_cast<int32_t>(o.segs.size());
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n; ++j) cross::Pair(i, j);
    return true;
}

bool OverlayLinkVertices() {
    Overlay& o = Ov();
    std::vector<Incidence> byseg = o.inc;
    std::stable_sort(byseg.begin(), byseg.end(), [](const Incidence& a, const Incidence& b) {
        return a.seg != b.seg ? a.seg < b.seg : a.t < b.t;
    });
    struct Link { int32_t from, to, order; };
    std::vector<Link> links;
    links.reserve(byseg.size() * 2);
    for (size_t k = 0; k + 1 < byseg.size(); ++k) {
        if (byseg[k].seg != byseg[k + 1].seg || byseg[k].vertex == byseg[k + 1].vertex) continue;
        const int32_t a = byseg[k].vertex, b = byseg[k + 1].vertex;
        links.push_back({a, b, static_cast<int32_t>(links.size())});
        links.push_back({b, a, static_cast<int32_t>(links.size())});
    }
    std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) {
        return a.from != b.from ? a.from < b.from : (a.to != b.to ? a.to < b.to : a.order < b.order);
    });
    o.edges.clear();
    for (Vertex& v : o.verts) v.firstEdge = v.edgeCount = 0;
    for (size_t k = 0; k < links.size(); ++k) {
        if (k > 0 && links[k].from == links[k - 1].from && links[k].to == links[k - 1].to) continue;
        Vertex& v = o.verts[links[k].from];
        if (v.edgeCount == 0) v.firstEdge = static_cast<int32_t>(o.edges.size());
        ++v.edgeCount;
        o.edges.push_back({links[k].from, links[k].to, false, false, -1});
    }
    return true;
}

int32_t OverlayHalfEdge(int32_t from, int32_t to) {
    const Overlay& o = Ov();
    const Vertex& v = o.verts[from];
    for (int32_t k = v.firstEdge; k < v.firstEdge + v.edgeCount; ++k)
        if (o.edges[k].to == to) return k;
    return -1;
}

int32_t TwinOf(int32_t e) { return OverlayHalfEdge(Ov().edges[e].to, Ov().edges[e].from); }

namespace trace {
bool Free(const HalfEdge& e) { return !e.used && !e.blocked; }

int32_t Choose(int32_t prev, int32_t cur) {
    Overlay& o = Ov();
    const Vertex& c = o.verts[cur];
    int32_t best = -1, candidates = 0;
    float bestRank = 0;
    float ux = o.verts[prev].x - c.x, uy = o.verts[prev].y - c.y;
    const float ul = std::sqrt(ux * ux + uy * uy);
    if (ul > 0) { ux /= ul; uy /= ul; }
    for (int32_t k = c.firstEdge; k < c.firstEdge + c.edgeCount; ++k) {
        const HalfEdge& e = o.edges[k];
        if (!Free(e) || e.to == prev) continue;
        ++candidates;
        float vx = o.verts[e.to].x - c.x, vy = o.verts[e.to].y - c.y;
        const float vl = std::sqrt(vx * vx + vy * vy);
        if (vl > 0) { vx /= vl; vy /= vl; }
        const float dot = ux * vx + uy * vy;
        const float rank = (vx * uy - vy * ux) >= 0 ? dot : -2 - dot;
        if (best < 0 || rank > bestRank) {
            best = k;
            bestRank = rank;
        }
    }
    (void)candidates;
    return best;
}
}  // namespace trace

bool OverlayTraceFaces() {
    Overlay& o = Ov();
    o.faces.clear();
    o.fverts.clear();
    for (HalfEdge& e : o.edges)
        if (e.blocked) e.face = -1;
    const int32_t nv = static_cast<int32_t>(o.verts.size());
    for (int32_t cursor = 0; cursor < nv;) {
        const Vertex& v = o.verts[cursor];
        int32_t start = -1;
        for (int32_t k = v.firstEdge; k < v.firstEdge + v.edgeCount; ++k)
            if (trace::Free(o.edges[k])) { start = k; break; }
        if (start < 0) { ++cursor; continue; }
        const int32_t face = static_cast<int32_t>(o.faces.size());
        const int32_t first = static_cast<int32_t>(o.fverts.size());
        HalfEdge& h = o.edges[start];
        h.used = true;
        h.face = face;
        o.fverts.push_back({o.verts[cursor].x, o.verts[cursor].y, false, cursor});
        o.fverts.push_back({o.verts[h.to].x, o.verts[h.to].y, false, h.to});
        int32_t prev = cursor, cur = h.to;
        for (int steps = 0;; ++steps) {
            if (steps >= 1000) return false;
            const int32_t k = trace::Choose(prev, cur);
            if (k < 0) break;
            o.edges[k].used = true;
            o.edges[k].face = face;
            const int32_t next = o.edges[k].to;
            if (next == cursor) break;
            o.fverts.push_back({o.verts[next].x, o.verts[next].y, false, next});
            prev = cur;
            cur = next;
        }
        const int32_t count = static_cast<int32_t>(o.fverts.size()) - first;
        if (count < 3) {
            o.fverts.resize(first);
            for (HalfEdge& e : o.edges)
                if (e.face == face) e.face = -1;
            continue;
        }
        o.faces.push_back({first, count, 0, {-1, -1}, false, false, 0, 0});
    }
    return true;
}

// ---- point in polygon and test points ------------------------------------------------------
namespace inside {
bool SegmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    const float rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
    const float det = rx * sy - ry * sx;
    if (det == 0) return false;
    const float t = ((cx - ax) * sy - (cy - ay) * sx) / det;
    const float u = ((cx - ax) * ry - (cy - ay) * rx) / det;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

template <class Get> bool Test(int32_t n, Get get, float x, float y) {
    if (n < 3) return false;
    float minx = get(0)[0], miny = get(0)[1];
    for (int32_t i = 1; i < n; ++i) {
        minx = std::min(minx, get(i)[0]);
        miny = std::min(miny, get(i)[1]);
    }
    const float rx = minx - 1.233249f, ry = miny - 1.793247f;
    int crossings = 0;
    for (int32_t i = 0; i < n; ++i) {
        const float* a = get(i);
        const float* b = get((i + 1) % n);
        if (SegmentsCross(x, y, rx, ry, a[0], a[1], b[0], b[1])) ++crossings;
    }
    return (crossings & 1) != 0;
}
}  // namespace inside

bool PointInPoly(const float* pts, int32_t n, int dim, float x, float y) {
    return inside::Test(n, [&](int32_t i) { return pts + i * dim; }, x, y);
}

bool PointInFace(const Face& f, float x, float y) {
    const FaceVertex* fv = &Ov().fverts[f.first];
    return inside::Test(f.count, [&](int32_t i) { return &fv[i].x; }, x, y);
}

namespace testpt {
void Box(const Face& f, float b[4]) {
    const FaceVertex* v = &Ov().fverts[f.first];
    b[0] = b[2] = v[0].x;
    b[1] = b[3] = v[0].y;
    for (int32_t i = 1; i < f.count; ++i) {
        b[0] = std::min(b[0], v[i].x); b[2] = std::max(b[2], v[i].x);
        b[1] = std::min(b[1], v[i].y); b[3] = std::max(b[3], v[i].y);
    }
}

// Another face lies within this one: all its vertices inside the shrunk box and the face.
bool Nested(const Face& outer, const Face& inner) {
    float b[4];
    Box(outer, b);
    const FaceVertex* v = &Ov().fverts[inner.first];
    for (int32_t i = 0; i < inner.count; ++i) {
        if (!(v[i].x > b[0] + 1e-4f && v[i].x < b[2] - 1e-4f && v[i].y > b[1] + 1e-4f && v[i].y < b[3] - 1e-4f))
            return false;
        if (!PointInFace(outer, v[i].x, v[i].y)) return false;
    }
    return true;
}

void Find(int32_t fi) {
    Overlay& o = Ov();
    Face& f = o.faces[fi];
    const FaceVertex* v = &o.fverts[f.first];
    const int32_t n = f.count;
    int32_t k = 0;
    for (int32_t i = 1; i < n; ++i)
        if (v[i].x < v[k].x) k = i;
    f.hasTest = false;
    for (int32_t tries = 0; tries < n; ++tries, k = (k + 1) % n) {
        const FaceVertex& p = v[k];
        const FaceVertex& pred = v[(k + n - 1) % n];
        const FaceVertex& succ = v[(k + 1) % n];
        const float ax = succ.x - p.x, ay = succ.y - p.y, bx = pred.x - p.x, by = pred.y - p.y;
        const float turn = ax * by - ay * bx;
        if (std::fabs(turn) < 1e-4f) continue;
        if (turn <= 0) {
            f.bounded = false;
            f.hasTest = true;
            f.tx = p.x - 1e-4f;
            f.ty = p.y;
            return;
        }
        f.bounded = true;
        const float la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
        float ox = 0.0532f / lb * bx + 0.0416f / la * ax;
        float oy = 0.0532f / lb * by + 0.0416f / la * ay;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const float x = p.x + ox, y = p.y + oy;
            bool good = PointInFace(f, x, y);
            for (size_t g = 0; good && g < o.faces.size(); ++g) {
                if (static_cast<int32_t>(g) == fi) continue;
                if (PointInFace(o.faces[g], x, y) && Nested(f, o.faces[g])) good = false;
            }
            if (good) {
                f.hasTest = true;
                f.tx = x;
                f.ty = y;
                return;
            }
            ox *= 0.5216f;
            oy *= 0.4316f;
        }
        return;
    }
}
}  // namespace testpt

void OverlayFaceTestPoints() {
    for (size_t i = 0; i < Ov().faces.size(); ++i) testpt::Find(static_cast<int32_t>(i));
}

// ---- collecting -----------------------------------------------------------------------------
namespace collect {
void Thin(const Face& f) {
    Overlay& o = Ov();
    FaceVertex* v = &o.fverts[f.first];
    const int32_t n = f.count;
    const float eps = Eps();
    for (int32_t i = 0; i < n; ++i) {
        const FaceVertex& p = v[(i + n - 1) % n];
        const FaceVertex& s = v[(i + 1) % n];
        const float ax = p.x - v[i].x, ay = p.y - v[i].y, bx = s.x - v[i].x, by = s.y - v[i].y;
        const float la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
        v[i].thinned = la < eps || lb < eps || std::fabs((ax * bx + ay * by) / (la * lb)) > 0.99999f;
    }
}

bool Contour(const Face& f, float** pts, int32_t* count) {
    const FaceVertex* v = &Ov().fverts[f.first];
    int32_t n = 0;
    for (int32_t i = 0; i < f.count; ++i) n += !v[i].thinned;
    float* p = static_cast<float*>(std::malloc(sizeof(float) * 2 * (n ? n : 1)));
    if (!p) return false;
    int32_t k = 0;
    for (int32_t i = 0; i < f.count; ++i)
        if (!v[i].thinned) {
            p[2 * k] = v[i].x;
            p[2 * k + 1] = v[i].y;
            ++k;
        }
    *pts = p;
    *count = n;
    return true;
}
}  // namespace collect

bool OverlayCollectPolHols(const std::vector<int32_t>& wanted, bool clockwiseHoles, int32_t holeClass,
                           int32_t* count, kvpolholtyp** out) {
    Overlay& o = Ov();
    *count = 0;
    *out = nullptr;
    for (const Face& f : o.faces) collect::Thin(f);
    auto isWanted = [&](int32_t cls) { return std::find(wanted.begin(), wanted.end(), cls) != wanted.end(); };
    const size_t nf = o.faces.size();
    std::vector<std::vector<int32_t>> holes(nf);
    for (size_t h = 0; h < nf; ++h) {
        const Face& cand = o.faces[h];
        if (cand.cls != holeClass || !cand.hasTest) continue;
        if (clockwiseHoles) {
            int32_t best = -1;
            for (size_t g = 0; g < nf; ++g) {
                const Face& f = o.faces[g];
                if (f.cls == holeClass || !PointInFace(f, cand.tx, cand.ty)) continue;
                const FaceVertex& first = o.fverts[f.first];
                if (best < 0 || PointInFace(o.faces[best], first.x, first.y)) best = static_cast<int32_t>(g);
            }
            if (best >= 0 && isWanted(o.faces[best].cls)) holes[best].push_back(static_cast<int32_t>(h));
        } else {
            for (size_t g = 0; g < nf; ++g)
                if (isWanted(o.faces[g].cls) && PointInFace(o.faces[g], cand.tx, cand.ty))
                    holes[g].push_back(static_cast<int32_t>(h));
        }
    }
    int32_t n = 0;
    for (const Face& f : o.faces) n += isWanted(f.cls);
    if (n == 0) return true;
    kvpolholtyp* arr = static_cast<kvpolholtyp*>(std::calloc(n, sizeof(kvpolholtyp)));
    if (!arr) return false;
    int32_t k = 0;
    bool ok = true;
    for (size_t g = 0; ok && g < nf; ++g) {
        if (!isWanted(o.faces[g].cls)) continue;
        kvpolholtyp& p = arr[k++];
        const int32_t c = 1 + static_cast<int32_t>(holes[g].size());
        p.conturs = static_cast<float**>(std::calloc(c, sizeof(float*)));
        p.counts = static_cast<int32_t*>(std::calloc(c, sizeof(int32_t)));
        if (!p.conturs || !p.counts) { ok = false; break; }
        p.count = c;
        ok = collect::Contour(o.faces[g], &p.conturs[0], &p.counts[0]);
        for (int32_t i = 1; ok && i < c; ++i)
            ok = collect::Contour(o.faces[holes[g][i - 1]], &p.conturs[i], &p.counts[i]);
    }
    if (!ok) {
        kvFreePolHols2D(n, &arr);
        return false;
    }
    *count = n;
    *out = arr;
    return true;
}

bool OverlayFaceContour(const Face& f, float** pts, int32_t* count) {
    collect::Thin(f);
    return collect::Contour(f, pts, count);
}

bool OverlayRegion(const std::vector<int32_t>& wanted, ClassifyFn classify, void* ctx, int32_t* count,
                   kvpolholtyp** out) {
    *count = 0;
    *out = nullptr;
    // Every region starts from the unmerged faces: merges made for another region would hide
    // the borders between classes this one keeps apart.
    Overlay& o = Ov();
    for (HalfEdge& e : o.edges) e.blocked = false;
    for (HalfEdge& e : o.edges) e.used = false;
    if (!OverlayTraceFaces()) return false;
    OverlayFaceTestPoints();
    classify(ctx, true);
    auto in = [&](int32_t c) { return std::find(wanted.begin(), wanted.end(), c) != wanted.end(); };
    OverlayBlockEdges([&](const Face& a, const Face& b) { return a.cls == b.cls || (in(a.cls) && in(b.cls)); });
    if (!OverlayTraceFaces()) return false;
    OverlayFaceTestPoints();
    classify(ctx, false);
    return OverlayCollectPolHols(wanted, true, kClassClockwise, count, out);
}
}  // namespace kvovl

OVVISU_API int kvSetRoRoClipMinPDist(float dist) {
    kvovl::g_minPointDist = dist;
    return 1;
}

OVVISU_API int kvGetRoRoClipMinPDist(float* dist) {
    if (!dist) return 0;
    *dist = kvovl::g_minPointDist;
    return 1;
}

OVVISU_API int kvFreePolHols2D(int32_t count, kvpolholtyp** array) { return kvovl::FreeContourRecords(count, array); }
OVVISU_API int kvFreePolHols3D(int32_t count, kvpolholtyp** array) { return kvovl::FreeContourRecords(count, array); }
