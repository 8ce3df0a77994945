// DDD scenes into engine objects and object lists: placements by the keyframer hierarchy,
// materials and texture records, key phrases, light names, and failures that leave nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kv3dsTestUtil.h"
#include "kvObjFileTestUtil.h"

namespace kv3dsconverttest {
using namespace kv3t;

struct Scene3 {
    kvdddtyp* s = nullptr;
    explicit Scene3(const Bytes& b) { kvParseDDD(b.data(), b.size(), &s); }
    ~Scene3() { kvFreeDDD(&s, nullptr); }
};

uint32_t ObjectsInEngine() {
    uint32_t n = 0;
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next) ++n;
    return n;
}

Bytes Square(const std::string& name, float at) {
    return Mesh(name, {at, 0, 0, at + 1, 0, 0, at + 1, 1, 0, at, 1, 0}, {{0, 1, 2, 7}, {0, 2, 3, 7}});
}

Bytes Keys(float x) { return Track(0xB020, {{0, {0, 0, 0}}, {10, {x, 0, 0}}}); }

TEST(DddMaterial, TransparencyShininessAndTwoSided) {
    const struct { float transparency; float alpha; } cases[] = {{0, 0}, {0.5f, 0.5f}, {0.95f, 0.1f}, {-0.3f, 0.3f}};
    for (const auto& c : cases) {
        kvdddmattyp dm{};
        dm.transparency = c.transparency;
        dm.shininess = 0.5f;
        matTyp m;
        kvDDDMatToMat(&dm, &m, 1);
        EXPECT_NEAR(m.alpha, c.alpha, 1e-6) << c.transparency;
        EXPECT_FLOAT_EQ(m.Oe, 25.0f);
        EXPECT_EQ(m.Bits & 0x10, 0x10u);
        EXPECT_FLOAT_EQ(m.ka, 0.3f);
    }
}

TEST(DddMaterial, TextureRecordTurnsByTheMapAngleAndChecksTheExtension) {
    kvdddmattyp dm{};
    std::strcpy(dm.texName, "BRICK.PNG");
    std::strcpy(dm.opacName, "BRICK.PNG");
    dm.texUScale = dm.texVScale = 1;
    dm.texAngle = 90;
    dm.texStrength = 0.4f;
    kvdddtextyp rec;
    EXPECT_EQ(kvDDDMatTexture(&dm, nullptr, &rec, 0, 1, 1), 1 | 2 | 8);
    EXPECT_STREQ(rec.file, "BRICK.PNG");
    EXPECT_NEAR(rec.m[0], 0, 1e-6);
    EXPECT_NEAR(rec.m[1], 1, 1e-6);
    EXPECT_NEAR(rec.m[3], -1, 1e-6);
    EXPECT_NEAR(rec.m[4], 0, 1e-6);
    std::strcpy(dm.texName, "WOOD.TGA");
    kvDDDMatTexture(&dm, nullptr, &rec, 0, 1, 1);
    EXPECT_STREQ(rec.file, "WOOD.BMP");
    kvdddmattyp plain{};
    EXPECT_EQ(kvDDDMatTexture(&plain, nullptr, &rec, 0, 1, 1), 0);
    EXPECT_EQ(rec.used, 0);
    EXPECT_EQ(kvDDDMatTexture(&plain, nullptr, &rec, 1, 2, 3), 1);
    EXPECT_EQ(rec.generate, 1);
    EXPECT_FLOAT_EQ(rec.m[4], 3);
}

TEST(DddTrack, RotationTurnsBeyondHalfACircleGetTheWideInterpolation) {
    const kvdddkeytyp keys[2] = {{0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0, 0}};
    const struct { float second; uint32_t kind; } cases[] = {{1.0f, 1}, {4.0f, 3}};
    for (const auto& c : cases) {
        const float vals[8] = {0, 0, 0, 1, c.second, 0, 0, 1};
        kvkeyphrasetyp* ph = nullptr;
        ASSERT_EQ(kvDDDTrackToKeyPhrase(2, 0, keys, vals, 1, &ph), 1);
        ASSERT_NE(ph, nullptr);
        EXPECT_EQ(ph->interp, c.kind);
        EXPECT_EQ(ph->compCnt, 5u);
        EXPECT_FLOAT_EQ(ph->keys[1].vals[4], -c.second);  // accumulated angle
        kvDeleteKeyPhrase(&ph);
    }
    kvkeyphrasetyp* none = nullptr;
    EXPECT_EQ(kvDDDTrackToKeyPhrase(0, 0, keys, nullptr, 0, &none), 1);
    EXPECT_EQ(none, nullptr);
}

class DddConvert : public ::testing::Test {
protected:
    void SetUp() override { before_ = ObjectsInEngine(); }
    void TearDown() override {
        if (obj_) kvDelObj(&obj_);
        std::filesystem::remove(path_);
    }
    kvobjtyp* obj_ = nullptr;
    uint32_t before_ = 0;
    std::filesystem::path path_;
};

TEST_F(DddConvert, DummyNodesAndNoShadowMeshesInOneAnimatedObject) {
    const Bytes editor = Cat({Square("_NS_A", 0), Square("B", 3), Material("Red")});
    const Bytes kf = Cat({Node("$$$DUMMY", -1, Keys(1)), Node("_NS_A", 0, Keys(2)), Node("B", 0, Keys(3))});
    Scene3 sc(Scene(editor, kf));
    ASSERT_NE(sc.s, nullptr);
    kvobjfileinfotyp info{};
    int32_t size = 0;
    ASSERT_EQ(kvDDDtoObj(sc.s, nullptr, nullptr, &info, &obj_, &size), 1);
    ASSERT_EQ(obj_->subObjCnt, 2u);
    int noShadow = 0;
    for (uint32_t s = 0; s < 2; ++s) noShadow += (obj_->subObjs[s].flags & kSubLampPart) ? 1 : 0;
    EXPECT_EQ(noShadow, 1);
    ASSERT_EQ(obj_->animCnt, 3u);
    EXPECT_STREQ(obj_->subAnims->name, "3DS-Animation");
    EXPECT_FLOAT_EQ(obj_->subAnims->end, 10.0f);
    const kvsimpleanimtyp& dummy = obj_->anims[0];
    EXPECT_FLOAT_EQ(dummy.pre[0][0], 1.0f);
    EXPECT_FLOAT_EQ(dummy.pre[3][0], 0.0f);
    EXPECT_EQ(obj_->anims[1].parent, &obj_->anims[0]);
    EXPECT_NE(obj_->anims[1].pos, nullptr);
    EXPECT_EQ(obj_->matCnt, 2u);  // Red and the default
    EXPECT_EQ(info.flags & 0x2A, 0x2Au);
    EXPECT_GT(size, 200);
    // Inches into metres.
    EXPECT_NEAR(info.ext[0], 4 * 0.0254f, 1e-5);
}

TEST_F(DddConvert, ParentCycleEndsAndAKeyframerNamingNoMeshFailsLeavingNothing) {
    const Bytes editor = Square("A", 0);
    Scene3 cyc(Scene(editor, Cat({Node("A", 1, Keys(1)), Node("X", 0, Keys(2))})));
    ASSERT_NE(cyc.s, nullptr);
    ASSERT_EQ(kvDDDtoObj(cyc.s, nullptr, nullptr, nullptr, &obj_, nullptr), 1);
    ASSERT_EQ(obj_->animCnt, 2u);
    const kvsimpleanimtyp* a = &obj_->anims[0];
    int steps = 0;
    while (a && steps < 10) { a = a->parent; ++steps; }
    EXPECT_LT(steps, 10);
    kvDelObj(&obj_);

    Scene3 none(Scene(editor, Node("Other", -1, Keys(1))));
    ASSERT_NE(none.s, nullptr);
    int32_t size = 5;
    EXPECT_EQ(kvDDDtoObj(none.s, nullptr, nullptr, nullptr, &obj_, &size), 0);
    EXPECT_EQ(obj_, nullptr);
    EXPECT_EQ(size, 0);
    uint32_t count = 3;
    kvdddobjtyp* list = nullptr;
    EXPECT_EQ(kvDDDtoObjList(none.s, nullptr, nullptr, nullptr, nullptr, 0, &count, &list, nullptr, nullptr,
                             nullptr, nullptr),
              0);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(ObjectsInEngine(), before_);
}

TEST_F(DddConvert, LoadingAThreeDsFileEqualsLoadingTheSceneAndConverting) {
    path_ = kvt::TempPath("scene.3DS");
    kvt::WriteAll(path_, Scene(Cat({Square("A", 0), Square("B", 2), Material("M")})));
    kvobjfileinfotyp viaLoad{}, direct{};
    char name[100] = {};
    kvobjtyp* loaded = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kvLoadObj(path_.string().c_str(), name, 1, &viaLoad, &loaded, &size), 1);
    kvdddtyp* s = nullptr;
    ASSERT_EQ(kvLoadDDD(path_.string().c_str(), &s, nullptr, nullptr), 1);
    kvdddopttyp opt{{1, 1, 1}, 0, 0, 0, 1, 1, 1, 80};
    int32_t dsize = 0;
    ASSERT_EQ(kvDDDtoObj(s, &opt, nullptr, &direct, &obj_, &dsize), 1);
    kvFreeDDD(&s, nullptr);
    EXPECT_EQ(size, uint32_t(dsize));
    EXPECT_EQ(std::memcmp(&viaLoad, &direct, sizeof direct), 0);
    EXPECT_EQ(loaded->pntCnt, obj_->pntCnt);
    EXPECT_EQ(loaded->areaCnt, obj_->areaCnt);
    EXPECT_EQ(loaded->subObjCnt, 2u);
    for (uint32_t i = 0; i < obj_->pntCnt; ++i) kvt::ExpectNear(loaded->pnts[i].p, obj_->pnts[i].p);
    kvDelObj(&loaded);
    // Without the 3D Studio switch the file is not a scene.
    EXPECT_EQ(kvLoadObj(path_.string().c_str(), name, 0, &viaLoad, &loaded, &size), 0);
}

TEST_F(DddConvert, OneMeshUnderThreeNodesGivesOneObjectAndThreeEntries) {
    const Bytes light = C(0x4000, {Str("Spot"), C(0x4600, {Floats({0, 0, 10}), C(0x4610, {Floats({0, 0, 0, 30, 40})})})});
    const Bytes kf = Cat({Node("M", -1, Keys(1)), Node("M", -1, Keys(2), "a"), Node("M", -1, Keys(3), "b")});
    Scene3 sc(Scene(Cat({Square("M", 0), light}), kf));
    ASSERT_NE(sc.s, nullptr);
    uint32_t count = 0, animCount = 0;
    kvdddobjtyp* list = nullptr;
    kvsimpleanimtyp* anims = nullptr;
    float first = -1, last = -1;
    ASSERT_EQ(kvDDDtoObjList(sc.s, nullptr, nullptr, nullptr, nullptr, 0, &count, &list, &animCount, &anims, &first,
                             &last),
              1);
    ASSERT_EQ(count, 3u);
    EXPECT_STREQ(list[0].name, "M");
    EXPECT_STREQ(list[1].name, "M.a");
    EXPECT_STREQ(list[2].name, "M.b");
    EXPECT_EQ(list[0].obj, list[1].obj);
    EXPECT_EQ(list[1].obj, list[2].obj);
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_NE(list[i].lightNames, nullptr);
        EXPECT_STREQ(list[i].lightNames, "Light 0");
        EXPECT_EQ(list[i].nodeIndex, int32_t(i));
    }
    EXPECT_NE(list[0].lightNames, list[1].lightNames);
    EXPECT_EQ(animCount, 3u);
    EXPECT_FLOAT_EQ(last, 10.0f);
    EXPECT_EQ(list[0].counts[1], 2);  // two triangles
    kvobjtyp* o = list[0].obj;
    kvFreeObjListMadeOfDDD(&count, &list);
    kvFreeAnimListMadeOfDDD(&animCount, &anims);
    EXPECT_EQ(list, nullptr);
    kvDelObj(&o);
    EXPECT_EQ(ObjectsInEngine(), before_);
}

TEST_F(DddConvert, DummyParentOfTwoMeshesAndListWithoutHierarchy) {
    const Bytes kf = Cat({Node("$$$DUMMY01", -1, Keys(1), "grp"), Node("A", 0, Keys(2)), Node("B", 0, Keys(3))});
    const Bytes editor = Cat({Square("A", 0), Square("B", 2), Material("M"),
                              Mesh("C", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2, 0}}, Cat({Group("M", {0}), Group("M", {0})}))});
    Scene3 sc(Scene(editor, kf));
    ASSERT_NE(sc.s, nullptr);
    uint32_t count = 0, animCount = 0;
    kvdddobjtyp* list = nullptr;
    kvsimpleanimtyp* anims = nullptr;
    ASSERT_EQ(kvDDDtoObjList(sc.s, nullptr, nullptr, nullptr, nullptr, 0, &count, &list, &animCount, &anims, nullptr,
                             nullptr),
              1);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(list[0].obj, nullptr);
    EXPECT_STREQ(list[0].name, "grp");
    EXPECT_EQ(list[1].parent, &list[0]);
    EXPECT_EQ(list[2].parent, &list[0]);
    EXPECT_EQ(anims[1].parent, &anims[0]);
    std::vector<kvobjtyp*> objs = {list[1].obj, list[2].obj};
    kvFreeObjListMadeOfDDD(&count, &list);
    kvFreeAnimListMadeOfDDD(&animCount, &anims);
    for (kvobjtyp* o : objs) kvDelObj(&o);

    kvdddopttyp flat{{1, 1, 1}, 1, 0, 0, 1, 1, 1, 40};
    ASSERT_EQ(kvDDDtoObjList2(sc.s, &flat, nullptr, nullptr, nullptr, 0, &count, &list, &animCount, &anims, nullptr,
                              nullptr, 0),
              1);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(animCount, 0u);
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(list[i].parent, nullptr);
        EXPECT_EQ(list[i].nodeIndex, -1);
        // Without centring the objects keep the scene's coordinates.
        EXPECT_FLOAT_EQ(list[i].m[3][0], 0.0f);
    }
    // Two groups naming one material: that material and the default.
    EXPECT_EQ(list[2].obj->matCnt, 2u);
    for (uint32_t i = 0; i < count; ++i) objs[i < 2 ? i : 0] = nullptr;
    std::vector<kvobjtyp*> made;
    for (uint32_t i = 0; i < count; ++i) made.push_back(list[i].obj);
    kvFreeObjListMadeOfDDD(&count, &list);
    for (kvobjtyp* o : made) kvDelObj(&o);
    EXPECT_EQ(ObjectsInEngine(), before_);
}

}  // namespace kv3dsconverttest
