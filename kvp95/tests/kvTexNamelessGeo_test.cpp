// Texture-nameless geometry blocks: names taken out, compression into the compact payload,
// and the mask textures of a block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::HasErrorStartingWith;
using kvt::Sum;
using kvt::TGeo;
using kvt::TakeErrors;
using kvt::U32At;

namespace {

// The square with two named texture slots and two materials: one textured mask on slot 1,
// one mask without a texture.
TGeo NamedSquare() {
    TGeo g;
    g.texs = {"a.bmp", "bb.bmp"};
    g.mats.push_back(g.mats[0]);
    g.mats[0].tex = 1;
    g.mats[0].flags = kMatTextured | kMatFaceFlag10;
    g.mats[1].flags = kMatFaceFlag10;
    return g;
}

kvobjfileinfotyp InfoOf(const std::vector<uint8_t>& geo, uint32_t texBytes) {
    kvobjfileinfotyp info{};
    info.geoOffset = 256;
    info.geoLength = uint32_t(geo.size());
    info.geoSum = Sum(geo);
    info.ext[0] = info.ext[1] = 1;
    info.texNameBytes = texBytes;
    info.faceCnt = 2;
    return info;
}

TEST(TexNamelessGeo, NamesAreTakenOutAndTheBlockStillReads) {
    const TGeo g = NamedSquare();
    const std::vector<uint8_t> geo = g.Encode();
    kvobjfileinfotyp info = InfoOf(geo, g.TexNameBytes());
    char names[600];
    std::memset(names, 0x55, sizeof names);
    uint8_t* block = nullptr;
    ASSERT_EQ(kvMakeTexNamelessGeo(geo.data(), &info, &block, names), 1);
    EXPECT_EQ(std::string(names, 14), std::string("a.bmp\0bb.bmp\0\0", 14));
    EXPECT_EQ(info.geoLength, geo.size() - 512);
    EXPECT_EQ(info.texNameBytes, 0u);
    EXPECT_EQ(info.geoSum, Sum(std::vector<uint8_t>(block, block + info.geoLength)));
    kvobjtyp* obj = nullptr;
    ASSERT_EQ(kvReadObjGeoFromMem(block, &info, &obj, nullptr), 1);
    EXPECT_EQ(obj->texCnt, 2u);
    EXPECT_EQ(obj->areaCnt, 2u);
    kvDelObj(&obj);
    EXPECT_EQ(kvDelTexNamelessGeo(&block), 1);
    EXPECT_EQ(block, nullptr);

    // No slots: the block is copied as it is and the buffer is not touched.
    const std::vector<uint8_t> plain = TGeo{}.Encode();
    info = InfoOf(plain, 0);
    std::memset(names, 0x55, sizeof names);
    ASSERT_EQ(kvMakeTexNamelessGeo(plain.data(), &info, &block, names), 1);
    EXPECT_EQ(std::vector<uint8_t>(block, block + info.geoLength), plain);
    EXPECT_EQ(names[0], 0x55);
    kvDelTexNamelessGeo(&block);

    // A wrong byte sum is refused.
    info = InfoOf(geo, g.TexNameBytes());
    info.geoSum += 1;
    EXPECT_EQ(kvMakeTexNamelessGeo(geo.data(), &info, &block, names), 0);
    EXPECT_EQ(block, nullptr);
    EXPECT_TRUE(HasErrorStartingWith(TakeErrors(), "Wrong checksum="));
}

TEST(TexNamelessGeo, CompressedBlocksReadAndKeepTheirMasks) {
    const TGeo g = NamedSquare();
    const std::vector<uint8_t> geo = g.Encode();
    kvobjfileinfotyp info = InfoOf(geo, g.TexNameBytes());
    char names[600];
    uint8_t* nameless = nullptr;
    ASSERT_EQ(kvMakeTexNamelessGeo(geo.data(), &info, &nameless, names), 1);
    const kvobjfileinfotyp namelessInfo = info;

    uint32_t count = 0;
    uint32_t* masks = nullptr;
    ASSERT_EQ(kvGetMaskTexIndsOfTexNamelessGeo(nameless, &info, &count, &masks), 1);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(masks[0], 1u);
    EXPECT_EQ(masks[1], 0u);
    EXPECT_EQ(kvDelGotMaskTexIndsOfTexNamelessGeo(&masks), 1);

    uint8_t* packed = nullptr;
    char list[600];
    ASSERT_EQ(kvCompressTexNamelessGeo(nameless, &info, names, 0, &packed, list), 1);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(kvHasZV3Guid(packed), 1);
    EXPECT_EQ(info.texNameBytes, 0u);
    EXPECT_EQ(info.geoSum, Sum(std::vector<uint8_t>(packed, packed + info.geoLength)));
    EXPECT_EQ(std::memcmp(list, "BB.BMP\0A.BMP\0\0", 14) == 0 || std::memcmp(list, "A.BMP\0BB.BMP\0\0", 14) == 0, true);
    kvobjtyp* obj = nullptr;
    ASSERT_EQ(kvReadObjGeoFromMem(packed, &info, &obj, nullptr), 1);
    EXPECT_EQ(obj->areaCnt, 2u);
    kvDelObj(&obj);
    ASSERT_EQ(kvGetMaskTexIndsOfTexNamelessGeo(packed, &info, &count, &masks), 1);
    EXPECT_EQ(count, 2u);
    kvDelGotMaskTexIndsOfTexNamelessGeo(&masks);

    // A compressed block needs nothing more.
    uint8_t* again = reinterpret_cast<uint8_t*>(1);
    EXPECT_EQ(kvCompressTexNamelessGeo(packed, &info, nullptr, 0, &again, nullptr), 1);
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(kvDelCompressedTexNaemlessGeo(&packed), 1);
    EXPECT_EQ(packed, nullptr);

    // With name merging and no names the list is empty.
    info = namelessInfo;
    const TGeo plainG;
    const std::vector<uint8_t> plain = plainG.Encode();
    kvobjfileinfotyp plainInfo = InfoOf(plain, 0);
    std::memset(list, 0x55, sizeof list);
    ASSERT_EQ(kvCompressTexNamelessGeo(plain.data(), &plainInfo, nullptr, 1, &packed, list), 1);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 0);
    ASSERT_EQ(kvGetMaskTexIndsOfTexNamelessGeo(packed, &plainInfo, &count, &masks), 1);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(masks, nullptr);
    kvDelCompressedTexNaemlessGeo(&packed);
    kvDelTexNamelessGeo(&nameless);
    EXPECT_EQ(kvDelCompressedTexNaemlessGeo(nullptr), 0);
    EXPECT_EQ(kvDelGotMaskTexIndsOfTexNamelessGeo(nullptr), 0);
}

TEST(TexNamelessGeo, PayloadBlocksGiveUpTheirList) {
    // A compact payload with a texture list: the list moves to the buffer and the header's
    // lengths shrink by it.
    kvobjtyp* obj = MakeUsableCube();
    char texList[] = "wood\0\0";
    obj->texNames = texList;
    obj->texCnt = 1;
    kvzv3infotyp z{};
    uint8_t* payload = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvWriteZV3ObjToMemEx(obj, &z, &payload, &len, 1, 1, nullptr), 1);
    obj->texNames = nullptr;
    obj->texCnt = 0;
    kvDelObj(&obj);
    std::vector<uint8_t> p(payload, payload + len);
    kvFreeZV3ObjToMemMem(&payload);
    kvobjfileinfotyp info = InfoOf(p, 0);
    char names[64];
    uint8_t* block = nullptr;
    ASSERT_EQ(kvMakeTexNamelessGeo(p.data(), &info, &block, names), 1);
    EXPECT_EQ(std::memcmp(names, "WOOD\0\0", 6), 0);
    EXPECT_EQ(info.texNameBytes, 6u);
    EXPECT_EQ(info.geoLength, len - 6);
    EXPECT_EQ(U32At(std::vector<uint8_t>(block, block + info.geoLength), 20), len - 6);
    kvobjtyp* back = nullptr;
    ASSERT_EQ(kvReadObjGeoFromMem(block, &info, &back, nullptr), 1);
    EXPECT_EQ(back->texCnt, 0u);
    kvDelObj(&back);
    kvDelTexNamelessGeo(&block);
}

}  // namespace
