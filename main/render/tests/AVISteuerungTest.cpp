// Viewing lists: recording, winding and replaying camera paths, their file, and a view's AVI
// state with one AVI view at a time.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AVIDatei.h"
#include "AVISteuerung.h"
#include "Viewleiste.h"

namespace avisteuerungtest {

std::string TempName(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  std::string p = std::string(dir) + name;
  DeleteFileA(p.c_str());
  return p;
}

ViewWeltDaten Kamera(float x) {
  ViewWeltDaten w;
  w.Auge[0] = x, w.Auge[1] = -10, w.Auge[2] = 1.7f;
  w.Ziel[0] = x, w.Ziel[1] = 0, w.Ziel[2] = 1.7f;
  w.Welt[2] = 5;
  return w;
}

TEST(AVIDatei, ViewingRecordsKeepTheFileLayout) {
  tViewing v = ViewingAusWelt(Kamera(2), 7, -1);
  uint8_t satz[kLSTSatzGroesse];
  ViewingSchreiben(v, satz);
  float x;
  std::memcpy(&x, satz + 12, 4);  // the eye follows the target
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_EQ(satz[36], 0);
  EXPECT_EQ(ViewingLesen(satz), v);
  EXPECT_FLOAT_EQ(v.Zoom, 0.5f);  // width 5 over distance 10

  ViewWeltDaten zurueck;
  zurueck.Speicher[2] = 400, zurueck.Speicher[3] = 300;
  ViewingAnwenden(v, zurueck);
  EXPECT_FLOAT_EQ(zurueck.Auge[0], 2);
  EXPECT_FLOAT_EQ(zurueck.Distanz, 10);
  EXPECT_FLOAT_EQ(zurueck.Welt[2], 5);
  EXPECT_FLOAT_EQ(zurueck.Welt[3], 3.75f);
  EXPECT_FLOAT_EQ(zurueck.Welt[0], -2.5f);
}

TEST(AVIDatei, RecordingSkipsRepeatsAndWindingStopsAtTheEnds) {
  tAVIDatei liste(TempName("orvan_avi_a.wlk"), 15);
  liste.Start(true);
  const tViewing a = ViewingAusWelt(Kamera(1), -1, -1), b = ViewingAusWelt(Kamera(2), -1, -1);
  EXPECT_TRUE(liste.RecordViewing(a));
  EXPECT_TRUE(liste.RecordViewing(a));  // the same camera twice is stored once
  EXPECT_EQ(liste.Bildanzahl(), 1);
  EXPECT_TRUE(liste.RecordNViewings(b, 3));
  EXPECT_EQ(liste.Bildanzahl(), 4);
  liste.Pausiert = true;
  EXPECT_TRUE(liste.RecordViewing(a));
  EXPECT_EQ(liste.Bildanzahl(), 4);

  liste.AVIRewind(true);
  liste.AVIRewind(false);
  EXPECT_EQ(liste.Position(), 0);
  liste.AVIForward(true);
  liste.AVIForward(false);
  EXPECT_EQ(liste.Position(), 3);
}

TEST(AVIDatei, ReplayBeyondTheFramesKeepsTheViewingAndCountsTime) {
  tAVIDatei liste(TempName("orvan_avi_b.wlk"), 15);
  liste.Start(true);
  liste.RecordViewing(ViewingAusWelt(Kamera(1), -1, -1));
  liste.Vorgaben.Zeitleiste = true;
  liste.Vorgaben.Startzeit = 100;
  liste.Vorgaben.ZeitProBild = 1.0 / 86400;
  liste.AVIRewind(true);
  liste.Start(false);
  tViewing v = ViewingAusWelt(Kamera(9), -1, -1);
  double zeit = 0;
  ASSERT_TRUE(liste.ReplayViewing(v, zeit, 3));
  EXPECT_FLOAT_EQ(v.PunktB[0], 1);
  v = ViewingAusWelt(Kamera(9), -1, -1);
  ASSERT_TRUE(liste.ReplayViewing(v, zeit, 3));  // beyond the frames: the caller's viewing stays
  EXPECT_FLOAT_EQ(v.PunktB[0], 9);
  EXPECT_DOUBLE_EQ(zeit, 100 + 1.0 / 86400);
  ASSERT_TRUE(liste.ReplayViewing(v, zeit, 3));
  EXPECT_FALSE(liste.ReplayViewing(v, zeit, 3));
  EXPECT_NEAR((liste.ZeitUm(30, 0) - 100) * 86400, 30, 1e-6);  // frame 30 is 30 s after the start
}

TEST(AVIDatei, ClosingWritesTheListAndOpeningReadsItBack) {
  const std::string name = TempName("orvan_avi_c.wlk");
  std::unique_ptr<tAVIDatei> liste;
  ASSERT_TRUE(LSTDateiOeffnen(liste, name));
  AVIAufnahmeStarten(liste.get());
  for (int i = 0; i < 5; ++i) ViewingAufzeichnen(liste.get(), Kamera(static_cast<float>(i)), i, -1);
  liste->Vorgaben.Text = "Rundgang";
  ASSERT_TRUE(LSTDateiSchliessen(liste));
  EXPECT_EQ(liste, nullptr);

  ASSERT_TRUE(LSTDateiOeffnen(liste, name));
  EXPECT_EQ(liste->Bildanzahl(), 5);
  EXPECT_EQ(liste->Position(), 0);
  EXPECT_FALSE(liste->Geaendert());
  EXPECT_EQ(liste->Vorgaben.Text, "Rundgang");
  AVIVorwaerts(liste.get(), false);
  AVIVorwaerts(liste.get(), false);
  ViewWeltDaten welt;
  double zeit = 0;
  ASSERT_TRUE(AktuellesViewingZeigen(liste.get(), welt, zeit));
  EXPECT_FLOAT_EQ(welt.Auge[0], 2);
  EXPECT_EQ(liste->Position(), 2);  // looking at a frame does not move on
  LSTDateiSchliessen(liste);
  DeleteFileA(name.c_str());
}

TEST(AVIDatei, AnOldListIsWrittenBackUnderTheListExtension) {
  const std::string alt = TempName("orvan_avi_alt.lst");
  const std::string neu = TempName("orvan_avi_alt.wlk");
  std::vector<uint8_t> saetze(2 * kLSTSatzGroesse);
  ViewingSchreiben(ViewingAusWelt(Kamera(1), -1, -1), saetze.data());
  ViewingSchreiben(ViewingAusWelt(Kamera(2), -1, -1), saetze.data() + kLSTSatzGroesse);
  FILE* f = std::fopen(alt.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(saetze.data(), 1, saetze.size(), f);
  std::fclose(f);
  std::unique_ptr<tAVIDatei> liste;
  ASSERT_TRUE(LSTDateiOeffnen(liste, alt));
  EXPECT_EQ(liste->Bildanzahl(), 2);
  EXPECT_TRUE(liste->Geaendert());
  EXPECT_EQ(liste->Dateiname(), neu);
  LSTDateiSchliessen(liste);
  EXPECT_TRUE(IstLSTDatei(neu.c_str()));
  DeleteFileA(alt.c_str());
  DeleteFileA(neu.c_str());
}

TEST(AVIDatei, ANameThatIsNoListGivesNone) {
  const std::string name = TempName("orvan_avi_kaputt.wlk");
  FILE* f = std::fopen(name.c_str(), "wb");
  std::fputs("LST-Datei      ", f);  // the identifier and nothing behind it
  std::fclose(f);
  std::unique_ptr<tAVIDatei> liste;
  EXPECT_FALSE(LSTDateiOeffnen(liste, name));
  EXPECT_EQ(liste, nullptr);
  EXPECT_FALSE(AVIAufnahmeStarten(nullptr));
  DeleteFileA(name.c_str());
}

// ---- the view's AVI state -----------------------------------------------------------------------

// A view without a bar whose world is a plain record; renders count the frames shown.
class TestWirt : public tAVIWirt {
 public:
  ViewWeltDaten Welt;
  std::string Gewaehlt;
  std::vector<float> Gezeigt;  // the eye's x of every frame rendered
  bool Perspektive = true;
  int Sperren = 0;
  tSymbolleiste* Viewleiste() override { return nullptr; }
  bool Perspektivmanager() override { return Perspektive; }
  bool WeltHolen(ViewWeltDaten& w) override {
    w = Welt;
    return true;
  }
  void WeltSetzenUndRendern(const ViewWeltDaten& w) override {
    Welt = w;
    Gezeigt.push_back(w.Auge[0]);
  }
  void WalkBeenden() override {}
  std::string ListeWaehlen(const std::string&) override { return Gewaehlt; }
  void SteuerelementeSperren(bool sperren) override { Sperren += sperren ? 1 : -1; }
  bool VerzoegerungErfragen(int32_t& bilder) override {
    bilder = 4;
    return true;
  }
};

TEST(AVISteuerung, RecordStopAndPlayBackThroughTheView) {
  TestWirt wirt;
  wirt.Gewaehlt = TempName("orvan_avi_view.wlk");
  tAVISteuerung avi(wirt);
  avi.Meldung(viewleiste::kAVIAufnahme, true);  // nothing loaded: recording cannot start
  EXPECT_EQ(avi.Zustand(), 0);
  avi.Meldung(viewleiste::kAVIAuswerfen, true);
  ASSERT_EQ(avi.Zustand(), 1);
  EXPECT_EQ(avi.Listenname(), wirt.Gewaehlt);

  avi.Meldung(viewleiste::kAVIAufnahme, true);
  ASSERT_EQ(avi.Zustand(), 2);
  EXPECT_EQ(tAVISteuerung::AVIView(), &avi);
  for (float x : {1.0f, 2.0f, 3.0f}) EXPECT_TRUE(avi.ViewingAufnehmen(Kamera(x)));
  wirt.Welt = Kamera(3);
  avi.Meldung(viewleiste::kAVIVerzoegerung, true);  // a pause of four frames at the last camera
  avi.Meldung(viewleiste::kAVIStop, true);
  EXPECT_EQ(avi.Zustand(), 1);
  ASSERT_NE(avi.Liste(), nullptr);
  EXPECT_EQ(avi.Liste()->Bildanzahl(), 7);

  avi.Meldung(viewleiste::kAVIAnfang, true);
  EXPECT_EQ(wirt.Gezeigt.back(), 1.0f);
  wirt.Gezeigt.clear();
  avi.Meldung(viewleiste::kAVIPlay, true);
  EXPECT_EQ(wirt.Gezeigt, (std::vector<float>{1, 2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(avi.Zustand(), 1);  // the end of the list
  EXPECT_EQ(wirt.Sperren, 0);
  EXPECT_FALSE(tAVISteuerung::WiedergabeLaeuft());

  avi.Meldung(viewleiste::kAVIEnde, true);
  EXPECT_EQ(wirt.Gezeigt.back(), 3.0f);
  avi.Meldung(viewleiste::kAVIAuswerfen, false);
  EXPECT_EQ(avi.Zustand(), 0);
  EXPECT_TRUE(IstLSTDatei(wirt.Gewaehlt.c_str()));  // ejecting wrote the list
  DeleteFileA(wirt.Gewaehlt.c_str());
}

TEST(AVISteuerung, ASecondViewTakingOverFinishesTheFirstsRecording) {
  TestWirt wirtA, wirtB;
  wirtA.Gewaehlt = TempName("orvan_avi_a1.wlk");
  wirtB.Gewaehlt = TempName("orvan_avi_b1.wlk");
  tAVISteuerung a(wirtA), b(wirtB);
  a.Meldung(viewleiste::kAVIAuswerfen, true);
  b.Meldung(viewleiste::kAVIAuswerfen, true);
  a.Meldung(viewleiste::kAVIAufnahme, true);
  ASSERT_EQ(a.Zustand(), 2);
  b.Meldung(viewleiste::kAVIAufnahme, true);
  EXPECT_EQ(b.Zustand(), 2);
  EXPECT_EQ(a.Zustand(), 1);
  EXPECT_FALSE(a.ViewingAufnehmen(Kamera(1)));
  EXPECT_EQ(tAVISteuerung::AVIView(), &b);
  b.AVIautomatischSTOP(true);
  EXPECT_EQ(b.Zustand(), 1);
  EXPECT_EQ(tAVISteuerung::AVIView(), nullptr);
}

TEST(AVISteuerung, PlayNeedsThePerspectiveAndAList) {
  TestWirt wirt;
  tAVISteuerung avi(wirt);
  avi.Meldung(viewleiste::kAVIPlay, true);  // no list: the state stays
  EXPECT_EQ(avi.Zustand(), 0);
  EXPECT_TRUE(wirt.Gezeigt.empty());
  wirt.Gewaehlt = TempName("orvan_avi_p.wlk");
  avi.Meldung(viewleiste::kAVIAuswerfen, true);
  wirt.Perspektive = false;
  avi.Meldung(viewleiste::kAVIPlay, true);
  EXPECT_EQ(avi.Zustand(), 1);
  EXPECT_FALSE(avi.LSTDateiladen(TempName("orvan_avi_fehlt.wlk")));  // an unreadable name
  EXPECT_EQ(avi.Zustand(), 1);
}

}  // namespace avisteuerungtest
