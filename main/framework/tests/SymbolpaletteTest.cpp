// The symbol palette control: choosing in the grid that opens while the button is held, the
// outside ids of palettes built from separate bitmaps, and a palette without a strip.
#include <gtest/gtest.h>

#include "PlusMinus.h"

#include <vector>

namespace {

std::vector<std::pair<WPARAM, LPARAM>> g_gewaehlt;
std::vector<WPARAM> g_befehle;

INT_PTR CALLBACK ProbeDialog(HWND, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SYMBOLGEWAEHLT) g_gewaehlt.emplace_back(wp, lp);
  if (m == WM_COMMAND) g_befehle.push_back(wp);
  return m == WM_INITDIALOG;
}

HBITMAP Bild(int b, int h) {
  HDC screen = GetDC(nullptr);
  HBITMAP bild = CreateCompatibleBitmap(screen, b, h);
  ReleaseDC(nullptr, screen);
  return bild;
}

void PumpPalette() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

struct PaletteFixture : ::testing::Test {
  HWND dialog = nullptr;
  tpsSymbolpalette* palette = nullptr;
  std::vector<int32_t> gemeldet;
  void SetUp() override {
    EinfacheFensterInitialisieren();
    g_gewaehlt.clear();
    g_befehle.clear();
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(312), nullptr, &ProbeDialog, 0);
    ASSERT_NE(dialog, nullptr);
    palette = dynamic_cast<tpsSymbolpalette*>(SimplesFensterVonHandle(GetDlgItem(dialog, 230)));
    ASSERT_NE(palette, nullptr);
    palette->SetzeOnKnopfChanged([](void* o, tpsSymbolpalette*, int32_t id) { static_cast<PaletteFixture*>(o)->gemeldet.push_back(id); },
                                 this);
  }
  void TearDown() override { DestroyWindow(dialog); }
  void Senden(UINT m, POINT p) { SendMessageA(palette->Fenster, m, 0, MAKELPARAM(p.x & 0xFFFF, p.y & 0xFFFF)); }
  // The middle of grid cell i in the palette's client coordinates.
  POINT Zelle(int i) {
    tSimpleSymbolpalette* g = palette->dieeigentlichePalette;
    POINT p{g->Raster.left + (i % palette->Spalten) * g->ZelleB + g->ZelleB / 2,
            g->Raster.top + (i / palette->Spalten) * g->ZelleH + g->ZelleH / 2};
    MapWindowPoints(dialog, palette->Fenster, &p, 1);
    return p;
  }
  POINT KnopfMitte() { return POINT{(palette->Knopf.left + palette->Knopf.right) / 2, (palette->Knopf.top + palette->Knopf.bottom) / 2}; }
};

TEST_F(PaletteFixture, HoldingTheButtonOpensTheGridAndTheReleaseChooses) {
  // Seven symbols of 10 x 10 in a strip of seven slots, in two rows.
  ASSERT_TRUE(palette->SetzeBitmapIntern(Bild(7 * 11 - 1, 10), 1, 7, 7, 2));
  EXPECT_EQ(palette->BildB, 10);
  EXPECT_EQ(palette->Spalten, 4);
  EXPECT_EQ(palette->Zeilen, 2);
  RECT c;
  GetClientRect(palette->Fenster, &c);
  EXPECT_EQ(palette->Knopf.right, c.right - 1);  // at the top right, one pixel in
  EXPECT_EQ(palette->Knopf.top, 1);
  EXPECT_EQ(palette->Knopf.right - palette->Knopf.left, 14);
  palette->Kommando = 4711;

  Senden(WM_LBUTTONDOWN, KnopfMitte());
  ASSERT_NE(palette->dieeigentlichePalette, nullptr);
  RECT k = palette->Knopf;
  MapWindowPoints(palette->Fenster, dialog, reinterpret_cast<POINT*>(&k), 2);
  EXPECT_EQ(palette->dieeigentlichePalette->Raster.left, k.right);  // beside the button's top right
  EXPECT_EQ(palette->dieeigentlichePalette->Raster.top, k.top);
  Senden(WM_MOUSEMOVE, Zelle(5));
  Senden(WM_MOUSEMOVE, Zelle(7));  // beyond the last symbol: none
  Senden(WM_MOUSEMOVE, Zelle(6));
  Senden(WM_LBUTTONUP, Zelle(6));
  PumpPalette();
  EXPECT_EQ(palette->dieeigentlichePalette, nullptr);
  EXPECT_EQ(palette->Gewaehlt, 6);
  EXPECT_EQ(gemeldet, (std::vector<int32_t>{5, -1, 6, 6}));
  EXPECT_EQ(g_gewaehlt, (std::vector<std::pair<WPARAM, LPARAM>>{{6, 230}}));
  EXPECT_EQ(g_befehle, std::vector<WPARAM>{4711});

  // Released outside the grid: the choice stays and nothing is reported as changed.
  Senden(WM_LBUTTONDOWN, KnopfMitte());
  Senden(WM_LBUTTONUP, POINT{-50, -50});
  EXPECT_EQ(palette->Gewaehlt, 6);
  EXPECT_EQ(g_gewaehlt.size(), 1u);
}

TEST_F(PaletteFixture, SeparateBitmapsMapInternalIndicesToTheirListPositions) {
  HBITMAP bilder[4] = {Bild(8, 8), nullptr, Bild(12, 6), Bild(6, 12)};
  ASSERT_TRUE(palette->SetzeNBitmaps(bilder, 3, 2, 0));
  EXPECT_EQ(palette->Anzahl, 3);
  EXPECT_EQ(palette->BildB, 12);  // cells of the largest width and height
  EXPECT_EQ(palette->BildH, 12);
  EXPECT_EQ(palette->GewaehlteID(), 2);
  EXPECT_EQ(palette->IDInt2Ext(1), 2);
  EXPECT_EQ(palette->IDExt2Int(3), 2);
  EXPECT_EQ(palette->IDExt2Int(1), -1);  // the invalid bitmap has no index
  palette->SetzeSymbol(1);  // no symbol: nothing
  palette->SetzeSymbol(2);  // already chosen: nothing
  EXPECT_TRUE(g_gewaehlt.empty());
  palette->SetzeSymbol(3);
  EXPECT_EQ(palette->Gewaehlt, 2);
  EXPECT_EQ(g_gewaehlt, (std::vector<std::pair<WPARAM, LPARAM>>{{3, 230}}));
  for (HBITMAP b : bilder)
    if (b) DeleteObject(b);
}

TEST_F(PaletteFixture, PaletteWithoutAStripIgnoresPresses) {
  EXPECT_FALSE(palette->SetzeBitmap(9999, 0, 4, 4, 0));
  Senden(WM_LBUTTONDOWN, POINT{5, 5});
  EXPECT_EQ(palette->dieeigentlichePalette, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  Senden(WM_LBUTTONUP, POINT{5, 5});
  EXPECT_TRUE(g_gewaehlt.empty());
  EXPECT_TRUE(gemeldet.empty());
}

}  // namespace
