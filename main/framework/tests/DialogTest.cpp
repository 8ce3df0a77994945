// Dialogs from templates: the closing protocol, data transfer both ways, the application's
// error path for windows and dialogs.
#include <gtest/gtest.h>

#include "OwlApp.h"
#include "OwlDialog.h"

#include <string>
#include <vector>

namespace {

// An edit control bound to a text variable: the framework's transfer in both directions.
class BoundEdit : public TControl {
 public:
  BoundEdit(TWindowsObject* parent, int id, std::string* value) : TControl(parent, id), value_(value) {}
  uint16_t Transfer(uint16_t direction) override {
    if (direction == tfSetData) SetWindowTextA(WindowHandle, value_->c_str());
    if (direction == tfGetData) {
      char buf[256];
      GetWindowTextA(WindowHandle, buf, sizeof buf);
      *value_ = buf;
    }
    return static_cast<uint16_t>(value_->size());
  }

 private:
  std::string* value_;
};

// A dialog that plays a user: checks what the controls show, types, then presses a button.
class ScriptedDialog : public TDialog {
 public:
  ScriptedDialog(LPCSTR name, std::string* value, int press, const char* typed)
      : TDialog(nullptr, name), press_(press), typed_(typed) {
    new BoundEdit(this, 101, value);
  }
  std::string shownAtSetup;
  bool refuse = false;
  int hookCalls = 0;
  int canCloseCalls = 0;

  void SetupWindow() override {
    TDialog::SetupWindow();
    char buf[256];
    GetItemText(101, buf, sizeof buf);
    shownAtSetup = buf;
    SetItemText(101, typed_);
    PostMessageA(WindowHandle, WM_COMMAND, MAKEWPARAM(press_, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetItemHandle(press_)));
  }
  bool CanClose() override {
    ++canCloseCalls;
    if (refuse) {
      refuse = false;  // the next try is Cancel
      PostMessageA(WindowHandle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetItemHandle(IDCANCEL)));
      return false;
    }
    return TDialog::CanClose();
  }
  void idOKCanClose() override { ++hookCalls; }

 private:
  int press_;
  const char* typed_;
};

class RecordingApp : public TApplication {
 public:
  RecordingApp() : TApplication("test", Deferred{}) {}
  std::vector<int32_t> errors;
  void Error(int32_t code) override { errors.push_back(code); }
};

TEST(Dialog, OkMovesDataBothWaysByNameAndByNumber) {
  RecordingApp app;
  const LPCSTR names[] = {"NAMEDDLG", MAKEINTRESOURCEA(200)};
  for (LPCSTR name : names) {
    std::string value = "alt";
    auto* dlg = new ScriptedDialog(name, &value, IDOK, "neu");
    ASSERT_EQ(dlg->Execute(), IDOK);
    EXPECT_EQ(dlg->shownAtSetup, "alt");
    EXPECT_EQ(dlg->hookCalls, 1);
    EXPECT_EQ(value, "neu");
    EXPECT_EQ(dlg->WindowHandle, nullptr);
    TWindowsObject::Free(dlg);
  }
}

TEST(Dialog, CancelTransfersNothing) {
  RecordingApp app;
  std::string value = "alt";
  EXPECT_EQ(app.ExecDialog(new ScriptedDialog("NAMEDDLG", &value, IDCANCEL, "neu")), IDCANCEL);
  EXPECT_EQ(value, "alt");
}

TEST(Dialog, RefusedOkKeepsTheDialogOpenWithoutTransferOrHook) {
  RecordingApp app;
  std::string value = "alt";
  auto* dlg = new ScriptedDialog("NAMEDDLG", &value, IDOK, "neu");
  dlg->refuse = true;
  EXPECT_EQ(dlg->Execute(), IDCANCEL);
  EXPECT_EQ(dlg->canCloseCalls, 1);
  EXPECT_EQ(dlg->hookCalls, 0);
  EXPECT_EQ(value, "alt");
  TWindowsObject::Free(dlg);
}

TEST(Dialog, ModelessOkClosesThroughReleaseWithoutTransfer) {
  RecordingApp app;
  std::string value = "alt";
  auto* dlg = new ScriptedDialog("NAMEDDLG", &value, IDOK, "neu");
  ASSERT_TRUE(dlg->CreateIt());
  HWND window = dlg->WindowHandle;
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(dlg->shownAtSetup, "alt");
  MSG msg;
  while (IsWindow(window) && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_FALSE(IsWindow(window));  // freed by message 32533
  EXPECT_EQ(value, "alt");
}

TEST(Dialog, TemplateNamesAsTextAreCopied) {
  char name[] = "NAMEDDLG";
  TDialog byText(nullptr, name);
  name[0] = 'X';
  EXPECT_STREQ(byText.TemplateName, "NAMEDDLG");
  TDialog byNumber(nullptr, MAKEINTRESOURCEA(200));
  EXPECT_EQ(byNumber.TemplateName, MAKEINTRESOURCEA(200));
}

TEST(Application, ExecDialogErrorPath) {
  RecordingApp app;
  EXPECT_EQ(app.ExecDialog(nullptr), IDCANCEL);
  EXPECT_TRUE(app.errors.empty());
  EXPECT_EQ(app.ExecDialog(new TDialog(nullptr, "GIBTESNICHT")), IDCANCEL);
  EXPECT_EQ(app.errors, std::vector<int32_t>{-1});
}

TEST(Application, MakeWindowWithBadStatusNeverCreates) {
  struct Counting : TWindow {
    int* calls;
    Counting(int* c) : TWindow(nullptr, "c"), calls(c) {}
    bool CreateIt() override {
      ++*calls;
      return TWindow::CreateIt();
    }
  };
  RecordingApp app;
  int calls = 0;
  auto* w = new Counting(&calls);
  w->StatusCode = -4;
  EXPECT_EQ(app.MakeWindow(w), nullptr);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(app.errors, std::vector<int32_t>{-4});
  TWindowsObject* ok = app.MakeWindow(new Counting(&calls));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(calls, 1);
  TWindowsObject::Free(ok);
}

TEST(Application, KeyboardHandlerWithoutWindowIsSkipped) {
  RecordingApp app;
  TDialog dlg(nullptr, "NAMEDDLG");
  app.SetKBHandler(&dlg);
  MSG msg{};
  EXPECT_FALSE(app.ProcessDlgMsg(msg));
  app.RemoveKBHandler(nullptr);
  EXPECT_EQ(app.KBHandlerWnd, &dlg);
  app.RemoveKBHandler(&dlg);
  EXPECT_EQ(app.KBHandlerWnd, nullptr);
}

TEST(Application, MainWindowDestructionEndsTheLoop) {
  struct App : TApplication {
    App() : TApplication("loop", Deferred{}) {}
    int idles = 0;
    bool IdleAction() override {
      if (++idles == 3 && MainWindow) PostMessageA(MainWindow->WindowHandle, WM_CLOSE, 0, 0);
      return idles < 3;
    }
  } app;
  app.InitInstance();
  ASSERT_NE(app.MainWindow, nullptr);
  app.Run();
  EXPECT_GE(app.idles, 3);
  EXPECT_EQ(app.StatusCode, 0);
}

}  // namespace

namespace {

TEST(Dialog, BitmapOnAMissingItemLoadsNothingAndOnAButtonIsKept) {
  struct Probe : TDialog {
    Probe() : TDialog(nullptr, "NAMEDDLG") {}
    void SetupWindow() override {
      TDialog::SetupWindow();
      SetItemBitmap(999, MAKEINTRESOURCEA(501));  // no such item
      missingLeftNoRecord = ImageRecords == nullptr;
      SetItemBitmap(IDCANCEL, MAKEINTRESOURCEA(501));
      keptOne = ImageRecords != nullptr && ImageRecords->Next == nullptr;
      EndDlg(IDOK);
    }
    bool missingLeftNoRecord = false, keptOne = false;
  };
  auto* p = new Probe();
  EXPECT_EQ(p->Execute(), IDOK);
  EXPECT_TRUE(p->missingLeftNoRecord);
  EXPECT_TRUE(p->keptOne);
  TWindowsObject::Free(p);
}

}  // namespace
