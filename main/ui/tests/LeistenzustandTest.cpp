// The bars and menus follow project, working mode and an empty plan.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Hauptfenster.h"
#include "Programmrahmen.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Windowshilfen.h"

namespace {

struct LeistenFixture : tProgrammFixture {
  LeistenFixture() : tProgrammFixture("orvanplus_leisten.ini") {}
  void SetUp() override {
    Beginnen();
    app = new tKVPApplication();
  }
  void TearDown() override {
    Arbeitsmodus = 0;
    ProjektArbeitsmodus = 0;
    Beenden();
  }
  void Befehl(uint16_t id) { tProgrammFixture::Befehl(id, 1); }
  tRadioknopf* Werkzeug(uint16_t id) { return Main()->dieKLeiste->RadioKnopfmitID(2049, id); }
  // The ids of the mode bar's buttons that take a click.
  std::set<uint16_t> AktiveModusknoepfe() {
    std::set<uint16_t> r;
    for (tKnopf* k : Main()->dieMLeiste->dieKnoepfe)
      if (k->Eigenschaften.Meldung && k->istAktiv()) r.insert(k->Eigenschaften.Meldung);
    return r;
  }
};

TEST_F(LeistenFixture, WithoutAProjectOnlyNewAndOpenTakeAClick) {
  ASSERT_NE(Main(), nullptr);
  // New, open, the project assistant when its library is there, and the help button.
  std::set<uint16_t> ohne{1793, 1794, 1799};
  if (AssistentVerfuegbar()) ohne.insert(1872);
  EXPECT_EQ(AktiveModusknoepfe(), ohne);
  for (tKnopf* k : Main()->dieKLeiste->dieKnoepfe) EXPECT_FALSE(k->istAktiv()) << k->Eigenschaften.Meldung;
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Startmenue);

  Befehl(801);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  EXPECT_GT(AktiveModusknoepfe().size(), ohne.size());
  EXPECT_TRUE(Werkzeug(2)->istAktiv()) << "walls can be drawn";
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Modusmenues[0]);

  Befehl(805);
  EXPECT_EQ(AktiveModusknoepfe(), ohne) << "closed: back to the start";
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Startmenue);
}

TEST_F(LeistenFixture, RoomPlanningKeepsOnlyItsTools) {
  ASSERT_NE(Main(), nullptr);
  Befehl(801);
  auto raumplanung = [](uint16_t id) {
    return id == 0 || id == 2 || id == 10 || id == 11 || id == 34 || id == 74 || (id >= 87 && id <= 95);
  };
  for (uint8_t modus : {1, 0, 2}) {
    Arbeitsmodus = modus;
    Main()->Projektstatuswurdeveraendert();
    int gesehen = 0;
    for (tKnopf* k : Main()->dieKLeiste->dieKnoepfe) {
      auto* r = dynamic_cast<tRadioknopf*>(k);
      if (!r || !r->hatMeldung(2049)) continue;
      ++gesehen;
      const bool verborgen = modus == 1 ? !raumplanung(r->RadioId) : (r->RadioId == 34 || r->RadioId >= 87);
      EXPECT_EQ(r->SuperUnsichtbar, verborgen) << "mode " << int(modus) << ", tool " << r->RadioId;
    }
    EXPECT_GT(gesehen, 40);
    tKnopf* assistent = Main()->dieKLeiste->KnopfmitMeldung(1873);
    ASSERT_NE(assistent, nullptr);
    EXPECT_EQ(assistent->SuperUnsichtbar, modus != 0);
  }
}

TEST_F(LeistenFixture, AnEmptyPlanKeepsOpeningsAndChimneysOffUntilItsFirstElement) {
  ASSERT_NE(Main(), nullptr);
  Befehl(801);
  EXPECT_EQ(Main()->PlanungLeer, 1);
  for (uint16_t id : {4, 7, 8}) EXPECT_FALSE(Werkzeug(id)->istAktiv()) << id;
  EXPECT_FALSE(Main()->dieKLeiste->KnopfmitMeldung(2051)->istAktiv());
  EXPECT_TRUE(Werkzeug(9)->istAktiv() || !Werkzeug(9)->istSichtbar());
  SendMessageA(Main()->WindowHandle, kWMLeerePlanung, 0, 0);
  EXPECT_EQ(Main()->PlanungLeer, 0);
  for (uint16_t id : {4, 7, 8}) EXPECT_TRUE(Werkzeug(id)->istAktiv()) << id;
  EXPECT_TRUE(Main()->dieKLeiste->KnopfmitMeldung(2051)->istAktiv());
}

TEST_F(LeistenFixture, WorkingModeRulesOfTheMenuEnableInOnePassAndGreyInTheOther) {
  ASSERT_NE(Main(), nullptr);
  Befehl(801);
  HMENU menu = Main()->Modusmenues[0];
  auto alle = [&](UINT zustand) {
    for (UINT id : {993u, 1194u, 1195u, 1206u, 1219u, 1234u, 1655u, 1825u, 3008u}) EnableMenuItem(menu, id, MF_BYCOMMAND | zustand);
  };
  auto grau = [&](UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
  for (uint8_t modus : {0, 1, 2}) {
    Arbeitsmodus = modus;
    alle(MF_ENABLED);
    Main()->KMenueAnXArbeitsmodusAnpassen(menu, true);
    for (UINT id : {993u, 1194u, 1206u, 1219u, 1655u}) EXPECT_FALSE(grau(id)) << "pass 1 never greys " << id;
    alle(MF_GRAYED);
    Main()->KMenueAnXArbeitsmodusAnpassen(menu, false);
    for (UINT id : {993u, 1194u, 1206u, 1219u, 1655u}) EXPECT_TRUE(grau(id)) << "pass 0 never enables " << id;
    alle(MF_GRAYED);
    Main()->KMenueAnXArbeitsmodusAnpassen(menu, true);
    EXPECT_EQ(grau(1194), modus != 0) << "walls only in construction";
    EXPECT_EQ(grau(993), modus == 1) << "the floor-plan assistant not in room planning";
    EXPECT_TRUE(grau(1206)) << "texts have no rule";
    EXPECT_EQ(grau(3008), modus != 0);
  }
}

TEST_F(LeistenFixture, TheMenuRefreshTicksTheDisplaySwitchesAndGreysTheIconSets) {
  ASSERT_NE(Main(), nullptr);
  Befehl(801);
  HMENU menu = Main()->Modusmenues[0];
  for (bool an : {true, false}) {
    Main()->AendereGlobalenModus(0x2, an ? 1 : 0);
    Main()->HauptmenueAuffrischen(menu);
    EXPECT_EQ((GetMenuState(menu, 1824, MF_BYCOMMAND) & MF_CHECKED) != 0, an);
  }
  for (UINT id : {3252u, 3253u, 3254u}) {
    const UINT zustand = GetMenuState(menu, id, MF_BYCOMMAND);
    if (zustand != static_cast<UINT>(-1)) {
      EXPECT_TRUE(zustand & MF_GRAYED) << id;
    }
  }
  EXPECT_TRUE(GetMenuState(menu, 3265, MF_BYCOMMAND) & MF_GRAYED) << "no .ovpu file yet";
}

TEST_F(LeistenFixture, DesignModeShowsItsOwnMenu) {
  ASSERT_NE(Main(), nullptr);
  Befehl(801);
  ProjektArbeitsmodus = 1;
  Main()->Projektstatuswurdeveraendert();
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Modusmenues[1]);
  EXPECT_FALSE(Main()->dieKLeiste->istaktiv());
  ProjektArbeitsmodus = 0;
  Main()->Projektstatuswurdeveraendert();
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Modusmenues[0]);
  EXPECT_TRUE(Main()->dieKLeiste->istaktiv());
}

}  // namespace
