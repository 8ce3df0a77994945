// Generated animations, animated objects' animation arrays, sub-animations and assignment.
#include "kvanim.h"
#include "kvcore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Three sash positions turning about a hinge at x = 1 over one second.
kvsimpleanimtyp* SashGenanim(float degrees) {
    kvmat44 m[3];
    const float times[3] = {0, 0.5f, 1};
    for (int i = 0; i < 3; ++i) GetRotMat(3, degrees * i / 2, m[i]);
    const vct3 pivot{1, 0, 0};
    kvsimpleanimtyp* a = nullptr;
    EXPECT_EQ(kvGenerateAnimFromKeys(3, m, times, kvUnitMat, kvUnitMat, nullptr, &pivot, &a), 1);
    return a;
}

struct AnimatedObject {
    kvobjtyp obj{};
    AnimatedObject() { obj.subObjCnt = 5; }
    ~AnimatedObject() {
        kvFreeObjAnims(&obj);
        std::free(obj.subAnims);
        std::free(obj.animNos);
        std::free(obj.subObjExtra);
    }
};

TEST(KvGenAnim, SashMatricesGiveRotationKeysOnly) {
    kvsimpleanimtyp* a = SashGenanim(90);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->flags, kvAnimSubObject);
    ASSERT_NE(a->pos, nullptr);
    EXPECT_EQ(a->pos->keyCnt, 1);
    ASSERT_NE(a->rot, nullptr);
    EXPECT_EQ(a->rot->keyCnt, 3);
    EXPECT_EQ(a->rot->compCnt, 5u);
    EXPECT_EQ(a->rot->interp, kvInterpSignFix | kvInterpSlerp);
    EXPECT_EQ(a->scale, nullptr);
    // The angle component of the 90-degree key.
    EXPECT_NEAR(a->rot->keys[2].vals[4], 6.283185 - 1.5707963, 1e-4);  // -2 acos(w), wrapped
    // At 0.75 the sash has turned 67.5 degrees about the pivot.
    kvmat44 m;
    ASSERT_EQ(kvGetAnimTrafAt(a, 0.75f, m), 1);
    const vct3 p{2, 0, 0};
    vct3 r;
    MCtoWC(&p, &r, m);
    EXPECT_NEAR(r.x, std::cos(67.5 * 3.14159265 / 180), 1e-3);
    EXPECT_NEAR(r.y, std::sin(67.5 * 3.14159265 / 180), 1e-3);
    EXPECT_EQ(kvFreeGeneratedAnim(&a), 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(kvFreeGeneratedAnim(&a), 1);
    EXPECT_EQ(kvFreeGeneratedAnim(nullptr), 0);

    kvmat44 ms[2];
    kv::SetIdentity(ms[0]);
    kv::SetIdentity(ms[1]);
    const float same[2] = {1, 1};
    EXPECT_EQ(kvGenerateAnimFromKeys(2, ms, same, kvUnitMat, kvUnitMat, nullptr, nullptr, &a), 0);
}

TEST(KvGenAnim, PutAnimationsAndSubAnimationsIntoAnObject) {
    AnimatedObject o;
    kvsimpleanimtyp* a[2] = {SashGenanim(90), SashGenanim(-90)};
    a[1]->parent = a[0];
    ASSERT_EQ(kvPutGeneratedAnimsToObj(&o.obj, 2, a), 1);
    EXPECT_EQ(o.obj.animCnt, 3u);
    EXPECT_EQ(o.obj.animFrameRate, 1.0f);
    EXPECT_EQ(o.obj.anims[1].parent, &o.obj.anims[0]);
    EXPECT_EQ(o.obj.anims[0].flags, kvAnimSubObject);
    EXPECT_EQ(o.obj.anims[0].pivot.x, 1);
    EXPECT_EQ(o.obj.anims[2].pos, nullptr);  // the empty record
    EXPECT_EQ(a[0]->flags, kvAnimSubObject);  // the caller's animation is unchanged
    kvFreeGeneratedAnim(&a[0]);
    kvFreeGeneratedAnim(&a[1]);

    kvsubanimtyp open{};
    ASSERT_EQ(kvMakeEasySubAnimFromAnim(&o.obj.anims[0], &open, nullptr), 1);
    EXPECT_STREQ(open.name, "Generated nameless subanimation");
    EXPECT_EQ(open.end, 1);
    int32_t succ[1] = {0};
    open.succCnt = 1;
    open.succ = succ;
    kvsubanimtyp close{};
    ASSERT_EQ(kvGenSubAnimation(0.5f, 1, kvModeHold, kvModeRepeat, 1, &open, &close), 1);
    EXPECT_EQ(close.start, -0.5f);
    EXPECT_EQ(close.end, 2);
    EXPECT_EQ(close.flags, kvSubAnimEasy | kvSubAnimGen);
    EXPECT_EQ(close.succCnt, 0);
    kvsubanimtyp* descs[3] = {&open, &close, &close};
    ASSERT_EQ(kvPutSubAnimsToObj(&o.obj, 3, descs), 1);
    EXPECT_EQ(o.obj.subAnims[0].anims, o.obj.anims);
    EXPECT_EQ(o.obj.subAnims[0].succ[0], 0);
    EXPECT_NE(o.obj.subAnims[0].succ, succ);

    uint32_t nA, nS;
    kvsubanimtyp* block;
    float fps;
    ASSERT_EQ(kvGetObjAnimInfo(&o.obj, &nA, &nS, &block, &fps), 1);
    EXPECT_EQ(nA, 3u);
    EXPECT_EQ(nS, 3u);
    EXPECT_EQ(block, o.obj.subAnims);
    EXPECT_EQ(fps, 1.0f);
    EXPECT_EQ(kvGetObjAnimInfo(nullptr, &nA, &nS, &block, &fps), 0);
    EXPECT_EQ(block, nullptr);

    // No triples: every sub-object uses the empty animation.
    ASSERT_EQ(kvDefineSubObAnimNos(&o.obj, 0, nullptr), 1);
    for (uint32_t s = 0; s < 5; ++s) EXPECT_EQ(o.obj.animNos[s], 2u);

    // Specific triples win over the catch-all whatever their order.
    const int32_t t1[] = {3, 1, -1, -1, 0, -1};
    ASSERT_EQ(kvDefineSubObAnimNos(&o.obj, 2, t1), 1);
    EXPECT_EQ(o.obj.animNos[3], 1u);
    EXPECT_EQ(o.obj.animNos[0], 0u);
    EXPECT_EQ(o.obj.animNos[4], 0u);
    EXPECT_EQ(o.obj.subObjExtra, nullptr);

    const int32_t t2[] = {-1, 0, 2};
    ASSERT_EQ(kvDefineSubObAnimNos(&o.obj, 1, t2), 1);
    ASSERT_NE(o.obj.subObjExtra, nullptr);
    for (uint32_t s = 0; s < 5; ++s) EXPECT_EQ(o.obj.subObjExtra[s], -1);
    const int32_t t3[] = {2, 1, 1};
    ASSERT_EQ(kvDefineSubObAnimNos(&o.obj, 1, t3), 1);
    EXPECT_EQ(o.obj.subObjExtra[2], 1);

    const int32_t bad[] = {5, 0, -1};
    EXPECT_EQ(kvDefineSubObAnimNos(&o.obj, 1, bad), 0);
    const int32_t badAnim[] = {0, 3, -1};
    EXPECT_EQ(kvDefineSubObAnimNos(&o.obj, 1, badAnim), 0);
}

TEST(KvGenAnim, EasySubAnimationNeedsASubObjectAnimation) {
    kvsimpleanimtyp* s = nullptr;
    ASSERT_EQ(kvNewSimpleAnim(&s), 1);
    kvsubanimtyp d{};
    EXPECT_EQ(kvMakeEasySubAnimFromAnim(s, &d, "x"), 0);
    kvDelSimpleAnim(&s);
}

TEST(KvGenAnim, AssignmentSetsTheRanges) {
    AnimatedObject o;
    kvsimpleanimtyp* a[1] = {SashGenanim(90)};
    ASSERT_EQ(kvPutGeneratedAnimsToObj(&o.obj, 1, a), 1);
    kvFreeGeneratedAnim(&a[0]);
    kvsubanimtyp half{};
    half.start = 0.25f;
    half.end = 0.5f;
    half.anims = o.obj.anims;
    half.animCnt = o.obj.animCnt;
    kviobjtyp inst{};
    inst.obj = &o.obj;
    ASSERT_EQ(kvAsignSubObjectAnimationToIObjAndSetTime(&inst, &half, 0.3f), 1);
    EXPECT_EQ(inst.animAssign, &half);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0.25f);
    EXPECT_EQ(o.obj.anims[0].rot->curEnd, 0.5f);
    EXPECT_EQ(inst.time, 0.3f);

    // A descriptor of another object is refused, but the assignment is already made.
    kvsubanimtyp other = half;
    other.anims = nullptr;
    other.start = 0;
    EXPECT_EQ(kvAsignSubObjectAnimationToIObj(&inst, &other), 0);
    EXPECT_EQ(inst.animAssign, &other);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0.25f);

    // No descriptor: the declared ranges come back.
    ASSERT_EQ(kvAsignSubObjectAnimationToIObj(&inst, nullptr), 1);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0);
    EXPECT_EQ(o.obj.anims[0].rot->curEnd, 1);
    EXPECT_EQ(kvAsignSubObjectAnimationToIObj(nullptr, nullptr), 0);

    // A run descriptor changes only the animations of its run.
    kvsubanimtyp run{};
    run.start = 0.1f;
    run.end = 0.2f;
    run.flags = kvSubAnimRun;
    kvSetSubAnimRun(run, {1, 5, 0, 1});  // starts past the only real animation
    ASSERT_EQ(kvAsignSubObjectAnimationToIObjAndSetTime(&inst, &run, 0), 1);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0);
    kvSetSubAnimRun(run, {0, 1, 0, 1});
    ASSERT_EQ(kvAsignSubObjectAnimationToIObjAndSetTime(&inst, &run, 0), 1);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0.1f);
    kvReSetAnims(o.obj.animCnt, o.obj.anims);
    EXPECT_EQ(o.obj.anims[0].rot->curStart, 0);
}

TEST(KvGenAnim, ReplacingSubAnimationsDropsAssignmentsIntoTheOldBlock) {
    AnimatedObject o;
    kvsimpleanimtyp* a[1] = {SashGenanim(90)};
    ASSERT_EQ(kvPutGeneratedAnimsToObj(&o.obj, 1, a), 1);
    kvFreeGeneratedAnim(&a[0]);
    kvsubanimtyp d{};
    d.end = 1;
    kvsubanimtyp* descs[1] = {&d};
    ASSERT_EQ(kvPutSubAnimsToObj(&o.obj, 1, descs), 1);
    kviobjtyp inst{};
    inst.obj = &o.obj;
    o.obj.firstIObj = &inst;
    ASSERT_EQ(kvAsignSubObjectAnimationToIObj(&inst, &o.obj.subAnims[0]), 1);
    ASSERT_EQ(kvPutSubAnimsToObj(&o.obj, 1, descs), 1);
    EXPECT_EQ(inst.animAssign, nullptr);
    o.obj.firstIObj = nullptr;
}

}  // namespace
