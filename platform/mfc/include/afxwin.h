// Application object of the framework layer: one per module, created as a global object,
// initialised when the module starts and ended when it stops.
#pragma once
#include <windows.h>

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Set-up of the module; false refuses the start (a DLL then fails to load).
    virtual BOOL InitInstance();
    // Tidy-up of the module; the result is the module's exit code.
    virtual int ExitInstance();

    const char* m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
};

// The application object of the module being run (the last one constructed), or null.
CWinApp* AfxGetApp();

// Called from a DLL's entry point: process attach runs InitInstance (false makes the load
// fail), process detach runs ExitInstance. Safe when the module has no application object.
BOOL AfxDllProcessAttach(HINSTANCE module);
void AfxDllProcessDetach();
// The whole entry point of a DLL that has an application object: attach and detach as above,
// thread notifications switched off.
BOOL AfxDllMain(HINSTANCE module, DWORD reason);
