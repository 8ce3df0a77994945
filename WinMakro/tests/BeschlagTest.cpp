#include <gtest/gtest.h>

#include "MBeschlag.h"

namespace {

TEST(Beschlag, PlanSymbolAndAlignmentShift) {
    CMBeschlag hinge;
    std::vector<CMStrecke> lines;
    XY p{0, 0};
    hinge.GetZeichnung(lines, p, 0);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(lines[0].x1, 4);
    EXPECT_EQ(lines[0].y1, 0.75);
    EXPECT_EQ(lines[4].y2, -0.75);
    hinge.m_lObjektAusrichtung = 0;
    hinge.GetZeichnung(lines, p, 0);
    EXPECT_NEAR(p.x, 4, 1e-12);
    EXPECT_NEAR(p.y, -0.75, 1e-12);

    CMBeschlag door;
    door.m_lTyp = CMBeschlag::TUERGRIFF;
    door.m_lObjektAusrichtung = 4;
    XY q{0, 0};
    door.GetZeichnung(lines, q, 90);
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_NEAR(q.x, -2, 1e-12);
    EXPECT_NEAR(q.y, -7, 1e-12);

    CMBeschlag other;
    other.m_lTyp = CMBeschlag::LADEN;
    other.m_lObjektAusrichtung = 0;
    XY r{1, 1};
    other.GetZeichnung(lines, r, 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(r.x, 1);
}

TEST(Beschlag, MirroringTwiceRestores) {
    CMBeschlag b;
    b.m_lBezugsPunkt = 3;
    b.m_lObjektAusrichtung = 6;
    b.m_dOffsetX = 5;
    b.m_dOffsetY = 2;
    b.m_dDrehung = 30;
    b.FlipLeftRight();
    EXPECT_EQ(b.m_lBezugsPunkt, 7);
    EXPECT_EQ(b.m_lObjektAusrichtung, 4);
    EXPECT_EQ(b.m_dOffsetX, -5);
    EXPECT_EQ(b.m_dOffsetY, 2);
    EXPECT_EQ(b.m_dDrehung, -30);
    EXPECT_TRUE(b.m_bGespiegelt);
    b.FlipLeftRight();
    EXPECT_EQ(b.m_lBezugsPunkt, 3);
    EXPECT_FALSE(b.m_bGespiegelt);
}

TEST(Beschlag, DefaultObjects) {
    struct Case { long typ; long bezug; const char* name; } cases[] = {
        {0, 0, ">scharnier.ovo"}, {1, 0, ">fgriff.ovo"}, {2, 3, ">tgriff_li.ovo"}, {2, 7, ">tgriff.ovo"},
        {3, 0, ">laden.ovo"},     {9, 0, ""}};
    for (const Case& c : cases) {
        CMBeschlag b;
        b.m_lTyp = c.typ;
        b.m_lBezugsPunkt = c.bezug;
        b.SetDefaultObjekt();
        b.UpdateDefaultObjekt();
        EXPECT_STREQ(b.m_Objekt, c.name) << c.typ;
    }
}

}  // namespace
