// Window object library: window objects bound to their windows, dispatch by message number,
// command and notification routing, data transfer, dialogs from templates, the application loop.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>

#include "ResTexte.h"
#include "Textkopie.h"

// The message record every handler receives. The parameters keep their full width on x64:
// a control handle or a pointer in the second parameter must survive the trip.
struct TMessage {
  UINT Message = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
  uint16_t WParamLo() const { return LOWORD(WParam); }
  uint16_t WParamHi() const { return HIWORD(WParam); }
};

class TWindowsObject;
class TMDIClient;
class TApplication;

using TDefaultProcCode = void (TWindowsObject::*)(TMessage&);
// The default handling chosen for the message being dispatched: code and the object to run it on.
struct TDefaultProc {
  TWindowsObject* Object = nullptr;
  TDefaultProcCode Code = nullptr;
};

// Routing numbers: a child's notification, the object's own notification, a menu command.
constexpr uint32_t kChildRouting = 0x4000;
constexpr uint32_t kNotifyRouting = 0x5000;
constexpr uint32_t kCommandRouting = 0x6000;
constexpr UINT kReleaseMessage = 32533;   // posted by Release; its handler frees the object
constexpr uint32_t kExitCommand = 32532;  // 0x6000 + 7956

// Flag bits of a window object.
enum : uint8_t {
  wbKBHandler = 1,
  wbFromResource = 2,
  wbAutoCreate = 4,
  wbMDIChild = 8,
  wbTransfer = 16,
};

// Transfer directions.
enum : uint16_t { tfGetData = 1, tfSetData = 2 };

class TWindowsObject {
 public:
  explicit TWindowsObject(TWindowsObject* parent);
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;
  virtual ~TWindowsObject();

  int32_t StatusCode = 0;
  HWND WindowHandle = nullptr;
  bool HandleSeen = false;
  TWindowsObject* Parent = nullptr;
  TWindowsObject* ChildList = nullptr;
  WNDPROC WindowProcEntry = nullptr;
  uint8_t FlagBits = 0;
  TDefaultProc DefaultProc;
  uint16_t CreationRank = 0;
  TWindowsObject* NextSibling = nullptr;

  // Virtual operations in their slot order.
  virtual void DefWndProc(TMessage& msg);
  virtual void DefCommandProc(TMessage& msg);
  virtual void DefChildProc(TMessage& msg);
  virtual void DefNotificationProc(TMessage& msg);
  virtual bool Register();
  virtual bool CreateIt();
  virtual void DestroyIt();
  virtual const char* GetClassName();
  virtual TMDIClient* GetClient();
  virtual void GetWindowClass(WNDCLASSA& wc);
  virtual void SetupWindow();
  virtual bool CanClose();
  virtual uint16_t Transfer(uint16_t direction);
  virtual void TransferData(uint16_t direction);
  virtual void DispatchScroll(TMessage& msg);
  virtual bool IsDlgMsg(MSG& msg);

  // The destruction steps that still need the whole object (its window procedure, its
  // derived handlers): derived classes extend them and call the base last. `Free` runs them
  // and then deletes the object; every owner frees window objects through `Free`.
  virtual void Done();
  static void Free(TWindowsObject* object);

  void DefaultHandler(TMessage& msg);
  void SetFlags(uint8_t mask, bool on);
  bool IsFlagSet(uint8_t mask) const { return (FlagBits & mask) == mask; }
  void EnableKBHandler() { SetFlags(wbKBHandler, true); }
  void EnableAutoCreate() { SetFlags(wbAutoCreate, true); }
  void DisableAutoCreate() { SetFlags(wbAutoCreate, false); }
  void EnableTransfer() { SetFlags(wbTransfer, true); }
  void DisableTransfer() { SetFlags(wbTransfer, false); }

  void AddChild(TWindowsObject* child);
  void RemoveChild(TWindowsObject* child);
  TWindowsObject* Next() const { return NextSibling; }
  TWindowsObject* Previous() const;
  TWindowsObject* FirstChild() const { return ChildList ? ChildList->NextSibling : nullptr; }
  void ChangeParent(TWindowsObject* newParent);
  TWindowsObject* FirstThat(const std::function<bool(TWindowsObject*)>& test);
  void ForEach(const std::function<void(TWindowsObject*)>& action);
  void SafeForEach(const std::function<void(TWindowsObject*)>& action);
  bool CreateChildren();

  void Focus();
  void Enable();
  void Disable();
  void Show(int showCommand);
  void CloseWindow();
  void Release();

  // Entry of every message: stores the handle, rewrites a marked WM_PAINT, dispatches and
  // swallows what a handler throws.
  void MainWndProc(HWND window, TMessage& msg);
  void WndProc(TMessage& msg);
  void PerformMSG(TMessage& msg, uint32_t number, TDefaultProc defaultProc);

 protected:
  // The handler table: a class answers the numbers it handles and hands every other number
  // to its base class; the root ends in DefaultHandler. A handler that wants the default
  // treatment calls the base class's Dispatch with its own number.
  virtual void Dispatch(uint32_t number, TMessage& msg);

  void WMCommand(TMessage& msg);
  void WMScroll(TMessage& msg, LONG ownBarStyle);
  void WMDestroy(TMessage& msg);
  void WMNCDestroy(TMessage& msg);
  void WMActivate(TMessage& msg);
  void WMQueryEndSession(TMessage& msg);
  void WMWindowPosChanging(TMessage& msg);

  // The procedure that gets what the object leaves when it is detached before its window goes.
  WNDPROC detachProc_ = nullptr;
  bool IsMainWindow() const;
  TDefaultProc Own(TDefaultProcCode code) { return {this, code}; }

 private:
  bool doneRun_ = false;
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
};

class TWindow : public TWindowsObject {
 public:
  TWindow(TWindowsObject* parent, const char* caption);
  // Wraps the dialog item `id` of the parent's window.
  TWindow(TWindowsObject* parent, int id, bool fromResource);
  ~TWindow() override;

  char* Caption = nullptr;
  LONG Style = 0;
  LONG ExStyle = 0;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  LPARAM CreateParam = 0;
  int32_t ControlId = 0;
  WNDPROC OldWindowProc = nullptr;
  HWND FocusedChild = nullptr;

  void DefWndProc(TMessage& msg) override;
  bool CreateIt() override;
  const char* GetClassName() override;
  void GetWindowClass(WNDCLASSA& wc) override;
  void SetupWindow() override;

  virtual bool mayBeMDIChild();
  virtual void FocusChild();
  virtual void UpdateFocusChild();
  virtual int32_t GetId();
  virtual void Paint(HDC dc, PAINTSTRUCT& ps);

  void SetCaption(const char* text);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void RememberPlacement();
  void WMCreate(TMessage& msg);
  void WMPaint(TMessage& msg);
  void WMActivateWindow(TMessage& msg);
  void WMSysCommand(TMessage& msg);
};

class TMDIClient : public TWindow {
 public:
  explicit TMDIClient(TWindowsObject* parent);
  bool Register() override { return true; }
  const char* GetClassName() override { return "MDIClient"; }
  virtual void TileChildren();
  virtual void CascadeChildren();
  virtual void ArrangeIcons();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// The window object attached to a window; nil for nil or an unattached window.
TWindowsObject* FensterObjektVonHandle(HWND window);
// True for a window of this process: only there does a pointer kept in a window property mean
// anything (the property atoms are global, so windows of other processes carry them too).
bool FensterDiesesProzesses(HWND window);
void FensterpositionenFixieren(bool on);
bool FensterpositionenFixiert();

// The program instance whose resources and classes the library uses.
HINSTANCE ProgrammInstanz();
void ProgrammInstanzSetzen(HINSTANCE instance);

// The atoms of the attachment; made at start, deleted at exit.
void OwlAtomeAnlegen();
void OwlAtomeLoeschen();

// Windows of the library's own classes start here.
LRESULT CALLBACK FirstMessageProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK ObjectDialogProc(HWND, UINT, WPARAM, LPARAM);

// Resource texts of the program instance: ResText, ResTextNeu, ResTextLaden and ResTextVorhanden
// come from the model base (ResTexte.h); these are the further forms the window library offers.
const char* ResTextDirekt(int32_t id);                            // as ResText
bool ResTextHolen(int32_t id, char* buffer, int32_t max);          // at most max characters
char* ResTextInPuffer(char* buffer, int32_t bufferLength, int32_t id);  // buffer, nil when none

