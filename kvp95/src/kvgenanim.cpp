// Animated objects: animations generated from sampled matrices, putting them and named
// sub-animations into an object, mapping sub-objects to animations, and assigning a
// sub-animation to an instance.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "OvVisu.h"
#include "kvanimint.h"
#include "kvcore.h"

namespace {

float Dist2Genanim(const float* a, const float* b, int n) {
    float d = 0;
    for (int i = 0; i < n; ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

void AppendKeyGenanim(kvkeyphrasetyp* ph, float time, const float* vals) {
    kvkeytyp& k = ph->keys[ph->keyCnt++];
    k.time = time;
    k.useCount = 1;
    std::memcpy(k.vals, vals, ph->compCnt * sizeof(float));
}

void FreeGenerated(kvsimpleanimtyp* a) {
    kvDeleteAnimPhrases(a);
    std::free(a);
}

void DeleteRecords(kvsimpleanimtyp* recs, uint32_t cnt) {
    for (uint32_t i = 0; i < cnt; ++i) kvDeleteAnimPhrases(&recs[i]);
    std::free(recs);
}

// Instances of obj whose assignment points into the block lose it before the block goes.
void DropAssignmentsInto(kvobjtyp* obj, const kvsubanimtyp* block, uint32_t cnt) {
    if (!block) return;
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next)
        if (i->animAssign >= block && i->animAssign < block + cnt) i->animAssign = nullptr;
}

void FreeOldAnimations(kvobjtyp* obj) {
    for (uint32_t i = 0; i < obj->animCnt; ++i) kvDeleteAnimPhrases(&obj->anims[i]);
    std::free(obj->anims);
    obj->anims = nullptr;
    std::free(obj->animNos);
    obj->animNos = nullptr;
    DropAssignmentsInto(obj, obj->subAnims, obj->subAnimCnt);
    std::free(obj->subAnims);
    obj->subAnims = nullptr;
    obj->subAnimCnt = 0;
    std::free(obj->subObjExtra);
    obj->subObjExtra = nullptr;
    obj->animCnt = 0;
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next) {
        std::free(i->animStates);
        i->animStates = nullptr;
    }
}

bool Belongs(const kvsubanimtyp* d, const kvobjtyp* obj) {
    return d->anims == obj->anims && d->animCnt == obj->animCnt;
}

}  // namespace

int kvGenerateAnimFromKeys(uint32_t n, const kvmat44* mats, const float* times, const kvmat44 pre,
                           const kvmat44 post, kvsimpleanimtyp* parent, const vct3* pivot,
                           kvsimpleanimtyp** out) {
    if (!out || n == 0 || !mats || !times) return 0;
    float tmin = times[0], tmax = times[0];
    for (uint32_t i = 1; i < n; ++i) {
        if (times[i] < tmin) tmin = times[i];
        if (times[i] > tmax) tmax = times[i];
    }
    if (tmin >= tmax) return 0;
    kvsimpleanimtyp* a = kvAllocAnim(kvAnimSubObject);
    *out = a;
    if (!a) return 0;
    if (pre) kv::CopyMat(pre, a->pre);
    if (post) kv::CopyMat(post, a->post);
    if (pivot) a->pivot = *pivot;
    a->parent = parent;
    const uint32_t comps[3] = {3, 5, 3};
    const uint32_t interp[3] = {0, kvInterpSignFix | kvInterpSlerp, 0};
    for (int t = 0; t < 3; ++t) {
        kvkeyphrasetyp* ph = kvNewEmptyPhrase(n + 1, comps[t], interp[t]);
        if (!ph) {
            FreeGenerated(a);
            *out = nullptr;
            return 0;
        }
        ph->declStart = ph->curStart = tmin;
        ph->declEnd = ph->curEnd = tmax;
        kvTrack(a, t) = ph;
    }
    float lastPos[3] = {1e10f, 1e10f, 1e10f}, lastRot[3] = {1e10f, 1e10f, 1e10f};
    const float unit[3] = {1, 1, 1};
    for (uint32_t i = 0; i < n; ++i) {
        vct3 tr, sc;
        kvquattyp q;
        kvMakeTRSFromM(mats[i], &tr, &q, &sc);
        const float pos[3] = {tr.x, tr.y, tr.z}, scl[3] = {sc.x, sc.y, sc.z};
        if (Dist2Genanim(pos, lastPos, 3) > 1e-7f) {
            AppendKeyGenanim(a->pos, times[i], pos);
            std::memcpy(lastPos, pos, sizeof lastPos);
        }
        const float qv[3] = {q.x, q.y, q.z};
        if (Dist2Genanim(qv, lastRot, 3) > 1e-7f) {
            float angle = static_cast<float>(-2.0 * std::acos(static_cast<double>(q.w)));
            if (angle < 0) angle += 6.283185f;
            const float rot[5] = {q.x, q.y, q.z, q.w, angle};
            AppendKeyGenanim(a->rot, times[i], rot);
            std::memcpy(lastRot, qv, sizeof lastRot);
        }
        if (Dist2Genanim(scl, unit, 3) > 1e-7f) AppendKeyGenanim(a->scale, times[i], scl);
    }
    for (int t = 0; t < 3; ++t) {
        kvkeyphrasetyp*& ph = kvTrack(a, t);
        if (ph->keyCnt == 0) { kvDeleteKeyPhrase(&ph); continue; }
        if (!kvCalcKeyTangents(ph->keyCnt, ph->compCnt, ph->keys) || !kvKeyPhraseWrapTangents(ph)) {
            FreeGenerated(a);
            *out = nullptr;
            return 0;
        }
    }
    kvAnimStartHeading(a);
    return 1;
}

int kvFreeGeneratedAnim(kvsimpleanimtyp** pp) {
    if (!pp) return 0;
    if (!*pp) return 1;
    FreeGenerated(*pp);
    *pp = nullptr;
    return 1;
}

int kvPutGeneratedAnimsToObj(kvobjtyp* obj, uint32_t n, kvsimpleanimtyp** anims) {
    if (!obj) return 0;
    if (n == 0) return 1;
    if (!anims) return 0;
    auto* recs = static_cast<kvsimpleanimtyp*>(
        kvAllocZeroed("???", 99999, sizeof(kvsimpleanimtyp) * (n + 1), "", 0, "", 0));
    if (!recs) return 0;
    for (uint32_t i = 0; i < n; ++i) {
        kvsimpleanimtyp* src = anims[i];
        kvsimpleanimtyp* copy = nullptr;
        bool ok = false;
        if (src) {
            const uint32_t flags = src->flags;
            src->flags = kvAnimSimple;  // the stored form takes simple animations only
            ok = kvCopySimpleAnim(src, &copy) == 1;
            src->flags = flags;
        }
        if (!ok) {
            DeleteRecords(recs, i);
            return 0;
        }
        recs[i] = *copy;
        std::free(copy);
        recs[i].flags = src->flags;
        kv::CopyMat(src->pre, recs[i].pre);
        kv::CopyMat(src->post, recs[i].post);
        recs[i].pivot = src->pivot;
    }
    for (uint32_t i = 0; i < n; ++i) {
        recs[i].parent = nullptr;
        for (uint32_t j = 0; j < n; ++j)
            if (anims[i]->parent && anims[i]->parent == anims[j]) recs[i].parent = &recs[j];
    }
    if (obj->animCnt) FreeOldAnimations(obj);
    obj->animFrameRate = 1.0f;
    obj->animCnt = n + 1;
    obj->anims = recs;
    return 1;
}

int kvPutSubAnimsToObj(kvobjtyp* obj, uint32_t n, kvsubanimtyp** descs) {
    if (!obj) return 0;
    DropAssignmentsInto(obj, obj->subAnims, obj->subAnimCnt);
    std::free(obj->subAnims);
    obj->subAnims = nullptr;
    obj->subAnimCnt = 0;
    if (n == 0) return 1;
    if (!descs) return 0;
    size_t succTotal = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (!descs[i]) return 0;
        if (descs[i]->succCnt > 0 && descs[i]->succ) succTotal += static_cast<size_t>(descs[i]->succCnt);
    }
    auto* block = static_cast<kvsubanimtyp*>(kvAllocZeroed(
        "???", 99999, sizeof(kvsubanimtyp) * n + sizeof(int32_t) * succTotal, "", 0, "", 0));
    if (!block) return 0;
    auto* tail = reinterpret_cast<int32_t*>(block + n);
    for (uint32_t i = 0; i < n; ++i) {
        kvsubanimtyp& d = block[i];
        d = *descs[i];
        if (d.succCnt > 0 && d.succ) {
            std::memcpy(tail, descs[i]->succ, sizeof(int32_t) * static_cast<size_t>(d.succCnt));
            d.succ = tail;
            tail += d.succCnt;
        } else {
            // A count without successors would send readers into nothing.
            d.succCnt = 0;
            d.succ = nullptr;
        }
        d.flags &= ~kvSubAnimRun;
        d.anims = obj->anims;
        d.animCnt = obj->animCnt;
    }
    obj->subAnims = block;
    obj->subAnimCnt = n;
    return 1;
}

int kvDefineSubObAnimNos(kvobjtyp* obj, uint32_t n, const int32_t* triples) {
    if (!obj || !obj->subObjCnt || !obj->animCnt || !obj->anims || !obj->subAnims ||
        !obj->subAnimCnt || !(obj->anims[0].flags & kvAnimSubObject))
        return 0;
    auto* nos = static_cast<uint32_t*>(
        kvAllocZeroed("???", 99999, sizeof(uint32_t) * obj->subObjCnt, "", 0, "", 0));
    if (!nos) return 0;
    std::free(obj->animNos);
    obj->animNos = nos;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) nos[s] = obj->animCnt - 1;
    if (n == 0) return 1;
    if (!triples) return 0;
    bool anySub = false;
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t sub = triples[3 * i], anim = triples[3 * i + 1], sa = triples[3 * i + 2];
        if ((sub >= 0 && static_cast<uint32_t>(sub) >= obj->subObjCnt) ||
            (anim >= 0 && static_cast<uint32_t>(anim) >= obj->animCnt) ||
            (sa >= 0 && static_cast<uint32_t>(sa) >= obj->subAnimCnt))
            return 0;
        if (sub < 0 && anim >= 0)
            for (uint32_t s = 0; s < obj->subObjCnt; ++s) nos[s] = static_cast<uint32_t>(anim);
        if (sa >= 0) anySub = true;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t sub = triples[3 * i], anim = triples[3 * i + 1];
        if (sub >= 0 && anim >= 0) nos[sub] = static_cast<uint32_t>(anim);
    }
    if (!anySub) return 1;
    auto* extra = static_cast<int32_t*>(
        kvAllocZeroed("???", 99999, sizeof(int32_t) * obj->subObjCnt, "", 0, "", 0));
    if (!extra) return 0;
    std::free(obj->subObjExtra);
    obj->subObjExtra = extra;
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) extra[s] = -1;
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t sub = triples[3 * i], sa = triples[3 * i + 2];
        if (sub >= 0 && sa >= 0) extra[sub] = sa;
    }
    return 1;
}

int kvGenSubAnimation(float lead, float trail, int32_t pre, int32_t aft, int32_t flag,
                      const kvsubanimtyp* src, kvsubanimtyp* dst) {
    if (!src || !dst) return 0;
    *dst = *src;
    dst->pre = pre;
    dst->aft = aft;
    dst->start = src->start - lead;
    dst->end = src->end + trail;
    if (flag) dst->flags |= kvSubAnimGen;
    else dst->flags &= ~kvSubAnimGen;
    dst->succCnt = 0;
    dst->succ = nullptr;
    return 1;
}

int kvMakeEasySubAnimFromAnim(kvsimpleanimtyp* a, kvsubanimtyp* d, const char* name) {
    if (!a || !d || !(a->flags & kvAnimSubObject)) return 0;
    *d = kvsubanimtyp{};
    float start = 1e20f, end = -1e20f;
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        if (ph->declStart < start) start = ph->declStart;
        if (ph->declEnd > end) end = ph->declEnd;
    }
    if (start >= end) return 0;
    d->start = start;
    d->end = end;
    d->flags = kvSubAnimEasy;
    std::strncpy(d->name, name ? name : "Generated nameless subanimation", kvSubAnimNameSize - 1);
    d->name[kvSubAnimNameSize - 1] = '\0';
    return 1;
}

int kvAsignSubObjectAnimationToIObjAndSetTime(kviobjtyp* iobj, kvsubanimtyp* d, float t) {
    if (!iobj || !iobj->obj) return 0;
    kvobjtyp* obj = iobj->obj;
    if (!d || obj->animCnt) iobj->animAssign = d;
    if (d) {
        if (!(d->flags & kvSubAnimRun) && !Belongs(d, obj)) return 0;
        if (obj->animCnt && (d->flags & kvSubAnimRun)) kvApplyAssignment(obj, d);
        else kvSetAnimsToSubAnim(obj->animCnt, obj->anims, d);
    } else {
        kvSetAnimsToSubAnim(obj->animCnt, obj->anims, nullptr);
    }
    kvGeneralSetTimeOfIObj(iobj, t);
    return 1;
}

int kvAsignSubObjectAnimationToIObj(kviobjtyp* iobj, kvsubanimtyp* d) {
    return kvAsignSubObjectAnimationToIObjAndSetTime(iobj, d, iobj ? iobj->time : 0);
}

int kvGetObjAnimInfo(kvobjtyp* obj, uint32_t* animCnt, uint32_t* subAnimCnt, kvsubanimtyp** block,
                     float* fps) {
    if (animCnt) *animCnt = 0;
    if (subAnimCnt) *subAnimCnt = 0;
    if (!block) return 0;
    *block = nullptr;
    if (!obj) return 0;
    if (animCnt) *animCnt = obj->animCnt;
    if (subAnimCnt) *subAnimCnt = obj->subAnimCnt;
    *block = obj->subAnims;
    if (fps) *fps = obj->animFrameRate == 0 ? 15.0f : obj->animFrameRate;
    return 1;
}
