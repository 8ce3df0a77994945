// The application object: one per program; makes windows, runs dialogs, runs the base loop.
#include "OwlApp.h"
#include "OwlDialog.h"

#include <cstdlib>

namespace {

TApplication* g_application = nullptr;
void* g_memoryReserve = nullptr;
constexpr size_t kReserveSize = 8192;

void ReserveAnlegen() {
  if (!g_memoryReserve) g_memoryReserve = std::malloc(kReserveSize);
}

}  // namespace

TApplication* Application() { return g_application; }
bool SpeicherreserveVorhanden() { return g_memoryReserve != nullptr; }
void SpeicherreserveFreigeben() {
  std::free(g_memoryReserve);
  g_memoryReserve = nullptr;
}

int TApplication::StartShowCommand() {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  GetStartupInfoA(&si);
  return (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWDEFAULT;
}

TApplication::TApplication(const char* name, Deferred) {
  AppName = name;
  g_application = this;
  ReserveAnlegen();
}

TApplication::TApplication(const char* name) : TApplication(name, Deferred{}) { Start(); }

void TApplication::Start() {
  InitApplication();
  if (StatusCode == 0) InitInstance();
}

TApplication::~TApplication() {
  if (g_application == this) g_application = nullptr;
}

bool TApplication::IdleAction() { return false; }
void TApplication::InitApplication() {}

void TApplication::InitInstance() {
  InitMainWindow();
  MainWindow = MakeWindow(MainWindow);
  if (MainWindow) MainWindow->Show(StartShowCommand());
  else StatusCode = -5;
}

void TApplication::InitMainWindow() { MainWindow = new TWindow(nullptr, nullptr); }

void TApplication::Run() {
  if (StatusCode != 0) Error(StatusCode);
  else MessageLoop();
}

void TApplication::MessageLoop() {
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        StatusCode = static_cast<int32_t>(msg.wParam);
        return;
      }
      if (!ProcessAppMsg(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    } else if (!IdleAction()) {
      WaitMessage();
    }
  }
}

bool TApplication::ProcessAppMsg(MSG& msg) {
  return ProcessDlgMsg(msg) || ProcessMDIAccels(msg) || ProcessAccels(msg);
}

bool TApplication::ProcessDlgMsg(MSG& msg) {
  if (!KBHandlerWnd || !KBHandlerWnd->WindowHandle) return false;
  try {
    return KBHandlerWnd->IsDlgMsg(msg);
  } catch (...) {
    return false;
  }
}

bool TApplication::ProcessAccels(MSG& msg) {
  return AcceleratorTable && MainWindow && MainWindow->WindowHandle &&
         TranslateAcceleratorA(MainWindow->WindowHandle, AcceleratorTable, &msg);
}

bool TApplication::ProcessMDIAccels(MSG& msg) {
  if (!MainWindow) return false;
  TMDIClient* client = MainWindow->GetClient();
  return client && client->WindowHandle && TranslateMDISysAccel(client->WindowHandle, &msg);
}

TWindowsObject* TApplication::ValidWindow(TWindowsObject* window) {
  if (!window) return nullptr;
  if (!SpeicherreserveVorhanden()) {
    Error(-2);
    TWindowsObject::Free(window);
    ReserveAnlegen();
    return nullptr;
  }
  if (window->StatusCode != 0) {
    Error(window->StatusCode);
    TWindowsObject::Free(window);
    return nullptr;
  }
  return window;
}

TWindowsObject* TApplication::MakeWindow(TWindowsObject* window) {
  if (!ValidWindow(window)) return nullptr;
  if (window->CreateIt()) return window;
  Error(window->StatusCode);
  TWindowsObject::Free(window);
  return nullptr;
}

int32_t TApplication::ExecDialog(TWindowsObject* dialog) {
  int32_t answer = IDCANCEL;
  if (!ValidWindow(dialog)) return answer;
  if (auto* d = dynamic_cast<TDialog*>(dialog)) {
    int32_t result = d->Execute();
    if (result < 0) Error(result);
    else answer = result;
  }
  TWindowsObject::Free(dialog);
  return answer;
}

INT_PTR TApplication::DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                                     LPARAM param) {
  return ::DialogBoxParamA(instance, templateName, parent, proc, param);
}

void TApplication::Error(int32_t) {}

bool TApplication::CanClose() { return MainWindow ? MainWindow->CanClose() : true; }
