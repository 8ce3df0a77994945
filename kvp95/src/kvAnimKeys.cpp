// The stored key arrays of animations: reading key records and value groups, and declaring
// the read keys as a phrase.
#include "kvanimkeys.h"

#include "kvanimint.h"

namespace kv {

uint32_t KeyParamCount(uint32_t flags) {
    constexpr uint32_t kParamFlags = kvKeyTension | kvKeyContinuity | kvKeyBias | kvKeyParam4 | kvKeyParam5;
    if (flags & kvKeyOwnTangents) return 0;
    uint32_t n = 0;
    for (uint32_t f = flags & kParamFlags; f; f &= f - 1) ++n;
    return n;
}

bool ReadKeyRecord(ByteReader& r, kvkeytyp& k, uint32_t& valueIndex) {
    if (!r.U32(valueIndex) || !r.F32(k.time) || !r.U32(k.flags)) return false;
    if (k.flags & kvKeyOwnTangents) return true;
    if ((k.flags & kvKeyTension) && !r.F32(k.tension)) return false;
    if ((k.flags & kvKeyContinuity) && !r.F32(k.continuity)) return false;
    if ((k.flags & kvKeyBias) && !r.F32(k.bias)) return false;
    if ((k.flags & kvKeyParam4) && !r.F32(k.param4)) return false;
    if ((k.flags & kvKeyParam5) && !r.F32(k.param5)) return false;
    return true;
}

void ReadValueGroup(const uint8_t* data, uint32_t valueOffset, uint32_t index, uint32_t comps, float* v) {
    ByteReader r(data + valueOffset + 4ull * index, 4ull * comps);
    for (uint32_t c = 0; c < comps; ++c) r.F32(v[c]);
}

kvkeyphrasetyp* DefineStoredPhrase(const StoredTrack& d, kvkeytyp* keys, int track) {
    keys[0].useCount = 0;  // kvDefineKeyPhrase counts the phrase in
    kvCalcKeyTangents(d.keyCnt, d.comps, keys);
    kvphraseinfotyp info{};
    info.start = d.start;
    info.end = d.end;
    info.pre = d.pre;
    info.aft = d.aft;
    // Only the rotation track (1) is a rotation phrase.
    info.interp = (d.slerp ? kvInterpSlerp : 0) | (track == 1 ? kvInterpSignFix : 0);
    kvkeyphrasetyp* ph = nullptr;
    if (!kvDefineKeyPhrase(d.keyCnt, d.comps, keys, 1, &info, &ph)) {
        kvFreeKeyArray(keys);
        return nullptr;
    }
    return ph;
}

}  // namespace kv
