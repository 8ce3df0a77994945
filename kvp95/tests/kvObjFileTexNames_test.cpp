// Texture names an object file takes from the instance's textures: the logical name, else the
// file name, else the object's stored name.
#include <gtest/gtest.h>

#include <filesystem>

#include "kvObjFileTestUtil.h"
#include "kvpicture.h"
#include "kvtexture.h"

namespace kvobjfiletexnamestest {

TEST(ObjFileTexNames, LogicalNameThenFileName) {
    kvobjtyp* o = MakeUsableCube();
    o->texCnt = 2;
    o->mats[0].Bits = kMatTextured;
    o->mats[0].texIndex = 0;
    kvtextyp* texs[2] = {};
    ASSERT_EQ(kvMakeEmptyTex(&texs[0]), 1);
    ASSERT_EQ(kvMakeEmptyTex(&texs[1]), 1);
    kvSetTexInfo2(texs[0], "C:\\pics\\oak.jpg", "Oak", 0);
    kvSetTexInfo2(texs[1], "C:\\pics\\slate.png", nullptr, 0);
    kviobjtyp* inst = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(o, 0, texs, 0, nullptr, &inst), 1);
    const std::filesystem::path p = kvt::TempPath("texnames.ovo");
    ASSERT_EQ(kvWriteIObj(0, p.string().c_str(), inst, nullptr, nullptr, 0, nullptr), 1);
    kvobjfileinfotyp info{};
    kvobjtyp* back = nullptr;
    uint32_t size = 0;
    char name[100];
    ASSERT_EQ(kvLoadObj(p.string().c_str(), name, 0, &info, &back, &size), 1);
    ASSERT_EQ(back->texCnt, 2u);
    const char* first = back->texNames;
    EXPECT_STREQ(first, "Oak");
    EXPECT_STREQ(first + std::strlen(first) + 1, "C:\\pics\\slate.png");
    kvDelObj(&back);
    kvDelIObj(&inst, nullptr);
    kvDelObj(&o);
    for (kvtextyp*& t : texs) kvDelTex(&t);
    std::filesystem::remove(p);
}

}  // namespace kvobjfiletexnamestest
