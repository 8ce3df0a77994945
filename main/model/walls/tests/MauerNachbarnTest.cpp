// The neighbour walls of a contour wall: which walls touch it where, how their ends are shaped
// by the wall's end settings, and the ceiling- and floor-hole outlines built from the joints.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Segment.h"
#include "Testgeschoss.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauernachbarn_test {

std::vector<tV2> Ecken(const tkvUrmauer& m) {
    std::vector<tV2> e;
    for (const WandPunktSatz& p : m.dieEcken) e.push_back(PunktVon(p));
    return e;
}

void ErwarteGleich(const std::vector<tV2>& ist, const std::vector<tV2>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].x, soll[i].x, 1e-4) << i;
        EXPECT_NEAR(ist[i].y, soll[i].y, 1e-4) << i;
    }
}

// Every face segment of a neighbour with a cover or a moved end.
struct tSpuren {
    int32_t Abdeckungen = 0, Verlaengert = 0;
};
tSpuren Spuren(const tkvUrmauer& n) {
    tSpuren s;
    for (int32_t seite : {0, 2})
        for (int32_t i = 0; i < n.Wandseite(seite)->nAktiveSegmente(); ++i) {
            const tkvSegment* g = n.Wandseite(seite)->Segment(i);
            s.Abdeckungen += g->dieAbdeckungen[0].Gesetzt + g->dieAbdeckungen[1].Gesetzt;
            s.Verlaengert += g->hatVerlaengerteEcken;
        }
    return s;
}

struct MauerNachbarn : ::testing::Test {
    tTestgeschoss t{3};
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    }
};

TEST_F(MauerNachbarn, ALoneWallGetsItsFourCornersAndNoClosure) {
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    m->AbschlussartAnfang = m->AbschlussartEnde = 1;
    EXPECT_TRUE(m->BearbeiteAlleNachbarn(0, true, false));
    EXPECT_TRUE(m->dieNachbarMauerliste.empty());
    ErwarteGleich(m->dasDeckenloch, Ecken(*m));
    ErwarteGleich(m->dasBodenloch, Ecken(*m));
    EXPECT_EQ(m->derDeckenAbschluss.Segment, nullptr);
    // A built outline stays until the processing frees it.
    m->DeckeLochErstellen(0, {9, 9}, {9, 8}, {8, 9}, {8, 8});
    ErwarteGleich(m->dasDeckenloch, Ecken(*m));
}

TEST_F(MauerNachbarn, EndSettingsShapeTheNeighboursAndTheHoleOutline) {
    ASSERT_TRUE(t.Rechteck(4, 3));
    tkvUrmauer* m = t.liste->Mauer(0);   // (0, 0) -> (4, 0)
    tkvUrmauer *amAnfang = t.liste->Mauer(3), *amEnde = t.liste->Mauer(1);
    struct tFall {
        uint8_t art;
        size_t punkte;        // of the hole outline
        bool voll;            // the wall's own four corners
        int32_t aufDerAchse;  // outline points on the wall's axis: two at each end when square to it
        int32_t verlaengert;  // face segments of each neighbour with a moved end
    };
    const tFall faelle[] = {{0, 4, true, 0, 0}, {1, 4, false, 0, 1}, {2, 8, false, 4, 2}, {3, 4, false, 0, 1}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        if (&f != faelle) m->LoescheNachbarMauerliste();
        m->AbschlussartAnfang = m->AbschlussartEnde = f.art;
        EXPECT_TRUE(m->BearbeiteAlleNachbarn(0, true, false));
        EXPECT_EQ(m->dieNachbarnAmAnfang, 1);
        EXPECT_EQ(m->dieNachbarnAmEnde, 1);
        EXPECT_EQ(amAnfang->dieNachbarSeite, 0);
        EXPECT_EQ(amAnfang->dasNachbarEnde, 2);   // the west wall ends where this one starts
        EXPECT_EQ(amEnde->dieNachbarSeite, 2);
        EXPECT_EQ(amEnde->dasNachbarEnde, 0);
        ASSERT_EQ(m->dasDeckenloch.size(), f.punkte);
        ErwarteGleich(m->dasBodenloch, m->dasDeckenloch);
        if (f.voll) ErwarteGleich(m->dasDeckenloch, Ecken(*m));
        int32_t achse = 0;
        for (const tV2& p : m->dasDeckenloch) achse += std::fabs(p.y) < 1e-4f;
        EXPECT_EQ(achse, f.aufDerAchse);
        // Every outline point lies within the wall's body widened to its neighbours' faces.
        for (const tV2& p : m->dasDeckenloch) {
            EXPECT_GE(p.x, -0.121f);
            EXPECT_LE(p.x, 4.121f);
            EXPECT_LE(std::fabs(p.y), 0.121f);
        }
        // Both joints are closed by covers on the neighbour's two faces; the mitre keeps the
        // neighbours' ends where the intersector put them, a side cut moves one face's end, the
        // axis cut both.
        for (const tkvUrmauer* n : {amAnfang, amEnde}) {
            EXPECT_EQ(Spuren(*n).Abdeckungen, 2);
            EXPECT_EQ(Spuren(*n).Verlaengert, f.verlaengert);
        }
        EXPECT_NE(m->derDeckenAbschluss.Segment, nullptr);
        EXPECT_EQ(m->derDeckenAbschluss.Startart, f.art);
    }
    // The wall goes: its neighbours drop what it wrote into them.
    m->LoescheNachbarMauerliste();
    EXPECT_TRUE(m->dieNachbarMauerliste.empty());
    for (const tkvUrmauer* n : {amAnfang, amEnde}) {
        EXPECT_EQ(Spuren(*n).Abdeckungen, 0);
        EXPECT_EQ(Spuren(*n).Verlaengert, 0);
    }
}

TEST_F(MauerNachbarn, AWallMeetingTheFaceBetweenTheEndsCountsAtNeitherEnd) {
    ASSERT_TRUE(t.Rechteck(4, 3));
    tkvUrmauer* mitte = t.Wand(2, 0, 2, 3);
    ASSERT_TRUE(t.liste->AddOneWall(mitte));
    tkvUrmauer* m = t.liste->Mauer(0);
    m->SammleNachbarn();
    EXPECT_EQ(m->dieNachbarMauerliste.size(), 3u);
    EXPECT_EQ(m->dieNachbarnAmAnfang, 1);
    EXPECT_EQ(m->dieNachbarnAmEnde, 1);
    EXPECT_EQ(mitte->dieNachbarSeite, 1);
    EXPECT_EQ(mitte->dasNachbarEnde, 0);
}

}  // namespace mauernachbarn_test
