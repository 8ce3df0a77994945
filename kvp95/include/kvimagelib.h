// The optional picture reader and writer library (bound by name on first use) and what the
// engine builds on it: picture files of every format, conversions, DIBs from memory.
#pragma once
#include <windows.h>

#include <cstdint>

#include "kvapi.h"

struct kvtextyp;

// Binds the library (the sky library first, else OvLdDIB) from the program folder; 1 while
// bound, and *patternsOut (if given) gets "*.BMP;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG".
OVVISU_API int kvBindImageLibrary(const char** patternsOut);
// With patterns: the GDI+ file patterns, nothing loaded. Without: binds OvLdDIB with its
// stream information entry; 1 when bound.
OVVISU_API int CanUseSkyDLL(const char** patterns);

// Picture files through the library. Read: 0, or -101 depth, -102 no library, -103/-104 null
// or empty name, -105 not identified, -106 reader failed, -107 unknown format. Write: 0, or
// -201 depth, -202 no library, -203/-204 null or empty name, -205 no extension, -206 writer
// failed, -207 unknown extension. Depths: 0, 1, 4, 8, 24, -1 (the picture's own).
OVVISU_API int32_t kvReadPictureFile(const char* fileName, HGLOBAL* dibOut, int32_t bitDepth);
OVVISU_API int32_t kvWritePictureFile(const void* dib, const char* fileName, int32_t bitDepth, int32_t quality,
                                      int32_t option);
// -301 without the library, 0 for a depth not accepted, else the writer's code.
OVVISU_API int32_t kvWriteDIBToFile(HGLOBAL dib, const char* fileName, int32_t bitDepth, int32_t quality,
                                    int32_t option);
OVVISU_API int32_t kvConvertPictureFile(const char* sourceName, int32_t sourceDepth, const char* targetName,
                                        int32_t targetDepth, int32_t quality, int32_t option);

// A picture file (or one held in memory) as a 24-bit packed DIB in a global handle; 1 or 0.
OVVISU_API int kvLoadDIB(const char* fileName, HGLOBAL* dibOut);
OVVISU_API int kvLoadDIBFromMem(const void* data, uint32_t length, HGLOBAL* dibOut);
// A new texture from a picture file held in memory (no file name is kept).
OVVISU_API int kvLoadTexFromMem(const void* data, uint32_t length, int32_t reserved, kvtextyp** out,
                                float* widthMetresOut, float* heightMetresOut, uint32_t* sizeOut);
