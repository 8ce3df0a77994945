// DirectX 7 detection: whether a Direct3D device can render (in a window or only in full
// screen), the full-screen modes the user may choose from and the back-end's switches.
// ddraw.dll is loaded by name from the system folder the first time detection runs.
#include <windows.h>

#include <ddraw.h>
#include <d3d.h>

#include <cstring>

#include "kvbackend.h"
#include "kvdirectx.h"
#include "kvdxint.h"

namespace kvdxdetect {
using PFN_EnumExA = HRESULT(WINAPI*)(LPDDENUMCALLBACKEXA, LPVOID, DWORD);
using PFN_CreateEx = HRESULT(WINAPI*)(GUID*, LPVOID*, REFIID, IUnknown*);

const char* const kEntryNames[7] = {"DirectDrawEnumerateW",   "DirectDrawEnumerateA", "DirectDrawEnumerateExW",
                                    "DirectDrawEnumerateExA", "DirectDrawCreate",     "DirectDrawCreateEx",
                                    "DirectDrawCreateClipper"};
constexpr int kMaxModes = 80;
constexpr uint32_t kMarker = 123456;

// Our own copies of the ids: the import libraries do not all carry them.
const GUID kIidDirectDraw7 = {0x15e65ec0, 0x3b9c, 0x11d2, {0xb9, 0x2f, 0x00, 0x60, 0x97, 0x97, 0xea, 0x5b}};
const GUID kIidDirect3D7 = {0xf5049e77, 0x4861, 0x11d2, {0xa4, 0x07, 0x00, 0xa0, 0xc9, 0x06, 0x29, 0xa8}};
const GUID kHalDevice = {0x84E63dE0, 0x46AA, 0x11CF, {0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E}};
const GUID kTnLHalDevice = {0xf5049e78, 0x4861, 0x11d2, {0xa4, 0x07, 0x00, 0xa0, 0xc9, 0x06, 0x29, 0xa8}};

struct StateDxDetect {
    HMODULE library = nullptr;
    FARPROC entries[7] = {};
    int32_t lastError = 0;
    int available = 0, windowedPossible = 0, enumerated = 0;
    bool haveDriverGuid = false;
    GUID driverGuid{};
    GUID deviceGuid = kHalDevice;
    uint32_t desktopWidth = 1024, desktopHeight = 768;
    uint32_t modeWidth = 1024, modeHeight = 768, modeBits = 16;
    int fullScreenSelected = 0;
    kvdxDisplayMode modes[kMaxModes] = {};
    int32_t modeCount = 0;
    int32_t inUse = 0, displayOn = 0;
    DWORD renderDepths = 0;  // DDBD_16 / DDBD_32 of the taken device
    DWORD totalVideoMemory = 0;
    int32_t displayBytes = 2, depthBytes = 2;
    RamStruct record{};
};
StateDxDetect g;

bool Load() {
    if (g.library) return true;
    char path[MAX_PATH];
    const UINT n = GetSystemDirectoryA(path, MAX_PATH);
    if (n == 0 || n + 11 >= MAX_PATH) {
        g.lastError = kvdxNotInstalled;
        return false;
    }
    std::strcat(path, "\\ddraw.dll");
    g.library = LoadLibraryA(path);
    if (!g.library) {
        g.lastError = kvdxNotInstalled;
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        g.entries[i] = GetProcAddress(g.library, kEntryNames[i]);
        if (!g.entries[i]) {
            g.lastError = kvdxWrongVersion;
            FreeLibrary(g.library);
            g.library = nullptr;
            std::memset(g.entries, 0, sizeof g.entries);
            return false;
        }
    }
    return true;
}

template <class T> void Release(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

HRESULT WINAPI DeviceStep(LPSTR, LPSTR, LPD3DDEVICEDESC7 desc, LPVOID) {
    if (desc->deviceGUID == kTnLHalDevice) {
        g.deviceGuid = kTnLHalDevice;
        g.renderDepths = desc->dwDeviceRenderBitDepth;
        return D3DENUMRET_CANCEL;
    }
    if ((desc->dwDevCaps & D3DDEVCAPS_HWRASTERIZATION) && desc->deviceGUID == kHalDevice)
        g.renderDepths = desc->dwDeviceRenderBitDepth;
    return D3DENUMRET_OK;
}

HRESULT WINAPI ModeStep(LPDDSURFACEDESC2 d, LPVOID) {
    const uint32_t w = d->dwWidth, h = d->dwHeight, bits = d->ddpfPixelFormat.dwRGBBitCount;
    if (h > g.desktopHeight || w > g.desktopWidth || h < 480 || w < 640) return DDENUMRET_OK;
    const bool depthOk = (bits == 32 && (g.renderDepths & DDBD_32)) || (bits == 16 && (g.renderDepths & DDBD_16));
    if (!depthOk) return DDENUMRET_OK;
    if (uint64_t{h} * (uint64_t{h} * (bits / 8) + 4ull * w) > g.totalVideoMemory) return DDENUMRET_OK;
    g.modes[g.modeCount++] = {w, h, bits};
    return g.modeCount >= kMaxModes ? DDENUMRET_CANCEL : DDENUMRET_OK;
}

// One driver: taken when DirectDraw, Direct3D and a device with render depths answer.
BOOL WINAPI DriverStep(GUID* guid, LPSTR, LPSTR, LPVOID, HMONITOR) {
    IDirectDraw7* dd = nullptr;
    IDirect3D7* d3d = nullptr;
    auto create = reinterpret_cast<PFN_CreateEx>(reinterpret_cast<void (*)()>(g.entries[5]));
    if (FAILED(create(guid, reinterpret_cast<void**>(&dd), kIidDirectDraw7, nullptr)) || !dd) return FALSE;
    if (FAILED(dd->QueryInterface(kIidDirect3D7, reinterpret_cast<void**>(&d3d))) || !d3d) {
        Release(dd);
        return FALSE;
    }
    DDCAPS driverCaps, emulCaps;
    std::memset(&driverCaps, 0, sizeof driverCaps);
    std::memset(&emulCaps, 0, sizeof emulCaps);
    driverCaps.dwSize = emulCaps.dwSize = sizeof(DDCAPS);
    g.renderDepths = 0;
    if (FAILED(dd->GetCaps(&driverCaps, &emulCaps)) || FAILED(d3d->EnumDevices(DeviceStep, nullptr))) {
        Release(d3d);
        Release(dd);
        return FALSE;
    }
    g.totalVideoMemory = driverCaps.dwVidMemTotal;
    if (!guid && (driverCaps.dwCaps2 & DDCAPS2_CANRENDERWINDOWED)) {
        g.windowedPossible = 1;
        DDSURFACEDESC2 mode;
        std::memset(&mode, 0, sizeof mode);
        mode.dwSize = sizeof mode;
        const bool modeOk = SUCCEEDED(dd->GetDisplayMode(&mode));
        const DWORD bits = mode.ddpfPixelFormat.dwRGBBitCount;
        const bool depthOk = (bits == 16 && (g.renderDepths & DDBD_16)) || (bits == 32 && (g.renderDepths & DDBD_32));
        if (!modeOk || !depthOk) {
            g.windowedPossible = 0;
            Release(d3d);
            Release(dd);
            return TRUE;  // not this driver: go on with the next
        }
        g.desktopWidth = mode.dwWidth;
        g.desktopHeight = mode.dwHeight;
        g.displayBytes = static_cast<int32_t>(bits / 8);
        if (uint64_t{mode.dwWidth} * mode.dwHeight * (bits / 8 + 2) > driverCaps.dwVidMemFree) g.windowedPossible = 0;
    } else {
        g.windowedPossible = 0;
    }
    g.modeCount = 0;
    dd->EnumDisplayModes(0, nullptr, nullptr, ModeStep);
    Release(d3d);
    Release(dd);
    g.enumerated = 1;
    g.haveDriverGuid = guid != nullptr;
    if (guid) g.driverGuid = *guid;
    return FALSE;
}

// Whether a Direct3D device can be made on the chosen driver: a small off-screen target on a
// hidden window, hardware device first, then the RGB software device.
bool DeviceWorks() {
    HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, nullptr, nullptr);
    if (!w) return false;
    IDirectDraw7* dd = nullptr;
    IDirect3D7* d3d = nullptr;
    bool ok = false;
    auto create = reinterpret_cast<PFN_CreateEx>(reinterpret_cast<void (*)()>(g.entries[5]));
    GUID* driver = g.haveDriverGuid ? &g.driverGuid : nullptr;
    if (SUCCEEDED(create(driver, reinterpret_cast<void**>(&dd), kIidDirectDraw7, nullptr)) && dd &&
        SUCCEEDED(dd->SetCooperativeLevel(w, DDSCL_NORMAL | DDSCL_FPUPRESERVE)) &&
        SUCCEEDED(dd->QueryInterface(kIidDirect3D7, reinterpret_cast<void**>(&d3d))) && d3d) {
        const GUID* devices[2] = {&g.deviceGuid, &kvdxRgbDevice};
        for (int k = 0; k < 2 && !ok; ++k) {
            DDSURFACEDESC2 d;
            std::memset(&d, 0, sizeof d);
            d.dwSize = sizeof d;
            d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
            d.dwWidth = d.dwHeight = 16;
            d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | (k ? DDSCAPS_SYSTEMMEMORY : DDSCAPS_VIDEOMEMORY);
            IDirectDrawSurface7* target = nullptr;
            IDirect3DDevice7* device = nullptr;
            if (SUCCEEDED(dd->CreateSurface(&d, &target, nullptr)) && target &&
                SUCCEEDED(d3d->CreateDevice(*devices[k], target, &device)) && device)
                ok = true;
            Release(device);
            Release(target);
        }
    }
    Release(d3d);
    Release(dd);
    DestroyWindow(w);
    return ok;
}
}  // namespace kvdxdetect

OVVISU_API int dxDirectXExists() {
    using kvdxdetect::g;
    g.available = 0;
    g.lastError = 0;
    g.enumerated = 0;
    if (!kvdxdetect::Load()) return 0;
    auto enumerate = reinterpret_cast<kvdxdetect::PFN_EnumExA>(reinterpret_cast<void (*)()>(g.entries[3]));
    if (FAILED(enumerate(kvdxdetect::DriverStep, nullptr, DDENUM_DETACHEDSECONDARYDEVICES | DDENUM_NONDISPLAYDEVICES)))
        return 0;
    // A driver counts only when a device can really be made on it (a display driver without
    // 3D support answers the enumeration but fails there): failing means not available.
    g.available = g.enumerated && kvdxdetect::DeviceWorks();
    if (!g.windowedPossible) g.lastError = kvdxFullScreenOnly;
    if (!g.available) {
        g.lastError = kvdxNoDevice;
        return 0;
    }
    return g.windowedPossible ? 1 : 0;
}

OVVISU_API int dxGetLastError() { return kvdxdetect::g.lastError; }

OVVISU_API int kvdxGetDisplayModes(kvdxDisplayMode** modesOut, int32_t* countOut) {
    using kvdxdetect::g;
    if (!modesOut || !countOut) return 0;
    if (g.modeCount > 0 && g.available) {
        *modesOut = g.modes;
        *countOut = g.modeCount;
        return 1;
    }
    *modesOut = nullptr;
    *countOut = 0;
    return 0;
}

OVVISU_API int kvdxSelectDisplayMode(int32_t fullScreen, int32_t index) {
    using kvdxdetect::g;
    if (!g.available) return 0;
    if (fullScreen) {
        if (index < 0 || index >= g.modeCount) return 0;
        g.modeWidth = g.modes[index].width;
        g.modeHeight = g.modes[index].height;
        g.modeBits = g.modes[index].bitsPerPixel;
        g.fullScreenSelected = 1;
        return 1;
    }
    if (!g.windowedPossible) return 0;
    g.fullScreenSelected = 0;
    return 1;
}

OVVISU_API int dxInit(RamStruct** recordOut, int32_t* widthOut, int32_t* heightOut, int32_t* windowedOut) {
    using kvdxdetect::g;
    if (!g.available) return 0;
    if (widthOut) *widthOut = static_cast<int32_t>(g.desktopWidth);
    if (heightOut) *heightOut = static_cast<int32_t>(g.desktopHeight);
    if (windowedOut) *windowedOut = g.fullScreenSelected ? 0 : 1;
    // The record has no memory behind it: every call on it goes to the back-end.
    g.record.pixels = reinterpret_cast<void*>(uintptr_t{kvdxdetect::kMarker});
    g.record.zValues = reinterpret_cast<int16_t*>(uintptr_t{kvdxdetect::kMarker});
    g.record.bytesPerPixel = 2;
    g.record.colourCount = 0;
    g.record.colours = nullptr;
    if (recordOut) *recordOut = &g.record;
    g.displayOn = 1;
    return 1;
}

OVVISU_API int dxDirectXSetUse(int32_t use) {
    using kvdxdetect::g;
    if (!g.available) return 0;
    g.inUse = use;
    kvUseDirectX = use ? 1 : 0;
    return 1;
}

int kvdxDriverEnumerated() { return kvdxdetect::g.enumerated; }

int kvdxAvailable() { return kvdxdetect::g.available; }
int kvdxDisplayOn() { return kvdxdetect::g.displayOn; }
void kvdxSetDisplayOn(int on) { kvdxdetect::g.displayOn = on; }
int kvdxWindowedPossible() { return kvdxdetect::g.windowedPossible; }
int32_t kvdxDisplayBytesPerPixel() { return kvdxdetect::g.displayBytes; }
int32_t kvdxDepthBytesPerValue() { return kvdxdetect::g.depthBytes; }

const GUID kvdxIidDirect3D7 = kvdxdetect::kIidDirect3D7;
const GUID kvdxRgbDevice = {0xA4665C60, 0x2673, 0x11CF, {0xA3, 0x1A, 0x00, 0xAA, 0x00, 0xB9, 0x33, 0x56}};

kvdxDriverChoice kvdxChoice() {
    using kvdxdetect::g;
    kvdxDriverChoice c{};
    c.driver = g.haveDriverGuid ? &g.driverGuid : nullptr;
    c.device = g.deviceGuid;
    c.fullScreen = g.fullScreenSelected;
    c.modeWidth = g.modeWidth;
    c.modeHeight = g.modeHeight;
    c.modeBits = g.modeBits;
    return c;
}

HRESULT kvdxCreateDirectDraw(const GUID* driver, IDirectDraw7** out) {
    using kvdxdetect::g;
    *out = nullptr;
    if (!kvdxdetect::Load()) return E_FAIL;
    auto create = reinterpret_cast<kvdxdetect::PFN_CreateEx>(reinterpret_cast<void (*)()>(g.entries[5]));
    return create(const_cast<GUID*>(driver), reinterpret_cast<void**>(out), kvdxdetect::kIidDirectDraw7, nullptr);
}

void kvdxUnloadLibrary() {
    using kvdxdetect::g;
    if (g.library) FreeLibrary(g.library);
    g.library = nullptr;
    std::memset(g.entries, 0, sizeof g.entries);
}

void kvdxSetDisplayBytes(int32_t bytes) { kvdxdetect::g.displayBytes = bytes; }
