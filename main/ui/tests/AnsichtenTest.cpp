// The main window's view windows: opened by the new-window command, followed as the active
// view, counted and limited, closed again.
#include <gtest/gtest.h>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "Programmstart.h"
#include "TestEinstellungen.h"
#include "Meldungsprotokoll.h"
#include "KonstMBManager.h"
#include "kvManager.h"

#include <fstream>
#include <iterator>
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
  std::string ini = TempDatei("orvanplus_views.ini");
  tKVPApplication* app = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    FrischeEinstellungen(ini);
    app = new tKVPApplication();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    EinstellungenBeenden(ini);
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

// The catalogue picture asks for a folder and a name; the folder comes from a stand-in for the
// save dialog, the name dialog is answered by a timer while it runs modally.
std::string g_katalogWahl;
std::string KatalogWahl(HWND) { return g_katalogWahl; }

void CALLBACK NameEingeben(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA(nullptr, "Katalogbezeichnung");
  if (!dialog) return;
  KillTimer(nullptr, timer);
  SetDlgItemTextA(dialog, 512, "Stuehle");
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

std::string Dateiinhalt(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(ViewsFixture, CataloguePictureTakesFolderAndNameAndReportsWhatCannotBeWritten) {
  ASSERT_NE(Main(), nullptr);
  auto* view = dynamic_cast<tKVPView*>(Main()->NeueView(0));
  ASSERT_NE(view, nullptr);
  Pump();
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  tVerzeichnisWahl alt = VerzeichnisWahlSetzen(&KatalogWahl);
  tMeldungsprotokoll log;
  log.Einschalten();

  // The chosen path names the folder; the file holds the picture and the name with "#".
  g_katalogWahl = std::string(dir) + "Katalog\\#";
  const std::string datei = std::string(dir) + "Katalog.dir";
  DeleteFileA(datei.c_str());
  UINT_PTR timer = SetTimer(nullptr, 0, 50, &NameEingeben);
  SendMessageA(view->WindowHandle, kWMkvMiniDIBHardcopy, 0, 0);
  KillTimer(nullptr, timer);
  std::string inhalt = Dateiinhalt(datei);
  ASSERT_EQ(inhalt.size(), kKatalogbildGroesse + 9);
  EXPECT_EQ(inhalt.substr(0, 2), "BM");
  EXPECT_EQ(inhalt.substr(kKatalogbildGroesse), std::string("Stuehle#", 9));
  EXPECT_TRUE(log.Zeilen().empty());
  DeleteFileA(datei.c_str());

  // A folder that cannot take the file: the error names it.
  g_katalogWahl = std::string(dir) + "gibt_es_nicht_orvan\\Kat\\#";
  const std::string falsch = std::string(dir) + "gibt_es_nicht_orvan\\Kat.dir";
  timer = SetTimer(nullptr, 0, 50, &NameEingeben);
  SendMessageA(view->WindowHandle, kWMkvMiniDIBHardcopy, 0, 0);
  KillTimer(nullptr, timer);
  ASSERT_EQ(log.Zeilen().size(), 1u);
  EXPECT_NE(log.Zeilen()[0].find("Die Datei " + falsch + " konnte nicht geschrieben werden!"), std::string::npos)
      << log.Zeilen()[0];

  // Cancelling the folder choice ends the export quietly.
  g_katalogWahl.clear();
  SendMessageA(view->WindowHandle, kWMkvMiniDIBHardcopy, 0, 0);
  EXPECT_EQ(log.Zeilen().size(), 1u);

  // Into folder + name: one more zero after the name, and a closing report.
  ASSERT_TRUE(view->MiniDIBHardcopy(dir, "Leer"));
  const std::string direkt = std::string(dir) + "Leer.dir";
  inhalt = Dateiinhalt(direkt);
  EXPECT_EQ(inhalt.size(), kKatalogbildGroesse + 6);
  EXPECT_EQ(inhalt.substr(kKatalogbildGroesse), std::string("Leer\0\0", 6));
  ASSERT_EQ(log.Zeilen().size(), 2u);
  EXPECT_NE(log.Zeilen()[1].find("Icon wurde erzeugt"), std::string::npos);
  DeleteFileA(direkt.c_str());
  EXPECT_FALSE(view->MiniDIBHardcopy((std::string(dir) + "gibt_es_nicht_orvan\\").c_str(), "Leer"));
  EXPECT_EQ(log.Zeilen().size(), 3u);
  log.Ausschalten();
  VerzeichnisWahlSetzen(alt);
}

}  // namespace
