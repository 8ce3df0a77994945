#include <gtest/gtest.h>

#include <cmath>

#include "MBauteil.h"

namespace {

CMBauteil Member(double x, double y, double len, double dir, long form = 0) {
    CMBauteil b;
    GEOM2_Achse& a = b.Achse(0);
    a.dX = x;
    a.dY = y;
    a.dLaenge = len;
    a.dWinkel = dir;
    b.m_lAchsForm = form;
    return b;
}

void ExpectPoints(const CPolygon& p, std::initializer_list<XY> want) {
    ASSERT_EQ(p.lGetAnzahl(), static_cast<long>(want.size()));
    long i = 0;
    for (const XY& w : want) {
        EXPECT_NEAR(p.GetX(i), w.x, 1e-9) << "point " << i;
        EXPECT_NEAR(p.GetY(i), w.y, 1e-9) << "point " << i;
        ++i;
    }
}

TEST(Bauteil, NewMemberHasOneZeroSegmentAndNoArea) {
    CMBauteil b;
    EXPECT_EQ(b.lGetAnzAchsen(), 1);
    EXPECT_EQ(b.GetAchsLaenge(), 0.0);
    XY a{1, 1}, e{1, 1};
    EXPECT_TRUE(b.GetAchspunkte(a, e));
    EXPECT_EQ(a.x, 0.0);
    EXPECT_EQ(e.y, 0.0);
    CPolygon p;
    EXPECT_FALSE(b.GetUmrissPunkte(p));
}

TEST(Bauteil, OutlineFollowsAxisPositionJointsAndExtraWidth) {
    CPolygon p;
    ASSERT_TRUE(Member(0, 0, 100, 0).GetUmrissPunkte(p));
    ExpectPoints(p, {{0, -3}, {100, -3}, {100, 3}, {0, 3}});
    Member(0, 0, 100, 0, 2).GetUmrissPunkte(p);
    ExpectPoints(p, {{0, 0}, {100, 0}, {100, 6}, {0, 6}});
    Member(0, 0, 100, 0, 1).GetUmrissPunkte(p);
    ExpectPoints(p, {{0, -6}, {100, -6}, {100, 0}, {0, 0}});
    CMBauteil mitred = Member(0, 0, 100, 0);
    mitred.Achse(0).dWinkelAnfang = mitred.Achse(0).dWinkelEnde = 45;
    mitred.GetUmrissPunkte(p);
    ExpectPoints(p, {{-3, -3}, {97, -3}, {103, 3}, {3, 3}});
    CMBauteil wide = Member(0, 0, 100, 0);
    wide.SetUeberBreite(2);
    wide.GetUmrissPunkte(p);
    EXPECT_NEAR(p.GetY(2) - p.GetY(1), 8.0, 1e-9);
}

TEST(Bauteil, EndFacesAreFlaggedOnlyForOuterAccessoryParts) {
    CPolygon p;
    CMBauteil outer = Member(0, 0, 10, 0);
    outer.m_lArt = CMBauteil::ZUSATZ_AUSSEN;
    outer.GetUmrissPunkte(p);
    for (long i = 0; i < 4; ++i) EXPECT_EQ(p.GetFlag(i), 1);
    Member(0, 0, 10, 0).GetUmrissPunkte(p);
    EXPECT_EQ(p.GetFlag(1), 0);
    EXPECT_EQ(p.GetFlag(3), 0);
}

TEST(Bauteil, TwoSegmentsGiveSixPointsWithUnflaggedEnds) {
    CMBauteil b = Member(0, 0, 100, 0);
    GEOM2_Achse& s = b.Achse(1);
    EXPECT_EQ(b.lGetAnzAchsen(), 2);
    s.dX = 100;
    s.dLaenge = 50;
    s.dWinkel = 90;
    CPolygon p;
    ASSERT_TRUE(b.GetUmrissPunkte(p));
    EXPECT_EQ(p.lGetAnzahl(), 6);
    EXPECT_EQ(p.GetFlag(2), 0);
    EXPECT_EQ(p.GetFlag(5), 0);
    EXPECT_EQ(p.GetFlag(0), 1);
}

TEST(Bauteil, SectionTypesOutsideTheirRangeBecomeZero) {
    CMBauteil b;
    b.SetAbschittsTypen(7, -1);
    EXPECT_EQ(b.m_lAbschnittsTypAnfang, 0);
    EXPECT_EQ(b.m_lAbschnittsTypEnde, 0);
    b.SetAbschittsTypen(2, 4);
    EXPECT_EQ(b.m_lAbschnittsTypEnde, 4);
}

TEST(Bauteil, LengtheningTurningAndDirection) {
    CMBauteil b = Member(0, 0, 10, 0);
    b.Achse(0).dWinkelAnfang = 30;
    ASSERT_TRUE(b.Verlaengern(10000, 0));
    XY a, e;
    b.GetAchspunkte(a, e);
    EXPECT_NEAR(a.x, -10000, 1e-9);
    EXPECT_NEAR(e.x, 10, 1e-9);
    EXPECT_EQ(b.Achse(0).dWinkelAnfang, 0.0);

    CMBauteil t = Member(10, 0, 10, 0);
    ASSERT_TRUE(t.Drehen(90));
    t.GetAchspunkte(a, e);
    EXPECT_NEAR(a.x, 10, 1e-9);
    EXPECT_NEAR(e.x, 10, 1e-9);
    EXPECT_NEAR(e.y, 10, 1e-9);
    EXPECT_NEAR(Member(0, 0, 1, 180).dGetDrehwinkel(), 180.0, 1e-9);
}

}  // namespace
