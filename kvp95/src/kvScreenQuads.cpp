// Screen-space triangles with clipping, and the screen-aligned quads built on them: colour
// gradients and the tiles of background pictures. Glide takes the quads itself while in use.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kvglidetex.h"
#include "kvraster.h"

namespace kvscreenquads {
constexpr float kReachQuad = 0.48f;  // inside the 0.49 the drivers take beyond the pixel centres
constexpr int32_t kTileSize = 256, kTileRows = 16;

kvvtxtyp Lerp(const kvvtxtyp& a, const kvvtxtyp& b, float t) {
    kvvtxtyp v = a;
    for (int i = 0; i < 4; ++i) v.dc[i] = a.dc[i] + (b.dc[i] - a.dc[i]) * t;
    for (int i = 0; i < 3; ++i) v.rgb[i] = a.rgb[i] + (b.rgb[i] - a.rgb[i]) * t;
    v.u0 = a.u0 + (b.u0 - a.u0) * t;
    v.v0 = a.v0 + (b.v0 - a.v0) * t;
    return v;
}

// Keeps the part of the polygon where coordinate axis lies on the kept side of limit.
void ClipAgainst(std::vector<kvvtxtyp>& poly, int axis, float limit, bool keepBelow) {
    std::vector<kvvtxtyp> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const kvvtxtyp& a = poly[i];
        const kvvtxtyp& b = poly[(i + 1) % n];
        const float da = keepBelow ? limit - a.dc[axis] : a.dc[axis] - limit;
        const float db = keepBelow ? limit - b.dc[axis] : b.dc[axis] - limit;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    poly.swap(out);
}

// The six numbers of a view-plane transform applied to a corner.
void Transform(const float* m, float& x, float& y) {
    if (!m) return;
    const float tx = m[0] * x + m[2] * y + m[4];
    y = m[1] * x + m[3] * y + m[5];
    x = tx;
}

kvvtxtyp Corner(float x, float y, float depth, const float* rgb, float u, float v, const float* m) {
    kvvtxtyp c{};
    Transform(m, x, y);
    c.dc[0] = x;
    c.dc[1] = y;
    c.dc[2] = depth;
    c.dc[3] = 1;
    if (rgb) std::copy(rgb, rgb + 3, c.rgb);
    c.u0 = u;
    c.v0 = v;
    c.flags = kPntDeviceValid;
    return c;
}

// The back-end switches are off while the software path draws into the buffer.
struct SoftwareOnly {
    int glide = kvUseGlide, directX = kvUseDirectX;
    RamStruct* target = kvCurrentFBuffer();
    explicit SoftwareOnly(RamStruct* buffer) {
        kvUseGlide = kvUseDirectX = 0;
        kvSetCurrentFBuffer(buffer);
    }
    ~SoftwareOnly() {
        kvUseGlide = glide;
        kvUseDirectX = directX;
        kvSetCurrentFBuffer(target);
    }
};

void Quad(RamStruct* buffer, const kvvtxtyp c[4], kvTexPixelBlock* texture, uint32_t mode, const recttyp* clip) {
    SoftwareOnly software(buffer);
    // (x0, y0), (x1, y0), (x1, y1) and (x0, y0), (x0, y1), (x1, y1).
    kvDrawTriangleFZ(&c[0], &c[1], &c[3], texture, mode, clip);
    kvDrawTriangleFZ(&c[0], &c[2], &c[3], texture, mode, clip);
}
}  // namespace kvscreenquads

OVVISU_API int kvDrawTriangleFZ(const kvvtxtyp* a, const kvvtxtyp* b, const kvvtxtyp* c, kvTexPixelBlock* texture,
                                uint32_t mode, const recttyp* clip) {
    using namespace kvscreenquads;
    RamStruct* t = kvCurrentFBuffer();
    if (!a || !b || !c || !t || !t->pixels) return 0;
    float x0 = 0, y0 = 0, x1 = static_cast<float>(t->width - 1), y1 = static_cast<float>(t->height - 1);
    if (clip) {
        x0 = std::max(x0, static_cast<float>(clip->x));
        y0 = std::max(y0, static_cast<float>(clip->y));
        x1 = std::min(x1, static_cast<float>(clip->x + clip->w - 1));
        y1 = std::min(y1, static_cast<float>(clip->y + clip->h - 1));
    }
    if (x0 > x1 || y0 > y1) return 1;
    std::vector<kvvtxtyp> poly{*a, *b, *c};
    ClipAgainst(poly, 0, x0 - kReachQuad, false);
    ClipAgainst(poly, 0, x1 + kReachQuad, true);
    ClipAgainst(poly, 1, y0 - kReachQuad, false);
    ClipAgainst(poly, 1, y1 + kReachQuad, true);
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        kvtrityp tri{&poly[0], &poly[i], &poly[i + 1], texture, nullptr, 0, mode};
        if (t->bytesPerPixel == 4) kvRasterTri32(&tri);
        else kvRasterTri16(&tri);
    }
    return 1;
}

OVVISU_API int kvDrawScreenQuad(RamStruct* buffer, const float* colourLow, const float* colourHigh, float x0, float y0,
                                float x1, float y1, const float* transform, const recttyp* clip) {
    using namespace kvscreenquads;
    if (!colourLow || !colourHigh) return 0;
    const bool plain = !transform && !clip;
    if ((kvUseGlide || kvUseDirectX) && plain) {
        // Widened by 0.45 so that the hardware covers every pixel the rectangle touches; on
        // DirectX at the far depth, depth-tested.
        const bool dx = !kvUseGlide;
        const float depth = dx ? 32769.0f : 0.0f;
        kvvtxtyp c[4] = {Corner(x0 - 0.45f, y0 - 0.45f, depth, colourLow, 0, 0, nullptr),
                         Corner(x1 + 0.45f, y0 - 0.45f, depth, colourLow, 0, 0, nullptr),
                         Corner(x0 - 0.45f, y1 + 0.45f, depth, colourHigh, 0, 0, nullptr),
                         Corner(x1 + 0.45f, y1 + 0.45f, depth, colourHigh, 0, 0, nullptr)};
        const uint32_t mode = KV_RAST_GOURAUD | (dx ? KV_RAST_DEPTH : 0);
        kvtrityp first{&c[0], &c[1], &c[3], nullptr, nullptr, 0, mode};
        kvtrityp second{&c[0], &c[2], &c[3], nullptr, nullptr, 0, mode};
        void (*draw)(kvtrityp*) = dx ? kvdxTriangle : kvGlideTriangle;
        draw(&first);
        draw(&second);
        return 1;
    }
    if (!buffer) return 0;
    const kvvtxtyp c[4] = {Corner(x0, y0, 1, colourLow, 0, 0, transform), Corner(x1, y0, 1, colourLow, 0, 0, transform),
                           Corner(x0, y1, 1, colourHigh, 0, 0, transform),
                           Corner(x1, y1, 1, colourHigh, 0, 0, transform)};
    Quad(buffer, c, nullptr, KV_RAST_GOURAUD, clip);
    return 1;
}

OVVISU_API int kvDrawPictureQuad(RamStruct* buffer, float x, float y, float width, float height, float uStart,
                                 float vStart, float uEnd, float vEnd, const float* tint, float weight,
                                 const RamStruct* picture, float depth, const float* transform, const recttyp* clip) {
    using namespace kvscreenquads;
    if (!picture || picture->tileColumns <= 0 || picture->tileRows <= 0) return 0;
    const auto outside = [](float t) { return !(t >= 0 && t <= 1); };
    if (width == 0 || height == 0 || outside(uStart) || outside(uEnd) || outside(vStart) || outside(vEnd) ||
        uStart == uEnd || vStart == vEnd)
        return 1;
    // Decreasing ranges draw the picture mirrored: the rectangle starts at its other edge.
    if (uStart > uEnd) {
        std::swap(uStart, uEnd);
        x += width;
        width = -width;
    }
    if (vStart > vEnd) {
        std::swap(vStart, vEnd);
        y += height;
        height = -height;
    }
    const float pw = static_cast<float>(picture->width), ph = static_cast<float>(picture->height);
    const int32_t c0 = static_cast<int32_t>(pw * uStart / kTileSize + 0.01f);
    const int32_t c1 = std::min(static_cast<int32_t>(pw * uEnd / kTileSize), picture->tileColumns - 1);
    const int32_t r0 = static_cast<int32_t>(ph * vStart / kTileSize + 0.01f);
    const int32_t r1 = std::min(static_cast<int32_t>(ph * vEnd / kTileSize), picture->tileRows - 1);
    for (int32_t col = c0; col <= c1; ++col)
        for (int32_t row = r0; row <= r1; ++row) {
            // The part of the tile inside the range, in picture fractions and in tile texels.
            const float ua = std::max(uStart, col * kTileSize / pw), ub = std::min(uEnd, (col + 1) * kTileSize / pw);
            const float va = std::max(vStart, row * kTileSize / ph), vb = std::min(vEnd, (row + 1) * kTileSize / ph);
            if (ub <= ua || vb <= va) continue;
            const float qx = x + (ua - uStart) / (uEnd - uStart) * width - 0.45f;
            const float qy = y + (va - vStart) / (vEnd - vStart) * height - 0.45f;
            const float qw = (ub - ua) / (uEnd - uStart) * width, qh = (vb - va) / (vEnd - vStart) * height;
            const float s0 = (ua * pw - col * kTileSize) / kTileSize, s1 = (ub * pw - col * kTileSize) / kTileSize;
            const float t0 = (va * ph - row * kTileSize) / kTileSize, t1 = (vb * ph - row * kTileSize) / kTileSize;
            const int32_t at = col * kTileRows + row;
            auto* block = static_cast<kvTexPixelBlock*>(picture->tileTextures[at]);
            const float* factors = picture->tileColours[at];
            // A tile without texture is its colour factors; a tint multiplies them as it
            // multiplies a texture.
            float colour[3];
            for (int i = 0; i < 3; ++i)
                colour[i] = (tint ? (1 - weight) + weight * tint[i] : 1.0f) * (block ? 1.0f : factors[i]);
            if (kvUseGlide) {
                // Without a texture the mix also takes the tile's colour factors.
                float tinted[3];
                for (int i = 0; i < 3 && tint; ++i) tinted[i] = block ? tint[i] : tint[i] * factors[i];
                if (tint) kvGlideTintedQuad(qx, qy, qw, qh, s0, t0, s1, t1, tinted, weight, depth, factors, block);
                else kvGlideQuad(qx, qy, qw, qh, s0, t0, s1, t1, depth, colour, block);
                continue;
            }
            if (kvUseDirectX) {
                // Textured: white corners, colour key; untextured: the tile's colour.
                const float white[3] = {1, 1, 1};
                const float* rgb = block ? white : colour;
                kvvtxtyp c[4] = {Corner(qx, qy, depth, rgb, s0, t0, nullptr), Corner(qx + qw, qy, depth, rgb, s1, t0, nullptr),
                                 Corner(qx, qy + qh, depth, rgb, s0, t1, nullptr),
                                 Corner(qx + qw, qy + qh, depth, rgb, s1, t1, nullptr)};
                const uint32_t mode = KV_RAST_DEPTH | (block ? KV_RAST_TEXTURE | KV_RAST_COLOURKEY : 0);
                kvtrityp first{&c[0], &c[1], &c[3], block, nullptr, 0, mode};
                kvtrityp second{&c[0], &c[2], &c[3], block, nullptr, 0, mode};
                kvdxTriangle(&first);
                kvdxTriangle(&second);
                continue;
            }
            if (!buffer) return 0;
            const kvvtxtyp c[4] = {Corner(qx, qy, depth, colour, s0, t0, transform),
                                   Corner(qx + qw, qy, depth, colour, s1, t0, transform),
                                   Corner(qx, qy + qh, depth, colour, s0, t1, transform),
                                   Corner(qx + qw, qy + qh, depth, colour, s1, t1, transform)};
            Quad(buffer, c, block, block ? KV_RAST_TEXTURE : 0, clip);
        }
    return 1;
}
