// Key phrases and animation evaluation against hand-computed values.
#include "kvanim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct KeyDef {
    float time;
    std::vector<float> v;
    uint32_t flags = 0;
    float tension = 0, continuity = 0, bias = 0;
};

// Caller-built keys, as the main program builds them; the phrase owns them.
kvkeyphrasetyp* MakePhrase(const std::vector<KeyDef>& defs, uint32_t n, uint32_t interp = 0,
                           int32_t pre = 0, int32_t aft = 0) {
    const size_t cnt = defs.size();
    auto* keys = static_cast<kvkeytyp*>(std::calloc(cnt, sizeof(kvkeytyp)));
    auto* buf = static_cast<float*>(std::calloc(3 * cnt * n, sizeof(float)));
    for (size_t i = 0; i < cnt; ++i) {
        keys[i].vals = buf + i * n;
        keys[i].tin = buf + (cnt + i) * n;
        keys[i].tout = buf + (2 * cnt + i) * n;
        keys[i].time = defs[i].time;
        keys[i].flags = defs[i].flags;
        keys[i].tension = defs[i].tension;
        keys[i].continuity = defs[i].continuity;
        keys[i].bias = defs[i].bias;
        for (uint32_t c = 0; c < n; ++c) keys[i].vals[c] = defs[i].v[c];
    }
    EXPECT_EQ(kvCalcKeyTangents(static_cast<int32_t>(cnt), n, keys), 1);
    kvphraseinfotyp info{};
    info.start = defs.front().time;
    info.end = defs.back().time;
    info.pre = pre;
    info.aft = aft;
    info.interp = interp;
    kvkeyphrasetyp* ph = nullptr;
    EXPECT_EQ(kvDefineKeyPhrase(static_cast<int32_t>(cnt), n, keys, 1, &info, &ph), 1);
    return ph;
}

float Eval1(kvkeyphrasetyp* ph, float t) {
    float out[5] = {};
    EXPECT_EQ(kvCalcValsFromKeyPhrase(ph, t, out), 1);
    return out[0];
}

TEST(KvKeyPhrase, HermiteBetweenAndAtKeys) {
    kvkeyphrasetyp* ph = MakePhrase({{0, {0}}, {10, {10}}}, 1);
    EXPECT_FLOAT_EQ(ph->keys[0].tout[0], 5);
    EXPECT_FLOAT_EQ(ph->keys[1].tin[0], 5);
    EXPECT_NEAR(Eval1(ph, 5), 5, 1e-5);
    EXPECT_NEAR(Eval1(ph, 2), 1.52, 1e-5);
    EXPECT_NEAR(Eval1(ph, 8), 8.48, 1e-5);
    EXPECT_NEAR(Eval1(ph, 0), 0, 1e-5);
    EXPECT_NEAR(Eval1(ph, 10), 10, 1e-5);  // the current end is inside the range
    kvDeleteKeyPhrase(&ph);
    EXPECT_EQ(ph, nullptr);
}

TEST(KvKeyPhrase, EveryRangeMode) {
    struct Case { const char* name; int32_t mode; float time; float expected; };
    // Keys (0, 0) and (10, 10), tangents 5; the cyclic end tangents are 0.
    const Case cases[] = {
        {"after hold", kvModeHold, 12, 10},
        {"after repeat", kvModeRepeat, 12, 1.52f},
        {"after loop", kvModeLoop, 12, 1.04f},
        {"after ping-pong", kvModePingPong, 12, 8.48f},
        {"after ping-pong, second cycle", kvModePingPong, 22, 1.52f},
        {"after extrapolate", kvModeExtrapolate, 12, 20},
        {"after repeat with offset", kvModeRepeatOffset, 12, 11.52f},
        {"after repeat with offset, two cycles", kvModeRepeatOffset, 22, 21.52f},
        {"unknown mode holds", 9, 12, 10},
        {"before hold", kvModeHold, -2, 0},
        {"before repeat", kvModeRepeat, -2, 8.48f},
        {"before loop", kvModeLoop, -2, 8.96f},
        {"before ping-pong", kvModePingPong, -2, 1.52f},
        {"before extrapolate", kvModeExtrapolate, -2, -10},
        {"before repeat with offset", kvModeRepeatOffset, -2, -1.52f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = c.time < 0;
        kvkeyphrasetyp* ph =
            MakePhrase({{0, {0}}, {10, {10}}}, 1, 0, before ? c.mode : 0, before ? 0 : c.mode);
        EXPECT_NEAR(Eval1(ph, c.time), c.expected, 1e-4);
        kvDeleteKeyPhrase(&ph);
    }
}

TEST(KvKeyPhrase, LoopInsideTheRangeUsesCyclicTangents) {
    kvkeyphrasetyp* ph = MakePhrase({{0, {0}}, {10, {10}}}, 1, 0, kvModeLoop, kvModeLoop);
    EXPECT_FLOAT_EQ(ph->firstOut[0], 0);
    EXPECT_FLOAT_EQ(ph->lastIn[0], 0);
    EXPECT_NEAR(Eval1(ph, 2), 1.04, 1e-5);  // 10 (3s² - 2s³) at s = 0.2
    kvDeleteKeyPhrase(&ph);
}

TEST(KvKeyPhrase, KochanekBartelsParameters) {
    kvkeyphrasetyp* ph = MakePhrase(
        {{0, {0}},
         {1, {3}, kvKeyTension | kvKeyContinuity | kvKeyBias, 0.5f, 0.2f, -0.4f},
         {3, {4}}},
        1);
    // prev 3, next 1, t = 0.25: in = 3 t 0.8 0.6 + t 1.2 1.4; out = 3 t 1.2 0.6 + t 0.8 1.4.
    EXPECT_NEAR(ph->keys[1].tin[0], 0.78, 1e-6);
    EXPECT_NEAR(ph->keys[1].tout[0], 0.82, 1e-6);
    EXPECT_NEAR(ph->keys[0].tout[0], 1.5, 1e-6);
    EXPECT_NEAR(ph->keys[2].tin[0], 0.5, 1e-6);
    // Halfway between keys 1 and 2: 3/2 + 4/2 + 0.82/8 - 0.5/8 (no spacing correction).
    EXPECT_NEAR(Eval1(ph, 2), 3.54, 1e-5);
    EXPECT_NEAR(Eval1(ph, 1), 3, 1e-6);
    kvDeleteKeyPhrase(&ph);

    // A key with its own tangents keeps them.
    ph = MakePhrase({{0, {0}}, {10, {10}}}, 1);
    ph->keys[0].flags |= kvKeyOwnTangents;
    ph->keys[0].tout[0] = 0;
    ASSERT_EQ(kvCalcKeyTangents(ph->keyCnt, 1, ph->keys), 1);
    EXPECT_EQ(ph->keys[0].tout[0], 0);
    EXPECT_NEAR(Eval1(ph, 5), 10 * 0.5 + 5 * -0.125, 1e-5);
    kvDeleteKeyPhrase(&ph);
}

TEST(KvKeyPhrase, SingleKeyAndRefusals) {
    kvkeyphrasetyp* ph = MakePhrase({{3, {7, 8}}}, 2);
    float out[5] = {};
    for (float t : {-100.0f, 3.0f, 1e6f}) {
        ASSERT_EQ(kvCalcValsFromKeyPhrase(ph, t, out), 1);
        EXPECT_EQ(out[0], 7);
        EXPECT_EQ(out[1], 8);
    }
    EXPECT_EQ(kvCalcValsFromKeyPhrase(nullptr, 0, out), 0);
    EXPECT_EQ(kvCalcValsFromKeyPhrase(ph, 0, nullptr), 0);
    kvDeleteKeyPhrase(&ph);
    kvkeytyp k{};
    EXPECT_EQ(kvDefineKeyPhrase(1, 6, &k, 0, nullptr, &ph), 0);
    EXPECT_EQ(kvDefineKeyPhrase(0, 3, &k, 0, nullptr, &ph), 0);
    EXPECT_EQ(kvDeleteKeyPhrase(nullptr), 0);
}

TEST(KvKeyPhrase, SlerpOfQuaternions) {
    kvquattyp q1;
    AxRotToQ(0, 0, 1, 1.5707963f, &q1);
    kvkeyphrasetyp* ph = MakePhrase(
        {{0, {0, 0, 0, 1, 0}}, {1, {q1.x, q1.y, q1.z, q1.w, 1.5707963f}}}, 5,
        kvInterpSignFix | kvInterpSlerp);
    float out[5] = {};
    ASSERT_EQ(kvCalcValsFromKeyPhrase(ph, 0.5f, out), 1);
    // Halfway: the rotation by 45 degrees, sin(pi/8) (q0 + q1) / sin(pi/4).
    EXPECT_NEAR(out[2], -0.38268343, 1e-5);
    EXPECT_NEAR(out[3], 0.92387953, 1e-5);
    ASSERT_EQ(kvCalcValsFromKeyPhrase(ph, 0.25f, out), 1);
    EXPECT_NEAR(out[2], -std::sin(3.14159265 / 16), 1e-5);
    kvDeleteKeyPhrase(&ph);

    // Two equal keys: no division by a vanishing sine, the value stays put.
    ph = MakePhrase({{0, {0, 0, 0, 1, 0}}, {1, {0, 0, 0, 1, 0}}}, 5,
                    kvInterpSignFix | kvInterpSlerp);
    ASSERT_EQ(kvCalcValsFromKeyPhrase(ph, 0.5f, out), 1);
    EXPECT_NEAR(out[3], 1, 1e-5);
    EXPECT_NEAR(out[0], 0, 1e-5);
    kvDeleteKeyPhrase(&ph);
}

TEST(KvKeyPhrase, SignFixNegatesTheNextKeyInPlace) {
    const float h = 0.70710678f;
    kvkeyphrasetyp* ph = MakePhrase({{0, {0, 0, 0, 1}}, {1, {0, 0, h, -h}}}, 4, kvInterpSignFix);
    float out[5] = {};
    ASSERT_EQ(kvCalcValsFromKeyPhrase(ph, 0.5f, out), 1);
    EXPECT_NEAR(ph->keys[1].vals[2], -h, 1e-6);
    EXPECT_NEAR(ph->keys[1].vals[3], h, 1e-6);
    EXPECT_GT(out[3], 0.5f);
    kvDeleteKeyPhrase(&ph);
}

kvsimpleanimtyp* NewAnim() {
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvNewSimpleAnim(&a), 1);
    return a;
}

TEST(KvAnimEval, TracksMakeTheMatrix) {
    kvsimpleanimtyp* a = NewAnim();
    kvmat44 m, id;
    kv::SetIdentity(id);
    ASSERT_EQ(kvGetAnimTrafAt(a, 3, m), 1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m[i][j], id[i][j]);

    a->pos = MakePhrase({{0, {0, 0, 0}}, {10, {10, 20, 30}}}, 3);
    ASSERT_EQ(kvGetAnimTrafAt(a, 5, m), 1);
    EXPECT_NEAR(m[3][0], 5, 1e-5);
    EXPECT_NEAR(m[3][1], 10, 1e-5);
    EXPECT_NEAR(m[3][2], 15, 1e-5);
    EXPECT_EQ(m[0][0], 1);
    EXPECT_EQ(m[0][1], 0);

    // Scale, then rotation, then translation: S x R x T.
    kvquattyp q;
    AxRotToQ(0, 0, 1, 1.5707963f, &q);
    a->rot = MakePhrase({{0, {q.x, q.y, q.z, q.w}}}, 4, kvInterpSignFix);
    a->scale = MakePhrase({{0, {2, 2, 2}}}, 3);
    float extra[4] = {9, 9, 9, 9};
    ASSERT_EQ(kvExtGetAnimTrafAt(a, 10, m, extra), 1);
    EXPECT_EQ(extra[0], 0);  // no extra track
    const vct3 ex{1, 0, 0};
    vct3 p;
    MCtoWC(&ex, &p, m);
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 22, 1e-4);
    EXPECT_NEAR(p.z, 30, 1e-4);
    EXPECT_EQ(a->cachedTime, kvAnimTimeInvalid);  // simple animations are not cached
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEval, AutoOrientation) {
    kvsimpleanimtyp* a = NewAnim();
    a->pos = MakePhrase({{0, {0, 0, 0}}, {10, {0, 10, 0}}}, 3);
    kvmat44 m;
    ASSERT_EQ(kvGetAutoOrientedAnimTrafAt(a, 5, m), 1);
    EXPECT_NEAR(m[0][0], 1, 1e-6);  // direction x = 0: no turn
    EXPECT_NEAR(m[0][1], 0, 1e-6);
    kvDeleteKeyPhrase(&a->pos);

    a->pos = MakePhrase({{0, {0, 0, 0}}, {10, {10, 0, 0}}, {20, {10, 10, 0}}}, 3);
    a->heading0 = static_cast<float>(std::atan2(a->pos->keys[0].tout[1], a->pos->keys[0].tout[0]));
    float vals[5];
    vct3 dir;
    ASSERT_EQ(kvCalcAutoOrientdValsFromPosKeyPhrase(a->pos, 15, vals, &dir), 1);
    ASSERT_NE(dir.x, 0);
    const double turn = std::atan2(dir.y, dir.x) - a->heading0;
    ASSERT_EQ(kvGetAutoOrientedAnimTrafAt(a, 15, m), 1);
    EXPECT_NEAR(m[0][0], std::cos(turn), 1e-4);
    EXPECT_NEAR(m[0][1], std::sin(turn), 1e-4);
    EXPECT_NEAR(m[3][0], vals[0], 1e-5);
    // Before the first key the captured direction is the first key's outgoing tangent.
    ASSERT_EQ(kvCalcAutoOrientdValsFromPosKeyPhrase(a->pos, -1, vals, &dir), 1);
    EXPECT_FLOAT_EQ(dir.x, a->pos->keys[0].tout[0]);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEval, SubObjectAnimationWithPivotAndCachedParent) {
    kvsimpleanimtyp* parent = NewAnim();
    parent->flags = kvAnimSubObject;
    kvsimpleanimtyp* child = NewAnim();
    child->flags = kvAnimSubObject;
    child->parent = parent;
    child->pivot = {1, 0, 0};
    kvquattyp q;
    AxRotToQ(0, 0, 1, 1.5707963f, &q);
    child->rot = MakePhrase({{0, {q.x, q.y, q.z, q.w}}}, 4);
    // The parent is cached at time 5 with a translation it would not compute itself.
    parent->cachedTime = 5;
    GetTransMat(0, 0, 7, parent->trs);
    kvmat44 m;
    ASSERT_EQ(kvGetAnimTrafAt(child, 5, m), 1);
    const vct3 p{2, 0, 0};
    vct3 r;
    MCtoWC(&p, &r, m);
    // Moved by -pivot, turned by 90 degrees about z, moved by the parent's stored TRS.
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
    EXPECT_NEAR(r.z, 7, 1e-5);
    EXPECT_EQ(parent->trs[3][2], 7);
    EXPECT_EQ(child->cachedTime, 5);
    // Cached: the stored result comes back.
    child->result[3][0] = 42;
    ASSERT_EQ(kvGetAnimTrafAt(child, 5, m), 1);
    EXPECT_EQ(m[3][0], 42);
    // A parent at another time is evaluated anew (no tracks: identity).
    ASSERT_EQ(kvGetAnimTrafAt(child, 6, m), 1);
    EXPECT_EQ(parent->cachedTime, 6);
    MCtoWC(&p, &r, m);
    EXPECT_NEAR(r.z, 0, 1e-5);
    child->flags = kvAnimSimple;
    parent->flags = kvAnimSimple;
    kvDelSimpleAnim(&child);
    kvDelSimpleAnim(&parent);
}

TEST(KvAnimEval, MakeTRSFromMatrix) {
    kvmat44 m;
    GetScalMat(2, 3, 4, m);
    Rotate(3, 30, m);  // scale first, then turn: S x R
    Translate(1, 2, 3, m);
    kvmat44 full;
    GetScalMat(2, 3, 4, full);
    kvmat44 r, t;
    GetRotMat(3, 30, r);
    PostConcatMat44(r, full);
    GetTransMat(1, 2, 3, t);
    PostConcatMat44(t, full);
    vct3 tr, sc;
    kvquattyp q;
    ASSERT_EQ(kvMakeTRSFromM(full, &tr, &q, &sc), 1);
    EXPECT_NEAR(tr.x, 1, 1e-5);
    EXPECT_NEAR(sc.x, 2, 1e-5);
    EXPECT_NEAR(sc.z, 4, 1e-5);
    kvmat44 qm;
    QToMat(&q, qm);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(qm[i][j], r[i][j], 1e-5);
    GetScalMat(-1, 1, 1, m);
    ASSERT_EQ(kvMakeTRSFromM(m, &tr, &q, &sc), 1);
    EXPECT_NEAR(sc.x, -1, 1e-6);
    EXPECT_NEAR(q.w, 1, 1e-6);
}

TEST(KvAnimEval, BaseValuesCombineWithTheTracks) {
    kvsimpleanimtyp* a = NewAnim();
    a->pos = MakePhrase({{0, {1, 0, 0}}}, 3);
    a->scale = MakePhrase({{0, {2, 2, 2}}}, 3);
    a->extra = MakePhrase({{0, {1, 2, 3, 4}}}, 4);
    const vct3 P{10, 0, 0}, S{1, 0.5f, 1};
    const kvquattyp R{0, 0, 0, 1};
    const float E[4] = {1, 1, 1, 1};
    kvmat44 m;
    float extra[4];
    ASSERT_EQ(kvGetSimpleAnimTrafAtTimeWithTRS(a, 0, &P, &R, &S, E, 0, m, extra), 1);
    EXPECT_NEAR(m[3][0], 11, 1e-6);
    EXPECT_NEAR(m[0][0], 2, 1e-6);
    EXPECT_NEAR(m[1][1], 1, 1e-6);
    EXPECT_EQ(extra[3], 5);
    EXPECT_EQ(kvGetSimpleAnimTrafAtTimeWithTRS(nullptr, 0, &P, &R, &S, E, 0, m, extra), 0);
    kvDelSimpleAnim(&a);
}

}  // namespace
