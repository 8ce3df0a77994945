// Entry point of OvUtil.dll: starts and ends the library's application object.
#include <windows.h>
#include "afxwin.h"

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
