// DirectX drawing: the engine's triangles and lines as pre-transformed vertices, batched per
// render mode, with the device's render state kept in step with a few mode flags.
#include <windows.h>

#include <cmath>
#include <cstring>

#include "kvdxint.h"
#include "kvglidetex.h"

namespace kvdxdraw {

constexpr int32_t kNoFilter = 0x7FFFFFFF;

uint32_t Channel(float c) {
    const float v = c < 0 ? 0 : (c > 1 ? 1 : c);
    return static_cast<uint32_t>(v * 255.0f);
}

uint32_t Colour(const float* rgb, uint32_t alpha) {
    return alpha << 24 | Channel(rgb[0]) << 16 | Channel(rgb[1]) << 8 | Channel(rgb[2]);
}

kvdxVertex Vertex(const kvdxHook* h, const kvvtxtyp& v, uint32_t flags, uint32_t colour) {
    kvdxVertex o{};
    o.x = v.dc[0];
    o.y = static_cast<float>(h->height) - v.dc[1] - 1;
    o.z = (flags & kvdxDepth) ? (v.dc[2] + 32767.0f) / 65536.0f : 1.0f;
    o.rhw = (flags & kvdxTextured) && v.dc[3] != 0 ? 1.0f / v.dc[3] : 0.001f;
    o.colour = colour;
    o.tu0 = v.u0;
    o.tv0 = v.v0;
    o.tu1 = v.u;
    o.tv1 = v.v;
    return o;
}

bool Ready(const kvdxHook* h) { return h && h->device && h->inScene; }

kvdxDrawStats g_stats;

void Draw(kvdxHook* h, D3DPRIMITIVETYPE type, kvdxVertex* v, DWORD n) {
    ++g_stats.calls;
    g_stats.vertices += n;
    g_stats.lastVertices = n;
    if (FAILED(h->device->DrawPrimitive(type, kvdxVertexFormat, v, n, 0))) {
        kvdxShutDownDevice(h);
        kvdxNotify(h, kvdxMsgDeviceFailed, kvdxTell::PostBoth);
    }
}

void Append(kvdxHook* h, const kvdxVertex v[3]) {
    if (h->batchCount + 3 > kvdxBatchMax) FlushVertexBuffer();
    std::memcpy(&h->batch[h->batchCount], v, 3 * sizeof(kvdxVertex));
    h->batchCount += 3;
    if (h->batchCount >= kvdxBatchMax) FlushVertexBuffer();
}

}  // namespace kvdxdraw

void FlushVertexBuffer() {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device || !h->batchCount) return;
    const DWORD n = static_cast<DWORD>(h->batchCount);
    h->batchCount = 0;
    kvdxdraw::Draw(h, D3DPT_TRIANGLELIST, h->batch, n);
    kvdxResetBindings(h);
}

void kvdxResetBindings(kvdxHook* h) {
    h->boundTex = h->boundLight = nullptr;
    h->filter0 = h->filter1 = kvdxdraw::kNoFilter;
}

void kvdxApplyFlags(kvdxHook* h, uint32_t flags) {
    const uint32_t diff = h->flags ^ flags;
    if (!diff) return;
    FlushVertexBuffer();
    IDirect3DDevice7* d = h->device;
    const bool hardware = !h->software;
    if ((diff & kvdxTextured) && !(flags & kvdxTextured)) {
        d->SetTexture(0, nullptr);
        if (hardware) d->SetTexture(1, nullptr);
        h->tex0 = h->tex1 = nullptr;
        h->boundTex = h->boundLight = nullptr;
        h->filter0 = h->filter1 = 1;
    }
    if (diff & kvdxLightMap) {
        d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        if (flags & kvdxLightMap) {
            d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
            d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
            if (hardware) {
                d->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
                d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
                d->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
                d->SetTextureStageState(1, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
            }
        } else {
            d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
            if (hardware) {
                d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
                d->SetTextureStageState(1, D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
                d->SetTexture(1, nullptr);
            }
        }
    }
    if (diff & kvdxDepth)
        d->SetRenderState(D3DRENDERSTATE_ZFUNC, (flags & kvdxDepth) ? D3DCMP_LESSEQUAL : D3DCMP_ALWAYS);
    if (diff & kvdxColourKey) d->SetRenderState(D3DRENDERSTATE_COLORKEYENABLE, (flags & kvdxColourKey) ? TRUE : FALSE);
    if (diff & kvdxAlpha) {
        if (flags & kvdxAlpha) {
            if (h->software) {
                d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCCOLOR);
                d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_DESTCOLOR);
            }
            d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
            d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
        } else {
            d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
            d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
        }
    }
    h->flags = flags;
}

// The engine's rasteriser modes as render-mode flags.
uint32_t kvdxFlagsOf(const kvtrityp* tri) {
    uint32_t f = tri->mode & (kvdxDepth | kvdxGouraud | kvdxTextured | kvdxAlpha | kvdxColourKey);
    if (tri->mode & KV_RAST_LIGHTMAP) f |= kvdxLightMap | kvdxTextured;
    return f;
}

namespace kvdxdraw {

void Corners(const kvdxHook* h, const kvtrityp* tri, uint32_t flags, kvdxVertex out[3]) {
    const uint32_t alpha = (flags & kvdxAlpha) ? Channel(tri->opacity) : 0;
    const kvvtxtyp* v[3] = {tri->va, tri->vb, tri->vc};
    for (int i = 0; i < 3; ++i) {
        const kvvtxtyp& src = (flags & kvdxGouraud) ? *v[i] : *v[0];
        out[i] = Vertex(h, *v[i], flags, Colour(src.rgb, alpha));
    }
}

// A light-mapped triangle on a device that cannot blend two textures in one pass: drawn with
// its texture, then multiplied by the light map where it was just drawn.
void TwoPass(kvdxHook* h, kvtrityp* tri, uint32_t flags) {
    const uint32_t base = flags & ~kvdxLightMap;
    kvdxApplyFlags(h, base);
    kvdxVertex v[3];
    Corners(h, tri, base, v);
    kvdxSetTex(tri->texture, nullptr, nullptr);
    FlushVertexBuffer();
    Draw(h, D3DPT_TRIANGLELIST, v, 3);
    if (!h->device || !tri->lightMap) return;
    kvdxSetTex(tri->lightMap, nullptr, tri->va->rgb);
    FlushVertexBuffer();
    IDirect3DDevice7* d = h->device;
    d->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_EQUAL);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ZERO);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_SRCCOLOR);
    for (kvdxVertex& c : v) {
        c.tu0 = c.tu1;
        c.tv0 = c.tv1;
    }
    Draw(h, D3DPT_TRIANGLELIST, v, 3);
    if (!h->device) return;
    d->SetRenderState(D3DRENDERSTATE_ZFUNC, (base & kvdxDepth) ? D3DCMP_LESSEQUAL : D3DCMP_ALWAYS);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, (base & kvdxAlpha) ? TRUE : FALSE);
    const bool softAlpha = h->software && (base & kvdxAlpha);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, softAlpha ? D3DBLEND_SRCCOLOR : D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, softAlpha ? D3DBLEND_DESTCOLOR : D3DBLEND_INVSRCALPHA);
    kvdxResetBindings(h);
}

}  // namespace kvdxdraw

void kvdxTriangle(kvtrityp* tri) {
    using namespace kvdxdraw;
    kvdxHook* h = kvdxCurrent();
    if (!Ready(h) || !tri || !tri->va || !tri->vb || !tri->vc) return;
    const uint32_t flags = kvdxFlagsOf(tri);
    if ((flags & kvdxLightMap) && !(h->caps & 1)) {
        TwoPass(h, tri, flags);
        return;
    }
    kvdxApplyFlags(h, flags);
    if ((flags & kvdxTextured) && tri->texture)
        kvdxSetTex(tri->texture, (flags & kvdxLightMap) ? tri->lightMap : nullptr,
                   (flags & kvdxLightMap) ? tri->va->rgb : nullptr);
    kvdxVertex out[3];
    Corners(h, tri, flags, out);
    Append(h, out);
}

void kvdxLine(const kvscreenpnt* a, const kvscreenpnt* b, const float* colour, int32_t depth,
              const kvlinetyp* style) {
    using namespace kvdxdraw;
    kvdxHook* h = kvdxCurrent();
    if (!Ready(h) || !a || !b) return;
    uint32_t flags = depth ? kvdxDepth : 0;
    const float* ca = colour;
    const float* cb = colour;
    if (style) {
        const bool two = style->gouraud && style->colourA && style->colourB;
        if (style->texture) flags |= kvdxTextured | (two ? kvdxGouraud : 0);
        else if (two) flags |= kvdxGouraud;
        if (style->colourKey) flags |= kvdxColourKey;
        if (style->opacity != 0) flags |= kvdxAlpha;
        if (two) {
            ca = style->colourA;
            cb = style->colourB;
        }
    }
    const float white[3] = {1, 1, 1};
    if (!ca) ca = cb = white;
    FlushVertexBuffer();
    kvdxApplyFlags(h, flags);
    if ((flags & kvdxTextured) && style) kvdxSetTex(style->texture, nullptr, nullptr);
    const uint32_t alpha = (flags & kvdxAlpha) ? Channel(style->opacity) : 0;
    kvvtxtyp pa{}, pb{};
    pa.dc[0] = a->x; pa.dc[1] = a->y; pa.dc[2] = a->z; pa.dc[3] = 1;
    pb.dc[0] = b->x; pb.dc[1] = b->y; pb.dc[2] = b->z; pb.dc[3] = 1;
    pa.u0 = style ? style->uA : 0;
    pb.u0 = style ? style->uB : 0;
    kvdxVertex v[2] = {Vertex(h, pa, flags, Colour(ca, alpha)), Vertex(h, pb, flags, Colour(cb, alpha))};
    Draw(h, D3DPT_LINELIST, v, 2);
}

// ---- exported drawing ---------------------------------------------------------------------------

namespace kvdxdraw {

// 0xTTRRGGBB: a non-zero TT is a transparency.
void Split(uint32_t colour, float rgb[3], uint32_t* tt) {
    rgb[0] = static_cast<float>((colour >> 16) & 255) / 255.0f;
    rgb[1] = static_cast<float>((colour >> 8) & 255) / 255.0f;
    rgb[2] = static_cast<float>(colour & 255) / 255.0f;
    *tt = colour >> 24;
}

// Outcodes against the target: left, right, below, above.
int Code(float x, float y, float w, float hgt) {
    return (x < 0 ? 1 : 0) | (x > w - 1 ? 2 : 0) | (y < 0 ? 4 : 0) | (y > hgt - 1 ? 8 : 0);
}

bool ClipLine(float& x1, float& y1, float& x2, float& y2, float w, float hgt) {
    for (int round = 0; round < 8; ++round) {
        const int c1 = Code(x1, y1, w, hgt), c2 = Code(x2, y2, w, hgt);
        if (!(c1 | c2)) return true;
        if (c1 & c2) return false;
        const int c = c1 ? c1 : c2;
        float x = 0, y = 0;
        if (c & 1) { y = y1 + (y2 - y1) * (0 - x1) / (x2 - x1); x = 0; }
        else if (c & 2) { y = y1 + (y2 - y1) * (w - 1 - x1) / (x2 - x1); x = w - 1; }
        else if (c & 4) { x = x1 + (x2 - x1) * (0 - y1) / (y2 - y1); y = 0; }
        else { x = x1 + (x2 - x1) * (hgt - 1 - y1) / (y2 - y1); y = hgt - 1; }
        if (c == c1) { x1 = x; y1 = y; } else { x2 = x; y2 = y; }
    }
    return false;
}

}  // namespace kvdxdraw

OVVISU_API int dxDrawLine(const float* p1, const float* p2, uint32_t colour) {
    using namespace kvdxdraw;
    if (!kvUseDirectX) return 0;
    kvdxHook* h = kvdxCurrent();
    if (!p1 || !p2 || !Ready(h)) return 1;
    float x1 = p1[0], y1 = p1[1], x2 = p2[0], y2 = p2[1];
    if (!ClipLine(x1, y1, x2, y2, static_cast<float>(h->width), static_cast<float>(h->height))) return 1;
    float rgb[3];
    uint32_t tt = 0;
    Split(colour, rgb, &tt);
    FlushVertexBuffer();
    const uint32_t flags = kvdxDepth | (tt ? kvdxAlpha : 0);
    kvdxApplyFlags(h, flags);
    kvvtxtyp a{}, b{};
    a.dc[0] = x1; a.dc[1] = y1; a.dc[2] = p1[2]; a.dc[3] = 1;
    b.dc[0] = x2; b.dc[1] = y2; b.dc[2] = p2[2]; b.dc[3] = 1;
    const uint32_t c = Colour(rgb, tt ? 255 - tt : 0);
    kvdxVertex v[2] = {Vertex(h, a, flags, c), Vertex(h, b, flags, c)};
    Draw(h, D3DPT_LINELIST, v, 2);
    return 1;
}

OVVISU_API int dxDrawFilledCircle(float x, float y, float depth, float radius, uint32_t colour) {
    using namespace kvdxdraw;
    kvdxHook* h = kvdxCurrent();
    if (!Ready(h)) return 1;
    const float w = static_cast<float>(h->width), hgt = static_cast<float>(h->height);
    if (x + radius < 0 || x - radius > w || y + radius < 0 || y - radius > hgt) return 1;
    const int r = static_cast<int>(radius);
    if (r < 1) return 1;
    float rgb[3];
    uint32_t tt = 0;
    Split(colour, rgb, &tt);
    const uint32_t flags = kvdxDepth | (tt ? kvdxAlpha : 0);
    kvdxApplyFlags(h, flags);
    const uint32_t c = Colour(rgb, tt ? Channel(1.0f - static_cast<float>(tt) / 255.0f) : 0);
    const float step = 6.2831855f / static_cast<float>(2 * r);
    for (int i = 0; i < 2 * r; ++i) {
        kvvtxtyp p[3] = {};
        const float a0 = static_cast<float>(i) * step, a1 = static_cast<float>(i + 1) * step;
        const float xs[3] = {x, x + radius * std::cos(a0), x + radius * std::cos(a1)};
        const float ys[3] = {y, y + radius * std::sin(a0), y + radius * std::sin(a1)};
        kvdxVertex v[3];
        for (int k = 0; k < 3; ++k) {
            p[k].dc[0] = xs[k];
            p[k].dc[1] = ys[k];
            p[k].dc[2] = depth;
            p[k].dc[3] = 1;
            v[k] = Vertex(h, p[k], flags, c);
        }
        Append(h, v);
    }
    return 1;
}

OVVISU_API int kvDxDrawFZFBuffer16(const RamStruct* buffer, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                                   int32_t width, int32_t height, float depth) {
    using namespace kvdxdraw;
    kvdxHook* h = kvdxCurrent();
    if (!buffer || !buffer->pixels || !Ready(h)) return 1;
    FlushVertexBuffer();
    kvdxApplyFlags(h, kvdxDepth);
    for (int32_t row = 0; row < height; ++row) {
        const int32_t by = y + row;
        if (by < 0 || by >= buffer->height - 1) continue;
        for (int32_t col = 0; col < width; ++col) {
            const int32_t bx = x + col;
            if (bx < 0 || bx >= buffer->width - 1) continue;
            const size_t i = static_cast<size_t>(by) * static_cast<size_t>(buffer->width) + static_cast<size_t>(bx);
            uint32_t rgb;
            if (buffer->bytesPerPixel == 4) {
                rgb = static_cast<const uint32_t*>(buffer->pixels)[i] & 0xFFFFFF;
            } else if (buffer->bytesPerPixel == 2) {
                const uint16_t p = static_cast<const uint16_t*>(buffer->pixels)[i];
                rgb = ((p >> 10) & 31u) << 19 | ((p >> 5) & 31u) << 11 | (p & 31u) << 3;
            } else {
                const uint8_t p = static_cast<const uint8_t*>(buffer->pixels)[i];
                rgb = buffer->colours && static_cast<int32_t>(p) < buffer->colourCount ? buffer->colours[p] & 0xFFFFFF : 0;
            }
            const float p1[3] = {static_cast<float>(targetX + col) + 0.49f, static_cast<float>(targetY + row) + 0.49f,
                                 depth};
            const float p2[3] = {p1[0] + 1.0f, p1[1], depth};
            kvvtxtyp a{}, b{};
            a.dc[0] = p1[0]; a.dc[1] = p1[1]; a.dc[2] = depth; a.dc[3] = 1;
            b.dc[0] = p2[0]; b.dc[1] = p2[1]; b.dc[2] = depth; b.dc[3] = 1;
            const float c[3] = {static_cast<float>((rgb >> 16) & 255) / 255.0f,
                                static_cast<float>((rgb >> 8) & 255) / 255.0f, static_cast<float>(rgb & 255) / 255.0f};
            kvdxVertex v[2] = {Vertex(h, a, kvdxDepth, Colour(c, 0)), Vertex(h, b, kvdxDepth, Colour(c, 0))};
            Draw(h, D3DPT_LINELIST, v, 2);
        }
    }
    return 1;
}

OVVISU_API int dxDepthBufferMode(int32_t on) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return 0;
    FlushVertexBuffer();
    h->device->SetRenderState(D3DRENDERSTATE_ZFUNC, on ? D3DCMP_LESSEQUAL : D3DCMP_ALWAYS);
    return 1;
}

OVVISU_API int InitRenderState(int32_t on) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return 0;
    FlushVertexBuffer();
    h->device->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, on ? TRUE : FALSE);
    return 1;
}

OVVISU_API int dxTextureWrap(int32_t wrap) {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return 0;
    FlushVertexBuffer();
    h->device->SetTextureStageState(0, D3DTSS_ADDRESS, wrap ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP);
    return 1;
}

OVVISU_API int dxInUse() { return kvUseDirectX; }

void kvdxResetState() {
    kvdxHook* h = kvdxCurrent();
    if (!h || !h->device) return;
    if (!h->inScene) dxBeginPaint();
    IDirect3DDevice7* d = h->device;
    kvdxResetBindings(h);
    h->tex0 = h->tex1 = nullptr;
    h->flags = kvdxDepth;
    d->SetRenderState(D3DRENDERSTATE_COLORKEYENABLE, FALSE);
    d->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    d->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
    d->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_LESSEQUAL);
    d->SetRenderState(D3DRENDERSTATE_SHADEMODE, D3DSHADE_GOURAUD);
    d->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
    d->SetTexture(0, nullptr);
    if (!h->software) {
        d->SetTexture(1, nullptr);
        d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        d->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        d->SetTextureStageState(2, D3DTSS_COLOROP, D3DTOP_DISABLE);
        d->SetTextureStageState(2, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        d->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
    }
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    if (h->antiAlias) d->SetRenderState(D3DRENDERSTATE_EDGEANTIALIAS, FALSE);
}

void kvdxClearFrame(const recttyp* rect, uint32_t colour, bool depth) {
    if (!kvdxCurrent()) return;
    kvdxResetState();
    kvdxClearRect(rect, colour, 1.0f, depth);
}

kvdxDrawStats& kvdxStats() { return kvdxdraw::g_stats; }

namespace kvdxdraw {

struct SavedStates {
    static constexpr D3DRENDERSTATETYPE kRender[5] = {D3DRENDERSTATE_SRCBLEND, D3DRENDERSTATE_DESTBLEND,
                                                       D3DRENDERSTATE_ALPHABLENDENABLE, D3DRENDERSTATE_ZFUNC,
                                                       D3DRENDERSTATE_COLORKEYENABLE};
    static constexpr D3DTEXTURESTAGESTATETYPE kStage[6] = {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_COLORARG2,
                                                            D3DTSS_ALPHAOP, D3DTSS_ALPHAARG2, D3DTSS_TEXCOORDINDEX};
    DWORD render[5] = {};
    DWORD stage[2][6] = {};
    IDirect3DDevice7* d;
    explicit SavedStates(IDirect3DDevice7* device) : d(device) {
        for (int i = 0; i < 5; ++i) d->GetRenderState(kRender[i], &render[i]);
        for (DWORD st = 0; st < 2; ++st)
            for (int i = 0; i < 6; ++i) d->GetTextureStageState(st, kStage[i], &stage[st][i]);
    }
    void Restore() {
        for (int i = 0; i < 5; ++i) d->SetRenderState(kRender[i], render[i]);
        for (DWORD st = 0; st < 2; ++st)
            for (int i = 0; i < 6; ++i) d->SetTextureStageState(st, kStage[i], stage[st][i]);
    }
};

}  // namespace kvdxdraw

void kvdxAlphaTexTri(const float* p1, const float* p2, const float* p3, kvTexPixelBlock* colour,
                     kvTexPixelBlock* coverage) {
    using namespace kvdxdraw;
    kvdxHook* h = kvdxCurrent();
    if (!Ready(h) || !p1 || !p2 || !p3) return;
    FlushVertexBuffer();
    kvdxApplyFlags(h, kvdxDepth | kvdxTextured);
    const float* p[3] = {p1, p2, p3};
    kvdxVertex v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = {p[i][0], static_cast<float>(h->height) - p[i][1] - 1, 1.0f, 0.001f, 0x00FFFFFFu, p[i][2], p[i][3],
                p[i][2], p[i][3]};
    IDirect3DDevice7* d = h->device;
    SavedStates saved(d);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    if (h->caps & 1) {
        // Both textures in one pass: the coverage in stage 1 multiplies the colour of stage 0.
        d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
        d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCCOLOR);
        for (DWORD st = 0; st < 2; ++st) {
            d->SetTextureStageState(st, D3DTSS_COLOROP, D3DTOP_MODULATE);
            d->SetTextureStageState(st, D3DTSS_COLORARG1, D3DTA_TEXTURE);
            d->SetTextureStageState(st, D3DTSS_COLORARG2, st ? D3DTA_CURRENT : D3DTA_DIFFUSE);
            d->SetTextureStageState(st, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            d->SetTextureStageState(st, D3DTSS_TEXCOORDINDEX, 0);
        }
        kvdxSetTex(colour, coverage, nullptr);
        FlushVertexBuffer();
        Draw(h, D3DPT_TRIANGLELIST, v, 3);
        if (!h->device) return;
        saved.Restore();
        d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        d->SetTextureStageState(1, D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
        d->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
        d->SetTexture(1, nullptr);
        h->tex1 = nullptr;
    } else {
        // Two passes: the coverage darkens what lies below, then the colour is added into it.
        kvdxSetTex(coverage, nullptr, nullptr);
        FlushVertexBuffer();
        d->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_EQUAL);
        d->SetRenderState(D3DRENDERSTATE_COLORKEYENABLE, TRUE);
        d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCCOLOR);
        d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
        Draw(h, D3DPT_TRIANGLELIST, v, 3);
        if (!h->device) return;
        kvdxResetBindings(h);
        kvdxSetTex(colour, nullptr, nullptr);
        FlushVertexBuffer();
        d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_ADD);
        d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_INVSRCCOLOR);
        d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_SRCCOLOR);
        Draw(h, D3DPT_TRIANGLELIST, v, 3);
        if (!h->device) return;
        saved.Restore();
    }
    kvdxResetBindings(h);
}
