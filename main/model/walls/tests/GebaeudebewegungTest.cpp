// A building moved, rotated and mirrored: its storeys' walls follow, rooms keep their numbers
// and names, and undo carries the whole building back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Gebaeudebewegung.h"
#include "Kontur.h"
#include "Raum.h"
#include "Testgeschoss.h"
#include "Undo.h"

namespace gebaeudebewegung_test {

struct Gebaeudebewegung : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* sued = nullptr;   // the wall from (0, 0) to (4, 0)
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        t.geschoss.dieMauerliste = t.liste;
        ASSERT_TRUE(t.Rechteck(4, 3));
        sued = t.liste->Mauer(0);
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
        Raum()->derPersRaum->Name = "Kueche";
    }
    void TearDown() override {
        UndoschritteFreigeben();
        t.geschoss.dieMauerliste = nullptr;   // the test storey owns the list itself
    }
    tkvRaum* Raum() { return t.liste->dieWohnung->Raum(1); }
    void ErwarteRaumGetragen(int32_t nummer) {
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
        EXPECT_EQ(Raum()->dieRaumnummer, nummer);
        ASSERT_NE(Raum()->derPersRaum, nullptr);
        EXPECT_EQ(Raum()->derPersRaum->Name, "Kueche");
        EXPECT_NEAR(Raum()->dieKontur->GetFlaeche(), 3.76 * 2.76, 1e-3);
    }
    void ErwarteAchse(const tV2& a, const tV2& e) {
        EXPECT_NEAR(sued->derAnfangspunkt.x, a.x, 1e-4);
        EXPECT_NEAR(sued->derAnfangspunkt.y, a.y, 1e-4);
        EXPECT_NEAR(sued->derEndpunkt.x, e.x, 1e-4);
        EXPECT_NEAR(sued->derEndpunkt.y, e.y, 1e-4);
    }
};

TEST_F(Gebaeudebewegung, MoveCarriesWallsAndRoomsAndIsUndone) {
    const int32_t nummer = Raum()->dieRaumnummer;
    const tV2 innen = Raum()->dieKontur->derInnenpunkt;
    ASSERT_TRUE(GebaeudeVerschiebenMitUndo(t.gebaeude, {1, 2}));
    ErwarteAchse({1, 2}, {5, 2});
    ErwarteRaumGetragen(nummer);
    EXPECT_TRUE(Raum()->dieKontur->PunktInnerhalb({innen.x + 1, innen.y + 2}));
    EXPECT_NEAR(t.gebaeude.Verschiebung.x, 1, 1e-6);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteAchse({0, 0}, {4, 0});
    ErwarteRaumGetragen(nummer);
    ASSERT_TRUE(RedoAusfuehren(1));
    ErwarteAchse({1, 2}, {5, 2});
}

TEST_F(Gebaeudebewegung, RotationTurnsTheBuildingAboutThePivot) {
    const int32_t nummer = Raum()->dieRaumnummer;
    ASSERT_TRUE(GebaeudeRotieren(t.gebaeude, {0, 0}, 0.00001f));   // below a thousandth of a degree
    ErwarteAchse({0, 0}, {4, 0});
    EXPECT_EQ(t.gebaeude.derDrehwinkel, 0);
    const float viertel = std::numbers::pi_v<float> / 2;
    ASSERT_TRUE(GebaeudeRotierenMitUndo(t.gebaeude, {0, 0}, viertel));
    ErwarteAchse({0, 0}, {0, 4});
    ErwarteRaumGetragen(nummer);
    EXPECT_NEAR(t.gebaeude.dieAchseU.x, 0, 1e-6);
    EXPECT_NEAR(t.gebaeude.dieAchseU.y, 1, 1e-6);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteAchse({0, 0}, {4, 0});
    EXPECT_NEAR(t.gebaeude.derDrehwinkel, 0, 1e-6);
}

// The mirror at the line through (2, 0) with normal (1, 0) maps x to 4 - x.
TEST_F(Gebaeudebewegung, MirrorMapsXToFourMinusX) {
    const int32_t nummer = Raum()->dieRaumnummer;
    tMatrix44 m;
    SpiegelMatrix({2, 0}, {1, 0}, m);
    tV2 p;
    V2MitMatrix({1, 5}, m, p);
    EXPECT_NEAR(p.x, 3, 1e-6);
    EXPECT_NEAR(p.y, 5, 1e-6);
    ASSERT_TRUE(GebaeudeSpiegelnMitUndo(t.gebaeude, {2, 0}, {1, 0}));
    ErwarteAchse({4, 0}, {0, 0});
    ErwarteRaumGetragen(nummer);
    // Face 0 stays on the right of the mirrored axis, which now runs towards -x.
    EXPECT_GT(sued->dieWandseiten[0]->derStartpunkt.y, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    ErwarteAchse({0, 0}, {4, 0});
    ErwarteRaumGetragen(nummer);
}

// A storey whose contents cannot follow is reported; the others still move.
TEST_F(Gebaeudebewegung, StoreyThatCannotFollowIsReported) {
    tGRec r = tTestgeschoss::Hoehen();
    auto* oben = new tkvEinGeschoss(&t.gebaeude, SturzhoehenVorgabe(), 2.5f, r, 0, 3);
    oben->dieMauerliste = new tBewahrterGeschossInhalt;
    t.gebaeude.dieGeschosse.Insert(oben);
    std::string fehler;
    EXPECT_FALSE(GebaeudeVerschieben(t.gebaeude, {1, 0}, &fehler));
    EXPECT_FALSE(fehler.empty());
    ErwarteAchse({1, 0}, {5, 0});
}

}  // namespace gebaeudebewegung_test
