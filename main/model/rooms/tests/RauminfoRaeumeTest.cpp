// The room book's area classes over a storey whose rooms the walls traced: which rooms, storeys
// and buildings they collect by region and exclusion, and the counts answered from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "Din277.h"
#include "Numerierobjekt.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "Rauminfo.h"
#include "RauminfoRaeume.h"
#include "Testgeschoss.h"

namespace rauminfo_raeume_test {

struct tNumerierer : tbpNumerierObjekt {
    tNumerierer() : tbpNumerierObjekt(1) {}
    int32_t TypeInfoID() override { return 1; }
};
tNumerierer* gNumerierer = nullptr;
tbpNumerierObjekt* Numerierer() { return gNumerierer; }

std::vector<void*> Sortiert(std::vector<void*> v) {
    std::sort(v.begin(), v.end(), std::less<void*>());
    return v;
}

// Three rooms side by side (3 x 4 each) in one storey of the project's one building.
class RauminfoDerRaeume : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        ASSERT_EQ(RauminfoQuelle(), &RaeumeRauminfoQuelle());
        gNumerierer = &numerierer_;
        ProjektHaken().Numerierer = &Numerierer;
        t_.geschoss.dieMauerliste = t_.liste;
        ProjektGebaeude().Insert(&t_.gebaeude);
        ASSERT_TRUE(t_.Rechteck(9, 4));
        ASSERT_TRUE(t_.liste->AddOneWall(t_.Wand(3, 0, 3, 4)));
        ASSERT_TRUE(t_.liste->AddOneWall(t_.Wand(6, 0, 6, 4)));
        ASSERT_EQ(t_.liste->AnzahlRaeume(), 3);
        links_ = Datensatz(1.5f);
        mitte_ = Datensatz(4.5f);
        rechts_ = Datensatz(7.5f);
    }
    void TearDown() override {
        RauminfoBeenden();
        ProjektGebaeude().Delete(&t_.gebaeude);
        t_.geschoss.dieMauerliste = nullptr;   // the test storey frees its wall list itself
        ProjektHaken().Numerierer = nullptr;
        gNumerierer = nullptr;
        RaumbuchAbfrage = {};
    }
    tPersistenterRaum* Datensatz(float x) {
        bool imLoch = false;
        tkvRaum* r = RaumAnStelle(*t_.liste->dieWohnung, {x, 2}, imLoch);
        return r && !imLoch ? r->derPersRaum : nullptr;
    }
    tTestgeschoss t_;
    tNumerierer numerierer_;
    tPersistenterRaum* links_ = nullptr;
    tPersistenterRaum* mitte_ = nullptr;
    tPersistenterRaum* rechts_ = nullptr;
};

// The middle room lies in region 2, the right one stays out of the room book: the classes of
// any usage collect by region, and the usage group of the rooms' usage finds them too.
TEST_F(RauminfoDerRaeume, ClassesCollectTheTracedRoomsByRegionAndExclusion) {
    ASSERT_TRUE(links_ && mitte_ && rechts_);
    RaumDaten(*mitte_).UAAutomatisch = false;
    RaumDaten(*mitte_).dieUmschliessungsart = 2;
    RaumDaten(*rechts_).nichtInsRaumbuch = true;
    ASSERT_TRUE(RauminfoAktualisieren());

    tFlaechenachDIN277* alle = FlaecheNachDIN277Suchen(0, 0);
    for (int32_t v = 0; v < RIAnsichten; ++v) {
        EXPECT_EQ(alle->Raeume[v], Sortiert({links_, mitte_})) << "view " << v;
        EXPECT_EQ(alle->Geschosse[v], std::vector<void*>{&t_.geschoss}) << "view " << v;
        EXPECT_EQ(alle->GebaeudeListe[v], std::vector<void*>{&t_.gebaeude}) << "view " << v;
    }
    EXPECT_EQ(FlaecheNachDIN277Suchen(0, 1)->Raeume[0], std::vector<void*>{links_});
    EXPECT_EQ(FlaecheNachDIN277Suchen(0, 2)->Raeume[0], std::vector<void*>{mitte_});
    EXPECT_TRUE(FlaecheNachDIN277Suchen(0, 3)->ListenLeer(0));
    const tNutzungsart* art = NutzArtAusOZ(RaumDaten(*links_).dieNutzungsart.c_str());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(FlaecheNachDIN277Suchen(art->Gruppe, 1)->Raeume[0], std::vector<void*>{links_});
    // The project numberer's table lists the classes that hold rooms of (region, view).
    tGWGRListe* liste = (*numerierer_.RIArtenTabelle)[2][0];
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->Enthaelt(static_cast<tRIFlaeche*>(FlaecheNachDIN277Suchen(0, 2))));
    EXPECT_FALSE(liste->Enthaelt(static_cast<tRIFlaeche*>(FlaecheNachDIN277Suchen(0, 1))));

    // Counts of the current view go through the rooms' stand-ins and the storey's area flags.
    RaumbuchAbfrage.Ansicht = 0;
    EXPECT_EQ(alle->RB_AnzahlRaeume(nullptr, nullptr), 2);
    EXPECT_EQ(alle->RB_AnzahlGeschosse(nullptr, nullptr), 1);
    EXPECT_EQ(alle->RB_AnzahlGebaeude(nullptr, nullptr), 1);
    tRauminfoQuelle& q = RaeumeRauminfoQuelle();
    tRaumbuchTeil* links = q.RaumDesEintrags(links_);
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(q.DatensatzDesRaums(links), links_);
    EXPECT_EQ(links->RaumbuchGeschoss(), &t_.geschoss);
    EXPECT_TRUE(alle->RB_KenntRaum(links));
    EXPECT_FALSE(FlaecheNachDIN277Suchen(0, 2)->RB_KenntRaum(links));
    tRaumbuchTeil* rechts = q.RaumDesEintrags(rechts_);
    ASSERT_NE(rechts, nullptr);
    EXPECT_TRUE(rechts->NichtInsRaumbuch());
    EXPECT_FALSE(alle->RB_KenntRaum(rechts));
    EXPECT_TRUE(alle->RB_KenntGeschoss(&t_.geschoss));
    EXPECT_FALSE(FlaecheNachDIN277Suchen(0, 3)->RB_KenntGeschoss(&t_.geschoss));
}

// What leaves the room information: a building not taken into it, a storey kind kept out of
// the room book, and no project numberer at all.
TEST_F(RauminfoDerRaeume, ExcludedBuildingsStoreysAndNoNumbererLeaveTheClassesEmpty) {
    struct tFall {
        const char* was;
        bool inRauminfos;
        uint8_t geschossart;
        bool numerierer;
    };
    const tFall faelle[] = {{"building left out", false, 3, true},
                            {"storey kind 0", true, 0, true},
                            {"no numberer", true, 3, false}};
    for (const tFall& f : faelle) {
        t_.gebaeude.InRauminfos = f.inRauminfos;
        t_.geschoss.dieGeschossart = f.geschossart;
        gNumerierer = f.numerierer ? &numerierer_ : nullptr;
        RauminfoAktualisieren();
        tFlaechenachDIN277* alle = FlaecheNachDIN277Suchen(0, 0);
        for (int32_t v = 0; v < RIAnsichten; ++v) EXPECT_TRUE(alle->ListenLeer(v)) << f.was << ", view " << v;
        RaumbuchAbfrage.Ansicht = 0;
        EXPECT_EQ(alle->RB_AnzahlRaeume(nullptr, nullptr), 0) << f.was;
    }
    // Back to a counted storey: the rooms are found again.
    t_.gebaeude.InRauminfos = true;
    t_.geschoss.dieGeschossart = 3;
    gNumerierer = &numerierer_;
    ASSERT_TRUE(RauminfoAktualisieren());
    EXPECT_EQ(FlaecheNachDIN277Suchen(0, 0)->Raeume[0], Sortiert({links_, mitte_, rechts_}));
}

}  // namespace rauminfo_raeume_test
