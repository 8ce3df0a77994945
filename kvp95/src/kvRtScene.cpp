// The ray tracer's scene: the table of instances and rooms with the item-id layout the item
// pass writes, every face turned into world-space triangles, and the hierarchy over them,
// built top-down with the surface-area heuristic on binned centroids so that rays test few
// boxes and few triangles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kverror.h"
#include "kvrtscene.h"

namespace kvrtscene {
constexpr int kBins = 16;
constexpr uint32_t kLeafMax = 4;       // triangles a leaf holds at most
constexpr float kTraversalCost = 1.0f; // relative to one triangle test
constexpr uint32_t kProgressEvery = 100;

struct Box {
    float lo[3] = {1e30f, 1e30f, 1e30f};
    float hi[3] = {-1e30f, -1e30f, -1e30f};
    void Grow(const float p[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    void Grow(const Box& b) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], b.lo[k]);
            hi[k] = std::max(hi[k], b.hi[k]);
        }
    }
    float HalfArea() const {
        const float dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
        if (dx < 0 || dy < 0 || dz < 0) return 0;
        return dx * dy + dy * dz + dz * dx;
    }
};

struct PrimBounds {
    Box box;
    float c[3];
};

struct Builder {
    kvrt::Scene* s;
    std::vector<PrimBounds> prims;
    std::vector<uint32_t> order;
    kvRayTraceProgressFunc progress;
    size_t made = 0;
    size_t expected = 1;
    bool aborted = false;

    void Progress() {
        if (!progress || ++made % kProgressEvery) return;
        const float f = 0.2f * std::min(1.0f, static_cast<float>(made) / static_cast<float>(expected));
        if (!progress(f)) aborted = true;
    }
};

uint32_t BitCount(size_t n) {
    uint32_t k = 0;
    while (n) { ++k; n >>= 1; }
    return k;
}

void SetNodeBox(kvrt::Node& n, const Box& b) {
    for (int k = 0; k < 3; ++k) {
        n.lo[k] = b.lo[k];
        n.hi[k] = b.hi[k];
    }
}

// Splits [begin, end) by the cheapest binned plane; false when a leaf is cheaper or no plane
// separates the centroids.
bool ChooseSplit(Builder& b, uint32_t begin, uint32_t end, const Box& bounds, uint32_t* mid) {
    Box cbox;
    for (uint32_t i = begin; i < end; ++i) cbox.Grow(b.prims[b.order[i]].c);
    const uint32_t count = end - begin;
    float bestCost = 1e30f;
    int bestAxis = -1, bestBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = cbox.hi[axis] - cbox.lo[axis];
        if (!(extent > 1e-12f)) continue;
        Box bins[kBins];
        uint32_t counts[kBins] = {};
        const float scale = kBins / extent;
        for (uint32_t i = begin; i < end; ++i) {
            const PrimBounds& p = b.prims[b.order[i]];
            const int bin = std::min(kBins - 1, static_cast<int>((p.c[axis] - cbox.lo[axis]) * scale));
            bins[bin].Grow(p.box);
            ++counts[bin];
        }
        float rightArea[kBins];
        uint32_t rightCount[kBins];
        Box acc;
        uint32_t n = 0;
        for (int i = kBins - 1; i > 0; --i) {
            acc.Grow(bins[i]);
            n += counts[i];
            rightArea[i] = acc.HalfArea();
            rightCount[i] = n;
        }
        acc = Box();
        n = 0;
        for (int i = 0; i < kBins - 1; ++i) {
            acc.Grow(bins[i]);
            n += counts[i];
            if (n == 0 || rightCount[i + 1] == 0) continue;
            const float cost = acc.HalfArea() * n + rightArea[i + 1] * rightCount[i + 1];
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestBin = i;
            }
        }
    }
    if (bestAxis < 0) {
        // Every centroid in one point: halve the range when it is too long for one leaf.
        if (count <= kLeafMax) return false;
        *mid = begin + count / 2;
        return true;
    }
    const float leafCost = bounds.HalfArea() * count;
    if (count <= kLeafMax && bestCost + kTraversalCost * bounds.HalfArea() >= leafCost) return false;
    const float extent = cbox.hi[bestAxis] - cbox.lo[bestAxis];
    const float scale = kBins / extent;
    uint32_t* first = b.order.data() + begin;
    uint32_t* last = b.order.data() + end;
    uint32_t* split = std::partition(first, last, [&](uint32_t p) {
        const int bin = std::min(kBins - 1,
                                 static_cast<int>((b.prims[p].c[bestAxis] - cbox.lo[bestAxis]) * scale));
        return bin <= bestBin;
    });
    *mid = static_cast<uint32_t>(split - b.order.data());
    if (*mid == begin || *mid == end) *mid = begin + count / 2;
    return true;
}

void BuildNode(Builder& b, uint32_t node, uint32_t begin, uint32_t end) {
    Box bounds;
    for (uint32_t i = begin; i < end; ++i) bounds.Grow(b.prims[b.order[i]].box);
    SetNodeBox(b.s->nodes[node], bounds);
    b.Progress();
    uint32_t mid = 0;
    if (b.aborted || !ChooseSplit(b, begin, end, bounds, &mid)) {
        b.s->nodes[node].first = begin;
        b.s->nodes[node].count = end - begin;
        return;
    }
    const uint32_t left = static_cast<uint32_t>(b.s->nodes.size());
    b.s->nodes.emplace_back();
    b.s->nodes.emplace_back();
    b.s->nodes[node].first = left;
    b.s->nodes[node].count = 0;
    BuildNode(b, left, begin, mid);
    BuildNode(b, left + 1, mid, end);
}

// ---- triangles of the instances -------------------------------------------------------------
vct3 ToWorld(const kvrt::Inst& in, vct3 p) {
    if (in.identity) return p;
    vct3 out;
    MCtoWC(&p, &out, in.m);
    return out;
}

float Determinant3(const kvmat44 m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

uint32_t SubObjOf(const kvobjtyp* obj, uint32_t face) {
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& so = obj->subObjs[s];
        if (!so.areas) continue;
        const size_t first = static_cast<size_t>(so.areas - obj->areas);
        if (face >= first && face < first + so.areaCnt) return s;
    }
    return obj->subObjCnt;
}

uint32_t FaceFlags(const kvrt::Inst& in, const kvareatyp& a, uint32_t subFlags) {
    uint32_t f = 0;
    if (a.flags & kAreaTwoSided) f |= kvrt::kTriTwoSided;
    if (subFlags & kSubLampPart) f |= kvrt::kTriNoSelfShadow;
    const kvobjtyp* obj = in.iobj->obj;
    if (in.iobj->pmats && a.matIndex < obj->matCnt) {
        const kvpreparedmattyp& m = in.iobj->pmats[a.matIndex];
        if (m.alpha > 0 && m.alpha < 0.9f) f |= kvrt::kTriTransparent;
        const bool textured = (a.flags & kAreaTextured) && (m.Bits & kMatTextured) &&
                              a.texIndex >= 0 && static_cast<uint32_t>(a.texIndex) < obj->texCnt &&
                              in.iobj->texs && in.iobj->texs[a.texIndex];
        if (textured && kvTexBlock(in.iobj->texs[a.texIndex])) {
            if (a.flags & kAreaMatBit02) f |= kvrt::kTriCutOut;
            if (a.flags & kAreaMatBit20) f |= kvrt::kTriSphereMap;
        }
    }
    return f;
}

// Adds the triangle of corners c0, c1, c2 (face vertex slots) when it has an area; false for
// a degenerate one.
bool AddTri(kvrt::Scene* s, std::vector<kvrtscene::PrimBounds>& prims, uint32_t inst,
            uint32_t face, const vct3 w[4], const int c[3], uint32_t flags, float minCross) {
    const vct3 e1 = kv::Sub(w[c[1]], w[c[0]]);
    const vct3 e2 = kv::Sub(w[c[2]], w[c[0]]);
    const vct3 cr = kv::Cross(e1, e2);
    const float len = std::sqrt(kv::Dot(cr, cr));
    if (!(len > minCross)) return false;
    s->tris.push_back({w[c[0]], e1, e2, inst, flags, 1e-7f * len});
    kvrt::TriInfo ti{};
    ti.face = face;
    for (int k = 0; k < 3; ++k) ti.corner[k] = static_cast<uint8_t>(c[k]);
    ti.area = 0.5f * len;
    s->info.push_back(ti);
    PrimBounds pb;
    for (int k = 0; k < 3; ++k) pb.box.Grow(&w[c[k]].x);
    for (int k = 0; k < 3; ++k) pb.c[k] = 0.5f * (pb.box.lo[k] + pb.box.hi[k]);
    prims.push_back(pb);
    return true;
}

void AddFace(kvrt::Scene* s, std::vector<PrimBounds>& prims, uint32_t inst, uint32_t face,
             bool mirror) {
    const kvrt::Inst& in = s->insts[inst];
    const kvobjtyp* obj = in.iobj->obj;
    const kvareatyp& a = obj->areas[face];
    const bool quad = (a.flags & kAreaQuad) != 0;
    const int nc = quad ? 4 : 3;
    for (int k = 0; k < nc; ++k)
        if (a.p[k] >= obj->pntCnt) return;
    vct3 mp[4], w[4];
    for (int k = 0; k < nc; ++k) mp[k] = obj->pnts[a.p[k]].p;
    // The winding follows the stored normal: a face whose corners turn the other way is
    // walked from corner 2, so that its front is where the normal points.
    vct3 stored, geo = kv::Cross(kv::Sub(mp[1], mp[0]), kv::Sub(mp[2], mp[0]));
    if (quad && kv::Dot(geo, geo) == 0) geo = kv::Cross(kv::Sub(mp[2], mp[0]), kv::Sub(mp[3], mp[0]));
    float d = 0;
    if (a.norm) stored = a.norm->n;
    else CalcAreaNormal(obj, &a, &stored, &d);
    const bool swap = (kv::Dot(geo, stored) < 0) != mirror;
    for (int k = 0; k < nc; ++k) w[k] = ToWorld(in, mp[k]);
    const uint32_t sub = SubObjOf(obj, face);
    const uint32_t flags = FaceFlags(in, a, sub < obj->subObjCnt ? obj->subObjs[sub].flags : 0);
    const int first[3] = {swap ? 2 : 0, 1, swap ? 0 : 2};
    if (!quad) {
        AddTri(s, prims, inst, face, w, first, flags, 0.0f);
        return;
    }
    // A quad is two triangles (0, 1, 2) and (0, 2, 3); one without area drops the face.
    const int second[3] = {swap ? 2 : 0, swap ? 0 : 2, 3};
    const size_t before = s->tris.size();
    if (!AddTri(s, prims, inst, face, w, first, flags, 1e-8f) ||
        !AddTri(s, prims, inst, face, w, second, flags | kvrt::kTriSecond, 0.0f)) {
        s->tris.resize(before);
        s->info.resize(before);
        prims.resize(before);
    }
}

void AddAnalytic(kvrt::Scene* s, std::vector<PrimBounds>& prims, uint32_t inst) {
    const kvrt::Inst& in = s->insts[inst];
    const kvobjtyp* obj = in.iobj->obj;
    PrimBounds pb;
    for (int c = 0; c < 8; ++c) {
        const vct3 p{(c & 1) ? obj->bmax.x : obj->bmin.x, (c & 2) ? obj->bmax.y : obj->bmin.y,
                     (c & 4) ? obj->bmax.z : obj->bmin.z};
        const vct3 q = ToWorld(in, p);
        pb.box.Grow(&q.x);
    }
    for (int k = 0; k < 3; ++k) pb.c[k] = 0.5f * (pb.box.lo[k] + pb.box.hi[k]);
    kvrt::Tri t{};
    t.inst = inst;
    t.flags = kvrt::kTriAnalytic;
    s->tris.push_back(t);
    s->info.push_back({});
    prims.push_back(pb);
}
}  // namespace kvrtscene

namespace kvrt {
void IndexFaces(Scene* s);

void MakeRay(Ray* r, vct3 o, vct3 d) {
    r->o = o;
    r->d = d;
    // A component near 0 gets a huge but finite inverse: slabs of that axis then reject an
    // origin outside them and accept one inside, without a 0 times infinity.
    const float* dv = &d.x;
    float* iv = &r->inv.x;
    for (int k = 0; k < 3; ++k) {
        const float c = dv[k];
        iv[k] = std::fabs(c) < 1e-20f ? (std::signbit(c) ? -1e30f : 1e30f) : 1.0f / c;
    }
}

void SetItemLayout(Scene* s) {
    const size_t n = s->table.size();
    const uint32_t k = kvrtscene::BitCount(n);
    s->shift = 29 - k;
    s->faceMask = (1u << s->shift) - 1;
    s->idsUsable = true;
    for (const Inst& in : s->insts)
        if (in.iobj->obj && in.iobj->obj->areaCnt > s->faceMask + 1) s->idsUsable = false;
}

uint32_t ItemId(const Scene& s, uint32_t inst, uint32_t face) {
    return (inst << s.shift) | (face & s.faceMask);
}

void CollectLights(Scene* s) {
    int32_t count = 0;
    ShadeChainRebuildAll(&count);
    s->lights.clear();
    for (const lstyp* ls = kvActiveLs(); ls; ls = ls->nextActive) s->lights.push_back(ls);
}

void InitThread(const Scene& s, Thread* t, int index) {
    t->index = index;
    t->scene = &s;
    t->depth = 0;
    t->light = nullptr;
    t->occluder.assign((kMaxDepth + 1) * std::max<size_t>(1, s.lights.size()), kNoItem);
}

size_t BuildTable(Scene* s, kvIObjList iobjs, kvIObjList rooms) {
    s->table.clear();
    for (kvIObjList l : {iobjs, rooms})
        for (kviobjtyp** p = l; p && *p; ++p) s->table.push_back(*p);
    s->insts.clear();
    s->insts.reserve(s->table.size());
    for (size_t i = 0; i < s->table.size(); ++i) {
        kviobjtyp* io = s->table[i];
        io->rtIndex = static_cast<uint32_t>(i);
        Inst in{};
        in.iobj = io;
        in.identity = kv::IsUnitMarker(io->pos);
        if (in.identity) {
            kv::SetIdentity(in.m);
            kv::SetIdentity(in.inv);
        } else {
            kv::CopyMat(io->pos, in.m);
            if (!kv::InvertFull(io->pos, in.inv)) kv::SetIdentity(in.inv);
        }
        in.fn = reinterpret_cast<kvRtAnalyticFn>(io->rtIntersect);
        s->insts.push_back(in);
    }
    SetItemLayout(s);
    return s->table.size();
}

int BuildHierarchy(Scene* s, kvRayTraceProgressFunc progress) {
    size_t faces = 0;
    for (const Inst& in : s->insts)
        if (in.iobj->obj) faces += in.iobj->obj->areaCnt;
    std::vector<kvrtscene::PrimBounds> prims;
    s->tris.clear();
    s->info.clear();
    s->nodes.clear();
    try {
        prims.reserve(faces * 2 + s->insts.size());
        s->tris.reserve(faces * 2 + s->insts.size());
        s->info.reserve(faces * 2 + s->insts.size());
        for (uint32_t i = 0; i < s->insts.size(); ++i) {
            const Inst& in = s->insts[i];
            const kvobjtyp* obj = in.iobj->obj;
            if (!obj) continue;
            if (in.fn) {
                kvrtscene::AddAnalytic(s, prims, i);
                continue;
            }
            if (in.iobj->flags & kIObjNoFaces || !obj->areas || !obj->pnts) continue;
            const bool mirror = !in.identity && kvrtscene::Determinant3(in.m) < 0;
            for (uint32_t f = 0; f < obj->areaCnt; ++f) kvrtscene::AddFace(s, prims, i, f, mirror);
        }
        if (prims.empty()) return 0;
        kvrtscene::Builder b{s, std::move(prims), {}, progress};
        b.order.resize(b.prims.size());
        for (uint32_t i = 0; i < b.order.size(); ++i) b.order[i] = i;
        b.expected = std::max<size_t>(1, 2 * b.prims.size() / kvrtscene::kLeafMax);
        s->nodes.reserve(2 * b.prims.size());
        s->nodes.emplace_back();
        kvrtscene::BuildNode(b, 0, 0, static_cast<uint32_t>(b.order.size()));
        if (b.aborted) return 0;
        // Triangles in leaf order: a leaf's triangles lie next to each other in memory.
        std::vector<Tri> tris(s->tris.size());
        std::vector<TriInfo> info(s->info.size());
        for (size_t i = 0; i < b.order.size(); ++i) {
            tris[i] = s->tris[b.order[i]];
            info[i] = s->info[b.order[i]];
        }
        s->tris.swap(tris);
        s->info.swap(info);
        IndexFaces(s);
    } catch (const std::bad_alloc&) {
        kvReportError(kvErrNoMemory, "No memory for the ray tracer's scene");
        return 0;
    }
    return 1;
}

uint32_t TriOfItem(const Scene& s, uint32_t id, uint32_t* second) {
    *second = kNoItem;
    if (id == kNoItem || !s.idsUsable) return kNoItem;
    const uint32_t v = id & 0x1FFFFFFFu;
    const uint32_t inst = v >> s.shift;
    const uint32_t face = v & s.faceMask;
    if (inst >= s.insts.size()) return kNoItem;
    const kvobjtyp* obj = s.insts[inst].iobj->obj;
    if (!obj) return kNoItem;
    if (s.insts[inst].fn) return s.analyticTri[inst];
    if (face >= obj->areaCnt) return kNoItem;
    const size_t k = s.faceBase[inst] + face;
    *second = s.faceTri[2 * k + 1];
    return s.faceTri[2 * k];
}

void IndexFaces(Scene* s) {
    s->faceBase.assign(s->insts.size(), 0);
    s->analyticTri.assign(s->insts.size(), kNoItem);
    size_t total = 0;
    for (size_t i = 0; i < s->insts.size(); ++i) {
        s->faceBase[i] = total;
        const kvobjtyp* obj = s->insts[i].iobj->obj;
        if (obj && !s->insts[i].fn) total += obj->areaCnt;
    }
    s->faceTri.assign(2 * total, kNoItem);
    for (uint32_t t = 0; t < s->tris.size(); ++t) {
        const Tri& tr = s->tris[t];
        if (tr.flags & kTriAnalytic) {
            s->analyticTri[tr.inst] = t;
            continue;
        }
        const size_t k = s->faceBase[tr.inst] + s->info[t].face;
        s->faceTri[2 * k + ((tr.flags & kTriSecond) ? 1 : 0)] = t;
    }
}
}  // namespace kvrt
