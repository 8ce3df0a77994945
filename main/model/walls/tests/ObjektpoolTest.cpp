// Freed walls, faces and segments keep their blocks for the next ones of their size class.
#include <gtest/gtest.h>

#include "Objektpool.h"
#include "Testgeschoss.h"

namespace objektpool_test {

TEST(Objektpool, BloeckeJeGroessenklasseWiederverwendet) {
    void* a = PoolHolen(1000);
    ASSERT_NE(a, nullptr);
    const std::size_t vorrat = PoolVorrat();
    PoolZurueckgeben(a, 1000);
    EXPECT_EQ(PoolVorrat(), vorrat + 1);
    // 1000 and 1001 bytes share the class of 1008: the kept block serves the larger one.
    void* b = PoolHolen(1001);
    EXPECT_EQ(b, a);
    EXPECT_EQ(PoolVorrat(), vorrat);
    PoolZurueckgeben(b, 1001);
    // Blocks beyond the classes go back to the heap at once.
    void* gross = PoolHolen(20000);
    ASSERT_NE(gross, nullptr);
    const std::size_t vorher = PoolVorrat();
    PoolZurueckgeben(gross, 20000);
    EXPECT_EQ(PoolVorrat(), vorher);
    PoolZurueckgeben(nullptr, 64);
    EXPECT_EQ(PoolVorrat(), vorher);
}

TEST(Objektpool, NeueWandNimmtDenBlockDerGeloeschten) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    const void* block = m;
    const void* seite = m->dieWandseiten[0];
    delete m;   // its faces go first, its own block last
    tkvUrmauer* n = t.Wand(1, 1, 5, 1);
    EXPECT_EQ(static_cast<const void*>(n), block);
    n->WaendeEinziehen();
    bool wieder = false;
    for (tkvWand* w : n->dieWandseiten) wieder = wieder || static_cast<const void*>(w) == seite;
    EXPECT_TRUE(wieder) << "a face takes a block of the faces freed with the first wall";
    EXPECT_FLOAT_EQ(n->dieLaenge, 4.0f);
    delete n;
}

}  // namespace objektpool_test
