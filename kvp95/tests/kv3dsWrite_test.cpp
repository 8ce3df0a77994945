// Writing 3D Studio files, read back by the engine's reader and by the test's own chunk reader:
// counts, the inch scale, edge flags of quads, materials, one picture per shared texture, the
// material limit and sub-objects split to fit the format's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kv3dsTestUtil.h"
#include "kvObjFileTestUtil.h"
#include "kvtexture.h"

namespace kv3dswritetest {
using namespace kv3t;
namespace fs = std::filesystem;

class Write3ds : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kvt::TempPath("w3ds");
        fs::create_directories(dir_);
        path_ = (dir_ / "out.3ds").string();
    }
    void TearDown() override {
        for (kviobjtyp*& i : insts_) kvDelIObj(&i, nullptr);
        for (kvobjtyp*& o : objs_) kvDelObj(&o);
        for (kvtextyp*& t : texs_) kvDelTex(&t);
        fs::remove_all(dir_);
    }
    kviobjtyp* Instance(kvobjtyp* o, kvtextyp** texs = nullptr) {
        objs_.push_back(o);
        kviobjtyp* i = nullptr;
        EXPECT_EQ(kvMakeGeneralIObj(o, 0, texs, 0, nullptr, &i), 1);
        insts_.push_back(i);
        return i;
    }
    Bytes File() const { return kvt::ReadAll(path_); }
    fs::path dir_;
    std::string path_;
    std::vector<kviobjtyp*> insts_;
    std::vector<kvobjtyp*> objs_;
    std::vector<kvtextyp*> texs_;
};

// A quad with all edges visible and a triangle, materials 0 (alpha 0.25, Oe 25) and 1, both
// textured with one texture record in two slots.
kvobjtyp* QuadAndTriangle() {
    std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}, {{2, 0, 0}}};
    TestFace q = Quad(0, 1, 2, 3);
    q.flags = 0x1E0;
    TestFace t = Tri(1, 4, 2);
    t.mat = 1;
    matTyp a = TestMat(1, 0, 0, 0.25f);
    a.Oe = 25;
    a.Bits = kMatTextured;
    a.texIndex = 0;
    matTyp b = TestMat(0, 1, 0);
    b.Bits = kMatTextured;
    b.texIndex = 1;
    kvobjtyp* o = MakeRawObj(pts, {q, t}, {}, {a, b});
    uint32_t size = 0;
    kvMakeUsableObj(&o, &size, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    o->texCnt = 2;
    return o;
}

TEST_F(Write3ds, NothingToWriteGivesNoFile) {
    EXPECT_EQ(kvW3DS(0, nullptr, nullptr, path_.c_str(), kvW3dsTextures), 1);
    EXPECT_FALSE(fs::exists(path_));
    kviobjtyp* empty[1] = {nullptr};
    EXPECT_EQ(kvW3DS(0, empty, nullptr, path_.c_str(), 0), 1);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(kvW3DS(0, empty, nullptr, nullptr, 0), 0);
}

TEST_F(Write3ds, RoundTripThroughBothReaders) {
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    texs_.push_back(tex);
    kvtextyp* slots[2] = {tex, tex};
    kviobjtyp* list[2] = {Instance(QuadAndTriangle(), slots), nullptr};
    ASSERT_EQ(kvW3DS(0, list, nullptr, path_.c_str(), kvW3dsTextures), 1);
    // One picture for the texture both materials use.
    EXPECT_TRUE(fs::exists(dir_ / "TEX_0.BMP"));
    EXPECT_FALSE(fs::exists(dir_ / "TEX_1.BMP"));

    kvdddtyp* s = nullptr;
    ASSERT_EQ(kvLoadDDD(path_.c_str(), &s, nullptr, nullptr), 1);
    EXPECT_NEAR(s->masterScale, 39.370079f, 1e-4);
    ASSERT_EQ(s->meshCount, 1);
    EXPECT_EQ(s->meshes->pointCount, 5);
    EXPECT_EQ(s->meshes->faceCount, 3);
    EXPECT_NE(s->meshes->uv, nullptr);
    EXPECT_EQ(s->matCount, 2u);
    EXPECT_STREQ(s->mats->texName, "TEX_0.BMP");
    EXPECT_STREQ(s->mats->next->texName, "TEX_0.BMP");
    // The red material (alpha 0.25, Oe 25), wherever the merge put it.
    const kvdddmattyp* red = s->mats->diffuse[0] > 0.5f ? s->mats : s->mats->next;
    EXPECT_NEAR(red->transparency, 0.75f, 1e-6);
    EXPECT_NEAR(red->shininess, 0.5f, 1e-6);
    kvFreeDDD(&s, nullptr);

    const Bytes b = File();
    bool ok = true;
    const std::vector<Chunk> top = Kids(b, 0, b.size(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].end, b.size());
    const std::vector<Chunk> editor = All(Kids(b, top[0]), 0x3D3D);
    ASSERT_EQ(editor.size(), 1u);
    const std::vector<Chunk> ed = Kids(b, editor[0]);
    EXPECT_EQ(All(ed, 0xAFFF).size(), 2u);
    const Chunk scale = All(ed, 0x0100).at(0);
    EXPECT_EQ(Get32(b, scale.body), 0x421D7AF6u);
    const Chunk named = All(ed, 0x4000).at(0);
    EXPECT_EQ(TextAt(b, named.body), "OBJ_0");
    const Chunk mesh = All(Kids(b, named, 6), 0x4100).at(0);
    const Chunk faces = All(Kids(b, mesh), 0x4120).at(0);
    ASSERT_EQ(Get16(b, faces.body), 3);
    // The quad's two triangles carry the flag words 6 and 3, the diagonal never.
    EXPECT_EQ(Get16(b, faces.body + 2 + 6), 6);
    EXPECT_EQ(Get16(b, faces.body + 2 + 8 + 6), 3);
    const std::vector<Chunk> groups = All(Kids(b, faces, 2 + 3 * 8), 0x4130);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(TextAt(b, groups[0].body), "MAT_0");
    EXPECT_EQ(TextAt(b, groups[1].body), "MAT_1");
    // Both triangles of the quad in the group of its material.
    EXPECT_EQ(Get16(b, groups[0].body + 6) + Get16(b, groups[1].body + 6), 3);
    EXPECT_EQ(std::max(Get16(b, groups[0].body + 6), Get16(b, groups[1].body + 6)), 2);
}

TEST_F(Write3ds, WithoutTexturesNoMappingNoMapsNoPictures) {
    kvtextyp* tex = nullptr;
    ASSERT_EQ(kvMakeEmptyTex(&tex), 1);
    texs_.push_back(tex);
    kvtextyp* slots[2] = {tex, tex};
    kviobjtyp* list[2] = {Instance(QuadAndTriangle(), slots), nullptr};
    ASSERT_EQ(kvW3DS(0, list, nullptr, path_.c_str(), 0), 1);
    EXPECT_FALSE(fs::exists(dir_ / "TEX_0.BMP"));
    kvdddtyp* s = nullptr;
    ASSERT_EQ(kvLoadDDD(path_.c_str(), &s, nullptr, nullptr), 1);
    EXPECT_EQ(s->meshes->uv, nullptr);
    EXPECT_STREQ(s->mats->texName, "");
    kvFreeDDD(&s, nullptr);
}

TEST_F(Write3ds, MaterialLimitKeeps255Materials) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    std::vector<matTyp> mats;
    for (int i = 0; i < 300; ++i) {
        const float x = float(i);
        pts.push_back({{x, 0, 0}});
        pts.push_back({{x + 1, 0, 0}});
        pts.push_back({{x, 1, 0}});
        TestFace f = Tri(uint32_t(3 * i), uint32_t(3 * i + 1), uint32_t(3 * i + 2));
        f.mat = uint16_t(i);
        faces.push_back(f);
        mats.push_back(TestMat(float(i) / 300.0f, 0, 0));
    }
    kvobjtyp* o = MakeRawObj(pts, faces, {}, mats);
    uint32_t size = 0;
    ASSERT_EQ(kvMakeUsableObj(&o, &size, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    kviobjtyp* list[2] = {Instance(o), nullptr};
    ASSERT_EQ(kvW3DS(0, list, nullptr, path_.c_str(), kvW3dsMatLimit), 1);
    kvdddtyp* s = nullptr;
    ASSERT_EQ(kvLoadDDD(path_.c_str(), &s, nullptr, nullptr), 1);
    EXPECT_EQ(s->matCount, 255u);
    uint32_t in254 = 0;
    for (const kvdddgrouptyp* g = s->meshes->groups; g; g = g->next)
        if (std::string(g->name) == "MAT_254") in254 = g->count;
    EXPECT_EQ(in254, 300u - 254u);
    kvFreeDDD(&s, nullptr);
}

TEST_F(Write3ds, SubObjectOverTheCountsIsSplit) {
    // 70,000 points in triangles of their own: more than one 3DS mesh can hold.
    const uint32_t tris = 23334;
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (uint32_t i = 0; i < tris; ++i) {
        const float x = float(i % 200), y = float(i / 200);
        pts.push_back({{x, y, 0}});
        pts.push_back({{x + 0.5f, y, 0}});
        pts.push_back({{x, y + 0.5f, 0}});
        faces.push_back(Tri(3 * i, 3 * i + 1, 3 * i + 2));
    }
    kvobjtyp* o = MakeRawObj(pts, faces);
    kviobjtyp* list[2] = {Instance(o), nullptr};
    ASSERT_EQ(kvW3DS(0, list, nullptr, path_.c_str(), 0), 1);
    kvdddtyp* s = nullptr;
    ASSERT_EQ(kvLoadDDD(path_.c_str(), &s, nullptr, nullptr), 1);
    ASSERT_EQ(s->meshCount, 2);
    uint32_t faceTotal = 0, pointTotal = 0;
    for (const kvdddmeshtyp* m = s->meshes; m; m = m->next) {
        faceTotal += m->faceCount;
        pointTotal += m->pointCount;
    }
    EXPECT_EQ(faceTotal, tris);
    EXPECT_EQ(pointTotal, 3 * tris);
    EXPECT_STREQ(s->meshes->next->name, "OBJ_1");
    kvFreeDDD(&s, nullptr);
}

}  // namespace kv3dswritetest
