// The geometry library's clipper union of a list of outlines, with the check values the union of
// this library is compared on (corners, area). Shared by the benchmark and the tests.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "Polygon.h"
#include "clipper.h"

struct ClipperUnionCheck {
    long corners = 0;
    double area = 0.0;
};

inline ClipperUnionCheck ClipperUnion(const std::vector<CPolygon>& list) {
    GeoClipPolygon acc{0, nullptr, nullptr};
    for (const CPolygon& p : list) {
        std::vector<GeoClipVertex> v;
        for (const CPolygonPunkt& q : p.m_Punkte) v.push_back({q.x, q.y});
        GeoVertexList ring{static_cast<int32_t>(v.size()), v.data()};
        int32_t hole = 0;
        GeoClipPolygon one{1, &hole, &ring};
        geo_clip_polygons(GEO_UNION, &acc, &one, &acc);
    }
    ClipperUnionCheck c;
    for (int32_t k = 0; k < acc.num_contours; ++k) {
        const GeoVertexList& l = acc.contour[k];
        double s = 0;
        for (int32_t i = 0; i < l.num_vertices; ++i) {
            const GeoClipVertex& a = l.vertex[i];
            const GeoClipVertex& b = l.vertex[(i + 1) % l.num_vertices];
            s += a.x * b.y - b.x * a.y;
        }
        c.area += (acc.hole[k] ? -1 : 1) * std::fabs(s) / 2;
        c.corners += l.num_vertices;
    }
    geo_free_clip_polygon(&acc);
    return c;
}
