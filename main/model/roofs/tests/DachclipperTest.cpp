// The roof clipper without roofs: contours are taken up to the capacity, every clipping answers
// and leaves the contours standing, and the point test reads them as outline with holes.
#include <gtest/gtest.h>

#include "Dachclipper.h"
#include "Geschoss.h"

namespace dachclipper_test {

TEST(Dachclipper, TakesContoursUpToItsCapacity) {
    tovpDachclipper c(2);
    EXPECT_TRUE(c.SetzeKontur(2, {{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(c.SetzeKontur(3, {{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(c.AnzahlKonturen(), 3);
}

TEST(Dachclipper, WithoutRoofsTheContoursStandAndHolesAreOutside) {
    tovpDachclipper c(1);
    ASSERT_TRUE(c.SetzeKontur(0, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    ASSERT_TRUE(c.SetzeKontur(1, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    const Dachliste keine{};
    for (bool mitIDs : {false, true}) {
        SCOPED_TRACE(mitIDs);
        const bool ok = mitIDs ? c.ClippeAnDaechernsegIDsEX(keine, 2, 1, 3.5f, true, true, true, true)
                               : c.ClippeAnDaechernEX(keine, 2, 1, 3.5f, true, true, true, true);
        EXPECT_TRUE(ok);
        EXPECT_EQ(c.ErgebnisA().Art, 1);
        EXPECT_EQ(c.ErgebnisB().Art, 1);
        EXPECT_EQ(c.ErgebnisA().Liste, nullptr);
        EXPECT_EQ(c.AnzahlDachstuecke(), 0);
        EXPECT_EQ(c.AnzahlKanten(), 0);
        EXPECT_FLOAT_EQ(c.Grundhoehe(), 1);
        EXPECT_FLOAT_EQ(c.Bandhoehe(), 2.5f);
    }
    struct tFall {
        tV2 p;
        bool innen;
    };
    for (const tFall& f : {tFall{{3, 2}, true}, tFall{{1.5f, 1.5f}, false}, tFall{{5, 1}, false}}) {
        EXPECT_EQ(c.Innerhalb(f.p, false), f.innen) << f.p.x << ", " << f.p.y;
        EXPECT_EQ(c.Innerhalb(f.p, true), f.innen) << f.p.x << ", " << f.p.y;
    }
}

}  // namespace dachclipper_test
