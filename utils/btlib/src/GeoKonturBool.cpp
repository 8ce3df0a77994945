// Boolean operations on 2D contours: contours to clipper polygons, the clip, and back.
#include "GeoKonturBool.h"

#include "clipper.h"

namespace {

// Appends one contour as a clipper contour; the hole flag follows its orientation.
void KonturAnhaengen(GeoClipPolygon* polygon, const CGeoKontur2D& kontur, std::vector<GeoClipVertex>& puffer) {
    puffer.clear();
    puffer.reserve(kontur.points.size());
    for (const CGeoPunkt2D& p : kontur.points) puffer.push_back({p.x, p.y});
    const GeoVertexList liste{static_cast<int32_t>(puffer.size()), puffer.data()};
    geo_add_contour(polygon, &liste, kontur.Umlaufsinn() == -1 ? 1 : 0);
}

// Frees the clipper polygons of one operation on every path, also when the clip throws.
struct ClipArbeit {
    GeoClipPolygon subjekt{}, clip{}, ergebnis{};
    ~ClipArbeit() {
        geo_free_clip_polygon(&subjekt);
        geo_free_clip_polygon(&clip);
        geo_free_clip_polygon(&ergebnis);
    }
    bool Ausfuehren(int op, std::vector<CGeoKontur2D>& liste) {
        ClipPolygonLeeren(&ergebnis);
        if (op >= GEO_DIFFERENCE && op <= GEO_UNION)
            geo_clip_polygons(static_cast<GeoClipOp>(op), &subjekt, &clip, &ergebnis);
        ClipPolygonNachKonturliste(&ergebnis, liste);
        return !liste.empty();
    }
};

}  // namespace

void KonturNachClipPolygon(GeoClipPolygon* polygon, const CGeoKontur2D& kontur) {
    std::vector<GeoClipVertex> puffer;
    KonturAnhaengen(polygon, kontur, puffer);
}

void KonturlisteNachClipPolygon(GeoClipPolygon* polygon, const std::vector<CGeoKontur2D>& liste) {
    std::vector<GeoClipVertex> puffer;
    for (const CGeoKontur2D& k : liste) KonturAnhaengen(polygon, k, puffer);
}

void ClipPolygonLeeren(GeoClipPolygon* polygon) {
    if (!polygon) return;
    polygon->num_contours = 0;
    polygon->hole = nullptr;
    polygon->contour = nullptr;
}

void ClipPolygonNachKonturliste(const GeoClipPolygon* polygon, std::vector<CGeoKontur2D>& liste) {
    const int32_t n = polygon && polygon->num_contours > 0 ? polygon->num_contours : 0;
    // The old contours go, but their point buffers are reused for the new ones.
    liste.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const GeoVertexList& c = polygon->contour[i];
        CGeoKontur2D& k = liste[i];
        k.closed = true;
        k.points.clear();
        k.points.reserve(c.num_vertices > 0 ? c.num_vertices : 0);
        for (int32_t v = 0; v < c.num_vertices; ++v) k.points.emplace_back(c.vertex[v].x, c.vertex[v].y);
        k.UmlaufsinnSetzen(polygon->hole && polygon->hole[i] ? -1 : 1);
    }
}

bool KonturenVerknuepfen(int op, const CGeoKontur2D& a, const CGeoKontur2D& b, std::vector<CGeoKontur2D>& ergebnis) {
    ClipArbeit arbeit;
    KonturNachClipPolygon(&arbeit.subjekt, a);
    KonturNachClipPolygon(&arbeit.clip, b);
    return arbeit.Ausfuehren(op, ergebnis);
}

bool KonturlistenVerknuepfen(int op, const std::vector<CGeoKontur2D>& listeA, const std::vector<CGeoKontur2D>& listeB,
                             std::vector<CGeoKontur2D>& ergebnis) {
    ClipArbeit arbeit;
    KonturlisteNachClipPolygon(&arbeit.subjekt, listeA);
    KonturlisteNachClipPolygon(&arbeit.clip, listeB);
    return arbeit.Ausfuehren(op, ergebnis);
}

bool KonturMitKonturlisteVerknuepfen(int op, const CGeoKontur2D& a, const std::vector<CGeoKontur2D>& listeB,
                                     std::vector<CGeoKontur2D>& ergebnis) {
    ClipArbeit arbeit;
    KonturNachClipPolygon(&arbeit.subjekt, a);
    KonturlisteNachClipPolygon(&arbeit.clip, listeB);
    return arbeit.Ausfuehren(op, ergebnis);
}
