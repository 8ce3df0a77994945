// Entry point of WinMakro.dll. The application object is made while the library loads, and with
// it the settings files are read (or created with their defaults).
#include <windows.h>

#include "WinMakroSettings.h"

namespace winmakro_dllmain {
CWinMakroApp theApp;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) { return AfxDllMain(module, reason); }
