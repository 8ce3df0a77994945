// The ceiling closure strips of a contour wall: the band between the clear height and the
// storey's top along the chosen segment and over the neighbours at its ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ClipWallAdder.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Urmauer.h"
#include "Wand.h"

namespace deckenabschluss_test {

tV3 InWelt(const tV2& p, const tMatrix44& m) {
    tV3 w;
    V3Transformiert({p.x, p.y, 0}, m, w);
    return w;
}

void ErwarteBand(const std::vector<tV2>& band, float x0, float x1, float unten, float oben) {
    ASSERT_EQ(band.size(), 4u);
    const tV2 soll[4] = {{x1, unten}, {x1, oben}, {x0, oben}, {x0, unten}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(band[i].x, soll[i].x, 1e-4) << i;
        EXPECT_NEAR(band[i].y, soll[i].y, 1e-4) << i;
    }
}

struct Deckenabschluss : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* m = nullptr;
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        // Ceiling underside at 2.3, covering 0.05: the strip runs from 2.3 to 2.449.
        t.geschoss.derGRec.dieRohdeckendicke = 0.2f;
        t.geschoss.derGRec.dieBelagdicke = 0.05f;
        ASSERT_TRUE(t.Rechteck(4, 3));
        m = t.liste->Mauer(0);   // (0, 0) -> (4, 0) between the west and the east wall
    }
};

TEST_F(Deckenabschluss, TheStripSpansTheSegmentBetweenClearHeightAndTop) {
    struct tFall {
        uint8_t art;
        bool startkappe, endkappe;
        bool halbeKappe;   // the axis kind covers half of each neighbour
    };
    const tFall faelle[] = {{0, true, true, false}, {2, true, true, true}, {3, false, false, false}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        m->LoescheNachbarMauerliste();
        m->AbschlussartAnfang = m->AbschlussartEnde = f.art;
        ASSERT_TRUE(m->BearbeiteAlleNachbarn(0, true, false));
        tkvSegment* s = m->derDeckenAbschluss.Segment;
        ASSERT_NE(s, nullptr);
        const std::vector<tV2>& band = s->dasDeckenAbschlussPoly;
        ASSERT_EQ(band.size(), 4u);
        EXPECT_NEAR(band[0].y, 2.3f, 1e-4);
        EXPECT_NEAR(band[1].y, 2.449f, 1e-4);
        EXPECT_EQ(m->reichtInsObereGeschoss, 0);
        // The strip stands on the segment's plan line at its heights.
        const tV2 a = s->gp(0), b = s->gp(1);
        for (const tV2& p : band) {
            const tV3 w = InWelt(p, s->dieDeckenAbschlussMatrix);
            EXPECT_NEAR((b.x - a.x) * (w.y - a.y) - (b.y - a.y) * (w.x - a.x), 0, 1e-3);
            EXPECT_NEAR(w.z, p.y, 1e-4);
        }
        if (f.art == 0) ErwarteBand(band, 0, V2Abstand(a, b), 2.3f, 2.449f);
        EXPECT_EQ(!s->dieKappenPolys[0].empty(), f.startkappe);
        EXPECT_EQ(!s->dieKappenPolys[1].empty(), f.endkappe);
        if (f.startkappe) {
            const std::vector<tV2>& k = s->dieKappenPolys[0];
            ASSERT_EQ(k.size(), 4u);
            EXPECT_NEAR(k[2].x, f.halbeKappe ? k[0].x / 2 : 0, 1e-4);
            EXPECT_GT(k[0].x, 0);
        }
        if (f.endkappe) {
            const std::vector<tV2>& k = s->dieKappenPolys[1];
            ASSERT_EQ(k.size(), 4u);
            EXPECT_NEAR(k[2].x, 0, 1e-4);
            EXPECT_GT(k[0].x, 0);
        }
    }
}

TEST_F(Deckenabschluss, FullHeightReachesTheStoreyTopAndMarksTheWall) {
    m->AbschlussartAnfang = m->AbschlussartEnde = 1;
    ASSERT_TRUE(m->BearbeiteAlleNachbarn(0, true, true));
    tkvSegment* s = m->derDeckenAbschluss.Segment;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->dasDeckenAbschlussPoly.size(), 4u);
    EXPECT_NEAR(s->dasDeckenAbschlussPoly[1].y, 2.499f, 1e-4);
    EXPECT_EQ(m->reichtInsObereGeschoss, 1);
}

TEST_F(Deckenabschluss, AWallWithTwoNeighboursAtAnEndGetsNoStrip) {
    tkvUrmauer* zweite = t.Wand(4, 0, 6, 0);
    ASSERT_TRUE(t.liste->AddOneWall(zweite));
    m = t.liste->Mauer(0);
    m->AbschlussartAnfang = m->AbschlussartEnde = 1;
    ASSERT_TRUE(m->BearbeiteAlleNachbarn(0, true, false));
    for (int32_t seite : {0, 2})
        for (int32_t i = 0; i < m->Wandseite(seite)->nAktiveSegmente(); ++i)
            EXPECT_TRUE(m->Wandseite(seite)->Segment(i)->dasDeckenAbschlussPoly.empty());
}

// A strip's texture starts at the corner of its placed box that lies first in the direction it
// faces: the box's minimum corner when its diagonal runs along that direction, else its maximum.
TEST(PolygonExtrempunkt, CornerOfThePlacedBox) {
    const std::vector<tV2> quadrat = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    tMatrix44 verschoben = MatrixEinheit;
    MatrixVerschiebung(verschoben, {1, 1, 3});
    const float d = std::sqrt(0.5f);
    struct tFall {
        const tMatrix44* m;
        tV3 r, erwartet;
    };
    const tFall faelle[] = {
        {&MatrixEinheit, {d, d, 0}, {0, 0, 0}},
        {&MatrixEinheit, {1, 0, 0}, {2, 2, 0}},
        {&MatrixEinheit, {d, d + 0.002f, 0}, {2, 2, 0}},   // off the diagonal by more than 0.001
        {&verschoben, {d, d, 0}, {1, 1, 3}},
    };
    for (const tFall& f : faelle) {
        const tV3 p = PolygonExtrempunkt(quadrat, *f.m, f.r);
        EXPECT_NEAR(p.x, f.erwartet.x, 1e-5);
        EXPECT_NEAR(p.y, f.erwartet.y, 1e-5);
        EXPECT_NEAR(p.z, f.erwartet.z, 1e-5);
    }
}

}  // namespace deckenabschluss_test
