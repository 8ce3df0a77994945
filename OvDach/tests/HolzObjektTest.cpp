// A roof built in a timber mode: its elements and engine object, and the purlin slab copies.
#include <gtest/gtest.h>

#include <set>

#include "HolzTestHilfen.h"
#include "OvVisu.h"
#include "kvgenobj.h"

namespace {
TEST(HolzObjekt, TimberModeOneHoldsOnlyTimber) {
    DACH_Struktur* d = holztest::Satteldach();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    std::set<int32_t> codes;
    for (int32_t modus : {1, 2}) {
        d->gen.holzModus = modus;
        DachPolyListen l;
        DachElementeAufbauen(d, &l, &err);
        ASSERT_EQ(err, 0);
        std::set<int32_t> c;
        for (const DachPolyElement& e : l.elemente) c.insert(e.typ);
        if (modus == 1) {
            EXPECT_EQ(c, (std::set<int32_t>{kBalkenSparren, kBalkenFirstpfette, kBalkenKehlbalken}));
        } else {
            EXPECT_TRUE(c.count(21)) << "mode 2 adds the covering";
        }
    }
    dachtest::Freigeben(d);
}

TEST(HolzObjekt, OneSlabCopyPerPurlin) {
    DACH_Struktur* d = holztest::Satteldach();
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    SLAP_TYP** kopien = nullptr;
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 0, nullptr, 0, 1, nullptr,
                                          reinterpret_cast<void**>(&kopien)),
              1);
    ASSERT_NE(obj, nullptr);
    ASSERT_NE(kopien, nullptr);
    int n = 0;
    while (kopien[n]) {
        EXPECT_GE(kopien[n]->count, 4u);
        ++n;
    }
    EXPECT_EQ(n, 3) << "one ridge and two foot purlins";
    // The rafters' tops lie in the faces: the timber reaches up to the ridge at 3 m.
    EXPECT_NEAR(info.bmax[2], 3.0f, 1e-4);
    DachFreeSlapTypArray(&kopien);
    EXPECT_EQ(kopien, nullptr);
    kvDelObj(&obj);
    // Mode 0 hands out no copies.
    ASSERT_EQ(DachMitOeffnungenErzeugenEx(d, &obj, &info, 0, nullptr, 0, nullptr, 0, 0, nullptr,
                                          reinterpret_cast<void**>(&kopien)),
              1);
    EXPECT_EQ(kopien, nullptr);
    kvDelObj(&obj);
    dachtest::Freigeben(d);
}
}  // namespace
