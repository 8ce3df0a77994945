// Wall junctions through the two tools of mode 32: the walls overlapping the picked end go to the
// dialog, the chosen order is put into the wall list and recorded on the wall as one undo step;
// the editing tool deletes it again through its menu.
#include <cmath>
#include <vector>

#include "Urmauer.h"
#include "Verschneider.h"
#include "WandPolSchnitt.h"
#include "Wandverschneidungswerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace wandverschneidung_test {

using werkzeugtest::WerkzeugFixture;

struct Verschneidung : WerkzeugFixture {
  std::vector<std::vector<int32_t>> gefragt;   // the ids the dialog was shown, per call

  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  }
  void TearDown() override {
    WandPolyPromptSetzen(nullptr);
    VerschneidungsMenueSetzen(nullptr);
    UndoschritteFreigeben();
    WerkzeugFixture::TearDown();
  }
  tkvUrmauer* Wand(float x0, float y0, float x1, float y1) {
    tkvUrmauer* m = g->Wand(x0, y0, x1, y1, 0.24f);
    EXPECT_TRUE(g->liste->AddOneWall(m));
    return m;
  }
  // A dialog that reverses the order it is shown (ok) or is cancelled.
  void Dialog(bool ok) {
    WandPolyPromptSetzen([this, ok](HWND, int32_t n, tWallPolyItem* items) {
      std::vector<int32_t> ids;
      for (int32_t i = 0; i < n; ++i) {
        ids.push_back(items[i].wallId);
        EXPECT_EQ(items[i].order, i);
        EXPECT_EQ(items[i].pointCount, 4);
        items[i].order = n - 1 - i;
      }
      gefragt.push_back(ids);
      return ok ? 1 : 0;
    });
  }
  int32_t Stelle(tkvUrmauer* w) { return g->liste->IndexOf(w); }
};

TEST_F(Verschneidung, EndquadratIstAnBeidenEndenDickeLang) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  for (bool anfang : {true, false}) {
    tV2 q[4];
    WandEndquadrat(a, anfang, q);
    EXPECT_NEAR(std::hypot(q[1].x - q[0].x, q[1].y - q[0].y), 0.24f, 1e-4f);
    EXPECT_NEAR(std::hypot(q[2].x - q[3].x, q[2].y - q[3].y), 0.24f, 1e-4f);
    EXPECT_NEAR(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), 0.24f, 1e-3f);
  }
}

TEST_F(Verschneidung, ReihenfolgeGehtInDieWandlisteUndZurueck) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  tkvUrmauer* fern = Wand(10, 0, 10, 4);
  tkvUrmauer* b = Wand(4, -2, 4, 2);
  ASSERT_LT(Stelle(a), Stelle(b));
  Dialog(true);
  Modus(OV_INPUTMODE_BearbeitenWand, 9);
  Bewegen({3.8f, 0});
  Klicken({3.8f, 0});
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0], (std::vector<int32_t>{a->EID.id, b->EID.id})) << "the picked wall first, the far wall not";
  // Reversed: b cuts first and takes the lower place.
  EXPECT_LT(Stelle(b), Stelle(a));
  EXPECT_TRUE(tWallPolIntersection::Vorhanden(a));
  EXPECT_EQ(a->dieWandIDs, (std::vector<int32_t>{b->EID.id, a->EID.id}));
  EXPECT_EQ(a->dieWandPolSeite, 0) << "picked near its end";
  EXPECT_TRUE(UndoAusfuehren(1));
  EXPECT_LT(Stelle(a), Stelle(b));
  EXPECT_FALSE(tWallPolIntersection::Vorhanden(a));
  EXPECT_TRUE(RedoAusfuehren(1));
  EXPECT_TRUE(tWallPolIntersection::Vorhanden(a));
  (void)fern;
}

TEST_F(Verschneidung, AbbruchUndEinsameWand) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  Dialog(false);
  Modus(OV_INPUTMODE_BearbeitenWand, 9);
  Bewegen({0.2f, 0});
  Klicken({0.2f, 0});
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].size(), 1u) << "no other wall: the dialog still shows the one";
  EXPECT_FALSE(tWallPolIntersection::Vorhanden(a));
  const int32_t piepse = Fehlerpiepse();
  Bewegen({2, 3});
  Klicken({2, 3});   // beside every wall
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
}

TEST_F(Verschneidung, BearbeitenLoeschtUeberDasMenue) {
  tkvUrmauer* a = Wand(0, 0, 4, 0);
  tkvUrmauer* b = Wand(4, -2, 4, 2);
  Dialog(true);
  ASSERT_TRUE(WandverschneidungBearbeiten(a, false));
  int32_t menues = 0;
  VerschneidungsMenueSetzen([&](tMBManager*) {
    ++menues;
    return kBefehlVerschneidungLoeschen;
  });
  Modus(OV_INPUTMODE_BearbeitenWand, 10);
  const int32_t piepse = Fehlerpiepse();
  Bewegen({4, 1.5f});
  Klicken({4, 1.5f});   // b carries no junction: no menu, no beep
  EXPECT_EQ(menues, 0);
  EXPECT_EQ(Fehlerpiepse(), piepse);
  Bewegen({1, 0});
  Klicken({1, 0});
  EXPECT_EQ(menues, 1);
  EXPECT_FALSE(tWallPolIntersection::Vorhanden(a));
  EXPECT_LT(Stelle(a), Stelle(b)) << "the former order comes back";
}

}  // namespace wandverschneidung_test
