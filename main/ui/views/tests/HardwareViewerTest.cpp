// The perspective view with a hardware viewer window: rendering into the viewer while its output
// is on, software rendering when it cannot be switched on (and no hardware walk), and the frame
// kept within the size the viewer shows.
#include <gtest/gtest.h>
#include <windows.h>

#include "GanzeWelt.h"
#include "OTPuffer.h"
#include "PerspektivRahmen.h"
#include "VooDooFenster.h"
#include "kvworld.h"

#include <memory>

namespace hardwaretest {

using perspektivrahmen::PerspektivFixture;

// A viewer over a buffer of its own; it can refuse to switch on and limit the client size.
struct Viewer : tVooDooFenster {
  explicit Viewer(teineGanzeWelt* w) : welt(w), puffer(tFZBuffer::Erzeugen(340, 280, 4)) {}
  teineGanzeWelt* welt;
  std::unique_ptr<tFZBuffer> puffer;
  bool schaltbar = true, an = false, wiederherstellen = false;
  int32_t maxB = 0, maxH = 0;
  int swaps = 0;
  bool VollbildEinAus(bool ein, int32_t) override {
    if (ein && !schaltbar) return false;
    an = ein;
    return true;
  }
  bool alsVollbild() override { return false; }
  bool VooDooIstAn() override { return an; }
  void PositionNachfuehren(const RECT&) override {}
  bool AnWeltAnpassen(teineGanzeWelt*) override { return true; }
  bool AnKameraAnpassen(const Kameradaten&, teineGanzeWelt*) override { return true; }
  RamStruct* RamHandle() override { return puffer ? puffer->RamH() : nullptr; }
  kvworldtyp* Welt() override { return welt->derWeltPtr(); }
  bool AufExtraMonitor() override { return false; }
  bool MaximaleGroesse(int32_t& b, int32_t& h) override {
    b = maxB, h = maxH;
    return maxB > 0;
  }
  bool Innerhalb(POINT) override { return true; }
  POINT MapPoint(HWND, POINT p) override { return p; }
  bool SetContext() override { return true; }
  void BufferSwap(int32_t) override { ++swaps; }
  bool isVooDooWnd(HWND) override { return false; }
  void Invalidieren() override {}
  bool BrauchtWiederhergestelltenRahmen() override { return wiederherstellen; }
};

struct HardwareFixture : PerspektivFixture {
  std::unique_ptr<Viewer> viewer;
  void SetUp() override {
    PerspektivFixture::SetUp();
    viewer = std::make_unique<Viewer>(M()->dieWelt);
    view->dieGlobalenMBDaten->dasVooDooFenster = viewer.get();
  }
  void TearDown() override {
    M()->BenutzeVooDoo(false, true);
    view->dieGlobalenMBDaten->dasVooDooFenster = nullptr;
    PerspektivFixture::TearDown();
  }
};

TEST_F(HardwareFixture, RendersIntoTheViewerWhileItsOutputIsOnUnlessThePictureIsTheViews) {
  ASSERT_TRUE(M()->BenutzeVooDoo(true, false));
  EXPECT_TRUE(M()->mitVooDooRendern());
  const int32_t software = M()->Renderzaehler;
  M()->RectAktualisieren(nullptr);
  EXPECT_EQ(viewer->swaps, 1);
  EXPECT_EQ(M()->Renderzaehler, software);
  // A plug-in picture on show is drawn in software, although the output stays on.
  M()->EigenesBildGezeigt = true;
  EXPECT_FALSE(M()->mitVooDooRendern());
  M()->RectAktualisieren(nullptr);
  EXPECT_EQ(viewer->swaps, 1);
  EXPECT_EQ(M()->Renderzaehler, software + 1);
  M()->EigenesBildGezeigt = false;
  EXPECT_FALSE(M()->BenutzeVooDoo(false, false));
  EXPECT_FALSE(viewer->an);
}

TEST_F(HardwareFixture, AViewerThatCannotSwitchOnKeepsSoftwareAndRefusesTheHardwareWalk) {
  viewer->schaltbar = false;
  EXPECT_FALSE(M()->BenutzeVooDoo(true, false));
  EXPECT_FALSE(M()->mitVooDooRendern());
  M()->SetzeVooDooWalkmodus(true);
  EXPECT_FALSE(M()->Zustand & kMBWalk);
  // Without any viewer the output is never in use.
  view->dieGlobalenMBDaten->dasVooDooFenster = nullptr;
  EXPECT_FALSE(M()->BenutzeVooDoo(true, true));
}

TEST_F(HardwareFixture, TheFrameShrinksToWhatTheViewerShows) {
  ASSERT_TRUE(M()->BenutzeVooDoo(true, false));
  viewer->maxB = 200, viewer->maxH = 150;
  EXPECT_TRUE(M()->MussteFenstergroesseBegrenzen());
  RECT c;
  GetClientRect(M()->Fenster->WindowHandle, &c);
  EXPECT_LE(c.right, 200);
  EXPECT_LE(c.bottom, 150);
  EXPECT_FALSE(M()->MussteFenstergroesseBegrenzen());
  MINMAXINFO info{};
  info.ptMaxTrackSize = {5000, 5000};
  M()->WMGetMinMaxInfo(info);
  EXPECT_LT(info.ptMaxTrackSize.x, 5000);
  EXPECT_LT(info.ptMaxTrackSize.y, 5000);
}

TEST_F(HardwareFixture, AMaximisedFrameIsRestoredForTheOutputAndMaximisedAgainAfterIt) {
  HWND rahmen = view->WindowHandle;
  ShowWindow(rahmen, SW_MAXIMIZE);
  viewtest::Pumpen();
  ASSERT_TRUE(IsZoomed(rahmen));
  viewer->wiederherstellen = true;
  ASSERT_TRUE(M()->BenutzeVooDoo(true, false));
  EXPECT_FALSE(IsZoomed(rahmen));
  EXPECT_TRUE(M()->MaximiertGewesen);
  M()->BenutzeVooDoo(false, false);
  EXPECT_TRUE(IsZoomed(rahmen));
}

}  // namespace hardwaretest
