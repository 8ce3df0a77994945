// Joining placed instances into one temporary instance whose object carries all their
// geometry in world coordinates: what the list writers of object files write.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvjoin.h"
#include "kvobjcodec.h"

namespace kvjoin {

// The first n entries of a names chunk; an entry each of 0x01 0x00 without one.
std::string FirstEntries(const kvobjtyp* o) {
    std::string out;
    const char* c = o->subObjNames;
    size_t pos = 0;
    for (uint32_t e = 0; e < o->subObjCnt; ++e) {
        const size_t start = pos;
        while (c && pos < o->subObjNamesLen && c[pos] != 0) ++pos;
        if (!c || pos >= o->subObjNamesLen) {
            out.append("\x01", 1);
            out.push_back('\0');
            continue;
        }
        out.append(c + start, pos - start + 1);
        ++pos;
    }
    return out;
}

// The texture-name block's names of an object, one per slot (" " where missing).
std::vector<std::string> SlotNames(const kvobjtyp* o) {
    std::vector<std::string> names = kvo::TexBlockNames(o);
    for (std::string& n : names)
        if (n.empty()) n.push_back(' ');
    return names;
}

void CountIn(const kvobjtyp* o, Counts& c) {
    c.subs += o->subObjCnt;
    c.vnorms += o->vnormCnt;
    c.fnorms += o->fnormCnt;
    c.pnts += o->pntCnt;
    c.faces += o->areaCnt;
    c.mats += o->matCnt;
    c.texs += o->texCnt;
    c.lamps += o->lampCnt;
}

kvobjtyp* Alloc(const Counts& c) {
    kvo::ObjBlockCounts b;
    b.subs = c.subs;
    b.vnorms = c.vnorms;
    b.fnorms = c.fnorms;
    b.pnts = c.pnts;
    b.faces = c.faces;
    b.mats = c.mats;
    b.lamps = c.lamps;
    b.texs = c.texs;
    b.texBytes = c.texs ? c.texBytes : 0;
    return kvo::AllocObjBlock(b);
}

void Append(const kvobjtyp* o, const kvmat44 placement, const kvpreparedmattyp* pmats, bool ownMats, kvobjtyp* j,
            Counts& c) {
    kvmat44 m, inv;
    if (kv::IsUnitMarker(placement)) kv::SetIdentity(m); else kv::CopyMat(placement, m);
    if (!kv::InvertFull(m, inv)) kv::SetIdentity(inv);
    for (uint32_t k = 0; k < o->vnormCnt; ++k) j->vnorms[c.vnorms + k].n = kv::NormalUnder(o->vnorms[k].n, inv);
    for (uint32_t k = 0; k < o->fnormCnt; ++k) j->fnorms[c.fnorms + k].n = kv::NormalUnder(o->fnorms[k].n, inv);
    for (uint32_t k = 0; k < o->pntCnt; ++k) {
        kvpnttyp& p = j->pnts[c.pnts + k];
        const kvpnttyp& s = o->pnts[k];
        MCtoWC(&s.p, &p.p, m);
        p.u = p.u0 = s.u;
        p.v = p.v0 = s.v;
        p.flags = s.flags & (kPntMultiMaterial | kPntSmoothAndCrease);
        if (s.vnorm && s.vnorm >= o->vnorms && s.vnorm < o->vnorms + o->vnormCnt)
            p.vnorm = &j->vnorms[c.vnorms + uint32_t(s.vnorm - o->vnorms)];
    }
    for (uint32_t k = 0; k < o->areaCnt; ++k) {
        kvareatyp& a = j->areas[c.faces + k];
        const kvareatyp& s = o->areas[k];
        for (int e = 0; e < 4; ++e) {
            a.p[e] = s.p[e] + c.pnts;
            a.nb[e] = s.nb[e] + c.faces;
        }
        const uint32_t fn = (s.norm && s.norm >= o->fnorms && s.norm < o->fnorms + o->fnormCnt)
                                ? uint32_t(s.norm - o->fnorms) : 0;
        a.norm = j->fnormCnt ? &j->fnorms[c.fnorms + fn] : nullptr;
        a.d = a.norm ? kv::Dot(a.norm->n, j->pnts[a.p[0]].p) : 0;
        a.subObj = s.subObj + c.subs;
        a.matIndex = ownMats ? uint16_t(s.matIndex + c.mats) : s.matIndex;
        a.texIndex = ownMats ? int16_t(s.texIndex + int32_t(c.texs)) : s.texIndex;
        a.flags = s.flags;
    }
    for (uint32_t k = 0; ownMats && k < o->matCnt; ++k) {
        matTyp& mt = j->mats[c.mats + k];
        if (pmats) kvMatFromPrepared(&pmats[k], &mt); else mt = o->mats[k];
        mt.texIndex += int32_t(c.texs);
    }
    for (uint32_t k = 0; k < o->lampCnt; ++k) {
        kvlamptyp& l = j->lamps[c.lamps + k];
        std::memcpy(l.colour, o->lamps[k].colour, sizeof l.colour);
        MCtoWC(&o->lamps[k].pos, &l.pos, m);
    }
    for (uint32_t k = 0; k < o->subObjCnt; ++k) {
        kvsubobjtyp& s = j->subObjs[c.subs + k];
        const kvsubobjtyp& src = o->subObjs[k];
        const kvbox3typ box{src.box[0], src.box[1], src.box[2], src.box[3], src.box[4], src.box[5]};
        kvbox3typ wb;
        MCtoWCBBox(&box, &wb, m);
        const float b[6] = {wb.minx, wb.miny, wb.minz, wb.maxx, wb.maxy, wb.maxz};
        std::memcpy(s.box, b, sizeof b);
        s.pntCnt = src.pntCnt;
        s.areaCnt = src.areaCnt;
        s.flags = src.flags;
        s.id = c.subs + k;
        s.pnts = j->pnts ? j->pnts + c.pnts + uint32_t(src.pnts - o->pnts) : nullptr;
        s.areas = j->areas ? j->areas + c.faces + uint32_t(src.areas - o->areas) : nullptr;
    }
    CountIn(o, c);
}

}  // namespace kvjoin

namespace kvjoiniobjs {
struct JoinCounts : kvjoin::Counts {
    std::string names;
};

void WidenBox(const kviobjtyp* i, kvobjtyp* j, bool first) {
    const kvobjtyp* o = i->obj;
    kvmat44 m;
    if (kv::IsUnitMarker(i->pos)) kv::SetIdentity(m); else kv::CopyMat(i->pos, m);
    const kvbox3typ box{o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
    kvbox3typ wb;
    MCtoWCBBox(&box, &wb, m);
    if (first) {
        j->bmin = {wb.minx, wb.miny, wb.minz};
        j->bmax = {wb.maxx, wb.maxy, wb.maxz};
        return;
    }
    j->bmin = {std::min(j->bmin.x, wb.minx), std::min(j->bmin.y, wb.miny), std::min(j->bmin.z, wb.minz)};
    j->bmax = {std::max(j->bmax.x, wb.maxx), std::max(j->bmax.y, wb.maxy), std::max(j->bmax.z, wb.maxz)};
}
}  // namespace kvjoiniobjs

OVVISU_API int kvDelJoinedIObj(kviobjtyp** iobj) {
    if (!iobj) return 0;
    if (!*iobj) return 1;
    kvobjtyp* o = (*iobj)->obj;
    std::free((*iobj)->texs);
    std::free(*iobj);
    *iobj = nullptr;
    kvDelObj(&o);
    return 1;
}

OVVISU_API int kvJoinIObjsToIObj(kviobjtyp* const* list, uint32_t nameCnt, const char* const* names,
                                 kviobjtyp** out) {
    using namespace kvjoin;
    using namespace kvjoiniobjs;
    return kvo::Guarded([&]() -> int {
        if (!out) return 0;
        *out = nullptr;
        if (!list || !list[0]) return 0;
        JoinCounts total;
        std::vector<std::string> texNames;
        for (size_t k = 0; list[k]; ++k) {
            const kvobjtyp* o = list[k]->obj;
            if (!o) return 0;
            CountIn(o, total);
            for (const auto& n : SlotNames(o)) texNames.push_back(n);
            if (!(nameCnt && names)) total.names += FirstEntries(o);
        }
        if (total.mats > kMaxJoined || total.texs > kMaxJoined) return 0;
        for (const auto& n : texNames) total.texBytes += n.size() + 1;
        kvobjtyp* j = Alloc(total);
        kviobjtyp* inst = kvNew<kviobjtyp>();
        auto* texs = total.texs ? kvNew<kvtextyp*>(total.texs) : nullptr;
        if (!j || !inst || (total.texs && !texs)) {
            std::free(j);
            std::free(inst);
            std::free(texs);
            return 0;
        }
        if (!total.names.empty()) {
            j->subObjNames = static_cast<char*>(std::malloc(total.names.size()));
            if (j->subObjNames) {
                std::memcpy(j->subObjNames, total.names.data(), total.names.size());
                j->subObjNamesLen = uint32_t(total.names.size());
            }
        }
        char* at = j->texNames;
        for (const auto& n : texNames) {
            std::memcpy(at, n.c_str(), n.size() + 1);
            at += n.size() + 1;
        }
        JoinCounts base;
        for (size_t k = 0; list[k]; ++k) {
            const kviobjtyp* i = list[k];
            for (uint32_t t = 0; t < i->obj->texCnt && i->texs; ++t) texs[base.texs + t] = i->texs[t];
            Append(i->obj, i->pos, i->pmats, true, j, base);
            WidenBox(i, j, k == 0);
        }
        inst->obj = j;
        inst->texs = texs;
        kv::SetIdentity(inst->pos);
        inst->lampSwitch = list[0]->lampSwitch;
        inst->time = list[0]->time;
        inst->animTime = list[0]->animTime;
        inst->highlightSub = -1;
        *out = inst;
        return 1;
    });
}
