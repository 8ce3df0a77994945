// Intervals where ceiling or floor holes run along a segment.
#include <gtest/gtest.h>

#include "Segment.h"
#include "Segmentloecher.h"
#include "Testgeschoss.h"

namespace segmentloecher_test {

TEST(Segmentloecher, LochkantenEntlangDesSegments) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 6, 0);
    m->WaendeEinziehen();
    auto s = SegmentAuf(m->dieWandseiten[2], {6, 0.12f}, {0, 0.12f});
    tSegmentLochSchnitte schnitte(*s);
    // Edge 0.001 from the line: taken; 0.002 away: not.
    schnitte.TesteLoch({{1, 0.121f}, {2, 0.121f}, {2, 2}, {1, 2}});
    schnitte.TesteLoch({{3, 0.122f}, {4, 0.122f}, {4, 2}, {3, 2}});
    ASSERT_EQ(schnitte.Count, 1);
    EXPECT_NEAR(schnitte.Schnitt(0)->Start, 4.0, 1e-5);   // positions from the segment's start (6, 0.12)
    EXPECT_NEAR(schnitte.Schnitt(0)->Ende, 5.0, 1e-5);
    EXPECT_EQ(tSegmentLochSchnitt::Init(1.0, 1.0002), nullptr);
    delete m;
}

TEST(Segmentloecher, UeberlappendeUndBeruehrendeZusammenfassen) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 6, 0);
    m->WaendeEinziehen();
    auto s = SegmentAuf(m->dieWandseiten[0], {0, -0.12f}, {6, -0.12f});
    struct {
        double a0, a1, b0, b1;
        int32_t anzahl;
        double ende;
    } faelle[] = {{1, 2, 1.5, 3, 1, 3}, {1, 2, 2, 3, 1, 3}, {1, 2, 2.5, 3, 2, 2}};
    for (const auto& f : faelle) {
        tSegmentLochSchnitte schnitte(*s);
        schnitte.Insert(static_cast<TBPObject*>(tSegmentLochSchnitt::Init(f.a0, f.a1)));
        schnitte.Insert(static_cast<TBPObject*>(tSegmentLochSchnitt::Init(f.b1, f.b0)));
        schnitte.Zusammenfassen();
        ASSERT_EQ(schnitte.Count, f.anzahl) << f.b0;
        EXPECT_DOUBLE_EQ(schnitte.Schnitt(0)->Ende, f.ende) << f.b0;
    }
    delete m;
}

}  // namespace segmentloecher_test
