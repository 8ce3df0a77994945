// The stored key arrays of animations, shared by the storyboard's animation blocks and the
// animation chunks of object files: one key record (value index, time, flags, then for keys
// without their own tangents each set parameter of flags 0x01..0x10) and one value group
// per key (three with own tangents) of a width fixed by the track.
#pragma once
#include <cstdint>

#include "kvanim.h"
#include "kvbytes.h"

namespace kv {

// Value floats per key and group, by track: position, rotation, scale, extra.
constexpr uint32_t kKeyWidth[4] = {3, 5, 3, 4};

// The parameters a key record carries after its 12 fixed bytes.
uint32_t KeyParamCount(uint32_t flags);
// Value groups of a key: its value, and its tangents when it has its own.
inline uint32_t KeyGroups(uint32_t flags) { return (flags & kvKeyOwnTangents) ? 3 : 1; }
inline uint32_t KeyRecordBytes(uint32_t flags) { return 12 + 4 * KeyParamCount(flags); }

// A stored track record: where its keys are and how its phrase is declared.
struct StoredTrack {
    int32_t keyCnt;
    uint32_t comps;
    uint32_t keyOffset;
    float start, end;
    int32_t pre, aft;
    uint32_t slerp;
};

// W: a little-endian sink with U32 and F32. The track record of phrase ph, its keys stored at
// keyOffset; the declared times written scaled (file time units).
template <class W>
void PutTrackRecord(W& w, const kvkeyphrasetyp& ph, uint32_t keyOffset, float timeScale = 1.0f) {
    w.U32(uint32_t(ph.keyCnt));
    w.U32(ph.compCnt);
    w.U32(keyOffset);
    w.F32(ph.declStart * timeScale);
    w.F32(ph.declEnd * timeScale);
    w.U32(uint32_t(ph.declPre));
    w.U32(uint32_t(ph.declAft));
    w.U32((ph.interp & kvInterpSlerp) ? 1 : 0);
}

// One key record. The time is written scaled (file time units).
template <class W>
void PutKeyRecord(W& w, const kvkeytyp& k, uint32_t valueIndex, float timeScale = 1.0f) {
    w.U32(valueIndex);
    w.F32(k.time * timeScale);
    w.U32(k.flags);
    if (k.flags & kvKeyOwnTangents) return;
    if (k.flags & kvKeyTension) w.F32(k.tension);
    if (k.flags & kvKeyContinuity) w.F32(k.continuity);
    if (k.flags & kvKeyBias) w.F32(k.bias);
    if (k.flags & kvKeyParam4) w.F32(k.param4);
    if (k.flags & kvKeyParam5) w.F32(k.param5);
}

// One value group: comps floats padded with zeros to the track's width.
template <class W>
void PutValueGroup(W& w, const float* v, uint32_t comps, uint32_t width) {
    for (uint32_t c = 0; c < width; ++c) w.F32(v && c < comps ? v[c] : 0.0f);
}

// The key record at the reader's position into k (its pointers untouched); false when it
// runs past the input.
bool ReadKeyRecord(ByteReader& r, kvkeytyp& k, uint32_t& valueIndex);

// comps floats of the value group at index of the value area (the caller has checked that
// the group lies inside it).
void ReadValueGroup(const uint8_t* data, uint32_t valueOffset, uint32_t index, uint32_t comps, float* v);

// A filled key array of track (0..3) declared as a phrase that owns it: tangents computed,
// the declaration taken from d. Null, with the array freed, when that fails.
kvkeyphrasetyp* DefineStoredPhrase(const StoredTrack& d, kvkeytyp* keys, int track);

}  // namespace kv
