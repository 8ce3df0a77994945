// Help: context-id mappings, the help mode cycle on a help window, status texts of menu items,
// the help calls and the automation host's hooks.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Hilfe.h"
#include "Parasiten.h"
#include "Windowshilfen.h"

#include <string>
#include <vector>

namespace {

// ---- what reached the outside libraries -------------------------------------------------------

struct Aufruf {
  std::string datei;  // "<nil>" for none
  uint32_t befehl;
  uintptr_t daten;
};

struct Aufzeichnung {
  std::vector<Aufruf> hilfe;
  std::vector<int32_t> kontextModus;
  std::vector<int32_t> internet;
  int32_t makroHilfeAntwort = 0;
  int32_t makroMenueAntwort = 0;
} g_auf;

intptr_t CoWinHelp(HWND, const char* datei, UINT befehl, ULONG_PTR daten) {
  g_auf.hilfe.push_back({datei ? datei : "<nil>", befehl, daten});
  return 1;
}
int32_t WMHelp(int32_t) { return g_auf.makroHilfeAntwort; }
int32_t WMMenuSelect(int32_t, int32_t, HMENU) { return g_auf.makroMenueAntwort; }
void ContextHelpMode(int32_t an) { g_auf.kontextModus.push_back(an); }
void CoInternet(int32_t seite) { g_auf.internet.push_back(seite); }

// A manager that keeps what the status line and its progress bar would show.
class Protokollmanager : public tHilfeManager {
 public:
  using tHilfeManager::tHilfeManager;
  std::vector<std::string> infos;
  std::vector<std::string> balken;
  void ZeigeInfo(const char* text) override { infos.push_back(text ? text : "<nil>"); }
  void StarteBalkenMitKlartext(HWND, const char* text, int32_t n) override {
    balken.push_back("start " + std::string(text) + " " + std::to_string(n));
  }
  void BenenneBalkenKlartext(const char* text) override { balken.push_back("text " + std::string(text)); }
  void SetzeBalkenprozent(uint16_t p) override { balken.push_back("prozent " + std::to_string(p)); }
  void BeendeBalken(HWND) override { balken.push_back("ende"); }
};

// A help window that counts the commands that really ran.
class Fenster : public tHilfeFenster {
 public:
  Fenster() : tHilfeFenster(nullptr, "Hilfe") {}
  std::vector<uint16_t> ausgefuehrt;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number >= kCommandRouting + 700 && number < kCommandRouting + 800) {
      ausgefuehrt.push_back(static_cast<uint16_t>(number - kCommandRouting));
      return;
    }
    tHilfeFenster::Dispatch(number, msg);
  }
};

struct HilfeFixture : ::testing::Test {
  Protokollmanager* manager = nullptr;
  Fenster* fenster = nullptr;
  HMENU menue = nullptr;

  void SetUp() override {
    g_auf = Aufzeichnung{};
    tHilfeAnbindung a;
    a.coWinHelp = &CoWinHelp;
    a.kvConWMHelp = &WMHelp;
    a.kvConWMMenuSelect = &WMMenuSelect;
    a.SetContextHelpMode = &ContextHelpMode;
    a.CoInternet = &CoInternet;
    HilfeAnbindungSetzen(&a);
    HilfedateiSetzen("Z:\\orvan\\Orvan.hlp");
    manager = new Protokollmanager(nullptr, 300);
    HilfemanagerSetzen(manager);
    g_auf.hilfe.clear();  // the replaced manager closed its help window
  }
  void TearDown() override {
    if (fenster) TWindowsObject::Free(fenster);
    if (menue) DestroyMenu(menue);
    HilfemanagerSetzen(new tHilfeManager(nullptr, kHilfemenueKontexte));
    HilfedateiSetzen(nullptr);
    BalkenHooksSetzen(nullptr, nullptr, nullptr, nullptr);
    KurzinfoHookSetzen(nullptr);
    HilfeAnbindungSetzen(nullptr);
  }
  void Oeffnen() {
    fenster = new Fenster();
    ASSERT_TRUE(fenster->CreateIt());
    ShowWindow(fenster->WindowHandle, SW_SHOW);
    SetFocus(fenster->WindowHandle);
  }
  // A menu with the items 700 and 799 and, at position 2, a popup whose own id is 701. A
  // selected item names its command, a selected popup its position.
  void MenueBauen() {
    menue = CreatePopupMenu();
    AppendMenuA(menue, MF_STRING, 700, "bekannt");
    AppendMenuA(menue, MF_STRING, 799, "unbekannt");
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.wID = 701;
    info.hSubMenu = CreatePopupMenu();
    info.dwTypeData = const_cast<char*>("unter");
    InsertMenuItemA(menue, 2, TRUE, &info);
  }
  LRESULT Senden(UINT m, WPARAM w, LPARAM l = 0) { return SendMessageA(fenster->WindowHandle, m, w, l); }
  void Befehl(uint16_t id, uint16_t code = 0) { Senden(WM_COMMAND, MAKEWPARAM(id, code)); }
  void Auswaehlen(uint16_t item, uint16_t flags = 0) {
    Senden(WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(menue));
  }
};

// ---- mappings -----------------------------------------------------------------------------------

TEST(Kontextzuordnung, FirstRecordAnswersAndTheEndRecordEndsTheList) {
  tKontextIDManager m;
  m.ResourceHinzufuegen(300);
  m.ResourceHinzufuegen(4711);  // none: adds nothing
  m.ResourceHinzufuegen(301);
  ASSERT_EQ(m.Count, 2);
  EXPECT_EQ(static_cast<tcm_KontextIDZuordnung*>(static_cast<TBPObject*>(m.At(0)))->Anzahl, 4);
  struct Fall {
    int32_t befehl, kontext;
    uint16_t text;
  } faelle[] = {
      {700, 7000, 1537},  // the first record of the first mapping
      {701, 7010, 1535},
      {703, 7030, 0},
      {702, 8020, 1538},  // behind the first mapping's end record: the second mapping's
      {799, 0, 0},        // nobody's
      {0, 0, 0},          // the end record's id never matches
      {700 + 0x10000, 0, 0},
  };
  for (const Fall& f : faelle) {
    int32_t kontext = -5;
    uint16_t text = 77;
    m.HoleKontextID(f.befehl, kontext, text);
    EXPECT_EQ(kontext, f.kontext) << f.befehl;
    EXPECT_EQ(text, f.text) << f.befehl;
  }
}

TEST(Kontextzuordnung, ResourceWithoutEndRecordCountsWholeRecordsOnly) {
  tcm_KontextIDZuordnung z(302);
  ASSERT_TRUE(z.Gefunden());
  EXPECT_EQ(z.Anzahl, 1);
  int32_t kontext = 0;
  uint16_t text = 0;
  EXPECT_TRUE(z.KenntKontextUndID(704, kontext, text));
  EXPECT_EQ(kontext, 7040);
  EXPECT_FALSE(z.KenntKontextUndID(705, kontext, text));
}

TEST(Kontextzuordnung, MoreThan1024RecordsAreReportedAndUsedAllTheSame) {
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  tcm_KontextIDZuordnung z(303);
  protokoll.Ausschalten();
  MeldungenZulassen();
  EXPECT_EQ(z.Anzahl, 1025);
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_EQ(protokoll.Zeilen()[0], "Zu viele Kontexte in Resource!");
  int32_t kontext = 0;
  uint16_t text = 0;
  EXPECT_TRUE(z.KenntKontextUndID(2024, kontext, text));
  EXPECT_EQ(kontext, 51024);
}

TEST(Kontextzuordnung, TheUnitsManagerKnowsTheHelpMenu) {
  tHilfeManager m(nullptr, kHilfemenueKontexte);
  int32_t kontext = 0;
  uint16_t text = 0;
  char* gegeben = nullptr;
  m.xlat_CM2HK(533, kontext, text, gegeben);
  EXPECT_EQ(kontext, 533);
  EXPECT_EQ(text, 1541);
  EXPECT_EQ(gegeben, nullptr);
}

// ---- the help mode --------------------------------------------------------------------------------

TEST_F(HilfeFixture, Shift_F1_EntersTheHelpModeAndEscapeLeavesIt) {
  Oeffnen();
  EXPECT_FALSE(ImHilfemodus());
  Befehl(kCmHilfemodus);
  EXPECT_TRUE(ImHilfemodus());
  EXPECT_EQ(GetCursor(), HilfeCursor());
  // The cursor over the window stays the help cursor.
  EXPECT_EQ(Senden(WM_SETCURSOR, reinterpret_cast<WPARAM>(fenster->WindowHandle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
  EXPECT_EQ(GetCursor(), HilfeCursor());
  // Escape as an accelerator is not taken by the help mode: its command ends it.
  Befehl(kCmEscape, 1);
  EXPECT_FALSE(ImHilfemodus());
  EXPECT_EQ(g_auf.kontextModus, (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(g_auf.hilfe.empty());
  EXPECT_NE(GetCursor(), HilfeCursor());
  // HilfemodusBeenden ends it from anywhere.
  Befehl(kCmHilfemodus);
  HilfemodusBeenden();
  EXPECT_FALSE(ImHilfemodus());
}

TEST_F(HilfeFixture, MenuCommandInHelpModeShowsItsTopicInsteadOfRunning) {
  Oeffnen();
  MenueBauen();
  Befehl(700);
  ASSERT_EQ(fenster->ausgefuehrt, (std::vector<uint16_t>{700})) << "outside the help mode it runs";
  Befehl(kCmHilfemodus);
  Senden(WM_ENTERMENULOOP, 0);
  Auswaehlen(700);
  Befehl(700);
  EXPECT_EQ(fenster->ausgefuehrt.size(), 1u);
  EXPECT_FALSE(ImHilfemodus());
  ASSERT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_EQ(g_auf.hilfe[0].datei, "Z:\\orvan\\Orvan.hlp");
  EXPECT_EQ(g_auf.hilfe[0].befehl, kHelpContext);
  EXPECT_EQ(g_auf.hilfe[0].daten, 7000u);
  // An unmapped command: the help mode ends, no topic, and the command still does not run.
  Befehl(kCmHilfemodus);
  Auswaehlen(799);
  Befehl(799);
  EXPECT_EQ(fenster->ausgefuehrt.size(), 1u);
  EXPECT_FALSE(ImHilfemodus());
  EXPECT_EQ(g_auf.hilfe.size(), 1u);
}

TEST_F(HilfeFixture, AcceleratorInHelpModeShowsTheTopicOfItsOwnCommand) {
  Oeffnen();
  Befehl(kCmHilfemodus);
  Befehl(701, 1);
  EXPECT_TRUE(fenster->ausgefuehrt.empty());
  ASSERT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_EQ(g_auf.hilfe[0].daten, 7010u);
  // A control's notification is no menu command: it runs in help mode too.
  Befehl(kCmHilfemodus);
  Senden(WM_COMMAND, MAKEWPARAM(702, 0), reinterpret_cast<LPARAM>(fenster->WindowHandle));
  EXPECT_TRUE(ImHilfemodus());
}

TEST_F(HilfeFixture, MacroMenuItemsHandTheirHelpToTheMacroHost) {
  Oeffnen();
  menue = CreatePopupMenu();
  Befehl(kCmHilfemodus);
  // The macro host showed the item's description: its help is the host's as well.
  g_auf.makroMenueAntwort = 1;
  Auswaehlen(2700);
  EXPECT_EQ(manager->Kontext, kMakroKontext);
  g_auf.makroHilfeAntwort = 1;
  Befehl(2700);
  EXPECT_FALSE(ImHilfemodus());
  EXPECT_TRUE(g_auf.hilfe.empty());
  // A host without help for it: the command runs as usual.
  Befehl(kCmHilfemodus);
  g_auf.makroHilfeAntwort = 0;
  Befehl(2700);
  EXPECT_TRUE(ImHilfemodus());
}

TEST_F(HilfeFixture, F1InAnOpenMenuShowsTheHighlightedItemOrTheMenuContext) {
  Oeffnen();
  MenueBauen();
  Senden(WM_ENTERMENULOOP, 0);
  Senden(kWMF1Gedrueckt, 0);
  Auswaehlen(700);
  Senden(kWMF1Gedrueckt, 0);
  Auswaehlen(799);
  Senden(kWMF1Gedrueckt, 0);  // context 0: nothing
  ASSERT_EQ(g_auf.hilfe.size(), 2u);
  EXPECT_EQ(g_auf.hilfe[0].daten, 529u);
  EXPECT_EQ(g_auf.hilfe[1].daten, 7000u);
}

TEST_F(HilfeFixture, F1HookPostsF1PressedOnlyFromAMenuLoop) {
  Oeffnen();
  ASSERT_TRUE(F1HookInstallieren(fenster->WindowHandle));
  Senden(WM_ENTERMENULOOP, 0);
  auto filtern = [this](UINT meldung, WPARAM taste, int quelle) {
    MSG m{fenster->WindowHandle, meldung, taste, 0, 0, {0, 0}};
    CallMsgFilterA(&m, quelle);
    MSG p;
    while (PeekMessageA(&p, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&p);
  };
  filtern(WM_KEYDOWN, VK_F2, MSGF_MENU);
  filtern(WM_KEYDOWN, VK_F1, MSGF_DIALOGBOX);
  EXPECT_TRUE(g_auf.hilfe.empty());
  filtern(WM_KEYDOWN, VK_F1, MSGF_MENU);
  ASSERT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_EQ(g_auf.hilfe[0].daten, 529u);
  F1HookEntfernen();
  filtern(WM_KEYDOWN, VK_F1, MSGF_MENU);
  EXPECT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_FALSE(F1HookInstallieren(nullptr));
}

TEST_F(HilfeFixture, BarHostShowsTheHelpCursorUnlessBusy) {
  auto* wirt = new tFenstermitParasiten(nullptr, "Wirt");
  ASSERT_TRUE(wirt->CreateIt());
  auto cursor = [wirt] {
    SetCursor(nullptr);
    SendMessageA(wirt->WindowHandle, WM_SETCURSOR, reinterpret_cast<WPARAM>(wirt->WindowHandle),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(cursor(), LoadCursorA(nullptr, IDC_ARROW));
  manager->StarteHilfezyklus();
  EXPECT_EQ(cursor(), HilfeCursor());
  Sanduhr(true);
  EXPECT_EQ(cursor(), LoadCursorA(nullptr, IDC_WAIT));
  Sanduhr(false);
  manager->BeendeHilfezyklus();
  TWindowsObject::Free(wirt);
}

// ---- status texts ------------------------------------------------------------------------------

TEST_F(HilfeFixture, MenuSelectShowsTheItemsStatusText) {
  Oeffnen();
  MenueBauen();
  Auswaehlen(700);                // text 1537
  Auswaehlen(799);                // unknown: no text
  Auswaehlen(2, MF_POPUP);        // the popup's own id 701: text 1535, which is missing
  Senden(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closes: nothing
  EXPECT_EQ(manager->infos, (std::vector<std::string>{"Zeigt den Inhalt der Hilfe", "<nil>",
                                                      " Hilfe zur id 5FF ist nicht verf\xFCgbar!"}));
  EXPECT_EQ(manager->Kontext, 7010);
  EXPECT_EQ(manager->LetzterMenuepunkt, 2);
  HilfeTextZeigen(1538);
  EXPECT_EQ(manager->infos.back(), "Sucht in der Hilfe nach einem Stichwort");
}

TEST_F(HilfeFixture, PopupsWithoutOwnIdStandForThemselves) {
  int32_t kontext = 5;
  uint16_t text = 5;
  char* gegeben = nullptr;
  manager->xlat_Popup2HK(0xFFFF, kontext, text, gegeben);
  EXPECT_EQ(kontext, 0xFFFF);
  EXPECT_EQ(text, 0xFFFF);
  manager->xlat_Popup2HK(700, kontext, text, gegeben);
  EXPECT_EQ(kontext, 7000);
}

// ---- help calls --------------------------------------------------------------------------------

TEST_F(HilfeFixture, HelpMenuCommandsAndWebPages) {
  Oeffnen();
  for (uint16_t id : {kCmHilfeInhalt, kCmHilfeSuchen, kCmHilfeZuHilfe, kCmHilfeTastatur}) Befehl(id);
  ASSERT_EQ(g_auf.hilfe.size(), 4u);
  EXPECT_EQ(g_auf.hilfe[0].befehl, kHelpContents);
  EXPECT_EQ(g_auf.hilfe[1].befehl, kHelpPartialKey);
  EXPECT_EQ(g_auf.hilfe[1].daten, 0u);
  EXPECT_EQ(g_auf.hilfe[2].befehl, kHelpHelpOnHelp);
  EXPECT_EQ(g_auf.hilfe[2].datei, "<nil>");
  EXPECT_EQ(g_auf.hilfe[3].befehl, kHelpContext);
  EXPECT_EQ(g_auf.hilfe[3].daten, 531u);
  for (uint16_t id : {kCmHilfeUpdates, kCmHilfeDistribution, kCmHilfeTips, kCmHilfeHotline}) Befehl(id);
  EXPECT_EQ(g_auf.internet, (std::vector<int32_t>{0, 3, 2, 4}));
}

TEST_F(HilfeFixture, WithoutAHelpFileOnlyTheOutsideProductsTopicsShow) {
  HilfedateiSetzen(nullptr);
  KontextHilfeZeigen(7000);
  manager->HILFE_Inhalt();
  KontextHilfeZeigen(16875);
  KontextHilfeZeigen(10296);
  ASSERT_EQ(g_auf.hilfe.size(), 2u);
  const std::string& velquin = g_auf.hilfe[0].datei;
  EXPECT_EQ(velquin.substr(velquin.size() - 14), "\\ovVelquin.hlp");
  EXPECT_EQ(g_auf.hilfe[0].daten, 16875u);
  const std::string& stobo = g_auf.hilfe[1].datei;
  EXPECT_EQ(stobo.substr(stobo.size() - 12), "\\ovStoBo.hlp");
}

TEST_F(HilfeFixture, CommonDialogHelpShowsTheStoredContext) {
  Oeffnen();
  CommdlgHilfekontextSetzen(0);
  Senden(CommdlgHilfeMeldung(), 0);
  EXPECT_TRUE(g_auf.hilfe.empty());
  CommdlgHilfekontextSetzen(4242);
  Senden(CommdlgHilfeMeldung(), 0);
  ASSERT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_EQ(g_auf.hilfe[0].daten, 4242u);
  CommdlgHilfekontextSetzen(0);
}

TEST_F(HilfeFixture, ReplacingTheManagerClosesTheHelpWindow) {
  HilfemanagerSetzen(nullptr);
  EXPECT_EQ(Hilfemanager(), manager);
  HilfemanagerSetzen(new Protokollmanager());
  ASSERT_EQ(g_auf.hilfe.size(), 1u);
  EXPECT_EQ(g_auf.hilfe[0].befehl, kHelpQuit);
  HilfemanagerFreigeben();
  // Without a manager the entry points do nothing.
  EXPECT_FALSE(ImHilfemodus());
  KontextHilfeZeigen(7000);
  HilfeTextZeigen(1537);
  EXPECT_EQ(BalkenStartenMitText(nullptr, "x", 1), 0);
  EXPECT_EQ(g_auf.hilfe.size(), 2u);
}

// ---- progress bar and short info ---------------------------------------------------------------

int32_t g_startAntwort = 0;
bool g_uebernehmen = false;
std::vector<std::string> g_hooks;
int32_t StartHook(const char* t, int32_t n) {
  g_hooks.push_back("start " + std::string(t) + " " + std::to_string(n));
  return g_startAntwort;
}
void EndeHook() { g_hooks.push_back("ende"); }
bool TextHook(const char* t) {
  g_hooks.push_back("text " + std::string(t));
  return g_uebernehmen;
}
bool ProzentHook(uint16_t p) {
  g_hooks.push_back("prozent " + std::to_string(p));
  return g_uebernehmen;
}
bool KurzinfoHook(const char* t) {
  g_hooks.push_back("info " + std::string(t));
  return g_uebernehmen;
}

TEST_F(HilfeFixture, ProgressGoesToTheStatusLineWithoutHooks) {
  EXPECT_EQ(BalkenStarten(nullptr, 1538, 10), 0);
  BalkentextSetzen(1537);
  BalkenProzentSetzen(40);
  BalkenBeenden(nullptr);
  EXPECT_EQ(manager->balken, (std::vector<std::string>{"start Sucht in der Hilfe nach einem Stichwort 10", "text Zeigt den Inhalt der Hilfe",
                                                       "prozent 40", "ende"}));
}

TEST_F(HilfeFixture, AutomationHooksTakeOverTheProgressBar) {
  g_hooks.clear();
  BalkenHooksSetzen(&StartHook, &EndeHook, &TextHook, &ProzentHook);
  KurzinfoHookSetzen(&KurzinfoHook);
  g_startAntwort = 7;
  g_uebernehmen = true;
  EXPECT_EQ(BalkenStartenMitText(nullptr, "Lesen", 3), 7);
  BalkentextSetzenKlartext("Schritt");
  BalkenProzentSetzen(50);
  HilfeKurzinfoZeigen("kurz");
  // The end hook never consumes: the status line ends its bar as well.
  BalkenBeenden(nullptr);
  EXPECT_EQ(manager->balken, (std::vector<std::string>{"ende"}));
  EXPECT_TRUE(manager->infos.empty());
  // Hooks that decline leave the call to the status line.
  g_startAntwort = 0;
  g_uebernehmen = false;
  EXPECT_EQ(BalkenStartenMitText(nullptr, "Lesen", 3), 0);
  BalkenProzentSetzen(60);
  HilfeKurzinfoZeigen("lang");
  EXPECT_EQ(manager->balken, (std::vector<std::string>{"ende", "start Lesen 3", "prozent 60"}));
  EXPECT_EQ(manager->infos, (std::vector<std::string>{"lang"}));
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"start Lesen 3", "text Schritt", "prozent 50", "info kurz", "ende",
                                               "start Lesen 3", "prozent 60", "info lang"}));
}

}  // namespace
