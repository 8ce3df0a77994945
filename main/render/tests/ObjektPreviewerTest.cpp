// The object previewer renders a box into its buffer, keeps its angles and zoom in bounds and
// keeps or resets the view when the object is exchanged.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>

#include "EinfacheFenster.h"
#include "OTPuffer.h"
#include "ObjektPreviewer.h"
#include "OvVisu.h"
#include "Owl.h"
#include "Renderhilfen.h"
#include "VerallgemeinertesObjekt.h"
#include "../../model/walls/tests/Testbild.h"

namespace objektpreviewer_test {

const float kRot[3] = {0.8f, 0.2f, 0.1f};

// A box object of the given sizes in red.
struct tBoxObjekt : tQuaderObjekt {
  tBoxObjekt(float b, float t, float h) : tQuaderObjekt(b, t, h, kRot) {}
};

// A hidden parent window with a 160 x 120 previewer in it.
struct PreviewerFixture : ::testing::Test {
  HWND eltern = nullptr;
  tkvObjektPreviewer* p = nullptr;
  void SetUp() override {
    EinfacheFensterInitialisieren();
    LichterAnlegen();
    eltern = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // A 160 x 120 picture beside the 13-pixel scroll bars, inside the 2-pixel sunken frame.
    RECT r{0, 0, 177, 137};
    p = PreviewerErzeugen(eltern, r, false);
    ASSERT_NE(p, nullptr);
  }
  void TearDown() override {
    DestroyWindow(eltern);
    LichterLoeschen();
  }
  // Pixels of the buffer that differ from the first one (the background in the corner).
  int Objektpixel() {
    testbild::tBild bild(160, 120);
    tPlatzierung platz;
    platz.FensterUnten = 120;
    p->Puffer()->BitBltDC(bild.dc, nullptr, platz);
    const COLORREF hintergrund = bild.Pixel(0, 0);
    return 160 * 120 - bild.Anzahl(hintergrund, 0, 0, 160, 120);
  }
};

}  // namespace objektpreviewer_test

using ObjektPreviewerTest = objektpreviewer_test::PreviewerFixture;
namespace opt = objektpreviewer_test;

TEST_F(ObjektPreviewerTest, RendersTheObjectIntoItsBuffer) {
  EXPECT_FALSE(p->Gueltig());
  opt::tBoxObjekt box(1, 1, 1);
  p->SetzeObjekt(&box, 1, false, 1, 0);
  ASSERT_TRUE(p->Gueltig());
  EXPECT_EQ(p->Bildbreite(), 160);
  EXPECT_EQ(p->Bildhoehe(), 120);
  const int pixel = Objektpixel();
  EXPECT_GT(pixel, 200);
  EXPECT_LT(pixel, 160 * 120);
  p->Zoom(true, false, 4.0f);  // closer: the box covers more of the picture
  EXPECT_GT(Objektpixel(), pixel);
  p->SetzeObjekt(nullptr, 1, false, 1, 0);
  EXPECT_FALSE(p->Gueltig());
}

TEST_F(ObjektPreviewerTest, AnglesAndZoomStayInBounds) {
  opt::tBoxObjekt flach(2, 1, 0);  // flat: the frame comes from the largest extent
  p->SetzeObjekt(&flach, 1, false, 1, 0);
  ASSERT_TRUE(p->Gueltig());
  EXPECT_NEAR(p->Rahmendaten().R, 2.2f, 1e-4);
  EXPECT_NEAR(p->Rahmendaten().D, 11.0f, 1e-3);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, 1.5f);
  EXPECT_NEAR(p->Rahmendaten().Phi, 0.7853982f, 1e-6);
  p->SetPhiPsi(false, 10.0f, -7.0f);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Psi, -tkvObjektPreviewer::kPsiGrenze);
  EXPECT_NEAR(p->Rahmendaten().Phi, 10.7853982f, 1e-5);  // not limited
  p->SetPhiPsi(true, 0, 3.0f);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Psi, tkvObjektPreviewer::kPsiGrenze);

  const struct {
    float wunsch, ergebnis;
  } faelle[] = {{0.1f, 0.5f}, {500.0f, 200.0f}, {3.0f, 3.0f}};
  for (const auto& f : faelle) {
    p->Zoom(true, false, f.wunsch);
    EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, f.ergebnis);
  }
  const int32_t vorher = p->Zeichnungen();
  p->Zoom(true, false, 3.0f);
  EXPECT_EQ(p->Zeichnungen(), vorher) << "the same zoom draws nothing";
  p->Zoom(false, false, 1.05f);
  EXPECT_EQ(p->Zeichnungen(), vorher + 1);
}

TEST_F(ObjektPreviewerTest, ExchangingKeepsTheViewOnlyBetweenTwoObjects) {
  opt::tBoxObjekt a(1, 1, 1), b(2, 2, 2);
  p->TauscheObjektAus(&a);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, 1.5f);  // from none: reset
  p->Zoom(true, false, 2.5f);
  p->SetPhiPsi(true, 1.0f, 0.25f);
  p->TauscheObjektAus(&b);
  EXPECT_TRUE(p->Gueltig());
  EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, 2.5f);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Phi, 1.0f);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Psi, 0.25f);
  p->TauscheObjektAus(nullptr);
  EXPECT_FALSE(p->Gueltig());
  p->TauscheObjektAus(&a);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, 1.5f);
  EXPECT_NEAR(p->Rahmendaten().Psi, -0.5235988f, 1e-6);
}

TEST_F(ObjektPreviewerTest, DraggingTurnsAndZoomsAndTheLastReleaseEnds) {
  opt::tBoxObjekt box(1, 1, 1);
  p->SetzeObjekt(&box, 1, false, 1, 0);
  const float phi0 = p->Rahmendaten().Phi;
  SendMessageA(p->Fenster, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageA(p->Fenster, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 10));  // half the width: half a turn
  EXPECT_NEAR(p->Rahmendaten().Phi, phi0 + 3.14159265f, 1e-4);
  SendMessageA(p->Fenster, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 60));
  SendMessageA(p->Fenster, WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(90, 100));  // down: closer
  EXPECT_GT(p->Rahmendaten().Zoom, 1.5f);
  EXPECT_NEAR(p->Rahmendaten().Phi, phi0 + 3.14159265f, 1e-4) << "with both held the move zooms";
  SendMessageA(p->Fenster, WM_LBUTTONUP, 0, MAKELPARAM(90, 20));
  EXPECT_EQ(GetCapture(), p->Fenster) << "the right drag goes on";
  SendMessageA(p->Fenster, WM_RBUTTONUP, 0, MAKELPARAM(90, 20));
  EXPECT_NE(GetCapture(), p->Fenster);
  SendMessageA(p->Fenster, WM_COMMAND, MAKEWPARAM(tkvObjektPreviewer::kAlles, BN_CLICKED), 0);
  EXPECT_FLOAT_EQ(p->Rahmendaten().Zoom, 1.5f);
  EXPECT_NEAR(p->Rahmendaten().Phi, 0.7853982f, 1e-6);
}
