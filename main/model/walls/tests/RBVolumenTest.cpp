// Net floor area and net volume of rooms for the room book, with their formulas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Formel.h"
#include "Kontur.h"
#include "RBVolumenClipper.h"
#include "Raum.h"
#include "Testdach.h"
#include "Testgeschoss.h"
#include "VirtuelleWaende.h"
#include "kvroofclip.h"

namespace rbvolumen_test {

std::string Text(tFormel* f) {
    std::unique_ptr<tFormel> h(f);
    std::string s;
    if (f) f->Text(s);
    return s;
}

// Walls on the axes of a 4.24 x 3.24 rectangle, 0.24 thick: a room of 4 x 3 inside.
struct Raumbuchvolumen : ::testing::Test {
    tTestgeschoss t{3};
    tkvRaum* raum = nullptr;
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        ASSERT_TRUE(t.Rechteck(4.24f, 3.24f));
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
        raum = t.liste->dieWohnung->Raum(1);
    }
};

// 0.015 of plaster along 14 m of walls: NGF 12 - 0.015 x 14 = 11.79 m², by the contour's
// segments or by the merged perimeter pieces alike; the volume is that times the clear height.
TEST_F(Raumbuchvolumen, PlasterComesOffTheFloorArea) {
    for (const bool mitKontur : {true, false}) {
        SCOPED_TRACE(mitKontur);
        tRBVolumenClipper c(raum, 0, nullptr, 0, 0);
        const tkvKontur* k = mitKontur ? raum->dieKontur : nullptr;
        EXPECT_NEAR(c.NGFFlaeche(1, false, k, 0.015f), 11.79, 1e-4);
        std::unique_ptr<tFormel> f(c.NGFFormel("%.2f", "%.3f", k, 2, 0, false, 1, 0.015f, 1, 1));
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->Wert(), 11.79, 0.01);
        std::string text;
        f->Text(text);
        EXPECT_EQ(text, mitKontur ? "4.0\xD7" "3.0 - 0.015 \xD7 (4.0 + 3.0 + 4.0 + 3.0)"
                                  : "4.0\xD7" "3.0 - 0.015 \xD7 (2\xD7" "3.0 + 2\xD7" "4.0)");
        EXPECT_NEAR(c.NRIVolumen(false, k, 0.015f), 11.79 * 2.5, 1e-3);
        std::unique_ptr<tFormel> v(c.NRIFormel("%.2f", "%.3f", k, 2, false, 0.015f, 1, 1));
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->Wert(), 11.79 * 2.5, 0.03);
    }
    // The four pieces merge into two groups of two: 4 and 3.
    tRBVolumenClipper c(raum, 0, nullptr, 0, 0);
    c.KonturenHolen(nullptr, false);
    c.UmfangBesorgen();
    ASSERT_EQ(c.nStuecke, 2);
    EXPECT_EQ(c.Vielfache, (std::vector<int32_t>{2, 2}));
    EXPECT_NEAR(c.EchterUmfang, 14, 1e-4);
    const std::string u = Text(c.UmfangFormel("%.2f", nullptr, 2, 0.015f, 1, 1, "%.3f"));
    EXPECT_NE(u.find("2\xD7"), std::string::npos) << u;
}

TEST_F(Raumbuchvolumen, KindsWithoutPerimeterAndHeightCap) {
    tRBVolumenClipper c(raum, 0, nullptr, 2.0f, 1);
    c.KonturenHolen(nullptr, false);
    c.UmfangBesorgen();
    EXPECT_EQ(c.nStuecke, 0);
    EXPECT_NEAR(c.LichteHoehe(), 2.0, 1e-6);
    EXPECT_EQ(Text(c.UmfangFormel("%.2f", nullptr, 2, 0.015f, 1, 1, "%.3f")), "");
}

// Pieces along a virtual wall count in the perimeter but not in the real perimeter.
TEST_F(Raumbuchvolumen, VirtualWallIsNoRealPerimeter) {
    ASSERT_NE(t.liste->dieVirtuellenWaende->VirtuelleWandErzeugen({2, 0}, {2, 3.24f}, false, VWandStandardProps), nullptr);
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tkvRaum* r = t.liste->dieWohnung->Raum(1);   // the room left of the virtual wall
    if (r->dieKontur->derInnenpunkt.x > 2) r = t.liste->dieWohnung->Raum(2);
    tRBVolumenClipper c(r, 0, nullptr, 0, 0);
    c.KonturenHolen(nullptr, false);
    c.UmfangBesorgen();
    EXPECT_NEAR(c.Umfang, 2 * (1.88 + 3), 1e-3);
    EXPECT_NEAR(c.EchterUmfang, 2 * 1.88 + 3, 1e-3);
    EXPECT_NEAR(c.NGFFlaeche(1, false, r->dieKontur, 0.015f), 1.88 * 3 - 0.015 * (2 * 1.88 + 3), 1e-4);
}

// The 4 x 3 room (x from 0.12 to 4.12) under a roof rising from 1.5 m at x = 0 by 0.5 per
// metre; the ceiling is at 2.5, so the room keeps its full height from x = 2 on.
TEST_F(Raumbuchvolumen, RoofCutsFloorAndVolume) {
    tTestpultdach dach;
    ASSERT_TRUE(dach.Machen(1.5f, 0.5f)) << "the tests' roof library is missing beside the program folder";
    const Dachliste& l = dach.Liste;
    tRBVolumenClipper c(raum, 0, &l, 0, 0);
    c.KonturenHolen(nullptr, false);
    ASSERT_TRUE(c.Clippen(0, 2.5f));
    EXPECT_EQ(c.ErgebnisB().Art, 2);
    // Full height over 2.12 x 3, some height everywhere; the sloped part holds 5.64 m² at a
    // mean height of (1.56 + 2.5) / 2.
    const float voll = 2.12f * 3, sloped = 1.88f * 3 * 2.03f;
    EXPECT_NEAR(c.NGFFlaeche(1, false, nullptr, 0), voll, 2e-3);
    EXPECT_NEAR(c.NGFFlaeche(0, false, nullptr, 0), 12, 2e-3);
    EXPECT_NEAR(RBVolumenWert(c.RB3DZerlegung(), 0), sloped, 5e-3);
    EXPECT_NEAR(c.NRIVolumen(false, nullptr, 0), voll * 2.5f + sloped, 5e-3);
    std::unique_ptr<tFormel> v(c.NRIFormel("%.2f", "%.3f", nullptr, 2, false, 0, 1, 1));
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->Wert(), voll * 2.5f + sloped, 0.05);
    std::string text;
    ASSERT_TRUE(c.NRIFormelInPuffer(text, "%.2f", 2, 0, 1, 1, "%.3f"));
    EXPECT_NE(text.find("2.03 \xD7 ("), std::string::npos) << text;
    EXPECT_NE(text.find(" + 2.50 \xD7 ("), std::string::npos) << text;
    // Plaster comes off along the clipped floor's edges that run along the walls.
    c.UmfangBesorgen();
    EXPECT_NEAR(c.EchterUmfang, 14, 2e-3);
    EXPECT_NEAR(c.NGFFlaeche(0, false, raum->dieKontur, 0.015f), 12 - 0.015f * 14, 2e-3);
    text.clear();
    ASSERT_TRUE(c.NGFFormelInPuffer(text, "%.2f", 2, 0, 0.015f, 1, 1, "%.3f"));
    EXPECT_NE(text.find(" - 0.015 \xD7 ("), std::string::npos) << text;

    // A new clipping drops the splits made from the last one: a roof above the room cuts
    // nothing.
    tEineDachliste hoch(dach.lib.Pultdach(5, 0));
    const Dachliste h = hoch.Liste();
    c.dieDaecher = &h;
    ASSERT_TRUE(c.Clippen(0, 2.5f));
    EXPECT_NEAR(c.NGFFlaeche(1, false, nullptr, 0), 12, 2e-3);
    EXPECT_NEAR(c.NRIVolumen(false, nullptr, 0), 30, 5e-3);
}

TEST(Raumbuchstuecke, LengthsWithinHalfAMillimetreMerge) {
    tRBVolumenClipper c(nullptr, 0, nullptr, 0, 0);
    c.StueckeZusammenfassen({2.0f, 2.0004f, 2.0f, 2.0006f}, {true, true, false, true});
    ASSERT_EQ(c.nStuecke, 2);
    EXPECT_EQ(c.Vielfache, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(c.EchteAnzahl, (std::vector<int32_t>{2, 1}));
}

}  // namespace rbvolumen_test
