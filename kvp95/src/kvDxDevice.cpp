// DirectX device set-up of a context: in hardware, falling back to the Direct3D RGB software
// device in a window; shut-down, and recovery of lost surfaces.
#include <windows.h>

#include <cstring>

#include "kvdxint.h"

namespace kvdxdevice {

template <class T> void Release(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

void ReleaseAll(kvdxHook* h) {
    kvdxFreeCache(h);
    Release(h->device);
    if (h->target && h->depth) h->target->DeleteAttachedSurface(0, h->depth);
    Release(h->depth);
    if (!h->fullScreen) Release(h->target);
    else h->target = nullptr;  // the flip chain's back buffer goes with the primary surface
    Release(h->primary);
    Release(h->d3d);
    Release(h->dd);
    h->initialised = 0;
    h->inScene = 0;
    h->batchCount = 0;
    h->tex0 = h->tex1 = nullptr;
    h->boundTex = h->boundLight = nullptr;
}

HRESULT CALLBACK DepthStep(LPDDPIXELFORMAT pf, LPVOID ctx) {
    auto* out = static_cast<DDPIXELFORMAT*>(ctx);
    if (!(pf->dwFlags & DDPF_ZBUFFER) || (pf->dwFlags & DDPF_STENCILBUFFER)) return D3DENUMRET_OK;
    if (pf->dwZBufferBitDepth == 16) {
        *out = *pf;
        return D3DENUMRET_CANCEL;
    }
    if (pf->dwZBufferBitDepth == 32) *out = *pf;
    return D3DENUMRET_OK;
}

DDSURFACEDESC2 Desc() {
    DDSURFACEDESC2 d;
    std::memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    return d;
}

// The client area as rectangle, width and height; false for an empty one.
bool WindowArea(kvdxHook* h) {
    kvdxScreenRect(h);
    h->width = h->screen.right - h->screen.left;
    h->height = h->screen.bottom - h->screen.top;
    return h->width > 0 && h->height > 0;
}

bool PrimaryInWindow(kvdxHook* h) {
    if (FAILED(h->dd->SetCooperativeLevel(h->window, DDSCL_NORMAL | DDSCL_FPUPRESERVE))) return false;
    DDSURFACEDESC2 d = Desc();
    d.dwFlags = DDSD_CAPS;
    d.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (FAILED(h->dd->CreateSurface(&d, &h->primary, nullptr))) return false;
    DDPIXELFORMAT pf;
    std::memset(&pf, 0, sizeof pf);
    pf.dwSize = sizeof pf;
    if (SUCCEEDED(h->primary->GetPixelFormat(&pf))) kvdxSetDisplayBytes(static_cast<int32_t>(pf.dwRGBBitCount / 8));
    IDirectDrawClipper* clipper = nullptr;
    if (SUCCEEDED(h->dd->CreateClipper(0, &clipper, nullptr))) {
        clipper->SetHWnd(0, h->window);
        h->primary->SetClipper(clipper);
        clipper->Release();
    }
    return true;
}

bool TargetInWindow(kvdxHook* h, bool software) {
    DDSURFACEDESC2 d = Desc();
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    d.dwWidth = static_cast<DWORD>(h->width);
    d.dwHeight = static_cast<DWORD>(h->height);
    d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE |
                       (software ? DDSCAPS_SYSTEMMEMORY : DDSCAPS_VIDEOMEMORY);
    if (!software && h->antiAlias) d.ddsCaps.dwCaps2 = DDSCAPS2_HINTANTIALIASING;
    return SUCCEEDED(h->dd->CreateSurface(&d, &h->target, nullptr));
}

bool FullScreen(kvdxHook* h, const kvdxDriverChoice& c) {
    h->screen = {0, 0, static_cast<LONG>(c.modeWidth), static_cast<LONG>(c.modeHeight)};
    h->width = static_cast<int32_t>(c.modeWidth);
    h->height = static_cast<int32_t>(c.modeHeight);
    if (FAILED(h->dd->SetCooperativeLevel(h->window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE | DDSCL_FPUPRESERVE)) ||
        FAILED(h->dd->SetDisplayMode(c.modeWidth, c.modeHeight, c.modeBits, 0, 0)))
        return false;
    DDSURFACEDESC2 d = Desc();
    d.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    d.dwBackBufferCount = 1;
    d.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_3DDEVICE;
    if (FAILED(h->dd->CreateSurface(&d, &h->primary, nullptr))) return false;
    DDSCAPS2 back{};
    back.dwCaps = DDSCAPS_BACKBUFFER;
    if (FAILED(h->primary->GetAttachedSurface(&back, &h->target))) return false;
    h->target->Release();  // the chain owns it
    kvdxSetDisplayBytes(static_cast<int32_t>(c.modeBits / 8));
    return true;
}

bool DepthAndDevice(kvdxHook* h, const GUID& device, bool software) {
    if (FAILED(h->dd->QueryInterface(kvdxIidDirect3D7, reinterpret_cast<void**>(&h->d3d))) || !h->d3d) return false;
    DDPIXELFORMAT z;
    std::memset(&z, 0, sizeof z);
    h->d3d->EnumZBufferFormats(device, DepthStep, &z);
    if (!(z.dwFlags & DDPF_ZBUFFER)) return false;
    DDSURFACEDESC2 d = Desc();
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    d.dwWidth = static_cast<DWORD>(h->width);
    d.dwHeight = static_cast<DWORD>(h->height);
    d.ddpfPixelFormat = z;
    d.ddsCaps.dwCaps = DDSCAPS_ZBUFFER | (software ? DDSCAPS_SYSTEMMEMORY : DDSCAPS_VIDEOMEMORY);
    if (FAILED(h->dd->CreateSurface(&d, &h->depth, nullptr)) || FAILED(h->target->AddAttachedSurface(h->depth)))
        return false;
    if (FAILED(h->d3d->CreateDevice(device, h->target, &h->device)) || !h->device) return false;
    D3DVIEWPORT7 vp{0, 0, static_cast<DWORD>(h->width), static_cast<DWORD>(h->height), 0.0f, 1.0f};
    return SUCCEEDED(h->device->SetViewport(&vp));
}

void RenderStates(kvdxHook* h, bool hardware) {
    IDirect3DDevice7* d = h->device;
    h->flags = kvdxDepth;
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    if (hardware) {
        d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        d->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    }
    d->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_LESSEQUAL);
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
    d->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
    if (hardware) d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    d->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    d->SetRenderState(D3DRENDERSTATE_CLIPPING, FALSE);
    d->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE);
    d->SetRenderState(D3DRENDERSTATE_COLORVERTEX, FALSE);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
    d->SetRenderState(D3DRENDERSTATE_FILLMODE, D3DFILL_SOLID);
}

HRESULT Hardware(kvdxHook* h) {
    const kvdxDriverChoice c = kvdxChoice();
    if (FAILED(kvdxCreateDirectDraw(c.driver, &h->dd)) || !h->dd) return E_FAIL;
    if (c.fullScreen) {
        if (!FullScreen(h, c)) return E_FAIL;
    } else {
        if (!WindowArea(h)) {
            h->visible = 0;
            return S_OK;
        }
        if (!PrimaryInWindow(h) || !TargetInWindow(h, false)) return E_FAIL;
    }
    if (!DepthAndDevice(h, c.device, false)) return E_FAIL;
    if (!kvdxChooseTextureFormat(h->device, &h->texFormat) || !kvdxChooseTextureFormat(h->device, &h->lightFormat))
        return E_FAIL;
    D3DDEVICEDESC7 desc;
    std::memset(&desc, 0, sizeof desc);
    if (SUCCEEDED(h->device->GetCaps(&desc))) {
        const bool two = desc.wMaxTextureBlendStages > 1 && desc.wMaxSimultaneousTextures > 1 &&
                         (desc.dwTextureOpCaps & D3DTEXOPCAPS_MODULATE);
        h->caps = two ? 1u : 0u;
        h->maxTexWidth = static_cast<int32_t>(desc.dwMaxTextureWidth);
        h->maxTexHeight = static_cast<int32_t>(desc.dwMaxTextureHeight);
        h->antiAlias = (desc.dpcTriCaps.dwRasterCaps & D3DPRASTERCAPS_ANTIALIASSORTINDEPENDENT) ? 1 : 0;
    }
    RenderStates(h, true);
    h->initialised = 1;
    h->software = 0;
    return S_OK;
}

HRESULT Software(kvdxHook* h) {
    const kvdxDriverChoice c = kvdxChoice();
    const auto fail = [h] {
        kvdxNotify(h, kvdxMsgDeviceFailed, kvdxTell::SendWindowPostParent);
        return E_FAIL;
    };
    if (c.fullScreen) return fail();
    if (FAILED(kvdxCreateDirectDraw(c.driver, &h->dd)) || !h->dd) return fail();
    if (!WindowArea(h)) {
        h->visible = 0;
        return S_OK;
    }
    if (!PrimaryInWindow(h) || !TargetInWindow(h, true) || !DepthAndDevice(h, kvdxRgbDevice, true) ||
        !kvdxChooseTextureFormat(h->device, &h->texFormat))
        return fail();
    D3DDEVICEDESC7 desc;
    std::memset(&desc, 0, sizeof desc);
    if (SUCCEEDED(h->device->GetCaps(&desc))) {
        h->maxTexWidth = static_cast<int32_t>(desc.dwMaxTextureWidth);
        h->maxTexHeight = static_cast<int32_t>(desc.dwMaxTextureHeight);
    }
    RenderStates(h, false);
    h->initialised = 1;
    h->software = 1;
    return S_OK;
}

}  // namespace kvdxdevice

HRESULT kvdxSetUp(kvdxHook* h) {
    using namespace kvdxdevice;
    if (!h->visible) return S_OK;
    ReleaseAll(h);
    if (SUCCEEDED(Hardware(h))) return S_OK;
    ReleaseAll(h);
    if (!h->visible) return S_OK;
    if (SUCCEEDED(Software(h))) return S_OK;
    ReleaseAll(h);
    return E_FAIL;
}

void kvdxShutDownDevice(kvdxHook* h) {
    if (!h) return;
    if (h->inScene && h->device) {
        FlushVertexBuffer();
        h->device->EndScene();
        h->inScene = 0;
    }
    kvdxFreeCache(h);
    if (h->fullScreen && h->dd) {
        h->dd->RestoreDisplayMode();
        h->dd->SetCooperativeLevel(h->window, DDSCL_NORMAL);
    }
    kvdxdevice::ReleaseAll(h);
}

HRESULT kvdxRecover(kvdxHook* h) {
    if (h->inScene) return S_OK;
    IDirectDrawSurface7* surfaces[3] = {h->primary, h->target, h->depth};
    bool usable = true;
    for (IDirectDrawSurface7* s : surfaces) {
        if (!s) {
            usable = false;
            continue;
        }
        if (s->IsLost() == DDERR_SURFACELOST && FAILED(s->Restore())) usable = false;
    }
    if (usable) {
        kvdxFreeCache(h);
        kvdxNotify(h, kvdxMsgContentsLost, kvdxTell::SendWindowPostParent);
        return S_OK;
    }
    kvdxShutDownDevice(h);
    if (SUCCEEDED(kvdxSetUp(h))) {
        kvdxNotify(h, kvdxMsgContentsLost, kvdxTell::PostBoth);
        return S_OK;
    }
    kvdxNotify(h, kvdxMsgDeviceFailed, kvdxTell::PostBoth);
    return E_FAIL;
}
