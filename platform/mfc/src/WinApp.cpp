// The application object's registration and life cycle.
#include "afxwin.h"

namespace {
CWinApp* g_app = nullptr;
bool g_initialised = false;
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return g_app; }

BOOL AfxDllProcessAttach(HINSTANCE module) {
    if (!g_app) return TRUE;
    g_app->m_hInstance = module;
    g_initialised = g_app->InitInstance() != FALSE;
    return g_initialised ? TRUE : FALSE;
}

void AfxDllProcessDetach() {
    if (g_app && g_initialised) g_app->ExitInstance();
    g_initialised = false;
}

BOOL AfxDllMain(HINSTANCE module, DWORD reason) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        ::DisableThreadLibraryCalls(module);
        return AfxDllProcessAttach(module);
    case DLL_PROCESS_DETACH:
        AfxDllProcessDetach();
        return TRUE;
    default:
        return TRUE;
    }
}
