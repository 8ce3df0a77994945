// Frame-buffer access, span fills and the floating-point guard.
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <xmmintrin.h>

#include "kvcore.h"
#include "kvlinedraw.h"
#include "kvswitches.h"


namespace kvswitches {

std::fenv_t g_savedFpu;
// The control words are kept apart as well: the runtime's environment calls do not bring
// back every mask of the SSE unit.
uint16_t g_savedCw = 0;
unsigned g_savedCsr = 0;

// The MMX form aligns to 8 bytes and stores 64 bytes a block; the plain form stores words.
// Both write exactly the same bytes.
template <class T> void Fill(T* d, T value, uint32_t count) {
    if (kvMMXInUse()) {
        while (count && (reinterpret_cast<uintptr_t>(d) & 7)) {
            *d++ = value;
            --count;
        }
        uint64_t block = 0;
        for (size_t i = 0; i < 8 / sizeof(T); ++i) std::memcpy(reinterpret_cast<uint8_t*>(&block) + i * sizeof(T), &value, sizeof(T));
        constexpr uint32_t perBlock = 64 / sizeof(T);
        for (; count >= perBlock; count -= perBlock, d += perBlock)
            for (int k = 0; k < 8; ++k) std::memcpy(reinterpret_cast<uint8_t*>(d) + 8 * k, &block, 8);
    }
    while (count--) *d++ = value;
}

}  // namespace kvswitches

OVVISU_API int kvGetFBufPtr(const RamStruct* buf, int32_t* width, int32_t* height,
                            int32_t* bytesPerPixel, void** pixels) {
    if (!buf) return 0;
    if (width) *width = buf->width;
    if (height) *height = buf->height;
    if (bytesPerPixel) *bytesPerPixel = buf->bytesPerPixel;
    if (pixels) *pixels = buf->pixels;
    return 1;
}

OVVISU_API int kvMaskFPUExceptions() {
    std::fegetenv(&kvswitches::g_savedFpu);
    uint16_t cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    kvswitches::g_savedCw = cw;
    kvswitches::g_savedCsr = _mm_getcsr();
    cw |= 0x3F;
    __asm__ volatile("fldcw %0" : : "m"(cw));
    _mm_setcsr(_mm_getcsr() | 0x1F80);   // the six SSE exception masks
    return 1;
}

OVVISU_API int kvRestoreFPU() {
    std::fesetenv(&kvswitches::g_savedFpu);
    const uint16_t cw = kvswitches::g_savedCw;
    __asm__ volatile("fldcw %0" : : "m"(cw));
    _mm_setcsr(kvswitches::g_savedCsr);
    return 1;
}

OVVISU_API int kvFill16(void* dest, uint16_t value, uint32_t count) {
    if (!dest) return 0;
    kvswitches::Fill(static_cast<uint16_t*>(dest), value, count);
    return 1;
}

OVVISU_API int kvFill32(void* dest, uint32_t value, uint32_t count) {
    if (!dest) return 0;
    kvswitches::Fill(static_cast<uint32_t*>(dest), value, count);
    return 1;
}
