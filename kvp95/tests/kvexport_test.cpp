// Room-and-holes exports: DXF faces and VRML scenes are read back by small readers here, in a
// German locale to show that numbers keep their decimal point.
#include "kvexport.h"
#include "kvcore.h"
#include "kvworld.h"
#include "kvtexture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cctype>
#include <cmath>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../src/kvvrmlwriter.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ParseNumber(const std::string& t, double& v) {
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Switches the C library to German number formatting for the test's lifetime.
class GermanLocale {
public:
    GermanLocale() {
        for (const char* name : {"German_Germany.1252", "German", "de-DE", "de_DE"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
    bool Active() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return std::strcmp(buf, "1,5") == 0;
    }
};

fs::path TempFileExport(const char* name) {
    return fs::temp_directory_path() / (std::string("ovvisu_") + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + name);
}

// A small scene: a unit square (a quad) and a triangle with two materials, one lamp.
struct Scene {
    kvpnttyp pnts[7]{};
    kvareatyp areas[2]{};
    kvnormtyp norms[2]{};
    matTyp mats[2]{};
    kvsubobjtyp sub{};
    kvlamptyp lamp{};
    kvobjtyp obj{};
    lstyp lights[3]{};
    lstyp* lampsOf[3][1]{};
    kviobjtyp inst[3]{};

    Scene() {
        const float pts[7][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 3}, {2, 2, 3}, {1, 3, 3}};
        for (int i = 0; i < 7; ++i) {
            pnts[i].p = {pts[i][0], pts[i][1], pts[i][2]};
            pnts[i].u = pts[i][0];
            pnts[i].v = pts[i][1];
        }
        norms[0].n = {0, 0, 1};
        norms[1].n = {0, 0, 1};
        areas[0] = {};
        areas[0].p[0] = 0; areas[0].p[1] = 1; areas[0].p[2] = 2; areas[0].p[3] = 3;
        areas[0].flags = kAreaQuad;
        areas[0].norm = &norms[0];
        areas[0].matIndex = 0;
        areas[1].p[0] = 4; areas[1].p[1] = 5; areas[1].p[2] = 6; areas[1].p[3] = 6;
        areas[1].norm = &norms[1];
        areas[1].matIndex = 1;
        for (int m = 0; m < 2; ++m) {
            mats[m].diffuse[0] = 0.8f; mats[m].diffuse[1] = 0.5f; mats[m].diffuse[2] = 0.25f;
            mats[m].ka = 0.3f; mats[m].kd = 0.7f; mats[m].Oe = 20; mats[m].texIndex = -1;
        }
        mats[1].alpha = 0.25f;
        sub.areas = areas;
        sub.areaCnt = 2;
        lamp.colour[0] = 1; lamp.colour[1] = 1; lamp.colour[2] = 0.5f;
        lamp.pos = {1, 2, 3};
        obj.pnts = pnts; obj.pntCnt = 7;
        obj.areas = areas; obj.areaCnt = 2;
        obj.mats = mats; obj.matCnt = 2;
        obj.subObjs = &sub; obj.subObjCnt = 1;
        obj.lamps = &lamp; obj.lampCnt = 1;
        obj.firstIObj = &inst[0];
        for (int i = 0; i < 3; ++i) {
            lights[i].on = 1;
            lights[i].colour[0] = 1; lights[i].colour[1] = 1; lights[i].colour[2] = 0.5f;
            lampsOf[i][0] = &lights[i];
            inst[i].obj = &obj;
            inst[i].lamps = lampsOf[i];
            kv::SetIdentity(inst[i].pos);
        }
        inst[1].pos[3][0] = 10;
    }
};

// ---- DXF -----------------------------------------------------------------------------------

struct DxfFace { std::string layer; double c[12]; };

// Reads group-code/value pairs; every line must end in CR LF.
bool ReadDxf(const std::string& text, std::vector<DxfFace>& faces, std::string& error) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) { error = "line without CR LF"; return false; }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() % 2) { error = "odd line count"; return false; }
    static const std::map<std::string, int> slot = {
        {" 10", 0}, {" 20", 1}, {" 30", 2}, {" 11", 3}, {" 21", 4}, {" 31", 5},
        {" 12", 6}, {" 22", 7}, {" 32", 8}, {" 13", 9}, {" 23", 10}, {" 33", 11}};
    bool inEntities = false, ended = false;
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        if (code == "  0" && value == "3DFACE") faces.push_back({});
        else if (code == "  2" && value == "ENTITIES") inEntities = true;
        else if (code == "  0" && value == "EOF") ended = true;
        else if (code == "  8" && !faces.empty()) faces.back().layer = value;
        else if (slot.count(code)) {
            if (faces.empty()) { error = "coordinate outside a face"; return false; }
            double v;
            if (!ParseNumber(value, v)) { error = "bad number " + value; return false; }
            faces.back().c[slot.at(code)] = v;
        }
    }
    if (!inEntities || !ended) { error = "no ENTITIES section or EOF"; return false; }
    return true;
}

TEST(KvDxf, EmptyFileIsTheEightLines) {
    const fs::path p = TempFileExport("empty.dxf");
    FILE* f = nullptr;
    ASSERT_EQ(kvDxfOpen(p.string().c_str(), &f), 1);
    ASSERT_EQ(kvDxfClose(&f), 1);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(ReadAll(p), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    fs::remove(p);
    EXPECT_EQ(kvDxfOpen(nullptr, &f), 0);
    EXPECT_EQ(kvDxfClose(&f), 0);
}

TEST(KvDxf, FacesReadBackInAGermanLocale) {
    GermanLocale german;
    ASSERT_TRUE(german.Active()) << "the test needs a locale with a decimal comma";
    const fs::path p = TempFileExport("faces.dxf");
    FILE* f = nullptr;
    ASSERT_EQ(kvDxfOpen(p.string().c_str(), &f), 1);
    const float a[3] = {0.5f, -1.25f, 3}, b[3] = {2, 0, 1e-7f}, c[3] = {-0.0f, 4, 5}, d[3] = {1, 2, 3};
    ASSERT_EQ(kvDxfFace(f, "R_0_Wand", a, b, c, d), 1);
    ASSERT_EQ(kvDxfFace(f, nullptr, a, b, c, nullptr), 1);
    EXPECT_EQ(kvDxfFace(f, nullptr, a, nullptr, c, nullptr), 0);
    ASSERT_EQ(kvDxfClose(&f), 1);
    const std::string text = ReadAll(p);
    EXPECT_NE(text.find("0.500000\r\n"), std::string::npos);
    std::vector<DxfFace> faces;
    std::string error;
    ASSERT_TRUE(ReadDxf(text, faces, error)) << error;
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].layer, "R_0_Wand");
    EXPECT_EQ(faces[1].layer, "Default");
    EXPECT_DOUBLE_EQ(faces[0].c[1], -1.25);
    EXPECT_DOUBLE_EQ(faces[0].c[11], 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(faces[1].c[9 + k], faces[1].c[6 + k]);  // triangle
    fs::remove(p);
}

TEST(KvDxf, RoomAndHolesExport) {
    GermanLocale german;
    Scene s;
    kviobjtyp* rooms[] = {&s.inst[0], &s.inst[1], nullptr};
    kviobjtyp* holes[] = {&s.inst[2], nullptr};
    const fs::path p = TempFileExport("rooms.dxf");
    ASSERT_EQ(kvDDDxfExportRoomAndHoles(rooms, holes, p.string().c_str()), 1);
    std::vector<DxfFace> faces;
    std::string error;
    ASSERT_TRUE(ReadDxf(ReadAll(p), faces, error)) << error;
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(faces[0].layer, "R_0_0");
    EXPECT_EQ(faces[2].layer, "R_1_0");
    EXPECT_EQ(faces[4].layer, "O_0_0");  // numbering starts again for the holes
    EXPECT_DOUBLE_EQ(faces[2].c[3], 11);  // the second room instance is moved by 10 in x
    fs::remove(p);
    EXPECT_EQ(kvDDDxfExportRoomAndHoles(rooms, holes, nullptr), 0);
}

// ---- VRML ----------------------------------------------------------------------------------

struct VrmlDoc {
    std::vector<std::string> tokens;
    std::string header;
};

// Tokenises a VRML file and checks its nesting: braces and brackets pair up, every
// number-like token is a whole number in C notation.
bool ReadVrml(const std::string& text, VrmlDoc& doc, std::string& error) {
    const size_t eol = text.find('\n');
    doc.header = text.substr(0, eol);
    if (!doc.header.empty() && doc.header.back() == '\r') doc.header.pop_back();  // text mode
    std::vector<char> stack;
    size_t i = eol;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#') { i = text.find('\n', i); if (i == std::string::npos) break; continue; }
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') { ++i; continue; }
        if (c == '{' || c == '[') { stack.push_back(c); doc.tokens.emplace_back(1, c); ++i; continue; }
        if (c == '}' || c == ']') {
            if (stack.empty() || stack.back() != (c == '}' ? '{' : '[')) { error = "unbalanced"; return false; }
            stack.pop_back();
            doc.tokens.emplace_back(1, c);
            ++i;
            continue;
        }
        if (c == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos) { error = "open string"; return false; }
            doc.tokens.push_back(text.substr(i, end - i + 1));
            i = end + 1;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) &&
               !std::strchr("{}[],\"#", text[j]))
            ++j;
        const std::string t = text.substr(i, j - i);
        double v;
        if ((std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-') && !ParseNumber(t, v)) {
            error = "bad number " + t;
            return false;
        }
        doc.tokens.push_back(t);
        i = j;
    }
    if (!stack.empty()) { error = "unclosed block"; return false; }
    return true;
}

// Numbers of every "field [ ... ]" or "field value" list with that name.
std::vector<std::vector<double>> Lists(const VrmlDoc& d, const std::string& field) {
    std::vector<std::vector<double>> out;
    for (size_t i = 0; i + 1 < d.tokens.size(); ++i) {
        if (d.tokens[i] != field) continue;
        std::vector<double> nums;
        size_t j = i + 1;
        const bool bracket = d.tokens[j] == "[";
        if (bracket) ++j;
        for (; j < d.tokens.size(); ++j) {
            double v;
            if (!ParseNumber(d.tokens[j], v)) break;
            nums.push_back(v);
        }
        out.push_back(nums);
    }
    return out;
}

bool HasTriple(const std::vector<double>& v, double x, double y, double z) {
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        if (std::fabs(v[i] - x) < 1e-6 && std::fabs(v[i + 1] - y) < 1e-6 && std::fabs(v[i + 2] - z) < 1e-6)
            return true;
    return false;
}

size_t Count(const VrmlDoc& d, const std::string& a, const std::string& b) {
    size_t n = 0;
    for (size_t i = 0; i + 1 < d.tokens.size(); ++i) n += d.tokens[i] == a && d.tokens[i + 1] == b;
    return n;
}

kvworldtyp SceneWorld() {
    kvworldtyp w{};
    w.eye = {5, -20, 1.6f};
    w.lookAt = {5, 0, 1.6f};
    w.up = {0, 0, 1};
    w.dist = 10; w.front = 1; w.back = 100;
    w.umin = -2; w.umax = 2; w.vmin = -1.5f; w.vmax = 1.5f;
    w.vpW = 400; w.vpH = 300;
    EXPECT_EQ(kvSetWorld(&w), 1);
    return w;
}

TEST(KvVrml, Version2SceneReadsBack) {
    GermanLocale german;
    ASSERT_TRUE(german.Active());
    Scene s;
    kvworldtyp world = SceneWorld();
    kvdrawtyp ctx{};
    ctx.world = &world;
    ctx.mode = 1;
    kviobjtyp* rooms[] = {&s.inst[0], nullptr};
    const fs::path p = TempFileExport("scene2.wrl");
    ASSERT_EQ(kvExportRoomAndHoles(&ctx, rooms, nullptr, 0, nullptr, p.string().c_str()), 1);
    VrmlDoc d;
    std::string error;
    ASSERT_TRUE(ReadVrml(ReadAll(p), d, error)) << error;
    EXPECT_EQ(d.header, "#VRML V2.0 utf8");
    EXPECT_EQ(Count(d, "DEF", "Objekt"), 1u);
    EXPECT_EQ(Count(d, "DEF", "GlobalAmbientLight"), 1u);
    // Engine (1, 2, 3) is VRML (1, 3, -2).
    bool found = false;
    for (const auto& pts : Lists(d, "point")) found |= HasTriple(pts, 1, 3, -2);
    EXPECT_TRUE(found);
    const auto trans = Lists(d, "transparency");
    ASSERT_EQ(trans.size(), 2u);
    EXPECT_EQ(trans[0], std::vector<double>{0});
    EXPECT_EQ(trans[1], std::vector<double>{0.75});
    // The lamp: ambient intensity is the 0.34 grey, location converted.
    const auto amb = Lists(d, "ambientIntensity");
    EXPECT_EQ(amb.back(), std::vector<double>{0.3});  // the last material's ka
    const auto loc = Lists(d, "location");
    ASSERT_EQ(loc.size(), 1u);
    EXPECT_TRUE(HasTriple(loc[0], 1, 3, -2));
    bool lampAmbient = false;
    for (const auto& a : amb) lampAmbient |= a == std::vector<double>{0.34};
    EXPECT_TRUE(lampAmbient);
    // The viewpoint stands at the eye, converted.
    const auto pos = Lists(d, "position");
    ASSERT_FALSE(pos.empty());
    EXPECT_TRUE(HasTriple(pos[0], 5, 1.6, 20));
    // Faces: the quad gives two triangles, each closed by -1.
    const auto ci = Lists(d, "coordIndex");
    ASSERT_EQ(ci.size(), 2u);
    EXPECT_EQ(ci[0].size(), 8u);
    EXPECT_EQ(ci[1].size(), 4u);
    fs::remove(p);
}

TEST(KvVrml, Version1SharesDefinitionsOfEqualInstances) {
    GermanLocale german;
    Scene s;
    s.lights[2].colour[0] = 0.2f;  // the third instance's lamp differs
    kviobjtyp* rooms[] = {&s.inst[0], &s.inst[2], &s.inst[1], nullptr};
    const fs::path p = TempFileExport("scene1.wrl");
    ASSERT_EQ(kvVrmlRoomScene(nullptr, rooms, nullptr, 0, p.string().c_str(), 100), 1);
    VrmlDoc d;
    std::string error;
    ASSERT_TRUE(ReadVrml(ReadAll(p), d, error)) << error;
    EXPECT_EQ(d.header, "#VRML V1.0 ascii");
    // Instances 0 and 1 share one definition; instance 2 has its own.
    EXPECT_EQ(Count(d, "DEF", "Objekt"), 2u);
    EXPECT_EQ(Count(d, "USE", "Objekt"), 1u);
    const auto m = Lists(d, "matrix");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1][12], 10);  // grouped: the moved instance follows the first
    bool found = false;
    for (const auto& pts : Lists(d, "point")) found |= HasTriple(pts, 1, 3, -2);
    EXPECT_TRUE(found);
    EXPECT_EQ(Lists(d, "transparency")[1], std::vector<double>{0.75});
    fs::remove(p);
}

TEST(KvVrml, RealFormatting) {
    struct Case { double v; int decimals; const char* text; };
    const Case cases[] = {
        {2.0, 5, "2"}, {0.1, 5, "0.1"}, {1.234567, 5, "1.23457"}, {-0.000001, 5, "0"},
        {9.96, 1, "10"}, {99.96, 1, "100"}, {0.96, 0, "1"}, {0.125, 2, "0.13"},
        {2.675, 2, "2.67"}, {0.1, 16, "0.1"}, {0.99999999, 5, "1"}, {-9.96, 1, "-10"},
        {-1.5, 5, "-1.5"}, {1234.0, 3, "1234"},
    };
    GermanLocale german;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kv::VrmlFormatReal(c.v, c.decimals), c.text);
    }
}

TEST(KvRtExport, ClampAndChain) {
    float c[3] = {2, 1, 0.5f};
    kvClampColour(c);
    EXPECT_FLOAT_EQ(c[0], 1);
    EXPECT_FLOAT_EQ(c[2], 0.25f);
    float d[3] = {0.5f, 1, 0};
    kvClampColour(d);
    EXPECT_FLOAT_EQ(d[0], 0.5f);
    kvchainrectyp r3{nullptr, 3}, r2{&r3, 2}, r1{&r2, 1};
    EXPECT_EQ(kvChainValue(&r1, 0), 1);
    EXPECT_EQ(kvChainValue(&r1, 2), 3);
    EXPECT_EQ(kvChainValue(&r1, 3), 0);
}

TEST(KvRtExport, CornerNormals) {
    // Two faces meeting at a crease-and-smooth point: face 0 flat up, face 1 tilted.
    kvnormtyp n0{}, n1{};
    n0.n = {0, 0, 1};
    n1.n = {0, 1, 0};
    kvareatyp f[2]{};
    f[0].norm = &n0;
    f[1].norm = &n1;
    f[0].nb[0] = 1; f[0].nb[1] = 0; f[0].nb[2] = 0;  // neighbour across edge 0 only
    f[1].nb[0] = 1; f[1].nb[1] = 1; f[1].nb[2] = 0;
    kvobjtyp obj{};
    obj.areas = f;
    obj.areaCnt = 2;
    kvpnttyp p{};
    p.flags = kPntSmoothAndCrease;
    kvmat44 id;
    kv::SetIdentity(id);
    const vct3 flat{0, 0, 1};
    vct3 out;
    // Corner 0: edge 2 ends there, edge 0 starts there; only edge 2 visible -> smooth over edge 0.
    f[0].flags = static_cast<uint16_t>(kAreaEdge0Visible << 2);
    kvCornerNormal(&p, 0, &f[0], &obj, id, &flat, &out);
    EXPECT_NEAR(out.y, 0.70710678, 1e-6);
    EXPECT_NEAR(out.z, 0.70710678, 1e-6);
    f[0].flags = static_cast<uint16_t>((kAreaEdge0Visible << 2) | kAreaEdge0Visible);
    kvCornerNormal(&p, 0, &f[0], &obj, id, &flat, &out);
    EXPECT_EQ(out.z, 1);
    // A vertex normal wins.
    kvnormtyp vn{};
    vn.n = {1, 0, 0};
    p.vnorm = &vn;
    kvCornerNormal(&p, 0, &f[0], &obj, id, &flat, &out);
    EXPECT_EQ(out.x, 1);
}

TEST(KvVrml, SettingsFile) {
    GermanLocale german;
    const fs::path p = TempFileExport("vrml.cfg");
    {
        std::ofstream cfg(p);
        cfg << "# settings\n"
               "optimierungs_stufe 9\n"
               "ANZAHL_EINRUECKUNGEN -3\n"
               "MAXIMALE_ANZAHL_ZAHLEN_PRO_ZEILE 0\n"
               "TEXTUR_DATEI_PFAD_PREFIX \"textures/\"\n"
               "TEXTUR_DATEI_ENDUNG textures\n"
               "ATTENUATION 1 -1 0.5 -1 -1 -1\n"
               "INTENSITYFAKTOR 0.75\n"
               "DEFAULT_BELEUCHTUNG 1 1 1 1 1 0 0 0 0 0 1 1.7 -0.2 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
               "VRML_VERSION 100\n";
    }
    kv::VrmlWriter w;
    w.attenuation[1] = 7;
    ASSERT_EQ(w.ReadConfig(p.string().c_str()), 0);
    EXPECT_EQ(w.level, 4);
    EXPECT_EQ(w.indentStep, 0);
    EXPECT_EQ(w.numbersPerLine, 1);
    EXPECT_EQ(w.texturePrefix, "textures/");
    EXPECT_EQ(w.textureExt, "jpg");  // a line without quotes changes nothing
    EXPECT_EQ(w.attenuation[0], 1);
    EXPECT_EQ(w.attenuation[1], 7);
    EXPECT_EQ(w.attenuation[2], 0.5);
    EXPECT_EQ(w.intensityFactor, 0.75);  // read with a point in a comma locale
    EXPECT_EQ(w.defaultLightOn[0] + w.defaultLightOn[2], 2);
    EXPECT_EQ(w.defaultLight[2][0], 1);  // intensity 1.7 clamped
    EXPECT_EQ(w.defaultLight[2][1], 0);  // red -0.2 clamped
    EXPECT_EQ(w.version, 100);
    fs::remove(p);
    EXPECT_EQ(w.ReadConfig(p.string().c_str()), -1);
}

TEST(KvVrml, TexturedFacesGetTextureCoordinatesAndNumberedUrls) {
    GermanLocale german;
    Scene s;
    // Real texture records: their pictures are written beside the scene.
    kvtextyp* texs[2] = {};
    const float colours[2][3] = {{0.5f, 0.5f, 0.5f}, {1, 0, 0}};
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(kvMakeEmptyTex(&texs[t]), 1);
        std::memcpy(texs[t]->colour, colours[t], sizeof colours[t]);
    }
    s.obj.texCnt = 2;
    for (int m = 0; m < 2; ++m) {
        s.mats[m].Bits = kMatTextured;
        s.mats[m].texIndex = m;
        s.areas[m].texIndex = static_cast<int16_t>(m);
    }
    s.inst[0].texs = texs;
    kvdrawtyp ctx{};
    ctx.mode = 3;
    kviobjtyp* rooms[] = {&s.inst[0], nullptr};
    const fs::path dir = fs::temp_directory_path() / "ovvisu_tex";
    fs::create_directories(dir);
    const fs::path p = dir / "house.wrl";
    ASSERT_EQ(kvExportRoomAndHoles(&ctx, rooms, nullptr, 0, nullptr, p.string().c_str()), 1);
    VrmlDoc d;
    std::string error;
    ASSERT_TRUE(ReadVrml(ReadAll(p), d, error)) << error;
    EXPECT_EQ(Count(d, "url", "\"house_w0000n0000.jpg\""), 1u);
    EXPECT_EQ(Count(d, "url", "\"house_w0001n0018.jpg\""), 1u);
    EXPECT_EQ(Count(d, "DEF", "WN_Material"), 2u);  // one textured mesh per material
    EXPECT_EQ(Count(d, "DEF", "WN_TexkoorListe"), 2u);
    const auto tc = Lists(d, "point");
    bool flipped = false;  // texture v is negated: corner (1, 1) has (u, v) = (1, -1)
    for (const auto& l : tc) {
        if (l.size() % 2) continue;
        for (size_t i = 0; i + 1 < l.size(); i += 2) flipped |= l[i] == 1 && l[i + 1] == -1;
    }
    EXPECT_TRUE(flipped);
    // The first material's texture colour replaces its diffuse colour: 0.5 x kd 0.7.
    const auto diffuse = Lists(d, "diffuseColor");
    ASSERT_FALSE(diffuse.empty());
    EXPECT_NEAR(diffuse[0][0], 0.35, 1e-9);
    EXPECT_NEAR(diffuse[0][1], 0.35, 1e-9);
    EXPECT_EQ(Lists(d, "texCoordIndex").size(), 2u);

    ASSERT_EQ(kvVrmlRoomScene(&ctx, rooms, nullptr, 1, p.string().c_str(), 100), 1);
    VrmlDoc d1;
    ASSERT_TRUE(ReadVrml(ReadAll(p), d1, error)) << error;
    EXPECT_EQ(Count(d1, "filename", "\"house_w0000n0000.jpg\""), 1u);  // numbering restarts
    EXPECT_EQ(Lists(d1, "textureCoordIndex").size(), 2u);
    for (kvtextyp*& t : texs) kvDelTex(&t);
    fs::remove_all(dir);
}

}  // namespace
