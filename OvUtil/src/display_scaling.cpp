// Display scaling: the process's DPI awareness and per-monitor scaling queries, through the
// platform functions looked up by name, so the library also loads where they are missing.
#include <shellscalingapi.h>

#include "OvUtilGfx.h"

namespace {

using PFN_SetProcessDpiAwareness = HRESULT(WINAPI*)(PROCESS_DPI_AWARENESS);
using PFN_GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
using PFN_GetScaleFactorForDevice = DEVICE_SCALE_FACTOR(WINAPI*)(DISPLAY_DEVICE_TYPE);
using PFN_GetScaleFactorForMonitor = HRESULT(WINAPI*)(HMONITOR, DEVICE_SCALE_FACTOR*);
using PFN_GetSystemMetricsForDpi = int(WINAPI*)(int, UINT);

template <class Fn>
Fn Resolve(HMODULE module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// Process-wide, set by __SetProcessDpiAwareness; callers use it from the UI thread.
struct Scaling {
    PFN_SetProcessDpiAwareness setAwareness = nullptr;
    PFN_GetDpiForMonitor dpiForMonitor = nullptr;
    PFN_GetScaleFactorForDevice scaleForDevice = nullptr;
    PFN_GetScaleFactorForMonitor scaleForMonitor = nullptr;
    PFN_GetSystemMetricsForDpi metricsForDpi = nullptr;
    int available = 0;
} g_scaling;

void LookUpScalingFunctions() {
    HMODULE shcore = ::LoadLibraryA("Shcore.dll");
    HMODULE user32 = ::LoadLibraryA("User32.dll");
    g_scaling.setAwareness = Resolve<PFN_SetProcessDpiAwareness>(shcore, "SetProcessDpiAwareness");
    g_scaling.dpiForMonitor = Resolve<PFN_GetDpiForMonitor>(shcore, "GetDpiForMonitor");
    g_scaling.scaleForDevice =
        Resolve<PFN_GetScaleFactorForDevice>(shcore, "GetScaleFactorForDevice");
    g_scaling.scaleForMonitor =
        Resolve<PFN_GetScaleFactorForMonitor>(shcore, "GetScaleFactorForMonitor");
    g_scaling.metricsForDpi = Resolve<PFN_GetSystemMetricsForDpi>(user32, "GetSystemMetricsForDpi");
}

bool MonitorRect(HMONITOR monitor, RECT& rect) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);  // the platform reads the record's size first
    if (!monitor || !::GetMonitorInfoA(monitor, &info)) return false;
    rect = info.rcMonitor;
    return true;
}

}  // namespace

OVUTIL_CAPI int __SetProcessDpiAwareness(int awareness) {
    if (!g_scaling.available) LookUpScalingFunctions();
    int result = 0;
    if (g_scaling.setAwareness)
        result = g_scaling.setAwareness(static_cast<PROCESS_DPI_AWARENESS>(awareness));
    g_scaling.available =
        (g_scaling.setAwareness && g_scaling.dpiForMonitor && g_scaling.scaleForDevice) ? 1 : 0;
    return result;
}

OVUTIL_CAPI int ProcessDpiAwarenessAvailable(void) { return g_scaling.available; }

OVUTIL_CAPI UINT __GetDPIForMonitor(POINT point) {
    HMONITOR monitor = ::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (!g_scaling.available || !g_scaling.dpiForMonitor) return 1;
    UINT dpiX = 1, dpiY = 1;
    g_scaling.dpiForMonitor(monitor, MDT_ANGULAR_DPI, &dpiX, &dpiY);
    return dpiX;
}

OVUTIL_CAPI BOOL __GetPhysicalCursorPos(HWND window, POINT* point) {
    if (!point) return FALSE;
    ::GetPhysicalCursorPos(point);
    return ::PhysicalToLogicalPoint(window, point);
}

// Asks the platform directly, whether or not the awareness was set.
OVUTIL_CAPI int __GetScalingFactor(HWND window) {
    static const auto scaleForMonitor =
        Resolve<PFN_GetScaleFactorForMonitor>(::LoadLibraryA("Shcore.dll"), "GetScaleFactorForMonitor");
    HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    DEVICE_SCALE_FACTOR scale = SCALE_100_PERCENT;
    if (scaleForMonitor) scaleForMonitor(monitor, &scale);
    return static_cast<int>(scale);
}

// Not used by the system itself; answers 0 where scaling or the monitor is not available.
OVUTIL_CAPI int __GetSystemMetrics(int index, int x, int y) {
    RECT primary{};
    const int primaryWidth =
        MonitorRect(::MonitorFromWindow(::GetDesktopWindow(), MONITOR_DEFAULTTOPRIMARY), primary)
            ? primary.right - primary.left
            : 0;
    HMONITOR monitor = ::MonitorFromPoint(POINT{x - 2560, y}, MONITOR_DEFAULTTONEAREST);
    RECT rect{};
    if (!g_scaling.available || !MonitorRect(monitor, rect)) return 0;
    if (index == 0) return (rect.right - rect.left) - primaryWidth;
    if (index == 1) return rect.bottom - rect.top;
    return ::GetSystemMetrics(index);
}
