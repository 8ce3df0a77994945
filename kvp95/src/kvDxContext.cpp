// The DirectX back-end's contexts, as far as this build has them: the list of hooked windows
// and the entry points the hardware viewer calls. No Direct3D device is created here, so no
// window ever gets a context: every entry answers the way the back-end answers without one
// (and before detection found a device, without DirectX at all).
#include <windows.h>

#include "kvbackend.h"
#include "kvdirectx.h"

namespace kvdxcontext {
struct HookedWindow {
    HWND window;
    HookedWindow* next;
};
HookedWindow* g_hooked = nullptr;  // windows with a context; none while no device is made
HWND g_current = nullptr;
}  // namespace kvdxcontext

int kvdxDeviceLayerBuilt() { return 0; }

void dxForgetAllTextures(const kvTexPixelBlock*) {
    // Every hooked window's cache would be emptied here; without contexts there is none.
    for (kvdxcontext::HookedWindow* w = kvdxcontext::g_hooked; w; w = w->next) (void)w->window;
}

OVVISU_API int dxDirectXSetContext(HWND window) {
    if (!window) {
        kvdxcontext::g_current = nullptr;
        return 1;
    }
    if (window == kvdxcontext::g_current) return 1;
    // A context needs a device; without one the window cannot be selected.
    return 0;
}

OVVISU_API int dxDispOnOff(int32_t on, HWND window) {
    if (!kvdxAvailable()) return 0;
    kvdxSetDisplayOn(0);
    if (!on) return 0;
    if (!dxDirectXSetContext(window)) return 0;
    kvdxSetDisplayOn(1);
    return 1;
}

OVVISU_API int dxBeginPaint() { return 0; }   // no current context
OVVISU_API int dxEndPaint() { return 0; }     // no current context
OVVISU_API HRESULT dxBufferSwap(void*) { return E_FAIL; }  // no context
OVVISU_API HRESULT dxBufferSwapEx(HWND) { return 0; }      // no visible, initialised context
OVVISU_API int dxBufferClear(const recttyp*, uint32_t, float) { return 0; }
OVVISU_API int dxGetDC(HDC* dcOut, int32_t* wasInSceneOut) {
    if (dcOut) *dcOut = nullptr;
    if (wasInSceneOut) *wasInSceneOut = 0;
    return 0;
}
OVVISU_API int dxReleaseDC(HDC*, int32_t) { return 0; }

OVVISU_API int dxShutDown() {
    kvdxSetDisplayOn(0);
    kvdxcontext::g_current = nullptr;
    return 1;
}

// Drawing needs the in-use switch and a current context with an open scene.
OVVISU_API int dxDrawLine(const float*, const float*, uint32_t) { return kvUseDirectX ? 1 : 0; }
OVVISU_API int dxDrawFilledCircle(float, float, float, float, uint32_t) { return 1; }
OVVISU_API int kvDxDrawFZFBuffer16(const RamStruct*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, float) {
    return 1;
}
