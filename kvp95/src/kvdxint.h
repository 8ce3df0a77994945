// The DirectX 7 back-end inside the engine: the context record each rendered window carries,
// the vertex batch, the texture cache, and what the drawing, device and detection parts of
// the back-end call on each other.
#pragma once
#include <windows.h>

#include <ddraw.h>
#include <d3d.h>

#include <cstdint>

#include "kvdirectx.h"
#include "kvraster.h"

// One uploaded texture of a context, keyed by its pixel block.
struct kvdxTexEntry {
    int32_t head;                   // 1 in the list head
    IDirectDrawSurface7* surface;   // top of the mip chain, owned
    const kvTexPixelBlock* block;   // the key, not owned
    int32_t filter;                 // 1 point, 2 linear
    kvdxTexEntry* prev;
    kvdxTexEntry* next;
};

// A pre-transformed vertex (position, diffuse, two texture-coordinate sets).
struct kvdxVertex {
    float x, y, z, rhw;
    uint32_t colour;                // alpha, red, green, blue from the top byte down
    float tu0, tv0, tu1, tv1;
};
static_assert(sizeof(kvdxVertex) == 36);
constexpr DWORD kvdxVertexFormat = 0x244;
constexpr int32_t kvdxBatchMax = 3000;
constexpr uint32_t kvdxHookMagic = 0x576E4D61u;

// Render-mode flags.
constexpr uint32_t kvdxDepth = 0x1, kvdxGouraud = 0x4, kvdxTextured = 0x8, kvdxAlpha = 0x10, kvdxColourKey = 0x20,
                   kvdxLightMap = 0x200;

// The context record of one window.
struct kvdxHook {
    uint32_t magic;
    IDirectDraw7* dd;
    IDirectDrawSurface7* primary;
    IDirectDrawSurface7* target;    // back buffer (full screen) or off-screen surface (window)
    IDirectDrawSurface7* depth;
    IDirect3D7* d3d;
    IDirect3DDevice7* device;
    int32_t software;               // the RGB software device is in use
    uint32_t caps;                  // bit 0: two textures in one pass
    DDPIXELFORMAT lightFormat;
    int32_t maxTexWidth, maxTexHeight;
    DDPIXELFORMAT texFormat;
    RECT screen;                    // client area in screen coordinates
    int32_t visible, initialised;
    HWND window;
    int32_t inScene;
    int32_t width, height;
    uint32_t flags;                 // render-mode flags last applied
    WNDPROC previous;
    kvdxTexEntry cache;             // list head
    int32_t filter0, filter1;
    IDirectDrawSurface7* tex0;
    IDirectDrawSurface7* tex1;
    kvdxVertex batch[kvdxBatchMax];
    int32_t batchCount;
    int32_t antiAlias;              // an earlier set-up found edge anti-aliasing independent of sort order
    const kvTexPixelBlock* boundTex;
    const kvTexPixelBlock* boundLight;
    int32_t fullScreen;
};

// ---- detection state (kvDxDetect.cpp) -------------------------------------------------------
struct kvdxDriverChoice {
    const GUID* driver;             // null: the primary display driver
    GUID device;                    // T&L HAL or HAL
    int32_t fullScreen;
    uint32_t modeWidth, modeHeight, modeBits;
};
kvdxDriverChoice kvdxChoice();
HRESULT kvdxCreateDirectDraw(const GUID* driver, IDirectDraw7** out);
void kvdxUnloadLibrary();
void kvdxSetDisplayBytes(int32_t bytes);
extern const GUID kvdxIidDirect3D7;
extern const GUID kvdxRgbDevice;

// ---- contexts and devices (kvDxContext.cpp, kvDxDevice.cpp) ------------------------------
kvdxHook* kvdxCurrent();
// The window's client area in screen coordinates into the record.
void kvdxScreenRect(kvdxHook* h);
// Hardware set-up, else the software one: S_OK or E_FAIL.
HRESULT kvdxSetUp(kvdxHook* h);
void kvdxShutDownDevice(kvdxHook* h);
// Restores lost surfaces or sets the device up again; messages the window either way.
HRESULT kvdxRecover(kvdxHook* h);
// How a message reaches the window and its parent.
enum class kvdxTell { SendBoth, PostBoth, SendWindowPostParent };
void kvdxNotify(kvdxHook* h, UINT message, kvdxTell how);
// Clears colour (and depth) of the current target; rectangle rows count from the bottom.
int kvdxClearRect(const recttyp* rect, uint32_t colour, float depth, bool withDepth);
// Every window that has a context, in the order hooked.
template <class F> void kvdxForEachContext(F&& f);
kvdxHook* kvdxContextOf(HWND window);
HWND kvdxHookedWindow(int index);  // null past the last

// ---- texture cache (kvDxTexCache.cpp) ------------------------------------------------------
// The device's first 16-bit RGB texture format, else the smallest 24- or 32-bit one.
bool kvdxChooseTextureFormat(IDirect3DDevice7* device, DDPIXELFORMAT* out);
void kvdxFreeCache(kvdxHook* h);
void kvdxEmptyAllCaches();
void kvdxSetTex(const kvTexPixelBlock* tex, const kvTexPixelBlock* light, const float* colour);
// Uploads a block into a new mip-mapped surface; the shorter side of the top level in *side.
IDirectDrawSurface7* dxTexToTex(kvdxHook* h, const kvTexPixelBlock* block, const DDPIXELFORMAT& format,
                                const float* colour, int32_t* side);

// ---- drawing (kvDxDraw.cpp) -------------------------------------------------------------------
// Draw calls made on the device (tests read them).
struct kvdxDrawStats {
    uint32_t calls, vertices, lastVertices;
};
kvdxDrawStats& kvdxStats();
void FlushVertexBuffer();
void kvdxApplyFlags(kvdxHook* h, uint32_t flags);
void kvdxResetBindings(kvdxHook* h);
void kvdxTriangle(kvtrityp* tri);
void kvdxLine(const kvscreenpnt* a, const kvscreenpnt* b, const float* colour, int32_t depth,
              const kvlinetyp* style);
void kvdxResetState();

template <class F> void kvdxForEachContext(F&& f) {
    for (int i = 0;; ++i) {
        HWND w = kvdxHookedWindow(i);
        if (!w) return;
        if (kvdxHook* h = kvdxContextOf(w)) f(h);
    }
}
