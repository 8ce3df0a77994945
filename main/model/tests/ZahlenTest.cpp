// Bits, bounds, safe rounding on 80-bit Extended values, comparisons and sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Vektoren.h"
#include "Zahlen.h"

TEST(Zahlen, Bits) {
    EXPECT_EQ(ZaehleBits(0xF0F1), 9);
    EXPECT_EQ(BitsUmkehren(1), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(BitsUmkehren(0x0000000F), static_cast<int32_t>(0xF0000000u));
    for (int32_t x : {0, 1, -1, 12345})
        EXPECT_FALSE(AlleBitsGesetzt(x, 0));
    EXPECT_TRUE(AlleBitsGesetzt(7, 5));
    EXPECT_EQ(AlleBitsGesetztL(4, 5), 0);
    int32_t x = 1;
    SetzeBits(x, 6, true);
    EXPECT_EQ(x, 7);
    SetzeBits3(x, 3, false);
    EXPECT_EQ(x, 4);
    WechsleBits(x, 5);
    EXPECT_EQ(x, 1);
    uint16_t w = 0x00FF;
    SetzeBitsW(w, 0x0F00, true);
    WechsleBitsW(w, 0x0001);
    EXPECT_EQ(w, 0x0FFE);
    EXPECT_EQ(WertWenn(9, false), 0);
    const float gut[3] = {1, -2, 3e38f};
    const float schlecht[3] = {1, std::numeric_limits<float>::quiet_NaN(), 2};
    EXPECT_TRUE(SinglesPruefen(gut, 2));
    EXPECT_FALSE(SinglesPruefen(schlecht, 2));
    EXPECT_TRUE(SinglesPruefen(schlecht, 0));
}

TEST(Zahlen, BoundsAndGrids) {
    EXPECT_EQ(BegrenzeMitte(5, 3, 3), 3);
    EXPECT_EQ(BegrenzeMitte(5, 4, 2), 3);
    EXPECT_EQ(BegrenzeMitte(5, 0, 4), 4);
    EXPECT_EQ(BegrenzeL(-5, 0, 9), 0);
    EXPECT_EQ(VorzeichenS(1e-16f), 0);
    EXPECT_EQ(VorzeichenS(-0.5f), -1);
    EXPECT_EQ(ParameterBereich(-0.1f, 0.3f, 0.6f), 0);
    EXPECT_EQ(ParameterBereich(1.1f, 0.3f, 0.6f), -1);
    EXPECT_EQ(ParameterBereich(0.5f, 0.3f, 0.6f), 2);
    EXPECT_EQ(AufrundendTeilen(7, 3), 3);
    struct Fall { int32_t n, erste, zweite; };
    for (const Fall& f : {Fall{13, 2, 7}, Fall{25, 5, 5}, Fall{1, 0, 0}, Fall{2, 2, 1}, Fall{20, 5, 4}, Fall{50, 7, 8}}) {
        int32_t a = -1, b = -1;
        RasterAufteilung(f.n, a, b);
        EXPECT_EQ(a, f.erste) << f.n;
        EXPECT_EQ(b, f.zweite) << f.n;
    }
    EXPECT_FLOAT_EQ(RasterRunden(0.26f, 0.1f), 0.3f);
    tV2 r;
    V2RasterRunden({1.24f, -0.76f}, r, 0.5f);
    EXPECT_FLOAT_EQ(r.x, 1.0f);
    EXPECT_FLOAT_EQ(r.y, -1.0f);
}

TEST(Zahlen, RoundingOnExtendedNeverFails) {
    struct Fall { long double x; int32_t rund, ab; };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const Fall faelle[] = {
        {2.5L, 2, 2}, {3.5L, 4, 3}, {-2.5L, -2, -2}, {-2.7L, -3, -2},
        {2147483647.4L, 2147483647, 2147483647},       // fits only with 80-bit precision in view
        {2147483647.6L, 1, 2147483647},                 // rounds beyond Longint: fallback
        {-2147483648.4L, -2147483647 - 1, -2147483647 - 1},
        {1e30L, 1, 1}, {-1e30L, -1, -1}, {inf, 1, 1}, {nan, -1, -1}, {0.3L, 0, 0}, {-0.9L, -1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_EQ(RundeSicher(f.x), f.rund);
        EXPECT_EQ(AbschneidenSicher(f.x), f.ab);
    }
    EXPECT_EQ(RundeBegrenzt(1e9f), 33554431);
    EXPECT_EQ(RundeBegrenzt(-1e9f), -33554431);
    EXPECT_EQ(RundeBegrenzt(12.6f), 13);
}

namespace {
struct SortDaten {
    std::vector<int> werte;
    int tausche = 0;
};
int32_t Vgl(void* d, int32_t i, int32_t j) {
    auto& v = static_cast<SortDaten*>(d)->werte;
    return v[i] < v[j] ? -1 : v[i] > v[j] ? 1 : 0;
}
void Tausch(void* d, int32_t i, int32_t j) {
    auto* s = static_cast<SortDaten*>(d);
    std::swap(s->werte[i], s->werte[j]);
    ++s->tausche;
}
}  // namespace

TEST(Zahlen, Sortieren) {
    std::mt19937 zufall(4711);
    for (int n : {2, 3, 10, 257}) {
        SortDaten d;
        for (int i = 0; i < n; ++i) d.werte.push_back(static_cast<int>(zufall() % 20));
        std::vector<int> erwartet = d.werte;
        std::sort(erwartet.begin(), erwartet.end());
        ASSERT_TRUE(Sortieren(&d, Vgl, Tausch, 0, n - 1));
        EXPECT_EQ(d.werte, erwartet) << n;
    }
    SortDaten gleich{{4, 4, 4, 4, 4}, 0};
    EXPECT_TRUE(Sortieren(&gleich, Vgl, Tausch, 0, 4));
    EXPECT_EQ(gleich.tausche, 0);
    SortDaten teil{{9, 8, 7, 6, 5}, 0};
    EXPECT_TRUE(Sortieren(&teil, Vgl, Tausch, 1, 3));
    EXPECT_EQ(teil.werte, (std::vector<int>{9, 6, 7, 8, 5}));
    EXPECT_FALSE(Sortieren(nullptr, Vgl, Tausch, 0, 1));
    EXPECT_FALSE(Sortieren(&teil, nullptr, Tausch, 0, 1));
    EXPECT_FALSE(Sortieren(&teil, Vgl, Tausch, 3, 2));

    std::vector<int32_t> l;
    for (int i = 0; i < 300; ++i) l.push_back(static_cast<int32_t>(zufall() % 1000) - 500);
    std::vector<int32_t> e = l;
    std::sort(e.begin(), e.end());
    LongsSortieren(l.data(), 0, static_cast<int32_t>(l.size()) - 1);
    EXPECT_EQ(l, e);
    EXPECT_EQ(VergleicheLW(0xFFFFFFFFu, 1), 1);
    EXPECT_EQ(VergleicheL(-1, 1), -1);
}
