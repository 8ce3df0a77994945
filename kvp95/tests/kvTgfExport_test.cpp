// The GAMMA scene export read back record by record, its parameter file and texture pictures,
// and the DXF layer names made safe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kvObjFileTestUtil.h"
#include "kvexport.h"
#include "kvpicture.h"
#include "kvtexture.h"

namespace kvtgftest {
namespace fs = std::filesystem;

OVVISU_API int kvDDTgfExportRoomAndHoles(kvworldtyp* world, kvIObjList rooms, kvIObjList holes, const char* path,
                                         uint32_t flags);

struct Record {
    uint16_t id;
    size_t at, len;  // payload offset and length
};

// The records of a TGF file; ok turns false when a length runs past the end.
std::vector<Record> Records(const std::vector<uint8_t>& b, bool& ok) {
    std::vector<Record> out;
    size_t at = 0;
    ok = true;
    while (at + 6 <= b.size()) {
        const uint32_t len = kvt::U32At(b, at + 2);
        if (at + 6 + len > b.size()) { ok = false; break; }
        out.push_back({uint16_t(b[at] | b[at + 1] << 8), at + 6, len});
        at += 6 + len;
    }
    ok = ok && at == b.size();
    return out;
}

std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class TgfExport : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kvt::TempPath("tgf");
        fs::create_directories(dir_);
        // A quad and a triangle on material 0 (Oe 40), a triangle on material 1.
        std::vector<TestPoint> pts = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}, {{2, 0, 0}}};
        TestFace t2 = Tri(1, 4, 2);
        t2.mat = 1;
        matTyp a = TestMat(1, 0, 0);
        a.Oe = 40;
        a.Bits = kMatTextured;
        a.texIndex = 0;
        matTyp b = TestMat(0, 0, 1, 0.5f);
        kvobjtyp* o = MakeRawObj(pts, {Quad(0, 1, 2, 3), Tri(0, 2, 3), t2}, {{5, 2}, {0, 1}}, {a, b});
        uint32_t size = 0;
        kvMakeUsableObj(&o, &size, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
        o->texCnt = 1;
        obj_ = o;
        kvMakeEmptyTex(&tex_);
        kvSetTexInfo2(tex_, "C:\\elsewhere\\..\\brick wall.jpg", nullptr, 0);
        kvtextyp* slots[1] = {tex_};
        kvMakeGeneralIObj(o, 0, slots, 0, nullptr, &inst_);
        list_[0] = inst_;
    }
    void TearDown() override {
        kvDelIObj(&inst_, nullptr);
        kvDelObj(&obj_);
        kvDelTex(&tex_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    kvobjtyp* obj_ = nullptr;
    kviobjtyp* inst_ = nullptr;
    kvtextyp* tex_ = nullptr;
    kviobjtyp* list_[2] = {nullptr, nullptr};
};

TEST_F(TgfExport, RecordsReadBackWithGeometryAndSurfaces) {
    const fs::path p = dir_ / "scene.tgf";
    kvworldtyp w = TestCamera(false);
    ASSERT_EQ(kvDDTgfExportRoomAndHoles(&w, list_, nullptr, p.string().c_str(), 0), 1);
    const std::vector<uint8_t> b = kvt::ReadAll(p);
    bool ok = false;
    const std::vector<Record> r = Records(b, ok);
    ASSERT_TRUE(ok);
    std::vector<uint16_t> ids;
    for (const Record& x : r) ids.push_back(x.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{0, 1, 311, 312, 312, 300, 301}));
    EXPECT_EQ(r[0].len, 12u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[r[0].at])), "GAMMA TGF");
    EXPECT_EQ(r[1].len, 26u);
    EXPECT_EQ(r[2].len, 154u);
    EXPECT_EQ(r[6].len, 128u);
    // Without pictures the textured material's surface is named by its colours alone.
    const std::string name0 = "0000ff ffffff 00";  // red in the low byte
    uint32_t id0 = 1;
    for (size_t i = 0; i < name0.size(); ++i) id0 += uint32_t(i) * uint8_t(name0[i]);
    int found = 0;
    for (int k : {3, 4}) {
        if (std::string(reinterpret_cast<const char*>(&b[r[k].at])) != name0) continue;
        ++found;
        EXPECT_EQ(r[k].len, name0.size() + 17);
        EXPECT_EQ(kvt::U32At(b, r[k].at + name0.size() + 1), id0);
    }
    EXPECT_EQ(found, 1);

    const Record& g = r[5];
    const size_t at = g.at;
    const uint32_t flagBytes = kvt::U32At(b, at), faces = kvt::U32At(b, at + 8), subs = kvt::U32At(b, at + 12);
    ASSERT_EQ(faces, 3u);
    EXPECT_EQ(subs, 2u);
    EXPECT_EQ(flagBytes, 5u + 4u + 4u);  // a quad gives 5 vertex records, a triangle 4
    EXPECT_EQ(g.len, 18 + (65 * 5 + 12) + 2 * (65 * 4 + 12) + 24 * 2u);
    const size_t flags = at + 18 + 64 * flagBytes;
    const std::vector<uint8_t> want = {0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + long(flags), b.begin() + long(flags + flagBytes)), want);
    const size_t faceRecs = flags + flagBytes;
    EXPECT_EQ(kvt::U32At(b, faceRecs), 0u);
    EXPECT_EQ(kvt::U32At(b, faceRecs + 4), 4u);
    EXPECT_EQ(kvt::U32At(b, faceRecs + 8), id0);
    const size_t subRecs = faceRecs + 12 * faces;
    EXPECT_EQ(kvt::U32At(b, subRecs + 24), 2u);  // the second sub-object's first face
    // Coordinates in nano units: the quad's second corner at x = 1.
    double x;
    std::memcpy(&x, &b[at + 18 + 64], 8);
    EXPECT_DOUBLE_EQ(x, 1e9);
}

TEST_F(TgfExport, ParameterFileAndPicturesWithNamesFromTheTexture) {
    const fs::path p = dir_ / "scene.tgf";
    ASSERT_EQ(kvDDTgfExportRoomAndHoles(nullptr, list_, nullptr, p.string().c_str(), 3), 1);
    // The texture's folder and drive do not leave the texture folder.
    EXPECT_TRUE(fs::exists(dir_ / "scene.tex" / "brick wall.jpg"));
    const std::vector<std::string> l = Lines(dir_ / "scene.par");
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Zidov_Arodiror_Unified_Fileformat Version V0101");
    const std::string text = [&] { std::string s; for (const auto& x : l) s += x + "\n"; return s; }();
    EXPECT_NE(text.find("RtrSurfaceClass \"brick wall 0000ff ffffff 00\" = [\n"), std::string::npos);
    EXPECT_NE(text.find("  Smoothness = 1.000000,"), std::string::npos);
    EXPECT_NE(text.find("    FileName = \".\\scene.tex\\brick wall.jpg\","), std::string::npos);
    EXPECT_NE(text.find("  Transparency = 0.500000,"), std::string::npos);
    EXPECT_EQ(l.back(), "ActiveEnvironment = \"default\"");
    // No camera or light records go into the TGF file when the parameter file is written.
    bool ok = false;
    for (const Record& r : Records(kvt::ReadAll(p), ok)) EXPECT_NE(r.id, 311);
}

TEST_F(TgfExport, EmptyListsNullPathAndPathWithoutPoint) {
    kviobjtyp* none[1] = {nullptr};
    const fs::path p = dir_ / "none.tgf";
    EXPECT_EQ(kvDDTgfExportRoomAndHoles(nullptr, none, none, p.string().c_str(), 1), 1);
    EXPECT_FALSE(fs::exists(p));
    EXPECT_EQ(kvDDTgfExportRoomAndHoles(nullptr, list_, nullptr, nullptr, 0), 0);
    EXPECT_EQ(kvDDTgfExportRoomAndHoles(nullptr, nullptr, nullptr, p.string().c_str(), 0), 0);
    EXPECT_EQ(kvDDTgfExportRoomAndHoles(nullptr, list_, nullptr, (dir_ / "noext").string().c_str(), 0), 0);
    EXPECT_FALSE(fs::exists(dir_ / "noext"));
}

TEST_F(TgfExport, DxfLayerNamesLoseLineBreaksAndControlCharacters) {
    ASSERT_EQ(kvSetSubObName(obj_, 0, "XX", "Wall\r\nNorth\t1"), 1);
    const fs::path p = dir_ / "faces.dxf";
    kviobjtyp* holes[2] = {inst_, nullptr};
    ASSERT_EQ(kvDDDxfExportRoomAndHoles(list_, holes, p.string().c_str()), 1);
    const std::vector<std::string> l = Lines(p);
    int rooms = 0, holesSeen = 0;
    for (size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i] != "  8" && l[i] != "  8\r") continue;
        std::string layer = l[i + 1];
        if (!layer.empty() && layer.back() == '\r') layer.pop_back();
        if (layer == "R_0_WallNorth1") ++rooms;
        if (layer == "O_0_WallNorth1") ++holesSeen;
    }
    EXPECT_EQ(rooms, 2);
    EXPECT_EQ(holesSeen, 2);
}

}  // namespace kvtgftest
