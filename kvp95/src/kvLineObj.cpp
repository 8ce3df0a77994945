// Line objects: building them, attaching them to objects and their materials and textures.
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvlineobj.h"

namespace {
constexpr uint32_t kLineObjBaseSize = 324;

void WidenBoxLineObj(vct3& bmin, vct3& bmax, const vct3& p) {
    if (p.x < bmin.x) bmin.x = p.x;
    if (p.y < bmin.y) bmin.y = p.y;
    if (p.z < bmin.z) bmin.z = p.z;
    if (p.x > bmax.x) bmax.x = p.x;
    if (p.y > bmax.y) bmax.y = p.y;
    if (p.z > bmax.z) bmax.z = p.z;
}

void FreeLineObj(kvlineobjtyp* lo) {
    std::free(lo->texs);
    std::free(lo->pmats);
    for (uint32_t i = 0; i < lo->polyCnt; ++i) std::free(lo->polys[i].pnts);
    std::free(lo->polys);
    std::free(lo);
}

}  // namespace

void kvRefreshLineObjMats(kvlineobjtyp* lo) {
    ShadeMaterialsDerive(lo->matCnt, lo->texs, lo->texCnt, lo->pmats);
}

void kvFreeLineObj(kvlineobjtyp* lo) { FreeLineObj(lo); }

OVVISU_API int kvBeginLineObjExt(uint32_t texCnt, kvtextyp** texs, uint32_t matCnt,
                                 const matTyp* mats, uint32_t mode, kvlineobjtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    kvlineobjtyp* lo = kvNew<kvlineobjtyp>();
    if (!lo) return 0;
    lo->size = kLineObjBaseSize;
    lo->mode = mode;
    if (texCnt) {
        if (!texs || !(lo->texs = kvNew<kvtextyp*>(texCnt))) { FreeLineObj(lo); return 0; }
        std::memcpy(lo->texs, texs, sizeof(kvtextyp*) * texCnt);
        lo->texCnt = texCnt;
        lo->size += 4 * texCnt;
    }
    if (matCnt) {
        if (!mats) { FreeLineObj(lo); return 0; }
        for (uint32_t i = 0; i < matCnt; ++i) {
            if ((mats[i].Bits & kMatTextured) &&
                (mats[i].texIndex < 0 || static_cast<uint32_t>(mats[i].texIndex) >= texCnt)) {
                FreeLineObj(lo);
                return 0;
            }
        }
        lo->matCnt = matCnt;
        if (!ShadeMaterialsBuild(matCnt, lo->texs, lo->texCnt, mats, &lo->pmats)) {
            FreeLineObj(lo);
            return 0;
        }
        lo->size += 4 * matCnt;
    }
    *out = lo;
    return 1;
}

OVVISU_API int kvBeginLineObj(uint32_t texCnt, kvtextyp** texs, uint32_t matCnt,
                              const matTyp* mats, uint32_t mode, kvlineobjtyp** out) {
    return kvBeginLineObjExt(texCnt, texs, matCnt, mats, mode ? 1 : 0, out);
}

OVVISU_API int kvLineObjAddPolyLine(kvlineobjtyp* lo, uint32_t n, const kvlinepnttyp* pnts,
                                    uint32_t closed, uint32_t matIndex, uint32_t texIndex) {
    if (!lo) return 0;
    if (n < 2 || !pnts) return 1;
    uint32_t tex = texIndex < lo->texCnt ? texIndex : 0;
    if (lo->pmats) {
        if (matIndex >= lo->matCnt) matIndex = 0;
        const kvpreparedmattyp& pm = lo->pmats[matIndex];
        tex = (pm.Bits & kMatTextured) ? static_cast<uint32_t>(pm.texIndex) : 0;
    }
    auto* copy = static_cast<kvlinepnttyp*>(std::malloc(sizeof(kvlinepnttyp) * n));
    if (!copy) return 0;
    std::memcpy(copy, pnts, sizeof(kvlinepnttyp) * n);
    // The array grows to powers of two: profiles add many polylines one by one.
    const uint32_t n0 = lo->polyCnt;
    if (n0 < 4 ? n0 == 0 : (n0 & (n0 - 1)) == 0) {
        const uint32_t cap = n0 < 4 ? 4 : n0 * 2;
        auto* grown = static_cast<kvpolylinetyp*>(std::realloc(lo->polys, sizeof(kvpolylinetyp) * cap));
        if (!grown) { std::free(copy); return 0; }
        lo->polys = grown;
    }
    lo->polys[lo->polyCnt++] = {n, copy, closed ? 1u : 0u, matIndex, tex};
    lo->size += 28 * n + 20;
    return 1;
}

OVVISU_API int kvEndLineObj(kvlineobjtyp** handle, kvlineobjtyp** out) {
    if (!handle || !out) return 0;
    kvlineobjtyp* lo = *handle;
    if (lo) {
        lo->bmin = {1e20f, 1e20f, 1e20f};
        lo->bmax = {-1e20f, -1e20f, -1e20f};
        for (uint32_t i = 0; i < lo->polyCnt; ++i)
            for (uint32_t k = 0; k < lo->polys[i].pntCnt; ++k)
                WidenBoxLineObj(lo->bmin, lo->bmax, lo->polys[i].pnts[k].p);
    }
    *out = lo;
    *handle = nullptr;
    return 1;
}

int AppendLineObjNode(kvlineobjtyp* lo, kvobjtyp* obj, uint32_t owned, uint32_t instMats) {
    kvlinenodetyp* node = kvNew<kvlinenodetyp>();
    if (!node) return 0;
    node->lineObj = lo;
    node->owned = owned;
    node->instMats = instMats;
    kvlinenodetyp** tail = &obj->lineObjs;
    while (*tail) tail = &(*tail)->next;
    *tail = node;
    ++lo->useCnt;
    return 1;
}

void AddLineObjsToBox(const kvlinenodetyp* first, const kvmat44 m, vct3* bmin, vct3* bmax) {
    for (const kvlinenodetyp* n = first; n; n = n->next) {
        const kvlineobjtyp* lo = n->lineObj;
        for (uint32_t i = 0; i < lo->polyCnt; ++i)
            for (uint32_t k = 0; k < lo->polys[i].pntCnt; ++k) {
                vct3 w;
                MCtoWC(&lo->polys[i].pnts[k].p, &w, m);
                WidenBoxLineObj(*bmin, *bmax, w);
            }
    }
}

OVVISU_API int kvMakeObjFromLineObj(kvlineobjtyp* lo, kvobjtyp** out, uint32_t owned,
                                    kvobjinfotyp* info) {
    if (!out) return 0;
    *out = nullptr;
    if (!lo) return 0;
    kvobjtyp* obj = kvNew<kvobjtyp>();
    if (!obj) return 0;
    obj->matCnt = lo->matCnt;
    obj->texCnt = lo->texCnt;
    if (!AppendLineObjNode(lo, obj, owned, 1)) { std::free(obj); return 0; }
    ConnectToObjList(obj);
    if (info) {
        info->bmin = lo->bmin;
        info->bmax = lo->bmax;
        info->texNameBytes = 0;
        info->areaCnt = 0;
        info->flags = 0;
        for (uint32_t i = 0; i < lo->matCnt; ++i) {
            if (lo->pmats[i].Bits & kMatTextured) info->flags |= 0x1;
            if (lo->pmats[i].alpha != 0.0f) info->flags |= 0x2;
        }
        info->size = lo->size;
    }
    *out = obj;
    return 1;
}

OVVISU_API int kvConnectLineObjToObj(kvlineobjtyp* lo, kvobjtyp* obj, uint32_t instMats,
                                     uint32_t owned) {
    if (!lo || !obj) return 0;
    if (instMats && (lo->matCnt != obj->matCnt || lo->texCnt != obj->texCnt)) return 0;
    return kvLineObjAttach(lo, obj, static_cast<int>(instMats), static_cast<int>(owned));
}

OVVISU_API int kvDisConnectLineObjFromObj(kvlineobjtyp* lo, kvobjtyp* obj) {
    if (!lo || !obj) return 0;
    for (kvlinenodetyp** link = &obj->lineObjs; *link; link = &(*link)->next) {
        kvlinenodetyp* n = *link;
        if (n->lineObj != lo) continue;
        if (lo->useCnt) --lo->useCnt;
        *link = n->next;
        const bool owned = n->owned != 0;
        std::free(n);
        if (owned && lo->useCnt == 0) FreeLineObj(lo);
        return 1;
    }
    return 0;
}

OVVISU_API int kvDelLineObj(kvlineobjtyp** handle, uint32_t* useCnt) {
    if (!handle || !useCnt) return 0;
    kvlineobjtyp* lo = *handle;
    *useCnt = lo ? lo->useCnt : 0;
    if (!lo || lo->useCnt) return 1;
    FreeLineObj(lo);
    *handle = nullptr;
    return 1;
}

OVVISU_API int kvEnableIObjLineObjDrawing(kviobjtyp* iobj, int drawFaces, int drawLineObjs) {
    if (!iobj) return 0;
    if (drawFaces) iobj->flags &= ~kIObjNoFaces; else iobj->flags |= kIObjNoFaces;
    if (drawLineObjs) iobj->flags &= ~kIObjNoLineObjs; else iobj->flags |= kIObjNoLineObjs;
    return 1;
}

OVVISU_API int kvSetLineObjMat(const matTyp* m, kvlineobjtyp* lo, uint32_t n, matTyp* old) {
    if (!m || !lo || n >= lo->matCnt || !lo->pmats) return 0;
    if ((m->Bits & kMatTextured) &&
        (m->texIndex < 0 || static_cast<uint32_t>(m->texIndex) >= lo->texCnt))
        return 0;
    if (old) kvMatFromPrepared(&lo->pmats[n], old);
    kvtextyp* tex = nullptr;
    if ((m->Bits & kMatTextured) && lo->texs) tex = lo->texs[m->texIndex];
    ShadeMaterialDerive(m, tex, &lo->pmats[n]);
    return 1;
}

OVVISU_API int kvSetTexsOfLineObj(kvlineobjtyp* lo, kvtextyp** texs) {
    if (!lo || !lo->texCnt || !texs || !lo->texs) return 0;
    std::memcpy(lo->texs, texs, sizeof(kvtextyp*) * lo->texCnt);
    kvRefreshLineObjMats(lo);
    return 1;
}

OVVISU_API int kvReplaceTexOfLineObjByIndex(uint32_t index, kvtextyp* tex, kvlineobjtyp* lo) {
    if (!lo || !lo->texCnt || !lo->texs || index >= lo->texCnt) return 0;
    lo->texs[index] = tex;
    kvRefreshLineObjMats(lo);
    return 1;
}
