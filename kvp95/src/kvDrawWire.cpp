// Wire output of instance drawing: visible edges projected to device points and joined into
// polylines, which go to a device context (modes 128) or to the wire callback (133).
#include <windows.h>

#include <cstring>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvdrawclip.h"
#include "kvdrawwire.h"
#include "kvlinedraw.h"

namespace {
constexpr int kPoints = 200;
constexpr int kMiddle = 100;

struct WireState {
    int32_t pts[kPoints][2];
    int start = kMiddle, end = kMiddle;
    HDC hdc = nullptr;
    LOGPEN* pen = nullptr;
    bool callbackMode = false;
    bool penSelected = false;
    HGDIOBJ previousPen = nullptr;
    HPEN ownPen = nullptr;
    uint32_t colour = 0;
};
WireState g_wire;

void Point(int i, const int32_t p[2]) {
    g_wire.pts[i][0] = p[0];
    g_wire.pts[i][1] = p[1];
}

bool SameDrawWire(int i, const int32_t p[2]) {
    return g_wire.pts[i][0] == p[0] && g_wire.pts[i][1] == p[1];
}

// A new polyline's pen: created from the colour and selected; the pen it replaces, when it
// was one of ours, is deleted.
void SelectPen(uint32_t colour) {
    if (!g_wire.pen || !g_wire.hdc) return;
    g_wire.pen->lopnColor = colour;
    HPEN pen = CreatePenIndirect(g_wire.pen);
    if (!pen) return;
    HGDIOBJ replaced = SelectObject(g_wire.hdc, pen);
    if (!g_wire.penSelected) {
        g_wire.previousPen = replaced;
        g_wire.penSelected = true;
    } else if (replaced) {
        DeleteObject(replaced);
    }
    g_wire.ownPen = pen;
}

void StartPolyline(const int32_t a[2], const int32_t b[2], uint32_t colour) {
    --g_wire.start;
    Point(g_wire.start, a);
    Point(g_wire.end, b);
    SelectPen(colour);
    g_wire.colour = colour;
}

// The colour of a face's lines as a Windows RGB value.
uint32_t SegmentColour(const kviobjtyp* inst, uint32_t matIndex) {
    if (!g_wire.pen || !inst->pmats || matIndex >= inst->obj->matCnt) return 0;
    const kvpreparedmattyp* m = &inst->pmats[matIndex];
    const float* c = m->diffuse;
    if ((m->Bits & kMatTextured) && inst->texs && m->texIndex >= 0 &&
        static_cast<uint32_t>(m->texIndex) < inst->obj->texCnt && inst->texs[m->texIndex])
        c = inst->texs[m->texIndex]->colour;
    auto byte = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f)) & 0xFF; };
    return byte(c[0]) | byte(c[1]) << 8 | byte(c[2]) << 16;
}

int32_t Short(float v) { return static_cast<int16_t>(static_cast<int32_t>(v)); }

bool ProjectDrawWire(kvpnttyp* p, const kviobjtyp* inst) {
    if (p->flags & kPntDeviceValid) return true;
    kvdcpnttyp d;
    if (!MCtoDC(&p->p, &d, inst->mcToDc)) return false;
    p->dc[0] = d.x;
    p->dc[1] = d.y;
    p->dc[2] = d.z;
    p->dc[3] = d.w;
    p->flags |= kPntDeviceValid;
    return true;
}
}  // namespace

void kvWireBegin(void* hdc, void* pen, int callbackMode) {
    g_wire.hdc = static_cast<HDC>(hdc);
    g_wire.callbackMode = callbackMode != 0;
    g_wire.pen = callbackMode ? nullptr : static_cast<LOGPEN*>(pen);
    g_wire.start = g_wire.end = kMiddle;
    g_wire.penSelected = false;
    g_wire.previousPen = nullptr;
    g_wire.ownPen = nullptr;
}

void kvWireFlush(int final) {
    const int n = g_wire.end - g_wire.start;
    if (n != 0) {
        if (g_wire.callbackMode) {
            if (kvWireCallback cb = kvGetWireCallback()) cb(&g_wire.pts[g_wire.start][0], n + 1);
        } else if (g_wire.hdc) {
            Polyline(g_wire.hdc, reinterpret_cast<const POINT*>(&g_wire.pts[g_wire.start][0]), n + 1);
        }
    }
    if (final && g_wire.pen && g_wire.penSelected && g_wire.hdc) {
        HGDIOBJ ours = SelectObject(g_wire.hdc, g_wire.previousPen);
        if (ours) DeleteObject(ours);
        g_wire.penSelected = false;
        g_wire.ownPen = nullptr;
    }
    g_wire.start = g_wire.end = kMiddle;
}

void kvWireAddSeg(const float a[2], const float b[2], uint32_t colour) {
    const int32_t A[2] = {Short(a[0]), Short(a[1])}, B[2] = {Short(b[0]), Short(b[1])};
    if (g_wire.start == 0 || g_wire.end == kPoints - 1) kvWireFlush(0);
    const uint32_t c = g_wire.pen ? colour : g_wire.colour;
    if (g_wire.start == g_wire.end) {
        StartPolyline(A, B, c);
        return;
    }
    if (c == g_wire.colour) {
        if (SameDrawWire(g_wire.start, A)) { Point(--g_wire.start, B); return; }
        if (SameDrawWire(g_wire.start, B)) { Point(--g_wire.start, A); return; }
        if (SameDrawWire(g_wire.end, A)) { Point(++g_wire.end, B); return; }
        if (SameDrawWire(g_wire.end, B)) { Point(++g_wire.end, A); return; }
    }
    kvWireFlush(0);
    StartPolyline(A, B, c);
}

void kvWireEdgeNoClip(kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst, uint32_t matIndex) {
    if (!inst->obj || !ProjectDrawWire(a, inst) || !ProjectDrawWire(b, inst)) return;
    kvWireAddSeg(a->dc, b->dc, SegmentColour(inst, matIndex));
}

void kvWireEdge(const kvmat44 npcToDc, kvpnttyp* a, kvpnttyp* b, kviobjtyp* inst,
                uint32_t matIndex, uint32_t crossed) {
    if (!inst->obj) return;
    if (!crossed) {
        kvWireEdgeNoClip(a, b, inst, matIndex);
        return;
    }
    float pa[2], pb[2];
    if (!kvClipSegmentToDevice(npcToDc, a, b, inst, crossed, pa, pb)) return;
    kvWireAddSeg(pa, pb, SegmentColour(inst, matIndex));
}
