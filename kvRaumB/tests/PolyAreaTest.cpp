// Area decompositions checked against areas and formulas computed by hand.
#include "PolyArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace polyarea_test {

struct Decomposition {
  int rc = 0;
  std::vector<RBAreaElement> elements;
};

Decomposition Decompose(std::vector<RBPoint> pts) {
  RBPolyArea* r = nullptr;
  Decomposition d;
  d.rc = RBGetPolyArea(static_cast<int>(pts.size()), pts.data(), &r);
  if (r) d.elements.assign(r->elements, r->elements + r->count);
  RBFreePolyArea(&r);
  EXPECT_EQ(r, nullptr);
  return d;
}

double SignedSum(const Decomposition& d) {
  double s = 0;
  for (const RBAreaElement& e : d.elements) s += e.sign * e.area;
  return s;
}

std::string Formula(const std::vector<RBPoint>& pts, double* area, int size = 512) {
  std::string buf(static_cast<size_t>(size), '\x7f');
  EXPECT_EQ(GetPolyArea(static_cast<int>(pts.size()), pts.data(), area, buf.data(), size), 1);
  return buf.c_str();
}

// Every piece is a true rectangle or right triangle: its sides and area agree with its corners.
void ExpectPiecesSound(const Decomposition& d) {
  for (const RBAreaElement& e : d.elements) {
    const RBPoint* c = e.corner;
    const double ax = c[1].x - c[0].x, ay = c[1].y - c[0].y;
    const int bi = e.kind == kRBRectangle ? 3 : 2;
    const double bx = c[bi].x - c[0].x, by = c[bi].y - c[0].y;
    EXPECT_NEAR(ax * bx + ay * by, 0, 1e-9) << "corner 0 must be a right angle";
    EXPECT_NEAR(std::hypot(ax, ay), e.a, 1e-9);
    EXPECT_NEAR(std::hypot(bx, by), e.b, 1e-9);
    EXPECT_NEAR(e.area, e.kind == kRBRectangle ? e.a * e.b : e.a * e.b / 2, 1e-9);
  }
}

struct AreaCase {
  const char* name;
  std::vector<RBPoint> pts;
  double area;
  int rectangles;
  int triangles;
};

TEST(PolyArea, DecomposesOutlinesIntoPiecesOfTheirArea) {
  const std::vector<AreaCase> cases = {
      {"rectangle", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 12, 1, 0},
      {"rectangle turned 30 degrees",
       {{0, 0}, {4 * 0.8660254037844386, 4 * 0.5}, {4 * 0.8660254037844386 - 1.5, 2 + 3 * 0.8660254037844386},
        {-1.5, 3 * 0.8660254037844386}},
       12, 1, 0},
      {"right triangle", {{0, 0}, {3, 0}, {0, 4}}, 6, 0, 1},
      {"L-shaped room", {{0, 0}, {5, 0}, {5, 2}, {2, 2}, {2, 4}, {0, 4}}, 14, 2, 0},
      {"U-shaped room", {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}}, 18, 3, 0},
      {"rectangle with a bevelled corner", {{0, 0}, {4, 0}, {4, 2}, {3, 3}, {0, 3}}, 11.5, -1, -1},
      {"L with a slanted wall", {{0, 0}, {6, 0}, {6, 2}, {3, 2}, {1, 5}, {0, 5}}, 18, -1, -1},
      // The strip along the base is cut off at the inner corner and, its sides being slanted
      // alike, read as a rectangle between two right triangles; the rest are right triangles.
      {"notched room with walls slanted alike", {{0, 0}, {6, 0}, {4, 2}, {3, 1}, {2, 2}}, 7, 1, 4},
      {"no two corners alike, reflex before acute", {{0, 0}, {5, 0}, {5, 3}, {2, 1}, {0.5, 4}}, 10.75, -1, -1},
      {"repeated and straight points", {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0.0001}},
       12, 1, 0},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Decomposition d = Decompose(c.pts);
    ASSERT_EQ(d.rc, 0);
    EXPECT_NEAR(SignedSum(d), c.area, 1e-9);
    ExpectPiecesSound(d);
    int rects = 0, tris = 0;
    for (const RBAreaElement& e : d.elements) (e.kind == kRBRectangle ? rects : tris)++;
    if (c.rectangles >= 0) {
      EXPECT_EQ(rects, c.rectangles);
      EXPECT_EQ(tris, c.triangles);
    }
  }
}

// Where the corner after a reflex corner is acute, the perpendicular onto that corner's far edge
// cuts off a right triangle with its right angle at the foot.
TEST(PolyArea, ReflexCornerBeforeAnAcuteOneIsCutAlongThePerpendicular) {
  const Decomposition d = Decompose({{0, 0}, {5, 0}, {5, 3}, {2, 1}, {0.5, 4}});
  ASSERT_EQ(d.rc, 0);
  bool found = false;
  for (const RBAreaElement& e : d.elements)
    found |= e.kind == kRBRightTriangle && std::fabs(e.corner[0].x - 2.0 / 13) < 1e-9 &&
             std::fabs(e.corner[0].y - 16.0 / 13) < 1e-9 && e.sign == 1;
  EXPECT_TRUE(found);
}

TEST(PolyArea, ClockwiseOutlineGivesTheSameElements) {
  const Decomposition ccw = Decompose({{0, 0}, {5, 0}, {5, 2}, {2, 2}, {2, 4}, {0, 4}});
  const Decomposition cw = Decompose({{0, 0}, {0, 4}, {2, 4}, {2, 2}, {5, 2}, {5, 0}});
  ASSERT_EQ(ccw.elements.size(), cw.elements.size());
  for (size_t i = 0; i < ccw.elements.size(); ++i) {
    EXPECT_DOUBLE_EQ(ccw.elements[i].a, cw.elements[i].a);
    EXPECT_DOUBLE_EQ(ccw.elements[i].b, cw.elements[i].b);
    EXPECT_EQ(ccw.elements[i].sign, cw.elements[i].sign);
    EXPECT_EQ(ccw.elements[i].kind, cw.elements[i].kind);
  }
}

TEST(PolyArea, FormulasNameTheSidesFromTheFirstCorner) {
  double area = 0;
  EXPECT_EQ(Formula({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, &area), "4.00x3.00");
  EXPECT_DOUBLE_EQ(area, 12);
  EXPECT_EQ(Formula({{4, 0}, {4, 3}, {0, 3}, {0, 0}}, &area), "3.00x4.00");
  EXPECT_EQ(Formula({{0, 0}, {3, 0}, {0, 4}}, &area), "\xBDx3.00x4.00");
  EXPECT_DOUBLE_EQ(area, 6);
  // A general triangle: its 4 x 3 box minus the two right triangles beside it, the last
  // made piece first.
  EXPECT_EQ(Formula({{0, 0}, {4, 0}, {1, 3}}, &area),
            "-\xBDx1.00x3.00 - \xBDx3.00x3.00 + 4.00x3.00");
  EXPECT_DOUBLE_EQ(area, 6);
}

TEST(PolyArea, DegenerateOutlinesGiveTheEmptyResult) {
  for (const std::vector<RBPoint>& pts : std::vector<std::vector<RBPoint>>{
           {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {1, 0.0001}, {0, 0}}, {{1, 1}, {3, 2}}}) {
    const Decomposition d = Decompose(pts);
    ASSERT_EQ(d.rc, 0);
    ASSERT_EQ(d.elements.size(), 1u);
    EXPECT_EQ(d.elements[0].sign, 0);
    EXPECT_EQ(d.elements[0].area, 0);
    EXPECT_EQ(d.elements[0].kind, kRBRectangle);
  }
  double area = -1;
  EXPECT_EQ(Formula({{0, 0}, {1, 1}, {2, 2}}, &area), "0.00x0.00");
  EXPECT_EQ(area, 0);
}

TEST(PolyArea, RepeatedPointsAreCompactedInPlace) {
  std::vector<RBPoint> pts = {{0, 0}, {4, 0}, {4, 0.0002}, {4, 3}, {0, 0}, {0, 3}};
  RBPolyArea* r = nullptr;
  ASSERT_EQ(RBGetPolyArea(6, pts.data(), &r), 0);
  RBFreePolyArea(&r);
  EXPECT_EQ(pts[2].y, 3);
  EXPECT_EQ(pts[3].x, 0);
  EXPECT_EQ(pts[3].y, 3);
}

TEST(PolyArea, TextKeepsOnlyPiecesThatFit) {
  // The L-shaped room is cut along its long side into 5 x 2 and 2 x 2: pieces of 12 and 9
  // characters, the last made first. A buffer of 10 keeps the first only; the area still
  // counts both.
  const std::vector<RBPoint> room = {{0, 0}, {5, 0}, {5, 2}, {2, 2}, {2, 4}, {0, 4}};
  double area = 0;
  EXPECT_EQ(Formula(room, &area), "2.00x2.00 + 5.00x2.00");
  EXPECT_EQ(Formula(room, &area, 10), "2.00x2.00");
  EXPECT_DOUBLE_EQ(area, 14);
  EXPECT_EQ(Formula(room, &area, 9), "");
}

TEST(PolyArea, RefusesWhatItCannotUse) {
  const RBPoint pts[3] = {{0, 0}, {1, 0}, {0, 1}};
  double area = 0;
  char buf[1] = {'x'};
  EXPECT_EQ(GetPolyArea(2, pts, &area, nullptr, 0), 0);
  EXPECT_EQ(GetPolyArea(3, nullptr, &area, nullptr, 0), 0);
  EXPECT_EQ(GetPolyArea(3, pts, nullptr, buf, 1), 0);
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(GetPolyArea(3, pts, &area, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(area, 0.5);
  RBPolyArea* r = reinterpret_cast<RBPolyArea*>(1);
  EXPECT_EQ(RBGetPolyArea(3, nullptr, &r), -1);
  EXPECT_EQ(r, nullptr);
  RBFreePolyArea(&r);
  RBFreePolyArea(nullptr);
}

}  // namespace polyarea_test
