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

}  // namespace feapiwindow_test
