// Editing walls in the plan, against hand-computed ends: split (with offset and at the ends'
// limits), trim, cut, merge (equal thickness only), reversal; each one undo step.
#include "Geschoss.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "Wandbearbeitung.h"
#include "Wandbearbeitungswerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace wandbearbeitung_test {

using werkzeugtest::WerkzeugFixture;

struct BearbeitenFixture : WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    WandBearbeitenVersatz = 0;
  }
  void TearDown() override {
    WandBearbeitenVersatz = 0;
    WerkzeugFixture::TearDown();
  }
  tkvUrmauer* Wand(float x0, float y0, float x1, float y1, float dicke = 0.24f) {
    tkvUrmauer* m = g->Wand(x0, y0, x1, y1, dicke);
    EXPECT_TRUE(g->liste->AddOneWall(m));
    return m;
  }
  // Picks the wall at `pick` with the tool of the kind, then clicks at `ziel`.
  void Bearbeiten(uint8_t art, const tV2& pick, const tV2& ziel) {
    Modus(OV_INPUTMODE_BearbeitenWand, art);
    Klicken(pick);
    ASSERT_TRUE(M()->inEinemZyklus());
    Bewegen(ziel);
    Klicken(ziel);
    EXPECT_FALSE(M()->inEinemZyklus());
  }
  // Starts over with an empty storey: the undo steps go first, they may hold walls.
  void Leeren() {
    UndoschritteFreigeben();
    g->liste->AlleMauernLoeschen(false);
  }
  void EndenPruefen(const tkvUrmauer* m, const tV2& a, const tV2& e) {
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->derAnfangspunkt.x, a.x, 1e-4f);
    EXPECT_NEAR(m->derAnfangspunkt.y, a.y, 1e-4f);
    EXPECT_NEAR(m->derEndpunkt.x, e.x, 1e-4f);
    EXPECT_NEAR(m->derEndpunkt.y, e.y, 1e-4f);
  }
};

// The split follows the mouse's projection; the offset moves it away from the end nearer to
// the pick; it never comes closer than 0.02 to an end.
TEST_F(BearbeitenFixture, TrennenAmProjiziertenPunkt) {
  struct Fall {
    float versatz;
    tV2 pick, maus;
    float stelle;
  };
  const Fall faelle[] = {{0, {1, 0}, {2.3f, 1}, 2.3f},
                         {0.5f, {1, 0}, {2.3f, 1}, 2.8f},
                         {0.5f, {4, 0}, {2.3f, 1}, 1.8f},
                         {0, {1, 0}, {-3, 1}, 0.02f},
                         {0, {1, 0}, {9, 1}, 4.98f}};
  for (const Fall& f : faelle) {
    tkvUrmauer* w = Wand(0, 0, 5, 0);
    WandBearbeitenVersatz = f.versatz;
    Bearbeiten(0, f.pick, f.maus);
    ASSERT_EQ(g->liste->Count, 2) << f.stelle;
    EndenPruefen(w, {0, 0}, {f.stelle, 0});
    EndenPruefen(g->liste->Mauer(1), {f.stelle, 0}, {5, 0});
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(g->liste->Count, 1);
    EndenPruefen(w, {0, 0}, {5, 0});
    Leeren();
  }
}

// Trim brings only the picked wall to the other's axis; cut brings both to the crossing.
TEST_F(BearbeitenFixture, TrimmenUndSchneiden) {
  tkvUrmauer* a = Wand(0, 0, 3, 0);
  tkvUrmauer* b = Wand(4, -2, 4, 2);
  Bearbeiten(5, {2.5f, 0}, {4.05f, -1});
  EndenPruefen(a, {0, 0}, {4, 0});
  EndenPruefen(b, {4, -2}, {4, 2});
  ASSERT_TRUE(UndoAusfuehren(1));
  EndenPruefen(a, {0, 0}, {3, 0});

  Bearbeiten(6, {2.5f, 0}, {4.05f, -1});
  EndenPruefen(a, {0, 0}, {4, 0});
  EndenPruefen(b, {4, 0}, {4, 2});
  ASSERT_TRUE(UndoAusfuehren(1));
  EndenPruefen(a, {0, 0}, {3, 0});
  EndenPruefen(b, {4, -2}, {4, 2});
  ASSERT_TRUE(RedoAusfuehren(1));
  EndenPruefen(b, {4, 0}, {4, 2});
}

// Parallel walls have no crossing: the cycle ends without a change or a message.
TEST_F(BearbeitenFixture, ParalleleWaendeSchneidenNichts) {
  tkvUrmauer* a = Wand(0, 0, 3, 0);
  Wand(0, 2, 3, 2);
  Bearbeiten(6, {2.5f, 0}, {1, 2.05f});
  EndenPruefen(a, {0, 0}, {3, 0});
  EXPECT_TRUE(protokoll.Zeilen().empty());
}

// Two collinear touching walls of equal thickness become one; 0.24 and 0.2400001 do not.
TEST_F(BearbeitenFixture, VereinigenNurBeiGleicherDicke) {
  tkvUrmauer* a = Wand(0, 0, 2, 0);
  Wand(2, 0, 5, 0);
  Bearbeiten(1, {1, 0}, {3.5f, 0});
  ASSERT_EQ(g->liste->Count, 1);
  EndenPruefen(g->liste->Mauer(0), {0, 0}, {5, 0});
  ASSERT_TRUE(UndoAusfuehren(1));
  ASSERT_EQ(g->liste->Count, 2);
  EndenPruefen(a, {0, 0}, {2, 0});
  Leeren();

  Wand(0, 0, 2, 0, 0.24f);
  Wand(2, 0, 5, 0, 0.2400001f);
  Bearbeiten(1, {1, 0}, {3.5f, 0});
  EXPECT_EQ(g->liste->Count, 2);
}

// Reversal: clicked near the start the wall turns round, near its end nothing changes; undo and
// redo each turn it once.
TEST_F(BearbeitenFixture, RichtungUmdrehen) {
  tkvUrmauer* w = Wand(0, 0, 5, 0);
  Modus(OV_INPUTMODE_BearbeitenWand, 8);
  Klicken({4.5f, 0});
  EndenPruefen(w, {0, 0}, {5, 0});
  auto* werkzeug = dynamic_cast<tkvKW_WandRichtungUmdrehen*>(AktuellesWerkzeug());
  ASSERT_NE(werkzeug, nullptr);
  Klicken({0.5f, 0});
  EXPECT_TRUE(protokoll.Zeilen().empty());
  EndenPruefen(w, {5, 0}, {0, 0});
  ASSERT_TRUE(UndoAusfuehren(1));
  EndenPruefen(w, {0, 0}, {5, 0});
  ASSERT_TRUE(RedoAusfuehren(1));
  EndenPruefen(w, {5, 0}, {0, 0});
  EXPECT_FALSE(M()->inEinemZyklus());
}

// A click on no wall beeps and starts nothing.
TEST_F(BearbeitenFixture, KlickNebenDieWandPiept) {
  Wand(0, 0, 5, 0);
  Modus(OV_INPUTMODE_BearbeitenWand, 0);
  const int32_t piepse = Fehlerpiepse();
  Klicken({2, 3});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_FALSE(M()->inEinemZyklus());
}

}  // namespace wandbearbeitung_test
