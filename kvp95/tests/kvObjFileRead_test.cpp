// Reading object files: header checks, byte sums, the record repairs of the reader, damaged
// and truncated files, known chunks and the current language.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::ExpectNear;
using kvt::HasErrorStartingWith;
using kvt::Load;
using kvt::ObjFileBytes;
using kvt::ObjListLength;
using kvt::SetU32At;
using kvt::Sum;
using kvt::TGeo;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::WriteAll;
namespace fs = std::filesystem;

namespace {

class ObjFileRead : public ::testing::Test {
protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override {
        for (const auto& p : paths_) fs::remove(p);
    }
    fs::path File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path p = TempPath(name);
        WriteAll(p, bytes);
        paths_.push_back(p);
        return p;
    }
    std::vector<fs::path> paths_;
};

TEST_F(ObjFileRead, SquareReadsWithHeaderInfoAndName) {
    const fs::path p = File("square.ovo", ObjFileBytes(TGeo{}));
    kvobjfileinfotyp info{};
    char name[100];
    kvobjtyp* obj = Load(p, &info, name);
    ASSERT_NE(obj, nullptr);
    EXPECT_STREQ(name, "Square");
    EXPECT_EQ(info.geoOffset, 256u);
    EXPECT_EQ(info.faceCnt, 2u);
    EXPECT_EQ(info.flags, 0x28u);
    EXPECT_FLOAT_EQ(info.height, 0.25f);
    EXPECT_EQ(obj->pntCnt, 4u);
    EXPECT_EQ(obj->areaCnt, 2u);
    // The box is centred on the stored extents.
    ExpectNear(obj->bmin, {-0.5f, -0.5f, 0});
    ExpectNear(obj->bmax, {0.5f, 0.5f, 0});
    // A face that is its own neighbour has free edges.
    EXPECT_EQ(obj->areas[0].flags & 0x1E0, 0x1E0);
    EXPECT_EQ(obj->areas[1].subObj, 0u);
    EXPECT_EQ(obj->subObjs[0].areas, obj->areas);
    EXPECT_EQ(obj->areas[1].norm, &obj->fnorms[0]);
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, ByteSumMayBeOneMoreButNotTwo) {
    kvobjtyp* obj = Load(File("sum1.ovo", ObjFileBytes(TGeo{}, 1)));
    ASSERT_NE(obj, nullptr);
    kvDelObj(&obj);
    EXPECT_EQ(Load(File("sum2.ovo", ObjFileBytes(TGeo{}, 2))), nullptr);
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "Wrong checksum="));
}

TEST_F(ObjFileRead, ReaderRepairsCoordinatesAlphaAndRepeatedCorners) {
    TGeo g;
    g.pnts.push_back({2, 0, 0, 1500, -2000});
    g.pnts.push_back({2, 1, 0, 0.5f, 0.25f});
    g.subs = {{6, 3}};
    g.faces.push_back({{0, 4, 4, 5}, {2, 2, 2, 2}, 0x001});
    g.mats.push_back(g.mats[0]);
    g.mats[0].v[6] = 0.95f;
    g.mats[1].v[6] = 0.9f;
    g.faces[1].mat = 1;
    kvobjtyp* obj = Load(File("repair.ovo", ObjFileBytes(g)));
    ASSERT_NE(obj, nullptr);
    EXPECT_FLOAT_EQ(obj->pnts[4].u, 0);
    EXPECT_FLOAT_EQ(obj->pnts[4].v, 0);
    EXPECT_FLOAT_EQ(obj->pnts[5].u, 0.5f);
    EXPECT_FLOAT_EQ(obj->mats[0].alpha, 0);
    EXPECT_FLOAT_EQ(obj->mats[1].alpha, 0.9f);
    const kvareatyp& f = obj->areas[2];
    EXPECT_EQ(f.flags & kAreaQuad, 0);
    const uint32_t corners[4] = {0, 4, 5, 5};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.p[k], corners[k]);
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, TexturedFacesNamingAnotherTextureGetTheirOwnMaterial) {
    TGeo g;
    g.texs = {"a.bmp", "b.bmp", "c.bmp"};
    g.mats.resize(4, g.mats[0]);
    g.mats[3].tex = 1;
    g.mats[3].flags = kMatTextured;
    g.faces[0].mat = 3;
    g.faces[0].tex = 1;
    g.faces[0].flags = kAreaTextured;
    g.faces[1].mat = 3;
    g.faces[1].tex = 2;
    g.faces[1].flags = kAreaTextured;
    kvobjtyp* obj = Load(File("pairs.ovo", ObjFileBytes(g)));
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->matCnt, 5u);
    EXPECT_EQ(obj->areas[0].matIndex, 3);
    EXPECT_EQ(obj->areas[1].matIndex, 4);
    EXPECT_EQ(obj->mats[4].texIndex, 2);
    EXPECT_EQ(obj->mats[4].Bits, obj->mats[3].Bits);
    EXPECT_FLOAT_EQ(obj->mats[4].kd, obj->mats[3].kd);
    EXPECT_EQ(obj->texCnt, 3u);
    EXPECT_EQ(std::memcmp(obj->texNames, "a.bmp\0b.bmp\0c.bmp\0", 19), 0);
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, WideRecordsAreReadForManyVertices) {
    TGeo g;
    g.pnts.resize(70000, TGeo::Vtx{3, 3, 3});
    g.pnts[69999] = {7, 8, 9};
    g.subs = {{70000, 2}};
    g.faces[1].c[2] = g.faces[1].c[3] = 69999;
    kvobjtyp* obj = Load(File("wide.ovo", ObjFileBytes(g, 0, "OVO V1.1")));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->pntCnt, 70000u);
    EXPECT_EQ(obj->areas[1].p[2], 69999u);
    ExpectNear(obj->pnts[69999].p, {7, 8, 9});
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, DamagedAndTruncatedFilesAreRefusedWithoutLeftovers) {
    const std::vector<uint8_t> good = ObjFileBytes(TGeo{});
    const size_t before = ObjListLength();
    // Every cut: the stored length no longer matches, so nothing is read.
    for (size_t cut : {size_t(0), size_t(100), size_t(255), size_t(256), size_t(300), good.size() - 1}) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> b(good.begin(), good.begin() + long(cut));
        EXPECT_EQ(Load(File("cut.ovo", b)), nullptr);
    }
    // Consistent lengths and sums but counts and indices that leave their arrays.
    struct Case { const char* what; void (*spoil)(TGeo&); };
    const Case cases[] = {
        {"corner past the points", [](TGeo& g) { g.faces[0].c[1] = 4; }},
        {"neighbour past the faces", [](TGeo& g) { g.faces[0].nb[0] = 2; }},
        {"face normal missing", [](TGeo& g) { g.faces[1].fn = 1; }},
        {"vertex normal missing", [](TGeo& g) { g.pnts[0].vn = 0; }},
        {"sub-objects own more faces than there are", [](TGeo& g) { g.subs[0].second = 3; }},
        {"faces without materials", [](TGeo& g) { g.mats.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGeo g;
        c.spoil(g);
        EXPECT_EQ(Load(File("bad.ovo", ObjFileBytes(g))), nullptr);
    }
    // A geometry section whose counts promise more than the section holds.
    std::vector<uint8_t> b = good;
    SetU32At(b, 256 + 24, 5);  // five vertices announced, four stored
    SetU32At(b, 228, Sum(b, 256));
    EXPECT_EQ(Load(File("short.ovo", b)), nullptr);
    // A caller's info whose geometry lies past the end of the file reads nothing.
    const fs::path ok = File("ok.ovo", good);
    kvobjfileinfotyp info{};
    ASSERT_EQ(kvReadObjInfo(ok.string().c_str(), nullptr, &info), 1);
    info.geoLength = 0x7FFFFFF0;
    kvobjtyp* obj = nullptr;
    EXPECT_EQ(kvReadObjGeo(ok.string().c_str(), &info, &obj, nullptr), 0);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(ObjListLength(), before);
}

TEST_F(ObjFileRead, WrongMagicLengthAndProjectTag) {
    std::vector<uint8_t> b = ObjFileBytes(TGeo{});
    const fs::path ok = File("ok.ovo", b);
    kvobjfileinfotyp info{};
    char name[100];
    EXPECT_EQ(kvReadObjInfo(ok.string().c_str(), name, &info), 1);

    std::vector<uint8_t> project = b;
    std::memcpy(project.data(), "Orvan - Projekt", 15);
    const fs::path pp = File("project.ovo", project);
    uint32_t count = 7;
    kvochunktyp* list = nullptr;
    EXPECT_EQ(KVOGetChunksInfo(pp.string().c_str(), name, &info, &count, &list), 1);
    EXPECT_EQ(count, 0u);
    TakeErrors();
    EXPECT_EQ(kvReadObjInfo(pp.string().c_str(), name, &info), 0);
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "File "));

    SetU32At(b, 88, uint32_t(b.size() + 1));
    const fs::path wrong = File("length.ovo", b);
    EXPECT_EQ(KVOGetChunksInfo(wrong.string().c_str(), name, &info, &count, &list), 0);
    const auto errs = TakeErrors();
    ASSERT_FALSE(errs.empty());
    EXPECT_NE(errs[0].find("has wrong length (is"), std::string::npos);

    const fs::path missing = TempPath("missing.ovo");
    EXPECT_EQ(kvReadObjInfo(missing.string().c_str(), name, &info), 0);
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "Error opening file"));
}

TEST_F(ObjFileRead, SuffixesOfScenesAndStructuralModels) {
    const std::vector<uint8_t> b = ObjFileBytes(TGeo{});
    const fs::path s3 = File("scene.3ds", b);
    kvobjfileinfotyp info{};
    char name[100];
    kvobjtyp* obj = nullptr;
    uint32_t size = 0;
    // With the switch off a ".3ds" file is an object file; this one is a valid one.
    ASSERT_EQ(kvLoadObj(s3.string().c_str(), name, 0, &info, &obj, &size), 1);
    kvDelObj(&obj);
    EXPECT_EQ(kvLoadObj(s3.string().c_str(), name, 1, &info, &obj, &size), 0);
    EXPECT_EQ(obj, nullptr);
    const fs::path fea = File("frame.Fea", b);
    EXPECT_EQ(kvLoadObj(fea.string().c_str(), name, 0, &info, &obj, &size), 0);
    EXPECT_EQ(obj, nullptr);
    EXPECT_STREQ(name, fea.filename().string().c_str());
}

TEST_F(ObjFileRead, KnownChunksAreAppliedOnLoad) {
    const fs::path p = File("chunks.ovo", ObjFileBytes(TGeo{}));
    const char names[] = "DEQuadrat\x01XXsquare\x01";
    ASSERT_EQ(KVOAddChunk(p.string().c_str(), kvoChunkNames, sizeof names, names), 1);
    const int32_t second[1] = {4};
    ASSERT_EQ(KVOAddChunk(p.string().c_str(), kvoChunkSecondAnims, 4, second), 1);
    kvobjtyp* obj = Load(p);
    ASSERT_NE(obj, nullptr);
    char* text = nullptr;
    ASSERT_EQ(kvGetSubObName(obj, 0, "DE", &text), 1);
    EXPECT_STREQ(text, "Quadrat");
    kvFreeGotSubName(&text);
    ASSERT_NE(obj->subObjExtra, nullptr);
    EXPECT_EQ(obj->subObjExtra[0], 4);
    // A second-animation chunk of the wrong length is refused and changes nothing.
    const int32_t two[2] = {1, 2};
    EXPECT_EQ(kvAppendChunkToObj(obj, kvoChunkSecondAnims, 8, two), 0);
    EXPECT_EQ(obj->subObjExtra[0], 4);
    EXPECT_EQ(kvAppendChunkToObj(obj, 999, 8, two), 0);
    EXPECT_EQ(kvAppendChunkToObj(obj, 999, 0, nullptr), 1);
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, LanguageRefreshesSubAnimationNames) {
    kvobjtyp* obj = Load(File("lang.ovo", ObjFileBytes(TGeo{})));
    ASSERT_NE(obj, nullptr);
    kvsubanimtyp anims[1]{};
    std::strcpy(anims[0].name, "old");
    obj->subAnims = anims;
    obj->subAnimCnt = 1;
    const std::string longText(200, 'x');
    std::string chunk("XXsub\x01", 6);  // appended piece by piece: GCC misjudges the long + chain
    chunk += '\0';
    chunk += "ENdoor\x01";
    chunk += "XX";
    chunk += longText;
    chunk += '\x01';
    chunk += '\0';
    ASSERT_EQ(kvSetLanguage("DE"), 1);
    ASSERT_EQ(kvAppendChunkToObj(obj, kvoChunkNames, uint32_t(chunk.size()), chunk.data()), 1);
    EXPECT_EQ(std::string(anims[0].name), std::string(110, 'x'));
    ASSERT_EQ(kvSetLanguage("EN"), 1);
    EXPECT_STREQ(anims[0].name, "door");
    std::strcpy(anims[0].name, "kept");
    ASSERT_EQ(kvSetLanguage("EN"), 1);  // the same language again does nothing
    EXPECT_STREQ(anims[0].name, "kept");
    // A language whose text runs into the end of its entry gives nothing, even with fallback.
    static const char open[] = "XXneutral\x01" "DEoffen";
    char* got = nullptr;
    EXPECT_EQ(KVOGetStringFromStringChunk(open, sizeof open, "DE", 1, 0, &got), 0);
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(KVOGetStringFromStringChunk(open, sizeof open, "FR", 1, 0, &got), 1);
    EXPECT_STREQ(got, "neutral");
    KVOFreeGotString(&got);
    char* none = nullptr;  // freeing nothing is fine; a missing address is not
    EXPECT_EQ(KVOFreeGotString(&none), 1);
    EXPECT_EQ(KVOFreeGotString(nullptr), 0);
    char lang[2];
    kvGetLanguage(lang);
    EXPECT_EQ(std::string(lang, 2), "EN");
    kvSetLanguage("DE");
    obj->subAnims = nullptr;
    obj->subAnimCnt = 0;
    kvDelObj(&obj);
}

TEST_F(ObjFileRead, GeometryAndChunksFromMemoryThroughCallback) {
    const std::vector<uint8_t> file = ObjFileBytes(TGeo{});
    kvobjfileinfotyp info{};
    char name[100];
    ASSERT_EQ(kvReadObjInfoFromMem(file.data(), name, &info), 1);
    EXPECT_STREQ(name, "Square");
    static const char urls[] = "XXhttp://x\x01";
    const kvochunktyp list[1] = {{kvoChunkUrls, 0, sizeof urls, 0}};
    auto fetch = [](void* buffer, uint32_t id, uint32_t length) {
        if (id != kvoChunkUrls || length != sizeof urls) return 0;
        std::memcpy(buffer, urls, length);
        return 1;
    };
    kvobjtyp* obj = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kvReadObjGeoAndKnownChunksFromMem(file.data() + 256, &info, 1, list, fetch, &obj, &size), 1);
    ASSERT_EQ(obj->urlsLen, sizeof urls);
    EXPECT_EQ(std::memcmp(obj->urls, urls, sizeof urls), 0);
    EXPECT_GT(size, 200u);
    kvDelObj(&obj);
    std::vector<uint8_t> bad = file;
    bad[3] = 'X';
    EXPECT_EQ(kvReadObjInfoFromMem(bad.data(), name, &info), 0);
}

}  // namespace
