// Light-map records of sub-objects: resolution, definition over a face, lookups by tag and
// BLOBs kept with the project, with and without the catalogue library's codec.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "kvTestObjects.h"
#include "kvlightmap.h"
#include "kvtexture.h"

namespace kvlightmaptest {
// A 4 x 2 wall face in the x-z plane, tagged 7, with a light map of facet length 1.
struct Room {
    kvobjtyp* obj = nullptr;
    kviobjtyp inst{};
    Room() {
        obj = MakeRawObj({{{0, 0, 0}}, {{4, 0, 0}}, {{4, 0, 2}}, {{0, 0, 2}}}, {Quad(0, 1, 2, 3)});
        inst.obj = obj;
        const vct3 s{1, 0, 0}, t{0, 0, 1};
        EXPECT_EQ(kvDefSubObjLightMap(obj, Identity(), 0, 7, &s, &t, 1, 129), 1);
    }
    ~Room() {
        kvDeleteObjLightMaps(obj);
        kvDelObj(&obj);
    }
    kvlightmaptyp* Map() const { return obj->subObjs[0].lightMap; }
    // A computed light map: a 4 x 2 picture of distinct colours.
    void Compute() {
        uint32_t px[8] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x102030, 0x405060, 0x708090};
        RamStruct img{};
        img.pixels = px;
        img.width = 4;
        img.height = 2;
        img.bytesPerPixel = 4;
        ASSERT_EQ(kvMakeEmptyTex(&Map()->tex), 1);
        ASSERT_EQ(RamStructToTex(&img, 4, 2, 0, 0, Map()->tex, nullptr), 1);
    }
};

std::vector<uint8_t> Blob(Room& r) {
    void* b = nullptr;
    int32_t n = 0;
    EXPECT_EQ(kvGetLightMapBlob(&r.inst, 7, &b, &n), 1);
    std::vector<uint8_t> v(static_cast<uint8_t*>(b), static_cast<uint8_t*>(b) + n);
    EXPECT_EQ(kvFreeGotLightMapBlob(&b), 1);
    EXPECT_EQ(b, nullptr);
    return v;
}
}  // namespace kvlightmaptest

TEST(kvLightMap, LumelCountsAreTheNearerPowerOfTwo) {
    struct Case { float extent, facet; uint32_t count; };
    for (const Case& c : {Case{10, 3, 4}, Case{10, 3.5f, 4}, Case{2, 3, 1}, Case{5000, 1, 1024}, Case{10, 0, 1},
                          Case{6, 1, 8}, Case{5, 1, 4}, Case{3, 2, 2}, Case{7, 1, 8}})
        EXPECT_EQ(kvLumelCount(c.extent, c.facet), c.count) << c.extent << " / " << c.facet;
}

TEST(kvLightMap, DefinedOverASubObject) {
    using namespace kvlightmaptest;
    Room r;
    const kvlightmaptyp* lm = r.Map();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(r.obj->areas[0].tag, 7u);
    EXPECT_EQ(r.obj->subObjs[0].flags & (kSubClass1 | kSubClassExtra), kSubClass1 | kSubClassExtra);
    EXPECT_FLOAT_EQ(lm->extentS, 4);
    // The extreme points along t are the first lowest and the first highest: (0, 0, 0) and
    // (4, 0, 2), the face's diagonal.
    EXPECT_FLOAT_EQ(lm->extentT, std::sqrt(20.0f));
    EXPECT_EQ(lm->countS, 4u);
    EXPECT_EQ(lm->countT, 4u);
    // The face's corners map onto the unit square of the light map, and back.
    const vct3 corner{4, 0, 2}, mid{2, 0, 1};
    vct3 st, back;
    MCtoWC(&corner, &st, lm->m);
    EXPECT_NEAR(st.x, 1, 1e-5);
    EXPECT_NEAR(st.y, 1, 1e-5);
    MCtoWC(&mid, &st, lm->m);
    EXPECT_NEAR(st.x, 0.5, 1e-5);
    MCtoWC(&st, &back, lm->inv);
    EXPECT_NEAR(back.z, 1, 1e-5);
    // Out of range, or no object: refused.
    const vct3 s{1, 0, 0}, t{0, 0, 1};
    EXPECT_EQ(kvDefSubObjLightMap(r.obj, Identity(), 1, 7, &s, &t, 1, 1), 0);
    EXPECT_EQ(kvDefSubObjLightMap(nullptr, Identity(), 0, 7, &s, &t, 1, 1), 0);
}

TEST(kvLightMap, FacetLengthsByTag) {
    using namespace kvlightmaptest;
    Room r;
    float f = 0;
    EXPECT_EQ(kvGetFacetLengthOfRoomSubOb(&r.inst, 7, nullptr), 0);
    EXPECT_EQ(kvGetFacetLengthOfRoomSubOb(&r.inst, 0, &f), 0);  // tag 0 finds nothing
    ASSERT_EQ(kvGetFacetLengthOfRoomSubOb(&r.inst, 7, &f), 1);
    EXPECT_EQ(f, 1);
    r.Compute();
    // The same value keeps the computed texture; another drops it and sets new counts.
    EXPECT_EQ(kvSetFacetLengthOfRoomSubOb(&r.inst, 7, 1), 1);
    EXPECT_NE(r.Map()->tex, nullptr);
    EXPECT_EQ(kvSetFacetLengthOfRoomSubOb(&r.inst, 7, 0.5f), 1);
    EXPECT_EQ(r.Map()->tex, nullptr);
    EXPECT_EQ(r.Map()->countS, 8u);
    EXPECT_EQ(kvSetFacetLengthOfRoomSubOb(&r.inst, 8, 0.5f), 0);
    // Unvalidating keeps the records, deleting does not.
    r.Compute();
    EXPECT_EQ(kvUnvalidateObjLightMaps(r.obj), 1);
    EXPECT_NE(r.Map(), nullptr);
    EXPECT_EQ(r.Map()->tex, nullptr);
    EXPECT_EQ(kvDeleteObjLightMaps(r.obj), 1);
    EXPECT_EQ(r.Map(), nullptr);
    EXPECT_EQ(kvDeleteObjLightMaps(nullptr), 0);
}

TEST(kvLightMap, BlobsRoundTripByteForByte) {
    using namespace kvlightmaptest;
    Room r;
    void* none = reinterpret_cast<void*>(1);
    int32_t n = -1;
    ASSERT_EQ(kvGetLightMapBlob(&r.inst, 7, &none, &n), 1);  // not computed: no BLOB
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(n, 0);
    r.Compute();
    const std::vector<uint8_t> blob = Blob(r);
    ASSERT_GT(blob.size(), 88u);
    int32_t head[6];
    std::memcpy(head, blob.data(), sizeof head);
    EXPECT_EQ(head[0], 88);
    EXPECT_EQ(head[1], 1);                                       // the pixel block, uncompressed
    EXPECT_EQ(static_cast<size_t>(head[5]), blob.size() - 88);
    EXPECT_EQ(static_cast<size_t>(head[5]), kvTexBlockStoredBytes(kvTexBlock(r.Map()->tex)));
    ASSERT_EQ(kvSetLightMapBlob(&r.inst, 7, blob.data(), 1), 1);
    const std::vector<uint8_t> again = Blob(r);
    ASSERT_EQ(again.size(), blob.size());
    for (size_t i = 0; i < blob.size(); ++i) ASSERT_EQ(again[i], blob[i]) << "byte " << i;
    // A longer header is skipped; a shorter one reads its missing bytes as zero.
    std::vector<uint8_t> longer(blob.begin(), blob.begin() + 88);
    longer.resize(100, 0xEE);
    longer.insert(longer.end(), blob.begin() + 88, blob.end());
    longer[0] = 100;
    ASSERT_EQ(kvSetLightMapBlob(&r.inst, 7, longer.data(), 1), 1);
    EXPECT_EQ(Blob(r), blob);
    std::vector<uint8_t> shorter(blob.begin(), blob.begin() + 40);
    shorter[0] = 40;
    std::memset(shorter.data() + 20, 0, 4);  // no payload
    ASSERT_EQ(kvSetLightMapBlobSized(&r.inst, 7, shorter.data(), 40, 1), 1);
    EXPECT_EQ(kvTexBlock(r.Map()->tex), nullptr);
    // Apply 0 only drops the light map; kind 0 is refused.
    ASSERT_EQ(kvSetLightMapBlob(&r.inst, 7, blob.data(), 0), 1);
    EXPECT_EQ(r.Map()->tex, nullptr);
    std::vector<uint8_t> kind0 = blob;
    kind0[4] = 0;
    EXPECT_EQ(kvSetLightMapBlob(&r.inst, 7, kind0.data(), 1), 0);
    EXPECT_EQ(kvFreeGotLightMapBlob(nullptr), 0);
}

TEST(kvLightMap, ASizedBlobReachingPastItsLengthChangesNothing) {
    using namespace kvlightmaptest;
    Room r;
    r.Compute();
    const std::vector<uint8_t> blob = Blob(r);
    const kvtextyp* before = r.Map()->tex;
    const int32_t size = static_cast<int32_t>(blob.size());
    std::vector<uint8_t> bigHeader = blob;
    bigHeader[0] = 0xFF;
    bigHeader[1] = 0x7F;
    for (const auto& [bytes, length] : {std::pair{blob, size - 1}, std::pair{blob, 3}, std::pair{bigHeader, size}}) {
        EXPECT_EQ(kvSetLightMapBlobSized(&r.inst, 7, bytes.data(), length, 1), 0);
        EXPECT_EQ(r.Map()->tex, before);
    }
    EXPECT_EQ(kvSetLightMapBlobSized(&r.inst, 7, blob.data(), size, 1), 1);
    EXPECT_EQ(Blob(r), blob);
}
