// The main window's view windows: opened by the new-window command, followed as the active
// view, counted and limited, closed again.
#include <gtest/gtest.h>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "Programmstart.h"
#include "kvManager.h"

#include <string>

namespace {

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

struct ViewsFixture : ::testing::Test {
  std::string ini;
  tKVPApplication* app = nullptr;
  void SetUp() override {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    ini = std::string(dir) + "orvanplus_views.ini";
    MeldungenUnterdruecken();
    DeleteFileA(ini.c_str());
    EinstellungsdateiSetzen(ini.c_str());
    ProgrammParameterSetzen({});
    StartoptionenLesen();
    app = new tKVPApplication();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    DeleteFileA(ini.c_str());
    EinstellungsdateiSetzen(nullptr);
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
};

TEST_F(ViewsFixture, NewWindowCommandOpensAViewThatBecomesTheActiveOne) {
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(HoleAktuellenMBManager(), nullptr);
  SendMessageA(Main()->WindowHandle, WM_COMMAND, kCmNeuesFenster, 0);
  Pump();
  ASSERT_EQ(Main()->nViews(), 1);
  auto* erste = dynamic_cast<tKVPView*>(Main()->aktiveView);
  ASSERT_NE(erste, nullptr);
  EXPECT_EQ(erste->Ansichtsart, 2);  // kind 3 without an active view means 2
  EXPECT_EQ(erste->Nummer, 1);
  // The current manager is the view's construction-plan manager.
  EXPECT_NE(dynamic_cast<tkvKonstMBManager*>(HoleAktuellenMBManager()), nullptr);
  EXPECT_EQ(HoleAktuellenMBManager(), erste->AktiverMBManager());

  auto* zweite = dynamic_cast<tKVPView*>(Main()->NeueView(0));
  ASSERT_NE(zweite, nullptr);
  Pump();
  EXPECT_EQ(Main()->aktiveView, zweite);
  EXPECT_EQ(zweite->Nummer, 2);
  SendMessageA(Main()->derClient->WindowHandle, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(erste->WindowHandle), 0);
  Pump();
  EXPECT_EQ(Main()->aktiveView, erste);
  EXPECT_EQ(HoleAktuellenMBManager(), erste->AktiverMBManager());

  // Closing the active view hands the place to the other one.
  SendMessageA(erste->WindowHandle, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_EQ(Main()->nViews(), 1);
  EXPECT_EQ(Main()->aktiveView, zweite);
  EXPECT_EQ(HoleAktuellenMBManager(), zweite->AktiverMBManager());
  SendMessageA(zweite->WindowHandle, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_EQ(Main()->nViews(), 0);
  EXPECT_EQ(Main()->aktiveView, nullptr);
  EXPECT_EQ(HoleAktuellenMBManager(), nullptr);
}

TEST_F(ViewsFixture, NoMoreThanThirtyChildren) {
  ASSERT_NE(Main(), nullptr);
  int geoeffnet = 0;
  while (Main()->NeueView(2) && geoeffnet < 40) ++geoeffnet;
  EXPECT_EQ(Main()->nUnterfenster(), 30);
  EXPECT_GT(geoeffnet, 0);
  EXPECT_EQ(Main()->NeueView(2), nullptr);
}

}  // namespace
