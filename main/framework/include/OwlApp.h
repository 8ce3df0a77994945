// The application object of the window object library: main window, keyboard handler,
// making windows and running dialogs with one error path, and the base message loop.
#pragma once
#include "Owl.h"

class TDialog;

class TApplication {
 public:
  TApplication(const char* name);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  virtual ~TApplication();

  int32_t StatusCode = 0;
  const char* AppName = nullptr;
  TWindowsObject* MainWindow = nullptr;
  HACCEL AcceleratorTable = nullptr;
  TWindowsObject* KBHandlerWnd = nullptr;

  // Virtual operations in their slot order.
  virtual bool IdleAction();
  virtual void InitApplication();
  virtual void InitInstance();
  virtual void InitMainWindow();
  virtual void Run();
  virtual void MessageLoop();
  virtual bool ProcessAppMsg(MSG& msg);
  virtual bool ProcessDlgMsg(MSG& msg);
  virtual bool ProcessAccels(MSG& msg);
  virtual bool ProcessMDIAccels(MSG& msg);
  virtual TWindowsObject* MakeWindow(TWindowsObject* window);
  virtual int32_t ExecDialog(TWindowsObject* dialog);
  virtual INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                                 LPARAM param);
  virtual TWindowsObject* ValidWindow(TWindowsObject* window);
  virtual void Error(int32_t code);
  virtual bool CanClose();

  void SetKBHandler(TWindowsObject* window) { KBHandlerWnd = window; }
  void RemoveKBHandler(TWindowsObject* window) {
    if (KBHandlerWnd == window) KBHandlerWnd = nullptr;
  }

  // Construction runs InitApplication and InitInstance: derived classes whose overrides need
  // their own members complete call Start from their constructor body instead.
  struct Deferred {};
  TApplication(const char* name, Deferred);
  void Start();

  // The show command the program was started with.
  static int StartShowCommand();
};

// The program's one application object, nil when none exists.
TApplication* Application();

// The memory reserve that ValidWindow checks: freed by a failed allocation elsewhere.
bool SpeicherreserveVorhanden();
void SpeicherreserveFreigeben();
