// The working modes: F12 and the menu commands move between construction, room planning and
// furnishing; each window mode keeps its own grid.
#include <gtest/gtest.h>

#include "Hauptfenster.h"
#include "KVPView.h"
#include "Perspektive.h"
#include "Programmrahmen.h"
#include "Programmzustand.h"
#include "Projekt.h"

namespace arbeitsmoditest {

struct ArbeitsmodiFixture : tProgrammFixture {
  ArbeitsmodiFixture() : tProgrammFixture("orvanplus_arbeitsmodi.ini") {}
  void SetUp() override {
    Beginnen();
    app = new tKVPApplication();
    ASSERT_NE(Main(), nullptr);
    Befehl(801, 1);
    ASSERT_NE(AktuellesProjekt(), nullptr);
  }
  void TearDown() override {
    if (Main() && AktuellesProjekt()) Befehl(1918, 1);
    Beenden();
  }
  bool Raster() const { return (AnzeigeSchalter & 0x4) != 0; }
};

TEST_F(ArbeitsmodiFixture, F12AndTheMenuCommandsMoveBetweenTheWorkingModes) {
  struct Schritt {
    uint16_t befehl;
    uint8_t arbeitsmodus, fenstermodus;
  };
  for (const Schritt& s : {Schritt{2478, 2, 1}, Schritt{2478, 0, 0}, Schritt{1916, 1, 0}, Schritt{2478, 0, 0},
                           Schritt{1919, 2, 1}, Schritt{1913, 0, 0}, Schritt{1914, 2, 1}, Schritt{1918, 0, 0}}) {
    Befehl(s.befehl, 1);
    EXPECT_EQ(Arbeitsmodus, s.arbeitsmodus) << s.befehl;
    EXPECT_EQ(Main()->Fenstermodus(), s.fenstermodus) << s.befehl;
  }
  // The mode-bar messages: into the design mode and back to the plan.
  SendMessageA(Main()->WindowHandle, 1807, 0, 0);
  EXPECT_EQ(Main()->Fenstermodus(), 1);
  SendMessageA(Main()->WindowHandle, 1809, 0, 0);
  EXPECT_EQ(Main()->Fenstermodus(), 0);
}

TEST_F(ArbeitsmodiFixture, EachWindowModeKeepsItsOwnGrid) {
  Main()->AendereGlobalenModus(0x4, 1);
  ASSERT_TRUE(Raster());
  for (int runde = 0; runde < 2; ++runde) {
    Befehl(1914, 1);
    if (runde == 0) {
      EXPECT_TRUE(Raster()) << "the design mode takes the plan's grid the first time";
      Main()->AendereGlobalenModus(0x4, 0);
    } else {
      EXPECT_FALSE(Raster()) << "the design mode's own grid";
    }
    Befehl(1913, 1);
    EXPECT_TRUE(Raster()) << "the plan's own grid, round " << runde;
  }
}

// The view bar's kind buttons reach the active view: the perspective button gives it the
// perspective manager of the design mode.
TEST_F(ArbeitsmodiFixture, TheViewBarChoosesTheKindOfTheActiveView) {
  Befehl(1914, 1);
  ASSERT_NE(Main()->dieViewleiste, nullptr);
  for (uint16_t zeile = 0; zeile < 3; ++zeile)
    EXPECT_NE(Main()->dieViewleiste->RadioKnopfmitID(2561, zeile), nullptr) << zeile;
  auto* view = dynamic_cast<tKVPView*>(Main()->FirstThat([](TWindowsObject* c) { return IstKVPView(c); }));
  ASSERT_NE(view, nullptr);
  // Pressed as the user presses it: the bar hands the message to the active view.
  Main()->dieViewleiste->RadioKnopfmitID(2561, 2)->EsWurdeGedrueckt();
  Pumpen();
  EXPECT_EQ(view->Status.Art, 2);
  EXPECT_NE(dynamic_cast<tkvMBManager*>(view->AktiverMBManager()), nullptr);
}

}  // namespace arbeitsmoditest
