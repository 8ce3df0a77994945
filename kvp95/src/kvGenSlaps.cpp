// Slab objects: every slab (an outline with a top and a bottom position per point) becomes
// one sub-object with its top and bottom faces, side faces smoothed across soft corners,
// shared vertices and its own normals. The normals are final: no smoothing pass follows, so
// that the element libraries decide where edges are hard.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "OvVisu.h"
#include "kvareaobj.h"
#include "kvcore.h"
#include "kvgenobj.h"
#include "kvgentables.h"
#include "kvobjcodec.h"
#include "kvtessel.h"

namespace kvgenslaps {

constexpr uint32_t kBottomTag = 0x8000;
constexpr uint32_t kNoNormal = UINT32_MAX;

struct Vtx {
    vct3 p;
    float u, v;
    bool hard;
    vct3 n;             // corner normal of a soft vertex
    uint32_t keptAs;    // index among the kept vertices
    bool absorbed;
    uint32_t into;      // the vertex that absorbed it
};

struct Face {
    uint32_t c[4];
    bool quad;
    uint32_t mat;       // the caller's material index
    uint32_t normal;    // into the face normals
    bool marked;
    uint32_t value;
    uint32_t nb[4];     // neighbouring face across edge k; the face itself when none
};

struct Sub {
    uint32_t firstVtx, vtxCount, firstFace, faceCount;
    float box[6];
};

// One slab as both record forms give it.
struct SlabView {
    const SLAP_TYP* s;
    uint32_t holeCount;
    const SLAP_HOLE_TYP* holes;
};

struct Tess {
    bool made = false;
    std::vector<kvtesseloutpnttyp> pts;
    std::vector<kvtesseltrityp> tris;
};

struct Work {
    std::vector<Vtx> vtx;
    std::vector<Face> faces;
    std::vector<vct3> fnormals;
    std::vector<Sub> subs;
    float box[6] = {1e20f, 1e20f, 1e20f, -1e20f, -1e20f, -1e20f};
    bool transparent = false;
    bool marked = false;
};

vct3 Unit(vct3 n) {
    const float len = std::sqrt(kv::Dot(n, n));
    return len > 0 ? vct3{n.x / len, n.y / len, n.z / len} : n;
}

vct3 V3(const float* f) { return {f[0], f[1], f[2]}; }

// Tessellates a slab's top or bottom with its holes. The tags name the outline point k as
// k + 1 and point k of hole j as (j + 1) * 65536 + k + 1; the bottom adds 0x8000.
bool Tessellate(const SlabView& sv, bool bottom, uint32_t holes, Tess& out) {
    const SLAP_TYP& s = *sv.s;
    const uint32_t add = bottom ? kBottomTag : 0;
    std::vector<kvtesselpnttyp> buf;
    buf.reserve(s.count);
    for (uint32_t k = 0; k < s.count; ++k) {
        const float* p = bottom ? s.pnts[k].bottom : s.pnts[k].top;
        buf.push_back({p[0], p[1], p[2], k + 1 + add});
    }
    bool ok = BeginPolygon(s.count, nullptr, nullptr, buf.data()) != 0;
    for (uint32_t j = 0; ok && j < holes; ++j) {
        const SLAP_HOLE_TYP& h = sv.holes[j];
        if (!h.pnts && h.count) return false;
        buf.clear();
        for (uint32_t k = 0; k < h.count; ++k) {
            const float* p = bottom ? h.pnts[k].bottom : h.pnts[k].top;
            buf.push_back({p[0], p[1], p[2], ((j + 1) << 16) + k + 1 + add});
        }
        ok = AddHolePolygon(h.count, buf.data()) != 0;
    }
    uint32_t np = 0, nt = 0;
    kvtesseloutpnttyp* pts = nullptr;
    kvtesseltrityp* tris = nullptr;
    ok = ok && EndPolygon(&np, &pts, &nt, &tris);
    if (ok) {
        out.pts.assign(pts, pts + np);
        out.tris.assign(tris, tris + nt);
        out.made = true;
    }
    DeallocateTesselPntsAndTris(&pts, &tris);
    return ok;
}

// Position and texture coordinates of a tagged point; false for a tag naming nothing.
bool Tagged(const SlabView& sv, uint32_t tag, vct3& p, float& u, float& v) {
    const bool bottom = (tag & kBottomTag) != 0;
    const uint32_t contour = tag >> 16;
    const uint32_t k = (tag & 0x7FFF) - 1;
    const float* pos;
    const float* uv;
    if (contour == 0) {
        if ((tag & 0x7FFF) == 0 || k >= sv.s->count) return false;
        const SLAP_PNT_TYP& q = sv.s->pnts[k];
        pos = bottom ? q.bottom : q.top;
        uv = bottom ? q.uvBottom : q.uvTop;
    } else {
        if (contour > sv.holeCount || (tag & 0x7FFF) == 0 || k >= sv.holes[contour - 1].count) return false;
        const SLAP_HOLE_PNT_TYP& q = sv.holes[contour - 1].pnts[k];
        pos = bottom ? q.bottom : q.top;
        uv = bottom ? q.uvBottom : q.uvTop;
    }
    p = V3(pos);
    u = uv[0];
    v = uv[1];
    return true;
}

uint32_t AddVtx(Work& w, vct3 p, float u, float v, bool hard) {
    w.vtx.push_back({p, u, v, hard, {0, 0, 0}, 0, false, 0});
    return static_cast<uint32_t>(w.vtx.size() - 1);
}

void AddFace(Work& w, const uint32_t* c, bool quad, uint32_t mat, uint32_t normal, bool marked, uint32_t value) {
    Face f{};
    for (int k = 0; k < 4; ++k) f.c[k] = c[k < 3 || quad ? k : 2];
    f.quad = quad;
    f.mat = mat;
    f.normal = normal;
    f.marked = marked;
    f.value = value;
    const auto self = static_cast<uint32_t>(w.faces.size());
    for (uint32_t& n : f.nb) n = self;
    w.faces.push_back(f);
}

int Corners(const Face& f) { return f.quad ? 4 : 3; }

// Faces of one top or bottom that share an edge become neighbours.
void LinkCap(Work& w, size_t first) {
    for (size_t a = first; a < w.faces.size(); ++a) {
        Face& fa = w.faces[a];
        for (int i = 0; i < Corners(fa); ++i) {
            const uint32_t a0 = fa.c[i], a1 = fa.c[(i + 1) % Corners(fa)];
            for (size_t b = first; b < w.faces.size() && fa.nb[i] == a; ++b) {
                if (b == a) continue;
                const Face& fb = w.faces[b];
                for (int j = 0; j < Corners(fb); ++j) {
                    const uint32_t b0 = fb.c[j], b1 = fb.c[(j + 1) % Corners(fb)];
                    if ((a0 == b1 && a1 == b0) || (a0 == b0 && a1 == b1)) {
                        fa.nb[i] = static_cast<uint32_t>(b);
                        break;
                    }
                }
            }
        }
    }
}

// The outline's own tessellation, used only when it adds no point and gives a plain fan count.
bool PlainTessellation(const SlabView& sv, bool bottom, Tess& t) {
    SlabView plain{sv.s, 0, nullptr};
    if (!Tessellate(plain, bottom, 0, t)) return false;
    if (t.pts.size() != sv.s->count || t.tris.size() + 2 != sv.s->count) return false;
    for (const auto& p : t.pts)
        if (p.tag == 0) return false;
    return true;
}

// The top (or bottom) of a slab: from the tessellation made for its holes, from the outline's
// own tessellation, or as a fan of quads around the first point.
void AddCap(Work& w, const SlabView& sv, bool bottom, const Tess* holed) {
    const SLAP_TYP& s = *sv.s;
    const uint32_t mat = bottom ? s.bottomMaterial : s.topMaterial;
    const uint32_t value = bottom ? s.bottomValue : s.topValue;
    const bool marked = (s.flags & (bottom ? kvSlapBottomMarked : kvSlapTopMarked)) != 0;
    const size_t firstFace = w.faces.size();
    std::vector<uint32_t> at;
    Tess own;
    const Tess* t = holed;
    if (!t && s.count > 3 && (s.flags & (bottom ? kvSlapTesselBottom : kvSlapTesselTop)) &&
        PlainTessellation(sv, bottom, own))
        t = &own;
    if (t) {
        for (const kvtesseloutpnttyp& o : t->pts) {
            vct3 p{};
            float u = 0, v = 0;
            if (o.tag) {
                Tagged(sv, o.tag, p, u, v);
            } else {
                vct3 a{}, b{};
                float ua = 0, va = 0, ub = 0, vb = 0;
                Tagged(sv, o.tagA, a, ua, va);
                Tagged(sv, o.tagB, b, ub, vb);
                p = {a.x + (b.x - a.x) * o.t, a.y + (b.y - a.y) * o.t, a.z + (b.z - a.z) * o.t};
                u = ua + (ub - ua) * o.t;
                v = va + (vb - va) * o.t;
            }
            at.push_back(AddVtx(w, p, u, v, true));
        }
        for (const kvtesseltrityp& tri : t->tris) {
            const uint32_t c[4] = {at[tri.p[0]], at[tri.p[1]], at[tri.p[2]], at[tri.p[2]]};
            AddFace(w, c, false, mat, kNoNormal, marked, value);
        }
    } else {
        for (uint32_t k = 0; k < s.count; ++k) {
            const SLAP_PNT_TYP& q = s.pnts[k];
            at.push_back(bottom ? AddVtx(w, V3(q.bottom), q.uvBottom[0], q.uvBottom[1], true)
                                : AddVtx(w, V3(q.top), q.uvTop[0], q.uvTop[1], true));
        }
        uint32_t i = 1;
        for (; i + 2 < s.count; i += 2) {
            const uint32_t c[4] = {at[0], at[i], at[i + 1], at[i + 2]};
            AddFace(w, c, true, mat, kNoNormal, marked, value);
        }
        if (i + 1 < s.count) {
            const uint32_t c[4] = {at[0], at[i], at[i + 1], at[i + 1]};
            AddFace(w, c, false, mat, kNoNormal, marked, value);
        }
    }
    if (w.faces.size() == firstFace) return;
    // One normal for the whole cap, from its first face; the bottom's points the other way.
    const Face& f0 = w.faces[firstFace];
    const vct3 a = w.vtx[f0.c[0]].p, b = w.vtx[f0.c[1]].p, c = w.vtx[f0.c[2]].p;
    const vct3 n = bottom ? kv::Cross(kv::Sub(a, b), kv::Sub(c, b)) : kv::Cross(kv::Sub(b, a), kv::Sub(c, a));
    w.fnormals.push_back(Unit(n));
    for (size_t f = firstFace; f < w.faces.size(); ++f) w.faces[f].normal = static_cast<uint32_t>(w.fnormals.size() - 1);
    LinkCap(w, firstFace);
}

vct3 SideNormal(const SLAP_PNT_TYP& p, const SLAP_PNT_TYP& q) {
    return Unit(kv::Cross(kv::Sub(V3(p.top), V3(q.top)), kv::Sub(V3(p.bottom), V3(q.top))));
}

void AddSides(Work& w, const SLAP_TYP& s) {
    const uint32_t n = s.count;
    const auto side = [&s](uint32_t i) { return (s.pnts[i].flags & kvSlapSide) != 0; };
    const auto hard = [&s](uint32_t i) { return (s.pnts[i].flags & kvSlapHard) != 0; };
    std::vector<vct3> normal(n);
    std::vector<uint32_t> faceOf(n, UINT32_MAX);
    auto next = static_cast<uint32_t>(w.faces.size());
    for (uint32_t i = 0; i < n; ++i) {
        if (!side(i)) continue;
        normal[i] = SideNormal(s.pnts[i], s.pnts[(i + 1) % n]);
        faceOf[i] = next++;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (!side(i)) continue;
        const uint32_t q = (i + 1) % n, prev = (i + n - 1) % n;
        const SLAP_PNT_TYP& P = s.pnts[i];
        const SLAP_PNT_TYP& Q = s.pnts[q];
        const vct3 fn = normal[i];
        const vct3 np = Unit(side(prev) ? kv::Add(fn, normal[prev]) : fn);
        const vct3 nq = Unit(side(q) ? kv::Add(fn, normal[q]) : fn);
        const uint32_t c[4] = {AddVtx(w, V3(P.top), P.uvStartTop[0], P.uvStartTop[1], hard(i)),
                               AddVtx(w, V3(Q.top), Q.uvEndTop[0], Q.uvEndTop[1], hard(q)),
                               AddVtx(w, V3(Q.bottom), Q.uvEndBottom[0], Q.uvEndBottom[1], hard(q)),
                               AddVtx(w, V3(P.bottom), P.uvStartBottom[0], P.uvStartBottom[1], hard(i))};
        w.vtx[c[0]].n = w.vtx[c[3]].n = np;
        w.vtx[c[1]].n = w.vtx[c[2]].n = nq;
        w.fnormals.push_back(fn);
        AddFace(w, c, true, P.sideMaterial < 0 ? 0u : static_cast<uint32_t>(P.sideMaterial),
                static_cast<uint32_t>(w.fnormals.size() - 1), (P.flags & kvSlapSideMarked) != 0, P.sideValue);
        Face& f = w.faces.back();
        if (!hard(i) && side(prev)) f.nb[3] = faceOf[prev];
        if (!hard(q) && side(q)) f.nb[1] = faceOf[q];
    }
}

bool SameVtx(const Vtx& a, const Vtx& b) {
    if (a.p.x != b.p.x || a.p.y != b.p.y || a.p.z != b.p.z || a.u != b.u || a.v != b.v || a.hard != b.hard)
        return false;
    return a.hard || (a.n.x == b.n.x && a.n.y == b.n.y && a.n.z == b.n.z);
}

// Box, texture coordinates of untextured faces and shared vertices of the slab just built.
void FinishSlab(Work& w, const kvgen::Tables& t, Sub& sub) {
    std::fill(sub.box, sub.box + 3, 1e20f);
    std::fill(sub.box + 3, sub.box + 6, -1e20f);
    const uint32_t v0 = sub.firstVtx, v1 = static_cast<uint32_t>(w.vtx.size());
    for (uint32_t i = v0; i < v1; ++i) {
        const float p[3] = {w.vtx[i].p.x, w.vtx[i].p.y, w.vtx[i].p.z};
        for (int a = 0; a < 3; ++a) {
            sub.box[a] = std::min(sub.box[a], p[a]);
            sub.box[a + 3] = std::max(sub.box[a + 3], p[a]);
        }
    }
    for (uint32_t f = sub.firstFace; f < w.faces.size(); ++f) {
        const Face& face = w.faces[f];
        if (t.entries[t.Clamp(face.mat)].name >= 0) continue;
        for (int k = 0; k < Corners(face); ++k) w.vtx[face.c[k]].u = w.vtx[face.c[k]].v = 0;
    }
    for (uint32_t i = v0; i < v1; ++i) {
        if (w.vtx[i].absorbed) continue;
        for (uint32_t j = i + 1; j < v1; ++j) {
            if (w.vtx[j].absorbed || !SameVtx(w.vtx[i], w.vtx[j])) continue;
            w.vtx[j].absorbed = true;
            w.vtx[j].into = i;
            break;
        }
    }
    for (uint32_t f = sub.firstFace; f < w.faces.size(); ++f)
        for (uint32_t& c : w.faces[f].c)
            if (w.vtx[c].absorbed) c = w.vtx[c].into;
    for (int a = 0; a < 3; ++a) {
        w.box[a] = std::min(w.box[a], sub.box[a]);
        w.box[a + 3] = std::max(w.box[a + 3], sub.box[a + 3]);
    }
}

// Materials the slab's faces use; whether one of them is transparent.
bool MarkUsed(const SLAP_TYP& s, kvgen::Tables& t) {
    bool alpha = false;
    const auto use = [&](uint32_t m) {
        t.Use(m);
        alpha = alpha || t.mats[t.Clamp(m)].alpha != 0;
    };
    if (s.count < 3 || !s.pnts) return false;
    if (s.flags & kvSlapTop) use(s.topMaterial);
    if (s.flags & kvSlapBottom) use(s.bottomMaterial);
    for (uint32_t k = 0; k < s.count; ++k)
        if (s.pnts[k].flags & kvSlapSide)
            use(s.pnts[k].sideMaterial < 0 ? 0u : static_cast<uint32_t>(s.pnts[k].sideMaterial));
    return alpha;
}

uint16_t FaceFlags(const Work& w, uint32_t index, const kvgen::Tables& t) {
    const Face& f = w.faces[index];
    uint16_t flags = f.quad ? kAreaQuad : 0;
    if (f.marked) flags |= kAreaMarked;
    bool any = false;
    for (int k = 0; k < Corners(f); ++k) any = any || f.nb[k] != index;
    if (any) flags |= kAreaSmooth;
    for (int k = 0; k < Corners(f); ++k)
        if (f.nb[k] == index) flags |= static_cast<uint16_t>(kAreaEdge0Visible << k);
    return static_cast<uint16_t>(flags | t.FaceBits(f.mat));
}

kvobjtyp* Layout(Work& w, const kvgen::Tables& t, size_t& bytes) {
    kvo::ObjBlockCounts c;
    c.subs = static_cast<uint32_t>(w.subs.size());
    for (Vtx& v : w.vtx) {
        if (v.absorbed) continue;
        v.keptAs = c.pnts++;
        if (!v.hard) ++c.vnorms;
    }
    c.fnorms = static_cast<uint32_t>(w.fnormals.size());
    c.faces = static_cast<uint32_t>(w.faces.size());
    c.mats = static_cast<uint32_t>(t.UsedCount());
    c.texs = static_cast<uint32_t>(t.nameCount);
    c.texBytes = t.nameBytes;
    bytes = kvo::ObjBlockBytes(c);
    kvobjtyp* o = kvo::AllocObjBlock(c);
    if (!o) return nullptr;
    o->bmin = {w.box[0], w.box[1], w.box[2]};
    o->bmax = {w.box[3], w.box[4], w.box[5]};
    for (size_t i = 0; i < w.fnormals.size(); ++i) o->fnorms[i].n = w.fnormals[i];
    uint32_t vn = 0;
    for (const Vtx& v : w.vtx) {
        if (v.absorbed) continue;
        kvpnttyp& p = o->pnts[v.keptAs];
        p.p = v.p;
        p.u = p.u0 = v.u;
        p.v = p.v0 = v.v;
        if (!v.hard) {
            o->vnorms[vn].n = v.n;
            p.vnorm = &o->vnorms[vn++];
        }
    }
    for (uint32_t s = 0; s < c.subs; ++s) {
        const Sub& sub = w.subs[s];
        kvsubobjtyp& so = o->subObjs[s];
        std::copy(sub.box, sub.box + 6, so.box);
        so.id = s;
        so.areas = o->areas + sub.firstFace;
        so.areaCnt = sub.faceCount;
        uint32_t first = UINT32_MAX, last = 0;
        for (uint32_t i = sub.firstVtx; i < sub.firstVtx + sub.vtxCount; ++i) {
            if (w.vtx[i].absorbed) continue;
            first = std::min(first, w.vtx[i].keptAs);
            last = std::max(last, w.vtx[i].keptAs);
        }
        so.pnts = o->pnts + first;
        so.pntCnt = last - first + 1;
        for (uint32_t f = sub.firstFace; f < sub.firstFace + sub.faceCount; ++f) {
            const Face& face = w.faces[f];
            kvareatyp& a = o->areas[f];
            for (int k = 0; k < 4; ++k) a.p[k] = w.vtx[face.c[k]].keptAs;
            std::copy(face.nb, face.nb + 4, a.nb);
            a.norm = &o->fnorms[face.normal];
            a.d = kv::Dot(a.norm->n, o->pnts[a.p[0]].p);
            a.tag = face.value;
            a.subObj = s;
            const kvgen::MatEntry& e = t.entries[t.Clamp(face.mat)];
            a.matIndex = static_cast<uint16_t>(e.index);
            a.texIndex = static_cast<int16_t>(e.name);
            a.flags = FaceFlags(w, f, t);
        }
    }
    if (w.marked && c.subs) {
        o->flags |= 0x1;
        o->subObjs[0].flags |= kSubMarkedFaces;
    }
    t.Fill(o);
    return o;
}

int Build(const std::vector<SlabView>& slabs, uint32_t materialCount, const matTyp* materials,
          const char* textureNames, kvobjtyp** object, kv_slap_info_typ* info, bool sort, bool correct,
          bool usedOnly) {
    kvgen::Tables t;
    t.Init(materialCount, materials, textureNames);
    std::vector<char> transparent(slabs.size());
    size_t points = 0, holes = 0;
    for (size_t i = 0; i < slabs.size(); ++i) {
        transparent[i] = MarkUsed(*slabs[i].s, t);
        points += slabs[i].s->count;
        holes += slabs[i].holeCount;
    }
    t.Assign(textureNames ? static_cast<uint32_t>(t.names.size()) : 0u, !usedOnly);
    // Holes are cut by tessellations made before any slab is built; one failure fails all.
    std::vector<Tess> tess(slabs.size() * 2);
    for (size_t i = 0; i < slabs.size(); ++i) {
        const SlabView& sv = slabs[i];
        if (!sv.holeCount || sv.s->count < 3 || !sv.s->pnts || !sv.holes) continue;
        if ((sv.s->flags & kvSlapTop) && !Tessellate(sv, false, sv.holeCount, tess[2 * i])) return 0;
        if ((sv.s->flags & kvSlapBottom) && !Tessellate(sv, true, sv.holeCount, tess[2 * i + 1])) return 0;
    }
    std::vector<size_t> order(slabs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (sort)
        std::stable_partition(order.begin(), order.end(), [&transparent](size_t i) { return !transparent[i]; });
    Work w;
    w.vtx.reserve(points * 8 + holes * 8);
    w.faces.reserve(points * 3);
    w.fnormals.reserve(points + 2 * slabs.size());
    for (size_t i : order) {
        const SlabView& sv = slabs[i];
        const SLAP_TYP& s = *sv.s;
        if (s.count < 3 || !s.pnts) continue;
        Sub sub{static_cast<uint32_t>(w.vtx.size()), 0, static_cast<uint32_t>(w.faces.size()), 0, {}};
        if (s.flags & kvSlapTop) AddCap(w, sv, false, tess[2 * i].made ? &tess[2 * i] : nullptr);
        if (s.flags & kvSlapBottom) AddCap(w, sv, true, tess[2 * i + 1].made ? &tess[2 * i + 1] : nullptr);
        AddSides(w, s);
        sub.faceCount = static_cast<uint32_t>(w.faces.size()) - sub.firstFace;
        sub.vtxCount = static_cast<uint32_t>(w.vtx.size()) - sub.firstVtx;
        if (!sub.faceCount) continue;
        for (uint32_t f = sub.firstFace; f < w.faces.size(); ++f) w.marked = w.marked || w.faces[f].marked;
        FinishSlab(w, t, sub);
        w.transparent = w.transparent || transparent[i];
        w.subs.push_back(sub);
    }
    if (w.subs.empty()) return 0;
    size_t bytes = 0;
    kvobjtyp* o = Layout(w, t, bytes);
    if (!o) return 0;
    if (correct) kvCorrectInsideOut(o);
    ConnectToObjList(o);
    std::memset(info, 0, sizeof *info);
    std::copy(w.box, w.box + 3, info->bmin);
    std::copy(w.box + 3, w.box + 6, info->bmax);
    info->faceCount = static_cast<int32_t>(o->areaCnt);
    info->size = static_cast<int32_t>(bytes);
    info->texNameBytes = static_cast<int32_t>(t.nameBytes);
    info->flags = (t.nameBytes ? kvInfoTexNames : 0) | (w.transparent ? kvInfoAlpha : 0);
    *object = o;
    return 1;
}

bool Refused(uint32_t count, const void* slabs, uint32_t materialCount, const matTyp* materials, kvobjtyp** object,
             kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    return !object || !slabs || !info || (materialCount && !materials) || !count;
}

int Plain(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount, const matTyp* materials,
          const char* names, kvobjtyp** object, kv_slap_info_typ* info, bool correct, bool usedOnly) {
    if (Refused(count, slabs, materialCount, materials, object, info)) return 0;
    return kvo::Guarded([&] {
        std::vector<SlabView> v(count);
        for (uint32_t i = 0; i < count; ++i) v[i] = {&slabs[i], 0, nullptr};
        return Build(v, materialCount, materials, names, object, info, false, correct, usedOnly);
    });
}

int Extended(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount, const matTyp* materials,
             const char* names, kvobjtyp** object, kv_slap_info_typ* info, bool sort, bool correct) {
    if (Refused(count, slabs, materialCount, materials, object, info)) return 0;
    return kvo::Guarded([&] {
        std::vector<SlabView> v(count);
        for (uint32_t i = 0; i < count; ++i) v[i] = {&slabs[i].slap, slabs[i].holeCount, slabs[i].holes};
        return Build(v, materialCount, materials, names, object, info, sort, correct, true);
    });
}

}  // namespace kvgenslaps

OVVISU_API int kvGenSlapsObj(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount, const matTyp* materials,
                             const char* textureNames, kvobjtyp** object, kv_slap_info_typ* info) {
    return kvgenslaps::Plain(count, slabs, materialCount, materials, textureNames, object, info, false, true);
}

OVVISU_API int kvGenSlapsObj2(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount,
                              const matTyp* materials, const char* textureNames, kvobjtyp** object,
                              kv_slap_info_typ* info, uint32_t correctInsideOut) {
    return kvgenslaps::Plain(count, slabs, materialCount, materials, textureNames, object, info,
                             correctInsideOut != 0, true);
}

OVVISU_API int kvGenSlapsObj3(uint32_t count, const SLAP_TYP* slabs, uint32_t materialCount,
                              const matTyp* materials, const char* textureNames, kvobjtyp** object,
                              kv_slap_info_typ* info, uint32_t correctInsideOut, uint32_t usedOnly) {
    return kvgenslaps::Plain(count, slabs, materialCount, materials, textureNames, object, info,
                             correctInsideOut != 0, usedOnly != 0);
}

OVVISU_API int kvGenSlapsObjExt(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                kv_slap_info_typ* info) {
    return kvgenslaps::Extended(count, slabs, materialCount, materials, textureNames, object, info, true, false);
}

OVVISU_API int kvGenSlapsObjExt2(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                 const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                 kv_slap_info_typ* info, uint32_t sort) {
    return kvgenslaps::Extended(count, slabs, materialCount, materials, textureNames, object, info, sort != 0,
                                false);
}

OVVISU_API int kvGenSlapsObjExt3(uint32_t count, const SLAP_EXT_TYP* slabs, uint32_t materialCount,
                                 const matTyp* materials, const char* textureNames, kvobjtyp** object,
                                 kv_slap_info_typ* info, uint32_t sort, uint32_t correctInsideOut) {
    return kvgenslaps::Extended(count, slabs, materialCount, materials, textureNames, object, info, sort != 0,
                                correctInsideOut != 0);
}
