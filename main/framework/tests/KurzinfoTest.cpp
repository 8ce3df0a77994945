// Quick-info tips: the shown part of a text, kind switches, suppression, the tip timer.
#include <gtest/gtest.h>

#include "Kurzinfo.h"
#include "Owl.h"

#include <cstring>

namespace {

char* Copy(const char* t) {
  char* c = new char[strlen(t) + 1];
  strcpy(c, t);
  return c;
}

TEST(Kurzinfo, ShownTextIsThePartBehindTheFirstBar) {
  EXPECT_STREQ(KurzinfoAnzeigeText("Wand|Zeichnet eine Wand"), "Zeichnet eine Wand");
  EXPECT_STREQ(KurzinfoAnzeigeText("Ende|"), "Ende|");
  EXPECT_STREQ(KurzinfoAnzeigeText("ohne"), "ohne");
  EXPECT_DOUBLE_EQ(KurzinfoSkalierung(1280, 100), 1.5);
  EXPECT_DOUBLE_EQ(KurzinfoSkalierung(1920, 180), 2.0);
  EXPECT_DOUBLE_EQ(KurzinfoSkalierung(1920, 100), 1.0);
}

struct TipFixture : ::testing::Test {
  TWindow* w = nullptr;
  void SetUp() override {
    w = new TWindow(nullptr, "tips");
    ASSERT_TRUE(w->CreateIt());
    ShowWindow(w->WindowHandle, SW_SHOW);
    SetCursorPos(20, 20);
  }
  void TearDown() override {
    KurzinfoZuruecksetzen();
    KurzinfoArtSchalten(0, true);
    KurzinfoArtSchalten(1, true);
    TWindowsObject::Free(w);
  }
  RECT Spot() {
    // The whole screen around the cursor, in the window's client coordinates.
    RECT r{-5000, -5000, 5000, 5000};
    return r;
  }
};

TEST_F(TipFixture, TimerShowsARegisteredTipAndResetHidesIt) {
  KurzinfoAnmelden(w->WindowHandle, 0, Spot(), 1, Copy("Hallo|Tipp"), kKurzinfoTextGegeben);
  EXPECT_EQ(KurzinfoFenster(), w->WindowHandle);
  EXPECT_TRUE(KurzinfoAnzeigeFaellig(w->WindowHandle));
  KurzinfoTimer();
  EXPECT_TRUE(KurzinfoSichtbar());
  RECT frame = KurzinfoRahmen();
  EXPECT_GT(frame.right - frame.left, 4);
  KurzinfoZuruecksetzen();
  EXPECT_FALSE(KurzinfoSichtbar());
  EXPECT_EQ(KurzinfoFenster(), nullptr);
}

TEST_F(TipFixture, KindSwitchedOffNeverShows) {
  KurzinfoArtSchalten(1, false);
  KurzinfoAnmelden(w->WindowHandle, 1, Spot(), 1, Copy("Art eins"), kKurzinfoTextGegeben);
  KurzinfoTimer();
  EXPECT_FALSE(KurzinfoSichtbar());
  KurzinfoAnmelden(w->WindowHandle, 0, Spot(), 1, Copy("Art null"), kKurzinfoTextGegeben);
  KurzinfoTimer();
  EXPECT_TRUE(KurzinfoSichtbar());
}

TEST_F(TipFixture, SuppressedUntilTheTimerRestarts) {
  KurzinfoAnmelden(w->WindowHandle, 0, Spot(), 1, Copy("Text"), kKurzinfoTextGegeben);
  KurzinfoUnterdruecken(w->WindowHandle);
  EXPECT_FALSE(KurzinfoAnzeigeFaellig(w->WindowHandle));
  KurzinfoTimerStarten(w->WindowHandle);
  EXPECT_TRUE(KurzinfoAnzeigeFaellig(w->WindowHandle));
  // The timer of another window resets the tip.
  KurzinfoTimerStarten(nullptr);
  EXPECT_EQ(KurzinfoFenster(), nullptr);
}

TEST_F(TipFixture, SameTipAgainDoesNotFlicker) {
  tKurzinfoSatz satz{Spot(), kKurzinfoTextGegeben, "gleich", 1};
  KurzinfoBeiBewegung(w->WindowHandle, 0, satz);
  KurzinfoTimer();
  ASSERT_TRUE(KurzinfoSichtbar());
  RECT before = KurzinfoRahmen();
  KurzinfoBeiBewegung(w->WindowHandle, 0, satz);
  EXPECT_TRUE(KurzinfoSichtbar());
  RECT after = KurzinfoRahmen();
  EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
