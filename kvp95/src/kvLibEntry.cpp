// Library entry of OvVisu and the entry points older callers still bind.
#include "OvVisu.h"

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
