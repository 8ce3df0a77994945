// Clipping polygons the engine cuts walls with, and the quantities of roofs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DachTestHilfen.h"
#include "kvroofclip.h"

namespace {
DACH_Struktur* Satteldach() {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 1, {{0, 90}});
    dachtest::Seite(d, 3, {{0, 90}});
    return d;
}

TEST(DachClip, GableRoofPlanes) {
    DACH_Struktur* d = Satteldach();
    kvroofsurftyp* a = nullptr;
    int32_t n = 0;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &a, &n), 1);
    ASSERT_EQ(n, 2);
    const double w = std::sqrt(0.5);
    bool vorn = false, hinten = false;
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_NEAR(a[i].normal[0], 0, 1e-6);
        EXPECT_NEAR(a[i].normal[2], w, 1e-6);
        EXPECT_EQ(a[i].kind, 0);
        EXPECT_FLOAT_EQ(a[i].reserved, 0.002f);
        EXPECT_NEAR(a[i].dirX[2], 0, 1e-9);
        if (a[i].normal[1] < 0) {
            vorn = true;
            EXPECT_NEAR(a[i].normal[1], -w, 1e-6);
            EXPECT_NEAR(a[i].d, 0, 1e-5);
        } else {
            hinten = true;
            EXPECT_NEAR(a[i].normal[1], w, 1e-6);
            EXPECT_NEAR(a[i].d, 4.2426, 1e-4);
        }
        // Every corner lies in the plane.
        for (int32_t k = 0; k < a[i].count; ++k) {
            const float* p = a[i].points + 3 * k;
            EXPECT_NEAR(p[0] * a[i].normal[0] + p[1] * a[i].normal[1] + p[2] * a[i].normal[2], a[i].d, 1e-4);
        }
    }
    EXPECT_TRUE(vorn && hinten);
    // A second query answers from the cache; a change of the roof gives a new array.
    kvroofsurftyp* b = nullptr;
    int32_t m = 0;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &b, &m), 1);
    EXPECT_EQ(b, a);
    EXPECT_EQ(m, n);
    ASSERT_EQ(Zozo32MoveHandle(d, 1, 0), 1);
    d->neuBerechnen = 1;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &b, &m), 1);
    EXPECT_EQ(m, 2);
    EXPECT_GE(std::min(b[0].points[0], b[1].points[0]), 1.0f - 1e-5f);
    dachtest::Freigeben(d);
}

TEST(DachClip, InsideFacesLieOneConstructionThicknessLower) {
    DACH_Struktur* d = Satteldach();
    d->gen.konstruktionsdicke = 20;
    kvroofsurftyp *aussen = nullptr, *innen = nullptr;
    int32_t na = 0, ni = 0;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &aussen, &na), 1);
    ASSERT_EQ(GetRoofInsidePolygons(d, 0, &innen, &ni), 1);
    ASSERT_EQ(ni, 2);
    for (int32_t i = 0; i < ni; ++i) {
        for (int32_t j = 0; j < na; ++j)
            if (std::fabs(innen[i].normal[1] - aussen[j].normal[1]) < 1e-6) {
                EXPECT_NEAR(aussen[j].d - innen[i].d, 0.20, 1e-4);
            }
    }
    // Without construction thickness the inside answers are the outside faces.
    DACH_Struktur* e = Satteldach();
    e->gen.konstruktionsdicke = 0;
    ASSERT_EQ(GetRoofInsidePolygons(e, 0, &innen, &ni), 1);
    ASSERT_EQ(ni, 2);
    EXPECT_NEAR(std::fabs(innen[0].d) + std::fabs(innen[1].d), 4.2426, 1e-4);
    kvroofsurftyp* l = nullptr;
    int32_t nl = -1;
    ASSERT_EQ(GetRoofOutsideHoles(e, 0, &l, &nl), 1);
    EXPECT_EQ(nl, 0);
    dachtest::Freigeben(d);
    dachtest::Freigeben(e);
}

TEST(DachMassen, SumsOfRoofs) {
    DACH_Struktur* a = Satteldach();
    DACH_Struktur* b = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(a, 0), 1);
    ASSERT_EQ(BerechneDasDachNeu(b, 0), 1);
    DACH_Massen ma, mb, beide;
    ASSERT_EQ(DachMassenFuerNDaecher(1, &a, &ma), 1);
    ASSERT_EQ(DachMassenFuerNDaecher(1, &b, &mb), 1);
    DACH_Struktur* zwei[3] = {a, nullptr, b};
    ASSERT_EQ(DachMassenFuerNDaecher(3, zwei, &beide), 1);
    // The gable: two eaves of 10 m, one ridge (not its partner half), four verges.
    EXPECT_NEAR(ma.wert[1], 20, 1e-6);
    EXPECT_NEAR(ma.wert[2], 4 * std::sqrt(18.0), 1e-6);
    EXPECT_NEAR(ma.wert[3], 10, 1e-6);
    EXPECT_NEAR(mb.wert[5], 4 * std::sqrt(27.0), 1e-6);
    for (int i = 0; i < 22; ++i) EXPECT_NEAR(beide.wert[i], ma.wert[i] + mb.wert[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(beide.wert[13], 0);
    EXPECT_EQ(DachMassenFuerNDaecher(0, zwei, &beide), 0);
    dachtest::Freigeben(a);
    dachtest::Freigeben(b);
}
}  // namespace
