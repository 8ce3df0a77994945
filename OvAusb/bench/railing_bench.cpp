// Render slaps of one stair of each buildable internal type (through Treppen32Erzeugen with a
// counting slap callback, and into one engine object), and for a balcony railing of 60 path
// points the preparation, classification and plan symbol. Prints the best of five runs.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "OvAusbTreppe.h"
#include "OvUtil.h"
#include "OvVisu.h"
#include "Treppe32Handle.h"
#include "VarGel.h"
#include "VarGelPfad.h"

namespace railing_bench {

int g_slaps = 0;
void Zaehlen(int32_t, const SLAP_TYP*) { ++g_slaps; }

template <class Fn>
double BestOfFive(int runs, Fn fn) {
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) fn();
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
        best = std::min(best, d.count() / runs);
    }
    return best;
}

void Treppen() {
    const struct {
        int kind;
        const char* name;
    } arten[] = {{0, "1 straight (timber)"}, {1, "1 straight (solid)"}, {3, "2 L landing"},
                 {5, "3 U landing"},         {7, "4 L winding"},        {11, "5 U winding"},
                 {12, "6 spiral"},           {9, "7 curved"},           {13, "8 ramp"}};
    std::printf("render slaps of one stair (best of five, 20 builds each)\n");
    for (const auto& a : arten) {
        Treppen32Handle h = nullptr;
        if (!treppe32::Erzeugen(a.kind, &h, 0, 0, 0, "")) continue;
        Treppen32SetSlapCallback(1, Zaehlen);
        g_slaps = 0;
        Treppen32Erzeugen(h, nullptr, nullptr);
        const int slaps = g_slaps;
        const double zuRueckruf = BestOfFive(20, [&] { Treppen32Erzeugen(h, nullptr, nullptr); });
        Treppen32SetSlapCallback(0, nullptr);
        kv_slap_info_typ info{};
        const double zuObjekt = BestOfFive(20, [&] {
            kvobjtyp* o = nullptr;
            Treppen32Erzeugen(h, &o, &info);
            kvDelObj(&o);
        });
        std::printf("  type %-22s %4d slaps  %5d faces  callback %8.1f us  object %8.1f us\n",
                    a.name, slaps, info.faceCount, zuRueckruf, zuObjekt);
        Treppen32FreeHandle(h);
    }
}

void Gelaender() {
    VarGelHandle g = vargel::Erzeugen("");
    std::vector<VarGelPunkt> punkte;
    for (int i = 0; i < 60; ++i) {
        const double w = i * 3.14159265358979 / 59;  // a curved balcony front of 60 points
        punkte.push_back({float(6 * std::cos(w)), float(4 * std::sin(w)), 0, 0, 0});
    }
    const VarGelPfad pfad{0, 60, punkte.data()};
    size_t posten = 0, linien = 0;
    const double zeit = BestOfFive(200, [&] {
        CPoly3D p;
        vargel::VarGelPfadVorbereiten(*g, pfad, p);
        std::vector<CPolyEdgeInfo> kanten;
        std::vector<CPolyPointInfo> info;
        vargel::VarGelPfadAnalyse(*g, p, kanten, info);
        vargel::PfostenTabelleAnwenden(*g, info);
        double* radien = vargel::VarGelBiegeradien(g, 0.06f, p);
        delete[] radien;
        Surro2DDaten s{};
        VarGelSurro2D_Create(g, &pfad, &s);
        posten = info.size();
        linien = size_t(s.anzahlLinien);
        VarGelSurro2D_Delete(&s);
    });
    std::printf("balcony railing of 60 points: preparation, classification, radii and plan symbol "
                "%.1f us (%zu prepared points, %zu symbol lines)\n", zeit, posten, linien);
    // The whole railing with every part the defaults switch on, plus fixings and both closing
    // rails, handed out per part with one object of all plain solids.
    g->SetI(vargel::BefestigungAn, 1);
    g->SetI(vargel::Obergurt + vargel::GurtAn, 1);
    g->SetI(vargel::Untergurt + vargel::GurtAn, 1);
    int32_t eintraege = 0, flaechen = 0;
    const double teile = BestOfFive(5, [&] {
        int32_t n = 0;
        VarGelObjektEintrag* e = nullptr;
        if (VarGelGenObjEx(g, &pfad, nullptr, 0, &n, &e, nullptr) && e) {
            eintraege = n;
            flaechen = e[0].info.wert[1];
        }
        VarGelFreeObjEx(&n, &e);
    });
    std::printf("balcony railing of 60 points by VarGelGenObjEx: %.1f us (%d objects, the plain solids' "
                "object %d faces)\n", teile, eintraege, flaechen);
    VarGelFreeHandle(g);
}

}  // namespace railing_bench

int main() {
    OvUtil_SetWriteToLogfile(1, "railing_bench.log", 0);  // no message box may wait for a click
    railing_bench::Treppen();
    railing_bench::Gelaender();
    return 0;
}
