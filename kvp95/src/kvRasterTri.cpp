// The triangle drivers: set-up of a screen triangle (fill rule, edges, attribute gradients,
// texture level), the choice of the walker from the mode bits, and the perspective
// subdivision and edge-inset forms built on them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kvRasterInt.h"

kvRasterStateTyp kvRasterState{};

namespace {
constexpr double kOne = 131072.0;  // one pixel in 15.17
// The plain drivers draw nothing of a triangle with a corner farther outside than this.
constexpr float kReach = 0.49f;
constexpr int kMaxSplitDepth = 8;  // perspective subdivision levels, a guard against bad weights

int64_t Trunc(double v) { return static_cast<int64_t>(v); }
uint32_t Wrap(double v) { return static_cast<uint32_t>(static_cast<int64_t>(v)); }
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The row that a position y falls in: the first row strictly below it.
int32_t RowOf(double y) { return static_cast<int32_t>(Trunc(y * kOne) >> 17) + 1; }

// Corners sorted by sy and the set-up values of the whole triangle.
struct Geo {
    const kvvtxtyp* v[3];  // top, middle, bottom
    double tx, ty, mx, my, bx, by;
    double h, D, dy1, dx1, dx2, p;
    int32_t firstRow, midRow, endRow;
};

bool MakeGeo(const kvvtxtyp* a, const kvvtxtyp* b, const kvvtxtyp* c, Geo& g) {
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
    g.p = static_cast<double>(static_cast<int64_t>(g.firstRow) * 131072 - Trunc(g.ty * kOne)) / kOne;
    return true;
}

bool Inside(const kvvtxtyp* v, const RamStruct* t) {
    return v->dc[0] >= -kReach && v->dc[0] <= t->width - 1 + kReach && v->dc[1] >= -kReach &&
           v->dc[1] <= t->height - 1 + kReach;
}

// The long edge (top to bottom) and the row pointers at the first row.
void SetupLong(kvEdgeState& e, const Geo& g, RamStruct* t) {
    const int32_t bpp = t->bytesPerPixel;
    e.leftLong = g.D > 0 ? 1 : 0;
    e.invArea = 1.0 / g.D;
    const double F = g.dx2 / g.h * kOne;
    const int32_t S = static_cast<int32_t>(Trunc(F));
    const int32_t X = static_cast<int32_t>(Trunc(g.tx * kOne) + Trunc(F * g.p));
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

struct Grad {
    double dx, dy;
};
Grad Gradient(const Geo& g, double At, double Am, double Ab) {
    return {((Am - At) * g.h - (Ab - At) * g.dy1) / g.D, ((Ab - At) * g.dx1 - (Am - At) * g.dx2) / g.D};
}

// One attribute from its (scaled) corner values; returns its change per pixel.
uint32_t SetAttr(kvEdgeState& e, const Geo& g, int a, const double v[3], double offset) {
    const Grad d = Gradient(g, v[0], v[1], v[2]);
    const int64_t ix = Trunc(d.dx), iy = Trunc(d.dy);
    e.attr[a].edgeMinor = static_cast<uint32_t>(iy + ix * e.longMinor);
    e.attr[a].edgeMajor = e.attr[a].edgeMinor + static_cast<uint32_t>(ix);
    e.attr[a].edge = Wrap(v[0] + d.dx * (e.longX - g.tx) + d.dy * g.p + offset);
    return static_cast<uint32_t>(ix);
}

void SetShort(kvEdgeState& e, int32_t X, int32_t S) {
    e.shortErr = (X & 0x1FFFF) - 0x20000;
    e.shortInc = S & 0x1FFFF;
    e.shortMinor = S >> 17;
    e.shortMajor = e.shortMinor + 1;
    e.shortX = (X >> 17) + (e.leftLong ? 0 : 1);
}

// Walks the upper half (top to middle) and the lower half (middle to bottom).
void WalkHalves(kvEdgeState& e, const Geo& g, kvRasterFn walk) {
    e.firstRow = g.firstRow;
    if (e.firstRow < g.midRow) {
        const double F = g.dx1 / g.dy1 * kOne;
        SetShort(e, static_cast<int32_t>(Trunc(g.tx * kOne) + Trunc(F * g.p)), static_cast<int32_t>(Trunc(F)));
        e.endRow = g.midRow;
        walk();
    }
    e.firstRow = std::max(e.firstRow, g.midRow);
    if (e.firstRow < g.endRow) {
        const double F = (g.bx - g.mx) / (g.by - g.my) * kOne;
        const double pre = 1.0 - static_cast<double>(Trunc(g.my * kOne) & 0x1FFFF) / kOne;
        SetShort(e, static_cast<int32_t>(Trunc(g.mx * kOne) + Trunc(pre * F)), static_cast<int32_t>(Trunc(F)));
        e.endRow = g.endRow;
        walk();
    }
}

bool BlockOk(const kvTexPixelBlock* b) {
    return b && b->tag == kvTexBlockTag && b->levels >= 0 && b->log2Width >= 0 && b->log2Height >= 0;
}

// The texture level for the unscaled u and v gradients: about half the base-2 logarithm of
// the texels one pixel covers.
int32_t ChooseLevel(const Grad& du, const Grad& dv, float factor,
                    int32_t log2Sum, int32_t highest) {
    const float q = static_cast<float>((du.dy * du.dy + dv.dy * dv.dy) * (du.dx * du.dx + dv.dx * dv.dx)) * factor;
    uint32_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const int32_t E = static_cast<int32_t>(bits >> 23 & 0xFF);
    const int32_t level = (2 * log2Sum - 127 + E) >> 2;
    return std::clamp(level, 0, highest);
}

// Fills the fetch fields of a level and returns the level's u factor.
double UseLevel(const kvTexPixelBlock* b, int32_t level, kvTexFetch& f) {
    const int32_t w = std::max(0, b->log2Width - level), h = std::max(0, b->log2Height - level);
    f.texels = b->level[level].texels;
    f.colours = b->level[level].palette;
    f.uMask = (1u << w) - 1;
    f.vMask = ((1u << h) - 1) << w;
    f.vShift = static_cast<uint32_t>(32 - w - h);
    return b->level[level].uScale;
}

// Texture coordinates of a block on the triangle: picks the level, sets the fetch fields and
// the u, v attributes; returns the level.
int32_t SetupTexture(kvEdgeState& e, const Geo& g, const kvTexPixelBlock* b, bool base, int au, int av,
                     kvTexFetch& f, uint32_t& uStep, uint32_t& vStep) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = base ? g.v[i]->u : g.v[i]->u0;
        v[i] = base ? g.v[i]->v : g.v[i]->v0;
    }
    const Grad du = Gradient(g, u[0], u[1], u[2]), dv = Gradient(g, v[0], v[1], v[2]);
    const int32_t level = ChooseLevel(du, dv, b->bias, b->log2Width + b->log2Height, b->levels);
    const double us = UseLevel(b, level, f);
    double su[3], sv[3];
    for (int i = 0; i < 3; ++i) {
        su[i] = u[i] * us;
        sv[i] = v[i] * 4294967296.0;
    }
    uStep = SetAttr(e, g, au, su, 0);
    vStep = SetAttr(e, g, av, sv, 0);
    return level;
}

double DepthOf(const Geo& g, int i) { return static_cast<double>(g.v[i]->dc[2]) * 65536.0; }

// ---- 16-bit targets ------------------------------------------------------------------------
void Draw16(const kvtrityp* tri, RamStruct* t, bool reject) {
    kvRasterStateTyp& st = kvRasterState;
    kvEdgeState& e = st.e16;
    kvSpan16State& s = st.s16;
    const uint32_t mode = tri->mode;
    if (reject && !(Inside(tri->va, t) && Inside(tri->vb, t) && Inside(tri->vc, t))) return;
    const bool depth = mode & KV_RAST_DEPTH;
    const bool occlusion = !depth && (mode & KV_RAST_OCCLUSION);
    const bool tex = mode & KV_RAST_TEXTURE;
    if (tex && !BlockOk(tri->texture)) return;
    const bool gouraud = !occlusion && (mode & KV_RAST_GOURAUD);
    const bool key = tex && (mode & KV_RAST_COLOURKEY);
    const bool lightMap = depth && tex && (mode & KV_RAST_LIGHTMAP);
    if (lightMap && !BlockOk(tri->lightMap)) return;
    // Without depth a triangle draws opaque; in occlusion mode the opacity sets the value.
    const bool transparent = (depth || occlusion) && (mode & KV_RAST_TRANSPARENT);
    const float op = transparent ? Clamp01(tri->opacity) : 1.0f;
    Geo g;
    if (!MakeGeo(tri->va, tri->vb, tri->vc, g)) return;
    const bool mmx = st.mmx != 0;

    // Colours: the flat light of va at the channel positions, premultiplied by the opacity.
    const float c[3] = {Clamp01(tri->va->rgb[0]), Clamp01(tri->va->rgb[1]), Clamp01(tri->va->rgb[2])};
    s.lightRed = static_cast<uint32_t>(Trunc(c[0] * op * 31744.0f)) & 0x7C00;
    s.lightGreen = static_cast<uint32_t>(Trunc(c[1] * op * 992.0f)) & 0x3E0;
    s.lightBlue = static_cast<uint32_t>(Trunc(c[2] * op * 31.0f)) & 0x1F;
    s.flatColour = s.lightRed | s.lightGreen | s.lightBlue;
    s.destFactor = static_cast<uint32_t>(Trunc((1.0f - op) * 256.0f));
    s.destFactor16 = static_cast<uint32_t>(Trunc((1.0f - op) * 65536.0f));
    if (occlusion) s.flatColour = s.destFactor;
    if (mmx) {
        for (auto& f : st.m.mmxFlat) f = static_cast<uint16_t>(s.flatColour);
        for (int i = 0; i < 3; ++i)
            st.m.mmxLight[2 - i] = static_cast<uint16_t>(Trunc(c[i] * op * 255.0f) & ~0xE);
        st.m.mmxLight[3] = 0;
    }

    SetupLong(e, g, t);
    bool needZ = depth;
    if (gouraud) {
        const double scale[3] = {31744.0 * 65536.0 * op, 992.0 * 65536.0 * op, 31.0 * 65536.0 * op};
        const double half[3] = {33554432.0, 1048576.0, 32768.0};
        uint32_t* steps[3] = {&s.spanRedStep, &s.spanGreenStep, &s.spanBlueStep};
        for (int ch = 0; ch < 3; ++ch) {
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = Clamp01(g.v[i]->rgb[ch]) * scale[ch];
            *steps[ch] = SetAttr(e, g, kAttrR + ch, v, half[ch]);
        }
    }
    const bool needUV = tex && (!occlusion || key);
    if (needUV) SetupTexture(e, g, tri->texture, false, kAttrU, kAttrV, s.tex, s.spanUStep, s.spanVStep);
    if (lightMap)
        SetupTexture(e, g, tri->lightMap, true, kAttrLU, kAttrLV, s.lm, s.spanLmUStep, s.spanLmVStep);

    kvRasterFn walk;
    if (depth) {
        int32_t index = st.mmx + (transparent ? 4 : 0) + (gouraud ? 1 : 0);
        if (tex) {
            index += 2 + (key ? 8 : 0);
            if (!gouraud && !mmx && !lightMap) {
                const kvTexPixelBlock* b = tri->texture;
                const uint32_t count = std::min<uint32_t>(256, b->level[0].paletteCount);
                s.preLit = kvPreLitLookup(s.flatColour, s.tex.colours, b->id, count, std::fabs(g.D));
                if (s.preLit) index += 16;
            }
        }
        if (lightMap) index = 64 + (transparent ? 1 : 0);
        walk = kvTri16DepthTable[index];
    } else if (occlusion) {
        walk = key ? &kvWalkOcclusionKeyed16 : &kvWalkOcclusion16;
    } else {
        const int32_t index = (gouraud ? 1 : 0) + (tex ? 2 : 0);
        walk = (mmx ? kvTri16FlatTableMMX : kvTri16FlatTable)[index];
        needZ = index == 3;  // the textured Gouraud slot holds the depth-tested routine
    }
    if (needZ) {
        if (!t->zValues) return;
        const double z[3] = {DepthOf(g, 0), DepthOf(g, 1), DepthOf(g, 2)};
        s.spanDepthStep = SetAttr(e, g, kAttrZ, z, 32768.0);
    }
    WalkHalves(e, g, walk);
}

// ---- 32-bit targets ------------------------------------------------------------------------
void Draw32(const kvtrityp* tri, RamStruct* t, bool reject) {
    kvRasterStateTyp& st = kvRasterState;
    kvEdgeState& e = st.e32;
    kvSpan32State& s = st.s32;
    const uint32_t mode = tri->mode;
    if (!t->zValues) return;  // every 32-bit routine tests depth
    if (reject && !(Inside(tri->va, t) && Inside(tri->vb, t) && Inside(tri->vc, t))) return;
    const bool tex = mode & KV_RAST_TEXTURE;
    if (tex && !BlockOk(tri->texture)) return;
    const bool gouraud = mode & KV_RAST_GOURAUD;
    const bool key = tex && (mode & KV_RAST_COLOURKEY);
    const bool idLevel = mode & KV_RAST_IDLEVEL;
    const bool id = idLevel || (mode & KV_RAST_ID);
    const bool lightMap = tex && (mode & KV_RAST_LIGHTMAP);
    if (lightMap && !BlockOk(tri->lightMap)) return;
    const bool transparent = mode & KV_RAST_TRANSPARENT;
    const float op = transparent ? Clamp01(tri->opacity) : 1.0f;
    Geo g;
    if (!MakeGeo(tri->va, tri->vb, tri->vc, g)) return;

    int32_t index = (transparent ? 4 : 0) + (gouraud ? 1 : 0);
    bool needUV = false;
    if (tex) {
        if (idLevel) {
            if (key) { index = 18; needUV = true; }
        } else {
            index += 2 + (key ? 8 : 0);
            needUV = true;
        }
    }
    if (lightMap) index = 16 + (transparent ? 1 : 0);

    SetupLong(e, g, t);
    const double z[3] = {DepthOf(g, 0), DepthOf(g, 1), DepthOf(g, 2)};
    s.spanDepthStep = SetAttr(e, g, kAttrZ, z, 32768.0);
    int32_t level = 0;
    if (tex) {
        kvTexFetch f;
        uint32_t us, vs;
        level = SetupTexture(e, g, tri->texture, false, kAttrU, kAttrV, f, us, vs);
        if (needUV) { s.tex = f; s.spanUStep = us; s.spanVStep = vs; }
    }
    if (lightMap) SetupTexture(e, g, tri->lightMap, true, kAttrLU, kAttrLV, s.lm, s.spanLmUStep, s.spanLmVStep);
    if (transparent) kvBuildDestTables(op);

    if (id && !gouraud) {
        s.spanColour = tri->va->work[0];
        if (idLevel && tex) s.spanColour |= static_cast<uint32_t>(std::min(level, 7)) << 29;
    } else {
        uint32_t bytes[3];
        for (int ch = 0; ch < 3; ++ch)
            bytes[ch] = static_cast<uint32_t>(Trunc(Clamp01(tri->va->rgb[ch]) * 255.0f * op)) & 0xFF;
        s.spanColour = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }
    if (gouraud) {
        int32_t step[3];
        for (int ch = 0; ch < 3; ++ch) {
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = Clamp01(g.v[i]->rgb[ch]) * 255.0 * 16777216.0 * op;
            step[ch] = static_cast<int32_t>(SetAttr(e, g, kAttrR + ch, v, 8388608.0));
        }
        // The widest row plus one, and one more for the rounding of the edges.
        const int32_t count = static_cast<int32_t>(std::min<double>(8192.0, std::fabs(g.D) / g.h + 2.0));
        kvBuildColourRamp(count, step[0], step[1], step[2], s.colourRamp, step[0] < 0, step[1] < 0, step[2] < 0);
    }
    WalkHalves(e, g, kvTri32Table[index]);
}

RamStruct* Target(int bytesPerPixel) {
    // No hardware back-end is built into this library: with a switch on there is no software
    // target to draw into.
    if (kvUseGlide || kvUseDirectX) return nullptr;
    RamStruct* t = kvCurrentFBuffer();
    return t && t->pixels && t->bytesPerPixel == bytesPerPixel ? t : nullptr;
}

bool CornersOk(const kvtrityp* tri) { return tri && tri->va && tri->vb && tri->vc; }

// ---- perspective subdivision ---------------------------------------------------------------
void Subdivide(const kvtrityp& tri, kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c, int depth, bool wide) {
    kvvtxtyp m[3];
    const int s0 = depth < kMaxSplitDepth && kvSplitEdge(a, b, &m[0], tri.mode, tri.va);
    const int s1 = depth < kMaxSplitDepth && kvSplitEdge(b, c, &m[1], tri.mode, tri.va);
    const int s2 = depth < kMaxSplitDepth && kvSplitEdge(c, a, &m[2], tri.mode, tri.va);
    if (!s0 && !s1 && !s2) {
        kvtrityp one = tri;
        one.va = a; one.vb = b; one.vc = c;
        RamStruct* t = kvCurrentFBuffer();
        if (wide) Draw32(&one, t, true); else Draw16(&one, t, true);
        return;
    }
    kvvtxtyp* ab = s0 ? &m[0] : nullptr;
    kvvtxtyp* bc = s1 ? &m[1] : nullptr;
    kvvtxtyp* ca = s2 ? &m[2] : nullptr;
    const int next = depth + 1;
    if (ab && bc && ca) {
        Subdivide(tri, a, ab, ca, next, wide);
        Subdivide(tri, ab, b, bc, next, wide);
        Subdivide(tri, ca, bc, c, next, wide);
        Subdivide(tri, ab, bc, ca, next, wide);
    } else if (ab && bc) {
        Subdivide(tri, ab, b, bc, next, wide);
        Subdivide(tri, a, ab, bc, next, wide);
        Subdivide(tri, a, bc, c, next, wide);
    } else if (bc && ca) {
        Subdivide(tri, ca, bc, c, next, wide);
        Subdivide(tri, a, b, bc, next, wide);
        Subdivide(tri, a, bc, ca, next, wide);
    } else if (ca && ab) {
        Subdivide(tri, a, ab, ca, next, wide);
        Subdivide(tri, ab, b, c, next, wide);
        Subdivide(tri, ab, c, ca, next, wide);
    } else if (ab) {
        Subdivide(tri, a, ab, c, next, wide);
        Subdivide(tri, ab, b, c, next, wide);
    } else if (bc) {
        Subdivide(tri, a, b, bc, next, wide);
        Subdivide(tri, a, bc, c, next, wide);
    } else {
        Subdivide(tri, a, b, ca, next, wide);
        Subdivide(tri, ca, b, c, next, wide);
    }
}

// Environment maps: u wraps round the object, so corners are moved by whole turns until no
// two of them differ by more than half a turn.
void WrapU(kvtrityp* tri) {
    const auto toward = [](float& u, float to) {
        if (u - to > 0.5f) u -= 1.0f;
        else if (to - u > 0.5f) u += 1.0f;
    };
    toward(tri->vb->u0, tri->va->u0);
    toward(tri->vc->u0, tri->va->u0);
    toward(tri->vc->u0, tri->vb->u0);
}

void Persp(kvtrityp* tri, int bytesPerPixel) {
    if (!CornersOk(tri) || !Target(bytesPerPixel)) return;
    if (tri->mode & KV_RAST_WRAPU) WrapU(tri);
    Subdivide(*tri, tri->va, tri->vb, tri->vc, 0, bytesPerPixel == 4);
}

// ---- edge inset ------------------------------------------------------------------------------
bool g_insetOff = false;

// Moves the flagged edges (bit 0 a-b, bit 1 b-c, bit 2 c-a) half a pixel into the triangle:
// both corners of an edge move toward the third corner by L / (2 |D|) of the way, L the
// edge's longer axis extent. Corners on two flagged edges get both moves.
void InsetCorners(kvvtxtyp* v[3], uint32_t flags, float D) {
    float x[3], y[3];
    for (int i = 0; i < 3; ++i) { x[i] = v[i]->dc[0]; y[i] = v[i]->dc[1]; }
    float nx[3] = {x[0], x[1], x[2]}, ny[3] = {y[0], y[1], y[2]};
    for (int k = 0; k < 3; ++k) {
        if (!(flags >> k & 1)) continue;
        const int p = k, q = (k + 1) % 3, r = (k + 2) % 3;
        const float L = std::max(std::fabs(x[q] - x[p]), std::fabs(y[q] - y[p]));
        const float f = L / (2.0f * std::fabs(D));
        for (int corner : {p, q}) {
            nx[corner] += f * (x[r] - x[corner]);
            ny[corner] += f * (y[r] - y[corner]);
        }
    }
    for (int i = 0; i < 3; ++i) { v[i]->dc[0] = nx[i]; v[i]->dc[1] = ny[i]; }
}

void Inset(kvtrityp* tri, uint32_t edgeFlags, int bytesPerPixel) {
    if (g_insetOff || !CornersOk(tri)) return;
    RamStruct* t = Target(bytesPerPixel);
    if (!t || !t->zValues) return;
    kvvtxtyp* v[3] = {tri->va, tri->vb, tri->vc};
    const float D = (v[2]->dc[1] - v[0]->dc[1]) * (v[1]->dc[0] - v[0]->dc[0]) -
                    (v[2]->dc[0] - v[0]->dc[0]) * (v[1]->dc[1] - v[0]->dc[1]);
    if (!(std::fabs(D) >= 0.00001f)) return;
    float saved[3][2];
    for (int i = 0; i < 3; ++i) { saved[i][0] = v[i]->dc[0]; saved[i][1] = v[i]->dc[1]; }
    if (edgeFlags & 7) InsetCorners(v, edgeFlags & 7, D);
    kvtrityp flat = *tri;
    flat.mode = KV_RAST_DEPTH;
    // The corners stay inside the triangle's outline; a triangle reaching outside the target
    // is dropped like the plain drivers drop it, so nothing is written beyond the buffer.
    if (bytesPerPixel == 4) Draw32(&flat, t, true); else Draw16(&flat, t, true);
    for (int i = 0; i < 3; ++i) { v[i]->dc[0] = saved[i][0]; v[i]->dc[1] = saved[i][1]; }
}
}  // namespace

OVVISU_API void kvRasterTri16(kvtrityp* tri) {
    if (RamStruct* t = Target(2); t && CornersOk(tri)) Draw16(tri, t, true);
}

OVVISU_API void kvRasterTri32(kvtrityp* tri) {
    if (RamStruct* t = Target(4); t && CornersOk(tri)) Draw32(tri, t, true);
}

OVVISU_API void kvRasterTriPersp16(kvtrityp* tri) { Persp(tri, 2); }
OVVISU_API void kvRasterTriPersp32(kvtrityp* tri) { Persp(tri, 4); }
OVVISU_API void kvRasterInsetTri16(kvtrityp* tri, uint32_t edgeFlags) { Inset(tri, edgeFlags, 2); }
OVVISU_API void kvRasterInsetTri32(kvtrityp* tri, uint32_t edgeFlags) { Inset(tri, edgeFlags, 4); }
void kvSetInsetFillOff(int off) { g_insetOff = off != 0; }

OVVISU_API void kvRasterUseMMX(int on) { kvRasterState.mmx = on ? 32 : 0; }

OVVISU_API int kvSplitEdge(const kvvtxtyp* a, const kvvtxtyp* b, kvvtxtyp* out, uint32_t mode,
                           const kvvtxtyp* colourSource) {
    const float wa = a->dc[3], wb = b->dc[3], k = 1.0f / (wa + wb);
    out->dc[0] = (a->dc[0] * wa + b->dc[0] * wb) * k;
    out->dc[1] = (a->dc[1] * wa + b->dc[1] * wb) * k;
    const float ex = out->dc[0] - (a->dc[0] + b->dc[0]) / 2, ey = out->dc[1] - (a->dc[1] + b->dc[1]) / 2;
    // Within two pixels of the plain midpoint the texture's perspective error is accepted.
    if (2.0f * 2.0f > ex * ex + ey * ey) return 0;
    out->dc[2] = (a->dc[2] * wa + b->dc[2] * wb) * k;
    out->dc[3] = (wa + wb) / 2;
    out->p = {(a->p.x + b->p.x) / 2, (a->p.y + b->p.y) / 2, (a->p.z + b->p.z) / 2};
    out->u0 = (a->u0 + b->u0) / 2;
    out->v0 = (a->v0 + b->v0) / 2;
    if (mode & KV_RAST_LIGHTMAP) {
        out->u = (a->u + b->u) / 2;
        out->v = (a->v + b->v) / 2;
    }
    for (int i = 0; i < 3; ++i)
        out->rgb[i] = (mode & KV_RAST_GOURAUD) ? (a->rgb[i] + b->rgb[i]) / 2 : colourSource->rgb[i];
    out->flags = kPntDeviceValid;
    return 1;
}

// ---- pre-lit colour tables ---------------------------------------------------------------
const uint16_t* kvPreLitLookup(uint32_t key, const uint32_t* source, uint32_t blockId,
                               uint32_t paletteCount, double absArea) {
    kvPreLitCache& c = kvRasterState.preLit;
    for (int32_t i = 0; i < c.count; ++i) {
        const kvPreLitEntry hit = c.entry[i];
        if (hit.key != key || hit.source != source || hit.blockId != blockId) continue;
        std::memmove(&c.entry[1], &c.entry[0], sizeof(kvPreLitEntry) * i);
        c.entry[0] = hit;
        return hit.table;
    }
    // Small triangles do not build: they would evict tables that bigger ones use.
    if (!(absArea > 256.0)) return nullptr;
    uint16_t* table;
    if (c.count == kPreLitEntries) {
        table = c.entry[kPreLitEntries - 1].table;
        std::memmove(&c.entry[1], &c.entry[0], sizeof(kvPreLitEntry) * (kPreLitEntries - 1));
    } else {
        table = c.storage[c.count];
        std::memmove(&c.entry[1], &c.entry[0], sizeof(kvPreLitEntry) * c.count);
        ++c.count;
    }
    const kvSpan16State& s = kvRasterState.s16;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint32_t col = i < paletteCount ? source[i] : 0;
        table[i] = static_cast<uint16_t>(((col >> 8 & 0xFF) * s.lightGreen >> 8 & 0x3E0) |
                                         ((col >> 16 & 0xFF) * s.lightRed >> 8 & 0x7C00) |
                                         ((col & 0xFF) * s.lightBlue >> 8 & 0x1F));
    }
    c.entry[0] = {key, source, blockId, table};
    return table;
}
