// The animation chunks of object files: chunk 20 (animation records with their tracks, the
// animation groups, key headers, key values and one animation index per sub-object) and
// chunk 21 (one second-animation index per sub-object). The writers gather the animations of
// the written instances, re-expressed in the file's coordinates; the reader rebuilds them.
//
// Chunk 20: header 108 bytes (60 frame rate, 64 animation count, 68 group count, 72 member
// values, 76 keys, 80 value floats, 84 sub-object entries, 88..104 offsets of the five areas)
// | animation records (148 + 32 per track) | groups (148 + 4 per member) | key headers |
// key values | sub-object entries.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvanimint.h"
#include "kvanimkeys.h"
#include "kverror.h"
#include "kvobjcodec.h"

using kvo::AppendAnimChunk;
using kvo::In;
using kvo::Out;

namespace {

constexpr uint32_t kChunkHead = 108;
constexpr uint32_t kAnimRec = 148;
constexpr uint32_t kTrackRec = 32;
constexpr uint32_t kGroupRec = 148;
constexpr uint32_t kGroupAbsolute = 0x4;  // the run numbers in the name field are absolute
constexpr uint32_t kGroupFirst = 0x8;     // the first group of an object
constexpr uint32_t kAnimAsTheyStand = 0x2;

using kv::KeyGroups;
using kv::kKeyWidth;

// ---- reading --------------------------------------------------------------------------------------

using TrackIn = kv::StoredTrack;

struct AnimIn {
    kvmat44 pre, post;
    vct3 pivot;
    int32_t parent;
    bool has[4] = {false, false, false, false};
    TrackIn tracks[4];
};

struct GroupIn {
    uint8_t name[kvSubAnimNameSize];
    float start, end;
    uint16_t pre, aft;
    uint32_t flags;
    std::vector<int32_t> members;
};

struct ChunkIn {
    float rate = 0;
    uint32_t valueOffset = 0, valueCnt = 0;
    std::vector<AnimIn> anims;
    std::vector<GroupIn> groups;
    std::vector<uint32_t> subEntries;
};

void GetMat(In& r, kvmat44 m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = r.F32();
}

bool ParseAnims(const uint8_t* c, uint32_t len, uint32_t at, uint32_t n, ChunkIn& out) {
    In r(c, len);
    r.Skip(at);
    if (n > r.Remaining() / kAnimRec) return false;
    out.anims.resize(n);
    for (AnimIn& a : out.anims) {
        GetMat(r, a.pre);
        GetMat(r, a.post);
        const uint32_t tracks = r.U32();
        a.pivot.x = r.F32();
        a.pivot.y = r.F32();
        a.pivot.z = r.F32();
        a.parent = int32_t(r.U32());
        if (a.parent < -1 || a.parent >= int32_t(n)) return false;
        for (int t = 0; t < 4; ++t) {
            if (!(tracks & (1u << t))) continue;
            TrackIn& d = a.tracks[t];
            d.keyCnt = int32_t(r.U32());
            d.comps = r.U32();
            d.keyOffset = r.U32();
            d.start = r.F32();
            d.end = r.F32();
            d.pre = int32_t(r.U32());
            d.aft = int32_t(r.U32());
            d.slerp = r.U32();
            if (d.keyCnt < 1 || d.comps < 1 || d.comps > kKeyWidth[t] || d.keyOffset > len ||
                uint32_t(d.keyCnt) > (len - d.keyOffset) / 12)
                return false;
            a.has[t] = true;
        }
    }
    return r.Ok();
}

bool ParseGroups(const uint8_t* c, uint32_t len, uint32_t at, uint32_t n, ChunkIn& out) {
    In r(c, len);
    r.Skip(at);
    if (n > r.Remaining() / kGroupRec) return false;
    out.groups.resize(n);
    for (GroupIn& g : out.groups) {
        const uint8_t* name = r.Take(kvSubAnimNameSize);
        if (!name) return false;
        std::memcpy(g.name, name, sizeof g.name);
        if (!std::memchr(g.name, 0, kvSubAnimRunNameMax)) g.name[kvSubAnimRunNameMax - 1] = 0;
        const uint32_t members = r.U32();
        g.start = r.F32();
        g.end = r.F32();
        g.pre = r.U16();
        g.aft = r.U16();
        g.flags = r.U32();
        if (members > r.Remaining() / 4) return false;
        g.members.resize(members);
        for (int32_t& m : g.members) m = int32_t(r.U32());
    }
    return r.Ok();
}

bool ParseChunk(const uint8_t* c, uint32_t len, uint32_t subCnt, ChunkIn& out) {
    if (len < kChunkHead) return false;
    In h(c, len);
    h.Skip(60);
    out.rate = h.F32();
    const uint32_t animCnt = h.U32(), groupCnt = h.U32();
    h.Skip(8);
    out.valueCnt = h.U32();
    const uint32_t entries = h.U32();
    const uint32_t animAt = h.U32(), groupAt = h.U32();
    h.U32();
    out.valueOffset = h.U32();
    const uint32_t subAt = h.U32();
    if (!animCnt) return true;
    if (uint64_t(out.valueOffset) + 4ull * out.valueCnt > len) return false;
    if (entries != subCnt || uint64_t(subAt) + 4ull * entries > len) return false;
    if (!ParseAnims(c, len, animAt, animCnt, out) || !ParseGroups(c, len, groupAt, groupCnt, out))
        return false;
    In s(c + subAt, 4ull * entries);
    out.subEntries.resize(entries);
    for (uint32_t& e : out.subEntries) {
        e = s.U32();
        if (e >= animCnt) return false;
    }
    return true;
}

// One stored track into a new key phrase; null for a track that does not fit the chunk or
// when memory runs out.
kvkeyphrasetyp* BuildPhrase(const uint8_t* c, uint32_t len, const ChunkIn& in, const TrackIn& d,
                            int track) {
    const uint32_t width = kKeyWidth[track];
    kvkeytyp* keys = kvAllocKeyArray(uint32_t(d.keyCnt), d.comps);
    if (!keys) return nullptr;
    kv::ByteReader r(c, len);
    r.Seek(d.keyOffset);
    for (int32_t i = 0; i < d.keyCnt; ++i) {
        kvkeytyp& k = keys[i];
        uint32_t index = 0;
        if (!kv::ReadKeyRecord(r, k, index) || uint64_t(index) + width * KeyGroups(k.flags) > in.valueCnt) {
            kvFreeKeyArray(keys);
            return nullptr;
        }
        kv::ReadValueGroup(c, in.valueOffset, index, d.comps, k.vals);
        if (k.flags & kvKeyOwnTangents) {
            kv::ReadValueGroup(c, in.valueOffset, index + width, d.comps, k.tin);
            kv::ReadValueGroup(c, in.valueOffset, index + 2 * width, d.comps, k.tout);
        }
    }
    return kv::DefineStoredPhrase(d, keys, track);
}

void FreeRecords(kvsimpleanimtyp* recs, size_t n) {
    for (size_t i = 0; i < n; ++i) kvDeleteAnimPhrases(&recs[i]);
    std::free(recs);
}

kvsimpleanimtyp* BuildRecords(const uint8_t* c, uint32_t len, const ChunkIn& in) {
    const size_t n = in.anims.size();
    auto* recs = static_cast<kvsimpleanimtyp*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(kvsimpleanimtyp) * n, "kvsimpleanimtyp", int(n), "", 0));
    if (!recs) return nullptr;
    for (size_t i = 0; i < n; ++i) {
        const AnimIn& a = in.anims[i];
        kvsimpleanimtyp& r = recs[i];
        r.flags = kvAnimSubObject;
        r.cachedTime = kvAnimTimeInvalid;
        kv::CopyMat(a.pre, r.pre);
        kv::CopyMat(a.post, r.post);
        r.pivot = a.pivot;
        r.parent = a.parent >= 0 ? &recs[a.parent] : nullptr;
        for (int t = 0; t < 4; ++t) {
            if (!a.has[t]) continue;
            kvTrack(&r, t) = BuildPhrase(c, len, in, a.tracks[t], t);
            if (!kvTrack(&r, t)) {
                FreeRecords(recs, i + 1);
                return nullptr;
            }
            if (t == 0) kvAnimStartHeading(&r);
        }
    }
    return recs;
}

kvsubanimtyp* BuildGroups(const ChunkIn& in, kvsimpleanimtyp* recs) {
    size_t members = 0;
    for (const GroupIn& g : in.groups) members += g.members.size();
    const size_t n = in.groups.size();
    auto* block = static_cast<kvsubanimtyp*>(kvAllocZeroed(
        __FILE__, __LINE__, sizeof(kvsubanimtyp) * n + sizeof(int32_t) * members, "kvsubanimtyp", int(n), "", 0));
    if (!block) return nullptr;
    auto* tail = reinterpret_cast<int32_t*>(block + n);
    for (size_t i = 0; i < n; ++i) {
        const GroupIn& g = in.groups[i];
        kvsubanimtyp& d = block[i];
        std::memcpy(d.name, g.name, sizeof d.name);
        d.start = g.start;
        d.end = g.end;
        d.pre = g.pre;
        d.aft = g.aft;
        d.flags = g.flags;
        d.succCnt = int32_t(g.members.size());
        d.succ = g.members.empty() ? nullptr : tail;
        std::copy(g.members.begin(), g.members.end(), tail);
        tail += g.members.size();
        d.anims = recs;
        d.animCnt = uint32_t(in.anims.size());
    }
    return block;
}

void DropOldAnimations(kvobjtyp* obj) {
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next)
        if (obj->subAnims && i->animAssign >= obj->subAnims && i->animAssign < obj->subAnims + obj->subAnimCnt)
            i->animAssign = nullptr;
    kvFreeObjAnims(obj);
    std::free(obj->animNos);
    obj->animNos = nullptr;
    std::free(obj->subAnims);
    obj->subAnims = nullptr;
    obj->subAnimCnt = 0;
}

// Every instance gets a state per sub-object that points at its sub-object's animation.
bool RefreshInstanceStates(kvobjtyp* obj) {
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next) {
        auto* states = kvNew<kvsubanimstatetyp>(obj->subObjCnt ? obj->subObjCnt : 1);
        if (!states) return false;
        for (uint32_t s = 0; s < obj->subObjCnt; ++s) states[s].sanim = kvAnimAt(obj, obj->animNos[s]);
        std::free(i->animStates);
        i->animStates = states;
    }
    return true;
}

}  // namespace

namespace kvo {

bool AppendAnimChunk(kvobjtyp* obj, const uint8_t* c, uint32_t len) {
    ChunkIn in;
    if (!ParseChunk(c, len, obj->subObjCnt, in)) {
        kvReportError(kvErrFileContents, "Animation chunk does not fit its length");
        return false;
    }
    if (in.anims.empty()) {
        DropOldAnimations(obj);
        return true;
    }
    kvsimpleanimtyp* recs = BuildRecords(c, len, in);
    if (!recs) return false;
    kvsubanimtyp* groups = BuildGroups(in, recs);
    auto* nos = static_cast<uint32_t*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(uint32_t) * std::max<uint32_t>(obj->subObjCnt, 1), "uint32", 1, "", 0));
    if (!groups || !nos) {
        FreeRecords(recs, in.anims.size());
        std::free(groups);
        std::free(nos);
        return false;
    }
    DropOldAnimations(obj);
    std::copy(in.subEntries.begin(), in.subEntries.end(), nos);
    obj->animFrameRate = in.rate;
    obj->anims = recs;
    obj->animCnt = uint32_t(in.anims.size());
    obj->subAnims = groups;
    obj->subAnimCnt = uint32_t(in.groups.size());
    obj->animNos = nos;
    return RefreshInstanceStates(obj);
}

}  // namespace kvo

// ---- writing --------------------------------------------------------------------------------------
namespace {

struct TrackOut {
    const kvkeyphrasetyp* ph;
    int type;
    float scale;
    uint32_t keyOffset = 0;
};

struct AnimOut {
    kvsimpleanimtyp* src;   // null for the default animation
    kvmat44 m1, m2;
    int32_t parent = -1;
};

struct GroupOut {
    kvsubanimtyp d;
};

// Gathers what chunk 20 holds, then lays it out and writes it.
class AnimChunkWriter {
public:
    std::vector<TrackOut> tracks;   // in the order the phrases were found
    std::vector<AnimOut> anims;
    std::vector<kvsubanimtyp> groups;
    std::vector<int32_t> subEntries;

    void CollectTracks(kvsimpleanimtyp* list, uint32_t n, float scale) {
        for (uint32_t i = 0; i < n; ++i)
            for (int t = 0; t < 4; ++t) {
                const kvkeyphrasetyp* ph = kvTrack(&list[i], t);
                if (!ph || !ph->keys) continue;
                const bool known = std::any_of(tracks.begin(), tracks.end(),
                                               [ph](const TrackOut& o) { return o.ph->keys == ph->keys; });
                if (!known) tracks.push_back({ph, t, scale});
            }
    }

    // Animations of one list; parents become chunk indices.
    void AddAnims(kvsimpleanimtyp* list, uint32_t n) {
        const int32_t base = int32_t(anims.size());
        for (uint32_t i = 0; i < n; ++i) {
            AnimOut a;
            a.src = &list[i];
            kv::CopyMat(list[i].pre, a.m1);
            kv::CopyMat(list[i].post, a.m2);
            if (list[i].parent && list[i].parent >= list && list[i].parent < list + n)
                a.parent = base + int32_t(list[i].parent - list);
            anims.push_back(a);
        }
    }

    void AddDefaultAnim() {
        AnimOut a;
        a.src = nullptr;
        kv::SetIdentity(a.m1);
        kv::SetIdentity(a.m2);
        anims.push_back(a);
    }

    std::vector<uint8_t> Encode(float rate) {
        std::vector<const TrackOut*> order;  // the list's order: reverse of discovery
        for (auto it = tracks.rbegin(); it != tracks.rend(); ++it) order.push_back(&*it);
        uint32_t animBytes = 0, groupBytes = 0, members = 0, keyCnt = 0, keyBytes = 0, valueCnt = 0;
        for (const AnimOut& a : anims) animBytes += kAnimRec + kTrackRec * TrackCount(a);
        for (const kvsubanimtyp& g : groups) {
            const uint32_t m = g.succCnt > 0 && g.succ ? uint32_t(g.succCnt) : 0;
            groupBytes += kGroupRec + 4 * m;
            members += m;
        }
        const uint32_t keyAt = kChunkHead + animBytes + groupBytes;
        for (const TrackOut* t : order) {
            const_cast<TrackOut*>(t)->keyOffset = keyAt + keyBytes;
            for (int32_t k = 0; k < t->ph->keyCnt; ++k) {
                keyBytes += kv::KeyRecordBytes(t->ph->keys[k].flags);
                valueCnt += kKeyWidth[t->type] * KeyGroups(t->ph->keys[k].flags);
                ++keyCnt;
            }
        }
        Out o;
        o.Reserve(keyAt + keyBytes + 4 * valueCnt + 4 * subEntries.size());
        o.Zero(60);
        o.F32(rate);
        for (uint32_t v : {uint32_t(anims.size()), uint32_t(groups.size()), members, keyCnt, valueCnt,
                           uint32_t(subEntries.size()), kChunkHead, kChunkHead + animBytes, keyAt,
                           keyAt + keyBytes, keyAt + keyBytes + 4 * valueCnt})
            o.U32(v);
        for (const AnimOut& a : anims) EncodeAnim(o, a);
        EncodeGroups(o);
        EncodeKeys(o, order);
        EncodeValues(o, order);
        for (int32_t e : subEntries) o.U32(uint32_t(e));
        return o.Data();
    }

private:
    static uint32_t TrackCount(const AnimOut& a) {
        uint32_t n = 0;
        if (a.src)
            for (int t = 0; t < 4; ++t) n += kTrack(a.src, t) ? 1 : 0;
        return n;
    }
    static kvkeyphrasetyp* kTrack(kvsimpleanimtyp* a, int t) {
        kvkeyphrasetyp* ph = kvTrack(a, t);
        return ph && ph->keys ? ph : nullptr;
    }
    const TrackOut* Find(const kvkeyphrasetyp* ph) const {
        for (const TrackOut& t : tracks)
            if (t.ph->keys == ph->keys) return &t;
        return nullptr;
    }
    void EncodeAnim(Out& o, const AnimOut& a) const {
        for (const kvmat44* m : {&a.m1, &a.m2})
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) o.F32((*m)[i][j]);
        uint32_t present = 0;
        for (int t = 0; t < 4; ++t)
            if (a.src && kTrack(a.src, t)) present |= 1u << t;
        o.U32(present);
        const vct3 pivot = a.src ? a.src->pivot : vct3{0, 0, 0};
        o.F32(pivot.x);
        o.F32(pivot.y);
        o.F32(pivot.z);
        o.U32(uint32_t(a.parent));
        for (int t = 0; t < 4; ++t) {
            const kvkeyphrasetyp* ph = a.src ? kTrack(a.src, t) : nullptr;
            if (!ph) continue;
            const TrackOut* to = Find(ph);
            kv::PutTrackRecord(o, *ph, to->keyOffset, to->scale);
        }
    }
    void EncodeGroups(Out& o) const {
        int32_t base = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            const kvsubanimtyp& d = groups[g];
            const uint32_t m = d.succCnt > 0 && d.succ ? uint32_t(d.succCnt) : 0;
            o.Bytes(d.name, kvSubAnimNameSize);
            o.U32(m);
            o.F32(d.start);
            o.F32(d.end);
            o.U16(uint16_t(d.pre));
            o.U16(uint16_t(d.aft));
            o.U32(d.flags);
            for (uint32_t k = 0; k < m; ++k) o.U32(uint32_t(d.succ[k] + base));
            if (d.flags & kGroupFirst) base = int32_t(g);
        }
    }
    static void EncodeKeys(Out& o, const std::vector<const TrackOut*>& order) {
        uint32_t valueIndex = 0;
        for (const TrackOut* t : order)
            for (int32_t i = 0; i < t->ph->keyCnt; ++i) {
                const kvkeytyp& k = t->ph->keys[i];
                kv::PutKeyRecord(o, k, valueIndex, t->scale);
                valueIndex += kKeyWidth[t->type] * KeyGroups(k.flags);
            }
    }
    static void EncodeValues(Out& o, const std::vector<const TrackOut*>& order) {
        for (const TrackOut* t : order) {
            const uint32_t width = kKeyWidth[t->type];
            for (int32_t i = 0; i < t->ph->keyCnt; ++i) {
                const kvkeytyp& k = t->ph->keys[i];
                kv::PutValueGroup(o, k.vals, t->ph->compCnt, width);
                if (k.flags & kvKeyOwnTangents) {
                    kv::PutValueGroup(o, k.tin, t->ph->compCnt, width);
                    kv::PutValueGroup(o, k.tout, t->ph->compCnt, width);
                }
            }
        }
    }
};

void RealMatrixObjAnimChunks(const kvmat44 m, kvmat44 out) {
    if (kv::IsUnitMarker(m)) kv::SetIdentity(out); else kv::CopyMat(m, out);
}

// The animation's matrices in the file's frame: the instance's world matrix w, moved by the
// writer's offset and turned half about z.
void ReExpress(AnimOut& a, const kvmat44 w, const float* offset) {
    kvmat44 p;
    kv::SetIdentity(p);
    p[0][0] = p[1][1] = -1;
    const float t[3] = {offset ? offset[0] : 0.0f, offset ? offset[1] : 0.0f, offset ? offset[2] : 0.0f};
    const bool asTheyStand = !a.src || (a.src->flags & kAnimAsTheyStand);
    kvmat44 r;
    if (!asTheyStand) {
        kvmat44 b, invB;
        if (kvGetAnimTrafAt(a.src, 0, b) != 1) kv::SetIdentity(b);
        RealMatrixObjAnimChunks(b, b);
        if (!kv::InvertFull(b, invB)) kv::SetIdentity(invB);
        MulMat44(invB, w, r);
    }
    kvmat44 x, invX;
    GetTransMat(-t[0], -t[1], -t[2], x);
    PreConcatMat44(w, x);
    PostConcatMat44(p, x);
    if (!kv::InvertFull(x, invX)) kv::SetIdentity(invX);
    RealMatrixObjAnimChunks(a.m1, a.m1);
    PreConcatMat44(invX, a.m1);
    kvmat44 y, z;
    GetTransMat(-t[0], -t[1], -t[2], y);
    MulMat44(asTheyStand ? w : r, y, z);
    PostConcatMat44(p, z);
    RealMatrixObjAnimChunks(a.m2, a.m2);
    PostConcatMat44(z, a.m2);
}

void InstanceMatrix(const kviobjtyp* i, kvmat44 w) { RealMatrixObjAnimChunks(i->pos, w); }

struct WriteRequest {
    const char* path;
    kviobjtyp* const* iobjs;
    const int32_t* animIdx;       // one per instance, or null
    const uint32_t* subIdx;       // one per sub-object of the single instance, or null
    uint32_t groupCnt;
    const kvsubanimtyp* groups;
    const float* offset;
    float rate;
};

bool SuppliedGroups(const WriteRequest& q, AnimChunkWriter& w, kvsimpleanimtyp** list, uint32_t* cnt) {
    w.groups.assign(q.groups, q.groups + q.groupCnt);
    for (size_t g = 0; g < w.groups.size(); ++g) {
        kvsubanimtyp& d = w.groups[g];
        d.flags = (g == 0 ? d.flags | kGroupFirst : d.flags & ~kGroupFirst) & ~kGroupAbsolute;
        if (d.anims != w.groups[0].anims || d.animCnt != w.groups[0].animCnt) return false;
    }
    *list = w.groups[0].anims;
    *cnt = *list ? w.groups[0].animCnt : 0;
    w.CollectTracks(*list, *cnt, 1.0f);
    w.AddAnims(*list, *cnt);
    for (uint32_t a = 0; a < *cnt; ++a) {
        // Each animation is re-expressed with the first instance that uses it.
        for (size_t k = 0; q.iobjs[k]; ++k) {
            const bool uses = q.subIdx ? std::find(q.subIdx, q.subIdx + q.iobjs[k]->obj->subObjCnt, a) !=
                                             q.subIdx + q.iobjs[k]->obj->subObjCnt
                                       : q.animIdx[k] == int32_t(a);
            if (!uses) continue;
            kvmat44 m;
            InstanceMatrix(q.iobjs[k], m);
            ReExpress(w.anims[a], m, q.offset);
            break;
        }
    }
    return true;
}

void MergedGroups(const WriteRequest& q, AnimChunkWriter& w, bool needDefault) {
    int32_t animBase = 0, subBase = 0;
    std::vector<size_t> firstAnimOf;
    for (size_t k = 0; q.iobjs[k]; ++k) {
        kvobjtyp* o = q.iobjs[k]->obj;
        const float d = o->animFrameRate != 0 ? q.rate / o->animFrameRate : 1.0f;
        for (uint32_t g = 0; g < o->subAnimCnt; ++g) {
            kvsubanimtyp s = o->subAnims[g];
            s.flags = g == 0 ? s.flags | kGroupFirst : s.flags & ~kGroupFirst;
            s.start *= d;
            s.end *= d;
            s.name[kvSubAnimRunNameMax] = 0;
            kvsubanimrun run = kvGetSubAnimRun(s);
            if (s.flags & kGroupAbsolute) {
                run.firstAnim += animBase;
                run.firstSub += subBase;
            } else {
                run = {animBase, int32_t(o->animCnt), subBase, int32_t(o->subObjCnt)};
            }
            kvSetSubAnimRun(s, run);
            s.flags |= kGroupAbsolute;
            w.groups.push_back(s);
        }
        w.CollectTracks(o->anims, o->anims ? o->animCnt : 0, d);
        kvmat44 m;
        InstanceMatrix(q.iobjs[k], m);
        const size_t first = w.anims.size();
        w.AddAnims(o->anims, o->anims ? o->animCnt : 0);
        for (size_t a = first; a < w.anims.size(); ++a) ReExpress(w.anims[a], m, q.offset);
        animBase += int32_t(o->animCnt);
        subBase += int32_t(o->subObjCnt);
    }
    if (needDefault) {
        w.AddDefaultAnim();
        kvmat44 m;
        InstanceMatrix(q.iobjs[0], m);
        ReExpress(w.anims.back(), m, q.offset);
    }
}

void SubEntries(const WriteRequest& q, AnimChunkWriter& w, bool supplied) {
    int32_t animBase = 0;
    int32_t total = 0;
    for (size_t k = 0; q.iobjs[k]; ++k) total += int32_t(q.iobjs[k]->obj->animCnt);
    for (size_t k = 0; q.iobjs[k]; ++k) {
        const kvobjtyp* o = q.iobjs[k]->obj;
        for (uint32_t s = 0; s < o->subObjCnt; ++s) {
            if (q.subIdx) w.subEntries.push_back(int32_t(q.subIdx[s]));
            else if (supplied) w.subEntries.push_back(q.animIdx[k]);
            else if (o->animNos) w.subEntries.push_back(int32_t(o->animNos[s]) + animBase);
            else w.subEntries.push_back(total);
        }
        animBase += int32_t(o->animCnt);
    }
}

// Chunk 21 when some object carries second-animation indices; -1 stays "none".
bool AddSecondAnimChunk(const WriteRequest& q) {
    bool any = false;
    for (size_t k = 0; q.iobjs[k]; ++k) any = any || q.iobjs[k]->obj->subObjExtra;
    if (!any) return true;
    Out o;
    int32_t animBase = 0;
    for (size_t k = 0; q.iobjs[k]; ++k) {
        const kvobjtyp* ob = q.iobjs[k]->obj;
        for (uint32_t s = 0; s < ob->subObjCnt; ++s) {
            const int32_t v = ob->subObjExtra ? ob->subObjExtra[s] : -1;
            o.U32(uint32_t(v < 0 ? -1 : v + animBase));
        }
        animBase += int32_t(ob->animCnt);
    }
    return KVOAddChunk(q.path, kvoChunkSecondAnims, uint32_t(o.Size()), o.Data().data()) == 1;
}

int WriteAnimChunks(const WriteRequest& q) {
    if (!q.path || !q.iobjs || !q.iobjs[0]) return 1;
    uint32_t objGroups = 0;
    bool someWithout = false;
    for (size_t k = 0; q.iobjs[k]; ++k) {
        const kvobjtyp* o = q.iobjs[k]->obj;
        if (!o) return 0;
        objGroups += o->subAnimCnt;
        someWithout = someWithout || !o->animCnt;
    }
    const bool supplied = (q.animIdx || q.subIdx) && q.groupCnt > 0 && q.groups;
    if (!objGroups && !supplied) return 1;
    try {
        AnimChunkWriter w;
        kvsimpleanimtyp* list = nullptr;
        uint32_t cnt = 0;
        if (supplied) {
            if (!SuppliedGroups(q, w, &list, &cnt)) return 0;
        } else {
            MergedGroups(q, w, someWithout);
        }
        SubEntries(q, w, supplied);
        const std::vector<uint8_t> chunk = w.Encode(q.rate);
        if (KVOAddChunk(q.path, kvoChunkAnims, uint32_t(chunk.size()), chunk.data()) != 1) return 0;
        if (!q.animIdx && !q.subIdx && !AddSecondAnimChunk(q)) return 0;
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // namespace

OVVISU_API int kvWriteAnimChunks(const char* path, kviobjtyp* const* iobjs, const int32_t* animIdx,
                                 uint32_t groupCnt, const kvsubanimtyp* groups, const float* offset,
                                 float frameRate) {
    return WriteAnimChunks({path, iobjs, animIdx, nullptr, groupCnt, groups, offset, frameRate});
}

OVVISU_API int kvWriteIObjAnimChunks(const char* path, kviobjtyp* iobj, uint32_t groupCnt,
                                     const kvsubanimtyp* groups, const float* offset,
                                     float frameRate) {
    if (!iobj) return 0;
    kvobjtyp* o = iobj->obj;
    if (!o) return 1;
    if (!groupCnt || !groups) {
        if (!o->animCnt || !o->subAnimCnt) return 1;
        groupCnt = o->subAnimCnt;
        groups = o->subAnims;
    }
    // Each sub-object keeps its own animation index, so that differently animated parts of
    // the one instance stay apart.
    std::vector<uint32_t> perSub(o->subObjCnt, 0);
    for (uint32_t s = 0; s < o->subObjCnt; ++s) perSub[s] = o->animNos ? o->animNos[s] : 0;
    kviobjtyp* list[2] = {iobj, nullptr};
    return WriteAnimChunks({path, list, nullptr, perSub.data(), groupCnt, groups, offset, frameRate});
}
