// Window objects: attachment to windows, the ring of children, dispatch and routing by number.
#include "Owl.h"
#include "OwlApp.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

ATOM g_frameAtom = 0;
ATOM g_controlAtom = 0;
bool g_positionsFixed = false;
HINSTANCE g_instance = nullptr;
// The object whose window is being created; the first message of a library class takes it.
TWindowsObject* g_objectInCreation = nullptr;

// The literal texts name the atoms as they are: they are not format strings.
const char kFrameAtomText[] = "owlFrame%.8X";
const char kControlAtomText[] = "owlControlOfs%.8X%.8X";

void Attach(HWND window, TWindowsObject* object) {
  OwlAtomeAnlegen();
  SetPropA(window, MAKEINTATOM(g_frameAtom), object);
  SetPropA(window, MAKEINTATOM(g_controlAtom), object);
}

void Detach(HWND window) {
  if (!g_frameAtom) return;
  RemovePropA(window, MAKEINTATOM(g_frameAtom));
  RemovePropA(window, MAKEINTATOM(g_controlAtom));
}

}  // namespace

void OwlObjektInErzeugungSetzen(TWindowsObject* object) { g_objectInCreation = object; }

void OwlAtomeAnlegen() {
  if (!g_frameAtom) g_frameAtom = GlobalAddAtomA(kFrameAtomText);
  if (!g_controlAtom) g_controlAtom = GlobalAddAtomA(kControlAtomText);
}

void OwlAtomeLoeschen() {
  if (g_frameAtom) GlobalDeleteAtom(g_frameAtom);
  if (g_controlAtom) GlobalDeleteAtom(g_controlAtom);
  g_frameAtom = g_controlAtom = 0;
}

HINSTANCE ProgrammInstanz() {
  if (!g_instance) g_instance = GetModuleHandleA(nullptr);
  return g_instance;
}

void ProgrammInstanzSetzen(HINSTANCE instance) { g_instance = instance; }

bool FensterDiesesProzesses(HWND window) {
  DWORD prozess = 0;
  return GetWindowThreadProcessId(window, &prozess) && prozess == GetCurrentProcessId();
}

TWindowsObject* FensterObjektVonHandle(HWND window) {
  if (!window || !g_controlAtom || !FensterDiesesProzesses(window)) return nullptr;
  return static_cast<TWindowsObject*>(GetPropA(window, MAKEINTATOM(g_controlAtom)));
}

void FensterpositionenFixieren(bool on) { g_positionsFixed = on; }
bool FensterpositionenFixiert() { return g_positionsFixed; }

// ---- window procedures --------------------------------------------------------------------

LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  TWindowsObject* object = FensterObjektVonHandle(window);
  if (!object) return DefWindowProcA(window, message, wp, lp);
  TMessage msg{message, wp, lp, 0};
  object->MainWndProc(window, msg);
  return msg.Result;
}

// Dialog procedure of every dialog object: the record's result is the answer to the dialog
// manager, so a result of 0 leaves the message to the system's dialog handling.
INT_PTR CALLBACK ObjectDialogProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  TWindowsObject* object = FensterObjektVonHandle(window);
  if (!object && g_objectInCreation) {
    object = g_objectInCreation;
    g_objectInCreation = nullptr;
    object->WindowHandle = window;
    Attach(window, object);
  }
  if (!object) return FALSE;
  TMessage msg{message, wp, lp, 0};
  object->MainWndProc(window, msg);
  return msg.Result;
}

LRESULT CALLBACK FirstMessageProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  TWindowsObject* object = g_objectInCreation;
  if (!object) return DefWindowProcA(window, message, wp, lp);
  g_objectInCreation = nullptr;
  object->WindowHandle = window;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc));
  if ((GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && GetWindowLongPtrA(window, GWLP_ID) == 0)
    SetWindowLongPtrA(window, GWLP_ID, reinterpret_cast<LONG_PTR>(window));
  Attach(window, object);
  return ObjectWindowProc(window, message, wp, lp);
}

// ---- TWindowsObject -------------------------------------------------------------------------

TWindowsObject::TWindowsObject(TWindowsObject* parent) {
  WindowProcEntry = &ObjectWindowProc;
  if (parent) parent->AddChild(this);
  Parent = parent;
  SetFlags(wbAutoCreate, true);
}

TWindowsObject::~TWindowsObject() {
  // Owners should go through Free; a plain delete still leaves no window pointing here.
  if (!doneRun_) {
    if (TApplication* app = Application()) app->RemoveKBHandler(this);
    if (WindowHandle) {
      HWND window = WindowHandle;
      Detach(window);
      if (detachProc_) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detachProc_));
      WindowHandle = nullptr;
      if (IsWindow(window)) DestroyWindow(window);
    }
    SafeForEach([](TWindowsObject* child) { TWindowsObject::Free(child); });
  }
  if (Parent) Parent->RemoveChild(this);
  if (g_objectInCreation == this) g_objectInCreation = nullptr;
}

void TWindowsObject::Done() {
  if (doneRun_) return;
  if (TApplication* app = Application()) app->RemoveKBHandler(this);
  DestroyIt();
  SafeForEach([](TWindowsObject* child) { TWindowsObject::Free(child); });
  if (Parent) Parent->RemoveChild(this);
  Parent = nullptr;
  doneRun_ = true;
}

void TWindowsObject::Free(TWindowsObject* object) {
  if (!object) return;
  try {
    object->Done();
  } catch (...) {
  }
  delete object;
}

void TWindowsObject::SetFlags(uint8_t mask, bool on) {
  if (on) FlagBits |= mask;
  else FlagBits &= static_cast<uint8_t>(~mask);
}

void TWindowsObject::AddChild(TWindowsObject* child) {
  if (!child) return;
  if (!ChildList) {
    child->NextSibling = child;
  } else {
    child->NextSibling = ChildList->NextSibling;
    ChildList->NextSibling = child;
  }
  ChildList = child;
}

void TWindowsObject::RemoveChild(TWindowsObject* child) {
  if (!child || !ChildList) return;
  TWindowsObject* prev = ChildList;
  do {
    if (prev->NextSibling == child) {
      if (prev == child) {
        ChildList = nullptr;  // the only child
      } else {
        prev->NextSibling = child->NextSibling;
        if (ChildList == child) ChildList = prev;
      }
      child->NextSibling = nullptr;
      return;
    }
    prev = prev->NextSibling;
  } while (prev != ChildList);
}

TWindowsObject* TWindowsObject::Previous() const {
  if (!NextSibling) return nullptr;
  const TWindowsObject* p = this;
  while (p->NextSibling != this) p = p->NextSibling;
  return const_cast<TWindowsObject*>(p);
}

void TWindowsObject::ChangeParent(TWindowsObject* newParent) {
  if (newParent == Parent) return;
  if (Parent) Parent->RemoveChild(this);
  Parent = newParent;
  if (newParent) newParent->AddChild(this);
  if (WindowHandle) SetParent(WindowHandle, newParent ? newParent->WindowHandle : nullptr);
}

TWindowsObject* TWindowsObject::FirstThat(const std::function<bool(TWindowsObject*)>& test) {
  if (!ChildList) return nullptr;
  TWindowsObject* c = ChildList->NextSibling;
  for (;;) {
    TWindowsObject* next = c->NextSibling;
    bool last = c == ChildList;
    if (test(c)) return c;
    if (last) return nullptr;
    c = next;
  }
}

void TWindowsObject::ForEach(const std::function<void(TWindowsObject*)>& action) {
  if (!ChildList) return;
  TWindowsObject* c = ChildList->NextSibling;
  for (;;) {
    TWindowsObject* next = c->NextSibling;
    bool last = c == ChildList;
    try {
      action(c);
    } catch (...) {
    }
    if (last || !ChildList) return;
    c = next;
  }
}

void TWindowsObject::SafeForEach(const std::function<void(TWindowsObject*)>& action) {
  std::vector<TWindowsObject*> copy;
  try {
    copy.reserve(10);
    if (ChildList) {
      TWindowsObject* c = ChildList->NextSibling;
      for (;;) {
        copy.push_back(c);
        if (c == ChildList) break;
        c = c->NextSibling;
      }
    }
  } catch (...) {
    ForEach(action);
    return;
  }
  for (TWindowsObject* c : copy) {
    try {
      action(c);
    } catch (...) {
    }
  }
}

namespace {

bool CreateOneChild(TWindowsObject* child) {
  if (!child->IsFlagSet(wbAutoCreate)) return true;
  if (!child->CreateIt()) return false;
  if (child->WindowHandle && IsIconic(child->WindowHandle)) {
    char text[81];
    GetWindowTextA(child->WindowHandle, text, sizeof text);
    SetWindowTextA(child->WindowHandle, text);
  }
  return true;
}

}  // namespace

bool TWindowsObject::CreateChildren() {
  // Ranked children first, 1, 2, 3 ... up to the first rank that nobody has.
  for (uint16_t rank = 1;; ++rank) {
    TWindowsObject* ranked = FirstThat([rank](TWindowsObject* c) { return c->CreationRank == rank; });
    if (!ranked) break;
    if (!CreateOneChild(ranked)) return false;
  }
  bool ok = true;
  FirstThat([&ok](TWindowsObject* c) {
    if (c->CreationRank != 0) return false;
    if (!CreateOneChild(c)) ok = false;
    return !ok;
  });
  return ok;
}

void TWindowsObject::Focus() { if (WindowHandle) SetFocus(WindowHandle); }
void TWindowsObject::Enable() { if (WindowHandle) EnableWindow(WindowHandle, TRUE); }
void TWindowsObject::Disable() { if (WindowHandle) EnableWindow(WindowHandle, FALSE); }
void TWindowsObject::Show(int showCommand) { if (WindowHandle) ShowWindow(WindowHandle, showCommand); }

bool TWindowsObject::IsMainWindow() const {
  TApplication* app = Application();
  return app && app->MainWindow == this;
}

void TWindowsObject::CloseWindow() {
  bool may = IsMainWindow() ? Application()->CanClose() : CanClose();
  if (may) Release();
}

void TWindowsObject::Release() {
  if (WindowHandle) PostMessageA(WindowHandle, kReleaseMessage, 0, 0);
}

// Base behaviour of the virtual operations.
void TWindowsObject::DefWndProc(TMessage&) {}

void TWindowsObject::DefCommandProc(TMessage& msg) {
  msg.Message = WM_COMMAND;
  DefWndProc(msg);
}

void TWindowsObject::DefChildProc(TMessage& msg) { DefWndProc(msg); }

void TWindowsObject::DefNotificationProc(TMessage& msg) {
  if (!Parent) return;
  uint32_t id = msg.Message == WM_COMMAND ? msg.WParamLo()
                                          : static_cast<uint32_t>(GetDlgCtrlID(WindowHandle)) & 0xFFFF;
  Parent->PerformMSG(msg, kChildRouting + id, Parent->Own(&TWindowsObject::DefChildProc));
}

bool TWindowsObject::Register() {
  const char* name = GetClassName();
  if (!name) return false;
  WNDCLASSA wc{};
  if (GetClassInfoA(ProgrammInstanz(), name, &wc)) return true;
  wc = WNDCLASSA{};
  GetWindowClass(wc);
  return RegisterClassA(&wc) != 0;
}

bool TWindowsObject::CreateIt() { return false; }

void TWindowsObject::DestroyIt() {
  if (!WindowHandle) return;
  ForEach([](TWindowsObject* c) {
    if (c->WindowHandle) c->SetFlags(wbAutoCreate, true);
  });
  TWindowsObject* client = Parent ? Parent->GetClient() : nullptr;
  if (IsFlagSet(wbMDIChild) && client && client->WindowHandle)
    SendMessageA(client->WindowHandle, WM_MDIDESTROY, reinterpret_cast<WPARAM>(WindowHandle), 0);
  else
    DestroyWindow(WindowHandle);
}

const char* TWindowsObject::GetClassName() { return nullptr; }
TMDIClient* TWindowsObject::GetClient() { return nullptr; }
void TWindowsObject::GetWindowClass(WNDCLASSA&) {}

void TWindowsObject::SetupWindow() {
  if (CreateChildren()) TransferData(tfSetData);
  else StatusCode = -4;
}

bool TWindowsObject::CanClose() {
  return FirstThat([](TWindowsObject* c) { return c->WindowHandle && !c->CanClose(); }) == nullptr;
}

uint16_t TWindowsObject::Transfer(uint16_t) { return 0; }

void TWindowsObject::TransferData(uint16_t direction) {
  ForEach([direction](TWindowsObject* c) {
    if (c->IsFlagSet(wbTransfer)) c->Transfer(direction);
  });
}

void TWindowsObject::DispatchScroll(TMessage& msg) { DefWndProc(msg); }
bool TWindowsObject::IsDlgMsg(MSG&) { return false; }

void TWindowsObject::DefaultHandler(TMessage& msg) {
  if (DefaultProc.Code && DefaultProc.Object) (DefaultProc.Object->*DefaultProc.Code)(msg);
  else DefWndProc(msg);
}

void TWindowsObject::MainWndProc(HWND window, TMessage& msg) {
  if (!HandleSeen) {
    WindowHandle = window;
    HandleSeen = true;
  }
  // A paint request that carries its device context in the second parameter's low word.
  if (msg.Message == WM_PAINT && HIWORD(static_cast<DWORD>(msg.LParam)) == 0xDEFE) {
    msg.WParam = LOWORD(static_cast<DWORD>(msg.LParam));
    msg.LParam = 0;
  }
  try {
    DefaultProc = Own(&TWindowsObject::DefWndProc);
    WndProc(msg);
  } catch (...) {
  }
}

void TWindowsObject::WndProc(TMessage& msg) { Dispatch(msg.Message & 0xFFFF, msg); }

void TWindowsObject::PerformMSG(TMessage& msg, uint32_t number, TDefaultProc defaultProc) {
  msg.Message = number;
  DefaultProc = defaultProc;
  Dispatch(number & 0xFFFF, msg);
}

void TWindowsObject::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_COMMAND: WMCommand(msg); return;
    case WM_HSCROLL: WMScroll(msg, WS_HSCROLL); return;
    case WM_VSCROLL: WMScroll(msg, WS_VSCROLL); return;
    case WM_CLOSE: CloseWindow(); return;
    case WM_DESTROY: WMDestroy(msg); return;
    case WM_NCDESTROY: WMNCDestroy(msg); return;
    case WM_ACTIVATE: WMActivate(msg); return;
    case WM_QUERYENDSESSION: WMQueryEndSession(msg); return;
    case WM_WINDOWPOSCHANGING: WMWindowPosChanging(msg); return;
    case kExitCommand:
      if (IsMainWindow()) CloseWindow();
      else DefCommandProc(msg);
      return;
    case kReleaseMessage: Free(this); return;
    default: DefaultHandler(msg);
  }
}

void TWindowsObject::WMCommand(TMessage& msg) {
  uint16_t id = msg.WParamLo();
  uint16_t code = msg.WParamHi();
  HWND control = reinterpret_cast<HWND>(msg.LParam);
  // The Enter key of dialog navigation, or a menu command naming a push button: a click on it.
  if (IsFlagSet(wbKBHandler) && code == 0 && !control && WindowHandle) {
    HWND item = GetDlgItem(WindowHandle, id);
    if (item && (SendMessageA(item, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
      control = item;
      msg.LParam = reinterpret_cast<LPARAM>(item);
    }
  }
  if (control) {
    TWindowsObject* child = WindowHandle ? FensterObjektVonHandle(GetDlgItem(WindowHandle, id)) : nullptr;
    if (child && code < 0x1000)
      child->PerformMSG(msg, kNotifyRouting + code, child->Own(&TWindowsObject::DefNotificationProc));
    else if (id < 0x1000)
      PerformMSG(msg, kChildRouting + id, Own(&TWindowsObject::DefChildProc));
    else
      DefChildProc(msg);
    return;
  }
  if (id >= 0x2000) {
    DefWndProc(msg);
    return;
  }
  TWindowsObject* target = nullptr;
  for (HWND w = GetFocus(); w; w = GetParent(w)) {
    if (w == WindowHandle) {
      target = this;
      break;
    }
    if ((target = FensterObjektVonHandle(w))) break;
  }
  if (target) target->PerformMSG(msg, kCommandRouting + id, Own(&TWindowsObject::DefCommandProc));
}

void TWindowsObject::WMScroll(TMessage& msg, LONG ownBarStyle) {
  if (WindowHandle && (GetWindowLongA(WindowHandle, GWL_STYLE) & ownBarStyle)) DefaultHandler(msg);
  else DispatchScroll(msg);
}

void TWindowsObject::WMDestroy(TMessage& msg) {
  if (IsMainWindow()) PostQuitMessage(0);
  DefWndProc(msg);
}

void TWindowsObject::WMNCDestroy(TMessage& msg) {
  HWND window = WindowHandle;
  if (window) Detach(window);
  DefWndProc(msg);
  WindowHandle = nullptr;
}

void TWindowsObject::WMActivate(TMessage& msg) {
  DefaultHandler(msg);
  TApplication* app = Application();
  if (app && LOWORD(msg.WParam) != WA_INACTIVE)
    app->SetKBHandler(IsFlagSet(wbKBHandler) ? this : nullptr);
}

void TWindowsObject::WMQueryEndSession(TMessage& msg) {
  bool may = IsMainWindow() ? Application()->CanClose() : CanClose();
  msg.Result = may ? 1 : 0;
}

void TWindowsObject::WMWindowPosChanging(TMessage& msg) {
  if (FensterpositionenFixiert() && msg.LParam)
    reinterpret_cast<WINDOWPOS*>(msg.LParam)->flags |= SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
  DefaultHandler(msg);
}

// ---- TWindow --------------------------------------------------------------------------------

TWindow::TWindow(TWindowsObject* parent, const char* caption) : TWindowsObject(parent) {
  Caption = StrNeu(caption);
  OldWindowProc = &DefWindowProcA;
  if (parent && mayBeMDIChild() && parent->GetClient()) {
    SetFlags(wbMDIChild, true);
    OldWindowProc = &DefMDIChildProcA;
    Style = WS_CLIPSIBLINGS;
  } else {
    Style = parent ? WS_VISIBLE : static_cast<LONG>(WS_OVERLAPPEDWINDOW);
  }
  X = Width = static_cast<int32_t>(CW_USEDEFAULT);
  detachProc_ = OldWindowProc;
}

TWindow::TWindow(TWindowsObject* parent, int id, bool) : TWindowsObject(parent) {
  SetFlags(wbFromResource, true);
  ControlId = id;
  OldWindowProc = &DefWindowProcA;
}

TWindow::~TWindow() {
  delete[] Caption;
  Caption = nullptr;
}

bool TWindow::mayBeMDIChild() { return true; }

void TWindow::DefWndProc(TMessage& msg) {
  if (WindowHandle && OldWindowProc)
    msg.Result = CallWindowProcA(OldWindowProc, WindowHandle, msg.Message, msg.WParam, msg.LParam);
}

const char* TWindow::GetClassName() { return "OwlBaseWindow"; }

void TWindow::GetWindowClass(WNDCLASSA& wc) {
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.hInstance = ProgrammInstanz();
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = GetClassName();
  wc.lpfnWndProc = &FirstMessageProc;
}

bool TWindow::CreateIt() {
  if (StatusCode != 0) return false;
  SetFlags(wbAutoCreate, false);
  HWND window = nullptr;
  HWND parentWindow = Parent ? Parent->WindowHandle : nullptr;
  if (IsFlagSet(wbFromResource)) {
    window = parentWindow ? GetDlgItem(parentWindow, ControlId) : nullptr;
  } else if (Register()) {
    g_objectInCreation = this;
    TMDIClient* client = Parent ? Parent->GetClient() : nullptr;
    if (IsFlagSet(wbMDIChild) && client && client->WindowHandle) {
      MDICREATESTRUCTA mc{};
      mc.szClass = GetClassName();
      mc.szTitle = Caption ? Caption : "";
      mc.hOwner = ProgrammInstanz();
      mc.x = X, mc.y = Y, mc.cx = Width, mc.cy = Height;
      mc.style = Style;
      window = reinterpret_cast<HWND>(SendMessageA(client->WindowHandle, WM_MDICREATE, 0,
                                                   reinterpret_cast<LPARAM>(&mc)));
    } else {
      window = CreateWindowExA(ExStyle, GetClassName(), Caption ? Caption : "", Style, X, Y, Width,
                               Height, parentWindow,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId)),
                               ProgrammInstanz(), reinterpret_cast<void*>(CreateParam));
    }
    if (g_objectInCreation == this) g_objectInCreation = nullptr;
  }
  if (!window) {
    StatusCode = -1;
  } else if (!FensterObjektVonHandle(window)) {
    // A dialog item or a window of a system class: attach it and put our procedure in front.
    WindowHandle = window;
    Attach(window, this);
    OldWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc)));
    detachProc_ = OldWindowProc;
    SetupWindow();
  }
  return StatusCode == 0;
}

void TWindow::SetupWindow() {
  TWindowsObject::SetupWindow();
  if (IsFlagSet(wbMDIChild) && WindowHandle) SetFocus(WindowHandle);
  RememberPlacement();
}

void TWindow::RememberPlacement() {
  if (!WindowHandle || IsIconic(WindowHandle) || IsZoomed(WindowHandle)) return;
  RECT r;
  GetWindowRect(WindowHandle, &r);
  Width = r.right - r.left;
  Height = r.bottom - r.top;
  POINT p{r.left, r.top};
  TMDIClient* client = Parent ? Parent->GetClient() : nullptr;
  if (IsFlagSet(wbMDIChild) && client && client->WindowHandle) ScreenToClient(client->WindowHandle, &p);
  else if ((GetWindowLongA(WindowHandle, GWL_STYLE) & WS_CHILD) && GetParent(WindowHandle))
    ScreenToClient(GetParent(WindowHandle), &p);
  X = p.x;
  Y = p.y;
}

void TWindow::FocusChild() {
  if (FocusedChild && IsWindow(FocusedChild) && WindowHandle && !IsIconic(WindowHandle))
    SetFocus(FocusedChild);
}

void TWindow::UpdateFocusChild() {
  HWND focus = GetFocus();
  if (focus && WindowHandle && IsChild(WindowHandle, focus)) FocusedChild = focus;
}

int32_t TWindow::GetId() { return ControlId; }
void TWindow::Paint(HDC, PAINTSTRUCT&) {}

void TWindow::SetCaption(const char* text) {
  delete[] Caption;
  Caption = StrNeu(text);
  if (WindowHandle) SetWindowTextA(WindowHandle, Caption ? Caption : "");
}

void TWindow::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_CREATE: WMCreate(msg); return;
    case WM_ACTIVATE:
    case WM_MDIACTIVATE: WMActivateWindow(msg); return;
    case WM_PAINT: WMPaint(msg); return;
    case WM_SIZE:
      if (msg.WParam == SIZE_RESTORED) RememberPlacement();
      DefaultHandler(msg);
      return;
    case WM_MOVE:
      RememberPlacement();
      DefaultHandler(msg);
      return;
    case WM_SYSCOMMAND: WMSysCommand(msg); return;
    case WM_LBUTTONDOWN: DefaultHandler(msg); return;
    default: TWindowsObject::Dispatch(number, msg);
  }
}

void TWindow::WMCreate(TMessage& msg) {
  SetupWindow();
  DefaultHandler(msg);
}

void TWindow::WMPaint(TMessage& msg) {
  PAINTSTRUCT ps;
  HDC given = reinterpret_cast<HDC>(msg.WParam);
  if (given) {
    ps = PAINTSTRUCT{};
    ps.hdc = given;
    GetClientRect(WindowHandle, &ps.rcPaint);
    Paint(given, ps);
    return;
  }
  HDC dc = BeginPaint(WindowHandle, &ps);
  Paint(dc, ps);
  EndPaint(WindowHandle, &ps);
}

void TWindow::WMActivateWindow(TMessage& msg) {
  bool active;
  if (msg.Message == WM_MDIACTIVATE) {
    active = reinterpret_cast<HWND>(msg.LParam) == WindowHandle;
    DefaultHandler(msg);
  } else {
    active = LOWORD(msg.WParam) != WA_INACTIVE;
    TWindowsObject::WMActivate(msg);
  }
  if (IsFlagSet(wbKBHandler)) {
    if (active) FocusChild();
    else UpdateFocusChild();
  }
}

void TWindow::WMSysCommand(TMessage& msg) {
  if (IsFlagSet(wbKBHandler)) {
    if ((msg.WParam & 0xFFF0) == SC_MINIMIZE) UpdateFocusChild();
    else if ((msg.WParam & 0xFFF0) == SC_RESTORE) FocusChild();
  }
  DefaultHandler(msg);
}

// ---- TMDIClient -----------------------------------------------------------------------------

TMDIClient::TMDIClient(TWindowsObject* parent) : TWindow(parent, static_cast<const char*>(nullptr)) {}

void TMDIClient::TileChildren() { if (WindowHandle) SendMessageA(WindowHandle, WM_MDITILE, 0, 0); }
void TMDIClient::CascadeChildren() { if (WindowHandle) SendMessageA(WindowHandle, WM_MDICASCADE, 0, 0); }
void TMDIClient::ArrangeIcons() { if (WindowHandle) SendMessageA(WindowHandle, WM_MDIICONARRANGE, 0, 0); }

void TMDIClient::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_PAINT) WMPaint(msg);
  else TWindow::Dispatch(number, msg);
}
