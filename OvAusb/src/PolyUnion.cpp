// The polygon region union: edges of all inputs are merged where they run along each other, cut
// where they meet, joined into a planar graph whose nodes absorb points within the tolerance,
// and the graph's faces are traced, probed against the input and merged; what bounds the inside
// faces is traced again into the result.
#include "PolyUnion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbi {
namespace polyunion_detail {

float Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
Point2 Sub(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
Point2 Add(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
Point2 Mul(Point2 a, float s) { return {a.x * s, a.y * s}; }
float LenSq(Point2 a) { return a.x * a.x + a.y * a.y; }
Point2 Normiert(Point2 a) {
    const float l = std::sqrt(LenSq(a));
    return l > 0 ? Point2{a.x / l, a.y / l} : Point2{0, 0};
}

struct Box {
    Point2 lo{1e20f, 1e20f}, hi{-1e20f, -1e20f};
    void Add(Point2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bool Overlaps(const Box& o, float tol) const {
        return lo.x <= o.hi.x + tol && o.lo.x <= hi.x + tol && lo.y <= o.hi.y + tol &&
               o.lo.y <= hi.y + tol;
    }
    bool Contains(Point2 p, float tol) const {
        return p.x >= lo.x - tol && p.x <= hi.x + tol && p.y >= lo.y - tol && p.y <= hi.y + tol;
    }
};

struct Label {
    int contour = -1, region = -1;
    bool operator==(const Label& o) const { return contour == o.contour && region == o.region; }
};

struct Edge {
    Box box;
    std::vector<int> crossings;
    std::vector<int> duplicates;
    Point2 start, end;
    Point2 inStart, inEnd;  // the input points in input order
    Point2 dir, normal;
    int32_t startValue = 0, endValue = 0;
    int32_t tag = 0;
    int region = 0, contour = 0;
    float length = 0;
    bool reversed = false;
};

struct Crossing {
    int edge, other;
    int32_t value, otherValue;
    float t, tOther;
    int node = -1;
};

struct ContourInfo {
    int contour = 0, region = 0, regionContours = 0;  // regionContours 0: takes no part
    const Point2* points = nullptr;
    int count = 0;
    float area = 0;
    Box box;
};

struct Node {
    Point2 pos;
    std::vector<int> out;
    std::vector<int> crossings;
};

struct HalfEdge {
    int source, from, to, twin;
    Point2 dir;
    Label label, classified;
    bool visited = false, outside = false, outerMark = false;
    int state = 1;
    int32_t value = 0;
};

struct Face {
    std::vector<int> edges;
    float area = 0;
    Point2 probe;
    Box box;
};

bool PointInPolygon(Point2 p, const Point2* pts, int n, const Box& box, float tol) {
    if (!box.Contains(p, tol)) return false;
    const Point2 ref{box.hi.x + 1.2343434f, box.hi.y + 1.5687985f};
    const Point2 g = Sub(ref, p);
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const Point2 a = pts[i], b = pts[(i + 1) % n];
        const Point2 e = Sub(b, a), w = Sub(p, a);
        const float den = Cross(g, e);
        if (den == 0) continue;
        const float s = Cross(e, w) / den, u = Cross(g, w) / den;
        if (s >= 0 && s <= 1 && u >= 0 && u <= 1) sum += den > 0 ? 1 : -1;
    }
    return sum != 0;
}

class Engine {
public:
    Engine(const PolyRegion* regions, uint32_t count) : m_regions(regions), m_count(count) {}
    void Run(float tolerance, PolyRegion** result, uint32_t* resultCount);

private:
    bool Coincide(Point2 a, Point2 b) const { return LenSq(Sub(a, b)) < m_tol2; }
    void Geometry(Edge& e) const;
    int32_t ValueAtPoint(const Edge& e) const { return e.reversed ? e.endValue : e.startValue; }
    int32_t ValueAt(const Edge& e, Point2 p) const;
    void Insert(int n, size_t from, size_t to);
    int Relation(const Edge& e, const Edge& n) const;
    int Piece(int x, Point2 s, Point2 e);
    void Cut(int x, Point2 s, Point2 e);
    void MakeDuplicate(int p, int q);
    void DetectCrossings();
    void TestPair(int a, int b);
    void Record(int a, int b, float ta, float tb, int32_t va, int32_t vb);
    void BuildGraph();
    void Trace(bool resultMode);
    void Classify();
    bool Locate(Point2 p, Label& where) const;
    void SelectAndMerge();
    int32_t ValueOf(const HalfEdge& h) const;
    int32_t TagOf(const HalfEdge& h) const;
    void Assemble(PolyRegion** result, uint32_t* resultCount);

    const PolyRegion* m_regions;
    uint32_t m_count;
    float m_tol = 0, m_tol2 = 0;
    const float m_parallel = 0.999f;
    std::vector<Edge> m_store;  // every edge made, listed or replaced
    std::vector<int> m_list;    // the edges that take part, in insertion order
    std::vector<Crossing> m_crossings;
    std::vector<ContourInfo> m_contours;
    std::vector<Node> m_nodes;
    std::vector<HalfEdge> m_half;
    std::vector<Face> m_faces;
};

void Engine::Geometry(Edge& e) const {
    e.box = Box();
    e.box.Add(e.start);
    e.box.Add(e.end);
    e.dir = Sub(e.end, e.start);
    const float l = std::sqrt(LenSq(e.dir));
    e.normal = l > 0 ? Point2{-e.dir.y / l, e.dir.x / l} : Point2{0, 0};
    e.length = std::max(l, m_tol);
}

int32_t Engine::ValueAt(const Edge& e, Point2 p) const {
    if (Coincide(p, e.start)) return e.startValue;
    if (Coincide(p, e.end)) return e.endValue;
    return ValueAtPoint(e);
}

int Engine::Relation(const Edge& e, const Edge& n) const {
    if (!e.box.Overlaps(n.box, m_tol)) return 0;
    const Point2 ue = Normiert(e.dir);
    if (std::fabs(Dot(e.normal, n.normal)) < m_parallel) return 0;
    const bool ev = std::fabs(e.dir.x) < m_tol, nv = std::fabs(n.dir.x) < m_tol;
    if (ev != nv) return 0;
    if (std::fabs(Cross(ue, Sub(n.start, e.start))) > m_tol ||
        std::fabs(Cross(ue, Sub(n.end, e.start))) > m_tol)
        return 0;
    const bool ss = Coincide(e.start, n.start), ee = Coincide(e.end, n.end);
    const float lenE = std::sqrt(LenSq(e.dir)), lenN = std::sqrt(LenSq(n.dir));
    if (ss && ee) return 1;
    if (ss) return lenN <= lenE ? 6 : 7;
    if (Coincide(e.start, n.end)) return 0;
    if (ee) return lenN <= lenE ? 8 : 9;
    if (Coincide(e.end, n.start)) return 0;
    float a = Dot(e.start, ue), b = Dot(e.end, ue), c = Dot(n.start, ue), d = Dot(n.end, ue);
    if (a > b) std::swap(a, b);
    if (c > d) std::swap(c, d);
    if (b < c || a > d) return 0;
    if (a <= c) return b >= d ? 4 : 2;
    return b < d ? 5 : 3;
}

// A copy of edge x between s and e (each taken only where it lies off x's own end by the
// tolerance), with pieces of x's duplicates alongside.
int Engine::Piece(int x, Point2 s, Point2 e) {
    Edge copy = m_store[size_t(x)];
    copy.crossings.clear();
    copy.duplicates.clear();
    const int idx = static_cast<int>(m_store.size());
    m_store.push_back(copy);
    Cut(idx, s, e);
    for (int d : m_store[size_t(x)].duplicates) {
        const int pd = Piece(d, s, e);
        m_store[size_t(idx)].duplicates.push_back(pd);
    }
    return idx;
}

void Engine::Cut(int x, Point2 s, Point2 e) {
    auto moved = [this](Point2 own, Point2 other) {
        return std::max(std::fabs(own.x - other.x), std::fabs(own.y - other.y)) < m_tol ? own : other;
    };
    Edge& ed = m_store[size_t(x)];
    const Point2 ns = moved(ed.start, s), ne = moved(ed.end, e);
    const int32_t vs = ValueAt(ed, ns), ve = ValueAt(ed, ne);
    ed.start = ns;
    ed.end = ne;
    ed.startValue = vs;
    ed.endValue = ve;
    Geometry(ed);
    const std::vector<int> dups = ed.duplicates;
    for (int d : dups) Cut(d, s, e);
}

void Engine::MakeDuplicate(int p, int q) {
    std::vector<int>& list = m_store[size_t(q)].duplicates;
    list.push_back(p);
    const std::vector<int> own = m_store[size_t(p)].duplicates;
    list.insert(list.end(), own.begin(), own.end());
}

// Inserts edge n against the listed edges [from, to): collinear overlaps are split so that no
// two listed edges share a stretch; the covered pieces become duplicates.
void Engine::Insert(int n, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const int e = m_list[i];
        const Edge E = m_store[size_t(e)];
        const Edge N = m_store[size_t(n)];
        switch (Relation(E, N)) {
        case 0:
            break;
        case 1:
            MakeDuplicate(n, e);
            return;
        case 2: {
            const int pe = Piece(e, N.start, E.end);
            const int pn = Piece(n, N.start, E.end);
            MakeDuplicate(pn, pe);
            m_list.push_back(pe);
            Cut(e, E.start, N.start);
            Cut(n, E.end, N.end);
            break;
        }
        case 3: {
            const int pe = Piece(e, E.start, N.end);
            const int pn = Piece(n, E.start, N.end);
            MakeDuplicate(pn, pe);
            m_list.push_back(pe);
            Cut(e, N.end, E.end);
            Cut(n, N.start, E.start);
            break;
        }
        case 4: {
            m_list.push_back(n);
            const int pe = Piece(e, N.start, N.end);
            MakeDuplicate(pe, n);
            const int lead = Piece(e, E.start, N.start);
            m_list.push_back(lead);
            Cut(e, N.end, E.end);
            return;
        }
        case 5: {
            const int pn = Piece(n, E.start, E.end);
            MakeDuplicate(pn, e);
            const int lead = Piece(n, N.start, E.start);
            Insert(lead, i + 1, to);
            Cut(n, E.end, N.end);
            break;
        }
        case 6: {
            const int pe = Piece(e, E.start, N.end);
            MakeDuplicate(n, pe);
            m_list.push_back(pe);
            Cut(e, N.end, E.end);
            return;
        }
        case 7: {
            const int pn = Piece(n, N.start, E.end);
            MakeDuplicate(pn, e);
            Cut(n, E.end, N.end);
            break;
        }
        case 8: {
            m_list.push_back(n);
            const int pe = Piece(e, N.start, E.end);
            MakeDuplicate(pe, n);
            Cut(e, E.start, N.start);
            return;
        }
        case 9: {
            const int pn = Piece(n, E.start, N.end);
            MakeDuplicate(pn, e);
            Cut(n, N.start, E.start);
            break;
        }
        }
    }
    m_list.push_back(n);
}

void Engine::Record(int a, int b, float ta, float tb, int32_t va, int32_t vb) {
    const int ia = static_cast<int>(m_crossings.size());
    m_crossings.push_back({a, b, va, vb, ta, tb});
    m_crossings.push_back({b, a, vb, va, tb, ta});
    m_store[size_t(a)].crossings.push_back(ia);
    m_store[size_t(b)].crossings.push_back(ia + 1);
}

void Engine::TestPair(int ia, int ib) {
    const Edge& A = m_store[size_t(ia)];
    const Edge& B = m_store[size_t(ib)];
    if (!A.box.Overlaps(B.box, m_tol)) return;
    if (Coincide(A.start, B.start)) {
        if (Coincide(A.end, B.end)) Record(ia, ib, 1, 1, A.endValue, B.endValue);
        Record(ia, ib, 0, 0, A.startValue, B.startValue);
        return;
    }
    if (Coincide(A.start, B.end)) {
        if (Coincide(A.end, B.start)) Record(ia, ib, 1, 0, A.endValue, B.startValue);
        Record(ia, ib, 0, 1, A.startValue, B.endValue);
        return;
    }
    if (Coincide(A.end, B.start)) {
        Record(ia, ib, 1, 0, A.endValue, B.startValue);
        return;
    }
    if (Coincide(A.end, B.end)) {
        Record(ia, ib, 1, 1, A.endValue, B.endValue);
        return;
    }
    const Point2 w = Sub(A.start, B.start);
    const float d = Cross(A.dir, B.dir);
    if (d == 0) return;
    const float ta = Cross(B.dir, w) / d, tb = Cross(A.dir, w) / d;
    const float tolA = m_tol / std::max(std::fabs(A.dir.x), std::fabs(A.dir.y));
    const float tolB = m_tol / std::max(std::fabs(B.dir.x), std::fabs(B.dir.y));
    if (ta < -tolA || ta > 1 + tolA || tb < -tolB || tb > 1 + tolB) return;
    Record(ia, ib, ta, tb, ValueAtPoint(A), ValueAtPoint(B));
}

void Engine::DetectCrossings() {
    const size_t n = m_list.size();
    if (n < 7) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) TestPair(m_list[i], m_list[j]);
        return;
    }
    std::vector<int> order = m_list;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_store[size_t(a)].box.lo.x < m_store[size_t(b)].box.lo.x;
    });
    std::vector<int> active;
    for (int e : order) {
        const float minX = m_store[size_t(e)].box.lo.x - m_tol;
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](int a) { return m_store[size_t(a)].box.hi.x + m_tol < minX; }),
                     active.end());
        for (int a : active) TestPair(a, e);
        active.push_back(e);
    }
}

void Engine::BuildGraph() {
    for (int e : m_list) {
        Edge& ed = m_store[size_t(e)];
        std::stable_sort(ed.crossings.begin(), ed.crossings.end(),
                         [this](int a, int b) { return m_crossings[size_t(a)].t < m_crossings[size_t(b)].t; });
        for (int c : ed.crossings) {
            Crossing& cr = m_crossings[size_t(c)];
            const Point2 p = Add(ed.start, Mul(ed.dir, cr.t));
            int node = -1;
            for (size_t k = 0; k < m_nodes.size(); ++k)
                if (Coincide(m_nodes[k].pos, p)) {
                    node = static_cast<int>(k);
                    break;
                }
            if (node < 0) {
                node = static_cast<int>(m_nodes.size());
                m_nodes.push_back({p, {}, {}});
            }
            cr.node = node;
            m_nodes[size_t(node)].crossings.push_back(c);
        }
    }
    for (int e : m_list) {
        const Edge& ed = m_store[size_t(e)];
        int current = -1;
        for (int c : ed.crossings) {
            const int next = m_crossings[size_t(c)].node;
            if (current >= 0 && next != current) {
                bool exists = false;
                for (int h : m_nodes[size_t(current)].out)
                    if (m_half[size_t(h)].to == next) exists = true;
                if (!exists) {
                    const int h = static_cast<int>(m_half.size());
                    HalfEdge a;
                    a.source = e;
                    a.from = current;
                    a.to = next;
                    a.twin = h + 1;
                    a.dir = Normiert(Sub(m_nodes[size_t(next)].pos, m_nodes[size_t(current)].pos));
                    a.label = {ed.contour, ed.region};
                    HalfEdge b = a;
                    b.from = next;
                    b.to = current;
                    b.twin = h;
                    b.dir = {-a.dir.x, -a.dir.y};
                    m_half.push_back(a);
                    m_half.push_back(b);
                    m_nodes[size_t(current)].out.push_back(h);
                    m_nodes[size_t(next)].out.push_back(h + 1);
                }
            }
            current = next;
        }
    }
}

// Sharpest left turn at every node: bounded faces run counter-clockwise, the outer boundary
// of each connected part clockwise.
void Engine::Trace(bool resultMode) {
    m_faces.clear();
    for (size_t s = 0; s < m_half.size(); ++s) {
        HalfEdge& first = m_half[s];
        if (first.state == 0 || first.visited) continue;
        Face face;
        double sum = 0;
        int cur = static_cast<int>(s);
        const int startNode = first.from;
        bool closed = false;
        auto take = [&](int h) {
            HalfEdge& he = m_half[size_t(h)];
            he.outerMark = false;
            he.visited = true;
            const Point2 a = m_nodes[size_t(he.from)].pos, b = m_nodes[size_t(he.to)].pos;
            if (a.x != b.x || a.y != b.y) {
                face.edges.push_back(h);
                sum += Cross(a, b);
            }
            face.box.Add(a);
        };
        take(cur);
        for (;;) {
            const HalfEdge& ch = m_half[size_t(cur)];
            if (ch.to == startNode) {
                closed = true;
                break;
            }
            int best = -1;
            float bestV = 1e10f;
            for (int cand : m_nodes[size_t(ch.to)].out) {
                const HalfEdge& c = m_half[size_t(cand)];
                if (c.visited || cand == ch.twin) continue;
                float v = Dot(ch.dir, c.dir);
                if (Cross(ch.dir, c.dir) < 0) v = 2 - v;
                if (v < bestV) {
                    bestV = v;
                    best = cand;
                }
            }
            if (best < 0) break;
            take(best);
            cur = best;
        }
        if (!closed) continue;
        face.area = static_cast<float>(sum / 2);
        if (resultMode) {
            if (std::fabs(face.area) > m_tol2) m_faces.push_back(std::move(face));
        } else {
            if (face.area < 0)
                for (int h : face.edges) m_half[size_t(h)].outerMark = true;
            m_faces.push_back(std::move(face));
        }
    }
}

bool Engine::Locate(Point2 p, Label& where) const {
    bool found = false;
    for (size_t i = 0; i < m_contours.size(); ++i) {
        const ContourInfo& c = m_contours[i];
        if (c.regionContours == 0) continue;
        const bool inside = PointInPolygon(p, c.points, c.count, c.box, m_tol);
        if (c.contour == 0) {
            if (found && where.contour == 0) break;
            if (!inside) {
                // the holes of this region need not be looked at
                while (i + 1 < m_contours.size() &&
                       (m_contours[i + 1].regionContours == 0 ||
                        (m_contours[i + 1].region == c.region && m_contours[i + 1].contour != 0)))
                    ++i;
                continue;
            }
        }
        if (inside) {
            where = {c.contour, c.region};
            found = true;
        }
    }
    return found;
}

void Engine::Classify() {
    std::vector<std::vector<Point2>> rings(m_faces.size());
    for (size_t f = 0; f < m_faces.size(); ++f)
        for (int h : m_faces[f].edges) rings[f].push_back(m_nodes[size_t(m_half[size_t(h)].from)].pos);
    auto setOutside = [this](const Face& face) {
        for (int h : face.edges) m_half[size_t(h)].outside = true;
    };
    for (size_t f = 0; f < m_faces.size(); ++f) {
        Face& face = m_faces[f];
        if (face.edges.size() < 3 || std::fabs(face.area) < m_tol2) {
            setOutside(face);
            continue;
        }
        int longest = face.edges[0];
        float bestLen = -1;
        for (int h : face.edges) {
            const HalfEdge& he = m_half[size_t(h)];
            const float l = LenSq(Sub(m_nodes[size_t(he.to)].pos, m_nodes[size_t(he.from)].pos));
            if (l > bestLen) {
                bestLen = l;
                longest = h;
            }
        }
        const HalfEdge& L = m_half[size_t(longest)];
        const Point2 a = m_nodes[size_t(L.from)].pos, b = m_nodes[size_t(L.to)].pos;
        const Point2 n{-L.dir.y, L.dir.x};
        float dist = face.area >= 0 ? 10 * m_tol : m_tol;
        bool accepted = false;
        while (!accepted && dist >= 0.5f * m_tol) {
            face.probe = Add(Add(a, Mul(Sub(b, a), 0.4824678f)), Mul(n, dist));
            if (face.area < 0) {
                accepted = true;
            } else if (PointInPolygon(face.probe, rings[f].data(), int(rings[f].size()), face.box, m_tol)) {
                accepted = true;
                if (face.area > 0) {
                    for (size_t k = 0; k < m_faces.size() && accepted; ++k) {
                        const Face& K = m_faces[k];
                        if (k == f || K.area < 0 || !K.box.Overlaps(face.box, m_tol) ||
                            K.edges.size() <= 2 || std::fabs(K.area) < m_tol2)
                            continue;
                        bool nested = true;
                        for (const Point2& q : rings[k])
                            if (!PointInPolygon(q, rings[f].data(), int(rings[f].size()), face.box, m_tol)) {
                                nested = false;
                                break;
                            }
                        if (nested && PointInPolygon(face.probe, rings[k].data(), int(rings[k].size()), K.box, m_tol))
                            accepted = false;
                    }
                }
            }
            dist *= 0.5f;
        }
        Label where;
        if (!accepted || !Locate(face.probe, where) || where.contour != 0) {
            setOutside(face);
            continue;
        }
        for (int h : face.edges) {
            m_half[size_t(h)].label = where;
            m_half[size_t(h)].classified = where;
        }
    }
}

void Engine::SelectAndMerge() {
    for (HalfEdge& p : m_half) {
        const HalfEdge& q = m_half[size_t(p.twin)];
        if (p.outside || ((p.outerMark || q.outerMark) && p.outerMark == q.outerMark)) {
            p.state = 0;
            p.visited = true;
        } else {
            p.state = q.outside ? 1 : 2;
            p.visited = false;
        }
    }
    for (size_t i = 0; i < m_half.size(); ++i) {
        HalfEdge& p = m_half[i];
        if (p.state != 2) continue;
        HalfEdge& q = m_half[size_t(p.twin)];
        const Label lp = p.label, lq = q.label;
        for (size_t j = i + 1; j < m_half.size(); ++j) {
            HalfEdge& r = m_half[j];
            if (r.state != 2) continue;
            HalfEdge& s = m_half[size_t(r.twin)];
            if (s.state != 2) continue;
            if ((r.label == lp && s.label == lq) || (r.label == lq && s.label == lp)) {
                r.label = s.label = lp;
                r.state = s.state = 0;
                r.visited = s.visited = true;
            }
        }
        const Label qClassified = q.classified;
        q.label = lp;
        p.state = q.state = 0;
        p.visited = q.visited = true;
        for (HalfEdge& h : m_half)
            if (h.classified == qClassified) h.label = lp;
    }
}

int32_t Engine::ValueOf(const HalfEdge& h) const {
    const Node& node = m_nodes[size_t(h.from)];
    auto search = [&](const Label& label, int32_t& out) {
        for (int c : node.crossings) {
            const Crossing& cr = m_crossings[size_t(c)];
            if (cr.edge != h.source && cr.other != h.source) continue;
            if (m_store[size_t(cr.edge)].region == label.region) { out = cr.value; return true; }
            if (m_store[size_t(cr.other)].region == label.region) { out = cr.otherValue; return true; }
            for (int pass = 0; pass < 2; ++pass) {
                const int e = pass == 0 ? cr.edge : cr.other;
                const float t = pass == 0 ? cr.t : cr.tOther;
                for (int d : m_store[size_t(e)].duplicates) {
                    const Edge& D = m_store[size_t(d)];
                    if (D.region != label.region) continue;
                    out = t == 0 ? D.startValue : t == 1 ? D.endValue : ValueAtPoint(D);
                    return true;
                }
            }
        }
        return false;
    };
    int32_t v = 0;
    if (search(h.label, v)) return v;
    if (!(h.classified == h.label) && search(h.classified, v)) return v;
    for (int c : node.crossings) {
        const Crossing& cr = m_crossings[size_t(c)];
        if (cr.edge != h.source && cr.other != h.source) continue;
        if (cr.value != 0) return cr.value;
        if (cr.otherValue != 0) return cr.otherValue;
    }
    return 0;
}

int32_t Engine::TagOf(const HalfEdge& h) const {
    const Edge& src = m_store[size_t(h.source)];
    if (src.duplicates.empty()) return src.tag;
    for (const Label* l : {&h.label, &h.classified})
        for (int d : src.duplicates)
            if (m_store[size_t(d)].region == l->region) return m_store[size_t(d)].tag;
    return src.tag;
}

void Engine::Assemble(PolyRegion** result, uint32_t* resultCount) {
    for (Face& f : m_faces)
        for (int h : f.edges) m_half[size_t(h)].value = ValueOf(m_half[size_t(h)]);
    std::vector<std::vector<int>> regions;  // faces: outer first, then holes
    for (size_t f = 0; f < m_faces.size(); ++f)
        if (m_faces[f].area > 0) regions.push_back({static_cast<int>(f)});
    if (regions.empty()) return;
    for (size_t f = 0; f < m_faces.size(); ++f) {
        const Face& hole = m_faces[f];
        if (hole.area >= 0) continue;
        const Point2 p = m_nodes[size_t(m_half[size_t(hole.edges[0])].from)].pos;
        int best = -1;
        float bestWidth = 1e10f;
        for (size_t r = 0; r < regions.size(); ++r) {
            const Face& outer = m_faces[size_t(regions[r][0])];
            if (outer.area - std::fabs(hole.area) < 10 * m_tol) continue;
            const float width = outer.box.hi.x - outer.box.lo.x;
            if (width >= bestWidth) continue;
            std::vector<Point2> ring;
            for (int h : outer.edges) ring.push_back(m_nodes[size_t(m_half[size_t(h)].from)].pos);
            if (!PointInPolygon(p, ring.data(), int(ring.size()), outer.box, m_tol)) continue;
            best = static_cast<int>(r);
            bestWidth = width;
        }
        if (best >= 0) regions[size_t(best)].push_back(static_cast<int>(f));
    }
    PolyRegion* out = new PolyRegion[regions.size()];
    for (size_t r = 0; r < regions.size(); ++r) {
        PolyRegion& pr = out[r];
        size_t total = 0;
        for (int f : regions[r]) total += m_faces[size_t(f)].edges.size();
        pr.points = new VEC2[total];
        pr.edgeTags = new int32_t[total];
        pr.vertexValues = new int32_t[total];
        pr.contourCount = static_cast<uint32_t>(regions[r].size());
        pr.contourSizes = new uint32_t[regions[r].size()];
        pr.contourTags = new int32_t[regions[r].size()];
        const HalfEdge& head = m_half[size_t(m_faces[size_t(regions[r][0])].edges[0])];
        pr.regionTag = m_regions[head.label.region].regionTag;
        size_t k = 0;
        for (size_t c = 0; c < regions[r].size(); ++c) {
            const Face& face = m_faces[size_t(regions[r][c])];
            pr.contourSizes[c] = static_cast<uint32_t>(face.edges.size());
            const HalfEdge& first = m_half[size_t(face.edges[0])];
            const PolyRegion& in = m_regions[first.label.region];
            pr.contourTags[c] = in.contourTags ? in.contourTags[first.label.contour] : 0;
            for (int h : face.edges) {
                const HalfEdge& he = m_half[size_t(h)];
                pr.points[k] = m_nodes[size_t(he.from)].pos;
                pr.vertexValues[k] = he.value;
                pr.edgeTags[k] = TagOf(he);
                ++k;
            }
        }
    }
    *result = out;
    *resultCount = static_cast<uint32_t>(regions.size());
}

void Engine::Run(float tolerance, PolyRegion** result, uint32_t* resultCount) {
    Box all;
    for (uint32_t r = 0; r < m_count; ++r) {
        const PolyRegion& reg = m_regions[r];
        if (reg.contourCount == 0 || !reg.points || !reg.contourSizes) continue;
        for (uint32_t i = 0; i < reg.contourSizes[0]; ++i) all.Add(reg.points[i]);
    }
    if (!(all.hi.x > all.lo.x)) return;
    m_tol = tolerance < 0 ? -tolerance * std::max(all.hi.x - all.lo.x, all.hi.y - all.lo.y) : tolerance;
    m_tol2 = m_tol * m_tol;

    for (uint32_t r = 0; r < m_count; ++r) {
        const PolyRegion& reg = m_regions[r];
        if (reg.contourCount == 0 || !reg.points || !reg.contourSizes || reg.contourSizes[0] < 3) continue;
        Box first;
        for (uint32_t i = 0; i < reg.contourSizes[0]; ++i) first.Add(reg.points[i]);
        uint32_t offset = 0;
        for (uint32_t c = 0; c < reg.contourCount; ++c) {
            const uint32_t n = reg.contourSizes[c];
            const Point2* pts = reg.points + offset;
            Box own;
            int longEdges = 0;
            for (uint32_t i = 0; i < n; ++i) {
                own.Add(pts[i]);
                if (LenSq(Sub(pts[(i + 1) % n], pts[i])) > m_tol2) ++longEdges;
            }
            const bool takesPart = c == 0 ? longEdges >= 2
                                          : n >= 3 && longEdges >= 3 && own.Overlaps(first, m_tol);
            if (!takesPart) {
                m_contours.push_back(ContourInfo{});
                offset += n;
                continue;
            }
            double area = 0;
            for (uint32_t i = 0; i < n; ++i) {
                const Point2 p = pts[i], q = pts[(i + 1) % n];
                if (LenSq(Sub(q, p)) <= m_tol2) continue;
                area += Cross(p, q);
                Edge e;
                const bool forward = q.x > p.x + m_tol || (p.x - m_tol < q.x && q.x < p.x + m_tol && q.y > p.y + m_tol);
                const int32_t vp = reg.vertexValues ? reg.vertexValues[offset + i] : 0;
                const int32_t vq = reg.vertexValues ? reg.vertexValues[offset + (i + 1) % n] : 0;
                e.inStart = p;
                e.inEnd = q;
                e.start = forward ? p : q;
                e.end = forward ? q : p;
                e.startValue = forward ? vp : vq;
                e.endValue = forward ? vq : vp;
                e.reversed = !forward;
                e.tag = reg.edgeTags ? reg.edgeTags[offset + i] : 0;
                e.region = static_cast<int>(r);
                e.contour = static_cast<int>(c);
                Geometry(e);
                const int idx = static_cast<int>(m_store.size());
                m_store.push_back(std::move(e));
                Insert(idx, 0, m_list.size());
            }
            ContourInfo info;
            info.contour = static_cast<int>(c);
            info.region = static_cast<int>(r);
            info.regionContours = static_cast<int>(reg.contourCount);
            info.points = pts;
            info.count = static_cast<int>(n);
            info.area = static_cast<float>(area / 2);
            info.box = own;
            m_contours.push_back(info);
            offset += n;
        }
    }
    if (m_list.empty()) return;
    DetectCrossings();
    BuildGraph();
    Trace(false);
    Classify();
    SelectAndMerge();
    Trace(true);
    Assemble(result, resultCount);
}

}  // namespace polyunion_detail

int32_t PolyRegionsUnion(const PolyRegion* regions, uint32_t count, float tolerance,
                         PolyRegion** result, uint32_t* resultCount) {
    if (result) *result = nullptr;
    if (resultCount) *resultCount = 0;
    if (!regions || count == 0 || !result || !resultCount || !std::isfinite(tolerance)) return 0;
    polyunion_detail::Engine engine(regions, count);
    engine.Run(tolerance, result, resultCount);
    return 0;
}

int32_t ClearPolyRegion(PolyRegion* region) {
    if (!region) return 0;
    delete[] region->points;
    delete[] region->contourSizes;
    delete[] region->vertexValues;
    delete[] region->edgeTags;
    delete[] region->contourTags;
    return 0;
}

int32_t FreePolyRegions(PolyRegion** holder, uint32_t count) {
    if (!holder && count == 0) return 0;
    if (!holder || count == 0) return kPolyUnionFehler;
    for (uint32_t i = 0; i < count; ++i) ClearPolyRegion(&(*holder)[i]);
    delete[] *holder;
    *holder = nullptr;
    return 0;
}

}  // namespace orbi
