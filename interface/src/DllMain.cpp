// Entry of ovConn.dll: a library that is unloaded without kvConFinish still ends its macros.
#include <windows.h>

#include "ovConn.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD grund, LPVOID reserviert) {
    // At process end (reserviert set) other modules may already be gone: nothing is called then.
    if (grund == DLL_PROCESS_DETACH && !reserviert) kvConFinish();
    return TRUE;
}
