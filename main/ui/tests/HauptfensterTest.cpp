// The application object and the main window, headless: start-up, menus and bars, the loop
// with thread messages, idle turns and the frame timer, and shut-down with the settings written.
#include <gtest/gtest.h>

#include <algorithm>

#include "Einstellungen.h"
#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "FwMeldungen.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "OwlDialog.h"
#include "Programmstart.h"
#include "TestEinstellungen.h"
#include "Texte.h"
#include "Windowshilfen.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string TempIni() { return TempDatei("orvanplus_test.ini"); }

std::string IniValue(const std::string& file, const char* section, const char* key) {
  char buf[256];
  GetPrivateProfileStringA(section, key, "<fehlt>", buf, sizeof buf, file.c_str());
  return buf;
}

// An application whose loop a test can steer through the interface library's idle service.
class TestApp : public tKVPApplication {
 public:
  int idleTurns = 0;
  std::function<int32_t(TestApp&, int32_t)> onIdle;
  int32_t kvConOnIdle(int32_t n) override { return onIdle ? onIdle(*this, n) : 0; }
};

struct AppFixture : ::testing::Test {
  std::string ini = TempIni();
  TestApp* app = nullptr;
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    FrischeEinstellungen(ini);
    app = new TestApp();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
};

TEST_F(AppFixture, StartsWithMenuBarsAndStatusLineAndClosesWritingThePlacement) {
  ASSERT_NE(Main(), nullptr);
  HWND w = Main()->WindowHandle;
  ASSERT_TRUE(IsWindow(w));
  char cls[128];
  GetClassNameA(w, cls, sizeof cls);
  EXPECT_STREQ(cls, "KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}");
  EXPECT_EQ(FindWindowA(cls, nullptr), w);
  char title[128];
  GetWindowTextA(w, title, sizeof title);
  EXPECT_STREQ(title, "OrvanPlus 1.0");
  HMENU menu = GetMenu(w);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 3);  // the network popup is gone: ovNet is not there
  EXPECT_NE(app->AcceleratorTable, nullptr);
  EXPECT_NE(app->AccelsOhneDLG, nullptr);

  ASSERT_NE(Main()->dieStatuszeile, nullptr);
  EXPECT_TRUE(Main()->dieStatuszeile->istaktiv());
  EXPECT_EQ(std::string(Main()->dieStatuszeile->aktText()).rfind("Bereit - ", 0), 0u);
  ASSERT_NE(Main()->dieMLeiste, nullptr);
  EXPECT_TRUE(Main()->dieMLeiste->istaktiv());
  EXPECT_NE(Main()->derHilfeknopf, nullptr);
  EXPECT_NE(Main()->Janus, nullptr);
  EXPECT_NE(Main()->dieAktuellesGeschossCB, nullptr);
  EXPECT_NE(Main()->derTerrainknopf, nullptr);
  EXPECT_TRUE(Main()->dieKLeiste->istaktiv());
  EXPECT_EQ(Main()->dieKLeiste->Seite, 2);
  // The MDI client fills what the bars leave.
  RECT client;
  GetWindowRect(Main()->derClient->WindowHandle, &client);
  MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GE(client.top, Main()->dieMLeiste->Bereich.bottom);
  EXPECT_LE(client.bottom, Main()->dieStatuszeile->Bereich.top);

  EXPECT_TRUE(IsZoomed(w));  // "FensterSHOW" defaults to maximised
  ShowWindow(w, SW_SHOWNORMAL);
  SetWindowPos(w, nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  PostMessageA(w, WM_CLOSE, 0, 0);
  app->Run();
  EXPECT_EQ(app->StatusCode, 0);
  EXPECT_EQ(IniValue(ini, "Projektfenster", "Breite"), "700");
  EXPECT_EQ(IniValue(ini, "Projektfenster", "H\xF6he"), "500");
  EXPECT_EQ(IniValue(ini, "Projektfenster", "FensterSHOW"), "1");
  EXPECT_NE(IniValue(ini, "Projektfenster", "X"), "<fehlt>");
  EXPECT_EQ(IniValue(ini, "IconGroesse", "Icons"), "0");
  app->MainWindow = nullptr;
}

TEST_F(AppFixture, ExitCommandClosesTheWindowThroughTheLoop) {
  HWND w = Main()->WindowHandle;
  SendMessageA(w, WM_COMMAND, kCmBeenden, 0);
  app->Run();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(app->StatusCode, 0);
  app->MainWindow = nullptr;
}

TEST_F(AppFixture, MenusAreTrimmed) {
  HMENU design = Main()->Modusmenues[1];
  HMENU construction = Main()->Modusmenues[0];
  char text[64];
  EXPECT_EQ(GetMenuStringA(design, 991, text, sizeof text, MF_BYCOMMAND), 0);  // no -MINIDIB
  EXPECT_GT(GetMenuStringA(design, 990, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_EQ(GetMenuStringA(construction, 832, text, sizeof text, MF_BYCOMMAND), 0);  // no Service.hlp
  EXPECT_EQ(GetMenuStringA(construction, 3040, text, sizeof text, MF_BYCOMMAND), 0);
  // The assistants stay exactly when their library lies beside the program.
  EXPECT_EQ(GetMenuStringA(construction, 992, text, sizeof text, MF_BYCOMMAND) > 0, AssistentVerfuegbar());
  // The popup "Sichten" carries id 129 from the type-700 table.
  EXPECT_GE(Main()->ChildMenuPos(construction), 0);
  // The help popup lost service and partner; of the two separators left in a row one went.
  HMENU hilfe = nullptr;
  for (int i = 0; i < GetMenuItemCount(construction); ++i) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID;
    GetMenuItemInfoA(construction, static_cast<UINT>(i), TRUE, &mi);
    if (mi.wID == 130) hilfe = GetSubMenu(construction, i);
  }
  ASSERT_NE(hilfe, nullptr);
  EXPECT_EQ(GetMenuItemCount(hilfe), 13);
  for (int i = 0; i + 1 < GetMenuItemCount(hilfe); ++i)
    EXPECT_FALSE((GetMenuState(hilfe, i, MF_BYPOSITION) & MF_SEPARATOR) &&
                 (GetMenuState(hilfe, i + 1, MF_BYPOSITION) & MF_SEPARATOR))
        << i;
  // The architect display's popup is not offered in the construction menu.
  EXPECT_EQ(GetMenuState(construction, 1835, MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST_F(AppFixture, ExportEntriesHideAsOwnerDrawnItemsWhileSwitchedOff) {
  HMENU design = Main()->Modusmenues[1];
  Main()->DDSExportAn = false;
  Main()->DDSExportAktualisieren();
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoA(design, 1069, FALSE, &mi));
  EXPECT_TRUE(mi.fType & MFT_OWNERDRAW);
  MEASUREITEMSTRUCT measure{ODT_MENU, 0, 1069, 50, 50, 0};
  SendMessageA(Main()->WindowHandle, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
  EXPECT_EQ(measure.itemWidth, 0u);
  EXPECT_EQ(measure.itemHeight, 0u);
  Main()->DDSExportAn = true;
  Main()->DDSExportAktualisieren();
  ASSERT_TRUE(GetMenuItemInfoA(design, 1069, FALSE, &mi));
  EXPECT_FALSE(mi.fType & MFT_OWNERDRAW);
  char text[64];
  GetMenuStringA(design, 1069, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "3D-Studio-Datei speichern...");
}

TEST(MenuTrimming, MiniDibKeepsTheCatalogueIconItem) {
  char text[64];
  for (bool miniDib : {true, false}) {
    ProgrammParameterSetzen(miniDib ? std::vector<std::string>{"-minidib"} : std::vector<std::string>{});
    HMENU design = tKVPBasisFenster::MenueLaden(2);
    tKVPBasisFenster::MenueTrimmen(design, true);
    EXPECT_EQ(GetMenuStringA(design, 991, text, sizeof text, MF_BYCOMMAND) > 0, miniDib);
    DestroyMenu(design);
  }
  ProgrammParameterSetzen({});
}

TEST_F(AppFixture, ThreadMessagesInTheirRangeComeFirstAndOnce) {
  std::vector<int32_t> got;
  ASSERT_TRUE(app->RegisterThreadMsg(WM_APP + 10, [&](int32_t id, WPARAM, LPARAM) { got.push_back(id); }));
  ASSERT_TRUE(app->RegisterThreadMsg(WM_APP + 12, [&](int32_t id, WPARAM, LPARAM) { got.push_back(id); }));
  EXPECT_FALSE(app->RegisterThreadMsg(WM_APP + 10, [](int32_t, WPARAM, LPARAM) {}));
  EXPECT_EQ(app->theThreadMessages->Kleinste, WM_APP + 10);
  EXPECT_EQ(app->theThreadMessages->Groesste, WM_APP + 12);
  PostThreadMessageA(GetCurrentThreadId(), WM_APP + 11, 0, 0);  // in range, unregistered
  PostThreadMessageA(GetCurrentThreadId(), WM_APP + 12, 0, 0);
  app->AlleThreadMsgsAbarbeiten(1);
  EXPECT_EQ(got, std::vector<int32_t>{WM_APP + 12});
  EXPECT_TRUE(app->UnRegisterThreadMsg(WM_APP + 12));
  EXPECT_FALSE(app->UnRegisterThreadMsg(WM_APP + 12));
}

TEST_F(AppFixture, FrameTimerAndThreadMessagesRunWhileAModalDialogIsOpen) {
  int handled = 0;
  ASSERT_TRUE(app->RegisterThreadMsg(WM_APP + 20, [&](int32_t, WPARAM, LPARAM) { ++handled; }));
  tKVPBasisFenster* main = Main();
  ASSERT_NE(main, nullptr);

  // The dialog posts the thread message, waits half a second of timer ticks, then closes.
  struct Waiting : TDialog {
    tKVPBasisFenster* main;
    int ticksAtStart = 0, ticksAtEnd = 0;
    Waiting(tKVPBasisFenster* m) : TDialog(m, MAKEINTRESOURCEA(300)), main(m) {}
    void SetupWindow() override {
      TDialog::SetupWindow();
      ticksAtStart = main->RahmenTimerTicks;
      PostThreadMessageA(GetCurrentThreadId(), WM_APP + 20, 0, 0);
      SetTimer(WindowHandle, 1, 500, nullptr);
    }
    void Dispatch(uint32_t number, TMessage& msg) override {
      if (number == WM_TIMER && msg.WParam == 1) {
        KillTimer(WindowHandle, 1);
        ticksAtEnd = main->RahmenTimerTicks;
        EndDlg(IDOK);
        return;
      }
      TDialog::Dispatch(number, msg);
    }
  };
  auto* dlg = new Waiting(main);
  int32_t result = dlg->Execute();
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(handled, 1);
  EXPECT_GE(dlg->ticksAtEnd - dlg->ticksAtStart, 3);
  TWindowsObject::Free(dlg);
}

TEST_F(AppFixture, IdleTurnsCountWhileTheInterfaceAsksForMore) {
  std::vector<int32_t> seen;
  app->onIdle = [&](TestApp& a, int32_t n) -> int32_t {
    seen.push_back(n);
    if (n == 3) PostMessageA(a.MainWindow->WindowHandle, WM_CLOSE, 0, 0);
    return n < 3 ? 1 : 0;
  };
  // Any message resets the count; the 50 ms frame timer must not land between the turns on a
  // busy machine.
  KillTimer(app->MainWindow->WindowHandle, kRahmenTimer);
  app->Run();
  // A stray message from the system (Wine sends a few on a busy machine) may start the count
  // again at 0; otherwise each turn counts one up, and the run that reached 3 went 0, 1, 2, 3.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], 0);
  for (size_t i = 1; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i] == 0 || seen[i] == seen[i - 1] + 1) << "turn " << i << ": " << seen[i];
  auto three = std::find(seen.begin(), seen.end(), 3);
  ASSERT_NE(three, seen.end());
  ASSERT_GE(three - seen.begin(), 3);
  EXPECT_EQ(*(three - 3), 0);
  app->MainWindow = nullptr;
}

TEST_F(AppFixture, ForegroundStackKeepsSixAndIgnoresUnknownRemovals) {
  TWindowsObject objects[7] = {TWindowsObject(nullptr), TWindowsObject(nullptr), TWindowsObject(nullptr),
                               TWindowsObject(nullptr), TWindowsObject(nullptr), TWindowsObject(nullptr),
                               TWindowsObject(nullptr)};
  for (auto& o : objects) app->ChangeForegroundWnd(&o, 0);
  EXPECT_EQ(app->Vordergrundfenster[0], &objects[6]);
  EXPECT_EQ(app->Vordergrundfenster[5], &objects[1]);  // the oldest was dropped
  app->ChangeForegroundWnd(&objects[0], 1);
  EXPECT_EQ(app->Vordergrundfenster[5], &objects[1]);
  app->ChangeForegroundWnd(&objects[6], 1);
  EXPECT_EQ(app->Vordergrundfenster[0], &objects[5]);
  EXPECT_EQ(app->Vordergrundfenster[5], nullptr);
  for (auto& o : objects) app->ChangeForegroundWnd(&o, 1);
  EXPECT_EQ(app->GetForegroundWnd(), app->MainWindow->WindowHandle);
}

TEST_F(AppFixture, DialogsInsideAnAutomationCallAreNotShownAndTheCallEndsWithItsMessage) {
  struct Gezeigt : TDialog {
    bool* gezeigt;
    Gezeigt(bool* g) : TDialog(nullptr, MAKEINTRESOURCEA(300)), gezeigt(g) {}
    void SetupWindow() override {
      *gezeigt = true;
      EndDlg(IDCANCEL);
    }
  };
  bool gezeigt = false;
  AutomationAktiv = true;
  EXPECT_EQ(app->ExecDialog(new Gezeigt(&gezeigt)), 1);
  EXPECT_FALSE(gezeigt);
  EXPECT_EQ(app->GetForegroundWnd(), app->MainWindow->WindowHandle);

  // A message handled with the end-of-call flag ends the call; one without it does not.
  MSG m{app->MainWindow->WindowHandle, WM_NULL, 0, 0, 0, {0, 0}};
  app->ProcessMsg(m, 0);
  EXPECT_TRUE(AutomationAktiv);
  app->ProcessMsg(m, 1);
  EXPECT_FALSE(AutomationAktiv);
  EXPECT_EQ(app->ExecDialog(new Gezeigt(&gezeigt)), IDCANCEL);
  EXPECT_TRUE(gezeigt);
}

// The accelerator resources: the start table and the two main tables, Ctrl-only and with the
// plain letter keys.
std::vector<ACCEL> Tabelle(int id) {
  HACCEL h = LoadAcceleratorsA(ProgrammInstanz(), MAKEINTRESOURCEA(id));
  std::vector<ACCEL> a(h ? CopyAcceleratorTableA(h, nullptr, 0) : 0);
  if (h) CopyAcceleratorTableA(h, a.data(), static_cast<int>(a.size()));
  return a;
}
bool Hat(const std::vector<ACCEL>& t, WORD taste, BYTE flags, WORD befehl) {
  for (const ACCEL& a : t)
    if (a.key == taste && (a.fVirt & ~FNOINVERT) == (flags | FVIRTKEY) && a.cmd == befehl) return true;
  return false;
}

TEST(Tastaturtabellen, MainTablesBindTheCommandsOfTheirKeys) {
  auto t1 = Tabelle(1), t2 = Tabelle(2), t3 = Tabelle(3);
  EXPECT_EQ(t1.size(), 3u);
  EXPECT_TRUE(Hat(t1, VK_TAB, FSHIFT, 1649));
  ASSERT_EQ(t2.size(), 51u);
  ASSERT_EQ(t3.size(), 64u);
  struct Fall {
    WORD taste;
    BYTE flags;
    WORD befehl;
    bool in2, in3;
  };
  for (Fall f : {Fall{'Z', FCONTROL, 928, true, true}, Fall{VK_BACK, FALT | FSHIFT, 930, true, true},
                 Fall{'D', FCONTROL, 3008, true, false}, Fall{'D', 0, 3008, false, true},
                 Fall{'B', FCONTROL | FALT, 2303, true, false}, Fall{'B', FALT, 2303, false, true},
                 Fall{'B', 0, 3210, false, true}, Fall{VK_SPACE, 0, 3221, false, true},
                 Fall{VK_F4, FALT, 1054, true, true}, Fall{187, FCONTROL | FSHIFT, 1911, true, true}}) {
    EXPECT_EQ(Hat(t2, f.taste, f.flags, f.befehl), f.in2) << f.befehl;
    EXPECT_EQ(Hat(t3, f.taste, f.flags, f.befehl), f.in3) << f.befehl;
  }
}

TEST_F(AppFixture, ShutdownBeforeTheLoopSkipsIt) {
  HWND w = app->MainWindow->WindowHandle;
  app->Runterfahren(3);
  EXPECT_TRUE(ProgrammEndet());
  app->Run();  // returns at once: the loop is skipped
  // What the one pass of the shut-down left queued (the release of the window) still runs.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_FALSE(IsWindow(w));
  app->MainWindow = nullptr;
}

}  // namespace

namespace {

TEST(FehlendeRessourcen, MissingMenuIsReportedAndAnEmptyOneServes) {
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  HMENU menu = tKVPBasisFenster::MenueLaden(99);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 0);
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find("99"), std::string::npos);
  DestroyMenu(menu);
  protokoll.Ausschalten();
  MeldungenZulassen();
}

}  // namespace

namespace {

// The delayed start: a project on the command line goes before the automatic save, which is
// asked about once: opened it goes, otherwise it is set aside under a dated name.
struct VerzoegerterBeginnTest : ::testing::Test {
  std::string ini = TempIni();
  std::string autosave = ProgrammordnerDatei("OrvanBAK.ovpu");
  std::string projekt = ProgrammordnerDatei("kommandozeile_test.ovpu");
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    DeleteFileA(ini.c_str());
    EinstellungsdateiSetzen(ini.c_str());
    // Copies an earlier run or test set aside are not this start's.
    AbgelegteZaehlen();
    Anlegen(autosave);
  }
  void TearDown() override {
    ProgrammParameterSetzen({});
    StartoptionenLesen();
    DeleteFileA(autosave.c_str());
    DeleteFileA(projekt.c_str());
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  static void Anlegen(const std::string& datei) {
    if (FILE* f = std::fopen(datei.c_str(), "wb")) std::fclose(f);
  }
  static bool Da(const std::string& datei) { return GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // The copies set aside beside the program, removed once counted.
  static int AbgelegteZaehlen() {
    const std::string muster = ProgrammordnerDatei("OrvanBAK_*.ovpu");
    WIN32_FIND_DATAA fd;
    int n = 0;
    HANDLE f = FindFirstFileA(muster.c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE) return 0;
    do {
      ++n;
      DeleteFileA(ProgrammordnerDatei(fd.cFileName).c_str());
    } while (FindNextFileA(f, &fd));
    FindClose(f);
    return n;
  }
};

TEST_F(VerzoegerterBeginnTest, AutomaticSaveIsOfferedOnceAndSetAsideWhenItCannotBeUsed) {
  ProgrammParameterSetzen({});
  StartoptionenLesen();
  protokoll.AntwortSetzen(IDYES);
  auto* app = new tKVPApplication();
  auto* main = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(std::count_if(protokoll.Zeilen().begin(), protokoll.Zeilen().end(),
                          [](const std::string& z) { return z.find("unkontrolliert") != std::string::npos; }),
            1);
  EXPECT_FALSE(Da(autosave));
  EXPECT_EQ(main->GewaehlteProjektdatei, autosave);
  EXPECT_EQ(AbgelegteZaehlen(), 1) << "an empty copy cannot be opened: it is kept aside, not lost";
  AnwendungSchliessen(app);
}

TEST_F(VerzoegerterBeginnTest, CommandLineProjectGoesFirstAndTheAutomaticSaveIsSetAside) {
  Anlegen(projekt);
  ProgrammParameterSetzen({projekt});
  StartoptionenLesen();
  auto* app = new tKVPApplication();
  auto* main = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
  ASSERT_NE(main, nullptr);
  for (const std::string& z : protokoll.Zeilen()) EXPECT_EQ(z.find("unkontrolliert"), std::string::npos) << z;
  EXPECT_FALSE(Da(autosave));
  EXPECT_EQ(AbgelegteZaehlen(), 1);
  EXPECT_EQ(main->GewaehlteProjektdatei, projekt);
  AnwendungSchliessen(app);
}

}  // namespace
