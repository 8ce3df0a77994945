// Print state: fills and colours by colour mode, the suspension counters, the abort procedure.
#include <gtest/gtest.h>
#include <windows.h>

#include "Druckstatus.h"

namespace {

TEST(Druckstatus, ColourModesChangeFillsAndColoursOnlyWhilePrinting) {
  const COLORREF rot = RGB(255, 0, 0);
  struct Fall {
    bool drucken;
    int32_t modus;
    bool fuellen;
    COLORREF farbe;
  };
  for (const Fall& f : {Fall{false, 2, true, rot}, Fall{true, 0, true, rot}, Fall{true, 1, false, rot},
                        Fall{true, 2, false, RGB(0, 0, 0)}}) {
    DruckFarbmodusSetzen(f.modus);
    DruckStatusSetzen(f.drucken);
    EXPECT_EQ(FuellenBeimDrucken(true), f.fuellen) << f.drucken << f.modus;
    EXPECT_FALSE(FuellenBeimDrucken(false));
    EXPECT_EQ(DruckFarbe(rot), f.farbe) << f.drucken << f.modus;
  }
  // A single colour of one's own: the plan behind a shape in light grey.
  EinfarbigAusgeben(RGB(192, 192, 192));
  EXPECT_TRUE(DruckLaeuft());
  EXPECT_EQ(DruckFarbe(rot), RGB(192, 192, 192));
  DruckStatusSetzen(false);
  DruckFarbmodusSetzen(0);
}

TEST(Druckstatus, CountersNeverGoBelowZero) {
  EXPECT_TRUE(FunktionFrei(3));
  SperrZaehlerAendern(3, false);  // unbalanced lowering
  SperrZaehlerAendern(3, true);
  EXPECT_FALSE(FunktionFrei(3)) << "the later raise still holds";
  SperrZaehlerAendern(3, false);
  EXPECT_TRUE(FunktionFrei(3));
  FunktionenSperren(63, true);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(FunktionFrei(i)) << i;
  FunktionenSperren(63, false);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(FunktionFrei(i)) << i;
}

// A window whose message, pumped by the abort procedure, calls the procedure again.
int gInnereAntworten = 0;
LRESULT CALLBACK Wiedereintritt(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_APP) {
    gInnereAntworten += DruckAbbruchProzedur(nullptr, 0) ? 1 : 0;
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

TEST(Druckstatus, AbortProcedurePumpsOnceAndStopsWhenAborted) {
  WNDCLASSA k{};
  k.lpfnWndProc = Wiedereintritt;
  k.lpszClassName = "OrvanDruckabbruchTest";
  RegisterClassA(&k);
  HWND w = CreateWindowA("OrvanDruckabbruchTest", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  DruckAbbruchZuruecksetzen();
  PostMessageA(w, WM_APP, 0, 0);
  EXPECT_TRUE(DruckAbbruchProzedur(nullptr, 0));
  EXPECT_EQ(gInnereAntworten, 1) << "called while pumping: continue at once";
  EXPECT_TRUE(DruckAbbruchProzedur(nullptr, -4));  // spooler out of disk: go on
  EXPECT_FALSE(DruckAbbruchProzedur(nullptr, -1));
  DruckAbbrechen();
  EXPECT_TRUE(DruckAbgebrochen());
  EXPECT_FALSE(DruckAbbruchProzedur(nullptr, 0));
  DruckAbbruchZuruecksetzen();
  DestroyWindow(w);
}

}  // namespace
