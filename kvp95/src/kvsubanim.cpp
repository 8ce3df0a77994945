// Sub-animation descriptors: applying their time spans to an object's animations, the run
// numbers kept in the name field, and the 164-byte exchanged form.
#include <cstring>

#include "kvanimint.h"
#include "kvbytes.h"
#include "kvcore.h"

namespace {
constexpr int kRunOffset = 111;  // first animation, count, first sub-object, count
}

void kvSetAnimsToSubAnim(uint32_t n, kvsimpleanimtyp* anims, const kvsubanimtyp* desc) {
    if (!anims) return;
    for (uint32_t i = 0; i < n; ++i)
        for (int t = 0; t < 4; ++t)
            if (kvkeyphrasetyp* ph = kvTrack(&anims[i], t)) kvKeyPhraseSetRange(ph, desc);
}

void kvReSetAnims(uint32_t n, kvsimpleanimtyp* anims) {
    if (!anims) return;
    for (uint32_t i = 0; i < n; ++i)
        for (int t = 0; t < 4; ++t)
            if (kvkeyphrasetyp* ph = kvTrack(&anims[i], t)) kvKeyPhraseReset(ph);
}

kvsubanimrun kvGetSubAnimRun(const kvsubanimtyp& d) {
    // The numbers travel inside the stored record, so they are little-endian like the rest.
    kvsubanimrun r{};
    kv::ByteReader in(reinterpret_cast<const uint8_t*>(d.name) + kRunOffset, 16);
    in.I32(r.firstAnim);
    in.I32(r.animCnt);
    in.I32(r.firstSub);
    in.I32(r.subCnt);
    return r;
}

void kvSetSubAnimRun(kvsubanimtyp& d, const kvsubanimrun& r) {
    kv::ByteWriter out(reinterpret_cast<uint8_t*>(d.name) + kRunOffset, 16);
    out.I32(r.firstAnim);
    out.I32(r.animCnt);
    out.I32(r.firstSub);
    out.I32(r.subCnt);
}

// Layout: 0 name[128] | 128 start | 132 end | 136 pre | 140 after | 144 flags |
// 148 successor count | 152 successors (slot, 0) | 156 animations (slot, 0) | 160 animation count
void kvSubAnimToBytes(const kvsubanimtyp& d, uint8_t out[kvSubAnimBytes]) {
    std::memcpy(out, d.name, kvSubAnimNameSize);
    kv::ByteWriter w(out + kvSubAnimNameSize, kvSubAnimBytes - kvSubAnimNameSize);
    w.F32(d.start);
    w.F32(d.end);
    w.I32(d.pre);
    w.I32(d.aft);
    w.U32(d.flags);
    w.I32(d.succCnt);
    w.U32(0);
    w.U32(0);
    w.U32(d.animCnt);
}

bool kvSubAnimFromBytes(const uint8_t* in, size_t size, kvsubanimtyp& out) {
    if (!in || size < kvSubAnimBytes) return false;
    kvsubanimtyp d{};
    std::memcpy(d.name, in, kvSubAnimNameSize);
    // The name ends before the run numbers when they are present, else within the field.
    kv::ByteReader r(in + kvSubAnimNameSize, kvSubAnimBytes - kvSubAnimNameSize);
    uint32_t slot;
    r.F32(d.start);
    r.F32(d.end);
    r.I32(d.pre);
    r.I32(d.aft);
    r.U32(d.flags);
    r.I32(d.succCnt);
    r.U32(slot);
    r.U32(slot);
    r.U32(d.animCnt);
    const size_t nameMax = (d.flags & kvSubAnimRun) ? kRunOffset : kvSubAnimNameSize;
    if (!std::memchr(d.name, 0, nameMax)) return false;
    d.succ = nullptr;
    d.anims = nullptr;
    out = d;
    return true;
}

// ---- the placement code's view of an instance's assignment ------------------------------

void kvApplyAssignment(kvobjtyp* obj, kvsubanimtyp* assign) {
    if (!obj || !assign || !obj->anims) return;
    if (assign->flags & kvSubAnimRun) {
        const kvsubanimrun run = kvGetSubAnimRun(*assign);
        // Only the part of the run that lies inside the object's animation array.
        if (run.firstAnim < 0 || run.animCnt <= 0 ||
            static_cast<uint32_t>(run.firstAnim) >= obj->animCnt)
            return;
        uint32_t cnt = static_cast<uint32_t>(run.animCnt);
        if (cnt > obj->animCnt - static_cast<uint32_t>(run.firstAnim))
            cnt = obj->animCnt - static_cast<uint32_t>(run.firstAnim);
        kvSetAnimsToSubAnim(cnt, obj->anims + run.firstAnim, assign);
    } else {
        kvSetAnimsToSubAnim(obj->animCnt, obj->anims, assign);
    }
}

kvAssignInfo kvAssignmentInfo(const kvsubanimtyp* assign) {
    kvAssignInfo info{};
    if (!assign) return info;
    info.start = assign->start;
    info.end = assign->end;
    info.flags = assign->flags;
    if (assign->flags & kvSubAnimRun) {
        const kvsubanimrun run = kvGetSubAnimRun(*assign);
        info.firstAnim = run.firstAnim;
        info.animCnt = run.animCnt;
        info.firstSub = run.firstSub;
        info.subCnt = run.subCnt;
    }
    return info;
}
