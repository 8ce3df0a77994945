// Clipped drawing: classification, polygon clipping and lines far off the window.
#include <gtest/gtest.h>
#include <windows.h>

#include "GeclipptZeichnen.h"
#include "Grundhilfen.h"

namespace {

TEST(GeclipptZeichnen, Classification) {
  const RECT r{0, 0, 100, 100};
  struct Case {
    POINT p[2];
    int code;
  };
  const Case cases[] = {
      {{{0, 0}, {100, 100}}, 0},    // on the edges counts as inside
      {{{-5, 10}, {-1, 90}}, 1},    // both beyond the left side
      {{{10, 110}, {90, 200}}, 1},  // both below
      {{{-5, 10}, {50, 50}}, 2},
      {{{-5, 50}, {105, 50}}, 2},   // crosses without a point inside
  };
  for (const Case& c : cases) {
    uint32_t aussen = 0;
    EXPECT_EQ(PunkteKlassifizieren(r, c.p, 2, aussen), c.code) << c.p[0].x << "," << c.p[0].y;
  }
  uint32_t aussen = 0;
  POINT links[2] = {{-5, 10}, {50, 50}};
  PunkteKlassifizieren(r, links, 2, aussen);
  EXPECT_EQ(aussen, 0x80u);
}

TEST(GeclipptZeichnen, PolygonsAreCutToTheRectangle) {
  const RECT r{0, 0, 100, 100};
  POINT gross[4] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
  uint32_t aussen = 0;
  ASSERT_EQ(PunkteKlassifizieren(r, gross, 4, aussen), 2);
  POINT aus[16];
  int n = 0;
  ASSERT_TRUE(PolygonClippen(r, gross, 4, aussen, 16, aus, n));
  ASSERT_EQ(n, 4);
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(aus[i].x == 0 || aus[i].x == 100) << i;
    EXPECT_TRUE(aus[i].y == 0 || aus[i].y == 100) << i;
  }
  // A triangle with one corner cut off on the left becomes a quadrilateral.
  POINT dreieck[3] = {{-50, 50}, {50, 10}, {50, 90}};
  PunkteKlassifizieren(r, dreieck, 3, aussen);
  ASSERT_TRUE(PolygonClippen(r, dreieck, 3, aussen, 16, aus, n));
  EXPECT_EQ(n, 4);
  for (int i = 0; i < n; ++i) EXPECT_GE(aus[i].x, 0) << i;
  // No room for the result: failure, nothing handed out.
  EXPECT_FALSE(PolygonClippen(r, gross, 4, aussen | 0x780, 4, aus, n));
}

TEST(GeclipptZeichnen, LinesFarOffTheWindowStillShowTheirVisiblePart) {
  HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  RECT c;
  GetClientRect(w, &c);
  FillRect(dc, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ASSERT_EQ(GetPixel(dc, 100, 50), RGB(255, 255, 255));  // the window's pixels can be read back
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(LinieZeichnen(dc, {-20000000, 50}, {20000000, 50}));
  EXPECT_EQ(GetPixel(dc, 100, 50), RGB(0, 0, 0));
  EXPECT_TRUE(LinieZeichnen(dc, {-9000, -9000}, {-8000, -9000}));  // wholly beyond: nothing, true
  POINT eins[1] = {{1, 1}};
  EXPECT_FALSE(PolylineGeclippt(dc, eins, 1));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  POINT riesig[4] = {{-30000000, 60}, {30000000, 60}, {30000000, 30000000}, {-30000000, 30000000}};
  EXPECT_TRUE(PolygonGeclippt(dc, riesig, 4));
  EXPECT_EQ(GetPixel(dc, 100, 80), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 100, 20), RGB(255, 255, 255));
  // The painting helpers go through the same routines.
  LinieZeichnenXY(dc, 100, -5000000, 100, 5000000);
  EXPECT_EQ(GetPixel(dc, 100, 10), RGB(0, 0, 0));
  HBRUSH rot = CreateSolidBrush(RGB(255, 0, 0));
  const POINT dreieck[3] = {{150, 5}, {195, 5}, {195, 45}};
  DreieckFuellen(dc, dreieck, rot);
  EXPECT_EQ(GetPixel(dc, 190, 10), RGB(255, 0, 0));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
  DeleteObject(rot);
  ReleaseDC(w, dc);
  DestroyWindow(w);
}

}  // namespace
