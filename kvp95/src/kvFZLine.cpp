// Depth-tested flat lines given in buffer coordinates (markers and helper lines of the
// construction views), clipped to the buffer before the rasteriser's line draws them.
#include "kvcore.h"
#include "kvlinedraw.h"

namespace {
struct IntPoint {
    int32_t x, y, z;
};

// Moves p onto the edge named by the first bit of its code, carrying the other coordinate and
// the depth along the line to q with the same integer fraction.
void MoveToEdge(IntPoint& p, const IntPoint& q, int32_t code, const RamStruct* buf) {
    const int64_t dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    if (code & 3) {
        const int32_t edge = (code & 1) ? buf->height - 1 : 0;
        const int64_t d = edge - p.y;
        if (dy) {
            p.x = static_cast<int32_t>(p.x + dx * d / dy);
            p.z = static_cast<int32_t>(p.z + dz * d / dy);
        }
        p.y = edge;
    } else {
        const int32_t edge = (code & 4) ? buf->width - 1 : 0;
        const int64_t d = edge - p.x;
        if (dx) {
            p.y = static_cast<int32_t>(p.y + dy * d / dx);
            p.z = static_cast<int32_t>(p.z + dz * d / dx);
        }
        p.x = edge;
    }
}
}  // namespace

OVVISU_API int kvDrawFZLine(RamStruct* buf, const vct3* from, const vct3* to, uint32_t colour) {
    if (!buf || !from || !to) return 0;
    IntPoint a{static_cast<int32_t>(from->x), static_cast<int32_t>(from->y), static_cast<int32_t>(from->z)};
    IntPoint b{static_cast<int32_t>(to->x), static_cast<int32_t>(to->y), static_cast<int32_t>(to->z)};
    const float c[3] = {(colour >> 16 & 0xFF) / 255.0f, (colour >> 8 & 0xFF) / 255.0f,
                        (colour & 0xFF) / 255.0f};
    // Each pass moves one end onto an edge; four passes per end reach every corner case.
    for (int pass = 0; pass < 8; ++pass) {
        const int32_t ca = kvFZRegionCode(buf, a.x, a.y), cb = kvFZRegionCode(buf, b.x, b.y);
        if (!ca && !cb) break;
        if (ca & cb) return 1;
        if (ca) MoveToEdge(a, b, ca, buf); else MoveToEdge(b, a, cb, buf);
    }
    if (kvFZRegionCode(buf, a.x, a.y) || kvFZRegionCode(buf, b.x, b.y)) return 1;
    RamStruct* saved = kvCurrentFBuffer();
    kvSetCurrentFBuffer(buf);
    const kvscreenpnt p{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z)};
    const kvscreenpnt q{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.z)};
    kvRastLineSetup(&p, &q, c, 1, nullptr);
    kvSetCurrentFBuffer(saved);
    return 1;
}
