// OvUtil's graphics, numeric and text helpers: display scaling, bitmap helpers, rounding and
// degree trigonometry, polygon triangulation, the bitmap object functions, base64 file text,
// the image object, the image-filter plug-in host, the GDI+ helpers and the string helpers.
#pragma once
#include <cstdint>
#include <windows.h>

#include "OvUtilApi.h"

// Engine records are only passed through here; their layout belongs to the 3D engine.
struct kvobjtyp;
struct kv_slap_info_typ;
// The engine's frame buffer record (pixels first, then depth, height, width, bytes per pixel).
struct RamStruct;
// The image-filter plug-in object, one per loaded plug-in module.
class PSFilter_;
namespace Gdiplus {
class Image;
}

// ---------------------------------------------------------------------------------------------
// Display scaling. The two-underscore names are the exported names.
OVUTIL_CAPI int __SetProcessDpiAwareness(int awareness);
OVUTIL_CAPI int ProcessDpiAwarenessAvailable(void);
OVUTIL_CAPI UINT __GetDPIForMonitor(POINT point);
OVUTIL_CAPI BOOL __GetPhysicalCursorPos(HWND window, POINT* point);
OVUTIL_CAPI int __GetScalingFactor(HWND window);
OVUTIL_CAPI int __GetSystemMetrics(int index, int x, int y);

// Bitmap helpers. The key colour of the region is 0x00RRGGBB.
OVUTIL_CAPI HRGN OvUtil_CreateRegionFromBitmap(HBITMAP bitmap, uint32_t keyColour);
OVUTIL_CAPI BOOL OvUtil_DrawEmbossedBitmap(HDC dc, int x, int y, int width, int height,
                                           HBITMAP bitmap, int sourceX, int sourceY);
OVUTIL_CAPI BOOL OvUtil_DrawTransparentBitmap(HDC dc, HBITMAP bitmap, short x, short y,
                                              COLORREF keyColour);

// Numeric helpers: rounding to 10^p, degree trigonometry, guarded division.
OVUTIL_CAPI double OvUtil_PRound(double x, int p);
OVUTIL_CAPI float OvUtil_FRound(float x, int p);
OVUTIL_CAPI int OvUtil_LRound(double x);
OVUTIL_CAPI double sin_deg(double degrees);
OVUTIL_CAPI double cos_deg(double degrees);
OVUTIL_CAPI double atan_deg(double x);
OVUTIL_CAPI double atan2_deg(double y, double x);
OVUTIL_CAPI double acos_deg(double x);
OVUTIL_CAPI double ddiv(double a, double b);
OVUTIL_CAPI float fdiv(float a, float b);
OVUTIL_CAPI double fsgn(double x);

// ---------------------------------------------------------------------------------------------
// Polygon triangulation: the outline's points first, then any extra points.
struct OvUtil_TriPoint {
    float x;
    float y;
};
struct OvUtil_Triangle {
    OvUtil_TriPoint p[3];
};
static_assert(sizeof(OvUtil_TriPoint) == 8);
static_assert(sizeof(OvUtil_Triangle) == 24);

// 1 with a triangle array (possibly of no triangle) to release with FreeTriangs; 0 when the
// array could not be allocated (the count is set all the same).
OVUTIL_CAPI int32_t Triangulieren(int32_t totalCount, int32_t outlineCount,
                                  const OvUtil_TriPoint* points, OvUtil_Triangle** triangles,
                                  uint32_t* triangleCount);
OVUTIL_CAPI int32_t FreeTriangs(OvUtil_Triangle** triangles);
using PFN_Triangulieren = int32_t (*)(int32_t, int32_t, const OvUtil_TriPoint*,
                                      OvUtil_Triangle**, uint32_t*);
using PFN_FreeTriangs = int32_t (*)(OvUtil_Triangle**);

// ---------------------------------------------------------------------------------------------
// Bitmap object functions. The object is opaque; each function answers 1 for a known object.
OVUTIL_CAPI int32_t bmpExInit(void** bitmap);
OVUTIL_CAPI int32_t bmpExLoad(void* bitmap, const char* path);
OVUTIL_CAPI int32_t bmpExLoadFromBits(void* bitmap, const void* fileImage);
OVUTIL_CAPI int32_t bmpExLoadFromBits2(void* bitmap, const void* block, int32_t withFileHeader);
OVUTIL_CAPI int32_t bmpExLoadFromBits3(void* bitmap, const BITMAPFILEHEADER* fileHeader,
                                       const BITMAPINFOHEADER* infoHeader, const void* data);
OVUTIL_CAPI int32_t bmpExLoadFromHBitmap(void* bitmap, HBITMAP handle);
OVUTIL_CAPI int32_t bmpExSave(void* bitmap, HBITMAP* handle);
OVUTIL_CAPI int32_t bmpExSaveToFile(void* bitmap, const char* path);
OVUTIL_CAPI int32_t bmpExSaveAtEnd(void* bitmap, const char* path);
OVUTIL_CAPI int32_t bmpExDraw(void* bitmap, HDC dc);
OVUTIL_CAPI int32_t bmpExDraw2(void* bitmap, HDC dc, int32_t x, int32_t y, int32_t width,
                               int32_t height);

// Base64 text of a whole file. With lengthOnly set only *length is stored; otherwise the
// text (exactly *length characters, no terminator) is copied into buffer.
OVUTIL_CAPI int32_t jpgToXML(const char* path, char* buffer, int32_t* length, int32_t lengthOnly);

// A flat textured square showing the image file, built by the 3D engine (OvVisu.dll).
OVUTIL_CAPI int32_t ErzeugeObjektAusImage(kvobjtyp** object, kv_slap_info_typ* info,
                                          const char* imageFileNames);

// ---------------------------------------------------------------------------------------------
// Image-filter plug-in host (64-bit ".8bf" filter modules).
using AVProgressProc = bool (*)(float done, void* userData);
OVUTIL_CAPI bool AVGetPSFilterAndInfo(const char* path, char** category, char** name,
                                      PSFilter_** filter, int32_t* error);
OVUTIL_CAPI bool AVPSFilterCanDoLastFilter(PSFilter_* filter, bool* hasSavedParameters);
OVUTIL_CAPI bool AVApplyPSFilter(PSFilter_* filter, bool repeatLast, AVProgressProc progress,
                                 void* userData, const uint8_t* source, int32_t width,
                                 int32_t height, int32_t stride, uint8_t** result,
                                 int32_t* resultCode);
OVUTIL_CAPI bool AVFreeGotPSFilter(PSFilter_** filter);
OVUTIL_CAPI bool AVFreeGotPSFilterImage(uint8_t** image);
OVUTIL_CAPI bool AVFreeGotPSFilterInfo(char** category, char** name);

// ---------------------------------------------------------------------------------------------
// GDI+ helpers. Images and graphics objects are opaque handles made by this library.
OVUTIL_CAPI int32_t gdiPlusInit(void);
OVUTIL_CAPI int32_t gdiPlusExit(void);
OVUTIL_CAPI int32_t gdiPlusLoad(void);

OVUTIL_CAPI int32_t gdiPlusBitmapFromBits(const uint8_t* pixels, int32_t width, int32_t height,
                                          int32_t sourceBytesPerPixel,
                                          int32_t destBytesPerPixel, int32_t alpha,
                                          int32_t with32Bit, void** image);
OVUTIL_CAPI int32_t gdiPlusBitmapFromRamStruct(const RamStruct* frame, int32_t alpha,
                                               int32_t with32Bit, void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmap(int32_t width, int32_t height, int32_t stride, int32_t kind,
                                     const uint8_t* pixels, void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmapEx(int32_t width, int32_t height, int32_t sourceStride,
                                       int32_t destStride, int32_t kind, int32_t alpha,
                                       const uint8_t* pixels, void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmap24BPPRGB(int32_t width, int32_t height, int32_t stride,
                                             int32_t ignored, const uint8_t* pixels,
                                             void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmapFromBitmapInfo(const BITMAPINFO* info, void* bits,
                                                   void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmapFromFile(const char* fileName, void** image);
OVUTIL_CAPI int32_t gdiPlusGetBitmapFromHBitmap(HBITMAP bitmap, void** image);
OVUTIL_CAPI int32_t gdiPlusResizeBitmap(HBITMAP bitmap, int32_t width, int32_t height,
                                        void** image);

OVUTIL_CAPI int32_t gdiPlusClearGraphics(HDC dc, int32_t red, int32_t green, int32_t blue);
OVUTIL_CAPI int32_t gdiPlusFillRect(HDC dc, int32_t alpha, int32_t red, int32_t green,
                                    int32_t blue, int32_t width, int32_t height);
OVUTIL_CAPI int32_t gdiPlusFillPolygon(HDC dc, int32_t ignored, int32_t alpha, int32_t red,
                                       int32_t green, int32_t blue, const POINT* points,
                                       int32_t count);
OVUTIL_CAPI int32_t gdiPlusFillPolygonEX(HDC dc, int32_t ignored, int32_t fillKind,
                                         int32_t alpha, int32_t red, int32_t green, int32_t blue,
                                         const POINT* points, int32_t count);
OVUTIL_CAPI int32_t gdiPlusDrawRotatedArc(HDC dc, int32_t x, int32_t y, int32_t width,
                                          int32_t height, float centreX, float centreY,
                                          float startAngle, float sweepAngle, float rotation);
OVUTIL_CAPI int32_t gdiPlusDrawRotatedArcRGB(HDC dc, int32_t x, int32_t y, int32_t width,
                                             int32_t height, float centreX, float centreY,
                                             float startAngle, float sweepAngle, float rotation,
                                             int32_t dashKind, float penWidth, int32_t red,
                                             int32_t green, int32_t blue);
OVUTIL_CAPI int32_t gdiPlusDrawRotatedEllipse(HDC dc, int32_t x, int32_t y, int32_t width,
                                              int32_t height, float centreX, float centreY,
                                              float rotation);
OVUTIL_CAPI int32_t gdiPlusDrawRotatedEllipseRGB(
    HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, float centreX, float centreY,
    float rotation, int32_t dashKind, float penWidth, int32_t penRed, int32_t penGreen,
    int32_t penBlue, int32_t fillAlpha, int32_t fillKind, int32_t fillRed, int32_t fillGreen,
    int32_t fillBlue);
OVUTIL_CAPI int32_t gdiPlusVerlaufPolygon(HDC dc, const POINT* points, int32_t count,
                                          int32_t centreX, int32_t centreY, int32_t x, int32_t y,
                                          int32_t width, int32_t height, COLORREF centreColour,
                                          COLORREF surroundColour);
OVUTIL_CAPI int32_t gdiPlusVerlaufRechteck(HDC dc, int32_t x, int32_t y, int32_t width,
                                           int32_t height, COLORREF centreColour,
                                           COLORREF borderColour);
OVUTIL_CAPI int32_t gdiPlusDrawImage(void* image, HDC dc, float x, float y);
OVUTIL_CAPI int32_t gdiPlusDrawImage2(void* image, HDC dc, int32_t x0, int32_t y0, int32_t x1,
                                      int32_t y1, int32_t x2, int32_t y2);
OVUTIL_CAPI int32_t gdiPlusDrawImage3(void* image, HDC dc, float a, float b, float c, float d);
OVUTIL_CAPI int32_t gdiPlusDrawTranspImage(void* image, HDC dc, int32_t x, int32_t y);
OVUTIL_CAPI int32_t gdiPlusPrintImage(Gdiplus::Image* image, HDC dc, int x, int y,
                                      float scaleX, float scaleY);

OVUTIL_CAPI int32_t gdiPlusGetGraphicsFromBitmap(void* image, void** graphics);
OVUTIL_CAPI int32_t gdiPlusGetGraphicsFromHDC(HDC dc, void** graphics);
OVUTIL_CAPI int32_t gdiPlusGetHDCFromGraphics(void* graphics, HDC* dc);
OVUTIL_CAPI int32_t gdiPlusFreeHDC(void* graphics, HDC dc);
OVUTIL_CAPI int32_t gdiPlusFreeGraphics(void* graphics);
OVUTIL_CAPI int32_t gdiPlusSetOrigin(void* graphics, float dx, float dy);
OVUTIL_CAPI int32_t gdiPlusFreeImage(void* image);

OVUTIL_CAPI int32_t gdiPlusGetEncoderClsid(const char* mimeType, CLSID* clsid);
OVUTIL_CAPI int32_t gdiPlusSaveImage(void* image, const char* fileName, int32_t format);
OVUTIL_CAPI int32_t gdiPlusScreen(void);

// ---------------------------------------------------------------------------------------------
// String helpers on 8-bit texts (Windows ANSI code page).
OVUTIL_CAPI int32_t OvUtil_StrIChr(const char* text, int32_t character);
OVUTIL_CAPI int32_t OvUtil_StrIPos(const char* text, const char* find);
OVUTIL_CAPI char* OvUtil_StrLTrim(char* text);
OVUTIL_CAPI char* OvUtil_StrTrim(char* text);
OVUTIL_CAPI char* OvUtil_StrRTrim(char* text);
OVUTIL_CAPI double OvUtil_StringToDouble(const char* text);
