// Frame and depth buffers: sizes, memory layout, clear colours and clipped clears.
#include <gtest/gtest.h>

#include "kvcore.h"
#include "kvlinedraw.h"

TEST(kvFrameBuffer, CreationRoundsSizesAndChecksFormats) {
    RamStruct* b = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8192, 1, 2, &b), 1);
    EXPECT_EQ(b->height, 2);
    EXPECT_EQ(kvDelFZBuffer(&b), 1);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(kvNewFZBuffer(8193, 10, 2, &b), 0);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(kvNewFZBuffer(-4, 10, 2, &b), 0);
    EXPECT_EQ(kvNewFZBuffer(10, 10, 1, &b), 0);
    EXPECT_EQ(kvNewFZBuffer(10, 10, 3, &b), 0);
    ASSERT_EQ(kvNewFZBuffer(5, 3, 4, &b), 1);
    EXPECT_EQ(b->width, 8);
    EXPECT_EQ(b->height, 4);
    kvDelFZBuffer(&b);
    // The depth plane follows the pixels in the same block.
    ASSERT_EQ(kvNewFZBuffer(100, 50, 2, &b), 1);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(b->zValues), static_cast<uint8_t*>(b->pixels) + 10000);
    kvDelFZBuffer(&b);
    EXPECT_EQ(kvDelFZBuffer(&b), 1);
    EXPECT_EQ(kvDelFZBuffer(nullptr), 0);

    const uint32_t table[2] = {0x112233, 0x445566};
    ASSERT_EQ(kvNewFBuffer(10, 10, 1, &b, 2, table), 1);
    EXPECT_EQ(b->zValues, nullptr);
    ASSERT_EQ(b->colourCount, 2);
    EXPECT_EQ(b->colours[1], 0x445566u);
    EXPECT_EQ(kvDelFBuffer(&b), 1);
    EXPECT_EQ(kvNewFBuffer(10, 10, 3, &b, 0, nullptr), 0);
}

TEST(kvFrameBuffer, ClearColourForms) {
    kvSetClearColor(1.0f, 0.5f, 0.0f);
    EXPECT_EQ(kvClearColour32(), 0xFF7F00u);
    EXPECT_EQ(kvClearColour16(), (31u << 10) | (15u << 5));
    kvSetClearColor(0, 0, 0);
}

TEST(kvFrameBuffer, ClearedRectangleIsMovedToTheEdgeAndCut) {
    RamStruct* b = nullptr;
    ASSERT_EQ(kvNewFZBuffer(16, 20, 4, &b), 1);
    kvSetClearColor(0, 0, 1);
    recttyp r{-10, 5, 30, 10};
    EXPECT_EQ(kvFillFZBuffer(b, &r), 1);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 5);
    EXPECT_EQ(r.w, 16);
    EXPECT_EQ(r.h, 10);
    auto* px = static_cast<uint32_t*>(b->pixels);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool in = y >= 5 && y < 15;
            EXPECT_EQ(px[y * 16 + x], in ? 0xFFu : 0u) << x << "," << y;
            EXPECT_EQ(b->zValues[y * 16 + x], in ? kvDepthCleared : 0) << x << "," << y;
        }
    recttyp empty{3, 3, 0, 5};
    EXPECT_EQ(kvFillFBuffer(b, &empty), 1);
    EXPECT_EQ(kvFillFBuffer(b, nullptr), 1);
    EXPECT_EQ(px[0], 0xFFu);
    EXPECT_EQ(b->zValues[0], 0);  // the plain clear leaves depth alone
    kvSetClearColor(0, 0, 0);
    kvDelFZBuffer(&b);
}
