// Undo of storey deletions, building moves and edits of names and descriptions.
#include "GeschossUndo.h"
#include "Gebaeudebewegung.h"
#include "Modellhilfen.h"
#include "ProjektTestUmgebung.h"
#include "Undo.h"

namespace undotest {

using projekttest::ProjektTest;

struct tStand {
    std::string Name;
    float Roh, Oben, Hoehe;
    bool operator==(const tStand&) const = default;
};

std::vector<tStand> Stand(tovpGebaeude* b) {
    std::vector<tStand> r;
    for (int32_t i = 0; i < b->Count(); ++i) {
        tkvEinGeschoss* g = b->Geschoss(i);
        r.push_back({g->dieBezeichnung ? g->dieBezeichnung : "", g->derRohfussboden, g->dieOberkante,
                     g->derGRec.dieGeschosshoehe});
    }
    return r;
}

TEST_F(ProjektTest, DeletedThirdStoreyComesBackAtItsPositionForEveryAdjustment) {
    for (int32_t anpassung : {1, 2, 3, 4}) {
        SCOPED_TRACE(anpassung);
        ASSERT_TRUE(NeuesProjekt());
        tovpGebaeude* b = GebaeudeNr(0);
        for (int i = 0; i < 3; ++i) ASSERT_NE(b->NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr);
        const std::vector<tStand> vorher = Stand(b);
        tkvEinGeschoss* dritte = b->Geschoss(2);
        ASSERT_TRUE(b->GeschossLoeschen(dritte, anpassung));
        const std::vector<tStand> nachher = Stand(b);
        ASSERT_EQ(nachher.size(), 3u);
        EXPECT_NE(nachher, std::vector<tStand>(vorher.begin(), vorher.begin() + 3)) << "the neighbours moved";

        ASSERT_TRUE(UndoAusfuehren(1));
        ASSERT_EQ(b->Count(), 4);
        EXPECT_EQ(b->Geschoss(2), dritte) << "the same storey, at position 2";
        EXPECT_EQ(Stand(b), vorher);
        EXPECT_EQ(AlleExistierendenGeschosse().size(), 4u);

        ASSERT_TRUE(RedoAusfuehren(1));
        EXPECT_EQ(Stand(b), nachher);
        EXPECT_EQ(b->IndexVon(dritte), -1);
        ASSERT_TRUE(UndoAusfuehren(1));
        EXPECT_EQ(b->Geschoss(2), dritte) << "kept while out, not freed";
        EXPECT_EQ(Stand(b), vorher);
    }
}

// Levels computed anew from a changed build-up agree with the former ones within float rounding.
void StandGleich(const std::vector<tStand>& a, const std::vector<tStand>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Name, b[i].Name);
        EXPECT_NEAR(a[i].Roh, b[i].Roh, 1e-5) << i;
        EXPECT_NEAR(a[i].Oben, b[i].Oben, 1e-5) << i;
        EXPECT_NEAR(a[i].Hoehe, b[i].Hoehe, 1e-5) << i;
    }
}

TEST_F(ProjektTest, FloorBuildUpChangesUndoAndRedoRepeats) {
    struct tFall {
        const char* was;
        bool aufBodenplatte;   // the changed storey stands on a floor slab
        bool erweitert;        // the extended change (the top moves), kind 1
    } faelle[] = {{"plain", false, false}, {"extended over a floor slab", true, true}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(NeuesProjekt());
        tovpGebaeude* b = GebaeudeNr(0);
        if (f.aufBodenplatte) {
            ASSERT_NE(b->NeuesGeschossUnten(kGeschossartBodenplatte, GeschossartVorgabe(kGeschossartBodenplatte)), nullptr);
        }
        tkvEinGeschoss* g = b->Geschoss(b->Count() - 1);
        const std::vector<tStand> vorher = Stand(b);
        const float dickeVorher = g->derGRec.dieFussbodendicke;
        if (f.erweitert) FussbodendickeExMitUNDO(g, dickeVorher + 0.15f, 1);
        else FussbodendickeMitUNDO(g, dickeVorher + 0.15f);
        const std::vector<tStand> nachher = Stand(b);
        EXPECT_FLOAT_EQ(g->derGRec.dieFussbodendicke, dickeVorher + 0.15f);
        EXPECT_NE(nachher, vorher);

        ASSERT_TRUE(UndoAusfuehren(1));
        EXPECT_FLOAT_EQ(g->derGRec.dieFussbodendicke, dickeVorher);
        StandGleich(Stand(b), vorher);
        ASSERT_TRUE(RedoAusfuehren(1));
        EXPECT_FLOAT_EQ(g->derGRec.dieFussbodendicke, dickeVorher + 0.15f);
        StandGleich(Stand(b), nachher);
    }
}

TEST_F(ProjektTest, AReplacedFinishTextureComesBackOnExactlyItsSurface) {
    ASSERT_TRUE(NeuesProjekt());
    tkvEinGeschoss* g = GebaeudeNr(0)->Geschoss(0);
    auto indexe = [g] {
        std::vector<int32_t> r;
        for (auto& t : g->dieAbschlussTexturen) r.push_back(FeldL(t, kTexPropsTexturfeld));
        return r;
    };
    for (int32_t i = 0; i < 3; ++i) FeldLSetzen(g->dieAbschlussTexturen[i], kTexPropsTexturfeld, 10 + i);
    const std::vector<int32_t> vorher = indexe();
    AbschlussTexturMitUNDO(g, 1, 77);
    const std::vector<int32_t> nachher = {10, 77, 12};
    EXPECT_EQ(indexe(), nachher);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(indexe(), vorher);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(indexe(), nachher);
    AbschlussTexturMitUNDO(g, 3, 5);   // no such surface: nothing changes, no step
    EXPECT_EQ(indexe(), nachher);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(indexe(), vorher);
}

TEST_F(ProjektTest, BuildingMoveAndEditsUndoExactlyAndRedoRepeats) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* b = GebaeudeNr(0);
    b->VerschiebeHorizontalMitUNDO({2, -1});
    b->VerschiebeHorizontalMitUNDO({0.1f, 0.7f});
    ASSERT_TRUE(UndoAusfuehren(2));
    EXPECT_EQ(b->Verschiebung.x, 0.0f);
    EXPECT_EQ(b->Verschiebung.y, 0.0f);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(b->Verschiebung.x, 2.0f);
    EXPECT_EQ(b->Verschiebung.y, -1.0f);

    b->NeuerNameUndBeschreibungMitUNDO("Haus", "Holz");
    tkvEinGeschoss* g = b->Geschoss(0);
    g->SetzeBeschreibungMitUNDO("Wohnen");
    ASSERT_TRUE(UndoAusfuehren(2));
    EXPECT_STREQ(b->derName, "Gebäude 1");
    EXPECT_EQ(g->dieBeschreibung, nullptr);
    ASSERT_TRUE(RedoAusfuehren(2));
    EXPECT_STREQ(b->derName, "Haus");
    EXPECT_STREQ(b->dieBeschreibung, "Holz");
    EXPECT_STREQ(g->dieBeschreibung, "Wohnen");
}

// Contents whose points follow the building's transformations.
class tPunktinhalt : public tGeschossInhalt {
public:
    std::vector<tV2> Punkte{{1, 5}, {3.5f, -2}, {-4, 0.25f}};
    int32_t nBytesZumSpeichern() override { return 0; }
    bool inSpeicherSchreiben(tSpeicherCursor&) override { return true; }
    bool IstLeer() override { return false; }
    bool Bewahrt() override { return false; }
    void AnNeueHoeheAnpassen(void*) override {}
    bool TransformiereLinear(const tTransformMitDet& t) override {
        for (tV2& p : Punkte) V2MitMatrix(tV2(p), t.Matrix, p);
        return true;
    }
    bool NeuAufbauen() override { return true; }
};

TEST_F(ProjektTest, BuildingMirroredTwiceComesBackAndEachRedoRepeats) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* b = GebaeudeNr(0);
    auto* inhalt = new tPunktinhalt;
    delete b->Geschoss(0)->dieMauerliste;
    b->Geschoss(0)->dieMauerliste = inhalt;
    const std::vector<tV2> vorher = inhalt->Punkte;
    auto gleich = [&](const std::vector<tV2>& a, const std::vector<tV2>& c) {
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_FLOAT_EQ(a[i].x, c[i].x) << i;
            EXPECT_FLOAT_EQ(a[i].y, c[i].y) << i;
        }
    };
    // The line x = 2: x becomes 4 - x.
    ASSERT_TRUE(GebaeudeSpiegelnMitUndo(*b, {2, 0}, {1, 0}));
    const std::vector<tV2> einmal = inhalt->Punkte;
    EXPECT_FLOAT_EQ(einmal[0].x, 3);
    EXPECT_FLOAT_EQ(einmal[0].y, 5);
    ASSERT_TRUE(GebaeudeSpiegelnMitUndo(*b, {2, 0}, {1, 0}));
    gleich(inhalt->Punkte, vorher);
    ASSERT_TRUE(UndoAusfuehren(1));
    gleich(inhalt->Punkte, einmal);
    ASSERT_TRUE(RedoAusfuehren(1));
    gleich(inhalt->Punkte, vorher);
    ASSERT_TRUE(UndoAusfuehren(2));
    gleich(inhalt->Punkte, vorher);
    ASSERT_TRUE(RedoAusfuehren(1));
    gleich(inhalt->Punkte, einmal);
}

TEST_F(ProjektTest, DeletedBuildingComesBackAtItsIndexAndRedoTakesItOutAgain) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* mitte = NeuesGebaeude();
    mitte->NeuerNameUndBeschreibung("Garage", "");
    tovpGebaeude* letztes = NeuesGebaeude();
    tkvEinGeschoss* g = mitte->Geschoss(0);
    g->SetzeBeschreibungMitUNDO("Stellplatz");
    LoescheGebaeude(mitte);
    ASSERT_EQ(GebaeudeAnzahl(), 2);
    EXPECT_EQ(letztes->derGebaeudeIndex, 1);
    EXPECT_EQ(AlleExistierendenGeschosse().size(), 2u);
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(GebaeudeAnzahl(), 3);
    EXPECT_EQ(GebaeudeNr(1), mitte) << "the same building, at index 1";
    EXPECT_EQ(mitte->derGebaeudeIndex, 1);
    EXPECT_EQ(letztes->derGebaeudeIndex, 2);
    // Earlier steps on the building's storeys stay valid.
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(g->dieBeschreibung, nullptr);
    ASSERT_TRUE(RedoAusfuehren(2));
    EXPECT_EQ(GebaeudeAnzahl(), 2);
    EXPECT_EQ(GebaeudeNr(1), letztes);
    // Closing the project frees the building the step holds.
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(GebaeudeAnzahl(), 0);
}

}  // namespace undotest
