// Height profiles along outline edges: where an element cut by roofs or sloped polygons ends,
// read from the faces on both sides of the overlay's pieces of that edge.
#include <algorithm>
#include <cmath>

#include "kvoverlay.h"

namespace kvovlprofile {
struct OnSeg {
    float t;
    int32_t vertex;
};

// How far a point lies beyond the segment along it, or -1 when it does not lie on it.
float Overshoot(const kvovl::Segment& s, float px, float py, float eps) {
    if (std::hypot(px - s.sx, py - s.sy) <= eps || std::hypot(px - s.ex, py - s.ey) <= eps) return 0;
    if (std::fabs(s.nx * px + s.ny * py - s.c) > 2 * eps) return -1;
    const float len = std::hypot(s.dx, s.dy);
    const float along = ((px - s.sx) * s.dx + (py - s.sy) * s.dy) / len;
    const float over = std::max({0.0f, -along, along - len});
    return over <= 10 * eps ? over : -1;
}

void Flat(std::vector<float>& pairs, float h) { pairs = {0, h, 1, h}; }
}  // namespace kvovlprofile

namespace kvovl {
bool OverlayHeightProfile(float x1, float y1, float x2, float y2, float bottom, float top, FaceHeightFn height,
                          const void* ctx, std::vector<float>& pairs) {
    using namespace kvovlprofile;
    const Overlay& o = Ov();
    const float eps = Eps();
    // The segment holding both ends, preferring the one they overshoot least.
    std::vector<int32_t> perSeg(o.segs.size(), 0);
    for (const Incidence& i : o.inc) ++perSeg[i.seg];
    int32_t seg = -1;
    float bestOver = 0;
    for (size_t i = 0; i < o.segs.size(); ++i) {
        if (perSeg[i] < 2) continue;
        const float a = Overshoot(o.segs[i], x1, y1, eps), b = Overshoot(o.segs[i], x2, y2, eps);
        if (a < 0 || b < 0) continue;
        if (seg < 0 || std::max(a, b) < bestOver) {
            seg = static_cast<int32_t>(i);
            bestOver = std::max(a, b);
        }
    }
    if (seg < 0) { Flat(pairs, bottom); return true; }
    const Segment& s = o.segs[seg];
    const float len2 = s.dx * s.dx + s.dy * s.dy;
    const float t1 = ((x1 - s.sx) * s.dx + (y1 - s.sy) * s.dy) / len2;
    float t2 = ((x2 - s.sx) * s.dx + (y2 - s.sy) * s.dy) / len2;
    if (t1 == t2) t2 = t1 + 0.001f > 1 ? t1 - 0.001f : t1 + 0.001f;
    const float lo = std::min(t1, t2), hi = std::max(t1, t2);
    std::vector<OnSeg> on;
    for (const Incidence& i : o.inc)
        if (i.seg == seg) on.push_back({i.t, i.vertex});
    std::sort(on.begin(), on.end(), [](const OnSeg& a, const OnSeg& b) { return a.t < b.t; });
    size_t first = 0, last = on.size() - 1;
    for (size_t k = 0; k < on.size(); ++k)
        if (on[k].t <= lo) first = k;
    for (size_t k = on.size(); k-- > 0;)
        if (on[k].t >= hi) last = k;
    std::vector<OnSeg> run;
    for (size_t k = first; k <= last && last >= first; ++k)
        if (run.empty() || run.back().vertex != on[k].vertex) run.push_back(on[k]);
    if (t1 > t2) std::reverse(run.begin(), run.end());
    if (run.size() < 2) { Flat(pairs, bottom); return true; }

    const float ex = x2 - x1, ey = y2 - y1, elen2 = ex * ex + ey * ey;
    // A vertex beyond an edge end is evaluated at that end.
    auto at = [&](const OnSeg& p, float* x, float* y) {
        if (p.t < lo || p.t > hi) {
            const bool nearFirst = std::fabs(p.t - t1) < std::fabs(p.t - t2);
            *x = nearFirst ? x1 : x2;
            *y = nearFirst ? y1 : y2;
            return;
        }
        *x = o.verts[p.vertex].x;
        *y = o.verts[p.vertex].y;
    };
    auto cls = [&](int32_t f) { return f < 0 ? kClassDegenerate : o.faces[f].cls; };
    std::vector<float> hs;  // two heights per sub-edge
    for (size_t k = 0; k + 1 < run.size(); ++k) {
        const int32_t fwd = OverlayHalfEdge(run[k].vertex, run[k + 1].vertex);
        const int32_t back = OverlayHalfEdge(run[k + 1].vertex, run[k].vertex);
        if (fwd < 0 || back < 0) return false;
        const int32_t fw = o.edges[fwd].face, fo = o.edges[back].face;
        float ax, ay, bx, by;
        at(run[k], &ax, &ay);
        at(run[k + 1], &bx, &by);
        float ha = top, hb = top, pa, pb;
        const bool walkPlane = fw >= 0 && height(ctx, o.faces[fw], ax, ay, &ha) && height(ctx, o.faces[fw], bx, by, &hb);
        const bool oppPlane = fo >= 0 && height(ctx, o.faces[fo], ax, ay, &pa) && height(ctx, o.faces[fo], bx, by, &pb);
        if (walkPlane) {
            if (oppPlane) {
                ha = std::max(ha, pa);
                hb = std::max(hb, pb);
            }
        } else if (oppPlane && cls(fw) == kClassDegenerate) {
            ha = pa;
            hb = pb;
        } else {
            const int32_t cw = cls(fw), co = cls(fo);
            const bool down = cw == kClassBelowIn || cw == kClassBelowOut || cw == kClassDegenerate ||
                              co == kClassBelowOut || co == kClassDegenerate;
            ha = hb = down ? bottom : top;
        }
        hs.push_back(std::clamp(ha, bottom, top));
        hs.push_back(std::clamp(hb, bottom, top));
    }
    auto lambda = [&](const OnSeg& p) {
        const Vertex& v = o.verts[p.vertex];
        return elen2 > 0 ? ((v.x - x1) * ex + (v.y - y1) * ey) / elen2 : 0.0f;
    };
    pairs.clear();
    pairs.push_back(0);
    pairs.push_back(hs[0]);
    for (size_t k = 1; k + 1 < run.size(); ++k) {
        const float before = hs[2 * (k - 1) + 1], after = hs[2 * k];
        const float l = lambda(run[k]);
        pairs.push_back(l);
        pairs.push_back(before);
        if (std::fabs(before - after) > 0.005f) {
            pairs.push_back(l);
            pairs.push_back(after);
        }
    }
    pairs.push_back(1);
    pairs.push_back(hs.back());
    return true;
}
}  // namespace kvovl
