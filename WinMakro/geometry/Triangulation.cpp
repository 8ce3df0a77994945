// The triangulation service beneath the polygon union.
#include "Triangulation.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

namespace winmakro_tri {

constexpr double kMerge = 0.001;
constexpr double kLimit = 100000.0;
constexpr long kMaxSteps = 5000;
constexpr double kPi = 3.141592653589793;

struct V3 {
    double x = 0, y = 0, z = 0;
};

struct Box {
    double minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
    void Add(double x, double y) {
        minX = std::fmin(minX, x);
        minY = std::fmin(minY, y);
        maxX = std::fmax(maxX, x);
        maxY = std::fmax(maxY, y);
    }
    bool Overlaps(const Box& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    bool Contains(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

struct Origin {
    TRI_PUNKT input{};
    bool corner = true;
    long a = -1, b = -1;
    float t = 0.0f;
};

struct Edge {
    Box box;
    double A = 0, B = 0, C = 0;
    double D(double x, double y) const { return A * x + B * y + C; }
};

struct Contour {
    std::vector<long> vertex;
    std::vector<Edge> edges;
    Box box;
};

struct FrontEdge {
    long a, b;
};

// The one working state of the process.
struct State {
    bool begun = false;
    V3 u, v, n, o;
    std::vector<V3> vertices;
    std::vector<Origin> origins;
    std::vector<Contour> contours;

    void Clear() {
        begun = false;
        vertices.clear();
        origins.clear();
        contours.clear();
    }
};

State g_state;

double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Sub(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Scale(const V3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

V3 ToPlane(const State& s, const TRI_PUNKT& p) {
    V3 q = Sub(V3{p.x, p.y, p.z}, s.o);
    return {Dot(s.u, q), Dot(s.v, q), Dot(s.n, q)};
}

// Index of the vertex the point becomes; new is set when it was not merged with an earlier one.
long EnterVertex(State& s, const V3& p, bool& isNew) {
    for (size_t i = 0; i < s.vertices.size(); ++i) {
        const V3& q = s.vertices[i];
        if (std::fabs(q.x - p.x) < kMerge && std::fabs(q.y - p.y) < kMerge) {
            V3 d = Sub(q, p);
            if (Dot(d, d) < kMerge * kMerge) {
                isNew = false;
                return static_cast<long>(i);
            }
        }
    }
    if (s.vertices.size() == s.vertices.capacity()) s.vertices.reserve(s.vertices.size() + 1000);
    s.vertices.push_back(p);
    isNew = true;
    return static_cast<long>(s.vertices.size() - 1);
}

void AddContour(State& s, long n, const TRI_PUNKT* points) {
    Contour c;
    c.vertex.reserve(static_cast<size_t>(n));
    std::vector<V3> plane;
    for (long i = 0; i < n; ++i) {
        V3 p = ToPlane(s, points[i]);
        bool isNew = false;
        long index = EnterVertex(s, p, isNew);
        if (isNew) {
            Origin o;
            o.input = points[i];
            s.origins.push_back(o);
        }
        c.vertex.push_back(index);
        plane.push_back(p);
        c.box.Add(p.x, p.y);
    }
    for (long i = 0; i < n; ++i) {
        const V3& a = plane[static_cast<size_t>(i)];
        const V3& b = plane[static_cast<size_t>((i + 1) % n)];
        Edge e;
        e.box.Add(a.x, a.y);
        e.box.Add(b.x, b.y);
        double dx = b.x - a.x, dy = b.y - a.y;
        double len = std::hypot(dx, dy);
        if (!(len > 0.0)) len = 0.000001;
        e.A = dy / len;
        e.B = -dx / len;
        e.C = (dx * a.y - dy * a.x) / len;
        c.edges.push_back(e);
    }
    s.contours.push_back(std::move(c));
}

// Parameter of x along a->b, by the larger extent.
double Param(const V3& a, const V3& b, double x, double y) {
    double ex = b.x - a.x, ey = b.y - a.y;
    if (std::fabs(ey) > std::fabs(ex)) return ey != 0.0 ? (y - a.y) / ey : 0.0;
    return ex != 0.0 ? (x - a.x) / ex : 0.0;
}

bool InsideEdge(const V3& a, const V3& b, double x, double y, double& t) {
    double da = (x - a.x) * (x - a.x) + (y - a.y) * (y - a.y);
    double db = (x - b.x) * (x - b.x) + (y - b.y) * (y - b.y);
    if (da <= 0.000001 || db <= 0.000001) return false;
    t = Param(a, b, x, y);
    return t > 0.0 && t < 1.0;
}

void AddCrossings(State& s) {
    size_t count = s.contours.size();
    for (size_t pi = 0; pi < count; ++pi) {
        for (size_t qi = pi + 1; qi < count; ++qi) {
            const Contour& P = s.contours[pi];
            const Contour& Q = s.contours[qi];
            if (!P.box.Overlaps(Q.box)) continue;
            size_t np = P.vertex.size(), nq = Q.vertex.size();
            for (size_t i = 0; i < np; ++i) {
                const Edge& ei = P.edges[i];
                if (!ei.box.Overlaps(Q.box)) continue;
                long ia = P.vertex[i], ib = P.vertex[(i + 1) % np];
                for (size_t k = 0; k < nq; ++k) {
                    const Edge& ek = Q.edges[k];
                    if (!ek.box.Overlaps(ei.box)) continue;
                    double det = ei.A * ek.B - ei.B * ek.A;
                    if (std::fabs(det) < 0.001) continue;
                    double x = (ei.B * ek.C - ek.B * ei.C) / det;
                    double y = (ek.A * ei.C - ei.A * ek.C) / det;
                    // Copies: entering a vertex may move the vertex array.
                    V3 a = s.vertices[static_cast<size_t>(ia)], b = s.vertices[static_cast<size_t>(ib)];
                    V3 c = s.vertices[static_cast<size_t>(Q.vertex[k])];
                    V3 d = s.vertices[static_cast<size_t>(Q.vertex[(k + 1) % nq])];
                    double t = 0, tk = 0;
                    if (!InsideEdge(a, b, x, y, t) || !InsideEdge(c, d, x, y, tk)) continue;
                    bool isNew = false;
                    EnterVertex(s, V3{x, y, a.z + (b.z - a.z) * t}, isNew);
                    if (isNew) {
                        Origin o;
                        o.corner = false;
                        o.a = ia;
                        o.b = ib;
                        o.t = static_cast<float>(t);
                        s.origins.push_back(o);
                    }
                }
            }
        }
    }
}

double Cross2(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

struct Triangulator {
    const State& s;
    std::vector<long> state;
    std::vector<FrontEdge> front;
    std::vector<long> triangles;  // three indices per triangle

    explicit Triangulator(const State& st) : s(st), state(st.vertices.size(), -1) {}

    const V3& P(long i) const { return s.vertices[static_cast<size_t>(i)]; }

    // Side value of x against the line p->q.
    double Side(const V3& x, const V3& p, const V3& q) const { return Cross2(x.x - p.x, x.y - p.y, q.x - p.x, q.y - p.y); }

    bool NewEdgeBlockedByContours(long v, long c, const Box& tri) const {
        const V3& pv = P(v);
        const V3& pc = P(c);
        for (const Contour& k : s.contours) {
            if (!k.box.Overlaps(tri)) continue;
            size_t n = k.vertex.size();
            for (size_t i = 0; i < n; ++i) {
                const Edge& e = k.edges[i];
                if (!e.box.Overlaps(tri)) continue;
                double dc = e.D(pc.x, pc.y), dv = e.D(pv.x, pv.y);
                if (std::fabs(dc) < 0.001 || std::fabs(dv) < 0.001 || dv * dc >= -0.000001) continue;
                const V3& a = P(k.vertex[i]);
                const V3& b = P(k.vertex[(i + 1) % n]);
                if (Side(a, pv, pc) * Side(b, pv, pc) < -0.000001) return true;
            }
        }
        return false;
    }

    bool Blocked(long a, long b, long c, size_t top) const {
        Box tri;
        tri.Add(P(a).x, P(a).y);
        tri.Add(P(b).x, P(b).y);
        tri.Add(P(c).x, P(c).y);
        auto sharesVertex = [a, b, c](const FrontEdge& f) {
            return f.a == a || f.a == b || f.a == c || f.b == a || f.b == b || f.b == c;
        };
        const V3& pc = P(c);
        for (size_t i = 0; i < front.size(); ++i) {
            if (i == top || sharesVertex(front[i])) continue;
            const V3& p = P(front[i].a);
            const V3& q = P(front[i].b);
            for (long v : {a, b}) {
                const V3& pv = P(v);
                if (Side(pv, p, q) * Side(pc, p, q) < -0.000001 && Side(p, pv, pc) * Side(q, pv, pc) < -0.000001) {
                    return true;
                }
            }
        }
        return NewEdgeBlockedByContours(a, c, tri) || NewEdgeBlockedByContours(b, c, tri);
    }

    void Push(long a, long b) {
        front.push_back({a, b});
        ++state[static_cast<size_t>(a)];
        ++state[static_cast<size_t>(b)];
    }

    // Adds the edge to the front, or closes it against its reverse already there.
    void PushOrClose(long a, long b) {
        for (size_t i = front.size(); i-- > 0;) {
            if (front[i].a == b && front[i].b == a) {
                front.erase(front.begin() + static_cast<long>(i));
                --state[static_cast<size_t>(a)];
                --state[static_cast<size_t>(b)];
                return;
            }
        }
        Push(a, b);
    }

    // The Delaunay candidate for the edge (a, b); -1 when none. With checkEach, every
    // candidate that would become the best is tested against the constraints first.
    long Search(long a, long b, size_t top, bool checkEach) const {
        const V3& pa = P(a);
        const V3& pb = P(b);
        double dx = pa.x - pb.x, dy = pa.y - pb.y;
        double l = dx * dx + dy * dy;
        double best = 1e20;
        long winner = -1;
        for (size_t i = 0; i < state.size(); ++i) {
            if (state[i] == 0) continue;
            const V3& p = s.vertices[i];
            double px = p.x - pb.x, py = p.y - pb.y;
            double sv = dx * py - dy * px;
            if (sv <= 1e-12) continue;
            if ((sv - best) * sv > l * l / 4) continue;
            double w = dx * px + dy * py;
            double c = ((w - l) * w) / sv + sv;
            if (c >= best) continue;
            if (checkEach && Blocked(a, b, static_cast<long>(i), top)) continue;
            best = c;
            winner = static_cast<long>(i);
        }
        return winner;
    }

    bool Run() {
        size_t n = s.vertices.size();
        if (n < 3) return false;
        long j = -1;
        double best = 1e20;
        for (size_t i = 1; i < n; ++i) {
            V3 d = Sub(s.vertices[i], s.vertices[0]);
            double dd = d.x * d.x + d.y * d.y;
            if (dd < best) {
                best = dd;
                j = static_cast<long>(i);
            }
        }
        if (j < 0) return false;
        front.push_back({0, j});
        front.push_back({j, 0});
        state[0] = 2;
        state[static_cast<size_t>(j)] = 2;
        long steps = 0;
        while (!front.empty()) {
            if (++steps > kMaxSteps) return false;
            size_t top = front.size() - 1;
            long a = front[top].a, b = front[top].b;
            long keepA = state[static_cast<size_t>(a)], keepB = state[static_cast<size_t>(b)];
            state[static_cast<size_t>(a)] = 0;
            state[static_cast<size_t>(b)] = 0;
            long c = Search(a, b, top, false);
            if (c >= 0 && Blocked(a, b, c, top)) c = Search(a, b, top, true);
            state[static_cast<size_t>(a)] = keepA;
            state[static_cast<size_t>(b)] = keepB;
            front.pop_back();
            --state[static_cast<size_t>(a)];
            --state[static_cast<size_t>(b)];
            if (c < 0) continue;
            triangles.push_back(b);
            triangles.push_back(a);
            triangles.push_back(c);
            if (state[static_cast<size_t>(c)] == -1) {
                state[static_cast<size_t>(c)] = 0;
                Push(a, c);
                Push(c, b);
            } else {
                PushOrClose(a, c);
                PushOrClose(c, b);
            }
        }
        return !triangles.empty();
    }
};

// Signed angle under which p1->p2 is seen from g.
double SeenAngle(const V3& g, const V3& p1, const V3& p2) {
    double rx = p1.x - g.x, ry = p1.y - g.y, sx = p2.x - g.x, sy = p2.y - g.y;
    double rr = rx * rx + ry * ry, ss = sx * sx + sy * sy;
    if (rr * ss < 1e-10) return 0.0;
    double dot = rx * sx + ry * sy;
    double k = std::fmin(dot * dot / (rr * ss), 1.0);
    double angle = std::acos(2 * k - 1) / 2;
    if (dot < 0) angle = kPi - angle;
    if (Cross2(rx, ry, sx, sy) < 0) angle = -angle;
    return angle;
}

// 1 inside, 0 on the outline, -1 outside (tolerance 0.001).
int Locate(const State& s, const Contour& c, const V3& g) {
    double sum = 0.0;
    size_t n = c.vertex.size();
    for (size_t i = 0; i < n; ++i) {
        double a = SeenAngle(g, s.vertices[static_cast<size_t>(c.vertex[i])],
                             s.vertices[static_cast<size_t>(c.vertex[(i + 1) % n])]);
        if (std::fabs(std::fabs(a) - kPi) < 0.001) return 0;
        sum += a;
    }
    return std::fabs(std::fabs(sum) - 2 * kPi) < 0.001 ? 1 : -1;
}

bool Keep(const State& s, const V3& g) {
    for (size_t i = 1; i < s.contours.size(); ++i) {
        if (s.contours[i].box.Contains(g.x, g.y) && Locate(s, s.contours[i], g) >= 0) return false;
    }
    return Locate(s, s.contours[0], g) == 1;
}

double FrameOrientation(const State& s) {
    const Contour& f = s.contours[0];
    size_t n = f.vertex.size();
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const V3& a = s.vertices[static_cast<size_t>(f.vertex[i])];
        const V3& b = s.vertices[static_cast<size_t>(f.vertex[(i + 1) % n])];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool Results(long& vertexCount, TRI_ERGEBNIS_PUNKT*& vertices, long& triangleCount, TRI_DREIECK*& triangles) {
    State& s = g_state;
    AddCrossings(s);
    if (s.vertices.empty()) return true;
    Triangulator tri(s);
    if (!tri.Run()) return false;
    std::vector<long> kept;
    for (size_t t = 0; t + 2 < tri.triangles.size(); t += 3) {
        const V3& a = s.vertices[static_cast<size_t>(tri.triangles[t])];
        const V3& b = s.vertices[static_cast<size_t>(tri.triangles[t + 1])];
        const V3& c = s.vertices[static_cast<size_t>(tri.triangles[t + 2])];
        V3 g{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        if (Keep(s, g)) kept.push_back(static_cast<long>(t));
    }
    if (kept.empty()) return true;
    std::vector<long> number(s.vertices.size(), -1);
    for (long t : kept) {
        for (int k = 0; k < 3; ++k) number[static_cast<size_t>(tri.triangles[static_cast<size_t>(t + k)])] = 0;
    }
    long used = 0;
    for (long& v : number) {
        if (v == 0) v = used++;
    }
    vertices = new (std::nothrow) TRI_ERGEBNIS_PUNKT[static_cast<size_t>(used)];
    triangles = new (std::nothrow) TRI_DREIECK[kept.size()];
    if (!vertices || !triangles) {
        delete[] vertices;
        delete[] triangles;
        vertices = nullptr;
        triangles = nullptr;
        return false;
    }
    for (size_t i = 0; i < number.size(); ++i) {
        if (number[i] < 0) continue;
        const Origin& o = s.origins[i];
        TRI_ERGEBNIS_PUNKT& r = vertices[number[i]];
        if (o.corner) {
            r = {o.input.ref, nullptr, nullptr, 0.0f};
        } else {
            r = {nullptr, s.origins[static_cast<size_t>(o.a)].input.ref, s.origins[static_cast<size_t>(o.b)].input.ref,
                 o.t};
        }
    }
    bool reverse = FrameOrientation(s) < 0;
    std::unordered_map<uint64_t, int> uses;
    auto key = [](long p, long q) {
        uint64_t lo = static_cast<uint64_t>(p < q ? p : q), hi = static_cast<uint64_t>(p < q ? q : p);
        return (hi << 32) | lo;
    };
    for (size_t i = 0; i < kept.size(); ++i) {
        const long* src = &tri.triangles[static_cast<size_t>(kept[i])];
        TRI_DREIECK& d = triangles[i];
        d.ecke[0] = number[static_cast<size_t>(src[0])];
        d.ecke[1] = number[static_cast<size_t>(reverse ? src[2] : src[1])];
        d.ecke[2] = number[static_cast<size_t>(reverse ? src[1] : src[2])];
        for (int k = 0; k < 3; ++k) ++uses[key(d.ecke[k], d.ecke[(k + 1) % 3])];
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        TRI_DREIECK& d = triangles[i];
        for (int k = 0; k < 3; ++k) d.rand[k] = uses[key(d.ecke[k], d.ecke[(k + 1) % 3])] == 1 ? 1 : 0;
    }
    vertexCount = used;
    triangleCount = static_cast<long>(kept.size());
    return true;
}

}  // namespace winmakro_tri

bool bTriangulationPunkteAnlegen(long n, TRI_PUNKT*& points) {
    points = new (std::nothrow) TRI_PUNKT[n > 0 ? static_cast<size_t>(n) : 1]();
    return points != nullptr;
}

bool bTriangulationPunkteFreigeben(TRI_PUNKT*& points) {
    delete[] points;
    points = nullptr;
    return true;
}

bool bTriangulationBeginnen(long n, const TRI_PUNKT* frame) {
    using namespace winmakro_tri;
    State& s = g_state;
    s.Clear();
    if (!frame || n < 3) return false;
    for (long i = 0; i < n; ++i) {
        V3 p{frame[i].x, frame[i].y, frame[i].z};
        V3 next{frame[(i + 1) % n].x, frame[(i + 1) % n].y, frame[(i + 1) % n].z};
        V3 prev{frame[(i + n - 1) % n].x, frame[(i + n - 1) % n].y, frame[(i + n - 1) % n].z};
        V3 e1 = Sub(next, p), e2 = Sub(prev, p);
        V3 normal = Cross(e1, e2);
        if (Length(normal) < 1e-15) continue;
        s.n = Scale(normal, 1.0 / Length(normal));
        s.u = Scale(e1, 1.0 / Length(e1));
        V3 v = Cross(s.n, s.u);
        s.v = Scale(v, 1.0 / Length(v));
        s.o = V3{frame[0].x, frame[0].y, frame[0].z};
        s.begun = true;
        AddContour(s, n, frame);
        return true;
    }
    s.Clear();
    return false;
}

bool bTriangulationKonturHinzufuegen(long n, const TRI_PUNKT* points) {
    using namespace winmakro_tri;
    State& s = g_state;
    if (!s.begun || !points || n < 1) {
        s.Clear();
        return false;
    }
    AddContour(s, n, points);
    return true;
}

bool bTriangulationErgebnis(long& vertexCount, TRI_ERGEBNIS_PUNKT*& vertices, long& triangleCount,
                            TRI_DREIECK*& triangles) {
    using namespace winmakro_tri;
    vertexCount = triangleCount = 0;
    vertices = nullptr;
    triangles = nullptr;
    bool ok = g_state.begun && Results(vertexCount, vertices, triangleCount, triangles);
    if (!ok) {
        vertexCount = triangleCount = 0;
        delete[] vertices;
        delete[] triangles;
        vertices = nullptr;
        triangles = nullptr;
    }
    g_state.Clear();
    return ok;
}

bool bTriangulationErgebnisFreigeben(TRI_ERGEBNIS_PUNKT*& vertices, TRI_DREIECK*& triangles) {
    delete[] vertices;
    delete[] triangles;
    vertices = nullptr;
    triangles = nullptr;
    return true;
}
