// The VRML writer's numbers, settings, texture files of a document, insert files of the scene
// frame, and whole scenes read back by a small parser (balanced blocks, each USE after its DEF,
// indices within their lists).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kvObjFileTestUtil.h"
#include "kvexport.h"
#include "kvtexture.h"
#include "kvvrmlwriter.h"

namespace kvvrmltest {
namespace fs = std::filesystem;

OVVISU_API int kvVrmlSetFolder(const char* folder);
OVVISU_API int kvVrmlFormatReal(char* buffer, int size, double value, int decimals);
OVVISU_API int kvVrmlTextureUrl(kvtextyp* tex, char* url, int size);
OVVISU_API int kvVrmlGetDefaultLight(int index, int* on, double* intensity, double* r, double* g, double* b);
OVVISU_API int kvVrmlReadConfig(const char* path);
OVVISU_API int kvVrmlGetLevel();
OVVISU_API int kvVrmlGetIndent();
OVVISU_API int kvVrmlGetNumbersPerLine();
OVVISU_API int kvVrmlSetLevel(int v);
OVVISU_API int kvVrmlSetNumbersPerLine(int v);
OVVISU_API int kvVrmlSetIndent(int v);

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Format(double v, int decimals) {
    char buf[400];
    EXPECT_EQ(kvVrmlFormatReal(buf, sizeof buf, v, decimals), 0);
    return buf;
}

TEST(VrmlNumbers, ShortestTextWithinTheDecimals) {
    const struct { double v; int d; const char* want; } cases[] = {
        {2.0, 5, "2"},          {0.1, 5, "0.1"},     {1.234567, 5, "1.23457"}, {-0.000001, 5, "0"},
        {9.96, 1, "10"},        {99.96, 1, "100"},   {0.96, 0, "1"},           {0.125, 2, "0.13"},
        {2.675, 2, "2.67"},     {0.1, 16, "0.1"},    {0.99999999, 5, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.d), c.want) << c.v << " " << c.d;
    // The fixed-point text of a huge number is written whole.
    const std::string big = Format(1e300, 5);
    EXPECT_EQ(big.size(), 301u);
    EXPECT_EQ(big.substr(0, 4), "1000");
    char small[4];
    EXPECT_EQ(kvVrmlFormatReal(small, sizeof small, 12345.0, 2), -4);
    EXPECT_EQ(kvVrmlFormatReal(nullptr, 10, 1.0, 2), -3);
    kv::VrmlWriter w;
    w.realOptimisation = false;
    EXPECT_EQ(w.Real(1.0 / 3), "0.333333");
    EXPECT_EQ(w.Real(0.1), "0.100000");
}

class VrmlFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kvt::TempPath("vrml");
        fs::create_directories(dir_);
        kvVrmlSetFolder(dir_.string().c_str());
    }
    void TearDown() override {
        kvVrmlSetFolder(nullptr);
        kv::TheVrmlWriter() = kv::VrmlWriter();
        fs::remove_all(dir_);
    }
    void Put(const char* name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    fs::path dir_;
};

TEST_F(VrmlFiles, SettingsFileFromTheGivenFolderIsClampedAndKept) {
    Put("vrml.cfg",
        "; comment line\noptimierungs_stufe 9\nANZAHL_EINRUECKUNGEN -3\nMAXIMALE_ANZAHL_ZAHLEN_PRO_ZEILE 0\n"
        "DEFAULT_BELEUCHTUNG 1 1 1 1 1 0 0 0 0 0 1 0.5 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "TEXTUR_DATEI_PFAD_PREFIX \"textures/\"\n");
    ASSERT_EQ(kvVrmlReadConfig(nullptr), 0);
    EXPECT_EQ(kvVrmlGetLevel(), 4);
    EXPECT_EQ(kvVrmlGetIndent(), 0);
    EXPECT_EQ(kvVrmlGetNumbersPerLine(), 1);
    EXPECT_EQ(kvVrmlGetDefaultLight(-1, nullptr, nullptr, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(kv::TheVrmlWriter().texturePrefix, "textures/");
    fs::remove(dir_ / "vrml.cfg");
    EXPECT_EQ(kvVrmlReadConfig(nullptr), -1);
    EXPECT_EQ(kvVrmlGetNumbersPerLine(), 1);  // a setting read once stays
}

TEST_F(VrmlFiles, OneImagePerTextureAndDocumentNumberedFromTheStart) {
    std::vector<kvtextyp*> t(3);
    for (kvtextyp*& x : t) ASSERT_EQ(kvMakeEmptyTex(&x), 1);
    kv::VrmlWriter& w = kv::TheVrmlWriter();
    const std::string doc = (dir_ / "house.wrl").string();
    ASSERT_EQ(w.Open(doc.c_str()), 0);
    EXPECT_EQ(w.TextureUrl(t[0]), "house_w0000n0000.jpg");
    EXPECT_EQ(w.TextureUrl(t[1]), "house_w0001n0018.jpg");
    EXPECT_EQ(w.TextureUrl(t[0]), "house_w0000n0000.jpg");
    char url[64];
    ASSERT_EQ(kvVrmlTextureUrl(t[2], url, sizeof url), 0);
    EXPECT_STREQ(url, "house_w0002n0324.jpg");
    EXPECT_TRUE(fs::exists(dir_ / "house_w0000n0000.jpg"));
    EXPECT_TRUE(fs::exists(dir_ / "house_w0002n0324.jpg"));
    w.Close();
    ASSERT_EQ(w.Open(doc.c_str()), 0);
    EXPECT_EQ(w.TextureUrl(t[2]), "house_w0000n0000.jpg");
    // A picture that cannot be written gives no URL rather than one naming a missing file.
    w.textureExt = "nokind";
    EXPECT_EQ(w.TextureUrl(t[1]), "");
    EXPECT_FALSE(fs::exists(dir_ / "house_w0001n0018.nokind"));
    w.Close();
    // A scene named without a folder writes its pictures beside it in the current folder.
    char vorher[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, vorher);
    ASSERT_TRUE(SetCurrentDirectoryA(dir_.string().c_str()));
    w.textureExt = "jpg";
    ASSERT_EQ(w.Open("hof.wrl"), 0);
    EXPECT_EQ(w.TextureUrl(t[0]), "hof_w0000n0000.jpg");
    w.Close();
    SetCurrentDirectoryA(vorher);
    EXPECT_TRUE(fs::exists(dir_ / "hof_w0000n0000.jpg"));
    for (kvtextyp*& x : t) kvDelTex(&x);
}

// ---- whole scenes -------------------------------------------------------------------------------

// Tokens of a VRML text without comments and strings.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    bool comment = false, quoted = false;
    auto flush = [&] { if (!cur.empty()) out.push_back(cur); cur.clear(); };
    for (char c : text) {
        if (comment) { if (c == '\n') comment = false; continue; }
        if (quoted) { if (c == '"') { quoted = false; out.push_back("\"\""); } continue; }
        if (c == '#') { flush(); comment = true; continue; }
        if (c == '"') { flush(); quoted = true; continue; }
        if (c == '{' || c == '}' || c == '[' || c == ']') { flush(); out.push_back(std::string(1, c)); continue; }
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == ',') { flush(); continue; }
        cur.push_back(c);
    }
    flush();
    return out;
}

struct Check {
    bool balanced = true;
    int useBeforeDef = 0, indexOutside = 0, indexLists = 0, uses = 0;
    std::map<std::string, int> nodes;
};

Check Parse(const std::string& text) {
    const std::vector<std::string> t = Tokens(text);
    Check c;
    std::vector<char> stack;
    std::set<std::string> defs;
    size_t points = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string& s = t[i];
        if (s == "{" || s == "[") stack.push_back(s[0]);
        else if (s == "}" || s == "]") {
            if (stack.empty() || stack.back() != (s == "}" ? '{' : '[')) c.balanced = false;
            else stack.pop_back();
        } else if (s == "DEF" && i + 1 < t.size()) defs.insert(t[i + 1]);
        else if (s == "USE" && i + 1 < t.size()) {
            ++c.uses;
            if (!defs.count(t[i + 1])) ++c.useBeforeDef;
        } else if (i + 1 < t.size() && t[i + 1] == "{") ++c.nodes[s];
        if (s == "point" && i + 1 < t.size()) {
            // The numbers of a point list, in twos or threes by the node that holds it.
            size_t n = 0, k = i + 1;
            if (t[k] == "[") ++k;
            for (; k < t.size() && t[k] != "]" && t[k] != "}" && !std::isalpha(static_cast<unsigned char>(t[k][0])); ++k) ++n;
            const bool two = i >= 3 && (t[i - 2] == "TextureCoordinate2" || t[i - 2] == "TextureCoordinate");
            if (!two) points = n / 3;
        }
        if (s == "coordIndex" && i + 1 < t.size()) {
            ++c.indexLists;
            for (size_t k = i + 1; k < t.size() && t[k] != "]"; ++k) {
                if (t[k] == "[") continue;
                const long v = std::strtol(t[k].c_str(), nullptr, 10);
                if (v < -1 || (v >= 0 && static_cast<size_t>(v) >= points)) ++c.indexOutside;
                if (t[i + 1] != "[") break;
            }
        }
    }
    c.balanced = c.balanced && stack.empty();
    return c;
}

TEST_F(VrmlFiles, ScenesOfBothVersionsParse) {
    kvobjtyp* o = MakeUsableCube();
    kvtextyp* tex = nullptr;
    kvMakeEmptyTex(&tex);
    o->mats[0].Bits = kMatTextured;
    o->mats[0].texIndex = 0;
    o->texCnt = 1;
    for (uint32_t f = 0; f < o->areaCnt; ++f) {
        o->areas[f].flags |= kAreaTextured;
        o->areas[f].texIndex = 0;
    }
    kvtextyp* slots[1] = {tex};
    kviobjtyp* inst = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(o, 0, slots, 0, nullptr, &inst), 1);
    kviobjtyp* list[2] = {inst, nullptr};
    for (int version : {200, 100}) {
        SCOPED_TRACE(version);
        Put("vrml.cfg", "VRML_VERSION " + std::to_string(version) + "\n");
        const fs::path p = dir_ / "scene.wrl";
        ASSERT_EQ(kvVrmlRoomScene(nullptr, list, nullptr, 1, p.string().c_str(), 200), 1);
        const std::string text = Read(p);
        EXPECT_EQ(text.rfind(version == 200 ? "#VRML V2.0 utf8" : "#VRML V1.0 ascii", 0), 0u);
        const Check c = Parse(text);
        EXPECT_TRUE(c.balanced);
        EXPECT_EQ(c.useBeforeDef, 0);
        EXPECT_GT(c.indexLists, 0);
        EXPECT_EQ(c.indexOutside, 0);
        if (version == 200) {
            EXPECT_EQ(c.nodes.at("Viewpoint"), 7);
            EXPECT_EQ(c.nodes.at("Collision"), 1);
            EXPECT_EQ(c.nodes.at("NavigationInfo"), 1);
            EXPECT_NE(text.find("DEF GlobalAmbientLight DirectionalLight"), std::string::npos);
            EXPECT_NE(text.find("\"scene_w0000n0000.jpg\""), std::string::npos);
            EXPECT_TRUE(fs::exists(dir_ / "scene_w0000n0000.jpg"));
        } else {
            EXPECT_EQ(c.nodes.at("PerspectiveCamera"), 7);
            EXPECT_NE(text.find("DEF BackgroundColor Info"), std::string::npos);
        }
    }
    fs::remove(dir_ / "vrml.cfg");
    // An insert file replaces the navigation, background and lights; the next one is added.
    Put("vrml_insert21.txt", "# from insert 21\n");
    Put("vrml_insert22.txt", "# from insert 22\n");
    const fs::path p = dir_ / "insert.wrl";
    ASSERT_EQ(kvVrmlRoomScene(nullptr, list, nullptr, 0, p.string().c_str(), 200), 1);
    const std::string text = Read(p);
    EXPECT_EQ(text.find("NavigationInfo"), std::string::npos);
    EXPECT_EQ(text.find("GlobalAmbientLight"), std::string::npos);
    EXPECT_LT(text.find("# from insert 21"), text.find("# from insert 22"));
    EXPECT_LT(text.find("# from insert 22"), text.find("Collision"));
    EXPECT_TRUE(Parse(text).balanced);
    // A file that cannot be created is reported.
    EXPECT_EQ(kvVrmlRoomScene(nullptr, list, nullptr, 0, (dir_ / "no" / "such.wrl").string().c_str(), 200), 0);
    kvDelIObj(&inst, nullptr);
    kvDelObj(&o);
    kvDelTex(&tex);
}

}  // namespace kvvrmltest
