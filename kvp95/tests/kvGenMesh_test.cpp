// Objects from free meshes: dropped points, material and name tables, refused input, and the
// utility library's image object built through the engine DLL.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "OvVisu.h"
#include "kvTestObjects.h"
#include "kvgenobj.h"

namespace kvgenmeshtest {
// Two quads side by side and a point no face uses (index 3).
const KV_MESH_VTX_TYP kPoints[7] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {9, 9, 9, 0, 0},
                                    {0, 1, 0, 0, 1}, {2, 0, 0, 2, 0}, {2, 1, 0, 2, 1}};

struct Built {
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    ~Built() { kvDelObj(&obj); }
};
}  // namespace kvgenmeshtest

TEST(kvGenMesh, PointsMaterialsAndNames) {
    using namespace kvgenmeshtest;
    const KV_MESH_AREA_TYP faces[2] = {{{0, 1, 2, 4}, kvMeshQuad | kvMeshMarked, 7, 11},
                                       {{1, 5, 6, 2}, kvMeshQuad, 2, 12}};
    matTyp mats[3] = {TestMat(1, 0, 0), TestMat(0, 1, 0), TestMat(0, 0, 1, 0.5f)};
    mats[2].Bits = kMatTextured | 0x02;
    mats[2].texIndex = 1;
    const char names[] = "unused.bmp\0brick.jpg\0";
    Built b;
    ASSERT_EQ(kvGenMeshObj(7, 2, kPoints, faces, 3, mats, names, &b.obj, &b.info), 1);
    // The unused point is gone; the box spans the rest.
    EXPECT_EQ(b.obj->pntCnt, 6u);
    EXPECT_FLOAT_EQ(b.info.bmax[0], 2);
    EXPECT_FLOAT_EQ(b.info.bmax[2], 0);
    // Material 7 of three counts as 0; material 1 is unused and left out.
    ASSERT_EQ(b.obj->matCnt, 2u);
    EXPECT_FLOAT_EQ(b.obj->mats[0].diffuse[0], 1);
    EXPECT_FLOAT_EQ(b.obj->mats[1].diffuse[2], 1);
    // Only the used name, upper-cased, as name 0.
    EXPECT_EQ(b.obj->texCnt, 1u);
    EXPECT_STREQ(b.obj->texNames, "BRICK.JPG");
    EXPECT_EQ(b.info.texNameBytes, 11);
    EXPECT_EQ(b.info.flags, kvInfoTexNames | kvInfoAlpha);
    EXPECT_EQ(b.obj->mats[1].texIndex, 0);
    EXPECT_EQ(b.obj->flags & 0x1, 0x1u);
    EXPECT_NE(b.obj->subObjs[0].flags & kSubMarkedFaces, 0u);
    int marked = 0, textured = 0;
    for (uint32_t f = 0; f < b.obj->areaCnt; ++f) {
        const kvareatyp& a = b.obj->areas[f];
        marked += (a.flags & kAreaMarked) != 0;
        if (a.tag == 12) {
            ++textured;
            EXPECT_EQ(a.flags & (0x0004 | 0x0010), 0x0004 | 0x0010);
            EXPECT_EQ(a.texIndex, 0);
        }
    }
    EXPECT_GE(marked, 1);
    EXPECT_GE(textured, 1);
    EXPECT_EQ(b.info.faceCount, static_cast<int32_t>(b.obj->areaCnt));
}

TEST(kvGenMesh, RefusedInput) {
    using namespace kvgenmeshtest;
    const KV_MESH_AREA_TYP outOfRange[1] = {{{0, 1, 7, 0}, 0, 0, 0}};
    const KV_MESH_AREA_TYP tri[1] = {{{0, 1, 2, 99}, 0, 0, 0}};  // a triangle's fourth index is not read
    Built b;
    b.obj = reinterpret_cast<kvobjtyp*>(&b);
    EXPECT_EQ(kvGenMeshObj(7, 1, kPoints, outOfRange, 0, nullptr, nullptr, &b.obj, &b.info), 0);
    EXPECT_EQ(b.obj, nullptr);
    EXPECT_EQ(kvGenMeshObj(0, 1, kPoints, tri, 0, nullptr, nullptr, &b.obj, &b.info), 0);
    EXPECT_EQ(kvGenMeshObj(7, 1, kPoints, tri, 2, nullptr, nullptr, &b.obj, &b.info), 0);  // no table
    EXPECT_EQ(kvGenMeshObj(7, 1, kPoints, tri, 0, nullptr, nullptr, &b.obj, nullptr), 0);
    ASSERT_EQ(kvGenMeshObj(7, 1, kPoints, tri, 0, nullptr, nullptr, &b.obj, &b.info), 1);
    EXPECT_EQ(b.obj->pntCnt, 3u);
    EXPECT_EQ(b.obj->matCnt, 1u);  // the default material
}

TEST(kvGenMesh, TheUtilityLibrarysImageObject) {
    HMODULE util = LoadLibraryA("OvUtil.dll");
    ASSERT_NE(util, nullptr);
    using Make = int32_t (*)(kvobjtyp**, kv_slap_info_typ*, const char*);
    using Del = int (*)(kvobjtyp**);
    const auto make = reinterpret_cast<Make>(reinterpret_cast<void (*)()>(GetProcAddress(util, "ErzeugeObjektAusImage")));
    ASSERT_NE(make, nullptr);
    kvobjtyp* o = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(make(&o, &info, "picture.bmp\0"), 1);
    // The utility library bound the engine DLL by name: the object is that engine's.
    HMODULE engine = GetModuleHandleA("OvVisu.dll");
    ASSERT_NE(engine, nullptr);
    const auto del = reinterpret_cast<Del>(reinterpret_cast<void (*)()>(GetProcAddress(engine, "kvDelObj")));
    ASSERT_NE(del, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(std::string(o->texNames), "PICTURE.BMP");
    EXPECT_EQ(info.texNameBytes, 13);
    EXPECT_FLOAT_EQ(info.bmax[0], 1);
    EXPECT_FLOAT_EQ(info.bmax[2], 1);
    EXPECT_GE(info.faceCount, 1);
    del(&o);
    FreeLibrary(util);
}
