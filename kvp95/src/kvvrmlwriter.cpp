// VRML writer: document, layout, fields, number formatting and the scene frame.
#include "kvvrmlwriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvimagelib.h"
#include "kvlibbind.h"
#include "kvpicture.h"

namespace kv {

namespace {

const char* kHeader2 = "#VRML V2.0 utf8\n\n";
const char* kHeader1 = "#VRML V1.0 ascii\n\n";
const char* kMakerLine = "# written by the Orvan 3D engine";
const char* kWebLine = "# Orvan building design system";
const char* kTrailer = "\n# end of the Orvan scene\n\n";

struct Camera { const char* name; double pos[3]; double orient[4]; };
const Camera kCameras[6] = {
    {"Vorne", {0, 0, 31.4}, {0, 1, 0, 0}},
    {"Rechts", {31.4, 0, 0}, {0, 1, 0, 1.5707963267948966}},
    {"Hinten", {0, 0, -31.4}, {0, 1, 0, 3.141592653589793}},
    {"Links", {-31.4, 0, 0}, {0, 1, 0, 4.71238898038469}},
    {"Oben", {0, 31.4, 0}, {1, 0, 0, 4.71238898038469}},
    {"Unten", {0, -31.4, 0}, {1, 0, 0, 1.5707963267948966}},
};
const double kLightDir[6][3] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

// Shortest text with at most the given decimals, rounded on the 20-decimal text.
std::string VrmlFormatReal(double v, int decimals) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 20);
    std::string s(buf, r.ptr);
    const size_t point = s.find('.');
    if (point == std::string::npos) return s == "-0" ? "0" : s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') {
        s.pop_back();
        return s == "-0" ? "0" : s;
    }
    const size_t digits = s.size() - point - 1;
    if (digits > static_cast<size_t>(decimals)) {
        const bool up = s[point + 1 + static_cast<size_t>(decimals)] >= '5';
        s.resize(point + 1 + static_cast<size_t>(decimals));
        if (up) {
            long i = static_cast<long>(s.size()) - 1;
            for (; i >= 0; --i) {
                if (s[static_cast<size_t>(i)] == '.') continue;
                if (s[static_cast<size_t>(i)] == '-') break;
                if (s[static_cast<size_t>(i)] == '9') { s[static_cast<size_t>(i)] = '0'; continue; }
                ++s[static_cast<size_t>(i)];
                break;
            }
            if (i < 0 || s[static_cast<size_t>(i)] == '-') s.insert(static_cast<size_t>(i + 1), "1");
        }
        while (s.back() == '0' && s.find('.') != std::string::npos) s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

namespace {

int ClampInt(long v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : static_cast<int>(v)); }

// Numbers after the key, in C notation whatever the locale.
std::vector<double> Numbers(const std::string& rest) {
    std::vector<double> out;
    size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
        if (i >= rest.size()) break;
        double v;
        const char* b = rest.data() + i;
        const auto r = std::from_chars(b, rest.data() + rest.size(), v);
        if (r.ec != std::errc()) break;
        out.push_back(v);
        i = static_cast<size_t>(r.ptr - rest.data());
    }
    return out;
}

// The text between the first pair of double quotes; false without two quotes.
bool Quoted(const std::string& rest, std::string& out) {
    std::string line = rest;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (std::count(line.begin(), line.end(), '"') < 2) return false;
    size_t i = line.find('"');
    while (i < line.size() && line[i] == '"') ++i;
    const size_t end = line.find('"', i);
    out = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    return true;
}

}  // namespace

void VrmlWriter::SetDefaultLight(int index, int on, double intensity, double r, double g, double b) {
    if (index < 0) {
        for (int l = 0; l < 7; ++l) {
            defaultLightOn[l] = 0;
            for (double& v : defaultLight[l]) v = 0;
        }
        return;
    }
    if (index > 6) return;
    defaultLightOn[index] = on ? 1 : 0;
    const double vals[4] = {intensity, r, g, b};
    for (int i = 0; i < 4; ++i) defaultLight[index][i] = Clamp01(vals[i]);
}

void VrmlWriter::SetFolder(const char* folder) {
    folder_ = folder ? folder : "";
    if (!folder_.empty() && folder_.back() != '\\' && folder_.back() != '/') folder_ += '\\';
}

std::string VrmlWriter::Folder() const { return folder_.empty() ? kvlib::LibraryFolder() : folder_; }

// Settings and insert files come from one known folder only, never from whatever folder is
// current or from a drive's root, where anyone could have put them.
int VrmlWriter::ReadConfig(const char* path) {
    const std::string file = path && *path ? std::string(path) : Folder() + "vrml.cfg";
    FILE* f = std::fopen(file.c_str(), "rt");
    if (!f) return -1;
    char buf[2046];
    while (std::fgets(buf, sizeof buf, f)) {
        const std::string line(buf);
        const size_t blank = line.find_first_of(" \t\r\n");
        std::string key = line.substr(0, blank);
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank);
        const std::vector<double> n = Numbers(rest);
        auto sw = [](double v) { return v >= 1; };
        if (key == "VRML_VERSION" && !n.empty()) SetVersion(static_cast<int>(n[0]));
        else if (key == "MAXIMALE_ANZAHL_ZAHLEN_PRO_ZEILE" && !n.empty()) numbersPerLine = ClampInt(static_cast<long>(n[0]), 1, 16);
        else if (key == "ANZAHL_EINRUECKUNGEN" && !n.empty()) indentStep = ClampInt(static_cast<long>(n[0]), 0, 16);
        else if (key == "REALZAHL_OPTIMIERUNG" && !n.empty()) realOptimisation = sw(n[0]);
        else if (key == "MAXIMALE_ANZAHL_NACHKOMMASTELLEN" && !n.empty()) decimals = ClampInt(static_cast<long>(n[0]), 0, 16);
        else if (key == "OPTIMIERUNGS_STUFE" && !n.empty()) level = ClampInt(static_cast<long>(n[0]), 0, 4);
        else if (key == "QUALITY_COMPRESSION_INTERLACED" && !n.empty()) textureQuality = ClampInt(static_cast<long>(n[0]), 0, 100);
        else if (key == "SMOOTH_STRIPSIZE" && !n.empty()) textureSmoothing = ClampInt(static_cast<long>(n[0]), 0, 100);
        else if (key == "OPTIMIERUNG_MATERIALLISTE" && !n.empty()) shareMaterials = sw(n[0]);
        else if (key == "OPTIMIERUNG_FARBLISTE" && !n.empty()) shareColours = sw(n[0]);
        else if (key == "OPTIMIERUNG_KOORDINATENLISTE" && !n.empty()) shareCoordinates = sw(n[0]);
        else if (key == "OPTIMIERUNG_NORMALENLISTE" && !n.empty()) shareNormals = sw(n[0]);
        else if (key == "OPTIMIERUNG_TEXTURKOORDINATENLISTE" && !n.empty()) shareTexCoords = sw(n[0]);
        else if (key == "POVRAY_KONVERTER" && !n.empty()) materialInfo = sw(n[0]);
        else if (key == "INTENSITYFAKTOR" && !n.empty()) intensityFactor = n[0] < 0 ? 0 : n[0];
        else if (key == "ATTENUATION" && n.size() >= 6) {
            for (int i = 0; i < 6; ++i)
                if (n[static_cast<size_t>(i)] >= 0) attenuation[i] = n[static_cast<size_t>(i)];
        } else if (key == "DEFAULT_BELEUCHTUNG" && n.size() >= 35) {
            for (int l = 0; l < 7; ++l) {
                const double* g = &n[static_cast<size_t>(5 * l)];
                SetDefaultLight(l, g[0] != 0, g[1], g[2], g[3], g[4]);
            }
        } else if (key == "AMBIENTE_BELEUCHTUNG" && n.size() >= 9) {
            ambientLightOn = static_cast<int>(n[0]);
            for (int i = 0; i < 8; ++i) ambientLight[i] = n[static_cast<size_t>(i + 1)];
        } else if (key == "TEXTUR_DATEI_PFAD_PREFIX") {
            std::string v;
            if (Quoted(rest, v)) texturePrefix = v;
        } else if (key == "TEXTUR_DATEI_ENDUNG") {
            std::string v;
            if (Quoted(rest, v)) textureExt = v.empty() ? "jpg" : v;
        }
    }
    std::fclose(f);
    return 0;
}

VrmlWriter& TheVrmlWriter() {
    static VrmlWriter writer;
    return writer;
}

int VrmlWriter::Open(const char* path) {
    err_ = 0;
    const std::string p = path ? path : "";
    const size_t slash = p.find_last_of("\\/");
    // A scene named without a folder is written into the current one: its pictures go beside it.
    texDir_ = slash == std::string::npos ? std::string(".") : p.substr(0, slash);
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    texBase_ = name.substr(0, name.find('.'));
    texCounter_ = texRunning_ = 0;
    justOpened_ = justClosed_ = false;
    indent_.clear();
    if (f_) { std::fclose(f_); f_ = nullptr; }
    if (!path || !*path) return err_ = -1;
    f_ = std::fopen(path, "wt");
    if (!f_) return err_ = -2;
    path_ = path;
    Write(version == 200 ? kHeader2 : kHeader1);
    Write(kMakerLine);
    Newline();
    Write(kWebLine);
    Newline();
    Newline();
    return err_;
}

int VrmlWriter::Close() {
    texTable_.clear();
    if (f_) {
        if (err_ == 0) {
            Newline();
            Write(kMakerLine);
            Newline();
            Write(kTrailer);
        }
        if (std::fclose(f_) != 0 && err_ == 0) err_ = -2;
        f_ = nullptr;
    }
    return err_;
}

std::string VrmlWriter::TextureUrl(const kvtextyp* tex) {
    if (!tex) return std::string();
    for (const auto& e : texTable_)
        if (e.first == tex) return e.second;
    texRunning_ = (texCounter_ * (texRunning_ + 18) + 14 * texRunning_) % 10000;
    char name[600];
    std::snprintf(name, sizeof name, "%.400s_w%.4ldn%.4ld.%.100s", texBase_.c_str(),
                  static_cast<long>(std::labs(texCounter_)), static_cast<long>(std::labs(texRunning_)),
                  textureExt.empty() ? "jpg" : textureExt.c_str());
    ++texCounter_;
    const std::string file = texDir_ + "\\" + name;
    std::string url = texturePrefix + name;
    for (char& c : url)
        if (c == '\\') c = '/';
    // A texture whose picture was not written gets no URL: the scene shows it untextured
    // rather than naming a missing file.
    HGLOBAL dib = nullptr;
    bool written = false;
    if (kvTexToHDIB(const_cast<kvtextyp*>(tex), &dib, nullptr) && dib) {
        written = kvWriteDIBToFile(dib, file.c_str(), textureDepth, textureQuality, textureSmoothing) == 0;
        GlobalFree(dib);
    }
    if (!written) url.clear();
    texTable_.emplace_back(tex, url);
    return url;
}

bool VrmlWriter::CopyInsert(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "vrml_insert%d.txt", n);
    FILE* in = std::fopen((Folder() + name).c_str(), "rt");
    if (!in) return false;
    char buf[2049];
    while (std::fgets(buf, sizeof buf, in)) Write(buf);
    std::fclose(in);
    return true;
}

void VrmlWriter::SetAmbient(double r, double g, double b) {
    ambient[0] = Clamp01(r);
    ambient[1] = Clamp01(g);
    ambient[2] = Clamp01(b);
}

double VrmlWriter::AmbientMax() const { return std::fmax(ambient[0], std::fmax(ambient[1], ambient[2])); }

void VrmlWriter::Transform(double x, double y, double z, double w, double out[4]) const {
    for (int j = 0; j < 4; ++j)
        out[j] = x * matrix[j] + y * matrix[4 + j] + z * matrix[8 + j] + w * matrix[12 + j];
}

std::string VrmlWriter::Real(double v) const {
    if (realOptimisation) return VrmlFormatReal(v, decimals);
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(static_cast<float>(v)),
                                 std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

void VrmlWriter::Write(const std::string& s) {
    if (err_ != 0 || !f_ || s.empty()) return;
    std::fwrite(s.data(), 1, s.size(), f_);
}

void VrmlWriter::Newline() { Write("\n"); }

void VrmlWriter::BeginElement() {
    if (justOpened_) {
        if (indentStep > 1) Write(std::string(static_cast<size_t>(indentStep - 1), ' '));
        justOpened_ = false;
    } else if (justClosed_) {
        if (level < 3) Newline();
        Write(indent_);
        justClosed_ = false;
    } else {
        Write(indent_);
    }
}

void VrmlWriter::OpenBlock(char c) {
    Write(indent_);
    Write(std::string(1, c));
    if (indentStep > 0 && indent_.size() < static_cast<size_t>(1023 - indentStep))
        indent_.append(static_cast<size_t>(indentStep), ' ');
    justOpened_ = true;
}

void VrmlWriter::CloseBlock(char c) {
    if (justOpened_) {
        Newline();
        justOpened_ = false;
    }
    if (indentStep > 0 && indent_.size() >= static_cast<size_t>(indentStep))
        indent_.erase(indent_.size() - static_cast<size_t>(indentStep));  // only ever shrinks
    Write(indent_);
    Write(std::string(1, c));
    Newline();
    justClosed_ = true;
}

void VrmlWriter::Node(const char* kind, const char* defName) {
    if (defName && *defName) {
        BeginElement();
        Write("DEF ");
        Write(defName);
        if (level == 0) {
            Newline();
        } else {
            Write(" ");
            justOpened_ = true;
        }
    }
    BeginElement();
    Write(kind);
    Newline();
    OpenBlock('{');
}

void VrmlWriter::Use(const char* name) {
    if (!name || !*name) return;
    BeginElement();
    Write("USE ");
    Write(name);
    Newline();
    justClosed_ = true;
}

void VrmlWriter::End() { CloseBlock('}'); }

void VrmlWriter::Children(const char* field) {
    BeginElement();
    Write(field);
    Newline();
    OpenBlock('[');
}

void VrmlWriter::EndChildren() {
    CloseBlock(']');
    CloseBlock('}');
}

void VrmlWriter::Comment(const std::string& text) {
    if (text.empty()) return;
    BeginElement();
    Write(version == 200 ? "#" + text : "# " + text);
    Newline();
}

void VrmlWriter::Raw(const std::string& text) { Write(text); }

void VrmlWriter::FieldName(const char* name) {
    BeginElement();
    Write(name);
}

void VrmlWriter::SFPrefix(const char* name) {
    FieldName(name);
    if (level < 2) {
        Newline();
        BeginElement();
        Write(" ");
    }
    Write(" ");
}

void VrmlWriter::SFWord(const char* name, const char* word) {
    if (!word) return;
    SFPrefix(name);
    Write(word);
    Newline();
}

void VrmlWriter::SFString(const char* name, const std::string& s) {
    SFPrefix(name);
    Write("\"" + s + "\"");
    Newline();
}

void VrmlWriter::SFLong(const char* name, int32_t v) {
    SFPrefix(name);
    Write(std::to_string(v));
    Newline();
}

void VrmlWriter::SFReal(const char* name, double v) {
    SFPrefix(name);
    Write(Real(v));
    Newline();
}

void VrmlWriter::SFVec2(const char* name, double x, double y) {
    SFPrefix(name);
    Write(Real(x) + " " + Real(y));
    Newline();
}

void VrmlWriter::SFVec3(const char* name, double x, double y, double z) {
    SFPrefix(name);
    Write(Real(x) + " " + Real(y) + " " + Real(z));
    Newline();
}

void VrmlWriter::SFRotation(const char* name, double x, double y, double z, double a) {
    SFPrefix(name);
    Write(Real(x) + " " + Real(y) + " " + Real(z) + " " + Real(a));
    Newline();
}

// The bracketed list of a multi-value field, broken into lines by the per-line limit.
void VrmlWriter::MFValues(const char* name, size_t count, int numbersPerValue, int limit,
                          const std::vector<std::string>& texts) {
    if (count == 0) return;
    FieldName(name);
    Newline();
    BeginElement();
    const std::string gap = level < 4 ? " " : "";
    int onLine = 0;
    for (size_t i = 0; i < count; ++i) {
        if (count > 1 && i == 0) Write("[" + gap);
        else if (count > 1 && onLine > 0) Write("," + gap);
        else if (level < 4) Write("  ");
        Write(texts[i]);
        onLine += numbersPerValue;
        if (count > 1 && i + 1 < count && onLine >= limit) {
            Write(",");
            Newline();
            BeginElement();
            onLine = 0;
        }
        if (count > 1 && i + 1 == count) {
            Write(gap + "]");
            Newline();
        }
        if (count == 1) Newline();
    }
}

void VrmlWriter::MFString(const char* name, const std::vector<std::string>& v) {
    std::vector<std::string> texts;
    texts.reserve(v.size());
    for (const std::string& s : v) texts.push_back("\"" + s + "\"");
    MFValues(name, v.size(), 1, 1, texts);
}

void VrmlWriter::MFLong(const char* name, const std::vector<int32_t>& v) {
    std::vector<std::string> texts;
    texts.reserve(v.size());
    for (int32_t x : v) texts.push_back(std::to_string(x));
    MFValues(name, v.size(), 1, numbersPerLine, texts);
}

void VrmlWriter::MFReal(const char* name, const std::vector<double>& v, int components) {
    const size_t count = v.size() / static_cast<size_t>(components);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::string t;
        for (int c = 0; c < components; ++c) {
            if (c) t += ' ';
            t += Real(v[i * static_cast<size_t>(components) + static_cast<size_t>(c)]);
        }
        texts.push_back(std::move(t));
    }
    MFValues(name, count, components, numbersPerLine, texts);
}

void VrmlWriter::SFMatrix(const char* name, const double m[16]) {
    FieldName(name);
    Newline();
    for (int r = 0; r < 4; ++r) {
        BeginElement();
        if (level < 4) Write(" ");
        Write(" " + Real(m[4 * r]) + " " + Real(m[4 * r + 1]) + " " + Real(m[4 * r + 2]) + " " +
              Real(m[4 * r + 3]));
        Newline();
    }
}

void VrmlWriter::NodeField(const char* name) {
    FieldName(name);
    Newline();
}

int VrmlWriter::BeginScene(const char* path, const double pos[3], const double orient[4], double fov) {
    if (Open(path) != 0) return err_;
    if (version == 200) {
        Node("Transform");
        Children();
        Node("WorldInfo");
        if (materialInfo)
            Comment("Ambientlight " + VrmlFormatReal(ambient[0], decimals) + " " +
                    VrmlFormatReal(ambient[1], decimals) + " " + VrmlFormatReal(ambient[2], decimals));
        MFString("info", {"Orvan 3D engine scene"});
        SFString("title", path_);
        End();
        auto viewpoint = [&](const char* name, const double* p, const double* o) {
            Node("Viewpoint");
            SFReal("fieldOfView", fov);
            SFWord("jump", "TRUE");
            SFRotation("orientation", o[0], o[1], o[2], o[3]);
            SFVec3("position", p[0], p[1], p[2]);
            SFString("description", name);
            End();
        };
        viewpoint("Start", pos, orient);
        for (const Camera& c : kCameras) viewpoint(c.name, c.pos, c.orient);
        if (!CopyInsert(21)) SceneLights2();
        CopyInsert(22);
        Node("Collision");
        SFWord("collide", "TRUE");
        Children();
    } else {
        Scene1(pos, orient, fov);
    }
    return err_;
}

void VrmlWriter::SceneLights2() {
    {
        Node("NavigationInfo");
        MFReal("avatarSize", {0.05, 1.6, 0.35}, 1);
        SFWord("headlight", "TRUE");
        SFReal("speed", 1);
        MFString("type", {"WALK", "ANY"});
        SFReal("visibilityLimit", 0);
        End();
        const double R = std::pow(ambient[0], 0.25), G = std::pow(ambient[1], 0.25),
                     B = std::pow(ambient[2], 0.25);
        const double c[3] = {0.1 * R, G, 0.1 * B}, s[3] = {0.1 * R, G, B};
        Node("Background");
        MFReal("groundAngle", {0, 1.57079632679}, 1);
        MFReal("groundColor", {c[0], c[1], c[2], c[0] / 1.5, c[1] / 1.5, c[2] / 1.5,
                               c[0] / 1.5 * 0.5, c[1] / 1.5 * 0.5, c[2] / 1.5 * 0.5}, 3);
        MFReal("skyAngle", {1.57079632679, 3.14159265359}, 1);
        MFReal("skyColor", {s[0], s[1], s[2], s[0] / 1.5, s[1] / 1.5, s[2] / 1.5,
                            s[0] / 1.5 * 0.5, s[1] / 1.5 * 0.5, s[2] / 1.5 * 0.5}, 3);
        End();
        Node("DirectionalLight", "GlobalAmbientLight");
        SFReal("ambientIntensity", ambientLight[0]);
        SFVec3("color", ambientLight[1], ambientLight[2], ambientLight[3]);
        SFVec3("direction", ambientLight[4], ambientLight[5], ambientLight[6]);
        SFReal("intensity", ambientLight[7]);
        SFWord("on", ambientLightOn ? "TRUE" : "FALSE");
        End();
        for (int l = 1; l <= 6; ++l) {
            const double in = defaultLightOn[l] ? defaultLight[l][0] : 0;
            Node("DirectionalLight");
            SFReal("ambientIntensity", in);
            SFVec3("color", defaultLight[l][1], defaultLight[l][2], defaultLight[l][3]);
            SFVec3("direction", kLightDir[l - 1][0], kLightDir[l - 1][1], kLightDir[l - 1][2]);
            SFReal("intensity", in);
            SFWord("on", defaultLightOn[l] ? "TRUE" : "FALSE");
            End();
        }
    }
}

void VrmlWriter::Scene1(const double pos[3], const double orient[4], double fov) {
    {
        Node("Separator");
        Node("Info");
        SFString("string", "Orvan 3D engine scene");
        End();
        Node("Switch", "Cameras");
        SFLong("whichChild", -1);
        auto camera = [&](const char* name, const double* p, const double* o) {
            Node("PerspectiveCamera", name);
            SFVec3("position", p[0], p[1], p[2]);
            SFRotation("orientation", o[0], o[1], o[2], o[3]);
            SFReal("focalDistance", 100);
            SFReal("heightAngle", fov);
            End();
        };
        camera("Start", pos, orient);
        for (const Camera& c : kCameras) camera(c.name, c.pos, c.orient);
        End();
        if (CopyInsert(11)) {
            CopyInsert(12);
            return;
        }
        Node("Info", "BackgroundColor");
        SFString("string", Real(0.1 * std::sqrt(ambient[0])) + " " + Real(0.75 * std::sqrt(ambient[1])) +
                               " " + Real(std::sqrt(ambient[2])));
        End();
        Node("Group");
        for (int l = 1; l <= 6; ++l) {
            Node("DirectionalLight");
            SFWord("on", defaultLightOn[l] ? "TRUE" : "FALSE");
            SFReal("intensity", defaultLightOn[l] ? defaultLight[l][0] : 0);
            SFVec3("color", defaultLight[l][1], defaultLight[l][2], defaultLight[l][3]);
            SFVec3("direction", kLightDir[l - 1][0], kLightDir[l - 1][1], kLightDir[l - 1][2]);
            End();
        }
        End();
        CopyInsert(12);
    }
}

int VrmlWriter::EndScene() {
    if (version == 200) {
        EndChildren();  // Collision
        CopyInsert(23);
        EndChildren();  // Transform
        CopyInsert(24);
    } else {
        CopyInsert(13);
        End();  // Separator
        CopyInsert(14);
    }
    return Close();
}

}  // namespace kv
