// The opening direction: the quadrant rule, the leaf picture, and doors placed and turned with
// it. A door's hinge ends up at the corner of the mouse's quadrant, its leaf on the face towards
// the mouse.
#include "Oeffnungsrichtungswerkzeuge.h"
#include "Oeffnungswerkzeuge.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Tuerenverwalter.h"
#include "Undo.h"
#include "WerkzeugTestRahmen.h"

namespace oeffnungsrichtung_test {

TEST(Oeffnungsrichtung, QuadrantUndHervorgehobenesSymbol) {
  const tV2 c{2, 1}, u{1, 0}, n{0, 1};
  struct Fall {
    tV2 p;
    int32_t code;
    int32_t symbol;       // one leaf with a hinge to choose
    bool vorn;            // two leaves: the face of bit 1 clear
  };
  const Fall faelle[] = {{{1, 0}, 0, 0, true}, {{3, 0}, 1, 1, true}, {{1, 2}, 2, 3, false}, {{3, 2}, 3, 2, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    EXPECT_EQ(OeffnungsQuadrant(c, u, n, f.p), f.code);
    const tOeffnungsbild eins = OeffnungsbildBerechnen(c, u, 0.2f, 1.0f, false, true, f.code);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(eins.Symbole[i].Hervorgehoben, i == f.symbol);
    const tOeffnungsbild zwei = OeffnungsbildBerechnen(c, u, 0.2f, 1.0f, true, true, f.code);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(zwei.Symbole[i].Hervorgehoben, (i < 2) == f.vorn);
  }
  // On an axis counts as not beyond it.
  EXPECT_EQ(OeffnungsQuadrant(c, u, n, c), 0);
  // No move yet: the face of bit 1 clear.
  const tOeffnungsbild ohne = OeffnungsbildBerechnen(c, u, 0.2f, 1.0f, true, true, -1);
  EXPECT_TRUE(ohne.Symbole[0].Hervorgehoben && ohne.Symbole[1].Hervorgehoben);
  EXPECT_FALSE(ohne.Symbole[2].Hervorgehoben || ohne.Symbole[3].Hervorgehoben);
}

TEST(Oeffnungsrichtung, FluegellaengeUndBogen) {
  // The axis along +x: the clockwise normal points to -y, so B lies at y = -t/2.
  const tV2 c{0, 0}, u{1, 0};
  const tOeffnungsbild eins = OeffnungsbildBerechnen(c, u, 0.2f, 1.0f, false, true, 0);
  EXPECT_TRUE(eins.mitMittellinie);
  const tFluegelsymbol& s = eins.Symbole[0];
  EXPECT_NEAR(s.Angel.x, -0.5f, 1e-6);
  EXPECT_NEAR(s.Angel.y, -0.1f, 1e-6);
  EXPECT_NEAR(V2Abstand(s.Angel, s.Ende), 1.0f, 1e-6);   // one leaf: the full width
  // A quarter circle round the hinge from the leaf end to C, every point at the leaf's length.
  EXPECT_NEAR(s.Bogen[20].x, eins.Umriss[2].x, 1e-5);
  EXPECT_NEAR(s.Bogen[20].y, eins.Umriss[2].y, 1e-5);
  for (const tV2& p : s.Bogen) EXPECT_NEAR(V2Abstand(p, s.Angel), 1.0f, 1e-5);
  // Two leaves, or no hinge to choose: half-width leaves and no centre line.
  for (const bool zwei : {true, false}) {
    const tOeffnungsbild b = OeffnungsbildBerechnen(c, u, 0.2f, 1.0f, zwei, zwei, 0);
    EXPECT_FALSE(b.mitMittellinie);
    for (const tFluegelsymbol& f : b.Symbole) EXPECT_NEAR(V2Abstand(f.Angel, f.Ende), 0.5f, 1e-6);
  }
}

TEST(Oeffnungsrichtung, TuerflagsAusDemCode) {
  struct Fall {
    uint8_t seite;
    int32_t code;
    bool nachInnen, links;
  };
  // Face from bit 1, hinge from bits 0 and 1; -1 counts as bit 1 clear and bit 0 set.
  const Fall faelle[] = {{1, 0, false, true}, {1, 1, false, false}, {1, 2, true, false}, {1, 3, true, true},
                         {0, 0, true, true},  {0, 2, false, false}, {1, -1, false, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code * 10 + f.seite);
    bool innen = false, links = false;
    TuerRichtungAusCode(f.seite, f.code, innen, links);
    EXPECT_EQ(innen, f.nachInnen);
    EXPECT_EQ(links, f.links);
  }
}

struct RichtungFixture : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TuerenverwalterAnlegen("Z:\\ov_keine_tueren"));
    tovTuerenverwalter& v = *Tuerenverwalter();
    ASSERT_TRUE(KatalogobjektAufnehmen(Testzarge(), v.dieTuerZargen, v.dieTuerBlaetter));
    ASSERT_TRUE(KatalogobjektAufnehmen(Testblatt(), v.dieTuerZargen, v.dieTuerBlaetter));
    v.Ordnen();
    v.TypenAufbauen();
    AktuelleTuerDaten() = {};
    AktuelleTuerDaten().Breite = 0.9f;
    AktuelleTuerDaten().Hoehe = 2.0f;
    ASSERT_NE(ZargeFuerNr(AktuelleTuerDaten().Typ), nullptr);
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    if (g && g->liste) OeffnungsregisterFreigeben(*g->liste);
    TuerenverwalterFreigeben();
    WerkzeugFixture::TearDown();
  }
  tkvTuer* EinzigeTuer() {
    if (!OeffnungsregisterVorhanden(*g->liste) || OeffnungenVon(*g->liste).Anzahl() != 1) return nullptr;
    return dynamic_cast<tkvTuer*>(OeffnungenVon(*g->liste).Alle()[0]);
  }
  // The hinge of the door's swing (the centre of its first arc).
  static tV2 Angel(const tkvTuer& t) { return t.dasSymbol.Boegen.empty() ? tV2{} : t.dasSymbol.Boegen[0].Mitte; }
};

TEST_F(RichtungFixture, NeueTuerNimmtDieRichtungDerMaus) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  ASSERT_NE(dynamic_cast<tkvKW_Tuer*>(Modus(OV_INPUTMODE_Tuer, 0)), nullptr);
  // The first click only opens the direction step.
  Klicken({2.5f, 0.05f});
  EXPECT_EQ(EinzigeTuer(), nullptr);
  ASSERT_TRUE(M()->inEinemZyklus());
  ASSERT_NE(dynamic_cast<tFTWLOeffnungZH*>(M()->derZyklushandler), nullptr);
  // Mouse behind the start of the bottom wall, outside the room: hinge there, leaf outwards.
  Klicken({2.0f, -1.0f});
  EXPECT_FALSE(M()->inEinemZyklus());
  tkvTuer* tuer = EinzigeTuer();
  ASSERT_NE(tuer, nullptr);
  EXPECT_LT(Angel(*tuer).x, 2.5f);
  EXPECT_LT(Angel(*tuer).y, 0.0f);
  EXPECT_NEAR(tuer->dasLambda, 2.5f, 0.05f);
  // The settings keep their direction; the insertion is one undo step.
  EXPECT_TRUE(AktuelleTuerDaten().NachInnen);
  EXPECT_FALSE(AktuelleTuerDaten().LinksAngeschlagen);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(EinzigeTuer(), nullptr);
}

TEST_F(RichtungFixture, ShiftUndEscape) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  Modus(OV_INPUTMODE_Tuer, 0);
  // Escape in the direction step inserts nothing.
  Klicken({2.5f, 0.05f});
  ASSERT_TRUE(M()->inEinemZyklus());
  Taste(VK_ESCAPE);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(EinzigeTuer(), nullptr);
  // Shift at the click skips the step.
  KlickMit({2.5f, 0.05f}, MK_SHIFT);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_NE(EinzigeTuer(), nullptr);
}

TEST_F(RichtungFixture, RichtungEinerTuerAendern) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  tkvTuer* tuer = TuerEinfuegen(*g->liste, {2.5f, 0}, AktuelleTuerDaten(), ZargeFuerNr(AktuelleTuerDaten().Typ));
  ASSERT_NE(tuer, nullptr);
  ASSERT_TRUE(AnschlagAendernStarten(tuer, M()));
  ASSERT_NE(dynamic_cast<tkvKW_AnschlagAendern*>(AktuellesWerkzeug()), nullptr);
  ASSERT_TRUE(M()->inEinemZyklus());
  // Mouse ahead along the wall, inside the room: hinge at the end side, leaf inwards.
  Klicken({3.0f, 1.0f});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_GT(Angel(*tuer).x, 2.5f);
  EXPECT_GT(Angel(*tuer).y, 0.0f);
  // A wall hole has no direction: no tool.
  tkvSelektierbaresMitWandoeffnung* loch = WandlochEinfuegen(*g->liste, {1.0f, 0}, tWandlochDaten{});
  ASSERT_NE(loch, nullptr);
  EXPECT_FALSE(AnschlagAendernStarten(loch, M()));
  EXPECT_EQ(AktuellesWerkzeug(), nullptr);
  EXPECT_FALSE(M()->inEinemZyklus());
}

}  // namespace oeffnungsrichtung_test
