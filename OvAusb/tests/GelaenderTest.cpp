// Railings along a stair path: the factory, the standard styles' division, posts and uprights,
// run pieces, the work curve and the member builders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "Gelaender.h"
#include "TreppenTestSupport.h"

namespace gelaendertest {

Gelaenderdaten Datensatz(int typ) {
    Gelaenderdaten d;
    std::memset(&d, 0, sizeof d);
    d.gelaenderArt = 2;
    d.gelaenderTyp = typ;
    d.hoehe = 90;
    d.handlaufDicke = 4;
    d.handlaufBreite = 6;
    d.stabForm = 1;
    d.stabDicke = d.stabBreite = 4;
    d.stabAbstand = 100;
    d.pfostenForm = 1;
    d.pfostenDicke = d.pfostenBreite = 8;
    d.pfostenLaenge = 90;
    return d;
}

// A path of straight legs through the given points, with steps of going 25 and rise 17.5.
void Pfad(CTreppenKurve& k, const std::vector<std::pair<double, double>>& p) {
    ASSERT_TRUE(k.SetzeAnzahlElemente(int(p.size()) - 1));
    for (size_t i = 0; i + 1 < p.size(); ++i)
        ASSERT_TRUE(k.SetzeGerade(int(i), CTrStrecke(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second)));
    ASSERT_TRUE(k.SetzeAnzahlStufen(int(k.Laenge / 25)));
    ASSERT_TRUE(k.VerteileStufen(25, 17.5));
}

struct Listen {
    int anz = 0, anzKoor = 0;
    PolyEle* e = nullptr;
    PolyKoor* k = nullptr;
    ~Listen() { TreppenEnde(&anz, &e, &anzKoor, &k); }
    std::vector<const PolyEle*> Art(int art) const {
        std::vector<const PolyEle*> r;
        for (int i = 0; i < anz; ++i)
            if (e[i].type == art) r.push_back(e + i);
        return r;
    }
};

TEST(Gelaender, FactoryByStyle) {
    EXPECT_NE(dynamic_cast<CGelStandardBarock*>(ErzeugeGelaenderObjekt(Datensatz(12)).get()), nullptr);
    auto standard = ErzeugeGelaenderObjekt(Datensatz(8));
    EXPECT_NE(dynamic_cast<CGelStandard*>(standard.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CGelStandardBarock*>(standard.get()), nullptr);
    auto ohne = ErzeugeGelaenderObjekt(Datensatz(3));
    Listen l;
    EXPECT_TRUE(ohne->ErzeugeGelaender(1, 14, 17.5, 25, &l.anz, &l.e, &l.anzKoor, &l.k));
    EXPECT_EQ(l.anz, 0);
}

TEST(Gelaender, StandardDivisionOfOneStraightElement) {
    auto g = ErzeugeGelaenderObjekt(Datensatz(0));
    Pfad(g->pfad, {{0, 0}, {300, 0}});
    g->SetzeWangenAufschlag(6);
    {
        // The element lists are library-wide: one set at a time.
        Listen l;
        ASSERT_TRUE(g->ErzeugeGelaender(1, 14, 17.5, 25, &l.anz, &l.e, &l.anzKoor, &l.k));
        // 290 of handrail in three segments: 106.67, 96.67, 96.67; uprights at their joints.
        const auto staebe = l.Art(6);
        ASSERT_EQ(staebe.size(), 2u);
        EXPECT_NEAR(staebe[0]->matrix.m[9], 300 - 2 * 96.66666666, 1e-6);
        EXPECT_NEAR(staebe[1]->matrix.m[9], 300 - 96.66666666, 1e-6);
        EXPECT_EQ(l.Art(5).size(), 3u);
        EXPECT_EQ(l.Art(4).size(), 2u);  // start and end post
        for (const PolyEle* e : l.Art(5)) EXPECT_EQ(e->subKind, 1);
    }

    // The solid construction: handrail and lower rail per segment, the last marked.
    auto m = ErzeugeGelaenderObjekt(Datensatz(0));
    m->mitWange = 0;
    m->fusslaufDicke = 2;
    Pfad(m->pfad, {{0, 0}, {300, 0}});
    Listen s;
    ASSERT_TRUE(m->ErzeugeGelaender(2, 14, 17.5, 25, &s.anz, &s.e, &s.anzKoor, &s.k));
    const auto oben = s.Art(160), unten = s.Art(161);
    ASSERT_EQ(oben.size(), 3u);
    ASSERT_EQ(unten.size(), 3u);
    EXPECT_EQ(oben.back()->objectKind, 1);
    EXPECT_EQ(oben.front()->objectKind, 0);
}

TEST(Gelaender, StandardOnAnLPathWithStringer) {
    auto g = ErzeugeGelaenderObjekt(Datensatz(0));
    Pfad(g->pfad, {{0, 0}, {200, 0}, {200, 150}});
    g->SetzeWangenAufschlag(6);
    Listen l;
    ASSERT_TRUE(g->ErzeugeWange(1, 20, 5, 17.5, 25, 0, true, &l.anz, &l.e, &l.anzKoor, &l.k));
    const size_t wangen = l.Art(18).size();
    EXPECT_GE(wangen, 4u);
    ASSERT_TRUE(g->ErzeugeGelaender(1, 20, 17.5, 25, &l.anz, &l.e, &l.anzKoor, &l.k));
    EXPECT_EQ(l.Art(4).size(), 2u);
    EXPECT_GE(l.Art(5).size(), 4u);

    // Too short a going gives no stringer.
    const size_t vorher = l.Art(18).size();
    ausbtest::MessageLog log;
    EXPECT_TRUE(g->ErzeugeWange(1, 20, 5, 17.5, 0.001, 0, true, &l.anz, &l.e, &l.anzKoor, &l.k));
    EXPECT_EQ(l.Art(18).size(), vorher);
    EXPECT_NE(log.Text().find("line 70"), std::string::npos);
}

TEST(Gelaender, RunPiecesJoinAndProfile) {
    CGelaenderBase b(Datensatz(0));
    CTreppenKurve k;
    Pfad(k, {{0, 0}, {100, 0}, {200, 0}, {200, 100}});
    ASSERT_TRUE(k.ErzeugeUnterkante(25, 0, 20));
    int n = 0;
    Laufstueck* s = nullptr;
    ASSERT_TRUE(b.ErmittleLaufstuecke(false, k, 4, n, s));
    ASSERT_EQ(n, 3);
    EXPECT_EQ(s[0].verbundenNachher, 1);  // same plan line
    EXPECT_EQ(s[1].verbundenNachher, 0);  // a turn in plan
    EXPECT_NEAR(s[0].richtung, 0, 1e-9);
    EXPECT_NEAR(s[2].richtung, 90, 1e-9);
    EXPECT_LT(s[0].neigung, 0);  // rising

    CTreppenKurve kopie;
    kopie.KopiereVon(k);
    ASSERT_TRUE(b.ProfilAusLaufstuecken(1, s, 10, kopie));
    EXPECT_EQ(kopie.HoleAnzahlUnterkante(), 3);
    std::free(s);

    CTreppenKurve arbeit;
    ASSERT_TRUE(b.ErzeugeArbeitskurve(10000, k, arbeit));
    EXPECT_EQ(arbeit.HoleAnzahlElemente(), 3);
    EXPECT_NEAR(arbeit.Laenge, k.Laenge, 1e-9);
}

TEST(Gelaender, ArcRailChordsAndPosts) {
    CGelaenderBase b(Datensatz(0));
    CTreppenKurve k;
    ASSERT_TRUE(k.SetzeAnzahlElemente(1));
    // An arc of length 10: 1 + trunc(10 / 3) = 4 chords, the outer two marked as ends.
    const double radius = 10 / (3.14159265358979323846 / 2);
    ASSERT_TRUE(k.SetzeBogen(0, CTrStrecke(-1, 0, 0, 0), radius, 3.14159265358979323846 / 2));
    Listen l;
    const treppe::Listen tl{&l.anz, &l.e, &l.anzKoor, &l.k};
    EXPECT_EQ(b.ErzeugeBogenHolm(1, 16, 4, 6, 0, k, 90, 10, tl), 0);
    const auto sehnen = l.Art(16);
    ASSERT_EQ(sehnen.size(), 4u);
    EXPECT_EQ(sehnen[0]->value1, 1);
    EXPECT_EQ(sehnen[1]->value1, 0);
    EXPECT_EQ(sehnen[3]->value1, 1);

    CTreppenKurve gerade;
    Pfad(gerade, {{0, 0}, {100, 0}});
    EXPECT_EQ(b.ErzeugeBogenHolm(1, 16, 4, 6, 0, gerade, 90, 10, tl), 2);
    b.pfostenForm = 6;
    EXPECT_TRUE(b.ErzeugePfosten(gerade, 4, 0, tl));
    EXPECT_EQ(l.Art(4).size(), 0u);
    b.pfostenForm = 1;
    EXPECT_TRUE(b.ErzeugePfosten(gerade, 4, 0, tl));
    EXPECT_EQ(l.Art(4).size(), 2u);
    b.pfostenForm = 5;  // an object post without an object file
    EXPECT_FALSE(b.ErzeugePfosten(gerade, 4, 0, tl));
}

}  // namespace gelaendertest
