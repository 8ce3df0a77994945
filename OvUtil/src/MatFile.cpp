// COvMatFile: one engine material kept in a small ini-style text file.
#include <io.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "NumberText.h"
#include "OvUtil.h"
#include "Paths.h"

namespace {

const char kMaterial[] = "Material";

// One value, at most 255 characters; the default when the key is missing.
std::string ReadValue(const std::string& file, const std::string& section, const char* key,
                      const char* def) {
    char buf[256];
    const DWORD n = ::GetPrivateProfileStringA(section.c_str(), key, def, buf, sizeof buf, file.c_str());
    return std::string(buf, n);
}

float ToFloat(const std::string& s) { return static_cast<float>(TextToDouble(s.c_str())); }

// Splits "a,b,c" at its first two commas; false when there are fewer.
bool SplitThree(const std::string& s, std::string parts[3]) {
    const size_t a = s.find(',');
    if (a == std::string::npos) return false;
    const size_t b = s.find(',', a + 1);
    if (b == std::string::npos) return false;
    parts[0] = s.substr(0, a);
    parts[1] = s.substr(a + 1, b - a - 1);
    parts[2] = s.substr(b + 1);
    return true;
}

void ReadColour(const std::string& text, float colour[3], double divisor) {
    std::string parts[3];
    if (!SplitThree(text, parts)) return;
    for (int i = 0; i < 3; ++i) {
        const double v = divisor == 1.0 ? TextToDouble(parts[i].c_str())
                                         : std::strtol(parts[i].c_str(), nullptr, 10) / divisor;
        colour[i] = static_cast<float>(v);
    }
}

// The exponent's three derived values (t = e^1.5 in single precision).
void DeriveExponent(matTyp& m) {
    const float e = m.Oe;
    if (e > 0.1f) {
        const float t = e * std::sqrt(e);
        m.e1 = -1.0f / t;
        m.e2 = t - 1.0f / (1.0f + 1.0f / t);
        m.e3 = t;
    } else {
        m.e1 = 0;
    }
}

bool WriteKey(const std::string& file, const std::string& section, const char* key,
           const std::string& value) {
    return ::WritePrivateProfileStringA(section.c_str(), key, value.c_str(), file.c_str()) != FALSE;
}

std::string Colour(const float c[3]) {
    return DoubleToText("%lg", c[0]) + "," + DoubleToText("%lg", c[1]) + "," + DoubleToText("%lg", c[2]);
}

}  // namespace

COvMatFile::COvMatFile() = default;

COvMatFile::COvMatFile(const char* path) { Read(path); }

COvMatFile::COvMatFile(const COvMatFile& other) = default;

COvMatFile& COvMatFile::operator=(const COvMatFile& other) = default;

COvMatFile::~COvMatFile() = default;

int COvMatFile::Read(const char* path) {
    m_filePath = path ? path : "";
    if (m_filePath.empty() || _access(m_filePath.c_str(), 4) != 0) {
        m_filePath.clear();
        m_loaded = 0;
        return 0;
    }
    const std::string& f = m_filePath;
    const std::string name = ReadValue(f, kMaterial, "Name", "");
    if (name.empty()) return 0;
    m_logName = name;
    const std::string kd = ReadValue(f, name, "kdiffus", "0.4");
    if (kd.empty()) return 0;
    std::memset(&m_material, 0, sizeof m_material);
    m_material.kd = ToFloat(kd);
    const std::string ka = ReadValue(f, name, "kambient", "0.4");
    if (ka.empty()) return 0;
    m_material.ka = ToFloat(ka);
    const std::string ks = ReadValue(f, name, "kspiegel", "0.4");
    if (!ks.empty()) m_material.ks = ToFloat(ks);
    const std::string alpha = ReadValue(f, name, "alpha", "0.4");
    if (!alpha.empty()) m_material.alpha = ToFloat(alpha);
    const std::string oe = ReadValue(f, name, "Oe", "30.0");
    if (!oe.empty()) {
        m_material.Oe = ToFloat(oe);
        DeriveExponent(m_material);
    }
    const std::string bits = ReadValue(f, name, "Bits", "");
    if (!bits.empty()) m_material.Bits = static_cast<uint32_t>(std::strtoul(bits.c_str(), nullptr, 10));
    const std::string diffuse = ReadValue(f, name, "RGBDiffus", "0.4,0.4,0.4");
    if (!diffuse.empty()) ReadColour(diffuse, m_material.diffuse, 1.0);
    else ReadColour(ReadValue(f, name, "RGBDiffus255", "102,102,102"), m_material.diffuse, 255.0);
    const std::string specular = ReadValue(f, name, "RGBSpiegel", "0.5,0.5,0.5");
    if (!specular.empty()) ReadColour(specular, m_material.specular, 1.0);
    m_testTexture = ReadValue(f, name, "Testtextur", "");
    m_loaded = 1;
    return 1;
}

int COvMatFile::Write(const char* path) {
    if (!path || !*path || _access(path, 2) != 0) return 0;
    const std::string f = path;
    const std::string old = ReadValue(f, kMaterial, "Name", "");
    // A material stored under a new name replaces the section of its old name.
    if (!old.empty() && old != m_logName && !ReadValue(f, old, "kdiffus", "").empty())
        ::WritePrivateProfileStringA(old.c_str(), nullptr, nullptr, path);
    WriteKey(f, kMaterial, "Name", m_logName);
    const matTyp& m = m_material;
    const std::string& s = m_logName;
    WriteKey(f, s, "kdiffus", DoubleToText("%lg", m.kd));
    WriteKey(f, s, "kambient", DoubleToText("%lg", m.ka));
    WriteKey(f, s, "kspiegel", DoubleToText("%lg", m.ks));
    WriteKey(f, s, "alpha", DoubleToText("%lg", m.alpha));
    WriteKey(f, s, "Oe", DoubleToText("%lg", m.Oe));
    WriteKey(f, s, "Bits", std::to_string(m.Bits & ~1u));
    WriteKey(f, s, "RGBDiffus", Colour(m.diffuse));
    WriteKey(f, s, "RGBSpiegel", Colour(m.specular));
    WriteKey(f, s, "Testtextur", m_testTexture);
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);  // flush the platform's cache
    return 1;
}

int COvMatFile::Write() { return Write(m_filePath.c_str()); }

void COvMatFile::GetLogName(std::string& name) {
    if (m_logName.empty()) m_logName = SplitPath(m_filePath).name;
    name = m_logName;
}

void COvMatFile::SetLogName(const char* name) { m_logName = name ? name : ""; }

void COvMatFile::GetTestTexturePath(std::string& path) const { path = m_testTexture; }

void COvMatFile::SetTestTexturePath(const char* path) { m_testTexture = path ? path : ""; }
