// Parametric bodies: a box, tubes and profiled bars swept along bent paths or along an
// animation's path. Every surface body goes through the area-object builder; lines along the
// path stand in for thin bodies and for distant versions of thick ones.
#include "kvgenprim.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "OvVisu.h"
#include "kvareaobj.h"
#include "kvcore.h"
#include "kvgenpath.h"
#include "kvgentables.h"
#include "kvlineobj.h"
#include "kvobjcodec.h"

namespace kvgenprims {

using kvgenpath::Frame;

struct ProfilePoint {
    float x, y, v;
    bool hard;
};

struct Lod {
    int32_t segments;  // circle segments of a cylinder
    int32_t steps;     // bend steps per turn
    float factor;      // distance factor
    bool line;
};
constexpr Lod kLods[7] = {{16, 40, 0, false},  {10, 30, 0.005f, false}, {6, 20, 0.01f, false},
                          {4, 20, 0.1f, false}, {0, 20, 0.2f, true},     {0, 10, 1.0f, true},
                          {0, 5, 10.0f, true}};

vct3 Along(const Frame& f, float x, float y) {
    return {x * f.x.x + y * f.y.x + f.pos.x, x * f.x.y + y * f.y.y + f.pos.y, x * f.x.z + y * f.y.z + f.pos.z};
}

void InfoFromLine(const kvobjinfotyp& in, kv_slap_info_typ* out) {
    if (!out) return;
    std::memset(out, 0, sizeof *out);
    out->bmin[0] = in.bmin.x; out->bmin[1] = in.bmin.y; out->bmin[2] = in.bmin.z;
    out->bmax[0] = in.bmax.x; out->bmax[1] = in.bmax.y; out->bmax[2] = in.bmax.z;
    out->size = static_cast<int32_t>(in.size);
    out->flags = in.flags & (kvInfoTexNames | kvInfoAlpha);
}

// The frames' positions as one polyline of a line object made into an object.
int LineBody(const kvbendpathtyp& path, const std::vector<Frame>& frames, kvobjtyp** object,
             kv_slap_info_typ* info) {
    matTyp m = path.material ? *path.material : kvgen::DefaultMaterial();
    m.Bits &= ~(kMatTextured | kMatFaceFlag10 | kMatFaceFlag400);  // lines carry no texture here
    m.texIndex = -1;
    kvlineobjtyp* lo = nullptr;
    if (!kvBeginLineObj(0, nullptr, 1, &m, 0, &lo)) return 0;
    std::vector<kvlinepnttyp> pts;
    pts.reserve(frames.size());
    for (const Frame& f : frames) pts.push_back({f.pos, {f.param, 1, 1, 1}});
    kvlineobjtyp* done = nullptr;
    if (!kvLineObjAddPolyLine(lo, static_cast<uint32_t>(pts.size()), pts.data(),
                              (path.flags & kvPathClosed) ? 1 : 0, 0, 0) ||
        !kvEndLineObj(&lo, &done)) {
        uint32_t uses = 0;
        kvDelLineObj(&lo, &uses);
        return 0;
    }
    kvobjinfotyp li{};
    if (!kvMakeObjFromLineObj(done, object, 1, &li)) {
        uint32_t uses = 0;
        kvDelLineObj(&done, &uses);
        return 0;
    }
    InfoFromLine(li, info);
    return 1;
}

struct TexAlong {
    float factor, limit, end;
    bool mirrored;
    float U(float param) const {
        const float u = param * factor;
        return mirrored && u > limit ? 2 * limit - u : u;
    }
};

TexAlong TextureAlong(const kvbendpathtyp& path, float total) {
    TexAlong t{};
    t.limit = (path.flags & kvPathTexWhole) ? path.texAlong : path.texAlong * total;
    t.factor = t.limit / total;
    t.mirrored = (path.flags & kvPathTexMirrorAlong) && path.count > 2;
    if (t.mirrored) t.factor *= 2;
    t.end = t.mirrored ? 0 : t.limit;
    return t;
}

// Faces of a ring, as the area builder takes them: the profile at one frame.
std::vector<kvareaptyp> Ring(const Frame& f, const std::vector<ProfilePoint>& prof, float u) {
    std::vector<kvareaptyp> ring;
    ring.reserve(prof.size());
    for (const ProfilePoint& p : prof) {
        const vct3 q = Along(f, p.x, p.y);
        ring.push_back({q.x, q.y, q.z, u, p.v});
    }
    return ring;
}

int AddCap(kvareaobjtyp* b, std::vector<kvareaptyp> ring, const std::vector<ProfilePoint>& prof, bool first,
           uint32_t value, const kvbendpathtyp& path) {
    // A profile that repeats its first point at the end (a textured circle) closes by itself.
    if (ring.size() > 3 && prof.front().x == prof.back().x && prof.front().y == prof.back().y) ring.pop_back();
    kvareaptyp* contours[1] = {ring.data()};
    int32_t counts[1] = {first ? -static_cast<int32_t>(ring.size()) : static_cast<int32_t>(ring.size())};
    const kvareapoltyp pol{1, contours, counts};
    return kvAreaObjAddPol(b, value, &pol, 1, path.material, path.texture);
}

// The profile swept along the frames into one surface body.
int SurfaceBody(const kvbendpathtyp& path, std::vector<Frame>& frames, float total,
                const std::vector<ProfilePoint>& prof, kvobjtyp** object, kv_slap_info_typ* info) {
    if (!(total > 0) || frames.size() < 2 || prof.size() < 2) return 0;
    const bool closed = (path.flags & kvPathClosed) != 0;
    if (closed && (path.flags & kvPathSpreadTwist)) kvgenpath::SpreadTwist(frames, total);
    const TexAlong tex = TextureAlong(path, total);
    kvareaobjtyp* b = nullptr;
    if (!kvBeginAreaObj(1e-5f, 189, &b)) return 0;
    const size_t np = prof.size();
    const size_t nf = frames.size();
    std::vector<kvareaptyp> ringA = Ring(frames[0], prof, tex.U(frames[0].param)), ringB;
    bool ok = true;
    const auto band = [&](const std::vector<kvareaptyp>& A, const std::vector<kvareaptyp>& B, uint32_t value,
                          bool firstRing, bool lastRing) {
        for (size_t i = 0; i < np && ok; ++i) {
            const size_t j = (i + 1) % np;
            // A zero-length profile edge (the closing edge of a circle that repeats its first
            // point) would give faces without area.
            if (prof[i].x == prof[j].x && prof[i].y == prof[j].y) continue;
            uint32_t flags = 0;
            if (firstRing) flags |= kvAreaEdge1;
            if (prof[j].hard) flags |= kvAreaEdge2;
            if (lastRing) flags |= kvAreaEdge3;
            if (prof[i].hard) flags |= kvAreaEdge4;
            ok = kvAreaObjAddQuad(b, value, &A[i], &A[j], &B[j], &B[i], flags, path.material, path.texture) != 0;
        }
    };
    for (size_t f = 0; f + 1 < nf && ok; ++f) {
        ringB = Ring(frames[f + 1], prof, tex.U(frames[f + 1].param));
        band(ringA, ringB, static_cast<uint32_t>(frames[f].value), !closed && f == 0, !closed && f + 2 == nf);
        ringA.swap(ringB);
    }
    if (ok && closed) {
        ringB = Ring(frames[0], prof, tex.end);
        band(ringA, ringB, static_cast<uint32_t>(frames[nf - 1].value), false, false);
    }
    if (ok && !closed) {
        ok = AddCap(b, Ring(frames[0], prof, tex.U(frames[0].param)), prof, true,
                    static_cast<uint32_t>(frames[0].value), path) &&
             AddCap(b, Ring(frames[nf - 1], prof, tex.U(frames[nf - 1].param)), prof, false,
                    static_cast<uint32_t>(frames[nf - 2].value), path);
    }
    if (!ok) {
        kvEndAreaObj(b, nullptr, nullptr);  // frees the builder, builds nothing
        return 0;
    }
    return kvEndAreaObj(b, object, info);
}

std::vector<ProfilePoint> Circle(float r, int32_t segments, const kvbendpathtyp& path) {
    std::vector<ProfilePoint> prof;
    const bool mirror = (path.flags & kvPathTexMirrorAround) != 0;
    const int32_t n = segments;
    for (int32_t i = 0; i <= (mirror ? n - 1 : n); ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        float v = static_cast<float>(i) / static_cast<float>(n);
        if (mirror) {
            v *= 2;
            if (v > 1) v = 2 - v;
        }
        prof.push_back({r * std::cos(a), r * std::sin(a), v * path.texAround, false});
    }
    return prof;
}

std::vector<ProfilePoint> Polygon(uint32_t n, const float* xy, const float* vs, const int32_t* hard,
                                  const kvbendpathtyp& path, float& radius) {
    std::vector<ProfilePoint> prof(n);
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    radius = 0;
    for (uint32_t i = 0; i < n; ++i) {
        prof[i] = {xy[2 * i], xy[2 * i + 1], 0, hard && hard[i] != 0};
        radius = std::max(radius, std::hypot(prof[i].x, prof[i].y));
        lo[0] = std::min(lo[0], prof[i].x); hi[0] = std::max(hi[0], prof[i].x);
        lo[1] = std::min(lo[1], prof[i].y); hi[1] = std::max(hi[1], prof[i].y);
    }
    float perimeter = 0;
    for (uint32_t i = 0; i < n; ++i)
        perimeter += std::hypot(prof[(i + 1) % n].x - prof[i].x, prof[(i + 1) % n].y - prof[i].y);
    float run = 0;
    for (uint32_t i = 0; i < n; ++i) {
        float v;
        if (vs) {
            v = vs[i];
        } else {
            v = perimeter > 0 ? run / perimeter : 1;
            if (path.flags & kvPathTexMirrorAround) {
                v *= 2;
                if (v > 1) v = 2 - v;
            }
            v *= path.texAround;
        }
        run += std::hypot(prof[(i + 1) % n].x - prof[i].x, prof[(i + 1) % n].y - prof[i].y);
        prof[i].v = v;
    }
    if (path.flags & kvPathCentreProfile) {
        const float cx = (lo[0] + hi[0]) / 2, cy = (lo[1] + hi[1]) / 2;
        for (ProfilePoint& p : prof) { p.x -= cx; p.y -= cy; }
    }
    return prof;
}

// One body: frames for these bend steps, then the surface or the line.
int Body(const kvbendpathtyp& path, float r, int32_t steps, bool line, const std::vector<ProfilePoint>& prof,
         kvobjtyp** object, kv_slap_info_typ* info) {
    std::vector<Frame> frames;
    float total = 0;
    if (!kvgenpath::MakeFrames(path, r, steps, frames, total)) return 0;
    if (line || (path.flags & kvPathLine) || prof.empty()) return LineBody(path, frames, object, info);
    return SurfaceBody(path, frames, total, prof, object, info);
}

// Coarser versions attached to the main body: failing ones are left out.
template <class Make>
void AddLods(kvobjtyp* main, kv_slap_info_typ* info, int firstRow, float r, Make make) {
    for (int row = firstRow; row >= 0 && row < 7; ++row) {
        kvobjtyp* lod = nullptr;
        kv_slap_info_typ li{};
        if (!make(kLods[row], &lod, &li)) continue;
        if (!kvAddObjLOD(main, lod, kLods[row].factor * r / 0.1f, 1)) {
            kvDelObj(&lod);
            continue;
        }
        if (info) info->size += li.size;
    }
}

int Cylinder(const kvbendpathtyp* path, float radius, int32_t segments, kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!object || !path || !path->pnts || path->count < 2 || !(radius > 0)) return 0;
    return kvo::Guarded([&] {
        const int32_t segs = segments ? segments : 16;
        const int32_t steps = path->steps ? path->steps : 40;
        if (!Body(*path, radius, steps, false, Circle(radius, segs, *path), object, info)) return 0;
        if (path->flags & kvPathNoLod) return 1;
        int first = -1;
        if (segs > 16) first = 0;
        else
            for (int row = 1; row < 7 && first < 0; ++row)
                if (kLods[row].segments < segs) first = row;
        AddLods(*object, info, first, radius, [&](const Lod& l, kvobjtyp** out, kv_slap_info_typ* li) {
            const bool line = l.line || l.segments == 0;
            return Body(*path, radius, l.steps, line, line ? std::vector<ProfilePoint>{} : Circle(radius, l.segments, *path),
                        out, li);
        });
        return 1;
    });
}

int PolygonBar(const kvbendpathtyp* path, uint32_t count, const float* xy, const float* vs, const int32_t* hard,
               kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!object || !path || !path->pnts || path->count < 2) return 0;
    return kvo::Guarded([&] {
        float radius = 0;
        const std::vector<ProfilePoint> prof =
            xy && count ? Polygon(count, xy, vs, hard, *path, radius) : std::vector<ProfilePoint>{};
        const int32_t steps = path->steps ? path->steps : 40;
        if (!Body(*path, radius, steps, false, prof, object, info)) return 0;
        if (path->flags & kvPathNoLod) return 1;
        int first = -1;
        if (steps > 40) first = 0;
        else
            for (int row = 1; row < 7 && first < 0; ++row)
                if (kLods[row].steps < steps) first = row;
        AddLods(*object, info, first, radius, [&](const Lod& l, kvobjtyp** out, kv_slap_info_typ* li) {
            return Body(*path, radius, l.steps, l.line, prof, out, li);
        });
        return 1;
    });
}

// Samples an animation's translation into a bent path whose corners take the widest arcs
// the legs allow.
struct Sampled {
    std::vector<float> pts;
    std::vector<int32_t> values;
    kvbendpathtyp path{};
};

bool Sample(const kvsplinepathtyp& in, float lead, float extraLead, Sampled& s) {
    if (!in.anim) return false;
    float start = 0, end = 0;
    if (!kvGetSimpleAnimStartEnd(in.anim, &start, &end)) return false;
    const int32_t k = std::max(2, in.samples);
    const float pre = lead + extraLead;
    const float step = (end - start + 2 * pre) / static_cast<float>(k);
    for (int32_t i = 0; i < k; ++i) {
        kvmat44 m;
        if (!kvGetAnimTrafAt(in.anim, start - pre + step * static_cast<float>(i), m)) return false;
        s.pts.insert(s.pts.end(), {m[3][0], m[3][1], m[3][2]});
    }
    s.values.assign(static_cast<size_t>(k), in.value);
    s.path.count = static_cast<uint32_t>(k);
    s.path.pnts = s.pts.data();
    s.path.radius = 100000;
    s.path.steps = k;
    s.path.flags = in.flags & ~(kvPathClosed | kvPathSpreadTwist | kvPathLoopShift4 | kvPathLoopShift8);
    s.path.texAlong = in.texAlong;
    s.path.texAround = in.texAround;
    s.path.material = in.material;
    s.path.texture = in.texture;
    s.path.values = s.values.data();
    return true;
}

}  // namespace kvgenprims

OVVISU_API int kvGenBox(const kvboxtyp* box, kvobjtyp** object) {
    if (!object) return 0;
    *object = nullptr;
    if (!box) return 0;
    const float X = box->width / 2, Y = box->depth / 2, Z = box->height / 2;
    const float q[6][4][3] = {{{-X, Y, -Z}, {X, Y, -Z}, {X, -Y, -Z}, {-X, -Y, -Z}},
                              {{X, Y, Z}, {-X, Y, Z}, {-X, -Y, Z}, {X, -Y, Z}},
                              {{-X, Y, Z}, {-X, Y, -Z}, {-X, -Y, -Z}, {-X, -Y, Z}},
                              {{X, Y, -Z}, {X, Y, Z}, {X, -Y, Z}, {X, -Y, -Z}},
                              {{-X, Y, Z}, {X, Y, Z}, {X, Y, -Z}, {-X, Y, -Z}},
                              {{-X, -Y, -Z}, {X, -Y, -Z}, {X, -Y, Z}, {-X, -Y, Z}}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    kvareaobjtyp* b = nullptr;
    if (!kvBeginAreaObj(1e-5f, 180, &b)) return 0;
    for (const auto& face : q) {
        kvareaptyp p[4];
        for (int k = 0; k < 4; ++k) p[k] = {face[k][0], face[k][1], face[k][2], uv[k][0], uv[k][1]};
        if (!kvAreaObjAddQuad(b, static_cast<uint32_t>(box->value), &p[0], &p[1], &p[2], &p[3], 0x1000F,
                              box->material, box->texture)) {
            kvEndAreaObj(b, nullptr, nullptr);  // frees the builder, builds nothing
            return 0;
        }
    }
    kv_slap_info_typ info{};
    if (!kvEndAreaObj(b, object, &info)) return 0;
    if (box->name && !kvSetSubObName(*object, 0, "XX", box->name)) {
        kvDelObj(object);
        return 0;
    }
    return 1;
}

OVVISU_API int kvGenBendedCylinder(const kvbendpathtyp* path, float radius, int32_t segments, kvobjtyp** object,
                                   kv_slap_info_typ* info) {
    return kvgenprims::Cylinder(path, radius, segments, object, info);
}

OVVISU_API int kvGenBendedPolygon(const kvbendpathtyp* path, uint32_t profileCount, const float* profile,
                                  const float* vValues, const int32_t* hard, kvobjtyp** object,
                                  kv_slap_info_typ* info) {
    return kvgenprims::PolygonBar(path, profileCount, profile, vValues, hard, object, info);
}

OVVISU_API int kvGenSplineSweepedCylinder(const kvsplinepathtyp* path, float lead, float extraLead, float radius,
                                          int32_t segments, kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!path || !object) return 0;
    return kvo::Guarded([&] {
        kvgenprims::Sampled s;
        if (!kvgenprims::Sample(*path, lead, extraLead, s)) return 0;
        return kvgenprims::Cylinder(&s.path, radius, segments, object, info);
    });
}

OVVISU_API int kvGenSplineSweepedPolygon(const kvsplinepathtyp* path, float lead, float extraLead,
                                         uint32_t profileCount, const float* profile, const float* vValues,
                                         const int32_t* hard, kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!path || !object) return 0;
    return kvo::Guarded([&] {
        kvgenprims::Sampled s;
        if (!kvgenprims::Sample(*path, lead, extraLead, s)) return 0;
        return kvgenprims::PolygonBar(&s.path, profileCount, profile, vValues, hard, object, info);
    });
}
