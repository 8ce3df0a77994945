// The Glide back-end: GLIDE2x.DLL bound by name from the program folder, a board set up and
// its display opened and closed, and the kvVooDoo interface the hardware viewer speaks to,
// which hands every call to the DirectX back-end while that one is available and on.
#include <windows.h>

#include <cstring>
#include <string>

#include "kvbackend.h"
#include "kvdirectx.h"
#include "kvglide.h"
#include "kvglideint.h"
#include "kvglidetex.h"

namespace kvglideback {
constexpr uint32_t kMarker = 123456;
HMODULE g_library = nullptr;
int g_initialised = 0;
int32_t g_boardType = 0;
int32_t g_resolution = 7;
HWND g_window = reinterpret_cast<HWND>(-1);
RamStruct g_record{};

bool DirectXTakesOver() { return kvdxAvailable() && kvdxDisplayOn(); }

bool Bind() {
    if (g_library) return true;
    HMODULE lib = kvLoadProgramLibrary("GLIDE2x.DLL");
    if (!lib) return false;
    kvGlideProc bound[kvGl_Count];
    for (int i = 0; i < kvGl_Count; ++i) {
        bound[i] = reinterpret_cast<kvGlideProc>(GetProcAddress(lib, kvGlideNames[i]));
        if (!bound[i]) {
            FreeLibrary(lib);
            return false;
        }
    }
    std::memcpy(kvGlideTable, bound, sizeof bound);
    g_library = lib;
    return true;
}

void Unbind() {
    if (g_library) FreeLibrary(g_library);
    g_library = nullptr;
    kvGlideResetTable();
}
}  // namespace kvglideback

int32_t kvGlideFlipRows() { return kvglideback::g_window == reinterpret_cast<HWND>(-1) ? 480 : 768; }
int kvGlideInitialised() { return kvglideback::g_initialised; }

OVVISU_API int kvVooDooExits() {
    if (!kvglideback::Bind()) return 0;
    int32_t boards = 0;
    if (!kvGlideFn<int32_t (*)(int32_t*)>(kvGl_grSstQueryBoards)(&boards)) {
        kvglideback::g_initialised = 0;
        return 0;
    }
    return boards > 0 ? 1 : 0;
}

OVVISU_API int kvVooDooInit(int32_t, RamStruct** recordOut, int32_t* widthOut, int32_t* heightOut,
                            int32_t* windowedOut, int32_t force640) {
    using namespace kvglideback;
    kvdxSetDisplayOn(0);
    if (widthOut) *widthOut = 0;
    if (heightOut) *heightOut = 0;
    if (windowedOut) *windowedOut = 0;
    kvGlideFn<void (*)()>(kvGl_grGlideInit)();
    kvGrHwConfig hw{};
    if (!kvGlideFn<int32_t (*)(kvGrHwConfig*)>(kvGl_grSstQueryHardware)(&hw) || hw.boards < 1) {
        g_initialised = 0;
        kvGlideFn<void (*)()>(kvGl_grGlideShutdown)();
        return 0;
    }
    kvGlideFn<void (*)(int32_t)>(kvGl_grSstSelect)(0);
    const int32_t type = hw.board[0].type, memory = hw.board[0].fbRam;
    int32_t w = 640, h = 480, code = 7, windowed = type == 1 ? 1 : 0;
    if (type == 1) {
        if (!force640 && memory >= 4) { w = 800; h = 600; code = 8; }
    } else if (!force640 && memory >= 8) {
        w = 1024; h = 768; code = 12;
    } else if (!force640 && memory >= 4) {
        w = 800; h = 600; code = 8;
    }
    g_boardType = type;
    g_resolution = code;
    g_initialised = 1;
    g_record = RamStruct{};
    g_record.pixels = reinterpret_cast<void*>(uintptr_t{kMarker});
    g_record.zValues = reinterpret_cast<int16_t*>(uintptr_t{kMarker});
    g_record.width = w;
    g_record.height = h;
    g_record.bytesPerPixel = 2;
    if (recordOut) *recordOut = &g_record;
    if (widthOut) *widthOut = w;
    if (heightOut) *heightOut = h;
    if (windowedOut) *windowedOut = windowed;
    return 1;
}

OVVISU_API int kvVooDooSetUse(int32_t use) {
    using namespace kvglideback;
    if (DirectXTakesOver()) {
        kvUseGlide = 0;
        return dxDirectXSetUse(use);
    }
    kvdxSetDisplayOn(0);
    kvUseDirectX = 0;
    if (!g_initialised) return 0;
    // The x87 precision switch of the original does nothing on x64.
    kvUseGlide = use ? 1 : 0;
    return 1;
}

OVVISU_API int kvVooDooDispOnOff(int32_t on, HWND window) {
    using namespace kvglideback;
    if (DirectXTakesOver()) return dxDispOnOff(on, window);
    if (!g_initialised) return 0;
    if (on && kvGlideFn<int32_t (*)(HWND, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(kvGl_grSstWinOpen)(
                  window, g_resolution, 0, 0, 1, 2, 1)) {
        g_window = window;
        kvGlideClearTextures();
        kvGlideOpenState();
        return 1;
    }
    // Off, or an open that failed: the display is closed and the board deactivated.
    kvGlideFn<void (*)()>(kvGl_grSstWinClose)();
    kvGlideFn<int32_t (*)(uint32_t)>(kvGl_grSstControl)(2);
    return 1;
}

OVVISU_API int kvVooDooExit() {
    using namespace kvglideback;
    if (DirectXTakesOver()) return dxShutDown();
    if (g_initialised) {
        g_initialised = 0;
        kvUseGlide = 0;
        Unbind();
    }
    return 1;
}

OVVISU_API int kvVooDooBufferSwap(int32_t flag) {
    if (kvUseDirectX) return dxBufferSwap(nullptr) == 0 ? 1 : 0;
    if (kvUseGlide && kvglideback::g_initialised) {
        kvGlideFn<void (*)(int32_t)>(kvGl_grBufferSwap)(flag ? 1 : 0);
        return 1;
    }
    return 0;
}

OVVISU_API int kvVooDooBufferSwapEX(HWND window, int32_t flag) {
    if (kvUseDirectX) return dxBufferSwapEx(window) == 0 ? 1 : 0;
    if (kvUseGlide) return kvVooDooBufferSwap(flag);
    return 0;
}

namespace kvglideback {
int Control(uint32_t code) {
    if (!g_initialised) return 0;
    if (g_window != reinterpret_cast<HWND>(-1)) kvGlideFn<int32_t (*)(uint32_t)>(kvGl_grSstControl)(code);
    return 1;
}
}  // namespace kvglideback

OVVISU_API int kvVooDooMoveWindow() { return kvUseDirectX ? kvdxMoveWindow() : kvglideback::Control(4); }
OVVISU_API int kvVooDooResizeWindow() { return kvUseDirectX ? kvdxResizeWindow() : kvglideback::Control(3); }

OVVISU_API int kvVooDooSetContext(HWND window) {
    dxDirectXSetContext(window);
    return 1;
}

void kvGlideOpenState() {
    // Depth buffering on, greater passes, depth writes on.
    kvGlideFn<void (*)()>(kvGl_guTexMemReset)();
    kvGlideFn<void (*)(int32_t)>(kvGl_grDepthBufferMode)(1);
    grDepthBufferFunction(kvGrCmpGreater);
    grDepthMask(1);
    // Alpha from the constant colour; alpha combine scale-other by one, local and other constant.
    guAlphaSource(0);
    kvGlideFn<void (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(kvGl_grAlphaCombine)(3, 8, 1, 1, 0);
    kvGlideFn<void (*)(uint32_t)>(kvGl_grChromakeyValue)(0);
    grBufferClear(0, 0, 0);
    // Texture unit 0: local colour and alpha, factor zero; bilinear; wrap; nearest mip-mapping
    // with dither, no level blending; no level bias; decal.
    grTexCombine(0, 1, 0, 1, 0, 0, 0);
    grTexFilterMode(0, kvGrFilterBilinear, kvGrFilterBilinear);
    kvGlideFn<void (*)(int32_t, int32_t, int32_t)>(kvGl_grTexClampMode)(0, 0, 0);
    kvGlideFn<void (*)(int32_t, int32_t, int32_t)>(kvGl_grTexMipMapMode)(0, 2, 0);
    kvGlideFn<void (*)(int32_t, float)>(kvGl_grTexLodBiasValue)(0, 0.0f);
    kvGlideFn<void (*)(int32_t, int32_t)>(kvGl_guTexCombineFunction)(0, 1);
}
