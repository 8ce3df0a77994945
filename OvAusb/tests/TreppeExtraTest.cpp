// The stair run along a free outline: transition arcs and tangents of derived curves, step
// outlines and solids, winder zones, the run object's curves and rise, and the stair type built
// from a record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AusbTestSupport.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"
#include "TreppenTestSupport.h"

namespace treppeextratest {

constexpr double kPi = 3.14159265358979323846;

// A curve of straights through the points.
void Polylinie(CTreppenKurve& k, std::vector<std::array<double, 2>> p) {
    ASSERT_TRUE(k.SetzeAnzahlElemente(int(p.size()) - 1));
    for (size_t i = 0; i + 1 < p.size(); ++i)
        ASSERT_TRUE(k.SetzeGerade(int(i), CTrStrecke(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1])));
}

std::array<double, 2> Punkt(const CTreppenKurve& k, double station) {
    std::array<double, 2> p{};
    EXPECT_GE(k.HolePunkt(station, &p[0], &p[1]), 0) << station;
    return p;
}

// A slap point back in plan coordinates.
std::array<double, 3> Welt(const CTreppenSlap& s, const double* p) {
    double w[3];
    geo_transform_point(p, &s.HoleRahmen(), w);
    return {w[0], w[1], w[2]};
}

TEST(TreppenKurveBoegen, SquareTransitionsAreQuarterCirclesJoinedByTheirCommonTangent) {
    CTreppenKurve k;
    k.Versatz = 50;
    k.Breite = 100;
    const CTrStrecke s(0, 0, 300, 0);
    CKurvenEleBogen anfang, ende;
    ASSERT_TRUE(k.ErzeugeAnfangsbogen(0, s, anfang));
    ASSERT_TRUE(k.ErzeugeEndbogen(0, s, ende));
    double x, y;
    // The start arc ends at the first point, tangent to the run; the end arc starts at the last.
    EXPECT_NEAR(std::fabs(anfang.Radius), 100, 1e-9);
    EXPECT_NEAR(anfang.Winkel, kPi / 2, 1e-9);
    anfang.PunktBeiX(anfang.Laenge, &x, &y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(ende.Pos[0], 300, 1e-9);
    EXPECT_NEAR(ende.Pos[1], 0, 1e-9);
    EXPECT_NEAR(ende.Winkel, kPi / 2, 1e-9);
    CTrStrecke t;
    ASSERT_TRUE(ErzeugeTangente(anfang, ende, t));
    EXPECT_NEAR(t.X1, 0, 1e-6);
    EXPECT_NEAR(t.Y1, 0, 1e-6);
    EXPECT_NEAR(t.X2, 300, 1e-6);
    EXPECT_NEAR(t.Y2, 0, 1e-6);
    // Square edges add no element.
    ASSERT_TRUE(k.SetzeAnzahlElemente(2));
    EXPECT_FALSE(k.SetzeAnfangsHalbbogen(0, anfang));
    EXPECT_FALSE(k.SetzeEndHalbbogen(1, 0, ende));
    EXPECT_EQ(k.Laenge, 0);
}

TEST(TreppenKurveBoegen, AnInclinedStartEdgeMeetsTheHalfArcAtARightAngle) {
    CTreppenKurve k;
    k.Versatz = 50;
    k.Breite = 100;
    const CTrStrecke s(0, 0, 300, 0);
    CKurvenEleBogen anfang;
    ASSERT_TRUE(k.ErzeugeAnfangsbogen(30, s, anfang));
    // A right turn of 60 degrees filleted by the rule's radius (the offset, 50).
    EXPECT_NEAR(anfang.Radius, 50, 1e-9);
    EXPECT_NEAR(anfang.Winkel, kPi / 3, 1e-9);
    ASSERT_TRUE(k.SetzeAnzahlElemente(1));
    ASSERT_TRUE(k.SetzeAnfangsHalbbogen(30, anfang));
    const CKurvenEleBase* e = k.HoleElement(0);
    // The half arc starts on the edge through the first point, 30 degrees off square.
    EXPECT_NEAR(std::atan2(e->Pos[1], e->Pos[0]), -kPi / 3, 1e-9);
    EXPECT_NEAR(e->RiWinkel, kPi / 6, 1e-9);
    EXPECT_NEAR(k.Laenge, 50 * kPi / 6, 1e-9);
    double x, y;
    k.HolePunkt(k.Laenge, &x, &y);
    EXPECT_NEAR(y, 0, 1e-9);  // its end runs into the first segment
}

struct Stufenlinien {
    CTreppenKurve a, b;
    // Left side at y = 100, right side at y = 0, both with element ends at the stations given.
    explicit Stufenlinien(std::vector<double> xs) {
        std::vector<std::array<double, 2>> pa, pb;
        for (double x : xs) pa.push_back({x, 100}), pb.push_back({x, 0});
        Polylinie(a, pa);
        Polylinie(b, pb);
        for (CTreppenKurve* k : {&a, &b}) {
            k->SetzeAnzahlStufen(4);
            k->VerteileStufen(25, 17.5);
        }
    }
};

TEST(TreppenStufe, TheNosingMovesTheFirstFrontEdgeAndStartsLaterStepsEarlier) {
    Stufenlinien l({0, 400});
    struct Fall {
        int stufe;
        double xVon, xBis;
    } const faelle[] = {{0, -2, 25}, {1, 23, 50}};
    for (const Fall& f : faelle) {
        CTreppenStufeBelag s(2, 0, 0, 4);
        ASSERT_TRUE(s.Erzeuge(f.stufe, l.a, l.b));
        ASSERT_EQ(s.HoleAnzahlSlaps(), 1);
        const CTreppenSlap& slap = *s.HoleSlap(0);
        ASSERT_EQ(slap.HoleAnzahlPunkte(), 4);
        double lo = 1e9, hi = -1e9;
        for (int j = 0; j < 4; ++j) {
            const auto o = Welt(slap, slap.HoleObenPunkt(j));
            const auto u = Welt(slap, slap.HoleUntenPunkt(j));
            lo = std::min(lo, o[0]), hi = std::max(hi, o[0]);
            EXPECT_NEAR(o[2], 17.5 * (f.stufe + 1), 1e-9);
            EXPECT_NEAR(u[2], 17.5 * (f.stufe + 1) - 4, 1e-9);
            EXPECT_NEAR(u[0], o[0], 1e-9);
        }
        EXPECT_NEAR(lo, f.xVon, 1e-9) << f.stufe;
        EXPECT_NEAR(hi, f.xBis, 1e-9) << f.stufe;
        // The outline ran clockwise and was turned; the frame still runs from A's front
        // point to B's: its origin on A, its x axis towards B (-y).
        const double* r = slap.HoleRahmen().m;
        EXPECT_NEAR(r[10], 100, 1e-9);
        EXPECT_NEAR(r[0], 0, 1e-9);
        EXPECT_NEAR(r[1], -1, 1e-9);
        EXPECT_EQ(s.HoleAnzahlKontur(), 0);  // the working outline is gone
    }
}

TEST(TreppenStufe, AMassiveBodyHasOneSlapPerTriangleDownToTheSoffit) {
    Stufenlinien l({0, 10, 400});
    for (CTreppenKurve* k : {&l.a, &l.b}) ASSERT_TRUE(k->ErzeugeUnterkante(25, 14, 0));
    CTreppenStufeMassiv s(0, 0, 0, 4);
    ASSERT_TRUE(s.Erzeuge(0, l.a, l.b));
    // Three points on each side (0, the element end at 10, 25): six points, four triangles.
    ASSERT_EQ(s.HoleAnzahlSlaps(), 4);
    const double soffit0 = -14 * std::sqrt(1 + 0.7 * 0.7);  // below the first pitch line
    int amAnfang = 0;
    for (int k = 0; k < 4; ++k) {
        const CTreppenSlap& slap = *s.HoleSlap(k);
        ASSERT_EQ(slap.HoleAnzahlPunkte(), 3);
        for (int j = 0; j < 3; ++j) {
            const auto o = Welt(slap, slap.HoleObenPunkt(j));
            const auto u = Welt(slap, slap.HoleUntenPunkt(j));
            EXPECT_NEAR(o[2], 17.5 - 4, 1e-9);
            if (std::fabs(o[0]) < 1e-9) {
                ++amAnfang;
                EXPECT_NEAR(u[2], soffit0 - 4, 1e-6);
            }
        }
    }
    EXPECT_GT(amAnfang, 0);
    // The base class builds nothing.
    CTreppenStufe leer;
    EXPECT_FALSE(leer.Erzeuge(0, l.a, l.b));
}

TEST(TreppenStufe, APointOnNeitherSideLineGetsTheBottomAtMinusTheThickness) {
    Stufenlinien l({0, 400});
    CTreppenKurve fern;
    Polylinie(fern, {{0, 500}, {400, 500}});
    EXPECT_EQ(HoleUnterkantenHoeheAmPunkt(0, 500, l.a, l.b), 0);
    for (CTreppenKurve* k : {&l.a, &l.b}) ASSERT_TRUE(k->ErzeugeUnterkante(25, 14, 0));
    EXPECT_LT(HoleUnterkantenHoeheAmPunkt(0, 100, l.a, l.b), -10);
    EXPECT_EQ(HoleUnterkantenHoeheAmPunkt(0, 500, l.a, l.b), 0);
}

// A straight walking line of 300 with 11 steps of 25 and two inner lines beside it.
struct Windungslinien {
    CTreppenKurve w, a, b;
    Windungslinien() {
        Polylinie(w, {{0, 0}, {300, 0}});
        Polylinie(a, {{0, 40}, {300, 40}});
        Polylinie(b, {{0, -40}, {300, -40}});
        for (CTreppenKurve* k : {&w, &a, &b}) {
            k->SetzeAnzahlStufen(11);
            k->VerteileStufen(25, 0);
        }
    }
};

TEST(TreppenVerziehung, ZonesTakeTheirCentreStepStepsPerSideAndRange) {
    Windungslinien l;
    CTrVerzieh v(&l.w, &l.a, &l.b);
    ASSERT_FALSE(v.ZonenAnlegen(0));
    ASSERT_TRUE(v.ZonenAnlegen(3));
    ASSERT_TRUE(v.SetzeZone(0, 80, 160));
    EXPECT_EQ(v.HoleZone(0)->Mitte, 4);
    EXPECT_EQ(v.HoleZone(0)->StufenJeSeite, 2);
    EXPECT_FALSE(v.SetzeZone(3, 80, 160));
    ASSERT_TRUE(v.SetzeStartwerte(3, 0));
    EXPECT_EQ(v.HoleZone(0)->StufenJeSeite, 3);
    EXPECT_EQ(v.HoleZone(2)->Nummer, 2);

    struct Fall {
        int mitte;
        int mitteDanach, zusatz;
    } const faelle[] = {{3, 2, 1}, {7, 7, 2}, {5, 5, 0}};
    for (const Fall& f : faelle) {
        CVerzEle z(&l.w, &l.a, &l.b);
        z.Mitte = f.mitte;
        ASSERT_TRUE(z.SetzeBereich(50, 200));
        EXPECT_EQ(z.ErsteStufe, 2);
        EXPECT_EQ(z.LetzteStufe, 8);
        EXPECT_EQ(z.Mitte, f.mitteDanach) << f.mitte;
        EXPECT_EQ(z.Zusatzstufen, f.zusatz) << f.mitte;
    }
    CVerzEle ohne(nullptr, &l.a, &l.b);
    EXPECT_FALSE(ohne.SetzeZone(0, 10));
}

TEST(TreppenVerziehung, BadZonesAreReportedAndChangeNothingAfterTheChecks) {
    ausbtest::MessageLog log;
    Windungslinien l;
    EXPECT_FALSE(BerechneZone(0, 2, 3, 4, 8, 0, &l.w, &l.a, &l.b));  // lo after the centre
    EXPECT_FALSE(BerechneZone(0, 2, 3, 0, 11, 0, &l.w, &l.a, &l.b));  // hi past the last step
    EXPECT_NE(log.Text().find("fehler"), std::string::npos);
    // Every step of the inner line placed already: nothing left to wind.
    for (int i = 0; i < 11; ++i) l.a.HoleStufe(i)->Ende = 1;
    EXPECT_FALSE(BerechneZone(0, 2, 5, 0, 10, 0, &l.w, &l.a, &l.b));
    EXPECT_NE(log.Text().find("Keine Verziehung moeglich"), std::string::npos);
}

TEST(TreppenVerziehung, EdgesCarriedOverMeetTheOtherCurvesAndSnapToElementEnds) {
    Windungslinien l;
    CTrVerzieh v(&l.w, &l.a, &l.b);
    ASSERT_TRUE(v.ZonenAnlegen(1));
    // A side line whose element joint lies 0.5 beyond the edge at 100 takes the joint; one
    // 1.5 beyond keeps the true crossing (the snap is the tolerance that found the hit).
    CTreppenKurve sa, sb, sc;
    Polylinie(sa, {{0, 50}, {100.5, 50}, {300, 50}});
    Polylinie(sc, {{0, 50}, {101.5, 50}, {300, 50}});
    Polylinie(sb, {{0, -50}, {300, -50}});
    for (CTreppenKurve* k : {&sa, &sb, &sc}) {
        k->SetzeAnzahlStufen(11);
        k->VerteileStufen(25, 17.5);
    }
    ASSERT_TRUE(v.UebertrageAufKurven(sa, sb));
    EXPECT_NEAR(sa.HoleStufe(4)->Pos, 100.5, 1e-9);
    EXPECT_NEAR(sa.HoleStufe(4)->X, 100.5, 1e-9);
    EXPECT_NEAR(sb.HoleStufe(4)->Pos, 100, 1e-9);
    EXPECT_NEAR(sa.HoleStufe(3)->Auftritt, 25.5, 1e-9);
    ASSERT_TRUE(v.UebertrageAufKurven(sc, sb));
    EXPECT_NEAR(sc.HoleStufe(4)->Pos, 100, 1e-9);
    EXPECT_NEAR(sb.HoleStufe(10)->Auftritt, 50, 1e-9);  // the last going runs to the end
}

// A run object on a plain outline, with the standard railings on both sides.
struct Lauf {
    CTreppeExtra t;
    Lauf(std::vector<std::array<double, 2>> umriss, double breite, int lage = 1) {
        std::vector<double> x, y;
        for (const auto& p : umriss) x.push_back(p[0]), y.push_back(p[1]);
        EXPECT_TRUE(t.SetzeUmriss(int(x.size()), x.data(), y.data()));
        t.Laufbreite = breite;
        t.UmrissLage = lage;
        Gelaenderdaten g{};
        t.SetzeGelaenderA(g);
        t.SetzeGelaenderB(g);
    }
};

TEST(TreppeExtra, OutlinePointsCloserThanAThousandthAreDropped) {
    struct Fall {
        std::vector<double> x, y;
        bool ok;
        int anzahl;
    } const faelle[] = {
        {{0, 0.0005, 300}, {0, 0, 0}, true, 2},
        {{0, 0.0005, 0.0009}, {0, 0, 0}, false, 0},
        {{0}, {0}, false, 0},
    };
    for (const Fall& f : faelle) {
        CTreppeExtra t;
        EXPECT_EQ(t.SetzeUmriss(int(f.x.size()), f.x.data(), f.y.data()), f.ok);
        EXPECT_EQ(t.AnzahlPunkte, f.anzahl);
    }
    CTreppeExtra t;
    const double x[] = {0, 100}, y[] = {0, 0};
    ASSERT_TRUE(t.SetzeUmriss(2, x, y));
    EXPECT_FALSE(t.SetzeUmriss(2, x, y));  // one outline per object
}

TEST(TreppeExtra, ACentredOutlineGivesSideInnerAndWalkingLinesAtTheirOffsets) {
    struct Fall {
        double breite, innen;
    } const faelle[] = {{100, 40}, {60, 22.5}};
    for (const Fall& f : faelle) {
        Lauf l({{0, 0}, {400, 0}}, f.breite);
        ASSERT_TRUE(l.t.BerechneKurven(true, true));
        EXPECT_NEAR(Punkt(l.t.SeiteA, 10)[1], f.breite / 2, 1e-9);
        EXPECT_NEAR(Punkt(l.t.SeiteB, 10)[1], -f.breite / 2, 1e-9);
        EXPECT_NEAR(Punkt(l.t.InnenlinieA, 10)[1], f.innen, 1e-9);
        EXPECT_NEAR(Punkt(l.t.InnenlinieB, 10)[1], -f.innen, 1e-9);
        ASSERT_EQ(l.t.Lauflinie.HoleAnzahlElemente(), 1);
        EXPECT_NEAR(l.t.Lauflinie.Laenge, 400, 1e-6);
        EXPECT_NEAR(Punkt(l.t.Lauflinie, 0)[0], 0, 1e-6);
        // The railing lines lie 3 inside the side lines.
        ASSERT_NE(l.t.HoleGelaenderlinieA(), nullptr);
        EXPECT_NEAR(Punkt(*l.t.HoleGelaenderlinieA(), 10)[1], f.breite / 2 - 3, 1e-9);
        EXPECT_NEAR(Punkt(*l.t.HoleGelaenderlinieB(), 10)[1], -f.breite / 2 + 3, 1e-9);
    }
    // The outline as the left or the right side line.
    Lauf links({{0, 0}, {400, 0}}, 100, 0), rechts({{0, 0}, {400, 0}}, 100, 2);
    ASSERT_TRUE(links.t.BerechneKurven(true, false));
    ASSERT_TRUE(rechts.t.BerechneKurven(true, false));
    EXPECT_NEAR(Punkt(links.t.SeiteB, 10)[1], -100, 1e-9);
    EXPECT_NEAR(Punkt(rechts.t.SeiteA, 10)[1], 100, 1e-9);
    EXPECT_NEAR(Punkt(rechts.t.Lauflinie, 10)[1], 50, 1e-9);
}

double Bogenradius(const CTreppenKurve& k) {
    for (int i = 0; i < k.HoleAnzahlElemente(); ++i)
        if (k.IstBogen(i)) return std::fabs(k.HoleElement(i)->HoleRadius());
    return 0;
}

TEST(TreppeExtra, ALeftTurnGivesConcentricCornerArcs) {
    Lauf l({{0, 0}, {300, 0}, {300, 300}}, 100);
    ASSERT_TRUE(l.t.BerechneKurven(true, true));
    EXPECT_NEAR(Bogenradius(l.t.Lauflinie), 50, 1e-9);
    EXPECT_NEAR(Bogenradius(l.t.InnenlinieA), 10, 1e-9);
    EXPECT_NEAR(Bogenradius(l.t.InnenlinieB), 90, 1e-9);
    // Straight, arc, straight: 250 + a quarter circle of 50 + 250.
    EXPECT_EQ(l.t.Lauflinie.HoleAnzahlElemente(), 3);
    EXPECT_NEAR(l.t.Lauflinie.Laenge, 500 + 25 * kPi, 1e-6);
}

TEST(TreppeExtra, RiseGoingAndFailuresOfTheComputation) {
    Lauf l({{0, 0}, {450, 0}}, 100);
    ASSERT_TRUE(l.t.BerechneKurven(true, true));
    l.t.AnzahlSteigungen = 16;
    l.t.HoleLauflinienLaenge();
    l.t.BerechneSteigung();
    EXPECT_NEAR(l.t.AuftrittLauflinie, 30, 1e-9);
    EXPECT_NEAR(l.t.Steigung, 17.5, 1e-9);
    EXPECT_TRUE(l.t.SetzeGelaenderHoehe(90));
    // A straight run has no winding zone: every step keeps the walking line's going.
    l.t.BerechneVerziehung();
    EXPECT_EQ(l.t.Verziehung->HoleAnzahlZonen(), 0);
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(l.t.Lauflinie.HoleStufe(i)->Pos, 30 * i, 1e-9);
    l.t.VerteileSeitenStufen();
    EXPECT_NEAR(l.t.SeiteA.HoleStufe(7)->Pos, 210, 1e-6);

    Lauf ohne({{0, 0}, {450, 0}}, 100);
    ASSERT_TRUE(ohne.t.BerechneKurven(false, false));
    auto code = [](auto f) {
        try {
            f();
        } catch (int c) {
            return c;
        }
        return 0;
    };
    EXPECT_EQ(code([&] { ohne.t.BerechneSteigung(); }), kTrFehlerLauflinie);
    EXPECT_EQ(code([&] { ohne.t.BerechneVerziehung(); }), kTrFehlerVerziehung);
    l.t.AnzahlSteigungen = 0;
    EXPECT_EQ(code([&] { l.t.BerechneSteigung(); }), kTrFehlerSteigungen);
    // A start edge inclined so far that the shift passes the first offset segment.
    Lauf schief({{0, 0}, {20, 0}}, 100);
    schief.t.AntrittWinkel = -80;
    EXPECT_EQ(code([&] { schief.t.BerechneKurven(true, false); }), kTrFehlerAntritt);
    // Step building between missing lines.
    CTreppenStufeBelag s(0, 0, 0, 4);
    EXPECT_EQ(code([&] { ErzeugeStufeZwischen(0, nullptr, &l.t.SeiteB, s); }), kTrFehlerStufe);
}

TEST(TreppeExtra, TwoTurnsJoinIntoOneZoneWhenTheStraightBetweenIsShort) {
    // A U turn to the right whose walking line has a straight of 20 between its two arcs.
    struct Fall {
        int steigungen;
        double auftritt;
        int zonen;
    } const faelle[] = {{28, 25, 1}, {46, 15, 2}};
    for (const Fall& f : faelle) {
        Lauf l({{0, 0}, {300, 0}, {300, -120}, {0, -120}}, 100);
        ASSERT_TRUE(l.t.BerechneKurven(true, true));
        EXPECT_NEAR(l.t.Lauflinie.HoleElementLaenge(2), 20, 1e-6);
        l.t.AnzahlSteigungen = f.steigungen;
        l.t.AuftrittLauflinie = f.auftritt;
        l.t.Steigung = 280.0 / f.steigungen;
        l.t.BerechneVerziehung();
        EXPECT_EQ(l.t.Verziehung->HoleAnzahlZonen(), f.zonen) << f.auftritt;
        // The walking line keeps its equal goings; the inner lines' steps stay open.
        const int n = f.steigungen - 1;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(l.t.Lauflinie.HoleStufe(i)->Pos, f.auftritt * i, 1e-6);
            EXPECT_GT(l.t.InnenlinieA.HoleStufe(i)->Auftritt, 0) << i;
            EXPECT_GT(l.t.InnenlinieB.HoleStufe(i)->Auftritt, 0) << i;
        }
        EXPECT_LT(l.t.Verziehung->KleinsteBreite(), 1e30);
    }
}

TEST(TreppeExtra, TheOutlineStairTypesBuildTreadsOrBodiesAndCoversFromTheirRecords) {
    ausbtest::MessageLog log;
    // Kinds 18 (free outline, typ 11) and 14 (polygonal winding stair, typ 9), 16 risers each.
    struct Fall {
        int kind, bauart;
        int art;
        int mindestens;
    } const faelle[] = {{18, 2, 19, 15}, {18, 4, 20, 15}, {18, 4, 17, 30},
                        {14, 2, 19, 15}, {14, 4, 20, 15}, {14, 4, 17, 15}};
    for (const Fall& f : faelle) {
        treppentest::Stair s(f.kind);
        Treppen32Daten t = s.h->daten;
        t.bauart = f.bauart;
        treppentest::Geometrie g(t);
        ASSERT_EQ(g.fehler, 0) << f.kind << " " << f.bauart << log.Text();
        if (f.art == 17) EXPECT_GE(g.Anzahl(f.art), f.mindestens);
        else EXPECT_EQ(g.Anzahl(f.art), f.mindestens);
        const float steigung = t.typ == 11 ? t.extra.steigung : t.poly.steigung;
        const float lauf = t.typ == 11 ? t.extra.lauflaenge : t.poly.lauflinienLaenge;
        EXPECT_NEAR(steigung, 280.0 / 16, 1e-4);
        EXPECT_GT(lauf, 300);
    }
    EXPECT_EQ(log.Text().find("Fehler"), std::string::npos) << log.Text();
    // One outline point: the types fail without a message of their own.
    treppentest::Stair extra(18), poly(14);
    for (Treppen32Daten t : {extra.h->daten, poly.h->daten}) {
        t.extra.anzPunkte = t.typ == 11 ? 1 : t.extra.anzPunkte;
        t.poly.anzPunkte = t.typ == 9 ? 1 : t.poly.anzPunkte;
        const std::string vorher = log.Text();
        treppentest::Geometrie g(t);
        EXPECT_NE(g.fehler, 0);
        EXPECT_EQ(log.Text(), vorher);
    }
    CTreppePoly k;
    EXPECT_EQ(treppe::lTreppePolyBerechnen(nullptr, &k), 1);
    EXPECT_NE(log.Text().find("Fehler in 'lTreppePolyBerechnen'!"), std::string::npos);
}

}  // namespace treppeextratest
