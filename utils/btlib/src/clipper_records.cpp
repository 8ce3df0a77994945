// Building and releasing the clipper's polygon and strip records.

#include "clipper.h"

#include <algorithm>

void geo_add_contour(GeoClipPolygon* polygon, const GeoVertexList* vertexList, int32_t hole) {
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
    for (int32_t c = 0; c < polygon->num_contours; ++c) delete[] polygon->contour[c].vertex;
    delete[] polygon->hole;
    delete[] polygon->contour;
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
