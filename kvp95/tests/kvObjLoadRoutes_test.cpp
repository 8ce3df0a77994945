// The object loader's structural model route through the library OvFea, absent and present,
// and the shapes that the blits take their rectangles from.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "kvObjFileTestUtil.h"
#include "kvdraw.h"
#include "kvlibbind.h"

namespace kvobjloadroutestest {

TEST(ObjLoadRoutes, StructuralModelsThroughTheLibraryOfTheProgramFolder) {
    const std::filesystem::path dir = kvt::TempPath("fea");
    std::filesystem::create_directories(dir);
    const std::string model = (dir / "frame.FEA").string();
    std::ofstream(model) << "4 2\n0 0 0\n2 0 0\n2 1 0\n0 1 3\n0 1 2\n0 2 3\n";
    kvlib::SetLibraryFolderForTests(dir.string().c_str());
    kvobjfileinfotyp info{};
    kvobjtyp* obj = nullptr;
    uint32_t size = 7;
    char name[100];
    // Without the library the model gives no object.
    EXPECT_EQ(kvLoadObj(model.c_str(), name, 0, &info, &obj, &size), 0);
    EXPECT_EQ(obj, nullptr);
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string fake(self);
    fake = fake.substr(0, fake.find_last_of('\\') + 1) + "fakes\\OvFea.dll";
    ASSERT_TRUE(CopyFileA(fake.c_str(), (dir / "OvFea.DLL").string().c_str(), FALSE));
    ASSERT_EQ(kvLoadObj(model.c_str(), name, 0, &info, &obj, &size), 1);
    ASSERT_NE(obj, nullptr);
    EXPECT_STREQ(name, "frame.FEA");
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(obj->areaCnt, 2u);
    EXPECT_EQ(info.faceCnt, 2u);
    EXPECT_EQ(info.flags, 0x28u);
    // Extents twice the larger distance from the origin on each axis.
    EXPECT_FLOAT_EQ(info.ext[0], 4.0f);
    EXPECT_FLOAT_EQ(info.ext[2], 6.0f);
    EXPECT_FLOAT_EQ(info.height, 3.0f);
    kvDelObj(&obj);
    kvlib::SetLibraryFolderForTests(nullptr);
}

TEST(Shapes, BlitChoiceAndCombining) {
    const struct { std::vector<recttyp> rects; int bounds; } cases[] = {
        {{{0, 0, 10, 10}}, 1},
        {{{0, 0, 10, 10}, {990, 990, 10, 10}}, 0},
        {{{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},
        // Sums past 32 bits: two large far rectangles are still copied one by one.
        {{{0, 0, 50000, 50000}, {60000, 60000, 40000, 40000}}, 0},
    };
    for (const auto& c : cases) {
        kvshapetyp* s = nullptr;
        ASSERT_EQ(kvNewShape(&s), 1);
        for (recttyp r : c.rects) kvAddRecToShape(&r, s);
        EXPECT_EQ(kvShapeUseBounds(s), c.bounds) << c.rects.size() << " " << c.rects.back().x;
        kvshapetyp* t = nullptr;
        ASSERT_EQ(kvNewShape(&t), 1);
        EXPECT_EQ(kvCombineShapes(s, t), 1);
        EXPECT_EQ(t->bounds.x, s->bounds.x);
        EXPECT_EQ(t->bounds.w, s->bounds.w);
        EXPECT_EQ(t->bounds.h, s->bounds.h);
        EXPECT_EQ(kvCombineShapes(s, s), 1);  // adding a shape to itself keeps it whole
        EXPECT_EQ(s->bounds.w, t->bounds.w);
        kvDelShape(&t);
        kvDelShape(&s);
    }
}

}  // namespace kvobjloadroutestest
