// What a view shows, changed through its manager: every change is followed by the listeners
// beyond the view (only on a real change), a check of the selection and a redraw; the view
// follows deleted buildings, storeys and units; show-all and back; stepping through storeys.
#include <gtest/gtest.h>
#include <windows.h>

#include "Automationsmeldungen.h"
#include "DreiGebaeude.h"
#include "EindeutigeID.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Meldungen.h"
#include "Projekt.h"
#include "Undo.h"
#include "ViewTestRahmen.h"
#include "Wohneinheiten.h"

#include <string>
#include <vector>

namespace managersichttest {

// A project of three buildings (the first with three storeys, the others with two) in a shown
// frame whose view data is made after the buildings.
struct ManagerSicht : viewtest::ViewFixture {
  std::vector<tovpGebaeude*> b;
  std::vector<std::string> gehoert;

  void SetUp() override {
    MeldungenUnterdruecken();
    b = viewtest::DreiGebaeude();
    ASSERT_EQ(b.size(), 3u);
    ViewFixture::SetUp();
    delete view->dieGlobalenMBDaten;
    view->dieGlobalenMBDaten = new tGlobaleMBDaten();
    tSichtbarkeitsmeldungen& m = Sichtbarkeitsmeldungen();
    m.AussenAnsichten = [this](const VisInfo& v) { gehoert.push_back("aussen " + Modi(v)); };
    m.Storyboard = [this](const VisInfo& v) { gehoert.push_back("storyboard " + Modi(v)); };
    m.Vorschau = [this](const VisInfo& a, const VisInfo& n) { gehoert.push_back("vorschau " + Modi(a) + " " + Modi(n)); };
    m.Makro = [this](tMBManager*) { gehoert.push_back("makro"); };
  }
  void TearDown() override {
    Sichtbarkeitsmeldungen() = {};
    ViewFixture::TearDown();
    ProjektSchliessenOhneFrage();
    MeldungenZulassen();
  }
  // Building, storey display modes and the count of visible storeys.
  static std::string Modi(const VisInfo& v) {
    return std::to_string(v.Gebaeudeanzeige) + "/" + std::to_string(v.Geschossanzeige) + "/" +
           std::to_string(v.Geschosse ? v.Geschosse->Count : -1);
  }
  tGlobaleMBDaten& D() const { return *view->dieGlobalenMBDaten; }
  tkvEinGeschoss* G(int gb, int g) const { return b[static_cast<size_t>(gb)]->Geschoss(g); }
};

TEST_F(ManagerSicht, OnlyARealChangeReachesTheListenersAndRedraws) {
  // Mode 1 shows all seven storeys; mode 3 counts as 0, only the current one.
  ASSERT_EQ(Modi(D().Sicht), "1/1/7");
  M()->SetzeGSichtbarkeit(3);
  EXPECT_EQ(gehoert, (std::vector<std::string>{"aussen 1/1/7", "storyboard 1/0/5", "vorschau 1/1/7 1/0/5", "makro"}));
  EXPECT_EQ(M()->Neuzeichnungen, 1);
  // The same again changes nothing: only the macro representation hears of it, the view redraws.
  gehoert.clear();
  M()->SetzeGSichtbarkeit(0);
  EXPECT_EQ(gehoert, std::vector<std::string>{"makro"});
  // Hiding a storey that is not shown changes nothing, and nothing follows.
  gehoert.clear();
  const int vorher = M()->Neuzeichnungen;
  EXPECT_FALSE(M()->SetzeGeschossSichtbarkeit(G(0, 2), false));
  EXPECT_TRUE(gehoert.empty());
  EXPECT_EQ(M()->Neuzeichnungen, vorher);
  // A dialog that answers false changes nothing either; one that answers true is followed.
  EXPECT_FALSE(M()->AnzeigeSichtbarkeit([](tGlobaleMBDaten&) { return false; }));
  EXPECT_TRUE(gehoert.empty());
  EXPECT_TRUE(M()->AnzeigeSichtbarkeit([](tGlobaleMBDaten& d) { return d.SetzeGebaeudeanzeige(0), true; }));
  EXPECT_EQ(gehoert.front(), "aussen 1/0/5");
}

TEST_F(ManagerSicht, AStoreyChangeRedrawsOnlyWhenForcedOrWhenTheViewChanged) {
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, false);
  EXPECT_EQ(D().Sicht.aktG, G(0, 1));
  EXPECT_EQ(M()->Neuzeichnungen, 1);
  // Already current: no redraw unless forced.
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, false);
  EXPECT_EQ(M()->Neuzeichnungen, 1);
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, true);
  EXPECT_EQ(M()->Neuzeichnungen, 2);
  // Made current again with nothing changed: the record is the same, so no redraw.
  M()->AnzeigeAktuellesGeschossEX(G(0, 1), true, false);
  EXPECT_EQ(M()->Neuzeichnungen, 2);
}

TEST_F(ManagerSicht, StoreysStepUpAndDownWithinTheCurrentBuilding) {
  struct Schritt {
    int richtung, erwartet;
    bool gewechselt;
  };
  // From the ground floor: down stays, up twice reaches the top, up again stays.
  const Schritt schritte[] = {{0, 0, false}, {1, 1, true}, {1, 2, true}, {1, 2, false}, {0, 1, true}};
  for (const Schritt& s : schritte) {
    EXPECT_EQ(M()->GeschossWechseln(s.richtung), s.gewechselt) << s.richtung;
    EXPECT_EQ(D().Sicht.aktG, G(0, s.erwartet)) << s.richtung;
  }
  EXPECT_EQ(M()->AktuellesGeschossVonGebaeude(b[0]), G(0, 1));
  // The lift keys of a view go the same way.
  M()->Aufzug(true, false);
  EXPECT_EQ(D().Sicht.aktG, G(0, 2));
  M()->Aufzug(false, true);
  EXPECT_EQ(D().Sicht.aktG, G(0, 1));
}

TEST_F(ManagerSicht, ADeletedCurrentBuildingGivesWayToTheNextOrThePrevious) {
  struct Fall {
    int aktuell, geloescht, danach;
  };
  const Fall faelle[] = {
      {1, 1, 2},   // the next one
      {2, 2, 1},   // the last one: the previous one
      {0, 2, 0},   // not the current one: nothing
  };
  for (const Fall& f : faelle) {
    M()->AnzeigeAktuellesGebaeude(b[static_cast<size_t>(f.aktuell)], true);
    ASSERT_EQ(D().Sicht.aktGB, b[static_cast<size_t>(f.aktuell)]);
    M()->wbGebaeudeGeloescht(b[static_cast<size_t>(f.geloescht)]);
    EXPECT_EQ(D().Sicht.aktGB, b[static_cast<size_t>(f.danach)]) << f.aktuell << " " << f.geloescht;
    EXPECT_EQ(D().Sicht.aktG ? D().Sicht.aktG->dasGebaeude : nullptr, b[static_cast<size_t>(f.danach)]);
  }
  // A building of one storey, taken into the view's data when the view re-aligns with the
  // project. Its only storey going takes the building with it: the view moves to the previous one.
  tovpGebaeude* einzeln = NeuesGebaeude();
  ASSERT_EQ(einzeln->Count(), 1);
  M()->wbUeberpruefeGeschossSichtbarkeit(nullptr);
  M()->AnzeigeAktuellesGebaeude(einzeln, true);
  ASSERT_EQ(D().Sicht.aktGB, einzeln);
  M()->wbGeschossLoeschen(einzeln->Geschoss(0));
  EXPECT_EQ(D().Sicht.aktGB, b[2]);
}

TEST_F(ManagerSicht, DeletingTheCurrentBuildingIsOneUndoStepAndTheViewMovesOn) {
  M()->AnzeigeAktuellesGebaeude(b[1], true);
  gehoert.clear();
  ASSERT_TRUE(M()->GebaeudeLoeschen());
  EXPECT_EQ(AlleGebaeudeListe(), (std::vector<tovpGebaeude*>{b[0], b[2]}));
  EXPECT_EQ(D().Sicht.aktGB, b[2]);
  EXPECT_EQ(D().Count, 2) << "the view's data follow the project";
  EXPECT_EQ(gehoert.front(), "aussen 1/1/7");
  // Not one of the project's (any more): nothing happens.
  EXPECT_FALSE(M()->GebaeudeLoeschenEX(b[1]));
  EXPECT_FALSE(M()->GebaeudeLoeschenEX(nullptr));
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleGebaeudeListe(), b);
}

TEST_F(ManagerSicht, ADeletedCurrentUnitGivesWayToTheEmptyOne) {
  tovpWohneinheit* e = AlleWohneinheiten().NeueEinheit("Wohnung A");
  ASSERT_NE(e, nullptr);
  M()->AnzeigeAktuelleEinheit(e, true);
  ASSERT_EQ(D().Sicht.aktWE, e);
  M()->wbEinheitGeloescht(AlleWohneinheiten().LeereWohnEinheit);
  EXPECT_EQ(D().Sicht.aktWE, e);
  M()->wbEinheitGeloescht(e);
  EXPECT_EQ(D().Sicht.aktWE, AlleWohneinheiten().LeereWohnEinheit);
}

TEST_F(ManagerSicht, ShowAllRemembersTheModesItReplacedAndPutsThemBack) {
  // Putting back before anything was saved changes no mode.
  M()->NeueGBGSSichtbarkeit(true, 0);
  M()->NeueGBGSSichtbarkeit(false, 2);
  ASSERT_EQ(Modi(D().Sicht), "0/2/1");
  M()->AlleGBGSSichtbar(true);
  EXPECT_EQ(Modi(D().Sicht), "0/2/1");
  M()->AlleGBGSSichtbar(false);
  EXPECT_EQ(Modi(D().Sicht), "1/1/7");
  for (int32_t i = 0; i < D().Count; ++i) EXPECT_EQ(D().Eintrag(i)->Geschossanzeige, 1);
  M()->AlleGBGSSichtbar(true);
  EXPECT_EQ(Modi(D().Sicht), "0/2/1");
  EXPECT_EQ(D().Eintrag(1)->Geschossanzeige, 1);
}

// The user of a display choice dialog: once the dialog of the title is open, chooses the mode's
// radio button, marks the entries at the given list positions and presses the button.
struct tGeschossWahl {
  const char* titel = "Geschosse";
  int radio = 514;
  std::vector<int> markiert;
  int knopf = IDOK;
  bool gesehen = false;
  bool listeFrei = false;
};
tGeschossWahl gWahl;
void CALLBACK GeschossdialogBedienen(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND d = FindWindowA(nullptr, gWahl.titel);
  if (!d || !IsWindowVisible(d)) return;
  KillTimer(nullptr, timer);
  gWahl.gesehen = true;
  SendMessageA(GetDlgItem(d, gWahl.radio), BM_CLICK, 0, 0);
  gWahl.listeFrei = IsWindowEnabled(GetDlgItem(d, 510)) != FALSE;
  SendMessageA(GetDlgItem(d, 510), LB_SETSEL, FALSE, -1);
  for (int i : gWahl.markiert) SendMessageA(GetDlgItem(d, 510), LB_SETSEL, TRUE, i);
  SendMessageA(GetDlgItem(d, gWahl.knopf), BM_CLICK, 0, 0);
}

TEST_F(ManagerSicht, TheStoreysDialogChoosesWhatTheViewShowsAndCancelChangesNothing) {
  M()->AnzeigeAktuellesGeschoss(G(0, 0), true, false);
  M()->SetzeGSichtbarkeit(0);
  ASSERT_EQ(Modi(D().Sicht), "1/0/5");
  struct Fall {
    tGeschossWahl wahl;
    bool ok;
    std::string danach;
  };
  const Fall faelle[] = {
      {{"Geschosse", 514, {2}, IDCANCEL}, false, "1/0/5"},   // cancelled: nothing changes
      {{"Geschosse", 514, {2}, IDOK}, true, "1/2/6"},        // the current storey and the top one
      {{"Geschosse", 513, {}, IDOK}, true, "1/1/7"},         // all: the list is not asked
  };
  for (const Fall& f : faelle) {
    gWahl = f.wahl;
    gehoert.clear();
    SetTimer(nullptr, 0, 20, GeschossdialogBedienen);
    EXPECT_EQ(M()->AnzeigeSichtbareGeschosse(), f.ok);
    EXPECT_TRUE(gWahl.gesehen) << "the dialog opened";
    EXPECT_EQ(gWahl.listeFrei, f.wahl.radio == 514) << "the list only for the chosen storeys";
    EXPECT_EQ(Modi(D().Sicht), f.danach);
    EXPECT_EQ(gehoert.empty(), !f.ok) << "a choice is followed as every change of what the view shows";
  }
  EXPECT_EQ(D().Sicht.aktG, G(0, 0)) << "the current storey stays";
}

TEST_F(ManagerSicht, TheBuildingsDialogChoosesTheShownBuildings) {
  M()->AnzeigeAktuellesGebaeude(b[0], true);
  M()->SetzeGBSichtbarkeit(0);
  ASSERT_EQ(Modi(D().Sicht), "0/1/3");
  struct Fall {
    tGeschossWahl wahl;
    bool ok;
    std::string danach;
  };
  const Fall faelle[] = {
      {{"Gebäude", 514, {2}, IDCANCEL}, false, "0/1/3"},
      {{"Gebäude", 514, {2}, IDOK}, true, "2/1/5"},   // the current building and the third
      {{"Gebäude", 513, {}, IDOK}, true, "1/1/7"},
  };
  for (const Fall& f : faelle) {
    gWahl = f.wahl;
    SetTimer(nullptr, 0, 20, GeschossdialogBedienen);
    EXPECT_EQ(M()->AnzeigeSichtbaregebaeude(), f.ok);
    EXPECT_TRUE(gWahl.gesehen);
    EXPECT_EQ(Modi(D().Sicht), f.danach);
  }
}

// The building's numberer as the room book and automation see it: it records its events.
struct tNumerierer : tObjektMitEindeutigerID {
  tNumerierer() : tObjektMitEindeutigerID(5) {}
  std::vector<int32_t> ereignisse;
  int32_t TypeInfoID() override { return 5; }
  void EventAusloesen(int32_t bits, bool) override { ereignisse.push_back(bits); }
};

TEST_F(ManagerSicht, ADeletedBuildingsNumbererHearsThatItWent) {
  tNumerierer n;
  b[1]->derNumeriererEID = n.EID.id;
  M()->AnzeigeAktuellesGebaeude(b[2], true);
  ASSERT_TRUE(M()->GebaeudeLoeschenEX(b[0]));
  EXPECT_TRUE(n.ereignisse.empty()) << "another building's numberer hears nothing";
  ASSERT_TRUE(M()->GebaeudeLoeschenEX(b[1]));
  EXPECT_EQ(n.ereignisse, std::vector<int32_t>{64});
}

int gGeschossmeldungen = 0;
void GeschossmeldungZaehlen() { ++gGeschossmeldungen; }

TEST_F(ManagerSicht, AutomationHearsOfAStoreyChangeButNotOfARemake) {
  AutomationGeschossmeldungSetzen(GeschossmeldungZaehlen);
  gGeschossmeldungen = 0;
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, false);
  EXPECT_EQ(gGeschossmeldungen, 1);
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, true);   // already current
  M()->AnzeigeAktuellesGeschossEX(G(0, 2), true, false);
  EXPECT_EQ(gGeschossmeldungen, 1) << "neither a current storey nor the EX form tells automation";
  M()->GeschossWechseln(0);
  EXPECT_EQ(gGeschossmeldungen, 2);
  AutomationGeschossmeldungSetzen(nullptr);
}

TEST_F(ManagerSicht, DeletingTheCurrentStoreyIsOneUndoStepTheOnlyOneTakesItsBuilding) {
  M()->AnzeigeAktuellesGeschoss(G(0, 1), true, false);
  tkvEinGeschoss* mitte = G(0, 1);
  gehoert.clear();
  ASSERT_TRUE(M()->GeschossLoeschen());
  EXPECT_EQ(b[0]->Count(), 2);
  EXPECT_EQ(b[0]->IndexVon(mitte), -1);
  EXPECT_EQ(D().Sicht.aktG, G(0, 0)) << "the view moved to the storey below";
  EXPECT_EQ(gehoert.back(), "storyboard 1/1/6");
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(b[0]->IndexVon(mitte), 1) << "back at its place";

  // A building of one storey: its storey going takes the building, the view moves on.
  tovpGebaeude* einzeln = NeuesGebaeude();
  M()->wbUeberpruefeGeschossSichtbarkeit(nullptr);
  M()->AnzeigeAktuellesGebaeude(einzeln, true);
  ASSERT_TRUE(M()->GeschossLoeschen());
  EXPECT_EQ(AlleGebaeudeListe(), b);
  EXPECT_EQ(D().Sicht.aktGB, b[2]);
}

TEST_F(ManagerSicht, DeletingTheCurrentUnitIsOneUndoStepTheEmptyOneStays) {
  tovpAlleWohneinheiten& alle = AlleWohneinheiten();
  M()->AnzeigeAktuelleEinheit(alle.LeereWohnEinheit, true);
  EXPECT_FALSE(M()->EinheitLoeschen()) << "the empty unit stays";
  tovpWohneinheit* e = alle.NeueEinheit("Wohnung A");
  M()->AnzeigeAktuelleEinheit(e, true);
  ASSERT_TRUE(M()->EinheitLoeschen());
  EXPECT_EQ(alle.IndexVon(e), -1);
  EXPECT_EQ(D().Sicht.aktWE, alle.LeereWohnEinheit) << "the view left it before it went";
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(alle.IndexVon(e), 1);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(alle.IndexVon(e), -1);
}

TEST_F(ManagerSicht, DeletingAVariantTakesItsBuildingsForGoodTheLastOneKeepsThem) {
  // Two variants: the first holds the three buildings, the second a building of its own.
  tkvEineVariante* erste = VarianteHinzufuegen("Erste", 0);
  tkvEineVariante* zweite = VarianteHinzufuegen("Zweite", 0);
  for (tovpGebaeude* g : b) g->meineVariante = erste;
  tovpGebaeude* eigenes = NeuesGebaeude();
  eigenes->meineVariante = zweite;
  M()->wbUeberpruefeGeschossSichtbarkeit(nullptr);
  M()->AnzeigeAktuellesGebaeude(eigenes, true);
  EXPECT_FALSE(M()->VarianteLoeschenEx(nullptr));
  ASSERT_NE(DieUndoschritte(), nullptr);
  const int32_t schritte = DieUndoschritte()->Tiefe;

  ASSERT_TRUE(M()->VarianteLoeschenEx(zweite));
  EXPECT_EQ(AlleGebaeudeListe(), b);
  EXPECT_NE(D().Sicht.aktGB, eigenes) << "the view left the building before it went";
  EXPECT_EQ(AlleVarianten().Aktuelle, erste);
  EXPECT_EQ(DieUndoschritte()->Tiefe, schritte) << "no step can bring the building back into a variant that is gone";

  // The last variant: its buildings only leave it.
  ASSERT_TRUE(M()->VarianteLoeschen());
  EXPECT_EQ(AlleGebaeudeListe(), b);
  EXPECT_TRUE(AlleVarianten().Liste.empty());
  for (tovpGebaeude* g : b) EXPECT_EQ(g->meineVariante, nullptr);
  EXPECT_FALSE(M()->VarianteLoeschen()) << "nothing without variants";
}

}  // namespace managersichttest
