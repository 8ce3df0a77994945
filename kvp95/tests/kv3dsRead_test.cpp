// Reading 3D Studio scenes: what is kept of meshes, materials, lights and keyframer nodes, the
// material name table, and damaged files (refused, or read as whole records only).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "kv3dsTestUtil.h"
#include "kvObjFileTestUtil.h"

namespace kv3dsreadtest {
using namespace kv3t;

struct Parsed {
    kvdddtyp* s = nullptr;
    explicit Parsed(const Bytes& b) { kvParseDDD(b.data(), b.size(), &s); }
    ~Parsed() { kvFreeDDD(&s, nullptr); }
};

TEST(Read3ds, MeshMaterialAndGroupsAreKept) {
    const Bytes file = Scene(Cat({C(0x0100, {F32(2.0f)}),
                                  Material("Red", C(0xA020, {C(0x0011, {Bytes{255, 128, 0}})})),
                                  Triangle("Tri", Group("Red", {0}))}));
    Parsed p(file);
    ASSERT_NE(p.s, nullptr);
    EXPECT_FLOAT_EQ(p.s->masterScale, 2.0f);
    ASSERT_EQ(p.s->meshCount, 1);
    const kvdddmeshtyp* m = p.s->meshes;
    EXPECT_STREQ(m->name, "Tri");
    EXPECT_EQ(m->pointCount, 3);
    EXPECT_EQ(m->faceCount, 1);
    EXPECT_EQ(m->faces[3], 7);
    EXPECT_EQ(m->meshMatrix[0], 1.0f);  // identity axes without a 0x4160 chunk
    ASSERT_EQ(m->groupCount, 1);
    EXPECT_STREQ(m->groups->name, "Red");
    ASSERT_EQ(p.s->matCount, 1u);
    EXPECT_FLOAT_EQ(p.s->mats->diffuse[0], 1.0f);
    EXPECT_NEAR(p.s->mats->diffuse[1], 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(p.s->mats->diffuse[2], 0.0f);
    EXPECT_FLOAT_EQ(p.s->mats->texStrength, 1.0f);
}

TEST(Read3ds, ProjectChunkAndBareEditorReadLikeMainChunk) {
    const Bytes editor = Triangle("A");
    for (const Bytes& file : {Scene(editor, {}, 0xC23D), C(0x3D3D, {editor})}) {
        Parsed p(file);
        ASSERT_NE(p.s, nullptr);
        EXPECT_EQ(p.s->meshCount, 1);
        EXPECT_FLOAT_EQ(p.s->masterScale, 1.0f);
    }
}

TEST(Read3ds, MeshesWithoutFacesAreDroppedAndAloneFailTheLoad) {
    const Bytes noFaces = C(0x4000, {Str("P"), C(0x4100, {C(0x4110, {U16(1), Floats({0, 0, 0})})})});
    const Bytes zeroFaces = Mesh("Z", {0, 0, 0}, {});
    Parsed none(Scene(Cat({Material("M"), noFaces, zeroFaces})));
    EXPECT_EQ(none.s, nullptr);
    Parsed one(Scene(Cat({noFaces, Triangle("T")})));
    ASSERT_NE(one.s, nullptr);
    EXPECT_EQ(one.s->meshCount, 1);
}

TEST(Read3ds, SecondPointAndMappingChunksAndMismatchedMappingAreIgnored) {
    const Bytes uv3 = C(0x4140, {U16(3), Floats({0, 0, 1, 0, 0, 1})});
    const Bytes uv2 = C(0x4140, {U16(2), Floats({0, 0, 1, 0})});
    const Bytes second = C(0x4110, {U16(1), Floats({9, 9, 9})});
    Parsed p(Scene(Mesh("T", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2, 0}}, {}, Cat({second, uv3, uv3}))));
    ASSERT_NE(p.s, nullptr);
    EXPECT_EQ(p.s->meshes->pointCount, 3);
    ASSERT_NE(p.s->meshes->uv, nullptr);
    EXPECT_FLOAT_EQ(p.s->meshes->uv[2], 1.0f);
    Parsed q(Scene(Mesh("T", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2, 0}}, {}, uv2)));
    ASSERT_NE(q.s, nullptr);
    EXPECT_EQ(q.s->meshes->uv, nullptr);
}

TEST(Read3ds, LongNamedObjectIsSkippedAndNoShadowMarksItsMeshes) {
    Parsed p(Scene(Cat({Triangle("ELEVENCHARS"), Mesh("S", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2, 0}}, {}, {},
                                                        C(0x4012, {}))})));
    ASSERT_NE(p.s, nullptr);
    ASSERT_EQ(p.s->meshCount, 1);
    EXPECT_STREQ(p.s->meshes->name, "S");
    EXPECT_EQ(p.s->meshes->noShadow, 1);
}

TEST(Read3ds, KeyframerTracksGiveFirstValuesAndFrameRange) {
    const Bytes node = Node("T", -1,
                            Cat({Track(0xB020, {{30, {3, 0, 0}}, {10, {1, 0, 0}}, {20, {2, 0, 0}}}),
                                 Track(0xB021, {{5, {0.5f, 0, 0, 0}}})}));
    Parsed p(Scene(Triangle("T"), node));
    ASSERT_NE(p.s, nullptr);
    ASSERT_EQ(p.s->nodeCount, 1);
    const kvdddnodetyp* n = p.s->nodes;
    EXPECT_FLOAT_EQ(n->firstPos[0], 1.0f);  // the key at frame 10
    EXPECT_EQ(n->pos.keyCnt, 3);
    // A rotation about the zero axis turns about z.
    EXPECT_FLOAT_EQ(n->firstRot[0], 0.5f);
    EXPECT_FLOAT_EQ(n->firstRot[3], 1.0f);
    EXPECT_EQ(n->id, 0);
    EXPECT_EQ(p.s->firstFrame, 5u);
    EXPECT_EQ(p.s->lastFrame, 30u);
    Parsed zero(Scene(Triangle("T"), Node("T", -1, Track(0xB020, {{0, {1, 2, 3}}}))));
    ASSERT_NE(zero.s, nullptr);
    EXPECT_EQ(zero.s->firstFrame, 0u);
    EXPECT_EQ(zero.s->lastFrame, 0u);
}

class Read3dsFile : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Write(const Bytes& b) {
        path_ = kvt::TempPath("scene.3ds");
        kvt::WriteAll(path_, b);
        return path_.string();
    }
    std::filesystem::path path_;
};

TEST_F(Read3dsFile, NameTableHas30ByteEntriesAndReadableExtensions) {
    const Bytes mats = Cat({Material("Wood", C(0xA200, {C(0xA300, {Str("WOOD.TGA")})})),
                            Material("Brick", C(0xA200, {C(0xA300, {Str("BRICK.PNG")})})),
                            Material("Plain"), Material("Refl", C(0xA220, {C(0xA300, {Str("SKY")})}))});
    const std::string p = Write(Scene(Cat({mats, Triangle("T")})));
    kvdddtyp* s = nullptr;
    int32_t count = 0;
    kvdddmatnametyp* names = nullptr;
    ASSERT_EQ(kvLoadDDD(p.c_str(), &s, &count, &names), 1);
    ASSERT_EQ(count, 5);
    const auto* raw = reinterpret_cast<const char*>(names);
    EXPECT_STREQ(raw + 0, "Wood");
    EXPECT_STREQ(raw + 17, "WOOD.BMP");
    EXPECT_STREQ(raw + 30 + 17, "BRICK.PNG");
    EXPECT_STREQ(raw + 60 + 17, " ");
    EXPECT_STREQ(raw + 90 + 17, " ");  // a map name without extension
    EXPECT_STREQ(raw + 120, "<def. material>");
    EXPECT_STREQ(raw + 120 + 17, " ");
    kvFreeDDD(&s, &names);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(names, nullptr);
    int32_t n = 7;
    EXPECT_EQ(kvLoadDDD("Z:\\no\\such.3ds", &s, &n, &names), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s, nullptr);
}

// ---- damaged files ----------------------------------------------------------------------------

// A scene with a material, a mesh with groups and smoothing, and an animated node.
Bytes FullScene() {
    const Bytes smooth = C(0x4150, {U32(1), U32(2)});
    const Bytes mesh = Mesh("M", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {{0, 1, 2, 0}, {0, 2, 3, 0}},
                            Cat({Group("Mat", {0, 1}), smooth}));
    const Bytes node = Node("M", -1, Cat({Track(0xB020, {{0, {0, 0, 0}}, {10, {1, 1, 1}}}),
                                          Track(0xB021, {{0, {0, 0, 0, 1}}, {10, {1, 0, 0, 1}}})}));
    return Scene(Cat({Material("Mat", C(0xA050, {C(0x0030, {U16(20)})})), mesh}), node);
}

size_t Find(const Bytes& b, uint16_t id, size_t from = 0) {
    for (size_t i = from; i + 6 <= b.size(); ++i)
        if (Get16(b, i) == id) return i;
    return std::string::npos;
}

// Every record the reader kept lies within what the file held.
void ExpectWhole(const kvdddtyp* s) {
    for (const kvdddmeshtyp* m = s->meshes; m; m = m->next) {
        ASSERT_NE(m->points, nullptr);
        for (uint16_t f = 0; f < m->faceCount; ++f)
            for (int k = 0; k < 3; ++k) EXPECT_LT(m->faces[f * 4 + k], m->pointCount);
        for (const kvdddgrouptyp* g = m->groups; g; g = g->next)
            for (uint16_t i = 0; i < g->count; ++i) EXPECT_LT(g->faces[i], m->faceCount);
    }
    for (const kvdddnodetyp* n = s->nodes; n; n = n->next)
        for (const kvdddtracktyp* t : {&n->pos, &n->rot, &n->scale})
            EXPECT_TRUE(t->keyCnt == 0 || t->keys);
}

TEST(Read3dsDamage, EveryCutOfTheFileIsReadSafely) {
    const Bytes full = FullScene();
    for (size_t cut = 0; cut < full.size(); ++cut) {
        const Bytes part(full.begin(), full.begin() + long(cut));
        kvdddtyp* s = nullptr;
        const int ok = kvParseDDD(part.data(), part.size(), &s);
        if (ok) ExpectWhole(s);
        else EXPECT_EQ(s, nullptr);
        kvFreeDDD(&s, nullptr);
    }
}

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    bool loads;
    std::function<void(const kvdddtyp*)> check;
};

TEST(Read3dsDamage, DamagedChunksAreRefusedOrReadAsWholeRecords) {
    auto lenAt = [](Bytes& b, size_t chunk, uint32_t len) {
        for (int k = 0; k < 4; ++k) b[chunk + 2 + k] = uint8_t(len >> (8 * k));
    };
    const std::vector<Damage> table = {
        {"mesh length 0", [&](Bytes& b) { lenAt(b, Find(b, 0x4100), 0); }, false, nullptr},
        {"mesh length 5", [&](Bytes& b) { lenAt(b, Find(b, 0x4100), 5); }, false, nullptr},
        {"main chunk past the end", [&](Bytes& b) { lenAt(b, 0, uint32_t(b.size()) + 100); }, false, nullptr},
        {"point count past its chunk",
         [&](Bytes& b) { const size_t c = Find(b, 0x4110); b[c + 6] = 0xFF; b[c + 7] = 0xFF; }, false, nullptr},
        {"face count past its chunk",
         [&](Bytes& b) { const size_t c = Find(b, 0x4120); b[c + 6] = 0xFF; }, false, nullptr},
        {"group count past its chunk",
         [&](Bytes& b) { const size_t c = Find(b, 0x4130); b[c + 6 + 4] = 0x50; },
         true, [](const kvdddtyp* s) { EXPECT_EQ(s->meshes->groupCount, 0); }},
        {"object name without zero",
         [&](Bytes& b) {
             const size_t c = Find(b, 0x4000);
             const uint32_t len = Get32(b, c + 2);
             std::memset(&b[c + 6], 'x', len - 6);
         },
         false, nullptr},
        {"track declaring 4 billion keys",
         [&](Bytes& b) {
             const size_t c = Find(b, 0xB020);
             for (int k = 0; k < 4; ++k) b[c + 6 + 10 + k] = 0xFF;
         },
         true, [](const kvdddtyp* s) { EXPECT_EQ(s->nodes->pos.keyCnt, 2); }},
        {"face index past the points",
         [&](Bytes& b) { const size_t c = Find(b, 0x4120); b[c + 8 + 8 + 2] = 40; },
         true, [](const kvdddtyp* s) {
             EXPECT_EQ(s->meshes->faceCount, 1);
             EXPECT_EQ(s->meshes->groups->count, 1);
         }},
    };
    for (const Damage& d : table) {
        SCOPED_TRACE(d.what);
        Bytes b = FullScene();
        d.apply(b);
        kvdddtyp* s = nullptr;
        ASSERT_EQ(kvParseDDD(b.data(), b.size(), &s), d.loads ? 1 : 0);
        if (!s) continue;
        ExpectWhole(s);
        if (d.check) d.check(s);
        kvFreeDDD(&s, nullptr);
    }
}

}  // namespace kv3dsreadtest
