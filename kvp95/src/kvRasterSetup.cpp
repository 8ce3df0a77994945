// Set-up of a screen triangle shared by the triangle drivers and the alpha-textured
// triangle: corner order, the fill rule's rows, the long edge, attribute planes, the walk of
// both halves and the choice of a texture level.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kvRasterInt.h"

namespace {
constexpr double kOneRasterSetup = 131072.0;  // one pixel in 15.17
constexpr float kReach = 0.49f;    // how far outside the target a corner may lie

int64_t Trunc(double v) { return static_cast<int64_t>(v); }
uint32_t WrapRasterSetup(double v) { return static_cast<uint32_t>(static_cast<int64_t>(v)); }

// The row that a position y falls in: the first row strictly below it.
int32_t RowOf(double y) { return static_cast<int32_t>(Trunc(y * kOneRasterSetup) >> 17) + 1; }

void SetShortEdge(kvEdgeState& e, int32_t X, int32_t S) {
    e.shortErr = (X & 0x1FFFF) - 0x20000;
    e.shortInc = S & 0x1FFFF;
    e.shortMinor = S >> 17;
    e.shortMajor = e.shortMinor + 1;
    e.shortX = (X >> 17) + (e.leftLong ? 0 : 1);
}

}  // namespace

bool kvMakeTriGeo(const kvvtxtyp* a, const kvvtxtyp* b, const kvvtxtyp* c, kvTriGeo& g) {
    const kvvtxtyp* s[3] = {a, b, c};
    std::sort(s, s + 3, [](const kvvtxtyp* l, const kvvtxtyp* r) { return l->dc[1] < r->dc[1]; });
    std::copy(s, s + 3, g.v);
    g.tx = s[0]->dc[0]; g.ty = s[0]->dc[1];
    g.mx = s[1]->dc[0]; g.my = s[1]->dc[1];
    g.bx = s[2]->dc[0]; g.by = s[2]->dc[1];
    const float hf = s[2]->dc[1] - s[0]->dc[1];
    if (hf == 0.0f) return false;
    const float Df = hf * (s[1]->dc[0] - s[0]->dc[0]) - (s[2]->dc[0] - s[0]->dc[0]) * (s[1]->dc[1] - s[0]->dc[1]);
    if (!(std::fabs(Df) >= 0.00001f)) return false;
    g.h = g.by - g.ty;
    g.dy1 = g.my - g.ty;
    g.dx1 = g.mx - g.tx;
    g.dx2 = g.bx - g.tx;
    g.D = g.h * g.dx1 - g.dx2 * g.dy1;
    g.firstRow = RowOf(g.ty);
    g.midRow = RowOf(g.my);
    g.endRow = RowOf(g.by);
    if (g.endRow == g.firstRow) return false;
    g.p = static_cast<double>(static_cast<int64_t>(g.firstRow) * 131072 - Trunc(g.ty * kOneRasterSetup)) / kOneRasterSetup;
    return true;
}

bool kvCornerInside(const kvvtxtyp* v, const RamStruct* t) {
    return v->dc[0] >= -kReach && v->dc[0] <= t->width - 1 + kReach && v->dc[1] >= -kReach &&
           v->dc[1] <= t->height - 1 + kReach;
}

// The long edge (top to bottom) and the row pointers at the first row.
void kvSetupLongEdge(kvEdgeState& e, const kvTriGeo& g, RamStruct* t) {
    const int32_t bpp = t->bytesPerPixel;
    e.leftLong = g.D > 0 ? 1 : 0;
    e.invArea = 1.0 / g.D;
    const double F = g.dx2 / g.h * kOneRasterSetup;
    const int32_t S = static_cast<int32_t>(Trunc(F));
    const int32_t X = static_cast<int32_t>(Trunc(g.tx * kOneRasterSetup) + Trunc(F * g.p));
    e.longErr = (X & 0x1FFFF) - 0x20000;
    e.longInc = S & 0x1FFFF;
    e.longMinor = S >> 17;
    e.longMajor = e.longMinor + 1;
    e.longX = (X + (e.leftLong ? 0x20000 : 0)) >> 17;
    const intptr_t first = static_cast<intptr_t>(g.firstRow) * t->width + e.longX;
    e.rowPixel = static_cast<uint8_t*>(t->pixels) + first * bpp;
    e.rowDepth = t->zValues ? t->zValues + first : nullptr;
    e.pixelMinor = static_cast<intptr_t>(t->width + e.longMinor) * bpp;
    e.pixelMajor = e.pixelMinor + bpp;
    e.depthMinor = static_cast<intptr_t>(t->width + e.longMinor) * 2;
    e.depthMajor = e.depthMinor + 2;
}

kvGrad kvTriGradient(const kvTriGeo& g, double At, double Am, double Ab) {
    return {((Am - At) * g.h - (Ab - At) * g.dy1) / g.D, ((Ab - At) * g.dx1 - (Am - At) * g.dx2) / g.D};
}

// One attribute from its (scaled) corner values; returns its change per pixel.
uint32_t kvSetupAttr(kvEdgeState& e, const kvTriGeo& g, int a, const double v[3], double offset) {
    const kvGrad d = kvTriGradient(g, v[0], v[1], v[2]);
    const int64_t ix = Trunc(d.dx), iy = Trunc(d.dy);
    e.attr[a].edgeMinor = static_cast<uint32_t>(iy + ix * e.longMinor);
    e.attr[a].edgeMajor = e.attr[a].edgeMinor + static_cast<uint32_t>(ix);
    e.attr[a].edge = WrapRasterSetup(v[0] + d.dx * (e.longX - g.tx) + d.dy * g.p + offset);
    return static_cast<uint32_t>(ix);
}

// Walks the upper half (top to middle) and the lower half (middle to bottom).
void kvWalkHalves(kvEdgeState& e, const kvTriGeo& g, kvRasterFn walk) {
    e.firstRow = g.firstRow;
    if (e.firstRow < g.midRow) {
        const double F = g.dx1 / g.dy1 * kOneRasterSetup;
        SetShortEdge(e, static_cast<int32_t>(Trunc(g.tx * kOneRasterSetup) + Trunc(F * g.p)), static_cast<int32_t>(Trunc(F)));
        e.endRow = g.midRow;
        walk();
    }
    e.firstRow = std::max(e.firstRow, g.midRow);
    if (e.firstRow < g.endRow) {
        const double F = (g.bx - g.mx) / (g.by - g.my) * kOneRasterSetup;
        const double pre = 1.0 - static_cast<double>(Trunc(g.my * kOneRasterSetup) & 0x1FFFF) / kOneRasterSetup;
        SetShortEdge(e, static_cast<int32_t>(Trunc(g.mx * kOneRasterSetup) + Trunc(pre * F)), static_cast<int32_t>(Trunc(F)));
        e.endRow = g.endRow;
        walk();
    }
}

// A block may come from a file: its sizes must keep the texel masks inside 32 bits and every
// level must have its texels and colours, or the spans would read through null pointers.
bool kvTexBlockOk(const kvTexPixelBlock* b) {
    if (!b || b->tag != kvTexBlockTag) return false;
    if (b->log2Width < 0 || b->log2Height < 0 || b->log2Width + b->log2Height > 30) return false;
    if (b->levels < 0 || b->levels > std::min(b->log2Width, b->log2Height)) return false;
    for (int32_t i = 0; i <= b->levels; ++i)
        if (!b->level[i].texels || !b->level[i].palette) return false;
    return true;
}

// The texture level for the unscaled u and v gradients: about half the base-2 logarithm of
// the texels one pixel covers.
int32_t kvChooseTexLevel(const kvGrad& du, const kvGrad& dv, float factor,
                    int32_t log2Sum, int32_t highest) {
    const float q = static_cast<float>((du.dy * du.dy + dv.dy * dv.dy) * (du.dx * du.dx + dv.dx * dv.dx)) * factor;
    uint32_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const int32_t E = static_cast<int32_t>(bits >> 23 & 0xFF);
    const int32_t level = (2 * log2Sum - 127 + E) >> 2;
    return std::clamp(level, 0, highest);
}

// Fills the fetch fields of a level and returns the level's u factor.
double kvUseTexLevel(const kvTexPixelBlock* b, int32_t level, kvTexFetch& f) {
    const int32_t w = std::max(0, b->log2Width - level), h = std::max(0, b->log2Height - level);
    f.texels = b->level[level].texels;
    f.colours = b->level[level].palette;
    f.uMask = (1u << w) - 1;
    f.vMask = ((1u << h) - 1) << w;
    f.vShift = static_cast<uint32_t>(32 - w - h);
    return b->level[level].uScale;
}

