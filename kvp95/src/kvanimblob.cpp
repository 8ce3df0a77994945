// The stored form of a simple animation: one little-endian block (header, one animation
// record, key records, value data) that the storyboard keeps in its animation file, and
// copying by writing and re-reading that block.
//
// Layout: header 108 bytes | animation record 148 + 32 per track | key records | values.
// Header words: 60 frame rate 15.0 | 64 record count 1 | 76 key records | 80 value floats |
// 88 record offset (108) | 96 key-record offset | 100 value offset; the rest 0.
// Record: 0 pre-matrix | 64 post-matrix | 128 track flags | 132 pivot | 144 parent -1 |
// 148 per track: key count, component count, key-record offset, declared start, end, pre
// mode, after mode, spherical flag (0/1).
// Key record: value index (floats from the value data), time, flags, then for keys without
// their own tangents each set parameter of flags 0x01..0x10.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvanimint.h"
#include "kvanimkeys.h"
#include "kvbytes.h"
#include "kvcore.h"

namespace {

constexpr uint32_t kHeaderBytesAnimblob = 108;
constexpr uint32_t kRecordBytes = 148;
constexpr uint32_t kTrackBytes = 32;
using kv::KeyGroups;
using kv::kKeyWidth;

// One stored key array: the tracks sharing it point at the same records.
struct Listed {
    const kvkeytyp* keys;
    int32_t cnt;
    uint32_t comps;
    uint32_t width;
    uint32_t keyOffset;
};

struct Plan {
    std::vector<Listed> arrays;  // in stored order (extra first)
    uint32_t trackCnt = 0;
    uint32_t keyRecCnt = 0;
    uint32_t valueCnt = 0;
    uint32_t keyRecOffset = 0;
    uint32_t valueOffset = 0;
    uint32_t total = 0;
};

Plan MakePlan(kvsimpleanimtyp* a) {
    Plan p;
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        ++p.trackCnt;
        bool seen = false;
        for (const Listed& l : p.arrays) seen |= l.keys == ph->keys;
        if (!seen) p.arrays.push_back({ph->keys, ph->keyCnt, ph->compCnt, kKeyWidth[t], 0});
    }
    std::vector<Listed> reversed(p.arrays.rbegin(), p.arrays.rend());
    p.arrays.swap(reversed);
    p.keyRecOffset = kHeaderBytesAnimblob + kRecordBytes + kTrackBytes * p.trackCnt;
    uint32_t keyBytes = 0;
    for (Listed& l : p.arrays) {
        l.keyOffset = p.keyRecOffset + keyBytes;
        for (int32_t i = 0; i < l.cnt; ++i) {
            keyBytes += kv::KeyRecordBytes(l.keys[i].flags);
            p.valueCnt += l.width * KeyGroups(l.keys[i].flags);
            ++p.keyRecCnt;
        }
    }
    p.valueOffset = p.keyRecOffset + keyBytes;
    p.total = p.valueOffset + 4 * p.valueCnt;
    return p;
}

void WriteMat(kv::ByteWriter& w, const kvmat44 m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) w.F32(m[i][j]);
}

// The animation-section writer reduced to one simple animation.
bool kvWriteAnimSection(kvsimpleanimtyp* a, const Plan& p, uint8_t* block) {
    kv::ByteWriter w(block, p.total);
    w.Seek(60);
    w.F32(15.0f);
    w.I32(1);
    w.Seek(76);
    w.U32(p.keyRecCnt);
    w.U32(p.valueCnt);
    w.Seek(88);
    w.U32(kHeaderBytesAnimblob);
    w.Seek(96);
    w.U32(p.keyRecOffset);
    w.U32(p.valueOffset);

    w.Seek(kHeaderBytesAnimblob);
    WriteMat(w, a->pre);
    WriteMat(w, a->post);
    uint32_t trackFlags = 0;
    for (int t = 0; t < 4; ++t)
        if (kvTrack(a, t)) trackFlags |= 1u << t;
    w.U32(trackFlags);
    w.F32(a->pivot.x);
    w.F32(a->pivot.y);
    w.F32(a->pivot.z);
    w.I32(-1);
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        uint32_t offset = 0;
        for (const Listed& l : p.arrays)
            if (l.keys == ph->keys) offset = l.keyOffset;
        kv::PutTrackRecord(w, *ph, offset);
    }

    uint32_t valueIndex = 0;
    for (const Listed& l : p.arrays)
        for (int32_t i = 0; i < l.cnt; ++i) {
            const kvkeytyp& k = l.keys[i];
            kv::PutKeyRecord(w, k, valueIndex);
            valueIndex += l.width * KeyGroups(k.flags);
        }
    for (const Listed& l : p.arrays) {
        const uint32_t comps = l.comps < l.width ? l.comps : l.width;
        for (int32_t i = 0; i < l.cnt; ++i) {
            const kvkeytyp& k = l.keys[i];
            kv::PutValueGroup(w, k.vals, comps, l.width);
            if (k.flags & kvKeyOwnTangents) {
                kv::PutValueGroup(w, k.tin, comps, l.width);
                kv::PutValueGroup(w, k.tout, comps, l.width);
            }
        }
    }
    return w.Ok() && w.Pos() == p.total;
}

// ---- reading --------------------------------------------------------------------------

using TrackDesc = kv::StoredTrack;

struct ParsedKey {
    kvkeytyp key;          // pointers unset
    uint32_t valueIndex;
};

struct ParsedTrack {
    bool present = false;
    TrackDesc desc{};
    std::vector<ParsedKey> keys;
};

struct ParsedBlob {
    kvmat44 pre, post;
    vct3 pivot;
    ParsedTrack tracks[4];
    uint32_t valueOffset = 0;
    uint32_t valueCnt = 0;
};

bool ReadMat(kv::ByteReader& r, kvmat44 m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!r.F32(m[i][j])) return false;
    return true;
}

bool ReadKeys(kv::ByteReader& r, const TrackDesc& d, uint32_t width, uint32_t valueCnt,
              std::vector<ParsedKey>& out) {
    if (!r.Seek(d.keyOffset)) return false;
    if (d.keyCnt < 1 || static_cast<size_t>(d.keyCnt) > r.Remaining() / 12) return false;
    out.resize(static_cast<size_t>(d.keyCnt));
    for (ParsedKey& pk : out) {
        kvkeytyp& k = pk.key;
        k = kvkeytyp{};
        if (!kv::ReadKeyRecord(r, k, pk.valueIndex)) return false;
        const uint64_t need = static_cast<uint64_t>(pk.valueIndex) + width * KeyGroups(k.flags);
        if (need > valueCnt) return false;
    }
    return true;
}

// Checks the whole block against its length before anything is built from it.
bool ParseBlob(const uint8_t* block, uint32_t size, ParsedBlob& out) {
    kv::ByteReader r(block, size);
    uint32_t recOffset, valueOffset, valueCnt;
    if (size < kHeaderBytesAnimblob) return false;
    r.Seek(80);
    r.U32(valueCnt);
    r.Seek(88);
    r.U32(recOffset);
    r.Seek(100);
    r.U32(valueOffset);
    if (static_cast<uint64_t>(valueOffset) + 4ull * valueCnt > size) return false;
    if (!r.Seek(recOffset) || r.Remaining() < kRecordBytes) return false;
    uint32_t trackFlags;
    int32_t parent;
    if (!ReadMat(r, out.pre) || !ReadMat(r, out.post) || !r.U32(trackFlags) ||
        !r.F32(out.pivot.x) || !r.F32(out.pivot.y) || !r.F32(out.pivot.z) || !r.I32(parent))
        return false;
    for (int t = 0; t < 4; ++t) {
        if (!(trackFlags & (1u << t))) continue;
        ParsedTrack& pt = out.tracks[t];
        TrackDesc& d = pt.desc;
        if (!r.I32(d.keyCnt) || !r.U32(d.comps) || !r.U32(d.keyOffset) || !r.F32(d.start) ||
            !r.F32(d.end) || !r.I32(d.pre) || !r.I32(d.aft) || !r.U32(d.slerp))
            return false;
        if (d.comps > kKeyWidth[t]) return false;
        pt.present = true;
    }
    for (int t = 0; t < 4; ++t) {
        ParsedTrack& pt = out.tracks[t];
        if (!pt.present) continue;
        kv::ByteReader kr(block, size);
        if (!ReadKeys(kr, pt.desc, kKeyWidth[t], valueCnt, pt.keys)) return false;
    }
    out.valueOffset = valueOffset;
    out.valueCnt = valueCnt;
    return true;
}

// The key-array reader: one track of the checked block into a new phrase (null when no memory).
kvkeyphrasetyp* kvReadKeyPhrase(const ParsedTrack& pt, const uint8_t* block, uint32_t valueOffset, int track) {
    const uint32_t width = kKeyWidth[track];
    const TrackDesc& d = pt.desc;
    kvkeytyp* keys = kvAllocKeyArray(static_cast<uint32_t>(d.keyCnt), d.comps);
    if (!keys) return nullptr;
    for (int32_t i = 0; i < d.keyCnt; ++i) {
        const ParsedKey& pk = pt.keys[static_cast<size_t>(i)];
        kvkeytyp& k = keys[i];
        float* v = k.vals;
        float* ti = k.tin;
        float* to = k.tout;
        k = pk.key;
        k.vals = v;
        k.tin = ti;
        k.tout = to;
        k.useCount = 1;
        kv::ReadValueGroup(block, valueOffset, pk.valueIndex, d.comps, k.vals);
        if (k.flags & kvKeyOwnTangents) {
            kv::ReadValueGroup(block, valueOffset, pk.valueIndex + width, d.comps, k.tin);
            kv::ReadValueGroup(block, valueOffset, pk.valueIndex + 2 * width, d.comps, k.tout);
        }
    }
    return kv::DefineStoredPhrase(d, keys, track);
}

}  // namespace

int kvGetSimpleAnimToBLOBMemNeed(kvsimpleanimtyp* a, uint32_t* size) {
    if (!a || !(a->flags & kvAnimSimple) || !size) return 0;
    try {
        *size = MakePlan(a).total;
        return 1;
    } catch (...) {
        *size = 0;
        return 0;
    }
}

int kvSimpleAnimToBLOB(kvsimpleanimtyp* a, uint8_t** block, uint32_t* size) {
    if (!a || !(a->flags & kvAnimSimple) || !block || !size) return 0;
    *block = nullptr;
    *size = 0;
    try {
        const Plan p = MakePlan(a);
        auto* b = static_cast<uint8_t*>(kvAllocZeroed("???", 99999, p.total, "", 0, "", 0));
        if (!b) return 0;
        if (!kvWriteAnimSection(a, p, b)) {
            std::free(b);
            return 0;
        }
        *block = b;
        *size = p.total;
        return 1;
    } catch (...) {
        return 0;
    }
}

int kvDelSimpleAnimBlob(uint8_t** block) {
    if (!block) return 0;
    std::free(*block);
    *block = nullptr;
    return 1;
}

int kvSimpleAnimFromBLOBEx(const uint8_t* block, uint32_t size, kvsimpleanimtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!block) return 0;
    try {
        ParsedBlob parsed;
        if (!ParseBlob(block, size, parsed)) return 0;
        kvsimpleanimtyp* a = kvAllocAnim(kvAnimSimple);
        if (!a) return 0;
        kv::CopyMat(parsed.pre, a->pre);
        kv::CopyMat(parsed.post, a->post);
        a->pivot = parsed.pivot;
        for (int t = 0; t < 4; ++t) {
            if (!parsed.tracks[t].present) continue;
            // A track that cannot be built (no memory) stays absent.
            kvTrack(a, t) = kvReadKeyPhrase(parsed.tracks[t], block, parsed.valueOffset, t);
            if (t == 0) kvAnimStartHeading(a);
        }
        *out = a;
        return 1;
    } catch (...) {
        return 0;
    }
}

int kvSimpleAnimFromBLOB(const uint8_t* block, kvsimpleanimtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!block) return 0;
    // The block's length is what its own header says it holds.
    kv::ByteReader r(block, kHeaderBytesAnimblob);
    uint32_t valueCnt, valueOffset;
    r.Seek(80);
    r.U32(valueCnt);
    r.Seek(100);
    r.U32(valueOffset);
    const uint64_t size = static_cast<uint64_t>(valueOffset) + 4ull * valueCnt;
    if (size < kHeaderBytesAnimblob + kRecordBytes || size > 0xFFFFFFFFull) return 0;
    return kvSimpleAnimFromBLOBEx(block, static_cast<uint32_t>(size), out);
}

int kvCopySimpleAnim(kvsimpleanimtyp* a, kvsimpleanimtyp** out) {
    if (!out) return 0;
    *out = nullptr;
    uint8_t* block = nullptr;
    uint32_t size = 0;
    if (!kvSimpleAnimToBLOB(a, &block, &size)) return 0;
    const int r = kvSimpleAnimFromBLOBEx(block, size, out);
    kvDelSimpleAnimBlob(&block);
    return r;
}
