// Engine switches and small helpers: specular terms, span fills, the floating-point guard.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "OvVisu.h"
#include "kvcore.h"
#include "kvlinedraw.h"
#include "kvswitches.h"

namespace {

TEST(kvSwitches, SpecularTermsFromTheExponent) {
    float k = 9, a = 9, b = 9;
    kvMatDeriveSpecular(4, &k, &a, &b);
    EXPECT_FLOAT_EQ(k, -0.125f);
    EXPECT_FLOAT_EQ(b, 8);
    EXPECT_FLOAT_EQ(a, 8 - 1 / 1.125f);
    for (float e : {0.1f, 0.0f}) {
        k = 9, a = 7, b = 6;
        kvMatDeriveSpecular(e, &k, &a, &b);
        EXPECT_EQ(k, 0);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, 6);
    }
}

TEST(kvSwitches, FillsWriteExactlyTheirValuesWithAndWithoutMMX) {
    const int before = kvMMXInUse();
    for (int mmx : {0, 1}) {
        ASSERT_EQ(UseMMX(mmx), 1);
        alignas(8) uint8_t buf[256];
        std::memset(buf, 0xEE, sizeof buf);
        ASSERT_EQ(kvFill16(buf + 2, 0x1234, 3), 1);   // 2 bytes past an 8-byte boundary
        EXPECT_EQ(buf[1], 0xEE);
        for (int i = 0; i < 3; ++i) {
            uint16_t v;
            std::memcpy(&v, buf + 2 + 2 * i, 2);
            EXPECT_EQ(v, 0x1234);
        }
        EXPECT_EQ(buf[8], 0xEE);
        std::memset(buf, 0xEE, sizeof buf);
        ASSERT_EQ(kvFill32(buf + 4, 0xA1B2C3D4u, 40), 1);
        for (int i = 0; i < 40; ++i) {
            uint32_t v;
            std::memcpy(&v, buf + 4 + 4 * i, 4);
            EXPECT_EQ(v, 0xA1B2C3D4u) << i;
        }
        EXPECT_EQ(buf[164], 0xEE);
        EXPECT_EQ(kvFill16(buf, 1, 0), 1);
        EXPECT_EQ(buf[0], 0xEE);
    }
    UseMMX(before);
}

TEST(kvSwitches, FpuGuardMasksX87AndSseAndRestores) {
    const unsigned csr = _mm_getcsr();
    // Unmask division by zero in the SSE state, as a caller might have left it.
    _mm_setcsr(csr & ~0x0200u);
    ASSERT_EQ(kvMaskFPUExceptions(), 1);
    EXPECT_EQ(_mm_getcsr() & 0x1F80u, 0x1F80u);
    uint16_t cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    EXPECT_EQ(cw & 0x3F, 0x3F);
    volatile float zero = 0;
    EXPECT_TRUE(std::isinf(1.0f / zero));   // masked: no trap
    ASSERT_EQ(kvRestoreFPU(), 1);
    EXPECT_EQ(_mm_getcsr() & 0x0200u, 0u);
    _mm_setcsr(csr);
}

TEST(kvSwitches, FrameBufferFields) {
    RamStruct rs{};
    int pixel = 0;
    rs.pixels = &pixel;
    rs.width = 64;
    rs.height = 48;
    rs.bytesPerPixel = 2;
    int32_t w = 0, h = 0, bpp = 0;
    void* px = nullptr;
    EXPECT_EQ(kvGetFBufPtr(&rs, &w, &h, &bpp, &px), 1);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(bpp, 2);
    EXPECT_EQ(px, &pixel);
}

TEST(kvSwitches, DebugPrintIsSilentAndTextsAreCopied) {
    EXPECT_EQ(kvDebugPrint("%d", 5), 0);
    char* text = nullptr;
    ASSERT_EQ(kvCopyText(&text, "abc"), 1);
    EXPECT_STREQ(text, "abc");
    std::free(text);
}

}  // namespace
