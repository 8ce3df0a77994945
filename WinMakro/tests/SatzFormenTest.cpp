#include <gtest/gtest.h>

#include <cmath>

#include "MException.h"
#include "MFensterSatz.h"

namespace {

// The outline of a sash with the box p1-p2 and its arch span from r1 to r2 (x only).
template <class Shape>
CPolygon Outline(Shape& s, XY p1, XY p2, double r1, double r2) {
    XY a{r1, 0}, b{r2, 0};
    CPolygon out;
    s.BerechneGrundform(p1, p2, a, b, out);
    return out;
}

template <class Shape>
long ThrownNumber(Shape& s, XY p1, XY p2, double r1, double r2) {
    try {
        Outline(s, p1, p2, r1, r2);
    } catch (const CMException& e) {
        return e.m_lNummer;
    }
    return 0;
}

void ExpectPoint(const CPolygon& p, long i, double x, double y, double tol = 1e-4) {
    ASSERT_LT(i, p.lGetAnzahl());
    EXPECT_NEAR(p.GetX(i), x, tol) << "point " << i;
    EXPECT_NEAR(p.GetY(i), y, tol) << "point " << i;
}

TEST(SatzFormen, RectangleCornersShiftOrCut) {
    CMFensterSatzRechteck r;
    CPolygon p = Outline(r, {0, 0}, {100, 50}, 0, 0);
    ASSERT_EQ(p.lGetAnzahl(), 4);
    ExpectPoint(p, 2, 100, 50);
    r.SetFormBeiwertX(2, 10, true);  // bottom-left shifted along the bottom
    p = Outline(r, {0, 0}, {100, 50}, 0, 0);
    ASSERT_EQ(p.lGetAnzahl(), 4);
    ExpectPoint(p, 0, 10, 0);
    r.SetFormBeiwertY(2, 5, true);  // and cut
    p = Outline(r, {0, 0}, {100, 50}, 0, 0);
    ASSERT_EQ(p.lGetAnzahl(), 5);
    ExpectPoint(p, 0, 0, 5);
    ExpectPoint(p, 1, 10, 0);
    EXPECT_EQ(ThrownNumber(r, {5, 0}, {5.0000001, 50}, 0, 0), 13);
}

TEST(SatzFormen, SemicircularArchHas27Points) {
    CMFensterSatzBogen b;
    b.m_dStich = 80;  // more than a semicircle allows
    CPolygon p = Outline(b, {0, 0}, {100, 150}, 0, 100);
    EXPECT_EQ(b.m_dStich, 50.0);
    ASSERT_EQ(p.lGetAnzahl(), 27);
    ExpectPoint(p, 0, 0, 0);
    ExpectPoint(p, 1, 100, 0);
    ExpectPoint(p, 2, 100, 100);
    ExpectPoint(p, 26, 0, 100);
    EXPECT_EQ(p.GetFlag(2), 0);
    EXPECT_EQ(p.GetFlag(26), 1);
    for (long i = 3; i < 26; ++i) {
        EXPECT_NEAR(std::hypot(p.GetX(i) - 50, p.GetY(i) - 100), 50.0, 1e-9);
        EXPECT_EQ(p.GetFlag(i), 1);
    }
}

TEST(SatzFormen, BothRisesMakeACircleAndBasketArchesEllipses) {
    CMFensterSatzBogen b;
    b.m_dStich = b.m_dStichUnten = 60;
    CPolygon p = Outline(b, {0, 0}, {100, 100}, 0, 100);
    EXPECT_EQ(b.m_dStich, 50.0);
    EXPECT_EQ(b.m_dStichUnten, 50.0);
    EXPECT_EQ(p.lGetAnzahl(), 48);
    ExpectPoint(p, 0, 0, 50);

    CMFensterSatzBogen k;
    k.m_bKorbbogen = true;
    k.m_dStich = 30;
    p = Outline(k, {0, 0}, {100, 150}, 0, 100);
    for (long i = 3; i < p.lGetAnzahl() - 1; ++i) {
        double u = (p.GetX(i) - 50) / 50, v = (p.GetY(i) - 120) / 30;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
    }
}

TEST(SatzFormen, ReferencePointsInsideTheSashAndEmptyBoxesAreRefused) {
    CMFensterSatzBogen b;
    b.m_dStich = 50;
    EXPECT_EQ(ThrownNumber(b, {0, 0}, {100, 150}, 10, 100), 19);
    EXPECT_EQ(ThrownNumber(b, {0, 0}, {100, 150}, 0, 90), 20);
    EXPECT_EQ(ThrownNumber(b, {0, 0}, {0, 150}, 0, 100), 13);
}

TEST(SatzFormen, SashesUnderOneArchKeepTheirOwnPiece) {
    CMFensterSatzBogen left, mid;
    left.m_dStich = mid.m_dStich = 75;
    CPolygon l = Outline(left, {0, 0}, {50, 150}, 0, 150);
    CPolygon m = Outline(mid, {50, 0}, {100, 150}, 0, 150);
    XY lo, hi;
    l.GetBox(lo, hi);
    EXPECT_NEAR(lo.x, 0, 1e-9);
    EXPECT_NEAR(hi.x, 50, 1e-9);
    m.GetBox(lo, hi);
    EXPECT_NEAR(lo.x, 50, 1e-9);
    EXPECT_NEAR(hi.x, 100, 1e-9);
    EXPECT_NEAR(hi.y, 150, 1e-6);  // the middle sash holds the top of the arch
}

TEST(SatzFormen, HalfArchRisesTowardsItsInnerEdge) {
    CMFensterSatzHalbBogen h;
    h.m_dStich = 50;
    CPolygon p = Outline(h, {0, 0}, {50, 150}, 0, 0);
    XY lo, hi;
    p.GetBox(lo, hi);
    EXPECT_NEAR(hi.y, 150, 1e-6);
    EXPECT_GE(p.lFindePunkt(XY{50, 150}, 1e-6), 0);
    EXPECT_GE(p.lFindePunkt(XY{0, 100}, 1e-6), 0);
    h.m_bGespiegelt = true;
    p = Outline(h, {0, 0}, {50, 150}, 0, 0);
    EXPECT_GE(p.lFindePunkt(XY{0, 150}, 1e-6), 0);
}

TEST(SatzFormen, EllipseHas32PointsFromTheRightEnd) {
    CMFensterSatzEllipse e;
    CPolygon p = Outline(e, {0, 0}, {100, 60}, 0, 100);
    ASSERT_EQ(p.lGetAnzahl(), 32);
    ExpectPoint(p, 0, 100, 30);
}

TEST(SatzFormen, PointedArchFlanks) {
    CMFensterSatzSpitzBogen s;
    s.m_dNeigung = 60;
    s.m_dAbstand = 20;
    CPolygon p = Outline(s, {0, 0}, {100, 200}, 0, 100);
    ASSERT_EQ(p.lGetAnzahl(), 15);
    ExpectPoint(p, 2, 100, 33.3975);
    ExpectPoint(p, 7, 60, 182.6795);
    ExpectPoint(p, 8, 50, 200);
    ExpectPoint(p, 9, 40, 182.6795);
    ExpectPoint(p, 14, 0, 33.3975);

    s.m_dAbstand = 0;
    EXPECT_EQ(Outline(s, {0, 0}, {100, 200}, 0, 100).lGetAnzahl(), 13);
    s.m_dAbstand = 150;
    Outline(s, {0, 0}, {100, 200}, 0, 100);
    EXPECT_NEAR(s.m_dAbstand, 100, 1e-9);

    CMFensterSatzSpitzBogen flat;
    flat.m_dNeigung = 60;
    Outline(flat, {0, 0}, {100, 40}, 0, 100);
    EXPECT_EQ(flat.m_dNeigung, 0.0);
}

TEST(SatzFormen, PointedHalfArchHasOneFlank) {
    CMFensterSatzSpitzHalbBogen s;
    s.m_dNeigung = 60;
    s.m_dAbstand = 20;
    CPolygon p = Outline(s, {0, 0}, {50, 200}, 0, 0);
    ASSERT_EQ(p.lGetAnzahl(), 9);
    ExpectPoint(p, 2, 50, 200);
    ExpectPoint(p, 3, 40, 182.6795);
    ExpectPoint(p, 8, 0, 33.3975);
    s.m_bGespiegelt = true;
    p = Outline(s, {0, 0}, {50, 200}, 0, 0);
    EXPECT_GE(p.lFindePunkt(XY{0, 200}, 1e-4), 0);
    EXPECT_GE(p.lFindePunkt(XY{50, 33.3975}, 1e-4), 0);
}

TEST(SatzFormen, EdgesAreGroupedIntoMembers) {
    CMFensterSatzBogen b;
    b.m_dStich = 50;
    CPolygon arch = Outline(b, {0, 0}, {100, 150}, 0, 100);
    EXPECT_EQ(CMFensterSatz::RahmenSegmenteZusammenfassen(30, 25, arch, 2), 4);
    EXPECT_EQ(arch.GetFlag(0), 0);
    EXPECT_EQ(arch.GetFlag(1), 1);
    for (long i = 2; i < 26; ++i) EXPECT_EQ(arch.GetFlag(i), 2);
    EXPECT_EQ(arch.GetFlag(26), 3);

    CMFensterSatzRechteck r;
    CPolygon rect = Outline(r, {0, 0}, {100, 50}, 0, 0);
    EXPECT_EQ(CMFensterSatz::RahmenSegmenteZusammenfassen(20, 25, rect, 1), 4);
    for (long i = 0; i < 4; ++i) EXPECT_EQ(rect.GetFlag(i), i);
    CPolygon empty;
    EXPECT_EQ(CMFensterSatz::RahmenSegmenteZusammenfassen(20, 25, empty, 1), -1);
}

TEST(Satz, OpeningCodesAndHingeParameters) {
    EXPECT_EQ(CMFensterSatz::GetGangArtIndex("dk"), 4);
    EXPECT_EQ(CMFensterSatz::GetGangArtIndex("DKx"), -1);
    EXPECT_TRUE(CMFensterSatz::GetAnschlagKurzText(4).IsEmpty());
    CMFensterSatzRechteck s;
    int a, b, c;
    s.m_lOeffSeite = 1, s.m_lGangArt = 2, s.m_lAnschlag = 3;
    s.GetAnschlagParams(a, b, c);
    EXPECT_EQ(a + b + c, 0);
    s.m_lOeffSeite = 0, s.m_lGangArt = 12, s.m_lAnschlag = 0;
    s.GetAnschlagParams(a, b, c);
    EXPECT_EQ(a + b + c, 3);
}

TEST(Satz, MemberLookupsAtTheirEdges) {
    CMFensterSatzRechteck s;
    s.m_RahmenBauteile.resize(2);
    EXPECT_EQ(s.GetRahmenBauteilPtr(2), &s.m_RahmenDefaults);
    EXPECT_EQ(s.GetRahmenBauteilPtr(-1), nullptr);
    s.m_bMitRahmen = false;
    EXPECT_EQ(s.GetRahmenBauteilPtr(0), nullptr);
    s.m_EinzelBauteile.resize(2);
    for (CMBauteil& b : s.m_EinzelBauteile) b.Achse(0).dLaenge = 10;
    ASSERT_TRUE(s.DeleteEinzelBauteil(0));
    EXPECT_EQ(s.lGetAnzahlEinzelBauteile(), 1);
    EXPECT_EQ(s.GetEinzelBauteilPtr(0), &s.m_EinzelBauteile[0]);
    EXPECT_FALSE(s.DeleteEinzelBauteil(2));
}

TEST(Satz, ReferencePoints) {
    CPolygon p;
    for (XY q : {XY{0, 0}, XY{10, 0}, XY{10, 20}, XY{0, 20}}) p.AddPunkt(q.x, q.y);
    XY r;
    CMFensterSatz::GetRefPnt(p, CMFensterSatz::BP_UM, r, false);
    EXPECT_EQ(r.x, 5.0);
    CMFensterSatz::GetRefPnt(p, CMFensterSatz::BP_MITTE, r, false);
    EXPECT_EQ(r.y, 10.0);
    CMFensterSatz::GetRefPnt(p, CMFensterSatz::BP_LU, r, true);
    EXPECT_EQ(r.x, 10.0);
    EXPECT_TRUE(CMFensterSatz::GetRefPnt(p, static_cast<CMFensterSatz::eBezugsPunkt>(9), r, false));
    EXPECT_EQ(r.x, 0.0);
    EXPECT_FALSE(CMFensterSatz::GetRefPnt(CPolygon(), CMFensterSatz::BP_LU, r, false));
}

}  // namespace
