// A kind-7 free-form stair of 20 risers with a wound turn (clicks (0, 0), (3.5, 0), (3.5, 2.5),
// width 1, height 3.5). Prints the best of five runs, in microseconds, for the final
// regeneration, a mouse-move preview (non-final clicks drawn into a 1280x1024 DIB section), the
// eight 3D parts, a save blob round trip, and the union of its two bands by the stair's own
// union beside btlib's clipper; with check values from each.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "OrbiBand.h"
#include "OrbiDrawer.h"
#include "OrbiKern.h"
#include "OvVisu.h"
#include "PolyUnion.h"
#include "clipper.h"

namespace orbistair_bench {

using namespace orbi;

double Bestes(int wiederholungen, const std::function<void()>& f) {
    double best = 1e300;
    for (int lauf = 0; lauf < 5; ++lauf) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < wiederholungen; ++i) f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count() / wiederholungen);
    }
    return best;
}

const std::vector<OrbiClickPnt> kKlicks = {{0, 0, 0}, {3.5f, 0, 0}, {3.5f, 2.5f, 0}};

COrbiStairGen Treppe() {
    COrbiStairGen g(7, 0, 0);
    g.m_Vals.Hoehe = 3.5f;
    g.m_Vals.AnzSteigAuto = 0;
    g.m_Vals.AnzSteig = 20;
    g.m_Vals.Antrittsbreite = 1;
    g.SetClickPnts(kKlicks, true);
    g.m_Segs[0].bWendeln = g.m_Segs[1].bWendeln = 1;
    g.SetClickPnts(kKlicks, true);
    return g;
}

int Main() {
    COrbiStairGen g = Treppe();
    int treads = 0;
    const double regen = Bestes(200, [&] {
        g.SetClickPnts(kKlicks, true);
        treads = g.EleCnt();
    });
    std::printf("final regeneration + step count: %.1f us (%d treads, walking line %.3f m)\n", regen, treads,
                double(g.m_fLauflaenge));

    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(bi.bmiHeader), 1280, -1024, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = SelectObject(dc, bmp);
    const float t[4] = {200, -200, 100, 900};
    COrbiDrawer d(t, dc);
    COrbiStairGen vorschau = Treppe();
    std::vector<OrbiClickPnt> maus = kKlicks;
    int k = 0;
    const double preview = Bestes(200, [&] {
        maus[2].x = 3.5f + 0.001f * float(k++ % 50);
        vorschau.SetClickPnts(maus, false);
        vorschau.Draw2D(&d);
    });
    std::printf("mouse-move preview (1280x1024 DIB): %.1f us (goal 2000)\n", preview);
    SelectObject(dc, alt);
    DeleteObject(bmp);
    DeleteDC(dc);

    int objekte = 0;
    const float tex[5] = {0, 1, 1, 0, 0};
    const double teile = Bestes(5, [&] {
        objekte = 0;
        for (int part = 0; part < 8; ++part)
            if (kvobjtyp* o = g.KvObj(part, nullptr, tex)) {
                objekte += int(o->areaCnt);
                kvDelObj(&o);
            }
    });
    std::printf("eight 3D parts: %.1f us (%d faces)\n", teile, objekte);

    size_t groesse = 0;
    const double blob = Bestes(500, [&] {
        std::vector<uint8_t> b(size_t(g.SaveBlobGroesse()));
        g.SaveBlobSchreiben(b.data());
        COrbiStairGen kopie(7, 0, 0);
        kopie.RestoreFromBlob(b.data(), int64_t(b.size()));
        groesse = b.size();
    });
    std::printf("save blob round trip: %.1f us (%zu bytes)\n", blob, groesse);

    const BandStossWerte werte{{0, 0, 0, 0}, 0.03141593f, 1e-5f, 1};
    const BandSegment a{{0, 0}, {3.5f, 0}, 0, 0, 1, 1}, b{{3.5f, 0}, {3.5f, 2.5f}, 0, 0, 1, 1};
    BandPolygon pa, pb;
    SegmentPolygon(a, nullptr, &b, &werte, &pa, nullptr);
    SegmentPolygon(b, &a, nullptr, &werte, &pb, nullptr);
    uint32_t na = uint32_t(pa.punkte.size()), nb = uint32_t(pb.punkte.size());
    PolyRegion r[2];
    r[0].points = pa.punkte.data(), r[0].contourCount = 1, r[0].contourSizes = &na, r[0].edgeTags = pa.tags.data();
    r[1].points = pb.punkte.data(), r[1].contourCount = 1, r[1].contourSizes = &nb, r[1].edgeTags = pb.tags.data();
    uint32_t punkte = 0;
    const double eigen = Bestes(1000, [&] {
        PolyRegion* ergebnis = nullptr;
        uint32_t n = 0;
        PolyRegionsUnion(r, 2, -0.001f, &ergebnis, &n);
        punkte = n ? ergebnis[0].contourSizes[0] : 0;
        FreePolyRegions(&ergebnis, n);
    });
    auto geo = [](const BandPolygon& p) {
        std::vector<GeoClipVertex> v;
        for (Point2 q : p.punkte) v.push_back({q.x * 100.0, q.y * 100.0});
        GeoClipPolygon poly{0, nullptr, nullptr};
        const GeoVertexList l{int32_t(v.size()), v.data()};
        geo_add_contour(&poly, &l, 0);
        return poly;
    };
    GeoClipPolygon ga = geo(pa), gb = geo(pb);
    int32_t geoPunkte = 0;
    const double clipper = Bestes(1000, [&] {
        GeoClipPolygon res{0, nullptr, nullptr};
        geo_clip_polygons(GEO_UNION, &ga, &gb, &res);
        geoPunkte = res.num_contours ? res.contour[0].num_vertices : 0;
        geo_free_clip_polygon(&res);
    });
    geo_free_clip_polygon(&ga);
    geo_free_clip_polygon(&gb);
    std::printf("band union: %.2f us (%u points, tags kept) / btlib clipper %.2f us (%d points)\n", eigen, punkte,
                clipper, geoPunkte);
    return 0;
}

}  // namespace orbistair_bench

int main() { return orbistair_bench::Main(); }
