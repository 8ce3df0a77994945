// The wall axis from two clicked points for every alignment pair, against hand-computed values,
// and the shared rubber-band drawing: inverted twice leaves the picture as it was, a reference
// line outside the visible rectangle draws only its cross.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Vorschau.h"
#include "Wandzyklen.h"

namespace wandgeometrie_test {

TEST(Wandachse, AusrichtungenLegenDieKlickpunkteAufAchseOderSeiten) {
  // S = (0, 0), E = (4, 0), t = 0.24: the left normal is (0, 1).
  struct Fall {
    uint8_t a, b;
    tV2 start, ende;
  };
  const Fall faelle[] = {
      {1, 1, {0, 0}, {4, 0}},          // the clicked line is the axis
      {0, 0, {0, -0.12f}, {4, -0.12f}},  // the clicked line is the face on the +n side
      {2, 2, {0, 0.12f}, {4, 0.12f}},
  };
  for (const Fall& f : faelle) {
    tV2 a, e;
    EXPECT_TRUE(WandachseBerechnen(f.a, f.b, {0, 0}, {4, 0}, 0.24f, a, e));
    EXPECT_NEAR(a.x, f.start.x, 1e-6f);
    EXPECT_NEAR(a.y, f.start.y, 1e-6f);
    EXPECT_NEAR(e.x, f.ende.x, 1e-6f);
    EXPECT_NEAR(e.y, f.ende.y, 1e-6f);
  }
}

// Different alignments: both clicked points lie on the faces asked for, so the axis is tilted:
// hS = -0.12, hE = 0.12, h = -0.24, w = sqrt(16 - 0.0576); n = (h dx - w dy, h dy + w dx) / 16.
TEST(Wandachse, VerschiedeneAusrichtungenKippenDieAchse) {
  tV2 a, e;
  ASSERT_TRUE(WandachseBerechnen(0, 2, {0, 0}, {4, 0}, 0.24f, a, e));
  const double w = std::sqrt(16.0 - 0.0576), nx = -0.24 * 4 / 16, ny = w * 4 / 16;
  EXPECT_NEAR(a.x, -nx * 0.12, 1e-6);
  EXPECT_NEAR(a.y, -ny * 0.12, 1e-6);
  EXPECT_NEAR(e.x, 4 + nx * 0.12, 1e-6);
  EXPECT_NEAR(e.y, ny * 0.12, 1e-6);
  // The axis is perpendicular to n.
  EXPECT_NEAR((e.x - a.x) * nx + (e.y - a.y) * ny, 0, 1e-5);
}

// Points closer than |hS - hE| cannot carry both faces: the construction fails with n = (0, 1).
TEST(Wandachse, ZuNahePunkteScheitern) {
  tV2 a, e;
  EXPECT_FALSE(WandachseBerechnen(0, 2, {0, 0}, {0.1f, 0}, 0.24f, a, e));
  EXPECT_NEAR(a.y, -0.12f, 1e-6f);
  EXPECT_NEAR(e.y, 0.12f, 1e-6f);
  EXPECT_FLOAT_EQ(a.x, 0);
  EXPECT_FLOAT_EQ(e.x, 0.1f);
}

TEST(Wandenden, UmschaltenModulo3) {
  WandAusrichtungStart = 2;
  WandAusrichtungEnde = 0;
  ToggleErstesWandende();
  EXPECT_EQ(WandAusrichtungStart, 0);
  ToggleZweitesWandende();
  EXPECT_EQ(WandAusrichtungEnde, 1);
  ToggleBeideWandenden();
  EXPECT_EQ(WandAusrichtungEnde, 2);
  EXPECT_EQ(WandAusrichtungStart, 2) << "with both, the start takes the end's value";
  WandAusrichtungStart = WandAusrichtungEnde = 1;
}

TEST(Referenzlinie, BereichImRechteck) {
  float von = -1e10f, bis = 1e10f;
  // The line y = 1 through B = (0, 1) along A - B = (1, 0), in the box 0..10 x 0..5.
  ASSERT_TRUE(LinieImRechteck({1, 1}, {0, 1}, 0, 0, 10, 5, von, bis));
  EXPECT_FLOAT_EQ(von, 0);
  EXPECT_FLOAT_EQ(bis, 10);
  von = 0, bis = 1;
  EXPECT_FALSE(LinieImRechteck({1, 7}, {0, 7}, 0, 0, 10, 5, von, bis));
}

// A 64 x 64 DIB section over the world 0..64 (one unit a pixel, y up).
struct Bild {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = nullptr;
  HGDIOBJ alt = nullptr;
  uint32_t* pixel = nullptr;
  tPlanAbbildung a{1, -1, 0, 64};
  Bild() {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 64;
    bi.bmiHeader.biHeight = -64;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixel = static_cast<uint32_t*>(bits);
    alt = SelectObject(dc, dib);
    std::fill(pixel, pixel + 64 * 64, 0x00FFFFFFu);
  }
  ~Bild() {
    SelectObject(dc, alt);
    DeleteObject(dib);
    DeleteDC(dc);
  }
  std::vector<uint32_t> Pixel() {
    GdiFlush();
    return {pixel, pixel + 64 * 64};
  }
};

TEST(Vorschau, ZweimalGezeichnetIstNichtsGezeichnet) {
  Bild b;
  const std::vector<uint32_t> leer = b.Pixel();
  const RECT clip{0, 0, 64, 64};
  ReferenzlinieZeichnen(b.dc, b.a, clip, true, -1e10f, 1e10f, {40, 20}, {10, 30});
  EXPECT_NE(b.Pixel(), leer);
  ReferenzlinieZeichnen(b.dc, b.a, clip, true, -1e10f, 1e10f, {40, 20}, {10, 30});
  EXPECT_EQ(b.Pixel(), leer);
}

// A line that misses the visible rectangle draws nothing but its cross.
TEST(Vorschau, VerfehlteReferenzlinieZeichntNurDasKreuz) {
  Bild b;
  const RECT clip{0, 0, 64, 64};
  ReferenzlinieZeichnen(b.dc, b.a, clip, false, -1e10f, 1e10f, {10, 100}, {0, 100});
  const std::vector<uint32_t> nachLinie = b.Pixel();
  EXPECT_EQ(std::count(nachLinie.begin(), nachLinie.end(), 0x00FFFFFFu), 64 * 64);
  // The part t in [10, 20] of the line through B = (32, 32) lies right of the picture.
  ReferenzlinieZeichnen(b.dc, b.a, clip, true, 10, 20, {40, 32}, {32, 32});
  const std::vector<uint32_t> mitKreuz = b.Pixel();
  // The cross: 9 + 9 pixels; the centre is inverted by both strokes and stays white.
  EXPECT_EQ(64 * 64 - std::count(mitKreuz.begin(), mitKreuz.end(), 0x00FFFFFFu), 16);
  EXPECT_EQ(mitKreuz[32 * 64 + 32], 0x00FFFFFFu);
}

}  // namespace wandgeometrie_test
