// The DirectX back-end with a device: where a display with a 3D driver is there (a test run
// under Xvfb with the X11 driver), a triangle drawn through the back-end and read back matches
// the software picture and cleared rectangles land on the right rows. Headless (no device), a
// window's set-up fails cleanly and the window is told.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvTestObjects.h"
#include "kvdirectx.h"
#include "kvdxint.h"
#include "kvpicture.h"
#include "kvpolytex.h"
#include "kvtexture.h"
#include "kvlinedraw.h"
#include "kvraster.h"

namespace kvdxdevicetest {

UINT g_lastMessage = 0;
LRESULT CALLBACK Recorder(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kvdxMsgDeviceFailed || msg == kvdxMsgContentsLost) g_lastMessage = msg;
    return DefWindowProcA(w, msg, wp, lp);
}

HWND MakeWindow(int w, int h) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA c{};
        c.lpfnWndProc = Recorder;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "kvdxDeviceTest";
        RegisterClassA(&c);
        registered = true;
    }
    return CreateWindowA("kvdxDeviceTest", "dx", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// A flat red triangle in engine coordinates (rows from the bottom), depth-tested.
struct Triangle {
    kvvtxtyp v[3] = {};
    kvtrityp tri{};
    Triangle() {
        const float xy[3][2] = {{10.2f, 8.3f}, {90.6f, 20.1f}, {30.4f, 70.7f}};
        for (int i = 0; i < 3; ++i) {
            v[i].dc[0] = xy[i][0];
            v[i].dc[1] = xy[i][1];
            v[i].dc[2] = 1000;
            v[i].dc[3] = 1;
            v[i].rgb[0] = 1;
            v[i].flags = kPntDeviceValid;
        }
        tri = {&v[0], &v[1], &v[2], nullptr, nullptr, 0, KV_RAST_DEPTH};
    }
};

bool Red(uint32_t p) { return ((p >> 16) & 255) > 200 && (p & 0xFFFF) < 0x2020; }

}  // namespace kvdxdevicetest

TEST(kvDirectXDevice, TriangleReadBackMatchesSoftware) {
    using namespace kvdxdevicetest;
    if (!dxDirectXExists() || !kvdxSelectDisplayMode(0, 0))
        GTEST_SKIP() << "no Direct3D device in a window here (headless); run under Xvfb with the X11 driver";
    const int W = 120, H = 100;
    HWND win = MakeWindow(W, H);
    ASSERT_NE(win, nullptr);
    RamStruct* rec = nullptr;
    int32_t dw = 0, dh = 0, windowed = 0;
    ASSERT_EQ(dxInit(&rec, &dw, &dh, &windowed), 1);
    EXPECT_EQ(windowed, 1);
    ASSERT_EQ(dxDirectXSetUse(1), 1);
    ASSERT_EQ(dxDirectXSetContext(win), 1);
    ASSERT_EQ(dxBeginPaint(), 1);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(nullptr, nullptr);
    Triangle t;
    kvRasterTri32(&t.tri);
    ASSERT_EQ(dxEndPaint(), 1);
    RamStruct* back = nullptr;
    ASSERT_EQ(kvNewFBuffer(W, H, 4, &back, 0, nullptr), 1);
    recttyp r{-5, 0, W, H};
    ASSERT_EQ(dxBitBltFZfromDirectX(back, 1, 0, 0, &r), 1);
    EXPECT_EQ(r.x, 0);  // cut to the buffer and given back
    EXPECT_EQ(r.w, W);

    // A rectangle cleared in engine rows lands on the same rows of the read-back picture.
    ASSERT_EQ(dxBeginPaint(), 1);
    const recttyp band{0, 90, W, 10};
    dxBufferClear(&band, 0x0000FF, 1.0f);
    ASSERT_EQ(dxEndPaint(), 1);
    RamStruct* cleared = nullptr;
    ASSERT_EQ(kvNewFBuffer(W, H, 4, &cleared, 0, nullptr), 1);
    ASSERT_EQ(dxBitBltFZfromDirectX(cleared, 1, 0, 0, nullptr), 1);
    const auto* cp = static_cast<const uint32_t*>(cleared->pixels);
    EXPECT_EQ(cp[95 * W + 50] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(cp[85 * W + 50] & 0xFFFFFF, 0u);

    dxDirectXSetUse(0);
    dxDispOnOff(0, win);
    DestroyWindow(win);
    Pump();

    // The same triangle drawn by the software rasteriser.
    RamStruct* soft = nullptr;
    ASSERT_EQ(kvNewFZBuffer(W, H, 4, &soft), 1);
    kvFillFZBuffer(soft, nullptr);
    kvSetCurrentFBuffer(soft);
    Triangle s;
    kvRasterTri32(&s.tri);
    kvSetCurrentFBuffer(nullptr);
    const auto* hp = static_cast<const uint32_t*>(back->pixels);
    const auto* sp = static_cast<const uint32_t*>(soft->pixels);
    int hardRed = 0, softRed = 0, differ = 0;
    for (int i = 0; i < W * H; ++i) {
        hardRed += Red(hp[i]);
        softRed += Red(sp[i]);
        differ += Red(hp[i]) != Red(sp[i]);
    }
    // Both fill about half of 80 x 62; they may differ only along the edges.
    EXPECT_GT(softRed, 2000);
    EXPECT_NEAR(hardRed, softRed, softRed / 20);
    EXPECT_LT(differ, 200);
    EXPECT_TRUE(Red(hp[30 * W + 40]));  // inside, rows from the bottom in both
    EXPECT_FALSE(Red(hp[90 * W + 100]));
    kvDelFBuffer(&back);
    kvDelFBuffer(&cleared);
    kvDelFZBuffer(&soft);
}

TEST(kvDirectXDevice, HeadlessSetUpFailsAndTellsTheWindow) {
    using namespace kvdxdevicetest;
    if (dxDirectXExists()) GTEST_SKIP() << "a device is available: its set-up does not fail here";
    HWND win = MakeWindow(64, 48);
    ASSERT_NE(win, nullptr);
    g_lastMessage = 0;
    // The window's context is made but its device cannot be: 0, and the window hears of it.
    EXPECT_EQ(dxDirectXSetContext(win), 0);
    EXPECT_EQ(g_lastMessage, kvdxMsgDeviceFailed);
    EXPECT_EQ(dxBeginPaint(), 0);
    EXPECT_EQ(dxEndPaint(), 1);  // no scene open
    EXPECT_EQ(dxBufferSwapEx(win), 0);
    HDC dc = nullptr;
    int32_t inScene = 0;
    EXPECT_EQ(dxGetDC(&dc, &inScene), 0);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFBuffer(8, 8, 4, &buf, 0, nullptr), 1);
    EXPECT_EQ(dxBitBltFZfromDirectX(buf, 1, 0, 0, nullptr), 0);
    kvDelFBuffer(&buf);
    EXPECT_EQ(dxDirectXSetContext(nullptr), 1);
    DestroyWindow(win);  // the hook goes with the window
    Pump();
    EXPECT_EQ(dxDirectXSetContext(nullptr), 1);
}

namespace kvdxdevicetest {

// A window with a current context and an open scene, when a device can be made here.
struct Device {
    HWND win = nullptr;
    bool ok = false;
    Device() {
        if (!dxDirectXExists() || !kvdxSelectDisplayMode(0, 0)) return;
        win = MakeWindow(100, 100);
        RamStruct* rec = nullptr;
        int32_t w = 0, h = 0, windowed = 0;
        ok = win && dxInit(&rec, &w, &h, &windowed) && dxDirectXSetUse(1) && dxDirectXSetContext(win) &&
             dxBeginPaint();
    }
    ~Device() {
        dxDirectXSetUse(0);
        if (win) {
            dxDispOnOff(0, win);
            DestroyWindow(win);
            Pump();
        }
    }
};

}  // namespace kvdxdevicetest

TEST(kvDirectXDevice, BatchesLinesCirclesAndTextures) {
    using namespace kvdxdevicetest;
    Device d;
    if (!d.ok) GTEST_SKIP() << "no Direct3D device in a window here (headless); run under Xvfb with the X11 driver";
    kvdxHook* h = kvdxCurrent();
    ASSERT_NE(h, nullptr);
    FlushVertexBuffer();
    // 1001 flat triangles of one mode: one full batch of 3000 vertices and one of 3.
    const uint32_t before = kvdxStats().calls;
    Triangle t;
    for (int i = 0; i < 1001; ++i) kvRasterTri32(&t.tri);
    FlushVertexBuffer();
    EXPECT_EQ(kvdxStats().calls - before, 2u);
    EXPECT_EQ(kvdxStats().lastVertices, 3u);
    // A circle of radius 3 is six triangles; below 1 none; wholly outside none.
    const uint32_t v0 = kvdxStats().vertices;
    EXPECT_EQ(dxDrawFilledCircle(50, 50, 100, 3, 0x00FF0000), 1);
    FlushVertexBuffer();
    EXPECT_EQ(kvdxStats().vertices - v0, 18u);
    const uint32_t v1 = kvdxStats().vertices;
    EXPECT_EQ(dxDrawFilledCircle(50, 50, 100, 0.5f, 0x00FF0000), 1);
    EXPECT_EQ(dxDrawFilledCircle(-50, 50, 100, 3, 0x00FF0000), 1);
    FlushVertexBuffer();
    EXPECT_EQ(kvdxStats().vertices, v1);
    // A line wholly left of the target draws nothing and answers 1; one across is drawn.
    const uint32_t c0 = kvdxStats().calls;
    const float l1[3] = {-30, 5, 0}, l2[3] = {-10, 5, 0}, l3[3] = {10, 5, 0};
    EXPECT_EQ(dxDrawLine(l1, l2, 0xFFFFFF), 1);
    EXPECT_EQ(kvdxStats().calls, c0);
    EXPECT_EQ(dxDrawLine(l2, l3, 0xFFFFFF), 1);
    EXPECT_EQ(kvdxStats().calls, c0 + 1);
    // Textures are uploaded once per context and filtered by their shorter side.
    RamStruct* img = nullptr;
    uint16_t* px = nullptr;
    ASSERT_EQ(kv2DInit(16, 16, 0x3366CC, &img, &px), 1);
    const kv2Dpnttyp corner[3] = {{0, 0, 0, 0}, {12, 0, 0, 0}, {0, 12, 0, 0}};
    ASSERT_EQ(kv2DColPol(img, 3, corner, 0xFFFF00), 1);  // one colour alone would make no pixel block
    kvtextyp* tex = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kv2DToTex(img, 1, &tex, &size), 1);
    kv2DFree(&img);
    t.tri.mode = KV_RAST_DEPTH | KV_RAST_TEXTURE;
    t.tri.texture = kvTexBlock(tex);
    ASSERT_NE(t.tri.texture, nullptr);
    kvRasterTri32(&t.tri);
    ASSERT_NE(h->cache.next, &h->cache);
    EXPECT_EQ(h->cache.next->block, kvTexBlock(tex));
    EXPECT_EQ(h->cache.next->filter, 2);
    const uint32_t c1 = kvdxStats().calls;
    kvRasterTri32(&t.tri);  // the same texture again: no flush for binding
    EXPECT_EQ(kvdxStats().calls, c1);
    FlushVertexBuffer();
    // A light-mapped triangle on a device without two-texture blending: two draws of it.
    const uint32_t caps = h->caps;
    h->caps = 0;
    t.tri.mode = KV_RAST_DEPTH | KV_RAST_TEXTURE | KV_RAST_LIGHTMAP;
    t.tri.lightMap = kvTexBlock(tex);
    const uint32_t c2 = kvdxStats().calls;
    kvRasterTri32(&t.tri);
    EXPECT_EQ(kvdxStats().calls - c2, 2u);
    EXPECT_EQ(kvdxStats().lastVertices, 3u);
    // The alpha-textured triangle: one draw with two-texture blending, two without.
    const float a1[4] = {10, 10, 0, 0}, a2[4] = {60, 10, 1, 0}, a3[4] = {10, 60, 0, 1};
    for (uint32_t two : {0u, 1u}) {
        h->caps = two;
        const uint32_t c3 = kvdxStats().calls;
        kvDrawAlphaTexTri(a1, a2, a3, kvTexBlock(tex), kvTexBlock(tex), nullptr);
        EXPECT_EQ(kvdxStats().calls - c3, two ? 1u : 2u);
    }
    h->caps = caps;
    kvDelTex(&tex);  // a texture deleted: every cache is emptied
    EXPECT_EQ(h->cache.next, &h->cache);
    // Edge smoothing waits for the scene to close, then runs over the target.
    RamStruct* unfiltered = nullptr;
    ASSERT_EQ(kvNewFBuffer(100, 100, 4, &unfiltered, 0, nullptr), 1);
    EXPECT_EQ(kvdxDoFilter(), 1);
    EXPECT_EQ(dxEndPaint(), 1);
    ASSERT_EQ(dxBitBltFZfromDirectX(unfiltered, 1, 0, 0, nullptr), 1);
    EXPECT_EQ(kvdxDoFilter(), 1);
    RamStruct* after = nullptr;
    ASSERT_EQ(kvNewFBuffer(100, 100, 4, &after, 0, nullptr), 1);
    ASSERT_EQ(dxBitBltFZfromDirectX(after, 1, 0, 0, nullptr), 1);
    // The same filter over the copy read before gives the picture read after.
    kvDoFilter(unfiltered);
    int differ = 0;
    for (int i = 0; i < 100 * 100; ++i)
        differ += (static_cast<uint32_t*>(unfiltered->pixels)[i] & 0xFFFFFF) !=
                  (static_cast<uint32_t*>(after->pixels)[i] & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
    kvDelFBuffer(&unfiltered);
    kvDelFBuffer(&after);
}

TEST(kvDirectXDevice, SkyGradientClearsTheView) {
    using namespace kvdxdevicetest;
    Device d;
    if (!d.ok) GTEST_SKIP() << "no Direct3D device in a window here (headless); run under Xvfb with the X11 driver";
    kvClearStruct rec{};
    ASSERT_EQ(kvGetClearStruct(&rec), 1);
    const kvClearStruct saved = rec;
    rec.clearMode = 1;
    const float zenith[3] = {0, 0, 1}, horizon[3] = {1, 1, 1};
    std::copy(zenith, zenith + 3, rec.zenithColour);
    std::copy(horizon, horizon + 3, rec.skyHorizonColour);
    std::copy(horizon, horizon + 3, rec.groundHorizonColour);
    std::copy(zenith, zenith + 3, rec.nadirColour);
    ASSERT_EQ(kvExtSetClearColor(&rec), 1);
    kvworldtyp w = TestCamera(false);
    w.vpW = w.vpH = 100;
    ASSERT_EQ(kvSetWorld(&w), 1);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(100, 100, 4, &buf), 1);
    EXPECT_EQ(kvExtFillFZBuffer2(buf, nullptr, nullptr, &w, 0, 0), 1);
    ASSERT_EQ(dxEndPaint(), 1);
    RamStruct* back = nullptr;
    ASSERT_EQ(kvNewFBuffer(100, 100, 4, &back, 0, nullptr), 1);
    ASSERT_EQ(dxBitBltFZfromDirectX(back, 1, 0, 0, nullptr), 1);
    const auto* p = static_cast<const uint32_t*>(back->pixels);
    // Bluer towards the top and bottom edges, whiter at the horizon in the middle.
    const uint32_t top = p[98 * 100 + 50] & 0xFFFFFF, middle = p[50 * 100 + 50] & 0xFFFFFF;
    EXPECT_NE(top, middle);
    EXPECT_GT((middle >> 16) & 255, (top >> 16) & 255);
    kvExtSetClearColor(&saved);
    kvDelFZBuffer(&buf);
    kvDelFBuffer(&back);
}
