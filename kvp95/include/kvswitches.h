// Engine switches and small helpers shared by the rasteriser, the image code and the main
// program: frame-buffer access, span fills and the floating-point guard around drawing.
#pragma once
#include <cstdint>

#include "kvapi.h"

struct RamStruct;

// Width, height, bytes per pixel and pixel address of a frame buffer; always 1.
OVVISU_API int kvGetFBufPtr(const RamStruct* buf, int32_t* width, int32_t* height,
                            int32_t* bytesPerPixel, void** pixels);
// Saves the floating-point environment and masks all floating-point exceptions, of the x87
// unit and of the SSE unit (where x64 code does its float arithmetic); kvRestoreFPU puts the
// saved environment back. Not nested: a second save overwrites the first.
OVVISU_API int kvMaskFPUExceptions(void);
OVVISU_API int kvRestoreFPU(void);
// count copies of a 16-bit or 32-bit value; the MMX switch picks the stores, not the result.
OVVISU_API int kvFill16(void* dest, uint16_t value, uint32_t count);
OVVISU_API int kvFill32(void* dest, uint32_t value, uint32_t count);
