// The segment's free stretches between its openings, its face line in the 2D export and its
// place on the facade.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Kontur.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Wand.h"

namespace segmentantworten_test {

// Collects the exported lines.
struct tLinienSammler : tExport2D {
    std::vector<std::pair<tV2, tV2>> Linien;
    void ExpFolie(const char*) override {}
    void ExpSchraffur2D(const tV2*, int32_t) override {}
    int32_t GetStiftNr(float) override { return 0; }
    void ExpFarbeStiftStil(const float*, int32_t, int32_t) override {}
    void ExpLinie2D(const tV2& von, const tV2& bis) override { Linien.emplace_back(von, bis); }
    void ExpFarbe(const float*) override {}
    void ExpLinienStil(int32_t) override {}
    void ExpPolygon2D(const tV2*, int32_t, bool) override {}
};

struct Segmentantworten : ::testing::Test {
    tTestgeschoss t{3};
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        ASSERT_TRUE(t.Rechteck(4.24f, 3.24f));
    }
    // The first wall runs from (0, 0) to (4.24, 0): face 2 lies inside the room.
    tkvSegment* Seg(int32_t seite) { return t.liste->Mauer(0)->dieWandseiten[seite]->Segment(0); }
};

TEST_F(Segmentantworten, FreeStretchesAroundTheOpenings) {
    struct tFall {
        int32_t seite;
        std::vector<std::pair<float, float>> oeffnungen;
        bool ergebnis;
        float minimum, maximum;   // from the segment's start position
    };
    const tFall faelle[] = {
        {0, {}, false, -1, -1},                       // whole stretch free: minimum = end, maximum = start
        {0, {{1, 2}}, true, 1, 2},
        {2, {{0.5f, 1}, {2, 2.5f}}, true, 0.5f, 2.5f},
        {1, {{0.05f, 0.1f}}, false, -1, -1},          // an end face has no openings of its own
    };
    // The end faces of the closed rectangle are covered: a loose segment stands for one.
    tkvUrmauer* m = t.liste->Mauer(0);
    const std::unique_ptr<tkvSegment> ende = SegmentAuf(m->dieWandseiten[1], m->dieRohecken[1], m->dieRohecken[2]);
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.seite);
        tkvSegment* s = f.seite == 1 ? ende.get() : Seg(f.seite);
        s->dieFTWLs__.dieOeffnungen.clear();
        for (const auto& [von, bis] : f.oeffnungen) ASSERT_TRUE(s->dieFTWLs__.Einfuegen({von, bis, 0, 2}));
        float start = 0, minimum = 0, maximum = 0, ende = 0;
        EXPECT_EQ(s->BerechneFreieLambdas(start, minimum, maximum, ende), f.ergebnis);
        EXPECT_FLOAT_EQ(start, s->dieLambdas[0]);
        EXPECT_FLOAT_EQ(ende, s->dieLambdas[1]);
        EXPECT_FLOAT_EQ(minimum, f.ergebnis ? start + f.minimum : ende);
        EXPECT_FLOAT_EQ(maximum, f.ergebnis ? start + f.maximum : start);
    }
}

// The face line goes out in the pieces the openings leave; a face taken whole goes out empty.
TEST_F(Segmentantworten, ExportWritesTheLineBetweenTheOpenings) {
    tkvSegment* s = Seg(2);
    s->dieFTWLs__.dieOeffnungen.clear();
    ASSERT_TRUE(s->dieFTWLs__.Einfuegen({1, 2, 0, 2}));
    tLinienSammler sammler;
    ASSERT_TRUE(s->Exportiere2DEX(&sammler));
    ASSERT_EQ(sammler.Linien.size(), 2u);
    EXPECT_NEAR(V2Abstand(sammler.Linien[0].first, s->gp(0)), 0, 1e-5);
    EXPECT_NEAR(V2Abstand(sammler.Linien[0].second, sammler.Linien[0].first), 1, 1e-4);
    EXPECT_NEAR(V2Abstand(sammler.Linien[1].second, s->gp(1)), 0, 1e-5);
    s->dieFTWLs__.dieOeffnungen.clear();
    ASSERT_TRUE(s->dieFTWLs__.Einfuegen({0, s->Laenge(), 0, 2}));
    tLinienSammler leer;
    ASSERT_TRUE(s->Exportiere2DEX(&leer));
    EXPECT_TRUE(leer.Linien.empty());
}

TEST_F(Segmentantworten, OuterFaceBelongsToTheFacade) {
    EXPECT_TRUE(Seg(0)->istFassadenelement());
    EXPECT_FALSE(Seg(2)->istFassadenelement());
}

}  // namespace segmentantworten_test
