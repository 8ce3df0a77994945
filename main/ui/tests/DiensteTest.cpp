// The main window unit's services: start sound and start-up screen, the catalogue explorer
// window, and the undo and selection forwarders, headless.
#include <gtest/gtest.h>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "KlangDialog.h"
#include "Klaenge.h"
#include "Programmstart.h"
#include "TestEinstellungen.h"
#include "Undo.h"

#include <string>
#include <vector>

namespace {

// What the platform was asked to play.
struct tGespielt {
  std::string datei;
  uint32_t flags;
};
std::vector<tGespielt> g_gespielt;
bool Aufzeichnen(const char* datei, uint32_t flags) {
  g_gespielt.push_back({datei ? datei : "", flags});
  return true;
}

struct tStartbildAufruf {
  int32_t gezeigt;
  std::string version, einstellungen;
};
std::vector<tStartbildAufruf> g_startbild;
void StartbildAufzeichnen(int32_t gezeigt, int32_t, const char* version, const char* einstellungen, const char*,
                          int32_t) {
  g_startbild.push_back({gezeigt, version ? version : "", einstellungen ? einstellungen : ""});
}

struct IniFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_dienste.ini");
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    FrischeEinstellungen(ini);
    g_gespielt.clear();
    g_startbild.clear();
    KlangAbspielerSetzen(&Aufzeichnen);
    Klangeinstellungen() = tKlangeinstellungen{};
  }
  void TearDown() override {
    KlangStoppen();
    KlangAbspielerSetzen(nullptr);
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
};

using KlangTest = IniFixture;

TEST_F(KlangTest, EventsChooseTheirSoundBySwitchesAndRanges) {
  struct Fall {
    bool verwenden;
    int schalterAus;  // event whose switch is off, -1 none
    uint8_t ereignis;
    int32_t argument;
    const char* name;
  } faelle[] = {
      {true, -1, 0, 0, "ovStart"},    {false, -1, 0, 0, ""},          {true, 0, 0, 0, ""},
      {true, -1, 1, 257, "ovWalkN"},  {true, -1, 1, 300, ""},         {true, -1, 1, 255, ""},
      {true, -1, 1, 266, "ovKolli"},  {true, -1, 2, 0, "ovDoor"},     {true, -1, 3, 0, "ovLiftDo"},
      {true, -1, 3, 1, "ovLiftUp"},   {true, -1, 4, 0, "ovFall"},     {true, -1, 5, 0, ""},
      {false, -1, 2, 0, ""},
  };
  for (const Fall& f : faelle) {
    Klangeinstellungen() = tKlangeinstellungen{};
    Klangeinstellungen().KlaengeVerwenden = f.verwenden;
    if (f.schalterAus >= 0) Klangeinstellungen().KlangSchalter[f.schalterAus] = 0;
    EXPECT_EQ(GehGeraeuschName(f.ereignis, f.argument), f.name) << int(f.ereignis) << " " << f.argument;
  }
}

TEST_F(KlangTest, ALoopKeepsPlayingUntilItsDirectionChanges) {
  KlangordnerSetzen("C:\\Orvan\\Klaenge");
  GehGeraeuschAbspielen(1, 257);
  GehGeraeuschAbspielen(1, 257);
  ASSERT_EQ(g_gespielt.size(), 1u);
  EXPECT_EQ(g_gespielt[0].datei, "C:\\Orvan\\Klaenge\\ovWalkN.wav");
  EXPECT_TRUE(g_gespielt[0].flags & 0x0008);  // looping
  EXPECT_EQ(LaufenderKlangName(), "C:\\Orvan\\Klaenge\\ovWalkN.wav");
  GehGeraeuschAbspielen(1, 258);  // a new direction replaces the loop at once
  ASSERT_EQ(g_gespielt.size(), 2u);
  GehGeraeuschAbspielen(1, 300);  // outside the walk codes: the loop goes on untouched
  EXPECT_EQ(g_gespielt.size(), 2u);
  GehGeraeuschAbspielen(1, 266);  // the once-only collision leaves a playing sound alone
  ASSERT_EQ(g_gespielt.size(), 3u);
  EXPECT_TRUE(g_gespielt[2].flags & 0x0010);
  EXPECT_FALSE(g_gespielt[2].flags & 0x0008);
  EXPECT_TRUE(LaufenderKlangName().empty());
  GehGeraeuschStoppen();
  EXPECT_EQ(g_gespielt.back().datei, "");
  KlangordnerSetzen(nullptr);
}

TEST_F(KlangTest, SwitchesComeFromTheSettingsGroupAndAMissingFileOrDevicePlaysNothing) {
  WritePrivateProfileStringA("Kl\xE4nge", "beim Start", "0", ini.c_str());
  KlaengeLesen();
  EXPECT_TRUE(Klangeinstellungen().KlaengeVerwenden);
  EXPECT_EQ(Klangeinstellungen().KlangSchalter[0], 0);
  EXPECT_EQ(Klangeinstellungen().KlangSchalter[2], 1);
  Klangeinstellungen().KlangSchalter[3] = 0;
  KlaengeSchreiben();
  KlaengeLesen();
  EXPECT_EQ(Klangeinstellungen().KlangSchalter[3], 0);
  // The platform path: no such file, nothing plays, nothing is reported.
  KlangAbspielerSetzen(nullptr);
  EXPECT_FALSE(KlangSpielen(KlangDatei("gibtEsNicht"), false, 0));
  EXPECT_TRUE(protokoll.Zeilen().empty());
}

TEST_F(KlangTest, OptionsDialogBindsTheSwitchesAndEnablesTheOccasionsOnlyWithSounds) {
  struct Fall {
    uint8_t an;
    bool anlaesseFrei;
  } faelle[] = {{1, true}, {0, false}};
  for (const Fall& f : faelle) {
    uint8_t an = f.an;
    uint8_t anlaesse[5] = {1, 0, 1, 0, 1};
    tdlgKlaenge d(nullptr, an, anlaesse);
    ASSERT_TRUE(d.CreateIt());
    HWND w = d.WindowHandle;
    EXPECT_EQ(IsDlgButtonChecked(w, f.an ? 513 : 512), BST_CHECKED) << int(f.an);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(IsDlgButtonChecked(w, 514 + i), anlaesse[i] ? BST_CHECKED : BST_UNCHECKED) << i;
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(w, 514 + i)) != 0, f.anlaesseFrei) << int(f.an) << " " << i;
    }
    // Choosing the other radio switches the occasions with it, as the user's click does.
    SendDlgItemMessageA(w, f.an ? 512 : 513, BM_CLICK, 0, 0);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(w, 514)) != 0, !f.anlaesseFrei) << int(f.an);
    CheckDlgButton(w, 515, BST_CHECKED);
    CheckDlgButton(w, 518, BST_UNCHECKED);
    d.TransferData(tfGetData);
    EXPECT_EQ(an, f.an ? 0 : 1);
    const uint8_t erwartet[5] = {1, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(anlaesse[i], erwartet[i]) << int(f.an) << " " << i;
    d.CloseWindow();
  }
}

TEST_F(KlangTest, OptionsCommandWritesTheGroupOnlyOnOk) {
  auto gespeichert = [&] {
    char wert[16];
    GetPrivateProfileStringA("Kl\xE4nge", "Kl\xE4nge verwenden", "<fehlt>", wert, sizeof wert, ini.c_str());
    return std::string(wert);
  };
  Klangeinstellungen().KlaengeVerwenden = false;
  protokoll.AntwortSetzen(IDCANCEL);
  EXPECT_FALSE(KlangoptionenBearbeiten());
  EXPECT_EQ(gespeichert(), "<fehlt>");
  protokoll.AntwortSetzen(IDOK);
  EXPECT_TRUE(KlangoptionenBearbeiten());
  EXPECT_EQ(gespeichert(), "0");
  ASSERT_EQ(protokoll.Zeilen().size(), 2u);
  EXPECT_NE(protokoll.Zeilen()[1].find("Kl\xE4nge"), std::string::npos);
}

using StartbildTest = IniFixture;

TEST_F(StartbildTest, ShowsAndHidesOnceAndStaysHiddenForAnAutomationStart) {
  StartbildAnbindungSetzen(&StartbildAufzeichnen);
  StartbildSchalten(0);  // already hidden: nothing asked
  EXPECT_TRUE(g_startbild.empty());
  StartbildSchalten(1);
  StartbildSchalten(1);
  ASSERT_EQ(g_startbild.size(), 1u);
  EXPECT_EQ(g_startbild[0].gezeigt, 1);
  EXPECT_EQ(g_startbild[0].einstellungen, ini);
  StartbildSchalten(0);
  ASSERT_EQ(g_startbild.size(), 2u);
  EXPECT_EQ(g_startbild[1].gezeigt, 0);

  ProgrammParameterSetzen({"-EMBEDDING"});
  StartoptionenLesen();
  StartbildSchalten(1);
  ASSERT_EQ(g_startbild.size(), 3u);
  EXPECT_EQ(g_startbild[2].gezeigt, 0);
  StartbildSchalten(0);
  StartbildAnbindungSetzen(nullptr);
}

// The application start greets with the start sound and shows the start-up screen while it
// builds the main window; an automation start does neither.
TEST_F(StartbildTest, ApplicationStartPlaysTheStartSoundUnlessEmbedded) {
  StartbildAnbindungSetzen(&StartbildAufzeichnen);
  for (bool eingebettet : {false, true}) {
    g_gespielt.clear();
    g_startbild.clear();
    ProgrammParameterSetzen(eingebettet ? std::vector<std::string>{"-EMBEDDING"} : std::vector<std::string>{});
    StartoptionenLesen();
    auto* app = new tKVPApplication();
    ASSERT_NE(app->MainWindow, nullptr);
    EXPECT_EQ(StartbildZustand(), 0);
    EXPECT_EQ(std::string(ObjektFilter()).rfind("Objekte (*.ovo)|", 0), 0u);
    EXPECT_EQ(std::string(ObjektGruppenFilter()).rfind("Objekte und Gruppen", 0), 0u);
    if (eingebettet) {
      EXPECT_TRUE(g_gespielt.empty());
    } else {
      ASSERT_EQ(g_gespielt.size(), 1u);
      EXPECT_NE(g_gespielt[0].datei.find("\\ovStart.wav"), std::string::npos);
    }
    ASSERT_EQ(g_startbild.size(), 2u);
    EXPECT_EQ(g_startbild[0].gezeigt, eingebettet ? 0 : 1);
    EXPECT_EQ(g_startbild[1].gezeigt, 0);
    PostMessageA(app->MainWindow->WindowHandle, WM_CLOSE, 0, 0);
    app->Run();
    app->MainWindow = nullptr;
    delete app;
  }
  StartbildAnbindungSetzen(nullptr);
}

struct tExplorerAufruf {
  HWND eltern;
  std::vector<std::string> texte;
  const void* host;
  const void* vorschau;
};
std::vector<tExplorerAufruf> g_explorer;
std::vector<std::string> g_alternativ;
HWND ExplorerAufzeichnen(HWND eltern, const char* basis, const char* tex, const char* mat, const char* ini,
                         const char* hilfe, const void* host, const void* vorschau, int32_t, const char* anim,
                         const char* sym, int32_t, int32_t) {
  auto s = [](const char* t) { return std::string(t ? t : "<nil>"); };
  g_explorer.push_back({eltern, {s(basis), s(tex), s(mat), s(ini), s(hilfe), s(anim), s(sym)}, host, vorschau});
  return eltern;
}
void AlternativAufzeichnen(const char* o, const char* t, const char* m) {
  auto s = [](const char* x) { return std::string(x ? x : "<nil>"); };
  g_alternativ = {s(o), s(t), s(m)};
}

using ExplorerTest = IniFixture;

TEST_F(ExplorerTest, WithoutTheLibraryNoExplorerIsMadeAndNoneIsTriedAgain) {
  std::string ordner = TempDatei("orvan_objekte_test\\a\\b");
  Programmpfade() = tProgrammpfade{};
  Programmpfade().Objektordner = ordner;
  WritePrivateProfileStringA("Kataloge", "Basispfad", "C:\\Kat", ini.c_str());
  ExplorerLaden(nullptr);  // the binding by name finds no explorer library here
  EXPECT_TRUE(ExplorerErzeugt());
  EXPECT_EQ(ExplorerFenster(), nullptr);
  EXPECT_EQ(Programmpfade().Katalogbasispfad, "C:\\Kat");
  DWORD a = GetFileAttributesA(ordner.c_str());
  EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY));
  RemoveDirectoryA(ordner.c_str());
  RemoveDirectoryA(TempDatei("orvan_objekte_test\\a").c_str());
  RemoveDirectoryA(TempDatei("orvan_objekte_test").c_str());
}

TEST_F(ExplorerTest, CreatesTheWindowOnceWithThePathsOfTheSettings) {
  g_explorer.clear();
  g_alternativ.clear();
  ExplorerAnbindungSetzen(&ExplorerAufzeichnen, &AlternativAufzeichnen);
  Programmpfade() = tProgrammpfade{"C:\\Basis", "C:\\Tex", "C:\\Mat", "", "C:\\Sym"};
  WritePrivateProfileStringA("Texturen", "Pfade", "D:\\Texturen", ini.c_str());
  WritePrivateProfileStringA("Kataloge", "alternative Objektfade", "E:\\Obj", ini.c_str());
  WritePrivateProfileStringA("Symbole", "Pfade", "F:\\Sym", ini.c_str());
  HWND eltern = CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ExplorerLaden(eltern);
  ExplorerLaden(eltern);
  ASSERT_EQ(g_explorer.size(), 1u);
  EXPECT_EQ(ExplorerFenster(), eltern);
  const tExplorerAufruf& a = g_explorer[0];
  EXPECT_EQ(a.eltern, eltern);
  EXPECT_EQ(a.texte[0], "C:\\Basis");     // no key: the program's value stays
  EXPECT_EQ(a.texte[1], "D:\\Texturen");  // the store's value replaces it
  EXPECT_EQ(a.texte[2], "C:\\Mat");
  EXPECT_EQ(a.texte[3], ini);
  EXPECT_EQ(a.texte[6], "F:\\Sym");
  EXPECT_NE(a.host, nullptr);
  EXPECT_NE(a.vorschau, nullptr);
  EXPECT_EQ(g_alternativ, (std::vector<std::string>{"E:\\Obj", "<nil>", "<nil>"}));
  DestroyWindow(eltern);
  ExplorerAnbindungSetzen(nullptr, nullptr);
}

// An undo step that only counts its replays.
class tZaehlUndo : public tUndoObjekt {
 public:
  tZaehlUndo() : tUndoObjekt(0, 0, "Wand verschieben") {}
  bool UNDOREDOStart() override { return true; }
};

struct FensterFixture : IniFixture {
  tKVPApplication* app = nullptr;
  void SetUp() override {
    IniFixture::SetUp();
    app = new tKVPApplication();
  }
  void TearDown() override {
    if (app->MainWindow && app->MainWindow->WindowHandle) {
      PostMessageA(app->MainWindow->WindowHandle, WM_CLOSE, 0, 0);
      app->Run();
    }
    app->MainWindow = nullptr;
    delete app;
    IniFixture::TearDown();
  }
  tKVPFenster_Menue* Main() { return dynamic_cast<tKVPFenster_Menue*>(app->MainWindow); }
};

TEST_F(FensterFixture, UndoForwarderFollowsTheUndoListOnBarAndMenu) {
  ASSERT_NE(Main(), nullptr);
  HMENU menu = CreateMenu();
  HMENU bearbeiten = CreatePopupMenu();
  AppendMenuA(bearbeiten, MF_STRING, 928, "");
  AppendMenuA(bearbeiten, MF_STRING, 930, "");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(bearbeiten), "&Bearbeiten");
  HMENU alt = GetMenu(Main()->WindowHandle);
  SetMenu(Main()->WindowHandle, menu);

  tKnopf* undo = Main()->dieMLeiste->KnopfmitMeldung(1824);
  tKnopf* redo = Main()->dieMLeiste->KnopfmitMeldung(1825);
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  tUndoObjekt* u = new tZaehlUndo();
  UndoschrittDefinieren(u);
  UndoschrittBeenden(u, true);
  UndoRedoAktualisierenGlobal();
  EXPECT_TRUE(undo->istAktiv());
  EXPECT_FALSE(redo->istAktiv());
  char text[128] = "";
  GetMenuStringA(menu, 928, text, sizeof text, MF_BYCOMMAND);
  EXPECT_NE(std::string(text).find("Wand verschieben"), std::string::npos);

  ASSERT_TRUE(UndoAusfuehren(1));
  UndoRedoAktualisierenGlobal();
  EXPECT_FALSE(undo->istAktiv());
  EXPECT_TRUE(redo->istAktiv());
  GetMenuStringA(menu, 930, text, sizeof text, MF_BYCOMMAND);
  EXPECT_NE(std::string(text).find("Wand verschieben"), std::string::npos);

  SetMenu(Main()->WindowHandle, alt);
  DestroyMenu(menu);
  UndoschritteFreigeben();
  UndoMenuetexteFreigeben();
}

TEST_F(FensterFixture, SelectionForwarderSetsTheElementBarForAnEmptySelection) {
  ASSERT_NE(Main(), nullptr);
  tSymbolleiste* leiste = Main()->dieWIELeiste;
  ASSERT_NE(leiste, nullptr);
  // Buttons of the selection tools, added the way the element bar holds them.
  std::vector<tKnopf*> knoepfe;
  for (uint16_t id : {4119, 3504, 4146, 2063}) {
    tKnopfEigenschaften e;
    e.Meldung = id;
    auto* k = new tDruckknopf(leiste, e, ksAktiv | ksSichtbar);
    leiste->KnopfEinfuegen(k);
    knoepfe.push_back(k);
  }
  knoepfe[0]->Aktivieren(false);
  knoepfe[2]->Aktivieren(true);
  SelektionstoolsAktualisierenGlobal();
  EXPECT_TRUE(knoepfe[0]->istAktiv());   // nothing selected
  EXPECT_TRUE(knoepfe[1]->istAktiv());   // always
  EXPECT_FALSE(knoepfe[2]->istAktiv());  // needs a selected foil
  EXPECT_FALSE(knoepfe[3]->istAktiv());  // needs something to copy
}

HWND g_schwebenderExplorer = nullptr;
HWND SchwebendenExplorerLiefern(HWND, const char*, const char*, const char*, const char*, const char*, const void*,
                                const void*, int32_t, const char*, const char*, int32_t, int32_t) {
  return g_schwebenderExplorer;
}

TEST_F(FensterFixture, TheFloatingExplorerIsDisabledAndHiddenWithTheFrame) {
  g_schwebenderExplorer = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                        nullptr, nullptr);
  ExplorerAnbindungSetzen(&SchwebendenExplorerLiefern, nullptr);
  ExplorerLaden(Main()->WindowHandle);
  ASSERT_EQ(ExplorerFenster(), g_schwebenderExplorer);
  HWND w = Main()->WindowHandle;
  EnableWindow(w, FALSE);
  EXPECT_FALSE(IsWindowEnabled(g_schwebenderExplorer));
  EnableWindow(w, TRUE);
  EXPECT_TRUE(IsWindowEnabled(g_schwebenderExplorer));
  ShowWindow(w, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(g_schwebenderExplorer));
  ShowWindow(w, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(g_schwebenderExplorer));
  ExplorerAnbindungSetzen(nullptr, nullptr);
  DestroyWindow(g_schwebenderExplorer);
}

TEST_F(IniFixture, TheRenderProgramButtonShowsWhenItsInstallLocationIsFound) {
  const char* key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\LXTRenderer";
  for (bool installiert : {false, true}) {
    if (installiert) {
      HKEY k;
      ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr), ERROR_SUCCESS);
      RegSetValueExA(k, "InstallLocation", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\LXT\\"), 8);
      RegCloseKey(k);
    }
    auto* app = new tKVPApplication();
    auto* main = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(LXTRendererGefunden(), installiert);
    EXPECT_STREQ(LXTRendererOrt(), installiert ? "C:\\LXT\\" : "");
    tKnopf* knopf = main->dieMLeiste->KnopfmitMeldung(4114);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->istSichtbar(), installiert);
    PostMessageA(main->WindowHandle, WM_CLOSE, 0, 0);
    app->Run();
    app->MainWindow = nullptr;
    delete app;
  }
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
}

TEST(DiensteOhneFenster, ForwardersDoNothingWithoutAMainWindow) {
  ASSERT_EQ(Hauptfenster(), nullptr);
  UndoRedoAktualisierenGlobal();
  SelektionstoolsAktualisierenGlobal();
  EXPECT_EQ(HoleAktuellenMBManager(), nullptr);
}

}  // namespace
