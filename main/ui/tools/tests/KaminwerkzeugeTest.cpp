// Chimney, column and scale-bar tools: the element's position from the insertion reference point
// and its turn, a snapped line turning the element, the insertion through the element kinds, and
// scale bars placed as one undo step.
#include <cmath>
#include <vector>

#include "Kaminwerkzeuge.h"
#include "Schornstein.h"
#include "Stuetze.h"
#include "Programmzustand.h"
#include "Undo.h"
#include "WerkzeugTestRahmen.h"

namespace kaminwerkzeuge_test {

struct Kamine : werkzeugtest::WerkzeugFixture {
  struct tEingefuegt {
    tV2 p;
    float winkel;
  };
  std::vector<tEingefuegt> eingefuegt;
  uint8_t referenz = 0;
  uint32_t schalter = 0;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    referenz = EinfuegeReferenzpunkt();
    schalter = AnzeigeSchalter;
    AktuelleKaminMasse() = {};
    AktuelleStuetzenMasse() = {};
    auto merken = [this](tkvKonstMBManager*, const tV2& p, float w) {
      eingefuegt.push_back({p, w});
      return true;
    };
    SchornsteinEinfuegen() = merken;
    StuetzeEinfuegen() = merken;
  }
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    SchornsteinEinfuegen() = nullptr;
    StuetzeEinfuegen() = nullptr;
    UndoschritteFreigeben();
    AlleMassstabBalken().FreeAll();
    AlleSchornsteine().FreeAll();
    AlleStuetzen().FreeAll();
    EinfuegeReferenzpunkt() = referenz;
    AnzeigeSchalter = schalter;
    WerkzeugFixture::TearDown();
  }
};

TEST_F(Kamine, PositionAusReferenzpunktUndWinkel) {
  // Along 0.4, across 0.6; the settings' angle 0 points the element down (direction (0, -1)).
  AktuelleKaminMasse().Werte[1] = 0.4f;
  AktuelleKaminMasse().Werte[2] = 0.6f;
  auto* w = dynamic_cast<tkvKW_Kamin*>(Modus(OV_INPUTMODE_Kamin, 0));
  ASSERT_NE(w, nullptr);
  struct Fall {
    uint8_t referenz;
    tV2 erwartet;
  };
  // position = point - fx * 0.3 * n - fy * 0.2 * d with d = (0, -1), n = (1, 0).
  const Fall faelle[] = {{0, {5, 5}}, {1, {5.3f, 4.8f}}, {3, {4.7f, 4.8f}}, {5, {4.7f, 5.2f}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.referenz);
    EinfuegeReferenzpunkt() = f.referenz;
    w->Fangpunkt = {5, 5};
    w->derFang = FangartKeiner;
    ASSERT_TRUE(w->ObjektAnpassen(M()));
    EXPECT_NEAR(w->diePosition.x, f.erwartet.x, 1e-5);
    EXPECT_NEAR(w->diePosition.y, f.erwartet.y, 1e-5);
    EXPECT_NEAR(w->derWinkel, 0.0f, 1e-6);
  }
  // On a line the element takes the line's direction: a line along y turns it by pi.
  EinfuegeReferenzpunkt() = 0;
  w->derFang = FangartStrecke;
  w->FangRichtung = {0, 1};
  w->ObjektAnpassen(M());
  EXPECT_NEAR(w->derWinkel, 3.14159265f, 1e-5);
  EXPECT_NEAR(w->dieRichtung.y, 1.0f, 1e-6);
}

TEST_F(Kamine, EinfuegenUndStuetzendaten) {
  EinfuegeReferenzpunkt() = 0;
  Modus(OV_INPUTMODE_Kamin, 0);
  Klicken({3, 4});
  ASSERT_EQ(eingefuegt.size(), 1u);
  EXPECT_NEAR(eingefuegt[0].p.x, 3.0f, 0.05f);
  // The column keeps the settings it was made with until told of a change.
  AktuelleStuetzenMasse().Werte[4] = 1.0f;
  auto* s = dynamic_cast<tkvKW_Saeule*>(Modus(OV_INPUTMODE_Saeule, 0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->NumDlgTyp(), 31);
  AktuelleStuetzenMasse().Werte[4] = 2.0f;
  Klicken({1, 1});
  ASSERT_EQ(eingefuegt.size(), 2u);
  EXPECT_NEAR(eingefuegt[1].winkel, 1.0f, 1e-6);
  s->Geaendert();
  Klicken({1, 1});
  EXPECT_NEAR(eingefuegt[2].winkel, 2.0f, 1e-6);
  // Without the element kind nothing is made: the beep.
  StuetzeEinfuegen() = nullptr;
  const int32_t piepse = Fehlerpiepse();
  Klicken({1, 1});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_EQ(eingefuegt.size(), 3u);
}

TEST_F(Kamine, MassstabsbalkenMitUndo) {
  EinfuegeReferenzpunkt() = 1;   // the bar's lower left corner at the click
  MSBalkenVorgabe() = {};
  MSBalkenVorgabe().dieLaenge = 4;
  MSBalkenVorgabe().dieHoehe = 0.5f;
  AnzeigeSchalter &= ~0x8000u;
  ASSERT_NE(dynamic_cast<tkvKW_MSBalken*>(Modus(kModusMSBalken, 0)), nullptr);
  Klicken({2, 3});
  ASSERT_EQ(AlleMassstabBalken().Count, 1);
  tkvMassstabBalken* b = AlleMassstabBalken().Balken(0);
  EXPECT_EQ(b->dasGeschoss(), &g->geschoss);
  EXPECT_NEAR(b->dieEcken[0].x, 2.0f, 0.05f);
  EXPECT_NEAR(b->dieEcken[0].y, 3.0f, 0.05f);
  EXPECT_NEAR(b->dieEcken[2].x - b->dieEcken[0].x, 4.0f, 1e-5);
  EXPECT_NE(AnzeigeSchalter & 0x8000u, 0u);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleMassstabBalken().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(AlleMassstabBalken().Count, 1);
}

// With the element kinds connected a click makes a real chimney or column of the current
// settings in the view's storey, one undo step each.
TEST_F(Kamine, ElementartenMachenEchteElemente) {
  EinfuegeReferenzpunkt() = 0;
  KaminStandardsLaden();
  AktuellerKamintypSetzen(1);
  KaminwerkzeugeAnschliessen();
  EXPECT_FLOAT_EQ(AktuelleKaminMasse().Quer(), 0.50f);
  EXPECT_FLOAT_EQ(AktuelleKaminMasse().Laengs(), 0.36f);
  Modus(OV_INPUTMODE_Kamin, 0);
  Klicken({3, 4});
  ASSERT_EQ(AlleSchornsteine().Count, 1);
  tovSchornstein* k = AlleSchornsteine().Schornstein(0);
  EXPECT_EQ(k->dasGeschoss(), &g->geschoss);
  EXPECT_EQ(k->dieDaten.Typ, 1);
  EXPECT_NEAR(k->derOrt.x, 3.0f, 0.05f);
  Modus(OV_INPUTMODE_Saeule, 0);
  Klicken({1, 1});
  ASSERT_EQ(AlleStuetzen().Count, 1);
  EXPECT_FLOAT_EQ(AlleStuetzen().Stuetze(0)->dieDaten.Breite, 0.30f);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleStuetzen().Count, 0);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleSchornsteine().Count, 0);
  AktuellerKamintypSetzen(0);
}

}  // namespace kaminwerkzeuge_test
