// Clipping forms of the face and edge drawers: a face or edge whose sub-object box crosses the
// view volume or an additional clipping plane is cut in homogeneous projection coordinates
// (NPC), and the pieces go to the drawers' corner forms, which take them as they are.
#include <cstring>

#include "kvdrawclip.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace {
constexpr int kMaxPlanesDrawClip = 6 + 16;
// A face of four corners cut by every plane has at most 4 + planes corners.
constexpr int kMaxVerts = 4 + kMaxPlanesDrawClip + 2;

struct ClipVtx {
    float h[4];
    kvpnttyp pt;
    uint32_t edge;  // mask bit of the edge that starts here (0 for edges along a plane)
};

struct Plane {
    float c[4];  // inside where h . c >= 0
};

// The planes the object crosses: view volume bits 0x80..0x1000, additional planes 0x10000 << k.
int CollectPlanes(uint32_t crossed, Plane* out) {
    static const float kView[6][4] = {{1, 0, 0, 0},  {-1, 0, 0, 1}, {0, 1, 0, 0},
                                      {0, -1, 0, 1}, {0, 0, 1, 0},  {0, 0, -1, 1}};
    int n = 0;
    for (int i = 0; i < 6; ++i)
        if (crossed & (0x80u << i)) std::memcpy(out[n++].c, kView[i], sizeof kView[i]);
    for (int k = 0; k < 16; ++k) {
        if (!(crossed & (0x10000u << k))) continue;
        const float* p = kvClipPlaneNPC(k);
        if (p) std::memcpy(out[n++].c, p, sizeof(float) * 4);
    }
    return n;
}

float Dist(const Plane& p, const float h[4]) {
    return h[0] * p.c[0] + h[1] * p.c[1] + h[2] * p.c[2] + h[3] * p.c[3];
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void LerpVtx(const ClipVtx& a, const ClipVtx& b, float t, ClipVtx* out) {
    for (int i = 0; i < 4; ++i) out->h[i] = Lerp(a.h[i], b.h[i], t);
    kvpnttyp& p = out->pt;
    std::memset(&p, 0, sizeof p);
    for (int i = 0; i < 3; ++i) p.rgb[i] = Lerp(a.pt.rgb[i], b.pt.rgb[i], t);
    p.u = Lerp(a.pt.u, b.pt.u, t);
    p.v = Lerp(a.pt.v, b.pt.v, t);
    p.u0 = Lerp(a.pt.u0, b.pt.u0, t);
    p.v0 = Lerp(a.pt.v0, b.pt.v0, t);
    p.p = {Lerp(a.pt.p.x, b.pt.p.x, t), Lerp(a.pt.p.y, b.pt.p.y, t), Lerp(a.pt.p.z, b.pt.p.z, t)};
    p.wc = {Lerp(a.pt.wc.x, b.pt.wc.x, t), Lerp(a.pt.wc.y, b.pt.wc.y, t),
            Lerp(a.pt.wc.z, b.pt.wc.z, t)};
    p.flags = a.pt.flags;
}

// One Sutherland-Hodgman step; returns the new corner count.
int ClipPoly(const ClipVtx* in, int n, const Plane& pl, ClipVtx* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVtx& a = in[i];
        const ClipVtx& b = in[(i + 1) % n];
        const float da = Dist(pl, a.h), db = Dist(pl, b.h);
        const bool ina = da >= 0, inb = db >= 0;
        if (ina) out[m++] = a;
        if (ina != inb && m < kMaxVerts) {
            ClipVtx& x = out[m++];
            LerpVtx(a, b, da / (da - db), &x);
            // Leaving: the edge from here runs along the plane; entering: the rest of a-b.
            x.edge = ina ? 0 : a.edge;
        }
    }
    return m;
}

// Device positions of the clipped corners; the colour and drawing u, v stay as clipped.
bool Project(ClipVtx* v, int n, const kvmat44 npcToDc) {
    for (int i = 0; i < n; ++i) {
        kvdcpnttyp d;
        if (!NPCtoDC(v[i].h, &d, npcToDc)) return false;
        v[i].pt.dc[0] = d.x;
        v[i].pt.dc[1] = d.y;
        v[i].pt.dc[2] = d.z;
        v[i].pt.dc[3] = d.w;
        v[i].pt.flags |= kPntDeviceValid | kvVtxKeepColour | kPntWorldValid;
    }
    return true;
}

void LoadDrawClip(ClipVtx* v, const kvpnttyp& p, const kviobjtyp* inst, uint32_t edge) {
    MCtoNPC(&p.p, v->h, inst->mcToNpc);
    v->pt = p;
    v->pt.vnorm = nullptr;
    v->pt.flags &= ~kPntDeviceValid;
    v->edge = edge;
}

int ClipAll(ClipVtx* a, ClipVtx* b, int n, uint32_t crossed, ClipVtx** result) {
    Plane planes[kMaxPlanesDrawClip];
    const int np = CollectPlanes(crossed, planes);
    for (int i = 0; i < np && n >= 3; ++i) {
        n = ClipPoly(a, n, planes[i], b);
        ClipVtx* t = a; a = b; b = t;
    }
    *result = a;
    return n;
}
}  // namespace

void kvClipFace(kvareatyp* face, kviobjtyp* inst, uint32_t crossed, const kvmat44 npcToDc,
                uint32_t edgeMask, kvClipTriFn tri, void* ctx) {
    const kvobjtyp* obj = inst->obj;
    const int n = (face->flags & kAreaQuad) ? 4 : 3;
    ClipVtx bufA[kMaxVerts], bufB[kMaxVerts];
    for (int k = 0; k < n; ++k) {
        if (face->p[k] >= obj->pntCnt) return;
        LoadDrawClip(&bufA[k], obj->pnts[face->p[k]], inst, (edgeMask >> k) & 1);
    }
    ClipVtx* v = nullptr;
    const int m = ClipAll(bufA, bufB, n, crossed, &v);
    if (m < 3 || !Project(v, m, npcToDc)) return;
    for (int i = 1; i + 1 < m; ++i) {
        const uint32_t flags = (i == 1 ? v[0].edge : 0) | v[i].edge << 1 |
                               (i + 2 == m ? v[m - 1].edge << 2 : 0);
        tri(&v[0].pt, &v[i].pt, &v[i + 1].pt, face, inst, flags, ctx);
    }
}

namespace {
// The segment cut by the planes; false when nothing of it remains.
bool ClipSegmentDrawClip(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                 uint32_t crossed, ClipVtx* outA, ClipVtx* outB) {
    ClipVtx& va = *outA;
    ClipVtx& vb = *outB;
    LoadDrawClip(&va, *a, inst, 0);
    LoadDrawClip(&vb, *b, inst, 0);
    Plane planes[kMaxPlanesDrawClip];
    const int np = CollectPlanes(crossed, planes);
    for (int i = 0; i < np; ++i) {
        const float da = Dist(planes[i], va.h), db = Dist(planes[i], vb.h);
        if (da < 0 && db < 0) return false;
        if (da >= 0 && db >= 0) continue;
        ClipVtx x;
        LerpVtx(va, vb, da / (da - db), &x);
        if (da < 0) va = x; else vb = x;
    }
    return Project(&va, 1, npcToDc) && Project(&vb, 1, npcToDc);
}
}  // namespace

void kvClipEdge(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                uint32_t crossed, const float* colour) {
    ClipVtx va, vb;
    if (ClipSegmentDrawClip(npcToDc, a, b, inst, crossed, &va, &vb))
        kvDrawEdgeLine(&va.pt, &vb.pt, inst, colour);
}

bool kvClipSegmentToDevice(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                           uint32_t crossed, float outA[2], float outB[2]) {
    ClipVtx va, vb;
    if (!ClipSegmentDrawClip(npcToDc, a, b, inst, crossed, &va, &vb)) return false;
    outA[0] = va.pt.dc[0]; outA[1] = va.pt.dc[1];
    outB[0] = vb.pt.dc[0]; outB[1] = vb.pt.dc[1];
    return true;
}
