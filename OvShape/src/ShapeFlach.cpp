// The flat exports of OvShape.dll. Handles are shapes made here; nothing a caller hands in is
// trusted beyond what the arguments state, and no exception leaves an export.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "OvShape.h"
#include "ShapeModell.h"

namespace ovs = ovshape;
using ovs::Abbildung;
using ovs::Form;
using ovs::Grenzen;
using ovs::Kontur;
using ovs::Leitelement;
using ovs::Linie;
using ovs::Pt;

namespace ovshape_flach {

// The validity mask: set by gsCreateFromPolHols, checked by the editing pages.
int32_t g_gueltigkeit = 7;

Form* FormVon(gsShapeHandle h) { return static_cast<Form*>(h); }

template <class F>
int32_t Geschuetzt(F f) {
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

void PolygonFreigeben(gsPolHols& p) {
    if (p.points)
        for (int32_t i = 0; i < p.count; ++i) delete[] p.points[i];
    delete[] p.points;
    delete[] p.counts;
    p = {};
}

}  // namespace ovshape_flach

namespace osf = ovshape_flach;

OVSHAPE_API int32_t InitializeGenericShapes(const char*, const char*) { return 1; }
OVSHAPE_API int32_t FinalizeGenericShapes() { return 1; }

OVSHAPE_API int32_t gsCreateFromPolHols(int32_t count, const gsPolHols* polys, int32_t flags, gsShapeHandle* out) {
    if (!out) return 0;
    return osf::Geschuetzt([&] {
        osf::g_gueltigkeit = flags;
        auto f = std::make_unique<Form>();
        for (int32_t i = 0; polys && i < count; ++i) {
            const gsPolHols& p = polys[i];
            for (int32_t k = 0; k < p.count && p.points && p.counts; ++k) {
                const gsPoint* pt = p.points[k];
                const int32_t n = p.counts[k];
                if (!pt || n <= 0) continue;
                Kontur kontur;
                for (int32_t j = 0; j < n; ++j) {
                    const gsPoint& a = pt[j];
                    const gsPoint& b = pt[(j + 1) % n];
                    kontur.segmente.push_back(std::make_unique<Linie>(Pt{a.x, a.y}, Pt{b.x, b.y}));
                }
                kontur.GeschlossenPruefen();
                kontur.GrenzenAktualisieren(true);
                if (k == 0) kontur.flags |= ovs::kKonturAussen;
                f->konturen.push_back(std::move(kontur));
            }
        }
        *out = f.release();
        return 1;
    });
}

OVSHAPE_API int32_t gsCreatePolHols(gsShapeHandle shape, float s, float d, int32_t* count, gsPolHols** polys) {
    if (!shape || !count || !polys) return 0;
    return osf::Geschuetzt([&] {
        const auto gruppen = osf::FormVon(shape)->Gruppen();
        if (gruppen.empty()) {
            *count = 0;
            return 0;
        }
        auto* feld = new gsPolHols[gruppen.size()]();
        const int32_t n = static_cast<int32_t>(gruppen.size());
        try {
            for (int32_t i = 0; i < n; ++i) {
                const auto& g = gruppen[static_cast<size_t>(i)];
                gsPolHols& p = feld[i];
                p.count = static_cast<int32_t>(g.size());
                p.points = new gsPoint*[g.size()]();
                p.counts = new int32_t[g.size()]();
                for (size_t k = 0; k < g.size(); ++k) {
                    std::vector<int32_t> tags;
                    const std::vector<Pt> l = g[k]->AlsPolygon(s, d, &tags);
                    if (l.empty()) break;   // the rest of the group stays empty
                    p.points[k] = new gsPoint[l.size()];
                    for (size_t j = 0; j < l.size(); ++j) p.points[k][j] = {l[j].x, l[j].y, tags[j]};
                    p.counts[k] = static_cast<int32_t>(l.size());
                }
            }
        } catch (...) {
            for (int32_t i = 0; i < n; ++i) osf::PolygonFreigeben(feld[i]);
            delete[] feld;
            *count = 0;
            return 0;
        }
        *count = n;
        *polys = feld;
        return 1;
    });
}

OVSHAPE_API int32_t gsFreePolHols(int32_t* count, gsPolHols** polys) {
    if (!count || !polys) return 0;
    if (*polys) {
        for (int32_t i = 0; i < *count; ++i) osf::PolygonFreigeben((*polys)[i]);
        delete[] *polys;
    }
    *polys = nullptr;
    *count = 0;
    return 1;
}

OVSHAPE_API int32_t gsCreateCopy(gsShapeHandle shape, gsShapeHandle* out) {
    if (!shape || !out) return 0;
    return osf::Geschuetzt([&] {
        *out = new Form(*osf::FormVon(shape));
        return 1;
    });
}

OVSHAPE_API int32_t gsDestroy(gsShapeHandle* shape) {
    if (!shape || !*shape) return 0;
    delete osf::FormVon(*shape);
    *shape = nullptr;
    return 1;
}

OVSHAPE_API int32_t gsReadFromMemory(const void* data, uint32_t size, gsShapeHandle* out) {
    if (!data || !out) return 0;
    return osf::Geschuetzt([&] {
        auto f = std::make_unique<Form>();
        if (!ovs::DatensatzLesen(*f, static_cast<const uint8_t*>(data), size)) return 0;
        *out = f.release();
        return 1;
    });
}

OVSHAPE_API int32_t gsGetBytesNeededToSave(gsShapeHandle shape, int32_t* size) {
    if (!shape || !size) return 0;
    return osf::Geschuetzt([&] {
        *size = static_cast<int32_t>(ovs::DatensatzSchreiben(*osf::FormVon(shape)).size());
        return *size != 0 ? 1 : 0;
    });
}

OVSHAPE_API int32_t gsWriteToMemory(gsShapeHandle shape, void* buffer, uint32_t size) {
    if (!shape || !buffer) return 0;
    return osf::Geschuetzt([&] {
        const std::vector<uint8_t> b = ovs::DatensatzSchreiben(*osf::FormVon(shape));
        if (b.size() > size) return 0;
        std::memcpy(buffer, b.data(), b.size());
        return 1;
    });
}

OVSHAPE_API int32_t gsBBox(gsShapeHandle shape, int32_t, float* minimum, float* maximum, int32_t* extra1,
                           int32_t* extra2) {
    if (!shape || !minimum || !maximum) return 0;
    if (extra1) *extra1 = 0;
    if (extra2) *extra2 = 0;
    Grenzen g;
    if (!osf::FormVon(shape)->GesamtGrenzen(g) || !(g.rechts > g.links) || !(g.oben > g.unten)) return 0;
    minimum[0] = g.links;
    minimum[1] = g.unten;
    maximum[0] = g.rechts;
    maximum[1] = g.oben;
    return 1;
}

OVSHAPE_API int32_t gsInside(gsShapeHandle shape, const float* point, int32_t, int32_t, int32_t* result) {
    if (!shape || !point || !result) return 0;
    return osf::Geschuetzt([&] {
        const auto& k = osf::FormVon(shape)->konturen;
        *result = 0;
        for (auto it = k.rbegin(); it != k.rend(); ++it)
            if (it->Innerhalb({point[0], point[1]}) != 0) {
                *result = (it->flags & ovs::kKonturAussen) ? 1 : 2;
                break;
            }
        return 1;
    });
}

OVSHAPE_API int32_t gsTransform(gsShapeHandle shape, const float* matrix) {
    if (!shape || !matrix) return 0;
    Abbildung m;
    std::memcpy(m.m, matrix, sizeof m.m);
    // Only rigid motions: rotations, reflections and translations.
    if (std::fabs(m.m[0] * m.m[0] + m.m[3] * m.m[3] - 1) >= ovs::kTol || std::fabs(m.m[1] * m.m[1] + m.m[4] * m.m[4] - 1) >= ovs::kTol ||
        std::fabs(m.m[1] * m.m[0] + m.m[4] * m.m[3]) >= ovs::kTol)
        return 0;
    return osf::Geschuetzt([&] {
        Form& f = *osf::FormVon(shape);
        for (auto it = f.konturen.rbegin(); it != f.konturen.rend(); ++it) {
            it->Transformieren(m);
            it->GrenzenAktualisieren(false);
        }
        for (Leitelement& e : f.leitelemente) e.Transformieren(m);
        if (f.ansicht.links != ovs::kKeinWert) {
            f.ansicht.links += m.m[6];
            f.ansicht.rechts += m.m[6];
            f.ansicht.oben += m.m[7];
            f.ansicht.unten += m.m[7];
        }
        return 1;
    });
}

OVSHAPE_API int32_t gsDraw(gsShapeHandle shape, const gsDrawRecord* r) {
    if (!shape || !r || !r->dc) return 0;
    osf::Geschuetzt([&] {
        HDC dc = static_cast<HDC>(r->dc);
        Abbildung m;
        std::memcpy(m.m, r->m, sizeof m.m);
        const int alterModus = SetPolyFillMode(dc, ALTERNATE);
        for (const auto& gruppe : osf::FormVon(shape)->Gruppen()) {
            std::vector<std::vector<POINT>> ringe;
            for (const Kontur* k : gruppe) {
                std::vector<POINT> ring;
                for (const Pt& p : k->AlsPolygon(0.0025f, 0.0025f, nullptr)) {
                    const Pt q = m.Auf(p);
                    ring.push_back({static_cast<LONG>(std::lround(q.x)), static_cast<LONG>(std::lround(q.y))});
                }
                ringe.push_back(std::move(ring));
            }
            if (r->fillBrush) {
                // Outer contour and holes as one path: the holes stay unfilled.
                HGDIOBJ alt = SelectObject(dc, static_cast<HBRUSH>(r->fillBrush));
                BeginPath(dc);
                for (const auto& ring : ringe)
                    if (ring.size() >= 3) Polygon(dc, ring.data(), static_cast<int>(ring.size()));
                EndPath(dc);
                FillPath(dc);
                SelectObject(dc, alt);
            }
            for (size_t i = 0; i < ringe.size(); ++i) {
                void* stift = i == 0 ? r->outlinePen : r->holePen;
                if (!stift || ringe[i].size() < 2) continue;
                HGDIOBJ alt = SelectObject(dc, static_cast<HPEN>(stift));
                std::vector<POINT> zu = ringe[i];
                zu.push_back(zu.front());
                Polyline(dc, zu.data(), static_cast<int>(zu.size()));
                SelectObject(dc, alt);
            }
        }
        SetPolyFillMode(dc, alterModus);
        return 0;
    });
    return 0;
}
