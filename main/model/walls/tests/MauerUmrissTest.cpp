// The wall's outline, point and frame tests and bounding corners as the plan uses them.
#include <gtest/gtest.h>

#include "Segment.h"
#include "Testgeschoss.h"
#include "Wand.h"

namespace mauerumriss_test {

struct MauerUmriss : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* m = nullptr;   // on its own from (0, 0) to (4, 0), 0.24 thick
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        m = t.Wand(0, 0, 4, 0);
        ASSERT_TRUE(t.liste->AddOneWall(m));
    }
};

TEST_F(MauerUmriss, FreeWallHasItsFourCornersAsOutline) {
    tV2 p[12];
    int32_t n = 0;
    m->HoledieKontur(n, p, 12);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(p[i].x, m->dieEcken[i].x);
        EXPECT_FLOAT_EQ(p[i].y, m->dieEcken[i].y);
    }
    // Corner states without flags give where the faces stop and begin: eight points.
    for (tEckzustand& z : m->dieEckzustaende) z.Flags = 0;
    m->HoledieKontur(n, p, 12);
    EXPECT_EQ(n, 8);
    // The polygon test's buffer is shared: the next wall's call overwrites it.
    const tV2* erster = nullptr;
    const tV2* zweiter = nullptr;
    int32_t n1 = 0, n2 = 0;
    tkvUrmauer* andere = t.Wand(0, 5, 4, 5);
    ASSERT_TRUE(t.liste->AddOneWall(andere));
    m->HoleEsFuerPolytest(erster, n1);
    andere->HoleEsFuerPolytest(zweiter, n2);
    EXPECT_EQ(erster, zweiter);
    EXPECT_NEAR(erster[0].y, andere->dieEcken[0].y, 1e-6);
}

TEST_F(MauerUmriss, PointAndFrameTests) {
    struct {
        tV2 p;
        bool mitRand, innen;
    } faelle[] = {{{2, 0}, true, true}, {{2, -0.12f}, true, false}, {{2, 0.2f}, false, false}, {{4.1f, 0}, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p.y);
        EXPECT_EQ(m->istInnerhalb(f.p), f.mitRand);
        EXPECT_EQ(m->istInnerhalb2(nullptr, f.p, 0), f.innen);
    }
    // A frame across the middle of the wall holds no corner: partly selected, not whole.
    const tRechteckS quer{1.5f, -1, 2.5f, 1};
    EXPECT_TRUE(m->imRahmen(nullptr, quer, false, 0));
    EXPECT_FALSE(m->imRahmen(nullptr, quer, true, 0));
    EXPECT_TRUE(m->imRahmen(nullptr, {-1, -1, 5, 1}, true, 0));
    EXPECT_FALSE(m->imRahmen(nullptr, {5, 5, 6, 6}, false, 0));
}

TEST_F(MauerUmriss, BoundingCornersAreWidenedByTwiceTheThickness) {
    tV2 e[4];
    m->HoleEcken(e, nullptr);
    const tV2 soll[4] = {{-0.48f, -0.6f}, {4.48f, -0.6f}, {4.48f, 0.6f}, {-0.48f, 0.6f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(e[i].x, soll[i].x, 1e-5);
        EXPECT_NEAR(e[i].y, soll[i].y, 1e-5);
    }
}

TEST_F(MauerUmriss, SegmentsGoWithTheirWallAndEndFacesAreNeverFreeBeside) {
    tkvUrmauer* andere = t.Wand(0, 5, 4, 5);
    ASSERT_TRUE(t.liste->AddOneWall(andere));
    EXPECT_TRUE(m->WerdeGeloeschtMit(m->dieWandseiten[0]->Segment(0)));
    EXPECT_FALSE(m->WerdeGeloeschtMit(andere->dieWandseiten[0]->Segment(0)));
    ASSERT_GT(m->dieWandseiten[1]->nAktiveSegmente(), 0);
    uint8_t a = 9, b = 9;
    m->wasIstFrei(m->dieWandseiten[1]->Segment(0), a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // A free wall: its long faces' segments have free end faces beside them.
    m->wasIstFrei(m->dieWandseiten[0]->Segment(0), a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    uint8_t seite = 9;
    EXPECT_EQ(m->fhg_Seitlich(seite), 1);
}

}  // namespace mauerumriss_test
