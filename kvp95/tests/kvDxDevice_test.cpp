// The DirectX back-end with a device: where a display with a 3D driver is there (a test run
// under Xvfb with the X11 driver), a triangle drawn through the back-end and read back matches
// the software picture and cleared rectangles land on the right rows. Headless (no device), a
// window's set-up fails cleanly and the window is told.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "kvdirectx.h"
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
