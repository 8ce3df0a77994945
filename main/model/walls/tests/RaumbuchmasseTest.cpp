// The wall's room-book measures: length, face area and formula from its faces' outlines in
// elevation, or from its edited contour outline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Formel.h"
#include "Raumbuchflaeche.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Umrisspolygon.h"
#include "Wand.h"

namespace raumbuchmasse_test {

std::string gText;
char* TextBehalten(const char* text) {
    gText = text;
    return gText.data();
}

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

struct Raumbuchmasse : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* m = nullptr;
    float flaeche = -1, laenge = -1;
    char* text = nullptr;
    void SetUp() override {
        OHNE_VERSCHNEIDER_UEBERSPRINGEN();
        gText.clear();
        m = t.Wand(0, 0, 4, 0);
        ASSERT_TRUE(t.liste->AddOneWall(m));
    }
    tkvSegment* Segment(int32_t seite) { return m->dieWandseiten[seite]->Segment(0); }
};

// Levels 0 and 2.5, both faces one unclipped segment from x = 0 to 4: length 4, area 10.
TEST_F(Raumbuchmasse, PlainWallIsItsLengthTimesTheStoreyHeight) {
    ASSERT_TRUE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_NEAR(laenge, 4, 1e-5);
    EXPECT_NEAR(flaeche, 10, 1e-4);
    ASSERT_EQ(text, gText.data());
    EXPECT_EQ(gText, "4.0\xD7" "2.5");
}

// A face clipped away counts 0; the other face is whole: the wall reports their mean, and a
// sloped profile is measured as a rectangle and half a triangle.
TEST_F(Raumbuchmasse, FacesThatDifferGiveTheirMean) {
    Segment(0)->dieClipDaten = new tClipObjekt;
    Segment(0)->dieClipDaten->Art = 0;
    ASSERT_TRUE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_NEAR(flaeche, 5, 1e-4);
    EXPECT_NEAR(laenge, 4, 1e-5);

    Segment(0)->dieClipDaten->Art = 2;
    Segment(0)->dieClipDaten->Lambdas = {0, 1};
    Segment(0)->dieClipDaten->Hoehen = {2.5f, 1.5f};
    Segment(2)->dieClipDaten = new tClipObjekt;
    Segment(2)->dieClipDaten->Art = 2;
    Segment(2)->dieClipDaten->Lambdas = {0, 1};
    Segment(2)->dieClipDaten->Hoehen = {1.5f, 2.5f};   // face 2 runs the other way along the axis
    ASSERT_TRUE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_NEAR(flaeche, 4 * 1.5 + 0.5 * 4 * 1.0, 1e-4);
    // Equal outlines: one formula, the storey-high rectangle less half the cut-off triangle.
    EXPECT_EQ(gText, "4.0\xD7" "2.5 - \xBD\xD7" "4.0\xD7" "1.0");
}

// A contour wall is measured on its edited outline: the gable's area and its width.
TEST_F(Raumbuchmasse, ContourWallIsMeasuredOnItsOutline) {
    tkvSegment* s = Segment(0);
    m->ErweiterterMauerabschluss = true;
    s->KonturPolyBearbeitet = true;
    s->dasKonturPoly = {{4, 0}, {4, 2.5f}, {2, 3.5f}, {0, 2.5f}, {0, 0}};
    ASSERT_TRUE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_NEAR(flaeche, 10 + 2, 1e-4);
    EXPECT_NEAR(laenge, 4, 1e-5);
    EXPECT_FALSE(gText.empty());
}

TEST(Raumbuchmasse2, WallWithoutSegmentsHasNoMeasures) {
    tTestgeschoss t{3};
    std::unique_ptr<tkvUrmauer> m(t.Wand(0, 0, 4, 0));   // never intersected: no segments
    float flaeche = -1, laenge = -1;
    char* text = reinterpret_cast<char*>(1);
    EXPECT_FALSE(m->RB_HoleMassen(flaeche, text, laenge, TextBehalten));
    EXPECT_EQ(flaeche, 0);
    EXPECT_EQ(laenge, 0);
    EXPECT_EQ(text, nullptr);
}

// An outline that stops short of its wall's mitred corner is taken out to the corner.
TEST(Umrisspolygon, ShortEndIsTakenOutToTheCorner) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t{3};
    tkvUrmauer* a = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(a));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(4, 0, 4, 3)));
    tUmrisspolygon* u = nullptr;
    ASSERT_TRUE(UmrissErstellen(a->dieWandseiten[0], u));
    std::unique_ptr<tUmrisspolygon> h(u);
    ASSERT_NE(u, nullptr);
    // The outer face runs to the mitre's tip at x = 4.12.
    EXPECT_NEAR(u->Laenge(), 4.12, 1e-4);
    EXPECT_NEAR(u->Flaeche(), 4.12 * 2.5, 1e-3);
}

TEST(RBFlaeche, TooFewPointsMakeNoArea) {
    const tV2 p[2] = {{0, 0}, {1, 0}};
    tRBFlaeche* f = reinterpret_cast<tRBFlaeche*>(1);
    EXPECT_FALSE(RBFlaecheAusPunkten(2, p, f));
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(FlaechenFormelAusRBFlaeche(nullptr, "%.2f", 8, 1), nullptr);
    RBFlaecheFreigeben(f);
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace raumbuchmasse_test
