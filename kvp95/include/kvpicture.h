// Pictures of the engine outside the rasteriser: optimal colour tables, blits to devices and
// between buffers, picture files, background pictures and their tiles.
#pragma once
#include <windows.h>

#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"

struct kvshapetyp;

// ---- optimal colour table -------------------------------------------------------------------
// At most maxColours colours (0x00RRGGBB) chosen for a picture of 2 or 4 bytes a pixel by
// median cut; returns their count, 0 when memory is short or the picture is empty.
int kvQuantizeColours(const RamStruct* image, uint32_t* table, int maxColours);
// Up to 234 colours of the buffer in a 256-entry table (*tableOut, freed by kvDelOptimalCLUT)
// and a 256-entry GDI palette with the 22 fixed colours after them.
OVVISU_API int kvMakeOptimalCLUT(const RamStruct* buffer, HPALETTE* paletteOut, int32_t* countOut,
                                 uint32_t** tableOut);
OVVISU_API int kvDelOptimalCLUT(HPALETTE palette, uint32_t** table);

// ---- picture files ----------------------------------------------------------------------------
// The engine's BMP reader: top line first, 4 bytes a pixel for 24-bit files, 1 byte with a
// 256-entry table for 1, 4 and 8 bits. Other formats and depths go to GDI+. Errors land in the
// engine's error list (2 cannot open, 3 compressed, 4 corrupted); null on failure.
RamStruct* kvReadBmpFile(const char* fileName, float* widthMetresOut, float* heightMetresOut);
// A packed DIB (header and its pixel bits) as a new picture, top line first; the resolution
// is taken as dots per inch. The second form keeps 8-bit pictures bottom line first.
OVVISU_API int kvBmpToRamStruct(const BITMAPINFOHEADER* header, const void* bits, RamStruct** out,
                                float* widthMetresOut, float* heightMetresOut);
OVVISU_API int kvBmpToRamStruct2(const BITMAPINFOHEADER* header, const void* bits, RamStruct** out,
                                 float* widthMetresOut, float* heightMetresOut);
// A packed DIB in a global memory handle, checked against the handle's size.
int kvDibHandleToRamStruct(HGLOBAL dib, RamStruct** out, float* widthMetresOut, float* heightMetresOut);
OVVISU_API int kvLoadBMPFileFromResource(HMODULE module, const char* name, RamStruct** out);

// ---- GDI+ ----------------------------------------------------------------------------------
OVVISU_API int gdiPlusInit();
OVVISU_API int gdiPlusExit();
OVVISU_API int kvGdiPlusGetFileFormats(const char** patternsOut);
OVVISU_API int kvGdiPlusBmpToRamStruct(const char* fileName, RamStruct** out, float* widthMetresOut,
                                       float* heightMetresOut);
OVVISU_API int kvGdiPlusLoadBitmap(const char* fileName, BITMAPINFOHEADER* headerOut, void** pixelsOut);
OVVISU_API int kvFreeGotBits(void** block);

// ---- perspective correction through ShiftN ---------------------------------------------------
// The picture goes to the outside program ShiftN (folder ShiftN beside the folder holding the
// program folder, or in front of the pattern's first occurrence in the program path) through
// the clipboard, which is restored afterwards; automatic chooses ShiftN's automatic mode.
// Bitmaps are GDI+ bitmaps; results are new ones the caller releases. 0 when ShiftN is
// missing (an engine error), does not end in time, or hands nothing back.
OVVISU_API int kvConvertGdiPlusBitmapWithShiftN(const char* pattern, void* bitmap, int32_t automatic, void** resultOut);
// A 4-byte picture; ShiftN is looked for from the program's own location.
OVVISU_API int kvConvertRamStructWithShiftN(const char* pattern, RamStruct** image, int32_t automatic, void** resultOut);
// The corrected picture replaces *image (the old one is freed).
OVVISU_API int kvConvertRamStructWithShiftNEx(const char* pattern, RamStruct** image, int32_t automatic);
// Where ShiftN is looked for from a program path (pattern null: the program's own location).
bool kvShiftNProgramPath(const char* modulePath, const char* pattern, char* out, size_t outSize);
// The picture read from fileName.
OVVISU_API int kvConvertBitmapWithShiftN(const char* pattern, const char* fileName, int32_t automatic, void** resultOut);

// ---- blits and buffer copies ----------------------------------------------------------------
// The clip of the clears and copies: a negative corner moves to the edge (the rectangle is not
// cut there), the far edges cut it; written back. False when nothing is left.
bool kvClipRectToBuffer(const RamStruct* buffer, recttyp* rect);
// The host's alternative draw function (DrawDibDraw's parameter list): the first field is
// handed back as its first argument, the fourth is the function; the middle two are unused.
using kvAltDrawFn = BOOL(WINAPI*)(void* handle, HDC dc, int xDst, int yDst, int dxDst, int dyDst,
                                  BITMAPINFOHEADER* header, void* bits, int xSrc, int ySrc, int dxSrc, int dySrc,
                                  UINT flags);
struct kvAltBitBltRec {
    void* handle;
    void* unused1;
    void* unused2;
    kvAltDrawFn draw;
};
OVVISU_API int kvDefineAltBitBlt(const kvAltBitBltRec* rec);
OVVISU_API int kvDelAltBitBlt();
// Copies the buffer (or sourceRect of it) to the device: modes 0, 2, 4 through the
// alternative draw function, 1 as 8-bit indices into the caller's palette, 3 as 24-bit
// pixels. The conversions work in scratch memory: the buffer keeps its picture.
OVVISU_API int kvBitBltDC(HDC dc, int32_t mode, int32_t paletteCount, const uint32_t* palette, RamStruct* buffer,
                          const recttyp* sourceRect, int32_t originX, int32_t originY, int32_t destHeight,
                          int32_t zoom);
OVVISU_API int kvBitBltDCS(HDC dc, int32_t mode, int32_t paletteCount, const uint32_t* palette, RamStruct* buffer,
                           kvshapetyp* shape, int32_t originX, int32_t originY, int32_t destHeight, int32_t zoom);
OVVISU_API int kvBitBltF(RamStruct* source, RamStruct* destination, recttyp* rect);
OVVISU_API int kvBitBltFZ(RamStruct* source, RamStruct* destination, recttyp* rect);
OVVISU_API int kvBitBltFS(RamStruct* source, RamStruct* destination, kvshapetyp* shape);
OVVISU_API int kvBitBltFZS(RamStruct* source, RamStruct* destination, kvshapetyp* shape);
OVVISU_API int kvMoveF(RamStruct* buffer, const recttyp* sourceRect, int32_t destinationX, int32_t destinationY);
OVVISU_API int kvMoveFZ(RamStruct* buffer, const recttyp* sourceRect, int32_t destinationX, int32_t destinationY);
OVVISU_API int kvFlipFBufferV(RamStruct* buffer);
// The shared DIB header (1064 bytes) and the buffer's pixels converted in place for a host
// that draws the DIB itself: mode 1 8-bit indices into the palette, mode 3 24-bit pixels.
OVVISU_API int kvMakeWin16DIB(RamStruct* buffer, int32_t mode, int32_t paletteCount, const uint32_t* palette,
                              void* headerOut, void** pixelsOut);
// The shared DIB header as the last blit left it (tests and printing read it).
const BITMAPINFO* kvSharedDibHeader();

// The shape rule of the S operations: a null shape is the whole buffer (fn gets null), a shape
// without a list stands for its bounds, otherwise each rectangle in list order; the first 0
// ends the walk with 0.
template <class Fn> int kvForEachShapeRect(const kvshapetyp* shape, Fn fn);
#include "kvdraw.h"
template <class Fn> int kvForEachShapeRect(const kvshapetyp* shape, Fn fn) {
    if (!shape) return fn(static_cast<recttyp*>(nullptr));
    if (!shape->first) {
        recttyp r = shape->bounds;
        return fn(&r);
    }
    for (const kvshapenodetyp* n = shape->first; n; n = n->next) {
        recttyp r{n->x0, n->y0, n->x1 - n->x0, n->y1 - n->y0};
        if (!fn(&r)) return 0;
    }
    return 1;
}

// ---- screen primitives ------------------------------------------------------------------------
// A filled circle at the centre's depth (depth-tested, depth plane unchanged); colour 0x00RRGGBB.
OVVISU_API int kvDrawFilledCircleFZ(RamStruct* buffer, const vct3* centre, float radius, uint32_t colour);
// A block of any buffer copied into a 2-byte frame + depth buffer where depth is nearer.
OVVISU_API int kvDrawFZFBuffer16(const RamStruct* source, RamStruct* destination, int32_t sourceX, int32_t sourceY,
                                 int32_t destinationX, int32_t destinationY, int32_t width, int32_t height,
                                 int32_t depth);

// ---- edge smoothing ---------------------------------------------------------------------------
// The in-place filter on pixel rows: format 32 (0x00RRGGBB), 555 or 565; pitch in pixels.
void kvEdgeFilter(void* pixels, int32_t width, int32_t height, int32_t pitch, int format);
OVVISU_API int kvDoFilter(RamStruct* buffer);
OVVISU_API int kvFilterAndShrink(RamStruct* source, RamStruct* destination, int32_t rows, int32_t filter);

// ---- Glide back-end -----------------------------------------------------------------------------
OVVISU_API int kvVooDooExits();
OVVISU_API int kvVooDooInit(int32_t windowFlag, RamStruct** recordOut, int32_t* widthOut, int32_t* heightOut,
                            int32_t* windowedOut, int32_t force640);
OVVISU_API int kvVooDooSetUse(int32_t use);
OVVISU_API int kvVooDooDispOnOff(int32_t on, HWND window);
OVVISU_API int kvVooDooExit();
OVVISU_API int kvVooDooBufferSwap(int32_t flag);
OVVISU_API int kvVooDooBufferSwapEX(HWND window, int32_t flag);
OVVISU_API int kvVooDooMoveWindow();
OVVISU_API int kvVooDooResizeWindow();
OVVISU_API int kvVooDooSetContext(HWND window);
OVVISU_API int kvBitBltFZtoVooDooEx(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                    int32_t yOffset, const recttyp* rect, int32_t unused);
OVVISU_API int kvBitBltFZtoVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                  int32_t yOffset, const recttyp* rect);
OVVISU_API int kvBitBltFZfromVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                    int32_t yOffset, recttyp* rect);
OVVISU_API int kvBitBltFZStoVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                   int32_t yOffset, kvshapetyp* shape);
OVVISU_API int kvBitBltFZSfromVooDoo(RamStruct* buffer, int32_t convert, int32_t backBuffer, int32_t xOffset,
                                     int32_t yOffset, kvshapetyp* shape);

// ---- background pictures ----------------------------------------------------------------------
// Pictures cut into 256 x 256 tiles (at most 20 columns, 16 rows), each tile a texture block.
OVVISU_API int BackPicToTexArr32(RamStruct* picture);
OVVISU_API int BackPicToTexArr(RamStruct* picture);
OVVISU_API int kvLoadBackgroundPic(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut);
OVVISU_API int kvLoadBackgroundPic32(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut);
OVVISU_API int kvLoadBackgroundPic8(const char* fileName, RamStruct** out, int32_t* widthOut, int32_t* heightOut);
OVVISU_API int kvFreeBackgroundPic(RamStruct** picture);

// ---- files and DIBs ---------------------------------------------------------------------------
// A new texture from a picture file (BMP, else GDI+) with levels, at most 1024 x 1024; its
// physical size from the picture's resolution; *sizeOut grows by the block and the record.
OVVISU_API int kvLoadTex(const char* fileName, int32_t reserved, kvtextyp** out, float* widthMetresOut,
                         float* heightMetresOut, uint32_t* sizeOut);
// The same from a packed DIB in a global handle; the name (may be null) becomes the file name.
OVVISU_API int kvDIBToTex(const char* name, HGLOBAL dib, int32_t reserved, int32_t flipRows, float* widthMetresOut,
                          float* heightMetresOut, kvtextyp** out, uint32_t* sizeOut);
// Level 0 as an 8-bit BMP file; row order 0 stores the texture's last row first.
OVVISU_API int kvSaveTex(kvtextyp* tex, float widthMetres, float heightMetres, const char* fileName);
OVVISU_API int kvSaveTex2(kvtextyp* tex, float widthMetres, float heightMetres, const char* fileName,
                          int32_t rowOrder);
// A 16-bit BMP image of level 0 (freed by kvFreeDIBMadeByTexToDIB), the 8246-byte mini DIB,
// and an 8-bit packed DIB in a movable global handle.
OVVISU_API int kvTexToDIB(kvtextyp* tex, uint8_t** dibOut, uint32_t* sizeOut);
OVVISU_API int kvFreeDIBMadeByTexToDIB(uint8_t** dib);
OVVISU_API int kvTexToMiniDib(kvtextyp* tex, uint8_t* buffer);
OVVISU_API int kvTexToHDIB(kvtextyp* tex, HGLOBAL* handleOut, uint32_t* sizeOut);
OVVISU_API int kvGetTexInfo2(kvtextyp* tex, char** fileNameOut, char** texNameOut, int32_t* texValueOut);
OVVISU_API int kvSetTexInfo2(kvtextyp* tex, const char* fileName, const char* texName, int32_t texValue);
// The object's texture names into a buffer of size bytes: consecutive zero-terminated names
// ended by an empty one; 0 when they do not fit (nothing beyond size is written).
OVVISU_API int kvGetObjTexNames(const kvobjtyp* obj, int32_t* countOut, char* names, int32_t size);
