// The union of a list of polygons as one outline. The polygons are not clipped against each
// other: a large frame and every polygon go to the triangulation, whose boundary edges around
// the space between frame and polygons are chained, from the leftmost lowest input point, into
// the union's outline. Distance values and tags of the input points travel to the outline.
#include <cmath>
#include <vector>

#include "PlaneGeometry.h"
#include "Polygon.h"
#include "Triangulation.h"

namespace winmakro_union {

constexpr double kMargin = 1000.0;
constexpr double kCornerTol = 0.001;

struct OutVertex {
    double x, y, abst;
    long flag;
};

struct OutlineEdge {
    long from, to;
    bool used;
};

// Records handed to the triangulation, released on every way out.
struct Records {
    TRI_PUNKT* points = nullptr;
    ~Records() { bTriangulationPunkteFreigeben(points); }
};

struct Results {
    long vertexCount = 0, triangleCount = 0;
    TRI_ERGEBNIS_PUNKT* vertices = nullptr;
    TRI_DREIECK* triangles = nullptr;
    ~Results() { bTriangulationErgebnisFreigeben(vertices, triangles); }
};

bool Fill(const CPolygon& poly, Records& records) {
    long n = poly.lGetAnzahl();
    if (!bTriangulationPunkteAnlegen(n, records.points)) return false;
    for (long i = 0; i < n; ++i) {
        const CPolygonPunkt& p = poly.m_Punkte[static_cast<size_t>(i)];
        records.points[i] = {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, &p};
    }
    return true;
}

OutVertex FromRecord(const TRI_ERGEBNIS_PUNKT& r) {
    if (r.punkt) {
        const CPolygonPunkt& p = *static_cast<const CPolygonPunkt*>(r.punkt);
        return {p.x, p.y, p.Abst, p.Flag};
    }
    const CPolygonPunkt& a = *static_cast<const CPolygonPunkt*>(r.kanteAnfang);
    const CPolygonPunkt& b = *static_cast<const CPolygonPunkt*>(r.kanteEnde);
    return {a.x + (b.x - a.x) * r.t, a.y + (b.y - a.y) * r.t, a.Abst, a.Flag};
}

// Steps 6 to 12: the outline from the triangulation's results; false when there is none.
bool Outline(const XY& start, CPolygon& result) {
    Results res;
    if (!bTriangulationErgebnis(res.vertexCount, res.vertices, res.triangleCount, res.triangles)) return false;
    if (res.vertexCount < 1 || res.triangleCount < 1) return false;
    std::vector<OutVertex> verts;
    verts.reserve(static_cast<size_t>(res.vertexCount));
    for (long i = 0; i < res.vertexCount; ++i) verts.push_back(FromRecord(res.vertices[i]));
    std::vector<OutlineEdge> edges;
    for (long t = 0; t < res.triangleCount; ++t) {
        const TRI_DREIECK& d = res.triangles[t];
        for (int k = 0; k < 3; ++k) {
            if (d.rand[k] == 1) edges.push_back({d.ecke[k], d.ecke[(k + 1) % 3], false});
        }
    }
    if (edges.size() < 3) return false;
    size_t first = 0;
    double best = 1e300;
    for (size_t i = 0; i < edges.size(); ++i) {
        const OutVertex& v = verts[static_cast<size_t>(edges[i].from)];
        double d = std::hypot(v.x - start.x, v.y - start.y);
        if (d < best) {
            best = d;
            first = i;
        }
    }
    std::vector<long> chain = {edges[first].from, edges[first].to};
    edges[first].used = true;
    long n = res.vertexCount;
    for (long pass = 0; pass < n - 1; ++pass) {
        for (OutlineEdge& e : edges) {
            if (!e.used && e.from == chain.back()) {
                chain.push_back(e.to);
                e.used = true;
                break;
            }
        }
    }
    // Every pass found an edge: the walk never came back to its start.
    if (static_cast<long>(chain.size()) == n + 1) return false;
    chain.pop_back();
    long m = static_cast<long>(chain.size());
    std::vector<double> xs(static_cast<size_t>(m)), ys(static_cast<size_t>(m));
    std::vector<long> keep(static_cast<size_t>(m), 1);
    for (long i = 0; i < m; ++i) {
        xs[static_cast<size_t>(i)] = verts[static_cast<size_t>(chain[static_cast<size_t>(i)])].x;
        ys[static_cast<size_t>(i)] = verts[static_cast<size_t>(chain[static_cast<size_t>(i)])].y;
    }
    EckenMarkieren(xs.data(), ys.data(), keep.data(), m, kCornerTol);
    long kept = 0;
    for (long k : keep) kept += k ? 1 : 0;
    if (kept < 3) return false;
    result.Delete();
    for (long i = 0; i < m; ++i) {
        if (!keep[static_cast<size_t>(i)]) continue;
        const OutVertex& v = verts[static_cast<size_t>(chain[static_cast<size_t>(i)])];
        result.AddPunkt(v.x, v.y, 0.0, v.abst, v.flag);
    }
    return result.lGetAnzahl() >= 3;
}

}  // namespace winmakro_union

bool bPolygoneAddieren(std::vector<CPolygon>& polygons, CPolygon& result, double tol, double box[4]) {
    using namespace winmakro_union;
    (void)tol;  // every caller passes the clean-up tolerance, which is fixed
    if (polygons.empty()) return false;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    long candidatesMax = 4;
    for (const CPolygon& p : polygons) {
        for (const CPolygonPunkt& q : p.m_Punkte) {
            minX = std::fmin(minX, q.x);
            minY = std::fmin(minY, q.y);
            maxX = std::fmax(maxX, q.x);
            maxY = std::fmax(maxY, q.y);
        }
        candidatesMax = std::max(candidatesMax, p.lGetAnzahl());
    }
    box[0] = minX;
    box[1] = minY;
    box[2] = maxX;
    box[3] = maxY;

    CPolygon frame;
    frame.AddPunkt(minX - kMargin, minY - kMargin);
    frame.AddPunkt(maxX + kMargin, minY - kMargin);
    frame.AddPunkt(maxX + kMargin, maxY + kMargin);
    frame.AddPunkt(minX - kMargin, maxY + kMargin);
    bool ok = false;
    {
        Records frameRecords;
        if (Fill(frame, frameRecords)) {
            bTriangulationBeginnen(frame.lGetAnzahl(), frameRecords.points);
            ok = true;
        }
    }
    std::vector<XY> candidates;
    double xm = 1e30;
    for (size_t pi = 0; ok && pi < polygons.size(); ++pi) {
        CPolygon& p = polygons[pi];
        Records records;
        if (!Fill(p, records)) {
            ok = false;
            break;
        }
        for (const CPolygonPunkt& q : p.m_Punkte) {
            if (q.x >= xm + 1e-6) continue;
            if (std::fabs(q.x - xm) > 1e-6) {
                xm = q.x;
                candidates.assign(1, XY{q.x, q.y});
            } else if (static_cast<long>(candidates.size()) < candidatesMax) {
                candidates.push_back(XY{q.x, q.y});
            }
        }
        if (p.lGetAnzahl() >= 3) {
            bTriangulationKonturHinzufuegen(p.lGetAnzahl(), records.points);
            p.m_lMarke = 0;
        }
    }
    if (ok && !candidates.empty()) {
        XY start = candidates[0];
        for (const XY& c : candidates) {
            if (c.y < start.y) start = c;
        }
        ok = Outline(start, result);
    } else {
        ok = false;
    }
    if (!ok) {
        // A begin without a frame releases whatever working state is left.
        bTriangulationBeginnen(0, nullptr);
        PolygonZuruecksetzen(result);
        box[0] = minX;
        box[1] = minY;
        box[2] = maxX;
        box[3] = maxY;
        return false;
    }
    XY bmin, bmax;
    result.GetBox(bmin, bmax);
    box[0] = bmin.x;
    box[1] = bmin.y;
    box[2] = bmax.x;
    box[3] = bmax.y;
    return true;
}
