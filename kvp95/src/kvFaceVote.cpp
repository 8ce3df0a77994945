// Face orientation by a visibility vote: the instances are drawn as face codes from a grid of
// directions, every visible pixel counts for the front or the back of its face, and the faces
// are then kept, turned, made two-sided or dropped by the shares.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "kv3ds.h"
#include "kvcore.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraster.h"
#include "kvworld.h"
#include "OvVisu.h"

namespace kvfacevote {

// While the vote runs a face's two reserved words count the pixels that showed its front and
// its back.
uint32_t& Front(kvareatyp& a) { return a.reserved[0]; }
uint32_t& Back(kvareatyp& a) { return a.reserved[1]; }

using SoftwareOnly = kvSoftwareOnlyScope;

bool Enabled(const int32_t* enable, int i) { return !enable || enable[i] != 0; }

bool HasAlpha(const kvobjtyp* o) {
    for (uint32_t m = 0; o && m < o->matCnt; ++m)
        if (o->mats[m].alpha != 0.0f) return true;
    return false;
}

void Clear(RamStruct* buf, bool depth) {
    const size_t n = static_cast<size_t>(buf->width) * static_cast<size_t>(buf->height);
    std::memset(buf->pixels, 0, n * 4);
    if (depth && buf->zValues) std::fill(buf->zValues, buf->zValues + n, static_cast<int16_t>(0x7FFF));
}

void Count(kviobjtyp** list, const RamStruct* buf, int base) {
    const auto* px = static_cast<const uint32_t*>(buf->pixels);
    const size_t n = static_cast<size_t>(buf->width) * static_cast<size_t>(buf->height);
    for (size_t k = 0; k < n; ++k) {
        if (!px[k]) continue;
        int inst = -1, face = -1, front = 0;
        kvDecodePickCode(px[k], &inst, &face, &front);
        kviobjtyp* io = inst >= 0 ? list[base + inst] : nullptr;
        if (!io || !io->obj || face < 0 || static_cast<uint32_t>(face) >= io->obj->areaCnt) continue;
        kvareatyp& a = io->obj->areas[face];
        ++(front ? Front(a) : Back(a));
    }
}

// The world looking along -x at the box of the placed instances.
bool ViewWorld(kviobjtyp** list, const int32_t* enable, int only, const kvmat44 rot, const RamStruct* buf,
               kvworldtyp& w) {
    bool any = false;
    vct3 lo{}, hi{};
    for (int i = 0; list[i]; ++i) {
        if ((only >= 0 && i != only) || !Enabled(enable, i) || !list[i]->obj) continue;
        kvmat44 m;
        MulMat44(list[i]->pos, rot, m);
        const kvobjtyp* o = list[i]->obj;
        const kvbox3typ in{o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
        kvbox3typ b;
        MCtoWCBBox(&in, &b, m);
        if (!any) { lo = {b.minx, b.miny, b.minz}; hi = {b.maxx, b.maxy, b.maxz}; any = true; continue; }
        lo = {std::min(lo.x, b.minx), std::min(lo.y, b.miny), std::min(lo.z, b.minz)};
        hi = {std::max(hi.x, b.maxx), std::max(hi.y, b.maxy), std::max(hi.z, b.maxz)};
    }
    if (!any) return false;
    const vct3 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    const float hx = std::max((hi.x - lo.x) / 2, 1e-4f), hy = std::max((hi.y - lo.y) / 2, 1e-4f),
                hz = std::max((hi.z - lo.z) / 2, 1e-4f);
    const float l = hx > 100 ? 1.01f * hx : 100.0f;
    w = kvworldtyp{};
    w.eye = {c.x + l, c.y, c.z};
    w.lookAt = c;
    w.up = {0, 0, 1};
    w.dist = l;
    w.front = l - hx;
    w.back = l + hx;
    w.umin = -hy;
    w.umax = hy;
    w.vmin = -hz;
    w.vmax = hz;
    w.vpW = buf->width;
    w.vpH = buf->height;
    w.projFlags = 1;  // parallel
    return kvSetWorld(&w) != 0;
}

// Draws instance i placed by its matrix followed by the view rotation (its world box moves
// with it, so the drawing does not cull it by the old place).
void DrawPlaced(kviobjtyp* io, kvworldtyp* w, RamStruct* buf, const kvmat44 rot, uint32_t mode) {
    kvmat44 saved, m;
    kv::CopyMat(io->pos, saved);
    MulMat44(saved, rot, m);
    kvGeneralSetPosAndTimeOfIObj(io, m, io->time);
    kvdrawtyp req{};
    req.iobj = io;
    req.world = w;
    req.buf = buf;
    req.mode = mode;
    kvDrawIObj(&req);
    kvGeneralSetPosAndTimeOfIObj(io, saved, io->time);
}

// An object not yet made usable may have no box: it is taken from its points, since the view
// and the culling of the drawing go by it.
void EnsureBox(kvobjtyp* o) {
    if (!o || !o->pntCnt || o->bmin.x < o->bmax.x || o->bmin.y < o->bmax.y || o->bmin.z < o->bmax.z) return;
    vct3 lo = o->pnts[0].p, hi = lo;
    for (uint32_t i = 1; i < o->pntCnt; ++i) {
        const vct3 p = o->pnts[i].p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    o->bmin = lo;
    o->bmax = hi;
}

struct Run {
    kviobjtyp** list;
    const int32_t* enable;
    kvvoteopttyp* opt;
    RamStruct* buf;
    float passes = 0, total = 1;
    bool Pass() {
        passes += 1;
        return !opt->progress || opt->progress(passes / total) != 0;
    }
    void Show() const {
        if (opt->show) opt->show();
    }
};

// One view of the instances (only >= 0: that instance alone); false on abort.
bool View(Run& r, int only, const kvmat44 rot) {
    kvworldtyp w;
    Clear(r.buf, true);
    const bool world = ViewWorld(r.list, r.enable, only, rot, r.buf, w);
    if (only >= 0 && !world) return true;  // skipped: the world cannot be made current
    std::vector<int> drawn;
    for (int i = 0; r.list[i]; ++i)
        if ((only < 0 || i == only) && Enabled(r.enable, i)) drawn.push_back(i);
    bool alpha = false;
    for (int i : drawn) {
        kvSetPickInstance(only >= 0 ? 0 : i);
        if (world) DrawPlaced(r.list[i], &w, r.buf, rot, 126);
        alpha = alpha || HasAlpha(r.list[i]->obj);
        if (!r.Pass()) return false;
    }
    r.Show();
    Count(r.list, r.buf, only >= 0 ? only : 0);
    if (alpha) {
        Clear(r.buf, false);
        for (int i : drawn) {
            kvSetPickInstance(only >= 0 ? 0 : i);
            if (world) DrawPlaced(r.list[i], &w, r.buf, rot, 125);
            if (!r.Pass()) return false;
        }
        r.Show();
    } else {
        for (size_t k = 0; k < drawn.size(); ++k)
            if (!r.Pass()) return false;
    }
    Count(r.list, r.buf, only >= 0 ? only : 0);
    return true;
}

void ReverseFace(kvareatyp& a) {
    if (a.flags & kAreaQuad) std::swap(a.p[1], a.p[3]);
    else {
        std::swap(a.p[1], a.p[2]);
        a.p[3] = a.p[2];
    }
}

// Applies the decisions to one instance's object; results holds one entry per face in the
// order before the vote.
void ApplyToObject(kvobjtyp* o, int32_t dropUnseen, const kvvotetyp* results) {
    if (!o || !o->areaCnt) return;
    std::vector<char> keep(o->areaCnt, 1);
    bool dropped = false;
    for (uint32_t f = 0; f < o->areaCnt; ++f) {
        kvareatyp& a = o->areas[f];
        const int d = kvVoteDecision(results[f].n, results[f].front, results[f].back, dropUnseen);
        if (d == 4) { keep[f] = 0; dropped = true; continue; }
        if (d & 1) ReverseFace(a);
        if (d & 2) a.flags |= kAreaTwoSided;
    }
    if (!dropped) return;
    uint32_t next = 0, subNext = 0;
    for (uint32_t s = 0; s < o->subObjCnt; ++s) {
        kvsubobjtyp so = o->subObjs[s];
        const uint32_t first = static_cast<uint32_t>(so.areas - o->areas);
        const uint32_t start = next;
        for (uint32_t f = first; f < first + so.areaCnt && f < o->areaCnt; ++f)
            if (keep[f]) o->areas[next++] = o->areas[f];
        if (next == start) continue;  // a sub-object left without faces goes
        so.areas = o->areas + start;
        so.areaCnt = next - start;
        if (o->animNos && subNext != s) o->animNos[subNext] = o->animNos[s];
        o->subObjs[subNext++] = so;
    }
    for (uint32_t f = 0; f < next; ++f) {
        kvareatyp& a = o->areas[f];
        for (uint32_t& nb : a.nb) nb = f;  // neighbours are found again when the object is made usable
    }
    o->areaCnt = next;
    o->subObjCnt = subNext;
}

}  // namespace kvfacevote

int kvVoteDecision(int32_t n, float front, float back, int32_t dropUnseen) {
    if (n <= 0) return dropUnseen ? 4 : 2;
    if (front > 0.8f) return 0;
    if (back > 0.8f) return 1;
    return front < back ? 3 : 2;
}

void kvVoteViewRotation(const kvvoteopttyp* opt, int32_t az, int32_t el, kvmat44 out) {
    float h = opt->azEnd - opt->azStart;
    if (h < 0) h += 360;
    if (h > 359.999f) h = 360;
    float d = opt->elEnd - opt->elStart;
    if (d < 0) d += 360;
    if (d > 179.999f) d = 180;
    const float elev = opt->elSteps > 1 ? opt->elStart + static_cast<float>(el) / (opt->elSteps - 1) * d : opt->elStart;
    const int32_t k = h == 360.0f ? opt->azSteps : opt->azSteps - 1;
    const float azim = k > 0 ? opt->azStart + static_cast<float>(az) / k * h : opt->azStart;
    kvmat44 rz, ry;
    GetRotMat(3, azim, rz);
    GetRotMat(2, elev, ry);
    MulMat44(rz, ry, out);
}

void kvApplyFaceVotes(kviobjtyp** list, const kvvoteopttyp* opt, kvvotetyp* results) {
    size_t base = 0;
    for (int i = 0; list[i]; ++i) {
        kvobjtyp* o = list[i]->obj;
        if (!o) continue;
        const uint32_t n = o->areaCnt;
        for (uint32_t f = 0; f < n; ++f) {
            kvareatyp& a = o->areas[f];
            const uint32_t fr = kvfacevote::Front(a), bk = kvfacevote::Back(a);
            kvvotetyp& v = results[base + f];
            v.n = static_cast<int32_t>(fr + bk);
            if (v.n > 0) {
                v.front = static_cast<float>(fr) / static_cast<float>(v.n);
                v.back = static_cast<float>(bk) / static_cast<float>(v.n);
            }
        }
        kvfacevote::ApplyToObject(o, opt->dropUnseen, results + base);
        base += n;
    }
}

OVVISU_API int kvReapplyFaceVotes(kviobjtyp** list, int32_t dropUnseen, const kvvotetyp* results) {
    if (!list || !results) return 1;
    size_t base = 0;
    for (int i = 0; list[i]; ++i) {
        kvobjtyp* o = list[i]->obj;
        if (!o) continue;
        const uint32_t n = o->areaCnt;
        kvfacevote::ApplyToObject(o, dropUnseen, results + base);
        base += n;
    }
    return 1;
}

OVVISU_API int kvVoteFaceSides(kviobjtyp** list, const int32_t* enable, kvvoteopttyp* opt,
                               kvvotetyp** results) {
    using namespace kvfacevote;
    if (results) *results = nullptr;
    if (!list || !opt || !results) return 0;
    int count = 0, enabled = 0;
    uint64_t total = 0;
    uint32_t greatest = 0;
    for (; list[count]; ++count) {
        if (!Enabled(enable, count)) continue;
        ++enabled;
    }
    for (int i = 0; i < count; ++i) {
        const kvobjtyp* o = list[i]->obj;
        if (!o) continue;
        total += o->areaCnt;
        greatest = std::max(greatest, o->areaCnt);
    }
    if (enabled == 0) return 1;
    if (!kvSetPickBits(greatest, static_cast<uint32_t>(count))) return 0;
    auto* buf = static_cast<RamStruct*>(opt->frameBuffer);
    if (!buf || buf->bytesPerPixel != 4 || !buf->pixels || total == 0) return 0;
    kvvotetyp* res = kvNew<kvvotetyp>(static_cast<size_t>(total));
    if (!res) return 0;
    for (int i = 0; i < count; ++i) {
        kvobjtyp* o = list[i]->obj;
        EnsureBox(o);
        for (uint32_t f = 0; o && f < o->areaCnt; ++f) {
            Front(o->areas[f]) = Enabled(enable, i) ? 0 : 1;
            Back(o->areas[f]) = 0;
        }
    }
    const SoftwareOnly software;
    Run r{list, enable, opt, buf};
    const int32_t az = std::max(opt->azSteps, 1), el = std::max(opt->elSteps, 1);
    r.total = 2.0f * static_cast<float>(az) * static_cast<float>(el) * static_cast<float>(enabled);
    bool ok = true;
    if (opt->perInstance) {
        size_t base = 0;
        for (int i = 0; i < count && ok; ++i) {
            kvobjtyp* o = list[i]->obj;
            const uint32_t n = o ? o->areaCnt : 0;
            if (Enabled(enable, i) && o) {
                for (int32_t e = 0; e < el && ok; ++e)
                    for (int32_t a = 0; a < az && ok; ++a) {
                        kvmat44 rot;
                        kvVoteViewRotation(opt, a, e, rot);
                        ok = View(r, i, rot);
                    }
                kviobjtyp* one[2] = {list[i], nullptr};
                if (ok) kvApplyFaceVotes(one, opt, res + base);
            } else if (o) {
                kviobjtyp* one[2] = {list[i], nullptr};
                kvApplyFaceVotes(one, opt, res + base);
            }
            base += n;
        }
    } else {
        for (int32_t e = 0; e < el && ok; ++e)
            for (int32_t a = 0; a < az && ok; ++a) {
                kvmat44 rot;
                kvVoteViewRotation(opt, a, e, rot);
                ok = View(r, -1, rot);
            }
        if (ok) kvApplyFaceVotes(list, opt, res);
    }
    kvSetPickInstance(0);
    if (!ok) {
        std::free(res);
        return 0;
    }
    *results = res;
    return 1;
}
