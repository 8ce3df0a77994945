// Outline trees: depth-first walks, bounding rectangles, unlinking below, factories.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OCXPolygone.h"

namespace ocxpolygone_test {

tImplOCXPolygon* Knoten(float x, uint8_t sorte, float a = 1) {
    const tV2 p[3] = {{x, 0}, {x + a, 0}, {x, a}};
    return OCXPolygonErzeugen(p, 2, 0, sorte, 0, 0);
}

TEST(OCXPolygone, WalkOrderAndBounds) {
    // root(0) with dependents d1(1) [with its own dependent dd(2)] and d2(3); sibling s(4).
    std::unique_ptr<tImplOCXPolygon> wurzel(Knoten(0, 0));
    tImplOCXPolygon* d1 = Knoten(10, 1);
    tImplOCXPolygon* dd = Knoten(20, 2);
    tImplOCXPolygon* d2 = Knoten(30, 3);
    wurzel->InsertPoly(d1);
    wurzel->InsertPoly(d2);
    d1->InsertPoly(dd);
    wurzel->dasNaechste = Knoten(-5, 4, 2);
    std::vector<int> reihe;
    wurzel->EnumPolys2([](tSimples2DPolygon*, uint8_t sorte, void* d) { static_cast<std::vector<int>*>(d)->push_back(sorte); },
                       &reihe);
    EXPECT_EQ(reihe, (std::vector<int>{0, 1, 2, 3, 4}));
    reihe.clear();
    wurzel->EnumPolys(7, &reihe, [](void* d, tSimples2DPolygon*, uint8_t sorte, int32_t wert) {
        static_cast<std::vector<int>*>(d)->push_back(sorte * 10 + wert);
    });
    EXPECT_EQ(reihe, (std::vector<int>{7, 17, 27, 37, 47}));
    tRechteckS r;
    wurzel->BBox(r);
    EXPECT_EQ(r.x1, -5);
    EXPECT_EQ(r.x2, 31);
    EXPECT_EQ(r.y2, 2);
    tRechteckS allein;
    d2->BBox(allein);
    EXPECT_EQ(allein.x1, 30);
    EXPECT_EQ(allein.x2, 31);
    // A dependent's dependent is unlinked; the rest of the tree stays.
    EXPECT_TRUE(wurzel->DeletePoly(dd));
    EXPECT_EQ(d1->dasErsteAbhaengige, nullptr);
    std::unique_ptr<tImplOCXPolygon> weg(dd);
    EXPECT_FALSE(wurzel->DeletePoly(dd));
    // Unlinking a first dependent keeps its following sibling in the tree, and its own dependents.
    d1->InsertPoly(Knoten(50, 5));
    EXPECT_TRUE(wurzel->DeletePoly(d1));
    std::unique_ptr<tImplOCXPolygon> weg1(d1);
    EXPECT_EQ(wurzel->dasErsteAbhaengige, d2);
    EXPECT_NE(d1->dasErsteAbhaengige, nullptr);
}

TEST(OCXPolygone, FactoriesAndCollection) {
    const tV2 zwei[2] = {{0, 0}, {1, 1}};
    EXPECT_EQ(OCXPolygonErzeugen(zwei, 1, 0, 0, 0, 0), nullptr);
    std::unique_ptr<tImplOCXPolygone> alle(OCXPolygoneErzeugen());
    ASSERT_NE(alle, nullptr);
    tImplOCXPolygon* a = Knoten(0, 0);
    EXPECT_TRUE(alle->PolyEinfuegen(a));
    EXPECT_EQ(alle->Count, 1);
    EXPECT_TRUE(alle->PolyEntfernen(a));
    EXPECT_FALSE(alle->PolyEntfernen(a));
    alle->PolyEinfuegen(a);   // owned by the collection from here on
}

}  // namespace ocxpolygone_test
