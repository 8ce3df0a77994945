// The selection tools: the pick tolerance between a click and a frame, the filter's kind dialog
// and its selectability table, and the selection polygon's terrain entry.
#include <cstring>

#include "Arbeitsmodi.h"
#include "Einstellungsgruppen.h"
#include "Pickliste.h"
#include "Selektion.h"
#include "Selektionswerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace selektionswerkzeuge_test {

using werkzeugtest::WerkzeugFixture;

struct SelektionFixture : WerkzeugFixture {
  uint8_t tabelle[61], kopie[61];
  void SetUp() override {
    WerkzeugFixture::SetUp();
    std::memcpy(tabelle, PickFilter, sizeof tabelle);
    std::memcpy(kopie, PickFilterKopie, sizeof kopie);
  }
  void TearDown() override {
    if (M()) M()->BeendeKONSTVerschieben(true);
    SelTypAuswahlSetzen(nullptr);
    HauptfensterQuelleSetzen(nullptr);
    std::memcpy(PickFilter, tabelle, sizeof tabelle);
    std::memcpy(PickFilterKopie, kopie, sizeof kopie);
    SelektionsFilterAktiv = false;
    WerkzeugFixture::TearDown();
  }
  LPARAM Pixel(int x, int y) const { return MAKELPARAM(x, y); }
};

// Pressing on empty space and moving exactly the pick tolerance neither drags nor frames; one
// pixel further starts the frame.
TEST_F(SelektionFixture, RahmenErstJenseitsDerPicktoleranz) {
  Modus(OV_INPUTMODE_Selektion, 0);
  ASSERT_NE(dynamic_cast<tkvKW_Selektion*>(AktuellesWerkzeug()), nullptr);
  const int t = PickToleranz();
  SendMessageA(Client(), WM_MOUSEMOVE, 0, Pixel(200, 100));
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pixel(200, 100));
  SendMessageA(Client(), WM_MOUSEMOVE, MK_LBUTTON, Pixel(200 + t, 100));
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  SendMessageA(Client(), WM_MOUSEMOVE, MK_LBUTTON, Pixel(200, 100 + t));
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  SendMessageA(Client(), WM_MOUSEMOVE, MK_LBUTTON, Pixel(200 + t + 1, 100));
  EXPECT_NE(M()->Zustand & kMBVerschieben, 0);
  SendMessageA(Client(), WM_LBUTTONUP, 0, Pixel(200 + t + 1, 100));
}

// A press while numeric input runs is refused with a beep.
TEST_F(SelektionFixture, DruckBeiNumerischerEingabePiept) {
  MitNumerikleiste();
  Modus(OV_INPUTMODE_Wand, 1);
  ASSERT_TRUE(NumerikEinAus(true));
  // The selection tool takes no numeric input itself; the refusal follows the program's state.
  tkvKW_Selektion s;
  const int32_t piepse = Fehlerpiepse();
  TMessage m{};
  m.LParam = Pixel(50, 50);
  s.LButtonDown(M(), m);
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
}

// The filter without a confirmed kind: the table stays, the plain selection is asked back.
TEST_F(SelektionFixture, FilterAbgebrochenLaesstDieTabelle) {
  static HWND ziel = nullptr;
  ziel = frame->WindowHandle;
  HauptfensterQuelleSetzen([]() { return ziel; });
  MSG msg;
  while (PeekMessageA(&msg, ziel, kWMSollKonstruktionsmodusAendern, kWMSollKonstruktionsmodusAendern, PM_REMOVE)) {
  }
  Modus(OV_INPUTMODE_Selektion, 2);
  EXPECT_FALSE(SelektionsFilterAktiv);
  EXPECT_EQ(std::memcmp(PickFilter, tabelle, sizeof tabelle), 0);
  ASSERT_TRUE(PeekMessageA(&msg, ziel, kWMSollKonstruktionsmodusAendern, kWMSollKonstruktionsmodusAendern, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_EQ(Eingabearten().Art[OV_INPUTMODE_Selektion], 0);
}

// The filter with kind 5 lets only walls be picked; the next plain selection restores the table.
TEST_F(SelektionFixture, FilterSchraenktEinUndSelektionStelltHer) {
  SelTypAuswahlSetzen([](int32_t& art) {
    art = 5;
    return true;
  });
  Modus(OV_INPUTMODE_Selektion, 2);
  EXPECT_TRUE(SelektionsFilterAktiv);
  for (int i = 0; i < 61; ++i) EXPECT_EQ(PickFilter[i], i == 5 ? 1 : 0) << i;
  EXPECT_EQ(std::memcmp(PickFilterKopie, tabelle, sizeof tabelle), 0);
  Modus(OV_INPUTMODE_Selektion, 0);
  EXPECT_EQ(std::memcmp(PickFilter, tabelle, sizeof tabelle), 0);
}

// While a selection polygon runs, terrain areas (kind 15) are not picked; its end or abort
// gives the entry its earlier value.
TEST_F(SelektionFixture, SelektionspolygonSperrtGelaendeNurWaehrendDesZyklus) {
  for (uint8_t vorher : {uint8_t{1}, uint8_t{0}}) {
    PickFilter[15] = vorher;
    Modus(OV_INPUTMODE_Selektion, 1);
    Klicken({1, 1});
    ASSERT_TRUE(M()->inEinemZyklus());
    EXPECT_EQ(PickFilter[15], 0);
    Klicken({3, 1});
    M()->Escape();
    EXPECT_FALSE(M()->inEinemZyklus());
    EXPECT_EQ(PickFilter[15], vorher);
  }
  PickFilter[15] = 1;
  Modus(OV_INPUTMODE_Selektion, 1);
  for (const tV2& p : {tV2{1, 1}, tV2{3, 1}, tV2{3, 3}, tV2{1, 3}}) Klicken(p);
  ASSERT_TRUE(M()->inEinemZyklus());
  M()->BeendeZyklus(false, false, false);
  EXPECT_EQ(PickFilter[15], 1);
}

// With the kind following the input direction, the mouse left of the first point already
// announces the partial selection; otherwise the stored kind and its Ctrl+H hint are shown.
TEST_F(SelektionFixture, SelektionspolygonZeigtDieArtDerSelektion) {
  werkzeugtest::tStatuszeilenMitschnitt status;
  const bool vollVorher = RahmenVollstaendig;
  SelektionRichtungsabhaengig = true;
  Modus(OV_INPUTMODE_Selektion, 1);
  Klicken({2, 2});
  ASSERT_TRUE(M()->inEinemZyklus());
  Bewegen({4, 2});
  EXPECT_TRUE(status.Zeigt("vollständig, abhängig")) << status.Letzte();
  Bewegen({0, 2});
  EXPECT_TRUE(status.Zeigt("teilweise, abhängig")) << status.Letzte();
  EXPECT_FALSE(RahmenVollstaendig);
  SelektionRichtungsabhaengig = false;
  RahmenVollstaendig = true;
  Bewegen({-1, 2});
  EXPECT_TRUE(status.Zeigt("vollständig, Umschalten mit <Strg-H>")) << status.Letzte();
  M()->Escape();
  RahmenVollstaendig = vollVorher;
}

// The status line shows the mouse coordinates; the hint on the selection menu follows the two
// menu settings (menu on, not always shown).
TEST_F(SelektionFixture, StatuszeileMitHinweisAufDasMenue) {
  werkzeugtest::tStatuszeilenMitschnitt status;
  Modus(OV_INPUTMODE_Selektion, 0);
  ASSERT_NE(dynamic_cast<tkvKW_Selektion*>(AktuellesWerkzeug()), nullptr);
  const tExtras gesichert = Extras();
  struct Fall {
    bool menue, immer, hinweis;
  };
  for (const Fall& f : {Fall{true, false, true}, Fall{true, true, false}, Fall{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << f.menue << f.immer);
    Extras().SelektionMitMenue = f.menue;
    Extras().SelektionMitMenueImmer = f.immer;
    werkzeugtest::tStatuszeilenMitschnitt::Letzte().clear();
    AktuellesWerkzeug()->xyMausInfo(M(), {1.5f, 2.5f});
    EXPECT_EQ(status.Zeigt("Strg-Taste dr\xFC" "cken f\xFC" "r Selektion mit Men\xFC"), f.hinweis) << status.Letzte();
  }
  Extras() = gesichert;
}

}  // namespace selektionswerkzeuge_test
