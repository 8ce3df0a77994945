#include "HolzTestHilfen.h"

#include <gtest/gtest.h>

namespace holztest {
namespace {
DACH_Struktur* Rechnen(DACH_Struktur* d) {
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    return d;
}
}  // namespace

DACH_Struktur* Satteldach() {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 1, {{0, 90}});
    dachtest::Seite(d, 3, {{0, 90}});
    Holzmasse(d);
    return Rechnen(d);
}

DACH_Struktur* Walmdach() {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    Holzmasse(d);
    return Rechnen(d);
}

void Holzmasse(DACH_Struktur* d) {
    DACH_Generelles& g = d->gen;
    g.sparrenbreite = 8, g.sparrendicke = 20, g.sparrenabstand = 80, g.abstandOrtgang = 10;
    g.gratsparrenbreite = 12, g.gratsparrendicke = 20;
    g.firstbreite = 12, g.firstdicke = 20;
    g.fusspfettenbreite = 12, g.fusspfettendicke = 14, g.wert104 = 5, g.wert112 = 17;
    g.pfettenbreite = 16, g.pfettendicke = 20, g.wert336 = 60;
    g.kehlbalkenbreite = 8, g.kehlbalkendicke = 20, g.hoeheOKKehlbalken = 200;
    g.mittelpfetten1 = 0, g.mittelpfetten2 = 0;
    g.pfettenkoepfeSichtbar = 0, g.pfettenueberstand = 50;
    g.mitSparren = g.mitGratKehlsparren = g.mitKehlbalken = g.mitFusspfetten = g.mitFirstpfetten = 1;
    g.mitMittelpfetten = 1;
}

std::map<int32_t, int> ArtenZaehlen(const DACH_Struktur* d) {
    std::map<int32_t, int> m;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i) ++m[d->balken[i].typ];
    return m;
}

std::vector<const DACH_Balken*> Balken(const DACH_Struktur* d, int32_t typ) {
    std::vector<const DACH_Balken*> r;
    for (int32_t i = 0; i < d->balkenAnzahl; ++i)
        if (d->balken[i].typ == typ) r.push_back(&d->balken[i]);
    return r;
}
}  // namespace holztest
