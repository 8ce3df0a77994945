// Writing lists of instances as one object file, with names, lights and background.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"

using kvt::Chunks;
using kvt::ExpectNear;
using kvt::Load;
using kvt::ReadAll;
using kvt::TakeErrors;
using kvt::TempPath;
using kvt::U32At;
namespace fs = std::filesystem;

namespace {

class ObjFileListWrite : public ::testing::Test {
protected:
    void SetUp() override {
        TakeErrors();
        a_ = MakeUsableCube();
        b_ = MakeUsableCube(2);
        kvmat44 m;
        Translation(10, 0, 0, m);
        ASSERT_EQ(kvMakeGeneralIObj(a_, 0, nullptr, 0, Identity(), &ia_), 1);
        ASSERT_EQ(kvMakeGeneralIObj(b_, 0, nullptr, 0, m, &ib_), 1);
        path_ = TempPath("list.ovo").string();
    }
    void TearDown() override {
        kvDelIObj(&ia_, nullptr);
        kvDelIObj(&ib_, nullptr);
        kvDelObj(&back_);
        kvDelObj(&a_);
        kvDelObj(&b_);
        fs::remove(path_);
    }
    std::vector<kvochunktyp> Chunks() { return kvt::Chunks(path_); }
    kvobjtyp *a_ = nullptr, *b_ = nullptr, *back_ = nullptr;
    kviobjtyp *ia_ = nullptr, *ib_ = nullptr;
    std::string path_;
};

TEST_F(ObjFileListWrite, InstancesAreJoinedInWorldCoordinatesWithTheirNames) {
    const char names[] = "XXDeckel\x01";
    ASSERT_EQ(kvAppendChunkToObj(a_, kvoChunkNames, sizeof names, names), 1);
    kviobjtyp* list[3] = {ia_, ib_, nullptr};
    ASSERT_EQ(kvWriteIObjList(0, path_.c_str(), list, nullptr, nullptr, 0, nullptr), 1);
    back_ = Load(path_);
    ASSERT_NE(back_, nullptr);
    EXPECT_EQ(back_->pntCnt, a_->pntCnt + b_->pntCnt);
    EXPECT_EQ(back_->areaCnt, a_->areaCnt + b_->areaCnt);
    EXPECT_EQ(back_->matCnt, 2u);
    ASSERT_EQ(back_->subObjCnt, 2u);
    EXPECT_EQ(back_->areas[a_->areaCnt].matIndex, 1);
    EXPECT_EQ(back_->areas[a_->areaCnt].p[0], b_->areas[0].p[0] + a_->pntCnt);
    EXPECT_EQ(back_->areas[a_->areaCnt].subObj, 1u);
    for (uint32_t k = 0; k < b_->pntCnt; ++k) {
        const vct3 p = b_->pnts[k].p;
        ExpectNear(back_->pnts[a_->pntCnt + k].p, {-(p.x + 10), -p.y, p.z});
    }
    char* text = nullptr;
    ASSERT_EQ(kvGetSubObName(back_, 0, "DE", &text), 1);
    EXPECT_STREQ(text, "Deckel");
    kvFreeGotSubName(&text);
    EXPECT_EQ(kvGetSubObName(back_, 1, "DE", &text), 0);  // the unnamed cube's empty entry
}

TEST_F(ObjFileListWrite, LightsAndBackgroundChunks) {
    kviobjtyp* list[3] = {ia_, ib_, nullptr};
    uint8_t lights[120];
    for (int i = 0; i < 120; ++i) lights[i] = uint8_t(i);
    uint8_t bg[96] = {};
    bg[0] = 7;
    ASSERT_EQ(kvWriteIObjListWithAnimLightsAndBGEx2(0, path_.c_str(), list, 0, nullptr, nullptr, nullptr,
                                                    nullptr, 15, 0, nullptr, 2, lights, bg, "sky.bmp", 0, 0.5f),
              1);
    EXPECT_EQ(U32At(std::vector<uint8_t>(bg, bg + 96), 92), 8u);  // the caller's record too
    // The joined names chunk (empty entries for the unnamed cubes), then lights, background.
    const std::vector<kvochunktyp> c = Chunks();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].id, kvoChunkNames);
    EXPECT_EQ(c[0].length, 4u);
    EXPECT_EQ(c[1].id, kvoChunkLights);
    EXPECT_EQ(c[1].length, 4u + 120 + 4);
    EXPECT_EQ(c[2].id, kvoChunkBackground);
    EXPECT_EQ(c[2].length, 96u + 8);
    const std::vector<uint8_t> file = ReadAll(path_);
    EXPECT_EQ(U32At(file, c[1].offset), 2u);
    EXPECT_EQ(file[c[1].offset + 4 + 119], 119);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[c[2].offset + 96])), "sky.bmp");
    // Without light descriptions the light step fails after the file has been written.
    fs::remove(path_);
    EXPECT_EQ(kvWriteIObjListWithAnimAndLights(0, path_.c_str(), list, 0, nullptr, nullptr, nullptr, nullptr,
                                               15, 0, nullptr, 0, nullptr),
              0);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(Chunks().size(), 1u);  // the names only
}

TEST_F(ObjFileListWrite, TooManyMaterialsAreRefused) {
    kviobjtyp* list[3] = {ia_, ib_, nullptr};
    const uint32_t mats = a_->matCnt;
    a_->matCnt = 65520;
    kviobjtyp* joined = nullptr;
    EXPECT_EQ(kvJoinIObjsToIObj(list, 0, nullptr, &joined), 0);
    EXPECT_EQ(joined, nullptr);
    EXPECT_EQ(kvWriteIObjList(0, path_.c_str(), list, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_FALSE(fs::exists(path_));
    a_->matCnt = mats;
    ASSERT_EQ(kvJoinIObjsToIObj(list, 0, nullptr, &joined), 1);
    EXPECT_EQ(joined->obj->matCnt, 2u);
    ExpectNear(joined->obj->bmax, {12, 2, 2});
    EXPECT_EQ(kvDelJoinedIObj(&joined), 1);
    EXPECT_EQ(joined, nullptr);
    EXPECT_EQ(kvDelJoinedIObj(nullptr), 0);
}

}  // namespace
