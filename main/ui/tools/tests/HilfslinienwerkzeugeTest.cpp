// The guide-line tools and the axis 2D lines in a shown plan.
#include "Elemente2D.h"
#include "Elementwerkzeuge.h"
#include "Hilfslinien.h"
#include "WerkzeugTestRahmen.h"

namespace hilfslinienwerkzeuge_test {

struct HLFixture : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    AlleHilfslinien().FreeAll();
    Arbeitspunkt().Winkel = 0;
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    UndoschritteFreigeben();
    AlleHilfslinien().FreeAll();
    Elemente2DFreigeben(&g->geschoss);
    Eingabearten() = tEingabearten{};
    WerkzeugFixture::TearDown();
  }
};

TEST_F(HLFixture, WaagerechteGeradeMitEinemKlick) {
  Eingabearten().HilfslinieAlsGerade = true;
  ASSERT_NE(Modus(OV_INPUTMODE_Hilfslinie, 1), nullptr);
  Klicken({1, 2});
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleHilfslinien().Count, 1);
  tkvHilfslinie* l = AlleHilfslinien().Linie(0);
  EXPECT_EQ(l->istStrecke, 0);
  EXPECT_NE(dynamic_cast<tkvHorizontaleHLinie*>(l), nullptr);
  EXPECT_NEAR(l->P1.y, 2.0f, 1e-4);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleHilfslinien().Count, 0);
}

TEST_F(HLFixture, FreieStreckeMitZweiKlicks) {
  Eingabearten().HilfslinieAlsGerade = false;
  ASSERT_NE(Modus(OV_INPUTMODE_Hilfslinie, 2), nullptr);
  Klicken({1, 1});
  EXPECT_TRUE(M()->inEinemZyklus());
  Klicken({3, 2});
  ASSERT_EQ(AlleHilfslinien().Count, 1);
  EXPECT_EQ(AlleHilfslinien().Linie(0)->istStrecke, 1);
  EXPECT_NEAR(AlleHilfslinien().Linie(0)->P2.x, 3.0f, 1e-4);
}

TEST_F(HLFixture, SenkrechteLinie2DFolgtDemArbeitspunkt) {
  struct Fall {
    const char* name;
    float winkel;
    tV2 ende;
  };
  // The vertical axis of a working point turned by a quarter runs along -x.
  const Fall faelle[] = {{"plain axes", 0, {1, 4}}, {"turned axes", 1.5707964f, {3, 1}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Elemente2DFreigeben(&g->geschoss);
    Arbeitspunkt().Winkel = f.winkel;
    ASSERT_NE(Modus(kModusLinie2D, 0), nullptr);
    Klicken({1, 1});
    Klicken({3, 4});
    ASSERT_EQ(Elemente2DVorhanden(&g->geschoss) ? Elemente2DVon(&g->geschoss).Count : 0, 1);
    auto* l = dynamic_cast<t2DLinie*>(Elemente2DVon(&g->geschoss).ElementNr(0));
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->P2.x, f.ende.x, 1e-3);
    EXPECT_NEAR(l->P2.y, f.ende.y, 1e-3);
  }
  EXPECT_EQ(AlleHilfslinien().Count, 0);
}

TEST_F(HLFixture, ArtenOhneWerkzeug) {
  EXPECT_EQ(Modus(OV_INPUTMODE_Hilfslinie, 6), nullptr);
  EXPECT_EQ(Modus(kModusLinie2D, 7), nullptr);
}

TEST_F(HLFixture, SenkrechtZuEinerGepicktenLinie) {
  Eingabearten().HilfslinieAlsGerade = true;
  AlleHilfslinien().NeueHilfsLinie({0, 1}, {4, 1}, false, &g->geschoss, derHilfslinienStift(), true);
  ASSERT_NE(Modus(OV_INPUTMODE_Hilfslinie, 3), nullptr);
  const int32_t piepse = Fehlerpiepse();
  Klicken({2, 5});   // beside every line: a beep, nothing made
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_EQ(AlleHilfslinien().Count, 1);
  Klicken({2, 1});   // on the line: the endless perpendicular through the click
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(AlleHilfslinien().Count, 2);
  tkvHilfslinie* l = AlleHilfslinien().Linie(1);
  EXPECT_NEAR(l->P1.x, 2.0f, 1e-3);
  EXPECT_NEAR(l->P2.x, 2.0f, 1e-3);
  EXPECT_EQ(l->istStrecke, 0);
}

TEST_F(HLFixture, ParallelLinie2DMitAbstand) {
  AlleHilfslinien().NeueHilfsLinie({0, 1}, {4, 1}, false, &g->geschoss, derHilfslinienStift(), true);
  ASSERT_NE(Modus(kModusLinie2D, 5), nullptr);
  Klicken({1, 1});   // picks the line; the parallel slides with the mouse
  Bewegen({1, 3});
  Klicken({1, 3});   // fixes it at y = 3
  Klicken({4, 3.2f});   // the end along the line
  ASSERT_EQ(Elemente2DVorhanden(&g->geschoss) ? Elemente2DVon(&g->geschoss).Count : 0, 1);
  auto* l = dynamic_cast<t2DLinie*>(Elemente2DVon(&g->geschoss).ElementNr(0));
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(l->P1.y, 3.0f, 1e-3);
  EXPECT_NEAR(l->P2.y, 3.0f, 1e-3);
  EXPECT_NEAR(l->P2.x, 4.0f, 1e-3);
}

}  // namespace hilfslinienwerkzeuge_test
