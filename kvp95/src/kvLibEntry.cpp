// Library entry of OvVisu and the entry points older callers still bind.
#include <cpuid.h>

#include "kvcore.h"
#include "kvraster.h"

namespace {
int g_useMMX = 0;
}  // namespace

OVVISU_API int CanMMX() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
    return (edx >> 23) & 1;
}

// Selects the rasteriser's MMX or plain span routines.
OVVISU_API int UseMMX(int flag) {
    g_useMMX = flag ? 1 : 0;
    kvRasterUseMMX(flag);
    return 1;
}

int kvMMXInUse() { return g_useMMX; }

OVVISU_API int kvGetDLLVersion(int* major, int* minor) {
    if (major) *major = 5;
    if (minor) *minor = 0;
    return 1;
}

// The engine no longer draws into palette modes: no colour table is made.
OVVISU_API int kvMakeDitherCLUT(uint8_t* table) {
    if (table) *table = 0;
    return 0;
}

OVVISU_API int kvDelDitherCLUT(void) { return 0; }
OVVISU_API int kvSetMat(void) { return 0; }
OVVISU_API int kvOpenHeapFile(void) { return 1; }
OVVISU_API int kvCloseHeapFile(void) { return 1; }
