// The sunlit sky: the colour of the sunlight from a colour map over the year and the sun's
// elevation, the background tinted by it, and the sun and the moon as small textured sprites
// at their places in the view.
#include <algorithm>
#include <cmath>

#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraytrace.h"
#include "kvsunmodel.h"

namespace kvsunsky {
constexpr float kFar = 1e10f;
constexpr float kTexByte = 0.003921569f;

struct Sprite {
    kvtextyp* tex;
    kvtextyp* mask;
    vct3 dir;
    float size;
};

float Width(const recttyp& r) { return static_cast<float>(r.w); }

// Paints one sprite into the frame buffer within area: each pixel of the clipped quad blends
// the sprite's texel by the mask's alpha.
void DrawSprite(RamStruct* frame, const recttyp* area, const Sprite& sp, kvworldtyp* world) {
    if (!sp.tex || !frame || !frame->pixels) return;
    float c[4][4];
    if (!kvSMSpriteQuad(&sp.dir, sp.size, const_cast<recttyp*>(area), world, c[0], c[1], c[2], c[3]))
        return;
    const int x0 = std::max(0, static_cast<int>(std::ceil(c[0][0]))), y0 = std::max(0, static_cast<int>(std::ceil(c[0][1])));
    const int x1 = std::min(frame->width - 1, static_cast<int>(std::floor(c[2][0])));
    const int y1 = std::min(frame->height - 1, static_cast<int>(std::floor(c[2][1])));
    const float du = (c[1][2] - c[0][2]) / std::max(1e-6f, c[1][0] - c[0][0]);
    const float dv = (c[3][3] - c[0][3]) / std::max(1e-6f, c[3][1] - c[0][1]);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float u = c[0][2] + (x - c[0][0]) * du, v = c[0][3] + (y - c[0][1]) * dv;
            vct3 col, unused;
            float alpha = 0, ignored = 0;
            kvRayTraceSkyTexel(sp.mask ? sp.mask : sp.tex, u, v, &unused, &alpha);
            kvRayTraceSkyTexel(sp.tex, u, v, &col, &ignored);
            if (alpha <= 0) continue;
            const size_t at = static_cast<size_t>(y) * frame->width + x;
            float rgb[3];
            if (frame->bytesPerPixel == 4) {
                const uint32_t p = static_cast<uint32_t*>(frame->pixels)[at];
                rgb[0] = ((p >> 16) & 0xFF) * kTexByte;
                rgb[1] = ((p >> 8) & 0xFF) * kTexByte;
                rgb[2] = (p & 0xFF) * kTexByte;
            } else {
                const uint16_t p = static_cast<uint16_t*>(frame->pixels)[at];
                rgb[0] = ((p >> 10) & 31) / 31.0f;
                rgb[1] = ((p >> 5) & 31) / 31.0f;
                rgb[2] = (p & 31) / 31.0f;
            }
            const float out[3] = {rgb[0] * (1 - alpha) + col.x * alpha, rgb[1] * (1 - alpha) + col.y * alpha,
                                  rgb[2] * (1 - alpha) + col.z * alpha};
            uint32_t b[3];
            for (int k = 0; k < 3; ++k) b[k] = static_cast<uint32_t>(std::clamp(out[k], 0.0f, 1.0f) * 255.0f + 0.5f);
            if (frame->bytesPerPixel == 4) static_cast<uint32_t*>(frame->pixels)[at] = b[0] << 16 | b[1] << 8 | b[2];
            else static_cast<uint16_t*>(frame->pixels)[at] = static_cast<uint16_t>((b[0] >> 3) << 10 | (b[1] >> 3) << 5 | b[2] >> 3);
        }
}

struct Sky {
    float year;
    vct3 sun, moon;
    float colour[3];
};

Sky SkyOf(const kvsunmoontyp* sm) {
    Sky s{};
    kvSMSkyState(sm, &s.sun, &s.moon, s.colour, &s.year);
    return s;
}

void Sprites(RamStruct* frame, const recttyp* area, const kvsunmoontyp* sm, const Sky& s, kvworldtyp* world) {
    if (sm->sunTex) DrawSprite(frame, area, {sm->sunTex, sm->sunMaskTex, s.sun, sm->sunSize}, world);
    if (sm->moonTex) DrawSprite(frame, area, {sm->moonTex, sm->moonMaskTex, s.moon, sm->moonSize}, world);
}

void Outputs(const Sky& s, vct3* sunDir, float* sunColour, int32_t* below, float* yearFraction) {
    if (sunDir) *sunDir = s.sun;
    if (sunColour) std::copy(s.colour, s.colour + 3, sunColour);
    if (below) *below = s.sun.z < 0 ? 1 : 0;
    if (yearFraction) *yearFraction = s.year;
}
}  // namespace kvsunsky

void kvSMSkyState(const kvsunmoontyp* sm, vct3* sun, vct3* moon, float colour[3], float* year) {
    const double mjd = kvSMDateMJD(&sm->date);
    *year = static_cast<float>((mjd - kvSMYearStartMJD(&sm->date)) / 365.25);
    kvSMSunDir(mjd, sm->longitude, sm->latitude, sm->northAngle, sun);
    kvSMMoonDir(mjd, sm->longitude, sm->latitude, sm->northAngle, moon);
    if (!kvSMGetSunCol(sm->sunColourTex, sun, *year, colour)) std::copy(sm->sunColour, sm->sunColour + 3, colour);
}

KV_API int kvSMGetSunCol(kvtextyp* colourTex, const vct3* sunDir, double yearFraction, float* colour) {
    // A map without pixels of the engine's kind has no colours to give: the caller then
    // takes its fixed sunlight colour.
    const kvTexPixelBlock* b = kvTexBlock(colourTex);
    if (!colourTex || !sunDir || !colour || !b || b->tag != kvTexBlockTag || !b->level[0].texels ||
        !b->level[0].palette)
        return 0;
    const float e = std::atan2(sunDir->z, std::sqrt(sunDir->x * sunDir->x + sunDir->y * sunDir->y));
    const int w = 1 << b->log2Width, h = 1 << b->log2Height;
    const int column = std::clamp(static_cast<int>(std::trunc(w * yearFraction)), 0, w - 1);
    const int row = std::clamp(static_cast<int>(std::trunc((1 - (1.5707963705062866 + e) / 3.1415927410125732) * h)), 0, h - 1);
    const uint32_t c = b->level[0].palette[b->level[0].texels[row * w + column]];
    colour[0] = ((c >> 16) & 0xFF) * kvsunsky::kTexByte;
    colour[1] = ((c >> 8) & 0xFF) * kvsunsky::kTexByte;
    colour[2] = (c & 0xFF) * kvsunsky::kTexByte;
    return 1;
}

int kvSMProjectPoint(const vct3* p, const kvmat44 m, float* x, float* y) {
    const float w = p->x * m[0][3] + p->y * m[1][3] + p->z * m[2][3] + m[3][3];
    if (std::fabs(w) < 1e-10f) return 0;
    *x = (p->x * m[0][0] + p->y * m[1][0] + p->z * m[2][0] + m[3][0]) / w;
    *y = (p->x * m[0][1] + p->y * m[1][1] + p->z * m[2][1] + m[3][1]) / w;
    return 1;
}

int kvSMSpriteQuad(const vct3* dir, float size, recttyp* area, kvworldtyp* world, float* c0, float* c1,
                   float* c2, float* c3) {
    if (!dir || !world) return 0;
    const recttyp a = area ? *area : recttyp{world->vpX, world->vpY, world->vpW, world->vpH};
    if (a.w == 0 || a.h == 0) return 0;
    vct3 p = kv::Sub(world->lookAt, world->eye);
    Normalize(&p);
    const kvmat44& m = world->wcToDc;
    float cx, cy, sx, sy, X, Y;
    const vct3 farPoint = kv::Mul(p, kvsunsky::kFar);
    if (!kvSMProjectPoint(&farPoint, m, &cx, &cy)) return 0;
    float o = std::tan(size / 2);
    const float lenxy = p.x * p.x + p.y * p.y;
    if (lenxy > 1e-7f) o /= std::sqrt(lenxy);
    const vct3 side = kv::Mul(vct3{p.x + p.y * o, p.y - p.x * o, p.z}, kvsunsky::kFar);
    if (!kvSMProjectPoint(&side, m, &sx, &sy)) return 0;
    const float t = std::fabs(sx - cx);
    if (kvsunsky::kFar * kv::Dot(*dir, p) < 0) return 0;
    const vct3 body = kv::Mul(*dir, kvsunsky::kFar);
    if (!kvSMProjectPoint(&body, m, &X, &Y)) return 0;
    const float ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
    if (X + t < ax || X - t > ax + kvsunsky::Width(a) || Y + t < ay || Y - t > ay + a.h) return 0;
    const float l = std::max(ax, X - t), r = std::min(ax + a.w, X + t);
    const float tp = std::max(ay, Y - t), bt = std::min(ay + a.h, Y + t);
    const float span = t > 0 ? 2 * t : 1;
    const float u0 = (l - (X - t)) / span, u1 = (r - (X - t)) / span;
    const float v0 = (tp - (Y - t)) / span, v1 = (bt - (Y - t)) / span;
    const float quad[4][4] = {{l - 0.01f, tp - 0.01f, u0, v0}, {r + 0.01f, tp - 0.01f, u1, v0},
                              {r + 0.01f, bt + 0.01f, u1, v1}, {l - 0.01f, bt + 0.01f, u0, v1}};
    float* out[4] = {c0, c1, c2, c3};
    for (int k = 0; k < 4; ++k)
        if (out[k]) std::copy(quad[k], quad[k] + 4, out[k]);
    return 1;
}

KV_API int kvSMFillFZBuffer(RamStruct* frame, recttyp* area, recttyp* depthArea, kvworldtyp* world, int32_t mode,
                            const kvsunmoontyp* settings, vct3* sunDir, float* sunColour, int32_t* below,
                            float* yearFraction) {
    if (!settings) return kvExtFillFZBuffer(frame, area, depthArea, world, mode);
    const kvsunsky::Sky s = kvsunsky::SkyOf(settings);
    kvTintBackground(s.colour, settings->tint);
    kvExtFillFZBuffer(frame, area, depthArea, world, mode);
    kvRestoreBackground();
    kvsunsky::Sprites(frame, area, settings, s, world);
    kvsunsky::Outputs(s, sunDir, sunColour, below, yearFraction);
    return 1;
}

KV_API int kvSMFillFZBufferS(RamStruct* frame, kvshapetyp* shape, kvworldtyp* world, int32_t mode,
                             const kvsunmoontyp* settings, vct3* sunDir, float* sunColour, int32_t* below,
                             float* yearFraction) {
    if (!shape)
        return kvSMFillFZBuffer(frame, nullptr, nullptr, world, mode, settings, sunDir, sunColour, below,
                                yearFraction);
    int64_t sum = 0;
    for (const kvshapenodetyp* n = shape->first; n; n = n->next)
        sum += static_cast<int64_t>(n->x1 - n->x0) * (n->y1 - n->y0);
    const int64_t bounds = static_cast<int64_t>(shape->bounds.w) * shape->bounds.h;
    if (shape->count < 2 || bounds + 10000 < sum + 10000LL * shape->count) {
        recttyp r = shape->bounds;
        recttyp d = shape->bounds;
        return kvSMFillFZBuffer(frame, &r, &d, world, mode, settings, sunDir, sunColour, below, yearFraction);
    }
    if (!settings) return kvExtFillFZBufferS(frame, shape, world, mode);
    const kvsunsky::Sky s = kvsunsky::SkyOf(settings);
    kvTintBackground(s.colour, settings->tint);
    for (const kvshapenodetyp* n = shape->first; n; n = n->next) {
        recttyp r{n->x0, n->y0, n->x1 - n->x0, n->y1 - n->y0};
        if (!kvExtFillFZBuffer(frame, &r, &r, world, mode)) {
            kvRestoreBackground();
            return 0;
        }
        kvsunsky::Sprites(frame, &r, settings, s, world);
    }
    kvRestoreBackground();
    kvsunsky::Outputs(s, sunDir, sunColour, below, yearFraction);
    return 1;
}
