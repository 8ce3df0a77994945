// The library's application object and its start and end.
#include "UtilDll.h"
#include <objbase.h>
#include "CalculatorClient.h"

namespace {
COvUtilDll g_theUtilDll;
}

COvUtilDll& TheUtilDll() { return g_theUtilDll; }

COvUtilDll::COvUtilDll() : CWinApp("OvUtil") {}

BOOL COvUtilDll::InitInstance() {
    // Apartment model: the calculator object is created and used on this thread.
    const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(hr);
    return CWinApp::InitInstance();
}

int COvUtilDll::ExitInstance() {
    ReleaseCalculatorConnection();
    if (comStarted_) ::CoUninitialize();
    comStarted_ = false;
    if (logFile) {
        std::fclose(logFile);
        logFile = nullptr;
    }
    return CWinApp::ExitInstance();
}
