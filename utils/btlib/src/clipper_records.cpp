// Building and releasing the clipper's polygon and strip records.

#include "clipper.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "clipper_sweep.h"

namespace geoclip {

GeoClipPolygon AllocateContourBlock(int32_t numContours, size_t numVertices) {
    const size_t count = static_cast<size_t>(numContours);
    const size_t bytes = count * sizeof(GeoVertexList) + numVertices * sizeof(GeoClipVertex) +
                         count * sizeof(int32_t);
    auto* contours = static_cast<GeoVertexList*>(::operator new(bytes));
    auto* vertices = reinterpret_cast<GeoClipVertex*>(contours + count);
    return {numContours, reinterpret_cast<int32_t*>(vertices + numVertices), contours};
}

namespace {

// True when the polygon's arrays are laid out as AllocateContourBlock lays them out. Arrays
// from separate new[] calls never sit back to back like this: every heap block starts behind
// its own header. Only the record's own arrays are read.
bool IsContourBlock(const GeoClipPolygon* polygon) {
    const int32_t n = polygon->num_contours;
    if (n <= 0 || !polygon->contour || !polygon->hole) return false;
    auto expected = reinterpret_cast<const GeoClipVertex*>(polygon->contour + n);
    for (int32_t c = 0; c < n; ++c) {
        const GeoVertexList& contour = polygon->contour[c];
        if (contour.vertex != expected || contour.num_vertices < 0) return false;
        expected += contour.num_vertices;
    }
    return reinterpret_cast<const void*>(expected) == static_cast<const void*>(polygon->hole);
}

// Gives every contour of a one-block polygon arrays of its own, so they can be taken over one
// by one. All allocations come first: a failed one leaves the polygon as it was.
void SplitContourBlock(GeoClipPolygon* polygon) {
    const int32_t n = polygon->num_contours;
    auto* holes = new int32_t[n];
    GeoVertexList* contours = nullptr;
    int32_t made = 0;
    try {
        contours = new GeoVertexList[n];
        for (; made < n; ++made) {
            const GeoVertexList& from = polygon->contour[made];
            contours[made] = {from.num_vertices, new GeoClipVertex[from.num_vertices > 0 ? from.num_vertices : 1]};
            std::copy_n(from.vertex, from.num_vertices, contours[made].vertex);
        }
    } catch (...) {
        for (int32_t c = 0; c < made; ++c) delete[] contours[c].vertex;
        delete[] contours;
        delete[] holes;
        throw;
    }
    std::copy_n(polygon->hole, n, holes);
    ::operator delete(polygon->contour);
    polygon->hole = holes;
    polygon->contour = contours;
}

}  // namespace
}  // namespace geoclip

void geo_add_contour(GeoClipPolygon* polygon, const GeoVertexList* vertexList, int32_t hole) {
    if (geoclip::IsContourBlock(polygon)) geoclip::SplitContourBlock(polygon);
    const int32_t oldCount = polygon->num_contours;
    const int32_t vertexCount = std::max<int32_t>(vertexList->num_vertices, 0);

    // Allocate everything before touching the polygon, so a failed allocation leaves it whole.
    auto* holes = new int32_t[oldCount + 1];
    GeoVertexList* contours = nullptr;
    GeoClipVertex* vertices = nullptr;
    try {
        contours = new GeoVertexList[oldCount + 1];
        vertices = new GeoClipVertex[vertexCount > 0 ? vertexCount : 1];
    } catch (...) {
        delete[] contours;
        delete[] holes;
        throw;
    }

    // The old contours' vertex arrays are taken over, not copied.
    std::copy_n(polygon->hole, oldCount, holes);
    std::copy_n(polygon->contour, oldCount, contours);
    holes[oldCount] = hole;
    std::copy_n(vertexList->vertex, vertexCount, vertices);
    contours[oldCount] = {vertexCount, vertices};

    delete[] polygon->hole;
    delete[] polygon->contour;
    polygon->hole = holes;
    polygon->contour = contours;
    polygon->num_contours = oldCount + 1;
}

void geo_free_clip_polygon(GeoClipPolygon* polygon) {
    if (geoclip::IsContourBlock(polygon)) {
        ::operator delete(polygon->contour);
    } else {
        for (int32_t c = 0; c < polygon->num_contours; ++c) delete[] polygon->contour[c].vertex;
        delete[] polygon->hole;
        delete[] polygon->contour;
    }
    polygon->num_contours = 0;
    polygon->hole = nullptr;
    polygon->contour = nullptr;
}

void geo_free_strips(GeoStripList* strips) {
    for (int32_t s = 0; s < strips->num_strips; ++s) delete[] strips->strip[s].vertex;
    delete[] strips->strip;
    strips->num_strips = 0;
    strips->strip = nullptr;
}
