// Scanbeam polygon clipper: difference, intersection, exclusive-or and union of two polygon
// sets, returned as contours flagged outer or hole, or as triangle strips.
//
// Conventions: plan coordinates (the library works in centimetres), x to the right, y up; the
// sweep runs upwards in y. Each input polygon is filled by the even-odd rule over all of its
// contours, whatever their orientation or hole flags: a contour inside another contour of the
// same polygon is a hole. Contours are closed rings (the last vertex joins the first; no
// repeated closing vertex). Coincident edges and equal slopes are decided within
// kGeoClipEpsilon; every other decision is exact.
//
// Ownership: the arrays inside these records live on the heap (new[]). Build a polygon with
// geo_add_contour and release it, or any result, with geo_free_clip_polygon / geo_free_strips.
// Heap exhaustion throws std::bad_alloc; nothing else is reported.
#pragma once

#include <cstdint>

constexpr double kGeoClipEpsilon = 1e-10;

// The operation; a 32-bit integer. Values outside 0..3 give an empty result.
enum GeoClipOp : int32_t {
    GEO_DIFFERENCE = 0,    // inside the subject and outside the clip polygon
    GEO_INTERSECTION = 1,  // inside both
    GEO_XOR = 2,           // inside exactly one of them
    GEO_UNION = 3,         // inside at least one of them
};

struct GeoClipVertex {
    double x;
    double y;
};

// A closed ring of num_vertices vertices (a contour), or one triangle strip: in a strip of n
// vertices every three consecutive vertices form a triangle, n - 2 in all.
struct GeoVertexList {
    int32_t num_vertices;
    GeoClipVertex* vertex;
};

// A polygon set. The empty polygon has num_contours 0 and both pointers null. hole[i] is
// nonzero when contour i is a hole; the clipper ignores it on input and sets it on output.
struct GeoClipPolygon {
    int32_t num_contours;
    int32_t* hole;
    GeoVertexList* contour;
};

struct GeoStripList {
    int32_t num_strips;
    GeoVertexList* strip;
};

// result = subject OP clip. result may be the same record as subject or clip: that input is
// released once it has been read, and the record then receives the result. Otherwise the
// inputs are left as they were and result's previous contents are overwritten (not freed).
// Result contours come out newest first, outer contours with hole 0 and holes with hole 1;
// contours of fewer than 3 vertices are dropped.
void geo_clip_polygons(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip,
                       GeoClipPolygon* result);

// The same operation with the result area cut into triangle strips of at least 3 vertices.
// An empty area gives num_strips 0 and a null array.
void geo_clip_to_strips(GeoClipOp op, const GeoClipPolygon* subject, const GeoClipPolygon* clip,
                        GeoStripList* strips);

// Triangle strips covering the even-odd fill of one polygon.
void geo_polygon_to_strips(const GeoClipPolygon* polygon, GeoStripList* strips);

// Appends a copy of vertexList as a new contour with the given hole flag.
void geo_add_contour(GeoClipPolygon* polygon, const GeoVertexList* vertexList, int32_t hole);

// Releases every array of the polygon and leaves it empty. Safe on the empty polygon.
void geo_free_clip_polygon(GeoClipPolygon* polygon);

// Releases every strip and leaves the list empty.
void geo_free_strips(GeoStripList* strips);
