// Key phrases: definition, Kochanek-Bartels tangents and evaluation at any time with the
// out-of-range modes, Hermite interpolation and spherical interpolation of quaternions.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvanimint.h"
#include "kvcore.h"

namespace {

// While an auto-oriented evaluation runs, the direction of motion is recorded here.
vct3* g_direction = nullptr;

void Capture(const float* tangent, uint32_t n) {
    if (!g_direction || n < 3) return;
    *g_direction = {tangent[0], tangent[1], tangent[2]};
}

// Kochanek-Bartels incoming and outgoing tangents of one key from its neighbour deltas.
void KbTangents(const kvkeytyp& k, const float* prev, const float* next, uint32_t n, float* tin,
                float* tout) {
    const float t = (k.flags & kvKeyTension) ? 0.5f * (1 - k.tension) : 0.5f;
    const float c = (k.flags & kvKeyContinuity) ? k.continuity : 0.0f;
    const float b = (k.flags & kvKeyBias) ? k.bias : 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        tin[i] = prev[i] * t * (1 - c) * (1 + b) + next[i] * t * (1 + c) * (1 - b);
        tout[i] = prev[i] * t * (1 + c) * (1 + b) + next[i] * t * (1 - c) * (1 - b);
    }
}

void Diff(const float* a, const float* b, uint32_t n, float* out) {
    for (uint32_t i = 0; i < n; ++i) out[i] = a[i] - b[i];
}

bool Wraps(int32_t mode) {
    return mode == kvModeRepeat || mode == kvModeLoop || mode == kvModePingPong ||
           mode == kvModeRepeatOffset;
}

void CopyKeyphrase(float* out, const float* in, uint32_t n) { std::memcpy(out, in, n * sizeof(float)); }

int Evaluate(kvkeyphrasetyp* ph, float x, float* out) {
    if (!ph || !out || ph->keyCnt <= 0 || !ph->keys || ph->compCnt > kvMaxComps) return 0;
    const uint32_t n = ph->compCnt;
    kvkeytyp* keys = ph->keys;
    const int32_t last = ph->keyCnt - 1;
    if (ph->keyCnt == 1) {
        CopyKeyphrase(out, keys[0].vals, n);
        return 1;
    }
    const float m = ph->curStart, e = ph->curEnd, span = e - m;
    if (span <= 0) return 0;
    const float u = (x - e) / span;
    const float tu = std::trunc(u);
    const float k = tu + (u >= tu ? 1.0f : 0.0f);

    // Step 3: wrap the time into the range.
    float w = x;
    float cycles = 0;
    const int32_t outMode = x < m ? ph->curPre : (x > e ? ph->curAft : -1);
    if (outMode >= 0 && Wraps(outMode)) {
        w = x - k * span;
        if (outMode == kvModePingPong && std::fmod(std::fabs(k), 2.0f) == 1.0f) w = e - (x - k * span - m);
        if (outMode == kvModeRepeatOffset) cycles = k;
    }

    // Step 4: the loop segment from the last key back to the first.
    const int32_t sideMode = x < m + span / 2 ? ph->curPre : ph->curAft;
    bool loop = false;
    if (sideMode == kvModeLoop) {
        loop = w < keys[1].time || w > keys[last - 1].time;
        if (w < keys[0].time) w += span;
    }

    int32_t i = 0;
    kvKeyPhraseFindKey(w, keys, ph->keyCnt, &i);

    // Step 6: outside the range, hold or extrapolate.
    if (!loop && (w < m || w > e)) {
        if (w < m) {
            CopyKeyphrase(out, ph->startVals, n);
            if (ph->curPre == kvModeExtrapolate)
                for (uint32_t c = 0; c < n; ++c) out[c] += (w - m) * keys[i].tout[c];
            Capture(keys[i].tout, n);
        } else {
            const int32_t j = i + 1 < last ? i + 1 : last;
            CopyKeyphrase(out, ph->endVals, n);
            if (ph->curAft == kvModeExtrapolate)
                for (uint32_t c = 0; c < n; ++c) out[c] += (w - e) * keys[j].tin[c];
            Capture(keys[j].tin, n);
        }
    } else {
        // Step 7: the segment's ends and tangents.
        const int32_t j = i < last ? i + 1 : (loop ? 0 : i);
        float* p = keys[i].vals;
        float* q = keys[j].vals;
        const float* a = keys[i].tout;
        const float* b = keys[j].tin;
        if (loop) {
            if (i == 0) a = ph->firstOut;
            else if (i == last) a = ph->lastOut;
            if (j == last) b = ph->lastIn;
            else if (i == last) b = ph->firstIn;
        }
        float dt = keys[j].time - keys[i].time;
        if (dt < 0) dt += span;
        bool done = false;
        float s = 0;
        if (dt == 0) {
            CopyKeyphrase(out, p, n);
            Capture(a, n);
            done = true;
        } else {
            s = (w - keys[i].time) / dt;
            if (s <= 0) {
                if (i > 0) {
                    CopyKeyphrase(out, p, n);
                    Capture(a, n);
                    done = true;
                } else {
                    s = 0.00001f;
                }
            } else if (s >= 1) {
                CopyKeyphrase(out, q, n);
                Capture(b, n);
                done = true;
            }
        }
        // Step 9: keep rotation keys on the short arc by negating the next quaternion.
        if (!done && (ph->interp & kvInterpSignFix) && n >= 4) {
            float dm = 0, dp = 0;
            for (int c = 0; c < 4; ++c) {
                dm += (p[c] - q[c]) * (p[c] - q[c]);
                dp += (p[c] + q[c]) * (p[c] + q[c]);
            }
            if (dm - 0.0001f > dp)
                for (int c = 0; c < 4; ++c) q[c] = -q[c];
        }
        // Step 10: spherical interpolation with whole turns taken from the angle component.
        if (!done && (ph->interp & kvInterpSlerp) && n >= 4) {
            const float d = p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3];
            const float turns = n >= 5 ? std::trunc((q[4] - p[4]) / 6.283185f) : 0.0f;
            // acos clamped to its own range: identical keys have angle 0, not half a turn.
            const double base = d <= -1 ? 3.1415925 : (d >= 1 ? 0.0 : std::acos(static_cast<double>(d)));
            const double angle = turns * 2 * 3.1415925 + base;
            const double sa = std::sin(angle);
            // A vanishing sine (angle 0 or a whole number of half turns) leaves the Hermite
            // curve; dividing by the rounding residue of sin(pi) would blow the result up.
            if (std::fabs(sa) > 1e-6) {
                const double w1 = std::sin(s * angle) / sa, w0 = std::sin((1 - s) * angle) / sa;
                for (int c = 0; c < 4; ++c) out[c] = static_cast<float>(w1 * q[c] + w0 * p[c]);
                done = true;
            }
        }
        // Step 11: cubic Hermite.
        if (!done) {
            if (s > 0.00001f) {
                const float s2 = s * s, s3 = s2 * s;
                const float h0 = 2 * s3 - 3 * s2 + 1, h1 = 3 * s2 - 2 * s3;
                const float h2 = s3 - 2 * s2 + s, h3 = s3 - s2;
                for (uint32_t c = 0; c < n; ++c) out[c] = p[c] * h0 + q[c] * h1 + a[c] * h2 + b[c] * h3;
                if (g_direction && n >= 3) {
                    float dir[3];
                    const float d0 = 6 * s2 - 6 * s, d1 = 6 * s - 6 * s2;
                    const float d2 = 3 * s2 - 4 * s + 1, d3 = 3 * s2 - 2 * s;
                    for (int c = 0; c < 3; ++c) dir[c] = p[c] * d0 + q[c] * d1 + a[c] * d2 + b[c] * d3;
                    Capture(dir, 3);
                }
            } else {
                CopyKeyphrase(out, p, n);
                Capture(a, n);
            }
        }
    }
    // Step 12: repeat with offset adds whole cycles of the end-to-start difference.
    if (cycles != 0)
        for (uint32_t c = 0; c < n; ++c) out[c] += (ph->endVals[c] - ph->startVals[c]) * cycles;
    return 1;
}

}  // namespace

kvkeytyp* kvAllocKeyArray(uint32_t cap, uint32_t n) {
    if (cap == 0) cap = 1;
    auto* keys = static_cast<kvkeytyp*>(kvAllocZeroed("???", 99999, sizeof(kvkeytyp) * cap, "", 0, "", 0));
    if (!keys) return nullptr;
    auto* buf = static_cast<float*>(
        kvAllocZeroed("???", 99999, sizeof(float) * 3 * cap * (n ? n : 1), "", 0, "", 0));
    if (!buf) { std::free(keys); return nullptr; }
    for (uint32_t i = 0; i < cap; ++i) {
        keys[i].vals = buf + i * n;
        keys[i].tin = buf + (cap + i) * n;
        keys[i].tout = buf + (2 * cap + i) * n;
        keys[i].useCount = 1;
    }
    // An empty component count still needs a distinct buffer start to free.
    keys[0].vals = buf;
    return keys;
}

void kvFreeKeyArray(kvkeytyp* keys) {
    if (!keys) return;
    std::free(keys[0].vals);
    std::free(keys);
}

kvkeyphrasetyp* kvNewEmptyPhrase(uint32_t cap, uint32_t n, uint32_t interp) {
    auto* ph = static_cast<kvkeyphrasetyp*>(kvAllocZeroed("???", 99999, sizeof(kvkeyphrasetyp), "", 0, "", 0));
    if (!ph) return nullptr;
    ph->keys = kvAllocKeyArray(cap, n);
    if (!ph->keys) { std::free(ph); return nullptr; }
    ph->compCnt = n;
    ph->ownsKeys = 1;
    ph->interp = interp;
    return ph;
}

int kvKeyPhraseFindKey(float time, const kvkeytyp* keys, int32_t cnt, int32_t* index) {
    *index = 0;
    if (cnt < 1 || time < keys[0].time) return 0;
    if (time > keys[cnt - 1].time) { *index = cnt - 1; return 1; }
    int32_t lo = 0, hi = cnt - 1;  // keys[lo].time <= time
    while (lo < hi) {
        const int32_t mid = (lo + hi + 1) / 2;
        if (keys[mid].time <= time) lo = mid;
        else hi = mid - 1;
    }
    *index = lo;
    return 1;
}

int kvKeyPhraseWrapTangents(kvkeyphrasetyp* ph) {
    if (ph->keyCnt <= 1) return 1;
    const uint32_t n = ph->compCnt;
    const kvkeytyp* k = ph->keys;
    const int32_t last = ph->keyCnt - 1;
    float prev[kvMaxComps] = {}, next[kvMaxComps] = {};
    Diff(k[0].vals, k[last].vals, n, prev);
    Diff(k[1].vals, k[0].vals, n, next);
    KbTangents(k[0], prev, next, n, ph->firstIn, ph->firstOut);
    Diff(k[last].vals, k[last - 1].vals, n, prev);
    Diff(k[0].vals, k[last].vals, n, next);
    KbTangents(k[last], prev, next, n, ph->lastIn, ph->lastOut);
    float vals[kvMaxComps] = {};
    if (!Evaluate(ph, ph->curStart, vals)) return 0;
    CopyKeyphrase(ph->startVals, vals, n);
    if (!Evaluate(ph, ph->curEnd, vals)) return 0;
    CopyKeyphrase(ph->endVals, vals, n);
    return 1;
}

namespace {
int SetRangeAndEnds(kvkeyphrasetyp* ph, float start, float end, int32_t pre, int32_t aft) {
    ph->curStart = start;
    ph->curEnd = end;
    ph->curPre = pre;
    ph->curAft = aft;
    if (!(ph->curStart < ph->curEnd)) ph->curEnd = ph->curStart + 0.00001f;
    const uint32_t n = ph->compCnt;
    float vals[kvMaxComps] = {};
    Evaluate(ph, ph->curStart, vals);
    CopyKeyphrase(ph->startVals, vals, n);
    const int r = Evaluate(ph, ph->curEnd, vals);
    CopyKeyphrase(ph->endVals, vals, n);
    return r;
}
}  // namespace

int kvKeyPhraseReset(kvkeyphrasetyp* ph) {
    if (!ph) return 0;
    return SetRangeAndEnds(ph, ph->declStart, ph->declEnd, ph->declPre, ph->declAft);
}

int kvKeyPhraseSetRange(kvkeyphrasetyp* ph, const kvsubanimtyp* d) {
    if (!ph) return 0;
    if (!d) return kvKeyPhraseReset(ph);
    return SetRangeAndEnds(ph, d->start, d->end, d->pre, d->aft);
}

void kvAnimStartHeading(kvsimpleanimtyp* anim) {
    if (!anim) return;
    const kvkeyphrasetyp* p = anim->pos;
    if (p && p->keyCnt > 1 && p->compCnt >= 2)
        anim->heading0 = static_cast<float>(std::atan2(p->keys[0].tout[1], p->keys[0].tout[0]));
    else
        anim->heading0 = 0;
}

int kvDefineKeyPhrase(int32_t keyCnt, uint32_t compCnt, kvkeytyp* keys, int32_t owns,
                      const kvphraseinfotyp* info, kvkeyphrasetyp** out) {
    if (!out) return 0;
    *out = nullptr;
    if (compCnt > kvMaxComps || !keys || keyCnt <= 0) return 0;
    auto* ph = static_cast<kvkeyphrasetyp*>(kvAllocZeroed("???", 99999, sizeof(kvkeyphrasetyp), "", 0, "", 0));
    if (!ph) return 0;
    ph->keyCnt = keyCnt;
    ph->compCnt = compCnt;
    ph->keys = keys;
    ph->ownsKeys = owns;
    keys[0].useCount += 1;
    if (info) {
        ph->declStart = info->start;
        ph->declEnd = info->end;
        ph->declPre = info->pre;
        ph->declAft = info->aft;
        ph->interp = info->interp;
    } else {
        ph->declStart = keys[0].time;
        ph->declEnd = keys[keyCnt - 1].time;
    }
    ph->curStart = ph->declStart;
    ph->curEnd = ph->declEnd;
    ph->curPre = ph->declPre;
    ph->curAft = ph->declAft;
    if (!kvKeyPhraseWrapTangents(ph)) {
        keys[0].useCount -= 1;
        std::free(ph);
        return 0;
    }
    *out = ph;
    return 1;
}

int kvDeleteKeyPhrase(kvkeyphrasetyp** pp) {
    if (!pp) return 0;
    kvkeyphrasetyp* ph = *pp;
    if (!ph) return 1;
    if (ph->keys) {
        ph->keys[0].useCount -= 1;
        if (ph->ownsKeys && ph->keys[0].useCount <= 0) kvFreeKeyArray(ph->keys);
    }
    std::free(ph);
    *pp = nullptr;
    return 1;
}

int kvCalcKeyTangents(int32_t keyCnt, uint32_t n, kvkeytyp* keys) {
    if (n > kvMaxComps || !keys || keyCnt <= 0) return 0;
    if (keyCnt == 1) return 1;
    for (int32_t i = 0; i < keyCnt; ++i) {
        float prev[kvMaxComps] = {}, next[kvMaxComps] = {};
        if (i > 0) Diff(keys[i].vals, keys[i - 1].vals, n, prev);
        if (i < keyCnt - 1) Diff(keys[i + 1].vals, keys[i].vals, n, next);
        if (keys[i].flags & kvKeyOwnTangents) continue;
        KbTangents(keys[i], prev, next, n, keys[i].tin, keys[i].tout);
    }
    return 1;
}

int kvCalcValsFromKeyPhrase(kvkeyphrasetyp* ph, float time, float* out) {
    return Evaluate(ph, time, out);
}

int kvCalcAutoOrientdValsFromPosKeyPhrase(kvkeyphrasetyp* ph, float time, float* out, vct3* dir) {
    vct3 d{1, 0, 0};
    int r = 0;
    if (ph && ph->compCnt == 3) {
        g_direction = &d;
        r = Evaluate(ph, time, out);
        g_direction = nullptr;
        if (!r) d = {1, 0, 0};
    } else {
        r = Evaluate(ph, time, out);
    }
    if (dir) *dir = d;
    return r;
}
