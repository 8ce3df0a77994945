// Cameras: the record's repairs, the stored image and block, damaged blocks, the block with the
// project and through a saved project file, names and numbers, and a camera made from a view as
// one undo step.
#include <gtest/gtest.h>
#include <windows.h>

#include "Bildarten.h"
#include "Kameras.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "Undo.h"
#include "ViewTestRahmen.h"

#include <cmath>
#include <cstring>
#include <string>

namespace kameratest {

Kameradaten Blick(float abstand) {
  Kameradaten k;
  k.Auge = {1, 2, 1.7f};
  k.Ziel = {1 + abstand, 2, 1.7f};
  k.Distanz = abstand;
  k.Nah = 0.2f, k.Fern = 100;
  return k;
}

struct KameraFixture : ::testing::Test {
  tGlobaleKamerasImpl liste;
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    protokoll.Einschalten();
    MeldungenUnterdruecken();
  }
  void TearDown() override {
    liste.FreeAll();
    MeldungenZulassen();
  }
  std::vector<uint8_t> Block() {
    std::vector<uint8_t> b;
    EXPECT_TRUE(liste.SpeicherBesorgen(b));
    return b;
  }
};

TEST(Kameradaten, RepairsAndRefusals) {
  bool repariert = false;
  Kameradaten k = Blick(0.005f);
  EXPECT_FALSE(KameradatenPruefen(k, repariert));
  // 0.02 apart is kept (the distances then held to their smallest values).
  k = Blick(0.02f);
  ASSERT_TRUE(KameradatenPruefen(k, repariert));
  EXPECT_FLOAT_EQ(k.Distanz, 0.5f);
  // A stored distance far from the eye's distance to the target is replaced by it.
  k = Blick(2);
  k.Distanz = 5;
  ASSERT_TRUE(KameradatenPruefen(k, repariert));
  EXPECT_TRUE(repariert);
  EXPECT_NEAR(k.Distanz, 2, 1e-6);
  // The angle is held below 150 degrees; a window narrower than 0.005 becomes square.
  k = Blick(2);
  k.TanHalb = 10;
  k.Fenster[2] = 0.004f, k.Fenster[3] = 1;
  ASSERT_TRUE(KameradatenPruefen(k, repariert));
  EXPECT_NEAR(k.TanHalb, std::tan(75 * 3.14159265 / 180), 1e-4);
  EXPECT_NEAR(k.Fenster[2], 2 * 2 * k.TanHalb, 1e-4);
  EXPECT_FLOAT_EQ(k.Fenster[2], k.Fenster[3]);
  // A sound record stays as it was.
  k = Blick(2);
  ASSERT_TRUE(KameradatenPruefen(k, repariert));
  Kameradaten l = k;
  ASSERT_TRUE(KameradatenPruefen(l, repariert));
  EXPECT_FALSE(repariert);
}

TEST_F(KameraFixture, ImageOfAnEightCharacterNameRoundTripsByteForByte) {
  auto* k = new tKonstKamera(&liste, 3, Blick(4), "Eingang1");
  liste.Insert(k);
  int32_t groesse = 0;
  ASSERT_TRUE(k->Speicherbar(groesse));
  EXPECT_EQ(groesse, 109);
  const std::vector<uint8_t> block = Block();
  ASSERT_EQ(block.size(), 12u + 109u);
  tGlobaleKamerasImpl zweite;
  ASSERT_TRUE(zweite.AusSpeicherLaden(block.data(), block.size()));
  ASSERT_EQ(zweite.Count, 1);
  EXPECT_EQ(zweite.Kamera(0)->derKameraname, "Eingang1");
  EXPECT_EQ(zweite.Kamera(0)->dieKameraNr, 3);
  EXPECT_EQ(zweite.Kamera(0)->EID.id, k->EID.id);
  std::vector<uint8_t> nochmal;
  ASSERT_TRUE(zweite.SpeicherBesorgen(nochmal));
  EXPECT_EQ(nochmal, block);
  zweite.FreeAll();
}

TEST_F(KameraFixture, DamagedBlocksAreRefusedWithoutReadingPastThem) {
  liste.Insert(new tKonstKamera(&liste, 1, Blick(4), "Eins"));
  liste.Insert(new tKonstKamera(&liste, 2, Blick(3), "Zwei"));
  const std::vector<uint8_t> gut = Block();
  struct Fall {
    const char* was;
    size_t offset;
    int32_t wert;
    int erwartet;   // cameras loaded, -1: the block refused
  };
  const Fall faelle[] = {
      {"header below 12", 0, 8, -1},
      {"block size beyond the data", 4, 100000, -1},
      {"first image beyond the block", 12 + 4, 100000, 0},
      {"name length beyond the image", 12 + 80, 5000, 1},
      {"eye on the target", 12 + 12 + 12, 0, 1},
  };
  for (const Fall& f : faelle) {
    std::vector<uint8_t> b = gut;
    if (std::strcmp(f.was, "eye on the target") == 0) {
      // The first camera's target becomes its eye.
      std::memcpy(b.data() + 12 + 12 + 12, b.data() + 12 + 12, 12);
    } else {
      FeldLSetzen(b.data(), f.offset, f.wert);
    }
    tGlobaleKamerasImpl l;
    const bool ok = l.AusSpeicherLaden(b.data(), b.size());
    if (f.erwartet < 0) EXPECT_FALSE(ok) << f.was;
    else {
      EXPECT_TRUE(ok) << f.was;
      EXPECT_EQ(l.Count, f.erwartet) << f.was;
    }
    l.FreeAll();
  }
  // A block cut short by one byte is refused.
  tGlobaleKamerasImpl l;
  EXPECT_FALSE(l.AusSpeicherLaden(gut.data(), gut.size() - 1));
  EXPECT_FALSE(l.AusSpeicherLaden(gut.data(), 8));
}

TEST_F(KameraFixture, NumbersAndNamesOfCopies) {
  for (int n : {1, 2, 4}) liste.Insert(new tKonstKamera(&liste, n, Blick(2), "K"));
  EXPECT_EQ(liste.NaechsteFreieKameraNr(), 3);
  liste.Insert(new tKonstKamera(&liste, 3, Blick(2), "K"));
  EXPECT_EQ(liste.NaechsteFreieKameraNr(), 5);
  std::string neu;
  int32_t nummer = 0;
  liste.NameUndNrFuerKopie("Terrasse", neu, nummer);
  EXPECT_EQ(neu, "Kopie von Terrasse");
  EXPECT_EQ(nummer, 5);
  liste.NameUndNrFuerKopie("Kamera 2  ", neu, nummer);
  EXPECT_EQ(neu, "Kamera 5");
}

TEST(Kamerablock, IsTheProjectsChunkAndGoesWithTheProject) {
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  MeldungenUnterdruecken();
  ASSERT_TRUE(NeuesProjekt());
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Count, 0);
  const tProjektbildArt* art = ProjektbildArt(kKamerablockChunk);
  ASSERT_TRUE(art && art->Schreiben && art->Pruefen && art->Uebernehmen);
  std::vector<uint8_t> block;
  EXPECT_FALSE(art->Schreiben(block)) << "no camera, no block";
  liste->Insert(new tKonstKamera(liste, 1, Blick(5), "Garten"));
  liste->InProjektUebernehmen();
  EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet());
  ASSERT_TRUE(art->Schreiben(block));
  std::string fehler;
  EXPECT_TRUE(art->Pruefen(block, fehler));
  // A closed project takes its cameras along; a new one starts without; an opened one brings
  // its own.
  ProjektSchliessenOhneFrage();
  EXPECT_EQ(liste->Count, 0);
  ASSERT_TRUE(NeuesProjekt());
  EXPECT_EQ(GlobaleKameras()->Count, 0);
  art->Uebernehmen(block);
  ASSERT_EQ(liste->Count, 1);
  EXPECT_EQ(liste->Kamera(0)->derKameraname, "Garten");
  std::vector<uint8_t> wieder;
  ASSERT_TRUE(art->Schreiben(wieder));
  EXPECT_EQ(wieder, block);
  // A block whose header overruns it is refused before the open project is replaced.
  std::vector<uint8_t> kaputt = block;
  FeldLSetzen(kaputt.data(), 4, static_cast<int32_t>(kaputt.size()) + 1);
  EXPECT_FALSE(art->Pruefen(kaputt, fehler));
  ProjektSchliessenOhneFrage();
  MeldungenZulassen();
}

// One view window: what the main window gives a project file.
bool EinViewFenster(std::vector<uint8_t>& b) {
  b.assign(4 + kViewStatusGroesse, 0);
  b[0] = 3;
  b[2] = 1;
  return true;
}
TEST(Kamerablock, TravelsThroughASavedProjectFile) {
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  MeldungenUnterdruecken();
  const tProjektFenster vorher = ProjektFenster();
  ProjektFenster().ViewListeSchreiben = &EinViewFenster;
  ProjektFenster().DesktopSchreiben = &viewtest::LeererDesktop;
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string datei = std::string(ordner) + "kameras_" + std::to_string(GetCurrentProcessId()) + ".ovpu";
  ASSERT_TRUE(NeuesProjekt());
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  liste->Insert(new tKonstKamera(liste, 2, Blick(5), "Terrasse"));
  liste->Insert(new tKonstKamera(liste, 7, Blick(3), "Flur"));
  liste->InProjektUebernehmen();
  std::vector<uint8_t> block;
  ASSERT_TRUE(liste->SpeicherBesorgen(block));
  ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
  ProjektSchliessenOhneFrage();
  EXPECT_EQ(GlobaleKameras()->Count, 0);
  ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
  tGlobaleKamerasImpl* geladen = GlobaleKameras();
  ASSERT_EQ(geladen->Count, 2);
  EXPECT_EQ(geladen->Kamera(0)->derKameraname, "Terrasse");
  EXPECT_EQ(geladen->Kamera(1)->dieKameraNr, 7);
  std::vector<uint8_t> wieder;
  ASSERT_TRUE(geladen->SpeicherBesorgen(wieder));
  EXPECT_EQ(wieder, block);
  ProjektSchliessenOhneFrage();
  DeleteFileA(datei.c_str());
  ProjektFenster() = vorher;
  MeldungenZulassen();
}

std::string g_getippt;
bool g_ok = true;
bool NameProbe(std::string& name) {
  if (!g_ok) return false;
  name = g_getippt;
  return true;
}

using viewtest::ViewFixture;

TEST_F(ViewFixture, CameraFromAViewTakesTheTypedNameAsOneUndoStep) {
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  MeldungenUnterdruecken();
  ASSERT_TRUE(NeuesProjekt());
  tKameranameFrage alt = KameranameFrageSetzen(&NameProbe);
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  g_ok = false;
  EXPECT_FALSE(liste->KameraLaden(view->Manager[2]));
  EXPECT_EQ(liste->Count, 0);
  g_ok = true;
  g_getippt = "Blick vom Tor";
  ASSERT_TRUE(liste->KameraLaden(view->Manager[2]));
  ASSERT_EQ(liste->Count, 1);
  EXPECT_EQ(liste->Kamera(0)->derKameraname, "Blick vom Tor");
  EXPECT_EQ(liste->Kamera(0)->dieKameraNr, 1);
  EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet());
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(liste->Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(liste->Count, 1);
  KameranameFrageSetzen(alt);
  ProjektSchliessenOhneFrage();
  MeldungenZulassen();
}

}  // namespace kameratest
