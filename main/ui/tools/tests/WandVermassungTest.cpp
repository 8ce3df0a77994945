// The wall dimensioning tool: the wall under the mouse is offered, a click gives it automatic
// chains along its outside faces as one undo step; a cancelled settings dialog leaves nothing and
// keeps the cycle open.
#include <algorithm>
#include <cmath>

#include "FertigRaeume.h"
#include "Masszyklen.h"
#include "Programmzustand.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "WandVermassung.h"
#include "Wandmasse.h"
#include "WerkzeugTestRahmen.h"

namespace wandvermassung_test {

using werkzeugtest::WerkzeugFixture;

struct Wandvermassung : WerkzeugFixture {
  tMasskettenProps vorher;
  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    vorher = WandmassVorgaben();
    tMasskettenProps& v = WandmassVorgaben();
    v.Verwenden = v.Massstaeblich = v.AussenZeigen = v.InnenZeigen = v.OeffnungenZeigen = true;
    v.AbstandZurWand = 1.0f;
    v.AbstandGesamt = v.AbstandAussen = v.AbstandInnen = 0.5f;
  }
  void TearDown() override {
    WandmassDialogSetzen(nullptr);
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    AlleWandMasseFreigeben();
    WandmassVorgaben() = vorher;
    WerkzeugFixture::TearDown();
  }
  tkvUrmauer* Wand(float x0, float y0, float x1, float y1) {
    tkvUrmauer* m = g->Wand(x0, y0, x1, y1, 0.24f);
    EXPECT_TRUE(g->liste->AddOneWall(m));
    return m;
  }
  void Vermassen(const tV2& p) {
    ASSERT_NE(Modus(OV_INPUTMODE_Bemassung, 4), nullptr);
    ASSERT_TRUE(M()->inEinemZyklus());
    Bewegen(p);
    Klicken(p);
  }
  // The members of one chain kind, by their distance from the wall axis line y = 0.
  static std::vector<std::pair<float, float>> Glieder(const tkvAutoWandMass* a, uint8_t art) {
    std::vector<std::pair<float, float>> g;
    for (tkvWandBemassung* m : a->dieMasse)
      if (m->dieKettenart == art) g.push_back({std::fabs(m->diePunkte[2].y), m->Masslaenge()});
    std::sort(g.begin(), g.end());
    return g;
  }
};

TEST_F(Wandvermassung, FreieWandBeideSeitenMitUndo) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  Vermassen({2, 0.05f});
  EXPECT_FALSE(M()->inEinemZyklus()) << "without a settings dialog the dimension is kept at once";
  tkvAutoWandMass* mass = AutoWandMassVon(a);
  ASSERT_NE(mass, nullptr);
  EXPECT_TRUE(OptionsSchalter & kOptionWandvermassung);
  // No cuts on a free wall: only the outer chains, face 0 at 1.0 and face 2 at 1.0 + 0.5 from
  // the faces, which lie 0.12 off the axis.
  const auto aussen = Glieder(mass, 1);
  ASSERT_EQ(aussen.size(), 2u);
  EXPECT_NEAR(aussen[0].first, 1.12f, 1e-3f);
  EXPECT_NEAR(aussen[1].first, 1.62f, 1e-3f);
  for (const auto& g : aussen) EXPECT_NEAR(g.second, 4.0f, 1e-3f);
  EXPECT_TRUE(Glieder(mass, 2).empty());
  EXPECT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AutoWandMassVon(a), nullptr);
}

TEST_F(Wandvermassung, InnenketteHaeltAnDerInnenwand) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  Wand(2, 0, 2, 3);
  Vermassen({1, -0.05f});
  tkvAutoWandMass* mass = AutoWandMassVon(a);
  ASSERT_NE(mass, nullptr);
  std::vector<float> innen;
  for (const auto& g : Glieder(mass, 2)) innen.push_back(g.second);
  std::sort(innen.begin(), innen.end());
  ASSERT_EQ(innen.size(), 3u);
  EXPECT_NEAR(innen[0], 0.24f, 1e-3f);
  EXPECT_NEAR(innen[1], 1.88f, 1e-3f);
  EXPECT_NEAR(innen[2], 1.88f, 1e-3f);
}

TEST_F(Wandvermassung, AbgebrochenerDialogLaesstNichtsUndDerZyklusBleibt) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  int32_t dialoge = 0;
  WandmassDialogSetzen([&](tkvAutoWandMass& m, tMasskettenProps&) {
    ++dialoge;
    EXPECT_FALSE(m.dieMasse.empty()) << "the dialog shows the built chains";
    return 2;
  });
  OptionsSchalter &= ~kOptionWandvermassung;
  Vermassen({2, 0.05f});
  EXPECT_EQ(dialoge, 1);
  EXPECT_EQ(AutoWandMassVon(a), nullptr);
  EXPECT_TRUE(M()->inEinemZyklus());
  EXPECT_TRUE(OptionsSchalter & kOptionWandvermassung);
  // Beside every wall a click does nothing.
  Bewegen({2, 5});
  Klicken({2, 5});
  EXPECT_EQ(dialoge, 1);
}

int32_t g_gewaehlt = -1;

TEST_F(Wandvermassung, EscapeWaehltDieSelektion) {
  Wand(0, 0, 4, 0);
  WerkzeugWahlSetzen([](int32_t w) { g_gewaehlt = w; });
  g_gewaehlt = -1;
  ASSERT_NE(Modus(OV_INPUTMODE_Bemassung, 4), nullptr);
  ASSERT_TRUE(M()->inEinemZyklus());
  Bewegen({2, 0.05f});
  M()->Escape();
  WerkzeugWahlSetzen(nullptr);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(g_gewaehlt, 0);
  EXPECT_EQ(AlleWandMasse().Count, 0);
}

}  // namespace wandvermassung_test
