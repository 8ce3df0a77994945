// The dimension cycles in a shown plan: the single dimension and its orientation switch, chains
// cut at wall faces, chains of clicked points, and angle dimensions by three and four points.
#include <gtest/gtest.h>

#include <cmath>

#include "Hilfslinien.h"
#include "Massesammlungen.h"
#include "Masszyklen.h"
#include "PlanTestRahmen.h"
#include "Winkelmass.h"

namespace masszyklen_test {

struct Masse : plantest::PlanFixture {
  void SetUp() override {
    PlanFixture::SetUp();
    AlleBemassungenFreigeben();
    Eingabearten().Art[OV_INPUTMODE_Bemassung] = 0;
    Eingabearten().Art[kModusWinkelmass] = 0;
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    UndoschritteFreigeben();
    AlleBemassungenFreigeben();
    PlanFixture::TearDown();
  }
  tkvMassZyklushandlerInterface* Mass(const tV2& start) {
    M()->StarteZyklus();
    auto* h = MassZyklusErzeugen(M(), start, nullptr, nullptr);
    M()->derZyklushandler = h;
    return h;
  }
  tkvWinkelMassZyklushandlerInterface* Winkel(const tV2& start) {
    M()->StarteZyklus();
    auto* h = WinkelMassZyklusErzeugen(M(), start, nullptr, nullptr);
    M()->derZyklushandler = h;
    return h;
  }
  template <class H> void Klick(H* h, const tV2& p) {
    h->WMMouseMoveMass(p, nullptr);
    h->MassLButtonDown(p, false, false, nullptr);
  }
  tkvBemassung* Nr(int32_t i) { return AlleMasse().Mass(i); }
};

TEST(Massorientierung, UeberspringtWasNichtsMisst) {
  struct Fall {
    const char* name;
    tV2 p0, p1;
    int32_t von, nach;
  };
  const Fall faelle[] = {
      {"same y: parallel to horizontal", {0, 0}, {4, 0}, 0, 1},
      {"same y: horizontal skips vertical", {0, 0}, {4, 0}, 1, 3},
      {"same x: parallel skips horizontal", {0, 0}, {0, 3}, 0, 2},
      {"oblique: every orientation", {0, 0}, {4, 3}, 1, 2},
      {"back to parallel", {0, 0}, {4, 3}, 4, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(NaechsteMassorientierung(f.von, f.p0, f.p1), f.nach);
  }
}

TEST_F(Masse, EinzelmassMitDreiKlicksUndUndo) {
  auto* h = Mass({0, 0});
  ASSERT_NE(h, nullptr);
  Klick(h, {4, 0});
  EXPECT_NE(M()->Zustand & kMBMasslinie, 0);
  h->ToggleRefPoint();   // to horizontal: the line still passes the mouse
  Klick(h, {2, 1.5f});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(M()->Zustand & kMBMasslinie, 0);
  ASSERT_EQ(AlleMasse().Count, 1);
  tkvBemassung* m = Nr(0);
  EXPECT_NEAR(m->Masslaenge(), 4.0f, 1e-5);
  EXPECT_NEAR(m->diePunkte[3].y, 1.5f, 1e-5);
  EXPECT_EQ(m->meineSammlung, &AlleMasse());
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleMasse().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(AlleMasse().Count, 1);
}

TEST_F(Masse, MassDerLaengeNullEntfaellt) {
  auto* h = Mass({1, 1});
  ASSERT_NE(h, nullptr);
  h->ToggleRefPoint();   // before the second click: nothing happens
  Klick(h, {1, 1});
  Klick(h, {1, 2});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(AlleMasse().Count, 0);
}

TEST_F(Masse, ArtDreiMachtKeinenZyklus) {
  Eingabearten().Art[OV_INPUTMODE_Bemassung] = 3;
  EXPECT_EQ(MassZyklusErzeugen(M(), {0, 0}, nullptr, nullptr), nullptr);
}

TEST_F(Masse, KettenmassWirdAnWandflaechenGeschnitten) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  Eingabearten().Art[OV_INPUTMODE_Bemassung] = 1;
  auto* h = Mass({-1, 2});
  ASSERT_NE(h, nullptr);
  Klick(h, {6, 2});
  Klick(h, {2.5f, 5});
  // The faces of the walls at x = 0 and x = 5 (0.24 thick, centred) cut the chain into five.
  ASSERT_EQ(AlleMasse().Count, 5);
  const float grenzen[6] = {-1, -0.12f, 0.12f, 4.88f, 5.12f, 6};
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Nr(i)->diePunkte[0].x, grenzen[i], 1e-4);
    EXPECT_NEAR(Nr(i)->diePunkte[1].x, grenzen[i + 1], 1e-4);
    EXPECT_NEAR(Nr(i)->diePunkte[3].y, 5.0f, 1e-4);   // all on one line
    EXPECT_EQ(Nr(i)->dieMassProps.dieAusrichtungsart, 1);
  }
  // One step takes the whole chain.
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleMasse().Count, 0);
}

TEST_F(Masse, KettenmassOhneSchnittIstEinEinzelmass) {
  Eingabearten().Art[OV_INPUTMODE_Bemassung] = 1;
  auto* h = Mass({0, 0});
  ASSERT_NE(h, nullptr);
  Klick(h, {3, 0});
  Klick(h, {1, 1});
  ASSERT_EQ(AlleMasse().Count, 1);
  EXPECT_NEAR(Nr(0)->Masslaenge(), 3.0f, 1e-5);
}

TEST_F(Masse, PunktketteEscapeUndProjektion) {
  Eingabearten().Art[OV_INPUTMODE_Bemassung] = 2;
  ASSERT_NE(Mass({0, 0}), nullptr);
  M()->Escape();   // one point: Escape aborts
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(AlleMasse().Count, 0);

  auto* h = Mass({0, 0});
  Klick(h, {2, 0});
  Klick(h, {5, 0.7f});   // off the line of the first two: its foot is taken
  M()->Escape();         // ends point entry only
  EXPECT_TRUE(M()->inEinemZyklus());
  Klick(h, {2, -1});     // places the line and finishes
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleMasse().Count, 2);
  EXPECT_NEAR(Nr(1)->diePunkte[1].x, 5.0f, 1e-5);
  EXPECT_NEAR(Nr(1)->diePunkte[1].y, 0.0f, 1e-5);
  EXPECT_NEAR(Nr(0)->Masslaenge() + Nr(1)->Masslaenge(), 5.0f, 1e-4);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleMasse().Count, 0);
}

TEST_F(Masse, WinkelmassDreiPunkteUndSektor) {
  struct Fall {
    const char* name;
    tV2 letzter;
    float grad;
  };
  // Legs east and north from the vertex (5, 5): a click between them dimensions the right
  // angle, one outside its complement.
  const Fall faelle[] = {{"inside", {5.5f, 5.5f}, 90}, {"outside", {4.5f, 4.5f}, 270}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AlleBemassungenFreigeben();
    auto* h = Winkel({0, 0});
    ASSERT_NE(h, nullptr);
    Klick(h, {1, 0});
    Klick(h, {0, 1});
    Klick(h, {5, 5});
    Klick(h, f.letzter);
    EXPECT_FALSE(M()->inEinemZyklus());
    ASSERT_EQ(AlleWinkelMasse().Count, 1);
    auto* w = dynamic_cast<tkvWinkelmass*>(AlleWinkelMasse().Mass(0));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(RadInGrad(w->derWinkel), f.grad, 1e-3);
    EXPECT_FLOAT_EQ(w->derScheitel.x, 5.0f);
  }
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleWinkelMasse().Count, 0);
}

TEST_F(Masse, WinkelmassVierPunkte) {
  Eingabearten().Art[kModusWinkelmass] = 1;
  auto* h = Winkel({0, 0});
  ASSERT_NE(h, nullptr);
  Klick(h, {2, 0});    // line 1 from (0, 0) to (2, 0)
  Klick(h, {5, -1});   // line 2 from (5, -1) ...
  Klick(h, {5, 3});    // ... to (5, 3): they meet at (5, 0)
  Klick(h, {1, 1});    // the symbol's vertex
  Klick(h, {0.5f, 1.5f});
  ASSERT_EQ(AlleWinkelMasse().Count, 1);
  auto* w = dynamic_cast<tkvWinkelmass*>(AlleWinkelMasse().Mass(0));
  EXPECT_NEAR(RadInGrad(w->derWinkel), 90.0f, 1e-3);
}

TEST_F(Masse, EscapeBautKeinWinkelmass) {
  auto* h = Winkel({0, 0});
  Klick(h, {1, 0});
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(AlleWinkelMasse().Count, 0);
}

}  // namespace masszyklen_test

namespace masszyklen_test {

TEST_F(Masse, GezeigteHilfslinienSchneidenDieKette) {
  AlleHilfslinien().FreeAll();
  AlleHilfslinien().NeueHilfsLinie({1, -3}, {1, 3}, false, &g->geschoss, derHilfslinienStift(), false);
  Eingabearten().Art[OV_INPUTMODE_Bemassung] = 1;
  struct Fall {
    const char* name;
    uint32_t schalter;
    int32_t masse;
  };
  const Fall faelle[] = {{"shown", kSchalterHilfslinien, 2}, {"hidden", 0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AlleBemassungenFreigeben();
    const uint32_t alt = AnzeigeSchalter;
    AnzeigeSchalter = (AnzeigeSchalter & ~kSchalterHilfslinien) | f.schalter;
    auto* h = Mass({0, 0});
    Klick(h, {3, 0});
    Klick(h, {1, 1});
    AnzeigeSchalter = alt;
    ASSERT_EQ(AlleMasse().Count, f.masse);
    EXPECT_NEAR(Nr(0)->diePunkte[1].x, f.masse == 2 ? 1.0f : 3.0f, 1e-4);
  }
  AlleHilfslinien().FreeAll();
}

}  // namespace masszyklen_test

namespace masszyklen_test {

TEST_F(Masse, WinkelmassZwischenZweiLinien) {
  AlleHilfslinien().FreeAll();
  AlleHilfslinien().NeueHilfsLinie({0, 0}, {4, 0}, false, &g->geschoss, derHilfslinienStift(), true);
  AlleHilfslinien().NeueHilfsLinie({1, 1}, {3, 3}, false, &g->geschoss, derHilfslinienStift(), true);
  AlleHilfslinien().NeueHilfsLinie({0, 2}, {4, 2}, false, &g->geschoss, derHilfslinienStift(), true);
  Eingabearten().Art[kModusWinkelmass] = 2;
  EXPECT_EQ(Winkel({2, 5}), nullptr);   // a first click beside every line starts nothing
  M()->BeendeZyklus(true, false, false);
  auto* h = Winkel({3, 0});
  ASSERT_NE(h, nullptr);
  Klick(h, {0.5f, 3.5f});   // beside every line: ignored
  Klick(h, {3.8f, 2});      // the parallel line: ignored
  Klick(h, {2.5f, 2.5f});   // the diagonal: they meet at (0, 0)
  Klick(h, {5, 5});         // the symbol's vertex
  Klick(h, {5.4f, 5.1f});   // inside the 45 degree sector
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleWinkelMasse().Count, 1);
  auto* w = dynamic_cast<tkvWinkelmass*>(AlleWinkelMasse().Mass(0));
  EXPECT_NEAR(RadInGrad(w->derWinkel), 45.0f, 1e-2);
  AlleHilfslinien().FreeAll();
}

}  // namespace masszyklen_test
