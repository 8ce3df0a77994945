// The building's placeholder on the plan: its box around the contents, and when it may go.
#include <cmath>

#include "Gebaeudeplatzhalter.h"
#include "Planbereich.h"
#include "ProjektTestUmgebung.h"

namespace platzhaltertest {

using projekttest::ProjektTest;

// Contents that answer a fixed box in the building's own axes.
class tKasteninhalt : public tGeschossInhalt {
public:
    float Min[3], Max[3];
    tKasteninhalt(float x0, float y0, float x1, float y1) : Min{x0, y0, 0}, Max{x1, y1, 2.5f} {}
    int32_t nBytesZumSpeichern() override { return 0; }
    bool inSpeicherSchreiben(tSpeicherCursor&) override { return true; }
    bool IstLeer() override { return false; }
    bool Bewahrt() override { return false; }
    void AnNeueHoeheAnpassen(void*) override {}
    bool GetMinMaxSystem(const tV2&, const tV2&, const tV2&, float* mi, float* ma) override {
        for (int i = 0; i < 3; ++i) mi[i] = Min[i], ma[i] = Max[i];
        return true;
    }
};

TEST_F(ProjektTest, PlaceholderBoxAroundTheContentsInTheBuildingsAxes) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* b = GebaeudeNr(0);
    // A lone building without contents stands for the plan sheet.
    tBereichF blatt;
    HolePlanbereich(blatt);
    tGebaeudeDummy* d = GebaeudePlatzhalter(b);
    EXPECT_EQ(GebaeudePlatzhalter(b), d) << "made once";
    EXPECT_FLOAT_EQ(d->dieMinX, blatt.x);
    EXPECT_FLOAT_EQ(d->dieMaxY, blatt.y + blatt.hoehe);
    // A second building: without contents a 3 by 3 square about the origin.
    tovpGebaeude* zweites = NeuesGebaeude();
    d->NeueGrenzenBestimmen();
    EXPECT_FLOAT_EQ(d->dieMinX, -1.5f);
    EXPECT_FLOAT_EQ(d->dieMaxY, 1.5f);
    // Turned by 90 degrees with contents from (0, 0) to (10, 4) in its own axes.
    delete b->Geschoss(0)->dieMauerliste;
    b->Geschoss(0)->dieMauerliste = new tKasteninhalt(0, 0, 10, 4);
    b->derDrehwinkel = 1.5707964f;
    d->NeueGrenzenBestimmen();
    EXPECT_NEAR(d->dieMaxX - d->dieMinX, 7, 1e-4);
    EXPECT_NEAR(d->dieMaxY - d->dieMinY, 13, 1e-4);
    EXPECT_NEAR(d->dieMinX, -5.5, 1e-4);
    EXPECT_NEAR(d->dieMinY, -1.5, 1e-4);
    EXPECT_FLOAT_EQ(d->dieMaxZ, 2.5f);
    // A point exactly 2 outside the box still belongs to the building, at depth 0.
    float tiefe = -1;
    const tV2 punkte[4] = {{d->dieMaxX + 2, 0}, {100, 100}, {100, 100}, {100, 100}};
    EXPECT_TRUE(d->ObjektGehoertZuMir(punkte, tiefe));
    EXPECT_NEAR(tiefe, 0, 1e-5);
    const tV2 weit[4] = {{d->dieMaxX + 2.01f, 0}, {100, 100}, {100, 100}, {100, 100}};
    EXPECT_FALSE(d->ObjektGehoertZuMir(weit, tiefe));
    // One building always stays.
    EXPECT_TRUE(d->Loeschbar());
    EXPECT_TRUE(d->MultiLoeschbar(1));
    EXPECT_FALSE(d->MultiLoeschbar(2)) << "every building selected";
    LoescheGebaeude(zweites);
    EXPECT_FALSE(d->Loeschbar());
    EXPECT_TRUE(d->istEinGEbaeude());
}

}  // namespace platzhaltertest
