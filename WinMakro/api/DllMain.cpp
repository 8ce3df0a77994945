// Entry point of WinMakro.dll. The application object is made while the library loads, and with
// it the settings files are read (or created with their defaults).
#include <windows.h>

#include "WinMakroSettings.h"

namespace winmakro_dllmain {
CWinMakroApp theApp;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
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
