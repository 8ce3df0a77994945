// Sections: what a cutting plane meets of a placed object or of 3D polygons with holes, as
// closed polygons with holes and open polylines. Triangles are cut one by one, the pieces
// chained at shared ends into loops, straightened and nested.
#include "kvplanecut.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "kvcore.h"
#include "kvoverlay.h"
#include "kvtessel.h"

namespace kvplanecut {
struct Plane {
    float a, b, c, e;
    float Dist(const vct3& p) const { return a * p.x + b * p.y + c * p.z - e; }
};

struct Seg {
    vct3 p[2];
    int32_t flag;
    int32_t node[2];
    bool used;
};

struct LoopPt {
    vct3 p;
    int32_t flag;
};

struct Loop {
    std::vector<LoopPt> pts;
    bool closed = false;
    int32_t parent = -1;
    bool processed = false;
};

// The segments of one object part (or of all polygons) and their loops.
struct Group {
    std::vector<Seg> segs;
    std::vector<Loop> loops;
};

void CutTriangle(const Plane& pl, const vct3& p0, const vct3& p1, const vct3& p2, int32_t flag, Group& g) {
    const vct3 p[3] = {p0, p1, p2};
    const float d[3] = {pl.Dist(p0), pl.Dist(p1), pl.Dist(p2)};
    for (float v : d)
        if (std::fabs(v) <= 1e-4f) return;
    static const int kEdges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    vct3 hit[2];
    int n = 0;
    for (const auto& e : kEdges) {
        const float da = d[e[0]], db = d[e[1]];
        if ((da < 0) == (db < 0)) continue;
        hit[n++] = kv::Add(p[e[0]], kv::Mul(kv::Sub(p[e[1]], p[e[0]]), da / (da - db)));
        if (n == 2) break;
    }
    if (n == 2) g.segs.push_back({{hit[0], hit[1]}, flag, {-1, -1}, false});
}

// ---- chaining --------------------------------------------------------------------------------
struct Node {
    vct3 p;
    std::vector<int32_t> segs;
};

int32_t NodeFor(std::vector<Node>& nodes, const vct3& p) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const vct3 d = kv::Sub(nodes[i].p, p);
        if (kv::Dot(d, d) < 9.000001e-8f) return static_cast<int32_t>(i);
    }
    nodes.push_back({p, {}});
    return static_cast<int32_t>(nodes.size() - 1);
}

// The first remaining segment of a node, taken out of both its nodes; -1 when none.
int32_t TakeSegment(std::vector<Node>& nodes, std::vector<Seg>& segs, int32_t node) {
    std::vector<int32_t>& list = nodes[node].segs;
    if (list.empty()) return -1;
    const int32_t s = list.front();
    list.erase(list.begin());
    const int32_t other = segs[s].node[0] == node ? segs[s].node[1] : segs[s].node[0];
    std::vector<int32_t>& back = nodes[other].segs;
    for (size_t i = 0; i < back.size(); ++i)
        if (back[i] == s) {
            back.erase(back.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return s;
}

int32_t OtherEnd(const Seg& s, int32_t node) { return s.node[0] == node ? s.node[1] : s.node[0]; }

void Chain(Group& g) {
    std::vector<Node> nodes;
    for (size_t i = 0; i < g.segs.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            const int32_t n = NodeFor(nodes, g.segs[i].p[k]);
            g.segs[i].node[k] = n;
            nodes[n].segs.push_back(static_cast<int32_t>(i));
        }
    for (size_t start = 0; start < nodes.size(); ++start) {
        while (!nodes[start].segs.empty()) {
            Loop loop;
            int32_t at = static_cast<int32_t>(start);
            for (;;) {
                const int32_t s = TakeSegment(nodes, g.segs, at);
                if (s < 0) {
                    loop.pts.push_back({nodes[at].p, 0});
                    break;
                }
                loop.pts.push_back({nodes[at].p, g.segs[s].flag});
                at = OtherEnd(g.segs[s], at);
                if (at == static_cast<int32_t>(start)) {
                    loop.closed = true;
                    break;
                }
            }
            if (!loop.closed) {
                // The walk ended elsewhere: go on backwards from the start node.
                at = static_cast<int32_t>(start);
                for (int32_t s; (s = TakeSegment(nodes, g.segs, at)) >= 0;) {
                    at = OtherEnd(g.segs[s], at);
                    loop.pts.insert(loop.pts.begin(), {nodes[at].p, g.segs[s].flag});
                }
            }
            g.loops.push_back(std::move(loop));
        }
    }
}

// ---- thinning --------------------------------------------------------------------------------
bool Continues(const vct3& from, const vct3& mid, const vct3& to) {
    vct3 u = kv::Sub(mid, from), v = kv::Sub(to, mid);
    const float lu = std::sqrt(kv::Dot(u, u)), lv = std::sqrt(kv::Dot(v, v));
    if (lv == 0) return true;
    if (lu == 0) return false;
    return kv::Dot(u, v) / (lu * lv) > 0.9999f;
}

void Thin(Loop& l) {
    if (l.pts.size() < 3) return;
    std::vector<LoopPt> kept{l.pts.front()};
    for (size_t i = 1; i + 1 < l.pts.size(); ++i)
        if (!Continues(kept.back().p, l.pts[i].p, l.pts[i + 1].p)) kept.push_back(l.pts[i]);
    kept.push_back(l.pts.back());
    if (l.closed && kept.size() >= 3) {
        if (Continues(kept[kept.size() - 2].p, kept.back().p, kept.front().p)) kept.pop_back();
        if (kept.size() >= 3 && Continues(kept.back().p, kept[0].p, kept[1].p)) kept.erase(kept.begin());
    }
    l.pts = std::move(kept);
}

// ---- nesting ---------------------------------------------------------------------------------
struct Projection {
    int u, v;
    float U(const vct3& p) const { return (&p.x)[u]; }
    float V(const vct3& p) const { return (&p.x)[v]; }
};

Projection ProjectionFor(const Plane& pl) {
    const float a = std::fabs(pl.a), b = std::fabs(pl.b), c = std::fabs(pl.c);
    if (a > b && a > c) return {1, 2};
    if (b >= a && b > c) return {0, 2};
    return {0, 1};
}

bool Inside(const Loop& q, const Projection& pr, float x, float y) {
    const float rx = x - 372695.1f, ry = y - 253789.3f;
    int crossings = 0;
    const size_t n = q.pts.size();
    for (size_t i = 0; i < n; ++i) {
        const vct3& a = q.pts[i].p;
        const vct3& b = q.pts[(i + 1) % n].p;
        crossings += kvovl::inside::SegmentsCross(x, y, rx, ry, pr.U(a), pr.V(a), pr.U(b), pr.V(b));
    }
    return crossings & 1;
}

void Nest(Group& g, const Projection& pr) {
    std::vector<Loop>& ls = g.loops;
    for (Loop& l : ls)
        if (!l.closed) l.processed = true;
    for (;;) {
        size_t q = 0;
        while (q < ls.size() && ls[q].processed) ++q;
        if (q == ls.size()) return;
        for (size_t r = 0; r < ls.size(); ++r) {
            if (r == q || !ls[r].closed) continue;
            bool all = true;
            for (const LoopPt& p : ls[r].pts)
                if (!Inside(ls[q], pr, pr.U(p.p), pr.V(p.p))) { all = false; break; }
            if (!all) continue;
            ls[r].parent = static_cast<int32_t>(q);
            for (Loop& child : ls)
                if (child.parent == static_cast<int32_t>(r)) child.parent = static_cast<int32_t>(q);
            ls[r].processed = true;
        }
        ls[q].processed = true;
    }
}

// ---- result ----------------------------------------------------------------------------------
struct Out {
    std::vector<std::vector<const Loop*>> polys;  // contours of each result polygon
    int32_t lines = 0;
};

void Collect(const std::vector<Group>& groups, Out& out) {
    for (const Group& g : groups)
        for (size_t i = 0; i < g.loops.size(); ++i) {
            const Loop& l = g.loops[i];
            if (!l.closed || l.parent >= 0) continue;
            std::vector<const Loop*> contours{&l};
            for (const Loop& c : g.loops)
                if (c.parent == static_cast<int32_t>(i)) contours.push_back(&c);
            out.polys.push_back(std::move(contours));
        }
    for (const Group& g : groups)
        for (const Loop& l : g.loops)
            if (!l.closed) {
                out.polys.push_back({&l});
                ++out.lines;
            }
}

bool Fill(const Out& out, int32_t* polyCount, int32_t* lineCount, kvcutpoltyp** result) {
    size_t contours = 0, points = 0;
    for (const auto& p : out.polys) {
        contours += p.size();
        for (const Loop* l : p) points += l->pts.size();
    }
    auto* pols = static_cast<kvcutpoltyp*>(std::calloc(out.polys.size(), sizeof(kvcutpoltyp)));
    auto* ptrs = static_cast<kvcutpointtyp**>(std::calloc(contours, sizeof(kvcutpointtyp*)));
    auto* counts = static_cast<int32_t*>(std::calloc(contours, sizeof(int32_t)));
    auto* pts = static_cast<kvcutpointtyp*>(std::calloc(points ? points : 1, sizeof(kvcutpointtyp)));
    if (!pols || !ptrs || !counts || !pts) {
        std::free(pols);
        std::free(ptrs);
        std::free(counts);
        std::free(pts);
        return false;
    }
    size_t c = 0, k = 0;
    for (size_t i = 0; i < out.polys.size(); ++i) {
        pols[i] = {static_cast<int32_t>(out.polys[i].size()), 0, ptrs + c, counts + c};
        for (const Loop* l : out.polys[i]) {
            ptrs[c] = pts + k;
            counts[c] = static_cast<int32_t>(l->pts.size());
            for (const LoopPt& p : l->pts) pts[k++] = {p.p.x, p.p.y, p.p.z, p.flag};
            ++c;
        }
    }
    *polyCount = static_cast<int32_t>(out.polys.size());
    *lineCount = out.lines;
    *result = pols;
    return true;
}

bool Finish(std::vector<Group>& groups, const Plane& pl, int32_t* polyCount, int32_t* lineCount,
            kvcutpoltyp** result) {
    const Projection pr = ProjectionFor(pl);
    for (Group& g : groups) {
        Chain(g);
        for (Loop& l : g.loops) Thin(l);
        Nest(g, pr);
    }
    Out out;
    Collect(groups, out);
    if (out.polys.empty()) return true;
    return Fill(out, polyCount, lineCount, result);
}

void Clear(int32_t* polyCount, int32_t* lineCount, kvcutpoltyp** result) {
    if (polyCount) *polyCount = 0;
    if (lineCount) *lineCount = 0;
    if (result) *result = nullptr;
}

// The box (min x, y, z, max x, y, z) has corners on both sides of the plane or on it.
bool BoxMeets(const Plane& pl, const kvbox3typ& b) {
    bool below = false, above = false;
    for (int i = 0; i < 8; ++i) {
        const vct3 p{(i & 1) ? b.maxx : b.minx, (i & 2) ? b.maxy : b.miny, (i & 4) ? b.maxz : b.minz};
        const float d = pl.Dist(p);
        below = below || d <= 0;
        above = above || d >= 0;
    }
    return below && above;
}
}  // namespace kvplanecut

OVVISU_API int GetIObjIntersectionPols(const float* normal, float offset, kviobjtyp* iobj, int32_t* polyCount,
                                       int32_t* lineCount, kvcutpoltyp** result) {
    using namespace kvplanecut;
    Clear(polyCount, lineCount, result);
    if (!iobj || !normal || !polyCount || !lineCount || !result) return 0;
    kvobjtyp* obj = iobj->obj;
    if (!obj || !obj->pnts || !obj->subObjs || !obj->subObjCnt) return 1;
    // World positions are kept for the last instance asked about.
    const bool reuse = obj->pntCacheOwner == iobj && !(iobj->flags & kIObjMoved);
    for (uint32_t i = 0; i < obj->pntCnt; ++i) {
        kvpnttyp& p = obj->pnts[i];
        if (!reuse || !(p.flags & kPntWorldValid)) {
            MCtoWC(&p.p, &p.wc, iobj->pos);
            p.flags |= kPntWorldValid;
        }
    }
    obj->pntCacheOwner = iobj;
    iobj->flags &= ~kIObjMoved;
    const Plane pl{normal[0], normal[1], normal[2], offset};
    std::vector<Group> groups;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& sub = obj->subObjs[s];
        const kvbox3typ box{sub.box[0], sub.box[1], sub.box[2], sub.box[3], sub.box[4], sub.box[5]};
        kvbox3typ wbox;
        MCtoWCBBox(&box, &wbox, iobj->pos);
        if (!sub.areas || !BoxMeets(pl, wbox)) continue;
        Group g;
        for (uint32_t f = 0; f < sub.areaCnt; ++f) {
            const kvareatyp& a = sub.areas[f];
            const vct3 &p0 = obj->pnts[a.p[0]].wc, &p1 = obj->pnts[a.p[1]].wc, &p2 = obj->pnts[a.p[2]].wc;
            CutTriangle(pl, p0, p1, p2, 0, g);
            if (a.flags & kAreaQuad) CutTriangle(pl, p0, obj->pnts[a.p[3]].wc, p2, 0, g);
        }
        if (!g.segs.empty()) groups.push_back(std::move(g));
    }
    if (groups.empty()) return 1;
    return Finish(groups, pl, polyCount, lineCount, result) ? 1 : 0;
}

OVVISU_API int GetPolHolIntersectionPols(const float* normal, float offset, int32_t count, const kvpolholtyp* polys,
                                         const int32_t* flags, int32_t* polyCount, int32_t* lineCount,
                                         kvcutpoltyp** result) {
    using namespace kvplanecut;
    Clear(polyCount, lineCount, result);
    if (!normal || !polyCount || !lineCount || !result || (count > 0 && (!polys || !flags))) return 0;
    const Plane pl{normal[0], normal[1], normal[2], offset};
    std::vector<Group> groups(1);
    const vct3 ax{1, 0, 0}, ay{0, 1, 0};
    for (int32_t k = 0; k < count; ++k) {
        const kvpolholtyp& p = polys[k];
        if (p.count < 1 || !p.conturs || !p.counts || !p.conturs[0]) continue;
        std::vector<vct3> all;  // point of tag t is all[t - 1]
        std::vector<std::vector<kvtesselpnttyp>> contours(p.count);
        for (int32_t c = 0; c < p.count; ++c)
            for (int32_t i = 0; p.conturs[c] && i < p.counts[c]; ++i) {
                const float* q = p.conturs[c] + 3 * i;
                all.push_back({q[0], q[1], q[2]});
                contours[c].push_back({q[0], q[1], q[2], static_cast<uint32_t>(all.size())});
            }
        const bool axes = (flags[k] & 2) != 0;
        if (!BeginPolygon(static_cast<uint32_t>(contours[0].size()), axes ? &ax : nullptr, axes ? &ay : nullptr,
                          contours[0].data()))
            continue;
        for (int32_t c = 1; c < p.count; ++c)
            if (!contours[c].empty()) AddHolePolygon(static_cast<uint32_t>(contours[c].size()), contours[c].data());
        uint32_t np = 0, nt = 0;
        kvtesseloutpnttyp* pts = nullptr;
        kvtesseltrityp* tris = nullptr;
        // A polygon the tessellator cannot cut into triangles is passed over.
        if (!EndPolygon(&np, &pts, &nt, &tris)) continue;
        auto at = [&](int32_t i) -> vct3 {
            const kvtesseloutpnttyp& o = pts[i];
            if (o.tag) return all[o.tag - 1];
            const vct3 a = all[o.tagA - 1], b = all[o.tagB - 1];
            return kv::Add(a, kv::Mul(kv::Sub(b, a), o.t));
        };
        for (uint32_t t = 0; t < nt; ++t) CutTriangle(pl, at(tris[t].p[0]), at(tris[t].p[1]), at(tris[t].p[2]), flags[k] & 1, groups[0]);
        DeallocateTesselPntsAndTris(&pts, &tris);
    }
    if (groups[0].segs.empty()) return 1;
    return Finish(groups, pl, polyCount, lineCount, result) ? 1 : 0;
}

OVVISU_API int FreeGotIntersectionPols(kvcutpoltyp** result) {
    if (!result || !*result) return 1;
    kvcutpoltyp* first = *result;
    if (first->conturs) std::free(first->conturs[0]);
    std::free(first->conturs);
    std::free(first->counts);
    std::free(first);
    *result = nullptr;
    return 1;
}
