// Where a roof window's opening fits: the first outside roof surface that holds the holes at
// the plan position (clear of its openings) with an inside surface under it that holds them
// too, and the holes' outlines through the roof's layers, widened by the reveal angles.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kvclipbind.h"
#include "kvmath.h"
#include "kvoverlay.h"
#include "kvroofclip.h"
#include "kvroofwork.h"

namespace kvroofwin {
using Hole = std::vector<float>;  // x, y pairs
using Holes = std::vector<Hole>;

struct Frame {
    vct3 o;
    kvmat44 toLocal;  // world minus origin to (x, y) along direction X and Y
};

bool MakeFrame(const kvroofsurftyp& s, vct3 origin, Frame* f) {
    const kvmat44 m = {{s.dirX[0], s.dirX[1], s.dirX[2], 0},
                       {s.dirY[0], s.dirY[1], s.dirY[2], 0},
                       {s.normal[0], s.normal[1], s.normal[2], 0},
                       {0, 0, 0, 1}};
    f->o = origin;
    return kv::InvertFull(m, f->toLocal) != 0;
}

void Local(const Frame& f, const float* p, float* x, float* y) {
    const vct3 d{p[0] - f.o.x, p[1] - f.o.y, p[2] - f.o.z};
    vct3 l;
    MCtoWC(&d, &l, f.toLocal);
    *x = l.x;
    *y = l.y;
}

// Crossing parity against a reference point far down-left of the tested point.
bool Inside(const std::vector<float>& poly, float x, float y) {
    const size_t n = poly.size() / 2;
    if (n < 3) return false;
    const float rx = x - 1789.5f, ry = y - 1192.3f;
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        crossings += kvovl::inside::SegmentsCross(x, y, rx, ry, poly[2 * i], poly[2 * i + 1], poly[2 * j], poly[2 * j + 1]);
    }
    return crossings & 1;
}

bool EdgesCross(const std::vector<float>& a, const std::vector<float>& b) {
    const size_t na = a.size() / 2, nb = b.size() / 2;
    for (size_t i = 0; i < na; ++i)
        for (size_t k = 0; k < nb; ++k) {
            const size_t i2 = (i + 1) % na, k2 = (k + 1) % nb;
            if (kvovl::inside::SegmentsCross(a[2 * i], a[2 * i + 1], a[2 * i2], a[2 * i2 + 1], b[2 * k], b[2 * k + 1],
                                             b[2 * k2], b[2 * k2 + 1]))
                return true;
        }
    return false;
}

std::vector<float> LocalPoly(const Frame& f, const kvroofsurftyp& s) {
    std::vector<float> out;
    for (int32_t i = 0; i < s.count; ++i) {
        float x, y;
        Local(f, s.points + 3 * i, &x, &y);
        out.push_back(x);
        out.push_back(y);
    }
    return out;
}

// The holes' box: min x, min y, max x, max y.
struct Box {
    float b[4];
};
Box BoxOf(const Holes& holes) {
    Box r{{1e30f, 1e30f, -1e30f, -1e30f}};
    for (const Hole& h : holes)
        for (size_t i = 0; i + 1 < h.size(); i += 2) {
            r.b[0] = std::fmin(r.b[0], h[i]);
            r.b[1] = std::fmin(r.b[1], h[i + 1]);
            r.b[2] = std::fmax(r.b[2], h[i]);
            r.b[3] = std::fmax(r.b[3], h[i + 1]);
        }
    return r;
}

bool Fits(const kvroofsurftyp& s, const Frame& f, const Box& box, const Holes& holes, const kvroofsurftyp* openings,
          int32_t openingCount, int32_t surfaceIndex) {
    if (s.count < 3 || holes.empty() || holes[0].size() < 2) return false;
    const std::vector<float> poly = LocalPoly(f, s);
    Box own{{1e30f, 1e30f, -1e30f, -1e30f}};
    for (size_t i = 0; i < poly.size(); i += 2) {
        own.b[0] = std::fmin(own.b[0], poly[i]);
        own.b[1] = std::fmin(own.b[1], poly[i + 1]);
        own.b[2] = std::fmax(own.b[2], poly[i]);
        own.b[3] = std::fmax(own.b[3], poly[i + 1]);
    }
    if (box.b[0] < own.b[0] || box.b[1] < own.b[1] || box.b[2] > own.b[2] || box.b[3] > own.b[3]) return false;
    for (const Hole& h : holes)
        if (EdgesCross(poly, h)) return false;
    const float fx = holes[0][0], fy = holes[0][1];
    if (!Inside(poly, fx, fy)) return false;
    for (int32_t k = 0; k < openingCount; ++k) {
        if (openings[k].parent != surfaceIndex) continue;
        const std::vector<float> op = LocalPoly(f, openings[k]);
        for (const Hole& h : holes)
            if (EdgesCross(op, h)) return false;
        if (Inside(op, fx, fy)) return false;
    }
    return true;
}

struct Angles {
    float upper, lower, left, right;
};

float Cot(float a) { return std::cos(a) / std::sin(a); }

// The holes with every side moved outwards by its reveal over a depth e.
bool Widen(const Holes& in, const Box& box, const Angles& a, float e, Holes* out) {
    const float w = box.b[2] - box.b[0], h = box.b[3] - box.b[1];
    if (w < 1e-7f || h < 1e-7f) return false;
    const float cx = (box.b[0] + box.b[2]) / 2, cy = (box.b[1] + box.b[3]) / 2;
    const float r = Cot(a.right) * e, l = Cot(a.left) * e, u = Cot(a.upper) * e, d = Cot(a.lower) * e;
    const float sx = (r + l + w) / w, sy = (u + d + h) / h;
    *out = in;
    bool scaling = false;
    for (Hole& hole : *out) {
        bool passes = false;
        for (size_t i = 0; !scaling && i + 1 < hole.size(); i += 2) {
            const float x = hole[i], y = hole[i + 1];
            const float nx = x > cx ? x + r : x < cx ? x - l : x;
            const float ny = y > cy ? y + u : y < cy ? y - d : y;
            passes = passes || (x > cx && nx < cx) || (x < cx && nx > cx) || (y > cy && ny < cy) || (y < cy && ny > cy);
        }
        scaling = scaling || passes;
        for (size_t i = 0; i + 1 < hole.size(); i += 2) {
            float& x = hole[i];
            float& y = hole[i + 1];
            if (scaling) {
                x = cx + (x - cx) * sx;
                y = cy + (y - cy) * sy;
                continue;
            }
            x = x > cx ? x + r : x < cx ? x - l : x;
            y = y > cy ? y + u : y < cy ? y - d : y;
        }
    }
    return true;
}

kvwinholetyp* Place(const Holes& holes, const kvroofsurftyp& s, vct3 origin, float depth) {
    auto* list = static_cast<kvwinholetyp*>(std::calloc(holes.size(), sizeof(kvwinholetyp)));
    if (!list) return nullptr;
    for (size_t k = 0; k < holes.size(); ++k) {
        const size_t n = holes[k].size() / 2;
        list[k].points = static_cast<float*>(std::calloc(n ? 4 * n : 4, sizeof(float)));
        if (!list[k].points) {
            kvwinholetyp* lists[4] = {list, nullptr, nullptr, nullptr};
            kvFreeGotWinHoles(static_cast<uint32_t>(holes.size()), lists);
            return nullptr;
        }
        list[k].count = static_cast<uint32_t>(n);
        for (size_t i = 0; i < n; ++i) {
            const float x = holes[k][2 * i], y = holes[k][2 * i + 1];
            for (int c = 0; c < 3; ++c)
                list[k].points[4 * i + c] = (&origin.x)[c] - depth * s.normal[c] + x * s.dirX[c] + y * s.dirY[c];
        }
    }
    return list;
}

float Clamp(float a) { return a < 0.017453292f || a > 3.124139f ? 1.5707963f : a; }
}  // namespace kvroofwin

OVVISU_API int kvFreeGotWinHoles(uint32_t holeCount, kvwinholetyp** lists) {
    if (!lists) return 1;
    for (int k = 0; k < 4; ++k) {
        if (!lists[k]) continue;
        for (uint32_t i = 0; i < holeCount; ++i) std::free(lists[k][i].points);
        std::free(lists[k]);
        lists[k] = nullptr;
    }
    return 1;
}

OVVISU_API int kvTestWinHoleRoof(void* const* roofs, uint32_t holeCount, const kvwinholetyp* holes,
                                 const kvwinanglestyp* angles, const float* position, kvwinholetesttyp* result) {
    using namespace kvroofwin;
    const kvclipbind::RoofFuncs* lib = kvclipbind::Roofs();
    if (!lib || !result) return 0;
    *result = {};
    result->dirX[0] = result->dirY[1] = 1;
    if (!roofs || !roofs[0] || !holeCount || !holes || !angles || !position) return 0;
    Holes given;
    for (uint32_t k = 0; k < holeCount; ++k) {
        Hole h;
        for (uint32_t i = 0; holes[k].points && i < holes[k].count; ++i) {
            h.push_back(holes[k].points[4 * i]);
            h.push_back(holes[k].points[4 * i + 1]);
        }
        given.push_back(std::move(h));
    }
    const Box box = BoxOf(given);
    for (int32_t r = 0; roofs[r]; ++r) {
        kvroofsurftyp *outs = nullptr, *openings = nullptr, *ins = nullptr;
        int32_t no = 0, nh = 0, ni = -1;
        if (!lib->outside(roofs[r], 0, &outs, &no) || !lib->outsideHoles(roofs[r], 0, &openings, &nh) ||
            !kvroofwork::Plausible(outs, no) || !kvroofwork::Plausible(openings, nh))
            return 0;
        for (int32_t s = 0; s < no; ++s) {
            const kvroofsurftyp& out = outs[s];
            // A vertical surface holds no window; the ones after it still may.
            if (out.parent == -2 || out.normal[2] == 0) continue;
            const vct3 origin{position[0], position[1], kvroofwork::PlaneHeight(out, position[0], position[1])};
            Frame f;
            if (!MakeFrame(out, origin, &f) || !Fits(out, f, box, given, openings, nh, s)) continue;
            const float slope = std::atan2(out.dirY[2], std::hypot(out.dirY[0], out.dirY[1]));
            const Angles a{Clamp(angles->upper + (angles->addSlope ? slope : 0)),
                           Clamp(angles->lowerFromOther ? 3.1415925f - slope - angles->lower : angles->lower),
                           Clamp(angles->left), Clamp(angles->right)};
            if (ni < 0 && (!lib->inside(roofs[r], 0, &ins, &ni) || !kvroofwork::Plausible(ins, ni))) return 0;
            const float c = out.coverOffset * std::cos(slope), t = out.thickness;
            for (int32_t k = 0; k < ni; ++k) {
                const kvroofsurftyp& in = ins[k];
                if (in.normal[2] == 0) continue;
                const float px = position[0] - t * out.normal[0], py = position[1] - t * out.normal[1];
                Frame fi;
                Holes l2, l3, l4;
                if (!Widen(given, box, a, t + c, &l4) ||
                    !MakeFrame(out, {px, py, kvroofwork::PlaneHeight(in, px, py)}, &fi) ||
                    !Fits(in, fi, box, l4, nullptr, 0, k))
                    continue;
                if (!Widen(given, box, a, c, &l2) || !Widen(given, box, a, t - 0.002f * std::cos(slope) + c, &l3)) continue;
                const Holes* src[4] = {&given, &l2, &l3, &l4};
                const float depth[4] = {-c, 0, t - 0.002f * std::cos(slope), t};
                for (int q = 0; q < 4; ++q) {
                    result->lists[q] = Place(*src[q], out, origin, depth[q]);
                    if (!result->lists[q]) {
                        kvFreeGotWinHoles(holeCount, result->lists);
                        return 0;
                    }
                }
                result->found = 1;
                result->height = origin.z;
                for (int q = 0; q < 3; ++q) {
                    result->dirX[q] = out.dirX[q];
                    result->dirY[q] = out.dirY[q];
                }
                result->roofIndex = r;
                result->outsideIndex = s;
                result->insideIndex = k;
                result->depth = c + t;
                result->cover = c;
                return 1;
            }
        }
    }
    return 1;
}
