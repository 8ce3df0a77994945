#include <gtest/gtest.h>

#include <cmath>

#include "FeApi.h"
#include "MFenster.h"

namespace feapiwindow_test {

CMFenster& Model(CFeApi& api) { return *static_cast<CMFenster*>(api.GetMFensterPtr()); }

// Two sashes 50 x 120 side by side; the first turns and tilts, the second opens as asked.
void TwoSashes(CFeApi& api, long secondKind) {
    CMFenster& f = Model(api);
    f.AddAchseVerti(50);
    f.AddAchseVerti(50);
    f.AddAchseHori(120);
    CMKnoten a(0, 0), b(1, 1), c(1, 0), d(2, 1);
    f.AddFluegel(1, 0, a, b)->m_lGangArt = 4;
    f.AddFluegel(1, 0, c, d)->m_lGangArt = secondKind;
}

TEST(FeApiWindow, MissingPartsAnswerTheirFailureValues) {
    CFeApi api;
    TwoSashes(api, 0);
    ASSERT_EQ(api.Berechne(), 1);
    EXPECT_EQ(api.GetAnzahlFluegel(), 2);
    EXPECT_EQ(api.GetFluegelFuellungArt(2), CFeApi::FUELL_GLAS);
    EXPECT_EQ(api.GetFluegelOeffnungFuellungArt(0, 0), CFeApi::FUELL_NICHTS);
    EXPECT_EQ(api.GetAnzahlFluegelOeffnugen(2), -1);
    EXPECT_EQ(api.GetBeschlagObjektAusrichtung(0, 0), 8u);
    EXPECT_EQ(api.GetFluegelRahmenBreite(-1), 0.0);
    long count = 9;
    double x[4], y[4], ax = 1, ay = 1, angle = 1;
    EXPECT_EQ(api.GetRahmenBauteilUmriss(1, 0, 5, count, x, y, ax, ay, angle), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ax, 0.0);
    CFeApi empty;
    EXPECT_EQ(empty.GetAnzahlBeschlaege(), 0);
    EXPECT_EQ(empty.GetAnzahlFluegel(), 0);
}

TEST(FeApiWindow, WindowAndSashValues) {
    CFeApi api;
    TwoSashes(api, 0);
    CMFensterSatz* s = Model(api).GetFluegelPtr(1);
    s->m_lOeffSeite = 1;
    s->m_dZVersatz = 2;
    ASSERT_EQ(api.Berechne(), 1);
    EXPECT_DOUBLE_EQ(api.GetFensterBreite(), 100);
    EXPECT_DOUBLE_EQ(api.GetFensterHoehe(), 120);
    EXPECT_EQ(api.GetFluegelZVersatz(1, 0), -2.0);
    EXPECT_EQ(api.GetFluegelZVersatz(1, 1), 2.0);
    double w, h;
    ASSERT_EQ(api.GetFluegelAussenAbmess(0, w, h), 1);
    EXPECT_NEAR(h, 112, 1e-9);  // in by 6 frame less 2 overlap at top and bottom
    EXPECT_EQ(api.GetFluegelAnzahlBauteile(1, 0), 4);
    CFeApiPolygon inner;
    ASSERT_EQ(api.GetFluegelInnenPolygon(0, 1.0, inner), 1);
    EXPECT_EQ(inner.GetAnzahl(), 4);
}

TEST(FeApiWindow, MemberOutlinesComeInAxisCoordinates) {
    CFeApi api;
    TwoSashes(api, 0);
    CMBauteil mullion;
    mullion.m_dBreite = 8;
    Model(api).AddRahmenEinzelBauteil(CMKnoten(1, 0), CMKnoten(1, 1), mullion);
    ASSERT_EQ(api.Berechne(), 1);
    ASSERT_EQ(api.GetAnzahlRahmenBauteile(2, 0), 1);
    long count = 0;
    double x[4], y[4], ax, ay, angle;
    ASSERT_EQ(api.GetRahmenBauteilUmriss(2, 0, 0, count, x, y, ax, ay, angle), 1);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(ax, 50, 1e-9);
    EXPECT_NEAR(ay, 6, 1e-9);
    EXPECT_NEAR(angle, 90, 1e-9);
    EXPECT_NEAR(x[0], 0, 1e-9);
    EXPECT_NEAR(y[0], -4, 1e-9);
    EXPECT_NEAR(x[2], 108, 1e-9);
    EXPECT_NEAR(y[2], 4, 1e-9);
    EXPECT_EQ(api.GetAnzahlRahmenBauteile(3, 0), 0);
}

TEST(FeApiWindow, WidthAndHeightDimensions) {
    CFeApi api;
    TwoSashes(api, 0);
    CMZusatzMasz width;
    width.m_Name = "Breite";
    width.SetHorizontal(CMKnoten(2, 0), CMKnoten(0, 0));
    width.m_dLaenge = -100;
    width.m_bFixed = true;
    Model(api).AddZusatzMasz(width);
    long wi = 5, hi = 5;
    EXPECT_EQ(api.IsZMaszBreiteHoehe(wi, hi), 0);
    EXPECT_EQ(wi, 0);
    EXPECT_EQ(hi, -1);
    EXPECT_EQ(api.IsZMaszBreiteFixed(), 1);
    EXPECT_EQ(api.IsZMaszHoeheFixed(), 0);
    EXPECT_EQ(api.SetZMaszLaenge(0, 120), 1);
    EXPECT_EQ(Model(api).GetZusatzMaszPtr(0)->m_dLaenge, -120.0);
    EXPECT_EQ(api.GetZMaszLaenge(0), 120.0);
    EXPECT_EQ(api.SetZMaszLaenge(0, 0), 0);
}

TEST(FeApiWindow, SettersKeepTheirLimits) {
    CFeApi api;
    TwoSashes(api, 0);
    ASSERT_EQ(api.Berechne(), 1);
    EXPECT_EQ(api.SetRahmenBreite(1e-7), 0);
    EXPECT_EQ(api.GetRahmenBreite(), 6.0);
    EXPECT_EQ(api.SetRahmenBreite(8), 1);
    EXPECT_EQ(api.GetAnzahlRahmenBauteile(1, 0), 0);  // rebuilt by the next computation
    EXPECT_EQ(api.SetFluegelUeberschlag(0, 0), 1);
    EXPECT_EQ(api.SetFluegelZVersatz(0, -1), 0);
    ASSERT_EQ(api.Berechne(), 1);
    EXPECT_EQ(api.GetAnzahlRahmenBauteile(1, 1), 4);
    EXPECT_NEAR(api.GetFensterBreite(), 100, 1e-9);
}

TEST(FeApiWindow, HingeSides) {
    struct Case {
        long secondKind;
        int check;
    } cases[] = {{1, 1}, {0, 3}};
    for (const Case& c : cases) {
        CFeApi api;
        TwoSashes(api, c.secondKind);
        EXPECT_EQ(api.CheckAnschlag(), c.check) << c.secondKind;
    }
    CFeApi api;
    TwoSashes(api, 0);
    Model(api).GetFluegelPtr(0)->ErzeugeBeschlag(CMBeschlag::FENSTERGRIFF, CMFensterSatz::BP_RM, 0, 0, 0);
    const CFeApi::eFeApiOeffSeiten in = CFeApi::OEFF_SEITE_0;
    const CFeApi::eFeApiAnschlagSeiten left = CFeApi::ANSCHLAG_LINKS, right = CFeApi::ANSCHLAG_RECHTS;
    EXPECT_EQ(api.SetAnschlag(in, left), 0);
    EXPECT_EQ(api.SetAnschlag(in, right), 2);
    EXPECT_EQ(Model(api).GetFluegelPtr(0)->GetBeschlagPtr(0)->m_lBezugsPunkt, CMFensterSatz::BP_LM);
    EXPECT_EQ(api.SetAnschlag(CFeApi::OEFF_SEITE_1, right), 1);

    Model(api).GetFluegelPtr(0)->m_lGangArt = 8;  // sliding: the opposite side is stored
    EXPECT_EQ(api.SetAnschlag(CFeApi::OEFF_SEITE_1, right), 2);
    EXPECT_EQ(Model(api).GetFluegelPtr(0)->m_lAnschlag, 0);

    Model(api).GetFluegelPtr(1)->m_lGangArt = 2;
    EXPECT_EQ(api.SetFluegelAnschlag(1, in, right), 0);
    EXPECT_EQ(Model(api).GetFluegelPtr(1)->m_lAnschlag, 0);
    EXPECT_EQ(Model(api).GetFluegelPtr(1)->m_lOeffSeite, 0);
}

TEST(FeApiWindow, LouvresFitTheFilling) {
    auto box = [](double h) {
        CPolygon p;
        for (XY q : {XY{0, 0}, XY{40, 0}, XY{40, h}, XY{0, h}}) p.AddPunkt(q.x, q.y);
        return p;
    };
    CMFuellung f;
    f.Set(CMFuellung::LAMELLEN, 1, 10, 0, 0);
    EXPECT_EQ(CMFensterSatz::_ErmittleAnzahlLamellen(f, box(100)), 10);
    EXPECT_EQ(CMFensterSatz::_ErmittleAnzahlLamellen(f, box(100.05)), 10);
    EXPECT_EQ(CMFensterSatz::_ErmittleAnzahlLamellen(f, box(100.2)), 11);
    f.m_dLamellenAbstand = 2;
    std::vector<CMBauteil> list;
    ASSERT_TRUE(CMFensterSatz::_GeneriereLamellenBauteile(0, f, box(50), list));
    // Five places; the last, partial one (centred at 51) lies above the field and is dropped.
    ASSERT_EQ(list.size(), 4u);
    const double centres[4] = {7, 19, 31, 43};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(list[i].Achse(0).dY, centres[i], 1e-9);
    EXPECT_TRUE(list[0].IsLamelle());
    f.m_lLamellenAnzahl = 4;
    list.clear();
    CMFensterSatz::_GeneriereLamellenBauteile(0, f, box(80), list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NEAR(list[3].Achse(0).dY, 70, 1e-9);
    EXPECT_NEAR(list[3].m_dBreite, 20, 1e-9);
    EXPECT_FALSE(CMFensterSatz::_GeneriereLamellenBauteile(0, f, box(0), list));
    f.Set(CMFuellung::GLAS, 1, 0, 0, 0);
    EXPECT_EQ(CMFensterSatz::_ErmittleAnzahlLamellen(f, box(80)), 0);
}

TEST(FeApiWindow, PlanSectionsFollowTheSashesOnTheReferenceAxis) {
    CFeApi api;
    TwoSashes(api, 0);
    Model(api).GetFluegelPtr(1)->m_bTuerElement = true;
    ASSERT_EQ(api.Get2DAbschnittInfos(nullptr), 2);
    CFeApi2DAbschnittInfo s[2];
    ASSERT_EQ(api.Get2DAbschnittInfos(s), 2);
    EXPECT_EQ(s[0].axisIndex, 1);
    EXPECT_EQ(s[0].sashIndex, 0);
    EXPECT_EQ(s[0].width, 50.0);
    EXPECT_EQ(s[1].axisIndex, 2);
    EXPECT_EQ(s[1].position, 100.0);
    EXPECT_EQ(s[1].width, 50.0);
    EXPECT_EQ(s[0].doorChange, 0);
    EXPECT_EQ(s[1].doorChange, 1);
}

TEST(FeApiWindow, WallOpeningInsetsAndSplays) {
    CFeApi api;
    TwoSashes(api, 0);
    ASSERT_EQ(api.Berechne(), 1);
    CFeApiWandOeffnungsParameter p;
    CFeApiPolygon poly;
    double first = -1, x0, y0, x1, y1;
    ASSERT_EQ(api.GetWandOeffnung(p, poly, &first), 1);
    poly.GetMinMax(x0, y0, x1, y1);
    EXPECT_NEAR(x1 - x0, 100, 1e-9);
    EXPECT_EQ(first, 0.0);
    p.dAbstandXPlus = 2;
    api.GetWandOeffnung(p, poly, nullptr);
    poly.GetMinMax(x0, y0, x1, y1);
    EXPECT_NEAR(y0, 2, 1e-9);
    p.dAbstandXPlus = 0;
    p.iSchraeg1 = 1, p.dWinkel1 = 0.5, p.dTiefe = 30;
    api.GetWandOeffnung(p, poly, nullptr);
    poly.GetMinMax(x0, y0, x1, y1);
    EXPECT_NEAR(x1, 100 + 30 * std::tan(0.5), 1e-9);
    double ow, oh, ww, wh;
    EXPECT_EQ(api.GetOeffMasze(p, ow, oh, ww, wh), 1);
    EXPECT_NEAR(ow, 100 + 30 * std::tan(0.5), 1e-9);
    EXPECT_NEAR(wh, 120, 1e-9);

    CFeApi bare;
    ASSERT_EQ(bare.Berechne(), 1);
    EXPECT_EQ(bare.GetOeffMasze(CFeApiWandOeffnungsParameter(), ow, oh, ww, wh), 0);
    EXPECT_DOUBLE_EQ(ww, 0.1);
}

TEST(FeApiWindow, OpeningSizeDrivesTheWidthAndHeightDimensions) {
    CFeApi api;
    TwoSashes(api, 0);
    CMFenster& f = Model(api);
    CMZusatzMasz w, h;
    w.m_Name = "Breite", h.m_Name = "Hoehe";
    w.SetHorizontal(CMKnoten(0, 0), CMKnoten(2, 0));
    h.SetVertikal(CMKnoten(0, 0), CMKnoten(0, 1));
    w.m_dLaenge = 100, h.m_dLaenge = 120;
    f.AddZusatzMasz(w);
    f.AddZusatzMasz(h);
    ASSERT_EQ(api.Berechne(), 1);
    CFeApiWandOeffnungsParameter p;
    double ww, wh;
    ASSERT_EQ(api.SetOeffMasze(p, 100, 120, ww, wh), 1);
    EXPECT_NEAR(ww, 100, 1e-9);
    EXPECT_EQ(f.GetZusatzMaszPtr(0)->m_dLaenge, 100.0);
    ASSERT_EQ(api.SetOeffMasze(p, 110, 130, ww, wh), 1);
    EXPECT_NEAR(ww, 110, 1e-9);
    EXPECT_NEAR(wh, 130, 1e-9);
    EXPECT_NEAR(api.GetFensterBreite(), 110, 1e-9);
    p.dAbstandXMinus = p.dAbstandXPlus = 1;  // the opening is 2 lower than the window
    ASSERT_EQ(api.SetBreiteHoehe(p, 100, 120, ww, wh), 1);
    EXPECT_NEAR(wh, 122, 1e-9);
}

TEST(FeApiWindow, OpeningSymbolsAsLines) {
    CFeApi api;
    TwoSashes(api, 0);
    CMFensterSatz* s = Model(api).GetFluegelPtr(0);
    s->m_lGangArt = 8;
    s->m_lAnschlag = 2;
    ASSERT_EQ(api.Berechne(), 1);
    double thickness = -1, *x = nullptr, *y = nullptr, *len = nullptr, *angle = nullptr;
    long count = 0;
    EXPECT_EQ(api.GetFluegelOeffSymbol(0, thickness, count, &x, &y, &len, nullptr), 0);
    EXPECT_EQ(thickness, -1.0);
    ASSERT_EQ(api.GetFluegelOeffSymbol(0, thickness, count, &x, &y, &len, &angle), 1);
    ASSERT_EQ(count, 4);
    XY lo, hi;
    s->m_Grundform.GetBox(lo, hi);
    const double cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
    EXPECT_NEAR(x[0], cx, 1e-9);
    EXPECT_NEAR(y[0], cy + 15, 1e-6);  // a downward arrow from 15 above the centre
    EXPECT_NEAR(len[0], 30, 1e-9);
    EXPECT_NEAR(std::fmod(angle[0] + 360, 360), 270, 1e-9);
    CFeApi::FreeOeffSymbol(&x, &y, &len, &angle);
    EXPECT_EQ(x, nullptr);

    std::vector<CMStrecke> lines{CMStrecke()};
    s->m_Fuellung.m_lArt = CMFuellung::KONSTANT;
    EXPECT_FALSE(s->GetOeffSymbol(lines));
    EXPECT_EQ(lines.size(), 1u);
    s->m_Fuellung.m_lArt = CMFuellung::GLAS;
    s->m_lGangArt = 1;
    EXPECT_FALSE(s->GetOeffSymbol(lines));  // a turn sash hinged at the top has no figure
    EXPECT_TRUE(lines.empty());
    s->m_lAnschlag = 0;
    EXPECT_TRUE(s->GetOeffSymbol(lines));
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FALSE(Model(api).GetFluegelOeffnungsSymbol(2, lines));
}

TEST(FeApiWindow, AnimationPivotByOpeningKind) {
    CFeApi api;
    TwoSashes(api, 0);
    CMFensterSatz* s = Model(api).GetFluegelPtr(0);
    ASSERT_EQ(api.Berechne(), 1);
    XY lo, hi;
    s->m_Grundform.GetBox(lo, hi);
    double x, y, z;
    s->m_lGangArt = 2;
    ASSERT_EQ(api.GetFluegelAnimPos(0, x, y, z), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, lo.y);
    EXPECT_EQ(z, 4.0);
    s->m_lGangArt = 1, s->m_lAnschlag = 1;
    api.GetFluegelAnimPos(0, x, y, z);
    EXPECT_EQ(x, hi.x);
    EXPECT_EQ(api.GetFluegelAnimPos(1, x, y, z), 1);  // a fixed sash
    EXPECT_EQ(x + y + z, 0.0);
    EXPECT_EQ(api.GetFluegelAnimPos(2, x, y, z), 0);
}

TEST(Fenster, GlazingBarEdgesAreInterruptedWhereBarsCross) {
    CPolygon field;
    for (XY q : {XY{0, 0}, XY{100, 0}, XY{100, 100}, XY{0, 100}}) field.AddPunkt(q.x, q.y);
    std::vector<CMBauteil> bars(2);
    AchsSegmentSetzen(XY{0, 50}, XY{100, 50}, bars[0].Achse(0));
    AchsSegmentSetzen(XY{50, 0}, XY{50, 100}, bars[1].Achse(0));
    for (CMBauteil& b : bars) b.m_dBreite = 4;
    std::vector<CMStrecke> out;
    ASSERT_TRUE(CMFensterSatz::_ErmittleSprossenKanten(field, bars, out, true));
    // Each bar has two long edges, each cut in two by the other bar.
    EXPECT_EQ(out.size(), 8u);
    for (const CMStrecke& l : out) EXPECT_NEAR(l.GetLaenge(), 48, 1e-6);
}

}  // namespace feapiwindow_test
