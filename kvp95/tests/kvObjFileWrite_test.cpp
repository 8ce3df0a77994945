// Writing instances as object files and reading them back, the chunk directory, and memory
// images of objects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::ChunkData;
using kvt::Chunks;
using kvt::ExpectNear;
using kvt::ExpectSameObject;
using kvt::HasErrorStartingWith;
using kvt::Load;
using kvt::ObjFileBytes;
using kvt::ObjListLength;
using kvt::ReadAll;
using kvt::SetU32At;
using kvt::TGeo;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::U32At;
using kvt::WriteAll;
namespace fs = std::filesystem;

namespace {

class ObjFileWrite : public ::testing::Test {
protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override {
        for (auto*& i : iobjs_) kvDelIObj(&i, nullptr);
        for (auto*& o : objs_) kvDelObj(&o);
        for (const auto& p : paths_) fs::remove(p);
    }
    std::string Path(const std::string& name) {
        paths_.push_back(TempPath(name));
        return paths_.back().string();
    }
    kvobjtyp* Keep(kvobjtyp* o) { objs_.push_back(o); return o; }
    kviobjtyp* Place(kvobjtyp* o, const kvmat44 m) {
        kviobjtyp* i = nullptr;
        EXPECT_EQ(kvMakeGeneralIObj(o, 0, nullptr, 0, m, &i), 1);
        iobjs_.push_back(i);
        return i;
    }
    // A usable cube placed so that the write matrix (placement, then half turn) is the
    // identity: the file then holds the object's own coordinates.
    kviobjtyp* TurnedCube(kvobjtyp** obj) {
        *obj = Keep(MakeUsableCube());
        kvmat44 turn;
        kv::SetIdentity(turn);
        turn[0][0] = turn[1][1] = -1;
        return Place(*obj, turn);
    }
    std::vector<kviobjtyp*> iobjs_;
    std::vector<kvobjtyp*> objs_;
    std::vector<fs::path> paths_;
};

TEST_F(ObjFileWrite, InstanceRoundTripsThroughAFile) {
    kvobjtyp* cube = nullptr;
    kviobjtyp* i = TurnedCube(&cube);
    const std::string p = Path("cube.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp info{};
    char name[100];
    kvobjtyp* back = Keep(Load(p, &info, name));
    ASSERT_NE(back, nullptr);
    ExpectSameObject(cube, back);
    EXPECT_STREQ(name, p.c_str());  // without properties the path is the logical name
    EXPECT_EQ(info.flags, kvoLampsOn | kvoCanFall | kvoFallsByDefault);
    EXPECT_FLOAT_EQ(info.ext[0], 1);
    EXPECT_FLOAT_EQ(info.ext[2], 1);
    EXPECT_EQ(info.faceCnt, cube->areaCnt);
    // The engine's own comparison agrees that the object read back is the instance.
    kviobjtyp* list[2] = {i, nullptr};
    int equal = 0;
    kvmat44 m;
    ASSERT_EQ(kvCmpObjWithIObjL(back, list, &equal, m), 1);
    EXPECT_EQ(equal, 1);
    // The plane constant of every face fits its normal and first corner.
    for (uint32_t f = 0; f < back->areaCnt; ++f) {
        const kvareatyp& a = back->areas[f];
        EXPECT_NEAR(a.d, kv::Dot(a.norm->n, back->pnts[a.p[0]].p), 1e-5f);
    }
}

TEST_F(ObjFileWrite, CentreMovesTheBoxToTheOriginAndWorldPositionIsTurned) {
    kvobjtyp* cube = Keep(MakeUsableCube());
    kvmat44 m;
    Translation(5, 2, 1, m);
    kviobjtyp* i = Place(cube, m);
    const std::string plain = Path("plain.ovo"), centred = Path("centred.ovo");
    ASSERT_EQ(kvWriteIObj(0, plain.c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    vct3 centre{};
    i->flags &= ~kIObjMoved;
    ASSERT_EQ(kvWriteIObj(0, centred.c_str(), i, nullptr, &centre, 0, nullptr), 1);
    ExpectNear(centre, {5.5f, 2.5f, 1.5f});
    EXPECT_TRUE(i->flags & kIObjMoved);
    kvobjtyp* a = Keep(Load(plain));
    kvobjtyp* b = Keep(Load(centred));
    ASSERT_TRUE(a && b);
    for (uint32_t k = 0; k < cube->pntCnt; ++k) {
        const vct3 p = cube->pnts[k].p;
        ExpectNear(a->pnts[k].p, {-(p.x + 5), -(p.y + 2), p.z + 1});
        ExpectNear(b->pnts[k].p, {-(p.x - 0.5f), -(p.y - 0.5f), p.z - 0.5f});
    }
}

TEST_F(ObjFileWrite, TextureNamesMergeWithoutRegardToCase) {
    kvobjtyp* obj = Keep(MakeRawObj(CubePoints(), CubeTriangles()));
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    objs_.back() = obj;
    obj->texCnt = 3;
    obj->mats[0].Bits |= kMatTextured;
    obj->mats[0].texIndex = 1;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        obj->areas[f].flags |= kAreaTextured;
        obj->areas[f].texIndex = 1;
    }
    const char* texNames[3] = {"Wood.bmp", nullptr, "WOOD.BMP"};
    kvobjproptyp props{};
    props.name = "Kiste";
    props.texNames = texNames;
    props.canFall = 1;
    kviobjtyp* i = Place(obj, Identity());
    const std::string merged = Path("merged.ovo"), apart = Path("apart.ovo");
    ASSERT_EQ(kvWriteIObj(1, merged.c_str(), i, &props, nullptr, 0, nullptr), 1);
    ASSERT_EQ(kvWriteIObj(0, apart.c_str(), i, &props, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp info{};
    char name[100];
    kvobjtyp* m = Keep(Load(merged, &info, name));
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(name, "Kiste");
    EXPECT_EQ(info.flags, kvoCanFall | kvoHasTextures);
    EXPECT_EQ(m->texCnt, 2u);
    EXPECT_EQ(info.texNameBytes, 8u + 2 + 3 + 1);
    EXPECT_EQ(std::memcmp(m->texNames, "Wood.bmp\0 \0", 12), 0);
    EXPECT_EQ(m->mats[0].texIndex, 1);  // slot 1 is the blank record, the second written
    kvobjtyp* a = Keep(Load(apart, &info, name));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texCnt, 3u);
    EXPECT_EQ(info.texNameBytes, 8u + 2 + 3 + 8 + 2 + 1);
    EXPECT_EQ(a->areas[0].texIndex, 1);
}

TEST_F(ObjFileWrite, ManyVerticesGiveTheWideForm) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    for (uint32_t k = 0; k < 70000; ++k) pts.push_back({{float(k % 300), float(k / 300), float(k % 7)}});
    for (uint32_t k = 0; k + 2 < 70000; k += 3) faces.push_back(Tri(k, k + 1, k + 2));
    kvobjtyp* obj = MakeRawObj(pts, faces);
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    Keep(obj);
    ASSERT_GT(obj->pntCnt, 65534u);
    kviobjtyp* i = Place(obj, Identity());
    const std::string p = Path("wide.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    const std::vector<uint8_t> b = ReadAll(p);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1]), 8), "OVO V1.1");
    const uint64_t expected = 64 + 64ull * obj->matCnt + 40ull * obj->subObjCnt +
                              12ull * (obj->vnormCnt + obj->fnormCnt) + 26ull * obj->pntCnt +
                              46ull * obj->areaCnt + 256 * obj->texCnt + 32ull * obj->lampCnt;
    EXPECT_EQ(U32At(b, 224), expected);
    kvobjtyp* back = Keep(Load(p));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pntCnt, obj->pntCnt);
    EXPECT_EQ(back->areas[back->areaCnt - 1].p[2], obj->areas[obj->areaCnt - 1].p[2]);
}

TEST_F(ObjFileWrite, NamesChunkOnlyForAMatchingNameList) {
    kvobjtyp* cube = nullptr;
    kviobjtyp* i = TurnedCube(&cube);
    const char* one[1] = {"Deckel"};
    const char* two[2] = {"a", "b"};
    const std::string named = Path("named.ovo"), unnamed = Path("unnamed.ovo");
    ASSERT_EQ(kvWriteIObj(0, named.c_str(), i, nullptr, nullptr, 1, one), 1);
    ASSERT_EQ(kvWriteIObj(0, unnamed.c_str(), i, nullptr, nullptr, 2, two), 1);
    uint32_t count = 0;
    kvochunktyp* list = nullptr;
    ASSERT_EQ(KVOGetChunksInfo(unnamed.c_str(), nullptr, nullptr, &count, &list), 1);
    EXPECT_EQ(count, 0u);
    kvobjtyp* back = Keep(Load(named));
    ASSERT_NE(back, nullptr);
    char* text = nullptr;
    ASSERT_EQ(kvGetSubObName(back, 0, "FR", &text), 1);
    EXPECT_STREQ(text, "Deckel");
    kvFreeGotSubName(&text);
    // Without a list the object's own names chunk is written again.
    const std::string again = Path("again.ovo");
    kviobjtyp* j = Place(back, Identity());
    ASSERT_EQ(kvWriteIObj(0, again.c_str(), j, nullptr, nullptr, 0, nullptr), 1);
    ASSERT_EQ(KVOGetChunksInfo(again.c_str(), nullptr, nullptr, &count, &list), 1);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(list[0].id, kvoChunkNames);
    EXPECT_EQ(list[0].length, back->subObjNamesLen);
    KVOFreeGotChunkList(&list);
    EXPECT_EQ(list, nullptr);
}

TEST_F(ObjFileWrite, RefusalsLeaveNoFile) {
    kvobjtyp* cube = nullptr;
    kviobjtyp* i = TurnedCube(&cube);
    const std::string longName(99, 'n');
    kvobjproptyp props{};
    props.name = longName.c_str();
    const std::string p = Path("long.ovo");
    EXPECT_EQ(kvWriteIObj(0, p.c_str(), i, &props, nullptr, 0, nullptr), 0);
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "String " + longName + " is to long, length=99, max is 98"));
    props.name = longName.c_str() + 1;  // 98 characters fit
    EXPECT_EQ(kvWriteIObj(0, p.c_str(), i, &props, nullptr, 0, nullptr), 1);
    EXPECT_EQ(kvWriteIObj(0, p.c_str(), nullptr, nullptr, nullptr, 0, nullptr), 0);
    // An object without faces is not written.
    const uint32_t faces = cube->areaCnt;
    cube->areaCnt = 0;
    EXPECT_EQ(kvWriteIObj(0, Path("empty.ovo").c_str(), i, nullptr, nullptr, 0, nullptr), 0);
    cube->areaCnt = faces;
    const std::string bad = (TempPath("no_such_dir") / "x.ovo").string();
    EXPECT_EQ(kvWriteIObj(0, bad.c_str(), i, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "Error opening file " + bad + " for writing"));
}

// ---- chunks -------------------------------------------------------------------------------------
class ObjFileChunks : public ObjFileWrite {
protected:
    void SetUp() override {
        ObjFileWrite::SetUp();
        path_ = Path("chunks.ovo");
        WriteAll(path_, ObjFileBytes(TGeo{}));
    }
    std::vector<kvochunktyp> List() { return Chunks(path_); }
    std::vector<uint8_t> Data(const kvochunktyp& c) { return ChunkData(path_, c); }
    void Add(uint32_t id, const std::string& text) {
        ASSERT_EQ(KVOAddChunk(path_.c_str(), id, uint32_t(text.size()), text.data()), 1);
    }
    std::string path_;
};

TEST_F(ObjFileChunks, FifthChunkOpensTheExtensionDirectoryAndDeletingClosesIt) {
    const size_t base = fs::file_size(path_);
    for (uint32_t id = 1; id <= 4; ++id) Add(1000 + id, std::string(id, char('a' + id)));
    EXPECT_EQ(fs::file_size(path_), base + 10);
    Add(1005, "eeeee");
    EXPECT_EQ(fs::file_size(path_), base + 15 + 32);
    const std::vector<uint8_t> b = ReadAll(path_);
    EXPECT_EQ(U32At(b, 24 + 48), 0xFFFFFFFFu);
    EXPECT_EQ(U32At(b, 24 + 56), 5u);
    std::vector<kvochunktyp> l = List();
    ASSERT_EQ(l.size(), 5u);
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(l[k].id, 1001 + k);
    EXPECT_EQ(Data(l[4]), std::vector<uint8_t>(5, 'e'));
    EXPECT_EQ(l[4].sum, 5u * 'e');
    Add(1030, "zz");  // a sixth: the directory moves behind the new data
    EXPECT_EQ(fs::file_size(path_), base + 17 + 48);
    ASSERT_EQ(KVODelChunk(path_.c_str(), 1002), 1);
    l = List();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].id, 1003u);
    EXPECT_EQ(Data(l[1]), std::vector<uint8_t>(3, 'd'));
    EXPECT_EQ(Data(l[4]), std::vector<uint8_t>(2, 'z'));
    ASSERT_EQ(KVODelChunk(path_.c_str(), 1003), 1);
    EXPECT_EQ(fs::file_size(path_), base + 12);  // four left: no extension directory
    l = List();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(Data(l[3]), std::vector<uint8_t>(2, 'z'));
    // The object is still readable after all of this.
    kvobjtyp* obj = Keep(Load(path_));
    EXPECT_NE(obj, nullptr);
}

TEST_F(ObjFileChunks, ReplacingMovesToTheEndAndMissingIdsChangeNothing) {
    Add(1001, "one");
    Add(1002, "two");
    Add(1003, "three");
    Add(1001, "uno");
    const std::vector<kvochunktyp> l = List();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].id, 1002u);
    EXPECT_EQ(l[1].id, 1003u);
    EXPECT_EQ(l[2].id, 1001u);
    EXPECT_EQ(Data(l[2]), std::vector<uint8_t>({'u', 'n', 'o'}));
    const std::vector<uint8_t> before = ReadAll(path_);
    EXPECT_EQ(KVODelChunk(path_.c_str(), 4711), 1);
    EXPECT_EQ(ReadAll(path_), before);
    for (uint32_t id : {0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(KVOAddChunk(path_.c_str(), id, 3, "abc"), 0);
        EXPECT_EQ(KVODelChunk(path_.c_str(), id), 0);
    }
    EXPECT_EQ(ReadAll(path_), before);
}

TEST_F(ObjFileChunks, BrokenDirectoryIsRefused) {
    Add(1001, "one");
    std::vector<uint8_t> b = ReadAll(path_);
    SetU32At(b, 24 + 8, 5000);  // slot 1's length runs past the end
    WriteAll(path_, b);
    uint32_t count = 9;
    kvochunktyp* list = nullptr;
    EXPECT_EQ(KVOGetChunksInfo(path_.c_str(), nullptr, nullptr, &count, &list), 0);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(KVODelChunk(path_.c_str(), 1001), 0);
    EXPECT_EQ(ReadAll(path_), b);
}

TEST(KVOallocChunk, AllocatesZeroedAndFrees) {
    void* buf = nullptr;
    EXPECT_EQ(KVOallocChunk(nullptr, 4), 0);
    EXPECT_EQ(KVOallocChunk(&buf, 0), 0);
    ASSERT_EQ(KVOallocChunk(&buf, 8), 1);
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(std::memcmp(buf, "\0\0\0\0\0\0\0\0", 8), 0);
    EXPECT_EQ(KVOdeallocChunk(&buf), 1);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(KVOdeallocChunk(nullptr), 0);
}

// ---- memory images ---------------------------------------------------------------------------------
TEST_F(ObjFileWrite, MemoryImageRoundTripWithNamesAndHalfHeight) {
    kvobjtyp* cube = Keep(MakeUsableCube(2));
    const char names[] = "XXKiste\x01";
    ASSERT_EQ(kvAppendChunkToObj(cube, kvoChunkNames, sizeof names, names), 1);
    cube->mats[0].alpha = 0.5f;
    kvmemobjinfotyp in{};
    in.height = 7;
    in.name = const_cast<char*>("box");
    in.flags = kvoCanFall | kvoHasLights;
    uint8_t* image = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvWriteObjToMem(cube, &in, &image, &len), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image + 1), 8), "OVO V1.1");
    kvobjtyp* back = nullptr;
    kvmemobjinfotyp* out = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kvReadObjFromMemEx(image, len, &back, &out, &size), 1);
    Keep(back);
    ExpectSameObject(cube, back);
    EXPECT_STREQ(out->name, "box");
    EXPECT_FLOAT_EQ(out->height, 1);  // half the z extent, not the 7 written
    EXPECT_EQ(out->flags, kvoCanFall | kvoTransparent);
    EXPECT_EQ(out->faceCnt, cube->areaCnt);
    // The box is the object's own, not one centred on the extents.
    ExpectNear(back->bmin, cube->bmin);
    ExpectNear(back->bmax, cube->bmax);
    ExpectNear(back->bmin, {0, 0, 0});
    ASSERT_EQ(back->subObjNamesLen, sizeof names);
    // Every shorter image is refused and leaves nothing behind.
    const size_t objects = ObjListLength();
    for (uint32_t cut = 0; cut < len; cut += (cut < 400 ? 1 : 37)) {
        kvobjtyp* o = nullptr;
        kvmemobjinfotyp* r = nullptr;
        ASSERT_EQ(kvReadObjFromMemEx(image, cut, &o, &r, &size), 0) << cut;
        EXPECT_EQ(o, nullptr);
        EXPECT_EQ(r, nullptr);
    }
    EXPECT_EQ(ObjListLength(), objects);
    EXPECT_EQ(kvFreeObjInfo(&out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(kvFreeObjToMemMem(&image), 1);
    EXPECT_EQ(image, nullptr);
}

TEST_F(ObjFileWrite, LampsTextureNamesAndVertexFlagsTravel) {
    kvobjtyp* obj = MakeRawObj(CubePoints(), CubeTriangles(), {}, {}, 1);
    obj->lamps[0] = {{1, 0.5f, 0.25f}, {0.5f, 0.5f, 2}};
    uint32_t size;
    ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    Keep(obj);
    char names[] = "stone.bmp\0\0";
    obj->texNames = names;
    obj->texCnt = 1;
    obj->pnts[0].flags |= kPntMultiMaterial | kPntSmoothAndCrease;
    obj->pnts[1].flags |= kPntMultiMaterial;
    uint8_t* image = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvWriteObjToMem(obj, nullptr, &image, &len), 1);
    kvobjtyp* back = nullptr;
    kvmemobjinfotyp* info = nullptr;
    ASSERT_EQ(kvReadObjFromMemEx(image, len, &back, &info, nullptr), 1);
    Keep(back);
    EXPECT_EQ(info->flags, kvoHasLights | kvoHasTextures);
    EXPECT_EQ(info->texNameBytes, 11u);
    ASSERT_EQ(back->lampCnt, 1u);
    EXPECT_FLOAT_EQ(back->lamps[0].colour[1], 0.5f);
    ExpectNear(back->lamps[0].pos, {0.5f, 0.5f, 2});
    ASSERT_EQ(back->texCnt, 1u);
    EXPECT_STREQ(back->texNames, "stone.bmp");
    EXPECT_EQ(back->pnts[0].flags & (kPntMultiMaterial | kPntSmoothAndCrease), kPntMultiMaterial | kPntSmoothAndCrease);
    EXPECT_EQ(back->pnts[0].vnorm, nullptr);  // written without a normal
    EXPECT_EQ(back->pnts[1].flags & (kPntMultiMaterial | kPntSmoothAndCrease), kPntMultiMaterial);
    kvFreeObjInfo(&info);
    kvFreeObjToMemMem(&image);
    // In a file the lamp moves with the write matrix: turned half about z.
    kviobjtyp* i = Place(obj, Identity());
    const std::string p = Path("lamp.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp finfo{};
    kvobjtyp* fromFile = Keep(Load(p, &finfo));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(finfo.flags & (kvoHasLights | kvoHasTextures), kvoHasLights | kvoHasTextures);
    ExpectNear(fromFile->lamps[0].pos, {-0.5f, -0.5f, 2});
    EXPECT_STREQ(fromFile->texNames, "stone.bmp");
    obj->texNames = nullptr;
    obj->texCnt = 0;
}

TEST_F(ObjFileWrite, MemoryImageRefusesOtherMagics) {
    kvobjtyp* cube = Keep(MakeUsableCube());
    uint8_t* image = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvWriteObjToMem(cube, nullptr, &image, &len), 1);
    image[8] = '0';  // "OVO V1.0"
    kvobjtyp* o = nullptr;
    kvmemobjinfotyp* r = nullptr;
    EXPECT_EQ(kvReadObjFromMem(image, &o, &r, nullptr), 0);
    EXPECT_EQ(o, nullptr);
    kvFreeObjToMemMem(&image);
    EXPECT_EQ(kvWriteObjToMem(nullptr, nullptr, &image, &len), 0);
}

}  // namespace
