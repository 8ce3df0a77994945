#include <gtest/gtest.h>

#include <cmath>

#include "MFenster.h"

namespace {

// A window on a grid with the given axis distances (the first axis of each list lies at 0).
void Grid(CMFenster& f, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    for (double x : xs) f.AddAchseVerti(x);
    for (double y : ys) f.AddAchseHori(y);
}

CMFensterSatz* Sash(CMFenster& f, int j1, int k1, int j2, int k2, long form = 1) {
    CMKnoten a(j1, k1), b(j2, k2);
    return f.AddFluegel(form, 0, a, b);
}

// Two sashes 50 x 120 side by side.
void TwoSashes(CMFenster& f) {
    Grid(f, {50, 50}, {120});
    Sash(f, 0, 0, 1, 1);
    Sash(f, 1, 0, 2, 1);
}

long AddThrows(CMFenster& f, int j1, int k1, int j2, int k2) {
    try {
        Sash(f, j1, k1, j2, k2);
    } catch (const CMException& e) {
        return e.m_lNummer;
    }
    return 0;
}

// Axis ends of the frame's single members.
struct Line {
    XY a, b;
};

std::vector<Line> Mullions(CMFenster& f) {
    std::vector<Line> out;
    for (long i = 0; CMBauteil* b = f.GetRahmenEinzelBauteilPtr(i); ++i) {
        Line l;
        b->GetAchspunkte(l.a, l.b);
        out.push_back(l);
    }
    return out;
}

TEST(Fenster, NewWindowAndAxes) {
    CMFenster f;
    double w, h;
    f.GetSize(w, h);
    EXPECT_DOUBLE_EQ(w, 0.1);
    EXPECT_DOUBLE_EQ(h, 0.1);
    XY r{1, 1};
    f.GetRahmenBezugsPunkt(r);
    EXPECT_EQ(r.x, 0.0);
    f.AddAchseHori(120);
    f.AddAchseHori(80);
    ASSERT_EQ(f.GetAchsenPtr()->iGetCntHori(), 3);
    EXPECT_EQ(f.GetAchsenPtr()->dGetPosHori(1), 120.0);
    EXPECT_EQ(f.GetAchsenPtr()->dGetPosHori(2), 200.0);
}

TEST(Fenster, AddingSashesRefusesEmptyAndOverlappingOnes) {
    CMFenster f;
    Grid(f, {50, 50}, {100});
    EXPECT_EQ(AddThrows(f, 1, 0, 1, 1), 13);
    EXPECT_EQ(f.lGetAnzahlFluegel(), 0);
    ASSERT_NE(Sash(f, 0, 0, 1, 1), nullptr);
    ASSERT_NE(Sash(f, 1, 0, 2, 1), nullptr);  // shares an edge only
    EXPECT_EQ(AddThrows(f, 0, 0, 2, 1), 14);
    EXPECT_EQ(f.lGetAnzahlFluegel(), 2);
    CMKnoten a(0, 0), b(1, 1);
    EXPECT_EQ(f.AddFluegel(0, 0, a, b), nullptr);
    EXPECT_EQ(f.AddFluegel(7, 0, a, b), nullptr);
    EXPECT_EQ(f.lGetAnzahlFluegel(), 2);
}

TEST(Fenster, SashListOperations) {
    CMFenster f;
    Grid(f, {30, 30, 30}, {100});
    for (int j = 0; j < 3; ++j) Sash(f, j, 0, j + 1, 1)->SetName(j == 2 ? "Rechts" : "x");
    CMFensterSatz* third = f.GetFluegelPtr(2);
    EXPECT_EQ(f.GetFluegelPtr("rechts"), third);
    ASSERT_TRUE(f.DeleteFluegel(1));
    EXPECT_EQ(f.GetFluegelPtr(1), third);
    EXPECT_EQ(f.GetFluegelNr(third), 1);
    EXPECT_FALSE(f.DeleteFluegel(2));
    EXPECT_EQ(f.GetFluegelNr(nullptr), -1);
}

TEST(Fenster, OneSashGetsFourMitredFrameMembersAndAnInsetOutline) {
    CMFenster f;
    Grid(f, {100}, {200});
    Sash(f, 0, 0, 1, 1);
    ASSERT_TRUE(f.Berechne(false));
    double w, h;
    f.GetSize(w, h);
    EXPECT_DOUBLE_EQ(w, 100);
    EXPECT_DOUBLE_EQ(h, 200);
    CMFensterSatzRahmen* r = f.GetRahmenPtrEx();
    ASSERT_EQ(r->lGetAnzahlRahmenBauteile(true), 4);
    const GEOM2_Achse& bottom = r->m_RahmenBauteile[0].m_Achsen.at(0);
    EXPECT_NEAR(bottom.dLaenge, 100, 1e-9);
    EXPECT_NEAR(std::fabs(bottom.dWinkelAnfang), 45, 1e-6);
    EXPECT_NEAR(std::fabs(bottom.dWinkelEnde), 45, 1e-6);
    // The sash's cell lies on frame members 6 wide; with its own overlap of 2 it moves in by 4.
    XY lo, hi;
    f.GetFluegelPtr(0)->m_Grundform.GetBox(lo, hi);
    EXPECT_NEAR(lo.x, 4, 1e-9);
    EXPECT_NEAR(hi.y, 196, 1e-9);
    EXPECT_FALSE(f.IsNeu());
}

TEST(Fenster, MullionBetweenTwoSashes) {
    CMFenster f;
    TwoSashes(f);
    ASSERT_TRUE(f.Berechne(true));
    std::vector<Line> m = Mullions(f);
    ASSERT_EQ(m.size(), 1u);
    CMBauteil* b = f.GetRahmenEinzelBauteilPtr(0);
    EXPECT_EQ(b->m_Knoten1.J(), 1);
    EXPECT_EQ(b->m_Knoten1.K(), 0);
    EXPECT_EQ(b->m_Knoten2.K(), 1);
    EXPECT_NEAR(m[0].a.x, 50, 1e-9);
    EXPECT_NEAR(m[0].a.y, 6, 1e-9);  // ends at the inner frame outline
    EXPECT_NEAR(m[0].b.y, 114, 1e-9);
    // The sashes stand back from the mullion by half its width less their overlap.
    XY lo, hi;
    f.GetFluegelPtr(0)->m_Grundform.GetBox(lo, hi);
    EXPECT_NEAR(hi.x, 50 - 3 + 2, 1e-9);
}

TEST(Fenster, GridOfFourGetsCrossingMullionAndTransom) {
    CMFenster f;
    Grid(f, {50, 50}, {60, 60});
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k) Sash(f, j, k, j + 1, k + 1);
    ASSERT_TRUE(f.Berechne(true));
    std::vector<Line> m = Mullions(f);
    ASSERT_EQ(m.size(), 2u);
    for (const Line& l : m) {
        double len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
        bool vertical = std::fabs(l.a.x - l.b.x) < 1e-9;
        EXPECT_NEAR(len, vertical ? 108 : 88, 1e-9);  // not trimmed at each other
    }
}

TEST(Fenster, MullionAboveAWideSashEndsAtTheTransom) {
    CMFenster f;
    Grid(f, {50, 50}, {60, 60});
    Sash(f, 0, 0, 2, 1);
    Sash(f, 0, 1, 1, 2);
    Sash(f, 1, 1, 2, 2);
    ASSERT_TRUE(f.Berechne(true));
    std::vector<Line> m = Mullions(f);
    ASSERT_EQ(m.size(), 2u);
    const Line& transom = std::fabs(m[0].a.y - m[0].b.y) < 1e-9 ? m[0] : m[1];
    const Line& mullion = &transom == &m[0] ? m[1] : m[0];
    EXPECT_NEAR(std::fabs(transom.b.x - transom.a.x), 88, 1e-9);
    EXPECT_NEAR(std::min(mullion.a.y, mullion.b.y), 63, 1e-9);
    EXPECT_NEAR(std::max(mullion.a.y, mullion.b.y), 114, 1e-9);
}

TEST(Fenster, WithoutAutomaticMullionsAHandMadeOneGetsItsAxisFromItsNodes) {
    CMFenster f;
    TwoSashes(f);
    CMBauteil vorlage;
    vorlage.m_dBreite = 8;
    f.AddRahmenEinzelBauteil(CMKnoten(1, 0), CMKnoten(1, 1), vorlage);
    ASSERT_TRUE(f.Berechne(false));
    std::vector<Line> m = Mullions(f);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].a.x, 50, 1e-9);
    EXPECT_NEAR(m[0].b.y, 114, 1e-9);
    f.Invalidiere();
    EXPECT_EQ(f.GetRahmenEinzelBauteilPtr(0)->lGetAnzAchsen(), 0);
    EXPECT_TRUE(f.IsNeu());
}

TEST(Fenster, FailedComputationKeepsTheDefinitionAndTellsWhy) {
    CMFenster f;
    TwoSashes(f);
    f.SetBezeichnung("F1");
    CMZusatzMasz a, b;
    a.m_Name = "A";
    b.m_Name = "B";
    a.SetHorizontal(CMKnoten(0, 0), CMKnoten(2, 0));
    b.SetHorizontal(CMKnoten(1, 0), CMKnoten(2, 0));
    a.m_dLaenge = 120;
    b.m_dLaenge = 40;  // its end axis is already placed by A
    f.AddZusatzMasz(a);
    f.AddZusatzMasz(b);
    EXPECT_FALSE(f.Berechne(false));
    CString text;
    EXPECT_EQ(f.GetFehler(text), 15);
    EXPECT_NE(text.Find("'B'"), -1);
    EXPECT_TRUE(f.IsNeu());
    EXPECT_EQ(f.lGetAnzahlFluegel(), 2);
    EXPECT_EQ(f.GetBezeichnung(), CString("F1"));
    EXPECT_EQ(f.lGetAnzahlZusatzMasze(), 2);
}

TEST(Fenster, ExtraDimensionSpreadsOverFreeAxes) {
    CMFenster f;
    Grid(f, {30, 30, 30, 30}, {100});
    for (int j = 0; j < 4; ++j) Sash(f, j, 0, j + 1, 1);
    CMZusatzMasz d;
    d.m_Name = "B";
    d.SetHorizontal(CMKnoten(0, 0), CMKnoten(3, 0));
    d.m_dLaenge = 93;
    f.AddZusatzMasz(d);
    ASSERT_TRUE(f.Berechne(false));
    const CMAchsen& a = *f.GetAchsenPtr();
    EXPECT_NEAR(a.dGetPosVerti(1), 31, 1e-9);
    EXPECT_NEAR(a.dGetPosVerti(2), 62, 1e-9);
    EXPECT_NEAR(a.dGetPosVerti(3), 93, 1e-9);
    EXPECT_NEAR(a.dGetPosVerti(4), 120, 1e-9);
}

TEST(Fenster, CopiesAreDeepAndSelfAssignmentChangesNothing) {
    CMFenster f;
    Grid(f, {50, 50}, {120});
    Sash(f, 0, 0, 1, 1, 1);
    Sash(f, 1, 0, 2, 1, 1)->SetName("R");
    f.m_Kommentare.push_back("c");
    CMFenster g(f);
    EXPECT_NE(g.GetFluegelPtr(1), f.GetFluegelPtr(1));
    EXPECT_EQ(g.GetFluegelPtr(1)->GetName(), CString("R"));
    g = g;
    EXPECT_EQ(g.lGetAnzahlFluegel(), 2);
    g.Delete();
    EXPECT_EQ(g.lGetAnzahlFluegel(), 0);
    EXPECT_EQ(g.m_Kommentare.size(), 1u);
}

TEST(Fenster, BauteileCarryNumbersAndLevels) {
    CMFenster f;
    Grid(f, {100}, {100});
    CMFensterSatz* s = Sash(f, 0, 0, 1, 1);
    ASSERT_TRUE(f.Berechne(false));
    s->m_SprossenBauteile.resize(2);
    std::vector<CMBauteil> rahmen, fluegel;
    f.GetBauteile(rahmen, fluegel);
    EXPECT_EQ(rahmen.size(), 4u);
    ASSERT_EQ(fluegel.size(), 6u);
    EXPECT_EQ(fluegel[4].m_lLaufNr, 4);
    EXPECT_EQ(fluegel[5].m_lLaufNr, 4);
    EXPECT_EQ(fluegel[5].m_lEbene, 3);
    EXPECT_EQ(fluegel[0].m_lFluegelNr, 0);
}

TEST(Fenster, NormalisingKeepsThePictureNames) {
    CMFenster f;
    Grid(f, {100}, {100});
    Sash(f, 0, 0, 1, 1)->SetName("Einzig");
    ASSERT_TRUE(f.Berechne(false));
    f.SetBitmapNameInnen("innen.bmp");
    f.SetBitmapNameAussen("aussen.bmp");
    f.Invalidiere(true);
    EXPECT_TRUE(f.IsBitmap());
    EXPECT_EQ(f.GetFluegelPtr(0)->GetName(), CString("Einzig"));
    EXPECT_TRUE(f.IsNeu());
}

TEST(Fenster, OuterAccessoryPartsStackOutsideTheirEdge) {
    CMFenster f;
    Grid(f, {100}, {200});
    Sash(f, 0, 0, 1, 1);
    ASSERT_TRUE(f.Berechne(false));
    CMFensterSatz* s = f.GetFluegelPtr(0);
    CMBauteil part;
    part.m_dBreite = 4;
    ASSERT_NE(s->AddZusatzteil(0, part, true), nullptr);
    part.m_dBreite = 3;
    CMBauteil* second = s->AddZusatzteil(0, part, true);
    ASSERT_NE(second, nullptr);
    XY a, b;
    s->m_EinzelBauteile[0].GetAchspunkte(a, b);
    XY lo, hi;
    s->m_Grundform.GetBox(lo, hi);
    EXPECT_NEAR(a.y, lo.y - 2, 1e-9);
    second->GetAchspunkte(a, b);
    EXPECT_NEAR(a.y, lo.y - 5.5, 1e-9);
    CPolygon outer;
    ASSERT_TRUE(s->ErzeugeRahmenAussenPolygon(outer));
    XY olo, ohi;
    outer.GetBox(olo, ohi);
    EXPECT_NEAR(olo.y, lo.y - 7, 1e-9);
    EXPECT_EQ(s->AddZusatzteil(-1, part, true), nullptr);
    EXPECT_EQ(s->AddZusatzteil(s->m_Grundform.lGetAnzahl(), part, true), nullptr);
}

TEST(Fenster, AccessoryLinksThatLoopOrNameNothingFailTheComputation) {
    for (long link : {0L, 5L}) {  // a part linked to itself; an index past the list
        CMFenster f;
        Grid(f, {100}, {200});
        Sash(f, 0, 0, 1, 1);
        ASSERT_TRUE(f.Berechne(false));
        CMFensterSatz* s = f.GetFluegelPtr(0);
        CMBauteil part;
        part.m_dBreite = 4;
        ASSERT_NE(s->AddZusatzteil(0, part, true), nullptr);
        s->m_EinzelBauteile[0].m_lNaechstesZusatzteil = link;
        EXPECT_FALSE(f.Berechne(false));
        CString text;
        EXPECT_EQ(f.GetFehler(text), 1);
        EXPECT_STREQ(text, "Unzul\xe4ssige Zusatzteilnummer!");
        EXPECT_EQ(f.lGetAnzahlFluegel(), 1);
    }
}

}  // namespace
