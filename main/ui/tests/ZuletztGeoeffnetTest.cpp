// The recent files in the main window: shown in the file menu during a menu loop, and the
// command of an entry.
#include <gtest/gtest.h>

#include <string>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "Kurzinfo.h"
#include "Meldungsprotokoll.h"
#include "Programmstart.h"
#include "TestEinstellungen.h"
#include "ZuletztGeoeffnet.h"

namespace {

struct RecentFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_recent_test.ini");
  std::string vorhanden = TempDatei("orvanplus_recent_vorhanden.ovpu");
  std::string fehlt = TempDatei("orvanplus_recent_fehlt.ovpu");
  tKVPApplication* app = nullptr;
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    DeleteFileA(ini.c_str());
    DeleteFileA(fehlt.c_str());
    HANDLE f = CreateFileA(vorhanden.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(f);
    WritePrivateProfileStringA("Projekte", "1", vorhanden.c_str(), ini.c_str());
    WritePrivateProfileStringA("Projekte", "2", fehlt.c_str(), ini.c_str());
    EinstellungenBeginnen(ini);
    app = new tKVPApplication();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    DeleteFileA(vorhanden.c_str());
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
  std::string Text(HMENU menu, UINT id) {
    char buf[600] = "";
    GetMenuStringA(menu, id, buf, sizeof buf, MF_BYCOMMAND);
    return buf;
  }
};

TEST_F(RecentFixture, FileMenuShowsTheStoredFilesOnlyDuringTheMenuLoop) {
  ASSERT_NE(Main(), nullptr);
  HWND w = Main()->WindowHandle;
  HMENU datei = UntermenueMitId(GetMenu(w), kDateimenueId);
  ASSERT_NE(datei, nullptr);
  const int vorher = GetMenuItemCount(datei);
  SendMessageA(w, WM_ENTERMENULOOP, 0, 0);
  EXPECT_EQ(Main()->MenueschleifeAktiv, 1);
  ASSERT_EQ(GetMenuItemCount(datei), vorher + 3);
  EXPECT_EQ(GetMenuItemID(datei, vorher), 816u);
  EXPECT_EQ(Text(datei, 817), "&1  orvanplus_recent_vorhanden.ovpu");
  EXPECT_EQ(Text(datei, 818), "&2  orvanplus_recent_fehlt.ovpu");
  SendMessageA(w, WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(Main()->MenueschleifeAktiv, 0);
  EXPECT_EQ(GetMenuItemCount(datei), vorher);
}

TEST_F(RecentFixture, EntryCommandOpensAReadableFileAndDropsAMissingOne) {
  HWND w = Main()->WindowHandle;
  SetFocus(w);  // menu commands go to the window that holds the focus
  SendMessageA(w, WM_COMMAND, 817, 0);
  EXPECT_EQ(Main()->GewaehlteProjektdatei, vorhanden);
  // The file exists but is no project: opening it reports why and opens nothing.
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find(vorhanden), std::string::npos) << protokoll.Zeilen()[0];
  EXPECT_FALSE(Main()->ProjektGeoeffnet);
  protokoll.Leeren();

  SendMessageA(w, WM_COMMAND, 818, 0);
  EXPECT_EQ(Main()->GewaehlteProjektdatei, vorhanden);  // nothing chosen
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find(" Die Datei '" + fehlt + "' existiert nicht!"), std::string::npos)
      << protokoll.Zeilen()[0];
  EXPECT_EQ(Dateiliste()->Anzahl, 1);
  char buf[MAX_PATH];
  GetPrivateProfileStringA("Projekte", "2", "<fehlt>", buf, sizeof buf, ini.c_str());
  EXPECT_STREQ(buf, "<fehlt>");
  // An entry number beyond the list does nothing.
  SendMessageA(w, WM_COMMAND, 824, 0);
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);
}

TEST_F(RecentFixture, MenuLoopChecksTheQuickInfoSwitches) {
  HWND w = Main()->WindowHandle;
  HMENU menu = GetMenu(w);
  const bool balken = KurzinfoArtAn(0), ansichten = KurzinfoArtAn(1);
  for (bool an : {true, false}) {
    KurzinfoArtSchalten(0, an);
    KurzinfoArtSchalten(1, !an);
    SendMessageA(w, WM_ENTERMENULOOP, 0, 0);
    EXPECT_EQ((GetMenuState(menu, 1055, MF_BYCOMMAND) & MF_CHECKED) != 0, an);
    EXPECT_EQ((GetMenuState(menu, 988, MF_BYCOMMAND) & MF_CHECKED) != 0, !an);
    SendMessageA(w, WM_EXITMENULOOP, 0, 0);
  }
  // The commands toggle the switches.
  SetFocus(w);
  SendMessageA(w, WM_COMMAND, 1055, 0);
  SendMessageA(w, WM_COMMAND, 988, 0);
  EXPECT_TRUE(KurzinfoArtAn(0));
  EXPECT_FALSE(KurzinfoArtAn(1));
  KurzinfoArtSchalten(0, balken);
  KurzinfoArtSchalten(1, ansichten);
}

}  // namespace
