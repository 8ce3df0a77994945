// The DirectX 7 back-end: detection of a usable device and its display modes, the switches
// the engine reads, and the entry points the main program's hardware viewer calls.
#pragma once
#include <windows.h>

#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"

struct kvdxDisplayMode {
    uint32_t width, height, bitsPerPixel;
};
static_assert(sizeof(kvdxDisplayMode) == 12);

// Error codes of dxGetLastError.
enum : int32_t {
    kvdxOk = 0,
    kvdxNoDevice = 1,
    kvdxFullScreenOnly = 2,
    kvdxNotInstalled = 3,
    kvdxWrongVersion = 4,
};

// Window messages the back-end sends to a window and its parent.
constexpr UINT kvdxMsgDeviceFailed = 1276;
constexpr UINT kvdxMsgContentsLost = 1277;

OVVISU_API int dxDirectXExists();
OVVISU_API int dxGetLastError();
OVVISU_API int kvdxGetDisplayModes(kvdxDisplayMode** modesOut, int32_t* countOut);
OVVISU_API int kvdxSelectDisplayMode(int32_t fullScreen, int32_t index);
OVVISU_API int dxInit(RamStruct** recordOut, int32_t* widthOut, int32_t* heightOut, int32_t* windowedOut);
OVVISU_API int dxDirectXSetUse(int32_t use);
OVVISU_API int dxDirectXSetContext(HWND window);
OVVISU_API int dxDispOnOff(int32_t on, HWND window);
OVVISU_API int dxBeginPaint();
OVVISU_API int dxEndPaint();
OVVISU_API HRESULT dxBufferSwap(void* context);
OVVISU_API HRESULT dxBufferSwapEx(HWND window);
OVVISU_API int dxBufferClear(const recttyp* rect, uint32_t colour, float depth);
OVVISU_API int dxGetDC(HDC* dcOut, int32_t* wasInSceneOut);
OVVISU_API int dxReleaseDC(HDC* dc, int32_t beginAgain);
OVVISU_API int dxShutDown();
OVVISU_API int dxDrawLine(const float* p1, const float* p2, uint32_t colour);
OVVISU_API int dxDrawFilledCircle(float x, float y, float depth, float radius, uint32_t colour);
OVVISU_API int kvDxDrawFZFBuffer16(const RamStruct* buffer, int32_t x, int32_t y, int32_t targetX,
                                   int32_t targetY, int32_t width, int32_t height, float depth);
// Copies between an engine frame+depth buffer and the render target and depth surface of the
// current context; convert changes pixel formats (and depth to the hardware board's form).
OVVISU_API int dxBitBltFZtoDirectX(const RamStruct* buf, int32_t convert, int32_t xOffset, int32_t yOffset,
                                   const recttyp* rect);
// rect null: the whole buffer; its position and size come back cut to the buffer.
OVVISU_API int dxBitBltFZfromDirectX(RamStruct* buf, int32_t convert, int32_t xOffset, int32_t yOffset,
                                     recttyp* rect);
// The edge-smoothing filter over the whole render target; 1 without filtering while a scene is open.
OVVISU_API int kvdxDoFilter();
OVVISU_API int dxDepthBufferMode(int32_t on);
OVVISU_API int InitRenderState(int32_t on);
OVVISU_API int dxTextureWrap(int32_t wrap);
OVVISU_API int dxInUse();
// Window moved or resized: the current context follows.
int kvdxMoveWindow();
int kvdxResizeWindow();
// Whether the last detection found a driver that passed its steps (before the check above).
int kvdxDriverEnumerated();
// The back-end's state for the rest of the engine.
int kvdxAvailable();
int kvdxDisplayOn();
void kvdxSetDisplayOn(int on);
int kvdxWindowedPossible();
// Bytes per pixel of the DirectX display and of its depth surface (for buffers sized to
// receive copies of the hardware surfaces).
int32_t kvdxDisplayBytesPerPixel();
int32_t kvdxDepthBytesPerValue();
