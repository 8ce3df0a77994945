// The outer skin's repair after dormer cuts: every face again owns a consecutive run of edges
// and its own closed ring of points.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "DachTestHilfen.h"

namespace {
struct Flaechenangabe {
    int32_t erste, anzahl;
};

// A roof whose outer skin holds the given points, edges (start, end, kind) and faces.
DACH_Struktur* Haut(const std::vector<DACH_Punkt>& punkte, const std::vector<std::array<int32_t, 3>>& kanten,
                    const std::vector<Flaechenangabe>& flaechen) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    DachHaut* h = d->aussen;
    DachHautLeeren(h);
    int err = 0;
    for (size_t i = 0; i < punkte.size(); ++i, ++h->punkteAnzahl)
        *pDachPunktZeiger(static_cast<int32_t>(i), h, &err) = punkte[i];
    for (size_t i = 0; i < kanten.size(); ++i, ++h->kantenAnzahl) {
        DACH_Kante* k = pDachKantenZeiger(static_cast<int32_t>(i), h, &err);
        k->start = kanten[i][0];
        k->ende = kanten[i][1];
        k->art = kanten[i][2];
        k->partner = static_cast<int32_t>(100 + i);
    }
    for (size_t i = 0; i < flaechen.size(); ++i, ++h->flaechenAnzahl) {
        DACH_Flaeche* f = pDachFlaechenZeiger(static_cast<int32_t>(i), h, &err);
        f->art = 1;
        f->ersteKante = flaechen[i].erste;
        f->kantenAnzahl = flaechen[i].anzahl;
    }
    return d;
}

// Every face's edges are consecutive and chain through its own points.
void PruefeRinge(const DachHaut* h) {
    int32_t j = 0;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        ASSERT_EQ(fl.ersteKante, j);
        for (int32_t l = 0; l < fl.kantenAnzahl; ++l) {
            const DACH_Kante& k = h->kanten[j + l];
            EXPECT_EQ(k.ende, j + l);
            EXPECT_EQ(k.start, l == 0 ? j + fl.kantenAnzahl - 1 : j + l - 1);
        }
        j += fl.kantenAnzahl;
    }
    EXPECT_EQ(h->kantenAnzahl, j);
    EXPECT_EQ(h->punkteAnzahl, j);
}
}  // namespace

TEST(DachHautSanieren, SharedEdgesAreDuplicatedPerFace) {
    // Two triangles over the square (0,0) (1,0) (1,1) (0,1) sharing the diagonal edge 2.
    const std::vector<DACH_Punkt> p = {{0, 0, 0}, {100, 0, 0}, {100, 100, 50}, {0, 100, 50}};
    // Face 1 begins at the shared edge 2 (2 -> 0) and goes on with edges 3 and 4.
    DACH_Struktur* d = Haut(p, {{0, 1, 1}, {1, 2, 4}, {2, 0, 5}, {0, 3, 4}, {3, 2, 2}}, {{0, 3}, {2, 3}});
    int err = 0;
    AussenhautSanieren(d, &err);
    ASSERT_EQ(err, 0);
    const DachHaut* h = d->aussen;
    EXPECT_EQ(h->kantenAnzahl, 6);  // one more than before
    PruefeRinge(h);
    // The face with three edges: points j, j+1, j+2 and edges (j+2 -> j), (j -> j+1), (j+1 -> j+2).
    const DACH_Flaeche& f1 = h->flaechen[1];
    ASSERT_EQ(f1.ersteKante, 3);
    // Edge records keep their words; their new end points are the old end points' copies.
    const int32_t alteKante[6] = {0, 1, 2, 2, 3, 4};
    const int32_t alteEnden[6] = {1, 2, 0, 0, 3, 2};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(h->kanten[i].partner, 100 + alteKante[i]);
        EXPECT_DOUBLE_EQ(h->punkte[i].x, p[alteEnden[i]].x);
        EXPECT_DOUBLE_EQ(h->punkte[i].z, p[alteEnden[i]].z);
    }
    dachtest::Freigeben(d);
}

TEST(DachHautSanieren, ASoundSkinIsLeftAsItIs) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    DachHaut* h = d->aussen;
    const std::vector<DACH_Kante> kanten(h->kanten, h->kanten + h->kantenAnzahl);
    const DACH_Kante* vorher = h->kanten;
    const int32_t punkte = h->punkteAnzahl;
    int err = 0;
    AussenhautSanieren(d, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(h->kanten, vorher);
    ASSERT_EQ(h->kantenAnzahl, static_cast<int32_t>(kanten.size()));
    EXPECT_EQ(h->punkteAnzahl, punkte);
    for (size_t i = 0; i < kanten.size(); ++i) {
        EXPECT_EQ(h->kanten[i].start, kanten[i].start);
        EXPECT_EQ(h->kanten[i].ende, kanten[i].ende);
    }
    dachtest::Freigeben(d);
}
