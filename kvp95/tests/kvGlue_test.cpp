// Gluing placed objects into one, and the writers' small helpers.
#include <gtest/gtest.h>

#include <cstring>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvglue.h"

namespace kvgluetest {
// A cube whose object carries the given texture names and one textured material per name.
kvobjtyp* NamedCube(const char* names, uint32_t count) {
    std::vector<matTyp> mats;
    for (uint32_t i = 0; i < count; ++i) {
        mats.push_back(TestMat(0.1f * static_cast<float>(i), 0.5f, 0.5f));
        mats.back().Bits = kMatTextured;
        mats.back().texIndex = static_cast<int32_t>(i);
    }
    std::vector<TestFace> faces = CubeTriangles();
    for (size_t f = 0; f < faces.size(); ++f) faces[f].mat = static_cast<uint16_t>(f % count);
    kvobjtyp* o = MakeRawObj(CubePoints(), faces, {}, mats);
    o->texNames = const_cast<char*>(names);
    o->texCnt = count;
    o->subObjs[0].box[3] = o->subObjs[0].box[4] = o->subObjs[0].box[5] = 1;
    for (uint32_t f = 0; f < o->areaCnt; ++f) o->areas[f].texIndex = static_cast<int16_t>(o->areas[f].matIndex);
    return o;
}
}  // namespace kvgluetest

TEST(kvGlue, TwoObjectsKeepTheirMaterialsAndNames) {
    using namespace kvgluetest;
    kvobjtyp* a = NamedCube("A\0B\0C\0", 3);
    kvobjtyp* b = NamedCube("D\0E\0F\0G\0H\0", 5);
    kvobjtyp* objs[] = {a, nullptr, b};
    float m[48] = {};
    for (int k = 0; k < 3; ++k) m[16 * k] = m[16 * k + 5] = m[16 * k + 10] = m[16 * k + 15] = 1;
    m[32 + 12] = 5;  // the third entry moved by 5 in x; the null entry still has its matrix
    kvobjtyp* g = nullptr;
    int32_t nameBytes = 0;
    ASSERT_EQ(GlueObjsToObj(objs, m, 3, &g, &nameBytes), 1);
    EXPECT_EQ(g->pntCnt, 16u);
    EXPECT_EQ(g->areaCnt, 24u);
    EXPECT_EQ(g->matCnt, 8u);
    EXPECT_EQ(g->texCnt, 8u);
    EXPECT_EQ(nameBytes, 17);
    EXPECT_EQ(std::memcmp(g->texNames, "A\0B\0C\0D\0E\0F\0G\0H\0\0", 17), 0);
    // The second object's faces and materials refer to names 3 to 7; its points moved.
    for (uint32_t f = 12; f < 24; ++f) EXPECT_GE(g->areas[f].texIndex, 3);
    EXPECT_EQ(g->mats[3].texIndex, 3);
    EXPECT_FLOAT_EQ(g->pnts[8].p.x, 5);
    EXPECT_FLOAT_EQ(g->bmax.x, 6);
    EXPECT_EQ(g->areas[12].subObj, 1u);
    kvDelObj(&g);
    // Equal materials once: the same object twice gives its three materials.
    kvobjtyp* twice[] = {a, a};
    ASSERT_EQ(GlueObjsToObj3(twice, nullptr, 2, &g, &nameBytes), 1);
    EXPECT_EQ(g->matCnt, 3u);
    EXPECT_EQ(g->texCnt, 3u);
    EXPECT_EQ(g->areas[12].matIndex, g->areas[0].matIndex);
    kvDelObj(&g);
    // The caller's tables in place of the objects' own.
    const matTyp one[1] = {TestMat(1, 1, 1)};
    ASSERT_EQ(GlueObjsToObj2(twice, nullptr, 2, one, 1, 1, "X\0", &g), 1);
    EXPECT_EQ(g->matCnt, 1u);
    EXPECT_STREQ(g->texNames, "X");
    EXPECT_EQ(g->areas[13].matIndex, a->areas[1].matIndex);
    kvDelObj(&g);
    a->texNames = b->texNames = nullptr;
    kvDelObj(&a);
    kvDelObj(&b);
}

TEST(kvGlue, WriterHelpers) {
    int16_t f = 0;
    ASSERT_EQ(kvFileFaceFlags(0xFFFF, 0, &f), 1);
    EXPECT_EQ(static_cast<uint16_t>(f), 0x1 | 0x2 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800);
    ASSERT_EQ(kvFileFaceFlags(0x0414, 1, &f), 1);
    EXPECT_EQ(f, 0x0414);
    EXPECT_EQ(kvNameListLength("ab\0cd\0"), 7);
    EXPECT_EQ(kvNameListLength(""), 1);
}
