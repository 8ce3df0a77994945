// Writing the compact payload and reading it back: streams, rigid copies, merged texture
// names and materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::Bytes;
using kvt::ExpectNear;
using kvt::Load;
using kvt::ObjFileAround;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::U32At;
using kvt::WriteAll;
namespace fs = std::filesystem;

namespace {

// Two unit cubes as two sub-objects; the second moved by (3, 1, 0) and, when asked, turned
// by 90 degrees about z first.
kvobjtyp* TwoCubes(bool turned) {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    AppendCube(pts, faces, [](vct3&) {});
    AppendCube(pts, faces, [turned](vct3& p) {
        if (turned) p = {-p.y, p.x, p.z};
        p.x += 3;
        p.y += 1;
    });
    kvobjtyp* obj = MakeRawObj(pts, faces, {{8, 12}, {8, 12}});
    uint32_t size;
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, 40, 1, 1, 0, 0, nullptr, 0, nullptr, 0), 1);
    return obj;
}

std::vector<vct3> SortedPoints(const kvobjtyp* o, uint32_t s) {
    std::vector<vct3> v;
    for (uint32_t i = 0; i < o->subObjs[s].pntCnt; ++i) v.push_back(o->subObjs[s].pnts[i].p);
    std::sort(v.begin(), v.end(), [](const vct3& a, const vct3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    });
    return v;
}

struct Written {
    uint8_t* block = nullptr;
    uint32_t len = 0;
    ~Written() { kvFreeZV3ObjToMemMem(&block); }
};

kvobjtyp* ReadBack(const Written& w, kvzv3infotyp** info) {
    kvobjtyp* obj = nullptr;
    EXPECT_EQ(kvStreamReadZV3ObjFromMem(w.block, w.len, &obj, info, nullptr, 0, nullptr), 1);
    return obj;
}

// Offset of the first sub-object record in a payload without prefix.
size_t FirstSubRecord(const Written& w) {
    const std::vector<uint8_t> b(w.block, w.block + w.len);
    const size_t rec = 40 + 4 * U32At(b, 36) + (U32At(b, 16));
    auto u16 = [&b](size_t at) { return size_t(b[at] | b[at + 1] << 8); };
    return rec + 50 + u16(rec + 38) + u16(rec + 40) + 15 * u16(rec + 42) + 20 * u16(rec + 44);
}

TEST(ZV3Write, CubesRoundTripAndTheSecondIsACopy) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        kvobjtyp* obj = TwoCubes(turned);
        kvzv3infotyp in{};
        in.height = 2;
        in.flags = 8 | 32;
        Written w;
        ASSERT_EQ(kvWriteZV3ObjToMem(obj, &in, &w.block, &w.len), 1);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(w.block), 4), "ZV31");
        const size_t sub = FirstSubRecord(w);
        EXPECT_EQ(w.block[sub], 0);
        EXPECT_EQ(w.block[sub + 47], 1);  // the second cube is stored as a copy of the first
        kvzv3infotyp* info = nullptr;
        kvobjtyp* back = ReadBack(w, &info);
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(info->name, "ZV3-Object");
        EXPECT_EQ(info->flags, 8u | 32u);
        EXPECT_FLOAT_EQ(info->height, 2);
        ASSERT_EQ(back->subObjCnt, 2u);
        EXPECT_EQ(back->areaCnt, obj->areaCnt);
        for (uint32_t s = 0; s < 2; ++s) {
            const std::vector<vct3> a = SortedPoints(obj, s), b = SortedPoints(back, s);
            ASSERT_EQ(a.size(), b.size());
            for (size_t k = 0; k < a.size(); ++k) ExpectNear(a[k], b[k], 1e-3f);
        }
        // The faces keep their orientation: every normal points away from its cube's centre.
        for (uint32_t f = 0; f < back->areaCnt; ++f) {
            const kvareatyp& a = back->areas[f];
            const float* box = back->subObjs[a.subObj].box;
            const vct3 c{(box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2};
            EXPECT_GT(kv::Dot(a.norm->n, kv::Sub(back->pnts[a.p[0]].p, c)), 0) << f;
        }
        EXPECT_EQ(back->mats[0].Bits >> 16, 0xAFFEu);
        EXPECT_EQ((back->mats[0].Bits >> 10) & 0x3F, 11u);  // untagged materials get 11
        kvFreeZV3ObjInfo(&info);
        kvDelObj(&back);
        kvDelObj(&obj);
    }
}

TEST(ZV3Write, TextureNamesMergeInUpperCaseAndMaterialsMerge) {
    kvobjtyp* obj = TwoCubes(false);
    // Two materials that differ only in their texture slot, both textured; slots "wood.bmp"
    // and "WOOD.BMP" name the same picture.
    kvobjtyp* big = obj;
    const char names[] = "wood.bmp\0WOOD.BMP\0";
    char* block = static_cast<char*>(std::malloc(sizeof names));
    std::memcpy(block, names, sizeof names);
    matTyp mats[2] = {obj->mats[0], obj->mats[0]};
    for (int k = 0; k < 2; ++k) {
        mats[k].Bits |= kMatTextured;
        mats[k].texIndex = k;
    }
    matTyp* own = obj->mats;
    char* ownNames = obj->texNames;
    const uint32_t ownCnt = obj->matCnt;
    big->mats = mats;
    big->matCnt = 2;
    big->texNames = block;
    big->texCnt = 2;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) obj->areas[f].matIndex = uint16_t(obj->areas[f].subObj);
    for (uint32_t mergeNames : {0u, 1u}) {
        SCOPED_TRACE(mergeNames);
        kvzv3infotyp in{};
        in.name = const_cast<char*>("Kisten");
        in.mergeTexNames = mergeNames;
        in.mergeMats = 1;
        Written w;
        char* list = nullptr;
        ASSERT_EQ(kvWriteZV3ObjToMemEx(obj, &in, &w.block, &w.len, 1, 1, &list), 1);
        ASSERT_NE(list, nullptr);
        if (mergeNames) EXPECT_EQ(std::memcmp(list, "WOOD.BMP\0", 10), 0);
        else EXPECT_EQ(std::memcmp(list, "WOOD.BMP\0WOOD.BMP\0", 19), 0);
        std::free(list);
        // The object is given back as it was.
        EXPECT_EQ(obj->mats, mats);
        EXPECT_EQ(obj->matCnt, 2u);
        EXPECT_EQ(mats[1].texIndex, 1);
        EXPECT_EQ(obj->areas[obj->areaCnt - 1].matIndex, 1);
        EXPECT_EQ(obj->texNames, block);
        kvzv3infotyp* info = nullptr;
        kvobjtyp* back = ReadBack(w, &info);
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(info->name, "Kisten");
        // With merged names both materials become one; apart they stay two.
        EXPECT_EQ(back->matCnt, mergeNames ? 1u : 2u);
        EXPECT_EQ(back->texCnt, mergeNames ? 1u : 2u);
        EXPECT_EQ(info->flags & 2, 2u);
        kvFreeZV3ObjInfo(&info);
        kvDelObj(&back);
    }
    obj->mats = own;
    obj->matCnt = ownCnt;
    obj->texNames = ownNames;
    obj->texCnt = 0;
    std::free(block);
    kvDelObj(&obj);
}

TEST(ZV3Write, ObjectWithoutFacesAndRefusals) {
    kvobjtyp* obj = TwoCubes(false);
    kvzv3infotyp in{};
    Written w;
    EXPECT_EQ(kvWriteZV3ObjToMem(nullptr, &in, &w.block, &w.len), 0);
    EXPECT_EQ(kvWriteZV3ObjToMem(obj, nullptr, &w.block, &w.len), 0);
    const uint32_t faces = obj->areaCnt;
    obj->areaCnt = 0;
    EXPECT_EQ(kvWriteZV3ObjToMem(obj, &in, &w.block, &w.len), 1);
    EXPECT_EQ(w.block, nullptr);
    EXPECT_EQ(w.len, 0u);
    obj->areaCnt = faces;
    EXPECT_EQ(kvFreeZV3ObjToMemMem(nullptr), 0);
    kvDelObj(&obj);
}

TEST(ZV3Write, ExtraValuesUserAndChunkBlocksAreLaidOut) {
    kvobjtyp* obj = TwoCubes(false);
    const uint32_t extra[3] = {7, 8, 9};
    const char user[5] = {'u', 's', 'e', 'r', '!'};
    Bytes chunks;  // one chunk 20 record: the record flag 32 follows from it
    chunks.U32(20);
    chunks.U32(4);
    chunks.U32(0xDEAD);
    kvzv3infotyp in{};
    in.extraCount = 3;
    in.extraValues = extra;
    in.userData = user;
    in.userLen = sizeof user;
    in.chunkData = chunks.b.data();
    in.chunkLen = uint32_t(chunks.b.size());
    Written w;
    ASSERT_EQ(kvWriteZV3ObjToMem(obj, &in, &w.block, &w.len), 1);
    const std::vector<uint8_t> b(w.block, w.block + w.len);
    EXPECT_EQ(U32At(b, 4), w.len);
    EXPECT_EQ(U32At(b, 12), 40u + 12);         // user block after the extra values
    EXPECT_EQ(U32At(b, 16), 5u);
    EXPECT_EQ(U32At(b, 20), 40u + 12 + 5);     // geometry record
    EXPECT_EQ(U32At(b, 36), 3u);
    EXPECT_EQ(U32At(b, 40 + 4), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[52]), 5), "user!");
    EXPECT_EQ(U32At(b, 28), U32At(b, 20) + U32At(b, 24));  // chunk block after the geometry
    EXPECT_EQ(U32At(b, 32), 12u);
    EXPECT_EQ(U32At(b, U32At(b, 28) + 8), 0xDEADu);
    const size_t rec = U32At(b, 20);
    EXPECT_EQ(b[rec + 28] & 32, 32);
    kvzv3infotyp* info = nullptr;
    kvobjtyp* back = ReadBack(w, &info);
    for (const auto& e : TakeErrors()) ADD_FAILURE() << e;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->areaCnt, obj->areaCnt);
    kvFreeZV3ObjInfo(&info);
    kvDelObj(&back);
    kvDelObj(&obj);
}

TEST(ZV3Write, PayloadAsObjectFileGeometry) {
    kvobjtyp* obj = TwoCubes(true);
    kvzv3infotyp in{};
    Written w;
    ASSERT_EQ(kvWriteZV3ObjToMemEx(obj, &in, &w.block, &w.len, 1, 1, nullptr), 1);
    EXPECT_EQ(kvHasZV3Guid(w.block), 1);
    const fs::path p = TempPath("zv3write.ovo");
    WriteAll(p, ObjFileAround(std::vector<uint8_t>(w.block, w.block + w.len), obj->areaCnt, 0, 0, "OVO V1.1"));
    kvobjtyp* back = Load(p);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->areaCnt, obj->areaCnt);
    kvDelObj(&back);
    kvDelObj(&obj);
    fs::remove(p);
}

}  // namespace
