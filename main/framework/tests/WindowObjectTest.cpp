// Window objects: the ring of children, creation ranks, dispatch and routing by number.
#include <gtest/gtest.h>

#include "OwlApp.h"
#include "OwlDialog.h"

#include <vector>

namespace {

void PumpWindowObject() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A window that records every routing number it handles and what reaches its default.
class RecordingWindow : public TWindow {
 public:
  using TWindow::TWindow;
  std::vector<uint32_t> handled;
  std::vector<UINT> reachedDefault;
  std::vector<uint32_t> numbers;  // numbers this window handles

  void DefWndProc(TMessage& msg) override {
    if (msg.Message == WM_COMMAND || msg.Message >= 0x4000) reachedDefault.push_back(msg.Message);
    TWindow::DefWndProc(msg);
  }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    for (uint32_t n : numbers)
      if (n == number) {
        handled.push_back(number);
        return;
      }
    TWindow::Dispatch(number, msg);
  }
};

class RecordingButton : public TButton {
 public:
  RecordingButton(TWindowsObject* parent, int id, bool handleClick)
      : TButton(parent, id, "B", 0, 0, 40, 20), handleClick_(handleClick) {}
  int clicks = 0;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (handleClick_ && number == kNotifyRouting + BN_CLICKED) {
      ++clicks;
      return;
    }
    TButton::Dispatch(number, msg);
  }

 private:
  bool handleClick_;
};

struct WindowFixture : ::testing::Test {
  RecordingWindow* window = nullptr;
  void SetUp() override {
    window = new RecordingWindow(nullptr, "Routing");
    ASSERT_TRUE(window->CreateIt());
    ShowWindow(window->WindowHandle, SW_SHOW);
  }
  void TearDown() override { TWindowsObject::Free(window); }
  LRESULT Command(uint16_t id, uint16_t code, HWND control) {
    return SendMessageA(window->WindowHandle, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
  }
};

TEST_F(WindowFixture, ChildNotificationsGoToTheChildThenToTheParentByChildId) {
  auto* handler = new RecordingButton(window, 5, true);
  auto* passer = new RecordingButton(window, 6, false);
  ASSERT_TRUE(handler->CreateIt());
  ASSERT_TRUE(passer->CreateIt());
  window->numbers = {kChildRouting + 5, kChildRouting + 6};

  Command(5, BN_CLICKED, handler->WindowHandle);
  EXPECT_EQ(handler->clicks, 1);
  EXPECT_TRUE(window->handled.empty());

  Command(6, BN_CLICKED, passer->WindowHandle);
  EXPECT_EQ(window->handled, std::vector<uint32_t>{kChildRouting + 6});
}

TEST_F(WindowFixture, ControlWithLargeIdAndNoObjectReachesNoRoutingHandler) {
  HWND raw = CreateWindowExA(0, "BUTTON", "x", WS_CHILD, 0, 0, 10, 10, window->WindowHandle,
                             reinterpret_cast<HMENU>(0x1234), ProgrammInstanz(), nullptr);
  window->numbers = {kChildRouting + 0x234};
  Command(0x1234, BN_CLICKED, raw);
  EXPECT_TRUE(window->handled.empty());
  // Without an object the child procedure takes it unchanged.
  ASSERT_EQ(window->reachedDefault.size(), 1u);
  EXPECT_EQ(window->reachedDefault[0], static_cast<UINT>(WM_COMMAND));
}

TEST_F(WindowFixture, MenuCommandsGoTo6000PlusIdOfTheFocusedObject) {
  auto* child = new RecordingWindow(window, "child");
  child->Style = WS_CHILD | WS_VISIBLE;
  child->ControlId = 7;
  ASSERT_TRUE(child->CreateIt());
  child->numbers = {kCommandRouting + 100};
  window->numbers = {kCommandRouting + 100, kCommandRouting + 101};

  SetForegroundWindow(window->WindowHandle);
  SetFocus(child->WindowHandle);
  ASSERT_EQ(GetFocus(), child->WindowHandle);
  Command(100, 0, nullptr);
  EXPECT_EQ(child->handled, std::vector<uint32_t>{kCommandRouting + 100});
  EXPECT_TRUE(window->handled.empty());

  // Not handled by the focused child: the receiving window's default, as WM_COMMAND again.
  Command(101, 0, nullptr);
  EXPECT_TRUE(window->handled.empty());
  EXPECT_EQ(window->reachedDefault, std::vector<UINT>{WM_COMMAND});

  SetFocus(window->WindowHandle);
  Command(100, 0, nullptr);
  EXPECT_EQ(window->handled, std::vector<uint32_t>{kCommandRouting + 100});
}

TEST_F(WindowFixture, CommandIdsFrom0x2000GoStraightToTheDefault) {
  window->numbers = {kCommandRouting + 0x2000};
  SetForegroundWindow(window->WindowHandle);
  SetFocus(window->WindowHandle);
  Command(0x2000, 0, nullptr);
  EXPECT_TRUE(window->handled.empty());
  EXPECT_EQ(window->reachedDefault, std::vector<UINT>{WM_COMMAND});
}

TEST_F(WindowFixture, EnterIsAClickOnTheDefaultButton) {
  window->EnableKBHandler();
  CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | BS_DEFPUSHBUTTON, 0, 0, 10, 10, window->WindowHandle,
                  reinterpret_cast<HMENU>(IDOK), ProgrammInstanz(), nullptr);
  window->numbers = {kChildRouting + IDOK, kCommandRouting + IDOK};
  SetForegroundWindow(window->WindowHandle);
  SetFocus(window->WindowHandle);
  Command(IDOK, 0, nullptr);
  EXPECT_EQ(window->handled, std::vector<uint32_t>{kChildRouting + IDOK});
}

TEST_F(WindowFixture, UnhandledWindowMessagesEndInTheOldProcedure) {
  // WM_GETTEXTLENGTH has no handler: the system's default procedure answers it.
  window->SetCaption("abc");
  EXPECT_EQ(SendMessageA(window->WindowHandle, WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST_F(WindowFixture, MarkedPaintCarriesItsParameterInTheLowWord) {
  struct PaintProbe : TWindow {
    using TWindow::TWindow;
    WPARAM wp = 99;
    LPARAM lp = 99;
    void Dispatch(uint32_t number, TMessage& msg) override {
      if (number == WM_PAINT) {
        wp = msg.WParam;
        lp = msg.LParam;
        return;
      }
      TWindow::Dispatch(number, msg);
    }
  };
  auto* probe = new PaintProbe(window, "p");
  probe->Style = WS_CHILD;
  ASSERT_TRUE(probe->CreateIt());
  SendMessageA(probe->WindowHandle, WM_PAINT, 0, MAKELPARAM(0x1234, 0xDEFE));
  EXPECT_EQ(probe->wp, 0x1234u);
  EXPECT_EQ(probe->lp, 0);
}

TEST_F(WindowFixture, ChildOfLibraryClassWithoutIdGetsItsHandleAsId) {
  auto* child = new TWindow(window, "c");
  child->Style = WS_CHILD;
  ASSERT_TRUE(child->CreateIt());
  EXPECT_EQ(GetWindowLongPtrA(child->WindowHandle, GWLP_ID), reinterpret_cast<LONG_PTR>(child->WindowHandle));
  EXPECT_EQ(FensterObjektVonHandle(child->WindowHandle), child);
}

// The property atom is global, so a window of another process may carry it with an address of
// that process: such a value must never be taken for one of our objects.
TEST(FensterObjekt, WindowOfAnotherProcessIsNotTrusted) {
  OwlAtomeAnlegen();
  HWND fremd = GetDesktopWindow();
  DWORD prozess = 0;
  GetWindowThreadProcessId(fremd, &prozess);
  ASSERT_NE(prozess, GetCurrentProcessId());
  ATOM atom = GlobalFindAtomA("owlControlOfs%.8X%.8X");
  ASSERT_NE(atom, 0);
  ASSERT_TRUE(SetPropA(fremd, MAKEINTATOM(atom), reinterpret_cast<HANDLE>(0x12345678)));
  EXPECT_EQ(FensterObjektVonHandle(fremd), nullptr);
  EXPECT_FALSE(FensterDiesesProzesses(fremd));
  RemovePropA(fremd, MAKEINTATOM(atom));
}

TEST_F(WindowFixture, ReleaseFreesTheObjectThroughMessage32533) {
  struct Watched : TWindow {
    bool* gone;
    Watched(TWindowsObject* p, bool* g) : TWindow(p, "w"), gone(g) { Style = WS_CHILD; }
    ~Watched() override { *gone = true; }
  };
  bool gone = false;
  auto* child = new Watched(window, &gone);
  ASSERT_TRUE(child->CreateIt());
  HWND handle = child->WindowHandle;
  SendMessageA(handle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(gone);  // posted, not yet handled
  PumpWindowObject();
  EXPECT_TRUE(gone);
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(window->FirstChild(), nullptr);
}

TEST(ChildRing, AddRemoveAndWalkOrder) {
  TWindowsObject parent(nullptr);
  auto* a = new TWindowsObject(&parent);
  auto* b = new TWindowsObject(&parent);
  auto* c = new TWindowsObject(&parent);
  EXPECT_EQ(parent.ChildList, c);
  EXPECT_EQ(parent.FirstChild(), a);
  std::vector<TWindowsObject*> order;
  parent.ForEach([&](TWindowsObject* o) { order.push_back(o); });
  EXPECT_EQ(order, (std::vector<TWindowsObject*>{a, b, c}));
  EXPECT_EQ(a->Previous(), c);

  parent.RemoveChild(c);  // the last added: its predecessor becomes ChildList
  EXPECT_EQ(parent.ChildList, b);
  parent.RemoveChild(c);  // not in the ring: nothing changes
  EXPECT_EQ(parent.ChildList, b);
  c->Parent = nullptr;
  delete c;

  int visits = 0;
  parent.SafeForEach([&](TWindowsObject* o) {
    ++visits;
    TWindowsObject::Free(o);
  });
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(parent.ChildList, nullptr);
}

TEST(ChildRing, FlagsNeedAllBitsOfTheMask) {
  TWindowsObject o(nullptr);
  EXPECT_TRUE(o.IsFlagSet(wbAutoCreate));
  o.SetFlags(wbTransfer, true);
  EXPECT_TRUE(o.IsFlagSet(wbTransfer | wbAutoCreate));
  EXPECT_FALSE(o.IsFlagSet(wbTransfer | wbKBHandler));
}

// A child that only records that it was created and succeeds or fails as told.
class RankedChild : public TWindowsObject {
 public:
  RankedChild(TWindowsObject* p, uint16_t rank, std::vector<int>* log, int tag, bool ok = true)
      : TWindowsObject(p), log_(log), tag_(tag), ok_(ok) {
    CreationRank = rank;
  }
  bool CreateIt() override {
    log_->push_back(tag_);
    SetFlags(wbAutoCreate, false);
    return ok_;
  }

 private:
  std::vector<int>* log_;
  int tag_;
  bool ok_;
};

TEST(CreationRanks, RankedFirstThenUnrankedStoppingAtAGap) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint16_t, bool>> children;  // rank, succeeds
    std::vector<int> created;
    bool result;
  };
  const Case cases[] = {
      {"ranks 2 and 1 before unranked", {{0, true}, {2, true}, {1, true}, {0, true}}, {2, 1, 0, 3}, true},
      {"rank 3 without rank 2 is skipped", {{3, true}, {1, true}, {0, true}}, {1, 2}, true},
      {"a failed ranked child skips the unranked", {{1, false}, {0, true}}, {0}, false},
      {"the unranked pass stops at its first failure", {{0, false}, {0, true}}, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> log;
    TWindowsObject parent(nullptr);
    for (size_t i = 0; i < c.children.size(); ++i)
      new RankedChild(&parent, c.children[i].first, &log, static_cast<int>(i), c.children[i].second);
    EXPECT_EQ(parent.CreateChildren(), c.result);
    EXPECT_EQ(log, c.created);
  }
}

TEST(CreationRanks, FailedChildMakesSetupStatusMinus4) {
  std::vector<int> log;
  TWindowsObject parent(nullptr);
  new RankedChild(&parent, 0, &log, 0, false);
  parent.SetupWindow();
  EXPECT_EQ(parent.StatusCode, -4);
}

TEST(FixedPositions, PositionChangesAreRefusedWhileFixed) {
  auto* w = new TWindow(nullptr, "fixed");
  ASSERT_TRUE(w->CreateIt());
  SetWindowPos(w->WindowHandle, nullptr, 10, 10, 300, 200, SWP_NOZORDER);
  FensterpositionenFixieren(true);
  SetWindowPos(w->WindowHandle, nullptr, 50, 60, 400, 300, SWP_NOZORDER);
  FensterpositionenFixieren(false);
  RECT r;
  GetWindowRect(w->WindowHandle, &r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right - r.left, 300);
  TWindowsObject::Free(w);
}

TEST(ResourceTexts, LoadByNumber) {
  ASSERT_NE(ResText(24602), nullptr);
  EXPECT_STREQ(ResText(24602), "Projektfenster");
  EXPECT_STREQ(ResText(30000), "Schl\xFC" "ssel");
  EXPECT_EQ(ResText(1), nullptr);
  char* copy = ResTextNeu(24603);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "X");
  delete[] copy;
  char buf[4] = "zz";
  EXPECT_FALSE(ResTextHolen(1, buf, 3));
  EXPECT_STREQ(buf, "");
  EXPECT_TRUE(ResTextHolen(24602, buf, 3));
  EXPECT_STREQ(buf, "Pro");
}

}  // namespace
