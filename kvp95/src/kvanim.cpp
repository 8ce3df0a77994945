// Animations: evaluation into matrices (plain, auto-oriented, on top of base values), the
// split of a matrix into translation, rotation and scale, and the animation-record helpers
// the object and placement code use.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvanimint.h"
#include "kvcore.h"

namespace {

constexpr float kPiAnim = 3.1415925f;

// Turn about the model z axis from the initial heading to the direction of motion.
void TurnToDirection(const kvsimpleanimtyp* a, const vct3& dir, kvmat44 trs) {
    if (!a->pos || a->pos->keyCnt <= 1 || dir.x == 0) return;
    const float heading = static_cast<float>(std::atan2(dir.y, dir.x));
    Rotate(3, (heading - a->heading0) / kPiAnim * 180.0f, trs);
}

int EvalAnim(kvsimpleanimtyp* a, float x, kvmat44 out, float* extra, bool autoOrient) {
    if (!a) return 0;
    if (x == a->cachedTime) {
        kv::CopyMat(a->result, out);
        if (!autoOrient && extra && a->extra) kvCalcValsFromKeyPhrase(a->extra, x, extra);
        return 1;
    }
    float pos[kvMaxComps] = {}, rot[kvMaxComps] = {}, scl[kvMaxComps] = {};
    vct3 dir{1, 0, 0};
    if (a->pos) {
        if (autoOrient) kvCalcAutoOrientdValsFromPosKeyPhrase(a->pos, x, pos, &dir);
        else kvCalcValsFromKeyPhrase(a->pos, x, pos);
    }
    if (a->rot) kvCalcValsFromKeyPhrase(a->rot, x, rot);
    if (a->scale) kvCalcValsFromKeyPhrase(a->scale, x, scl);
    if (extra) {
        if (a->extra) kvCalcValsFromKeyPhrase(a->extra, x, extra);
        else extra[0] = extra[1] = extra[2] = extra[3] = 0;
    }

    kvmat44 trs;
    GetTransMat(pos[0], pos[1], pos[2], trs);
    if (a->rot) {
        const kvquattyp q{rot[0], rot[1], rot[2], rot[3]};
        QRotate(&q, trs);
    }
    if (a->scale) Scale(scl[0], scl[1], scl[2], trs);
    if (autoOrient) TurnToDirection(a, dir, trs);
    kv::CopyMat(trs, a->trs);

    kvmat44 result;
    if (a->flags & kvAnimSimple) {
        kv::CopyMat(trs, result);
    } else {
        kvmat44 q;
        kv::CopyMat(trs, q);
        Translate(-a->pivot.x, -a->pivot.y, -a->pivot.z, q);
        a->cachedTime = x;
        if (kvsimpleanimtyp* parent = a->parent) {
            if (parent->cachedTime != x) {
                kvmat44 ignored;
                if (!EvalAnim(parent, x, ignored, nullptr, autoOrient)) return 0;
            }
            kvmat44 t;
            MulMat44(q, parent->trs, t);
            kv::CopyMat(t, q);
            MulMat44(a->trs, parent->trs, t);
            kv::CopyMat(t, a->trs);
        }
        kvmat44 t;
        MulMat44(a->pre, q, t);
        MulMat44(t, a->post, result);
    }
    kv::CopyMat(result, a->result);
    kv::CopyMat(result, out);
    return 1;
}

float Length3(const float* r) {
    return static_cast<float>(std::sqrt(static_cast<double>(r[0] * r[0] + r[1] * r[1] + r[2] * r[2])));
}

}  // namespace

int kvExtGetAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out, float* extra) {
    return EvalAnim(anim, time, out, extra, false);
}

int kvGetAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out) {
    return EvalAnim(anim, time, out, nullptr, false);
}

int kvExtGetAutoOrientedAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out, float* extra) {
    return EvalAnim(anim, time, out, extra, true);
}

int kvGetAutoOrientedAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out) {
    return EvalAnim(anim, time, out, nullptr, true);
}

int kvMakeTRSFromM(const kvmat44 m, vct3* trans, kvquattyp* q, vct3* scale) {
    *trans = {m[3][0], m[3][1], m[3][2]};
    float sx = Length3(m[0]);
    const float sy = Length3(m[1]), sz = Length3(m[2]);
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (det < 0) sx = -sx;
    const float s[3] = {sx, sy, sz};
    kvmat44 r = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = m[i][j] / s[i];
    r[3][3] = 1;
    MatToQ(r, q);
    *scale = {sx, sy, sz};
    return 1;
}

int kvGetSimpleAnimTrafAtTimeWithTRS(kvsimpleanimtyp* a, float time, const vct3* P,
                                     const kvquattyp* R, const vct3* S, const float* E,
                                     int autoOrient, kvmat44 out, float* extra) {
    if (!a) return 0;
    float v[kvMaxComps] = {};
    vct3 dir{1, 0, 0};
    vct3 pos = *P;
    if (a->pos) {
        if (autoOrient) kvCalcAutoOrientdValsFromPosKeyPhrase(a->pos, time, v, &dir);
        else kvCalcValsFromKeyPhrase(a->pos, time, v);
        pos = {pos.x + v[0], pos.y + v[1], pos.z + v[2]};
    }
    GetTransMat(pos.x, pos.y, pos.z, out);
    kvquattyp q = *R;
    if (a->rot) {
        float r[kvMaxComps] = {};
        kvCalcValsFromKeyPhrase(a->rot, time, r);
        q = {r[0], r[1], r[2], r[3]};
        PreConcatQ(R, &q);
    }
    QRotate(&q, out);
    vct3 s = *S;
    if (a->scale) {
        float r[kvMaxComps] = {};
        kvCalcValsFromKeyPhrase(a->scale, time, r);
        s = {r[0] * s.x, r[1] * s.y, r[2] * s.z};
    }
    Scale(s.x, s.y, s.z, out);
    if (extra) {
        if (a->extra) {
            kvCalcValsFromKeyPhrase(a->extra, time, extra);
            for (int i = 0; i < 4; ++i) extra[i] += E ? E[i] : 0;
        } else {
            extra[0] = extra[1] = extra[2] = extra[3] = 0;
        }
    }
    if (autoOrient) TurnToDirection(a, dir, out);
    return 1;
}

kvkeyphrasetyp*& kvTrack(kvsimpleanimtyp* a, int track) {
    switch (track) {
    case 0: return a->pos;
    case 1: return a->rot;
    case 2: return a->scale;
    default: return a->extra;
    }
}

void kvDeleteAnimPhrases(kvsimpleanimtyp* a) {
    for (int t = 0; t < 4; ++t) kvDeleteKeyPhrase(&kvTrack(a, t));
}

kvsimpleanimtyp* kvAllocAnim(uint32_t flags) {
    auto* a = static_cast<kvsimpleanimtyp*>(kvAllocZeroed("???", 99999, sizeof(kvsimpleanimtyp), "", 0, "", 0));
    if (!a) return nullptr;
    a->flags = flags;
    a->cachedTime = kvAnimTimeInvalid;
    return a;
}

// ---- the object and placement code's view of animations ----------------------------------

kvsimpleanimtyp* kvAnimAt(kvobjtyp* obj, uint32_t n) {
    if (!obj || !obj->anims || n >= obj->animCnt) return nullptr;
    return &obj->anims[n];
}

bool kvAnimTraf(kvsimpleanimtyp* anim, float t, kvmat44 m) {
    return kvGetAnimTrafAt(anim, t, m) == 1;
}

void kvFreeObjAnims(kvobjtyp* obj) {
    if (!obj || !obj->anims) return;
    for (uint32_t i = 0; i < obj->animCnt; ++i) {
        kvsimpleanimtyp& a = obj->anims[i];
        kvDeleteKeyPhrase(&a.pos);
        kvDeleteKeyPhrase(&a.rot);
        kvDeleteKeyPhrase(&a.scale);
        kvDeleteKeyPhrase(&a.extra);
    }
    std::free(obj->anims);
    obj->anims = nullptr;
    obj->animCnt = 0;
}
