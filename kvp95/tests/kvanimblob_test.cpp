// The stored form of simple animations and sub-animation descriptors, byte for byte.
#include "kvanim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

uint32_t Word(const std::vector<uint8_t>& b, size_t off) {
    uint32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

float FloatAt(const std::vector<uint8_t>& b, size_t off) {
    float v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

std::vector<uint8_t> Blob(kvsimpleanimtyp* a) {
    uint8_t* block = nullptr;
    uint32_t size = 0, need = 0;
    EXPECT_EQ(kvSimpleAnimToBLOB(a, &block, &size), 1);
    EXPECT_EQ(kvGetSimpleAnimToBLOBMemNeed(a, &need), 1);
    EXPECT_EQ(need, size);
    std::vector<uint8_t> out(block, block + size);
    kvDelSimpleAnimBlob(&block);
    EXPECT_EQ(block, nullptr);
    return out;
}

int AddKey(kvsimpleanimtyp* a, int track, float t, std::vector<float> v, uint32_t flags = 0) {
    kvkeytyp k{};
    k.time = t;
    k.vals = v.data();
    k.flags = flags;
    k.tension = 0.25f;
    k.continuity = -0.5f;
    k.bias = 0.125f;
    k.param4 = 4;
    k.param5 = 5;
    std::vector<float> tin(v.size(), 0.5f), tout(v.size(), -0.5f);
    k.tin = tin.data();
    k.tout = tout.data();
    return kvAddKeyToSimpleAnim(a, track, &k);
}

kvsimpleanimtyp* Empty() {
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvNewSimpleAnim(&a), 1);
    return a;
}

TEST(KvAnimBlob, EmptyAnimation) {
    kvsimpleanimtyp* a = Empty();
    const auto b = Blob(a);
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(FloatAt(b, 60), 15.0f);
    EXPECT_EQ(Word(b, 64), 1u);
    EXPECT_EQ(Word(b, 76), 0u);
    EXPECT_EQ(Word(b, 88), 108u);
    EXPECT_EQ(Word(b, 96), 256u);
    EXPECT_EQ(Word(b, 100), 256u);
    EXPECT_EQ(Word(b, 108 + 128), 0u);           // track flags
    EXPECT_EQ(Word(b, 108 + 144), 0xFFFFFFFFu);  // parent -1
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ(b[i], 0);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimBlob, OnePositionTrackLayout) {
    kvsimpleanimtyp* a = Empty();
    AddKey(a, 0, 0, {1, 2, 3});
    AddKey(a, 0, 2, {4, 5, 6});
    const auto b = Blob(a);
    ASSERT_EQ(b.size(), 336u);
    EXPECT_EQ(Word(b, 96), 288u);
    EXPECT_EQ(Word(b, 100), 312u);
    EXPECT_EQ(Word(b, 76), 2u);
    EXPECT_EQ(Word(b, 80), 6u);
    EXPECT_EQ(Word(b, 108 + 128), 1u);
    EXPECT_EQ(Word(b, 256), 2u);    // key count
    EXPECT_EQ(Word(b, 260), 3u);    // components
    EXPECT_EQ(Word(b, 264), 288u);  // first key record
    EXPECT_EQ(FloatAt(b, 272), 2.0f);
    EXPECT_EQ(Word(b, 288), 0u);    // value indices 0 and 3
    EXPECT_EQ(Word(b, 300), 3u);
    EXPECT_EQ(FloatAt(b, 304), 2.0f);
    EXPECT_EQ(FloatAt(b, 312 + 12), 4.0f);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimBlob, RoundTripByteForByte) {
    kvsimpleanimtyp* a = Empty();
    GetRotMat(2, 30, a->pre);
    GetTransMat(1, 2, 3, a->post);
    a->pivot = {0.5f, -1, 2};
    AddKey(a, 0, 0, {1, 2, 3}, kvKeyTension | kvKeyBias | kvKeyParam5);
    AddKey(a, 0, 1, {4, 5, 6}, kvKeyOwnTangents | kvKeyTension);
    AddKey(a, 0, 3, {0, 5, 6}, kvKeyContinuity | kvKeyParam4);
    AddKey(a, 1, 0, {0, 0, 0, 1});
    AddKey(a, 1, 2, {0, 0, 0.70710678f, 0.70710678f});
    AddKey(a, 2, 1, {2, 2, 2});
    AddKey(a, 3, 0, {1, 2, 3, 4}, kvKeyOwnTangents);
    AddKey(a, 3, 4, {4, 3, 2, 1});
    kvSetPreAftOfSimpleAnim(a, 0, 0, 1, 2, 3, 4, 5, 0, 1, 4);
    const auto first = Blob(a);
    // Rotation groups are 5 wide: a 4-component quaternion is padded with 0.
    kvsimpleanimtyp* back = nullptr;
    ASSERT_EQ(kvSimpleAnimFromBLOBEx(first.data(), static_cast<uint32_t>(first.size()), &back), 1);
    ASSERT_NE(back->rot, nullptr);
    EXPECT_EQ(back->rot->compCnt, 4u);
    EXPECT_EQ(back->rot->interp, kvInterpSignFix);
    EXPECT_EQ(back->pos->keys[1].tin[0], 0.5f);  // own tangents kept
    EXPECT_EQ(back->pos->keys[0].tension, 0.25f);
    EXPECT_EQ(back->pos->keys[0].param5, 5.0f);
    EXPECT_EQ(back->extra->declAft, 4);
    EXPECT_EQ(back->pivot.x, 0.5f);
    const auto second = Blob(back);
    EXPECT_EQ(first, second);

    // The unsized reader takes the length from the header.
    kvsimpleanimtyp* again = nullptr;
    ASSERT_EQ(kvSimpleAnimFromBLOB(first.data(), &again), 1);
    EXPECT_EQ(Blob(again), first);

    // Evaluations agree once the original's current ranges are back to the declared ones.
    kvReSetAnims(1, a);
    kvmat44 m1, m2;
    for (float t : {-1.0f, 0.5f, 1.7f, 5.0f}) {
        kvGetAnimTrafAt(a, t, m1);
        kvGetAnimTrafAt(back, t, m2);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(m1[i][j], m2[i][j], 1e-6);
    }
    kvDelSimpleAnim(&again);
    kvDelSimpleAnim(&back);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimBlob, TruncatedOrInconsistentBlocksAreRefused) {
    kvsimpleanimtyp* a = Empty();
    AddKey(a, 0, 0, {1, 2, 3}, kvKeyTension);
    AddKey(a, 0, 1, {4, 5, 6}, kvKeyOwnTangents);
    AddKey(a, 1, 0, {0, 0, 0, 1});
    const auto b = Blob(a);
    for (size_t n = 0; n < b.size(); ++n) {
        SCOPED_TRACE(n);
        kvsimpleanimtyp* out = reinterpret_cast<kvsimpleanimtyp*>(1);
        EXPECT_EQ(kvSimpleAnimFromBLOBEx(b.data(), static_cast<uint32_t>(n), &out), 0);
        EXPECT_EQ(out, nullptr);
    }
    struct Corruption { const char* name; size_t offset; uint32_t value; };
    const Corruption cases[] = {
        {"huge value count", 80, 0x40000000u},
        {"record offset past the end", 88, 100000u},
        {"huge key count", 256, 0x7FFFFFFFu},
        {"too many components", 260, 6u},
        {"key records past the end", 264, 5000u},
        {"value index past the values", 0, 0},  // filled in below
    };
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = b;
        size_t off = c.offset;
        uint32_t value = c.value;
        if (off == 0) {
            off = Word(b, 264);  // first key record's value index
            value = Word(b, 80);
        }
        std::memcpy(bad.data() + off, &value, 4);
        kvsimpleanimtyp* out = nullptr;
        EXPECT_EQ(kvSimpleAnimFromBLOBEx(bad.data(), static_cast<uint32_t>(bad.size()), &out), 0);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(kvSimpleAnimFromBLOB(nullptr, nullptr), 0);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimBlob, CopyKeepsDeclaredRangesAndModesButNotPauses) {
    kvsimpleanimtyp* a = Empty();
    AddKey(a, 0, 0, {0, 0, 0});
    AddKey(a, 0, 2, {2, 0, 0});
    ASSERT_EQ(kvSetPreAftOfSimpleAnim(a, 1, 1, kvModeRepeat, kvModePingPong, 0, 0, 0, 0, 0, 0), 1);
    kvsimpleanimtyp* c = nullptr;
    ASSERT_EQ(kvCopySimpleAnim(a, &c), 1);
    EXPECT_EQ(c->pos->curStart, 0);
    EXPECT_EQ(c->pos->curEnd, 2);
    EXPECT_EQ(c->pos->curPre, kvModeRepeat);
    EXPECT_EQ(c->pos->curAft, kvModePingPong);
    EXPECT_NE(c->pos->keys, a->pos->keys);
    EXPECT_EQ(c->parent, nullptr);
    EXPECT_EQ(c->cachedTime, kvAnimTimeInvalid);
    kvDelSimpleAnim(&c);
    kvDelSimpleAnim(&a);
}

TEST(KvAnimBlob, SharedKeyArrayIsStoredOnce) {
    kvsimpleanimtyp* a = Empty();
    AddKey(a, 0, 0, {1, 2, 3});
    AddKey(a, 0, 1, {2, 3, 4});
    // The scale track shares the position track's keys.
    a->scale = static_cast<kvkeyphrasetyp*>(std::calloc(1, sizeof(kvkeyphrasetyp)));
    std::memcpy(a->scale, a->pos, sizeof(kvkeyphrasetyp));
    a->pos->keys[0].useCount += 1;
    const auto b = Blob(a);
    EXPECT_EQ(Word(b, 76), 2u);  // two key records, not four
    EXPECT_EQ(Word(b, 256 + 8), Word(b, 256 + 32 + 8));
    EXPECT_EQ(b.size(), 108u + 148 + 64 + 24 + 24);
    kvsimpleanimtyp* back = nullptr;
    ASSERT_EQ(kvSimpleAnimFromBLOBEx(b.data(), static_cast<uint32_t>(b.size()), &back), 1);
    EXPECT_EQ(back->scale->keys[1].vals[2], 4);
    kvDelSimpleAnim(&back);
    kvDelSimpleAnim(&a);
}

TEST(KvSubAnimBytes, RoundTripAndRefusals) {
    kvsubanimtyp d{};
    std::memset(d.name, 'n', 127);
    d.start = 1.5f;
    d.end = 4;
    d.pre = 1;
    d.aft = 3;
    d.flags = kvSubAnimGen;
    d.succCnt = 2;
    int32_t succ[2] = {1, 0};
    d.succ = succ;
    d.anims = reinterpret_cast<kvsimpleanimtyp*>(&d);
    d.animCnt = 3;
    uint8_t bytes[kvSubAnimBytes];
    kvSubAnimToBytes(d, bytes);
    EXPECT_EQ(bytes[127], 0);
    uint32_t slot;
    std::memcpy(&slot, bytes + 152, 4);
    EXPECT_EQ(slot, 0u);  // never an address
    std::memcpy(&slot, bytes + 156, 4);
    EXPECT_EQ(slot, 0u);
    kvsubanimtyp back{};
    ASSERT_TRUE(kvSubAnimFromBytes(bytes, sizeof bytes, back));
    EXPECT_EQ(std::strlen(back.name), 127u);
    EXPECT_EQ(back.end, 4);
    EXPECT_EQ(back.succCnt, 2);
    EXPECT_EQ(back.succ, nullptr);
    EXPECT_EQ(back.animCnt, 3u);
    uint8_t again[kvSubAnimBytes];
    kvSubAnimToBytes(back, again);
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);

    kvsubanimtyp untouched{};
    untouched.end = -7;
    EXPECT_FALSE(kvSubAnimFromBytes(bytes, sizeof bytes - 1, untouched));
    EXPECT_EQ(untouched.end, -7);
    bytes[127] = 'x';  // no terminator
    EXPECT_FALSE(kvSubAnimFromBytes(bytes, sizeof bytes, untouched));

    // With run numbers the name must end before byte 111.
    kvsubanimtyp run{};
    std::strcpy(run.name, "open");
    run.flags = kvSubAnimRun;
    kvSetSubAnimRun(run, {2, 3, 4, 5});
    kvSubAnimToBytes(run, bytes);
    int32_t v;
    std::memcpy(&v, bytes + 115, 4);
    EXPECT_EQ(v, 3);
    ASSERT_TRUE(kvSubAnimFromBytes(bytes, sizeof bytes, back));
    EXPECT_EQ(kvGetSubAnimRun(back).subCnt, 5);
    std::memset(bytes, 'y', 111);
    EXPECT_FALSE(kvSubAnimFromBytes(bytes, sizeof bytes, back));
}

}  // namespace
