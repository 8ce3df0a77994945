// COvIniFile: one ini file read and written value by value through the profile functions.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include "IniValue.h"
#include "NumberText.h"
#include "OvUtil.h"

namespace {
constexpr DWORD kValueBuffer = 1024;  // one read returns at most 1023 characters
}

COvIniFile::COvIniFile() = default;

COvIniFile::COvIniFile(const char* path, unsigned int writeFlag)
    : m_path(path ? path : ""), m_writeFlag(writeFlag) {}

COvIniFile::COvIniFile(const COvIniFile& other) = default;

COvIniFile& COvIniFile::operator=(const COvIniFile& other) = default;

COvIniFile::~COvIniFile() = default;

bool COvIniFile::Open(const char*, unsigned int) { return true; }

void COvIniFile::Close() {}

std::string COvIniFile::FileReadString(const char* file, const char* section, const char* key) {
    char buf[kValueBuffer];
    const DWORD n = ::GetPrivateProfileStringA(section, key, OVUTIL_INI_DEFAULT, buf, kValueBuffer,
                                               file);
    return std::string(buf, n);
}

bool ReadIniValue(const char* file, const char* section, const char* key, std::string& value) {
    value = COvIniFile::FileReadString(file, section, key);
    if (value != OVUTIL_INI_DEFAULT) return true;
    // The marker came back: asked again with another default, a missing key answers with
    // that default, a key that holds the marker text answers with the marker again.
    char buf[kValueBuffer];
    const DWORD n = ::GetPrivateProfileStringA(section, key, "_TheDefault_?", buf, kValueBuffer, file);
    return std::string(buf, n) == OVUTIL_INI_DEFAULT;
}

double COvIniFile::FileReadDouble(const char* file, const char* section, const char* key) {
    const std::string s = FileReadString(file, section, key);
    if (s.empty() || s == OVUTIL_INI_DEFAULT) return std::numeric_limits<double>::infinity();
    return TextToDouble(s.c_str());
}

int COvIniFile::FileReadInt(const char* file, const char* section, const char* key) {
    return static_cast<int>(::GetPrivateProfileIntA(section, key, 0, file));
}

bool COvIniFile::FileWriteString(const char* file, const char* section, const char* key,
                                 const char* value) {
    return ::WritePrivateProfileStringA(section, key, value, file) != FALSE;
}

bool COvIniFile::FileWriteDouble(const char* file, const char* section, const char* key, double x) {
    return FileWriteString(file, section, key, DoubleToText("%lg", x).c_str());
}

bool COvIniFile::FileWriteInt(const char* file, const char* section, const char* key, long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", n);
    return FileWriteString(file, section, key, buf);
}

std::string COvIniFile::ReadString(const char* section, const char* key) const {
    return FileReadString(m_path.c_str(), section, key);
}

double COvIniFile::ReadDouble(const char* section, const char* key) const {
    return FileReadDouble(m_path.c_str(), section, key);
}

int COvIniFile::ReadInt(const char* section, const char* key) const {
    return FileReadInt(m_path.c_str(), section, key);
}

bool COvIniFile::WriteString(const char* section, const char* key, const char* value) const {
    return FileWriteString(m_path.c_str(), section, key, value);
}

bool COvIniFile::WriteDouble(const char* section, const char* key, double x) const {
    return FileWriteDouble(m_path.c_str(), section, key, x);
}

bool COvIniFile::WriteInt(const char* section, const char* key, long n) const {
    return FileWriteInt(m_path.c_str(), section, key, n);
}
