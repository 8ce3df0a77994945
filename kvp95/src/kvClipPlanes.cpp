// Additional clipping planes: up to 16 world planes that cut everything drawn, their form in
// normalised projection coordinates (NPC) and the classification of boxes against them and
// the view volume.
#include <cstdlib>

#include "kvcore.h"
#include "kvlinedraw.h"

namespace kvclipplanes {
constexpr int kMaxPlanes = 16;
constexpr uint32_t kViewVolumeBits = 0x1F80;

struct ClipPlane {
    vct3 n;
    float d;
    float npc[4];
    ClipPlane* next;
    ClipPlane* prev;
};
ClipPlane* g_head = nullptr;
ClipPlane* g_tail = nullptr;
int g_count = 0;

uint32_t ViewVolumeBits(const float q[4]) {
    uint32_t b = 0;
    if (q[0] < 0) b |= 0x80;
    if (q[0] > q[3]) b |= 0x100;
    if (q[1] < 0) b |= 0x200;
    if (q[1] > q[3]) b |= 0x400;
    if (q[2] < 0) b |= 0x800;
    if (q[2] > q[3]) b |= 0x1000;
    return b;
}

kvclipsegtyp g_edgeSeg;
kvclipsegtyp g_wireSeg;
float g_faceNpc[4][4];

int Step(kvclipsegtyp& r, float a, float b) {
    if (a > 0 && b <= 0) {
        const float t = a / (a - b);
        for (int i = 0; i < 4; ++i) r.p1[i] = r.p0[i] + (r.p1[i] - r.p0[i]) * t;
    } else if (b > 0 && a <= 0) {
        const float t = b / (b - a);
        for (int i = 0; i < 4; ++i) r.p0[i] = r.p1[i] + (r.p0[i] - r.p1[i]) * t;
    }
    return (a > 0 || b > 0) ? 1 : 0;
}

float Side(const float* plane, const float q[4]) {
    return q[0] * plane[0] + q[1] * plane[1] + q[2] * plane[2] + q[3] * plane[3];
}
}  // namespace kvclipplanes
using kvclipplanes::g_count;
using kvclipplanes::g_head;
using kvclipplanes::g_tail;
using kvclipplanes::ClipPlane;
using kvclipplanes::kMaxPlanes;
using kvclipplanes::kViewVolumeBits;
using kvclipplanes::ViewVolumeBits;

OVVISU_API int DefineAdditionalClippingPlane(const vct3* normal, float d, void** handle) {
    if (!handle) return 0;
    *handle = nullptr;
    if (!normal || g_count >= kMaxPlanes) return 0;
    vct3 n = *normal;
    if (!Normalize(&n)) return 0;
    ClipPlane* p = kvNew<ClipPlane>();
    if (!p) return 0;
    p->n = n;
    p->d = d;
    p->npc[0] = n.x; p->npc[1] = n.y; p->npc[2] = n.z; p->npc[3] = d;
    p->prev = g_tail;
    if (g_tail) g_tail->next = p; else g_head = p;
    g_tail = p;
    ++g_count;
    *handle = p;
    return 1;
}

OVVISU_API int DeleteAdditionalClippingPlane(void** handle) {
    if (g_count == 0) return 0;
    if (!handle || !*handle) return 1;
    auto* p = static_cast<ClipPlane*>(*handle);
    if (p->prev) p->prev->next = p->next; else g_head = p->next;
    if (p->next) p->next->prev = p->prev; else g_tail = p->prev;
    std::free(p);
    *handle = nullptr;
    --g_count;
    return 1;
}

void kvPlanesToNPC(const kvmat44 m) {
    for (ClipPlane* p = g_head; p; p = p->next) {
        const float c[4] = {p->n.x, p->n.y, p->n.z, -p->d};
        for (int i = 0; i < 4; ++i)
            p->npc[i] = c[0] * m[i][0] + c[1] * m[i][1] + c[2] * m[i][2] + c[3] * m[i][3];
    }
}

int kvClipPlaneCount() { return g_count; }

const float* kvClipPlaneNPC(int k) {
    ClipPlane* p = g_head;
    for (; p && k > 0; --k) p = p->next;
    return p ? p->npc : nullptr;
}

void kvClassifyBBox(const float box[6], int* cls, uint32_t* crossed, const kvmat44 toNpc) {
    uint32_t allBits = kViewVolumeBits;
    for (int k = 0; k < g_count; ++k) allBits |= 0x10000u << k;
    uint32_t outside = 0, inside = 0;
    for (int c = 0; c < 8; ++c) {
        const vct3 p = {box[(c & 1) ? 3 : 0], box[(c & 2) ? 4 : 1], box[(c & 4) ? 5 : 2]};
        float q[4];
        MCtoNPC(&p, q, toNpc);
        uint32_t out = ViewVolumeBits(q);
        int k = 0;
        for (const ClipPlane* pl = g_head; pl; pl = pl->next, ++k)
            if (q[0] * pl->npc[0] + q[1] * pl->npc[1] + q[2] * pl->npc[2] + q[3] * pl->npc[3] < 0)
                out |= 0x10000u << k;
        outside |= out;
        inside |= allBits & ~out;
    }
    *crossed = outside;
    *cls = outside == 0 ? 0 : (inside < allBits ? 1 : 2);
}

kvclipsegtyp* kvClipSegRegister() { return &kvclipplanes::g_edgeSeg; }
kvclipsegtyp* kvWireClipSegRegister() { return &kvclipplanes::g_wireSeg; }
int kvClipSegStep(float a, float b) { return kvclipplanes::Step(kvclipplanes::g_edgeSeg, a, b); }
int kvWireClipSegStep(float a, float b) { return kvclipplanes::Step(kvclipplanes::g_wireSeg, a, b); }

int kvClipSegToPlanes(kvclipsegtyp* r, int (*step)(float, float), uint32_t crossed) {
    // w - y, x, z, w - x, y, w - z: the order the drawers have always cut in.
    static const float kView[6][4] = {{0, -1, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0},
                                      {-1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, -1, 1}};
    for (const auto& v : kView)
        if (!step(kvclipplanes::Side(v, r->p0), kvclipplanes::Side(v, r->p1))) return 0;
    int k = 0;
    for (const ClipPlane* pl = g_head; pl; pl = pl->next, ++k)
        if ((crossed & (0x10000u << k)) &&
            !step(kvclipplanes::Side(pl->npc, r->p0), kvclipplanes::Side(pl->npc, r->p1)))
            return 0;
    return 1;
}

int kvRayToClipPlanes(const vct3* o, const vct3* dir, float* t, int* leaving) {
    float best = 1e10f;
    int found = 0, leave = 0;
    for (const ClipPlane* pl = g_head; pl; pl = pl->next) {
        const float f = pl->n.x * dir->x + pl->n.y * dir->y + pl->n.z * dir->z;
        if (f == 0) continue;
        const float s = -((pl->n.x * o->x + pl->n.y * o->y + pl->n.z * o->z - pl->d) / f);
        if (s <= 0) continue;
        found = 1;
        if (s < best) {
            best = s;
            leave = f < 0 ? 1 : 0;
        }
    }
    if (!found) {
        *t = 0;
        return 0;
    }
    *t = best;
    if (leaving) *leaving = leave;
    return 1;
}

const float (*kvClipFaceNPC())[4] { return kvclipplanes::g_faceNpc; }

int kvClassifyFace(kvareatyp* face, kviobjtyp* iobj, uint32_t objCrossed, uint32_t* crossed) {
    const kvobjtyp* obj = iobj->obj;
    const int n = (face->flags & kAreaQuad) ? 4 : 3;
    kvpnttyp* pts[4];
    for (int i = 0; i < n; ++i) {
        if (face->p[i] >= obj->pntCnt) return 1;
        pts[i] = &obj->pnts[face->p[i]];
    }
    const uint32_t additional = objCrossed & ~0xFFFFu;
    // The corners' clip bits are worked out per call: the points' flag words carry other marks
    // in these bits, so they are not kept there.
    uint32_t all = 0xFFFFFFFFu, any = 0;
    for (int i = 0; i < n; ++i) {
        MCtoNPC(&pts[i]->p, kvclipplanes::g_faceNpc[i], iobj->mcToNpc);
        const uint32_t bits = ViewVolumeBits(kvclipplanes::g_faceNpc[i]);
        all &= bits;
        any |= bits;
    }
    if (all) return 1;
    *crossed = any;
    if (g_count == 0 || additional == 0) return *crossed ? 2 : 0;
    int k = 0;
    for (const ClipPlane* pl = g_head; pl; pl = pl->next, ++k) {
        const uint32_t bit = 0x10000u << k;
        if (!(additional & bit)) continue;
        int out = 0;
        for (int i = 0; i < n; ++i) out += kvclipplanes::Side(pl->npc, kvclipplanes::g_faceNpc[i]) < 0;
        if (out) *crossed |= bit;
        if (out == n) return 1;
    }
    return *crossed ? 2 : 0;
}
