// Plan symbols of roofs: face outlines and level lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DachTestHilfen.h"

namespace {
double AbstandZumRechteck(float x, float y) {
    return std::min({static_cast<double>(x), 10.0 - x, static_cast<double>(y), 6.0 - y});
}

TEST(DachSymbol, LevelLinesOfAHipRoof) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    d->gen.konstruktionsdicke = 20;
    float hoehen[3] = {0, 1, 2};
    int32_t stifte[3] = {0, 11, 12};
    int32_t umrissStift = 5;
    DACH_Surro2D s;
    s.niveauAnzahl = 2;
    s.niveauHoehen = hoehen;
    s.niveauStifte = stifte;
    s.umrissStifte = &umrissStift;
    ASSERT_EQ(DachSurro2D_Erzeugen(d, &s), 1);
    ASSERT_EQ(s.linienAnzahl, 8);
    EXPECT_EQ(s.linienPunkte, 16);
    for (int32_t i = 0; i < s.linienAnzahl; ++i) {
        SCOPED_TRACE(i);
        const double soll = s.stiftProLinie[i] == 11 ? 1.2828 : 2.2828;
        EXPECT_EQ(s.punkteProLinie[i], 2);
        for (int e = 0; e < 2; ++e)
            EXPECT_NEAR(AbstandZumRechteck(s.punkte[4 * i + 2 * e], s.punkte[4 * i + 2 * e + 1]), soll, 1e-4);
    }
    EXPECT_EQ(DachSurro2D_HeapFree(&s), 1);
    EXPECT_EQ(s.punkte, nullptr);
    // Outlines only: every edge once, the shared ones by their first half.
    s.umriss = 1;
    s.niveauAnzahl = 0;
    ASSERT_EQ(DachSurro2D_Erzeugen(d, &s), 1);
    EXPECT_EQ(s.linienAnzahl, 4 + 1 + 4);
    for (int32_t i = 0; i < s.linienAnzahl; ++i) EXPECT_EQ(s.stiftProLinie[i], 5);
    DachSurro2D_HeapFree(&s);
    // Neither outlines nor levels: no line, and false.
    s.umriss = 0;
    EXPECT_EQ(DachSurro2D_Erzeugen(d, &s), 0);
    EXPECT_EQ(s.linienAnzahl, 0);
    dachtest::Freigeben(d);
}
}  // namespace
