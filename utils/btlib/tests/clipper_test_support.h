// Helpers for the clipper tests: building polygons, even-odd containment, areas, and an
// independent point-sampling oracle for the four operations.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "clipper.h"

namespace cliptest {

using Ring = std::vector<GeoClipVertex>;
using Rings = std::vector<Ring>;

// Owns a GeoClipPolygon for the length of a test.
struct ClipPolygon {
    GeoClipPolygon p{0, nullptr, nullptr};
    ClipPolygon() = default;
    explicit ClipPolygon(const Rings& rings) {
        for (const Ring& r : rings) {
            GeoVertexList list{static_cast<int32_t>(r.size()), const_cast<GeoClipVertex*>(r.data())};
            geo_add_contour(&p, &list, 0);
        }
    }
    ClipPolygon(const ClipPolygon&) = delete;
    ClipPolygon& operator=(const ClipPolygon&) = delete;
    ~ClipPolygon() { geo_free_clip_polygon(&p); }
};

struct Strips {
    GeoStripList s{0, nullptr};
    Strips() = default;
    Strips(const Strips&) = delete;
    Strips& operator=(const Strips&) = delete;
    ~Strips() { geo_free_strips(&s); }
};

inline bool InsideEvenOdd(const GeoClipPolygon& p, double x, double y) {
    bool in = false;
    for (int32_t c = 0; c < p.num_contours; ++c) {
        const GeoVertexList& l = p.contour[c];
        for (int32_t i = 0, j = l.num_vertices - 1; i < l.num_vertices; j = i++) {
            const GeoClipVertex a = l.vertex[i], b = l.vertex[j];
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
        }
    }
    return in;
}

inline double SignedArea(const GeoVertexList& l) {
    double s = 0;
    for (int32_t i = 0, j = l.num_vertices - 1; i < l.num_vertices; j = i++) {
        s += l.vertex[j].x * l.vertex[i].y - l.vertex[i].x * l.vertex[j].y;
    }
    return s / 2;
}

// Area as the hole flags tell it: outer contours add, holes subtract.
inline double FlaggedArea(const GeoClipPolygon& p) {
    double a = 0;
    for (int32_t c = 0; c < p.num_contours; ++c) {
        const double m = std::fabs(SignedArea(p.contour[c]));
        a += p.hole[c] ? -m : m;
    }
    return a;
}

inline double TriangleArea(GeoClipVertex a, GeoClipVertex b, GeoClipVertex c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

inline double StripArea(const GeoStripList& s) {
    double a = 0;
    for (int32_t i = 0; i < s.num_strips; ++i) {
        const GeoVertexList& l = s.strip[i];
        for (int32_t k = 0; k + 2 < l.num_vertices; ++k) a += TriangleArea(l.vertex[k], l.vertex[k + 1], l.vertex[k + 2]);
    }
    return a;
}

inline bool Expected(GeoClipOp op, bool inSubject, bool inClip) {
    switch (op) {
        case GEO_DIFFERENCE: return inSubject && !inClip;
        case GEO_INTERSECTION: return inSubject && inClip;
        case GEO_XOR: return inSubject != inClip;
        default: return inSubject || inClip;
    }
}

// Sample points on an irrational-looking lattice that avoids the integer grid of the cases.
template <class Fn>
void ForSamples(double x0, double y0, double x1, double y1, int n, Fn fn) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            fn(x0 + (x1 - x0) * (i + 0.4913) / n, y0 + (y1 - y0) * (j + 0.5377) / n);
        }
    }
}

// Sorted distinct vertices of all contours.
inline std::vector<std::pair<double, double>> VertexSet(const GeoClipPolygon& p) {
    std::vector<std::pair<double, double>> v;
    for (int32_t c = 0; c < p.num_contours; ++c) {
        for (int32_t i = 0; i < p.contour[c].num_vertices; ++i) v.emplace_back(p.contour[c].vertex[i].x, p.contour[c].vertex[i].y);
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace cliptest
