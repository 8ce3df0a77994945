// Materials by index, per-instance overrides, textures, names and URLs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "kvTestObjects.h"

OVVISU_API int KVOSetStringToStringChunk(void** chunk, uint32_t* size, const char* text,
                                         uint32_t n, const char* lang, uint32_t entries);
OVVISU_API int KVOGetStringFromStringChunk(const void* chunk, uint32_t size, const char* lang,
                                           int fallback, uint32_t n, char** out);

namespace {
struct MatFixture : ::testing::Test {
    kvobjtyp* obj = nullptr;
    kviobjtyp* a = nullptr;
    kviobjtyp* b = nullptr;
    void SetUp() override {
        std::vector<TestFace> faces = CubeTriangles();
        for (size_t i = 6; i < faces.size(); ++i) faces[i].mat = 1;
        obj = MakeRawObj(CubePoints(), faces, {}, {TestMat(1, 0, 0), TestMat(0, 1, 0)});
        uint32_t size;
        ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
        ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &a), 1);
        ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &b), 1);
    }
    void TearDown() override {
        kvDelIObj(&a, nullptr);
        kvDelIObj(&b, nullptr);
        kvDelObj(&obj);
    }
    int FacesWith(uint16_t mat, uint16_t flag) const {
        int n = 0;
        for (uint32_t f = 0; f < obj->areaCnt; ++f)
            if (obj->areas[f].matIndex == mat && (obj->areas[f].flags & flag)) ++n;
        return n;
    }
    int FacesOf(uint16_t mat) const {
        int n = 0;
        for (uint32_t f = 0; f < obj->areaCnt; ++f) n += obj->areas[f].matIndex == mat ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST(kvMatCodec, RoundTripAndShortInput) {
    matTyp m = TestMat(0.1f, 0.2f, 0.3f, 0.4f);
    m.texIndex = -1;
    m.Bits = 0xAFFE0011u;
    kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    uint8_t bytes[64];
    ASSERT_EQ(kvMatToBytes(&m, bytes, sizeof bytes), 1);
    EXPECT_EQ(bytes[56], 0xFF);  // texture index -1, little-endian
    EXPECT_EQ(bytes[63], 0xAF);
    float alpha;
    std::memcpy(&alpha, bytes + 24, 4);
    EXPECT_FLOAT_EQ(alpha, 0.4f);
    matTyp back{};
    ASSERT_EQ(kvMatFromBytes(bytes, 64, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &m, sizeof m), 0);
    matTyp untouched = TestMat(9, 9, 9);
    EXPECT_EQ(kvMatFromBytes(bytes, 63, &untouched), 0);
    EXPECT_FLOAT_EQ(untouched.diffuse[0], 9);
    EXPECT_EQ(kvMatToBytes(&m, bytes, 63), 0);
}

TEST_F(MatFixture, ObjectMaterialKeepsTextureIndexAndReturnsOld) {
    uint32_t n = 0;
    ASSERT_EQ(kvGetObjMCnt(obj, &n), 1);
    EXPECT_EQ(n, 2u);
    matTyp m = TestMat(0, 0, 1);
    m.texIndex = 5;
    matTyp old{};
    ASSERT_EQ(kvSetObjMat(&m, obj, 0, &old), 1);
    EXPECT_FLOAT_EQ(old.diffuse[0], 1);
    matTyp now{};
    ASSERT_EQ(kvGetObjMat(obj, 0, &now), 1);
    EXPECT_FLOAT_EQ(now.diffuse[2], 1);
    EXPECT_EQ(now.texIndex, -1);
    // Every instance's prepared material follows.
    EXPECT_FLOAT_EQ(a->pmats[0].diffuse[2], 1);
    EXPECT_FLOAT_EQ(b->pmats[0].diffuse[0], 0);
    EXPECT_EQ(kvSetObjMat(&m, obj, 2, nullptr), 0);
    EXPECT_EQ(kvGetObjMat(obj, 2, &now), 0);
}

TEST_F(MatFixture, BitsMarkerDecidesFaceFlags) {
    // Without the marker a colour-only update keeps the old face-affecting bits.
    matTyp twoSided = TestMat(1, 1, 1);
    twoSided.Bits = kMatTwoSided;
    ASSERT_EQ(kvSetObjMat(&twoSided, obj, 1, nullptr), 1);
    EXPECT_EQ(twoSided.Bits, 0u);
    EXPECT_EQ(FacesWith(1, kAreaTwoSided), 0);
    // With the marker all faces of the material become two-sided.
    twoSided.Bits = kMatBitsMarker | kMatTwoSided;
    ASSERT_EQ(kvSetObjMat(&twoSided, obj, 1, nullptr), 1);
    EXPECT_EQ(FacesWith(1, kAreaTwoSided), FacesOf(1));
    EXPECT_EQ(FacesWith(0, kAreaTwoSided), 0);
    // A colour-only update after it keeps the two-sided bit.
    matTyp colour = TestMat(0.5f, 0.5f, 0.5f);
    ASSERT_EQ(kvSetObjMat(&colour, obj, 1, nullptr), 1);
    EXPECT_TRUE(obj->mats[1].Bits & kMatTwoSided);
    EXPECT_EQ(FacesWith(1, kAreaTwoSided), FacesOf(1));
}

TEST_F(MatFixture, InstanceOverrideChangesOneInstanceButSharedFaceFlags) {
    matTyp m = TestMat(0, 0, 1);
    m.Bits = kMatBitsMarker | kMatTwoSided;
    matTyp old{};
    ASSERT_EQ(kvSetIObjMat(&m, a, 0, &old), 1);
    EXPECT_FLOAT_EQ(old.diffuse[0], 1);
    matTyp ma{}, mb{};
    ASSERT_EQ(kvGetIObjMaterialByIndex(a, 0, &ma), 1);
    ASSERT_EQ(kvGetIObjMaterialByIndex(b, 0, &mb), 1);
    EXPECT_FLOAT_EQ(ma.diffuse[2], 1);
    EXPECT_FLOAT_EQ(mb.diffuse[0], 1);
    EXPECT_FLOAT_EQ(obj->mats[0].diffuse[0], 1);  // the object's table is unchanged
    EXPECT_EQ(FacesWith(0, kAreaTwoSided), FacesOf(0));
    EXPECT_EQ(kvSetIObjMat(&m, a, 2, nullptr), 0);
    EXPECT_EQ(kvGetIObjMaterialByIndex(a, 2, &ma), 0);
}

TEST_F(MatFixture, InstanceMaterialByIndexAndFirstColour) {
    matTyp m = TestMat(0.2f, 0.4f, 0.6f, 0.5f);
    ASSERT_EQ(kvSetIObjMaterialByIndex(a, 1, &m), 1);
    EXPECT_FLOAT_EQ(a->pmats[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(a->pmats[1].diffuse1[1], 0.7f * 0.4f * kvGlobalIntensity());
    EXPECT_EQ(kvSetIObjMaterialByIndex(a, 2, &m), 0);
    EXPECT_EQ(kvSetIObjMaterialByIndex(nullptr, 0, &m), 0);
    ASSERT_EQ(kvSetIObjFirstCol(b, 0, 1, 0, 0.25f), 1);
    EXPECT_FLOAT_EQ(b->pmats[0].diffuse[1], 1);
    EXPECT_FLOAT_EQ(b->pmats[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(b->pmats[0].diffuse1[0], 0);
    EXPECT_FLOAT_EQ(b->pmats[0].diffuse2[1], 0.7f * kvGlobalIntensity());
    EXPECT_FLOAT_EQ(b->pmats[0].ambient[1], 0.2f * kvGlobalIntensity() * kvAmbientLight()[1]);
}

TEST_F(MatFixture, TexturesOfInstances) {
    // The cube has no texture slots: an array is refused, removing textures is fine.
    kvtextyp t1{{0.5f, 0.5f, 0.5f}, 0};
    kvtextyp* arr[1] = {&t1};
    EXPECT_EQ(kvSetTexsOfIObj(a, arr), 0);
    EXPECT_EQ(kvSetTexsOfIObj(a, nullptr), 1);
    EXPECT_EQ(kvReplaceTexOfIObjByIndex(0, &t1, a), 0);
    EXPECT_EQ(kvReplaceTexOfIObj(&t1, &t1, nullptr), 1);

    obj->texCnt = 1;  // a slot for the textured material below
    matTyp textured = TestMat(1, 1, 1);
    textured.Bits = kMatTextured;
    textured.texIndex = 0;
    obj->mats[0] = textured;
    ASSERT_EQ(kvSetTexsOfIObj(a, arr), 1);
    kvFreeGotSubName(nullptr);
    std::free(a->pmats);
    ASSERT_EQ(ShadeMaterialsBuild(obj->matCnt, a->texs, obj->texCnt, obj->mats, &a->pmats), 1);
    EXPECT_FLOAT_EQ(a->pmats[0].texFactor[0], 0.5f);
    kvtextyp t2{{0.25f, 1, 1}, 0};
    ASSERT_EQ(kvReplaceTexOfIObj(&t1, &t2, a), 1);
    EXPECT_EQ(a->texs[0], &t2);
    EXPECT_FLOAT_EQ(a->pmats[0].texFactor[0], 0.25f);
    ASSERT_EQ(kvReplaceTexOfIObjByIndex(0, &t1, a), 1);
    EXPECT_FLOAT_EQ(a->pmats[0].texFactor[0], 0.5f);
    EXPECT_EQ(kvReplaceTexOfIObjByIndex(1, &t1, a), 0);
    ASSERT_EQ(kvSetTexsOfIObj(a, nullptr), 1);
    EXPECT_EQ(a->texs, nullptr);
    EXPECT_FLOAT_EQ(a->pmats[0].texFactor[0], 0.5f);  // factors stay as they were

    uint8_t mats[2] = {9, 9}, texs[1] = {9};
    ASSERT_EQ(kvGetSubObUsedMatsAndTexs(obj, 0, mats, texs), 1);
    EXPECT_EQ(mats[0], 1);
    EXPECT_EQ(mats[1], 1);
    EXPECT_EQ(texs[0], 1);
    EXPECT_EQ(kvGetSubObUsedMatsAndTexs(obj, 1, mats, texs), 0);
    obj->texCnt = 0;
}

TEST_F(MatFixture, HighlightedSubObject) {
    EXPECT_EQ(kvSetIObjHighLightedSubObNumber(a, -1), 1);
    EXPECT_EQ(kvSetIObjHighLightedSubObNumber(a, 0), 1);
    EXPECT_EQ(a->highlightSub, 0);
    EXPECT_EQ(kvSetIObjHighLightedSubObNumber(a, static_cast<int32_t>(obj->subObjCnt)), 0);
    EXPECT_EQ(kvSetIObjHighLightedSubObNumber(nullptr, 0), 0);
}

TEST_F(MatFixture, SetObjIndsGivesEveryFaceTheMaterial) {
    matTyp m = TestMat(1, 1, 1);
    m.Bits = kMatTwoSided | kMatFaceFlag10;
    ASSERT_EQ(kvSetObjInds(obj, &m, 1, 3), 1);
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        EXPECT_EQ(obj->areas[f].matIndex, 1);
        EXPECT_EQ(obj->areas[f].texIndex, 3);
        EXPECT_TRUE(obj->areas[f].flags & kAreaTwoSided);
        EXPECT_TRUE(obj->areas[f].flags & kAreaMatBit02);
    }
    EXPECT_EQ(kvSetObjInds(nullptr, &m, 0, 0), 0);
}

TEST_F(MatFixture, SubObjectNamesByLanguageWithFallback) {
    char* text = reinterpret_cast<char*>(1);
    ASSERT_EQ(kvGetSubObName(obj, 0, "DE", &text), 1);  // no names chunk yet
    EXPECT_EQ(text, nullptr);
    ASSERT_EQ(kvSetSubObName(obj, 0, "XX", "Wuerfel"), 1);
    ASSERT_EQ(kvSetSubObName(obj, 0, "EN", "cube"), 1);
    ASSERT_EQ(kvGetSubObName(obj, 0, "EN", &text), 1);
    EXPECT_STREQ(text, "cube");
    kvFreeGotSubName(&text);
    EXPECT_EQ(text, nullptr);
    ASSERT_EQ(kvGetSubObName(obj, 0, "FR", &text), 1);
    EXPECT_STREQ(text, "Wuerfel");
    kvFreeGotSubName(&text);
    ASSERT_EQ(kvSetSubObName(obj, 0, "EN", "box"), 1);
    ASSERT_EQ(kvGetSubObName(obj, 0, "EN", &text), 1);
    EXPECT_STREQ(text, "box");
    kvFreeGotSubName(&text);
    EXPECT_EQ(kvGetSubObName(obj, 1, "EN", &text), 0);
    char* url = reinterpret_cast<char*>(1);
    ASSERT_EQ(kvGetObjURL(obj, 0, "EN", &url), 1);
    EXPECT_EQ(url, nullptr);
}

TEST(kvStringChunk, EntriesItemsAndFallback) {
    void* chunk = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(KVOSetStringToStringChunk(&chunk, &size, "", 0, "DE", 3), 1);
    EXPECT_EQ(chunk, nullptr);
    ASSERT_EQ(KVOSetStringToStringChunk(&chunk, &size, "Tuer", 1, "DE", 3), 1);
    ASSERT_EQ(size, 3u * 2 + 2 + 4);
    const uint8_t expect[] = {1, 0, 'D', 'E', 'T', 'u', 'e', 'r', 1, 0, 1, 0};
    EXPECT_EQ(std::memcmp(chunk, expect, size), 0);
    ASSERT_EQ(KVOSetStringToStringChunk(&chunk, &size, "door", 1, "XX", 3), 1);
    char* s = nullptr;
    ASSERT_EQ(KVOGetStringFromStringChunk(chunk, size, "DE", 0, 1, &s), 1);
    EXPECT_STREQ(s, "Tuer");
    std::free(s);
    EXPECT_EQ(KVOGetStringFromStringChunk(chunk, size, "IT", 0, 1, &s), 0);
    EXPECT_EQ(KVOGetStringFromStringChunk(chunk, size, "XY", 1, 1, &s), 0);
    ASSERT_EQ(KVOGetStringFromStringChunk(chunk, size, "IT", 1, 1, &s), 1);
    EXPECT_STREQ(s, "door");
    std::free(s);
    EXPECT_EQ(KVOGetStringFromStringChunk(chunk, size, "DE", 1, 0, &s), 0);
    EXPECT_EQ(KVOGetStringFromStringChunk(chunk, size, "DE", 1, 7, &s), 0);
    // An empty text removes the item; a missing entry leaves the chunk alone.
    ASSERT_EQ(KVOSetStringToStringChunk(&chunk, &size, "", 1, "DE", 3), 1);
    EXPECT_EQ(KVOGetStringFromStringChunk(chunk, size, "DE", 0, 1, &s), 0);
    const uint32_t before = size;
    EXPECT_EQ(KVOSetStringToStringChunk(&chunk, &size, "x", 9, "DE", 3), 0);
    EXPECT_EQ(size, before);
    // Every cut-short chunk reads safely.
    for (uint32_t n = 0; n < size; ++n) {
        char* t = nullptr;
        KVOGetStringFromStringChunk(chunk, n, "XX", 1, 1, &t);
        std::free(t);
    }
    std::free(chunk);
}

TEST(kvLighting, GlobalIntensityRescalesPreparedMaterials) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    const float before = i->pmats[0].diffuse1[0];
    EXPECT_EQ(kvSetGlobalIntensity(0), 0);
    ASSERT_EQ(kvSetGlobalIntensity(2), 1);
    EXPECT_FLOAT_EQ(kvGlobalIntensity(), 1.7f);
    EXPECT_FLOAT_EQ(i->pmats[0].diffuse1[0], before * 2);
    const float amb[3] = {0.5f, 0.5f, 0.5f};
    kvDefineAmbLs(amb);
    EXPECT_FLOAT_EQ(i->pmats[0].ambient[0], 0.2f * 0.5f * 1.7f * 0.5f);
    kvSetGlobalIntensity(1);
    const float white[3] = {1, 1, 1};
    kvDefineAmbLs(white);
    EXPECT_FLOAT_EQ(i->pmats[0].diffuse1[0], before);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}
