// Wall ends: a frame takes hold of one end of a wall without the wall, and moving the selected
// plan parts by a typed vector then moves that end alone; a click never takes an end.
#include "MauerEnde.h"
#include "NVPlanteile.h"
#include "PlanTestRahmen.h"
#include "Segment.h"
#include "Verschneider.h"
#include "Wand.h"

namespace wandenden_test {

using plantest::PlanFixture;

// A wall that only a dormer brings into the storey.
class tGaubenmauer : public tkvUrmauer {
 public:
  using tkvUrmauer::tkvUrmauer;
  bool NurFuerGauben() const override { return Gaube; }
  bool Gaube = true;
};

int32_t EndenIn(const tKSelektion& s) {
  int32_t n = 0;
  for (int32_t i = 0; i < s.nSelektierte(); ++i)
    if (dynamic_cast<tMauerEnde*>(s.SelektiertesNr(i))) ++n;
  return n;
}

TEST(Wandenden, AntwortenFuerIhreWand) {
  tTestgeschoss g;
  tkvUrmauer* w = g.Wand(0, 0, 4, 0);
  ASSERT_NE(w->dieEnden[0], nullptr);
  ASSERT_NE(w->dieEnden[1], nullptr);
  auto* a = dynamic_cast<tMauerEnde*>(w->dieEnden[0]);
  auto* e = dynamic_cast<tMauerEnde*>(w->dieEnden[1]);
  ASSERT_TRUE(a && e);
  EXPECT_EQ(a->derPunkt().x, 0);
  EXPECT_EQ(e->derPunkt().x, 4);
  EXPECT_EQ(a->TypeInfoID(), 0);
  EXPECT_FALSE(a->BraucheEID());
  EXPECT_EQ(a->PickTypeInfoID(), SegmentTypeInfo);
  EXPECT_FALSE(a->Loeschbar());
  bool geloescht = true;
  EXPECT_FALSE(a->AllgemeinLoeschenIntern(geloescht));
  EXPECT_FALSE(geloescht);
  EXPECT_FALSE(a->istInnerhalb({0, 0}));
  EXPECT_FALSE(a->istVerschiebbar());
  EXPECT_FALSE(a->DBLCLKbar());
  EXPECT_TRUE(a->WerdeGeloeschtMit(w));
  EXPECT_FALSE(a->WerdeGeloeschtMit(e));
  // The frame test counts its border; mode and scale do not matter.
  struct Fall {
    tRechteckS r;
    bool drin;
  };
  const Fall faelle[] = {{{-1, -1, 1, 1}, true}, {{0, 0, 1, 1}, true}, {{0.01f, -1, 1, 1}, false}, {{-1, 0.01f, 1, 1}, false}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(a->imRahmen(nullptr, f.r, true, 0), f.drin);
    EXPECT_EQ(a->imRahmen(nullptr, f.r, false, 0), f.drin);
  }
  delete w;
}

TEST(Wandenden, PolygonNachWinkelsumme) {
  const tV2 quadrat[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const tV2 uhrzeiger[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  const tV2 haken[] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {0, 1}};
  struct Fall {
    const tV2* poly;
    int32_t n;
    tV2 p;
    bool drin;
  };
  const Fall faelle[] = {{quadrat, 4, {1, 1}, true},  {uhrzeiger, 4, {1, 1}, true}, {quadrat, 4, {3, 1}, false},
                         {haken, 6, {2.5f, 2}, true}, {haken, 6, {1, 2}, false},    {quadrat, 2, {1, 1}, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y);
    EXPECT_EQ(PunktImPolygonWinkelsumme(f.p, f.poly, f.n), f.drin);
  }
  tTestgeschoss g;
  tkvUrmauer* w = g.Wand(0.5f, 0.5f, 4, 0.5f);
  const tAuswahlPolygon auswahl{quadrat, 4};
  EXPECT_TRUE(w->dieEnden[0]->imPolygon(nullptr, auswahl, true, 0));
  EXPECT_FALSE(w->dieEnden[1]->imPolygon(nullptr, auswahl, true, 0));
  delete w;
}

// After a counting start only the first stand-in of a wall asked without "again" answers; asked
// again every one does. A wall that only a dormer brings answers never and is never in a frame.
TEST(Wandenden, ZaehlenNurDasErsteEnde) {
  tTestgeschoss g;
  tkvUrmauer* w = g.Wand(0, 0, 4, 0);
  tkvSelektierbares* a = w->dieEnden[0];
  tkvSelektierbares* e = w->dieEnden[1];
  a->PNVZaehlenInit();
  EXPECT_TRUE(a->alsPlanTeilNumerischVerschiebbar(0));
  EXPECT_FALSE(e->alsPlanTeilNumerischVerschiebbar(0));
  EXPECT_TRUE(e->alsPlanTeilNumerischVerschiebbar(1));
  e->PNVZaehlenInit();
  EXPECT_TRUE(e->alsPlanTeilNumerischVerschiebbar(0));
  delete w;

  tGaubenmauer gaube({0, 0}, {4, 0}, Mauertyp(1), &g.geschoss, 0, g.liste);
  EXPECT_FALSE(gaube.dieEnden[0]->alsPlanTeilNumerischVerschiebbar(1));
  EXPECT_FALSE(gaube.dieEnden[0]->imRahmen(nullptr, {-1, -1, 1, 1}, true, 0));
  gaube.Gaube = false;
  EXPECT_TRUE(gaube.dieEnden[0]->imRahmen(nullptr, {-1, -1, 1, 1}, true, 0));
}

// Which ends the stand-ins mark: one end, both ends, a long face clicked (both) or framed
// (neither), an end face (its end).
TEST(Wandenden, EintragenMarkiertDieBewegtenEnden) {
  tTestgeschoss g;
  tkvUrmauer* w = g.Wand(0, 0, 4, 0);
  struct Fall {
    const char* name;
    std::vector<tkvSelektierbares*> teile;
    bool anfang, ende;
  };
  const Fall faelle[] = {{"Anfang", {w->dieEnden[0]}, true, false},
                         {"Ende", {w->dieEnden[1]}, false, true},
                         {"beide", {w->dieEnden[1], w->dieEnden[0]}, true, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<void*> mauern, vwaende;
    tPNVWandlisten l{&mauern, &vwaende};
    w->PNVZaehlenInit();
    for (tkvSelektierbares* t : f.teile) t->PNVMauerEintragen(&l);
    ASSERT_EQ(mauern.size(), 1u);
    EXPECT_EQ(mauern[0], w);
    tV2 a, e;
    bool aBewegt = false, eBewegt = false;
    w->HolePNVEnden(a, e, aBewegt, eBewegt, {1, 2});
    EXPECT_EQ(aBewegt, f.anfang);
    EXPECT_EQ(eBewegt, f.ende);
    EXPECT_EQ(a.y, f.anfang ? 2 : 0);
    EXPECT_EQ(e.x, f.ende ? 5 : 4);
    // Stretched by one end the wall shows marked; moved whole it does not.
    w->BlauMachen(true);
    EXPECT_EQ(w->istBlau, f.anfang != f.ende);
    w->BlauMachen(false);
    EXPECT_FALSE(w->istBlau);
  }
  delete w;
}

struct WandendenFixture : PlanFixture {
  tkvUrmauer* wand = nullptr;
  void SetUp() override {
    PlanFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    wand = g->Wand(0, 1, 6, 1);
    ASSERT_TRUE(g->liste->AddOneWall(wand));
    Selektieren();
    RahmenVollstaendig = true;
  }
  void TearDown() override {
    RahmenVollstaendig = true;
    PlanFixture::TearDown();
  }
  bool NumerischVerschieben(const tV2& v) {
    std::unique_ptr<tNVPlanteileInterface> teile(KSelektion()->NumerischVerschiebbarePlanteile());
    if (!teile) return false;
    return teile->VerschiebeFINAL(M(), v, 0, kUmfangAktuellesGeschoss);
  }
};

// A frame round one end of a long wall takes that end alone; a typed move then stretches the
// wall at that end, the other end stays, and one undo puts it back.
TEST_F(WandendenFixture, RahmenUmEinEndeVerschiebtNurDiesesEnde) {
  Ziehen({5.5f, 0.5f}, {6.5f, 1.5f});
  tKSelektion& s = *KSelektion();
  EXPECT_EQ(EndenIn(s), 1);
  EXPECT_FALSE(wand->istSelektiert());
  ASSERT_TRUE(NumerischVerschieben({1, 0}));
  EXPECT_FLOAT_EQ(wand->derAnfangspunkt.x, 0);
  EXPECT_FLOAT_EQ(wand->derEndpunkt.x, 7);
  EXPECT_FLOAT_EQ(wand->derEndpunkt.y, 1);
  EXPECT_FALSE(wand->istBlau);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_FLOAT_EQ(g->liste->Mauer(0)->derEndpunkt.x, 6);
}

// A frame round the whole wall takes its segments and both ends; the wall enters once and
// moves as a whole.
TEST_F(WandendenFixture, RahmenUmDieWandVerschiebtSieGanz) {
  Ziehen({-0.5f, 0.5f}, {6.5f, 1.5f});
  tKSelektion& s = *KSelektion();
  EXPECT_EQ(EndenIn(s), 2);
  std::unique_ptr<tNVPlanteileInterface> teile(s.NumerischVerschiebbarePlanteile());
  ASSERT_NE(teile, nullptr);
  auto* nv = dynamic_cast<tNVPlanteile*>(teile.get());
  ASSERT_NE(nv, nullptr);
  EXPECT_EQ(nv->dieMauern.size(), 1u);
  EXPECT_TRUE(nv->dieEchtenPTeile.empty());
  ASSERT_TRUE(nv->VerschiebeFINAL(M(), {0, 2}, 0, kUmfangAktuellesGeschoss));
  EXPECT_FLOAT_EQ(g->liste->Mauer(0)->derAnfangspunkt.y, 3);
  EXPECT_FLOAT_EQ(g->liste->Mauer(0)->derEndpunkt.y, 3);
}

// Clicks exactly on an end point step through what lies there but never take the end.
TEST_F(WandendenFixture, KlickNimmtNieEinEnde) {
  tKSelektion& s = *KSelektion();
  for (int i = 0; i < 4; ++i) {
    Klicken({6, 1});
    DoppelklickzeitAbwarten();
    EXPECT_EQ(EndenIn(s), 0) << "Klick " << i;
  }
}

// A selected end leaves the selection with its wall; deleting the selection leaves ends alone.
TEST_F(WandendenFixture, EndenGehenMitIhrerWand) {
  tKSelektion& s = *KSelektion();
  Ziehen({5.5f, 0.5f}, {6.5f, 1.5f});
  ASSERT_EQ(EndenIn(s), 1);
  EXPECT_FALSE(s.SelektionLoeschbar());
  tkvUrmauer* zweite = g->Wand(0, 4, 3, 4);
  tkvSelektierbares* v = nullptr;
  s.SelektionAendern(zweite->dieEnden[0], v, false);
  ASSERT_EQ(s.nSelektierte(), 1);
  delete zweite;
  EXPECT_EQ(s.nSelektierte(), 0);
}

}  // namespace wandenden_test
