// The north arrow: its place in the plan area, when it can be picked, and the circle with the
// north line that the plan draws for it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

#include "Nordpfeil.h"
#include "Planbereich.h"
#include "Programmzustand.h"
#include "Testbild.h"
#include "Vektoren.h"

namespace nordpfeiltest {

using testbild::tBild;
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

struct NordpfeilFixture : ::testing::Test {
  uint32_t alteSchalter = 0;
  uint8_t alterModus = 0;
  float alterWinkel = 0;
  tNordpfeilDaten alteDaten;
  void SetUp() override {
    alteSchalter = AnzeigeSchalter, alterModus = Arbeitsmodus, alterWinkel = Nordwinkel;
    alteDaten = NordpfeilDaten();
    AnzeigeSchalter = kNordpfeilSchalter;
    Arbeitsmodus = 0;
    SetzePlanbereich(0, 0, 10, 10);
    NordpfeilDaten().Radius = 1;
    Nordpfeil().WirdVerschoben = false;
    Nordpfeil().NeuPlazieren({5, 5}, true, false);
  }
  void TearDown() override {
    AnzeigeSchalter = alteSchalter, Arbeitsmodus = alterModus, Nordwinkel = alterWinkel;
    NordpfeilDaten() = alteDaten;
    Nordpfeil().WirdVerschoben = false;
  }
  // 10 pixels a metre, the plan's y upward; the arrow at (5, 5) shows at (50, 50).
  static tWeltAbbildung Abbildung() { return {10, -10, 0, 100}; }
  int Zeichnen(tBild& bild) {
    Nordpfeil().inDC(bild.dc, Abbildung(), false, false);
    return bild.NichtWeiss();
  }
};

TEST_F(NordpfeilFixture, APlacementKeepsAnArrowInsideThePlanAreaAndFetchesOneOutside) {
  tovpNordpfeil& p = Nordpfeil();
  p.NeuPlazieren({2, 3}, false, false);
  EXPECT_FLOAT_EQ(p.Position.x, 5) << "inside the plan area the arrow stays";
  p.VerschiebeHorizontal({20, 0});
  EXPECT_FLOAT_EQ(p.Position.x, 25);
  p.NeuPlazieren({2, 3}, false, false);
  EXPECT_FLOAT_EQ(p.Position.x, 2);
  EXPECT_FLOAT_EQ(p.Position.y, 3);
  p.NeuPlazieren({7, 8}, true, false);
  EXPECT_FLOAT_EQ(p.Position.x, 7);
  // The corners are the radius square round the position.
  NordpfeilDaten().Radius = 0.5f;
  p.BerechneEcken();
  EXPECT_FLOAT_EQ(p.dieEcken[0].x, 6.5f);
  EXPECT_FLOAT_EQ(p.dieEcken[0].y, 7.5f);
  EXPECT_FLOAT_EQ(p.dieEcken[2].x, 7.5f);
  EXPECT_FLOAT_EQ(p.dieEcken[2].y, 8.5f);
}

TEST_F(NordpfeilFixture, ItCanBePickedOnlyWhileShownAndNotDraggedAndIsNeverDeleted) {
  tovpNordpfeil& p = Nordpfeil();
  EXPECT_TRUE(p.kannSelektiertSein(nullptr));
  EXPECT_FALSE(p.Loeschbar());
  bool geloescht = true;
  EXPECT_FALSE(p.AllgemeinLoeschenIntern(geloescht));
  EXPECT_FALSE(geloescht);
  p.WirdVerschoben = true;
  EXPECT_FALSE(p.kannSelektiertSein(nullptr));
  p.WirdVerschoben = false;
  AnzeigeSchalter = 0;
  EXPECT_FALSE(p.kannSelektiertSein(nullptr));
}

// With the north angle 0 the line runs up and down the screen through the circle's middle; a
// quarter turn lays it across.
TEST_F(NordpfeilFixture, TheFallbackSymbolIsACircleWithTheNorthLine) {
  struct Fall {
    float winkel;
    bool senkrecht;
  };
  for (const Fall& f : {Fall{0, true}, Fall{3.14159265f / 2, false}}) {
    SCOPED_TRACE(f.winkel);
    Nordwinkel = f.winkel;
    tBild bild(100, 100);
    // The plan's fill passes leave their pen and brush selected: the symbol stays a black outline.
    SelectObject(bild.dc, GetStockObject(BLACK_BRUSH));
    SelectObject(bild.dc, GetStockObject(WHITE_PEN));
    ASSERT_GT(Zeichnen(bild), 0);
    // r = (10 + 10) x 1 x 0.5 + 1 = 11 pixels round (50, 50).
    for (int d : {-9, -5, 5, 9}) {
      const int x = f.senkrecht ? 50 : 50 + d, y = f.senkrecht ? 50 + d : 50;
      EXPECT_EQ(bild.Pixel(x, y), kSchwarz) << "the north line at " << x << "," << y;
      const int qx = f.senkrecht ? 50 + d : 50, qy = f.senkrecht ? 50 : 50 + d;
      EXPECT_NE(bild.Pixel(qx, qy), kSchwarz) << "no line across at " << qx << "," << qy;
    }
    EXPECT_EQ(bild.Pixel(50 + 11, 50), kSchwarz) << "the circle";
    EXPECT_EQ(bild.Pixel(50, 50 - 11), kSchwarz);
    EXPECT_EQ(bild.Anzahl(kSchwarz, 0, 0, 100, 38), 0) << "nothing beyond the circle";
  }
}

TEST_F(NordpfeilFixture, NothingIsDrawnWhileHiddenDraggedOrInDesignModeWithoutItsFlag) {
  struct Fall {
    const char* was;
    uint32_t schalter;
    bool verschoben;
    uint8_t modus;
    bool designflag;
    bool gezeichnet;
  };
  for (const Fall& f : {Fall{"shown", kNordpfeilSchalter, false, 0, true, true},
                        Fall{"switch off", 0, false, 0, true, false},
                        Fall{"dragged", kNordpfeilSchalter, true, 0, true, false},
                        Fall{"design mode with its flag", kNordpfeilSchalter, false, 2, true, true},
                        Fall{"design mode without it", kNordpfeilSchalter, false, 2, false, false}}) {
    SCOPED_TRACE(f.was);
    AnzeigeSchalter = f.schalter;
    Nordpfeil().WirdVerschoben = f.verschoben;
    Arbeitsmodus = f.modus;
    NordpfeilDaten().ImDesignmodus = f.designflag;
    tBild bild(100, 100);
    EXPECT_EQ(Zeichnen(bild) > 0, f.gezeichnet);
  }
}

}  // namespace nordpfeiltest
