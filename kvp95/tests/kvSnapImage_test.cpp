// Snap object images: the stored form of chunk 32, in object files and memory images.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::ExpectNear;
using kvt::GetChunks;
using kvt::Load;
using kvt::TempPath;
using kvt::U32At;
namespace fs = std::filesystem;

namespace {

// One point, one edge and one area with distinct values in every field.
kvsnapobjtyp* SampleSnap() {
    kvsnapobjtyp* s = kvNew<kvsnapobjtyp>();
    s->pntCnt = s->edgeCnt = s->areaCnt = 1;
    s->pnts = kvNew<kvsnappnttyp>();
    s->edges = kvNew<kvsnapedgetyp>();
    s->areas = kvNew<kvsnapareatyp>();
    s->pnts[0] = {{1, 2, 3}, 3, {1, 0, 0}, {0, 1, 0}, 4, 5, 6};
    s->edges[0] = {{0, 0, 0}, {1, 0, 0}, 7, {0, 0, 1}, 8, 9, 10};
    s->areas[0] = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1 | 2 | 32, 11, 12, 13};
    const float box[6] = {0, 0, 0, 1, 2, 3};
    std::memcpy(s->box, box, sizeof box);
    s->ref = {0.5f, 0.5f, 0};
    s->reserved = 0xABCD;
    return s;
}

TEST(SnapImage, RoundTripAndRefusals) {
    kvsnapobjtyp* s = SampleSnap();
    uint32_t size = 0;
    ASSERT_EQ(kvSnapObjImageSize(s, &size), 1);
    EXPECT_EQ(size, 68u + 52 * 2 + 64);
    std::vector<uint8_t> image(size);
    ASSERT_EQ(kvWriteSnapObjImage(s, image.data()), 1);
    EXPECT_EQ(U32At(image, 12), 0u);   // no addresses in the image
    EXPECT_EQ(U32At(image, 60), 1u);   // owner
    EXPECT_EQ(U32At(image, 64), 0xABCDu);
    kvsnapobjtyp* back = nullptr;
    ASSERT_EQ(kvReadSnapObjImage(image.data(), size, &back), 1);
    EXPECT_EQ(back->pnts[0].snapsOn, 5u);
    EXPECT_EQ(back->edges[0].flags, 7u);
    EXPECT_FLOAT_EQ(back->areas[0].p[2].y, 1);
    EXPECT_EQ(back->areas[0].prefered, 13u);
    EXPECT_FLOAT_EQ(back->box[5], 3);
    EXPECT_EQ(back->reserved, 0xABCDu);
    EXPECT_EQ(back->owner, nullptr);
    kvsnapobjtyp* keep = back;
    EXPECT_EQ(kvReadSnapObjImage(image.data(), size - 1, &back), 0);
    EXPECT_EQ(back, keep);
    image[60] = 0;
    EXPECT_EQ(kvReadSnapObjImage(image.data(), size, &back), 0);
    EXPECT_EQ(kvReadSnapObjImage(image.data(), 67, &back), 0);
    kvSnapFreeGotSnapObj(&back);
    kvSnapFreeGotSnapObj(&s);
    EXPECT_EQ(kvSnapObjImageSize(nullptr, &size), 1);
    EXPECT_EQ(size, 0u);
}

TEST(SnapImage, OwnSnapObjectsTravelWithFilesAndImages) {
    kvobjtyp* cube = MakeUsableCube();
    cube->snapObj = SampleSnap();
    kvmat44 m;
    Translation(5, 0, 0, m);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, m, &i), 1);
    const fs::path p = TempPath("snap.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.string().c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    kvobjtyp* back = Load(p);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->snapObj, nullptr);
    // Written in the file's frame: moved by 5 along x and turned half about z.
    ExpectNear(back->snapObj->pnts[0].p, {-6, -2, 3});
    ExpectNear(back->snapObj->edges[0].dir, {0, 0, 1});
    ExpectNear(back->snapObj->pnts[0].dir1, {-1, 0, 0});
    kvDelObj(&back);

    // A snap object made automatically is not stored.
    cube->flags |= 0x02;
    ASSERT_EQ(kvWriteIObj(0, p.string().c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    std::vector<kvochunktyp> chunks;
    ASSERT_TRUE(GetChunks(p, chunks));
    EXPECT_EQ(chunks.size(), 0u);
    cube->flags &= ~0x02u;

    uint8_t* image = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvWriteObjToMem(cube, nullptr, &image, &len), 1);
    kvmemobjinfotyp* info = nullptr;
    ASSERT_EQ(kvReadObjFromMemEx(image, len, &back, &info, nullptr), 1);
    ASSERT_NE(back->snapObj, nullptr);
    ExpectNear(back->snapObj->pnts[0].p, {1, 2, 3});  // own coordinates
    kvFreeObjInfo(&info);
    kvFreeObjToMemMem(&image);
    kvDelObj(&back);
    kvDelIObj(&i, nullptr);
    kvDelObj(&cube);
    fs::remove(p);
}

}  // namespace
