// 2D drawing into 16-bit images that become textures: flat and textured convex polygons and
// polylines drawn by the software rasteriser, clipped to the image first because the
// rasteriser drops whole triangles that reach outside its target.
#include "kvpolytex.h"

#include <cstdlib>
#include <vector>

#include "kvcore.h"
#include "kvraster.h"
#include "kvtexture.h"

namespace kvpolytex {

constexpr size_t kMaxClipPoints = 1000;

uint16_t Pixel(uint32_t colour) {
    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    return static_cast<uint16_t>(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
}

void Fill(RamStruct* image, uint32_t colour) {
    auto* px = static_cast<uint16_t*>(image->pixels);
    const uint16_t v = Pixel(colour);
    const size_t n = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    for (size_t i = 0; i < n; ++i) px[i] = v;
}

// The software rasteriser draws into the image: a hardware back-end is switched off for the
// call and restored on every path.
class SoftwareOnly {
public:
    SoftwareOnly() : saved_(kvUseDirectX) { kvUseDirectX = 0; }
    ~SoftwareOnly() { kvUseDirectX = saved_; }
    SoftwareOnly(const SoftwareOnly&) = delete;
    SoftwareOnly& operator=(const SoftwareOnly&) = delete;
private:
    int saved_;
};

// Per side of the rectangle [0, maxX] x [0, maxY] (x >= 0, x <= maxX, y >= 0, y <= maxY):
// whether some point lies outside it and whether some point lies inside it.
struct Sides {
    bool outside[4] = {};
    bool inside[4] = {};
    bool AnyOutside() const { return outside[0] || outside[1] || outside[2] || outside[3]; }
    bool WhollyOutside() const { return !inside[0] || !inside[1] || !inside[2] || !inside[3]; }
};

float SideDistance(int side, float x, float y, float maxX, float maxY) {
    switch (side) {
        case 0: return x;
        case 1: return maxX - x;
        case 2: return y;
        default: return maxY - y;
    }
}

Sides kv2DClassify(uint32_t n, const kv2Dpnttyp* p, float maxX, float maxY) {
    Sides s;
    for (uint32_t i = 0; i < n; ++i)
        for (int side = 0; side < 4; ++side) {
            const bool in = SideDistance(side, p[i].x, p[i].y, maxX, maxY) >= 0;
            (in ? s.inside : s.outside)[side] = true;
        }
    return s;
}

// Sutherland-Hodgman against the flagged sides. false when a pass would exceed the limit.
bool kv2DClipFill(std::vector<kv2Dpnttyp>& pts, const Sides& sides, float maxX, float maxY, bool textured) {
    std::vector<kv2Dpnttyp> out;
    for (int side = 0; side < 4 && pts.size() >= 3; ++side) {
        if (!sides.outside[side]) continue;
        out.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const kv2Dpnttyp& a = pts[(i + pts.size() - 1) % pts.size()];
            const kv2Dpnttyp& b = pts[i];
            const float da = SideDistance(side, a.x, a.y, maxX, maxY);
            const float db = SideDistance(side, b.x, b.y, maxX, maxY);
            if ((da < 0) != (db < 0)) {
                const float t = da / (da - db);
                kv2Dpnttyp c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u, a.v};
                if (textured) {
                    c.u = a.u + (b.u - a.u) * t;
                    c.v = a.v + (b.v - a.v) * t;
                }
                out.push_back(c);
            }
            if (db >= 0) out.push_back(b);
            if (out.size() > kMaxClipPoints) return false;
        }
        pts.swap(out);
    }
    return true;
}

void Fan(RamStruct* image, const std::vector<kv2Dpnttyp>& pts, kvTexPixelBlock* levels, uint16_t colour) {
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        kvDraw2DTriangle(&pts[0].x, &pts[i].x, &pts[i + 1].x, levels, colour, image);
}

int Polygon(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, kvTexPixelBlock* levels, uint16_t colour) {
    if (n < 3) return 1;
    if (!points) return 0;
    const float maxX = static_cast<float>(image->width) - 0.55f, maxY = static_cast<float>(image->height) - 0.55f;
    const Sides sides = kv2DClassify(n, points, maxX, maxY);
    if (sides.AnyOutside() && sides.WhollyOutside()) return 1;
    if (n > kMaxClipPoints && sides.AnyOutside()) return 0;
    std::vector<kv2Dpnttyp> pts(points, points + n);
    SoftwareOnly software;
    if (sides.AnyOutside()) {
        if (!kv2DClipFill(pts, sides, maxX, maxY, levels != nullptr)) return 0;
        if (pts.size() < 3) return 1;
    }
    Fan(image, pts, levels, colour);
    return 1;
}

// Cuts a line to x > 0, y > 0, x < maxX, y < maxY; false when nothing is left.
bool kv2DClipLines(kvscreenpnt& a, kvscreenpnt& b, float maxX, float maxY) {
    for (int side = 0; side < 4; ++side) {
        const float da = side == 0 ? a.x : side == 1 ? a.y : side == 2 ? maxX - a.x : maxY - a.y;
        const float db = side == 0 ? b.x : side == 1 ? b.y : side == 2 ? maxX - b.x : maxY - b.y;
        if (da <= 0 && db <= 0) return false;
        if (da > 0 && db <= 0) {
            const float t = da / (da - db);
            b = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
        } else if (db > 0 && da <= 0) {
            const float t = db / (db - da);
            a = {b.x + (a.x - b.x) * t, b.y + (a.y - b.y) * t, 0};
        }
    }
    return true;
}

}  // namespace kvpolytex

OVVISU_API int kv2DInit(int32_t width, int32_t height, uint32_t colour, RamStruct** image, uint16_t** pixels) {
    if (image) *image = nullptr;
    if (pixels) *pixels = nullptr;
    if (!image || !pixels || width <= 0 || height <= 0 || (width & 1)) return 0;
    auto* rec = static_cast<RamStruct*>(kvAllocZeroed("???", 99999, sizeof(RamStruct), "RamStruct", 1, "", 0));
    if (!rec) return 0;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 2;
    auto* px = static_cast<uint16_t*>(kvAllocZeroed("???", 99999, bytes, "pixels", 1, "", 0));
    if (!px) {
        std::free(rec);
        return 0;
    }
    rec->pixels = px;
    rec->height = height;
    rec->width = width;
    rec->bytesPerPixel = 2;
    kvpolytex::Fill(rec, colour);
    *image = rec;
    *pixels = px;
    return 1;
}

OVVISU_API int kv2DClear(RamStruct* image, uint32_t colour) {
    if (!image || !image->pixels) return 0;
    kvpolytex::Fill(image, colour);
    return 1;
}

OVVISU_API int kv2DColPol(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, uint32_t colour) {
    if (!image || !image->pixels) return 0;
    return kvpolytex::Polygon(image, n, points, nullptr, kvpolytex::Pixel(colour));
}

OVVISU_API int kv2DTexPol(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, const kv2Dpainttyp* paint) {
    if (!image || !image->pixels || !paint) return 0;
    kvTexPixelBlock* levels = paint->texture ? kvTexBlock(paint->texture) : nullptr;
    const auto channel = [](float c) { return static_cast<uint32_t>(c * 255.0f) & 0xFF; };
    const uint32_t colour = channel(paint->red) << 16 | channel(paint->green) << 8 | channel(paint->blue);
    return kvpolytex::Polygon(image, n, points, levels, kvpolytex::Pixel(colour));
}

OVVISU_API int kv2DColPolLine(RamStruct* image, uint32_t n, const kv2Dpnttyp* points, uint32_t colour,
                              int32_t closed) {
    if (!image || !image->pixels) return 0;
    if (n < 2) return 1;
    if (!points) return 0;
    const float maxX = static_cast<float>(image->width) - 0.95f, maxY = static_cast<float>(image->height) - 0.95f;
    const kvpolytex::Sides sides = kvpolytex::kv2DClassify(n, points, maxX, maxY);
    if (sides.AnyOutside() && sides.WhollyOutside()) return 1;
    const float rgb[3] = {static_cast<float>((colour >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((colour >> 8) & 0xFF) / 255.0f, static_cast<float>(colour & 0xFF) / 255.0f};
    const float top = static_cast<float>(image->height) - 1;
    kvpolytex::SoftwareOnly software;
    kvSetCurrentFBuffer(image);
    const uint32_t lines = closed ? n : n - 1;
    for (uint32_t i = 0; i < lines; ++i) {
        const kv2Dpnttyp& p = points[i];
        const kv2Dpnttyp& q = points[(i + 1) % n];
        kvscreenpnt a{p.x, top - p.y, 0}, b{q.x, top - q.y, 0};
        if (sides.AnyOutside() && !kvpolytex::kv2DClipLines(a, b, maxX, maxY)) continue;
        kvRastLineSetup(&a, &b, rgb, 0, nullptr);
    }
    return 1;
}

OVVISU_API int kv2DToTex(RamStruct* image, int32_t levels, kvtextyp** texture, uint32_t* flag) {
    if (!image || !texture) return 0;
    *texture = nullptr;
    kvtextyp* tex = nullptr;
    if (!kvMakeEmptyTex(&tex)) return 0;
    if (!RamStructToTex(image, 256, 256, levels, 0, tex, flag)) {
        kvDelTex(&tex);
        return 0;
    }
    *texture = tex;
    return 1;
}

OVVISU_API int kv2DFree(RamStruct** image) {
    if (image && *image) {
        std::free((*image)->pixels);
        std::free(*image);
        *image = nullptr;
    }
    return 1;
}
