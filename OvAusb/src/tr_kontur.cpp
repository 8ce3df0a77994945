// What a stair cuts: its ceiling opening in metres and its 3D contour as polygons, which the
// engine binds by name to clip walls against stairs. Wooden stairs give bands along their
// stringer lines, other stairs the undersides of their steps and slabs.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "OvAusb.h"
#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "tr_slap.h"

namespace tr_kontur_impl {

using KonturPolygon = std::vector<Punkt3>;

Punkt3 Plus(const Punkt3& p, double dx, double dy) { return {p.x + dx, p.y + dy, p.z}; }

// Bands of half the run width beside each stringer segment, towards the middle of the stair.
void Baender(const std::vector<Punkt3>& linie, double d, bool links, std::vector<KonturPolygon>& aus) {
    for (size_t i = 0; i + 1 < linie.size(); ++i) {
        const Punkt3& p = linie[i];
        const Punkt3& q = linie[i + 1];
        const double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
        if (l < 0.00001) continue;
        const double nx = (links ? -dy : dy) / l * d, ny = (links ? dx : -dx) / l * d;
        if (links) aus.push_back({p, q, Plus(q, nx, ny), Plus(p, nx, ny)});
        else aus.push_back({p, Plus(p, nx, ny), Plus(q, nx, ny), q});
    }
}

void Landepodest(int typ, const std::vector<Punkt3>& a, const std::vector<Punkt3>& b, double w,
                 std::vector<KonturPolygon>& aus) {
    if (typ == 2) {
        if (a.size() != 6 || b.size() != 8) {
            OvUtil_Message("L-Podest-Treppe: falsche Anzahl Wangenpunkte!?\n", nullptr, nullptr,
                           "trepp32", 5400);
            return;
        }
        aus.push_back({a[0], b[0], b[1], a[1]});
        aus.push_back({a[1], b[1], b[2], a[2]});
        aus.push_back({b[3], b[4], Plus(b[4], 0, w), Plus(b[3], 0, w)});
        aus.push_back({a[3], b[5], b[6], a[4]});
        aus.push_back({a[4], b[6], b[7], a[5]});
        return;
    }
    if (a.size() != 6 || b.size() != 9) {
        OvUtil_Message("U-Podest-Treppe: falsche Anzahl Wangenpunkte!?\n", nullptr, nullptr,
                       "trepp32", 5413);
        return;
    }
    aus.push_back({a[0], b[0], b[1], a[1]});
    aus.push_back({a[1], b[1], b[2], a[2]});
    aus.push_back({b[3], b[4], b[5], {b[3].x, b[5].y, b[5].z}});
    aus.push_back({a[3], b[6], b[7], a[4]});
    aus.push_back({a[4], b[7], b[8], a[5]});
}

void HolzKontur(const Treppen32Daten& t, const PolyEle* e, int anz, const PolyKoor* k,
                std::vector<KonturPolygon>& aus) {
    trslap::SeitenPfade pfade;
    pfade.einfuegeIndex = (t.typ == 2 || t.typ == 3) ? 2 : -1;
    std::vector<Punkt3> p1, p2;
    for (int i = 0; i < anz; ++i) {
        const int art = e[i].type;
        const int seite = e[i].subKind - 1;
        if (art == 11 || art == 157) ++pfade.einfuegeIndex;
        const int code = trslap::HolzPfadCode(art, t.typ, e[i].objectKind);
        if (code < 0 || seite < 0 || seite > 1 || e[i].vertexCount <= 0) continue;
        trslap::ElementPunkte(e[i], k, false, p1, p2);
        std::vector<Punkt3>& pfad = pfade.seite[seite];
        if ((code == 8 || code == 9) && seite == 1 && pfade.einfuegeIndex >= 0) {
            // The contour puts the stringer ends of landing stairs at its own index.
            const Punkt3 p = code == 9 ? p1.back() : p2.front();
            const size_t at = std::min(size_t(pfade.einfuegeIndex), pfad.size());
            pfad.insert(pfad.begin() + long(at), {ovausb::RundeAuf(p.x, 5), ovausb::RundeAuf(p.y, 5),
                                                  ovausb::RundeAuf(p.z, 5)});
            continue;
        }
        trslap::PfadCode(code, seite, p1, p2, trslap::Variante::VomAnfang, pfad);
    }
    const double w = t.laufbreite * 0.01;
    if (t.typ == 2 || t.typ == 3) {
        Landepodest(t.typ, pfade.seite[0], pfade.seite[1], w, aus);
        return;
    }
    Baender(pfade.seite[1], w / 2, true, aus);
    Baender(pfade.seite[0], w / 2, false, aus);
}

bool KonturArt(int art) {
    switch (art) {
    case 1: case 7: case 8: case 12: case 13: case 17: case 19: case 121: case 123: case 152:
        return true;
    default: return false;
    }
}

void MassivKontur(const PolyEle* e, int anz, const PolyKoor* k, std::vector<KonturPolygon>& aus) {
    std::vector<Punkt3> p1, p2;
    for (int i = 0; i < anz; ++i) {
        if (!KonturArt(e[i].type) || e[i].vertexCount <= 0) continue;
        trslap::ElementPunkte(e[i], k, false, p1, p2);
        if (e[i].kind == 3) {
            aus.push_back(p1);
            continue;
        }
        if (p2.size() < 2) continue;
        size_t a = 0, b = 1;
        if (p2[b].z < p2[a].z) std::swap(a, b);
        for (size_t j = 2; j < p2.size(); ++j) {
            if (p2[j].z < p2[a].z) b = a, a = j;
            else if (p2[j].z < p2[b].z) b = j;
        }
        aus.push_back({p2[a], p1[a], p1[b], p2[b]});
    }
}

}  // namespace tr_kontur_impl

OVAUSB_API int Treppen32HoleOeffnung(Treppen32Handle h, Treppen32Oeffnung* out) {
    if (!out) return 0;
    *out = Treppen32Oeffnung{};
    if (!treppe32::IstTreppe(h)) return 0;
    OeffnungsDaten daten{};
    if (!HoleTreppenOeffnung(&h->daten, &daten)) return 0;
    int ok = 1;
    if (daten.anzahl > 0 && daten.punkte) {
        out->punkte = static_cast<Treppen32OeffnungsPunkt*>(
            std::calloc(size_t(daten.anzahl), sizeof(Treppen32OeffnungsPunkt)));
        if (out->punkte) {
            for (int32_t i = 0; i < daten.anzahl; ++i)
                out->punkte[i] = {daten.punkte[i].x * 0.01f, daten.punkte[i].y * 0.01f,
                                  daten.punkte[i].flag > 0 ? 1 : 0};
            out->anzahl = daten.anzahl;
            out->wert = daten.wert * 0.01f;
        } else {
            ok = 0;
        }
    }
    EndeOeffnung(&daten);
    return ok;
}

OVAUSB_API int Treppen32GibOeffnungFrei(Treppen32Oeffnung* out) {
    if (!out) return 0;
    std::free(out->punkte);
    *out = Treppen32Oeffnung{};
    return 1;
}

OVAUSB_API int TreppenGib3DKonturFrei(float** points) {
    if (!points) return 0;
    TreppenKonturFreigeben(points);
    return 1;
}

OVAUSB_API int TreppenHole3DKonturEx(Treppen32Handle h, Treppen32Kontur3D* out) {
    using namespace tr_kontur_impl;
    if (!out) return 0;
    *out = Treppen32Kontur3D{};
    if (!treppe32::IstTreppe(h)) return 0;
    if (!trslap::SteigungPruefen(h->daten)) return 0;
    int32_t anz = 0, anzKoor = 0, fehler = 0;
    PolyEle* e = nullptr;
    PolyKoor* k = nullptr;
    TreppenGeometrie(&h->daten, &anz, &e, &anzKoor, &k, &fehler);
    std::vector<KonturPolygon> polygone;
    const bool ok = fehler == 0 && anz > 0 && anzKoor > 0;
    if (ok) {
        if (h->daten.bauart == 1 || h->daten.bauart == 2) HolzKontur(h->daten, e, anz, k, polygone);
        else MassivKontur(e, anz, k, polygone);
    }
    TreppenEnde(&anz, &e, &anzKoor, &k);
    if (!ok) return 0;
    if (polygone.empty()) return 1;
    float** p = static_cast<float**>(std::calloc(polygone.size(), sizeof(float*)));
    int32_t* n = static_cast<int32_t*>(std::calloc(polygone.size(), sizeof(int32_t)));
    if (!p || !n) {
        std::free(p);
        std::free(n);
        return 1;
    }
    for (size_t i = 0; i < polygone.size(); ++i) {
        p[i] = static_cast<float*>(std::calloc(polygone[i].size() * 3, sizeof(float)));
        if (!p[i]) continue;
        for (size_t j = 0; j < polygone[i].size(); ++j) {
            p[i][3 * j] = float(polygone[i][j].x);
            p[i][3 * j + 1] = float(polygone[i][j].y);
            p[i][3 * j + 2] = float(polygone[i][j].z);
        }
        n[i] = int32_t(polygone[i].size());
    }
    *out = {int32_t(polygone.size()), p, n};
    return 1;
}

OVAUSB_API int TreppenGib3DKonturFreiEx(Treppen32Kontur3D* out) {
    if (!out) return 0;
    for (int32_t i = 0; out->polygone && i < out->anzahl; ++i) std::free(out->polygone[i]);
    std::free(out->polygone);
    std::free(out->anzahlen);
    *out = Treppen32Kontur3D{};
    return 1;
}
