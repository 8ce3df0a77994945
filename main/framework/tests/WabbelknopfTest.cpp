// Direction pads: quadrants, holding a pad on a bar whose messages go to the active view, the
// single-arrow button and the pad records of the bar resource.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Wabbelknopf.h"

#include <tuple>
#include <vector>

namespace {

void PumpWabbel() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

using Schritt = std::tuple<UINT, WPARAM, LPARAM>;

// A view that records the pad steps it receives.
class Sicht : public TWindow {
 public:
  Sicht(TWindowsObject* rahmen, std::vector<Schritt>* log) : TWindow(rahmen, "Sicht"), Log(log) {}
  std::vector<Schritt>* Log;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number == 1010 || number == 1011) {
      Log->emplace_back(msg.Message, msg.WParam, msg.LParam);
      return;
    }
    TWindow::Dispatch(number, msg);
  }
};

struct PadFixture : ::testing::Test {
  tMDIFenster* rahmen = nullptr;
  tIndirekteSymbolleiste* leiste = nullptr;
  std::vector<Schritt> log;
  void SetUp() override {
    MeldungenUnterdruecken();
    rahmen = new tMDIFenster("Rahmen", CreateMenu());
    rahmen->X = rahmen->Y = 0, rahmen->Width = 500, rahmen->Height = 400;
    ASSERT_TRUE(rahmen->CreateIt());
    ShowWindow(rahmen->WindowHandle, SW_SHOW);
    leiste = new tIndirekteSymbolleiste();
    ASSERT_TRUE(leiste->LadeAusResource(rahmen, MAKEINTRESOURCEA(10)));
    rahmen->NeuerParasit(leiste);
    rahmen->WirtNeuAufteilen();
    PumpWabbel();
  }
  void TearDown() override {
    TWindowsObject::Free(rahmen);
    PumpWabbel();
    MeldungenZulassen();
  }
  void SichtOeffnen() {
    auto* s = new Sicht(rahmen, &log);
    s->X = s->Y = 0, s->Width = 200, s->Height = 150;
    ASSERT_TRUE(s->CreateIt());
    PumpWabbel();
    ASSERT_NE(rahmen->AktivesMDIFenster(), nullptr);
  }
  tWabbelKnopf* Pad() { return dynamic_cast<tWabbelKnopf*>(leiste->dieKnoepfe.at(0)); }
  static POINT Mitte(const tKnopf* k, int dx, int dy) {
    return POINT{(k->Bereich.left + k->Bereich.right) / 2 + dx, (k->Bereich.top + k->Bereich.bottom) / 2 + dy};
  }
};

TEST(Wabbelknopf, QuadrantsSettleTheDiagonalsInTheirOrder) {
  tKnopfEigenschaften e;
  e.BitmapId = 510;
  tWabbelKnopf pad(nullptr, e, ksAktiv | ksSichtbar);
  // Five images of a 96 pixel strip: (96 + 4) / 5 wide, as high as the strip.
  EXPECT_EQ(pad.Breite(), 20);
  EXPECT_EQ(pad.Hoehe(), 20);
  const struct {
    int dx, dy, quadrant;
  } faelle[] = {
      {5, -5, 4},   // upper right diagonal: right
      {0, -7, 1},   // straight above: up
      {-5, -5, 1},  // upper left diagonal: up
      {-5, 5, 2},   // lower left diagonal: left
      {0, 7, 3},    // straight below: down
      {5, 5, 4},    // lower right diagonal: right
      {-8, 1, 2},
      {0, 0, 4},    // the centre itself
  };
  for (const auto& f : faelle) EXPECT_EQ(pad.Quadrant(POINT{10 + f.dx, 10 + f.dy}), f.quadrant) << f.dx << "," << f.dy;
  EXPECT_EQ(pad.Quadrant(POINT{25, 10}), 0);  // outside
}

TEST_F(PadFixture, HeldPadKeepsItsPressQuadrantAndEndsWithTheReleaseMark) {
  SichtOeffnen();
  tWabbelKnopf* pad = Pad();
  ASSERT_NE(pad, nullptr);
  leiste->WMLButtonDown(Mitte(pad, 0, -6), 0);  // up
  leiste->WMMouseMove(Mitte(pad, 0, 6), 0);     // dragged over down
  leiste->WMMouseMove(Mitte(pad, 0, 60), 0);    // and off the pad
  pad->WabbelMal(true);
  pad->WabbelMal(false);
  leiste->WMLButtonUp(Mitte(pad, 0, 6), 0);
  PumpWabbel();
  EXPECT_EQ(log, (std::vector<Schritt>{{1010, 1, MAKELONG(1, 0)}, {1010, 1, MAKELONG(0, 0)}, {1010, 1, MAKELONG(0, 1)}}));
  EXPECT_EQ(pad->AktQuadrant, 0);
  pad->WabbelMal(false);  // idle: no step
  PumpWabbel();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(PadFixture, WithoutAViewThePadSendsNothing) {
  tWabbelKnopf* pad = Pad();
  leiste->WMLButtonDown(Mitte(pad, 6, 0), 0);
  pad->WabbelMal(true);
  leiste->WMLButtonUp(Mitte(pad, 6, 0), 0);
  PumpWabbel();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(leiste->derIndirekteWirt(), nullptr);
}

TEST_F(PadFixture, SingleArrowAnswersItsQuadrantEverywhereInside) {
  SichtOeffnen();
  auto* pfeil = dynamic_cast<tWabbelQuadrant*>(leiste->dieKnoepfe.at(1));
  ASSERT_NE(pfeil, nullptr);
  for (POINT p : {Mitte(pfeil, 0, -6), Mitte(pfeil, 6, 0), Mitte(pfeil, 0, 6), Mitte(pfeil, -6, 0)})
    EXPECT_EQ(pfeil->Quadrant(p), 2);
  EXPECT_EQ(pfeil->Quadrant(Mitte(pfeil, 0, 50)), 0);
  leiste->WMLButtonDown(Mitte(pfeil, 5, 5), 0);
  pfeil->WabbelMal(true);
  leiste->WMLButtonUp(Mitte(pfeil, 5, 5), 0);
  PumpWabbel();
  EXPECT_EQ(log, (std::vector<Schritt>{{1011, 2, MAKELONG(1, 0)}, {1011, 2, MAKELONG(0, 1)}}));
}

TEST_F(PadFixture, HeldPadPaintsTheImageOfItsQuadrant) {
  tWabbelKnopf* pad = Pad();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bild = CreateCompatibleBitmap(screen, 200, 100);
  ReleaseDC(nullptr, screen);
  HGDIOBJ alt = SelectObject(dc, bild);
  const POINT m = Mitte(pad, 0, 0);
  pad->knPaintOhneMAske(dc, pad->Bereich);
  EXPECT_EQ(GetPixel(dc, m.x, m.y), RGB(200, 200, 200));  // neutral
  leiste->WMLButtonDown(Mitte(pad, -6, 0), 0);            // left: the green image
  pad->knPaintOhneMAske(dc, pad->Bereich);
  EXPECT_EQ(GetPixel(dc, m.x, m.y), RGB(0, 255, 0));
  leiste->WMLButtonUp(Mitte(pad, -6, 0), 0);
  SelectObject(dc, alt);
  DeleteObject(bild);
  DeleteDC(dc);
}

TEST_F(PadFixture, RecordOfKindZeroEndsTheBar) {
  const uint8_t ende[2] = {0, 0};
  tResourceCursor c{ende, sizeof ende};
  tKnopf* knopf = reinterpret_cast<tKnopf*>(1);
  bool fertig = false;
  EXPECT_FALSE(leiste->KnopfausResource(c, knopf, fertig));
  EXPECT_EQ(knopf, nullptr);
  EXPECT_TRUE(fertig);
  EXPECT_EQ(leiste->dieKnoepfe.size(), 2u);
}

}  // namespace
