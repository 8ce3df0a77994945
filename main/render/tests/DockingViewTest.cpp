// Docking a tool window at an edge of a host: the edge from the overlap, the strip's size, wishes
// and the settings.
#include <gtest/gtest.h>

#include <windows.h>

#include "DockingView.h"
#include "FwMeldungen.h"
#include "RenderTestHilfen.h"
#include "ResTexte.h"

namespace dockingviewtest {

TEST(DockingView, TheEdgeFollowsTheLargerShareOfTheOverlap) {
  const RECT h{0, 0, 800, 600};
  struct Fall { RECT v; uint8_t entscheidung; RECT streifen; };
  const Fall faelle[] = {
      {{-10, -10, 900, 700}, 4, {0, 0, 800, 600}},      // covers the host: right edge
      {{-50, -50, 100, 300}, 6, {0, 0, 100, 600}},      // left 300/600 beats top 100/800
      {{-50, -50, 400, 100}, 3, {0, 0, 800, 100}},      // top 400/800 beats left 100/600
      {{-50, -50, 400, 300}, 6, {0, 0, 400, 600}},      // equal shares: left wins over top
      {{700, 100, 900, 300}, 4, {700, 0, 800, 600}},
      {{100, 500, 300, 700}, 5, {0, 500, 800, 600}},
      {{100, 100, 200, 200}, 0, {}},                    // inside, touching no edge
      {{900, 900, 1000, 1000}, 0, {}},                  // no overlap
  };
  for (const Fall& f : faelle) {
    RECT streifen{};
    EXPECT_EQ(DockseiteAusUeberlappung(h, f.v, streifen), f.entscheidung) << f.v.left << "," << f.v.top;
    if (f.entscheidung) {
      EXPECT_TRUE(EqualRect(&streifen, &f.streifen)) << f.v.left << "," << f.v.top;
    }
  }
  const uint8_t kanten[7] = {3, 3, 3, 0, 3, 1, 2};
  for (uint8_t e = 0; e < 7; ++e) EXPECT_EQ(KanteFuerEntscheidung(e, 3), kanten[e]) << int(e);
}

class Wirt : public tFenstermitParasiten {
 public:
  Wirt() : tFenstermitParasiten(nullptr, "Dockwirt") {}
};

// A docking view over a plain pop-up window.
class TestDock : public tDockingView {
 public:
  HWND Fenster = nullptr;
  bool Andocken = true, Zeigen = true;
  uint8_t Modus = 0;
  RECT Wunsch{};
  uint16_t Abschnitt = 0;
  HWND dieView() override { return Fenster; }
  bool* ViewAndocken() override { return &Andocken; }
  bool sollViewAnzeigen() override { return Zeigen; }
  uint8_t* GewuenschterDockmodus() override { return &Modus; }
  RECT* GewuenschtesRect() override { return &Wunsch; }
  uint16_t iniAbschnittID() override { return Abschnitt; }
};

struct DockFixture : ::testing::Test {
  Wirt* wirt = nullptr;
  TestDock* dock = nullptr;
  RECT client{};
  void SetUp() override {
    MeldungenUnterdruecken();
    wirt = new Wirt();
    wirt->X = 0, wirt->Y = 0, wirt->Width = 900, wirt->Height = 700;
    ASSERT_TRUE(wirt->CreateIt());
    dock = new TestDock();
    dock->InitIt(wirt, 3, true, 0, 0);
    dock->Fenster = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "Werkzeug", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, 0, 0,
                                    100, 100, nullptr, nullptr, nullptr, nullptr);
    GetClientRect(wirt->WindowHandle, &client);
  }
  void TearDown() override {
    DestroyWindow(dock->Fenster);
    delete dock;
    TWindowsObject::Free(wirt);
    MeldungenZulassen();
  }
  // Places the tool window at a rectangle given in the host's client coordinates.
  void Platzieren(RECT r) {
    MapWindowPoints(wirt->WindowHandle, nullptr, reinterpret_cast<POINT*>(&r), 2);
    MoveWindow(dock->Fenster, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  }
};

TEST_F(DockFixture, StripsKeepBetweenTheMinimumAndFourFifthsOfTheHost) {
  const RECT h{0, 0, 800, 600};
  int32_t breite = 0, hoehe = 0;
  Platzieren({100, -300, 400, 700});  // 1000 pixels high, wished at the top
  dock->Modus = 3;
  EXPECT_EQ(dock->DockbereichFestlegen(h, breite, hoehe), 3);
  EXPECT_EQ(hoehe, 480);
  EXPECT_EQ(dock->Seite, 0);
  EXPECT_TRUE(dock->Angedockt);

  dock->Modus = 0;
  dock->Angedockt = false;
  Platzieren({100, -50, 400, 50});  // 100 pixels high over the top edge
  EXPECT_EQ(dock->DockbereichFestlegen(h, breite, hoehe), 3);
  EXPECT_EQ(hoehe, 170);
  EXPECT_EQ(breite, 170);

  dock->Andocken = false;  // docking switched off: no decision, not docked
  EXPECT_EQ(dock->DockbereichFestlegen(h, breite, hoehe), 0);
  EXPECT_FALSE(dock->Angedockt);
  EXPECT_EQ(breite, 0);
}

TEST_F(DockFixture, PlaceSearchReservesTheStripAndMovesTheToolWindowOverIt) {
  Platzieren({client.right - 150, 20, client.right + 50, 200});
  RECT rest = client;
  ASSERT_TRUE(dock->PlatzSuchen(rest));
  EXPECT_EQ(dock->Seite, 3);
  EXPECT_EQ(dock->Breite(), 170);
  EXPECT_EQ(rest.right, client.right - 170);
  RECT fenster;
  GetWindowRect(dock->Fenster, &fenster);
  MapWindowPoints(nullptr, wirt->WindowHandle, reinterpret_cast<POINT*>(&fenster), 2);
  EXPECT_TRUE(EqualRect(&fenster, &dock->Bereich));
  EXPECT_TRUE(dock->Folgen);
}

TEST_F(DockFixture, WishesChangeTheDockSwitch) {
  dock->Zeigen = false;  // no layout runs for a hidden tool window
  dock->Wuenschen(1, nullptr);
  EXPECT_EQ(dock->Modus, 0);
  EXPECT_TRUE(dock->Andocken);
  const RECT r{10, 20, 300, 400};
  dock->Wuenschen(1, &r);
  EXPECT_EQ(dock->Modus, 1);
  EXPECT_TRUE(EqualRect(&dock->Wunsch, &r));
  EXPECT_FALSE(dock->Andocken);
  dock->Wuenschen(5, nullptr);
  EXPECT_TRUE(dock->Andocken);
  dock->Wuenschen(9, nullptr);
  EXPECT_TRUE(dock->Andocken);  // larger modes leave the switch
}

TEST_F(DockFixture, SettingsAreReadOnceAndTheScreenReadRepairsWidths) {
  tTestEinstellungen einstellungen("orvan_docking.ini");
  dock->Abschnitt = 17760;
  const char* abschnitt = ResText(17760);
  ASSERT_NE(abschnitt, nullptr);
  einstellungen.Setzen(abschnitt, "TreeViewWidth", "0");
  einstellungen.Setzen(abschnitt, "ZeigeDateiSystem", "0");
  dock->INILesen(false);
  EXPECT_EQ(dock->TreeViewWidth, 0);
  EXPECT_TRUE(dock->Gelesen);
  einstellungen.Setzen(abschnitt, "ListViewWidth", "321");
  dock->INILesen(false);
  EXPECT_EQ(dock->ListViewWidth, 170);  // read once until made anew

  TestDock neu;
  neu.Fenster = dock->Fenster;
  neu.Abschnitt = 17760;
  neu.INILesenEX(false, RECT{0, 0, 1280, 1024});
  EXPECT_EQ(neu.TreeViewWidth, 170);
  EXPECT_EQ(neu.ListViewWidth, 321);

  dock->Seite = 2;
  dock->SetzeBereich(0, 0, 200, 500);
  dock->INISchreiben();
  EXPECT_EQ(einstellungen.Lesen(abschnitt, "Dockkante"), "2");
  EXPECT_EQ(einstellungen.Lesen(abschnitt, "Dockbreite"), "200");
  EXPECT_NE(einstellungen.Lesen(abschnitt, "ini_exPlNrmPosRight"), "<fehlt>");
}

}  // namespace dockingviewtest
