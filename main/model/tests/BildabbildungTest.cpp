// The view mapping, the guarded polygon calls at their limits and the dirty regions of views.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <vector>

#include "Bildabbildung.h"
#include "ExtDC.h"
#include "GeclipptZeichnen.h"
#include "Weltbetrachter.h"

namespace {

constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

// A shown popup window of 200 x 560 client pixels whose client DC is the clipping case (a
// window behind the DC), painted white, with black pen and brush.
class tFensterFlaeche {
 public:
  tFensterFlaeche() {
    fenster_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 560, nullptr, nullptr, nullptr,
                               nullptr);
    dc_ = GetDC(fenster_);
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    Leeren();
  }
  ~tFensterFlaeche() {
    ReleaseDC(fenster_, dc_);
    DestroyWindow(fenster_);
  }
  void Leeren() {
    RECT r;
    GetClientRect(fenster_, &r);
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  HDC dc() const { return dc_; }
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HWND fenster_ = nullptr;
  HDC dc_ = nullptr;
};

// A comb over the window's left edge: `zacken` points alternating inside (x 50) and beyond the
// left edge (x -50), one pixel apart downwards, closed by two points on the right at x 150.
// Each outside tooth costs the clip two crossing points, so the clipped outline grows to
// 2 + inside + 2 x outside points.
std::vector<POINT> Kamm(int zacken) {
  std::vector<POINT> p;
  for (int i = 0; i < zacken; ++i) p.push_back({i % 2 == 0 ? 50 : -50, 10 + i});
  p.push_back({150, 10 + zacken - 1});
  p.push_back({150, 10});
  return p;
}

TEST(Bildabbildung, MapsBothWaysAndLeavesAZeroScaleAxisAlone) {
  const Bildabbildung abb{2.0f, -4.0f, 10.0f, 100.0f};
  const POINT b = WeltZuBild(abb, {3.0f, 5.0f});
  EXPECT_EQ(b.x, 16);
  EXPECT_EQ(b.y, 80);
  const tV2 w = BildZuWelt(abb, b);
  EXPECT_FLOAT_EQ(w.x, 3.0f);
  EXPECT_FLOAT_EQ(w.y, 5.0f);
  const tV2 flach = BildZuWelt(Bildabbildung{0, 1, 5, 0}, POINT{42, 7});
  EXPECT_FLOAT_EQ(flach.x, 42.0f);  // no scale: the screen value
  EXPECT_FLOAT_EQ(flach.y, 7.0f);
  // Far outside the screen the coordinates are clamped, never overflowing.
  const POINT weit = WeltZuBild(Bildabbildung{1e6f, 1e6f, 0, 0}, {1e6f, -1e6f});
  EXPECT_EQ(weit.x, 33554431);
  EXPECT_EQ(weit.y, -33554431);
}

TEST(Bildabbildung, RectangleAroundFourEqualCornersHoldsTheMarks) {
  const tV2 ecken[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  const RECT r = EckenBildRechteck(Bildabbildung{10, 10, 0, 0}, ecken);
  EXPECT_EQ(r.right - r.left, 13);
  EXPECT_EQ(r.bottom - r.top, 13);
  EXPECT_EQ(r.left, 10 - 6);
}

TEST(Bildabbildung, MatrixGivesMappingAndRotatedCornersLieAboutTheCentre) {
  tMatrix33 m{};
  m.m[0][0] = 2, m.m[1][1] = 3, m.m[2][0] = 40, m.m[2][1] = 50;
  const Bildabbildung abb = BildabbildungAusMatrix(m, RECT{10, 20, 110, 220});
  EXPECT_FLOAT_EQ(abb.SkalierungX, 2);
  EXPECT_FLOAT_EQ(abb.SkalierungY, -3);
  EXPECT_FLOAT_EQ(abb.OffsetX, 30);
  EXPECT_FLOAT_EQ(abb.OffsetY, 190);
  tV2 e[4];
  GedrehteRechteckEcken({5, 5}, 2, 1, 1.5707963f, e);
  EXPECT_NEAR(e[0].x, 6, 1e-5);  // (-2, -1) turned a quarter: (1, -2)
  EXPECT_NEAR(e[0].y, 3, 1e-5);
  tV2 mitte, halb;
  MitteUndHalbmasse({-0.00005f, 2}, {0.00001f, 6}, mitte, halb);
  EXPECT_EQ(mitte.x, 0.0f);
  EXPECT_FLOAT_EQ(halb.y, 2);
}

TEST(Bildabbildung, SharedBuffersGrowWithReserveAndKeepTheirMemory) {
  POINT* a = PunktPuffer(10);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(PunktPuffer(110), a);  // 10 + 100 reserve: still the same array
  POINT* b = PunktPuffer(111);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(PunktPuffer(5), b);  // never shrunk
}

TEST(GeclipptZeichnenGrenzen, PolylinesOfOnePointOrFarOffDrawNothing) {
  tFensterFlaeche f;
  POINT eins[1] = {{50, 50}};
  EXPECT_FALSE(PolylineGeclippt(f.dc(), eins, 1));
  POINT links[3] = {{-9000, 10}, {-8000, 50}, {-7000, 90}};
  EXPECT_TRUE(PolylineGeclippt(f.dc(), links, 3));
  const Bildabbildung abb{1, 1, 0, 0};
  const tV2 welt[2] = {{10, 30}, {190, 30}};
  EXPECT_TRUE(WeltPolylinieZeichnen(f.dc(), abb, welt, 2));
  EXPECT_EQ(f.Pixel(100, 30), kSchwarz);
  EXPECT_FALSE(WeltPolylinieZeichnen(f.dc(), abb, welt, 0));
  std::vector<tV2> zuViele(751, tV2{1, 1});
  EXPECT_FALSE(WeltPolylinieZeichnen(f.dc(), abb, zuViele.data(), 751));
}

TEST(GeclipptZeichnenGrenzen, PolygonClipLimits) {
  tFensterFlaeche f;
  struct Fall {
    int zacken;        // comb points; the polygon has two more
    bool gezeichnet;   // the inside of the comb is filled
    const char* was;
  };
  const Fall faelle[] = {
      {298, true, "300 points: clipped to 449 and drawn"},
      {498, false, "500 points: the clip would pass 749 points, nothing drawn"},
      {499, true, "501 points: drawn unclipped"},
  };
  for (const Fall& fall : faelle) {
    f.Leeren();
    const std::vector<POINT> p = Kamm(fall.zacken);
    EXPECT_TRUE(PolygonGeclippt(f.dc(), p.data(), static_cast<int>(p.size()))) << fall.was;
    EXPECT_EQ(f.Pixel(100, 200), fall.gezeichnet ? kSchwarz : kWeiss) << fall.was;
  }
}

TEST(GeclipptZeichnenGrenzen, PolygonsWithHoles) {
  tFensterFlaeche f;
  // The comb that cannot be clipped as the outer contour, then small squares on the right.
  auto satz = [](int polygone, std::vector<POINT>& p, std::vector<INT>& n) {
    p = Kamm(498);
    n = {static_cast<INT>(p.size())};
    for (int i = 1; i < polygone; ++i) {
      const int y = 20 + 40 * i;
      for (POINT q : {POINT{160, y}, POINT{170, y}, POINT{170, y + 10}, POINT{160, y + 10}}) p.push_back(q);
      n.push_back(4);
    }
  };
  std::vector<POINT> p;
  std::vector<INT> n;
  satz(12, p, n);
  EXPECT_TRUE(PolyPolygonGeclippt(f.dc(), p.data(), n.data(), 12));
  EXPECT_EQ(f.Pixel(100, 200), kWeiss);   // the outer contour fell out of the clip
  EXPECT_EQ(f.Pixel(165, 65), kSchwarz);  // the squares were clipped (untouched) and drawn
  f.Leeren();
  satz(13, p, n);
  EXPECT_TRUE(PolyPolygonGeclippt(f.dc(), p.data(), n.data(), 13));
  EXPECT_EQ(f.Pixel(100, 200), kSchwarz);  // 13 polygons: the set is drawn as it is
  // An outer contour wholly beyond one side: nothing, and true.
  f.Leeren();
  std::vector<POINT> aussen = {{-190, 10}, {-90, 10}, {-90, 90}, {-190, 90}, {40, 40}, {60, 40}, {60, 60}};
  const INT anzahlen[2] = {4, 3};
  EXPECT_TRUE(PolyPolygonGeclippt(f.dc(), aussen.data(), anzahlen, 2));
  EXPECT_EQ(f.Pixel(55, 45), kWeiss);
}

TEST(GeclipptZeichnenGrenzen, MemoryContextsDrawEverythingUnclipped) {
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -560, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ alt = SelectObject(dc, dib);
  PatBlt(dc, 0, 0, 200, 560, WHITENESS);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  const std::vector<POINT> p = Kamm(498);
  EXPECT_TRUE(PolygonGeclippt(dc, p.data(), static_cast<int>(p.size())));
  EXPECT_EQ(GetPixel(dc, 100, 200), kSchwarz);
  // Marks: filled black, or a coloured outline.
  tExtDCImpl ext(dc, false);
  const tBildpunktF marke[4] = {{10, 520}, {20, 520}, {20, 530}, {10, 530}};
  EXPECT_TRUE(MarkeZeichnen(ext, marke, true));
  EXPECT_EQ(GetPixel(dc, 15, 525), kSchwarz);
  HPEN rot = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ altStift = SelectObject(dc, rot);
  const tBildpunktF zweite[4] = {{40, 520}, {50, 520}, {50, 530}, {40, 530}};
  EXPECT_TRUE(FarbigeMarkeZeichnen(ext, zweite, false, RGB(0, 0, 255)));
  EXPECT_EQ(GetPixel(dc, 45, 520), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 45, 525), kWeiss);
  SelectObject(dc, altStift);
  DeleteObject(rot);
  SelectObject(dc, alt);
  DeleteDC(dc);
  DeleteObject(dib);
}

TEST(RectShape, BoundsGrowAndEmptyRectanglesAreIgnored) {
  tRectShape s;
  recttyp b{};
  EXPECT_FALSE(s.Begrenzung(b));
  s.AddRect({10, 10, 0, 5});
  EXPECT_FALSE(s.Begrenzung(b));
  EXPECT_EQ(s.Anzahl(), 0);
  s.AddRect({10, 10, 5, 5});
  s.AddRect({0, 20, 3, 3});
  ASSERT_TRUE(s.Begrenzung(b));
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 10);
  EXPECT_EQ(b.w, 15);
  EXPECT_EQ(b.h, 13);
  // Combining takes the other's rectangles and widens the bounds; nil is ignored.
  tRectShape t;
  t.AddRect({100, 100, 10, 10});
  s.Combine(&t);
  s.Combine(nullptr);
  ASSERT_TRUE(s.Begrenzung(b));
  EXPECT_EQ(b.w, 110);
  EXPECT_EQ(b.h, 100);
  EXPECT_EQ(s.Anzahl(), 3);
  s.Loeschen();
  EXPECT_FALSE(s.Begrenzung(b));
  EXPECT_EQ(s.Anzahl(), 0);
}

TEST(RectShape, DirtyRectanglesWidenToFourPixelSteps) {
  struct Fall {
    recttyp ein, aus;
  };
  const Fall faelle[] = {
      {{5, 6, 2, 2}, {5, 6, 4, 4}},
      {{0, 0, 4, 4}, {0, 0, 4, 4}},
      {{3, 3, 1, 1}, {3, 3, 4, 4}},
      {{5, 6, 0, 2}, {5, 6, 0, 2}},  // empty: unchanged
  };
  for (const Fall& f : faelle) {
    recttyp r = f.ein;
    RechteckAufVierAusweiten(r);
    EXPECT_EQ(r.x, f.aus.x);
    EXPECT_EQ(r.y, f.aus.y);
    EXPECT_EQ(r.w, f.aus.w) << f.ein.x << "," << f.ein.w;
    EXPECT_EQ(r.h, f.aus.h) << f.ein.y << "," << f.ein.h;
  }
}

}  // namespace
