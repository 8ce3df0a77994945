#include <gtest/gtest.h>

#include <cmath>

#include "MFenster.h"

namespace fensterbild_test {

// One sash 100 x 120 on a computed window.
void OneSash(CMFenster& f) {
    f.AddAchseVerti(100);
    f.AddAchseHori(120);
    CMKnoten a(0, 0), b(1, 1);
    f.AddFluegel(1, 0, a, b);
    ASSERT_TRUE(f.Berechne(false));
}

TEST(FensterBild, DimensionLinesRunFromTheSmallerToTheLargerCoordinate) {
    CMFenster f;
    OneSash(f);
    CMZusatzMasz d;
    d.SetHorizontal(CMKnoten(1, 0), CMKnoten(0, 0));
    d.m_dLaenge = -100;
    d.m_dLinienAbstand = -20;
    f.AddZusatzMasz(d);
    CMZusatzMasz c;
    c.SetHorizontal(CMKnoten(0, 0), CMKnoten(0, 0), CMKnoten(0, 0));
    c.m_dLaenge = 100;
    f.AddZusatzMasz(c);
    CMStrecke line;
    ASSERT_TRUE(f.GetMaszline(0, line));
    EXPECT_EQ(line.x1, 0.0);
    EXPECT_EQ(line.x2, 100.0);
    EXPECT_EQ(line.y1, -20.0);
    ASSERT_TRUE(f.GetMaszline(1, line));
    EXPECT_EQ(line.x1, -50.0);
    EXPECT_FALSE(f.GetMaszline(2, line));

    CMStrecke h1, h2;
    EXPECT_FALSE(CMFenster::GetMaszHilfsLinien(CMStrecke(1, 1, 1, 1), 4, h1, h2));
    ASSERT_TRUE(f.GetMaszHilfsLinien(0, 4, h1, h2));
    EXPECT_NEAR(h2.x1, 100, 1e-9);
    EXPECT_NEAR(std::fabs(h2.y2 - h2.y1), 4, 1e-9);
    double box[4];
    f.GetBox(4, box);
    EXPECT_NEAR(box[1], -22, 1e-9);
    EXPECT_NEAR(box[0], -50, 1e-9);

    CPolygon p1, p2;
    ASSERT_TRUE(CMFenster::GetMaszBegrenzung(CMStrecke(0, 0, 100, 0), 0, 50, 4, p1, p2));
    EXPECT_EQ(p1.lGetAnzahl() + p2.lGetAnzahl(), 0);
    ASSERT_TRUE(CMFenster::GetMaszBegrenzung(CMStrecke(0, 0, 100, 0), 0, 10, 4, p1, p2));
    EXPECT_EQ(p2.lGetAnzahl(), 3);
    EXPECT_NEAR(p2.GetX(1), 90, 1e-9);
    ASSERT_TRUE(CMFenster::GetMaszBegrenzung(CMStrecke(0, 0, 100, 0), 1, 50, 4, p1, p2));
    EXPECT_EQ(p1.lGetAnzahl(), 2);
}

TEST(FensterBild, TimberPartsAlongAReferenceLine) {
    CMFenster f;
    OneSash(f);
    std::vector<CMStrecke> chain;
    ASSERT_TRUE(f.GetMaszeHolzanteile(CMStrecke(-10, 60, 110, 60), chain));
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_NEAR(chain[0].GetLaenge(), 10, 1e-9);  // frame and sash member side by side
    EXPECT_NEAR(chain[1].GetLaenge(), 80, 1e-9);  // the glass
    EXPECT_NEAR(chain[2].GetLaenge(), 10, 1e-9);
    std::vector<CMStrecke> none;
    EXPECT_FALSE(f.GetMaszeHolzanteile(CMStrecke(-10, 500, 110, 500), none));
    EXPECT_TRUE(none.empty());
}

TEST(FensterBild, DaylightChainsBetweenGlazingBars) {
    CMFenster f;
    OneSash(f);
    CMFensterSatz* s = f.GetFluegelPtr(0);
    std::vector<CMStrecke> chain;
    ASSERT_TRUE(s->GetMaszeGlaslichteHori(chain));
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_NEAR(chain[0].GetLaenge(), 80, 1e-9);
    CMBauteil bar;
    for (int i = 0; i < 2; ++i) {
        s->m_SprossenBauteile.push_back(bar);
        AchsSegmentSetzen(XY{40, 10.0 + i}, XY{40, 100}, s->m_SprossenBauteile.back().Achse(0));
    }
    ASSERT_TRUE(s->GetMaszeGlaslichteHori(chain));
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_NEAR(chain[0].x2, 40, 1e-9);
    ASSERT_TRUE(s->GetMaszeGlaslichteVert(chain));
    EXPECT_EQ(chain.size(), 1u);
}

TEST(FensterBild, HiddenLinePicture) {
    CMFenster empty;
    std::vector<CMStrecke> out{CMStrecke()};
    EXPECT_FALSE(empty.GetHiddenLineBild(out, true));
    EXPECT_EQ(out.size(), 1u);
    CMFenster f;
    OneSash(f);
    ASSERT_TRUE(f.GetHiddenLineBild(out, true));
    EXPECT_GT(out.size(), 8u);
    EXPECT_EQ(out[0].GetLaenge(), 0.0);  // what the list held stays in front
    // The inner edge of the left frame member (x = 6) lies under the sash seen from face 1, and
    // in front of it seen from face 2.
    auto innerFrameEdge = [](const std::vector<CMStrecke>& lines) {
        for (const CMStrecke& l : lines) {
            if (std::fabs(l.x1 - 6) < 1e-6 && std::fabs(l.x2 - 6) < 1e-6 && l.GetLaenge() > 50) return true;
        }
        return false;
    };
    EXPECT_FALSE(innerFrameEdge(out));
    std::vector<CMStrecke> back;
    ASSERT_TRUE(f.GetHiddenLineBild(back, false));
    EXPECT_TRUE(innerFrameEdge(back));
}

}  // namespace fensterbild_test

namespace oeffnung_test {

// A sash whose base outline is the rectangle (-50, -30)-(50, 30): its centre is the origin.
CMFensterSatzRechteck CentredSash() {
    CMFensterSatzRechteck s;
    for (XY q : {XY{-50, -30}, XY{50, -30}, XY{50, 30}, XY{-50, 30}}) s.m_Grundform.AddPunkt(q.x, q.y);
    return s;
}

TEST(Oeffnung, OutlineFromReferencePointAlignmentAndShape) {
    CMFensterSatzRechteck s = CentredSash();
    CMOeffnung o;
    o.m_dBreite = 100, o.m_dHoehe = 50, o.m_dOffsetX = 10;
    ASSERT_TRUE(o.Berechne(&s));
    ASSERT_EQ(o.m_Umriss.lGetAnzahl(), 4);
    const XY want[4] = {{-40, -25}, {60, -25}, {60, 25}, {-40, 25}};
    for (long i = 0; i < 4; ++i) {
        EXPECT_NEAR(o.m_Umriss.GetX(i), want[i].x, 1e-9);
        EXPECT_NEAR(o.m_Umriss.GetY(i), want[i].y, 1e-9);
    }
    o.m_lForm = CMOeffnung::FASE;  // chamfers all 0: the same four corners
    o.ErzeugeUmrissPolygon(&s);
    EXPECT_EQ(o.m_Umriss.lGetAnzahl(), 4);
    o.m_lForm = CMOeffnung::ELLIPSE;
    o.ErzeugeUmrissPolygon(&s);
    ASSERT_EQ(o.m_Umriss.lGetAnzahl(), 32);
    EXPECT_NEAR(o.m_Umriss.GetX(0), 60, 1e-9);
    EXPECT_NEAR(o.m_Umriss.GetY(0), 0, 1e-9);
    EXPECT_FALSE(o.ErzeugeUmrissPolygon(nullptr));
}

TEST(Oeffnung, EdgingLeavesTheInnerField) {
    CMFensterSatzRechteck s = CentredSash();
    CMOeffnung o;
    o.m_dBreite = 100, o.m_dHoehe = 50, o.m_bEinfassung = true, o.m_dEinfassBreite = 5;
    ASSERT_TRUE(o.Berechne(&s));
    EXPECT_EQ(o.GetAnzahlEinfassBauteile(), 4);
    for (long k = 0; k < 4; ++k) EXPECT_EQ(o.GetEinfassBauteilPtr(k)->lGetAnzAchsen(), 1);
    CPolygon inner;
    ASSERT_TRUE(o.GetInnenPolygon(inner));
    double w, h;
    inner.GetSize(w, h);
    EXPECT_NEAR(w, 90, 1e-9);
    EXPECT_NEAR(h, 40, 1e-9);
    CMBauteil bar;
    EXPECT_EQ(o.ErzeugeSprossenBauteil(bar, XY{200, 0}, XY{300, 0}, inner), nullptr);
    EXPECT_NE(o.ErzeugeSprossenBauteil(bar, XY{-100, 0}, XY{100, 0}, inner), nullptr);
    EXPECT_EQ(o.GetAnzahlSprossenBauteile(), 1);
    s.m_Oeffnungen.push_back(o);
    s.DeleteOeffnung(5);
    EXPECT_EQ(s.lGetAnzahlOeffnungen(), 1);
    EXPECT_EQ(s.GetOeffnungPtr(-1), nullptr);
}

}  // namespace oeffnung_test
