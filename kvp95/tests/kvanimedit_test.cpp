// Simple animations: building from matrices, key editing and queries.
#include "kvanim.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

kvsimpleanimtyp* EmptyAnimedit() {
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvNewSimpleAnim(&a), 1);
    return a;
}

// Adds a key with values v at time t to a track.
int AddKeyAnimedit(kvsimpleanimtyp* a, int track, float t, std::vector<float> v) {
    kvkeytyp k{};
    k.time = t;
    k.vals = v.data();
    return kvAddKeyToSimpleAnim(a, track, &k);
}

std::vector<float> KeyTimes(const kvkeyphrasetyp* ph) {
    std::vector<float> t;
    for (int32_t i = 0; ph && i < ph->keyCnt; ++i) t.push_back(ph->keys[i].time);
    return t;
}

TEST(KvAnimEdit, NewWithKeysRefusals) {
    kvmat44 m[2];
    kv::SetIdentity(m[0]);
    kv::SetIdentity(m[1]);
    kvsimpleanimtyp* a = reinterpret_cast<kvsimpleanimtyp*>(1);
    EXPECT_EQ(kvNewSimpleAnimWithKeys(&a, 1, m, nullptr, 25), 0);
    EXPECT_EQ(kvNewSimpleAnimWithKeys(&a, 2, m, nullptr, 0), 0);
    EXPECT_EQ(kvNewSimpleAnimWithKeys(&a, 2, m, nullptr, 2e8f), 0);
    EXPECT_EQ(kvNewSimpleAnimWithKeys(nullptr, 2, m, nullptr, 25), 0);
}

TEST(KvAnimEdit, IdentityPathHasNoTracks) {
    kvmat44 m[3];
    for (auto& x : m) kv::SetIdentity(x);
    kvsimpleanimtyp* a = nullptr;
    ASSERT_EQ(kvNewSimpleAnimWithKeys(&a, 3, m, nullptr, 1), 1);
    EXPECT_EQ(a->pos, nullptr);
    EXPECT_EQ(a->rot, nullptr);
    EXPECT_EQ(a->scale, nullptr);
    kvmat44 out;
    ASSERT_EQ(kvGetAnimTrafAt(a, 1.5f, out), 1);
    EXPECT_EQ(out[3][0], 0);
    EXPECT_EQ(out[0][0], 1);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, RecordedPathStartingAtTheOrigin) {
    kvmat44 m[4];
    for (int i = 0; i < 4; ++i) GetTransMat(static_cast<float>(i), 0, 0, m[i]);
    const float extras[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.5f};
    kvsimpleanimtyp* a = nullptr;
    ASSERT_EQ(kvNewSimpleAnimWithKeys(&a, 4, m, extras, 2), 1);
    ASSERT_NE(a->pos, nullptr);
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(a->pos->declStart, 0);
    EXPECT_EQ(a->pos->declEnd, 1.5f);
    EXPECT_EQ(a->rot, nullptr);
    EXPECT_EQ(KeyTimes(a->extra), (std::vector<float>{1.0f, 1.5f}));
    kvmat44 out;
    ASSERT_EQ(kvGetAnimTrafAt(a, 0, out), 1);
    EXPECT_NEAR(out[3][0], 1, 1e-5);  // holds the first key's value
    ASSERT_EQ(kvGetAnimTrafAt(a, 1.5f, out), 1);
    EXPECT_NEAR(out[3][0], 3, 1e-5);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, AddReplaceInsertDelete) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    ASSERT_EQ(AddKeyAnimedit(a, 0, 1.0f, {1, 0, 0}), 1);
    ASSERT_EQ(AddKeyAnimedit(a, 0, 3.0f, {3, 0, 0}), 1);
    ASSERT_EQ(AddKeyAnimedit(a, 0, 1.005f, {7, 0, 0}), 1);  // replaces the key at 1.0
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{1.005f, 3.0f}));
    EXPECT_EQ(a->pos->keys[0].vals[0], 7);
    ASSERT_EQ(AddKeyAnimedit(a, 0, 1.02f, {2, 0, 0}), 1);  // inserted
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{1.005f, 1.02f, 3.0f}));
    EXPECT_EQ(a->pos->declStart, 1.005f);
    EXPECT_EQ(a->pos->curEnd, 3.0f);
    EXPECT_EQ(AddKeyAnimedit(a, 4, 0, {0, 0, 0}), 0);

    ASSERT_EQ(kvDelKeyOfSimpleAnim(a, 0, 99), 1);  // past the end: the last key
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{1.005f, 1.02f}));
    ASSERT_EQ(kvDelKeyOfSimpleAnim(a, 0, 0), 1);
    ASSERT_EQ(kvDelKeyOfSimpleAnim(a, 0, 0), 1);  // the only key: the track goes
    EXPECT_EQ(a->pos, nullptr);
    EXPECT_EQ(kvDelKeyOfSimpleAnim(a, 0, 0), 0);

    ASSERT_EQ(AddKeyAnimedit(a, 1, 0, {0, 0, 0, 1}), 1);
    EXPECT_EQ(a->rot->interp, kvInterpSignFix);
    int32_t modes[8];
    for (int32_t& m : modes) m = 7;
    kvSetPreAftOfSimpleAnim(a, 0, 0, 1, 2, 3, 4, 5, 1, 2, 3);
    ASSERT_EQ(kvGetPreAftModesOfSimpleAnim(a, &modes[0], &modes[1], &modes[2], &modes[3],
                                           &modes[4], &modes[5], &modes[6], &modes[7]), 1);
    EXPECT_EQ(modes[0], 0);  // no position track
    EXPECT_EQ(modes[2], 3);
    EXPECT_EQ(modes[3], 4);
    EXPECT_EQ(modes[4], 0);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, ChangeKeyTimeMergesCloseKeys) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    AddKeyAnimedit(a, 0, 0, {0, 0, 0});
    AddKeyAnimedit(a, 0, 1, {1, 0, 0});
    AddKeyAnimedit(a, 0, 2, {2, 0, 0});
    uint32_t index = 2;
    ASSERT_EQ(kvChangeKeyTimeOfSimpleAnim(a, 0, &index, 0.5f), 1);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(a->pos->keys[1].vals[0], 2);
    index = 1;
    // Within 0.01 of the key at 1: the moved key replaces it.
    ASSERT_EQ(kvChangeKeyTimeOfSimpleAnim(a, 0, &index, 1.005f), 1);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(a->pos->keyCnt, 2);
    EXPECT_EQ(a->pos->keys[1].vals[0], 2);
    EXPECT_FLOAT_EQ(a->pos->keys[1].time, 1.005f);
    index = 5;
    EXPECT_EQ(kvChangeKeyTimeOfSimpleAnim(a, 0, &index, 3), 0);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, SizeAndRange) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    float s = 1, e = 1;
    EXPECT_EQ(kvGetSimpleAnimStartEnd(a, &s, &e), 0);
    EXPECT_EQ(s, 0);
    AddKeyAnimedit(a, 0, 0, {0, 0, 0});
    AddKeyAnimedit(a, 0, 4, {1, 0, 0});
    AddKeyAnimedit(a, 2, 10, {2, 2, 2});
    AddKeyAnimedit(a, 2, 2, {1, 1, 1});
    ASSERT_EQ(kvGetSimpleAnimStartEnd(a, &s, &e), 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 10);
    ASSERT_EQ(kvSizeSimpleAnim(a, 5, 25), 1);
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{5, 13}));
    EXPECT_EQ(a->scale->declEnd, 25);
    EXPECT_EQ(kvSizeSimpleAnim(a, 3, 3), 0);

    // Pauses move the current range only.
    ASSERT_EQ(kvSetPreAftOfSimpleAnim(a, 1, 2, kvModeRepeat, kvModeRepeat, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(a->pos->curStart, 4);
    EXPECT_EQ(a->pos->curEnd, 27);
    EXPECT_EQ(a->pos->declStart, 5);
    EXPECT_EQ(a->pos->declPre, kvModeRepeat);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, NearestAndCombinedKeys) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    AddKeyAnimedit(a, 0, 0, {0, 0, 0});
    AddKeyAnimedit(a, 0, 5, {1, 0, 0});
    AddKeyAnimedit(a, 2, 5, {1, 1, 1});
    AddKeyAnimedit(a, 2, 10, {2, 2, 2});
    float s, e;
    int32_t count = 0;
    ASSERT_EQ(kvGetSimpleAnimCombineInfo(a, &s, &e, &count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(e, 10);
    int32_t number = -1;
    ASSERT_EQ(kvGetSimpleAnimCombineNearestKeyNoAtTime(a, 6, &number), 1);
    EXPECT_EQ(number, 1);
    float t = -1;
    ASSERT_EQ(kvGetSimpleAnimCombineTimeAtKeyNo(a, 2, &t), 1);
    EXPECT_EQ(t, 10);
    ASSERT_EQ(kvGetSimpleAnimCombineTimeAtKeyNo(a, 3, &t), 1);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(kvGetSimpleAnimCombineTimeAtKeyNo(a, 0, nullptr), 0);

    float times[4];
    int32_t idx[4];
    ASSERT_EQ(kvGetNearesKeyOfSimpleAnim(a, 3, &times[0], &idx[0], &times[1], &idx[1], &times[2],
                                         &idx[2], &times[3], &idx[3]), 1);
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(times[0], 5);
    EXPECT_EQ(idx[1], -1);
    EXPECT_EQ(times[1], 0);
    EXPECT_EQ(idx[2], 0);
    ASSERT_EQ(kvGetNearesKeyOfSimpleAnim(a, 20, &times[0], &idx[0], &times[1], &idx[1], &times[2],
                                         &idx[2], &times[3], &idx[3]), 1);
    EXPECT_EQ(idx[2], 1);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, AddMatrixAsKey) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    const vct3 P{0, 0, 0}, S{1, 1, 1};
    const kvquattyp R{0, 0, 0, 1};
    const float E[4] = {0, 0, 0, 0}, X[4] = {0, 0, 0, 0};
    kvmat44 m;
    GetTransMat(1, 2, 3, m);
    ASSERT_EQ(kvAddMatrixAsKeyToSimpleAnim(a, m, X, 0, &P, &R, &S, E, 3), 1);
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{3}));
    EXPECT_EQ(a->rot, nullptr);

    // A later rotation adds a neutral key at the start first.
    GetRotMat(3, 90, m);
    m[3][0] = 1;
    m[3][1] = 2;
    m[3][2] = 3;
    ASSERT_EQ(kvAddMatrixAsKeyToSimpleAnim(a, m, X, 0, &P, &R, &S, E, 5), 1);
    EXPECT_EQ(KeyTimes(a->rot), (std::vector<float>{3, 5}));
    EXPECT_EQ(a->rot->keys[0].vals[3], 1);
    EXPECT_EQ(KeyTimes(a->pos), (std::vector<float>{3}));  // position unchanged at 5
    kvmat44 out;
    ASSERT_EQ(kvGetAnimTrafAt(a, 5, out), 1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(out[i][j], m[i][j], 1e-5);
    EXPECT_EQ(kvAddMatrixAsKeyToSimpleAnim(nullptr, m, X, 0, &P, &R, &S, E, 5), 0);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimEdit, RefusesAnimationsThatAreNotSimple) {
    kvsimpleanimtyp* a = EmptyAnimedit();
    a->flags = kvAnimSubObject;
    float s, e;
    EXPECT_EQ(AddKeyAnimedit(a, 0, 0, {0, 0, 0}), 0);
    EXPECT_EQ(kvGetSimpleAnimStartEnd(a, &s, &e), 0);
    EXPECT_EQ(kvDelSimpleAnim(&a), 0);
    a->flags = kvAnimSimple;
    EXPECT_EQ(kvDelSimpleAnim(&a), 1);
    EXPECT_EQ(kvDelSimpleAnim(&a), 1);
    EXPECT_EQ(kvDelSimpleAnim(nullptr), 0);
}

}  // namespace
