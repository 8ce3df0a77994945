// Point picking: a ray from the pixel through the scene, tested against the faces of every
// instance; the nearest face wins. Also the material pick of the 3D views and depth reads.
#include "kvpick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "kvanim.h"
#include "kvcore.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvraster.h"

namespace kvpick {
struct Ray {
    vct3 o, dir;
    float tmin, tmax;
};

struct Hit {
    kvareatyp* face = nullptr;
    uint32_t sub = 0, faceIndex = 0;
    bool animated = false;
};

bool InViewport(const kvworldtyp* w, float x, float y) {
    return x >= w->vpX && x <= w->vpX + w->vpW + 1 && y >= w->vpY && y <= w->vpY + w->vpH + 1;
}

bool MakeRay(const kvworldtyp* w, float x, float y, Ray* r) {
    const vct3 dn{x, y, -32767}, df{x, y, 32767};
    vct3 f;
    if (!DC3toMC(&dn, &r->o, w->dcToWc) || !DC3toMC(&df, &f, w->dcToWc)) return false;
    r->dir = kv::Sub(f, r->o);
    const float len = std::sqrt(kv::Dot(r->dir, r->dir));
    if (len <= 0) return false;
    r->dir = kv::Mul(r->dir, 1 / len);
    r->tmin = 0;
    r->tmax = len;
    float s = 0;
    int leaving = 0;
    if (kvRayToClipPlanes(&r->o, &r->dir, &s, &leaving)) {
        if (leaving) r->tmax = s;
        else r->tmin = s;
    }
    return true;
}

bool HitsBox(const Ray& r, const float box[6], float best) {
    const float o[3] = {r.o.x, r.o.y, r.o.z}, d[3] = {r.dir.x, r.dir.y, r.dir.z};
    double entry = -1e20, exit = 1e20;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(d[a]) < 1e-15) {
            if (o[a] < box[a] || o[a] > box[3 + a]) return false;
            continue;
        }
        double t1 = (box[a] - o[a]) / d[a], t2 = (box[3 + a] - o[a]) / d[a];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > entry) entry = t1;
        if (t2 < exit) exit = t2;
    }
    return entry <= exit && exit >= 0 && entry < best;
}

const vct3& World(kvpnttyp& p, const kvmat44 pos) {
    if (!(p.flags & kPntWorldValid)) {
        MCtoWC(&p.p, &p.wc, pos);
        p.flags |= kPntWorldValid;
    }
    return p.wc;
}

// Ray against a face given by its world corners; a hit lowers best.
bool HitsFace(const Ray& r, const vct3& p0, const vct3& p1, const vct3& p2, const vct3* p3, float* best) {
    const vct3 e1 = kv::Sub(p1, p0), e2 = kv::Sub(p3 ? *p3 : p2, p0);
    const vct3 pv = kv::Cross(r.dir, e2);
    const float det = kv::Dot(e1, pv);
    if (std::fabs(det) < 1e-10f) return false;
    const vct3 tv = kv::Sub(r.o, p0);
    const float a = kv::Dot(tv, pv) / det;
    const vct3 qv = kv::Cross(tv, e1);
    const float b = kv::Dot(r.dir, qv) / det;
    const float t = kv::Dot(e2, qv) / det;
    if (t < r.tmin || t > r.tmax || t > *best || a <= 0 || b <= 0) return false;
    if (!p3) {
        if (a + b > 1) return false;
    } else {
        // p2 in the basis e1, e2, solved in the plane across the normal's largest component.
        const vct3 n = kv::Cross(e1, e2), q = kv::Sub(p2, p0);
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        float u1, v1, u2, v2, qu, qv2, nn;
        if (az > ax && az > ay) { u1 = e1.x; v1 = e1.y; u2 = e2.x; v2 = e2.y; qu = q.x; qv2 = q.y; nn = n.z; }
        else if (ay > ax) { u1 = e1.x; v1 = e1.z; u2 = e2.x; v2 = e2.z; qu = q.x; qv2 = q.z; nn = n.y; }
        else { u1 = e1.y; v1 = e1.z; u2 = e2.y; v2 = e2.z; qu = q.y; qv2 = q.z; nn = n.x; }
        if (std::fabs(nn) < 1e-8f) return false;
        const float d2 = u1 * v2 - v1 * u2;
        const float m = (qu * v2 - qv2 * u2) / d2, nq = (u1 * qv2 - v1 * qu) / d2;
        if (m < 1e-10f || nq < 1e-10f) return false;
        if (a > (m - 1) / nq * b + 1 || b > (nq - 1) / m * a + 1) return false;
    }
    *best = t;
    return true;
}

bool IsAnimated(const kvsimpleanimtyp* a) { return a && (a->pos || a->rot || a->scale || a->parent); }

// The nearest face of one instance ahead of the ray and nearer than best.
bool PickIObj(bool transparent, const Ray& r, kviobjtyp* inst, const kvworldtyp* world, float* best, Hit* hit) {
    kvobjtyp* obj = inst->obj;
    if (!obj || !HitsBox(r, inst->wbox, *best) || !obj->areaCnt || !obj->subObjs) return false;
    if (obj->pntCacheOwner != inst || (inst->flags & kIObjMoved)) {
        for (uint32_t i = 0; i < obj->pntCnt; ++i) obj->pnts[i].flags &= ~kPntWorldValid;
        obj->pntCacheOwner = inst;
    }
    bool found = false;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        kvsubobjtyp& sub = obj->subObjs[s];
        if (!sub.areaCnt || !sub.areas) continue;
        const kvsubanimstatetyp* st = inst->animStates ? &inst->animStates[s] : nullptr;
        const float(*pos)[4] = st && st->sanim ? st->m : inst->pos;
        kvmat44 toNpc, fromNpc;
        MulMat44(pos, world->wcToNpc, toNpc);
        if (!InvMat44(toNpc, fromNpc)) continue;
        const float* eye = fromNpc[2];
        for (uint32_t f = 0; f < sub.areaCnt; ++f) {
            kvareatyp& a = sub.areas[f];
            if (!(a.flags & kAreaTwoSided) && a.norm &&
                a.norm->n.x * eye[0] + a.norm->n.y * eye[1] + a.norm->n.z * eye[2] - a.d * eye[3] < 0)
                continue;
            if (!transparent && inst->pmats && a.matIndex < obj->matCnt && inst->pmats[a.matIndex].alpha != 0)
                continue;
            kvpnttyp* p = obj->pnts;
            // World positions are cached for the whole object; animated parts move on their own.
            if (st && st->sanim)
                for (int k = 0; k < 4; ++k) p[a.p[k]].flags &= ~kPntWorldValid;
            const vct3& w0 = World(p[a.p[0]], pos);
            const vct3& w1 = World(p[a.p[1]], pos);
            const vct3& w2 = World(p[a.p[2]], pos);
            const vct3* w3 = (a.flags & kAreaQuad) ? &World(p[a.p[3]], pos) : nullptr;
            if (!HitsFace(r, w0, w1, w2, w3, best)) continue;
            found = true;
            hit->face = &a;
            hit->sub = s;
            hit->faceIndex = static_cast<uint32_t>(&a - obj->areas);
            hit->animated = st && IsAnimated(st->sanim);
        }
    }
    return found;
}

kvtextyp* TextureOf(const kviobjtyp* inst, const kvareatyp& a) {
    const kvobjtyp* obj = inst->obj;
    if (a.matIndex >= obj->matCnt || !(obj->mats[a.matIndex].Bits & kMatTextured) || !inst->texs) return nullptr;
    const int32_t t = obj->mats[a.matIndex].texIndex;
    return t >= 0 && static_cast<uint32_t>(t) < obj->texCnt ? inst->texs[t] : nullptr;
}

uint32_t FaceFlags(const kvareatyp& a) {
    const bool quad = (a.flags & kAreaQuad) != 0;
    uint32_t f = quad ? kvPickQuad : 0;
    if (a.flags & 0x0004) f |= kvPickTextured;
    if (a.flags & 0x0010) f |= kvPickFlag10;
    if (a.flags & 0x0002) {
        for (int k = 0; k < (quad ? 4 : 3); ++k)
            if (a.flags & (kAreaEdge0Visible << k)) f |= kvPickEdge0 << k;
    } else {
        f |= 0x38 | (quad ? kvPickEdge3 : 0);
    }
    if (a.flags & 0x0400) f |= kvPickFlag400;
    return f;
}

void FillFace(kviobjtyp* inst, kvareatyp& a, kvpickfacerec* out) {
    const kvobjtyp* obj = inst->obj;
    const bool quad = (a.flags & kAreaQuad) != 0;
    for (int k = 0; k < 4; ++k) {
        const uint32_t i = a.p[k < 3 || quad ? k : 2];
        out->mc[k] = obj->pnts[i].p;
        MCtoWC(&out->mc[k], &out->wc[k], inst->pos);
    }
    out->tag = a.tag;
    out->iobj = inst;
    out->user = inst->user;
    out->matIndex = a.matIndex;
    out->tex = (a.flags & 0x0004) ? TextureOf(inst, a) : nullptr;
    out->flags = FaceFlags(a);
}

kvpickrestyp* NewResult(uint32_t iobjs, uint32_t faces) {
    auto* r = static_cast<kvpickrestyp*>(std::calloc(1, sizeof(kvpickrestyp)));
    if (!r) return nullptr;
    r->iobjs = static_cast<kvpickiobjrec*>(std::calloc(iobjs ? iobjs : 1, sizeof(kvpickiobjrec)));
    r->faces = static_cast<kvpickfacerec*>(std::calloc(faces ? faces : 1, sizeof(kvpickfacerec)));
    if (!r->iobjs || !r->faces) kvFreePickResult(&r);
    return r;
}

// Runs the pick over one list; returns the index of the last instance that came nearer.
int32_t OverList(kvIObjList list, bool transparent, const Ray& r, const kvworldtyp* w, float* best, Hit* hit,
                 kviobjtyp** winner) {
    int32_t at = -1;
    for (int32_t i = 0; list && list[i]; ++i) {
        Hit h;
        if (!PickIObj(transparent, r, list[i], w, best, &h)) continue;
        *hit = h;
        *winner = list[i];
        at = i;
    }
    return at;
}
}  // namespace kvpick

OVVISU_API int kvPickPnt(kvworldtyp* world, float x, float y, kvIObjList list, int32_t transparent,
                         kvpickrestyp** result, float* point) {
    using namespace kvpick;
    if (!result) return 0;
    *result = nullptr;
    if (!world || !InViewport(world, x, y)) return 0;
    kvpickrestyp* res = NewResult(1, 1);
    if (!res) return 0;
    *result = res;
    if (!list || !list[0]) return 1;
    Ray r;
    if (!MakeRay(world, x, y, &r)) return 1;
    float best = 1e15f;
    Hit hit;
    kviobjtyp* winner = nullptr;
    OverList(list, transparent != 0, r, world, &best, &hit, &winner);
    if (winner) {
        res->iobjCnt = res->faceCnt = 1;
        res->iobjs[0] = {winner, winner->user, 0};
        FillFace(winner, *hit.face, &res->faces[0]);
    }
    if (point) {
        const vct3 p = kv::Add(r.o, kv::Mul(r.dir, best));
        point[0] = p.x;
        point[1] = p.y;
        point[2] = p.z;
    }
    return 1;
}

namespace kvpickrect {
// Working marks on the listed instances and their faces while a rectangle is picked.
constexpr uint32_t kSoleInstance = 0x0200, kDrawnInside = 0x0400, kDrawnOnBorder = 0x0800,
                   kFaceHit = 0x1000;
constexpr uint32_t kMarks = kSoleInstance | kDrawnInside | kDrawnOnBorder | kFaceHit;
constexpr uint16_t kFaceTaken = 0x8000;

bool RectInViewport(const kvworldtyp* w, const recttyp& r) {
    return r.w > 0 && r.h > 0 && kvpick::InViewport(w, static_cast<float>(r.x), static_cast<float>(r.y)) &&
           kvpick::InViewport(w, static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h));
}

// Pick codes are drawn by the engine's own rasteriser only; the back-ends come back afterwards.
using SoftwareOnly = kvSoftwareOnlyScope;

// Marks the instances, clears their faces' marks and answers the greatest face count. An
// instance keeps kSoleInstance only when no other listed instance shares its object: only then
// can a face mark on the object stand for that one instance.
uint32_t MarkInstances(kvIObjList list, uint32_t count) {
    std::unordered_map<const kvobjtyp*, uint32_t> users;
    uint32_t greatest = 0;
    for (uint32_t i = 0; i < count; ++i) {
        kviobjtyp* inst = list[i];
        inst->flags = (inst->flags & ~kMarks) | kSoleInstance;
        kvobjtyp* obj = inst->obj;
        if (!obj) continue;
        ++users[obj];
        for (uint32_t f = 0; f < obj->areaCnt; ++f) obj->areas[f].flags &= ~kFaceTaken;
        greatest = std::max(greatest, obj->areaCnt);
    }
    for (uint32_t i = 0; i < count; ++i)
        if (list[i]->obj && users[list[i]->obj] > 1) list[i]->flags &= ~kSoleInstance;
    return greatest;
}

// Draws instance i with pick base i; answers how many drew anything.
uint32_t DrawCodes(kvworldtyp* narrowed, RamStruct* buf, kvIObjList list, uint32_t count, uint32_t mode) {
    uint32_t drawn = 0;
    for (uint32_t i = 0; i < count; ++i) {
        kvSetPickInstance(static_cast<int>(i));
        kvdrawtyp req{};
        req.iobj = list[i];
        req.world = narrowed;
        req.buf = buf;
        req.mode = mode;
        if (!kvDrawIObj(&req) || req.rect.w <= 0 || req.rect.h <= 0) continue;
        ++drawn;
        const recttyp& r = req.rect;
        const bool border = r.x <= 0 || r.y <= 0 || r.x + r.w >= narrowed->vpW || r.y + r.h >= narrowed->vpH;
        list[i]->flags |= border ? kDrawnOnBorder : kDrawnInside;
    }
    kvSetPickInstance(0);
    return drawn;
}

struct Picked {
    kviobjtyp* inst;
    kvareatyp* face;
};

// The face a code names, or a null face for a code that names nothing listed.
Picked Decode(uint32_t code, kvIObjList list, uint32_t count) {
    int i = -1, f = -1;
    kvDecodePickCode(code, &i, &f, nullptr);
    if (i < 0 || f < 0 || static_cast<uint32_t>(i) >= count) return {nullptr, nullptr};
    kviobjtyp* inst = list[i];
    if (!inst->obj || static_cast<uint32_t>(f) >= inst->obj->areaCnt) return {nullptr, nullptr};
    return {inst, &inst->obj->areas[f]};
}

// Every face whose code shows in the buffer, once.
std::vector<Picked> CollectFaces(const RamStruct* buf, kvIObjList list, uint32_t count) {
    std::vector<Picked> faces;
    std::vector<uint32_t> shared;
    const auto* px = static_cast<const uint32_t*>(buf->pixels);
    const size_t n = static_cast<size_t>(buf->width) * static_cast<size_t>(buf->height);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t code = px[k];
        if (!code) continue;
        const Picked p = Decode(code, list, count);
        if (!p.face) continue;
        if (p.inst->flags & kSoleInstance) {
            if (p.face->flags & kFaceTaken) continue;
            p.face->flags |= kFaceTaken;
            p.inst->flags |= kFaceHit;
            faces.push_back(p);
        } else if (shared.empty() || shared.back() != code) {
            shared.push_back(code);
        }
    }
    std::sort(shared.begin(), shared.end());
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    for (uint32_t code : shared) {
        const Picked p = Decode(code, list, count);
        p.inst->flags |= kFaceHit;
        faces.push_back(p);
    }
    return faces;
}

// Corner flags of the corners that the narrowed world shows.
uint32_t CornersInside(const kvpickfacerec& rec, const kvworldtyp* narrowed) {
    uint32_t flags = 0;
    for (int k = 0; k < 4; ++k) {
        float h[4];
        MCtoNPC(&rec.wc[k], h, narrowed->wcToNpc);
        bool in = true;
        for (int c = 0; c < 3; ++c) in = in && h[c] >= 0 && h[c] <= h[3];
        if (in) flags |= kvPickCorner0 << k;
    }
    return flags;
}

kvpickrestyp* BuildResult(kvIObjList list, uint32_t count, uint32_t drawn, const std::vector<Picked>& faces,
                          const kvworldtyp* narrowed) {
    kvpickrestyp* res = kvpick::NewResult(drawn, static_cast<uint32_t>(faces.size()));
    if (!res) return nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        kviobjtyp* inst = list[i];
        if (!(inst->flags & (kDrawnInside | kDrawnOnBorder))) continue;
        const uint32_t flags =
            ((inst->flags & kDrawnInside) ? kvPickInside : 0) | ((inst->flags & kFaceHit) ? kvPickFaceHit : 0);
        res->iobjs[res->iobjCnt++] = {inst, inst->user, flags};
    }
    for (const Picked& p : faces) {
        kvpickfacerec& rec = res->faces[res->faceCnt++];
        kvpick::FillFace(p.inst, *p.face, &rec);
        rec.flags |= CornersInside(rec, narrowed);
    }
    return res;
}

void ClearFaceMarks(kvIObjList list, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        if (kvobjtyp* obj = list[i]->obj)
            for (uint32_t f = 0; f < obj->areaCnt; ++f) obj->areas[f].flags &= ~kFaceTaken;
}

// The pick with the narrowed world current and the buffer made; null on failure.
kvpickrestyp* PickInBuffer(kvworldtyp* narrowed, RamStruct* buf, kvIObjList list, uint32_t count, int32_t flag) {
    const uint32_t greatest = MarkInstances(list, count);
    SoftwareOnly software;
    if (!kvSetPickBits(greatest, count)) return nullptr;
    kvFillFZBuffer(buf, nullptr);
    std::memset(buf->pixels, 0, static_cast<size_t>(buf->width) * static_cast<size_t>(buf->height) * 4);
    const uint32_t drawn = DrawCodes(narrowed, buf, list, count, flag ? KV_DRAW_PICK : KV_DRAW_PICK_OPAQUE);
    if (!drawn) return kvpick::NewResult(1, 1);
    const std::vector<Picked> faces = CollectFaces(buf, list, count);
    ClearFaceMarks(list, count);
    return BuildResult(list, count, drawn, faces, narrowed);
}
}  // namespace kvpickrect

OVVISU_API int kvPickRect(kvworldtyp* world, const recttyp* rect, kvIObjList list, int32_t flag,
                          kvpickrestyp** result) {
    using namespace kvpickrect;
    if (!result) return 0;
    *result = nullptr;
    if (!world || !rect || !list || !list[0] || !RectInViewport(world, *rect)) return 0;
    uint32_t count = 0;
    while (list[count]) ++count;
    // The rectangle's window on a viewport at the buffer's origin.
    kvworldtyp narrowed = *world;
    if (!kvMakeRectWorld(world, rect, &narrowed)) return 0;
    narrowed.vpX = narrowed.vpY = 0;
    RamStruct* buf = nullptr;
    if (!kvSetWorld(&narrowed) || !kvNewFZBuffer(rect->w, rect->h, 4, &buf)) {
        kvSetWorld(world);
        return 0;
    }
    *result = PickInBuffer(&narrowed, buf, list, count, flag);
    kvDelFZBuffer(&buf);
    kvSetWorld(world);
    return *result ? 1 : 0;
}

OVVISU_API int kvJTest(kvdrawtyp* req, kvIObjList list) {
    if (!req) return 0;
    kvpickrestyp* res = nullptr;
    const int ok = kvPickRect(req->world, &req->rect, list, 1, &res);
    kvFreePickResult(&res);
    return ok;
}

OVVISU_API int kvFreePickResult(kvpickrestyp** result) {
    if (!result || !*result) return 1;
    std::free((*result)->iobjs);
    std::free((*result)->faces);
    std::free(*result);
    *result = nullptr;
    return 1;
}

OVVISU_API int kvPickMatOfIObjRoomListsExt(kvpickmatreqtyp* req) {
    using namespace kvpick;
    if (!req) return 0;
    std::memset(req->hit, 0, sizeof(kvpickmatreqtyp) - offsetof(kvpickmatreqtyp, hit));
    if (!req->world || !InViewport(req->world, req->x, req->y)) return 0;
    Ray r;
    if (!MakeRay(req->world, req->x, req->y, &r)) return 1;
    float best = 1e15f;
    Hit hit;
    kviobjtyp* winner = nullptr;
    const bool transparent = req->transparent != 0;
    int32_t at = OverList(req->iobjs, transparent, r, req->world, &best, &hit, &winner);
    if (at >= 0) {
        req->list = 1;
        req->index = static_cast<uint32_t>(at);
    }
    at = OverList(req->rooms, transparent, r, req->world, &best, &hit, &winner);
    if (at >= 0) {
        req->list = 2;
        req->index = static_cast<uint32_t>(at);
    }
    const vct3 p = kv::Add(r.o, kv::Mul(r.dir, best));
    req->hit[0] = p.x;
    req->hit[1] = p.y;
    req->hit[2] = p.z;
    if (winner && hit.face->matIndex < winner->obj->matCnt) {
        req->matIndex = hit.face->matIndex;
        req->objMat = &winner->obj->mats[hit.face->matIndex];
        req->mat = *req->objMat;
        req->subObj = hit.sub;
        req->tag = hit.face->tag;
        req->animated = hit.animated ? 1 : 0;
        req->faceIndex = hit.faceIndex;
        req->tex = TextureOf(winner, *hit.face);
    }
    return 1;
}

OVVISU_API int kvPickMatOfIObjRoomLists(kvworldtyp* world, kvIObjList rooms, kvIObjList iobjs, float x, float y,
                                        int32_t transparent, float* point, uint32_t* list, uint32_t* index,
                                        matTyp* mat, uint32_t* matIndex, matTyp** objMat, uint32_t* subObj,
                                        uint32_t* tag, uint32_t* animated) {
    kvpickmatreqtyp req{};
    req.world = world;
    req.rooms = rooms;
    req.iobjs = iobjs;
    req.x = x;
    req.y = y;
    req.transparent = transparent ? 1 : 0;
    const int ok = kvPickMatOfIObjRoomListsExt(&req);
    if (point) std::memcpy(point, req.hit, sizeof req.hit);
    if (list) *list = req.list;
    if (index) *index = req.index;
    if (mat) *mat = req.mat;
    if (matIndex) *matIndex = req.matIndex;
    if (objMat) *objMat = req.objMat;
    if (subObj) *subObj = req.subObj;
    if (tag) *tag = req.tag;
    if (animated) *animated = req.animated;
    return ok;
}

OVVISU_API int kvGetZVal(const RamStruct* buf, int32_t column, int32_t row, int16_t* depth) {
    // Outside the buffer there is no depth to read: refused rather than read past it.
    if (!buf || !depth || !buf->zValues || column < 0 || row < 0 || column >= buf->width || row >= buf->height)
        return 0;
    *depth = buf->zValues[static_cast<size_t>(row) * buf->width + column];
    return 1;
}
