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

TEST(kvFrameBuffer, AliasViewsTheSameMemory) {
    RamStruct* b = nullptr;
    ASSERT_EQ(kvNewFZBuffer(640, 480, 2, &b), 1);
    RamStruct* a = nullptr;
    int32_t h = 0;
    ASSERT_EQ(kvMakeFZBufferAlias(b, 100, &a, &h), 1);
    EXPECT_EQ(h, 3072);
    EXPECT_EQ(a->height, 3072);
    EXPECT_EQ(a->width, 100);
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(a->zValues), static_cast<uint8_t*>(b->pixels) + 2 * 3072 * 100);
    h = 10;
    RamStruct* a2 = nullptr;
    ASSERT_EQ(kvMakeFZBufferAlias(b, 100, &a2, &h), 1);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(kvMakeFZBufferAlias(nullptr, 100, &a2, &h), 0);
    EXPECT_EQ(a2, nullptr);
    EXPECT_EQ(kvDelFZBufferAlias(&a), 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(kvDelFZBufferAlias(&a), 0);
    kvDelFZBuffer(&b);
}

TEST(kvFrameBuffer, ClearRecordsAndTheirTables) {
    kvClearStruct rec{};
    rec.clearMode = 3;
    rec.clearColour[0] = 1;
    kvClearStruct before{};
    ASSERT_EQ(kvGetClearStruct(&before), 1);
    EXPECT_EQ(kvExtSetClearColor(&rec), 0);  // picture mode without a picture
    kvClearStruct now{};
    kvGetClearStruct(&now);
    EXPECT_EQ(now.clearMode, before.clearMode);

    RamStruct* pic = nullptr;
    const uint32_t colours[2] = {0xFF8000, 0x000000};
    ASSERT_EQ(kvNewFBuffer(4, 4, 1, &pic, 2, colours), 1);
    rec.picture = pic;
    rec.overlay = pic;
    ASSERT_EQ(kvExtSetClearColor(&rec), 1);
    EXPECT_EQ(kvClearPicture16()[0], (31 << 10) | (16 << 5));
    EXPECT_EQ(kvClearOverlay16()[0], (31 << 10) | (16 << 5));
    EXPECT_EQ(kvClearOverlayTransparent(), 1);
    EXPECT_EQ(kvClearColour32(), 0xFF0000u);
    kvGetClearStruct(&now);
    EXPECT_EQ(now.clearMode, 3);
    EXPECT_EQ(now.picture, pic);
    // Setting the colour changes only the colour part of the global record.
    kvSetClearColor(0, 0, 0);
    kvGetClearStruct(&now);
    EXPECT_EQ(now.clearMode, 3);
    EXPECT_EQ(now.clearColour[0], 0.0f);
    kvClearStruct reset{};
    kvReplaceGlobalClearColor(&reset);
    kvDelFBuffer(&pic);
}

TEST(kvFrameBuffer, DepthMaskAndBufferLines) {
    RamStruct* b = nullptr;
    ASSERT_EQ(kvNewFZBuffer(16, 16, 4, &b), 1);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(b, nullptr);
    const vct3 from{-10, 5, 100}, to{10, 5, 100};
    EXPECT_EQ(kvDrawFZLine(b, &from, &to, 0x00FF00), 1);
    auto* px = static_cast<uint32_t*>(b->pixels);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(px[5 * 16 + x], x <= 10 ? 0x00FF00u : 0u) << x;
    EXPECT_EQ(b->zValues[5 * 16 + 3], 100);
    const vct3 a1{2, 20, 0}, a2{12, 30, 0};
    EXPECT_EQ(kvDrawFZLine(b, &a1, &a2, 0xFFFFFF), 1);  // above the buffer: nothing
    EXPECT_EQ(kvDrawFZLine(nullptr, &a1, &a2, 0), 0);
    EXPECT_EQ(kvCurrentFBuffer(), nullptr);
    ASSERT_EQ(kvGenMaskZ(b), 1);
    EXPECT_EQ(b->zValues[0], 0);
    EXPECT_EQ(b->zValues[5 * 16 + 3], -1);
    int drawn = 0;
    for (int i = 0; i < 256; ++i) drawn += b->zValues[i] == -1;
    EXPECT_EQ(drawn, 11);
    kvDelFZBuffer(&b);
}
