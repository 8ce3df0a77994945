// OvVisu.h: the flat interface of the 3D engine core, OvVisu.dll.
// Engine functions return 1 for success and 0 for failure or refusal; results go through
// out pointers. Records and handles are described in the engine headers included below.
#pragma once
#include <cstdint>

#ifdef OVVISU_BUILD
#  define OVVISU_API extern "C" __declspec(dllexport)
#else
#  define OVVISU_API extern "C" __declspec(dllimport)
#endif

// Library entry, version and the entry points kept for older callers.
OVVISU_API int kvGetDLLVersion(int* major, int* minor);
OVVISU_API int kvMakeDitherCLUT(uint8_t* table);
OVVISU_API int kvDelDitherCLUT(void);
OVVISU_API int kvSetMat(void);
OVVISU_API int kvOpenHeapFile(void);
OVVISU_API int kvCloseHeapFile(void);
using PFN_kvGetDLLVersion = int (*)(int*, int*);
using PFN_kvMakeDitherCLUT = int (*)(uint8_t*);
