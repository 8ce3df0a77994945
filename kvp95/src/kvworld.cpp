// Worlds: derivation of the view, projection and device matrices, the coordinate mappings,
// the device extent of mapped points, and the fit of one point set onto another.
#include "kvworld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvbytes.h"
#include "kvcore.h"

namespace {

// Device extent of the points mapped since the last reset: min x, min y, max x, max y.
float g_extent[4] = {10000, 10000, -10000, -10000};

void WidenExtent(float x, float y) {
    if (x < g_extent[0]) g_extent[0] = x;
    if (y < g_extent[1]) g_extent[1] = y;
    if (x > g_extent[2]) g_extent[2] = x;
    if (y > g_extent[3]) g_extent[3] = y;
}

// Plain product and inverse: the world's own matrices are never identity markers, even when
// an element [3][3] happens to come out as 0 (a camera at the world origin).
void Product(const kvmat44 a, const kvmat44 b, kvmat44 out) {
    kvmat44 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    kv::CopyMat(r, out);
}

int Invert(const kvmat44 m, kvmat44 out) { return kv::InvertFull(m, out); }

void SetRow(kvmat44 m, int r, vct3 v, float w) {
    m[r][0] = v.x; m[r][1] = v.y; m[r][2] = v.z; m[r][3] = w;
}

// Steps 1 to 7: view and projection matrices.
int SetWorldViewMats(kvworldtyp* w) {
    vct3 n = kv::Sub(w->eye, w->lookAt);
    if (!Normalize(&n)) return 0;
    w->lookAt = kv::Sub(w->eye, kv::Mul(n, w->dist));
    vct3 v = kv::Sub(w->up, kv::Mul(n, kv::Dot(w->up, n)));
    if (v.y > 0 && std::fabs(v.y) < 1e-15f) v.y = 1;
    if (!Normalize(&v)) return 0;
    const vct3 r = kv::Cross(v, n);

    kvmat44 view;
    SetRow(view, 0, r, 0);
    SetRow(view, 1, v, 0);
    SetRow(view, 2, n, 0);
    SetRow(view, 3, w->lookAt, 1);
    const uint32_t flags = static_cast<uint32_t>(w->projFlags);
    if ((flags >> 16) == kvProjMarker && w->oblique) {
        vct3 dir = w->projDir;
        if (Normalize(&dir)) {
            w->projDir = dir;
            SetRow(view, 2, dir, 0);
        }
    }

    const float d = w->dist, front = w->front, back = w->back;
    if (d < 1e-15f || front < 1e-15f) return 0;
    const bool perspective = (flags & 0xFFFFu) == 0;
    float F = 0, G = 1;
    if (perspective) {
        if (back - front < 1e-15f) return 0;
        F = (back - front) / front;
        G = back / d;
    }
    kvmat44 proj = {{(w->umax - w->umin) * G, 0, 0, 0},
                    {0, (w->vmax - w->vmin) * G, 0, 0},
                    {0, 0, perspective ? d * F : back - front, F},
                    {w->umin * G, w->vmin * G, d - back, 1}};
    Product(proj, view, w->npcToWc);
    if (!Invert(w->npcToWc, w->wcToNpc)) return 0;

    const vct3 fc = kv::Sub(w->eye, kv::Mul(n, front));
    const kvmat44& m = w->wcToNpc;
    const float J = fc.x * m[0][3] + fc.y * m[1][3] + fc.z * m[2][3] + m[3][3];
    if (J == 0.0f) return 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            w->npcToWc[i][j] *= J;
            w->wcToNpc[i][j] /= J;
        }

    if (!perspective) {
        kv::CopyMat(w->wcToNpc, w->wcToNpcNoFront);
        return 1;
    }
    proj[2][2] = d * 1000000.0f;
    proj[2][3] = 1000000.0f;
    kvmat44 pv;
    Product(proj, view, pv);
    return Invert(pv, w->wcToNpcNoFront);
}

// Step 8: the viewport mapping; NPC 0 and 1 land 0.35 pixel inside the viewport's edges.
void SetWorldDeviceMat(kvworldtyp* w) {
    kvmat44& m = w->npcToDc;
    kv::SetIdentity(m);
    m[0][0] = static_cast<float>(w->vpW - 1) + 0.7f;
    m[2][2] = -65537.0f;
    m[3][0] = static_cast<float>(w->vpX) - 0.35f;
    m[3][2] = 32767.35f;
    if (w->yUp) {
        m[1][1] = static_cast<float>(w->vpH - 1) + 0.7f;
        m[3][1] = static_cast<float>(w->vpY) - 0.35f;
    } else {
        m[1][1] = -(static_cast<float>(w->vpH - 1) + 0.7f);
        m[3][1] = static_cast<float>(w->vpH + w->vpY) - 1 + 0.35f;
    }
}

}  // namespace

int kvSetWorld(kvworldtyp* w) {
    if (!w) return 0;
    if (!SetWorldViewMats(w)) return 0;
    SetWorldDeviceMat(w);
    Product(w->wcToNpc, w->npcToDc, w->wcToDc);
    return Invert(w->wcToDc, w->dcToWc);
}

int kvNewWorld(kvworldtyp* templ, kvworldtyp** out) {
    if (!out || !templ) return 0;
    if (!kvSetWorld(templ)) return 0;
    auto* w = static_cast<kvworldtyp*>(kvAllocZeroed("???", 99999, sizeof(kvworldtyp), "", 0, "", 0));
    if (!w) return 0;
    std::memcpy(w, templ, sizeof(kvworldtyp));
    *out = w;
    return 1;
}

int kvChangeWorld(kvworldtyp* templ, kvworldtyp* existing) {
    if (!templ || !existing) return 0;
    if (!kvSetWorld(templ)) return 0;
    std::memcpy(existing, templ, sizeof(kvworldtyp));
    return 1;
}

int kvDelWorld(kvworldtyp** world) {
    if (world) {
        std::free(*world);
        *world = nullptr;
    }
    return 1;
}

int kvMakeRectWorld(const kvworldtyp* s, const recttyp* rect, kvworldtyp* t) {
    if (!s || !rect || !t || s->vpW == 0 || s->vpH == 0) return 0;
    const float du = (s->umax - s->umin) / static_cast<float>(s->vpW);
    const float ubase = s->umin - static_cast<float>(s->vpX) * du;
    t->umin = static_cast<float>(rect->x) * du + ubase;
    t->umax = static_cast<float>(rect->x + rect->w) * du + ubase;
    if (s->yUp) {
        const float dv = (s->vmax - s->vmin) / static_cast<float>(s->vpH);
        const float vbase = s->vmin - static_cast<float>(s->vpY) * dv;
        t->vmin = static_cast<float>(rect->y) * dv + vbase;
        t->vmax = static_cast<float>(rect->y + rect->h) * dv + vbase;
    } else {
        const float dv = (s->vmin - s->vmax) / static_cast<float>(s->vpH);
        const float vbase = s->vmax - static_cast<float>(s->vpY) * dv;
        t->vmin = static_cast<float>(rect->y + rect->h) * dv + vbase;
        t->vmax = static_cast<float>(rect->y) * dv + vbase;
    }
    t->eye = s->eye;
    t->lookAt = s->lookAt;
    t->up = s->up;
    t->dist = s->dist;
    t->front = s->front;
    t->back = s->back;
    t->yUp = s->yUp;
    t->projFlags = s->projFlags;
    t->vpX = rect->x;
    t->vpY = rect->y;
    t->vpW = rect->w;
    t->vpH = rect->h;
    if ((static_cast<uint32_t>(s->projFlags) >> 16) == kvProjMarker) {
        t->oblique = s->oblique;
        t->projDir = s->projDir;
    }
    return kvSetWorld(t);
}

int kvSetWorldWindow(kvworldtyp* w, float cu, float cv, float width) {
    if (!w || w->vpW == 0 || w->vpH == 0) return 0;
    w->umin = cu - width / 2;
    w->umax = cu + width / 2;
    const float h = static_cast<float>(w->vpH) * width / static_cast<float>(w->vpW) / 2;
    w->vmin = cv - h;
    w->vmax = cv + h;
    return kvSetWorld(w);
}

void MCtoNPC(const vct3* p, float out[4], const kvmat44 m) {
    const float x = p->x, y = p->y, z = p->z;
    for (int c = 0; c < 4; ++c) out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
}

namespace {
// The homogeneous mapping; false (nothing but w computed) when w is exactly 0.
bool ProjectWorld(const vct3* p, const kvmat44 m, float& x, float& y, float& z, float& w) {
    const float px = p->x, py = p->y, pz = p->z;
    w = px * m[0][3] + py * m[1][3] + pz * m[2][3] + m[3][3];
    if (w == 0.0f) return false;
    x = (px * m[0][0] + py * m[1][0] + pz * m[2][0] + m[3][0]) / w;
    y = (px * m[0][1] + py * m[1][1] + pz * m[2][1] + m[3][1]) / w;
    z = (px * m[0][2] + py * m[1][2] + pz * m[2][2] + m[3][2]) / w;
    return true;
}
}  // namespace

int MCtoDC(const vct3* p, kvdcpnttyp* out, const kvmat44 m) {
    float x, y, z, w;
    const bool ok = ProjectWorld(p, m, x, y, z, w);
    out->w = w;
    if (!ok) return 0;
    out->x = x; out->y = y; out->z = z;
    WidenExtent(x, y);
    return 1;
}

int MCtoDC2(const vct3* p, kvdcpnttyp* out, const kvmat44 m) {
    float x, y, z, w;
    const bool ok = ProjectWorld(p, m, x, y, z, w);
    out->w = w;
    if (!ok) return 0;
    out->x = x; out->y = y;
    WidenExtent(x, y);
    return 1;
}

int MCtoDC3(const vct3* p, kvdcpnttyp* out, const kvmat44 m) {
    float x, y, z, w;
    if (!ProjectWorld(p, m, x, y, z, w)) return 0;
    out->x = x; out->y = y; out->z = z;
    WidenExtent(x, y);
    return 1;
}

int DC3toMC(const vct3* p, vct3* out, const kvmat44 m) {
    float x, y, z, w;
    if (!ProjectWorld(p, m, x, y, z, w)) return 0;
    *out = {x, y, z};
    return 1;
}

int NPCtoDC(const float in[4], kvdcpnttyp* out, const kvmat44 m) {
    const float w = in[3];
    if (w == 0.0f) return 0;
    out->x = in[0] / w * m[0][0] + m[3][0];
    out->y = in[1] / w * m[1][1] + m[3][1];
    out->z = in[2] / w * m[2][2] + m[3][2];
    out->w = w;
    WidenExtent(out->x, out->y);
    return 1;
}

int NPCtoDC2(const float in[4], kvdcpnttyp* out, const kvmat44 m) {
    const float w = in[3];
    if (w == 0.0f) return 0;
    out->w = w;
    out->x = in[0] / w * m[0][0] + m[3][0];
    out->y = in[1] / w * m[1][1] + m[3][1];
    return 1;
}

int NPCtoDCSelf(float p[4], const kvmat44 m) {
    const float w = p[3];
    if (w == 0.0f) return 0;
    p[0] = p[0] / w * m[0][0] + m[3][0];
    p[1] = p[1] / w * m[1][1] + m[3][1];
    p[2] = p[2] / w * m[2][2] + m[3][2];
    WidenExtent(p[0], p[1]);
    return 1;
}

int IsFrontFace(const vct3* n, float d, const kvmat44 m) {
    return n->x * m[2][0] + n->y * m[2][1] + n->z * m[2][2] - d * m[2][3] >= 0.0f ? 1 : 0;
}

void ResetDCExtent() {
    g_extent[0] = g_extent[1] = 10000;
    g_extent[2] = g_extent[3] = -10000;
}

void GetDCExtentRect(const kvworldtyp* w, recttyp* out) {
    *out = {0, 0, 0, 0};
    if (g_extent[0] > g_extent[2] || g_extent[1] > g_extent[3]) return;
    int32_t left = static_cast<int32_t>(g_extent[0] - 0.5f);
    int32_t right = static_cast<int32_t>(g_extent[2] + 1.5f);
    int32_t top = static_cast<int32_t>(g_extent[1] - 0.5f);
    int32_t bottom = static_cast<int32_t>(g_extent[3] + 1.5f);
    if (left < w->vpX) left = w->vpX;
    if (right > w->vpX + w->vpW) right = w->vpX + w->vpW;
    if (top < w->vpY) top = w->vpY;
    if (bottom > w->vpY + w->vpH) bottom = w->vpY + w->vpH;
    if (right >= left && bottom >= top) *out = {left, top, right - left, bottom - top};
}

void UnionRect(const recttyp* a, recttyp* b) {
    if (b->w == 0 || b->h == 0) { *b = *a; return; }
    if (a->w == 0 || a->h == 0) return;
    const int32_t right = std::max(a->x + a->w, b->x + b->w);
    const int32_t bottom = std::max(a->y + a->h, b->y + b->h);
    b->x = std::min(a->x, b->x);
    b->y = std::min(a->y, b->y);
    b->w = right - b->x;
    b->h = bottom - b->y;
}

namespace {
vct3 CentreOf(const vct3 e[6]) {
    return {(e[0].x + e[3].x) / 2, (e[1].y + e[4].y) / 2, (e[2].z + e[5].z) / 2};
}
void FrameRows(const vct3 e[6], int i, int j, int k, kvmat44 m) {
    const vct3 c = CentreOf(e);
    SetRow(m, 0, kv::Sub(e[i], c), 0);
    SetRow(m, 1, kv::Sub(e[j], c), 0);
    SetRow(m, 2, kv::Sub(e[k], c), 0);
    SetRow(m, 3, c, 1);
}
}  // namespace

int kvGetObjToObjTraf(const vct3* src, const vct3* dst, int count, kvmat44 out) {
    if (count < 3 || !src || !dst || !out) return 0;
    // Extremes in the order min x, min y, min z, max x, max y, max z.
    int idx[6] = {0, 0, 0, 0, 0, 0};
    float best[6] = {1e10f, 1e10f, 1e10f, -1e10f, -1e10f, -1e10f};
    for (int p = 0; p < count; ++p) {
        const float c[3] = {src[p].x, src[p].y, src[p].z};
        for (int a = 0; a < 3; ++a) {
            if (c[a] < best[a]) { best[a] = c[a]; idx[a] = p; }
            if (c[a] > best[a + 3]) { best[a + 3] = c[a]; idx[a + 3] = p; }
        }
    }
    vct3 es[6], et[6];
    for (int e = 0; e < 6; ++e) { es[e] = src[idx[e]]; et[e] = dst[idx[e]]; }

    int ci = 0, cj = 1, ck = 2;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            if (j == i) continue;
            for (int k = 0; k < 6; ++k) {
                if (k == i || k == j) continue;
                if (std::fabs(kv::Dot(kv::Sub(es[k], es[j]), kv::Sub(es[j], es[i]))) > 0) {
                    ci = i; cj = j; ck = k;
                }
            }
        }
    kvmat44 s, t, sinv;
    FrameRows(es, ci, cj, ck, s);
    FrameRows(et, ci, cj, ck, t);
    if (!InvMat44(s, sinv)) return 0;
    MulMat44(sinv, t, out);
    return 1;
}

void kvWorldToBytes(const kvworldtyp& w, uint8_t out[kvWorldBytes]) {
    kv::ByteWriter o(out, kvWorldBytes);
    auto vec = [&](const vct3& v) { o.F32(v.x); o.F32(v.y); o.F32(v.z); };
    auto mat = [&](const kvmat44 m) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) o.F32(m[i][j]);
    };
    vec(w.eye); vec(w.lookAt); vec(w.up);
    mat(w.wcToDc); mat(w.dcToWc); mat(w.wcToNpc); mat(w.wcToNpcNoFront); mat(w.npcToDc);
    mat(w.npcToWc);
    o.F32(w.dist); o.F32(w.front); o.F32(w.back);
    o.F32(w.umin); o.F32(w.umax); o.F32(w.vmin); o.F32(w.vmax);
    o.I32(w.vpX); o.I32(w.vpY); o.I32(w.vpW); o.I32(w.vpH);
    o.I32(w.yUp); o.I32(w.projFlags); o.I32(w.oblique);
    vec(w.projDir);
}

bool kvWorldFromBytes(const uint8_t* in, size_t size, kvworldtyp& out) {
    if (!in || size < kvWorldBytes) return false;
    kv::ByteReader r(in, size);
    kvworldtyp w;
    auto vec = [&](vct3& v) { r.F32(v.x); r.F32(v.y); r.F32(v.z); };
    auto mat = [&](kvmat44 m) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) r.F32(m[i][j]);
    };
    vec(w.eye); vec(w.lookAt); vec(w.up);
    mat(w.wcToDc); mat(w.dcToWc); mat(w.wcToNpc); mat(w.wcToNpcNoFront); mat(w.npcToDc);
    mat(w.npcToWc);
    r.F32(w.dist); r.F32(w.front); r.F32(w.back);
    r.F32(w.umin); r.F32(w.umax); r.F32(w.vmin); r.F32(w.vmax);
    r.I32(w.vpX); r.I32(w.vpY); r.I32(w.vpW); r.I32(w.vpH);
    r.I32(w.yUp); r.I32(w.projFlags); r.I32(w.oblique);
    vec(w.projDir);
    out = w;
    return true;
}
