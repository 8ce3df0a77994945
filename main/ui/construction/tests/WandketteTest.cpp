// Clicks in a construction plan make walls and a room: the wall tool's cycle through the manager,
// snapping of the points, the inverted rubber band, and the end or abort of the cycle.
#include <cmath>

#include "PlanTestRahmen.h"
#include "Raum.h"
#include "Verschneider.h"

namespace wandkette_test {

using plantest::PlanFixture;

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

TEST_F(PlanFixture, VierKlickUndSchlussErgebenVierWaendeUndEinenRaum) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  const tV2 punkte[4] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}};
  for (const tV2& p : punkte) Klicken(p);
  ASSERT_TRUE(M()->inEinemZyklus());
  // Near the start: the point snaps onto it and the chain closes.
  Klicken({0.06f, -0.05f});
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(zyklus->Gebaut, 4);
  tkvMauerliste& l = *g->liste;
  ASSERT_EQ(l.Count, 4);
  for (int32_t i = 0; i < 4; ++i) {
    const tkvUrmauer* m = l.Mauer(i);
    EXPECT_FLOAT_EQ(m->dieMProps.Dicke, 0.24f);
    const tV2 a = punkte[i], e = punkte[(i + 1) % 4];
    EXPECT_FLOAT_EQ(m->derAnfangspunkt.x, a.x);
    EXPECT_FLOAT_EQ(m->derAnfangspunkt.y, a.y);
    EXPECT_FLOAT_EQ(m->derEndpunkt.x, e.x);
    EXPECT_FLOAT_EQ(m->derEndpunkt.y, e.y);
  }
  ASSERT_EQ(l.AnzahlRaeume(), 1);
  EXPECT_NEAR(l.dieWohnung->Raum(1)->Flaeche(), 4.76 * 3.76, 1e-3);
  // The four walls came in one undo step.
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(l.Count, 0);
}

TEST_F(PlanFixture, EscapeBautNichts) {
  for (const tV2& p : {tV2{0, 0}, tV2{5, 0}, tV2{5, 4}}) Klicken(p);
  ASSERT_TRUE(M()->inEinemZyklus());
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(zyklus->Gebaut, -1);
  EXPECT_EQ(g->liste->Count, 0);
  EXPECT_EQ(M()->Zustand & kMBZyklus, 0);
}

// A chain started near a wall end starts exactly on it; one start just outside the catch radius
// keeps the cursor's own point.
TEST_F(PlanFixture, KetteBeginntAmWandendeNurImFangradius) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(1, 1, 4, 1)));
  const float r = Fangradius();
  Klicken({4 + 0.3f * r, 1 + 0.2f * r});
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_EQ(zyklus->derStartpunkt.x, 4.0f);
  EXPECT_EQ(zyklus->derStartpunkt.y, 1.0f);
  M()->Escape();

  Klicken({4 + 1.3f * r, 1 + 0.1f * r});
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_GT(V2Abstand(zyklus->derStartpunkt, {4, 1}), r);
  M()->Escape();
}

// The rubber band is drawn inverted: drawing it twice leaves the picture as it was, and after a
// repaint (which draws it again over the fresh plan) the next move erases it cleanly.
TEST_F(PlanFixture, GummibandIstUmkehrbar) {
  Klicken({0, 0});
  Bewegen({3, 2});
  ASSERT_TRUE(M()->inEinemZyklus());
  ASSERT_EQ(GezeichneterZyklushandler(), zyklus);

  RECT r;
  GetClientRect(Client(), &r);
  plantest::tTestDIB bild(r);
  ASSERT_NE(bild.pixel, nullptr);
  HDC dc = bild.dc;
  const size_t n = bild.Anzahl();
  uint32_t* pixel = bild.pixel;
  const std::vector<uint32_t> leer(pixel, pixel + n);

  // The repaint: the plan (white) and then every mark.
  AlleMarkierungenMalen(M(), dc, r);
  GdiFlush();
  const std::vector<uint32_t> mitBand(pixel, pixel + n);
  EXPECT_NE(mitBand, leer);
  AlleMarkierungenMalen(M(), dc, r);
  GdiFlush();
  EXPECT_EQ(std::vector<uint32_t>(pixel, pixel + n), leer);

  // After the repaint the cycle draws into the repainted picture: the next move erases the band
  // drawn by the repaint and draws the new one.
  AlleMarkierungenMalen(M(), dc, r);
  tExtDC* fenster = M()->derZyklusDC;
  M()->derZyklusDC = tExtDC::AusDC(dc, false);
  Bewegen({4, 1});
  GdiFlush();
  const std::vector<uint32_t> neu(pixel, pixel + n);
  EXPECT_NE(neu, leer);
  ZyklusResteEntfernen();
  GdiFlush();
  EXPECT_EQ(std::vector<uint32_t>(pixel, pixel + n), leer);
  delete M()->derZyklusDC;
  M()->derZyklusDC = fenster;
}

// Moving to the same point again draws nothing; a forced move redraws.
TEST_F(PlanFixture, GleicherPunktZeichnetNichtNeu) {
  Klicken({1, 1});
  Bewegen({2, 2});
  const tV2 vorher = zyklus->derAktuellePunkt;
  GezeichneterZyklushandlerSetzen(nullptr);
  M()->ZyklusMove(vorher, false);
  EXPECT_EQ(GezeichneterZyklushandler(), nullptr);
  M()->ZyklusMove(vorher, true);
  EXPECT_EQ(GezeichneterZyklushandler(), zyklus);
  M()->Escape();
}

// Without a handler from the factory the manager stays outside a cycle.
TEST_F(PlanFixture, OhneHandlerKeinZyklus) {
  ZyklusFabriken().Wand = [](tkvKonstMBManager*, const tV2&, TBPObject*) -> tkvZyklushandler* { return nullptr; };
  Klicken({1, 1});
  EXPECT_FALSE(M()->inEinemZyklus());
  M()->BeendeZyklus(true, false, false);
  EXPECT_EQ(M()->derZyklusDC, nullptr);
  EXPECT_EQ(M()->Zustand & kMBZyklus, 0);
}

}  // namespace wandkette_test

namespace wandkette_test {

// A handler whose Escape means "end" builds its elements at Escape.
class tEndeBeiEscape : public plantest::tTestWandZyklus {
 public:
  using tTestWandZyklus::tTestWandZyklus;
  bool EscapeHeisstAbbrechen() override { return false; }
};

TEST_F(PlanFixture, EscapeAlsEndeBautDieKette) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ZyklusFabriken().Wand = [this](tkvKonstMBManager* m, const tV2& start, TBPObject*) -> tkvZyklushandler* {
    zyklus = new tEndeBeiEscape(m, start, dicke);
    return zyklus;
  };
  for (const tV2& p : {tV2{0, 0}, tV2{4, 0}, tV2{4, 3}}) Klicken(p);
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(zyklus->Gebaut, 2);
  EXPECT_EQ(g->liste->Count, 2);
}

// Escape with neither cycle nor drag returns to the selection tool.
TEST_F(PlanFixture, EscapeOhneZyklusWaehltDieSelektion) {
  int32_t gewaehlt = -1;
  WerkzeugFabrikSetzen([&](int32_t nummer, int32_t) { gewaehlt = nummer; });
  ASSERT_EQ(Werkzeugnummer(), 1);
  M()->Escape();
  WerkzeugFabrikSetzen(nullptr);
  EXPECT_EQ(Werkzeugnummer(), 0);
  EXPECT_EQ(gewaehlt, 0);
  EXPECT_EQ(VorherigeWerkzeugnummer(), 1);
}

}  // namespace wandkette_test
