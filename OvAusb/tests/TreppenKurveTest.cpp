// Curve elements and stair curves: stations, arcs, corners, step points, walks, underside.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TreppenKurve.h"

namespace treppenkurvetest {

constexpr double kPi = 3.14159265358979323846;

TEST(KurvenElemente, Straight) {
    CKurvenEleGerade g;
    const double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    ASSERT_TRUE(g.SetzeAusStrecke(&x1, &y1, &x2, &y2));
    g.SetzeXAnfang(5);
    double x, y, s;
    g.PunktBeiX(8, &x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_FALSE(g.EnthaeltX(15));
    EXPECT_TRUE(g.EnthaeltX(14.9));
    ASSERT_TRUE(g.XVonPunkt(4, 0, 0, &s));
    EXPECT_NEAR(s, 9, 1e-12);

    CKurvenEleGerade leer;
    leer.Typ = 7;
    EXPECT_FALSE(leer.SetzeAusStrecke(&x1, &y1, &x1, &y1));
    EXPECT_EQ(leer.Typ, 7);
}

TEST(KurvenElemente, ArcsBothWays) {
    const double x1 = -1, y1 = 0, x2 = 0, y2 = 0, r = 1;
    struct Fall {
        double eck, radius, mx, my;
    } faelle[] = {{kPi / 2, 1, 0, -1}, {3 * kPi / 2, -1, 0, 1}};
    for (const Fall& f : faelle) {
        CKurvenEleBogen b;
        ASSERT_TRUE(b.SetzeAusStrecke(&x1, &y1, &x2, &y2));
        b.SetzeBogen(&r, &f.eck);
        EXPECT_EQ(b.Typ, 1);
        EXPECT_NEAR(b.RiWinkel, 0, 1e-12);
        EXPECT_NEAR(b.Radius, f.radius, 1e-12);
        EXPECT_NEAR(b.Winkel, kPi / 2, 1e-12);
        EXPECT_NEAR(b.Laenge, kPi / 2, 1e-12);
        EXPECT_NEAR(b.Mittelpunkt[0], f.mx, 1e-12);
        EXPECT_NEAR(b.Mittelpunkt[1], f.my, 1e-12);
        double x, y, s;
        b.PunktBeiX(b.Laenge, &x, &y);
        EXPECT_NEAR(x, 1, 1e-12);
        EXPECT_NEAR(y, f.my, 1e-12);
        ASSERT_TRUE(b.XVonPunkt(0, 0, 0, &s));
        EXPECT_EQ(s, 0);
        ASSERT_TRUE(b.XVonPunkt(x, y, 0, &s));
        EXPECT_NEAR(s, b.Laenge, 1e-12);
        EXPECT_NEAR(b.Schrittweite(30), b.Laenge / 4, 1e-12);
    }
    CKurvenEleBogen b;
    b.SetzeAusStrecke(&x1, &y1, &x2, &y2);
    b.SetzeBogen(&r, &faelle[0].eck);
    double w;
    ASSERT_TRUE(b.RichtungBeiX(b.Laenge, &w));
    EXPECT_NEAR(w, 3 * kPi / 2, 1e-12);
    const double gerade = kPi;
    b.SetzeBogen(&r, &gerade);
    EXPECT_EQ(b.Laenge, 0);
}

TEST(KurvenElemente, ArcCrossedByLine) {
    const double x1 = -1, y1 = 0, x2 = 0, y2 = 0, r = 1, eck = kPi / 2;
    CKurvenEleBogen b;
    b.SetzeAusStrecke(&x1, &y1, &x2, &y2);
    b.SetzeBogen(&r, &eck);
    b.SetzeXAnfang(10);
    // The vertical x = sin(30 deg) meets the quarter circle once, 30 degrees along.
    const double p[2] = {0.5, 5}, q[2] = {0.5, -5};
    double s, punkt[2];
    ASSERT_TRUE(b.SchnittMitGerade(p, q, &s, punkt, 1e-6));
    EXPECT_NEAR(punkt[0], 0.5, 1e-9);
    EXPECT_NEAR(punkt[1], -1 + std::sqrt(0.75), 1e-9);
    EXPECT_NEAR(s, 10 + kPi / 6, 1e-9);
    const double p2[2] = {5, 5}, q2[2] = {5, -5};
    EXPECT_FALSE(b.SchnittMitGerade(p2, q2, &s, punkt, 1e-6));
}

// An L-shaped line: 100 along +x, a left turn of radius 10, 50 along +y.
void LKurve(CTreppenKurve& k) {
    CTrStrecke a(0, 0, 100, 0), b(100, 0, 100, 60);
    ASSERT_TRUE(k.SetzeAnzahlElemente(3));
    ASSERT_TRUE(k.RundeEckeMitRadius(10, a, b));
    ASSERT_TRUE(k.SetzeGerade(0, a));
    ASSERT_TRUE(k.SetzeBogen(1, a, 10, Eckwinkel(CTrStrecke(0, 0, 100, 0), CTrStrecke(100, 0, 100, 60))));
    ASSERT_TRUE(k.SetzeGerade(2, b));
}

TEST(TreppenKurve, ChainStationsAndCorners) {
    CTreppenKurve k;
    LKurve(k);
    EXPECT_NEAR(k.Laenge, 90 + 5 * kPi + 50, 1e-9);
    EXPECT_EQ(k.HoleElementIndex(k.Laenge), 2);
    EXPECT_EQ(k.HoleElementIndex(k.Laenge + 2e-6), -1);
    double x, y;
    ASSERT_EQ(k.HolePunkt(90 + 5 * kPi, &x, &y), 2);
    EXPECT_NEAR(x, 100, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
    double s;
    ASSERT_EQ(k.HoleStation(100, 30, &s), 2);
    EXPECT_NEAR(s, 90 + 5 * kPi + 20, 1e-9);

    k.Versatz = 10;
    k.Breite = 100;
    EXPECT_NEAR(k.HoleEckradius(3 * kPi / 2), 90, 1e-12);
    EXPECT_NEAR(k.HoleEckradius(kPi / 2), 10, 1e-12);
    EXPECT_EQ(k.HoleEckradius(kPi), 0);
    k.Versatz = -10;
    k.Breite = -100;
    EXPECT_NEAR(k.HoleEckradius(3 * kPi / 2), 10, 1e-12);
    EXPECT_NEAR(k.HoleEckradius(kPi / 2), 90, 1e-12);
    EXPECT_EQ(Eckwinkel(CTrStrecke(0, 0, 0, 0), CTrStrecke(0, 0, 1, 0)), 500);

    CTrStrecke gelb(0, 0, 10, 0);
    gelb.Gueltig = 0;
    EXPECT_FALSE(k.SetzeGerade(0, gelb));
    const CTrStrecke kreuz[3] = {{0, 0, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 10}};
    EXPECT_TRUE(PruefeStrecken(3, kreuz));
    const CTrStrecke gut[3] = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}};
    EXPECT_FALSE(PruefeStrecken(3, gut));
}

TEST(TreppenKurve, WalkingPieces) {
    struct Fall {
        double grad;
        int stuecke;
    } faelle[] = {{20, 2}, {14, 1}, {50, 4}};
    for (const Fall& f : faelle) {
        CTreppenKurve k;
        ASSERT_TRUE(k.SetzeAnzahlElemente(1));
        const double eck = kPi - f.grad * kPi / 180;
        ASSERT_TRUE(k.SetzeBogen(0, CTrStrecke(-1, 0, 0, 0), 100, eck));
        int punkte = 0;
        double x, y;
        while (k.NaechsterPunkt(&x, &y) && punkte < 100) ++punkte;
        EXPECT_EQ(punkte, f.stuecke + 1) << f.grad;
        EXPECT_EQ(k.Cursor, 0);
    }
    CTreppenKurve k;
    LKurve(k);
    int erster = 0, punkte = 0;
    double p[2];
    while (k.NaechsterStufenPunkt(&erster, 80, 100, p) && punkte < 100) {
        erster = 1;
        ++punkte;
    }
    // 80, the arc's start at 90, its piece boundaries below 100 (seven pieces of 5 pi / 7),
    // then 100 itself.
    EXPECT_EQ(punkte, 2 + 5);
    double x, y;
    k.HolePunkt(100, &x, &y);
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
}

TEST(TreppenKurve, StepsAndUnderside) {
    CTreppenKurve k;
    ASSERT_TRUE(k.SetzeAnzahlElemente(1));
    ASSERT_TRUE(k.SetzeGerade(0, CTrStrecke(0, 0, 100, 0)));
    EXPECT_FALSE(k.SetzeAnzahlStufen(0));
    ASSERT_TRUE(k.SetzeAnzahlStufen(4));
    ASSERT_TRUE(k.VerteileStufen(25, 17.5));
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(k.HoleStufe(i)->Pos, 25 * i);
        EXPECT_EQ(k.HoleStufenHoehe(i), 17.5 * (i + 1));
    }
    EXPECT_EQ(k.HoleAuftritt(4), 0);
    EXPECT_EQ(k.HoleStufe(4)->Ende, 1);
    EXPECT_EQ(k.HoleStufeAnStation(30), 1);
    EXPECT_EQ(k.HoleStufe(5), nullptr);

    // The pitch line itself (no thickness) rises 17.5 per 25; 20 beyond the last point.
    ASSERT_TRUE(k.ErzeugeUnterkante(25, 0, 20));
    EXPECT_NEAR(k.HoleUnterkantenHoehe(50), 35, 1e-9);
    EXPECT_NEAR(k.HoleUnterkantenHoehe(110), 70 + 10 * 17.5 / 25, 1e-6);
    // A slab of 10 across the pitch lowers it by 10 / cos.
    ASSERT_TRUE(k.ErzeugeUnterkante(25, 10, 0));
    const double c = 25 / std::hypot(25.0, 17.5);
    EXPECT_NEAR(k.HoleUnterkantenHoehe(50), 35 - 10 / c, 1e-9);

    CTreppenKurve kopie;
    kopie.KopiereVon(k);
    EXPECT_EQ(kopie.Laenge, 100);
    EXPECT_EQ(kopie.HoleAnzahlStufen(), 4);
    EXPECT_EQ(kopie.HoleStufe(2)->Pos, 50);
    EXPECT_EQ(kopie.HoleStufe(4)->Ende, 0);  // the closing point starts fresh
    EXPECT_NEAR(kopie.HoleUnterkantenHoehe(50), 35 - 10 / c, 1e-9);
}

}  // namespace treppenkurvetest
