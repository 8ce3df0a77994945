// The ways a project reaches the main window: the recent list, the command line, a dropped file
// and a second start's hand-over all open the saved project; the title names it; closing the
// last view asks like closing the project.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "Hauptfenster.h"
#include "Programmrahmen.h"
#include "KVPView.h"
#include "MBManager.h"
#include "Projekt.h"
#include "Texte.h"
#include "ZuletztGeoeffnet.h"
#include "Vorschaublock.h"
#include "Vorschaufenster.h"

namespace {

std::string Titel(HWND w) {
  char t[512] = "";
  GetWindowTextA(w, t, sizeof t);
  return t;
}

// A drop of one file as the shell makes it.
HGLOBAL Drop(const std::string& datei) {
  const size_t groesse = sizeof(DROPFILES) + datei.size() + 2;
  HGLOBAL h = GlobalAlloc(GHND, groesse);
  auto* d = static_cast<DROPFILES*>(GlobalLock(h));
  d->pFiles = sizeof(DROPFILES);
  std::memcpy(reinterpret_cast<char*>(d) + sizeof(DROPFILES), datei.c_str(), datei.size());
  GlobalUnlock(h);
  return h;
}

struct ProjektwegeFixture : tProgrammFixture {
  std::string ordner = TempDatei("orvanplus.projektwege\\");   // a dotted folder on purpose
  std::string haus = ordner + "Haus.ovpu";
  ProjektwegeFixture() : tProgrammFixture("orvanplus_projektwege.ini") {}
  void SetUp() override {
    Beginnen();
    CreateDirectoryA(ordner.c_str(), nullptr);
    Wiederherstellungsdatei() = ordner + "OrvanBAK.ovpu";
  }
  void TearDown() override {
    if (app) AnwendungSchliessen(app);
    app = nullptr;
    ProgrammParameterSetzen({});
    StartoptionenLesen();
    for (const char* n : {"Haus.ovpu", "Haus.bak", "OrvanBAK.ovpu"}) DeleteFileA((ordner + n).c_str());
    Wiederherstellungsdatei().clear();
    RemoveDirectoryA(ordner.c_str());
    Beenden();
  }
  void Starten() { app = new tKVPApplication(); }
  // The saved project: two storeys in its one building.
  void HausAnlegen() {
    Befehl(801, 1);
    ASSERT_NE(AktuellesProjekt(), nullptr);
    GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
    ASSERT_TRUE(Main()->__ProjektSpeichernUnter(haus.c_str()));
    Befehl(805);
    ASSERT_EQ(AktuellesProjekt(), nullptr);
  }
  void IstDasHaus(const char* weg) {
    ASSERT_NE(AktuellesProjekt(), nullptr) << weg;
    EXPECT_EQ(GebaeudeNr(0)->Count(), 2) << weg;
    EXPECT_EQ(Main()->ProjektDateiname, haus) << weg;
    EXPECT_EQ(Titel(Main()->WindowHandle), std::string(Programmname()) + " - Haus") << weg;
  }
};

TEST_F(ProjektwegeFixture, RecentListCommandLineDropAndSecondStartOpenTheSameProject) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  EXPECT_EQ(Titel(Main()->WindowHandle), std::string(Programmname()) + " - <Neues Projekt>");
  Befehl(805);
  HausAnlegen();
  EXPECT_EQ(Titel(Main()->WindowHandle), Programmname());

  Befehl(817);   // the first recent file
  IstDasHaus("recent list");
  Befehl(805);

  HGLOBAL drop = Drop(haus);
  SendMessageA(Main()->WindowHandle, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  Pumpen();
  IstDasHaus("dropped file");
  Befehl(805);

  COPYDATASTRUCT daten{kWMOeffneProjektueberVerknuepfung, static_cast<DWORD>(haus.size() + 1),
                       const_cast<char*>(haus.c_str())};
  EXPECT_EQ(SendMessageA(Main()->WindowHandle, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&daten)), 1);
  Pumpen();
  IstDasHaus("second start");
  AnwendungSchliessen(app);

  ProgrammParameterSetzen({haus});
  StartoptionenLesen();
  Starten();
  IstDasHaus("command line");
}

TEST_F(ProjektwegeFixture, HandOverIsCheckedBeforeItIsTrusted) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  HausAnlegen();
  std::string ohneEnde = haus;   // no terminator within its length
  std::string mitNull = haus + std::string(1, '\0') + "x";
  struct Fall {
    ULONG_PTR Art;
    const char* Daten;
    DWORD Laenge;
  };
  for (const Fall& f : {Fall{1, haus.c_str(), static_cast<DWORD>(haus.size() + 1)},
                        Fall{kWMOeffneProjektueberVerknuepfung, ohneEnde.data(), static_cast<DWORD>(ohneEnde.size())},
                        Fall{kWMOeffneProjektueberVerknuepfung, mitNull.data(), static_cast<DWORD>(mitNull.size() + 1)},
                        Fall{kWMOeffneProjektueberVerknuepfung, "", 1}, Fall{kWMOeffneProjektueberVerknuepfung, nullptr, 40}}) {
    COPYDATASTRUCT daten{f.Art, f.Laenge, const_cast<char*>(f.Daten)};
    EXPECT_EQ(SendMessageA(Main()->WindowHandle, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&daten)), 0) << f.Laenge;
    Pumpen();
    EXPECT_EQ(AktuellesProjekt(), nullptr);
  }
  // A name that leads nowhere is taken but opens nothing; a file pointer in 1535 means nothing.
  const std::string fehlt = ordner + "Fehlt.ovpu";
  COPYDATASTRUCT daten{kWMOeffneProjektueberVerknuepfung, static_cast<DWORD>(fehlt.size() + 1),
                       const_cast<char*>(fehlt.c_str())};
  SendMessageA(Main()->WindowHandle, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&daten));
  SendMessageA(Main()->WindowHandle, kWMOeffneProjektueberVerknuepfung, 0, reinterpret_cast<LPARAM>(haus.c_str()));
  Pumpen();
  EXPECT_EQ(AktuellesProjekt(), nullptr);
}

TEST_F(ProjektwegeFixture, LongNamesAreCutInTheTitle) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  const std::string lang(100, 'L');
  const std::string datei = ordner + lang + ".ovpu";
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(datei.c_str()));
  EXPECT_EQ(Titel(Main()->WindowHandle), std::string(Programmname()) + " - " + lang.substr(0, 80) + "...");
  Befehl(805);
  DeleteFileA(datei.c_str());
  DeleteFileA((ordner + lang + ".bak").c_str());
}

TEST_F(ProjektwegeFixture, ClosingTheLastViewAsksLikeClosingTheProject) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  AktuellesProjekt()->ProjektGeaendert();
  protokoll.AntwortSetzen(IDCANCEL);
  EXPECT_EQ(SendMessageA(Main()->WindowHandle, kWMLetzeViewWillSchliessen, 0, 0), 3);
  ASSERT_NE(AktuellesProjekt(), nullptr) << "cancelled: the project stays";
  EXPECT_EQ(Main()->SchliessenLaeuft, 0);

  // The user closing the one view window asks the same.
  TWindowsObject* view = Main()->FirstThat([](TWindowsObject* c) { return IstKVPView(c); });
  ASSERT_NE(view, nullptr);
  SendMessageA(view->WindowHandle, WM_CLOSE, 0, 0);
  Pumpen();
  EXPECT_EQ(Main()->nViews(), 1) << "the view stays with its project";

  // With two views one may go without a question.
  Befehl(1441);
  ASSERT_EQ(Main()->nViews(), 2);
  protokoll.Leeren();
  EXPECT_EQ(SendMessageA(Main()->WindowHandle, kWMEineViewWillSchliessen, 0, 0), 1);
  EXPECT_TRUE(protokoll.Zeilen().empty());

  protokoll.AntwortSetzen(IDNO);
  EXPECT_EQ(SendMessageA(Main()->WindowHandle, kWMLetzeViewWillSchliessen, 0, 0), 2);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  Pumpen();
  EXPECT_EQ(Main()->nViews(), 0);
}

// A view's worlds go into the project with it and come back when the project is opened again.
TEST_F(ProjektwegeFixture, ViewsKeepTheirWorldsThroughSaveAndReopen) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  auto view = [this] {
    return dynamic_cast<tKVPView*>(Main()->FirstThat([](TWindowsObject* c) { return IstKVPView(c); }));
  };
  ASSERT_NE(view(), nullptr);
  ViewWeltDaten plan, welt3D, unten, schnitte[5];
  view()->HoleDieWelten(plan, welt3D, unten, schnitte);
  welt3D.Auge[0] = 7.5f;
  welt3D.Auge[1] = -12.25f;
  welt3D.Distanz = 14.0f;
  plan.Welt[0] = -3.0f;
  ASSERT_NE(view()->die3DWelt, nullptr);
  ASSERT_TRUE(ViewWeltDatenAnwenden(welt3D, *view()->die3DWelt));
  ASSERT_TRUE(ViewWeltDatenAnwenden(plan, *view()->die2DWelt));
  // The view shows the upper storey alone.
  tkvEinGeschoss* oben = GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  ASSERT_NE(oben, nullptr);
  const int32_t obenID = oben->dieGeschossID;
  tGlobaleMBDaten* daten = view()->dieGlobalenMBDaten;
  ASSERT_NE(daten, nullptr);
  daten->WechsleGeschoss(oben);
  daten->SetzeGeschossanzeige(0);
  VorschauEinstellungen().Text = "Haus am See";
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(haus.c_str()));
  // The file carries the preview the open dialog shows: the info text and the plan picture.
  tVorschau vorschau;
  ASSERT_TRUE(VorschauAusDatei(haus.c_str(), vorschau));
  EXPECT_EQ(vorschau.Text, "Haus am See");
  EXPECT_EQ(vorschau.Schalter, 1u);
  ASSERT_GE(vorschau.BildA.size(), sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(vorschau.BildA.data())->biWidth, kVorschauBildgroesse);
  EXPECT_TRUE(vorschau.BildB.empty());
  Befehl(805);
  ASSERT_EQ(AktuellesProjekt(), nullptr);
  EXPECT_TRUE(VorschauEinstellungen().Text.empty()) << "a closed project keeps no info text";

  Befehl(817);   // the first recent file
  ASSERT_NE(AktuellesProjekt(), nullptr);
  ASSERT_NE(view(), nullptr);
  ViewWeltDaten plan2, welt3D2, unten2, schnitte2[5];
  view()->HoleDieWelten(plan2, welt3D2, unten2, schnitte2);
  EXPECT_FLOAT_EQ(welt3D2.Auge[0], 7.5f);
  EXPECT_FLOAT_EQ(welt3D2.Auge[1], -12.25f);
  EXPECT_FLOAT_EQ(welt3D2.Distanz, 14.0f);
  EXPECT_FLOAT_EQ(plan2.Welt[0], -3.0f);
  tGlobaleMBDaten* daten2 = view()->dieGlobalenMBDaten;
  ASSERT_NE(daten2, nullptr);
  ASSERT_NE(daten2->Sicht.aktG, nullptr);
  EXPECT_EQ(daten2->Sicht.aktG->dieGeschossID, obenID);
  EXPECT_EQ(daten2->Sicht.Geschossanzeige, 0);
  EXPECT_EQ(VorschauEinstellungen().Text, "Haus am See");
}

// The automatic save of a run that ended unexpectedly: taken, it is read before it goes and
// the project shows as the automatic save; refused, it is set aside, not deleted.
TEST_F(ProjektwegeFixture, AcceptedAutomaticSaveOpensARefusedOneIsSetAside) {
  Starten();
  ASSERT_NE(Main(), nullptr);
  HausAnlegen();
  AnwendungSchliessen(app);
  app = nullptr;
  const std::string autosave = ProgrammordnerDatei("OrvanBAK.ovpu");
  auto abgelegte = [] {
    std::vector<std::string> r;
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA(ProgrammordnerDatei("OrvanBAK_*.ovpu").c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE) return r;
    do r.push_back(ProgrammordnerDatei(fd.cFileName));
    while (FindNextFileA(f, &fd));
    FindClose(f);
    return r;
  };
  // Copies an earlier run set aside are not this test's.
  for (const std::string& d : abgelegte()) DeleteFileA(d.c_str());
  for (int antwort : {IDYES, IDNO}) {
    ASSERT_TRUE(CopyFileA(haus.c_str(), autosave.c_str(), FALSE));
    protokoll.AntwortSetzen(antwort);
    Starten();
    protokoll.AntwortSetzen(IDNO);
    EXPECT_EQ(GetFileAttributesA(autosave.c_str()), INVALID_FILE_ATTRIBUTES) << "asked once: " << antwort;
    const std::vector<std::string> beiseite = abgelegte();
    if (antwort == IDYES) {
      ASSERT_NE(AktuellesProjekt(), nullptr);
      EXPECT_EQ(GebaeudeNr(0)->Count(), 2);
      EXPECT_TRUE(Main()->ProjektDateiname.empty()) << "saving asks for a name";
      EXPECT_EQ(Titel(Main()->WindowHandle), std::string(Programmname()) + " - <automatische Sicherung>");
      EXPECT_TRUE(beiseite.empty());
    } else {
      EXPECT_EQ(AktuellesProjekt(), nullptr);
      EXPECT_EQ(beiseite.size(), 1u) << "the refused copy is kept";
    }
    for (const std::string& d : beiseite) DeleteFileA(d.c_str());
    AnwendungSchliessen(app);
    app = nullptr;
  }
}

}  // namespace
