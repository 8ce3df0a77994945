// Standard previews of instances and the preview block of object files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvObjFileTestUtil.h"
#include "kvlinedraw.h"

using kvt::GetChunks;
using kvt::ReadAll;
using kvt::Sum;
using kvt::TempPath;
namespace fs = std::filesystem;

namespace {

// Pixels of a 16-bit picture that differ from the grey ground.
int NonGrey(const uint8_t* pic) {
    const uint16_t grey = uint16_t(pic[54] | pic[55] << 8);  // a corner pixel shows the ground
    int n = 0;
    for (int i = 0; i < 64 * 64; ++i)
        if (uint16_t(pic[54 + 2 * i] | pic[55 + 2 * i] << 8) != grey) ++n;
    return n;
}

TEST(StdPreview, FilesCarryAPreviewAndTheEngineSettingsComeBack) {
    kvobjtyp* cube = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, Identity(), &i), 1);
    kvClearStruct before{};
    kvGetClearStruct(&before);
    const fs::path p = TempPath("preview.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.string().c_str(), i, nullptr, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp info{};
    std::vector<kvochunktyp> chunks;
    ASSERT_TRUE(GetChunks(p, chunks, &info));
    ASSERT_EQ(info.prevLength, 8246u);
    EXPECT_EQ(info.prevOffset, info.geoOffset + info.geoLength);
    const std::vector<uint8_t> b = ReadAll(p);
    EXPECT_EQ(b[info.prevOffset], 'B');
    EXPECT_EQ(b[info.prevOffset + 1], 'M');
    EXPECT_EQ(info.prevSum, Sum(b, info.prevOffset, info.prevLength));
    EXPECT_GT(NonGrey(&b[info.prevOffset]), 20);  // the cube shows
    kvClearStruct after{};
    kvGetClearStruct(&after);
    EXPECT_EQ(std::memcmp(after.clearColour, before.clearColour, sizeof before.clearColour), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&cube);
    fs::remove(p);
}

TEST(StdPreview, ListPreviewIsANewPicture) {
    kvobjtyp* cube = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(cube, 0, nullptr, 0, Identity(), &i), 1);
    kviobjtyp* list[2] = {i, nullptr};
    uint8_t* pic = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(kvIObjListToStdMiniDib(list, &pic, &len), 1);
    EXPECT_EQ(len, 8246u);
    EXPECT_EQ(pic[0], 'B');
    EXPECT_TRUE(cube->flags & 0x01);
    kvFreeStdMiniDib(&pic);
    EXPECT_EQ(pic, nullptr);
    kviobjtyp* none[1] = {nullptr};
    EXPECT_EQ(kvIObjListToStdMiniDib(none, &pic, &len), 0);
    EXPECT_EQ(len, 0u);
    kvDelIObj(&i, nullptr);
    kvDelObj(&cube);
}

}  // namespace
