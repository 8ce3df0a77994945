// Area objects: the builder collects corners and faces as they come, one point per corner;
// ending it merges equal points per sub-object (a sort and one pass, never a pairwise search),
// drops faces that collapsed, and lays the object out in one block that the engine then
// prepares like any loaded object.
#include "kvareaobj.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "kvcore.h"
#include "kvgentables.h"
#include "kvobjcodec.h"
#include "kvtessel.h"

struct kvareaobjtyp {
    struct Point {
        float x, y, z, u, v;
        uint32_t created;   // index at creation
        uint32_t sub;
    };
    struct Face {
        uint32_t p[4];
        uint32_t slot;
        int32_t name;       // texture name index, -1 none
        uint32_t flags;     // caller's form: edges 0x1..0x8, 0x10000 marked
        bool quad;
        uint32_t value;
        uint32_t sub;
    };
    struct Slot {
        const matTyp* mat;
        int32_t name;
    };
    std::vector<Point> pnts;
    std::vector<Face> faces;
    std::vector<Slot> slots;
    std::vector<std::string> names;
    std::vector<kvlamptyp> lamps;
    float tolerance = 0;
    float angle = 0;
    uint32_t sub = 0;          // current sub-object number
    uint32_t subFaces = 0;     // faces added to it
    uint32_t subFirst = 0;     // its first face
    bool transparent = false;
};

namespace kvareaobj {

constexpr size_t kInitial = 64;

// Runs an add call's body; running out of memory gives 0 and is reported like any other
// allocation failure of the engine.
template <class F> int Guard(F&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return kvo::GuardedFailure();
    }
}

bool Textured(const matTyp* m) { return m && (m->Bits & kMatTextured); }

// The texture name index of a face with this material; -1 for an untextured one.
int32_t NameIndex(kvareaobjtyp& b, const matTyp* m, const char* name, bool separate) {
    if (!Textured(m)) return -1;
    std::string upper = name ? name : " ";
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!separate) {
        for (size_t i = 0; i < b.names.size(); ++i)
            if (b.names[i] == upper) return static_cast<int32_t>(i);
    }
    b.names.push_back(std::move(upper));
    return static_cast<int32_t>(b.names.size() - 1);
}

uint32_t SlotIndex(kvareaobjtyp& b, const matTyp* m, int32_t name) {
    for (size_t i = 0; i < b.slots.size(); ++i)
        if (b.slots[i].mat == m && (!Textured(m) || b.slots[i].name == name)) return static_cast<uint32_t>(i);
    b.slots.push_back({m, name});
    if (m && m->alpha != 0) b.transparent = true;
    return static_cast<uint32_t>(b.slots.size() - 1);
}

uint32_t AddPoint(kvareaobjtyp& b, const kvareaptyp& p, const matTyp* m) {
    const bool uv = m && (m->Bits & kMatTextured) && !(m->Bits & kMatFaceFlag400);
    const auto idx = static_cast<uint32_t>(b.pnts.size());
    b.pnts.push_back({p.x, p.y, p.z, uv ? p.u : 0.0f, uv ? p.v : 0.0f, idx, b.sub});
    return idx;
}

void AddFace(kvareaobjtyp& b, const uint32_t* p, bool quad, uint32_t slot, int32_t name, uint32_t flags,
             uint32_t value) {
    kvareaobjtyp::Face f{};
    for (int k = 0; k < 4; ++k) f.p[k] = p[k < 3 || quad ? k : 2];
    f.slot = slot;
    f.name = name;
    f.flags = flags;
    f.quad = quad;
    f.value = value;
    f.sub = b.sub;
    b.faces.push_back(f);
    ++b.subFaces;
}

int AddCorners(kvareaobjtyp* b, uint32_t value, const kvareaptyp* const* c, int n, uint32_t flags,
               const matTyp* m, const char* name, uint32_t separate) {
    if (!b) return 0;
    for (int k = 0; k < n; ++k)
        if (!c[k]) return 0;
    return Guard([&] {
        const int32_t ni = NameIndex(*b, m, name, separate != 0);
        const uint32_t slot = SlotIndex(*b, m, ni);
        uint32_t idx[4] = {};
        for (int k = 0; k < n; ++k) idx[k] = AddPoint(*b, *c[k], m);
        AddFace(*b, idx, n == 4, slot, ni, flags, value);
        return 1;
    });
}

// A point of the polygon by its flat index over all contours.
struct PolPoints {
    std::vector<const kvareaptyp*> at;
    const kvareaptyp& operator[](uint32_t i) const { return *at[i]; }
};

kvareaptyp Lerp(const kvareaptyp& a, const kvareaptyp& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Scales the polygon into the unit box and hands it to the tessellator; the tags are flat
// indices + 1 (0 marks points the tessellator adds).
int Tessellate(const kvareapoltyp& pol, PolPoints& flat, uint32_t* np, kvtesseloutpnttyp** pts, uint32_t* nt,
               kvtesseltrityp** tris) {
    size_t largest = 0;
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (uint32_t c = 0; c < pol.contourCount; ++c) {
        const uint32_t n = static_cast<uint32_t>(std::abs(pol.counts[c]));
        if (n && !pol.contours[c]) return 0;
        largest = std::max<size_t>(largest, n);
        for (uint32_t k = 0; k < n; ++k) {
            const kvareaptyp& p = pol.contours[c][k];
            flat.at.push_back(&p);
            const float v[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) { lo[a] = std::min(lo[a], v[a]); hi[a] = std::max(hi[a], v[a]); }
        }
    }
    if (flat.at.empty()) return 0;
    const float s = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    if (!(s > 0)) return 0;
    std::vector<kvtesselpnttyp> buf;
    buf.reserve(largest);
    uint32_t tag = 1;
    for (uint32_t c = 0; c < pol.contourCount; ++c) {
        const uint32_t n = static_cast<uint32_t>(std::abs(pol.counts[c]));
        buf.clear();
        for (uint32_t k = 0; k < n; ++k, ++tag) {
            const kvareaptyp& p = *flat.at[tag - 1];
            buf.push_back({p.x / s, p.y / s, p.z / s, tag});
        }
        const int ok = c == 0 ? BeginPolygon(n, nullptr, nullptr, buf.data()) : AddHolePolygon(n, buf.data());
        if (!ok) return 0;
    }
    return EndPolygon(np, pts, nt, tris);
}

int AddPolygon(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* pol, uint32_t outlineEdges, uint32_t marked,
               const matTyp* m, const char* name, uint32_t separate) {
    if (!b || !pol || !pol->contourCount || !pol->contours || !pol->counts) return 0;
    return Guard([&] {
        PolPoints flat;
        uint32_t np = 0, nt = 0;
        kvtesseloutpnttyp* pts = nullptr;
        kvtesseltrityp* tris = nullptr;
        if (!Tessellate(*pol, flat, &np, &pts, &nt, &tris)) {
            DeallocateTesselPntsAndTris(&pts, &tris);
            return 0;
        }
        const int32_t ni = NameIndex(*b, m, name, separate != 0);
        const uint32_t slot = SlotIndex(*b, m, ni);
        const auto first = static_cast<uint32_t>(b->pnts.size());
        const auto tagged = [&](uint32_t tag) -> const kvareaptyp& { return flat[tag - 1]; };
        bool ok = true;
        for (uint32_t i = 0; i < np && ok; ++i) {
            const kvtesseloutpnttyp& o = pts[i];
            const auto valid = [&](uint32_t tag) { return tag >= 1 && tag <= flat.at.size(); };
            if (o.tag) {
                ok = valid(o.tag);
                if (ok) AddPoint(*b, tagged(o.tag), m);
            } else {
                ok = valid(o.tagA) && valid(o.tagB);
                if (ok) AddPoint(*b, Lerp(tagged(o.tagA), tagged(o.tagB), o.t), m);
            }
        }
        const bool reversed = pol->counts[0] < 0;
        for (uint32_t t = 0; t < nt && ok; ++t) {
            const kvtesseltrityp& tri = tris[t];
            uint32_t idx[4];
            uint32_t flags = marked ? kvAreaFaceMarked : 0;
            for (int k = 0; k < 3; ++k) ok = ok && tri.p[k] >= 0 && static_cast<uint32_t>(tri.p[k]) < np;
            if (!ok) break;
            if (!reversed) {
                for (int k = 0; k < 3; ++k) idx[k] = first + static_cast<uint32_t>(tri.p[k]);
                if (outlineEdges)
                    for (int k = 0; k < 3; ++k)
                        if (tri.border[k]) flags |= 1u << k;
            } else {
                // (t0, t2, t1): edge t0-t2 is the old third edge, t2-t1 the second, t1-t0 the first.
                idx[0] = first + static_cast<uint32_t>(tri.p[0]);
                idx[1] = first + static_cast<uint32_t>(tri.p[2]);
                idx[2] = first + static_cast<uint32_t>(tri.p[1]);
                if (outlineEdges) {
                    if (tri.border[2]) flags |= 0x1;
                    if (tri.border[1]) flags |= 0x2;
                    if (tri.border[0]) flags |= 0x4;
                }
            }
            idx[3] = idx[2];
            AddFace(*b, idx, false, slot, ni, flags, value);
        }
        DeallocateTesselPntsAndTris(&pts, &tris);
        return ok ? 1 : 0;
    });
}

// ---- ending the builder -----------------------------------------------------------------------

// Sorts the points by sub-object and position and merges each into the current
// representative when within the tolerance over position and texture coordinates. Gives the
// new index of every point and the kept points in order.
std::vector<uint32_t> MergePoints(const kvareaobjtyp& b, std::vector<uint32_t>& kept) {
    const auto n = static_cast<uint32_t>(b.pnts.size());
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&b](uint32_t i, uint32_t j) {
        const auto& p = b.pnts[i];
        const auto& q = b.pnts[j];
        if (p.sub != q.sub) return p.sub < q.sub;
        if (p.x != q.x) return p.x < q.x;
        if (p.y != q.y) return p.y < q.y;
        if (p.z != q.z) return p.z < q.z;
        return i < j;
    });
    const double tol2 = static_cast<double>(b.tolerance) * b.tolerance;
    std::vector<uint32_t> map(n);
    kept.clear();
    uint32_t rep = 0;
    for (uint32_t k = 0; k < n; ++k) {
        const auto& p = b.pnts[order[k]];
        bool merge = false;
        if (k) {
            const auto& r = b.pnts[rep];
            const double d[5] = {double(p.x) - r.x, double(p.y) - r.y, double(p.z) - r.z, double(p.u) - r.u,
                                 double(p.v) - r.v};
            merge = p.sub == r.sub && d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3] + d[4] * d[4] <= tol2;
        }
        if (!merge) {
            rep = order[k];
            kept.push_back(rep);
        }
        map[order[k]] = static_cast<uint32_t>(kept.size() - 1);
    }
    return map;
}

bool Degenerate(const uint32_t* p, bool quad) {
    if (!quad) return p[0] == p[1] || p[1] == p[2] || p[2] == p[0];
    int pairs = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) pairs += p[i] == p[j];
    return pairs >= 2;
}

uint16_t FaceFlags(const kvareaobjtyp::Face& f, const matTyp* m) {
    uint16_t flags = f.quad ? kAreaQuad : 0;
    const uint32_t bits = m ? m->Bits : 0;
    if (f.name >= 0) {
        flags |= kAreaTextured;
        if (bits & kMatFaceFlag10) flags |= kAreaMatBit02;
        if (bits & kMatFaceFlag400) flags |= kAreaMatBit20;
    }
    if (bits & kMatTwoSided) flags |= kAreaTwoSided;
    for (int k = 0; k < 4; ++k)
        if (f.flags & (1u << k)) flags |= static_cast<uint16_t>(kAreaEdge0Visible << k);
    if (f.flags & kvAreaFaceMarked) flags |= kAreaMarked;
    return flags;
}

kvobjtyp* Layout(const kvareaobjtyp& b, uint32_t subs, size_t& nameBytes, bool& marked) {
    std::vector<uint32_t> kept;
    const std::vector<uint32_t> map = MergePoints(b, kept);
    std::vector<kvareaobjtyp::Face> faces;
    faces.reserve(b.faces.size());
    for (const auto& f : b.faces) {
        kvareaobjtyp::Face g = f;
        for (uint32_t& p : g.p) p = map[p];
        if (!Degenerate(g.p, g.quad)) faces.push_back(g);
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const kvareaobjtyp::Face& x, const kvareaobjtyp::Face& y) { return x.sub < y.sub; });
    nameBytes = 0;
    for (const auto& n : b.names) nameBytes += n.size() + 1;
    if (!b.names.empty()) ++nameBytes;
    kvo::ObjBlockCounts c;
    c.subs = subs;
    c.pnts = static_cast<uint32_t>(kept.size());
    c.faces = static_cast<uint32_t>(faces.size());
    c.mats = static_cast<uint32_t>(b.slots.size());
    c.texs = static_cast<uint32_t>(b.names.size());
    c.lamps = static_cast<uint32_t>(b.lamps.size());
    c.texBytes = nameBytes;
    kvobjtyp* o = kvo::AllocObjBlock(c);
    if (!o) return nullptr;
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto& p = b.pnts[kept[i]];
        kvpnttyp& q = o->pnts[i];
        q.p = {p.x, p.y, p.z};
        q.u = q.u0 = p.u;
        q.v = q.v0 = p.v;
    }
    const matTyp plain = kvgen::DefaultMaterial();
    for (size_t i = 0; i < b.slots.size(); ++i) {
        matTyp& m = o->mats[i];
        m = b.slots[i].mat ? *b.slots[i].mat : plain;
        m.texIndex = b.slots[i].name;
        if (b.slots[i].name < 0) m.Bits &= ~(kMatTextured | kMatFaceFlag10 | kMatTexMultiplies | kMatFaceFlag400);
        kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    }
    marked = false;
    for (uint32_t s = 0; s < subs; ++s) {
        o->subObjs[s].id = s;
        o->subObjs[s].pnts = o->pnts;
        o->subObjs[s].areas = o->areas;
    }
    std::vector<uint32_t> lo(subs, UINT32_MAX), hi(subs, 0);
    for (size_t i = 0; i < faces.size(); ++i) {
        const auto& f = faces[i];
        kvareatyp& a = o->areas[i];
        std::copy(f.p, f.p + 4, a.p);
        for (uint32_t& n : a.nb) n = static_cast<uint32_t>(i);
        a.matIndex = static_cast<uint16_t>(f.slot);
        a.texIndex = static_cast<int16_t>(f.name);
        a.tag = f.value;
        a.subObj = f.sub;
        a.flags = FaceFlags(f, b.slots[f.slot].mat);
        marked = marked || (f.flags & kvAreaFaceMarked);
        kvsubobjtyp& s = o->subObjs[f.sub];
        if (s.areaCnt++ == 0) s.areas = &o->areas[i];
        for (int k = 0; k < (f.quad ? 4 : 3); ++k) {
            lo[f.sub] = std::min(lo[f.sub], f.p[k]);
            hi[f.sub] = std::max(hi[f.sub], f.p[k]);
        }
    }
    for (uint32_t s = 0; s < subs; ++s) {
        if (!o->subObjs[s].areaCnt) continue;
        o->subObjs[s].pnts = &o->pnts[lo[s]];
        o->subObjs[s].pntCnt = hi[s] - lo[s] + 1;
    }
    char* at = o->texNames;
    for (const auto& n : b.names) {
        std::memcpy(at, n.c_str(), n.size() + 1);
        at += n.size() + 1;
    }
    if (at) *at = 0;
    for (size_t i = 0; i < b.lamps.size(); ++i) o->lamps[i] = b.lamps[i];
    if (marked && subs) {
        o->flags |= 0x1;
        o->subObjs[0].flags |= kSubMarkedFaces;
    }
    return o;
}

int End(kvareaobjtyp* b, kvobjtyp** object, kv_slap_info_typ* info) {
    const uint32_t subs = b->sub + (b->subFaces ? 1 : 0);
    size_t nameBytes = 0;
    bool marked = false;
    kvobjtyp* o = subs ? Layout(*b, subs, nameBytes, marked) : nullptr;
    if (!o) return 0;
    ConnectToObjList(o);
    uint32_t size = 0;
    if (!kvMakeUsableObj(&o, &size, 0, b->angle, 0, 0, 0, 0, nullptr, 0, nullptr, 0)) {
        kvDelObj(&o);
        return 0;
    }
    if (info) {
        std::memset(info, 0, sizeof *info);
        info->bmin[0] = o->bmin.x; info->bmin[1] = o->bmin.y; info->bmin[2] = o->bmin.z;
        info->bmax[0] = o->bmax.x; info->bmax[1] = o->bmax.y; info->bmax[2] = o->bmax.z;
        info->faceCount = static_cast<int32_t>(o->areaCnt);
        info->texNameBytes = static_cast<int32_t>(nameBytes);
        info->size = static_cast<int32_t>(size);
        info->flags = (b->names.empty() ? 0 : kvInfoTexNames) | (b->transparent ? kvInfoAlpha : 0) |
                      (b->lamps.empty() ? 0 : kvInfoLamps);
    }
    *object = o;
    return 1;
}

// ---- turning faces outwards -----------------------------------------------------------------

vct3 PlaneNormal(vct3 a, vct3 b, vct3 c) {
    vct3 n = kv::Cross(kv::Sub(b, a), kv::Sub(c, a));
    const float len = std::sqrt(kv::Dot(n, n));
    if (len > 0) n = {n.x / len, n.y / len, n.z / len};
    return n;
}

void SwapEdges(kvareatyp& a, int i, int j) {
    std::swap(a.nb[i], a.nb[j]);
    const auto bi = static_cast<uint16_t>(kAreaEdge0Visible << i), bj = static_cast<uint16_t>(kAreaEdge0Visible << j);
    const bool hi = (a.flags & bi) != 0, hj = (a.flags & bj) != 0;
    a.flags = static_cast<uint16_t>((a.flags & ~(bi | bj)) | (hi ? bj : 0) | (hj ? bi : 0));
}

void Reverse(kvobjtyp* o, kvareatyp& a) {
    const vct3 p0 = o->pnts[a.p[0]].p, p1 = o->pnts[a.p[1]].p, p2 = o->pnts[a.p[2]].p;
    if (a.norm) {
        a.norm->n = PlaneNormal(p0, p2, p1);
        a.norm->flags &= ~1u;
        a.d = kv::Dot(a.norm->n, p0);
    }
    if (a.flags & kAreaQuad) {
        std::swap(a.p[1], a.p[3]);
        SwapEdges(a, 0, 3);
        SwapEdges(a, 1, 2);
    } else {
        std::swap(a.p[1], a.p[2]);
        a.p[3] = a.p[2];
        SwapEdges(a, 0, 2);
    }
}

void CorrectSub(kvobjtyp* o, const kvsubobjtyp& s) {
    if (!s.areaCnt || !s.areas) return;
    vct3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (uint32_t f = 0; f < s.areaCnt; ++f) {
        const kvareatyp& a = s.areas[f];
        for (int k = 0; k < ((a.flags & kAreaQuad) ? 4 : 3); ++k) {
            const vct3 p = o->pnts[a.p[k]].p;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    const vct3 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    for (uint32_t f = 0; f < s.areaCnt; ++f) {
        kvareatyp& a = s.areas[f];
        const vct3 p0 = o->pnts[a.p[0]].p, p1 = o->pnts[a.p[1]].p, p2 = o->pnts[a.p[2]].p;
        const vct3 centroid{(p0.x + p1.x + p2.x) / 3, (p0.y + p1.y + p2.y) / 3, (p0.z + p1.z + p2.z) / 3};
        const vct3 dir = kv::Sub(centroid, c);
        if (kv::Dot(dir, dir) == 0) continue;
        if (kv::Dot(PlaneNormal(p0, p1, p2), dir) < 0) Reverse(o, a);
    }
}

}  // namespace kvareaobj

OVVISU_API int kvBeginAreaObj(float tolerance, float smoothingAngle, kvareaobjtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    auto* b = new (std::nothrow) kvareaobjtyp;
    if (!b) return kvo::GuardedFailure();
    const int ok = kvareaobj::Guard([&] {
        b->pnts.reserve(kvareaobj::kInitial);
        b->faces.reserve(kvareaobj::kInitial);
        b->slots.reserve(kvareaobj::kInitial);
        b->names.reserve(kvareaobj::kInitial);
        b->lamps.reserve(2);
        return 1;
    });
    if (!ok) {
        delete b;
        return 0;
    }
    b->tolerance = tolerance;
    b->angle = smoothingAngle;
    *out = b;
    return 1;
}

OVVISU_API int kvAreaObjAddTri(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                               const kvareaptyp* p2, uint32_t flags, const matTyp* material,
                               const char* textureName) {
    return kvAreaObjAddTriEX(b, value, p0, p1, p2, flags, material, textureName, 0);
}

OVVISU_API int kvAreaObjAddTriEX(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                 const kvareaptyp* p2, uint32_t flags, const matTyp* material,
                                 const char* textureName, uint32_t separate) {
    const kvareaptyp* c[3] = {p0, p1, p2};
    return kvareaobj::AddCorners(b, value, c, 3, flags, material, textureName, separate);
}

OVVISU_API int kvAreaObjAddQuad(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                const kvareaptyp* p2, const kvareaptyp* p3, uint32_t flags,
                                const matTyp* material, const char* textureName) {
    return kvAreaObjAddQuadEX(b, value, p0, p1, p2, p3, flags, material, textureName, 0);
}

OVVISU_API int kvAreaObjAddQuadEX(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                  const kvareaptyp* p2, const kvareaptyp* p3, uint32_t flags,
                                  const matTyp* material, const char* textureName, uint32_t separate) {
    const kvareaptyp* c[4] = {p0, p1, p2, p3};
    return kvareaobj::AddCorners(b, value, c, 4, flags, material, textureName, separate);
}

OVVISU_API int kvAreaObjAddPol(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                               uint32_t outlineEdges, const matTyp* material, const char* textureName) {
    return kvAreaObjAddPolExtEX(b, value, polygon, outlineEdges, 0, material, textureName, 0);
}

OVVISU_API int kvAreaObjAddPolExt(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                                  uint32_t outlineEdges, uint32_t marked, const matTyp* material,
                                  const char* textureName) {
    return kvAreaObjAddPolExtEX(b, value, polygon, outlineEdges, marked, material, textureName, 0);
}

OVVISU_API int kvAreaObjAddPolExtEX(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                                    uint32_t outlineEdges, uint32_t marked, const matTyp* material,
                                    const char* textureName, uint32_t separate) {
    return kvareaobj::AddPolygon(b, value, polygon, outlineEdges, marked, material, textureName, separate);
}

OVVISU_API int kvAreaObjAddLamp(kvareaobjtyp* b, const vct3* position, const vct3* colour) {
    if (!b || !position || !colour) return 0;
    return kvareaobj::Guard([&] {
        kvlamptyp l{};
        l.colour[0] = colour->x;
        l.colour[1] = colour->y;
        l.colour[2] = colour->z;
        l.pos = *position;
        b->lamps.push_back(l);
        return 1;
    });
}

OVVISU_API int kvAreaObjEndSubObj(kvareaobjtyp* b, int32_t* number) {
    if (!b) return 0;
    if (number) *number = static_cast<int32_t>(b->sub);
    if (!b->subFaces) return 0;
    for (size_t f = b->subFirst; f < b->faces.size(); ++f) b->faces[f].sub = b->sub;
    ++b->sub;
    b->subFaces = 0;
    b->subFirst = static_cast<uint32_t>(b->faces.size());
    return 1;
}

OVVISU_API int kvEndAreaObj(kvareaobjtyp* b, kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!b) return 0;
    int ok = 0;
    if (object) ok = kvareaobj::Guard([&] { return kvareaobj::End(b, object, info); });
    delete b;
    return ok;
}

OVVISU_API int kvCorrectInsideOut(kvobjtyp* object) {
    if (!object) return 0;
    for (uint32_t s = 0; s < object->subObjCnt; ++s) kvareaobj::CorrectSub(object, object->subObjs[s]);
    return 1;
}
