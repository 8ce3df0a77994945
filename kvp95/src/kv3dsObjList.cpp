// A DDD scene as a list of objects: every placed mesh becomes an object of its own, and the
// keyframer hierarchy is handed over as list entries with parent links and an animation list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kv3ds.h"
#include "kv3dsint.h"
#include "kvanimint.h"
#include "kvcore.h"
#include "kvobjcodec.h"

namespace kv3dslist {

struct MeshArgs {
    const float* scale;
    const kvdddopttyp* o;
    bool allowTwoSided;
    bool withLights;
    kvdddtyp* s;
    const char* const* texNames;
    bool centre;
};

void FreeConv(kvdddconvtyp*& c, bool withObject) {
    if (!c) return;
    if (withObject && c->obj) kvDelObj(&c->obj);
    std::free(c->lightNames);
    std::free(c);
    c = nullptr;
}

// "Light 0", "Light 1", ...: 8 bytes each, and one empty name at the end.
char* LightNames(uint32_t n) {
    char* block = kvNew<char>(8 * static_cast<size_t>(n) + 1);
    if (!block) return nullptr;
    for (uint32_t i = 0; i < n; ++i) std::snprintf(block + 8 * i, 8, "%s%2d", "Light", static_cast<int>(i % 100));
    return block;
}

// One mesh as an object under the placement's matrix; the record gets the object.
bool MeshToObj(const MeshArgs& a, kvdddplacetyp& pl, kvdddconvtyp* rec, vct3* ctrOut) {
    const kvdddmeshtyp* mesh = pl.mesh;
    kvdddtyp* s = a.s;
    // The materials the mesh's groups name, in the scene's order.
    for (kvdddmattyp* m = s->mats; m; m = m->next) m->used = 0;
    for (kvdddgrouptyp* g = mesh->groups; g; g = g->next)
        for (kvdddmattyp* m = s->mats; m; m = m->next)
            if (std::strcmp(m->name, g->name) == 0) { m->used = 1; break; }
    std::vector<const kvdddmattyp*> mats;
    std::vector<const char*> externals;
    uint32_t index = 0;
    for (kvdddmattyp* m = s->mats; m; m = m->next, ++index) {
        if (!m->used) continue;
        mats.push_back(m);
        externals.push_back(a.texNames ? a.texNames[index] : nullptr);
    }
    const char* defName = a.texNames && a.texNames[s->matCount] ? a.texNames[s->matCount] : " ";
    kv3ds::TexRecords tex = kv3ds::MakeTexRecords(mats, externals, *a.o);
    tex.blockBytes += std::strlen(defName) - 1;
    const uint32_t spots = a.withLights ? kv3ds::SpotCount(s) : 0;
    kvo::ObjBlockCounts c;
    c.subs = 1;
    c.pnts = mesh->pointCount;
    c.faces = mesh->faceCount;
    c.mats = static_cast<uint32_t>(mats.size()) + 1;
    c.lamps = spots;
    c.texs = tex.used + 1;
    c.texBytes = static_cast<size_t>(tex.blockBytes);
    kvobjtyp* o = kvo::AllocObjBlock(c);
    if (!o) return false;
    kv3ds::FillMaterials(mats, tex, a.o->twoSided, o->mats);
    int32_t on = 0, off = 0;
    if (a.withLights) kv3ds::FillSpotLamps(s, a.scale, o->lamps, on, off);
    vct3 lo{1e10f, 1e10f, 1e10f}, hi{-1e10f, -1e10f, -1e10f};
    for (uint16_t i = 0; i < mesh->pointCount; ++i) {
        kvpnttyp& p = o->pnts[i];
        p.p = {mesh->points[i * 3], mesh->points[i * 3 + 1], mesh->points[i * 3 + 2]};
        MCtoWCSelf(&p.p, pl.m);
        p.u = mesh->uv ? mesh->uv[i * 2] : p.p.x;
        p.v = mesh->uv ? mesh->uv[i * 2 + 1] : p.p.y;
        kv3ds::WidenBox(lo, hi, p.p);
    }
    const vct3 ctr = a.centre ? vct3{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2} : vct3{0, 0, 0};
    for (uint16_t i = 0; i < mesh->pointCount; ++i) o->pnts[i].p = kv::Sub(o->pnts[i].p, ctr);
    for (uint32_t i = 0; i < o->lampCnt; ++i) o->lamps[i].pos = kv::Sub(o->lamps[i].pos, ctr);
    o->bmin = kv::Sub(lo, ctr);
    o->bmax = kv::Sub(hi, ctr);
    kvsubobjtyp& so = o->subObjs[0];
    so.pntCnt = mesh->pointCount;
    so.pnts = o->pnts;
    so.areaCnt = mesh->faceCount;
    so.areas = o->areas;
    const float box[6] = {o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
    std::memcpy(so.box, box, sizeof box);
    if (mesh->noShadow || std::strncmp(mesh->name, "_NS_", 4) == 0) so.flags |= kSubLampPart;
    if (mesh->smoothing) so.flags |= kSubSmoothGroups;
    for (uint16_t f = 0; f < mesh->faceCount; ++f) {
        kvareatyp& ar = o->areas[f];
        for (int q = 0; q < 3; ++q) ar.p[q] = mesh->faces[f * 4 + q];
        ar.p[3] = ar.p[2];
        for (int q = 0; q < 4; ++q) ar.nb[q] = f;
        if (mesh->smoothing) ar.nb[0] = mesh->smoothing[f];
        ar.matIndex = 0xFFFF;
    }
    for (kvdddgrouptyp* g = mesh->groups; g; g = g->next) {
        int32_t used = -1, i = 0;
        for (const kvdddmattyp* m : mats) {
            if (std::strcmp(m->name, g->name) == 0) { used = i; break; }
            ++i;
        }
        if (used < 0) continue;
        for (uint16_t q = 0; q < g->count; ++q)
            if (g->faces[q] < mesh->faceCount) o->areas[g->faces[q]].matIndex = static_cast<uint16_t>(used);
    }
    kv3ds::FinishFaces(o, o->areas, o->areaCnt, tex, a.allowTwoSided, a.o->projection);
    kv3ds::FillTexBlock(tex, o->texNames, defName);
    ConnectToObjList(o);
    rec->obj = o;
    rec->lightNames = spots ? LightNames(spots) : nullptr;
    rec->ext[0] = hi.x - lo.x;
    rec->ext[1] = hi.y - lo.y;
    rec->ext[2] = hi.z - lo.z;
    const uint64_t size = 200ull + 68 + 80ull * mesh->pointCount + 64ull * (mesh->faceCount + c.mats) +
                          24ull * spots + tex.blockBytes;
    rec->size = static_cast<int32_t>(size);
    rec->transparent = kv3ds::AnyTransparent(o->mats, o->matCnt) ? 1 : 0;
    rec->lightsMostlyOn = spots && on >= off ? 1 : 0;
    kvmat44 T, inv;
    GetTransMat(ctr.x, ctr.y, ctr.z, T);
    if (!InvMat44(pl.m, inv)) kv::SetIdentity(inv);
    MulMat44(T, inv, rec->pre);
    *ctrOut = ctr;
    return true;
}

void MarkNodeAndParents(kvdddtyp* s, kvdddnodetyp* n) {
    for (int32_t steps = 0; n && !n->used && steps < s->nodeCount; ++steps) {
        n->used = 1;
        if (n->parent == -1) break;
        n = kvDDDFindNodeById(s->nodes, s->nodeCount, n->parent);
    }
}

struct ListBuild {
    kvdddtyp* s = nullptr;
    kvdddplacetyp* places = nullptr;
    int32_t placeCount = 0;
    int32_t hierarchy = 0;
    std::vector<kviobjtyp*> insts;
    kvsimpleanimtyp* anims = nullptr;
    uint32_t animCount = 0;
    kvdddobjtyp* entries = nullptr;
    uint32_t entryCount = 0;
};

void ClearConvs(kvdddtyp* s, bool withObjects) {
    for (kvdddmeshtyp* m = s->meshes; m; m = m->next) FreeConv(m->conv, withObjects);
}

void Undo(ListBuild& b) {
    for (kviobjtyp*& i : b.insts) {
        if (!i) continue;
        kvobjtyp* o = i->obj;
        kvDelIObj(&i, nullptr);
        if (o && !o->firstIObj) {
            for (kvdddmeshtyp* m = b.s->meshes; m; m = m->next)
                if (m->conv && m->conv->obj == o) m->conv->obj = nullptr;
            kvDelObj(&o);
        }
    }
    ClearConvs(b.s, true);
    uint32_t n = b.animCount;
    kvFreeAnimListMadeOfDDD(&n, &b.anims);
    std::free(b.anims);
    if (b.entries) {
        for (uint32_t i = 0; i < b.entryCount; ++i) {
            std::free(b.entries[i].name);
            std::free(b.entries[i].lightNames);
        }
        std::free(b.entries);
    }
    std::free(b.places);
}

char* CopyOrNull(const char* text) {
    char* out = nullptr;
    if (text) kvCopyText(&out, text);
    return out;
}

char* CopyLightNames(const kvdddconvtyp* rec) {
    if (!rec->lightNames || !rec->obj) return nullptr;
    const size_t n = 8 * static_cast<size_t>(rec->obj->lampCnt) + 1;
    char* out = kvNew<char>(n);
    if (out) std::memcpy(out, rec->lightNames, n);
    return out;
}

bool FillEntry(kvdddobjtyp& e, const kvdddplacetyp& pl) {
    const kvdddconvtyp* rec = pl.mesh->conv;
    kv::CopyMat(pl.m, e.m);
    e.obj = rec->obj;
    std::memcpy(e.ext, rec->ext, sizeof e.ext);
    e.size = rec->size;
    e.transparent = rec->transparent;
    e.lightsMostlyOn = rec->lightsMostlyOn;
    GetObjCnts(rec->obj, &e.counts[0], &e.counts[1], &e.counts[2], &e.counts[3], &e.counts[4]);
    e.name = CopyOrNull(pl.name);
    e.lightNames = CopyLightNames(rec);
    return e.name && (e.lightNames || !rec->lightNames);
}

// The node's animation from its placement (or identity matrices without one) and its tracks.
bool FillAnim(kvsimpleanimtyp& a, const kvdddnodetyp* n) {
    kv::SetIdentity(a.pre);
    kv::SetIdentity(a.post);
    a.pivot = {n->pivot[0], n->pivot[1], n->pivot[2]};
    if (const kvdddplacetyp* pl = n->placement) {
        if (const kvdddconvtyp* rec = pl->mesh->conv) {
            MulMat44(rec->pre, pl->invMesh, a.pre);
            kv::CopyMat(pl->scale, a.post);
            a.pivot = {pl->pivot[0], pl->pivot[1], pl->pivot[2]};
        }
    }
    return kv3ds::NodeTracksToAnim(n, &a);
}

bool ConvertPlacements(ListBuild& b, const MeshArgs& args) {
    for (int32_t i = 0; i < b.placeCount; ++i) {
        kvdddplacetyp& pl = b.places[i];
        kvdddconvtyp* rec = pl.mesh->conv;
        if (rec) {
            // Another node shows a mesh already converted: no object of its own.
            kvmat44 m;
            MulMat44(rec->pre, pl.m, m);
            kv::CopyMat(m, pl.m);
            continue;
        }
        rec = pl.mesh->conv = kvNew<kvdddconvtyp>();
        if (!rec) return false;
        MeshArgs a = args;
        a.withLights = i == 0;
        vct3 c{};
        if (!MeshToObj(a, pl, rec, &c)) return false;
        pl.ownsObject = 1;
        GetTransMat(c.x, c.y, c.z, pl.m);
        if (!kvMakeGeneralIObj(rec->obj, 0, nullptr, 0, pl.m, &b.insts[static_cast<size_t>(i)])) return false;
    }
    return true;
}

bool MakeUsable(ListBuild& b, const kvdddopttyp& o) {
    for (int32_t i = 0; i < b.placeCount; ++i) {
        kvdddplacetyp& pl = b.places[i];
        if (!pl.ownsObject) continue;
        kvdddconvtyp* rec = pl.mesh->conv;
        WeldSubObjPoints(rec->obj);
        DropUnusedPoints(rec->obj);
        for (uint32_t k = 0; k < rec->obj->pntCnt; ++k) {
            rec->obj->pnts[k].u0 = rec->obj->pnts[k].u;
            rec->obj->pnts[k].v0 = rec->obj->pnts[k].v;
        }
        uint32_t size = 0;
        if (!kvMakeUsableObj(&rec->obj, &size, static_cast<int>(o.smoothing), o.smoothAngle, 0, 0, 0, 0, nullptr, 0,
                             nullptr, 0))
            return false;
    }
    return true;
}

bool FillEntries(ListBuild& b) {
    kvdddtyp* s = b.s;
    uint32_t count = 0;
    if (b.hierarchy) {
        for (kvdddnodetyp* n = s->nodes; n; n = n->next) n->used = 0;
        for (kvdddnodetyp* n = s->nodes; n; n = n->next)
            if (!kv3ds::NameHasDummy(n->name) && kvDDDFindMeshByName(s->meshes, n->name)) MarkNodeAndParents(s, n);
        for (kvdddnodetyp* n = s->nodes; n; n = n->next) count += n->used ? 1 : 0;
    } else {
        count = static_cast<uint32_t>(b.placeCount);
    }
    if (count == 0) return false;
    b.entries = kvNew<kvdddobjtyp>(count);
    if (!b.entries) return false;
    b.entryCount = count;
    if (!b.hierarchy) {
        for (int32_t i = 0; i < b.placeCount; ++i) {
            b.entries[i].nodeIndex = -1;
            if (!FillEntry(b.entries[i], b.places[i])) return false;
        }
        return true;
    }
    std::vector<int32_t> entryOfNode(static_cast<size_t>(s->nodeCount), -1);
    uint32_t e = 0, idx = 0;
    for (kvdddnodetyp* n = s->nodes; n; n = n->next, ++idx) {
        if (n->used) entryOfNode[idx] = static_cast<int32_t>(e++);
    }
    idx = 0;
    for (kvdddnodetyp* n = s->nodes; n; n = n->next, ++idx) {
        if (!n->used) continue;
        kvdddobjtyp& ent = b.entries[entryOfNode[idx]];
        ent.nodeIndex = static_cast<int32_t>(idx);
        const kvdddplacetyp* pl = kv3ds::NameHasDummy(n->name) ? nullptr : n->placement;
        if (pl && pl->mesh->conv && pl->mesh->conv->obj) {
            if (!FillEntry(ent, *pl)) return false;
        } else if (n->instName[0]) {
            ent.name = CopyOrNull(n->instName);
            if (!ent.name) return false;
        }
        kvsimpleanimtyp* anim = b.anims ? &b.anims[idx] : nullptr;
        if (n->parent != -1) {
            uint32_t pi = 0;
            for (kvdddnodetyp* q = s->nodes; q; q = q->next, ++pi) {
                if (q->id != n->parent) continue;
                if (entryOfNode[pi] >= 0 && entryOfNode[pi] != entryOfNode[idx])
                    ent.parent = &b.entries[entryOfNode[pi]];
                if (anim) anim->parent = kv3ds::ParentWithoutCycle(anim, &b.anims[pi], b.animCount);
                break;
            }
        }
        if (anim && !FillAnim(*anim, n)) return false;
    }
    return true;
}

}  // namespace kv3dslist

OVVISU_API int kvDDDtoObjList2(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                               const int32_t* enable, const char* const* texNames, int32_t,
                               uint32_t* objCount, kvdddobjtyp** objs, uint32_t* animCount,
                               kvsimpleanimtyp** anims, float* firstFrame, float* lastFrame,
                               int32_t centre) {
    using namespace kv3dslist;
    if (objCount) *objCount = 0;
    if (objs) *objs = nullptr;
    if (animCount) *animCount = 0;
    if (anims) *anims = nullptr;
    if (firstFrame) *firstFrame = 0;
    if (lastFrame) *lastFrame = 0;
    if (!scene || !objCount || !objs) return 0;
    kvdddopttyp o = kv3ds::EffectiveOptions(opt);
    kv3ds::PrepareVote(scene, vote, o, false);
    float scale[3];
    kv3ds::EffectiveScale(scene, o, scale);
    ListBuild b;
    b.s = scene;
    ClearConvs(scene, false);
    if (!kvDDDPlaceMeshes(o.noHierarchy, scale, scene->meshes, scene->meshCount, scene->nodes, scene->nodeCount,
                          &b.placeCount, &b.places, &b.hierarchy)) {
        Undo(b);
        return 0;
    }
    b.insts.assign(static_cast<size_t>(b.placeCount) + 1, nullptr);
    if (b.hierarchy && scene->firstFrame != scene->lastFrame && scene->nodeCount > 0) {
        b.anims = kvNew<kvsimpleanimtyp>(static_cast<size_t>(scene->nodeCount));
        if (!b.anims) { Undo(b); return 0; }
        b.animCount = static_cast<uint32_t>(scene->nodeCount);
    }
    const MeshArgs args{scale, &o, !vote && !scene->votes, false, scene, texNames, centre != 0};
    std::vector<kviobjtyp*> made;
    bool ok = ConvertPlacements(b, args);
    if (ok) {
        for (kviobjtyp* i : b.insts)
            if (i) made.push_back(i);
        made.push_back(nullptr);
        ok = made.size() > 1 && kv3ds::VoteOrReapply(scene, made.data(), enable, vote);
    }
    ok = ok && MakeUsable(b, o) && FillEntries(b);
    if (!ok) { Undo(b); return 0; }
    for (kviobjtyp*& i : b.insts)
        if (i) kvDelIObj(&i, nullptr);
    ClearConvs(scene, false);
    std::free(b.places);
    *objCount = b.entryCount;
    *objs = b.entries;
    if (animCount) *animCount = b.animCount;
    if (anims) *anims = b.anims;
    else {
        uint32_t n = b.animCount;
        kvFreeAnimListMadeOfDDD(&n, &b.anims);
    }
    if (firstFrame) *firstFrame = static_cast<float>(scene->firstFrame);
    if (lastFrame) *lastFrame = static_cast<float>(scene->lastFrame);
    return 1;
}

OVVISU_API int kvDDDtoObjList(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                              const int32_t* enable, const char* const* texNames, int32_t unused,
                              uint32_t* objCount, kvdddobjtyp** objs, uint32_t* animCount,
                              kvsimpleanimtyp** anims, float* firstFrame, float* lastFrame) {
    return kvDDDtoObjList2(scene, opt, vote, enable, texNames, unused, objCount, objs, animCount, anims, firstFrame,
                           lastFrame, 1);
}

OVVISU_API int kvFreeObjListMadeOfDDD(uint32_t* count, kvdddobjtyp** list) {
    if (!count || !list || *count == 0 || !*list) return 1;
    for (uint32_t i = 0; i < *count; ++i) {
        std::free((*list)[i].name);
        std::free((*list)[i].lightNames);
    }
    std::free(*list);
    *list = nullptr;
    *count = 0;
    return 1;
}

OVVISU_API int kvFreeAnimListMadeOfDDD(uint32_t* count, kvsimpleanimtyp** list) {
    if (!count || !list || *count == 0 || !*list) return 1;
    for (uint32_t i = 0; i < *count; ++i) kvDeleteAnimPhrases(&(*list)[i]);
    std::free(*list);
    *list = nullptr;
    *count = 0;
    return 1;
}
