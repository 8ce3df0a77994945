// roof_bench: best-of-five in-process times of the roof computation and of the roof's 3D object
// (computation included) for 45° roofs over large contours: a rectangle with notches
// and a regular polygon, with 50, 100 and 200 corners. Prints check values beside the times:
// faces, edges and the covering against the plan area times √2.
#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "DachIntern.h"
#include "DachTexte.h"
#include "OvDach.h"
#include "DachVieleck.h"
#include "OvUtil.h"
#include "OvVisu.h"
#include "kvgenobj.h"

namespace {
// A rectangle whose lower side carries n notches 1 m wide and 1 m deep, 1 m apart: 4 + 4n corners.
std::vector<float> Kerben(int n) {
    std::vector<float> p;
    const float breite = static_cast<float>(2 * n + 1);
    p.insert(p.end(), {0, 0});
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(2 * i + 1);
        p.insert(p.end(), {x, 0, x, 1, x + 1, 1, x + 1, 0});
    }
    p.insert(p.end(), {breite, 0, breite, 12, 0, 12});
    return p;
}

double PlanFlaeche(const DACH_Struktur* d) {
    double a = 0;
    for (int32_t i = 0; i < d->traufAnzahl; ++i) {
        const double* p = d->traufen[i].p2;
        const double* q = d->traufen[(i + 1) % d->traufAnzahl].p2;
        a += (p[0] * q[1] - q[0] * p[1]) / 2e4;
    }
    return a;
}

void Messen(const char* name, const std::vector<float>& punkte) {
    DACH_Struktur* d = nullptr;
    if (!Zozo32CreateHandle(static_cast<int32_t>(punkte.size() / 2), punkte.data(), &d)) {
        std::printf("%-22s could not be created\n", name);
        return;
    }
    for (int32_t i = 0; i < d->konturAnzahl; ++i) {
        d->kontur[i].ueberstand = 0;
        d->kontur[i].knicke[0].neigung = 45;
        d->kontur[i].knicke[0].hoehe = 0;
    }
    double best = 1e300;
    int32_t ok = 0;
    for (int lauf = 0; lauf < 5; ++lauf) {
        d->neuBerechnen = 1;
        auto t0 = std::chrono::steady_clock::now();
        ok = BerechneDasDachNeu(d, 0);
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    double bestObjekt = 1e300;
    int32_t okObjekt = 0;
    for (int lauf = 0; lauf < 5; ++lauf) {
        kvobjtyp* obj = nullptr;
        kv_slap_info_typ info{};
        d->neuBerechnen = 1;
        auto t0 = std::chrono::steady_clock::now();
        okObjekt = DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 0, nullptr, 0, 0, nullptr, nullptr);
        auto t1 = std::chrono::steady_clock::now();
        bestObjekt = std::min(bestObjekt, std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (obj) kvDelObj(&obj);
    }
    double bedeckt = 0;
    for (int32_t f = 0; f < d->aussen->flaechenAnzahl; ++f) bedeckt += d->aussen->flaechen[f].flaeche;
    const double soll = PlanFlaeche(d) * std::sqrt(2.0);
    std::printf("%-22s corners %3d  BerechneDasDachNeu %9.2f ms  ok %d  DachMitOeffnungenErzeugenEx %9.2f ms  ok %d"
                "  faces %4d  edges %5d  covering %9.3f m2"
                "  plan x sqrt2 %9.3f m2  (%+.3f%%)\n",
                name, d->konturAnzahl, best, ok, bestObjekt, okObjekt, d->aussen->flaechenAnzahl, d->aussen->kantenAnzahl, bedeckt, soll,
                soll > 0 ? 100 * (bedeckt - soll) / soll : 0.0);
    Zozo32FreeHandle(&d);
}
}  // namespace

int main() {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    OvUtil_SetWriteToLogfile(1, (std::string(tmp) + "roof_bench.log").c_str(), 0);
    DachTexteFuerTests("", {});
    std::printf("roof_bench: best of five, 45-degree roofs, overhang and eave height 0\n");
    for (int n : {12, 24, 49}) Messen(("notched rectangle " + std::to_string(n)).c_str(), Kerben(n));
    for (int n : {50, 100, 200}) Messen(("regular " + std::to_string(n) + "-gon").c_str(), dachtest::Vieleck(n, 20));
    return 0;
}
