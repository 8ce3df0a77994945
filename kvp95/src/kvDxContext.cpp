// DirectX contexts: one record per window the main program renders into, attached as a window
// property, with the window subclassed so that size changes, painting and destruction reach
// the back-end. One context is current; scenes open and close on it and it is presented.
#include <windows.h>

#include <cstdlib>

#include "kvbackend.h"
#include "kvcore.h"
#include "kvdxint.h"

namespace kvdxcontext {
const char kProp[] = "kvdxHook";

struct HookedWindow {
    HWND window;
    HookedWindow* next;
};
HookedWindow* g_hooked = nullptr;
kvdxHook* g_current = nullptr;

kvdxHook* Lookup(HWND window) {
    auto* h = static_cast<kvdxHook*>(GetPropA(window, kProp));
    return h && h->magic == kvdxHookMagic ? h : nullptr;
}

void Append(HWND window) {
    HookedWindow** link = &g_hooked;
    for (; *link; link = &(*link)->next)
        if ((*link)->window == window) return;
    auto* node = static_cast<HookedWindow*>(std::calloc(1, sizeof(HookedWindow)));
    if (!node) return;
    node->window = window;
    *link = node;
}

void Remove(HWND window) {
    for (HookedWindow** link = &g_hooked; *link; link = &(*link)->next) {
        if ((*link)->window != window) continue;
        HookedWindow* gone = *link;
        *link = gone->next;
        std::free(gone);
        return;
    }
}

void RemoveHook(HWND window);

LRESULT CALLBACK HookProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
    kvdxHook* h = Lookup(window);
    if (!h) return DefWindowProcA(window, msg, wp, lp);
    const WNDPROC previous = h->previous;
    switch (msg) {
    case WM_DESTROY:
        RemoveHook(window);
        break;
    case WM_PAINT:
        if (h->visible && h->initialised) dxBufferSwap(h);
        break;
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        if (!h->fullScreen && pos && pos->cx == h->width && pos->cy == h->height && pos->x == h->screen.left &&
            pos->y == h->screen.top)
            break;
    }
        [[fallthrough]];
    case WM_SIZE:
        if (msg == WM_SIZE && wp == SIZE_MINIMIZED) {
            h->visible = 0;
            break;
        }
        h->visible = 1;
        if (!h->fullScreen && kvdxAvailable()) {
            kvdxShutDownDevice(h);
            if (FAILED(kvdxSetUp(h))) kvdxNotify(h, kvdxMsgDeviceFailed, kvdxTell::SendBoth);
        }
        break;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == SC_MONITORPOWER || (wp & 0xFFF0) == SC_SCREENSAVE) h->visible = 0;
        break;
    default:
        break;
    }
    return CallWindowProcA(previous, window, msg, wp, lp);
}

kvdxHook* CreateHook(HWND window) {
    auto* h = static_cast<kvdxHook*>(kvAllocZeroed("???", 99999, sizeof(kvdxHook), "kvdxHook", 1, "", 0));
    if (!h) return nullptr;
    h->visible = 1;
    h->magic = kvdxHookMagic;
    h->window = window;
    h->cache.head = 1;
    h->cache.prev = h->cache.next = &h->cache;
    h->fullScreen = kvdxChoice().fullScreen;
    const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!proc) {
        std::free(h);
        return nullptr;
    }
    if (proc != HookProc) {
        h->previous = proc;
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HookProc));
    }
    SetPropA(window, kProp, h);
    if (h->fullScreen) SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~WS_CHILD);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    Append(window);
    return h;
}

void RemoveHook(HWND window) {
    kvdxHook* h = Lookup(window);
    if (!h) return;
    g_current = h;
    kvdxShutDownDevice(h);
    if (h->previous) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(h->previous));
    h->magic = 0;
    std::free(h);
    g_current = nullptr;
    RemovePropA(window, kProp);
    Remove(window);
}

// Makes the window's context current, creating and setting it up on first use.
int Select(HWND window) {
    if (!IsWindow(window)) return 0;
    if (g_current && g_current->inScene && g_current->window != window) dxEndPaint();
    if (kvdxHook* h = Lookup(window)) {
        g_current = h;
        return 1;
    }
    kvdxHook* h = CreateHook(window);
    if (!h) return 0;
    g_current = h;
    h->initialised = 0;
    if (FAILED(kvdxSetUp(h))) return 0;
    h->initialised = 1;
    return 1;
}

HRESULT Present(kvdxHook* h) {
    if (!h->initialised || !h->visible) return 0;
    if (h->inScene) {
        FlushVertexBuffer();
        h->inScene = 0;
        if (FAILED(h->device->EndScene())) return E_FAIL;
    }
    if (h->fullScreen) {
        HRESULT r = h->primary->Flip(nullptr, DDFLIP_WAIT);
        if (r == DDERR_SURFACELOST) {
            if (FAILED(kvdxRecover(h))) return r;
            r = h->primary->Flip(nullptr, DDFLIP_WAIT);
            return FAILED(r) ? r : 0;
        }
        return 0;
    }
    kvdxScreenRect(h);
    h->width = h->screen.right - h->screen.left;
    h->height = h->screen.bottom - h->screen.top;
    if (h->primary->IsLost() == DDERR_SURFACELOST) {
        const HRESULT r = kvdxRecover(h);
        if (FAILED(r)) return r;
    }
    while (h->primary->GetBltStatus(DDGBS_ISBLTDONE) == DDERR_WASSTILLDRAWING) Sleep(0);
    HRESULT r = h->primary->Blt(&h->screen, h->target, nullptr, DDBLT_WAIT, nullptr);
    if (r == DDERR_SURFACELOST) {
        if (FAILED(kvdxRecover(h))) return r;
        r = h->primary->Blt(&h->screen, h->target, nullptr, DDBLT_WAIT, nullptr);
    }
    return FAILED(r) ? r : 0;
}
}  // namespace kvdxcontext

kvdxHook* kvdxCurrent() { return kvdxcontext::g_current; }

void kvdxScreenRect(kvdxHook* h) {
    RECT r{};
    GetClientRect(h->window, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    ClientToScreen(h->window, &tl);
    ClientToScreen(h->window, &br);
    h->screen = {tl.x, tl.y, br.x, br.y};
}
kvdxHook* kvdxContextOf(HWND window) { return kvdxcontext::Lookup(window); }

HWND kvdxHookedWindow(int index) {
    kvdxcontext::HookedWindow* w = kvdxcontext::g_hooked;
    for (int i = 0; w && i < index; ++i) w = w->next;
    return w ? w->window : nullptr;
}

void kvdxNotify(kvdxHook* h, UINT message, kvdxTell how) {
    HWND parent = GetParent(h->window);
    if (how == kvdxTell::PostBoth) PostMessageA(h->window, message, 0, 0);
    else SendMessageA(h->window, message, 0, 0);
    if (!parent) return;
    if (how == kvdxTell::SendBoth) SendMessageA(parent, message, 0, 0);
    else PostMessageA(parent, message, 0, 0);
}

void dxForgetAllTextures(const kvTexPixelBlock*) { kvdxEmptyAllCaches(); }

OVVISU_API int dxDirectXSetContext(HWND window) {
    using namespace kvdxcontext;
    if (!window) {
        g_current = nullptr;
        return 1;
    }
    if (g_current && g_current->window == window) return 1;
    return Select(window);
}

OVVISU_API int dxDispOnOff(int32_t on, HWND window) {
    if (!kvdxAvailable()) return 0;
    kvdxSetDisplayOn(0);
    if (!on) {
        if (window) kvdxcontext::RemoveHook(window);
        return 0;
    }
    if (!dxDirectXSetContext(window)) return 0;
    kvdxSetDisplayOn(1);
    return 1;
}

OVVISU_API int dxBeginPaint() {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return 0;
    if (h->inScene) return 1;
    if (FAILED(h->dd->TestCooperativeLevel())) {
        kvdxShutDownDevice(h);
        return SUCCEEDED(kvdxSetUp(h)) ? 1 : 0;
    }
    if (h->primary->IsLost() == DDERR_SURFACELOST && FAILED(h->primary->Restore())) return 0;
    if (FAILED(h->device->BeginScene())) return SUCCEEDED(kvdxRecover(h)) ? 1 : 0;
    h->inScene = 1;
    return 1;
}

OVVISU_API int dxEndPaint() {
    kvdxHook* h = kvdxCurrent();
    if (!h) return 0;
    if (!h->inScene) return 1;
    if (!h->device) return 0;
    FlushVertexBuffer();
    h->inScene = 0;
    return SUCCEEDED(h->device->EndScene()) ? 1 : 0;
}

OVVISU_API HRESULT dxBufferSwap(void* context) {
    auto* h = context ? static_cast<kvdxHook*>(context) : kvdxCurrent();
    // Only records of our own table are taken as contexts.
    bool known = false;
    kvdxForEachContext([&](kvdxHook* c) { known = known || c == h; });
    if (!h || !known || !h->primary || !h->target) return E_FAIL;
    return kvdxcontext::Present(h);
}

OVVISU_API HRESULT dxBufferSwapEx(HWND window) {
    if (!kvdxAvailable() || !IsWindow(window)) return 0;
    kvdxHook* h = kvdxcontext::Lookup(window);
    if (!h || !h->visible || !h->initialised || !h->primary || !h->target) return 0;
    return kvdxcontext::Present(h);
}

int kvdxClearRect(const recttyp* rect, uint32_t colour, float depth, bool withDepth) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return 0;
    const int32_t wasInScene = h->inScene;
    if (wasInScene) dxEndPaint();
    // Engine rows count from the bottom, the target's from the top.
    D3DRECT r{};
    if (rect) {
        r.x1 = rect->x;
        r.x2 = rect->x + rect->w;
        r.y1 = h->height - rect->y - rect->h;
        r.y2 = h->height - rect->y;
    }
    const DWORD what = D3DCLEAR_TARGET | (withDepth && h->depth ? D3DCLEAR_ZBUFFER : 0);
    h->device->Clear(rect ? 1 : 0, rect ? &r : nullptr, what, colour, depth, 0);
    if (wasInScene) dxBeginPaint();
    return 1;
}

OVVISU_API int dxBufferClear(const recttyp* rect, uint32_t colour, float depth) {
    kvdxClearRect(rect, colour, depth, true);
    return 0;
}

OVVISU_API int dxGetDC(HDC* dcOut, int32_t* wasInSceneOut) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !dcOut || !wasInSceneOut || !h->window || !h->device || !h->target) return 0;
    *dcOut = nullptr;
    *wasInSceneOut = h->inScene;
    if (h->inScene && !dxEndPaint()) return 0;
    return SUCCEEDED(h->target->GetDC(dcOut)) ? 1 : 0;
}

OVVISU_API int dxReleaseDC(HDC* dc, int32_t beginAgain) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !dc || !h->target || FAILED(h->target->ReleaseDC(*dc))) return 0;
    if (beginAgain && !dxBeginPaint()) return 0;
    *dc = nullptr;
    return 1;
}

OVVISU_API int dxShutDown() {
    kvdxEmptyAllCaches();
    if (kvdxHook* h = kvdxCurrent()) kvdxShutDownDevice(h);
    kvdxSetDisplayOn(0);
    kvdxUnloadLibrary();
    return 1;
}

int kvdxMoveWindow() {
    kvdxHook* h = kvdxCurrent();
    if (!h) return 0;
    kvdxScreenRect(h);
    return 1;
}

int kvdxResizeWindow() {
    kvdxHook* h = kvdxCurrent();
    if (!h) return 0;
    kvdxShutDownDevice(h);
    return SUCCEEDED(kvdxSetUp(h)) ? 1 : 0;
}
