// The triangle drivers: colours, textures and the choice of the walker from the mode bits,
// and the perspective subdivision and edge-inset forms built on them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kvRasterInt.h"
#include "kvglidetex.h"

kvRasterStateTyp kvRasterState{};

namespace {
constexpr int kMaxSplitDepth = 8;  // perspective subdivision levels, a guard against bad weights

int64_t TruncRasterTri(double v) { return static_cast<int64_t>(v); }
float Clamp01RasterTri(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Texture coordinates of a block on the triangle: picks the level, sets the fetch fields and
// the u, v attributes; returns the level.
int32_t SetupTexture(kvEdgeState& e, const kvTriGeo& g, const kvTexPixelBlock* b, bool base, int au, int av,
                     kvTexFetch& f, uint32_t& uStep, uint32_t& vStep) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = base ? g.v[i]->u : g.v[i]->u0;
        v[i] = base ? g.v[i]->v : g.v[i]->v0;
    }
    const kvGrad du = kvTriGradient(g, u[0], u[1], u[2]), dv = kvTriGradient(g, v[0], v[1], v[2]);
    const int32_t level = kvChooseTexLevel(du, dv, b->bias, b->log2Width + b->log2Height, b->levels);
    const double us = kvUseTexLevel(b, level, f);
    double su[3], sv[3];
    for (int i = 0; i < 3; ++i) {
        su[i] = u[i] * us;
        sv[i] = v[i] * 4294967296.0;
    }
    uStep = kvSetupAttr(e, g, au, su, 0);
    vStep = kvSetupAttr(e, g, av, sv, 0);
    return level;
}

double DepthOf(const kvTriGeo& g, int i) { return static_cast<double>(g.v[i]->dc[2]) * 65536.0; }

// ---- 16-bit targets ------------------------------------------------------------------------
// What a triangle's mode asks of the 16-bit routines.
struct Mode16 {
    bool depth, occlusion, tex, gouraud, key, lightMap, transparent;
    float op;
};

Mode16 ReadMode16(const kvtrityp* tri) {
    Mode16 m{};
    const uint32_t mode = tri->mode;
    m.depth = mode & KV_RAST_DEPTH;
    m.occlusion = !m.depth && (mode & KV_RAST_OCCLUSION);
    m.tex = mode & KV_RAST_TEXTURE;
    m.gouraud = !m.occlusion && (mode & KV_RAST_GOURAUD);
    m.key = m.tex && (mode & KV_RAST_COLOURKEY);
    m.lightMap = m.depth && m.tex && (mode & KV_RAST_LIGHTMAP);
    // Without depth a triangle draws opaque; in occlusion mode the opacity sets the value.
    m.transparent = (m.depth || m.occlusion) && (mode & KV_RAST_TRANSPARENT);
    m.op = m.transparent ? Clamp01RasterTri(tri->opacity) : 1.0f;
    return m;
}

// The flat light of va at the channel positions, premultiplied by the opacity, and the
// destination factors.
void FlatColours16(const kvtrityp* tri, const Mode16& m) {
    kvRasterStateTyp& st = kvRasterState;
    kvSpan16State& s = st.s16;
    const float c[3] = {Clamp01RasterTri(tri->va->rgb[0]), Clamp01RasterTri(tri->va->rgb[1]), Clamp01RasterTri(tri->va->rgb[2])};
    s.lightRed = static_cast<uint32_t>(TruncRasterTri(c[0] * m.op * 31744.0f)) & 0x7C00;
    s.lightGreen = static_cast<uint32_t>(TruncRasterTri(c[1] * m.op * 992.0f)) & 0x3E0;
    s.lightBlue = static_cast<uint32_t>(TruncRasterTri(c[2] * m.op * 31.0f)) & 0x1F;
    s.flatColour = s.lightRed | s.lightGreen | s.lightBlue;
    s.destFactor = static_cast<uint32_t>(TruncRasterTri((1.0f - m.op) * 256.0f));
    s.destFactor16 = static_cast<uint32_t>(TruncRasterTri((1.0f - m.op) * 65536.0f));
    if (m.occlusion) s.flatColour = s.destFactor;
    if (st.mmx) {
        for (auto& f : st.m.mmxFlat) f = static_cast<uint16_t>(s.flatColour);
        for (int i = 0; i < 3; ++i)
            st.m.mmxLight[2 - i] = static_cast<uint16_t>(TruncRasterTri(c[i] * m.op * 255.0f) & ~0xE);
        st.m.mmxLight[3] = 0;
    }
}

void Gouraud16(kvEdgeState& e, const kvTriGeo& g, float op) {
    kvSpan16State& s = kvRasterState.s16;
    const double scale[3] = {31744.0 * 65536.0 * op, 992.0 * 65536.0 * op, 31.0 * 65536.0 * op};
    const double half[3] = {33554432.0, 1048576.0, 32768.0};
    uint32_t* steps[3] = {&s.spanRedStep, &s.spanGreenStep, &s.spanBlueStep};
    for (int ch = 0; ch < 3; ++ch) {
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = Clamp01RasterTri(g.v[i]->rgb[ch]) * scale[ch];
        *steps[ch] = kvSetupAttr(e, g, kAttrR + ch, v, half[ch]);
    }
}

// The walker for the mode; needZ tells whether it tests depth.
kvRasterFn Choose16(const kvtrityp* tri, const Mode16& m, const kvTriGeo& g, bool& needZ) {
    kvRasterStateTyp& st = kvRasterState;
    kvSpan16State& s = st.s16;
    needZ = m.depth;
    if (m.occlusion) return m.key ? &kvWalkOcclusionKeyed16 : &kvWalkOcclusion16;
    if (!m.depth) {
        const int32_t index = (m.gouraud ? 1 : 0) + (m.tex ? 2 : 0);
        needZ = index == 3;  // the textured Gouraud slot holds the depth-tested routine
        return (st.mmx ? kvTri16FlatTableMMX : kvTri16FlatTable)[index];
    }
    if (m.lightMap) return kvTri16DepthTable[64 + (m.transparent ? 1 : 0)];
    int32_t index = st.mmx + (m.transparent ? 4 : 0) + (m.gouraud ? 1 : 0);
    if (m.tex) {
        index += 2 + (m.key ? 8 : 0);
        if (!m.gouraud && !st.mmx) {
            const kvTexPixelBlock* b = tri->texture;
            const uint32_t count = std::min<uint32_t>(256, b->level[0].paletteCount);
            s.preLit = kvPreLitLookup(s.flatColour, s.tex.colours, b->id, count, std::fabs(g.D));
            if (s.preLit) index += 16;
        }
    }
    return kvTri16DepthTable[index];
}

void Draw16(const kvtrityp* tri, RamStruct* t, bool reject) {
    kvEdgeState& e = kvRasterState.e16;
    kvSpan16State& s = kvRasterState.s16;
    if (reject && !(kvCornerInside(tri->va, t) && kvCornerInside(tri->vb, t) && kvCornerInside(tri->vc, t))) return;
    const Mode16 m = ReadMode16(tri);
    if (m.tex && !kvTexBlockOk(tri->texture)) return;
    if (m.lightMap && !kvTexBlockOk(tri->lightMap)) return;
    kvTriGeo g;
    if (!kvMakeTriGeo(tri->va, tri->vb, tri->vc, g)) return;
    FlatColours16(tri, m);
    kvSetupLongEdge(e, g, t);
    if (m.gouraud) Gouraud16(e, g, m.op);
    if (m.tex && (!m.occlusion || m.key))
        SetupTexture(e, g, tri->texture, false, kAttrU, kAttrV, s.tex, s.spanUStep, s.spanVStep);
    if (m.lightMap) SetupTexture(e, g, tri->lightMap, true, kAttrLU, kAttrLV, s.lm, s.spanLmUStep, s.spanLmVStep);
    bool needZ;
    const kvRasterFn walk = Choose16(tri, m, g, needZ);
    if (needZ) {
        if (!t->zValues) return;
        const double z[3] = {DepthOf(g, 0), DepthOf(g, 1), DepthOf(g, 2)};
        s.spanDepthStep = kvSetupAttr(e, g, kAttrZ, z, 32768.0);
    }
    kvWalkHalves(e, g, walk);
}

// ---- 32-bit targets ------------------------------------------------------------------------
// The 32-bit table's index; needUV tells whether the routine samples the texture.
int32_t Index32(uint32_t mode, bool& needUV) {
    const bool tex = mode & KV_RAST_TEXTURE, key = tex && (mode & KV_RAST_COLOURKEY);
    const bool transparent = mode & KV_RAST_TRANSPARENT;
    needUV = false;
    if (tex && (mode & KV_RAST_LIGHTMAP)) {
        needUV = true;
        return 16 + (transparent ? 1 : 0);
    }
    int32_t index = (transparent ? 4 : 0) + ((mode & KV_RAST_GOURAUD) ? 1 : 0);
    if (!tex) return index;
    if (mode & KV_RAST_IDLEVEL) {
        // The flat identification value carries the level; a keyed texture masks it.
        needUV = key;
        return key ? 18 : index;
    }
    needUV = true;
    return index + 2 + (key ? 8 : 0);
}

// The flat colour or light of va (premultiplied by the opacity), or the raw identification.
uint32_t SpanColour32(const kvtrityp* tri, float op, int32_t level) {
    const uint32_t mode = tri->mode;
    if ((mode & (KV_RAST_ID | KV_RAST_IDLEVEL)) && !(mode & KV_RAST_GOURAUD)) {
        uint32_t v = tri->va->work[0];
        if ((mode & KV_RAST_IDLEVEL) && (mode & KV_RAST_TEXTURE)) v |= static_cast<uint32_t>(std::min(level, 7)) << 29;
        return v;
    }
    uint32_t bytes[3];
    for (int ch = 0; ch < 3; ++ch)
        bytes[ch] = static_cast<uint32_t>(TruncRasterTri(Clamp01RasterTri(tri->va->rgb[ch]) * 255.0f * op)) & 0xFF;
    return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

void Gouraud32(kvEdgeState& e, const kvTriGeo& g, float op) {
    int32_t step[3];
    for (int ch = 0; ch < 3; ++ch) {
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = Clamp01RasterTri(g.v[i]->rgb[ch]) * 255.0 * 16777216.0 * op;
        step[ch] = static_cast<int32_t>(kvSetupAttr(e, g, kAttrR + ch, v, 8388608.0));
    }
    // The widest row plus one, and one more for the rounding of the edges.
    const int32_t count = static_cast<int32_t>(std::min<double>(8192.0, std::fabs(g.D) / g.h + 2.0));
    kvBuildColourRamp(count, step[0], step[1], step[2], kvRasterState.s32.colourRamp, step[0] < 0, step[1] < 0,
                      step[2] < 0);
}

void Draw32(const kvtrityp* tri, RamStruct* t, bool reject) {
    kvEdgeState& e = kvRasterState.e32;
    kvSpan32State& s = kvRasterState.s32;
    const uint32_t mode = tri->mode;
    if (!t->zValues) return;  // every 32-bit routine tests depth
    if (reject && !(kvCornerInside(tri->va, t) && kvCornerInside(tri->vb, t) && kvCornerInside(tri->vc, t))) return;
    const bool tex = mode & KV_RAST_TEXTURE;
    const bool lightMap = tex && (mode & KV_RAST_LIGHTMAP);
    if (tex && !kvTexBlockOk(tri->texture)) return;
    if (lightMap && !kvTexBlockOk(tri->lightMap)) return;
    const bool transparent = mode & KV_RAST_TRANSPARENT;
    const float op = transparent ? Clamp01RasterTri(tri->opacity) : 1.0f;
    kvTriGeo g;
    if (!kvMakeTriGeo(tri->va, tri->vb, tri->vc, g)) return;
    bool needUV;
    const int32_t index = Index32(mode, needUV);
    kvSetupLongEdge(e, g, t);
    const double z[3] = {DepthOf(g, 0), DepthOf(g, 1), DepthOf(g, 2)};
    s.spanDepthStep = kvSetupAttr(e, g, kAttrZ, z, 32768.0);
    int32_t level = 0;
    if (tex) {
        kvTexFetch f;
        uint32_t us, vs;
        level = SetupTexture(e, g, tri->texture, false, kAttrU, kAttrV, f, us, vs);
        if (needUV) { s.tex = f; s.spanUStep = us; s.spanVStep = vs; }
    }
    if (lightMap) SetupTexture(e, g, tri->lightMap, true, kAttrLU, kAttrLV, s.lm, s.spanLmUStep, s.spanLmVStep);
    if (transparent) kvBuildDestTables(op);
    s.spanColour = SpanColour32(tri, op, level);
    if (mode & KV_RAST_GOURAUD) Gouraud32(e, g, op);
    kvWalkHalves(e, g, kvTri32Table[index]);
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

void PerspRasterTri(kvtrityp* tri, int bytesPerPixel) {
    if (!CornersOk(tri) || !Target(bytesPerPixel)) return;
    Subdivide(*tri, tri->va, tri->vb, tri->vc, 0, bytesPerPixel == 4);
}

// ---- edge inset ------------------------------------------------------------------------------
bool g_insetOff = false;

// Moves the flagged edges (bit 0 a-b, bit 1 b-c, bit 2 c-a) half a pixel into the triangle:
// both corners of an edge move toward the third corner by L / (2 |D|) of the way, L the
// edge's longer axis extent. Corners on two flagged edges get both moves.
}  // namespace

void kvInsetCorners(kvvtxtyp* v[3], uint32_t flags, float D) {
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

namespace {
void InsetRasterTri(kvtrityp* tri, uint32_t edgeFlags, int bytesPerPixel) {
    if (g_insetOff || !CornersOk(tri)) return;
    RamStruct* t = Target(bytesPerPixel);
    if (!t || !t->zValues) return;
    kvvtxtyp* v[3] = {tri->va, tri->vb, tri->vc};
    const float D = (v[2]->dc[1] - v[0]->dc[1]) * (v[1]->dc[0] - v[0]->dc[0]) -
                    (v[2]->dc[0] - v[0]->dc[0]) * (v[1]->dc[1] - v[0]->dc[1]);
    if (!(std::fabs(D) >= 0.00001f)) return;
    float saved[3][2];
    for (int i = 0; i < 3; ++i) { saved[i][0] = v[i]->dc[0]; saved[i][1] = v[i]->dc[1]; }
    if (edgeFlags & 7) kvInsetCorners(v, edgeFlags & 7, D);
    kvtrityp flat = *tri;
    flat.mode = KV_RAST_DEPTH;
    // The corners stay inside the triangle's outline; a triangle reaching outside the target
    // is dropped like the plain drivers drop it, so nothing is written beyond the buffer.
    if (bytesPerPixel == 4) Draw32(&flat, t, true); else Draw16(&flat, t, true);
    for (int i = 0; i < 3; ++i) { v[i]->dc[0] = saved[i][0]; v[i]->dc[1] = saved[i][1]; }
}
}  // namespace

namespace {
// A back-end in use takes the triangle. True when the software target is not drawn.
bool ToBackEnd(kvtrityp* tri) {
    if (kvUseGlide) {
        if (CornersOk(tri)) kvGlideTriangle(tri);
        return true;
    }
    if (!kvUseDirectX) return false;
    if (CornersOk(tri)) kvdxTriangle(tri);
    return true;
}
}  // namespace

OVVISU_API void kvRasterTri16(kvtrityp* tri) {
    if (ToBackEnd(tri)) return;
    if (RamStruct* t = Target(2); t && CornersOk(tri)) Draw16(tri, t, true);
}

OVVISU_API void kvRasterTri32(kvtrityp* tri) {
    if (ToBackEnd(tri)) return;
    if (RamStruct* t = Target(4); t && CornersOk(tri)) Draw32(tri, t, true);
}

OVVISU_API void kvRasterTriPersp16(kvtrityp* tri) {
    if (CornersOk(tri) && (tri->mode & KV_RAST_WRAPU)) WrapU(tri);
    if (!ToBackEnd(tri)) PerspRasterTri(tri, 2);
}
OVVISU_API void kvRasterTriPersp32(kvtrityp* tri) {
    if (CornersOk(tri) && (tri->mode & KV_RAST_WRAPU)) WrapU(tri);
    if (!ToBackEnd(tri)) PerspRasterTri(tri, 4);
}
OVVISU_API void kvRasterInsetTri16(kvtrityp* tri, uint32_t edgeFlags) {
    if (g_insetOff || !CornersOk(tri)) return;
    if (kvUseGlide) kvGlideInsetTri(tri, edgeFlags);
    else if (kvUseDirectX) kvInsetTriWith(tri, edgeFlags, KV_RAST_DEPTH, kvdxTriangle);
    else InsetRasterTri(tri, edgeFlags, 2);
}
OVVISU_API void kvRasterInsetTri32(kvtrityp* tri, uint32_t edgeFlags) {
    if (g_insetOff || !CornersOk(tri)) return;
    if (kvUseGlide) kvGlideInsetTri(tri, edgeFlags);
    else if (kvUseDirectX) kvInsetTriWith(tri, edgeFlags, KV_RAST_DEPTH, kvdxTriangle);
    else InsetRasterTri(tri, edgeFlags, 4);
}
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
