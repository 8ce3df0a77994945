// The message road of a view's manager: state-word bits, moves against the double-click
// rectangle, right clicks, the double-click timer, clicks that select boxes, the wheel and the
// temporary mouse handler.
#include "ViewTestRahmen.h"

#include "Undo.h"

namespace {

using viewtest::Kiste;
using viewtest::Pos;
using viewtest::ProbeManager;
using viewtest::ViewFixture;

const int kDx = GetSystemMetrics(SM_CXDOUBLECLK);

TEST_F(ViewFixture, LeftAndRightButtonsSetAndClearTheirStateBits) {
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(50, 50));
  EXPECT_EQ(M()->Zustand & (kMBLinks | kMBRechts), kMBLinks);
  Senden(WM_LBUTTONUP, 0, Pos(50, 50));
  EXPECT_EQ(M()->Zustand & kMBLinks, 0);

  Senden(WM_RBUTTONDOWN, MK_RBUTTON, Pos(60, 60));
  EXPECT_EQ(M()->Zustand & (kMBRechts | kMBRechtsFaengt), kMBRechts | kMBRechtsFaengt);
  EXPECT_EQ(GetCapture(), Client());
  EXPECT_EQ(M()->RechtsUnten.x, 60);
  Senden(WM_RBUTTONUP, 0, Pos(60, 60));
  EXPECT_EQ(M()->Zustand & (kMBRechts | kMBRechtsFaengt), 0);
}

TEST_F(ViewFixture, LoneRightClickEscapesAndFreesTheCapture) {
  Senden(WM_RBUTTONDOWN, MK_RBUTTON, Pos(10, 10));
  Senden(WM_RBUTTONUP, 0, Pos(10, 10));
  EXPECT_EQ(M()->Escapes, 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ViewFixture, RightClickWhileTheLeftIsHeldOrADragRunsDoesNotEscape) {
  for (uint16_t bit : {kMBLinks, kMBKatalogDrag, kMBOrtPerMaus}) {
    SCOPED_TRACE(bit);
    M()->Zustand = bit;
    M()->WMRButtonDownEX({5, 5});
    M()->WMRButtonUPEX({5, 5});
    EXPECT_EQ(M()->Escapes, 0);
    EXPECT_EQ(M()->Zustand, bit);
  }
  // A catalogue drag or a place pick keeps the mouse to itself: the right press takes no capture.
  ReleaseCapture();
  M()->Zustand = kMBKatalogDrag;
  M()->WMRButtonDownEX({5, 5});
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ViewFixture, MoveInsideTheDoubleClickRectangleStartsNoMoveLeavingItDoes) {
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(100, 100));
  Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(100 + kDx, 100));
  EXPECT_TRUE(M()->Hat("bewegung"));
  EXPECT_FALSE(M()->Hat("starte-verschieben"));
  Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(100 + kDx + 1, 100));
  EXPECT_TRUE(M()->Hat("starte-verschieben"));
  // Moving now: further moves move, the release ends the move.
  Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(140, 100));
  EXPECT_TRUE(M()->Hat("verschieben"));
  Senden(WM_LBUTTONUP, 0, Pos(140, 100));
  EXPECT_TRUE(M()->Hat("beende-verschieben"));
  EXPECT_EQ(M()->Zustand & (kMBLinks | kMBVerschieben), 0);
}

TEST_F(ViewFixture, LeavingTheRectangleOnAScaleHandleScalesThroughTheHandler) {
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(100, 100));
  M()->Griffcode = 2;
  Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(100, 150));
  EXPECT_TRUE(M()->Hat("starte-skalieren"));
  EXPECT_FALSE(M()->Hat("starte-verschieben"));
  ASSERT_NE(M()->derMouseHandler, nullptr);
  Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(100, 160));
  EXPECT_TRUE(M()->Hat("skalieren"));
  Senden(WM_LBUTTONUP, 0, Pos(100, 160));
  EXPECT_TRUE(M()->Hat("beende-skalieren"));
  // The handler removed itself while running: parked, freed at the next removal.
  EXPECT_EQ(M()->derMouseHandler, nullptr);
  EXPECT_NE(M()->derZuLoeschendeMouseHandler, nullptr);
  M()->EntferneMouseHandler(true);
  EXPECT_EQ(M()->derZuLoeschendeMouseHandler, nullptr);
}

TEST_F(ViewFixture, AHandlerWhoseStartRefusesIsNotInstalled) {
  M()->SkalierenAnnehmen = false;
  TMessage msg{};
  EXPECT_FALSE(M()->SkalierenStarten(msg));
  EXPECT_EQ(M()->derMouseHandler, nullptr);
}

TEST_F(ViewFixture, SecondLeftPressWhileStillDownDoesNothingUnlessAnObjectIsInserted) {
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(10, 10));
  M()->LinksUnten = {1, 1};
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(20, 20));
  EXPECT_EQ(M()->LinksUnten.x, 1);  // not taken as a new press
}

TEST_F(ViewFixture, MiddlePressEndsAFreeRotationAndStartsNoPan) {
  M()->Zustand = kMBFreiRotieren;
  Senden(WM_MBUTTONDOWN, MK_MBUTTON, Pos(30, 30));
  EXPECT_TRUE(M()->Hat("beende-rotation"));
  EXPECT_EQ(M()->Zustand & kMBPAN, 0);
  Senden(WM_MBUTTONDOWN, MK_MBUTTON, Pos(30, 30));
  EXPECT_EQ(M()->Zustand & kMBPAN, kMBPAN);
  Senden(WM_MBUTTONUP, 0, Pos(30, 30));
  EXPECT_EQ(M()->Zustand & kMBPAN, 0);
}

TEST_F(ViewFixture, BlockedInputTakesNoPress) {
  viewtest::ProbeManager* m = M();
  ViewEingabe().Gesperrt = true;
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(10, 10));
  Senden(WM_MBUTTONDOWN, MK_MBUTTON, Pos(10, 10));
  ViewEingabe().Gesperrt = false;
  EXPECT_EQ(m->Zustand & (kMBLinks | kMBPAN), 0);
}

// ---- clicks and double clicks -----------------------------------------------------------------

TEST_F(ViewFixture, ClickOnABoxSelectsItAtOnceShiftTogglesEmptySpaceDeselects) {
  Kiste* a = NeueKiste({10, 10, 50, 50});
  Kiste* b = NeueKiste({100, 10, 150, 50});
  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(20, 20));
  Senden(WM_LBUTTONUP, 0, Pos(20, 20));
  EXPECT_TRUE(a->istSelektiert);
  EXPECT_FALSE(M()->DoppelklickWartet);  // no wait for the double-click time

  Senden(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Pos(120, 20));
  Senden(WM_LBUTTONUP, MK_SHIFT, Pos(120, 20));
  EXPECT_TRUE(a->istSelektiert);
  EXPECT_TRUE(b->istSelektiert);
  Senden(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Pos(120, 20));
  Senden(WM_LBUTTONUP, MK_SHIFT, Pos(120, 20));
  EXPECT_FALSE(b->istSelektiert);  // Shift on a selected box takes it out

  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(20, 20));
  Senden(WM_LBUTTONUP, 0, Pos(20, 20));
  EXPECT_TRUE(a->istSelektiert);
  EXPECT_EQ(DasWeltobjekt()._nObjekteSelektiert(), 1);

  Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(250, 150));  // empty space, no Shift
  EXPECT_FALSE(a->istSelektiert);
}

TEST_F(ViewFixture, ClickOnEmptySpaceWaitsForTheTimerWhichDecidesIt) {
  Kiste* a = NeueKiste({10, 10, 50, 50});
  M()->LinksUntenZeit = static_cast<int32_t>(GetTickCount());
  M()->LinksUnten = {20, 20};
  M()->lButtonUpPicken({20, 20}, {}, false);  // the press picked nothing
  EXPECT_TRUE(M()->DoppelklickWartet);
  EXPECT_FALSE(M()->Hat("naechstes"));
  // The client hands timer 4900 to the manager, which decides on the press point.
  Senden(WM_TIMER, kDoppelklickTimer, 0);
  EXPECT_TRUE(M()->Hat("naechstes"));
  EXPECT_TRUE(a->istSelektiert);
  EXPECT_FALSE(M()->DoppelklickWartet);
}

TEST_F(ViewFixture, ADoubleClickDropsThePendingSingleClick) {
  M()->LinksUntenZeit = static_cast<int32_t>(GetTickCount());
  M()->lButtonUpPicken({20, 20}, {}, false);
  ASSERT_TRUE(M()->DoppelklickWartet);
  Senden(WM_LBUTTONDBLCLK, MK_LBUTTON, Pos(20, 20));
  EXPECT_FALSE(M()->DoppelklickWartet);
  M()->TimerDBLCLKlick();  // a late timer decides nothing any more
  EXPECT_FALSE(M()->Hat("naechstes"));
}

TEST_F(ViewFixture, ClickReleasedAfterTheDoubleClickTimeIsDecidedAtOnce) {
  M()->LinksUntenZeit = static_cast<int32_t>(GetTickCount() - GetDoubleClickTime() - 50);
  M()->lButtonUpPicken({20, 20}, {}, false);
  EXPECT_FALSE(M()->DoppelklickWartet);
  EXPECT_TRUE(M()->Hat("naechstes"));
}

TEST(MeldungswegOhneFenster, ARefusedTimerDecidesAtOnce) {
  // Without a client window no timer can be set.
  ProbeManager m(nullptr, nullptr, nullptr, nullptr, 0);
  m.LinksUntenZeit = static_cast<int32_t>(GetTickCount());
  m.lButtonUpPicken({1, 1}, {}, false);
  EXPECT_FALSE(m.DoppelklickWartet);
  EXPECT_TRUE(m.Hat("naechstes"));
}

TEST_F(ViewFixture, DoubleClickWithoutAPickedObjectGoesToTheElementUnderTheMouse) {
  struct RaumManager : ProbeManager {
    using ProbeManager::ProbeManager;
    TBPObject raum;
    TBPObject* lButtonPickenRaum(POINT, const tV3&) override { return &raum; }
  } m(nullptr, nullptr, nullptr, nullptr, 0);
  TMessage msg{};
  m.WMLButtonDblClk(msg);
  EXPECT_TRUE(m.Hat("element-doppelklick"));
}

// ---- wheel ------------------------------------------------------------------------------------

TEST(Mausrad, KeysByModifiersAndSetting) {
  struct Fall {
    bool strg, shift, zoom;
    UINT vor, zurueck;
  };
  const Fall faelle[] = {
      {false, false, true, VK_MULTIPLY, VK_DIVIDE}, {false, false, false, VK_NUMPAD8, VK_NUMPAD2},
      {true, false, true, VK_ADD, VK_SUBTRACT},     {false, true, true, VK_NUMPAD4, VK_NUMPAD6},
      {true, true, true, VK_NUMPAD8, VK_NUMPAD2},   {true, true, false, VK_MULTIPLY, VK_DIVIDE},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.strg << f.shift << f.zoom);
    EXPECT_EQ(MausradTaste(true, f.strg, f.shift, f.zoom), f.vor);
    EXPECT_EQ(MausradTaste(false, f.strg, f.shift, f.zoom), f.zurueck);
  }
}

TEST_F(ViewFixture, WheelBecomesAKeyPressToTheViewExceptWhilePanning) {
  TMessage msg{WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0, 0};
  EXPECT_TRUE(M()->WMMouseWheel(msg));
  ASSERT_EQ(view->Tasten.size(), 1u);
  EXPECT_EQ(view->Tasten[0], static_cast<UINT>(VK_DIVIDE));
  M()->Zustand = kMBPAN;
  EXPECT_FALSE(M()->WMMouseWheel(msg));
  EXPECT_EQ(view->Tasten.size(), 1u);
}

// ---- storyboard notifications -----------------------------------------------------------------

TEST(Storyboard, KindsReachAnInactiveViewOnlyByTheirSetting) {
  ProbeManager m(nullptr, nullptr, nullptr, nullptr, 0);
  tViewEingabe& e = ViewEingabe();
  const tViewEingabe alt = e;
  e.AnimationInAllenViews = false;
  e.BewegungInAllenViews = true;
  EXPECT_TRUE(m.BeherrscheFastMode(0));
  EXPECT_TRUE(m.BeherrscheFastMode(1));
  EXPECT_FALSE(m.BeherrscheFastMode(2));
  EXPECT_TRUE(m.BeherrscheFastMode(3));
  EXPECT_FALSE(m.BeherrscheFastMode(4));
  m.AktivierungWechselt(true, false);
  EXPECT_TRUE(m.BeherrscheFastMode(2));
  e.StoryboardLaeuft = true;
  EXPECT_EQ(m.sbGlobalFast(0), 1);
  EXPECT_EQ(m.sbGlobalFast(2), 2);
  e = alt;
}

}  // namespace

namespace {

using viewtest::ViewFixture;

TEST_F(ViewFixture, ManagerUnderTheCursorIsOnlyTakenFromALiveClientOfThisProcess) {
  POINT p{20, 20};
  ClientToScreen(Client(), &p);
  EXPECT_EQ(frame->MBManagerUnterCursor(p), M());
  POINT aussen{-5000, -5000};
  EXPECT_EQ(frame->MBManagerUnterCursor(aussen), nullptr);
  int irgendwas = 0;
  EXPECT_FALSE(tMBManager::IstLebenderManager(&irgendwas));
  EXPECT_TRUE(tMBManager::IstLebenderManager(M()));
}

TEST_F(ViewFixture, RefusedZoomsOnlyBeep) {
  M()->dieWelt->SetzeZentriertenWeltbereich(20, 15);
  const tBereichF vorher = M()->dieWelt->Weltbereich;
  for (float faktor : {0.0f, -2.0f, 1e-4f}) {
    SCOPED_TRACE(faktor);
    const int32_t toene = M()->Fehlertoene;
    M()->ZoomIt({10, 10}, faktor);
    EXPECT_EQ(M()->Fehlertoene, toene + 1);
    EXPECT_FLOAT_EQ(M()->dieWelt->Weltbereich.breite, vorher.breite);
  }
  M()->ZoomeToRect({10, 10, 10, 50}, false);  // zero width
  EXPECT_FLOAT_EQ(M()->dieWelt->Weltbereich.breite, vorher.breite);
  const int32_t toene = M()->Fehlertoene;
  M()->ZoomIt({10, 10}, 0.5f);
  EXPECT_EQ(M()->Fehlertoene, toene);
  EXPECT_FLOAT_EQ(M()->dieWelt->Weltbereich.breite, 10.0f);
}

}  // namespace

namespace {

using viewtest::Kiste;
using viewtest::Pos;
using viewtest::ViewFixture;

float Versatz(const Kiste* k, int achse) { return k->dieLokaleMatrix.m[3][achse]; }

// Presses at von, leaves the double-click rectangle and drags to nach (the button stays down).
struct ZiehFixture : ViewFixture {
  void Ziehen(POINT von, POINT nach) {
    M()->BasisBewegen = true;
    Senden(WM_LBUTTONDOWN, MK_LBUTTON, Pos(von.x, von.y));
    Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(von.x + kDx + 1, von.y));
    Senden(WM_MOUSEMOVE, MK_LBUTTON, Pos(nach.x, nach.y));
  }
};

TEST_F(ZiehFixture, DraggingABoxIsOneUndoStepThatUndoesAndRedoesExactly) {
  Kiste* a = NeueKiste({10, 10, 50, 50});
  Kiste* b = NeueKiste({100, 10, 150, 50});
  DasWeltobjekt().ObjektSelektieren(a, false, true, false, nullptr);
  const int32_t schritte = DieUndoschritte()->Count;
  Ziehen({20, 20}, {60, 70});
  Senden(WM_LBUTTONUP, 0, Pos(60, 70));
  EXPECT_FLOAT_EQ(Versatz(a, 0), 40.0f);
  EXPECT_FLOAT_EQ(Versatz(a, 1), 50.0f);
  EXPECT_FLOAT_EQ(Versatz(b, 0), 0.0f);  // not selected: stays
  ASSERT_EQ(DieUndoschritte()->Count, schritte + 1);
  ASSERT_TRUE(DieUndoschritte()->UndoREDO(1, 0));
  EXPECT_FLOAT_EQ(Versatz(a, 0), 0.0f);
  EXPECT_FLOAT_EQ(Versatz(a, 1), 0.0f);
  ASSERT_TRUE(DieUndoschritte()->UndoREDO(1, 1));
  EXPECT_FLOAT_EQ(Versatz(a, 0), 40.0f);
  EXPECT_FLOAT_EQ(Versatz(a, 1), 50.0f);
}

TEST_F(ZiehFixture, AReleaseOutsideTheViewPutsEverythingBackAndDropsTheStep) {
  Kiste* a = NeueKiste({10, 10, 50, 50});
  DasWeltobjekt().ObjektSelektieren(a, false, true, false, nullptr);
  const int32_t schritte = DieUndoschritte()->Count;
  Ziehen({20, 20}, {200, 20});
  EXPECT_FLOAT_EQ(Versatz(a, 0), 180.0f);  // follows the mouse while dragging
  Senden(WM_LBUTTONUP, 0, Pos(-40, 900));
  EXPECT_FLOAT_EQ(Versatz(a, 0), 0.0f);
  EXPECT_FLOAT_EQ(Versatz(a, 1), 0.0f);
  EXPECT_EQ(DieUndoschritte()->Count, schritte);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
}

}  // namespace
