// DirectX texture cache: engine textures uploaded on first use into mip-mapped surfaces of
// the device, kept per context and keyed by the pixel block, bound to the two texture stages.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "kvdxint.h"

namespace kvdxtexcache {

HRESULT CALLBACK FormatStep(LPDDPIXELFORMAT pf, LPVOID ctx) {
    auto* held = static_cast<DDPIXELFORMAT*>(ctx);
    if (pf->dwFlags & (DDPF_LUMINANCE | DDPF_BUMPLUMINANCE | DDPF_BUMPDUDV | DDPF_FOURCC | DDPF_ALPHA))
        return D3DENUMRET_OK;
    const DWORD bits = pf->dwRGBBitCount;
    if (bits % 8 || bits < 16 || bits > 32 || bits >= held->dwRGBBitCount) return D3DENUMRET_OK;
    *held = *pf;
    return bits == 16 ? D3DENUMRET_CANCEL : D3DENUMRET_OK;
}

struct Channel {
    int shift = 0, bits = 0;
};
Channel FromMask(DWORD mask) {
    Channel c;
    if (!mask) return c;
    while (!(mask & 1)) { mask >>= 1; ++c.shift; }
    while (mask & 1) { mask >>= 1; ++c.bits; }
    return c;
}

// Writes one 0x00RRGGBB texel in the surface's format.
void PutTexel(uint8_t* at, uint32_t rgb, DWORD bits, const Channel ch[3]) {
    const uint32_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    if (bits == 16) {
        const uint32_t v = ((r >> (8 - ch[0].bits)) << ch[0].shift) | ((g >> (8 - ch[1].bits)) << ch[1].shift) |
                           ((b >> (8 - ch[2].bits)) << ch[2].shift);
        at[0] = static_cast<uint8_t>(v);
        at[1] = static_cast<uint8_t>(v >> 8);
    } else if (bits == 24) {
        at[0] = static_cast<uint8_t>(r);
        at[1] = static_cast<uint8_t>(g);
        at[2] = static_cast<uint8_t>(b);
    } else {
        const uint32_t v = r * 65536 + g * 256 + b;
        std::memcpy(at, &v, 4);
    }
}

void Unlink(kvdxTexEntry* e) {
    e->prev->next = e->next;
    e->next->prev = e->prev;
}

kvdxTexEntry* Find(kvdxHook* h, const kvTexPixelBlock* block) {
    for (kvdxTexEntry* e = h->cache.next; e != &h->cache; e = e->next)
        if (e->block == block) return e;
    return nullptr;
}

kvdxTexEntry* Create(kvdxHook* h, const kvTexPixelBlock* block, const DDPIXELFORMAT& format, const float* colour) {
    if (!block || !h->dd) return nullptr;
    auto* e = static_cast<kvdxTexEntry*>(std::calloc(1, sizeof(kvdxTexEntry)));
    if (!e) return nullptr;
    e->filter = 1;
    e->block = block;
    int32_t side = 0;
    e->surface = dxTexToTex(h, block, format, colour, &side);
    if (!e->surface) {
        std::free(e);
        return nullptr;
    }
    if (side > 8) e->filter = 2;
    e->next = h->cache.next;
    e->prev = &h->cache;
    h->cache.next->prev = e;
    h->cache.next = e;
    return e;
}

// The entry of a block, made on first use; a lost surface empties every cache first.
kvdxTexEntry* Entry(kvdxHook* h, const kvTexPixelBlock* block, const DDPIXELFORMAT& format, const float* colour) {
    kvdxTexEntry* e = Find(h, block);
    if (e && e->surface->IsLost() == DDERR_SURFACELOST) {
        kvdxEmptyAllCaches();
        e = nullptr;
    }
    return e ? e : Create(h, block, format, colour);
}

void Filter(IDirect3DDevice7* d, DWORD stage, int32_t value) {
    d->SetTextureStageState(stage, D3DTSS_MIPFILTER, static_cast<DWORD>(value));
    d->SetTextureStageState(stage, D3DTSS_MAGFILTER, static_cast<DWORD>(value));
    d->SetTextureStageState(stage, D3DTSS_MINFILTER, static_cast<DWORD>(value));
}

// Copies one level's texels (8-bit through the palette, or the 32-bit chain) into the surface.
bool UploadLevel(IDirectDrawSurface7* s, const kvTexPixelBlock* block, int level, const uint32_t* palette,
                 uint32_t w, uint32_t h, const Channel ch[3]) {
    DDSURFACEDESC2 d;
    std::memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    HRESULT r;
    while ((r = s->Lock(nullptr, &d, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr)) == DDERR_WASSTILLDRAWING) Sleep(0);
    if (FAILED(r)) return false;
    const DWORD bits = d.ddpfPixelFormat.dwRGBBitCount;
    const uint32_t bytes = bits / 8;
    const uint32_t* chain = block->chain && level <= block->chain->levels ? block->chain->level[level].pixels : nullptr;
    const uint8_t* texels = block->level[level].texels;
    for (uint32_t y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(d.lpSurface) + static_cast<size_t>(y) * static_cast<size_t>(d.lPitch);
        for (uint32_t x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            PutTexel(row + x * bytes, chain ? chain[i] : palette[texels[i]], bits, ch);
        }
    }
    return SUCCEEDED(s->Unlock(nullptr));
}

}  // namespace kvdxtexcache

bool kvdxChooseTextureFormat(IDirect3DDevice7* device, DDPIXELFORMAT* out) {
    std::memset(out, 0, sizeof *out);
    out->dwSize = sizeof *out;
    out->dwRGBBitCount = 33;
    device->EnumTextureFormats(kvdxtexcache::FormatStep, out);
    return out->dwRGBBitCount != 33;
}

IDirectDrawSurface7* dxTexToTex(kvdxHook* h, const kvTexPixelBlock* block, const DDPIXELFORMAT& format,
                                const float* colour, int32_t* side) {
    using namespace kvdxtexcache;
    uint32_t w = 1u << block->log2Width, hgt = 1u << block->log2Height;
    int skipped = 0;
    while ((h->maxTexWidth > 0 && w > static_cast<uint32_t>(h->maxTexWidth)) ||
           (h->maxTexHeight > 0 && hgt > static_cast<uint32_t>(h->maxTexHeight))) {
        w = w > 1 ? w / 2 : 1;
        hgt = hgt > 1 ? hgt / 2 : 1;
        ++skipped;
    }
    if (skipped > block->levels) return nullptr;
    // A one-level block uploads its only level.
    const int count = block->levels - skipped > 0 ? block->levels - skipped : 1;
    *side = static_cast<int32_t>(w < hgt ? w : hgt);
    uint32_t palette[256];
    const kvTexLevel& first = block->level[skipped];
    const uint32_t n = first.palette && first.paletteCount ? (first.paletteCount > 256 ? 256 : first.paletteCount) : 0;
    for (uint32_t i = 0; i < 256; ++i) {
        if (!n) {
            palette[i] = i << 16 | i << 8 | i;
            continue;
        }
        const uint32_t e = i < n ? first.palette[i] : 0;
        uint32_t r = (e >> 16) & 255, g = (e >> 8) & 255, b = e & 255;
        if (colour) {
            r = static_cast<uint32_t>(static_cast<float>(r) * colour[0]) & 255;
            g = static_cast<uint32_t>(static_cast<float>(g) * colour[1]) & 255;
            b = static_cast<uint32_t>(static_cast<float>(b) * colour[2]) & 255;
        }
        palette[i] = r << 16 | g << 8 | b;
    }
    DDSURFACEDESC2 d;
    std::memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_TEXTURESTAGE | DDSD_MIPMAPCOUNT;
    d.dwWidth = w;
    d.dwHeight = hgt;
    d.dwMipMapCount = static_cast<DWORD>(count);
    d.ddpfPixelFormat = format;
    d.dwTextureStage = 0;
    d.ddsCaps.dwCaps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP | DDSCAPS_COMPLEX | (h->software ? DDSCAPS_SYSTEMMEMORY : 0);
    if (!h->software) d.ddsCaps.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
    IDirectDrawSurface7* top = nullptr;
    if (FAILED(h->dd->CreateSurface(&d, &top, nullptr)) || !top) return nullptr;
    DDCOLORKEY key{0, 0};
    top->SetColorKey(DDCKEY_SRCBLT, &key);
    const Channel ch[3] = {FromMask(format.dwRBitMask), FromMask(format.dwGBitMask), FromMask(format.dwBBitMask)};
    // Each level is filled, then the next one of the mip chain is taken from it.
    IDirectDrawSurface7* level = top;
    level->AddRef();
    for (int k = 0; k < count && level; ++k) {
        bool ok = UploadLevel(level, block, skipped + k, palette, w, hgt, ch);
        IDirectDrawSurface7* next = nullptr;
        if (ok && k + 1 < count) {
            DDSCAPS2 caps{};
            caps.dwCaps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP;
            ok = SUCCEEDED(level->GetAttachedSurface(&caps, &next)) && next;
        }
        level->Release();
        if (!ok) {
            top->Release();
            return nullptr;
        }
        level = next;
        w = w > 1 ? w / 2 : 1;
        hgt = hgt > 1 ? hgt / 2 : 1;
    }
    return top;
}

void kvdxFreeCache(kvdxHook* h) {
    if (!h || !h->cache.head) return;
    while (h->cache.next != &h->cache) {
        kvdxTexEntry* e = h->cache.next;
        kvdxtexcache::Unlink(e);
        if (e->surface) e->surface->Release();
        std::free(e);
    }
    h->tex0 = h->tex1 = nullptr;
}

void kvdxEmptyAllCaches() {
    kvdxForEachContext([](kvdxHook* h) { kvdxFreeCache(h); });
}

void kvdxSetTex(const kvTexPixelBlock* tex, const kvTexPixelBlock* light, const float* colour) {
    using namespace kvdxtexcache;
    kvdxHook* h = kvdxCurrent();
    if (!tex || !h || !h->device || !h->inScene) return;
    if (tex == h->boundTex && light == h->boundLight) return;
    FlushVertexBuffer();
    kvdxTexEntry* e = Entry(h, tex, h->texFormat, colour);
    if (!e) return;
    if (e->filter != h->filter0) {
        Filter(h->device, 0, e->filter);
        h->filter0 = e->filter;
    }
    h->device->SetTexture(0, e->surface);
    h->tex0 = e->surface;
    if (light && !h->software) {
        kvdxTexEntry* l = Entry(h, light, h->lightFormat, colour);
        if (l) {
            if (l->filter != h->filter1) {
                Filter(h->device, 1, l->filter);
                h->filter1 = l->filter;
            }
            h->device->SetTexture(1, l->surface);
            h->tex1 = l->surface;
        }
    } else if (!light && h->tex1 && !h->software) {
        h->device->SetTexture(1, nullptr);
        h->tex1 = nullptr;
    }
    h->boundTex = tex;
    h->boundLight = light;
}
