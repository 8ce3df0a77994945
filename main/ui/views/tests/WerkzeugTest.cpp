// The current tool: making it current, the snapping step, numeric input against the mouse, the
// feedback binding and the numeric bar's size.
#include <gtest/gtest.h>

#include "Numerikleiste.h"
#include "Werkzeug.h"

namespace {

struct ProbeWerkzeug : tkvWerkzeug {
  explicit ProbeWerkzeug(int* freigaben = nullptr) : tkvWerkzeug(nullptr), Freigaben(freigaben) {}
  ~ProbeWerkzeug() override {
    if (Freigaben) ++*Freigaben;
  }
  int* Freigaben;
  int Fangen = 0, Returns = 0, Zeichnungen = 0;
  bool Numerisch = true;
  bool faXXXX(tMBManager* m, const tV2& p, float s, tV2& g) override {
    ++Fangen;
    return tkvWerkzeug::faXXXX(m, p, s, g);
  }
  void ReturnWurdeGedrueckt(tMBManager*, bool, bool, int32_t, int32_t, int32_t) override { ++Returns; }
  void Zeichnen(HDC, tMBManager*, const RECT*) override { ++Zeichnungen; }
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 1;
    return Numerisch;
  }
};

// Each test starts from the program's initial numeric state and leaves no tool behind.
struct WerkzeugFixture : ::testing::Test {
  void SetUp() override { Zuruecksetzen(); }
  void TearDown() override { Zuruecksetzen(); }
  static void Zuruecksetzen() {
    AktuellesWerkzeugSetzen(nullptr);
    tWerkzeugZustand& z = WerkzeugZustand();
    z = tWerkzeugZustand{};
  }
};

TEST_F(WerkzeugFixture, MakingNilCurrentFreesThePreviousTool) {
  int freigaben = 0;
  AktuellesWerkzeugSetzen(new ProbeWerkzeug(&freigaben));
  EXPECT_NE(AktuellesWerkzeug(), nullptr);
  AktuellesWerkzeugSetzen(new ProbeWerkzeug(&freigaben));
  EXPECT_EQ(freigaben, 1);
  EXPECT_TRUE(AktuellesWerkzeugSetzen(nullptr));
  EXPECT_EQ(freigaben, 2);
  EXPECT_EQ(AktuellesWerkzeug(), nullptr);
}

TEST_F(WerkzeugFixture, SnappingRunsOnceForTheSamePointUnlessForced) {
  ProbeWerkzeug w;
  EXPECT_TRUE(w.FangeAuf(nullptr, {1, 2}, false, 1));
  EXPECT_FALSE(w.FangeAuf(nullptr, {1, 2}, false, 1));
  EXPECT_EQ(w.Fangen, 1);
  EXPECT_TRUE(w.FangeAuf(nullptr, {1, 2}, true, 1));
  EXPECT_TRUE(w.FangeAuf(nullptr, {1, 2.5f}, false, 1));
  EXPECT_TRUE(w.FangeAuf(nullptr, {1.5f, 2.5f}, false, 1));
  EXPECT_EQ(w.Fangen, 4);
  WerkzeugZustand().FangenErzwingen = true;
  EXPECT_TRUE(w.FangeAuf(nullptr, {1.5f, 2.5f}, false, 1));
  EXPECT_FALSE(WerkzeugZustand().FangenErzwingen);  // taken by the run
  EXPECT_FLOAT_EQ(w.GefangenerPunkt.x, 1.5f);
  EXPECT_FALSE(w.Gefangen);
}

TEST_F(WerkzeugFixture, AngleRasterFromTheFirstStepOn) {
  ProbeWerkzeug w;
  w.SchrittNr(0);
  EXPECT_FALSE(w.WinkelrasterErlauben());
  w.SchrittNr(1);
  EXPECT_TRUE(w.WinkelrasterErlauben());
  EXPECT_EQ(w.AktSchritt, 1);
  EXPECT_EQ(w.ZweiterSchritt, 1);
}

TEST_F(WerkzeugFixture, NumericInputRefusesTheMouseUntilTheStepAllowsIt) {
  auto* w = new ProbeWerkzeug;
  AktuellesWerkzeugSetzen(w);
  tkvNumerischeLeiste leiste(nullptr, 100, 20);  // a bar without a host window
  ASSERT_EQ(WerkzeugZustand().Leiste, &leiste);
  EXPECT_TRUE(NumerikEinAus(true));
  TMessage msg{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4), 0};
  WerkzeugLButtonDown(nullptr, msg);
  EXPECT_EQ(w->Returns, 0);
  EXPECT_EQ(WerkzeugZustand().Fehlertoene, 1);
  MausTrotzNumerikSetzen(true);  // not allowed by the step: nothing changes
  EXPECT_FALSE(WerkzeugZustand().MausTrotzNumerik);
  MausUmschaltungErlauben(true);
  MausTrotzNumerikUmschalten();
  EXPECT_TRUE(MausTrotzNumerik());
  WerkzeugLButtonDown(nullptr, msg);
  EXPECT_EQ(w->Returns, 1);
  // A tool that takes no numbers for its step leaves numeric input inactive.
  w->Numerisch = false;
  EXPECT_FALSE(NumerischeEingabeAktiv());
  EXPECT_TRUE(MausEingabeErlaubt());
  AktuellesWerkzeugSetzen(nullptr);  // the bar is emptied with the last tool
  EXPECT_EQ(leiste.Wegraeumungen, 1);
}

TEST_F(WerkzeugFixture, RebindingTwiceToNothingErasesTheOldFeedbackOnce) {
  auto* w = new ProbeWerkzeug;
  AktuellesWerkzeugSetzen(w);
  HDC dc = CreateCompatibleDC(nullptr);
  tMBManager m(nullptr, nullptr, nullptr, nullptr, 0);
  WerkzeugFeedbackBinden(&m, w, dc, nullptr);
  EXPECT_EQ(w->Zeichnungen, 0);
  WerkzeugFeedbackBinden(nullptr, nullptr, dc, nullptr);
  WerkzeugFeedbackBinden(nullptr, nullptr, dc, nullptr);
  EXPECT_EQ(w->Zeichnungen, 1);
  DeleteDC(dc);
}

TEST(Numerikleiste, SizeHasMarginsAndHoldsItsDialog) {
  struct Fall { int minB, minH, dB, dH, b, h; };
  const Fall faelle[] = {{100, 20, 0, 0, 106, 26}, {100, 20, 300, 10, 300, 26}, {100, 20, 50, 40, 106, 40}};
  for (const Fall& f : faelle) {
    int h, b;
    NumerikleisteGroesse(f.minB, f.minH, f.dB, f.dH, h, b);
    EXPECT_EQ(b, f.b);
    EXPECT_EQ(h, f.h);
  }
}

}  // namespace
