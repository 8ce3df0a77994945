// The plan symbol of a free railing: nothing, one line along its path, or a closed band of two
// lines around it, offset from the path's axis as the railing says.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "GeoKlassen.h"
#include "VarGel.h"

namespace vargel_surro2d_impl {

struct Linie {
    float x1, y1, x2, y2;
};

void Segmente(const CPoly3D& p, std::vector<Linie>& aus, bool rueckwaerts) {
    const int n = p.Count();
    const int m = p.closed ? n : n - 1;
    std::vector<Linie> teil;
    for (int i = 0; i < m; ++i) {
        const CPnt3D a = p.points[size_t(i)], b = p.points[size_t((i + 1) % n)];
        teil.push_back({float(a.x), float(a.y), float(b.x), float(b.y)});
    }
    if (rueckwaerts)
        for (auto it = teil.rbegin(); it != teil.rend(); ++it) aus.push_back({it->x2, it->y2, it->x1, it->y1});
    else
        aus.insert(aus.end(), teil.begin(), teil.end());
}

bool Schreiben(const std::vector<Linie>& linien, Surro2DDaten& s) {
    const size_t n = linien.size();
    auto* punkte = static_cast<float*>(std::calloc(2 * n + 2, 2 * sizeof(float)));
    auto* jeLinie = static_cast<int32_t*>(std::calloc(n + 1, sizeof(int32_t)));
    auto* stifte = static_cast<int32_t*>(std::calloc(n + 1, sizeof(int32_t)));
    if (!punkte || !jeLinie || !stifte) {
        std::free(punkte);
        std::free(jeLinie);
        std::free(stifte);
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        punkte[4 * i] = linien[i].x1;
        punkte[4 * i + 1] = linien[i].y1;
        punkte[4 * i + 2] = linien[i].x2;
        punkte[4 * i + 3] = linien[i].y2;
        jeLinie[i] = 2;
    }
    s.anzahlLinien = int32_t(n);
    s.anzahlPunkte = int32_t(2 * n);
    s.punkteJeLinie = jeLinie;
    s.stile = stifte;
    s.punkte = punkte;
    return true;
}

void Leeren(Surro2DDaten& s) {
    s.anzahlPunkte = s.anzahlLinien = 0;
    s.punkteJeLinie = s.stile = nullptr;
    s.punkte = nullptr;
}

int Erzeugen(VarGelHandle g, const VarGelPfad* pfad, Surro2DDaten* s, int32_t* stil) {
    if (!vargel::IstGelaender(g) || !pfad || !s) return 0;
    auto r5 = [](double v) { return ovausb::RundeAuf(v, 5); };
    CPoly3D p;
    p.closed = pfad->geschlossen ? 1 : 0;
    for (int i = 0; i < pfad->anzahl && pfad->punkte; ++i)
        p.Add(r5(pfad->punkte[i].x), r5(pfad->punkte[i].y), r5(pfad->punkte[i].z));
    if (p.Count() > 0) p.OffsetXY(r5(g->F(vargel::SymbolAchsAbstand)), 0);
    const float abstand = g->F(vargel::SymbolLinienAbstand);
    if (g->I(vargel::SymbolTyp) == 2 && abstand < 0.000001f) g->SetI(vargel::SymbolTyp, 1);
    const int art = g->I(vargel::SymbolTyp);
    int ok = 1;
    if (art == 0) {
        Leeren(*s);
    } else if (art == 1 || art == 2) {
        if (p.Count() == 0) return 0;
        std::vector<Linie> linien;
        if (art == 1) {
            Segmente(p, linien, false);
        } else {
            CPoly3D a = p, b = p;
            a.OffsetXY(r5(abstand / 2), 0);
            b.OffsetXY(r5(-abstand / 2), 0);
            Segmente(a, linien, false);
            const int nA = a.closed ? a.Count() : a.Count() - 1;
            const CPnt3D aEnde = a.points[size_t(nA % a.Count())];
            const CPnt3D bEnde = b.points[size_t(nA % b.Count())];
            linien.push_back({float(aEnde.x), float(aEnde.y), float(bEnde.x), float(bEnde.y)});
            Segmente(b, linien, true);
            linien.push_back({float(b.points[0].x), float(b.points[0].y), float(a.points[0].x),
                              float(a.points[0].y)});
        }
        ok = Schreiben(linien, *s) ? 1 : 0;
    }
    if (stil) {
        if (g->I(vargel::SymbolFlags) & 1) {
            for (int i = 0; i < 3; ++i) stil[i] = g->I(vargel::SymbolLinienStil + 4 * i);
        } else {
            const float breite = 0.25f;
            stil[0] = 1;
            std::memcpy(&stil[1], &breite, 4);
            stil[2] = 0;
        }
    }
    return ok;
}

}  // namespace vargel_surro2d_impl

OVAUSB_API int VarGelSurro2D_Create(VarGelHandle g, const VarGelPfad* pfad, Surro2DDaten* s) {
    return vargel_surro2d_impl::Erzeugen(g, pfad, s, nullptr);
}

OVAUSB_API int VarGelSurro2D_CreateEx(VarGelHandle g, const VarGelPfad* pfad, Surro2DDaten* s,
                                      int32_t* stil) {
    return vargel_surro2d_impl::Erzeugen(g, pfad, s, stil);
}

OVAUSB_API int VarGelSurro2D_Delete(Surro2DDaten* s) {
    if (!s) return 0;
    std::free(s->punkte);
    std::free(s->punkteJeLinie);
    std::free(s->stile);
    vargel_surro2d_impl::Leeren(*s);
    return 1;
}
