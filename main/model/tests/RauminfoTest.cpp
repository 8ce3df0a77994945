// The room information walk: which rooms, balconies, storeys and buildings each DIN 277 area
// class collects per view, and the room-book counts answered from it.
#include <gtest/gtest.h>

#include "Din277.h"
#include "Rauminfo.h"

namespace rauminfo_test {

struct Testraum : tRaumbuchTeil {
    bool aus = false;
    uint16_t ansichten = 0;
    bool NichtInsRaumbuch() override { return aus; }
    tkvEinGeschoss* RaumbuchGeschoss() override { return nullptr; }
};

struct Numerierer : tbpNumerierObjekt {
    Numerierer() : tbpNumerierObjekt(1) {}
    int32_t TypeInfoID() override { return 1; }
};

// One building with one storey; rooms stand for their own persistent records.
class Testprojekt : public tRauminfoQuelle {
public:
    Testraum r1, r2, r3, r4, balkon;
    int gebaeude = 0, geschoss = 0, einheit = 0;
    Numerierer numerierer;
    bool Projekt(std::vector<tRauminfoGebaeude>& g, int32_t& einheiten) override {
        r1.ansichten = 0x3;   // views 0 and 1
        r2.ansichten = 0x1;
        r3.ansichten = 0x1;
        r4.ansichten = 0x1;
        r4.aus = true;
        tRauminfoGeschoss s;
        s.Geschoss = &geschoss;
        s.Raeume = {{&r1, 3, 1, r1.ansichten, &einheit, false},
                    {&r2, 5, 2, r2.ansichten, &einheit, false},
                    {&r3, 9, 1, r3.ansichten, &einheit, false},
                    {&r4, 3, 1, r4.ansichten, &einheit, true}};
        s.Balkone = {{&balkon, 3, 1, false}};
        g = {{&gebaeude, {s}}};
        einheiten = 1;
        return true;
    }
    tbpNumerierObjekt* ProjektNumerierer() override { return &numerierer; }
    tRaumbuchTeil* RaumDesEintrags(void* d) override { return static_cast<Testraum*>(d); }
    void* DatensatzDesRaums(tRaumbuchTeil* r) override { return r; }
    bool HatFlaechen(tRaumbuchTeil* r, int32_t v) override { return (static_cast<Testraum*>(r)->ansichten >> v) & 1; }
    bool EsGibtFlaechen(void*, int32_t, int32_t) override { return true; }
    bool NichtInsRaumbuch(void*) override { return false; }
    void WeitereRauminfoInit() override {}
    void WeitereRauminfoExit() override {}
};

class Rauminfo : public ::testing::Test {
protected:
    void SetUp() override {
        RauminfoQuelleSetzen(&projekt_);
        ASSERT_TRUE(RauminfoAktualisieren());
    }
    void TearDown() override {
        RauminfoBeenden();
        RauminfoQuelleSetzen(nullptr);
        RaumbuchAbfrage = {};
    }
    Testprojekt projekt_;
};

// Filter 1 takes every room of groups 2 to 7 whatever its region; a room left out of the room
// book is never collected, and a balcony never appears in view 1.
TEST_F(Rauminfo, ClassesCollectByUsageRegionAndView) {
    tFlaechenachDIN277* haupt = FlaecheNachDIN277Suchen(1, 0);
    EXPECT_EQ(haupt->Raeume[0].size(), 2u);
    EXPECT_EQ(haupt->Raeume[1].size(), 1u);
    EXPECT_EQ(haupt->Balkone[0].size(), 1u);
    EXPECT_TRUE(haupt->Balkone[1].empty());
    EXPECT_EQ(haupt->Geschosse[0].size(), 1u);
    EXPECT_EQ(haupt->Einheiten[0].size(), 1u);
    tFlaechenachDIN277* buero = FlaecheNachDIN277Suchen(3, 1);
    EXPECT_EQ(buero->Raeume[0], std::vector<void*>{&projekt_.r1});
    EXPECT_TRUE(FlaecheNachDIN277Suchen(3, 2)->ListenLeer(0));
    EXPECT_EQ(FlaecheNachDIN277Suchen(0, 0)->Raeume[0].size(), 3u);   // any usage: r4 stays out
    // The numberer's table lists the classes with something in (region, view).
    tGWGRListe* liste = (*projekt_.numerierer.RIArtenTabelle)[1][0];
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->Enthaelt(static_cast<tRIFlaeche*>(buero)));
    EXPECT_FALSE(liste->Enthaelt(static_cast<tRIFlaeche*>(haupt)));
}

TEST_F(Rauminfo, CountsAndNumbersOfTheCurrentView) {
    tFlaechenachDIN277* haupt = FlaecheNachDIN277Suchen(1, 0);
    RaumbuchAbfrage.Ansicht = 0;
    EXPECT_EQ(haupt->RB_AnzahlRaeume(nullptr, nullptr), 2);
    EXPECT_EQ(haupt->RB_AnzahlBalkone(nullptr, nullptr), 1);
    EXPECT_EQ(haupt->RB_AnzahlGeschosse(nullptr, nullptr), 1);
    EXPECT_EQ(haupt->RB_AnzahlGebaeude(nullptr, nullptr), 1);
    const int32_t n1 = haupt->RB_RaumNr(nullptr, nullptr, &projekt_.r1);
    const int32_t n2 = haupt->RB_RaumNr(nullptr, nullptr, &projekt_.r2);
    EXPECT_EQ(n1 + n2, 3);   // numbers 1 and 2
    EXPECT_EQ(haupt->RB_RaumNr(nullptr, nullptr, &projekt_.r3), 0);
    // Another class as context only counts what it knows too.
    tFlaechenachDIN277* buero = FlaecheNachDIN277Suchen(3, 1);
    EXPECT_EQ(haupt->RB_AnzahlRaeume(buero, nullptr), 1);
    EXPECT_FALSE(buero->RB_KenntRaum(&projekt_.r2));
    EXPECT_FALSE(buero->RB_KenntRaum(&projekt_.r4));
    // The query state's extra test removes rooms too.
    RaumbuchAbfrage.Zusatztest = [](void*, void* r) { return r != nullptr && static_cast<Testraum*>(r)->ansichten == 3; };
    EXPECT_EQ(haupt->RB_AnzahlRaeume(nullptr, nullptr), 1);
    RaumbuchAbfrage.Zusatztest = nullptr;
    tFlaechenachDIN277::tFlaechenartZeile zeile;
    buero->RB_Flaechenart(nullptr, zeile, nullptr);
    EXPECT_EQ(zeile.Kurzname, NutzungsgruppenName(3, true));
    EXPECT_EQ(zeile.Region, 'a');
    EXPECT_EQ(zeile.Raeume, 1);
    EXPECT_EQ(zeile.Balkone, 1);
    EXPECT_EQ(zeile.Gebaeude, 1);
    EXPECT_EQ(zeile.Klasse, buero);
    RaumbuchAbfrage.Ansicht = 1;
    EXPECT_EQ(haupt->RB_AnzahlRaeume(nullptr, nullptr), 1);
    EXPECT_EQ(haupt->RB_AnzahlBalkone(nullptr, nullptr), 0);
    EXPECT_FALSE(haupt->RB_KenntBalkon(&projekt_.balkon));
}

TEST(RauminfoOhneProjekt, ClassesStayEmpty) {
    RauminfoQuelleSetzen(nullptr);
    EXPECT_TRUE(RauminfoAktualisieren());
    EXPECT_TRUE(FlaecheNachDIN277Suchen(1, 0)->ListenLeer(0));
    RaumbuchAbfrage.Ansicht = 0;
    EXPECT_EQ(FlaecheNachDIN277Suchen(1, 0)->RB_AnzahlRaeume(nullptr, nullptr), 0);
}

}  // namespace rauminfo_test
