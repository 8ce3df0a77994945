// OvLdDIB: the picture reader and writer the 3D engine binds by name. Pictures travel as
// packed DIBs: a BITMAPINFOHEADER, its colour table (1, 4 and 8 bits), then the rows bottom
// line first, each padded to 4 bytes, in a movable global memory handle. The header's two
// resolution fields hold dots per inch, as the engine reads them.
//
// Bit depths: 1, 4, 8 (with a colour table), 24; 0 and -1 keep the picture's own depth.
// Every entry answers 1 on success and 0 on failure, leaving nothing allocated.
#pragma once
#include <windows.h>

#include <cstdint>

#ifdef OVLDDIB_BUILD
#define OVLDDIB_API extern "C" __declspec(dllexport)
#else
#define OVLDDIB_API extern "C" __declspec(dllimport)
#endif

// Readers: a file, or a picture file held in memory, as a new packed DIB.
using ovldReadFileFn = int (*)(const char* fileName, HGLOBAL* dibOut, int32_t bitDepth);
using ovldReadStreamFn = int (*)(const void* data, uint32_t length, HGLOBAL* dibOut, int32_t bitDepth);
// Writers: a packed DIB of dibLength bytes stored as a file, or as a new memory block
// (*dataOut, a movable global handle of *lengthOut bytes). quality (1..100) is the JPEG
// writers'; option is passed through and not used by this library's formats.
using ovldWriteFileFn = int (*)(const void* dib, uint32_t dibLength, const char* fileName, int32_t bitDepth,
                                int32_t quality, int32_t option);
using ovldWriteStreamFn = int (*)(const void* dib, uint32_t dibLength, HGLOBAL* dataOut, uint32_t* lengthOut,
                                  int32_t bitDepth, int32_t quality, int32_t option);
// Picture acquisition from a scanner or camera source.
using ovldAcquireFn = int (*)(HWND owner, HGLOBAL* dibOut);
// The kind of a picture: its format name ("BMP", "GIF", "PCX", "TIFF", "JPEG", "PNG") into a
// buffer of formatSize bytes, and its own depth (1, 4, 8 or 24).
using ovldFileInfoFn = int (*)(const char* fileName, char* formatOut, int32_t formatSize, int32_t* bitDepthOut);
using ovldStreamInfoFn = int (*)(const void* data, uint32_t length, char* formatOut, int32_t formatSize,
                                 int32_t* bitDepthOut);

#ifndef OVLDDIB_NO_PROTOTYPES
#define OVLDDIB_READERS(X) X(jpg) X(gif) X(pcx) X(bmp) X(png) X(tif)
#define OVLDDIB_DECLARE(fmt)                                                                            \
    OVLDDIB_API int rd##fmt##filedib(const char* fileName, HGLOBAL* dibOut, int32_t bitDepth);          \
    OVLDDIB_API int rd##fmt##streamdib(const void* data, uint32_t length, HGLOBAL* dibOut, int32_t bitDepth); \
    OVLDDIB_API int wr##fmt##filedib(const void* dib, uint32_t dibLength, const char* fileName, int32_t bitDepth, \
                                     int32_t quality, int32_t option);                                  \
    OVLDDIB_API int wr##fmt##streamdib(const void* dib, uint32_t dibLength, HGLOBAL* dataOut, uint32_t* lengthOut, \
                                       int32_t bitDepth, int32_t quality, int32_t option);
OVLDDIB_READERS(OVLDDIB_DECLARE)
#undef OVLDDIB_DECLARE
#undef OVLDDIB_READERS
OVLDDIB_API int aquiredibimage(HWND owner, HGLOBAL* dibOut);
OVLDDIB_API int fileinfo(const char* fileName, char* formatOut, int32_t formatSize, int32_t* bitDepthOut);
OVLDDIB_API int streaminfo(const void* data, uint32_t length, char* formatOut, int32_t formatSize,
                           int32_t* bitDepthOut);
#endif
