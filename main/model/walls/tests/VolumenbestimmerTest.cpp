// A room's slices for the room book and the living area: under a flat ceiling every slice is the
// whole room; under a roof the bands below, between and above the height lines are weighted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Formel.h"
#include "Kontur.h"
#include "Raum.h"
#include "Testdach.h"
#include "Testgeschoss.h"
#include "Volumenbestimmer.h"
#include "kvroofclip.h"

namespace volumenbestimmer_test {

struct tNutzung : tPersRaumZusatz {
    uint8_t Art = 0;
    uint8_t Wohnflaechenart() const override { return Art; }
};

// The 4 x 3 room inside walls on the axes of a 4.24 x 3.24 rectangle; storey 0 .. 2.5.
struct Volumenbestimmer : ::testing::Test {
    tTestgeschoss t{3};
    tkvRaum* raum = nullptr;
    tNutzung* nutzung = nullptr;
    tWohnflaechenEinstellungen vorher;
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        vorher = WohnflaechenEinstellungen();
        ASSERT_TRUE(t.Rechteck(4.24f, 3.24f));
        raum = t.liste->dieWohnung->Raum(1);
        ASSERT_NE(raum->derPersRaum, nullptr);
        delete raum->derPersRaum->dieDaten;
        raum->derPersRaum->dieDaten = nutzung = new tNutzung;
    }
    void TearDown() override { WohnflaechenEinstellungen() = vorher; }
    static float Wohnflaeche(tRBVolumenBestimmer& b) {
        return b.dieClipper[8] ? b.dieClipper[8]->NGFFlaeche(0, false, nullptr, 0) : -1;
    }
};

// Under a flat ceiling the room reaches above every line: no lower slice exists and the living
// area is the room above the upper line at the weight above.
TEST_F(Volumenbestimmer, FlatCeilingMakesNoLowerSlices) {
    const Dachliste keine{};
    tRBVolumenBestimmer b(raum, 0.01f, &keine);
    for (int32_t art : {0, 2, 4, 6, 8}) EXPECT_NE(b.dieClipper[static_cast<size_t>(art)], nullptr) << art;
    for (int32_t art : {1, 3, 5, 7}) EXPECT_EQ(b.dieClipper[static_cast<size_t>(art)], nullptr) << art;
    EXPECT_NEAR(b.NGFFlaeche(0, 1, raum->dieKontur, false, 0.015f), 11.79, 1e-4);
    EXPECT_NEAR(b.NRIVolumen(false, raum->dieKontur, 0.015f), 11.79 * 2.5, 1e-3);
    EXPECT_NEAR(Wohnflaeche(b), 12, 1e-3);
    // The room keeps its own determiner, cut at its building's roofs (none here).
    ASSERT_NE(raum->VolumenBestimmer(), nullptr);
    EXPECT_NEAR(raum->VolumenBestimmer()->NGFFlaeche(0, 1, raum->dieKontur, false, 0.015f), 11.79, 1e-4);

    // Usage kinds and shell dimensions weight the whole.
    struct tFall {
        uint8_t nutzung, fertig;
        float flaeche;
        const char* text;
    };
    const tFall faelle[] = {{0, 1, 12, "4.0\xD7" "3.0"},
                            {1, 1, 6, "(4.0\xD7" "3.0)\xD7" "0.5"},
                            {3, 1, 3, "(4.0\xD7" "3.0)\xD7" "0.25"},
                            {2, 1, 0, "0.0"},
                            {0, 0, 12 * 0.97f, nullptr}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.nutzung) * 10 + f.fertig);
        nutzung->Art = f.nutzung;
        WohnflaechenEinstellungen().Fertigmasse = f.fertig;
        EXPECT_NEAR(Wohnflaeche(b), f.flaeche, 1e-3);
        std::unique_ptr<tFormel> formel(b.NGFFormel("%.2f", "%.3f", nullptr, 2, 0, false, 0, 8, 0, 1, 1));
        ASSERT_NE(formel, nullptr);
        std::string text;
        formel->Text(text);
        if (f.text) {
            EXPECT_EQ(text, f.text);
        }
    }
}

// An attic room: the roof rises from 1.5 m at x = 0 by 0.5 per metre (x from 0.12 to 4.12).
// The band under the lower line is empty; between the lines lies x < 1, above the upper line
// x > 1; the living area weights them 0.5 and 1.
TEST_F(Volumenbestimmer, AtticRoomIsWeightedByBands) {
    tTestpultdach dach;
    ASSERT_TRUE(dach.Machen(1.5f, 0.5f)) << "the tests' roof library is missing beside the program folder";
    const Dachliste& l = dach.Liste;
    tRBVolumenBestimmer b(raum, 0.01f, &l);
    EXPECT_EQ(b.dieClipper[1], nullptr);
    EXPECT_EQ(b.dieClipper[3], nullptr);
    ASSERT_NE(b.dieClipper[5], nullptr);
    ASSERT_NE(b.dieClipper[6], nullptr);
    ASSERT_NE(b.dieClipper[7], nullptr);
    EXPECT_NEAR(b.NGFFlaeche(5, 0, nullptr, false, 0), 0.88 * 3, 2e-3);
    EXPECT_NEAR(b.NGFFlaeche(6, 0, nullptr, false, 0), 3.12 * 3, 2e-3);
    EXPECT_NEAR(b.NGFFlaeche(7, 0, nullptr, false, 0), 0.88 * 3, 2e-3);
    EXPECT_NEAR(Wohnflaeche(b), 0.5 * 0.88 * 3 + 3.12 * 3, 5e-3);
    // Only the lower line in use: the room is all above it.
    WohnflaechenEinstellungen().ObereLinieBenutzen = false;
    EXPECT_NEAR(Wohnflaeche(b), 12, 5e-3);
    float wert = 0;
    std::string text;
    ASSERT_TRUE(b.NRIFormelInPuffer(text, "%.2f", nullptr, 2, false, wert, 0, 1, 1, "%.3f"));
    EXPECT_NEAR(wert, 2.12 * 3 * 2.5 + 1.88 * 3 * 2.03, 0.05);
}

}  // namespace volumenbestimmer_test
