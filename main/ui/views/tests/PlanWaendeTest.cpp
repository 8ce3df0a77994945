// The plan of a storey of four walls round one room, painted into a DIB section by the plan
// view: wall pixels where the walls are, the room's inside left white.
#include <gtest/gtest.h>
#include <windows.h>

#include "ExtDC.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Mauerliste.h"
#include "Perspektive.h"
#include "Planansicht.h"
#include "Programmzustand.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "Wandsaetze.h"

#include <cmath>
#include <memory>
#include <vector>

namespace planwaendetest {

class EinGeschossPlan : public tkv2DMBManager {
 public:
  using tkv2DMBManager::tkv2DMBManager;
  tkvEinGeschoss* Geschoss = nullptr;
  std::vector<tkvEinGeschoss*> GezeigteGeschosse() override { return {Geschoss}; }
};

struct VierWaende : ::testing::Test {
  tovpGebaeude gebaeude{"", 0.0f, 0, 3};
  std::unique_ptr<tkvEinGeschoss> geschoss;
  tkvMauerliste* liste = nullptr;
  uint32_t alteSchalter = 0;

  void SetUp() override {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tGRec h;
    h.dieGeschosshoehe = 2.5f;
    geschoss = std::make_unique<tkvEinGeschoss>(&gebaeude, SturzhoehenVorgabe(), 0.0f, h, 0, 3);
    liste = new tkvMauerliste(geschoss.get());
    delete geschoss->dieMauerliste;
    geschoss->dieMauerliste = liste;
    const float p[5][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      ASSERT_TRUE(liste->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1),
                                                   geschoss.get(), 0, liste)));
    ASSERT_EQ(liste->AnzahlRaeume(), 1);
    alteSchalter = AnzeigeSchalter;
  }
  void TearDown() override { AnzeigeSchalter = alteSchalter; }
};

TEST_F(VierWaende, PlanHasWallPixelsWhereTheWallsAre) {
  // 40 pixels per metre round the room's middle (2, 1.5).
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -3, d.Welt[1] = -2, d.Welt[2] = 6, d.Welt[3] = 4;
  d.Speicher[2] = 240, d.Speicher[3] = 160;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = 2, d.Auge[1] = 1.5f, d.Auge[2] = 50;
  d.Ziel[0] = 2, d.Ziel[1] = 1.5f, d.Ziel[2] = 0;
  d.Oben[0] = 0, d.Oben[1] = 1, d.Oben[2] = 0;
  std::unique_ptr<teineGanzeWelt> welt{teineGanzeWelt::Create(StandardWeltsatz())};
  ASSERT_TRUE(welt && ViewWeltDatenAnwenden(d, *welt));
  tGlobaleMBDaten* daten = new tGlobaleMBDaten();
  EinGeschossPlan m(welt.get(), nullptr, &daten, nullptr, 0);
  m.Geschoss = geschoss.get();
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 240, -160, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t* pixel = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
  HGDIOBJ alt = SelectObject(dc, b);
  auto weiss = [&](float x, float y) {
    const tPlanAbbildung& a = welt->Planabbildung;
    const int px = static_cast<int>(std::lround(x * a.sx + a.ox)), py = static_cast<int>(std::lround(y * a.sy + a.oy));
    EXPECT_TRUE(px >= 0 && px < 240 && py >= 0 && py < 160) << x << ", " << y;
    if (px < 0 || px >= 240 || py < 0 || py >= 160) return false;
    GdiFlush();
    return (pixel[py * 240 + px] & 0xFFFFFF) == 0xFFFFFF;
  };
  for (bool gefuellt : {true, false}) {
    AnzeigeSchalter = gefuellt ? kSchalterWaendeGefuellt : 0;
    {
      std::unique_ptr<tExtDC> ext{tExtDC::AusDC(dc, false)};
      m.internalPaint(ext.get(), {0, 0, 240, 160}, false, false, welt.get());
    }
    // The wall faces lie 0.12 either side of the axes; filled walls show their body too.
    EXPECT_FALSE(weiss(2, -0.12f)) << gefuellt;
    EXPECT_FALSE(weiss(4.12f, 1.5f)) << gefuellt;
    EXPECT_FALSE(weiss(2, 3 + 0.12f)) << gefuellt;
    EXPECT_FALSE(weiss(-0.12f, 1.5f)) << gefuellt;
    EXPECT_TRUE(weiss(2, 1.5f)) << gefuellt;
    EXPECT_TRUE(weiss(2, -0.4f)) << gefuellt;
  }
  SelectObject(dc, alt);
  DeleteObject(b);
  DeleteDC(dc);
  delete daten;
}

TEST_F(VierWaende, WalkingStopsAtTheStoreysWalls) {
  std::unique_ptr<teineGanzeWelt> welt{teineGanzeWelt::Create(StandardWeltsatz())};
  ASSERT_TRUE(welt);
  tGlobaleMBDaten* daten = new tGlobaleMBDaten();
  daten->Sicht.aktG = geschoss.get();
  tkvMBManager m(welt.get(), nullptr, &daten, nullptr, 0);
  // The inner faces lie 0.12 inside the axes: walking north from the middle stops 0.025 short
  // of the face at y = 2.88.
  std::vector<tWalkWand> waende = m.WalkWaende();
  ASSERT_GE(waende.size(), 4u);
  tV2 k;
  ASSERT_TRUE(WalkKollision({2, 1.5f}, {2, 3.5f}, 1.6f, waende, k));
  EXPECT_NEAR(3.5f + k.y, 3 - 0.12f - 0.025f, 1e-4);
  EXPECT_NEAR(k.x, 0, 1e-4);
  EXPECT_FALSE(WalkKollision({2, 1.5f}, {2.5f, 2}, 1.6f, waende, k));
  delete daten;
}

}  // namespace planwaendetest
