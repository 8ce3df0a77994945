// Pictures of the perspective view: their sizes, the saved file (and none when the user
// aborts), ShiftN run on it with its trim option; and recording a camera path into the
// storyboard up to the free time of the camera's node.
#include <gtest/gtest.h>
#include <windows.h>

#include "DIB.h"
#include "KameraAufzeichner.h"
#include "Kameras.h"
#include "Meldungsprotokoll.h"
#include "Undo.h"
#include "PerspektivRahmen.h"
#include "Perspektivbilder.h"
#include "Verschneider.h"
#include "kvanim.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace perspektivbildertest {

std::string TempDatei(const char* name) {
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  return std::string(ordner) + name + std::to_string(GetCurrentProcessId());
}

std::string Lesen(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Existiert(const std::string& datei) { return GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(Perspektivbilder, SizesKeepWithinWhatTheFactorAllows) {
  struct Fall {
    bool fenster;
    int32_t klientB, klientH, breite, hoehe, faktor, erwartetB, erwartetH;
  };
  const Fall faelle[] = {
      {false, 0, 0, 5000, 3000, 3, 2730, 2730},   // 8192 / 3 a side
      {true, 300, 200, 1600, 480, 3, 300, 200},   // the window's own size, not the one asked for
      {true, 4, 9000, 1600, 480, 3, 16, 2730},    // a small window still gives 16 pixels
  };
  for (const Fall& f : faelle) {
    const tBildgroesse g = BildgroesseBegrenzen(f.fenster, f.klientB, f.klientH, f.breite, f.hoehe, f.faktor);
    EXPECT_EQ(g.Breite, f.erwartetB) << f.breite << " x " << f.hoehe << " at " << f.faktor;
    EXPECT_EQ(g.Hoehe, f.erwartetH) << f.breite << " x " << f.hoehe << " at " << f.faktor;
  }
}

struct BildFixture : perspektivrahmen::PerspektivFixture {
  std::string datei = TempDatei("bild_") + ".bmp";
  tBildAbbruch vorher = nullptr;
  static int Fragen;
  static int AbbruchBei;
  static bool Abbruch() { return ++Fragen == AbbruchBei; }
  void SetUp() override {
    PerspektivFixture::SetUp();
    Fragen = 0, AbbruchBei = 0;
    vorher = BildAbbruchSetzen(&Abbruch);
  }
  void TearDown() override {
    BildAbbruchSetzen(vorher);
    DeleteFileA(datei.c_str());
    PerspektivFixture::TearDown();
  }
  tBildEinstellungen Einstellungen(int32_t breite, int32_t hoehe, int32_t supersampling) const {
    tBildEinstellungen e;
    e.Groessenmodus = 2, e.Breite = breite, e.Hoehe = hoehe, e.Supersampling = supersampling;
    return e;
  }
};
int BildFixture::Fragen = 0;
int BildFixture::AbbruchBei = 0;

TEST_F(BildFixture, SavesTheRenderedHouseAsABitmapOfTheSizeAskedFor) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(Waende({{-2, -1}, {2, -1}, {2, 2}, {-2, 2}}));
  ASSERT_TRUE(M()->BildSpeichernIn(datei, 1, Einstellungen(120, 90, 1)));
  BITMAPINFOHEADER* kopf = nullptr;
  void* pixel = nullptr;
  bool nichtUnterstuetzt = false;
  ASSERT_TRUE(DIBDateiLesen(datei.c_str(), {24}, {BI_RGB}, kopf, pixel, nichtUnterstuetzt));
  EXPECT_EQ(kopf->biWidth, 120);
  EXPECT_EQ(kopf->biHeight, 90);
  // Sky in the corner, a wall in the middle (rows are stored bottom-up, 3 bytes a pixel).
  const auto* p = static_cast<const uint8_t*>(pixel);
  const int32_t zeile = DIBZeilenLaenge(*kopf);
  auto farbe = [&](int x, int y) {
    const uint8_t* q = p + static_cast<size_t>(89 - y) * zeile + 3 * x;
    return q[0] | (q[1] << 8) | (q[2] << 16);
  };
  EXPECT_NE(farbe(60, 45), farbe(1, 1));
  GlobalFree(GlobalHandle(kopf));
  GlobalFree(GlobalHandle(pixel));
}

TEST_F(BildFixture, EscapeWhileSavingLeavesNoFile) {
  // Without the abort the picture is saved; the request is asked before rendering, before every
  // patch and after every band of rows written, the last question while the file is written.
  EXPECT_TRUE(M()->BildSpeichernIn(datei, 1, Einstellungen(200, 150, 1)));
  EXPECT_TRUE(Existiert(datei));
  const int gefragt = Fragen;
  ASSERT_GT(gefragt, 3);
  ASSERT_TRUE(DeleteFileA(datei.c_str()));
  // Escape at the last question: the partly written file is deleted.
  Fragen = 0, AbbruchBei = gefragt;
  EXPECT_FALSE(M()->BildSpeichernIn(datei, 1, Einstellungen(200, 150, 1)));
  EXPECT_EQ(Fragen, gefragt);
  EXPECT_FALSE(Existiert(datei));
  // Escape before the first patch: nothing is written at all.
  Fragen = 0, AbbruchBei = 2;
  EXPECT_FALSE(M()->BildSpeichernIn(datei, 1, Einstellungen(200, 150, 1)));
  EXPECT_EQ(Fragen, 2);
  EXPECT_FALSE(Existiert(datei));
}

TEST_F(BildFixture, ThePreviewIsAPackedDIBOfTheViewWithinItsSizeLimits) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(Waende({{-2, -1}, {2, -1}, {2, 2}, {-2, 2}}));
  struct Fall {
    int32_t breite, hoehe, erwartetB, erwartetH;
  };
  const Fall faelle[] = {{120, 90, 120, 90}, {5000, 3, 2048, 16}};
  for (const Fall& f : faelle) {
    HGLOBAL dib = nullptr;
    ASSERT_TRUE(M()->HolePreviewDIB(dib, false, f.breite, f.hoehe)) << f.breite;
    const auto* daten = static_cast<const uint8_t*>(GlobalLock(dib));
    ASSERT_NE(daten, nullptr);
    const auto& kopf = *reinterpret_cast<const BITMAPINFOHEADER*>(daten);
    EXPECT_EQ(kopf.biWidth, f.erwartetB);
    EXPECT_EQ(kopf.biHeight, f.erwartetH);
    EXPECT_EQ(kopf.biBitCount, 24);
    const int32_t zeile = DIBZeilenLaenge(kopf);
    EXPECT_EQ(GlobalSize(dib), sizeof kopf + static_cast<size_t>(zeile) * f.erwartetH);
    if (f.breite == 120) {
      // Sky in the top corner, a wall in the middle (rows bottom-up).
      auto farbe = [&](int x, int y) {
        const uint8_t* q = daten + sizeof kopf + static_cast<size_t>(89 - y) * zeile + 3 * x;
        return q[0] | (q[1] << 8) | (q[2] << 16);
      };
      EXPECT_NE(farbe(60, 45), farbe(1, 1));
    }
    GlobalUnlock(dib);
    GlobalFree(dib);
  }
  // A manager without a window has nothing to show.
  tkvMBManager ohneFenster(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0);
  HGLOBAL dib = nullptr;
  EXPECT_FALSE(ohneFenster.HolePreviewDIB(dib, true, 100, 100));
  EXPECT_EQ(dib, nullptr);
}

TEST(ShiftN, ArgumentsQuoteTheFileAndItsNameAndNameTheMode) {
  struct Fall {
    bool automatisch, jpeg;
    const char* modus;
  };
  const Fall faelle[] = {{true, false, "A2"}, {true, true, "A1"}, {false, false, "M2"}, {false, true, "M1"}};
  for (const Fall& f : faelle)
    EXPECT_EQ(ShiftNArgumente("C:\\Bilder\\Haus 1.bmp", f.automatisch, f.jpeg),
              std::string("\"C:\\Bilder\\Haus 1.bmp\" \"C:\\Bilder\\Haus 1\" ") + f.modus);
  // A dot in a folder is no extension.
  EXPECT_EQ(ShiftNArgumente("C:\\a.b\\Haus", true, false), "\"C:\\a.b\\Haus\" \"C:\\a.b\\Haus\" A2");
}

TEST(ShiftN, TheTrimOptionIsRewrittenOnlyWhenItChanges) {
  const std::string ini = TempDatei("shiftn_") + ".ini";
  {
    std::ofstream f(ini, std::ios::binary);
    f << "[Einstellungen]\r\n0 trim\r\n1 auto\r\n";
  }
  EXPECT_EQ(ShiftNTrimSetzen(ini, '1', true), '0');
  EXPECT_EQ(Lesen(ini), "[Einstellungen]\r\n1 trim\r\n1 auto\r\n");
  // Already on: the file stays as it is, and no copy is left behind.
  const std::string vorher = Lesen(ini);
  EXPECT_EQ(ShiftNTrimSetzen(ini, '1', true), '1');
  EXPECT_EQ(Lesen(ini), vorher);
  const std::string neu = ini.substr(0, ini.find_last_of('\\') + 1) + "ShiftN.neu";
  EXPECT_FALSE(Existiert(neu));
  // No settings file, or none with the option: '0' and nothing written.
  DeleteFileA(ini.c_str());
  EXPECT_EQ(ShiftNTrimSetzen(ini, '1', true), '0');
  EXPECT_FALSE(Existiert(ini));
}

TEST(ShiftN, RunsOnTheSavedFileWithItsQuotedNameAndMode) {
  const std::string programm = ShiftNProgramm();
  ASSERT_FALSE(programm.empty());
  if (!Existiert(programm)) GTEST_SKIP() << "no ShiftN at " << programm;
  const std::string log = programm.substr(0, programm.find_last_of('\\') + 1) + "ShiftN.log";
  DeleteFileA(log.c_str());
  const std::string bild = TempDatei("shiftn_bild_") + ".jpg";
  ASSERT_TRUE(ShiftNAufDateiAnwenden(bild, false, false, true));
  EXPECT_NE(Lesen(log).find(ShiftNArgumente(bild, false, true)), std::string::npos) << Lesen(log);
  // A quote in the name would break the argument list: ShiftN is not started.
  EXPECT_FALSE(ShiftNAufDateiAnwenden("C:\\x\" /y.bmp", true, false, false));
  DeleteFileA(log.c_str());
}

// ---- recording a camera path -----------------------------------------------------------------

class ProbeStoryboard : public tStoryboardZugang {
 public:
  float Rate = 25, Zeit = 0, Ende = 1.5f;
  int32_t Schluessel = 0;   // keys the stored animation holds, from its length at the rate
  std::string Name;
  bool Freigegeben = true;
  float BilderProSekunde() override { return Rate; }
  bool AktuelleZeit(float& t) override {
    t = Zeit;
    return true;
  }
  bool FreieZeitNach(tKonstKamera*, float, float& ende) override {
    ende = Ende;
    return true;
  }
  bool AnimationHinzufuegen(tKonstKamera*, const std::string& name, kvsimpleanimtyp* a) override {
    Name = name;
    Schluessel = a && a->pos ? static_cast<int32_t>(std::lround(a->pos->declEnd * Rate)) + 1 : -1;
    return true;
  }
  bool Gesperrt() override { return false; }
  void FensterFreigeben(bool f) override { Freigegeben = f; }
};

struct AufnahmeFixture : perspektivrahmen::PerspektivFixture {
  ProbeStoryboard storyboard;
  tStoryboardZugang* vorher = nullptr;
  tKonstKamera* kamera = nullptr;
  void SetUp() override {
    PerspektivFixture::SetUp();
    vorher = StoryboardSetzen(&storyboard);
    Kameradaten k;
    k.Auge = {1, -8, 1.6f};
    k.Ziel = {1, -4, 1.6f};
    k.Distanz = 4, k.Nah = 0.3f, k.Fern = 200, k.TanHalb = 0.5f;
    kamera = new tKonstKamera(GlobaleKameras(), 1, k, "Tor");
    GlobaleKameras()->Insert(kamera);
  }
  void TearDown() override {
    M()->KameraviewStop(true, M()->KameraAufnahme);
    GlobaleKameras()->Delete(kamera);
    delete kamera;
    StoryboardSetzen(vorher);
    PerspektivFixture::TearDown();
  }
};

TEST_F(AufnahmeFixture, TwentyFiveFramesASecondInOneAndAHalfFreeSecondsStopAt38Keys) {
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  EXPECT_TRUE(M()->KameraAufnahme);
  EXPECT_FALSE(storyboard.Freigegeben) << "the storyboard's window waits while recording";
  std::string titel = "3D";
  M()->FensterTitelErgaenzen(titel);
  EXPECT_EQ(titel, "3D | Tor [AUFNAHME]");
  // Each step of the view is one key; the start recorded the first.
  for (int schritt = 0; schritt < 60 && M()->KameraAufnahme; ++schritt) {
    Welt().eye.x += 0.1f, Welt().lookAt.x += 0.1f;
    M()->KameraViewingAufzeichnen(false);
  }
  EXPECT_FALSE(M()->KameraAufnahme) << "the full interval ends the recording";
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  EXPECT_TRUE(perspektivrahmen::Gemeldet(protokoll, "Kameraanimation ist durch"));
  EXPECT_EQ(storyboard.Schluessel, 38);
  EXPECT_EQ(storyboard.Name, "Tor");
  EXPECT_TRUE(storyboard.Freigegeben);
  // The camera went along with the view.
  EXPECT_NEAR(kamera->dasLokaleViewing.Auge.x, Welt().eye.x - 0.1f, 1e-3);
}

TEST_F(AufnahmeFixture, TheCameraButtonsTellWhatTheViewDoes) {
  bool b[4];
  ASSERT_TRUE(M()->HoleKameraKnopfZustand(b[0], b[1], b[2], b[3]));
  EXPECT_TRUE(b[0] && !b[1] && b[2] && !b[3]);
  ASSERT_TRUE(M()->KameraviewStartStop(false, true));
  M()->HoleKameraKnopfZustand(b[0], b[1], b[2], b[3]);
  EXPECT_TRUE(b[0] && b[1] && !b[3]) << "looking through the camera";
  // Recording the camera the view looks through.
  ASSERT_TRUE(M()->KameraviewStartStop(true, true));
  EXPECT_EQ(M()->dieAngehangeneKamera, kamera);
  M()->HoleKameraKnopfZustand(b[0], b[1], b[2], b[3]);
  EXPECT_TRUE(!b[0] && !b[1] && b[3]) << "recording";
  ASSERT_TRUE(M()->KameraviewStartStop(true, false));
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  // Nothing to stop twice.
  EXPECT_FALSE(M()->KameraviewStartStop(false, false));
}

TEST_F(AufnahmeFixture, RecordingNeedsAStoryboardAndOneKeyIsTooShortToStore) {
  StoryboardSetzen(nullptr);
  EXPECT_FALSE(M()->KameraviewStartEX(true, kamera)) << "no storyboard: no recording";
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  StoryboardSetzen(&storyboard);
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  ASSERT_NE(M()->derKameraAufzeichner, nullptr);
  EXPECT_EQ(M()->derKameraAufzeichner->Anzahl(), 1);
  EXPECT_TRUE(M()->KameraviewStop(false, true));
  EXPECT_EQ(storyboard.Schluessel, 0) << "a single key is not stored";
  EXPECT_FALSE(perspektivrahmen::Gemeldet(protokoll, "FEHLERCODE 03712")) << "too short is no failure to report";
}

TEST(KameraAufzeichner, KeysThatNeedMoreTimeThanIsFreePlayFasterToFit) {
  EXPECT_FLOAT_EQ(tKameraAufzeichner::Bildrate(101, 25, 0, 2), 100 / (2 - 1.0f / 60));
  EXPECT_FLOAT_EQ(tKameraAufzeichner::Bildrate(26, 25, 0, 2), 25);
}

TEST_F(AufnahmeFixture, ARecordingShowsItsFrameAndEndsWithTheViewKeepingTheKeysUnlessRefused) {
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  EXPECT_TRUE(view->RahmenAn) << "recording shows the frame even while the view is not active";
  HBRUSH pinsel = nullptr;
  bool immer = false;
  ASSERT_TRUE(M()->BraucheRotenRahmenWennAktiv(pinsel, immer));
  EXPECT_TRUE(immer);
  for (int i = 0; i < 4; ++i) {
    Welt().eye.x += 0.1f, Welt().lookAt.x += 0.1f;
    M()->KameraViewingAufzeichnen(false);
  }
  // Closing the view asks whether the keys are kept; without boxes they are.
  M()->KameraRecordExternStop(true, true);
  EXPECT_FALSE(M()->KameraAufnahme);
  EXPECT_FALSE(view->RahmenAn);
  EXPECT_TRUE(perspektivrahmen::Gemeldet(protokoll, "Wollen Sie Kameraanimation ins Storyboard"));
  EXPECT_EQ(storyboard.Schluessel, 5);
  // Stopped from outside without asking: the keys are dropped.
  storyboard.Schluessel = 0;
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  Welt().eye.x += 0.1f, Welt().lookAt.x += 0.1f;
  M()->KameraViewingAufzeichnen(false);
  M()->KameraRecordExternStop(true, false);
  EXPECT_FALSE(M()->KameraAufnahme);
  EXPECT_EQ(storyboard.Schluessel, 0);
}

TEST_F(AufnahmeFixture, EscapeAndLosingTheActivationEndTheRecording) {
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  Welt().eye.x += 0.1f, Welt().lookAt.x += 0.1f;
  M()->KameraViewingAufzeichnen(false);
  M()->Escape();
  EXPECT_FALSE(M()->KameraAufnahme);
  EXPECT_TRUE(perspektivrahmen::Gemeldet(protokoll, "Die Kameraaufnahme wird jetzt beendet"));
  EXPECT_EQ(storyboard.Schluessel, 2);
  ASSERT_TRUE(M()->KameraviewStartEX(true, kamera));
  M()->AktivierungWechselt(true, false);
  M()->AktivierungWechselt(false, false);
  EXPECT_FALSE(M()->KameraAufnahme);
}

TEST_F(AufnahmeFixture, AViewRestoredFromAFileLooksThroughTheCameraItsFrameNames) {
  view->dieGlobalenMBDaten->dieKamera = kamera;
  M()->NachLadenAngehaengt = false;
  M()->NachLadenEvtlAnKameraAnhaengen();
  EXPECT_EQ(M()->dieAngehangeneKamera, kamera);
  EXPECT_FALSE(M()->KameraAufnahme);
  M()->KameraviewStop(true, false);
  // A camera the project no longer has is not taken.
  tKonstKamera fremd(GlobaleKameras(), 9, kamera->dasLokaleViewing, "Fremd");
  view->dieGlobalenMBDaten->dieKamera = &fremd;
  M()->NachLadenAngehaengt = false;
  M()->NachLadenEvtlAnKameraAnhaengen();
  EXPECT_EQ(M()->dieAngehangeneKamera, nullptr);
  view->dieGlobalenMBDaten->dieKamera = nullptr;
}

// The settings dialog as a user fills it: the preview shows the moved eye, OK takes it.
bool g_vorschauGesehen = false;
bool DialogMitOK(tKameraEinstellungen& w, tKameraVorschau vorschau, void* kontext) {
  w.Name = "Garten";
  w.Viewing.Auge.x += 2, w.Viewing.Ziel.x += 2;
  vorschau(kontext, w.Viewing);
  g_vorschauGesehen = static_cast<tKonstKamera*>(kontext)->VorschauAktiv;
  return true;
}
bool DialogMitAbbrechen(tKameraEinstellungen& w, tKameraVorschau, void*) {
  w.Name = "Nie";
  return false;
}

TEST_F(AufnahmeFixture, TheSettingsDialogsChangeNameAndViewingAsOneUndoStep) {
  const float auge = kamera->dasLokaleViewing.Auge.x;
  // No dialog installed: the double-click edits nothing.
  tKameraDialog alt = Kamera2DDialogSetzen(nullptr);
  EXPECT_FALSE(kamera->DBLCLKIntern());
  Kamera2DDialogSetzen(&DialogMitAbbrechen);
  EXPECT_FALSE(kamera->DBLCLKIntern());
  EXPECT_EQ(kamera->derKameraname, "Tor");
  Kamera2DDialogSetzen(&DialogMitOK);
  const int32_t schritte = DieUndoschritte()->Count;
  ASSERT_TRUE(kamera->DBLCLKIntern());
  EXPECT_TRUE(g_vorschauGesehen);
  EXPECT_FALSE(kamera->VorschauAktiv);
  EXPECT_EQ(kamera->derKameraname, "Garten");
  EXPECT_FLOAT_EQ(kamera->dasLokaleViewing.Auge.x, auge + 2);
  EXPECT_EQ(DieUndoschritte()->Count, schritte + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_FLOAT_EQ(kamera->dasLokaleViewing.Auge.x, auge);
  // The 3D dialog edits the shown viewing; it is open while it runs.
  Kamera2DDialogSetzen(alt);
  tKameraDialog alt3D = Kamera3DDialogSetzen(&DialogMitOK);
  ASSERT_TRUE(kamera->KameraObjektBearbeiten());
  EXPECT_FALSE(kamera->imDialog);
  EXPECT_FLOAT_EQ(kamera->dasLokaleViewing.Auge.x, auge + 2);
  Kamera3DDialogSetzen(alt3D);
}

}  // namespace perspektivbildertest
