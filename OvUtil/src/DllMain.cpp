// Entry point of OvUtil.dll: starts and ends the library's application object.
#include <windows.h>
#include "afxwin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) { return AfxDllMain(module, reason); }
