// The DLL entry point: keeps the module handle and picks the rasteriser's span routines.
// Kept apart from the engine headers, whose plain names (UnionRect) Windows also declares.
#include <windows.h>

#include "OvVisu.h"

namespace {
HINSTANCE g_module = nullptr;
}  // namespace

HINSTANCE kvModuleHandle() { return g_module; }

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    (void)reserved;
    g_module = module;
    if (reason == DLL_PROCESS_ATTACH) UseMMX(CanMMX());
    return TRUE;
}
