// Simple animations owned by callers: building from sampled matrices, adding, moving and
// deleting single keys, out-of-range modes and pauses, resizing in time, and key queries.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvanimint.h"
#include "kvcore.h"

namespace {

constexpr uint32_t kTrackComps[4] = {3, 4, 3, 4};

bool IsSimple(const kvsimpleanimtyp* a) { return a && (a->flags & kvAnimSimple); }

uint32_t InterpOfTrack(int track) { return track == 1 ? kvInterpSignFix : 0; }

float Dist2Animedit(const float* a, const float* b, int n) {
    float d = 0;
    for (int i = 0; i < n; ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

// Copies key src (fields and its value groups) into slot dst of another array.
void CopyKey(const kvkeytyp& src, kvkeytyp& dst, uint32_t n) {
    float* v = dst.vals;
    float* ti = dst.tin;
    float* to = dst.tout;
    dst = src;
    dst.vals = v;
    dst.tin = ti;
    dst.tout = to;
    std::memcpy(v, src.vals, n * sizeof(float));
    std::memcpy(ti, src.tin, n * sizeof(float));
    std::memcpy(to, src.tout, n * sizeof(float));
    dst.useCount = 1;
}

// Releases a phrase's key array the way kvDeleteKeyPhrase would and installs a new one.
void ReplaceKeys(kvkeyphrasetyp* ph, kvkeytyp* keys, int32_t cnt) {
    if (ph->keys) {
        ph->keys[0].useCount -= 1;
        if (ph->ownsKeys && ph->keys[0].useCount <= 0) kvFreeKeyArray(ph->keys);
    }
    ph->keys = keys;
    ph->keyCnt = cnt;
    ph->ownsKeys = 1;
    keys[0].useCount = 1;
}

void RangeFromKeys(kvkeyphrasetyp* ph) {
    ph->declStart = ph->curStart = ph->keys[0].time;
    ph->declEnd = ph->curEnd = ph->keys[ph->keyCnt - 1].time;
}

// Tangents, cyclic ends and (position track) the initial heading after an edit.
int Refresh(kvsimpleanimtyp* a, int track) {
    kvkeyphrasetyp* ph = kvTrack(a, track);
    if (!kvCalcKeyTangents(ph->keyCnt, ph->compCnt, ph->keys) || !kvKeyPhraseWrapTangents(ph)) return 0;
    if (track == 0) kvAnimStartHeading(a);
    return 1;
}

// Merged walk over the distinct key times of all four tracks.
class KeyTimeWalk {
public:
    explicit KeyTimeWalk(kvsimpleanimtyp* a) {
        for (int t = 0; t < 4; ++t) ph_[t] = kvTrack(a, t);
    }
    bool Next(float& time) {
        bool any = false;
        for (int t = 0; t < 4; ++t) {
            if (!ph_[t] || idx_[t] >= ph_[t]->keyCnt) continue;
            const float kt = ph_[t]->keys[idx_[t]].time;
            if (!any || kt < time) time = kt;
            any = true;
        }
        if (!any) return false;
        for (int t = 0; t < 4; ++t)
            if (ph_[t] && idx_[t] < ph_[t]->keyCnt && ph_[t]->keys[idx_[t]].time == time) ++idx_[t];
        return true;
    }
private:
    kvkeyphrasetyp* ph_[4];
    int32_t idx_[4] = {0, 0, 0, 0};
};

// Smallest declared start and largest declared end over the present tracks.
bool DeclaredSpan(kvsimpleanimtyp* a, float& start, float& end) {
    start = 1e10f;
    end = -1e10f;
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        if (ph->declStart < start) start = ph->declStart;
        if (ph->declEnd > end) end = ph->declEnd;
    }
    const bool found = start != 1e10f || end != -1e10f;
    if (start == 1e10f) start = 0;
    if (end == -1e10f) end = 0;
    return found;
}

// Appends a key to a phrase built with room for it.
void AppendKey(kvkeyphrasetyp* ph, float time, const float* vals) {
    kvkeytyp& k = ph->keys[ph->keyCnt++];
    k.time = time;
    k.flags = 0;
    k.tension = k.continuity = k.bias = 0;
    k.useCount = 1;
    std::memcpy(k.vals, vals, ph->compCnt * sizeof(float));
}

void SplitMatrix(const kvmat44 m, float pos[3], float q[4], float scl[3]) {
    vct3 t, s;
    kvquattyp r;
    kvMakeTRSFromM(m, &t, &r, &s);
    pos[0] = t.x; pos[1] = t.y; pos[2] = t.z;
    q[0] = r.x; q[1] = r.y; q[2] = r.z; q[3] = r.w;
    scl[0] = s.x; scl[1] = s.y; scl[2] = s.z;
}

}  // namespace

int kvNewSimpleAnim(kvsimpleanimtyp** out) {
    if (!out) return 0;
    *out = kvAllocAnim(kvAnimSimple);
    return *out ? 1 : 0;
}

int kvDelSimpleAnim(kvsimpleanimtyp** pp) {
    if (!pp) return 0;
    kvsimpleanimtyp* a = *pp;
    if (!a) return 1;
    if (!(a->flags & kvAnimSimple)) return 0;
    kvDeleteAnimPhrases(a);
    std::free(a);
    *pp = nullptr;
    return 1;
}

int kvNewSimpleAnimWithKeys(kvsimpleanimtyp** out, uint32_t n, const kvmat44* mats,
                            const float* extras, float rate) {
    if (!out || n < 2 || rate < 0.0001f || rate > 100000000.0f) return 0;
    kvsimpleanimtyp* a = kvAllocAnim(kvAnimSimple);
    *out = a;
    if (!a) return 0;
    const float end = static_cast<float>(n - 1) / rate;
    bool ok = true;
    for (int t = 0; t < 4 && ok; ++t) {
        if ((t < 3 && !mats) || (t == 3 && !extras)) continue;
        kvkeyphrasetyp* ph = kvNewEmptyPhrase(n, kTrackComps[t], InterpOfTrack(t));
        if (!ph) { ok = false; break; }
        ph->declEnd = ph->curEnd = end;
        kvTrack(a, t) = ph;
    }
    if (ok) {
        float lastPos[3] = {0, 0, 0}, lastRot[4] = {0, 0, 0, 0}, lastExtra[4] = {0, 0, 0, 0};
        const float unit[3] = {1, 1, 1};
        for (uint32_t i = 0; i < n; ++i) {
            const float time = static_cast<float>(i) / rate;
            if (mats) {
                float pos[3], q[4], scl[3];
                SplitMatrix(mats[i], pos, q, scl);
                if (Dist2Animedit(pos, lastPos, 3) > 1e-7f) {
                    AppendKey(a->pos, time, pos);
                    std::memcpy(lastPos, pos, sizeof lastPos);
                }
                if (Dist2Animedit(q, lastRot, 3) > 1e-7f) {
                    AppendKey(a->rot, time, q);
                    std::memcpy(lastRot, q, sizeof lastRot);
                }
                if (Dist2Animedit(scl, unit, 3) > 1e-7f) AppendKey(a->scale, time, scl);
            }
            if (extras) {
                const float* x = extras + 4 * i;
                bool differs = false;
                for (int c = 0; c < 3; ++c) differs |= std::fabs(x[c] - lastExtra[c]) > 0.001f;
                differs |= std::fabs(x[3] - lastExtra[3]) > 0.00001f;
                if (differs) {
                    AppendKey(a->extra, time, x);
                    std::memcpy(lastExtra, x, sizeof lastExtra);
                }
            }
        }
        for (int t = 0; t < 4 && ok; ++t) {
            kvkeyphrasetyp*& ph = kvTrack(a, t);
            if (!ph) continue;
            if (ph->keyCnt == 0) { kvDeleteKeyPhrase(&ph); continue; }
            ok = kvCalcKeyTangents(ph->keyCnt, ph->compCnt, ph->keys) && kvKeyPhraseWrapTangents(ph);
        }
    }
    if (!ok) {
        kvDeleteAnimPhrases(a);
        std::free(a);
        *out = nullptr;
        return 0;
    }
    kvAnimStartHeading(a);
    kvsimpleanimtyp* compact = nullptr;
    if (kvCopySimpleAnim(a, &compact)) {
        kvDelSimpleAnim(&a);
        *out = compact;
    }
    return 1;
}

int kvAddKeyToSimpleAnim(kvsimpleanimtyp* a, int32_t track, const kvkeytyp* key) {
    if (!IsSimple(a) || !key || !key->vals) return 0;
    if ((key->flags & kvKeyOwnTangents) && (!key->tin || !key->tout)) return 0;
    if (track < 0 || track > 3) return 0;
    a->cachedTime = kvAnimTimeInvalid;
    kvkeyphrasetyp*& ph = kvTrack(a, track);
    if (!ph) {
        ph = static_cast<kvkeyphrasetyp*>(kvAllocZeroed("???", 99999, sizeof(kvkeyphrasetyp), "", 0, "", 0));
        if (!ph) return 0;
        ph->compCnt = kTrackComps[track];
        ph->ownsKeys = 1;
        ph->interp = InterpOfTrack(track);
    }
    const uint32_t n = ph->compCnt;
    int32_t slot = -1, insertAt = ph->keyCnt;
    for (int32_t i = 0; i < ph->keyCnt; ++i)
        if (std::fabs(ph->keys[i].time - key->time) < 0.01f) { slot = i; break; }
    if (slot < 0) {
        for (int32_t i = 0; i < ph->keyCnt; ++i)
            if (ph->keys[i].time > key->time) { insertAt = i; break; }
        kvkeytyp* grown = kvAllocKeyArray(static_cast<uint32_t>(ph->keyCnt + 1), n);
        if (!grown) {
            kvDeleteKeyPhrase(&ph);
            return 0;
        }
        for (int32_t i = 0, j = 0; i < ph->keyCnt; ++i, ++j) {
            if (j == insertAt) ++j;
            CopyKey(ph->keys[i], grown[j], n);
        }
        ReplaceKeys(ph, grown, ph->keyCnt + 1);
        slot = insertAt;
    }
    kvkeytyp& k = ph->keys[slot];
    k.time = key->time;
    k.flags = key->flags;
    k.tension = key->tension;
    k.continuity = key->continuity;
    k.bias = key->bias;
    k.param4 = key->param4;
    k.param5 = key->param5;
    k.useCount = 1;
    std::memcpy(k.vals, key->vals, n * sizeof(float));
    if (key->flags & kvKeyOwnTangents) {
        std::memcpy(k.tin, key->tin, n * sizeof(float));
        std::memcpy(k.tout, key->tout, n * sizeof(float));
    }
    RangeFromKeys(ph);
    return Refresh(a, track);
}

int kvDelKeyOfSimpleAnim(kvsimpleanimtyp* a, int32_t track, uint32_t index) {
    if (!IsSimple(a) || track < 0 || track > 3) return 0;
    kvkeyphrasetyp*& ph = kvTrack(a, track);
    if (!ph) return 0;
    a->cachedTime = kvAnimTimeInvalid;
    if (ph->keyCnt <= 1) return kvDeleteKeyPhrase(&ph);
    ph->interp = InterpOfTrack(track);
    const uint32_t last = static_cast<uint32_t>(ph->keyCnt - 1);
    const uint32_t gone = index < last ? index : last;
    kvkeytyp* shrunk = kvAllocKeyArray(last, ph->compCnt);
    if (!shrunk) {
        kvDeleteKeyPhrase(&ph);
        return 0;
    }
    for (uint32_t i = 0, j = 0; i <= last; ++i)
        if (i != gone) CopyKey(ph->keys[i], shrunk[j++], ph->compCnt);
    ReplaceKeys(ph, shrunk, static_cast<int32_t>(last));
    RangeFromKeys(ph);
    return Refresh(a, track);
}

int kvChangeKeyTimeOfSimpleAnim(kvsimpleanimtyp* a, int32_t track, uint32_t* index, float time) {
    if (!IsSimple(a) || !index || track < 0 || track > 3) return 0;
    kvkeyphrasetyp* ph = kvTrack(a, track);
    if (!ph || *index >= static_cast<uint32_t>(ph->keyCnt) || ph->compCnt > 4) return 0;
    kvkeytyp copy = ph->keys[*index];
    float vals[4], tin[4], tout[4];
    std::memcpy(vals, copy.vals, ph->compCnt * sizeof(float));
    std::memcpy(tin, copy.tin, ph->compCnt * sizeof(float));
    std::memcpy(tout, copy.tout, ph->compCnt * sizeof(float));
    copy.vals = vals;
    copy.tin = tin;
    copy.tout = tout;
    copy.time = time;
    kvDelKeyOfSimpleAnim(a, track, *index);
    kvAddKeyToSimpleAnim(a, track, &copy);
    ph = kvTrack(a, track);
    if (!ph) return 0;
    for (int32_t i = 0; i < ph->keyCnt; ++i)
        if (ph->keys[i].time == time) {
            *index = static_cast<uint32_t>(i);
            return 1;
        }
    return 0;
}

int kvAddMatrixAsKeyToSimpleAnim(kvsimpleanimtyp* a, const kvmat44 m, const float* x,
                                 int autoOrient, const vct3* P, const kvquattyp* R,
                                 const vct3* S, const float* E, float time) {
    if (!IsSimple(a) || !m || !P || !R || !S) return 0;
    // The new values with the base removed.
    float pos[3], q[4], scl[3];
    SplitMatrix(m, pos, q, scl);
    scl[0] /= S->x; scl[1] /= S->y; scl[2] /= S->z;
    pos[0] -= P->x; pos[1] -= P->y; pos[2] -= P->z;
    kvquattyp conj, qq{q[0], q[1], q[2], q[3]};
    InvQ(R, &conj);
    PreConcatQ(&conj, &qq);
    q[0] = qq.x; q[1] = qq.y; q[2] = qq.z; q[3] = qq.w;
    float xv[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) xv[i] = (x ? x[i] : 0) - (E ? E[i] : 0);

    // The animation's current values at that time.
    kvmat44 cur;
    float curExtra[4] = {0, 0, 0, 0};
    if (autoOrient) kvExtGetAutoOrientedAnimTrafAt(a, time, cur, curExtra);
    else kvExtGetAnimTrafAt(a, time, cur, curExtra);
    float cpos[3], cq[4], cscl[3];
    SplitMatrix(cur, cpos, cq, cscl);

    float start = time, endIgnored;
    if (a->pos || a->rot || a->scale || a->extra) kvGetSimpleAnimStartEnd(a, &start, &endIgnored);

    const float zero[4] = {0, 0, 0, 0}, unit[3] = {1, 1, 1}, qNeutral[4] = {0, 0, 0, 1};
    const float* newVals[4] = {pos, q, scl, xv};
    const float* curVals[4] = {cpos, cq, cscl, curExtra};
    const float* neutralDiff[4] = {zero, zero, unit, zero};
    const float* neutralKey[4] = {zero, qNeutral, unit, zero};
    const int compared[4] = {3, 3, 3, 4};
    for (int t = 0; t < 4; ++t) {
        const bool present = kvTrack(a, t) != nullptr;
        const float diff = Dist2Animedit(newVals[t], present ? curVals[t] : neutralDiff[t], compared[t]);
        if (diff <= 1e-7f) continue;
        kvkeytyp k{};
        if (!present && time > start) {
            k.vals = const_cast<float*>(neutralKey[t]);
            k.time = start;
            kvAddKeyToSimpleAnim(a, t, &k);
        }
        k.vals = const_cast<float*>(newVals[t]);
        k.time = time;
        kvAddKeyToSimpleAnim(a, t, &k);
    }
    return 1;
}

int kvSetPreAftOfSimpleAnim(kvsimpleanimtyp* a, float before, float after, int32_t posPre,
                            int32_t posAft, int32_t rotPre, int32_t rotAft, int32_t scalePre,
                            int32_t scaleAft, int32_t extraPre, int32_t extraAft) {
    if (!IsSimple(a)) return 0;
    a->cachedTime = kvAnimTimeInvalid;
    float start, end;
    DeclaredSpan(a, start, end);
    const int32_t modes[4][2] = {{posPre, posAft}, {rotPre, rotAft}, {scalePre, scaleAft},
                                 {extraPre, extraAft}};
    for (int t = 0; t < 4; ++t) {
        kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        ph->declPre = ph->curPre = modes[t][0];
        ph->declAft = ph->curAft = modes[t][1];
        ph->curStart = start - before;
        ph->curEnd = end + after;
        if (!Refresh(a, t)) return 0;
    }
    return 1;
}

int kvGetPreAftModesOfSimpleAnim(kvsimpleanimtyp* a, int32_t* posPre, int32_t* posAft,
                                 int32_t* rotPre, int32_t* rotAft, int32_t* scalePre,
                                 int32_t* scaleAft, int32_t* extraPre, int32_t* extraAft) {
    if (!IsSimple(a)) return 0;
    int32_t* outs[4][2] = {{posPre, posAft}, {rotPre, rotAft}, {scalePre, scaleAft},
                           {extraPre, extraAft}};
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (outs[t][0]) *outs[t][0] = ph ? ph->declPre : 0;
        if (outs[t][1]) *outs[t][1] = ph ? ph->declAft : 0;
    }
    return 1;
}

int kvGetSimpleAnimStartEnd(kvsimpleanimtyp* a, float* start, float* end) {
    if (!IsSimple(a) || !start || !end) return 0;
    return DeclaredSpan(a, *start, *end) ? 1 : 0;
}

int kvSizeSimpleAnim(kvsimpleanimtyp* a, float s, float e) {
    float start, end;
    if (!kvGetSimpleAnimStartEnd(a, &start, &end) || s == e) return 0;
    const float g = end == start ? 0 : (e - s) / (end - start);
    const float o = s - g * start;
    for (int t = 0; t < 4; ++t) {
        kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        for (int32_t i = 0; i < ph->keyCnt; ++i) ph->keys[i].time = ph->keys[i].time * g + o;
        RangeFromKeys(ph);
    }
    a->cachedTime = kvAnimTimeInvalid;
    return 1;
}

int kvGetNearesKeyOfSimpleAnim(kvsimpleanimtyp* a, float time, float* posTime, int32_t* posIndex,
                               float* rotTime, int32_t* rotIndex, float* scaleTime,
                               int32_t* scaleIndex, float* extraTime, int32_t* extraIndex) {
    if (!IsSimple(a)) return 0;
    float* times[4] = {posTime, rotTime, scaleTime, extraTime};
    int32_t* indices[4] = {posIndex, rotIndex, scaleIndex, extraIndex};
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        float kt = 0;
        int32_t ki = -1;
        if (ph && ph->keyCnt > 0) {
            int32_t i = 0;
            while (i < ph->keyCnt && !(time < ph->keys[i].time)) ++i;
            if (i > 0 && (i == ph->keyCnt || ph->keys[i].time - time > time - ph->keys[i - 1].time)) --i;
            ki = i;
            kt = ph->keys[i].time;
        }
        if (times[t]) *times[t] = kt;
        if (indices[t]) *indices[t] = ki;
    }
    return 1;
}

int kvGetSimpleAnimCombineInfo(kvsimpleanimtyp* a, float* start, float* end, int32_t* count) {
    if (!IsSimple(a) || !start || !end) return 0;
    DeclaredSpan(a, *start, *end);
    if (count) {
        KeyTimeWalk walk(a);
        float t = 0;
        int32_t steps = 0;
        while (walk.Next(t)) ++steps;
        *count = steps;
    }
    return 1;
}

int kvGetSimpleAnimCombineNearestKeyNoAtTime(kvsimpleanimtyp* a, float time, int32_t* number) {
    if (!IsSimple(a) || !number) return 0;
    bool found = false;
    float best = 0;
    for (int t = 0; t < 4; ++t) {
        const kvkeyphrasetyp* ph = kvTrack(a, t);
        if (!ph) continue;
        for (int32_t i = 0; i < ph->keyCnt; ++i) {
            const float kt = ph->keys[i].time;
            if (!found || std::fabs(kt - time) < std::fabs(best - time)) {
                best = kt;
                found = true;
            }
        }
    }
    KeyTimeWalk walk(a);
    float t = 0;
    int32_t steps = 0;
    while (walk.Next(t) && t != best) ++steps;
    *number = steps;
    return 1;
}

int kvGetSimpleAnimCombineTimeAtKeyNo(kvsimpleanimtyp* a, int32_t number, float* time) {
    if (!IsSimple(a) || !time) return 0;
    *time = 0;
    KeyTimeWalk walk(a);
    float t = 0;
    for (int32_t step = 0; walk.Next(t); ++step)
        if (step == number) { *time = t; break; }
    return 1;
}
