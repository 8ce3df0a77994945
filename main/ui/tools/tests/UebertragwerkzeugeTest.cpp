// The 2D pipette and the transfer tool through clicks in the plan: a source, then one target per
// click; stacked elements offer the menu only before a source is chosen; the pick table and the
// menu settings come back when the tool ends.
#include <cstring>

#include "Basispolygon.h"
#include "Elemente2D.h"
#include "Pickliste.h"
#include "Uebertragung.h"
#include "Uebertragwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace uebertragwerkzeuge_test {

using werkzeugtest::WerkzeugFixture;

struct Uebertragen : WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    Elemente2DBlockAnmelden();   // the plan picks 2D elements as the program does
  }
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    ElementwahlMenueSetzen(nullptr);
    UebertragOptionen() = {};
    UndoschritteFreigeben();
    Elemente2DFreigeben(&g->geschoss);
    WerkzeugFixture::TearDown();
  }
  // A square of side 2 at x0 in the storey, drawn with the line style.
  t2DPoly* Quadrat(float x0, int32_t stil, float rot) {
    const tV2 e[4] = {{x0, 0}, {x0 + 2, 0}, {x0 + 2, 2}, {x0, 2}};
    tElement2DEigenschaften p;
    p.Stil = stil;
    p.Farbe[0] = rot;
    auto* q = new t2DPoly(&g->geschoss, Element2DPoly, tSimples2DPolygon::CreateAusPunkten(e, 3, 0, 1), p);
    Element2DEinfuegen(q, false);
    return q;
  }
};

TEST_F(Uebertragen, QuelleDannJeKlickEinZielMitUndo) {
  t2DPoly* a = Quadrat(0, 3, 1.0f);
  t2DPoly* b = Quadrat(5, 1, 0.0f);
  t2DPoly* c = Quadrat(10, 2, 0.5f);
  auto* w = dynamic_cast<tkvKW_Eigenschaften2DUebertragen*>(Modus(kModusEigenschaften2D, 0));
  ASSERT_NE(w, nullptr);
  Klicken({0, 1});   // on the source's edge
  EXPECT_TRUE(w->QuelleGewaehlt);
  EXPECT_EQ(w->dieQuelle, a);
  EXPECT_EQ(b->Eigenschaften.Stil, 1) << "choosing the source changes nothing";
  Klicken({5, 1});
  Klicken({10, 1});
  for (t2DPoly* z : {b, c}) {
    EXPECT_EQ(z->Eigenschaften.Stil, 3);
    EXPECT_FLOAT_EQ(z->Eigenschaften.Farbe[0], 1.0f);
  }
  EXPECT_TRUE(UndoAusfuehren(1));   // one click, one step
  EXPECT_EQ(c->Eigenschaften.Stil, 2);
  EXPECT_EQ(b->Eigenschaften.Stil, 3);
}

TEST_F(Uebertragen, UebereinanderNurVorDerQuelleEinMenue) {
  t2DPoly* a = Quadrat(0, 3, 1.0f);
  t2DPoly* b = Quadrat(0, 1, 0.0f);   // the same place
  int32_t menues = 0;
  ElementwahlMenueSetzen([&](tMBManager*, const char*, const std::vector<tkvSelektierbares*>& da) {
    ++menues;
    EXPECT_EQ(da.size(), 2u);
    return da[0] == a ? 0 : 1;   // the menu offers both; take a
  });
  auto* w = dynamic_cast<tkvKW_Eigenschaften2DUebertragen*>(Modus(kModusEigenschaften2D, 0));
  ASSERT_NE(w, nullptr);
  Klicken({0, 1});
  EXPECT_EQ(menues, 1);
  EXPECT_EQ(w->dieQuelle, a);
  // With a source the same spot takes the first element of its kind, without a menu.
  Klicken({0, 1});
  EXPECT_EQ(menues, 1);
  EXPECT_EQ(b->Eigenschaften.Stil, 3);
}

TEST_F(Uebertragen, MenueOhneWahlLaesstKeineQuelle) {
  Quadrat(0, 3, 1.0f);
  Quadrat(0, 1, 0.0f);
  ElementwahlMenueSetzen([](tMBManager*, const char*, const std::vector<tkvSelektierbares*>&) { return -1; });
  auto* w = dynamic_cast<tkvKW_Eigenschaften2DUebertragen*>(Modus(kModusEigenschaften2D, 0));
  ASSERT_NE(w, nullptr);
  Klicken({0, 1});
  EXPECT_FALSE(w->QuelleGewaehlt);
  EXPECT_EQ(w->dieQuelle, nullptr);
}

TEST_F(Uebertragen, PicktabelleUndMenueschalterKommenZurueck) {
  std::memset(PickFilter, 1, sizeof PickFilter);
  PickFilter[15] = 0;
  MehrfachTrefferMenue = true;
  MehrfachTrefferMenueOhneStrg = true;
  uint8_t vorher[61];
  std::memcpy(vorher, PickFilter, sizeof vorher);
  ASSERT_NE(Modus(kModusEigenschaften2D, 0), nullptr);
  for (int32_t k : {2, 3, 4, 11, 19, 20, 21, 26, 27, 31, 55}) EXPECT_EQ(PickFilter[k], 0) << "kind " << k;
  EXPECT_EQ(PickFilter[15], 1);
  EXPECT_FALSE(MehrfachTrefferMenue);
  AktuellesWerkzeugSetzen(nullptr);
  EXPECT_EQ(std::memcmp(PickFilter, vorher, sizeof vorher), 0);
  EXPECT_TRUE(MehrfachTrefferMenue);
  EXPECT_TRUE(MehrfachTrefferMenueOhneStrg);
  std::memset(PickFilter, 1, sizeof PickFilter);
}

// ---- the transfer tool and its dialog --------------------------------------------------------------

TEST_F(Uebertragen, DialogWaehltQuelleSchaltetZieleUndUebertraegtGefiltert) {
  t2DPoly* a = Quadrat(0, 3, 1.0f);
  t2DPoly* b = Quadrat(5, 1, 0.0f);
  ASSERT_NE(Modus(OV_INPUTMODE_Uebertragen, 0), nullptr);
  tkvNumUebertragen* d = NumUebertragDialog();
  ASSERT_NE(d, nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({20, 20});   // nothing there: the beep
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  Klicken({0, 1});
  EXPECT_EQ(d->dasInterface.dieQuelle, a);
  EXPECT_EQ(d->dasInterface.aktTypeID(), Element2DTypeInfo);
  d->Quellschritt = false;
  Klicken({5, 1});
  ASSERT_NE(d->dasInterface.derUebertrager, nullptr);
  EXPECT_TRUE(d->dasInterface.derUebertrager->IstZiel(b));
  Klicken({0, 1});   // the source is never a target
  EXPECT_FALSE(d->dasInterface.derUebertrager->IstZiel(a));
  UebertragOptionen().Flag[kUebOpt2DLinientyp] = 1;
  EXPECT_TRUE(d->JetztUebernehmen());
  EXPECT_EQ(b->Eigenschaften.Stil, 3);
  EXPECT_FLOAT_EQ(b->Eigenschaften.Farbe[0], 1.0f);
  EXPECT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(b->Eigenschaften.Stil, 1);
  // A second click on a target takes it out again: nothing left to change.
  Klicken({5, 1});
  EXPECT_FALSE(d->JetztUebernehmen());
}

}  // namespace uebertragwerkzeuge_test
