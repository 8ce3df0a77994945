// Background clears: a frame + depth buffer cleared to the background of the global clear
// record (plain colour, sky gradient, picture or panorama, a lit ground band and an overlay),
// the background colour of a single pixel or ray for the ray tracer, and the temporary tint of
// the background. While Glide is in use the background is drawn on the board as quads.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "kvcore.h"
#include "kvpicture.h"
#include "kvdirectx.h"
#include "kvglide.h"
#include "kvglidetex.h"
#include "kvraster.h"
#include "kvtexture.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace {
constexpr double kHalfPi = 1.5707963267948966;
constexpr int16_t kOverlayDepth = -32767;  // nearer than anything drawn

// The ground band of the last clear, for the background lookup.
int32_t g_groundFirst = -1, g_groundLast = -1;
float g_groundColour[3] = {0, 0, 0};

// What the last tint changed.
struct TintSave {
    bool active = false;
    int32_t mode = 0;
    float colours[5][3] = {};
    std::vector<uint32_t> table;
    float weight = 0;
    float colour[3] = {};
} g_tint;

kvClearStruct RecordBackClear() {
    kvClearStruct r;
    kvGetClearStruct(&r);
    return r;
}

// A colour of three floats 0..1 as a pixel of the buffer, converted as the clear colour is.
uint32_t PixelOf(const float c[3], int bytesPerPixel) {
    const uint32_t r = static_cast<uint32_t>(static_cast<int32_t>(c[0] * 255.0f)) & 0xFF;
    const uint32_t g = static_cast<uint32_t>(static_cast<int32_t>(c[1] * 255.0f)) & 0xFF;
    const uint32_t b = static_cast<uint32_t>(static_cast<int32_t>(c[2] * 255.0f)) & 0xFF;
    if (bytesPerPixel == 2) return (r & 0xF8) << 7 | (g & 0xF8) << 2 | b >> 3;
    return r << 16 | g << 8 | b;
}

void PutPixel(RamStruct* buf, size_t i, uint32_t v) {
    if (buf->bytesPerPixel == 2) static_cast<uint16_t*>(buf->pixels)[i] = static_cast<uint16_t>(v);
    else static_cast<uint32_t*>(buf->pixels)[i] = v;
}

void FillRow(RamStruct* buf, int32_t row, int32_t x, int32_t w, uint32_t v, bool depth) {
    const size_t first = static_cast<size_t>(row) * buf->width + x;
    for (int32_t i = 0; i < w; ++i) PutPixel(buf, first + i, v);
    if (depth && buf->zValues) std::fill_n(buf->zValues + first, w, kvDepthCleared);
}

// The view rectangle clamped to the buffer: negative corners to 0, far edges cut.
bool ClampRect(const RamStruct* buf, recttyp& r) {
    if (r.x < 0) { r.w += r.x; r.x = 0; }
    if (r.y < 0) { r.h += r.y; r.y = 0; }
    r.w = std::min(r.w, buf->width - r.x);
    r.h = std::min(r.h, buf->height - r.y);
    return r.w > 0 && r.h > 0;
}

vct3 Dir(const kvworldtyp* w) { return kv::Sub(w->lookAt, w->eye); }

// Elevation angle of the ray through a device point.
bool RayElevation(const kvworldtyp* w, float x, float y, double& a) {
    const vct3 dp{x, y, 32767.0f};
    vct3 m;
    if (!DC3toMC(&dp, &m, w->dcToWc)) return false;
    const vct3 d = kv::Sub(m, w->eye);
    a = std::atan2(d.z, std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
    return true;
}

void GradientColour(const kvClearStruct& r, double a, float out[3]) {
    for (int i = 0; i < 3; ++i) {
        if (a >= 0) {
            const double t = std::min(a, kHalfPi) / kHalfPi;
            out[i] = static_cast<float>(r.skyHorizonColour[i] + (r.zenithColour[i] - r.skyHorizonColour[i]) * t);
        } else {
            const double t = (std::max(a, -kHalfPi) + kHalfPi) / kHalfPi;
            out[i] = static_cast<float>(r.nadirColour[i] + (r.groundHorizonColour[i] - r.nadirColour[i]) * t);
        }
    }
}

// Where the picture lies: its centre in buffer pixels and buffer pixels per picture pixel.
struct Placement {
    double cx, cy, s;
    int32_t pw, ph;
};

Placement Place(const kvClearStruct& r, const kvworldtyp* w, const recttyp& view) {
    Placement p{0, 0, 1, r.picture->width, r.picture->height};
    const double vw = view.w, vh = view.h, pw = p.pw, ph = p.ph;
    if (r.panorama) {
        const vct3 d = Dir(w);
        const double azim = std::atan2(d.y, d.x);
        const double elev = std::atan2(d.z, std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
        double fh = 2 * std::atan2((w->umax - w->umin) / 2.0, w->dist);
        double fv = 2 * std::atan2((w->vmax - w->vmin) / 2.0, w->dist);
        if (fh < 0) fh += 4 * kHalfPi;
        if (fv < 0) fv += 4 * kHalfPi;
        p.s = r.panoramaAngle / fh * vw / pw;
        p.cx = (azim / fh + 0.5) * vw + view.x;
        p.cy = (ph * (0.5 - r.panoramaCentre) / vh * p.s + 0.5 - elev / fv) * vh + view.y;
    } else if (r.clearMode == 4) {
        p.s = 1;
        p.cx = pw / 2 + r.pictureOffsetX;
        p.cy = view.y + ph / 2 + vh - r.pictureOffsetY;
    } else {
        p.s = pw / ph > vw / vh ? vh / ph : vw / pw;
        p.cx = view.x + vw / 2;
        p.cy = view.y + vh / 2;
    }
    return p;
}

// Picture pixel of a buffer position, repeated (mirrored in mode 2) outside the picture.
int32_t Wrap(int32_t v, int32_t n, bool mirror) {
    if (!mirror) return ((v % n) + n) % n;
    const int32_t m = ((v % (2 * n)) + 2 * n) % (2 * n);
    return m < n ? m : 2 * n - 1 - m;
}

void PicturePixel(const kvClearStruct& r, const Placement& p, const kvworldtyp* w, double X, double Y,
                  int32_t& px, int32_t& py) {
    const bool mirror = r.clearMode == 2;
    px = Wrap(static_cast<int32_t>((X - p.cx) / p.s + p.pw / 2.0), p.pw, mirror);
    py = Wrap(static_cast<int32_t>((Y - p.cy) / p.s + p.ph / 2.0), p.ph, mirror);
    if (w->yUp) py = p.ph - 1 - py;
}

uint32_t PictureColour(const kvClearStruct& r, int32_t px, int32_t py, int bytesPerPixel) {
    const RamStruct* pic = r.picture;
    const uint8_t index = static_cast<const uint8_t*>(pic->pixels)[static_cast<size_t>(py) * pic->width + px];
    if (bytesPerPixel == 2) return kvClearPicture16()[index];
    return pic->colours && index < pic->colourCount ? pic->colours[index] & 0xFFFFFF : 0;
}

bool PictureUsable(const kvClearStruct& r) {
    const RamStruct* p = r.picture;
    return p && p->pixels && p->bytesPerPixel == 1 && p->width > 0 && p->height > 0;
}

// The camera's roll: the angle by which the up vector turns on the screen about the target's
// device point, against the up of an unrolled camera with the same view direction.
struct Roll {
    bool on = false;
    double cx = 0, cy = 0, cosA = 1, sinA = 0;
};

bool ScreenAngle(const kvworldtyp* w, const vct3& dir, double& angle) {
    const vct3 a = w->lookAt, b = kv::Add(w->lookAt, dir);
    kvdcpnttyp da, db;
    if (!MCtoDC2(&a, &da, w->wcToDc) || !MCtoDC2(&b, &db, w->wcToDc)) return false;
    angle = std::atan2(db.y - da.y, db.x - da.x);
    return true;
}

bool MakeRoll(const kvworldtyp* w, Roll& roll) {
    vct3 d = Dir(w);
    if (!Normalize(&d)) return false;
    vct3 up = kv::Sub(w->up, kv::Mul(d, kv::Dot(w->up, d)));
    if (!Normalize(&up)) return false;
    vct3 level = kv::Sub(vct3{0, 0, 1}, kv::Mul(d, d.z));
    double a1, a0;
    if (!Normalize(&level) || !ScreenAngle(w, up, a1) || !ScreenAngle(w, level, a0)) return true;
    kvdcpnttyp t;
    if (!MCtoDC2(&w->lookAt, &t, w->wcToDc)) return true;
    const double a = a1 - a0;
    roll = {std::fabs(a) > 1e-6, t.x, t.y, std::cos(a), std::sin(a)};
    return true;
}

// A buffer position turned back into the unrolled view.
void Unroll(const Roll& r, double& x, double& y) {
    if (!r.on) return;
    const double dx = x - r.cx, dy = y - r.cy;
    x = r.cx + dx * r.cosA + dy * r.sinA;
    y = r.cy - dx * r.sinA + dy * r.cosA;
}

// ---- the steps of a clear --------------------------------------------------------------
// The rows of the ground band, or false when there is none; the colour is 0..1.
bool GroundBand(const kvClearStruct& r, const kvworldtyp* w, const recttyp& view, int groundBelow,
                int32_t& first, int32_t& last, float colour[3]) {
    if (!r.groundMaterial) return false;
    const vct3 d = Dir(w);
    const vct3 farAway{1e10f * d.x, 1e10f * d.y, 0};
    const kvmat44& m = w->wcToDc;
    const double div = farAway.x * m[0][3] + farAway.y * m[1][3] + farAway.z * m[2][3] + m[3][3];
    if (std::fabs(div) <= 1e-8) return false;
    const int32_t H = static_cast<int32_t>((farAway.x * m[0][1] + farAway.y * m[1][1] + farAway.z * m[2][1] + m[3][1]) / div);
    const int32_t y = view.y, end = view.y + view.h;
    first = y;
    last = end - 1;
    if (groundBelow) {
        if (w->yUp) {
            if (!(H > end)) last = std::max(y, H + 1) - 1;
        } else if (!(H < y)) {
            return false;
        }
    } else {
        if (w->yUp) {
            if (!(H < y)) first = std::min(end, H - 1);
        } else if (!(H > end)) {
            return false;
        }
    }
    if (first > last) return false;
    kvpreparedmattyp pm{};
    ShadeMaterialDerive(r.groundMaterial, nullptr, &pm);
    const vct3 n{0, 0, groundBelow ? 1.0f : -1.0f};
    ShadePoint(&pm, &farAway, &n, colour);
    for (int i = 0; i < 3; ++i)
        if (r.groundColour) colour[i] *= r.groundColour[i];
    return true;
}

void PaintGradient(RamStruct* buf, const kvClearStruct& r, const kvworldtyp* w, const recttyp& v,
                   const Roll& roll) {
    float c[3];
    double a;
    for (int32_t row = v.y; row < v.y + v.h; ++row) {
        if (!roll.on) {
            if (!RayElevation(w, w->vpX + w->vpW / 2.0f, static_cast<float>(row), a)) continue;
            GradientColour(r, a, c);
            FillRow(buf, row, v.x, v.w, PixelOf(c, buf->bytesPerPixel), true);
            continue;
        }
        // A rolled camera: every pixel has the elevation of its own ray.
        for (int32_t x = v.x; x < v.x + v.w; ++x) {
            if (!RayElevation(w, static_cast<float>(x), static_cast<float>(row), a)) continue;
            GradientColour(r, a, c);
            PutPixel(buf, static_cast<size_t>(row) * buf->width + x, PixelOf(c, buf->bytesPerPixel));
        }
    }
}

void PaintPicture(RamStruct* buf, const kvClearStruct& r, const kvworldtyp* w, const recttyp& v,
                  const Roll& roll) {
    const Placement p = Place(r, w, v);
    const int bpp = buf->bytesPerPixel;
    int32_t lastPicRow = -1;
    for (int32_t row = v.y; row < v.y + v.h; ++row) {
        const size_t first = static_cast<size_t>(row) * buf->width + v.x;
        int32_t px, py;
        if (!roll.on) {
            PicturePixel(r, p, w, v.x, row, px, py);
            if (py == lastPicRow) {
                // The same picture row as the row before: copy it.
                const size_t prev = first - buf->width;
                std::memmove(static_cast<uint8_t*>(buf->pixels) + first * bpp,
                             static_cast<uint8_t*>(buf->pixels) + prev * bpp, static_cast<size_t>(v.w) * bpp);
                continue;
            }
            lastPicRow = py;
        }
        for (int32_t x = v.x; x < v.x + v.w; ++x) {
            double X = x, Y = row;
            Unroll(roll, X, Y);
            PicturePixel(r, p, w, X, Y, px, py);
            PutPixel(buf, first + (x - v.x), PictureColour(r, px, py, bpp));
        }
    }
}

void PaintOverlay(RamStruct* buf, const kvClearStruct& r, const kvworldtyp* w, const recttyp& v) {
    const RamStruct* o = r.overlay;
    if (!o || !o->pixels || o->bytesPerPixel != 1) return;
    const int32_t transparent = kvClearOverlayTransparent();
    const uint16_t* table16 = kvClearOverlay16();
    for (int32_t oy = 0; oy < o->height; ++oy) {
        const int32_t row = r.overlayY + oy;
        if (row < v.y || row >= v.y + v.h) continue;
        const int32_t srcRow = w->yUp ? o->height - 1 - oy : oy;
        const uint8_t* src = static_cast<const uint8_t*>(o->pixels) + static_cast<size_t>(srcRow) * o->width;
        for (int32_t ox = 0; ox < o->width; ++ox) {
            const int32_t col = r.overlayX + ox;
            if (col < v.x || col >= v.x + v.w || src[ox] == transparent) continue;
            const size_t i = static_cast<size_t>(row) * buf->width + col;
            const uint8_t index = src[ox];
            const uint32_t c = o->colours && index < o->colourCount ? o->colours[index] & 0xFFFFFF : 0;
            PutPixel(buf, i, buf->bytesPerPixel == 2 ? table16[index] : c);
            if (buf->zValues) buf->zValues[i] = kOverlayDepth;
        }
    }
}

void ClearDepth(RamStruct* buf, recttyp* clearRect) {
    if (!buf->zValues) return;
    if (!clearRect) {
        std::fill_n(buf->zValues, static_cast<size_t>(buf->width) * buf->height, kvDepthCleared);
        return;
    }
    recttyp& r = *clearRect;
    if (r.w == 0 || r.h == 0) return;
    if (r.x < 0) r.x = 0;
    if (r.y < 0) r.y = 0;
    if (r.x + r.w > buf->width) r.w = buf->width - r.x;
    if (r.y + r.h > buf->height) r.h = buf->height - r.y;
    if (r.w <= 0 || r.h <= 0) return;
    for (int32_t row = r.y; row < r.y + r.h; ++row)
        std::fill_n(buf->zValues + static_cast<size_t>(row) * buf->width + r.x, r.w, kvDepthCleared);
}

void ApplyTint(kvClearStruct& r, const float colour[3], float weight, bool restore) {
    float f[3];
    for (int i = 0; i < 3; ++i) f[i] = colour[i] * weight + 1 - weight;
    float* sets[5] = {r.clearColour, r.zenithColour, r.skyHorizonColour, r.groundHorizonColour, r.nadirColour};
    if (r.clearMode == 0 || r.clearMode == 1) {
        const int from = r.clearMode == 0 ? 0 : 1, to = r.clearMode == 0 ? 1 : 5;
        for (int k = from; k < to; ++k)
            for (int i = 0; i < 3; ++i) sets[k][i] = restore ? g_tint.colours[k][i] : sets[k][i] * f[i];
    } else if (r.picture && r.picture->colours) {
        uint32_t* t = r.picture->colours;
        for (int32_t i = 0; i < r.picture->colourCount; ++i) {
            if (restore) {
                if (static_cast<size_t>(i) < g_tint.table.size()) t[i] = g_tint.table[i];
                continue;
            }
            uint32_t out = t[i] & 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = t[i] >> (16 - 8 * c) & 0xFF;
                out |= static_cast<uint32_t>(std::min(255.0f, v * f[c])) << (16 - 8 * c);
            }
            t[i] = out;
        }
    }
}

// The bilinear colour of picture pixel (px, py) toward its right and lower neighbours from
// the 32-bit level 0 of its tile; false when the tile carries no 32-bit chain.
bool TileColour(const RamStruct* pic, int32_t px, int32_t py, double fracX, double fracY, uint32_t& out) {
    const int32_t col = px / 256, row = py / 256;
    if (col >= pic->tileColumns || row >= pic->tileRows) return false;
    const auto* block = static_cast<const kvTexPixelBlock*>(pic->tileTextures[col * 16 + row]);
    const kvTexChain* chain = block ? block->chain : nullptr;
    if (!chain || !chain->level[0].pixels) return false;
    const int32_t w = 1 << chain->log2Width, h = 1 << chain->log2Height;
    const int32_t tx = px - col * 256, ty = py - row * 256;
    if (tx >= w || ty >= h) return false;
    // A neighbour beyond the tile's last column or row is the pixel itself.
    const int32_t nx = tx + 1 < w ? tx + 1 : tx, ny = ty + 1 < h ? ty + 1 : ty;
    const uint32_t* px0 = chain->level[0].pixels;
    const uint32_t c00 = px0[ty * w + tx], c10 = px0[ty * w + nx], c01 = px0[ny * w + tx], c11 = px0[ny * w + nx];
    out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto ch = [shift](uint32_t c) { return static_cast<double>(c >> shift & 0xFF); };
        const double top = ch(c00) + (ch(c10) - ch(c00)) * fracX, bottom = ch(c01) + (ch(c11) - ch(c01)) * fracX;
        out |= static_cast<uint32_t>(top + (bottom - top) * fracY + 0.5) << shift;
    }
    return true;
}

// ---- the background on the board ------------------------------------------------------------
// Glide draws the background as quads of the unrolled view, turned by the roll; the
// software paints pixel by pixel (above) and needs no quads.
constexpr float kLinearGradient = 0.007125f;  // rows merge while the colour stays this linear

// The roll as a view-plane transform from unrolled positions to the buffer; null when level.
const float* RollTransform(const Roll& r, float m[6]) {
    if (!r.on) return nullptr;
    const float c = static_cast<float>(r.cosA), s = static_cast<float>(r.sinA);
    const float cx = static_cast<float>(r.cx), cy = static_cast<float>(r.cy);
    m[0] = c;
    m[1] = s;
    m[2] = -s;
    m[3] = c;
    m[4] = cx - cx * c + cy * s;
    m[5] = cy - cx * s - cy * c;
    return m;
}

// The unrolled rectangle covering the view once turned by the roll.
void UnrolledBounds(const Roll& roll, const recttyp& v, double& x0, double& y0, double& x1, double& y1) {
    x0 = y0 = 1e30;
    x1 = y1 = -1e30;
    for (int k = 0; k < 4; ++k) {
        double x = v.x + ((k & 1) ? v.w : 0), y = v.y + ((k & 2) ? v.h : 0);
        Unroll(roll, x, y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
}

// A buffer position of the unrolled view (the roll's inverse of Unroll).
void Reroll(const Roll& r, double& x, double& y) {
    if (!r.on) return;
    const double dx = x - r.cx, dy = y - r.cy;
    x = r.cx + dx * r.cosA - dy * r.sinA;
    y = r.cy + dx * r.sinA + dy * r.cosA;
}

bool RowColour(const kvClearStruct& r, const kvworldtyp* w, const Roll& roll, double x, double row, float out[3]) {
    Reroll(roll, x, row);
    double a;
    if (!RayElevation(w, static_cast<float>(x), static_cast<float>(row), a)) return false;
    GradientColour(r, a, out);
    return true;
}

void GradientQuads(const kvClearStruct& r, const kvworldtyp* w, const recttyp& v, const Roll& roll) {
    double x0, y0, x1, y1;
    UnrolledBounds(roll, v, x0, y0, x1, y1);
    const double cx = (x0 + x1) / 2;
    const int32_t first = static_cast<int32_t>(std::floor(y0)), last = static_cast<int32_t>(std::ceil(y1));
    std::vector<std::array<float, 3>> rows(static_cast<size_t>(last - first + 1));
    for (int32_t y = first; y <= last; ++y)
        if (!RowColour(r, w, roll, cx, y, rows[y - first].data())) rows[y - first] = {0, 0, 0};
    float m[6];
    const float* transform = RollTransform(roll, m);
    const auto linear = [&](size_t a, size_t b) {
        for (size_t k = a + 1; k < b; ++k)
            for (int i = 0; i < 3; ++i) {
                const float t = static_cast<float>(k - a) / static_cast<float>(b - a);
                if (std::fabs(rows[a][i] + (rows[b][i] - rows[a][i]) * t - rows[k][i]) > kLinearGradient) return false;
            }
        return true;
    };
    for (size_t a = 0; a + 1 < rows.size();) {
        size_t b = a + 1;
        while (b + 1 < rows.size() && linear(a, b + 1)) ++b;
        kvDrawScreenQuad(nullptr, rows[a].data(), rows[b].data(), static_cast<float>(x0), static_cast<float>(first + a),
                         static_cast<float>(x1), static_cast<float>(first + b), transform, nullptr);
        a = b;
    }
}

// The picture's tiles over the view: one picture quad per repetition of the picture that
// the view shows, mirrored repetitions (mode 2) with their u or v range reversed.
void PictureQuads(const kvClearStruct& r, const kvworldtyp* w, const recttyp& v, const Roll& roll) {
    const Placement p = Place(r, w, v);
    double x0, y0, x1, y1;
    UnrolledBounds(roll, v, x0, y0, x1, y1);
    const double cw = p.pw * p.s, ch = p.ph * p.s;
    const double left = p.cx - cw / 2, top = p.cy - ch / 2;
    const int32_t i0 = static_cast<int32_t>(std::floor((x0 - left) / cw)), i1 = static_cast<int32_t>(std::floor((x1 - left) / cw));
    const int32_t j0 = static_cast<int32_t>(std::floor((y0 - top) / ch)), j1 = static_cast<int32_t>(std::floor((y1 - top) / ch));
    float m[6];
    const float* transform = RollTransform(roll, m);
    const bool mirror = r.clearMode == 2;
    const float* tint = g_tint.active ? g_tint.colour : nullptr;
    for (int32_t j = j0; j <= j1; ++j)
        for (int32_t i = i0; i <= i1; ++i) {
            const bool flipU = mirror && (i & 1), flipV = (mirror && (j & 1)) != (w->yUp != 0);
            kvDrawPictureQuad(nullptr, static_cast<float>(left + i * cw), static_cast<float>(top + j * ch),
                              static_cast<float>(cw), static_cast<float>(ch), flipU ? 1.0f : 0.0f, flipV ? 1.0f : 0.0f,
                              flipU ? 0.0f : 1.0f, flipV ? 0.0f : 1.0f, tint, g_tint.weight, r.picture, 1.0f, transform,
                              nullptr);
        }
}

// The overlay as one textured quad whose transparent pixels are the colour key (0); black
// pixels of the overlay itself are lifted just above it.
void GlideOverlay(const kvClearStruct& r, const kvworldtyp* w) {
    const RamStruct* o = r.overlay;
    if (!o || !o->pixels || o->bytesPerPixel != 1 || o->width <= 0 || o->height <= 0) return;
    const int32_t transparent = kvClearOverlayTransparent();
    std::vector<uint32_t> pixels(static_cast<size_t>(o->width) * o->height);
    for (int32_t y = 0; y < o->height; ++y)
        for (int32_t x = 0; x < o->width; ++x) {
            const uint8_t index = static_cast<const uint8_t*>(o->pixels)[static_cast<size_t>(y) * o->width + x];
            const uint32_t c = o->colours && index < o->colourCount ? o->colours[index] & 0xFFFFFF : 0;
            pixels[static_cast<size_t>(w->yUp ? o->height - 1 - y : y) * o->width + x] =
                index == transparent ? 0 : c ? c : 0x010101;
        }
    RamStruct picture{};
    picture.pixels = pixels.data();
    picture.width = o->width;
    picture.height = o->height;
    picture.bytesPerPixel = 4;
    kvtextyp* tex = nullptr;
    if (!kvMakeEmptyTex(&tex)) return;
    if (RamStructToTex(&picture, 1024, 1024, 0, 0, tex, nullptr)) {
        const float white[3] = {1, 1, 1};
        grChromakeyValue(0);
        grChromakeyMode(1);
        kvGlideQuad(static_cast<float>(r.overlayX), static_cast<float>(r.overlayY), static_cast<float>(o->width),
                    static_cast<float>(o->height), 0, 0, 1, 1, 65535.0f, white, kvTexBlock(tex));
        grChromakeyMode(0);
    }
    kvDelTex(&tex);
}

// The ground band drawn by the back-end as one quad; the view keeps what lies outside it.
void GroundQuad(recttyp& view, int32_t gFirst, int32_t gLast, const float gColour[3]) {
    kvDrawScreenQuad(nullptr, gColour, gColour, static_cast<float>(view.x), static_cast<float>(gFirst),
             static_cast<float>(view.x + view.w - 1), static_cast<float>(gLast), nullptr, nullptr);
    if (gFirst <= view.y && gLast >= view.y + view.h - 1) view.h = 0;
    else if (gFirst <= view.y) view.h -= gLast + 1 - view.y, view.y = gLast + 1;
    else view.h = gFirst - view.y;
}

// Glide: the whole clear on the board. Depth passes everywhere while the background is drawn.
void GlideClear(const kvClearStruct& r, const kvworldtyp* w, recttyp view, bool ground, int32_t gFirst, int32_t gLast,
                const float gColour[3], const Roll& roll) {
    kvGlideResetState();
    grDepthBufferFunction(kvGrCmpAlways);
    if (ground) {
        GroundQuad(view, gFirst, gLast, gColour);
    }
    if (view.w > 0 && view.h > 0) {
        if (r.clearMode == 1) {
            GradientQuads(r, w, view, roll);
        } else if (r.clearMode >= 2 && r.clearMode <= 4 && r.picture && r.picture->tileColumns > 0) {
            // The depth buffer is cleared with colour writes masked, then the tiles drawn.
            grColorMask(0, 0);
            grBufferClear(0, 0, 0);
            grColorMask(1, 0);
            PictureQuads(r, w, view, roll);
        } else {
            grBufferClear(kvClearColour32(), 0, 0);
        }
    }
    GlideOverlay(r, w);
    kvGlideResetState();
}
// DirectX: the view cleared on the render target, then the ground band, the sky gradient or
// the picture tiles drawn over it with the depth test passing everywhere.
void DirectXClear(const kvClearStruct& r, const kvworldtyp* w, recttyp view, bool ground, int32_t gFirst,
                  int32_t gLast, const float gColour[3], const Roll& roll) {
    kvdxClearFrame(&view, kvClearColour32(), true);
    dxDepthBufferMode(0);
    if (ground) {
        GroundQuad(view, gFirst, gLast, gColour);
    }
    if (view.w > 0 && view.h > 0) {
        if (r.clearMode == 1) GradientQuads(r, w, view, roll);
        else if (r.clearMode >= 2 && r.clearMode <= 4 && r.picture && r.picture->tileColumns > 0)
            PictureQuads(r, w, view, roll);
    }
    dxDepthBufferMode(1);
}
}  // namespace

OVVISU_API int kvExtFillFZBuffer2(RamStruct* buffer, recttyp* viewRect, recttyp* clearRect,
                                  kvworldtyp* world, int groundBelow, int rolled) {
    if (!buffer || !buffer->pixels || !world) return 0;
    if (buffer->bytesPerPixel != 2 && buffer->bytesPerPixel != 4) return 1;
    Roll roll;
    if (rolled && !MakeRoll(world, roll)) return 0;
    const kvClearStruct r = RecordBackClear();
    recttyp view = viewRect ? *viewRect : recttyp{world->vpX, world->vpY, world->vpW, world->vpH};

    g_groundFirst = g_groundLast = -1;
    int32_t gFirst, gLast;
    float gColour[3];
    const bool ground = GroundBand(r, world, view, groundBelow, gFirst, gLast, gColour);
    if (ground) {
        g_groundFirst = gFirst;
        g_groundLast = gLast;
        std::copy(gColour, gColour + 3, g_groundColour);
    }
    if (kvUseGlide) {
        GlideClear(r, world, view, ground, gFirst, gLast, gColour, roll);
        return 1;
    }
    if (kvUseDirectX) {
        DirectXClear(r, world, view, ground, gFirst, gLast, gColour, roll);
        return 1;
    }
    ClearDepth(buffer, clearRect);
    bool paint = true;
    if (ground) {
        recttyp band{view.x, gFirst, view.w, gLast - gFirst + 1};
        if (ClampRect(buffer, band)) {
            const uint32_t px = PixelOf(gColour, buffer->bytesPerPixel);
            for (int32_t row = band.y; row < band.y + band.h; ++row) FillRow(buffer, row, band.x, band.w, px, true);
        }
        // The rest of the view lies on the other side of the band.
        if (gFirst <= view.y && gLast >= view.y + view.h - 1) {
            paint = false;
        } else if (gFirst <= view.y) {
            view.h -= gLast + 1 - view.y;
            view.y = gLast + 1;
        } else {
            view.h = gFirst - view.y;
        }
    }
    recttyp v = view;
    if (paint && ClampRect(buffer, v)) {
        if (r.clearMode == 1) {
            PaintGradient(buffer, r, world, v, roll);
        } else if (r.clearMode >= 2 && r.clearMode <= 4 && PictureUsable(r)) {
            PaintPicture(buffer, r, world, v, roll);
        } else if (!viewRect && !ground) {
            const uint32_t c = buffer->bytesPerPixel == 2 ? kvClearColour16() : kvClearColour32();
            for (int32_t row = 0; row < buffer->height; ++row) FillRow(buffer, row, 0, buffer->width, c, false);
        } else {
            const uint32_t c = buffer->bytesPerPixel == 2 ? kvClearColour16() : kvClearColour32();
            for (int32_t row = v.y; row < v.y + v.h; ++row) FillRow(buffer, row, v.x, v.w, c, true);
        }
    }
    recttyp ov = view;
    if (r.overlay && ClampRect(buffer, ov)) PaintOverlay(buffer, r, world, ov);
    return 1;
}

OVVISU_API int kvExtFillFZBuffer(RamStruct* buffer, recttyp* viewRect, recttyp* clearRect, kvworldtyp* world,
                                 int groundBelow) {
    if (!world) return 0;
    // Not rolled when the up vector lies along one axis.
    const int nonZero = (world->up.x != 0) + (world->up.y != 0) + (world->up.z != 0);
    return kvExtFillFZBuffer2(buffer, viewRect, clearRect, world, groundBelow, nonZero > 1);
}

OVVISU_API int kvExtFillFZBufferS(RamStruct* buffer, kvshapetyp* shape, kvworldtyp* world, int groundBelow) {
    return kvForEachShapeRect(shape, [&](recttyp* r) {
        if (!r) return kvExtFillFZBuffer(buffer, nullptr, nullptr, world, groundBelow);
        recttyp c = *r;
        return kvExtFillFZBuffer(buffer, r, &c, world, groundBelow);
    });
}

OVVISU_API int kvFillFZBufferS(RamStruct* buffer, kvshapetyp* shape) {
    return kvForEachShapeRect(shape, [&](recttyp* r) { return kvFillFZBuffer(buffer, r); });
}

OVVISU_API int kvGetBackgroundColour(kvworldtyp* world, int32_t column, int32_t row, const vct3* direction,
                                     float* colourOut, int32_t* groundOut) {
    if (groundOut) *groundOut = 0;
    if (!colourOut) return 1;
    if (g_groundFirst >= 0 && row >= g_groundFirst && row <= g_groundLast) {
        std::copy(g_groundColour, g_groundColour + 3, colourOut);
        if (groundOut) *groundOut = 1;
        return 1;
    }
    const kvClearStruct r = RecordBackClear();
    std::copy(r.clearColour, r.clearColour + 3, colourOut);
    if (!world || r.clearMode == 0) return 1;
    if (r.clearMode == 1) {
        double a = 0;
        if (direction) a = std::atan2(direction->z, std::sqrt(static_cast<double>(direction->x) * direction->x +
                                                              static_cast<double>(direction->y) * direction->y));
        else if (!RayElevation(world, world->vpX + world->vpW / 2.0f, static_cast<float>(row), a)) return 1;
        GradientColour(r, a, colourOut);
        return 1;
    }
    if (!PictureUsable(r)) return 1;
    const recttyp view{world->vpX, world->vpY, world->vpW, world->vpH};
    double X = column, Y = row;
    if (direction) {
        const vct3 target = kv::Add(world->eye, *direction);
        kvdcpnttyp d;
        if (!MCtoDC2(&target, &d, world->wcToDc)) return 1;
        X = d.x;
        Y = d.y;
        // A ray pointing away from the view projects mirrored through the eye.
        if (kv::Dot(*direction, Dir(world)) < 0) Y = 2.0 * (view.y + view.h / 2.0) - Y;
        X = std::clamp(X, view.x - 4.0 * view.w, view.x + 5.0 * view.w);
        Y = std::clamp(Y, view.y - 4.0 * view.h, view.y + 5.0 * view.h);
    }
    const Placement p = Place(r, world, view);
    int32_t px, py;
    PicturePixel(r, p, world, X, Y, px, py);
    const double fx = (X - p.cx) / p.s + p.pw / 2.0, fy = (Y - p.cy) / p.s + p.ph / 2.0;
    uint32_t c = 0;
    if (!TileColour(r.picture, px, py, fx - std::floor(fx), fy - std::floor(fy), c)) c = PictureColour(r, px, py, 4);
    colourOut[0] = (c >> 16 & 0xFF) / 255.0f;
    colourOut[1] = (c >> 8 & 0xFF) / 255.0f;
    colourOut[2] = (c & 0xFF) / 255.0f;
    return 1;
}

OVVISU_API int kvTintBackground(const float* colour, float weight) {
    if (!colour) return 0;
    // A second tint starts from the untinted colours.
    if (g_tint.active) kvRestoreBackground();
    kvClearStruct r = RecordBackClear();
    g_tint.active = true;
    g_tint.mode = r.clearMode;
    const float* sets[5] = {r.clearColour, r.zenithColour, r.skyHorizonColour, r.groundHorizonColour, r.nadirColour};
    for (int k = 0; k < 5; ++k) std::copy(sets[k], sets[k] + 3, g_tint.colours[k]);
    g_tint.table.clear();
    if (r.picture && r.picture->colours)
        g_tint.table.assign(r.picture->colours, r.picture->colours + r.picture->colourCount);
    g_tint.weight = weight;
    std::copy(colour, colour + 3, g_tint.colour);
    ApplyTint(r, colour, weight, false);
    kvReplaceGlobalClearColor(&r);
    kvSetLocalClearColor(&r);
    return 1;
}

OVVISU_API int kvRestoreBackground() {
    if (!g_tint.active) return 1;
    kvClearStruct r = RecordBackClear();
    if (r.clearMode == g_tint.mode) {
        ApplyTint(r, g_tint.colour, g_tint.weight, true);
        kvReplaceGlobalClearColor(&r);
        kvSetLocalClearColor(&r);
    }
    g_tint.active = false;
    return 1;
}
