// Circle, ellipse and arc constructions of the tools' rubber bands, and their drawing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

#include "Bildkonstruktionen.h"
#include "../walls/tests/Testbild.h"

namespace bildkonstruktionen_test {

constexpr float kPi = 3.14159265f;
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kRot = RGB(255, 0, 0);

void ErwartePunkt(const tV2& p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-4f);
  EXPECT_NEAR(p.y, y, 1e-4f);
}

TEST(Bildkonstruktionen, CirclesAnswerTheirSquareAndBecomeTheLastConstruction) {
  tV2 e1, e2;
  ASSERT_TRUE(KreisDurchDreiPunkte({0, 0}, {2, 0}, {1, 1}, e1, e2));
  ErwartePunkt(LetzteKonstruktion().Mitte, 1, 0);
  EXPECT_NEAR(LetzteKonstruktion().RadiusX, 1, 1e-4f);
  ErwartePunkt(e1, 0, 1);
  ErwartePunkt(e2, 2, -1);

  ASSERT_TRUE(KreisUeberDurchmesser({-1, 2}, {3, 2}, e1, e2));
  ErwartePunkt(LetzteKonstruktion().Mitte, 1, 2);
  ErwartePunkt(e1, -1, 4);

  ASSERT_TRUE(KreisUmMittelpunkt({1, 1}, {1, 4}, e1, e2));
  EXPECT_NEAR(LetzteKonstruktion().RadiusX, 3, 1e-4f);
  ErwartePunkt(e2, 4, -2);

  ASSERT_TRUE(EllipseUmMittelpunkt({1, 1}, {4, -1}, e1, e2));
  EXPECT_NEAR(LetzteKonstruktion().RadiusX, 3, 1e-4f);
  EXPECT_NEAR(LetzteKonstruktion().RadiusY, 2, 1e-4f);
  ErwartePunkt(e1, -2, 3);
  ErwartePunkt(e2, 4, -1);
}

TEST(Bildkonstruktionen, CoincidingOrCollinearPointsBuildNothing) {
  tV2 e1{7, 7}, e2{7, 7};
  EXPECT_FALSE(KreisDurchDreiPunkte({0, 0}, {0, 0}, {1, 1}, e1, e2));
  EXPECT_FALSE(KreisDurchDreiPunkte({0, 0}, {1, 1}, {0, 0}, e1, e2));
  EXPECT_FALSE(KreisDurchDreiPunkte({0, 0}, {1, 1}, {2, 2}, e1, e2));  // the bisectors are parallel
  EXPECT_FALSE(KreisUeberDurchmesser({1, 1}, {1, 1}, e1, e2));
  EXPECT_FALSE(KreisUmMittelpunkt({1, 1}, {1, 1}, e1, e2));
  EXPECT_FALSE(EllipseUmMittelpunkt({1, 1}, {1, 1}, e1, e2));
  ErwartePunkt(e1, 7, 7);
}

TEST(Bildkonstruktionen, RayMeetsTheRotatedEllipseOrPassesAtItsNearestApproach) {
  struct Fall {
    tV2 p, q;
    float phi;
    tV2 erwartet;
  };
  const Fall faelle[] = {
      {{0, 0}, {5, 0}, 0, {2, 0}},         // along the long axis
      {{0, 0}, {0, 5}, 0, {0, 1}},         // along the short axis
      {{0, 0}, {0, 5}, kPi / 2, {0, 2}},   // turned a quarter: the long axis points up
      {{-5, 0}, {-4, 0}, 0, {2, 0}},       // from outside: the far crossing
      {{-5, 3}, {5, 3}, 0, {0, 3}},        // a miss: the point nearest the centre line
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet.x + 10 * f.erwartet.y);
    const tV2 s = EllipseStrahlSchnitt(f.p, f.q, {0, 0}, 2, 1, f.phi);
    EXPECT_NEAR(s.x, f.erwartet.x, 1e-3f);
    EXPECT_NEAR(s.y, f.erwartet.y, 1e-3f);
  }
}

TEST(Bildkonstruktionen, SectorsAndArcEnds) {
  struct Fall {
    float t, s, e;
    bool drin;
  };
  const Fall faelle[] = {{5, 1, 1, true},  {1, 0, 2, true},  {0, 0, 2, true},   {2.5f, 0, 2, false},
                         {3, 2, -2, true}, {-3, 2, -2, true}, {0, 2, -2, false}};
  for (const Fall& f : faelle) EXPECT_EQ(WinkelImSektor(f.t, f.s, f.e), f.drin) << f.t << " " << f.s << " " << f.e;

  tV2 e1, e2, start, ende;
  // The upper half from (1, 0) over (0, 1) to (-1, 0) is counter-clockwise: kept.
  ASSERT_TRUE(KreisDurchDreiPunkte({1, 0}, {0, 1}, {-1, 0}, e1, e2));
  BogenEndpunkteOrdnen({1, 0}, {0, 1}, {-1, 0}, start, ende);
  ErwartePunkt(start, 1, 0);
  // Over the lower half it runs clockwise: swapped.
  ASSERT_TRUE(KreisDurchDreiPunkte({1, 0}, {0, -1}, {-1, 0}, e1, e2));
  BogenEndpunkteOrdnen({1, 0}, {0, -1}, {-1, 0}, start, ende);
  ErwartePunkt(start, -1, 0);
  ErwartePunkt(ende, 1, 0);
}

TEST(Bildkonstruktionen, EllipsePointsComeInFourQuartersOf27Steps) {
  tV2 p[200];
  ASSERT_EQ(EllipsenPunkteErzeugen({1, 1}, 2, 1, 0, true, 0, p, 200), 112);
  ErwartePunkt(p[0], 3, 1);
  ErwartePunkt(p[27], 1, 2);   // a quarter ends on the short axis
  ErwartePunkt(p[28], 1, 2);   // and the next begins there
  ErwartePunkt(p[111], 3, 1);
  // From a start angle; the count stops at the caller's maximum; nil only counts.
  ASSERT_EQ(EllipsenPunkteErzeugen({0, 0}, 2, 1, kPi / 2, false, kPi / 2, p, 10), 10);
  ErwartePunkt(p[0], -1, 0);
  EXPECT_EQ(EllipsenPunkteErzeugen({0, 0}, 2, 1, 0, true, 0, nullptr, 1000), 112);
}

// World units of 10 pixels, y up, the origin at (50, 50) of a 100 x 100 picture.
const Bildabbildung kAbb{10, -10, 50, 50};

TEST(Bildkonstruktionen, CirclesAndArcsAreDrawnOnTheirCurveWithTheGuideInRed) {
  testbild::tBild bild(100, 100);
  SelectObject(bild.dc, GetStockObject(BLACK_PEN));
  ASSERT_TRUE(KreisUmMittelpunktZeichnen(bild.dc, kAbb, {0, 0}, {3, 0}, true));
  EXPECT_EQ(bild.Pixel(50, 20), kSchwarz);  // (0, 3) on the circle
  EXPECT_GT(bild.Anzahl(kRot, 51, 49, 79, 52), 0);  // the dotted guide from the centre to the point
  EXPECT_EQ(bild.Pixel(50, 35), testbild::kWeiss);

  testbild::tBild bogen(100, 100);
  SelectObject(bogen.dc, GetStockObject(BLACK_PEN));
  // Through the top: only the upper half is drawn, whichever end comes first.
  ASSERT_TRUE(BogenDurchDreiPunkteZeichnen(bogen.dc, kAbb, {-3, 0}, {0, 3}, {3, 0}));
  EXPECT_EQ(bogen.Pixel(50, 20), kSchwarz);
  EXPECT_EQ(bogen.Pixel(50, 80), testbild::kWeiss);

  testbild::tBild leer(100, 100);
  EXPECT_FALSE(KreisDurchDreiPunkteZeichnen(leer.dc, kAbb, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_FALSE(EllipseMitPunktZeichnen(leer.dc, kAbb, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_EQ(leer.NichtWeiss(), 0);
}

TEST(Bildkonstruktionen, EllipseWithPointDrawsTheRadiusToTheRay) {
  testbild::tBild bild(100, 100);
  SelectObject(bild.dc, GetStockObject(BLACK_PEN));
  ASSERT_TRUE(EllipseMitPunktZeichnen(bild.dc, kAbb, {0, 0}, {4, 2}, {0, 9}));
  EXPECT_EQ(bild.Pixel(90, 50), kSchwarz);  // (4, 0) on the ellipse
  EXPECT_GT(bild.Anzahl(kRot, 49, 32, 52, 49), 0);  // the radius towards (0, 9) ends at (0, 2)
  EXPECT_EQ(bild.Anzahl(kRot, 45, 0, 55, 25), 0);
  const RECT r = EllipsenBildRechteck(kAbb, {0, 0}, {4, 2});
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right, 90);
  EXPECT_EQ(r.bottom, 70);
}

}  // namespace bildkonstruktionen_test
