// The project commands of the main window: a new project is saved under a name, saved again
// (with its backup), closed and opened again from the recent files; the title follows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AnwendungSchliessen.h"
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "Programmrahmen.h"
#include "KVPView.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "TestEinstellungen.h"
#include "VirtuelleDatei.h"
#include "ZuletztGeoeffnet.h"

namespace {

std::string gGewaehlt;
std::string gVorgeschlagen;
int gWahlen = 0;
std::string Gewaehlt(HWND, bool, const char* vorschlag) {
  ++gWahlen;
  gVorgeschlagen = vorschlag ? vorschlag : "";
  return gGewaehlt;
}

bool Existiert(const std::string& n) { return GetFileAttributesA(n.c_str()) != INVALID_FILE_ATTRIBUTES; }

int DateienIn(const std::string& ordner) {
  WIN32_FIND_DATAA fd;
  int n = 0;
  HANDLE f = FindFirstFileA((ordner + "*").c_str(), &fd);
  if (f == INVALID_HANDLE_VALUE) return 0;
  do
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++n;
  while (FindNextFileA(f, &fd));
  FindClose(f);
  return n;
}

size_t Gefragt(const tMeldungsprotokoll& p) {
  size_t n = 0;
  for (const std::string& z : p.Zeilen()) n += z.find("Wollen Sie das aktuelle Projekt jetzt speichern?") != std::string::npos;
  return n;
}

struct ProjektbefehleFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_projekte.ini");
  std::string ordner = TempDatei("orvanplus_projekte\\");
  tKVPApplication* app = nullptr;
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    protokoll.AntwortSetzen(IDNO);   // a changed project left at the end is discarded
    FrischeEinstellungen(ini);
    CreateDirectoryA(ordner.c_str(), nullptr);
    tKVPBasisFenster::ProjektdateiWahlSetzen(&Gewaehlt);
    gWahlen = 0;
    // The recovery copy of these runs stays in their own folder.
    Wiederherstellungsdatei() = ordner + "OrvanBAK.ovpu";
    app = new tKVPApplication();
  }
  void TearDown() override {
    AnwendungSchliessen(app);
    tKVPBasisFenster::ProjektdateiWahlSetzen(nullptr);
    for (const char* n : {"Haus.ovpu", "Haus.bak", "Ziel.ovpu", "Notiz.txt", "OrvanBAK.ovpu"}) {
      SetFileAttributesA((ordner + n).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA((ordner + n).c_str());
    }
    Wiederherstellungsdatei().clear();
    RemoveDirectoryA(ordner.c_str());
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  tKVPBasisFenster* Main() { return dynamic_cast<tKVPBasisFenster*>(app->MainWindow); }
  std::string Titel() {
    char t[256] = "";
    GetWindowTextA(Main()->WindowHandle, t, sizeof t);
    return t;
  }
  void Befehl(uint16_t id) {
    SendMessageA(Main()->WindowHandle, WM_COMMAND, id, 0);
    Pumpen();
  }
};

TEST_F(ProjektbefehleFixture, NewSaveAsSaveCloseAndReopenFromTheRecentFiles) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  EXPECT_EQ(Main()->nViews(), 1) << "a new project opens its view";
  EXPECT_NE(Titel().find("<Neues Projekt>"), std::string::npos) << Titel();
  GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));

  const std::string haus = ordner + "Haus.ovpu";
  gGewaehlt = haus;
  Befehl(kCmSpeichernUnter);
  ASSERT_TRUE(Existiert(haus));
  EXPECT_NE(Titel().find(" - Haus"), std::string::npos) << Titel();
  EXPECT_STREQ(Dateiliste()->Eintrag(1), haus.c_str());
  EXPECT_FALSE(Existiert(ordner + "Haus.bak"));
  Befehl(kCmSpeichern);
  EXPECT_TRUE(Existiert(ordner + "Haus.bak")) << "the former file is kept as backup";
  EXPECT_EQ(DateienIn(ordner), 3) << "the project, its backup and the recovery copy; no temporary file is left";

  Befehl(kCmSchliessen);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  EXPECT_EQ(Main()->nViews(), 0);
  EXPECT_EQ(Titel().find(" - "), std::string::npos) << Titel();

  protokoll.Leeren();
  Main()->CMDateiNr(1);
  Pumpen();
  ASSERT_NE(AktuellesProjekt(), nullptr) << "opened from the recent files";
  EXPECT_TRUE(protokoll.Zeilen().empty()) << "a sound file opens without a message";
  EXPECT_EQ(GetMenu(Main()->WindowHandle), Main()->Modusmenues[0]) << "the project's menu";
  EXPECT_EQ(GebaeudeAnzahl(), 1);
  ASSERT_EQ(GebaeudeNr(0)->Count(), 2);
  EXPECT_STREQ(GebaeudeNr(0)->Geschoss(1)->dieBezeichnung, "1. Obergeschoss");
  EXPECT_EQ(Main()->nViews(), 1) << "the stored view window comes back";
  EXPECT_NE(Titel().find(" - Haus"), std::string::npos) << Titel();
}

TEST_F(ProjektbefehleFixture, NoAutomaticSaveWhileTheViewsAreBeingClosed) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  SetFocus(Main()->WindowHandle);
  ASSERT_NE(SendMessageA(Main()->WindowHandle, kWMSpeichernErlaubt, 0, 0), 0);
  // Opening or closing a project closes the views and lets timers through meanwhile; a save
  // then would find the project without views and fail with a box over the opening.
  Main()->SchliessenLaeuft = 1;
  EXPECT_EQ(SendMessageA(Main()->WindowHandle, kWMSpeichernErlaubt, 0, 0), 0);
  Main()->SchliessenLaeuft = 0;
}

TEST_F(ProjektbefehleFixture, SavingWithoutViewWindowFailsAndLeavesTheTarget) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  // Closed by the program, not by the user: closing the last view would close the project.
  Main()->ViewsSchliessen();
  ASSERT_EQ(Main()->nViews(), 0);
  const std::string ziel = ordner + "Ziel.ovpu";
  HANDLE f = CreateFileA(ziel.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD n = 0;
  WriteFile(f, "alt", 3, &n, nullptr);
  CloseHandle(f);
  protokoll.Leeren();
  EXPECT_FALSE(Main()->__ProjektSpeichernUnter(ziel.c_str()));
  EXPECT_EQ(DateienIn(ordner), 1);
  WIN32_FILE_ATTRIBUTE_DATA a{};
  ASSERT_TRUE(GetFileAttributesExA(ziel.c_str(), GetFileExInfoStandard, &a));
  EXPECT_EQ(a.nFileSizeLow, 3u) << "the target is untouched";
  bool gemeldet = false;
  for (const std::string& z : protokoll.Zeilen()) gemeldet |= z.find("zu speichern, ist ein Fehler aufgetreten") != std::string::npos;
  EXPECT_TRUE(gemeldet) << "message 17536 is shown";
  EXPECT_TRUE(Main()->ProjektDateiname.empty()) << "a failed save under a new name drops the name";
}

TEST_F(ProjektbefehleFixture, AChangedProjectIsSavedDiscardedOrKeptAsTheUserAnswers) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  tKVPProjekt* neu = AktuellesProjekt();
  ASSERT_NE(neu, nullptr);

  // Cancel keeps the project open, whether closing, making a new one, opening or leaving.
  protokoll.AntwortSetzen(IDCANCEL);
  protokoll.Leeren();
  Befehl(kCmSchliessen);
  Befehl(kCmNeu);
  const std::string haus = ordner + "Haus.ovpu";
  EXPECT_FALSE(Main()->__ProjektOeffnen(haus.c_str())) << "no file yet: refused before any question";
  SendMessageA(Main()->WindowHandle, WM_CLOSE, 0, 0);
  Pumpen();
  EXPECT_TRUE(IsWindow(Main()->WindowHandle)) << "the program keeps running";
  EXPECT_EQ(AktuellesProjekt(), neu);
  EXPECT_EQ(Main()->nViews(), 1);
  EXPECT_EQ(Gefragt(protokoll), 3u);

  // Yes saves (here under a chosen name) and closes.
  protokoll.AntwortSetzen(IDYES);
  gGewaehlt = haus;
  Befehl(kCmSchliessen);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  ASSERT_TRUE(Existiert(haus));
  const std::string gespeichert = TempDatei("orvanplus_projekte_vergleich.ovpu");
  ASSERT_TRUE(CopyFileA(haus.c_str(), gespeichert.c_str(), FALSE));

  // A project as saved closes without a question.
  protokoll.Leeren();
  ASSERT_TRUE(Main()->__ProjektOeffnen(haus.c_str()));
  Befehl(kCmSchliessen);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  EXPECT_EQ(Gefragt(protokoll), 0u);

  // No discards the changes: the file stays as it was.
  ASSERT_TRUE(Main()->__ProjektOeffnen(haus.c_str()));
  GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  AktuellesProjekt()->ProjektGeaendert();
  protokoll.AntwortSetzen(IDNO);
  Befehl(kCmSchliessen);
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  EXPECT_EQ(Gefragt(protokoll), 1u);
  HANDLE a = CreateFileA(haus.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE b = CreateFileA(gespeichert.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(GetFileSize(a, nullptr), GetFileSize(b, nullptr));
  CloseHandle(a);
  CloseHandle(b);
  EXPECT_FALSE(Existiert(ordner + "Haus.bak")) << "nothing was written again";
  DeleteFileA(gespeichert.c_str());
}

TEST_F(ProjektbefehleFixture, OlderEndingIsSavedAsTheCurrentOneWithARecoveryCopy) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter((ordner + "Haus.ovp").c_str()));
  EXPECT_TRUE(Existiert(ordner + "Haus.ovpu"));
  EXPECT_FALSE(Existiert(ordner + "Haus.ovp"));
  EXPECT_EQ(Main()->ProjektDateiname, ordner + "Haus.ovpu");
  EXPECT_NE(Titel().find(" - Haus"), std::string::npos) << Titel();
  EXPECT_TRUE(Existiert(Wiederherstellungsdatei())) << "every save renews the recovery copy";
  Befehl(kCmSchliessen);
  EXPECT_FALSE(Existiert(Wiederherstellungsdatei())) << "a closed project leaves none";
}

TEST_F(ProjektbefehleFixture, ReadOnlyFileAsksBeforeItIsOverwritten) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  const std::string haus = ordner + "Haus.ovpu";
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(haus.c_str()));
  SetFileAttributesA(haus.c_str(), FILE_ATTRIBUTE_READONLY);
  protokoll.Leeren();
  protokoll.AntwortSetzen(IDNO);
  EXPECT_FALSE(Main()->__ProjektSpeichern());
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find("schreibgeschützt"), std::string::npos);
  EXPECT_FALSE(Existiert(ordner + "Haus.bak")) << "not written";
  protokoll.AntwortSetzen(IDYES);
  EXPECT_TRUE(Main()->__ProjektSpeichern());
  EXPECT_TRUE(Existiert(ordner + "Haus.bak"));
  protokoll.AntwortSetzen(IDNO);
}

TEST_F(ProjektbefehleFixture, AnotherEndingAsksAndNoChoosesAgain) {
  ASSERT_NE(Main(), nullptr);
  Befehl(kCmNeu);
  const std::string haus = ordner + "Haus.ovpu";
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(haus.c_str()));
  Befehl(kCmSchliessen);
  const std::string notiz = ordner + "Notiz.txt";
  HANDLE f = CreateFileA(notiz.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(f);
  protokoll.Leeren();
  protokoll.AntwortSetzen(IDNO);
  gGewaehlt = haus;
  gWahlen = 0;
  ASSERT_TRUE(Main()->__ProjektOeffnen(notiz.c_str()));
  EXPECT_EQ(gWahlen, 1) << "the dialog came again";
  EXPECT_EQ(Main()->ProjektDateiname, haus);
  ASSERT_FALSE(protokoll.Zeilen().empty());
  EXPECT_NE(protokoll.Zeilen()[0].find("Dateiendung"), std::string::npos);
  Befehl(kCmSchliessen);
  protokoll.AntwortSetzen(IDCANCEL);
  EXPECT_FALSE(Main()->__ProjektOeffnen(notiz.c_str()));
  EXPECT_EQ(AktuellesProjekt(), nullptr);
  protokoll.AntwortSetzen(IDNO);
}

}  // namespace

TEST_F(ProjektbefehleFixture, ProceduresSetTheirBitsInTheCallersStatusWord) {
  ASSERT_NE(Main(), nullptr);
  const std::string haus = ordner + "Haus.ovpu";
  tKVPBasisFenster& f = *Main();
  struct Fall {
    const char* was;
    int32_t antwort;  // to the question the step may ask
    bool aendern;     // the project is changed first
    std::function<bool(uint16_t*)> schritt;
    bool ergebnis;
    uint16_t bits;
  } faelle[] = {
      {"close without a project", IDNO, false, [&](uint16_t* s) { return f.__ProjektSchliessen(s); }, true, 0},
      {"new", IDNO, false, [&](uint16_t* s) { return f.__NeuesProjekt(s); }, true, 0x21},
      // Saved through the plain save (0x04) under the new name (0x28).
      {"save as", IDNO, false, [&](uint16_t* s) { return f.__ProjektSpeichernUnter(haus.c_str(), s); }, true, 0x2C},
      {"save", IDNO, false, [&](uint16_t* s) { return f.__ProjektSpeichern(s); }, true, 0x04},
      {"must save, cancelled", IDCANCEL, false, [&](uint16_t* s) { return f.__SpeichernVerlangen(s); }, false, 0},
      {"must save, no", IDNO, false, [&](uint16_t* s) { return f.__SpeichernVerlangen(s); }, false, 0},
      {"must save, yes", IDYES, false, [&](uint16_t* s) { return f.__SpeichernVerlangen(s); }, true, 0x04},
      {"close cancelled", IDCANCEL, true, [&](uint16_t* s) { return f.__ProjektSchliessen(s); }, false, 0},
      {"close saving first", IDYES, true, [&](uint16_t* s) { return f.__ProjektSchliessen(s); }, true, 0x14},
      {"open", IDNO, false, [&](uint16_t* s) { return f.__ProjektOeffnen(haus.c_str(), s); }, true, 0x22},
      {"open over the open project", IDNO, true, [&](uint16_t* s) { return f.__ProjektOeffnen(haus.c_str(), s); },
       true, 0x32},
      {"new over the open project", IDNO, false, [&](uint16_t* s) { return f.__NeuesProjekt(s); }, true, 0x31},
      {"close", IDNO, false, [&](uint16_t* s) { return f.__ProjektSchliessen(s); }, true, 0x10},
      {"new again", IDNO, false, [&](uint16_t* s) { return f.__NeuesProjekt(s); }, true, 0x21},
      // The close mode replaced for one call: 0 saves (here under a chosen name), 2 discards.
      {"close in mode 0", IDCANCEL, true, [&](uint16_t* s) { return f.__ProjektSchliessenMitModus(0, s); }, true,
       0x3C},
      {"open for a close without saving", IDNO, false,
       [&](uint16_t* s) { return f.__ProjektOeffnen(haus.c_str(), s); }, true, 0x22},
      {"close without saving", IDCANCEL, true, [&](uint16_t* s) { return f.__ProjektSchliessenOhneSpeichern(s); },
       true, 0x10},
  };
  gGewaehlt = haus;
  for (const Fall& c : faelle) {
    protokoll.AntwortSetzen(c.antwort);
    if (c.aendern && AktuellesProjekt()) AktuellesProjekt()->ProjektGeaendert();
    uint16_t status = 0;
    EXPECT_EQ(c.schritt(&status), c.ergebnis) << c.was;
    EXPECT_EQ(status, c.bits) << c.was;
    EXPECT_EQ(Schliessmodus(), kSchliessenFragen) << c.was << ": the close mode comes back";
  }
  // The question names what it wants, with the program's title.
  bool gefragt = false;
  for (const std::string& z : protokoll.Zeilen()) gefragt |= z.find("Das Projekt muss gespeichert werden!") != std::string::npos;
  EXPECT_TRUE(gefragt);
  protokoll.AntwortSetzen(IDNO);
}

TEST_F(ProjektbefehleFixture, AProjectFromMemoryReplacesTheOpenOneWithoutAFileName) {
  ASSERT_NE(Main(), nullptr);
  tKVPBasisFenster& f = *Main();
  Befehl(kCmNeu);
  GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  tPuffer puffer;
  std::unique_ptr<tVirtuelleDatei> speicher(tVirtuelleDatei::Speicher(puffer, "Projekt aus Speicher"));
  ASSERT_TRUE(ProjektInDateiSchreiben(*speicher));

  // The open project has a file and unsaved changes: it goes without a question.
  ASSERT_TRUE(f.__ProjektSpeichernUnter((ordner + "Haus.ovpu").c_str()));
  GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  AktuellesProjekt()->ProjektGeaendert();
  protokoll.Leeren();
  uint16_t status = 0;
  ASSERT_TRUE(f.__ProjektAusSpeicherErsetzen(*speicher, true, &status));
  EXPECT_EQ(status, 0x32);
  EXPECT_EQ(Gefragt(protokoll), 0u);
  EXPECT_TRUE(f.ProjektDateiname.empty());
  EXPECT_EQ(f.ProjektAnzeigename(), "<Projekt aus Speicher>");
  EXPECT_NE(Titel().find("<Projekt aus Speicher>"), std::string::npos) << Titel();
  ASSERT_EQ(GebaeudeNr(0)->Count(), 2) << "the project as it was written";
  EXPECT_EQ(f.nViews(), 1);

  // Damaged bytes open nothing: the project stays, the failure is shown.
  tKVPProjekt* offen = AktuellesProjekt();
  tPuffer kaputt;
  std::unique_ptr<tVirtuelleDatei> schlecht(tVirtuelleDatei::Speicher(kaputt, "kaputt"));
  ASSERT_TRUE(schlecht->Rewrite());
  ASSERT_TRUE(schlecht->Write("OVPU kein Projekt", 17));
  protokoll.Leeren();
  status = 0;
  EXPECT_FALSE(f.__ProjektAusSpeicherOeffnen(*schlecht, false, &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(AktuellesProjekt(), offen);
  EXPECT_FALSE(protokoll.Zeilen().empty());

  // Saving asks for a name: the memory had none.
  gGewaehlt = ordner + "Ziel.ovpu";
  gWahlen = 0;
  EXPECT_TRUE(f.__ProjektSpeichern());
  EXPECT_EQ(gWahlen, 1);
  EXPECT_NE(Titel().find(" - Ziel"), std::string::npos) << Titel();
  schlecht.reset();
  speicher.reset();
  PufferFreigeben(kaputt);
  PufferFreigeben(puffer);
}

TEST_F(ProjektbefehleFixture, AnOlderFileSavedInTheCurrentEndingMovesIntoItsCopyFolder) {
  ASSERT_NE(Main(), nullptr);
  tKVPBasisFenster& f = *Main();
  const std::string haus = ordner + "Haus.ovpu", alt = ordner + "Alt.ovp", neu = ordner + "Alt.ovpu";
  const std::string kopie = ordner + "Ovp_Kopie\\Alt.ovp.old_ovp";
  Befehl(kCmNeu);
  ASSERT_TRUE(f.__ProjektSpeichernUnter(haus.c_str()));
  Befehl(kCmSchliessen);
  ASSERT_TRUE(CopyFileA(haus.c_str(), alt.c_str(), FALSE));
  ASSERT_TRUE(f.__ProjektOeffnen(alt.c_str()));
  uint16_t status = 0;
  ASSERT_TRUE(f.__ProjektSpeichern(&status));
  EXPECT_EQ(status, 0x04);
  EXPECT_EQ(f.ProjektDateiname, neu);
  EXPECT_TRUE(Existiert(neu));
  EXPECT_FALSE(Existiert(alt)) << "moved aside";
  EXPECT_TRUE(Existiert(kopie));
  EXPECT_STREQ(Dateiliste()->Eintrag(1), neu.c_str());
  EXPECT_EQ(Dateiliste()->PosinListe(alt.c_str()), 0);
  // A current file saved again moves nothing.
  EXPECT_FALSE(f.__SichereOVP(neu));
  EXPECT_TRUE(Existiert(neu));
  Befehl(kCmSchliessen);
  for (const std::string& n : {kopie, neu}) DeleteFileA(n.c_str());
  // Whatever the older file's opening left beside it.
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((ordner + "Alt.*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do DeleteFileA((ordner + fd.cFileName).c_str());
    while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA((ordner + "Ovp_Kopie").c_str());
}

TEST_F(ProjektbefehleFixture, ACopyInTheOlderEndingLeavesTheProjectWithItsFileAndChanges) {
  ASSERT_NE(Main(), nullptr);
  tKVPBasisFenster& f = *Main();
  const std::string haus = ordner + "Haus.ovpu", kopie = ordner + "Haus.ovp";
  Befehl(kCmNeu);
  ASSERT_TRUE(f.__ProjektSpeichernUnter(haus.c_str()));
  GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
  AktuellesProjekt()->ProjektGeaendert();

  // No name: the dialog proposes the older ending.
  gGewaehlt = kopie;
  uint16_t status = 0;
  ASSERT_TRUE(f.__ProjektKopieSichern(nullptr, &status));
  EXPECT_EQ(gVorgeschlagen, kopie);
  EXPECT_EQ(status, 0x2C);
  EXPECT_TRUE(Existiert(kopie));
  EXPECT_TRUE(Existiert(haus)) << "not renamed to the current ending";
  EXPECT_EQ(f.ProjektDateiname, haus);
  EXPECT_NE(Titel().find(" - Haus"), std::string::npos) << Titel();
  EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet()) << "the project's own file is still behind";

  // An existing file is replaced only after Yes.
  struct Fall {
    int32_t antwort;
    bool ergebnis;
  } faelle[] = {{IDNO, false}, {IDYES, true}};
  for (const Fall& c : faelle) {
    protokoll.Leeren();
    protokoll.AntwortSetzen(c.antwort);
    EXPECT_EQ(f.__ProjektKopieSichern(kopie.c_str()), c.ergebnis) << c.antwort;
    ASSERT_FALSE(protokoll.Zeilen().empty());
    EXPECT_NE(protokoll.Zeilen()[0].find("'Haus.ovp' ist bereits vorhanden."), std::string::npos) << protokoll.Zeilen()[0];
  }
  // Closing still asks about the changes; No discards them.
  protokoll.Leeren();
  protokoll.AntwortSetzen(IDNO);
  Befehl(kCmSchliessen);
  EXPECT_EQ(Gefragt(protokoll), 1u);
  DeleteFileA(kopie.c_str());
}
