// The stair helpers: squared base points, the 2D view's polygon block, the outline and size
// queries of the stair library (a stand-in for the library's two entries), widening a pair.
#include <gtest/gtest.h>

#include <cstring>

#include "Speicherabbild.h"
#include "Treppenhilfen.h"

namespace treppenhilfen_test {

TEST(Treppenhilfen, RechteckAusDreiPunkten) {
    struct Fall {
        const char* was;
        tV2 a, b, c;
        float breite, laenge;
        tV2 cNeu;
    };
    const Fall faelle[] = {
        {"C schief zur Seite", {0, 0}, {4, 0}, {3, 2}, 2, 4, {4, 2}},
        {"C schon rechtwinklig", {1, 1}, {1, 4}, {-1, 4}, 2, 3, {-1, 4}},
        {"C rechts von AB: negativ", {0, 0}, {4, 0}, {5, -1.5f}, -1.5f, 4, {4, -1.5f}},
        // A and B together: the normal is (1, 0), width C.x - B.x, C moves to (C.x, B.y).
        {"A gleich B", {2, 2}, {2, 2}, {5, 7}, 3, 0, {5, 2}},
    };
    for (const Fall& f : faelle) {
        tV2 p[3] = {f.a, f.b, f.c};
        float breite = -99, laenge = -99;
        TreppenRechteckAusDreiPunkten(p, breite, laenge);
        EXPECT_NEAR(breite, f.breite, 1e-5) << f.was;
        EXPECT_NEAR(laenge, f.laenge, 1e-5) << f.was;
        EXPECT_NEAR(p[2].x, f.cNeu.x, 1e-5) << f.was;
        EXPECT_NEAR(p[2].y, f.cNeu.y, 1e-5) << f.was;
        EXPECT_EQ(p[0].x, f.a.x) << f.was;
        EXPECT_EQ(p[1].y, f.b.y) << f.was;
    }
}

// The block's words, counts and points.
struct Block {
    const uint8_t* b;
    int32_t L(int o) const { int32_t v; std::memcpy(&v, b + o, 4); return v; }
    uint16_t W(int o) const { uint16_t v; std::memcpy(&v, b + o, 2); return v; }
    float F(int o) const { float v; std::memcpy(&v, b + o, 4); return v; }
};

TEST(Treppenhilfen, PolygonblockFuerDieAnsicht) {
    const tV2 punkte[5] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    {
        // Three polygons (odd: the points start at 14), the list ends with a 0.
        const int32_t zahlen[] = {2, 2, 1, 0};
        void* block = PolygoneAlsAnsichtsblock(5, 99, zahlen, punkte);
        ASSERT_NE(block, nullptr);
        Block b{static_cast<uint8_t*>(block)};
        EXPECT_EQ(b.L(0), 3);
        EXPECT_EQ(b.L(4), 5);
        EXPECT_EQ(b.W(8), 2);
        EXPECT_EQ(b.W(12), 1);
        EXPECT_EQ(b.F(14), 1.0f);
        EXPECT_EQ(b.F(14 + 8 * 4 + 4), 10.0f);
        FreeGlobalNil(block);
    }
    {
        // No 0 within the first N entries: P = N; a count above 65535 keeps its low 16 bits.
        const int32_t zahlen[] = {0x10003, 1};
        void* block = PolygoneAlsAnsichtsblock(2, 0, zahlen, punkte);
        Block b{static_cast<uint8_t*>(block)};
        EXPECT_EQ(b.L(0), 2);
        EXPECT_EQ(b.W(8), 3);
        EXPECT_EQ(b.F(12), 1.0f);
        FreeGlobalNil(block);
    }
    {
        // A first count of 0: no polygons, the points right behind the two words; N = 0: 8 bytes.
        const int32_t zahlen[] = {0, 5};
        void* block = PolygoneAlsAnsichtsblock(1, 1, zahlen, punkte);
        Block b{static_cast<uint8_t*>(block)};
        EXPECT_EQ(b.L(0), 0);
        EXPECT_EQ(b.F(8), 1.0f);
        FreeGlobalNil(block);
        block = PolygoneAlsAnsichtsblock(0, 0, zahlen, punkte);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Block{static_cast<uint8_t*>(block)}.L(0), 0);
        EXPECT_EQ(Block{static_cast<uint8_t*>(block)}.L(4), 0);
        FreeGlobalNil(block);
    }
}

// A stand-in for the stair library: handle 1 a polygonal stair of three points, handle 2 one
// without outline, handle 3 an outline of no points; the size query answers 120 for handle 1.
namespace bibliothek {
int32_t FromHandleEx(void* h, void*, int32_t* groesse) {
    *groesse = h == reinterpret_cast<void*>(1) ? 120 : 0;
    return h == reinterpret_cast<void*>(1);
}
int32_t GetPolygon(void* h, int32_t* modus, int32_t* anzahl, tV2* punkte) {
    *modus = 0;
    *anzahl = 0;
    if (h == reinterpret_cast<void*>(3)) return 1;
    if (h != reinterpret_cast<void*>(1)) return 0;
    *modus = 7;
    *anzahl = 3;
    for (int i = 0; punkte && i < 3; ++i) punkte[i] = {static_cast<float>(i), 1};
    return 1;
}
}  // namespace bibliothek

TEST(Treppenhilfen, AbfragenDerTreppenbibliothek) {
    const tTreppenbibliothek alt = Treppenbibliothek();
    EXPECT_EQ(TreppenHandleGroesse(nullptr), 0);
    Treppenbibliothek().Treppen32FromHandleEx = &bibliothek::FromHandleEx;
    Treppenbibliothek().Treppen32GetPolygon = &bibliothek::GetPolygon;
    EXPECT_EQ(TreppenHandleGroesse(reinterpret_cast<void*>(1)), 120);
    EXPECT_EQ(TreppenHandleGroesse(reinterpret_cast<void*>(2)), 0);

    int32_t modus = -1, anzahl = -1;
    tV2* punkte = nullptr;
    ASSERT_TRUE(TreppenPolygonHolen(reinterpret_cast<void*>(1), modus, anzahl, punkte));
    EXPECT_EQ(modus, 7);
    ASSERT_EQ(anzahl, 3);
    ASSERT_NE(punkte, nullptr);
    EXPECT_EQ(punkte[2].x, 2.0f);
    void* block = punkte;
    FreeGlobalNil(block);
    EXPECT_FALSE(TreppenPolygonHolen(reinterpret_cast<void*>(2), modus, anzahl, punkte));
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(punkte, nullptr);
    EXPECT_TRUE(TreppenPolygonHolen(reinterpret_cast<void*>(3), modus, anzahl, punkte));
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(punkte, nullptr);

    // Without the library every query refuses.
    Treppenbibliothek() = {};
    EXPECT_EQ(TreppenHandleGroesse(reinterpret_cast<void*>(1)), 0);
    EXPECT_FALSE(TreppenPolygonHolen(reinterpret_cast<void*>(1), modus, anzahl, punkte));
    Treppenbibliothek() = alt;
}

TEST(Treppenhilfen, MinMaxWertErweitern) {
    struct Fall {
        float min, max, wert, minNeu, maxNeu;
    };
    const Fall faelle[] = {
        {0, 1, 0.5f, 0, 1}, {0, 1, -1, -1, 1}, {0, 1, 2, 0, 2}, {0, 1, 0, 0, 1}, {0, 1, 1, 0, 1},
        // An inverted pair: only the minimum moves.
        {5, 1, 3, 3, 1},
    };
    for (const Fall& f : faelle) {
        float mi = f.min, ma = f.max;
        MinMaxWertErweitern(mi, ma, f.wert);
        EXPECT_EQ(mi, f.minNeu) << f.wert;
        EXPECT_EQ(ma, f.maxNeu) << f.wert;
    }
}

}  // namespace treppenhilfen_test
