// Builds and frees stairs as the stair interface does before it draws them: TreppenGeometrie
// into fresh element lists, then TreppenEnde. Two stairs: a spiral stair of 20 risers over 330
// degrees with the railing on side 2, and a timber U-shaped winding stair with railings on both
// sides. Prints the best of five runs of 1,000 builds in microseconds per stair, with the
// element and corner-pair counts of one build.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "OvAusb.h"
#include "OvUtil.h"
#include "TreppenWindung.h"

namespace stair_bench {

Treppen32Daten Leer(int typ, int bauart) {
    Treppen32Daten t;
    std::memset(&t, 0, sizeof t);
    t.typ = typ;
    t.bauart = bauart;
    return t;
}

Treppen32Daten Spindel() {
    Treppen32Daten t = Leer(6, 4);
    treppe::SpindelVorgaben(&t, 12);
    t.bereichLaenge = 300;
    t.spindel.radiusAussen = 150;
    t.spindel.hoehe = 350;
    t.spindel.drehwinkel = 330;
    t.spindel.anzSteigungen = 20;
    t.seite2.gelaenderArt = 2;
    t.seite2.stabForm = 1;
    int fehler = 0;
    treppe::SpindelMasse(&t, &fehler);
    return t;
}

Treppen32Daten UWendel() {
    Treppen32Daten t = Leer(5, 2);
    treppe::UWendelStandard(&t, 10);
    t.uWendel.hoehe = 280;
    t.seite1.gelaenderArt = t.seite2.gelaenderArt = 2;
    t.seite1.stabForm = t.seite2.stabForm = 1;
    t.rahmenLaenge = 250;
    int fehler = 0;
    treppe::TreppeSteigungsmasze(&t, &fehler);
    return t;
}

struct Ergebnis {
    double mikrosekunden = 1e300;
    int elemente = 0, koordinaten = 0, fehler = 0;
};

Ergebnis Messen(const Treppen32Daten& vorlage) {
    Ergebnis r;
    for (int lauf = 0; lauf < 5; ++lauf) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            Treppen32Daten t = vorlage;
            int32_t anz = 0, anzKoor = 0, fehler = 0;
            PolyEle* e = nullptr;
            PolyKoor* k = nullptr;
            TreppenGeometrie(&t, &anz, &e, &anzKoor, &k, &fehler);
            r.elemente = anz;
            r.koordinaten = anzKoor;
            r.fehler |= fehler;
            TreppenEnde(&anz, &e, &anzKoor, &k);
        }
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
        r.mikrosekunden = std::min(r.mikrosekunden, d.count() / 1000);
    }
    return r;
}

}  // namespace stair_bench

int main() {
    using namespace stair_bench;
    const struct {
        const char* name;
        Treppen32Daten t;
    } faelle[] = {{"spiral, 20 risers, 330 degrees, railing side 2", Spindel()},
                  {"U winding, timber, railings both sides", UWendel()}};
    for (const auto& f : faelle) {
        const Ergebnis r = Messen(f.t);
        std::printf("%-50s %9.1f us per stair  %5d elements  %6d corner pairs%s\n", f.name,
                    r.mikrosekunden, r.elemente, r.koordinaten, r.fehler ? "  (FAILED)" : "");
    }
    return 0;
}
